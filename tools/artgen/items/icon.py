# A small drawing kit for the inventory item images (content/art/items/*.svg).
#
# Every image is 360 x 360 in SVG units (y down), pivot centre. The inventory hangs under an anchor
# scaled 0.3, so the player sees the image at 108 x 108 on a 3840-wide screen, inside the slot
# frame's 396 x 396 window: outlines are 13.3 units (4 on screen), inner detail lines about 6.7,
# and the drop shadow is the silhouette in #0B0B10 at 40 % moved 16 units down.
import math
import os
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from hmart import content  # noqa: E402

SIZE = 360
OUT_W = 13.3      # silhouette outline
DET_W = 6.7       # inner detail lines
SHADOW_DY = 16

INK = '#0B0B10'
NIGHT0, NIGHT1, NIGHT2 = '#0E1726', '#1B2A41', '#2E4057'
SNOW, FROST, FROST_SH = '#E8EEF2', '#B9C9D6', '#7F95AB'
CANDLE, CANDLE_CORE, EMBER = '#F2A541', '#F7D08A', '#D9622B'
PINE0, PINE1, BERRY = '#1F4D3A', '#2F6B4F', '#B3121B'
WOOD0, WOOD1, WOOD2 = '#3B2A20', '#5A3E2B', '#8A6446'
BRASS, BRASS_HI, IRON = '#B08D57', '#E2C48B', '#2B2B2E'
BONE, IVORY = '#D8CBB0', '#EFE6D2'
BLOOD_DRY, BLOOD, SNOW_RED, MOON_RED = '#8C0F0F', '#B3121B', '#970C00', '#CA1000'


def f(v):
    s = '%.1f' % v
    if s.endswith('.0'):
        s = s[:-2]
    return '0' if s == '-0' else s


def pt(p):
    return '%s,%s' % (f(p[0]), f(p[1]))


def poly(points, close=True):
    d = 'M' + pt(points[0]) + ' L' + ' '.join(pt(p) for p in points[1:])
    return d + (' Z' if close else '')


def ellipse(cx, cy, rx, ry):
    return 'M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z' % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return ('M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s '
            'A%s,%s 0 0 1 %s,%s Z') % (
        f(x0 + r), f(y0), f(x1 - r), f(r), f(r), f(x1), f(y0 + r), f(y1 - r), f(r), f(r), f(x1 - r), f(y1),
        f(x0 + r), f(r), f(r), f(x0), f(y1 - r), f(y0 + r), f(r), f(r), f(x0 + r), f(y0))


def smooth(points, close=True):
    """A curve through the midpoints of the given points, the points as quadratic controls."""
    n = len(points)
    if close:
        mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
                for i in range(n)]
        d = 'M' + pt(mids[-1])
        for i in range(n):
            d += ' Q%s %s' % (pt(points[i]), pt(mids[i]))
        return d + ' Z'
    d = 'M' + pt(points[0])
    for i in range(1, n - 1):
        end = points[i + 1] if i == n - 2 else ((points[i][0] + points[i + 1][0]) / 2,
                                                 (points[i][1] + points[i + 1][1]) / 2)
        d += ' Q%s %s' % (pt(points[i]), pt(end))
    if n == 2:
        d += ' L' + pt(points[1])
    return d


def rot(p, deg, c=(180, 180)):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def star_points(cx, cy, ro, ri, n=5, start=-90):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(start + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


class Icon:
    def __init__(self, note):
        self.note = note
        self.defs = []
        self.shadow = []
        self.body = []
        self.ids = 0

    def uid(self, stem):
        self.ids += 1
        return '%s%d' % (stem, self.ids)

    # groups apply to the shadow and the picture alike
    def open(self, transform):
        self.shadow.append('<g transform="%s">' % transform)
        self.body.append('<g transform="%s">' % transform)

    def close(self):
        self.shadow.append('</g>')
        self.body.append('</g>')

    def shape(self, d, fill, tones=(), sw=OUT_W, shadow=True, fill_opacity=1, rule=None):
        """A filled outlined shape; `tones` are (path, fill[, opacity]) cel tones clipped to it."""
        r = ' fill-rule="%s"' % rule if rule else ''
        if shadow:
            self.shadow.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                               % (d, INK, INK, f(sw), r))
        fo = '' if fill_opacity == 1 else ' fill-opacity="%s"' % f2(fill_opacity)
        self.body.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, fo, r))
        if tones:
            cid = self.uid('c')
            cr = ' clip-rule="%s"' % rule if rule else ''
            self.defs.append('<clipPath id="%s"><path d="%s"%s/></clipPath>' % (cid, d, cr))
            self.body.append('<g clip-path="url(#%s)">' % cid)
            for t in tones:
                op = t[2] if len(t) > 2 else 1
                self.body.append('<path d="%s" fill="%s"%s/>' % (t[0], t[1], '' if op == 1 else
                                                                 ' fill-opacity="%s"' % f2(op)))
            self.body.append('</g>')
        if sw:
            self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                             % (d, INK, f(sw), r))

    def clipped(self, clip_d, elements):
        """Raw elements painted inside a clip path (no outline)."""
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, clip_d))
        self.body.append('<g clip-path="url(#%s)">' % cid)
        self.body.extend(elements)
        self.body.append('</g>')

    def fill(self, d, color, opacity=1, shadow=False):
        if shadow:
            self.shadow.append('<path d="%s" fill="%s"/>' % (d, INK))
        self.body.append('<path d="%s" fill="%s"%s/>' % (d, color, '' if opacity == 1 else
                                                         ' fill-opacity="%s"' % f2(opacity)))

    def line(self, d, color, w=DET_W, opacity=1, cap='round', shadow=False, extra=''):
        if shadow:
            self.shadow.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                               'stroke-linejoin="round"/>' % (d, INK, f(w), cap))
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                         'stroke-linejoin="round"%s%s/>' % (d, color, f(w), cap, '' if opacity == 1 else
                                                            ' stroke-opacity="%s"' % f2(opacity),
                                                            ' ' + extra if extra else ''))

    def raw(self, s):
        self.body.append(s)

    def glow(self, cx, cy, r, color, alpha):
        gid = self.uid('g')
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
                         '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="0.55" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                         % (gid, f(cx), f(cy), f(r), color, f2(alpha), color, f2(alpha * 0.4), color))
        self.body.insert(0, '<path d="%s" fill="url(#%s)"/>' % (circle(cx, cy, r), gid))

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<!-- %s -->\n' % (SIZE, SIZE, SIZE, SIZE, self.note.replace('--', '-')))
        defs = '<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n' if self.defs else ''
        glows = [b for b in self.body if 'url(#g' in b and b.startswith('<path d="M') and 'fill="url(#g' in b]
        rest = [b for b in self.body if b not in glows]
        shadow = ('<g transform="translate(0,%d)" opacity="0.4">\n' % SHADOW_DY + '\n'.join(self.shadow) + '\n</g>\n')
        return head + defs + '\n'.join(glows) + ('\n' if glows else '') + shadow + '\n'.join(rest) + '\n</svg>\n'

    def write(self, path):
        return content.write(path, self.svg())


def f2(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return s or '0'
