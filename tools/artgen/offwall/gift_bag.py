#!/usr/bin/env python3
# "Santa's gift bag": the sack on the hearth, its three-dial brass padlock, the dial strips, the
# column mask that hides the strips outside their windows, the arrows, the tag, the opened sack and
# the three ornaments inside it.
import math
import random
from common import Pic, PAL, f, poly_d, rrect_d, ellipse_d, circle_d, smooth_d, arc_pts, glyph_d, word_d

LOCK = (-250, -150)        # padlock centre, screen units
WIN_X = (-300, 0, 300)     # window centres, lock-local
WIN = (190, 210)           # window size
DIAL_SCALE = 0.4
PITCH, REST = 539.6, -2743  # dial strip geometry (local units of the 0.4 window parent)
MASK_W = 880
# the cloth is drawn in the blood reds and then glazed with wood brown: old red-brown sacking
CLOTH, CLOTH_LIT, CLOTH_SH, CLOTH_DK = '#8C0F0F', '#B3121B', '#560909', '#2A0505'


def glaze(p, d):
    p.path(d, '#5A3E2B', None, 'fill-opacity="0.5"')


def draw_backdrop(p):
    rng = random.Random(31)
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), PAL['night0'], None)
    # the firebox wall: soot-black bricks, the fire glowing round the right
    for r in range(14):
        y0 = -200 + r * 95
        off = 0 if r % 2 else 110
        for c in range(-1, 18):
            x0 = -1920 + c * 220 + off
            col = ('#1A1616', '#231C19', '#1E1B1D')[rng.randrange(3)]
            p.path(rrect_d(x0 + 6, y0 + 6, x0 + 214, y0 + 89, 8), col, None)
    p.path(rrect_d(-1930, -1090, 1930, -180, 0), '#3A3430', 'o')          # hearth stone
    for r, y in enumerate((-180, -420, -720)):
        p.path('M-1930,%s L1930,%s' % (f(y), f(y)), 'none', None, 'stroke="#0B0B10" stroke-width="6"')
        for k in range(-8, 9):
            x = k * 300 + (r % 2) * 150
            p.path('M%s,%s L%s,%s' % (f(x * (1 + 0.15 * r)), f(y), f(x * (1 + 0.15 * (r + 1))), f(y - 260 - 40 * r)),
                   'none', None, 'stroke="#0B0B10" stroke-width="5"')
    p.glow(1400, 200, 1700, '#D9622B', 0.35, sy=0.8)
    p.glow(1700, -100, 900, '#F2A541', 0.3)
    # ash and embers
    emb = [[(x, y), (x + 4, y + 1)] for x, y in [(rng.uniform(-1900, 1900), rng.uniform(-1060, -200)) for _ in range(60)]]
    p.lines(emb, PAL['snowsh'], 7, 'stroke-opacity="0.4"')
    emb = [[(x, y), (x + 3, y)] for x, y in [(rng.uniform(600, 1900), rng.uniform(-600, -200)) for _ in range(25)]]
    p.lines(emb, PAL['ember'], 9)
    g = p.rad(0, 0, 2300, [(0.55, '#0B0B10', 0), (1, '#0B0B10', 0.75)], sy=0.62)
    p.path(rrect_d(-1920, -1080, 1920, 1080, 0), g, None)


def slump_creases(p):
    """Creases where the sack's weight sits on the stones (both sacks)."""
    for y, x0, x1 in ((-640, -1100, -620), (-720, -980, -420), (-600, 200, 700), (-760, 80, 620)):
        p.path('M%s,%s Q%s,%s %s,%s' % (f(x0), f(y), f((x0 + x1) / 2), f(y - 70), f(x1), f(y + 10)), 'none', None,
               'stroke="#0B0B10" stroke-width="5" stroke-opacity="0.75"')


def soot_stain(p):
    """Soot along the bottom: the dark wet stain seeping out (both sacks)."""
    p.path(smooth_d([(-760, -520), (-640, -460), (-520, -500), (-460, -620), (-600, -700), (-760, -660)]), '#2A0505', None,
           'fill-opacity="0.8"')


