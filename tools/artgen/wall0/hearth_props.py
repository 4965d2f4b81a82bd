# The hearth props of wall 0 seen in the room overview: the rocking chair, the stockings and their
# votive cups, the cupboard doors with the dial padlock. Everything is drawn in wall units.
import math

from hearth_lib import *
from hmart.geom import arc_pts

WOOD = dict(dk=PAL['wood_dk'], xdk=PAL['wood_xdk'], m=PAL['wood0'], l=PAL['wood1'], hi=PAL['wood2'])
RIM = PAL['fire']


def rim(doc, segs, w=3, a=0.55):
    """The faint candle-coloured line inside the lower edge that marks an interactive thing."""
    doc.lines(segs, RIM, w, 'opacity="%s"' % a)


def bar(doc, p0, p1, w, fill, cls='o'):
    """A straight wooden or iron member of width w from p0 to p1."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L * w / 2, dx / L * w / 2
    doc.poly([(p0[0] + nx, p0[1] + ny), (p1[0] + nx, p1[1] + ny), (p1[0] - nx, p1[1] - ny),
              (p0[0] - nx, p0[1] - ny)], fill, cls=cls)


def band_d(pts_top, pts_bot):
    return poly_d(pts_top + pts_bot[::-1])


# ---------------------------------------------------------------- rocking chair

def rocking_chair():
    """A tall spindle-back rocking chair turned toward the fire, a wool throw over its back."""
    doc = Prop('rocking_chair', (-1190, -1062, -810, -455), (-1000, -1040), 55)
    # rockers: the far one first, darker
    def rocker(dx, dy, fill):
        top = arc_pts(-1000 + dx, -760 + dy, 182, 282, 212, 328)
        bot = arc_pts(-1000 + dx, -760 + dy, 182, 300, 212, 328)
        doc.path(band_d(top, bot), fill, 'o')
    rocker(26, 12, WOOD['dk'])
    # far legs and far back stile
    bar(doc, (-1066, -1010), (-1074, -800), 18, WOOD['dk'])
    bar(doc, (-868, -1020), (-872, -800), 18, WOOD['dk'])
    bar(doc, (-1072, -800), (-1098, -490), 18, WOOD['dk'])
    rocker(0, 0, WOOD['m'])
    top = arc_pts(-1000, -760, 182, 282, 222, 318)
    doc.lines([top], WOOD['hi'], 4, 'opacity="0.7"')
    rim(doc, [arc_pts(-1000, -760, 182, 296, 236, 304)])
    # spindles of the back, between the seat and the top rail
    for i in range(5):
        x0 = -1110 + i * 17
        doc.lines([[(x0, -792), (x0 - 20 - i * 1.5, -520)]], OUT, 13)
        doc.lines([[(x0, -792), (x0 - 20 - i * 1.5, -520)]], WOOD['l'], 7)
    # near back stile with finial
    bar(doc, (-1128, -800), (-1158, -478), 22, WOOD['m'])
    doc.path(circle_d(-1159, -470, 15), WOOD['l'], 'o')
    doc.lines([[(-1124, -790), (-1152, -490)]], WOOD['hi'], 4, 'opacity="0.6"')
    # curved top rail
    doc.path('M-1170,-532 Q-1110,-500 -1060,-512 L-1062,-540 Q-1112,-528 -1168,-560 Z', WOOD['l'], 'o')
    doc.lines([[(-1160, -536), (-1112, -520), (-1068, -520)]], WOOD['hi'], 3)
    # the throw: a red knitted blanket over the top rail, hanging down the back
    throw = 'M-1182,-520 Q-1130,-478 -1054,-500 L-1040,-640 Q-1080,-632 -1094,-660 Q-1120,-640 -1150,-668 Q-1170,-640 -1196,-650 Z'
    doc.path(throw, '#8C0F0F', 'o')
    doc.path('M-1176,-530 Q-1128,-496 -1060,-512 L-1056,-560 Q-1120,-540 -1180,-572 Z', PAL['fresh'], None,
             'opacity="0.75"')
    doc.lines([[(-1190, -600), (-1120, -590), (-1048, -600)], [(-1192, -624), (-1120, -614), (-1046, -624)]],
              PAL['ivory'], 4, 'opacity="0.7"')
    doc.lines([[(x, -650 + (x % 3) * 4), (x + 2, -676 + (x % 3) * 4)] for x in range(-1188, -1050, 14)],
              PAL['fresh'], 4)
    # seat: lit top surface, dark front
    doc.poly([(-1150, -802), (-860, -802), (-838, -780), (-1120, -772)], WOOD['l'], 'o')
    doc.poly([(-1150, -802), (-860, -802), (-860, -830), (-1150, -830)], WOOD['m'], 'o')
    doc.lines([[(-1140, -785), (-880, -790)]], WOOD['hi'], 3, 'opacity="0.7"')
    rim(doc, [[(-1144, -824), (-866, -824)]])
    # near legs
    bar(doc, (-1120, -1000), (-1130, -830), 22, WOOD['m'])
    bar(doc, (-910, -1016), (-904, -830), 22, WOOD['m'])
    doc.lines([[(-1125, -990), (-1132, -840)], [(-914, -1006), (-909, -840)]], WOOD['hi'], 4, 'opacity="0.5"')
    # stretcher
    bar(doc, (-1120, -930), (-910, -940), 14, WOOD['dk'])
    # near arm: from the stile to the front post, ending in a scroll
    bar(doc, (-904, -830), (-900, -700), 20, WOOD['m'])
    doc.path('M-1136,-688 Q-1020,-668 -900,-688 Q-870,-694 -872,-716 Q-876,-736 -900,-726 Q-1020,-702 -1132,-716 Z',
             WOOD['l'], 'o')
    doc.path(circle_d(-884, -712, 9), WOOD['dk'], 'h')
    doc.lines([[(-1120, -696), (-1010, -684), (-912, -698)]], WOOD['hi'], 3)
    # knitting left on the seat: a grey-blue ball of wool with two needles, one not quite wool
    doc.path(circle_d(-960, -772, 26), PAL['snowsh'], 't')
    doc.lines([[(-978, -760), (-942, -788)], [(-982, -780), (-944, -756)], [(-970, -792), (-940, -770)]],
              PAL['night2'], 3)
    doc.lines([[(-1000, -800), (-930, -742)]], OUT, 8)
    doc.lines([[(-1000, -800), (-930, -742)]], PAL['bone'], 4)
    doc.lines([[(-988, -744), (-912, -790)]], OUT, 8)
    doc.lines([[(-988, -744), (-912, -790)]], PAL['bone'], 4)
    doc.path(circle_d(-912, -790, 5), PAL['bone'], 'h')   # a knuckle end: the needle is a bone
    return doc


# ---------------------------------------------------------------- stockings

SOCK_Y = -330                # every stocking's origin (slot centre) height
CUFF_TOP = -226


def sock_outline(x):
    """Leg, heel, foot and toe of a stocking hanging at slot x (the toe points right)."""
    return ('M%s,-290 L%s,-412 Q%s,-482 %s,-480 L%s,-480 Q%s,-478 %s,-440 Q%s,-402 %s,-400 '
            'Q%s,-392 %s,-380 L%s,-290 Z' % tuple(f(v) for v in (
                x - 66, x - 66, x - 66, x - 8, x + 86, x + 132, x + 132, x + 128, x + 96, x + 70, x + 62, x + 62)))


def stocking(doc, x, loop=True, fat=0.0, cuff=True, body=True):
    """One stocking. fat > 0 swells it (the stuffed one)."""
    rng = doc.rng
    if loop:
        doc.lines([[(x - 12, CUFF_TOP + 4), (x - 4, -170), (x + 8, -164), (x + 18, -176), (x + 16, CUFF_TOP + 4)]],
                  OUT, 10)
        doc.lines([[(x - 12, CUFF_TOP + 4), (x - 4, -170), (x + 8, -164), (x + 18, -176), (x + 16, CUFF_TOP + 4)]],
                  PAL['fresh'], 5)
    if body:
        out = sock_outline(x)
        tr = ''
        if fat:
            tr = ' transform="translate(%s %s) scale(%s %s) translate(%s %s)"' % (
                f(x + 20), f(-380), f(1 + fat), f(1 + fat * 0.5), f(-x - 20), f(380))
        doc.path(out, '#8C0F0F', 'o', tr.strip())
        cid = doc.clip(out)
        doc.group('clip-path="%s"%s' % (cid, tr))
        # lit left side, shadowed right, the toe and heel patches in pine green
        doc.path(poly_d([(x - 70, -280), (x - 20, -280), (x - 30, -420), (x - 70, -430)]), PAL['fresh'], None,
                 'opacity="0.55"')
        doc.path(ellipse_d(x + 118, -446, 44, 44) + ' ' + ellipse_d(x - 56, -470, 40, 40), PAL['pine0'], 't')
        doc.path(ellipse_d(x + 108, -438, 26, 26), PAL['pine1'], None, 'opacity="0.6"')
        # a knitted band: snowflakes and, between them, little horned heads
        doc.poly([(x - 70, -318), (x + 70, -318), (x + 70, -352), (x - 70, -352)], PAL['bone'], cls='h')
        flakes, heads = [], []
        for k, cx in enumerate((x - 44, x, x + 44)):
            if k % 2 == 0:
                for a in (0, 60, 120):
                    r = math.radians(a)
                    flakes.append([(cx - 11 * math.cos(r), -335 - 11 * math.sin(r)),
                                   (cx + 11 * math.cos(r), -335 + 11 * math.sin(r))])
            else:
                heads.append(ellipse_d(cx, -338, 7, 9))
                flakes.append([(cx - 6, -332), (cx - 12, -322)])
                flakes.append([(cx + 6, -332), (cx + 12, -322)])
        doc.lines(flakes, '#8C0F0F', 3)
        doc.path(' '.join(heads), '#8C0F0F')
        # knit ribs
        doc.lines([[(x + dx, -296), (x + dx, -312)] for dx in range(-60, 70, 12)] +
                  [[(x + dx, -360), (x + dx, -404)] for dx in range(-54, 60, 14)], OUT, 2, 'opacity="0.35"')
        doc.path(poly_d([(x + 30, -280), (x + 70, -280), (x + 70, -390), (x + 40, -400)]), OUT, None,
                 'opacity="0.25"')
        doc.end()
        rim(doc, [[(x - 8, -474), (x + 86, -474)]])
    if cuff:
        # white fur cuff with a ragged top
        pts = []
        for i in range(13):
            t = i / 12.0
            pts.append((x - 80 + 160 * t, CUFF_TOP + (4 if i % 2 else -2) + rng.uniform(-2, 2)))
        for i in range(13):
            t = 1 - i / 12.0
            pts.append((x - 78 + 156 * t, -294 + (-3 if i % 2 else 3)))
        doc.path(smooth_d(pts), PAL['snowlit'], 'o')
        doc.path(poly_d([(x - 74, -236), (x + 20, -236), (x + 10, -282), (x - 72, -284)]), PAL['snow'], None,
                 'opacity="0.85"')
        doc.lines([[(x + dx, -244 - (dx % 20)), (x + dx + 6, -256 - (dx % 20))] for dx in range(-64, 70, 16)],
                  PAL['snowsh'], 3, 'opacity="0.8"')


def sock_files():
    docs = []
    # the three stockings are the same stocking: the shell game is fair only if they cannot be told apart
    s = Prop('stocking', (-150, -500, 150, -152), (0, SOCK_Y), 7)
    stocking(s, 0)
    docs.append(s)
    m = Prop('knife_mask', (-150, -500, 150, -152), (0, SOCK_Y), 7)
    stocking(m, 0, loop=False)
    docs.append(m)
    return docs


def dead_finger():
    """A grey dead finger, drawn standing on its base (the pivot) so that it can tip over."""
    doc = Prop('dead_finger', (-32, -408, 16, -256), (-10, -400), 31)
    x = -10
    d = ('M%s,-400 L%s,-300 Q%s,-262 %s,-262 Q%s,-262 %s,-300 L%s,-400 Z'
         % (f(x - 15), f(x - 16), f(x - 16), f(x), f(x + 16), f(x + 16), f(x + 15)))
    doc.path(d, '#7F95AB', 'o')
    doc.path('M%s,-400 L%s,-300 Q%s,-270 %s,-266 L%s,-400 Z' % (f(x - 13), f(x - 13), f(x - 12), f(x - 2), f(x - 4)),
             PAL['snowlit'], None, 'opacity="0.5"')
    # nail, dirty and split
    doc.path('M%s,-286 Q%s,-268 %s,-268 Q%s,-268 %s,-286 Q%s,-292 %s,-286 Z'
             % (f(x - 9), f(x - 9), f(x), f(x + 9), f(x + 9), f(x), f(x - 9)), PAL['bone'], 'h')
    doc.lines([[(x - 7, -284), (x + 7, -284)]], PAL['wood0'], 3)
    doc.lines([[(x + 1, -270), (x + 3, -280)]], OUT, 1.5)
    # knuckle creases and a ring of dried blood where it was taken
    doc.lines([[(x - 9, -322), (x + 9, -324)], [(x - 8, -328), (x + 8, -330)], [(x - 10, -364), (x + 10, -362)]],
              PAL['night2'], 2.5)
    doc.path('M%s,-400 L%s,-384 Q%s,-378 %s,-386 L%s,-400 Z' % (f(x - 15), f(x - 15), f(x), f(x + 15), f(x + 15)),
             PAL['blood'], 'h')
    return doc


KNIFE_Y = -320


def knife():
    """The carving knife standing point-down in the cuff, its handle leaning right."""
    doc = Prop('knife', (-60, -450, 70, -150), (0, KNIFE_Y), 1)
    a = math.radians(-14)   # lean from the vertical

    def P(u, v):          # u along the blade (up), v across
        return (10 + v * math.cos(a) + u * math.sin(a), KNIFE_Y + u * math.cos(a) + v * math.sin(a))
    doc.path(smooth_d([P(-122, 0), P(-70, -10), P(40, -15), P(40, 12), P(-40, 11)], close=True), PAL['snowsh'], 't')
    doc.poly([P(-100, -1), P(38, -8), P(38, -2), P(-90, 2)], PAL['snow'], cls=None, extra='opacity="0.8"')
    doc.path(ellipse_d(*P(30, 4), 8, 6), PAL['blood'], None, 'opacity="0.9"')   # rust at the heel
    doc.path(ellipse_d(*P(22, -6), 5, 4), PAL['ember'], None, 'opacity="0.6"')
    # bolster and handle
    doc.poly([P(40, -18), P(52, -18), P(52, 16), P(40, 16)], PAL['brass'], cls='t')
    doc.path(smooth_d([P(52, -13), P(150, -15), P(158, 0), P(150, 14), P(52, 13)]), PAL['wood1'], 't')
    doc.poly([P(56, -4), P(146, -6), P(146, 0), P(56, 2)], PAL['wood2'], cls=None, extra='opacity="0.7"')
    doc.path(' '.join(circle_d(*P(u, 0), 4) for u in (78, 108, 136)), PAL['brasshi'], 'h')
    rim(doc, [[P(56, 11), P(146, 11)]])
    return doc


# ---------------------------------------------------------------- votive cups for the sock rounds

CANDLE_X = (-462, -165, 165, 462)  # the outer two clear of the inventory column and its glow


def garland_y(x):
    """Height of the pine garland's lower edge at x (the background's swag between its knots)."""
    knots = [(-790, -150), (-330, -158), (0, -158), (330, -158), (790, -150)]
    for (ax, ay), (bx, by) in zip(knots, knots[1:]):
        if ax <= x <= bx:
            t = (x - ax) / (bx - ax)
            cy = min(ay, by) - 110
            return (1 - t) ** 2 * ay + 2 * (1 - t) * t * cy + t * t * by - 20
    return -160


def candle_cups():
    doc = Prop('sock_candle_cups', (-540, -300, 540, -170), (0, -235), 12)
    for x in CANDLE_X:
        gy = garland_y(x)
        doc.lines([[(x, gy + 4), (x, -244)]], OUT, 5)
        doc.lines([[(x, gy + 4), (x, -244)]], PAL['brass'], 2)
        # brass cup
        doc.path('M%s,-244 L%s,-244 Q%s,-276 %s,-278 Q%s,-276 %s,-244 Z' % (
            f(x - 24), f(x + 24), f(x + 22), f(x), f(x - 22), f(x - 24)), PAL['brass'], 't')
        doc.path(ellipse_d(x, -244, 24, 6), PAL['brasshi'], 'h')
        # a short wax stub, wick black
        doc.path(rrect_d(x - 10, -246, x + 10, -222, 3), PAL['bone'], 'h')
        doc.lines([[(x, -222), (x + 2, -214)]], OUT, 3)
    return doc


def candle_flame(i):
    x = CANDLE_X[i]
    doc = Prop('sock_candle_%d' % (i + 1), (x - 40, -236, x + 40, -168), (x, -220), 20 + i, ow=2)
    doc.glow(x, -205, 38, PAL['fire'], 0.5)
    doc.path('M%s,-216 C%s,-206 %s,-190 %s,-178 C%s,-190 %s,-206 %s,-216 Z' % (
        f(x), f(x + 10), f(x + 7), f(x + 1), f(x - 7), f(x - 10), f(x)), PAL['fire'], 'h')
    doc.path('M%s,-214 C%s,-208 %s,-198 %s,-190 C%s,-198 %s,-208 %s,-214 Z' % (
        f(x), f(x + 5), f(x + 4), f(x + 1), f(x - 3), f(x - 5), f(x)), PAL['firecore'])
    return doc


def stuffed_stockings():
    """All three slots bulging with presents, drawn over the plain stockings; the presents stand well
    clear of the cuffs, in front of the mantel board, each stocking packed differently."""
    doc = Prop('stuffed_stockings', (-500, -500, 500, -96), (0, -310), 36)

    def box(pts_, fill, ribbon, tilt_top):
        doc.poly(pts_, fill, 'o')
        (ax, ay), (bx, by), (cx_, cy_), (dx, dy) = pts_
        # the lit top face and a shadowed side
        doc.poly([(dx, dy), (cx_, cy_), (cx_ + tilt_top, cy_ + 10), (dx + tilt_top, dy + 10)], fill, 'h')
        doc.poly([(dx, dy), (cx_, cy_), (cx_ + tilt_top, cy_ + 10), (dx + tilt_top, dy + 10)], '#FFFFFF', None,
                 'opacity="0.25"')
        doc.poly([((ax + bx) / 2, (ay + by) / 2), (bx, by), (cx_, cy_), ((cx_ + dx) / 2, (cy_ + dy) / 2)], OUT, None,
                 'opacity="0.2"')
        mx0, my0 = (ax + bx) / 2, (ay + by) / 2
        mx1, my1 = (dx + cx_) / 2, (dy + cy_) / 2
        doc.lines([[(mx0, my0), (mx1, my1)]], ribbon, 8)
        doc.path('M%s,%s q-20,18 -26,4 q4,-12 26,-4 q16,-20 26,-8 q-6,14 -26,8 Z' % (f(mx1 + tilt_top / 2), f(my1 + 5)),
                 ribbon, 'h')

    def cane(x0, y0, x1, y1, hook):
        pts_ = [(x0, y0), (x1, y1), (x1 + hook * 0.5, y1 + 16), (x1 + hook, y1 + 6), (x1 + hook, y1 - 8)]
        doc.lines([pts_], OUT, 14)
        doc.lines([pts_], PAL['ivory'], 8)
        stripes = []
        for k in range(6):
            t0, t1 = k / 6.0 + 0.02, k / 6.0 + 0.08
            stripes.append([(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0), (x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)])
        doc.lines(stripes, PAL['fresh'], 8)

    def doll_arm(x0, y0, x1, y1):
        doc.lines([[(x0, y0), (x1, y1)]], OUT, 16)
        doc.lines([[(x0, y0), (x1, y1)]], PAL['bone'], 10)
        doc.path(circle_d(x1, y1 + 6, 10), PAL['bone'], 'h')
        doc.lines([[(x1 - 6, y1 + 12), (x1 - 9, y1 + 22)], [(x1, y1 + 14), (x1, y1 + 25)], [(x1 + 6, y1 + 12), (x1 + 9, y1 + 21)]],
                  OUT, 5)
        doc.lines([[(x1 - 6, y1 + 12), (x1 - 9, y1 + 22)], [(x1, y1 + 14), (x1, y1 + 25)], [(x1 + 6, y1 + 12), (x1 + 9, y1 + 21)]],
                  PAL['bone'], 2.4)

    for k, x in enumerate((-330, 0, 330)):
        stocking(doc, x, fat=0.08, cuff=False)
        if k == 0:
            box([(x - 66, -250), (x - 2, -256), (x + 4, -150), (x - 60, -144)], PAL['pine1'], PAL['fresh'], 6)
            box([(x + 6, -254), (x + 64, -250), (x + 58, -176), (x + 4, -182)], PAL['ivory'], '#8C0F0F', -6)
            cane(x + 54, -300, x + 56, -134, 26)
            doll_arm(x - 40, -236, x - 84, -160)
        elif k == 1:
            box([(x - 60, -254), (x + 6, -250), (x + 2, -130), (x - 64, -134)], '#8C0F0F', PAL['brasshi'], 5)
            box([(x + 10, -250), (x + 66, -256), (x + 70, -168), (x + 14, -164)], PAL['pine0'], PAL['ivory'], -5)
            cane(x - 62, -300, x - 72, -140, -24)
            # a teddy's head with one button eye peering over the cuff
            doc.path(circle_d(x + 28, -176, 6) + ' ' + circle_d(x + 56, -172, 6), PAL['wood2'], 'h')
            doc.path(circle_d(x + 42, -196, 18), PAL['wood2'], 'o')
            doc.path(ellipse_d(x + 44, -204, 8, 6), PAL['bone'], 'h')
            doc.path(circle_d(x + 35, -190, 3.4), OUT)
            doc.lines([[(x + 46, -186), (x + 54, -194)], [(x + 54, -186), (x + 46, -194)]], OUT, 2)
        else:
            box([(x - 62, -252), (x - 4, -258), (x + 2, -166), (x - 56, -160)], PAL['ivory'], PAL['pine1'], 6)
            box([(x + 2, -254), (x + 66, -250), (x + 62, -140), (x - 2, -144)], PAL['fresh'], PAL['brasshi'], -6)
            cane(x - 50, -300, x - 40, -150, -24)
            doll_arm(x + 44, -236, x + 88, -168)
        stocking(doc, x, loop=False, body=False)
        doc.rng.random()
    return doc


# ---------------------------------------------------------------- the cupboard doors and padlock

CB = dict(x0=-1560, x1=-940, y0=-985, y1=-412)
LOCK = (-1250, -695)          # centre of the padlock's dial row
DIAL_DX = (-54, -18, 18, 54)  # dial columns (wall units from the lock centre)
STRAP = 75                    # half width of the iron strap that hides the dial strips


def doors(doc, rng_seed=66):
    """The two closed doors of the low cupboard, meeting at x -1250."""
    import random
    rng = random.Random(rng_seed)
    x0, x1, y0, y1 = CB['x0'], CB['x1'], CB['y0'], CB['y1']
    for (a, b) in ((x0, -1252), (-1248, x1)):
        doc.poly(rect_pts(a, y0, b, y1), WOOD['m'], 'o')
        # raised panel with a bevelled, lit upper-left edge
        pa, pb, pc, pd = a + 44, b - 44, y0 + 50, y1 - 50
        doc.poly(rect_pts(pa, pc, pb, pd), WOOD['l'], 't')
        doc.poly([(pa, pd), (pb, pd), (pb - 16, pd - 16), (pa + 16, pd - 16)], WOOD['hi'], cls=None,
                 extra='opacity="0.6"')
        doc.poly([(pa, pc), (pa, pd), (pa + 16, pd - 16), (pa + 16, pc + 16)], WOOD['hi'], cls=None,
                 extra='opacity="0.4"')
        doc.poly([(pa, pc), (pb, pc), (pb - 16, pc + 16), (pa + 16, pc + 16)], WOOD['xdk'], cls=None,
                 extra='opacity="0.7"')
        doc.poly([(pb, pc), (pb, pd), (pb - 16, pd - 16), (pb - 16, pc + 16)], WOOD['dk'], cls=None)
        gr = []
        for k in range(5):
            gx = pa + 30 + k * (pb - pa - 60) / 4.0 + rng.uniform(-8, 8)
            gr.append(grain_v(rng, gx, pc + 30, pd - pc - 60))
        doc.lines(gr, WOOD['m'], 3, 'opacity="0.7"')
        # a carved holly sprig in the panel's top
        cx = (pa + pb) / 2
        doc.path(ellipse_d(cx - 24, pd - 60, 22, 9) + ' ' + ellipse_d(cx + 24, pd - 60, 22, 9), WOOD['m'], 'h')
        doc.path(' '.join(circle_d(cx + dx, pd - 66 + dy, 6) for dx, dy in ((0, 0), (-8, -10), (8, -10))),
                 WOOD['dk'], 'h')
        # iron hinge straps on the outer stiles
        hx = a + 6 if a == x0 else b - 6
        for hy in (y1 - 70, y0 + 70):
            doc.path(rrect_d(min(hx, hx + (60 if a == x0 else -60)), hy - 10, max(hx, hx + (60 if a == x0 else -60)),
                             hy + 10, 5), PAL['iron'], 't')
            doc.path(circle_d(hx + (40 if a == x0 else -40), hy, 4), PAL['ironhi'])
        doc.lines([[(a + 10, y0 + 12), (b - 10, y0 + 12)]], RIM, 3, 'opacity="0.5"')
    # knobs beside the meeting stiles
    doc.path(circle_d(-1355, -640, 14) + ' ' + circle_d(-1145, -640, 14), PAL['brass'], 't')
    doc.path(circle_d(-1359, -636, 5) + ' ' + circle_d(-1149, -636, 5), PAL['brasshi'])


def cupboard_closed():
    doc = Prop('left_cupboard_closed', (CB['x0'] - 10, CB['y0'] - 10, CB['x1'] + 10, CB['y1'] + 10),
               (-1250, -700), 66)
    doors(doc)
    return doc


def padlock_body(doc):
    """An iron strap bars the two doors from the top board down to the apron; a brass dial lock
    is riveted to it. The strap is wide enough to hide the dial strips everywhere but in the four
    windows, whatever digit they show."""
    cx, cy = LOCK
    sx0, sx1 = cx - STRAP, cx + STRAP
    doc.path(poly_d([(sx0 + 10, -1046), (sx1 + 10, -1046), (sx1 + 10, -352), (sx0 + 10, -352)]), OUT, None,
             'opacity="0.4"')
    doc.path(poly_d([(sx0, -1040), (sx1, -1040), (sx1, -344), (sx0, -344)]), PAL['iron'], 'o')
    doc.path(poly_d([(sx0 + 8, -1030), (sx0 + 22, -1030), (sx0 + 22, -354), (sx0 + 8, -354)]), PAL['ironhi'], None)
    doc.path(poly_d([(sx1 - 18, -1030), (sx1 - 8, -1030), (sx1 - 8, -354), (sx1 - 18, -354)]), OUT, None,
             'opacity="0.5"')
    # hooked over the top board and bolted through the apron
    doc.path('M%s,-344 L%s,-344 L%s,-330 Q%s,-318 %s,-330 Z' % (f(sx0 - 6), f(sx1 + 6), f(sx1 + 6), f(cx),
                                                               f(sx0 - 6)), PAL['iron'], 't')
    rivets = [circle_d(x, y, 8) for y in (-380, -470, -920, -1010) for x in (sx0 + 24, sx1 - 24)]
    doc.path(' '.join(rivets), PAL['ironhi'], 'h')
    doc.path(' '.join(circle_d(x - 2, y + 2, 3) for y in (-380, -470, -920, -1010) for x in (sx0 + 24, sx1 - 24)),
             PAL['snowsh'], None, 'opacity="0.6"')
    # rust weeping from the rivets
    doc.lines([[(sx0 + 24, -388), (sx0 + 26, -430)], [(sx1 - 24, -928), (sx1 - 22, -980)]], PAL['ember'], 3,
              'opacity="0.45"')
    # the lock case on the strap
    body = rrect_d(cx - 100, cy - 96, cx + 100, cy + 84, 22)
    doc.path(ellipse_d(cx + 6, cy - 102, 96, 9), OUT, None, 'opacity="0.4"')
    doc.path(body, PAL['brass'], 'o')
    doc.path(rrect_d(cx - 90, cy + 40, cx + 90, cy + 78, 18), PAL['brasshi'], None, 'opacity="0.55"')
    doc.path(rrect_d(cx - 94, cy - 92, cx + 94, cy - 62, 18), '#6E5634', None, 'opacity="0.8"')
    doc.path(' '.join(circle_d(cx + sx * 82, cy + sy * 76, 6) for sx in (-1, 1) for sy in (-1, 1)), PAL['brasshi'], 'h')
    # recessed dial plate with four windows (the dial strips show through them)
    plate = rrect_d(cx - 84, cy - 24, cx + 84, cy + 24, 8)
    holes = ' '.join(rrect_d(cx + dx - 14, cy - 16, cx + dx + 14, cy + 16, 4) for dx in DIAL_DX)
    doc.path(plate + ' ' + holes, PAL['iron'], 't', 'fill-rule="evenodd"')
    doc.path(holes, 'none', None, 'stroke="#0B0B10" stroke-width="3"')
    doc.path(' '.join(poly_d([(cx + dx - 12, cy + 14), (cx + dx + 12, cy + 14), (cx + dx + 12, cy + 8),
                              (cx + dx - 12, cy + 8)]) for dx in DIAL_DX), OUT, None, 'opacity="0.45"')
    doc.path(' '.join(poly_d([(cx + dx - 12, cy - 14), (cx + dx + 12, cy - 14), (cx + dx + 12, cy - 8),
                              (cx + dx - 12, cy - 8)]) for dx in DIAL_DX), OUT, None, 'opacity="0.45"')
    # maker's scroll, and a scratched tally of four marks
    doc.lines([[(cx - 56, cy - 78), (cx - 28, cy - 72), (cx + 28, cy - 72), (cx + 56, cy - 78)]], '#6E5634', 3)
    doc.lines([[(cx + 62 + k * 6, cy - 84), (cx + 58 + k * 6, cy - 68)] for k in range(4)], OUT, 2)
    rim(doc, [[(cx - 80, cy - 88), (cx + 80, cy - 88)]])


def padlock():
    cx, cy = LOCK
    doc = Prop('left_cupboard_padlock', (cx - 112, -1056, cx + 112, -312), LOCK, 66)
    # everything is cut away at the four windows
    holes = ' '.join(rrect_d(cx + dx - 14, cy - 16, cx + dx + 14, cy + 16, 4) for dx in DIAL_DX)
    cid = doc.uid('c')
    doc.defs.append('<clipPath id="%s"><path d="%s %s" clip-rule="evenodd"/></clipPath>'
                    % (cid, poly_d(rect_pts(cx - 120, -1060, cx + 120, -300)), holes))
    doc.group('clip-path="url(#%s)"' % cid)
    padlock_body(doc)
    doc.end()
    return doc


def unlock_fx():
    """The dial lock giving: a brass glint flashes over the dials."""
    cx, cy = LOCK
    doc = Prop('left_cupboard_unlock_fx', (cx - 150, cy - 150, cx + 150, cy + 150), LOCK, 9, ow=3)
    doc.glow(cx, cy, 150, PAL['firecore'], 0.55)
    rays = []
    for k in range(8):
        a = math.radians(k * 45 + 22)
        rays.append([(cx + 90 * math.cos(a), cy + 90 * math.sin(a)),
                     (cx + 135 * math.cos(a), cy + 135 * math.sin(a))])
    doc.lines(rays, PAL['firecore'], 6, 'opacity="0.9"')
    return doc


DIGIT = {
    0: ['E0.5,0.5,0.36,0.5'],
    1: ['M0.3,0.78 L0.52,1 L0.52,0', 'M0.28,0 L0.76,0'],
    2: ['M0.16,0.74 C0.16,1.06 0.86,1.06 0.86,0.72 C0.86,0.46 0.2,0.3 0.14,0 L0.88,0'],
    3: ['M0.16,0.86 C0.3,1.05 0.86,1.03 0.82,0.75 C0.8,0.56 0.58,0.53 0.42,0.53 C0.62,0.53 0.9,0.46 0.87,0.24 '
        'C0.84,-0.05 0.3,-0.05 0.12,0.14'],
    4: ['M0.66,0 L0.66,1 L0.1,0.3 L0.92,0.3'],
    5: ['M0.82,1 L0.24,1 L0.18,0.56 C0.36,0.66 0.86,0.68 0.87,0.32 C0.87,-0.02 0.34,-0.06 0.13,0.15'],
    6: ['M0.8,0.95 C0.48,1.08 0.14,0.84 0.14,0.4 C0.14,0.06 0.38,0 0.5,0 C0.76,0 0.87,0.16 0.87,0.32 '
        'C0.87,0.5 0.72,0.62 0.5,0.62 C0.3,0.62 0.15,0.5 0.14,0.36'],
    7: ['M0.12,1 L0.9,1 L0.42,0'],
    8: ['E0.5,0.76,0.29,0.24', 'E0.5,0.28,0.35,0.28'],
}


def _flip(tok):
    return tok


def digit_d(n, cx, cy, h):
    """Stroke path of numeral n centred at (cx, cy), h tall, y up."""
    w = h * 0.62
    flip = n == 9
    segs = DIGIT[6 if flip else n]
    out = []

    def P(u, v):
        if flip:
            u, v = 1 - u, 1 - v
        return f(cx + (u - 0.5) * w), f(cy + (v - 0.5) * h)
    for s in segs:
        if s.startswith('E'):
            ex, ey, rx, ry = [float(t) for t in s[1:].split(',')]
            out.append(ellipse_d(cx + (ex - 0.5) * w, cy + (ey - 0.5) * h, rx * w, ry * h))
            continue
        toks = s.replace(',', ' ').split()
        res = []
        i = 0
        while i < len(toks):
            t = toks[i]
            cmd = ''
            while t and t[0].isalpha():
                cmd, t = t[0], t[1:]
            if cmd:
                res.append(cmd)
            u = float(t)
            v = float(toks[i + 1])
            x, y = P(u, v)
            res.append('%s,%s' % (x, y))
            i += 2
        out.append(' '.join(res))
    return ' '.join(out)


# the dial geometry of the lock component, in the strip's own units (the window parent is scaled 0.06)
MOVE_Y, Y0 = 539.6, -2743.0
STRIP_W = 500


def dial_strip():
    """One dial strip: numerals 0..9 and 0 again, top to bottom; digit k sits at local y 2743 - 539.6k,
    so the dial at y -2743 shows 0 in the window and each step of 539.6 shows the next digit."""
    top = -Y0 + 280
    bot = -Y0 - MOVE_Y * 10 - 280
    doc = Prop('lc_dial', (-STRIP_W / 2, bot, STRIP_W / 2, top), (0, 0), 3, ow=25)
    doc.path(poly_d(rect_pts(-STRIP_W / 2 + 20, bot + 20, STRIP_W / 2 - 20, top - 20)), PAL['bone'], 'o')
    # drum shading: lit left, dark right edges
    doc.path(poly_d(rect_pts(-STRIP_W / 2 + 20, bot + 20, -STRIP_W / 2 + 90, top - 20)), PAL['ivory'], None,
             'opacity="0.7"')
    doc.path(poly_d(rect_pts(STRIP_W / 2 - 110, bot + 20, STRIP_W / 2 - 20, top - 20)), '#8A6446', None,
             'opacity="0.45"')
    nums = []
    seps = []
    for k in range(11):
        y = -Y0 - MOVE_Y * k
        nums.append(digit_d(k % 10, 0, y, 330))
        seps.append([(-STRIP_W / 2 + 40, y - MOVE_Y / 2), (STRIP_W / 2 - 40, y - MOVE_Y / 2)])
    doc.lines(seps, '#8A6446', 14)
    doc.path(' '.join(nums), 'none', None, 'stroke="#0B0B10" stroke-width="46" stroke-linecap="round" '
             'stroke-linejoin="round"')
    return doc


def dial_arrow(up):
    """A small brass push-button with an engraved chevron."""
    cx, cy = LOCK
    y = cy + (44 if up else -44)
    doc = Prop('lc_arrow_up' if up else 'lc_arrow_down', (cx - 20, y - 16, cx + 20, y + 16), (cx, y), 5, ow=2.5)
    s = 1 if up else -1
    doc.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx - 16), f(y - 10 * s), f(cx + 16), f(y - 10 * s), f(cx), f(y + 12 * s)),
             PAL['brasshi'], 'o')
    doc.path('M%s,%s L%s,%s L%s,%s Z' % (f(cx - 8), f(y - 6 * s), f(cx + 8), f(y - 6 * s), f(cx), f(y + 4 * s)),
             PAL['brass'], None)
    return doc
