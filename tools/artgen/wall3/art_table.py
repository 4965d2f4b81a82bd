# Wall 3 props: the kitchen table (bottles and their water, the clay pot and what grows in it,
# the recipe card), the dolls on their shelf and the guest book on the lectern.
import math
from w3base import *
import globe_side_photo as wall_photo  # noqa: E402  (w3base puts wall0/ on the path)

ROW_AT = (600, -420)                     # BottleRow origin, on the table top
BOTTLES = {3: (0, 64, 150), 8: (120, 92, 320), 5: (240, 80, 220)}   # local x, inner width, inner height h
CAVITY_BASE = 10                         # the cavity starts this far above the bottle's foot
POT = (470, -420)                        # foot of the clay pot
POT_MOUTH = (470, -250)
DOLLS = {0: (740, 298), 1: (880, 298), 2: (1040, 298)}
GUEST_BOOK = (1390, -262)

DIGITS = {
    3: [[(-0.5, 1), (0.5, 1), (0, 0.55), (0.5, 0.3), (0.3, 0), (-0.5, 0.05)]],
    8: [[(0, 0.55), (-0.4, 0.78), (0, 1), (0.4, 0.78), (0, 0.55), (-0.45, 0.28), (0, 0), (0.45, 0.28), (0, 0.55)]],
    5: [[(0.45, 1), (-0.4, 1), (-0.45, 0.55), (0.3, 0.58), (0.45, 0.25), (0.2, 0), (-0.45, 0.05)]],
}


def glyph(d, n, cx, y0, h, colour, width):
    segs = [[(cx + x * h * 0.6, y0 + y * h) for x, y in st] for st in DIGITS[n]]
    d.lines(segs, colour, width)


def bottle(n):
    lx, w, h = BOTTLES[n]
    top = CAVITY_BASE + h
    neck = 36 if n != 3 else 24
    d = Prop('bottle_%d' % n, (-w / 2 - 16, -4, w / 2 + 16, top + 34 + neck + 26))
    d.note = 'Bottle%d, the %d-measure glass bottle (origin at its foot; its cavity holds the water levels).' % (n, n)
    bw = w / 2 + 8
    nw = max(16, w * 0.22)
    body = ('M%s,2 L%s,2 Q%s,2 %s,14 L%s,%s Q%s,%s %s,%s L%s,%s L%s,%s L%s,%s Q%s,%s %s,%s L%s,14 Q%s,2 %s,2 Z' % (
        f(-bw + 10), f(bw - 10), f(bw), f(bw), f(bw), f(top), f(bw), f(top + 30), f(nw), f(top + 34),
        f(nw), f(top + 34 + neck), f(-nw), f(top + 34 + neck), f(-nw), f(top + 34), f(-bw), f(top + 30), f(-bw),
        f(top), f(-bw), f(-bw), f(-bw + 10)))
    d.path(body, '#2E4057', None, 'opacity="0.45"')
    d.path(body, '#B9C9D6', 't', 'fill-opacity="0.10"')
    d.lines([[(-bw + 9, 20), (-bw + 9, top - 6)]], '#FFFFFF', 5, 'opacity="0.22"')
    d.lines([[(bw - 10, 30), (bw - 10, top * 0.6)]], '#FFFFFF', 2, 'opacity="0.18"')
    # cork and a paper tag tied round the neck with the bottle's measure on it
    d.path(rrect_d(-nw + 2, top + 34 + neck - 4, nw - 2, top + 34 + neck + 22, 4), PAL['wood2'], 'h')
    d.lines([[(-nw + 5, top + 34 + neck + 6), (nw - 5, top + 34 + neck + 8)]], PAL['wood1'], 2)
    ty = top + 34 + neck * 0.35
    d.lines([[(-nw, ty + 6), (nw, ty + 6)]], PAL['bone'], 2.5)
    d.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(nw - 2), f(ty + 6), f(nw + 14), f(ty - 30), f(nw + 40), f(ty - 22),
                                               f(nw + 26), f(ty + 12)), PAL['ivory'], 'h')
    d.group('transform="rotate(-18 %s %s)"' % (f(nw + 20), f(ty - 10)))
    glyph(d, n, nw + 20, ty - 24, 26, PAL['blood'], 3.2)
    d.end()
    d.rim([(-bw + 8, 6), (bw - 8, 6)], 0.7, 2.5)
    return d