def pressing_hand(p, hx, hy, s=1.0, turn=0.0):
    """Something inside pressing out: a hand, the cloth stretched tight over the palm and the fingers
    (a little too long), tension lines pulled out from each fingertip. (hx, hy) is the palm's middle;
    s scales it, turn (degrees, anticlockwise) tilts it."""
    c, sn = math.cos(math.radians(turn)), math.sin(math.radians(turn))

    def at(dx, dy):
        return hx + s * (dx * c - dy * sn), hy + s * (dx * sn + dy * c)

    fingers = [(at(*b), at(*t)) for b, t in (((-120, 60), (-250, 200)), ((-70, 110), (-130, 370)),
                                             ((0, 120), (10, 400)), ((70, 110), (140, 360)), ((120, 40), (270, 120)))]
    for (bx, by), (tx, ty) in fingers:
        ang = math.atan2(ty - by, tx - bx)
        for a in (-35, 0, 35):
            r = ang + math.radians(a)
            p.path('M%s,%s L%s,%s' % (f(tx + 30 * s * math.cos(r)), f(ty + 30 * s * math.sin(r)),
                                      f(tx + 200 * s * math.cos(r)), f(ty + 200 * s * math.sin(r))), 'none', None,
                   'stroke="#0B0B10" stroke-width="4" stroke-opacity="0.5"')
    fd = ' '.join('M%s,%s L%s,%s' % (f(bx), f(by), f(tx), f(ty)) for (bx, by), (tx, ty) in fingers)
    palm = smooth_d([at(-170, 60), at(-150, -150), at(0, -200), at(150, -140), at(180, 50), at(60, 150), at(-60, 150)])
    p.path(fd, 'none', None, 'stroke="#0B0B10" stroke-width="%s" stroke-linecap="round"' % f(86 * s))
    p.path(palm, CLOTH_LIT, 'h', 'stroke-width="%s"' % f(8 * s))
    p.path(fd, 'none', None, 'stroke="#B3121B" stroke-width="%s" stroke-linecap="round"' % f(78 * s))
    p.path(palm, CLOTH_LIT)
    # shade on the far side of each finger and of the palm; a rubbed-pale knuckle on each tip
    for (bx, by), (tx, ty) in fingers:
        ang = math.atan2(ty - by, tx - bx)
        ox, oy = 18 * s * math.sin(ang), -18 * s * math.cos(ang)
        p.path('M%s,%s L%s,%s' % (f(bx + ox), f(by + oy), f(tx + ox), f(ty + oy)), 'none', None,
               'stroke="#8C0F0F" stroke-width="%s" stroke-linecap="round"' % f(36 * s))
        p.path(circle_d(tx - 10 * s, ty + 6 * s, 16 * s), '#D9622B', None, 'fill-opacity="0.45"')
    p.path(smooth_d([at(40, -180), at(160, -130), at(180, 50), at(90, -50)]), CLOTH, None)
    p.path(smooth_d([at(-130, -60), at(-30, -140), at(-100, 10)]), '#D9622B', None, 'fill-opacity="0.35"')


def sewn_patch(p, px, py):
    """A patch sewn over a tear, cross stitches in bone thread."""
    patch = poly_d([(px - 150, py - 120), (px + 140, py - 140), (px + 160, py + 120), (px - 130, py + 150)])
    p.path(patch, '#5A3E2B', 't')
    p.path(poly_d([(px + 20, py - 132), (px + 140, py - 140), (px + 160, py + 120), (px + 40, py + 132)]), '#3B2A20', None)
    st = []
    for k in range(7):
        t = k / 6.0
        for (ax, ay), (bx, by) in (((px - 150, py - 120), (px + 140, py - 140)), ((px - 130, py + 150), (px + 160, py + 120)),
                                   ((px - 150, py - 120), (px - 130, py + 150))):
            x, y = ax + (bx - ax) * t, ay + (by - ay) * t
            st.append([(x - 12, y - 12), (x + 12, y + 12)]); st.append([(x - 12, y + 12), (x + 12, y - 12)])
    p.lines(st, PAL['bone'], 5)


def cord(p, d):
    """The sack's cord: hemp over a dark outline, its twist as a dashed pale line."""
    p.path(d, 'none', None, 'stroke="#0B0B10" stroke-width="30" stroke-linecap="round"')
    p.path(d, 'none', None, 'stroke="#8A6446" stroke-width="18" stroke-linecap="round"')
    p.path(d, 'none', None, 'stroke="#B08D57" stroke-width="6" stroke-linecap="round" stroke-dasharray="18 22"')


