# Wall 2, the right wall: the goat altar.
import sys
from shell import *
from fixtures import *
from hmart import content

NOTE = ('Wall 2, the right wall (goat altar), 3840 x 2160, one unit per world unit, pivot centre. Wall point '
        '(x, y) = SVG (x + 1920, 1080 - y); everything below is drawn in wall units inside one flipping group. '
        'Static only: the wardrobe of the front wall receding at the far left, the bell yoke at (-1300, 620) and '
        'the stone shrine below it (its sliding door is an object; the empty niche is painted behind it), the '
        'ring of thorns painted round with old blood, the stone altar with its black candles (statue, bowl, inscription, offerings are objects), '
        'the nutcracker shelf with its backboard, knot hole at (450, 20) and the nut rail at y -430, and the '
        'clock case with a plain dial and the pendulum cavity (face, hands, alarm dial and pendulum door are '
        'objects). Left out: bells, lamps, statue and everything on it, the axe picture, nutcrackers, the '
        'model hand on its stand, the frame piece, the ghost.')


def wardrobe_end(doc, w):
    """The front wall's wardrobe (x 1150..1750 there, corner 1790) receding in the left sliver."""
    P = lambda x1, y1: w.spt(-1, x1 / 1790.0, y1)
    doc.poly([P(1560, -1075), P(1750, -1075), P(1750, 692), P(1560, 692)], PAL['wood0'], cls='o')
    doc.poly([P(1560, -962), P(1704, -962), P(1704, 654), P(1560, 654)], '#43301F', cls='t')
    doc.poly([P(1560, -910), P(1650, -910), P(1650, -130), P(1560, -130)], PAL['wood0'], cls='t')
    doc.poly([P(1560, -60), P(1650, -60), P(1650, 600), P(1560, 600)], PAL['wood0'], cls='t')
    doc.poly([P(1560, 692), P(1772, 692), P(1772, 716), P(1560, 716)], PAL['wood1'], cls='o')
    doc.poly([P(1560, 716), P(1788, 716), P(1788, 746), P(1560, 746)], PAL['wood0'], cls='o')
    doc.poly([P(1560, -1062), P(1762, -1062), P(1762, -1000), P(1560, -1000)], PAL['wood_dk'], cls='o')
    for y in (-800, 460):
        doc.poly([P(1690, y - 40), P(1716, y - 40), P(1716, y + 40), P(1690, y + 40)], PAL['brass'], cls='t')
    g = doc.lin(-1920, 0, -1700, 0, [(0, '#05070C', 0.55), (1, '#05070C', 0.2)])
    doc.poly([P(1560, -1080), P(1790, -1080), P(1790, 760), P(1560, 760)], g, cls=None)


def bell_yoke(doc):
    doc.comment('bell yoke on iron brackets (the bells and lamps are objects)')
    for x in (-1490, -1110):
        doc.path(rrect_d(x - 22, 530, x + 22, 690, 6), PAL['iron'], 'o')
        doc.path(' '.join(circle_d(x, y, 6) for y in (555, 665)), PAL['ironhi'])
        doc.lines([[(x, 560), (x + (40 if x < -1300 else -40), 600)]], OUT, 16)
        doc.lines([[(x, 560), (x + (40 if x < -1300 else -40), 600)]], PAL['iron'], 8)
    doc.path(rrect_d(-1570, 596, -1030, 650, 10), PAL['wood0'], 'o')
    doc.poly(rect_pts(-1560, 626, -1040, 642), PAL['wood1'], cls=None)
    doc.lines([[(-1540, 612), (-1380, 610), (-1220, 614)], [(-1180, 608), (-1060, 611)]], PAL['wood_xdk'], 3)
    for x in (-1570, -1030):
        doc.path(ellipse_d(x, 623, 12, 27), PAL['wood1'], 't')
        doc.path(ellipse_d(x, 623, 5, 12), PAL['wood_dk'])


