"""Winding passages: woods trails, caves, mines and tunnels carved out of rock
(or thicket) between the places an area must join."""

import math
import random

from .grid import Noise, DIRS


def brush(g, x, y, r, char, keep=''):
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r + r and g.inside(x + dx, y + dy):
                if g.ch(x + dx, y + dy) not in keep:
                    g.set(x + dx, y + dy, char)


def carve_route(g, a, b, floor, rng, wiggle=4.0, width=1, margin=1, keep='', avoid=None,
                cheap=None):
    """Carves a winding passage from a to b; width is the brush radius (0 = one tile)."""
    noise = Noise(rng.randrange(1 << 30), scale=rng.uniform(3.0, 7.0), octaves=2)
    avoid = avoid or set()
    cheap = cheap or ''

    def cost(x, y):
        if (x, y) != a and (x, y) != b and (
                x < margin or y < margin or x >= g.w - margin or y >= g.h - margin):
            return None
        if (x, y) in avoid:
            return None
        c = 1.0 + noise(x, y) * wiggle
        if g.ch(x, y) == floor or g.ch(x, y) in cheap:
            c *= 0.5
        return c
    route = g.route(a, b, cost)
    if route is None:
        raise RuntimeError('no route %s -> %s' % (a, b))
    for (x, y) in route:
        r = width if isinstance(width, int) else rng.choice(width)
        if x < margin + r or y < margin + r or x >= g.w - margin - r or y >= g.h - margin - r:
            r = 0
        brush(g, x, y, r, floor, keep)
    return route


def network(g, points, floor, seed, wiggle=4.0, width=1, loops=1, margin=1, keep='', avoid=None,
            order=None):
    """Joins every point to the network, nearest first, with a few extra loops."""
    rng = random.Random(seed)
    pts = list(points)
    joined = [pts[0]]
    rest = pts[1:]
    routes = []
    while rest:
        best = None
        for p in rest:
            for q in joined:
                d = abs(p[0] - q[0]) + abs(p[1] - q[1])
                if best is None or d < best[0]:
                    best = (d, p, q)
        _, p, q = best
        routes.append(carve_route(g, q, p, floor, rng, wiggle, width, margin, keep, avoid))
        joined.append(p)
        rest.remove(p)
    for _ in range(loops):
        if len(pts) < 3:
            break
        a, b = rng.sample(pts, 2)
        routes.append(carve_route(g, a, b, floor, rng, wiggle * 1.5, width, margin, keep, avoid))
    return routes


def chamber(g, cx, cy, rx, ry, floor, seed, rough=0.35, keep=''):
    n = Noise(seed, scale=2.5, octaves=2)
    for y in range(int(cy - ry) - 2, int(cy + ry) + 3):
        for x in range(int(cx - rx) - 2, int(cx + rx) + 3):
            if not g.inside(x, y) or x < 1 or y < 1 or x >= g.w - 1 or y >= g.h - 1:
                continue
            d = math.hypot((x - cx) / max(rx, 0.5), (y - cy) / max(ry, 0.5))
            if d + (n(x, y) - 0.5) * rough * 2 < 1.0 and g.ch(x, y) not in keep:
                g.set(x, y, floor)


def dead_ends(g, floor, wall, seed, count, length=(4, 12), margin=2):
    """Side passages that lead nowhere, branching off existing floor."""
    rng = random.Random(seed)
    cells = [(x, y) for y in range(g.h) for x in range(g.w) if g.ch(x, y) == floor]
    for _ in range(count):
        if not cells:
            return
        x, y = rng.choice(cells)
        dx, dy = rng.choice(DIRS)
        for _ in range(rng.randint(*length)):
            if rng.random() < 0.3:
                dx, dy = rng.choice(DIRS)
            nx, ny = x + dx, y + dy
            if nx < margin or ny < margin or nx >= g.w - margin or ny >= g.h - margin:
                break
            x, y = nx, ny
            if g.ch(x, y) == wall:
                g.set(x, y, floor)


def roughen(g, floor, wall, seed, amount=0.15, keep_points=()):
    """Eats a little into the walls beside passages so that they look natural."""
    rng = random.Random(seed)
    adds = []
    for y in range(1, g.h - 1):
        for x in range(1, g.w - 1):
            if g.ch(x, y) == wall:
                n = sum(1 for dx, dy in DIRS if g.ch(x + dx, y + dy) == floor)
                if n >= 2 and rng.random() < amount * n:
                    adds.append((x, y))
    for x, y in adds:
        g.set(x, y, floor)


def decorate(g, over, char, seed, chance, near=None, box=None):
    """Scatters char over cells of `over`; with `near`, only beside cells of those chars."""
    rng = random.Random(seed)
    x0, y0, x1, y1 = box or (0, 0, g.w - 1, g.h - 1)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if not g.is_(x, y, over):
                continue
            if near and not any(g.is_(x + dx, y + dy, near) for dx, dy in DIRS):
                continue
            if rng.random() < chance:
                g.set(x, y, char)


def clear_around(g, points, floor, r=0):
    for (x, y) in points:
        brush(g, x, y, r, floor)


def safe_decorate(g, floor, char, seed, chance, keep=()):
    """Scatters a blocking decoration only where all eight neighbours are open
    floor, so that it never closes a passage."""
    rng = random.Random(seed)
    keep = set(keep)
    for y in range(1, g.h - 1):
        for x in range(1, g.w - 1):
            if (x, y) in keep or g.ch(x, y) not in floor:
                continue
            ring = [(x + dx, y + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]
            if all(g.ch(*p) in floor and p not in keep for p in ring) and rng.random() < chance:
                g.set(x, y, char)


def connected(g, points):
    if not points:
        return True
    seen = g.reach(points[0])
    return all(p in seen for p in points)


def cave(aid, gates, waypoints, chests, seed, floor='c', wall='X', widths=(0, 1, 1, 2),
         rooms=(2.0, 4.0), loops=1, branches=None, avoid=(), outside_wall=None):
    """A cave of winding passages and chambers between the gates; each chest in
    a nook of its own off a passage."""
    from .world import new_grid
    rng = random.Random(seed)
    g = new_grid(aid, wall)
    blocked = set(chests) | set(avoid)
    network(g, list(gates) + list(waypoints), floor, seed, wiggle=5.0, width=list(widths),
            loops=loops, avoid=blocked)
    for i, (x, y) in enumerate(waypoints):
        chamber(g, x, y, rng.uniform(*rooms), rng.uniform(rooms[0], rooms[1] * 0.8), floor,
                seed + i)
    dead_ends(g, floor, wall, seed + 7, count=branches if branches is not None else len(waypoints),
              length=(3, 10))
    roughen(g, floor, wall, seed + 8, 0.08)
    for x, y in blocked:
        g.set(x, y, wall)
    for i, (cx, cy) in enumerate(chests):
        # The nook: the chest with open floor in front of it.
        g.set(cx, cy, floor)
        cells = [(x, y) for y in range(g.h) for x in range(g.w)
                 if g.ch(x, y) == floor and abs(x - cx) + abs(y - cy) >= 2 and (x, y) not in blocked]
        near = min(cells, key=lambda p: abs(p[0] - cx) + abs(p[1] - cy))
        carve_route(g, (cx, cy), near, floor, rng, wiggle=2.0, width=0,
                    avoid=blocked - {(cx, cy)})
    for x, y in gates:
        g.set(x, y, floor)
    return g
