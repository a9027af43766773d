"""The machine island: its surface split by walls into quarters that shafts,
strips and courts join; the two halls, the gallery and the ledge with their
warp machines, and the rooms off the third shaft."""

import random

from .caves import cave, chamber, safe_decorate, carve_route, decorate, network, dead_ends, brush
from .grid import Noise, DIRS
from .home import room
from .isles import make_island
from .terrain import path
from .world import new_grid, write, AREAS


def island():
    g = make_island(54, 5454, [(32, 34), (40, 50), (10, 10), (70, 10), (10, 45), (70, 45),
                               (38, 3)], rx=37.5, ry=25.0, level=0.68, roughness=0.3,
                    woods=0)
    rng = random.Random(54)
    from .terrain import range_of_hills, scatter
    # The machine covers the island: metal decks over all the land but the
    # four wild corners, where woods and hills are left.
    wild = [(9, 8, 8, 6), (68, 8, 8, 5), (9, 45, 7, 6), (67, 46, 8, 5)]

    def in_wild(x, y):
        return any(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1.0 for cx, cy, rx, ry in wild)
    for y in range(g.h):
        for x in range(g.w):
            if g.is_(x, y, ',*y') and not in_wild(x, y):
                g.set(x, y, 'm')
    scatter(g, 545, 't', ',', scale=3, level=0.45)
    range_of_hills(g, 10, 6, 3.0, 2.0, seed=542, over=',:*ytm')
    range_of_hills(g, 66, 47, 3.0, 2.0, seed=543, over=',:*ytm')

    def wall(points, ch='E'):
        for (x, y) in points:
            if g.get(x, y) is not None and not g.water(x, y):
                g.set(x, y, ch)
    # Machinery in rows over the decks, with coolant channels and pipes.
    for by in range(4, 50, 8):
        for bx in range(5, 74, 9):
            if in_wild(bx + 1, by + 1) or rng.random() < 0.3:
                continue
            w, h = rng.choice((2, 3, 4)), rng.choice((2, 3))
            if all(g.is_(x, y, 'm') for y in range(by, by + h) for x in range(bx, bx + w)):
                g.rect(bx, by, bx + w - 1, by + h - 1, 'E')
                g.rect(bx, by + h, bx + w - 1, by + h, 'C')
    for x in (17, 52):
        for y in range(2, 52):
            if g.is_(x, y, 'm') and y % 9 not in (0, 4):
                g.set(x, y, 'e')
    for y in (20, 44):
        for x in range(2, 76):
            if g.is_(x, y, 'm') and x % 11 not in (0, 5):
                g.set(x, y, 'V')
    # The great wall across the island (row 32), the wall of the west strip
    # (column 25 below it), the walls round the south-east and the short walls
    # of the north; each has a gap where a marker stands between two exits.
    wall([(x, 32) for x in range(0, 78)], 'Z')
    wall([(25, y) for y in range(33, 54)], 'Z')
    wall([(x, 36) for x in range(34, 47)], 'Z')
    wall([(34, y) for y in range(36, 54)], 'Z')
    wall([(46, y) for y in range(33, 36)], 'Z')
    wall([(26, y) for y in range(3, 16)], 'Z')
    wall([(x, 14) for x in range(55, 68)], 'Z')
    for (x, y) in [(26, 32), (40, 36), (25, 49), (7, 32), (26, 9), (61, 14), (69, 32)]:
        g.set(x, y, 'm')
    # The hatches, with open deck round them.
    for e in AREAS[54].exits:
        x, y = e[3], e[4]
        for dx, dy in DIRS:
            if g.is_(x + dx, y + dy, 'ECVe'):
                g.set(x + dx, y + dy, 'm')
        g.set(x, y, '&')
    for (x, y) in [(26, 32), (40, 36), (25, 49), (7, 32), (26, 9), (61, 14), (69, 32)]:
        g.set(x, y, 'm')
    write(54, g, 'The machine island: quarters walled apart, joined by shafts and strips')
    return g




def dress(g, seed, keep):
    """Machine rooms: pipes and panels along the walls, coolant in the wide
    places, never in the way."""
    decorate(g, 'Z', 'V', seed, 0.12, near='m')
    decorate(g, 'Z', 'E', seed + 1, 0.10, near='m')
    decorate(g, 'Z', 'C', seed + 2, 0.04, near='m')
    safe_decorate(g, 'm', 'E', seed + 3, 0.04, keep=keep)


