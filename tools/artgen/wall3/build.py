#!/usr/bin/env python3
"""Writes wall 3's props (content/art/wall3/*.svg) and its scene file (content/scenes/13_wall3.json).

    python3 tools/artgen/wall3/build.py

Every object is placed by its wall position (x right, y up, origin at the wall centre); children's
local positions are worked out from their parents'. Puzzle components that are not built yet are
left out; their objects, colliders and state pictures are all here."""
import json

from w3base import *
import art_front as F
import art_oven as O
import art_cupboard as C
import art_table as T

from hmart import content, scene as hscene
from hmart.scene import get_item, camera_zoom, framing

SCENE = content.scenes('13_wall3.json')
BG = '..'   # every top-level object is a child of Wall3


def zoom(pos, fx, fy, s, **lists):
    return camera_zoom(pos, BG, framing(fx, fy, s), s, **lists)


def text(n, t=3):
    return {'type': 'OnClickTextPrint', 'textNumber': n, 'textTime': t}


def sfx(n):
    return {'type': 'OnClickSFX', 'sfxNumber': n}


def hotspot(name, rect, comp):
    (x, y, w, h) = rect
    return Obj(name, (x, y), -20, box=(w, h), hotspot=True, comps=[comp])


# framings: (cx, cy, s), kept inside the art (|cx| <= 1920 - 1920/s, |cy| <= 1080 - 1080/s)
FRAMES = {
    'Back Cupboard': (25, -100, 1.5), 'Oven': (-1065, -493.333, 3), 'Oven Lever': (-1065, -230, 4),
    'Dolls': (900, 380, 4), 'Table': (700, -330, 2.5), 'Save': (1390, -300, 4), 'Mouse Hole': (-560, -860, 5),
    'Arm0': (-600, -720, 3), 'Back Eye': (0, 850, 6),
}


def fr(pos, **lists):
    cx, cy, s = FRAMES[pos]
    assert abs(cx) <= 1920 - 1920.0 / s + 1e-6 and abs(cy) <= 1080 - 1080.0 / s + 1e-6, pos
    return zoom(pos, cx, cy, s, **lists)


def overview():
    return [
        hotspot('BackCupboardHotspot', (25, -190, 650, 1780), fr('Back Cupboard')),
        hotspot('OvenHotspot', (-1095, -695, 620, 730),
                fr('Oven', transparencyOffObjects=['../KitchenChair', '../OvenMitt', '../HangingLadle'])),
        hotspot('OvenLeverHotspot', (-1065, -230, 600, 180), fr('Oven Lever')),
        hotspot('DollsHotspot', (900, 380, 520, 300), fr('Dolls')),
        # covers the pot, the bottles and the recipe card pinned above them; the spirit board on the
        # table's right end has its own hotspot
        hotspot('TableHotspot', (630, -315, 540, 670), fr('Table')),
        hotspot('SaveHotspot', (1390, -420, 240, 420), fr('Save')),
        hotspot('MouseHoleHotspot', (-560, -990, 260, 180), fr('Mouse Hole', transparencyOffObjects=['../KitchenChair', '../Broom'])),
        hotspot('Arm0Hotspot', (-695, -700, 170, 200),
                fr('Arm0', transparencyOffObjects=['../KitchenChair'], colliderOffObjects=['../MouseHoleHotspot'])),
        hotspot('BackEyeHotspot', (0, 850, 120, 80), fr('Back Eye')),
        hotspot('WhizzerBoardHotspot', (1040, -405, 250, 150),
                {'type': 'CameraMove', 'fade': True, 'fadeTime': 0.3, 'nowPosition': '',
                 'changePosition': 'Whizzer Board', 'moveX': 2, 'moveY': 0, 'Arrow_Bottom1_Middle2_Top3_None4': 1}),
    ]


def foreground():
    return [
        Obj('KitchenChair', (-800, -760), -3, F.kitchen_chair(), 60),
        Obj('OvenMitt', (-1000, -420), -3, F.oven_mitt(), 62),
        Obj('HangingLadle', (-880, -470), -3, F.hanging_ladle(), 61),
        Obj('Broom', (-300, -820), -3, F.broom(), 63),
    ]


def segments(digit, which=range(7)):
    return ['../OvenPanelFace/%s/%s_%d' % (digit, digit, i) for i in which]


