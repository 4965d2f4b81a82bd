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
from hmart.geom import rot as _rot  # noqa: E402
from hmart.palette import (INK, NIGHT0, NIGHT1, NIGHT2, SNOW, FROST, FROST_SH, CANDLE, CANDLE_CORE,  # noqa: E402,F401
                           EMBER, PINE0, PINE1, BERRY, WOOD0, WOOD1, WOOD2, BRASS, BRASS_HI, IRON, BONE, IVORY,
                           BLOOD_DRY, BLOOD, SNOW_RED, MOON_RED)
from hmart.svg import f, pt, svg_open, Drawing  # noqa: E402,F401
from hmart.svg import poly_d as poly, ellipse_d as ellipse, circle_d as circle, smooth_d as smooth  # noqa: E402,F401

SIZE = 360
OUT_W = 13.3      # silhouette outline
DET_W = 6.7       # inner detail lines
SHADOW_DY = 16


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return ('M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s '
            'A%s,%s 0 0 1 %s,%s Z') % (
        f(x0 + r), f(y0), f(x1 - r), f(r), f(r), f(x1), f(y0 + r), f(y1 - r), f(r), f(r), f(x1 - r), f(y1),
        f(x0 + r), f(r), f(r), f(x0), f(y1 - r), f(y0 + r), f(r), f(r), f(x0 + r), f(y0))


def rot(p, deg, c=(180, 180)):
    return _rot(p, deg, c)


def star_points(cx, cy, ro, ri, n=5, start=-90):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(start + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


class Icon(Drawing):
    def __init__(self, note):
        Drawing.__init__(self)
        self.note = note
        self.shadow = []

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
        self.body.append('<g clip-path="%s">' % self.clip(clip_d))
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

    def glow(self, cx, cy, r, color, alpha):
        gid = self.uid('g')
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
                         '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="0.55" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                         % (gid, f(cx), f(cy), f(r), color, f2(alpha), color, f2(alpha * 0.4), color))
        self.body.insert(0, '<path d="%s" fill="url(#%s)"/>' % (circle(cx, cy, r), gid))

    def svg(self):
        head = svg_open(SIZE, SIZE, self.note)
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
