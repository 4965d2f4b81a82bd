# Wall 1, the front wall: the door and the tree.
import sys
from shell import *
from fixtures import *
from hmart import content

NOTE = ('Wall 1, the front wall (door and tree), 3840 x 2160, one unit per world unit, pivot centre. Wall point '
        '(x, y) = SVG (x + 1920, 1080 - y); everything below is drawn in wall units inside one flipping group. '
        'Static only: the spider corner with its webs at the far left (the end of the hearth wall and its photo '
        'frame recede there), the front door with its pane, hinges and lock box (the knob is an object), snow '
        'blown in under it, the tree with its candles and the four lettered baubles (N I at (430, 150), O II at '
        '(820, 40), E III at (500, -230), L IV at (880, -330)), its skirt, and the wardrobe with the knot hole '
        'at (1450, 200). Left out for their own objects: crucifix, knob, tinsel, hook tags, star, presents, '
        'the web-wrapped box on the wardrobe, spiders, cocoon, pigeon, hand prints, the goat shadow.')


def hearth_wall_end(doc, w):
    """The end of wall 0 seen in the left sliver: the gilt frame's edge and the gouges."""
    side = -1
    P = lambda t, y: w.spt(side, t, y)
    # frame (outer 808..1392, photo area 850..1350 on wall 0, whose corner is at 1470)
    ta, tb = 1392 / 1470.0, 808 / 1470.0
    ti_a, ti_b = 1350 / 1470.0, 850 / 1470.0
    doc.poly([P(ta, 108), P(ta, 592), P(tb, 592), P(tb, 108)], PAL['brass'], cls='o')
    doc.poly([P(ta, 560), P(ta, 592), P(tb, 592), P(tb, 560)], PAL['brasshi'], cls=None, extra='opacity="0.6"')
    doc.poly([P(ti_a, 150), P(ti_a, 550), P(ti_b, 550), P(ti_b, 150)], '#161009', cls='t')
    doc.lines([[P(0.80, 652), P(ta - 0.01, 590)]], '#8A7A5A', 4)
    segs = []
    for i in range(4):
        x = 1230 + i * 26
        segs.append([P(x / 1470.0, -720 + i * 6), P((x + 40) / 1470.0, -860 + i * 4)])
    doc.lines(segs, PAL['wood2'], 4)