def shrine(doc, cx=-1300, cy=430):
    rng = doc.rng
    doc.comment('small stone wall shrine; its sliding door is an object, the empty niche is painted here')
    outer = ('M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(cx - 130), f(cy - 110), f(cx + 130), f(cy - 110), f(cx + 130), f(cy + 60), f(cx + 130), f(cy + 150),
        f(cx), f(cy + 165), f(cx - 130), f(cy + 150), f(cx - 130), f(cy + 60)))
    doc.path(outer, '#05070C', None, 'opacity="0.4" transform="translate(10 -14)"')
    masonry(doc, outer, cx - 140, cy - 115, cx + 140, cy + 170, rowh=58, wmin=60, wmax=110, gap=7)
    niche = poly_d(rect_pts(cx - 80, cy - 84, cx + 80, cy + 86))
    doc.path(niche, '#07080B', 'o')
    g = doc.lin(0, cy + 120, 0, cy - 80, [(0, '#000000', 0.8), (1, '#000000', 0)])
    doc.path(niche, g)
    doc.path(poly_d([(cx - 80, cy - 84), (cx + 80, cy - 84), (cx + 62, cy - 66), (cx - 62, cy - 66)]), '#1A1C22')
    doc.poly(rect_pts(cx - 100, cy + 86, cx + 100, cy + 116), PAL['stone1'], cls='o')
    doc.poly(rect_pts(cx - 94, cy + 108, cx + 94, cy + 114), PAL['stone2'], cls=None)
    # keystone and sill
    doc.poly([(cx - 26, cy + 150), (cx + 26, cy + 150), (cx + 34, cy + 196), (cx - 34, cy + 196)], PAL['stone1'],
             cls='t')
    doc.poly(rect_pts(cx - 160, cy - 132, cx + 160, cy - 104), PAL['stone1'], cls='o')
    doc.poly(rect_pts(cx - 156, cy - 108, cx + 156, cy - 104), PAL['stone2'], cls=None)
    # two burnt-down candle stubs on the sill, and wax run over its edge
    for x in (cx - 120, cx + 118):
        doc.path(rrect_d(x - 14, cy - 104, x + 14, cy - 60, 4), PAL['bone'], 't')
        doc.lines([[(x, cy - 60), (x + 2, cy - 48)]], OUT, 3)
    doc.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(cx - 134), f(cy - 132), f(cx - 130), f(cy - 168),
                                                    f(cx - 122), f(cy - 132), f(cx - 128), f(cy - 130), f(cx - 134),
                                                    f(cy - 132)), PAL['bone'])


def thorn_ring(doc):
    doc.comment('behind the goat: a ring painted in old blood on the paper, and a wreath of dead thorns')
    rng = doc.rng
    cx, cy, r = -395, 110, 235
    ring = circle_d(cx, cy, r + 14) + ' ' + circle_d(cx, cy, r - 8)
    doc.path(ring, PAL['blood'], None, 'fill-rule="evenodd" opacity="0.55"')
    runs = []
    for a in (200, 235, 290, 330, 20):
        x = cx + (r + 2) * math.cos(math.radians(a))
        y = cy + (r + 2) * math.sin(math.radians(a))
        if y < cy:
            runs.append('M%s,%s L%s,%s L%s,%s Z' % (f(x - 5), f(y), f(x + 5), f(y), f(x + 1), f(y - rng.uniform(40, 110))))
    doc.path(' '.join(runs), PAL['blood'], None, 'opacity="0.55"')
    twigs, thorns = [], []
    for k in range(3):
        seg = []
        for i in range(41):
            a = math.radians(i * 9 + k * 40)
            rr = r - 40 + 10 * math.sin(i * 1.7 + k) + k * 6
            seg.append((cx + rr * math.cos(a), cy + rr * 0.96 * math.sin(a)))
        twigs.append(seg)
        for i in range(0, 40, 2):
            x, y = seg[i]
            a = math.atan2(y - cy, x - cx) + (0.5 if i % 4 else -0.5)
            thorns.append([(x, y), (x + 18 * math.cos(a), y + 18 * math.sin(a))])
    doc.lines(twigs, OUT, 14)
    doc.lines(twigs, '#281C15', 7)
    doc.lines(thorns, OUT, 4)
    berries = ' '.join(circle_d(cx + (r - 40) * math.cos(math.radians(a)), cy + (r - 40) * math.sin(math.radians(a)), 9)
                       for a in (30, 100, 150, 215, 300, 345))
    doc.path(berries, PAL['berry'], 't')


