# Wall 3, the back wall: the kitchen.
import os
import sys
from shell import *
from fixtures import *
from hmart import content

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'wall3'))
import hole_surround  # noqa: E402  (the boards round the mouse hole, shared with the HoleFrontMask prop)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'offwall'))
from common import glyph_d  # noqa: E402  (the spirit board's own lettering)
from spirit_board import RED as BOARD_RED  # noqa: E402

NOTE = ('Wall 3, the back wall (kitchen), 3840 x 2160, one unit per world unit, pivot centre. Wall point (x, y) '
        '= SVG (x + 1920, 1080 - y); everything below is drawn in wall units inside one flipping group. Static '
        'only: the cast-iron range (body x -1405..-785, control panel y -320..-140 left plain for the levers and '
        'displays, the firebox standing open for its logs, the oven cavity behind its door), the stovepipe, the '
        'dark gap beside the range, the boards round the mouse hole at (-560, -990) (the hole is an object), the dresser (x -300..350; '
        'book shelf for the row at y 380, closed small drawers, the empty lower cupboard behind its doors), the '
        'knot hole at (0, 850), the table (x 360..1170) with the spirit board lying on its right end, the doll shelf at '
        '(900, 380), herbs, the wall lamp, the lectern for the guest book (x 1390, clear of the inventory column), and the left window curtain of the '
        'hearth wall at the far right. Left out: kettle-side props that are objects (mitt, ladle, chair, broom), '
        'the arm, books, bottles, pot, dolls, recipe card, guest book.')


def hearth_wall_start(doc, w):
    """The start of wall 0 seen in the right sliver: its left curtain and the rod's finial."""
    P = lambda x0, y0: w.spt(1, x0 / -1780.0, y0)
    doc.lines([[P(-1712, 622), P(-1560, 622)]], OUT, 22)
    doc.lines([[P(-1712, 622), P(-1560, 622)]], PAL['iron'], 12)
    doc.poly([P(-1690, 612), P(-1520, 612), P(-1540, 140), P(-1620, 130), P(-1700, -40), P(-1690, 140)],
             '#2E4057', cls='o')
    doc.poly([P(-1650, 612), P(-1620, 612), P(-1630, 140), P(-1660, 140)], '#3C5270', cls=None)
    fx, fy = P(-1712, 622)
    doc.path(circle_d(fx, fy, 20), PAL['iron'], 't')
    doc.glow(1920, 260, 520, PAL['snowlit'], 0.07)