def door(doc):
    rng = doc.rng
    doc.comment('front door: casing, ledged and braced planks, strap hinges, lock box, pane')
    # casing
    doc.poly(rect_pts(-1068, FLOOR, -352, 618), PAL['wood0'], cls='o')
    doc.poly(rect_pts(-1060, FLOOR, -1030, 604), PAL['wood1'], cls=None)
    doc.poly(rect_pts(-1056, 584, -364, 610), PAL['wood1'], cls=None)
    doc.poly(rect_pts(-1090, 612, -330, 640), PAL['wood1'], cls='o')
    doc.poly(rect_pts(-1086, 632, -334, 640), PAL['wood2'], cls=None)
    # leaf planks
    x0, x1, y0, y1 = -1000, -420, FLOOR, 560
    pw = (x1 - x0) / 5.0
    for i in range(5):
        a, b = x0 + i * pw, x0 + (i + 1) * pw
        doc.poly(rect_pts(a, y0, b, y1), PAL['wood0'] if i % 2 == 0 else '#43301F', cls='t')
        doc.poly(rect_pts(a + 6, y0 + 4, a + 18, y1 - 4), PAL['wood1'], cls=None, extra='opacity="0.8"')
    grain = []
    for i in range(5):
        a = x0 + i * pw
        for _ in range(4):
            gx = a + rng.uniform(28, pw - 18)
            gy = rng.uniform(y0 + 40, y1 - 300)
            grain.append(grain_v(rng, gx, gy, rng.uniform(120, 300)))
    doc.lines(grain, PAL['wood_xdk'], 3, 'opacity="0.8"')
    # ledges and the brace
    brace = [(x0 + 20, -760), (x0 + 84, -760), (x1 - 20, -150), (x1 - 84, -150)]
    doc.poly(brace, PAL['wood1'], cls='o')
    doc.poly([(x0 + 40, -752), (x0 + 70, -752), (x1 - 36, -160), (x1 - 66, -160)], PAL['wood2'], cls=None,
             extra='opacity="0.5"')
    for ly in (-840, -150, 430):
        doc.poly(rect_pts(x0 + 6, ly, x1 - 6, ly + 86), PAL['wood1'], cls='o')
        doc.poly(rect_pts(x0 + 12, ly + 62, x1 - 12, ly + 80), PAL['wood2'], cls=None, extra='opacity="0.7"')
        doc.poly(rect_pts(x0 + 12, ly + 6, x1 - 12, ly + 16), PAL['wood_dk'], cls=None)
        nails = ' '.join(circle_d(x0 + 40 + k * (x1 - x0 - 80) / 4.0, ly + 43, 7) for k in range(5))
        doc.path(nails, PAL['iron'], 'h')
    # strap hinges with spear ends on the ledges
    for ly in (-797, 473):
        d = 'M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (
            f(-1040), f(ly - 20), f(-720), f(ly - 16), f(-680), f(ly), f(-720), f(ly + 16), f(-1040), f(ly + 20),
            f(-1040), f(ly - 20))
        doc.path(d, PAL['iron'], 'o')
        doc.lines([[(-1030, ly + 10), (-730, ly + 8)]], PAL['ironhi'], 4)
        doc.path(' '.join(circle_d(x, ly, 6) for x in (-990, -900, -810)), '#111114')
        doc.path(rrect_d(-1052, ly - 34, -1020, ly + 34, 8), PAL['iron'], 't')
    # rim lock box (the knob itself is an object at (-500, -300))
    doc.path(rrect_d(-574, -396, -432, -208, 10), PAL['iron'], 'o')
    doc.path(rrect_d(-562, -384, -444, -220, 6), '#35353B')
    doc.lines([[(-560, -226), (-448, -226)]], PAL['ironhi'], 4)
    doc.path(' '.join(circle_d(x, y, 6) for x, y in ((-556, -378), (-450, -378), (-556, -226), (-450, -226))),
             PAL['brass'])
    doc.path('M-500,-345 m-9,0 a9,9 0 1 0 18,0 a9,9 0 1 0 -18,0 Z M-505,-350 L-508,-372 L-492,-372 L-495,-350 Z',
             '#050507')
    # a bolt at the top, shot home
    doc.path(rrect_d(-560, 500, -450, 530, 8), PAL['iron'], 't')
    doc.path(rrect_d(-470, 505, -400, 525, 6), PAL['ironhi'], 't')
    # frost breathing in round the edges of the leaf
    for (a, b) in ((-1000, -960), (-460, -420)):
        g = doc.lin(a if a < -700 else b, 0, b if a < -700 else a, 0, [(0, PAL['snow'], 0.22), (1, PAL['snow'], 0)])
        doc.poly(rect_pts(a, FLOOR, b, 560), g, cls=None)
    g = doc.lin(0, FLOOR, 0, FLOOR + 220, [(0, PAL['snow'], 0.3), (1, PAL['snow'], 0)])
    doc.poly(rect_pts(-1000, FLOOR, -420, FLOOR + 220), g, cls=None)


def pane(doc):
    rng = doc.rng
    doc.comment('door pane: the snowed-in night, frost, muntins')
    x0, y0, x1, y1 = -810, 150, -610, 350
    doc.glow(-710, 250, 420, PAL['snowlit'], 0.12)
    doc.path(rrect_d(x0 - 34, y0 - 34, x1 + 34, y1 + 34, 6), PAL['wood1'], 'o')
    doc.poly([(x0 - 34, y0 - 34), (x1 + 34, y0 - 34), (x1, y0), (x0, y0)], PAL['wood_dk'], cls=None)
    doc.poly([(x1 + 34, y0 - 34), (x1 + 34, y1 + 34), (x1, y1), (x1, y0)], PAL['wood0'], cls=None)
    glass = poly_d(rect_pts(x0, y0, x1, y1))
    doc.path(glass, PAL['night0'], 'o')
    night_view(doc, glass, x0, y0, x1, y1, rng, ground=0.3, trees=True)
    frost(doc, glass, x0, y0, x1, y1, rng, density=0.9, alpha=0.6)
    doc.poly(rect_pts(-721, y0, -699, y1), PAL['wood1'], cls='t')
    doc.poly(rect_pts(x0, 239, x1, 261), PAL['wood1'], cls='t')


