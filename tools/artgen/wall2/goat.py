# The goat altar ("Goat Statue", framing (-612.5, -185.3) x1.9): the statue, its eyes, the bowl
# and the offerings, the ruby, the spider and the mouse, the inscription, the tears and the ghost.
from common import *

SW = 4
EYE_L = (-438, 45)      # the eye with the movable pupil
EYE_R = (-342, 45)      # the empty gem-cut socket
MOUTH = (-380, -80)     # where the mouse falls from and the spider crawls out
BOWL = (-612, -620)     # centre of the bowl's mouth

BONE, IVORY, COLD, COLD2 = PAL['bone'], PAL['ivory'], '#9C8E78', '#C4B89E'
RIB, RIB_HI = PAL['blood'], PAL['fresh']


def goat_shapes():
    body = smooth_d([(-965, -255), (-905, -178), (-730, -160), (-575, -172), (-480, -208), (-445, -300),
                     (-470, -398), (-560, -432), (-760, -436), (-915, -416), (-985, -340)])
    neck = smooth_d([(-575, -190), (-500, -110), (-455, -10), (-330, -15), (-330, -110), (-372, -230),
                     (-430, -335), (-520, -330)])
    face = smooth_d([(-390, 140), (-318, 124), (-282, 72), (-288, 18), (-322, -42), (-338, -98), (-362, -124),
                     (-418, -124), (-442, -98), (-458, -42), (-492, 18), (-498, 72), (-462, 124)])
    return body, neck, face


def leg(x, top, hoof_y, w=62, bend=0):
    return smooth_d([(x - w * 0.62, top), (x + w * 0.62, top), (x + w * 0.48, top - 110), (x + w * 0.3 + bend, hoof_y + 70),
                     (x + w * 0.34 + bend, hoof_y + 14), (x - w * 0.34 + bend, hoof_y + 14),
                     (x - w * 0.3 + bend, hoof_y + 70), (x - w * 0.55, top - 110)])


def hoof(doc, x, y, far=False):
    d = poly_d([(x - 30, y + 26), (x + 30, y + 26), (x + 36, y - 4), (x + 4, y - 4), (x, y + 8), (x - 4, y - 4),
                (x - 36, y - 4)])
    doc.sil(d, PAL['iron'], [(poly_d(rect_pts(x - 40, y + 10, x + 40, y + 30)), '#45454B', '')])


def horn(doc, side):
    s = side
    cx = -390
    outer = [(cx + s * 30, 110), (cx + s * 70, 190), (cx + s * 150, 270), (cx + s * 230, 300), (cx + s * 265, 268),
             (cx + s * 236, 240), (cx + s * 190, 250), (cx + s * 128, 214), (cx + s * 82, 140), (cx + s * 62, 92)]
    d = smooth_d(outer)
    ridges = []
    for i in range(1, 8):
        t = i / 8.0
        ax = cx + s * (36 + 170 * t)
        ay = 116 + 175 * math.sin(t * 1.9)
        ridges.append([(ax - s * 10, ay + 24 - 8 * t), (ax + s * 18, ay - 18 + 4 * t)])
    doc.sil(d, PAL['brass'], [
        (smooth_d([(cx + s * 80, 100), (cx + s * 150, 205), (cx + s * 235, 238), (cx + s * 270, 260), (cx + s * 262, 200),
                   (cx + s * 150, 170), (cx + s * 100, 80)]), PAL['wood1'], 'opacity="0.7"'),
        (smooth_d([(cx + s * 36, 120), (cx + s * 80, 200), (cx + s * 160, 275), (cx + s * 150, 290),
                   (cx + s * 60, 210), (cx + s * 26, 130)], k=0.5), PAL['brasshi'], 'opacity="0.8"')])
    doc.lines(ridges, OUT, 2.4)


def eye_socket_d(c, rx=28, ry=21):
    return ellipse_d(c[0], c[1], rx, ry)


