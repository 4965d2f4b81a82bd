# The cabin clock ("Clock", framing (1100, 100) x2.4): the dial with its fifteen story hand sets
# (cabin/clock_hands_N.svg), the small alarm dial with two draggable hands, the pendulum door.
from common import *

FACE = (1100, 380)
ALARM = (1100, 80)
DOOR = (1100, -200)
BOOK = (1100, -212)  # on its shelf in the pendulum case, above the close-up's back arrow
AR = 62   # alarm dial radius


def numeral_strokes(n, cx, cy, h):
    """Roman numeral n as strokes, centred on (cx, cy), h tall (upright)."""
    s = {1: 'I', 2: 'II', 3: 'III', 4: 'IV', 5: 'V', 6: 'VI', 7: 'VII', 8: 'VIII', 9: 'IX', 10: 'X', 11: 'XI',
         12: 'XII'}[n]
    widths = {'I': 0.22, 'V': 0.62, 'X': 0.62}
    gap = 0.12 * h
    total = sum(widths[c] * h for c in s) + gap * (len(s) - 1)
    x = cx - total / 2
    segs = []
    for c in s:
        w = widths[c] * h
        t, b = cy + h / 2, cy - h / 2
        if c == 'I':
            segs.append([(x + w / 2, t), (x + w / 2, b)])
        elif c == 'V':
            segs.append([(x, t), (x + w / 2, b), (x + w, t)])
        else:
            segs.append([(x, t), (x + w, b)])
            segs.append([(x + w, t), (x, b)])
        x += w + gap
    return segs


def face_art():
    cx, cy = FACE
    p = Prop('clock_face', (cx - 140, cy - 140, cx + 140, cy + 140), FACE, sw=3,
             note='The cabin clock dial; the hands are cabin/clock_hands_N.svg on top. XII is painted in dried blood.')
    p.path(circle_d(cx, cy, 132), PAL['brass'], 'o')
    p.shade(circle_d(cx, cy, 132), circle_d(cx + 30, cy - 30, 130), PAL['wood1'], 'opacity="0.6"')
    p.path(circle_d(cx, cy, 120), PAL['bone'], 't')
    p.shade(circle_d(cx, cy, 120), circle_d(cx - 16, cy + 16, 112), PAL['ivory'])
    p.path(circle_d(cx, cy, 78), 'none', None, 'stroke="#8A6446" stroke-width="1.6" opacity="0.7"')
    minutes, hours = [], []
    for i in range(60):
        a = math.radians(90 - i * 6)
        r0 = 108 if i % 5 else 100
        (hours if i % 5 == 0 else minutes).append([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                                                   (cx + 114 * math.cos(a), cy + 114 * math.sin(a))])
    p.lines(minutes, OUT, 1.5)
    p.lines(hours, OUT, 3.5)
    ink, blood = [], []
    for n in range(1, 13):
        a = math.radians(90 - n * 30)
        segs = numeral_strokes(n, cx + 86 * math.cos(a), cy + 86 * math.sin(a), 20)
        (blood if n == 12 else ink).extend(segs)
    p.lines(ink, OUT, 3)
    p.lines(blood, PAL['blood'], 3.6)
    # a small brass maker's rosette and a hairline crack across the glass
    p.path(circle_d(cx, cy - 44, 10), 'none', None, 'stroke="#B08D57" stroke-width="2"')
    p.lines([[(cx - 112, cy + 40), (cx - 60, cy + 22), (cx - 40, cy + 30), (cx + 10, cy - 8)]], '#FFFFFF', 1.4, 'opacity="0.55"')
    p.path(ellipse_d(cx - 50, cy + 62, 40, 16), '#FFFFFF', None, 'opacity="0.18" transform="rotate(-30 %s %s)"' % (f(cx - 50), f(cy + 62)))
    return p.save()


