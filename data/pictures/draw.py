#!/usr/bin/env python3
# Draws the program's pictures (icons, tiles, device pictures) as small PNG files. Run from this folder.
import struct, zlib, math

def png(name, w, h, px):
    raw = b''.join(b'\0' + bytes(c for p in px[y*w:(y+1)*w] for c in p) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    open(name, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                           + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

class Img:
    def __init__(s, w, h, bg): s.w, s.h, s.px = w, h, [bg] * (w * h)
    def set(s, x, y, c):
        if 0 <= x < s.w and 0 <= y < s.h: s.px[y * s.w + x] = c
    def rect(s, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1): s.set(x, y, c)
    def frame(s, x0, y0, x1, y1, c):
        s.rect(x0, y0, x1, y0 + 1, c); s.rect(x0, y1 - 1, x1, y1, c); s.rect(x0, y0, x0 + 1, y1, c); s.rect(x1 - 1, y0, x1, y1, c)
    def disc(s, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r: s.set(x, y, c)
    def line(s, x0, y0, x1, y1, c, t=1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x, y = x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n
            s.rect(int(x), int(y), int(x) + t, int(y) + t, c)
    def blit(s, o, ox, oy):
        for y in range(o.h):
            for x in range(o.w): s.set(ox + x, oy + y, o.px[y * o.w + x])

MAG = (255, 0, 255)  # transparent colour of the icons (bottom-left pixel)
BLK, WHT, GRY, DGR = (0, 0, 0), (255, 255, 255), (192, 192, 192), (110, 110, 110)
BLU, DBL, RED, GRN, YEL, ORA, CYA = (30, 90, 200), (20, 40, 120), (210, 30, 30), (20, 150, 40), (240, 200, 40), (240, 140, 20), (40, 170, 200)

def icon(kind):
    i = Img(16, 16, MAG)
    if kind == 'doc':
        i.rect(3, 1, 12, 15, WHT); i.frame(3, 1, 12, 15, BLK); i.line(5, 5, 10, 5, GRY); i.line(5, 8, 10, 8, GRY)
    elif kind == 'open':
        i.rect(1, 4, 14, 14, YEL); i.frame(1, 4, 14, 14, DGR); i.rect(1, 3, 6, 4, DGR)
    elif kind == 'save':
        i.rect(2, 2, 14, 14, BLU); i.rect(4, 2, 12, 7, WHT); i.rect(5, 10, 11, 14, GRY); i.frame(2, 2, 14, 14, DBL)
    elif kind == 'saveas':
        i.rect(2, 2, 12, 12, BLU); i.rect(4, 2, 10, 6, WHT); i.frame(2, 2, 12, 12, DBL); i.line(9, 14, 14, 9, ORA, 2)
    elif kind == 'view':
        i.disc(7, 7, 5, DBL); i.disc(7, 7, 3, CYA); i.line(10, 10, 14, 14, DGR, 2)
    elif kind == 'exit':
        i.rect(3, 1, 11, 15, (150, 90, 40)); i.frame(3, 1, 11, 15, BLK); i.disc(9, 8, 1, YEL); i.line(11, 8, 15, 8, RED, 2)
    elif kind == 'help':
        i.disc(7.5, 7.5, 7, BLU); i.rect(6, 11, 9, 13, WHT); i.rect(6, 3, 10, 5, WHT); i.rect(9, 5, 11, 7, WHT); i.rect(7, 7, 9, 10, WHT)
    elif kind == 'info':
        i.disc(7.5, 7.5, 7, DBL); i.rect(7, 3, 9, 5, WHT); i.rect(7, 6, 9, 13, WHT)
    elif kind == 'device':
        i.rect(2, 4, 14, 12, GRY); i.frame(2, 4, 14, 12, BLK); i.rect(4, 6, 8, 10, DBL); i.disc(11, 8, 1.5, GRN)
    elif kind == 'newdevice':
        i.rect(1, 6, 12, 14, GRY); i.frame(1, 6, 12, 14, BLK); i.rect(3, 8, 6, 12, DBL); i.line(12, 1, 12, 6, GRN, 2); i.line(10, 3, 15, 3, GRN, 2)
    elif kind == 'todevice':
        i.rect(2, 9, 14, 15, GRY); i.frame(2, 9, 14, 15, BLK); i.line(8, 1, 8, 7, BLU, 2); i.line(5, 4, 8, 7, BLU, 2); i.line(11, 4, 8, 7, BLU, 2)
    elif kind == 'fromdevice':
        i.rect(2, 9, 14, 15, GRY); i.frame(2, 9, 14, 15, BLK); i.line(8, 1, 8, 7, GRN, 2); i.line(5, 4, 8, 1, GRN, 2); i.line(11, 4, 8, 1, GRN, 2)
    elif kind == 'comm':
        i.rect(1, 6, 6, 11, DGR); i.rect(10, 6, 15, 11, DGR); i.line(6, 8, 10, 8, ORA, 2)
    elif kind == 'minimize':
        i.rect(2, 2, 14, 14, WHT); i.frame(2, 2, 14, 14, DBL); i.rect(2, 2, 14, 4, DBL); i.rect(4, 10, 10, 12, BLK)
    elif kind == 'section':
        i.rect(2, 2, 14, 14, WHT); i.frame(2, 2, 14, 14, DGR); i.line(4, 6, 12, 6, BLU); i.line(4, 10, 12, 10, BLU)
    elif kind == 'project':
        i.rect(1, 3, 15, 14, (230, 190, 80)); i.frame(1, 3, 15, 14, (120, 80, 20)); i.rect(1, 2, 7, 3, (120, 80, 20))
    elif kind == 'projecttq':
        i.rect(1, 3, 15, 14, CYA); i.frame(1, 3, 15, 14, DBL); i.rect(1, 2, 7, 3, DBL); i.rect(5, 6, 11, 8, WHT); i.rect(7, 8, 9, 12, WHT)
    elif kind == 'multinet':
        for x in (2, 7, 12): i.rect(x, 10, x + 3, 14, GRY); i.frame(x, 10, x + 3, 14, BLK)
        i.line(3, 7, 13, 7, BLU, 2); [i.line(x + 1, 7, x + 1, 10, BLU) for x in (2, 7, 12)]
    elif kind == 'daisy':
        for x in (1, 6, 11): i.rect(x, 5, x + 4, 11, GRY); i.frame(x, 5, x + 4, 11, BLK)
        i.line(5, 8, 6, 8, ORA, 2); i.line(10, 8, 11, 8, ORA, 2)
    elif kind == 'error':
        i.disc(7.5, 7.5, 7, RED); i.line(4, 4, 11, 11, WHT, 2); i.line(11, 4, 4, 11, WHT, 2)
    elif kind == 'std':
        i.rect(2, 2, 14, 14, YEL); i.frame(2, 2, 14, 14, DGR); i.rect(5, 5, 11, 7, BLK); i.rect(5, 9, 11, 11, BLK)
    elif kind == 'delete':
        i.line(3, 3, 12, 12, RED, 2); i.line(12, 3, 3, 12, RED, 2)
    elif kind == 'terminal':
        i.rect(1, 2, 15, 13, BLK); i.frame(1, 2, 15, 13, GRY); i.line(3, 5, 6, 7, GRN); i.line(3, 9, 6, 7, GRN); i.rect(7, 9, 11, 10, GRN)
    elif kind == 'graphic':
        i.rect(1, 1, 15, 15, WHT); i.frame(1, 1, 15, 15, DGR); i.line(3, 12, 7, 6, BLU); i.line(7, 6, 10, 9, BLU); i.line(10, 9, 13, 3, BLU)
    elif kind == 'boot':
        i.rect(3, 7, 13, 15, GRY); i.frame(3, 7, 13, 15, BLK); i.rect(6, 1, 10, 7, ORA); i.line(4, 4, 8, 0, ORA); i.line(12, 4, 8, 0, ORA)
    elif kind == 'assistant':
        i.disc(7.5, 6, 4, YEL); i.rect(6, 10, 10, 14, DGR); i.frame(3, 2, 13, 11, ORA)
    elif kind == 'viewer':
        i.rect(1, 1, 15, 15, BLK); i.line(2, 11, 5, 6, GRN); i.line(5, 6, 9, 9, GRN); i.line(9, 9, 14, 3, YEL)
    elif kind == 'print':
        i.rect(2, 6, 14, 12, GRY); i.frame(2, 6, 14, 12, BLK); i.rect(4, 1, 12, 6, WHT); i.frame(4, 1, 12, 6, BLK); i.rect(4, 11, 12, 15, WHT)
    elif kind == 'clear':
        i.rect(2, 2, 14, 14, WHT); i.frame(2, 2, 14, 14, DGR); i.line(9, 4, 13, 12, ORA, 2)
    elif kind == 'usercmd':
        i.rect(1, 3, 15, 13, WHT); i.frame(1, 3, 15, 13, DBL); i.line(3, 6, 6, 8, BLU); i.line(3, 10, 6, 8, BLU); i.line(8, 10, 13, 10, BLK)
    elif kind == 'collapse':
        i.frame(3, 3, 12, 12, BLK); i.line(5, 7, 9, 7, BLK)
    elif kind == 'expand':
        i.frame(3, 3, 12, 12, BLK); i.line(5, 7, 9, 7, BLK); i.line(7, 5, 7, 9, BLK)
    elif kind == 'expandstd':
        i.rect(3, 3, 12, 12, YEL); i.frame(3, 3, 12, 12, BLK); i.line(5, 7, 9, 7, BLK); i.line(7, 5, 7, 9, BLK)
    elif kind == 'expanderr':
        i.rect(3, 3, 12, 12, RED); i.frame(3, 3, 12, 12, BLK); i.line(5, 7, 9, 7, WHT); i.line(7, 5, 7, 9, WHT)
    elif kind == 'reader':
        i.rect(2, 3, 14, 13, (60, 60, 70)); i.rect(4, 5, 8, 11, RED); i.disc(11, 8, 1.5, GRN)
    elif kind == 'positioner':
        i.rect(2, 2, 14, 14, (50, 90, 60)); i.rect(4, 4, 12, 8, (200, 230, 200)); i.disc(8, 11, 1.5, YEL)
    elif kind == 'unit':
        i.rect(3, 1, 13, 15, (90, 90, 120)); for_ = [i.rect(5, y, 11, y + 2, WHT) for y in (3, 7, 11)]
    return i

def strip(name, kinds, size=16):
    out = Img(size * len(kinds), size, MAG)
    for n, k in enumerate(kinds): out.blit(icon(k), n * size, 0)
    png(name, out.w, out.h, out.px)

# Project image list: fixed indexes 18 new project, 21 error picture, 22 standard values, 30 TQ20 project.
project = ['doc', 'open', 'save', 'saveas', 'view', 'exit', 'help', 'help', 'help', 'info', 'info', 'newdevice',
           'todevice', 'fromdevice', 'device', 'comm', 'minimize', 'section', 'project', 'multinet', 'daisy',
           'error', 'std', 'delete', 'reader', 'positioner', 'unit', 'device', 'device', 'device', 'projecttq']
strip('project16.png', project)
strip('tools16.png', ['doc', 'graphic', 'terminal', 'boot', 'assistant', 'viewer'])
strip('terminal16.png', ['open', 'saveas', 'print', 'clear', 'usercmd', 'terminal'])
strip('treecfg16.png', ['collapse', 'expand', 'expandstd', 'expanderr'])
# Project tree: 0 project, 2 multinet, 3 daisy chain, 17 TQ20 project, devices by model between.
strip('tree16.png', ['project', 'device', 'multinet', 'daisy', 'reader', 'reader', 'reader', 'reader', 'reader',
                     'reader', 'reader', 'reader', 'positioner', 'positioner', 'unit', 'unit', 'positioner',
                     'projecttq', 'positioner', 'positioner', 'device', 'device'])
png('programicon.png', 16, 16, icon('reader').px)
png('programicon_tq.png', 16, 16, icon('positioner').px)

marks = Img(36, 18, MAG)
marks.disc(8.5, 8.5, 7, RED); marks.rect(8, 4, 10, 11, WHT); marks.rect(8, 12, 10, 14, WHT)
marks.disc(26.5, 8.5, 7, (230, 200, 60)); marks.rect(22, 7, 31, 10, BLK)
png('marks18.png', marks.w, marks.h, marks.px)

def tile(name, base, accent):
    t = Img(64, 64, base)
    for k in range(0, 64, 16): t.line(k, 0, k, 63, accent); t.line(0, k, 63, k, accent)
    png(name, 64, 64, t.px)
tile('tile.png', (96, 112, 136), (104, 121, 146))
tile('tile_tq.png', (70, 110, 115), (78, 120, 125))

def device(kind, w=70, h=70, bg=(212, 208, 200)):
    d = Img(w, h, bg)
    if kind == 'dxr':
        d.rect(10, 18, 60, 52, (55, 58, 66)); d.frame(10, 18, 60, 52, BLK); d.rect(16, 24, 34, 46, (190, 30, 30))
        d.disc(47, 35, 6, (20, 20, 20)); d.disc(47, 35, 3, CYA); d.rect(28, 52, 42, 60, DGR)
    elif kind == 'dxr2':
        d.rect(20, 8, 50, 62, (70, 70, 80)); d.frame(20, 8, 50, 62, BLK); d.rect(26, 14, 44, 30, (200, 40, 40))
        for y in (38, 44, 50): d.rect(26, y, 44, y + 3, GRY)
    elif kind == 'nx':
        d.rect(8, 14, 62, 56, (120, 120, 140)); d.frame(8, 14, 62, 56, BLK)
        for x in (14, 28, 42): d.rect(x, 22, x + 10, 30, BLK); d.disc(x + 5, 42, 3, GRN)
    elif kind == 'kmv':
        d.rect(6, 26, 64, 44, (60, 100, 70)); d.frame(6, 26, 64, 44, BLK); d.rect(12, 30, 30, 40, (200, 230, 200))
        d.disc(50, 35, 4, YEL); d.line(6, 54, 64, 54, DGR, 3)
    elif kind == 'kmv2':
        d.rect(14, 10, 56, 60, (50, 90, 60)); d.frame(14, 10, 56, 60, BLK); d.rect(20, 16, 50, 32, (210, 235, 210))
        d.disc(35, 46, 7, (30, 30, 30)); d.disc(35, 46, 3, ORA)
    elif kind == 'tq':
        d.rect(12, 12, 58, 58, (40, 110, 130)); d.frame(12, 12, 58, 58, BLK); d.disc(35, 35, 14, (20, 30, 40))
        d.disc(35, 35, 7, CYA); d.rect(18, 16, 30, 20, WHT)
    elif kind == 'tq2':
        d.rect(8, 22, 62, 48, (40, 110, 130)); d.frame(8, 22, 62, 48, BLK); d.rect(14, 28, 40, 42, (20, 30, 40))
        d.disc(51, 35, 4, GRN); d.line(8, 56, 62, 56, DGR, 3)
    return d

def device_strip(name, kinds):
    out = Img(70 * len(kinds), 70, (212, 208, 200))
    for n, k in enumerate(kinds): out.blit(device(k), n * 70, 0)
    png(name, out.w, out.h, out.px)
device_strip('devices_dxr.png', ['dxr', 'dxr2', 'nx'])
device_strip('devices_kmv.png', ['kmv', 'kmv2'])
device_strip('devices_tq20.png', ['tq', 'tq2'])

def centre(name, kinds, band):
    c = Img(300, 180, band)
    c.frame(0, 0, 300, 180, (230, 230, 230)); c.frame(3, 3, 297, 177, (160, 170, 190))
    for n, k in enumerate(kinds): c.blit(device(k, bg=band), 15 + n * 95, 55)
    c.rect(15, 20, 285, 26, (230, 230, 230)); c.rect(15, 150, 285, 154, (200, 200, 210))
    png(name, c.w, c.h, c.px)
centre('centre_dxr.png', ['dxr', 'dxr2', 'nx'], (120, 136, 160))
centre('centre_kmv.png', ['kmv', 'kmv2', 'kmv'], (120, 136, 160))
centre('centre_tq20.png', ['tq', 'tq2', 'tq'], (90, 135, 140))
