# Wall-0 floor and wall props: the mouse trap and its states ("Mouse Trap", x5), the frozen clay pot
# and the black rose bush (overview), the knot-hole eye ("Left Eye", x6).
import math

from globe_side_lib import *  # noqa: F401,F403

# ---------------------------------------------------------------- mouse trap
TRAP_BOX = Box(-850, -1050, -510, -900)
TRAP_OW = 2.5
WIRE = '#B9C9D6'
WIRE_SH = '#7F95AB'


def tp(u, v, e=0.0):
    """A point of the trap board: u 0..1 left to right, v 0..1 front to back, e units above the top."""
    fx0, fx1, fy = -818, -582, -1012
    bx0, bx1, by = -802, -598, -962
    x0 = fx0 + (bx0 - fx0) * v
    x1 = fx1 + (bx1 - fx1) * v
    y = fy + (by - fy) * v
    return (x0 + (x1 - x0) * u, y + e * 0.95)


def trap_board(d):
    d.comment('shadow, board, grain, the stamped maker mark, staples')
    d.path(ellipse_d(-700, -1036, 150, 12), OUT, None, 'opacity="0.45"')
    top = [tp(0, 0), tp(1, 0), tp(1, 1), tp(0, 1)]
    front = [tp(0, 0), tp(1, 0), (tp(1, 0)[0], -1032), (tp(0, 0)[0], -1032)]
    d.poly(front, PAL['wood1'], 'o')
    d.poly(top, PAL['wood2'], 'o')
    # light from the top left: a lit band along the back, a darker wedge at the right end
    d.poly([tp(0.02, 0.78), tp(0.98, 0.78), tp(0.98, 0.96), tp(0.02, 0.96)], '#B08D57', None, 'opacity="0.35"')
    d.poly([tp(0.9, 0.04), tp(0.99, 0.04), tp(0.99, 0.96), tp(0.9, 0.96)], PAL['wood1'], None, 'opacity="0.45"')
    grain = []
    for v in (0.18, 0.33, 0.52, 0.7, 0.86):
        grain.append([tp(0.03, v), tp(0.3, v + 0.03), tp(0.55, v - 0.02), tp(0.97, v + 0.01)])
    d.lines(grain, PAL['wood1'], 1.2, 'opacity="0.8"')
    d.lines([[(tp(0, 0)[0] + 3, -1020), (tp(1, 0)[0] - 3, -1020)]], PAL['wood0'], 1.2, 'opacity="0.7"')
    # end grain rings on the front face, a knot
    d.path(ellipse_d(-760, -1022, 7, 3.5), PAL['wood0'], None, 'opacity="0.7"')
    # stamped mark near the left end: a little running mouse in a ring
    cx, cy = tp(0.24, 0.48)
    d.path(ellipse_d(cx, cy, 15, 9), 'none', None, 'stroke="%s" stroke-width="1.3" opacity="0.8"' % PAL['wood0'])
    d.path('M%s,%s q6,5 13,1 q3,-3 -1,-4 q-8,-2 -12,3 z m13,1 l4,-1' % (f(cx - 7), f(cy - 1)), PAL['wood0'], None,
           'opacity="0.8"')
    # staples and the latch eye
    for u, v in ((0.06, 0.5), (0.5, 0.1), (0.5, 0.9)):
        x, y = tp(u, v)
        d.path(rrect_d(x - 5, y - 2, x + 5, y + 3, 1.5), WIRE_SH, 'h')
    # the two springs on the hinge wire
    for v in (0.22, 0.78):
        x, y = tp(0.5, v)
        d.path(ellipse_d(x, y + 4, 9, 8), PAL['iron'], 'h')
        coils = [[(x - 8 + k * 4, y - 2), (x - 6 + k * 4, y + 10)] for k in range(5)]
        d.lines(coils, WIRE, 1.6)
    d.lines([[tp(0.5, 0.08, 3), tp(0.5, 0.92, 3)]], OUT, 3.2)
    d.lines([[tp(0.5, 0.08, 3), tp(0.5, 0.92, 3)]], WIRE, 1.6)