def altar(doc):
    rng = doc.rng
    doc.comment('stone altar (the statue, its bowl and the inscription are objects)')
    cx = -612
    doc.poly([(cx - 420, -1078), (cx + 420, -1078), (cx + 420, -1030), (cx - 420, -1030)], PAL['stone0'], cls='o')
    doc.poly([(cx - 414, -1040), (cx + 414, -1040), (cx + 414, -1032), (cx - 414, -1032)], PAL['stone2'], cls=None)
    body = poly_d(rect_pts(cx - 380, -1034, cx + 380, -700))
    masonry(doc, body, cx - 400, -1040, cx + 400, -696, rowh=112, wmin=180, wmax=300, gap=8)
    # recessed panel for the inscription
    px0, py0, px1, py1 = cx - 270, -960, cx + 270, -770
    doc.poly(rect_pts(px0 - 14, py0 - 14, px1 + 14, py1 + 14), PAL['stone1'], cls='o')
    doc.poly(rect_pts(px0, py0, px1, py1), '#2A2E38', cls='t')
    doc.poly([(px0, py1), (px1, py1), (px1 - 12, py1 - 12), (px0 + 12, py1 - 12)], '#1C1F27', cls=None)
    doc.poly([(px0, py0), (px0, py1), (px0 + 12, py1 - 12), (px0 + 12, py0 + 12)], '#1C1F27', cls=None)
    # top slab and its surface
    doc.poly([(cx - 410, -756), (cx + 410, -756), (cx + 410, -662), (cx - 410, -662)], PAL['stone1'], cls='o')
    doc.poly([(cx - 404, -756), (cx + 404, -756), (cx + 404, -736), (cx - 404, -736)], PAL['stone0'], cls=None)
    doc.poly([(cx - 404, -672), (cx + 404, -672), (cx + 404, -666), (cx - 404, -666)], PAL['stone2'], cls=None)
    doc.lines([[(cx - 380, -700), (cx - 300, -706)], [(cx + 250, -690), (cx + 330, -700), (cx + 360, -720)]], OUT, 2)
    doc.poly([(cx - 410, -662), (cx + 410, -662), (cx + 392, -604), (cx - 392, -604)], '#5A6170', cls='o')
    doc.poly([(cx - 380, -640), (cx + 380, -640), (cx + 374, -612), (cx - 374, -612)], '#656C7B', cls=None)
    # dried blood run over the front edge below the bowl
    drips = []
    for dx, L in ((-40, 70), (18, 120), (60, 30)):
        x = cx + dx
        drips.append('M%s,-662 L%s,%s Q%s,%s %s,%s L%s,-662 Z' % (f(x - 7), f(x - 5), f(-702 - L), f(x), f(-712 - L),
                                                                 f(x + 5), f(-702 - L), f(x + 7)))
    doc.path(' '.join(drips), '#5E0B0B', None, 'opacity="0.75"')
    doc.path('M%s,-662 Q%s,-650 %s,-662 Q%s,-676 %s,-662 Z' % (f(cx - 80), f(cx), f(cx + 110), f(cx), f(cx - 80)),
             '#5E0B0B', None, 'opacity="0.75"')


def black_candles(doc):
    doc.comment('iron candlesticks with black candles on the altar corners')
    for x in (-960, -264):
        doc.path(ellipse_d(x, -628, 60, 14), '#05070C', None, 'opacity="0.5"')
        doc.path('M%s,-632 L%s,-632 Q%s,-600 %s,-590 L%s,-540 L%s,-540 L%s,-590 Q%s,-600 %s,-632 Z' % (
            f(x - 46), f(x + 46), f(x + 40), f(x + 12), f(x + 10), f(x - 10), f(x - 12), f(x - 40), f(x - 46)),
            PAL['iron'], 't')
        doc.path(ellipse_d(x, -540, 36, 9), PAL['iron'], 't')
        doc.lines([[(x - 30, -622), (x - 14, -596)]], PAL['ironhi'], 4)
        candle(doc, x, -538, 170, 40, color='#1A1A1E', drips=3, hi='#3A3A42', wax='#2A2A30')
        # black candles drip black, with a pale melt pool round the wick
        doc.path(ellipse_d(x, -364, 16, 4), '#3A3A40')


def tally(doc):
    doc.comment('tally marks scratched into the wainscot')
    segs = []
    for g in range(4):
        x0 = -150 + g * 70
        for i in range(4):
            segs.append([(x0 + i * 12, -640), (x0 + i * 12 + 3, -720)])
        if g < 3:
            segs.append([(x0 - 8, -700), (x0 + 48, -656)])
    segs.append([(140, -640), (143, -720)])
    doc.lines(segs, OUT, 7)
    doc.lines(segs, PAL['wood2'], 3)


