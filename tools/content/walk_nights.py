#!/usr/bin/env python3
"""Writes the whole night's three variants from tests/content/walk/whole_night.txt, so that the
four walks stay one play:

    whole_night_restarts.txt  the same night, quit and started again after every save the game
                              makes by itself and after a guest-book save in each act: each start
                              continues from the title, and the pockets, the clock and the music are
                              what they were when the game quit
    whole_night_props.txt     the same night with the optional props played on the way, each
                              where the night allows it (the blood moon and the rabbit while the
                              globe is whole, the middle finger before the photo shows the sign,
                              the clock once it reads 23:59), each writing its line to the log
    whole_night_korean.txt    the same night with Korean chosen on the language screen; every
                              `expect text` line is turned into the Korean of the same text table
                              entry, and `expect message N` and `expect ending` check the Korean
                              tables by themselves

    python3 tools/content/walk_nights.py           rewrites all three
    python3 tools/content/walk_nights.py --check   exit status 1 when one differs from what it
                                                   would write (run by CTest)

Edit whole_night.txt or the stops below, never the written files."""

import argparse
import json
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WALKS = os.path.join(REPO, 'tests', 'content', 'walk')
TEXTS = os.path.join(REPO, 'content', 'text')
SOURCE = 'whole_night.txt'

# ---- the quit-and-restart night ---------------------------------------------------------------

TO_WALL1 = ['click /Main Camera/Arrows/Right', 'wait 1.5', 'expect camera 3840 0']
TO_WALL2 = ['click /Main Camera/Arrows/Left', 'wait 1.5', 'click /Main Camera/Arrows/Left', 'wait 1.5',
            'expect camera 7680 0']
TO_WALL3 = ['click /Main Camera/Arrows/Left', 'wait 1.5', 'expect camera 11520 0']


def into(hotspot, position, wait='1.2'):
    return ['click ' + hotspot, 'wait ' + wait, 'expect position ' + position]


GUEST_BOOK = [
    '# the guest book, at the dresser',
    'click /Cabin/Wall3Anchor/Wall3/SaveHotspot',
    'wait 1.2',
    'expect position Save',
    'click /Cabin/Wall3Anchor/Wall3/GuestBook',
    'wait 0.5',
    'expect message 3',
    'expect saved now',
    'click /Main Camera/Arrows/Bottom',
    'wait 1.2',
    'expect position none',
]


class Stop:
    """A place to quit: found by `anchors` (lines of the night, each searched for after the one
    before, from the previous stop on), the restart going `after` or before the last of them. With
    `guest` the guest book is written first. After the restart the night is continued from the
    title; the clock, the music and the pockets are checked, and `back` walks from the hearth to
    where the night stood."""

    def __init__(self, name, anchors, clock, music, pockets, back, after=True, guest=False):
        self.name, self.anchors, self.after, self.guest = name, anchors, after, guest
        self.clock, self.music, self.pockets, self.back = clock, music, pockets, back


STOPS = [
    Stop('the introduction\'s save', ['expect saved now', 'expect clock 0'], 0, 1, [], []),
    Stop('a guest-book save in the first act', ['expect item Photo piece 3', 'expect position none'], 0, 1,
         ['Knife', 'Photo piece 1', 'Photo piece 4', 'Photo piece 2', 'Bottle of water', 'Photo piece 3'],
         TO_WALL3, guest=True),
    # Once the levers are seen to do nothing more; the load then draws their displays as the cooking left them.
    Stop('the cooking\'s save', ['# ---- 14. the oven at 180 and 120: the turkey roasts  (from oven.txt)', 'expect saved now',
                                 'expect shown /Cabin/Wall3Anchor/Wall3/OvenPanelFace/TempT/TempT_3', 'expect position none'],
         1, 1, ['Knife', 'Matches', 'Empty glass', 'Bottle of water', 'Cheese'], TO_WALL3),
    Stop('the ruby\'s save', ['# ---- 19. the ruby in the goat\'s eye  (from ruby.txt)', 'expect saved now'], 4, 1,
         ['Knife', 'Matches', 'Empty glass', 'Cheese'],
         TO_WALL2 + into('/Cabin/Wall2Anchor/Wall2/GoatStatueHotspot', 'Goat Statue')),
    Stop('a guest-book save in the second act', ['# ---- 23. the baubles on the tree read N, O, E, L'], 7, 1,
         ['Knife', 'Matches', 'Empty glass', 'Dead mouse'], TO_WALL3, after=False, guest=True),
    Stop('the snowman\'s save', ['# ---- solved: snow, the sleigh over the moon, back at the mantel', 'expect saved now'], 8, 1,
         ['Knife', 'Matches', 'Empty glass', 'Dead mouse'],
         into('/Cabin/Wall0Anchor/Wall0/SnowGlobeHotspot', 'Snow Globe', '1')),
    Stop('the star\'s save', ['# ---- 30. the star on the tree top: the shadow, the prints, the cross  (from tree_top.txt)',
                              'expect saved now'], 14, 2,
         ['Knife', 'Matches', 'Empty glass', 'Dead mouse', 'Frame piece', 'Icicle'], TO_WALL1),
    Stop('a guest-book save in the third act', ['# ---- 32. the dead mouse for the Ear  (from mouse_trade.txt)'], 14, 2,
         ['Knife', 'Matches', 'Blood', 'Dead mouse', 'Frame piece', 'Icicle'], TO_WALL3, after=False, guest=True),
    Stop('the ornaments\' save', ['# ---- 37. the four ornaments on the tree  (from tree_ornaments.txt)', 'expect saved now'],
         11, 2, ['Knife', 'Matches', 'Blood', 'Ear'], TO_WALL1),
]