def shaft(aid, seed, comment, door=None, rooms=()):
    """A shaft 122 tiles deep: from the hatch at the top (13,8) down a winding
    way to the hatch at the bottom (13,112)."""
    rng = random.Random(seed)
    ways = []
    y = 14
    side = rng.choice((-1, 1))
    while y < 100:
        ways.append((13 + side * rng.randint(5, 9), y))
        side = -side
        y += rng.randint(7, 11)
    ways.append((13, 104))
    bottom = {(x, y) for y in range(107, 122) for x in range(0, 26)}
    gates = [(13, 8), (13, 9)] + list(rooms)
    g = cave(aid, gates + [(13, 106)], ways, [], seed, floor='m', wall='Z', widths=(0, 0, 1, 1),
             rooms=(1.5, 3.0), loops=1, branches=6, avoid=bottom)
    for y in range(106, 113):
        g.set(13, y, 'm')
    for (x, y) in rooms:
        g.set(x, y, '&')
    dress(g, seed + 10, keep=set(gates) | {(13, y) for y in range(104, 113)})
    g.set(13, 8, '&')
    g.set(13, 112, '&')
    write(aid, g, comment)
    return g


def shafts():
    shaft(57, 5701, 'The first shaft, locked near its foot', door=(13, 110))
    shaft(58, 5801, 'The second shaft')
    shaft(75, 7501, 'The fourth shaft')
    shaft(61, 6101, 'The third shaft, with the machine rooms off its lower half',
          rooms=[(20, 86), (20, 69), (21, 105), (7, 90), (3, 90), (2, 84), (6, 84), (8, 74),
                 (4, 73), (2, 73)])


def strip(aid, west, east, seed, comment):
    rng = random.Random(seed)
    ways = []
    x = west[0] + 10
    while x < east[0] - 6:
        ways.append((x, rng.randint(4, AREAS[aid].h - 5)))
        x += rng.randint(9, 14)
    g = cave(aid, [west, east], ways, [], seed, floor='m', wall='Z', widths=(0, 0, 1, 1),
             rooms=(1.5, 3.0), loops=2, branches=10)
    dress(g, seed + 10, keep={west, east})
    for e in AREAS[aid].exits:
        g.set(e[3], e[4], '&')
    write(aid, g, comment)


def strips():
    strip(60, (13, 13), (117, 13), 6001, 'The south strip, under the west wall of the island')
    strip(73, (13, 13), (115, 13), 7301, 'The north strip, under the north wall of the island')


def court(aid, gate, machine, seed, comment):
    rng = random.Random(seed)
    ways = [(20, 20), (40, 12), (62, 16), (66, 36), (56, 60), (36, 70), (16, 60), (30, 40),
            (48, 28), (10, 40), (70, 70), (24, 30)]
    g = cave(aid, [gate, machine], ways, [], seed, floor='m', wall='Z', widths=(0, 1, 1, 2),
             rooms=(3.0, 6.0), loops=4, branches=14)
    # The machine's pad in a round hall of its own.
    chamber(g, machine[0], machine[1], 4.0, 3.5, 'm', seed + 1)
    for (x, y) in [(machine[0] - 3, machine[1] - 2), (machine[0] + 3, machine[1] - 2),
                   (machine[0] - 3, machine[1] + 2), (machine[0] + 3, machine[1] + 2)]:
        g.set(x, y, 'C')
    for (x, y) in [(30, 40), (56, 60), (16, 60)]:
        chamber(g, x, y, 2.0, 1.2, 'e', rng.randrange(1000))
    dress(g, seed + 10, keep={gate, machine, (machine[0], machine[1] - 1),
                              (machine[0], machine[1] + 1)})
    g.set(*machine, '&')
    for e in AREAS[aid].exits:
        g.set(e[3], e[4], '&')
    write(aid, g, comment)


def courts():
    court(59, (13, 62), (52, 42), 5901, 'The first machine court, with its warp machine')
    court(74, (13, 8), (52, 41), 7401, 'The second machine court, with its warp machine')


HALL = """
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZmmmmmmmmmmmmmmZZZZZZZZZmmmmmmmmmmmmmmZ
ZmmmmmmmmmmmmmmVZZZZZZZVmmmmmmmmmmmmmmZ
ZmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmZ
ZmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmZ
ZmmmmEEmmmmmEEmmmmmmmmmmmmEEmmmmmEEmmmZ
ZmmmmCCmmmmmCCmmmmmmmmmmmmCCmmmmmCCmmmZ
ZmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmZ
ZVmmmmmmmmmmmmmmmeeeeeemmmmmmmmmmmmmmVZ
ZZmmmmmmmmmmmmmmmeeeeeemmmmmmmmmmmmmmZZ
ZZmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmZZ
ZVmmmmEEmmmmmEEmmmmmmmmmmmmEEmmmmEEmmVZ
ZmmmmmCCmmmmmCCmmmmmmmmmmmmCCmmmmCCmmmZ
ZmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmZ
ZmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmZ
ZZZZZZZZZZmmmmmmmmmmmmmmmmmmmZZZZZZZZZZ
ZZZZZZZZZVmmmmmmmmmmmmmmmmmmmVZZZZZZZZZ
ZZZZZZZZZZmmmmEmmmmmmmmmEmmmmZZZZZZZZZZ
ZZZZZZZZZZmmmmCmmmmmmmmmCmmmmZZZZZZZZZZ
ZZZZZZZZZZmmmmmmmmmmmmmmmmmmmZZZZZZZZZZ
ZZZZZZZZZZmmmmmmmmmmmmmmmmmmmZZZZZZZZZZ
ZZZZZZZZZVmmmmmmmmmmmmmmmmmmmVZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
"""


