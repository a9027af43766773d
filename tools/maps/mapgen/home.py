"""The home island: its overworld, Jagaimo Village and its houses, the hero's
farm, the woods beyond and the crossroads with its four long roads."""

import random

from .grid import Grid, Noise, P
from .terrain import (island_mask, keep_components, fill_lakes, paint_island, scatter,
                      range_of_hills, path)
from .world import new_grid, write


def overworld():
    g = new_grid(0)
    g.stamp(0, 0, """
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~sssssssss~~~~sqqqqqqqsss~~~~
~~~~~~~ssss::tthhhhtss~~s:qPBBBPq,:ss~~~
~~~~~sss:HRHtthh^^^^htss:,qBRRRBq,,:ss~~
~~~~ss:RRHRRtth^^^^^hhts,*qBBGBBq,t,:s~~
~~~~s:,WWWWW,thh^^hhhhtt,,qqqbqqq,tt,s~~
~~~ss:,JJAJJ,ytthhhhhtt,i,,,,.,,,,,yt,s~
~~~s~:,,,.,,,,,ytthtty,,i,,*,.,,,,,,tts~
~~~ss:,,,.............,b.....,,,,,,ythss
~~~~s:,,,.,,,*,,,,,y,,,,i,,,,,,,.,,thhts
~~~~s:,,,.,,,,,y,,,,,,,i,,,y,,,,.,th^hts
~~~~ss,,,.,,,,,,,,,*,,,i,,,,tttF.th^^hts
~~~~~sff"f.,,,,,,,,,,,,i,,,tFFFF.thhhtts
~~~~~sfHHHf,,,,*,,,,,,,i,,,FFFFF.ttyts~~
~~~~~s"WDW"............b...oFFFF..,tts~~
~~~~~ss...,,,,,,y,,,,,,,i,,tFFFFFF,,,s~~
~~~~~~s:,,,,,,,,,,,,,,,,i,,,tFFFFt,,:s~~
~~~~~~ss::,,,,*,,,,,,,,:i:,,,ttFt,,:ss~~
~~~~~~~sss:::::::::::::sisss::::::sss~~~
~~~~~~~~~sssssssssssssssisss~ssssss~~~~~
""")
    # Jagaimo Village behind its hedge, the gate at (8,6).
    g.stamp(6, 3, """
,HRH,
RRHRR
WWWWW
JJAJJ
""")
    write(0, g, 'The home island: Jagaimo Village, the farm, the castle and the dark woods')




def room(aid, rows, comment, opened=()):
    """An area drawn whole from its sketch rows."""
    g = new_grid(aid)
    g.stamp(0, 0, rows)
    g.opened.extend(opened)
    write(aid, g, comment)
    return g


def houses():
    room(9, """
wwwwwww
wQUwNUw
wz+++zw
w+++++w
wuu+++w
wwwDwww
""", "The hero's home: his bed, the hearth, his brother's bed")
    room(8, """
wwwwwww
w+Q+Q+w
w=====w
w+++++w
wU+++Uw
wwwDwww
""", 'The village shop: three shopkeepers behind the counter')
    room(4, """
wwwwwwww
wzzQ+zzw
wzz++++w
w++++++w
wU+uuN+w
wwwwDwww
""", 'The family house: six children, one mother')
    room(5, """
wwwwwwwwww
wQ+Nw+++Uw
wuz+w++++w
w+++w++N+w
w++++++++w
w+++++++Uw
wU+++++N+w
wwwwwwDwww
""", "The grumpy man's house")
    room(3, """
wwwwwww
wQzN+Qw
w+++++w
wu++++w
wwwDwww
""", "The old man's house, with the amulet in the chest")
    room(7, """
wwwwwww
wQQ+UNw
w+++++w
w++N++w
w+++++w
wu++++w
wwDwwww
""", "The busy man's house")
    room(6, """
wwwwwwwwwwwwwwwwww
wz+z+z+Nw++++++UQw
w+++++++w========w
wN+++++Nw++++++++w
wwwwwww+w+N++++N+w
wuu++++++++N+++++w
w+N+N++++++++++++w
w++++++++++++++++w
wwwwwwwwwwwwwDwwww
""", 'Jagaimo Village Inn: the guest beds, the counter, the common room')


def all_areas():
    overworld()
    houses()
    village()
    home_woods()
    crossroads()
    roads()


