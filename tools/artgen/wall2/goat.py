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
    """A carved goat leg, facing right: the hind legs (left of the barrel) bend back at the hock, the
    forelegs show a knobbly knee; both thin to a slender cannon bone over a knuckled fetlock."""
    b = bend
    if x < -700:
        p = [(x - w * 0.72, top + 10), (x - w * 0.86, top - 60), (x - w * 0.7, top - 140), (x - w * 0.66, top - 178),
             (x - w * 0.3 + b, hoof_y + 80), (x - w * 0.36 + b, hoof_y + 40), (x - w * 0.28 + b, hoof_y + 14),
             (x + w * 0.36 + b, hoof_y + 14), (x + w * 0.22 + b, hoof_y + 38), (x + w * 0.2 + b, hoof_y + 70),
             (x + w * 0.02, top - 168), (x + w * 0.4, top - 90), (x + w * 0.7, top + 10)]
    else:
        p = [(x - w * 0.6, top + 10), (x - w * 0.46, top - 100), (x - w * 0.36, top - 176), (x - w * 0.26 + b, hoof_y + 70),
             (x - w * 0.34 + b, hoof_y + 38), (x - w * 0.24 + b, hoof_y + 14), (x + w * 0.38 + b, hoof_y + 14),
             (x + w * 0.3 + b, hoof_y + 36), (x + w * 0.26 + b, hoof_y + 56), (x + w * 0.2 + b, hoof_y + 96),
             (x + w * 0.38, top - 184), (x + w * 0.5, top - 96), (x + w * 0.66, top + 10)]
    return smooth_d(p, k=0.42)