def halls():
    for aid, comment in ((55, 'The machine hall, where the twisted key lies'),
                         (76, 'The second machine hall, where the complication lies')):
        g = new_grid(aid)
        g.stamp(0, 0, HALL)
        g.set(3, 3, '&')
        g.set(22, 19, '&')
        write(aid, g, comment)
    room(56, """
EVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVZZZZZZZZZZZZZZZZZZZZZ
Z&mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmZZZZZZZZZZZZZZZZZZZZZ
EVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVCEVZZZZZZZZZZZZZZZZZZZZZ
""", 'The gallery: its warp machine sends every walker back')
    room(77, """
VVCVVVCVVVCVVVCVVVCVVVCVVVCVVVCVVVCVVVCVVVZZZZZZZZZZ
Z&mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmZZZZZZZZZZZ
""", 'The ledge over the deep, with its warp machine')


def machine_rooms():
    room(62, """
ZZZZZ
ZEmEZ
ZmmmZ
ZCmCZ
ZmmmZ
ZZ&ZZ
""", 'A machine room off the third shaft, empty but for its engines')
    room(63, """
ZZZZZ
ZmmmZ
ZmmmZ
ZEmEZ
ZmmmZ
ZZ&ZZ
""", 'A machine room with two chests')
    room(64, """
ZZZZZ
ZEZEZ
ZmZmZ
ZmmmZ
ZmmmZ
ZmmmZ
ZmmmZ
ZmmmZ
ZCmCZ
ZZ&ZZ
""", 'The potion store off the third shaft')
    room(65, """
ZZZZZZ
ZmmmmZ
ZmmmmZ
ZEmmmZ
ZEmmmZ
ZmmmmZ
ZmmmmZ
ZCmmmZ
ZZ&ZZZ
""", 'The pantry off the third shaft')
    room(66, """
ZZZZZZZZZZ
ZEEmmmEmZZ
ZCmmmmmm&Z
ZmmmmmmmmZ
ZmEEmmEEmZ
ZmmmmmmmmZ
ZmmmmmmmmZ
ZZZZ&ZZZZZ
vvvvvvvvvv
""", 'A machine room off the third shaft, with a way on to the next')
    room(67, """
ZZZZZZZZZZ
ZEEmmmEmZZ
ZCmmmmmm&Z
ZmmmmmmmmZ
ZmmmmmmmUZ
ZmmmmmmmmZ
ZUUmmmmmzZ
ZZZZZZZZZZ
vvvvvvvvvv
""", 'A machine room with a rough bed in the corner')
    room(68, """
ZZZZZZ
ZmmmEZ
ZmmmCZ
ZmmmmZ
ZEmmmZ
ZZZ&ZZ
""", 'A store room off the third shaft')
    room(69, """
ZZZZZ
ZEmEZ
ZmmmZ
ZCmCZ
ZZ&ZZ
""", 'An empty engine room')
    room(70, """
ZZZZZ
ZmmmZ
ZmmmZ
ZEmEZ
ZZ&ZZ
""", 'A small strong room')
    room(71, """
ZZZZZZZZZZ
ZEECEECEEZ
ZmmmmmmmmZ
ZmEmmmmEmZ
ZmmmmmmmmZ
ZmEmmmmEmZ
ZmmmmmmmmZ
ZmEmmmmEmZ
ZmmmmmmmmZ
ZmEmmmmEmZ
ZmmmmmmmmZ
ZmmmmmmmmZ
ZmEmmmmEmZ
ZmmmmmmmmZ
ZmmmmmmmmZ
ZmEmmmmEmZ
ZmmmmmmmmZ
ZmmmmmmmmZ
ZmmmmmmmmZ
ZmEmmmmEmZ
ZmmmmmmmmZ
ZmmmmmmmmZ
ZZZZZ&ZZZZ
""", 'The long engine hall off the third shaft')
    room(72, """
ZZZZZZ
ZmmmmZ
ZmmEmZ
ZZ&ZZZ
""", 'A closet of the machine')


def all_areas():
    island()
    shafts()
    strips()
    courts()
    halls()
    machine_rooms()
