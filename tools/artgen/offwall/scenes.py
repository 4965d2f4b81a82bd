#!/usr/bin/env python3
# Writes the off-wall screens' scene data: content/scenes/20_offwall.json (pot, spirit board, gift
# bag, sliding box, attic), the inside of the snow globe (04_globe.json). Run after the art
# generators; positions of art-bound objects come from them.
import json
import math

import spirit_board
import pot
import gift_bag as gb
import sliding_box as sb
import globe
import attic_ending as ae
from hmart import content, scene as hscene  # (on the path through common)
from hmart.scene import get_item, camera_zoom, sprite as spr


def obj(name, pos=None, **kw):
    o = {'name': name}
    if kw.pop('hidden', False):
        o['active'] = False
    if pos is not None:
        o['position'] = list(pos)
    o.update(kw)
    return o


def text_print(n, t=3):
    return {'type': 'OnClickTextPrint', 'textNumber': n, 'textTime': t}


# ---------------------------------------------------------------- pot
def pot_screen():
    sx, sy = pot.SOIL
    return obj('Pot', [15360, 0], children=[
        obj('PotCloseUp', sprite=spr('pot/pot_close_up.svg', 0)),
        obj('FrozenSoil', [sx, sy - 30, -6], sprite=spr('pot/frozen_soil.svg', 30),
            collider={'box': [1900, 480]}, components=[{
                'type': 'UseItem', 'nowPosition': 'Pot', 'itemString': 'Boiling water',
                'trueTextNumber': 21, 'trueTextTime': 3, 'trueOnObjects': ['/Screens/Pot/PotWater'],
                'trueOffObjects': ['/Screens/Pot/FrozenSoil'],
                'falseTextNumber': 22, 'falseTextTime': 3, 'falseSoundNumber': 6}]),
        # GrowPlant2 goes here; its water is this object itself
        obj('PotWater', [sx, sy - 30, -7], hidden=True, sprite=spr('pot/pot_water.svg', 32, [0.5, 0.25])),
    ])


