# The nutcracker shelf ("Nutcracker", framing (450, -330) x4) and the knot-hole eye above it
# ("Right Eye", (450, -100) x5): three nutcracker soldiers with two heads each, the walnut in its
# seven states with the ruby inside, the groove, the brass plate, the eye.
from common import *

RAIL = (450, -430)
SHELF = -330
NECK = -210            # the heads' pivot (HeadUp rests here, HeadDown 40 higher)
NUTS = [('Nut0', 270, PAL['fresh'], PAL['blood']), ('Nut1', 450, PAL['pine1'], PAL['pine0']),
        ('Nut2', 630, '#2E4057', '#1B2A41')]
WAL = (450, -412)      # walnut centre (the object sits at the rail, 18 below)
EYE = (450, 20)


def body_art(i, x, coat, coat_dk):
    p = Prop('nutcracker_body_%d' % i, (x - 46, SHELF - 6, x + 46, NECK + 14), (x, NECK), sw=2.5,
             note='Nutcracker %d\'s body standing on the shelf; pivot at the neck, where its heads sit.' % i)
    # boots, legs, coat, belt, arms
    for s in (-1, 1):
        p.sil(rrect_d(x + s * 14 - 11, SHELF - 2, x + s * 14 + 11, SHELF + 14, 4), '#0B0B10', [], 't')
        p.sil(poly_d(rect_pts(x + s * 14 - 9, SHELF + 12, x + s * 14 + 9, SHELF + 54)), PAL['ivory'],
              [(poly_d(rect_pts(x + s * 14 + 2, SHELF + 10, x + s * 14 + 10, SHELF + 56)), PAL['bone'], '')], 't')
    coatd = poly_d([(x - 30, SHELF + 50), (x + 30, SHELF + 50), (x + 26, NECK + 4), (x - 26, NECK + 4)])
    p.sil(coatd, coat, [(poly_d(rect_pts(x + 8, SHELF + 40, x + 40, NECK + 10)), coat_dk, '')], 't')
    p.path(poly_d(rect_pts(x - 30, SHELF + 58, x + 30, SHELF + 68)), '#0B0B10', 'h')
    p.path(rrect_d(x - 7, SHELF + 56, x + 7, SHELF + 70, 2), PAL['brass'], 'h')
    p.path(' '.join(circle_d(x, y, 3) for y in (SHELF + 80, SHELF + 92, SHELF + 104)), PAL['brasshi'], 'h')
    for s in (-1, 1):
        arm = poly_d([(x + s * 26, NECK + 2), (x + s * 40, NECK - 6), (x + s * 42, SHELF + 62), (x + s * 30, SHELF + 60)])
        p.sil(arm, coat, [(poly_d(rect_pts(x + s * 36, SHELF + 50, x + s * 46, NECK + 10)), coat_dk, '')], 't')
        p.path(circle_d(x + s * 36, SHELF + 56, 7), PAL['bone'], 'h')
        p.lines([[(x + s * 28, NECK - 4), (x + s * 40, NECK - 10)]], PAL['brass'], 3)
    # the lever down the back, and the collar the head sits in
    p.path(rrect_d(x - 20, NECK - 4, x + 20, NECK + 10, 4), PAL['brass'], 't')
    p.lines([[(x - 24, SHELF + 50), (x + 24, SHELF + 50)]], PAL['fire'], 2, 'opacity="0.6"')
    return p.save()


