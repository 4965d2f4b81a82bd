# Shared drawing helpers for the four cabin walls. Everything is written in wall units (x right,
# y up, origin at the wall centre); the document wraps it all in one flipping group.
import math
import os
import random
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from hmart import content as _content  # noqa: E402

OUT = '#0B0B10'
FLOOR = -1040      # where every wall meets the floor
SKIRT = -930       # top of the skirting board
WAINS = -560       # top of the board wainscot
CHAIR = -520       # top of the chair rail; wallpaper above
PAPER_TOP = 640    # bottom of the picture rail
RAIL = 665         # top of the picture rail; log frieze above
LOGS_TOP = 870     # bottom of the wall plate
CEIL = 935         # wall meets ceiling
VPY = -50          # vanishing point height (eye level), x = 0
LEAN = 22          # corners lean inward by this much at the ceiling

PAL = dict(
    night0='#0E1726', night1='#1B2A41', night2='#2E4057',
    snow='#E8EEF2', snowlit='#B9C9D6', snowsh='#7F95AB',
    fire='#F2A541', firecore='#F7D08A', ember='#D9622B',
    pine0='#1F4D3A', pine1='#2F6B4F', berry='#B3121B',
    wood0='#3B2A20', wood1='#5A3E2B', wood2='#8A6446', wood_dk='#281C15', wood_xdk='#1A120D',
    brass='#B08D57', brasshi='#E2C48B', iron='#2B2B2E', ironhi='#45454B',
    bone='#D8CBB0', ivory='#EFE6D2', blood='#8C0F0F', fresh='#B3121B',
    paper0='#1C2940', paper1='#25354F', paper2='#2F425E',
    stone0='#343946', stone1='#474E5C', stone2='#5E6676', mortar='#1E222B',
    ceil0='#121A28', ceil1='#18223300',
)


def f(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)


def poly_d(points, close=True):
    d = 'M' + pts(points[:1]) + ' L' + pts(points[1:])
    return d + (' Z' if close else '')


def rect_pts(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def ellipse_d(cx, cy, rx, ry):
    return 'M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z' % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def rrect_d(x0, y0, x1, y1, r):
    r = min(r, abs(x1 - x0) / 2, abs(y1 - y0) / 2)
    return ('M%s,%s H%s Q%s,%s %s,%s V%s Q%s,%s %s,%s H%s Q%s,%s %s,%s V%s Q%s,%s %s,%s Z' % (
        f(x0 + r), f(y0), f(x1 - r), f(x1), f(y0), f(x1), f(y0 + r), f(y1 - r), f(x1), f(y1),
        f(x1 - r), f(y1), f(x0 + r), f(x0), f(y1), f(x0), f(y1 - r), f(y0 + r), f(x0), f(y0),
        f(x0 + r), f(y0)))


def smooth_d(points, close=True, k=0.5):
    """Closed (or open) curve through the points, by midpoint quadratics."""
    n = len(points)
    if n < 3:
        return poly_d(points, close)
    if close:
        mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
                for i in range(n)]
        d = 'M%s,%s' % (f(mids[-1][0]), f(mids[-1][1]))
        for i in range(n):
            d += ' Q%s,%s %s,%s' % (f(points[i][0]), f(points[i][1]), f(mids[i][0]), f(mids[i][1]))
        return d + ' Z'
    d = 'M%s,%s' % (f(points[0][0]), f(points[0][1]))
    for i in range(1, n - 1):
        mx, my = (points[i][0] + points[i + 1][0]) / 2, (points[i][1] + points[i + 1][1]) / 2
        if i == n - 2:
            mx, my = points[i + 1]
        d += ' Q%s,%s %s,%s' % (f(points[i][0]), f(points[i][1]), f(mx), f(my))
    return d


