# The wreath on the chimney breast ("Christmas Wreath", x3 around (0, 200)): the empty trophy plaque,
# the photo quarter tucked in the holly, the mounted reindeer head (with the axe in its antler, bare,
# screaming), its eyes, the falling axe and the axe on the mantel, the white rabbit head.
import math

from globe_side_lib import *  # noqa: F401,F403
from globe_side_scene import node, get_item, text
import globe_side_photo as photo

WC = (0.0, 330.0)
OW = 3.0
HEAD = Box(-420, 150, 400, 590)
AXE_HANG = Box(-405, 240, -255, 520)
AXE_LYING = Box(-480, -174, -180, -26)
FUR0, FUR1, FUR2 = '#8A6446', '#5A3E2B', '#3B2A20'
BONE0, BONE1 = '#EFE6D2', '#D8CBB0'


def shield(d, cx, cy, w, h, fill=PAL['wood1']):
    top = cy + h / 2
    pts_ = [(cx - w / 2, top), (cx + w / 2, top), (cx + w / 2, cy - h * 0.05), (cx, cy - h / 2), (cx - w / 2, cy - h * 0.05)]
    d.path(smooth_d([(cx - w / 2, top), (cx, top + 8), (cx + w / 2, top), (cx + w / 2 + 2, cy), (cx + w * 0.3, cy - h * 0.36),
                     (cx, cy - h / 2), (cx - w * 0.3, cy - h * 0.36), (cx - w / 2 - 2, cy)], k=0.5), fill, 'o')
    return pts_


def plaque():
    b = Box(-88, 228, 88, 432)
    d = PropDoc('wreath_plaque', b, OW)
    x, y = WC
    d.comment('a dark oak trophy shield: bolt holes, a paler patch where a head hung, a dried run from the holes')
    d.path(ellipse_d(x + 6, y - 8, 80, 96), OUT, None, 'opacity="0.35"')
    shield(d, x, y, 150, 184, PAL['wood1'])
    d.path(smooth_d([(x - 60, y + 84), (x, y + 90), (x + 60, y + 84), (x + 58, y + 10), (x + 26, y - 50), (x, y - 70),
                     (x - 26, y - 50), (x - 58, y + 10)]), PAL['wood2'], 'h', 'fill-opacity="0.55"')
    d.path(ellipse_d(x, y + 14, 40, 52), PAL['wood2'], None, 'opacity="0.5"')
    d.path(ellipse_d(x, y + 14, 40, 52), 'none', None, 'stroke="%s" stroke-width="1.6" opacity="0.6"' % PAL['wood0'])
    for hx, hy in ((-16, 44), (16, 44), (0, -10)):
        d.path(circle_d(x + hx, y + hy, 5), OUT)
    d.path('M%s,%s q-2,-20 1,-34 q3,6 2,34 z M%s,%s q-1,-14 2,-26 q2,8 1,26 z' % (f(x - 16), f(y + 40), f(x + 16), f(y + 40)),
           PAL['blood'], None, 'opacity="0.85"')
    d.path('M%s,%s Q%s,%s %s,%s' % (f(x - 58), f(y - 18), f(x), f(y - 96), f(x + 58), f(y - 18)), 'none', None,
           'stroke="%s" stroke-width="2.2" stroke-linecap="round" opacity="0.55"' % PAL['fire'])
    d.write_prop('The empty trophy plaque in the wreath centre (EmptyPlaque).')


