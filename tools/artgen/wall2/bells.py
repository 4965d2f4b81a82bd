# The bells over the shrine ("Christmas Bell", framing (-1300, 560) x3.5): three bells hanging from
# the yoke (pivot at the yoke), the plaque, the red lamp rail and its lit lamps, the shimmer, the
# shrine's stone door and the planchette behind it.
from common import *

YOKE_Y = 600
BELLS = [  # name, x, width, height, tones (base, shade, highlight)
    ('Bell0', -1500, 150, 150, (PAL['brass'], PAL['wood1'], PAL['brasshi'])),
    ('Bell1', -1300, 112, 112, ('#B9C9D6', '#7F95AB', '#E8EEF2')),
    ('Bell2', -1100, 88, 90, (PAL['brasshi'], PAL['brass'], PAL['ivory'])),
]
DOOR = (-1300, 430)
LAMPS = [(-1300 + (k - 3) * 66, 668) for k in range(7)]


def bell_art(i, name, x, w, h, tones):
    base, shade, hi = tones
    top = YOKE_Y
    p = Prop('bell_%d' % i, (x - w / 2 - 14, top - h - 44, x + w / 2 + 14, top + 6), (x, top), sw=3,
             note='%s, hanging from the yoke: pivot at its hanger on the yoke.' % name)
    crown = top - 20
    shoulder = crown - 8
    lip = top - h
    # hanger strap and crown loop
    p.path(rrect_d(x - 8, crown, x + 8, top + 2, 3), PAL['iron'], 't')
    p.path(ellipse_d(x, crown - 2, 14, 10), base, 't')
    body = smooth_d([(x, shoulder + 4), (x + w * 0.22, shoulder), (x + w * 0.33, shoulder - h * 0.18),
                     (x + w * 0.36, lip + h * 0.45), (x + w * 0.43, lip + h * 0.14), (x + w * 0.52, lip + 2),
                     (x + w * 0.5, lip - 2), (x - w * 0.5, lip - 2), (x - w * 0.52, lip + 2), (x - w * 0.43, lip + h * 0.14),
                     (x - w * 0.36, lip + h * 0.45), (x - w * 0.33, shoulder - h * 0.18), (x - w * 0.22, shoulder)])
    # the clapper under the lip, then the bell over it
    p.lines([[(x, lip + 20), (x + 2, lip - 16)]], OUT, 7)
    p.lines([[(x, lip + 20), (x + 2, lip - 16)]], PAL['iron'], 3)
    p.path(circle_d(x + 2, lip - 22, w * 0.07 + 4), PAL['iron'], 't')
    p.sil(body, base, [
        (poly_d([(x + w * 0.12, shoulder + 4), (x + w * 0.6, shoulder), (x + w * 0.6, lip - 4), (x + w * 0.2, lip - 4)]), shade, ''),
        (poly_d([(x - w * 0.26, shoulder - 8), (x - w * 0.16, shoulder - 8), (x - w * 0.3, lip + 10), (x - w * 0.4, lip + 10)]), hi, 'opacity="0.85"'),
    ])
    # sound bow ridges and a holly sprig cast on the waist
    p.lines([[(x - w * 0.47, lip + h * 0.12), (x + w * 0.47, lip + h * 0.12)], [(x - w * 0.39, lip + h * 0.3), (x + w * 0.39, lip + h * 0.3)]],
            OUT, 1.8)
    for dx in (-0.09, 0.09):
        p.path(ellipse_d(x + w * dx, lip + h * 0.52, w * 0.09, w * 0.045), PAL['pine1'], 'h')
    p.path(circle_d(x, lip + h * 0.5, w * 0.045 + 1), PAL['berry'], 'h')
    p.path(ellipse_d(x, lip, w * 0.5, 5), '#0B0B10', None, 'opacity="0.6"')
    p.lines([[(x - w * 0.42, lip + 3), (x + w * 0.1, lip + 3)]], PAL['fire'], 2, 'opacity="0.7"')
    return p.save()