def trap_pedal(d):
    d.comment('the tin bait pedal with its latch tongue')
    pe = [tp(0.63, 0.28, 2), tp(0.88, 0.28, 2), tp(0.88, 0.72, 2), tp(0.63, 0.72, 2)]
    d.poly(pe, '#7F95AB', 't')
    d.poly([tp(0.65, 0.55, 2), tp(0.86, 0.55, 2), tp(0.86, 0.7, 2), tp(0.65, 0.7, 2)], WIRE, None, 'opacity="0.8"')
    d.path(circle_d(*tp(0.755, 0.5, 2), 2.2), PAL['iron'])
    d.lines([[tp(0.66, 0.32, 2), tp(0.86, 0.32, 2)]], PAL['fire'], 1.2, 'opacity="0.55"')
    # the latch tongue pointing left
    d.poly([tp(0.6, 0.46, 3), tp(0.64, 0.46, 3), tp(0.64, 0.56, 3), tp(0.6, 0.56, 3)], WIRE_SH, 'h')


def striker(d, u_far, e=4.0):
    """The U-shaped kill bar, hinged at u 0.5, lying flat with its far bar at u_far."""
    loop = [tp(0.5, 0.12, e), tp(u_far, 0.12, e), tp(u_far, 0.88, e), tp(0.5, 0.88, e)]
    d.lines([loop], OUT, 4.2)
    d.lines([loop], WIRE, 2.2)
    d.lines([[(p[0], p[1] + 0.8) for p in loop]], '#E8EEF2', 0.8, 'opacity="0.8"')


def far_bar(d, u_far, e=4.0, v0=0.12, v1=0.88):
    seg = [tp(u_far, v0, e), tp(u_far, v1, e)]
    d.lines([seg], OUT, 4.2)
    d.lines([seg], WIRE, 2.2)
    d.lines([[(p[0], p[1] + 0.8) for p in seg]], '#E8EEF2', 0.8, 'opacity="0.8"')


def trap_picture(name, sprung):
    d = PropDoc(name, TRAP_BOX, TRAP_OW, seed=3)
    trap_board(d)
    trap_pedal(d)
    if sprung:
        striker(d, 0.9)
        # the holding arm thrown loose across the left half
        d.lines([[tp(0.06, 0.5, 2), tp(0.34, 0.58, 3)]], OUT, 3.4)
        d.lines([[tp(0.06, 0.5, 2), tp(0.34, 0.58, 3)]], WIRE, 1.6)
        # fresh splinters where the bar slammed
        d.lines([[tp(0.93, 0.3), tp(0.97, 0.26)], [tp(0.93, 0.66), tp(0.98, 0.7)]], PAL['ivory'], 1.2, 'opacity="0.7"')
    else:
        striker(d, 0.1)
        # the holding arm over the striker, hooked under the pedal tongue
        d.lines([[tp(0.06, 0.5, 2), tp(0.1, 0.5, 6), tp(0.61, 0.51, 4)]], OUT, 3.4)
        d.lines([[tp(0.06, 0.5, 2), tp(0.1, 0.5, 6), tp(0.61, 0.51, 4)]], WIRE, 1.6)
    # faint warm rim inside the lower edge (it can be used)
    d.lines([[(tp(0, 0)[0] + 4, -1029), (tp(1, 0)[0] - 4, -1029)]], PAL['fire'], 1.2, 'opacity="0.5"')
    d.write_prop('Mouse trap, %s, seen from the front and a little above, in the frame shared by every trap state.'
                 % ('sprung' if sprung else 'armed'))


def cheese():
    d = PropDoc('trap_cheese', TRAP_BOX, TRAP_OW)
    x, y = tp(0.755, 0.5, 3)
    d.comment('a wedge of cheese on the pedal, a bite taken out of its corner')
    d.path(ellipse_d(x, y - 2, 20, 5), OUT, None, 'opacity="0.4"')
    side = [(x - 20, y), (x + 18, y - 2), (x + 18, y + 14), (x - 20, y + 16)]
    top = [(x - 20, y + 16), (x + 18, y + 14), (x + 6, y + 26), (x - 14, y + 27)]
    bite = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s' % (f(x + 18), f(y + 3), f(x + 11), f(y + 5), f(x + 12), f(y + 9),
                                                 f(x + 10), f(y + 13), f(x + 18), f(y + 14))
    d.poly(side, '#F2A541', 't')
    d.poly(top, PAL['firecore'], 't')
    d.path(bite + ' Z', PAL['wood2'], 'h')
    holes = ' '.join(ellipse_d(hx, hy, rx, ry) for hx, hy, rx, ry in
                     ((x - 12, y + 7, 3.2, 2.6), (x - 2, y + 4, 2.2, 1.8), (x + 6, y + 9, 2.6, 2.2), (x - 8, y + 21, 2.4, 1)))
    d.path(holes, '#D9622B', None, 'opacity="0.75"')
    d.lines([[(x - 18, y + 15), (x + 10, y + 14)]], PAL['ivory'], 1, 'opacity="0.7"')
    # tooth marks along the bite
    d.lines([[(x + 13, y + 6), (x + 15, y + 7)], [(x + 12, y + 10), (x + 14, y + 10.5)]], OUT, 0.8)
    d.write_prop('Cheese on the armed trap (TrapBaited), trap frame.')


