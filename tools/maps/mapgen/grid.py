"""Grids of palette positions and the drawing helpers the area sketches use.

A grid cell holds a palette position (0..89) or None for "the outside tile".
Sketches draw with the same characters as the grid files (data/maps/palette.txt),
so a hand-drawn block reads the same in the sketch and in the output.
"""

import math
import os
import random
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))

EMPTY_CHAR = '`'


def _read_palette():
    chars, names, flags = {}, {}, {}
    with open(os.path.join(ROOT, 'data', 'maps', 'palette.txt')) as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            parts = line.split(None, 3)
            pos, ch = int(parts[0]), parts[1]
            chars[ch] = pos
            names[pos] = parts[3].strip()
    with open(os.path.join(ROOT, 'world', 'tile_palette.h')) as f:
        for line in f:
            line = line.strip()
            if line.startswith('{') and '//' in line:
                body, comment = line.split('//')
                entry, fl = body.strip(' {},').split(',')
                pos = int(comment.split(':')[0])
                if int(entry):
                    flags[pos] = int(fl)
    return chars, names, flags


CHAR_POS, POS_NAME, POS_FLAGS = _read_palette()
POS_CHAR = {p: c for c, p in CHAR_POS.items()}

BLOCKED, PAUSE, WATER, FOREST, HILL, MOUNTAIN, COUNTER, DOORWAY = 1, 2, 4, 8, 16, 32, 64, 128

DIRS = ((-1, 0), (0, 1), (0, -1), (1, 0))


def P(ch):
    """The palette position drawn with a character."""
    return CHAR_POS[ch]


