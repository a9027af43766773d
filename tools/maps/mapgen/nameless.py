"""The nameless island: its coast, the village and its houses, the old couple's
house, the mining camp and its huts, the inland and the ancient mine."""

import random

from .caves import cave, chamber, safe_decorate, carve_route, brush, decorate, network, dead_ends, roughen
from .grid import Noise
from .home import room
from .terrain import (island_mask, keep_components, fill_lakes, paint_island, range_of_hills,
                      path, scatter)
from .town import house, street, sprinkle
from .world import new_grid, write


def island():
    g = new_grid(23)
    keep = [(9, 38), (20, 8), (36, 28), (32, 39), (21, 22), (12, 20), (30, 12), (22, 33)]
    mask = island_mask(42, 43, seed=2323, rx=19.5, ry=20.0, roughness=0.45, level=0.55)
    for (kx, ky) in keep:
        for dy in (-2, -1, 0, 1, 2):
            for dx in (-2, -1, 0, 1, 2):
                if 1 < kx + dx < 41 and 1 < ky + dy < 42:
                    mask[ky + dy][kx + dx] = True
    keep_components(mask, keep)
    lakes = fill_lakes(mask, lake_min=8)
    paint_island(g, mask, seed=23, lakes=lakes)
    # The heart of the island: a ring of mountains round the inland, which is
    # entered through the tunnel at (32,38).
    n = Noise(231, scale=4.0)
    for y in range(g.h):
        for x in range(g.w):
            d = ((x - 24) / 9.5) ** 2 + ((y - 25) / 10.0) ** 2 + (n(x, y) - 0.5) * 0.6
            if d < 1.0 and g.is_(x, y, ',:'):
                g.set(x, y, '^' if d < 0.75 else 'K')
    range_of_hills(g, 10, 14, 3.5, 3.0, seed=232)
    range_of_hills(g, 31, 8, 3.0, 2.0, seed=233)
    scatter(g, 234, 't', ',', scale=5, level=0.6)
    scatter(g, 235, 'y', ',', scale=3, level=0.72)
    scatter(g, 236, '*', ',', scale=3, level=0.78)
    # The village gate, the couple's house, the mining camp's palisade and the
    # tunnel into the inland.
    g.stamp(7, 35, """
RHR
|A|
""")
    g.stamp(19, 5, """
HHH
WDW
""")
    g.stamp(36, 26, """
|||
|A|
""")
    g.set(37, 28, 'A')
    g.stamp(31, 36, """
KKK
KOK
""")
    g.set(32, 37, 'O')
    # Everything above is drawn one row too high for some of the doors; put the
    # doors exactly on their tiles.
    g.set(9, 37, 'A')
    g.set(20, 7, 'D')
    g.set(32, 38, 'O')
    g.set(32, 37, 'K')
    for (x, y) in [(8, 37), (10, 37)]:
        g.set(x, y, '|')
    for (x, y) in [(8, 36), (9, 36), (10, 36)]:
        g.set(x, y, 'R')
    for (x, y) in [(19, 7), (21, 7)]:
        g.set(x, y, 'W')
    for (x, y) in [(19, 6), (20, 6), (21, 6)]:
        g.set(x, y, 'H')
    for (x, y) in [(31, 38), (33, 38), (31, 37), (33, 37)]:
        g.set(x, y, 'K')
    for a, b in [((9, 38), (20, 8)), ((20, 8), (37, 29)),
                 ((37, 29), (32, 39)), ((32, 39), (9, 38))]:
        path(g, a, b, '.', seed=a[0] * 31 + b[1], keep='ADO:b', prefer={':': 1.2})
    write(23, g, 'The nameless island: the village, the couple, the mining camp, the way inland')




