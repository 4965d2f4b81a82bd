# The axe picture ("Axe Picture Frame", framing (300, 480) x3.5): a carved frame holding nine
# turned tiles cut from one painting of a woodcutter whose axe has no blade; the whole painting,
# the blade, the broken picture and the piece of frame that flies off.
from common import *

C = (300, 480)
T = 80                 # tile size; the painting is 3 x 3 tiles
HALF = 1.5 * T
FR = 34                # frame width
START = [90, 0, 270, 180, 90, 270, 0, 180, 90]
BLADE = (352, 548)     # where the missing blade belongs, at the top of the raised handle


def painting(p):
    """The master painting, 240 x 240 round C (drawn under the caller's clip)."""
    cx, cy = C
    x0, y0, x1, y1 = cx - HALF, cy - HALF, cx + HALF, cy + HALF
    sky = p.lin(0, y1, 0, y0, [(0, '#0E1726', 1), (0.6, '#2E4057', 1), (1, '#7F95AB', 1)])
    p.path(poly_d(rect_pts(x0, y0, x1, y1)), sky)
    p.path(circle_d(cx - 78, cy + 86, 16), PAL['ivory'])
    p.path(circle_d(cx - 72, cy + 90, 13), '#2E4057', None, 'opacity="0.5"')
    stars = [[(cx + dx - 3, cy + dy), (cx + dx + 3, cy + dy)] for dx, dy in ((-20, 100), (30, 96), (70, 108), (-100, 50), (96, 70))]
    p.lines(stars, PAL['ivory'], 2)
    # pines, dark behind and a row of snowy ones in front
    for tx, th, tone in ((-104, 120, '#1F4D3A'), (-64, 90, '#1B2A41'), (84, 130, '#1F4D3A'), (112, 96, '#1B2A41')):
        bx = cx + tx
        by = cy - 70
        p.path(poly_d([(bx, by + th), (bx + 30, by + th * 0.35), (bx + 16, by + th * 0.4), (bx + 36, by), (bx - 36, by),
                       (bx - 16, by + th * 0.4), (bx - 30, by + th * 0.35)]), tone, 'h')
        p.path(poly_d([(bx, by + th), (bx - 14, by + th * 0.7), (bx + 10, by + th * 0.72)]), PAL['snow'], None, 'opacity="0.8"')
    # a small black goat watching from between the trees
    gx, gy = cx + 64, cy - 52
    p.path(smooth_d([(gx - 14, gy), (gx + 12, gy), (gx + 14, gy + 10), (gx - 12, gy + 12)]), '#0B0B10')
    p.lines([[(gx + 10, gy + 10), (gx + 20, gy + 20)], [(gx + 20, gy + 20), (gx + 16, gy + 30)], [(gx + 22, gy + 20), (gx + 28, gy + 28)]],
            '#0B0B10', 3)
    p.path(circle_d(gx + 21, gy + 18, 1.6), PAL['fresh'])
    # snow ground
    p.path(smooth_d([(x0 - 10, cy - 60), (cx - 40, cy - 70), (cx + 60, cy - 58), (x1 + 10, cy - 66), (x1 + 10, y0 - 10),
                     (x0 - 10, y0 - 10)]), PAL['snowlit'])
    p.path(smooth_d([(x0 - 10, cy - 96), (cx, cy - 90), (x1 + 10, cy - 100), (x1 + 10, y0 - 10), (x0 - 10, y0 - 10)]), PAL['snow'])
    # the woodcutter: red coat, white beard, a grin a little too wide, both hands on a bladeless handle
    wx, wy = cx - 8, cy - 20
    p.path(smooth_d([(wx - 44, wy - 90), (wx + 46, wy - 90), (wx + 40, wy + 10), (wx + 26, wy + 34), (wx - 28, wy + 34),
                     (wx - 42, wy + 10)]), PAL['fresh'], 't')
    p.path(smooth_d([(wx + 8, wy - 90), (wx + 46, wy - 90), (wx + 40, wy + 10), (wx + 26, wy + 34), (wx + 14, wy)]), PAL['blood'])
    p.path(poly_d(rect_pts(wx - 44, wy - 48, wx + 46, wy - 38)), '#2B2B2E', 'h')
    p.path(poly_d(rect_pts(wx - 6, wy - 50, wx + 8, wy - 36)), PAL['brass'], 'h')
    p.path(smooth_d([(wx - 26, wy + 30), (wx + 26, wy + 30), (wx + 20, wy - 10), (wx, wy - 28), (wx - 20, wy - 10)]), PAL['ivory'], 'h')
    p.path(circle_d(wx, wy + 46, 22), PAL['bone'], 't')
    p.path(smooth_d([(wx - 22, wy + 56), (wx, wy + 80), (wx + 24, wy + 56), (wx + 26, wy + 52), (wx - 24, wy + 52)]), PAL['blood'], 'h')
    p.path(circle_d(wx, wy + 84, 6), PAL['ivory'], 'h')
    for ex in (-8, 8):
        p.path(circle_d(wx + ex, wy + 48, 3.5), PAL['ivory'], 'h')
        p.path(circle_d(wx + ex, wy + 48, 1.6), '#0B0B10')
    p.lines([[(wx - 14, wy + 36), (wx - 6, wy + 32), (wx + 6, wy + 32), (wx + 14, wy + 36)]], '#0B0B10', 2)
    # the handle, raised over the right shoulder, ending in nothing
    p.lines([[(wx - 30, wy - 40), (BLADE[0] - 4, BLADE[1] - 10)]], '#0B0B10', 9)
    p.lines([[(wx - 30, wy - 40), (BLADE[0] - 4, BLADE[1] - 10)]], PAL['wood2'], 5)
    for hx, hy in ((wx + 4, wy - 8), (wx + 26, wy + 12)):
        p.path(circle_d(hx, hy, 9), PAL['bone'], 'h')
    # boots in the snow, and a red spot by them
    for bx in (wx - 24, wx + 22):
        p.path(rrect_d(bx - 14, wy - 104, bx + 16, wy - 88, 5), '#2B2B2E', 'h')
    p.path(ellipse_d(wx + 50, wy - 100, 14, 4), PAL['blood'], None, 'opacity="0.8"')


