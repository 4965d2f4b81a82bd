#!/usr/bin/env python3
# "Pot": the frozen clay pot filling the screen, the ice crust over its soil, the hot water.
import math
from common import Pic, PAL, f, poly_d, rrect_d, ellipse_d, circle_d, smooth_d, arc_pts

SOIL = (0, 250)          # centre of the soil ellipse, screen units
SOIL_R = (960, 250)


def pot_close_up():
    p = Pic(3840, 2160, seed=21)
    # the kitchen behind: dark wall boards, cold light from the window on the left
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), PAL['night0'], None)
    for i in range(12):
        x0 = -1920 + i * 330
        p.path(rrect_d(x0, -200, x0 + 326, 1090, 0), ('#141F31', PAL['night1'])[i % 2], 'h')
    p.glow(-1500, 700, 1300, '#7F95AB', 0.30, sy=0.8)
    p.path(rrect_d(-1930, -1090, 1930, -120, 0), PAL['wood0'], 'o')      # table top
    p.path(rrect_d(-1930, -1090, 1930, -600, 0), PAL['wood_dk'], None)
    segs = [[(-1920 + 320 * j, -200 - 90 * k + p.rng.uniform(-10, 10)) for j in range(13)] for k in range(10)]
    p.lines(segs, PAL['wood_xdk'], 3, 'stroke-opacity="0.6"')
    p.glow(300, 500, 1500, '#F2A541', 0.18, sy=0.7)                          # lamp light on the pot
    # the pot: a wide clay pot seen from a little above, its body falling out of the frame
    cx, cy = SOIL
    rx, ry = 1130, 320
    body = 'M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z' % (
        f(-rx + 10), f(cy), f(-rx + 20), f(cy - 700), f(-rx + 180), f(cy - 1200), f(-rx + 300), f(cy - 1500),
        f(rx - 300), f(cy - 1500), f(rx - 180), f(cy - 1200), f(rx - 20), f(cy - 700), f(rx - 10), f(cy))
    p.shadow(body, 20, 0.45)
    p.path(body, PAL['wood1'], 'o')
    p.path(smooth_d([(-rx + 420, cy - 60), (-rx + 380, cy - 700), (-rx + 460, cy - 1500), (rx - 260, cy - 1500),
                     (rx - 140, cy - 1000), (rx - 30, cy - 500), (rx, cy - 60)]), PAL['wood0'], None)
    p.path(smooth_d([(-rx + 60, cy - 80), (-rx + 120, cy - 600), (-rx + 240, cy - 1100), (-rx + 320, cy - 1000),
                     (-rx + 230, cy - 520), (-rx + 190, cy - 80)]), PAL['wood2'], None, 'fill-opacity="0.6"')
    # frost on the clay: fern fronds creeping down from the cold rim, and a few six-armed crystals
    fronds, crystals = [], []
    for k in range(16):
        x0 = -rx + 110 + k * (2 * rx - 220) / 15.0 + p.rng.uniform(-30, 30)
        y0 = cy - 150
        L = p.rng.uniform(120, 240)
        bend = p.rng.uniform(-0.5, 0.5)
        spine = [(x0 + bend * 60 * math.sin(t * 2.2), y0 - L * t) for t in [i / 8.0 for i in range(9)]]
        fronds.append(spine)
        for i in range(1, 8):
            x, y = spine[i]
            b_ = (1 - i / 9.0) * 30 + 8
            fronds.append([(x, y), (x - b_, y + b_ * 0.55)])
            fronds.append([(x, y), (x + b_, y + b_ * 0.55)])
    for k in range(10):
        x, y = p.rng.uniform(-rx + 200, rx - 200), cy - 380 - p.rng.uniform(0, 260)
        r = p.rng.uniform(10, 18)
        for j in range(3):
            a_ = math.radians(j * 60 + 15)
            crystals.append([(x - r * math.cos(a_), y - r * math.sin(a_)), (x + r * math.cos(a_), y + r * math.sin(a_))])
    glaze = p.lin(0, cy - 150, 0, cy - 420, [(0, PAL['snowlit'], 0.35), (1, PAL['snowlit'], 0)])
    p.path(smooth_d([(-rx + 30, cy - 140), (0, cy - 150), (rx - 30, cy - 140), (rx - 50, cy - 420), (-rx + 50, cy - 420)]),
           glaze)
    p.lines(fronds, PAL['snowlit'], 3, 'stroke-opacity="0.6"')
    p.lines(crystals, PAL['snow'], 2.5, 'stroke-opacity="0.55"')
    # painted band with holly, and the paper label tied on
    band = 'M%s,%s Q0,%s %s,%s' % (f(-rx + 40), f(cy - 380), f(cy - 560), f(rx - 40), f(cy - 380))
    p.stroke(band, PAL['bone'], 30, 0.6)
    for k in range(-4, 5):
        x = k * 230
        y = cy - 380 - 180 * (1 - (x / (rx - 40)) ** 2) + 0
        for a in (30, 150):
            r = math.radians(a)
            p.path(smooth_d([(x, y), (x + 60 * math.cos(r) - 10, y + 30), (x + 80 * math.cos(r), y + 10 * math.sin(r)),
                             (x + 60 * math.cos(r) + 10, y - 20)]), PAL['pine0'], 'h')
        p.path(circle_d(x, y, 14), PAL['berry'], 'h')
    lab = smooth_d([(-260, cy - 680), (260, cy - 700), (250, cy - 1000), (-240, cy - 980)])
    p.path(lab, PAL['ivory'], 't')
    p.path(smooth_d([(-240, cy - 980), (250, cy - 1000), (255, cy - 930), (-245, cy - 910)]), PAL['bone'], None)
    segs = []
    for r, y in enumerate((cy - 760, cy - 820, cy - 880)):
        x = -200
        while x < 190:
            w = p.rng.uniform(30, 80)
            segs.append([(x, y), (x + w / 2, y + 12), (x + w, y - 2)])
            x += w + 22
    p.lines(segs, PAL['blood'], 6)
    p.stroke('M-230,%s Q-300,%s -330,%s' % (f(cy - 700), f(cy - 600), f(cy - 470)), PAL['bone'], 8)
    # the rim: a thick lip, then the dark throat down to the soil
    p.path(ellipse_d(cx, cy, rx, ry), PAL['wood2'], 'o')
    p.path(ellipse_d(cx, cy + 20, rx - 40, ry - 30), '#A98463', None)
    p.path(ellipse_d(cx, cy - 6, rx - 90, ry - 70), PAL['wood0'], 't')
    p.path(ellipse_d(cx, cy - 30, SOIL_R[0], SOIL_R[1]), PAL['wood_dk'], None)
    # thawed soil under the ice: dark, wet, with grit
    p.path(ellipse_d(cx, cy - 30, SOIL_R[0] - 20, SOIL_R[1] - 20), '#21160F', None)
    grit = [[(cx + x, cy - 30 + y), (cx + x + 6, cy - 30 + y + 2)] for x, y in
            [(p.rng.uniform(-850, 850), p.rng.uniform(-180, 180)) for _ in range(120)]
            if (x / 900) ** 2 + (y / 220) ** 2 < 1]
    p.lines(grit, PAL['wood1'], 6)
    p.stroke(smooth_d(arc_pts(cx, cy, rx - 20, ry - 16, 200, 340, 14), close=False), PAL['snow'], 10, 0.55)
    # vignette
    g = p.rad(0, 0, 2300, [(0.55, '#0B0B10', 0), (1, '#0B0B10', 0.7)], sy=0.62)
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), g, None)
    return p.save('pot/pot_close_up.svg', 'The frozen pot close-up, 3840 x 2160; soil centre at screen (0, 220).')