# ---------------------------------------------------------------- gift bag
def gift_bag_screen():
    lx, ly = gb.LOCK
    dials = [obj('SackDial%d' % (i + 1), [round(x / gb.DIAL_SCALE, 1), gb.REST, -0.5],
                 sprite=spr('gift_bag/sack_dial.svg', 31, [0.5, 0.4937])) for i, x in enumerate(gb.WIN_X)]
    arrows = []
    bag, n = '/Screens/GiftBag', len(gb.WIN_X)
    buttons = ['%s/SackArrows/Sack%s%d' % (bag, kind, i + 1) for kind in ('Up', 'Down') for i in range(n)]

    def dial_arrow(i, up):
        # the arrow that completes A-S-H = 5 6 2 opens the sack on this same screen
        return {'type': 'MatchPasswordArrow', 'up': up, 'order': i,
                'setArrow': '%s/SackArrows/Sack%s%d' % (bag, 'Down' if up else 'Up', i + 1),
                'dialNumbers': ['%s/SackClosed/SackDialWindow/SackDial%d' % (bag, k + 1) for k in range(n)],
                'answer': [5, 6, 2], 'clearChangePosition': "Santa's gift bag", 'clearArrow_1Bottom_2Middle_3Top': 1,
                'clearCameraPosX': 26880, 'clearCameraPosY': 0, 'clearOnObjects': [bag + '/SackOpen'],
                'clearOffObjects': [bag + '/SackClosed'], 'buttons': buttons}
    for i, x in enumerate(gb.WIN_X):
        arrows.append(obj('SackUp%d' % (i + 1), [lx + x, ly + 235, -8], sprite=spr('gift_bag/dial_up.svg', 40),
                          collider={'box': [170, 120]}, components=[dial_arrow(i, True)]))
        arrows.append(obj('SackDown%d' % (i + 1), [lx + x, ly - 235, -8], sprite=spr('gift_bag/dial_down.svg', 40),
                          collider={'box': [170, 120]}, components=[dial_arrow(i, False)]))
    arrows.sort(key=lambda a: (a['name'][4:6] != 'Up', a['name']))
    return obj('GiftBag', [26880, 0], children=[
        obj('GiftBagBackdrop', sprite=spr('gift_bag/backdrop.svg', 0)),
        obj('SackClosed', [0, 0, -2], sprite=spr('gift_bag/sack_closed.svg', 20), children=[
            # the dial strips run far beyond their windows; the mask repaints the column over them
            obj('SackDialWindow', [lx, ly, -3], scale=[gb.DIAL_SCALE, gb.DIAL_SCALE], children=dials),
            obj('SackDialMask', [lx, ly, -3.5], sprite=spr('gift_bag/sack_dial_mask.svg', 32, [0.5, 0.4306])),
        ]),
        obj('SackArrows', [0, 0, 0], children=arrows),
        obj('SackTag', [lx + 230, ly + 830, -7], sprite=spr('gift_bag/sack_tag.svg', 35, [0.5, 0.9405]),
            collider={'box': [290, 270], 'offset': [0, -240]}, components=[text_print(31)]),
        obj('SackOpen', [0, 0, -2], hidden=True, sprite=spr('gift_bag/sack_open.svg', 20), components=[
            {'type': 'OnEnableObjectOnOff', 'offObjects': ['/Screens/GiftBag/SackArrows'], 'delayTime': 0.3}],
            children=[
                obj('GlassAngel', [lx - 260, ly + 760, -6], sprite=spr('gift_bag/glass_angel.svg', 40),
                    collider={'box': [260, 330]}, components=[get_item('Glass angel')]),
                obj('CandyCane', [lx + 20, ly + 800, -6], rotation=[-12], sprite=spr('gift_bag/candy_cane.svg', 41),
                    collider={'box': [200, 400]}, components=[get_item('Candy cane')]),
                obj('SilverBell', [lx + 280, ly + 740, -6], sprite=spr('gift_bag/silver_bell.svg', 42),
                    collider={'box': [240, 290]}, components=[get_item('Silver bell')]),
            ]),
    ])


# ---------------------------------------------------------------- sliding box
START = {1: 1, 2: 5, 3: 8, 4: 4, 5: 7, 6: 2, 7: 6, 8: 3}   # cell: tile


SB = '/Screens/SlidingPuzzle/'
NEIGHBOURS = {1: (2, 4), 2: (1, 3, 5), 3: (2, 6), 4: (1, 5, 7), 5: (2, 4, 6, 8), 6: (3, 5, 9), 7: (4, 8), 8: (5, 7, 9),
              9: (6, 8)}


def sliding_cell(c):
    """Solved: tile n in cell n, cell 9 empty. A tile is named by the cell it starts in."""
    where = dict((t, cell) for cell, t in START.items())
    grid = SB + 'PuzzleLid/'
    return {'type': 'SlidingPuzzle', 'nowPosition': 'Sliding Puzzle',
            'movableObjects': [grid + 'Cell%d' % n for n in NEIGHBOURS[c]],
            'places': [grid + 'Cell%d' % n for n in range(1, 9)],
            'pieces': [grid + 'Cell%d/T%d' % (where[t], t) for t in range(1, 9)],
            'antiClick': SB + 'SlidingAntiClick', 'clearDelayTime': 0.3,
            'lids': [SB + 'PuzzleLid', SB + 'LidClicker'], 'lidSchaleChangeTime': 0.6}


