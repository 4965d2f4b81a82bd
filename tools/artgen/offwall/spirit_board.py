#!/usr/bin/env python3
# "Whizzer Board": the table, the talking board with every glyph painted, the planchette and the
# brass plaque. Board-local glyph places are the marker places of the scene.
import math
from common import Pic, PAL, OUT, f, poly_d, rrect_d, ellipse_d, circle_d, smooth_d, word_d, glyph_d, arc_pts

RED = ('A', 'C', 'E', 'H', 'L', 'N', 'O', 'S', 'T', 'W')
GH = 120                       # glyph cap height
UPPER = 'ABCDEFGHIJKLM'
LOWER = 'NOPQRSTUVWXYZ'
NUMBERS = '1234567890'


def letter_places():
    out = {}
    for row, (word, base) in enumerate(((UPPER, 560), (LOWER, 160))):
        for k, ch in enumerate(word):
            x = -1500 + 250 * k
            y = base - 180 * (x / 1500) ** 2
            tilt = math.degrees(math.atan(-360 * x / 1500 ** 2))
            out[ch] = (x, y, tilt)
    return out


def number_places():
    return {ch: (-1350 + 300 * i, -330) for i, ch in enumerate(NUMBERS)}


def backdrop():
    p = Pic(3840, 2160, seed=7)
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), PAL['wood_xdk'], None)
    # table planks seen from above, running across
    for i in range(9):
        y0 = -1080 + i * 245
        col = (PAL['wood_dk'], PAL['wood0'], '#2F2119')[i % 3]
        p.path(rrect_d(-1930, y0 + 4, 1930, y0 + 241, 6), col, 'o')
        segs = []
        for k in range(5):
            yy = y0 + 40 + k * 42 + p.rng.uniform(-8, 8)
            x = -1900
            seg = []
            while x < 1900:
                seg.append((x, yy + p.rng.uniform(-5, 5)))
                x += 240
            segs.append(seg)
        p.lines(segs, PAL['wood_xdk'], 3, 'stroke-opacity="0.6"')
    # candle light pools from the two candles at the lower corners and a cold window light above
    p.glow(-1720, -860, 900, '#F2A541', 0.32)
    p.glow(1730, -880, 800, '#F2A541', 0.26)
    p.glow(0, 700, 1600, '#7F95AB', 0.10, sy=0.5)
    for cx, cy, h in ((-1720, -860, 240), (1730, -880, 180)):
        p.path(ellipse_d(cx, cy - 10, 90, 34), PAL['brass'], 't')
        p.path(rrect_d(cx - 44, cy, cx + 44, cy + h, 10), PAL['ivory'], 't')
        p.path(poly_d([(cx - 44, cy + h - 30), (cx - 30, cy + h - 90), (cx - 26, cy + h - 20)]), PAL['bone'], None)
        p.path(poly_d([(cx + 44, cy + 70), (cx + 18, cy + 110), (cx + 44, cy + 150)]), PAL['bone'], None)
        p.glow(cx, cy + h + 50, 140, '#F7D08A', 0.55)
        p.path(smooth_d([(cx, cy + h + 4), (cx - 18, cy + h + 40), (cx, cy + h + 100), (cx + 18, cy + h + 40)]),
               PAL['fire'], 'h')
        p.path(smooth_d([(cx, cy + h + 10), (cx - 8, cy + h + 36), (cx, cy + h + 70), (cx + 8, cy + h + 36)]),
               PAL['firecore'], None)
    # vignette
    g = p.rad(0, 0, 2300, [(0.55, '#0B0B10', 0), (1, '#0B0B10', 0.75)], sy=0.62)
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), g, None)
    return p.save('spirit_board/backdrop.svg', 'Whizzer Board backdrop: the dark table by candlelight, 3840 x 2160.')