class Grid:
    def __init__(self, w, h, fill=None, outside=None):
        self.w, self.h = w, h
        self.outside = outside
        self.cells = [[(P(fill) if isinstance(fill, str) else fill) for _ in range(w)] for _ in range(h)]
        self.opened = []

    # --- access -----------------------------------------------------------
    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        if self.inside(x, y):
            c = self.cells[y][x]
            return self.outside if c is None else c
        return self.outside

    def ch(self, x, y):
        p = self.get(x, y)
        return POS_CHAR.get(p, '?')

    def set(self, x, y, v):
        if self.inside(x, y):
            self.cells[y][x] = P(v) if isinstance(v, str) else v

    def flags(self, x, y):
        p = self.get(x, y)
        return POS_FLAGS.get(p, 0) if p is not None else 0

    def walkable(self, x, y):
        return (self.flags(x, y) & (BLOCKED | WATER)) == 0 or (x, y) in self.opened

    def water(self, x, y):
        return (self.flags(x, y) & (BLOCKED | WATER)) == WATER

    def is_(self, x, y, chars):
        return self.ch(x, y) in chars

    # --- drawing ----------------------------------------------------------
    def fill(self, v, where=None):
        for y in range(self.h):
            for x in range(self.w):
                if where is None or where(x, y):
                    self.set(x, y, v)

    def rect(self, x0, y0, x1, y1, v, only=None):
        """Fills x0..x1, y0..y1 inclusive; `only` limits it to cells drawn with those chars."""
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                if only is None or self.ch(x, y) in only:
                    self.set(x, y, v)

    def frame(self, x0, y0, x1, y1, v):
        for x in range(x0, x1 + 1):
            self.set(x, y0, v)
            self.set(x, y1, v)
        for y in range(y0, y1 + 1):
            self.set(x0, y, v)
            self.set(x1, y, v)

    def stamp(self, x0, y0, text, transparent=' '):
        """Draws a block of sketch rows with its top-left corner at (x0, y0)."""
        rows = text.split('\n')
        while rows and not rows[0].strip():
            rows.pop(0)
        while rows and not rows[-1].strip():
            rows.pop()
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c == transparent:
                    continue
                self.set(x0 + dx, y0 + dy, None if c == EMPTY_CHAR else c)
        return max((len(r) for r in rows), default=0), len(rows)

    def line(self, x0, y0, x1, y1, v, width=1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = round(x0 + (x1 - x0) * i / n)
            y = round(y0 + (y1 - y0) * i / n)
            for dy in range(width):
                for dx in range(width):
                    self.set(x + dx - width // 2, y + dy - width // 2, v)

    def ellipse(self, cx, cy, rx, ry, v, only=None):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x - cx) / max(rx, 0.5)) ** 2 + ((y - cy) / max(ry, 0.5)) ** 2 <= 1.0:
                    if only is None or self.ch(x, y) in only:
                        self.set(x, y, v)

    def replace(self, old, new, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.w - 1, self.h - 1)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.ch(x, y) in old and self.inside(x, y):
                    self.set(x, y, new)

    def count(self, chars):
        return sum(1 for y in range(self.h) for x in range(self.w) if self.ch(x, y) in chars)

    # --- paths and regions ------------------------------------------------
    def reach(self, start, passable=None, blocked=()):
        passable = passable or self.walkable
        blocked = set(blocked)
        seen = {start}
        todo = deque([start])
        while todo:
            x, y = todo.popleft()
            for dx, dy in DIRS:
                n = (x + dx, y + dy)
                if n in seen or not self.inside(*n) or n in blocked or not passable(*n):
                    continue
                seen.add(n)
                todo.append(n)
        return seen

    def route(self, a, b, cost, rng=None, wiggle=0.0):
        """Cheapest 4-way route from a to b; cost(x, y) is None where it may not go."""
        import heapq
        rng = rng or random.Random(0)
        noise = {}
        best = {a: 0.0}
        prev = {}
        heap = [(0.0, a)]
        while heap:
            d, p = heapq.heappop(heap)
            if p == b:
                break
            if d > best.get(p, 1e18):
                continue
            for dx, dy in DIRS:
                n = (p[0] + dx, p[1] + dy)
                if not self.inside(*n):
                    continue
                c = cost(*n)
                if c is None:
                    continue
                if wiggle:
                    if n not in noise:
                        noise[n] = rng.random() * wiggle
                    c += noise[n]
                nd = d + c
                if nd < best.get(n, 1e18):
                    best[n] = nd
                    prev[n] = p
                    heapq.heappush(heap, (nd, n))
        if b not in best:
            return None
        path = [b]
        while path[-1] != a:
            path.append(prev[path[-1]])
        return path[::-1]

    def carve(self, path, v, keep=''):
        for x, y in path:
            if self.ch(x, y) not in keep:
                self.set(x, y, v)

    def rows(self):
        out = []
        for y in range(self.h):
            out.append(''.join(EMPTY_CHAR if self.cells[y][x] is None else POS_CHAR[self.cells[y][x]]
                               for x in range(self.w)))
        return out


# --- noise ---------------------------------------------------------------

class Noise:
    """Smooth value noise in 0..1, a few octaves."""

    def __init__(self, seed, scale=8.0, octaves=3):
        self.rng = random.Random(seed)
        self.table = [self.rng.random() for _ in range(4096)]
        self.scale, self.octaves = scale, octaves
        self.off = [(self.rng.random() * 1000, self.rng.random() * 1000) for _ in range(octaves)]

    def _lattice(self, ix, iy):
        return self.table[(ix * 73856093 ^ iy * 19349663) % 4096]

    def _smooth(self, x, y):
        ix, iy = math.floor(x), math.floor(y)
        fx, fy = x - ix, y - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = self._lattice(ix, iy)
        b = self._lattice(ix + 1, iy)
        c = self._lattice(ix, iy + 1)
        d = self._lattice(ix + 1, iy + 1)
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy

    def __call__(self, x, y):
        total, amp, norm, s = 0.0, 1.0, 0.0, self.scale
        for o in range(self.octaves):
            ox, oy = self.off[o]
            total += amp * self._smooth(x / s + ox, y / s + oy)
            norm += amp
            amp *= 0.5
            s /= 2.0
        return total / norm