def nut_shelf(doc):
    rng = doc.rng
    doc.comment('nutcracker shelf: backboard with the knot hole, shelf, brackets, the rail for the nut')
    x0, x1 = 160, 740
    top = 'M%s,-330 L%s,150 Q%s,150 %s,185 Q%s,235 %s,235 Q%s,235 %s,185 Q%s,150 %s,150 L%s,-330 Z' % (
        f(x0), f(x0), f(x0 + 140), f(x0 + 190), f(x0 + 230), f(450), f(x1 - 230), f(x1 - 190), f(x1 - 140), f(x1),
        f(x1))
    doc.path(top, '#05070C', None, 'opacity="0.4" transform="translate(12 -16)"')
    doc.path(top, PAL['wood0'], 'o')
    cid = doc.clip(top)
    doc.group('clip-path="%s"' % cid)
    for i, x in enumerate((x0, x0 + 193, x0 + 387)):
        doc.poly(rect_pts(x + 8, -330, x + 22, 240), PAL['wood1'], cls=None)
        doc.lines([[(x, -330), (x, 240)]], OUT, 4)
    grain = []
    for _ in range(9):
        gx = rng.uniform(x0 + 30, x1 - 30)
        gy = rng.uniform(-300, 0)
        grain.append(grain_v(rng, gx, gy, rng.uniform(100, 200)))
    doc.lines(grain, PAL['wood_xdk'], 3, 'opacity="0.8"')
    g = doc.lin(0, -330, 0, -200, [(0, '#05070C', 0.55), (1, '#05070C', 0)])
    doc.path(poly_d(rect_pts(x0, -330, x1, -200)), g)
    doc.end()
    doc.path(top, 'none', 'o')
    knot_hole(doc, 450, 20, rx=48, ry=30)
    # shelf board
    doc.poly([(130, -332), (770, -332), (752, -300), (148, -300)], PAL['wood2'], cls='o')
    doc.poly(rect_pts(124, -362, 776, -332), PAL['wood1'], cls='o')
    doc.poly(rect_pts(130, -342, 770, -336), PAL['wood2'], cls=None, extra='opacity="0.7"')
    # brackets
    for x, s in ((200, 1), (700, -1)):
        doc.path('M%s,-362 L%s,-362 L%s,-392 Q%s,-470 %s,-490 L%s,-490 Z' % (
            f(x - s * 18), f(x + s * 60), f(x + s * 60), f(x + s * 30), f(x + s * 2), f(x - s * 18)), PAL['wood0'], 'o')
    # the rail with its groove
    doc.poly(rect_pts(182, -450, 718, -410), PAL['wood1'], cls='o')
    doc.poly(rect_pts(188, -418, 712, -412), PAL['wood2'], cls=None)
    doc.lines([[(192, -426), (708, -426)]], OUT, 6)
    doc.lines([[(192, -432), (708, -432)]], PAL['wood_dk'], 4)