def village():
    from .town import house, street, sprinkle
    g = new_grid(2, ',')
    # Woods and hedges around the village.
    g.rect(0, 0, 40, 1, 'Y')
    sprinkle(g, 1, 't', 'Y', 0.35, (0, 0, 40, 1))
    g.rect(0, 0, 1, 26, 'Y')
    sprinkle(g, 2, 't', 'Y', 0.3, (0, 0, 1, 26))
    g.rect(0, 26, 64, 26, 'J')
    g.rect(29, 26, 31, 26, ';')
    # The new wall: row 2 and the east side, with the gaps still to be filled.
    g.rect(41, 0, 64, 1, ',')
    sprinkle(g, 3, 'Y', ',', 0.25, (41, 0, 64, 1))
    g.rect(41, 2, 64, 2, '#')
    for x in (42, 44, 45, 46, 48, 49, 50, 51, 52, 53, 54):
        g.set(x, 2, '_')
    g.rect(64, 2, 64, 25, '#')
    for y in (8, 9, 10, 11):
        g.set(64, y, '_')
    g.rect(64, 13, 64, 25, 'J')
    # The building site behind it: bare earth, stacked blocks and timber.
    g.rect(41, 3, 63, 12, '_')
    g.stamp(56, 3, """
UU#  ##
U        
""")
    g.stamp(41, 6, "0")
    g.set(43, 10, 'U')
    g.set(58, 6, '0')
    # The pirate captain's beat and the flowers that a block fell on.
    g.rect(56, 8, 62, 8, ';')
    g.rect(52, 10, 55, 12, '*')
    # Streets: the entrance, the plaza with its fountain, the lanes.
    street(g, [(30, 25), (30, 16)], ';', width=2)
    g.rect(26, 9, 38, 16, ';')
    g.rect(31, 12, 32, 13, 'g')
    street(g, [(8, 7), (8, 10), (26, 10)], ';')
    street(g, [(17, 9), (17, 10)], ';')
    street(g, [(4, 22), (44, 22)], ';')
    street(g, [(38, 17), (56, 17), (56, 24), (62, 24)], ';')
    street(g, [(32, 8), (32, 3), (41, 3)], '.')
    # Houses; each door is the way in.
    house(g, 5, 3, 7, 3, 8, roof='H')
    house(g, 14, 5, 7, 3, 17, roof='R')
    house(g, 19, 17, 11, 4, 24, roof='R', door='I')
    house(g, 32, 18, 6, 3, 33, roof='H', door='S')
    house(g, 43, 13, 7, 3, 46, roof='R')
    house(g, 58, 20, 6, 3, 61, roof='H')
    # Sheds and barns without a door of their own.
    house(g, 3, 12, 5, 2, None, roof='H')
    house(g, 22, 3, 6, 2, None, roof='R')
    house(g, 35, 3, 5, 2, None, roof='H')
    house(g, 47, 19, 5, 2, None, roof='R')
    # The couple's garden with its fence.
    g.rect(2, 15, 11, 18, '"')
    g.rect(2, 19, 11, 19, '|')
    g.set(6, 19, ',')
    g.set(7, 19, ',')
    g.rect(12, 14, 16, 19, 'f')
    # Trees, flowers and a few bushes on the green.
    sprinkle(g, 7, 'Y', ',', 0.05, (2, 2, 63, 25))
    sprinkle(g, 8, '*', ',', 0.06, (2, 2, 63, 25))
    sprinkle(g, 9, 'y', ',', 0.04, (2, 2, 63, 25))
    # Keep clear where the villagers stand and walk.
    for (x, y) in [(6, 20), (7, 20), (6, 21), (7, 21), (31, 25), (43, 22), (46, 5), (48, 5),
                   (50, 3), (52, 11), (52, 12), (60, 10), (23, 22), (59, 9), (60, 9), (61, 9),
                   (60, 11)]:
        if g.is_(x, y, 'Yy'):
            g.set(x, y, ',')
    write(2, g, 'Jagaimo Village: the plaza, the inn, the shop, the houses and the new wall')


