# Wall 3 props: the range's control panel (levers, displays and their segments) and everything in
# the firebox and the oven.
import math
from w3base import *

TEMP_HUB, TIME_HUB, PANEL_Y = (-1330, -240), (-860, -240), -240
TEMP_DIGITS = (-1236, -1190, -1144)
TIME_DIGITS = (-1046, -1000, -954)
LEVER_START = 150      # degrees from +x: the handle starts at ten o'clock; each click turns it -15
DIAL_R = 54


def seg_shape(i, cx=0.0, cy=0.0):
    """Segment i of a digit centred at (cx, cy): 0 top, 1 upper left, 2 upper right, 3 middle,
    4 lower left, 5 lower right, 6 bottom. A slight forward lean, as on old gauges."""
    hx, vy, L, t = 16, 15, 12, 4.2
    centres = [(0, 2 * vy), (-hx, vy), (hx, vy), (0, 0), (-hx, -vy), (hx, -vy), (0, -2 * vy)]
    sx, sy = centres[i]
    if i in (0, 3, 6):
        p = [(sx - L - 1, sy), (sx - L + t - 1, sy + t), (sx + L - t + 1, sy + t), (sx + L + 1, sy), (sx + L - t + 1, sy - t),
             (sx - L + t - 1, sy - t)]
    else:
        p = [(sx, sy - L), (sx + t, sy - L + t), (sx + t, sy + L - t), (sx, sy + L), (sx - t, sy + L - t), (sx - t, sy - L + t)]
    return [(cx + x + 0.12 * y, cy + y) for x, y in p]


def oven_segment(i):
    d = Prop('oven_seg_%d' % i, (-26, -38, 26, 38))
    d.note = 'Lit segment %d of an oven display digit (0 top, 1 upper left, 2 upper right, 3 middle, 4 lower left, ' \
             '5 lower right, 6 bottom); all seven share this frame, centred on the digit.' % i
    p = seg_shape(i)
    cx = sum(x for x, _ in p) / 6.0
    cy = sum(y for _, y in p) / 6.0
    horiz = i in (0, 3, 6)
    d.glow(cx, cy, 22, PAL['ember'], 0.55, sy=0.45 if horiz else 1.0)
    d.poly(p, PAL['fire'], cls=None)
    d.poly(p, 'none', cls=None, extra='stroke="%s" stroke-width="1.2" stroke-linejoin="round"' % PAL['ember'])
    a, b = (p[0], p[3])
    d.lines([[(a[0] + (b[0] - a[0]) * 0.22, a[1] + (b[1] - a[1]) * 0.22),
              (a[0] + (b[0] - a[0]) * 0.78, a[1] + (b[1] - a[1]) * 0.78)]], PAL['firecore'], 2.2)
    return d


