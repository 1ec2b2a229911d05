#!/usr/bin/env python3
# Draws the illustrations of the DXR 19 form's dialogs (scanner position, autofocus limits) as PNG
# files, the DXR 19 and the DXR 19 QAV each their own. Run from this folder.
import math, os, struct, zlib

def png(name, w, h, px):
    raw = b''.join(b'\0' + bytes(c for p in px[y*w:(y+1)*w] for c in p) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    open(name, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                           + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

BG, BLK, GRY, DGR, WHT = (212, 208, 200), (0, 0, 0), (160, 160, 160), (90, 90, 90), (255, 255, 255)
BLU, RED, GRN, YEL, ORA = (30, 90, 200), (200, 30, 30), (20, 140, 40), (250, 220, 80), (230, 130, 20)

class Img:
    def __init__(s, w, h, bg=BG): s.w, s.h, s.px = w, h, [bg] * (w * h)
    def set(s, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < s.w and 0 <= y < s.h: s.px[y * s.w + x] = c
    def rect(s, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)): s.set(x, y, c)
    def frame(s, x0, y0, x1, y1, c):
        s.line(x0, y0, x1, y0, c); s.line(x1, y0, x1, y1, c); s.line(x1, y1, x0, y1, c); s.line(x0, y1, x0, y0, c)
    def line(s, x0, y0, x1, y1, c, t=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0), 1)) * 2
        for i in range(n + 1):
            x, y = x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n
            for dx in range(t):
                for dy in range(t): s.set(x + dx - t // 2, y + dy - t // 2, c)
    def dashed(s, x0, y0, x1, y1, c, on=4, off=3):
        d = math.hypot(x1 - x0, y1 - y0)
        k = 0.0
        while k < d:
            a, b = k / d, min(k + on, d) / d
            s.line(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b, c)
            k += on + off
    def poly(s, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(math.ceil(xs[i])), int(xs[i + 1]) + 1): s.set(x, y, c)
    def arrow(s, x0, y0, x1, y1, c, t=1):
        s.line(x0, y0, x1, y1, c, t)
        a = math.atan2(y1 - y0, x1 - x0)
        for da in (2.6, -2.6):
            s.line(x1, y1, x1 + 7 * math.cos(a + da), y1 + 7 * math.sin(a + da), c, t)
    def arc(s, cx, cy, r, a0, a1, c):
        for i in range(121):
            a = math.radians(a0 + (a1 - a0) * i / 120)
            s.set(cx + r * math.cos(a), cy - r * math.sin(a), c)
    def text(s, x, y, t, c, size=2):
        for ch in t:
            for (xa, ya, xb, yb) in GLYPHS.get(ch, []):
                s.line(x + xa * size, y + ya * size, x + xb * size, y + yb * size, c)
            x += (GLYPH_WIDTH.get(ch, 4) + 1) * size

# A small stroke font on a grid 4 wide and 6 high (0 at the top); the letters the pictures need.
GLYPHS = {
    'x': [(0, 2, 3, 6), (3, 2, 0, 6)], 'y': [(0, 2, 2, 5), (3, 2, 1, 7)], 'z': [(0, 2, 3, 2), (3, 2, 0, 6), (0, 6, 3, 6)],
    '1': [(1, 1, 2, 0), (2, 0, 2, 6)], '2': [(0, 1, 1, 0), (1, 0, 3, 0), (3, 0, 3, 2), (3, 2, 0, 6), (0, 6, 3, 6)],
    'm': [(0, 6, 0, 2), (0, 2, 3, 2), (3, 2, 3, 6), (1.5, 2, 1.5, 6)], 'i': [(1, 2, 1, 6), (1, 0.5, 1, 1)],
    'n': [(0, 6, 0, 2), (0, 2, 3, 2), (3, 2, 3, 6)],
    'a': [(0, 2, 3, 2), (3, 2, 3, 6), (3, 4, 0, 4), (0, 4, 0, 6), (0, 6, 3, 6)],
    'A': [(0, 6, 1.5, 0), (1.5, 0, 3, 6), (0.7, 4, 2.3, 4)], 'o': [(0, 2, 3, 2), (3, 2, 3, 6), (3, 6, 0, 6), (0, 6, 0, 2)],
    'f': [(1, 6, 1, 1), (1, 1, 3, 0), (0, 3, 2, 3)], 'c': [(3, 2, 0, 2), (0, 2, 0, 6), (0, 6, 3, 6)],
    's': [(3, 2, 0, 2), (0, 2, 0, 4), (0, 4, 3, 4), (3, 4, 3, 6), (3, 6, 0, 6)],
    '\u03b1': [(3, 2, 0, 6), (0, 2, 3, 6), (0, 2, 0, 6)],   # alpha as a fish: two crossing strokes and a bar
    '\u03b2': [(0, 7, 0, 1), (0, 1, 2, 0), (2, 0, 3, 1.5), (3, 1.5, 1, 3), (1, 3, 3, 4.5), (3, 4.5, 2, 6), (2, 6, 0, 5.5)],
    '\u03b3': [(0, 2, 1.5, 5), (3, 2, 1.5, 5), (1.5, 5, 1.5, 7)],
}
GLYPH_WIDTH = {'i': 2, '1': 3, 'f': 3}

def scanner(i, x, y, qav):
    # The reader from the side: a housing with its window; the QAV's window is round and its
    # housing taller.
    h = 34 if qav else 26
    i.rect(x, y, x + 44, y + h, DGR)
    i.frame(x, y, x + 44, y + h, BLK)
    if qav:
        for r in range(0, 8):
            i.arc(x + 22, y + h - 9, r, 0, 360, (60, 60, 60))
        i.arc(x + 22, y + h - 9, 8, 0, 360, BLK)
    else:
        i.rect(x + 8, y + h - 7, x + 36, y + h - 2, (80, 140, 220))
        i.frame(x + 8, y + h - 7, x + 36, y + h - 2, BLK)
    return x + 22, y + h

def conveyor(i, y):
    i.rect(8, y, i.w - 8, y + 8, GRY)
    i.frame(8, y, i.w - 8, y + 8, BLK)
    for cx in range(16, i.w - 8, 28):
        i.arc(cx, y + 4, 3, 0, 360, BLK)

def coordinates(name, qav):
    i = Img(200, 180)
    conveyor(i, 150)
    i.rect(96, 122, 150, 150, (190, 150, 90)); i.frame(96, 122, 150, 150, BLK)   # an object on the belt
    ox, oy = 30, 150
    i.arrow(ox, oy, ox + 150, oy, RED, 2); i.text(ox + 152, oy - 14, 'x', RED)
    i.arrow(ox, oy, ox, oy - 128, GRN, 2); i.text(ox + 6, oy - 132, 'z', GRN)
    i.arrow(ox, oy, ox + 40, oy - 30, BLU, 2); i.text(ox + 44, oy - 40, 'y', BLU)
    cx, cy = scanner(i, 100, 20, qav)
    i.dashed(cx, cy, cx, oy, DGR)
    i.dashed(ox, cy + 4, cx, cy + 4, DGR)
    i.poly([(cx, cy), (cx - 30, 122), (cx + 30, 122)], YEL)
    i.line(cx, cy, cx - 30, 122, ORA); i.line(cx, cy, cx + 30, 122, ORA)
    i.arrow(ox, 168, 96, 168, BLK); i.text(56, 168, 'x', BLK)
    png(name, i.w, i.h, i.px)

def angles(name):
    i = Img(200, 180)
    cx, cy = 100, 80
    i.rect(cx - 30, cy - 18, cx + 30, cy + 18, DGR); i.frame(cx - 30, cy - 18, cx + 30, cy + 18, BLK)
    i.rect(cx - 20, cy + 12, cx + 20, cy + 17, (80, 140, 220))
    i.dashed(cx, 10, cx, 170, DGR); i.dashed(10, cy, 190, cy, DGR)
    i.arc(cx, cy, 52, 20, 160, RED); i.arrow(cx - 47, cy - 22, cx - 49, cy - 16, RED); i.text(cx - 8, cy - 66, '\u03b1', RED)
    i.arc(cx, cy, 64, 200, 250, GRN); i.arrow(cx - 22, cy + 60, cx - 18, cy + 62, GRN); i.text(cx - 76, cy + 36, '\u03b2', GRN)
    i.arc(cx, cy, 64, 290, 340, BLU); i.arrow(cx + 60, cy + 22, cx + 62, cy + 17, BLU); i.text(cx + 62, cy + 34, '\u03b3', BLU)
    png(name, i.w, i.h, i.px)

def limits(name, qav):
    i = Img(160, 290)
    cx, cy = scanner(i, 58, 6, qav)
    conveyor(i, 270)
    near, far = 96, 252
    i.poly([(cx, cy), (cx - 62, far), (cx + 62, far)], (250, 235, 150))
    i.line(cx, cy, cx - 62, far, ORA); i.line(cx, cy, cx + 62, far, ORA)
    i.dashed(4, near, 156, near, DGR); i.dashed(4, far, 156, far, DGR)
    i.text(4, near - 16, 'min', BLK); i.text(4, far - 16, 'max', BLK)
    i.rect(cx - 34, near + 50, cx + 34, near + 110, (200, 225, 250)); i.frame(cx - 34, near + 50, cx + 34, near + 110, BLU)
    i.text(cx - 34, near + 114, 'y1', BLU); i.text(cx + 22, near + 114, 'y2', BLU)
    i.text(cx + 38, near + 48, 'z1', BLU); i.text(cx + 38, near + 98, 'z2', BLU)
    if not qav:
        i.arc(cx, cy, 48, 235, 305, RED); i.text(cx + 26, cy + 40, '\u03b1', RED)
        i.arc(cx, cy, 30, 250, 290, GRN); i.text(cx - 8, cy + 34, '\u03b2', GRN)
    png(name, i.w, i.h, i.px)

os.chdir(os.path.dirname(os.path.abspath(__file__)))
coordinates('dxr19_scanner_coordinates.png', False)
coordinates('dxr19qav_scanner_coordinates.png', True)
angles('dxr19_scanner_angles.png')
limits('dxr19_autofocus_limits.png', False)
limits('dxr19qav_autofocus_limits.png', True)