def mouse_body(d):
    """The mouse lying on the pedal side, head under the far bar at u 0.9, tail off the board."""
    hx, hy = tp(0.9, 0.5, 4)
    d.path(ellipse_d(hx - 38, hy - 8, 42, 7), OUT, None, 'opacity="0.35"')
    body = smooth_d([(hx - 78, hy - 2), (hx - 70, hy + 14), (hx - 40, hy + 20), (hx - 10, hy + 14), (hx + 8, hy + 10),
                     (hx + 26, hy + 4), (hx + 10, hy - 6), (hx - 20, hy - 8), (hx - 60, hy - 8)])
    d.path(body, '#7F95AB', 't')
    d.path(smooth_d([(hx - 70, hy + 6), (hx - 56, hy + 16), (hx - 30, hy + 18), (hx - 8, hy + 12), (hx - 30, hy + 8)]),
           '#B9C9D6', None, 'opacity="0.55"')
    d.path(smooth_d([(hx - 66, hy - 4), (hx - 30, hy - 7), (hx, hy - 4), (hx - 30, hy - 2)]), '#2E4057', None,
           'opacity="0.5"')
    # ears, the bulging eye, the open mouth, whiskers
    d.path(ellipse_d(hx - 6, hy + 16, 8, 7), '#7F95AB', 'h')
    d.path(ellipse_d(hx - 6, hy + 16, 4.5, 4), '#D8CBB0', None, 'opacity="0.8"')
    d.path(circle_d(hx + 8, hy + 6, 3.6), PAL['bone'], 'h')
    d.path(circle_d(hx + 8.6, hy + 6.4, 1.8), OUT)
    d.path('M%s,%s q6,-4 4,-8' % (f(hx + 24), f(hy + 3)), 'none', None, 'stroke="#0B0B10" stroke-width="1.2"')
    d.path(circle_d(hx + 27, hy + 3, 2.2), PAL['blood'])
    d.lines([[(hx + 22, hy + 6), (hx + 36, hy + 12)], [(hx + 22, hy + 5), (hx + 38, hy + 6)],
             [(hx + 22, hy + 4), (hx + 35, hy - 1)]], PAL['snow'], 0.7, 'opacity="0.8"')
    # little pink paws curled up, the tail hanging off the board
    d.path(ellipse_d(hx - 22, hy - 7, 4, 2.4) + ' ' + ellipse_d(hx - 52, hy - 7, 4, 2.4), PAL['bone'], 'h')
    tail = 'M%s,%s C%s,%s %s,%s %s,%s' % (f(hx - 78), f(hy + 2), f(hx - 120), f(hy + 6), f(hx - 150), f(hy - 30),
                                          f(hx - 128), f(hy - 52))
    d.path(tail, 'none', None, 'stroke="#0B0B10" stroke-width="4" stroke-linecap="round"')
    d.path(tail, 'none', None, 'stroke="%s" stroke-width="2" stroke-linecap="round"' % PAL['bone'])
    # a drop of blood at the nose on the tin
    d.path(ellipse_d(hx + 20, hy - 6, 5, 2), PAL['fresh'], 'h')
    far_bar(d, 0.9, 5, 0.3, 0.72)


def dead_mouse():
    d = PropDoc('trap_dead_mouse', TRAP_BOX, TRAP_OW)
    d.comment('the mouse killed under the bar; the bar is drawn again over its neck')
    mouse_body(d)
    d.write_prop('Dead mouse in the sprung trap (DeadMouseInTrap), trap frame.')


