# Shared pieces of the off-wall screen pictures: a picture document of any size whose drawing
# coordinates are y up around a chosen origin (the sprite's pivot), and a stroke alphabet for the
# lettering that must be paths (spirit board, tags, plaques).
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'walls'))
import lib  # noqa: E402
from lib import f, pts, poly_d, rect_pts, ellipse_d, circle_d, rrect_d, smooth_d, PAL, OUT  # noqa: E402,F401
from hmart import content  # noqa: E402
from hmart.geom import arc_pts  # noqa: E402


class Pic(lib.Doc):
    """A W x H picture. Drawing units are world units times `unit` (1 for screen art; 10 for the
    sliding lid, whose art lives in the lid's 0.1-scaled units). (0, 0) of the drawing is SVG point
    (ox, oy); y is up."""

    def __init__(self, w, h, ox=None, oy=None, seed=1, unit=1.0):
        super().__init__('pic', seed)
        self.w, self.h = w, h
        self.ox = w / 2 if ox is None else ox
        self.oy = h / 2 if oy is None else oy
        self.unit = unit

    def pivot(self):
        return [round(self.ox / self.w, 4), round(1 - self.oy / self.h, 4)]

    def save(self, rel, note):
        u = self.unit
        content.write(content.art(rel), self.svg(self.w, self.h, '%s Pivot %s.' % (note, self.pivot()), (6, 4, 2),
                                                 (u, 0, 0, -u, self.ox, self.oy)))
        return rel

    # small conveniences
    def shape(self, d, fill, cls='t', extra=''):
        self.path(d, fill, cls, extra)

    def shadow(self, d, dy=6, a=0.4):
        self.body.append('<path d="%s" fill="#0B0B10" fill-opacity="%s" transform="translate(0 %s)"/>'
                         % (d, f(a), f(-dy)))

    def rim(self, d, w=3, a=0.8):
        """The warm rim light of interactive things: a thin candle line (give it the lower edge)."""
        self.body.append('<path d="%s" fill="none" stroke="#F2A541" stroke-opacity="%s" stroke-width="%s" '
                         'stroke-linecap="round" stroke-linejoin="round"/>' % (d, f(a), f(w)))

    def stroke(self, d, col, w, a=1.0, extra=''):
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-opacity="%s" '
                         'stroke-linecap="round" stroke-linejoin="round"%s/>' % (d, col, f(w), f(a),
                                                                                 ' ' + extra if extra else ''))


def open_d(points, smooth=False):
    return smooth_d(points, close=False) if smooth and len(points) > 2 else poly_d(points, close=False)