def oven_lever(display):
    """Both levers carry the whole cooking sequence: it runs on the one that made the last step. The
    answer is 180 degrees (tens 8) and 120 minutes (1 2 0): tens 8 and tens 2 occur only there."""
    return {'type': 'OvenLever', 'temperature': display == 'Temp', 'time': display == 'Time',
            'nowPosition': 'Oven Lever',
            'number1': segments(display + 'H'), 'number2': segments(display + 'T'), 'number3': segments(display + 'U'),
            'rotateZ': -15, 'rotateTime': 0.2,
            'turkeys': ['../FireboxFire', '../RawTurkeyInOven', '../RoastedTurkeyGroup'], 'closeDoor': '../OvenDoorClosed',
            'clearOnNumber': segments('TempT') + segments('TimeH', (2, 5)) + segments('TimeT', (0, 2, 3, 4, 6)),
            'clearOffNumber': segments('TimeH', (0, 1, 3, 4, 6)) + segments('TimeT', (1, 5)),
            'clearDelayTime1': 0.5, 'clearDelayTime2': 0.5, 'ovenLight': '../OvenLight', 'ovenLightFadeTime': 1,
            'clearDelayTime3': 1, 'clockFadeInTime': 1, 'clockFadeWaitTime1': 0.5,
            'clocks': ['/Main Camera/OvenClockBackdrop', '/Main Camera/OvenClockFace', '/Main Camera/OvenClockHour',
                       '/Main Camera/OvenClockMinute', '/Main Camera/OvenClockSecond'],
            'clockFadeOutTime1': 1, 'clockWorkTime': 4, 'clockFadeWaitTime2': 1, 'clockFadeOutTime2': 1.5,
            'ovenEndDelayTime': 1,
            'timeNumber1': segments('TimeH'), 'timeNumber2': segments('TimeT'), 'timeNumber3': segments('TimeU'),
            'ovenZoomColiders': ['../OvenLeverHotspot', '../OvenHotspot'],
            'transparencyOffObjects': ['../KitchenChair', '../OvenMitt', '../HangingLadle'],
            'timeLever': '../TimeLever', 'antiClick': '/Main Camera/OvenAntiClick', 'textCanvas': '/Main Camera/Texts',
            'clearOnObjects': ['../OvenDoorOpen'], 'clearOffObjects': ['../OvenDoorClosed']}


def oven_lever_view():
    segs = [O.oven_segment(i) for i in range(7)]
    lit = {1: (2, 5), 0: (0, 1, 2, 4, 5, 6), None: ()}

    def digit(name, x, value):
        kids = [Obj('%s_%d' % (name, i), (x, O.PANEL_Y), 0, segs[i], 31, art_at=(0, 0),
                    active=i in lit[value]) for i in range(7)]
        return Obj(name, (x, O.PANEL_Y), -1, kids=kids)

    digits = [digit('TempH', O.TEMP_DIGITS[0], 1), digit('TempT', O.TEMP_DIGITS[1], 0),
              digit('TempU', O.TEMP_DIGITS[2], 0), digit('TimeH', O.TIME_DIGITS[0], None),
              digit('TimeT', O.TIME_DIGITS[1], None), digit('TimeU', O.TIME_DIGITS[2], 0)]
    return [
        Obj('OvenPanelFace', (-1095, -239), -2, O.oven_panel_face(), 20, kids=digits),
        Obj('TempLever', O.TEMP_HUB, -7, O.oven_lever('temp_lever'), 32, box=(110, 110), art_at=(0, 0),
            comps=[oven_lever('Temp')]),
        Obj('TimeLever', O.TIME_HUB, -7, O.oven_lever('time_lever'), 32, box=(110, 110), art_at=(0, 0),
            comps=[oven_lever('Time')]),
    ]


