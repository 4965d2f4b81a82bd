# Wall 0, the left wall: the hearth.
import sys
from shell import *
from fixtures import *
from hmart import content

NOTE = ('Wall 0, the left wall (hearth), 3840 x 2160, one unit per world unit, pivot centre. Wall point (x, y) '
        '= SVG (x + 1920, 1080 - y); everything below is drawn in wall units inside one flipping group. '
        'Static only: ceiling hatch, beams, log frieze with the knot hole at (-700, 720), left window with '
        'the night outside, curtains, the low cupboard (its doors and contents are objects, the empty inside '
        'is painted behind them), the wall candle, chimney breast, wreath ring (its centre is left for the '
        'plaque), mantel and garland, the cold fireplace with ash and embers (grate, fire, Santa are objects), '
        'the hearth, the empty photo frame around the 500 x 400 photo area at (1100, 350). Left out for their '
        'own objects: stockings, snow globe, rocking chair, mouse trap, frozen pot, pigeon corpse, moon and '
        'window animations.')


def chimney(doc):
    rng = doc.rng
    doc.comment('chimney breast: wide above the mantel, stepping in to the stack that goes through the ceiling')
    outline = poly_d([(-640, -135), (640, -135), (628, 600), (318, 745), (300, 1010), (-300, 1010), (-318, 745),
                      (-628, 600)])
    soot = doc.lin(0, -135, 0, 1010, [(0, '#05070C', 0.15), (0.5, '#05070C', 0), (1, '#05070C', 0.5)])
    masonry(doc, outline, -660, -140, 660, 1015, rowh=80, wmin=120, wmax=210, soot=soot)
    # the shoulders' sloped caps
    for s in (-1, 1):
        doc.poly([(s * 660, 590), (s * 318, 748), (s * 300, 748), (s * 300, 782), (s * 330, 782), (s * 672, 620)],
                 PAL['stone1'], cls='o')
        doc.poly([(s * 652, 612), (s * 326, 770), (s * 310, 770), (s * 310, 778), (s * 330, 778), (s * 664, 617)],
                 PAL['stone2'], cls=None)
    # where the stack meets the ceiling
    doc.lines([[(-300, 1006), (300, 1006)]], OUT, 8)
    g = doc.lin(0, 1006, 0, 940, [(0, '#05070C', 0.6), (1, '#05070C', 0)])
    doc.poly([(-300, 940), (300, 940), (300, 1006), (-300, 1006)], g, cls=None)