def village():
    g = new_grid(33, ',')
    # A fence round the village with the gate in the south at (47,45).
    g.frame(0, 0, 59, 45, '|')
    g.rect(0, 0, 59, 1, 'Y')
    sprinkle(g, 330, 't', 'Y', 0.3, (0, 0, 59, 1))
    g.set(47, 45, '.')
    g.set(46, 45, '|')
    # Streets.
    street(g, [(47, 44), (47, 26)], '.')
    street(g, [(10, 26), (53, 26)], '.', width=2)
    street(g, [(38, 12), (38, 11)], '.')
    street(g, [(31, 13), (31, 25)], '.')
    street(g, [(12, 23), (12, 26)], '.')
    street(g, [(8, 12), (52, 12)], '.')
    street(g, [(36, 41), (47, 41)], '.')
    street(g, [(8, 12), (8, 34)], '.')
    street(g, [(8, 34), (30, 34), (30, 27)], '.')
    street(g, [(30, 34), (30, 41), (36, 41)], '.')
    street(g, [(25, 11), (25, 12)], '.')
    street(g, [(56, 13), (56, 26)], '.')
    # The speakers' square.
    g.rect(20, 3, 30, 10, ';')
    g.rect(24, 3, 26, 4, 'N')
    g.set(25, 4, ';')
    # Buildings: the doors are the ways in.
    house(g, 32, 22, 7, 3, 35, roof='H', door='S')       # the town store
    house(g, 43, 19, 10, 5, None, roof='R')              # the storehouse
    g.set(47, 24, 'D')
    g.set(48, 24, 'D')
    house(g, 34, 6, 9, 4, 38, roof='R')                  # the mayor's hall
    house(g, 32, 36, 9, 4, 36, roof='H', door='I')       # the tavern
    house(g, 8, 18, 8, 4, 12, roof='H')                  # the tinker's house
    # Homes without a way in.
    house(g, 14, 28, 6, 2, None, roof='R')
    house(g, 21, 28, 6, 2, None, roof='H')
    house(g, 14, 36, 6, 2, None, roof='H')
    house(g, 22, 38, 6, 2, None, roof='R')
    house(g, 50, 30, 7, 3, None, roof='H')
    house(g, 50, 36, 6, 2, None, roof='R')
    house(g, 16, 14, 6, 2, None, roof='R')
    house(g, 45, 14, 6, 2, None, roof='H')
    # The duck pond, the squirrels' trees, the carrot field, the playground.
    g.ellipse(38, 18.5, 2.2, 1.6, 'p')
    g.rect(53, 5, 59, 10, 'Y', only=',')
    sprinkle(g, 331, 't', 'Y', 0.35, (53, 5, 58, 10))
    g.rect(3, 36, 13, 40, '"')
    g.rect(3, 41, 13, 41, '|')
    g.frame(-1, 4, 7, 12, 'J')
    g.set(7, 12, '.')
    g.set(7, 8, ',')
    g.rect(0, 5, 6, 11, ',')
    # Trees and flowers on the green.
    sprinkle(g, 332, 'Y', ',', 0.05, (1, 2, 58, 44))
    sprinkle(g, 333, '*', ',', 0.07, (1, 2, 58, 44))
    sprinkle(g, 334, 'y', ',', 0.03, (1, 2, 58, 44))
    for (x, y) in [(8, 35), (56, 12), (35, 19), (45, 44), (3, 8), (4, 10), (2, 9), (2, 7),
                   (4, 7), (43, 4), (44, 4), (25, 5), (23, 8), (25, 9), (26, 7), (47, 44),
                   (36, 41), (34, 19), (35, 20), (36, 20)]:
        if g.is_(x, y, 'Yy"|J'):
            g.set(x, y, ',')
    write(33, g, 'The nameless village: the speakers\' square, the store, the storehouse, '
                 'the tavern')


def village_houses():
    room(35, """
wwwwwww
wQ+QUQw
w+++=+w
wQ++=+w
w===%+w
w+++++w
wwwwSww
""", 'The town store: the keeper behind his counter and a queue of two')
    room(34, """
wwwwwwwww
wQ+u+u+Qw
w+++++++w
w+++++++w
w+N+++N+w
wP+rrr+Pw
w++rrr++w
wwwwwDwww
""", "The mayor's hall, with the town's three chests")
    room(38, """
wwwwwwwwww
w++%wwwU+w
w++%+<+++w
w++%+++++w
w++%+N+N+w
w%%%+++++w
wU++++++Uw
wwwwwwwIww
""", 'The tavern: the bar, the fire, the stairs up to the guest room')
    room(39, """
wwwwwwwww
wz+z+z+Qw
w+++++++w
w+z+++++w
w++++u>+w
wQ++++++w
wzz+++N+w
wwwwwwwww
""", "The tavern's guest room upstairs")
    room(36, """
wwwwwwwwww
wQQ/++/UUw
w++++++++w
w+++++++/w
wQz+++++/w
w++++++++w
wu++++N++w
w+++++N++w
wU+++++++w
wwwwwwDwww
""", "The tinker's house: his workbenches, his bed, the chest with the old shovel")
    room(37, """
##############
#UU+UU++UU+UU#
#+++++++++++U#
#++++++++++++#
#++++++++++++#
#U++++++++++U#
#++++++++++++#
#++++++++++++#
#++++++++++++#
#U++++++++++U#
########DD####
""", 'The storehouse: twenty chests of tin ingots behind a double door')


