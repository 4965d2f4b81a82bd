#!/usr/bin/env python3
"""The props of wall 1 (front wall: door, crucifix, tree, wardrobe) and of its close-ups, one SVG per
object and state, into content/art/wall1/.

    python3 tools/artgen/wall1/wall1_art.py

Frames: props hung straight on the wall are drawn in wall units around their pivot (local 0, 0);
the big present is drawn in the units of GiftPuzzleRoot (scale 0.4, so one unit is one screen unit in
the "Gift Box" view) and the hand box in those of HandBoxRoot (scale 0.25)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prop import *  # noqa: E402,F401
from prop import Prop, REGISTRY, OUT_DIR, PAL, OUT, f, poly_d, rect_pts, ellipse_d, circle_d, rrect_d, smooth_d  # noqa: E402

import fixtures  # noqa: E402  (the walls' candle flame)


def P(name, box, note, pivot=(0, 0), sw=4.0, seed=7):
    return Prop(name, box, pivot, note, sw, seed)


# ------------------------------------------------------------------------------------------------ door

def door_knob():
    d = P('front_door_knob', (-56, -56, 56, 56), 'Front door knob on the rim lock, pivot at the spindle')
    d.path(circle_d(4, -5, 40), OUT, None, 'opacity="0.4"')
    d.path(circle_d(0, 0, 40), PAL['iron'], 'o')
    d.path(circle_d(-3, 3, 34), '#45454B', None, 'opacity="0.9"')
    d.path(circle_d(0, 0, 28), PAL['brass'], 'o')
    d.path('M-22,-6 A23,23 0 0 1 6,22 A30,30 0 0 0 -22,-6 Z', PAL['brasshi'])
    d.path(circle_d(3, -3, 14), '#8A6446', None, 'opacity="0.55"')
    d.path(circle_d(-9, 10, 5), '#FFFFFF', None, 'opacity="0.75"')
    d.rim('M-22,-18 A28,28 0 0 0 22,-18', 3, 0.9)
    # four rivets in the rose, one sheared off and weeping rust
    d.path(' '.join(circle_d(x, y, 3.5) for x, y in ((-31, 18), (31, 18), (-31, -18))), PAL['brass'], 'h')
    d.path('M31,-18 l2,-14 l-4,0 Z', '#8C0F0F', None, 'opacity="0.7"')
    d.save()


def door_pane_snow():
    d = P('door_pane_snow', (-104, -50, 104, 44), 'Snow heaped against the door pane from outside; '
          'the glass is x -100..100, y -45.. of this frame (wall (-710, 195))')
    rng = random.Random(11)
    # inside the glass: the drift pressing on it, then the muntin's snow cap
    clip = d.clip(poly_d(rect_pts(-100, -45, 100, 70)))
    d.group('clip-path="%s"' % clip)
    top = [(-100, 22)]
    x = -100
    while x < 100:
        x += rng.uniform(22, 38)
        top.append((min(x, 100), rng.uniform(4, 30)))
    dd = 'M-104,-50 L' + ' L'.join('%s,%s' % (f(a), f(b)) for a, b in top) + ' L104,-50 Z'
    d.path(dd, PAL['snowsh'])
    dd2 = 'M-104,-50 L' + ' L'.join('%s,%s' % (f(a), f(b - 14)) for a, b in top) + ' L104,-50 Z'
    d.path(dd2, PAL['snowlit'])
    d.path(smooth_d([(-100, -40), (-60, -12), (-10, -30), (40, -8), (100, -34), (100, -50), (-100, -50)]),
           PAL['snow'], None, 'opacity="0.8"')
    # something pressed a palm into the drift from outside
    d.path(ellipse_d(38, -14, 16, 12), PAL['snowsh'], None, 'opacity="0.9"')
    d.lines([[(28 + k * 7, -4), (26 + k * 8, 14)] for k in range(4)], PAL['snowsh'], 5)
    d.end()
    d.lines([[(-100, -45), (100, -45)]], OUT, 4)
    d.save()


# ------------------------------------------------------------------------------------------------ cross

def cross_body(d, inverted=False):
    g = 'transform="rotate(180)"' if inverted else ''
    if g:
        d.group(g)
    # drop shadow on the wallpaper
    shape = ('M-22,-160 L22,-160 L22,58 L96,58 L96,102 L22,102 L22,150 L-22,150 L-22,102 L-96,102 L-96,58 '
             'L-22,58 Z')
    d.path(shape, OUT, None, 'opacity="0.45" transform="translate(6 -7)"')
    d.path(shape, PAL['wood0'], 'o')
    # lit faces (light from the top left), cel steps
    d.path('M-22,-160 L-8,-160 L-8,58 L-22,58 Z M-22,102 L-8,102 L-8,150 L-22,150 Z', PAL['wood1'])
    d.path('M-96,102 L22,102 L22,92 L-96,92 Z M-8,150 L22,150 L22,140 L-8,140 Z', PAL['wood2'], None,
           'opacity="0.8"')
    d.path('M10,-160 L22,-160 L22,58 L10,58 Z M84,58 L96,58 L96,102 L84,102 Z', '#281C15', None,
           'opacity="0.8"')
    d.lines([[(-2, -140), (-4, -60), (0, 30)], [(-70, 80), (-20, 78)], [(40, 84), (80, 82)]], '#1A120D', 2.5)
    # the corpus: small, carved in bone, head bowed
    d.path('M0,96 m-11,0 a11,12 0 1 0 22,0 a11,12 0 1 0 -22,0 Z', PAL['bone'], 't')
    d.path('M-60,78 Q-30,86 -8,80 L-10,30 Q-8,-20 -6,-60 L-2,-92 L4,-60 Q8,-20 10,30 L8,80 Q30,86 60,78 '
           'Q62,70 54,70 Q30,74 10,66 L-10,66 Q-30,74 -54,70 Q-62,70 -60,78 Z', PAL['bone'], 't')
    d.path('M-4,60 L-6,-40 L-2,-88 L0,-40 L2,60 Z', PAL['ivory'], None, 'opacity="0.7"')
    d.path('M-10,10 L10,10 L7,-8 L-7,-8 Z', '#B9C9D6', None, 'opacity="0.5"')
    # nails: hands, feet and the one that holds it to the wall
    d.path(' '.join(circle_d(x, y, r) for x, y, r in ((-58, 78, 4), (58, 78, 4), (0, -84, 4), (0, 128, 6))),
           PAL['iron'], 'h')
    d.path(circle_d(-1.5, 129.5, 2.4), '#45454B')
    # a dark bead at the wound, too fresh for old wood
    d.path('M6,40 Q9,30 6,22 Q3,30 6,40 Z', PAL['fresh'], None, 'opacity="0.9"')
    d.rim('M-22,-156 L22,-156', 3)
    d.rim('M-92,60 L-24,60 M24,60 L92,60', 3, 0.6)
    if g:
        d.end()


def cross():
    d = P('cross_upright', (-112, -176, 112, 168), 'The wooden crucifix, nailed upright; pivot at its centre '
          '(the turn of the star sequence is about it)')
    cross_body(d)
    d.save()
    d = P('cross_inverted', (-112, -168, 112, 176), 'The same crucifix hanging upside down; pivot at its centre')
    cross_body(d, inverted=True)
    d.save()
    d = P('cross_mark', (-112, -176, 112, 168), 'The pale cross-shaped patch where the crucifix hung')
    shape = ('M-26,-164 L26,-164 L26,54 L100,54 L100,106 L26,106 L26,154 L-26,154 L-26,106 L-100,106 L-100,54 '
             'L-26,54 Z')
    d.path(shape, '#B9C9D6', None, 'opacity="0.16"')
    d.path(shape, 'none', None, 'stroke="#B9C9D6" stroke-width="8" stroke-opacity="0.08" stroke-linejoin="round"')
    d.path('M-22,-160 L22,-160 L22,58 L96,58 L96,102 L22,102 L22,150 L-22,150 L-22,102 L-96,102 L-96,58 L-22,58 Z',
           '#E8EEF2', None, 'opacity="0.08"')
    d.path(circle_d(0, 128, 5), OUT, None, 'opacity="0.9"')
    d.lines([[(0, 122), (3, 104), (1, 86)]], PAL['blood'], 3, 'opacity="0.6"')
    d.save()


# ----------------------------------------------------------------------------------- votive burner

def votive_burner():
    # frame: VotiveBurner sits at wall (-150, 60); the tray top is local y 40, the wick top 78, the
    # beaker from 92 to 196 (inner 96..190)
    d = P('votive_burner', (-104, -70, 104, 210), 'Iron votive bracket below the cross: wall plate, tray, '
          'spirit lamp and the empty glass beaker on its tripod ring; pivot at wall (-150, 60)', sw=3.5)
    # wall plate and scrolled bracket
    d.path(rrect_d(-18, -64, 18, 34, 6), PAL['iron'], 'o')
    d.path(' '.join(circle_d(0, y, 4) for y in (-48, 20)), PAL['brass'], 'h')
    d.stroke('M0,-40 C-70,-40 -86,10 -60,28 C-48,36 -38,22 -48,14', PAL['iron'], 9)
    d.stroke('M0,-40 C70,-40 86,10 60,28 C48,36 38,22 48,14', PAL['iron'], 9)
    d.stroke('M0,-40 C-70,-40 -86,10 -60,28', '#45454B', 3)
    d.path(rrect_d(-96, 30, 96, 42, 4), PAL['iron'], 'o')
    d.lines([[(-90, 39), (90, 39)]], '#45454B', 3)
    # spirit lamp: squat brass pot with a wick
    d.path('M-30,42 Q-34,62 -20,70 L20,70 Q34,62 30,42 Z', PAL['brass'], 't')
    d.path('M-26,46 Q-29,60 -18,66 L-8,66 Q-16,58 -14,46 Z', PAL['brasshi'], None, 'opacity="0.8"')
    d.path(rrect_d(-8, 70, 8, 78, 2), '#8A6446', 'h')
    d.lines([[(0, 78), (0, 84)]], OUT, 3)
    # tripod ring round the beaker foot
    d.lines([[(-44, 42), (-40, 92)], [(44, 42), (40, 92)], [(-4, 42), (-2, 90)]], PAL['iron'], 5)
    d.path(rrect_d(-50, 88, 50, 96, 3), PAL['iron'], 'h')
    beaker(d)
    d.rim('M-92,31 L92,31', 3)
    d.rim('M-26,44 Q0,40 26,44', 2.5)
    d.save()


def beaker(d, contents=None):
    """The glass beaker on the ring (outer x -34..34, y 92..196). contents: None, 'ice', 'boiled'."""
    outline = 'M-32,94 L-34,190 Q-34,196 -40,198 L40,198 Q34,196 34,190 L32,94 Q32,92 28,92 L-28,92 Q-32,92 -32,94 Z'
    if contents is None:
        d.path(outline, '#B9C9D6', None, 'opacity="0.14"')
    if contents == 'ice':
        d.path(outline, '#B9C9D6', None, 'opacity="0.14"')
        # the icicle stood point-down in the glass, its butt above the rim
        d.path('M-10,236 L14,238 L18,220 L4,100 L-4,120 Z', PAL['snow'], 't')
        d.path('M-10,236 L0,236 L-2,130 L-4,120 Z', PAL['snowlit'])
        d.path('M10,230 L14,226 L6,118 Z', '#FFFFFF', None, 'opacity="0.7"')
        d.path('M-30,96 L30,96 L30,104 Q0,110 -30,104 Z', PAL['snowlit'], None, 'opacity="0.5"')
    if contents == 'boiled':
        d.path('M-32,96 L30,96 L31,160 Q0,168 -32,160 Z', PAL['snowsh'], None, 'opacity="0.5"')
        d.path('M-33,160 Q0,168 31,160 L32,166 Q0,174 -33,166 Z', PAL['snow'], None, 'opacity="0.8"')
        d.path(' '.join(circle_d(x, y, r) for x, y, r in ((-18, 110, 4), (6, 104, 3), (14, 126, 5), (-8, 136, 3.5),
                                                          (20, 146, 3), (-22, 150, 4.5), (2, 152, 2.5))),
               'none', None, 'stroke="#E8EEF2" stroke-width="2.5"')
        d.path(ellipse_d(0, 94, 26, 4), PAL['fire'], None, 'opacity="0.35"')
    d.path(outline, 'none', 't')
    d.lines([[(-24, 104), (-25, 184)]], '#FFFFFF', 4, 'opacity="0.5"')
    d.lines([[(22, 110), (23, 150)]], '#FFFFFF', 2, 'opacity="0.35"')
    # pouring lip and graduation ticks
    d.lines([[(18, 120 + 14 * k), (30, 120 + 14 * k)] for k in range(5)], '#E8EEF2', 2, 'opacity="0.6"')


def burner_states():
    box = (-104, -70, 104, 250)
    d = P('burner_flame', box, 'Spirit-lamp flame under the beaker; same frame as votive_burner', sw=3.5)
    d.glow(0, 96, 90, PAL['fire'], 0.45)
    fixtures.flame(d, 0, 80, 0.24)
    d.path('M0,120 C12,104 9,88 0,80 C-9,88 -12,104 0,120 Z', '#7F95AB', None, 'opacity="0.45"')
    d.save()
    d = P('glass_with_ice', box, 'The beaker with the icicle stood in it; same frame as votive_burner', sw=3.5)
    beaker(d, 'ice')
    d.save()
    d = P('glass_boiled', box, 'The beaker of boiling water (the item "Boiling water"); same frame as '
          'votive_burner', sw=3.5)
    beaker(d, 'boiled')
    d.rim('M-32,196 L32,196', 2.5)
    d.save()
    d = P('steam_puff', (-90, -70, 90, 80), 'Steam rising off the boiled beaker; pivot at its foot (it drifts up '
          'and shrinks)', sw=3.5)
    blobs = [(-30, -10, 34), (12, 6, 40), (-6, 40, 30), (30, 40, 24), (-40, 26, 20)]
    d.path(' '.join(circle_d(x, y, r) for x, y, r in blobs), PAL['snowlit'], None, 'opacity="0.45"')
    d.path(' '.join(circle_d(x - 6, y + 6, r * 0.7) for x, y, r in blobs), PAL['snow'], None, 'opacity="0.55"')
    d.stroke('M-20,-60 C-34,-40 -4,-30 -18,-10 M14,-62 C2,-40 28,-32 16,-8', PAL['snow'], 5, 'opacity="0.5"')
    d.save()


# ------------------------------------------------------------------------------------- hand prints

def palm(name, fingers, note, seed):
    rng = random.Random(seed)
    d = P(name, (-80, -150, 80, 110), note)
    d.group('transform="scale(0.7)"')
    # the palm: a heel smeared down, the fingers given in the shapes' lean
    pal = 'M-52,-10 Q-62,-70 -30,-92 Q0,-104 34,-90 Q62,-72 54,-8 Q50,30 30,40 L-34,40 Q-54,28 -52,-10 Z'
    spots = {4: [(-42, 92, -12), (-14, 112, -4), (14, 108, 4), (40, 86, 14)],
             1: [(-6, 118, 0)],
             3: [(-32, 100, -10), (-2, 116, 0), (28, 100, 10)]}[fingers]
    shapes = [pal]
    for (x, y, a) in spots:
        shapes.append('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(x - 12), f(34), f(x - 14 + a * 0.3), f(y + 10), f(x + a * 0.3), f(y + 12),
            f(x + 14 + a * 0.3), f(y + 10), f(x + 12), f(34)))
    if fingers != 4:
        # the thumb on the right, like the others
        shapes.append('M46,-20 Q84,-4 92,30 Q86,40 74,32 Q62,8 40,4 Z')
    else:
        shapes.append('M46,-20 Q84,-4 92,30 Q86,40 74,32 Q62,8 40,4 Z')
    d.path(' '.join(shapes), PAL['blood'], None, 'opacity="0.95"')
    d.path(' '.join(shapes), 'none', None, 'stroke="#8C0F0F" stroke-width="6" stroke-opacity="0.5" '
                                         'transform="translate(3 -3)"')
    # wet centre, fresh red
    d.path('M-34,-20 Q-30,-70 0,-74 Q30,-70 34,-20 Q20,10 0,14 Q-24,10 -34,-20 Z', PAL['fresh'], None,
           'opacity="0.65"')
    for (x, y, a) in spots:
        d.path(ellipse_d(x + a * 0.3, y - 14, 5, 12), PAL['fresh'], None, 'opacity="0.55"')
    # the skin's creases, left in the print as gaps
    d.stroke('M-36,-30 Q0,-14 38,-36 M-28,0 Q4,8 30,-6', '#5A0A0A', 3, 'opacity="0.8"')
    # runs down the wood
    drips = []
    for k in range(4):
        x = rng.uniform(-44, 40)
        L = rng.uniform(40, 110)
        y0 = -80 - rng.uniform(0, 12)
        drips.append('M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z' % (
            f(x - 5), f(y0), f(x - 3), f(y0 - L), f(x - 5), f(y0 - L - 12), f(x), f(y0 - L - 14),
            f(x + 5), f(y0 - L - 12), f(x + 3), f(y0 - L), f(x + 5), f(y0)))
    d.path(' '.join(drips), PAL['blood'], None, 'opacity="0.9"')
    d.path(' '.join(circle_d(rng.uniform(-90, 90), rng.uniform(-40, 130), rng.uniform(2, 6)) for _ in range(9)),
           PAL['blood'], None, 'opacity="0.85"')
    d.end()
    d.save()


# --------------------------------------------------------------------------------- goat shadow

def tree_silhouette():
    """The tree's tiers, trunk and tub exactly as wall1.py paints them (by replaying its drawing)."""
    import wall1 as w1
    from shell import shell, cobweb, CEIL
    from lib import Doc, Wall
    doc = Doc('wall1', 101)
    w = Wall(-1400, 1790)
    shell(doc, w, 'plate', sliver_extra=lambda side: w1.hearth_wall_end(doc, w) if side < 0 else None)
    for args in ((w.cx(-1, CEIL) + 4, CEIL - 4, 1, -1, 330, 8, 5, 0.4), (w.cx(-1, CEIL) - 4, CEIL - 4, -1, -1, 200, 6, 4, 0.3),
                 (w.cx(-1, CEIL) + 2, CEIL + 2, 1, 1, 140, 5, 3, 0.3), (w.cx(1, CEIL) - 4, CEIL - 4, -1, -1, 160, 6, 3, 0.3)):
        cobweb(doc, *args[:5], spokes=args[5], rings=args[6], alpha=args[7])
    w1.door(doc)
    w1.pane(doc)
    w1.threshold(doc)
    w1.wardrobe(doc)
    shapes = w1.tree(doc)
    return [s[0] for s in shapes]