def tied_sack_body(p):
    """The same sack as the opened one, still tied: the slumped belly on the hearth (its footprint,
    tones, patch, stain and creases are the opened sack's, so only the top changes when it opens),
    gathered up to a neck under the padlock's shackle, the cord wound round it and knotted, the
    gathered cloth standing up above. Another hand presses out low on the left."""
    p.path(ellipse_d(-310, -930, 1120, 120), '#0B0B10', None, 'fill-opacity="0.6"')
    body = smooth_d([(-520, 690), (-560, 580), (-760, 500), (-1000, 300), (-1160, -60), (-1210, -420), (-1210, -700),
                     (-1120, -905), (-820, -975), (-250, -1000), (330, -975), (690, -905), (800, -690), (830, -360),
                     (760, 80), (560, 380), (120, 560), (20, 690), (-250, 660)])
    # the gathered cloth above the tie: pleats fanning out, the crumpled mouth at the top
    tuft = smooth_d([(-530, 640), (-620, 780), (-780, 880), (-720, 960), (-560, 930), (-460, 1010), (-330, 960),
                     (-240, 1030), (-130, 960), (0, 1000), (90, 920), (250, 940), (230, 830), (40, 720), (30, 640)])
    p.path(tuft, CLOTH, 'o')
    cid = p.clip(tuft)
    p.group('clip-path="%s"' % cid)
    p.path(smooth_d([(-540, 640), (-800, 900), (-560, 950), (-480, 780)]), CLOTH_LIT, None)
    for x0, x1 in ((-420, -620), (-260, -390), (-120, -180), (20, 40), (60, 250)):
        p.path(poly_d([(x0 - 10, 650), (x1 - 40, 1040), (x1 + 50, 1040), (x0 + 20, 650)]), CLOTH_SH, None)
    p.path(smooth_d([(40, 650), (300, 900), (260, 1040), (120, 1040), (60, 800)]), CLOTH_DK, None, 'fill-opacity="0.8"')
    glaze(p, tuft)
    p.end()
    for x0, x1 in ((-330, -480), (-170, -250), (-40, 0)):
        p.path('M%s,660 Q%s,%s %s,%s' % (f(x0), f((x0 + x1) / 2 - 20), f(820), f(x1), f(960)), 'none', None,
               'stroke="#0B0B10" stroke-width="5" stroke-opacity="0.85"')
    # the crumpled lip of the mouth, pinched shut
    p.lines([[(x, y), (x + dx, y - 50)] for x, y, dx in ((-640, 900, 30), (-420, 975, -10), (-300, 960, 20),
                                                          (-120, 955, -20), (60, 975, 10), (180, 925, -30))],
            '#0B0B10', 4, 'stroke-opacity="0.7"')
    # the body
    cid = p.clip(body)
    p.path(body, CLOTH, 'o')
    p.group('clip-path="%s"' % cid)
    # cel tones as on the opened sack: fire-side shade on the right, the lit belly on the left
    p.path(smooth_d([(-20, 640), (460, 340), (840, -200), (840, -1000), (200, -1010), (360, -600), (250, -100),
                     (60, 300)]), CLOTH_SH, None)
    p.path(smooth_d([(-900, 340), (-1220, -300), (-1160, -760), (-900, -820), (-800, -420), (-720, 0), (-640, 300)]),
           CLOTH_LIT, None)
    p.path(smooth_d([(-1130, -560), (-1120, -820), (-700, -960), (0, -980), (600, -940), (720, -860), (0, -880),
                     (-700, -860)]), CLOTH_DK, None, 'fill-opacity="0.8"')
    for x, y, rx, ry, a in ((-900, -560, 130, 70, 0.3), (-330, 360, 90, 44, 0.22), (420, -720, 110, 50, 0.18)):
        p.path(ellipse_d(x, y, rx, ry), '#D9622B', None, 'fill-opacity="%s"' % f(a))
    # gather folds fanning down from the tie: a shade wedge and a crease each
    for x0, x1, bend in ((-500, -1000, -40), (-420, -760, -30), (-320, -430, 20), (-200, -60, 40), (-80, 330, 50),
                         (10, 640, 30)):
        mid = (x0 + (x1 - x0) * 0.45 + bend, 60)
        spine = [(x0, 620), mid, (x1, -720)]
        wedge = smooth_d([(x0 - 10, 630), (mid[0] + 40, 80), (x1 + 30, -730), (mid[0] + 80, 40), (x0 + 30, 630)])
        p.path(wedge, CLOTH_SH, None, 'fill-opacity="0.85"')
        p.path(smooth_d(spine, close=False), 'none', None, 'stroke="#0B0B10" stroke-width="5" stroke-opacity="0.85"')
    slump_creases(p)
    pressing_hand(p, -960, -320, 0.62, 18)
    soot_stain(p)
    glaze(p, body)
    p.end()
    sewn_patch(p, 380, -360)
    p.path(body, 'none', 'o')
    # the cord wound twice round the neck and knotted on the left, its ends hanging down the shoulder
    cord(p, 'M-540,650 Q-250,590 40,650')
    cord(p, 'M-540,695 Q-250,635 40,695')
    cord(p, smooth_d([(-560, 670), (-660, 560), (-640, 420), (-600, 340)], close=False))
    cord(p, smooth_d([(-560, 670), (-720, 620), (-790, 480), (-830, 400)], close=False))
    cord(p, 'M-600,700 Q-600,630 -545,640 Q-505,665 -540,700 Q-575,720 -600,690')      # the knot's loop
    cord(p, 'M-610,650 Q-570,690 -520,670')
    for x, y in ((-600, 340), (-830, 400)):      # frayed ends
        p.lines([[(x, y), (x + dx, y - 40)] for dx in (-14, 0, 14)], '#8A6446', 6)