def frame(p, broken=False):
    cx, cy = C
    o = HALF + FR
    outer = poly_d(rect_pts(cx - o, cy - o, cx + o, cy + o))
    inner = poly_d(rect_pts(cx - HALF, cy - HALF, cx + HALF, cy + HALF))
    d = outer + ' ' + inner
    if broken:
        # the lower-right corner is torn away
        cut = poly_d([(cx + o + 4, cy - o - 4), (cx + 30, cy - o - 4), (cx + 40, cy - HALF + 6), (cx + HALF - 8, cy - 40),
                      (cx + o + 4, cy - 30)])
        cid = p.clip_eo(poly_d(rect_pts(cx - o - 10, cy - o - 10, cx + o + 10, cy + o + 10)) + ' ' + cut)
        p.group('clip-path="%s"' % cid)
    p.path(d, PAL['brass'], None, 'fill-rule="evenodd"')
    cid2 = p.clip_eo(d)
    p.group('clip-path="%s"' % cid2)
    p.path(poly_d([(cx - o, cy - o), (cx + o, cy - o), (cx + o, cy + o)]), PAL['wood1'], None, 'opacity="0.75"')
    p.path(poly_d(rect_pts(cx - o, cy + HALF + 20, cx + o, cy + o)), PAL['brasshi'], None, 'opacity="0.6"')
    beads = ' '.join(circle_d(cx + k * 24, cy + HALF + FR / 2, 5) + ' ' + circle_d(cx + k * 24, cy - HALF - FR / 2, 5) + ' ' +
                     circle_d(cx + HALF + FR / 2, cy + k * 24, 5) + ' ' + circle_d(cx - HALF - FR / 2, cy + k * 24, 5)
                     for k in range(-5, 6))
    p.path(beads, '#5A3E2B', 'h')
    p.end()
    p.path(d, 'none', 'o', 'fill-rule="evenodd"')
    for sx in (-1, 1):
        for sy in (-1, 1):
            p.path(circle_d(cx + sx * (HALF + FR / 2), cy + sy * (HALF + FR / 2), 11), PAL['brasshi'], 't')
            p.path(circle_d(cx + sx * (HALF + FR / 2), cy + sy * (HALF + FR / 2), 4), PAL['blood'])
    p.lines([[(cx - o + 8, cy - o + 4), (cx + o - 8, cy - o + 4)]], PAL['fire'], 3, 'opacity="0.6"')
    if broken:
        p.end()
        splinters = [[(cx + 30, cy - o), (cx + 24, cy - o - 8)], [(cx + o, cy - 30), (cx + o + 8, cy - 26)],
                     [(cx + 40, cy - HALF + 6), (cx + 34, cy - HALF - 14)]]
        p.lines(splinters, OUT, 4)
        p.lines(splinters, PAL['wood2'], 2)


