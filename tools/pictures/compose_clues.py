#!/usr/bin/env python3
"""Builds the picture clues' data sets from the pictures of render_emoji.py.

    tools/pictures/render_emoji.py     # first: the emoji pictures
    tools/pictures/compose_clues.py    # then: the sets and the scenes

Writes, under assets/:
- data/words/flippers.json, puzzles.json, unmasks.json: one record per
  picture of pictures/clues (its file name is the answer), in a fixed
  shuffled order; the puzzle and flipper records carry a seed.
- pictures/scenes/<theme>/*.png and data/words/whats_missing.json: the
  what's-missing scenes. A theme is a painted background and its parts, each
  part a full-frame picture with one emoji placed on it, so that every part
  lies over the background at the same size. Each scene of a theme hides one
  part (the answer) and points at it with arrows.

Only the standard library is used: a small PNG reader and writer below.
"""
import json
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
CLUES = os.path.join(ASSETS, "pictures", "clues")
SIZE = 384           # scene pictures are SIZE x SIZE texels
SHOWN = 600          # the clue shows a scene at this size, in canvas units (arrow positions)
PER_SET = 64         # records in each of the flipper, puzzle and unmask sets
NOT_IN_SETS = {"pointer", "eyes", "nose", "mouth", "ear"}  # parts only


# ---- PNG ----

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, palette, alpha = 8, b"", None, None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and interlace == 0, f"{path}: only 8-bit non-interlaced pictures are read"
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alpha = list(body)
        elif kind == b"IDAT":
            idat += body
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(idat)
    stride = w * channels
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    pixels = []
    for line in rows:
        out = []
        for x in range(w):
            v = line[x * channels:(x + 1) * channels]
            if ctype == 3:
                r, g, b = palette[v[0]]
                out.append((r, g, b, alpha[v[0]] if alpha and v[0] < len(alpha) else 255))
            elif ctype == 6:
                out.append(tuple(v))
            elif ctype == 2:
                out.append((v[0], v[1], v[2], 255))
            elif ctype == 4:
                out.append((v[0], v[0], v[0], v[1]))
            else:
                out.append((v[0], v[0], v[0], 255))
        pixels.append(out)
    return w, h, pixels


def write_png(path, pixels):
    h, w = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = open(path, "rb").read() if os.path.exists(path) else None
    if old != png:
        with open(path, "wb") as f:
            f.write(png)


# ---- painting ----

def blank(color=(0, 0, 0, 0)):
    return [[color] * SIZE for _ in range(SIZE)]


def over(dst, src):
    a = src[3] / 255
    if a <= 0:
        return dst
    da = dst[3] / 255
    oa = a + da * (1 - a)
    return tuple(int(round((src[i] * a + dst[i] * da * (1 - a)) / oa)) for i in range(3)) + (int(round(oa * 255)),)


def sample(picture, u, v):
    """Bilinear sample of a picture (w, h, pixels) at texel coordinates, premultiplied."""
    w, h, px = picture
    u = min(max(u - 0.5, 0), w - 1.001)
    v = min(max(v - 0.5, 0), h - 1.001)
    x0, y0 = int(u), int(v)
    fx, fy = u - x0, v - y0
    acc = [0.0] * 4
    for dx, dy, wt in ((0, 0, (1 - fx) * (1 - fy)), (1, 0, fx * (1 - fy)), (0, 1, (1 - fx) * fy), (1, 1, fx * fy)):
        r, g, b, a = px[y0 + dy][x0 + dx]
        acc[0] += r * a * wt
        acc[1] += g * a * wt
        acc[2] += b * a * wt
        acc[3] += a * wt
    if acc[3] <= 0:
        return (0, 0, 0, 0)
    return (int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(acc[3]))


def place(canvas, name, cx, cy, scale=1.0, mirror=False):
    """Draws pictures/clues/<name>.png centred on (cx, cy), y down."""
    pic = read_png(os.path.join(CLUES, name + ".png"))
    w, h = pic[0] * scale, pic[1] * scale
    for y in range(max(0, int(cy - h / 2)), min(SIZE, int(cy + h / 2) + 1)):
        for x in range(max(0, int(cx - w / 2)), min(SIZE, int(cx + w / 2) + 1)):
            u = (x + 0.5 - (cx - w / 2)) / scale
            v = (y + 0.5 - (cy - h / 2)) / scale
            if not (0 <= u < pic[0] and 0 <= v < pic[1]):
                continue
            if mirror:
                u = pic[0] - u
            canvas[y][x] = over(canvas[y][x], sample(pic, u, v))
    return max(w, h) / 2


def vertical(top, bottom, y0=0, y1=SIZE):
    def paint(c):
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            col = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
            c[y] = [col] * SIZE
    return paint


def ellipse(cx, cy, rx, ry, color):
    def paint(c):
        for y in range(SIZE):
            for x in range(SIZE):
                d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
                if d <= 1.0:
                    edge = min(1.0, (1.0 - d) * rx / 2)  # soft edge of about a texel
                    c[y][x] = over(c[y][x], color[:3] + (int(255 * edge),))
    return paint


def band(y0, y1, color):
    def paint(c):
        for y in range(y0, y1):
            c[y] = [over(p, color) for p in c[y]]
    return paint