def threshold(doc):
    rng = doc.rng
    doc.comment('threshold, and snow blown in under the door')
    doc.poly([(-1010, FLOOR + 2), (-410, FLOOR + 2), (-396, -1080), (-1024, -1080)], PAL['wood1'], cls='o')
    d = 'M-1000,%s Q-930,%s -860,%s Q-760,%s -700,%s Q-620,%s -560,%s Q-480,%s -420,%s L-380,-1080 L-1060,-1080 Z' % (
        f(FLOOR - 4), f(FLOOR + 40), f(FLOOR + 14), f(FLOOR + 30), f(FLOOR + 8), f(FLOOR + 26), f(FLOOR + 6),
        f(FLOOR + 20), f(FLOOR - 2))
    doc.path(d, PAL['snowlit'], 't')
    doc.path('M-960,-1080 Q-900,%s -820,%s Q-720,%s -640,%s Q-560,%s -470,-1080 Z' % (
        f(FLOOR + 12), f(FLOOR - 4), f(FLOOR + 14), f(FLOOR - 6), f(FLOOR + 6)), PAL['snow'])
    for x in (-330, -250, -170):
        doc.path(ellipse_d(x + rng.uniform(-10, 10), -1066 + rng.uniform(-4, 4), rng.uniform(16, 26), 7),
                 PAL['snowlit'], 'h')


def tier_shape(cx, apex, bottom, hw, n, rng):
    """One tier of boughs: pointed apex, flaring sides, a scalloped drooping hem."""
    left, right = cx - hw, cx + hw
    pts = [(cx, apex)]
    pts.append((cx + hw * 0.45, apex - (apex - bottom) * 0.45))
    pts.append((right, bottom + 6))
    hem = []
    for i in range(n + 1):
        fr = i / float(n)
        x = right - (right - left) * fr
        sag = 26 * math.sin(math.pi * fr)
        hem.append((x, bottom - sag - (0 if i % 2 == 0 else 10)))
    d_pts = pts + []
    d = 'M%s,%s L%s,%s L%s,%s' % (f(cx), f(apex), f(pts[1][0]), f(pts[1][1]), f(right), f(bottom + 6))
    for i in range(n):
        (ax, ay), (bx, by) = hem[i], hem[i + 1]
        mx = (ax + bx) / 2
        d += ' Q%s,%s %s,%s' % (f(mx), f(min(ay, by) - 34 - rng.uniform(0, 10)), f(bx), f(by))
    d += ' L%s,%s Z' % (f(cx - hw * 0.45), f(apex - (apex - bottom) * 0.45))
    return d, hem


TIERS = [  # apex, bottom, half width
    (-20, -410, 490), (130, -240, 420), (270, -70, 350), (400, 100, 270), (520, 260, 190), (600, 420, 110)]


