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


def person_face(d, x, y, r, smile=1.0, scratched=False, brow=0.0):
    """A sepia face: ears, shading on the far cheek, wide pale eyes with small pupils, brows, a nose
    and a mouth a little too long for the face."""
    d.path(ellipse_d(x - r * 0.86, y + r * 0.05, r * 0.16, r * 0.24) + ' ' + ellipse_d(x + r * 0.86, y + r * 0.05, r * 0.16, r * 0.24),
           SEP1, 'h')
    d.path(smooth_d([(x, y + r), (x + r * 0.8, y + r * 0.55), (x + r * 0.84, y - r * 0.2), (x + r * 0.5, y - r * 0.85),
                     (x, y - r), (x - r * 0.5, y - r * 0.85), (x - r * 0.84, y - r * 0.2), (x - r * 0.8, y + r * 0.55)]),
           SEP1, 'h')
    d.path('M%s,%s A%s,%s 0 0 0 %s,%s A%s,%s 0 0 1 %s,%s Z' % (f(x + r * 0.2), f(y + r), f(r * 0.86), f(r),
                                                             f(x + r * 0.2), f(y - r), f(r * 0.6), f(r), f(x + r * 0.2),
                                                             f(y + r)), SEP2, None, 'opacity="0.35"')
    ex, ey = r * 0.34, y + r * 0.1
    d.path(ellipse_d(x - ex, ey, r * 0.19, r * 0.15) + ' ' + ellipse_d(x + ex, ey, r * 0.19, r * 0.15), SEP0, 'h')
    d.path(circle_d(x - ex, ey, r * 0.07) + ' ' + circle_d(x + ex, ey, r * 0.07), SEP4)
    d.lines([[(x - ex - r * 0.2, ey + r * 0.24 + brow), (x - ex + r * 0.18, ey + r * 0.3)],
             [(x + ex - r * 0.18, ey + r * 0.3), (x + ex + r * 0.2, ey + r * 0.24 + brow)]], SEP4, r * 0.07)
    d.lines([[(x + r * 0.02, y + r * 0.02), (x + r * 0.1, y - r * 0.26), (x - r * 0.06, y - r * 0.28)]], SEP3, r * 0.05)
    w = r * 0.34 * smile
    d.path('M%s,%s Q%s,%s %s,%s' % (f(x - w), f(y - r * 0.46), f(x), f(y - r * 0.46 - w * 0.5), f(x + w),
                                    f(y - r * 0.46)), 'none', None,
           'stroke="%s" stroke-width="%s" stroke-linecap="round"' % (SEP4, f(r * 0.07)))
    d.path(ellipse_d(x - r * 0.5, y - r * 0.3, r * 0.14, r * 0.08) + ' ' + ellipse_d(x + r * 0.5, y - r * 0.3, r * 0.14, r * 0.08),
           SEP2, None, 'opacity="0.35"')
    if scratched:
        segs = [[(x - r * 0.9 + k * 4, y + r * 0.7 - k * 2), (x + r * 0.5 + k * 4, y - r * 0.8 - k * 2)] for k in range(5)]
        segs += [[(x - r * 0.7, y - r * 0.5 + k * 5), (x + r * 0.9, y + r * 0.4 + k * 5)] for k in range(3)]
        d.lines(segs, SEP0, 1.6, 'opacity="0.9"')