def head_art(i, x, coat, coat_dk, down):
    base = NECK + (40 if down else 0)
    top = base + 92
    p = Prop('nutcracker_head_%d_%s' % (i, 'down' if down else 'up'), (x - 40, NECK - 4, x + 40, NECK + 40 + 100), (x, base), sw=2.5,
             note='Nutcracker %d\'s head, %s; pivot at the neck.' % (
                 i, 'lifted with its jaw hanging open (rests 40 above the neck)' if down else 'cocked back, jaw shut'))
    tilt = 0 if down else -6
    c = (x, base + 30)

    def R(points):
        return rot_pts(points, tilt, (x, base))
    if down:
        # the wooden neck peg showing under the lifted head, and the dropped jaw
        p.sil(poly_d(rect_pts(x - 8, NECK - 2, x + 8, base + 4)), PAL['wood2'], [(poly_d(rect_pts(x + 2, NECK, x + 10, base)), PAL['wood1'], '')], 'h')
        jaw = poly_d([(x - 18, base + 8), (x + 18, base + 8), (x + 16, base - 30), (x - 16, base - 30)])
        p.sil(jaw, PAL['bone'], [(poly_d(rect_pts(x + 6, base - 34, x + 20, base + 8)), '#D8CBB0', '')], 't')
        teeth = [[(x - 14 + k * 7, base - 30), (x - 14 + k * 7, base - 24)] for k in range(5)]
        p.lines(teeth, PAL['ivory'], 3.5)
        p.path(poly_d(rect_pts(x - 14, base - 22, x + 14, base + 8)), '#5E0B0B')
        p.path(poly_d(rect_pts(x - 10, base - 20, x + 10, base - 6)), '#0B0B10', None, 'opacity="0.8"')
        p.lines([[(x - 12 + k * 6, base + 6), (x - 12 + k * 6, base + 1)] for k in range(5)], PAL['ivory'], 3)
        p.path(rrect_d(x - 22, base - 36, x + 22, base - 28, 3), PAL['ivory'], 'h')
    face = R([(x - 22, base + 8), (x + 22, base + 8), (x + 24, base + 50), (x - 24, base + 50)])
    p.sil(poly_d(face), PAL['bone'], [(poly_d(R(rect_pts(x + 8, base, x + 30, base + 56))), '#D8CBB0', ''),
                                      (poly_d(R(rect_pts(x - 22, base + 34, x - 10, base + 48))), PAL['ivory'], '')], 't')
    if not down:
        p.path(poly_d(R([(x - 18, base + 8), (x + 18, base + 8), (x + 18, base - 4), (x - 18, base - 4)])), PAL['bone'], 't')
        p.lines([R([(x - 16, base + 8), (x + 16, base + 8)])], '#0B0B10', 2)
    # eyes a touch too wide, cheeks red, a moustache and a long thin painted grin
    for s in (-1, 1):
        p.path(ellipse_d(*R([(x + s * 10, base + 34)])[0], 6.5, 5), PAL['ivory'], 'h')
        p.path(circle_d(*R([(x + s * 10 + (1 if down else 0), base + 33)])[0], 2.6), '#0B0B10')
        p.path(circle_d(*R([(x + s * 16, base + 22)])[0], 4), PAL['berry'], None, 'opacity="0.6"')
    p.path(smooth_d(R([(x - 18, base + 18), (x, base + 24), (x + 18, base + 18), (x + 12, base + 14), (x, base + 18),
                       (x - 12, base + 14)])), PAL['ivory'], 'h')
    if not down:
        p.lines([R([(x - 20, base + 12), (x, base + 9), (x + 20, base + 12)])], '#0B0B10', 1.8)
    # tall shako with a brass plate and plume
    hat = R([(x - 24, base + 48), (x + 24, base + 48), (x + 22, top), (x - 22, top)])
    p.sil(poly_d(hat), '#0B0B10', [(poly_d(R(rect_pts(x - 24, base + 48, x + 24, base + 56))), coat, '')], 't')
    p.path(poly_d(R([(x - 9, base + 60), (x + 9, base + 60), (x + 7, base + 80), (x - 7, base + 80)])), PAL['brass'], 'h')
    p.path(ellipse_d(*R([(x, top + 6)])[0], 7, 9), PAL['ivory'], 'h')
    p.path(smooth_d(R([(x - 26, base + 48), (x - 28, base + 20), (x - 24, base + 30)])), PAL['ivory'], 'h')
    p.path(smooth_d(R([(x + 26, base + 48), (x + 28, base + 20), (x + 24, base + 30)])), PAL['ivory'], 'h')
    return p.save()