def tree(doc):
    rng = doc.rng
    cx = 630
    doc.comment('the tub the tree stands in, its cloth, and a round cloth on the floor (presents come later)')
    doc.path(ellipse_d(cx, FLOOR - 12, 420, 34), '#8E836C', 'o')
    doc.path(ellipse_d(cx - 30, FLOOR - 6, 330, 22), '#A89A7E', None, 'opacity="0.8"')
    doc.path(ellipse_d(cx + 150, FLOOR - 14, 54, 12), '#5A2A1E', None, 'opacity="0.5"')
    doc.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 150), f(FLOOR - 14), f(cx - 125), f(-470), f(cx + 125),
                                                f(-470), f(cx + 150), f(FLOOR - 14)), PAL['wood0'], 'o')
    staves = [[(cx + dx, FLOOR - 10), (cx + dx * 0.84, -470)] for dx in (-100, -50, 0, 50, 100)]
    doc.lines(staves, PAL['wood_xdk'], 4)
    doc.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 150), f(FLOOR - 14), f(cx - 136), f(-470), f(cx - 96),
                                                f(-470), f(cx - 108), f(FLOOR - 14)), PAL['wood1'], None,
             'opacity="0.8"')
    for y in (-930, -600):
        k = (y - FLOOR) / (-470.0 - FLOOR)
        hw = 150 - 25 * k + 6
        doc.poly(rect_pts(cx - hw, y - 14, cx + hw, y + 14), PAL['iron'], cls='t')
        doc.lines([[(cx - hw + 6, y + 6), (cx + hw - 6, y + 6)]], PAL['ironhi'], 4)
    # cloth gathered round the tub's rim; the hook tags stand on it
    d = 'M%s,-500 Q%s,-430 %s,-410 L%s,-410 Q%s,-430 %s,-500' % (f(cx - 160), f(cx - 150), f(cx - 90), f(cx + 90),
                                                                   f(cx + 150), f(cx + 160))
    hem = ''
    for i in range(6):
        a0 = cx + 160 - i * 320 / 6.0
        hem += ' Q%s,%s %s,%s' % (f(a0 - 320 / 12.0), f(-560), f(a0 - 320 / 6.0), f(-500))
    doc.path(d + hem + ' Z', PAL['bone'], 'o')
    doc.lines([[(cx + dx, -420), (cx + dx * 1.2, -540)] for dx in (-90, -30, 30, 90)], '#9E927A', 4)
    doc.path(ellipse_d(cx + 60, -470, 26, 14), '#5A2A1E', None, 'opacity="0.45"')
    doc.comment('tree')
    doc.glow(cx, 80, 950, PAL['fire'], 0.13)
    doc.poly([(cx - 34, -460), (cx + 34, -460), (cx + 28, -360), (cx - 28, -360)], PAL['wood0'], cls='o')
    shapes = []
    for (apex, bottom, hw) in TIERS:
        n = max(4, int(hw / 70))
        d, hem_pts = tier_shape(cx, apex, bottom, hw, n, rng)
        shapes.append((d, hem_pts, apex, bottom, hw))
        cid = doc.clip(d)
        doc.path(d, PAL['pine0'], 'o')
        doc.group('clip-path="%s"' % cid)
        # lit left flank, dark right flank and underside
        doc.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - hw - 20), f(bottom - 60), f(cx - 10), f(apex + 10),
                                                    f(cx + hw * 0.05), f(bottom + (apex - bottom) * 0.2),
                                                    f(cx - hw * 0.2), f(bottom - 60)), PAL['pine1'])
        doc.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx + 10), f(apex), f(cx + hw + 30), f(bottom - 60),
                                            f(cx + hw * 0.4), f(bottom - 60)), '#173F2F')
        g = doc.lin(0, bottom - 40, 0, bottom + 60, [(0, '#0C2419', 0.9), (1, '#0C2419', 0)])
        doc.path(poly_d(rect_pts(cx - hw - 40, bottom - 60, cx + hw + 40, bottom + 60)), g)
        # needle tufts: fans of short strokes hanging from every scallop, lit on the left
        segs_l, segs_d, segs_m = [], [], []
        for i in range(len(hem_pts) - 1):
            (ax, ay), (bx, by) = hem_pts[i], hem_pts[i + 1]
            for k in range(7):
                fr = (k + 0.5) / 7.0
                x = ax + (bx - ax) * fr
                y = ay + (by - ay) * fr + 30 * math.sin(math.pi * fr) + rng.uniform(4, 24)
                ang = math.radians(-90 + (x - cx) / hw * 35 + rng.uniform(-25, 25))
                L = rng.uniform(16, 30)
                seg = [(x, y), (x + L * math.cos(ang), y + L * math.sin(ang))]
                (segs_l if x < cx - hw * 0.15 else segs_d if x > cx + hw * 0.3 else segs_m).append(seg)
        for k in range(int(hw / 12)):
            x = rng.uniform(cx - hw * 0.85, cx + hw * 0.85)
            frac = abs(x - cx) / hw
            ytop = apex - (apex - bottom) * max(frac, 0.08)
            if ytop - bottom < 80:
                continue
            y = rng.uniform(bottom + 50, ytop - 30)
            for da in (-0.5, 0, 0.5):
                ang = math.radians(-90 + (x - cx) / hw * 40) + da
                L = rng.uniform(12, 20)
                seg = [(x, y), (x + L * math.cos(ang), y + L * math.sin(ang))]
                (segs_l if x < cx - hw * 0.15 else segs_d if x > cx + hw * 0.3 else segs_m).append(seg)
        doc.lines(segs_l, '#4E8C63', 4, 'opacity="0.9"')
        doc.lines(segs_m, '#2F6B4F', 4, 'opacity="0.9"')
        doc.lines(segs_d, '#0F2A20', 4, 'opacity="0.9"')
        doc.end()
        doc.path(d, 'none', 'o')
    return shapes


