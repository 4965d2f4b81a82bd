# Wall 3 props: the foreground pieces (chair, mitt, ladle, broom), the mouse hole and its hand,
# the pale arm and the eye in the knot hole.
import math
from w3base import *
import hole_surround


def kitchen_chair():
    """A ladder-back chair in front of the range's right side, a little too tall."""
    d = Prop('kitchen_chair', (-960, -1080, -636, -390))
    d.note = 'KitchenChair, foreground prop (made see-through in close-ups).'
    wood, lit, dark = PAL['wood1'], PAL['wood2'], PAL['wood0']
    # back legs (behind the seat) and their rungs
    for x in (-900, -700):
        d.poly([(x - 11, -1074), (x + 11, -1074), (x + 9, -720), (x - 9, -720)], dark, 't')
    d.poly(rect_pts(-900, -930, -700, -916), dark, 't')
    # the seat, seen from a little above
    d.poly([(-930, -724), (-668, -724), (-690, -676), (-908, -676)], lit, 't')
    d.poly([(-930, -724), (-668, -724), (-668, -748), (-930, -748)], wood, 't')
    d.lines([[(-900, -700), (-700, -700)], [(-880, -688), (-720, -688)]], dark, 2)
    d.rim([(-924, -744), (-674, -744)], 0.45, 2)
    # front legs, turned, and the stretcher
    for x in (-918, -680):
        d.path('M%s,-748 L%s,-748 L%s,-800 Q%s,-830 %s,-860 L%s,-1060 Q%s,-1070 %s,-1078 L%s,-1078 Q%s,-1070 %s,-1060 '
               'L%s,-860 Q%s,-830 %s,-800 Z' % (f(x - 13), f(x + 13), f(x + 13), f(x + 18), f(x + 10), f(x + 9),
                                                   f(x + 12), f(x + 11), f(x - 11), f(x - 12), f(x - 9), f(x - 10),
                                                   f(x - 18), f(x - 13)), wood, 't')
        d.lines([[(x - 6, -870), (x - 5, -1050)]], lit, 3, 'opacity="0.6"')
    d.poly(rect_pts(-912, -960, -686, -944), wood, 't')
    # back posts rising above the seat, three slats
    for x in (-900, -700):
        d.poly([(x - 12, -676), (x + 12, -676), (x + 8 + (4 if x > -800 else -4), -410), (x - 8 + (4 if x > -800 else -4), -410)],
               wood, 't')
        d.path(circle_d(x + (4 if x > -800 else -4), -404, 14), lit, 't')
    for i, y in enumerate((-470, -540, -610)):
        d.path('M-892,%s Q-800,%s -708,%s L-708,%s Q-800,%s -892,%s Z' % (
            f(y), f(y - 12), f(y), f(y - 30), f(y - 42), f(y - 30)), lit if i == 0 else wood, 't')
    # a long scratch across the top slat, the wrong way for a knife
    d.lines([[(-860, -486), (-830, -480), (-796, -488)]], PAL['wood_xdk'], 2.5)
    return d


def oven_mitt():
    d = Prop('oven_mitt', (-1058, -520, -942, -336))
    d.note = 'OvenMitt, foreground prop hanging from the oven rail by its loop.'
    d.lines([[(-1000, -350), (-1004, -372)]], OUT, 10)
    d.lines([[(-1000, -350), (-1004, -372)]], PAL['bone'], 5)
    body = smooth_d([(-1030, -380), (-976, -380), (-968, -430), (-962, -480), (-985, -512), (-1020, -508),
                     (-1048, -470), (-1052, -440), (-1040, -420)])
    d.path(body, '#7A1A18', 't')
    thumb = smooth_d([(-1040, -420), (-1052, -440), (-1066, -462), (-1058, -478), (-1044, -470), (-1036, -450)])
    d.path(thumb, '#6A1614', 't')
    d.path(rrect_d(-1036, -392, -970, -372, 6), PAL['bone'], 'h')
    d.lines([[(-1024, -400), (-1012, -500)], [(-1000, -398), (-992, -506)], [(-980, -400), (-976, -490)]],
            PAL['blood'], 2, 'opacity="0.9"')
    # scorch on the palm
    d.path(ellipse_d(-1000, -478, 18, 12), OUT, None, 'opacity="0.45"')
    return d


