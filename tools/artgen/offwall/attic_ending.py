#!/usr/bin/env python3
# The attic seen through the hatch, its ghost and the photo piece on a beam; the ending's dawn.
import math
import random
from common import Pic, PAL, f, poly_d, rrect_d, ellipse_d, circle_d, smooth_d, arc_pts
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'wall0'))
import globe_side_photo as wall_photo  # noqa: E402

GHOST = (420, 330)
PHOTO = (-640, -170)


def attic_scene():
    p = Pic(3840, 2160, seed=101)
    rng = random.Random(101)
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), '#0B0B10', None)
    # the roof boards converge on the ridge, far up; moonlight from a gable window
    p.path(poly_d([(-1920, -600), (0, 900), (1920, -600), (1920, 1080), (-1920, 1080)]), PAL['night0'], None)
    for k in range(-9, 10):
        x = k * 230
        p.path('M0,900 L%s,-1080' % f(x * 1.6), 'none', None, 'stroke="#1B2A41" stroke-width="10"')
    p.glow(0, 700, 900, '#7F95AB', 0.35)
    p.path(poly_d([(-110, 560), (110, 560), (110, 760), (0, 840), (-110, 760)]), PAL['snowsh'], 'o')
    p.path('M0,560 L0,820 M-110,680 L110,680', 'none', None, 'stroke="#0B0B10" stroke-width="14"')
    # rafters, a ridge beam and one cross beam
    for sx in (-1, 1):
        for k in range(4):
            x0 = sx * (300 + 420 * k)
            p.path(poly_d([(x0 - 50, -1080), (x0 + 50, -1080), (sx * 40, 900), (sx * 10, 900)]), PAL['wood0'], 'o')
            p.path(poly_d([(x0 + sx * 10, -1080), (x0 + sx * 50, -1080), (sx * 40, 900)]), PAL['wood_dk'], None)
    p.path(rrect_d(-1930, -260, 1930, -120, 0), PAL['wood1'], 'o')           # cross beam
    p.path(rrect_d(-1930, -260, 1930, -220, 0), PAL['wood0'], None)
    p.rim('M-1900,-255 L1900,-255', 4, 0.5)
    # the child's sled leaning against the right rafters, with a frayed rope
    sx0, sy0 = 1050, -700
    p.path(poly_d([(sx0 - 140, sy0 - 260), (sx0 + 40, sy0 + 420), (sx0 + 200, sy0 + 380), (sx0 + 20, sy0 - 300)]), PAL['wood2'], 'o')
    for k in range(4):
        t = k / 3
        p.path('M%s,%s L%s,%s' % (f(sx0 - 120 + 170 * t), f(sy0 - 200 + 620 * t), f(sx0 + 20 + 170 * t), f(sy0 - 250 + 620 * t)),
               'none', None, 'stroke="#5A3E2B" stroke-width="8"')
    p.path('M%s,%s Q%s,%s %s,%s' % (f(sx0 - 200), f(sy0 - 320), f(sx0 - 60), f(sy0 + 150), f(sx0 + 10), f(sy0 + 440)), 'none',
           None, 'stroke="#B08D57" stroke-width="16"')
    p.path('M%s,%s Q%s,%s %s,%s' % (f(sx0 + 40), f(sy0 + 420), f(sx0 + 120), f(sy0 + 200), f(sx0 + 30), f(sy0 - 40)), 'none', None,
           'stroke="#B3121B" stroke-width="10" stroke-linecap="round"')
    # dust in the moonbeam
    p.path(poly_d([(-110, 600), (110, 600), (700, -1080), (-500, -1080)]), '#B9C9D6', None, 'fill-opacity="0.06"')
    p.lines([[(x, y), (x + 2, y + 1)] for x, y in [(rng.uniform(-400, 500), rng.uniform(-900, 500)) for _ in range(80)]],
            PAL['snow'], 5, 'stroke-opacity="0.5"')
    # cobwebs in the upper corners
    for sx in (-1, 1):
        web = []
        for k in range(6):
            a = math.radians(90 + sx * 15 * k) if sx < 0 else math.radians(90 - 15 * k)
            web.append([(sx * 1900, 1060), (sx * 1900 - sx * 400 * abs(math.sin(math.radians(15 * k))),
                                              1060 - 400 * math.cos(math.radians(15 * k)))])
        for r in (120, 230, 340):
            web.append(arc_pts(sx * 1900, 1060, r, r, 180 if sx > 0 else 270, 270 if sx > 0 else 360, 6))
        p.lines(web, PAL['snowlit'], 3, 'stroke-opacity="0.45"')
    # the hatch frame round the view: we are looking up out of it
    p.path(rrect_d(-1930, -1090, 1930, 1090, 0) + ' ' + rrect_d(-1760, -960, 1760, 960, 40), PAL['wood_dk'], 'o',
           'fill-rule="evenodd"')
    p.path(rrect_d(-1760, -960, 1760, 960, 40), 'none', None, 'stroke="#3B2A20" stroke-width="30"')
    p.path(rrect_d(-1930, -1090, 1930, -960, 0), PAL['wood0'], None)
    g = p.rad(0, 0, 2300, [(0.5, '#0B0B10', 0), (1, '#0B0B10', 0.7)], sy=0.62)
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), g, None)
    return p.save('attic/attic_scene.svg', 'The attic seen up through the hatch, 3840 x 2160.')