def oven_panel_face():
    d = Prop('oven_panel_face', (-1396, -324, -794, -154))
    d.note = 'OvenPanelFace, the range control panel: two lever dials and two three-digit display windows ' \
             '(unlit segments shown faintly).'
    d.poly(rect_pts(-1393, -320, -797, -158), '#242428', 't')
    d.poly(rect_pts(-1381, -308, -809, -170), 'none', None,
           'stroke="%s" stroke-width="4" opacity="0.75"' % PAL['brass'])
    d.path(' '.join(circle_d(x, y, 5) for x in (-1371, -819) for y in (-298, -180)), PAL['brass'], 'k')
    for digits in (TEMP_DIGITS, TIME_DIGITS):
        x0, x1 = digits[0] - 30, digits[2] + 30
        d.path(rrect_d(x0 - 8, PANEL_Y - 52, x1 + 8, PANEL_Y + 52, 10), PAL['brass'], 't')
        d.lines([[(x0 - 2, PANEL_Y + 46), (x1 + 2, PANEL_Y + 46)]], PAL['brasshi'], 2)
        d.path(rrect_d(x0, PANEL_Y - 44, x1, PANEL_Y + 44, 6), '#0E1726', 'h')
        ghosts = ' '.join(poly_d(seg_shape(i, x, PANEL_Y)) for x in digits for i in range(7))
        d.path(ghosts, '#2E4057', None, 'opacity="0.55"')
        d.path('M%s,%s L%s,%s L%s,%s Z' % (f(x0 + 6), f(PANEL_Y + 38), f(x0 + 60), f(PANEL_Y + 38), f(x0 + 6),
                                          f(PANEL_Y - 10)), '#B9C9D6', None, 'opacity="0.08"')
    # dials behind the levers: thirteen ticks from the start position clockwise
    for hx, hy in (TEMP_HUB, TIME_HUB):
        d.path(circle_d(hx, hy, DIAL_R + 10), '#1B1B1F', 'h')
        ticks, big = [], []
        for k in range(13):
            a = math.radians(LEVER_START - 15 * k)
            r0 = DIAL_R - (12 if k % 4 == 0 else 6)
            seg = [(hx + r0 * math.cos(a), hy + r0 * math.sin(a)), (hx + DIAL_R * math.cos(a), hy + DIAL_R * math.sin(a))]
            (big if k % 4 == 0 else ticks).append(seg)
        d.lines(ticks, PAL['brass'], 2)
        d.lines(big, PAL['brasshi'], 3.5)
        d.path(circle_d(hx, hy, 26), '#2B2B2E', 'h')
    # a thermometer above the temperature window, an hourglass above the time window
    tx, ty = sum(TEMP_DIGITS) / 3.0, -176
    d.path(rrect_d(tx - 4, ty - 6, tx + 4, ty + 14, 4), PAL['brasshi'], 'k')
    d.path(circle_d(tx, ty - 8, 7), PAL['fresh'], 'k')
    hx = sum(TIME_DIGITS) / 3.0
    d.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(hx - 9), f(ty + 12), f(hx + 9), f(ty + 12), f(hx - 9), f(ty - 12),
                                               f(hx + 9), f(ty - 12)), PAL['brasshi'], 'k')
    # a thumb-smear of soot on the panel, and a nail scratch through it
    d.path(ellipse_d(-1100, -300, 34, 10), OUT, None, 'opacity="0.35"')
    d.lines([[(-1124, -292), (-1080, -306)]], PAL['bone'], 1.2, 'opacity="0.5"')
    return d


def oven_lever(name):
    d = Prop(name, (-70, -70, 70, 70))
    d.note = '%s, an oven lever; pivot at the hub. The handle starts at ten o\'clock and turns 15 degrees ' \
             'clockwise a click.' % ('TempLever' if 'temp' in name else 'TimeLever')
    a = math.radians(LEVER_START)
    ex, ey = 48 * math.cos(a), 48 * math.sin(a)
    d.lines([[(0, 0), (ex, ey)]], OUT, 16)
    d.lines([[(0, 0), (ex, ey)]], PAL['iron'], 10)
    d.lines([[(ex * 0.2 - 2, ey * 0.2 + 3), (ex * 0.85 - 2, ey * 0.85 + 3)]], PAL['ironhi'], 3)
    d.path(circle_d(ex, ey, 13), '#1B1B1F', 't')
    d.path(circle_d(ex - 3, ey + 4, 5), '#55555C')
    d.path(circle_d(0, 0, 21), PAL['brass'], 't')
    d.path(circle_d(0, 0, 13), PAL['brasshi'], 'k')
    d.path(circle_d(0, 0, 5), PAL['wood0'], 'k')
    d.rim([(-15, -12), (0, -18), (15, -12)], 0.8, 2.5)
    return d


# ---------------------------------------------------------------- firebox