def oven_view():
    door_closed = Obj('OvenDoorClosed', (-990, -580), -8, O.oven_door_closed(), 40, box=(360, 460),
                      comps=[{'type': 'OnClickObjectOnOff', 'activeOnObjects': ['../OvenDoorOpen'],
                              'activeOffObjects': ['../OvenDoorClosed'], 'sfxNumber': 8}])
    door_open = Obj('OvenDoorOpen', (-783, -580), -8, O.oven_door_open(), 40, box=(54, 500), box_at=(-812, -580), active=False,
                    comps=[{'type': 'OnClickObjectOnOff', 'activeOnObjects': ['../OvenDoorClosed'],
                            'activeOffObjects': ['../OvenDoorOpen'], 'sfxNumber': 8}])
    seed = Obj('Seed', (-990, -632), -3, O.seed(), 34, box=(44, 40), comps=[get_item('Seed')])
    anchor_at = (-955, -606)
    w = '/Cabin/Wall3Anchor/Wall3/RoastedTurkeyGroup/'
    pigeon = Obj('TurkeyPigeonGroup', anchor_at, 0, box=(110, 100), box_at=(anchor_at[0] - 4, anchor_at[1] + 42),
                 active=False, comps=[{'type': 'TurkeyPigeon', 'nowPosition': 'Oven',
                                       'pigeons': [w + 'PigeonAnchor/TurkeyPigeonGroup/PigeonRest',
                                                   w + 'PigeonAnchor/TurkeyPigeonGroup/PigeonPeck'], 'cockTime': 0.25}],
                 kids=[
                     Obj('PigeonRest', anchor_at, 0, O.pigeon_rest(), 35, art_at=(0, 0)),
                     Obj('PigeonPeck', anchor_at, 0, O.pigeon_peck(), 35, art_at=(0, 0), active=False)])
    roasted = Obj('RoastedTurkeyGroup', (-990, -640), -6, active=False, kids=[
        Obj('TurkeyClicker', (-990, -640), 0, box=(230, 140), empty_sprite=True, comps=[{
            'type': 'RoastedTurkey', 'nowPosition': 'Oven', 'itemString': 'Knife',
            'turkeys': [w + 'RoastedWhole', w + 'RoastedCut'], 'delayTime1': 0.5,
            'pigeon': w + 'PigeonAnchor/TurkeyPigeonGroup', 'seed': w + 'RoastedCut/Seed', 'pigeonMoveTime': 0.8}]),
        Obj('RoastedWhole', (-990, -640), 0, O.roasted_whole(), 33),
        Obj('RoastedCut', (-990, -640), 0, O.roasted_cut(), 33, active=False, kids=[seed]),
        Obj('PigeonAnchor', anchor_at, -2, kids=[pigeon]),
    ])
    return [
        Obj('FireboxLogs', (-1280, -646), -6, O.firebox_logs(), 30, box=(180, 110),
            comps=[{'type': 'ThoughtSpeechBubble', 'self': True, 'itemString': 'Matches', 'selfBubbleImageNumber': 1},
                   {'type': 'Firewood', 'nowPosition': 'Oven', 'itemString': 'Matches', 'sfxNumber': 19,
                    'fire': '/Cabin/Wall3Anchor/Wall3/FireboxFire'}]),
        Obj('FireboxFire', (-1280, -530), -7, O.firebox_fire(), 31, box=(200, 340), active=False),
        Obj('OvenInterior', (-990, -580), -5, O.oven_interior(), 30, box=(340, 440),
            comps=[{'type': 'UseItem', 'nowPosition': 'Oven', 'itemString': 'Raw turkey', 'trueTextNumber': 12,
                    'trueTextTime': 3, 'trueOnObjects': ['../RawTurkeyInOven'], 'falseTextNumber': 13,
                    'falseTextTime': 3, 'falseSoundNumber': 6}]),
        Obj('RawTurkeyInOven', (-990, -640), -6, O.raw_turkey_in_oven(), 32, active=False),
        roasted,
        door_closed,
        door_open,
        Obj('OvenLight', (-990, -580), -9, O.oven_light(), 41, active=False),
    ]