class Doc:
    def __init__(self, title, seed):
        self.title = title
        self.defs = []
        self.body = []
        self.rng = random.Random(seed)
        self.ids = 0

    def uid(self, stem):
        self.ids += 1
        return '%s%d' % (stem, self.ids)

    def comment(self, text):
        self.body.append('<!-- %s -->' % text.replace('--', '-'))

    def raw(self, s):
        self.body.append(s)

    def path(self, d, fill='none', cls=None, extra=''):
        c = ' class="%s"' % cls if cls else ''
        e = ' ' + extra if extra else ''
        self.body.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, c, e))

    def poly(self, points, fill, cls='o', extra=''):
        self.path(poly_d(points), fill, cls, extra)

    def lines(self, segs, stroke, width, extra=''):
        """Many open strokes in one element: segs = [[(x, y), ...], ...]."""
        if not segs:
            return
        d = ' '.join(poly_d(s, close=False) for s in segs)
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                         'stroke-linejoin="round"%s/>' % (d, stroke, f(width), ' ' + extra if extra else ''))

    def group(self, extra):
        self.body.append('<g %s>' % extra)

    def end(self):
        self.body.append('</g>')

    def lin(self, x0, y0, x1, y1, stops):
        gid = self.uid('l')
        s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a) if a != 1 else '1')
                    for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, f(x0), f(y0), f(x1), f(y1), s))
        return 'url(#%s)' % gid

    def rad(self, cx, cy, r, stops, sy=1.0, fx=None, fy=None):
        gid = self.uid('r')
        s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a) if a != 1 else '1')
                    for o, c, a in stops)
        tr = ''
        if sy != 1.0:
            tr = ' gradientTransform="translate(0 %s) scale(1 %s) translate(0 %s)"' % (f(cy), repr(round(sy, 4)), f(-cy))
        foc = ''
        if fx is not None:
            foc = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s%s>%s'
                         '</radialGradient>' % (gid, f(cx), f(cy), f(r), foc, tr, s))
        return 'url(#%s)' % gid

    def clip(self, d):
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return 'url(#%s)' % cid

    def glow(self, cx, cy, r, color, alpha, sy=1.0, mid=0.45):
        """A soft radial light pool (no filter): a gradient-filled ellipse."""
        g = self.rad(cx, cy, r, [(0, color, alpha), (mid, color, alpha * 0.45), (1, color, 0)], sy=sy)
        self.path(ellipse_d(cx, cy, r, r * sy), g)

    def write(self, path, note):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="3840" height="2160" viewBox="0 0 3840 2160">\n'
                '<!-- %s -->\n' % note.replace('--', '-'))
        style = ('<style>.o{stroke:#0B0B10;stroke-width:6;stroke-linejoin:round;stroke-linecap:round}'
                 '.t{stroke:#0B0B10;stroke-width:4;stroke-linejoin:round;stroke-linecap:round}'
                 '.h{stroke:#0B0B10;stroke-width:3;stroke-linejoin:round;stroke-linecap:round}</style>\n')
        pdefs, pbody = palettise(self.defs, self.body)
        defs = '<defs>\n' + '\n'.join(pdefs) + '\n</defs>\n'
        body = ('<g transform="matrix(1 0 0 -1 1920 1080)">\n' + '\n'.join(pbody) + '\n</g>\n')
        return _content.write(path, head + style + defs + body + '</svg>\n')


# ---------------------------------------------------------------- room shell

class Wall:
    """Corner geometry of one wall view: the corners stand at xl / xr on the floor line and lean
    inward by LEAN at the ceiling; beyond them the neighbouring walls recede to the frame edge."""

    def __init__(self, xl, xr):
        self.xl, self.xr = xl, xr

    def cx(self, side, y):
        x = self.xl if side < 0 else self.xr
        lean = LEAN if side < 0 else -LEAN
        return x + lean * (y - FLOOR) / (CEIL - FLOOR)

    def edge_y(self, side, y):
        """Height at the frame edge of the sliver line leaving the corner at height y."""
        xc = self.cx(side, y)
        return VPY + (y - VPY) * 1920.0 / abs(xc)

    def band(self, y0, y1, x0=None, x1=None):
        """Main-wall band between heights y0 < y1, corner to corner (or clipped to x0..x1)."""
        if x0 is None:
            return [(self.cx(-1, y0), y0), (self.cx(1, y0), y0), (self.cx(1, y1), y1), (self.cx(-1, y1), y1)]
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]

    def sband(self, side, y0, y1):
        """Sliver band between heights y0 < y1 (as they are at the corner)."""
        e = 1920 * side
        return [(self.cx(side, y0), y0), (e, self.edge_y(side, y0)), (e, self.edge_y(side, y1)), (self.cx(side, y1), y1)]

    def sx(self, side, t, y=FLOOR):
        """x in the sliver of a point on the neighbouring wall at depth fraction t (1 = corner)."""
        return self.cx(side, y) / t

    def spt(self, side, t, y):
        """A point of the neighbouring wall at depth fraction t and corner-height y, in this view."""
        xc = self.cx(side, y)
        return (xc / t, VPY + (y - VPY) / t)