def range_stove(doc):
    rng = doc.rng
    doc.comment('cast-iron range')
    x0, x1 = -1405, -785
    # right side face and the black gap beside it where the arm lives
    t = 0.95
    bk = lambda y: VPY + (y - VPY) * t
    doc.poly([(x1, -1075), (x1, -140), (x1 * t, bk(-140)), (x1 * t, bk(-1075))], '#1C1C1F', cls='o')
    doc.poly([(x1 * t, bk(-1075) + 10), (x1 * t, bk(-140)), (x1 * t + 34, bk(-140) + 6), (x1 * t + 34, FLOOR)],
             '#030304', cls=None)
    g = doc.lin(x1 * t + 30, 0, x1 * t + 150, 0, [(0, '#000000', 0.55), (1, '#000000', 0)])
    doc.poly([(x1 * t + 30, FLOOR), (x1 * t + 150, FLOOR), (x1 * t + 150, -200), (x1 * t + 30, -150)], g, cls=None)
    # pale finger smudges on the side face
    sm = ' '.join(ellipse_d(x, y, 6, 16) for x, y in ((-770, -610), (-760, -640), (-752, -668), (-768, -700)))
    doc.path(sm, PAL['bone'], None, 'opacity="0.35"')
    # legs
    for x in (x0 + 30, x1 - 30):
        doc.path('M%s,-1000 L%s,-1000 Q%s,-1050 %s,-1078 L%s,-1078 Q%s,-1040 %s,-1000 Z' % (
            f(x - 30), f(x + 30), f(x + 14), f(x + 30), f(x - 30), f(x - 16), f(x - 30)), PAL['iron'], 'o')
    # body
    doc.poly(rect_pts(x0, -1000, x1, -150), PAL['iron'], cls='o')
    doc.poly(rect_pts(x0 + 8, -994, x0 + 26, -156), PAL['ironhi'], cls=None)
    # ash drawer
    doc.poly(rect_pts(x0 + 30, -975, x1 - 30, -830), '#232326', cls='t')
    doc.path(rrect_d(-1140, -915, -1050, -890, 8), PAL['brass'], 't')
    doc.poly(rect_pts(x0 + 30, -850, x1 - 30, -838), PAL['ironhi'], cls=None)
    # brass trim bands
    for y in (-818, -332):
        doc.poly(rect_pts(x0 - 6, y - 10, x1 + 6, y + 10), PAL['brass'], cls='t')
        doc.lines([[(x0, y + 4), (x1, y + 4)]], PAL['brasshi'], 3)
    # firebox, standing open (its logs are an object)
    fx0, fx1, fy0, fy1 = -1380, -1180, -700, -360
    doc.poly(rect_pts(fx0 - 10, fy0 - 10, fx1 + 10, fy1 + 10), '#3A3A40', cls='o')
    doc.poly(rect_pts(fx0, fy0, fx1, fy1), '#070605', cls='t')
    g = doc.rad((fx0 + fx1) / 2, fy0 + 40, 160, [(0, PAL['ember'], 0.22), (1, PAL['ember'], 0)], sy=0.5)
    doc.poly(rect_pts(fx0, fy0, fx1, fy1), g, cls=None)
    doc.lines([[(x, fy0 + 6), (x, fy0 + 40)] for x in range(fx0 + 20, fx1, 32)], '#2A2A2E', 8)
    doc.poly(rect_pts(fx0 + 4, fy0 + 36, fx1 - 4, fy0 + 46), '#2A2A2E', cls=None)
    # the door, swung out on its left hinges
    door = [(fx0 - 10, fy0 - 6), (fx0 - 92, fy0 + 24), (fx0 - 92, fy1 - 24), (fx0 - 10, fy1 + 6)]
    doc.poly(door, '#2F2F34', cls='o')
    doc.poly([(fx0 - 20, fy0 + 14), (fx0 - 80, fy0 + 36), (fx0 - 80, fy1 - 36), (fx0 - 20, fy1 - 14)], '#3C3C42',
             cls='h')
    doc.path(ellipse_d(fx0 - 70, (fy0 + fy1) / 2, 8, 26), PAL['brass'], 'h')
    for y in (fy0 + 40, fy1 - 40):
        doc.poly(rect_pts(fx0 - 24, y - 12, fx0 - 6, y + 12), PAL['iron'], cls='h')
    # oven cavity behind its door (both door states are objects)
    ox0, ox1, oy0, oy1 = -1160, -820, -800, -360
    doc.poly(rect_pts(ox0 - 10, oy0 - 10, ox1 + 10, oy1 + 10), '#3A3A40', cls='o')
    doc.poly(rect_pts(ox0, oy0, ox1, oy1), '#0B0A0A', cls='t')
    doc.poly([(ox0, oy1), (ox1, oy1), (ox1 - 50, oy1 - 40), (ox0 + 50, oy1 - 40)], '#050505', cls=None)
    doc.poly([(ox0, oy0), (ox0, oy1), (ox0 + 50, oy1 - 40), (ox0 + 50, oy0 + 40)], '#141312', cls=None)
    doc.poly([(ox1, oy0), (ox1, oy1), (ox1 - 50, oy1 - 40), (ox1 - 50, oy0 + 40)], '#080707', cls=None)
    doc.poly([(ox0, oy0), (ox1, oy0), (ox1 - 50, oy0 + 40), (ox0 + 50, oy0 + 40)], '#1A1816', cls=None)
    doc.lines([[(ox0 + 50, y), (ox1 - 50, y)] for y in (-680, -560)] + [[(ox0 + 24, -700), (ox1 - 24, -700)]],
              '#3A3A40', 6)
    # towel rail in front of the door tops (mitt and ladle hang from it as objects)
    for x in (x0 + 14, x1 - 14):
        doc.poly(rect_pts(x - 8, -360, x + 8, -332), PAL['brass'], cls='h')
    doc.lines([[(x0 + 6, -348), (x1 - 6, -348)]], OUT, 18)
    doc.lines([[(x0 + 6, -348), (x1 - 6, -348)]], PAL['brass'], 10)
    doc.lines([[(x0 + 10, -344), (x1 - 10, -344)]], PAL['brasshi'], 3)
    # control panel, plain (levers and displays are objects)
    doc.poly(rect_pts(x0 + 12, -320, x1 - 12, -158), '#242428', cls='t')
    doc.poly(rect_pts(x0 + 24, -308, x1 - 24, -170), 'none', cls=None,
             extra='stroke="%s" stroke-width="5" opacity="0.7"' % PAL['brass'])
    doc.path(' '.join(circle_d(x, y, 6) for x in (x0 + 40, x1 - 40) for y in (-294, -184)), PAL['brass'])
    # cooktop
    doc.poly(rect_pts(x0 - 18, -158, x1 + 18, -126), PAL['ironhi'], cls='o')
    doc.poly([(x0 - 18, -126), (x1 + 18, -126), (x1 + 6, -96), (x0 - 6, -96)], '#38383E', cls='o')
    for x in (-1250, -960):
        doc.path(ellipse_d(x, -111, 96, 11), '#1E1E22', 't')
        doc.path(ellipse_d(x, -112, 70, 7), '#2B2B2E', None)
        doc.lines([[(x - 10, -108), (x + 10, -114)]], PAL['ironhi'], 3)