def alarm_dial_art():
    cx, cy = ALARM
    p = Prop('alarm_dial', (cx - AR - 12, cy - AR - 12, cx + AR + 12, cy + AR + 12), ALARM, sw=3,
             note='The small brass alarm dial with twelve marks; its hands are objects turning at the centre.')
    p.path(circle_d(cx, cy, AR + 6), PAL['brass'], 'o')
    p.shade(circle_d(cx, cy, AR + 6), circle_d(cx + 20, cy - 20, AR + 4), PAL['wood1'], 'opacity="0.7"')
    p.path(circle_d(cx, cy, AR - 6), PAL['ivory'], 't')
    p.shade(circle_d(cx, cy, AR - 6), circle_d(cx + 12, cy - 12, AR - 8), PAL['bone'])
    marks = []
    for i in range(12):
        a = math.radians(90 - i * 30)
        r0 = AR - 22 if i % 3 == 0 else AR - 16
        marks.append([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)), (cx + (AR - 10) * math.cos(a), cy + (AR - 10) * math.sin(a))])
    p.lines(marks, OUT, 3)
    # a tiny bell engraved above the centre, the alarm's sign
    p.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (f(cx - 9), f(cy - 26), f(cx - 9), f(cy - 12), f(cx), f(cy - 12),
                                                       f(cx), f(cy - 12), f(cx + 9), f(cy - 12), f(cx + 9), f(cy - 26)),
           PAL['brass'], 'h')
    p.path(rrect_d(cx - 11, cy - 28, cx + 11, cy - 25, 1.5), PAL['brass'], 'h')
    return p.save()


def hand_d(cx, cy, length, w, tail=10):
    return poly_d([(cx - w * 0.55, cy - tail), (cx + w * 0.55, cy - tail), (cx + w * 0.5, cy + length * 0.7),
                   (cx + w * 0.9, cy + length * 0.78), (cx, cy + length), (cx - w * 0.9, cy + length * 0.78),
                   (cx - w * 0.5, cy + length * 0.7)])


def alarm_hand_art(name, length, w, note):
    cx, cy = ALARM
    p = Prop(name, (cx - AR, cy - AR, cx + AR, cy + AR), ALARM, sw=2.5, note=note)
    d = hand_d(cx, cy, length, w)
    p.sil(d, PAL['iron'], [(poly_d(rect_pts(cx, cy - 20, cx + w, cy + length)), '#0B0B10', 'opacity="0.6"')], 'o')
    p.lines([[(cx, cy), (cx, cy + length * 0.7)]], PAL['brass'], 1.4, 'opacity="0.8"')
    p.path(circle_d(cx, cy, 7), PAL['brass'], 't')
    return p.save()


def solved_hands_art():
    cx, cy = ALARM
    p = Prop('alarm_hands_solved', (cx - AR, cy - AR, cx + AR, cy + AR), ALARM, sw=2.5,
             note='The alarm hands fixed at a quarter past seven (hour at VII, minute at III).')
    for length, w, ang in ((AR - 30, 14, -210), (AR - 14, 9, -90)):
        pts_ = rot_pts([(cx - w * 0.55, cy - 10), (cx + w * 0.55, cy - 10), (cx + w * 0.5, cy + length * 0.7),
                        (cx + w * 0.9, cy + length * 0.78), (cx, cy + length), (cx - w * 0.9, cy + length * 0.78),
                        (cx - w * 0.5, cy + length * 0.7)], ang, ALARM)
        p.path(poly_d(pts_), PAL['iron'], 'o')
    p.path(circle_d(cx, cy, 7), PAL['brass'], 't')
    return p.save()