def hanging_ladle():
    d = Prop('hanging_ladle', (-924, -604, -836, -336))
    d.note = 'HangingLadle, foreground prop hooked on the oven rail.'
    d.path('M-880,-348 Q-864,-352 -866,-366 Q-870,-378 -884,-372', 'none', None,
           'stroke="#0B0B10" stroke-width="8" stroke-linecap="round"')
    d.path('M-880,-348 Q-864,-352 -866,-366 Q-870,-378 -884,-372', 'none', None,
           'stroke="%s" stroke-width="4" stroke-linecap="round"' % PAL['ironhi'])
    d.poly([(-886, -370), (-874, -370), (-876, -540), (-884, -540)], PAL['iron'], 'h')
    d.lines([[(-882, -380), (-882, -530)]], PAL['ironhi'], 2)
    d.path('M-918,-540 L-842,-540 Q-846,-598 -880,-600 Q-914,-598 -918,-540 Z', PAL['iron'], 't')
    d.path(ellipse_d(-880, -540, 38, 8), '#1E1E22', 'h')
    d.lines([[(-906, -556), (-900, -584)]], PAL['ironhi'], 3)
    return d


def broom():
    d = Prop('broom', (-430, -1080, -250, -540))
    d.note = 'Broom, foreground prop leaning on the dresser.'
    # handle from the bristles up to the dresser edge
    d.lines([[(-352, -940), (-270, -560)]], OUT, 20)
    d.lines([[(-352, -940), (-270, -560)]], PAL['wood2'], 12)
    d.lines([[(-350, -930), (-276, -580)]], '#B08D57', 3, 'opacity="0.5"')
    d.path(circle_d(-269, -556, 9), PAL['wood1'], 'h')
    # bristle head, splayed and worn
    d.path('M-372,-930 L-336,-930 Q-320,-1000 -300,-1074 L-412,-1074 Q-392,-1000 -372,-930 Z', '#9E8A5C', 't')
    strands = []
    for i in range(14):
        t = i / 13.0
        strands.append([(-370 + 32 * t, -940), (-406 + 104 * t, -1070)])
    d.lines(strands, '#6A5A3A', 2)
    d.poly(rect_pts(-378, -944, -330, -918), '#B3121B', 'h')
    d.lines([[(-378, -936), (-330, -930)]], OUT, 2)
    # a grey tuft of something caught in the bristles
    d.path(ellipse_d(-360, -1040, 16, 9), PAL['snowsh'], 'k')
    return d


# ---------------------------------------------------------------- mouse hole

def mouse_hole_opening():
    d = Prop('mouse_hole_opening', (-670, -1076, -450, -924))
    d.note = 'MouseHoleOpening, the gnawed hole in the skirting.'
    hole = hole_surround.hole_d()
    d.path(hole, '#050507', 't')
    # bevel where the wood was gnawed through, lighter on the lit left side
    d.path('M-636,-1040 L-634,-986 Q-630,-944 -560,-942', 'none', None,
           'stroke="#8A6446" stroke-width="4" stroke-linecap="round" opacity="0.7"')
    d.path('M-484,-1040 L-486,-986 Q-492,-946 -560,-942', 'none', None,
           'stroke="#5A3E2B" stroke-width="4" stroke-linecap="round" opacity="0.8"')
    g = d.rad(-560, -1040, 100, [(0, '#000000', 0.9), (0.7, '#000000', 0.5), (1, '#000000', 0)], sy=1.0)
    d.path(hole, g)
    # tooth marks nibbled into the rim
    d.lines([[(-630, -972), (-622, -968)], [(-626, -958), (-618, -956)], [(-600, -946), (-596, -940)],
             [(-520, -946), (-524, -940)], [(-496, -962), (-503, -958)], [(-492, -978), (-500, -975)]],
            PAL['wood2'], 2)
    # grey hairs caught on the edge, and a dark smear worn by something bigger than a mouse
    d.lines([[(-636, -1004), (-646, -1008)], [(-636, -1012), (-644, -1018)], [(-485, -1006), (-476, -1011)]],
            PAL['snowsh'], 1.2, 'opacity="0.8"')
    d.path('M-604,-1040 Q-640,-1020 -634,-984 L-628,-986 Q-630,-1016 -596,-1040 Z', OUT, None, 'opacity="0.45"')
    d.rim([(-630, -1036), (-490, -1036)], 0.45, 2)
    return d


