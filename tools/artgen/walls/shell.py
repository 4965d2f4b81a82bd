# The room shell every wall shares: ceiling, log frieze, wallpaper, wainscot, skirting, floor, the
# receding slivers of the neighbouring walls, the ceiling beams and the overall light.
from lib import *

WP_W, WP_H = 180, 240   # wallpaper repeat, wall units
BEAMS = (-1200, -420, 420, 1200)   # beam positions on walls 0 and 2 (mirrored)


def wallpaper_pattern(doc):
    pid = 'paper'
    m = []

    def motif(ox, oy):
        # damask tulip: petal, two curled leaves, stem bead, crown diamond (y up)
        t = lambda x, y: (ox + x, oy + y)
        m.append(('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            *map(f, t(0, 62)), *map(f, t(26, 34)), *map(f, t(30, -14)), *map(f, t(0, -46)),
            *map(f, t(-30, -14)), *map(f, t(-26, 34)), *map(f, t(0, 62))), PAL['paper1']))
        for s in (-1, 1):
            m.append(('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
                *map(f, t(0, -40)), *map(f, t(s * 44, -46)), *map(f, t(s * 66, -4)), *map(f, t(s * 50, 30)),
                *map(f, t(s * 44, 6)), *map(f, t(s * 26, -16)), *map(f, t(0, -26))), PAL['paper1']))
            m.append((circle_d(ox + s * 52, oy + 34, 6), PAL['paper2']))
        m.append(('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            *map(f, t(0, 40)), *map(f, t(12, 22)), *map(f, t(13, -4)), *map(f, t(0, -22)),
            *map(f, t(-13, -4)), *map(f, t(-12, 22)), *map(f, t(0, 40))), PAL['paper2']))
        m.append((circle_d(ox, oy - 62, 7), PAL['paper1']))
        m.append((poly_d([t(0, 74), t(9, 86), t(0, 98), t(-9, 86)]), PAL['paper1']))

    motif(90, 120)
    for cx in (0, WP_W):
        for cy in (0, WP_H):
            motif(cx, cy)
    body = ''.join('<path d="%s" fill="%s"/>' % (d, c) for d, c in m)
    stripes = ('<path d="M45,0 V240 M135,0 V240" stroke="%s" stroke-width="3" stroke-dasharray="2 10" '
               'stroke-linecap="round"/>' % PAL['paper2'])
    doc.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" x="0" y="%s" width="%d" height="%d">'
                    '<rect width="%d" height="%d" fill="%s"/>%s%s</pattern>'
                    % (pid, f(CHAIR), WP_W, WP_H, WP_W, WP_H, PAL['paper0'], body, stripes))
    doc.defs.append('<pattern id="papers" href="#paper" patternTransform="scale(0.42 1)"/>')
    return 'url(#%s)' % pid


def ceiling(doc, w, kind):
    rng = doc.rng
    doc.comment('ceiling')
    g = doc.lin(0, CEIL, 0, 1080, [(0, '#222D40', 1), (1, '#0E1420', 1)])
    doc.poly([(-1920, VPY), (1920, VPY), (1920, 1080), (-1920, 1080)], g, cls=None)
    segs = []
    if kind == 'radial':
        # boards parallel to this wall: seams at equal steps in depth
        for k in range(1, 12):
            t = 1.0 / (1.0 + 0.075 * k)
            y = VPY + (CEIL - VPY) / t
            if y > 1090:
                break
            segs.append([(-1920, y), (1920, y)])
    else:
        # boards running toward the viewer: seams radiate from the vanishing point
        for x in range(-2400, 2401, 150):
            top = VPY + (1100 - VPY)
            k = (1100 - VPY) / (CEIL - VPY)
            segs.append([(x, CEIL), (x * k, 1100)])
    doc.lines(segs, '#090D15', 5)


def floor(doc, w, kind):
    doc.comment('floor')
    g = doc.lin(0, FLOOR, 0, -1080, [(0, '#2A1E17', 1), (1, '#1B130E', 1)])
    doc.poly([(-1920, VPY), (1920, VPY), (1920, -1080), (-1920, -1080)], g, cls=None)
    segs = []
    if kind == 'radial':
        for k in range(1, 6):
            t = 1.0 / (1.0 + 0.02 * k)
            y = VPY + (FLOOR - VPY) / t
            segs.append([(-1920, y), (1920, y)])
    else:
        k = (-1090 - VPY) / (FLOOR - VPY)
        for x in range(-2100, 2101, 170):
            segs.append([(x, FLOOR), (x * k, -1090)])
    doc.lines(segs, OUT, 4)