def tree_candles(doc):
    rng = doc.rng
    doc.comment('clip-on candles on the boughs')
    spots = [(260, -380), (420, -395), (760, -400), (1000, -385), (330, -215), (640, -250), (960, -225),
             (400, -50), (700, -80), (880, -60), (540, 60), (700, 120), (560, 270), (720, 280), (610, 430)]
    for (x, y) in spots:
        doc.path(rrect_d(x - 16, y - 8, x + 16, y + 4, 3), PAL['brass'], 'h')
        candle(doc, x, y, 38, 14, color=PAL['ivory'], drips=1, s=0.42)


def bauble(doc, cx, cy, letter, numeral, base, light, dark):
    r = 40
    doc.lines([[(cx, cy + r + 14), (cx + 4, cy + r + 40), (cx - 6, cy + r + 58)]], '#B7B7BD', 3)
    doc.path(circle_d(cx + 5, cy - 6, r), '#05070C', None, 'opacity="0.35"')
    doc.path(circle_d(cx, cy, r), base, 'o')
    doc.path(ellipse_d(cx - 8, cy + 8, r * 0.78, r * 0.74), light, None, 'opacity="0.55"')
    doc.path('M%s,%s A%s,%s 0 0 0 %s,%s A%s,%s 0 0 1 %s,%s Z' % (
        f(cx + r * 0.95), f(cy - 12), f(r), f(r), f(cx - 14), f(cy - r * 0.97), f(r * 0.9), f(r * 0.9),
        f(cx + r * 0.95), f(cy - 12)), dark, None, 'opacity="0.75"')
    # the letter etched inside the glass, 60 units tall
    g = {'N': 'M-17,-30 L-17,30 L17,-30 L17,30',
         'O': 'M0,-30 C24,-30 24,30 0,30 C-24,30 -24,-30 0,-30 Z',
         'E': 'M16,30 L-15,30 L-15,-30 L16,-30 M-15,1 L10,1',
         'L': 'M-15,30 L-15,-30 L17,-30'}[letter]
    tr = 'translate(%s %s)' % (f(cx + 1), f(cy - 2))
    tr2 = 'translate(%s %s)' % (f(cx + 3), f(cy - 4))
    doc.path(g, 'none', None, 'transform="%s" stroke="#0B0B10" stroke-width="5" stroke-linecap="round" '
                              'stroke-linejoin="round" opacity="0.35"' % tr2)
    doc.path(g, 'none', None, 'transform="%s" stroke="%s" stroke-width="5" stroke-linecap="round" '
                              'stroke-linejoin="round" opacity="0.6"' % (tr, PAL['ivory']))
    # gloss
    doc.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(cx - r * 0.72), f(cy + 4), f(r * 0.75), f(r * 0.75), f(cx - 6),
                                             f(cy + r * 0.74)), 'none', None,
             'stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.55"')
    doc.path(circle_d(cx - 18, cy + 22, 5), '#FFFFFF', None, 'opacity="0.8"')
    # cap with the numeral
    doc.path(rrect_d(cx - 17, cy + r - 8, cx + 17, cy + r + 14, 4), PAL['brass'], 't')
    doc.lines([[(cx - 13, cy + r + 10), (cx + 13, cy + r + 10)]], PAL['brasshi'], 3)
    doc.path(ellipse_d(cx, cy + r + 19, 6, 6), 'none', None, 'stroke="#B7B7BD" stroke-width="3"')
    nm = {'I': ['M0,-6 L0,6'], 'II': ['M-3,-6 L-3,6', 'M3,-6 L3,6'],
          'III': ['M-6,-6 L-6,6', 'M0,-6 L0,6', 'M6,-6 L6,6'], 'IV': ['M-6,-6 L-6,6', 'M-1,6 L3,-6 L7,6']}[numeral]
    doc.path(' '.join(nm), 'none', None, 'transform="translate(%s %s)" stroke="#3B2A14" stroke-width="2.4" '
                                         'stroke-linecap="round" stroke-linejoin="round"' % (f(cx), f(cy + r + 3)))


