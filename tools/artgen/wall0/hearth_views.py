# Hearth art seen mainly in the close-ups of wall 0: the left window and what is outside it, the
# fire and Santa, the open cupboard's shelves, the pigeon corpse.
import math
import random

from hearth_lib import *
from hearth_props import rim, bar, WOOD, CB, arc_pts
import wall0

GLASS = (-1480, -20, -1020, 550)   # the window's glass as the background paints it


# ---------------------------------------------------------------- left window

def night_sky():
    x0, y0, x1, y1 = GLASS
    doc = Prop('night_sky', GLASS, ((x0 + x1) / 2, (y0 + y1) / 2), 12, ow=3)
    rng = doc.rng
    g = doc.lin(0, y1, 0, y0, [(0, PAL['night0'], 1), (0.65, PAL['night1'], 1), (1, PAL['night2'], 1)])
    doc.path(poly_d(rect_pts(x0, y0, x1, y1)), g)
    doc.glow(-1120, 450, 240, PAL['snowlit'], 0.18)
    stars = [circle_d(rng.uniform(x0, x1), rng.uniform(260, y1), rng.uniform(1.5, 3.5)) for _ in range(40)]
    doc.path(' '.join(stars), PAL['snow'], None, 'opacity="0.7"')
    # far pines on a rise, then nearer ones, then the snow
    for layer, (base, hmin, hmax, col) in enumerate(((150, 60, 130, PAL['night2']), (110, 90, 190, '#0A111D'))):
        d = []
        x = x0 - 30
        while x < x1 + 30:
            h = rng.uniform(hmin, hmax)
            wd = h * rng.uniform(0.42, 0.55)
            b = base + rng.uniform(-8, 8)
            d.append(poly_d([(x - wd / 2, b), (x - wd * 0.28, b + h * 0.4), (x - wd * 0.36, b + h * 0.4),
                             (x - wd * 0.15, b + h * 0.72), (x - wd * 0.22, b + h * 0.72), (x, b + h),
                             (x + wd * 0.22, b + h * 0.72), (x + wd * 0.15, b + h * 0.72),
                             (x + wd * 0.36, b + h * 0.4), (x + wd * 0.28, b + h * 0.4), (x + wd / 2, b)]))
            x += rng.uniform(28, 60)
        doc.path(' '.join(d), col, None, 'opacity="0.9"' if layer == 0 else '')
    doc.path('M%s,%s Q%s,%s %s,%s T%s,%s L%s,%s L%s,%s Z' % (
        f(x0 - 10), f(120), f(-1360), f(150), f(-1250), f(112), f(x1 + 10), f(128), f(x1 + 10), f(y0 - 10),
        f(x0 - 10), f(y0 - 10)), PAL['snowsh'])
    doc.path('M%s,%s Q%s,%s %s,%s T%s,%s L%s,%s L%s,%s Z' % (
        f(x0 - 10), f(84), f(-1380), f(110), f(-1240), f(70), f(x1 + 10), f(90), f(x1 + 10), f(y0 - 10),
        f(x0 - 10), f(y0 - 10)), PAL['snowlit'])
    # a lone fence post leaning in the drift, and footprints coming toward the window
    doc.lines([[(-1420, 70), (-1428, 150)]], OUT, 12)
    doc.lines([[(-1420, 70), (-1428, 150)]], PAL['wood0'], 6)
    doc.path(' '.join(ellipse_d(-1300 + 24 * k * (1 if k % 2 else 0.6), 20 + k * 16, 9, 4) for k in range(5)),
             PAL['snowsh'])
    return doc


def moon(blood=False):
    name = 'blood_moon_full' if blood else 'moon'
    doc = Prop(name, (-1190, 380, -1050, 520), (-1120, 450), 4, ow=3)
    cx, cy = -1120, 450
    col, sh, hi = (PAL['snow'], PAL['snowlit'], '#FFFFFF') if not blood else ('#CA1000', '#970C00', PAL['ember'])
    doc.glow(cx, cy, 70, col, 0.35)
    doc.path(circle_d(cx, cy, 44), col, 't')
    doc.path('M%s,%s A44,44 0 0 0 %s,%s A34,40 0 0 1 %s,%s Z' % (f(cx + 10), f(cy + 43), f(cx + 10), f(cy - 43),
                                                              f(cx + 10), f(cy + 43)), sh, None, 'opacity="0.8"')
    doc.path(circle_d(cx - 14, cy + 10, 8) + ' ' + circle_d(cx + 6, cy - 16, 6) + ' ' + circle_d(cx - 4, cy + 24, 4),
             sh, None, 'opacity="0.9"')
    doc.path(ellipse_d(cx - 20, cy + 22, 10, 5), hi, None, 'opacity="0.6"')
    if blood:
        doc.lines([[(cx - 6, cy - 44), (cx - 8, cy - 60)], [(cx + 12, cy - 42), (cx + 13, cy - 52)]], '#CA1000', 5)
    return doc


def flake():
    doc = Prop('window_flake', (-10, -10, 10, 10), (0, 0), 1, ow=1.5)
    doc.path(circle_d(0, 0, 5), PAL['snow'], None, 'opacity="0.95"')
    doc.lines([[(-7, 0), (7, 0)], [(0, -7), (0, 7)]], PAL['snow'], 1.5, 'opacity="0.6"')
    return doc


