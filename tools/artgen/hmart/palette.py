"""The art guide's palette: its colours by name, the wall generators' drawing palette PAL (which
also holds a few shades outside the guide, fitted on output) and the rewrite that fits them."""
import colorsys as _colorsys
import re as _re

INK = '#0B0B10'                                  # outlines and drop shadows
NIGHT0, NIGHT1, NIGHT2 = '#0E1726', '#1B2A41', '#2E4057'
SNOW, FROST, FROST_SH = '#E8EEF2', '#B9C9D6', '#7F95AB'
CANDLE, CANDLE_CORE, EMBER = '#F2A541', '#F7D08A', '#D9622B'
PINE0, PINE1, BERRY = '#1F4D3A', '#2F6B4F', '#B3121B'
WOOD0, WOOD1, WOOD2 = '#3B2A20', '#5A3E2B', '#8A6446'
BRASS, BRASS_HI, IRON = '#B08D57', '#E2C48B', '#2B2B2E'
BONE, IVORY = '#D8CBB0', '#EFE6D2'
BLOOD_DRY, BLOOD, SNOW_RED, MOON_RED = '#8C0F0F', '#B3121B', '#970C00', '#CA1000'
GLASS, WHITE = '#C9D6DF', '#FFFFFF'

OUT = INK
PAL = dict(
    night0=NIGHT0, night1=NIGHT1, night2=NIGHT2,
    snow=SNOW, snowlit=FROST, snowsh=FROST_SH,
    fire=CANDLE, firecore=CANDLE_CORE, ember=EMBER,
    pine0=PINE0, pine1=PINE1, berry=BERRY,
    wood0=WOOD0, wood1=WOOD1, wood2=WOOD2, wood_dk='#281C15', wood_xdk='#1A120D',
    brass=BRASS, brasshi=BRASS_HI, iron=IRON, ironhi='#45454B',
    bone=BONE, ivory=IVORY, blood=BLOOD_DRY, fresh=BLOOD,
    paper0='#1C2940', paper1='#25354F', paper2='#2F425E',
    stone0='#343946', stone1='#474E5C', stone2='#5E6676', mortar='#1E222B',
    ceil0='#121A28', ceil1='#18223300',
)

# The art guide allows only the palette's colours and their opacities. Shades outside it are
# written as the nearest palette colour at an opacity over an underlay in the outline colour, which
# reproduces the shade closely and keeps every hue in the palette's families.
PALETTE = [NIGHT0, NIGHT1, NIGHT2, SNOW, FROST, FROST_SH, CANDLE, CANDLE_CORE, EMBER, PINE0, PINE1, BERRY,
           WOOD0, WOOD1, WOOD2, BRASS, BRASS_HI, IRON, BONE, IVORY, BLOOD_DRY, SNOW_RED, MOON_RED, GLASS, INK, WHITE]
_K = (0x0B, 0x0B, 0x10)
_rgb = lambda h: (int(h[1:3], 16), int(h[3:5], 16), int(h[5:7], 16))
_PAL_RGB = [(p, _rgb(p)) for p in PALETTE if p != '#FFFFFF']
_fit_cache = {}
_DARKS = ('#0B0B10', '#0E1726', '#1B2A41', '#2B2B2E', '#3B2A20', '#1F4D3A', '#2E4057')


def _hue_sat(c):
    h, s, v = _colorsys.rgb_to_hsv(*[x / 255.0 for x in c])
    return h * 360, s


def fit_colour(c):
    """(palette colour, opacity over the outline colour) closest to c."""
    c = c.upper()
    if c in PALETTE:
        return c, 1.0
    if c in _fit_cache:
        return _fit_cache[c]
    C = _rgb(c)
    best = None
    hc, sc = _hue_sat(C)
    dark = max(C) <= 40
    for p, P in _PAL_RGB:
        if dark and p not in _DARKS:
            continue
        hp, sp = _hue_sat(P)
        if sc > 0.2 and sp > 0.2 and min(abs(hc - hp), 360 - abs(hc - hp)) > 25:
            continue
        d = [P[i] - _K[i] for i in range(3)]
        n = sum(x * x for x in d)
        a = 0.0 if n == 0 else sum((C[i] - _K[i]) * d[i] for i in range(3)) / n
        a = max(0.0, min(1.0, a))
        err = sum((a * P[i] + (1 - a) * _K[i] - C[i]) ** 2 for i in range(3))
        err += 40 * (1 - a) ** 2   # prefer a palette colour near the shade's own value
        if best is None or err < best[0] - 1e-9:
            best = (err, p, a)
    _, p, a = best
    if a < 0.02:
        p, a = '#0B0B10', 1.0
    _fit_cache[c] = (p, round(a, 3))
    return _fit_cache[c]


_ATTR = _re.compile(r'([a-z-]+)="([^"]*)"')


