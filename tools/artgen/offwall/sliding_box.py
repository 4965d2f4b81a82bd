#!/usr/bin/env python3
# "Sliding Puzzle": the carved box seen from above on the floorboards, the tile tray, the eight
# tiles cut from one master (a tin star on black velvet), the lid states and the opened box.
import math
import random
from common import Pic, PAL, f, poly_d, rrect_d, ellipse_d, circle_d, smooth_d, arc_pts

LID = (0, -20)            # centre of the tray, screen units
PITCH = 450               # cell pitch, screen units (4500 in the lid's 0.1 units)
TILE = 440
BOX_W, BOX_H = 2000, 1600
PANEL = 1440              # the lid panel over the tray


def star_pts(cx, cy, r0, r1, rot=90, n=5):
    return [(cx + (r0 if i % 2 == 0 else r1) * math.cos(math.radians(rot + 180 * i / n)),
             cy + (r0 if i % 2 == 0 else r1) * math.sin(math.radians(rot + 180 * i / n))) for i in range(2 * n)]


def tin_star(p, cx, cy, r, eye=True):
    outer = star_pts(cx, cy, r, r * 0.45)
    p.shadow(poly_d(outer), r * 0.035, 0.55)
    p.path(poly_d(outer), '#7F95AB', 't')
    # each point: a lit half and a shaded half, the crease between them
    for i in range(0, 10, 2):
        tip, left, right = outer[i], outer[i - 1], outer[(i + 1) % 10]
        p.path(poly_d([(cx, cy), left, tip]), '#B9C9D6' if i in (0, 2, 8) else '#7F95AB', None)
        p.path(poly_d([(cx, cy), tip, right]), '#E8EEF2' if i in (0, 8) else '#B9C9D6' if i == 2 else '#2E4057', None)
        p.path('M%s,%s L%s,%s' % (f(cx), f(cy), f(tip[0]), f(tip[1])), 'none', None, 'stroke="#0B0B10" stroke-width="2"')
    p.path(poly_d(outer), 'none', 't')
    # punched holes along the points
    holes = []
    for i in range(0, 10, 2):
        tx, ty = outer[i]
        for k in (0.35, 0.55, 0.75):
            holes.append(circle_d(cx + (tx - cx) * k, cy + (ty - cy) * k, r * 0.022))
    p.path(' '.join(holes), '#0B0B10', None, 'fill-opacity="0.8"')
    p.path(circle_d(cx, cy, r * 0.16), PAL['brass'], 't')
    if eye:   # the boss in the middle looks back
        p.path(ellipse_d(cx, cy, r * 0.11, r * 0.065), PAL['ivory'], 'h')
        p.path(circle_d(cx + r * 0.015, cy, r * 0.045), PAL['blood'], None)
        p.path(circle_d(cx + r * 0.015, cy, r * 0.02), '#0B0B10', None)
    p.glow(cx - r * 0.3, cy + r * 0.3, r * 0.5, '#F7D08A', 0.35)


def master(p):
    """The solved picture, 3 x 3 tiles of 450 round (0, 0), screen units."""
    s = PITCH * 1.5
    p.path(rrect_d(-s, -s, s, s, 0), '#0E1726', None)
    rng = random.Random(41)
    nap = [[(x, y), (x + rng.uniform(-30, 30), y + rng.uniform(20, 60))] for x, y in
           [(rng.uniform(-s, s), rng.uniform(-s, s)) for _ in range(160)]]
    p.lines(nap, '#1B2A41', 4, 'stroke-opacity="0.8"')
    p.glow(-250, 300, 900, '#2E4057', 0.6)
    tin_star(p, -40, 40, 560)
    # a single red drop on the velvet, where nobody would put one
    p.path(smooth_d([(420, -460), (400, -500), (420, -530), (440, -500)]), PAL['fresh'], None)


