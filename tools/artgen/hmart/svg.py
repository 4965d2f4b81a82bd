"""Numbers, path data and the picture document every generator writes its SVGs with."""
import random

from hmart import content
from hmart.palette import INK, palettise


def f(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def pt(p):
    return '%s,%s' % (f(p[0]), f(p[1]))


def pts(points):
    return ' '.join(pt(p) for p in points)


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


class Drawing:
    """What every picture document keeps: its defs, its body's lines and a counter for fresh ids."""

    def __init__(self):
        self.defs = []
        self.body = []
        self.ids = 0

    def uid(self, stem):
        self.ids += 1
        return '%s%d' % (stem, self.ids)

    def raw(self, s):
        self.body.append(s)

    def clip(self, d):
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return 'url(#%s)' % cid


class Doc(Drawing):
    """The picture document of the walls and their props: drawn in y-up units, written palettised."""

    def __init__(self, title, seed):
        Drawing.__init__(self)
        self.title = title
        self.rng = random.Random(seed)

    def comment(self, text):
        self.body.append('<!-- %s -->' % text.replace('--', '-'))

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

    def glow(self, cx, cy, r, color, alpha, sy=1.0, mid=0.45):
        """A soft radial light pool (no filter): a gradient-filled ellipse."""
        g = self.rad(cx, cy, r, [(0, color, alpha), (mid, color, alpha * 0.45), (1, color, 0)], sy=sy)
        self.path(ellipse_d(cx, cy, r, r * sy), g)

    def svg(self, w, h, note, widths, matrix, empty_defs=False):
        """The picture's text: the drawing (palettised) in one group whose matrix maps drawing units
        to the file's, the outline classes at the given widths."""
        pdefs, pbody = palettise(self.defs, self.body)
        defs = '<defs>\n' + '\n'.join(pdefs) + '\n</defs>\n' if pdefs or empty_defs else ''
        return (svg_open(w, h, note) + outline_style(*widths) + defs
                + '<g transform="matrix(%s)">\n' % ' '.join(f(v) for v in matrix)
                + '\n'.join(pbody) + '\n</g>\n</svg>\n')

    def write(self, path, note):
        """A whole 3840 x 2160 wall picture, wall units with the origin at its centre and y up."""
        return content.write(path, self.svg(3840, 2160, note, (6, 4, 3), (1, 0, 0, -1, 1920, 1080), True))


def svg_open(w, h, note):
    """An SVG's first two lines: the root element of a w x h picture and its note."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n<!-- %s -->\n'
            % (f(w), f(h), f(w), f(h), note.replace('--', '-')))


def outline_style(*widths):
    """The outline classes' style: .o the silhouette, .t inner lines, .h details, .k the finest,
    each as wide as given (as many classes as widths)."""
    return '<style>%s</style>\n' % ''.join(
        '.%s{stroke:%s;stroke-width:%s;stroke-linejoin:round;stroke-linecap:round}' % (c, INK, f(w))
        for c, w in zip('othk', widths))