def board():
    W, H = 3300, 1900
    p = Pic(W + 80, H + 80, seed=11)
    outer = rrect_d(-W / 2, -H / 2, W / 2, H / 2, 130)
    p.shadow(outer, 14, 0.5)
    p.path(outer, PAL['wood1'], 'o')
    p.path(rrect_d(-W / 2 + 14, -H / 2 + 40, W / 2 - 14, H / 2 - 14, 120), PAL['wood2'], None)
    p.path(rrect_d(-W / 2 + 14, -H / 2 + 14, W / 2 - 14, -H / 2 + 60, 30), PAL['wood0'], None)
    face = rrect_d(-W / 2 + 70, -H / 2 + 70, W / 2 - 70, H / 2 - 70, 90)
    p.path(face, PAL['bone'], 't')
    p.path(rrect_d(-W / 2 + 70, -H / 2 + 70, W / 2 - 70, 200, 90), PAL['bone'], None)
    # light from the upper left, a worn pale middle
    p.glow(-500, 350, 1500, '#EFE6D2', 0.75, sy=0.55)
    p.path(rrect_d(-W / 2 + 96, -H / 2 + 96, W / 2 - 96, H / 2 - 96, 76), 'none', None,
           'stroke="#5A3E2B" stroke-width="6"')
    # grain of the varnished face
    segs = []
    for k in range(26):
        y = -H / 2 + 160 + k * 62 + p.rng.uniform(-12, 12)
        segs.append([(-W / 2 + 160 + j * 300, y + p.rng.uniform(-6, 6)) for j in range(11)])
    p.lines(segs, PAL['wood2'], 2, 'stroke-opacity="0.35"')
    # corner ornaments: holly at the lower corners, a goat's head with a star between YES and NO
    for sx in (-1, 1):
        cx, cy = sx * 1420, -780
        for a in (20, 80, 140):
            r = math.radians(a if sx > 0 else 180 - a)
            lx, ly = cx + 70 * math.cos(r), cy + 70 * math.sin(r)
            p.path(smooth_d([(cx, cy), (lx - 20, ly + 25), (lx + 30 * math.cos(r), ly + 30 * math.sin(r)),
                             (lx + 20, ly - 25)]), PAL['pine0'], 'h')
        for dx, dy in ((-14, 8), (14, 10), (0, -12)):
            p.path(circle_d(cx + dx, cy + dy, 15), PAL['berry'], 'h')
    gx, gy = 0, 700
    head = smooth_d([(gx - 70, gy + 60), (gx - 40, gy - 20), (gx - 18, gy - 110), (gx, gy - 130),
                     (gx + 18, gy - 110), (gx + 40, gy - 20), (gx + 70, gy + 60), (gx, gy + 40)])
    p.path(head, PAL['wood0'], 'h')
    for sx in (-1, 1):
        p.path(smooth_d([(gx + sx * 40, gy + 50), (gx + sx * 130, gy + 120), (gx + sx * 190, gy + 60),
                         (gx + sx * 150, gy + 85), (gx + sx * 60, gy + 70)]), PAL['wood0'], 'h')
        p.path(ellipse_d(gx + sx * 26, gy + 10, 12, 8), PAL['fresh'], None)
    star = []
    for i in range(10):
        r = 46 if i % 2 == 0 else 19
        a = math.radians(90 + 36 * i)
        star.append((gx + r * math.cos(a), gy + 165 + r * math.sin(a)))
    p.path(poly_d(star), PAL['blood'], 'h')
    p.path(smooth_d(arc_pts(0, 470, 1560, 380, 8, 172, 16), close=False), 'none', None,
           'stroke="#5A3E2B" stroke-width="4" stroke-dasharray="6 22" stroke-opacity="0.7"')
    # glyphs
    black, red = [], []
    for ch, (x, y, t) in letter_places().items():
        (red if ch in RED else black).append(glyph_d(ch, x, y, GH, t))
    for ch, (x, y) in number_places().items():
        black.append(glyph_d(ch, x, y, GH))
    black.append(word_d('GOOD BYE', 0, -650, GH, gap=0.34))
    black.append(word_d('YES', -1450, 800, GH, gap=0.2, aspect=0.62))
    black.append(word_d('NO', 1450, 800, GH, gap=0.2, aspect=0.62))
    # number row rule and the underline of GOOD BYE
    p.path('M-1500,-440 L1500,-440 M-1500,-224 L1500,-224', 'none', None, 'stroke="#5A3E2B" stroke-width="4"')
    p.path('M-520,-740 Q0,-790 520,-740', 'none', None, 'stroke="#5A3E2B" stroke-width="5"')
    for d in black:
        p.path(d, 'none', None, 'stroke="#0B0B10" stroke-width="17" stroke-linecap="round" stroke-linejoin="round"')
    for d in red:
        p.path(d, 'none', None, 'stroke="#3B2A20" stroke-width="23" stroke-opacity="0.35" '
               'stroke-linecap="round" stroke-linejoin="round"')
        p.path(d, 'none', None, 'stroke="#8C0F0F" stroke-width="17" stroke-linecap="round" stroke-linejoin="round"')
    # the wrong details: a run of dried blood from the O, a thumbprint by T, a burnt corner
    ox, oy, _ = letter_places()['O']
    p.path(smooth_d([(ox - 20, oy - 62), (ox - 14, oy - 140), (ox - 22, oy - 230), (ox - 6, oy - 236),
                     (ox + 2, oy - 140), (ox + 8, oy - 62)]), PAL['blood'], None, 'fill-opacity="0.85"')
    tx, ty, _ = letter_places()['T']
    for k in range(5):
        p.path(ellipse_d(tx + 120, ty - 110, 46 - 8 * k, 56 - 9 * k), 'none', None,
               'stroke="#8C0F0F" stroke-width="4" stroke-opacity="0.45"')
    p.path(smooth_d([(-W / 2 + 96, H / 2 - 330), (-W / 2 + 150, H / 2 - 200), (-W / 2 + 300, H / 2 - 120),
                     (-W / 2 + 420, H / 2 - 96), (-W / 2 + 96, H / 2 - 96)]), PAL['wood1'], None, 'fill-opacity="0.45"')
    # warm rim light inside the lower edge
    p.rim('M%s,%s L%s,%s' % (f(-W / 2 + 150), f(-H / 2 + 24), f(W / 2 - 150), f(-H / 2 + 24)), 4, 0.7)
    return p.save('spirit_board/spirit_board.svg', 'The talking board, 3300 x 1900 in a 3380 x 1980 frame; '
                  'glyphs at the marker places of the scene, board-local = SVG (x + 1690, 990 - y).')


