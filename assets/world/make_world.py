#!/usr/bin/env python3
"""Writes world.json (the world prefab) and spawners.json (the spawner production plans).

The world is a 3 x 3 grid of 120 m cells with the home area in the middle. Decor is laid out
here with a fixed seed so the layout is reproducible; edit this file and run it again rather
than editing the generated JSON by hand:  python3 assets/world/make_world.py
"""
import json
import math
import os
import random

CELL = 120.0
HALF = CELL / 2
GAP = 16.0          # width of a gate opening
WALL_H = 3.0
LAYER = {"Ground": 1, "Environment": 2, "Trigger": 7}


def hexc(v):
    return [round(((v >> 16) & 255) / 255, 3), round(((v >> 8) & 255) / 255, 3), round((v & 255) / 255, 3)]


# type, cell, opening level, ground colour, ambient clip, ambient volume
LOCATIONS = [
    ("POLYGON", (0, 0), 1, 0x8b8f7c, "music_loop", 0.0),
    ("CANYON", (0, 1), 2, 0xc98b5a, "", 0.0),
    ("VOLCANO", (1, 0), 3, 0x3b3331, "", 0.0),
    ("GLACIER", (0, -1), 4, 0xe3f4fb, "", 0.0),
    ("CITY", (-1, 0), 5, 0x55565c, "", 0.0),
    ("JUNGLE", (1, 1), 6, 0x2f6b2a, "", 0.0),
    ("BEACH", (-1, -1), 7, 0xf0d99a, "", 0.0),
    ("FOREST", (1, -1), 8, 0x4d7a3a, "", 0.0),
    ("PORT", (-1, 1), 9, 0x8d9499, "", 0.0),
]
# Per place: ground texture (kind, metres per tile) and atmosphere (sky top, fog colour, fog start/end,
# ambient sky, ambient ground, sun colour, sun intensity, shadow strength).
LOOK = {
    "POLYGON": (("landfill", 9), (0x5b93d6, 0xbfd0dc, 90, 320, 0x8c9db0, 0x6b604f, 0xfff1dc, 1.0, 0.55)),
    "CANYON": (("rock", 10), (0x6d9ad8, 0xf0c99a, 80, 300, 0xa8a0a0, 0x8a5a3a, 0xffe2b8, 1.1, 0.6)),
    "VOLCANO": (("lava", 9), (0x2a1a1c, 0x5a3530, 55, 230, 0x806060, 0x7a3020, 0xffb080, 0.9, 0.5)),
    "GLACIER": (("snow", 8), (0x7fb4e6, 0xdcebf7, 90, 320, 0xa8bed6, 0x8a9cb4, 0xf4f8ff, 1.0, 0.45)),
    "CITY": (("asphalt", 8), (0x6f8db0, 0xc2c9d2, 80, 300, 0x8e98a6, 0x5a5a60, 0xfff4e6, 1.0, 0.55)),
    "JUNGLE": (("jungle", 8), (0x5f9e8a, 0x9cc29a, 60, 250, 0x7fa088, 0x3e5a30, 0xfff0c8, 1.0, 0.6)),
    "BEACH": (("sand", 8), (0x3b9ae8, 0xcfeaf6, 100, 340, 0x9ec4dc, 0x9a8a60, 0xfff6e0, 1.12, 0.5)),
    "FOREST": (("grass", 8), (0x6f9ed0, 0xb8cdbc, 80, 300, 0x8aa4a0, 0x4c5a38, 0xfff0d8, 1.0, 0.6)),
    "PORT": (("concrete", 10), (0x6b8cb0, 0xb9c6d0, 85, 310, 0x8c9aac, 0x5c6068, 0xf8f6f0, 1.0, 0.55)),
}

# Gates: (from, to): the location behind the gate is `to`; every other shared edge is a wall.
GATES = [("POLYGON", "CANYON"), ("POLYGON", "VOLCANO"), ("POLYGON", "GLACIER"), ("POLYGON", "CITY"),
         ("CANYON", "JUNGLE"), ("GLACIER", "BEACH"), ("VOLCANO", "FOREST"), ("CITY", "PORT")]

rng = random.Random(20261222)


def obj(name, pos=None, rot=None, scale=None, components=None, children=None, layer=None):
    o = {"name": name}
    if layer is not None:
        o["layer"] = layer
    if pos is not None:
        o["position"] = [round(v, 2) for v in pos]
    if rot is not None:
        o["rotation"] = [round(v, 1) for v in rot]
    if scale is not None:
        o["scale"] = [round(v, 2) for v in scale]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def shape(prim, color, solid=False, emission=None):
    f = {"primitive": prim, "color": hexc(color)}
    if emission is not None:
        f["emission"] = hexc(emission)
    if solid:
        f["solid"] = True
    return {"type": "WorldShape", "fields": f}


def block(name, pos, size, color, prim="Box", solid=True, rot=None, emission=None):
    return obj(name, pos, rot, size, [shape(prim, color, solid, emission)], layer=LAYER["Environment"] if solid else None)


FADE = {"type": "MeshTransparentController"}


def fading(o):
    """Marks decor that may stand between the camera and the truck: it turns see-through then."""
    o.setdefault("components", []).append(dict(FADE))
    return o


def fading_by_bounds(o):
    """Decor whose visible part has no collider (a tree's crown): faded by its drawn bounds."""
    o.setdefault("components", []).append(dict(FADE, fields={"byBounds": True}))
    return o


def particles(**fields):
    return {"type": "ParticleSystem", "fields": fields}


class Namer:
    def __init__(self):
        self.n = {}

    def __call__(self, base):
        self.n[base] = self.n.get(base, 0) + 1
        return f"{base}{self.n[base]}"


def free_spot(taken, radius, extent=HALF - 8):
    for _ in range(60):
        x, z = rng.uniform(-extent, extent), rng.uniform(-extent, extent)
        if all((x - tx) ** 2 + (z - tz) ** 2 > (radius + tr) ** 2 for tx, tz, tr in taken):
            taken.append((x, z, radius))
            return x, z
    return None


