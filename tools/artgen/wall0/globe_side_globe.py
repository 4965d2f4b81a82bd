# The snow globe on the mantel ("Snow Globe", seen at x6 around (49.9, 43.8)): stand, glass, sky,
# moon and rabbit, the two interiors (tiny cabin; snowman with its snow), the two wheel locks and
# their engravings, the broken globe with its blood, and the break flash.
import math

from globe_side_lib import *  # noqa: F401,F403
from globe_side_scene import WALL, node, get_item, text

GC = (34.0, 73.0)       # globe centre
GR = 100.0              # glass radius
OW = 1.6                # outline: the globe is looked at from x6
SPHERE = Box(GC[0] - GR - 4, GC[1] - GR - 4, GC[0] + GR + 4, GC[1] + GR + 4)
STAND = Box(-104, -136, 172, -14)
WHEEL_Y = -89.0
LOCK1_X = [GC[0] + dx for dx in (-63, -21, 21, 63)]
LOCK2_X = [GC[0] + dx for dx in (-42, 0, 42)]
ENGRAVE = (GC[0], -47.0, 150.0, 26.0)


def sphere_clip(d, r=GR - 1.5):
    return d.clip(circle_d(GC[0], GC[1], r))


def sky():
    d = PropDoc('globe_sky', SPHERE, OW, seed=11)
    d.comment('the painted night inside the glass')
    g = d.lin(0, GC[1] + GR, 0, GC[1] - GR, [(0, '#0E1726', 1), (0.6, '#1B2A41', 1), (1, '#2E4057', 1)])
    d.path(circle_d(GC[0], GC[1], GR - 1), g)
    rng = d.rng
    stars = []
    for _ in range(40):
        a = rng.uniform(0, 2 * math.pi)
        rr = math.sqrt(rng.uniform(0, 1)) * (GR - 8)
        x, y = GC[0] + rr * math.cos(a), GC[1] + rr * math.sin(a)
        if y < GC[1] - 20:
            continue
        stars.append(circle_d(x, y, rng.uniform(0.5, 1.2)))
    d.path(' '.join(stars), PAL['snow'], None, 'opacity="0.85"')
    d.lines([[(GC[0] + 40, 150), (GC[0] + 40, 156)], [(GC[0] + 37, 153), (GC[0] + 43, 153)]], PAL['snow'], 0.8)
    # far snowy hills at the horizon, shared by both interiors
    d.group('clip-path="%s"' % sphere_clip(d))
    d.path(smooth_d([(-70, 0), (-40, 22), (-5, 14), (30, 30), (70, 18), (110, 26), (140, 8), (140, -30), (-70, -30)]),
           '#7F95AB', None, 'opacity="0.8"')
    d.end()
    d.write_prop('Night sky painted inside the snow globe (GlobeSky), in the glass frame.')


MOON = (96.0, 132.0)


def moon():
    b = Box(MOON[0] - 18, MOON[1] - 18, MOON[0] + 18, MOON[1] + 18)
    d = PropDoc('globe_moon', b, 1.2)
    x, y = MOON
    d.path(circle_d(x, y, 16), '#EFE6D2', None, 'opacity="0.18"')
    d.path(circle_d(x, y, 12), PAL['ivory'], 't')
    d.path('M%s,%s A12,12 0 0 0 %s,%s A9,12 0 0 1 %s,%s Z' % (f(x + 2), f(y - 12), f(x + 2), f(y + 12), f(x + 2),
                                                            f(y - 12)), PAL['bone'])
    d.path(circle_d(x - 4, y + 3, 2.4) + ' ' + circle_d(x + 3, y - 4, 1.6) + ' ' + circle_d(x - 2, y - 6, 1.1),
           '#D8CBB0', 'h')
    d.write_prop('The tiny moon in the globe sky (GlobeMoon).')
    return b


# Where the rabbit comes out, on the moon: it runs 94 to the left (the component's fixed move) and
# must stop inside the glass, not over the wall beside the globe.
RABBIT = (96.0, 118.0)


