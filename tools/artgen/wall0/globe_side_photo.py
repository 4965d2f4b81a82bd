# The family photo of the empty frame ("Tree Frame", x4): one master drawing in the frame's
# 500 x 400 photo area at (1100, 350), the whole photo (PhotoComplete) and its four quarters JP1..JP4
# cut from the same master, so the solved frame is seamless.
import math

from globe_side_lib import *  # noqa: F401,F403
from globe_side_scene import node, text

PC = (1100.0, 350.0)
PHOTO = Box(850, 150, 1350, 550)
QUARTERS = [('JP1', 'jigsaw_0', Box(850, 350, 1100, 550)), ('JP2', 'jigsaw_1', Box(1100, 350, 1350, 550)),
            ('JP3', 'jigsaw_2', Box(850, 150, 1100, 350)), ('JP4', 'jigsaw_3', Box(1100, 150, 1350, 350))]
# where the pieces wait, hidden, until the frame takes them (inside the drag clamp, none in its corner)
PIECE_REST = {'JP1': (-40, -45), 'JP2': (55, -70), 'JP3': (-70, 60), 'JP4': (35, 35)}

SEP0, SEP1, SEP2, SEP3 = '#EFE6D2', '#D8CBB0', '#8A6446', '#5A3E2B'
SEP4 = '#3B2A20'


def person_face(d, x, y, r, smile=1.0, scratched=False):
    d.path(ellipse_d(x, y, r * 0.86, r), SEP1, 'h')
    d.path('M%s,%s A%s,%s 0 0 0 %s,%s A%s,%s 0 0 1 %s,%s Z' % (f(x + r * 0.2), f(y + r), f(r * 0.86), f(r),
                                                             f(x + r * 0.2), f(y - r), f(r * 0.6), f(r), f(x + r * 0.2),
                                                             f(y + r)), SEP2, None, 'opacity="0.35"')
    d.path(circle_d(x - r * 0.32, y + r * 0.12, r * 0.11) + ' ' + circle_d(x + r * 0.32, y + r * 0.12, r * 0.11), SEP4)
    w = r * 0.34 * smile
    d.path('M%s,%s Q%s,%s %s,%s' % (f(x - w), f(y - r * 0.36), f(x), f(y - r * 0.36 - w * 0.6), f(x + w),
                                    f(y - r * 0.36)), 'none', None,
           'stroke="%s" stroke-width="1.6" stroke-linecap="round"' % SEP4)
    if scratched:
        segs = [[(x - r * 0.9 + k * 4, y + r * 0.7 - k * 2), (x + r * 0.5 + k * 4, y - r * 0.8 - k * 2)] for k in range(5)]
        segs += [[(x - r * 0.7, y - r * 0.5 + k * 5), (x + r * 0.9, y + r * 0.4 + k * 5)] for k in range(3)]
        d.lines(segs, SEP0, 1.6, 'opacity="0.9"')


def horns_hand(d, x, y):
    """The girl's raised hand: index and little finger up, thumb over the two folded fingers."""
    sk = SEP0
    fingers = [[(x - 8, y + 8), (x - 10, y + 22), (x - 11, y + 34)], [(x + 9, y + 6), (x + 12, y + 18), (x + 13, y + 28)]]
    d.lines(fingers, OUT, 9)
    d.lines(fingers, sk, 5.6)
    d.path(rrect_d(x - 13, y - 10, x + 13, y + 10, 7), sk, 't')
    # folded middle and ring knuckles, the thumb lying across them
    d.lines([[(x - 4, y + 9), (x - 4, y + 3)], [(x + 3, y + 9), (x + 3, y + 3)]], SEP2, 1.2)
    d.lines([[(x - 12, y - 2), (x - 2, y + 1), (x + 8, y + 1)]], OUT, 6)
    d.lines([[(x - 12, y - 2), (x - 2, y + 1), (x + 8, y + 1)]], sk, 3.4)
    d.lines([[(x - 11, y + 30), (x - 11, y + 32)], [(x + 13, y + 25), (x + 13, y + 27)]], SEP2, 1.2)