def tray():
    u = 10
    half = PANEL / 2 + 30
    p = Pic(2 * half * u, 2 * half * u, unit=u, seed=42)
    p.path(rrect_d(-half + 10, -half + 10, half - 10, half - 10, 30), PAL['wood0'], 'o')
    p.path(rrect_d(-PITCH * 1.5 - 8, -PITCH * 1.5 - 8, PITCH * 1.5 + 8, PITCH * 1.5 + 8, 8), '#0B0B10', None)
    # the empty corner shows the bottom of the tray: the velvet and a faint pencil "9"
    x, y = PITCH, -PITCH
    p.path(rrect_d(x - TILE / 2, y - TILE / 2, x + TILE / 2, y + TILE / 2, 10), '#0E1726', None)
    p.rim(rrect_d(-half + 30, -half + 30, half - 30, -half + 34, 2), 4, 0.7)
    return p.save('sliding_box/tray.svg', 'The tray of the sliding tiles, in the 0.1-scaled lid units (1500 screen wide).')


def tiles():
    u = 10
    out = []
    for n in range(1, 9):
        r, c = (n - 1) // 3, (n - 1) % 3
        ox, oy = (c - 1) * PITCH, (1 - r) * PITCH
        p = Pic(TILE * u + 40, TILE * u + 40, unit=u, seed=50 + n)
        cid = p.clip(rrect_d(-TILE / 2, -TILE / 2, TILE / 2, TILE / 2, 10))
        p.group('clip-path="%s"' % cid)
        p.group('transform="translate(%s %s)"' % (f(-ox), f(-oy)))
        master(p)
        p.end(); p.end()
        # bevel: lit upper-left edge, dark lower-right, a hair of candle along the bottom
        h = TILE / 2
        p.path(poly_d([(-h, h), (h, h), (h - 12, h - 12), (-h + 12, h - 12), (-h + 12, -h + 12), (-h, -h)]),
               '#FFFFFF', None, 'fill-opacity="0.16"')
        p.path(poly_d([(h, -h), (-h, -h), (-h + 12, -h + 12), (h - 12, -h + 12), (h - 12, h - 12), (h, h)]),
               '#0B0B10', None, 'fill-opacity="0.45"')
        p.path(rrect_d(-h, -h, h, h, 10), 'none', 't')
        p.rim('M%s,%s L%s,%s' % (f(-h + 16), f(-h + 8), f(h - 16), f(-h + 8)), 2, 0.6)
        out.append(p.save('sliding_box/tile_%d.svg' % (n - 1), 'Sliding tile T%d, cut from the star master '
                          '(its own part is the master round (%d, %d)); lid units.' % (n, ox, oy)))
    return out


def floor(p):
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), PAL['wood_xdk'], None)
    rng = random.Random(43)
    for i in range(13):
        x0 = -1920 + i * 300
        p.path(rrect_d(x0 + 4, -1090, x0 + 296, 1090, 4), (PAL['wood0'], PAL['wood_dk'], '#2F2119')[i % 3], 'o')
        yj = rng.uniform(-900, 900)
        p.path('M%s,%s L%s,%s' % (f(x0 + 4), f(yj), f(x0 + 296), f(yj)), 'none', None, 'stroke="#0B0B10" stroke-width="6"')
        segs = [[(x0 + 40 + k * 55 + rng.uniform(-6, 6), -1080 + j * 240) for j in range(10)] for k in range(5)]
        p.lines(segs, PAL['wood_xdk'], 3, 'stroke-opacity="0.5"')
    p.glow(-700, 500, 1600, '#F2A541', 0.16)
    # dust and a few dropped pine needles
    p.lines([[(x, y), (x + 30, y + 12)] for x, y in [(rng.uniform(-1900, 1900), rng.uniform(-1060, 1060)) for _ in range(25)]],
            PAL['pine0'], 5)


def backdrop():
    p = Pic(3840, 2160)
    floor(p)
    g = p.rad(0, 0, 2300, [(0.5, '#0B0B10', 0), (1, '#0B0B10', 0.75)], sy=0.62)
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), g, None)
    return p.save('sliding_box/backdrop.svg', 'Sliding Puzzle backdrop: floorboards under the wardrobe, 3840 x 2160.')