def stovepipe(doc):
    doc.comment('stovepipe into the ceiling, soot where it goes through')
    x0, x1 = -1296, -1216
    g = doc.rad(-1256, 935, 260, [(0, '#000000', 0.6), (1, '#000000', 0)], sy=0.8)
    doc.path(ellipse_d(-1256, 935, 260, 208), g)
    doc.poly(rect_pts(x0, -100, x1, 1000), PAL['iron'], cls='o')
    doc.poly(rect_pts(x0 + 10, -96, x0 + 24, 996), PAL['ironhi'], cls=None)
    for y in (-60, 280, 620):
        doc.poly(rect_pts(x0 - 8, y, x1 + 8, y + 26), '#232326', cls='t')
    # damper handle
    doc.lines([[(x1, 150), (x1 + 60, 150)]], OUT, 14)
    doc.lines([[(x1, 150), (x1 + 60, 150)]], PAL['brass'], 7)
    doc.path(ellipse_d(x1 + 64, 150, 10, 16), PAL['brass'], 'h')
    doc.poly(rect_pts(x0 - 30, 995, x1 + 30, 1025), PAL['iron'], cls='o')


def kettle(doc, x=-960, y=-108):
    doc.comment('iron kettle on the hob')
    doc.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (
        f(x - 70), f(y), f(x - 86), f(y + 70), f(x - 30), f(y + 96), f(x + 30), f(y + 96), f(x + 86), f(y + 70),
        f(x + 70), f(y)), '#26262A', 'o')
    doc.path('M%s,%s Q%s,%s %s,%s' % (f(x + 64), f(y + 40), f(x + 110), f(y + 70), f(x + 130), f(y + 110)), 'none',
             None, 'stroke="#0B0B10" stroke-width="24" stroke-linecap="round"')
    doc.path('M%s,%s Q%s,%s %s,%s' % (f(x + 64), f(y + 40), f(x + 110), f(y + 70), f(x + 130), f(y + 110)), 'none',
             None, 'stroke="#26262A" stroke-width="12" stroke-linecap="round"')
    doc.path('M%s,%s Q%s,%s %s,%s' % (f(x - 50), f(y + 92), f(x), f(y + 190), f(x + 50), f(y + 92)), 'none', None,
             'stroke="#0B0B10" stroke-width="14" stroke-linecap="round"')
    doc.path('M%s,%s Q%s,%s %s,%s' % (f(x - 50), f(y + 92), f(x), f(y + 190), f(x + 50), f(y + 92)), 'none', None,
             'stroke="%s" stroke-width="6" stroke-linecap="round"' % PAL['brass'])
    doc.path(ellipse_d(x, y + 98, 26, 8), '#3A3A40', 't')
    doc.path('M%s,%s Q%s,%s %s,%s' % (f(x - 54), f(y + 30), f(x - 60), f(y + 66), f(x - 30), f(y + 84)), 'none',
             None, 'stroke="#55555C" stroke-width="6" stroke-linecap="round"')


def mouse_hole(doc):
    doc.comment('mouse hole gnawed into the skirting')
    d = 'M-628,%s L-628,-990 Q-626,-944 -560,-940 Q-494,-944 -492,-990 L-492,%s Z' % (f(FLOOR), f(FLOOR))
    doc.path(d, '#030304', 'o')
    doc.lines([[(-626, -990), (-618, -975), (-630, -962)], [(-494, -990), (-502, -972), (-490, -958)],
               [(-580, -942), (-566, -934), (-552, -944)]], PAL['wood2'], 4)


