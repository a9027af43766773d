"""The areas' fixed data (read from world/areas.cpp) and writing grid files."""

import os
import re

from .grid import ROOT, POS_CHAR, POS_NAME, EMPTY_CHAR, Grid, DIRS

OPEN_EDGE = {0, 1, 23, 40, 54, 78, 79, 80, 84, 85, 87, 89, 91, 93, 95, 97, 99, 100, 101, 102,
             103, 104, 105}


class Area:
    def __init__(self, aid, cls, w, h, outside, exits, edge, twine):
        self.id, self.cls, self.w, self.h, self.outside = aid, cls, w, h, outside
        self.exits = exits          # [(target, tx, ty, sx, sy)]
        self.edge = edge            # (area, x, y) or None
        self.twine = twine

    def sources(self):
        return [(e[3], e[4]) for e in self.exits]


def read_areas():
    text = open(os.path.join(ROOT, 'world', 'areas.cpp')).read()
    exits = {}
    for m in re.finditer(r'constexpr MapExit EXITS_(\d+)\[\] = \{(.*?)\};', text, re.S):
        rows = re.findall(r'\{(-?\d+), (-?\d+), (-?\d+), (-?\d+), (-?\d+)\}', m.group(2))
        exits[int(m.group(1))] = [tuple(int(v) for v in r) for r in rows]
    areas = {}
    order = []
    for m in re.finditer(r'\{(\d+), "(\w+)", (\d+), (\d+), (\d+), (?:EXITS_\d+, \d+|nullptr, 0), '
                         r'\{(\d+), (\d+), (\d+)\}, \{(\d+), (\d+), (\d+)\}, (\d)\}', text):
        g = m.groups()
        aid = int(g[0])
        edge = (int(g[5]), int(g[6]), int(g[7]))
        twine = (int(g[8]), int(g[9]), int(g[10]))
        areas[aid] = Area(aid, g[1], int(g[2]), int(g[3]), int(g[4]), exits.get(aid, []),
                          edge if any(edge) else None, twine if int(g[11]) else None)
        order.append(aid)
    assert len(areas) == 128, len(areas)
    return areas, order


AREAS, ORDER = read_areas()


def arrivals(aid):
    """(x, y, from area or None) of every warp into the area."""
    out = []
    for a in AREAS.values():
        for e in a.exits:
            if e[0] == aid:
                out.append((e[1], e[2], a.id))
        if a.edge and a.edge[0] == aid:
            out.append((a.edge[1], a.edge[2], a.id))
        if a.twine and a.twine[0] == aid:
            out.append((a.twine[1], a.twine[2], None))
    return out


def new_grid(aid, fill=None):
    a = AREAS[aid]
    return Grid(a.w, a.h, fill, a.outside)


def problems(aid, g):
    """What the quick checks find wrong with a grid: exits and arrivals."""
    a = AREAS[aid]
    out = []
    for e in a.exits:
        if not g.inside(e[3], e[4]) or not g.walkable(e[3], e[4]):
            out.append('exit to %d at (%d,%d) not walkable' % (e[0], e[3], e[4]))
    for (x, y, frm) in arrivals(aid):
        if not g.walkable(x, y):
            out.append('arrival (%d,%d) from %s not walkable' % (x, y, frm))
            continue
        if not g.inside(x, y):
            starts = [(x + dx, y + dy) for dx, dy in DIRS if g.inside(x + dx, y + dy) and g.walkable(x + dx, y + dy)]
            seen = set()
            for s in starts:
                seen |= g.reach(s)
        else:
            seen = g.reach((x, y))
        for e in a.exits:
            if (e[3], e[4]) not in seen:
                out.append('exit to %d at (%d,%d) unreachable from arrival (%d,%d)' % (e[0], e[3], e[4], x, y))
    return out


def write(aid, g, comment):
    a = AREAS[aid]
    assert (g.w, g.h) == (a.w, a.h), (aid, g.w, g.h)
    used = sorted({c for row in g.cells for c in row if c is not None})
    lines = ['# ' + comment,
             'area %d %s %dx%d outside=%d' % (a.id, a.cls, a.w, a.h, a.outside)]
    for p in used:
        lines.append('key %s %d %s' % (POS_CHAR[p], p, POS_NAME[p]))
    lines.append('rows')
    lines.extend(g.rows())
    for (x, y) in g.opened:
        lines.append('open %d,%d' % (x, y))
    path = os.path.join(ROOT, 'data', 'maps', 'area_%03d.map' % aid)
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    for p in problems(aid, g):
        print('area %d: %s' % (aid, p))
