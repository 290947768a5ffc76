#!/usr/bin/env python3
"""Builds the 3D content of the breaker and paintball clues from primitives.

Writes, under assets/:
  models/<answer>.obj        the answer models (largest side 1, centred on the origin)
  models/breaker/piece_NN.obj the breaker cube's pieces (each about its own centre)
  models/breaker_cube.json   the pieces' places and their grouping into chunks
  models/pickaxe.obj         the breaker's pickaxe (the grip at the origin)
  pictures/splats/splat_N.png the paintball's splat shapes (white on clear)
  data/words/breakers.json, data/words/paintballs.json  the two data sets

Regenerate with `python3 tools/models/make_models.py` from the repository root.
Only the standard library; the output is the same on every run.
"""
import json
import math
import os
import random
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


# --------------------------------------------------------------------------
# Meshes: a list of vertices and triangles
# --------------------------------------------------------------------------
class Mesh:
    def __init__(self):
        self.v = []
        self.f = []

    def add(self, verts, faces):
        base = len(self.v)
        self.v.extend(verts)
        self.f.extend([tuple(base + i for i in face) for face in faces])
        return self

    def merge(self, *others):
        for o in others:
            self.add(o.v, o.f)
        return self

    def moved(self, dx=0, dy=0, dz=0):
        self.v = [(x + dx, y + dy, z + dz) for x, y, z in self.v]
        return self

    def scaled(self, sx, sy=None, sz=None):
        sy = sx if sy is None else sy
        sz = sx if sz is None else sz
        self.v = [(x * sx, y * sy, z * sz) for x, y, z in self.v]
        return self

    def rotated_z(self, degrees, cx=0, cy=0):
        a = math.radians(degrees)
        c, s = math.cos(a), math.sin(a)
        self.v = [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c, z) for x, y, z in self.v]
        return self

    def rotated_x(self, degrees):
        a = math.radians(degrees)
        c, s = math.cos(a), math.sin(a)
        self.v = [(x, y * c - z * s, y * s + z * c) for x, y, z in self.v]
        return self

    def rotated_y(self, degrees):
        a = math.radians(degrees)
        c, s = math.cos(a), math.sin(a)
        self.v = [(x * c + z * s, y, -x * s + z * c) for x, y, z in self.v]
        return self

    def flipped(self):
        """Turns the winding, for shapes built the other way round."""
        self.f = [(a, c, b) for a, b, c in self.f]
        return self

    def bounds(self):
        lo = [min(p[k] for p in self.v) for k in range(3)]
        hi = [max(p[k] for p in self.v) for k in range(3)]
        return lo, hi

    def normalised(self):
        """Centred on its bounds, largest side 1."""
        lo, hi = self.bounds()
        c = [(lo[k] + hi[k]) / 2 for k in range(3)]
        size = max(hi[k] - lo[k] for k in range(3))
        self.v = [tuple((p[k] - c[k]) / size for k in range(3)) for p in self.v]
        return self

    def obj(self, name):
        lines = ["# %s, made by tools/models/make_models.py" % name, "o %s" % name]
        lines += ["v %.4f %.4f %.4f" % p for p in self.v]
        normals = []
        for a, b, c in self.f:
            pa, pb, pc = self.v[a], self.v[b], self.v[c]
            u = [pb[k] - pa[k] for k in range(3)]
            w = [pc[k] - pa[k] for k in range(3)]
            n = (u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0])
            length = math.sqrt(sum(x * x for x in n)) or 1.0
            normals.append(tuple(x / length for x in n))
        lines += ["vn %.4f %.4f %.4f" % n for n in normals]
        lines += ["f %d//%d %d//%d %d//%d" % (a + 1, i + 1, b + 1, i + 1, c + 1, i + 1)
                  for i, (a, b, c) in enumerate(self.f)]
        return "\n".join(lines) + "\n"