def tucked_piece():
    b = Box(92, 370, 212, 470)
    d = PropDoc('wreath_photo_piece', b, 2.4)
    d.comment('the top-left quarter of the photo, small and bent, stuck in the holly')
    q = photo.QUARTERS[0][2]
    d.group('transform="translate(152 424) rotate(-14) scale(0.36) translate(%s %s)"' % (f(-q.c[0]), f(-q.c[1])))
    d.group('clip-path="%s"' % d.clip(poly_d(rect_pts(q.x0, q.y0, q.x1, q.y1))))
    photo.master(d)
    d.end()
    d.path(poly_d(rect_pts(q.x0, q.y0, q.x1, q.y1)), 'none', None, 'stroke="#0B0B10" stroke-width="7"')
    d.end()
    # two holly leaves over its lower edge, a warm glint on the glossy paper
    for px, py, a in ((120, 388, 200), (178, 380, -20)):
        r = math.radians(a)
        ex, ey = px + 40 * math.cos(r), py + 40 * math.sin(r)
        nx, ny = -(ey - py) / 40 * 11, (ex - px) / 40 * 11
        d.poly([(px, py), (px + (ex - px) * 0.3 + nx, py + (ey - py) * 0.3 + ny), ((px + ex) / 2 + nx * 0.4, (py + ey) / 2 + ny * 0.4),
                (px + (ex - px) * 0.7 + nx, py + (ey - py) * 0.7 + ny), (ex, ey), (px + (ex - px) * 0.7 - nx, py + (ey - py) * 0.7 - ny),
                ((px + ex) / 2 - nx * 0.4, (py + ey) / 2 - ny * 0.4), (px + (ex - px) * 0.3 - nx, py + (ey - py) * 0.3 - ny)],
               PAL['pine1'], 't')
    d.path(circle_d(150, 386, 7) + ' ' + circle_d(161, 381, 6), PAL['fresh'], 'h')
    d.lines([[(110, 428), (122, 462)]], PAL['fire'], 2, 'opacity="0.7"')
    d.write_prop('Photo piece 1 tucked in the wreath holly (PhotoPiece1Pickup).')


# ---------------------------------------------------------------- the axe
def axe_points(butt, deg, L=240):
    """The axe in its own frame (butt at 0, 0, handle up +y, blade to -x), placed at butt, turned deg."""
    def T(pts_):
        return [(butt[0] + p[0] * math.cos(math.radians(deg)) - p[1] * math.sin(math.radians(deg)),
                 butt[1] + p[0] * math.sin(math.radians(deg)) + p[1] * math.cos(math.radians(deg))) for p in pts_]
    handle = T([(-6, 0), (6, 0), (7, L * 0.5), (5, L - 4), (-5, L - 4), (-7, L * 0.5)])
    head = T([(-10, L - 34), (14, L - 30), (16, L + 4), (-10, L + 8), (-28, L + 4), (-58, L + 30), (-70, L - 4),
              (-66, L - 52), (-54, L - 70), (-30, L - 30)])
    bevel = T([(-58, L + 30), (-70, L - 4), (-66, L - 52), (-54, L - 70), (-60, L - 44), (-62, L - 4)])
    cheek = T([(-10, L - 24), (10, L - 22), (10, L), (-10, L + 2)])
    wrap = T([(-7, 6), (7, 6), (7, 38), (-7, 38)])
    wraps = [T([(-7, y), (7, y + 5)]) for y in (12, 20, 28, 36)]
    stain = T([(-66, L - 30), (-48, L - 20), (-40, L - 40), (-56, L - 58)])
    grain = [T([(1, 44), (2, L * 0.5), (0, L - 40)])]
    return handle, head, bevel, cheek, wrap, wraps, stain, grain


def draw_axe(d, butt, deg, L=240):
    handle, head, bevel, cheek, wrap, wraps, stain, grain = axe_points(butt, deg, L)
    d.poly(handle, FUR0, 't')
    d.lines(grain, FUR1, 1.4)
    d.poly(wrap, PAL['wood0'], 'h')
    d.lines(wraps, PAL['wood2'], 1.2)
    d.poly(head, PAL['iron'], 't')
    d.poly(bevel, '#B9C9D6', 'h')
    d.poly(cheek, '#45454B', None)
    d.path(smooth_d(stain), PAL['blood'], None, 'opacity="0.85"')


AXE_BUTT = (-338.0, 262.0)
AXE_DEG = 2.0


def axe_hanging():
    d = PropDoc('axe_falling', AXE_HANG, OW)
    draw_axe(d, AXE_BUTT, AXE_DEG)
    d.write_prop('The axe as it hangs from the antler and falls (AxeFalling), blade up.')


def axe_lying():
    d = PropDoc('axe_on_mantel', AXE_LYING, OW)
    d.comment('the axe lying on the mantel shelf, handle to the right, blade standing up')
    d.path(ellipse_d(-330, -120, 140, 5), OUT, None, 'opacity="0.45"')
    draw_axe(d, (-452, -111), -90, 230)
    d.lines([[(-440, -116), (-212, -116)]], PAL['fire'], 1.6, 'opacity="0.5"')
    d.write_prop('The axe lying on the mantel (AxeOnMantel).')