def master(d):
    x0, y0, x1, y1 = PHOTO.x0, PHOTO.y0, PHOTO.x1, PHOTO.y1
    rng = d.rng
    d.comment('the room: papered wall, floorboards, a dark window')
    d.poly(rect_pts(x0, y0, x1, y1), SEP2, None)
    d.poly(rect_pts(x0, 228, x1, y1), SEP1, None, 'opacity="0.8"')
    d.lines([[(x, 232), (x, y1)] for x in range(880, 1350, 44)], SEP2, 2, 'opacity="0.35"')
    d.poly(rect_pts(x0, y0, x1, 228), SEP3, None)
    d.lines([[(x0, y), (x1, y)] for y in (176, 202)], SEP4, 1.4, 'opacity="0.7"')
    d.comment('the window behind the father: something horned looks in')
    d.poly(rect_pts(1262, 396, 1336, 530), SEP3, 't')
    d.poly(rect_pts(1268, 402, 1330, 524), SEP4, None)
    d.lines([[(1299, 402), (1299, 524)], [(1268, 463), (1330, 463)]], SEP3, 3)
    gx, gy = 1312, 436
    d.path('M%s,%s q-3,16 4,22 q6,4 12,0 q6,-8 3,-22 z' % (f(gx - 12), f(gy)), OUT)
    d.path('M%s,%s q-10,8 -16,24 M%s,%s q10,8 16,24' % (f(gx - 8), f(gy + 18), f(gx + 4), f(gy + 18)), 'none', None,
           'stroke="#0B0B10" stroke-width="3" stroke-linecap="round"')
    d.path(circle_d(gx - 7, gy + 10, 1.6) + ' ' + circle_d(gx + 1, gy + 10, 1.6), SEP0)
    d.comment('the Christmas tree at the left with its star and baubles')
    for k, (w, yb, yt) in enumerate(((150, 190, 330), (120, 290, 430), (86, 390, 510))):
        cx = 935
        d.poly([(cx - w / 2, yb), (cx + w / 2, yb), (cx, yt)], SEP4, 'h')
        d.poly([(cx - w / 2, yb), (cx - w / 6, yb), (cx, yt)], SEP3, None, 'opacity="0.8"')
    d.poly(rect_pts(924, 160, 946, 192), SEP3, 'h')
    star = [(935 + 16 * math.cos(math.radians(90 + k * 36)) * (1 if k % 2 == 0 else 0.45),
             522 + 16 * math.sin(math.radians(90 + k * 36)) * (1 if k % 2 == 0 else 0.45)) for k in range(10)]
    d.poly(star, SEP0, 'h')
    d.path(' '.join(circle_d(bx, by, 5) for bx, by in ((900, 230), (965, 250), (930, 300), (905, 340), (960, 360),
                                                       (935, 420), (915, 460), (952, 470))), SEP1, 'h')
    d.lines([[(875, 214), (935, 250), (995, 230)], [(890, 316), (935, 340), (980, 326)]], SEP1, 1.4, 'opacity="0.8"')
    d.comment('father (face scratched out), mother, and the girl in front making the sign')
    # father
    d.path(smooth_d([(1202, 150), (1204, 300), (1216, 392), (1250, 410), (1286, 392), (1298, 300), (1300, 150)]), SEP4, 'h')
    d.lines([[(1250, 404), (1250, 160)]], SEP3, 1.4)
    d.path(' '.join(circle_d(1246, y, 2.4) for y in (370, 330, 290)), SEP1)
    d.path('M1234,404 L1250,372 L1266,404 Z', SEP1, None)
    d.lines([[(1234, 404), (1250, 340)], [(1266, 404), (1250, 340)]], SEP3, 2)
    d.lines([[(1214, 392), (1200, 372)]], OUT, 14)
    d.lines([[(1214, 392), (1200, 372)]], SEP4, 10)
    person_face(d, 1250, 440, 27, 0.7, scratched=True)
    d.path('M1222,458 Q1250,482 1278,458 Q1270,470 1250,472 Q1230,470 1222,458 Z', SEP4)
    # mother
    d.path(smooth_d([(1118, 150), (1124, 290), (1132, 372), (1160, 392), (1190, 372), (1198, 290), (1206, 150)]), SEP3, 'h')
    d.path(smooth_d([(1130, 300), (1160, 318), (1192, 300), (1188, 360), (1160, 372), (1134, 360)]), SEP2, None,
           'opacity="0.5"')
    person_face(d, 1160, 414, 24, 0.9)
    d.path(circle_d(1160, 446, 12) + ' ' + ellipse_d(1160, 432, 26, 10), SEP4)
    # father's hand on her shoulder
    d.path(ellipse_d(1196, 368, 9, 6), SEP1, 'h')
    # the girl
    d.path(smooth_d([(1024, 150), (1030, 220), (1040, 290), (1068, 306), (1096, 290), (1104, 220), (1110, 150)]), SEP2, 'h')
    d.path(smooth_d([(1046, 292), (1068, 276), (1090, 292), (1068, 300)]), SEP0, 'h')
    d.lines([[(1032, 180), (1106, 180)]], SEP1, 3, 'opacity="0.8"')
    # her raised arm to the hand
    d.lines([[(1044, 286), (1024, 318), (1012, 352)]], OUT, 13)
    d.lines([[(1044, 286), (1024, 318), (1012, 352)]], SEP2, 9)
    horns_hand(d, 1010, 372)
    # hair behind the head, pigtails with ribbons, then the face and a fringe
    d.path(circle_d(1068, 338, 30), SEP4, 'h')
    d.path(ellipse_d(1036, 326, 8, 16) + ' ' + ellipse_d(1100, 326, 8, 16), SEP4, 'h')
    d.path(ellipse_d(1036, 344, 5, 3) + ' ' + ellipse_d(1100, 344, 5, 3), SEP0, 'h')
    person_face(d, 1068, 328, 25, 1.6)
    d.path('M1046,338 Q1050,360 1068,360 Q1086,360 1090,338 Q1080,350 1068,348 Q1056,350 1046,338 Z', SEP4)
    d.comment('the date written in the corner in red ink')
    # on the ivory margin along the bottom, as photos of that age had
    d.poly(rect_pts(x0, y0, x1, y0 + 36), SEP0, None)
    d.lines([[(x0, y0 + 36), (x1, y0 + 36)]], SEP3, 1.6, 'opacity="0.8"')
    h = 24
    dx = 0.78 * h
    segs = text_segs('24', 1232, y0 + 6, h, slant=0.12) + text_segs('12', 1232 + 2.55 * dx, y0 + 6, h, slant=0.12)
    d.lines(segs, PAL['blood'], 3.4)
    d.path(circle_d(1232 + 2.05 * dx, y0 + 6 + h * 0.48, 3.2), PAL['blood'])
    d.comment('age: a soft vignette, specks, a crease across the top left')
    g = d.rad(PC[0], PC[1], 320, [(0, '#3B2A20', 0), (0.7, '#3B2A20', 0.15), (1, '#3B2A20', 0.6)], sy=0.8)
    d.poly(rect_pts(x0, y0, x1, y1), g, None)
    specks = ' '.join(circle_d(rng.uniform(x0 + 6, x1 - 6), rng.uniform(y0 + 6, y1 - 6), rng.uniform(0.6, 1.6))
                      for _ in range(30))
    d.path(specks, SEP0, None, 'opacity="0.5"')
    d.lines([[(x0 + 10, 520), (960, 470), (1010, 432)]], SEP0, 1.2, 'opacity="0.45"')
    d.path(poly_d(rect_pts(x0 + 5, y0 + 5, x1 - 5, y1 - 5)), 'none', None,
           'stroke="%s" stroke-width="8" opacity="0.9"' % SEP0)