def draw_goat(doc):
    body, neck, face = goat_shapes()
    # far legs first, in the cold shadow tone
    for x, top in ((-842, -330), (-548, -300)):
        doc.sil(leg(x, top, -628, 56), COLD, [(poly_d(rect_pts(x - 60, -700, x + 60, -560)), PAL['night2'], 'opacity="0.5"')])
        hoof(doc, x, -640)
    tail = smooth_d([(-975, -230), (-1012, -200), (-1004, -262), (-976, -290)])
    doc.sil(tail, BONE, [(poly_d(rect_pts(-1020, -300, -990, -190)), COLD, '')])
    doc.sil(body, BONE, [
        (smooth_d([(-990, -330), (-900, -440), (-600, -450), (-450, -380), (-440, -330), (-560, -370),
                   (-760, -380), (-930, -350)]), COLD, ''),
        (smooth_d([(-930, -220), (-860, -188), (-720, -176), (-600, -186), (-700, -200), (-880, -214)]), IVORY, ''),
    ])
    # the red ribbon binding round the barrel, as on a yule goat
    for bx in (-820, -660):
        band = poly_d([(bx - 18, -150), (bx + 18, -150), (bx + 34, -450), (bx - 2, -450)])
        doc.shade(body, band, RIB)
        doc.shade(body, poly_d([(bx - 14, -160), (bx - 4, -160), (bx + 8, -300), (bx - 2, -300)]), RIB_HI)
        doc.shade(body, poly_d([(bx + 18, -330), (bx + 30, -330), (bx + 34, -450), (bx + 22, -450)]), OUT,
                  'opacity="0.35"')
    doc.path(body, 'none', 'o')
    for x, top, b in ((-905, -330, -8), (-492, -300, 6)):
        doc.sil(leg(x, top, -632, 64, b), BONE, [(poly_d(rect_pts(x + 4, -700, x + 60, -300)), COLD, ''),
                                                (poly_d(rect_pts(x - 60, -700, x + 60, -560)), COLD, 'opacity="0.6"')])
        hoof(doc, x + b, -644)
    doc.sil(neck, BONE, [(smooth_d([(-420, -40), (-330, -20), (-330, -140), (-380, -250), (-440, -330),
                                    (-400, -180)]), COLD, '')])
    # brass collar with a little bell, and a ribbon bow
    collar = smooth_d([(-560, -222), (-470, -178), (-352, -190), (-348, -224), (-470, -214), (-556, -256)])
    doc.sil(collar, PAL['brass'], [(poly_d(rect_pts(-560, -260, -340, -214)), PAL['wood1'], 'opacity="0.6"')], 't')
    doc.sil(circle_d(-402, -246, 20), PAL['brass'], [(circle_d(-396, -252, 16), PAL['wood1'], ''),
                                                     (circle_d(-408, -240, 7), PAL['brasshi'], '')], 't')
    doc.lines([[(-416, -252), (-388, -252)]], OUT, 2.4)
    # ears, then the horns behind the face's top
    for s in (-1, 1):
        ear = smooth_d([(-390 + s * 88, 86), (-390 + s * 150, 82), (-390 + s * 196, 50), (-390 + s * 186, 36),
                        (-390 + s * 130, 44), (-390 + s * 92, 48)])
        doc.sil(ear, BONE, [(smooth_d([(-390 + s * 100, 60), (-390 + s * 180, 44), (-390 + s * 140, 52)]), RIB, 'opacity="0.55"'),
                            (poly_d(rect_pts(-390 + s * 80, 20, -390 + s * 210, 52)), COLD, 'opacity="0.7"')])
        horn(doc, s)
    doc.sil(face, BONE, [
        (smooth_d([(-300, 110), (-278, 40), (-310, -40), (-336, -110), (-360, -128), (-392, -128), (-360, -60),
                   (-330, 40)]), COLD, ''),
        (smooth_d([(-470, 112), (-430, 132), (-380, 128), (-430, 104)]), IVORY, ''),
    ])
    # forehead tuft and the muzzle bridge
    doc.lines([[(-420, 126), (-404, 104), (-392, 126), (-378, 102), (-362, 124)]], OUT, 2.4)
    doc.lines([[(-410, 10), (-414, -50)], [(-370, 10), (-366, -50)]], '#7F95AB', 3)
    # the long, too-long smile and the hollow mouth, a little off centre
    doc.path(smooth_d([(-438, -96), (-404, -104), (-380, -92), (-352, -100), (-334, -92), (-352, -112),
                       (-382, -110), (-412, -114)]), '#0B0B10')
    doc.lines([[(-462, -78), (-446, -94), (-438, -96)], [(-334, -92), (-320, -82), (-312, -66)]], OUT, 2.4)
    for nx in (-404, -372):
        doc.path(ellipse_d(nx, -66, 9, 5), '#0B0B10')
    # beard
    beard = smooth_d([(-420, -118), (-360, -118), (-372, -180), (-392, -232), (-408, -180)])
    doc.sil(beard, IVORY, [(poly_d([(-392, -118), (-360, -118), (-380, -232)]), COLD2, '')], 't')
    doc.lines([[(-400, -132), (-398, -196)], [(-382, -132), (-386, -190)]], '#7F95AB', 2)
    # eyes: the left one white with a movable pupil (an object), the right one an empty socket
    doc.path(eye_socket_d(EYE_L, 34, 26), COLD)
    doc.path(eye_socket_d(EYE_L), IVORY, 'o')
    doc.shade(eye_socket_d(EYE_L), ellipse_d(EYE_L[0], EYE_L[1] + 24, 34, 16), BONE)
    doc.path(eye_socket_d(EYE_R, 34, 26), COLD)
    socket = poly_d([(EYE_R[0] - 28, EYE_R[1]), (EYE_R[0] - 14, EYE_R[1] + 20), (EYE_R[0] + 14, EYE_R[1] + 20),
                     (EYE_R[0] + 28, EYE_R[1]), (EYE_R[0] + 14, EYE_R[1] - 20), (EYE_R[0] - 14, EYE_R[1] - 20)])
    doc.path(socket, '#0E1726', 'o')
    doc.path(poly_d([(EYE_R[0] - 14, EYE_R[1] + 8), (EYE_R[0] + 14, EYE_R[1] + 8), (EYE_R[0] + 14, EYE_R[1] - 8),
                     (EYE_R[0] - 14, EYE_R[1] - 8)]), '#0B0B10')
    doc.lines([[(EYE_R[0] - 28, EYE_R[1]), (EYE_R[0] - 14, EYE_R[1] + 8), (EYE_R[0] - 14, EYE_R[1] + 20)],
               [(EYE_R[0] + 28, EYE_R[1]), (EYE_R[0] + 14, EYE_R[1] - 8), (EYE_R[0] + 14, EYE_R[1] - 20)],
               [(EYE_R[0] + 14, EYE_R[1] + 20), (EYE_R[0] + 14, EYE_R[1] + 8)],
               [(EYE_R[0] - 14, EYE_R[1] - 20), (EYE_R[0] - 14, EYE_R[1] - 8)]], '#2E4057', 2)
    # brows carved a touch too high: the eyes look startled and friendly at once
    doc.lines([[(-476, 82), (-440, 92), (-404, 80)], [(-376, 80), (-340, 92), (-304, 82)]], OUT, 3)
    # a rim of candle light along the lower edges
    doc.lines([[(-900, -420), (-760, -432), (-580, -428)], [(-455, -40), (-440, -100), (-418, -122)]],
              PAL['fire'], 3, 'opacity="0.6"')