def rabbit():
    b = Box(RABBIT[0] - 16, RABBIT[1] - 16, RABBIT[0] + 16, RABBIT[1] + 20)
    d = PropDoc('globe_rabbit', b, 1.0)
    x, y = RABBIT
    d.comment('a tiny white rabbit let out of the moon, red eyes')
    d.path(ellipse_d(x, y - 4, 10, 8), PAL['snow'], 't')
    d.path(circle_d(x + 6, y + 5, 6), PAL['snow'], 't')
    d.path(ellipse_d(x + 4, y + 15, 2.2, 6) + ' ' + ellipse_d(x + 9, y + 14, 2.2, 6), PAL['snow'], 't')
    d.path(ellipse_d(x + 4, y + 15, 0.9, 4) + ' ' + ellipse_d(x + 9, y + 14, 0.9, 4), PAL['bone'])
    d.path(circle_d(x + 8, y + 6, 1.3), PAL['fresh'])
    d.path(circle_d(x - 9, y - 2, 2.4), PAL['snow'], 'h')
    d.path(ellipse_d(x, y - 8, 8, 3), '#B9C9D6', None, 'opacity="0.7"')
    d.write_prop('The tiny rabbit in the globe (GlobeRabbit).')
    return b


def ground_path(top_y=4.0):
    return smooth_d([(-72, -40), (-70, top_y - 6), (-40, top_y + 6), (0, top_y + 2), (40, top_y + 10), (80, top_y + 2),
                     (120, top_y + 8), (142, top_y - 4), (142, -40)])


def tiny_cabin(d, x, y, door_open=False):
    d.comment('a tiny log cabin, lit window, smoke; a goat stands on its roof')
    d.path(smooth_d([(x - 28, y - 3), (x + 26, y - 3), (x + 30, y + 2), (x - 32, y + 2)]), '#B9C9D6', None)
    d.poly([(x - 22, y), (x + 22, y), (x + 22, y + 22), (x - 22, y + 22)], PAL['wood1'], 't')
    d.lines([[(x - 22, y + 6 * k), (x + 22, y + 6 * k)] for k in (1, 2, 3)], PAL['wood0'], 0.6)
    d.poly([(x - 28, y + 20), (x + 28, y + 20), (x + 16, y + 36), (x - 16, y + 36)], PAL['wood0'], 't')
    d.poly([(x - 28, y + 20), (x + 28, y + 20), (x + 24, y + 25), (x - 24, y + 25)], PAL['snow'], 'h')
    d.poly([(x - 16, y + 36), (x + 16, y + 36), (x + 20, y + 31), (x - 20, y + 31)], PAL['snow'], 'h')
    d.poly([(x + 8, y + 30), (x + 14, y + 30), (x + 14, y + 44), (x + 8, y + 44)], PAL['wood0'], 'h')
    d.path(circle_d(x + 12, y + 50, 3) + ' ' + circle_d(x + 15, y + 56, 4), '#B9C9D6', None, 'opacity="0.6"')
    d.path(rrect_d(x - 16, y + 7, x - 6, y + 15, 1), PAL['fire'], 'h')
    d.path(rrect_d(x - 14, y + 9, x - 8, y + 13, 0.5), PAL['firecore'])
    if door_open:
        d.poly([(x + 4, y), (x + 14, y), (x + 14, y + 15), (x + 4, y + 15)], OUT, 'h')
        d.poly([(x + 14, y), (x + 18, y - 2), (x + 18, y + 14), (x + 14, y + 15)], PAL['wood2'], 'h')
    else:
        d.poly([(x + 4, y), (x + 14, y), (x + 14, y + 15), (x + 4, y + 15)], PAL['wood0'], 'h')
    # the goat on the ridge: a small black silhouette with horns
    gx, gy = x - 4, y + 36
    d.path('M%s,%s l2,4 l8,0 l2,-4 l0,3 l1,5 l-2,2 l3,3 l-1,1 l-3,-2 l-2,1 l-8,0 l-1,-3 Z' % (f(gx - 6), f(gy)),
           OUT)
    d.lines([[(gx + 6, gy + 10), (gx + 9, gy + 14), (gx + 6, gy + 16)]], OUT, 0.8)


def interior_cabin():
    d = PropDoc('globe_g0_cabin', SPHERE, OW, seed=5)
    clip = sphere_clip(d)
    d.group('clip-path="%s"' % clip)
    d.path(ground_path(), PAL['snow'], 't')
    d.path(smooth_d([(-72, -40), (-70, -2), (-20, 4), (20, -6), (60, -2), (142, -10), (142, -40)]), '#B9C9D6', None,
           'opacity="0.8"')
    for (x, y, h) in ((-30, 2, 34), (-46, -2, 26), (108, 6, 30)):
        d.poly([(x, y + h), (x - h * 0.32, y), (x + h * 0.32, y)], PAL['pine0'], 'h')
        d.poly([(x, y + h), (x - h * 0.2, y + h * 0.45), (x + h * 0.2, y + h * 0.45)], PAL['snow'], None,
               'opacity="0.85"')
    tiny_cabin(d, 46, 10)
    # footprints from the edge of the glass to the door, and none back
    d.path(' '.join(ellipse_d(x, y, 1.6, 0.9) for x, y in ((-10, -14), (-2, -11), (8, -12), (16, -9), (26, -8),
                                                           (36, -5), (50, -2), (56, 2))), '#7F95AB')
    d.end()
    d.write_prop('The globe interior of lock 1 (G0): a tiny cabin in white snow.')