def box(cx, cy, cz, sx, sy, sz):
    hx, hy, hz = sx / 2, sy / 2, sz / 2
    v = [(cx + x * hx, cy + y * hy, cz + z * hz) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    return hexahedron(v)


def hexahedron(v):
    """Eight corners indexed by (x, y, z) bits: x * 4 + y * 2 + z."""
    quads = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    faces = []
    for a, b, c, d in quads:
        faces += [(a, b, c), (a, c, d)]
    return Mesh().add(v, faces)


def lathe(profile, seg=24, cx=0, cy=0, cz=0):
    """Turns (radius, height) points about the y axis; ends with radius 0 close."""
    m = Mesh()
    rings = []
    for r, y in profile:
        ring = []
        for i in range(seg):
            a = 2 * math.pi * i / seg
            ring.append(len(m.v))
            m.v.append((cx + r * math.cos(a), cy + y, cz + r * math.sin(a)))
        rings.append(ring)
    for j in range(len(rings) - 1):
        for i in range(seg):
            a, b = rings[j][i], rings[j][(i + 1) % seg]
            c, d = rings[j + 1][(i + 1) % seg], rings[j + 1][i]
            m.f += [(a, b, c), (a, c, d)]
    for ring, (r, y) in ((rings[0], profile[0]), (rings[-1], profile[-1])):
        if r > 0:
            centre = len(m.v)
            m.v.append((cx, cy + y, cz))
            m.f += [(centre, ring[(i + 1) % seg], ring[i]) for i in range(seg)]
    return m.flipped()


def cylinder(r, h, seg=20, r2=None):
    """Along y, centred on the origin; r2 the top radius (0 for a cone)."""
    r2 = r if r2 is None else r2
    return lathe([(r, -h / 2), (r2, h / 2)], seg)


def sphere(r, seg=18, sx=1, sy=1, sz=1):
    profile = [(r * math.sin(math.pi * j / seg), -r * math.cos(math.pi * j / seg)) for j in range(seg + 1)]
    return lathe(profile, seg * 2).scaled(sx, sy, sz)


def torus_arc(R, r, a0, a1, seg=20, tube=10):
    """A tube bent along a circle of radius R in the x-y plane, from angle a0 to a1 (degrees)."""
    m = Mesh()
    rings = []
    for i in range(seg + 1):
        a = math.radians(a0 + (a1 - a0) * i / seg)
        cx, cy = R * math.cos(a), R * math.sin(a)
        ring = []
        for k in range(tube):
            b = 2 * math.pi * k / tube
            d = r * math.cos(b)
            ring.append(len(m.v))
            m.v.append((cx + d * math.cos(a), cy + d * math.sin(a), r * math.sin(b)))
        rings.append(ring)
    for i in range(seg):
        for k in range(tube):
            a, b = rings[i][k], rings[i][(k + 1) % tube]
            c, d = rings[i + 1][(k + 1) % tube], rings[i + 1][k]
            m.f += [(a, b, c), (a, c, d)]
    return m.flipped()


def _area(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2


def _inside(p, a, b, c):
    def side(p1, p2, p3):
        return (p1[0] - p3[0]) * (p2[1] - p3[1]) - (p2[0] - p3[0]) * (p1[1] - p3[1])
    d1, d2, d3 = side(p, a, b), side(p, b, c), side(p, c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def triangulate(poly):
    """Ear clipping of a simple polygon (counter-clockwise)."""
    idx = list(range(len(poly)))
    tris = []
    guard = 0
    while len(idx) > 3 and guard < 10000:
        guard += 1
        for n in range(len(idx)):
            i0, i1, i2 = idx[n - 1], idx[n], idx[(n + 1) % len(idx)]
            a, b, c = poly[i0], poly[i1], poly[i2]
            if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) <= 1e-12:
                continue
            if any(_inside(poly[j], a, b, c) for j in idx if j not in (i0, i1, i2)):
                continue
            tris.append((i0, i1, i2))
            idx.pop(n)
            break
        else:
            break
    if len(idx) == 3:
        tris.append(tuple(idx))
    return tris


def extrude(poly, depth):
    """A flat outline in the x-y plane given thickness along z, centred on z = 0."""
    if _area(poly) < 0:
        poly = poly[::-1]
    n = len(poly)
    v = [(x, y, -depth / 2) for x, y in poly] + [(x, y, depth / 2) for x, y in poly]
    faces = []
    for a, b, c in triangulate(poly):
        faces += [(a, c, b), (n + a, n + b, n + c)]
    for i in range(n):
        j = (i + 1) % n
        faces += [(i, j, n + j), (i, n + j, n + i)]
    return Mesh().add(v, faces)


def circle(cx, cy, r, seg=24, a0=0, a1=360, sy=1):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / seg)),
             cy + sy * r * math.sin(math.radians(a0 + (a1 - a0) * i / seg))) for i in range(seg + (0 if a1 - a0 >= 360 else 1))]


