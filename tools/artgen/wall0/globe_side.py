#!/usr/bin/env python3
"""Wall 0 outside the hearth: draws the props into content/art/wall0/ and writes
content/scenes/10_wall0.json.

    python3 tools/artgen/wall0/globe_side.py

The hearth group (fireplace, left window, left cupboard, socks, pigeon corpse, rocking chair) lives
in 10_wall0_hearth.json and is not touched here."""
import re

import globe_side_props as props
import globe_side_globe as globe
import globe_side_wreath as wreath
import globe_side_photo as photo
from globe_side_scene import node, zoom, get_item, text, write
from hmart import content


def loose_mouse():
    # [31] lives on wall 2 ("Goat Statue"); until it is there the cabin's stand-in is used.
    m = re.search(r'"name": "LooseMouse"', open(content.scenes('12_wall2.json')).read())
    return None if m is None else 'wall2'


def overview():
    o = [
        zoom('TreeFrameHotspot', (1100, 350, 520, 420), 'Tree Frame', (-4400, -1400), 4),
        zoom('MouseTrapHotspot', (-700, -980, 280, 200), 'Mouse Trap', (3500, 4300), 5),
        zoom('WreathHotspot', (0, 365, 400, 330), 'Christmas Wreath', (0, -600), 3),
        zoom('SnowGlobeHotspot', (40, 25, 340, 290), 'Snow Globe', (-299.5, 12), 6),  # the wheels clear of the bottom arrow
        zoom('LeftEyeHotspot', (-700, 720, 120, 80), 'Left Eye', (4200, -4320), 6),
        node('AtticHatch', at=(700, 1010), z=-20, col=(300, 120), hotspot=True, comps=[
            {'type': 'CameraMove', 'fade': True, 'fadeTime': 0.5, 'bgmChange': False, 'nowPosition': '',
             'changePosition': '엘렐ㄹ렐레레레', 'moveX': 0, 'moveY': 1, 'Arrow_Bottom1_Middle2_Top3_None4': 3}]),
        node('PotOverviewFrozen', art='pot_frozen', order=20, at=(950, -807.5), z=-20, col=(950, -800, 300, 450),
             comps=[{'type': 'CameraMove', 'fade': True, 'fadeTime': 0.3, 'bgmChange': False, 'nowPosition': '',
                     'changePosition': 'Pot', 'moveX': 4, 'moveY': 0, 'Arrow_Bottom1_Middle2_Top3_None4': 1}]),
        node('PotOverviewBloom', art='pot_black_roses', order=20, z=-2, active=False, children=[
            node('RedBauble', art='red_bauble', order=21, z=-8, col=(1015, -434, 60, 80),
                 comps=[get_item('Red bauble')])]),
    ]
    return o


def trap_view():
    lm = '/Cabin/Wall2Anchor/Wall2/LooseMouse' if loose_mouse() else '/Cabin/Placeholders/LooseMouse'
    board = (-700, -997, 250, 80)
    return [
        node('TrapBase', art='trap_armed', order=30, z=-6, col=board, comps=[
            {'type': 'UseItem', 'nowPosition': 'Mouse Trap', 'itemString': 'Cheese', 'trueSoundNumber': 5,
             'trueTextNumber': 16, 'trueTextTime': 3, 'trueOnObjects': ['../TrapBaited'],
             'falseSoundNumber': 6, 'falseTextNumber': 17, 'falseTextTime': 3}]),
        node('TrapBaited', art='trap_cheese', order=31, z=-7, col=board, active=False),
        node('TrapCaught', art='trap_sprung', order=32, z=-7, col=board, active=False, comps=[
            {'type': 'OnEnableObjectOnOff', 'offObjects': [lm], 'delayTime': 0}], children=[
            node('DeadMouseInTrap', art='trap_dead_mouse', order=34, z=-8, col=(-630, -985, 150, 70),
                 comps=[get_item('Dead mouse', onObjects=['../../TrapSprungEmpty'])])]),
        node('TrapSprungEmpty', art='trap_sprung_empty', order=33, z=-7, col=board, active=False),
    ]


def eye_view():
    return [
        node('LeftEyeWhite', art='left_eye_white', order=30, z=-5, children=[
            node('LeftPupil', art='left_eye_pupil', order=31, z=-6, col=(-700, 720, 80, 44),
                 comps=[{'type': 'OnClickSFX', 'sfxNumber': 52}])]),
    ]


def main():
    props.props_all()
    globe.globe_all()
    wreath.wreath_all()
    photo.photo_all()
    objects = overview() + photo.scene() + trap_view() + wreath.scene() + globe.scene() + eye_view()
    print(write(objects))


if __name__ == '__main__':
    main()