def shadow_figure():
    # wall frame; pivot at wall (550, 200)
    d = P('shadow_figure', (-760, -620, 1860, 1080), 'The goat-headed man\'s shadow thrown across the wall '
          'behind the tree (the tree and its tub are cut out of it); drawn in wall units, pivot wall (550, 200)',
          pivot=(550, 200))
    mid = d.uid('m')
    tiers = tree_silhouette()
    cx = 630
    tub = 'M%s,-1040 L%s,-470 L%s,-470 L%s,-1040 Z' % (f(cx - 156), f(cx - 130), f(cx + 130), f(cx + 156))
    skirt = smooth_d([(cx - 175, -505), (cx - 150, -420), (cx, -400), (cx + 150, -420), (cx + 175, -505),
                      (cx, -565)])
    # The torso is a plain robe. Its left side passes clear of the tips of the tree's upper tiers and dives
    # behind the second tier's flank (x 250 at y -200); its right side runs on to the wardrobe, so no strip
    # of lit paper is left between them, and dives behind the bottom tier. The hem stays inside the tree, so
    # beside it the torso shows as one clean band on each side instead of slivers between the boughs.
    torso = ('M236,420 Q630,540 1072,420 Q1075,40 1072,-340 Q1071,-384 1036,-388 L286,-226 '
             'Q251,-222 250,-190 Q244,100 236,420 Z M560,420 L700,420 L690,600 L570,600 Z')
    head = ('M500,560 Q470,640 490,700 Q450,730 380,736 Q330,744 318,770 Q380,782 450,772 Q490,800 510,840 '
            'Q540,910 590,940 Q630,955 670,940 Q720,910 750,840 Q770,800 810,772 Q880,782 942,770 Q930,744 880,736 '
            'Q810,730 770,700 Q790,640 760,560 Q720,500 680,470 L580,470 Q540,500 500,560 Z')
    horns = ('M540,880 Q450,980 370,1000 Q250,1020 190,960 Q160,920 200,880 Q220,910 270,920 Q370,930 430,870 '
             'Q470,840 510,840 Z M720,880 Q810,980 890,1000 Q1010,1020 1070,960 Q1100,920 1060,880 Q1040,910 990,920 '
             'Q890,930 830,870 Q790,840 750,840 Z')
    body = ' '.join([torso, head, horns])
    arms = ('M260,400 Q-60,480 -380,380 Q-520,340 -600,440 '
            'M1000,400 Q1320,480 1540,380 Q1660,330 1720,440')
    claws = []
    for (hx, hy, sx) in ((-600, 440, -1), (1720, 440, 1)):
        for k in range(4):
            a0 = math.radians(60 + k * 22) if sx > 0 else math.radians(120 - k * 22)
            x1, y1 = hx + 60 * math.cos(a0), hy + 60 * math.sin(a0)
            x2, y2 = x1 + 70 * math.cos(a0 + sx * 0.5), y1 + 70 * math.sin(a0 + sx * 0.5)
            claws.append('M%s,%s L%s,%s L%s,%s' % (f(hx), f(hy), f(x1), f(y1), f(x2), f(y2)))
    claws = ' '.join(claws)

    def silhouette(grey, grow):
        """The whole figure in one grey, its edge pushed out by grow units (opaque, so overlaps do not add up)."""
        line = 'stroke="%s" stroke-linecap="round" stroke-linejoin="round"' % grey
        fat = (' %s stroke-width="%s"' % (line, f(2 * grow))) if grow else ''
        return ('<path d="%s" fill="%s"%s/>' % (body, grey, fat) +
                '<path d="%s" fill="none" %s stroke-width="%s"/>' % (arms, line, f(90 + 2 * grow)) +
                '<path d="%s" fill="none" %s stroke-width="%s"/>' % (claws, line, f(24 + 2 * grow)))

    # The mask carries the figure's darkness: the core at one even grey, two fainter rims round it for a
    # soft edge, and the tree and its tub cut out exactly (the tree's own outline hides the seam).
    d.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="-760" y="-620" width="2620" height="1700">'
                  '<path d="M-760,-620 H1860 V1080 H-760 Z" fill="#000000"/>%s%s%s%s</mask>'
                  % (mid, silhouette('#181818', 30), silhouette('#3A3A3A', 14), silhouette('#9A9A9A', 0),
                     ''.join('<path d="%s" fill="#000000"/>' % t for t in tiers + [tub, skirt])))
    d.group('mask="url(#%s)"' % mid)
    d.path('M-760,-620 H1860 V1080 H-760 Z', OUT)
    # the eyes of a shadow should not shine
    d.path('M548,790 Q570,800 596,790 Q572,782 548,790 Z M664,790 Q690,800 712,790 Q688,782 664,790 Z',
           PAL['blood'])
    d.end()
    d.save()