def draw_lock(p):
    lx, ly = LOCK
    # shackle through the cord
    sh = 'M%s,%s L%s,%s A300,300 0 0 0 %s,%s L%s,%s' % (f(lx - 300), f(ly + 300), f(lx - 300), f(ly + 520),
                                                         f(lx + 300), f(ly + 520), f(lx + 300), f(ly + 300))
    p.path(sh, 'none', None, 'stroke="#0B0B10" stroke-width="96" stroke-linecap="round"')
    p.path(sh, 'none', None, 'stroke="#8A8A8F" stroke-width="84" stroke-linecap="round"')
    p.path(sh, 'none', None, 'stroke="#2B2B2E" stroke-width="40" stroke-linecap="round" transform="translate(12 -8)"')
    p.path(sh, 'none', None, 'stroke="#C9D6DF" stroke-width="12" stroke-linecap="round" stroke-opacity="0.6" transform="translate(-22 6)"')
    body = rrect_d(lx - 500, ly - 330, lx + 500, ly + 330, 90)
    p.shadow(body, 14, 0.5)
    p.path(body, PAL['brass'], 'o')
    p.path(rrect_d(lx - 480, ly + 120, lx + 480, ly + 310, 70), PAL['brasshi'], None, 'fill-opacity="0.5"')
    p.path(rrect_d(lx - 480, ly - 310, lx + 480, ly - 150, 70), '#7A6038', None)
    # engraved holly border and screws
    p.path(rrect_d(lx - 450, ly - 290, lx + 450, ly + 290, 60), 'none', None, 'stroke="#5A3E2B" stroke-width="4"')
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = lx + sx * 420, ly + sy * 255
            p.path(circle_d(x, y, 16), PAL['brasshi'], 'h')
            p.path('M%s,%s L%s,%s' % (f(x - 10), f(y - 6), f(x + 10), f(y + 6)), 'none', None, 'stroke="#0B0B10" stroke-width="3"')
    # window frames (the holes themselves are in the mask)
    for wx in WIN_X:
        x, y = lx + wx, ly
        p.path(rrect_d(x - WIN[0] / 2 - 22, y - WIN[1] / 2 - 22, x + WIN[0] / 2 + 22, y + WIN[1] / 2 + 22, 22),
               '#6E5530', 't')
        p.path(rrect_d(x - WIN[0] / 2, y - WIN[1] / 2, x + WIN[0] / 2, y + WIN[1] / 2, 10), '#0B0B10', None)
    # a keyhole nobody has the key to, and a scratch of blood on the brass
    p.path(smooth_d([(lx + 360, ly + 160), (lx + 420, ly + 120), (lx + 450, ly + 30), (lx + 430, ly + 100)]),
           PAL['blood'], None, 'fill-opacity="0.8"')


def backdrop():
    p = Pic(3840, 2160)
    draw_backdrop(p)
    return p.save('gift_bag/backdrop.svg', "Santa's gift bag backdrop: the hearth by the fire, 3840 x 2160.")


def sack_closed():
    p = Pic(3840, 2160)
    tied_sack_body(p)
    draw_lock(p)
    return p.save('gift_bag/sack_closed.svg', 'The tied sack with its padlock, full-screen frame (pivot = screen centre).')




