#!/usr/bin/env python3
"""Draws the interface's own pictures: the rounded, nine-sliced face of every
panel and button (with its soft shadow) and the white icons the buttons carry.

Every picture is drawn from signed distance fields, four by four samples a
pixel, and written as a PNG with the standard library only.

    tools/look/make_look.py            # writes assets/pictures/ui/*.png
    tools/look/make_look.py --check    # only tell what would change

The face is white so that the game tints it; its shadow is black, which a tint
leaves black. ui/Look.cpp loads these with the borders FACE_BORDER gives.
"""
import argparse
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "pictures", "ui"))

# The face: a rounded square with room around it for the shadow.
FACE_SIZE = 128
FACE_MARGIN = 12       # shadow room on every side
FACE_RADIUS = 36
FACE_BORDER = FACE_MARGIN + FACE_RADIUS   # nine-slice border, every side (ui/Look.cpp)
SHADOW_DROP = 6        # the shadow falls this far below the face
SHADOW_SOFTNESS = 9
SHADOW_ALPHA = 0.45
LIP = 8               # a darker band along the face's bottom edge
LIP_SHADE = 0.80

ICON_SIZE = 128
SAMPLES = 4


def png(width, height, rgba):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw.extend(rgba[y * width * 4:(y + 1) * width * 4])

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


# --- distance fields: negative inside, in pixels; y grows downwards ---------

def rounded_box(px, py, cx, cy, hw, hh, r):
    qx = abs(px - cx) - (hw - r)
    qy = abs(py - cy) - (hh - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def capsule(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def arc(px, py, cx, cy, r, width, lo, hi):
    """A ring of the given width between the angles lo..hi (degrees, y up, counter-clockwise)."""
    angle = math.degrees(math.atan2(cy - py, px - cx))
    inside = False
    a = angle
    while a < lo:
        a += 360
    inside = a <= hi
    if inside:
        return abs(math.hypot(px - cx, py - cy) - r) - width / 2
    ends = []
    for e in (lo, hi):
        ex = cx + r * math.cos(math.radians(e))
        ey = cy - r * math.sin(math.radians(e))
        ends.append(math.hypot(px - ex, py - ey) - width / 2)
    return min(ends)


def union(*d):
    return min(d)


def cut(a, b):
    return max(a, -b)


# --- pictures ------------------------------------------------------------

def coverage(field, x, y):
    total = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            px = x + (sx + 0.5) / SAMPLES
            py = y + (sy + 0.5) / SAMPLES
            total += 1 if field(px, py) <= 0 else 0
    return total / (SAMPLES * SAMPLES)


def smoothstep(e0, e1, v):
    t = max(0.0, min(1.0, (v - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def face():
    size, half = FACE_SIZE, FACE_SIZE / 2
    hw = half - FACE_MARGIN

    def shape(px, py):
        return rounded_box(px, py, half, half, hw, hw, FACE_RADIUS)

    out = bytearray()
    for y in range(size):
        for x in range(size):
            a = coverage(shape, x, y)
            # The lip: the bottom LIP pixels of the face are shaded.
            lip = smoothstep(half + hw - LIP - 1, half + hw - LIP + 1, y + 0.5)
            shade = 1.0 - (1.0 - LIP_SHADE) * lip
            # The shadow: the face moved down, softened outwards.
            d = rounded_box(x + 0.5, y + 0.5, half, half + SHADOW_DROP, hw, hw, FACE_RADIUS)
            s = SHADOW_ALPHA * (1.0 - smoothstep(-SHADOW_SOFTNESS / 2, SHADOW_SOFTNESS, d))
            alpha = a + s * (1 - a)
            value = (a * shade) / alpha if alpha > 0 else 0.0
            out.extend((round(255 * value),) * 3)
            out.append(round(255 * alpha))
    return size, size, out


def icon(field):
    out = bytearray()
    for y in range(ICON_SIZE):
        for x in range(ICON_SIZE):
            out.extend((255, 255, 255, round(255 * coverage(field, x, y))))
    return ICON_SIZE, ICON_SIZE, out


def pause(px, py):
    return union(rounded_box(px, py, 44, 64, 14, 42, 7), rounded_box(px, py, 84, 64, 14, 42, 7))


def menu(px, py):
    return union(*(rounded_box(px, py, 64, y, 44, 8, 8) for y in (32, 64, 96)))


def help_mark(px, py):
    hook = arc(px, py, 64, 44, 24, 16, -90, 200)
    stem = capsule(px, py, 64, 68, 64, 80, 8)
    dot = circle(px, py, 64, 104, 10)
    return union(hook, stem, dot)


def settings(px, py):
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth.append(capsule(px, py, 64 + 30 * math.cos(a), 64 + 30 * math.sin(a),
                             64 + 46 * math.cos(a), 64 + 46 * math.sin(a), 9))
    body = union(circle(px, py, 64, 64, 36), *teeth)
    return cut(body, circle(px, py, 64, 64, 14))


def sound(px, py):
    body = rounded_box(px, py, 30, 64, 12, 16, 3)
    # The cone: between x 38 and 66, opening from 16 to 38 pixels half-height.
    t = (px - 38) / 28
    cone = max(38 - px, px - 66, abs(py - 64) - (16 + 22 * max(0.0, min(1.0, t))))
    waves = union(arc(px, py, 66, 64, 22, 9, -50, 50), arc(px, py, 66, 64, 42, 9, -50, 50))
    return union(body, cone, waves)


def music(px, py):
    heads = union(
        rounded_box(px, py, 38, 98, 17, 13, 13),
        rounded_box(px, py, 94, 88, 17, 13, 13))
    stems = union(capsule(px, py, 51, 98, 51, 30, 5), capsule(px, py, 107, 88, 107, 20, 5))
    beam = capsule(px, py, 51, 30, 107, 20, 9)
    return union(heads, stems, beam)


def heart(px, py):
    # The classic heart curve (x² + y² - 1)³ = x² y³; only its sign is sampled.
    x, y = (px - 64) / 46, (66 - py) / 46
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3


def play(px, py):
    # A triangle pointing right.
    return max(34 - px, (px - 34) * 0.5 + abs(py - 64) - 36)


PICTURES = {
    "face.png": face,
    "icon_pause.png": lambda: icon(pause),
    "icon_menu.png": lambda: icon(menu),
    "icon_help.png": lambda: icon(help_mark),
    "icon_settings.png": lambda: icon(settings),
    "icon_sound.png": lambda: icon(sound),
    "icon_music.png": lambda: icon(music),
    "icon_heart.png": lambda: icon(heart),
    "icon_play.png": lambda: icon(play),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only tell what would change")
    args = parser.parse_args()
    os.makedirs(OUT, exist_ok=True)
    changed = 0
    for name, draw in PICTURES.items():
        data = png(*draw())
        path = os.path.join(OUT, name)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == data:
            continue
        changed += 1
        print(("would write " if args.check else "writing ") + os.path.relpath(path))
        if not args.check:
            with open(path, "wb") as f:
                f.write(data)
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
