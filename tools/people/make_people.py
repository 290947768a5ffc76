#!/usr/bin/env python3
"""Makes the studio's people: looks, dress templates and animator controllers.

Every person is built from primitive parts on one small skeleton. A part is a
primitive shape placed on a bone (head and body looks) or relative to the
head's accessory spot (hats, glasses, masks and hair), with a vertex colour.
The game merges the parts of one look into one skinned mesh at load time.

Writes, under assets/data/people/:
  people.json               skeleton, materials, looks (meshes) and dress templates
  host.json                 the host's animator controller
  contestant_player.json    the player's contestant
  contestant_opponent.json  the computer opponent

Regenerate with:  python3 tools/people/make_people.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "data", "people")

# ---------------------------------------------------------------------------
# Skeleton: (name, parent, local position). Characters face -z, towards the
# camera; their left side is +x.
# ---------------------------------------------------------------------------
BONES = [
    ("Hips", "", (0, 0.92, 0)),
    ("Spine", "Hips", (0, 0.12, 0)),
    ("Chest", "Spine", (0, 0.24, 0)),
    ("Neck", "Chest", (0, 0.2, 0)),
    ("Head", "Neck", (0, 0.07, 0)),
    ("AccessorySpot", "Head", (0, 0, 0)),
    ("ShoulderL", "Chest", (0.23, 0.13, 0)),
    ("ElbowL", "ShoulderL", (0, -0.27, 0)),
    ("HandL", "ElbowL", (0, -0.25, 0)),
    ("ShoulderR", "Chest", (-0.23, 0.13, 0)),
    ("ElbowR", "ShoulderR", (0, -0.27, 0)),
    ("HandR", "ElbowR", (0, -0.25, 0)),
    ("HipL", "Hips", (0.1, -0.04, 0)),
    ("KneeL", "HipL", (0, -0.44, 0)),
    ("HipR", "Hips", (-0.1, -0.04, 0)),
    ("KneeR", "HipR", (0, -0.44, 0)),
]


def hexc(h):
    h = h.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [1]


def part(shape, pos, scale, color, bone="", rot=(0, 0, 0)):
    if isinstance(scale, (int, float)):
        scale = (scale, scale, scale)
    p = {"shape": shape, "pos": [round(v, 4) for v in pos], "scale": [round(v, 4) for v in scale],
         "rot": list(rot), "color": hexc(color) if isinstance(color, str) else color}
    if bone:
        p["bone"] = bone
    return p


def mirrored(shape, pos, scale, color, bone, rot=(0, 0, 0)):
    """The same part on the left (L) and right (R) bone."""
    out = []
    for side, sx in (("L", 1), ("R", -1)):
        out.append(part(shape, (pos[0] * sx, pos[1], pos[2]), scale, color, bone + side,
                        (rot[0], rot[1] * sx, rot[2] * sx)))
    return out


# ---------------------------------------------------------------------------
# Heads: a face and, for the looks, the head's own hair. Coordinates are on
# the Head bone; the skull's centre stands 0.17 above it.
# ---------------------------------------------------------------------------
def face(skin, eyes="#2a1a12", lips="#b5485a", bone="Head"):
    return [
        part("sphere", (0, 0.17, 0), (0.36, 0.38, 0.34), skin, bone),
        part("cylinder", (0, -0.02, 0), (0.11, 0.06, 0.11), skin, bone),
        part("sphere", (0.065, 0.2, -0.148), 0.075, "#ffffff", bone),
        part("sphere", (-0.065, 0.2, -0.148), 0.075, "#ffffff", bone),
        part("sphere", (0.065, 0.2, -0.178), 0.04, eyes, bone),
        part("sphere", (-0.065, 0.2, -0.178), 0.04, eyes, bone),
        part("sphere", (0, 0.14, -0.175), (0.055, 0.06, 0.06), shade(skin, 0.9), bone),
        part("sphere", (0, 0.075, -0.155), (0.1, 0.028, 0.03), lips, bone),
        part("sphere", (0.18, 0.16, 0), (0.05, 0.085, 0.04), skin, bone),
        part("sphere", (-0.18, 0.16, 0), (0.05, 0.085, 0.04), skin, bone),
    ]


def shade(color, k):
    c = hexc(color) if isinstance(color, str) else color
    return [round(min(1, c[0] * k), 3), round(min(1, c[1] * k), 3), round(min(1, c[2] * k), 3), 1]


def brows(color, bone="Head", tilt=0):
    return [part("cube", (0.065, 0.265, -0.16), (0.08, 0.018, 0.02), color, bone, (0, 0, -tilt)),
            part("cube", (-0.065, 0.265, -0.16), (0.08, 0.018, 0.02), color, bone, (0, 0, tilt))]


def hair_short(color, bone="Head"):
    return [part("sphere", (0, 0.225, 0.03), (0.39, 0.34, 0.37), color, bone),
            part("cube", (0, 0.33, -0.1), (0.26, 0.06, 0.1), color, bone, (-20, 0, 0))]


def hair_cropped(color, bone="Head"):
    return [part("sphere", (0, 0.2, 0.02), (0.375, 0.36, 0.355), color, bone)]


def hair_long(color, bone="Head"):
    return [part("sphere", (0, 0.23, 0.035), (0.4, 0.35, 0.38), color, bone),
            part("capsule", (0, 0.04, 0.1), (0.36, 0.2, 0.16), color, bone),
            part("cube", (0.1, 0.33, -0.11), (0.18, 0.06, 0.08), color, bone, (-15, 0, -20))]


def hair_bun(color, bone="Head"):
    return [part("sphere", (0, 0.21, 0.025), (0.385, 0.35, 0.365), color, bone),
            part("sphere", (0, 0.37, 0.09), 0.17, color, bone),
            part("torus", (0, 0.33, 0.07), (0.2, 0.2, 0.2), "#e23b6a", bone, (30, 0, 0))]


def hair_slick(color, bone="Head"):
    return [part("sphere", (0.015, 0.235, 0.03), (0.385, 0.33, 0.37), color, bone),
            part("sphere", (0.08, 0.34, -0.06), (0.2, 0.08, 0.16), color, bone, (0, 0, -15))]


def hair_spiky(color, bone="Head"):
    out = [part("sphere", (0, 0.21, 0.02), (0.37, 0.33, 0.35), color, bone)]
    for i, (x, z) in enumerate([(-0.1, -0.05), (0, -0.08), (0.1, -0.05), (-0.07, 0.07), (0.07, 0.07)]):
        out.append(part("cone", (x, 0.39, z), (0.1, 0.16, 0.1), color, bone, (x * -120 - z * 100, 0, x * -150)))
    return out


MALE_SKIN = "#f1c27d"
FEMALE_SKIN = "#f6cfa8"
HOST_SKIN = "#e0ac69"
OPP_SKIN = "#a86b3c"

HEADS = {
    "Male_Head": face(MALE_SKIN) + brows("#5a3214") + hair_short("#6b3e1a"),
    "Female_Head": face(FEMALE_SKIN, lips="#d8344f") + brows("#3b2314", tilt=-6) + hair_long("#c9821f"),
    "Host_Head": face(HOST_SKIN) + brows("#222222", tilt=8) + hair_slick("#1d1d1d") +
                 [part("sphere", (0, 0.112, -0.165), (0.14, 0.035, 0.045), "#1d1d1d", "Head")],
    "Opponent_Head": face(OPP_SKIN, eyes="#111111") + brows("#1a1a1a", tilt=10) + hair_spiky("#ff7a1a") +
                     [part("sphere", (0, 0.045, -0.1), (0.26, 0.16, 0.2), "#2b1a0e", "Head")],
}

# ---------------------------------------------------------------------------
# Bodies: torso, arms and legs in an outfit's colours, with its own details.
# ---------------------------------------------------------------------------


def body(skin, top, sleeve, pants, shoes, *, short_sleeves=False, skirt=None, coat=None, slim=False,
         extras=()):
    w = 0.9 if slim else 1.0
    out = [
        part("cylinder", (0, 0.0, 0), (0.34 * w, 0.09, 0.22), pants, "Hips"),
        part("cylinder", (0, 0.12, 0), (0.34 * w, 0.13, 0.22), top, "Spine"),
        part("capsule", (0, 0.06, 0), (0.44 * w, 0.19, 0.26), top, "Chest"),
        part("cylinder", (0, 0.02, 0), (0.1, 0.05, 0.1), skin, "Neck"),
    ]
    out += mirrored("sphere", (0, 0, 0), 0.15, sleeve, "Shoulder")
    out += mirrored("capsule", (0, -0.13, 0), (0.11, 0.14, 0.11), sleeve, "Shoulder")
    out += mirrored("capsule", (0, -0.12, 0), (0.1, 0.13, 0.1), skin if short_sleeves else sleeve, "Elbow")
    out += mirrored("sphere", (0, -0.04, 0), (0.1, 0.11, 0.09), skin, "Hand")
    out += mirrored("capsule", (0, -0.21, 0), (0.15, 0.22, 0.15), pants, "Hip")
    out += mirrored("capsule", (0, -0.2, 0), (0.12, 0.21, 0.12), pants, "Knee")
    out += mirrored("cube", (0, -0.41, -0.04), (0.13, 0.07, 0.23), shoes, "Knee")
    if skirt:
        out.append(part("cone", (0, -0.2, 0), (0.62 * w, 0.5, 0.46), skirt, "Hips"))
    if coat:
        out.append(part("cylinder", (0, -0.2, 0.01), (0.4, 0.22, 0.27), coat, "Hips"))
    out += list(extras)
    return out


def tie(color, length=0.3):
    return [part("cube", (0, 0.07, -0.13), (0.06, length, 0.02), color, "Chest"),
            part("cube", (0, 0.2, -0.128), (0.08, 0.05, 0.03), color, "Chest")]


def collar(color):
    return [part("cube", (0.06, 0.2, -0.12), (0.09, 0.05, 0.03), color, "Chest", (0, 0, 30)),
            part("cube", (-0.06, 0.2, -0.12), (0.09, 0.05, 0.03), color, "Chest", (0, 0, -30))]


def lapels(color, shirt):
    return [part("cube", (0, 0.06, -0.125), (0.14, 0.3, 0.02), shirt, "Chest"),
            part("cube", (0.09, 0.08, -0.128), (0.05, 0.3, 0.02), color, "Chest", (0, 0, 12)),
            part("cube", (-0.09, 0.08, -0.128), (0.05, 0.3, 0.02), color, "Chest", (0, 0, -12))]


def stripes(color, bone="Chest", ys=(0.0, 0.12)):
    return [part("cube", (0, y, -0.128), (0.4, 0.035, 0.02), color, bone) for y in ys]


def buttons(color, bone="Chest"):
    return [part("sphere", (0, y, -0.13), 0.03, color, bone) for y in (-0.04, 0.04, 0.12)]


def vest(color, stripe):
    return [part("capsule", (0, 0.06, 0), (0.47, 0.2, 0.29), color, "Chest"),
            part("cylinder", (0, 0.12, 0), (0.37, 0.13, 0.25), color, "Spine"),
            part("cube", (0, 0.0, -0.142), (0.42, 0.04, 0.02), stripe, "Chest"),
            part("cube", (0, 0.1, -0.128), (0.38, 0.04, 0.02), stripe, "Spine"),
            part("cube", (0.1, 0.1, -0.14), (0.04, 0.26, 0.02), stripe, "Chest"),
            part("cube", (-0.1, 0.1, -0.14), (0.04, 0.26, 0.02), stripe, "Chest")]


def pocket(color):
    return [part("cube", (0.1, 0.1, -0.13), (0.08, 0.08, 0.02), color, "Chest")]


def sash(color):
    return [part("cylinder", (0, 0.04, 0), (0.37, 0.05, 0.25), color, "Spine")]


def kimono_sleeves(color):
    return mirrored("cube", (0.02, -0.2, 0), (0.16, 0.22, 0.2), color, "Elbow")


def kimono_fold(color):
    return [part("cube", (0.04, 0.1, -0.128), (0.05, 0.34, 0.02), color, "Chest", (0, 0, -25))]


def scarf(color):
    return [part("torus", (0, 0.24, 0), (0.3, 0.5, 0.3), color, "Chest"),
            part("cube", (0.06, 0.05, -0.135), (0.07, 0.25, 0.03), color, "Chest")]


def hood(color):
    return [part("sphere", (0, 0.24, 0.12), (0.34, 0.16, 0.2), color, "Chest"),
            part("cube", (0, -0.02, -0.13), (0.22, 0.1, 0.02), shade(color, 0.8), "Chest")]


def belt(color, buckle="#e0c050"):
    return [part("cylinder", (0, 0.07, 0), (0.35, 0.025, 0.23), color, "Hips"),
            part("cube", (0, 0.07, -0.115), (0.06, 0.045, 0.02), buckle, "Hips")]


def straps(color):
    return [part("cube", (0.1, 0.05, -0.13), (0.05, 0.34, 0.02), color, "Chest"),
            part("cube", (-0.1, 0.05, -0.13), (0.05, 0.34, 0.02), color, "Chest"),
            part("cube", (0, 0.14, -0.12), (0.3, 0.18, 0.02), color, "Spine")]


def sparkle(color):
    return [part("sphere", (x, y, -0.13), 0.035, color, "Chest") for x, y in
            ((0.12, 0.12), (-0.14, 0.02), (0.15, -0.06), (-0.1, 0.16))]


BODIES = {
    # The player, male: t-shirt, shirt and tie, lab coat, safety vest, suit.
    "Male_Body_0": body(MALE_SKIN, "#e8412c", "#e8412c", "#2f5fa8", "#f4f4f4", short_sleeves=True,
                        extras=[part("cube", (0, 0.06, -0.13), (0.12, 0.12, 0.02), "#ffd23f", "Chest", (0, 0, 45))]),
    "Male_Body_1": body(MALE_SKIN, "#f4f4f4", "#f4f4f4", "#606a78", "#222222", extras=tie("#1f3c88") + collar("#ffffff")),
    "Male_Body_2": body(MALE_SKIN, "#fbfbfb", "#fbfbfb", "#303848", "#3a2a20", coat="#fbfbfb",
                        extras=lapels("#e6e6e6", "#8fc1e8") + pocket("#4a90d9")),
    "Male_Body_3": body(MALE_SKIN, "#8a8f96", "#8a8f96", "#4e5a3c", "#6b4423", extras=vest("#ff7f11", "#f8f32b")),
    "Male_Body_4": body(MALE_SKIN, "#2d2f36", "#2d2f36", "#1c1c22", "#111111",
                        extras=lapels("#3d404a", "#ffffff") + tie("#c0182c", 0.24)),
    # The player, female: blouse, dress, kimono, coat, lab coat.
    "Female_Body_0": body(FEMALE_SKIN, "#ff8fc7", "#ff8fc7", "#f4f1e6", "#d04080", slim=True, skirt="#f4f1e6",
                          extras=collar("#ffffff") + buttons("#ffffff")),
    "Female_Body_1": body(FEMALE_SKIN, "#d3203a", "#d3203a", "#d3203a", "#2a0a12", slim=True, short_sleeves=True,
                          skirt="#d3203a", extras=belt("#1a1a1a", "#f0d060")),
    "Female_Body_2": body(FEMALE_SKIN, "#18a39b", "#18a39b", "#18a39b", "#f2f2f2", slim=True, skirt="#18a39b",
                          extras=kimono_sleeves("#18a39b") + sash("#f5c542") + kimono_fold("#ffffff")),
    "Female_Body_3": body(FEMALE_SKIN, "#c8955a", "#c8955a", "#40302a", "#5a3a22", slim=True, coat="#c8955a",
                          extras=scarf("#7a2e8e") + buttons("#5a3a22")),
    "Female_Body_4": body(FEMALE_SKIN, "#fbfbfb", "#fbfbfb", "#5577aa", "#ffffff", slim=True, coat="#fbfbfb",
                          extras=lapels("#e6e6e6", "#ffb3d1") + pocket("#e04a7a")),
    # The host: suit, shirt and tie, coat, kimono, lab coat, safety vest.
    "Host_Body_0": body(HOST_SKIN, "#6a1fb5", "#6a1fb5", "#2a0d4a", "#111111",
                        extras=lapels("#f2c230", "#ffffff") + tie("#f2c230", 0.22) + sparkle("#ffe680")),
    "Host_Body_1": body(HOST_SKIN, "#9fd3ff", "#9fd3ff", "#3b3f58", "#222222", extras=tie("#ffcc00") + collar("#ffffff")),
    "Host_Body_2": body(HOST_SKIN, "#2e7d32", "#2e7d32", "#263238", "#3e2723", coat="#2e7d32",
                        extras=lapels("#1b5e20", "#fff3e0") + buttons("#f2c230")),
    "Host_Body_3": body(HOST_SKIN, "#c62828", "#c62828", "#c62828", "#f2f2f2", skirt="#c62828",
                        extras=kimono_sleeves("#c62828") + sash("#111111") + kimono_fold("#ffd54f")),
    "Host_Body_4": body(HOST_SKIN, "#fbfbfb", "#fbfbfb", "#37474f", "#212121", coat="#fbfbfb",
                        extras=lapels("#e0e0e0", "#a5d6a7") + tie("#2e7d32", 0.2) + pocket("#d32f2f")),
    "Host_Body_5": body(HOST_SKIN, "#5d6d7e", "#5d6d7e", "#2c3e50", "#795548", extras=vest("#c6ff00", "#c0c0c0")),
    # The opponents, in the order they are met.
    "Opponent_Body_0": body(OPP_SKIN, "#3fae49", "#3fae49", "#2b2b2b", "#f4f4f4", extras=hood("#3fae49")),
    "Opponent_Body_1": body(OPP_SKIN, "#ffd23f", "#ffd23f", "#5b4636", "#3a2a20",
                            extras=stripes("#2b59c3", "Chest", (-0.06, 0.06, 0.18)) + stripes("#2b59c3", "Spine", (0.1,))),
    "Opponent_Body_2": body(OPP_SKIN, "#222222", "#222222", "#3550a0", "#111111",
                            extras=lapels("#111111", "#e63946") + belt("#111111", "#c0c0c0")),
    "Opponent_Body_3": body(OPP_SKIN, "#7b2cbf", "#7b2cbf", "#7b2cbf", "#ffffff",
                            extras=[part("cube", (0, 0.0, -0.13), (0.03, 0.4, 0.02), "#ffffff", "Chest")] +
                            mirrored("cube", (0.06, -0.12, 0), (0.02, 0.3, 0.12), "#ffffff", "Shoulder")),
    "Opponent_Body_4": body(OPP_SKIN, "#f1e3c8", "#f1e3c8", "#4a3b2a", "#7a4a20",
                            extras=vest("#8b5a2b", "#8b5a2b") + belt("#3a2412", "#e0c050")),
    "Opponent_Body_5": body(OPP_SKIN, "#e94f37", "#e94f37", "#2f6eb5", "#333333", short_sleeves=True,
                            extras=straps("#2f6eb5") + buttons("#f0d060")),
}

MATERIALS = ["Male_Skin", "Female_Skin", "Host_Skin", "Opponent_Skin"] + \
    [f"Male_Outfit_{i}" for i in range(5)] + [f"Female_Outfit_{i}" for i in range(5)] + \
    [f"Host_Outfit_{i}" for i in range(6)] + [f"Opponent_Outfit_{i}" for i in range(6)] + ["Dress", "Studio"]

# ---------------------------------------------------------------------------
# Dress templates, relative to the accessory spot (the Head bone).
# ---------------------------------------------------------------------------


def nobone(parts):
    for p in parts:
        p.pop("bone", None)
    return parts


def crown_parts(y=0.36, s=1.0):
    out = [part("cylinder", (0, y, 0), (0.3 * s, 0.05 * s, 0.3 * s), "#f5c518")]
    for i in range(6):
        a = i * math.pi / 3
        out.append(part("cone", (math.sin(a) * 0.13 * s, y + 0.09 * s, math.cos(a) * 0.13 * s),
                        (0.07 * s, 0.13 * s, 0.07 * s), "#f5c518"))
        out.append(part("sphere", (math.sin(a) * 0.15 * s, y, math.cos(a) * 0.15 * s), 0.04 * s,
                        "#e0243b" if i % 2 else "#2b7de0"))
    return out


TEMPLATES = {
    "Hat_TopHat": [part("cylinder", (0, 0.3, 0), (0.44, 0.012, 0.44), "#151515"),
                   part("cylinder", (0, 0.43, 0), (0.27, 0.13, 0.27), "#151515"),
                   part("cylinder", (0, 0.33, 0), (0.275, 0.03, 0.275), "#c0182c")],
    "Hat_Cap": [part("sphere", (0, 0.29, 0.0), (0.39, 0.24, 0.39), "#1f77d0"),
                part("cube", (0, 0.27, -0.21), (0.26, 0.02, 0.18), "#1f77d0", rot=(-8, 0, 0)),
                part("sphere", (0, 0.41, 0), 0.04, "#ffffff")],
    "Hat_Crown": crown_parts(),
    "Hat_Graduation": [part("cylinder", (0, 0.33, 0), (0.35, 0.06, 0.35), "#111111"),
                       part("cube", (0, 0.39, 0), (0.5, 0.025, 0.5), "#111111", rot=(0, 45, 0)),
                       part("sphere", (0, 0.41, 0), 0.04, "#f5c518"),
                       part("cube", (0.17, 0.32, -0.17), (0.02, 0.16, 0.02), "#f5c518")],
    "Hat_Sun": [part("cylinder", (0, 0.3, 0), (0.72, 0.015, 0.72), "#f3d27a"),
                part("sphere", (0, 0.33, 0), (0.37, 0.22, 0.37), "#f3d27a"),
                part("cylinder", (0, 0.33, 0), (0.38, 0.03, 0.38), "#ff6fa5"),
                part("sphere", (0.17, 0.34, -0.08), 0.07, "#ff6fa5")],
    "Hat_Helmet": [part("sphere", (0, 0.24, 0.01), (0.43, 0.41, 0.42), "#f5f5f5"),
                   part("cube", (0, 0.38, 0), (0.06, 0.12, 0.44), "#e53935"),
                   part("cube", (0, 0.19, -0.2), (0.32, 0.09, 0.04), "#424242")],
    "Glasses_Round": [part("torus", (0.07, 0.2, -0.185), (0.12, 0.12, 0.12), "#3a2a1a", rot=(90, 0, 0)),
                      part("torus", (-0.07, 0.2, -0.185), (0.12, 0.12, 0.12), "#3a2a1a", rot=(90, 0, 0)),
                      part("cube", (0, 0.205, -0.19), (0.04, 0.012, 0.012), "#3a2a1a"),
                      part("cube", (0.17, 0.2, -0.09), (0.012, 0.012, 0.18), "#3a2a1a"),
                      part("cube", (-0.17, 0.2, -0.09), (0.012, 0.012, 0.18), "#3a2a1a")],
    "Glasses_Sun": [part("cube", (0.07, 0.2, -0.19), (0.12, 0.07, 0.02), "#0d0d0d"),
                    part("cube", (-0.07, 0.2, -0.19), (0.12, 0.07, 0.02), "#0d0d0d"),
                    part("cube", (0, 0.215, -0.19), (0.3, 0.015, 0.02), "#d4af37"),
                    part("cube", (0.17, 0.21, -0.09), (0.012, 0.012, 0.18), "#d4af37"),
                    part("cube", (-0.17, 0.21, -0.09), (0.012, 0.012, 0.18), "#d4af37")],
    "Glasses_Goggles": [part("torus", (0, 0.21, 0), (0.4, 0.25, 0.38), "#5d4037"),
                        part("cylinder", (0.075, 0.21, -0.185), (0.12, 0.03, 0.12), "#80deea", rot=(90, 0, 0)),
                        part("cylinder", (-0.075, 0.21, -0.185), (0.12, 0.03, 0.12), "#80deea", rot=(90, 0, 0)),
                        part("torus", (0.075, 0.21, -0.19), (0.14, 0.3, 0.14), "#8d6e63", rot=(90, 0, 0)),
                        part("torus", (-0.075, 0.21, -0.19), (0.14, 0.3, 0.14), "#8d6e63", rot=(90, 0, 0))],
    # Masks with hair -1 take the whole head's place.
    "Mask_Theatre": [part("sphere", (0, 0.17, 0), (0.36, 0.38, 0.34), "#4a148c"),
                     part("sphere", (0, 0.18, -0.03), (0.34, 0.38, 0.3), "#fafafa"),
                     part("sphere", (0.07, 0.21, -0.17), (0.07, 0.04, 0.03), "#111111"),
                     part("sphere", (-0.07, 0.21, -0.17), (0.07, 0.04, 0.03), "#111111"),
                     part("torus", (0, 0.1, -0.15), (0.13, 0.2, 0.07), "#d50000", rot=(90, 0, 0)),
                     part("cube", (0, 0.3, -0.16), (0.2, 0.02, 0.02), "#f5c518")],
    "Mask_Ogre": [part("sphere", (0, 0.17, 0), (0.42, 0.4, 0.38), "#7cb342"),
                  part("sphere", (0.07, 0.22, -0.17), 0.07, "#fff59d"),
                  part("sphere", (-0.07, 0.22, -0.17), 0.07, "#fff59d"),
                  part("sphere", (0, 0.15, -0.19), (0.12, 0.08, 0.08), "#689f38"),
                  part("cone", (0.06, 0.08, -0.17), (0.04, 0.07, 0.04), "#ffffff", rot=(0, 0, 180)),
                  part("cone", (-0.06, 0.08, -0.17), (0.04, 0.07, 0.04), "#ffffff", rot=(0, 0, 180)),
                  part("sphere", (0.21, 0.2, 0), (0.06, 0.12, 0.08), "#7cb342"),
                  part("sphere", (-0.21, 0.2, 0), (0.06, 0.12, 0.08), "#7cb342")],
    "Mask_Goblin": [part("sphere", (0, 0.17, 0), (0.34, 0.36, 0.32), "#9e9d24"),
                    part("cone", (0.25, 0.22, 0), (0.08, 0.22, 0.05), "#9e9d24", rot=(0, 0, -70)),
                    part("cone", (-0.25, 0.22, 0), (0.08, 0.22, 0.05), "#9e9d24", rot=(0, 0, 70)),
                    part("cone", (0, 0.14, -0.22), (0.06, 0.14, 0.06), "#827717", rot=(-80, 0, 0)),
                    part("sphere", (0.065, 0.21, -0.15), 0.06, "#ff3d00"),
                    part("sphere", (-0.065, 0.21, -0.15), 0.06, "#ff3d00")],
    # The clown keeps the head's own hair (index 0) and sits on the face.
    "Mask_Clown": [part("sphere", (0, 0.14, -0.19), 0.08, "#ff1744"),
                   part("sphere", (0, 0.17, -0.11), (0.3, 0.3, 0.16), "#ffffff"),
                   part("cube", (0.065, 0.2, -0.19), (0.06, 0.06, 0.01), "#2962ff", rot=(0, 0, 45)),
                   part("cube", (-0.065, 0.2, -0.19), (0.06, 0.06, 0.01), "#2962ff", rot=(0, 0, 45)),
                   part("sphere", (0, 0.075, -0.165), (0.15, 0.04, 0.03), "#d50000"),
                   part("sphere", (0.2, 0.25, 0.02), 0.14, "#ff9100"),
                   part("sphere", (-0.2, 0.25, 0.02), 0.14, "#ff9100")],
    "Mask_Robot": [part("cube", (0, 0.17, 0), (0.36, 0.36, 0.34), "#90a4ae"),
                   part("cube", (0, 0.21, -0.17), (0.28, 0.08, 0.02), "#00e5ff"),
                   part("cube", (0, 0.08, -0.17), (0.16, 0.03, 0.02), "#37474f"),
                   part("cylinder", (0, 0.4, 0), (0.02, 0.06, 0.02), "#37474f"),
                   part("sphere", (0, 0.47, 0), 0.05, "#ff1744"),
                   part("cylinder", (0.19, 0.17, 0), (0.08, 0.02, 0.08), "#37474f", rot=(0, 0, 90)),
                   part("cylinder", (-0.19, 0.17, 0), (0.08, 0.02, 0.08), "#37474f", rot=(0, 0, 90))],
    # Hair takes the head's place: a whole head with that hair.
    "Hair_Male_Short": face(MALE_SKIN) + brows("#5a3214") + hair_short("#6b3e1a"),
    "Hair_Male_Cropped": face(MALE_SKIN) + brows("#5a3214") + hair_cropped("#4a2a10"),
    "Hair_Female_Long": face(FEMALE_SKIN, lips="#d8344f") + brows("#3b2314", tilt=-6) + hair_long("#c9821f"),
    "Hair_Female_Bun": face(FEMALE_SKIN, lips="#d8344f") + brows("#3b2314", tilt=-6) + hair_bun("#c9821f"),
    # Props the host's suitcase scene and the studio use.
    "Suitcase": [part("cube", (0, -0.12, 0), (0.36, 0.26, 0.1), "#b71c1c"),
                 part("torus", (0, 0.02, 0), (0.12, 0.3, 0.12), "#3e2723", rot=(90, 0, 0)),
                 part("cube", (0, -0.12, -0.052), (0.05, 0.05, 0.01), "#f5c518")],
    "Stand_Crown": crown_parts(0, 1.6),
}
for t in TEMPLATES.values():
    nobone(t)
ACCESSORY_TEMPLATES = [n for n in TEMPLATES if n.startswith(("Hat_", "Glasses_"))]

# ---------------------------------------------------------------------------
# Motions. Every clip of a controller animates the same channels (rest value
# where it does not move them), so no state leaves a bone where another left it.
# ---------------------------------------------------------------------------
REST = {"Hips/position.y": 0.92}


def clip(name, length, channels, loop=False, events=()):
    return {"name": name, "length": length, "loop": loop, "channels": channels, "events": list(events)}


def ch(path, prop, *keys, smooth=True):
    return (path + "/" + prop, [list(k) for k in keys], smooth)


HIPS = "Hips"
SPINE = "Hips/Spine"
CHEST = "Hips/Spine/Chest"
NECK = CHEST + "/Neck"
HEAD = NECK + "/Head"
SHL = CHEST + "/ShoulderL"
SHR = CHEST + "/ShoulderR"
ELL = SHL + "/ElbowL"
ELR = SHR + "/ElbowR"
HIPL = HIPS + "/HipL"
HIPR = HIPS + "/HipR"
KNL = HIPL + "/KneeL"
KNR = HIPR + "/KneeR"


def arms_down(t):
    return [(t, 0)]


def contestant_clips():
    c = []
    c.append(clip("Idle", 3.0, [
        ch(HIPS, "position.y", (0, 0.92), (1.5, 0.935), (3, 0.92)),
        ch(SPINE, "rotation.z", (0, 0), (1.5, 2), (3, 0)),
        ch(SHL, "rotation.z", (0, 6), (1.5, 9), (3, 6)),
        ch(SHR, "rotation.z", (0, -6), (1.5, -9), (3, -6)),
        ch(HEAD, "rotation.z", (0, 0), (1.5, -3), (3, 0)),
    ], loop=True))
    # Idle variations, picked at random between loops of Idle (see IDLE_VARIATIONS).
    c.append(clip("Idle_Look", 2.4, [
        ch(NECK, "rotation.y", (0, 0), (0.5, 22), (1.1, 22), (1.5, -16), (2.0, -16), (2.4, 0)),
        ch(HEAD, "rotation.x", (0, 0), (0.5, 6), (2.0, 6), (2.4, 0)),
        ch(SHL, "rotation.z", (0, 6), (1.2, 8), (2.4, 6)),
        ch(SHR, "rotation.z", (0, -6), (1.2, -8), (2.4, -6)),
    ]))
    c.append(clip("Idle_Shift", 2.4, [
        ch(SPINE, "rotation.z", (0, 0), (0.6, 5), (1.6, 5), (2.4, 0)),
        ch(HIPS, "position.y", (0, 0.92), (0.6, 0.905), (1.6, 0.905), (2.4, 0.92)),
        ch(SHL, "rotation.z", (0, 6), (0.6, 14), (1.6, 14), (2.4, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.6, -4), (1.6, -4), (2.4, -6)),
        ch(HEAD, "rotation.z", (0, 0), (0.6, -6), (1.6, -6), (2.4, 0)),
    ]))
    c.append(clip("Cheer", 1.6, [
        ch(HIPS, "position.y", (0, 0.92), (0.25, 1.0), (0.5, 0.92), (0.75, 1.0), (1.0, 0.92)),
        ch(SHL, "rotation.z", (0, 6), (0.25, 150), (1.2, 150), (1.6, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.25, -150), (1.2, -150), (1.6, -6)),
        ch(ELL, "rotation.z", (0, 0), (0.3, 20), (0.6, -10), (0.9, 20), (1.6, 0)),
        ch(ELR, "rotation.z", (0, 0), (0.3, -20), (0.6, 10), (0.9, -20), (1.6, 0)),
        ch(HEAD, "rotation.x", (0, 0), (0.3, 12), (1.2, 12), (1.6, 0)),
    ]))
    c.append(clip("Droop", 1.8, [
        ch(SPINE, "rotation.x", (0, 0), (0.4, -16), (1.4, -16), (1.8, 0)),
        ch(NECK, "rotation.x", (0, 0), (0.4, -22), (1.4, -22), (1.8, 0)),
        ch(HEAD, "rotation.y", (0, 0), (0.6, 14), (0.9, -14), (1.2, 14), (1.5, 0)),
        ch(SHL, "rotation.z", (0, 6), (0.4, 2), (1.8, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.4, -2), (1.8, -6)),
    ]))
    c.append(clip("Worry", 1.6, [
        ch(SHL, "rotation.x", (0, 0), (0.35, 160), (1.2, 160), (1.6, 0)),
        ch(SHR, "rotation.x", (0, 0), (0.35, 160), (1.2, 160), (1.6, 0)),
        ch(ELL, "rotation.z", (0, 0), (0.35, -70), (1.2, -70), (1.6, 0)),
        ch(ELR, "rotation.z", (0, 0), (0.35, 70), (1.2, 70), (1.6, 0)),
        ch(SPINE, "rotation.x", (0, 0), (0.35, 8), (1.2, 8), (1.6, 0)),
    ]))
    c.append(clip("FistPump", 1.2, [
        ch(SHL, "rotation.x", (0, 0), (0.2, 60), (0.4, 30), (0.6, 60), (1.2, 0)),
        ch(ELL, "rotation.x", (0, 0), (0.2, 90), (1.0, 90), (1.2, 0)),
        ch(HIPS, "position.y", (0, 0.92), (0.2, 0.96), (0.4, 0.92)),
    ]))
    c.append(clip("LookLeft", 1.6, [
        ch(NECK, "rotation.y", (0, 0), (0.3, 28), (1.2, 28), (1.6, 0)),
        ch(SPINE, "rotation.y", (0, 0), (0.3, 10), (1.2, 10), (1.6, 0)),
    ]))
    c.append(clip("LookRight", 1.6, [
        ch(NECK, "rotation.y", (0, 0), (0.3, -28), (1.2, -28), (1.6, 0)),
        ch(SPINE, "rotation.y", (0, 0), (0.3, -10), (1.2, -10), (1.6, 0)),
    ]))
    c.append(clip("Wave", 1.8, [
        ch(SHR, "rotation.z", (0, -6), (0.3, -150), (1.5, -150), (1.8, -6)),
        ch(ELR, "rotation.z", (0, 0), (0.45, -30), (0.7, 25), (0.95, -30), (1.2, 25), (1.5, 0)),
        ch(HEAD, "rotation.z", (0, 0), (0.4, -8), (1.5, -8), (1.8, 0)),
    ]))
    c.append(clip("Nod", 1.0, [
        ch(NECK, "rotation.x", (0, 0), (0.25, -15), (0.5, 5), (0.75, -15), (1.0, 0)),
    ]))
    c.append(clip("Win", 2.4, [
        ch(HIPS, "position.y", (0, 0.92), (0.3, 1.08), (0.6, 0.92), (0.9, 1.08), (1.2, 0.92), (1.5, 1.08), (1.8, 0.92)),
        ch(SHL, "rotation.z", (0, 6), (0.25, 165), (2.0, 165), (2.4, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.25, -165), (2.0, -165), (2.4, -6)),
        ch(HEAD, "rotation.x", (0, 0), (0.3, 18), (2.0, 18), (2.4, 0)),
    ]))
    c.append(clip("Lose", 2.4, [
        ch(SPINE, "rotation.x", (0, 0), (0.5, -24), (2.0, -24), (2.4, 0)),
        ch(NECK, "rotation.x", (0, 0), (0.5, -25), (2.0, -25), (2.4, 0)),
        ch(HEAD, "rotation.y", (0, 0), (0.7, 18), (1.0, -18), (1.3, 18), (1.6, -18), (1.9, 0)),
        ch(SHL, "rotation.x", (0, 0), (0.5, 20), (2.0, 20), (2.4, 0)),
        ch(SHR, "rotation.x", (0, 0), (0.5, 20), (2.0, 20), (2.4, 0)),
    ]))
    c.append(clip("Celebrate", 2.4, [
        ch(HIPS, "rotation.y", (0, 0), (1.2, 360), (2.4, 360), smooth=True),
        ch(HIPS, "position.y", (0, 0.92), (0.6, 1.04), (1.2, 0.92), (1.8, 1.04), (2.4, 0.92)),
        ch(SHL, "rotation.z", (0, 6), (0.3, 120), (2.0, 120), (2.4, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.3, -120), (2.0, -120), (2.4, -6)),
    ]))
    c.append(clip("Twirl", 1.2, [ch(HIPS, "rotation.y", (0, 0), (1.2, 360))]))
    c.append(clip("ShowOff", 2.0, [
        ch(HIPS, "rotation.y", (0, 0), (0.5, -35), (1.3, 35), (2.0, 0)),
        ch(SHL, "rotation.z", (0, 6), (0.4, 40), (1.6, 40), (2.0, 6)),
        ch(ELL, "rotation.z", (0, 0), (0.4, -100), (1.6, -100), (2.0, 0)),
    ]))
    c.append(clip("Jump", 1.2, [
        ch(HIPS, "position.y", (0, 0.92), (0.3, 1.12), (0.6, 0.92)),
        ch(SHL, "rotation.z", (0, 6), (0.3, 90), (0.9, 90), (1.2, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.3, -90), (0.9, -90), (1.2, -6)),
    ]))
    c.append(clip("Receive", 1.0, [
        ch(SHL, "rotation.x", (0, 0), (0.4, 70), (1.0, 70)),
        ch(SHR, "rotation.x", (0, 0), (0.4, 70), (1.0, 70)),
        ch(SHL, "rotation.z", (0, 6), (0.4, -10), (1.0, -10)),
        ch(SHR, "rotation.z", (0, -6), (0.4, 10), (1.0, 10)),
    ]))
    c.append(clip("PointUp", 1.6, [
        ch(SHL, "rotation.z", (0, 6), (0.3, 150), (1.3, 150), (1.6, 6)),
        ch(ELL, "rotation.z", (0, 0), (0.3, 60), (1.3, 60), (1.6, 0)),
        ch(HEAD, "rotation.x", (0, 0), (0.3, 15), (1.3, 15), (1.6, 0)),
    ]))
    return c


def host_clips():
    c = [x for x in contestant_clips()
         if x["name"] in ("Idle", "Idle_Look", "Idle_Shift", "Nod", "Receive", "ShowOff", "Twirl")]
    # The walks: out to the board's side, a reach to turn the tiles, and back.
    for name, side in (("WalkLeft", -1), ("WalkRight", 1)):
        arm, elbow = (SHR, ELR) if side < 0 else (SHL, ELL)
        c.append(clip(name, 2.2, [
            ch("", "position.x", (0, 0), (0.7, 0.8 * side), (1.4, 0.8 * side), (2.1, 0)),
            ch(HIPS, "rotation.y", (0, 0), (0.15, -40 * side), (0.6, -40 * side), (0.8, 0), (1.35, 0),
               (1.5, 40 * side), (1.95, 40 * side), (2.1, 0)),
            ch(HIPL, "rotation.x", (0, 0), (0.17, 25), (0.35, -25), (0.52, 25), (0.7, 0), (1.4, 0), (1.57, 25),
               (1.75, -25), (1.92, 25), (2.1, 0)),
            ch(HIPR, "rotation.x", (0, 0), (0.17, -25), (0.35, 25), (0.52, -25), (0.7, 0), (1.4, 0), (1.57, -25),
               (1.75, 25), (1.92, -25), (2.1, 0)),
            ch(arm, "rotation.x", (0, 0), (0.7, 0), (0.85, 150), (1.2, 150), (1.4, 0)),
            ch(elbow, "rotation.x", (0, 0), (0.7, 0), (0.85, 30), (1.2, 30), (1.4, 0)),
            ch(HEAD, "rotation.x", (0, 0), (0.7, 0), (0.85, 18), (1.2, 18), (1.4, 0)),
        ], events=[{"time": 0.85, "function": "RevealLetter"}, {"time": 2.2, "function": "NextMove"}]))
    c.append(clip("Clap", 1.2, [
        ch(SHL, "rotation.x", (0, 0), (0.2, 70), (1.0, 70), (1.2, 0)),
        ch(SHR, "rotation.x", (0, 0), (0.2, 70), (1.0, 70), (1.2, 0)),
        ch(SHL, "rotation.z", (0, 6), (0.2, 15), (0.35, -12), (0.5, 15), (0.65, -12), (0.8, 15), (1.2, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.2, -15), (0.35, 12), (0.5, -15), (0.65, 12), (0.8, -15), (1.2, -6)),
    ]))
    c.append(clip("HeadShake", 1.2, [
        ch(NECK, "rotation.y", (0, 0), (0.2, 20), (0.45, -20), (0.7, 20), (0.95, -20), (1.2, 0)),
        ch(SHL, "rotation.z", (0, 6), (0.3, 35), (0.9, 35), (1.2, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.3, -35), (0.9, -35), (1.2, -6)),
    ]))
    c.append(clip("Welcome", 2.0, [
        ch(SHL, "rotation.z", (0, 6), (0.4, 100), (1.6, 100), (2.0, 6)),
        ch(SHR, "rotation.z", (0, -6), (0.4, -100), (1.6, -100), (2.0, -6)),
        ch(SPINE, "rotation.x", (0, 0), (0.4, 6), (1.6, 6), (2.0, 0)),
        ch(HEAD, "rotation.x", (0, 0), (0.4, 10), (1.6, 10), (2.0, 0)),
    ]))
    c.append(clip("Present", 1.8, [
        ch(SHL, "rotation.z", (0, 6), (0.4, 80), (1.4, 80), (1.8, 6)),
        ch(SHL, "rotation.x", (0, 0), (0.4, 40), (1.4, 40), (1.8, 0)),
        ch(NECK, "rotation.y", (0, 0), (0.4, -20), (1.4, -20), (1.8, 0)),
    ]))
    c.append(clip("SuitcaseShow", 3.0, [
        ch(SHL, "rotation.x", (0, 0), (0.4, 60), (1.8, 60), (2.2, 100), (2.6, 0)),
        ch(ELL, "rotation.x", (0, 0), (0.4, 30), (1.8, 30), (2.6, 0)),
        ch(HEAD, "rotation.x", (0, 0), (0.4, 12), (2.6, 0)),
    ], events=[{"time": 0.4, "function": "OnSuitcaseRevealed"}, {"time": 2.2, "function": "OnSuitcaseReleased"}]))
    return c


def channel_keys(clips):
    keys = []
    for cl in clips:
        for key, _, _ in cl["channels"]:
            if key not in keys:
                keys.append(key)
    return keys


def rest_value(key):
    if key in REST:
        return REST[key]
    if key.endswith("ShoulderL/rotation.z"):
        return 6
    if key.endswith("ShoulderR/rotation.z"):
        return -6
    return 0


def to_json_clip(cl, all_keys):
    curves = []
    have = {key: (keys, smooth) for key, keys, smooth in cl["channels"]}
    for key in all_keys:
        path, prop = key.rsplit("/", 1) if key.count("/") else ("", key)
        if key.startswith("/"):
            path, prop = "", key[1:]
        keys, smooth = have.get(key, ([[0, rest_value(key)]], False))
        curve = {"path": path, "property": prop, "keys": keys}
        if smooth and len(keys) > 1:
            curve["interpolation"] = "smooth"
        curves.append(curve)
    out = {"name": cl["name"], "length": cl["length"], "loop": cl["loop"], "curves": curves}
    if cl["events"]:
        out["events"] = cl["events"]
    return out


GUESS = ["Correct_Letter_Player", "Wrong_Letter_Player", "Correct_Letter_Enemy", "Wrong_Letter_Enemy"]
COMMON_TRIGGERS = GUESS + ["Game_Start", "Step_Left", "Step_Right", "Stage_End"]


def trig(name):
    return {"parameter": name, "mode": "if"}


# Idle varies at random: the state behaviour "Random_Anim_Generator" on Idle
# draws "Random_Float" (0 to 1) each time Idle is entered. At the end of that
# first loop the draw picks a variation, or "Idle_Again", the same loop once
# more; each plays once and returns to Idle, which draws anew. So every three
# seconds a person may glance about or shift their weight, whatever the frame
# rate. Each entry is (state, clip, draws from, draws below, blend seconds);
# the last takes every draw the others leave, so Idle never stays for good.
RANDOM_ENTER = "Random_Float"
IDLE_BEHAVIOUR = "Random_Anim_Generator"
IDLE_VARIATIONS = [("Idle_Look", "Idle_Look", 0.0, 0.2, 0.3),
                   ("Idle_Shift", "Idle_Shift", 0.2, 0.4, 0.3),
                   ("Idle_Again", "Idle", 0.4, 1.0, 0.0)]


def idle_variations():
    states, transitions = [], []
    last = len(IDLE_VARIATIONS) - 1
    for i, (state, clip_name, low, high, blend) in enumerate(IDLE_VARIATIONS):
        states.append({"name": state, "clip": clip_name})
        conditions = []
        if i < last and low > 0:
            conditions.append({"parameter": RANDOM_ENTER, "mode": "greater", "threshold": low})
        if i < last and high < 1:
            conditions.append({"parameter": RANDOM_ENTER, "mode": "less", "threshold": high})
        # The last has no condition: its exit time alone lets it take the rest.
        transitions.append({"from": "Idle", "to": state, "exitTime": 1.0, "duration": blend,
                            "conditions": conditions})
        transitions.append({"from": state, "to": "Idle", "exitTime": 1.0, "duration": blend})
    return states, transitions


def controller(name, clips, triggers, reactions, turn_lean, bools=()):
    """reactions: list of (trigger, state, clip); states return to Idle at their end."""
    all_keys = [k for k in channel_keys(clips) if "/Chest/rotation" not in k or "Shoulder" in k]
    params = [{"name": t, "type": "trigger"} for t in triggers]
    params += [{"name": "Player_Turn", "type": "bool", "default": False}]
    params += [{"name": b, "type": "bool", "default": False} for b in bools]
    params += [{"name": RANDOM_ENTER, "type": "float", "default": 0}]
    variation_states, variation_transitions = idle_variations()
    states = [{"name": "Idle", "clip": "Idle", "behaviours": [IDLE_BEHAVIOUR]}] + variation_states
    transitions = []
    seen = set()
    for trigger, state, clip_name, any_state in reactions:
        if state not in seen:
            states.append({"name": state, "clip": clip_name})
            seen.add(state)
            transitions.append({"from": state, "to": "Idle", "exitTime": 1.0, "duration": 0.2})
        t = {"from": "any" if any_state else "Idle", "to": state, "duration": 0.15, "conditions": [trig(trigger)]}
        if any_state:
            t["canTransitionToSelf"] = False
        transitions.append(t)
        if not any_state:
            # The same reactions from an idle variation, so none waits for it to end.
            for v in variation_states:
                transitions.append(dict(t, **{"from": v["name"]}))
    # Reactions come before the variations, so a trigger wins over a random pick.
    transitions += variation_transitions
    # Any-state moves first, in the order given.
    transitions.sort(key=lambda t: 0 if t["from"] == "any" else 1)
    # The turn layer owns the chest: a lean towards the side on turn.
    lean_on, lean_off = turn_lean
    turn_clips = [
        {"name": "Turn_On", "length": 0.4, "loop": False, "curves": [
            {"path": CHEST, "property": "rotation.x", "keys": [[0, lean_on[0]]]},
            {"path": CHEST, "property": "rotation.y", "keys": [[0, lean_on[1]]]}]},
        {"name": "Turn_Off", "length": 0.4, "loop": False, "curves": [
            {"path": CHEST, "property": "rotation.x", "keys": [[0, lean_off[0]]]},
            {"path": CHEST, "property": "rotation.y", "keys": [[0, lean_off[1]]]}]},
    ]
    return {
        "name": name,
        "parameters": params,
        "clips": [to_json_clip(cl, all_keys) for cl in clips] + turn_clips,
        "layers": [
            {"name": "Base", "default": "Idle", "states": states, "transitions": transitions},
            {"name": "Turn", "weight": 1, "default": "Waiting",
             "states": [{"name": "Waiting", "clip": "Turn_Off"}, {"name": "OnTurn", "clip": "Turn_On"}],
             "transitions": [
                 {"from": "Waiting", "to": "OnTurn", "duration": 0.3,
                  "conditions": [{"parameter": "Player_Turn", "mode": "if"}]},
                 {"from": "OnTurn", "to": "Waiting", "duration": 0.3,
                  "conditions": [{"parameter": "Player_Turn", "mode": "ifNot"}]}]},
        ],
    }


def contestant(name, own, other):
    clips = contestant_clips()
    triggers = COMMON_TRIGGERS + ["Win", "Lose", "Level_Completed", "DressUp", "Select", "Change", "Gift",
                                  "Gift_End", "Accessory_Appear"]
    reactions = [
        # The end of a stage and the screens' moves cut in wherever the person is.
        ("Level_Completed", "Celebrate", "Celebrate", True),
        ("Win", "Win", "Win", True),
        ("Lose", "Lose", "Lose", True),
        ("DressUp", "ShowOff", "ShowOff", True),
        ("Select", "Jump", "Jump", True),
        ("Change", "Twirl", "Twirl", True),
        ("Gift", "Receive", "Receive", True),
        ("Gift_End", "Cheer", "Cheer", True),
        ("Accessory_Appear", "PointUp", "PointUp", True),
        # Guesses: cheer a right letter of the own side, droop at a wrong one.
        ("Correct_Letter_" + own, "Cheer", "Cheer", False),
        ("Wrong_Letter_" + own, "Droop", "Droop", False),
        ("Correct_Letter_" + other, "Worry", "Worry", False),
        ("Wrong_Letter_" + other, "FistPump", "FistPump", False),
        ("Game_Start", "Wave", "Wave", False),
        ("Stage_End", "Nod", "Nod", False),
        ("Step_Left", "LookLeft", "LookLeft", False),
        ("Step_Right", "LookRight", "LookRight", False),
    ]
    # The player leans in on its own turn, the opponent on the player's turn off.
    lean = ((-8, 0), (0, 0)) if own == "Player" else ((0, 0), (-8, 0))
    ctrl = controller(name, clips, triggers, reactions, lean, bools=("Man",))
    if own == "Enemy":
        # The opponent's turn is when Player_Turn is false.
        layer = ctrl["layers"][1]
        layer["default"] = "OnTurn"
        for t in layer["transitions"]:
            t["conditions"][0]["mode"] = "ifNot" if t["to"] == "OnTurn" else "if"
    return ctrl


def host():
    clips = host_clips()
    triggers = COMMON_TRIGGERS + ["Suitcase", "Dressup", "Gift", "Gift_End"]
    reactions = [
        # Walks may follow one another straight away.
        ("Step_Left", "WalkLeft", "WalkLeft", True),
        ("Step_Right", "WalkRight", "WalkRight", True),
        ("Suitcase", "Suitcase", "SuitcaseShow", True),
        ("Dressup", "ShowOff", "ShowOff", True),
        ("Gift", "Receive", "Receive", True),
        ("Gift_End", "Twirl", "Twirl", True),
        ("Game_Start", "Welcome", "Welcome", False),
        ("Stage_End", "Present", "Present", False),
        ("Correct_Letter_Player", "Clap", "Clap", False),
        ("Correct_Letter_Enemy", "Clap", "Clap", False),
        ("Wrong_Letter_Player", "HeadShake", "HeadShake", False),
        ("Wrong_Letter_Enemy", "HeadShake", "HeadShake", False),
    ]
    # The player's stand is on the host's left side of the screen (-x): the host turns to it.
    return controller("Host", clips, triggers, reactions, ((0, 14), (0, -14)))


def main():
    os.makedirs(OUT, exist_ok=True)
    people = {
        "bones": [{"name": n, "parent": p, "position": list(pos)} for n, p, pos in BONES],
        "materials": [{"name": m, "shader": "Studio/Tinted", "color": [1, 1, 1, 1]} for m in MATERIALS],
        "meshes": [{"name": n, "parts": parts} for n, parts in list(HEADS.items()) + list(BODIES.items())],
        "templates": [{"name": n, "accessory": n in ACCESSORY_TEMPLATES, "parts": parts}
                      for n, parts in TEMPLATES.items()],
    }
    files = {
        "people.json": people,
        "host.json": host(),
        "contestant_player.json": contestant("Contestant_Player", "Player", "Enemy"),
        "contestant_opponent.json": contestant("Contestant_Opponent", "Enemy", "Player"),
    }
    for name, data in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
        print("wrote", os.path.join("assets/data/people", name))


if __name__ == "__main__":
    main()