# ---------------------------------------------------------------- the reindeer
def antler(d, side, notch=False):
    s = side
    beam = [(s * 26, 420), (s * 70, 462), (s * 150, 476), (s * 240, 468), (s * 320, 474), (s * 372, 506)]
    tines = [[(s * 90, 468), (s * 96, 522)], [(s * 150, 476), (s * 168, 532)], [(s * 240, 468), (s * 260, 528)],
             [(s * 320, 474), (s * 330, 524)], [(s * 200, 472), (s * 212, 436)]]
    d.lines([beam] + tines, OUT, 20)
    d.lines([beam] + tines, BONE1, 13)
    d.lines([[(p[0], p[1] + 3) for p in beam[1:]]], BONE0, 4, 'opacity="0.8"')
    d.lines([[(p[0] - s * 1, p[1] - 4) for p in beam[1:]]], FUR0, 3, 'opacity="0.6"')
    if notch:
        d.path('M%s,462 l12,14 l10,-12 z' % f(s * 330), OUT)


def head_base(d):
    x, y = WC
    d.comment('the mount: a bigger shield behind the neck')
    shield(d, x, y - 10, 190, 230, PAL['wood0'])
    d.path(smooth_d([(x - 80, y + 90), (x, y + 96), (x + 80, y + 90), (x + 76, y), (x + 40, y - 70), (x, y - 100),
                     (x - 40, y - 70), (x - 76, y)]), PAL['wood1'], 'h', 'fill-opacity="0.7"')
    d.comment('neck and face, light from the top left')
    neck = smooth_d([(x - 78, y - 40), (x - 70, y + 50), (x, y + 70), (x + 70, y + 50), (x + 78, y - 40), (x + 40, y - 70),
                     (x - 40, y - 70)])
    d.path(neck, FUR1, 'o')
    face = smooth_d([(x - 60, y + 90), (x - 28, y + 112), (x + 28, y + 112), (x + 60, y + 90), (x + 52, y + 20),
                     (x + 40, y - 50), (x + 30, y - 96), (x, y - 106), (x - 30, y - 96), (x - 40, y - 50), (x - 52, y + 20)])
    d.path(face, FUR0, 'o')
    d.path(smooth_d([(x + 10, y + 108), (x + 56, y + 86), (x + 48, y + 10), (x + 34, y - 60), (x + 20, y - 98), (x + 24, y - 40),
                     (x + 30, y + 40)]), FUR1, None, 'opacity="0.65"')
    d.path(smooth_d([(x - 20, y - 40), (x, y - 30), (x + 20, y - 40), (x + 24, y - 90), (x, y - 102), (x - 24, y - 90)]),
           BONE1, None, 'opacity="0.7"')
    # fur tufts at the neck's edge
    d.lines([[(x - 70 + k * 14, y - 56 - (k % 2) * 6), (x - 66 + k * 14, y - 70)] for k in range(11)], FUR2, 2.4)
    # ears
    for s in (-1, 1):
        ear = [(x + s * 50, y + 80), (x + s * 118, y + 110), (x + s * 130, y + 96), (x + s * 104, y + 70), (x + s * 56, y + 56)]
        d.path(smooth_d(ear), FUR0, 't')
        d.path(smooth_d([(x + s * 60, y + 76), (x + s * 110, y + 98), (x + s * 100, y + 80), (x + s * 62, y + 66)]), BONE1, None,
               'opacity="0.8"')


def eye_sockets(d, look_down=0.0, rolled=False):
    x, y = WC
    for s in (-1, 1):
        ex, ey = x + s * 34, y + 50
        d.path(ellipse_d(ex, ey, 22, 17), FUR2, 'h')
        d.path(ellipse_d(ex, ey, 18, 13), PAL['bone'], 'h')
        if rolled:
            d.path(ellipse_d(ex, ey + 10, 10, 4), OUT)
            d.lines([[(ex - 10, ey - 4), (ex - 4, ey)], [(ex + 10, ey - 5), (ex + 3, ey - 1)]], PAL['fresh'], 1.4)
        elif look_down is not None and look_down > 0:
            pupils(d, look_down, only=s)


def pupils(d, dy=0.0, only=None):
    x, y = WC
    for s in ((only,) if only else (-1, 1)):
        ex, ey = x + s * 34 + s * 2, y + 50 - dy
        d.path(circle_d(ex, ey, 11), OUT)
        d.path(circle_d(ex, ey, 6), PAL['blood'], None, 'opacity="0.5"')
        d.path(circle_d(ex - 4, ey + 4, 3), '#FFFFFF', None, 'opacity="0.9"')