def open_sack_body(p):
    """The opened sack: heavy worn red-brown cloth slumped on the hearth, its mouth rolled open. The
    ornaments (their own sprites at y 430..860) stand in the dark of the mouth above the front cuff."""
    rng = random.Random(33)
    cx = -250
    p.path(ellipse_d(cx - 60, -930, 1120, 120), '#0B0B10', None, 'fill-opacity="0.6"')
    body_pts = [(-880, 560), (-830, 380), (-1020, 120), (-1170, -300), (-1210, -700), (-1120, -905), (-820, -975),
                (-250, -1000), (330, -975), (690, -905), (800, -690), (760, -280), (580, 110), (350, 380),
                (390, 560), (-250, 600)]
    body = smooth_d(body_pts)
    # the back wall of the mouth: the inside of the cloth, seen over the hole
    back = smooth_d([(-920, 520), (-970, 780), (-700, 950), (-470, 1010), (-250, 980), (-20, 1010), (250, 950),
                     (440, 790), (410, 520), (-250, 560)])
    p.path(back, CLOTH_SH, 'o')
    p.path(smooth_d([(-880, 560), (-900, 760), (-640, 880), (-250, 910), (120, 880), (390, 760), (370, 560),
                     (-250, 600)]), CLOTH_DK, None)
    glaze(p, back)
    # ragged hem along the top of the back wall
    hem = [(-900 + 44 * k, 0) for k in range(31)]
    hem = [(x, 770 + 190 * math.sin(math.pi * (x + 900) / 1320) + rng.uniform(-12, 12)) for x, _ in hem]
    p.lines([[(x, y), (x + rng.uniform(-8, 8), y - 26 - rng.uniform(0, 20))] for x, y in hem[2:-3:2]], '#0B0B10', 5, 'stroke-opacity="0.6"')
    # the hole itself, deepest at the back
    hole = smooth_d([(-880, 480), (-900, 720), (-570, 860), (-250, 880), (100, 860), (400, 720), (390, 480),
                     (-250, 400)])
    g = p.rad(cx, 560, 680, [(0, '#0B0B10', 1), (0.75, '#0B0B10', 1), (1, '#2A0505', 1)], sy=0.5)
    p.path(hole, g, 't')
    # the body
    cid = p.clip(body)
    p.path(body, CLOTH, 'o')
    p.group('clip-path="%s"' % cid)
    # cel tones: light from the fire on the right, lit belly on the left from the room
    p.path(smooth_d([(120, 400), (480, 300), (820, -200), (840, -1000), (200, -1010), (360, -600), (300, -100)]),
           CLOTH_SH, None)
    p.path(smooth_d([(-1000, 240), (-1220, -300), (-1160, -760), (-900, -820), (-780, -420), (-700, 0),
                     (-760, 250)]), CLOTH_LIT, None)
    p.path(smooth_d([(-1130, -560), (-1120, -820), (-700, -960), (0, -980), (600, -940), (720, -860), (0, -880),
                     (-700, -860)]), CLOTH_DK, None, 'fill-opacity="0.8"')
    # worn, rubbed-pale patches of the cloth
    for x, y, rx, ry, a in ((-900, -560, 130, 70, 0.3), (-330, 60, 90, 44, 0.22), (420, -720, 110, 50, 0.18)):
        p.path(ellipse_d(x, y, rx, ry), '#D9622B', None, 'fill-opacity="%s"' % f(a))
    # gather folds from the mouth down into the belly: a shade wedge and a crease each
    for x0, x1, bend in ((-760, -980, -60), (-560, -700, -40), (-330, -380, 30), (-120, -60, 60), (120, 260, 70),
                         (300, 560, 40)):
        spine = [(x0, 370), (x0 + (x1 - x0) * 0.4 + bend, 40), (x1, -420)]
        wedge = smooth_d([(x0 - 10, 380), (x0 + (x1 - x0) * 0.4 + bend + 40, 60), (x1 + 30, -430),
                          (x0 + (x1 - x0) * 0.4 + bend + 80, 20), (x0 + 40, 380)])
        p.path(wedge, CLOTH_SH, None, 'fill-opacity="0.85"')
        p.path(smooth_d(spine, close=False), 'none', None, 'stroke="#0B0B10" stroke-width="5" stroke-opacity="0.85"')
    slump_creases(p)
    pressing_hand(p, -560, -300)
    soot_stain(p)
    glaze(p, body)
    p.end()
    sewn_patch(p, 380, -360)
    p.path(body, 'none', 'o')
    # the front cuff: the cloth rolled outward round the mouth, worn paler on its crest
    cuff = smooth_d([(-920, 560), (-930, 420), (-700, 330), (-250, 300), (250, 330), (440, 420), (430, 560),
                     (250, 470), (-250, 430), (-720, 470)])
    p.path(cuff, CLOTH, 'o')
    p.path(smooth_d([(-880, 520), (-840, 470), (-500, 430), (-250, 420), (100, 440), (380, 500), (400, 540),
                     (100, 470), (-250, 450), (-720, 490)]), CLOTH_LIT, None)
    p.path(smooth_d([(-900, 420), (-700, 350), (-250, 320), (250, 350), (430, 430), (250, 380), (-250, 350),
                     (-720, 390)]), CLOTH_SH, None)
    glaze(p, cuff)
    for x in (-700, -470, -240, 0, 220):      # the cuff's own creases
        p.path('M%s,%s Q%s,%s %s,%s' % (f(x), f(330 if abs(x + 250) > 300 else 310), f(x + 30), f(390), f(x + 10), f(445)),
               'none', None, 'stroke="#0B0B10" stroke-width="4" stroke-opacity="0.8"')
    fray = [[(x, 320 - 0.00012 * (x + 250) ** 2 * 0 - abs(x + 250) * 0.06), (x + rng.uniform(-14, 14), 270 - abs(x + 250) * 0.06)]
            for x in range(-820, 360, 70)]
    p.lines(fray, '#0B0B10', 4, 'stroke-opacity="0.55"')
    p.rim(smooth_d([(-900, 470), (-700, 480), (-250, 455), (200, 480), (400, 530)], close=False), 4, 0.55)
    # the loose cord lying on the hearth
    cord(p, smooth_d([(300, 360), (620, 200), (760, -600), (950, -900), (1200, -880)], close=False))