# ---- decor per location (local coordinates, centre of the cell at 0) ----
def heap(nm, x, z, r):
    # Earth and stone tones only: a bright bit on a mound looked like a piece to collect.
    junk = [0x6f6657, 0x5c5547, 0x7b7262, 0x4e4a42, 0x857b69, 0x665d4c, 0x59524a]
    bits = [obj(f"Bit{k}", (rng.uniform(-0.35, 0.35), rng.uniform(0.25, 0.45), rng.uniform(-0.35, 0.35)),
                (rng.uniform(0, 60), rng.uniform(0, 180), rng.uniform(0, 60)), (0.12, 0.1, 0.16),
                [shape(rng.choice(["Box", "Cylinder", "RoundedBox"]), rng.choice(junk))]) for k in range(7)]
    # Not solid, as tall as the truck: it fades by its drawn bounds when the truck is behind it.
    return fading_by_bounds(obj(nm("Heap"), (x, 0, z), (0, rng.uniform(0, 180), 0), (r, r * 0.45, r * rng.uniform(0.8, 1.1)),
                                [shape("Sphere", rng.choice([0x6e6552, 0x7a6e58, 0x5f5847]))], bits))


def decor_polygon(taken, nm):
    out = []
    # Fences around the yard with a few heaps of junk behind them: the landfill the trucks come home to.
    for side in (-1, 1):
        for k in range(-5, 6):
            if abs(k) <= 1:
                continue  # the gate ways stay open
            for axis in ("x", "z"):
                pos = (k * 10, 0, side * 54) if axis == "x" else (side * 54, 0, k * 10)
                rail_size = (10, 0.25, 0.2) if axis == "x" else (0.2, 0.25, 10)
                # Solid: the truck stops at the fence instead of driving through it; the lower rail
                # is tall enough for the truck's body to meet it.
                low_size = (10, 1.1, 0.2) if axis == "x" else (0.2, 1.1, 10)
                env = LAYER["Environment"]
                out.append(obj(nm("Fence"), pos, None, None, None,
                               [obj("Post", (0, 1.1, 0), None, (0.25, 2.2, 0.25), [shape("Box", 0x7d7468, True)], layer=env),
                                obj("Rail1", (0, 1.7, 0), None, rail_size, [shape("Box", 0xb8ad9c, True)], layer=env),
                                obj("Rail2", (0, 0.65, 0), None, low_size, [shape("Box", 0xb8ad9c, True)], layer=env)]))
    for i in range(10):
        p = free_spot(taken, 5.0)
        if p:
            out.append(heap(nm, p[0], p[1], rng.uniform(4, 7)))
    # Painted training lanes and tyre stacks around the yard.
    for i, x in enumerate((-30, 0, 30)):
        out.append(block(nm("Lane"), (x, 0.02, 0), (1.2, 0.04, 100), 0xe8e4d0, solid=False))
    for i in range(10):
        p = free_spot(taken, 2.0)
        if p:
            for k in range(3):
                out.append(block(nm("Tyre"), (p[0], 0.3 + k * 0.55, p[1]), (1.8, 0.5, 1.8), 0x222222, "Cylinder", k == 0))
    for i in range(6):
        p = free_spot(taken, 3.0)
        if p:
            out.append(fading(block(nm("Crate"), (p[0], 1.0, p[1]), (2.5, 2, 2.5), 0x9c7a4a, "RoundedBox", rot=(0, rng.uniform(0, 90), 0))))
    return out


def decor_canyon(taken, nm):
    out = []
    for i in range(7):
        p = free_spot(taken, 8)
        if p:
            h = rng.uniform(8, 16)
            r = rng.uniform(6, 10)
            mesa = block(nm("Mesa"), (p[0], h / 2, p[1]), (r, h, r), rng.choice([0xb5653a, 0xa0522d, 0xc0703f]), "Cylinder")
            mesa["children"] = [obj("Cap", (0, 0.5, 0), None, (1.08, 0.08, 1.08), [shape("Cylinder", 0xd08a55)]),
                                obj("Band", (0, 0.1, 0), None, (1.03, 0.12, 1.03), [shape("Cylinder", 0x8e4a2a)])]
            out.append(fading(mesa))
    for i in range(25):
        p = free_spot(taken, 2)
        if p:
            s = rng.uniform(1.2, 3.0)
            out.append(block(nm("Rock"), (p[0], s * 0.35, p[1]), (s, s * 0.7, s * 0.9), rng.choice([0x8b4513, 0x9a5b34, 0x7a4a2c]),
                             "RoundedBox", rot=(0, rng.uniform(0, 180), 0)))
    for i in range(18):
        p = free_spot(taken, 1.2)
        if p:
            h = rng.uniform(2.5, 4.5)
            arms = [obj("ArmL", (-0.55, 0.15, 0), (0, 0, 35), (0.35, 0.5, 0.35), [shape("Capsule", 0x3f7d3a)]),
                    obj("ArmR", (0.5, 0.05, 0), (0, 0, -35), (0.3, 0.45, 0.3), [shape("Capsule", 0x3f7d3a)])]
            out.append(fading(obj(nm("Cactus"), (p[0], h / 2, p[1]), (0, rng.uniform(0, 180), 0), (0.8, h / 2, 0.8),
                                  [shape("Capsule", 0x3a7a35, True)], arms, LAYER["Environment"])))
    return out