def piece(obj, name, q):
    d = PropDoc(name, q, 2.0, seed=31)
    d.group('clip-path="%s"' % d.clip(poly_d(rect_pts(q.x0, q.y0, q.x1, q.y1))))
    master(d)
    d.end()
    # the cut edges: a thin pale paper core and a dark line, so a loose piece reads as a piece
    cut = []
    if q.x0 > PHOTO.x0:
        cut.append([(q.x0 + 1, q.y0), (q.x0 + 1, q.y1)])
    if q.x1 < PHOTO.x1:
        cut.append([(q.x1 - 1, q.y0), (q.x1 - 1, q.y1)])
    if q.y0 > PHOTO.y0:
        cut.append([(q.x0, q.y0 + 1), (q.x1, q.y0 + 1)])
    if q.y1 < PHOTO.y1:
        cut.append([(q.x0, q.y1 - 1), (q.x1, q.y1 - 1)])
    d.lines(cut, SEP0, 2, 'opacity="0.55"')
    d.write_prop('Quarter %s of the family photo (%s), cut from the master of photo_complete.svg.' % (name[-1], obj))


def complete():
    d = PropDoc('photo_complete', PHOTO, 2.0, seed=31)
    master(d)
    d.write_prop('The completed family photo in the tree frame (PhotoComplete).')


def photo_all():
    complete()
    for obj, name, q in QUARTERS:
        piece(obj, name, q)


def scene():
    pieces = []
    for i, (obj, name, q) in enumerate(QUARTERS):
        dx, dy = PIECE_REST[obj]
        pieces.append(node(obj, art=name, order=40 + i, at=(PC[0] + dx, PC[1] + dy), z=-3, col=(250, 200),
                           active=False))
    return [
        node('JigsawFrame', at=PC, z=-2, col=(500, 400), sprite='empty'),
        node('PhotoArea', at=PC, z=0, children=pieces),
        node('PhotoComplete', art='photo_complete', order=38, z=-7, col=(500, 400), active=False, comps=[text(41)]),
    ]