def pupil(name, iris, slit, target_note, kind):
    cx, cy = EYE_L
    p = Prop(name, (cx - 20, cy - 20, cx + 20, cy + 20), EYE_L, sw=2.5, note=target_note)
    p.path(circle_d(cx, cy, 15), iris, 'o')
    p.path(circle_d(cx - 4, cy + 4, 9), PAL['firecore'] if kind == 0 else PAL['fresh'], None, 'opacity="0.45"')
    if kind == 'heart':
        p.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(cx), f(cy - 9), f(cx - 14), f(cy + 1), f(cx - 7), f(cy + 11), f(cx), f(cy + 4), f(cx + 7), f(cy + 11),
            f(cx + 14), f(cy + 1), f(cx), f(cy - 9)), '#0B0B10')
    elif kind == 'ear':
        p.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s' % (
            f(cx + 3), f(cy - 9), f(cx + 10), f(cy - 2), f(cx + 8), f(cy + 10), f(cx), f(cy + 9),
            f(cx - 8), f(cy + 8), f(cx - 6), f(cy - 2), f(cx - 2), f(cy - 2)), 'none', None,
            'stroke="#0B0B10" stroke-width="3.5" stroke-linecap="round"')
    else:
        w = 11 if kind == 0 else 13
        h = 3.5 if kind == 0 else 6
        p.path(rrect_d(cx - w, cy - h, cx + w, cy + h, h), '#0B0B10')
    p.path(circle_d(cx - 6, cy + 6, 3), '#FFFFFF', None, 'opacity="0.85"')
    return p.save()


def bowl_art():
    bx, by = BOWL
    back = Prop('goat_bowl', (bx - 130, by - 60, bx + 130, by + 34), BOWL, sw=SW,
                note='The offering bowl; its front lip is goat_bowl_lip, drawn over the offerings.')
    foot = poly_d([(bx - 44, by - 54), (bx + 44, by - 54), (bx + 26, by - 36), (bx - 26, by - 36)])
    back.sil(foot, PAL['brass'], [(poly_d(rect_pts(bx, by - 60, bx + 50, by - 30)), PAL['wood1'], '')], 't')
    cup = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(bx - 116), f(by), f(bx - 100), f(by - 46), f(bx), f(by - 42),
                                                 f(bx + 100), f(by - 46), f(bx + 116), f(by))
    back.sil(cup, PAL['brass'], [(poly_d(rect_pts(bx + 10, by - 60, bx + 130, by + 4)), PAL['wood1'], 'opacity="0.8"'),
                                 (poly_d(rect_pts(bx - 100, by - 12, bx - 40, by - 4)), PAL['brasshi'], '')])
    back.path(ellipse_d(bx, by, 116, 24), '#3B2A20', 'o')
    back.path(ellipse_d(bx, by - 4, 100, 16), '#1A120D')
    # old blood dried in the bottom
    back.path(ellipse_d(bx + 6, by - 8, 60, 8), PAL['blood'], None, 'opacity="0.8"')
    back.save()
    lip = Prop('goat_bowl_lip', (bx - 130, by - 60, bx + 130, by + 34), BOWL, sw=SW,
               note='Front lip of the offering bowl, same frame as goat_bowl.')
    d = ('M%s,%s A116,24 0 0 0 %s,%s L%s,%s A104,18 0 0 1 %s,%s Z' % (
        f(bx - 116), f(by), f(bx + 116), f(by), f(bx + 104), f(by - 2), f(bx - 104), f(by - 2)))
    lip.sil(d, PAL['brass'], [(poly_d(rect_pts(bx + 30, by - 40, bx + 130, by + 4)), PAL['wood1'], 'opacity="0.6"'),
                              (poly_d(rect_pts(bx - 90, by - 30, bx - 30, by - 18)), PAL['brasshi'], '')], 't')
    lip.lines([[(bx - 70, by - 19), (bx + 40, by - 20)]], PAL['fire'], 2.5, 'opacity="0.7"')
    return back, lip.save()


def heart_d(cx, cy, s=1.0):
    return smooth_d([(cx, cy - 34 * s), (cx + 30 * s, cy - 4 * s), (cx + 30 * s, cy + 22 * s), (cx + 12 * s, cy + 30 * s),
                     (cx, cy + 18 * s), (cx - 16 * s, cy + 30 * s), (cx - 30 * s, cy + 18 * s), (cx - 28 * s, cy - 6 * s)])


