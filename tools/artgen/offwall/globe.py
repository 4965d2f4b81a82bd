#!/usr/bin/env python3
# Inside the snow globe: the snowman (body and every variant picture), the child's drawing on the
# cabin door, the moon, the sleigh and the snowflake template. Snowman pictures are in the units of
# its figure, whose origin is bg4-local (700, -250).
import math
import random
from common import Pic, PAL, f, poly_d, rrect_d, ellipse_d, circle_d, smooth_d, arc_pts

BALLS = ((0, -165, 185), (0, 85, 128), (0, 275, 88))
NOSE = (0, 262)
SHOULDER = (112, 128)        # right shoulder; the left one is mirrored
BUTTONS = (0, 85)


def snow_ball(p, x, y, r):
    p.path(circle_d(x, y, r), '#B9C9D6', 'o')
    p.path(smooth_d(arc_pts(x - r * 0.12, y + r * 0.1, r * 0.86, r * 0.86, 0, 360, 18)), '#E8EEF2', None)
    p.path(smooth_d([(x + r * 0.2, y - r * 0.95), (x + r * 0.85, y - r * 0.45), (x + r * 0.9, y + r * 0.3),
                     (x + r * 0.6, y - r * 0.2), (x - r * 0.1, y - r * 0.75)]), '#7F95AB', None)
    p.path(circle_d(x, y, r), 'none', 'o')


def body():
    p = Pic(460, 760, 230, 400, seed=61)
    for x, y, r in BALLS:
        snow_ball(p, x, y, r)
    # eyes of coal, a touch too wide apart and too big; a mouth of coal, a touch too long
    hx, hy = BALLS[2][0], BALLS[2][1]
    for sx in (-1, 1):
        p.path(ellipse_d(hx + sx * 36, hy + 22, 15, 17), '#0B0B10', None)
        p.path(circle_d(hx + sx * 36 - 4, hy + 28, 4), '#FFFFFF', None, 'fill-opacity="0.7"')
    mouth = [circle_d(hx + 60 * math.cos(math.radians(a)), hy - 22 + 30 * math.sin(math.radians(a)), 6.5)
             for a in range(200, 345, 20)]
    p.path(' '.join(mouth), '#2B2B2E', 'h')
    p.rim(smooth_d(arc_pts(0, -165, 175, 175, 220, 320, 10), close=False), 4, 0.8)
    return p.save('globe/snowman_body.svg', 'The snowman inside the globe (body; features are separate), figure '
                  'origin at the pivot.'), p.pivot()


def nose(i):
    p = Pic(200, 140, 50, 70, seed=62 + i)
    if i == 0:        # carrot
        d = 'M-6,16 Q60,8 140,-6 Q60,-16 -6,-16 Z'
        p.path(d, PAL['ember'], 't')
        p.path('M-4,6 Q60,2 126,-4', 'none', None, 'stroke="#F2A541" stroke-width="6" stroke-linecap="round"')
        p.lines([[(30, 12), (34, 2)], [(60, 8), (64, -2)], [(92, 4), (95, -4)]], '#0B0B10', 2)
    elif i == 1:      # pine cone
        p.path(ellipse_d(20, 0, 36, 26), PAL['wood1'], 't')
        scales = []
        for k in range(3):
            for j in range(3):
                scales.append('M%s,%s q8,-10 16,0' % (f(0 + 16 * k), f(-12 + 12 * j)))
        p.path(' '.join(scales), 'none', None, 'stroke="#3B2A20" stroke-width="3"')
        p.path(ellipse_d(12, 8, 14, 7), PAL['wood2'], None)
    elif i == 2:      # coal lump
        p.path(poly_d([(-18, 6), (-6, 22), (20, 20), (30, 2), (18, -18), (-8, -16)]), '#2B2B2E', 't')
        p.path(poly_d([(-10, 8), (0, 18), (14, 14), (6, 2)]), '#45454B', None)
    else:             # red button
        p.path(circle_d(0, 0, 22), PAL['berry'], 't')
        p.path(circle_d(0, 0, 14), 'none', None, 'stroke="#8C0F0F" stroke-width="3"')
        p.path(circle_d(-5, 0, 3) + ' ' + circle_d(5, 0, 3), '#0B0B10', None)
        p.path('M-12,10 Q-6,16 2,16', 'none', None, 'stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.6"')
    return p.save('globe/nose_%d.svg' % i, 'Snowman nose %d (one frame for all four), pivot at the nose root.' % i), p.pivot()