def sack_open():
    p = Pic(3840, 2160)
    open_sack_body(p)
    # the padlock lies open on the stones
    lx, ly = 700, -820
    p.group('transform="rotate(12 %s %s)"' % (f(lx), f(ly)))
    sh = 'M%s,%s A110,110 0 0 1 %s,%s' % (f(lx - 120), f(ly + 110), f(lx + 100), f(ly + 150))
    p.path(sh, 'none', None, 'stroke="#0B0B10" stroke-width="46" stroke-linecap="round"')
    p.path(sh, 'none', None, 'stroke="#8A8A8F" stroke-width="34" stroke-linecap="round"')
    p.path(sh, 'none', None, 'stroke="#C9D6DF" stroke-width="8" stroke-opacity="0.6" stroke-linecap="round"')
    body = rrect_d(lx - 200, ly - 130, lx + 200, ly + 130, 40)
    p.shadow(body, 10, 0.5)
    p.path(body, PAL['brass'], 't')
    p.path(rrect_d(lx - 186, ly + 40, lx + 186, ly + 116, 30), PAL['brasshi'], None, 'fill-opacity="0.5"')
    p.path(rrect_d(lx - 186, ly - 116, lx + 186, ly - 60, 30), '#7A6038', None)
    for wx in (-120, 0, 120):
        p.path(rrect_d(lx + wx - 38, ly - 42, lx + wx + 38, ly + 42, 6), '#0B0B10', None)
        p.path(rrect_d(lx + wx - 30, ly - 34, lx + wx + 30, ly + 34, 4), PAL['bone'], None)
    p.path(body, 'none', 't')
    p.end()
    return p.save('gift_bag/sack_open.svg', 'The opened sack, full-screen frame (pivot = screen centre).')