def bows(doc):
    doc.comment('a few red bows on the bough tips')
    for (x, y) in ((300, -330), (950, -150), (615, 185), (860, 210), (540, 380)):
        doc.path('M%s,%s l-26,14 l0,-28 Z M%s,%s l26,14 l0,-28 Z' % (f(x), f(y), f(x), f(y)), PAL['blood'], 'h')
        doc.poly([(x - 4, y), (x - 16, y - 30), (x - 6, y - 26)], PAL['blood'], cls='h')
        doc.poly([(x + 4, y), (x + 16, y - 30), (x + 6, y - 26)], '#7A0D0D', cls='h')
        doc.path(circle_d(x, y, 7), PAL['fresh'], 'h')


def wardrobe(doc):
    rng = doc.rng
    doc.comment('wardrobe (the web-wrapped box on top and the hand print are objects)')
    t = 0.93
    back = lambda y: VPY + (y - VPY) * t
    doc.poly([(1150, -1075), (1150, 740), (1150 * t - 10, back(740)), (1150 * t - 10, back(-1075))], '#231811',
             cls='o')
    doc.poly([(1150, -1000), (1150, 690), (1150 * t + 20, back(690)), (1150 * t + 20, back(-1000))], '#2C1F16',
             cls=None)
    doc.poly(rect_pts(1765, -1030, 1790, 700), '#05070C', cls=None, extra='opacity="0.45"')
    # plinth and feet
    doc.poly(rect_pts(1138, -1062, 1762, -1000), PAL['wood_dk'], cls='o')
    for x in (1170, 1730):
        doc.path('M%s,-1062 L%s,-1080 L%s,-1080 L%s,-1062 Z' % (f(x - 34), f(x - 26), f(x + 26), f(x + 34)),
                 PAL['wood0'], 'o')
    # body
    doc.poly(rect_pts(1150, -1000, 1750, 692), PAL['wood0'], cls='o')
    doc.poly(rect_pts(1158, -994, 1186, 686), PAL['wood1'], cls=None)
    # cornice
    doc.poly(rect_pts(1128, 692, 1772, 716), PAL['wood1'], cls='o')
    doc.poly(rect_pts(1112, 716, 1788, 746), PAL['wood0'], cls='o')
    doc.poly(rect_pts(1118, 736, 1782, 744), PAL['wood2'], cls=None, extra='opacity="0.6"')
    # door and its two raised panels
    doc.poly(rect_pts(1196, -962, 1704, 654), '#43301F', cls='o')
    doc.poly(rect_pts(1202, -956, 1222, 648), PAL['wood1'], cls=None)
    for (py0, py1) in ((-910, -130), (-60, 600)):
        x0, x1 = 1250, 1650
        doc.poly(rect_pts(x0, py0, x1, py1), PAL['wood0'], cls='t')
        b = 28
        doc.poly([(x0, py1), (x1, py1), (x1 - b, py1 - b), (x0 + b, py1 - b)], PAL['wood1'], cls=None)
        doc.poly([(x0, py0), (x0, py1), (x0 + b, py1 - b), (x0 + b, py0 + b)], '#4F3626', cls=None)
        doc.poly([(x0, py0), (x1, py0), (x1 - b, py0 + b), (x0 + b, py0 + b)], PAL['wood_dk'], cls=None)
        doc.poly([(x1, py0), (x1, py1), (x1 - b, py1 - b), (x1 - b, py0 + b)], '#30221A', cls=None)
        doc.poly(rect_pts(x0 + b, py0 + b, x1 - b, py1 - b), PAL['wood0'], cls='h')
        grain = []
        for _ in range(5):
            gx = rng.uniform(x0 + 60, x1 - 60)
            gy = rng.uniform(py0 + 60, py1 - 260)
            grain.append(grain_v(rng, gx, gy, rng.uniform(100, 220)))
        doc.lines(grain, PAL['wood_xdk'], 3, 'opacity="0.8"')
    knot_hole(doc, 1450, 200)
    # hinges on the right, keyhole escutcheon on the left
    for y in (-800, 460):
        doc.path(rrect_d(1690, y - 40, 1716, y + 40, 6), PAL['brass'], 't')
    doc.path('M1222,-70 Q1222,-40 1236,-40 Q1250,-40 1250,-70 L1250,-150 Q1236,-168 1222,-150 Z', PAL['brass'], 't')
    doc.path('M1236,-80 m-7,0 a7,7 0 1 0 14,0 a7,7 0 1 0 -14,0 Z M1232,-84 L1230,-120 L1242,-120 L1240,-84 Z',
             '#050507')