def interior_snowman():
    d = PropDoc('globe_g1_snowman', SPHERE, OW, seed=6)
    clip = sphere_clip(d)
    d.group('clip-path="%s"' % clip)
    tiny_cabin(d, 0, 14, door_open=True)
    x, y = 76.0, 6.0
    d.comment('the tiny snowman: coal eyes too wide, a bone for an arm')
    d.path(circle_d(x, y + 10, 14), PAL['snow'], 't')
    d.path(circle_d(x, y + 32, 10), PAL['snow'], 't')
    d.path(circle_d(x, y + 48, 7.5), PAL['snow'], 't')
    d.path(circle_d(x - 3, y + 50, 1.8) + ' ' + circle_d(x + 3, y + 50, 1.8), OUT)
    d.lines([[(x - 3, y + 45), (x, y + 44), (x + 4, y + 45.5)]], OUT, 0.8)
    d.path(' '.join(circle_d(x, y + yy, 1.5) for yy in (26, 32, 38)), OUT)
    d.lines([[(x - 9, y + 34), (x - 22, y + 42)], [(x - 18, y + 40), (x - 20, y + 46)]], PAL['wood0'], 1.6)
    d.lines([[(x + 9, y + 34), (x + 22, y + 40)]], OUT, 3)
    d.lines([[(x + 9, y + 34), (x + 22, y + 40)]], PAL['bone'], 1.6)
    d.path(circle_d(x + 23, y + 41, 2), PAL['bone'], 'h')
    d.path(ellipse_d(x - 3, y + 4, 8, 4), '#B9C9D6', None, 'opacity="0.6"')
    d.end()
    d.write_prop('The globe interior of lock 2 (G1): the tiny snowman, the cabin door open behind it.')


def snow_ground():
    d = PropDoc('globe_snow_ground', SPHERE, OW)
    clip = sphere_clip(d)
    d.group('clip-path="%s"' % clip)
    d.path(ground_path(8), '#FFFFFF', 't')
    d.path(smooth_d([(-72, -40), (-70, 2), (-20, 8), (20, -2), (60, 2), (142, -6), (142, -40)]), '#E8EEF2', None)
    d.path(smooth_d([(-72, -40), (-70, -14), (0, -8), (70, -16), (142, -20), (142, -40)]), '#B9C9D6', None,
           'opacity="0.8"')
    d.end()
    d.write_prop('Snow ground of the snowman interior (GlobeSnowGround); near-white so the red-snow tint colours it.')


# The snowfall's numbers are fixed: flakes start at local y 128 across x -97.5 .. 97.5, fall 153 and
# are scaled to 5-8 %. The parent's scale and offset fit that column inside the glass, and the flake
# is drawn large enough that 5-8 % of it, at that scale, is a flake of about three units.
SNOW_SCALE = 0.62
SNOW_DY = -45.0
FLAKE_R = 36.0


def flake():
    b = Box(GC[0] - FLAKE_R - 4, GC[1] - FLAKE_R - 4, GC[0] + FLAKE_R + 4, GC[1] + FLAKE_R + 4)
    d = PropDoc('globe_snow_flake', b, 0.6)
    d.path(circle_d(GC[0], GC[1], FLAKE_R), '#FFFFFF', None)
    d.path(circle_d(GC[0] - FLAKE_R * 0.27, GC[1] + FLAKE_R * 0.27, FLAKE_R * 0.45), '#E8EEF2')
    d.write_prop('One snow flake inside the globe (GlobeSnowFlakeTemplate), white for the tint.')
    return b


def glass():
    d = PropDoc('globe_glass', SPHERE, OW)
    x, y = GC
    d.comment('the glass: a tinted rim, window and candle reflections, the outline')
    g = d.rad(x, y, GR, [(0, '#B9C9D6', 0), (0.78, '#B9C9D6', 0.04), (1, '#B9C9D6', 0.3)])
    d.path(circle_d(x, y, GR), g)
    d.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(x - GR * 0.9), f(y + GR * 0.12), f(GR * 0.91), f(GR * 0.91),
                                          f(x - GR * 0.55), f(y + GR * 0.7)), 'none', None,
           'stroke="#E8EEF2" stroke-width="5" stroke-linecap="round" opacity="0.45"')
    d.path(ellipse_d(x - 64, y + 58, 6, 3.5), '#FFFFFF', None, 'opacity="0.7"')
    # a small four-pane window reflected on the upper right
    d.path(rrect_d(x + 50, y + 44, x + 64, y + 62, 3), '#B9C9D6', None, 'opacity="0.1"')
    d.path(circle_d(x, y, GR), 'none', 'o')
    d.write_prop('Glass of the intact snow globe (GlobeIntact): tint, reflections, outline; the contents are objects.')