def star_outline(points, outer, inner):
    return [((outer if i % 2 == 0 else inner) * math.cos(math.pi / 2 + math.pi * i / points),
             (outer if i % 2 == 0 else inner) * math.sin(math.pi / 2 + math.pi * i / points)) for i in range(points * 2)]


def M(*parts):
    return Mesh().merge(*parts)


# --------------------------------------------------------------------------
# The answer models, each drawn side on (its outline faces the camera)
# --------------------------------------------------------------------------
def cup():
    body = lathe([(0.0, 0), (0.32, 0), (0.36, 0.05), (0.40, 0.75), (0.37, 0.75), (0.33, 0.08), (0.0, 0.08)])
    return M(body, torus_arc(0.2, 0.045, -80, 80).moved(0.38, 0.4, 0))


def chair():
    legs = [box(x, 0.25, z, 0.07, 0.5, 0.07) for x in (-0.25, 0.25) for z in (-0.25, 0.25)]
    return M(*legs, box(0, 0.52, 0, 0.6, 0.07, 0.6), box(-0.27, 0.95, 0, 0.06, 0.8, 0.6),
             box(-0.27, 1.25, 0, 0.07, 0.12, 0.62))


def fish():
    body = [(math.cos(a) * 0.5, math.sin(a) * 0.25) for a in [math.radians(d) for d in range(-150, 151, 12)]]
    outline = [(-0.45, 0.0), (-0.8, -0.3), (-0.75, 0.0), (-0.8, 0.3)]
    return M(extrude(body + [(-0.43, 0.13), (-0.43, -0.13)][::-1], 0.22), extrude(outline, 0.06),
             extrude([(-0.1, 0.2), (0.15, 0.38), (0.2, 0.22)], 0.05))


def rocket():
    body = lathe([(0.0, -0.1), (0.14, -0.05), (0.2, 0.2), (0.2, 0.9), (0.12, 1.15), (0.0, 1.3)])
    fins = [extrude([(0.18, 0.0), (0.42, -0.15), (0.42, 0.1), (0.18, 0.4)], 0.04).rotated_y(a) for a in (0, 120, 240)]
    flame = cylinder(0.12, 0.25, 12, 0).rotated_z(180).moved(0, -0.2, 0)
    return M(body, *fins, flame)


def house():
    walls = box(0, 0.35, 0, 0.9, 0.7, 0.7)
    roof = extrude([(-0.55, 0.68), (0.55, 0.68), (0, 1.15)], 0.8)
    return M(walls, roof, box(0.25, 1.0, 0, 0.14, 0.3, 0.14), box(0, 0.2, -0.36, 0.2, 0.4, 0.04))


def tree():
    return M(cylinder(0.08, 0.5).moved(0, 0.25, 0), cylinder(0.4, 0.45, 16, 0).moved(0, 0.65, 0),
             cylinder(0.32, 0.4, 16, 0).moved(0, 0.9, 0), cylinder(0.23, 0.35, 16, 0).moved(0, 1.12, 0))


def car():
    body = extrude([(-0.9, 0.1), (0.9, 0.1), (0.9, 0.35), (0.5, 0.4), (0.3, 0.65), (-0.35, 0.65), (-0.6, 0.4),
                    (-0.9, 0.38)], 0.7)
    wheels = [cylinder(0.17, 0.12, 16).rotated_x(90).moved(x, 0.12, z) for x in (-0.55, 0.55) for z in (-0.36, 0.36)]
    return M(body, *wheels)


def bottle():
    return lathe([(0, 0), (0.22, 0), (0.24, 0.05), (0.24, 0.6), (0.18, 0.72), (0.08, 0.82), (0.08, 1.05),
                  (0.1, 1.07), (0.1, 1.12), (0, 1.12)])


def key():
    bow = torus_arc(0.2, 0.06, 0, 360, 24)
    shaft = box(0.55, 0, 0, 0.7, 0.1, 0.08)
    teeth = [box(x, -0.1, 0, 0.07, 0.15, 0.08) for x in (0.75, 0.85)]
    return M(bow, shaft, *teeth)