def ghost_hand(name, cx, cy, mirror, seed, pressed=False, dark=False):
    """A pale child's hand raised palm-out behind the glass; mirror for the right hand."""
    s = -1 if mirror else 1
    doc = Prop(name, (cx - 46, cy - 66, cx + 46, cy + 66), (cx, cy), seed, ow=2.5)
    fill = PAL['night0'] if dark else '#C9D6DF'
    op = '0.95' if dark else '0.7'
    fingers = [(-19, 40, 13, 8), (-6, 52, 13, 3), (7, 50, 13, -2), (19, 36, 12, -8)]
    parts = []
    for (dx, L, w, lean) in fingers:
        x = cx + dx * s
        parts.append('M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z' % (
            f(x - w / 2), f(cy - 6), f(x - w / 2 - lean * s * 0.3), f(cy + L - w / 2), f(x - lean * s * 0.3),
            f(cy + L + w * 0.4), f(x + w / 2 - lean * s * 0.3), f(cy + L - w / 2), f(x + w / 2), f(cy - 6)))
    # thumb out to the side, then the palm over the finger roots
    parts.append('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(cx - 22 * s), f(cy - 46), f(cx - 46 * s), f(cy - 30), f(cx - 44 * s), f(cy - 6), f(cx - 40 * s), f(cy + 2),
        f(cx - 32 * s), f(cy - 10), f(cx - 26 * s), f(cy - 16), f(cx - 20 * s), f(cy - 20)))
    parts.append(smooth_d([(cx - 24 * s, cy - 60), (cx + 22 * s, cy - 60), (cx + 28 * s, cy - 20), (cx + 26 * s, cy + 2),
                           (cx, cy + 8), (cx - 27 * s, cy + 2), (cx - 30 * s, cy - 26)]))
    doc.path(' '.join(parts), fill, 't', 'fill-opacity="%s"' % op)
    doc.path(' '.join(parts[-1:]), fill, None, 'fill-opacity="%s"' % op)
    if not dark:
        # the glass flattens the pads: pale ovals, and too many creases
        doc.path(' '.join(ellipse_d(cx + dx * s, cy + L - 9, 4, 6) for dx, L, w, _ in fingers), PAL['snow'], None,
                 'opacity="0.6"')
        doc.lines([[(cx - 18 * s, cy - 20), (cx + 16 * s, cy - 28)], [(cx - 14 * s, cy - 36), (cx + 20 * s, cy - 38)],
                   [(cx - 10 * s, cy - 10), (cx + 22 * s, cy - 14)]], PAL['snowsh'], 2)
        doc.path(ellipse_d(cx, cy - 30, 22, 18), PAL['snowsh'], None, 'opacity="0.35"')
    return doc


CLAP = (-1364, 120)       # the clapping pair, lower left pane
BLIND = (-1250, 160)      # the blindfold hands, pressed over the middle of the window


def window_frame():
    """Sashes, muntins, frost and sheen of the left window, drawn over everything outside it; the
    panes themselves are left clear."""
    x0, y0, x1, y1 = GLASS
    doc = Prop('window_frame', (x0 - 4, y0 - 4, x1 + 4, y1 + 4), (-1250, 265), 21, ow=4)
    wall0.window_glazing(doc, x0, y0, x1, y1, doc.rng)
    doc.path(poly_d(rect_pts(x0, y0, x1, y1)), 'none', 'o')
    return doc


def handprints():
    """Handprints on the inside of the glass: smeared through the frost, one of them red."""
    doc = Prop('handprints_on_glass', (-1470, 0, -1030, 540), (-1250, 270), 17, ow=2)
    prints = [(-1410, 420, 0.9, 12, PAL['snow']), (-1330, 470, 1.0, -8, PAL['snow']), (-1150, 380, 1.1, 15, PAL['snow']),
              (-1100, 140, 0.85, -20, '#8C0F0F'), (-1390, 180, 0.95, 5, PAL['snow'])]
    for (cx, cy, s, rot, col) in prints:
        op = 0.85 if col != PAL['snow'] else 0.45
        parts = [ellipse_d(cx, cy - 14 * s, 22 * s, 20 * s)]
        for dx, L in ((-18, 36), (-6, 46), (7, 44), (19, 32)):
            parts.append(rrect_d(cx + dx * s - 4.5 * s, cy, cx + dx * s + 4.5 * s, cy + L * s, 4.5 * s))
        parts.append(rrect_d(cx - 40 * s, cy - 24 * s, cx - 20 * s, cy - 14 * s, 5 * s))
        doc.path(' '.join(parts), col, None, 'fill-opacity="%s" transform="rotate(%s %s %s)"' % (op, rot, f(cx), f(cy)))
        # drag marks below each palm
        doc.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (
            f(cx - 20 * s), f(cy - 26 * s), f(cx - 18 * s), f(cy - 60 * s), f(cx - 8 * s), f(cy - 74 * s),
            f(cx + 10 * s), f(cy - 66 * s), f(cx + 20 * s), f(cy - 48 * s), f(cx + 20 * s), f(cy - 26 * s)), col, None,
            'fill-opacity="%s" transform="rotate(%s %s %s)"' % (op * 0.45, rot, f(cx), f(cy)))
    return doc


def rabbit():
    """A white rabbit sitting up in the snow outside, red-eyed, too still."""
    doc = Prop('window_rabbit', (-1440, 40, -1340, 200), (-1390, 60), 15, ow=3)
    cx = -1390
    doc.path(ellipse_d(cx, 50, 40, 8), PAL['snowsh'], None, 'opacity="0.8"')
    doc.path(ellipse_d(cx, 92, 30, 40), PAL['snow'], 't')
    doc.path(ellipse_d(cx, 140, 22, 20), PAL['snow'], 't')
    doc.path(ellipse_d(cx - 10, 176, 7, 22) + ' ' + ellipse_d(cx + 10, 178, 7, 24), PAL['snow'], 't')
    doc.path(ellipse_d(cx - 10, 176, 3, 14) + ' ' + ellipse_d(cx + 10, 178, 3, 15), PAL['bone'])
    doc.path(ellipse_d(cx + 14, 86, 14, 26), PAL['snowlit'], None, 'opacity="0.8"')
    doc.path(circle_d(cx - 8, 144, 4) + ' ' + circle_d(cx + 8, 144, 4), PAL['fresh'])
    doc.path(circle_d(cx - 9, 145, 1.3) + ' ' + circle_d(cx + 7, 145, 1.3), '#FFFFFF')
    doc.lines([[(cx - 4, 132), (cx, 130), (cx + 4, 132)]], OUT, 1.5)
    return doc