# ---------------------------------------------------------------------------------- tree props

def tinsel():
    # wall frame; the swag hangs across the lower half of Ball (4) at (880, -330)
    d = P('tinsel_garland', (690, -420, 1080, -270), 'Silver tinsel swag hanging in front of Ball (4); wall '
          'units, pivot wall (880, -335)', pivot=(880, -335))
    rng = random.Random(54)
    a, c, b = (700, -300), (880, -400), (1070, -304)

    def at(t):
        x = (1 - t) ** 2 * a[0] + 2 * t * (1 - t) * c[0] + t * t * b[0]
        y = (1 - t) ** 2 * a[1] + 2 * t * (1 - t) * c[1] + t * t * b[1]
        return x, y
    core = 'M%s,%s Q%s,%s %s,%s' % (f(a[0]), f(a[1]), f(c[0]), f(c[1]), f(b[0]), f(b[1]))
    d.stroke(core, OUT, 40, 'opacity="0.45"')
    d.stroke(core, PAL['snowsh'], 30)
    segs = {PAL['snowsh']: [], PAL['snowlit']: [], PAL['snow']: [], '#2E4057': []}
    keys = list(segs.keys())
    for i in range(340):
        t = rng.uniform(0.0, 1.0)
        x, y = at(t)
        ang = rng.uniform(0, math.pi * 2)
        L = rng.uniform(10, 24)
        x0, y0 = x + rng.uniform(-6, 6), y + rng.uniform(-8, 8)
        col = keys[0] if i % 4 == 0 else keys[1] if i % 4 == 1 else keys[2] if i % 4 == 2 else keys[3]
        if y0 > -300:
            col = keys[3]
        segs[col].append([(x0, y0), (x0 + L * math.cos(ang), y0 + L * math.sin(ang))])
    for col, s in segs.items():
        d.lines(s, col, 3)
    glints = ' '.join(circle_d(*at(rng.uniform(0.05, 0.95)), rng.uniform(2, 3.5)) for _ in range(26))
    d.path(glints, '#FFFFFF', None, 'opacity="0.9"')
    d.path(' '.join(circle_d(x, y, 7) for x, y in (a, b)), PAL['iron'], 'h')
    d.save()


TAG_XS = (505, 585, 675, 755)
TAG_Y = -478           # hook curl top (wall)


def sil(kind, x, y, s=1.0):
    """Ornament silhouettes for the tags, centred on (x, y), about 34 units tall at s = 1."""
    if kind == 'angel':
        return ('M%s,%s m0,16 a5,5 0 1 0 0.1,0 Z M%s,%s l-10,-26 l20,0 Z M%s,%s q-14,4 -16,-12 q10,2 16,6 Z '
                'M%s,%s q14,4 16,-12 q-10,2 -16,6 Z') % (f(x), f(y), f(x), f(y + 10), f(x - 2), f(y + 6), f(x + 2), f(y + 6))
    if kind == 'cane':
        return 'M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(x + 3), f(y - 17), f(x + 3), f(y + 8), f(x + 3), f(y + 18), f(x - 5), f(y + 18), f(x - 13), f(y + 18),
            f(x - 13), f(y + 8), f(x - 7), f(y + 8), f(x - 7), f(y + 12), f(x - 4), f(y + 12), f(x - 3), f(y + 12),
            f(x - 3), f(y - 17))
    if kind == 'bell':
        return ('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z '
                'M%s,%s m-4,0 a4,4 0 1 0 8,0 a4,4 0 1 0 -8,0 Z') % (
            f(x - 15), f(y - 10), f(x - 10), f(y - 6), f(x - 10), f(y + 4), f(x - 9), f(y + 16), f(x), f(y + 16),
            f(x + 9), f(y + 16), f(x + 10), f(y + 4), f(x + 10), f(y - 6), f(x + 15), f(y - 10), f(x), f(y - 14))
    return 'M%s,%s m-13,0 a13,13 0 1 0 26,0 a13,13 0 1 0 -26,0 Z M%s,%s h8 v5 h-8 Z' % (
        f(x), f(y - 4), f(x - 4), f(y + 9))


KINDS = ('angel', 'cane', 'bell', 'bauble')


def hook_tags():
    d = P('hook_tags', (470, -560, 790, -420), 'Four brass hooks stuck in the tree skirt, each with a '
          'ribbon tag painted with the ornament it waits for (angel, candy cane, bell, bauble); wall units, '
          'pivot wall (630, -490)', pivot=(630, -490))
    for i, x in enumerate(TAG_XS):
        # the hook: a wire from the cloth up into a curl
        d.stroke('M%s,-556 L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s' % (
            f(x - 16), f(x - 16), f(TAG_Y - 10), f(x - 16), f(TAG_Y + 12), f(x), f(TAG_Y + 12),
            f(x + 14), f(TAG_Y + 12), f(x + 12), f(TAG_Y - 2)), OUT, 8)
        d.stroke('M%s,-556 L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s' % (
            f(x - 16), f(x - 16), f(TAG_Y - 10), f(x - 16), f(TAG_Y + 12), f(x), f(TAG_Y + 12),
            f(x + 14), f(TAG_Y + 12), f(x + 12), f(TAG_Y - 2)), PAL['brass'], 4)
        # ribbon loop and tag
        d.stroke('M%s,%s L%s,%s M%s,%s L%s,%s' % (f(x + 12), f(TAG_Y - 2), f(x + 2), f(TAG_Y - 20),
                                                  f(x + 12), f(TAG_Y - 2), f(x + 20), f(TAG_Y - 20)), PAL['fresh'], 3)
        tx, ty = x + 11, TAG_Y - 48
        tag = 'M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (
            f(tx - 22), f(ty + 22), f(tx - 8), f(ty + 30), f(tx + 8), f(ty + 30), f(tx + 22), f(ty + 22),
            f(tx + 22), f(ty - 28), f(tx - 22), f(ty - 28))
        d.path(tag, OUT, None, 'opacity="0.4" transform="translate(3 -4)"')
        d.path(tag, PAL['ivory'], 't')
        d.path('M%s,%s L%s,%s L%s,%s Z' % (f(tx + 22), f(ty - 28), f(tx + 22), f(ty + 22), f(tx + 12), f(ty - 28)),
               PAL['bone'], None, 'opacity="0.9"')
        d.path(circle_d(tx, ty + 22, 3), OUT)
        d.path(sil(KINDS[i], tx, ty - 3), PAL['blood'])
        d.rim('M%s,%s L%s,%s' % (f(tx - 18), f(ty - 26), f(tx + 18), f(ty - 26)), 2, 0.7)
    d.save()


def hung(kind, i):
    x = TAG_XS[i] + 11
    y = TAG_Y - 40
    name = 'hung_' + kind
    d = P(name, (x - 46, y - 58, x + 46, y + 62), 'The %s hung on its hook, covering its tag; wall units, '
          'pivot wall (%g, %g)' % (kind, x, y), pivot=(x, y))
    d.stroke('M%s,%s L%s,%s' % (f(x + 1), f(TAG_Y - 2), f(x), f(y + 40)), '#B9C9D6', 2.5)
    if kind == 'angel':
        # glass angel, no face
        d.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (f(x - 30), f(y - 48), f(x - 10), f(y + 20), f(x), f(y + 20),
                                                            f(x), f(y + 20), f(x + 10), f(y + 20), f(x + 30), f(y - 48)),
               '#B9C9D6', 't', 'fill-opacity="0.75"')
        d.path('M%s,%s q-40,10 -42,-34 q22,2 40,18 Z M%s,%s q40,10 42,-34 q-22,2 -40,18 Z' % (
            f(x - 4), f(y + 6), f(x + 4), f(y + 6)), '#E8EEF2', 't', 'fill-opacity="0.7"')
        d.path(circle_d(x, y + 30, 12), '#E8EEF2', 't', 'fill-opacity="0.8"')
        d.path(ellipse_d(x, y + 48, 14, 4), 'none', None, 'stroke="#E2C48B" stroke-width="3"')
        d.stroke('M%s,%s L%s,%s' % (f(x - 14), f(y - 40), f(x - 6), f(y + 8)), '#FFFFFF', 3, 'opacity="0.7"')
    elif kind == 'cane':
        c = 'M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s' % (f(x + 6), f(y - 52), f(x + 6), f(y + 22), f(x + 6), f(y + 44),
                                                        f(x - 12), f(y + 44), f(x - 28), f(y + 44), f(x - 28), f(y + 24))
        d.stroke(c, OUT, 20)
        d.stroke(c, PAL['ivory'], 13)
        d.stroke(c, PAL['fresh'], 13, 'stroke-dasharray="9 9"')
        d.path('M%s,%s L%s,%s L%s,%s Z' % (f(x + 0.5), f(y - 48), f(x + 6), f(y - 64), f(x + 11.5), f(y - 48)),
               PAL['ivory'], 'h')
    elif kind == 'bell':
        d.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(x - 36), f(y - 30), f(x - 26), f(y - 22), f(x - 24), f(y + 4), f(x - 22), f(y + 36), f(x), f(y + 36),
            f(x + 22), f(y + 36), f(x + 24), f(y + 4), f(x + 26), f(y - 22), f(x + 36), f(y - 30)), '#B9C9D6', 't')
        d.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (f(x - 30), f(y - 26), f(x - 20), f(y + 6), f(x - 14),
                                                            f(y + 30), f(x - 4), f(y + 30), f(x - 10), f(y), f(x - 14),
                                                            f(y - 28)), '#E8EEF2', None, 'opacity="0.8"')
        d.path(circle_d(x + 2, y - 34, 8), PAL['iron'], 'h')
        d.path(circle_d(x, y + 40, 5), '#E2C48B', 'h')
    else:
        d.path(circle_d(x + 3, y - 9, 34), OUT, None, 'opacity="0.35"')
        d.path(circle_d(x, y - 6, 34), PAL['fresh'], 't')
        d.path(ellipse_d(x - 8, y, 22, 20), '#D9622B', None, 'opacity="0.25"')
        d.path('M%s,%s A34,34 0 0 0 %s,%s A30,30 0 0 1 %s,%s Z' % (f(x + 32), f(y - 16), f(x - 12), f(y - 38),
                                                                  f(x + 32), f(y - 16)), PAL['blood'])
        d.stroke('M%s,%s A26,26 0 0 1 %s,%s' % (f(x - 24), f(y - 4), f(x - 4), f(y + 20)), '#FFFFFF', 5,
                 'opacity="0.6"')
        d.path(rrect_d(x - 10, y + 24, x + 10, y + 36, 3), PAL['brass'], 'h')
    d.save()