def sprung_empty():
    d = PropDoc('trap_sprung_empty', TRAP_BOX, TRAP_OW)
    d.comment('after the mouse is taken: a smear and some fur under the bar')
    hx, hy = tp(0.9, 0.5, 3)
    d.path(smooth_d([(hx - 30, hy - 2), (hx - 10, hy + 8), (hx + 14, hy + 6), (hx + 20, hy - 2), (hx, hy - 8),
                     (hx - 20, hy - 6)]), PAL['blood'], None, 'opacity="0.85"')
    d.path(ellipse_d(hx + 4, hy, 8, 3), PAL['fresh'], None, 'opacity="0.9"')
    d.lines([[(hx - 24, hy + 4), (hx - 32, hy + 8)], [(hx - 20, hy + 6), (hx - 26, hy + 12)],
             [(hx + 10, hy + 6), (hx + 16, hy + 12)]], '#7F95AB', 1.2)
    d.path(ellipse_d(hx + 36, -1036, 6, 2), PAL['blood'], None, 'opacity="0.8"')
    far_bar(d, 0.9, 4, 0.25, 0.75)
    d.write_prop('Sprung trap after the mouse was taken (TrapSprungEmpty): the smear, trap frame.')


def trap_all():
    trap_picture('trap_armed', False)
    trap_picture('trap_sprung', True)
    cheese()
    dead_mouse()
    sprung_empty()


# ---------------------------------------------------------------- clay pot
POT_FROZEN_BOX = Box(790, -1040, 1110, -575)
POT_BLOOM_BOX = Box(760, -1040, 1140, -255)
POT_RIM_Y = -640


def pot_shape():
    """The pot's silhouette: a wide-shouldered urn, rim at y -640, foot on the floor."""
    return smooth_d([(838, -1012), (1062, -1012), (1070, -990), (1112, -860), (1106, -760), (1072, -690),
                     (1046, -672), (854, -672), (828, -690), (794, -760), (788, -860), (830, -990)])