def decor_volcano(taken, nm):
    out = []
    taken.append((25, 25, 22))
    out.append(fading(block("Volcano", (25, 9, 25), (36, 18, 36), 0x4a3b35, "Cone")))
    out.append(block("Crater", (25, 16.5, 25), (9, 3, 9), 0xff5a1f, "Cylinder", False, emission=0xff3a00))
    out.append(obj("Smoke", (25, 19, 25), None, None, [particles(
        looping=True, playOnAwake=True, duration=5, startLifetime=[4, 6], startSpeed=[2, 3.5], startSize=[4, 7],
        startColor=[0.32, 0.29, 0.28, 0.55], endColor=[0.55, 0.52, 0.5, 0], endSizeFactor=2.6, gravity=[0.6, 0.5, 0.2],
        rateOverTime=7, shape="Cone", coneAngle=18, shapeRadius=3, space="World", maxParticles=60)]))
    out.append(obj("Embers", (25, 17.5, 25), None, None, [particles(
        looping=True, playOnAwake=True, duration=2, startLifetime=[1, 1.8], startSpeed=[5, 9], startSize=[0.4, 0.8],
        startColor=[1, 0.6, 0.15, 1], endColor=[1, 0.2, 0.05, 0], endSizeFactor=0.4, gravity=[0, -6, 0],
        rateOverTime=14, shape="Cone", coneAngle=30, shapeRadius=2.5, space="World", maxParticles=50)]))
    for i in range(10):
        p = free_spot(taken, 6)
        if p:
            r = rng.uniform(5, 10)
            lava = block(nm("Lava"), (p[0], 0.03, p[1]), (r, 0.06, r * rng.uniform(0.6, 1)), 0xff6a1a, "Cylinder", False,
                         emission=0xff4000)
            lava["children"] = [obj("Rim", (0, -0.2, 0), None, (1.15, 0.5, 1.15), [shape("Cylinder", 0x2a2220)])]
            out.append(lava)
    for i in range(22):
        p = free_spot(taken, 2.5)
        if p:
            s = rng.uniform(2, 5)
            out.append(block(nm("Ash"), (p[0], s * 0.2, p[1]), (s, s * 0.45, s), rng.choice([0x5a5552, 0x6b6663, 0x45403e]), "Sphere"))
    for i in range(12):
        p = free_spot(taken, 1.5)
        if p:
            s = rng.uniform(1, 2.2)
            out.append(block(nm("Basalt"), (p[0], s * 0.5, p[1]), (s, s, s), 0x2a2422, "RoundedBox", rot=(0, rng.uniform(0, 90), 0)))
    return out


def decor_glacier(taken, nm):
    out = []
    for i in range(16):
        p = free_spot(taken, 4)
        if p:
            w, h = rng.uniform(3, 7), rng.uniform(2, 6)
            ice = block(nm("IceBlock"), (p[0], h / 2, p[1]), (w, h, w * rng.uniform(0.6, 1.2)), rng.choice([0xa8e0ff, 0x9fd6f5, 0xc2ecff]),
                        "RoundedBox", rot=(0, rng.uniform(0, 90), 0), emission=0x0a1a24)
            out.append(fading(ice) if h > 3.5 else ice)
    for i in range(14):
        p = free_spot(taken, 2)
        if p:
            h = rng.uniform(3, 7)
            out.append(fading(block(nm("IceSpike"), (p[0], h / 2, p[1]), (2, h, 2), 0xd6f3ff, "Cone")))
    for i in range(10):
        p = free_spot(taken, 5)
        if p:
            r = rng.uniform(6, 12)
            out.append(block(nm("Snowdrift"), (p[0], 0.4, p[1]), (r, 1.2, r * 0.7), 0xffffff, "Sphere", False))
    return out