def firebox_logs():
    d = Prop('firebox_logs', (-1374, -704, -1186, -592))
    d.note = 'FireboxLogs, split logs and kindling laid in the cold firebox.'
    logs = [((-1350, -680), (-1214, -688), 20), ((-1336, -650), (-1228, -640), 18), ((-1318, -618), (-1250, -626), 14)]
    for (a, b, r) in logs:
        ang = math.atan2(b[1] - a[1], b[0] - a[0])
        nx, ny = -math.sin(ang) * r, math.cos(ang) * r
        d.poly([(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)],
               PAL['wood1'], 't')
        d.lines([[(a[0] + nx * 0.4, a[1] + ny * 0.4), (b[0] + nx * 0.4, b[1] + ny * 0.4)]], PAL['wood0'], 3)
        d.path(ellipse_d(b[0], b[1], r * 0.55, r), PAL['bone'], 'h')
        d.path(ellipse_d(b[0], b[1], r * 0.3, r * 0.55), 'none', None, 'stroke="#8A6446" stroke-width="2"')
    d.lines([[(-1362, -700), (-1300, -662)], [(-1200, -700), (-1250, -664)], [(-1290, -700), (-1280, -650)]], OUT, 7)
    d.lines([[(-1362, -700), (-1300, -662)], [(-1200, -700), (-1250, -664)], [(-1290, -700), (-1280, -650)]],
            PAL['wood2'], 3)
    d.rim([(-1348, -698), (-1220, -702)], 0.8, 2.5)
    return d


def firebox_fire():
    d = Prop('firebox_fire', (-1380, -704, -1180, -362))
    d.note = 'FireboxFire, the firebox alight over its logs.'
    d.glow(-1280, -600, 190, PAL['fire'], 0.5, sy=1.2)
    d.lines([[(-1346, -684), (-1230, -690)], [(-1330, -652), (-1240, -644)]], PAL['ember'], 5, 'opacity="0.8"')
    tongues = [(-1330, -664, 80), (-1290, -656, 140), (-1250, -660, 110), (-1218, -670, 70)]
    for x, y, h in tongues:
        d.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(x - 34), f(y), f(x - 40), f(y + h * 0.5), f(x - 6), f(y + h * 0.7), f(x + 4), f(y + h),
            f(x + 12), f(y + h * 0.6), f(x + 40), f(y + h * 0.45), f(x + 30), f(y)), PAL['ember'])
        d.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(x - 22), f(y), f(x - 24), f(y + h * 0.35), f(x - 2), f(y + h * 0.5), f(x + 2), f(y + h * 0.72),
            f(x + 8), f(y + h * 0.42), f(x + 24), f(y + h * 0.3), f(x + 18), f(y)), PAL['fire'])
        d.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(x - 10), f(y), f(x - 12), f(y + h * 0.2), f(x), f(y + h * 0.3), f(x + 1), f(y + h * 0.42),
            f(x + 4), f(y + h * 0.25), f(x + 12), f(y + h * 0.16), f(x + 9), f(y)), PAL['firecore'])
    d.path(' '.join(circle_d(x, y, r) for x, y, r in ((-1300, -520, 3), (-1262, -470, 2.5), (-1240, -540, 2),
                                                        (-1320, -450, 2))), PAL['firecore'])
    return d


# ---------------------------------------------------------------- oven

def oven_interior():
    d = Prop('oven_interior', (-1162, -802, -818, -358))
    d.note = 'OvenInterior, the inside of the oven: enamel walls, a rack, old grease and nail scratches.'
    ox0, ox1, oy0, oy1 = -1160, -820, -800, -360
    g = d.rad(-990, -600, 260, [(0, '#2E4057', 0.35), (1, '#0B0B10', 0)], sy=1.2)
    d.poly(rect_pts(ox0 + 50, oy0 + 40, ox1 - 50, oy1 - 40), g, cls=None)
    # rack on its runners
    d.poly(rect_pts(ox0 + 30, -708, ox1 - 30, -698), PAL['ironhi'], 'k')
    d.lines([[(x, -706), (x + 8, -690)] for x in range(-1120, -860, 26)], '#55555C', 2.5)
    d.lines([[(ox0 + 36, -690), (ox1 - 36, -690)]], '#55555C', 3)
    # grease runs down the back wall, a burnt handprint, scratches
    d.path(' '.join('M%s,%s q4,-%s 0,-%s q-4,%s 0,%s Z' % (f(x), f(-440), f(l), f(l * 1.6), f(l * 0.6), f(l))
                    for x, l in ((-1060, 40), (-1010, 60), (-940, 30))), '#3B2A20', None, 'opacity="0.8"')
    d.path(smooth_d([(-900, -480), (-880, -470), (-872, -500), (-880, -530), (-900, -534), (-914, -512)]), OUT, None,
           'opacity="0.35"')
    d.lines([[(-1120, -420), (-1108, -520)], [(-1110, -416), (-1098, -512)], [(-1100, -418), (-1090, -500)],
             [(-1090, -424), (-1082, -490)]], PAL['bone'], 1.5, 'opacity="0.55"')
    return d