def leg_joints(doc, x, top, hoof_y, w, bend):
    """Carving lines at the joints, so the legs read as limbs, not table legs."""
    if x < -700:
        segs = [[(x - w * 0.5, top - 150), (x - w * 0.2, top - 172), (x + w * 0.02, top - 168)],
                [(x - w * 0.24 + bend, hoof_y + 44), (x + w * 0.16 + bend, hoof_y + 44)]]
    else:
        segs = [[(x - w * 0.3, top - 170), (x + w * 0.04, top - 190), (x + w * 0.34, top - 180)],
                [(x - w * 0.24 + bend, hoof_y + 44), (x + w * 0.24 + bend, hoof_y + 44)]]
    doc.lines(segs, OUT, 2.4)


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
        leg_joints(doc, x, top, -628, 56, 0)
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
        leg_joints(doc, x, top, -632, 64, b)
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
    """The ghost of the ending: a drowned-pale girl in a nightdress, seen whole when the ending pulls
    out to the wall and then filling the screen when it lunges onto her face, so the face carries
    detail for a close zoom. Each picture is one see-through group (the art guide's 70 %), the eyes
    stay solid black on top."""
    gx, gy = GHOST_FACE
    gh, lit, mid, deep = PAL['ghost'] if 'ghost' in PAL else '#C9D6DF', '#E8EEF2', '#B9C9D6', '#7F95AB'
    hair1, hair2 = '#1B2A41', '#0E1726'
    body = Prop('ghost_body', (gx - 230, -1040, gx + 230, gy + 120), (gx, -400), sw=3,
                note='The ghost: a pale girl in a nightdress, 70 % opaque, the hem dissolving into wisps.')
    fade = body.lin(0, -1030, 0, -640, [(0, '#FFFFFF', 0), (0.55, '#FFFFFF', 0.55), (1, '#FFFFFF', 1)])
    mid_ = body.uid('m')
    body.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="%s" y="-1040" width="460" height="1180">'
                     '<rect x="%s" y="-1040" width="460" height="1180" fill="%s"/></mask>'
                     % (mid_, f(gx - 230), f(gx - 230), fade))
    body.group('opacity="0.72" mask="url(#%s)"' % mid_)
    # long wet hair behind the shoulders, hanging to the waist
    back_hair = smooth_d([(gx - 84, gy + 96), (gx + 84, gy + 96), (gx + 112, gy - 60), (gx + 118, gy - 300),
                          (gx + 96, gy - 430), (gx + 60, gy - 380), (gx + 40, gy - 200), (gx - 40, gy - 200),
                          (gx - 64, gy - 400), (gx - 104, gy - 440), (gx - 120, gy - 290), (gx - 110, gy - 60)])
    body.path(back_hair, hair1)
    body.lines([[(gx - 96, gy - 120), (gx - 100, gy - 300), (gx - 92, gy - 420)],
                [(gx + 98, gy - 110), (gx + 104, gy - 300), (gx + 86, gy - 410)]], hair2, 5)
    dress = smooth_d([(gx - 64, gy - 118), (gx + 64, gy - 118), (gx + 112, gy - 170), (gx + 118, gy - 330),
                      (gx + 150, gy - 640), (gx + 196, gy - 930), (gx + 150, -1000), (gx + 104, -965),
                      (gx + 60, -1030), (gx + 10, -975), (gx - 40, -1035), (gx - 92, -970), (gx - 150, -1010),
                      (gx - 200, -935), (gx - 152, gy - 640), (gx - 118, gy - 330), (gx - 112, gy - 170)], k=0.4)
    body.sil(dress, gh, [
        # the cold side and the long folds
        (smooth_d([(gx + 40, gy - 130), (gx + 120, gy - 180), (gx + 130, gy - 400), (gx + 200, gy - 940),
                   (gx + 90, gy - 1000), (gx + 80, gy - 600), (gx + 60, gy - 300)]), mid, ''),
        (smooth_d([(gx + 70, gy - 420), (gx + 110, gy - 700), (gx + 140, gy - 980), (gx + 100, gy - 980),
                   (gx + 84, gy - 700)]), deep, 'opacity="0.8"'),
        (smooth_d([(gx - 30, gy - 360), (gx - 20, gy - 700), (gx - 40, gy - 1000), (gx - 70, gy - 1000),
                   (gx - 50, gy - 700)]), deep, 'opacity="0.6"'),
        # light catching the near shoulder
        (smooth_d([(gx - 100, gy - 160), (gx - 60, gy - 130), (gx - 70, gy - 260), (gx - 104, gy - 320)]), lit, 'opacity="0.8"'),
    ], 'o')
    body.lines([[(gx - 10, gy - 400), (gx - 6, gy - 620), (gx - 24, gy - 880)],
                [(gx + 40, gy - 380), (gx + 52, gy - 640), (gx + 70, gy - 900)],
                [(gx - 70, gy - 520), (gx - 96, gy - 820)]], deep, 3)
    # a lace collar, its scallops drawn with care, and a dark stain spreading under it
    body.path(smooth_d([(gx + 6, gy - 172), (gx + 30, gy - 178), (gx + 38, gy - 214), (gx + 24, gy - 238),
                        (gx + 8, gy - 226), (gx - 6, gy - 240), (gx - 14, gy - 206)], k=0.35), PAL['blood'], None, 'opacity="0.6"')
    body.lines([[(gx + 20, gy - 230), (gx + 22, gy - 290)], [(gx + 2, gy - 232), (gx - 2, gy - 262)]],
               PAL['blood'], 3, 'opacity="0.55"')
    coll = [(gx - 66, gy - 120), (gx - 50, gy - 150), (gx - 30, gy - 160), (gx, gy - 164), (gx + 30, gy - 160),
            (gx + 50, gy - 150), (gx + 66, gy - 120)]
    body.path(smooth_d(coll + [(gx + 40, gy - 122), (gx - 40, gy - 122)]), lit, 't')
    body.lines([[(coll[i][0], coll[i][1]) for i in range(7)]], deep, 2)
    for i in range(6):
        x = gx - 54 + i * 21.6
        body.path(circle_d(x, gy - 150 - 8 * math.sin(i / 5 * math.pi), 3.5), deep)
    # the neck, thin and too long
    body.sil(smooth_d([(gx - 22, gy - 70), (gx + 22, gy - 70), (gx + 26, gy - 128), (gx - 26, gy - 128)]), gh,
             [(poly_d(rect_pts(gx + 4, gy - 130, gx + 30, gy - 60)), mid, '')], 't')
    body.lines([[(gx - 16, gy - 104), (gx - 4, gy - 110)], [(gx + 6, gy - 112), (gx + 18, gy - 106)]], deep, 2.4)
    # wisps where the hem dissolves
    body.lines([[(gx - 150, -990), (gx - 170, -1030)], [(gx - 40, -1020), (gx - 50, -1038)],
                [(gx + 60, -1020), (gx + 78, -1036)], [(gx + 150, -990), (gx + 180, -1030)]], gh, 5)
    body.end()
    body.save()

    faces = []
    for kind in ('calm', 'horror'):
        p = Prop('ghost_face_' + kind, (gx - 80, gy - 100, gx + 80, gy + 100), (gx, gy), sw=2.5,
                 note='The ghost\'s face, %s.' % kind)
        horror = kind == 'horror'
        chin = gy - (92 if horror else 84)
        face = smooth_d([(gx, gy + 84), (gx + 52, gy + 66), (gx + 60, gy + 10), (gx + 50, gy - 40), (gx + 24, chin + 10),
                         (gx, chin), (gx - 24, chin + 10), (gx - 50, gy - 40), (gx - 60, gy + 10), (gx - 52, gy + 66)])
        p.group('opacity="0.8"')
        p.sil(face, gh, [
            (smooth_d([(gx + 20, gy + 84), (gx + 62, gy + 40), (gx + 56, gy - 40), (gx + 22, chin + 4), (gx + 34, gy - 30),
                       (gx + 40, gy + 20)]), mid, ''),
            # hollow cheeks
            (smooth_d([(gx - 48, gy - 4), (gx - 30, gy - 14), (gx - 34, gy - 44), (gx - 50, gy - 36)]), deep, 'opacity="0.7"'),
            (smooth_d([(gx + 48, gy - 4), (gx + 30, gy - 14), (gx + 34, gy - 44), (gx + 50, gy - 36)]), deep, 'opacity="0.8"'),
            (smooth_d([(gx - 40, gy + 50), (gx - 10, gy + 56), (gx - 20, gy + 40)]), lit, 'opacity="0.9"'),
        ], 't')
        # sunken sockets, bruised dark round the eyes
        ex = (25, 24)
        for s in (-1, 1):
            p.path(ellipse_d(gx + s * 24, gy + 8, 22 if horror else 19, 24 if horror else 17), PAL['night2'], None, 'opacity="0.85"')
        p.end()
        if horror:
            for s in (-1, 1):
                cx = gx + s * 24
                p.path(smooth_d([(cx - 14 * s, gy + 30), (cx + 14 * s, gy + 26), (cx + 16 * s, gy + 2), (cx + 10 * s, gy - 22),
                                 (cx - 4 * s, gy - 26), (cx - 14 * s, gy - 6)]), '#0B0B10')
                # black tears running to the jaw
                p.lines([[(cx - 4 * s, gy - 20), (cx - 6 * s, gy - 46), (cx - 2 * s, gy - 70)],
                         [(cx + 8 * s, gy - 16), (cx + 12 * s, gy - 54)]], '#0B0B10', 3.2)
                p.path(circle_d(cx - 2 * s, gy - 72, 3), '#0B0B10')
                # brows dragged up and in
                p.lines([[(cx + 18 * s, gy + 36), (cx, gy + 44), (cx - 16 * s, gy + 52)]], '#0B0B10', 2.6)
            # the mouth torn far too long, hanging open past the chin line
            mouth = smooth_d([(gx - 16, gy - 30), (gx, gy - 26), (gx + 16, gy - 30), (gx + 14, gy - 70), (gx, gy - 90),
                              (gx - 14, gy - 70)])
            p.path(mouth, '#0B0B10')
            p.path(poly_d([(gx - 12, gy - 32), (gx - 8, gy - 40), (gx - 4, gy - 31), (gx + 2, gy - 41), (gx + 6, gy - 31),
                           (gx + 10, gy - 39), (gx + 13, gy - 32)]), PAL['bone'])
            p.lines([[(gx - 18, gy - 34), (gx - 30, gy - 46)], [(gx + 18, gy - 34), (gx + 30, gy - 46)],
                     [(gx + 40, gy + 64), (gx + 30, gy + 44), (gx + 36, gy + 30)]], '#0B0B10', 1.8)
        else:
            for s in (-1, 1):
                cx = gx + s * 24
                p.path(ellipse_d(cx, gy + 8, 12, 13), '#0B0B10')
                p.path(circle_d(cx - 4, gy + 12, 2.2), lit, None, 'opacity="0.8"')
                p.lines([[(cx - 10 * s, gy - 6), (cx - 10 * s, gy - 30)]], '#0B0B10', 2, 'opacity="0.55"')
                p.lines([[(cx + 16 * s, gy + 28), (cx, gy + 32), (cx - 12 * s, gy + 29)]], deep, 2)
            # a small, patient smile that goes on a little too far
            p.lines([[(gx - 24, gy - 46), (gx - 10, gy - 50), (gx, gy - 48), (gx + 10, gy - 50), (gx + 26, gy - 44)]],
                    '#0B0B10', 2.6)
            p.path(ellipse_d(gx, gy - 20, 3, 2), deep)
        # wet hair parted in the middle and stuck across the forehead and cheeks
        fringe = smooth_d([(gx - 72, gy + 98), (gx + 72, gy + 98), (gx + 66, gy + 20), (gx + 56, gy - 30), (gx + 46, gy + 40),
                           (gx + 30, gy + 70), (gx + 4, gy + 76), (gx - 4, gy + 70), (gx - 26, gy + 66), (gx - 48, gy + 34),
                           (gx - 58, gy - 34), (gx - 68, gy + 20)])
        p.group('opacity="0.9"')
        p.path(fringe, '#1B2A41')
        p.lines([[(gx - 4, gy + 96), (gx - 30, gy + 70), (gx - 50, gy + 20), (gx - 56, gy - 30)],
                 [(gx + 4, gy + 96), (gx + 34, gy + 70), (gx + 50, gy + 20)],
                 [(gx - 20, gy + 90), (gx - 40, gy + 40), (gx - 42, gy - 12)]], '#0E1726', 2.6)
        p.lines([[(gx - 12, gy + 72), (gx - 18, gy + 30), (gx - 14, gy - 6)]], '#1B2A41', 2.4)
        p.end()
        faces.append(p.save())

    arms = []
    for s, name in ((-1, 'ghost_arm_l'), (1, 'ghost_arm_r')):
        sh = (gx + s * 74, gy - 150)
        p = Prop(name, (sh[0] - 70 if s < 0 else sh[0] - 30, sh[1] - 420, sh[0] + 30 if s < 0 else sh[0] + 70, sh[1] + 24),
                 sh, sw=2.5, note='The ghost\'s %s arm hanging from the shoulder (pivot).' % ('left' if s < 0 else 'right'))
        ox, oy = sh
        P = lambda dx, dy: (ox + s * dx, oy + dy)
        # a thin arm with a knobbly elbow and a wrist too narrow for the long hand
        arm = smooth_d([P(-18, 14), P(20, 14), P(26, -90), P(34, -180), P(38, -200), P(36, -300), P(30, -330),
                        P(16, -332), P(20, -300), P(16, -200), P(6, -176), P(-8, -90)], k=0.45)
        hand = smooth_d([P(12, -326), P(36, -326), P(44, -352), P(40, -376), P(20, -380), P(10, -356)])
        p.group('opacity="0.76"')
        p.sil(arm, gh, [(smooth_d([P(10, 10), P(22, 10), P(34, -190), P(32, -330), P(24, -330), P(22, -190)]), mid, ''),
                        (circle_d(*P(26, -190), 9), deep, 'opacity="0.7"')], 't')
        p.sil(hand, gh, [(poly_d([P(30, -320), P(48, -320), P(48, -384), P(30, -384)]), mid, '')], 't')
        # long jointed fingers, their tips darkened
        fingers = [[P(14, -370), P(10, -392), P(12, -412)], [P(22, -378), P(22, -404), P(24, -418)],
                   [P(32, -378), P(34, -402), P(38, -414)], [P(40, -370), P(46, -390), P(50, -402)]]
        p.lines(fingers, '#0B0B10', 7)
        p.lines(fingers, gh, 4.4)
        p.end()
        p.lines([[f_[-1], f_[-1]] for f_ in fingers], '#0B0B10', 5)
        arms.append(p.save())
    return body, faces, arms