def walnut_state(k):
    cx, cy = WAL
    p = Prop('walnut_state_%d' % k, (cx - 40, RAIL[1] - 10, cx + 40, RAIL[1] + 50), RAIL, sw=2.5,
             note='The walnut in the groove, state %d of 7 (0 whole ... 6 split open); shared frame, pivot on the rail.' % k)
    shell = PAL['wood2']
    if k < 6:
        d = smooth_d([(cx, cy + 26), (cx + 20, cy + 18), (cx + 24, cy), (cx + 18, cy - 18), (cx, cy - 24), (cx - 18, cy - 18),
                      (cx - 24, cy), (cx - 20, cy + 18)])
        open_ = max(0, k - 3) * 3
        p.sil(d, shell, [(poly_d(rect_pts(cx + 6, cy - 30, cx + 30, cy + 30)), PAL['wood1'], ''),
                         (smooth_d([(cx - 16, cy + 12), (cx - 6, cy + 20), (cx - 12, cy)]), PAL['bone'], 'opacity="0.5"')])
        # veins like a skull's sutures
        p.lines([[(cx, cy + 26), (cx, cy - 24)], [(cx - 14, cy + 14), (cx - 8, cy + 4), (cx - 16, cy - 6), (cx - 10, cy - 16)],
                 [(cx + 14, cy + 14), (cx + 8, cy + 4), (cx + 16, cy - 6), (cx + 10, cy - 16)]], '#3B2A20', 1.5)
        cracks = [[(cx - 2, cy + 20), (cx + 6, cy + 10), (cx - 2, cy + 2)], [(cx - 2, cy + 2), (cx + 8, cy - 8), (cx + 2, cy - 18)],
                  [(cx + 8, cy - 8), (cx + 18, cy - 4)], [(cx - 2, cy + 2), (cx - 14, cy - 4), (cx - 20, cy + 4)],
                  [(cx + 6, cy + 10), (cx + 16, cy + 14)]]
        p.lines(cracks[:k], '#0B0B10', 2.4)
        if k >= 4:
            p.path(poly_d([(cx - 2, cy + 20), (cx + 6, cy + 10), (cx - 2, cy + 2), (cx + 8, cy - 8), (cx + 2, cy - 18),
                           (cx - 4 - open_, cy - 18), (cx - 6 - open_, cy + 2), (cx - 4 - open_, cy + 20)]), '#0B0B10', None, 'opacity="0.9"')
            p.path(ellipse_d(cx - 2 - open_ / 2, cy, 2 + open_ / 3, 6), PAL['fresh'])
    else:
        for s in (-1, 1):
            hx = cx + s * 22
            half = smooth_d([(hx, cy + 24), (hx + s * 16, cy + 10), (hx + s * 18, cy - 10), (hx + s * 8, cy - 22), (hx - s * 2, cy - 24),
                             (hx - s * 8, cy - 10), (hx - s * 8, cy + 12)])
            p.sil(half, shell, [(poly_d(rect_pts(hx + (0 if s > 0 else -30), cy - 30, hx + (30 if s > 0 else 0), cy + 30)), PAL['wood1'], '')])
            p.path(smooth_d([(hx - s * 6, cy + 16), (hx - s * 6, cy - 14), (hx + s * 2, cy - 16), (hx + s * 4, cy + 14)]), PAL['bone'], 'h')
        p.lines([[(cx - 34, cy - 24), (cx - 36, cy - 28)], [(cx + 8, cy - 24), (cx + 12, cy - 27)]], PAL['wood2'], 3)
    return p.save()


def ruby_art():
    cx, cy = WAL[0], WAL[1] + 2
    p = Prop('ruby_in_shell', (cx - 20, cy - 20, cx + 20, cy + 20), (cx, cy), sw=2.5,
             note='The ruby between the two shell halves: a gem cut like an eye.')
    # almond-shaped with a slit pupil, as the inventory shows it
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(cx - 17), f(cy), f(cx), f(cy + 13), f(cx + 17), f(cy), f(cx), f(cy - 13), f(cx - 17), f(cy))
    p.sil(d, PAL['fresh'], [(poly_d([(cx - 17, cy), (cx + 17, cy), (cx + 17, cy - 14), (cx - 17, cy - 14)]), PAL['blood'], ''),
                            (poly_d([(cx - 9, cy + 6), (cx + 1, cy + 8), (cx - 5, cy + 2)]), '#FFFFFF', 'opacity="0.55"')])
    p.path(rrect_d(cx - 1.6, cy - 6.5, cx + 1.6, cy + 6.5, 1.6), '#0B0B10', None, 'opacity="0.85"')
    return p.save()