def offering_art():
    bx, by = BOWL
    out = {}
    # heart (left of centre), blood (the whole bowl), ear (right of centre); falling ones 260 higher
    for fall in (False, True):
        dy = 260 if fall else 0
        sfx = '_falling' if fall else '_in_bowl'
        hx, hy = bx - 40, by + 40 + dy
        p = Prop('heart' + sfx, (hx - 44, hy - 50, hx + 44, hy + 46), (hx, hy), sw=3,
                 note='The pigeon heart, %s.' % ('falling into the bowl' if fall else 'lying in the bowl'))
        hd = heart_d(hx, hy - 6)
        p.sil(hd, PAL['blood'], [(smooth_d([(hx - 26, hy + 14), (hx - 12, hy + 22), (hx - 4, hy + 2), (hx - 20, hy - 8)]),
                                  PAL['fresh'], ''), (circle_d(hx + 14, hy - 20, 18), '#5E0B0B', '')])
        p.lines([[(hx - 6, hy + 22), (hx - 2, hy + 38)], [(hx + 10, hy + 18), (hx + 18, hy + 34)]], OUT, 7)
        p.lines([[(hx - 6, hy + 22), (hx - 2, hy + 38)], [(hx + 10, hy + 18), (hx + 18, hy + 34)]], PAL['blood'], 3.5)
        if fall:
            p.lines([[(hx - 14, hy - 30), (hx - 16, hy - 46)], [(hx + 12, hy - 32), (hx + 14, hy - 44)]], PAL['fresh'], 3)
        out['heart' + sfx] = p.save()
        ex, ey = bx + 44, by + 36 + dy
        p = Prop('ear' + sfx, (ex - 32, ey - 44, ex + 32, ey + 44), (ex, ey), sw=3,
                 note='The ear, %s.' % ('falling' if fall else 'lying in the bowl'))
        ear = smooth_d([(ex - 4, ey + 38), (ex + 22, ey + 26), (ex + 26, ey), (ex + 12, ey - 20), (ex + 6, ey - 38),
                        (ex - 10, ey - 36), (ex - 12, ey - 16), (ex - 22, ey + 8), (ex - 20, ey + 30)])
        p.sil(ear, PAL['bone'], [(poly_d(rect_pts(ex + 8, ey - 44, ex + 32, ey + 44)), '#D9622B', 'opacity="0.35"')])
        p.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s' % (
            f(ex - 6), f(ey + 24), f(ex + 14), f(ey + 24), f(ex + 16), f(ey), f(ex + 4), f(ey - 10), f(ex - 4),
            f(ey - 16), f(ex + 2), f(ey - 26), f(ex - 4), f(ey - 30)), 'none', None,
            'stroke="#8A6446" stroke-width="3" stroke-linecap="round"')
        p.path(ellipse_d(ex - 2, ey + 2, 6, 8), '#5A3E2B')
        p.path(smooth_d([(ex - 10, ey - 34), (ex + 6, ey - 40), (ex + 2, ey - 30)]), PAL['fresh'])
        out['ear' + sfx] = p.save()
    # blood: a gush falling, and a pool filling the bowl
    p = Prop('blood_falling', (bx - 40, by + 240, bx + 40, by + 380), (bx, by + 300), sw=3,
             note='A gush of blood poured into the bowl.')
    d = smooth_d([(bx - 8, by + 372), (bx + 14, by + 350), (bx + 24, by + 300), (bx + 18, by + 262), (bx, by + 246),
                  (bx - 18, by + 262), (bx - 22, by + 300), (bx - 14, by + 350)])
    p.sil(d, PAL['fresh'], [(poly_d(rect_pts(bx + 4, by + 240, bx + 40, by + 380)), PAL['blood'], '')])
    p.path(ellipse_d(bx - 8, by + 300, 4, 18), '#FFFFFF', None, 'opacity="0.4"')
    out['blood_falling'] = p.save()
    p = Prop('blood_in_bowl', (bx - 110, by - 30, bx + 110, by + 60), (bx, by + 40), sw=2.5,
             note='Blood filling the bowl to its lip (drawn 40 below its pivot, in the mouth of the bowl).')
    p.path(ellipse_d(bx, by - 4, 98, 15), PAL['blood'], 't')
    p.path(ellipse_d(bx - 14, by - 2, 70, 9), PAL['fresh'], None, 'opacity="0.9"')
    p.path(ellipse_d(bx - 40, by + 1, 16, 3), '#FFFFFF', None, 'opacity="0.35"')
    out['blood_in_bowl'] = p.save()
    return out


