# The carved model hand on its stand ("Arm1", framing (700, -720) x4): the palm with five fingers,
# each in four pose pictures (0 straight, 1 half bent, 2 bent, 3 curled; one shared frame per
# finger, pivot at its knuckle), the hand frozen in the horns sign with the small key, the plaque.
from common import *

PALM = (700, -740)
WOOD, WOOD_SH, WOOD_HI = '#D8CBB0', '#8A6446', '#EFE6D2'
NAIL = '#E8EEF2'
# finger: knuckle, length, width, lean (degrees, + leans right)
FINGERS = [('Thumb', (652, -756), 64, 24, -38), ('Index', (666, -690), 80, 21, -5), ('Middle', (694, -684), 90, 21, 0),
           ('Ring', (721, -688), 82, 20, 5), ('Pinky', (745, -700), 64, 18, 11)]
BENDS = [(0, 0, 0), (30, 38, 28), (58, 66, 50), (82, 102, 78)]
THUMB_POSE = [(-38, 0), (-18, 18), (8, 30), (52, 40)]   # thumb: swing toward the palm, then the tip bend
SEG = (0.46, 0.31, 0.23)


def capsule(a, b, w):
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / L * w / 2, dx / L * w / 2
    r = w / 2
    return ('M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z' % (
        f(x0 + nx), f(y0 + ny), f(x1 + nx), f(y1 + ny), f(r), f(r), f(x1 - nx), f(y1 - ny), f(x0 - nx), f(y0 - ny), f(r), f(r),
        f(x0 + nx), f(y0 + ny)))


def finger_chain(k, L, lean, pose, thumb=False):
    """Projected joint points of a finger bending toward the viewer (palm faces us)."""
    ux, uy = math.sin(math.radians(lean)), math.cos(math.radians(lean))
    pts_ = [k]
    folded = []
    if thumb:
        swing, tip = THUMB_POSE[pose]
        ang = math.radians(swing)
        ux, uy = math.sin(ang), math.cos(ang)
        # the thumb is long from its root in the palm's heel: two segments of 0.62 and 0.5 of L
        p1 = (k[0] + ux * L * 0.62, k[1] + uy * L * 0.62)
        a2 = math.radians(swing + tip)
        p2 = (p1[0] + math.sin(a2) * L * 0.5 * math.cos(math.radians(tip * 0.6)),
              p1[1] + math.cos(a2) * L * 0.5 * math.cos(math.radians(tip * 0.6)))
        return [k, p1, p2], [False, pose == 3]
    acc = 0
    at = k
    for seg, b in zip(SEG, BENDS[pose]):
        acc += b
        c = math.cos(math.radians(acc))
        ln = L * seg * c
        at = (at[0] + ux * ln, at[1] + uy * ln)
        pts_.append(at)
        folded.append(c < 0)
    return pts_, folded