def sill_snow():
    """Snow that drifted in and heaped on the sill against the glass."""
    doc = Prop('left_sill_snow', (-1585, -80, -915, 40), (-1250, -50), 22, ow=3)
    rng = doc.rng
    top = [(-1575, -66)]
    for k in range(14):
        x = -1560 + k * 48
        top.append((x, -30 + 22 * math.sin(k * 0.9) + rng.uniform(-4, 8) + (20 if 3 < k < 10 else 0)))
    top.append((-925, -66))
    d = smooth_d(top + [(-925, -72), (-1575, -72)], close=True)
    doc.path(d, PAL['snowlit'], 't')
    doc.path(smooth_d([(x, y - 10) for x, y in top[1:-1]], close=False), 'none', None,
             'stroke="%s" stroke-width="8" stroke-linecap="round" opacity="0.9"' % PAL['snow'])
    doc.path(' '.join(ellipse_d(-1500 + k * 90, -56, 30, 6) for k in range(7)), PAL['snowsh'], None, 'opacity="0.5"')
    return doc


def icicle():
    """A long, sharp icicle lying in the sill snow."""
    doc = Prop('icicle', (-1555, -70, -1285, -10), (-1420, -40), 20, ow=2.5)
    doc.group('transform="translate(-30 0)"')
    d = 'M-1510,-36 Q-1500,-22 -1470,-24 L-1262,-40 L-1470,-54 Q-1502,-54 -1510,-36 Z'
    doc.path(d, PAL['snowlit'], 'o', 'fill-opacity="0.95"')
    doc.path('M-1500,-32 Q-1490,-26 -1470,-28 L-1300,-38 L-1470,-40 Z', '#FFFFFF', None, 'opacity="0.7"')
    doc.lines([[(-1470, -48), (-1290, -42)]], PAL['snowsh'], 3)
    doc.lines([[(-1440, -26), (-1436, -50)], [(-1400, -30), (-1397, -48)], [(-1360, -33), (-1358, -46)]],
              PAL['snowsh'], 2, 'opacity="0.8"')
    rim(doc, [[(-1490, -50), (-1300, -44)]], 2.5, 0.6)
    doc.end()
    return doc


# ---------------------------------------------------------------- fireplace

def grate():
    """The iron fire basket standing in the ash."""
    doc = Prop('fireplace_grate', (-310, -1078, 310, -880), (0, -980), 30, ow=3.5)
    doc.path(ellipse_d(0, -1062, 300, 14), OUT, None, 'opacity="0.5"')
    # legs with ball feet
    for x in (-250, 250):
        bar(doc, (x, -1058), (x * 0.96, -940), 22, PAL['iron'])
        doc.path(circle_d(x, -1058, 16), PAL['iron'], 't')
    # basket: front bars and rails
    doc.path('M-270,-1000 L270,-1000 L290,-930 L-290,-930 Z', '#1A1A1C', 't')
    doc.path('M-260,-1010 L260,-1010 L260,-994 L-260,-994 Z', PAL['iron'], 't')
    doc.path('M-296,-940 L296,-940 L296,-918 L-296,-918 Z', PAL['iron'], 't')
    bars = [[(x, -1000), (x * 1.08, -930)] for x in range(-240, 260, 40)]
    doc.lines(bars, OUT, 14)
    doc.lines(bars, PAL['ironhi'], 7)
    # finials
    doc.path(' '.join(circle_d(x, -906, 12) for x in (-286, 286)), PAL['iron'], 't')
    doc.path('M-286,-894 L-280,-870 L-292,-870 Z M286,-894 L292,-870 L280,-870 Z', PAL['iron'], 't')
    doc.lines([[(-290, -924), (290, -924)]], PAL['ironhi'], 3)
    # the cold coals in the basket and the embers' glow on the iron
    doc.path('M-250,-932 Q-180,-910 -100,-922 Q0,-904 110,-920 Q200,-908 250,-932 Z', '#2B2B2E', 'h')
    rim(doc, [[(-250, -1004), (250, -1004)]], 3, 0.7)
    doc.glow(0, -960, 200, PAL['ember'], 0.18, sy=0.4)
    return doc


def frame_piece_in_grate():
    """Lengths of the broken carved frame laid across the grate like kindling."""
    doc = Prop('frame_piece_in_grate', (-240, -960, 240, -860), (0, -910), 19, ow=3)
    for (a, b, w) in (((-220, -930), (140, -884), 30), ((-120, -880), (220, -928), 26)):
        bar(doc, a, b, w, '#B08D57', 'o')
        bar(doc, (a[0] + 8, a[1] + 6), (b[0] - 8, b[1] + 6), w * 0.35, PAL['brasshi'], None)
        # carved beads along the moulding
        n = 8
        doc.path(' '.join(circle_d(a[0] + (b[0] - a[0]) * (k + 0.5) / n, a[1] + (b[1] - a[1]) * (k + 0.5) / n - 2, 5)
                          for k in range(n)), '#6E5634', 'h')
    # splintered ends
    doc.path('M140,-884 L160,-878 L150,-890 L168,-896 L142,-900 Z M-120,-880 L-140,-872 L-132,-886 L-150,-892 Z',
             PAL['wood2'], 'h')
    return doc