def inscription_art():
    # three carved pictograms on the altar's fascia: a winged heart, a drop over a snowflake, an ear
    cx, cy = -800, -712
    p = Prop('altar_inscription', (cx - 170, cy - 38, cx + 170, cy + 38), (cx, cy), sw=3,
             note='Carved pictograms on the altar front: a heart with wings, a blood drop over a snowflake, an ear.')
    groove, lit = [], []
    hx = cx - 110
    p.path(heart_d(hx, cy - 2, 0.62), '#0B0B10', None, 'opacity="0.85"')
    for s in (-1, 1):
        groove.append([(hx + s * 20, cy + 4), (hx + s * 38, cy + 20), (hx + s * 56, cy + 24)])
        groove.append([(hx + s * 22, cy - 2), (hx + s * 42, cy + 6), (hx + s * 56, cy + 8)])
        groove.append([(hx + s * 22, cy - 8), (hx + s * 40, cy - 8), (hx + s * 50, cy - 6)])
    dx = cx
    p.path(smooth_d([(dx, cy + 30), (dx + 12, cy + 10), (dx + 12, cy + 2), (dx, cy - 4), (dx - 12, cy + 2), (dx - 12, cy + 10)]),
           PAL['blood'], None, 'opacity="0.9"')
    for a in range(0, 180, 60):
        v = rot_pt((0, 16), a)
        groove.append([(dx - v[0], cy - 20 - v[1]), (dx + v[0], cy - 20 + v[1])])
    ex = cx + 110
    groove.append([(ex - 4, cy - 26), (ex + 12, cy - 22), (ex + 18, cy - 4), (ex + 14, cy + 14), (ex + 2, cy + 26),
                   (ex - 12, cy + 20), (ex - 14, cy + 2), (ex - 8, cy - 14), (ex - 4, cy - 26)])
    groove.append([(ex - 2, cy + 14), (ex + 6, cy + 8), (ex + 6, cy - 4), (ex - 2, cy - 8)])
    for x in (cx - 55, cx + 55):
        groove.append([(x, cy - 24), (x, cy + 24)])
    p.lines(groove, '#0B0B10', 5, 'opacity="0.85"')
    lit = [[(x + 2.5, y - 2.5) for x, y in s] for s in groove]
    p.lines(lit, PAL['stone2'] if 'stone2' in PAL else '#5E6676', 1.6, 'opacity="0.7"')
    return p.save()


def ruby_art():
    cx, cy = EYE_R
    p = Prop('goat_ruby', (cx - 32, cy - 24, cx + 32, cy + 24), EYE_R, sw=2.5, note='The ruby set in the socket: a red eye.')
    d = poly_d([(cx - 28, cy), (cx - 14, cy + 20), (cx + 14, cy + 20), (cx + 28, cy), (cx + 14, cy - 20), (cx - 14, cy - 20)])
    p.sil(d, PAL['fresh'], [(poly_d([(cx, cy), (cx + 28, cy), (cx + 14, cy - 20), (cx - 14, cy - 20)]), PAL['blood'], ''),
                            (poly_d([(cx - 14, cy + 20), (cx + 4, cy + 20), (cx - 8, cy + 6)]), '#FFFFFF', 'opacity="0.5"')])
    p.path(rrect_d(cx - 10, cy - 4, cx + 10, cy + 4, 4), '#0B0B10', None, 'opacity="0.8"')
    p.lines([[(cx - 14, cy + 20), (cx - 6, cy + 4), (cx + 14, cy + 20)], [(cx - 14, cy - 20), (cx - 6, cy - 4), (cx + 14, cy - 20)]],
            '#0B0B10', 1.2, 'opacity="0.5"')
    return p.save()


def spider_art():
    cx, cy = MOUTH[0], MOUTH[1] - 40
    p = Prop('goat_spider', (cx - 60, cy - 46, cx + 60, cy + 60), (cx, cy), sw=2.5,
             note='A black spider crawling from the goat\'s mouth down its beard.')
    legs = []
    for s in (-1, 1):
        for i, (a, b) in enumerate(((30, 52), (8, 56), (-14, 52), (-36, 44))):
            k = (cx + s * 14, cy + 6 - i * 5)
            j = (cx + s * 34, cy + 6 + a * 0.6)
            e = (cx + s * b, cy + a * 0.9 - 18)
            legs.append([k, j, e])
    p.lines(legs, '#0B0B10', 4)
    p.lines(legs, '#2B2B2E', 1.6)
    p.path(ellipse_d(cx, cy - 10, 18, 24), '#2B2B2E', 'o')
    p.path(circle_d(cx, cy + 16, 11), '#2B2B2E', 'o')
    p.path(smooth_d([(cx - 6, cy - 2), (cx + 6, cy - 2), (cx + 4, cy - 22), (cx, cy - 26), (cx - 4, cy - 22)]), PAL['blood'])
    for ex in (-4, 4):
        p.path(circle_d(cx + ex, cy + 20, 2.4), PAL['fresh'])
    p.lines([[(cx, cy + 27), (cx, cy + 58)]], PAL['snowlit'] if 'snowlit' in PAL else '#B9C9D6', 1.2, 'opacity="0.7"')
    return p.save()