def wreath(doc, cx=0, cy=330):
    rng = doc.rng
    doc.comment('Christmas wreath ring (the plaque, photo piece and reindeer head are objects)')
    # nail and ribbon loop above
    doc.lines([[(cx - 8, cy + 150), (cx, cy + 236), (cx + 8, cy + 150)]], OUT, 22)
    doc.lines([[(cx - 8, cy + 150), (cx, cy + 236), (cx + 8, cy + 150)]], PAL['blood'], 12)
    doc.path(circle_d(cx, cy + 236, 10), PAL['iron'], 't')
    r0, r1 = 96, 172
    ring = circle_d(cx, cy, r1) + ' ' + ('M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z' % (
        f(cx - r0), f(cy), f(r0), f(r0), f(cx + r0), f(cy), f(r0), f(r0), f(cx - r0), f(cy)))
    doc.path(ring, '#05070C', None, 'fill-rule="evenodd" opacity="0.4" transform="translate(12 -16)"')
    doc.path(ring, PAL['pine0'], 'o', 'fill-rule="evenodd"')
    doc.path(circle_d(cx, cy, r0 + 14), 'none', None, 'stroke="#0F2A20" stroke-width="22" opacity="0.6"')
    # needle tufts: short strokes all around, dark then light
    dk, lt = [], []
    for i in range(280):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(r0 + 6, r1 - 4)
        L = rng.uniform(26, 48)
        b = a + rng.choice((-1, 1)) * rng.uniform(0.9, 1.6)
        p0 = (cx + r * math.cos(a), cy + r * math.sin(a))
        p1 = (p0[0] + L * math.cos(b), p0[1] + L * math.sin(b))
        lit = math.sin(a) > -0.1 and rng.random() < 0.75
        (lt if lit else dk).append([p0, p1])
    doc.lines(dk, '#14352A', 7)
    doc.lines(lt, PAL['pine1'], 7)
    doc.lines([s for s in lt[::3]], '#4E8C63', 4)
    # holly leaves and berry clusters
    for a_deg in (35, 150, 260, 320, 95):
        a = math.radians(a_deg)
        px, py = cx + 134 * math.cos(a), cy + 134 * math.sin(a)
        for da in (-0.6, 0.6):
            b = a + math.pi / 2 + da
            ex, ey = px + 60 * math.cos(b), py + 60 * math.sin(b)
            nx, ny = -(ey - py) / 60 * 16, (ex - px) / 60 * 16
            leaf = [(px, py), (px + (ex - px) * 0.3 + nx, py + (ey - py) * 0.3 + ny),
                    (px + (ex - px) * 0.5 + nx * 0.5, py + (ey - py) * 0.5 + ny * 0.5),
                    (px + (ex - px) * 0.7 + nx, py + (ey - py) * 0.7 + ny), (ex, ey),
                    (px + (ex - px) * 0.7 - nx, py + (ey - py) * 0.7 - ny),
                    (px + (ex - px) * 0.5 - nx * 0.5, py + (ey - py) * 0.5 - ny * 0.5),
                    (px + (ex - px) * 0.3 - nx, py + (ey - py) * 0.3 - ny)]
            doc.poly(leaf, '#2A5E45', cls='h')
        d = ' '.join(circle_d(px + dx, py + dy, 11) for dx, dy in ((0, 0), (16, 8), (6, -15)))
        doc.path(d, PAL['fresh'], 'h')
        doc.path(' '.join(circle_d(px + dx - 3, py + dy + 4, 3.5) for dx, dy in ((0, 0), (16, 8), (6, -15))),
                 '#F06A6A')
    # bow at the top, tails falling over the greenery
    by = cy + r1 - 26
    for sx, col in ((-1, PAL['blood']), (1, PAL['blood'])):
        doc.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(cx), f(by), f(cx + sx * 70), f(by + 80), f(cx + sx * 116), f(by + 10), f(cx + sx * 84), f(by - 34),
            f(cx + sx * 54), f(by - 40), f(cx + sx * 22), f(by - 20), f(cx), f(by)), col, 'o')
    doc.poly([(cx - 10, by - 5), (cx - 74, by - 120), (cx - 46, by - 110), (cx - 30, by - 134), (cx + 6, by - 10)],
             PAL['blood'], cls='o')
    doc.poly([(cx + 8, by - 5), (cx + 80, by - 112), (cx + 52, by - 104), (cx + 44, by - 130), (cx - 4, by - 10)],
             '#7A0D0D', cls='o')
    doc.path(circle_d(cx, by, 20), PAL['fresh'], 'o')
    doc.path('M%s,%s C%s,%s %s,%s %s,%s' % (f(cx - 86), f(by - 20), f(cx - 76), f(by + 30), f(cx - 44), f(by + 40),
                                             f(cx - 22), f(by + 8)), 'none', None,
             'stroke="#C4343B" stroke-width="6" stroke-linecap="round" opacity="0.8"')


