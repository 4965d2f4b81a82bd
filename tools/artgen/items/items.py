#!/usr/bin/env python3
"""Writes the 31 inventory item images (content/art/items/<key>.svg) and the scene file that holds
their objects (content/scenes/05_items.json):

    python3 items.py [ART_DIR [SCENE_FILE]]

Each image is 360 x 360, pivot centre, and sits in a slot frame's 396 x 396 window (see icon.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from icon import *  # noqa: F401,F403  (the kit's colours and shapes)
from icon import Icon, ellipse, circle, rrect, smooth, poly, rot, star_points, pt, f, OUT_W, DET_W
from hmart import content, scene as hscene  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'wall0'))
import globe_side_photo as wall_photo  # noqa: E402


# ---- knife -----------------------------------------------------------------------------------------

def knife():
    ic = Icon('Item "Knife": a carving knife, rust at the heel. 360 x 360, pivot centre.')
    ic.open('rotate(-38 180 180)')
    blade = 'M132,150 L296,152 Q334,158 356,188 Q306,210 232,214 L132,216 Z'
    ic.shape(blade, FROST, [
        (poly([(120, 140), (360, 140), (360, 166), (120, 164)]), FROST_SH),
        (poly([(120, 198), (360, 182), (360, 230), (120, 230)]), SNOW),
        (smooth([(134, 188), (150, 180), (164, 192), (156, 210), (138, 214)]), BLOOD_DRY, 0.85),
        (smooth([(166, 202), (180, 196), (188, 208), (174, 216)]), EMBER, 0.8),
        (circle(176, 170, 6), BLOOD_DRY, 0.8),
    ])
    ic.line('M152,180 L306,178', FROST_SH, 6)
    handle = rrect(4, 156, 124, 210, 24)
    ic.shape(handle, WOOD1, [
        (poly([(0, 190), (130, 190), (130, 216), (0, 216)]), WOOD0),
        (poly([(8, 161), (130, 161), (130, 172), (8, 172)]), WOOD2),
    ])
    for x in (36, 66, 96):
        ic.shape(circle(x, 183, 8.5), BRASS, [(circle(x - 2, 181, 4), BRASS_HI)], sw=5)
    ic.shape(rrect(116, 142, 142, 224, 7), FROST_SH, [(poly([(110, 142), (128, 142), (128, 230), (110, 230)]),
                                                      FROST)], sw=OUT_W)
    ic.close()
    return ic


# ---- matches ---------------------------------------------------------------------------------------

def matches():
    ic = Icon('Item "Matches": a small box of wax matches, its drawer pushed half out. 360 x 360, pivot centre.')
    ic.open('rotate(-8 180 180)')
    # the drawer, sticking out to the right of the sleeve
    tray = poly([(200, 140), (326, 140), (326, 262), (200, 262)])
    ic.shape(tray, BONE, [(poly([(200, 222), (330, 222), (330, 270), (200, 270)]), WOOD2),
                          (poly([(200, 140), (330, 140), (330, 150), (200, 150)]), WOOD2)])
    for i, y in enumerate((160, 178, 196, 214)):
        ic.line('M206,%s L296,%s' % (y, y), WOOD1, 13)
        ic.line('M206,%s L296,%s' % (y - 2, y - 2), BRASS_HI, 7)
        ic.shape(ellipse(304, y, 15, 10), BLOOD, [(ellipse(300, y - 4, 8, 4), MOON_RED)], sw=5)
    # the sleeve: top face and front face
    top = poly([(34, 130), (236, 130), (236, 222), (34, 222)])
    ic.shape(top, PINE1, [(poly([(30, 200), (240, 200), (240, 230), (30, 230)]), PINE0)])
    label = rrect(62, 146, 208, 208, 10)
    ic.shape(label, IVORY, [(poly([(60, 190), (210, 190), (210, 212), (60, 212)]), BONE)], sw=DET_W)
    flame = 'M135,154 C150,170 158,182 150,196 C146,203 124,203 120,196 C113,184 124,172 135,154 Z'
    ic.shape(flame, CANDLE, [(ellipse(135, 190, 11, 9), CANDLE_CORE)], sw=5)
    ic.line('M84,160 L84,196 M186,160 L186,196', BLOOD, 7)
    front = poly([(34, 222), (236, 222), (236, 264), (34, 264)])
    ic.shape(front, PINE0, [(poly([(30, 230), (240, 230), (240, 256), (30, 256)]), WOOD0)])
    ic.line('M52,243 L60,238 M74,245 L82,240 M98,242 L106,237 M124,246 L132,241 M150,243 L158,238 '
            'M176,245 L184,240 M202,242 L210,237', WOOD1, 4)
    ic.close()
    # one match fallen out in front
    ic.line('M70,312 L214,290', INK, 26, shadow=True)
    ic.line('M70,312 L214,290', BRASS_HI, 12)
    ic.shape(ellipse(224, 288, 17, 12), BLOOD, [(ellipse(219, 284, 8, 4), MOON_RED)], sw=6)
    return ic


# ---- the tumbler: empty, full of blood, smeared --------------------------------------------------

GLASS = 'M78,86 A102,24 0 0 1 282,86 L262,296 A82,20 0 0 1 98,296 Z'
GLASS_INNER_BOTTOM = 262


def tumbler(ic, contents=None, facets=0.5):
    ic.shape(GLASS, FROST, fill_opacity=0.32, tones=[
        (poly([(60, 250), (300, 250), (300, 330), (60, 330)]), SNOW, 0.45),
        (poly([(240, 60), (300, 60), (300, 330), (240, 330)]), FROST_SH, 0.45),
    ])
    if contents:
        contents(ic)
    # the thick base and its concave top
    ic.line('M102,%s Q180,%s 258,%s' % (GLASS_INNER_BOTTOM, GLASS_INNER_BOTTOM + 22, GLASS_INNER_BOTTOM),
            FROST, 7, opacity=0.9)
    # cut facets: a band of slanted diamonds low on the glass, and flutes above it
    d = ''
    for i in range(8):
        x = 98 + i * 22
        d += 'M%s,206 L%s,254 M%s,206 L%s,254 ' % (f(x), f(x + 20), f(x + 22), f(x + 2))
    d += ' '.join('M%s,118 L%s,196' % (f(x), f(x + (x - 180) * 0.04)) for x in (146, 180, 214, 248))
    ic.clipped(GLASS, ['<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-opacity="%s"/>' % (d, SNOW, facets)])
    ic.line('M96,116 L112,282', SNOW, 14, opacity=0.9)
    ic.line('M126,120 L134,180', SNOW, 7, opacity=0.8)
    ic.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (ellipse(180, 86, 102, 24), INK, f(OUT_W)))
    ic.line('M104,80 Q180,70 250,78', SNOW, 5, opacity=0.9)


def empty_glass():
    ic = Icon('Item "Empty glass": a thick cut-glass tumbler. 360 x 360, pivot centre; the three tumbler images '
              '(empty, full of blood, smeared) share this frame.')
    tumbler(ic)
    return ic


def blood():
    ic = Icon('Item "Blood": the cut-glass tumbler, full of blood. 360 x 360, pivot centre; same frame as the '
              'empty glass.')

    def contents(ic):
        liquid = 'M88,112 A93,20 0 0 0 272,112 L262,262 Q180,282 98,262 Z'
        ic.shape(liquid, BLOOD, [(poly([(220, 100), (290, 100), (290, 290), (220, 290)]), BLOOD_DRY),
                                 (poly([(80, 100), (122, 100), (128, 290), (80, 290)]), MOON_RED, 0.8)],
                 sw=0, shadow=False)
        ic.shape(ellipse(180, 112, 92, 19), SNOW_RED, [(ellipse(150, 106, 44, 7), MOON_RED)], sw=6, shadow=False)
        ic.fill(ellipse(142, 106, 20, 4), IVORY, 0.6)
    tumbler(ic, contents, facets=0.18)
    return ic


def bloodied_glass():
    ic = Icon('Item "Bloodied glass": the cut-glass tumbler, empty and smeared red. 360 x 360, pivot centre; '
              'same frame as the empty glass.')

    def contents(ic):
        smear = []
        # drips running down from the rim
        for x0, y1, w in ((196, 176, 20), (226, 226, 18), (256, 160, 16), (120, 140, 14)):
            smear.append('<path d="M%s,92 L%s,%s A%s,%s 0 0 0 %s,%s L%s,92 Z" fill="%s" fill-opacity="0.9"/>'
                         % (f(x0 - w / 2), f(x0 - w / 2), f(y1), f(w / 2), f(w / 2), f(x0 + w / 2), f(y1),
                            f(x0 + w / 2), BLOOD))
        # the rim wiped red where a mouth was
        smear.append('<path d="M100,104 Q180,118 276,100 L272,126 Q180,140 102,124 Z" fill="%s" '
                     'fill-opacity="0.95"/>' % BLOOD_DRY)
        # four fingers dragged down the side
        for i in range(4):
            x = 110 + i * 20
            smear.append('<path d="M%s,150 Q%s,196 %s,240" fill="none" stroke="%s" stroke-width="12" '
                         'stroke-linecap="round" stroke-opacity="0.85"/>' % (f(x), f(x + 14), f(x + 6), BLOOD_DRY))
        # what is left at the bottom
        smear.append('<path d="M100,258 Q180,282 260,258 L262,268 Q180,292 98,268 Z" fill="%s"/>' % BLOOD)
        ic.clipped(GLASS, smear)
    tumbler(ic, contents, facets=0.35)
    return ic


# ---- small key -------------------------------------------------------------------------------------

def small_key():
    ic = Icon('Item "Small key": a tiny brass key. 360 x 360, pivot centre.')
    ic.open('rotate(-35 180 180)')
    ic.shape(rrect(130, 168, 318, 194, 8), BRASS, [(poly([(120, 184), (330, 184), (330, 200), (120, 200)]), WOOD2),
                                                   (poly([(120, 166), (330, 166), (330, 174), (120, 174)]), BRASS_HI)])
    bit = poly([(262, 190), (318, 190), (318, 246), (302, 246), (302, 228), (286, 228), (286, 240), (262, 240)])
    ic.shape(bit, BRASS, [(poly([(250, 226), (330, 226), (330, 250), (250, 250)]), WOOD2)])
    ic.shape(rrect(138, 156, 160, 206, 6), BRASS, [(poly([(130, 190), (170, 190), (170, 210), (130, 210)]), WOOD2)])
    bow = circle(92, 181, 62) + ' ' + circle(92, 181, 24)
    ic.shape(bow, BRASS, [(poly([(20, 200), (170, 150), (170, 260), (20, 260)]), WOOD2),
                          (circle(72, 156, 22), BRASS_HI)], rule='evenodd')
    ic.line('M58,228 Q92,240 126,226', CANDLE, 5, opacity=0.7)
    for a in range(0, 360, 60):
        p = rot((92, 181 - 44), a, (92, 181))
        ic.fill(circle(p[0], p[1], 5), WOOD1)
    ic.close()
    return ic


# ---- raw turkey ------------------------------------------------------------------------------------

def raw_turkey():
    ic = Icon('Item "Raw turkey": a pale plucked turkey, trussed, its drumsticks up. 360 x 360, pivot centre.')
    # the far drumstick, then the body, then the near drumstick
    def drumstick(base, knob, width):
        bx, by = base
        kx, ky = knob
        dx, dy = kx - bx, ky - by
        n = (dx * dx + dy * dy) ** 0.5
        px, py = -dy / n, dx / n
        leg = smooth([(bx + px * width, by + py * width), (bx + dx * 0.45 + px * width * 0.75, by + dy * 0.45 + py * width * 0.75),
                      (kx - dx * 0.08 + px * 14, ky - dy * 0.08 + py * 14), (kx - dx * 0.08 - px * 14, ky - dy * 0.08 - py * 14),
                      (bx + dx * 0.45 - px * width * 0.75, by + dy * 0.45 - py * width * 0.75), (bx - px * width, by - py * width),
                      (bx - dx * 0.25, by - dy * 0.25)])
        ic.shape(leg, IVORY, [(poly([(bx + px * 80, by + py * 80), (kx + px * 40, ky + py * 40), (kx, ky), (bx, by)]), BONE)])
        kn = smooth([(kx + px * 20 - dx * 0.05, ky + py * 20 - dy * 0.05), (kx + px * 22 + dx * 0.12, ky + py * 22 + dy * 0.12),
                     (kx + dx * 0.2, ky + dy * 0.2), (kx - px * 22 + dx * 0.12, ky - py * 22 + dy * 0.12),
                     (kx - px * 20 - dx * 0.05, ky - py * 20 - dy * 0.05)])
        ic.shape(kn, IVORY, [(circle(kx - px * 8 + dx * 0.1, ky - py * 8 + dy * 0.1, 9), BONE)])
        return (kx - dx * 0.12, ky - dy * 0.12)
    a1 = drumstick((206, 176), (268, 58), 40)
    body = smooth([(30, 230), (52, 160), (120, 118), (210, 112), (292, 142), (334, 206), (310, 272), (220, 310),
                   (110, 306), (42, 282)])
    ic.shape(body, IVORY, [
        (poly([(20, 250), (340, 226), (340, 340), (20, 340)]), BONE),
        (poly([(20, 290), (340, 268), (340, 340), (20, 340)]), FROST, 0.75),
        (ellipse(130, 160, 60, 26), '#FFFFFF', 0.35),
    ])
    # a tucked wing, the breast's crease, goose pimples
    ic.line('M62,214 Q84,262 140,270', INK, 6, opacity=0.75)
    ic.line('M160,140 Q210,170 224,240', BONE, 9)
    d = ''
    for x, y in ((96, 180), (120, 204), (150, 176), (180, 210), (250, 180), (270, 214), (196, 250), (110, 240),
                 (232, 262), (286, 196), (150, 230)):
        d += circle(x, y, 4) + ' '
    ic.fill(d, BONE)
    a2 = drumstick((270, 196), (336, 92), 42)
    # the twine binding the ankles
    ic.line('M%s L%s' % (pt(a1), pt(a2)), INK, 14)
    ic.line('M%s L%s' % (pt(a1), pt(a2)), WOOD2, 7)
    ic.line('M%s l-8,18 M%s l-4,20' % (pt(a1), pt(a2)), WOOD2, 6)
    return ic

# ---- cheese ----------------------------------------------------------------------------------------

def cheese():
    ic = Icon('Item "Cheese": a wedge of yellow cheese with a bite out of it (tooth marks). 360 x 360, pivot centre.')
    # apex bitten off: the bite is a run of small arcs between F2 (on the back edge) and F1 (front edge)
    B, C = (324, 138), (284, 236)
    h = 72
    F1, F2 = (96, 206), (108, 184)
    top = ('M%s L%s L%s L%s Q92,198 94,190 Q92,180 %s Z' % (pt(F2), pt(B), pt(C), pt(F1), pt(F2)))
    ic.shape(top, CANDLE_CORE, [(ellipse(238, 176, 20, 8), BRASS_HI), (ellipse(170, 196, 14, 6), BRASS_HI)])
    front = ('M%s L%s L%s,%s L%s,%s Q84,262 90,248 Q80,236 86,224 Q84,212 %s Z'
             % (pt(F1), pt(C), f(C[0]), f(C[1] + h), f(F1[0]), f(F1[1] + h), pt(F1)))
    ic.shape(front, CANDLE, [
        (poly([(60, 250), (300, 270), (300, 330), (60, 330)]), EMBER, 0.55),
        (ellipse(150, 250, 18, 15), BRASS), (ellipse(222, 268, 13, 11), BRASS), (ellipse(250, 236, 9, 8), BRASS),
        (ellipse(118, 270, 8, 7), BRASS),
    ])
    rind = poly([C, B, (B[0], B[1] + h), (C[0], C[1] + h)])
    ic.shape(rind, EMBER, [(poly([(280, 120), (330, 120), (330, 150), (280, 190)]), CANDLE, 0.6)])
    # tooth marks along the bite
    ic.line('M97,198 L108,196 M92,214 L104,216 M88,238 L100,240 M86,256 L98,258', WOOD1, 5)
    return ic


# ---- seed ------------------------------------------------------------------------------------------

def seed():
    ic = Icon('Item "Seed": one black seed, warm to the touch. 360 x 360, pivot centre.')
    ic.glow(180, 196, 170, EMBER, 0.5)
    ic.open('rotate(18 180 190)')
    s = 'M180,44 C214,96 262,160 262,220 C262,282 226,318 180,318 C134,318 98,282 98,220 C98,160 146,96 180,44 Z'
    ic.shape(s, IRON, [
        (poly([(190, 30), (280, 30), (280, 340), (196, 340)]), NIGHT0),
        (smooth([(120, 180), (150, 110), (170, 120), (150, 200), (132, 260)]), NIGHT2),
        (ellipse(180, 330, 90, 34), EMBER, 0.6),
    ])
    # a warm crack down the middle, as if an ember lives inside
    ic.line('M180,110 Q170,170 184,220 Q192,262 176,296', CANDLE, 9)
    ic.line('M182,160 Q176,172 182,186', CANDLE_CORE, 5)
    ic.line('M112,268 Q140,310 186,312', CANDLE, 6, opacity=0.9)
    ic.close()
    return ic


# ---- bottle of water -------------------------------------------------------------------------------

def bottle_of_water():
    ic = Icon('Item "Bottle of water": the 8-measure bottle holding exactly 4. 360 x 360, pivot centre.')
    body = ('M152,84 L152,116 Q110,130 108,172 L108,304 Q108,328 132,328 L228,328 Q252,328 252,304 '
            'L252,172 Q250,130 208,116 L208,84 Z')
    water_top = 244   # measure 4 of 8 (ticks 20 units apart from the inside bottom at 320)
    ic.shape(body, FROST, fill_opacity=0.3, tones=[
        (poly([(100, water_top), (260, water_top), (260, 340), (100, 340)]), FROST_SH, 0.85),
        (poly([(100, water_top + 40), (260, water_top + 40), (260, 340), (100, 340)]), NIGHT2, 0.6),
        (ellipse(180, water_top, 74, 8), FROST),
    ])
    # cork
    ic.shape(rrect(150, 42, 210, 90, 10), WOOD2, [(poly([(140, 70), (220, 70), (220, 100), (140, 100)]), WOOD1),
                                                  (poly([(140, 40), (220, 40), (220, 52), (140, 52)]), BRASS_HI)])
    # measure ticks up the right side (0 at 320, 8 at 160)
    d = ''
    for k in range(1, 8):
        y = 320 - 20 * k
        d += 'M%s,%s L246,%s ' % ('228' if k % 2 == 0 else '236', f(y), f(y))
    ic.line(d, INK, 5, opacity=0.8)
    # label with the bottle's size: 8
    ic.shape(rrect(128, 160, 200, 230, 8), IVORY, [(poly([(120, 214), (210, 214), (210, 240), (120, 240)]), BONE)],
             sw=DET_W)
    ic.line('M164,168 C150,168 146,178 146,182 C146,190 156,194 164,194 C174,194 182,200 182,208 '
            'C182,216 174,222 164,222 C154,222 146,216 146,208 C146,200 154,194 164,194 '
            'C172,194 180,190 180,182 C180,176 176,168 164,168 Z', BLOOD_DRY, 7)
    ic.line('M120,150 L120,300', SNOW, 12, opacity=0.85)
    ic.line('M162,92 L162,112', SNOW, 6, opacity=0.8)
    return ic


# ---- walnut ----------------------------------------------------------------------------------------

def walnut():
    ic = Icon('Item "Walnut": a large walnut whose veins make a skull. 360 x 360, pivot centre.')
    shell = smooth([(180, 40), (262, 64), (304, 150), (296, 240), (244, 314), (180, 330), (116, 314), (64, 240),
                    (56, 150), (98, 64)])
    ic.shape(shell, WOOD2, [
        (poly([(190, 20), (340, 20), (340, 340), (200, 340)]), WOOD1),
        (smooth([(80, 120), (120, 70), (160, 70), (130, 130), (100, 200)]), BRASS, 0.75),
        (ellipse(180, 340, 150, 40), WOOD0, 0.7),
    ])
    # the seam ridge down the middle
    ic.line('M180,46 Q170,120 182,190 Q192,260 180,326', WOOD0, 10)
    ic.line('M176,50 Q166,120 178,190', BRASS, 4, opacity=0.8)
    # veins: two sockets, a nose, a row of teeth
    veins = ('M100,150 Q112,118 146,124 Q164,140 156,168 Q140,190 112,180 Q96,170 100,150 '
             'M260,150 Q248,118 214,124 Q196,140 204,168 Q220,190 248,180 Q264,170 260,150 '
             'M170,206 L160,232 L178,230 M190,206 L200,232 L182,230 '
             'M128,256 Q180,282 232,256 M146,262 L148,280 M166,268 L166,286 M194,268 L194,286 M214,262 L212,280 '
             'M78,200 Q90,230 104,236 M282,200 Q270,230 256,236 M120,84 Q134,100 150,96 M240,84 Q226,100 210,96')
    ic.line(veins, WOOD0, 7)
    ic.fill(ellipse(128, 154, 16, 14) + ' ' + ellipse(232, 154, 16, 14), WOOD0, 0.85)
    return ic


# ---- ruby ------------------------------------------------------------------------------------------

def ruby():
    ic = Icon('Item "Ruby": a gem cut like an eye. 360 x 360, pivot centre.')
    ic.glow(180, 180, 170, BLOOD, 0.35)
    gem = 'M34,180 Q180,50 326,180 Q180,310 34,180 Z'
    iris = [(180 + 64 * __import__('math').cos(a * 0.7853981), 180 + 64 * __import__('math').sin(a * 0.7853981))
            for a in range(8)]
    tones = []
    rim = [(34, 180), (80, 128), (130, 104), (180, 98), (230, 104), (280, 128), (326, 180), (280, 232), (230, 256),
           (180, 262), (130, 256), (80, 232)]
    cols = [MOON_RED, BLOOD, BLOOD_DRY, SNOW_RED]
    # triangle fan from the iris octagon out to the rim
    for i, p in enumerate(rim):
        q = rim[(i + 1) % len(rim)]
        j = min(range(8), key=lambda k: (iris[k][0] - (p[0] + q[0]) / 2) ** 2 + (iris[k][1] - (p[1] + q[1]) / 2) ** 2)
        tones.append((poly([p, q, iris[j]]), cols[(i + (0 if i < 6 else 1)) % 4]))
        tones.append((poly([p, iris[j], iris[(j - 1) % 8] if i % 2 else iris[(j + 1) % 8]]), cols[(i + 2) % 4]))
    tones.append((poly(iris), BLOOD_DRY))
    ic.shape(gem, BLOOD, tones)
    # the iris table and its slit pupil
    ic.line(poly(iris), INK, 4, opacity=0.6)
    d = ''
    for p in rim:
        j = min(range(8), key=lambda k: (iris[k][0] - p[0]) ** 2 + (iris[k][1] - p[1]) ** 2)
        d += 'M%s L%s ' % (pt(p), pt(iris[j]))
    ic.line(d, INK, 3, opacity=0.45)
    ic.shape('M180,132 Q196,180 180,228 Q164,180 180,132 Z', INK, sw=0, shadow=False)
    ic.fill(ellipse(150, 150, 20, 10), IVORY, 0.55)
    ic.raw('<path d="M116,112 L121,129 L138,134 L121,139 L116,156 L111,139 L94,134 L111,129 Z" fill="%s" '
           'stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (IVORY, INK))
    return ic


# ---- dead mouse ------------------------------------------------------------------------------------

def dead_mouse():
    ic = Icon('Item "Dead mouse": a limp grey mouse on its back. 360 x 360, pivot centre.')
    # the tail hangs off first, behind everything
    ic.line('M284,218 Q332,240 318,286 Q304,326 250,318 Q214,312 206,334', INK, 22, shadow=True)
    ic.line('M284,218 Q332,240 318,286 Q304,326 250,318 Q214,312 206,334', BONE, 9)
    # legs in the air
    for x0, y0, x1, y1 in ((130, 176, 118, 142), (164, 166, 160, 130), (224, 164, 232, 130), (256, 176, 272, 146)):
        ic.line('M%s,%s L%s,%s' % (x0, y0, x1, y1), INK, 30, shadow=True)
        ic.line('M%s,%s L%s,%s' % (x0, y0, x1, y1), BONE, 16)
        ic.line('M%s,%s l-9,-8 M%s,%s l0,-12 M%s,%s l9,-8' % (x1, y1, x1, y1, x1, y1), INK, 12)
        ic.line('M%s,%s l-9,-8 M%s,%s l0,-12 M%s,%s l9,-8' % (x1, y1, x1, y1, x1, y1), BONE, 5)
    body = smooth([(40, 236), (70, 200), (130, 164), (210, 156), (280, 176), (304, 220), (280, 266), (200, 282),
                   (120, 278), (60, 262)])
    ic.shape(body, FROST_SH, [
        (poly([(30, 248), (330, 236), (330, 300), (30, 300)]), NIGHT2),
        (smooth([(110, 200), (170, 176), (240, 178), (270, 206), (200, 214), (130, 222)]), FROST),
    ])
    # ear, closed eye, whiskers, the drop at the nose
    ic.shape(ellipse(96, 196, 30, 26), FROST_SH, [(ellipse(98, 198, 18, 14), BONE)])
    ic.line('M70,224 L84,238 M84,224 L70,238', INK, 6)
    ic.line('M44,236 L18,222 M44,240 L16,244 M46,244 L22,262', FROST, 3.5)
    ic.shape(circle(38, 238, 8), BONE, sw=5)
    ic.shape('M34,250 Q40,262 36,276 Q30,284 26,276 Q24,264 34,250 Z', BLOOD, sw=5)
    return ic


# ---- old book --------------------------------------------------------------------------------------

def old_book():
    ic = Icon('Item "Old book": a thin old book; its spine carries a strip of the shelf picture. 360 x 360, '
              'pivot centre.')
    # pages showing at the top and fore edge
    pages = poly([(112, 58), (292, 82), (304, 90), (304, 326), (124, 302)])
    ic.shape(pages, IVORY, [(poly([(280, 80), (320, 80), (320, 340), (280, 340)]), BONE)])
    ic.line('M118,66 L296,90 M118,74 L298,98', BONE, 4)
    cover = poly([(112, 64), (290, 90), (290, 330), (112, 306)])
    # the dark red cover of the book lying in the clock case, its brass lines and bars
    ic.shape(cover, BLOOD_DRY, [
        (poly([(112, 64), (290, 90), (290, 130), (112, 100)]), BLOOD),
        (poly([(200, 250), (290, 250), (290, 340), (112, 340), (112, 300)]), NIGHT0, 0.5),
    ])
    ic.line(poly([(134, 100), (268, 120), (268, 296), (134, 278)]), BRASS, 5)
    ic.line('M176,150 L176,250 M201,154 L201,254 M226,158 L226,258', BRASS, 8)
    for c in ((112, 64, 1, 1), (290, 90, -1, 1), (290, 330, -1, -1), (112, 306, 1, -1)):
        x, y, sx, sy = c
        ic.shape(poly([(x, y), (x + sx * 30, y + sy * 4), (x, y + sy * 30)]), BRASS, sw=5, shadow=False)
    # spine: leather with brass bands and its strip of picture
    spine = poly([(64, 48), (112, 64), (112, 306), (64, 322)])
    ic.shape(spine, WOOD1, [(poly([(60, 40), (80, 45), (80, 330), (60, 330)]), WOOD2)])
    strip = poly([(70, 150), (106, 156), (106, 238), (70, 236)])
    ic.shape(strip, NIGHT1, [
        (circle(86, 172, 10), BONE),
        (poly([(70, 236), (76, 206), (88, 190), (98, 208), (106, 200), (106, 238)]), PINE1),
        (poly([(70, 224), (106, 228), (106, 240), (70, 240)]), SNOW),
    ], sw=5)
    for y in (80, 120, 272):
        ic.line('M66,%s L110,%s' % (y, y + 8), BRASS, 10)
        ic.line('M66,%s L110,%s' % (y, y + 8), INK, 3)
    return ic


# ---- the family photo, in quarters ----------------------------------------------------------------

def photo_piece(k):
    """Quarter k of the family photo as the wall's tree frame shows it: the same master drawing, so
    each piece in the inventory is the piece the player took and fits."""
    corner = ['top-left', 'top-right', 'bottom-left', 'bottom-right'][k]
    ic = Icon('Item "Photo piece %d": the %s quarter of the family photo of the tree frame, drawn from its '
              'master (tools/artgen/wall0/globe_side_photo.py). 360 x 360, pivot centre.' % (k + 1, corner))
    w, h = 290, 232  # a quarter is 250 x 200 on the wall
    x0, y0 = 180 - w / 2, 180 - h / 2
    tilt = (-7, 6, 5, -6)[k]
    ic.open('rotate(%d 180 180)' % tilt)
    sq = poly([(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)])
    ic.shape(sq, IVORY, sw=0)
    defs, body = wall_photo.quarter_elements(k, x0, y0, w)
    ic.defs.extend(defs)
    ic.body.extend(body)
    # the cut edges are a little lighter, the paper's core showing
    inner = []
    if k % 2 == 0:
        inner.append('M%s,%s L%s,%s' % (f(x0 + w - 4), f(y0), f(x0 + w - 4), f(y0 + h)))
    else:
        inner.append('M%s,%s L%s,%s' % (f(x0 + 4), f(y0), f(x0 + 4), f(y0 + h)))
    if k < 2:
        inner.append('M%s,%s L%s,%s' % (f(x0), f(y0 + h - 4), f(x0 + w), f(y0 + h - 4)))
    else:
        inner.append('M%s,%s L%s,%s' % (f(x0), f(y0 + 4), f(x0 + w), f(y0 + 4)))
    ic.line(' '.join(inner), BONE, 6)
    ic.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (sq, INK, f(OUT_W)))
    ic.close()
    return ic


# ---- planchette ------------------------------------------------------------------------------------

HEART_UP = ('M180,36 C226,100 332,160 314,246 C300,312 222,322 180,282 C138,322 60,312 46,246 '
            'C28,160 134,100 180,36 Z')


def planchette():
    ic = Icon('Item "Planchette": a heart-shaped wooden reader with a glass eye. 360 x 360, pivot centre.')
    ic.shape(HEART_UP, WOOD2, [
        (poly([(200, 20), (340, 150), (340, 340), (180, 340), (180, 290)]), WOOD1),
        (smooth([(90, 200), (130, 120), (170, 70), (160, 130), (110, 220)]), BRASS, 0.55),
    ])
    ic.line(HEART_UP, WOOD0, 6, extra='transform="translate(180 196) scale(0.82) translate(-180 -196)"')
    ic.line('M96,160 Q88,200 100,236 M264,160 Q272,200 260,236', WOOD0, 4, opacity=0.7)
    # the eye under its glass
    ic.shape(circle(180, 196, 60), BRASS, [(poly([(110, 220), (250, 170), (250, 260), (110, 260)]), WOOD2),
                                           (circle(164, 180, 40), BRASS_HI)])
    ic.shape(circle(180, 196, 44), IVORY, [(poly([(130, 220), (230, 200), (230, 250), (130, 250)]), BONE)], sw=7)
    ic.shape(circle(182, 198, 24), NIGHT2, [(circle(176, 206, 18), NIGHT1)], sw=5)
    ic.fill(circle(183, 199, 11), INK)
    ic.fill(circle(174, 190, 6), IVORY)
    ic.line('M150,170 Q162,158 178,156', '#FFFFFF', 6, opacity=0.6)
    # a hairline of red in the white
    ic.line('M142,206 Q152,204 158,198 M214,184 Q206,188 204,194', BLOOD, 3)
    return ic


# ---- axe -------------------------------------------------------------------------------------------

def axe():
    ic = Icon('Item "Axe": a woodcutter\'s axe. 360 x 360, pivot centre.')
    ic.open('rotate(32 180 180)')
    haft = 'M168,70 Q160,200 172,336 L196,336 Q186,200 194,70 Z'
    ic.shape(haft, WOOD2, [(poly([(184, 60), (210, 60), (210, 340), (186, 340)]), WOOD1),
                           (poly([(160, 60), (170, 60), (170, 340), (160, 340)]), BRASS, 0.6)])
    ic.shape(rrect(164, 270, 200, 326, 6), WOOD0, [(poly([(160, 270), (176, 270), (176, 330), (160, 330)]), WOOD1)],
             sw=OUT_W)
    ic.line('M166,284 L198,292 M166,300 L198,308 M166,316 L198,324', INK, 4, opacity=0.7)
    head = 'M128,40 L200,40 Q246,28 296,6 Q318,74 296,146 Q246,120 200,108 L128,108 Z'
    ic.shape(head, IRON, [
        (poly([(120, 30), (320, 30), (320, 60), (120, 60)]), NIGHT2),
        (poly([(262, 0), (330, 0), (330, 160), (262, 160)]), FROST),
        (poly([(284, 0), (330, 0), (330, 160), (284, 160)]), SNOW),
        (smooth([(292, 60), (306, 76), (298, 104), (282, 96)]), BLOOD_DRY, 0.9),
    ])
    ic.line('M262,22 Q280,74 262,128', INK, 4, opacity=0.6)
    ic.line('M146,58 L146,92', FROST_SH, 6)
    ic.close()
    return ic


# ---- frame piece -----------------------------------------------------------------------------------

def frame_piece():
    ic = Icon('Item "Frame piece": a broken length of carved gilt frame. 360 x 360, pivot centre.')
    ic.open('rotate(-32 180 180)')
    top_y, bot_y = 124, 236
    left = [(4, top_y), (26, 144), (8, 164), (30, 184), (10, 204), (28, 220), (6, bot_y)]
    right = [(356, bot_y), (334, 216), (352, 196), (330, 174), (350, 152), (332, 138), (354, top_y)]
    outline = poly(left + right)
    ic.shape(outline, BRASS, [
        (poly([(0, top_y - 10), (360, top_y - 10), (360, 150), (0, 150)]), BRASS_HI),
        (poly([(0, 204), (360, 204), (360, 250), (0, 250)]), WOOD2),
        (poly([(0, 222), (360, 222), (360, 250), (0, 250)]), WOOD1),
        (poly([(0, top_y - 10), (38, top_y - 10), (38, 250), (0, 250)]), WOOD1),
        (poly([(326, top_y - 10), (360, top_y - 10), (360, 250), (326, 250)]), WOOD1),
    ])
    ic.line('M36,150 L330,150 M36,204 L330,204', WOOD0, 5, opacity=0.8)
    # carved beads and leaves along the cove
    d = ''
    for i in range(8):
        x = 62 + i * 34
        d += ellipse(x, 177, 13, 17) + ' '
    ic.shape(d, BRASS_HI, sw=5, shadow=False)
    ic.line(' '.join('M%s,168 Q%s,177 %s,186' % (f(62 + i * 34 - 5), f(62 + i * 34 + 3), f(62 + i * 34 - 5))
                     for i in range(8)), WOOD2, 3.5)
    # splinters at the breaks
    ic.line('M30,150 L48,158 M28,184 L48,182 M30,214 L46,208 M334,146 L316,154 M334,176 L316,178 M332,212 L314,206',
            WOOD0, 5)
    ic.line('M48,242 L310,242', CANDLE, 5, opacity=0.6)
    ic.close()
    return ic

# ---- icicle ----------------------------------------------------------------------------------------

def icicle():
    ic = Icon('Item "Icicle": a long, sharp icicle snapped off the sill. 360 x 360, pivot centre.')
    ic.open('rotate(36 180 180)')
    pts_ = [(110, 58), (130, 36), (150, 54), (172, 30), (196, 50), (222, 34), (250, 58), (238, 96), (246, 114),
            (224, 142), (228, 162), (210, 202), (212, 222), (194, 272), (182, 348), (170, 268), (156, 216), (160, 196),
            (142, 150), (146, 128), (122, 100), (128, 82)]
    ice = poly(pts_)
    ic.shape(ice, FROST, [
        (poly([(190, 20), (270, 20), (204, 350), (186, 350)]), FROST_SH),
        (poly([(100, 40), (146, 40), (178, 300), (170, 300)]), SNOW),
    ])
    ic.line('M128,96 Q180,112 240,98 M146,146 Q186,158 226,144 M158,204 Q186,212 210,204 M172,264 Q184,270 194,266',
            SNOW, 5, opacity=0.85)
    ic.line('M164,60 L178,250 M212,60 L196,220', SNOW, 4, opacity=0.6)
    # the snapped top, frosted
    ic.fill(poly([(116, 58), (130, 42), (150, 58), (172, 36), (196, 54), (222, 40), (244, 60), (180, 72)]), SNOW, 0.9)
    ic.close()
    return ic


# ---- star ------------------------------------------------------------------------------------------

def star():
    ic = Icon('Item "Star": a tin tree-top star on its spring. 360 x 360, pivot centre.')
    ic.glow(180, 160, 170, CANDLE, 0.22)
    # the spring that holds it on the tree
    ic.line('M180,236 L180,338', INK, 24, shadow=True)
    d = 'M180,236 ' + ' '.join('L%s,%s' % (f(164 if i % 2 == 0 else 196), f(248 + i * 12)) for i in range(8)) + \
        ' L180,344'
    ic.line(d, INK, 16, shadow=True)
    ic.line(d, FROST_SH, 7)
    cx, cy = 180, 158
    outer = star_points(cx, cy, 156, 64)
    ic.shape(poly(outer), FROST, [
        (poly([(cx, cy), outer[i], outer[(i + 1) % 10]]), SNOW if i % 2 == 0 else FROST_SH) for i in range(10)
    ])
    ic.line(' '.join('M%s,%s L%s' % (f(cx), f(cy), pt(p)) for p in outer), INK, 3.5, opacity=0.5)
    # punched dots along the arms
    dots = ''
    for i in range(0, 10, 2):
        for t in (0.4, 0.68):
            x = cx + (outer[i][0] - cx) * t
            y = cy + (outer[i][1] - cy) * t
            dots += circle(x, y, 5) + ' '
    ic.fill(dots, NIGHT2)
    ic.shape(circle(cx, cy, 18), BRASS, [(circle(cx - 5, cy - 5, 8), BRASS_HI)], sw=6)
    ic.line('M%s L%s' % (pt(outer[6]), pt(outer[5])), CANDLE, 5, opacity=0.7)
    return ic


# ---- cross -----------------------------------------------------------------------------------------

def cross():
    ic = Icon('Item "Cross": a small wooden crucifix, now upside down. 360 x 360, pivot centre.')
    beam = rrect(146, 22, 214, 340, 10)
    ic.shape(beam, WOOD2, [(poly([(186, 16), (224, 16), (224, 346), (186, 346)]), WOOD1),
                           (poly([(140, 16), (160, 16), (160, 346), (140, 346)]), BRASS, 0.5)])
    bar = rrect(66, 214, 294, 276, 10)
    ic.shape(bar, WOOD2, [(poly([(60, 250), (300, 250), (300, 286), (60, 286)]), WOOD1),
                          (poly([(60, 210), (300, 210), (300, 226), (60, 226)]), BRASS, 0.5)])
    ic.line('M180,46 L180,204 M180,286 L180,296 M88,245 L166,245 M194,245 L272,245', WOOD0, 5, opacity=0.7)
    # the little plaque that used to be on top, now at the foot
    ic.shape(rrect(154, 294, 206, 326, 4), BRASS, [(poly([(146, 312), (214, 312), (214, 330), (146, 330)]), WOOD2)],
             sw=6)
    ic.fill(circle(180, 245, 8) + circle(92, 245, 6) + circle(268, 245, 6) + circle(180, 50, 6), BRASS_HI)
    ic.line('M166,110 Q172,150 164,176', BLOOD_DRY, 7, opacity=0.75)
    return ic

# ---- boiling water ---------------------------------------------------------------------------------

def boiling_water():
    ic = Icon('Item "Boiling water": the glass beaker, steaming. 360 x 360, pivot centre.')
    beaker = 'M92,128 L104,140 L104,306 Q104,328 126,328 L236,328 Q258,328 258,306 L258,140 L266,128 Z'
    surf = 182
    ic.shape(beaker, FROST, fill_opacity=0.3, tones=[
        (poly([(90, surf), (270, surf), (270, 340), (90, 340)]), FROST_SH, 0.8),
        (ellipse(180, 340, 110, 30), EMBER, 0.6),
        (ellipse(180, surf, 80, 8), FROST),
    ])
    # bubbles rising
    d = ''
    for x, y, r in ((140, 290, 10), (172, 300, 7), (212, 288, 12), (152, 246, 8), (196, 234, 6), (228, 252, 7),
                    (166, 204, 6), (214, 200, 9), (130, 212, 5)):
        d += circle(x, y, r) + ' '
    ic.line(d, SNOW, 4.5, opacity=0.9)
    # measure lines
    ic.line('M226,220 L250,220 M236,250 L250,250 M226,280 L250,280 M236,310 L250,310', INK, 4.5, opacity=0.7)
    ic.line('M118,150 L118,300', SNOW, 11, opacity=0.85)
    ic.line('M104,142 L256,142', SNOW, 4, opacity=0.6)
    # steam
    steam = 'M150,118 C130,94 170,80 150,52 M188,112 C170,84 212,70 190,30 M226,118 C210,96 244,84 226,58'
    ic.line(steam, NIGHT0, 22, opacity=0.5)
    ic.line(steam, SNOW, 12, opacity=0.9)
    return ic


# ---- red bauble ------------------------------------------------------------------------------------

def red_bauble():
    ic = Icon('Item "Red bauble": a blood-red glass ball. 360 x 360, pivot centre.')
    ic.line('M180,70 Q164,40 180,26 Q196,40 180,70', BRASS, 6, shadow=True)
    ball = circle(180, 206, 124)
    ic.shape(ball, BLOOD, [
        (circle(222, 248, 118), BLOOD_DRY),
        (circle(156, 180, 86), MOON_RED, 0.7),
        (ellipse(180, 330, 130, 30), SNOW_RED),
    ])
    ic.fill(ellipse(130, 150, 34, 20), IVORY, 0.75)
    ic.fill(ellipse(110, 186, 8, 12), IVORY, 0.5)
    ic.line('M98,260 Q130,306 184,318', CANDLE, 6, opacity=0.7)
    ic.shape(rrect(148, 68, 212, 100, 6), BRASS, [(poly([(140, 84), (220, 84), (220, 104), (140, 104)]), WOOD2),
                                                  (poly([(140, 66), (160, 66), (160, 104), (140, 104)]), BRASS_HI)])
    ic.line('M160,72 L160,96 M172,72 L172,96 M184,72 L184,96 M196,72 L196,96', WOOD1, 3)
    return ic


# ---- glass angel -----------------------------------------------------------------------------------

def glass_angel():
    ic = Icon('Item "Glass angel": a glass angel with no face. 360 x 360, pivot centre.')
    for sx in (1, -1):
        c = lambda p: (180 + sx * (p[0] - 180), p[1])  # noqa: E731
        wing = smooth([c(p) for p in [(168, 140), (120, 86), (60, 70), (34, 96), (52, 150), (40, 196), (84, 232),
                                     (150, 210)]])
        ic.shape(wing, FROST, fill_opacity=0.4, tones=[(smooth([c(p) for p in [(60, 90), (120, 100), (150, 160),
                                                                               (70, 150)]]), SNOW, 0.6)])
        ic.line(' '.join('M%s Q%s %s' % (pt(c((160, 150))), pt(c((110 - 8 * i, 120 + 18 * i))),
                                         pt(c((56 + 6 * i, 110 + 30 * i)))) for i in range(4)), SNOW, 4, opacity=0.8)
    robe = 'M180,118 Q212,122 226,170 L282,318 Q180,340 78,318 L134,170 Q148,122 180,118 Z'
    ic.shape(robe, FROST, fill_opacity=0.45, tones=[
        (poly([(190, 100), (300, 100), (300, 340), (214, 340)]), FROST_SH, 0.5),
        (poly([(120, 180), (150, 180), (118, 330), (90, 330)]), SNOW, 0.7),
    ])
    ic.line('M150,200 Q180,226 210,200 M160,250 L150,318 M200,250 L210,318 M180,250 L180,326', SNOW, 4, opacity=0.8)
    # the head: smooth glass where a face should be
    ic.shape(circle(180, 88, 40), FROST, fill_opacity=0.5, tones=[(circle(192, 98, 34), FROST_SH, 0.4)])
    ic.fill(ellipse(166, 74, 12, 8), '#FFFFFF', 0.7)
    ic.shape(ellipse(180, 34, 44, 12) + ' ' + ellipse(180, 34, 30, 6), BRASS_HI, sw=6, rule='evenodd')
    return ic


# ---- candy cane ------------------------------------------------------------------------------------

def candy_cane():
    ic = Icon('Item "Candy cane": a striped candy cane, its foot whittled to a point. 360 x 360, pivot centre.')
    cane = 'M132,284 L220,92 C238,52 200,22 168,32 C142,40 128,66 134,88'
    w = 44
    tip = poly([(112, 276), (152, 294), (104, 346)])
    # outline first, then the white stick, its stripes, the whittled tip
    ic.line(cane, INK, w + 2 * OUT_W, shadow=True)
    ic.shape(tip, IVORY, [(poly([(128, 280), (160, 300), (104, 350)]), BONE),
                          (poly([(112, 276), (126, 282), (104, 346)]), BLOOD, 0.9)])
    ic.line(cane, IVORY, w, cap='butt')
    ic.line(cane, BLOOD, w, cap='butt', extra='stroke-dasharray="22 24"')
    ic.line('M137,272 L218,98', '#FFFFFF', 8, opacity=0.55)
    ic.line('M116,278 L150,294', BONE, 6)
    return ic


# ---- silver bell -----------------------------------------------------------------------------------

def silver_bell():
    ic = Icon('Item "Silver bell": a small silver bell ornament with a red bow. 360 x 360, pivot centre.')
    ic.shape(circle(180, 300, 26), FROST_SH, [(circle(174, 294, 12), FROST)])
    bell = 'M180,92 C124,92 114,160 110,214 Q104,262 60,286 L300,286 Q256,262 250,214 C246,160 236,92 180,92 Z'
    ic.shape(bell, FROST, [
        (poly([(200, 80), (320, 80), (320, 300), (214, 300)]), FROST_SH),
        (smooth([(130, 130), (150, 104), (166, 110), (150, 170), (136, 240), (120, 236)]), SNOW),
    ])
    ic.shape(rrect(56, 272, 304, 298, 12), FROST, [(poly([(200, 270), (310, 270), (310, 300), (200, 300)]), FROST_SH)])
    ic.line('M120,210 Q180,226 240,210', FROST_SH, 5)
    ic.line('M80,292 L280,292', CANDLE, 4, opacity=0.6)
    # the bow and its tails
    for sx in (1, -1):
        c = lambda p: (180 + sx * (p[0] - 180), p[1])  # noqa: E731
        ic.shape(smooth([c(p) for p in [(176, 76), (130, 40), (100, 56), (112, 96), (170, 92)]]), BLOOD,
                 [(smooth([c(p) for p in [(100, 80), (140, 90), (170, 96), (110, 110)]]), BLOOD_DRY)])
        ic.shape(poly([c(p) for p in [(172, 90), (130, 150), (148, 154), (152, 140), (166, 150), (184, 96)]]), BLOOD,
                 [(poly([c(p) for p in [(150, 120), (130, 150), (148, 154)]]), BLOOD_DRY)])
    ic.shape(rrect(164, 68, 196, 100, 8), BLOOD, [(circle(176, 80, 7), MOON_RED)])
    return ic


# ---- ear -------------------------------------------------------------------------------------------

def ear():
    ic = Icon('Item "Ear": a small, human-looking ear, cut. 360 x 360, pivot centre.')
    outer = smooth([(150, 44), (228, 36), (296, 92), (300, 174), (262, 232), (240, 282), (204, 326), (160, 322),
                    (140, 290), (130, 230), (116, 170), (110, 100)])
    ic.shape(outer, BONE, [
        (poly([(220, 20), (330, 80), (330, 340), (200, 340)]), BRASS, 0.55),
        (smooth([(140, 70), (190, 54), (230, 62), (180, 80), (142, 120)]), IVORY),
    ])
    # helix rim, antihelix, the hollow, tragus
    ic.line('M140,76 Q222,44 266,106 Q286,160 250,212 Q226,240 220,276', BRASS, 9)
    ic.line('M140,76 Q222,44 266,106 Q286,160 250,212 Q226,240 220,276', INK, 4, opacity=0.6)
    concha = smooth([(170, 150), (214, 134), (236, 172), (216, 222), (184, 236), (162, 206)])
    ic.shape(concha, WOOD2, [(poly([(150, 200), (240, 180), (240, 250), (150, 250)]), WOOD1)], sw=6, shadow=False)
    ic.line('M184,112 Q238,110 244,160 M214,122 Q202,150 188,158', INK, 5, opacity=0.7)
    ic.shape(smooth([(150, 196), (170, 188), (176, 214), (158, 224)]), BONE, sw=5, shadow=False)
    # the cut along the cheek side
    cut = 'M116,100 L128,130 L118,160 L132,190 L122,222 L138,256 L132,290 L146,314'
    ic.line(cut, BLOOD_DRY, 16)
    ic.line(cut, BLOOD, 6)
    ic.shape('M126,300 Q136,320 128,340 Q120,350 114,340 Q110,322 126,300 Z', BLOOD, sw=5)
    return ic


# ---- pigeon heart ----------------------------------------------------------------------------------

def pigeon_heart():
    ic = Icon('Item "Pigeon heart": a dark heart, still beating. 360 x 360, pivot centre.')
    ic.glow(180, 200, 170, BLOOD, 0.3)
    # vessels on top
    for d, w in (('M150,118 Q140,70 166,48', 40), ('M206,116 Q214,64 252,58 Q282,60 288,92', 36),
                 ('M118,136 Q92,112 98,84', 26)):
        ic.line(d, INK, w + 2 * OUT_W, shadow=True)
        ic.line(d, BLOOD, w)
        ic.line(d, BLOOD_DRY, w * 0.35, opacity=0.7)
    ic.shape(ellipse(166, 48, 20, 8), BLOOD_DRY, sw=5, shadow=False)
    ic.shape(ellipse(288, 94, 8, 18), BLOOD_DRY, sw=5, shadow=False)
    ic.shape(ellipse(98, 84, 13, 6), BLOOD_DRY, sw=5, shadow=False)
    body = smooth([(100, 150), (150, 110), (212, 108), (268, 140), (282, 210), (242, 282), (186, 334),
                   (128, 284), (86, 212)])
    ic.shape(body, BLOOD_DRY, [
        (poly([(180, 90), (320, 90), (320, 340), (190, 340)]), NIGHT0, 0.45),
        (smooth([(112, 170), (150, 126), (196, 126), (150, 176), (120, 240)]), BLOOD),
        (ellipse(180, 350, 120, 40), NIGHT0, 0.4),
    ])
    # the groove and blue veins
    ic.line('M196,132 Q170,200 196,300', INK, 6, opacity=0.6)
    ic.line('M196,150 Q226,180 246,170 M188,210 Q150,230 136,222 M192,250 Q230,262 236,240', NIGHT2, 5)
    ic.fill(ellipse(140, 150, 18, 9), IVORY, 0.55)
    # beat marks
    ic.line('M56,186 Q44,210 56,234 M34,176 Q18,210 34,244 M304,186 Q316,210 304,234 M326,176 Q342,210 326,244',
            BLOOD, 7)
    return ic


ITEMS = [
    ('Knife', knife), ('Matches', matches), ('Empty glass', empty_glass), ('Small key', small_key),
    ('Raw turkey', raw_turkey), ('Cheese', cheese), ('Seed', seed), ('Bottle of water', bottle_of_water),
    ('Walnut', walnut), ('Ruby', ruby), ('Dead mouse', dead_mouse), ('Old book', old_book),
    ('Photo piece 1', lambda: photo_piece(0)), ('Photo piece 2', lambda: photo_piece(1)),
    ('Photo piece 3', lambda: photo_piece(2)), ('Photo piece 4', lambda: photo_piece(3)),
    ('Planchette', planchette), ('Axe', axe), ('Frame piece', frame_piece), ('Icicle', icicle), ('Star', star),
    ('Cross', cross), ('Boiling water', boiling_water), ('Red bauble', red_bauble), ('Glass angel', glass_angel),
    ('Candy cane', candy_cane), ('Silver bell', silver_bell), ('Blood', blood), ('Ear', ear),
    ('Pigeon heart', pigeon_heart), ('Bloodied glass', bloodied_glass),
]


def snake(key):
    return key.lower().replace(' ', '_')


def pascal(key):
    return ''.join(w[:1].upper() + w[1:] for w in key.split(' '))


# Item images hang straight under the panel, in front of the slot frames (local z 0) and drawn
# above both frame pictures (the selected frame is a filled glowing well, not an outline, so the
# image has to sit on top of it). They take no clicks: the frame under them does. The inventory
# moves each one to its slot, keeping this z.
IMAGE_Z = -1
IMAGE_ORDER = 2


def scene():
    objects = []
    for key, _ in ITEMS:
        objects.append({'name': pascal(key) + 'Img', 'active': False, 'position': [0, 1260, IMAGE_Z],
                        'sprite': {'image': 'items/%s.svg' % snake(key), 'order': IMAGE_ORDER}})
    return {'parent': '/Main Camera/InventoryAnchor/Panel', 'objects': objects}


def main():
    art = sys.argv[1] if len(sys.argv) > 1 else content.art('items')
    scene_path = sys.argv[2] if len(sys.argv) > 2 else content.scenes('05_items.json')
    for key, make in ITEMS:
        n = make().write(os.path.join(art, snake(key) + '.svg'))
        print('%-16s %6d bytes' % (key, n))
    hscene.write(scene_path, scene())


if __name__ == '__main__':
    main()