def hand(d, x, y, r=7):
    d.path(smooth_d([(x - r, y + r * 0.6), (x + r, y + r * 0.7), (x + r * 1.1, y - r * 0.4), (x, y - r),
                     (x - r * 1.1, y - r * 0.4)]), SEP1, 'h')
    d.lines([[(x - r * 0.4, y - r * 0.2), (x - r * 0.4, y - r * 0.8)], [(x + r * 0.2, y - r * 0.1), (x + r * 0.2, y - r * 0.8)]],
            SEP3, 0.9)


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
    # father: dark coat with lapels over a pale shirt and tie, one arm behind his wife
    coat = smooth_d([(1196, 150), (1198, 300), (1204, 366), (1224, 394), (1250, 400), (1276, 394), (1296, 366),
                     (1302, 300), (1304, 150)], close=True, k=0.4)
    d.path(coat, SEP4, 'h')
    d.path('M1262,150 L1268,300 Q1280,370 1294,370 L1302,300 L1304,150 Z', OUT, None, 'opacity="0.25"')
    d.path('M1236,398 L1250,330 L1264,398 Z', SEP0, 'h')
    d.path('M1246,392 L1254,392 L1256,352 L1250,340 L1244,352 Z', SEP3, None)
    d.path('M1224,394 L1250,330 L1240,398 Z M1276,394 L1250,330 L1260,398 Z', SEP3, 'h')
    d.path(' '.join(circle_d(1250, y, 2.6) for y in (300, 260, 220)), SEP1, 'h')
    d.lines([[(1222, 260), (1222, 200)], [(1280, 260), (1280, 200)]], SEP3, 1.2, 'opacity="0.7"')
    d.path('M1300,360 Q1312,300 1308,236 L1296,236 Q1296,300 1290,340 Z', SEP4, 'h')
    hand(d, 1302, 228, 7.5)
    d.path(rrect_d(1241, 396, 1259, 418, 4), SEP1, 'h')
    person_face(d, 1250, 440, 27, 0.7, scratched=True)
    d.path('M1222,452 Q1224,476 1250,478 Q1278,476 1279,452 Q1270,462 1254,464 Q1238,468 1222,452 Z', SEP4, 'h')
    d.path('M1216,386 Q1204,380 1196,370', 'none', None, 'stroke="#0B0B10" stroke-width="14" stroke-linecap="round"')
    d.path('M1216,386 Q1204,380 1196,370', 'none', None, 'stroke="%s" stroke-width="10" stroke-linecap="round"' % SEP4)
    # mother: long dark dress, lace collar, a shawl, hands folded; hair parted and pinned up
    dress = smooth_d([(1110, 150), (1118, 260), (1124, 340), (1134, 366), (1160, 374), (1186, 366), (1196, 340),
                      (1202, 260), (1210, 150)], close=True, k=0.4)
    d.path(dress, SEP3, 'h')
    d.path('M1170,150 L1178,300 Q1190,350 1194,340 L1202,260 L1210,150 Z', SEP4, None, 'opacity="0.45"')
    d.path('M1124,352 Q1160,300 1196,352 L1200,300 Q1160,250 1120,300 Z', SEP2, 'h')
    d.lines([[(1130, 318), (1160, 280), (1190, 318)]], SEP1, 1.2, 'opacity="0.7"')
    d.path(' '.join(circle_d(1160 + 9 * k, 368 - abs(k) * 2.4, 5) for k in range(-2, 3)), SEP0, 'h')
    d.path('M1136,262 Q1160,252 1184,262 Q1160,272 1136,262 Z', SEP2, 'h')
    hand(d, 1148, 262, 7)
    hand(d, 1172, 264, 7)
    d.path(circle_d(1160, 236, 4) + ' ' + circle_d(1160, 222, 3.4) + ' ' + circle_d(1160, 209, 3), SEP0, 'h')
    d.path(rrect_d(1152, 372, 1168, 392, 4), SEP1, 'h')
    d.path(smooth_d([(1134, 404), (1136, 430), (1160, 442), (1184, 430), (1186, 404), (1190, 380), (1180, 386),
                     (1140, 386), (1130, 380)]), SEP4, 'h')
    person_face(d, 1160, 414, 24, 1.15, brow=-3)
    d.path('M1134,420 Q1136,446 1160,444 Q1184,446 1186,420 Q1178,436 1160,436 Q1142,436 1134,420 Z', SEP4, 'h')
    d.lines([[(1160, 444), (1160, 432)]], SEP3, 1.2)
    d.path(circle_d(1160, 452, 11), SEP4, 'h')
    # father's hand on her shoulder
    hand(d, 1194, 366, 8)
    # the girl: pinafore over a striped dress, one arm raised in the sign
    frock = smooth_d([(1024, 150), (1030, 220), (1038, 282), (1050, 300), (1068, 304), (1086, 300), (1098, 282),
                      (1106, 220), (1112, 150)], close=True, k=0.4)
    d.path(frock, SEP2, 'h')
    d.lines([[(1032, y), (1106, y)] for y in (172, 188)], SEP3, 2, 'opacity="0.7"')
    d.path('M1046,150 L1048,258 Q1068,270 1088,258 L1090,150 Z', SEP1, 'h')
    d.lines([[(1050, 262), (1044, 296)], [(1086, 262), (1092, 296)]], SEP1, 3)
    d.path(circle_d(1068, 240, 2.4) + ' ' + circle_d(1068, 220, 2.4), SEP3)
    d.path(smooth_d([(1046, 294), (1068, 280), (1090, 294), (1068, 304)]), SEP0, 'h')
    d.path('M1098,284 Q1110,250 1110,214 L1100,214 Q1098,250 1088,276 Z', SEP2, 'h')
    hand(d, 1105, 208, 6)
    # her raised arm to the hand
    d.lines([[(1044, 286), (1024, 318), (1012, 352)]], OUT, 13)
    d.lines([[(1044, 286), (1024, 318), (1012, 352)]], SEP2, 9)
    d.lines([[(1030, 308), (1018, 334)]], SEP3, 1.4)
    horns_hand(d, 1010, 372)
    # hair behind the head, pigtails with ribbons, then the face and a fringe
    d.path(circle_d(1068, 338, 30), SEP4, 'h')
    d.path(ellipse_d(1036, 318, 8, 18) + ' ' + ellipse_d(1100, 318, 8, 18), SEP4, 'h')
    d.lines([[(1036, 308), (1034, 326)], [(1100, 308), (1102, 326)]], SEP3, 1.2)
    d.path(ellipse_d(1036, 340, 6, 3.4) + ' ' + ellipse_d(1100, 340, 6, 3.4), SEP0, 'h')
    d.path(rrect_d(1061, 298, 1075, 308, 3), SEP1, 'h')
    person_face(d, 1068, 328, 25, 1.6, brow=2)
    d.path('M1044,334 Q1046,360 1068,362 Q1090,360 1092,334 Q1084,342 1076,340 L1072,346 L1066,340 Q1056,346 1044,334 Z',
           SEP4, 'h')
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


