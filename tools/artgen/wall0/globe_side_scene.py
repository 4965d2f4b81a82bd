# Builds content/scenes/10_wall0.json: the wall-0 objects outside the hearth group (zoom hotspots,
# the attic hatch, the pot, and the "Tree Frame", "Mouse Trap", "Christmas Wreath", "Snow Globe" and
# "Left Eye" views). Positions are written in wall units and turned into local ones here, so the
# objects sit exactly on the pictures drawn by the art modules.
from globe_side_lib import WRITTEN
from hmart import content, scene as hscene
from hmart.scene import num as r, get_item, camera_zoom  # noqa: F401

SCENE = content.scenes('10_wall0.json')
WALL = '/Cabin/Wall0Anchor/Wall0'


def node(name, at=None, z=0.0, art=None, order=None, col=None, active=True, comps=None, children=None,
         hotspot=False, sprite=None, scale=None):
    """One object. at: wall (x, y) of the object (default: its picture's box centre); z: wall-relative
    depth; col: collider as (cx, cy, w, h) in wall units, or (w, h) centred on the object."""
    n = {'name': name}
    if not active:
        n['active'] = False
    if art is not None:
        fn, box = WRITTEN[art]
        if at is None:
            at = box.c
        n['sprite'] = {'image': fn, 'order': order}
    elif hotspot or sprite == 'empty':
        n['sprite'] = {}
    if at is None:
        at = (0.0, 0.0)
    n['_abs'] = (at[0], at[1], z)
    if col is not None:
        if len(col) == 2:
            col = (at[0], at[1]) + tuple(col)
        cx, cy, w, h = col
        c = {'box': [r(w), r(h)]}
        if abs(cx - at[0]) > 1e-6 or abs(cy - at[1]) > 1e-6:
            c['offset'] = [r(cx - at[0]), r(cy - at[1])]
        n['collider'] = c
    if scale is not None:
        n['scale'] = [r(scale), r(scale), 1]
    if comps:
        n['components'] = comps
    if children:
        n['children'] = children
    return n


def finalize(n, parent=(0.0, 0.0, 0.0)):
    ax, ay, az = n.pop('_abs')
    out = {'name': n['name']}
    if 'active' in n:
        out['active'] = n['active']
    out['position'] = [r(ax - parent[0]), r(ay - parent[1]), r(az - parent[2])]
    if 'scale' in n:
        out['scale'] = n['scale']
    for k in ('sprite', 'collider', 'components'):
        if k in n:
            out[k] = n[k]
    if 'children' in n:
        out['children'] = [finalize(c, (ax, ay, az)) for c in n['children']]
    return out


def zoom(name, rect, pos, move, s, extra=None):
    comp = camera_zoom(pos, WALL, move, s, **(extra or {}))
    return node(name, at=rect[:2], z=-20, col=rect[2:], comps=[comp], hotspot=True)


def text(n, t=3):
    return {'type': 'OnClickTextPrint', 'textNumber': n, 'textTime': t}


def write(objects):
    scene = {'parent': WALL, 'objects': [finalize(o) for o in objects]}
    hscene.write(SCENE, scene)
    return SCENE