def _turkey(d, cx, cy, skin, shade, dark, roast):
    # tray
    d.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 120), f(cy - 58), f(cx + 120), f(cy - 58), f(cx + 104),
                                               f(cy - 76), f(cx - 104), f(cy - 76)), '#55555C', 'h')
    d.path(ellipse_d(cx, cy - 58, 120, 10), '#2B2B2E', 'h')
    if roast:
        d.path(ellipse_d(cx, cy - 56, 106, 7), PAL['ember'], None, 'opacity="0.5"')
    # body
    body = smooth_d([(cx - 96, cy - 30), (cx - 80, cy + 30), (cx - 20, cy + 56), (cx + 50, cy + 46), (cx + 92, cy + 10),
                     (cx + 84, cy - 44), (cx + 10, cy - 60), (cx - 70, cy - 56)])
    d.path(body, skin, 't')
    d.path(smooth_d([(cx - 60, cy + 20), (cx - 10, cy + 44), (cx + 40, cy + 36), (cx + 10, cy + 14), (cx - 40, cy + 6)]),
           shade)
    d.path(smooth_d([(cx - 70, cy - 40), (cx + 70, cy - 40), (cx + 82, cy - 20), (cx + 10, cy - 50)]), dark,
           None, 'opacity="0.6"')
    # drumsticks trussed with string
    for s in (-1, 1):
        lx = cx + s * 64
        d.path(smooth_d([(lx - 20, cy + 10), (lx + s * 40, cy + 40), (lx + s * 56, cy + 30), (lx + s * 30, cy - 6)]),
               skin, 't')
        d.path(circle_d(lx + s * 58, cy + 34, 9), PAL['ivory'] if not roast else PAL['bone'], 'h')
    d.lines([[(cx - 10, cy + 44), (cx + 10, cy + 36), (cx - 6, cy + 26)]], PAL['bone'], 2.5)
    if not roast:
        # goose-pimpled skin, a bruise
        d.path(' '.join(circle_d(cx + x, cy + y, 2) for x, y in ((-30, 20), (-10, 30), (14, 26), (30, 12), (-40, 0),
                                                                   (0, 6), (40, -8), (-20, -14))), shade)
        d.path(ellipse_d(cx + 40, cy - 20, 16, 9), '#7F95AB', None, 'opacity="0.55"')
    else:
        d.path(ellipse_d(cx - 30, cy + 34, 26, 8), PAL['firecore'], None, 'opacity="0.55"')
        d.lines([[(cx + 50, cy - 10), (cx + 56, cy - 30)]], PAL['fire'], 2, 'opacity="0.7"')


def raw_turkey_in_oven():
    d = Prop('raw_turkey_in_oven', (-1118, -722, -862, -578))
    d.note = 'RawTurkeyInOven, the pale trussed turkey on its tray.'
    _turkey(d, -990, -640, '#E0D2BC', '#C6B49A', '#9E8A70', False)
    return d


def roasted_whole():
    d = Prop('roasted_whole', (-1118, -722, -862, -578))
    d.note = 'RoastedWhole, the roast turkey, glistening (same frame as RoastedCut).'
    _turkey(d, -990, -640, '#A0602E', '#7A4420', '#4A2A14', True)
    d.rim([(-1070, -686), (-910, -686)], 0.6, 2.5)
    return d