# ---------------------------------------------------------------- stroke alphabet
# Strokes in a unit box (x 0..1 across, y 0..1 up). A stroke written ('s', [...]) is drawn as a
# smooth curve through its points.
_E = arc_pts(0.5, 0.5, 0.5, 0.5, 0, 360, 28)
_C = arc_pts(0.55, 0.5, 0.5, 0.5, 40, 320, 20)
GLYPHS = {
    'A': [[(0, 0), (0.5, 1), (1, 0)], [(0.2, 0.36), (0.8, 0.36)]],
    'B': [[(0, 0), (0, 1), (0.6, 1), (0.82, 0.9), (0.85, 0.7), (0.62, 0.54), (0, 0.54)],
          [(0.62, 0.54), (0.9, 0.42), (0.93, 0.16), (0.7, 0), (0, 0)]],
    'C': [('s', _C)],
    'D': [[(0, 0), (0, 1), (0.45, 1), (0.8, 0.85), (0.97, 0.5), (0.8, 0.15), (0.45, 0), (0, 0)]],
    'E': [[(0.9, 1), (0, 1), (0, 0), (0.9, 0)], [(0, 0.52), (0.65, 0.52)]],
    'F': [[(0.9, 1), (0, 1), (0, 0)], [(0, 0.52), (0.65, 0.52)]],
    'G': [('s', arc_pts(0.55, 0.5, 0.5, 0.5, 40, 350, 20)), [(0.55, 0.45), (1.0, 0.45), (1.0, 0.08)]],
    'H': [[(0, 0), (0, 1)], [(1, 0), (1, 1)], [(0, 0.52), (1, 0.52)]],
    'I': [[(0.5, 0), (0.5, 1)], [(0.2, 1), (0.8, 1)], [(0.2, 0), (0.8, 0)]],
    'J': [[(0.3, 1), (0.95, 1)], [('s')]],
    'K': [[(0, 0), (0, 1)], [(0.95, 1), (0.05, 0.4)], [(0.32, 0.6), (1, 0)]],
    'L': [[(0, 1), (0, 0), (0.85, 0)]],
    'M': [[(0, 0), (0.05, 1), (0.5, 0.3), (0.95, 1), (1, 0)]],
    'N': [[(0, 0), (0, 1), (1, 0), (1, 1)]],
    'O': [('s', _E)],
    'P': [[(0, 0), (0, 1), (0.62, 1), (0.9, 0.86), (0.92, 0.62), (0.65, 0.46), (0, 0.46)]],
    'Q': [('s', _E), [(0.6, 0.25), (1.02, -0.1)]],
    'R': [[(0, 0), (0, 1), (0.62, 1), (0.9, 0.86), (0.92, 0.62), (0.65, 0.46), (0, 0.46)], [(0.5, 0.46), (0.95, 0)]],
    'S': [('s', [(0.92, 0.86), (0.72, 1.0), (0.3, 1.0), (0.06, 0.82), (0.12, 0.6), (0.5, 0.5), (0.88, 0.4),
                 (0.95, 0.16), (0.7, 0.0), (0.28, 0.0), (0.04, 0.16)])],
    'T': [[(0, 1), (1, 1)], [(0.5, 1), (0.5, 0)]],
    'U': [('s', [(0, 1), (0, 0.55), (0.02, 0.15), (0.5, -0.02), (0.98, 0.15), (1, 0.55), (1, 1)])],
    'V': [[(0, 1), (0.5, 0), (1, 1)]],
    'W': [[(0, 1), (0.22, 0), (0.5, 0.68), (0.78, 0), (1, 1)]],
    'X': [[(0, 1), (1, 0)], [(1, 1), (0, 0)]],
    'Y': [[(0, 1), (0.5, 0.5), (1, 1)], [(0.5, 0.5), (0.5, 0)]],
    'Z': [[(0, 1), (1, 1), (0, 0), (1, 0)]],
    '0': [('s', arc_pts(0.5, 0.5, 0.45, 0.5, 0, 360, 28))],
    '1': [[(0.22, 0.78), (0.55, 1), (0.55, 0)], [(0.22, 0), (0.88, 0)]],
    '2': [('s', [(0.08, 0.78), (0.3, 1.0), (0.72, 1.0), (0.92, 0.76), (0.75, 0.45), (0.08, 0.0)]),
          [(0.08, 0), (0.94, 0)]],
    '3': [('s', [(0.08, 0.86), (0.4, 1.02), (0.85, 0.9), (0.82, 0.6), (0.45, 0.53)]),
          ('s', [(0.45, 0.53), (0.92, 0.4), (0.9, 0.08), (0.45, -0.02), (0.06, 0.14)])],
    '4': [[(0.72, 0), (0.72, 1), (0.04, 0.3), (0.96, 0.3)]],
    '5': [[(0.88, 1), (0.16, 1), (0.1, 0.56)], ('s', [(0.1, 0.56), (0.5, 0.64), (0.9, 0.45), (0.9, 0.12),
                                                       (0.5, -0.02), (0.06, 0.14)])],
    '6': [('s', [(0.82, 0.94), (0.45, 1.02), (0.1, 0.7), (0.08, 0.25), (0.4, -0.02), (0.85, 0.08),
                 (0.92, 0.42), (0.6, 0.62), (0.25, 0.55), (0.08, 0.35)])],
    '7': [[(0.04, 1), (0.96, 1), (0.36, 0)]],
    '8': [('s', arc_pts(0.5, 0.76, 0.36, 0.24, -90, 270, 20)), ('s', arc_pts(0.5, 0.27, 0.44, 0.27, 90, 450, 20))],
    '9': [('s', [(0.18, 0.06), (0.55, -0.02), (0.9, 0.3), (0.92, 0.75), (0.6, 1.02), (0.15, 0.92),
                 (0.08, 0.58), (0.4, 0.38), (0.75, 0.45), (0.92, 0.65)])],
    '-': [[(0.15, 0.5), (0.85, 0.5)]],
    '.': [[(0.5, 0.02), (0.5, 0.03)]],
}
GLYPHS['J'] = [[(0.3, 1), (0.95, 1)], ('s', [(0.72, 1), (0.72, 0.3), (0.55, 0.0), (0.2, 0.02), (0.04, 0.22)])]
WIDTH = {'I': 0.6, '1': 0.7, '.': 0.3, 'M': 1.1, 'W': 1.2, ' ': 0.6}


def glyph_d(ch, x, y, h, tilt=0.0, aspect=0.72):
    """Path data of one glyph of cap height h centred on (x, y), turned by tilt degrees."""
    w = h * aspect * WIDTH.get(ch, 1.0)
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    out = []
    for st in GLYPHS[ch]:
        smooth = isinstance(st, tuple)
        p = st[1] if smooth else st
        q = []
        for u, v in p:
            dx, dy = (u - 0.5) * w, (v - 0.5) * h
            q.append((x + dx * c - dy * s, y + dx * s + dy * c))
        out.append(open_d(q, smooth))
    return ' '.join(out)


def word_d(text, x, y, h, gap=0.28, tilt=0.0, aspect=0.72):
    """A word centred on (x, y); returns path data."""
    ws = [h * aspect * WIDTH.get(ch, 1.0) for ch in text]
    total = sum(ws) + gap * h * (len(text) - 1)
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    cur = -total / 2
    out = []
    for ch, w in zip(text, ws):
        mid = cur + w / 2
        if ch != ' ':
            out.append(glyph_d(ch, x + mid * c, y + mid * s, h, tilt, aspect))
        cur += w + gap * h
    return ' '.join(out)