def pot_body(d, frozen):
    d.comment('shadow on the floor, the clay body, its three tones, the rolled rim')
    d.path(ellipse_d(955, -1016, 175, 22), OUT, None, 'opacity="0.5"')
    body = pot_shape()
    d.path(body, '#8A6446', 'o')
    clip = d.clip(body)
    d.group('clip-path="%s"' % clip)
    # lit left, mid, shadowed right; a dark band where the pot turns under
    d.path(body, '#5A3E2B', None, 'opacity="0.35"')
    d.path(smooth_d([(900, -1020), (960, -980), (1010, -860), (1004, -720), (1080, -660), (1140, -700), (1140, -1030)]),
           '#3B2A20', None, 'opacity="0.75"')
    d.path(smooth_d([(760, -840), (800, -700), (860, -680), (880, -760), (850, -860), (820, -940)]), '#D8CBB0', None,
           'opacity="0.22"')
    d.path(ellipse_d(950, -1010, 190, 40), OUT, None, 'opacity="0.35"')
    # throwing rings and a glazed band with a pattern of little goats' heads
    d.lines([[(780, y), (1120, y + 2)] for y in (-930, -905, -800)], '#3B2A20', 2.4, 'opacity="0.6"')
    d.path('M780,-845 L1120,-843 L1120,-815 L780,-817 Z', '#3B2A20', None, 'opacity="0.75"')
    marks = []
    for k in range(7):
        x = 812 + k * 46
        marks.append('M%s,-838 l8,12 l8,-12 m-8,12 l0,6 M%s,-830 l-4,8 M%s,-830 l4,8' % (f(x), f(x + 4), f(x + 12)))
    d.path(' '.join(marks), 'none', None, 'stroke="%s" stroke-width="2" stroke-linecap="round" opacity="0.85"'
           % PAL['bone'])
    # a crack running down from the rim
    d.lines([[(1020, -672), (1012, -720), (1026, -760), (1014, -800)]], OUT, 3)
    d.end()
    d.path(body, 'none', 'o')
    # rim: a rolled lip seen from above
    d.path(ellipse_d(950, POT_RIM_Y, 124, 28), '#8A6446', 'o')
    d.path(ellipse_d(950, POT_RIM_Y + 2, 104, 18), '#3B2A20', 't')
    d.path('M826,%s A124,28 0 0 0 1074,%s' % (f(POT_RIM_Y), f(POT_RIM_Y)), 'none', None,
           'stroke="#D8CBB0" stroke-width="3" opacity="0.35"')
    # warm rim light inside the lower edge: the pot matters
    d.path('M856,-1002 Q955,-1026 1052,-1002', 'none', None,
           'stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.45"' % PAL['fire'])
    if frozen:
        d.comment('frozen soil: grey ice crust, frost creeping down the outside, icicles from the lip')
        d.path(ellipse_d(950, POT_RIM_Y + 3, 100, 16), '#7F95AB', 'h')
        d.path(ellipse_d(940, POT_RIM_Y + 6, 60, 8), '#B9C9D6', None, 'opacity="0.7"')
        d.lines([[(900, POT_RIM_Y + 2), (925, POT_RIM_Y + 8), (950, POT_RIM_Y + 1)],
                 [(975, POT_RIM_Y + 10), (1000, POT_RIM_Y + 4)]], '#E8EEF2', 1.6, 'opacity="0.8"')
        # a dead stalk frozen in
        d.lines([[(968, POT_RIM_Y + 4), (972, POT_RIM_Y + 40), (990, POT_RIM_Y + 62)],
                 [(971, POT_RIM_Y + 30), (958, POT_RIM_Y + 48)]], OUT, 5)
        d.lines([[(968, POT_RIM_Y + 4), (972, POT_RIM_Y + 40), (990, POT_RIM_Y + 62)],
                 [(971, POT_RIM_Y + 30), (958, POT_RIM_Y + 48)]], '#5A3E2B', 2.4)
        frost = smooth_d([(826, -650), (1074, -650), (1090, -700), (1104, -760), (1060, -745), (1030, -790),
                          (990, -735), (950, -770), (910, -728), (870, -775), (840, -725), (800, -755), (810, -700)])
        d.path(frost, '#E8EEF2', 't', 'fill-opacity="0.82"')
        d.path(smooth_d([(834, -664), (1060, -664), (1070, -700), (1000, -700), (950, -715), (890, -700), (830, -700)]),
               '#B9C9D6', None, 'opacity="0.6"')
        ice = []
        for x, L in ((840, 48), (868, 30), (905, 62), (938, 26), (972, 54), (1010, 36), (1044, 58), (1066, 28)):
            y = POT_RIM_Y - 24 + (abs(x - 950) / 124.0) ** 2 * 10
            ice.append(poly_d([(x - 6, y), (x + 6, y), (x + 1, y - L)]))
        d.path(' '.join(ice), '#E8EEF2', 'h', 'fill-opacity="0.9"')
        crystals = []
        rng = d.rng
        for _ in range(26):
            x, y = rng.uniform(810, 1090), rng.uniform(-980, -760)
            s = rng.uniform(4, 9)
            crystals.append([(x - s, y), (x + s, y)])
            crystals.append([(x, y - s), (x, y + s)])
            crystals.append([(x - s * 0.6, y - s * 0.6), (x + s * 0.6, y + s * 0.6)])
        d.lines(crystals, '#B9C9D6', 1.6, 'opacity="0.55"')
        # frost patches on the lower body
        d.path(smooth_d([(800, -880), (830, -860), (850, -900), (820, -960), (796, -930)]), '#B9C9D6', None,
               'opacity="0.4"')
    else:
        d.comment('thawed black soil, still steaming a little')
        d.path(ellipse_d(950, POT_RIM_Y + 3, 100, 16), '#0E1726', 'h')
        d.path(ellipse_d(930, POT_RIM_Y + 6, 50, 6), '#2E4057', None, 'opacity="0.6"')


def rose(d, x, y, r, deg):
    """A black rose seen from the front: outer petals, a cupped heart, a spiral, a wet red centre."""
    pet, inner = [], []
    for k in range(6):
        a = math.radians(deg + k * 60)
        pet.append(ellipse_d(x + r * 0.58 * math.cos(a), y + r * 0.58 * math.sin(a), r * 0.58, r * 0.46))
    for k in range(4):
        a = math.radians(deg + 30 + k * 90)
        inner.append(ellipse_d(x + r * 0.3 * math.cos(a), y + r * 0.3 * math.sin(a), r * 0.42, r * 0.34))
    d.path(' '.join(pet), '#0B0B10', 'h')
    d.path(' '.join(pet), 'none', None, 'stroke="#2E4057" stroke-width="1.4" opacity="0.8"')
    d.path(' '.join(inner), '#1B2A41', 'h')
    d.path(circle_d(x, y, r * 0.4), '#0E1726', 'h')
    d.path('M%s,%s a%s,%s 0 1 1 %s,0 a%s,%s 0 1 1 %s,0' % (
        f(x - r * 0.3), f(y), f(r * 0.3), f(r * 0.26), f(r * 0.56), f(r * 0.16), f(r * 0.14), f(-r * 0.3)),
        'none', None, 'stroke="#8C0F0F" stroke-width="2.2" stroke-linecap="round"')
    d.path(circle_d(x + r * 0.04, y + r * 0.04, r * 0.13), PAL['fresh'])


