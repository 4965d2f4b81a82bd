# Scene-object helpers for the hearth generators: objects are described with wall positions (the
# wall-0 background's local units) and turned into the nested, parent-relative form of a scene file.
from hmart.scene import num, get_item, camera_zoom, framing  # noqa: F401


def _r(v):
    return num(v, 3)


class Obj:
    def __init__(self, name, pos=None, z=0.0, active=True, sprite=None, collider=None, components=None,
                 children=None, scale=None, rotation=None):
        self.name = name
        self.pos = pos          # wall point (x, y); None: the parent's position
        self.z = z              # wall-relative local z (the background is 0)
        self.active = active
        self.sprite = sprite
        self.collider = collider  # (w, h) or (w, h, ox, oy) in wall units
        self.components = components or []
        self.children = children or []
        self.scale = scale
        self.rotation = rotation
        self.local = None       # set for children of a scaled parent: explicit local (x, y, z)

    def add(self, *kids):
        self.children.extend(kids)
        return self

    def to_json(self, parent_pos=(0.0, 0.0), parent_z=0.0, parent_scale=1.0):
        pos = self.pos if self.pos is not None else parent_pos
        j = {'name': self.name}
        if not self.active:
            j['active'] = False
        if self.local is not None:
            lx, ly, lz = self.local
        else:
            lx = (pos[0] - parent_pos[0]) / parent_scale
            ly = (pos[1] - parent_pos[1]) / parent_scale
            lz = (self.z - parent_z) / parent_scale
        if (lx, ly, lz) != (0, 0, 0):
            j['position'] = [_r(lx), _r(ly), _r(lz)]
        if self.rotation is not None:
            j['rotation'] = [self.rotation]
        if self.scale is not None:
            j['scale'] = [self.scale, self.scale, 1]
        if self.sprite is not None:
            j['sprite'] = self.sprite
        if self.collider is not None:
            c = {'box': [_r(self.collider[0]), _r(self.collider[1])]}
            if len(self.collider) > 2 and (self.collider[2], self.collider[3]) != (0, 0):
                c['offset'] = [_r(self.collider[2]), _r(self.collider[3])]
            j['collider'] = c
        if self.children:
            s = parent_scale * (self.scale or 1.0)
            j['children'] = [k.to_json(pos, self.z, s) if k.local is None else k.to_json(pos, self.z, s)
                             for k in self.children]
        if self.components:
            j['components'] = self.components
        return j


def hotspot(name, rect, z=-20, active=True, components=None):
    """An invisible overview hotspot: rect = (cx, cy, w, h) in wall units."""
    cx, cy, w, h = rect
    return Obj(name, (cx, cy), z, active, sprite={}, collider=(w, h), components=components)


W0 = '/Cabin/Wall0Anchor/Wall0'


def zoom(position, cx, cy, s, **lists):
    return camera_zoom(position, W0, framing(cx, cy, s, 3), s, **lists)
