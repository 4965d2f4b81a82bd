# Pieces several walls use: masonry, candles and their light, planks, frost, curtains.
from lib import *


def stone_shape(rng, x0, y0, x1, y1, j=7):
    c = min(16, (x1 - x0) / 4, (y1 - y0) / 4)
    p = [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c), (x1 - c, y1), (x0 + c, y1), (x0, y1 - c), (x0, y0 + c)]
    return [(x + rng.uniform(-j, j), y + rng.uniform(-j, j)) for x, y in p]


def masonry(doc, outline_d, x0, y0, x1, y1, rowh=78, wmin=110, wmax=200, tones=None, gap=9, lit_dir=(-1, 1),
            soot=None):
    """Rough stone courses filling the outline (clipped to it)."""
    rng = doc.rng
    tones = tones or (PAL['stone0'], PAL['stone1'], PAL['stone2'], '#272B35')
    cid = doc.clip(outline_d)
    doc.path(outline_d, PAL['mortar'], 'o')
    doc.group('clip-path="%s"' % cid)
    base, lit, hi, sh = [], [], [], []
    y = y0
    row = 0
    while y < y1:
        h = rowh * rng.uniform(0.85, 1.15)
        x = x0 - rng.uniform(0, wmax * 0.6)
        while x < x1:
            wd = rng.uniform(wmin, wmax)
            sx0, sy0, sx1, sy1 = x + gap / 2, y + gap / 2, x + wd - gap / 2, y + h - gap / 2
            base.append(poly_d(stone_shape(rng, sx0, sy0, sx1, sy1)))
            # lit upper part, a bright top edge, a dark lower lip
            ly = sy0 + (sy1 - sy0) * rng.uniform(0.42, 0.55)
            lit.append(poly_d(stone_shape(rng, sx0 + 8, ly, sx1 - 10, sy1 - 7, 4)))
            hi.append(poly_d([(sx0 + 14, sy1 - 11), (sx0 + (sx1 - sx0) * rng.uniform(0.4, 0.8), sy1 - 12)], False))
            sh.append(poly_d(stone_shape(rng, sx0 + 6, sy0 + 4, sx1 - 6, sy0 + 16, 3)))
            x += wd
        y += h
        row += 1
    doc.path(' '.join(base), tones[0], 't')
    doc.path(' '.join(lit), tones[1])
    doc.path(' '.join(sh), tones[3])
    doc.path(' '.join(hi), 'none', None, 'stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.8"' % tones[2])
    if soot:
        doc.path(outline_d, soot)
    doc.end()
    doc.path(outline_d, 'none', 'o')


def flame(doc, x, y, s=1.0, bright=1.0):
    """Candle flame with its bright core; (x, y) is the wick top."""
    doc.glow(x, y + 30 * s, 120 * s, PAL['fire'], 0.45 * bright)
    doc.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(x), f(y + 70 * s), f(x + 22 * s), f(y + 38 * s), f(x + 16 * s), f(y + 4 * s), f(x), f(y - 4 * s),
        f(x - 16 * s), f(y + 4 * s), f(x - 22 * s), f(y + 38 * s), f(x), f(y + 70 * s)), PAL['fire'])
    doc.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(x), f(y + 46 * s), f(x + 10 * s), f(y + 28 * s), f(x + 9 * s), f(y + 6 * s), f(x), f(y + 2 * s),
        f(x - 9 * s), f(y + 6 * s), f(x - 10 * s), f(y + 28 * s), f(x), f(y + 46 * s)), PAL['firecore'])
    doc.lines([[(x, y - 6 * s), (x, y + 10 * s)]], OUT, 3 * s)