def dial_mask():
    """The tied sack, the lock and the backdrop again, in the column the strips can reach, with the
    three windows cut out: drawn over the strips so they only show through the windows."""
    lx, ly = LOCK
    p = Pic(MASK_W, 2160, MASK_W / 2, 1080 - ly)
    hole = ' '.join(rrect_d(wx - WIN[0] / 2, -WIN[1] / 2, wx + WIN[0] / 2, WIN[1] / 2, 10) for wx in WIN_X)
    cid = p.uid('c')
    p.defs.append('<clipPath id="%s"><path clip-rule="evenodd" d="%s %s"/></clipPath>' % (
        cid, rrect_d(-MASK_W / 2, -1080 - ly, MASK_W / 2, 1080 - ly, 0), hole))
    p.group('clip-path="url(#%s)"' % cid)
    p.group('transform="translate(%s %s)"' % (f(-lx), f(-ly)))
    draw_backdrop(p)
    tied_sack_body(p)
    draw_lock(p)
    p.end(); p.end()
    # glass over the windows: darker at the top and bottom so the wheels read round
    for wx in WIN_X:
        g = p.lin(0, -WIN[1] / 2, 0, WIN[1] / 2, [(0, '#0B0B10', 0.7), (0.3, '#0B0B10', 0), (0.7, '#0B0B10', 0),
                                                  (1, '#0B0B10', 0.75)])
        p.path(rrect_d(wx - WIN[0] / 2, -WIN[1] / 2, wx + WIN[0] / 2, WIN[1] / 2, 10), g, None)
        p.path('M%s,%s L%s,%s' % (f(wx - WIN[0] / 2 + 20), f(WIN[1] / 2 - 30), f(wx - WIN[0] / 2 + 50), f(WIN[1] / 2 - 16)),
               'none', None, 'stroke="#FFFFFF" stroke-width="6" stroke-opacity="0.5" stroke-linecap="round"')
    return p.save('gift_bag/sack_dial_mask.svg', 'Mask over the dial strips: the column x -440..440 round the lock '
                  'centre, full screen height, windows cut out; placed at the lock centre.'), p.pivot()


def dial_strip():
    """Digits 9, 0..9, 0, 1 down a bone wheel; digit d at local y 2743 - 539.6 d, so at the rest y
    -2743 the window shows 0. Local units of the 0.4 window parent."""
    top, bot = 2743 + PITCH + 330, 2743 - PITCH * 11 - 330
    W = 520
    p = Pic(W, top - bot, W / 2, top)
    p.path(rrect_d(-230, bot + 10, 230, top - 10, 0), PAL['bone'], None, 'stroke="#0B0B10" stroke-width="10"')
    p.path(rrect_d(-230, bot + 10, -150, top - 10, 0), PAL['ivory'], None)
    p.path(rrect_d(150, bot + 10, 230, top - 10, 0), '#A99F89', None)
    ds = []
    for i, d in enumerate([9] + list(range(10)) + [0, 1]):
        y = 2743 - PITCH * (i - 1)
        ds.append(glyph_d(str(d), 0, y, 340, aspect=0.62))
        p.path('M-230,%s L230,%s' % (f(y - PITCH / 2), f(y - PITCH / 2)), 'none', None, 'stroke="#8A6446" stroke-width="8"')
    p.path(' '.join(ds), 'none', None, 'stroke="#0B0B10" stroke-width="46" stroke-linecap="round" stroke-linejoin="round"')
    return p.save('gift_bag/sack_dial.svg', 'A dial strip of the sack padlock (local units of the 0.4 window parent).'), p.pivot()


def arrow(up):
    p = Pic(180, 130)
    s = 1 if up else -1
    tri = poly_d([(-62, -34 * s), (62, -34 * s), (0, 40 * s)])
    p.shadow(tri, 5, 0.45)
    p.path(tri, PAL['brass'], 't')
    p.path(poly_d([(-38, -22 * s), (0, 30 * s), (-10, -22 * s)]), PAL['brasshi'], None)
    if up:
        p.rim('M-52,-30 L52,-30', 3, 0.9)
    else:
        p.rim('M-40,18 L0,32', 3, 0.9)
    return p.save('gift_bag/dial_%s.svg' % ('up' if up else 'down'), 'Dial arrow %s of the sack padlock.' % ('up' if up else 'down'))


def tag():
    p = Pic(330, 420, 165, 25)          # pivot at the string's knot
    p.path('M0,0 Q-10,-60 0,-120', 'none', None, 'stroke="#0B0B10" stroke-width="12" stroke-linecap="round"')
    p.path('M0,0 Q-10,-60 0,-120', 'none', None, 'stroke="#D8CBB0" stroke-width="6" stroke-linecap="round"')
    t = smooth_d([(-40, -110), (40, -110), (140, -170), (150, -360), (-150, -360), (-140, -170)])
    t = poly_d([(-40, -112), (40, -112), (140, -170), (140, -370), (-140, -370), (-140, -170)])
    p.shadow(t, 6, 0.5)
    p.path(t, PAL['ivory'], 't')
    # scorched edges
    p.path(poly_d([(-140, -300), (-110, -330), (-60, -340), (-20, -370), (-140, -370)]), '#3B2A20', None, 'fill-opacity="0.85"')
    p.path(poly_d([(140, -170), (100, -150), (110, -200), (140, -230)]), '#3B2A20', None, 'fill-opacity="0.7"')
    p.path(circle_d(0, -140, 14), '#0B0B10', 'h')
    d = word_d('A', -88, -262, 72) + ' ' + word_d('S', 0, -262, 72) + ' ' + word_d('H', 88, -262, 72)
    p.path(d, 'none', None, 'stroke="#8C0F0F" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"')
    p.path(circle_d(-44, -262, 7) + ' ' + circle_d(44, -262, 7), '#8C0F0F', None)
    p.rim('M-130,-362 L130,-362', 3, 0.8)
    return p.save('gift_bag/sack_tag.svg', 'The scorched tag "A . S . H", hanging from its knot.'), p.pivot()