def all_areas():
    island()
    village()
    village_houses()
    mining_camp()
    camp_rooms()
    inland()
    ancient_mine()


def mining_camp():
    g = new_grid(24, '_')
    # The camp lies at the foot of the mountains, behind a palisade.
    g.rect(0, 0, 35, 3, '^')
    n = Noise(241, scale=3.0)
    for y in range(0, 8):
        for x in range(36):
            if n(x, y) > 0.62 - y * 0.06 and y < 7:
                g.set(x, y, '^' if y < 4 else 'K')
    g.rect(0, 4, 35, 4, 'K', only='_')
    g.rect(0, 0, 0, 28, 'K')
    g.rect(35, 0, 35, 28, 'K')
    g.rect(1, 27, 34, 27, '|')
    g.set(20, 27, '_')
    g.set(21, 27, '_')
    g.set(22, 27, '_')
    g.rect(0, 28, 35, 28, ',')
    g.set(21, 28, '.')
    # The store (door at (9,7)) and the hut (door at (15,23)); the shed's
    # hatch at (29,20) leads down into its cellar.
    house(g, 6, 5, 6, 2, 9, roof='H', wall='W', door=')')
    house(g, 12, 20, 7, 3, 15, roof='H', wall='W', door=')')
    g.stamp(27, 19, """
|||||
|_@_|
|___|
||_||
""")
    g.set(29, 20, '@')
    # Tents, woodpiles and heaps of rock about the camp.
    for (x, y) in [(20, 8), (25, 10), (4, 14), (22, 14), (28, 12)]:
        house(g, x, y, 3, 1, None, roof='H', wall='W')
    g.rect(2, 18, 6, 19, 'U')
    g.rect(30, 7, 33, 8, '0')
    g.set(31, 9, '0')
    g.rect(9, 11, 10, 12, 'U')
    g.set(3, 24, '0')
    g.set(4, 25, '0')
    g.set(33, 24, 'U')
    # Paths worn between the buildings.
    street(g, [(21, 27), (21, 17), (9, 17), (9, 8)], '.')
    street(g, [(21, 17), (29, 17), (29, 19)], '.')
    street(g, [(15, 24), (15, 25), (21, 25)], '.')
    write(24, g, 'The mining camp: the store, the hut and the shed under the mountains')


def camp_rooms():
    room(26, """
wwww
w++w
w++w
w++w
wU+)
""", "The mining camp's store")
    room(25, """
U___@
U____
UUU_U
""", "The shed's cellar under the mining camp, down its ladder")
    room(27, """
wwwwwwwww
wUU+++Q+w
w+++++++w
w+++++++w
wU++++z+w
w+N+++zUw
wwwww)www
""", 'The hut of the mining camp, with its mouldy bed')
    room(28, """
wwwwwwwwwwww
wQ++zz++++Uw
wU++zz+++++w
w++++++++++w
w+++++++N++w
wu+z++++N++w
w++++++++++w
wU++++++++Uw
wwwwwwDwwwww
""", "The old couple's house: their bed, the guest bed, the stove")