def fireplace(doc):
    rng = doc.rng
    doc.comment('hearth slab')
    doc.poly([(-830, -1080), (830, -1080), (810, FLOOR + 6), (-810, FLOOR + 6)], PAL['stone1'], cls='o')
    doc.poly([(-800, FLOOR - 4), (800, FLOOR - 4), (805, FLOOR + 2), (-805, FLOOR + 2)], PAL['stone2'], cls=None)
    doc.lines([[(-420, -1080), (-400, FLOOR + 4)], [(400, -1080), (390, FLOOR + 4)]], OUT, 4)

    doc.comment('firebox: sooty brick back and cheeks, ash, the last embers (grate and fire are objects)')
    back = [(-380, -955), (380, -955), (380, -345), (-380, -345)]
    doc.poly([(-560, -1080), (560, -1080), (560, -230), (-560, -230)], '#0D0A09', cls='o')
    doc.poly(back, '#1D1612', cls=None)
    bricks = []
    for i, y in enumerate(range(-955, -345, 46)):
        bricks.append([(-380, y), (380, y)])
        off = 0 if i % 2 else 60
        for x in range(-380 + off, 380, 120):
            bricks.append([(x, y), (x, y + 46)])
    lighter = []
    for i, y in enumerate(range(-955, -345, 46)):
        off = 0 if i % 2 else 60
        for x in range(-380 + off, 380, 120):
            if rng.random() < 0.22:
                lighter.append(poly_d(rect_pts(max(x, -380) + 4, y + 4, min(x + 120, 380) - 4, y + 42)))
    doc.path(' '.join(lighter), '#2A1E17')
    doc.lines(bricks, '#0A0706', 5)
    sootg = doc.lin(0, -345, 0, -760, [(0, '#000000', 0.85), (1, '#000000', 0)])
    doc.poly(back, sootg, cls=None)
    for s in (-1, 1):
        cheek = [(s * 560, -1080), (s * 380, -955), (s * 380, -345), (s * 560, -230)]
        doc.poly(cheek, '#140F0C', cls=None)
        seg = []
        for k in range(1, 14):
            fr = k / 14.0
            ya = -1080 + (-230 + 1080) * fr
            yb = -955 + (-345 + 955) * fr
            seg.append([(s * 560, ya), (s * 380, yb)])
        doc.lines(seg, '#080605', 4)
    doc.poly([(-560, -230), (560, -230), (380, -345), (-380, -345)], '#080606', cls=None)
    doc.poly([(-560, -1080), (560, -1080), (380, -955), (-380, -955)], '#2A2623', cls=None)
    doc.lines([[(-560, -230), (-380, -345), (-380, -955), (-560, -1080)],
               [(560, -230), (380, -345), (380, -955), (560, -1080)], [(-380, -955), (380, -955)]], OUT, 4)
    # ash heap and embers
    doc.glow(0, -1000, 520, PAL['ember'], 0.4, sy=0.45)
    doc.path('M-330,-1080 Q-260,-990 -120,-985 Q0,-960 110,-980 Q250,-990 330,-1080 Z', '#3D3733', 't')
    doc.path('M-250,-1060 Q-150,-1005 -40,-1000 Q60,-990 170,-1015 Q230,-1040 250,-1070 Z', '#57504A')
    em = []
    for _ in range(26):
        ex, ey = rng.uniform(-230, 230), rng.uniform(-1060, -1000)
        em.append(ellipse_d(ex, ey, rng.uniform(5, 12), rng.uniform(3, 6)))
    doc.path(' '.join(em), PAL['ember'], None, 'opacity="0.9"')
    doc.path(' '.join(em[::3]), PAL['fire'])
    # charred log ends
    doc.path('M-220,-1030 L-80,-1005 L-70,-1035 L-210,-1062 Z', '#17110E', 't')
    doc.path('M60,-1012 L220,-1040 L214,-1068 L56,-1042 Z', '#17110E', 't')
    doc.lines([[(-200, -1040), (-100, -1022)], [(80, -1028), (190, -1048)]], PAL['ember'], 4, 'opacity="0.8"')

    doc.comment('stone jambs')
    for s in (-1, 1):
        x0, x1 = sorted((s * 560, s * 735))
        outline = poly_d([(x0, FLOOR), (x1, FLOOR), (x1, -230), (x0, -230)])
        masonry(doc, outline, x0 - 10, FLOOR - 5, x1 + 10, -225, rowh=96, wmin=80, wmax=120, gap=8)
    doc.comment('mantel beam with carved rosettes, shelf, brackets, soot stain')
    doc.poly([(-760, -236), (760, -236), (760, -150), (-760, -150)], PAL['wood0'], cls='o')
    doc.poly([(-752, -185), (752, -185), (752, -156), (-752, -156)], PAL['wood1'], cls=None)
    doc.poly([(-752, -230), (752, -230), (752, -218), (-752, -218)], PAL['wood_xdk'], cls=None)
    soot = doc.rad(0, -236, 480, [(0, '#050505', 0.75), (1, '#050505', 0)], sy=0.3)
    doc.path(ellipse_d(0, -236, 480, 144), soot)
    ros = []
    for x in (-640, -165, 165, 640):
        ros.append(circle_d(x, -193, 22))
    doc.path(' '.join(ros), PAL['wood1'], 't')
    doc.path(' '.join(circle_d(x, -193, 8) for x in (-640, -165, 165, 640)), PAL['wood_xdk'])
    grain = [[(-700, -205), (-480, -200), (-260, -207)], [(-60, -170), (120, -175), (320, -168)],
             [(420, -210), (600, -206)]]
    doc.lines(grain, PAL['wood_xdk'], 3, 'opacity="0.8"')
    for s in (-1, 1):
        doc.poly([(s * 700, -236), (s * 770, -236), (s * 770, -262), (s * 740, -330), (s * 700, -330)],
                 PAL['wood0'], cls='o')
    doc.poly([(-800, -152), (800, -152), (800, -128), (-800, -128)], PAL['wood1'], cls='o')
    doc.poly([(-796, -130), (796, -130), (786, -118), (-786, -118)], PAL['wood2'], cls='h')
    # stocking hooks under the shelf (the stockings are objects)
    hooks = []
    for x in (-330, 0, 330):
        hooks.append('M%s,-150 L%s,-170 Q%s,-186 %s,-176' % (f(x), f(x), f(x), f(x + 14)))
    doc.path(' '.join(hooks), 'none', None, 'stroke="%s" stroke-width="7" stroke-linecap="round"' % PAL['brass'])