def angel():
    p = Pic(300, 360)
    glass = '#C9D6DF'
    dress = smooth_d([(0, 90), (-50, 40), (-110, -150), (0, -170), (110, -150), (50, 40)])
    for sx in (-1, 1):
        wing = smooth_d([(sx * 20, 60), (sx * 130, 140), (sx * 140, 40), (sx * 90, -40), (sx * 30, 10)])
        p.path(wing, glass, 't', 'fill-opacity="0.55"')
        p.path(smooth_d([(sx * 40, 50), (sx * 110, 110), (sx * 100, 20)], close=False), 'none', None,
               'stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.7"')
    p.path(dress, glass, 't', 'fill-opacity="0.7"')
    p.path(smooth_d([(-20, 60), (-70, -140), (-10, -150), (0, 40)]), '#FFFFFF', None, 'fill-opacity="0.45"')
    p.path(circle_d(0, 125, 42), glass, 't', 'fill-opacity="0.75"')   # the face: smooth glass, nothing on it
    p.path(ellipse_d(0, 178, 44, 12), 'none', None, 'stroke="#E2C48B" stroke-width="6"')
    p.path('M-16,140 Q-8,150 2,146', 'none', None, 'stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.8" stroke-linecap="round"')
    p.rim(smooth_d([(-100, -150), (0, -166), (100, -150)], close=False), 3, 0.8)
    return p.save('gift_bag/glass_angel.svg', 'Glass angel with no face.')


def cane():
    p = Pic(220, 420)
    d = 'M30,-180 L30,110 A60,60 0 0 0 -90,110 L-90,80'
    p.path(d, 'none', None, 'stroke="#0B0B10" stroke-width="46" stroke-linecap="round"')
    p.path(d, 'none', None, 'stroke="#EFE6D2" stroke-width="38" stroke-linecap="round"')
    p.path(d, 'none', None, 'stroke="#B3121B" stroke-width="38" stroke-dasharray="20 26"')
    p.path(poly_d([(11, -178), (49, -178), (30, -205)]), '#EFE6D2', 'h')     # sharpened point
    p.path('M18,-160 L18,90', 'none', None, 'stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.55"')
    p.rim('M44,-150 L44,80', 3, 0.8)
    return p.save('gift_bag/candy_cane.svg', 'Candy cane with a sharpened end.')


def bell():
    p = Pic(280, 320)
    b = 'M-100,-90 Q-90,40 -50,90 Q0,130 50,90 Q90,40 100,-90 Q0,-120 -100,-90 Z'
    p.path('M0,110 L0,150', 'none', None, 'stroke="#B3121B" stroke-width="14"')
    p.path(smooth_d([(-60, 150), (-20, 130), (0, 150), (20, 130), (60, 150), (0, 170)]), PAL['berry'], 'h')
    p.shadow(b, 6, 0.45)
    p.path(b, '#B9C9D6', 't')
    p.path('M-60,-80 Q-60,30 -30,80 Q-45,20 -40,-84 Z', '#FFFFFF', None, 'fill-opacity="0.8"')
    p.path('M40,-86 Q60,20 40,80 Q75,30 86,-86 Z', '#7F95AB', None)
    p.path(circle_d(0, -108, 20), '#7F95AB', 'h')
    p.rim('M-90,-96 Q0,-122 90,-96', 3, 0.8)
    return p.save('gift_bag/silver_bell.svg', 'Silver bell ornament.')


if __name__ == '__main__':
    backdrop(); sack_closed(); sack_open(); print(dial_mask()[1], dial_strip()[1], tag()[1])
    arrow(True); arrow(False); angel(); cane(); bell()
