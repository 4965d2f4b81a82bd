#!/usr/bin/env python3
"""Writes the help a stuck player gets: the night's goals for the hint ladder and the reveal's ring
pool (content/scenes/07_hints.json), the hints' texts (the "hints" section at the end of each
content/text/*.json), the rings and the two HUD buttons (content/art/ui/).

Each goal names, in shown flags of saved objects and in items carried, when it is done and what it
needs; the game reads them from what a save restores, so a continued night gets the same hint."""
import json
import math
import os
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from hmart import content, scene  # noqa: E402
from hmart.palette import INK, NIGHT1, NIGHT2, SNOW, CANDLE, CANDLE_CORE, EMBER, BRASS, BRASS_HI, IVORY, BONE  # noqa: E402
from hmart.palette import FROST as FROST_LIT, FROST_SH as FROST_SHADE  # noqa: E402
from hmart.svg import f, svg_open, circle_d  # noqa: E402
from hint_texts import NONE, TEXTS  # noqa: E402

W0, W1, W2, W3 = ('/Cabin/Wall%dAnchor/Wall%d/' % (n, n) for n in range(4))
RINGS = 24  # hotspots ringed at once, of each kind
HUNG = [W1 + n for n in ('HungAngel', 'HungCane', 'HungBell', 'HungBauble')]