def garland(doc):
    rng = doc.rng
    doc.comment('pine garland swagged along the mantel front')
    knots = [(-790, -150), (-330, -158), (0, -158), (330, -158), (790, -150)]
    d = 'M%s,%s' % (f(knots[0][0]), f(knots[0][1]))
    pts_on = []
    for (ax, ay), (bx, by) in zip(knots, knots[1:]):
        mx = (ax + bx) / 2
        d += ' Q%s,%s %s,%s' % (f(mx), f(min(ay, by) - 110), f(bx), f(by))
        for k in range(9):
            t = k / 9.0
            x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * mx + t * t * bx
            y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * (min(ay, by) - 110) + t * t * by
            pts_on.append((x, y))
    doc.path(d, 'none', None, 'stroke="#0B0B10" stroke-width="56" stroke-linecap="round"')
    doc.path(d, 'none', None, 'stroke="%s" stroke-width="44" stroke-linecap="round"' % PAL['pine0'])
    dk, lt = [], []
    for (x, y) in pts_on:
        for _ in range(4):
            a = rng.uniform(0, 2 * math.pi)
            L = rng.uniform(18, 30)
            (lt if math.sin(a) > 0 else dk).append([(x, y), (x + L * math.cos(a), y + L * math.sin(a))])
    doc.lines(dk, '#14352A', 6)
    doc.lines(lt, PAL['pine1'], 6)
    doc.path(' '.join(circle_d(x + rng.uniform(-10, 10), y + rng.uniform(-10, 6), 8) for (x, y) in pts_on[2::5]),
             PAL['fresh'], 'h')
    # pine cones at the knots
    for (x, y) in knots[1:-1]:
        doc.path(ellipse_d(x, y - 4, 20, 30), PAL['wood1'], 't')
        doc.lines([[(x - 14, y + 6), (x + 14, y + 2)], [(x - 14, y - 12), (x + 14, y - 16)]], PAL['wood_xdk'], 3)