# ---------------------------------------------------------------------------------- presents

# The big present, in GiftPuzzleRoot units (origin at the middle of the box top, x +-510; the front
# rim at y -40, the back edge of the top at +70; the box stands on the floor at -1200).
BOX_W = 510
RIM = -40
BACK = 70
BOTTOM = -1200
SLOTS = ((-450, 'bell'), (-150, 'holly'), (150, 'star'), (450, 'candle'))


def symbol(kind, x, y, s):
    """Painted slot symbols (and the tag's glyphs): bell, holly, star, candle, about 100*s tall."""
    if kind == 'star':
        pts = []
        for k in range(10):
            r = 50 * s if k % 2 == 0 else 21 * s
            a = math.pi / 2 + k * math.pi / 5
            pts.append((x + r * math.cos(a), y + r * math.sin(a)))
        return poly_d(pts)
    if kind == 'bell':
        pts = [(-46, -30), (-32, -20), (-30, 10), (-26, 46), (0, 46), (26, 46), (30, 10), (32, -20), (46, -30)]
        q = [(x + px * s, y + py * s) for px, py in pts]
        d = 'M%s,%s' % (f(q[0][0]), f(q[0][1]))
        for i in range(1, 9, 2):
            d += ' Q%s,%s %s,%s' % (f(q[i][0]), f(q[i][1]), f(q[i + 1][0]), f(q[i + 1][1]))
        return d + ' Z ' + ellipse_d(x, y - 40 * s, 10 * s, 10 * s) + ' ' + ellipse_d(x, y + 52 * s, 8 * s, 7 * s)
    if kind == 'holly':
        lp = [(0, 4), (14, 20), (22, 14), (30, 30), (40, 22), (54, 36), (48, 16), (40, 4), (30, -10), (22, -2),
              (12, -8)]
        leaf = lambda sx: poly_d([(x + sx * px * s, y - 6 * s - py * 0.9 * s) for px, py in lp])
        return leaf(-1) + ' ' + leaf(1) + ' ' + ' '.join(
            'M%s,%s m%s,0 a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z' % (f(x + dx * s), f(y + dy * s), f(-10 * s), f(10 * s),
                                                                  f(10 * s), f(20 * s), f(10 * s), f(10 * s), f(-20 * s))
            for dx, dy in ((-10, 8), (10, 8), (0, 24)))
    # candle
    return ('M%s,%s L%s,%s L%s,%s L%s,%s Z M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(x - 14 * s), f(y - 46 * s), f(x + 14 * s), f(y - 46 * s), f(x + 14 * s), f(y + 14 * s), f(x - 14 * s),
        f(y + 14 * s), f(x), f(y + 50 * s), f(x + 14 * s), f(y + 34 * s), f(x + 10 * s), f(y + 22 * s), f(x),
        f(y + 20 * s), f(x - 10 * s), f(y + 22 * s), f(x - 14 * s), f(y + 34 * s), f(x), f(y + 50 * s)))


def big_box_front(d):
    """The front face from the rim down (drawn over the sinking gift)."""
    face = poly_d([(-BOX_W, RIM), (BOX_W, RIM), (BOX_W, BOTTOM), (-BOX_W, BOTTOM)])
    d.path(face, '#1F4D3A', 'o')
    clip = d.clip(face)
    d.group('clip-path="%s"' % clip)
    # wrapping paper: dark green with a repeat of small gold stars and a crimson band
    d.path(poly_d(rect_pts(-BOX_W, BOTTOM, -BOX_W + 120, RIM)), '#2F6B4F', None, 'opacity="0.6"')
    d.path(poly_d(rect_pts(BOX_W - 110, BOTTOM, BOX_W, RIM)), OUT, None, 'opacity="0.3"')
    stars = []
    for r in range(6):
        for c in range(6):
            sx = -BOX_W + 90 + c * 175 + (80 if r % 2 else 0)
            sy = RIM - 330 - r * 150
            if sy < BOTTOM + 40:
                continue
            stars.append(symbol('star', sx, sy, 0.28))
    d.path(' '.join(stars), PAL['brass'], None, 'opacity="0.55"')
    d.path(poly_d(rect_pts(-BOX_W, RIM - 290, BOX_W, RIM - 230)), PAL['blood'], 't')
    d.path(poly_d(rect_pts(-BOX_W, RIM - 240, BOX_W, RIM - 230)), PAL['fresh'], None, 'opacity="0.7"')
    # the slot symbols, painted in gold on the upper band
    for x, kind in SLOTS:
        d.path(symbol(kind, x, RIM - 155, 0.8), PAL['brass'], 't')
        d.path(symbol(kind, x - 3, RIM - 151, 0.8), PAL['brasshi'], None, 'opacity="0.45"')
    # a dark damp stain seeping up from the bottom corner
    d.path(smooth_d([(BOX_W - 40, BOTTOM), (BOX_W - 160, BOTTOM + 90), (BOX_W - 120, BOTTOM + 220),
                     (BOX_W - 20, BOTTOM + 260), (BOX_W + 20, BOTTOM + 100)]), PAL['blood'], None, 'opacity="0.45"')
    d.end()
    d.path(face, 'none', 'o')
    d.rim('M%s,%s L%s,%s' % (f(-BOX_W + 8), f(BOTTOM + 10), f(BOX_W - 8), f(BOTTOM + 10)), 6)
    d.lines([[(-BOX_W + 6, RIM - 8), (BOX_W - 6, RIM - 8)]], '#2F6B4F', 6)


def big_box_top(d):
    top = poly_d([(-BOX_W, RIM), (BOX_W, RIM), (BOX_W - 60, BACK), (-BOX_W + 60, BACK)])
    d.path(top, '#2F6B4F', 'o')
    d.path(poly_d([(-BOX_W + 20, RIM + 10), (BOX_W - 20, RIM + 10), (BOX_W - 64, BACK - 10),
                   (-BOX_W + 64, BACK - 10)]), '#4E8C63', None, 'opacity="0.35"')
    for x, kind in SLOTS:
        d.path(ellipse_d(x, 12, 92, 30), OUT, 't')
        d.path(ellipse_d(x, 6, 84, 22), '#05070C')
        d.stroke('M%s,%s Q%s,%s %s,%s' % (f(x - 84), f(12), f(x), f(-22), f(x + 84), f(12)), PAL['brass'], 5)


def big_box_body():
    d = P('gift_box_body', (-540, -1230, 540, 110), 'The big present\'s body: top face with four slots (bell, '
          'holly, star, candle) and its front; GiftPuzzleRoot units, pivot the middle of the box top', sw=4)
    big_box_front(d)
    big_box_top(d)
    d.save()
    d = P('gift_box_front', (-540, -1230, 540, 110), 'The big present\'s front face alone, drawn over the gift '
          'so it sinks out of sight into a slot; same frame as gift_box_body', sw=4)
    big_box_front(d)
    d.save()


def tissue(d):
    lid(d, 3, only=True)


def lid(d, which, only=False):
    if which >= 3:
        # tissue: crumpled ivory bulging from the top
        d.path(smooth_d([(-500, RIM + 4), (-420, 110), (-300, 80), (-180, 140), (-40, 96), (90, 150), (220, 100),
                         (340, 140), (470, 96), (500, RIM + 4), (0, RIM - 6)]), PAL['ivory'], 'o')
        d.stroke('M-380,40 Q-330,90 -260,60 M-120,60 Q-60,120 20,70 M140,50 Q200,110 280,70 M360,40 Q400,80 440,50',
                 PAL['bone'], 6)
        d.path(smooth_d([(-460, RIM + 6), (-200, 40), (100, 20), (460, RIM + 6), (0, RIM - 2)]), PAL['bone'], None,
               'opacity="0.8"')
        if only:
            return
    if which >= 2:
        # the lid: an overhanging shallow box lid
        d.path(poly_d([(-540, RIM - 70), (540, RIM - 70), (540, RIM + 20), (-540, RIM + 20)]), '#1F4D3A', 'o')
        d.path(poly_d([(-540, RIM + 20), (540, RIM + 20), (476, BACK + 44), (-476, BACK + 44)]), '#2F6B4F', 'o')
        d.path(poly_d([(-520, RIM + 28), (520, RIM + 28), (470, BACK + 36), (-470, BACK + 36)]), '#4E8C63', None,
               'opacity="0.3"')
        d.path(poly_d(rect_pts(-540, RIM - 70, -440, RIM + 20)), '#2F6B4F', None, 'opacity="0.6"')
        d.path(' '.join(symbol('star', x, RIM - 25, 0.22) for x in range(-470, 520, 118)), PAL['brass'], None,
               'opacity="0.6"')
        d.rim('M-532,%s L532,%s' % (f(RIM - 64), f(RIM - 64)), 5)
    if which >= 1:
        # ribbon straps over the lid and a great bow
        d.path(poly_d([(-40, RIM - 70), (40, RIM - 70), (36, BACK + 44), (-36, BACK + 44)]), PAL['blood'], 't')
        d.path(poly_d([(-14, RIM - 70), (6, RIM - 70), (4, BACK + 44), (-12, BACK + 44)]), PAL['fresh'], None,
               'opacity="0.8"')
        bow = ('M0,60 Q-120,130 -230,110 Q-280,80 -220,40 Q-150,10 0,60 Z M0,60 Q120,130 230,110 Q280,80 220,40 '
               'Q150,10 0,60 Z')
        tails = 'M-10,50 Q-90,-20 -150,-110 L-100,-120 Q-60,-40 10,40 Z M10,50 Q90,-20 150,-110 L100,-120 Q60,-40 -10,40 Z'
        d.path(tails, PAL['blood'], 't')
        d.path(bow, PAL['fresh'], 'o')
        d.path('M-30,76 Q-120,118 -200,100 Q-160,96 -30,76 Z M30,76 Q120,118 200,100 Q160,96 30,76 Z',
               PAL['blood'], None, 'opacity="0.8"')
        d.path('M-210,60 Q-150,30 -60,56', 'none', None, 'stroke="#D9622B" stroke-width="6" stroke-opacity="0.6"')
        d.path(ellipse_d(0, 64, 40, 34), PAL['blood'], 'o')
        d.path(ellipse_d(-8, 72, 18, 14), PAL['fresh'], None, 'opacity="0.7"')