def planchette():
    p = Pic(460, 580, 230, 285, seed=3)
    heart = smooth_d([(0, 250), (-120, 240), (-205, 150), (-200, 20), (-120, -120), (0, -270),
                      (120, -120), (200, 20), (205, 150), (120, 240)])
    p.shadow(heart, 10, 0.5)
    p.path(heart, PAL['wood1'], 't')
    p.path(smooth_d([(0, 238), (-112, 226), (-190, 140), (-180, 40), (-110, -20), (0, 30), (110, -20), (180, 40),
                     (190, 140), (112, 226)]), PAL['wood2'], None)
    p.path(smooth_d([(-150, -40), (-60, -140), (0, -200), (60, -140), (150, -40), (0, -120)]), PAL['wood0'],
           None, 'fill-opacity="0.7"')
    segs = [[(-150 + 40 * j, 120 - 60 * k + (j % 2) * 6) for j in range(8)] for k in range(5)]
    p.lines(segs, PAL['wood0'], 2, 'stroke-opacity="0.5"')
    # the glass eye: a brass ring round a clear lens, a faint iris swimming in it
    p.path(circle_d(0, 0, 92) + ' ' + circle_d(0, 0, 72), PAL['brass'], 't', 'fill-rule="evenodd"')
    p.path(circle_d(0, 0, 86) + ' ' + circle_d(0, 0, 78), PAL['brasshi'], None, 'fill-rule="evenodd"')
    p.path(circle_d(0, 0, 72), '#C9D6DF', None, 'fill-opacity="0.14"')
    p.path(circle_d(6, -4, 34), 'none', None, 'stroke="#8C0F0F" stroke-width="3" stroke-opacity="0.35"')
    p.path(circle_d(6, -4, 12), '#0B0B10', None, 'fill-opacity="0.25"')
    p.path('M-40,44 Q-20,60 10,58', 'none', None, 'stroke="#FFFFFF" stroke-width="6" stroke-opacity="0.7" stroke-linecap="round"')
    for x, y in ((-150, 150), (150, 150), (0, -210)):
        p.path(circle_d(x, y, 11), PAL['brass'], 'h')
    p.rim(smooth_d([(-190, 10), (-110, -125), (0, -255), (110, -125), (190, 10)], close=False), 4, 0.8)
    return p.save('spirit_board/planchette.svg', 'The planchette on the board, 460 x 520; the glass eye (the '
                  'reading point) is the pivot.'), p.pivot()


def plaque():
    p = Pic(860, 210, seed=4)
    d = rrect_d(-400, -80, 400, 80, 26)
    p.shadow(d, 7, 0.5)
    p.path(d, PAL['brass'], 't')
    p.path(rrect_d(-392, -10, 392, 72, 20), PAL['brasshi'], None, 'fill-opacity="0.55"')
    p.path(rrect_d(-360, -50, 360, 50, 12), 'none', None, 'stroke="#5A3E2B" stroke-width="3"')
    for x in (-375, 375):
        p.path(circle_d(x, 0, 11), PAL['brasshi'], 'h')
        p.path('M%s,-7 L%s,7' % (f(x - 7), f(x + 7)), 'none', None, 'stroke="#0B0B10" stroke-width="2"')
    # engraved script too worn to read (the message line carries the words)
    segs = []
    for row, y in enumerate((20, -20)):
        x = -300 + row * 30
        while x < 300 - row * 30:
            w = p.rng.uniform(20, 60)
            segs.append([(x, y + p.rng.uniform(-4, 4)), (x + w * 0.5, y + 10), (x + w, y + p.rng.uniform(-4, 4))])
            x += w + p.rng.uniform(14, 24)
    p.lines(segs, PAL['wood0'], 5)
    p.rim('M-370,-72 L370,-72', 3, 0.8)
    return p.save('spirit_board/plaque.svg', 'Brass plaque below the board, 860 x 210.')


if __name__ == '__main__':
    backdrop(); board(); planchette(); plaque()