def window_glazing(doc, gx0, gy0, gx1, gy1, rng):
    """The left window's glass over the night: sheen, frost, caked snow, sashes and muntins. The
    hearth's window_frame prop (tools/artgen/wall0/hearth_views.py) is this again, laid over the
    things outside the window."""
    glass = poly_d(rect_pts(gx0, gy0, gx1, gy1))
    # pale sheen of the glass
    sheen = doc.lin(gx0, gy1, gx1, gy0, [(0, PAL['snowlit'], 0.12), (0.5, PAL['snowlit'], 0.02), (1, PAL['snowlit'], 0.10)])
    doc.path(glass, sheen)
    frost(doc, glass, gx0, gy0, gx1, gy1, rng, density=1.2)
    # snow caked on the outside of the bottom rail
    doc.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (
        f(gx0), f(gy0 + 34), f(-1400), f(gy0 + 62), f(-1300), f(gy0 + 30), f(-1160), f(gy0 + 56), f(gx1), f(gy0 + 26),
        f(gx1), f(gy0), f(gx0), f(gy0)), PAL['snowlit'], 'h')
    # sashes and muntins
    doc.path(poly_d(rect_pts(gx0, gy0, gx1, gy1)) + ' ' + poly_d(rect_pts(gx0 + 16, gy0 + 16, gx1 - 16, gy1 - 16)),
             PAL['wood1'], 't', 'fill-rule="evenodd"')
    doc.poly(rect_pts(-1263, gy0 + 10, -1237, gy1 - 10), PAL['wood1'], cls='t')
    doc.poly(rect_pts(gx0 + 10, 252, gx1 - 10, 278), PAL['wood1'], cls='t')
    doc.lines([[(-1257, gy0 + 16), (-1257, gy1 - 16)], [(gx0 + 16, 272), (gx1 - 16, 272)]], PAL['wood2'], 4,
              'opacity="0.7"')
    doc.lines([[(gx0 + 24, 284), (gx1 - 24, 284)]], PAL['snow'], 5, 'opacity="0.5"')


def window(doc):
    rng = doc.rng
    doc.comment('left window: the night outside (moon, snow fall and visitors are objects), frost, frame')
    gx0, gy0, gx1, gy1 = -1480, -20, -1020, 550
    doc.glow(-1250, 260, 760, PAL['snowlit'], 0.10)
    doc.poly(rect_pts(-1530, -72, -970, 602), PAL['wood0'], cls='o')
    doc.poly(rect_pts(-1518, 560, -982, 590), PAL['wood1'], cls=None)
    doc.poly(rect_pts(-1518, -60, -1490, 560), PAL['wood1'], cls=None)
    glass = poly_d(rect_pts(gx0, gy0, gx1, gy1))
    doc.path(glass, PAL['night0'], 'o')
    night_view(doc, glass, gx0, gy0, gx1, gy1, rng)
    window_glazing(doc, gx0, gy0, gx1, gy1, rng)
    # sill and apron
    doc.poly(rect_pts(-1575, -112, -925, -70), PAL['wood1'], cls='o')
    doc.poly(rect_pts(-1570, -76, -930, -62), PAL['wood2'], cls='h')
    doc.poly(rect_pts(-1500, -170, -1000, -112), PAL['wood0'], cls='t')
    doc.lines([[(-1490, -140), (-1300, -136), (-1100, -142)]], PAL['wood_xdk'], 3)
    doc.comment('curtains on an iron rod')
    doc.lines([[(-1700, 622), (-800, 622)]], OUT, 22)
    doc.lines([[(-1700, 622), (-800, 622)]], PAL['iron'], 12)
    for x in (-1712, -788):
        doc.path(circle_d(x, 622, 20), PAL['iron'], 't')
    curtain(doc, -1690, -1520, 612, -40, 130, -1590, rng)
    curtain(doc, -980, -810, 612, -40, 130, -910, rng)
    rings = ' '.join(circle_d(x, 612, 11) for x in (-1680, -1630, -1580, -1530, -970, -920, -870, -820))
    doc.path(rings, 'none', None, 'stroke="%s" stroke-width="6"' % PAL['brass'])