W = '/Cabin/Wall2Anchor/Wall2/'
# The altar's offerings and the ending (game.md, goat altar and ending).
BOWL_COMPONENT = {
    'type': 'GoatStatueBowl', 'nowPosition': 'Goat Statue', 'itemString': ['Pigeon heart', 'Blood', 'Ear'],
    'items': ['HeartFalling', 'BloodFalling', 'EarFalling'], 'itemsStartPosY': [300, 300, 300],
    'itemMoveY': [-260, -260, -260], 'itemMoveTime': [0.5, 0.6, 0.5],
    'pupils': [W + 'GoatStatueRoot/' + n for n in ('P0', 'P_heart', 'P_blood', 'P_ear')],
    'itemName': {'$text': 'items.Bloodied glass'}, 'itemImage': item_image('Bloodied glass'),
    'answers': ['HeartInBowl', 'BloodInBowl', 'EarInBowl'], 'clearDelayTime1': 1.5, 'shakeTime1': 1.5,
    'shakeTime2': 2, 'bloodyTears': W + 'GoatStatueRoot/GoatTears', 'pupilUpTime': 1.2, 'clearDelayTime2': 1.5,
    'ghost': W + 'GhostFigure', 'changeSchaleTime1': 2.5, 'changeSchaleTime2': 2,
    'shadowDark': '/Main Camera/EndDarkOverlay',
    'ghostFaces': [W + 'GhostFigure/GhostFaceCalm', W + 'GhostFigure/GhostFaceHorror'],
    # The pockets go with the ghost: the ending screen shows the night outside and the words only.
    'clearOffObjects': [W + 'GhostFigure', W + 'GoatStatueRoot/GoatTears', '/Main Camera/InventoryAnchor']}