def arm(i, side):
    """side +1: the right arm (screen right), -1 the left; drawn pointing out and up from the shoulder."""
    s = side
    p = Pic(380, 320, 40 if s > 0 else 340, 230, seed=70 + i)
    def X(pts_):
        return [(s * x, y) for x, y in pts_]
    main = X([(0, 0), (120, 44), (250, 110), (300, 140)])
    if i == 0:      # birch twig
        p.path(poly_d(main, close=False), 'none', None, 'stroke="#0B0B10" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"')
        p.path(poly_d(main, close=False), 'none', None, 'stroke="#E8EEF2" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"')
        p.lines([X([(60, 24), (66, 18)]), X([(150, 60), (158, 56)]), X([(210, 94), (214, 88)])], '#0B0B10', 6)
        for tw in (X([(250, 110), (270, 170), (262, 200)]), X([(300, 140), (340, 150)]), X([(160, 64), (180, 110)])):
            p.path(poly_d(tw, close=False), 'none', None, 'stroke="#0B0B10" stroke-width="8" stroke-linecap="round"')
            p.path(poly_d(tw, close=False), 'none', None, 'stroke="#3B2A20" stroke-width="4" stroke-linecap="round"')
    elif i == 1:    # broom
        h = X([(0, 0), (230, 100)])
        p.path(poly_d(h, close=False), 'none', None, 'stroke="#0B0B10" stroke-width="18" stroke-linecap="round"')
        p.path(poly_d(h, close=False), 'none', None, 'stroke="#8A6446" stroke-width="10" stroke-linecap="round"')
        head = X([(210, 86), (240, 140), (340, 180), (350, 120), (300, 70), (240, 70)])
        p.path(poly_d(head), PAL['brasshi'], 't')
        p.lines([X([(240, 90), (330, 130)]), X([(236, 110), (334, 156)]), X([(260, 80), (340, 118)])], PAL['brass'], 3)
        p.path(poly_d(X([(214, 80), (232, 120), (250, 112), (234, 74)])), PAL['berry'], 'h')
    elif i == 2:    # mitten on a stick
        h = X([(0, 0), (210, 84)])
        p.path(poly_d(h, close=False), 'none', None, 'stroke="#0B0B10" stroke-width="16" stroke-linecap="round"')
        p.path(poly_d(h, close=False), 'none', None, 'stroke="#5A3E2B" stroke-width="9" stroke-linecap="round"')
        mit = X([(200, 70), (220, 130), (260, 170), (300, 160), (310, 120), (290, 86), (300, 60), (280, 56), (262, 74), (236, 56)])
        p.path(smooth_d(mit), PAL['berry'], 't')
        p.path(poly_d(X([(196, 66), (236, 52), (246, 76), (206, 90)])), PAL['snow'], 'h')
        p.lines([X([(230, 110), (280, 130)]), X([(236, 134), (280, 150)])], PAL['blood'], 3)
    else:           # bone
        b = X([(0, 0), (270, 124)])
        p.path(poly_d(b, close=False), 'none', None, 'stroke="#0B0B10" stroke-width="30" stroke-linecap="round"')
        p.path(poly_d(b, close=False), 'none', None, 'stroke="#D8CBB0" stroke-width="22" stroke-linecap="round"')
        for cx, cy in X([(282, 150), (300, 116)]):
            p.path(circle_d(cx, cy, 22), PAL['ivory'], 't')
        p.path(poly_d(X([(40, 10), (250, 108)]), close=False), 'none', None, 'stroke="#EFE6D2" stroke-width="6" stroke-linecap="round"')
        p.path(circle_d(*X([(150, 70)])[0], 6), PAL['blood'], None, 'fill-opacity="0.7"')
    name = ('right' if s > 0 else 'left')
    return p.save('globe/%s_arm_%d.svg' % (name, i), 'Snowman %s arm %d (one frame for all four), pivot at the '
                  'shoulder.' % (name, i)), p.pivot()


def buttons(i):
    p = Pic(140, 260, seed=80 + i)
    ys = (62, 0, -62)
    for k, y in enumerate(ys):
        x = (-3, 2, -1)[k]
        if i == 0:      # coals
            p.path(poly_d([(x - 14, y + 4), (x - 4, y + 14), (x + 12, y + 12), (x + 15, y - 4), (x + 4, y - 14), (x - 10, y - 12)]), '#2B2B2E', 't')
        elif i == 1:    # red buttons
            p.path(circle_d(x, y, 17), PAL['berry'], 't')
            p.path(circle_d(x - 4, y, 2.6) + ' ' + circle_d(x + 4, y, 2.6), '#0B0B10', None)
        elif i == 2:    # pebbles
            p.path(ellipse_d(x, y, 18, 13), '#7F95AB', 't')
            p.path(ellipse_d(x - 4, y + 4, 9, 5), '#B9C9D6', None)
        else:           # staring eyes, pupils all on the viewer
            p.path(ellipse_d(x, y, 22, 15), PAL['ivory'], 't')
            p.path(circle_d(x, y, 9), PAL['blood'], None)
            p.path(circle_d(x, y, 4.5), '#0B0B10', None)
            p.path('M%s,%s Q%s,%s %s,%s' % (f(x - 22), f(y), f(x), f(y + 22), f(x + 22), f(y)), 'none', None,
                   'stroke="#0B0B10" stroke-width="3"')
    return p.save('globe/buttons_%d.svg' % i, 'Snowman buttons %d (one frame for all four).' % i)