def bud(d, x, y, r, deg):
    a = math.radians(deg)
    tip = (x + r * 1.6 * math.cos(a), y + r * 1.6 * math.sin(a))
    nx, ny = -math.sin(a) * r * 0.7, math.cos(a) * r * 0.7
    d.path(smooth_d([(x + nx, y + ny), tip, (x - nx, y - ny), (x - math.cos(a) * r * 0.4, y - math.sin(a) * r * 0.4)]),
           '#0B0B10', 'h')
    d.lines([[(x, y), (x + (tip[0] - x) * 0.6, y + (tip[1] - y) * 0.6)]], '#8C0F0F', 1.6)
    d.lines([[(x - nx * 0.9, y - ny * 0.9), (x + math.cos(a) * r * 0.5 - nx * 0.3, y + math.sin(a) * r * 0.5 - ny * 0.3)],
             [(x + nx * 0.9, y + ny * 0.9), (x + math.cos(a) * r * 0.5 + nx * 0.3, y + math.sin(a) * r * 0.5 + ny * 0.3)]],
            '#1F4D3A', 2.4)


def pot_bloom():
    d = PropDoc('pot_black_roses', POT_BLOOM_BOX, 4)
    pot_body(d, frozen=False)
    d.comment('black rose bush: a dense crown of thorny canes and leaves, roses and buds with blood-red hearts')
    rng = d.rng
    # the shadowed mass of the bush behind everything, so it reads as one thick plant
    lobes = []
    for k in range(34):
        t = math.pi * k / 33.0
        rr = 1.0 if k % 2 else 0.9
        lobes.append((955 - 168 * rr * math.cos(t), -610 + 330 * rr * math.sin(t) ** 0.8))
    mass = smooth_d([(870, -640)] + lobes[2:-2] + [(1040, -640)], k=0.35)
    d.path(mass, '#0E1726', None, 'fill-opacity="0.8"')
    stems = [[(950, -640), (930, -540), (900, -440), (870, -360)],
             [(950, -640), (975, -520), (1010, -430), (1030, -330)],
             [(948, -640), (950, -520), (955, -400), (948, -300)],
             [(940, -640), (880, -580), (830, -520), (805, -470)],
             [(960, -640), (1030, -590), (1080, -540), (1100, -480)],
             [(930, -520), (890, -500), (860, -470)], [(985, -480), (1040, -460), (1070, -420)],
             [(945, -640), (905, -600), (850, -430), (832, -390)], [(958, -640), (1000, -600), (1060, -470), (1085, -410)],
             [(952, -600), (985, -420), (990, -320)], [(944, -600), (912, -440), (905, -330)],
             [(900, -440), (860, -420), (828, -430)], [(1010, -430), (1040, -400), (1060, -360)],
             [(955, -400), (925, -330), (918, -300)]]
    d.lines(stems, OUT, 10)
    d.lines(stems, '#1B2A41', 5)
    d.lines([[(px - 1.5, py) for px, py in s_] for s_ in stems[:5]], '#2E4057', 1.6)
    thorns = []
    for s_ in stems:
        for (ax, ay), (bx, by) in zip(s_, s_[1:]):
            for t in (0.25, 0.55, 0.85):
                x, y = ax + (bx - ax) * t, ay + (by - ay) * t
                side = rng.choice((-1, 1))
                thorns.append(poly_d([(x - 3, y), (x + side * 13, y + 7), (x + 3, y + 2)]))
    d.path(' '.join(thorns), '#0B0B10')
    leaves, veins = [], []
    spots = [(915, -500, 150), (990, -560, 30), (960, -450, 10), (860, -540, 200), (1060, -560, -20),
             (905, -400, 170), (1020, -400, 20), (950, -360, 100), (840, -480, 210), (1085, -500, -40)]
    for _ in range(30):
        spots.append((rng.uniform(815, 1095), rng.uniform(-600, -330), rng.uniform(0, 360)))
    for (x, y, a) in spots:
        if abs(x - 1015) < 26 and -475 < y < -385:
            continue  # leave the red bauble clear
        r = math.radians(a)
        L = rng.uniform(34, 48)
        ex, ey = x + L * math.cos(r), y + L * math.sin(r)
        nx, ny = -(ey - y) / L * 12, (ex - x) / L * 12
        leaves.append(smooth_d([(x, y), ((x + ex) / 2 + nx, (y + ey) / 2 + ny), (ex, ey), ((x + ex) / 2 - nx, (y + ey) / 2 - ny)]))
        veins.append([(x, y), (x + (ex - x) * 0.8, y + (ey - y) * 0.8)])
    half = len(leaves) // 2
    d.path(' '.join(leaves[:half]), '#1F4D3A', 'h')
    d.path(' '.join(leaves[half:]), '#2F6B4F', 'h')
    d.path(' '.join(leaves), '#0E1726', None, 'fill-opacity="0.5"')
    d.lines(veins, '#0B0B10', 1.2, 'opacity="0.8"')
    for (x, y, r, a) in ((870, -352, 30, 10), (1030, -322, 28, 40), (948, -292, 32, 0), (805, -462, 24, 60),
                         (1100, -472, 24, 20), (860, -462, 20, 80), (1070, -412, 20, 30), (832, -384, 24, 15),
                         (990, -316, 22, 70), (905, -326, 20, 45), (1085, -404, 18, 5), (918, -296, 16, 25),
                         (940, -420, 18, 50), (1055, -356, 17, 35)):
        rose(d, x, y, r, a)
    for (x, y, r, a) in ((828, -430, 8, 160), (1060, -470, 8, 30), (985, -520, 7, 80), (880, -520, 7, 120),
                         (1110, -530, 7, 20)):
        bud(d, x, y, r, a)
    d.comment('fallen black petals on the rim and a drop of red on the clay')
    d.path(' '.join(ellipse_d(x, y, 8, 4) for x, y in ((880, -636), (1010, -646), (1046, -630))), '#0B0B10', 'h')
    d.path(smooth_d([(1040, -662), (1045, -668), (1043, -684), (1039, -680)]), PAL['blood'])
    d.write_prop('Clay pot with the black rose bush (PotOverviewBloom), the pot drawn as in pot_frozen.svg.')