def candle(doc, x, y0, h, wd=34, color=None, lit=True, drips=3, s=1.0, hi=None, wax=None):
    """A standing candle from y0 up h units; wax drips down its front; flame at the top."""
    rng = doc.rng
    color = color or PAL['bone']
    x0, x1 = x - wd / 2, x + wd / 2
    top = y0 + h
    doc.path('M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z' % (f(x0), f(y0), f(x1), f(y0), f(x1), f(top - 4),
                                                         f(x), f(top + 6), f(x0), f(top - 4)), color, 't')
    doc.poly([(x0 + 5, y0 + 4), (x0 + wd * 0.38, y0 + 4), (x0 + wd * 0.38, top - 4), (x0 + 5, top - 6)],
             hi or PAL['ivory'], cls=None, extra='opacity="0.7"')
    d = []
    for i in range(drips):
        dx = x0 + rng.uniform(0.15, 0.85) * wd
        L = rng.uniform(0.12, 0.45) * h
        d.append('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z' % (f(dx - 5), f(top), f(dx - 4), f(top - L),
                                                          f(dx), f(top - L - 8), f(dx + 4), f(top - L), f(dx + 5), f(top)))
    doc.path(' '.join(d), wax or PAL['ivory'], None, 'opacity="0.85"')
    if lit:
        flame(doc, x, top + 2, s)


def frost(doc, clip_d, x0, y0, x1, y1, rng, density=1.0, alpha=0.55):
    """Frost creeping in from the edges of a pane: a soft rim plus feathered crystals."""
    cid = doc.clip(clip_d)
    doc.group('clip-path="%s"' % cid)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rx, ry = (x1 - x0) / 2, (y1 - y0) / 2
    g = doc.rad(cx, cy, max(rx, ry) * 1.25, [(0, PAL['snow'], 0), (0.6, PAL['snow'], 0.05), (0.85, PAL['snow'], 0.35),
                                              (1, PAL['snow'], 0.7)], sy=ry / max(rx, ry) if rx >= ry else 1.0)
    doc.path(poly_d(rect_pts(x0, y0, x1, y1)), g)
    segs = []
    corners = [(x0, y0, 1, 1), (x1, y0, -1, 1), (x1, y1, -1, -1), (x0, y1, 1, -1)]
    for (ax, ay, sx, sy) in corners:
        for k in range(int(7 * density)):
            a = math.radians(rng.uniform(8, 82))
            L = rng.uniform(0.18, 0.42) * min(rx, ry) * 1.6
            px, py = ax + sx * rng.uniform(0, 0.35) * rx * (k % 2), ay + sy * rng.uniform(0, 0.35) * ry * ((k + 1) % 2)
            ex, ey = px + sx * L * math.cos(a), py + sy * L * math.sin(a)
            segs.append([(px, py), (ex, ey)])
            # feathers
            for fk in range(1, 4):
                fr = fk / 4.0
                bx, by = px + (ex - px) * fr, py + (ey - py) * fr
                fl = L * 0.22 * (1 - fr * 0.6)
                for da in (-0.7, 0.7):
                    aa = a + da
                    segs.append([(bx, by), (bx + sx * fl * math.cos(aa), by + sy * fl * math.sin(aa))])
    doc.lines(segs, PAL['snow'], 3, 'opacity="%s"' % alpha)
    doc.end()


def night_view(doc, clip_d, x0, y0, x1, y1, rng, ground=0.22, trees=True):
    """The snowy night outside a pane: sky, far pines, drifts, a few flakes."""
    cid = doc.clip(clip_d)
    doc.group('clip-path="%s"' % cid)
    g = doc.lin(0, y1, 0, y0, [(0, PAL['night0'], 1), (0.7, PAL['night1'], 1), (1, '#3B5070', 1)])
    doc.path(poly_d(rect_pts(x0, y0, x1, y1)), g)
    gy = y0 + (y1 - y0) * ground
    if trees:
        d = []
        x = x0 - 30
        while x < x1 + 30:
            h = rng.uniform(0.18, 0.36) * (y1 - y0)
            wd = rng.uniform(50, 90)
            base = gy + rng.uniform(-6, 10)
            d.append(poly_d([(x - wd / 2, base), (x - wd * 0.28, base + h * 0.4), (x - wd * 0.36, base + h * 0.4),
                             (x - wd * 0.15, base + h * 0.75), (x - wd * 0.22, base + h * 0.75), (x, base + h),
                             (x + wd * 0.22, base + h * 0.75), (x + wd * 0.15, base + h * 0.75),
                             (x + wd * 0.36, base + h * 0.4), (x + wd * 0.28, base + h * 0.4), (x + wd / 2, base)]))
            x += rng.uniform(40, 80)
        doc.path(' '.join(d), '#0A111D')
    # drifts
    doc.path('M%s,%s Q%s,%s %s,%s T%s,%s L%s,%s L%s,%s Z' % (
        f(x0 - 10), f(gy + 14), f(x0 + (x1 - x0) * 0.3), f(gy + 40), f((x0 + x1) / 2), f(gy + 8),
        f(x1 + 10), f(gy + 22), f(x1 + 10), f(y0 - 10), f(x0 - 10), f(y0 - 10)), PAL['snowsh'])
    doc.path('M%s,%s Q%s,%s %s,%s T%s,%s L%s,%s L%s,%s Z' % (
        f(x0 - 10), f(gy - 10), f(x0 + (x1 - x0) * 0.25), f(gy + 14), f(x0 + (x1 - x0) * 0.55), f(gy - 14),
        f(x1 + 10), f(gy - 2), f(x1 + 10), f(y0 - 10), f(x0 - 10), f(y0 - 10)), PAL['snowlit'])
    flakes = []
    for _ in range(int((x1 - x0) * (y1 - y0) / 5000)):
        fx, fy = rng.uniform(x0, x1), rng.uniform(gy, y1)
        flakes.append(circle_d(fx, fy, rng.uniform(2.5, 6)))
    doc.path(' '.join(flakes), PAL['snow'], None, 'opacity="0.8"')
    doc.end()