def stand():
    d = PropDoc('globe_stand', STAND, OW, seed=9)
    x = GC[0]
    d.comment('shadow on the mantel, the turned wooden foot, the wheel band, the brass collar')
    d.path(ellipse_d(x + 8, -130, 142, 6), OUT, None, 'opacity="0.5"')
    # foot plinth
    d.path(rrect_d(x - 130, -130, x + 130, -112, 4), PAL['wood0'], 'o')
    d.path(rrect_d(x - 126, -116, x + 126, -112, 2), PAL['wood2'], None, 'opacity="0.7"')
    d.lines([[(x - 120, -124), (x + 120, -124)]], PAL['fire'], 1.2, 'opacity="0.5"')
    # wheel band: dark polished wood, brass edges, the slots painted by the wheels themselves
    d.path(rrect_d(x - 114, -112, x + 114, -70, 5), PAL['wood1'], 'o')
    d.poly([(x - 110, -108), (x - 60, -108), (x - 90, -74), (x - 110, -74)], PAL['wood2'], None, 'opacity="0.45"')
    d.poly([(x + 70, -108), (x + 110, -108), (x + 110, -74), (x + 96, -74)], PAL['wood0'], None, 'opacity="0.6"')
    d.lines([[(x - 112, -108), (x + 112, -108)], [(x - 112, -74), (x + 112, -74)]], PAL['brass'], 2)
    grain = [[(x - 100, -86), (x - 70, -84), (x - 40, -87)], [(x + 60, -96), (x + 90, -94), (x + 104, -97)]]
    d.lines(grain, PAL['wood0'], 0.8)
    # little brass studs at the band ends
    d.path(circle_d(x - 102, -91, 3) + ' ' + circle_d(x + 102, -91, 3), PAL['brass'], 'h')
    # the collar: a flared brass neck holding the glass
    col = 'M%s,-70 L%s,-70 Q%s,-54 %s,-26 L%s,-26 Q%s,-54 %s,-70 Z' % (
        f(x - 96), f(x + 96), f(x + 76), f(x + 70), f(x - 70), f(x - 76), f(x - 96))
    d.path(col, PAL['brass'], 'o')
    d.path('M%s,-70 L%s,-70 Q%s,-54 %s,-26 L%s,-26 Q%s,-54 %s,-70 Z' % (
        f(x + 30), f(x + 96), f(x + 76), f(x + 70), f(x + 40), f(x + 50), f(x + 30)), '#8A6446', None, 'opacity="0.55"')
    d.path('M%s,-68 Q%s,-50 %s,-28' % (f(x - 84), f(x - 70), f(x - 64)), 'none', None,
           'stroke="#E2C48B" stroke-width="3" stroke-linecap="round" opacity="0.8"')
    d.path(ellipse_d(x, -26, 70, 7), '#B08D57', 't')
    d.path(ellipse_d(x, -25, 62, 4.5), PAL['wood0'], None, 'opacity="0.6"')
    # the engraving band: an empty ribbon cartouche (the lettering belongs to each lock)
    d.path('M%s,-57 Q%s,-62 %s,-57 L%s,-37 Q%s,-33 %s,-37 Z' % (f(x - 72), f(x), f(x + 72), f(x + 66), f(x), f(x - 66)),
           '#E2C48B', 'h', 'fill-opacity="0.55"')
    d.write_prop('Stand of the snow globe (GlobeStand): foot, wheel band, collar; always shown.')


def engraving(name, seed, mark):
    ex, ey, ew, eh = ENGRAVE
    b = Box(ex - ew / 2 - 4, ey - eh / 2 - 4, ex + ew / 2 + 4, ey + eh / 2 + 4)
    d = PropDoc(name, b, 1.0, seed=seed)
    rng = d.rng
    d.comment('engraved script, too small to read from here; the message says what it is')
    rows = []
    for row, (y0, x0, x1) in enumerate(((-42, ex - 58, ex + 58), (-51, ex - 50, ex + 50))):
        x = x0
        while x < x1:
            w = rng.uniform(7, 15)
            pts_ = []
            for k in range(7):
                t = k / 6.0
                pts_.append((x + w * t, y0 + math.sin(t * math.pi * rng.uniform(2, 3.4)) * 2.2 + rng.uniform(-0.6, 0.6)))
            rows.append(pts_)
            x += w + rng.uniform(3, 5)
    d.lines(rows, PAL['wood0'], 0.9)
    d.lines([[(p[0] + 0.5, p[1] - 0.6) for p in r_] for r_ in rows], PAL['brasshi'], 0.5, 'opacity="0.7"')
    d.lines(mark, PAL['wood0'], 1.0)
    d.write_prop('Engraving on the globe collar (%s).' % name)
    return b