def _palm(d, x, y, holding=False):
    """The pale hand lying palm up at (x, y) (its wrist to the right, into the hole)."""
    skin, sh, dk = PAL['bone'], '#A89C84', '#7F7464'
    # forearm into the dark, fading
    arm = smooth_d([(x + 40, y + 44), (x + 124, y + 58), (x + 146, y + 40), (x + 140, y + 6), (x + 60, y - 6)])
    d.path(arm, skin, 'h')
    g = d.lin(x + 60, 0, x + 146, 0, [(0, '#0B0B10', 0), (1, '#0B0B10', 0.9)])
    d.path(arm, g)
    # palm
    palm = smooth_d([(x - 44, y + 40), (x + 10, y + 58), (x + 52, y + 44), (x + 56, y + 6), (x + 20, y - 8),
                     (x - 40, y - 4)])
    d.path(palm, skin, 't')
    d.path(smooth_d([(x - 30, y + 30), (x + 10, y + 44), (x + 40, y + 30), (x + 30, y + 10), (x - 20, y + 8)]), sh)
    # long fingers curling toward the viewer, nails dark
    fingers = [(-44, 40, -96, 62), (-46, 28, -104, 36), (-44, 14, -100, 10), (-36, 2, -84, -14)]
    for (ax, ay, bx, by) in fingers:
        d.lines([[(x + ax, y + ay), ((x + ax + x + bx) / 2, (y + ay + y + by) / 2 + 6), (x + bx, y + by)]], OUT, 20)
        d.lines([[(x + ax, y + ay), ((x + ax + x + bx) / 2, (y + ay + y + by) / 2 + 6), (x + bx, y + by)]], skin, 13)
        d.path(ellipse_d(x + bx - 2, y + by, 6, 4), dk, 'k')
    # thumb
    d.lines([[(x + 36, y + 50), (x + 8, y + 76), (x - 22, y + 80)]], OUT, 22)
    d.lines([[(x + 36, y + 50), (x + 8, y + 76), (x - 22, y + 80)]], skin, 15)
    d.path(ellipse_d(x - 24, y + 80, 6, 5), dk, 'k')
    d.lines([[(x - 10, y + 30), (x + 30, y + 22)], [(x - 20, y + 20), (x + 20, y + 16)]], dk, 1.5)
    d.rim([(x - 36, y - 2), (x + 30, y - 4)], 0.55, 2)


def mouse_hand():
    # drawn round the hand's position; the object moves between "inside" and "out"
    d = Prop('mouse_hand', (-120, -20, 190, 150))
    d.note = 'MouseHand, the pale hand that reaches out of the mouse hole (palm up, wrist into the hole).'
    _palm(d, 0, 0)
    return d


def hand_held_mouse():
    d = Prop('hand_held_mouse', (-120, -20, 190, 150))
    d.note = 'HandHeldMouse, the dead mouse lying in the pale hand (same frame as the hand).'
    body = smooth_d([(-40, 30), (-10, 56), (34, 58), (50, 40), (30, 24), (-16, 20)])
    d.path(body, '#6E6A64', 't')
    d.path(smooth_d([(-30, 34), (0, 50), (30, 50), (20, 36)]), '#8A857E')
    d.path(circle_d(44, 46, 10), '#6E6A64', 'h')
    d.path(circle_d(38, 56, 7), '#8A857E', 'h')
    d.lines([[(48, 38), (56, 34)]], OUT, 2)  # the closed eye
    d.lines([[(-40, 30), (-70, 18), (-96, 24)]], '#C9A9A0', 3)
    d.path(circle_d(58, 42, 3), PAL['blood'])
    return d


def hand_held_ear():
    d = Prop('hand_held_ear', (-120, -20, 190, 150))
    d.note = 'HandHeldEar, a severed ear lying in the pale hand (same frame as the hand).'
    outer = smooth_d([(8, 16), (-8, 18), (-22, 30), (-26, 50), (-18, 68), (0, 78), (18, 74), (26, 60), (20, 48),
                      (14, 40), (16, 28)])
    d.path(outer, '#D8A890', 't')
    d.path('M-12,34 Q-16,56 0,68 Q14,70 18,58', 'none', None,
           'stroke="#A86E5A" stroke-width="4" stroke-linecap="round"')     # the helix fold
    d.path(smooth_d([(-2, 40), (-6, 52), (2, 58), (8, 50), (6, 42)]), '#8A4A3A', 'k')   # the bowl
    d.path(ellipse_d(-14, 22, 8, 6), '#E0C0A8', 'k')                       # the lobe
    d.path('M12,18 Q20,22 18,34 Q14,40 12,30 Z', PAL['blood'], 'k')           # where it was cut
    d.rim([(-18, 26), (10, 16)], 0.6, 2)
    return d


def hole_front_mask():
    x0, x1 = hole_surround.X0, hole_surround.X1
    d = Prop('hole_front_mask', (x0, FLOOR, x1, WAINS))
    d.note = 'HoleFrontMask, the boards and skirting round the mouse hole, drawn over the hidden hand.'
    hole_surround.draw(d)
    return d