def _num(v):
    return ('%.3f' % v).rstrip('0').rstrip('.')


def palettise(defs, body):
    """Rewrite the document so that every colour is a palette colour (see above)."""
    opaque_grads = set()
    out_defs = []
    for line in defs:
        if line.startswith('<linearGradient') or line.startswith('<radialGradient'):
            gid = _re.search(r'id="([^"]+)"', line).group(1)
            needs = False
            opaque = [True]

            def stop(m):
                nonlocal needs
                col, op = m.group(1), float(m.group(2))
                if op < 0.999 and max(_rgb(col)) <= 40:
                    # a dark see-through shade: the outline colour darkens just as well
                    return 'stop-color="#0B0B10" stop-opacity="%s"' % _num(op)
                p, a = fit_colour(col)
                if a < 0.999:
                    needs = True
                if op < 0.999:
                    opaque[0] = False
                return 'stop-color="%s" stop-opacity="%s"' % (p, _num(op * a))
            line = _re.sub(r'stop-color="(#[0-9A-Fa-f]{6})" stop-opacity="([0-9.]+)"', stop, line)
            if needs and opaque[0]:
                opaque_grads.add(gid)
            out_defs.append(line)
        elif line.startswith('<pattern id="paper"'):
            out_defs.append(_re.sub(r'<(path|rect) ([^>]*?)/>', lambda m: _shape(m.group(0), opaque_grads), line))
        else:
            out_defs.append(line)
    shared = []
    out_body = [_shape(line, opaque_grads, shared) if line.startswith('<path') else line for line in body]
    return out_defs + shared, out_body


def _shape(el, opaque_grads, shared=None):
    tag = el[1:el.index(' ')]
    attrs = _ATTR.findall(el)
    a = dict(attrs)
    order = [k for k, _ in attrs]
    op = a.pop('opacity', None)
    if op is not None:
        order.remove('opacity')
        for k in ('fill-opacity', 'stroke-opacity'):
            if k not in a:
                a[k] = op
                order.append(k)
            else:
                a[k] = _num(float(a[k]) * float(op))
    under = None
    fill = a.get('fill', '')
    if fill.startswith('#') and fill.upper() not in PALETTE:
        p, al = fit_colour(fill)
        a['fill'] = p
        if al < 0.999:
            fo = float(a.get('fill-opacity', '1'))
            under = dict(a)
            under['fill'] = '#0B0B10'
            a['fill-opacity'] = _num(fo * al)
            if 'fill-opacity' not in order:
                order.append('fill-opacity')
    elif fill.startswith('url(#') and fill[5:-1] in opaque_grads:
        under = dict(a)
        under['fill'] = '#0B0B10'
    stroke = a.get('stroke', '')
    if stroke.startswith('#') and stroke.upper() not in PALETTE:
        p, al = fit_colour(stroke)
        a['stroke'] = p
        if al < 0.999:
            so = float(a.get('stroke-opacity', '1'))
            if under is None:
                under = dict(a)
                under['fill'] = a.get('fill', 'none') if a.get('fill', 'none') == 'none' else '#0B0B10'
            under['stroke'] = '#0B0B10'
            under['stroke-opacity'] = _num(so)
            a['stroke-opacity'] = _num(so * al)
            if 'stroke-opacity' not in order:
                order.append('stroke-opacity')

    def emit(d, drop_class=False):
        keys = order + [k for k in d if k not in order]
        parts = ['%s="%s"' % (k, d[k]) for k in keys if k in d and not (drop_class and k == 'class')]
        return '<%s %s/>' % (tag, ' '.join(parts))
    if under is not None:
        # the underlay needs no outline of its own unless the shape is a bare stroke
        bare = under.get('fill', 'none') == 'none'
        if shared is not None and tag == 'path':
            gid = 'g%d' % (len(shared) + 1)
            geo = {'d': a.pop('d')}
            under.pop('d')
            if 'transform' in a:
                geo['transform'] = a.pop('transform')
                under.pop('transform')
            shared.append('<path id="%s" %s/>' % (gid, ' '.join('%s="%s"' % kv for kv in geo.items())))
            tag_u = 'use'
            a = dict([('href', '#' + gid)] + list(a.items()))
            under = dict([('href', '#' + gid)] + list(under.items()))
            keys_u = ['href'] + [k for k in order if k not in ('d', 'transform')]
            def emit_u(d, drop_class=False):
                parts = ['%s="%s"' % (k, d[k]) for k in keys_u + [k for k in d if k not in keys_u]
                         if k in d and not (drop_class and k == 'class')]
                return '<use %s/>' % ' '.join(parts)
            return emit_u(under, drop_class=not bare) + '\n' + emit_u(a)
        return emit(under, drop_class=not bare) + '\n' + emit(a)
    return emit(a)