def lids():
    names = {1: ('gift_lid1', 'The ribbon bow (with its straps) on the lid'), 2: ('gift_lid2', 'The lid'),
             3: ('gift_lid3', 'The tissue paper under the lid')}
    for k, (name, note) in names.items():
        d = P(name, (-560, -140, 560, 230), '%s of the big present; GiftPuzzleRoot units, pivot the middle of the '
              'box top (each lifts off upward)' % note, sw=4)
        if k == 1:
            lid_only_bow(d)
        elif k == 2:
            lid_only(d)
        else:
            tissue(d)
        d.save()


def lid_only(d):
    # draw the lid alone (no tissue under it, no bow on it)
    d.path(poly_d([(-540, RIM - 70), (540, RIM - 70), (540, RIM + 20), (-540, RIM + 20)]), '#1F4D3A', 'o')
    d.path(poly_d([(-540, RIM + 20), (540, RIM + 20), (476, BACK + 44), (-476, BACK + 44)]), '#2F6B4F', 'o')
    d.path(poly_d([(-520, RIM + 28), (520, RIM + 28), (470, BACK + 36), (-470, BACK + 36)]), '#4E8C63', None,
           'opacity="0.3"')
    d.path(poly_d(rect_pts(-540, RIM - 70, -440, RIM + 20)), '#2F6B4F', None, 'opacity="0.6"')
    d.path(' '.join(symbol('star', x, RIM - 25, 0.22) for x in range(-470, 520, 118)), PAL['brass'], None,
           'opacity="0.6"')
    d.rim('M-532,%s L532,%s' % (f(RIM - 64), f(RIM - 64)), 5)


def lid_only_bow(d):
    d.path(poly_d([(-40, RIM - 70), (40, RIM - 70), (36, BACK + 44), (-36, BACK + 44)]), PAL['blood'], 't')
    d.path(poly_d([(-14, RIM - 70), (6, RIM - 70), (4, BACK + 44), (-12, BACK + 44)]), PAL['fresh'], None,
           'opacity="0.8"')
    bow = ('M0,60 Q-120,130 -230,110 Q-280,80 -220,40 Q-150,10 0,60 Z M0,60 Q120,130 230,110 Q280,80 220,40 '
           'Q150,10 0,60 Z')
    tails = 'M-10,50 Q-90,-20 -150,-110 L-100,-120 Q-60,-40 10,40 Z M10,50 Q90,-20 150,-110 L100,-120 Q60,-40 -10,40 Z'
    d.path(tails, PAL['blood'], 't')
    d.path(bow, PAL['fresh'], 'o')
    d.path('M-30,76 Q-120,118 -200,100 Q-160,96 -30,76 Z M30,76 Q120,118 200,100 Q160,96 30,76 Z',
           PAL['blood'], None, 'opacity="0.8"')
    d.path(ellipse_d(0, 64, 40, 34), PAL['blood'], 'o')
    d.path(ellipse_d(-8, 72, 18, 14), PAL['fresh'], None, 'opacity="0.7"')
    d.rim('M-150,-104 L-104,-114 M104,-114 L150,-104', 4)


def small_gift(d, k):
    """The small gift in its k-th wrapping (0 brown paper .. 7 finished); centred at 0, 170 x 170."""
    body = rrect_d(-85, -85, 85, 70, 6)
    paper = '#8A6446' if k < 5 else ('#B3121B' if k >= 7 else '#8A6446')
    d.path(rrect_d(-80, -92, 90, 63, 6), OUT, None, 'opacity="0.4"')
    d.path(body, paper, 'o')
    d.path(rrect_d(-85, 40, 85, 86, 6), '#5A3E2B' if k < 7 else '#8C0F0F', 'o')
    d.path(rrect_d(-78, -78, -50, 62, 4), '#D8CBB0' if k < 7 else '#D9622B', None, 'opacity="0.25"')
    # brown paper's string, then one more thing per correct drop
    d.stroke('M-85,-10 Q0,6 85,-14', '#5A3E2B', 3)
    if k >= 1:
        d.path(poly_d(rect_pts(-12, -85, 12, 86)), PAL['fresh'], 't')
    if k >= 2:
        d.path(poly_d(rect_pts(-85, -6, 85, 16)), PAL['fresh'], 't')
    if k >= 3:
        d.path('M0,86 Q-40,130 -66,112 Q-74,96 -44,88 Z M0,86 Q40,130 66,112 Q74,96 44,88 Z', PAL['fresh'], 't')
        d.path(circle_d(0, 88, 10), PAL['blood'], 't')
    if k >= 4:
        d.path(symbol('holly', 52, 52, 0.45), PAL['pine1'], 'h')
    if k >= 5:
        d.path(' '.join(symbol('star', x, y, 0.16) for x, y in ((-52, -50), (44, -56), (-50, 40), (56, -24),
                                                                 (-30, -20))), PAL['brass'])
    if k >= 6:
        d.path('M-60,-40 L-26,-40 L-16,-60 L-26,-80 L-60,-80 Z', PAL['ivory'], 'h')
        d.stroke('M-16,-60 Q0,-50 -8,-10', PAL['fresh'], 2.5)
    if k >= 7:
        d.path(symbol('bell', -8, 104, 0.24), PAL['brasshi'], 'h')
    d.rim('M-80,-80 L80,-80', 4)


def gift_rising():
    for k in range(8):
        d = P('gift_progress%d' % k, (-110, -110, 110, 140), 'The small gift, wrapping stage %d of 7 (brown paper, '
              'then one more ribbon or colour per correct drop); GiftPuzzleRoot units, pivot its centre' % k, sw=4)
        small_gift(d, k)
        d.save()


def white_pigeon(d, flying=False, wrapped=False, s=1.0, facing=1):
    """A white pigeon centred on its body, about 240*s long, head toward facing (+1 right)."""
    g = 'transform="scale(%s %s)"' % (f(s * facing), f(s))
    d.group(g)
    if not flying:
        d.path('M-120,10 L-60,-10 L-64,30 Z', '#B9C9D6', 't')
        d.path('M-96,20 Q-110,60 -60,70 Q20,92 70,60 Q100,40 92,0 Q80,-44 20,-52 Q-50,-56 -90,-10 Z',
               PAL['snow'], 't')
        d.path('M-60,40 Q0,70 60,34 Q30,10 -10,10 Q-50,14 -60,40 Z', PAL['snowlit'], 'h')
        d.path('M-40,30 Q0,44 40,24 M-30,16 Q6,30 36,12', 'none', None, 'stroke="#7F95AB" stroke-width="3"')
        d.path('M70,40 Q76,92 110,100 Q140,100 140,74 Q136,40 100,30 Z', PAL['snow'], 't')
        d.path('M138,82 L162,72 L140,66 Z', '#D8CBB0', 'h')
        d.path(circle_d(118, 80, 6), PAL['ember'], 'h')
        d.path(circle_d(118, 80, 2.4), OUT)
        d.path('M84,44 Q96,40 108,48', 'none', None, 'stroke="#8C0F0F" stroke-width="3" stroke-opacity="0.7"')
        d.lines([[(-10, -50), (-14, -70)], [(24, -50), (22, -70)]], '#D9622B', 5)
        d.lines([[(-26, -72), (-4, -70)], [(10, -72), (34, -70)]], '#D9622B', 4)
        d.rim('M-60,-48 Q0,-58 60,-40', 3)
    else:
        d.path('M-110,0 L-170,-30 L-150,20 Z', '#B9C9D6', 't')
        d.path('M-20,20 Q-60,120 -150,170 Q-60,176 20,80 Z', PAL['snowlit'], 't')
        d.path('M-110,10 Q-40,-30 60,-10 Q110,4 120,30 Q90,46 40,40 Q-40,40 -110,10 Z', PAL['snow'], 't')
        d.path('M-10,24 Q40,140 10,200 Q90,150 70,30 Z', PAL['snow'], 't')
        d.path('M20,60 Q40,120 30,160 M40,50 Q56,100 52,130', 'none', None, 'stroke="#7F95AB" stroke-width="3"')
        d.path('M110,20 Q130,40 150,34 Q170,26 160,10 Q146,-6 120,4 Z', PAL['snow'], 't')
        d.path('M160,22 L182,16 L162,10 Z', '#D8CBB0', 'h')
        d.path(circle_d(146, 20, 5), PAL['ember'], 'h')
    d.end()


def pigeons():
    d = P('pigeon_at_rest', (-190, -110, 190, 140), 'The freed white pigeon sitting where the gift was; '
          'GiftPuzzleRoot units, pivot its body centre', sw=4)
    white_pigeon(d, facing=-1)
    d.save()
    d = P('pigeon_flying', (-220, -80, 220, 230), 'The white pigeon taking off; same frame as pigeon_at_rest',
          sw=4)
    white_pigeon(d, flying=True, facing=-1)
    d.save()
    # on the door's top ledge, in wall units: pivot at the head
    d = P('perched_pigeon', (-90, -96, 80, 12), 'The white pigeon perched on the door\'s top ledge, facing the '
          'spider corner; wall units, pivot at the top of its head', sw=3.5)
    d.group('transform="translate(6 -52)"')
    white_pigeon(d, s=0.42, facing=-1)
    d.end()
    d.save()


# ---------------------------------------------------------------------------------- the hand box

# HandBoxRoot units (scale 0.25): the closed box is x -300..300, y -280..200 (front), top to 280.
HB_W, HB_RIM, HB_BOT, HB_BACK = 300, 200, -280, 280