def wheel_face(x):
    b = Box(x - 17, WHEEL_Y - 20, x + 17, WHEEL_Y + 20)
    d = PropDoc('globe_wheel', b, 1.2)
    d.comment('a brass-rimmed slot with an ivory drum, shaded round')
    d.path(rrect_d(x - 16, WHEEL_Y - 19, x + 16, WHEEL_Y + 19, 4), PAL['brass'], 't')
    d.path(rrect_d(x - 12, WHEEL_Y - 16, x + 12, WHEEL_Y + 16, 2), PAL['ivory'], 'h')
    d.poly([(x - 12, WHEEL_Y + 8), (x + 12, WHEEL_Y + 8), (x + 12, WHEEL_Y + 16), (x - 12, WHEEL_Y + 16)], '#8A6446',
           None, 'opacity="0.45"')
    d.poly([(x - 12, WHEEL_Y - 16), (x + 12, WHEEL_Y - 16), (x + 12, WHEEL_Y - 9), (x - 12, WHEEL_Y - 9)], '#8A6446',
           None, 'opacity="0.55"')
    d.lines([[(x - 11, WHEEL_Y + 17.5), (x + 11, WHEEL_Y + 17.5)]], PAL['brasshi'], 1)
    d.lines([[(x - 11, WHEEL_Y - 17.5), (x + 11, WHEEL_Y - 17.5)]], PAL['fire'], 1, 'opacity="0.6"')
    # ridged thumb edge
    d.lines([[(x + 13.5, WHEEL_Y - 12 + k * 4), (x + 15, WHEEL_Y - 12 + k * 4)] for k in range(7)], OUT, 0.6)
    d.write_prop('One wheel of the globe locks (W1..W4, V1..V3); the digits are drawn over it.')
    return b


def digit(n, x):
    b = Box(x - 17, WHEEL_Y - 20, x + 17, WHEEL_Y + 20)
    d = PropDoc('globe_digit_%d' % n, b, 1.0)
    h = 18.0
    segs = glyph_segs(str(n), x - 0.31 * h, WHEEL_Y - h / 2, h)
    d.lines(segs, PAL['wood0'], 2.6)
    d.lines(segs, OUT, 1.6)
    d.write_prop('Digit %d on a globe-lock wheel, in the wheel frame.' % n)
    return b


def _bowl_x(y, side):
    """x of the sphere's outline at height y (side -1 left, +1 right)."""
    dy = y - GC[1]
    return GC[0] + side * math.sqrt(max(GR * GR - dy * dy, 0.0))