def logs_band(doc, poly_fn, y0, y1, n, dark=0.0, knots=()):
    """Horizontal log courses between y0 and y1; poly_fn(ya, yb) gives the band polygon."""
    h = (y1 - y0) / n
    for i in range(n):
        ya, yb = y0 + i * h, y0 + (i + 1) * h
        doc.poly(poly_fn(ya, yb), PAL['wood0'], cls='t')
        doc.poly(poly_fn(ya + h * 0.55, yb - 6), PAL['wood1'], cls=None)
        doc.poly(poly_fn(ya + h * 0.8, yb - 10), '#6B4A33', cls=None, extra='opacity="0.6"')
        doc.poly(poly_fn(ya + 3, ya + h * 0.22), PAL['wood_dk'], cls=None)


def wall_bands(doc, w, paper, side=0):
    """Main wall (side 0) or a sliver (side -1 / 1)."""
    if side == 0:
        pf = lambda ya, yb: w.band(ya, yb)
    else:
        pf = lambda ya, yb: w.sband(side, ya, yb)
    # wall plate
    doc.poly(pf(LOGS_TOP, CEIL), PAL['wood_dk'], cls='o')
    doc.poly(pf(LOGS_TOP + 40, CEIL - 6), PAL['wood0'], cls=None)
    logs_band(doc, pf, RAIL, LOGS_TOP, 3)
    # picture rail
    doc.poly(pf(PAPER_TOP, RAIL), PAL['wood0'], cls='t')
    doc.poly(pf(PAPER_TOP + 12, RAIL - 4), PAL['wood2'], cls=None, extra='opacity="0.55"')
    # wallpaper
    doc.poly(pf(CHAIR, PAPER_TOP), paper, cls=None)
    # chair rail
    doc.poly(pf(WAINS, CHAIR), PAL['wood0'], cls='t')
    doc.poly(pf(CHAIR - 16, CHAIR - 4), PAL['wood2'], cls=None, extra='opacity="0.6"')
    doc.poly(pf(WAINS + 3, WAINS + 10), PAL['wood_dk'], cls=None)
    # wainscot boards
    doc.poly(pf(SKIRT, WAINS), '#33241B', cls='t')
    # skirting
    doc.poly(pf(FLOOR, SKIRT), PAL['wood_dk'], cls='t')
    doc.poly(pf(SKIRT - 22, SKIRT - 4), PAL['wood1'], cls=None, extra='opacity="0.8"')
    doc.poly(pf(FLOOR + 4, FLOOR + 16), PAL['wood_xdk'], cls=None)


def wainscot_seams(doc, w, x0=None, x1=None, step=120):
    """Board seams with a lit bevel on each board's left edge (main wall)."""
    rng = doc.rng
    xl = w.cx(-1, SKIRT) if x0 is None else x0
    xr = w.cx(1, SKIRT) if x1 is None else x1
    seams, bevels, grain = [], [], []
    x = -1920 + (xl + 1920) % step
    while x < xr:
        if x > xl + 8:
            seams.append([(x, SKIRT + 2), (x, WAINS - 2)])
            bevels.append([(x + 9, SKIRT + 8), (x + 9, WAINS - 10)])
        for _ in range(2):
            gx = x + rng.uniform(25, step - 25)
            if xl + 10 < gx < xr - 10:
                ya = rng.uniform(SKIRT + 20, WAINS - 200)
                grain.append(grain_v(rng, gx, ya, rng.uniform(90, 220)))
        x += step
    doc.lines(bevels, PAL['wood1'], 6, 'opacity="0.7"')
    doc.lines(seams, OUT, 5)
    doc.lines(grain, PAL['wood_xdk'], 3, 'opacity="0.7"')