def umbrella():
    canopy = lathe([(0.0, 0.05), (0.6, 0.05), (0.55, 0.15), (0.4, 0.33), (0.2, 0.43), (0, 0.45)], 8)
    return M(canopy, cylinder(0.025, 1.0).moved(0, -0.05, 0), torus_arc(0.1, 0.025, 180, 360, 12).moved(0.1, -0.55, 0))


def hammer():
    return M(box(0, 0, 0, 0.09, 1.0, 0.09), box(0.05, 0.5, 0, 0.5, 0.16, 0.16),
             cylinder(0.06, 0.12, 12, 0.03).rotated_z(90).moved(-0.26, 0.5, 0))


def lamp():
    return M(lathe([(0, 0), (0.28, 0), (0.28, 0.05), (0.05, 0.08), (0, 0.08)]), cylinder(0.03, 0.7).moved(0, 0.42, 0),
             lathe([(0.35, 0.65), (0.15, 1.0), (0.0, 1.0)], 24))


def mushroom():
    return M(lathe([(0, 0), (0.14, 0), (0.11, 0.45), (0, 0.45)]),
             lathe([(0.5, 0.4), (0.48, 0.5), (0.38, 0.68), (0.2, 0.8), (0, 0.83)], 28))


def snowman():
    return M(sphere(0.35).moved(0, 0.35, 0), sphere(0.25).moved(0, 0.9, 0), sphere(0.18).moved(0, 1.3, 0),
             cylinder(0.03, 0.16, 8, 0).rotated_z(90).moved(0.25, 1.3, -0.05),
             cylinder(0.14, 0.2, 16).moved(0, 1.55, 0), cylinder(0.22, 0.03, 16).moved(0, 1.45, 0))


def bell():
    return M(lathe([(0.5, 0), (0.45, 0.06), (0.36, 0.2), (0.3, 0.5), (0.28, 0.7), (0.2, 0.82), (0, 0.85)]),
             sphere(0.08).moved(0, -0.02, 0), torus_arc(0.09, 0.03, 0, 180, 12).moved(0, 0.85, 0))


def anchor():
    return M(box(0, 0.5, 0, 0.1, 1.0, 0.08), box(0, 0.85, 0, 0.5, 0.08, 0.08),
             torus_arc(0.12, 0.04, 0, 360, 20).moved(0, 1.1, 0), torus_arc(0.45, 0.05, 190, 350, 20).moved(0, 0.45, 0),
             extrude([(-0.52, 0.32), (-0.35, 0.25), (-0.5, 0.45)], 0.08),
             extrude([(0.52, 0.32), (0.5, 0.45), (0.35, 0.25)], 0.08))


def guitar():
    body = circle(0, 0, 0.3, 24) 
    lower = extrude(circle(0, 0, 0.32, 28), 0.15)
    upper = extrude(circle(0, 0.42, 0.23, 24), 0.15)
    del body
    return M(lower, upper, box(0, 0.95, 0, 0.09, 0.7, 0.06), box(0, 1.36, 0, 0.16, 0.2, 0.06))


def star():
    return extrude(star_outline(5, 0.5, 0.2), 0.15)


def heart():
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        pts.append((16 * math.sin(t) ** 3 / 32, (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t)
                                                  - math.cos(4 * t)) / 32))
    return extrude(pts, 0.2)


def plane():
    fuselage = cylinder(0.09, 1.5, 16).rotated_z(90)
    nose = cylinder(0.09, 0.2, 16, 0).rotated_z(-90).moved(0.85, 0, 0)
    wings = box(0.05, 0, 0, 0.3, 0.04, 1.4)
    tail = M(box(-0.65, 0.0, 0, 0.18, 0.03, 0.5), extrude([(-0.75, 0.05), (-0.55, 0.05), (-0.72, 0.35)], 0.04))
    # Seen from above, so the wings make the outline.
    return M(fuselage, nose, wings, tail).rotated_x(80)


def boat():
    hull = extrude([(-0.7, 0.25), (0.7, 0.25), (0.5, 0.0), (-0.5, 0.0)], 0.4)
    mast = box(0, 0.7, 0, 0.04, 0.9, 0.04)
    sail = extrude([(0.04, 0.35), (0.5, 0.35), (0.04, 1.1)], 0.02)
    return M(hull, mast, sail, extrude([(-0.04, 0.4), (-0.04, 0.95), (-0.4, 0.4)], 0.02))