def broken():
    b = Box(-120, -140, 190, 30)
    d = PropDoc('globe_broken', b, OW, seed=13)
    x = GC[0]
    d.comment('the bowl of glass left standing in the collar: the far wall seen through the near one, '
              'both with jagged broken rims, bright edge thickness and a curved sheen')
    base = -24.0
    # rims as (x, y) left to right; the far rim stands higher, the near rim dips in a big bite
    far = [(-0.98, 10), (-0.8, 20), (-0.66, 6), (-0.5, 22), (-0.34, 12), (-0.2, 18), (-0.02, 3), (0.14, 21),
           (0.3, 14), (0.44, 23), (0.6, 8), (0.74, 17), (0.9, 5), (0.98, 11)]
    near = [(-1.0, 20), (-0.86, 2), (-0.74, 14), (-0.6, -6), (-0.44, 6), (-0.3, -12), (-0.12, -2), (0.04, -14),
            (0.2, -4), (0.36, -10), (0.52, 10), (0.64, -2), (0.78, 24), (0.9, 8), (1.0, 18)]

    def rim(pts_):
        out = []
        for t, y in pts_:
            xl, xr = _bowl_x(y, -1), _bowl_x(y, 1)
            out.append((xl + (t + 1) / 2.0 * (xr - xl), y))
        return out

    def side(y0, y1, s, n=6):
        return [(_bowl_x(y0 + (y1 - y0) * i / n, s), y0 + (y1 - y0) * i / n) for i in range(n + 1)]

    far_rim, near_rim = rim(far), rim(near)
    back = side(base, far_rim[0][1], -1) + far_rim + side(far_rim[-1][1], base, 1)
    front = side(base, near_rim[0][1], -1) + near_rim + side(near_rim[-1][1], base, 1)
    # far wall: the inside of the glass, darker and bluer
    gb = d.lin(x - 90, 0, x + 90, 0, [(0, '#2E4057', 0.55), (0.5, '#7F95AB', 0.28), (1, '#2E4057', 0.6)])
    d.poly(back, gb, 'h')
    d.lines([far_rim], '#E8EEF2', 1.1, 'opacity="0.55"')
    # near wall: clearer glass with a cold sheen
    gf = d.lin(x - 95, 0, x + 95, 0, [(0, '#E8EEF2', 0.5), (0.18, '#B9C9D6', 0.16), (0.62, '#B9C9D6', 0.1),
                                      (0.88, '#E8EEF2', 0.32), (1, '#B9C9D6', 0.55)])
    d.poly(front, gf, 'h')
    # broken edge thickness: a bright band just under the near rim, then a hard white lip
    lip = [(px, py - 1.6) for px, py in near_rim[1:-1]]
    d.lines([lip], '#B9C9D6', 2.4, 'opacity="0.75"')
    d.lines([near_rim], '#FFFFFF', 0.9, 'opacity="0.95"')
    # the curved sheen of the sphere: a long highlight on the left, a short one on the right
    d.lines([side(base + 4, 2, -1, 5)], '#FFFFFF', 3.2, 'opacity="0.55" transform="translate(9 0)"')
    d.lines([side(base + 6, -6, 1, 4)], '#FFFFFF', 1.8, 'opacity="0.45" transform="translate(-8 0)"')
    # cracks running down from the bite
    d.lines([[(x - 10, -8), (x - 14, -16), (x - 12, -22)], [(x + 26, -7), (x + 31, -14)],
             [(x + 48, -2), (x + 44, -12), (x + 47, -20)]], '#E8EEF2', 0.7, 'opacity="0.8"')
    # glints on the sharpest tips
    for (sx, sy) in (far_rim[7], near_rim[12], far_rim[3]):
        d.path('M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (
            f(sx), f(sy + 5), f(sx + 1), f(sy + 1), f(sx + 5), f(sy), f(sx + 1), f(sy - 1),
            f(sx), f(sy - 5), f(sx - 1), f(sy - 1), f(sx - 5), f(sy), f(sx - 1), f(sy + 1)), '#FFFFFF', None,
            'opacity="0.9"')
    d.comment('curved shards on the mantel, each with its own lit edge')
    for (sx, sy, a, s) in ((-80, -128, 10, 1.0), (150, -127, -20, 1.2), (-50, -129, 40, 0.8), (120, -129, 70, 0.9),
                           (178, -131, -5, 0.7)):
        p = rots([(sx - 10 * s, sy - 1), (sx - 2 * s, sy + 4 * s), (sx + 11 * s, sy + 7 * s), (sx + 6 * s, sy + 1)],
                 a * 0.2, (sx, sy))
        d.poly(p, '#B9C9D6', 'h', 'fill-opacity="0.5"')
        d.lines([p[1:3]], '#FFFFFF', 0.9, 'opacity="0.9"')
    # a big curved piece leaning on the wheel band
    lean = [(x - 118, -130), (x - 126, -104), (x - 120, -86), (x - 110, -96), (x - 108, -118)]
    d.poly(lean, '#B9C9D6', 'h', 'fill-opacity="0.35"')
    d.lines([[(x - 124, -104), (x - 119, -88)]], '#FFFFFF', 1.4, 'opacity="0.85"')
    d.comment('the little snowman lying in the wreckage, head rolled away, still smiling')
    d.path(circle_d(x - 30, -14, 8), PAL['snow'], 't')
    d.path(circle_d(x - 14, -16, 6), PAL['snow'], 't')
    d.path(circle_d(x + 50, -20, 5), PAL['snow'], 't')
    d.path(circle_d(x + 48, -19, 1.2) + ' ' + circle_d(x + 52, -18, 1.2), OUT)
    d.poly([(x + 50, -21), (x + 57, -22.5), (x + 50, -22.4)], PAL['fire'], None)
    d.write_prop('The broken globe (GlobeBroken): glass stumps, shards, the toppled snowman.')
    return b