def cupboard(doc):
    rng = doc.rng
    doc.comment('low left cupboard: carcass and the empty inside (its doors, lock and contents are objects)')
    doc.poly([(-1585, -1040), (-915, -1040), (-900, -1008), (-1600, -1008)], '#05070C', cls=None, extra='opacity="0.5"')
    # feet
    for x in (-1570, -930):
        doc.path(ellipse_d(x, -1050, 30, 22), PAL['wood0'], 'o')
    # body
    doc.poly(rect_pts(-1600, -1035, -900, -372), PAL['wood0'], cls='o')
    doc.poly(rect_pts(-1592, -1000, -1572, -380), PAL['wood1'], cls=None)
    doc.poly(rect_pts(-928, -1000, -908, -380), PAL['wood_dk'], cls=None)
    # apron with a scalloped edge
    doc.path('M-1600,-1035 L-900,-1035 L-900,-990 Q-960,-990 -980,-1010 Q-1000,-1030 -1060,-1030 L-1440,-1030 '
             'Q-1500,-1030 -1520,-1010 Q-1540,-990 -1600,-990 Z', PAL['wood_dk'], 't')
    # opening and inside
    inside = [(-1560, -985), (-940, -985), (-940, -412), (-1560, -412)]
    doc.poly(inside, '#100B08', cls='o')
    g = doc.lin(0, -412, 0, -985, [(0, '#05070C', 0.7), (1, '#05070C', 0)])
    doc.poly(inside, g, cls=None)
    doc.poly([(-1560, -985), (-1500, -935), (-1500, -450), (-1560, -412)], '#1A120D', cls=None)
    doc.poly([(-940, -985), (-1000, -935), (-1000, -450), (-940, -412)], '#0A0705', cls=None)
    doc.poly([(-1560, -412), (-940, -412), (-1000, -450), (-1500, -450)], '#070504', cls=None)
    doc.lines([[(-1500, -935), (-1500, -450), (-1000, -450), (-1000, -935)]], '#05070C', 4)
    doc.lines([[(-1250, -935), (-1250, -450)], [(-1375, -935), (-1375, -450)], [(-1125, -935), (-1125, -450)]],
              '#1C140F', 4)
    doc.poly([(-1556, -714), (-944, -714), (-944, -692), (-1556, -692)], PAL['wood0'], cls='t')
    doc.poly([(-1556, -692), (-944, -692), (-1000, -672), (-1500, -672)], PAL['wood1'], cls=None)
    # top board
    doc.poly([(-1628, -378), (-872, -378), (-872, -346), (-1628, -346)], PAL['wood1'], cls='o')
    doc.poly([(-1624, -348), (-876, -348), (-890, -334), (-1610, -334)], PAL['wood2'], cls='h')
    doc.lines([[(-1600, -362), (-1400, -358), (-1180, -365)], [(-1100, -360), (-900, -364)]], PAL['wood_dk'], 3)
    # oil lamp on top (unlit, sooty chimney)
    doc.path('M-1530,-338 L-1430,-338 Q-1440,-300 -1460,-292 L-1500,-292 Q-1520,-300 -1530,-338 Z', PAL['brass'], 't')
    doc.path(ellipse_d(-1480, -272, 44, 26), PAL['brass'], 't')
    doc.path(ellipse_d(-1488, -266, 22, 10), PAL['brasshi'], None, 'opacity="0.7"')
    doc.path('M-1500,-252 L-1460,-252 L-1462,-230 Q-1432,-200 -1452,-140 L-1508,-140 Q-1528,-200 -1498,-230 Z',
             '#8FA3B5', 't', 'fill-opacity="0.55"')
    doc.path('M-1508,-140 L-1452,-140 L-1456,-170 L-1504,-170 Z', '#1A1A1A', None, 'opacity="0.7"')
    doc.lines([[(-1494, -220), (-1500, -180)]], PAL['snow'], 4, 'opacity="0.6"')