def draw_finger(p, name, k, L, w, lean, pose):
    thumb = name == 'Thumb'
    chain, folded = finger_chain(k, L, lean, pose, thumb)
    n = len(chain) - 1
    order = list(range(n))
    # segments folded toward us are drawn last, over the palm-side ones
    order.sort(key=lambda i: folded[i])
    if thumb:
        # the ball of the thumb, swelling out of the palm so the thumb grows from it, not from a stub
        a, b = chain[0], chain[1]
        mid = ((a[0] * 0.6 + b[0] * 0.4) - 4, (a[1] * 0.6 + b[1] * 0.4) - 10)
        p.sil(capsule((a[0] + 8, a[1] - 16), mid, w * 1.25), WOOD, [(capsule((a[0] - 4, a[1] - 16), (mid[0] - 10, mid[1]), w * 0.5),
                                                                   WOOD_HI, 'opacity="0.6"')], 't')
    for i in order:
        a, b = chain[i], chain[i + 1]
        ww = w * (1 - 0.1 * i)
        if math.hypot(b[0] - a[0], b[1] - a[1]) < ww * 0.5:
            b = (a[0], a[1] + (ww * 0.5 if not folded[i] else -ww * 0.5))
        d = capsule(a, b, ww)
        tone = WOOD_SH if folded[i] else WOOD
        p.sil(d, tone, [(capsule((a[0] - ww * 0.25, a[1]), (b[0] - ww * 0.25, b[1]), ww * 0.35), WOOD_HI if not folded[i] else WOOD,
                         'opacity="0.7"')], 't')
        if i == n - 1:
            tip = b
            if folded[i] or (thumb and pose == 3):
                # the back of the fingertip faces us: a nail, too real for carved wood
                p.path(ellipse_d(tip[0], tip[1] + (3 if b[1] < a[1] else -3), ww * 0.3, ww * 0.36), NAIL, 'h')
                p.path(ellipse_d(tip[0], tip[1] + (3 if b[1] < a[1] else -3), ww * 0.3, ww * 0.36), PAL['fresh'], None, 'opacity="0.25"')
            elif thumb:
                # the thumbnail seen from its side, along the outer edge of the tip
                ang = math.atan2(b[1] - a[1], b[0] - a[0])
                nx, ny = math.cos(ang + math.pi / 2), math.sin(ang + math.pi / 2)
                cx, cy = tip[0] + nx * ww * 0.22 - math.cos(ang) * ww * 0.1, tip[1] + ny * ww * 0.22 - math.sin(ang) * ww * 0.1
                p.path(capsule((cx - math.cos(ang) * ww * 0.25, cy - math.sin(ang) * ww * 0.25), (cx, cy), ww * 0.32), NAIL, 'h')
            else:
                p.path(ellipse_d(tip[0], tip[1] - ww * 0.2, ww * 0.26, ww * 0.3), WOOD_SH, None, 'opacity="0.5"')
    # joint creases
    creases = []
    for j in range(1, n):
        x, y = chain[j]
        creases.append([(x - w * 0.3, y), (x + w * 0.3, y)])
    p.lines(creases, '#5A3E2B', 1.4)


def finger_box(name, k, L, w):
    r = L + w
    return (k[0] - r, k[1] - r * 0.75, k[0] + r, k[1] + r)


def palm_d():
    x, y = PALM
    return smooth_d([(x - 50, y + 58), (x + 58, y + 50), (x + 62, y - 10), (x + 44, y - 64), (x + 26, y - 78), (x - 24, y - 78),
                     (x - 46, y - 60), (x - 60, y - 10)])


def draw_palm(p, solved=False):
    x, y = PALM
    # the wrist going down into the stand's cup
    wrist = poly_d([(x - 32, y - 60), (x + 30, y - 60), (x + 28, y - 92), (x - 30, y - 92)])
    p.sil(wrist, WOOD, [(poly_d(rect_pts(x + 10, y - 96, x + 34, y - 56)), WOOD_SH, '')], 't')
    d = palm_d()
    p.sil(d, WOOD, [(smooth_d([(x + 20, y + 50), (x + 64, y + 40), (x + 60, y - 30), (x + 30, y - 80), (x + 34, y - 10)]), WOOD_SH, 'opacity="0.8"'),
                    (smooth_d([(x - 40, y + 40), (x - 10, y + 50), (x - 20, y + 10), (x - 50, y - 20)]), WOOD_HI, 'opacity="0.7"')])
    # palm lines, one of them carved far too deep
    p.lines([[(x - 44, y + 26), (x - 10, y + 18), (x + 30, y + 28), (x + 50, y + 36)], [(x - 40, y + 6), (x - 10, y - 4), (x + 10, y + 6)],
             [(x - 28, y - 6), (x - 20, y - 40), (x - 4, y - 66)]], '#5A3E2B', 2)
    p.lines([[(x + 6, y - 8), (x + 30, y - 30)]], PAL['blood'], 2.4, 'opacity="0.8"')
    p.lines([[(x - 28, y - 74), (x + 20, y - 76)]], PAL['fire'], 2, 'opacity="0.6"')