def plaque_art():
    cx, cy = -1100, 420
    p = Prop('bell_plaque', (cx - 62, cy - 36, cx + 62, cy + 36), (cx, cy), sw=3,
             note='A small brass plaque under the gold bell: three little bells over three wavy lines of singing.')
    d = rrect_d(cx - 56, cy - 30, cx + 56, cy + 30, 8)
    p.sil(d, PAL['brass'], [(poly_d(rect_pts(cx - 60, cy - 34, cx + 60, cy - 14)), PAL['wood1'], 'opacity="0.7"'),
                            (poly_d(rect_pts(cx - 50, cy + 22, cx + 50, cy + 26)), PAL['brasshi'], '')])
    for i, bx in enumerate((cx - 30, cx, cx + 30)):
        s = 1.0 - i * 0.15
        p.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(bx - 9 * s), f(cy - 2), f(bx - 8 * s), f(cy + 16 * s), f(bx), f(cy + 16 * s),
                                                    f(bx + 8 * s), f(cy + 16 * s), f(bx + 9 * s), f(cy - 2)), '#3B2A20')
    waves = []
    for y in (cy - 12, cy - 20):
        waves.append([(cx - 44 + k * 8, y + (3 if k % 2 else -3)) for k in range(12)])
    p.lines(waves, '#3B2A20', 2)
    for sx in (cx - 48, cx + 48):
        p.path(circle_d(sx, cy, 4), PAL['brasshi'], 'h')
    return p.save()


def rail_art():
    x0, x1 = LAMPS[0][0] - 36, LAMPS[-1][0] + 36
    p = Prop('bell_lamps_rail', (x0 - 8, 640, x1 + 8, 706), (-1300, 668), sw=3,
             note='A brass rail along the yoke holding seven unlit red glass lamps.')
    p.path(rrect_d(x0, 646, x1, 656, 4), PAL['brass'], 't')
    for x, y in LAMPS:
        p.path(rrect_d(x - 6, 652, x + 6, 660, 2), PAL['brass'], 'h')
        p.path(ellipse_d(x, y + 12, 14, 18), PAL['blood'], 't')
        p.path(ellipse_d(x, y + 12, 14, 18), '#0B0B10', None, 'opacity="0.45"')
        p.path(ellipse_d(x - 5, y + 18, 3, 6), '#FFFFFF', None, 'opacity="0.35"')
        p.path(rrect_d(x - 8, y + 28, x + 8, y + 34, 2), PAL['brass'], 'h')
    return p.save()


def lamp_art():
    x, y = LAMPS[0]
    p = Prop('bell_lamp_lit', (x - 40, y - 30, x + 40, y + 54), (x, y), sw=3,
             note='One lit red lamp of the yoke rail (every BellLamp uses it, at its own lamp).')
    p.glow(x, y + 12, 40, PAL['fresh'], 0.5)
    p.path(ellipse_d(x, y + 12, 14, 18), PAL['fresh'], 't')
    p.path(ellipse_d(x, y + 10, 7, 10), PAL['fire'])
    p.path(ellipse_d(x, y + 9, 3, 5), PAL['firecore'])
    p.path(rrect_d(x - 8, y + 28, x + 8, y + 34, 2), PAL['brass'], 'h')
    return p.save()


def glow_art():
    p = Prop('bells_live_glow', (-1600, 420, -1040, 620), (-1300, 520), sw=2,
             note='A faint shimmer on the three bells: soft light and a few glints, no collider.')
    for name, x, w, h, _ in BELLS:
        p.glow(x, YOKE_Y - h * 0.55, w * 0.75, PAL['firecore'], 0.18)
    sparks = []
    for name, x, w, h, _ in BELLS:
        for dx, dy in ((-0.3, 0.35), (0.22, 0.7), (-0.1, 0.15)):
            cx, cy = x + w * dx, YOKE_Y - h * (1 - dy)
            sparks.append([(cx - 5, cy), (cx + 5, cy)])
            sparks.append([(cx, cy - 5), (cx, cy + 5)])
    p.lines(sparks, '#FFFFFF', 1.6, 'opacity="0.7"')
    return p.save()


def door_art():
    cx, cy = DOOR
    p = Prop('bell_door', (cx - 84, cy - 88, cx + 84, cy + 88), DOOR, sw=4,
             note='The shrine\'s sliding stone door with a bell carved in relief.')
    d = poly_d(rect_pts(cx - 78, cy - 82, cx + 78, cy + 82))
    p.sil(d, PAL['stone1'], [(poly_d(rect_pts(cx + 40, cy - 90, cx + 90, cy + 90)), PAL['stone0'], ''),
                             (poly_d(rect_pts(cx - 78, cy + 64, cx + 78, cy + 82)), PAL['stone2'], '')])
    p.lines([[(cx - 60, cy - 30), (cx - 20, cy - 34), (cx - 6, cy - 60)], [(cx + 30, cy + 50), (cx + 52, cy + 20)]],
            '#0B0B10', 2, 'opacity="0.6"')
    bell = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(cx - 34), f(cy - 30), f(cx - 30), f(cy + 44), f(cx), f(cy + 44),
                                                 f(cx + 30), f(cy + 44), f(cx + 34), f(cy - 30))
    p.path(bell, PAL['stone0'], 't')
    p.path(bell, 'none', None, 'stroke="#5E6676" stroke-width="2" transform="translate(-2 2)"')
    p.path(circle_d(cx, cy - 38, 7), PAL['stone0'], 'h')
    # finger grooves worn into the right edge: it has been pushed aside before
    p.lines([[(cx + 62, cy + 24), (cx + 62, cy - 24)], [(cx + 50, cy + 20), (cx + 50, cy - 20)]], '#0B0B10', 4, 'opacity="0.7"')
    p.lines([[(cx - 72, cy - 78), (cx + 72, cy - 78)]], PAL['fire'], 2.5, 'opacity="0.5"')
    return p.save()