def sliding_screen():
    bx, by = 0, -60
    lx, ly = bx + sb.LID[0], by + sb.LID[1]
    cells = []
    for c in range(1, 10):
        r, k = (c - 1) // 3, (c - 1) % 3
        cell = obj('Cell%d' % c, [(k - 1) * 4500, (1 - r) * 4500, -3], collider={'box': [4400, 4400]},
                   components=[sliding_cell(c)])
        if c in START:
            t = START[c]
            cell['children'] = [obj('T%d' % t, [0, 0, -0.1], sprite=spr('sliding_box/tile_%d.svg' % (t - 1), 35),
                                    components=[{'type': 'SlidingPuzzlePiece', 'moveTime': 0.15}])]
        cells.append(cell)
    return obj('SlidingPuzzle', [30720, 0], children=[
        obj('SlidingBackdrop', sprite=spr('sliding_box/backdrop.svg', 0)),
        obj('BoxBody', [bx, by, -1], sprite=spr('sliding_box/box_body.svg', 12)),
        obj('BoxClosedBody', [bx, by, -2], sprite=spr('sliding_box/box_closed_body.svg', 14)),
        obj('PuzzleLid', [lx, ly, -5], scale=[0.1, 0.1, 1], sprite=spr('sliding_box/tray.svg', 31), children=cells),
        obj('SlidingAntiClick', [lx, ly, -9], hidden=True, sprite={}, collider={'box': [1400, 1400]}),
        obj('LidClicker', [lx, ly, -10], hidden=True, sprite={}, collider={'box': [1480, 1480]}, components=[
            {'type': 'SlidingPuzzleLid', 'nowPosition': 'Sliding Puzzle',
             'lids': [SB + n for n in ('BoxLidClosed', 'BoxLidHorror', 'BoxLidAfter', 'BoxClosedBody', 'BoxOpen')],
             'horrorTime': 1.2, 'starDecoration': SB + 'BoxOpen/StarInBox'},
            {'type': 'OnEnableObjectOnOff', 'onObjects': [SB + 'BoxLidClosed'], 'delayTime': 0}]),
        obj('BoxLidClosed', [lx, ly, -6], hidden=True, sprite=spr('sliding_box/box_lid_closed.svg', 36)),
        obj('BoxLidHorror', [lx, ly, -6], hidden=True, sprite=spr('sliding_box/box_lid_horror.svg', 37)),
        obj('BoxLidAfter', [lx, ly, -6], hidden=True, sprite=spr('sliding_box/box_lid_after.svg', 38)),
        obj('BoxOpen', [bx, by, -3], hidden=True, sprite=spr('sliding_box/box_open.svg', 39, [0.5, 0.3846]), children=[
            obj('StarInBox', [0, 0, -8], hidden=True, sprite=spr('sliding_box/star_in_box.svg', 45),
                collider={'box': [760, 740]}, components=[get_item('Star')])]),
    ])


# ---------------------------------------------------------------- spirit board
def whizzer_board():
    markers = []
    for ch, (x, y, _) in spirit_board.letter_places().items():
        if ch in spirit_board.RED:
            markers.append(obj(ch, [round(x, 1), round(y, 1)]))
    for ch, (x, y) in spirit_board.number_places().items():
        markers.append(obj('Num' + ch, [x, y]))
    markers.append(obj('NoMarker', [1450, 800]))
    return obj('WhizzerBoard', [19200, 0], children=[
        obj('BoardBackdrop', sprite=spr('spirit_board/backdrop.svg', 0)),
        # At 0.88 the glyphs at the board's ends stay clear of the inventory column.
        obj('SpiritBoard', [0, 40, -1], scale=[0.88, 0.88], sprite=spr('spirit_board/spirit_board.svg', 12),
            collider={'box': [3300, 1900]}, children=markers),
        obj('PlanchetteOnBoard', [0, -100, -2], hidden=True,
            sprite=spr('spirit_board/planchette.svg', 45, [0.5, 0.5086]),
            collider={'box': [400, 440], 'offset': [0, -20]}),
        # Below the board's right half, clear of the bottom arrow.
        obj('BoardPlaque', [950, -950, -7], sprite=spr('spirit_board/plaque.svg', 30),
            collider={'box': [800, 160]}, components=[text_print(40)]),
    ])