def hair_strand(root, tip, width, sway, phase):
    """A lock of hair as a filled taper from its root to its tip, waving a little on the way."""
    (rx, ry), (tx, ty) = root, tip
    n = 7
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        x = rx + (tx - rx) * t + sway * math.sin(phase + t * 3.2) * t
        y = ry + (ty - ry) * t
        w = width * (1 - t) ** 0.8 / 2
        left.append((x - w, y))
        right.append((x + w, y))
    return smooth_d(left + right[::-1][1:], k=0.35)


def attic_ghost():
    p = Pic(420, 560, seed=102)
    G = '#C9D6DF'
    rng = random.Random(102)
    # a faint cold halo so she separates from the dark between the rafters
    p.glow(0, 20, 240, '#B9C9D6', 0.3, sy=1.15)
    # upside down: the neck goes up into the dark, the chin at the top, the crown at the bottom
    p.path(poly_d([(-46, 180), (46, 180), (56, 280), (-56, 280)]), G, None, 'fill-opacity="0.5"')
    face = smooth_d([(0, 215), (-105, 185), (-140, 70), (-128, -40), (0, -95), (128, -40), (140, 70), (105, 185)])
    # her hair hangs from the crown toward the floor in long locks of two tones, uneven at the ends,
    # with the cold light catching a few strands; the scalp shows dark between the roots
    p.path(smooth_d([(-136, 60), (-150, -60), (-90, -140), (0, -160), (90, -140), (150, -60), (136, 60), (0, -20)]),
           '#0E1726', None, 'fill-opacity="0.9"')
    locks = []
    for k in range(19):
        a = math.radians(200 + k * 140 / 18)            # round the lower half of the head
        root = (138 * math.cos(a) * 0.98, 10 + 105 * math.sin(a))
        spread = root[0] * 1.18
        tip = (spread + rng.uniform(-12, 12), -200 - 78 * abs(math.sin(k * 1.9)) - rng.uniform(0, 12))
        locks.append((root, tip, rng.uniform(34, 46), rng.uniform(8, 18), k * 1.3))
    for i, (root, tip, w, sway, ph) in enumerate(locks):
        p.path(hair_strand(root, tip, w, sway, ph), '#1B2A41' if i % 2 else '#2E4057', None, 'fill-opacity="0.95"')
    p.lines([[(r[0] * 0.9 + sw * 0.3, r[1] - 20), ((r[0] + t[0]) / 2 + sw * 0.5, (r[1] + t[1]) / 2), (t[0] * 0.97, t[1] + 24)]
             for r, t, _, sw, _ in locks[1::3]], '#7F95AB', 2.5, 'stroke-opacity="0.55"')
    p.lines([[(r[0] * 0.95, r[1] - 10), (t[0], t[1] + 10)] for r, t, _, _, _ in locks[::2]], '#0B0B10', 2, 'stroke-opacity="0.6"')
    p.path(face, G, 't', 'fill-opacity="0.82"')
    # a shade down her right cheek, and a lit forehead (at the bottom, since she hangs)
    p.path(smooth_d([(20, 205), (98, 175), (130, 70), (118, -30), (60, -70), (80, 60)]), '#7F95AB', None, 'fill-opacity="0.55"')
    p.path(smooth_d([(-100, -20), (-40, -70), (40, -76), (90, -30), (0, -40)]), '#E8EEF2', None, 'fill-opacity="0.55"')
    # a few thin strands fall back over her forehead
    p.lines([[(r[0] * 0.55, -20), (r[0] * 0.6 + sw * 0.4, -70), (r[0] * 0.7, -140)] for r, _, _, sw, _ in locks[4:16:4]],
            '#1B2A41', 3, 'stroke-opacity="0.85"')
    # eyes: dark hollows a touch too wide for the face, lids heavy, a cold glint in each; under
    # them (above, as she hangs) the skin is bruised grey
    for sx in (-1, 1):
        ex, ey = sx * 56, -4
        p.path(ellipse_d(ex, ey + 26, 42, 16), '#7F95AB', None, 'fill-opacity="0.5"')
        p.path(smooth_d([(ex - 40 * sx, ey + 4), (ex - 8 * sx, ey + 22), (ex + 38 * sx, ey + 8), (ex + 10 * sx, ey - 18)]),
               '#0B0B10', None)
        p.path(smooth_d([(ex - 38 * sx, ey + 6), (ex - 6 * sx, ey + 26), (ex + 36 * sx, ey + 10), (ex - 4 * sx, ey + 16)]),
               '#2E4057', None, 'fill-opacity="0.8"')
        p.path(circle_d(ex - 6 * sx, ey - 2, 4), '#C9D6DF', None, 'fill-opacity="0.85"')
    # thin brows below the eyes (she is upside down), slanting up toward the middle
    p.path('M-90,-40 Q-62,-40 -30,-30 M30,-30 Q62,-40 90,-40', 'none', None, 'stroke="#1B2A41" stroke-width="4" stroke-linecap="round"')
    p.path('M-8,48 Q0,38 8,48', 'none', None, 'stroke="#0B0B10" stroke-width="4" stroke-linecap="round"')
    # a grin a touch too long, the tongue hanging out of it, down over her nose
    p.path(smooth_d([(-90, 120), (0, 96), (90, 120), (0, 142)]), '#0B0B10', None)
    p.path(smooth_d([(-28, 112), (-34, 56), (0, 26), (34, 56), (28, 112)]), '#B3121B', 't')
    p.path('M0,104 L0,48', 'none', None, 'stroke="#8C0F0F" stroke-width="4"')
    p.path(face, 'none', 't')
    return p.save('attic/attic_ghost.svg', 'The pale girl hanging upside down between the rafters, tongue out.')