def water_level(n):
    lx, w, h = BOTTLES[n]
    d = Prop('water_%d' % n, (-w / 2, -h / 2, w / 2, h / 2))
    d.note = 'Water of the %d-bottle at full height; every level of this bottle uses this picture, scaled ' \
             'in y about its centre (level i at scale i/%d).' % (n, n)
    x0, x1, y0, y1 = -w / 2 + 1, w / 2 - 1, -h / 2, h / 2
    g = d.lin(0, y1, 0, y0, [(0, '#7F95AB', 0.55), (1, '#2E4057', 0.75)])
    d.path(rrect_d(x0, y0, x1, y1, 6), g)
    d.poly(rect_pts(x0 + 2, y1 - 4, x1 - 2, y1), '#B9C9D6', None, 'opacity="0.6"')
    d.lines([[(x0 + 8, y0 + 8), (x0 + 8, y1 - 10)]], '#E8EEF2', 3, 'opacity="0.25"')
    return d


def clay_pot():
    x, y = POT
    d = Prop('clay_pot', (x - 104, y - 6, x + 104, -232))
    d.note = 'PotMouth, the clay pot on the table (the picture is the pot; the object sits at its mouth).'
    body = smooth_d([(x - 56, y + 2), (x - 92, y + 70), (x - 78, y + 140), (x - 62, y + 160), (x + 62, y + 160),
                     (x + 78, y + 140), (x + 92, y + 70), (x + 56, y + 2)])
    d.path(body, '#8A4A2A', 't')
    d.path(smooth_d([(x - 40, y + 14), (x - 78, y + 70), (x - 66, y + 134), (x - 30, y + 140), (x - 44, y + 70)]),
           '#A8603A')
    d.path(smooth_d([(x + 50, y + 12), (x + 84, y + 70), (x + 70, y + 138), (x + 58, y + 130), (x + 64, y + 70)]),
           '#5E2E18')
    # rim and the dark mouth
    d.path(rrect_d(x - 76, y + 156, x + 76, y + 182, 8), '#8A4A2A', 't')
    d.path(ellipse_d(x, y + 180, 66, 8), '#1A0E08', 'h')
    d.lines([[(x - 70, y + 164), (x + 70, y + 164)]], '#5E2E18', 2.5)
    # a hairline crack with frost in it
    d.lines([[(x + 20, y + 150), (x + 30, y + 120), (x + 22, y + 96), (x + 34, y + 70)]], OUT, 2.5)
    d.lines([[(x + 22, y + 148), (x + 32, y + 118)]], PAL['snowlit'], 1.2, 'opacity="0.6"')
    d.rim([(x - 50, y + 6), (x + 50, y + 6)], 0.7, 2.5)
    return d


def pot_label():
    x, y = POT[0], -340
    d = Prop('pot_label', (x - 44, y - 30, x + 44, y + 34))
    d.note = 'PotLabel, a paper tag tied round the pot: a crescent moon and four drops.'
    d.lines([[(x - 30, y + 30), (x - 12, y + 16)], [(x + 30, y + 30), (x + 12, y + 16)]], PAL['bone'], 2.5)
    d.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(x - 34), f(y + 16), f(x + 34), f(y + 18), f(x + 30), f(y - 24),
                                               f(x - 30), f(y - 26)), PAL['ivory'], 'h')
    d.path('M%s,%s a12,12 0 1 0 8,20 a9,9 0 1 1 -8,-20 Z' % (f(x - 16), f(y - 10)), PAL['blood'])
    d.path(' '.join('M%s,%s q4,6 0,10 q-4,-4 0,-10 Z' % (f(x + 2 + 7 * i), f(y - 4)) for i in range(4)), '#2E4057')
    d.lines([[(x - 24, y - 18), (x + 24, y - 16)]], '#3B2A20', 1.5)
    d.rim([(x - 28, y - 22), (x + 28, y - 20)], 0.6, 2)
    return d


