# Wall 3 props: the dresser's book row (thirteen spines cut from one painting), its drawer, the
# locked lower doors and what they hide.
import math
from w3base import *
from art_oven import _turkey
import globe_side_photo as wall_photo  # noqa: E402  (w3base puts wall0/ on the path)

ROW_X, ROW_Y = -251, 380          # BookRow origin; slot k at local x 46k
SPINE_Y0, SPINE_Y1 = 296, 508     # books stand on the shelf board
PIC_Y0, PIC_Y1 = 346, 490         # the painted band across the spines
LEATHER = ['#3B2A20', '#4A1414', '#1F4D3A', '#1B2A41', '#5A3E2B', '#3A2030', '#2E4057', '#3B2A20', '#4A1414',
           '#1F4D3A', '#5A3E2B', '#1B2A41', '#3A2030']
ROMAN = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI', 'XII', 'XIII']


def slot_x(k):
    return ROW_X + 46 * k


def master_picture(d):
    """The moonlit cabin with the goat on its roof, painted across all thirteen spines."""
    x0, x1 = slot_x(0) - 23, slot_x(12) + 23
    sky = d.lin(0, PIC_Y1, 0, PIC_Y0, [(0, '#0E1726', 1), (0.7, '#1B2A41', 1), (1, '#2E4057', 1)])
    d.poly(rect_pts(x0, PIC_Y0, x1, PIC_Y1), sky, cls=None)
    d.glow(100, 452, 90, PAL['snowlit'], 0.35)
    d.path(circle_d(100, 452, 30), PAL['ivory'], 'k')
    d.path(circle_d(110, 458, 22), '#B9C9D6', None, 'opacity="0.45"')
    d.path(' '.join(circle_d(x, y, 1.8) for x, y in ((-250, 470), (-120, 478), (-60, 452), (20, 476), (180, 470),
                                                      (240, 452), (300, 476), (-150, 430), (110, 480))), PAL['snow'])
    # far pines
    for x, h in ((-262, 60), (-232, 80), (-128, 50), (238, 70), (276, 92), (306, 64)):
        d.poly([(x - h * 0.32, 370), (x, 370 + h), (x + h * 0.32, 370)], '#1F4D3A', 'k')
        d.poly([(x - h * 0.2, 370 + h * 0.45), (x, 370 + h), (x + h * 0.05, 370 + h * 0.45)], '#2F6B4F', None)
    # snow
    d.path('M%d,%d L%d,378 Q-150,392 -40,378 Q90,364 200,380 Q260,388 %d,374 L%d,%d Z' % (
        x0, PIC_Y0, x0, x1, x1, PIC_Y0), PAL['snowlit'], 'k')
    d.path('M%d,%d L%d,364 Q-100,372 0,362 Q140,352 %d,360 L%d,%d Z' % (x0, PIC_Y0, x0, x1, x1, PIC_Y0), PAL['snowsh'])
    # the cabin
    d.poly(rect_pts(10, 366, 170, 404), '#3B2A20', 'k')
    d.lines([[(12, y), (168, y)] for y in (378, 390)], '#281C15', 1.5)
    d.poly(rect_pts(104, 366, 128, 394), '#1A120D', 'k')
    d.path(rrect_d(36, 378, 64, 398, 2), PAL['fire'], 'k')
    d.glow(50, 388, 40, PAL['fire'], 0.4)
    d.path(circle_d(50, 390, 5), PAL['bone'])            # a pale face at the window
    d.poly(rect_pts(138, 412, 152, 440), '#2B2B2E', 'k')
    d.poly([(-6, 400), (90, 436), (186, 400), (170, 396), (90, 424), (10, 396)], PAL['snow'], 'k')
    d.poly([(10, 396), (90, 424), (170, 396), (170, 404), (10, 404)], '#5A3E2B', None)
    d.path('M138,444 Q128,456 140,466 M150,446 Q162,454 152,464', 'none', None,
           'stroke="#7F95AB" stroke-width="3" stroke-linecap="round" opacity="0.7"')
    # the goat on the ridge, black against the moon
    d.path(ellipse_d(90, 446, 20, 8), '#0B0B10')
    d.lines([[(76, 444), (74, 434)], [(84, 442), (84, 434)], [(100, 442), (102, 434)], [(106, 444), (110, 436)]],
            '#0B0B10', 3)
    d.path(ellipse_d(112, 455, 8, 6), '#0B0B10')
    d.path('M110,459 Q104,472 97,466 M116,459 Q124,472 128,464', 'none', None,
           'stroke="#0B0B10" stroke-width="3" stroke-linecap="round"')
    d.path(circle_d(116, 455, 1.8), PAL['fresh'])
    d.lines([[(70, 448), (64, 454)]], '#0B0B10', 2)


ROMAN_W = {'I': 0.0, 'V': 0.5, 'X': 0.5}