def build(wall):
    """The goat altar's objects under the wall node."""
    # The statue's origin is the centre of its painted eye, where the pupils rest at (0, 0): the pupils'
    # glides and the ending's roll up are written from there.
    statue = Prop('goat_statue', (-1030, -668, -110, 320), EYE_L, sw=SW,
                  note='The yule goat idol on the altar: pale carved wood bound with red ribbon, brass horns, '
                       'one painted eye (its pupil is an object) and one empty gem-cut socket.')
    draw_goat(statue)
    statue.save()
    root = wall.add(Node('GoatStatueRoot', EYE_L[0], EYE_L[1], -2, sprite=sprite(statue, 20)))
    for name, kind, on in (('P0', 0, True), ('P_heart', 'heart', False), ('P_blood', 'blood', False),
                           ('P_ear', 'ear', False)):
        iris = {0: PAL['fire'], 'heart': PAL['blood'], 'blood': PAL['fresh'], 'ear': PAL['bone']}[kind]
        p = pupil('goat_pupil_' + ('p0' if kind == 0 else str(kind)), iris, True,
                  'Rests at the eye centre; looks down at the bowl at (-3, -9).', kind)
        target = (0, 0) if kind == 0 else (-3, -9)
        root.add(Node(name, EYE_L[0], EYE_L[1], -3, active=on, sprite=sprite(p, 21),
                      comps=[{'type': 'GoatStatueEye', 'targetX': target[0], 'targetY': target[1], 'standardMoveTime': 0.12}]))
    root.add(Node('GoatRightSocket', EYE_R[0], EYE_R[1], -6, sprite={}, box=(64, 48),
                  comps=[{'type': 'GoatStatueRuby', 'nowPosition': 'Goat Statue', 'itemString': 'Ruby', 'ruby': '../GoatRuby',
                          'spider': '../../GoatSpider', 'mouses': ['../../MouseFalling', '../../LooseMouse'], 'moveY': -520,
                          'dropTime': 0.6},
                         {'type': 'ThoughtSpeechBubble', 'self': True, 'itemString': 'Ruby', 'selfBubbleImageNumber': 3}]))
    ruby = ruby_art()
    root.add(Node('GoatRuby', EYE_R[0], EYE_R[1], -7, active=False, sprite=sprite(ruby, 22), box=(60, 44),
                  comps=[{'type': 'OnEnableObjectOnOff', 'onObjects': ['/Cabin/Wall2Anchor/Wall2/BellLampsRail'],
                          'delayTime': 0}]))
    tears = tears_art()
    gt = root.add(Node('GoatTears', -390, -90, -4, active=False,
                       comps=[{'type': 'GoatStatueBloodyTears', 'tears': ['Tear%d' % k for k in range(len(tears))],
                               'delayTime': 0.3}]))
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
    bowl = wall.add(Node('GoatBowl', BOWL[0], BOWL[1], -6, sprite=sprite(back, 32), box=(240, 80), offset=(0, -10),
                         comps=[BOWL_COMPONENT]))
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
    ghost.add(Node('GhostArmL', gx - 74, gy - 150, -9, sprite=sprite(garms[0], 45),
                   comps=[{'type': 'GhostArm', 'oneWay': True, 'rotateZ': 10, 'rotateTime': 0.8}]))
    ghost.add(Node('GhostArmR', gx + 74, gy - 150, -9, sprite=sprite(garms[1], 45),
                   comps=[{'type': 'GhostArm', 'twoWay': True, 'rotateZ': 8, 'rotateTime': 0.6}]))
    ghost.add(Node('GhostFaceCalm', gx, gy, -9, sprite=sprite(gfaces[0], 46)))
    ghost.add(Node('GhostFaceHorror', gx, gy, -9, active=False, sprite=sprite(gfaces[1], 46),
                   comps=[{'type': 'GhostFace', 'rotateCount': 6, 'rotateZ1': 4, 'rotateTime1': 1.2, 'moveTargetX': 0,
                           'moveTargetY': -20, 'moveTime': 0.5, 'delayTime1': 0.6}]))