def mouse_hole_view():
    out_at, in_at = (-700, -1050), (-466, -791)
    palm_box, palm_off = (170, 110), 35      # the palm lies a little above the hand's position
    hand = Obj('MouseHand', in_at, -5, F.mouse_hand(), 31, box=palm_box, box_at=(in_at[0], in_at[1] + palm_off),
               art_at=(0, 0), active=False,
               comps=[{'type': 'MouseHoleHand', 'nowPosition': 'Mouse Hole', 'mouseHole': '../MouseHoleOpening',
                       'itemStrings': ['Dead mouse'], 'items': ['HandHeldMouse']}], kids=[
                   Obj('HandHeldMouse', in_at, 0, F.hand_held_mouse(), 31, art_at=(0, 0), active=False),
                   # behind the mask's collider while the hand is in the hole, in front of the palm once out
                   Obj('HandHeldEar', in_at, -2, F.hand_held_ear(), 31, art_at=(0, 0), active=False,
                       box=(70, 66), box_at=(in_at[0], in_at[1] + 46), comps=[get_item('Ear')])])
    mask_at = ((-600 + -312) / 2.0, (-1040 + -560) / 2.0)
    return [
        Obj('MouseHoleOpening', (-560, -990), -6, F.mouse_hole_opening(), 30, box=(200, 150),
            comps=[{'type': 'MouseHole', 'nowPosition': 'Mouse Hole', 'nowPosition2': 'Arm0',
                    'items': ['../MouseHand/HandHeldMouse'], 'rewards': ['../MouseHand/HandHeldEar'],
                    'hand': '../MouseHand', 'handActiveOffTextNumber': 11, 'handActiveOffTextTime': 3}]),
        hand,
        # the mask's collider covers exactly the withdrawn hand's rectangle
        Obj('HoleFrontMask', mask_at, -8, F.hole_front_mask(), 32, box=palm_box,
            box_at=(in_at[0], in_at[1] + palm_off)),
        Obj('HungryScratches', (-380, -1040), -6, F.hungry_scratches(), 33, box=(160, 100), box_at=(-381, -987),
            comps=[text(37)]),
    ]


def arm0_view():
    return [Obj('PaleArm', (-700, -700), -6, F.pale_arm(), 34, box=(120, 230), box_at=(-660, -790),
                comps=[text(24)])]


def back_cupboard_view():
    start_x = [138, 414, 46, 276, 552, 184, 460, 0, 368, 506, 92, 322, 230]
    row_at = (C.ROW_X, C.ROW_Y)
    books = []
    names = ['../Book%d' % k for k in range(13)]
    shelf = {'type': 'BookshelfGame', 'nowPosition': 'Back Cupboard', 'books': names, 'up': '../BookMarker',
             'gap': 5, 'clearOnObjects': ['../BooksOrdered', '../../ShelfDrawerOpen'], 'clearOffObjects': names}
    for k in range(13):
        at = (row_at[0] + start_x[k], row_at[1] + 22)
        books.append(Obj('Book%d' % k, at, -7, C.book(k), 31, box=(44, 212), active=k != 12,
                         art_at=(C.slot_x(k), C.ROW_Y + 22), comps=[dict(shelf)]))
    gap_at = (row_at[0] + 46 * 5, row_at[1] + 22)
    row = Obj('BookRow', row_at, 0, kids=books + [
        Obj('BookMarker', (row_at[0], row_at[1]), -8, C.book_marker(), 45, art_at=(0, 0), active=False),
        Obj('ShelfGap', gap_at, -6, box=(44, 212), empty_sprite=True,
            comps=[{'type': 'UseItem', 'nowPosition': 'Back Cupboard', 'itemString': 'Old book', 'trueTextNumber': 20,
                    'trueTextTime': 3, 'trueOnObjects': ['../Book12'], 'trueOffObjects': ['../ShelfGap'],
                    'falseTextNumber': 2, 'falseTextTime': 3, 'falseSoundNumber': 6}]),
        Obj('BooksOrdered', (row_at[0] + 276, row_at[1] + 22), -7, C.books_ordered(), 31, active=False),
    ])
    drawer = Obj('ShelfDrawerOpen', (25, 200), -5, C.shelf_drawer_open(), 30, active=False, kids=[
        Obj('PhotoPiece3Pickup', (30, 260), -4, C.photo_piece3(), 31, box=(70, 50), comps=[get_item('Photo piece 3')])])
    doors = Obj('BackCupboardDoors', (25, -570), -6, C.cupboard_doors(), 30, box=(600, 830),
                comps=[{'type': 'UseItem', 'nowPosition': 'Back Cupboard', 'itemString': 'Small key',
                        'trueSoundNumber': 9, 'trueTextNumber': 10, 'trueTextTime': 3,
                        'trueOnObjects': ['../BackCupboardOpen'], 'trueOffObjects': ['../BackCupboardDoors'],
                        'falseTextNumber': 0, 'falseSoundNumber': 0},
                       {'type': 'LockDoorHandle', 'nowPosition': 'Back Cupboard', 'itemString': 'Small key',
                        'doorknob': 'BackCupboardKnob', 'sfxNumber': 7, 'textNumber': 9}],
                kids=[Obj('BackCupboardKnob', (51, -543), -1, C.cupboard_knob(), 31)])
    opened = Obj('BackCupboardOpen', (25, -570), -5, C.cupboard_open(), 30, active=False, kids=[
        Obj('RawTurkeyPickup', (-90, -504), -2, C.raw_turkey_pickup(), 31, box=(230, 130),
            comps=[get_item('Raw turkey')]),
        Obj('CheesePickup', (185, -540), -2, C.cheese_pickup(), 31, box=(116, 80), comps=[get_item('Cheese')])])
    return [row, drawer, doors, opened]