def numeral(d, text, cx, y0, h=26):
    gap = 0.22 * h
    widths = [ROMAN_W[c] * h for c in text]
    total = sum(widths) + gap * (len(text) - 1)
    x = cx - total / 2
    segs = []
    for c, w in zip(text, widths):
        if c == 'I':
            segs.append([(x, y0), (x, y0 + h)])
        elif c == 'V':
            segs.append([(x, y0 + h), (x + w / 2, y0), (x + w, y0 + h)])
        else:
            segs.append([(x, y0), (x + w, y0 + h)])
            segs.append([(x, y0 + h), (x + w, y0)])
        x += w + gap
    segs.append([(cx - total / 2 - 3, y0 - 3), (cx + total / 2 + 3, y0 - 3)])
    segs.append([(cx - total / 2 - 3, y0 + h + 3), (cx + total / 2 + 3, y0 + h + 3)])
    d.lines(segs, OUT, 5.5)
    d.lines(segs, PAL['brasshi'], 2.8)


def spine(d, k):
    """Book k's spine, drawn where the book belongs (slot k)."""
    cx = slot_x(k)
    a, b = cx - 21, cx + 21
    d.poly(rect_pts(a, SPINE_Y0, b, SPINE_Y1), LEATHER[k], 'h')
    d.poly(rect_pts(a + 3, SPINE_Y0 + 3, a + 9, SPINE_Y1 - 3), '#FFFFFF', None, 'opacity="0.06"')
    cid = d.clip(poly_d(rect_pts(a + 3, PIC_Y0, b - 3, PIC_Y1)))
    d.group('clip-path="%s"' % cid)
    master_picture(d)
    d.end()
    d.poly(rect_pts(a + 3, PIC_Y0, b - 3, PIC_Y1), 'none', 'k')
    for y in (PIC_Y1 + 6, SPINE_Y1 - 8, PIC_Y0 - 6):
        d.lines([[(a + 2, y), (b - 2, y)]], PAL['brass'], 2.5)
    numeral(d, ROMAN[k], cx, SPINE_Y0 + 11)
    d.rim([(a + 4, SPINE_Y0 + 4), (b - 4, SPINE_Y0 + 4)], 0.75, 2)


def book(k):
    cx = slot_x(k)
    d = Prop('book_%d' % k, (cx - 23, SPINE_Y0 - 2, cx + 23, SPINE_Y1 + 2))
    d.note = 'Book%d, spine %s of the picture (drawn as if in slot %d, where it belongs).' % (k, ROMAN[k], k)
    spine(d, k)
    return d


def books_ordered():
    d = Prop('books_ordered', (slot_x(0) - 23, SPINE_Y0 - 2, slot_x(12) + 23, SPINE_Y1 + 2))
    d.note = 'BooksOrdered, all thirteen spines in order: the moonlit cabin with the goat on its roof.'
    for k in range(13):
        spine(d, k)
    return d


def book_marker():
    d = Prop('book_marker', (-16, 126, 16, 162))
    d.note = 'BookMarker, a red ribbon arrow pointing down at the chosen book (drawn round BookRow slot 0).'
    d.path('M-8,158 L8,158 L8,146 L13,146 L0,130 L-13,146 L-8,146 Z', PAL['fresh'], 'h')
    d.lines([[(-3, 154), (-3, 144)]], '#FFFFFF', 1.5, 'opacity="0.35"')
    return d


def shelf_drawer_open():
    d = Prop('shelf_drawer_open', (-80, 128, 130, 270))
    d.note = 'ShelfDrawerOpen, the middle drawer under the books, popped open.'
    d.poly([(-64, 258), (114, 258), (118, 236), (-68, 236)], '#0E0907', 'h')
    d.poly([(-64, 258), (-52, 258), (-56, 236), (-68, 236)], '#43301F', None)
    d.poly(rect_pts(-72, 138, 122, 236), '#43301F', 't')
    d.poly(rect_pts(-66, 218, 116, 230), PAL['wood1'], None)
    d.path(circle_d(25, 186, 13), PAL['brass'], 'h')
    d.path(circle_d(22, 189, 5), PAL['brasshi'])
    d.rim([(-66, 144), (116, 144)], 0.7, 2.5)
    return d


def photo_piece3():
    d = Prop('photo_piece3', (-14, 228, 74, 292))
    d.note = ('PhotoPiece3Pickup, the bottom-left quarter of the family photo (drawn from the tree frame\'s '
              'master) leaning in the open drawer.')
    d.group('transform="rotate(-8 30 260)"')
    d.poly(rect_pts(-6, 231, 66, 289), PAL['ivory'], 'h')
    defs, body = wall_photo.quarter_elements_up(2, -2, 286, 64, strokes=(1.6, 1.0, 0.7))
    d.defs.extend(defs)
    d.body.extend(body)
    d.end()
    return d


