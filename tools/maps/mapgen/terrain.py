"""Outdoor geography: islands with coasts, woods, hills and mountains, paths."""

import math
import random

from .grid import Grid, Noise, P, DIRS, WATER, BLOCKED, FOREST, HILL, MOUNTAIN


def island_mask(w, h, seed, cx=None, cy=None, rx=None, ry=None, roughness=0.55, level=0.5,
                margin=1):
    """True where there is land: an ellipse roughened by noise."""
    n = Noise(seed, scale=max(w, h) / 3.0, octaves=4)
    cx = (w - 1) / 2 if cx is None else cx
    cy = (h - 1) / 2 if cy is None else cy
    rx = (w - 2 * margin) / 2 if rx is None else rx
    ry = (h - 2 * margin) / 2 if ry is None else ry
    mask = [[False] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            d = math.hypot((x - cx) / rx, (y - cy) / ry)
            v = (1.0 - d) + (n(x, y) - 0.5) * roughness * 2
            if x < margin or y < margin or x >= w - margin or y >= h - margin:
                v = -1
            mask[y][x] = v > (1.0 - level) - 0.5
    return mask


def keep_components(mask, keep):
    """Drops land that is not joined to the kept points (islets stay only if asked)."""
    h, w = len(mask), len(mask[0])
    seen = set()
    for k in keep:
        if not mask[k[1]][k[0]] or k in seen:
            continue
        todo = [k]
        seen.add(k)
        while todo:
            x, y = todo.pop()
            for dx, dy in DIRS:
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and mask[ny][nx] and (nx, ny) not in seen:
                    seen.add((nx, ny))
                    todo.append((nx, ny))
    for y in range(h):
        for x in range(w):
            if mask[y][x] and (x, y) not in seen:
                mask[y][x] = False


def fill_lakes(mask, lake_min=6):
    """Small enclosed waters become land; big ones stay as lakes (returned)."""
    h, w = len(mask), len(mask[0])
    outside = set()
    todo = [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h) for x in (0, w - 1)]
    todo = [p for p in todo if not mask[p[1]][p[0]]]
    outside.update(todo)
    while todo:
        x, y = todo.pop()
        for dx, dy in DIRS:
            nx, ny = x + dx, y + dy
            if 0 <= nx < w and 0 <= ny < h and not mask[ny][nx] and (nx, ny) not in outside:
                outside.add((nx, ny))
                todo.append((nx, ny))
    lakes = []
    seen = set()
    for y in range(h):
        for x in range(w):
            if mask[y][x] or (x, y) in outside or (x, y) in seen:
                continue
            comp = [(x, y)]
            seen.add((x, y))
            i = 0
            while i < len(comp):
                cx, cy = comp[i]
                i += 1
                for dx, dy in DIRS:
                    nx, ny = cx + dx, cy + dy
                    if 0 <= nx < w and 0 <= ny < h and not mask[ny][nx] and (nx, ny) not in seen:
                        seen.add((nx, ny))
                        comp.append((nx, ny))
            if len(comp) < lake_min:
                for cx, cy in comp:
                    mask[cy][cx] = True
            else:
                lakes.append(comp)
    return lakes


def paint_island(g, mask, land=',', sea='~', shallow='s', beach=':', beach_chance=0.6, seed=0,
                 lakes=(), lake='p'):
    rng = random.Random(seed)
    lake_cells = {c for comp in lakes for c in comp}
    for y in range(g.h):
        for x in range(g.w):
            if mask[y][x]:
                g.set(x, y, land)
            elif (x, y) in lake_cells:
                g.set(x, y, lake)
            else:
                g.set(x, y, sea)
    # Shallows on the sea next to land, beaches on the land next to the sea.
    for y in range(g.h):
        for x in range(g.w):
            if not mask[y][x] and (x, y) not in lake_cells:
                if any(0 <= x + dx < g.w and 0 <= y + dy < g.h and mask[y + dy][x + dx]
                       for dx, dy in DIRS + ((1, 1), (-1, -1), (1, -1), (-1, 1))):
                    g.set(x, y, shallow)
    if beach:
        for y in range(g.h):
            for x in range(g.w):
                if mask[y][x] and any(g.is_(x + dx, y + dy, sea + shallow) for dx, dy in DIRS):
                    if rng.random() < beach_chance:
                        g.set(x, y, beach)


def scatter(g, seed, char, over, scale=6.0, level=0.6, box=None, octaves=3):
    """Paints char where noise is above level, over cells drawn with the chars of `over`."""
    n = Noise(seed, scale=scale, octaves=octaves)
    x0, y0, x1, y1 = box or (0, 0, g.w - 1, g.h - 1)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if g.is_(x, y, over) and n(x, y) > level:
                g.set(x, y, char)


def range_of_hills(g, cx, cy, rx, ry, seed, peaks=True, over=',:*y', wood_ring=True):
    """A patch of hills with mountain peaks inside and woods around: the tool spots."""
    rng = random.Random(seed)
    n = Noise(seed, scale=3.0, octaves=2)
    for y in range(int(cy - ry) - 2, int(cy + ry) + 3):
        for x in range(int(cx - rx) - 2, int(cx + rx) + 3):
            if not g.inside(x, y):
                continue
            d = math.hypot((x - cx) / rx, (y - cy) / ry) + (n(x, y) - 0.5) * 0.6
            if not g.is_(x, y, over + 'th^'):
                continue
            if d < 0.45 and peaks:
                g.set(x, y, '^')
            elif d < 1.0:
                g.set(x, y, 'h')
            elif d < 1.45 and wood_ring and g.is_(x, y, over):
                g.set(x, y, 't' if rng.random() < 0.8 else 'y')
    # Woods reach up to the peaks here and there: a miner's foothold.
    if peaks and wood_ring:
        for y in range(int(cy - ry) - 2, int(cy + ry) + 3):
            for x in range(int(cx - rx) - 2, int(cx + rx) + 3):
                if g.is_(x, y, 'h') and any(g.is_(x + dx, y + dy, '^') for dx, dy in DIRS) \
                        and rng.random() < 0.35:
                    g.set(x, y, 't')


def land_cost(g, prefer=None):
    prefer = prefer or {}

    def cost(x, y):
        f = g.flags(x, y)
        c = g.ch(x, y)
        if c in prefer:
            return prefer[c]
        if f & (WATER | BLOCKED):
            return None
        if f & HILL:
            return 5.0
        if f & FOREST:
            return 3.0
        return 1.0
    return cost


def path(g, a, b, char='.', seed=0, wiggle=1.5, keep='', prefer=None):
    """Lays a winding path from a to b over the land; returns the tiles."""
    route = g.route(a, b, land_cost(g, prefer), random.Random(seed), wiggle)
    if route is None:
        raise RuntimeError('no path from %s to %s' % (a, b))
    g.carve(route, char, keep)
    return route