def dresser(doc):
    rng = doc.rng
    doc.comment('dresser: lower cupboard (doors and contents are objects), counter, drawers, shelves')
    x0, x1 = -300, 350
    doc.poly(rect_pts(x1, -1030, x1 + 30, 700), '#05070C', cls=None, extra='opacity="0.4"')
    # plinth and lower carcass
    doc.poly(rect_pts(x0 - 10, -1075, x1 + 10, -1000), PAL['wood_dk'], cls='o')
    doc.poly(rect_pts(x0, -1000, x1, -130), PAL['wood0'], cls='o')
    doc.poly(rect_pts(x0 + 6, -994, x0 + 24, -136), PAL['wood1'], cls=None)
    inside = rect_pts(x0 + 30, -980, x1 - 30, -160)
    doc.poly(inside, '#0E0907', cls='o')
    doc.poly([(x0 + 30, -160), (x1 - 30, -160), (x1 - 70, -200), (x0 + 70, -200)], '#060403', cls=None)
    doc.poly([(x0 + 30, -980), (x0 + 30, -160), (x0 + 70, -200), (x0 + 70, -940)], '#17100C', cls=None)
    doc.poly([(x0 + 30, -590), (x1 - 30, -590), (x1 - 70, -570), (x0 + 70, -570)], PAL['wood1'], cls='h')
    doc.poly(rect_pts(x0 + 30, -612, x1 - 30, -590), PAL['wood0'], cls='h')
    # counter top
    doc.poly(rect_pts(x0 - 22, -132, x1 + 22, -100), PAL['wood1'], cls='o')
    doc.poly([(x0 - 22, -100), (x1 + 22, -100), (x1 + 8, -78), (x0 - 8, -78)], PAL['wood2'], cls='t')
    # hutch sides and back
    doc.poly(rect_pts(x0 + 10, -78, x1 - 10, 690), '#2A1D15', cls='o')
    for k in range(1, 5):
        xx = x0 + 10 + k * (x1 - x0 - 20) / 5.0
        doc.lines([[(xx, -76), (xx, 688)]], PAL['wood_xdk'], 4)
    doc.poly(rect_pts(x0 - 4, -78, x0 + 28, 700), PAL['wood0'], cls='o')
    doc.poly(rect_pts(x1 - 28, -78, x1 + 4, 700), PAL['wood0'], cls='o')
    doc.poly(rect_pts(x0 + 2, -74, x0 + 12, 694), PAL['wood1'], cls=None)
    # row of small drawers under the books (the popped-open one is an object)
    doc.poly(rect_pts(x0 + 28, 150, x1 - 28, 270), PAL['wood0'], cls='o')
    dw = (x1 - x0 - 56) / 3.0
    for i in range(3):
        a = x0 + 28 + i * dw
        doc.poly(rect_pts(a + 10, 162, a + dw - 10, 258), '#43301F', cls='t')
        doc.poly(rect_pts(a + 14, 240, a + dw - 14, 254), PAL['wood1'], cls=None)
        doc.path(circle_d(a + dw / 2, 210, 12), PAL['brass'], 't')
    # book shelf (the books are objects standing at y 380) and the plate shelf
    for (y, d) in ((270, 26), (530, 24)):
        doc.poly([(x0 + 28, y + d), (x1 - 28, y + d), (x1 - 44, y + d + 14), (x0 + 44, y + d + 14)], PAL['wood2'],
                 cls='h')
        doc.poly(rect_pts(x0 + 28, y, x1 - 28, y + d), PAL['wood1'], cls='t')
    g = doc.lin(0, 520, 0, 300, [(0, '#000000', 0.55), (1, '#000000', 0.1)])
    doc.poly(rect_pts(x0 + 28, 296, x1 - 28, 530), g, cls=None)
    # plates standing on the top shelf, a rail in front of them
    for i, x in enumerate((-200, -80, 40, 160, 270)):
        r = 58 if i % 2 == 0 else 50
        doc.path(circle_d(x, 568 + r, r), PAL['bone'], 't')
        doc.path(circle_d(x, 568 + r, r - 12), 'none', None, 'stroke="#3C5270" stroke-width="6"')
        doc.path(circle_d(x - 4, 572 + r, r * 0.45), PAL['ivory'], None, 'opacity="0.5"')
    doc.poly(rect_pts(x0 + 28, 588, x1 - 28, 602), PAL['wood1'], cls='h')
    # cornice
    doc.poly(rect_pts(x0 - 18, 690, x1 + 18, 716), PAL['wood1'], cls='o')
    doc.poly(rect_pts(x0 - 32, 716, x1 + 32, 742), PAL['wood0'], cls='o')
    doc.poly(rect_pts(x0 - 28, 734, x1 + 28, 740), PAL['wood2'], cls=None)
    # counter things: a crock, a bread board leaning on the back, a mortar
    doc.path('M-20,-80 L140,-80 L150,110 Q150,130 130,130 L-10,130 Q-30,130 -30,110 Z', PAL['wood1'], 'o')
    doc.path(circle_d(60, 96, 14), PAL['wood_dk'], 'h')
    doc.lines([[(-10, -40), (130, -42)], [(0, 40), (120, 44)]], PAL['wood_dk'], 3)
    doc.path('M-230,-80 L-110,-80 Q-100,-10 -120,30 L-220,30 Q-240,-10 -230,-80 Z', '#6E6A64', 'o')
    doc.path(ellipse_d(-170, 30, 52, 12), '#4E4A45', 't')
    doc.path(ellipse_d(-170, 46, 48, 14), PAL['bone'], 't')
    doc.path('M-218,-66 L-204,-66 Q-196,0 -212,22 Z', '#8A857E', None, 'opacity="0.7"')
    doc.path('M200,-80 L290,-80 Q300,-40 280,-24 L210,-24 Q190,-40 200,-80 Z', '#57504A', 'o')
    doc.path(ellipse_d(245, -24, 46, 9), '#3D3733', 't')
    doc.lines([[(250, -28), (300, 40)]], OUT, 18)
    doc.lines([[(250, -28), (300, 40)]], PAL['bone'], 10)