def table():
    legs = [box(x, 0.3, z, 0.07, 0.6, 0.07) for x in (-0.5, 0.5) for z in (-0.25, 0.25)]
    return M(*legs, box(0, 0.63, 0, 1.2, 0.07, 0.65))


def ladder():
    rails = [box(x, 0, 0, 0.06, 1.3, 0.06) for x in (-0.22, 0.22)]
    rungs = [box(0, -0.5 + 0.2 * i, 0, 0.44, 0.05, 0.05) for i in range(6)]
    return M(*rails, *rungs)


def glasses():
    lenses = [torus_arc(0.22, 0.03, 0, 360, 28).moved(x, 0, 0) for x in (-0.3, 0.3)]
    bridge = torus_arc(0.08, 0.025, 20, 160, 10).moved(0, 0.05, 0)
    arms = [box(x, 0.05, 0.3, 0.03, 0.03, 0.6) for x in (-0.53, 0.53)]
    return M(*lenses, bridge, *arms)


def sword():
    blade = extrude([(-0.06, 0.0), (0.06, 0.0), (0.06, 0.9), (0.0, 1.05), (-0.06, 0.9)], 0.03)
    return M(blade, box(0, -0.02, 0, 0.4, 0.05, 0.06), box(0, -0.17, 0, 0.06, 0.26, 0.06), sphere(0.05).moved(0, -0.32, 0))


def axe():
    head = extrude([(0.0, 0.7), (0.3, 0.58), (0.38, 0.85), (0.38, 1.2), (0.3, 1.05), (0.0, 0.95)], 0.05)
    return M(box(0, 0.5, 0, 0.08, 1.1, 0.08), head)


def candle():
    return M(cylinder(0.14, 0.8, 20).moved(0, 0.4, 0), cylinder(0.01, 0.08, 6).moved(0, 0.84, 0),
             lathe([(0, 0.85), (0.05, 0.9), (0.04, 0.98), (0, 1.08)], 12),
             lathe([(0, 0), (0.3, 0), (0.3, 0.04), (0, 0.04)], 24))


def kettle():
    body = lathe([(0, 0), (0.35, 0), (0.4, 0.2), (0.36, 0.45), (0.2, 0.55), (0.06, 0.58), (0, 0.58)])
    spout = cylinder(0.05, 0.4, 10, 0.03).rotated_z(-50).moved(0.45, 0.35, 0)
    handle = torus_arc(0.22, 0.04, 20, 160, 16).moved(0, 0.5, 0)
    return M(body, spout, handle, sphere(0.05).moved(0, 0.62, 0))


def apple():
    return M(lathe([(0, 0), (0.2, 0.02), (0.4, 0.2), (0.45, 0.45), (0.38, 0.7), (0.15, 0.75), (0, 0.68)], 28),
             cylinder(0.025, 0.2, 8).rotated_z(-15).moved(0.02, 0.8, 0),
             extrude([(0.03, 0.78), (0.2, 0.9), (0.32, 0.84), (0.15, 0.76)], 0.02))


def cactus():
    return M(cylinder(0.13, 1.0, 14).moved(0, 0.5, 0), sphere(0.13).moved(0, 1.0, 0),
             torus_arc(0.15, 0.08, 180, 270, 10).moved(-0.13, 0.55, 0), cylinder(0.08, 0.3, 12).moved(-0.28, 0.7, 0),
             sphere(0.08).moved(-0.28, 0.85, 0),
             torus_arc(0.13, 0.08, 270, 360, 10).moved(0.13, 0.4, 0), cylinder(0.08, 0.25, 12).moved(0.26, 0.52, 0),
             sphere(0.08).moved(0.26, 0.65, 0), cylinder(0.25, 0.25, 16, 0.3).moved(0, -0.05, 0))


def crown():
    band = lathe([(0.45, 0), (0.45, 0.2), (0.42, 0.2), (0.42, 0.02), (0, 0.02)], 28)
    points = [extrude([(-0.12, 0.18), (0.12, 0.18), (0, 0.5)], 0.04).moved(0, 0, -0.44).rotated_y(a)
              for a in range(0, 360, 60)]
    balls = [sphere(0.04).moved(0, 0.52, -0.44).rotated_y(a) for a in range(0, 360, 60)]
    return M(band, *points, *balls)