# (text key, view, done: shown, hidden, items carried (any); needs: shown, hidden, items carried), in
# the order of the puzzle chain. Paths are relative to their wall unless they start with "/".
GOALS = [
    ('knife', 'Socks', [], [W0 + 'SockM/DeadFinger', W0 + 'SockM/Knife'], [], [], [], []),
    ('piece1', 'Christmas Wreath', [], [W0 + 'PhotoPiece1Pickup'], [], [], [], []),
    ('piece4', '엘렐ㄹ렐레레레', [], ['/Screens/Attic/PhotoPiece4Pickup'], [], [], [], []),
    ('piece2', 'Dolls', [], [W3 + 'PhotoPiece2Pickup'], [], [], [], []),
    ('water', 'Table', [], [W3 + 'BottleRow/Bottle8', W3 + 'BottleRow/Bottle8Pickup'], [], [], [], []),
    ('book', 'Clock', [W2 + 'PendulumDoorOpen'], [W2 + 'PendulumDoorOpen/OldBook'], [], [], [], []),
    ('shelf', 'Back Cupboard', [], [W3 + 'BookRow/ShelfGap'], [], [], [], ['Old book']),
    ('books', 'Back Cupboard', [W3 + 'ShelfDrawerOpen'], [W3 + 'ShelfDrawerOpen/PhotoPiece3Pickup'], [],
     [], [W3 + 'BookRow/ShelfGap'], []),
    ('jigsaw', 'Tree Frame', [W0 + 'PhotoComplete'], [], [],
     [], [W0 + 'PhotoPiece1Pickup', W3 + 'PhotoPiece2Pickup', W3 + 'ShelfDrawerOpen/PhotoPiece3Pickup',
          '/Screens/Attic/PhotoPiece4Pickup'], []),
    ('cupboard', 'Left Cupboard', [W0 + 'LeftCupboardOpen'],
     [W0 + 'LeftCupboardOpen/Matches', W0 + 'LeftCupboardOpen/EmptyGlassPickup'], [], [W0 + 'PhotoComplete'], [], []),
    ('key', 'Arm1', [W2 + 'HandModelSolved'], [W2 + 'HandModelSolved/SmallKeyPickup'], [], [W0 + 'PhotoComplete'], [], []),
    ('doors', 'Back Cupboard', [W3 + 'BackCupboardOpen'],
     [W3 + 'BackCupboardOpen/RawTurkeyPickup', W3 + 'BackCupboardOpen/CheesePickup'], [],
     [], [W2 + 'HandModelSolved/SmallKeyPickup'], []),
    ('cook', 'Oven', [W3 + 'RoastedTurkeyGroup'], [], [],
     [], [W3 + 'BackCupboardOpen/RawTurkeyPickup', W0 + 'LeftCupboardOpen/Matches'], []),
    ('seed', 'Oven', [W3 + 'RoastedTurkeyGroup/RoastedCut'], [W3 + 'RoastedTurkeyGroup/RoastedCut/Seed'], [],
     [W3 + 'RoastedTurkeyGroup'], [W0 + 'SockM/DeadFinger', W0 + 'SockM/Knife'], []),
    ('walnut', 'Table', [W3 + 'PotMoonflower'], [W3 + 'PotMoonflower/Walnut'], [],
     [], [W3 + 'RoastedTurkeyGroup/RoastedCut/Seed', W3 + 'BottleRow/Bottle8'], []),
    ('ruby', 'Nutcracker', [W2 + 'NutRail/WalnutOnRail/NutState6'], [W2 + 'NutRail/WalnutOnRail/NutState6/RubyInShell'],
     [], [], [W3 + 'PotMoonflower/Walnut'], []),
    ('goat', 'Goat Statue', [W2 + 'GoatStatueRoot/GoatRuby'], [], [],
     [], [W2 + 'NutRail/WalnutOnRail/NutState6/RubyInShell'], []),
    ('mouse', 'Mouse Trap', [W0 + 'TrapSprungEmpty'], [], [],
     [W2 + 'GoatStatueRoot/GoatRuby'], [W3 + 'BackCupboardOpen/CheesePickup'], []),
    ('bells', 'Christmas Bell', [], [W2 + 'BellDoor', W2 + 'PlanchettePickup'], [], [W2 + 'BellLampsRail'], [], []),
    ('board', 'Whizzer Board', ['/Screens/WhizzerBoard/SpiritBoard/PlanchetteOnBoard'], [], [],
     [], [W2 + 'PlanchettePickup'], []),
    ('globe1', 'Snow Globe', [W0 + 'GlobeIntact/G1'], [], [], ['/Screens/WhizzerBoard/SpiritBoard/PlanchetteOnBoard'], [], []),
    ('snowman', 'Inside the Snow Globe', [W0 + 'GlobeIntact/G1'], [], [],
     ['/Screens/WhizzerBoard/SpiritBoard/PlanchetteOnBoard'], [], []),
    ('axe', 'Christmas Wreath', [], [W0 + 'ReindeerGroup/ReindeerHeadAxe', W0 + 'AxeOnMantel'], [],
     [W0 + 'GlobeIntact/G1'], [], []),
    ('icicle', 'Left Window', [], [W0 + 'LeftSillSnow/Icicle'], [], [W0 + 'LeftSillSnow'], [], []),
    ('painting', 'Axe Picture Frame', [W2 + 'AxePaintingBroken'], [W2 + 'FramePieceOnFloor'], [],
     [], [W0 + 'ReindeerGroup/ReindeerHeadAxe', W0 + 'AxeOnMantel'], []),
    ('web', 'Sliding Puzzle Box Spider', [], [W1 + 'WebAndBox'], [], [], [W0 + 'LeftSillSnow/Icicle'], []),
    ('star', 'Sliding Puzzle', ['/Screens/SlidingPuzzle/BoxOpen'], ['/Screens/SlidingPuzzle/BoxOpen/StarInBox'], [],
     [], [W1 + 'WebAndBox'], []),
    ('treetop', 'Christmas Tree Top', [W1 + 'StarOnTree', W1 + 'ShadowFigure'], [], [],
     ['/Screens/SlidingPuzzle/BoxOpen'], ['/Screens/SlidingPuzzle/BoxOpen/StarInBox'], []),
    ('globe2', 'Snow Globe', [W0 + 'GlobeBroken'], [W0 + 'GlobeBroken/BloodPool'], [],
     [W1 + 'ShadowFigure'], [W0 + 'LeftCupboardOpen/EmptyGlassPickup'], []),
    ('ear', 'Mouse Hole', [W2 + 'GoatBowl/EarInBowl'], [], ['Ear'], [W3 + 'MouseHand', W0 + 'TrapSprungEmpty'], [], []),
    ('cross', 'Cross', [W1 + 'CrossMark'], [W1 + 'CrossInverted'], [], [W1 + 'ShadowFigure'], [], []),
    ('boil', 'Cross', [], ['/Screens/Pot/FrozenSoil'], ['Boiling water'],
     [W1 + 'VotiveBurner'], [W0 + 'LeftSillSnow/Icicle', W0 + 'LeftCupboardOpen/Matches'], []),
    ('bauble', 'Pot', [W0 + 'PotOverviewBloom'], [W0 + 'PotOverviewBloom/RedBauble'], [], [], [], ['Boiling water']),
    ('fire', 'Fireplace', [W0 + 'SantaInFire'], [], [],
     [W2 + 'AxePaintingBroken'], [W2 + 'FramePieceOnFloor', W0 + 'LeftCupboardOpen/Matches'], []),
    ('santa', 'Fireplace', [W0 + 'SantaInFire/CrossOnSanta'], [], [], [W0 + 'SantaInFire', W1 + 'CrossMark'], [], []),
    ('sack', "Santa's gift bag", ['/Screens/GiftBag/SackOpen'],
     ['/Screens/GiftBag/SackOpen/' + n for n in ('GlassAngel', 'CandyCane', 'SilverBell')], [],
     [W0 + 'SantaInFire/CrossOnSanta'], [], []),
    ('ornaments', 'Christmas Tree', HUNG, [], [],
     [], ['/Screens/GiftBag/SackOpen/' + n for n in ('GlassAngel', 'CandyCane', 'SilverBell')]
     + [W0 + 'PotOverviewBloom/RedBauble'], []),
    # the presents fall a moment after the last ornament: the goals open with the ornaments
    ('tag', 'Gift Box Hand', [W1 + 'GiftBoxesAtRest/HandBoxRoot/HandBoxLidOpen'], [], [], HUNG, [], []),
    ('pigeon', 'Gift Box', [W1 + 'GiftBoxesAtRest/GiftPuzzleRoot/FreePigeonGroup'],
     [W1 + 'GiftBoxesAtRest/GiftPuzzleRoot/FreePigeonGroup/PigeonAtRest'], [], HUNG, [], []),
    ('spiders', '', [W0 + 'PigeonCorpseGroup'], [], [],
     [W1 + 'GiftBoxesAtRest/GiftPuzzleRoot/FreePigeonGroup'],
     [W1 + 'GiftBoxesAtRest/GiftPuzzleRoot/FreePigeonGroup/PigeonAtRest'], []),
    ('heart', 'Pigeon Corpse', [W0 + 'PigeonCorpseGroup'],
     [W0 + 'PigeonCorpseGroup/HeartMoving', W0 + 'PigeonCorpseGroup/HeartOut'], [], [W0 + 'PigeonCorpseGroup'], [], []),
    ('altar', 'Goat Statue', [W2 + 'GoatBowl/' + n for n in ('HeartInBowl', 'BloodInBowl', 'EarInBowl')], [], [],
     [W0 + 'PigeonCorpseGroup'], [W0 + 'PigeonCorpseGroup/HeartMoving'], []),
    # the last click: nothing saved marks the ending, so this goal stays open to the end
    ('ending', 'Goat Statue', [], [], [], [W2 + 'GoatBowl/' + n for n in ('HeartInBowl', 'BloodInBowl', 'EarInBowl')],
     [], []),
]
LANGS = ('en', 'ko', 'de', 'fr', 'es')