def table(doc):
    rng = doc.rng
    doc.comment('kitchen table, the spirit board lying on its right end (bottles and pot are objects)')
    x0, x1 = 360, 1170
    # shade under the top, on the wainscot behind the legs
    g = doc.lin(0, -480, 0, -1000, [(0, '#000000', 0.6), (1, '#000000', 0.15)])
    doc.poly([(x0 + 20, -480), (x1 - 20, -480), (x1 - 40, FLOOR), (x0 + 40, FLOOR)], g, cls=None)
    # back legs
    for x in (x0 + 70, x1 - 70):
        doc.poly(rect_pts(x - 18, -1000, x + 18, -540), PAL['wood_dk'], cls='o')
    doc.poly(rect_pts(x0 + 70, -900, x1 - 70, -870), PAL['wood_dk'], cls='t')
    # front legs, turned
    for x in (x0 + 30, x1 - 30):
        d = 'M%s,-540 L%s,-540 L%s,-600 Q%s,-640 %s,-700 L%s,-1000 Q%s,-1030 %s,-1076 L%s,-1076 Q%s,-1030 %s,-1000 L%s,-700 Q%s,-640 %s,-600 Z' % (
            f(x - 28), f(x + 28), f(x + 28), f(x + 36), f(x + 20), f(x + 18), f(x + 26), f(x + 22), f(x - 22),
            f(x - 26), f(x - 18), f(x - 20), f(x - 36), f(x - 28))
        doc.path(d, PAL['wood0'], 'o')
        doc.poly(rect_pts(x - 20, -990, x - 8, -610), PAL['wood1'], cls=None)
    # apron with a drawer
    doc.poly(rect_pts(x0 + 10, -548, x1 - 10, -480), PAL['wood0'], cls='o')
    doc.poly(rect_pts(650, -540, 880, -490), '#43301F', cls='t')
    doc.path(rrect_d(740, -522, 790, -508, 6), PAL['brass'], 'h')
    # top: front edge and the surface seen from above
    doc.poly(rect_pts(x0 - 12, -482, x1 + 12, -448), PAL['wood1'], cls='o')
    doc.poly(rect_pts(x0 - 6, -456, x1 + 6, -450), PAL['wood2'], cls=None)
    top = [(x0 - 12, -448), (x1 + 12, -448), (x1 - 18, -352), (x0 + 18, -352)]
    doc.poly(top, '#6E5038', cls='o')
    seams = [[(x0 + 8 + (x1 - x0 - 16) * fr, -448 + 4), (x0 + 28 + (x1 - x0 - 56) * fr, -354)] for fr in (0.25, 0.5, 0.75)]
    doc.lines(seams, PAL['wood_dk'], 4)
    doc.lines([[(x0 + 6, -436), (x1 - 6, -436)]], PAL['wood2'], 4, 'opacity="0.6"')
    grain = []
    for _ in range(10):
        gx = rng.uniform(x0 + 40, x1 - 200)
        gy = rng.uniform(-440, -365)
        grain.append(grain_h(rng, gx, gy, rng.uniform(80, 200)))
    doc.lines(grain, PAL['wood_dk'], 3, 'opacity="0.7"')
    # knife marks and a dark ring where something stood too long
    doc.path(ellipse_d(560, -400, 50, 11), 'none', None, 'stroke="#3B2A20" stroke-width="5" opacity="0.8"')
    doc.lines([[(700, -420), (760, -400)], [(712, -430), (770, -410)]], PAL['wood_dk'], 3)
    # spirit board, on the table's right end (drawn where it lay on the longer table, moved along)
    doc.group('transform="translate(-260 0)"')
    bd = [(1168, -440), (1432, -440), (1412, -372), (1190, -372)]
    doc.poly([(p[0] + 10, p[1] - 8) for p in bd], '#05070C', cls=None, extra='opacity="0.45"')
    doc.poly(bd, PAL['wood2'], cls='o')
    doc.poly([(1176, -434), (1424, -434), (1406, -378), (1196, -378)], '#A07C58', cls='h')
    doc.lines([[(1180, -430), (1420, -430)]], PAL['fire'], 3, 'opacity="0.55"')
    # its real glyphs, small: the two arcs of letters (the red ones red) and the numbers,
    # laid out as on the board itself (offwall/spirit_board.py), squeezed into the board's perspective
    black, red = [], []
    for row, (word, yc, amp) in enumerate((('ABCDEFGHIJKLM', -386, 5), ('NOPQRSTUVWXYZ', -403, 4))):
        for i, ch in enumerate(word):
            fr = i / 12.0
            x = 1212 + 176 * fr - (row * 4) * (1 - 2 * fr)
            y = yc + amp * math.sin(math.pi * fr)
            (red if ch in BOARD_RED else black).append(glyph_d(ch, x, y, 9, aspect=0.62))
    for i, ch in enumerate('1234567890'):
        black.append(glyph_d(ch, 1226 + i * 16.6, -420, 8, aspect=0.6))
    for d in black:
        doc.path(d, 'none', None, 'stroke="#0B0B10" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"')
    for d in red:
        doc.path(d, 'none', None, 'stroke="#8C0F0F" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"')
    doc.path(circle_d(1192, -386, 7), OUT)
    doc.path(circle_d(1410, -386, 7), 'none', None, 'stroke="#0B0B10" stroke-width="3"')
    doc.end()


