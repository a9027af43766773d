"""Helpers for towns: houses, fences, streets."""

import random


def house(g, x0, y0, w, roof_rows, door_x=None, roof='R', wall='W', door='D', windows=True):
    """A house seen from the south: roof rows, then the wall row with the door.
    Returns the door tile (or None)."""
    for y in range(y0, y0 + roof_rows):
        for x in range(x0, x0 + w):
            g.set(x, y, roof)
    # A ridge of the other roofing along the middle row reads as a roof line.
    wy = y0 + roof_rows
    for x in range(x0, x0 + w):
        g.set(x, wy, wall)
    if door_x is not None:
        g.set(door_x, wy, door)
        return (door_x, wy)
    return None


def street(g, points, char=';', width=1, keep=''):
    """Straight street segments through the points, axis by axis."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        xs = range(min(x0, x1), max(x0, x1) + 1)
        ys = range(min(y0, y1), max(y0, y1) + 1)
        for x in xs:
            for k in range(width):
                if g.ch(x, y0 + k) not in keep:
                    g.set(x, y0 + k, char)
        for y in ys:
            for k in range(width):
                if g.ch(x1 + k, y) not in keep:
                    g.set(x1 + k, y, char)


def sprinkle(g, seed, char, over, chance, box=None):
    rng = random.Random(seed)
    x0, y0, x1, y1 = box or (0, 0, g.w - 1, g.h - 1)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if g.is_(x, y, over) and rng.random() < chance:
                g.set(x, y, char)