def cupboard_doors():
    d = Prop('back_cupboard_doors', (-282, -992, 332, -148))
    d.note = 'BackCupboardDoors, the dresser\'s locked lower doors.'
    for (a, b) in ((-276, 24), (26, 326)):
        d.poly(rect_pts(a, -986, b, -154), PAL['wood0'], 't')
        d.poly(rect_pts(a + 6, -980, a + 18, -160), PAL['wood1'], None)
        d.poly(rect_pts(a + 40, -930, b - 40, -620), '#43301F', 'h')
        d.poly(rect_pts(a + 40, -560, b - 40, -210), '#43301F', 'h')
        for (y0, y1) in ((-930, -620), (-560, -210)):
            d.poly([(a + 40, y1), (b - 40, y1), (b - 56, y1 - 16), (a + 56, y1 - 16)], PAL['wood1'], None)
            d.poly([(a + 40, y0), (a + 56, y0 + 16), (a + 56, y1 - 16), (a + 40, y1)], PAL['wood1'], None,
                   'opacity="0.6"')
    # keyhole plate under the knob
    d.path(rrect_d(36, -640, 66, -570, 8), PAL['brass'], 'h')
    d.path('M51,-594 m-6,0 a6,6 0 1 0 12,0 a6,6 0 1 0 -12,0 M48,-598 L46,-620 L56,-620 L54,-598 Z', '#0B0B10')
    d.lines([[(40, -628), (44, -612)]], PAL['brasshi'], 2)
    # something dark has run out under the doors and dried
    d.path('M-60,-986 Q-50,-1000 -20,-1002 Q20,-1004 30,-990 Q10,-996 -20,-994 Q-50,-994 -60,-986 Z', PAL['blood'],
           None, 'opacity="0.85"')
    d.lines([[(-24, -986), (-24, -996)], [(8, -986), (9, -998)]], PAL['blood'], 4)
    d.rim([(-270, -980), (320, -980)], 0.6, 3)
    return d


def cupboard_knob():
    d = Prop('back_cupboard_knob', (34, -560, 68, -526))
    d.note = 'BackCupboardKnob, the brass knob of the lower doors (it rattles).'
    d.path(circle_d(51, -543, 14), PAL['brass'], 'h')
    d.path(circle_d(48, -540, 6), PAL['brasshi'])
    return d


def cupboard_open():
    d = Prop('back_cupboard_open', (-330, -1000, 372, -140))
    d.note = 'BackCupboardOpen, the lower doors swung open against the carcass; a meat hook inside.'
    d.poly([(-276, -986), (-276, -154), (-318, -144), (-318, -996)], PAL['wood0'], 't')
    d.poly([(-282, -970), (-282, -170), (-310, -164), (-310, -976)], '#43301F', None)
    d.poly([(326, -986), (326, -154), (366, -144), (366, -996)], PAL['wood0'], 't')
    d.poly([(332, -970), (332, -170), (360, -164), (360, -976)], '#43301F', None)
    d.path(circle_d(352, -560, 9), PAL['brass'], 'k')
    # a chain and an empty meat hook hanging from the cupboard's top
    d.lines([[(220, -162), (220, -300)]], PAL['iron'], 6, 'stroke-dasharray="10 4"')
    d.path('M220,-300 L220,-330 Q220,-360 196,-358 Q178,-354 184,-334', 'none', None,
           'stroke="#0B0B10" stroke-width="9" stroke-linecap="round"')
    d.path('M220,-300 L220,-330 Q220,-360 196,-358 Q178,-354 184,-334', 'none', None,
           'stroke="#55555C" stroke-width="4" stroke-linecap="round"')
    d.path('M-180,-570 Q-120,-566 -60,-572 Q-100,-560 -180,-570 Z', PAL['blood'], None, 'opacity="0.8"')
    d.lines([[(-120, -572), (-122, -590)]], PAL['blood'], 3)
    return d


def raw_turkey_pickup():
    d = Prop('raw_turkey_pickup', (-220, -580, 40, -430))
    d.note = 'RawTurkeyPickup, the plucked turkey on a dish on the cupboard shelf.'
    _turkey(d, -90, -504, '#E0D2BC', '#C6B49A', '#9E8A70', False)
    d.rim([(-200, -560), (20, -560)], 0.7, 2.5)
    return d


def cheese_pickup():
    d = Prop('cheese_pickup', (124, -574, 246, -488))
    d.note = 'CheesePickup, a wedge of yellow cheese with a bite out of it (tooth marks).'
    d.path('M132,-568 L236,-568 L236,-540 Q228,-536 224,-528 Q216,-530 212,-520 Q190,-506 132,-534 Z', '#E2C48B', 't')
    d.path('M132,-534 Q190,-498 236,-522 L236,-514 Q188,-492 132,-528 Z', '#F2A541', 'k')
    d.path('M236,-568 L236,-522 L222,-528 L222,-562 Z', '#B08D57', None)
    # the bite: a scalloped notch with little tooth marks
    d.path(' '.join(circle_d(x, y, r) for x, y, r in ((160, -552, 5), (186, -546, 4), (210, -556, 3.5))), '#B08D57', 'k')
    d.lines([[(224, -532), (226, -540)], [(230, -530), (231, -538)]], OUT, 1.5)
    d.rim([(136, -564), (232, -564)], 0.7, 2)
    return d