def roasted_cut():
    d = Prop('roasted_cut', (-1118, -722, -862, -578))
    d.note = 'RoastedCut, the roast carved open: dark cavity, the knife cut (same frame as RoastedWhole).'
    _turkey(d, -990, -640, '#A0602E', '#7A4420', '#4A2A14', True)
    cut = smooth_d([(-1040, -640), (-1010, -600), (-960, -598), (-936, -630), (-966, -660), (-1016, -662)])
    d.path(cut, '#3B1410', 't')
    d.path(smooth_d([(-1030, -640), (-1004, -612), (-966, -612), (-948, -632), (-972, -652), (-1012, -652)]), '#1A0808')
    d.lines([[(-1036, -636), (-1010, -606)], [(-944, -628), (-962, -604)]], '#D8CBB0', 2.5, 'opacity="0.75"')
    d.path(smooth_d([(-1000, -662), (-996, -690), (-990, -662)]), PAL['blood'], None, 'opacity="0.8"')
    return d


def seed():
    d = Prop('seed', (-1004, -648, -976, -616))
    d.note = 'Seed, one black seed in the turkey, warm to the touch.'
    d.glow(-990, -632, 14, PAL['ember'], 0.7)
    d.path(smooth_d([(-990, -622), (-982, -630), (-984, -642), (-992, -644), (-998, -634)]), '#0B0B10', 'k')
    d.lines([[(-992, -628), (-988, -638)]], PAL['ember'], 1.5)
    return d


def _pigeon(d, peck):
    grey, lite, dark, neck = '#7F95AB', '#B9C9D6', '#2E4057', '#2F6B4F'
    # feet on the roast
    d.lines([[(-6, 0), (-10, 14)], [(8, 0), (10, 14)]], '#B3121B', 3)
    body = smooth_d([(-34, 30), (-10, 52), (26, 50), (44, 30), (30, 12), (-20, 10)])
    d.path(body, grey, 't')
    d.path(smooth_d([(-10, 44), (20, 46), (36, 30), (10, 24)]), lite)
    d.path(smooth_d([(26, 40), (60, 30), (74, 22), (56, 18), (34, 24)]), dark, 'h')  # tail
    d.lines([[(-4, 36), (18, 30)], [(0, 28), (20, 22)]], dark, 2)
    if not peck:
        neckp = smooth_d([(-30, 34), (-36, 60), (-28, 76), (-14, 70), (-12, 44)])
        hx, hy = -30, 80
    else:
        neckp = smooth_d([(-30, 34), (-46, 28), (-56, 12), (-44, 6), (-18, 24)])
        hx, hy = -58, 8
    d.path(neckp, neck, 'h')
    d.path(circle_d(hx, hy, 13), grey, 'h')
    bx = -1 if True else 1
    d.path('M%s,%s L%s,%s L%s,%s Z' % (f(hx - 12), f(hy + 2), f(hx - 26), f(hy - 6 if peck else hy - 2),
                                       f(hx - 11), f(hy - 4)), PAL['bone'], 'k')
    d.path(circle_d(hx - 3, hy + 3, 4), PAL['fresh'], 'k')
    d.path(circle_d(hx - 3, hy + 3, 1.5), '#0B0B10')


def pigeon_rest():
    d = Prop('pigeon_rest', (-80, -10, 84, 100))
    d.note = 'PigeonRest, the pigeon standing on the roast (same frame as PigeonPeck; origin at its feet).'
    _pigeon(d, False)
    return d


def pigeon_peck():
    d = Prop('pigeon_peck', (-80, -10, 84, 100))
    d.note = 'PigeonPeck, the pigeon pecking forward and down (same frame as PigeonRest).'
    _pigeon(d, True)
    return d


