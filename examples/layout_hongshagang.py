#!/usr/bin/env python3
"""Lays out the example mine once: schematic junction coordinates and airway sizes.

The network data of the Hongshagang No. 1 mine give resistances only: no coordinates and no
airway sizes. This script places the junctions by the network's structure and sizes the airways
by their published flows, and writes the result to hongshagang-layout.csv beside it, which the
example's builder reads (examples/README.md). Run it again only to change the layout:

    python3 examples/layout_hongshagang.py

Layout (a layered drawing of the network as the air flows through it):
  1. The airways, oriented as the published flows run (every flow of the solution is positive,
     so From to To), form a network without cycles from the intakes to the return.
  2. A junction's level is the longest run of airways from an intake collar to it; the levels
     are the columns of the plan, 20 m apart, the air flowing from left to right.
  3. Within a column the junctions are ordered to keep airways from crossing: an airway
     spanning several columns holds a place in each of them, and sweeps to and fro put each
     junction at the mean place of its neighbours in the column before (or after).
  4. Each junction (and each place an airway holds) as near the mean height of its neighbours
     as its column's order and a spacing of 35 m allow, so that long airways run straight.
  5. The shaft collars (where the air enters and leaves the mine) and the two surface junctions
     lie 40 m above the workings; the surface junctions, which stand for the atmosphere, lie
     above the plan's top row, the intake's over the first column and the return's over the last.
Sizes: an airway of the workings is rectangular, 3.5 m high and as wide as a velocity of 6 m/s
needs for its published flow (at least 4 m, in half metres); a shaft (an airway from or to a
collar) is circular, 6 m across. The surface links and the closing branch have no size.
"""

import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "tests", "data", "mine-networks", "A_hongshagang_1")
OUT = os.path.join(HERE, "hongshagang-layout.csv")

COLUMN = 20.0  # m between levels
ROW = 35.0  # m between places in a column
SURFACE = 40.0  # m from the workings up to the collars and the surface
HEIGHT = 3.5  # m, of a rectangular airway
VELOCITY = 6.0  # m/s the width is sized for
SHAFT = 6.0  # m, diameter of a shaft


def read_csv(name):
    with open(os.path.join(DATA, name), newline="", encoding="utf-8-sig") as f:
        return list(csv.DictReader(f))


def main():
    edges = [(int(r["edge_id"]), int(r["from"]), int(r["to"])) for r in read_csv("topology.csv")]
    flows = {int(r["edge_id"]): float(r["q_m3_s"])
             for r in read_csv("solutions.csv") if r["method"] == "loop"}
    if any(flows[e] <= 0 for e, _, _ in edges):
        sys.exit("a published flow runs against its airway: the layout needs them all forward")
    nodes = sorted({n for _, a, b in edges for n in (a, b)})
    succ = {n: [] for n in nodes}
    pred = {n: [] for n in nodes}
    for _, a, b in edges:
        succ[a].append(b)
        pred[b].append(a)
    intakes = [n for n in nodes if not pred[n]]
    returns = [n for n in nodes if not succ[n]]
    surface_in, surface_out = max(nodes) + 1, max(nodes) + 2

    # 2. Levels: longest path from the intakes, in topological order.
    order, indegree = [], {n: len(pred[n]) for n in nodes}
    ready = sorted(intakes)
    while ready:
        n = ready.pop(0)
        order.append(n)
        for m in succ[n]:
            indegree[m] -= 1
            if indegree[m] == 0:
                ready.append(m)
    if len(order) != len(nodes):
        sys.exit("the flows run round a loop")
    level = {n: 0 for n in nodes}
    for n in order:
        for m in succ[n]:
            level[m] = max(level[m], level[n] + 1)
    depth = max(level.values())

    # 3. Columns with a place for each airway crossing them; ordered by sweeps.
    columns = [[] for _ in range(depth + 1)]
    links = []  # (upper item, lower item) between neighbouring columns
    for n in order:
        columns[level[n]].append(n)
    for e, a, b in edges:
        prev = a
        for k in range(level[a] + 1, level[b]):
            dummy = ("edge", e, k)
            columns[k].append(dummy)
            links.append((prev, dummy))
            prev = dummy
        links.append((prev, b))
    up = {}
    down = {}
    for a, b in links:
        down.setdefault(a, []).append(b)
        up.setdefault(b, []).append(a)

    def place(column):
        return {item: i for i, item in enumerate(column)}

    for _ in range(12):
        for k in range(1, depth + 1):
            sweep(columns[k], place(columns[k - 1]), up)
        for k in range(depth - 1, -1, -1):
            sweep(columns[k], place(columns[k + 1]), down)

    # 4. Coordinates: each item as near the mean height of its neighbours as the order of its
    #    column and a row's spacing allow, so that an airway's run through several columns
    #    stays straight and clear of the junctions.
    y = {}
    for column in columns:
        for i, item in enumerate(column):
            y[item] = -i * ROW
    for _ in range(40):
        for column in columns:
            wanted = [mean([y[p] for p in up.get(item, []) + down.get(item, [])], y[item])
                      for item in column]
            for i, item in enumerate(column):
                y[item] = wanted[i] if i == 0 else min(wanted[i], y[column[i - 1]] - ROW)
            # The same column pushed from the other end, and the mean of both.
            upper = {}
            for i in range(len(column) - 1, -1, -1):
                item = column[i]
                upper[item] = wanted[i] if i == len(column) - 1 else max(
                    wanted[i], upper[column[i + 1]] + ROW)
            for item in column:
                y[item] = (y[item] + upper[item]) / 2.0
    low = min(y.values())
    xyz = {}
    for k, column in enumerate(columns):
        for item in column:
            if isinstance(item, int):
                xyz[item] = [k * COLUMN, round(y[item] - low), 0.0]
    # 5. Collars and surface.
    for n in intakes + returns:
        xyz[n][2] = SURFACE
    top = max(p[1] for p in xyz.values()) + 2 * ROW
    xyz[surface_in] = [-COLUMN, top, SURFACE]
    xyz[surface_out] = [(depth + 1) * COLUMN, top, SURFACE]

    collars = set(intakes + returns)
    with open(OUT, "w", newline="", encoding="utf-8") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["kind", "id", "x", "y", "z", "profile", "width", "height", "diameter"])
        for n in sorted(xyz):
            x, y, z = xyz[n]
            out.writerow(["junction", n, fmt(x), fmt(y), fmt(z), "", "", "", ""])
        for e, a, b in edges:
            if a in collars or b in collars:
                out.writerow(["airway", e, "", "", "", "circular", "", "", fmt(SHAFT)])
            else:
                width = max(4.0, math.ceil(flows[e] / VELOCITY / HEIGHT * 2.0) / 2.0)
                out.writerow(["airway", e, "", "", "", "rectangular", fmt(width), fmt(HEIGHT),
                              ""])


def sweep(column, neighbour_places, neighbours):
    # Each item to the mean place of its neighbours; an item without any keeps its own.
    own = {item: i for i, item in enumerate(column)}
    column.sort(key=lambda item: mean([neighbour_places[p] for p in neighbours.get(item, [])],
                                      own[item]))


def mean(values, default):
    return sum(values) / len(values) if values else default


def fmt(value):
    return ("%.1f" % value).rstrip("0").rstrip(".")


if __name__ == "__main__":
    main()