def pot_frozen():
    d = PropDoc('pot_frozen', POT_FROZEN_BOX, 4)
    pot_body(d, frozen=True)
    d.write_prop('Big clay pot with frozen soil (PotOverviewFrozen), overview size.')


RED_BAUBLE_BOX = Box(985, -470, 1045, -378)


def red_bauble():
    d = PropDoc('red_bauble', RED_BAUBLE_BOX, 3)
    cx, cy = 1015, -440
    d.comment('a blood-red glass ball hanging from a thorn by its cap loop')
    d.lines([[(1015, -386), (1015, -404)]], OUT, 3)
    d.lines([[(1015, -386), (1015, -404)]], PAL['brass'], 1.4)
    d.path(circle_d(cx, cy, 24), PAL['fresh'], 't')
    d.path('M%s,%s A24,24 0 0 0 %s,%s A20,22 0 0 1 %s,%s Z' % (f(cx + 4), f(cy - 24), f(cx + 24), f(cy + 2),
                                                             f(cx + 4), f(cy - 24)), PAL['blood'])
    d.path(ellipse_d(cx - 8, cy + 9, 7, 5), PAL['snow'], None, 'opacity="0.85"')
    d.path(circle_d(cx + 9, cy - 9, 2.5), PAL['snow'], None, 'opacity="0.5"')
    d.path(rrect_d(cx - 7, cy + 21, cx + 7, cy + 32, 2), PAL['brass'], 'h')
    d.lines([[(cx - 5, cy + 25), (cx + 5, cy + 25)]], PAL['brasshi'], 1.2)
    d.path('M%s,%s a18,20 0 0 0 26,8' % (f(cx - 14), f(cy - 12)), 'none', None,
           'stroke="%s" stroke-width="2" opacity="0.6"' % PAL['fire'])
    d.write_prop('The red bauble hanging in the black rose bush (RedBauble).')


