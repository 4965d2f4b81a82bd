# A prop picture for wall 1: drawn in the units of the object's parent (wall units for most), y up,
# inside a box of that frame; the pivot is a point of the same frame. The file's viewBox is the box,
# so the object's position is simply its pivot point.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'walls'))

from lib import *  # noqa: E402,F401  (drawing helpers shared with the walls)
from hmart import content  # noqa: E402
from hmart.scene import pivot_in  # noqa: E402

OUT_DIR = content.art('wall1')
REGISTRY = {}   # name -> Prop, so the scene generator can read sizes and pivots


class Prop(Doc):
    """box = (x0, y0, x1, y1) and pivot (px, py) in the drawing frame; sw = outline width."""

    def __init__(self, name, box, pivot, note, sw=4.0, seed=7):
        Doc.__init__(self, name, seed)
        self.name = name
        self.box = box
        self.pivot_pt = pivot
        self.note = note
        self.sw = sw
        REGISTRY[name] = self

    @property
    def size(self):
        x0, y0, x1, y1 = self.box
        return x1 - x0, y1 - y0

    @property
    def pivot(self):
        return pivot_in(self.box, self.pivot_pt)

    @property
    def image(self):
        return 'wall1/%s.svg' % self.name

    def save(self):
        x0, y0, x1, y1 = self.box
        w, h = self.size
        note = '%s. %g x %g; pivot %s (%s).' % (self.note, w, h, self.pivot,
                                               'the point (%g, %g) of the drawing frame' % tuple(self.pivot_pt))
        s = self.sw
        path = os.path.join(OUT_DIR, self.name + '.svg')
        content.write(path, self.svg(w, h, note, (s, s * 0.7, s * 0.45), (1, 0, 0, -1, -x0, y1)))
        return path

    # small conveniences --------------------------------------------------------------------
    def stroke(self, d, color, width, extra=''):
        self.path(d, 'none', None, 'stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s'
                  % (color, f(width), (' ' + extra) if extra else ''))

    def rim(self, d, width=None, alpha=0.8):
        """The faint warm rim light interactive things carry along their lower edge."""
        self.stroke(d, PAL['fire'], width or self.sw * 0.6, 'opacity="%s"' % alpha)
