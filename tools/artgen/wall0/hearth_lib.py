# Drawing helpers for the hearth props of wall 0: a prop document drawn in wall units (x right,
# y up, the wall's own coordinates) whose picture is cut to a box, plus the copy of the wall
# background that the chimney-breast mask needs.
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'walls'))

from lib import *          # noqa: E402,F401  (Doc, PAL, OUT, path helpers, palettise)
import lib                 # noqa: E402
from hmart import content, scene  # noqa: E402
from hmart.svg import svg_open, outline_style  # noqa: E402

ART = content.art('wall0')


class Prop(Doc):
    """One prop picture. Everything is drawn in wall units; the file shows the box x0..x1, y0..y1
    of the wall, and the object stands at `pivot` (a wall point), so a prop drawn where it hangs on
    the wall needs no further placing. `ow` is the outline width (4 on props seen in the overview,
    thinner for art only ever seen zoomed); inner lines (class t) are 3/4 of it, details (h) half."""

    def __init__(self, name, box, pivot, seed, ow=4.0, scale=1.0):
        Doc.__init__(self, name, seed)
        self.name = name
        self.box = box
        self.pivot = pivot
        self.ow = ow
        self.scale = scale   # the file's units per wall unit (the dial strips are drawn 1 / 0.06)

    def sprite(self, order, **extra):
        return scene.sprite('wall0/%s.svg' % self.name, order, scene.pivot_in(self.box, self.pivot), **extra)

    def write_svg(self, note):
        x0, y0, x1, y1 = self.box
        k = self.scale
        W, H = (x1 - x0) * k, (y1 - y0) * k
        o = self.ow * k
        text = self.svg(W, H, pivot_note(note, self.box, self.pivot), (o, o * 0.75, o * 0.5),
                        (k, 0, 0, -k, -x0 * k, y1 * k))
        return content.write(os.path.join(ART, self.name + '.svg'), text)


def pivot_note(note, box, pivot):
    """A picture's note with its pivot, as a fraction of the box and as the wall point it is."""
    x0, y0, x1, y1 = box
    px, py = pivot
    return '%s Pivot [%.4f, %.4f] = wall point (%s, %s).' % (note, (px - x0) / (x1 - x0), (py - y0) / (y1 - y0),
                                                             f(px), f(py))


# ---------------------------------------------------------------- copying the wall background

def wall0_doc():
    """The wall-0 background as its generator draws it (defs and body, not yet written)."""
    import wall0
    got = {}
    real = lib.Doc.write

    def keep(self, path, note):
        got['doc'] = self
        return 0
    lib.Doc.write = keep
    try:
        wall0.main(os.devnull)
    finally:
        lib.Doc.write = real
    return got['doc']


_NUM = re.compile(r'-?\d+(?:\.\d+)?(?:e-?\d+)?')
_TOK = re.compile(r'[MLQCTSHVAZ]|-?\d+(?:\.\d+)?(?:e-?\d+)?', re.I)


def _d_bbox(d):
    """Bounding box of an absolute path (the wall generators write only absolute commands);
    None when the path uses anything else, so that the caller keeps it."""
    toks = _TOK.findall(d)
    xs, ys = [], []
    i, cmd = 0, None
    arity = {'M': 2, 'L': 2, 'T': 2, 'Q': 4, 'S': 4, 'C': 6, 'H': 1, 'V': 1, 'A': 7, 'Z': 0}
    cx = cy = 0.0
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            if t.islower() and t not in 'z':
                return None
            cmd = t.upper()
            i += 1
            if cmd == 'Z':
                continue
        n = arity.get(cmd)
        if n is None or i + n > len(toks):
            return None
        vals = [float(v) for v in toks[i:i + n]]
        i += n
        if cmd == 'H':
            cx = vals[0]
        elif cmd == 'V':
            cy = vals[0]
        elif cmd == 'A':
            cx, cy = vals[5], vals[6]
            r = max(vals[0], vals[1])
            xs += [cx - r, cx + r]
            ys += [cy - r, cy + r]
        else:
            for k in range(0, n, 2):
                xs.append(vals[k])
                ys.append(vals[k + 1])
            cx, cy = vals[n - 2], vals[n - 1]
        xs.append(cx)
        ys.append(cy)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def background_copy(name, box, clip_pts, note, pivot=None):
    """A picture of the wall background itself inside `box`, cut to the polygon clip_pts (wall
    units): laid over the background at the same place it is invisible, and whatever is drawn
    between the two (a lower draw order) appears behind that part of the wall."""
    doc = wall0_doc()
    pdefs, pbody = palettise(doc.defs, doc.body)
    x0, y0, x1, y1 = box
    shared = {}
    for line in pdefs:
        m = re.match(r'<path id="([^"]+)" d="([^"]*)"', line)
        if m:
            shared[m.group(1)] = m.group(2)
    keep = []
    for line in pbody:
        if line.startswith('<!--'):
            continue
        if line.startswith('<path') or line.startswith('<use'):
            m = re.search(r' d="([^"]*)"', line)
            d = m.group(1) if m else shared.get((re.search(r'href="#([^"]+)"', line) or [None, None])[1], '')
            bb = _d_bbox(d) if d else None
            if bb is not None:
                pad = 40 if 'transform' in line else 8
                if bb[2] + pad < x0 or bb[0] - pad > x1 or bb[3] + pad < y0 or bb[1] - pad > y1:
                    continue
        keep.append(line)
    pivot = pivot or ((x0 + x1) / 2, (y0 + y1) / 2)
    head = svg_open(x1 - x0, y1 - y0, pivot_note(note, box, pivot)) + outline_style(6, 4, 3)
    # keep only the defs the kept shapes use
    used = set(re.findall(r'#([A-Za-z0-9_]+)\)?"', '\n'.join(keep)))
    for _ in range(3):   # patterns and gradients may refer to one another
        more = set()
        for line in pdefs:
            m = re.match(r'<[a-zA-Z]+ id="([^"]+)"', line)
            if m and m.group(1) in used:
                more |= set(re.findall(r'#([A-Za-z0-9_]+)\)?"', line))
        used |= more
    defs = [l for l in pdefs if (re.match(r'<[a-zA-Z]+ id="([^"]+)"', l) or [None, None])[1] in used
            or not re.match(r'<[a-zA-Z]+ id=', l)]
    defs.append('<clipPath id="cutout"><path d="%s"/></clipPath>' % poly_d(clip_pts))
    body = ('<g transform="matrix(1 0 0 -1 %s %s)">\n<g clip-path="url(#cutout)">\n' % (f(-x0), f(y1))
            + '\n'.join(keep) + '\n</g>\n</g>\n')
    text = head + '<defs>\n' + '\n'.join(defs) + '\n</defs>\n' + body + '</svg>\n'
    return content.write(os.path.join(ART, name + '.svg'), text)