def doll_shelf(doc):
    doc.comment('doll shelf (the dolls are objects)')
    x0, x1 = 630, 1170
    doc.poly(rect_pts(x0 + 10, 230, x1 + 10, 262), '#05070C', cls=None, extra='opacity="0.4"')
    doc.poly([(x0, 290), (x1, 290), (x1 - 14, 312), (x0 + 14, 312)], PAL['wood2'], cls='t')
    doc.poly(rect_pts(x0, 262, x1, 290), PAL['wood1'], cls='o')
    doc.poly(rect_pts(x0 + 4, 282, x1 - 4, 286), PAL['wood2'], cls=None)
    for x, s in ((700, 1), (1100, -1)):
        doc.path('M%s,262 L%s,262 Q%s,200 %s,150 L%s,150 Z' % (f(x - s * 14), f(x + s * 50), f(x + s * 34), f(x),
                                                              f(x - s * 14)), PAL['wood0'], 'o')
    # a lace runner hanging off the edge
    d = 'M%s,290 L%s,290 L%s,262' % (f(x0 + 30), f(x1 - 30), f(x1 - 30))
    for i in range(12):
        a = x1 - 30 - i * (x1 - x0 - 60) / 12.0
        d += ' Q%s,%s %s,262' % (f(a - (x1 - x0 - 60) / 24.0), f(236), f(a - (x1 - x0 - 60) / 12.0))
    doc.path(d + ' Z', PAL['bone'], 'h', 'opacity="0.85"')