def plate_art():
    cx, cy = 450, -347
    p = Prop('nut_plate', (cx - 60, cy - 16, cx + 60, cy + 16), (cx, cy), sw=2.5,
             note='A brass plate on the shelf edge: an eye over three little soldiers.')
    d = rrect_d(cx - 54, cy - 11, cx + 54, cy + 11, 4)
    p.sil(d, PAL['brass'], [(poly_d(rect_pts(cx - 56, cy - 12, cx + 56, cy - 3)), PAL['wood1'], 'opacity="0.7"')])
    p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(cx - 40), f(cy), f(cx - 30), f(cy + 8), f(cx - 20), f(cy), f(cx - 30), f(cy - 8),
                                                f(cx - 40), f(cy)), '#3B2A20')
    p.path(circle_d(cx - 30, cy, 2.5), PAL['brasshi'])
    soldiers = []
    for sx in (cx + 6, cx + 24, cx + 42):
        soldiers += [[(sx, cy - 7), (sx, cy + 3)], [(sx - 3, cy + 3), (sx + 3, cy + 3), (sx + 3, cy + 8), (sx - 3, cy + 8), (sx - 3, cy + 3)]]
    p.lines(soldiers, '#3B2A20', 1.8)
    for sx in (cx - 50, cx + 50):
        p.path(circle_d(sx, cy, 2.5), PAL['brasshi'])
    return p.save()


def eye_art():
    cx, cy = EYE
    white = Prop('right_eye_white', (cx - 44, cy - 28, cx + 44, cy + 28), EYE, sw=2,
                 note='The bloodshot eye filling the knot hole above the nutcrackers.')
    d = ellipse_d(cx, cy, 40, 24)
    white.sil(d, PAL['bone'], [(ellipse_d(cx, cy + 22, 44, 14), '#7F95AB', 'opacity="0.8"'),
                               (ellipse_d(cx, cy - 26, 44, 10), '#0B0B10', 'opacity="0.5"')], 'h')
    white.lines([[(cx - 38, cy - 2), (cx - 26, cy + 2), (cx - 18, cy - 4)], [(cx + 38, cy + 4), (cx + 26, cy), (cx + 20, cy + 6)],
                 [(cx + 36, cy - 8), (cx + 24, cy - 6)]], PAL['fresh'], 1.2, 'opacity="0.8"')
    white.save()
    pup = Prop('right_pupil', (cx - 16, cy - 16, cx + 16, cy + 16), EYE, sw=2,
               note='The right eye\'s iris and pupil; it glides to look at each nutcracker in turn.')
    pup.path(circle_d(cx, cy, 13), '#5A3E2B', 'h')
    pup.path(circle_d(cx - 2, cy + 2, 9), '#8A6446', None, 'opacity="0.6"')
    pup.path(circle_d(cx, cy, 6), '#0B0B10')
    pup.path(circle_d(cx - 4, cy + 5, 2.4), '#FFFFFF', None, 'opacity="0.85"')
    pup.save()
    lid = Prop('right_eye_lids', (cx - 52, cy - 34, cx + 52, cy + 34), EYE, sw=2,
               note='The knot hole\'s rim drawn over the eye, so the iris never shows outside it.')
    ring = ellipse_d(cx, cy, 52, 34) + ' ' + ellipse_d(cx, cy, 40, 24)
    lid.path(ring, PAL['wood0'], None, 'fill-rule="evenodd"')
    cid = lid.clip_eo(ring)
    lid.group('clip-path="%s"' % cid)
    lid.path(poly_d(rect_pts(cx - 60, cy - 40, cx + 60, cy - 6)), '#281C15')
    lid.end()
    if False: lid.shade(ring, poly_d(rect_pts(cx - 60, cy - 40, cx + 60, cy - 6)), PAL['wood_dk'] if 'wood_dk' in PAL else '#281C15')
    lid.path(ellipse_d(cx, cy, 40, 24), 'none', 't')
    lid.lines([[(cx - 50, cy + 10), (cx - 62, cy + 20)], [(cx + 48, cy - 14), (cx + 60, cy - 22)]], '#0B0B10', 1.5)
    return white, pup, lid.save()