def dolls_view():
    dolls = [Obj('Doll%d' % i, T.DOLLS[i], -1, T.doll(i), 31 + i) for i in range(3)]
    return [
        Obj('DollShelfClicker', (900, 400), -6, box=(520, 250), empty_sprite=True, comps=[{
            'type': 'DollsMove', 'nowPosition': 'Dolls',
            'dolls': ['/Cabin/Wall3Anchor/Wall3/DollShelf/Doll%d' % i for i in range(3)], 'dollMoveY': 45,
            'dollMoveTime': 0.45}]),
        Obj('DollShelf', (900, 300), 0, kids=dolls),
        Obj('PhotoPiece2Pickup', (958, 345), -8, T.photo_piece2(), 30, box=(44, 60), box_at=(962, 345),
            comps=[get_item('Photo piece 2')]),
    ]


def bottle_puzzle(n):
    """The bottle puzzle's settings on the n-measure bottle; every bottle carries the same lists."""
    def levels(m):
        return ['../Bottle%d/Water%d/Lv%d_%d' % (m, m, m, i) for i in range(m + 1)]
    return {'type': 'GlassBottlePuzzle', 'nowPosition': 'Table', 'bottleNumber': (3, 8, 5).index(n),
            'bottles': ['../Bottle3', '../Bottle8', '../Bottle5'], 'bottlePosY': [0, 0, 0],
            'waters3': levels(3), 'waters8': levels(8), 'waters5': levels(5), 'bottleUpY': 60,
            'selectSfxNumber': 16, 'waterSfxNumber': 18}