def fire_flames(doc, cx, base, w, h, rng, n=9):
    outer, mid, core = [], [], []
    for k in range(n):
        x = cx - w / 2 + w * (k + 0.5) / n + rng.uniform(-14, 14)
        hh = h * (1 - abs(k - (n - 1) / 2) / n) * rng.uniform(0.7, 1.05)
        ww = w / n * 1.5
        def tongue(x, b, hh, ww, lean):
            return 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
                f(x - ww / 2), f(b), f(x - ww * 0.6), f(b + hh * 0.5), f(x + lean * 0.5), f(b + hh * 0.7),
                f(x + lean), f(b + hh), f(x + ww * 0.1 + lean * 0.3), f(b + hh * 0.6), f(x + ww * 0.7), f(b + hh * 0.4),
                f(x + ww / 2), f(b))
        lean = rng.uniform(-30, 10)
        outer.append(tongue(x, base, hh, ww, lean))
        mid.append(tongue(x, base, hh * 0.68, ww * 0.7, lean * 0.7))
        core.append(tongue(x, base, hh * 0.38, ww * 0.45, lean * 0.4))
    doc.path(' '.join(outer), PAL['ember'], 't')
    doc.path(' '.join(mid), PAL['fire'])
    doc.path(' '.join(core), PAL['firecore'])


def fireplace_fire():
    doc = Prop('fireplace_fire', (-380, -1000, 380, -560), (0, -930), 33, ow=3)
    rng = doc.rng
    doc.glow(0, -880, 380, PAL['fire'], 0.45, sy=0.8)
    fire_flames(doc, 0, -940, 560, 360, rng, n=11)
    sparks = [circle_d(rng.uniform(-220, 220), rng.uniform(-720, -580), rng.uniform(3, 6)) for _ in range(14)]
    doc.path(' '.join(sparks), PAL['firecore'])
    return doc


def smoke_puff():
    doc = Prop('smoke_puff', (-150, -110, 150, 110), (0, 0), 5, ow=8)
    blobs = [(-60, -20, 70), (10, 10, 85), (70, -25, 60), (-10, -45, 60)]
    # pale grey smoke, lit from above by the room: a dark fill would read as a storm cloud
    doc.path(' '.join(circle_d(x, y, r) for x, y, r in blobs), PAL['snowsh'], None, 'fill-opacity="0.55"')
    doc.path(' '.join(circle_d(x - r * 0.25, y + r * 0.25, r * 0.7) for x, y, r in blobs), PAL['snow'], None,
             'fill-opacity="0.35"')
    return doc