def frame_art():
    p = Prop('axe_frame', (C[0] - 160, C[1] - 160, C[0] + 160, C[1] + 160), C, sw=4,
             note='The carved gilt frame with a dark backing; the nine painting tiles sit in it.')
    p.path(poly_d(rect_pts(C[0] - HALF - 4, C[1] - HALF - 4, C[0] + HALF + 4, C[1] + HALF + 4)), '#0B0B10')
    frame(p)
    return p.save()


def tile_art(k):
    r, c = divmod(k, 3)
    tx, ty = C[0] + (c - 1) * T, C[1] + (1 - r) * T
    p = Prop('axe_tile_%d' % (k + 1), (tx - T / 2, ty - T / 2, tx + T / 2, ty + T / 2), (tx, ty), sw=2,
             note='Painting tile %d of 9 (reading order), cut from the one master; pivot at its centre.' % (k + 1))
    cid = p.clip(poly_d(rect_pts(tx - T / 2, ty - T / 2, tx + T / 2, ty + T / 2)))
    p.group('clip-path="%s"' % cid)
    painting(p)
    p.end()
    p.path(poly_d(rect_pts(tx - T / 2 + 1, ty - T / 2 + 1, tx + T / 2 - 1, ty + T / 2 - 1)), 'none', None,
           'stroke="#0B0B10" stroke-width="2" stroke-opacity="0.8"')
    return p.save()


def whole_art(broken):
    name = 'axe_painting_broken' if broken else 'axe_painting_whole'
    p = Prop(name, (C[0] - 160, C[1] - 160, C[0] + 160, C[1] + 160), C, sw=4,
             note='The axe picture %s.' % ('split by the axe, its frame corner torn off' if broken else 'whole: the woodcutter holds a bladeless axe'))
    cid = p.clip(poly_d(rect_pts(C[0] - HALF, C[1] - HALF, C[0] + HALF, C[1] + HALF)))
    p.group('clip-path="%s"' % cid)
    painting(p)
    if broken:
        gash = poly_d([(BLADE[0] + 10, BLADE[1] + 4), (BLADE[0] - 6, BLADE[1] - 40), (C[0] + 6, C[1] - 80), (C[0] + 30, C[1] - 130),
                       (C[0] + 40, C[1] - 90), (BLADE[0] + 4, BLADE[1] - 44), (BLADE[0] + 18, BLADE[1] + 2)])
        p.path(gash, '#0B0B10', 'h')
        p.path(poly_d([(C[0] + 8, C[1] - 86), (C[0] + 36, C[1] - 92), (C[0] + 30, C[1] - 130)]), PAL['blood'], None, 'opacity="0.9"')
    p.end()
    frame(p, broken)
    return p.save()


def blade_art():
    bx, by = BLADE
    p = Prop('axe_blade_in_painting', (bx - 44, by - 40, bx + 44, by + 40), BLADE, sw=3,
             note='The real axe blade, now fixed on the painted handle.')
    d = smooth_d([(bx - 12, by + 14), (bx + 10, by + 22), (bx + 34, by + 32), (bx + 38, by + 4), (bx + 34, by - 26), (bx + 12, by - 14),
                  (bx - 12, by - 8)])
    p.sil(d, '#7F95AB', [(poly_d([(bx + 26, by + 40), (bx + 44, by + 40), (bx + 44, by - 40), (bx + 26, by - 40)]), '#E8EEF2', ''),
                         (poly_d(rect_pts(bx - 20, by - 30, bx + 40, by - 2)), '#2E4057', 'opacity="0.6"')])
    p.path(rrect_d(bx - 18, by - 12, bx + 4, by + 16, 4), PAL['iron'], 't')
    p.path(ellipse_d(bx + 30, by + 12, 3, 6), PAL['fresh'], None, 'opacity="0.9"')
    return p.save()