def pot_soil():
    x, y = POT_MOUTH[0], -246
    d = Prop('pot_soil_mound', (x - 66, y - 4, x + 66, y + 34))
    d.note = 'PotSoilMound, the black soil heaped in the pot; pivot at its foot (it shrinks into the pot).'
    d.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x - 62), f(y), f(x - 40), f(y + 30), f(x), f(y + 30),
                                                   f(x + 40), f(y + 30), f(x + 62), f(y)), '#1A120D', 'h')
    d.path(' '.join(circle_d(x + a, y + b, 2.5) for a, b in ((-30, 10), (-8, 18), (16, 14), (34, 8), (0, 8))),
           '#3B2A20')
    d.lines([[(x + 20, y + 12), (x + 28, y + 20), (x + 24, y + 26)]], PAL['bone'], 1.5, 'opacity="0.6"')  # a root? a finger
    return d


def pot_seed():
    d = Prop('pot_seed', (-12, -12, 12, 12))
    d.note = 'PotSeed, the black seed dropped into the pot.'
    d.glow(0, 0, 12, PAL['ember'], 0.6)
    d.path(smooth_d([(0, 9), (7, 2), (5, -8), (-3, -9), (-7, 0)]), '#0B0B10', 'k')
    return d


def pot_water():
    x, y = POT_MOUTH[0], -240
    d = Prop('pot_water_poured', (x - 60, y - 6, x + 60, y + 60))
    d.note = 'PotWaterPoured, four measures splashed onto the soil.'
    d.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x - 50), f(y + 4), f(x - 30), f(y + 24), f(x), f(y + 24),
                                                   f(x + 30), f(y + 24), f(x + 50), f(y + 4)), '#2E4057', None,
           'opacity="0.7"')
    d.path(ellipse_d(x - 10, y + 18, 22, 4), '#B9C9D6', None, 'opacity="0.55"')
    d.path(' '.join('M%s,%s q4,8 0,12 q-4,-4 0,-12 Z' % (f(x + a), f(y + b)) for a, b in ((-20, 36), (4, 46), (24, 34))),
           '#7F95AB', 'k')
    return d


def sprout(i):
    x, y = POT_MOUTH[0], -236
    hgt = (40, 100, 160)[i - 1]
    d = Prop('sprout_%d' % i, (x - 70, y - 4, x + 70, y + hgt + 40))
    d.note = 'Sprout%d, the moonflower coming up (stage %d of 3); pivot at its foot on the soil.' % (i, i)
    stem = [(x, y), (x - 6, y + hgt * 0.4), (x + 6, y + hgt * 0.75), (x, y + hgt)]
    d.lines([stem], OUT, 9)
    d.lines([stem], '#2F6B4F', 5)
    leaves = [(x, y + hgt, 26, 10)] + ([(x - 4, y + hgt * 0.5, 30, 12)] if i > 1 else []) + \
             ([(x + 4, y + hgt * 0.8, 34, 12)] if i > 2 else [])
    for k, (lx, ly, L, wd) in enumerate(leaves):
        for s in (-1, 1) if k == 0 else ((-1,) if k == 1 else (1,)):
            d.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(lx), f(ly), f(lx + s * L * 0.5), f(ly + wd * 1.6),
                                                           f(lx + s * L), f(ly + wd * 0.6), f(lx + s * L * 0.5),
                                                           f(ly - wd * 0.3), f(lx), f(ly)), '#2F6B4F', 'h')
    if i == 3:
        d.path(ellipse_d(x, y + hgt + 12, 8, 14), PAL['snowlit'], 'h')   # a closed bud
    return d