def frozen_soil():
    rx, ry = SOIL_R[0] + 10, SOIL_R[1] + 10
    p = Pic(2 * rx + 40, 2 * ry + 40, seed=22)
    crust = ellipse_d(0, 0, rx, ry)
    p.path(crust, PAL['snowsh'], 't')
    p.path(smooth_d([(-rx + 40, 20), (-600, ry - 30), (0, ry - 10), (600, ry - 40), (rx - 60, 30), (300, 20),
                     (-200, -20)]), PAL['snowlit'], None)
    p.path(ellipse_d(-250, 80, 380, 110), PAL['snow'], None, 'fill-opacity="0.8"')
    # cracks and frost ferns
    cracks = []
    for k in range(9):
        x, y = p.rng.uniform(-700, 700), p.rng.uniform(-150, 150)
        seg = [(x, y)]
        for _ in range(4):
            x += p.rng.uniform(-120, 120); y += p.rng.uniform(-50, 50)
            if (x / rx) ** 2 + (y / ry) ** 2 < 0.85:
                seg.append((x, y))
        cracks.append(seg)
    p.lines(cracks, PAL['night2'], 4)
    # frost crystals: six-armed stars with side barbs, thickest toward the rim where the cold came in
    cr = []
    for k in range(14):
        ang = p.rng.uniform(0, 2 * math.pi)
        rr = p.rng.uniform(0.45, 0.8)
        x, y = rx * rr * math.cos(ang), ry * rr * math.sin(ang)
        L = p.rng.uniform(22, 40) * (0.6 + rr)
        rot = p.rng.uniform(0, 60)
        for j in range(6):
            t = math.radians(rot + 60 * j)
            ex, ey = x + L * math.cos(t), y + L * 0.55 * math.sin(t)
            cr.append([(x, y), (ex, ey)])
            mx, my = x + 0.55 * L * math.cos(t), y + 0.55 * L * 0.55 * math.sin(t)
            for side in (-1, 1):
                u = t + side * math.radians(50)
                cr.append([(mx, my), (mx + 0.35 * L * math.cos(u), my + 0.35 * L * 0.55 * math.sin(u))])
    p.lines(cr, '#FFFFFF', 3, 'stroke-opacity="0.7"')
    # a dead holly leaf frozen in, and a fingernail just under the ice
    p.path(smooth_d([(380, -60), (440, -20), (520, -40), (560, 10), (480, 30), (420, 10)]), PAL['pine0'], 'h',
           'fill-opacity="0.6"')
    p.path(smooth_d([(-520, -110), (-490, -70), (-450, -80), (-455, -120), (-490, -135)]), PAL['bone'], 'h',
           'fill-opacity="0.75"')
    p.path('M-505,-100 Q-480,-85 -462,-96', 'none', None, 'stroke="#8C0F0F" stroke-width="3" stroke-opacity="0.6"')
    p.rim(smooth_d(arc_pts(0, 0, rx - 8, ry - 8, 200, 340, 14), close=False), 4, 0.7)
    return p.save('pot/frozen_soil.svg', 'Ice crust over the soil, the use target of the boiling water.')