def mouse_art(name, cx, cy, falling):
    p = Prop(name, (cx - 64, cy - 44, cx + 64, cy + 56), (cx, cy), sw=3,
             note='A grey mouse, %s.' % ('dropping from the goat\'s mouth, legs spread' if falling else 'crouched on the altar'))
    if falling:
        body = smooth_d([(cx - 26, cy + 30), (cx + 20, cy + 34), (cx + 30, cy), (cx + 16, cy - 26), (cx - 20, cy - 28),
                         (cx - 32, cy)])
        p.lines([[(cx + 2, cy + 32), (cx + 12, cy + 44), (cx + 4, cy + 52)]], '#D8CBB0', 3)
        for s in (-1, 1):
            p.lines([[(cx + s * 22, cy + 10), (cx + s * 40, cy + 18)], [(cx + s * 20, cy - 16), (cx + s * 38, cy - 24)]], OUT, 6)
            p.lines([[(cx + s * 22, cy + 10), (cx + s * 40, cy + 18)], [(cx + s * 20, cy - 16), (cx + s * 38, cy - 24)]], '#D8CBB0', 3)
        p.sil(body, '#7F95AB', [(poly_d(rect_pts(cx + 4, cy - 40, cx + 40, cy + 40)), '#2E4057', 'opacity="0.6"')])
        head = (cx - 4, cy - 32)
        p.sil(circle_d(head[0], head[1], 14), '#7F95AB', [])
        for s in (-1, 1):
            p.sil(circle_d(head[0] + s * 14, head[1] + 6, 9), '#B9C9D6', [(circle_d(head[0] + s * 14, head[1] + 6, 5), '#D8CBB0', '')], 'h')
        p.path(circle_d(head[0] - 5, head[1] - 2, 2.6), '#0B0B10')
        p.path(circle_d(head[0] + 5, head[1] - 2, 2.6), '#0B0B10')
        p.path(circle_d(head[0], head[1] - 13, 3), '#D8CBB0')
    else:
        body = smooth_d([(cx - 44, cy - 30), (cx - 40, cy + 4), (cx - 6, cy + 22), (cx + 26, cy + 12), (cx + 44, cy - 8),
                         (cx + 52, cy - 20), (cx + 30, cy - 30)])
        p.lines([[(cx - 44, cy - 28), (cx - 58, cy - 36), (cx - 62, cy - 20), (cx - 54, cy - 8)]], OUT, 5)
        p.lines([[(cx - 44, cy - 28), (cx - 58, cy - 36), (cx - 62, cy - 20), (cx - 54, cy - 8)]], '#D8CBB0', 2.4)
        p.sil(body, '#7F95AB', [(smooth_d([(cx - 44, cy - 32), (cx + 40, cy - 32), (cx + 20, cy - 12), (cx - 30, cy - 14)]),
                                 '#2E4057', 'opacity="0.7"'), (smooth_d([(cx - 30, cy + 2), (cx - 4, cy + 18), (cx + 10, cy + 10)]),
                                                               '#B9C9D6', '')])
        p.sil(circle_d(cx + 16, cy + 18, 10), '#B9C9D6', [(circle_d(cx + 16, cy + 18, 5), '#D8CBB0', '')], 'h')
        p.path(circle_d(cx + 34, cy - 6, 3), '#0B0B10')
        p.path(circle_d(cx + 35, cy - 5, 1), '#FFFFFF')
        p.path(circle_d(cx + 53, cy - 20, 3), '#D8CBB0')
        p.lines([[(cx + 50, cy - 18), (cx + 62, cy - 12)], [(cx + 50, cy - 22), (cx + 63, cy - 24)]], '#D8CBB0', 1)
        p.lines([[(cx - 20, cy - 30), (cx - 22, cy - 38)], [(cx + 22, cy - 30), (cx + 24, cy - 38)]], '#D8CBB0', 3)
    return p.save()


def tears_art():
    frames = []
    for k in range(6):
        p = Prop('goat_tear_%d' % k, (-500, -220, -280, 40), (-390, -90), sw=2.5,
                 note='Bloody tears, frame %d of 6 (all frames share this frame).' % k)
        L = 20 + k * 30
        for (ex, ey), drift in ((EYE_L, -6), (EYE_R, 6)):
            top = ey - 16
            bot = top - L
            d = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
                f(ex - 6), f(top + 4), f(ex - 8 + drift * 0.3), f(top - L * 0.4), f(ex - 7 + drift), f(bot + 8), f(ex + drift), f(bot),
                f(ex + 7 + drift), f(bot + 8), f(ex + 8 + drift * 0.3), f(top - L * 0.4), f(ex + 6), f(top + 4))
            p.path(d, PAL['fresh'], 't')
            p.path(circle_d(ex + drift, bot + 6, 7 if k > 1 else 5), PAL['fresh'], 't')
            p.path(ellipse_d(ex - 2, top - L * 0.3, 1.6, L * 0.2), '#FFFFFF', None, 'opacity="0.4"')
            if k >= 3:
                for i in range(k - 2):
                    dx, dy = ex + drift + (i * 9 - 6), bot - 20 - i * 26
                    p.path(ellipse_d(dx, dy, 4, 6), PAL['blood'], 'h')
        frames.append(p.save())
    return frames


GHOST_FACE = (46.6, 12.4)