def jitter(rng, v, a):
    return v + rng.uniform(-a, a)


def grain_v(rng, x, y, L):
    """A vertical wood-grain stroke: gently wandering, sometimes hooking round an unseen knot."""
    pts = [(x, y)]
    n = 4
    for i in range(1, n + 1):
        pts.append((x + rng.uniform(-2.5, 2.5) + (4 * math.sin(i * 1.3) if rng.random() < 0.3 else 0), y + L * i / n))
    return pts


def grain_h(rng, x, y, L):
    pts = [(x, y)]
    n = 4
    for i in range(1, n + 1):
        pts.append((x + L * i / n, y + rng.uniform(-3, 3)))
    return pts


# ---------------------------------------------------------------- palette discipline
# The art guide allows only the palette's colours and their opacities. Shades outside it are
# written as the nearest palette colour at an opacity over an underlay in the outline colour, which
# reproduces the shade closely and keeps every hue in the palette's families.
import re as _re

PALETTE = ['#0E1726', '#1B2A41', '#2E4057', '#E8EEF2', '#B9C9D6', '#7F95AB', '#F2A541', '#F7D08A', '#D9622B',
           '#1F4D3A', '#2F6B4F', '#B3121B', '#3B2A20', '#5A3E2B', '#8A6446', '#B08D57', '#E2C48B', '#2B2B2E',
           '#D8CBB0', '#EFE6D2', '#8C0F0F', '#970C00', '#CA1000', '#C9D6DF', '#0B0B10', '#FFFFFF']
_K = (0x0B, 0x0B, 0x10)
_rgb = lambda h: (int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16))
_PAL_RGB = [(p, _rgb(p)) for p in PALETTE if p != '#FFFFFF']
_fit_cache = {}
_DARKS = ('#0B0B10', '#0E1726', '#1B2A41', '#2B2B2E', '#3B2A20', '#1F4D3A', '#2E4057')


def _hue_sat(c):
    import colorsys
    h, s, v = colorsys.rgb_to_hsv(*[x / 255.0 for x in c])
    return h * 360, s


def fit_colour(c):
    """(palette colour, opacity over the outline colour) closest to c."""
    c = c.upper()
    if c in PALETTE:
        return c, 1.0
    if c in _fit_cache:
        return _fit_cache[c]
    C = _rgb(c)
    best = None
    hc, sc = _hue_sat(C)
    dark = max(C) <= 40
    for p, P in _PAL_RGB:
        if dark and p not in _DARKS:
            continue
        hp, sp = _hue_sat(P)
        if sc > 0.2 and sp > 0.2 and min(abs(hc - hp), 360 - abs(hc - hp)) > 25:
            continue
        d = [P[i] - _K[i] for i in range(3)]
        n = sum(x * x for x in d)
        a = 0.0 if n == 0 else sum((C[i] - _K[i]) * d[i] for i in range(3)) / n
        a = max(0.0, min(1.0, a))
        err = sum((a * P[i] + (1 - a) * _K[i] - C[i]) ** 2 for i in range(3))
        err += 40 * (1 - a) ** 2   # prefer a palette colour near the shade's own value
        if best is None or err < best[0] - 1e-9:
            best = (err, p, a)
    _, p, a = best
    if a < 0.02:
        p, a = '#0B0B10', 1.0
    _fit_cache[c] = (p, round(a, 3))
    return _fit_cache[c]


_ATTR = _re.compile(r'([a-z-]+)="([^"]*)"')


def _num(v):
    return ('%.3f' % v).rstrip('0').rstrip('.')