def woods(aid, gates, waypoints, chests, seed, comment, avoid=(), vault=None, loops=1):
    """A woods of winding ways through thicket: gates are the exit tiles, chests
    stand at the ends of their own side ways, never in the way. The ground is
    woodland, with a beaten trail from gate to gate."""
    from .caves import network, carve_route, chamber, decorate, dead_ends
    rng = random.Random(seed)
    g = new_grid(aid, 'F')
    blocked = set(chests) | set(avoid)
    network(g, list(gates) + list(waypoints), 't', seed, wiggle=6.0, width=[0, 1, 1],
            loops=loops, avoid=blocked)
    for i, (x, y) in enumerate(waypoints):
        chamber(g, x, y, rng.uniform(1.5, 3.5), rng.uniform(1.5, 3.0), 't', seed + i)
    dead_ends(g, 't', 'F', seed + 7, count=max(3, len(waypoints)), length=(3, 9))
    for x, y in blocked:
        if g.is_(x, y, 't'):
            g.set(x, y, 'F')
    # The beaten trail between the gates.
    for a, b in zip(gates, gates[1:]):
        def cost(x, y):
            if not g.is_(x, y, 't.') or (x, y) in blocked:
                return None
            # Keep to the middle of the way, where the ground is widest.
            return 1.0 + sum(1 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                             if not g.is_(x + dx, y + dy, 't.,'))
        route = g.route(a, b, cost, random.Random(seed), 1.5)
        g.carve(route, '.')
    # Each chest in a little glade at the end of a way of its own.
    for i, (cx, cy) in enumerate(chests):
        chamber(g, cx, cy, 1.3, 1.3, ',', seed + 50 + i, keep='.')
        g.set(cx, cy, ',')
        floor = [(x, y) for y in range(g.h) for x in range(g.w)
                 if g.is_(x, y, '.t') and abs(x - cx) + abs(y - cy) > 2]
        near = min(floor, key=lambda p: abs(p[0] - cx) + abs(p[1] - cy))
        carve_route(g, (cx, cy), near, 't', rng, wiggle=2.0, width=0,
                    avoid=blocked - {(cx, cy)}, keep='.,')
    if vault:
        vault(g)
    # The look of the woods: trees along the thicket, bushes, flowers, a pond.
    decorate(g, 'F', 'Y', seed + 1, 0.3, near='.t,')
    decorate(g, 't', 'y', seed + 2, 0.12)
    decorate(g, ',', '*', seed + 4, 0.25)
    for p in list(gates) + list(chests):
        if g.is_(p[0], p[1], 'Yy'):
            g.set(p[0], p[1], '.')
    return g


def home_woods():
    g = woods(10, [(3, 1), (37, 24)],
              [(8, 5), (20, 6), (28, 14), (20, 18), (8, 26), (33, 21), (12, 15)],
              [(6, 10), (15, 12), (14, 22), (26, 27), (31, 9)], 101,
              'Woods 1')
    g.set(3, 1, 'o')
    g.set(37, 24, 'o')
    write(10, g, 'The first woods beyond the home island: trails through the thicket')

    def wall_off(x0, y0, x1, y1):
        return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}
    g = woods(11, [(2, 6), (2, 2)],
              [(10, 14), (26, 8), (40, 6), (48, 16), (44, 28), (28, 30), (14, 26), (8, 20),
               (36, 18)],
              [(6, 9), (51, 11), (34, 11), (34, 22), (20, 15)], 202, 'Woods 2',
              avoid=wall_off(1, 3, 24, 4))
    g.set(2, 6, 'o')
    g.set(2, 2, 'o')
    write(11, g, 'The second woods: the trail winds round before it turns back west')

    def vault(g):
        # The clearing of the nine little chests and the one that holds a battle.
        g.rect(8, 39, 14, 51, ',')
        g.rect(7, 38, 15, 38, 'Y')
        g.set(11, 38, '.')
        carve = [(11, y) for y in range(33, 39)]
        for (x, y) in carve:
            if g.is_(x, y, 'FY'):
                g.set(x, y, '.')
    g = woods(12, [(7, 3), (19, 35)],
              [(16, 8), (26, 12), (28, 24), (18, 28), (8, 32), (11, 36), (6, 18), (26, 40), (24, 52),
               (30, 33), (19, 46)],
              [(3, 3), (31, 15), (32, 15), (10, 26)], 303, 'Woods 3',
              avoid={(x, y) for y in range(38, 52) for x in range(7, 16)}, vault=vault)
    # The two chests of the east glade stand side by side.
    g.rect(30, 14, 33, 16, ',', only='FY.t')
    g.set(31, 15, ',')
    g.set(32, 15, ',')
    g.set(7, 3, 'o')
    g.set(19, 35, 'o')
    for (x, y) in [(9, 50), (11, 50), (13, 50), (9, 47), (11, 47), (13, 47), (9, 44), (11, 44),
                   (13, 44), (11, 40)]:
        g.set(x, y, ',')
    write(12, g, 'The third woods, with the glade of the nine chests in the south')

    g = woods(13, [(72, 2), (119, 2)],
              [(60, 8), (45, 12), (30, 6), (15, 10), (6, 4), (85, 10), (100, 6), (110, 12),
               (72, 11)],
              [(2, 1), (71, 14), (73, 14)], 404, 'Woods 4', loops=2)
    g.rect(70, 13, 74, 15, ',', only='FY.t')
    g.set(71, 14, ',')
    g.set(73, 14, ',')
    g.set(72, 2, 'o')
    g.set(119, 2, 'o')
    write(13, g, 'The fourth woods: a long trail east to the crossroads')


