#!/usr/bin/env python3
"""Draws every outfit's thumbnail from the outfit itself.

An outfit of the catalogues is a body look of assets/data/people/people.json:
primitive parts on the skeleton, each in its own colour. Its thumbnail is that
body seen from the front, flat-coloured, with a dark outline: the picture
shows what the figure wears, and regenerating after a change of colours keeps
the two the same. Each catalogue reward is pointed at its body's picture,
pictures/outfits/<body in lower case>.png. Only the standard library is used.

    tools/people/make_outfit_thumbnails.py           # write pictures and catalogues
    tools/people/make_outfit_thumbnails.py --check   # exit 1 when anything would change
"""
import argparse
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
PEOPLE = os.path.join(ASSETS, "data", "people", "people.json")
CATALOGUES = [os.path.join(ASSETS, "data", "catalogues", f"outfits_{who}.json") for who in ("male", "female", "host")]

WIDTH, HEIGHT = 160, 256  # the picture in pixels: the standing figure fills its height
SUPER = 2           # samples per pixel along each side
TOP, BOTTOM = 1.62, 0.02  # the body's height range drawn, in metres (neck to soles)
OUTLINE = (0.16, 0.08, 0.26)


def thumbnail_path(body):
    return f"pictures/outfits/{body.lower()}.png"


def bone_positions(bones):
    world = {}
    for b in bones:
        p = b["position"]
        base = world.get(b["parent"], (0.0, 0.0, 0.0)) if b["parent"] else (0.0, 0.0, 0.0)
        world[b["name"]] = (base[0] + p[0], base[1] + p[1], base[2] + p[2])
    return world


def inside(shape, x, y, sx, sy):
    """Whether the point (x, y), in the part's own unrotated frame, is on the
    part's front silhouette. The shapes are the engine's primitives."""
    if shape == "cube":
        return abs(x) <= 0.5 * sx and abs(y) <= 0.5 * sy
    if shape == "sphere":
        return (x / (0.5 * sx)) ** 2 + (y / (0.5 * sy)) ** 2 <= 1
    if shape == "cylinder":
        return abs(x) <= 0.5 * sx and abs(y) <= sy
    if shape == "capsule":  # a body from -0.5 to 0.5 with round caps to +-1
        if abs(y) <= 0.5 * sy:
            return abs(x) <= 0.5 * sx
        cy = 0.5 * sy if y > 0 else -0.5 * sy
        return (x / (0.5 * sx)) ** 2 + ((y - cy) / (0.5 * sy)) ** 2 <= 1
    if shape == "cone":  # radius 0.5 at y -0.5 to a point at 0.5
        t = (y / sy) + 0.5
        return 0 <= t <= 1 and abs(x) <= 0.5 * sx * (1 - t)
    if shape == "torus":  # a ring lying flat: seen from the front, a band
        return abs(x) <= 0.65 * sx and abs(y) <= 0.15 * sy
    return False


def reach(shape, sx, sy):
    if shape == "cylinder" or shape == "capsule":
        return max(0.5 * sx, sy)
    if shape == "torus":
        return max(0.65 * sx, 0.15 * sy)
    return max(0.5 * sx, 0.5 * sy)


def render(parts, bones):
    nw, nh = WIDTH * SUPER, HEIGHT * SUPER
    scale = nh / (TOP - BOTTOM) * 0.92  # metres to samples, with a margin
    cx, cy = nw / 2, nh / 2
    mid = (TOP + BOTTOM) / 2
    colour = [None] * (nw * nh)
    depth = [math.inf] * (nw * nh)
    for p in parts:
        bx, by, bz = bones.get(p.get("bone", ""), (0.0, 0.0, 0.0))
        px, py, pz = bx + p["pos"][0], by + p["pos"][1], bz + p["pos"][2]
        sx, sy, sz = p["scale"]
        front = pz - 0.5 * sz  # the camera looks along +z: a smaller z is nearer
        angle = math.radians(p["rot"][2] if p.get("rot") else 0)
        ca, sa = math.cos(angle), math.sin(angle)
        r = reach(p["shape"], sx, sy) * 1.5
        x0, x1 = int(cx + (px - r) * scale), int(cx + (px + r) * scale) + 1
        y0, y1 = int(cy - (py + r - mid) * scale), int(cy - (py - r - mid) * scale) + 1
        rgb = tuple(p["color"][:3])
        for j in range(max(0, y0), min(nh, y1)):
            wy = mid - (j + 0.5 - cy) / scale - py
            for i in range(max(0, x0), min(nw, x1)):
                wx = (i + 0.5 - cx) / scale - px
                # Into the part's own frame (its turn about the view axis undone).
                lx, ly = ca * wx + sa * wy, -sa * wx + ca * wy
                k = j * nw + i
                if front < depth[k] and inside(p["shape"], lx, ly, sx, sy):
                    depth[k], colour[k] = front, rgb
    # A dark outline around the figure, three pixels wide.
    covered = [c is not None for c in colour]
    edge = SUPER * 3
    out = list(colour)
    for j in range(nh):
        for i in range(nw):
            if covered[j * nw + i]:
                continue
            near = False
            for dj in range(-edge, edge + 1):
                jj = j + dj
                if jj < 0 or jj >= nh:
                    continue
                for di in range(-edge, edge + 1):
                    ii = i + di
                    if 0 <= ii < nw and covered[jj * nw + ii] and di * di + dj * dj <= edge * edge:
                        near = True
                        break
                if near:
                    break
            if near:
                out[j * nw + i] = OUTLINE
    # Down to the picture's size, averaging the samples (alpha-weighted).
    rows = []
    for y in range(HEIGHT):
        row = bytearray([0])
        for x in range(WIDTH):
            r = g = b = a = 0.0
            for j in range(y * SUPER, (y + 1) * SUPER):
                for i in range(x * SUPER, (x + 1) * SUPER):
                    c = out[j * nw + i]
                    if c is not None:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            if a:
                row += bytes([round(255 * r / a), round(255 * g / a), round(255 * b / a),
                              round(255 * a / SUPER ** 2)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return png(WIDTH, HEIGHT, b"".join(rows))


def png(width, height, raw):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 if anything would change")
    args = parser.parse_args()
    with open(PEOPLE) as f:
        people = json.load(f)
    bones = bone_positions(people["bones"])
    meshes = {m["name"]: m["parts"] for m in people["meshes"]}
    stale = []
    pictures = {}
    for path in CATALOGUES:
        with open(path) as f:
            text = f.read()
        catalogue = json.loads(text)
        for reward in catalogue["rewards"]:
            body = reward["model"]["body"]
            if body not in meshes:
                sys.exit(f"{path}: the outfit body {body} is no look of {PEOPLE}")
            reward["thumbnailPath"] = thumbnail_path(body)
            pictures[body] = reward["thumbnailPath"]
        new = json.dumps(catalogue, indent=1) + "\n"
        if new != text:
            stale.append(path)
            if not args.check:
                with open(path, "w") as f:
                    f.write(new)
    for body, relative in sorted(pictures.items()):
        target = os.path.join(ASSETS, relative)
        data = render(meshes[body], bones)
        old = open(target, "rb").read() if os.path.exists(target) else None
        if old != data:
            stale.append(target)
            if not args.check:
                with open(target, "wb") as f:
                    f.write(data)
    for path in stale:
        print(("out of date: " if args.check else "wrote ") + os.path.relpath(path, os.getcwd()))
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
