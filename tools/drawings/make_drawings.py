#!/usr/bin/env python3
"""Line drawings for the drawing clue, written as drawing JSON into
assets/data/words/drawings.json.

Each drawing below is a few parts (revealed one per step: a broad outline
first, the telling details last), each part a few strokes built from lines,
polygons, circles and arcs, in drawing units about 3 high (the clue's board
shows 8.2 x 3.3 of them). Records of the file that this tool does not make
(the hand-made ones) are kept as they are, in their place; the tool's own are
replaced or appended in the order below.

Regenerate with:  python3 tools/drawings/make_drawings.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "assets", "data", "words", "drawings.json")


def r(v):
    v = round(v, 3)
    return 0.0 if v == 0 else v


def arc(cx, cy, rx, ry=None, a0=0.0, a1=360.0, n=None):
    """Points along an ellipse arc, angles in degrees counter-clockwise from +x."""
    ry = rx if ry is None else ry
    if n is None:
        n = max(6, int(abs(a1 - a0) / 360.0 * 32 * max(0.5, min(2.0, (rx + ry) / 1.2))))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def circle(cx, cy, rad, n=None):
    return arc(cx, cy, rad, rad, 0, 360, n)


def poly(*pts, closed=False):
    pts = list(pts)
    return pts + [pts[0]] if closed else pts


def rect(x0, y0, x1, y1):
    return poly((x0, y0), (x1, y0), (x1, y1), (x0, y1), closed=True)


def line(x0, y0, x1, y1):
    return [(x0, y0), (x1, y1)]


def bez(p0, p1, p2, n=12):
    """A quadratic curve from p0 to p2 pulled towards p1."""
    out = []
    for i in range(n + 1):
        t = i / n
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


def chain(*segments):
    """Joins point lists into one stroke, dropping repeated joints."""
    out = []
    for seg in segments:
        for p in seg:
            if not out or (abs(out[-1][0] - p[0]) > 1e-6 or abs(out[-1][1] - p[1]) > 1e-6):
                out.append(p)
    return out


DRAWINGS = []


def drawing(answer):
    def register(fn):
        DRAWINGS.append((answer, fn()))
        return fn
    return register


@drawing("BOOK")
def _():
    return [[rect(-1.4, -1.0, 1.4, 1.0)],
            [line(0, -1.0, 0, 1.0)],
            [line(-1.1, 0.6, -0.3, 0.6), line(-1.1, 0.2, -0.3, 0.2), line(-1.1, -0.2, -0.3, -0.2),
             line(0.3, 0.6, 1.1, 0.6), line(0.3, 0.2, 1.1, 0.2), line(0.3, -0.2, 1.1, -0.2)]]


@drawing("CANDLE")
def _():
    return [[rect(-0.4, -1.4, 0.4, 0.6)],
            [line(0, 0.6, 0, 0.85)],
            [chain(bez((0, 0.85), (-0.35, 1.15), (0, 1.55)), bez((0, 1.55), (0.35, 1.15), (0, 0.85)))],
            [chain(arc(0, -1.4, 0.9, 0.2, 180, 360))]]


@drawing("BELL")
def _():
    return [[chain(bez((-1.1, -0.8), (-0.7, -0.6), (-0.6, 0.4)), bez((-0.6, 0.4), (0, 1.6), (0.6, 0.4)),
                   bez((0.6, 0.4), (0.7, -0.6), (1.1, -0.8)), [(-1.1, -0.8)])],
            [circle(0, -1.05, 0.22)],
            [chain(arc(0, 1.15, 0.2, 0.2, -60, 240))]]


@drawing("LAMP")
def _():
    return [[poly((-0.9, 0.2), (0.9, 0.2), (0.5, 1.4), (-0.5, 1.4), closed=True)],
            [line(0, 0.2, 0, -1.2)],
            [rect(-0.7, -1.45, 0.7, -1.2)],
            [line(0.3, 0.2, 0.3, -0.3), circle(0.3, -0.4, 0.1)]]


@drawing("CHAIR")
def _():
    return [[rect(-0.8, -0.1, 0.8, 0.15)],
            [line(-0.7, -0.1, -0.7, -1.5), line(0.7, -0.1, 0.7, -1.5)],
            [poly((-0.7, 0.15), (-0.7, 1.5), (0.7, 1.5), (0.7, 0.15)), line(-0.7, 0.9, 0.7, 0.9)]]


@drawing("TABLE")
def _():
    return [[rect(-1.8, 0.3, 1.8, 0.6)],
            [line(-1.5, 0.3, -1.5, -1.2), line(1.5, 0.3, 1.5, -1.2)],
            [chain(arc(0, 0.6, 0.55, 0.14, 0, 360)), line(-0.5, 0.62, -0.55, 1.3), line(0.5, 0.62, 0.55, 1.3),
             chain(arc(0, 1.3, 0.55, 0.12, 0, 360))]]


@drawing("HAT")
def _():
    return [[chain(arc(0, -0.5, 1.8, 0.35, 0, 360))],
            [poly((-0.9, -0.4), (-0.9, 1.2), (0.9, 1.2), (0.9, -0.4))],
            [line(-0.9, -0.05, 0.9, -0.05), line(-0.9, 0.2, 0.9, 0.2)]]


@drawing("SOCK")
def _():
    return [[chain([(-0.3, 1.4), (-0.3, -0.3)], bez((-0.3, -0.3), (-0.3, -1.4), (0.6, -1.3)),
                   bez((0.6, -1.3), (1.6, -1.2), (1.4, -0.6)), [(0.6, -0.2), (0.6, 1.4)])],
            [line(-0.3, 1.4, 0.6, 1.4), line(-0.3, 1.05, 0.6, 1.05)],
            [chain(arc(1.05, -0.95, 0.38, 0.38, -60, 90)), chain(arc(0.0, -0.9, 0.4, 0.4, 180, 290))]]


@drawing("BANANA")
def _():
    return [[chain(bez((-1.6, 0.9), (-0.4, -1.6), (1.6, 0.2)), bez((1.6, 0.2), (-0.2, -0.8), (-1.6, 0.9)))],
            [line(-1.6, 0.9, -1.75, 1.1)],
            [chain(bez((-1.2, 0.5), (-0.3, -0.75), (1.1, 0.05)))]]


@drawing("PEAR")
def _():
    return [[chain(arc(0, -0.55, 0.85, 0.85, 130, 410), bez((0.55, 0.1), (0.2, 0.5), (0.28, 1.0)),
                   arc(0, 1.0, 0.28, 0.28, 0, 180), bez((-0.28, 1.0), (-0.2, 0.5), (-0.55, 0.1)))],
            [line(0, 1.28, 0.1, 1.6)],
            [chain(bez((0.1, 1.45), (0.5, 1.7), (0.7, 1.4)), bez((0.7, 1.4), (0.4, 1.25), (0.1, 1.45)))]]


@drawing("CHERRY")
def _():
    return [[circle(-0.6, -0.8, 0.5)],
            [circle(0.7, -0.6, 0.5)],
            [chain(bez((-0.6, -0.3), (-0.3, 0.8), (0.2, 1.3))), chain(bez((0.7, -0.1), (0.5, 0.7), (0.2, 1.3)))],
            [chain(bez((0.2, 1.3), (0.6, 1.7), (1.1, 1.4)), bez((1.1, 1.4), (0.6, 1.15), (0.2, 1.3)))]]


@drawing("CARROT")
def _():
    return [[chain([(-0.45, 0.7)], bez((-0.45, 0.7), (-0.3, -0.6), (0, -1.5)), bez((0, -1.5), (0.3, -0.6), (0.45, 0.7)),
                   [(-0.45, 0.7)])],
            [line(-0.3, 0.1, -0.05, 0.05), line(0.35, -0.3, 0.1, -0.35), line(-0.2, -0.7, 0, -0.75)],
            [chain(bez((0, 0.7), (-0.5, 1.1), (-0.6, 1.5))), chain(bez((0, 0.7), (0, 1.2), (0.05, 1.6))),
             chain(bez((0, 0.7), (0.5, 1.1), (0.6, 1.5)))]]


@drawing("MUSHROOM")
def _():
    return [[chain(arc(0, 0, 1.4, 1.3, 0, 180), [(-1.4, 0), (1.4, 0)])],
            [poly((-0.4, 0), (-0.5, -1.3), (0.5, -1.3), (0.4, 0))],
            [circle(-0.6, 0.6, 0.18), circle(0.3, 0.9, 0.2), circle(0.8, 0.35, 0.15)]]


@drawing("LEAF")
def _():
    return [[chain(bez((-1.3, -1.0), (-1.3, 1.0), (1.3, 1.2)), bez((1.3, 1.2), (0.9, -1.1), (-1.3, -1.0)))],
            [chain(bez((-1.6, -1.35), (-0.2, 0), (1.3, 1.2)))],
            [line(-0.6, -0.4, -0.7, 0.2), line(0.0, 0.15, -0.05, 0.75), line(-0.2, -0.15, 0.3, -0.5),
             line(0.45, 0.55, 0.8, 0.2)]]


@drawing("CLOUD")
def _():
    return [[chain(arc(-1.1, -0.2, 0.55, 0.55, 90, 270), [(-1.1, -0.75), (1.1, -0.75)],
                   arc(1.1, -0.2, 0.55, 0.55, -90, 90))],
            [chain(arc(-0.45, 0.3, 0.6, 0.6, 30, 160)), chain(arc(0.45, 0.35, 0.7, 0.7, 10, 150))],
            [line(-0.6, -1.1, -0.75, -1.45), line(0, -1.1, -0.15, -1.45), line(0.6, -1.1, 0.45, -1.45)]]


@drawing("RAINBOW")
def _():
    return [[chain(arc(0, -1.0, 2.2, 2.2, 0, 180))],
            [chain(arc(0, -1.0, 1.8, 1.8, 0, 180))],
            [chain(arc(0, -1.0, 1.4, 1.4, 0, 180))],
            [chain(arc(-2.0, -1.05, 0.45, 0.3, 0, 360)), chain(arc(2.0, -1.05, 0.45, 0.3, 0, 360))]]


@drawing("SNAIL")
def _():
    spiral = [(0.3 + (0.05 + 0.9 * t / 20) * math.cos(t * 0.6), 0.15 + (0.05 + 0.9 * t / 20) * math.sin(t * 0.6))
              for t in range(0, 21)]
    return [[circle(0.3, 0.15, 0.95)],
            [chain([(-1.6, -0.8), (1.6, -0.8)], bez((1.6, -0.8), (1.9, -0.7), (1.7, -0.45)))],
            [spiral],
            [chain(bez((-1.6, -0.8), (-1.6, -0.2), (-1.3, 0.2))), line(-1.35, 0.15, -1.6, 0.8), line(-1.3, 0.2, -1.1, 0.85),
             circle(-1.6, 0.85, 0.07), circle(-1.1, 0.9, 0.07)]]


@drawing("BUTTERFLY")
def _():
    return [[chain(arc(0, 0, 0.12, 0.9, 0, 360))],
            [chain(bez((-0.1, 0.3), (-1.9, 1.9), (-1.6, 0.1)), bez((-1.6, 0.1), (-1.0, -0.2), (-0.1, 0.0))),
             chain(bez((0.1, 0.3), (1.9, 1.9), (1.6, 0.1)), bez((1.6, 0.1), (1.0, -0.2), (0.1, 0.0)))],
            [chain(bez((-0.1, -0.1), (-1.5, -0.3), (-1.0, -1.2)), bez((-1.0, -1.2), (-0.4, -1.1), (-0.1, -0.4))),
             chain(bez((0.1, -0.1), (1.5, -0.3), (1.0, -1.2)), bez((1.0, -1.2), (0.4, -1.1), (0.1, -0.4)))],
            [chain(bez((-0.05, 0.9), (-0.2, 1.3), (-0.5, 1.45))), chain(bez((0.05, 0.9), (0.2, 1.3), (0.5, 1.45)))]]


@drawing("SPIDER")
def _():
    legs = []
    for side in (-1, 1):
        for k, (ky, fy) in enumerate(((0.4, 1.1), (0.15, 0.4), (-0.1, -0.4), (-0.3, -1.2))):
            legs.append([(side * 0.45, ky), (side * (1.1 + 0.1 * (k % 2)), ky + 0.35), (side * 1.7, fy)])
    return [[circle(0, 0, 0.55)],
            [circle(0, 0.85, 0.32)],
            legs[:4] + legs[4:5],
            legs[5:] + [circle(-0.12, 0.9, 0.05), circle(0.12, 0.9, 0.05)]]


@drawing("BONE")
def _():
    return [[line(-0.95, 0.25, 0.95, 0.25), line(-0.95, -0.25, 0.95, -0.25)],
            [chain(arc(1.15, 0.45, 0.3, 0.3, -135, 180), arc(1.15, -0.45, 0.3, 0.3, 180, 495)),
             chain(arc(-1.15, -0.45, 0.3, 0.3, 45, 360), arc(-1.15, 0.45, 0.3, 0.3, 0, 315))]]


@drawing("CROWN")
def _():
    return [[poly((-1.4, -0.9), (1.4, -0.9), (1.4, -0.5), (-1.4, -0.5), closed=True)],
            [poly((-1.4, -0.5), (-1.6, 1.0), (-0.7, 0.2), (0, 1.3), (0.7, 0.2), (1.6, 1.0), (1.4, -0.5))],
            [circle(-1.6, 1.12, 0.12), circle(0, 1.42, 0.12), circle(1.6, 1.12, 0.12),
             circle(-0.7, -0.7, 0.1), circle(0, -0.7, 0.1), circle(0.7, -0.7, 0.1)]]


@drawing("FLAG")
def _():
    return [[line(-1.2, -1.6, -1.2, 1.5)],
            [chain([(-1.2, 1.4)], bez((-1.2, 1.4), (-0.2, 1.8), (0.4, 1.35)), bez((0.4, 1.35), (1.0, 0.9), (1.6, 1.3)),
                   [(1.6, 0.0)], bez((1.6, 0.0), (1.0, -0.4), (0.4, 0.05)), bez((0.4, 0.05), (-0.2, 0.5), (-1.2, 0.1)))],
            [chain(arc(-1.2, -1.6, 0.4, 0.1, 0, 180)), circle(-1.2, 1.55, 0.07)]]


@drawing("TENT")
def _():
    return [[poly((-1.8, -1.2), (0, 1.3), (1.8, -1.2), closed=True)],
            [poly((-0.5, -1.2), (0, -0.1), (0.5, -1.2))],
            [line(0, 1.3, -0.2, 1.6), line(-1.8, -1.2, -2.2, -1.4), line(1.8, -1.2, 2.2, -1.4)]]


@drawing("LADDER")
def _():
    return [[line(-0.6, -1.6, -0.6, 1.6)],
            [line(0.6, -1.6, 0.6, 1.6)],
            [line(-0.6, -1.1, 0.6, -1.1), line(-0.6, -0.4, 0.6, -0.4), line(-0.6, 0.3, 0.6, 0.3),
             line(-0.6, 1.0, 0.6, 1.0)]]


@drawing("ENVELOPE")
def _():
    return [[rect(-1.6, -1.0, 1.6, 1.0)],
            [poly((-1.6, 1.0), (0, -0.1), (1.6, 1.0))],
            [line(-1.6, -1.0, -0.45, 0.2), line(1.6, -1.0, 0.45, 0.2)]]


@drawing("TELEVISION")
def _():
    return [[rect(-1.5, -0.9, 1.5, 1.0)],
            [rect(-1.25, -0.7, 0.8, 0.8)],
            [circle(1.15, 0.45, 0.13), circle(1.15, 0.0, 0.13)],
            [line(-0.3, 1.0, -0.7, 1.6), line(0.3, 1.0, 0.7, 1.6), line(-0.9, -0.9, -1.1, -1.3),
             line(0.9, -0.9, 1.1, -1.3)]]


@drawing("CAMERA")
def _():
    return [[rect(-1.5, -0.9, 1.5, 0.8)],
            [circle(0, -0.05, 0.6)],
            [circle(0, -0.05, 0.3)],
            [poly((-0.6, 0.8), (-0.4, 1.15), (0.4, 1.15), (0.6, 0.8)), rect(0.9, 0.45, 1.25, 0.65)]]


@drawing("DRUM")
def _():
    return [[chain(arc(0, 0.6, 1.3, 0.4, 0, 360))],
            [line(-1.3, 0.6, -1.3, -0.9), line(1.3, 0.6, 1.3, -0.9), chain(arc(0, -0.9, 1.3, 0.4, 180, 360))],
            [poly((-1.3, 0.3), (-0.65, -0.9), (0, 0.2), (0.65, -0.9), (1.3, 0.3))],
            [line(-0.6, 0.9, -1.4, 1.6), line(0.6, 0.9, 1.4, 1.6), circle(-1.45, 1.65, 0.08), circle(1.45, 1.65, 0.08)]]


@drawing("HAMMER")
def _():
    return [[rect(-0.15, -1.6, 0.15, 0.7)],
            [poly((-1.1, 0.7), (1.0, 0.7), (1.0, 1.4), (-1.1, 1.4), closed=True)],
            [chain(bez((-1.1, 0.7), (-1.5, 0.9), (-1.6, 0.6))), line(-0.15, -1.1, 0.15, -1.1)]]


@drawing("SCISSORS")
def _():
    return [[circle(-0.55, -1.05, 0.4), circle(0.55, -1.05, 0.4)],
            [poly((-0.35, -0.7), (0.15, 0.1), (0.45, 1.6), (-0.05, 0.2)), poly((0.35, -0.7), (-0.15, 0.1), (-0.45, 1.6), (0.05, 0.2))],
            [circle(0, 0.15, 0.06)]]


@drawing("PENCIL")
def _():
    return [[rect(-1.3, -0.25, 1.0, 0.25)],
            [poly((1.0, 0.25), (1.7, 0), (1.0, -0.25)), line(1.45, 0.09, 1.45, -0.09)],
            [chain(arc(-1.3, 0, 0.25, 0.25, 90, 270)), line(-1.0, 0.25, -1.0, -0.25), line(-0.9, 0.25, -0.9, -0.25)]]


@drawing("BOTTLE")
def _():
    return [[chain([(-0.25, 1.2), (-0.25, 0.6)], bez((-0.25, 0.6), (-0.7, 0.4), (-0.7, -0.1)), [(-0.7, -1.5), (0.7, -1.5), (0.7, -0.1)],
                   bez((0.7, -0.1), (0.7, 0.4), (0.25, 0.6)), [(0.25, 1.2)])],
            [rect(-0.3, 1.2, 0.3, 1.5)],
            [rect(-0.7, -1.0, 0.7, -0.2)]]


@drawing("BUCKET")
def _():
    return [[chain(arc(0, 0.6, 1.1, 0.3, 0, 360))],
            [line(-1.1, 0.6, -0.8, -1.3), line(1.1, 0.6, 0.8, -1.3), chain(arc(0, -1.3, 0.8, 0.22, 180, 360))],
            [chain(arc(0, 0.6, 1.1, 1.0, 0, 180))]]


@drawing("BICYCLE")
def _():
    return [[circle(-1.4, -0.6, 0.75)],
            [circle(1.4, -0.6, 0.75)],
            [poly((-1.4, -0.6), (-0.4, 0.6), (1.0, 0.6), (0, -0.6), closed=True), line(1.0, 0.6, 1.4, -0.6)],
            [line(-0.4, 0.6, -0.5, 0.9), line(-0.75, 0.9, -0.25, 0.9), line(1.0, 0.6, 0.9, 1.0), line(0.9, 1.0, 1.3, 1.1)]]


@drawing("PLANE")
def _():
    return [[chain(arc(0.15, 0, 1.85, 0.3, -90, 90), [(-1.7, 0.3)], arc(-1.7, 0, 0.3, 0.3, 90, 270), [(0.15, -0.3)])],
            [poly((0.3, 0.2), (-0.5, 1.4), (-0.9, 1.4), (-0.5, 0.25)), poly((0.3, -0.2), (-0.5, -1.4), (-0.9, -1.4), (-0.5, -0.25))],
            [poly((-1.55, 0.28), (-1.9, 0.9), (-2.15, 0.9), (-1.95, 0.1)), line(1.2, 0.12, 1.55, 0.1)]]


@drawing("ANCHOR")
def _():
    return [[line(0, 1.1, 0, -1.4)],
            [chain(arc(0, -0.2, 1.2, 1.2, 200, 340))],
            [circle(0, 1.3, 0.2), line(-0.6, 0.7, 0.6, 0.7), poly((-1.35, -0.45), (-1.13, -0.61), (-1.1, -0.25)),
             poly((1.35, -0.45), (1.13, -0.61), (1.1, -0.25))]]


@drawing("LOLLIPOP")
def _():
    spiral = [((0.05 + 0.75 * t / 24) * math.cos(t * 0.55), 0.7 + (0.05 + 0.75 * t / 24) * math.sin(t * 0.55))
              for t in range(0, 25)]
    return [[circle(0, 0.7, 0.85)],
            [line(0, -0.15, 0, -1.6)],
            [spiral]]


@drawing("CAKE")
def _():
    return [[rect(-1.5, -1.3, 1.5, 0.2)],
            [chain([(-1.5, 0.2)], bez((-1.5, 0.2), (-1.2, -0.5), (-0.9, 0.0)), bez((-0.9, 0.0), (-0.6, -0.5), (-0.3, 0.0)),
                   bez((-0.3, 0.0), (0.0, -0.5), (0.3, 0.0)), bez((0.3, 0.0), (0.6, -0.5), (0.9, 0.0)),
                   bez((0.9, 0.0), (1.2, -0.5), (1.5, 0.2)))],
            [rect(-0.8, 0.2, -0.6, 0.9), rect(-0.1, 0.2, 0.1, 0.9), rect(0.6, 0.2, 0.8, 0.9)],
            [chain(arc(-0.7, 1.1, 0.08, 0.16)), chain(arc(0, 1.1, 0.08, 0.16)), chain(arc(0.7, 1.1, 0.08, 0.16))]]


@drawing("PIZZA")
def _():
    return [[poly((0, -1.6), (-1.3, 1.0), (1.3, 1.0), closed=True)],
            [chain(bez((-1.4, 1.0), (0, 1.7), (1.4, 1.0)))],
            [circle(-0.3, 0.5, 0.2), circle(0.4, 0.6, 0.18), circle(0.05, -0.3, 0.18), circle(-0.4, 0.0, 0.1)]]


@drawing("MAGNET")
def _():
    return [[chain([(-1.2, -1.3)], arc(0, 0.1, 1.2, 1.2, 180, 0, 30), [(1.2, -1.3), (0.6, -1.3), (0.6, 0.1)],
                   arc(0, 0.1, 0.6, 0.6, 0, 180, 20), [(-0.6, -1.3), (-1.2, -1.3)])],
            [line(-1.2, -0.8, -0.6, -0.8), line(0.6, -0.8, 1.2, -0.8)],
            [line(-1.7, -1.2, -1.5, -0.8), line(1.7, -1.2, 1.5, -0.8), line(-1.8, -0.7, -1.5, -0.55),
             line(1.8, -0.7, 1.5, -0.55)]]


@drawing("SWORD")
def _():
    return [[poly((-0.15, -0.4), (-0.15, 1.2), (0, 1.5), (0.15, 1.2), (0.15, -0.4))],
            [rect(-0.7, -0.6, 0.7, -0.4)],
            [rect(-0.1, -1.2, 0.1, -0.6), circle(0, -1.35, 0.15)]]


@drawing("FORK")
def _():
    return [[chain([(-0.1, -1.6), (-0.1, 0.2)], bez((-0.1, 0.2), (-0.5, 0.3), (-0.5, 0.8)), [(-0.5, 1.6)])],
            [chain([(0.1, -1.6), (0.1, 0.2)], bez((0.1, 0.2), (0.5, 0.3), (0.5, 0.8)), [(0.5, 1.6)]), line(-0.1, -1.6, 0.1, -1.6)],
            [line(-0.17, 0.6, -0.17, 1.6), line(0.17, 0.6, 0.17, 1.6), chain(arc(0, 0.55, 0.17, 0.1, 180, 360))]]


@drawing("SPOON")
def _():
    return [[chain(arc(0, 0.8, 0.55, 0.8, 0, 360))],
            [poly((-0.1, 0.0), (-0.15, -1.6), (0.15, -1.6), (0.1, 0.0))],
            [chain(arc(0, 0.9, 0.3, 0.45, 100, 200))]]


@drawing("DOOR")
def _():
    return [[rect(-0.9, -1.6, 0.9, 1.5)],
            [rect(-0.6, 0.2, 0.6, 1.2), rect(-0.6, -1.3, 0.6, -0.1)],
            [circle(0.6, 0.0, 0.1), line(-1.3, -1.6, 1.3, -1.6)]]


@drawing("TRAIN")
def _():
    return [[rect(-1.8, -0.8, 1.2, 0.4)],
            [rect(-1.8, 0.4, -0.5, 1.3), poly((0.3, 0.4), (0.3, 1.0), (0.8, 1.0), (0.8, 0.4))],
            [circle(-1.3, -1.05, 0.3), circle(-0.3, -1.05, 0.3), circle(0.7, -1.05, 0.3)],
            [rect(-1.5, 0.65, -0.8, 1.1), poly((1.2, -0.8), (1.7, -0.8), (1.2, -0.2)),
             circle(0.9, 1.45, 0.18), circle(1.3, 1.7, 0.14)]]


@drawing("WATCH")
def _():
    return [[circle(0, 0, 0.9)],
            [rect(-0.45, 0.85, 0.45, 1.6), rect(-0.45, -1.6, 0.45, -0.85)],
            [line(0, 0, 0, 0.6), line(0, 0, 0.45, -0.15), rect(0.9, -0.1, 1.05, 0.1)]]


def load_existing():
    if not os.path.exists(DATA):
        return []
    with open(DATA) as f:
        return json.load(f)["hints"]


def as_record(answer, parts):
    doc = {"answer": answer, "total_parts": len(parts),
           "parts": [{"e": [{"p": [{"x": r(x), "y": r(y)} for (x, y) in stroke]} for stroke in part]} for part in parts]}
    return {"answer": answer, "numeric": False, "onlyNumbers": False,
            "json": json.dumps(doc, separators=(",", ":")), "initialReveal": 1, "revealsPerTurn": 1}


def write(records):
    lines = ["{\"hints\": ["]
    for i, rec in enumerate(records):
        lines.append("  " + json.dumps(rec, ensure_ascii=False) + ("," if i + 1 < len(records) else ""))
    lines.append("]}")
    with open(DATA, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    made = {answer: as_record(answer, parts) for answer, parts in DRAWINGS}
    records, seen = [], set()
    for rec in load_existing():
        if rec["answer"] in made:
            records.append(made[rec["answer"]])
            seen.add(rec["answer"])
        else:
            records.append(rec)
    for answer, _ in DRAWINGS:
        if answer not in seen:
            records.append(made[answer])
    write(records)
    print(f"{len(records)} drawings ({len(DRAWINGS)} made here) in {os.path.relpath(DATA)}")


if __name__ == "__main__":
    main()
