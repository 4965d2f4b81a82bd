"""Small plane geometry the generators share."""
import math


def rot(p, deg, c=(0, 0)):
    """p turned by deg degrees (counter-clockwise with y up) about c."""
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def rots(points, deg, c=(0, 0)):
    return [rot(p, deg, c) for p in points]


def arc_pts(cx, cy, rx, ry, a0, a1, n=16):
    """n + 1 points of the ellipse arc from a0 to a1 degrees."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