# ---------------------------------------------------------------- attic
def attic_screen():
    return obj('Attic', [0, 2160], children=[
        obj('AtticScene', sprite=spr('attic/attic_scene.svg', 0)),
        obj('AtticGhost', [ae.GHOST[0], ae.GHOST[1], -6], sprite=spr('attic/attic_ghost.svg', 30),
            collider={'box': [320, 440]}, components=[text_print(27), {'type': 'OnClickSFX', 'sfxNumber': 35}]),
        obj('PhotoPiece4Pickup', [ae.PHOTO[0], ae.PHOTO[1], -8], rotation=[-6], sprite=spr('attic/photo_piece_4.svg', 40),
            collider={'box': [230, 190]}, components=[get_item('Photo piece 4')]),
    ])


# ---------------------------------------------------------------- inside the snow globe
# every variant pops in from a fifth of its size (all rest at scale 1)
POP = {'type': 'SnowmanParts', 'pos': False, 'schale': True, 'beforeObject': '../SnowPopSeed', 'targetX': 1,
       'targetY': 1, 'moveTime': 0.25}
W0 = '/Cabin/Wall0Anchor/Wall0/'


def snowman(flag):
    """The snowman's settings on one feature area; the drawing's look is carrot, broom, mitten, red buttons."""
    inside = '/Screens/InsideGlobe/'
    c = {'type': 'SnowMan', 'nowPosition': 'Snow Man'}
    for f in ('nose', 'leftArm', 'rightArm', 'button'):
        c[f] = f == flag
    c.update({'noses': ['../Nose%d' % i for i in range(4)], 'leftArms': ['../LeftArm%d' % i for i in range(4)],
              'rightArms': ['../RightArm%d' % i for i in range(4)], 'buttons': ['../Buttons%d' % i for i in range(4)],
              'answers': ['../Nose0', '../LeftArm1', '../RightArm2', '../Buttons1'],
              'clearDelayTime': 1.5, 'snowDelayTime1': 0.5, 'snowParent': inside + 'InsideSnowParent',
              'snowOriginal': inside + 'InsideFlakeTemplate', 'snowMoveMinTime': 2.5, 'snowMoveMaxTime': 4,
              'snowRepeat': 60, 'snowInterval': 0.08, 'snowDelayTime': 1, 'backGroundZoomScale': 0.6,
              'backGroundZoomMoveX': -300, 'backGroundZoomMoveY': -900, 'backGroundZoomTime': 7,
              'santa': '../../Sleigh', 'santaMoveX': -4000, 'santaMoveTime': 4,
              'fadeInTime': 1, 'fadeDelayTime': 1.5, 'fadeOutTime': 1.5,
              'snowGlobes': [W0 + 'GlobeIntact/G0', W0 + 'GlobeIntact/G1'],
              'windowSnow': [W0 + 'LeftSillSnow', '/Cabin/Wall1Anchor/Wall1/DoorPaneSnow'],
              'rudolf': W0 + 'ReindeerGroup'})
    return c