def clock(doc):
    rng = doc.rng
    doc.comment('clock case (face, hands, alarm dial and pendulum door are objects)')
    t = 0.97
    bk = lambda y: VPY + (y - VPY) * t
    # The case steps in and out (base, waist, hood), so its left side face and its shadow on the paper follow
    # each tier; one full-height slab would stand apart from the narrow waist as a loose post.
    tiers = [(905, -1075, -556), (962, -556, 196), (912, 196, 598)]
    doc.path(' '.join(poly_d([(x, y0), (x, y1), (x * t, bk(y1)), (x * t, bk(y0))]) for x, y0, y1 in tiers),
             '#221711', 'o')
    silhouette = [(905, -1030, 1295, -590), (895, -590, 1305, -556), (962, -556, 1238, 196), (912, 196, 1288, 226),
                  (926, 226, 1274, 566), (912, 566, 1288, 598), (920, 598, 1280, 650)]
    doc.path(' '.join(poly_d(rect_pts(*r)) for r in silhouette), '#05070C', None,
             'opacity="0.4" transform="translate(28 -16)"')
    # base
    doc.poly(rect_pts(905, -1075, 1295, -560), PAL['wood0'], cls='o')
    doc.poly(rect_pts(912, -1068, 930, -566), PAL['wood1'], cls=None)
    doc.poly(rect_pts(955, -980, 1245, -640), '#43301F', cls='t')
    doc.poly([(955, -640), (1245, -640), (1225, -660), (975, -660)], PAL['wood1'], cls=None)
    doc.poly([(955, -980), (955, -640), (975, -660), (975, -960)], '#4F3626', cls=None)
    doc.poly(rect_pts(895, -590, 1305, -556), PAL['wood1'], cls='o')
    # waist
    doc.poly(rect_pts(962, -556, 1238, 196), PAL['wood0'], cls='o')
    doc.poly(rect_pts(968, -550, 988, 190), PAL['wood1'], cls=None)
    # pendulum cavity behind its door, with rod and bob
    doc.path(rrect_d(1004, -428, 1196, 28, 10), '#0C0806', 'o')
    g = doc.lin(0, 28, 0, -428, [(0, '#000000', 0.6), (1, '#000000', 0)])
    doc.path(rrect_d(1004, -428, 1196, 28, 10), g)
    doc.lines([[(1100, 24), (1100, -300)]], OUT, 12)
    doc.lines([[(1100, 24), (1100, -300)]], PAL['brass'], 6)
    doc.path(circle_d(1100, -330, 50), PAL['brass'], 'o')
    doc.path(circle_d(1090, -320, 34), PAL['brasshi'], None, 'opacity="0.6"')
    doc.path(circle_d(1084, -312, 10), '#FFFFFF', None, 'opacity="0.5"')
    # (the alarm dial is an object with its own bezel; the waist stays plain behind it)
    # hood
    doc.poly(rect_pts(912, 196, 1288, 226), PAL['wood1'], cls='o')
    doc.poly(rect_pts(926, 226, 1274, 566), PAL['wood0'], cls='o')
    for x in (944, 1256):
        doc.path(rrect_d(x - 14, 232, x + 14, 560, 12), PAL['wood1'], 't')
        doc.path(' '.join(ellipse_d(x, y, 18, 9) for y in (240, 552)), PAL['brass'], 'h')
    doc.path(rrect_d(968, 246, 1232, 514, 10), '#2A1D15', 't')
    # a plain dial (the face art with its hands is an object)
    doc.path(circle_d(1100, 380, 132), PAL['brass'], 'o')
    doc.path(circle_d(1100, 380, 118), PAL['bone'], 't')
    doc.path(circle_d(1094, 386, 104), PAL['ivory'], None, 'opacity="0.6"')
    ticks = []
    for i in range(12):
        a = i * math.pi / 6
        ticks.append([(1100 + 96 * math.cos(a), 380 + 96 * math.sin(a)), (1100 + 112 * math.cos(a), 380 + 112 * math.sin(a))])
    doc.lines(ticks, OUT, 6)
    doc.path(' '.join(poly_d([(1100 + 20 * math.cos(a), 380 + 20 * math.sin(a)) for a in
                              [math.pi / 4 + k * math.pi / 2 for k in range(4)]]) for _ in [0]), 'none')
    for (ax, ay) in ((968, 246), (1232, 246), (1232, 514), (968, 514)):
        sx, sy = (1 if ax < 1100 else -1), (1 if ay < 380 else -1)
        doc.path('M%s,%s L%s,%s Q%s,%s %s,%s Z' % (f(ax), f(ay), f(ax + sx * 56), f(ay), f(ax), f(ay), f(ax),
                                                  f(ay + sy * 56)), PAL['brass'], 'h')
    # swan-neck pediment and finials
    doc.poly(rect_pts(912, 566, 1288, 598), PAL['wood1'], cls='o')
    doc.path('M920,598 L920,650 Q960,740 1060,700 L1070,680 Q990,700 960,640 L960,598 Z', PAL['wood0'], 'o')
    doc.path('M1280,598 L1280,650 Q1240,740 1140,700 L1130,680 Q1210,700 1240,640 L1240,598 Z', PAL['wood0'], 'o')
    doc.poly(rect_pts(960, 598, 1240, 640), PAL['wood0'], cls='t')
    for x, y in ((930, 670), (1100, 720), (1270, 670)):
        doc.poly(rect_pts(x - 14, y - 20, x + 14, y + 6), PAL['wood1'], cls='t')
        doc.path(circle_d(x, y + 26, 22), PAL['brass'], 't')
        doc.path(circle_d(x - 6, y + 32, 8), PAL['brasshi'])


def main(out):
    doc = Doc('wall2', 102)
    w = Wall(-1720, 1700)
    shell(doc, w, 'radial', sliver_extra=lambda side: wardrobe_end(doc, w) if side < 0 else None)
    doc.comment('corner webs')
    cobweb(doc, w.cx(1, CEIL) - 4, CEIL - 4, -1, -1, 240, spokes=7, rings=4, alpha=0.3)
    cobweb(doc, w.cx(-1, CEIL) + 4, CEIL - 4, 1, -1, 160, spokes=6, rings=3, alpha=0.3)
    bell_yoke(doc)
    shrine(doc)
    thorn_ring(doc)
    altar(doc)
    black_candles(doc)
    tally(doc)
    nut_shelf(doc)
    clock(doc)
    doc.comment('light: the altar candles, a red cast round the altar, the room lantern')
    # the red cast and the candles' pools kept small and low, so the blue wallpaper stays blue
    doc.glow(-612, -300, 1100, PAL['blood'], 0.1, sy=0.8)
    doc.glow(-960, -380, 380, PAL['fire'], 0.2)
    doc.glow(-264, -380, 380, PAL['fire'], 0.2)
    vignette(doc)
    return doc.write(out, NOTE)


if __name__ == '__main__':
    print(main(sys.argv[1] if len(sys.argv) > 1 else content.art('cabin', 'wall2.svg')))