def drawing_paper():
    p = Pic(130, 150, seed=90)
    sheet = poly_d([(-48, 60), (48, 64), (46, -58), (-50, -60)])
    p.shadow(sheet, 4, 0.45)
    p.path(sheet, PAL['ivory'], 'h')
    p.path(poly_d([(28, -58), (46, -58), (46, -40)]), PAL['bone'], 'h')
    # a crayon snowman: carrot nose, broom in its left hand, mitten in its right, red buttons
    p.path(circle_d(0, -22, 18) + ' ' + circle_d(0, 6, 13) + ' ' + circle_d(0, 28, 10), 'none', None,
           'stroke="#2E4057" stroke-width="2.5"')
    p.path('M2,28 L16,26', 'none', None, 'stroke="#D9622B" stroke-width="3" stroke-linecap="round"')
    p.path('M-12,10 L-30,22 M-30,22 L-38,30 M-30,22 L-36,18', 'none', None, 'stroke="#B08D57" stroke-width="2.5" stroke-linecap="round"')
    p.path('M12,10 L28,20', 'none', None, 'stroke="#5A3E2B" stroke-width="2.5" stroke-linecap="round"')
    p.path(circle_d(31, 23, 5), PAL['berry'], None)
    p.path(circle_d(0, 10, 2.5) + ' ' + circle_d(0, 3, 2.5) + ' ' + circle_d(0, -4, 2.5), PAL['berry'], None)
    p.path('M-40,-46 L40,-46', 'none', None, 'stroke="#7F95AB" stroke-width="2" stroke-dasharray="4 6"')
    p.path(circle_d(0, 54, 5), PAL['berry'], 'h')       # the pin
    p.rim('M-46,-56 L42,-55', 2, 0.9)
    return p.save('globe/drawing_paper.svg', "The child's drawing pinned to the cabin door.")


def moon():
    p = Pic(700, 700, seed=91)
    p.glow(0, 0, 340, '#E8EEF2', 0.45, mid=0.3)
    p.path(circle_d(0, 0, 150), PAL['snow'], None, 'stroke="#B9C9D6" stroke-width="8"')
    p.path(smooth_d(arc_pts(20, -10, 130, 130, -60, 120, 12)), '#C9D6DF', None, 'fill-opacity="0.5"')
    p.path(circle_d(-40, 30, 30) + ' ' + circle_d(50, -50, 22) + ' ' + circle_d(30, 60, 12), '#B9C9D6', None,
           'fill-opacity="0.6"')
    return p.save('globe/moon.svg', 'The moon inside the globe.')


def sleigh():
    p = Pic(1300, 420, seed=92)
    K = '#0B0B10'
    # reindeer in front (to the left: the sleigh flies left), then the sleigh with Santa
    for k, x in enumerate((-520, -330)):
        y = 40 - k * 20
        p.path(smooth_d([(x - 70, y), (x - 20, y + 30), (x + 60, y + 26), (x + 80, y), (x + 30, y - 20), (x - 50, y - 20)]), K, None)
        p.path(smooth_d([(x - 70, y + 6), (x - 100, y + 50), (x - 120, y + 52), (x - 112, y + 30)]), K, None)
        p.lines([[(x - 110, y + 52), (x - 130, y + 100), (x - 150, y + 110)], [(x - 120, y + 80), (x - 100, y + 110)],
                 [(x - 40, y - 16), (x - 90, y - 50)], [(x + 50, y - 14), (x + 90, y - 60)],
                 [(x - 20, y - 18), (x - 10, y - 70)], [(x + 60, y - 16), (x + 40, y - 66)]], K, 10)
    p.path(poly_d([(-240, 10), (-20, 0), (140, 0)], close=False), 'none', None, 'stroke="#0B0B10" stroke-width="5"')
    p.path(smooth_d([(100, -30), (130, 60), (300, 70), (360, 20), (330, -40), (140, -50)]), K, None)
    p.path('M80,-70 Q220,-90 380,-60 Q400,-40 380,-30', 'none', None, 'stroke="#0B0B10" stroke-width="10" stroke-linecap="round"')
    p.path(smooth_d([(220, 60), (200, 120), (240, 170), (280, 130), (270, 70)]), K, None)
    p.path(circle_d(245, 180, 26), K, None)
    p.path(smooth_d([(320, 40), (330, 150), (420, 140), (400, 40)]), K, None)
    return p.save('globe/sleigh.svg', "Silhouette of Santa's sleigh and reindeer, flying left.")


def flake():
    p = Pic(48, 48, seed=93)
    arms = []
    for k in range(6):
        a = math.radians(60 * k)
        arms.append([(0, 0), (18 * math.cos(a), 18 * math.sin(a))])
    p.lines(arms, '#E8EEF2', 4)
    p.path(circle_d(0, 0, 4), '#FFFFFF', None)
    return p.save('globe/inside_flake.svg', 'One snowflake inside the globe (template of the snowfall).')


if __name__ == '__main__':
    print(body()[1])
    for i in range(4):
        print(nose(i)[1], arm(i, -1)[1], arm(i, 1)[1]); buttons(i)
    drawing_paper(); moon(); sleigh(); flake()