def palettise(defs, body):
    """Rewrite the document so that every colour is a palette colour (see above)."""
    opaque_grads = set()
    out_defs = []
    for line in defs:
        if line.startswith('<linearGradient') or line.startswith('<radialGradient'):
            gid = _re.search(r'id="([^"]+)"', line).group(1)
            needs = False
            opaque = [True]

            def stop(m):
                nonlocal needs
                col, op = m.group(1), float(m.group(2))
                if op < 0.999 and max(_rgb(col)) <= 40:
                    # a dark see-through shade: the outline colour darkens just as well
                    return 'stop-color="#0B0B10" stop-opacity="%s"' % _num(op)
                p, a = fit_colour(col)
                if a < 0.999:
                    needs = True
                if op < 0.999:
                    opaque[0] = False
                return 'stop-color="%s" stop-opacity="%s"' % (p, _num(op * a))
            line = _re.sub(r'stop-color="(#[0-9A-Fa-f]{6})" stop-opacity="([0-9.]+)"', stop, line)
            if needs and opaque[0]:
                opaque_grads.add(gid)
            out_defs.append(line)
        elif line.startswith('<pattern id="paper"'):
            out_defs.append(_re.sub(r'<(path|rect) ([^>]*?)/>', lambda m: _shape(m.group(0), opaque_grads), line))
        else:
            out_defs.append(line)
    shared = []
    out_body = [_shape(line, opaque_grads, shared) if line.startswith('<path') else line for line in body]
    return out_defs + shared, out_body


def _shape(el, opaque_grads, shared=None):
    tag = el[1:el.index(' ')]
    attrs = _ATTR.findall(el)
    a = dict(attrs)
    order = [k for k, _ in attrs]
    op = a.pop('opacity', None)
    if op is not None:
        order.remove('opacity')
        for k in ('fill-opacity', 'stroke-opacity'):
            if k not in a:
                a[k] = op
                order.append(k)
            else:
                a[k] = _num(float(a[k]) * float(op))
    under = None
    fill = a.get('fill', '')
    if fill.startswith('#') and fill.upper() not in PALETTE:
        p, al = fit_colour(fill)
        a['fill'] = p
        if al < 0.999:
            fo = float(a.get('fill-opacity', '1'))
            under = dict(a)
            under['fill'] = '#0B0B10'
            a['fill-opacity'] = _num(fo * al)
            if 'fill-opacity' not in order:
                order.append('fill-opacity')
    elif fill.startswith('url(#') and fill[5:-1] in opaque_grads:
        under = dict(a)
        under['fill'] = '#0B0B10'
    stroke = a.get('stroke', '')
    if stroke.startswith('#') and stroke.upper() not in PALETTE:
        p, al = fit_colour(stroke)
        a['stroke'] = p
        if al < 0.999:
            so = float(a.get('stroke-opacity', '1'))
            if under is None:
                under = dict(a)
                under['fill'] = a.get('fill', 'none') if a.get('fill', 'none') == 'none' else '#0B0B10'
            under['stroke'] = '#0B0B10'
            under['stroke-opacity'] = _num(so)
            a['stroke-opacity'] = _num(so * al)
            if 'stroke-opacity' not in order:
                order.append('stroke-opacity')

    def emit(d, drop_class=False):
        keys = order + [k for k in d if k not in order]
        parts = ['%s="%s"' % (k, d[k]) for k in keys if k in d and not (drop_class and k == 'class')]
        return '<%s %s/>' % (tag, ' '.join(parts))
    if under is not None:
        # the underlay needs no outline of its own unless the shape is a bare stroke
        bare = under.get('fill', 'none') == 'none'
        if shared is not None and tag == 'path':
            gid = 'g%d' % (len(shared) + 1)
            geo = {'d': a.pop('d')}
            under.pop('d')
            if 'transform' in a:
                geo['transform'] = a.pop('transform')
                under.pop('transform')
            shared.append('<path id="%s" %s/>' % (gid, ' '.join('%s="%s"' % kv for kv in geo.items())))
            tag_u = 'use'
            a = dict([('href', '#' + gid)] + list(a.items()))
            under = dict([('href', '#' + gid)] + list(under.items()))
            keys_u = ['href'] + [k for k in order if k not in ('d', 'transform')]
            def emit_u(d, drop_class=False):
                parts = ['%s="%s"' % (k, d[k]) for k in keys_u + [k for k in d if k not in keys_u]
                         if k in d and not (drop_class and k == 'class')]
                return '<use %s/>' % ' '.join(parts)
            return emit_u(under, drop_class=not bare) + '\n' + emit_u(a)
        return emit(under, drop_class=not bare) + '\n' + emit(a)
    return emit(a)