def moonflower():
    x, y = POT_MOUTH[0], -236
    d = Prop('pot_moonflower', (x - 86, y - 4, x + 78, y + 240))
    d.note = 'PotMoonflower, the grown moonflower: a pale trumpet bloom and a stalk for the walnut.'
    stem = [(x, y), (x - 10, y + 70), (x + 8, y + 130), (x - 4, y + 170)]
    d.lines([stem], OUT, 12)
    d.lines([stem], '#1F4D3A', 7)
    d.lines([[(x + 2, y + 110), (x + 30, y + 120), (x + 50, y + 100), (x + 52, y + 84)]], OUT, 7)
    d.lines([[(x + 2, y + 110), (x + 30, y + 120), (x + 50, y + 100), (x + 52, y + 84)]], '#2F6B4F', 3.5)
    for (lx, ly, s, L) in ((x - 8, y + 50, -1, 60), (x + 4, y + 80, 1, 44), (x - 6, y + 140, -1, 48)):
        d.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(lx), f(ly), f(lx + s * L * 0.5), f(ly + 30), f(lx + s * L),
                                                       f(ly + 12), f(lx + s * L * 0.5), f(ly - 8), f(lx), f(ly)),
               '#2F6B4F', 'h')
        d.lines([[(lx, ly), (lx + s * L * 0.8, ly + 10)]], '#1F4D3A', 1.5)
    # the bloom, a pale five-pointed trumpet facing out, its throat faintly lit
    fx, fy = x - 8, y + 186
    d.glow(fx, fy, 80, PAL['snowlit'], 0.3)
    pts = []
    for k in range(10):
        a = math.radians(90 + 36 * k)
        r = 40 if k % 2 == 0 else 24
        pts.append((fx + r * math.cos(a), fy + r * math.sin(a) * 0.9))
    d.path(smooth_d(pts, k=0.5), PAL['snow'], 'h')
    d.path(smooth_d([(fx + (r * 0.6) * math.cos(math.radians(90 + 36 * k)),
                      fy + (r * 0.6) * math.sin(math.radians(90 + 36 * k)) * 0.9)
                     for k, r in ((k, 40 if k % 2 == 0 else 24) for k in range(10))]), '#B9C9D6')
    g = d.rad(fx, fy, 14, [(0, PAL['firecore'], 0.9), (1, PAL['firecore'], 0)])
    d.path(circle_d(fx, fy, 14), g)
    d.lines([[(fx, fy), (fx + 30 * math.cos(math.radians(90 + 72 * k)), fy + 27 * math.sin(math.radians(90 + 72 * k)))]
             for k in range(5)], '#7F95AB', 1.5)
    return d


def walnut():
    d = Prop('walnut', (498, -184, 546, -130))
    d.note = 'Walnut, hanging from the moonflower: veins like a skull.'
    cx, cy = 522, -160
    d.path(ellipse_d(cx, cy, 18, 21), '#8A6446', 't')
    d.path(ellipse_d(cx - 5, cy + 4, 9, 12), '#B08D57', None, 'opacity="0.6"')
    d.lines([[(cx, cy + 21), (cx, cy - 21)]], '#3B2A20', 2)
    d.path(' '.join(ellipse_d(cx + s * 7, cy + 4, 4, 5) for s in (-1, 1)), '#3B2A20')   # the sockets
    d.lines([[(cx - 6, cy - 8), (cx - 2, cy - 12), (cx + 2, cy - 8), (cx + 6, cy - 12)]], '#3B2A20', 1.5)
    d.lines([[(cx, cy + 21), (cx, cy + 26)]], '#2F6B4F', 3)
    d.rim([(cx - 12, cy - 16), (cx + 12, cy - 16)], 0.7, 2)
    return d


