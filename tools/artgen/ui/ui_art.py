#!/usr/bin/env python3
"""Writes Hollowmere's shared UI pictures (content/art/ui/*.svg): python3 ui_art.py [OUTDIR]."""
import math
import os
import random
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from hmart import content  # noqa: E402
from hmart.geom import rot  # noqa: E402,F401
from hmart.palette import (INK, NIGHT0, NIGHT1, NIGHT2, SNOW, CANDLE, CANDLE_CORE, EMBER,  # noqa: E402,F401
                           PINE0, PINE1, BERRY, WOOD0, WOOD1, WOOD2, BRASS, BRASS_HI, IRON, BONE, IVORY,
                           BLOOD_DRY, BLOOD, MOON_RED, SNOW_RED)
from hmart.palette import FROST as FROST_LIT, FROST_SH as FROST_SHADE  # noqa: E402
from hmart.svg import f, svg_open, pt as P, circle_d as circle_path  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else content.art('ui')


# ---- numbers and paths -------------------------------------------------------------------------

def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def length(a):
    return math.hypot(a[0], a[1])


def norm(a):
    l = length(a)
    return (a[0] / l, a[1] / l)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def poly(points):
    return 'M' + ' L'.join(P(p) for p in points) + ' Z'


def polyline(points):
    return 'M' + ' L'.join(P(p) for p in points)


def rounded(points, radii):
    """Closed path through `points` with each corner rounded by a quadratic of the given radius."""
    n = len(points)
    if not isinstance(radii, (list, tuple)):
        radii = [radii] * n
    cuts = []
    for i in range(n):
        p, a, b = points[i], points[i - 1], points[(i + 1) % n]
        r = radii[i]
        da, db = length(sub(a, p)), length(sub(b, p))
        ra, rb = min(r, da / 2), min(r, db / 2)
        cuts.append((add(p, mul(norm(sub(a, p)), ra)), p, add(p, mul(norm(sub(b, p)), rb))))
    d = 'M' + P(cuts[0][2])
    for i in range(1, n + 1):
        a, p, b = cuts[i % n]
        d += f' L{P(a)} Q{P(p)} {P(b)}'
    return d + ' Z'


def smooth(points, closed=False, tension=1.0):
    """Catmull-Rom through points as cubic Béziers."""
    pts = list(points)
    n = len(pts)
    d = 'M' + P(pts[0])
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = add(p1, mul(sub(p2, p0), tension / 6))
        c2 = sub(p2, mul(sub(p3, p1), tension / 6))
        d += f' C{P(c1)} {P(c2)} {P(p2)}'
    return d + (' Z' if closed else '')


def rrect(x, y, w, h, r):
    return (f'M{f(x + r)},{f(y)} H{f(x + w - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} '
            f'V{f(y + h - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(y + h)} H{f(x + r)} '
            f'A{f(r)},{f(r)} 0 0 1 {f(x)},{f(y + h - r)} V{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + r)},{f(y)} Z')


def inside(pt, polygon):
    x, y = pt
    c = False
    n = len(polygon)
    for i in range(n):
        x1, y1 = polygon[i]
        x2, y2 = polygon[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def outward(polygon, i):
    p, q = polygon[i], polygon[(i + 1) % len(polygon)]
    d = norm(sub(q, p))
    n = (d[1], -d[0])
    m = lerp(p, q, 0.5)
    if inside(add(m, mul(n, 0.5)), polygon):
        n = (-n[0], -n[1])
    return n


# ---- document ----------------------------------------------------------------------------------

def svg(name, w, h, about, body):
    text = svg_open(w, h, about) + body + '</svg>\n'
    assert '<text' not in text and 'href' not in text and 'filter' not in text
    content.write(os.path.join(OUT, name), text)


def el(tag, **attrs):
    parts = []
    for k, v in attrs.items():
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float):
            v = f(v)
        parts.append(f'{k}="{v}"')
    return f'<{tag} ' + ' '.join(parts) + '/>\n'


def path(d, **attrs):
    return el('path', d=d, **attrs)


def group(content, **attrs):
    a = ' '.join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<g {a}>\n{content}</g>\n'


def outlined(d, fill, sw, ink=INK):
    return path(d, fill=fill, stroke=ink, stroke_width=f(sw), stroke_linejoin='round', stroke_linecap='round')


def lin_grad(id_, x1, y1, x2, y2, stops, units='userSpaceOnUse'):
    s = ''.join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else '') + '/>'
                for o, c, a in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="{units}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" '
            f'y2="{f(y2)}">{s}</linearGradient>\n')


def rad_grad(id_, cx, cy, r, stops, units='userSpaceOnUse', extra=''):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else '') + '/>'
                for o, c, a in stops)
    def g(v):  # fractions of a bounding box need more than one decimal
        return f'{v:.4f}'.rstrip('0').rstrip('.') if units == 'objectBoundingBox' else f(v)
    return (f'<radialGradient id="{id_}" gradientUnits="{units}" cx="{g(cx)}" cy="{g(cy)}" r="{g(r)}"{extra}>'
            f'{s}</radialGradient>\n')


# ---- shape sampling ----------------------------------------------------------------------------

def rounded_pts(points, radii, seg=8):
    """The outline `rounded` draws, as points."""
    n = len(points)
    if not isinstance(radii, (list, tuple)):
        radii = [radii] * n
    out = []
    for i in range(n):
        p, a, b = points[i], points[i - 1], points[(i + 1) % n]
        r = radii[i]
        da, db = length(sub(a, p)), length(sub(b, p))
        ra, rb = min(r, da / 2), min(r, db / 2)
        s, e = add(p, mul(norm(sub(a, p)), ra)), add(p, mul(norm(sub(b, p)), rb))
        for k in range(seg + 1):
            t = k / seg
            out.append(add(add(mul(s, (1 - t) ** 2), mul(p, 2 * t * (1 - t))), mul(e, t * t)))
    return out


def rrect_pts(x, y, w, h, r, seg=10):
    out = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for k in range(seg + 1):
            a = math.radians(a0 + 90 * k / seg)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def circle_pts(cx, cy, r, n=72):
    return [(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n)) for k in range(n)]


def crossings(polys, x):
    ys = []
    for pts in polys:
        n = len(pts)
        for i in range(n):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
            if (x1 <= x < x2) or (x2 <= x < x1):
                ys.append(y1 + (y2 - y1) * (x - x1) / (x2 - x1))
    return ys