def herbs(doc):
    rng = doc.rng
    doc.comment('herbs and garlic drying from the wall plate')
    for (x, kind) in ((470, 'herb'), (560, 'garlic'), (1260, 'herb'), (1360, 'herb'), (1460, 'garlic')):
        doc.lines([[(x, 900), (x, 820)]], '#8A7A5A', 4)
        doc.path(circle_d(x, 902, 8), PAL['iron'], 'h')
        if kind == 'herb':
            stems = []
            for k in range(16):
                a = math.radians(-90 + rng.uniform(-26, 26))
                L = rng.uniform(120, 190)
                stems.append([(x, 820), (x + L * math.cos(a) * 0.5, 820 + L * math.sin(a) * 0.5),
                              (x + L * math.cos(a), 820 + L * math.sin(a))])
            doc.lines(stems, OUT, 12)
            doc.lines(stems, '#3E4A2E', 8)
            doc.lines(stems[::2], '#6A6A3E', 4)
            leaves = []
            for st in stems:
                (ax, ay), (bx, by) = st[0], st[-1]
                for fr in (0.45, 0.65, 0.85):
                    px, py = ax + (bx - ax) * fr, ay + (by - ay) * fr
                    for sx in (-1, 1):
                        leaves.append(ellipse_d(px + sx * 9, py - 4, 9, 4))
            doc.path(' '.join(leaves), '#55603A')
            doc.path(rrect_d(x - 14, 806, x + 14, 830, 5), '#8C0F0F', 'h')
        else:
            for dx, dy in ((0, 0), (-24, -40), (22, -42), (-4, -86)):
                doc.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
                    f(x + dx), f(800 + dy), f(x + dx + 36), f(770 + dy), f(x + dx), f(742 + dy), f(x + dx - 36),
                    f(770 + dy), f(x + dx), f(800 + dy)), PAL['bone'], 't')
                doc.lines([[(x + dx, 798 + dy), (x + dx, 746 + dy)]], '#9E927A', 3)


def wall_lamp(doc, x=1330, y=40):
    doc.comment('oil lamp on a wall bracket')
    doc.path(rrect_d(x - 22, y - 60, x + 22, y + 60, 10), PAL['iron'], 'o')
    doc.lines([[(x, y - 20), (x + 90, y - 20)]], OUT, 16)
    doc.lines([[(x, y - 20), (x + 90, y - 20)]], PAL['iron'], 8)
    lx = x + 96
    doc.path(ellipse_d(lx, y - 20, 58, 14), PAL['brass'], 'o')
    doc.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (
        f(lx - 50), f(y - 16), f(lx - 56), f(y + 40), f(lx - 20), f(y + 52), f(lx + 20), f(y + 52), f(lx + 56),
        f(y + 40), f(lx + 50), f(y - 16)), PAL['brass'], 'o')
    doc.path(ellipse_d(lx - 14, y + 26, 18, 10), PAL['brasshi'], None, 'opacity="0.7"')
    doc.glow(lx, y + 110, 170, PAL['firecore'], 0.55)
    doc.path('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z' % (
        f(lx - 18), f(y + 52), f(lx + 18), f(y + 52), f(lx + 44), f(y + 100), f(lx + 18), f(y + 150), f(lx + 16),
        f(y + 200), f(lx - 16), f(y + 200), f(lx - 18), f(y + 150), f(lx - 44), f(y + 100)), '#C9D6DF', 't',
        'fill-opacity="0.35"')
    flame(doc, lx, y + 66, 0.9, 1.2)
    doc.lines([[(lx - 30, y + 90), (lx - 22, y + 130)]], '#FFFFFF', 4, 'opacity="0.6"')


