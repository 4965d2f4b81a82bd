#!/usr/bin/env python3
"""Writes the full-screen camera overlays' pictures (content/art/overlays/*.svg) and their scene file
(content/scenes/06_overlays.json):

    python3 overlays.py [ART_DIR [SCENE_FILE]]

The papers (recipe card, child's drawing) and the oven's kitchen-clock close-up are seen at scale 1
on the 3840 x 2160 screen, so their lettering is at least 48 units tall and their outlines 4-6.

The recipe card is drawn without words: its texts are labels over it in the player's language (the
"recipe" entries of content/text/*.json), in a handwriting face, so every language reads the oven's
and the alarm's clues."""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.append(os.path.join(HERE, '..'))
import hand  # noqa: E402
from hmart import content, scene as hscene  # noqa: E402
from hmart.palette import (INK, NIGHT0, NIGHT1, NIGHT2, SNOW, FROST, FROST_SH, CANDLE, CANDLE_CORE,  # noqa: E402,F401
                           EMBER, PINE0, PINE1, WOOD0, WOOD1, WOOD2, BRASS, BRASS_HI, IRON, BONE, IVORY, BLOOD_DRY,
                           BLOOD)
from hmart.svg import f, svg_open, Drawing  # noqa: E402
from hmart.svg import pt as P, poly_d as poly, ellipse_d as ellipse, circle_d as circle  # noqa: E402,F401