def log_details(doc, w, knots=()):
    """Grain streaks, checks and end cracks on the frieze logs; dark knots."""
    rng = doc.rng
    xl, xr = w.cx(-1, RAIL), w.cx(1, RAIL)
    h = (LOGS_TOP - RAIL) / 3
    grain = []
    for i in range(3):
        y0 = RAIL + i * h
        x = xl + rng.uniform(40, 200)
        while x < xr - 120:
            y = y0 + rng.uniform(0.3, 0.7) * h
            L = rng.uniform(120, 320)
            grain.append([(x, y), (x + L * 0.5, y + rng.uniform(-4, 4)), (x + L, y + rng.uniform(-6, 6))])
            x += L + rng.uniform(80, 300)
    doc.lines(grain, PAL['wood_xdk'], 3.5, 'opacity="0.75"')
    # plate bolts
    bolts = []
    x = xl + 160
    while x < xr - 60:
        bolts.append(circle_d(x, (LOGS_TOP + CEIL) / 2 - 4, 9))
        x += 420
    doc.path(' '.join(bolts), PAL['iron'], 't')


def knot_hole(doc, x, y, rx=58, ry=34):
    """A knot hole deep enough for an eye to look out of (the eye is its own object)."""
    doc.path(ellipse_d(x, y, rx + 30, ry + 18), PAL['wood_dk'], 't')
    doc.path(ellipse_d(x, y + 3, rx + 16, ry + 9), '#6B4A33', None, 'opacity="0.7"')
    doc.path(ellipse_d(x, y, rx + 8, ry + 5), PAL['wood_xdk'], 't')
    doc.path(ellipse_d(x, y, rx, ry), '#050507', 'o')
    doc.lines([[(x - rx - 44, y + ry + 6), (x - rx * 0.3, y + ry + 24), (x + rx * 0.5, y + ry + 22), (x + rx + 60, y + ry)],
               [(x - rx - 70, y - ry - 2), (x, y - ry - 22), (x + rx + 40, y - ry - 8)]], PAL['wood_xdk'], 3,
              'opacity="0.8"')
    doc.lines([[(x - rx - 30, y + 2), (x - rx - 60, y + 4)], [(x + rx + 30, y - 2), (x + rx + 70, y - 5)]],
              PAL['wood_xdk'], 3)


def sliver_details(doc, w, side):
    """Seams of the neighbouring wall's wainscot and paper stripes, and its shading."""
    segs = []
    for k in range(1, 8):
        t = 1.0 - 0.07 * k
        xa = w.spt(side, t, SKIRT)
        xb = w.spt(side, t, WAINS)
        if abs(xa[0]) > 1925:
            break
        segs.append([xa, xb])
    doc.lines(segs, OUT, 4)
    e = 1920 * side
    xc = w.cx(side, FLOOR)
    shade = doc.lin(xc, 0, e, 0, [(0, '#05070C', 0.55), (1, '#05070C', 0.25)])
    top = w.edge_y(side, 1080)
    doc.poly([(w.cx(side, FLOOR - 400), FLOOR - 400), (e, w.edge_y(side, FLOOR - 400)), (e, 1400),
              (w.cx(side, 1400), 1400)], shade, cls=None)


def corner_line(doc, w, side):
    a, b = (w.cx(side, FLOOR - 60), FLOOR - 60), (w.cx(side, CEIL), CEIL)
    doc.lines([[a, b]], OUT, 6)
    # soft occlusion on the main wall along the corner
    xc = w.cx(side, 0)
    g = doc.lin(xc, 0, xc - side * 160, 0, [(0, '#05070C', 0.5), (1, '#05070C', 0)])
    doc.poly([(w.cx(side, FLOOR), FLOOR), (w.cx(side, FLOOR) - side * 160, FLOOR),
              (w.cx(side, CEIL) - side * 160, CEIL), (w.cx(side, CEIL), CEIL)], g, cls=None)


def beam(doc, bx, width=110, depth=70):
    """A ceiling beam running straight toward the viewer from the wall plate at x = bx."""
    yb = CEIL - depth
    k = (1500 - VPY) / (yb - VPY)
    x0, x1 = bx - width / 2, bx + width / 2
    far = lambda x, y: (x * (1500 - VPY) / (y - VPY), 1500)
    # visible side face: the one facing the vanishing point
    sx = x1 if bx < 0 else x0
    side = [(sx, yb), far(sx, yb), far(sx, CEIL), (sx, CEIL)]
    bottom = [(x0, yb), (x1, yb), far(x1, yb), far(x0, yb)]
    doc.poly(side, '#241913', cls='o')
    doc.poly(bottom, PAL['wood0'], cls='o')
    # lit stripe along the bottom face and a couple of adze marks
    mid = bx + (-1 if bx > 0 else 1) * width * 0.18
    doc.poly([(mid - 14, yb + 4), (mid + 14, yb + 4), far(mid + 14, yb), far(mid - 14, yb)], PAL['wood1'], cls=None,
             extra='opacity="0.8"')
    doc.lines([[(bx - 20, yb + 30), far(bx - 20, yb + 30)]], PAL['wood_xdk'], 3, 'opacity="0.8"')
    # end bracket on the plate
    doc.poly([(x0 - 18, LOGS_TOP - 70), (x1 + 18, LOGS_TOP - 70), (x1 + 18, LOGS_TOP + 8), (x0 - 18, LOGS_TOP + 8)],
             PAL['wood_dk'], cls='o')
    doc.poly([(x0 - 10, LOGS_TOP - 22), (x1 + 10, LOGS_TOP - 22), (x1 + 10, LOGS_TOP + 2), (x0 - 10, LOGS_TOP + 2)],
             PAL['wood1'], cls=None, extra='opacity="0.6"')
    doc.path(circle_d(bx, LOGS_TOP - 36, 9), PAL['iron'], 't')