def oven_door_closed():
    d = Prop('oven_door_closed', (-1176, -816, -804, -344))
    d.note = 'OvenDoorClosed, the shut oven door with its little window.'
    x0, x1, y0, y1 = -1170, -810, -810, -350
    d.poly(rect_pts(x0, y0, x1, y1), PAL['iron'], 't')
    d.poly(rect_pts(x0 + 8, y0 + 8, x0 + 20, y1 - 8), '#45454B', None)
    d.poly(rect_pts(x0 + 30, y0 + 30, x1 - 30, y1 - 70), '#26262A', 'h')
    d.poly(rect_pts(x0 + 30, y1 - 78, x1 - 30, y1 - 70), '#45454B', None)
    # the window: smoked glass in a brass ring
    d.path(circle_d(-990, -560, 70), PAL['brass'], 't')
    d.path(circle_d(-990, -560, 58), '#0E1726', 'h')
    d.path('M-1030,-530 A50,50 0 0 1 -990,-512', 'none', None, 'stroke="#B9C9D6" stroke-width="5" opacity="0.3"'
           ' stroke-linecap="round"')
    d.path(' '.join(circle_d(-990 + 64 * math.cos(a), -560 + 64 * math.sin(a), 3.5)
                    for a in [k * math.pi / 4 for k in range(8)]), PAL['brasshi'])
    # embossed sigil: a goat's head, small, low on the door
    d.path('M-1010,-690 Q-990,-720 -970,-690 Q-976,-660 -990,-650 Q-1004,-660 -1010,-690 Z', '#3A3A40', 'h')
    d.path('M-1008,-672 Q-1030,-650 -1024,-630 M-972,-672 Q-950,-650 -956,-630', 'none', None,
           'stroke="#3A3A40" stroke-width="6" stroke-linecap="round"')
    d.path(' '.join(circle_d(x, -680, 2.5) for x in (-998, -982)), PAL['ember'], None, 'opacity="0.8"')
    # handle bar
    d.lines([[(-1110, -390), (-870, -390)]], OUT, 20)
    d.lines([[(-1110, -390), (-870, -390)]], PAL['brass'], 12)
    d.lines([[(-1104, -386), (-876, -386)]], PAL['brasshi'], 3)
    for x in (-1114, -866):
        d.poly(rect_pts(x - 9, -404, x + 9, -376), PAL['iron'], 'h')
    d.path(' '.join(circle_d(x, y, 4) for x in (x0 + 14, x1 - 14) for y in (y0 + 14, y1 - 14)), '#55555C', 'k')
    d.rim([(x0 + 10, y0 + 5), (x1 - 10, y0 + 5)], 0.7, 3)
    return d


def oven_door_open():
    # Swung out on its right-hand hinges, so that the whole leaf stays in the close-up: dropped on a
    # bottom hinge it would hang below the view's edge, behind the back arrow.
    d = Prop('oven_door_open', (-820, -844, -746, -316))
    d.note = 'OvenDoorOpen, the oven door swung open on its right-hand hinges, seen edge-on.'
    face = [(-812, -350), (-754, -326), (-754, -834), (-812, -810)]
    d.poly(face, PAL['iron'], 't')
    d.poly([(-804, -382), (-762, -364), (-762, -798), (-804, -780)], '#3A4250', 'h')
    d.path(ellipse_d(-783, -566, 11, 66), PAL['brass'], 'h')
    d.path(ellipse_d(-783, -566, 6, 54), '#1B2A41', None)
    d.lines([[(-760, -420), (-760, -720)]], OUT, 14)
    d.lines([[(-760, -420), (-760, -720)]], PAL['brass'], 7)
    for y in (-420, -740):
        d.poly(rect_pts(-818, y - 12, -806, y + 12), PAL['brass'], 'k')
    d.rim([(-808, -356), (-758, -334)], 0.6, 3)
    return d


def oven_light():
    d = Prop('oven_light', (-1270, -880, -710, -290))
    d.note = 'OvenLight, the warm light of the lit oven (drawn over the door).'
    d.glow(-990, -580, 280, PAL['fire'], 0.38, sy=1.05)
    d.glow(-990, -560, 80, PAL['firecore'], 0.55)
    return d
