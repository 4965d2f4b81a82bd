#!/usr/bin/env python3
# Draws every wall 2 prop into content/art/wall2/ and writes content/scenes/12_wall2.json.
#     python3 tools/artgen/wall2/make_wall2.py
# The wall background itself is tools/artgen/walls/wall2.py.
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *  # noqa: E402
import goat  # noqa: E402
import bells  # noqa: E402
import axe  # noqa: E402
import nut  # noqa: E402
import arm  # noqa: E402
import clock  # noqa: E402
from hmart import content, scene as hscene  # noqa: E402
from hmart.scene import camera_zoom  # noqa: E402

WALL = '/Cabin/Wall2Anchor/Wall2'

# [idx] name, rect centre and size, position, framing centre and scale (game.md, wall 2)
HOTSPOTS = [
    ('ClockHotspot', (1100, 100), (460, 1400), 'Clock', (1100, 100), 2.4),
    ('GoatStatueHotspot', (-612, -250), (1000, 1100), 'Goat Statue', (-612.5439, -330), 1.9),
    ('AxePictureHotspot', (300, 480), (420, 420), 'Axe Picture Frame', (300, 480), 3.5),
    ('NutcrackerHotspot', (450, -330), (600, 380), 'Nutcracker', (450, -330), 4),
    ('BellHotspot', (-1300, 560), (560, 460), 'Christmas Bell', (-1300, 560), 3.5),
    ('Arm1Hotspot', (700, -760), (300, 460), 'Arm1', (700, -720), 4),
    ('RightEyeHotspot', (450, 20), (100, 70), 'Right Eye', (450, -100), 5),
]
MOVES = {'ClockHotspot': (-2640, -240), 'GoatStatueHotspot': (1163.8334, 627), 'AxePictureHotspot': (-1050, -1680),
         'NutcrackerHotspot': (-1800, 1320), 'BellHotspot': (4550, -1960), 'Arm1Hotspot': (-2800, 2880),
         'RightEyeHotspot': (-2250, 500)}


def hotspots(wall):
    for name, c, size, pos, frame, s in HOTSPOTS:
        mx, my = MOVES[name]
        assert abs(mx + frame[0] * s) < 0.01 and abs(my + frame[1] * s) < 0.01, name
        wall.add(Node(name, c[0], c[1], -20, hotspot=True, box=size, comps=[camera_zoom(pos, '..', (mx, my), s)]))


def main():
    wall = Node('Wall2')
    hotspots(wall)
    goat.build(wall)
    bells.build(wall)
    axe.build(wall)
    nut.build(wall)
    arm.build(wall)
    clock.build(wall)
    objs = [c.to_json() for c in wall.children]
    scene = {'parent': WALL, 'objects': objs}
    out = content.scenes('12_wall2.json')
    hscene.write(out, scene)
    n = sum(1 for _ in os.listdir(ART))
    print('wrote', out, 'and', n, 'pictures')


if __name__ == '__main__':
    main()