def goal_object(key, view, done_shown, done_hidden, done_items, need_shown, need_hidden, need_items):
    text = lambda part: {'$text': 'hints.%s.%s' % (key, part)}  # noqa: E731
    return {'name': key[0].upper() + key[1:], 'components': [{
        'type': 'HintGoal', 'view': view,
        'doneShown': done_shown, 'doneHidden': done_hidden, 'doneItems': done_items,
        'needShown': need_shown, 'needHidden': need_hidden, 'needItems': need_items,
        'look': text('look'), 'detail': text('detail'), 'step': text('step')}]}


def scene_file():
    ring = lambda kind, i: 'Pool/%s%d' % (kind, i)  # noqa: E731
    reveal = {'name': 'HotspotReveal', 'components': [{
        'type': 'HotspotReveal', 'pool': 'Pool', 'rings': [ring('Ring', i) for i in range(RINGS)],
        'marks': [ring('Mark', i) for i in range(RINGS)], 'fadeInTime': 0.2, 'fadeOutTime': 0.35, 'ringZ': -900,
        'toggleOn': '/Main Camera/OptionIcon/RevealButton/On'}]}
    pool = []
    for kind, image in (('Ring', 'ui/reveal_ring.svg'), ('Mark', 'ui/reveal_ring_spent.svg')):
        for i in range(RINGS):
            pool.append({'name': '%s%d' % (kind, i), 'active': False,
                         'sprite': {'image': image, 'order': 580, 'color': [1, 1, 1, 0]}})
    reveal['children'] = [{'name': 'Pool', 'active': False, 'children': pool}]
    # the goals are only read, never shown
    return [{'name': 'Hints', 'active': False, 'children': [goal_object(*g) for g in GOALS]}, reveal]