def table_view():
    row = []
    for n in (3, 8, 5):
        lx, w, h = T.BOTTLES[n]
        at = (T.ROW_AT[0] + lx, T.ROW_AT[1])
        water_at = (at[0], at[1] + T.CAVITY_BASE + h / 2.0)
        wart = T.water_level(n)
        levels = []
        for i in range(n + 1):
            sy = i / float(n) if i else 0.001
            y = -h / 2.0 + h * i / (2.0 * n)
            comps = [{'type': 'GlassBottleWater', 'targetPosY': num(y), 'targetScaleY': num(sy), 'waterTime': 0.5}]
            if (n, i) == (8, 4):
                comps.append({'type': 'OnEnableObjectOnOff', 'onObjects': ['../../../Bottle8Pickup'], 'delayTime': 0.6})
            levels.append(Obj('Lv%d_%d' % (n, i), (water_at[0], water_at[1] + y), 0, wart, 32, art_at=(0, 0),
                              scale=[1, num(sy)], active=i == (8 if n == 8 else 0), comps=comps))
        row.append(Obj('Bottle%d' % n, at, -7, T.bottle(n), 31, box=(w + 20, h + 90), box_at=(at[0], at[1] + (h + 90) / 2.0),
                       art_at=(0, 0), kids=[Obj('Water%d' % n, water_at, 0, kids=levels)],
                       comps=[bottle_puzzle(n)]))
    b8 = T.BOTTLES[8]
    b8_at = (T.ROW_AT[0] + b8[0], T.ROW_AT[1])
    row.append(Obj('Bottle8Pickup', b8_at, -9, box=(b8[1] + 20, b8[2] + 90), box_at=(b8_at[0], b8_at[1] + (b8[2] + 90) / 2.0),
                   empty_sprite=True, active=False,
                   comps=[get_item('Bottle of water', offObjects=['../Bottle8'])]))
    mouth = T.POT_MOUTH
    w = '/Cabin/Wall3Anchor/Wall3/'
    # on both the seed and the water: the one placed second grows the moonflower
    grow = {'type': 'GrowPlant1', 'seedParent': w + 'PotSeedParent', 'seed': w + 'PotSeedParent/PotSeed',
            'water': w + 'PotWaterPoured', 'soil': w + 'PotSoilMound', 'seedDelayTime': 0.5, 'seedMoveY': -30,
            'seedMoveTime': 1, 'waterDelayTime': 0.3, 'waterMoveX': 0, 'waterMoveY': -20, 'waterChangeScaleTime': 1.2,
            'growDelayTime': 0.4, 'plants': [w + 'Sprout%d' % n for n in (1, 2, 3)], 'growTime': 3,
            'potPlant': w + 'PotMoonflower'}
    seed_parent = Obj('PotSeedParent', (mouth[0], -196), -2, active=False, comps=[grow], kids=[
        Obj('PotSeed', (mouth[0], -196), 0, T.pot_seed(), 33, art_at=(0, 0))])
    flower = Obj('PotMoonflower', (mouth[0], -236), -2, T.moonflower(), 33, active=False,
                 comps=[{'type': 'OnEnableObjectOnOff', 'offObjects': ['../PotSoilMound'], 'delayTime': 0}],
                 kids=[Obj('Walnut', (522, -160), -7, T.walnut(), 34, box=(44, 50), comps=[get_item('Walnut')])])
    return [
        Obj('BottleRow', T.ROW_AT, 0, kids=row),
        Obj('PotMouth', mouth, -6, T.clay_pot(), 30, box=(150, 64), box_at=(mouth[0], mouth[1] + 6),
            comps=[{'type': 'UseItem', 'nowPosition': 'Table', 'itemString': 'Seed', 'trueTextNumber': 14,
                    'trueTextTime': 3, 'trueOnObjects': ['../PotSeedParent'], 'falseTextNumber': 0, 'falseSoundNumber': 0},
                   {'type': 'UseItem', 'nowPosition': 'Table', 'itemString': 'Bottle of water', 'trueTextNumber': 15,
                    'trueTextTime': 3, 'trueOnObjects': ['../PotWaterPoured'], 'falseTextNumber': 0,
                    'falseSoundNumber': 0}]),
        Obj('PotSoilMound', (mouth[0], -246), -1, T.pot_soil(), 31),
        seed_parent,
        Obj('PotWaterPoured', (mouth[0], -226), -2, T.pot_water(), 32, active=False, comps=[grow]),
        Obj('Sprout1', (mouth[0], -236), -2, T.sprout(1), 33, active=False),
        Obj('Sprout2', (mouth[0], -236), -2, T.sprout(2), 33, active=False),
        Obj('Sprout3', (mouth[0], -236), -2, T.sprout(3), 33, active=False),
        flower,
        Obj('PotLabel', (mouth[0], -340), -7, T.pot_label(), 34, box=(76, 56), comps=[text(28)]),
        Obj('RecipeCard', (615, -110), -7, T.recipe_card(), 30, box=(130, 160),
            comps=[{'type': 'PaperZoomToggle', 'on': True, 'zoomPapaer': '/Main Camera/RecipeZoom', 'sfxNumber': 14}]),
    ]


def save_view():
    return [Obj('GuestBook', T.GUEST_BOOK, -6, T.guest_book(), 30, box=(260, 150),
                comps=[{'type': 'SaveData', 'nowPosition': 'Save'}, sfx(50)])]


def back_eye_view():
    # the pupil looks about by its place within the eye
    return [Obj('BackEyeball', (0, 850), -3, F.back_eyeball(), 28, kids=[
        Obj('BackPupil', (0, 850), -3, F.back_pupil(), 30, box=(80, 44), comps=[
            sfx(52), {'type': 'EyePupil', 'nowPosition': 'Back Eye', 'targetX': [-8, -8, 0], 'targetY': [-8, -8, 0], 'moveTime': 0.4}])])]


def collect_art(objs, out):
    for o in objs:
        if o.art is not None and o.art.name not in out:
            out[o.art.name] = (o.art, o.art_at or o.at)
        collect_art(o.kids, out)


def main():
    objs = (overview() + foreground() + oven_lever_view() + oven_view() + mouse_hole_view() + arm0_view()
            + back_cupboard_view() + dolls_view() + table_view() + save_view() + back_eye_view())
    arts = {}
    collect_art(objs, arts)
    for name, (art, at) in sorted(arts.items()):
        art.save(art.note, at)
    scene = {'parent': '/Cabin/Wall3Anchor/Wall3', 'objects': [o.to_json() for o in objs]}
    hscene.write(SCENE, scene)
    print('%d objects at top level, %d pictures' % (len(objs), len(arts)))


if __name__ == '__main__':
    main()