def sconce(doc, x=-780, y=70):
    doc.comment('iron wall candle')
    doc.path(rrect_d(x - 26, y - 70, x + 26, y + 70, 14), PAL['iron'], 'o')
    doc.path(circle_d(x, y + 40, 7) + ' ' + circle_d(x, y - 40, 7), PAL['ironhi'])
    doc.path('M%s,%s Q%s,%s %s,%s' % (f(x), f(y), f(x + 10), f(y - 60), f(x + 70), f(y - 40)), 'none', None,
             'stroke="#0B0B10" stroke-width="18" stroke-linecap="round"')
    doc.path('M%s,%s Q%s,%s %s,%s' % (f(x), f(y), f(x + 10), f(y - 60), f(x + 70), f(y - 40)), 'none', None,
             'stroke="%s" stroke-width="8" stroke-linecap="round"' % PAL['ironhi'])
    doc.path(ellipse_d(x + 72, y - 36, 50, 14), PAL['iron'], 'o')
    candle(doc, x + 72, y - 30, 120, 32)


def frame(doc, cx=1100, cy=350):
    doc.comment('the empty picture frame (tree frame) around the 500 x 400 photo area, on cords from the rail')
    x0, y0, x1, y1 = cx - 292, cy - 242, cx + 292, cy + 242
    doc.lines([[(cx - 235, y1 - 6), (cx, 652), (cx + 235, y1 - 6)]], OUT, 8)
    doc.lines([[(cx - 235, y1 - 6), (cx, 652), (cx + 235, y1 - 6)]], '#8A7A5A', 4)
    doc.path(circle_d(cx, 652, 12), PAL['brass'], 't')
    doc.poly(rect_pts(x0 + 18, y0 - 24, x1 + 18, y1 - 24), '#05070C', cls=None, extra='opacity="0.45"')
    outer = rect_pts(x0, y0, x1, y1)
    ix0, iy0, ix1, iy1 = cx - 250, cy - 200, cx + 250, cy + 200
    doc.path(poly_d(outer) + ' ' + poly_d(rect_pts(ix0, iy0, ix1, iy1)), PAL['brass'], 'o', 'fill-rule="evenodd"')
    # bevels: lit top and left, shadowed bottom and right
    doc.poly([(x0 + 6, y1 - 6), (x1 - 6, y1 - 6), (ix1 - 8, iy1 + 8), (ix0 + 8, iy1 + 8)], PAL['brasshi'], cls=None,
             extra='opacity="0.75"')
    doc.poly([(x0 + 6, y0 + 6), (x0 + 6, y1 - 6), (ix0 - 8, iy1 + 8), (ix0 - 8, iy0 - 8)], '#C9A86E', cls=None)
    doc.poly([(x0 + 6, y0 + 6), (x1 - 6, y0 + 6), (ix1 + 8, iy0 - 8), (ix0 - 8, iy0 - 8)], '#6E5634', cls=None)
    doc.poly([(x1 - 6, y0 + 6), (x1 - 6, y1 - 6), (ix1 + 8, iy1 + 8), (ix1 + 8, iy0 - 8)], '#86683F', cls=None)
    doc.path(poly_d(rect_pts(x0 + 20, y0 + 20, x1 - 20, y1 - 20)), 'none', None,
             'stroke="#0B0B10" stroke-width="3" opacity="0.6"')
    # faint warm rim inside the lower edge: the frame can be looked at closely
    doc.lines([[(x0 + 12, y0 + 12), (x1 - 12, y0 + 12)]], PAL['fire'], 4, 'opacity="0.5"')
    # corner curls
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        px, py = cx + sx * 262, cy + sy * 212
        doc.path(circle_d(px, py, 22), PAL['brass'], 't')
        doc.path('M%s,%s Q%s,%s %s,%s' % (f(px - sx * 10), f(py), f(px), f(py + sy * 12), f(px + sx * 8), f(py)),
                 'none', None, 'stroke="#6E5634" stroke-width="4" stroke-linecap="round"')
    # empty backing, with a paler ghost of the picture that used to be there
    doc.poly(rect_pts(ix0, iy0, ix1, iy1), '#161009', cls='t')
    doc.poly(rect_pts(ix0 + 40, iy0 + 34, ix1 - 40, iy1 - 34), '#21180F', cls=None)
    doc.lines([[(ix0 + 6, iy0 + 14), (ix0 + 6, iy1 - 6), (ix1 - 14, iy1 - 6)]], '#05070C', 10, 'opacity="0.6"')