def box_body():
    p = Pic(BOX_W + 120, BOX_H + 120, seed=44)
    w, h = BOX_W / 2, BOX_H / 2
    d = rrect_d(-w, -h, w, h, 40)
    p.path(rrect_d(-w + 10, -h - 30, w + 30, h - 20, 40), '#0B0B10', None, 'fill-opacity="0.55"')
    p.path(d, PAL['wood1'], 'o')
    p.path(rrect_d(-w + 6, -h + 6, w - 6, -h + 60, 30), PAL['wood0'], None)     # the near side, in shade
    p.path(rrect_d(w - 60, -h + 6, w - 6, h - 6, 30), PAL['wood0'], None)
    p.rim('M%s,%s L%s,%s' % (f(-w + 50), f(-h + 12), f(w - 50), f(-h + 12)), 4, 0.7)
    return p.save('sliding_box/box_body.svg', 'The carved box seen from above, 2000 x 1600 (its sides and shadow).')


def carve_border(p, w, h):
    p.path(rrect_d(-w + 40, -h + 40, w - 40, h - 40, 30), 'none', None, 'stroke="#3B2A20" stroke-width="6"')
    # holly carved into the four corners
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = sx * (w - 130), sy * (h - 130)
            for a in (0, 120, 240):
                r = math.radians(a + (45 if sx * sy > 0 else 135))
                lx, ly = cx + 60 * math.cos(r), cy + 60 * math.sin(r)
                p.path(smooth_d([(cx, cy), (lx - 16 * math.sin(r), ly + 16 * math.cos(r)), (cx + 95 * math.cos(r), cy + 95 * math.sin(r)),
                                 (lx + 16 * math.sin(r), ly - 16 * math.cos(r))]), PAL['wood0'], 'h')
            p.path(circle_d(cx, cy, 16), PAL['berry'], 'h')


def box_closed_body():
    p = Pic(BOX_W + 40, BOX_H + 40, seed=45)
    w, h = BOX_W / 2 - 70, BOX_H / 2 - 70
    p.path(rrect_d(-w, -h, w, h, 30), PAL['wood2'], 't')
    g = p.lin(0, h, 0, -h, [(0, PAL['wood1'], 0), (0.45, PAL['wood1'], 0.2), (1, PAL['wood1'], 0.55)])
    p.path(rrect_d(-w, -h, w, h, 30), g, None)
    rng = random.Random(46)
    segs = [[(-w + 20 + j * 160, -h + 40 + k * 70 + rng.uniform(-8, 8)) for j in range(12)] for k in range(20)]
    p.lines(segs, PAL['wood1'], 2, 'stroke-opacity="0.5"')
    carve_border(p, w, h)
    # the recess round the tray
    lx, ly = LID
    p.path(rrect_d(lx - PANEL / 2 - 40, ly - PANEL / 2 - 40, lx + PANEL / 2 + 40, ly + PANEL / 2 + 40, 30), PAL['wood0'], 't')
    p.path(rrect_d(-w, -h, w, h, 30), 'none', 't')
    return p.save('sliding_box/box_closed_body.svg', 'The closed box top: carved frame round the tray.')