# The message line reaches under the inventory column when one line runs long: a longer hint is
# broken in two at the space nearest its middle (a stored line break is backslash and n).
LINE = {'ko': 46}
LINE_LATIN = 78


def two_lines(text, lang):
    if len(text) <= LINE.get(lang, LINE_LATIN):
        return text
    spaces = [i for i, ch in enumerate(text) if ch == ' ']
    cut = min(spaces, key=lambda i: abs(i - len(text) / 2))
    return text[:cut] + '\\n' + text[cut + 1:]


def texts():
    for n, lang in enumerate(LANGS):
        path = os.path.join(content.ROOT, 'text', lang + '.json')
        with open(path, encoding='utf-8') as fh:
            table = json.load(fh)
        section = {'none': NONE[n]}
        for key, (look, detail, step) in TEXTS.items():
            section[key] = {part: two_lines(words[n], lang)
                            for part, words in (('look', look), ('detail', detail), ('step', step))}
        table['hints'] = section
        content.write(path, json.dumps(table, indent=2, ensure_ascii=False) + '\n')


# ---- pictures ----------------------------------------------------------------------------------

def svg(name, w, h, about, body):
    content.write(content.art('ui', name), svg_open(w, h, about) + body + '</svg>\n')


def ring_path(c, r, teeth, depth):
    """A wreath-like ring: a circle whose edge waves `teeth` times, as one closed path."""
    pts = []
    for i in range(teeth * 8):
        a = 2 * math.pi * i / (teeth * 8)
        rr = r + depth * math.cos(teeth * a)
        pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    return 'M' + ' L'.join('%s,%s' % (f(x), f(y)) for x, y in pts) + ' Z'