def ghost_art():
    gx, gy = GHOST_FACE
    gh = '#C9D6DF'
    body = Prop('ghost_body', (gx - 230, -1040, gx + 230, gy + 120), (gx, -400), sw=3,
                note='The ghost: a pale girl in a nightdress, 70 % opaque, fading at the hem.')
    g = body.lin(0, -1000, 0, -700, [(0, gh, 0), (1, gh, 0.7)])
    dress = smooth_d([(gx - 70, gy - 110), (gx + 70, gy - 110), (gx + 110, gy - 300), (gx + 170, gy - 700), (gx + 210, -1000),
                      (gx + 60, -1020), (gx - 60, -990), (gx - 210, -1010), (gx - 170, gy - 700), (gx - 110, gy - 300)])
    body.path(dress, g)
    body.path(dress, 'none', None, 'stroke="#0B0B10" stroke-width="3" stroke-opacity="0.5" stroke-linejoin="round"')
    body.path(smooth_d([(gx - 60, gy - 120), (gx + 10, gy - 110), (gx + 40, gy - 400), (gx + 20, gy - 800), (gx - 40, gy - 500)]),
              '#7F95AB', None, 'opacity="0.35"')
    body.lines([[(gx - 40, gy - 300), (gx - 60, gy - 800)], [(gx + 50, gy - 320), (gx + 90, gy - 820)]], '#7F95AB', 3, 'opacity="0.5"')
    # hair falling on the shoulders
    hair = smooth_d([(gx - 80, gy + 90), (gx + 80, gy + 90), (gx + 96, gy - 40), (gx + 86, gy - 170), (gx - 86, gy - 170),
                     (gx - 96, gy - 40)])
    body.path(hair, '#2E4057', None, 'opacity="0.75"')
    body.path(smooth_d([(gx - 30, gy - 90), (gx + 30, gy - 90), (gx + 22, gy - 130), (gx - 22, gy - 130)]), gh, None, 'opacity="0.7"')
    body.save()
    faces = []
    for kind in ('calm', 'horror'):
        p = Prop('ghost_face_' + kind, (gx - 80, gy - 100, gx + 80, gy + 100), (gx, gy), sw=2.5,
                 note='The ghost\'s face, %s.' % kind)
        face = smooth_d([(gx, gy + 86), (gx + 58, gy + 60), (gx + 64, gy), (gx + 44, gy - 64), (gx, gy - 88), (gx - 44, gy - 64),
                         (gx - 64, gy), (gx - 58, gy + 60)])
        p.path(face, gh, None, 'opacity="0.82"')
        p.path(face, 'none', None, 'stroke="#0B0B10" stroke-width="2.5" stroke-opacity="0.6"')
        p.path(smooth_d([(gx - 70, gy + 96), (gx + 70, gy + 96), (gx + 60, gy + 40), (gx + 10, gy + 60), (gx - 50, gy + 36)]),
               '#2E4057', None, 'opacity="0.85"')
        if kind == 'calm':
            for s in (-1, 1):
                p.path(ellipse_d(gx + s * 24, gy + 4, 12, 9), '#0B0B10')
                p.lines([[(gx + s * 12, gy + 18), (gx + s * 36, gy + 20)]], '#7F95AB', 2)
            p.lines([[(gx - 12, gy - 44), (gx, gy - 48), (gx + 12, gy - 44)]], '#0B0B10', 3)
        else:
            for s in (-1, 1):
                p.path(ellipse_d(gx + s * 25, gy + 2, 15, 20), '#0B0B10')
                p.lines([[(gx + s * 25, gy - 18), (gx + s * 28, gy - 60)]], '#0B0B10', 3, 'opacity="0.7"')
            p.path(ellipse_d(gx, gy - 52, 16, 26), '#0B0B10')
            p.lines([[(gx - 40, gy + 30), (gx - 12, gy + 24)], [(gx + 40, gy + 30), (gx + 12, gy + 24)]], '#0B0B10', 3)
        faces.append(p.save())
    arms = []
    for s, name in ((-1, 'ghost_arm_l'), (1, 'ghost_arm_r')):
        sh = (gx + s * 74, gy - 150)
        p = Prop(name, (sh[0] - 70 if s < 0 else sh[0] - 30, sh[1] - 420, sh[0] + 30 if s < 0 else sh[0] + 70, sh[1] + 24),
                 sh, sw=2.5, note='The ghost\'s %s arm hanging from the shoulder (pivot).' % ('left' if s < 0 else 'right'))
        arm = smooth_d([(sh[0] - 18, sh[1] + 14), (sh[0] + 18, sh[1] + 14), (sh[0] + s * 30 + 8, sh[1] - 200),
                        (sh[0] + s * 34 + 14, sh[1] - 330), (sh[0] + s * 34, sh[1] - 400), (sh[0] + s * 34 - 14, sh[1] - 330),
                        (sh[0] + s * 30 - 14, sh[1] - 200)])
        p.path(arm, gh, None, 'opacity="0.75"')
        p.path(arm, 'none', None, 'stroke="#0B0B10" stroke-width="2.5" stroke-opacity="0.5"')
        hx, hy = sh[0] + s * 34, sh[1] - 360
        p.lines([[(hx - 10, hy), (hx - 12, hy - 40)], [(hx, hy), (hx, hy - 46)], [(hx + 10, hy), (hx + 12, hy - 40)]],
                gh, 5, 'opacity="0.75"')
        arms.append(p.save())
    return body, faces, arms