def inland():
    """The heart of the island: highland woods, hills and peaks inside the ring
    of mountains. A ridge runs down the middle, so the trail from the tunnel to
    the ancient mine goes far round to the south."""
    g = new_grid(29, ',')
    rng = random.Random(29)
    n1 = Noise(291, scale=9.0)
    n2 = Noise(292, scale=6.0)
    n3 = Noise(293, scale=4.0)
    for y in range(g.h):
        for x in range(g.w):
            a, b, c = n1(x, y), n2(x, y), n3(x, y)
            if a > 0.62:
                g.set(x, y, '^' if a > 0.70 else 'h')
            elif b > 0.58:
                g.set(x, y, 't' if b < 0.68 else 'F')
            elif c > 0.70:
                g.set(x, y, 'y')
            elif c < 0.22:
                g.set(x, y, '*')
    # The ridge, from the north edge far down the middle, and the cliffs round it.
    for y in range(0, 84):
        cx = 29 + int(4 * Noise(294, scale=12.0)(0, y) - 2)
        w = 2 + int(3 * n1(cx, y))
        for x in range(cx - w, cx + w + 1):
            g.set(x, y, '^')
        g.set(cx - w - 1, y, 'K')
        g.set(cx + w + 1, y, 'K')
    # A river from the eastern hills to a lake in the south.
    river = g.route((70, 2), (52, 96), lambda x, y: 1.0 + n2(x, y) * 6)
    for (x, y) in river:
        g.set(x, y, 'i')
        if rng.random() < 0.4:
            g.set(x + 1, y, 'i')
    g.ellipse(50, 98, 8, 5, 'p')
    g.ellipse(14, 70, 5, 4, 'p')
    # The frame: cliffs all round (the outside is rock).
    g.frame(0, 0, g.w - 1, g.h - 1, 'K')
    # Clearings at the two ways out and at the places along the trail.
    for (x, y) in [(40, 12), (19, 19)]:
        g.ellipse(x, y, 3, 2.5, ',')
    g.stamp(17, 16, """
KKxKK
K^M^K
""")
    g.set(19, 18, ',')
    g.set(19, 17, 'x')
    g.set(19, 19, 'M')
    g.set(18, 19, 'x')
    g.set(20, 19, 'x')
    g.set(40, 11, 'K')
    g.set(39, 11, 'K')
    g.set(41, 11, 'K')
    g.set(40, 12, 'O')
    stops = [(40, 13), (52, 24), (60, 44), (48, 62), (36, 88), (22, 94), (10, 80), (8, 56),
             (14, 38), (19, 20)]
    for a, b in zip(stops, stops[1:]):
        route = g.route(a, b, lambda x, y: None if g.is_(x, y, 'K^pO') or not (0 < x < g.w - 1 and 0 < y < g.h - 1)
                        else (3.0 if g.is_(x, y, 'i') else 1.0 + n3(x, y) * 3), rng, 2.0)
        for (x, y) in route:
            if g.is_(x, y, 'i'):
                g.set(x, y, 'b')
            elif not g.is_(x, y, 'MbO'):
                g.set(x, y, '.')
    # Side trails to the lakes and the highland woods.
    for a, b in [((36, 88), (50, 92)), ((10, 80), (14, 74)), ((60, 44), (70, 60)),
                 ((14, 38), (6, 30)), ((52, 24), (66, 18))]:
        route = g.route(a, b, lambda x, y: None if g.is_(x, y, 'K^O') or not (0 < x < g.w - 1 and 0 < y < g.h - 1)
                        else (3.0 if g.is_(x, y, 'ip') else 1.0 + n3(x, y) * 3), rng, 2.0)
        for (x, y) in route:
            if g.is_(x, y, 'ip'):
                g.set(x, y, 'b')
            elif not g.is_(x, y, 'MbO'):
                g.set(x, y, '.')
    write(29, g, "The inland: the island's highland heart, and the way to the ancient mine")


def mine(aid, gates, waypoints, chests, seed, comment, stairs, extra=None, **kw):
    g = cave(aid, gates, waypoints, chests, seed, floor='_', wall='x', **kw)
    if extra:
        extra(g)
    # Ore in the walls beside the passages, props of the old miners.
    decorate(g, 'x', 'n', seed + 3, 0.06, near='_')
    safe_decorate(g, '_', 'U', seed + 4, 0.03, keep=set(gates) | set(chests))
    safe_decorate(g, '_', '0', seed + 5, 0.03, keep=set(gates) | set(chests))
    for (x, y), ch in stairs.items():
        g.set(x, y, ch)
    write(aid, g, comment)
    return g


def ancient_mine():
    mine(30, [(50, 30), (10, 25)],
         [(44, 20), (36, 12), (24, 8), (12, 12), (20, 24), (30, 30), (40, 40), (50, 48), (28, 46),
          (14, 40), (6, 18), (54, 12)],
         [(6, 25), (14, 25), (8, 6), (37, 50), (40, 47), (43, 50)], 3001,
         'The ancient mine, first level', {(50, 30): 'M', (10, 25): '>'},
         widths=(0, 0, 1), rooms=(2.0, 3.5), loops=2)

    def cheater(g):
        # A chamber of nineteen tiles that no passage reaches.
        g.rect(24, 28, 31, 37, 'x')
        g.stamp(25, 29, """
xxx_xx
xx___x
xx___x
x____x
xx___x
xx__xx
x___xx
xxxxxx
""")
    g = mine(31, [(29, 21), (13, 33)],
             [(20, 14), (10, 8), (16, 2), (30, 8), (40, 6), (44, 12), (38, 20), (40, 30),
              (20, 36), (6, 28), (10, 18), (34, 38)],
             [(8, 24), (3, 10), (14, 2), (25, 6), (43, 9), (38, 24), (45, 13), (46, 14), (14, 22)],
             3101, 'The ancient mine, second level', {(29, 21): '<', (13, 33): '>'},
             extra=cheater, widths=(0, 0, 1), rooms=(2.0, 3.5), loops=2,
             avoid={(x, y) for y in range(27, 39) for x in range(23, 33)})
    room(32, """
xxxx
xn_x
x__x
xU_x
xx<x
""", 'The vault under the ancient mine')