def blood_pool():
    b = Box(-96, -140, 166, -14)
    d = PropDoc('globe_blood_pool', b, OW)
    x = GC[0]
    d.comment('blood filling the collar cup, running down the wheel band, pooling on the mantel')
    d.path(ellipse_d(x, -25, 66, 6), PAL['blood'], 't')
    d.path(ellipse_d(x - 10, -24, 40, 3), PAL['fresh'])
    runs = ('M%s,-30 Q%s,-60 %s,-74 L%s,-110 Q%s,-118 %s,-110 L%s,-74 Q%s,-58 %s,-30 Z' % (
        f(x + 40), f(x + 50), f(x + 52), f(x + 54), f(x + 58), f(x + 62), f(x + 62), f(x + 62), f(x + 52)))
    d.path(runs, PAL['blood'], 'h')
    d.path('M%s,-30 Q%s,-50 %s,-68 Q%s,-72 %s,-66 Q%s,-50 %s,-30 Z' % (f(x - 50), f(x - 58), f(x - 60), f(x - 62),
                                                                      f(x - 64), f(x - 60), f(x - 56)), PAL['blood'], 'h')
    d.path(smooth_d([(x + 10, -128), (x + 60, -120), (x + 120, -124), (x + 128, -131), (x + 70, -136), (x + 10, -134)]),
           PAL['blood'], 't')
    d.path(ellipse_d(x + 76, -127, 26, 2.6), PAL['fresh'])
    d.path(ellipse_d(x - 6, -24.5, 12, 1.4), '#FFFFFF', None, 'opacity="0.55"')
    d.write_prop('The pool of blood of the broken globe (BloodPool).')
    return b


def flash():
    b = Box(GC[0] - 170, GC[1] - 170, GC[0] + 170, GC[1] + 170)
    d = PropDoc('globe_break_flash', b, 1)
    g = d.rad(GC[0], GC[1], 168, [(0, '#FFFFFF', 0.95), (0.45, '#FFFFFF', 0.7), (1, '#FFFFFF', 0)])
    d.path(circle_d(GC[0], GC[1], 168), g)
    d.write_prop('White glow over the globe as it bursts (GlobeBreakFlash).')
    return b


def globe_all():
    sky()
    moon()
    rabbit()
    interior_cabin()
    interior_snowman()
    snow_ground()
    flake()
    glass()
    stand()
    # engravings: lock 1 ends with a small star (the tree), lock 2 with a small open hand (the walls)
    ex, ey = ENGRAVE[0], ENGRAVE[1]
    star = [[(ex + 62 + 4 * math.cos(math.radians(90 + k * 144)), ey + 4 + 4 * math.sin(math.radians(90 + k * 144)))
             for k in range(6)]]
    hand = [[(ex + 60, ey + 1), (ex + 60, ey + 6)], [(ex + 62, ey + 1), (ex + 62, ey + 8)],
            [(ex + 64, ey + 1), (ex + 64, ey + 7)], [(ex + 59, ey - 1), (ex + 65, ey - 1), (ex + 66, ey + 3)]]
    engraving('globe_engraving_1', 21, star)
    engraving('globe_engraving_2', 22, hand)
    wheel_face(GC[0])
    for n in range(10):
        digit(n, GC[0])
    broken()
    blood_pool()
    flash()


ROLL = 30.25      # how far a new digit rolls up into place (the wheels' fixed moveY)
GLOBE_VIEW = 'Snow Globe'
PLANCHETTE = '/Screens/WhizzerBoard/SpiritBoard/PlanchetteOnBoard'
SHADOW = '/Cabin/Wall1Anchor/Wall1/ShadowFigure'


def wheels(prefix, parent, xs, test):
    """One lock: a wheel per x, the last one testing the lock with `test` (its own settings). Each
    wheel's digits hang under a strip one roll below the wheel's centre, so a digit rolled in from the
    strip's origin comes to rest on the wheel."""
    out = []
    names = ['%s%d' % (prefix, i + 1) for i in range(len(xs))]
    for i, x in enumerate(xs):
        name = names[i]
        digits = [node('%s_%d' % (name, n), at=(x, WHEEL_Y), z=-0.5, art='globe_digit_%d' % n, order=32,
                       active=(n == 0)) for n in range(10)]
        wheel = {'type': 'SnowGlobeNumber2', 'nowPosition': GLOBE_VIEW,
                 'numbers': ['%s_Strip/%s_%d' % (name, name, n) for n in range(10)], 'moveY': ROLL, 'moveTime': 0.3}
        if i == len(xs) - 1:
            wheel.update(test(names))
        strip = node('%s_Strip' % name, at=(x, WHEEL_Y - ROLL), z=-7.5, children=digits)
        out.append(node(name, at=(x, WHEEL_Y), z=-7, art='globe_wheel', order=31, col=(30, 36), comps=[wheel],
                        children=[strip]))
    return node(parent, at=(GC[0], WHEEL_Y), z=-7, children=out)


