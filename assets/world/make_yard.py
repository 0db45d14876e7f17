#!/usr/bin/env python3
"""Writes port_yard.json: the port's container yard (positions, two rail cranes, layouts).

Coordinates are metres in the PORT location's frame (+z towards the quay). Crane A runs along the
quay, crane B along the yard's land side; the middle row is reachable by both and serves as the
hand-over row. Edit this and run it again."""
import json
import os

ROWS = {"A": 29.0, "S": 21.0, "B": 13.0}   # z of the quay row, the shared row, the land row
COLUMNS = [-12.0, -4.0, 4.0, 12.0]          # x of the four spots in a row
RAILS = {"A": (34.0, -16.0, 16.0), "B": (8.0, 16.0, -16.0)}  # z, x of the rail's start and end
RADIUS = 14.0
YELLOW, RED, GREY = [0.95, 0.72, 0.02], [0.85, 0.31, 0.19], [0.25, 0.25, 0.27]
CONTAINER = [6.5, 2.6, 2.5]  # long side along x
LAYOUTS = [
    ["A0", "A1", "A2", "A3", "S0", "B0", "B1"],
    ["B0", "B1", "B2", "B3", "S3", "A2", "A3"],
    ["A0", "A3", "S1", "S2", "B0", "B3", "B1"],
    ["A1", "A2", "S0", "S3", "B1", "B2", "A0"],
]
ROOT = "PortYard"


def obj(name, pos=None, rot=None, scale=None, components=None, children=None):
    o = {"name": name}
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def shape(color, prim="Box", solid=False):
    return [{"type": "WorldShape", "fields": {"primitive": prim, "color": color, "solid": solid}}]


def ref(path):
    return {"ref": f"{ROOT}/{path}"}


def crane(key, cabin_height):
    z, x0, x1 = RAILS[key]
    name = f"Crane{key}"
    tip = cabin_height + 1.0
    spreader = -(tip - CONTAINER[1] - 0.25)
    legs = [obj(f"Leg{k}", (dx, cabin_height / 2, dz), None, (0.8, cabin_height, 0.8), shape(YELLOW))
            for k, (dx, dz) in enumerate(((-3, -2.5), (3, -2.5), (-3, 2.5), (3, 2.5)))]
    legs.append(obj("Girder", (0, cabin_height - 0.4, 0), None, (7, 0.8, 6), shape(YELLOW)))
    pliers = obj("Pliers", (0, 1, -RADIUS), None, None, None, [
        obj("Cable", (0, spreader / 2, 0), None, (0.12, -spreader, 0.12), shape(GREY, "Cylinder")),
        obj("Spreader", (0, spreader, 0), None, (CONTAINER[0] + 0.3, 0.35, CONTAINER[2] + 0.2), shape(YELLOW)),
    ])
    arrow = obj("Arrow", (0, 1, 0), None, None, None, [
        obj("Jib", (0, 0, -RADIUS / 2 + 1.5), None, (1.1, 1.1, RADIUS + 3), shape(YELLOW)),
        obj("Counterweight", (0, 0, 3.5), None, (2.4, 1.6, 2), shape(GREY)),
        obj("Tip", (0, 0, -RADIUS)),
    ])
    cabin = obj("Cabin", (0, cabin_height, 0), None, None, None, [
        obj("House", (0, 0.9, 1.2), None, (2.6, 1.8, 2.6), shape(RED)),
        obj("Window", (0, 1.2, -0.15), None, (2.2, 0.8, 0.1), shape([0.55, 0.75, 0.9])),
        arrow, pliers,
    ])
    body = obj("Body", (x0, 0, z), None, None, None, legs + [cabin])
    rail = [obj("RailStart", (x0, 0, z)), obj("RailEnd", (x1, 0, z)),
            obj("Rail", ((x0 + x1) / 2, 0.05, z - 2.5), None, (abs(x1 - x0) + 8, 0.1, 0.4), shape(GREY)),
            obj("Rail2", ((x0 + x1) / 2, 0.05, z + 2.5), None, (abs(x1 - x0) + 8, 0.1, 0.4), shape(GREY))]
    reach = [f"Positions/{key}{i}" for i in range(4)] + [f"Positions/S{i}" for i in range(4)]
    if key == "B":  # the land crane takes its own row first, then the hand-over row
        reach = [f"Positions/B{i}" for i in range(4)] + [f"Positions/S{i}" for i in range(4)]
    fields = {"workRadius": RADIUS, "railStart": ref(f"{name}/RailStart"), "railEnd": ref(f"{name}/RailEnd"),
              "body": ref(f"{name}/Body"), "cabin": ref(f"{name}/Body/Cabin"), "arrow": ref(f"{name}/Body/Cabin/Arrow"),
              "arrowTip": ref(f"{name}/Body/Cabin/Arrow/Tip"), "pliers": ref(f"{name}/Body/Cabin/Pliers"),
              "movementSpeed": 3.0, "rotationDuration": 1.8, "liftDuration": 1.6,
              "reachablePositions": [ref(p) for p in reach]}
    return obj(name, None, None, None, [{"type": "Crane", "fields": fields}], rail + [body])


def fence():
    parts = []
    x0, x1, z0, z1 = -18.5, 18.5, 6.0, 35.0
    for k, (cx, cz, sx, sz) in enumerate(((0, z0, x1 - x0, 0.4), (x0, (z0 + z1) / 2, 0.4, z1 - z0),
                                          (x1, (z0 + z1) / 2, 0.4, z1 - z0))):
        parts.append(obj(f"Fence{k}", (cx, 0.5, cz), None, (sx, 1.0, sz), shape([0.55, 0.56, 0.58], solid=True)))
    return obj("Fence", None, None, None, None, parts)


def main():
    positions = []
    for key, z in ROWS.items():
        for i, x in enumerate(COLUMNS):
            positions.append(obj(f"{key}{i}", (x, 0, z), None, None, [{"type": "ContainerPosition"}], [
                obj("Pad", (0, 0.02, 0), None, (CONTAINER[0] + 0.6, 0.03, CONTAINER[2] + 0.6), shape([0.42, 0.44, 0.46]))]))
    controller = {"type": "CranesController", "fields": {
        "containerSize": CONTAINER,
        "containerColors": [[0.75, 0.22, 0.17], [0.18, 0.53, 0.76], [0.15, 0.68, 0.38], [0.9, 0.49, 0.13],
                            [0.56, 0.27, 0.68], [0.85, 0.75, 0.2], [0.2, 0.6, 0.6]],
        "trashAmountForSwitchLayout": 10, "minSwitchLayoutsTime": 60,
        "cranes": [ref("CraneA"), ref("CraneB")],
        "layouts": [[ref(f"Positions/{p}") for p in layout] for layout in LAYOUTS]}}
    doc = {"_doc": ["The port's container yard, built under the PORT location (LocationInstaller's attachments).",
                    "Generated by make_yard.py; edit that and run it again. Fields: assets/world/README.md."],
           "parent": "World/Locations/PORT",
           "root": obj(ROOT, None, None, None, [controller],
                       [obj("Positions", None, None, None, None, positions), crane("A", 15.0), crane("B", 12.0), fence()])}
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "port_yard.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