def hand_box_body(d, closed=True):
    front = poly_d([(-HB_W, HB_BOT), (HB_W, HB_BOT), (HB_W, HB_RIM), (-HB_W, HB_RIM)])
    d.path(front, '#5A3E2B', 'o')
    clip = d.clip(front)
    d.group('clip-path="%s"' % clip)
    d.path(poly_d(rect_pts(-HB_W, HB_BOT, -HB_W + 70, HB_RIM)), '#8A6446', None, 'opacity="0.5"')
    # faded striped paper, one stripe stained through
    d.path(' '.join(poly_d([(x, HB_BOT), (x + 40, HB_BOT), (x + 120, HB_RIM), (x + 80, HB_RIM)])
                    for x in range(-420, 320, 120)), '#D8CBB0', None, 'opacity="0.35"')
    d.path(smooth_d([(-120, HB_BOT), (-150, -160), (-90, -40), (-40, -120), (-60, HB_BOT)]), PAL['blood'], None,
           'opacity="0.5"')
    d.path(poly_d(rect_pts(-34, HB_BOT, 34, HB_RIM)), PAL['blood'], 't')
    d.end()
    d.path(front, 'none', 'o')
    d.rim('M%s,%s L%s,%s' % (f(-HB_W + 8), f(HB_BOT + 8), f(HB_W - 8), f(HB_BOT + 8)), 5)
    if closed:
        d.path(poly_d([(-HB_W - 16, HB_RIM - 50), (HB_W + 16, HB_RIM - 50), (HB_W + 16, HB_RIM + 10),
                       (-HB_W - 16, HB_RIM + 10)]), '#3B2A20', 'o')
        d.path(poly_d([(-HB_W - 16, HB_RIM + 10), (HB_W + 16, HB_RIM + 10), (HB_W - 30, HB_BACK + 10),
                       (-HB_W + 30, HB_BACK + 10)]), '#5A3E2B', 'o')
        d.path(poly_d([(-34, HB_RIM - 50), (34, HB_RIM - 50), (30, HB_BACK + 10), (-30, HB_BACK + 10)]),
               PAL['blood'], 't')
        d.path('M0,%s Q-80,%s -120,%s Q-90,%s 0,%s Z M0,%s Q80,%s 120,%s Q90,%s 0,%s Z' % (
            f(HB_BACK), f(HB_BACK + 70), f(HB_BACK + 40), f(HB_BACK + 10), f(HB_BACK),
            f(HB_BACK), f(HB_BACK + 70), f(HB_BACK + 40), f(HB_BACK + 10), f(HB_BACK)), PAL['fresh'], 't')
        d.path(circle_d(0, HB_BACK + 6, 16), PAL['blood'], 't')
        # the gap under the lid, dark
        d.path(poly_d([(-HB_W + 20, HB_RIM - 58), (HB_W - 20, HB_RIM - 58), (HB_W - 20, HB_RIM - 50),
                       (-HB_W + 20, HB_RIM - 50)]), '#05070C')


FINGER_JOINTS = {0: [(0, 4), (4, -34), (26, -54), (40, -36)],      # curled back under itself
                 1: [(0, 4), (6, -44), (28, -76), (54, -82)],      # creeping along the front
                 2: [(0, 4), (-12, -40), (-14, -82), (-4, -118)]}  # lifted, the tip searching


def finger(d, x, pose, curl=1.0):
    """A dead finger poking out under the lid at x: three tapering joints of yellowed skin going blue
    at the tip, creased knuckles and a cracked, dirty nail; pose 0 curled, 1 creeping, 2 lifted."""
    y = HB_RIM - 54
    pts_ = [(x + px, y + py) for px, py in FINGER_JOINTS[pose]]
    widths = (40, 34, 28)
    segs = list(zip(pts_, pts_[1:]))
    for (p, q), w in zip(segs, widths):
        d.stroke('M%s,%s L%s,%s' % (f(p[0]), f(p[1]), f(q[0]), f(q[1])), OUT, w + 10)
    for (p, q), w in zip(segs, widths):
        d.stroke('M%s,%s L%s,%s' % (f(p[0]), f(p[1]), f(q[0]), f(q[1])), PAL['bone'], w)
    # the shadowed underside and the cold blue creeping into the last joint
    for (p, q), w in zip(segs, widths):
        dx, dy = q[0] - p[0], q[1] - p[1]
        L = math.hypot(dx, dy) or 1.0
        nx, ny = dy / L * w * 0.22, -dx / L * w * 0.22
        d.stroke('M%s,%s L%s,%s' % (f(p[0] + nx), f(p[1] + ny), f(q[0] + nx), f(q[1] + ny)), '#8A6446', w * 0.45,
                 'opacity="0.55"')
        d.stroke('M%s,%s L%s,%s' % (f(p[0] - nx * 1.3), f(p[1] - ny * 1.3), f(q[0] - nx * 1.3), f(q[1] - ny * 1.3)),
                 '#EFE6D2', w * 0.16, 'opacity="0.7"')
    p, q = segs[-1]
    d.stroke('M%s,%s L%s,%s' % (f((p[0] + q[0]) / 2), f((p[1] + q[1]) / 2), f(q[0]), f(q[1])), '#7F95AB', 24,
             'opacity="0.5"')
    # knuckle creases across each joint
    creases = []
    for (p, q), (q2, r2), w in zip(segs, segs[1:], widths[1:]):
        dx, dy = r2[0] - p[0], r2[1] - p[1]
        L = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / L, dx / L
        for k in (-4, 3):
            cx, cy = q[0] + dx / L * k, q[1] + dy / L * k
            creases.append('M%s,%s L%s,%s' % (f(cx - nx * w * 0.4), f(cy - ny * w * 0.4), f(cx + nx * w * 0.15),
                                               f(cy + ny * w * 0.15)))
    d.stroke(' '.join(creases), '#5A3E2B', 3)
    # the nail on the back of the tip, pointing along the last joint
    dx, dy = q[0] - p[0], q[1] - p[1]
    ang = math.degrees(math.atan2(dy, dx))
    nx0, ny0 = q[0] - dx * 0.12, q[1] - dy * 0.12
    d.path(ellipse_d(nx0, ny0, 13, 9), '#5A3E2B', 'h', 'transform="rotate(%s %s %s)"' % (f(ang), f(nx0), f(ny0)))
    d.path(ellipse_d(nx0 - 3, ny0, 6, 5), PAL['blood'], None,
           'transform="rotate(%s %s %s)" opacity="0.85"' % (f(ang), f(nx0), f(ny0)))
    d.stroke('M%s,%s L%s,%s' % (f(nx0 + 2), f(ny0 + 4), f(nx0 + 7), f(ny0 - 3)), '#D8CBB0', 1.6)


FINGER_XS = (-160, -80, 10)


def hand_box():
    box = (-340, -300, 340, 380)
    d = P('hand_box_base', box, 'The small present with a hand inside, lid shut; HandBoxRoot units (scale 0.25), '
          'pivot the box centre', sw=4)
    hand_box_body(d)
    d.save()
    poses = {1: (0, 0, 0), 2: (1, 0, 1), 3: (2, 1, 0)}
    for k, ps in poses.items():
        d = P('hand_finger%d' % k, box, 'Fingers poking out under the lid of the small present, twitch frame %d; '
              'same frame as hand_box_base' % k, sw=4)
        for x, p in zip(FINGER_XS, ps):
            finger(d, x, p)
        d.save()
    # the open box: the back half (inside, raised lid) and the front rim the hand rises from behind
    d = P('hand_box_lid_open', (-340, -300, 340, 700), 'The small present with its lid thrown back: the dark '
          'inside and the lid (the front is hand_box_open_front); HandBoxRoot units, pivot the box centre', sw=4)
    d.path(poly_d([(-HB_W + 20, HB_RIM + 8), (-HB_W + 60, HB_BACK + 240), (HB_W - 60, HB_BACK + 240),
                   (HB_W - 20, HB_RIM + 8)]), '#3B2A20', 'o')
    d.path(poly_d([(-HB_W + 40, HB_RIM + 30), (-HB_W + 68, HB_BACK + 220), (-HB_W + 120, HB_BACK + 220),
                   (-HB_W + 100, HB_RIM + 30)]), '#5A3E2B', None, 'opacity="0.6"')
    d.path(poly_d([(-34, HB_RIM + 8), (-26, HB_BACK + 240), (26, HB_BACK + 240), (34, HB_RIM + 8)]),
           PAL['blood'], 't')
    d.path(poly_d([(-HB_W, HB_RIM), (HB_W, HB_RIM), (HB_W - 30, HB_BACK), (-HB_W + 30, HB_BACK)]), '#05070C', 'o')
    d.path(poly_d([(-HB_W + 30, HB_BACK), (HB_W - 30, HB_BACK), (HB_W - 46, HB_BACK - 20),
                   (-HB_W + 46, HB_BACK - 20)]), '#3B2A20', None, 'opacity="0.7"')
    d.save()
    d = P('hand_box_open_front', box, 'Front of the opened small present, drawn over the rising hand; same frame '
          'as hand_box_base', sw=4)
    hand_box_body(d, closed=False)
    d.save()


def rising_hand():
    # RisingHand's own frame: local 0, 0 is its scene (raised) position = HandBoxLidOpen (0, 60):
    # the forearm starts at -20 (47 above the box bottom's line when lowered 327), the rim is at 140.
    d = P('rising_hand', (-200, -30, 220, 500), 'The grey hand risen out of the small present, holding the gift '
          'tag (star, bell, candle, holly / bell, candle, holly, star); HandBoxRoot units, pivot the forearm\'s '
          'foot (HandBoxLidOpen local (0, 60) when raised)', sw=4)
    arm = 'M-56,-20 L-50,190 Q-70,250 -60,300 L60,300 Q70,240 50,190 L56,-20 Z'
    d.path(arm, PAL['bone'], 'o')
    d.path('M-50,-20 L-44,190 Q-58,240 -50,290 L-24,290 Q-30,230 -18,180 L-22,-20 Z', '#EFE6D2', None,
           'opacity="0.6"')
    d.stroke('M20,40 Q30,120 16,180', '#8A6446', 4)
    # fingers pinching the tag's string
    d.path('M-60,290 Q-90,330 -70,370 Q-50,380 -40,350 L-30,320 Q-20,370 0,372 Q18,370 16,330 L20,300 Z',
           PAL['bone'], 'o')
    d.path('M10,300 Q40,350 66,356 Q84,350 74,330 Q60,306 50,290 Z', PAL['bone'], 'o')
    d.path(' '.join(ellipse_d(x, y, 9, 7) for x, y in ((-68, 366), (0, 366), (70, 348))), '#5A3E2B', 'h')
    # the tag hangs from a string between the fingers
    d.stroke('M-20,360 L-18,392', OUT, 4)
    tx0, ty0, tx1, ty1 = -170, 390, 190, 490
    tag = 'M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(tx0 + 30), f(ty0), f(tx1), f(ty0), f(tx1), f(ty1),
                                                  f(tx0 + 30), f(ty1), f(tx0), f((ty0 + ty1) / 2))
    d.path(tag, OUT, None, 'opacity="0.4" transform="translate(5 -6)"')
    d.path(tag, PAL['ivory'], 'o')
    d.path(circle_d(tx0 + 28, (ty0 + ty1) / 2, 7), OUT)
    seq = ('star', 'bell', 'candle', 'holly', 'bell', 'candle', 'holly', 'star')
    for i, kind in enumerate(seq):
        x = tx0 + 66 + (i % 4) * 76
        y = ty1 - 26 if i < 4 else ty0 + 26
        d.path(symbol(kind, x, y, 0.42), PAL['blood'])
    d.stroke('M%s,%s L%s,%s' % (f(tx0 + 44), f((ty0 + ty1) / 2), f(tx1 - 10), f((ty0 + ty1) / 2)), '#D8CBB0', 2)
    d.save()