def piece_art(name, at, note):
    x, y = at
    p = Prop(name, (x - 80, y - 26, x + 80, y + 26), at, sw=3, note=note)
    d = poly_d([(x - 70, y - 14), (x + 54, y - 16), (x + 62, y - 8), (x + 74, y - 12), (x + 66, y + 2), (x + 70, y + 16), (x - 62, y + 16),
                (x - 72, y + 8), (x - 64, y + 2)])
    p.sil(d, PAL['brass'], [(poly_d(rect_pts(x - 80, y - 20, x + 80, y - 2)), PAL['wood1'], 'opacity="0.8"'),
                            (poly_d(rect_pts(x - 60, y + 8, x + 60, y + 13)), PAL['brasshi'], '')])
    p.path(' '.join(circle_d(x + k * 24, y, 5) for k in range(-2, 3)), '#5A3E2B', 'h')
    p.lines([[(x + 62, y - 8), (x + 70, y - 2)], [(x - 72, y + 8), (x - 78, y + 4)]], PAL['wood2'], 2)
    return p.save()


def build(wall):
    unsolved = wall.add(Node('AxeTilesUnsolved', C[0], C[1], -4, sprite=sprite(frame_art(), 20)))
    for k in range(9):
        r, c = divmod(k, 3)
        art = tile_art(k)
        unsolved.add(Node('AxeTile%d' % (k + 1), C[0] + (c - 1) * T, C[1] + (1 - r) * T, -7, sprite=sprite(art, 32),
                          box=(T, T), rot=START[k],
                          comps=[{'type': 'AxePicturePiece', 'nowPosition': 'Axe Picture Frame', 'rotateZ': 90,
                                  'rotateTime': 0.25, 'sfxNumber': 25, 'pieces': ['../AxeTile%d' % (j + 1) for j in range(9)],
                                  'frames': ['..', '../../AxePaintingWhole']}]))
    wall.add(Node('AxePaintingWhole', C[0], C[1], -4, active=False, sprite=sprite(whole_art(False), 21)))
    wall.add(Node('AxePaintingClicker', C[0], C[1], -5, sprite={}, box=(3 * T, 3 * T),
                  comps=[{'type': 'AxePicture', 'nowPosition': 'Axe Picture Frame', 'itemString': 'Axe',
                          'axeBlade': '../AxeBladeInPainting', 'delayTime1': 0.6, 'whiteFade': '/Main Camera/WhiteFlash',
                          'axeFrames': ['../AxePaintingWhole', '../AxePaintingBroken'],
                          'framePieces': ['../FramePieceFlying', '../FramePieceOnFloor'], 'framePieceMoveX1': 60,
                          'framePieceMoveTime1': 0.08, 'framePieceMoveX2': -140, 'framePieceMoveY': -1430,
                          'framePieceRotateZ': -300, 'framePieceMoveTime2': 0.7}]))
    wall.add(Node('AxeBladeInPainting', BLADE[0], BLADE[1], -6, active=False, sprite=sprite(blade_art(), 33)))
    wall.add(Node('AxePaintingBroken', C[0], C[1], -4, active=False, sprite=sprite(whole_art(True), 21)))
    wall.add(Node('FramePieceFlying', 330, 420, -8, active=False,
                  sprite=sprite(piece_art('frame_piece_flying', (330, 420), 'The torn-off frame corner in flight.'), 38)))
    wall.add(Node('FramePieceOnFloor', 250, -1010, -8, active=False,
                  sprite=sprite(piece_art('frame_piece_on_floor', (250, -1010), 'The broken frame piece at rest on the floor.'), 30),
                  box=(170, 60), comps=[get_item('Frame piece')]))