def rings():
    s, c = 240, 120
    # warm candlelight: a soft glow, a frosted brass band with an ink outline, four small flames
    glow = ('<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="%d" cy="%d" r="118">'
            '<stop offset="0.62" stop-color="%s" stop-opacity="0"/><stop offset="0.8" stop-color="%s" '
            'stop-opacity="0.55"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>\n'
            % (c, c, CANDLE, CANDLE_CORE, EMBER))
    body = glow + '<circle cx="%d" cy="%d" r="118" fill="url(#g)"/>\n' % (c, c)
    outer, inner = ring_path(c, 96, 12, 2.5), circle_d(c, c, 82)
    body += '<path d="%s %s" fill-rule="evenodd" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (
        outer, inner, BRASS, INK)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="3" opacity="0.9"/>\n' % (circle_d(c, c, 89), BRASS_HI)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        x, y = c + 89 * math.cos(a), c + 89 * math.sin(a)
        body += ('<path d="M%s,%s q7,10 0,18 q-7,-8 0,-18 Z" fill="%s" stroke="%s" stroke-width="2" '
                 'stroke-linejoin="round" transform="translate(0,-12)"/>\n' % (f(x), f(y - 6), CANDLE_CORE, INK))
    svg('reveal_ring.svg', s, s, 'Hotspot reveal ring, 240 x 240, pivot centre: a frosted brass band with four '
        'candle flames in a warm glow; tinted for its fade.', body)
    # spent: a broken ring of frost with an ink edge and no light, so it reads as "seen to"
    dash = 2 * math.pi * 86 / 16
    dashes = 'stroke-dasharray="%s %s"' % (f(dash * 0.62), f(dash * 0.38))
    body = '<path d="%s" fill="none" stroke="%s" stroke-width="16" %s stroke-linecap="round" opacity="0.75"/>\n' % (
        circle_d(c, c, 86), INK, dashes)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="8" %s stroke-linecap="round"/>\n' % (
        circle_d(c, c, 86), FROST_SHADE, dashes)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="3" %s stroke-linecap="round" opacity="0.8"/>\n' % (
        circle_d(c, c, 84), FROST_LIT, dashes)
    svg('reveal_ring_spent.svg', s, s, 'Spent hotspot mark, 240 x 240, pivot centre: a faint broken ring of frost, '
        'for a view with nothing left to do.', body)


def buttons():
    s, c = 140, 70
    plate = ('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>\n' % (circle_d(c, c + 3, 58), INK, INK)
             + '<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>\n' % (circle_d(c, c, 58), NIGHT1, INK)
             + '<path d="%s" fill="none" stroke="%s" stroke-width="3"/>\n' % (circle_d(c, c, 51), NIGHT2))
    # the reveal: an eye of frost with a candle-lit pupil
    eye = ('<path d="M26,70 Q70,30 114,70 Q70,110 26,70 Z" fill="%s" stroke="%s" stroke-width="4" '
           'stroke-linejoin="round"/>\n' % (FROST_LIT, INK)
           + '<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>\n' % (circle_d(c, c, 16), CANDLE, INK)
           + '<path d="%s" fill="%s"/>\n' % (circle_d(c - 5, c - 5, 5), CANDLE_CORE))
    svg('hud_reveal.svg', s, s, 'HUD button, show what can be clicked, 140 x 140, pivot centre: a frosted eye.',
        plate + eye)
    on = ('<path d="%s" fill="none" stroke="%s" stroke-width="6"/>\n' % (circle_d(c, c, 62), CANDLE)
          + '<path d="%s" fill="none" stroke="%s" stroke-width="2"/>\n' % (circle_d(c, c, 62), CANDLE_CORE))
    svg('hud_reveal_on.svg', s, s, 'HUD button\'s lit rim while the reveal is on, 140 x 140, pivot centre.', on)
    # the hint: a candle stub whose flame is a question mark
    hint = ('<path d="M56,74 H84 V110 H56 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
            % (IVORY, INK)
            + '<path d="M56,80 Q70,86 84,80" fill="none" stroke="%s" stroke-width="3"/>\n' % BONE
            + '<path d="M70,74 V68" stroke="%s" stroke-width="3"/>\n' % INK
            + '<path d="M58,42 Q58,24 72,24 Q86,24 86,38 Q86,48 74,52 V58" fill="none" stroke="%s" '
              'stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>\n' % INK
            + '<path d="M58,42 Q58,24 72,24 Q86,24 86,38 Q86,48 74,52 V58" fill="none" stroke="%s" '
              'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n' % CANDLE
            + '<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>\n' % (circle_d(74, 66, 3.5), CANDLE_CORE, INK))
    svg('hud_hint.svg', s, s, 'HUD button, a hint, 140 x 140, pivot centre: a candle whose flame is a question mark.',
        plate + hint)


def main():
    scene.write(content.scenes('07_hints.json'), scene_file())
    texts()
    rings()
    buttons()


main()