def inside_globe():
    sx, sy = globe.SHOULDER
    fig = [obj('SnowManBody', [0, 0, -0.5], sprite=spr('globe/snowman_body.svg', 32, [0.5, 0.4737]))]
    shown = {'Nose': 2, 'LeftArm': 0, 'RightArm': 3, 'Buttons': 3}
    for i in range(4):
        fig.append(obj('Nose%d' % i, [globe.NOSE[0], globe.NOSE[1], -1], hidden=i != shown['Nose'],
                       sprite=spr('globe/nose_%d.svg' % i, 34, [0.25, 0.5]), components=[POP]))
    for i in range(4):
        fig.append(obj('LeftArm%d' % i, [-sx, sy, -0.2], hidden=i != shown['LeftArm'],
                       sprite=spr('globe/left_arm_%d.svg' % i, 31, [0.8947, 0.2812]), components=[POP]))
    for i in range(4):
        fig.append(obj('RightArm%d' % i, [sx, sy, -0.2], hidden=i != shown['RightArm'],
                       sprite=spr('globe/right_arm_%d.svg' % i, 31, [0.1053, 0.2812]), components=[POP]))
    for i in range(4):
        fig.append(obj('Buttons%d' % i, [globe.BUTTONS[0], globe.BUTTONS[1], -1], hidden=i != shown['Buttons'],
                       sprite=spr('globe/buttons_%d.svg' % i, 33), components=[POP]))
    fig += [
        obj('NoseArea', [globe.NOSE[0] + 20, globe.NOSE[1], -6], collider={'box': [160, 110]},
            components=[snowman('nose')]),
        obj('LeftArmArea', [-sx - 150, sy + 75, -6], collider={'box': [300, 230]}, components=[snowman('leftArm')]),
        obj('RightArmArea', [sx + 150, sy + 75, -6], collider={'box': [300, 230]}, components=[snowman('rightArm')]),
        obj('ButtonsArea', [globe.BUTTONS[0], globe.BUTTONS[1], -6], collider={'box': [130, 230]},
            components=[snowman('button')]),
        obj('SnowPopSeed', [0, 0, 0], hidden=True, scale=[0.2, 0.2]),
    ]
    g4 = [
        obj('InsideMoon', [1200, 1000, -0.5], sprite=spr('globe/moon.svg', 5)),
        obj('Sleigh', [2400, 900, -1], hidden=True, sprite=spr('globe/sleigh.svg', 12)),
        # PaperZoomToggle goes here
        obj('DrawingPaper', [-900, -300, -7], sprite=spr('globe/drawing_paper.svg', 30), collider={'box': [150, 170]},
            components=[{'type': 'PaperZoomToggle', 'on': True, 'zoomPapaer': '/Main Camera/DrawingZoom',
                         'sfxNumber': 14}]),
        obj('SnowManFigure', [700, -250, -2], children=fig),
        obj('SnowManHotspot', [700, -250, -20], sprite={}, collider={'box': [500, 700]}, components=[
            camera_zoom('Snow Man', '..', (-1750, 625), 2.5, now='Inside the Snow Globe')]),
    ]
    return {'parent': '/Screens', 'objects': [obj('InsideGlobe', [23040, 0], children=[
        obj('Globe4', [-240, 0, 0], sprite={'image': 'cabin/globe_inside.svg'}, children=g4),
        obj('InsideSnowParent', [0, 0, -5]),
        obj('InsideFlakeTemplate', [0, 0, -5], hidden=True, sprite=spr('globe/inside_flake.svg', 60)),
    ])]}


def ending_dawn():
    """Adds EndingDawn to the ending screen of 02_screens.json, touching nothing else in that file."""
    path = content.scenes('02_screens.json')
    text = open(path, encoding='utf-8').read()
    if '"EndingDawn"' in text:
        return
    at = text.index('"name": "Ending"')
    ch = text.index('"children": [', at) + len('"children": [')
    indent = ' ' * 10
    entry = ('\n' + indent + '{\n' + indent + '  "name": "EndingDawn",\n' + indent +
             '  "sprite": {"image": "ending/ending_dawn.svg", "order": 0}\n' + indent + '},')
    text = text[:ch] + entry + text[ch:]
    json.loads(text)
    content.write(path, text)


def main():
    ending_dawn()
    hscene.write(content.scenes('04_globe.json'), inside_globe())
    offwall = {'parent': '/Screens', 'objects': [pot_screen(), whizzer_board(), gift_bag_screen(), sliding_screen(), attic_screen()]}
    hscene.write(content.scenes('20_offwall.json'), offwall)


if __name__ == '__main__':
    main()