def plain_present(name, w, h, paper, paper2, ribbon, note, seed):
    rng = random.Random(seed)
    d = P(name, (-w / 2 - 20, -h / 2 - 20, w / 2 + 20, h / 2 + 70), note)
    x0, x1, y0, y1 = -w / 2, w / 2, -h / 2, h / 2
    d.path(rrect_d(x0 + 5, y0 - 6, x1 + 5, y1 - 6, 4), OUT, None, 'opacity="0.4"')
    d.path(rrect_d(x0, y0, x1, y1 - 30, 4), paper, 'o')
    d.path(poly_d([(x0, y1 - 30), (x1, y1 - 30), (x1 - 18, y1), (x0 + 18, y1)]), paper2, 'o')
    d.path(poly_d(rect_pts(x0 + 6, y0 + 6, x0 + 30, y1 - 36)), '#FFFFFF', None, 'opacity="0.08"')
    d.path(poly_d(rect_pts(-10, y0, 10, y1 - 30)) + ' ' + poly_d([(-10, y1 - 30), (10, y1 - 30), (8, y1), (-8, y1)]),
           ribbon, 't')
    d.path('M0,%s Q-40,%s -56,%s Q-50,%s 0,%s Z M0,%s Q40,%s 56,%s Q50,%s 0,%s Z' % (
        f(y1), f(y1 + 50), f(y1 + 26), f(y1 + 2), f(y1), f(y1), f(y1 + 50), f(y1 + 26), f(y1 + 2), f(y1)), ribbon, 't')
    d.path(circle_d(0, y1 + 2, 9), ribbon, 't')
    d.rim('M%s,%s L%s,%s' % (f(x0 + 6), f(y0 + 5), f(x1 - 6), f(y0 + 5)), 3)
    # a corner chewed open from inside
    d.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(x1), f(y0 + 30), f(x1 - 24), f(y0 + 20), f(x1 - 12), f(y0 + 6),
                                            f(x1), f(y0 + 4)), '#05070C', 'h')
    d.save()


def falling_box1():
    d = P('falling_box1', (-560, -1230, 560, 230), 'The big present falling, closed (body, lid, bow in one '
          'picture); GiftPuzzleRoot units, pivot the middle of the box top', sw=4)
    big_box_front(d)
    big_box_top(d)
    lid(d, 3)
    d.save()


def falling_box2():
    d = P('falling_box2', (-340, -300, 340, 380), 'The small present falling, fingers curled under its lid; '
          'HandBoxRoot units, pivot the box centre', sw=4)
    hand_box_body(d)
    for x in FINGER_XS:
        finger(d, x, 0)
    d.save()


# ---------------------------------------------------------------------------------- spiders

SPIDER_COL = {0: ('#B3121B', '#8C0F0F', '#D9622B'), 1: ('#2F6B4F', '#1F4D3A', '#4E8C63'),
              2: ('#E8EEF2', '#B9C9D6', '#FFFFFF'), 3: ('#2B2B2E', '#0B0B10', '#45454B')}
GROUPS = {0: (0, 2), 1: (0, 1), 2: (1, 2, 3), 3: (2, 3)}


def spider_body(d, cols, dots, pose, s=1.0, eyes=True):
    base, dark, hi = cols
    # legs: bottom (spread, hanging), middle (reaching up the thread), top (folded under the ceiling)
    legs = []
    for side in (-1, 1):
        for k in range(4):
            a = [(-0.55, 0.35), (-0.2, 0.55), (0.2, 0.55), (0.55, 0.35)][k]
            if pose == 'Bottom':
                knee = (side * (46 + k * 8), 18 + 26 * (1.5 - abs(k - 1.5)))
                foot = (side * (70 + k * 12), -40 - k * 16)
            elif pose == 'Middle':
                knee = (side * (44 + k * 4), 40 + 10 * (3 - k))
                foot = (side * (18 + k * 8), 90 - k * 40)
            else:
                knee = (side * (36 + k * 3), 30 - k * 4)
                foot = (side * (20 + k * 6), -10 - k * 10)
            root = (side * 12, 6 - k * 8)
            legs.append([(root[0] * s, root[1] * s), (knee[0] * s, knee[1] * s), (foot[0] * s, foot[1] * s)])
    d.lines(legs, OUT, 11 * s)
    d.lines(legs, hi if base == '#2B2B2E' else dark, 5.5 * s)
    # abdomen below, head above (it hangs head up on its thread)
    d.path(ellipse_d(0, -34 * s, 34 * s, 40 * s), base, 'o')
    d.path(ellipse_d(-10 * s, -24 * s, 16 * s, 20 * s), hi, None, 'opacity="0.45"')
    d.path(ellipse_d(0, 14 * s, 20 * s, 18 * s), dark, 'o')
    d.path(ellipse_d(-5 * s, 18 * s, 8 * s, 6 * s), hi, None, 'opacity="0.5"')
    # the dots: one for each spider this one drags, in their colours
    n = len(dots)
    for i, j in enumerate(dots):
        x = (i - (n - 1) / 2.0) * 20 * s
        d.path(circle_d(x, -38 * s, 8 * s), SPIDER_COL[j][0], 'h')
    if eyes:
        d.path(' '.join(circle_d(x * s, 22 * s, 3.4 * s) for x in (-8, -2.6, 2.6, 8)), PAL['fresh'])
        d.path(' '.join(circle_d(x * s, 27 * s, 2 * s) for x in (-5, 5)), PAL['fresh'])


def spiders():
    for i in range(4):
        for pose in ('Top', 'Middle', 'Bottom'):
            d = P('spider%d_%s' % (i, pose.lower()), (-130, -110, 130, 130),
                  'Spider %d (%s, dots for the spiders it drags) in its %s pose; all poses share this frame, '
                  'pivot where its thread meets it' % (i, ('red', 'green', 'white', 'black')[i], pose.lower()),
                  pivot=(0, 30))
            spider_body(d, SPIDER_COL[i], GROUPS[i], pose)
            d.save()
    d = P('spider_thread', (-6, -4, 6, 1400), 'A spider\'s silk thread from the spider (pivot, bottom) up past '
          'the ceiling edge', pivot=(0, 0))
    d.stroke('M0,0 L0,1400', OUT, 6, 'opacity="0.35"')
    d.stroke('M0,0 L0,1400', '#B9C9D6', 3, 'opacity="0.8"')
    d.save()


def catch_spider():
    d = P('catch_spider', (-150, -330, 150, 4), 'The great black spider that drops from the ceiling for the '
          'pigeon; pivot at its thread end (top of the art)', pivot=(0, 0))
    d.stroke('M0,0 L0,-90', '#B9C9D6', 3, 'opacity="0.85"')
    d.group('transform="translate(0 -170) scale(1.6)"')
    spider_body(d, SPIDER_COL[3], (), 'Bottom', s=1.0)
    d.path('M-10,-10 L0,-52 L10,-10 L0,-30 Z', PAL['fresh'], None, 'opacity="0.9"')
    d.end()
    d.save()
    d = P('wrapped_pigeon', (-80, -80, 80, 80), 'The pigeon bundled in the spider\'s grip, half wrapped in silk; '
          'pivot its centre (child of CatchSpider)')
    white_pigeon(d, s=0.42, facing=-1)
    web_wrap(d, 0, 0, 56, 44, 14, 0.85)
    d.save()


def web_wrap(d, cx, cy, rx, ry, n, alpha, seed=5):
    rng = random.Random(seed)
    segs = []
    for k in range(n):
        y = cy - ry + (2 * ry) * (k + 0.5) / n
        w = rx * math.sqrt(max(0.05, 1 - ((y - cy) / ry) ** 2))
        segs.append([(cx - w, y + rng.uniform(-6, 6)), (cx, y + rng.uniform(-8, 8)), (cx + w, y + rng.uniform(-6, 6))])
    d.lines(segs, PAL['snow'], 3, 'opacity="%s"' % alpha)


def cocoon(name, thread, note):
    top = 1300 if thread else 60
    d = P(name, (-80, -120, 80, top), note, pivot=(0, 0))
    if thread:
        d.stroke('M0,90 L0,%s' % f(top), '#B9C9D6', 3, 'opacity="0.85"')
    else:
        d.stroke('M0,90 L-4,112 L3,120', '#B9C9D6', 3, 'opacity="0.85"')
    shape = smooth_d([(0, 100), (40, 70), (56, 0), (44, -70), (0, -112), (-46, -70), (-56, 0), (-40, 70)])
    d.path(shape, OUT, None, 'opacity="0.35" transform="translate(6 -6)"')
    d.path(shape, '#B9C9D6', 'o')
    d.path(smooth_d([(-6, 94), (-36, 60), (-50, 0), (-38, -66), (-6, -104), (-20, -40), (-24, 20)]), '#E8EEF2',
           None, 'opacity="0.8"')
    d.path(smooth_d([(30, 70), (50, 0), (40, -60), (10, -100), (30, -20)]), '#7F95AB', None, 'opacity="0.7"')
    web_wrap(d, 0, -4, 54, 100, 18, 0.7)
    # what is inside shows through: a wing's primaries, a foot, and a stain
    d.path('M-54,-6 L-86,-36 L-70,-4 L-92,-12 L-64,14 Z', PAL['snow'], 'h')
    d.lines([[(20, -104), (26, -128)], [(26, -128), (18, -136)], [(26, -128), (34, -134)]], '#D9622B', 4)
    d.path(smooth_d([(10, 20), (30, 6), (26, -30), (8, -20)]), PAL['blood'], None, 'opacity="0.7"')
    d.rim('M-34,-86 Q0,-106 34,-86', 3)
    d.save()


# ---------------------------------------------------------------------------------- wardrobe box