def recipe_card():
    x, y = 615, -110
    d = Prop('recipe_card', (x - 70, y - 86, x + 70, y + 86))
    d.note = 'RecipeCard, pinned to the wall above the table (opened by a click; the readable card is a screen overlay).'
    card = [(x - 60, y - 78), (x + 62, y - 74), (x + 58, y + 78), (x - 62, y + 74)]
    d.poly([(p[0] + 5, p[1] - 6) for p in card], OUT, None, 'opacity="0.4"')
    d.poly(card, PAL['ivory'], 'h')
    d.poly([(x + 40, y - 75), (x + 62, y - 74), (x + 61, y - 50)], PAL['bone'], None)
    lines = []
    for i in range(8):
        yy = y + 44 - 14 * i
        L = 90 if i % 3 else 60
        lines.append([(x - 48, yy), (x - 48 + L * 0.5, yy + 1.5), (x - 48 + L, yy)])
    d.lines(lines, '#3B2A20', 2)
    d.lines([[(x - 46, y + 62), (x + 20, y + 62)]], '#8C0F0F', 4)
    # a tiny roast, a thermometer and a clock drawn in the margin
    d.path(ellipse_d(x + 34, y + 24, 16, 10), '#8A6446', 'k')
    d.path(rrect_d(x + 30, y - 26, x + 36, y + 4, 3), 'none', None, 'stroke="#8C0F0F" stroke-width="2"')
    d.path(circle_d(x + 33, y - 30, 5), '#8C0F0F')
    d.path(circle_d(x + 34, y - 56, 11), 'none', None, 'stroke="#3B2A20" stroke-width="2"')
    d.lines([[(x + 34, y - 56), (x + 34, y - 49)], [(x + 34, y - 56), (x + 40, y - 56)]], '#3B2A20', 2)
    d.path(ellipse_d(x - 38, y - 60, 9, 11), '#8C0F0F', None, 'opacity="0.45"')   # a thumbprint
    d.path(circle_d(x, y + 70, 6), PAL['iron'], 'k')
    d.rim([(x - 56, y - 72), (x + 56, y - 68)], 0.6, 2)
    return d


# ---------------------------------------------------------------- dolls

DOLL_LOOK = {
    0: dict(dress='#5A1414', trim=PAL['bone'], hair='#5A3E2B', bell=('#8A6446', '#B08D57')),
    1: dict(dress='#1B2A41', trim=PAL['snowlit'], hair='#D8CBB0', bell=('#7F95AB', '#E8EEF2')),
    2: dict(dress='#1F4D3A', trim=PAL['brasshi'], hair='#281C15', bell=('#B08D57', '#E2C48B')),
}