def pose_art(name, k, L, w, lean, pose):
    p = Prop('hand_%s_%d' % (name.lower(), pose), finger_box(name, k, L, w), k, sw=2.5,
             note='Carved hand, %s in pose %d (0 straight, 1 half bent, 2 bent, 3 curled); pivot at the knuckle.' % (name.lower(), pose))
    draw_finger(p, name, k, L, w, lean, pose)
    return p.save()


def palm_art():
    x, y = PALM
    p = Prop('hand_palm', (x - 70, y - 100, x + 70, y + 66), PALM, sw=2.5,
             note='The carved hand\'s palm and wrist, facing the room; the fingers are objects on it.')
    draw_palm(p)
    return p.save()


SOLVED = {'Thumb': 3, 'Index': 0, 'Middle': 3, 'Ring': 3, 'Pinky': 0}


def solved_art():
    x, y = PALM
    p = Prop('hand_solved', (x - 110, y - 100, x + 110, y + 190), PALM, sw=2.5,
             note='The carved hand frozen in the horns sign: index and little finger up, the rest curled.')
    draw_palm(p, True)
    for name, k, L, w, lean in FINGERS:
        if SOLVED[name] == 0:
            draw_finger(p, name, k, L, w, lean, 0)
    for name, k, L, w, lean in FINGERS:
        if SOLVED[name] != 0:
            draw_finger(p, name, k, L, w, lean, SOLVED[name])
    return p.save()


def key_art():
    kx, ky = PALM[0] + 2, PALM[1] - 28
    p = Prop('small_key', (kx - 36, ky - 18, kx + 36, ky + 18), (kx, ky), sw=2.5,
             note='The tiny brass key lying in the carved palm.')
    p.path(circle_d(kx - 20, ky, 11), PAL['brass'], 't')
    p.path(circle_d(kx - 20, ky, 4.5), '#3B2A20')
    p.path(poly_d([(kx - 10, ky + 3), (kx + 28, ky + 3), (kx + 28, ky - 3), (kx - 10, ky - 3)]), PAL['brass'], 't')
    p.path(poly_d([(kx + 18, ky - 3), (kx + 18, ky - 12), (kx + 23, ky - 12), (kx + 23, ky - 8), (kx + 28, ky - 8), (kx + 28, ky - 3)]),
           PAL['brass'], 'h')
    p.lines([[(kx - 26, ky + 6), (kx - 18, ky + 9)], [(kx - 6, ky + 1.5), (kx + 24, ky + 1.5)]], PAL['brasshi'], 1.6)
    return p.save()


def stand_art():
    x = 700
    p = Prop('hand_stand', (x - 100, -1030, x + 100, -790), (x, -900), sw=4,
             note='The turned wooden stand the carved hand stands on, with the cup for its wrist.')
    p.sil(poly_d([(x - 90, -1018), (x + 90, -1018), (x + 80, -990), (x - 80, -990)]), PAL['wood1'],
          [(poly_d(rect_pts(x + 20, -1030, x + 100, -985)), PAL['wood0'], '')])
    p.path(ellipse_d(x, -1020, 96, 10), '#0B0B10', None, 'opacity="0.4"')
    col = smooth_d([(x - 40, -990), (x + 40, -990), (x + 30, -950), (x + 44, -900), (x + 30, -850), (x + 34, -830),
                    (x - 34, -830), (x - 30, -850), (x - 44, -900), (x - 30, -950)])
    p.sil(col, PAL['wood1'], [(poly_d(rect_pts(x + 10, -1000, x + 50, -820)), PAL['wood0'], ''),
                              (poly_d(rect_pts(x - 36, -960, x - 24, -840)), PAL['wood2'], 'opacity="0.7"')])
    p.sil(poly_d([(x - 50, -836), (x + 50, -836), (x + 40, -800), (x - 40, -800)]), PAL['wood2'],
          [(poly_d(rect_pts(x + 14, -840, x + 54, -796)), PAL['wood1'], '')])
    p.path(ellipse_d(x, -802, 40, 6), '#1A120D')
    p.lines([[(x - 84, -994), (x + 60, -994)], [(x - 44, -834), (x + 20, -834)]], PAL['fire'], 2.5, 'opacity="0.6"')
    return p.save()