def cobweb(doc, x, y, sx, sy, r, spokes=7, rings=4, alpha=0.35):
    """A corner web anchored at (x, y), spreading toward (sx, sy) directions (+-1)."""
    segs = []
    angs = [math.radians(a) for a in [i * 90.0 / (spokes - 1) for i in range(spokes)]]
    ends = [(x + sx * r * math.cos(a), y + sy * r * math.sin(a)) for a in angs]
    for e in ends:
        segs.append([(x, y), e])
    for k in range(1, rings + 1):
        fr = k / (rings + 0.5)
        ring = []
        for i, a in enumerate(angs):
            rr = r * fr * (1 - 0.08 * ((i + k) % 2))
            ring.append((x + sx * rr * math.cos(a), y + sy * rr * math.sin(a)))
        # sag each strand toward the corner
        d = []
        for i in range(len(ring) - 1):
            (ax, ay), (bx, by) = ring[i], ring[i + 1]
            mx, my = (ax + bx) / 2, (ay + by) / 2
            mx += (x - mx) * 0.12
            my += (y - my) * 0.12
            d.append((ax, ay))
            d.append((mx, my))
        d.append(ring[-1])
        segs.append(d)
    doc.lines(segs, PAL['snowlit'], 3, 'opacity="%s"' % alpha)


def shell(doc, w, kind, knots=(), sliver_extra=None):
    paper = wallpaper_pattern(doc)
    ceiling(doc, w, kind)
    floor(doc, w, kind)
    for side in (-1, 1):
        doc.comment('%s sliver of the neighbouring wall' % ('left' if side < 0 else 'right'))
        wall_bands(doc, w, 'url(#papers)', side)
        sliver_details(doc, w, side)
        if sliver_extra:
            sliver_extra(side)
    doc.comment('main wall: plate, log frieze, picture rail, paper, chair rail, wainscot, skirting')
    wall_bands(doc, w, paper, 0)
    log_details(doc, w)
    for (x, y) in knots:
        knot_hole(doc, x, y)
    wainscot_seams(doc, w)
    for side in (-1, 1):
        corner_line(doc, w, side)
    if kind == 'radial':
        doc.comment('ceiling beams (they run from this wall to the opposite one)')
        for bx in BEAMS:
            beam(doc, bx)


def vignette(doc, warm_side=0):
    doc.comment('overall darkness and vignette')
    # one full-frame gradient does both the lantern's faint warmth in the middle and the dark edges
    g = doc.rad(0, -40, 2250, [(0, PAL['fire'], 0.07), (0.3, PAL['fire'], 0.045), (0.5, '#0B0B10', 0.05),
                               (0.82, '#0B0B10', 0.45), (1, '#0B0B10', 0.8)], sy=0.62)
    doc.poly([(-1920, -1080), (1920, -1080), (1920, 1080), (-1920, 1080)], g, cls=None)
    top = doc.lin(0, 1080, 0, 780, [(0, '#05070C', 0.55), (1, '#05070C', 0)])
    doc.poly([(-1920, 780), (1920, 780), (1920, 1080), (-1920, 1080)], top, cls=None)
    if warm_side:
        e = 1920 * warm_side
        g2 = doc.lin(e, 0, e - warm_side * 1300, 0, [(0, PAL['fire'], 0.10), (1, PAL['fire'], 0)])
        doc.poly([(e, -1080), (e - warm_side * 1300, -1080), (e - warm_side * 1300, 1080), (e, 1080)], g2, cls=None)