def door_art(open_):
    cx, cy = DOOR
    x0, x1, y0, y1 = cx - 100, cx + 100, cy - 230, cy + 226
    if not open_:
        p = Prop('pendulum_door_closed', (x0 - 8, y0 - 8, x1 + 8, y1 + 8), DOOR, sw=4,
                 note='The clock\'s pendulum door, shut; the bob shows dimly through its glass.')
        frame = rrect_d(x0, y0, x1, y1, 12)
        glass = rrect_d(x0 + 34, y0 + 150, x1 - 34, y1 - 40, 50)
        p.sil(frame, PAL['wood1'], [(poly_d(rect_pts(x1 - 30, y0, x1, y1)), PAL['wood0'], ''),
                                    (poly_d(rect_pts(x0, y0, x0 + 14, y1)), PAL['wood2'], 'opacity="0.6"')])
        p.path(glass, '#0E1726', None, 'opacity="0.45"')
        p.path(glass, 'none', 't')
        p.path(ellipse_d(cx - 22, y1 - 120, 12, 80), '#B9C9D6', None, 'opacity="0.18"')
        p.path(rrect_d(x0 + 30, y0 + 30, x1 - 30, y0 + 120, 8), PAL['wood0'], 't')
        p.lines([[(x0 + 44, y0 + 100), (x1 - 44, y0 + 100)]], PAL['wood2'], 2, 'opacity="0.6"')
        # a brass keyhole escutcheon and a little knob
        p.path(ellipse_d(x1 - 22, cy + 10, 10, 16), PAL['brass'], 't')
        p.path('M%s,%s a4,4 0 1 1 0.1,0 L%s,%s L%s,%s Z' % (f(x1 - 22), f(cy + 16), f(x1 - 20), f(cy + 2), f(x1 - 24), f(cy + 2)),
               '#0B0B10')
        p.lines([[(x0 + 20, y0 + 10), (x1 - 20, y0 + 10)]], PAL['fire'], 2.5, 'opacity="0.6"')
        return p.save()
    p = Prop('pendulum_door_open', (x0 - 70, y0 - 8, x1 + 8, y1 + 8), DOOR, sw=4,
             note='The pendulum door swung open on its left hinges; the case is empty but for a book on a little shelf.')
    leaf = poly_d([(x0 - 4, y0), (x0 - 58, y0 - 6 + 20), (x0 - 58, y1 - 20), (x0 - 4, y1)])
    p.sil(leaf, PAL['wood1'], [(poly_d([(x0 - 30, y0), (x0 - 58, y0), (x0 - 58, y1), (x0 - 30, y1)]), PAL['wood0'], '')])
    p.lines([[(x0 - 20, y0 + 160), (x0 - 46, y0 + 170), (x0 - 46, y1 - 50), (x0 - 20, y1 - 44)]], OUT, 2.4)
    p.path(rrect_d(x0, y0, x1, y1, 12), 'none', None, 'stroke="#3B2A20" stroke-width="10" stroke-linejoin="round"')
    p.path(rrect_d(x0 - 5, y0 - 5, x1 + 5, y1 + 5, 14), 'none', 'o')
    for y in (y0 + 60, y1 - 60):
        p.path(rrect_d(x0 - 10, y - 12, x0 + 6, y + 12, 3), PAL['brass'], 'h')
    # a little shelf across the case for the book, high enough to be seen in the close-up: the case
    # floor lies below its bottom edge
    sy = BOOK[1] - 18
    p.sil(poly_d(rect_pts(x0 + 6, sy - 12, x1 - 6, sy)), PAL['wood1'],
          [(poly_d(rect_pts(x0 + 6, sy - 12, x1 - 6, sy - 8)), PAL['wood0'], '')])
    for bx in (x0 + 22, x1 - 22):
        p.path(poly_d([(bx - 8, sy - 12), (bx + 8, sy - 12), (bx, sy - 34)]), PAL['wood0'], 't')
    return p.save()


def book_art():
    bx, by = BOOK
    p = Prop('old_book', (bx - 84, by - 24, bx + 84, by + 26), (bx, by), sw=3,
             note='The thin old book lying on the little shelf in the clock case; its spine is painted like the shelf books.')
    cover = poly_d([(bx - 76, by - 16), (bx + 72, by - 16), (bx + 78, by + 14), (bx - 70, by + 14)])
    p.sil(cover, PAL['blood'], [(poly_d(rect_pts(bx - 80, by - 18, bx + 80, by - 4)), '#5E0B0B', '')])
    p.path(poly_d([(bx - 72, by + 14), (bx + 78, by + 14), (bx + 74, by + 20), (bx - 74, by + 20)]), PAL['ivory'], 'h')
    p.lines([[(bx - 60, by - 10), (bx + 60, by - 10)]], PAL['brasshi'], 2, 'opacity="0.8"')
    p.lines([[(bx - 6, by - 14), (bx - 6, by - 4)], [(bx + 2, by - 14), (bx + 2, by - 4)], [(bx + 10, by - 14), (bx + 10, by - 4)]],
            PAL['brasshi'], 1.6)
    p.lines([[(bx - 74, by - 14), (bx + 70, by - 14)]], PAL['fire'], 2, 'opacity="0.5"')
    return p.save()


