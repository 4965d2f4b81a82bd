"""Scene-file helpers the generators share: writing a scene file in the house format, and the
GetItem component."""
import os
import sys

from hmart import content

sys.path.append(os.path.join(content.REPO, 'tools', 'content'))
import scene_json  # noqa: E402

ITEM_PANEL = '/Main Camera/InventoryAnchor/Panel/'


def write(path, value):
    """Writes a scene file the way content/scenes/ keeps them (tools/content/scene_json.py)."""
    return content.write(path, scene_json.dumps(value) + '\n')