def arrow():
    shaft = box(0, 0, 0, 1.2, 0.05, 0.05)
    head = extrude([(0.6, 0.12), (0.8, 0.0), (0.6, -0.12)], 0.04)
    feathers = extrude([(-0.6, 0.0), (-0.45, 0.0), (-0.55, 0.12), (-0.7, 0.12)], 0.02)
    feathers2 = extrude([(-0.6, 0.0), (-0.7, -0.12), (-0.55, -0.12), (-0.45, 0.0)], 0.02)
    return M(shaft, head, feathers, feathers2)


def bench():
    return M(box(0, 0.45, 0, 1.4, 0.06, 0.4), box(0, 0.8, 0.18, 1.4, 0.25, 0.05),
             *[box(x, 0.22, z, 0.06, 0.45, 0.06) for x in (-0.6, 0.6) for z in (-0.15, 0.15)],
             *[box(x, 0.65, 0.18, 0.06, 0.4, 0.05) for x in (-0.6, 0.6)])


def bucket():
    return M(lathe([(0, 0), (0.3, 0), (0.4, 0.7), (0.37, 0.7), (0.28, 0.04), (0, 0.04)], 28),
             torus_arc(0.4, 0.02, 0, 180, 20).moved(0, 0.68, 0))


def pear():
    return M(lathe([(0, 0), (0.25, 0.02), (0.38, 0.18), (0.36, 0.38), (0.22, 0.55), (0.16, 0.72), (0.1, 0.85),
                    (0, 0.88)], 28), cylinder(0.02, 0.16, 8).rotated_z(-20).moved(0.03, 0.93, 0))


def cloud():
    return M(sphere(0.3, 14, 1, 1, 0.7).moved(0, 0.1, 0), sphere(0.25, 14, 1, 1, 0.7).moved(-0.35, 0, 0),
             sphere(0.25, 14, 1, 1, 0.7).moved(0.35, 0, 0), sphere(0.2, 14, 1, 1, 0.7).moved(0.6, -0.05, 0),
             sphere(0.2, 14, 1, 1, 0.7).moved(-0.6, -0.05, 0), box(0, -0.1, 0, 1.2, 0.2, 0.3))


def lollipop():
    return M(cylinder(0.3, 0.1, 28).rotated_x(90).moved(0, 0.75, 0), cylinder(0.025, 0.8).moved(0, 0.1, 0))


def dumbbell():
    return M(cylinder(0.05, 0.9, 12).rotated_z(90),
             *[cylinder(0.22, 0.08, 20).rotated_z(90).moved(x, 0, 0) for x in (-0.32, -0.4, 0.32, 0.4)])


def tent():
    return M(extrude([(-0.7, 0), (0.7, 0), (0, 0.8)], 1.0), box(0, 0.85, 0, 0.03, 0.15, 0.03),
             extrude([(0.0, 0.9), (0.2, 0.95), (0.0, 1.0)], 0.01))


def fork():
    tines = [box(x, 0.85, 0, 0.04, 0.35, 0.03) for x in (-0.11, -0.037, 0.037, 0.11)]
    return M(*tines, box(0, 0.66, 0, 0.26, 0.06, 0.03), box(0, 0.25, 0, 0.06, 0.8, 0.03))


def shovel():
    blade = extrude([(-0.2, 0.0), (0.2, 0.0), (0.2, -0.3), (0.0, -0.45), (-0.2, -0.3)], 0.03)
    return M(blade, box(0, 0.45, 0, 0.06, 0.9, 0.06), box(0, 0.95, 0, 0.25, 0.06, 0.06))


def vase():
    return lathe([(0, 0), (0.15, 0), (0.3, 0.2), (0.32, 0.45), (0.18, 0.7), (0.12, 0.85), (0.18, 1.0), (0.15, 1.0),
                  (0.0, 0.95)], 28)


def hat():
    return M(lathe([(0.55, 0), (0.55, 0.03), (0.3, 0.05), (0.28, 0.6), (0, 0.62), (0, 0)], 28),
             cylinder(0.3, 0.08, 28).moved(0, 0.1, 0))


def clock():
    face = cylinder(0.45, 0.1, 36).rotated_x(90)
    hands = [box(0, 0.15, -0.06, 0.04, 0.3, 0.02), box(0.1, 0, -0.06, 0.22, 0.04, 0.02).rotated_z(25)]
    legs = [cylinder(0.06, 0.12, 8).moved(x, -0.48, 0) for x in (-0.28, 0.28)]
    bells = [sphere(0.12).moved(x, 0.45, 0) for x in (-0.3, 0.3)]
    return M(face, *hands, *legs, *bells)