def nose_mouth(d, scream=False):
    x, y = WC
    d.path(ellipse_d(x, y - 76, 34, 24), BONE1, 'h')
    if scream:
        d.path(smooth_d([(x - 30, y - 80), (x, y - 70), (x + 30, y - 80), (x + 26, y - 132), (x, y - 150), (x - 26, y - 132)]),
               OUT, 't')
        d.path(smooth_d([(x - 18, y - 118), (x, y - 110), (x + 18, y - 118), (x + 14, y - 140), (x - 14, y - 140)]), PAL['blood'])
        d.path(' '.join(poly_d([(x + tx - 4, y - 82), (x + tx + 4, y - 82), (x + tx, y - 94)]) for tx in (-20, -10, 0, 10, 20)),
               BONE0, 'h')
    else:
        d.path('M%s,%s Q%s,%s %s,%s' % (f(x - 26), f(y - 100), f(x), f(y - 118), f(x + 26), f(y - 100)), 'none', None,
               'stroke="#0B0B10" stroke-width="3" stroke-linecap="round"')
        d.lines([[(x, y - 92), (x, y - 104)]], OUT, 2.4)
    # the red nose, too big, glossy
    d.path(circle_d(x, y - 62, 22), PAL['fresh'], 't')
    d.path(ellipse_d(x + 6, y - 70, 12, 8), PAL['blood'], None, 'opacity="0.9"')
    d.path(ellipse_d(x - 8, y - 54, 7, 5), PAL['snow'], None, 'opacity="0.8"')


def reindeer(name, mode):
    d = PropDoc(name, HEAD, OW, seed=41)
    head_base(d)
    antler(d, 1)
    if mode == 'axe':
        draw_axe(d, AXE_BUTT, AXE_DEG)
        antler(d, -1)
        # the beam drawn again over the blade's bite, and split wood round it
        d.lines([[(-300, 471), (-340, 482)]], OUT, 20)
        d.lines([[(-300, 471), (-340, 482)]], BONE1, 13)
        d.lines([[(-318, 494), (-322, 502)], [(-332, 472), (-328, 466)]], OUT, 2)
    else:
        antler(d, -1, notch=True)
    if mode == 'axe':
        eye_sockets(d, look_down=None)
    elif mode == 'bare':
        eye_sockets(d, look_down=6)
    else:
        eye_sockets(d, rolled=True)
    nose_mouth(d, scream=(mode == 'scream'))
    if mode == 'scream':
        d.path('M-40,362 q-4,-20 2,-46 q6,22 -2,46 z M40,362 q-6,-24 2,-52 q6,26 -2,52 z', PAL['fresh'], 'h')
    x, y = WC
    d.path('M%s,%s Q%s,%s %s,%s' % (f(x - 60), f(y - 70), f(x), f(y - 112), f(x + 60), f(y - 70)), 'none', None,
           'stroke="%s" stroke-width="2.4" stroke-linecap="round" opacity="0.5"' % PAL['fire'])
    d.write_prop('Mounted reindeer head, %s, in the frame shared by the three reindeer heads.' % mode)


EYE_BOX = Box(-52, 366, 56, 394)


def reindeer_eyes():
    d = PropDoc('reindeer_eye', EYE_BOX, OW)
    d.comment('the glass eyes of the reindeer; they roll down to the axe')
    pupils(d, 0)
    d.write_prop('Glass eyes of the reindeer head (ReindeerEye).')


RABBIT = Box(-140, 190, 140, 600)