# ---------------------------------------------------------------- knot-hole eye
EYE_BOX = Box(-748, 692, -652, 748)
PUPIL_BOX = Box(-716, 704, -684, 736)
EYE_C = (-700, 720)


def eye_white():
    d = PropDoc('left_eye_white', EYE_BOX, 1.6)
    x, y = EYE_C
    d.comment('an eye pressed to the knot hole: lids, bloodshot white, a wet glint line')
    lids = smooth_d([(x - 44, y - 1), (x - 24, y + 22), (x + 6, y + 26), (x + 34, y + 16), (x + 45, y + 1),
                     (x + 30, y - 18), (x, y - 24), (x - 28, y - 18)])
    d.path(lids, '#3B2A20', None, 'opacity="0.9"')
    white = smooth_d([(x - 38, y), (x - 20, y + 17), (x + 6, y + 21), (x + 30, y + 12), (x + 39, y + 1),
                      (x + 26, y - 13), (x, y - 18), (x - 24, y - 13)])
    d.path(white, PAL['bone'], 't')
    d.path(smooth_d([(x - 34, y + 3), (x - 18, y + 16), (x + 8, y + 19), (x + 30, y + 10), (x + 10, y + 12),
                     (x - 14, y + 10)]), '#8A6446', None, 'opacity="0.45"')
    veins = [[(x - 36, y + 1), (x - 26, y + 3), (x - 20, y - 1)], [(x - 26, y + 3), (x - 22, y + 9)],
             [(x + 37, y + 1), (x + 28, y - 2), (x + 22, y + 3)], [(x + 28, y - 2), (x + 24, y - 8)],
             [(x - 30, y - 6), (x - 24, y - 9)], [(x + 32, y + 7), (x + 24, y + 9)]]
    d.lines(veins, PAL['fresh'], 0.9, 'opacity="0.9"')
    d.path(white, 'none', 't')
    # upper lid crease and a few lashes, the lower lid's wet rim
    d.path('M%s,%s Q%s,%s %s,%s' % (f(x - 40), f(y + 6), f(x), f(y + 34), f(x + 40), f(y + 8)), 'none', None,
           'stroke="#0B0B10" stroke-width="1.4" stroke-linecap="round"')
    d.lines([[(x - 24 + k * 12, y + 18 - abs(k - 2) * 2), (x - 27 + k * 12, y + 25 - abs(k - 2) * 2)]
             for k in range(5)], OUT, 1.2)
    d.path('M%s,%s Q%s,%s %s,%s' % (f(x - 30), f(y - 12), f(x), f(y - 22), f(x + 28), f(y - 11)), 'none', None,
           'stroke="%s" stroke-width="1.2" opacity="0.6"' % PAL['fire'])
    d.write_prop('The eye looking out of the knot hole (LeftEyeWhite); the pupil is its own picture.')


def pupil():
    d = PropDoc('left_eye_pupil', PUPIL_BOX, 1.4)
    x, y = EYE_C
    d.comment('pale grey iris, a pupil a little too wide, a glint')
    d.path(circle_d(x, y, 13), '#7F95AB', 't')
    d.path('M%s,%s A13,13 0 0 1 %s,%s A11,11 0 0 0 %s,%s Z' % (f(x - 13), f(y), f(x + 13), f(y), f(x - 13), f(y)),
           '#B9C9D6', None, 'opacity="0.7"')
    spokes = []
    for k in range(14):
        a = math.radians(k * 360 / 14.0)
        spokes.append([(x + 8 * math.cos(a), y + 8 * math.sin(a)), (x + 12 * math.cos(a), y + 12 * math.sin(a))])
    d.lines(spokes, '#2E4057', 0.6)
    d.path(circle_d(x, y, 7.4), OUT)
    d.path(circle_d(x - 3, y + 3.4, 1.8), '#FFFFFF', None, 'opacity="0.9"')
    d.path(circle_d(x + 3, y - 3, 0.9), PAL['firecore'], None, 'opacity="0.8"')
    d.write_prop('Pupil and iris of the knot-hole eye (LeftPupil), at the eye centre.')


def props_all():
    trap_all()
    pot_frozen()
    pot_bloom()
    red_bauble()
    eye_white()
    pupil()