def robot():
    return M(box(0, 0.5, 0, 0.5, 0.55, 0.3), box(0, 0.95, 0, 0.35, 0.3, 0.3), cylinder(0.015, 0.15).moved(0, 1.17, 0),
             sphere(0.04).moved(0, 1.26, 0), box(-0.12, 0.1, 0, 0.14, 0.3, 0.14), box(0.12, 0.1, 0, 0.14, 0.3, 0.14),
             box(-0.33, 0.5, 0, 0.12, 0.45, 0.12), box(0.33, 0.5, 0, 0.12, 0.45, 0.12))


def giraffe():
    body = box(0, 0.75, 0, 0.6, 0.3, 0.25)
    legs = [box(x, 0.3, z, 0.06, 0.6, 0.06) for x in (-0.24, 0.24) for z in (-0.08, 0.08)]
    neck = box(0, 0, 0, 0.1, 0.7, 0.1).rotated_z(-20).moved(0.35, 1.15, 0)
    head = box(0.58, 1.5, 0, 0.22, 0.1, 0.1)
    return M(body, *legs, neck, head, box(-0.35, 0.7, 0, 0.12, 0.03, 0.03))


def spider():
    legs = []
    for side in (-1, 1):
        for k, a in enumerate((-40, -15, 15, 40)):
            leg = extrude([(0, 0), (0.35, 0.2), (0.55, -0.25), (0.52, -0.26), (0.34, 0.16), (0, -0.04)], 0.04)
            legs.append(leg.rotated_y(a).scaled(side, 1, 1))
    return M(sphere(0.2, 14, 1, 0.8, 1).moved(0, 0, 0), sphere(0.12).moved(0, 0, -0.28), *legs)


def bicycle():
    wheels = [torus_arc(0.3, 0.025, 0, 360, 32).moved(x, 0, 0) for x in (-0.45, 0.45)]
    frame = [box(0, 0.15, 0, 0.6, 0.04, 0.04), box(0, 0, 0, 0.04, 0.45, 0.04).rotated_z(-30).moved(-0.15, 0.05, 0),
             box(0, 0, 0, 0.04, 0.45, 0.04).rotated_z(25).moved(0.35, 0.15, 0),
             box(-0.2, 0.38, 0, 0.2, 0.04, 0.12), box(0.42, 0.42, 0, 0.04, 0.04, 0.3)]
    return M(*wheels, *frame)


MODELS = [cup, chair, fish, rocket, house, tree, car, bottle, key, umbrella, hammer, lamp, mushroom, snowman, bell,
          anchor, guitar, star, heart, plane, boat, table, ladder, glasses, sword, axe, candle, kettle, apple, cactus,
          crown, arrow, bench, bucket, pear, cloud, lollipop, dumbbell, tent, fork, shovel, vase, hat, clock, robot,
          giraffe, spider, bicycle]


# --------------------------------------------------------------------------
# The breaker cube: a 4 x 4 x 2 lattice with shaken inner corners, cut into
# 32 pieces; a chunk is a column through the cube's depth and its neighbour.
# --------------------------------------------------------------------------
def breaker_cube(rnd):
    nx, ny, nz = 4, 4, 2

    def coord(i, n):
        return -0.5 + i / n

    corner = {}
    for i in range(nx + 1):
        for j in range(ny + 1):
            for k in range(nz + 1):
                p = [coord(i, nx), coord(j, ny), coord(k, nz)]
                for axis, (idx, n) in enumerate(((i, nx), (j, ny), (k, nz))):
                    if 0 < idx < n:
                        p[axis] += rnd.uniform(-0.07, 0.07) * (1 / n) * 2.5
                corner[(i, j, k)] = p
    pieces = []
    for i in range(nx):
        for j in range(ny):
            for k in range(nz):
                v = [corner[(i + a, j + b, k + c)] for a in (0, 1) for b in (0, 1) for c in (0, 1)]
                centre = [sum(p[axis] for p in v) / 8 for axis in range(3)]
                local = [tuple(p[axis] - centre[axis] for axis in range(3)) for p in v]
                pieces.append(((i, j, k), centre, hexahedron(local)))
    columns = [(i, j) for i in range(nx) for j in range(ny)]
    rnd.shuffle(columns)
    chunks = []
    taken = set()
    for col in columns:
        if col in taken:
            continue
        group = [col]
        taken.add(col)
        for d in ((1, 0), (0, 1), (-1, 0), (0, -1)):
            other = (col[0] + d[0], col[1] + d[1])
            if other in columns and other not in taken:
                group.append(other)
                taken.add(other)
                break
        chunks.append(group)
    return pieces, chunks