def crossroads():
    room(44, """
FFFFFYFFFFtFYFFFFF
FFFYt,tYFFt,tFYFFF
FFYt,*,tY.t*,tYFFF
FFFty,,tt.A.,ttYFF
FFYt*,,,,.,,*,ytFF
FYt,,,JJ.;.JJ,,,tF
Ft,*,J,,.;.,,J,*,F
Y,,,J*,,,;,,,*J,,Y
F,,,J,,,,;,,,,J,,F
F...A..;;;o;;;..A.
F,,,J,,,,;,,,,J,,F
Y,,,J*,,,;,,,*J,,Y
Ft,*,J,,.;.,,J,*,F
FYt,,,JJ.;.JJ,,,tF
FFYt*,,,,.,,*,ytFF
FFFty,,tt.A.,ttYFF
FFFFYttFFtYtFYFFFF
""", 'The crossroads: four roads, and the way back into the woods in the middle')


def long_road(aid, length, horizontal, start_end, seed, comment):
    """Two tiles wide and 251 long: a trail that wanders between the two lanes,
    with woods, streams and milestones beside it. It ends in the thicket."""
    rng = random.Random(seed)
    lanes = [[None] * length for _ in range(2)]
    lane = 1
    for i in range(length):
        if rng.random() < 0.07:
            lanes[0][i] = lanes[1][i] = '.'
            lane = 1 - lane
            continue
        lanes[lane][i] = '.'
        v = rng.random()
        other = 't' if v < 0.45 else 'Y' if v < 0.65 else 'y' if v < 0.75 else 'F' if v < 0.85 else ',' if v < 0.95 else '*'
        lanes[1 - lane][i] = other
    # Streams crossing the road on little bridges, and old milestones.
    for i in range(20, length - 20, 37):
        lanes[0][i - 1] = lanes[1][i - 1] = '.'
        lanes[0][i + 1] = lanes[1][i + 1] = '.'
        path_lane = rng.randrange(2)
        lanes[path_lane][i] = 'b'
        lanes[1 - path_lane][i] = 'i'
    for i in range(11, length - 5, 50):
        for l in (0, 1):
            if lanes[l][i] != '.':
                lanes[l][i] = '0'
                break
    # The far end: the trail gives out in the thicket.
    far = 0 if start_end == length - 1 else length - 1
    lanes[0][far] = 'F'
    lanes[1][far] = 'F'
    lanes[0][start_end] = lanes[1][start_end] = '.'
    g = new_grid(aid)
    for i in range(length):
        for l in (0, 1):
            if horizontal:
                g.set(i, l, lanes[l][i])
            else:
                g.set(l, i, lanes[l][i])
    x, y = (start_end, 1) if horizontal else (1, start_end)
    g.set(x, y, 'A')
    write(aid, g, comment)


def roads():
    long_road(45, 251, True, 250, 45, 'The west road from the crossroads: it goes on and on')
    long_road(47, 251, True, 1, 47, 'The east road from the crossroads: it goes on and on')
    long_road(46, 251, False, 250, 46, 'The north road from the crossroads: it goes on and on')
    long_road(48, 251, False, 1, 48, 'The south road from the crossroads: it goes on and on')