# Each theme: background painters and its parts as (name, x, y, scale[, extra pictures]).
THEMES = {
    "table": ([vertical((250, 236, 210), (236, 214, 178), 0, 250), band(250, 384, (150, 96, 58, 255)),
               band(250, 262, (118, 72, 42, 255))],
              [("apple", 70, 196, 0.8), ("banana", 180, 196, 0.8), ("grapes", 300, 190, 0.8),
               ("pear", 80, 312, 0.8), ("cherry", 192, 318, 0.8), ("lemon", 304, 314, 0.8)]),
    "face": ([vertical((190, 226, 250), (150, 200, 240)), ellipse(192, 200, 125, 160, (255, 214, 170, 255))],
             [("eyes", 192, 150, 0.9), ("nose", 192, 215, 0.55), ("mouth", 192, 290, 0.7),
              ("ears", 0, 0, 0)]),
    "park": ([vertical((120, 190, 250), (200, 232, 255), 0, 250), ellipse(100, 420, 260, 190, (110, 190, 90, 255)),
              ellipse(330, 430, 240, 180, (90, 170, 80, 255))],
             [("sun", 70, 66, 0.8), ("cloud", 200, 70, 0.9), ("rainbow", 318, 90, 0.8),
              ("tree", 90, 270, 1.0), ("house", 280, 280, 1.0)]),
    "sea": ([vertical((150, 210, 250), (150, 210, 250), 0, 110), vertical((60, 150, 220), (20, 60, 140), 110, 384)],
            [("ship", 280, 70, 0.9), ("fish", 90, 170, 0.8), ("whale", 270, 200, 0.9),
             ("octopus", 100, 300, 0.8), ("crab", 270, 320, 0.7)]),
    "farm": ([vertical((140, 200, 250), (210, 236, 255), 0, 170), band(170, 384, (130, 200, 90, 255)),
              band(170, 178, (100, 170, 70, 255))],
             [("rooster", 300, 110, 0.7), ("cow", 100, 210, 0.9), ("sheep", 290, 230, 0.8),
              ("pig", 90, 320, 0.8), ("horse", 250, 320, 0.9)]),
    "desk": ([vertical((200, 160, 110), (170, 125, 80))],
             [("book", 100, 100, 0.9), ("clock", 285, 95, 0.8), ("pencil", 95, 280, 0.8),
              ("scissors", 205, 250, 0.7), ("key", 300, 300, 0.7)]),
}


def arrows_for(x, y, radius):
    """Two pointers aimed at (x, y): one from the left (or right, near the
    left edge) and one from above (or below, near the top)."""
    infos = []
    for dx, dy in (((-1 if x > 110 else 1), 0), (0, (-1 if y > 110 else 1))):
        gap = radius + 50
        px, py = x + dx * gap, y + dy * gap
        # Picture texels (y down) to the clue's units, centred (y up).
        pos = [round((px / SIZE - 0.5) * SHOWN, 2), round((0.5 - py / SIZE) * SHOWN, 2), 0.0]
        # The pointer picture points along +x; turn it to point from (px, py) to the part.
        angle = math.atan2(-(y - py), x - px)
        infos.append({"position": pos, "rotation": [0.0, 0.0, round(math.sin(angle / 2), 6), round(math.cos(angle / 2), 6)]})
    return infos


def build_scenes():
    scenes = []
    for theme, (painters, parts) in THEMES.items():
        folder = os.path.join(ASSETS, "pictures", "scenes", theme)
        bg = blank()
        for paint in painters:
            paint(bg)
        write_png(os.path.join(folder, "background.png"), bg)
        files, spots = [], []
        for name, x, y, scale in parts:
            layer = blank()
            if name == "ears":
                place(layer, "ear", 56, 205, 0.62, mirror=True)
                r = place(layer, "ear", 328, 205, 0.62)
                x, y = 328, 205
            else:
                r = place(layer, name, x, y, scale)
            write_png(os.path.join(folder, name + ".png"), layer)
            files.append(f"pictures/scenes/{theme}/{name}.png")
            spots.append((x, y, r))
        for i, (name, *_rest) in enumerate(parts):
            x, y, r = spots[i]
            scenes.append({"answer": name.upper(), "numeric": False, "onlyNumbers": False,
                           "background": f"pictures/scenes/{theme}/background.png", "parts": files,
                           "missingPartId": i, "arrowInfos": arrows_for(x, y, r)})
    random.Random(8).shuffle(scenes)
    return scenes


def write_json(name, records, fields):
    lines = [json.dumps({k: r[k] for k in fields}) for r in records]
    text = '{"hints": [\n  ' + ",\n  ".join(lines) + "\n]}\n"
    with open(os.path.join(ASSETS, "data", "words", name), "w") as f:
        f.write(text)


def main():
    names = sorted(os.path.splitext(f)[0] for f in os.listdir(CLUES) if f.endswith(".png"))
    names = [n for n in names if n not in NOT_IN_SETS]
    base = {"numeric": False, "onlyNumbers": False}
    sets = {}
    for k, (file, field) in enumerate((("flippers.json", "texture"), ("puzzles.json", "texture"),
                                       ("unmasks.json", "sprite"))):
        order = names[:]
        random.Random(100 + k).shuffle(order)
        records = []
        for n in order[:PER_SET]:
            r = dict(base, answer=n.upper())
            r[field] = f"pictures/clues/{n}.png"
            if field == "texture":
                r["seed"] = zlib.crc32((file + n).encode()) & 0x7FFFFFFF
            records.append(r)
        fields = ["answer", "numeric", "onlyNumbers", field] + (["seed"] if field == "texture" else [])
        write_json(file, records, fields)
        sets[file] = {r["answer"] for r in records}
    scenes = build_scenes()
    write_json("whats_missing.json", scenes,
               ["answer", "numeric", "onlyNumbers", "background", "parts", "missingPartId", "arrowInfos"])
    used = set().union(*sets.values())
    print(f"{len(used)} pictures in the flipper, puzzle and unmask sets "
          f"({', '.join(f'{k}: {len(v)}' for k, v in sets.items())}); {len(scenes)} what's-missing scenes")


if __name__ == "__main__":
    main()