# --------------------------------------------------------------------------
# PNG writing and the splat shapes
# --------------------------------------------------------------------------
def png(path, width, height, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def splat(rnd, size=128):
    # A lumpy blob (a few soft harmonics, no regular petals) with droplets around it.
    lobes = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.02, 0.07), n) for n in (2, 3, 4, 5, 7)]
    drops = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.5, 0.85), rnd.uniform(0.025, 0.075)) for _ in range(9)]
    out = bytearray()
    for y in range(size):
        for x in range(size):
            u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            r, a = math.hypot(u, v), math.atan2(v, u)
            edge = 0.42 + sum(amp * math.sin(n * a + ph) for ph, amp, n in lobes)
            alpha = min(1.0, max(0.0, (edge - r) * size / 4))
            for da, dr, rr in drops:
                d = math.hypot(u - dr * math.cos(da), v - dr * math.sin(da))
                alpha = max(alpha, min(1.0, max(0.0, (rr - d) * size / 4)))
            if r > 0.97:
                alpha = 0.0  # a clear border, so the clamped edge casts nothing
            out += bytes((255, 255, 255, int(alpha * 255)))
    return out


def main():
    rnd = random.Random(20261230)
    models_dir = os.path.join(ASSETS, "models")
    os.makedirs(os.path.join(models_dir, "breaker"), exist_ok=True)
    names = []
    for make in MODELS:
        name = make.__name__
        mesh = make().normalised()
        with open(os.path.join(models_dir, name + ".obj"), "w") as f:
            f.write(mesh.obj(name))
        names.append(name)

    pieces, chunks = breaker_cube(rnd)
    by_cell = {}
    for cell, centre, mesh in pieces:
        name = "piece_%d%d%d" % cell
        with open(os.path.join(models_dir, "breaker", name + ".obj"), "w") as f:
            f.write(mesh.obj(name))
        by_cell[cell] = {"mesh": "breaker/" + name, "position": [round(c, 4) for c in centre]}
    layout = {"chunks": [{"pieces": [by_cell[(i, j, k)] for (i, j) in group for k in range(2)]} for group in chunks]}
    with open(os.path.join(models_dir, "breaker_cube.json"), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")

    # The pickaxe: the grip at the origin, the handle up y, the head across x.
    head = M(cylinder(0.035, 0.55, 10, 0.004).rotated_z(-100).moved(0.26, 0.93, 0),
             cylinder(0.035, 0.45, 10, 0.004).rotated_z(105).moved(-0.2, 0.93, 0), box(0, 0.94, 0, 0.1, 0.1, 0.09))
    pickaxe = M(cylinder(0.03, 1.0, 10).moved(0, 0.5, 0), head)
    with open(os.path.join(models_dir, "pickaxe.obj"), "w") as f:
        f.write(pickaxe.obj("pickaxe"))

    splat_dir = os.path.join(ASSETS, "pictures", "splats")
    os.makedirs(splat_dir, exist_ok=True)
    for n in range(4):
        png(os.path.join(splat_dir, "splat_%d.png" % n), 128, 128, splat(rnd))

    # The two sets play the models in different orders.
    words = os.path.join(ASSETS, "data", "words")
    order = list(names)
    rnd.shuffle(order)
    for file_name, names_in_order in (("breakers.json", order), ("paintballs.json", order[::-1])):
        hints = [{"answer": n.upper(), "mesh": n, "material": "Default"} for n in names_in_order]
        with open(os.path.join(words, file_name), "w") as f:
            f.write('{"hints": [\n' + ",\n".join("  " + json.dumps(h) for h in hints) + "\n]}\n")
    print("wrote %d models, %d cube pieces in %d chunks, 4 splats" % (len(names), len(pieces), len(chunks)))


if __name__ == "__main__":
    main()