def quarter_elements(k, x, y, w, strokes=(6.0, 4.0, 2.5), prefix='pq'):
    """Quarter k (0 top left ... 3 bottom right) of the master as SVG elements of another picture:
    (defs, body), w wide with its top-left corner at (x, y) of that picture (y down), its outlines in
    explicit strokes of the given widths (wall units) and its ids prefixed. The inventory pictures
    and the attic's piece are drawn from it, so every piece the player takes is the one they fit."""
    q = QUARTERS[k][2]
    d = PropDoc('quarter', q, 2.0, seed=31)
    d.group('clip-path="%s"' % d.clip(poly_d(rect_pts(q.x0, q.y0, q.x1, q.y1))))
    master(d)
    d.end()
    attrs = {cls: ' stroke="#0B0B10" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % f(wd)
             for cls, wd in zip('oth', strokes)}

    def own(e):
        for cls, a in attrs.items():
            e = e.replace(' class="%s"' % cls, a)
        return e.replace('id="', 'id="' + prefix).replace('url(#', 'url(#' + prefix)
    s = w / q.w
    g = lambda v: ('%.4f' % v).rstrip('0').rstrip('.')  # noqa: E731  (a scale needs more than f's one decimal)
    body = ['<g transform="matrix(%s 0 0 %s %s %s)">' % (g(s), g(-s), g(x - q.x0 * s), g(y + q.y1 * s))]
    body += [own(e) for e in d.body] + ['</g>']
    return [own(e) for e in d.defs], body


def quarter_elements_up(k, x, top, w, strokes=(6.0, 4.0, 2.5), prefix='pq'):
    """The same for a drawing whose y points up: the quarter's top-left corner at (x, top)."""
    defs, body = quarter_elements(k, x, -top, w, strokes, prefix)
    return defs, ['<g transform="scale(1 -1)">'] + body + ['</g>']


def complete():
    d = PropDoc('photo_complete', PHOTO, 2.0, seed=31)
    master(d)
    d.write_prop('The completed family photo in the tree frame (PhotoComplete).')


def photo_all():
    complete()
    for obj, name, q in QUARTERS:
        piece(obj, name, q)


# The frame's area in the pieces' local units (centred on the photo) and the stacking bases; each
# quarter's target is its own corner of that area, so a quarter dragged into its corner is in place.
CLAMP = {'clampMinX': -125, 'clampMaxX': 125, 'clampMinY': -100, 'clampMaxY': 100}
STACK = {'layerMin': 40, 'posZMin': -3}


def jigsaw_components():
    w0 = '/Cabin/Wall0Anchor/Wall0'
    names = [w0 + '/PhotoArea/' + obj for obj, _, _ in QUARTERS]
    frame = dict({'type': 'JigsawPuzzleFrame', 'nowPosition': 'Tree Frame',
                  'itemStrings': ['Photo piece %d' % (i + 1) for i in range(4)], 'photoPieces': names}, **CLAMP, **STACK)
    piece = dict({'type': 'JigsawPuzzlePiece', 'pieces': names, 'standardPosition': w0 + '/PhotoArea', 'zoomScale': 4,
                  'steamManager': '/SteamManager', 'mobilePosControlX': 0, 'mobilePosControlY': 160}, **CLAMP, **STACK)
    clear = {'type': 'JigsawPuzzleClear', 'clearEffect': True, 'clearEffectDark': False, 'pieces': names,
             'clearX': [-125, 125, -125, 125], 'clearY': [100, 100, -100, -100], 'gap': 20,
             'clearOnObejects': [w0 + '/PhotoComplete'], 'clearOffObjects': names, 'clearSfxNumber': 0}
    return frame, [piece, clear]


def scene():
    frame, piece_comps = jigsaw_components()
    pieces = []
    for i, (obj, name, q) in enumerate(QUARTERS):
        dx, dy = PIECE_REST[obj]
        pieces.append(node(obj, art=name, order=40 + i, at=(PC[0] + dx, PC[1] + dy), z=-3, col=(250, 200),
                           active=False, comps=[dict(c) for c in piece_comps]))
    return [
        node('JigsawFrame', at=PC, z=-2, col=(500, 400), sprite='empty', comps=[frame]),
        node('PhotoArea', at=PC, z=0, children=pieces),
        node('PhotoComplete', art='photo_complete', order=38, z=-7, col=(500, 400), active=False, comps=[text(41)]),
    ]