def puzzle_box(d, web=True, torn=False):
    """The carved box (x -150..150, y -80..70) that holds the star, seen from the front."""
    d.path(rrect_d(-144, -88, 156, 62, 6), OUT, None, 'opacity="0.45"')
    d.path(rrect_d(-150, -80, 150, 40, 6), PAL['wood0'], 'o')
    d.path(poly_d([(-150, 40), (150, 40), (128, 70), (-128, 70)]), PAL['wood1'], 'o')
    d.path(poly_d(rect_pts(-150, 20, 150, 40)), PAL['wood1'], 't')
    d.path(poly_d(rect_pts(-144, -74, -120, 18)), PAL['wood1'], None, 'opacity="0.8"')
    # a sunk panel carved with the star, and tile seams showing round the lid's edge
    d.path(rrect_d(-80, -62, 80, 4, 6), '#281C15', 't')
    star = []
    for k in range(10):
        r = 28 if k % 2 == 0 else 12
        a = math.pi / 2 + k * math.pi / 5
        star.append((r * math.cos(a), -29 + r * math.sin(a)))
    d.path(poly_d(star), PAL['brass'], 'h')
    d.lines([[(x, 40), (x * 0.85, 70)] for x in (-50, 50)], '#1A120D', 2.5)
    for sx in (-1, 1):
        d.path(poly_d([(sx * 150, -80), (sx * 110, -80), (sx * 150, -40)]), PAL['brass'], 'h')
        d.path(poly_d([(sx * 150, 40), (sx * 110, 40), (sx * 150, 0)]), PAL['brass'], 'h')
    d.rim('M-144,-76 L144,-76', 3)
    if web:
        rng = random.Random(43)
        segs = []
        if not torn:
            # bound tight, and tied up to the ceiling and the wall
            for k in range(9):
                y0 = -80 + k * 18 + rng.uniform(-6, 6)
                segs.append([(-156, y0), (0, y0 + rng.uniform(-30, 30)), (156, y0 + rng.uniform(-20, 40))])
            for k in range(6):
                x = -140 + k * 56
                segs.append([(x, -84), (x + rng.uniform(-40, 40), 0), (x + rng.uniform(-30, 30), 72)])
            for (x, y) in ((-170, 104), (-60, 106), (40, 106), (150, 104), (190, 60)):
                segs.append([(rng.uniform(-120, 120), rng.uniform(20, 70)), (x, y)])
            segs.append([(-150, -60), (-196, -84)])
            segs.append([(150, -50), (196, -86)])
        else:
            for k in range(5):
                y0 = -70 + k * 26
                x0 = rng.uniform(-150, -40)
                segs.append([(x0, y0), (x0 + rng.uniform(60, 140), y0 + rng.uniform(-20, 20))])
            segs.append([(60, 70), (90, 120), (80, 160)])
            segs.append([(-120, 40), (-150, 90)])
        d.lines(segs, PAL['snow'], 3, 'opacity="0.7"')
        d.lines(segs[::3], PAL['snowlit'], 5, 'opacity="0.35"')
        if not torn:
            # dead flies rolled up in it
            d.path(' '.join(ellipse_d(x, y, 7, 10) for x, y in ((-110, 0), (70, -30), (120, 60))), PAL['snowlit'], 'h')


def wardrobe_box():
    d = P('web_and_box', (-210, -96, 210, 112), 'The carved box on the wardrobe top, bound in web up to the '
          'ceiling; pivot wall (1400, 830); the box stands on the cornice (local y -84)', pivot=(0, 0))
    d.group('transform="translate(0 -4)"')
    puzzle_box(d)
    d.end()
    d.save()
    d = P('box_on_floor', (-190, -140, 190, 140), 'The carved box fallen to the floor, the web torn; pivot wall '
          '(1450, -930)', pivot=(0, 0))
    d.path(ellipse_d(10, -100, 170, 16), OUT, None, 'opacity="0.45"')
    d.group('transform="translate(0 -16) rotate(-7)"')
    puzzle_box(d, torn=True)
    d.end()
    d.save()


# ---------------------------------------------------------------------------------- tree top

def tree_top_spike():
    d = P('tree_top_spike', (-36, -40, 36, 80), 'The bare tip of the tree: a tin finial spike wound with wire, '
          'ready for the star (which covers it); pivot wall (630, 600)', pivot=(0, 0), sw=3)
    # the leader twig the finial is pushed over
    d.stroke('M0,-38 L0,-4', OUT, 12)
    d.stroke('M0,-38 L0,-4', PAL['wood1'], 7)
    # the tin finial: a long thin spike with a brass collar and a bead
    spike = 'M-11,-6 L11,-6 L6,24 L2,70 L0,78 L-2,70 L-6,24 Z'
    d.path(spike, PAL['iron'], 'o')
    d.path('M-7,-4 L-2,-4 L-1,60 L-3,60 Z', '#B9C9D6', None, 'opacity="0.55"')
    d.path(rrect_d(-14, -12, 14, 0, 4), PAL['brass'], 'o')
    d.stroke('M-10,-6 L10,-6', PAL['brasshi'], 2)
    d.path(circle_d(0, 24, 7), PAL['brass'], 'h')
    d.path(circle_d(-2, 26, 2.4), PAL['brasshi'])
    # green wire wound round the twig, one loose end curled into a little hook
    d.stroke('M-8,-30 L8,-26 M-8,-22 L8,-18 M-8,-14 L8,-10', PAL['pine1'], 3)
    d.stroke('M8,-26 Q22,-24 22,-12 Q22,-4 14,-6', OUT, 4)
    d.stroke('M8,-26 Q22,-24 22,-12 Q22,-4 14,-6', PAL['pine1'], 2)
    d.rim('M-4,-10 L4,-10', 2)
    d.save()


def star_art():
    d = P('star_on_tree', (-110, -130, 110, 110), 'The tin star set on the tree top; pivot its centre '
          '(it sits at wall (630, 660))', pivot=(0, 0))
    d.path('M-10,-126 L10,-126 L10,-70 L-10,-70 Z', PAL['iron'], 't')
    d.stroke('M-14,-118 L14,-112 M-14,-104 L14,-98 M-14,-90 L14,-84 M-14,-78 L14,-72', '#45454B', 3)
    pts, inner = [], []
    for k in range(10):
        r = 96 if k % 2 == 0 else 40
        a = math.pi / 2 + k * math.pi / 5
        pts.append((r * math.cos(a), r * math.sin(a)))
        inner.append((r * 0.6 * math.cos(a), r * 0.6 * math.sin(a)))
    d.path(poly_d(pts), PAL['brass'], 'o')
    # facets: the lit halves of the points
    facets = []
    for k in range(0, 10, 2):
        facets.append(poly_d([(0, 0), pts[k], pts[(k + 1) % 10]]))
    d.path(' '.join(facets), PAL['brasshi'], None, 'opacity="0.7"')
    d.path(poly_d(inner), PAL['firecore'], None, 'opacity="0.35"')
    d.path(poly_d(pts), 'none', 'o')
    d.path(circle_d(0, 0, 10), PAL['firecore'], 'h')
    d.stroke('M-40,50 L-8,10', '#FFFFFF', 4, 'opacity="0.6"')
    d.save()
    for name, r, a, note in (('star_light_a', 260, 0.75, 'inner glow'), ('star_light_b', 520, 0.5, 'wide glow')):
        d = P(name, (-r, -r, r, r), 'The lit star\'s %s (no outline); pivot its centre' % note, pivot=(0, 0))
        g = d.rad(0, 0, r, [(0, PAL['firecore'], a), (0.25, PAL['fire'], a * 0.6), (0.6, PAL['fire'], a * 0.2),
                            (1, PAL['fire'], 0)])
        d.path(circle_d(0, 0, r), g)
        if name == 'star_light_a':
            d.stroke(' '.join('M0,0 L%s,%s' % (f(r * 0.9 * math.cos(math.pi / 2 + k * math.pi / 5)),
                                                f(r * 0.9 * math.sin(math.pi / 2 + k * math.pi / 5)))
                              for k in range(0, 10, 2)), PAL['firecore'], 10, 'opacity="0.25"')
        d.save()


# ---------------------------------------------------------------------------------- the eye

def eye():
    d = P('front_eye_white', (-64, -42, 64, 42), 'The eye behind the wardrobe\'s knot hole: wet lids and a '
          'bloodshot white; the pupil is front_pupil; pivot the eye centre', pivot=(0, 0), sw=2.5)
    lens = 'M-56,0 Q-30,34 0,34 Q30,34 56,0 Q30,-30 0,-30 Q-30,-30 -56,0 Z'
    d.path(lens, '#D8CBB0', 'o')
    d.path('M-56,0 Q-30,34 0,34 Q30,34 56,0 Q30,18 0,18 Q-30,18 -56,0 Z', '#7F95AB', None, 'opacity="0.6"')
    d.stroke('M-50,-2 Q-36,4 -28,-2 M-48,6 Q-40,10 -32,8 M50,2 Q40,-6 30,-2 M46,-8 Q38,-4 32,-10', PAL['fresh'],
             1.6, 'opacity="0.9"')
    d.path('M-62,0 Q-30,46 0,44 Q30,46 62,0 Q30,38 0,38 Q-30,38 -62,0 Z', '#3B2A20', 'h')
    d.path('M-62,0 Q-30,-40 0,-38 Q30,-40 62,0 Q30,-34 0,-34 Q-30,-34 -62,0 Z', '#3B2A20', 'h')
    d.stroke('M-50,-10 Q0,-42 50,-10', '#D9622B', 2, 'opacity="0.5"')
    d.save()
    d = P('front_pupil', (-22, -22, 22, 22), 'The eye\'s amber iris with a goat\'s bar pupil; pivot its centre '
          '(the eye moves it by a few units)', pivot=(0, 0), sw=2.5)
    d.path(circle_d(0, 0, 17), PAL['brass'], 'o')
    d.path(circle_d(-3, 3, 11), '#E2C48B', None, 'opacity="0.55"')
    d.stroke(' '.join('M%s,%s L%s,%s' % (f(7 * math.cos(a)), f(7 * math.sin(a)), f(15 * math.cos(a)),
                                         f(15 * math.sin(a))) for a in [k * math.pi / 7 for k in range(14)]),
             '#8A6446', 1.2)
    d.path(rrect_d(-11, -4, 11, 4, 3), OUT)
    d.path(circle_d(-6, 8, 3), '#FFFFFF', None, 'opacity="0.85"')
    d.save()


def main():
    door_knob()
    door_pane_snow()
    cross()
    votive_burner()
    burner_states()
    palm('palm4', 4, 'Bloody print of a four-fingered hand on the door; pivot the palm centre', 4)
    palm('palm1', 1, 'Bloody print of a one-fingered hand below the cross; pivot the palm centre', 1)
    palm('palm3', 3, 'Bloody print of a three-fingered hand on the wardrobe; pivot the palm centre', 3)
    shadow_figure()
    tinsel()
    hook_tags()
    for i, k in enumerate(KINDS):
        hung(k, i)
    big_box_body()
    lids()
    gift_rising()
    pigeons()
    hand_box()
    rising_hand()
    plain_present('gift_plain_a', 170, 190, '#2E4057', '#7F95AB', PAL['brass'],
                  'A blue present with a gold ribbon, left under the tree; pivot its centre', 3)
    plain_present('gift_plain_b', 210, 170, '#8C0F0F', '#B3121B', '#E2C48B',
                  'A red present the hand box sits on; pivot its centre', 4)
    falling_box1()
    falling_box2()
    spiders()
    catch_spider()
    cocoon('cocoon', True, 'The web cocoon with the pigeon in it, on a thread reaching up past the ceiling; pivot '
           'the cocoon centre')
    cocoon('cocoon_falling', False, 'The cocoon falling, its thread snapped; pivot the cocoon centre')
    wardrobe_box()
    tree_top_spike()
    star_art()
    eye()
    return REGISTRY


if __name__ == '__main__':
    reg = main()
    print('%d pictures in %s' % (len(reg), OUT_DIR))