def santa_face(doc, cx, cy, r, deg=0.0, singed=False):
    """Santa's face gone wrong: cold grey skin, sunken sockets, eyes far too wide with pin pupils, a
    mouth stretched into a long silent scream full of small teeth, blood from the nose into the
    moustache. Drawn upright around (cx, cy) and turned by deg (counter-clockwise on the wall)."""
    doc.group('transform="rotate(%s %s %s)"' % (f(deg), f(cx), f(cy)))
    skin, pallor = PAL['bone'], '#7F95AB'
    # white hair tufts behind the ears
    doc.path(ellipse_d(cx - r * 0.95, cy - r * 0.05, r * 0.26, r * 0.38) + ' ' +
             ellipse_d(cx + r * 0.95, cy - r * 0.05, r * 0.26, r * 0.38), PAL['snow'], 't')
    head = smooth_d([(cx, cy + r), (cx + r * 0.82, cy + r * 0.6), (cx + r * 0.9, cy - r * 0.1), (cx + r * 0.6, cy - r * 0.8),
                     (cx, cy - r * 1.02), (cx - r * 0.6, cy - r * 0.8), (cx - r * 0.9, cy - r * 0.1), (cx - r * 0.82, cy + r * 0.6)])
    doc.path(head, skin, 'o')
    doc.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(cx + r * 0.2), f(cy + r * 0.98), f(cx + r * 1.1), f(cy),
                                                   f(cx + r * 0.3), f(cy - r * 0.98), f(cx + r * 0.7), f(cy),
                                                   f(cx + r * 0.2), f(cy + r * 0.98)), pallor, None, 'opacity="0.45"')
    # sunken sockets, then the staring eyes
    ex, ey = r * 0.36, cy + r * 0.22
    doc.path(ellipse_d(cx - ex, ey, r * 0.33, r * 0.3) + ' ' + ellipse_d(cx + ex, ey, r * 0.33, r * 0.3), '#2E4057', None,
             'opacity="0.4"')
    doc.path(ellipse_d(cx - ex, ey, r * 0.25, r * 0.22) + ' ' + ellipse_d(cx + ex, ey, r * 0.23, r * 0.24), '#EFE6D2', 'h')
    doc.lines([[(cx - ex - r * 0.14, ey - r * 0.02), (cx - ex - r * 0.06, ey + r * 0.05)],
               [(cx + ex + r * 0.12, ey - r * 0.06), (cx + ex + r * 0.05, ey + r * 0.02)]], '#B3121B', 1.2, 'opacity="0.8"')
    doc.path(circle_d(cx - ex + r * 0.05, ey + r * 0.04, r * 0.05) + ' ' + circle_d(cx + ex - r * 0.02, ey + r * 0.07, r * 0.05),
             OUT)
    # brows flung up in terror
    doc.lines([[(cx - ex - r * 0.32, ey + r * 0.3), (cx - ex + r * 0.2, ey + r * 0.48)],
               [(cx + ex - r * 0.2, ey + r * 0.48), (cx + ex + r * 0.32, ey + r * 0.3)]], OUT, r * 0.2)
    doc.lines([[(cx - ex - r * 0.32, ey + r * 0.3), (cx - ex + r * 0.2, ey + r * 0.48)],
               [(cx + ex - r * 0.2, ey + r * 0.48), (cx + ex + r * 0.32, ey + r * 0.3)]], PAL['snow'], r * 0.12)
    # deep lines of the cheeks
    doc.lines([[(cx - r * 0.5, cy - r * 0.05), (cx - r * 0.42, cy - r * 0.4)], [(cx + r * 0.5, cy - r * 0.05),
                                                                              (cx + r * 0.42, cy - r * 0.4)]], '#8A6446', 1.6)
    # beard: ragged, soot-greyed at the tips
    beard = smooth_d([(cx - r * 0.86, cy - r * 0.1), (cx - r * 0.95, cy - r * 0.7), (cx - r * 0.6, cy - r * 1.35),
                      (cx - r * 0.3, cy - r * 1.2), (cx, cy - r * 1.55), (cx + r * 0.3, cy - r * 1.22),
                      (cx + r * 0.62, cy - r * 1.4), (cx + r * 0.95, cy - r * 0.7), (cx + r * 0.86, cy - r * 0.1),
                      (cx + r * 0.5, cy - r * 0.45), (cx - r * 0.5, cy - r * 0.45)], k=0.4)
    doc.path(beard, PAL['snow'], 't')
    doc.path(smooth_d([(cx - r * 0.6, cy - r * 1.2), (cx - r * 0.3, cy - r * 1.1), (cx, cy - r * 1.45), (cx + r * 0.3, cy - r * 1.12),
                       (cx + r * 0.6, cy - r * 1.3), (cx + r * 0.4, cy - r * 1.45), (cx, cy - r * 1.6), (cx - r * 0.4, cy - r * 1.45)]),
             '#7F95AB' if not singed else '#2B2B2E', None, 'opacity="0.7"')
    doc.lines([[(cx - r * 0.5, cy - r * 0.7), (cx - r * 0.55, cy - r * 1.1)], [(cx + r * 0.5, cy - r * 0.7), (cx + r * 0.52, cy - r * 1.1)],
               [(cx - r * 0.2, cy - r * 1.1), (cx - r * 0.22, cy - r * 1.35)], [(cx + r * 0.2, cy - r * 1.1), (cx + r * 0.18, cy - r * 1.4)]],
              '#B9C9D6', 1.6)
    # the scream: a long dark hole with a row of small teeth on top
    mouth = smooth_d([(cx - r * 0.34, cy - r * 0.42), (cx, cy - r * 0.34), (cx + r * 0.34, cy - r * 0.42),
                      (cx + r * 0.24, cy - r * 1.05), (cx, cy - r * 1.22), (cx - r * 0.24, cy - r * 1.05)])
    doc.path(mouth, '#0B0B10', 't')
    doc.path(smooth_d([(cx - r * 0.16, cy - r * 0.95), (cx + r * 0.16, cy - r * 0.95), (cx, cy - r * 1.15)]), '#8C0F0F')
    teeth = ' '.join(poly_d([(cx + r * (k * 0.1 - 0.05), cy - r * 0.4), (cx + r * (k * 0.1 + 0.05), cy - r * 0.4),
                             (cx + r * k * 0.1, cy - r * 0.52)]) for k in range(-2, 3))
    doc.path(teeth, '#EFE6D2', 'h')
    # moustache over the top lip, the red nose, the blood running down from it
    doc.path(smooth_d([(cx, cy - r * 0.24), (cx - r * 0.3, cy - r * 0.26), (cx - r * 0.62, cy - r * 0.5), (cx - r * 0.36, cy - r * 0.38),
                       (cx, cy - r * 0.36), (cx + r * 0.36, cy - r * 0.38), (cx + r * 0.62, cy - r * 0.5), (cx + r * 0.3, cy - r * 0.26)]),
             PAL['snow'], 't')
    doc.path(smooth_d([(cx - r * 0.06, cy - r * 0.28), (cx + r * 0.02, cy - r * 0.3), (cx + r * 0.01, cy - r * 0.6),
                       (cx - r * 0.04, cy - r * 0.62)]), PAL['fresh'])
    doc.path(ellipse_d(cx, cy - r * 0.12, r * 0.16, r * 0.13), '#D9622B', 'h')
    if singed:
        doc.path(' '.join(circle_d(cx + dx * r, cy + dy * r, rr * r) for dx, dy, rr in
                          ((-0.6, 0.5, 0.18), (0.55, -0.2, 0.14), (-0.3, -0.05, 0.1), (0.2, 0.75, 0.12))),
                 '#2B2B2E', None, 'opacity="0.55"')
    doc.end()