def lid_panel(p, state):
    s = PANEL / 2
    # a raised field with bevelled edges: lit along the top and left, shaded along the bottom and
    # right, the light falling off softly across the field (no hard split)
    b = 70
    p.path(rrect_d(-s, -s, s, s, 20), PAL['wood1'], 'o')
    p.path(poly_d([(-s + 8, s - 8), (s - 8, s - 8), (s - b, s - b), (-s + b, s - b), (-s + b, -s + b), (-s + 8, -s + 8)]),
           PAL['wood2'], None, 'fill-opacity="0.85"')
    p.path(poly_d([(s - 8, s - 8), (s - 8, -s + 8), (-s + 8, -s + 8), (-s + b, -s + b), (s - b, -s + b), (s - b, s - b)]),
           PAL['wood0'], None)
    p.path('M%s,%s L%s,%s M%s,%s L%s,%s' % (f(-s + 8), f(s - 8), f(-s + b), f(s - b), f(s - 8), f(-s + 8), f(s - b), f(-s + b)),
           'none', 'h')
    g = p.rad(-s * 0.35, s * 0.45, s * 1.9, [(0, PAL['wood2'], 0.55), (0.55, PAL['wood2'], 0.18), (1, PAL['wood2'], 0)])
    p.path(rrect_d(-s + b, -s + b, s - b, s - b, 8), g, 't')
    # wear: the varnish rubbed pale where fingers pushed the tiles, dents near the edge
    p.path(ellipse_d(-s + 260, -s + 200, 150, 60), PAL['wood2'], None, 'fill-opacity="0.35"')
    p.path(ellipse_d(s - 300, s - 220, 110, 45), PAL['wood2'], None, 'fill-opacity="0.3"')
    p.lines([[(s - 230, -s + 160), (s - 170, -s + 130)], [(-s + 160, s - 260), (-s + 190, s - 320)]], '#0B0B10', 5,
            'stroke-opacity="0.6"')
    rng = random.Random(47)
    grain = []
    for k in range(18):
        y = -s + 60 + k * 76
        pts_ = [(-s + 30 + j * 120, y + 18 * math.sin(j * 0.9 + k) + rng.uniform(-6, 6)) for j in range(12)]
        grain.append(pts_)
    p.group('clip-path="%s"' % p.clip(rrect_d(-s + b, -s + b, s - b, s - b, 8)))
    if state == 'horror':
        # the grain itself bends round two knots and a long hole: a face screaming out of the wood
        feats = [(-200, 230, 150), (200, 230, 150), (0, -250, 230)]

        def warp(x, y):
            for fx, fy, r in feats:
                dx, dy = x - fx, (y - fy) * (0.7 if fy < 0 else 1.0)
                d = math.hypot(dx, dy) or 1.0
                if d < r * 2.6:
                    push = r * r / (d + r * 0.6) * (1 - d / (r * 2.6)) ** 1.2
                    x, y = x + dx / d * push, y + dy / d * push * 1.2
            return x, y
        rows = []
        for k in range(26):
            y = -s + 50 + k * 52
            rows.append([warp(-s + 30 + j * 40, y + 10 * math.sin(j * 0.3 + k * 0.7)) for j in range(37)])
        p.lines(rows, PAL['wood0'], 5, 'stroke-opacity="0.8"')
        # darker heartwood in the hollows of the face
        for fx, fy, r in feats:
            rings = [arc_pts(fx, fy, r * q * (0.8 if fy > 0 else 0.55), r * q * (1.0 if fy > 0 else 1.25), 0, 360, 28)
                     for q in (0.95, 1.15, 1.38)]
            p.lines(rings, PAL['wood0'], 7, 'stroke-opacity="0.85"')
        for sx in (-1, 1):
            eye = smooth_d([(sx * 200 - 70, 250), (sx * 200 - 20, 340), (sx * 200 + 60, 300), (sx * 200 + 70, 200),
                            (sx * 200 + 10, 120), (sx * 200 - 60, 150)])
            p.path(eye, '#0B0B10', 't')
            p.path(circle_d(sx * 200 + sx * 8, 236, 14), PAL['fresh'])
            p.path(circle_d(sx * 200 + sx * 8 - 4, 242, 5), PAL['firecore'], None, 'fill-opacity="0.8"')
            # sap weeping from the knots, gone the colour of old blood
            p.path(smooth_d([(sx * 200 - 14, 130), (sx * 200 + 14, 130), (sx * 200 + 10, -40), (sx * 200 + 18, -110),
                             (sx * 200, -128), (sx * 200 - 16, -100), (sx * 200 - 8, -30)]), PAL['blood'], None,
                   'fill-opacity="0.85"')
            p.path(circle_d(sx * 200 + 2, -118, 16), PAL['blood'])
            # the brows, split along the grain
            p.path('M%s,380 Q%s,460 %s,420' % (f(sx * 330), f(sx * 220), f(sx * 80)), 'none', None,
                   'stroke="#0B0B10" stroke-width="12" stroke-linecap="round"')
        mouth = smooth_d([(0, 10), (-90, -40), (-150, -220), (-120, -430), (-40, -560), (40, -560), (120, -430),
                          (150, -220), (90, -40)])
        p.path(mouth, '#0B0B10', 't')
        p.path(smooth_d([(0, -140), (-70, -240), (-60, -440), (60, -440), (70, -240)]), '#1A0A0A', None)
        # splinters for teeth round the top of the hole
        p.path(poly_d([(-80, -48), (-60, -110), (-40, -30), (-10, -120), (14, -26), (44, -108), (70, -40), (90, -44),
                       (60, -20), (-60, -20)]), PAL['bone'], 'h')
        # cracks running out of the corners of the mouth
        p.path('M-140,-260 L-230,-300 L-260,-380 M140,-260 L220,-320 L280,-330 M-60,-560 L-90,-640',
               'none', None, 'stroke="#0B0B10" stroke-width="9" stroke-linecap="round"')
    else:
        p.lines(grain, PAL['wood0'], 4, 'stroke-opacity="0.6"')
        # the star, burnt shallow into the wood where the tiles were
        p.path(poly_d(star_pts(-40, 40, 520, 520 * 0.45)), 'none', None, 'stroke="#3B2A20" stroke-width="14"')
        p.path(poly_d(star_pts(-40, 40, 470, 470 * 0.45)), 'none', None, 'stroke="#3B2A20" stroke-width="5"')
    p.end()
    if state == 'after':
        p.path('M-60,-600 L-20,-380 L-80,-200 L-10,40 L-60,260', 'none', None, 'stroke="#0B0B10" stroke-width="8"')
        p.path(smooth_d([(-30, -320), (-46, -420), (-40, -560), (-20, -600), (-14, -440)]), PAL['blood'], None,
               'fill-opacity="0.85"')
    p.path(rrect_d(-s, -s, s, s, 20), 'none', 'o')
    p.rim('M%s,%s L%s,%s' % (f(-s + 30), f(-s + 10), f(s - 30), f(-s + 10)), 4, 0.7)