def doll(i):
    x, y = DOLLS[i]
    look = DOLL_LOOK[i]
    d = Prop('doll_%d' % i, (x - 64, y - 62, x + 64, y + 226))
    metal = ('bronze', 'silver', 'gold')[i]
    d.note = 'Doll%d, a porcelain doll sitting on the shelf holding a tiny %s bell; pivot at its seat.' % (i, metal)
    # skirt spread on the shelf, legs dangling over the edge
    # each doll lets her legs hang a little differently; one foot is always turned the wrong way in
    sway = {0: ((-4, 3), (3, -2)), 1: ((2, 0), (-3, 4)), 2: ((-3, -3), (5, 2))}[i]
    for s, (dx, dy) in zip((-1, 1), sway):
        kx, ky = x + s * 19, y + 4
        ax, ay = kx + dx + s * 2, y - 34 + dy
        leg = smooth_d([(kx - 10, ky + 2), (kx + 10, ky + 2), (kx + 9, ky - 14), (ax + 6, ay + 6), (ax + 5, ay - 2),
                        (ax - 5, ay - 2), (ax - 6, ay + 6), (kx - 10, ky - 14)], k=0.4)
        d.path(leg, PAL['ivory'], 'h')
        d.lines([[(kx - 8, ky - 6), (ax - 5, ay + 10)]], PAL['bone'], 4, 'opacity="0.8"')
        # striped stockings and a knee that shows its porcelain seam
        d.lines([[(kx - 9, ky - 16 - 8 * k), (kx + 9, ky - 18 - 8 * k)] for k in range(3)], PAL['blood'], 2, 'opacity="0.6"')
        d.lines([[(kx - 6, ky - 4), (kx + 6, ky - 6)]], OUT, 1.2)
        turn = -s if (i + (s > 0)) % 2 == 0 else s       # the toe points out, or wrongly in
        toe = ax + turn * 12
        shoe = smooth_d([(ax - 8, ay + 2), (ax + 8, ay + 2), (toe + turn * 4, ay - 6), (toe, ay - 14),
                         (ax - turn * 8, ay - 13)], k=0.4)
        d.path(shoe, '#0B0B10', 'k')
        d.path(ellipse_d(ax + turn * 3, ay - 5, 4, 2.5), '#45454B')
        d.lines([[(ax - 7, ay + 4), (ax + 7, ay + 4)]], PAL['iron'], 2)
    d.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (f(x - 58), f(y + 4), f(x - 40), f(y + 80), f(x - 16),
                                                           f(y + 110), f(x + 16), f(y + 110), f(x + 40), f(y + 80),
                                                           f(x + 58), f(y + 4)), look['dress'], 't')
    d.lines([[(x - 56, y + 10), (x - 30, y + 14), (x, y + 10), (x + 30, y + 14), (x + 56, y + 10)]], look['trim'], 4)
    d.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(x - 22), f(y + 106), f(x + 22), f(y + 106), f(x + 18), f(y + 150),
                                               f(x - 18), f(y + 150)), look['dress'], 'h')
    # arms bringing the bell to the chest
    bx, by = x, y + 92
    for s in (-1, 1):
        d.lines([[(x + s * 22, y + 144), (x + s * 30, y + 110), (bx + s * 12, by + 4)]], OUT, 14)
        d.lines([[(x + s * 22, y + 144), (x + s * 30, y + 110), (bx + s * 12, by + 4)]], PAL['ivory'], 8)
    bc, bh = look['bell']
    d.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (f(bx - 16), f(by - 12), f(bx - 14), f(by + 16), f(bx),
                                                           f(by + 20), f(bx), f(by + 20), f(bx + 14), f(by + 16),
                                                           f(bx + 16), f(by - 12)), bc, 'h')
    d.path(ellipse_d(bx - 6, by + 4, 4, 9), bh, None, 'opacity="0.8"')
    d.path(circle_d(bx, by - 15, 4), bh, 'k')
    d.path(circle_d(bx, by + 24, 4), bc, 'k')
    # head: porcelain, eyes a touch too wide, mouth a touch too long
    hx, hy = x, y + 182
    d.path(ellipse_d(hx, hy, 32, 36), PAL['ivory'], 't')
    d.path(ellipse_d(hx + 8, hy - 6, 22, 26), PAL['bone'], None, 'opacity="0.5"')
    d.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(hx - 36), f(hy - 10), f(hx - 40), f(hy + 44), f(hx), f(hy + 44), f(hx + 40), f(hy + 44), f(hx + 36),
        f(hy - 10), f(hx), f(hy + 24), f(hx - 36), f(hy - 10)), look['hair'], 'h')
    for s in (-1, 1):
        d.path(ellipse_d(hx + s * 13, hy + 2, 10, 11), '#FFFFFF', 'k')
        d.path(circle_d(hx + s * 13, hy + 1, 5.5), '#1B2A41')
        d.path(circle_d(hx + s * 13 - 1.5, hy + 3, 1.6), '#FFFFFF')
        d.lines([[(hx + s * 5, hy + 16), (hx + s * 22, hy + 14)]], OUT, 1.5)
    d.lines([[(hx - 16, hy - 17), (hx - 4, hy - 20), (hx + 4, hy - 20), (hx + 16, hy - 17)]], PAL['blood'], 2.5)
    d.path(' '.join(circle_d(hx + s * 22, hy - 10, 5) for s in (-1, 1)), PAL['fresh'], None, 'opacity="0.35"')
    if i == 1:
        d.lines([[(hx + 18, hy + 30), (hx + 8, hy + 8), (hx + 14, hy - 4)]], OUT, 1.5)   # a crack in the cheek
    d.rim([(x - 50, y + 8), (x + 50, y + 8)], 0.6, 2.5)
    return d


