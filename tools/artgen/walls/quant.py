# Throwaway: shrink an 8-bit RGB/RGBA PNG to a 256-colour indexed PNG (median cut on a 15-bit histogram).
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat, w = 8, b'', None
    while pos < len(data):
        n, = struct.unpack('>I', data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, inter = struct.unpack('>IIBBBBB', body)
            assert depth == 8 and ctype in (2, 6) and inter == 0
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    bpp = 3 if ctype == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * bpp
    out = bytearray(h * stride)
    prev = bytearray(stride)
    p = 0
    for y in range(h):
        ft = raw[p]
        line = bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        if ft == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif ft == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif ft == 3:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((a + prev[i]) >> 1)) & 255
        elif ft == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    return w, h, bpp, out


def median_cut(hist, n):
    boxes = [list(hist.items())]
    while len(boxes) < n:
        boxes.sort(key=lambda b: -sum(c for _, c in b) if len(b) > 1 else 0)
        box = boxes.pop(0)
        if len(box) < 2:
            boxes.append(box)
            break
        ranges = []
        for ch in range(3):
            vals = [((k >> (10 - 5 * ch)) & 31) for k, _ in box]
            ranges.append(max(vals) - min(vals))
        ch = ranges.index(max(ranges))
        box.sort(key=lambda kc: (kc[0] >> (10 - 5 * ch)) & 31)
        total = sum(c for _, c in box)
        acc, cut = 0, 1
        for i, (_, c) in enumerate(box):
            acc += c
            if acc >= total / 2:
                cut = max(1, min(len(box) - 1, i))
                break
        boxes.append(box[:cut])
        boxes.append(box[cut:])
    return boxes


def main(src, dst):
    w, h, bpp, px = read_png(src)
    keys = bytearray()
    hist = {}
    idx = [0] * (w * h)
    for i in range(w * h):
        o = i * bpp
        k = ((px[o] >> 3) << 10) | ((px[o + 1] >> 3) << 5) | (px[o + 2] >> 3)
        idx[i] = k
        hist[k] = hist.get(k, 0) + 1
    boxes = median_cut(hist, 256)
    lut = {}
    pal = bytearray()
    for bi, box in enumerate(boxes):
        tot = sum(c for _, c in box) or 1
        r = sum(((k >> 10) & 31) * c for k, c in box) / tot
        g = sum(((k >> 5) & 31) * c for k, c in box) / tot
        b = sum((k & 31) * c for k, c in box) / tot
        pal += bytes((min(255, int(r * 8 + 4)), min(255, int(g * 8 + 4)), min(255, int(b * 8 + 4))))
        for k, _ in box:
            lut[k] = bi
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw += bytes(lut[k] for k in idx[y * w:(y + 1) * w])

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 3, 0, 0, 0))
    png += chunk(b'PLTE', bytes(pal)) + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')
    open(dst, 'wb').write(png)
    print(dst, len(png))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