def hungry_scratches():
    d = Prop('hungry_scratches', (-462, -1040, -300, -934))
    d.note = 'HungryScratches, "IT IS HUNGRY" clawed into the skirting.'
    # letters as strokes, 30 units tall (the view is x5: 150 on screen)
    L = {
        'I': [[(0, 0), (0, 1)]],
        'T': [[(-0.5, 1), (0.5, 1)], [(0, 1), (0, 0)]],
        'S': [[(0.5, 0.9), (0.2, 1), (-0.4, 0.85), (-0.3, 0.55), (0.3, 0.45), (0.45, 0.15), (-0.1, 0), (-0.5, 0.12)]],
        'H': [[(-0.45, 0), (-0.45, 1)], [(0.45, 0), (0.45, 1)], [(-0.45, 0.5), (0.45, 0.52)]],
        'U': [[(-0.45, 1), (-0.45, 0.2), (0, 0), (0.45, 0.2), (0.45, 1)]],
        'N': [[(-0.45, 0), (-0.45, 1), (0.45, 0), (0.45, 1)]],
        'G': [[(0.45, 0.85), (0, 1), (-0.45, 0.7), (-0.45, 0.3), (0, 0), (0.45, 0.25), (0.45, 0.45), (0.05, 0.45)]],
        'R': [[(-0.45, 0), (-0.45, 1), (0.3, 0.95), (0.35, 0.6), (-0.45, 0.5)], [(-0.05, 0.5), (0.5, 0)]],
        'Y': [[(-0.5, 1), (0, 0.5), (0.5, 1)], [(0, 0.5), (0, 0)]],
    }
    rng = d.rng
    segs = []

    def word(text, x, y, h, wd):
        for i, ch in enumerate(text):
            cx = x + i * wd
            for st in L[ch]:
                segs.append([(cx + px * wd * 0.8 + rng.uniform(-1.2, 1.2), y + py * h + rng.uniform(-1.2, 1.2))
                             for px, py in st])
    word('IT', -440, -970, 24, 19)
    word('IS', -390, -973, 24, 19)
    word('HUNGRY', -444, -1024, 28, 23)
    # gouged, not written: a dark groove with a pale splintered edge above it
    d.lines(segs, OUT, 5, 'opacity="0.65"')
    d.lines([[(x - 0.8, y + 1) for x, y in st] for st in segs], PAL['bone'], 1.8, 'opacity="0.6"')
    d.lines([[(-450, -1032), (-330, -1034)]], PAL['blood'], 1.6, 'opacity="0.45"')
    return d


# ---------------------------------------------------------------- pale arm