def photo_piece():
    """The bottom-right quarter of the tree frame's photo, from its master, on an ivory border."""
    p = Pic(260, 210, seed=103)
    ph = poly_d([(-104, -84), (104, -84), (104, 84), (-104, 84)])
    p.shadow(ph, 6, 0.5)
    p.path(ph, PAL['ivory'], 't')
    defs, body = wall_photo.quarter_elements_up(3, -96, 77, 192, strokes=(4.0, 2.6, 1.6))
    p.defs.extend(defs)
    p.body.extend(body)
    p.path(poly_d([(-96, -77), (96, -77), (96, 77), (-96, 77)]), 'none', 'h')
    p.path('M-94,75 L-70,52 L-74,34', 'none', None, 'stroke="#EFE6D2" stroke-width="4"')   # the torn corner
    p.rim('M-100,-86 L100,-86', 3, 0.9)
    return p.save('attic/photo_piece_4.svg', 'Photo piece 4 (the bottom-right quarter of the family photo) lying on a beam.')


def ending_dawn():
    p = Pic(3840, 2160, seed=104)
    rng = random.Random(104)
    HZ = -360
    sky = p.lin(0, 1080, 0, HZ, [(0, '#0E1726', 1), (0.45, '#1B2A41', 1), (0.75, '#2E4057', 1), (0.9, '#7F95AB', 1),
                                 (1, '#D8CBB0', 1)])
    p.path(rrect_d(-1920, HZ - 10, 1920, 1080, 0), sky, None)
    p.glow(-700, HZ, 1300, '#F7D08A', 0.5, sy=0.35)
    p.glow(-700, HZ, 500, '#EFE6D2', 0.6, sy=0.4)
    p.lines([[(x, y), (x + 1, y)] for x, y in [(rng.uniform(-1900, 1900), rng.uniform(500, 1060)) for _ in range(60)]],
            PAL['snow'], 5, 'stroke-opacity="0.5"')
    # far hills and a line of pines
    p.path(smooth_d([(-1930, HZ), (-1200, HZ + 90), (-400, HZ + 30), (400, HZ + 110), (1200, HZ + 40), (1930, HZ + 80),
                     (1930, HZ - 60), (-1930, HZ - 60)]), '#7F95AB', None)
    trees = []
    for k in range(70):
        x = -1900 + k * 55 + rng.uniform(-15, 15)
        h = rng.uniform(40, 110)
        trees.append(poly_d([(x - h * 0.25, HZ - 10), (x, HZ - 10 + h), (x + h * 0.25, HZ - 10)]))
    p.path(' '.join(trees), '#2E4057', None)
    # the snowfield
    p.path(smooth_d([(-1930, HZ - 20), (-800, HZ + 10), (600, HZ - 30), (1930, HZ - 5)], close=False)
           + ' L1930,-1090 L-1930,-1090 Z', '#B9C9D6', None)
    p.path(smooth_d([(-1930, -600), (-400, -420), (900, -560), (1930, -480)], close=False)
           + ' L1930,-1090 L-1930,-1090 Z', '#E8EEF2', None)
    p.path(smooth_d([(500, -1090), (1200, -760), (1930, -700)], close=False) + ' L1930,-1090 Z', '#7F95AB', None,
           'fill-opacity="0.5"')
    # the cabin, small and far, its door standing open on a warm dark room
    cx, cy = 520, HZ - 30
    p.path(poly_d([(cx - 90, cy), (cx + 90, cy), (cx + 90, cy + 80), (cx - 90, cy + 80)]), PAL['wood0'], 'h')
    p.path(poly_d([(cx - 115, cy + 70), (cx, cy + 150), (cx + 115, cy + 70)]), PAL['snow'], 'h')
    p.path(rrect_d(cx + 40, cy + 100, cx + 60, cy + 150, 0), PAL['wood0'], 'h')
    p.path(rrect_d(cx - 20, cy, cx + 16, cy + 56, 0), PAL['fire'], 'h')
    p.path(poly_d([(cx + 16, cy), (cx + 34, cy + 6), (cx + 34, cy + 62), (cx + 16, cy + 56)]), PAL['wood1'], 'h')
    p.path(rrect_d(cx - 70, cy + 30, cx - 44, cy + 54, 0), PAL['firecore'], 'h')
    p.stroke('M%s,%s Q%s,%s %s,%s' % (f(cx + 50), f(cy + 152), f(cx + 90), f(cy + 230), f(cx + 40), f(cy + 320)), '#B9C9D6', 12, 0.4)
    # footprints from the open door to us
    steps = []
    for k in range(16):
        t = k / 15
        x = cx + (-350 - cx) * t + 30 * math.sin(k * 1.3) + (12 if k % 2 else -12) * (1 + 3 * t)
        y = cy - 20 + (-1000 - cy) * t ** 1.4
        s = 1 + 5 * t
        steps.append(ellipse_d(x, y, 5 * s, 2.4 * s))
    p.path(' '.join(steps), '#7F95AB', None)
    return p.save('ending/ending_dawn.svg', 'Ending: pale dawn over a snowfield, the cabin far away with its door open.')


if __name__ == '__main__':
    attic_scene(); attic_ghost(); photo_piece(); ending_dawn()
