# Shared helpers for the wall-0 props (trap, pot, eye, globe, wreath trophies, the family photo).
# Every prop is drawn in wall units (x right, y up, wall centre at 0, 0) inside a box of the wall;
# the SVG's viewBox is that box, so the object stands at the box centre with the default pivot and
# the states of one object, drawn in the same box, swap without moving.
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'walls'))

from lib import (OUT, PAL, f, pts, poly_d, rect_pts, ellipse_d, circle_d, rrect_d, smooth_d,  # noqa: E402,F401
                 Doc)
from hmart import content  # noqa: E402
from hmart.geom import arc_pts as _arc, rots  # noqa: E402,F401

ART_DIR = content.art('wall0')

# name -> (file relative to content/art, box) for every picture written in this run; the scene
# generator places objects from these boxes.
WRITTEN = {}


class Box:
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    @property
    def w(self):
        return self.x1 - self.x0

    @property
    def h(self):
        return self.y1 - self.y0

    @property
    def c(self):
        return ((self.x0 + self.x1) / 2.0, (self.y0 + self.y1) / 2.0)


class PropDoc(Doc):
    """A Doc whose picture is one box of the wall. `ow` is the outline width of the prop, chosen
    for the zoom it is looked at in (4 at x1, thinner for the close-ups)."""

    def __init__(self, name, box, ow=4.0, seed=7):
        Doc.__init__(self, name, seed)
        self.box = box
        self.ow = ow

    def write_prop(self, note):
        b = self.box
        note = '%s Pivot: centre [0.5, 0.5] = wall (%s, %s). Drawn by tools/artgen/wall0/globe_side.py.' % (
            note, f(b.c[0]), f(b.c[1]))
        text = self.svg(b.w, b.h, note, (self.ow, self.ow * 0.6, self.ow * 0.4), (1, 0, 0, -1, -b.x0, b.y1))
        n = content.write(os.path.join(ART_DIR, self.title + '.svg'), text)
        WRITTEN[self.title] = ('wall0/' + self.title + '.svg', b)
        return n


# ---------------------------------------------------------------- lettering as strokes
# Digits and the few signs the props need, on a cell 0.62 wide and 1 high (y up), as polylines.

GLYPHS = {
    '0': [_arc(0.31, 0.5, 0.27, 0.48, 0, 360, 24)],
    '1': [[(0.14, 0.78), (0.34, 0.98), (0.34, 0.02)], [(0.14, 0.02), (0.52, 0.02)]],
    '2': [_arc(0.31, 0.72, 0.25, 0.26, 160, -30, 10) + [(0.06, 0.02), (0.58, 0.02)]],
    '3': [_arc(0.30, 0.75, 0.24, 0.23, 150, -90, 10) + _arc(0.30, 0.27, 0.27, 0.25, 90, -150, 12)],
    '4': [[(0.44, 0.02), (0.44, 0.98), (0.04, 0.3), (0.6, 0.3)]],
    '5': [[(0.54, 0.98), (0.12, 0.98), (0.08, 0.56)] + _arc(0.31, 0.32, 0.27, 0.3, 120, -150, 14)],
    '6': [_arc(0.31, 0.3, 0.26, 0.28, 0, 360, 18) + _arc(0.5, 0.45, 0.45, 0.53, 185, 95, 8)[::-1][::-1]],
    '7': [[(0.05, 0.98), (0.57, 0.98), (0.22, 0.02)]],
    '8': [_arc(0.31, 0.75, 0.22, 0.23, -90, 270, 18), _arc(0.31, 0.27, 0.27, 0.25, 90, 450, 20)],
    '9': [_arc(0.31, 0.7, 0.26, 0.28, 0, 360, 18) + _arc(0.12, 0.55, 0.45, 0.53, 5, -85, 8)],
    '.': [_arc(0.31, 0.06, 0.04, 0.04, 0, 360, 8)],
    '-': [[(0.1, 0.5), (0.52, 0.5)]],
}
# '6' and '9': a loop with a tail; rebuild them explicitly so the tail leaves the loop cleanly.
GLYPHS['6'] = [_arc(0.31, 0.3, 0.26, 0.28, 180, 540, 20), [(0.05, 0.3)] + _arc(0.49, 0.32, 0.44, 0.62, 180, 85, 8)]
GLYPHS['9'] = [_arc(0.31, 0.7, 0.26, 0.28, 0, 360, 20), [(0.57, 0.7)] + _arc(0.13, 0.68, 0.44, 0.62, 0, -95, 8)]


def glyph_segs(ch, x, y, h, slant=0.0):
    """Polylines of one glyph with its cell's bottom-left at (x, y), h units tall."""
    out = []
    for line in GLYPHS[ch]:
        out.append([(x + (px + slant * py) * h, y + py * h) for px, py in line])
    return out


def text_segs(s, x, y, h, advance=0.78, slant=0.0):
    segs = []
    for i, ch in enumerate(s):
        if ch == ' ':
            continue
        segs.extend(glyph_segs(ch, x + i * advance * h, y, h, slant))
    return segs


def text_width(s, h, advance=0.78):
    return (len(s) - 1) * advance * h + 0.62 * h