def santa_falling():
    """Santa dropping feet first down the flue, arms flung up, screaming without a sound."""
    doc = Prop('santa_falling', (-210, -40, 210, 440), (0, 200), 25, ow=4)
    red, redsh = PAL['fresh'], '#8C0F0F'
    # boots and legs (below)
    for s in (-1, 1):
        doc.path(rrect_d(s * 30 - 30, -20, s * 30 + 30, 90, 20), PAL['iron'], 'o')
        doc.path(rrect_d(s * 34 - 34, 60, s * 34 + 30, 180, 18), red, 'o')
    # body
    doc.path(smooth_d([(-110, 160), (110, 160), (130, 260), (90, 330), (-90, 330), (-130, 260)]), red, 'o')
    doc.path(smooth_d([(30, 170), (110, 170), (124, 260), (86, 320), (40, 320)]), redsh, None, 'opacity="0.7"')
    doc.path(' '.join(ellipse_d(x, y, rx, 7) for x, y, rx in ((-70, 300, 22), (60, 240, 16), (-40, 226, 12))), OUT, None,
             'opacity="0.45"')
    doc.path(rrect_d(-120, 176, 120, 206, 12), PAL['iron'], 't')
    doc.path(rrect_d(-20, 178, 20, 204, 4), PAL['brass'], 'h')
    # arms flung up, white cuffs, mittens clawing at the flue
    for s in (-1, 1):
        doc.path('M%s,300 Q%s,380 %s,420 L%s,410 Q%s,360 %s,290 Z' % (f(s * 80), f(s * 150), f(s * 170), f(s * 132),
                                                                      f(s * 118), f(s * 50)), red, 'o')
        doc.path(ellipse_d(s * 156, 418, 26, 14), PAL['snow'], 't')
        doc.path(circle_d(s * 160, 432, 20), PAL['pine0'], 't')
    # fur hem and collar
    doc.path(rrect_d(-135, 150, 135, 176, 12), PAL['snow'], 't')
    santa_face(doc, 0, 372, 60)
    return doc


def santa_in_fire():
    """Santa slumped across the grate in the flames, boots sticking out, still twitching."""
    doc = Prop('santa_in_fire', (-400, -1010, 400, -560), (0, -780), 26, ow=3.5)
    rng = doc.rng
    red, redsh = PAL['fresh'], '#8C0F0F'
    # legs over the right of the grate, boots
    for k, dy in enumerate((0, -40)):
        doc.path('M60,%s L300,%s L304,%s L60,%s Z' % (f(-830 + dy), f(-800 + dy), f(-860 + dy), f(-880 + dy)), red, 'o')
        doc.path(rrect_d(286, -880 + dy, 374, -790 + dy, 22), PAL['iron'], 'o')
        doc.path(rrect_d(282, -872 + dy, 304, -800 + dy, 8), PAL['snow'], 't')
    # torso lying back, coat charred at the hem
    body = smooth_d([(-240, -930), (90, -920), (120, -840), (80, -760), (-200, -740), (-270, -820)])
    doc.path(body, red, 'o')
    doc.path(smooth_d([(-230, -924), (80, -916), (100, -870), (-250, -880)]), redsh, None, 'opacity="0.8"')
    doc.path('M-260,-850 L110,-850 L112,-818 L-262,-818 Z', PAL['iron'], 't')
    doc.path(rrect_d(-60, -848, -20, -820, 4), PAL['brass'], 'h')
    doc.path(' '.join(ellipse_d(rng.uniform(-200, 60), rng.uniform(-920, -880), rng.uniform(14, 30), 8) for _ in range(6)),
             OUT, None, 'opacity="0.6"')
    # an arm thrown back over the head
    doc.path('M-180,-760 Q-260,-660 -340,-660 L-350,-690 Q-270,-700 -212,-780 Z', red, 'o')
    doc.path(circle_d(-356, -672, 22), PAL['pine0'], 't')
    doc.path(ellipse_d(-330, -674, 12, 20), PAL['snow'], 't')
    # the hat fallen off beside him, bobble in the ash
    doc.path('M-392,-900 Q-360,-960 -300,-950 L-330,-900 Z', red, 'o')
    doc.path(circle_d(-300, -952, 12), PAL['snow'], 't')
    doc.path(rrect_d(-398, -912, -320, -896, 7), PAL['snow'], 't')
    # head on the left cheek, beard singed, staring at the player
    santa_face(doc, -300, -792, 52, deg=75, singed=True)
    doc.path(smooth_d([(-330, -836), (-300, -846), (-250, -850), (-262, -858), (-320, -852)]), PAL['blood'], 'h')
    # little flames licking at the coat and the boots
    fire_flames(doc, -60, -940, 340, 110, rng, n=6)
    fire_flames(doc, 230, -900, 120, 80, rng, n=3)
    rim(doc, [[(-230, -926), (80, -918)]], 3, 0.7)
    return doc


def cross_on_santa():
    """The small wooden crucifix, upside down, laid on Santa's chest."""
    doc = Prop('cross_on_santa', (-200, -860, -100, -720), (-150, -790), 3, ow=3)
    cx, cy = -150, -790
    doc.path(rrect_d(cx - 11, cy - 62, cx + 11, cy + 62, 3), PAL['wood1'], 'o')
    doc.path(rrect_d(cx - 40, cy - 36, cx + 40, cy - 16, 3), PAL['wood1'], 'o')
    doc.lines([[(cx - 5, cy - 56), (cx - 5, cy + 56)], [(cx - 34, cy - 22), (cx + 34, cy - 22)]], PAL['wood2'], 3)
    doc.path(circle_d(cx, cy - 26, 4), PAL['brass'])
    rim(doc, [[(cx - 8, cy + 56), (cx + 8, cy + 56)]])
    return doc


# ---------------------------------------------------------------- open cupboard