class Svg(Drawing):
    def __init__(self, w, h, note):
        Drawing.__init__(self)
        self.w, self.h, self.note = w, h, note

    def path(self, d, fill='none', stroke=None, w=0, op=None, sop=None, extra=''):
        s = ''
        if stroke:
            s = ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (stroke, f(w))
        if op is not None:
            s += ' fill-opacity="%s"' % op
        if sop is not None:
            s += ' stroke-opacity="%s"' % sop
        self.body.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, s, ' ' + extra if extra else ''))

    def radial(self, cx, cy, r, stops):
        gid = self.uid('r')
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
                         '</radialGradient>' % (gid, f(cx), f(cy), f(r), ''.join(
                             '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)))
        return 'url(#%s)' % gid

    def linear(self, x0, y0, x1, y1, stops):
        gid = self.uid('l')
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, f(x0), f(y0), f(x1), f(y1), ''.join(
                             '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)))
        return 'url(#%s)' % gid

    def write(self, path):
        text = svg_open(self.w, self.h, self.note)
        if self.defs:
            text += '<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n'
        text += '\n'.join(self.body) + '\n</svg>\n'
        return content.write(path, text)


# ---- the recipe card (both sides share one frame) -------------------------------------------------

CARD_W, CARD_H = 1360, 1760
CARD = poly([(40, 52), (1318, 36), (1326, 1712), (30, 1724)])
RECIPE_INK = BLOOD_DRY


def card_paper(s, seed):
    rng = random.Random(seed)
    s.path(CARD, INK, op='0.45', extra='transform="translate(0,16)"')
    s.path(CARD, IVORY)
    cl = s.clip(CARD)
    s.raw('<g clip-path="%s">' % cl)
    # age at the edges, a tea ring, the crease where it was folded once
    s.path(poly([(0, 0), (1360, 0), (1360, 1760), (0, 1760)]) + ' ' + poly([(90, 100), (1270, 90), (1276, 1660),
                                                                            (84, 1670)]),
           BONE, op='0.8', extra='fill-rule="evenodd"')
    s.path(circle(300, 1560, 130), 'none', stroke=WOOD2, w=14, sop='0.2')
    s.path('M36,880 Q680,900 1330,872', 'none', stroke=BONE, w=8)
    s.path('M36,888 Q680,908 1330,880', 'none', stroke='#FFFFFF', w=3, sop='0.5')
    # faint ruled lines
    d = ' '.join('M90,%s L1270,%s' % (f(y), f(y + rng.uniform(-3, 3))) for y in range(420, 1640, 120))
    s.path(d, 'none', stroke=FROST_SH, w=3, sop='0.35')
    s.raw('</g>')
    s.path(CARD, 'none', stroke=INK, w=6)
    # the pin's hole at the top where it hung over the table
    s.path(circle(680, 96, 12), WOOD0)
    s.path('M672,112 L676,138 M690,110 L700,132', 'none', stroke=WOOD1, w=4)


def ink(s, d, w=9):
    s.path(d, 'none', stroke=RECIPE_INK, w=w)


def recipe_front():
    s = Svg(CARD_W, CARD_H, 'Recipe card, front: Grandma\'s Christmas turkey, without its words (they are labels '
            'over it, see RECIPE_FRONT_TEXT). 1360 x 1760, pivot centre; the front and back share this frame.')
    card_paper(s, 3)
    # the flourish under the title, and Grandma's underlines under the two numbers
    ink(s, 'M150,470 Q420,500 700,466 Q900,450 1060,480', 7)
    ink(s, 'M300,1110 Q500,1130 720,1104 M300,1450 Q480,1472 700,1446', 8)
    # a greasy thumbprint and one darker drop that is not gravy
    s.path(ellipse(1160, 240, 58, 70), BONE, op='0.9')
    s.path(' '.join(ellipse(1160, 240, 48 - 10 * i, 58 - 12 * i) for i in range(4)), 'none', stroke=WOOD2, w=3,
           sop='0.35')
    s.path('M1220,1610 Q1236,1640 1226,1660 Q1212,1672 1204,1656 Q1198,1636 1220,1610 Z', BLOOD_DRY, op='0.85')
    return s


def alarm_clock_doodle(s, cx, cy, r):
    """A little alarm clock in ink, its hands at a quarter past seven: the back's clue without words."""
    ink(s, circle(cx, cy, r), 9)
    # the two bells, the hammer between them and the feet
    for side in (-1, 1):
        a = math.radians(side * 38)
        bx, by = cx + (r + 26) * math.sin(a), cy - (r + 26) * math.cos(a)
        ink(s, 'M%s,%s A34,30 0 0 %d %s,%s Z' % (f(bx - 34 * math.cos(a)), f(by - 34 * math.sin(a) * side * side),
                                                  1, f(bx + 34 * math.cos(a)), f(by + 34 * math.sin(a))), 8)
        ink(s, 'M%s,%s L%s,%s' % (f(cx + side * r * 0.55), f(cy + r * 0.8), f(cx + side * r * 0.8), f(cy + r + 34)), 9)
    ink(s, 'M%s,%s L%s,%s' % (f(cx), f(cy - r), f(cx), f(cy - r - 30)), 8)
    # the hour ticks at 12, 3, 6 and 9
    ink(s, ' '.join('M%s,%s L%s,%s' % (f(cx + (r - 14) * math.sin(a)), f(cy - (r - 14) * math.cos(a)),
                                       f(cx + (r - 34) * math.sin(a)), f(cy - (r - 34) * math.cos(a)))
                    for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)), 7)
    # hands: the hour a quarter of the way from 7 to 8, the minute on 3
    hour, minute = math.radians(7.25 * 30), math.radians(90)
    ink(s, 'M%s,%s L%s,%s M%s,%s L%s,%s' % (
        f(cx), f(cy), f(cx + r * 0.5 * math.sin(hour)), f(cy - r * 0.5 * math.cos(hour)),
        f(cx), f(cy), f(cx + r * 0.78 * math.sin(minute)), f(cy - r * 0.78 * math.cos(minute))), 10)
    s.path(circle(cx, cy, 9), RECIPE_INK)


def recipe_back():
    s = Svg(CARD_W, CARD_H, 'Recipe card, back: the note about supper at a quarter past seven, without its words '
            '(they are labels over it, see RECIPE_BACK_TEXT), with a little alarm clock at 7:15. 1360 x 1760, '
            'pivot centre; same frame as the front.')
    card_paper(s, 4)
    # Grandma's underline under the time, the alarm clock beside it, and a little heart by her name
    ink(s, 'M170,1230 Q420,1252 700,1222', 8)
    alarm_clock_doodle(s, 990, 1110, 110)
    ink(s, 'M640,1470 Q600,1410 650,1402 Q680,1400 684,1430 Q690,1396 722,1402 Q766,1418 720,1470 '
        'Q690,1500 682,1520 Q672,1498 640,1470 Z', 8)
    return s


# The card's words, over the pictures above: (object name, text, x, y, size, align, box) in SVG units
# of the card, x the left edge of a left-aligned text's box (its centre when centred) and y the
# centre of its lines. A text is a key under "recipe" in the text tables, or, after "=", a number
# every language writes alike. Each language's text must fit its box on one line, except where
# the box has room below it for another (the title, the back's note).
RECIPE_FRONT_TEXT = [
    ('Title', 'title', 150, 330, 84, 'left', 960),
    ('Step1', 'step1', 150, 580, 72, 'left', 1100),
    ('Step2', 'step2', 150, 690, 72, 'left', 1100),
    ('Step3', 'step3', 150, 800, 72, 'left', 1100),
    ('Temperature', '=180', 510, 1000, 230, 'center', 0),
    ('Degrees', 'degrees', 780, 1040, 72, 'left', 460),
    ('Time', '=120', 510, 1340, 230, 'center', 0),
    ('Minutes', 'minutes', 780, 1350, 72, 'left', 460),
    ('Hours', 'hours', 780, 1440, 60, 'left', 460),
]
RECIPE_BACK_TEXT = [
    ('Note', 'back', 150, 570, 80, 'left', 1070),
    ('AlarmTime', '=7:15', 440, 1110, 230, 'center', 0),
    ('Signature', 'signature', 760, 1450, 88, 'left', 480),
]
HAND_FONT = 'DejaVu Serif'  # in fonts-dejavu-core, which the game already needs; Hangul from the game's own family
HAND_BOLD = False


def recipe_labels(texts):
    out = []
    for name, key, x, y, size, align, box in texts:
        cx = x + box / 2 if align == 'left' else x
        label = {'size': size, 'color': [round(int(RECIPE_INK[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)] + [1],
                 'align': align, 'order': 2, 'font': HAND_FONT}
        if HAND_BOLD:
            label['bold'] = True
        if box:
            label['box'] = [box, 0]
        o = {'name': name, 'position': [round(cx - CARD_W / 2), round(CARD_H / 2 - y), 0]}
        if key.startswith('='):
            o['text'] = dict({'text': key[1:]}, **label)
        else:
            ref = 'recipe.' + key
            o['text'] = dict({'text': {'$text': ref, 'language': 0}}, **label)
            o['components'] = [{'type': 'LanguageText', 'texts': {'$text': ref}}]
        out.append(o)
    return out


# ---- the child's drawing ---------------------------------------------------------------------------

DRAW_W, DRAW_H = 1900, 1400


def crayon(s, d, colour, w, passes=3, seed=0, op='0.85'):
    """A waxy crayon line: the same stroke laid down a few times, a little off each time."""
    rng = random.Random(seed)
    for i in range(passes):
        dx, dy = rng.uniform(-4, 4), rng.uniform(-4, 4)
        s.path(d, 'none', stroke=colour, w=w * (1 - 0.18 * i), sop=op,
               extra='transform="translate(%s %s)"' % (f(dx), f(dy)))


def scribble_fill(s, clip_d, box, colour, w, step, angle, seed, op='0.75'):
    """Back-and-forth crayon hatching inside a shape, the way a child colours in."""
    rng = random.Random(seed)
    x0, y0, x1, y1 = box
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = math.hypot(x1 - x0, y1 - y0) / 2
    pts = []
    t = -r
    flip = False
    while t < r:
        u0, u1 = (-r, r) if not flip else (r, -r)
        for u in (u0, u1):
            px = cx + u * ca - t * sa + rng.uniform(-6, 6)
            py = cy + u * sa + t * ca + rng.uniform(-6, 6)
            pts.append((px, py))
        t += step
        flip = not flip
    cl = s.clip(clip_d)
    s.raw('<g clip-path="%s">' % cl)
    s.path(poly(pts, close=False), 'none', stroke=colour, w=w, sop=op)
    s.raw('</g>')


def wobbly_circle(cx, cy, r, seed, n=14):
    rng = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * rng.uniform(0.95, 1.05)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = 'M' + P(mids[-1])
    for i in range(n):
        d += ' Q%s %s' % (P(pts[i]), P(mids[i]))
    # a child closes a circle by going a little past the start
    return d + ' Q%s %s' % (P(pts[0]), P(((pts[0][0] + pts[1][0]) / 2 + 10, (pts[0][1] + pts[1][1]) / 2 + 6)))


def drawing():
    s = Svg(DRAW_W, DRAW_H, 'The child\'s crayon drawing of the snowman (the snowman puzzle\'s clue): carrot nose, '
            'broom in its left arm (screen left), a mitten on a stick in its right, three red buttons. '
            '1900 x 1400, pivot centre.')
    sheet = poly([(40, 60), (1860, 40), (1850, 1340), (56, 1356)])
    s.path(sheet, INK, op='0.45', extra='transform="translate(0,16)"')
    s.path(sheet, IVORY)
    cl = s.clip(sheet)
    s.raw('<g clip-path="%s">' % cl)
    s.path(poly([(0, 0), (1900, 0), (1900, 1400), (0, 1400)]) + ' ' + poly([(110, 120), (1790, 110), (1784, 1290),
                                                                            (120, 1300)]), BONE, op='0.7',
           extra='fill-rule="evenodd"')
    s.raw('</g>')
    # night sky coloured in, leaving the moon and the snowman white
    sky = poly([(70, 80), (1830, 64), (1824, 960), (76, 980)])
    s.raw('<g clip-path="%s">' % s.clip(sky))
    scribble_fill(s, sky + ' ' + circle(1560, 250, 120), (70, 60, 1830, 990), NIGHT1, 30, 30, -12, 5, op='0.7')
    s.raw('</g>')
    # the moon and stars
    crayon(s, wobbly_circle(1560, 250, 116, 7), CANDLE, 14, seed=8)
    scribble_fill(s, circle(1560, 250, 112), (1440, 130, 1680, 370), CANDLE_CORE, 20, 26, 40, 9, op='0.8')
    for x, y in ((220, 200), (420, 320), (640, 170), (1280, 150), (1700, 520), (300, 620), (1420, 620)):
        crayon(s, 'M%s,%s l0,50 M%s,%s l50,0 M%s,%s l36,36 M%s,%s l36,-36' % (
            f(x), f(y - 25), f(x - 25), f(y), f(x - 18), f(y - 18), f(x - 18), f(y + 18)), CANDLE_CORE, 8, passes=2,
            seed=x)
    # snowy ground
    ground = 'M60,1000 Q400,940 800,990 Q1200,1040 1600,970 Q1760,950 1850,980 L1850,1360 L60,1360 Z'
    s.raw('<g clip-path="%s">' % cl)
    scribble_fill(s, ground, (60, 930, 1850, 1360), FROST, 30, 34, 8, 10, op='0.6')
    s.raw('</g>')
    crayon(s, 'M60,1000 Q400,940 800,990 Q1200,1040 1600,970 Q1760,950 1850,980', FROST_SH, 14, seed=11)
    # the little cabin, with someone at its window
    crayon(s, poly([(170, 1040), (430, 1040), (430, 860), (170, 860)]), WOOD1, 14, seed=12)
    crayon(s, poly([(140, 870), (300, 740), (460, 870)], close=False), BLOOD, 14, seed=13)
    scribble_fill(s, poly([(170, 1040), (430, 1040), (430, 860), (170, 860)]), (170, 860, 430, 1040), WOOD2, 18, 22,
                  80, 14, op='0.6')
    s.path(poly([(330, 900), (400, 900), (400, 960), (330, 960)]), CANDLE_CORE)
    crayon(s, poly([(330, 900), (400, 900), (400, 960), (330, 960)]), WOOD0, 8, passes=2, seed=15)
    s.path('M352,960 L352,930 Q365,912 378,930 L378,960 Z', INK)
    s.path(circle(360, 930, 3.5) + ' ' + circle(371, 930, 3.5), BLOOD)
    # the snowman: three balls
    body = [(950, 1030, 250), (950, 700, 180), (950, 440, 130)]
    for i, (cx, cy, r) in enumerate(body):
        s.path(circle(cx, cy, r), '#FFFFFF', op='0.85')
        crayon(s, wobbly_circle(cx, cy, r, 20 + i), NIGHT2, 13, seed=21 + i)
    # coal eyes and a smile
    s.path(circle(905, 410, 20) + ' ' + circle(995, 410, 20), INK)
    crayon(s, ' '.join('M%s,%s l6,4' % (f(900 + 25 * i), f(492 + 8 * math.sin(i * 0.9) - abs(i - 2) * -4)) for i in range(5)),
           INK, 16, passes=2, seed=25)
    # carrot nose
    nose = poly([(952, 436), (1110, 470), (952, 470)])
    s.path(nose, EMBER)
    crayon(s, nose, EMBER, 10, passes=2, seed=26)
    crayon(s, 'M990,448 L1000,462 M1030,454 L1040,468', WOOD1, 6, passes=1, seed=27)
    # three red buttons
    for j, y in enumerate((620, 700, 780)):
        s.path(circle(950, y, 24), BLOOD)
        crayon(s, wobbly_circle(950, y, 24, 30 + j, n=8), BLOOD_DRY, 8, passes=1, seed=31 + j)
    # left arm (screen left): a broom
    crayon(s, 'M780,650 L440,430', WOOD1, 18, seed=40)
    bristles = poly([(470, 450), (330, 250), (290, 300), (260, 360), (250, 420), (430, 480)])
    s.path(bristles, BRASS_HI, op='0.9')
    crayon(s, 'M470,450 L330,250 M460,458 L290,300 M450,466 L260,360 M440,474 L250,420 M430,480 L270,470',
           BRASS, 10, passes=2, seed=41)
    crayon(s, 'M430,410 L490,500', BLOOD, 14, passes=2, seed=42)
    # right arm: a stick with a mitten on the end
    crayon(s, 'M1120,650 L1440,440', WOOD1, 18, seed=43)
    crayon(s, 'M1300,530 L1330,480 M1380,480 L1420,500', WOOD1, 10, passes=2, seed=44)
    mitten = ('M1420,470 Q1400,380 1450,330 Q1500,290 1540,330 Q1570,360 1560,420 Q1600,400 1610,440 '
              'Q1612,480 1560,490 Q1500,520 1440,500 Z')
    s.path(mitten, BLOOD)  # red, as the snowman's own mitten is
    crayon(s, mitten, BLOOD_DRY, 12, passes=2, seed=45)
    crayon(s, 'M1420,476 Q1480,510 1540,494', SNOW, 16, passes=2, seed=46, op='0.9')
    # the child's name and a heart, in crayon
    crayon(s, hand.write('me', 1500, 1230, 70, slant=0.05, wobble=0.08, seed=47), BLOOD, 12, passes=2, seed=48)
    s.path(sheet, 'none', stroke=INK, w=6)
    # tape at the top corners
    for x, y, a in ((110, 70, -20), (1790, 56, 18)):
        s.path(poly([(-90, -28), (90, -28), (90, 28), (-90, 28)]), BONE, op='0.75',
               extra='transform="translate(%s %s) rotate(%s)"' % (x, y, a))
    return s


# ---- the kitchen clock close-up (the oven's cooking time passing) ---------------------------------

FACE = 1640           # the face's picture: FACE x FACE, dial centre in the middle
DIAL_R = 640


def clock_backdrop():
    s = Svg(3840, 2160, 'Oven clock close-up backdrop: the kitchen wall in the dark, tiles and a warm pool of '
            'lamp light behind the clock. 3840 x 2160, full screen, pivot centre.')
    s.path('M0,0 H3840 V2160 H0 Z', NIGHT0)
    d = ' '.join('M0,%d H3840' % y for y in range(60, 2160, 240)) + ' ' + ' '.join(
        'M%d,0 V2160' % x for x in range(0, 3841, 240))
    s.path(d, 'none', stroke=NIGHT1, w=10)
    s.path(' '.join('M%d,%d h200' % (x + 20, y + 30) for x in range(0, 3840, 480) for y in range(60, 2160, 480)),
           'none', stroke=NIGHT2, w=6, sop='0.6')
    s.path(circle(1920, 1080, 1300), s.radial(1920, 1080, 1300, [(0, CANDLE, 0.28), (0.5, EMBER, 0.1),
                                                                  (1, EMBER, 0)]))
    return s


def clock_face():
    c = FACE / 2
    s = Svg(FACE, FACE, 'Oven clock close-up: a kitchen wall clock, red enamel case, cream dial, without its hands '
            '(they are separate pictures pivoting at the dial centre, the centre of this picture). %d x %d, '
            'pivot centre.' % (FACE, FACE))
    s.path(circle(c, c + 24, 790), INK, op='0.5')
    s.path(circle(c, c, 790), BLOOD_DRY, stroke=INK, w=6)
    s.path(circle(c - 40, c - 50, 740), BLOOD)
    s.path(circle(c, c, 790), 'none', stroke=INK, w=6)
    s.path('M%s,%s A750,750 0 0 1 %s,%s' % (f(c - 650), f(c - 380), f(c + 120), f(c - 745)), 'none', stroke=IVORY,
           w=16, sop='0.5')
    # chrome bezel
    s.path(circle(c, c, 700), FROST, stroke=INK, w=6)
    s.path('M%s,%s A690,690 0 0 0 %s,%s' % (f(c - 690), f(c + 40), f(c + 40), f(c + 690)), 'none', stroke=FROST_SH,
           w=26)
    s.path(circle(c, c, DIAL_R), IVORY, stroke=INK, w=6)
    s.path(circle(c, c, DIAL_R - 8), s.radial(c - 120, c - 160, DIAL_R * 1.2, [(0, IVORY, 0), (0.7, BONE, 0.3),
                                                                              (1, WOOD2, 0.55)]))
    # minute and hour ticks
    minor, major = [], []
    for i in range(60):
        a = math.radians(i * 6)
        r0 = DIAL_R - (62 if i % 5 == 0 else 34)
        r1 = DIAL_R - 16
        seg = 'M%s,%s L%s,%s' % (f(c + r0 * math.sin(a)), f(c - r0 * math.cos(a)), f(c + r1 * math.sin(a)),
                                 f(c - r1 * math.cos(a)))
        (major if i % 5 == 0 else minor).append(seg)
    s.path(' '.join(minor), 'none', stroke=INK, w=7)
    s.path(' '.join(major), 'none', stroke=INK, w=16)
    # numerals
    for n in range(1, 13):
        a = math.radians(n * 30)
        r = DIAL_R - 160
        t = str(n)
        size = 78
        w = hand.width(t, size)
        x = c + r * math.sin(a) - w / 2
        y = c - r * math.cos(a) + 0.75 * size
        s.path(hand.write(t, x, y, size, slant=0, wobble=0, seed=n), 'none', stroke=INK, w=17)
    # a hairline crack in the glass and a smear on it
    s.path('M%s,%s L%s,%s L%s,%s L%s,%s' % (f(c + 300), f(c + 420), f(c + 360), f(c + 330), f(c + 350), f(c + 250),
                                            f(c + 430), f(c + 180)), 'none', stroke='#FFFFFF', w=4, sop='0.6')
    s.path(ellipse(c - 330, c + 340, 80, 44), BLOOD_DRY, op='0.18')
    s.path('M%s,%s A560,560 0 0 1 %s,%s' % (f(c - 520), f(c - 200), f(c - 150), f(c - 540)), 'none', stroke='#FFFFFF',
           w=30, sop='0.35')
    return s


def hand_svg(name, w, h, pivot_y, shape, note):
    s = Svg(w, h, note + ' %d x %d; pivot at the dial centre, SVG (%s, %d) = pivot [0.5, %s].'
            % (w, h, f(w / 2), pivot_y, f(1 - pivot_y / h)))
    s.path(shape, INK, op='0.45', extra='transform="translate(10,16)"')
    return s


def hour_hand():
    w, h, py = 160, 560, 440
    cx = w / 2
    shape = ('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(cx - 14), f(py + 70), f(cx - 14), f(160), f(cx - 60), f(120), f(cx), f(30), f(cx + 60), f(120), f(cx + 14),
        f(160), f(cx + 14), f(py + 70), f(cx + 26), f(py + 100), f(cx), f(py + 104), f(cx - 26), f(py + 100),
        f(cx - 14), f(py + 70)))
    s = hand_svg('hour', w, h, py, shape, 'Oven clock close-up: the hour hand, a spade of black iron, pointing up (12).')
    s.path(shape, IRON, stroke=INK, w=6)
    s.path('M%s,%s Q%s,%s %s,%s' % (f(cx - 40), f(118), f(cx - 10), f(70), f(cx), f(48)), 'none', stroke=FROST_SH, w=6)
    s.path(circle(cx, 120, 18), IVORY, stroke=INK, w=4)
    return s, [0.5, round(1 - py / h, 4)]


def minute_hand():
    w, h, py = 120, 780, 660
    cx = w / 2
    shape = poly([(cx - 12, py + 90), (cx - 12, 120), (cx, 24), (cx + 12, 120), (cx + 12, py + 90)])
    s = hand_svg('minute', w, h, py, shape, 'Oven clock close-up: the minute hand, black iron, pointing up (12).')
    s.path(shape, IRON, stroke=INK, w=6)
    s.path('M%s,%s L%s,%s' % (f(cx - 4), f(130), f(cx - 4), f(py - 40)), 'none', stroke=FROST_SH, w=4)
    return s, [0.5, round(1 - py / h, 4)]


def second_hand():
    w, h, py = 120, 840, 680
    cx = w / 2
    shape = ('M%s,%s L%s,%s L%s,%s L%s,%s A34,34 0 1 1 %s,%s Z' % (
        f(cx - 5), f(py), f(cx - 3), f(30), f(cx + 3), f(30), f(cx + 5), f(py + 70), f(cx - 5), f(py + 70)))
    s = hand_svg('second', w, h, py, poly([(cx - 6, py + 100), (cx - 6, 30), (cx + 6, 30), (cx + 6, py + 100)]),
                 'Oven clock close-up: the red second hand with its counterweight, pointing up (12); it also carries '
                 'the brass cap over the dial centre, which drawn on top of all three hands.')
    s.path(poly([(cx - 6, py + 100), (cx - 6, 30), (cx + 6, 30), (cx + 6, py + 100)]), BLOOD, stroke=INK, w=4)
    s.path(circle(cx, py + 110, 26), BLOOD, stroke=INK, w=4)
    s.path(circle(cx, py, 40), BRASS, stroke=INK, w=5)
    s.path(circle(cx - 10, py - 10, 14), BRASS_HI)
    del shape
    return s, [0.5, round(1 - py / h, 4)]


# ---- the scene -------------------------------------------------------------------------------------

def close_button(name, pos, z):
    return {'name': name, 'position': [pos[0], pos[1], z], 'sprite': {'image': 'ui/options_close.svg', 'order': 3},
            'collider': {'box': [150, 150]}}


def paper_flip(sheet, front, back):
    base = '/Main Camera/' + sheet + '/'
    return {'type': 'PaperFlip', 'photos': [base + front, base + back], 'delayTime': 0, 'flipTime': 0.18,
            'sfxNumber': 13}


def paper_close(zoom, arrow):
    return {'type': 'PaperZoomToggle', 'on': False, 'zoomPapaer': '/Main Camera/' + zoom,
            'offArrowNumber_1Bottom_2Middle_3Top_4None': arrow, 'sfxNumber': 14}


def backdrop():
    return {'image': 'ui/dark_overlay.svg', 'order': 0, 'color': [1, 1, 1, 0.78]}


def scene(pivots):
    # 8:59 as the close-up opens (rotation z counter-clockwise from 12, so clockwise is negative);
    # the second hand starts at 55 s so that its fifth tick reaches 12 just before the minute moves.
    hour_z, minute_z, second_z = -(8 * 30 + 59 * 0.5), -59 * 6, -55 * 6
    return {'parent': '/Main Camera', 'objects': [
        {'name': 'EndDarkOverlay', 'active': False, 'position': [0, 0, 10],
         'sprite': {'image': 'ui/dark_overlay.svg', 'order': 930}},
        {'name': 'WhiteFlash', 'active': False, 'position': [0, 0, 12],
         'sprite': {'image': 'ui/clear_flash.svg', 'order': 920, 'color': [1, 1, 1, 0]}},
        {'name': 'OvenAntiClick', 'active': False, 'position': [0, 0, 14], 'sprite': {},
         'collider': {'box': [3840, 2160]}},
        {'name': 'RecipeZoom', 'active': False, 'position': [0, 0, 20], 'canvas': {'order': 420},
         'sprite': backdrop(), 'collider': {'box': [3840, 2160]}, 'children': [
             {'name': 'RecipeSheet', 'position': [0, 0, -1], 'collider': {'box': [CARD_W - 60, CARD_H - 60]},
              'components': [paper_flip('RecipeZoom/RecipeSheet', 'RecipeFront', 'RecipeBack')],
              'children': [
                  {'name': 'RecipeFront', 'sprite': {'image': 'overlays/recipe_front.svg', 'order': 1},
                   'children': recipe_labels(RECIPE_FRONT_TEXT)},
                  {'name': 'RecipeBack', 'active': False, 'sprite': {'image': 'overlays/recipe_back.svg', 'order': 1},
                   'children': recipe_labels(RECIPE_BACK_TEXT)},
              ]},
             dict(close_button('RecipeClose', (790, 800), -2), components=[paper_close('RecipeZoom', 1)]),
         ]},
        {'name': 'DrawingZoom', 'active': False, 'position': [0, 0, 20], 'canvas': {'order': 420},
         'sprite': backdrop(), 'collider': {'box': [3840, 2160]}, 'children': [
             {'name': 'Drawing', 'position': [0, 0, -1], 'sprite': {'image': 'overlays/drawing.svg', 'order': 1}},
             # inside the globe there is no way back: the arrows stay off
             dict(close_button('DrawingClose', (1030, 700), -2), components=[paper_close('DrawingZoom', 4)]),
         ]},
        {'name': 'OvenClockBackdrop', 'active': False, 'position': [0, 0, 22],
         'sprite': {'image': 'overlays/oven_clock_backdrop.svg', 'order': 400}},
        {'name': 'OvenClockFace', 'active': False, 'position': [0, 0, 22],
         'sprite': {'image': 'overlays/oven_clock_face.svg', 'order': 401}},
        {'name': 'OvenClockHour', 'active': False, 'position': [0, 0, 22], 'rotation': [hour_z],
         'sprite': {'image': 'overlays/oven_clock_hour.svg', 'order': 402, 'pivot': pivots['hour']}},
        {'name': 'OvenClockMinute', 'active': False, 'position': [0, 0, 22], 'rotation': [minute_z],
         'sprite': {'image': 'overlays/oven_clock_minute.svg', 'order': 403, 'pivot': pivots['minute']}},
        {'name': 'OvenClockSecond', 'active': False, 'position': [0, 0, 22], 'rotation': [second_z],
         'sprite': {'image': 'overlays/oven_clock_second.svg', 'order': 404, 'pivot': pivots['second']}},
    ]}


def main():
    art = sys.argv[1] if len(sys.argv) > 1 else content.art('overlays')
    scene_path = sys.argv[2] if len(sys.argv) > 2 else content.scenes('06_overlays.json')
    pivots = {}
    for name, make in (('recipe_front', recipe_front), ('recipe_back', recipe_back), ('drawing', drawing),
                       ('oven_clock_backdrop', clock_backdrop), ('oven_clock_face', clock_face)):
        print('%-22s %7d bytes' % (name, make().write(os.path.join(art, name + '.svg'))))
    for key, make in (('hour', hour_hand), ('minute', minute_hand), ('second', second_hand)):
        svg, pivots[key] = make()
        print('%-22s %7d bytes' % ('oven_clock_' + key, svg.write(os.path.join(art, 'oven_clock_%s.svg' % key))))
    hscene.write(scene_path, scene(pivots))


if __name__ == '__main__':
    main()
