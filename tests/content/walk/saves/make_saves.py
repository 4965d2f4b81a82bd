#!/usr/bin/env python3
"""Writes the save fixtures of the walks that start later in the night.

    python3 tests/content/walk/saves/make_saves.py [build/hollowmere-replay [FIXTURE ...]]

Named fixtures are written alone; without names, all of them.

Every folder under saves/ is written here, and only here. Each fixture is the save of a new game
(first_night.txt played to its end) with the story states a puzzle needs set by name and the items it
needs in the pockets: what the player would have after the puzzles before it. Write them again after
a change to the saved lists or to the first night, and commit what changed. The saved lists are positional; their names come from
tools/content/saved_lists.json, the item names from content/text.
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..', '..'))
LISTS = json.load(open(os.path.join(ROOT, 'tools', 'content', 'saved_lists.json')))
CLOCK = ['ClockState%02d' % n for n in range(15)]

# name: (flags shown, flags hidden, items held, clock state); None keeps the first night's items or clock
FIXTURES = {
    # the firebox is lit and the raw turkey is in the pocket
    'oven': (['FireboxFire'], [], ['Matches', 'Raw turkey'], None),
    # after the snowman: the icicle taken from the sill
    'sliding_box': ([], [], ['Icicle'], None),
    # the spider has caught the freed pigeon: the cocoon hangs in wall 1's corner
    'spiders': (['Cocoon'], [], [], None),  # with empty pockets
    # the star taken from the wardrobe's box
    'tree_top': ([], [], ['Icicle', 'Star'], None),
    # the walnut found; the nutcrackers untouched
    'nutcrackers': ([], ['Walnut'], ['Walnut'], None),
    # the ruby out of the walnut and in the pockets
    'ruby': (['WalnutOnRail', 'NutState6'], ['NutState0', 'RubyInShell'], ['Ruby'], 3),
    # the ruby set in the goat's eye: the lamps' rail is up, the spider and the mouse are out
    'bells': (['GoatRuby', 'GoatSpider', 'LooseMouse', 'BellLampsRail'], [], [], 4),
    # the last night: the ruby set and the three offerings in the pockets
    'altar': (['GoatRuby', 'GoatSpider', 'LooseMouse', 'BellLampsRail'], [], ['Pigeon heart', 'Blood', 'Ear'], 12),
    # the snowman made: the reindeer head hangs in the wreath, the axe still in its antler
    'reindeer': (['ReindeerGroup', 'LeftSillSnow', 'G1', 'DoorPaneSnow'], ['G0'], [], 8),
    # the turkey has roasted; the socks gave up the knife
    'turkey': (['RoastedTurkeyGroup', 'RoastedWhole', 'FireboxFire', 'OvenDoorOpen'],
               ['RawTurkeyInOven', 'OvenDoorClosed', 'RoastedCut', 'TurkeyPigeonGroup'], ['Knife'], 1),
    # the gift game has freed the white pigeon, and the spiders have dropped the cocoon
    'pigeons': (['GiftBoxesAtRest', 'FreePigeonGroup', 'PigeonAtRest', 'PigeonCorpseGroup', 'HeartMoving'],
                ['TurkeyPigeonGroup', 'GiftRising', 'GiftLid1', 'GiftLid2', 'GiftLid3'], None, 12),
    # the axe picture gave up the frame piece; the socks are solved; the cross is off the wall
    'fireplace': (['ReindeerGroup', 'ReindeerHeadBare', 'KnifeMask', 'ShadowFigure', 'CrossInverted'],
                  ['ReindeerHeadAxe', 'CrossUpright'], ['Frame piece', 'Matches', 'Cross'], 14),
    # the shadow has risen: the votive burner stands under the cross
    'burner': (['ShadowFigure', 'VotiveBurner', 'CrossMark'], ['CrossUpright'], ['Matches', 'Icicle'], 14),
    # the ornaments brought the presents down; the turkey's pigeon is in the oven
    'gift_box': (['GiftBoxesAtRest', 'RoastedTurkeyGroup', 'RoastedCut', 'TurkeyPigeonGroup', 'HungAngel', 'HungCane',
                  'HungBell', 'HungBauble', 'RabbitHead'], ['RoastedWhole'], None, 11),
    # the cut turkey's seed and the bottle puzzle's four measures of water
    'moonflower': (['RoastedTurkeyGroup', 'RoastedCut', 'FireboxFire'], ['RoastedWhole', 'Bottle8'],
                   ['Seed', 'Bottle of water'], 1),
    # the burner has boiled the icicle
    'frozen_pot': (['ShadowFigure', 'VotiveBurner', 'BurnerFlame'], ['GlassWithIce'], ['Boiling water'], 14),
    # Santa's sack and the black rose bush have given up the four ornaments
    'tree_ornaments': (['ReindeerGroup', 'ReindeerHeadBare', 'SantaInFire', 'CrossOnSanta', 'PotOverviewBloom', 'SackOpen'],
                       ['ReindeerHeadAxe', 'PotOverviewFrozen', 'SackClosed'],
                       ['Glass angel', 'Candy cane', 'Silver bell', 'Red bauble'], 10),
    # the bells have given up the planchette
    'spirit_board': ([], [], ['Planchette'], 5),
    # the planchette lies on the spirit board: globe lock 1 can open
    'globe_lock1': (['PlanchetteOnBoard'], [], None, 7),
    # the snowman is done and the shadow has risen: globe lock 2 can open; the empty glass is held
    'globe_lock2': (['G1', 'ShadowFigure', 'ReindeerGroup', 'LeftSillSnow', 'PlanchetteOnBoard'], ['G0'],
                    ['Empty glass'], 14),
    # Santa is down under the cross: the stockings bulge and he leads to his tied sack
    'gift_bag': (['ReindeerGroup', 'ReindeerHeadBare', 'SantaInFire', 'CrossOnSanta', 'StuffedStockings',
                  'FireplaceHotspotB', 'FireplaceFire'], ['ReindeerHeadAxe', 'FireplaceHotspotA'], None, 10),
    # the star has shown the hand in the mouse hole; the dead mouse is in the pockets
    'mouse_trade': (['ShadowFigure', 'CrossInverted', 'VotiveBurner', 'MouseHand'], ['CrossUpright'],
                    ['Icicle', 'Dead mouse'], 14),
}


def item_names():
    """Every item's name per language, in the languages' order, by key."""
    text = os.path.join(ROOT, 'content', 'text')
    tables = [json.load(open(os.path.join(text, lang + '.json')))['items']
              for lang in json.load(open(os.path.join(text, 'languages.json')))]
    return {key: [t[key] for t in tables] for key in tables[0]}


def base_save(replay):
    data = tempfile.mkdtemp()
    subprocess.run([replay, '--data', data, os.path.join(ROOT, 'tests', 'content', 'walk', 'first_night.txt')],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return open(os.path.join(data, 'save0')).read(), json.load(open(os.path.join(data, 'save1')))


def make(save, shown, hidden, items, clock, names):
    for key, flags in (('objectActive0', 'onOffObjects0'), ('objectActive1', 'onOffObjects1'),
                       ('objectActive2', 'onOffObjects2')):
        for i, name in enumerate(LISTS[flags]):
            if name in shown:
                save[key][i] = True
            if name in hidden:
                save[key][i] = False
            if name in CLOCK and clock is not None:
                save[key][i] = name == CLOCK[clock]
    languages = len(save['haveItemNames']) // 10
    if items is not None:  # the fixture's items, in its order from slot 0, instead of the first night's
        save['haveItem'] = [''] * 10
        save['haveItemNames'] = [''] * (10 * languages)
        save['itemImages'] = [False] * len(save['itemImages'])
    for key in items or []:
        slot = save['haveItem'].index('')
        save['haveItem'][slot] = key
        for lang in range(languages):
            save['haveItemNames'][lang * 10 + slot] = names[key][lang]
        image = LISTS['itemImage'].index(''.join(w.capitalize() for w in key.split()) + 'Img')
        save['itemImages'][image] = True
        save['itemImageX'][image] = 0.0 if slot < 5 else 964.0
        save['itemImageY'][image] = 1260.0 - 730.0 * (slot % 5)
    return save


def main():
    replay = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build', 'hollowmere-replay')
    options, base = base_save(replay)
    names = item_names()
    only = set(sys.argv[2:]) or set(FIXTURES)
    for fixture, (shown, hidden, items, clock) in FIXTURES.items():
        if fixture not in only:
            continue
        out = os.path.join(HERE, fixture)
        os.makedirs(out, exist_ok=True)
        save = make(json.loads(json.dumps(base)), set(shown), set(hidden), items, clock, names)
        open(os.path.join(out, 'save0'), 'w').write(options)
        open(os.path.join(out, 'save1'), 'w').write(json.dumps(save, ensure_ascii=False, separators=(',', ':')))
        print('wrote', out)


if __name__ == '__main__':
    main()