# The walnut's state pictures, as every head names them.
NUT_STATES = ['/Cabin/Wall2Anchor/Wall2/NutRail/WalnutOnRail/NutState%d' % k for k in range(7)]


def build(wall):
    rail = wall.add(Node('NutRail', RAIL[0], RAIL[1], -5))
    for i, (name, x, coat, dk) in enumerate(NUTS):
        body = body_art(i, x, coat, dk)
        n = rail.add(Node(name, x, NECK, -5, sprite=sprite(body, 30)))
        up = head_art(i, x, coat, dk, False)
        down = head_art(i, x, coat, dk, True)
        n.add(Node('HeadUp', x, NECK, -7, active=False, sprite=sprite(up, 31), box=(56, 100), offset=(0, 48),
                   comps=[{'type': 'NutcrackerHeadUp', 'nowPosition': 'Nutcracker', 'NutcarakerNumber': i,
                           'itemParent': '../../WalnutOnRail', 'headFailMoveY': 8, 'headFailTime': 0.3,
                           'headUpMoveY': -40, 'headUpTime': 0.15, 'downHead': '../HeadDown', 'items': NUT_STATES,
                           'answerPosX': x - RAIL[0]}]))
        n.add(Node('HeadDown', x, NECK + 40, -7, sprite=sprite(down, 31), box=(56, 130), offset=(0, 30),
                   comps=[{'type': 'NutcrackerHeadDown', 'nowPosition': 'Nutcracker', 'moveY': 30, 'moveTime': 0.15,
                           'upHead': '../HeadUp', 'items': NUT_STATES}]))
    wall.add(Node('NutRailSlot', RAIL[0], RAIL[1] + 4, -6, sprite={}, box=(540, 50),
                  comps=[{'type': 'UseItem', 'nowPosition': 'Nutcracker', 'itemString': 'Walnut', 'trueTextNumber': 19,
                          'trueTextTime': 3, 'trueOnObjects': ['../NutRail/WalnutOnRail'], 'falseTextNumber': 2,
                          'falseTextTime': 3, 'falseSoundNumber': 6}]))
    wal = rail.add(Node('WalnutOnRail', RAIL[0], RAIL[1], -8, active=False, sprite={}, box=(56, 56), offset=(0, 18),
                        comps=[{'type': 'NutcrackerItem', 'standardPosition': '..', 'clampMinX': -180, 'clampMaxX': 180,
                                'zoomScale': 4, 'nutcrackerDownHeads': ['../%s/HeadDown' % n[0] for n in NUTS],
                                'sortMoveTime': 0.25}]))
    for k in range(7):
        st = wal.add(Node('NutState%d' % k, RAIL[0], RAIL[1], -8, active=(k == 0), sprite=sprite(walnut_state(k), 34)))
        if k == 6:
            st.add(Node('RubyInShell', WAL[0], WAL[1] + 2, -9, sprite=sprite(ruby_art(), 35), box=(40, 36),
                        comps=[get_item('Ruby'), {'type': 'PlacementBounce', 'bounceObject': '.', 'bounceY': 30}]))
    wall.add(Node('NutPlate', 450, -347, -7, sprite=sprite(plate_art(), 30), box=(116, 30),
                  comps=[{'type': 'OnClickTextPrint', 'textNumber': 35, 'textTime': 3}]))
    white, pup, lid = eye_art()
    wall.add(Node('RightEyeWhite', EYE[0], EYE[1], -2, sprite=sprite(white, 12)))
    wall.add(Node('RightPupil', EYE[0], EYE[1], -6, sprite=sprite(pup, 13), box=(30, 30),
                  comps=[{'type': 'OnClickSFX', 'sfxNumber': 52}]))
    wall.add(Node('RightEyeLids', EYE[0], EYE[1], -3, sprite=sprite(lid, 14)))