def planchette_art():
    cx, cy = DOOR[0], DOOR[1] - 10
    p = Prop('planchette', (cx - 60, cy - 58, cx + 60, cy + 50), (cx, cy), sw=3,
             note='The planchette lying in the niche: a heart-shaped wooden reader with a glass eye.')
    d = smooth_d([(cx, cy - 52), (cx + 46, cy - 6), (cx + 50, cy + 26), (cx + 26, cy + 44), (cx, cy + 30),
                  (cx - 26, cy + 44), (cx - 50, cy + 26), (cx - 46, cy - 6)])
    p.sil(d, PAL['wood2'], [(poly_d(rect_pts(cx + 4, cy - 60, cx + 60, cy + 50)), PAL['wood1'], ''),
                            (smooth_d([(cx - 40, cy + 20), (cx - 24, cy + 36), (cx - 10, cy + 24)]), PAL['bone'], 'opacity="0.5"')])
    p.path(circle_d(cx, cy + 4, 16), PAL['brass'], 't')
    p.path(circle_d(cx, cy + 4, 11), '#C9D6DF', None, 'opacity="0.8"')
    p.path(circle_d(cx, cy + 4, 5), '#0B0B10')
    p.path(circle_d(cx - 4, cy + 8, 2.5), '#FFFFFF')
    for sx, sy in ((cx - 30, cy + 16), (cx + 30, cy + 16), (cx, cy - 34)):
        p.path(circle_d(sx, sy, 4), PAL['brass'], 'h')
    return p.save()


def bell_component(i):
    """The Bell on bell i: its number and tone; the answer, lamps and door shared (game.md, bells)."""
    return {'type': 'Bell', 'nowPosition': 'Christmas Bell', 'bellNumber': i, 'rotateZ': 12, 'ringsrotateTime': 0.9,
            'sfxNumber': 75 + i, 'clearOnObject': '../BellLampsRail', 'answers': [0, 2, 1, 2, 0, 1, 2],
            'clear': '../BellsLiveGlow', 'level': ['../BellLamp%d' % (k + 1) for k in range(len(LAMPS))],
            'bells': ['../' + b[0] for b in BELLS], 'doorMoveDelayTime': 0.4, 'door': '../BellDoor',
            'doorMoveX': -260, 'doorMoveTime': 1, 'doorSFXNumber': 24}


def build(wall):
    for i, (name, x, w, h, tones) in enumerate(BELLS):
        art = bell_art(i, name, x, w, h, tones)
        wall.add(Node(name, x, YOKE_Y, -7, sprite=sprite(art, 40 + i), box=(w, h), offset=(0, -h / 2 - 10),
                      comps=[bell_component(i)]))
    wall.add(Node('BellPlaque', -1100, 420, -7, sprite=sprite(plaque_art(), 32), box=(116, 64),
                  comps=[{'type': 'OnClickTextPrint', 'textNumber': 32, 'textTime': 3}]))
    wall.add(Node('BellLampsRail', -1300, 668, -3, active=False, sprite=sprite(rail_art(), 26)))
    lit = lamp_art()
    for k, (x, y) in enumerate(LAMPS):
        wall.add(Node('BellLamp%d' % (k + 1), x, y, -3, active=False, sprite=sprite(lit, 27)))
    wall.add(Node('BellsLiveGlow', -1300, 520, -7, sprite=sprite(glow_art(), 45)))
    wall.add(Node('BellDoor', DOOR[0], DOOR[1], -8, sprite=sprite(door_art(), 31), box=(156, 164)))
    wall.add(Node('PlanchettePickup', DOOR[0], DOOR[1] - 10, -7, sprite=sprite(planchette_art(), 29), box=(100, 90),
                  comps=[get_item('Planchette')]))