def pot_water():
    rx, ry = 760, 190
    p = Pic(2 * rx + 60, 2 * ry + 420, rx + 30, ry + 30 + 380, seed=23)
    pool = smooth_d([(-rx, 0), (-500, ry - 30), (0, ry), (520, ry - 20), (rx, 10), (560, -ry + 10), (0, -ry),
                     (-560, -ry + 30)])
    p.path(pool, PAL['night1'], 't')
    p.path(ellipse_d(-120, 40, 520, 110), PAL['night2'], None)
    p.path(ellipse_d(-260, 70, 200, 36), PAL['snowsh'], None, 'fill-opacity="0.7"')
    # ripples where it was poured, the clay rim mirrored in the dark water
    p.path(ellipse_d(180, -30, 260, 60), 'none', None, 'stroke="#7F95AB" stroke-width="6" stroke-opacity="0.6"')
    p.path(ellipse_d(180, -30, 150, 34), 'none', None, 'stroke="#B9C9D6" stroke-width="5" stroke-opacity="0.5"')
    p.path(smooth_d([(-rx + 80, -30), (-300, -ry + 50), (300, -ry + 60), (rx - 80, -20), (300, -ry + 80),
                     (-300, -ry + 70)]), PAL['fire'], None, 'fill-opacity="0.25"')
    # steam curling up unevenly, thick near the water and thinning as it rises
    for k in range(6):
        x = -430 + k * 170 + p.rng.uniform(-40, 40)
        h = p.rng.uniform(230, 360)
        ph = p.rng.uniform(0, 6.28)
        pts_ = [(x + 38 * math.sin(ph + t * 5.5) * (0.4 + t), 20 + h * t) for t in [i / 6.0 for i in range(7)]]
        p.stroke(smooth_d(pts_, close=False), PAL['snow'], 24, 0.22)
        p.stroke(smooth_d(pts_[:5], close=False), PAL['snow'], 12, 0.35)
    p.rim(smooth_d([(-rx + 40, -20), (-400, -ry + 20), (0, -ry + 10), (400, -ry + 24), (rx - 40, -10)], close=False),
          3, 0.6)
    return p.save('pot/pot_water.svg', 'Steaming water lying on the soil (GrowPlant2 sinks and shrinks it).'), p.pivot()


if __name__ == '__main__':
    pot_close_up(); frozen_soil(); pot_water()