def lectern(doc):
    doc.comment('lectern for the guest book (the book is an object)')
    cx = 1390   # left of the inventory column (screen x 1535..1715)
    doc.path(ellipse_d(cx, -1060, 150, 16), '#05070C', None, 'opacity="0.5"')
    doc.path('M%s,-1078 Q%s,-1040 %s,-1000 L%s,-1000 Q%s,-1040 %s,-1078 Z' % (
        f(cx - 150), f(cx - 60), f(cx - 26), f(cx + 26), f(cx + 60), f(cx + 150)), PAL['wood0'], 'o')
    doc.poly(rect_pts(cx - 24, -1000, cx + 24, -330), PAL['wood0'], cls='o')
    doc.poly(rect_pts(cx - 18, -990, cx - 6, -340), PAL['wood1'], cls=None)
    for y in (-980, -700, -420):
        doc.path(rrect_d(cx - 38, y - 14, cx + 38, y + 14, 8), PAL['wood1'], 't')
    # slanted book rest and its lip
    doc.poly([(cx - 150, -340), (cx + 150, -340), (cx + 128, -210), (cx - 128, -210)], PAL['wood1'], cls='o')
    doc.poly([(cx - 138, -330), (cx + 138, -330), (cx + 122, -222), (cx - 122, -222)], '#6E5038', cls='h')
    doc.poly(rect_pts(cx - 160, -362, cx + 160, -330), PAL['wood0'], cls='o')
    doc.poly(rect_pts(cx - 156, -344, cx + 156, -336), PAL['wood2'], cls=None)


def pan_rack(doc):
    doc.comment('iron rail of hooks with a frying pan and a saucepan, left of the stovepipe')
    doc.lines([[(-1640, 460), (-1380, 460)]], OUT, 18)
    doc.lines([[(-1640, 460), (-1380, 460)]], PAL['iron'], 10)
    for x in (-1640, -1380):
        doc.path(circle_d(x, 460, 13), PAL['iron'], 't')
    # frying pan hanging by its handle
    doc.lines([[(-1580, 460), (-1580, 430)]], OUT, 6)
    doc.poly([(-1594, 436), (-1566, 436), (-1570, 290), (-1590, 290)], '#26262A', cls='t')
    doc.path(circle_d(-1580, 200, 100), '#1E1E22', 'o')
    doc.path(circle_d(-1580, 200, 78), '#2B2B2E', 't')
    doc.path('M-1640,220 A70,70 0 0 1 -1580,272', 'none', None, 'stroke="#55555C" stroke-width="7" stroke-linecap="round"')
    # saucepan, copper, hanging beside it
    doc.lines([[(-1450, 460), (-1450, 432)]], OUT, 6)
    doc.poly([(-1462, 438), (-1438, 438), (-1442, 330), (-1458, 330)], PAL['brass'], cls='t')
    doc.path('M-1530,330 L-1370,330 L-1384,190 Q-1450,170 -1516,190 Z', '#8A4A2A', 'o')
    doc.path('M-1512,318 L-1490,318 L-1500,200 L-1514,204 Z', '#C07A4A', None, 'opacity="0.7"')
    doc.poly(rect_pts(-1540, 322, -1360, 340), '#6E3A20', cls='t')


def main(out):
    doc = Doc('wall3', 103)
    w = Wall(-1690, 1780)
    shell(doc, w, 'plate', knots=[(0, 850)],
          sliver_extra=lambda side: hearth_wall_start(doc, w) if side > 0 else None)
    doc.comment('corner webs')
    cobweb(doc, w.cx(-1, CEIL) + 4, CEIL - 4, 1, -1, 200, spokes=7, rings=4, alpha=0.3)
    cobweb(doc, w.cx(1, CEIL) - 4, CEIL - 4, -1, -1, 180, spokes=6, rings=3, alpha=0.3)
    stovepipe(doc)
    pan_rack(doc)
    range_stove(doc)
    kettle(doc)
    dresser(doc)
    table(doc)
    doll_shelf(doc)
    herbs(doc)
    lectern(doc)
    wall_lamp(doc)
    doc.comment('light: the wall lamp, the room lantern, the hearth behind the right wall')
    # the lamp's pool lifts the paper in its own blue and keeps the warm colour near the flame, so
    # the wallpaper stays blue round it, in the overview as in the close-ups
    doc.glow(1426, 120, 760, '#2E4057', 0.3)
    doc.glow(1426, 160, 330, PAL['fire'], 0.2)
    doc.glow(1100, -300, 900, PAL['fire'], 0.08, sy=0.7)
    vignette(doc, warm_side=1)
    doc.comment('boards round the mouse hole, exactly as the HoleFrontMask prop draws them')
    hole_surround.draw(doc)
    return doc.write(out, NOTE)


if __name__ == '__main__':
    print(main(sys.argv[1] if len(sys.argv) > 1 else content.art('cabin', 'wall3.svg')))
