# Shared pieces of the wall 3 prop generator: a prop document drawn in wall units (x right, y up,
# origin at the wall centre) and written with a viewBox round its own frame, and the scene-object
# builder that turns wall positions into the local positions of the hierarchy.
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'walls'))
sys.path.insert(0, os.path.join(HERE, '..', 'wall0'))  # the family photo's master
from lib import *  # noqa: E402,F401
from hmart import content  # noqa: E402
from hmart.scene import num, pivot_in, sprite  # noqa: E402,F401

ART_DIR = content.art('wall3')


class Prop(Doc):
    """One prop picture. frame = (x0, y0, x1, y1) in wall units; the SVG is that rectangle."""

    def __init__(self, name, frame, seed=3):
        Doc.__init__(self, name, seed)
        self.name, self.frame = name, tuple(int(round(v)) for v in frame)

    def pivot_for(self, x, y):
        return pivot_in(self.frame, (x, y))

    def save(self, note, pivot_at):
        x0, y0, x1, y1 = self.frame
        W, H = x1 - x0, y1 - y0
        pv = self.pivot_for(*pivot_at)
        note = '%s Frame: wall x %d..%d, y %d..%d. Pivot [%s, %s] = wall (%s, %s).' % (
            note, x0, x1, y0, y1, pv[0], pv[1], f(pivot_at[0]), f(pivot_at[1]))
        text = self.svg(W, H, note, (6, 4, 3, 2), (1, 0, 0, -1, -x0, y1))
        content.write(os.path.join(ART_DIR, self.name + '.svg'), text)
        return pv

    def rim(self, pts, alpha=0.7, width=3):
        """The warm rim light inside an interactive thing's lower edge."""
        self.lines([pts], PAL['fire'], width, 'opacity="%s"' % alpha)


# ---------------------------------------------------------------- scene objects

class Obj:
    """A scene object placed by its wall position; local positions are worked out on output."""

    def __init__(self, name, at=(0, 0), z=0, art=None, order=None, box=None, box_at=None, active=True,
                 comps=None, kids=None, hotspot=False, scale=None, empty_sprite=False, art_at=None):
        self.name, self.at, self.z = name, at, z
        self.art, self.order, self.box, self.box_at = art, order, box, box_at
        self.active, self.comps, self.kids = active, comps or [], kids or []
        self.hotspot, self.scale, self.empty_sprite = hotspot, scale, empty_sprite
        self.art_at = art_at  # where the object's position lies in its picture's units (default: at)

    def to_json(self, parent_at=(0, 0)):
        o = {'name': self.name}
        if not self.active:
            o['active'] = False
        lx, ly = self.at[0] - parent_at[0], self.at[1] - parent_at[1]
        o['position'] = [num(lx), num(ly), num(self.z)]
        if self.scale:
            o['scale'] = self.scale
        if self.art is not None:
            pv = self.art.pivot_for(*(self.art_at or self.at))
            o['sprite'] = sprite('wall3/%s.svg' % self.art.name, self.order, pv)
        elif self.hotspot or self.empty_sprite:
            o['sprite'] = {}
        if self.box:
            col = {'box': [num(self.box[0]), num(self.box[1])]}
            if self.box_at:
                off = [num(self.box_at[0] - self.at[0]), num(self.box_at[1] - self.at[1])]
                if self.scale:
                    off = [num(off[0] / self.scale[0]), num(off[1] / self.scale[1])]
                if off != [0, 0]:
                    col['offset'] = off
            o['collider'] = col
        if self.kids:
            o['children'] = [k.to_json(self.at) for k in self.kids]
        if self.comps:
            o['components'] = self.comps
        return o