def lock_paths(group, names, digits):
    base = WALL + '/GlobeIntact/' + group
    return {'answers': ['%s/%s/%s_Strip/%s_%d' % (base, n, n, n, d) for n, d in zip(names, digits)],
            'buttons': ['%s/%s' % (base, n) for n in names]}


def lock1(names):
    comp = {'type': 'SnowGlobeNumber1'}
    comp.update(lock_paths('G0/Lock1Wheels', names, (7, 3, 9, 1)))
    comp.update({'clearDelayTime': 0.6, 'zoomTime': 2, 'fadeInTime': 0.5, 'zoomDelayTime': 1,
                 'changeNowPosition': 'Inside the Snow Globe', 'fadeOutTime': 1, 'planchette': PLANCHETTE})
    return comp


def lock2(names):
    comp = {'type': 'SnowGlobeNumber3'}
    comp.update(lock_paths('G1/Lock2Wheels', names, (4, 1, 3)))
    comp.update({'clearDelayTime': 0.5, 'snowGlobes': [WALL + '/GlobeIntact/G1/Lock2Wheels', WALL + '/GlobeBreakFlash'],
                 'shadow': SHADOW})
    return comp


def scene():
    ex, ey, ew, eh = ENGRAVE
    gz = -3  # the globe's layers
    g0 = node('G0', art='globe_g0_cabin', order=15, at=GC, z=gz, children=[
        wheels('W', 'Lock1Wheels', LOCK1_X, lock1),
        node('Lock1Engraving', art='globe_engraving_1', order=30, z=-6, col=(ex, ey, ew, eh),
             comps=[text(29)])])
    g1 = node('G1', art='globe_g1_snowman', order=16, at=GC, z=gz, active=False, children=[
        node('GlobeSnowParent', at=(GC[0], GC[1] + SNOW_DY), z=gz - 0.2, scale=SNOW_SCALE, comps=[{
            'type': 'SnowGlobeSnow', 'snowParent': WALL + '/GlobeIntact/G1/GlobeSnowParent',
            'snowOriginal': WALL + '/GlobeIntact/G1/GlobeSnowFlakeTemplate', 'snowMoveMinTime': 1.5,
            'snowMoveMaxTime': 2.5, 'snowInterval': 0.12}]),
        node('GlobeSnowFlakeTemplate', art='globe_snow_flake', order=17, z=gz - 0.2, active=False),
        node('GlobeSnowGround', art='globe_snow_ground', order=15, at=GC, z=gz),
        wheels('V', 'Lock2Wheels', LOCK2_X, lock2),
        node('Lock2Engraving', art='globe_engraving_2', order=30, z=-6, col=(ex, ey, ew, eh),
             comps=[text(30)])])
    sky = node('GlobeSky', art='globe_sky', order=12, at=GC, z=gz + 0.5, children=[
        # once the window's moon has turned red, the globe's moon lets the rabbit out (94 to the left)
        node('GlobeMoon', art='globe_moon', order=13, z=-6, col=(30, 30),
             comps=[{'type': 'SnowGlobeMoon', 'bloodMoon': '/Cabin/Wall0Anchor/Wall0/BloodMoonFull', 'rabbit': '../GlobeRabbit',
                     'moveTime': 0.7}]),
        node('GlobeRabbit', art='globe_rabbit', order=14, z=-7, col=(30, 34), active=False,
             comps=[{'type': 'StartSFX', 'sfxNumber': 59, 'delayTime': 0},
                    {'type': 'Rabbit', 'moveTime': 0.7, 'windowRabbit': '/Cabin/Wall0Anchor/Wall0/WindowRabbit'}])])
    return [
        node('GlobeStand', art='globe_stand', order=19, z=-2),
        node('GlobeIntact', art='globe_glass', order=18, at=GC, z=gz - 0.5, children=[sky, g0, g1]),
        node('GlobeBroken', art='globe_broken', order=21, z=-2.5, active=False, children=[
            node('BloodPool', art='globe_blood_pool', order=22, z=-8, col=(GC[0] + 10, -70, 200, 120),
                 comps=[get_item('Blood', needItemString='Empty glass', useItem=True, falseTextNumber=33,
                                 falseStringTime=3)])]),
        node('GlobeBreakFlash', art='globe_break_flash', order=45, at=GC, z=-9, active=False, comps=[{
            'type': 'SnowGlobeBreak', 'snowGlobes': [WALL + '/GlobeIntact', WALL + '/GlobeBroken'],
            'breakSfxNumber': 27, 'fadeTime': 0.25}]),
    ]