def cupboard_open():
    """The doors swung open and the shelves full of old things (the matches and the glass are their own
    objects)."""
    doc = Prop('left_cupboard_open', (-1670, -1000, -830, -400), (-1250, -700), 67, ow=3)
    rng = doc.rng
    x0, x1, y0, y1 = CB['x0'], CB['x1'], CB['y0'], CB['y1']
    # the doors, open toward the room: narrow, seen edge-on at both sides
    for s, hx in ((-1, x0), (1, x1)):
        ox = hx + s * 96
        pts = [(hx, y0 - 4), (ox, y0 - 36), (ox, y1 + 36), (hx, y1 + 4)]
        doc.poly(pts, WOOD['m'], 'o')
        doc.poly([(hx + s * 14, y0 + 40), (ox - s * 12, y0 + 14), (ox - s * 12, y1 - 14), (hx + s * 14, y1 - 40)],
                 WOOD['l'] if s < 0 else WOOD['dk'], 't')
        doc.path(circle_d(ox - s * 22, -560, 9), PAL['brass'], 'h')
    # bottom shelf: preserve jars, one full of teeth
    jars = [(-1490, 60, 110, '#8C0F0F'), (-1400, 56, 90, PAL['fire']), (-1310, 64, 126, '#2F6B4F')]
    for (x, w, h, col) in jars:
        yb = -948
        doc.path(rrect_d(x - w / 2, yb, x + w / 2, yb + h, 12), '#7F95AB', 't', 'fill-opacity="0.5"')
        doc.path(rrect_d(x - w / 2 + 6, yb + 6, x + w / 2 - 6, yb + h * 0.75, 8), col, None, 'opacity="0.85"')
        doc.path(rrect_d(x - w / 2 + 4, yb + h - 4, x + w / 2 - 4, yb + h + 14, 4), PAL['bone'], 'h')
        doc.lines([[(x - w / 2 + 10, yb + h - 20), (x - w / 2 + 10, yb + 20)]], PAL['snow'], 3, 'opacity="0.6"')
    tx, tb = -1180, -948
    doc.path(rrect_d(tx - 34, tb, tx + 34, tb + 100, 10), '#7F95AB', 't', 'fill-opacity="0.45"')
    doc.path(rrect_d(tx - 28, tb + 6, tx + 28, tb + 80, 8), '#8A6446', None, 'opacity="0.5"')
    teeth = []
    for k in range(11):
        x = tx + rng.uniform(-20, 20)
        y = tb + 12 + rng.uniform(0, 56)
        a = rng.uniform(-60, 60)
        teeth.append('<path d="M%s,%s q3,-9 6,-9 q3,0 6,9 q-1,8 -3,14 l-2,-7 l-2,7 q-4,-6 -5,-14 Z" fill="#EFE6D2" '
                     'class="h" transform="rotate(%s %s %s)"/>' % (f(x - 6), f(y + 4), f(a), f(x), f(y)))
    doc.body.extend(teeth)
    doc.path(rrect_d(tx - 30, tb + 98, tx + 30, tb + 112, 4), '#2B2B2E', 'h')
    # a folded cloth and a coil of rope
    doc.path(rrect_d(-1110, -950, -980, -900, 8), PAL['night2'], 't')
    doc.lines([[(-1104, -930), (-986, -930)]], PAL['snowsh'], 3)
    doc.path(ellipse_d(-1040, -880, 52, 20), '#8A6446', 't')
    doc.path(ellipse_d(-1040, -878, 30, 10), '#3B2A20', 'h')
    # upper shelf: a tin, a candle stub, an old photograph face down, a rag
    doc.path(rrect_d(-1540, -672, -1470, -590, 6), PAL['iron'], 't')
    doc.path(rrect_d(-1544, -600, -1466, -586, 4), PAL['ironhi'], 'h')
    doc.path(rrect_d(-1240, -672, -1200, -626, 4), PAL['bone'], 'h')
    doc.path(poly_d([(-1200, -672), (-1120, -672), (-1116, -664), (-1196, -664)]), PAL['ivory'], 'h')
    # dust and a dark, dried ring where a glass stood before
    doc.path(ellipse_d(-1060, -678, 34, 6), '#8C0F0F', None, 'opacity="0.6"')
    return doc


def matches():
    doc = Prop('matches', (-1440, -690, -1330, -620), (-1385, -655), 13, ow=3)
    doc.poly([(-1430, -680), (-1345, -684), (-1338, -640), (-1424, -634)], PAL['ivory'], 'o')
    doc.poly([(-1430, -680), (-1345, -684), (-1345, -674), (-1430, -670)], '#8C0F0F', cls=None)
    doc.poly([(-1424, -634), (-1338, -640), (-1342, -648), (-1426, -642)], '#8C0F0F', cls=None)
    # the label: a little flame
    doc.path('M-1386,-676 C-1372,-666 -1376,-654 -1386,-644 C-1396,-654 -1400,-666 -1386,-676 Z', PAL['fire'], 'h')
    doc.path('M-1386,-672 C-1380,-666 -1381,-660 -1386,-654 C-1391,-660 -1392,-666 -1386,-672 Z', PAL['firecore'])
    # three matches spilled
    for k, (x, y) in enumerate(((-1352, -688), (-1340, -684), (-1364, -690))):
        doc.lines([[(x, y), (x + 34, y + 6 - k * 4)]], OUT, 6)
        doc.lines([[(x, y), (x + 34, y + 6 - k * 4)]], PAL['bone'], 3)
        doc.path(circle_d(x + 35, y + 6 - k * 4, 4), '#8C0F0F', 'h')
    rim(doc, [[(-1426, -676), (-1350, -680)]])
    return doc