def limb(spine, widths):
    """A tapering limb round a spine polyline, as one closed outline."""
    left, right = [], []
    n = len(spine)
    for i, (x, y) in enumerate(spine):
        ax, ay = spine[max(0, i - 1)]
        bx, by = spine[min(n - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L * widths[i] / 2, dx / L * widths[i] / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return smooth_d(left + right[::-1])


def pale_arm():
    d = Prop('pale_arm', (-750, -956, -560, -652))
    d.note = 'PaleArm, reaching out of the gap beside the range and pointing down at the mouse hole; pivot at ' \
             'the shoulder (-700, -700).'
    skin, lit, cold, vein, nail = '#D8CBB0', '#EFE6D2', '#7F95AB', '#2E4057', '#5A3E2B'
    # a starved arm: the upper arm out of the dark, a knob of an elbow, a long forearm to a bony wrist
    spine = [(-750, -690), (-716, -692), (-686, -700), (-660, -716), (-646, -738), (-640, -770), (-632, -810),
             (-624, -846)]
    arm = limb(spine, [34, 31, 27, 30, 27, 22, 18, 16])
    d.path(arm, skin)
    cid = d.clip(arm)
    d.group('clip-path="%s"' % cid)
    # cold shadow along the underside, a sliver of light along the top
    d.path(limb([(-750, -706), (-712, -706), (-676, -714), (-654, -730), (-644, -770), (-634, -812), (-626, -850)],
                [18, 18, 16, 16, 14, 10, 8]), cold, None, 'opacity="0.75"')
    d.path(limb([(-740, -678), (-700, -682), (-668, -696)], [6, 6, 4]), lit, None, 'opacity="0.8"')
    d.path(ellipse_d(-652, -726, 11, 9), cold)      # the elbow's hollow
    d.end()
    d.path(arm, 'none', 't')
    # veins and tendons showing through
    d.lines([[(-700, -692), (-680, -700), (-664, -712)], [(-646, -760), (-640, -790), (-634, -812), (-630, -830)],
             [(-638, -768), (-630, -796)]], vein, 1.4, 'opacity="0.8"')
    d.lines([[(-656, -718), (-648, -726), (-650, -736)]], OUT, 2)       # the elbow knob
    d.lines([[(-632, -836), (-622, -840)], [(-634, -842), (-620, -846)]], OUT, 1.4)    # wrist bones
    # the gap's darkness swallows the shoulder
    g = d.lin(-750, 0, -684, 0, [(0, '#0B0B10', 1), (0.5, '#0B0B10', 0.7), (1, '#0B0B10', 0)])
    d.path(arm, g)

    def finger(pts, w, tip=True):
        d.lines([pts], OUT, w + 4)
        d.lines([pts], skin, w)
        d.lines([[(x - 1, y + 1) for x, y in pts[:-1]]], lit, w * 0.3, 'opacity="0.6"')
        for x, y in pts[1:-1]:
            d.path(ellipse_d(x, y, w * 0.42, w * 0.3), cold, None, 'opacity="0.8"')     # swollen knuckles
        if tip:
            (ax, ay), (bx, by) = pts[-2], pts[-1]
            L = math.hypot(bx - ax, by - ay) or 1
            ux, uy = (bx - ax) / L, (by - ay) / L
            d.path(poly_d([(bx - uy * w * 0.4, by + ux * w * 0.4), (bx + ux * w * 0.9, by + uy * w * 0.9),
                           (bx + uy * w * 0.4, by - ux * w * 0.4), (bx - ux * w * 0.5, by - uy * w * 0.5)]), nail, 'k')
    # three fingers curled back under the palm, long and jointed
    for pts in ([(-634, -888), (-646, -906), (-642, -924), (-630, -930)],
                [(-624, -894), (-632, -916), (-624, -934), (-612, -936)],
                [(-612, -898), (-616, -920), (-606, -936), (-596, -936)]):
        finger(pts, 7)
    palm = smooth_d([(-636, -846), (-610, -848), (-594, -868), (-598, -898), (-622, -904), (-640, -884)])
    d.path(palm, skin, 't')
    d.path(smooth_d([(-630, -858), (-606, -860), (-598, -884), (-618, -894), (-634, -880)]), cold, None, 'opacity="0.7"')
    d.lines([[(-626, -866), (-610, -880)], [(-630, -876), (-620, -890)]], vein, 1.2, 'opacity="0.7"')
    # the index finger, too long by a joint, pointing down into the hole
    finger([(-602, -896), (-594, -912), (-588, -926), (-583, -938), (-580, -944)], 7.5)
    finger([(-598, -862), (-584, -868), (-574, -880), (-572, -890)], 7.5)     # the thumb
    # finger-shaped bruises round the wrist
    d.path(' '.join(ellipse_d(x, y, 3.6, 5.5) for x, y in ((-634, -828), (-626, -834), (-618, -830))), vein, None,
           'opacity="0.7"')
    d.rim([(-690, -712), (-654, -742)], 0.45, 2)
    return d


# ---------------------------------------------------------------- back eye

def back_eyeball():
    d = Prop('back_eyeball', (-52, 820, 52, 880))
    d.note = 'BackEyeball, the white of the eye looking out of the knot hole above the dresser.'
    eye = 'M-44,850 Q0,884 44,850 Q0,818 -44,850 Z'
    d.path(eye, '#D8CBB0', 'h')
    g = d.rad(0, 850, 48, [(0, '#EFE6D2', 0), (0.6, '#EFE6D2', 0), (1, '#8C0F0F', 0.55)], sy=0.55)
    d.path(eye, g)
    d.lines([[(-40, 850), (-24, 846), (-16, 852)], [(40, 852), (28, 848), (20, 856)], [(-36, 846), (-28, 838)]],
            PAL['blood'], 1.2)
    d.path('M-44,850 Q0,884 44,850 Q0,874 -44,850 Z', OUT, None, 'opacity="0.45"')
    return d


def back_pupil():
    d = Prop('back_pupil', (-16, 834, 16, 866))
    d.note = 'BackPupil, the iris and pupil (moved by the gaze).'
    d.path(circle_d(0, 850, 13), '#5A3E2B', 'k')
    d.path(circle_d(0, 850, 9), '#8A6446')
    d.path(circle_d(0, 850, 6), '#0B0B10')
    d.path(circle_d(-4, 855, 2.5), '#FFFFFF', None, 'opacity="0.85"')
    return d