def smoothstep(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def snowfall(polys, T, rng, sw, step=None, max_deg=58, sink=None, xr=None, shade=True):
    """Snow lying on whatever of the shapes faces up: fill, its top line in ink, and a shade seam.

    polys: outlines (lists of points) seen from above as one; T: the deepest snow, in units.
    Returns SVG drawn over the shape (the shape's own outline included beneath it)."""
    step = step or max(2.0, T / 3)
    sink = sw * 0.5 + 1.5 if sink is None else sink
    xs_all = [p[0] for pts in polys for p in pts]
    x0, x1 = (min(xs_all), max(xs_all)) if xr is None else xr
    xs = []
    x = x0 + step * 0.5
    while x < x1:
        xs.append(x)
        x += step
    tops = []
    for x in xs:
        ys = crossings(polys, x)
        tops.append(min(ys) if ys else None)
    phase, phase2 = rng.uniform(0, 6.3), rng.uniform(0, 6.3)
    pieces, cur = [], []
    for i, x in enumerate(xs):
        y = tops[i]
        ok = y is not None
        if ok:
            yl = tops[i - 1] if i > 0 and tops[i - 1] is not None else y
            yr = tops[i + 1] if i + 1 < len(xs) and tops[i + 1] is not None else y
            if abs(yl - y) > step * 2.5 or abs(yr - y) > step * 2.5:
                ok = False  # a cliff: snow does not bridge it
            else:
                ang = math.atan(abs(yr - yl) / (2 * step))
                c = (math.cos(ang) - math.cos(math.radians(max_deg))) / (1 - math.cos(math.radians(max_deg)))
                depth = T * max(0.0, c) ** 0.6
                depth *= 1 + 0.2 * math.sin(x / (T * 1.9) + phase) + 0.1 * math.sin(x / (T * 0.8) + phase2)
                ok = depth > min(sw * 1.2, T * 0.5)  # no long, hair-thin tails
        if ok:
            cur.append((x, y, depth))
        elif cur:
            pieces.append(cur)
            cur = []
    if cur:
        pieces.append(cur)
    out = ''
    for pc in pieces:
        n = len(pc)
        if n < 4:
            continue
        span = (n - 1) * step
        top, bottom = [], []
        for i, (x, y, d) in enumerate(pc):
            k = smoothstep(min(i, n - 1 - i) * step / min(T * 1.5, span / 2))
            top.append((x, y - d * k))
            bottom.append((x, y + sink * k * k))
        # ends: start and finish on the outline itself
        top[0] = (pc[0][0], pc[0][1])
        top[-1] = (pc[-1][0], pc[-1][1])
        d = smooth(top) + ' L' + ' L'.join(P(p) for p in reversed(bottom[1:-1])) + ' Z'
        out += path(d, fill=SNOW)
        if shade:
            seam = [(x, y + sink * smoothstep(min(i, n - 1 - i) * step / min(T * 1.5, span / 2)) ** 2 - 0.5)
                    for i, (x, y, _) in enumerate(pc)][2:-2]
            if len(seam) > 2:
                out += path(smooth(seam), fill='none', stroke=FROST_SHADE, stroke_width=f(max(1.5, sw * 0.45)),
                            stroke_linecap='round')
        out += path(smooth(top), fill='none', stroke=INK, stroke_width=f(sw), stroke_linecap='round',
                    stroke_linejoin='round')
    return out


def icicles_under(polys, specs, sw, sink=None):
    """Icicles hanging from the underside of the shapes. specs: (x, length, width). Draw before the shape."""
    sink = sw * 0.5 + 2 if sink is None else sink
    out = ''
    for x, L, w in specs:
        yl = max(crossings(polys, x - w / 2) or [None]) if crossings(polys, x - w / 2) else None
        yr = max(crossings(polys, x + w / 2)) if crossings(polys, x + w / 2) else None
        yc = max(crossings(polys, x)) if crossings(polys, x) else None
        if yl is None or yr is None or yc is None:
            continue
        l, r = (x - w / 2, yl - sink), (x + w / 2, yr - sink)
        tip = (x + w * 0.06, yc + L)
        d = (f'M{P(l)} C{P((l[0] + w * 0.12, l[1] + (tip[1] - l[1]) * 0.5))} '
             f'{P((tip[0] - w * 0.1, tip[1] - L * 0.3))} {P(tip)} '
             f'C{P((tip[0] + w * 0.12, tip[1] - L * 0.32))} {P((r[0] - w * 0.1, r[1] + (tip[1] - r[1]) * 0.45))} {P(r)} Z')
        out += path(d, fill=FROST_LIT, stroke=INK, stroke_width=f(sw * 0.7), stroke_linejoin='round')
        hl0 = (x - w * 0.2, yc + 1)
        hl1 = (x - w * 0.02, yc + L * 0.6)
        out += path(f'M{P(hl0)} L{P(hl1)}', stroke=SNOW, stroke_width=f(max(1.2, w * 0.16)), stroke_linecap='round',
                    fill='none')
    return out


def rivet(cx, cy, r, sw):
    return (el('circle', cx=f(cx), cy=f(cy), r=f(r), fill=BRASS, stroke=INK, stroke_width=f(sw)) +
            el('circle', cx=f(cx - r * 0.28), cy=f(cy - r * 0.28), r=f(r * 0.36), fill=BRASS_HI))


# ---- frost -------------------------------------------------------------------------------------

def feather(rng, start, angle, size, width, out, depth=1, curl=None):
    """A frost feather: a gently curving stem with barbs swept toward its tip."""
    curl = rng.uniform(-16, 16) if curl is None else curl
    n = max(4, min(14, int(size / 14)))
    p, a = start, angle
    stem = [p]
    for i in range(n):
        a += curl / n + rng.uniform(-4, 4)
        p = add(p, (math.cos(math.radians(a)) * size / n, math.sin(math.radians(a)) * size / n))
        stem.append(p)
        left = 1 - i / n
        if i < n - 1:
            for side in (-1, 1):
                bl = size * 0.28 * left * rng.uniform(0.7, 1.1)
                if bl < 4:
                    continue
                ba = a + side * rng.uniform(42, 58)
                if depth > 0 and bl > 56:
                    feather(rng, p, ba, bl, width * 0.6, out, depth - 1, curl=side * 6)
                else:
                    q = add(p, (math.cos(math.radians(ba)) * bl, math.sin(math.radians(ba)) * bl))
                    out.append((width * 0.55, [p, q]))
    out.append((width, stem))


def frost_svg(lines, colour, opacity):
    by_w = {}
    for w, pts in lines:
        key = round(max(w, 0.8) * 2) / 2
        by_w.setdefault(key, []).append(polyline(pts))
    s = ''
    for w in sorted(by_w, reverse=True):
        s += path(' '.join(by_w[w]), fill='none', stroke=colour, stroke_width=f(w), stroke_linecap='round',
                  stroke_linejoin='round', opacity=opacity)
    return s


def rime(id_, corner, reach, opacity):
    """A soft patch of rime round a corner: a radial gradient (defs) and the circle that shows it."""
    x, y = corner
    g = rad_grad(id_, x, y, reach, [(0, SNOW, opacity), (0.45, SNOW, opacity * 0.55), (1, SNOW, 0)])
    return g, el('circle', cx=f(x), cy=f(y), r=f(reach), fill=f'url(#{id_})')


# ---- chevron arrows ----------------------------------------------------------------------------

def chevron_points(a, h1, h2, t):
    """A chevron pointing up (-y) around the origin: apex, right outer end, right inner end, inner apex, ..."""
    apex = (0, -h1)
    ro = (a, h2)
    d = norm(sub(ro, apex))
    nin = (-d[1], d[0])
    ri = add(ro, mul(nin, t))
    p0 = add(apex, mul(nin, t))
    s = -p0[0] / d[0]
    ai = (0, p0[1] + d[1] * s)
    return [apex, ro, ri, ai, (-ri[0], ri[1]), (-ro[0], ro[1])]


def chevron(centre, angle, a, h1, h2, t, sw, rng, uid, snow, icicle_n, rivets):
    """One frosted wrought-iron chevron. Returns (defs, behind, body): `behind` goes under everything."""
    base = chevron_points(a, h1, h2, t)
    pts = [add(rot(p, angle), centre) for p in base]
    k = t * 0.34
    radii = [k * 0.7, k, k, k * 0.35, k, k]
    d = rounded(pts, radii)
    outline = rounded_pts(pts, radii)
    defs = f'<clipPath id="body{uid}"><path d="{d}"/></clipPath>\n'
    # lit arm: the one nearer the top-left light
    def centroid(ps):
        return (sum(p[0] for p in ps) / len(ps), sum(p[1] for p in ps) / len(ps))
    arm_l = [pts[0], pts[5], pts[4], pts[3]]
    arm_r = [pts[0], pts[1], pts[2], pts[3]]
    cl, cr = centroid(arm_l), centroid(arm_r)
    lit_left = (cl[0] + cl[1]) <= (cr[0] + cr[1])
    half = [(-400, -400), (0, -400), (0, 400), (-400, 400)] if lit_left else [(400, -400), (0, -400), (0, 400), (400, 400)]
    lit = [add(rot(p, angle), centre) for p in half]
    lit_arm = arm_l if lit_left else arm_r
    # icicles hang from the underside, spread over its middle
    xs = [p[0] for p in outline]
    lo, hi = min(xs), max(xs)
    specs = []
    if icicle_n:
        for fx, fl, fw in ((0.24, 1.0, 1.0), (0.7, 0.7, 0.85), (0.42, 0.55, 0.75))[:icicle_n]:
            specs.append((lo + (hi - lo) * fx + rng.uniform(-3, 3), t * 0.7 * fl, t * 0.6 * fw))
    behind = icicles_under([outline], specs, sw)
    body = path(d, fill=FROST_SHADE)
    g = path(poly(lit), fill=FROST_LIT)
    # a frost sheen along the lit arm, and a warm rim on the underside of the shaded one
    p_out0, p_out1 = (lit_arm[0], lit_arm[1])
    inward = norm(sub(lerp(lit_arm[2], lit_arm[3], 0.5), lerp(p_out0, p_out1, 0.5)))
    s0 = add(lerp(p_out0, p_out1, 0.2), mul(inward, t * 0.3))
    s1 = add(lerp(p_out0, p_out1, 0.8), mul(inward, t * 0.3))
    g += path(polyline([s0, s1]), fill='none', stroke=SNOW, stroke_width=f(t * 0.14), stroke_linecap='round',
              opacity='0.8')
    dark_arm = arm_r if lit_left else arm_l
    r0 = add(lerp(dark_arm[3], dark_arm[2], 0.2), mul(norm(sub(lerp(dark_arm[0], dark_arm[1], 0.5),
                                                                 lerp(dark_arm[3], dark_arm[2], 0.5))), t * 0.2))
    r1 = add(lerp(dark_arm[3], dark_arm[2], 0.85), mul(norm(sub(lerp(dark_arm[0], dark_arm[1], 0.5),
                                                                  lerp(dark_arm[3], dark_arm[2], 0.5))), t * 0.2))
    g += path(polyline([r0, r1]), fill='none', stroke=CANDLE, stroke_width=f(sw * 0.6), stroke_linecap='round',
              opacity='0.55')
    body += group(g, clip_path=f'url(#body{uid})')
    body += path(d, fill='none', stroke=INK, stroke_width=f(sw), stroke_linejoin='round')
    if snow:
        body += snowfall([outline], snow, rng, sw, max_deg=66)
    if rivets:
        ap = lerp(pts[0], pts[3], 0.5)
        body += rivet(ap[0], ap[1], t * 0.17, sw * 0.5)
        for o, i in ((1, 2), (5, 4)):
            e = lerp(pts[o], pts[i], 0.5)
            towards = norm(sub(ap, e))
            e = add(e, mul(towards, t * 0.55))
            body += rivet(e[0], e[1], t * 0.12, sw * 0.5)
    return defs, behind, body, [d]


def shadow(ds, sw, dy, spread=2.2):
    return group(path(' '.join(ds), fill=INK, stroke=INK, stroke_width=f(sw * spread), stroke_linejoin='round'),
                 transform=f'translate(0,{f(dy)})', opacity='0.45')


def arrow_svg(name, w, h, angle, about, double=False, k=1.0, sw=4.0, icicles=2, rivets=True, snow=True, shown=1.0):
    """shown: the scale the picture is shown at; it is drawn in screen units and scaled up by 1 / shown."""
    rng = random.Random(name)
    W, H = w, h
    w, h = w * shown, h * shown
    c = (w / 2, h / 2)
    parts = []
    if double:
        ax = rot((0, -1), angle)
        for j, off in enumerate((-17, 17)):  # back one first
            front = j == 1
            parts.append(chevron(add(c, mul(ax, off * k)), angle, 58 * k, 30 * k, 22 * k, 23 * k, sw, rng, j,
                                 snow=7 * k if snow else 0, icicle_n=(2 if front else 0) if icicles else 0,
                                 rivets=front and rivets))
    else:
        parts.append(chevron(add(c, rot((0, 6 * k), angle)), angle, 92 * k, 48 * k, 30 * k, 34 * k, sw, rng, 0,
                             snow=10 * k if snow else 0, icicle_n=icicles, rivets=rivets))
    body = '<defs>\n' + ''.join(p[0] for p in parts) + '</defs>\n'
    body += shadow([d for p in parts for d in p[3]], sw, max(4 * k, sw))
    for p in parts:
        body += p[1] + p[2]
    if shown != 1.0:
        a = body.index('</defs>\n') + len('</defs>\n')
        body = body[:a] + group(body[a:], transform=f'scale({1 / shown:.4f})')
    svg(name, W, H, about, body)


# ---- the gear-snowflake options icon -----------------------------------------------------------

def option_icon():
    w = h = 160
    c = (80, 78)
    sw = 4
    rng = random.Random('option')
    # twelve gear teeth; every other one grows a crystal point, so the gear is also a snowflake
    pts, radii = [], []
    rb, rt = 47, 58
    for i in range(12):
        a = i * 30
        tooth = [(a - 9, rb, 2.5), (a - 6, rt, 2.5)]
        if i % 2 == 0:
            tooth += [(a - 2.6, rt + 3, 1), (a, rt + 15, 1), (a + 2.6, rt + 3, 1)]
        tooth += [(a + 6, rt, 2.5), (a + 9, rb, 2.5), (a + 12, rb, 0), (a + 15, rb, 0), (a + 18, rb, 0)]
        for da, r, rr in tooth:
            pts.append(add(c, rot((0, -r), da)))
            radii.append(rr)
    gear = rounded(pts, radii)
    gear_pts = rounded_pts(pts, radii, seg=3)
    hole = circle_path(c[0], c[1], 12)
    body = '<defs>\n'
    body += f'<clipPath id="gear"><path d="{gear} {hole}" clip-rule="evenodd"/></clipPath>\n'
    body += rad_grad('hub', c[0] - 6, c[1] - 6, 28, [(0, BRASS_HI, 1), (0.55, BRASS, 1), (1, WOOD2, 1)])
    body += '</defs>\n'
    body += shadow([gear], sw, 4)
    face = path(gear + ' ' + hole, fill=FROST_SHADE, fill_rule='evenodd')
    face += path(poly([(0, 0), (160, 0), (0, 160)]), fill=FROST_LIT)
    # the snowflake engraved on the face, one arm under every crystal point
    eng = ''
    for i in range(6):
        a = i * 60
        eng += polyline([add(c, rot((0, -r), a)) for r in (27, 47)]) + ' '
        for r0, bl in ((35, 7), (42, 5)):
            p = add(c, rot((0, -r0), a))
            for side in (-1, 1):
                eng += polyline([p, add(p, rot((0, -bl), a + side * 55))]) + ' '
    face += path(eng, fill='none', stroke=NIGHT2, stroke_width='2.4', stroke_linecap='round', opacity='0.8')
    face += path(eng, fill='none', stroke=SNOW, stroke_width='1.1', stroke_linecap='round',
                 transform='translate(-0.8,-0.8)')
    body += group(face, clip_path='url(#gear)')
    body += path(gear + ' ' + hole, fill='none', stroke=INK, stroke_width=f(sw), stroke_linejoin='round')
    ring = circle_path(c[0], c[1], 23) + ' ' + circle_path(c[0], c[1], 12)
    body += path(ring, fill='url(#hub)', fill_rule='evenodd', stroke=INK, stroke_width='3', stroke_linejoin='round')
    body += path(f'M{f(c[0] - 15)},{f(c[1] - 8)} A17,17 0 0 1 {f(c[0] - 4)},{f(c[1] - 17)}', fill='none',
                 stroke=BRASS_HI, stroke_width='2.5', stroke_linecap='round')
    body += snowfall([gear_pts], 5, rng, sw, step=1.2, max_deg=35, shade=False)
    svg('option_icon.svg', w, h, 'Options icon, 160 x 160, pivot centre: a frosted iron gear that is also a snowflake.',
        body)


def hand_cursor():
    """The pointer over anything a click reaches: a knitted mitten-glove pointing up, ivory with a red
    cuff, in the props' ink outline. 64 x 64; the fingertip, the click's point, at (21, 3)."""
    w = h = 64
    sw = 3
    body = shadow([rrect(15, 22, 36, 30, 8)], sw, 2, spread=1.4)
    # the palm with three curled fingers along its top, then the thumb across it and the index up
    body += outlined(rrect(16, 24, 34, 26, 8), IVORY, sw)
    for x0 in (27, 34.5, 42):
        body += outlined(rrect(x0, 21, 8.5, 14, 4.2), IVORY, sw)
    body += outlined(rounded([(7, 33), (13, 30), (22, 38), (24, 44), (18, 46), (8, 39)], [3, 4, 4, 3, 3, 3]),
                     IVORY, sw)
    body += outlined(rrect(16, 2, 10.5, 36, 5.2), IVORY, sw)
    # the knit's rows, faint, and the cuff with its snow-white trim
    rows = ' '.join(polyline([(19, y), (24, y)]) for y in (10, 16, 22, 28))
    body += path(rows, fill='none', stroke=BONE, stroke_width='1.2', stroke_linecap='round', opacity='0.9')
    body += outlined(rrect(18, 48, 30, 13, 3), BERRY, sw)
    body += path(polyline([(21, 52), (45, 52)]), fill='none', stroke=SNOW, stroke_width='2.2', stroke_linecap='round')
    body += path(polyline([(21, 57), (45, 57)]), fill='none', stroke=BLOOD_DRY, stroke_width='1.4',
                 stroke_linecap='round')
    svg('cursor_hand.svg', w, h, 'Mouse pointer over a target, 64 x 64 (shown at 32 x 32 pixels); the click '
        'point, the fingertip, at (21, 3).', body)


# ---- inventory ---------------------------------------------------------------------------------

U = 1 / 0.3          # inventory art is shown at scale 0.3: local units per screen unit
SW_INV = 4 * U       # the 4-unit prop outline, as seen on screen
SLOT = 730


def slot_frame(selected):
    W = H = 640
    sw = SW_INV
    x0, x1 = 60, 580
    outer = rrect(x0, x0, x1 - x0, x1 - x0, 64)
    outer_pts = rrect_pts(x0, x0, x1 - x0, x1 - x0, 64)
    inner = rrect(x0 + 62, x0 + 62, x1 - x0 - 124, x1 - x0 - 124, 30)
    band = outer + ' ' + inner
    body = '<defs>\n'
    body += f'<clipPath id="band"><path d="{band}" clip-rule="evenodd"/></clipPath>\n'
    if selected:
        body += rad_grad('well', 320, 330, 235, [(0, CANDLE_CORE, 0.5), (0.5, CANDLE, 0.3), (1, NIGHT0, 0.92)])
    else:
        body += rad_grad('well', 320, 300, 235, [(0, NIGHT1, 0.85), (1, NIGHT0, 0.92)])
    body += '</defs>\n'
    if selected:
        # candle glow round the frame: nested outlines fading outward (a blur filter would cost far more)
        for i in range(8):
            grow = 5 + i * 7
            op = 0.42 * (1 - i / 8) ** 1.7
            body += path(rrect(x0 - grow, x0 - grow, x1 - x0 + 2 * grow, x1 - x0 + 2 * grow, 64 + grow), fill='none',
                         stroke=CANDLE, stroke_width='7.5', opacity=f'{op:.3f}')
    body += path(outer, fill=INK, fill_opacity='0.45', transform='translate(0,14)')
    body += path(inner, fill='url(#well)')
    band_lo, band_hi = (BRASS, BRASS_HI) if selected else (IRON, NIGHT2)
    g = path(band, fill=band_lo, fill_rule='evenodd')
    g += path(poly([(0, 0), (640, 0), (0, 640)]), fill=band_hi)
    if not selected:
        lines = []
        rng = random.Random('slotfrost')
        for start, ang in (((x0 + 8, x0 + 8), 18), ((x0 + 8, x0 + 8), 72), ((x1 - 8, x0 + 8), 162), ((x1 - 8, x0 + 8), 108),
                           ((x0 + 8, x1 - 8), -45)):
            feather(rng, start, ang, 150, 7, lines, depth=0)
        g += frost_svg(lines, FROST_LIT, '0.5')
    else:
        g += path(inner, fill='none', stroke=CANDLE_CORE, stroke_width='26', opacity='0.45')
    body += group(g, clip_path='url(#band)')
    bead = rrect(x0 + 38, x0 + 38, x1 - x0 - 76, x1 - x0 - 76, 40)
    body += path(bead, fill='none', stroke=CANDLE_CORE if selected else BRASS, stroke_width=f(sw * 0.5),
                 opacity='0.95' if selected else '0.75')
    body += path(band, fill='none', stroke=INK, stroke_width=f(sw), stroke_linejoin='round', fill_rule='evenodd')
    for cx, cy in ((x0 + 30, x0 + 30), (x1 - 30, x0 + 30), (x0 + 30, x1 - 30), (x1 - 30, x1 - 30)):
        body += rivet(cx, cy, 14, sw * 0.5)
    # the same snow in both states, so that swapping them never jumps
    snow = snowfall([outer_pts], 30, random.Random('slotsnow'), sw, step=6, max_deg=62)
    body += snow
    kind = 'selected: warm candle glow' if selected else 'plain'
    svg('slot_frame_selected.svg' if selected else 'slot_frame.svg', W, H,
        f'Inventory slot frame ({kind}), 640 x 640 at inventory scale 0.3, pivot centre; the plain and '
        f'selected frames share this frame exactly.', body)


def inventory_panel():
    W, H = 760, 4400
    sw = SW_INV
    rng = random.Random('panel')
    x0, x1, y0, y1 = 50, 710, 70, 4280
    # slot k of the page sits at SVG y 740 + 730k; the back arrow at 250 and the next arrow at 4150
    slots = [740 + SLOT * k for k in range(5)]
    board = rrect(x0, y0, x1 - x0, y1 - y0, 46)
    board_pts = rrect_pts(x0, y0, x1 - x0, y1 - y0, 46)
    body = '<defs>\n'
    body += f'<clipPath id="board"><path d="{board}"/></clipPath>\n'
    body += lin_grad('dusk', x0, 0, x1, 0, [(0, NIGHT0, 0.0), (0.7, NIGHT0, 0.15), (1, NIGHT0, 0.5)])
    body += '</defs>\n'
    body += path(board, fill=INK, fill_opacity='0.5', transform='translate(0,18)')
    body += icicles_under([board_pts], [(150, 70, 34), (236, 40, 24), (400, 92, 40), (548, 54, 30), (628, 34, 22)], sw)
    g = path(board, fill=WOOD0)
    xs = [x0, 270, 490, x1]
    for i in range(3):
        a, b = xs[i], xs[i + 1]
        g += path(f'M{f(a)},{f(y0)} H{f(a + 30)} V{f(y1)} H{f(a)} Z', fill=WOOD1)
        for gi in range(3):
            gx = a + 58 + gi * (b - a - 90) / 2.2 + rng.uniform(-10, 10)
            pts = [(gx + 9 * math.sin(j * 0.9 + gi * 2 + i) + rng.uniform(-3, 3), y0 + j * (y1 - y0) / 22)
                   for j in range(23)]
            g += path(smooth(pts), fill='none', stroke=INK, stroke_width=f(sw * 0.45), opacity='0.32',
                      stroke_linecap='round')
        if i < 2:
            g += path(f'M{f(b)},{f(y0)} V{f(y1)}', stroke=INK, stroke_width=f(sw * 0.7), fill='none')
    for kx, ky in ((180, 1470), (600, 2930), (380, 3700)):
        g += el('ellipse', cx=f(kx), cy=f(ky), rx='18', ry='40', fill=WOOD1, stroke=INK, stroke_width=f(sw * 0.45))
    g += path(board, fill='url(#dusk)')
    # mounting shadows under the five slots and the two paging arrows
    m = ''
    for y in slots:
        m += rrect(380 - 268, y - 256 + 18, 536, 536, 64) + ' '
    g += path(m, fill=INK, fill_opacity='0.4')
    # rime from the top corners
    lines = []
    for start, ang in (((x0 + 6, y0 + 6), 30), ((x0 + 6, y0 + 6), 70), ((x1 - 6, y0 + 6), 150), ((x1 - 6, y0 + 6), 110),
                       ((x0 + 6, y1 - 6), -62), ((x1 - 6, y1 - 6), -118)):
        feather(rng, start, ang, 280, 8, lines)
    for i, c in enumerate(((x0, y0), (x1, y0))):
        gd, gc = rime(f'rime{i}', c, 260, 0.22)
        body = body.replace('</defs>', gd + '</defs>')
        g += gc
    g += frost_svg(lines, FROST_LIT, '0.42')
    body += group(g, clip_path='url(#board)')
    straps = [(slots[k] + slots[k + 1]) / 2 for k in range(4)] + [445, 3955]
    for y in straps:
        body += path(rrect(x0 - 16, y - 34, x1 - x0 + 32, 68, 14), fill=IRON, stroke=INK, stroke_width=f(sw),
                     stroke_linejoin='round')
        body += path(f'M{f(x0 + 8)},{f(y - 15)} H{f(x1 - 8)}', stroke=NIGHT2, stroke_width=f(sw * 0.9),
                     stroke_linecap='round', fill='none')
        for x in (x0 + 30, x1 - 30):
            body += rivet(x, y + 2, 14, sw * 0.5)
    for sx, sy in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        dx = 1 if sx == x0 else -1
        dy = 1 if sy == y0 else -1
        pts = [(sx - dx * 14, sy - dy * 14), (sx + dx * 190, sy - dy * 14), (sx + dx * 190, sy + dy * 56),
               (sx + dx * 56, sy + dy * 56), (sx + dx * 56, sy + dy * 190), (sx - dx * 14, sy + dy * 190)]
        body += path(rounded(pts, [14, 10, 10, 8, 10, 10]), fill=IRON, stroke=INK, stroke_width=f(sw),
                     stroke_linejoin='round')
        body += path(polyline([(sx + dx * 2, sy - dy * 1), (sx + dx * 176, sy - dy * 1)]) if dy > 0 else
                     polyline([(sx + dx * 2, sy + dy * 42), (sx + dx * 44, sy + dy * 42)]),
                     stroke=NIGHT2, stroke_width=f(sw * 0.8), stroke_linecap='round', fill='none')
        body += rivet(sx + dx * 21, sy + dy * 21, 14, sw * 0.5)
    body += path(board, fill='none', stroke=INK, stroke_width=f(sw), stroke_linejoin='round')
    body += snowfall([board_pts], 46, random.Random('panelsnow'), sw, step=8, max_deg=62)
    svg('inventory_panel.svg', W, H,
        'Inventory column backing, 760 x 4400 at inventory scale 0.3, pivot centre, at anchor-local (17, -200) '
        'under the resting page. '
        'Slot k at SVG y 740 + 730k (anchor-local y 1260 - 730k); paging arrows at SVG y 250 and 4150 '
        '(anchor-local 1750 and -2150).', body)


# ---- frosted windows (options panel, confirmation) ---------------------------------------------

def holly(x, y, k):
    def leaf(ang, L):
        pts = []
        for i in range(7):
            t = i / 6
            pts.append((t * L, -math.sin(math.pi * t) * L * 0.3 * (1 if i % 2 else 0.72)))
        for i in range(5, 0, -1):
            t = i / 6
            pts.append((t * L, math.sin(math.pi * t) * L * 0.3 * (1 if i % 2 else 0.72)))
        pts = [add((x, y), rot(p, ang)) for p in pts]
        vein = polyline([add((x, y), rot((L * 0.12, 0), ang)), add((x, y), rot((L * 0.86, 0), ang))])
        return (outlined(rounded(pts, 2.5), PINE1, 4) +
                path(vein, stroke=PINE0, stroke_width='3', fill='none', stroke_linecap='round'))
    s = leaf(200, 70 * k) + leaf(-22, 74 * k) + leaf(250, 52 * k)
    for dx, dy in ((-9, 5), (9, 7), (0, -7)):
        r = 11 * k
        s += el('circle', cx=f(x + dx * k), cy=f(y + dy * k), r=f(r), fill=BERRY, stroke=INK, stroke_width='3')
        s += el('circle', cx=f(x + dx * k - r * 0.35), cy=f(y + dy * k - r * 0.35), r=f(r * 0.3), fill=IVORY,
                opacity='0.85')
    return s


def window(name, W, H, frame, about, seed, holly_at=None, streaks=True, crest=True, icicle_n=9):
    sw = 4
    rng = random.Random(seed)
    m = 22
    ox0, oy0, ox1, oy1 = m, 52, W - m, H - 66
    gx0, gy0, gx1, gy1 = ox0 + frame, oy0 + frame, ox1 - frame, oy1 - frame
    outer = rrect(ox0, oy0, ox1 - ox0, oy1 - oy0, 26)
    outer_pts = rrect_pts(ox0, oy0, ox1 - ox0, oy1 - oy0, 26)
    glass = rrect(gx0, gy0, gx1 - gx0, gy1 - gy0, 10)
    gw, gh = gx1 - gx0, gy1 - gy0
    body = '<defs>\n'
    body += f'<clipPath id="glass"><path d="{glass}"/></clipPath>\n'
    body += f'<clipPath id="frame"><path d="{outer} {glass}" clip-rule="evenodd"/></clipPath>\n'
    body += lin_grad('night', 0, gy0, 0, gy1, [(0, NIGHT2, 1), (0.3, NIGHT1, 1), (1, NIGHT0, 1)])
    cx, cy = (gx0 + gx1) / 2, (gy0 + gy1) / 2
    body += rad_grad('frost', 0.5, 0.5, 0.72, [(0, FROST_LIT, 0), (0.62, FROST_LIT, 0), (0.86, FROST_LIT, 0.2),
                                               (1, SNOW, 0.42)], units='objectBoundingBox')
    body += lin_grad('wood', ox0, oy0, ox1, oy1, [(0, WOOD1, 1), (1, WOOD0, 1)])
    body += '</defs>\n'
    body += path(outer, fill=INK, fill_opacity='0.5', transform='translate(0,14)')
    xs = [ox0 + 60 + (ox1 - ox0 - 120) * t for t in (0.03, 0.1, 0.29, 0.36, 0.6, 0.68, 0.75, 0.93, 0.5)[:icicle_n]]
    body += icicles_under([outer_pts], [(x, 22 + (i * 37 % 23), 16 + (i * 13 % 8)) for i, x in enumerate(xs)], sw)
    # the glass: night blue, a faint pool of light, frost haze at the rim, rime creeping in
    # the haze is clear inside 0.62 of its radius, so only the ring outside that is painted
    clear = 0.62 * 0.72
    hole = (f'M{f(cx - clear * gw)},{f(cy)} A{f(clear * gw)},{f(clear * gh)} 0 1 0 {f(cx + clear * gw)},{f(cy)} '
            f'A{f(clear * gw)},{f(clear * gh)} 0 1 0 {f(cx - clear * gw)},{f(cy)} Z')
    g = path(glass, fill='url(#night)') + path(glass + ' ' + hole, fill='url(#frost)', fill_rule='evenodd')
    reach = min(gw, gh) * 0.36
    lines = []
    masses = ''
    rimes = ''
    for i, ((x, y), inward) in enumerate((((gx0, gy0), 45), ((gx1, gy0), 135), ((gx1, gy1), 225), ((gx0, gy1), 315))):
        big = streaks and i == 3  # the wiped corner carries the thickest rime
        gd, gc = rime(f'rime{i}', (x, y), reach * (1.25 if big else 0.95), 0.42 if big else 0.3)
        rimes += gd
        masses += gc
        for da in (-32, -6, 24):
            feather(rng, (x, y), inward + da + rng.uniform(-6, 6), reach * rng.uniform(0.7, 1.05), 3.6, lines)
    nx, ny = max(1, int(gw / 360)), max(1, int(gh / 380))
    for i in range(nx):
        x = gx0 + (i + 0.5) * gw / nx + rng.uniform(-40, 40)
        feather(rng, (x, gy0), 90 + rng.uniform(-30, 30), reach * rng.uniform(0.28, 0.45), 2.8, lines)
        feather(rng, (x, gy1), -90 + rng.uniform(-30, 30), reach * rng.uniform(0.32, 0.5), 2.8, lines)
    for i in range(ny):
        y = gy0 + (i + 0.5) * gh / ny + rng.uniform(-30, 30)
        feather(rng, (gx0, y), rng.uniform(-30, 30), reach * rng.uniform(0.28, 0.42), 2.8, lines)
        feather(rng, (gx1, y), 180 + rng.uniform(-30, 30), reach * rng.uniform(0.28, 0.42), 2.8, lines)
    g += masses + frost_svg(lines, SNOW, '0.55')
    if streaks:
        # four fingers dragged down through the rime of the lower left corner, from outside
        sx, sy = gx0 + reach * 0.42, gy1 - reach * 0.78
        fingers = ''
        for i in range(4):
            dx = i * 30
            top = sy + abs(i - 1.3) * 14
            pts = [(sx + dx, top), (sx + dx - 4, top + 80), (sx + dx - 14, top + 170), (sx + dx - 30, top + 240)]
            fingers += smooth(pts) + ' '
        g += path(fingers, fill='none', stroke=NIGHT1, stroke_width='24', stroke_linecap='round', opacity='0.55')
        g += path(fingers, fill='none', stroke=NIGHT0, stroke_width='13', stroke_linecap='round', opacity='0.75')
    body = body.replace('</defs>', rimes + '</defs>')
    body += group(g, clip_path='url(#glass)')
    body += path(f'M{f(gx0)},{f(gy0 + 12)} H{f(gx1)}', stroke=INK, stroke_width='24', opacity='0.35',
                 clip_path='url(#glass)')
    # the frame: carved dark wood, lit from the top left; mitred corners and a groove
    fr = path(outer + ' ' + glass, fill=WOOD0, fill_rule='evenodd')
    fr += path(poly([(ox0, oy0), (ox1, oy0), (gx1, gy0), (gx0, gy0), (gx0, gy1), (ox0, oy1)]), fill=WOOD1)
    grains = []
    for side in range(4):
        for j in range(3):
            o = frame * (0.2 + 0.22 * j) + rng.uniform(-3, 3)
            if side == 0:
                a, b = (ox0 + o, oy0 + o), (ox1 - o, oy0 + o)
            elif side == 1:
                a, b = (ox1 - o, oy0 + o), (ox1 - o, oy1 - o)
            elif side == 2:
                a, b = (ox0 + o, oy1 - o), (ox1 - o, oy1 - o)
            else:
                a, b = (ox0 + o, oy0 + o), (ox0 + o, oy1 - o)
            n = 9
            pts = [lerp(a, b, t / n) for t in range(n + 1)]
            nrm = (0, 1) if side in (0, 2) else (1, 0)
            pts = [add(p, mul(nrm, 3.5 * math.sin(i * 1.7 + j + side))) for i, p in enumerate(pts)]
            grains.append(smooth(pts))
    fr += path(' '.join(grains), fill='none', stroke=INK, stroke_width='2', opacity='0.28', stroke_linecap='round')
    inset = frame * 0.5
    fr += path(rrect(ox0 + inset, oy0 + inset, ox1 - ox0 - 2 * inset, oy1 - oy0 - 2 * inset, 16), fill='none',
               stroke=INK, stroke_width='3', opacity='0.7')
    fr += path(rrect(ox0 + inset + 2.5, oy0 + inset + 2.5, ox1 - ox0 - 2 * inset, oy1 - oy0 - 2 * inset, 16),
               fill='none', stroke=WOOD2, stroke_width='2', opacity='0.7')
    for a, b in (((ox0, oy0), (gx0, gy0)), ((ox1, oy0), (gx1, gy0)), ((ox1, oy1), (gx1, gy1)), ((ox0, oy1), (gx0, gy1))):
        fr += path(polyline([a, b]), stroke=INK, stroke_width='2.5', opacity='0.8', fill='none')
    fr += path(f'M{f(gx0)},{f(gy1)} L{f(gx1)},{f(gy1)} L{f(gx1)},{f(gy0)}', fill='none', stroke=WOOD2,
               stroke_width='3', opacity='0.55')
    body += group(fr, clip_path='url(#frame)')
    body += path(outer + ' ' + glass, fill='none', stroke=INK, stroke_width=f(sw), fill_rule='evenodd',
                 stroke_linejoin='round')
    for x, y in ((ox0 + frame / 2, oy0 + frame / 2), (ox1 - frame / 2, oy0 + frame / 2),
                 (ox0 + frame / 2, oy1 - frame / 2), (ox1 - frame / 2, oy1 - frame / 2)):
        r = frame * 0.28
        body += el('circle', cx=f(x), cy=f(y), r=f(r), fill=WOOD1, stroke=INK, stroke_width='3')
        petals = ''
        for i in range(4):
            p = rot((0, -r * 0.55), i * 90 + 45)
            petals += circle_path(x + p[0], y + p[1], r * 0.26) + ' '
        body += path(petals, fill=WOOD0, stroke=INK, stroke_width='2')
        body += el('circle', cx=f(x), cy=f(y), r=f(r * 0.22), fill=BRASS, stroke=INK, stroke_width='2')
    if crest:
        x, y, r = W / 2, oy0 + frame / 2, frame * 0.42
        star = [add((x, y), rot((0, -(r * 0.8 if i % 2 == 0 else r * 0.34)), i * 36)) for i in range(10)]
        body += path(rrect(x - r * 2.5, y - r * 0.7, r * 5, r * 1.4, r * 0.7), fill=WOOD1, stroke=INK,
                     stroke_width='3')
        body += el('circle', cx=f(x), cy=f(y), r=f(r), fill=BONE, stroke=INK, stroke_width=f(sw))
        body += path(rounded(star, 2), fill=CANDLE, stroke=INK, stroke_width='2.5', stroke_linejoin='round')
        for sx in (x - r * 1.75, x + r * 1.75):
            body += rivet(sx, y, r * 0.24, 2)
    else:
        for sx in (W / 2 - frame * 1.6, W / 2 + frame * 1.6):
            body += rivet(sx, oy0 + frame / 2, frame * 0.14, 2)
    body += snowfall([outer_pts], 32, rng, sw, step=7, max_deg=60)
    if holly_at:
        body += holly(holly_at[0], holly_at[1], frame / 96)
    svg(name, W, H, about, body)


def plaque(name, W, H, about, small=False):
    """A button frame: dark carved wood in a brass bead, snow on its top. Labels go on it in ivory."""
    sw = 4
    m = 10
    x0, y0, x1, y1 = m, m + 9, W - m, H - m - 9  # centred, with room for the snow and the shadow
    r = min(26, (y1 - y0) * 0.3)
    d = rrect(x0, y0, x1 - x0, y1 - y0, r)
    pts = rrect_pts(x0, y0, x1 - x0, y1 - y0, r)
    body = '<defs>\n' + lin_grad('wood', 0, y0, 0, y1, [(0, WOOD1, 1), (0.48, WOOD1, 1), (0.48, WOOD0, 1),
                                                          (1, WOOD0, 1)]) + '</defs>\n'
    body += path(d, fill=INK, fill_opacity='0.45', transform='translate(0,6)')
    body += path(d, fill='url(#wood)')
    inset = 10
    body += path(rrect(x0 + inset, y0 + inset, x1 - x0 - 2 * inset, y1 - y0 - 2 * inset, max(r - inset, 6)),
                 fill=NIGHT0, fill_opacity='0.4', stroke=BRASS, stroke_width='3')
    body += path(d, fill='none', stroke=INK, stroke_width=f(sw))
    if not small:
        for x in (x0 + 18, x1 - 18):
            body += rivet(x, (y0 + y1) / 2, 5.5, 2)
    rng = random.Random(name)
    xr = (x0, x0 + (x1 - x0) * (0.7 if not small else 0.78))
    body += snowfall([pts], 11 if not small else 9, rng, sw, step=2.5, max_deg=55, xr=xr)
    svg(name, W, H, about, body)


def option_marker():
    W, H = 230, 160
    x0, y0, w, h = 27, 36, 176, 88  # 8 units round the small button's 160 x 72 plaque, centred
    body = ''
    for i in range(8):
        g = 3 + i * 2.8
        op = 0.55 * (1 - i / 8) ** 1.6
        body += path(rrect(x0 - g, y0 - g, w + 2 * g, h + 2 * g, 29 + g), fill='none', stroke=CANDLE,
                     stroke_width='3', opacity=f'{op:.3f}')
    body += path(rrect(x0, y0, w, h, 29), fill='none', stroke=INK, stroke_width='9', stroke_linejoin='round')
    body += path(rrect(x0, y0, w, h, 29), fill='none', stroke=CANDLE_CORE, stroke_width='4')
    for x in (x0, x0 + w):
        y = y0 + h / 2
        flame = (f'M{f(x)},{f(y - 24)} C{f(x + 9)},{f(y - 11)} {f(x + 11)},{f(y)} {f(x)},{f(y + 9)} '
                 f'C{f(x - 11)},{f(y)} {f(x - 9)},{f(y - 11)} {f(x)},{f(y - 24)} Z')
        body += outlined(flame, CANDLE, 3)
        body += path(f'M{f(x)},{f(y - 10)} C{f(x + 4)},{f(y - 4)} {f(x + 5)},{f(y + 1)} {f(x)},{f(y + 5)} '
                     f'C{f(x - 5)},{f(y + 1)} {f(x - 4)},{f(y - 4)} {f(x)},{f(y - 10)} Z', fill=CANDLE_CORE)
    svg('option_marker.svg', W, H, 'Options marker (the chosen language or resolution), 230 x 160, pivot centre; '
        'rings the 180 x 110 small button frame.', body)


def slider_track():
    W, H = 800, 80
    sw = 4
    d = rrect(24, 28, 752, 24, 12)
    pts = rrect_pts(24, 28, 752, 24, 12)
    body = path(d, fill=INK, fill_opacity='0.45', transform='translate(0,4)')
    body += icicles_under([pts], [(210, 12, 9), (232, 7, 7), (520, 10, 8), (640, 14, 9)], sw)
    body += path(d, fill=NIGHT0)
    body += path('M36,35 H764', stroke=INK, stroke_width='5', opacity='0.7', stroke_linecap='round', fill='none')
    body += path('M36,47 H764', stroke=NIGHT2, stroke_width='3', stroke_linecap='round', fill='none')
    body += path(d, fill='none', stroke=INK, stroke_width=f(sw))
    for i in range(11):
        x = 40 + i * 72
        tall = 9 if i % 5 == 0 else 5
        body += path(f'M{f(x)},{f(60)} V{f(60 + tall)}', stroke=FROST_SHADE, stroke_width='3', stroke_linecap='round',
                     fill='none')
    body += snowfall([pts], 7, random.Random('track'), sw, step=3, xr=(90, 230))
    body += snowfall([pts], 6, random.Random('track2'), sw, step=3, xr=(560, 650))
    for x in (40, 760):
        body += rivet(x, 40, 14, 3)
    svg('slider_track.svg', W, H, 'Volume slider track, 800 x 80, pivot centre; the knob runs 720 units '
        '(x -360 to 360 from the centre, stud to stud) on the line y 0.', body)


def slider_knob():
    W, H = 90, 130
    sw = 4
    body = '<defs>\n'
    body += lin_grad('brass', 18, 0, 72, 0, [(0, BRASS_HI, 1), (0.42, BRASS_HI, 1), (0.42, BRASS, 1), (1, BRASS, 1)])
    body += rad_grad('warm', 45, 64, 22, [(0, CANDLE_CORE, 1), (0.6, CANDLE, 0.9), (1, EMBER, 0.6)])
    body += '</defs>\n'
    shape = rounded([(45, 10), (72, 26), (72, 96), (45, 118), (18, 96), (18, 26)], [12, 10, 10, 12, 10, 10])
    body += shadow([shape], sw, 5)
    body += path(shape, fill='url(#brass)')
    body += el('ellipse', cx='45', cy='64', rx='14', ry='30', fill=WOOD0, stroke=INK, stroke_width='2.5')
    body += path('M45,42 C53,54 55,64 52,74 C50,82 40,82 38,74 C35,64 37,54 45,42 Z', fill='url(#warm)')
    body += path(shape, fill='none', stroke=INK, stroke_width=f(sw), stroke_linejoin='round')
    body += path('M27,30 L41,20', stroke=IVORY, stroke_width='3', stroke_linecap='round', opacity='0.8', fill='none')
    svg('slider_knob.svg', W, H, 'Volume slider knob, 90 x 130, pivot centre (on the track line): a brass lantern.',
        body)


def close_button():
    W = H = 150
    sw = 4
    c = (75, 76)
    body = '<defs>\n' + rad_grad('iron', 62, 60, 62, [(0, NIGHT2, 1), (0.6, IRON, 1), (1, INK, 1)]) + '</defs>\n'
    body += shadow([circle_path(c[0], c[1], 56)], sw, 5)
    body += el('circle', cx=f(c[0]), cy=f(c[1]), r='56', fill=BRASS, stroke=INK, stroke_width=f(sw))
    body += path(f'M{f(c[0] - 46)},{f(c[1] - 14)} A48,48 0 0 1 {f(c[0] + 10)},{f(c[1] - 47)}', stroke=BRASS_HI,
                 stroke_width='5', fill='none', stroke_linecap='round')
    body += el('circle', cx=f(c[0]), cy=f(c[1]), r='43', fill='url(#iron)', stroke=INK, stroke_width='3')
    for ang in (45, -45):
        bar = [add(c, rot(p, ang)) for p in ((-6, -29), (6, -29), (8.5, 0), (6, 29), (-6, 29), (-8.5, 0))]
        body += path(rounded(bar, 5), fill=IVORY, stroke=INK, stroke_width='3.5', stroke_linejoin='round')
    body += el('circle', cx=f(c[0]), cy=f(c[1]), r='6', fill=BONE, stroke=INK, stroke_width='2.5')
    body += snowfall([circle_pts(c[0], c[1], 56)], 11, random.Random('close'), sw, step=2, max_deg=52)
    svg('options_close.svg', W, H, 'Options close button, 150 x 150, pivot centre.', body)


# ---- thought bubble ----------------------------------------------------------------------------

BUBBLE_C = (420, 215)


def bubble_circles():
    cx, cy = BUBBLE_C
    out = [(cx, cy, 150), (cx - 95, cy + 10, 120), (cx + 95, cy + 10, 120)]
    n = 11
    rng = random.Random('bubble')
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2 + 0.12
        r = 64 + 12 * math.sin(i * 2.3) ** 2
        out.append((cx + 200 * math.cos(a), cy + 118 * math.sin(a), r + rng.uniform(-3, 3)))
    return out


PUFFS = [(178, 404, 38), (100, 458, 23)]


def thought_bubble():
    W, H = 700, 500
    sw = 4
    circles = bubble_circles()
    cloud = ' '.join(circle_path(x, y, r) for x, y, r in circles)
    body = '<defs>\n' + f'<clipPath id="cloud"><path d="{cloud}"/></clipPath>\n' + '</defs>\n'
    allc = circles + PUFFS
    grown = ' '.join(circle_path(x, y, r + sw) for x, y, r in allc)
    body += path(grown, fill=INK, fill_opacity='0.35', transform='translate(0,7)')
    # union outline: every circle grown by the stroke, then every fill over it
    body += path(grown, fill=INK)
    body += path(cloud, fill=BONE)
    lit = ' '.join(circle_path(x - 9, y - 15, r * 0.97) for x, y, r in circles)
    body += group(path(lit, fill=IVORY), clip_path='url(#cloud)')
    for x, y, r in PUFFS:
        body += el('circle', cx=f(x), cy=f(y), r=f(r), fill=BONE)
        body += el('circle', cx=f(x - r * 0.1), cy=f(y - r * 0.16), r=f(r * 0.84), fill=IVORY)
    hl = ''
    for x, y, r in circles[3:]:
        if y < BUBBLE_C[1] - 60 and x < BUBBLE_C[0] + 60:
            a0, a1 = 205, 250
            rr = r - 15
            p0 = (x + rr * math.cos(math.radians(a0)), y + rr * math.sin(math.radians(a0)))
            p1 = (x + rr * math.cos(math.radians(a1)), y + rr * math.sin(math.radians(a1)))
            hl += f'M{P(p0)} A{f(rr)},{f(rr)} 0 0 1 {P(p1)} '
    body += group(path(hl, fill='none', stroke='#FFFFFF', stroke_width='7', stroke_linecap='round', opacity='0.6'),
                  clip_path='url(#cloud)')
    px, py = BUBBLE_C[0] / W, 1 - BUBBLE_C[1] / H
    svg('thought_bubble.svg', W, H, f'Thought bubble, 700 x 500, pivot [{px:.2f}, {py:.2f}]: the middle of the cloud '
        f'(SVG {BUBBLE_C[0]}, {BUBBLE_C[1]}) sits on the object; the bubble images are centred there.', body)


def bubble_image(name, about, body):
    svg(name, 300, 300, about + ' 300 x 300, pivot centre; centred on the thought bubble\'s pivot.', body)


def bubble_question():
    hook = 'M98,112 C98,50 204,38 204,104 C204,152 152,150 152,198'
    body = path(hook, fill='none', stroke=INK, stroke_width='54', stroke_linecap='round', stroke_linejoin='round')
    body += el('circle', cx='152', cy='254', r='30', fill=INK)
    body += path(hook, fill='none', stroke=NIGHT1, stroke_width='46', stroke_linecap='round', stroke_linejoin='round')
    body += el('circle', cx='152', cy='254', r='26', fill=NIGHT1)
    body += path('M106,100 C112,66 158,54 184,72', fill='none', stroke=NIGHT2, stroke_width='10', stroke_linecap='round')
    body += el('circle', cx='144', cy='246', r='8', fill=NIGHT2)
    bubble_image('bubble_question.svg', 'Thought-bubble image 0: a question mark in night ink.', body)


def bubble_flame():
    outer = ('M160,22 C150,64 206,96 214,152 C222,210 192,262 150,268 C104,274 76,236 80,190 '
             'C83,156 102,138 106,112 C118,124 122,140 124,152 C134,112 122,70 160,22 Z')
    mid = ('M156,88 C154,124 192,146 194,190 C196,232 174,254 150,256 C120,258 102,234 104,204 '
           'C106,182 118,170 122,156 C130,166 134,176 136,186 C146,160 140,122 156,88 Z')
    core = ('M152,168 C154,188 176,204 176,226 C176,244 164,252 150,252 C134,252 124,242 124,226 '
            'C124,206 144,196 152,168 Z')
    body = '<defs>\n' + rad_grad('g', 150, 190, 108, [(0, CANDLE_CORE, 0.55), (0.6, CANDLE, 0.18), (1, CANDLE, 0)]) + \
        '</defs>\n'
    body += el('circle', cx='150', cy='190', r='108', fill='url(#g)')
    body += outlined(outer, EMBER, 4)
    body += path(mid, fill=CANDLE)
    body += path(core, fill=CANDLE_CORE)
    body += path('M96,200 C94,176 104,160 112,146', fill='none', stroke=CANDLE, stroke_width='6',
                 stroke_linecap='round', opacity='0.9')
    for x, y, r in ((212, 96, 6.5), (226, 128, 4.5), (96, 104, 5)):
        body += el('circle', cx=f(x), cy=f(y), r=f(r), fill=CANDLE, stroke=INK, stroke_width='2.5')
    bubble_image('bubble_flame.svg', 'Thought-bubble image 1: a flame.', body)


def bubble_icicle():
    left = [(104, 58), (110, 90), (120, 112), (118, 136), (130, 166), (136, 198), (142, 232), (148, 264), (152, 290)]
    right = [(152, 290), (156, 262), (162, 232), (167, 204), (175, 178), (173, 152), (184, 128), (191, 100),
             (195, 76), (197, 58)]
    outline = smooth(left + right[1:]) + ' Z'
    body = '<defs>\n' + f'<clipPath id="ice"><path d="{outline}"/></clipPath>\n</defs>\n'
    body += path(outline, fill=FROST_LIT)
    lit = smooth([(100, 40), (120, 96), (128, 140), (140, 200), (151, 292), (110, 292), (60, 40)]) + ' Z'
    shade = smooth([(172, 40), (166, 100), (160, 170), (155, 240), (153, 292), (220, 292), (220, 40)]) + ' Z'
    body += group(path(lit, fill=SNOW) + path(shade, fill=FROST_SHADE) +
                  path('M126,80 C132,126 140,176 148,252', fill='none', stroke='#FFFFFF', stroke_width='5',
                       stroke_linecap='round', opacity='0.85') +
                  path('M120,124 Q142,131 170,121 M134,190 Q149,196 166,188', fill='none', stroke=FROST_SHADE,
                       stroke_width='3', stroke_linecap='round', opacity='0.8'),
                  clip_path='url(#ice)')
    body += path(outline, fill='none', stroke=INK, stroke_width='4', stroke_linejoin='round')
    # the lump of snow it grew from
    lump = smooth([(84, 62), (88, 40), (110, 28), (134, 34), (152, 22), (178, 28), (198, 24), (216, 40), (220, 60),
                   (196, 70), (170, 64), (150, 72), (126, 64), (104, 72)], closed=True)
    body += path(lump, fill=SNOW, stroke=INK, stroke_width='4', stroke_linejoin='round')
    body += path('M108,60 Q128,54 148,63 M168,56 Q186,52 204,58', fill='none', stroke=FROST_LIT, stroke_width='3',
                 stroke_linecap='round')
    bubble_image('bubble_icicle.svg', 'Thought-bubble image 2: a long pointed icicle.', body)


def bubble_gem():
    T = [(104, 80), (196, 80)]
    G = [(52, 124), (96, 132), (150, 134), (204, 132), (248, 124)]
    culet = (150, 264)
    sil = [T[0], T[1], G[4], culet, G[0]]
    d = rounded(sil, [4, 4, 6, 5, 6])
    body = '<defs>\n' + f'<clipPath id="gem"><path d="{d}"/></clipPath>\n'
    body += rad_grad('glow', 150, 158, 136, [(0, BLOOD, 0.4), (0.6, BLOOD, 0.12), (1, BLOOD, 0)]) + '</defs>\n'
    body += el('circle', cx='150', cy='158', r='136', fill='url(#glow)')
    fc = path(poly([T[0], T[1], G[3], G[1]]), fill=MOON_RED)
    fc += path(poly([T[0], G[1], G[0]]), fill=BLOOD)
    fc += path(poly([T[1], G[4], G[3]]), fill=BLOOD_DRY)
    fc += path(poly([G[0], G[1], culet]), fill=BLOOD_DRY)
    fc += path(poly([G[1], G[2], culet]), fill=BLOOD)
    fc += path(poly([G[2], G[3], culet]), fill=SNOW_RED)
    fc += path(poly([G[3], G[4], culet]), fill=BLOOD_DRY)
    lines = ' '.join(polyline(l) for l in ([T[0], G[1], G[2], G[3], T[1]], [G[0], G[1]], [G[3], G[4]], [G[1], culet],
                                           [G[2], culet], [G[3], culet], [T[0], G[2], T[1]]))
    fc += path(lines, fill='none', stroke=INK, stroke_width='2.5', stroke_linejoin='round', opacity='0.7')
    fc += path('M120,86 L180,86', stroke=IVORY, stroke_width='4', stroke_linecap='round', opacity='0.55', fill='none')
    fc += path(poly([(70, 126), (100, 134), (140, 240)]), fill=IVORY, opacity='0.16')
    body += group(fc, clip_path='url(#gem)')
    body += path(d, fill='none', stroke=INK, stroke_width='4', stroke_linejoin='round')
    gx, gy = 114, 98
    star = [(gx, gy - 22), (gx + 4.5, gy - 4.5), (gx + 22, gy), (gx + 4.5, gy + 4.5), (gx, gy + 22), (gx - 4.5, gy + 4.5),
            (gx - 22, gy), (gx - 4.5, gy - 4.5)]
    body += path(poly(star), fill=IVORY, stroke=INK, stroke_width='2', stroke_linejoin='round')
    bubble_image('bubble_gem.svg', 'Thought-bubble image 3: a red gem.', body)


# ---- effects and overlays ----------------------------------------------------------------------

def click_ring():
    body = '<defs>\n' + rad_grad('ring', 50, 50, 48, [(0, '#FFFFFF', 0), (0.52, '#FFFFFF', 0), (0.72, '#FFFFFF', 0.6),
                                                      (0.8, '#FFFFFF', 0.5), (1, '#FFFFFF', 0)]) + '</defs>\n'
    body += el('circle', cx='50', cy='50', r='48', fill='url(#ring)')
    body += el('circle', cx='50', cy='50', r='36', fill='none', stroke='#FFFFFF', stroke_width='2.5')
    sparks = ''
    for i in range(6):
        a = i * 60 + 15
        p = rot((0, -36), a)
        sparks += star4(50 + p[0], 50 + p[1], 7, 3.5, a) + ' '
    body += path(sparks, fill='#FFFFFF')
    svg('click_ring.svg', 100, 100, 'Click ring, 100 x 100, pivot centre; white, so that the tint colours it.', body)


def save_mark():
    """The guest book open under a quill, in a faint candle glow: shown a moment after each save."""
    W, H = 200, 160
    sw = 4
    body = '<defs>\n' + rad_grad('glow', 100, 88, 92, [(0, CANDLE, 0.32), (0.6, CANDLE, 0.12), (1, CANDLE, 0)]) + '</defs>\n'
    body += el('ellipse', cx='100', cy='88', rx='96', ry='70', fill='url(#glow)')
    # the cover under the pages, then the two pages meeting at the spine
    cover = 'M22,112 Q60,100 100,114 Q140,100 178,112 L172,128 Q136,118 100,132 Q64,118 28,128 Z'
    body += path(cover, fill=INK, fill_opacity='0.45', transform='translate(0,5)')
    body += outlined(cover, WOOD1, sw)
    left = 'M100,112 Q64,96 30,106 L38,58 Q70,48 100,64 Z'
    right = 'M100,112 Q136,96 170,106 L162,58 Q130,48 100,64 Z'
    body += outlined(left, IVORY, sw)
    body += outlined(right, BONE, sw)
    for i in range(3):  # a signature or two on the left page
        y = 70 + i * 11
        body += path(f'M{f(46 + i)},{f(y + 2)} Q{f(60)},{f(y - 4)} {f(74 - i * 4)},{f(y + 1)} T{f(90 - i * 6)},{f(y + 2)}',
                     fill='none', stroke=INK, stroke_width='2.2', stroke_linecap='round', opacity='0.7')
    # the quill across the right page, its nib at the end of the last line
    vane = 'M118,98 C128,70 150,36 184,14 C176,42 156,74 124,100 Z'
    body += path(vane, fill=INK, fill_opacity='0.35', transform='translate(3,5)')
    body += outlined(vane, IVORY, sw)
    body += path('M121,99 C138,72 158,44 182,17', fill='none', stroke=BONE, stroke_width='2.5', stroke_linecap='round')
    for t in (0.35, 0.55, 0.75):
        x, y = 121 + 61 * t, 99 - 82 * t
        body += path(f'M{f(x)},{f(y)} l{f(-9)},{f(2)}', fill='none', stroke=BONE, stroke_width='2', stroke_linecap='round')
    body += outlined('M118,98 L110,112 L122,101 Z', INK, 2)
    svg('save_mark.svg', W, H, 'Save mark, 200 x 160, pivot centre: the guest book open under a quill in a faint '
        'candle glow; shown a moment in the bottom-left corner after each save.', body)


def star4(x, y, r_long, r_short, a):
    pts = []
    for i in range(8):
        r = (r_long if i % 4 == 0 else r_short) if i % 2 == 0 else r_short * 0.32
        p = rot((0, -r), a + i * 45)
        pts.append((x + p[0], y + p[1]))
    return poly(pts)


def overlays():
    W, H = 3840, 2160
    # alpha eases from 1 at a fifth of the way out to 0.45 in the corners; enough stops that the
    # linear pieces between them show no rings
    stops = []
    for i in range(9):
        t = 0.2 + 0.8 * i / 8
        stops.append((f'{t:.2f}', '#FFFFFF', round(1 - 0.55 * smoothstep((t - 0.2) / 0.8), 3)))
    body = '<defs>\n' + rad_grad('fall', 0.5, 0.5, 0.7071, [('0', '#FFFFFF', 1)] + stops,
                                 units='objectBoundingBox') + '</defs>\n'
    body += el('rect', width=str(W), height=str(H), fill='url(#fall)')
    svg('clear_flash.svg', W, H, 'Clear flash, 3840 x 2160, pivot centre: white, opaque in the middle, falling off '
        'to 45 % in the corners; the tint alpha fades it.', body)
    svg('dark_overlay.svg', W, H, 'Dark overlay, 3840 x 2160, pivot centre: black; the tint alpha sets the darkness.',
        el('rect', width=str(W), height=str(H), fill='#000000'))
    svg('screen_fade.svg', W, H, 'Screen fade, 3840 x 2160, pivot centre: opaque black, so alpha 1 hides everything.',
        el('rect', width=str(W), height=str(H), fill='#000000'))


def main():
    arrow_svg('arrow_top.svg', 240, 160, 0, 'Screen arrow up, 240 x 160, pivot centre.')
    arrow_svg('arrow_bottom.svg', 240, 160, 180, 'Screen arrow down (back), 240 x 160, pivot centre.')
    arrow_svg('arrow_left.svg', 160, 240, -90, 'Screen arrow left, 160 x 240, pivot centre.')
    arrow_svg('arrow_right.svg', 160, 240, 90, 'Screen arrow right, 160 x 240, pivot centre.')
    arrow_svg('arrow_scroll_left.svg', 160, 240, -90, 'Scroll arrow left (hold to scroll), 160 x 240, pivot centre.',
              double=True, k=1.25)
    arrow_svg('arrow_scroll_right.svg', 160, 240, 90, 'Scroll arrow right (hold to scroll), 160 x 240, pivot centre.',
              double=True, k=1.25)
    arrow_svg('inventory_page_back.svg', 400, 270, 0, 'Inventory paging arrow back to slots 0-4 (above the column), '
              '400 x 270 at inventory scale 0.3, pivot centre; drawn in screen units and scaled up.', k=0.5,
              icicles=0, shown=0.3)
    arrow_svg('inventory_page_next.svg', 400, 270, 180, 'Inventory paging arrow to slots 5-9 (below the column), '
              '400 x 270 at inventory scale 0.3, pivot centre; drawn in screen units and scaled up.', k=0.5,
              icicles=0, shown=0.3)
    option_icon()
    hand_cursor()
    slot_frame(False)
    slot_frame(True)
    inventory_panel()
    window('options_panel.svg', 2000, 1900, 96, 'Options panel backdrop, 2000 x 1900, pivot centre: a frosted night '
           'window in a carved frame; the glass spans x -882 to 882, y -788 to 802 from the centre.', 'options',
           holly_at=(120, 150))
    window('confirm_box.svg', 1300, 720, 70, 'Yes/no confirmation box, 1300 x 720, pivot centre; the glass spans '
           'x -558 to 558, y -224 to 238; the question about y 90, the two 420 x 140 button frames at (-250, -130) '
           'and (250, -130).', 'confirm', streaks=False,
           crest=False, icicle_n=6)
    plaque('button_frame.svg', 420, 140, 'Button frame (quit, erase, yes, no), 420 x 140, pivot centre; the ivory '
           'label centred on it.')
    plaque('button_frame_small.svg', 180, 110, 'Small button frame (languages, resolutions), 180 x 110, pivot centre.',
           small=True)
    option_marker()
    save_mark()
    slider_track()
    slider_knob()
    close_button()
    thought_bubble()
    bubble_question()
    bubble_flame()
    bubble_icicle()
    bubble_gem()
    click_ring()
    overlays()


main()