def restart_lines(stop):
    lines = ['', '# ==== quit after %s, and start again: the title, and Play continues the night' % stop.name]
    if stop.guest:
        lines += GUEST_BOOK
    pockets = ' '.join(['expect inventory'] + [', '.join(stop.pockets)] * bool(stop.pockets))
    lines += [
        pockets,
        'expect saved now',
        'restart',
        'frames 3                           # the first frames place the camera',
        'expect camera -3840 0',
        'expect music 0',
        'wait 2',
        'click /Screens/Title/Play',
        'wait 6                             # fade 2, load, fade back 3',
        'expect position none',
        'expect camera 0 0',
        'expect arrows Left Right',
        'expect music %d' % stop.music,
        'expect clock %d' % stop.clock,
        pockets,
        'expect saved now                   # the load restored every saved flag',
    ]
    if stop.back:
        lines += ['# back to where the night stood'] + stop.back
    return lines + ['# ==== the night goes on', '']


def with_restarts(lines):
    cuts, at = [], 0
    for stop in STOPS:
        for anchor in stop.anchors:
            try:
                at = lines.index(anchor, at) + 1
            except ValueError:
                sys.exit('walk_nights: %s: %r is not in %s after line %d' % (stop.name, anchor, SOURCE, at))
        cuts.append(at if stop.after else at - 1)
    # The source between the cuts, a restart at each.
    result, start = [], 0
    for stop, cut in zip(STOPS, cuts):
        result += lines[start:cut] + restart_lines(stop)
        start = cut
    return result + lines[start:]


# ---- the night with the optional props ----------------------------------------------------------

W0 = '/Cabin/Wall0Anchor/Wall0/'
HAND = '/Cabin/Wall2Anchor/Wall2/HandModelFingers/'
BOTTOM = ['click /Main Camera/Arrows/Bottom', 'wait 1.2', 'expect position none']


def clicks(path, times, wait=None):
    return [line for _ in range(times) for line in ['click ' + path] + (['wait ' + wait] if wait else [])]


# At the hearth after the introduction, with the globe still whole: the moon clicked twenty times
# turns red, and the globe's moon then lets the rabbit out; the clapping hands, five times, become
# the hands on the glass, and those play the blindfold.
WINDOW_PROPS = [
    '# ---- the blood moon and the rabbit',
    ] + into(W0 + 'LeftWindowHotspot', 'Left Window') + clicks(W0 + 'Moon', 19, '0.25') + [
    'expect no log Blood Moon',
    'expect hidden ' + W0 + 'BloodMoonFull',
    'click ' + W0 + 'Moon',
    'wait 0.25',
    'expect log Blood Moon',
    'expect shown ' + W0 + 'BloodMoonFull',
    ] + BOTTOM + into(W0 + 'SnowGlobeHotspot', 'Snow Globe') + [
    'click ' + W0 + 'GlobeIntact/GlobeSky/GlobeMoon',
    'wait 0.8',
    'expect shown ' + W0 + 'GlobeIntact/GlobeSky/GlobeRabbit',
    'click ' + W0 + 'GlobeIntact/GlobeSky/GlobeRabbit',
    'wait 0.8',
    'expect log Found Rabbit',
    'expect shown ' + W0 + 'WindowRabbit',
    ] + BOTTOM + [
    '',
    '# ---- the clapping hands, five times; the blindfold',
    ] + into(W0 + 'LeftWindowHotspot', 'Left Window') + clicks(W0 + 'ClapHandsAnchor/ClapHandsPair', 5, '3.2') + [
    'expect shown ' + W0 + 'BlindHands',
    'expect no log Who am I',
    'click ' + W0 + 'BlindHands',
    'wait 7.3                           # the pair parts, the covering hands, dark, the room again',
    'expect log Who am I',
    'expect position none',
    'expect arrows Left Right',
    ] + into(W0 + 'LeftWindowHotspot', 'Left Window') + [
    'expect shown ' + W0 + 'HandprintsOnGlass',
    'expect shown ' + W0 + 'WindowRabbit',
    ] + BOTTOM + ['']

