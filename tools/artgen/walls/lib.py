# The room every cabin wall shares: its heights, the corner geometry and the wood grain. Everything
# is in wall units (x right, y up, origin at the wall centre). The palette, the path helpers and the
# picture document (hmart) are imported from here by the wall generators and their props.
import math
import os
import random
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from hmart.palette import OUT, PAL, PALETTE, fit_colour, palettise  # noqa: E402,F401
from hmart.svg import (f, pt, pts, poly_d, rect_pts, ellipse_d, circle_d, rrect_d, smooth_d,  # noqa: E402,F401
                       Doc)

FLOOR = -1040      # where every wall meets the floor
SKIRT = -930       # top of the skirting board
WAINS = -560       # top of the board wainscot
CHAIR = -520       # top of the chair rail; wallpaper above
PAPER_TOP = 640    # bottom of the picture rail
RAIL = 665         # top of the picture rail; log frieze above
LOGS_TOP = 870     # bottom of the wall plate
CEIL = 935         # wall meets ceiling
VPY = -50          # vanishing point height (eye level), x = 0
LEAN = 22          # corners lean inward by this much at the ceiling

# ---------------------------------------------------------------- room shell

class Wall:
    """Corner geometry of one wall view: the corners stand at xl / xr on the floor line and lean
    inward by LEAN at the ceiling; beyond them the neighbouring walls recede to the frame edge."""

    def __init__(self, xl, xr):
        self.xl, self.xr = xl, xr

    def cx(self, side, y):
        x = self.xl if side < 0 else self.xr
        lean = LEAN if side < 0 else -LEAN
        return x + lean * (y - FLOOR) / (CEIL - FLOOR)

    def edge_y(self, side, y):
        """Height at the frame edge of the sliver line leaving the corner at height y."""
        xc = self.cx(side, y)
        return VPY + (y - VPY) * 1920.0 / abs(xc)

    def band(self, y0, y1, x0=None, x1=None):
        """Main-wall band between heights y0 < y1, corner to corner (or clipped to x0..x1)."""
        if x0 is None:
            return [(self.cx(-1, y0), y0), (self.cx(1, y0), y0), (self.cx(1, y1), y1), (self.cx(-1, y1), y1)]
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]

    def sband(self, side, y0, y1):
        """Sliver band between heights y0 < y1 (as they are at the corner)."""
        e = 1920 * side
        return [(self.cx(side, y0), y0), (e, self.edge_y(side, y0)), (e, self.edge_y(side, y1)), (self.cx(side, y1), y1)]

    def sx(self, side, t, y=FLOOR):
        """x in the sliver of a point on the neighbouring wall at depth fraction t (1 = corner)."""
        return self.cx(side, y) / t

    def spt(self, side, t, y):
        """A point of the neighbouring wall at depth fraction t and corner-height y, in this view."""
        xc = self.cx(side, y)
        return (xc / t, VPY + (y - VPY) / t)


def jitter(rng, v, a):
    return v + rng.uniform(-a, a)


def grain_v(rng, x, y, L):
    """A vertical wood-grain stroke: gently wandering, sometimes hooking round an unseen knot."""
    pts = [(x, y)]
    n = 4
    for i in range(1, n + 1):
        pts.append((x + rng.uniform(-2.5, 2.5) + (4 * math.sin(i * 1.3) if rng.random() < 0.3 else 0), y + L * i / n))
    return pts


def grain_h(rng, x, y, L):
    pts = [(x, y)]
    n = 4
    for i in range(1, n + 1):
        pts.append((x + L * i / n, y + rng.uniform(-3, 3)))
    return pts