def decor_city(taken, nm):
    out = []
    # A street cross with kerbs and markings; buildings on the four blocks.
    out.append(block("StreetNS", (0, 0.02, 0), (14, 0.04, CELL), 0x2f3034, solid=False))
    out.append(block("StreetEW", (0, 0.03, 0), (CELL, 0.04, 14), 0x2f3034, solid=False))
    for k in range(-5, 6):
        out.append(block(nm("Marking"), (0, 0.06, k * 10 + 5), (0.4, 0.02, 4), 0xf5f5f0, solid=False))
        out.append(block(nm("Marking"), (k * 10 + 5, 0.06, 0), (4, 0.02, 0.4), 0xf5f5f0, solid=False))
    taken.append((0, 0, 12))
    for sx in (-1, 1):
        for sz in (-1, 1):
            for i in range(3):
                for j in range(2):
                    x = sx * (16 + i * 14)
                    z = sz * (20 + j * 22)
                    # Lower blocks next to the streets, towers further in: the street stays in view.
                    h = rng.uniform(6, 12) if i == 0 else rng.uniform(10, 22)
                    body = rng.choice([0x9aa5b1, 0xb08968, 0x7d8a96, 0xc9b79c, 0x6c7a89, 0xd98e73, 0x8fb3c9])
                    parts = [obj("Body", (0, h / 2, 0), None, (10, h, 14), [shape("Box", body, True)], layer=LAYER["Environment"]),
                             obj("Roof", (0, h + 0.25, 0), None, (10.4, 0.5, 14.4), [shape("Box", 0x4a4f57)]),
                             obj("Door", (sx * -5.05, 1.2, 0), None, (0.12, 2.4, 2.2), [shape("Box", 0x3b3024)])]
                    for f in range(int((h - 2) // 3.2)):
                        for face in (-1, 1):
                            parts.append(obj(f"Win{f}{face}", (sx * -5.06 * 1, 3.4 + f * 3.2, 0) if face < 0 else (0, 3.4 + f * 3.2, sz * -7.06),
                                             None, (0.1, 1.3, 11) if face < 0 else (8, 1.3, 0.1),
                                             [shape("Box", 0xcfe3f0, emission=0x3a4a55)]))
                    out.append(fading(obj(nm("Building"), (x, 0, z), None, None, None, parts)))
                    taken.append((x, z, 9))
    for k in range(-4, 5):
        for side in (-1, 1):
            out.append(obj(nm("Lamp"), (side * 8.5, 0, k * 12 + 6), None, None, None,
                           [obj("Pole", (0, 2.5, 0), None, (0.3, 5, 0.3), [shape("Cylinder", 0x333333, True)], layer=LAYER["Environment"]),
                            obj("Arm", (-side * 0.6, 5, 0), None, (1.4, 0.15, 0.15), [shape("Box", 0x333333)]),
                            obj("Light", (-side * 1.2, 4.9, 0), None, (0.7, 0.25, 0.5), [shape("Box", 0xfff2c0, emission=0xffe08a)])]))
            out.append(obj(nm("Lamp"), (k * 12 + 6, 0, side * 8.5), None, None, None,
                           [obj("Pole", (0, 2.5, 0), None, (0.3, 5, 0.3), [shape("Cylinder", 0x333333, True)], layer=LAYER["Environment"]),
                            obj("Light", (0, 5, 0), None, (0.6, 0.3, 0.6), [shape("Sphere", 0xfff2c0, emission=0xffe08a)])]))
    return out


def tree(nm, x, z, trunk, crown, h, r, prim="Sphere"):
    # Only the trunk is solid: the crown spreads over the road without a collider, so the camera
    # tests the tree by its drawn bounds and the canopy over the truck turns see-through.
    return fading_by_bounds(obj(nm("Tree"), (x, 0, z), (0, rng.uniform(0, 360), 0), None, None,
               [obj("Trunk", (0, h * 0.3, 0), None, (r * 0.25, h * 0.6, r * 0.25), [shape("Cylinder", trunk, True)],
                    layer=LAYER["Environment"]),
                obj("Crown", (0, h * 0.7, 0), None, (r, h * (0.6 if prim == "Cone" else 0.45), r), [shape(prim, crown)])]))


def decor_jungle(taken, nm):
    out = []
    for i in range(60):
        p = free_spot(taken, 2.6)
        if p:
            out.append(tree(nm, p[0], p[1], 0x5a3d22, rng.choice([0x1f5a1f, 0x2a6e24, 0x18481a]), rng.uniform(7, 12), rng.uniform(4, 6.5)))
    for i in range(30):
        p = free_spot(taken, 1.5)
        if p:
            s = rng.uniform(1.5, 3)
            out.append(block(nm("Bush"), (p[0], s * 0.3, p[1]), (s, s * 0.7, s), 0x3b8a2f, "Sphere", False))
    return out


def palm(nm, x, z):
    lean = rng.uniform(-15, 15)
    leaves = [obj(f"Leaf{k}", (0, 0, 0), (0, k * 72, 70), (0.8, 3.2, 0.15), [shape("Capsule", 0x3e9a3a)]) for k in range(5)]
    return fading(obj(nm("Palm"), (x, 0, z), (0, rng.uniform(0, 360), 0), None, None,
                      [obj("Trunk", (0, 3.5, 0), (lean, 0, 0), (0.5, 7, 0.5), [shape("Cylinder", 0x9b7a4c, True)], layer=LAYER["Environment"]),
                       obj("Top", (0, 7.1, math.sin(math.radians(lean)) * 3.5), None, None, None, leaves)]))


def decor_beach(taken, nm):
    out = []
    taken.append((-45, 0, 18))
    sea = block("Sea", (-46, 0.05, 0), (28, 0.06, CELL), 0x2f8fd8, solid=False, emission=0x06203a)
    sea["components"] += [{"type": "GroundTexture", "fields": {"kind": "water", "tile": 9}},
                          {"type": "WaterMotion", "fields": {"flow": [0.03, 0.012], "swell": 0.03}}]
    out.append(sea)
    out.append(block("Surf", (-31.5, 0.07, 0), (1.5, 0.05, CELL), 0xffffff, solid=False))
    for i in range(24):
        p = free_spot(taken, 2.5)
        if p:
            out.append(palm(nm, p[0], p[1]))
    for i in range(8):
        p = free_spot(taken, 2)
        if p:
            out.append(obj(nm("Parasol"), (p[0], 0, p[1]), None, None, None,
                           [obj("Pole", (0, 1.3, 0), None, (0.1, 2.6, 0.1), [shape("Cylinder", 0xeeeeee)]),
                            obj("Shade", (0, 2.7, 0), None, (3, 0.8, 3), [shape("Cone", rng.choice([0xe84a3c, 0xf2c14e, 0x3aa0d8]))])]))
    for i in range(12):
        p = free_spot(taken, 1.5)
        if p:
            s = rng.uniform(1, 2)
            out.append(block(nm("Dune"), (p[0], 0.1, p[1]), (s * 4, s, s * 3), 0xe6cc85, "Sphere", False))
    return out


def decor_forest(taken, nm):
    out = []
    for i in range(80):
        p = free_spot(taken, 2.2)
        if p:
            out.append(tree(nm, p[0], p[1], 0x6b4a2b, rng.choice([0x1e4d2b, 0x2d5e34, 0x234a26]), rng.uniform(8, 14), rng.uniform(3.5, 5), "Cone"))
    for i in range(10):
        p = free_spot(taken, 1.5)
        if p:
            out.append(block(nm("Log"), (p[0], 0.4, p[1]), (0.8, 4, 0.8), 0x5b3b1e, "Cylinder", rot=(90, rng.uniform(0, 180), 0)))
    return out


def decor_port(taken, nm):
    out = []
    taken.append((0, 48, 16))
    water = block("Water", (0, 0.05, 48), (CELL, 0.06, 24), 0x1f5f8f, solid=False, emission=0x041828)
    water["components"] += [{"type": "GroundTexture", "fields": {"kind": "water", "tile": 10}},
                            {"type": "WaterMotion", "fields": {"flow": [0.02, -0.015], "swell": 0.03}}]
    out.append(water)
    out.append(block("Quay", (0, 0.4, 35.5), (CELL, 0.8, 1.2), 0x6e6e6e))
    # The container yard with its cranes is its own file (port_yard.json); decor keeps clear of it.
    taken += [(x, z, 7) for x in (-14, -7, 0, 7, 14) for z in (9, 16, 23, 30)]
    for i in range(14):
        p = free_spot(taken, 6, extent=HALF - 10)
        if p and p[1] < 20:
            rot = rng.choice([0, 90])
            stack = rng.randint(1, 3)
            for k in range(stack):
                out.append(fading(block(nm("Container"), (p[0], 1.3 + k * 2.6, p[1]), (2.5, 2.6, 6.5),
                                        rng.choice([0xc0392b, 0x2e86c1, 0x27ae60, 0xe67e22, 0x8e44ad]), rot=(0, rot, 0))))
    return out


DECOR = {"POLYGON": decor_polygon, "CANYON": decor_canyon, "VOLCANO": decor_volcano, "GLACIER": decor_glacier,
         "CITY": decor_city, "JUNGLE": decor_jungle, "BEACH": decor_beach, "FOREST": decor_forest, "PORT": decor_port}

# ---- spawners: per location a list of (SpawnerType, [unit, ...]); a unit is (pair, max, delay, conditions)
def lvl(n):
    return {"type": "GetLevel", "amount": n}


def got(pair, n):
    return {"type": "CollectTrash", "pair": pair, "amount": n}


def spawners_for(loc, level):
    L = level
    plans = {
        "POLYGON": [("POLYGON_1", [("pair_polygon_s1_1", 10, 6, []), ("pair_polygon_s1_gold", 2, 40, [lvl(2)])]),
                    ("POLYGON_2", [("pair_polygon_s2_1", 8, 8, []), ("pair_polygon_s2_2", 6, 10, [got("pair_polygon_s2_1", 20)]),
                                   ("pair_polygon_s2_gold", 2, 45, [lvl(3)])]),
                    ("POLYGON_3", [("pair_polygon_s3_1", 8, 9, [lvl(2)]), ("pair_polygon_s3_2", 6, 12, [got("pair_polygon_s3_1", 25)]),
                                   ("pair_polygon_s3_gold", 2, 50, [lvl(4)])]),
                    ("POLYGON_4", [("pair_polygon_s4_1", 8, 10, [lvl(3)]), ("pair_polygon_s4_2", 6, 14, [got("pair_polygon_s4_1", 30)]),
                                   ("pair_polygon_s4_gold", 2, 60, [lvl(5)])])],
        "CANYON": [("CANYON_1", [("pair_canyon_trash_1", 12, 7, []), ("pair_canyon_trash_2", 8, 9, [got("pair_canyon_trash_1", 30)])]),
                   ("CANYON_2", [("pair_canyon_trash_2", 10, 8, [lvl(L + 1)])])],
        "VOLCANO": [("VOLCANO_1", [("pair_volcano_trash_1", 10, 8, []), ("pair_volcano_trash_2", 8, 10, [got("pair_volcano_trash_1", 30)])]),
                    ("VOLCANO_2", [("pair_volcano_trash_3", 10, 9, [lvl(L + 1)])]),
                    ("VOLCANO_3", [("pair_volcano_trash_4", 8, 12, [lvl(L + 2)])])],
        "GLACIER": [("GLACIER_1", [("pair_glacier_trash_1", 10, 8, []), ("pair_glacier_trash_2", 8, 10, [got("pair_glacier_trash_1", 30)])]),
                    ("GLACIER_2", [("pair_glacier_trash_3", 10, 9, [lvl(L + 1)]), ("pair_glacier_trash_4", 6, 12, [got("pair_glacier_trash_3", 30)])]),
                    ("GLACIER_3", [("pair_glacier_trash_5", 8, 12, [lvl(L + 2)])])],
        "CITY": [("CITY_1", [("pair_city_trash_1", 12, 8, []), ("pair_city_trash_2", 8, 10, [got("pair_city_trash_1", 30)])]),
                 ("CITY_2", [("pair_city_trash_3", 10, 9, [lvl(L + 1)]), ("pair_city_trash_4", 6, 12, [got("pair_city_trash_3", 30)])]),
                 ("CITY_3", [("pair_city_trash_5", 8, 12, [lvl(L + 2)])])],
        "JUNGLE": [("JUNGLE_1", [("pair_jungle_trash_1", 10, 8, []), ("pair_jungle_trash_2", 8, 10, [got("pair_jungle_trash_1", 30)])]),
                   ("JUNGLE_2", [("pair_jungle_trash_3", 10, 9, [lvl(L + 1)]), ("pair_jungle_trash_4", 6, 12, [got("pair_jungle_trash_3", 30)])]),
                   ("JUNGLE_3", [("pair_jungle_trash_5", 8, 12, [lvl(L + 2)]), ("pair_jungle_trash_6", 6, 14, [got("pair_jungle_trash_5", 30)])])],
        "BEACH": [("BEACH_1", [("pair_beach_s1_1", 10, 8, []), ("pair_beach_s1_gold", 2, 50, [lvl(L + 1)])]),
                  ("BEACH_2", [("pair_beach_s2_1", 8, 9, []), ("pair_beach_s2_2", 6, 12, [got("pair_beach_s2_1", 30)]),
                               ("pair_beach_s2_gold", 2, 55, [lvl(L + 1)])]),
                  ("BEACH_3", [("pair_beach_s3_1", 8, 10, [lvl(L + 1)]), ("pair_beach_s3_2", 6, 12, [got("pair_beach_s3_1", 30)]),
                               ("pair_beach_s3_gold", 2, 60, [lvl(L + 2)])]),
                  ("BEACH_4", [("pair_beach_s4_1", 8, 11, [lvl(L + 2)]), ("pair_beach_s4_2", 6, 14, [got("pair_beach_s4_1", 30)]),
                               ("pair_beach_s4_gold", 2, 65, [lvl(L + 2)])])],
        "FOREST": [("FOREST_1", [("pair_forest_s1_1", 10, 8, []), ("pair_forest_s1_2", 6, 12, [got("pair_forest_s1_1", 30)]),
                                 ("pair_forest_s1_gold", 2, 50, [lvl(L + 1)])]),
                   ("FOREST_2", [("pair_forest_s2_1", 8, 9, []), ("pair_forest_s2_2", 6, 12, [got("pair_forest_s2_1", 30)]),
                                 ("pair_forest_s2_gold", 2, 55, [lvl(L + 1)])]),
                   ("FOREST_3", [("pair_forest_s3_1", 8, 10, [lvl(L + 1)]), ("pair_forest_s3_2", 6, 13, [got("pair_forest_s3_1", 30)]),
                                 ("pair_forest_s3_gold", 2, 60, [lvl(L + 1)])]),
                   ("FOREST_4", [("pair_forest_s4_1", 8, 11, [lvl(L + 1)]), ("pair_forest_s4_2", 6, 14, [got("pair_forest_s4_1", 30)]),
                                 ("pair_forest_s4_gold", 2, 65, [lvl(L + 1)])])],
        "PORT": [("PORT_1", [("pair_port_s1_1", 10, 9, []), ("pair_port_s1_gold", 2, 55, [got("pair_port_s1_1", 40)])]),
                 ("PORT_2", [("pair_port_s2_1", 8, 10, []), ("pair_port_s2_gold", 2, 60, [got("pair_port_s2_1", 40)])]),
                 ("PORT_3", [("pair_port_s3_1", 8, 11, [got("pair_port_s1_1", 60)]), ("pair_port_s3_gold", 2, 65, [got("pair_port_s3_1", 40)])]),
                 ("PORT_4", [("pair_port_s4_1", 8, 12, [got("pair_port_s2_1", 60)]), ("pair_port_s4_gold", 2, 70, [got("pair_port_s4_1", 40)])])],
    }
    return plans[loc]


# Disposable pieces scattered once per game: (SpawnerType used for the save keys, pair, count).
DISPOSABLE = {"POLYGON": ("POLYGON_1", "pair_polygon_trash_1", 6), "CANYON": ("CANYON_1", "pair_canyon_trash_1", 8),
              "VOLCANO": ("VOLCANO_1", "pair_volcano_trash_1", 8), "GLACIER": ("GLACIER_1", "pair_glacier_trash_1", 8),
              "CITY": ("CITY_1", "pair_city_trash_1", 8), "JUNGLE": ("JUNGLE_1", "pair_jungle_trash_1", 8),
              "BEACH": ("BEACH_5", "pair_beach_trash_1", 8), "FOREST": ("FOREST_1", "pair_forest_s1_1", 6),
              "PORT": ("PORT_1", "pair_port_s1_1", 6)}

SPAWNER_SPOTS = [(-32, -32), (32, -32), (-32, 32), (32, 32)]
UNIT_SPACING = 11.0  # metres between a spawner's units (a lock panel is about 11 m wide)


def location_object(loc, cell, level, ground, clip, volume, spawner_docs):
    nm = Namer()
    cx, cz = cell[0] * CELL, cell[1] * CELL
    path = f"World/Locations/{loc}"
    taken = [(0, 0, 6)]  # keep the centre (pointer target, roads) free
    if loc == "POLYGON":
        taken += [(0, 28, 10), (-28, -18, 8), (0, -8, 6)]
    (kind, tile), _ = LOOK[loc]
    children = [obj("Ground", (0, -0.5, 0), None, (CELL, 1, CELL),
                    [shape("Box", ground, True), {"type": "GroundTexture", "fields": {"kind": kind, "tile": tile}}],
                    layer=LAYER["Ground"]),
                obj("PointerTarget", (0, 3, 0))]
    # Roads: paler strips from the centre to each gate of this location (the bots' routes).
    road = {"POLYGON": 0x6f7264, "CANYON": 0xb07a50, "VOLCANO": 0x2a2423, "GLACIER": 0xc8e2ee, "CITY": 0x2f3034,
            "JUNGLE": 0x6b5a3a, "BEACH": 0xe2c983, "FOREST": 0x6e5a3c, "PORT": 0x6f767b}[loc]
    for a, b in GATES:
        if loc in (a, b):
            other = b if loc == a else a
            ocell = next(c for t, c, *_ in LOCATIONS if t == other)
            dx, dz = ocell[0] - cell[0], ocell[1] - cell[1]
            size = (8, 0.04, HALF) if dx == 0 else (HALF, 0.04, 8)
            children.append(obj(nm("Road"), (dx * HALF / 2, 0.015, dz * HALF / 2), None, size, [shape("Box", road)]))
            taken += [(dx * HALF * k / 8, dz * HALF * k / 8, 7) for k in range(9)]
    spawners = []
    interactive = []
    for k, (stype, units) in enumerate(spawners_for(loc, level)):
        sx, sz = SPAWNER_SPOTS[k]
        # The first unit (the one open from the start) stands at the spawner's own point, which the
        # guiding arrow shows; the later ones follow towards the middle of the location, far enough
        # apart that a lock panel over one never hangs over its open neighbour's pile.
        inward = -1 if sx > 0 else 1
        unit_xs = [inward * UNIT_SPACING * u for u in range(len(units))]
        taken += [(sx + ux, sz, 8) for ux in unit_xs]
        unit_objs, unit_fields = [], []
        for u in range(len(units)):
            ux = unit_xs[u]
            unit_objs.append(obj(f"Unit{u}", (ux, 0, 0), None, None,
                                 [{"type": "GarbageParentShape", "fields": {"shape": "Circle", "radius": 3.0}}],
                                 [obj("Pad", (0, 0.03, 0), None, (7, 0.06, 7), [shape("Cylinder", 0x707070 if loc != "GLACIER" else 0x9bb8c8)]),
                                  obj("PopUp", (0, 4, 0)),
                                  # New trash jumps from here onto the pad.
                                  obj("Appear", (0, 6, 0))]))
            unit_fields.append({"garbageParent": {"ref": f"{path}/Spawners/{stype}/Unit{u}"},
                                "popUpPosition": {"ref": f"{path}/Spawners/{stype}/Unit{u}/PopUp"},
                                "appearingStartPoint": {"ref": f"{path}/Spawners/{stype}/Unit{u}/Appear"}})
        # The yard's trigger: the truck inside shows the units' timer and condition pop-ups.
        yard = {"type": "WorldVolume", "fields": {"size": [(len(units) - 1) * UNIT_SPACING + 11, 6, 12],
                                                  "center": [sum(unit_xs) / len(units), 3, 0], "trigger": True}}
        spawners.append(obj(stype, (sx, 0, sz), None, None,
                            [{"type": "CompositeSpawner", "fields": {"config": stype, "units": unit_fields}}, yard], unit_objs,
                            LAYER["Trigger"]))
        interactive.append({"ref": f"{path}/Spawners/{stype}"})
        spawner_docs.append({"type": stype, "units": [
            dict({"pair": p, "maxObjects": m, "spawnDelay": d}, **({"conditions": c} if c else {}),
                 **({"emptyByDefault": True, "hasTimer": True} if c else {})) for p, m, d, c in units]})
    children.append(obj("Spawners", None, None, None, None, spawners))
    if loc == "POLYGON":
        children.append(obj("Exchanger", (0, 2, 28), None, None,
                            [{"type": "WorldVolume", "fields": {"size": [10, 4, 8], "trigger": True}},
                             {"type": "ExchangerInteractiveObject"}, dict(FADE)],
                            [obj("Pad", (0, -1.95, 0), None, (10, 0.1, 8), [shape("Box", 0xe0b030)]),
                             obj("Press", (0, -1, 5.5), None, (10, 4, 2), [shape("Box", 0x505a66, True)], layer=LAYER["Environment"]),
                             obj("Roof", (0, 1.3, 5.5), None, (11, 0.6, 3), [shape("Box", 0xd9a521)])], LAYER["Trigger"]))
        children.append(obj("RepairZone", (-28, 2, -18), None, None,
                            [{"type": "WorldVolume", "fields": {"size": [8, 4, 8], "trigger": True}},
                             {"type": "HealthOperator", "fields": {"amount": 0.25}}],
                            [obj("Pad", (0, -1.95, 0), None, (8, 0.1, 8), [shape("Box", 0x3fa9f5)]),
                             obj("Sign", (0, 1.5, 4.2), None, (3, 3, 0.3), [shape("Box", 0xffffff)]),
                             obj("Cross", (0, 1.5, 4.0), None, (2, 0.6, 0.1), [shape("Box", 0xd8342c)]),
                             obj("Cross2", (0, 1.5, 4.0), None, (0.6, 2, 0.1), [shape("Box", 0xd8342c)])], LAYER["Trigger"]))
        children.append(obj("TruckSpawn", (0, 0, -8)))
        interactive += [{"ref": f"{path}/Exchanger"}, {"ref": f"{path}/RepairZone"}]
    dtype, dpair, dcount = DISPOSABLE[loc]
    points = []
    for i in range(dcount):
        if loc == "POLYGON":
            # In the first screen of a new game: a loose ring ahead of the truck's spawn point.
            a = math.radians(-70 + 140 * i / max(dcount - 1, 1))
            p = (math.sin(a) * 9, -8 + math.cos(a) * 9 + 2)
            taken.append((p[0], p[1], 1.5))
        else:
            p = free_spot(taken, 1.5)
        if p:
            points.append(obj(f"Point{i}", (p[0], 0, p[1])))
    children.append(obj("Disposable", None, None, None,
                        [{"type": "TrashSpawnerDisposable", "fields": {"spawnerType": dtype, "pair": dpair,
                          "points": [{"ref": f"{path}/Disposable/{q['name']}"} for q in points]}}], points))
    children.append(obj("Decor", None, None, None, None, DECOR[loc](taken, nm)))
    loc_fields = {"type": loc, "levelForOpen": level, "pointerTarget": {"ref": f"{path}/PointerTarget"},
                  "interactiveObjects": interactive}
    if clip:
        loc_fields["sound"] = clip
        loc_fields["maxVolume"] = volume
    _, air = LOOK[loc]
    comps = [{"type": "WorldVolume", "fields": {"size": [CELL + 4, 24, CELL + 4], "center": [0, 10, 0], "trigger": True}},
             {"type": "GlacierLocation" if loc == "GLACIER" else "GameLocation", "fields": loc_fields},
             {"type": "PlaceAtmosphere", "fields": {
                 "skyTop": hexc(air[0]) + [1], "fogColor": hexc(air[1]) + [1], "fogStart": air[2], "fogEnd": air[3],
                 "ambientSky": hexc(air[4]) + [1], "ambientGround": hexc(air[5]) + [1], "lightColor": hexc(air[6]) + [1],
                 "lightIntensity": air[7], "shadowStrength": air[8], "halfSize": HALF}}]
    return obj(loc, (cx, 0, cz), None, None, comps, children, LAYER["Trigger"])


def walls():
    out = []
    nm = Namer()
    ext = CELL * 1.5
    for sign in (-1, 1):
        out.append(block(nm("Outer"), (0, WALL_H / 2, sign * ext), (ext * 2 + 1, WALL_H, 1), 0x8a7f74))
        out.append(block(nm("Outer"), (sign * ext, WALL_H / 2, 0), (1, WALL_H, ext * 2 + 1), 0x8a7f74))
    cells = {t: c for t, c, *_ in LOCATIONS}
    gated = {frozenset(g) for g in GATES}
    gates = []
    for a, ca in cells.items():
        for b, cb in cells.items():
            if a >= b or abs(ca[0] - cb[0]) + abs(ca[1] - cb[1]) != 1:
                continue
            mx, mz = (ca[0] + cb[0]) * HALF, (ca[1] + cb[1]) * HALF
            along_x = ca[1] != cb[1]  # the edge runs along x when the cells differ in z
            if frozenset((a, b)) in gated:
                seg = (CELL - GAP) / 2
                for s in (-1, 1):
                    off = s * (GAP / 2 + seg / 2)
                    pos = (mx + off, WALL_H / 2, mz) if along_x else (mx, WALL_H / 2, mz + off)
                    size = (seg, WALL_H, 1) if along_x else (1, WALL_H, seg)
                    out.append(block(nm("Wall"), pos, size, 0x8a7f74))
                frm, to = (a, b) if (a, b) in GATES else (b, a)
                gates.append((to, (mx, mz), along_x, frm))
            else:
                size = (CELL, WALL_H, 1) if along_x else (1, WALL_H, CELL)
                out.append(block(nm("Wall"), (mx, WALL_H / 2, mz), size, 0x8a7f74))
    return out, gates


def gate_object(to, pos, along_x, frm):
    path = f"World/Gates/{to}"
    level = next(l for t, c, l, *_ in LOCATIONS if t == to)
    rot = (0, 0, 0) if along_x else (0, 90, 0)
    leaf = obj("Leaf", (0, 1.6, 0), None, None, [{"type": "WorldVolume", "fields": {"size": [GAP, 3.2, 1]}},
                                                 {"type": "Barrier", "fields": {"collider": {"ref": f"{path}/Leaf"},
                                                                                "leaf": {"ref": f"{path}/Leaf/Look"}, "openDrop": 3.3}}],
               [obj("Look", None, None, None, None,
                    [obj("Bar", (0, 0, 0), None, (GAP, 0.6, 0.4), [shape("Box", 0xe8c33a)]),
                     obj("Stripe1", (-GAP / 4, 0.9, 0), None, (GAP / 2 - 1, 0.5, 0.35), [shape("Box", 0xd8342c)]),
                     obj("Stripe2", (GAP / 4, 0.9, 0), None, (GAP / 2 - 1, 0.5, 0.35), [shape("Box", 0xd8342c)])])],
               LAYER["Environment"])
    # A world-space canvas (faces the camera); the board sits just behind its plane.
    def ui(name, pos, size, comp):
        return obj(name, None, None, None, [{"type": "RectTransform", "fields": {
            "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": size, "anchoredPosition": pos}}] + comp)
    popup = obj("PopUp", (0, 7, 0), None, None,
                [{"type": "RectTransform", "fields": {"sizeDelta": [300, 130]}},
                 {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "worldScale": 0.02}},
                 {"type": "ForwardToCameraRotator"},
                 # Up in the air with no collider: faded by its drawn bounds, the labels with it.
                 {"type": "CanvasGroup"}, dict(FADE, fields={"byBounds": True}),
                 {"type": "GatesPopUp", "fields": {"levelTexts": [{"ref": f"{path}/PopUp/Level"}],
                                                   "slider": {"ref": f"{path}/PopUp/Bar"}, "sliderText": {"ref": f"{path}/PopUp/Progress"}}}],
                [obj("Board", (0, 0, 0.3), None, (6.4, 2.8, 0.2), [shape("RoundedBox", 0x2b2f3a)]),
                 ui("Lock", [-100, 28], [56, 56], [{"type": "Image", "fields": {"sprite": "lock", "preserveAspect": True}}]),
                 ui("Level", [20, 28], [180, 64], [{"type": "Text", "fields": {"text": str(level), "fontSize": 56, "bold": True,
                                                                                  "color": [1, 0.84, 0.3, 1]}}]),
                 ui("Track", [0, -30], [250, 34], [{"type": "Image", "fields": {"color": [0.05, 0.06, 0.08, 1], "cornerRadius": 17}}]),
                 ui("Bar", [0, -30], [250, 34], [{"type": "Image", "fields": {"color": [0.3, 0.85, 0.35, 1], "cornerRadius": 17,
                                                                                 "fillMethod": "Horizontal"}}]),
                 ui("Progress", [0, -30], [250, 34], [{"type": "Text", "fields": {"text": f"1/{level}", "fontSize": 26, "bold": True}}])])
    posts = [obj(f"Post{k}", (s * (GAP / 2 + 0.6), 2.5, 0), None, (1.2, 5, 1.2), [shape("Box", 0x3d4450, True)], layer=LAYER["Environment"])
             for k, s in enumerate((-1, 1))]
    return obj(to, (pos[0], 0, pos[1]), rot, None,
               [{"type": "WorldVolume", "fields": {"size": [GAP + 6, 6, 14], "center": [0, 3, 0], "trigger": True}},
                {"type": "LocationGatesController", "fields": {"location": to, "barriers": [{"ref": f"{path}/Leaf"}],
                                                               "popUp": {"ref": f"{path}/PopUp"}}}],
               [leaf, popup] + posts, LAYER["Trigger"])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    spawner_docs = []
    locs = [location_object(t, c, l, g, s, v, spawner_docs) for t, c, l, g, s, v in LOCATIONS]
    wall_objs, gates = walls()
    world = {
        "_doc": ["The world: the home area and eight locations on a 3 x 3 grid of 120 m cells, walls between them,",
                 "a gate on each way into a new location. Generated by make_world.py; edit that and run it again.",
                 "Built by LocationInstaller under its own object; components are listed in assets/world/README.md."],
        "root": obj("World", None, None, None,
                    [{"type": "LocationController", "fields": {"locations": [{"ref": f"World/Locations/{t}"} for t, *_ in LOCATIONS]}},
                     {"type": "EnvironmentSoundController"},
                     {"type": "AtmosphereController"},
                     {"type": "Navigation", "fields": {"pointersParent": {"ref": "World/Pointers"}}}],
                    [obj("Locations", None, None, None, None, locs),
                     obj("Walls", None, None, None, None, wall_objs),
                     obj("Gates", None, None, None, None, [gate_object(*g) for g in gates]),
                     obj("Pointers")]),
    }
    with open(os.path.join(here, "world.json"), "w") as f:
        json.dump(world, f, indent=1)
        f.write("\n")
    with open(os.path.join(here, "spawners.json"), "w") as f:
        json.dump({"_doc": ["Production plans of the composite spawners, one per SpawnerType; see README.md.",
                            "Generated by make_world.py together with world.json."], "Spawners": spawner_docs}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