def hatch(doc):
    doc.comment('attic hatch in the ceiling between two beams')
    far_y, near_y = 955, 1065
    k = (near_y - VPY) / (far_y - VPY)
    fx0, fx1 = 540, 810
    outer = [(fx0 - 14, far_y - 10), (fx1 + 14, far_y - 10), ((fx1 + 14) * k * 1.02, near_y + 14),
             ((fx0 - 14) * k * 1.02, near_y + 14)]
    inner = [(fx0, far_y), (fx1, far_y), (fx1 * k, near_y), (fx0 * k, near_y)]
    doc.poly(outer, PAL['wood_dk'], cls='o')
    doc.lines([outer[1:3]], PAL['fire'], 4, 'opacity="0.45"')
    doc.poly(inner, '#3E2B1F', cls='t')
    doc.poly([(fx0 + 10, far_y + 14), (fx1 - 10, far_y + 14), ((fx1 - 10) * k, near_y - 8), ((fx0 + 10) * k, near_y - 8)], '#4A3526', cls=None)
    doc.lines([[(fx0 + (fx1 - fx0) * fr, far_y), ((fx0 + (fx1 - fx0) * fr) * k, near_y)] for fr in (1 / 3.0, 2 / 3.0)],
              OUT, 4)
    # a finger-wide black gap along the far edge
    doc.poly([(fx0 + 6, far_y + 2), (fx1 - 6, far_y + 2), (fx1 - 6, far_y + 12), (fx0 + 6, far_y + 12)], '#000000',
             cls=None)
    # iron ring
    mx = (fx0 + fx1) / 2 * (1 + (k - 1) * 0.5)
    doc.path(ellipse_d(mx, 1000, 26, 22), 'none', None, 'stroke="#0B0B10" stroke-width="14"')
    doc.path(ellipse_d(mx, 1000, 26, 22), 'none', None, 'stroke="%s" stroke-width="7"' % PAL['ironhi'])
    doc.path(rrect_d(mx - 14, 1016, mx + 14, 1034, 4), PAL['iron'], 't')


def paper_wear(doc):
    doc.comment('a water stain running down from the rail by the corner')
    g = doc.lin(0, 640, 0, 120, [(0, '#0B0F18', 0.55), (1, '#0B0F18', 0)])
    doc.path('M1400,640 Q1420,420 1405,250 Q1395,160 1420,120 Q1440,200 1445,330 Q1450,500 1455,640 Z', g)


def scratches(doc):
    doc.comment('gouges low on the wainscot near the right corner')
    segs = []
    for i in range(4):
        x = 1230 + i * 26
        segs.append([(x, -720 + i * 6), (x + 40, -860 + i * 4)])
    doc.lines(segs, OUT, 9)
    doc.lines(segs, PAL['wood2'], 4)


def main(out):
    doc = Doc('wall0', 100)
    w = Wall(-1780, 1470)
    shell(doc, w, 'radial', knots=[(-700, 720)])
    chimney(doc)
    hatch(doc)
    wreath(doc)
    fireplace(doc)
    garland(doc)
    window(doc)
    cupboard(doc)
    sconce(doc)
    frame(doc)
    scratches(doc)
    paper_wear(doc)
    doc.comment('light: room lantern, the wall candle, the embers, the cold window')
    doc.glow(-708, 160, 620, PAL['fire'], 0.20)
    doc.glow(0, -820, 900, PAL['ember'], 0.16, sy=0.55)
    vignette(doc)
    return doc.write(out, NOTE)


if __name__ == '__main__':
    print(main(sys.argv[1] if len(sys.argv) > 1 else content.art('cabin', 'wall0.svg')))