def build(wall):
    """The goat altar's objects under the wall node."""
    statue = Prop('goat_statue', (-1030, -668, -110, 320), (-612, -185), sw=SW,
                  note='The yule goat idol on the altar: pale carved wood bound with red ribbon, brass horns, '
                       'one painted eye (its pupil is an object) and one empty gem-cut socket.')
    draw_goat(statue)
    statue.save()
    root = wall.add(Node('GoatStatueRoot', -612, -185, -2, sprite=sprite(statue, 20)))
    for name, kind, on in (('P0', 0, True), ('P_heart', 'heart', False), ('P_blood', 'blood', False),
                           ('P_ear', 'ear', False)):
        iris = {0: PAL['fire'], 'heart': PAL['blood'], 'blood': PAL['fresh'], 'ear': PAL['bone']}[kind]
        p = pupil('goat_pupil_' + ('p0' if kind == 0 else str(kind)), iris, True,
                  'Rests at the eye centre; looks down at the bowl at (-3, -9).', kind)
        root.add(Node(name, EYE_L[0], EYE_L[1], -3, active=on, sprite=sprite(p, 21)))
    root.add(Node('GoatRightSocket', EYE_R[0], EYE_R[1], -6, sprite={}, box=(64, 48),
                  comps=[{'type': 'ThoughtSpeechBubble', 'self': True, 'itemString': 'Ruby', 'selfBubbleImageNumber': 3}]))
    ruby = ruby_art()
    root.add(Node('GoatRuby', EYE_R[0], EYE_R[1], -7, active=False, sprite=sprite(ruby, 22), box=(60, 44),
                  comps=[{'type': 'OnEnableObjectOnOff', 'onObjects': ['/Cabin/Wall2Anchor/Wall2/BellLampsRail'],
                          'delayTime': 0}]))
    tears = tears_art()
    gt = root.add(Node('GoatTears', -390, -90, -4, active=False))
    for k, t in enumerate(tears):
        gt.add(Node('Tear%d' % k, -390, -90, -4, active=(k == 0), sprite=sprite(t, 23)))
    spider = spider_art()
    wall.add(Node('GoatSpider', MOUTH[0], MOUTH[1] - 40, -7, active=False, sprite=sprite(spider, 36)))
    mf = mouse_art('mouse_falling', MOUTH[0], MOUTH[1], True)
    wall.add(Node('MouseFalling', MOUTH[0], MOUTH[1], -7, active=False, sprite=sprite(mf, 37)))
    lm = mouse_art('loose_mouse', -380, -600, False)
    wall.add(Node('LooseMouse', -380, -600, -7, active=False, sprite=sprite(lm, 37), box=(110, 70),
                  comps=[{'type': 'OnClickTextPrint', 'textNumber': 34, 'textTime': 3},
                         {'type': 'OnClickSFX', 'sfxNumber': 39}]))
    back, lip = bowl_art()
    offer = offering_art()
    bowl = wall.add(Node('GoatBowl', BOWL[0], BOWL[1], -6, sprite=sprite(back, 32), box=(240, 80), offset=(0, -10)))
    bowl.add(Node('GoatBowlLip', BOWL[0], BOWL[1], -6, sprite=sprite(lip, 36)))
    bx, by = BOWL
    places = {'Heart': (bx - 40, 38, 'heart'), 'Blood': (bx, 40, 'blood'), 'Ear': (bx + 44, 38, 'ear')}
    for key, sfx in (('Heart', 38), ('Blood', 0), ('Ear', 38)):
        x, dy, stem = places[key]
        yy = by + 40
        fall_p = offer[stem + '_falling']
        in_p = offer[stem + '_in_bowl']
        bowl.add(Node(key + 'Falling', x, by + 300, -7, active=False, sprite=sprite(fall_p, 35),
                      comps=[{'type': 'StartObjectChange', 'changeObject': '../%sInBowl' % key, 'sfxNumber': sfx,
                              'delayTime': {'Heart': 0.5, 'Blood': 0.6, 'Ear': 0.5}[key]}]))
        bowl.add(Node(key + 'InBowl', x, yy, -4, active=False, sprite=sprite(in_p, 34 if key != 'Blood' else 33),
                      box=(80, 60) if key != 'Blood' else (200, 40), offset=(0, -36) if key != 'Blood' else (0, -40)))
    ins = inscription_art()
    wall.add(Node('AltarInscription', -800, -712, -7, sprite=sprite(ins, 30), box=(340, 76),
                  comps=[{'type': 'OnClickTextPrint', 'textNumber': 38, 'textTime': 3},
                         {'type': 'OnClickSFX', 'sfxNumber': 40}]))
    gbody, gfaces, garms = ghost_art()
    gx, gy = GHOST_FACE
    ghost = wall.add(Node('GhostFigure', gx, gy, -9, active=False))
    ghost.add(Node('GhostBody', gx, -400, -9, sprite=sprite(gbody, 44)))
    ghost.add(Node('GhostArmL', gx - 74, gy - 150, -9, sprite=sprite(garms[0], 45)))
    ghost.add(Node('GhostArmR', gx + 74, gy - 150, -9, sprite=sprite(garms[1], 45)))
    ghost.add(Node('GhostFaceCalm', gx, gy, -9, sprite=sprite(gfaces[0], 46)))
    ghost.add(Node('GhostFaceHorror', gx, gy, -9, active=False, sprite=sprite(gfaces[1], 46)))