# At the clock, before the photo has shown the sign: only the middle finger up (every finger starts
# half bent; a click bends it on, straight after curled), then every finger back to half bent.
TEMPTATION = [
    '# ---- only the middle finger up',
    ] + into('/Cabin/Wall2Anchor/Wall2/Arm1Hotspot', 'Arm1') + clicks(HAND + 'Thumb', 2) + clicks(HAND + 'Index', 2) + \
    clicks(HAND + 'Ring', 2) + clicks(HAND + 'Pinky', 2) + [
    'expect no log Irresistible Temptation',
    ] + clicks(HAND + 'Middle', 3) + [
    'wait 0.2',
    'expect log Irresistible Temptation',
    'expect shown /Cabin/Wall2Anchor/Wall2/HandModelFingers',
    ] + clicks(HAND + 'Thumb', 2) + clicks(HAND + 'Index', 2) + clicks(HAND + 'Middle', 1) + \
    clicks(HAND + 'Ring', 2) + clicks(HAND + 'Pinky', 2) + [
    'expect shown ' + HAND + 'Index/Index1',
    ] + BOTTOM + ['']

# After the gift drop the cabin clock stands at 23:59.
WHAT_TIME = [
    '# ---- the clock at 23:59',
    'click /Main Camera/Arrows/Right',
    'wait 1.5',
    'expect camera 7680 0',
    ] + into('/Cabin/Wall2Anchor/Wall2/ClockHotspot', 'Clock') + [
    'expect clock 12',
    'expect no log What time is it now',
    'click /Cabin/Wall2Anchor/Wall2/ClockFace',
    'wait 0.3',
    'expect log What time is it now',
    'expect text 23:59',
    ] + BOTTOM + [
    'click /Main Camera/Arrows/Left',
    'wait 1.5',
    'expect camera 3840 0',
    '']

# Each before the heading of that step.
PROPS = [
    ('# ---- 2. the stockings: the Knife  (from socks.txt)', WINDOW_PROPS),
    ('# ---- 9. the bookshelf: Photo piece 3  (from bookshelf.txt)', TEMPTATION),
    ('# ---- 39. the spiders hoist the cocoon and drop it  (from spiders.txt)', WHAT_TIME),
]


def with_props(lines):
    out = list(lines)
    for heading, segment in reversed(PROPS):
        if heading not in out:
            sys.exit('walk_nights: %r is not in %s' % (heading, SOURCE))
        at = out.index(heading)
        out[at:at] = segment + ['']
    return out


# ---- the Korean night -------------------------------------------------------------------------

def flatten(table, prefix=''):
    """Every text of a language's table by its place in it ("recipe.title", "messages.7")."""
    if isinstance(table, dict):
        for key, value in table.items():
            yield from flatten(value, prefix + key + '.')
    elif isinstance(table, list):
        for i, value in enumerate(table):
            yield from flatten(value, prefix + str(i) + '.')
    else:
        yield prefix[:-1], table


def load_table(name):
    with open(os.path.join(TEXTS, name + '.json'), encoding='utf-8') as f:
        return dict(flatten(json.load(f)))


def in_korean(lines):
    english, korean = load_table('en'), load_table('ko')
    out = []
    for n, line in enumerate(lines, 1):
        if line == 'click /Screens/Language/English':
            line = 'click /Screens/Language/Korean'
        elif line.startswith('expect text '):
            text = line[len('expect text '):]
            places = [place for place, value in english.items() if value == text]
            words = {korean.get(place) for place in places}
            if not places or None in words or len(words) != 1:
                sys.exit('walk_nights: %s line %d: no one Korean text for %r' % (SOURCE, n, text))
            line = 'expect text ' + words.pop()
        out.append(line)
    return out


# ---- writing ----------------------------------------------------------------------------------

def header(about):
    return ['# ' + line for line in about] + [
        '# Written by tools/content/walk_nights.py from whole_night.txt: edit that, and run the generator.',
        '', '']


def body(lines):
    """The night without its own opening comment."""
    i = 0
    while i < len(lines) and lines[i].startswith('#'):
        i += 1
    while i < len(lines) and not lines[i].strip():
        i += 1
    return lines[i:]


def outputs():
    with open(os.path.join(WALKS, SOURCE), encoding='utf-8') as f:
        lines = f.read().split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    night = body(lines)
    return {
        'whole_night_restarts.txt': header([
            'The whole night with a quit and a fresh start after every save: the six the game makes',
            'by itself and a guest-book save in each act. Each start continues from the title with the',
            'pockets, the clock and the music the save left, walks back to where the night stood, and',
            'the night goes on.']) + with_restarts(night),
        'whole_night_props.txt': header([
            'The whole night with the optional props on the way: the blood moon and the rabbit, the',
            'clapping hands and the blindfold, the carved hand\'s middle finger, and the clock at 23:59;',
            'each writes its line to the log, and the night goes on to the ending.']) + with_props(night),
        'whole_night_korean.txt': header([
            'The whole night with Korean chosen on the language screen: the same play, the texts in',
            'Korean.']) + in_korean(night),
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--check', action='store_true', help='compare instead of writing')
    args = ap.parse_args()
    stale = []
    for name, lines in outputs().items():
        text = '\n'.join(lines) + '\n'
        path = os.path.join(WALKS, name)
        if args.check:
            try:
                with open(path, encoding='utf-8') as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
    if stale:
        print('walk_nights: not what whole_night.txt makes: %s (run tools/content/walk_nights.py)' % ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