def rabbit_head():
    d = PropDoc('rabbit_head', RABBIT, OW, seed=43)
    x, y = WC
    shield(d, x, y - 10, 190, 230, PAL['wood0'])
    d.comment('a white rabbit head with red eyes: ears too long, a grin too wide')
    for s in (-1, 1):
        ear = smooth_d([(x + s * 20, y + 60), (x + s * 40, y + 200), (x + s * 70, y + 254), (x + s * 86, y + 230), (x + s * 70, y + 130),
                        (x + s * 52, y + 52)])
        d.path(ear, PAL['snow'], 'o')
        d.path(smooth_d([(x + s * 34, y + 80), (x + s * 50, y + 190), (x + s * 70, y + 230), (x + s * 70, y + 140), (x + s * 50, y + 76)]),
               BONE1, None, 'opacity="0.8"')
    face = smooth_d([(x - 76, y + 20), (x - 60, y + 76), (x, y + 96), (x + 60, y + 76), (x + 76, y + 20), (x + 56, y - 50), (x, y - 76),
                     (x - 56, y - 50)])
    d.path(face, PAL['snow'], 'o')
    d.path(smooth_d([(x + 20, y + 90), (x + 70, y + 40), (x + 60, y - 40), (x + 20, y - 70), (x + 40, y)]), '#B9C9D6', None,
           'opacity="0.8"')
    for s in (-1, 1):
        d.path(circle_d(x + s * 30, y + 24, 15), PAL['fresh'], 't')
        d.path(circle_d(x + s * 30, y + 24, 6), PAL['blood'])
        d.path(circle_d(x + s * 30 - 5, y + 29, 3), '#FFFFFF', None, 'opacity="0.9"')
    d.path(poly_d([(x - 9, y - 8), (x + 9, y - 8), (x, y - 18)]), BONE1, 'h')
    d.path('M%s,%s Q%s,%s %s,%s' % (f(x - 46), f(y - 20), f(x), f(y - 52), f(x + 46), f(y - 20)), 'none', None,
           'stroke="#0B0B10" stroke-width="3" stroke-linecap="round"')
    d.path(rrect_d(x - 10, y - 48, x - 1, y - 30, 2) + ' ' + rrect_d(x + 1, y - 48, x + 10, y - 30, 2), BONE0, 'h')
    d.lines([[(x + s * 14, y - 14 + k * 6), (x + s * 64, y - 6 + k * 10)] for s in (-1, 1) for k in range(3)], PAL['snowsh'],
            1.4)
    d.path('M%s,%s Q%s,%s %s,%s' % (f(x - 60), f(y - 40), f(x), f(y - 84), f(x + 60), f(y - 40)), 'none', None,
           'stroke="%s" stroke-width="2.4" stroke-linecap="round" opacity="0.5"' % PAL['fire'])
    d.write_prop('The white rabbit head mounted in place of the reindeer (RabbitHead).')


def wreath_all():
    plaque()
    tucked_piece()
    axe_hanging()
    axe_lying()
    reindeer('reindeer_head_axe', 'axe')
    reindeer('reindeer_head_bare', 'bare')
    reindeer('reindeer_head_scream', 'scream')
    reindeer_eyes()
    rabbit_head()


# The reindeer rolls its eye and drops the axe from its antler to the mantel (game.md, axe and reindeer).
RUDOLF = {'type': 'Rudolf', 'nowPosition': 'Christmas Wreath', 'eye': 'ReindeerEye',
          'axs': ['../../AxeFalling', '../../AxeOnMantel'], 'delayTime1': 0.5, 'eyeMoveY': 6, 'eyeMoveTime': 0.4,
          'delayTime2': 0.6, 'axMoveY': -480, 'axMoveTime': 0.5, 'delayTime3': 0.6,
          'rudolfs': ['.', '../ReindeerHeadBare']}


def scene():
    head_col = (0, 360, 560, 360)
    return [
        node('EmptyPlaque', art='wreath_plaque', order=30, z=-6, col=(0, 330, 150, 184), comps=[text(26)]),
        node('PhotoPiece1Pickup', art='wreath_photo_piece', order=34, z=-8, col=(150, 424, 110, 92),
             comps=[get_item('Photo piece 1')]),
        node('ReindeerGroup', at=WC, z=0, active=False, children=[
            node('ReindeerHeadAxe', art='reindeer_head_axe', order=35, z=-7, col=head_col, comps=[RUDOLF], children=[
                node('ReindeerEye', art='reindeer_eye', order=36, z=-7.5)]),
            node('ReindeerHeadBare', art='reindeer_head_bare', order=35, z=-7, col=head_col, active=False),
            node('ReindeerHeadScream', art='reindeer_head_scream', order=35, z=-7, col=head_col, active=False)]),
        node('AxeFalling', art='axe_falling', order=37, z=-8, active=False,
             comps=[{'type': 'StartSFX', 'sfxNumber': 47, 'delayTime': 0}]),
        node('AxeOnMantel', art='axe_on_mantel', order=37, z=-8, active=False, col=(-330, -82, 260, 80),
             comps=[get_item('Axe')]),
        node('RabbitHead', art='rabbit_head', order=35, z=-7, active=False),
    ]