def lids():
    out = []
    for state in ('closed', 'horror', 'after'):
        p = Pic(PANEL + 40, PANEL + 40, seed=48)
        lid_panel(p, state)
        out.append(p.save('sliding_box/box_lid_%s.svg' % state, 'Lid panel over the tray, state %s (one frame for '
                          'all three).' % state))
    return out


def box_open():
    W, H = BOX_W + 40, BOX_H + 480
    p = Pic(W, H, W / 2, 460 + (BOX_H + 40) / 2, seed=49)       # pivot = the box centre
    w, h = BOX_W / 2 - 20, BOX_H / 2 - 20
    # the lid standing open behind, seen from above: a foreshortened panel, its underside lined
    lidp = poly_d([(-w, h - 30), (w, h - 30), (w - 80, h + 420), (-w + 80, h + 420)])
    p.path(lidp, PAL['wood1'], 'o')
    p.path(poly_d([(-w + 60, h + 10), (w - 60, h + 10), (w - 130, h + 370), (-w + 130, h + 370)]), PAL['wood0'], 't')
    p.path(poly_d([(-w + 110, h + 40), (w - 110, h + 40), (w - 170, h + 330), (-w + 170, h + 330)]), '#1B2A41', 't')
    p.path(poly_d([(-w + 110, h + 40), (w - 110, h + 40), (w - 130, h + 110), (-w + 130, h + 110)]), '#0E1726', None)
    p.path(poly_d([(-w + 80, h + 410), (w - 80, h + 410), (w - 84, h + 390), (-w + 84, h + 390)]), PAL['wood2'], None)
    # the rim of the walls, lit along the near edge
    p.path(rrect_d(-w, -h, w, h, 30), PAL['wood2'], 'o')
    p.path(rrect_d(-w + 14, -h + 14, w - 14, -h + 60, 20), PAL['wood1'], None)
    p.path(rrect_d(w - 60, -h + 14, w - 14, h - 14, 20), PAL['wood1'], None)
    iw, ih = w - 90, h - 90                       # inner edge of the rim
    fw, fh = w - 170, h - 210                     # the velvet floor, seen past the inner walls
    fb = -h + 130                                 # the floor's near edge (the near wall hides little)
    floor_ = poly_d([(-fw, fb), (fw, fb), (fw, fh), (-fw, fh)])
    # inner walls: the far one faces us and is the tallest band; the sides lean in
    p.path(rrect_d(-iw, -ih, iw, ih, 14), PAL['wood0'], 't')
    p.path(poly_d([(-iw, ih), (iw, ih), (fw, fh), (-fw, fh)]), '#2A1E17', 'h')
    p.path(poly_d([(-iw, ih), (-fw, fh), (-fw, fb), (-iw, -ih)]), PAL['wood1'], 'h')
    p.path(poly_d([(iw, ih), (iw, -ih), (fw, fb), (fw, fh)]), PAL['wood0'], 'h')
    # the velvet: worn blue-black nap, darker under the far wall, a pale bald rub near the front
    p.path(floor_, '#1B2A41', 't')
    cid = p.clip(floor_)
    p.group('clip-path="%s"' % cid)
    p.path(poly_d([(-fw, fh), (fw, fh), (fw, fh - 130), (-fw, fh - 90)]), '#0E1726', None)
    p.path(poly_d([(fw, fh), (fw, fb), (fw - 90, fb), (fw - 110, fh)]), '#0E1726', None, 'fill-opacity="0.8"')
    p.glow(-250, -80, 760, '#2E4057', 0.75)
    for x, y, rx, ry, a in ((-560, -420, 170, 60, 0.5), (520, -360, 120, 44, 0.4), (-640, 380, 90, 40, 0.3)):
        p.path(ellipse_d(x, y, rx, ry), '#2E4057', None, 'fill-opacity="%s"' % f(a))
    nap = [[(x, y), (x + 22, y + 10), (x + 44, y)] for x, y in
           [(p.rng.uniform(-fw, fw), p.rng.uniform(fb, fh)) for _ in range(70)]
           if not (abs(x) < 380 and abs(y) < 380)]
    p.lines(nap, '#7F95AB', 3, 'stroke-opacity="0.22"')
    # the dent where the star lay: the nap pressed flat, its far walls in shadow, near edges lit
    star = star_pts(0, 0, 430, 196)
    p.path(poly_d(star), '#0E1726', 'h')
    p.path(poly_d(star_pts(0, 14, 410, 186)), '#0B0B10', None, 'fill-opacity="0.6"')
    p.path(poly_d(star_pts(0, -6, 390, 176)), '#1B2A41', None)
    lit = []
    for i in range(10):
        a_, b_ = star[i], star[(i + 1) % 10]
        if (a_[1] + b_[1]) / 2 < 40:
            lit.append([a_, b_])
    p.lines(lit, '#7F95AB', 5, 'stroke-opacity="0.7"')
    # scratches on the inside of the lining, from something that was shut in before the star
    p.lines([[(fw - 180 + k * 26, fb + 110), (fw - 220 + k * 30, fb + 330)] for k in range(4)], PAL['snowsh'], 5,
            'stroke-opacity="0.55"')
    p.end()
    # brass hinges across the seam of lid and wall
    for hx in (-560, 560):
        leaf = rrect_d(hx - 110, h - 110, hx + 110, h + 70, 10)
        p.shadow(leaf, 8, 0.5)
        p.path(leaf, PAL['brass'], 't')
        p.path(rrect_d(hx - 100, h - 100, hx + 100, h - 50, 8), '#7A6038', None)
        p.path(rrect_d(hx - 120, h - 46, hx + 120, h - 14, 14), PAL['brasshi'], 't')
        p.path('M%s,%s L%s,%s M%s,%s L%s,%s' % (f(hx - 40), f(h - 46), f(hx - 40), f(h - 14), f(hx + 40), f(h - 46),
                                                f(hx + 40), f(h - 14)), 'none', 'h')
        for sx, sy in ((-70, 30), (70, 30), (-70, -80), (70, -80)):
            p.path(circle_d(hx + sx, h + sy, 14), PAL['brasshi'], 'h')
            p.path('M%s,%s L%s,%s' % (f(hx + sx - 9), f(h + sy - 5), f(hx + sx + 9), f(h + sy + 5)), 'none', None,
                   'stroke="#0B0B10" stroke-width="3"')
    p.rim('M%s,%s L%s,%s' % (f(-w + 50), f(-h + 12), f(w - 50), f(-h + 12)), 4, 0.7)
    return p.save('sliding_box/box_open.svg', 'The opened box: lining of black velvet, the lid standing open behind.'), p.pivot()


def star_item():
    p = Pic(900, 900, seed=50)
    tin_star(p, 0, 0, 400, eye=False)
    p.rim(smooth_d([(-235, -320), (0, -180), (235, -320)], close=False), 4, 0.7)
    return p.save('sliding_box/star_in_box.svg', 'The tin tree-top star lying in the box.')


if __name__ == '__main__':
    backdrop(); box_body(); box_closed_body(); tray(); tiles(); lids(); print(box_open()[1]); star_item()