def empty_glass():
    doc = Prop('empty_glass', (-1160, -690, -1080, -580), (-1120, -636), 14, ow=3)
    d = 'M-1152,-588 L-1088,-588 L-1094,-676 Q-1120,-684 -1146,-676 Z'
    doc.path(d, '#B9C9D6', 'o', 'fill-opacity="0.35"')
    doc.path('M-1146,-676 Q-1120,-684 -1094,-676 L-1095,-660 Q-1120,-668 -1145,-660 Z', '#B9C9D6', 'h',
             'fill-opacity="0.6"')
    doc.path(ellipse_d(-1120, -588, 32, 6), 'none', None, 'stroke="#E8EEF2" stroke-width="2.5" opacity="0.9"')
    # cut facets
    doc.lines([[(-1140, -600), (-1136, -656)], [(-1120, -598), (-1120, -660)], [(-1100, -600), (-1104, -656)]],
              PAL['snow'], 2.5, 'opacity="0.7"')
    doc.lines([[(-1146, -630), (-1094, -630)]], PAL['snowsh'], 2)
    rim(doc, [[(-1140, -672), (-1100, -672)]], 2.5)
    return doc


# ---------------------------------------------------------------- pigeon corpse

def corpse_body():
    """The pigeon that fell in its cocoon, lying on its back in torn web, chest split open."""
    doc = Prop('corpse_body', (1120, -1052, 1480, -790), (1300, -880), 46, ow=3)
    rng = doc.rng
    # the torn cocoon, heaped in the corner
    web = smooth_d([(1140, -1040), (1460, -1040), (1470, -960), (1400, -900), (1300, -880), (1180, -920), (1130, -990)])
    doc.path(web, '#C9D6DF', 't', 'fill-opacity="0.55"')
    strands = []
    for k in range(16):
        a = rng.uniform(0, math.pi)
        r = rng.uniform(60, 150)
        strands.append([(1300 + r * math.cos(a) * 1.2, -1000 + r * math.sin(a) * 0.6),
                        (1300 + (r + 40) * math.cos(a + 0.4) * 1.2, -1000 + (r + 20) * math.sin(a + 0.4) * 0.6)])
    doc.lines(strands, PAL['snow'], 2, 'opacity="0.7"')
    # body on its back: grey-blue plumage, pale belly, legs up
    body = smooth_d([(1200, -980), (1370, -990), (1410, -940), (1380, -890), (1240, -880), (1190, -920)])
    doc.path(body, '#7F95AB', 'o')
    doc.path(smooth_d([(1220, -934), (1360, -944), (1384, -910), (1250, -898)]), PAL['snowlit'], None, 'opacity="0.85"')
    # wing spread out, feathers
    doc.path('M1230,-960 Q1150,-1000 1130,-1030 Q1180,-1020 1250,-990 Z', '#2E4057', 't')
    doc.lines([[(1150, -1020), (1200, -996)], [(1170, -1026), (1220, -1000)]], PAL['snowsh'], 2)
    # head lolling, eye a flat white disc, beak open
    doc.path(circle_d(1420, -960, 28), '#7F95AB', 'o')
    doc.path('M1446,-966 L1474,-974 L1448,-952 Z', PAL['bone'], 'h')
    doc.path(circle_d(1420, -952, 7), PAL['snow'], 'h')
    doc.path(ellipse_d(1412, -978, 12, 5), '#2F6B4F', None, 'opacity="0.8"')   # the green sheen of the neck
    # legs in the air, toes curled
    for x in (1276, 1316):
        leg = [[(x, -888), (x + 4, -858), (x - 6, -848), (x - 8, -856)], [(x + 4, -858), (x + 14, -852), (x + 14, -860)]]
        doc.lines(leg, OUT, 8)
        doc.lines(leg, PAL['ember'], 4)
    # the split in the chest, dark and wet
    doc.path('M1262,-912 Q1300,-892 1338,-914 Q1300,-936 1262,-912 Z', '#8C0F0F', 'h')
    doc.path('M1272,-914 Q1300,-902 1328,-915 Q1300,-926 1272,-914 Z', OUT, None, 'opacity="0.8"')
    doc.lines([[(1338, -914), (1360, -960)], [(1262, -912), (1236, -960)]], '#8C0F0F', 3, 'opacity="0.8"')
    rim(doc, [[(1210, -978), (1360, -986)]], 2.5)
    return doc


def heart(name, cx, cy, seed, beat=False):
    """A small dark bird's heart: a blunt cone with the vessel stumps at its top, still wet."""
    doc = Prop(name, (cx - 30, cy - 32, cx + 30, cy + 32), (cx, cy), seed, ow=2.5)
    d = smooth_d([(cx - 4, cy - 26), (cx + 14, cy - 12), (cx + 20, cy + 8), (cx + 10, cy + 20), (cx - 12, cy + 18),
                  (cx - 20, cy + 4), (cx - 16, cy - 12)])
    doc.path(rrect_d(cx - 9, cy + 12, cx - 1, cy + 28, 3) + ' ' + rrect_d(cx + 2, cy + 14, cx + 10, cy + 26, 3),
             '#8C0F0F', 't')
    doc.path(d, '#8C0F0F', 'o')
    doc.path(smooth_d([(cx - 12, cy + 12), (cx - 16, cy), (cx - 8, cy - 14), (cx - 2, cy + 4)]), PAL['fresh'], None,
             'opacity="0.8"')
    doc.lines([[(cx + 4, cy + 16), (cx + 8, cy), (cx + 4, cy - 14)], [(cx - 4, cy + 12), (cx - 6, cy - 4)]],
              OUT, 1.5, 'opacity="0.7"')
    doc.path(ellipse_d(cx - 8, cy + 8, 4, 2.5), '#FFFFFF', None, 'opacity="0.7"')
    if not beat:
        doc.path(ellipse_d(cx + 4, cy - 28, 18, 3), '#8C0F0F', None, 'opacity="0.6"')
        rim(doc, [[(cx - 10, cy - 18), (cx + 10, cy - 18)]], 2.5)
    return doc