def photo_piece2():
    d = Prop('photo_piece2', (908, 308, 996, 386))
    d.note = ('PhotoPiece2Pickup, the top-right quarter of the family photo (drawn from the tree frame\'s '
              'master) propped behind the middle doll.')
    d.group('transform="rotate(12 952 346)"')
    d.poly(rect_pts(918, 318, 986, 376), PAL['ivory'], 'h')
    defs, body = wall_photo.quarter_elements_up(1, 922, 372, 60, strokes=(1.6, 1.0, 0.7))
    d.defs.extend(defs)
    d.body.extend(body)
    d.end()
    d.rim([(922, 318), (986, 330)], 0.6, 2)
    return d


# ---------------------------------------------------------------- guest book

def guest_book():
    x, y = GUEST_BOOK
    d = Prop('guest_book', (x - 150, y - 92, x + 150, y + 100))
    d.note = 'GuestBook, the open guest book on the lectern (clicked to save).'
    cover = [(x - 140, y - 74), (x + 140, y - 74), (x + 126, y + 74), (x - 126, y + 74)]
    d.poly(cover, '#4A1414', 't')
    left = [(x - 128, y - 64), (x - 4, y - 70), (x - 4, y + 70), (x - 116, y + 64)]
    right = [(x + 4, y - 70), (x + 128, y - 64), (x + 116, y + 64), (x + 4, y + 70)]
    d.poly(left, PAL['ivory'], 'h')
    d.poly(right, PAL['ivory'], 'h')
    d.poly([(x - 12, y - 70), (x + 12, y - 70), (x + 8, y + 70), (x - 8, y + 70)], PAL['bone'], None)
    d.lines([[(x, y - 72), (x, y + 72)]], OUT, 2)
    names = []
    rng = d.rng
    for side in (-1, 1):
        for i in range(7):
            yy = y + 46 - 16 * i
            if side > 0 and i > 3:
                break
            x0 = x + side * 16 if side > 0 else x - 112 + 2 * i * 0.2
            L = rng.uniform(60, 92)
            pts = [(x0 + k * L / 6.0, yy + (3 if k % 2 else -2) * rng.uniform(0.5, 1)) for k in range(7)]
            names.append(pts)
    d.lines(names, '#1B2A41', 2)
    # the last name, in something redder than ink, trailing off
    d.lines([[(x + 16, y - 20), (x + 30, y - 16), (x + 44, y - 22), (x + 60, y - 17), (x + 70, y - 30), (x + 72, y - 50)]],
            PAL['blood'], 2.5)
    d.path(circle_d(x + 72, y - 54, 3), PAL['blood'])
    # ribbon marker
    d.path('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(x - 4), f(y - 70), f(x + 6), f(y - 70), f(x + 8), f(y - 88),
                                                   f(x + 1), f(y - 82), f(x - 6), f(y - 88)), PAL['fresh'], 'k')
    # a quill lying across the right page
    d.lines([[(x + 30, y + 60), (x + 110, y + 94)]], OUT, 7)
    d.lines([[(x + 30, y + 60), (x + 110, y + 94)]], PAL['bone'], 3)
    d.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x + 60), f(y + 72), f(x + 90), f(y + 96), f(x + 112), f(y + 94),
                                                   f(x + 86), f(y + 76), f(x + 60), f(y + 72)), PAL['snowlit'], 'k')
    d.rim([(x - 130, y - 70), (x + 130, y - 70)], 0.75, 3)
    return d
