"""Scene-file helpers the generators share: writing a scene file in the house format, its numbers,
sprites and pivots, and the GetItem and CameraZoom components."""
import os
import sys

from hmart import content

sys.path.append(os.path.join(content.REPO, 'tools', 'content'))
import scene_json  # noqa: E402

ITEM_PANEL = '/Main Camera/InventoryAnchor/Panel/'


def write(path, value):
    """Writes a scene file the way content/scenes/ keeps them (tools/content/scene_json.py)."""
    return content.write(path, scene_json.dumps(value) + '\n')


def num(v, places=4):
    """A position or size for a scene file: rounded, and an int when whole."""
    v = round(float(v), places)
    return int(v) if v == int(v) else v


_items_text = None


def item_image(key):
    """The inventory picture object of the item called key, once the items scene (05_items.json,
    written by items/items.py) holds it, else None: the game refuses a GetItem naming a missing one."""
    global _items_text
    if _items_text is None:
        path = content.scenes('05_items.json')
        _items_text = open(path, encoding='utf-8').read() if os.path.exists(path) else ''
    name = ''.join(w[:1].upper() + w[1:] for w in key.split()) + 'Img'
    return ITEM_PANEL + name if '"%s"' % name in _items_text else None


def get_item(key, image=True, **extra):
    """The GetItem component that puts the item called key into the inventory; image=False leaves
    its inventory picture out."""
    c = {'type': 'GetItem', 'itemName': {'$text': 'items.' + key}}
    img = item_image(key) if image else None
    if img:
        c['itemImage'] = img
    c.update(extra)
    return c


def camera_zoom(to, background, move, scale, now='', **extra):
    """The CameraZoom component that zooms into the view called `to`: the background moves by
    move = (x, y) and is scaled by scale."""
    c = {'type': 'CameraZoom', 'nowPosition': now, 'changePosition': to, 'backGround': background,
         'moveX': move[0], 'moveY': move[1], 'zoomX': scale, 'zoomY': scale,
         'arrowNuber_Bottom1_Middle2_Top3_None4': 1}
    c.update(extra)
    return c


def framing(x, y, scale, places=4):
    """The camera move that centres the background point (x, y) at scale."""
    return num(-x * scale, places), num(-y * scale, places)


def pivot_in(box, point, places=4):
    """Where point lies in box = (x0, y0, x1, y1), as the fractions a sprite's pivot is given in."""
    x0, y0, x1, y1 = box
    return [round((point[0] - x0) / (x1 - x0), places), round((point[1] - y0) / (y1 - y0), places)]


def sprite(image, order=None, pivot=None, **extra):
    """A sprite: its picture, its draw order and its pivot (left out at the centre, the default)."""
    s = {'image': image}
    if order is not None:
        s['order'] = order
    if pivot and pivot != [0.5, 0.5]:
        s['pivot'] = pivot
    s.update(extra)
    return s