def main(out):
    doc = Doc('wall1', 101)
    w = Wall(-1400, 1790)
    shell(doc, w, 'plate', sliver_extra=lambda side: hearth_wall_end(doc, w) if side < 0 else None)
    doc.comment('spider corner webs')
    cobweb(doc, w.cx(-1, CEIL) + 4, CEIL - 4, 1, -1, 330, spokes=8, rings=5, alpha=0.4)
    cobweb(doc, w.cx(-1, CEIL) - 4, CEIL - 4, -1, -1, 200, spokes=6, rings=4, alpha=0.3)
    cobweb(doc, w.cx(-1, CEIL) + 2, CEIL + 2, 1, 1, 140, spokes=5, rings=3, alpha=0.3)
    cobweb(doc, w.cx(1, CEIL) - 4, CEIL - 4, -1, -1, 160, spokes=6, rings=3, alpha=0.3)
    door(doc)
    pane(doc)
    threshold(doc)
    wardrobe(doc)
    tree(doc)
    tree_candles(doc)
    bows(doc)
    doc.comment('the four lettered baubles')
    bauble(doc, 430, 150, 'N', 'I', '#9A1016', '#D8353C', '#4A0609')
    bauble(doc, 820, 40, 'O', 'II', '#A07A3E', '#E2C48B', '#4E3A18')
    bauble(doc, 500, -230, 'E', 'III', '#55708E', '#A9C0D6', '#1E2C3E')
    bauble(doc, 880, -330, 'L', 'IV', '#2F6B4F', '#6FA883', '#1F4D3A')
    doc.comment('light: room lantern, the tree candles, the hearth behind the left wall, the cold pane')
    doc.glow(630, 60, 700, PAL['firecore'], 0.08)
    vignette(doc, warm_side=-1)
    return doc.write(out, NOTE)


if __name__ == '__main__':
    print(main(sys.argv[1] if len(sys.argv) > 1 else content.art('cabin', 'wall1.svg')))
