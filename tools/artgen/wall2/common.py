# Shared pieces for the wall 2 props: a prop document drawn in wall units, and the scene builder.
#
# Every prop is drawn in the wall's own coordinates (x right, y up, origin at the wall centre), at
# the place it rests, and the document crops that to the prop's box. The object's position is the
# pivot, so a prop drawn where it stands needs no offsets in the scene: the builder turns the wall
# point into the parent's local point.
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'walls'))

from lib import (OUT, PAL, f, pts, poly_d, rect_pts, ellipse_d, circle_d, rrect_d, smooth_d,  # noqa: E402
                 Doc)
from hmart import content  # noqa: E402
from hmart.geom import rot as rot_pt, rots as rot_pts, arc_pts  # noqa: E402,F401
from hmart.scene import num as rnd, get_item, item_image, pivot_in, sprite as scene_sprite  # noqa: E402,F401

ART = content.art('wall2')


class Prop(Doc):
    """One prop picture. box = (x0, y0, x1, y1) in wall units, pivot = the object's wall point.
    sw is the outline width; the 't' and 'h' classes are the inner lines (0.6 and 0.4 of it)."""

    def __init__(self, name, box, pivot, sw=4, seed=7, note=''):
        Doc.__init__(self, name, seed)
        self.name, self.box, self.pv, self.sw, self.note = name, box, pivot, sw, note

    def shade(self, d_clip, d_shade, fill, extra=''):
        """A cel tone: d_shade painted inside the silhouette d_clip."""
        cid = self.clip(d_clip)
        self.group('clip-path="%s"' % cid)
        self.path(d_shade, fill, None, extra)
        self.end()

    def sil(self, d, base, shades=(), cls='o'):
        """A shape with its cel tones and its outline on top."""
        self.path(d, base)
        if shades:
            cid = self.clip(d)
            self.group('clip-path="%s"' % cid)
            for sd, fill, extra in shades:
                self.path(sd, fill, None, extra)
            self.end()
        self.path(d, 'none', cls)

    def clip_eo(self, d):
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s" clip-rule="evenodd"/></clipPath>' % (cid, d))
        return 'url(#%s)' % cid

    def pivot_frac(self):
        return pivot_in(self.box, self.pv, 5)

    def save(self):
        x0, y0, x1, y1 = self.box
        W, H = x1 - x0, y1 - y0
        sw = self.sw
        fx, fy = self.pivot_frac()
        note = '%s. %s x %s, pivot [%s, %s] = wall point (%s, %s). %s' % (
            self.name, f(W), f(H), fx, fy, f(self.pv[0]), f(self.pv[1]), self.note)
        text = self.svg(W, H, note, (sw, sw * 0.6, sw * 0.4), (1, 0, 0, -1, -x0, y1))
        content.write(os.path.join(ART, self.name + '.svg'), text)
        return self


def sprite(p, order, **kw):
    return scene_sprite('wall2/%s.svg' % p.name, order, p.pivot_frac(), **kw)


class Node:
    """A scene object placed at a wall point (x, y) and wall depth z; children are placed the same
    way and written relative to their parent."""

    def __init__(self, name, x=0, y=0, z=0, active=True, sprite=None, box=None, offset=None, comps=None,
                 rot=None, hotspot=False):
        self.name, self.x, self.y, self.z = name, x, y, z
        self.active, self.sprite, self.box, self.offset = active, sprite, box, offset
        self.comps = comps or []
        self.rot = rot
        self.children = []
        if hotspot:
            self.sprite = {}

    def add(self, *nodes):
        self.children.extend(nodes)
        return nodes[0] if len(nodes) == 1 else nodes

    def to_json(self, px=0, py=0, pz=0):
        o = {'name': self.name}
        if not self.active:
            o['active'] = False
        o['position'] = [rnd(self.x - px), rnd(self.y - py), rnd(self.z - pz)]
        if self.rot is not None:
            o['rotation'] = [self.rot]
        if self.sprite is not None:
            o['sprite'] = self.sprite
        if self.box is not None:
            c = {'box': [rnd(self.box[0]), rnd(self.box[1])]}
            if self.offset:
                c['offset'] = [rnd(self.offset[0]), rnd(self.offset[1])]
            o['collider'] = c
        if self.comps:
            o['components'] = self.comps
        if self.children:
            o['children'] = [c.to_json(self.x, self.y, self.z) for c in self.children]
        return o