def curtain(doc, x0, x1, ytop, ybot, tie_y, tie_x, rng, tones=('#2E4057', '#3C5270', '#1B2A41')):
    """A curtain hanging from ytop, gathered at (tie_x, tie_y) and flaring below it."""
    mid = (x0 + x1) / 2
    # outline: top spans x0..x1, pinches to the tie, then flares out to the hem
    hem_l, hem_r = x0 - 10, x1 + 10
    pinch = 0.35 * (x1 - x0)
    tl = tie_x - pinch / 2
    tr = tie_x + pinch / 2
    d = ('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(x0), f(ytop), f(x1), f(ytop), f(x1), f(tie_y + 140), f(tr), f(tie_y), f(tr + 10), f(tie_y - 120),
        f(hem_r), f(ybot), f(hem_l), f(ybot), f(tl - 10), f(tie_y - 120), f(tl), f(tie_y), f(x0), f(tie_y + 140),
        f(x0), f(ytop)))
    doc.path(d, tones[0], 'o')
    cid = doc.clip(d)
    doc.group('clip-path="%s"' % cid)
    n = 5
    folds_lit, folds_dk = [], []
    for i in range(n):
        fr = (i + 0.5) / n
        xa = x0 + (x1 - x0) * fr
        xt = tl + (tr - tl) * fr
        xb = hem_l + (hem_r - hem_l) * fr
        wA, wT, wB = (x1 - x0) / n * 0.35, pinch / n * 0.35, (hem_r - hem_l) / n * 0.35
        folds_lit.append(poly_d([(xa - wA, ytop), (xa, ytop), (xt, tie_y), (xb, ybot), (xb - wB, ybot), (xt - wT, tie_y)]))
        folds_dk.append(poly_d([(xa + wA * 0.4, ytop), (xa + wA * 1.2, ytop), (xt + wT * 1.2, tie_y),
                                (xb + wB * 1.2, ybot), (xb + wB * 0.4, ybot), (xt + wT * 0.4, tie_y)]))
    doc.path(' '.join(folds_lit), tones[1], None, 'opacity="0.8"')
    doc.path(' '.join(folds_dk), tones[2], None, 'opacity="0.9"')
    doc.end()
    # tie-back and tassel
    doc.path(rrect_d(tl - 18, tie_y - 16, tr + 18, tie_y + 16, 10), PAL['brass'], 't')
    doc.lines([[(tl - 10, tie_y + 6), (tr + 10, tie_y + 6)]], PAL['brasshi'], 4)
    side = 1 if tie_x > mid else -1
    doc.path('M%s,%s L%s,%s L%s,%s Z' % (f(tie_x + side * 30), f(tie_y - 10), f(tie_x + side * 52), f(tie_y - 90),
                                          f(tie_x + side * 14), f(tie_y - 86)), PAL['brass'], 't')
