#!/usr/bin/env python3
"""Wall 1's objects (content/scenes/11_wall1.json), with the pictures of wall1_art.py (redrawn first).

    python3 tools/artgen/wall1/wall1_scene.py

Everything hangs under /Cabin/Wall1Anchor/Wall1 in wall units (x -1920..1920, y -1080..1080, y up);
the big present's parts are in GiftPuzzleRoot's units (scale 0.4) and the hand box's in HandBoxRoot's
(scale 0.25). Hotspots are invisible: an empty sprite and a box collider."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import wall1_art  # noqa: E402
from hmart import content, scene as hscene  # noqa: E402
from hmart.scene import get_item, camera_zoom  # noqa: E402

WALL = '/Cabin/Wall1Anchor/Wall1'
ART = wall1_art.main()


def sprite(name, order):
    p = ART[name]
    return hscene.sprite(p.image, order, p.pivot)


def obj(name, pos=None, active=True, art=None, order=None, box=None, offset=None, children=None, comps=None,
        scale=None, hotspot=False):
    o = {'name': name}
    if not active:
        o['active'] = False
    if pos is not None:
        o['position'] = [round(v, 3) for v in pos]
    if scale is not None:
        o['scale'] = scale
    if art:
        o['sprite'] = sprite(art, order)
    elif hotspot:
        o['sprite'] = {}
    if box:
        c = {'box': box}
        if offset:
            c['offset'] = offset
        o['collider'] = c
    if children:
        o['children'] = children
    if comps:
        o['components'] = comps
    return o


def zoom(now, to, mx, my, s, **extra):
    return camera_zoom(to, WALL, (mx, my), s, now, **extra)


def hotspot(name, pos, box, comp, active=True):
    return obj(name, pos, active=active, box=box, hotspot=True, comps=[comp])


def text(n):
    return {'type': 'OnClickTextPrint', 'textNumber': n, 'textTime': 3}


def sfx(n):
    return {'type': 'OnClickSFX', 'sfxNumber': n}


# ------------------------------------------------------------------------------------ overview

def overview():
    return [
        hotspot('CrossHotspot', (-150, 380, -20), [300, 400], zoom('', 'Cross', 525, -1050, 3.5)),
        hotspot('ChristmasTreeHotspot', (630, 50, -20), [900, 860], zoom('', 'Christmas Tree', -1260.5, 475, 2)),
        hotspot('TreeTopHotspot', (630, 590, -20), [300, 220], zoom('', 'Christmas Tree Top', -2520, -2240, 4)),
        hotspot('Ball1Hotspot', (430, 150, -12), [90, 90], zoom('Christmas Tree', 'Ball (1)', -3010, -1050, 7)),
        hotspot('Ball2Hotspot', (820, 40, -12), [90, 90], zoom('Christmas Tree', 'Ball (2)', -5740, -280, 7)),
        hotspot('Ball3Hotspot', (500, -230, -12), [90, 90], zoom('Christmas Tree', 'Ball (3)', -3500, 1610, 7)),
        hotspot('Ball4Hotspot', (880, -330, -12), [90, 90],
                zoom('Christmas Tree', 'Ball (4)', -6160, 2310, 7, transparencyOffObjects=['../TinselGarland'],
                     colliderOffObjects=['../TinselGarland'])),
        hotspot('WardrobeTopHotspot', (1400, 830, -20), [400, 200],
                zoom('', 'Sliding Puzzle Box Spider', -5600, -3160, 4)),
        hotspot('FrontEyeHotspot', (1450, 200, -20), [120, 80], zoom('', 'Front Eye', -8700, -1200, 6)),
        # the knob is what the door-handle component rattles; the handle is the click target
        # no item of the cabin is the front door's key: the door rattles and never opens
        obj('FrontDoorHandle', (-500, -300, -20), box=[90, 90], hotspot=True,
            children=[obj('FrontDoorKnob', (0, 0, 18), art='front_door_knob', order=12)],
            comps=[{'type': 'LockDoorHandle', 'nowPosition': '', 'itemString': 'Front door key',
                    'doorknob': 'FrontDoorKnob', 'sfxNumber': 7, 'textNumber': 8}]),
        obj('DoorPaneSnow', (-710, 195, -1), active=False, art='door_pane_snow', order=11),
        obj('BoxDropFx', (1400, 790, -1), active=False,
            comps=[{'type': 'StartObjectChange', 'changeObject': '../BoxOnFloor', 'sfxNumber': 57, 'delayTime': 0.4}]),
        obj('BoxOnFloor', (1450, -930, -20), active=False, art='box_on_floor', order=22, box=[360, 260],
            comps=[{'type': 'CameraMove', 'fade': True, 'fadeTime': 0.3, 'nowPosition': '',
                    'changePosition': 'Sliding Puzzle', 'moveX': 7, 'moveY': 0, 'Arrow_Bottom1_Middle2_Top3_None4': 1}]),
        obj('PerchedPigeon', (-710, 600, -3), active=False, art='perched_pigeon', order=24),
        obj('CatchSpider', (-1378.5, 1890, -3), active=False, art='catch_spider', order=25,
            children=[obj('WrappedPigeon', (0, -232, -0.1), active=False, art='wrapped_pigeon', order=26)]),
        obj('SpiderCorner', (-1380, 0, -18), children=[
            obj('Cocoon', (0, 480, -2), active=False, art='cocoon', order=27, box=[120, 224], offset=[0, -6],
                comps=cocoon_components()),
            obj('SpiderPuzzleRoot', (0, 0, 0), active=False, children=spider_children()),
        ]),
        obj('ShadowFigure', (550, 200, -0.5), active=False, art='shadow_figure', order=1),
        obj('Palm4', (-700, 100, -1), active=False, art='palm4', order=13),
        obj('Palm1', (-150, -250, -1), active=False, art='palm1', order=13),
        obj('Palm3', (1450, 0, -1), active=False, art='palm3', order=13),
        # turns the snow in the globe red once the shadow has come; it draws nothing itself
        obj('RedSnowTinter', active=False, comps=[{'type': 'ShadowChangeSnowColor', 'snow': [
            '/Cabin/Wall0Anchor/Wall0/GlobeIntact/G1/GlobeSnowFlakeTemplate',
            '/Cabin/Wall0Anchor/Wall0/GlobeIntact/G1/GlobeSnowGround']}]),
    ]


SPIDER_X = (-300, -150, 150, 300)
SPIDER_BOTTOM = (200, 140, 170, 230)


# a click on spider k moves these spiders; solved by Spider1 twice and Spider3 twice, in any order
SPIDER_GROUPS = {0: (0, 2), 1: (0, 1), 2: (1, 2, 3), 3: (2, 3)}
PIGEON_Y = [520, 465, 410, 355, 300, 245, 190, 135, 80]   # the cocoon's height for weights 0 .. 8


def pose_paths(pose, spiders=range(4), up='..'):
    return ['%s/Spider%d/%s' % (up, i, pose) for i in spiders]


def spider_puzzle(k):
    group = SPIDER_GROUPS[k]
    return {'type': 'SpiderPuzzle', 'pigeon': '../../Cocoon', 'allSpiders': ['../Spider%d' % i for i in range(4)],
            'allSpidersBottom': pose_paths('Bottom'), 'allSpidersMiddle': pose_paths('Middle'), 'pigeonY': PIGEON_Y,
            'spiders': ['../Spider%d' % i for i in group], 'topSpiders': pose_paths('Top', group),
            'middleSpiders': pose_paths('Middle', group), 'bottomSpiders': pose_paths('Bottom', group),
            'moveBottomTargets': [SPIDER_BOTTOM[i] for i in group], 'moveTime': 0.4,
            'clearPigeons': ['../CocoonFalling', '/Cabin/Wall0Anchor/Wall0/PigeonCorpseGroup'], 'puzzleParent': '..'}


def cocoon_components():
    root = '../SpiderPuzzleRoot'
    spiders = ['%s/Spider%d' % (root, i) for i in range(4)]
    return [{'type': 'StartSpiderPuzzle', 'puzzleParent': root, 'spiders': spiders, 'spiderInitPosY': 1400,
             'spiderTargetPosY': list(SPIDER_BOTTOM), 'delayTime1': 0.3, 'spiderMoveTime': 1.2, 'delayTime2': 0.3,
             'pigeon': '../Cocoon', 'pigeonInitPosY': 480, 'pigeonTargetPosY': 80, 'pigeonMoveTime': 1},
            {'type': 'SpiderPuzzlePigeon', 'spiders': spiders, 'topSpiders': pose_paths('Top', up=root),
             'middleSpiders': pose_paths('Middle', up=root), 'bottomSpiders': pose_paths('Bottom', up=root),
             'spiderY': list(SPIDER_BOTTOM), 'moveTime': 0.5}]


def spider_children():
    out = []
    for i, (x, y) in enumerate(zip(SPIDER_X, SPIDER_BOTTOM)):
        poses = [obj(p, (0, 0, 0), active=(p == 'Bottom'), art='spider%d_%s' % (i, p.lower()), order=29)
                 for p in ('Top', 'Middle', 'Bottom')]
        poses.append(obj('Thread', (0, 0, 0.1), art='spider_thread', order=28))
        out.append(obj('Spider%d' % i, (x, y, -2), active=False, box=[150, 150], offset=[0, -20], hotspot=True,
                       children=poses, comps=[spider_puzzle(i)]))
    out.append(obj('CocoonFalling', (0, 520, -2), active=False, art='cocoon_falling', order=27,
                   comps=[{'type': 'OnEnableObjectOnOff', 'offObjects': ['../../Cocoon'], 'delayTime': 0}]))
    return out


# ------------------------------------------------------------------------------------ views

def cross_view():
    burner = [
        obj('BurnerClicker', (0, 45, -1), box=[196, 110], hotspot=True),
        obj('BurnerFlame', (0, 0, -0.2), active=False, art='burner_flame', order=33),
        obj('GlassWithIce', (0, 0, -0.4), active=False, art='glass_with_ice', order=34),
        obj('GlassBoiled', (0, 0, -3), active=False, art='glass_boiled', order=35, box=[92, 120], offset=[0, 145],
            comps=[get_item('Boiling water')]),
        obj('SteamPuff', (0, 205, -0.6), active=False, art='steam_puff', order=36),
    ]
    return [
        obj('CrossUpright', (-150, 420, -6), art='cross_upright', order=30, box=[196, 312], offset=[0, -5],
            comps=[text(25)]),
        obj('CrossInverted', (-150, 420, -7), active=False, art='cross_inverted', order=31, box=[196, 312],
            offset=[0, 5], comps=[get_item('Cross', onObjects=['../CrossMark'])]),
        obj('CrossMark', (-150, 420, -1), active=False, art='cross_mark', order=11),
        obj('VotiveBurner', (-150, 60, -5), active=False, art='votive_burner', order=32, children=burner),
    ]


def tree_view():
    hung = []
    for i, k in enumerate(wall1_art.KINDS):
        p = ART['hung_' + k]
        hung.append(obj('Hung' + {'angel': 'Angel', 'cane': 'Cane', 'bell': 'Bell', 'bauble': 'Bauble'}[k],
                        (p.pivot_pt[0], p.pivot_pt[1], -9), active=False, art='hung_' + k, order=31))
    return [
        obj('TinselGarland', (880, -335, -11), art='tinsel_garland', order=60, box=[200, 44], offset=[5, -15],
            comps=[sfx(34)]),
        obj('TreeOrnamentCollider', (630, 50, -8), box=[900, 860], hotspot=True),
        obj('HookTags', (630, -490, -9), art='hook_tags', order=30, box=[300, 120], offset=[0, -10],
            comps=[text(39)]),
    ] + hung + [
        obj('TreeAntiClick', (630, 50, -10), active=False, box=[900, 860]),
        obj('FallingBoxes', (0, 0, -2), active=False, children=[
            obj('FallingBox1', (520, -560 + 900, 0), scale=[0.4, 0.4], art='falling_box1', order=33),
            obj('FallingBox2', (800, -760 + 900, -0.5), scale=[0.25, 0.25], art='falling_box2', order=40),
            obj('FallingBox3', (230, -945 + 900, 0), art='gift_plain_a', order=20),
            obj('FallingBox4', (800, -935 + 900, 0), art='gift_plain_b', order=20),
        ]),
        obj('GiftBoxesAtRest', (0, 0, 0), active=False, children=gift_children()),
    ]


def gift_children():
    lid_box = dict(box=[1080, 300], offset=[0, 40])
    progress = [obj('GiftProgress%d' % k, (0, 0, 0), active=(k == 0), art='gift_progress%d' % k, order=34)
                for k in range(8)]
    puzzle = [
        obj('GiftBoxBody', (0, 0, -6), art='gift_box_body', order=33, box=[1020, 1270], offset=[0, -565]),
        obj('GiftLid1', (0, 0, -9), art='gift_lid1', order=39, **lid_box),
        obj('GiftLid2', (0, 0, -8), art='gift_lid2', order=38, **lid_box),
        obj('GiftLid3', (0, 0, -7), art='gift_lid3', order=37, **lid_box),
        obj('GiftRising', (-150, 125, -7), active=False, box=[200, 200], hotspot=True, children=progress),
        obj('GiftBoxFront', (0, 0, -6.5), art='gift_box_front', order=36),
        obj('FreePigeonGroup', (-150, 125, -8), active=False, children=[
            obj('PigeonClicker', (0, 0, -1), box=[380, 250], offset=[0, 10], hotspot=True),
            obj('PigeonAtRest', (0, 0, 0), art='pigeon_at_rest', order=44),
            obj('PigeonFlying', (0, 0, 0), active=False, art='pigeon_flying', order=44),
        ]),
    ]
    hand = [
        obj('HandBoxClicker', (0, 0, -2), box=[680, 680], offset=[0, 40], hotspot=True),
        obj('HandBoxBase', (0, 0, 0), art='hand_box_base', order=40),
        obj('HandFinger1', (0, 0, -0.1), art='hand_finger1', order=41),
        obj('HandFinger2', (0, 0, -0.1), active=False, art='hand_finger2', order=41),
        obj('HandFinger3', (0, 0, -0.1), active=False, art='hand_finger3', order=41),
        obj('HandBoxLidOpen', (0, 0, 0), active=False, art='hand_box_lid_open', order=40, children=[
            obj('RisingHand', (0, 32, -1), art='rising_hand', order=41, box=[420, 500], offset=[10, 250]),
            obj('HandBoxOpenFront', (0, 0, -0.5), art='hand_box_open_front', order=42),
        ]),
    ]
    return [
        hotspot('GiftBoxHotspot', (600, -640, -20), [800, 380], zoom('', 'Gift Box', -1481.5, 1495, 2.5)),
        hotspot('GiftBoxHandHotspot', (800, -760, -12), [160, 140],
                zoom('Gift Box', 'Gift Box Hand', -4800, 4560, 6)),
        obj('GiftPlainA', (230, -945, -2), art='gift_plain_a', order=20),
        obj('GiftPlainB', (800, -935, -2), art='gift_plain_b', order=20),
        obj('GiftPuzzleRoot', (520, -560, 0), scale=[0.4, 0.4], children=puzzle),
        obj('HandBoxRoot', (800, -760, -7), scale=[0.25, 0.25], children=hand),
    ]


def tree_top_view():
    return [
        obj('TreeTopStarSpot', (630, 600, -8), art='tree_top_spike', order=30, box=[160, 160], comps=[
            {'type': 'StarDecoration', 'nowPosition': 'Christmas Tree Top', 'itemString': 'Star',
             'starDecoration': '../StarOnTree', 'starLights': ['../StarLightA', '../StarLightB'],
             'christmasTreeTopCollider': '../TreeTopHotspot', 'starLightDelayTime': 1.5, 'reductionDelayTime': 0.6,
             'lightChangeTime': 0.06, 'cracklingDelayTime1': 0.5, 'cracklingDelayTime2': 0.5, 'cracklingDelayTime3': 0.8,
             'shadow': '../ShadowFigure', 'palmPrintDelayTime': 1.2, 'palmPrints': ['../Palm4', '../Palm1', '../Palm3'],
             'palmPrintSfxNumber': 26, 'palmPrintTime': 0.9, 'crossDelayTime': 1,
             'cross': ['../CrossUpright', '../CrossInverted'], 'crossRotateZ1': 12, 'crossRotateZ2': 162,
             'crossRotateTime1': 0.35, 'crossRotateDelayTime': 0.8, 'crossRotateTime2': 1.2,
             'onObjects': ['/Cabin/Wall3Anchor/Wall3/MouseHand', '../VotiveBurner', '../RedSnowTinter'], 'offObjects': [],
             'mouseHole': '/Cabin/Wall3Anchor/Wall3/MouseHoleOpening'}]),
        obj('StarOnTree', (630, 680, -7), active=False, art='star_on_tree', order=33),
        obj('StarLightA', (630, 680, -7.2), active=False, art='star_light_a', order=32),
        obj('StarLightB', (630, 680, -7.1), active=False, art='star_light_b', order=31),
    ]


def wardrobe_views():
    return [
        obj('WebAndBox', (1400, 830, -6), art='web_and_box', order=30, box=[320, 170], offset=[0, -4],
            comps=[{'type': 'SlidingPuzzleBoxSpiderWeb', 'nowPosition': 'Sliding Puzzle Box Spider', 'itemString': 'Icicle',
                    'dropBox': '../BoxDropFx'},
                   {'type': 'ThoughtSpeechBubble', 'self': True, 'itemString': 'Icicle', 'selfBubbleImageNumber': 2}]),
        obj('FrontEyeWhite', (1450, 200, -5), art='front_eye_white', order=30),
        obj('FrontPupil', (1450, 200, -6), art='front_pupil', order=31, box=[60, 44], comps=[sfx(52)]),
    ]


def main():
    objects = overview() + cross_view() + tree_view() + tree_top_view() + wardrobe_views()
    path = content.scenes('11_wall1.json')
    hscene.write(path, {'parent': WALL, 'objects': objects})
    print(path)


if __name__ == '__main__':
    main()