def plaque_art():
    cx, cy = 700, -890
    p = Prop('hand_stand_plaque', (cx - 36, cy - 20, cx + 36, cy + 20), (cx, cy), sw=2.5,
             note='A brass plaque on the stand: a little girl\'s hand making a sign.')
    d = rrect_d(cx - 30, cy - 15, cx + 30, cy + 15, 4)
    p.sil(d, PAL['brass'], [(poly_d(rect_pts(cx - 32, cy - 16, cx + 32, cy - 5)), PAL['wood1'], 'opacity="0.7"')])
    hx, hy = cx, cy - 6
    p.lines([[(hx - 7, hy), (hx - 7, hy + 17)], [(hx + 7, hy), (hx + 7, hy + 17)], [(hx - 9, hy), (hx + 9, hy), (hx + 7, hy - 6), (hx - 7, hy - 6), (hx - 9, hy)]],
            '#3B2A20', 2)
    p.path(circle_d(hx, hy + 3, 3), '#3B2A20')
    for sx in (cx - 24, cx + 24):
        p.path(circle_d(sx, cy, 2.2), PAL['brasshi'])
    return p.save()


def hand_model(finger):
    # The horns sign of the photo solves it (SOLVED); only the middle finger up names the achievement.
    w2 = '/Cabin/Wall2Anchor/Wall2/HandModelFingers/'
    pose = lambda f, k: w2 + '%s/%s%d' % (f, f, k)
    rude = {'Thumb': 3, 'Index': 3, 'Middle': 0, 'Ring': 3, 'Pinky': 3}
    return {'type': 'HandModel', 'nowPosition': 'Arm1', 'frameHand': '/Cabin/Wall0Anchor/Wall0/PhotoComplete',
            'fingers': [pose(finger, k) for k in range(4)],
            'answerFinders': [pose(f, SOLVED[f]) for f, _, _, _, _ in FINGERS],
            'middleFinger': ['/Cabin/Wall2Anchor/Wall2/HandModelFingers', '/Cabin/Wall2Anchor/Wall2/HandModelSolved'],
            'textFingers': [pose(f, rude[f]) for f, _, _, _, _ in FINGERS]}


def build(wall):
    wall.add(Node('HandStand', 700, -900, -3, sprite=sprite(stand_art(), 20)))
    wall.add(Node('HandStandPlaque', 700, -890, -7, sprite=sprite(plaque_art(), 30), box=(70, 36),
                  comps=[{'type': 'OnClickTextPrint', 'textNumber': 42, 'textTime': 3}]))
    fingers = wall.add(Node('HandModelFingers', PALM[0], PALM[1], -5, sprite=sprite(palm_art(), 22)))
    for i, (name, k, L, w, lean) in enumerate(FINGERS):
        if name == 'Thumb':
            box, off = (44, 60), (-18, 22)
        else:
            ux = math.sin(math.radians(lean))
            box, off = (w + 12, L + 6), (ux * L / 2, L / 2 - 4)
        fn = fingers.add(Node(name, k[0], k[1], -7, sprite={}, box=box, offset=off, comps=[hand_model(name)]))
        for pose in range(4):
            art = pose_art(name, k, L, w, lean, pose)
            fn.add(Node('%s%d' % (name, pose), k[0], k[1], -7, active=(pose == 1),
                        sprite=sprite(art, 24 if name != 'Thumb' else 25)))
    solved = wall.add(Node('HandModelSolved', PALM[0], PALM[1], -5, active=False, sprite=sprite(solved_art(), 22)))
    solved.add(Node('SmallKeyPickup', PALM[0] + 2, PALM[1] - 28, -9, sprite=sprite(key_art(), 36), box=(76, 40),
                    comps=[get_item('Small key')]))
