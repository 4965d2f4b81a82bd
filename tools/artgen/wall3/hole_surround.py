# The wainscot and skirting round the mouse hole on wall 3, shared by the wall background (painted
# last, over its light) and by the HoleFrontMask prop, so the mask sits on the wall without a seam.
# Both call draw() on a lib.Doc in wall units.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'walls'))
from lib import *          # noqa: E402,F401
from shell import vignette  # noqa: E402

HOLE_L, HOLE_R = -640, -480      # the gnawed opening, wide at the floor
HOLE_TOP = -938
X0, X1 = -600, -312              # the boards above the skirting that the withdrawn hand hides behind
SX0 = -472                       # skirting right of the hole


def outline_d():
    """The mask's shape: boards x X0..X1 from the skirting to the chair rail and the skirting right
    of the hole (the gnawed arch stays below the skirting's top, so nothing of the mask crosses it)."""
    pts = [(X0, WAINS), (X1, WAINS), (X1, FLOOR), (SX0, FLOOR), (SX0, SKIRT), (X0, SKIRT)]
    return poly_d(pts)


def hole_d():
    """The opening itself, gnawed, as a shape cut out of the lip."""
    return ('M%d,%d L%d,-985 Q%d,%d -560,%d Q%d,%d %d,-985 L%d,%d Z' % (
        HOLE_L, FLOOR, HOLE_L + 4, HOLE_L + 6, HOLE_TOP + 4, HOLE_TOP, HOLE_R - 6, HOLE_TOP + 4, HOLE_R - 4,
        HOLE_R, FLOOR))


def draw(doc):
    cid = doc.clip(outline_d())
    doc.group('clip-path="%s"' % cid)
    # boards and skirting as the shell paints them (flat tones, seams every 120 units)
    doc.poly(rect_pts(X0 - 20, SKIRT, X1 + 20, WAINS + 20), '#33241B', cls=None)
    doc.poly(rect_pts(X0 - 20, FLOOR - 10, X1 + 20, SKIRT), PAL['wood_dk'], cls=None)
    doc.lines([[(X0 - 20, SKIRT), (X1 + 20, SKIRT)]], OUT, 4)
    doc.poly(rect_pts(X0 - 20, SKIRT - 22, X1 + 20, SKIRT - 4), PAL['wood1'], cls=None, extra='opacity="0.8"')
    seams = [x for x in (-608.8, -488.8, -368.8)]
    doc.lines([[(x + 9, SKIRT + 8), (x + 9, WAINS - 10)] for x in seams], PAL['wood1'], 6, 'opacity="0.7"')
    doc.lines([[(x, SKIRT + 2), (x, WAINS - 2)] for x in seams], OUT, 5)
    doc.lines([[(-540, -900), (-538, -820), (-541, -760)], [(-420, -880), (-423, -800), (-419, -700)],
               [(-330, -910), (-332, -850)]], PAL['wood_xdk'], 3, 'opacity="0.7"')
    # gnaw marks round the lip of the hole
    doc.lines([[(HOLE_L + 26, SKIRT - 6), (HOLE_L + 40, SKIRT - 16)], [(HOLE_R - 30, SKIRT - 8), (HOLE_R - 42, SKIRT - 18)],
               [(-566, SKIRT - 4), (-558, SKIRT - 12)]], PAL['wood2'], 4)
    # the wall's own light, so the patch darkens exactly as the wall round it
    g = doc.lin(-745.75 + 30, 0, -745.75 + 150, 0, [(0, '#000000', 0.55), (1, '#000000', 0)])
    doc.poly([(-716, FLOOR), (-596, FLOOR), (-596, -200), (-716, -150)], g, cls=None)
    doc.glow(1426, 120, 760, PAL['fire'], 0.22)
    doc.glow(1100, -300, 900, PAL['fire'], 0.08, sy=0.7)
    vignette(doc, warm_side=1)
    doc.end()