# What the face reads in each of its fifteen states, the same in every language (game.md, clock readings).
READINGS = ['22:00', '22:10', '22:20', '22:30', '22:40', '22:50', '23:45', '23:00', '23:10', '23:20', '23:50',
            '23:55', '23:59', '23:30', '23:40']


def build(wall):
    face = face_art()
    cf = wall.add(Node('ClockFace', FACE[0], FACE[1], -7, sprite=sprite(face, 30), box=(250, 250),
                       comps=[{'type': 'ClockTextPrint', 'nowPosition': 'Clock',
                               'hands': ['ClockState%02d' % i for i in range(15)], 'texts': READINGS},
                              {'type': 'OnClickSFX', 'sfxNumber': 55},
                              {'type': 'WhatTimeIsItNow', 'nowPosition': 'Clock',
                               'hand12': '/Cabin/Wall2Anchor/Wall2/ClockFace/ClockState12'}]))
    for i in range(15):
        cf.add(Node('ClockState%02d' % i, FACE[0], FACE[1], -7, active=(i == 0),
                    sprite={'image': 'cabin/clock_hands_%d.svg' % i, 'order': 31}))
    dial = wall.add(Node('AlarmDial', ALARM[0], ALARM[1], -5, sprite=sprite(alarm_dial_art(), 30)))
    drag = [{'type': 'OnDragRotate', 'correction': 0},
            {'type': 'OnDragRotateSort', 'interval': 30, 'sortTime': 0.15, 'colliderOff': True}]
    hour = alarm_hand_art('alarm_hour', AR - 30, 14, 'The alarm\'s hour hand, pointing at XII; pivot at the dial centre.')
    minute = alarm_hand_art('alarm_minute', AR - 14, 9, 'The alarm\'s minute hand, pointing at XII; pivot at the dial centre.')
    # the colliders split the shared line: the hour hand owns the inner part, the minute hand the tip
    # 7:15, the back of the recipe card: z counter-clockwise from XII, hour at VII, minute at III
    w2 = '/Cabin/Wall2Anchor/Wall2'
    check = {'type': 'ClockClearCheck', 'hands': [w2 + '/AlarmDial/AlarmHour', w2 + '/AlarmDial/AlarmMinute'],
             'answerZ': [150, 270], 'delayTime': 0.3, 'gap': 8,
             'clearOnObjects': [w2 + '/AlarmDial/AlarmSolvedHands', w2 + '/PendulumDoorOpen'],
             'clearOffObjects': [w2 + '/AlarmDial/AlarmHour', w2 + '/AlarmDial/AlarmMinute', w2 + '/PendulumDoorClosed']}
    dial.add(Node('AlarmHour', ALARM[0], ALARM[1], -8, sprite=sprite(hour, 32), box=(30, 40), offset=(0, 16),
                  comps=[dict(c) for c in drag] + [dict(check)]))
    dial.add(Node('AlarmMinute', ALARM[0], ALARM[1], -8, sprite=sprite(minute, 33), box=(26, 26), offset=(0, AR - 28),
                  comps=[dict(c) for c in drag] + [dict(check)]))
    dial.add(Node('AlarmSolvedHands', ALARM[0], ALARM[1], -8, active=False, sprite=sprite(solved_hands_art(), 32)))
    wall.add(Node('PendulumDoorClosed', DOOR[0], DOOR[1], -5, sprite=sprite(door_art(False), 29)))
    op = wall.add(Node('PendulumDoorOpen', DOOR[0], DOOR[1], -5, active=False, sprite=sprite(door_art(True), 29)))
    op.add(Node('OldBook', BOOK[0], BOOK[1], -9, sprite=sprite(book_art(), 34), box=(170, 50), comps=[get_item('Old book')]))
