"""The slimes' island: its shore, the ghost house, the three treasure caves, the
cells where the princess is held, the three maze levels and the long tunnel."""

import random

from .caves import cave, chamber, safe_decorate, carve_route, brush, decorate, connected
from .grid import Grid
from .home import room
from .terrain import island_mask, keep_components, fill_lakes, paint_island, range_of_hills, path, scatter
from .world import new_grid, write


def cave_shore():
    g = new_grid(1)
    g.stamp(0, 0, """
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~sssssss~~~~~~~~sssss~~~~~
~~~~~~sss::KKK::ss~~~~ss:KKKK:s~~~
~~~~ss::KKK^^^KKK:sssss:KK^^KK:s~~
~~~ss:KK^^^^hh^^^K::::::K^^^^^K:s~
~~~s:KK^^hhhhtt^^KK:,,,,KK^h^^K:s~
~~ss:K^^hhtttty^^^K,,y,,,KhhhK::s~
~~s::K^hhtt,,tth^KK,,,,,,,Khht,:s~
~~s:KK^htt,,,,,thKK,,!,,,,,tt,,:s~
~~s:K^^ht,,*,,,,,,,,,,,,,,,,,,,:s~
~~s:K^hht,,,,,y,,,,,,,,,!,,,,,:ss~
~~s::KKht,,,,,,,,,,,,,,,,,,,,,:s~~
~~ss:KKhtty,,,,,,,,,,,,,,,,KKK:s~~
~~~s::KKhtt,,,,,,!,,,,,,,,KK^KK:s~
~~~ss::KKKt,,,,,,,,,,,,,,KK^^^Ks~~
~~~~s:::KKK,,,y,,,,,,,,,KK^^^^Ks~~
~~~~ss::::K,,,,,,,,,,,,,KK^^^^K:s~
~~~~~ss:::::,,,,,,,,,,,,,KK^^OK:s~
~~~~~~ss:::,,,,,,,,,,,,,,HHHH,,:s~
~~~~~~~ss::,,,,,,,,,,,,,,HHHH,,:s~
~~~~~~~~s:::,,,,,,,,,,,,,WWDW,,:s~
~~~~~~~~ss::::,,,,,,,,,,,,,,,,::s~
~~~~~~~~~ssss::::::::::::::::::ss~
~~~~~~~~~~~~sssssssssssssssssssss~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
""")
    write(1, g, "The slimes' island: the cave in the cliffs and the ghost house by the shore")


def ghost_house():
    room(17, """
YYYYYYYYYYYYYYYYYYYYYYYYYYYY
Y,,0,,P,,,,*,,,,,,,,P,,,0,,Y
Y,wwwwwwwwwwwwwwwwwwwwwwww,Y
Y,wQQ+N+zw+U+++_U+w+QQQQ+w,Y
Y,w+++++_w++++++++w++++++w,Y
Y,w_+z+++w+N++N+_+w+N+N+_w,Y
Y,ww+wwwww++++++++w++++++w,Y
Y,w+++++_w+N++N+++www+wwww,Y
Y,w+U+++++++++++++++++++Uw,Y
Y,w++_++ww++_+++++ww++++_w,Y
Y,wwww+wwwwwww+wwwwww+wwww,Y
Y,w+++++++++++++++++++++_w,Y
Y,w+P++++P+++++++P++++P++w,Y
Y,w++++uuuuuuuuuuuuu+++++w,Y
Y,w_+++uuuuuuuuuuuuu++_++w,Y
Y,w+P++++P+++++++P++++P++w,Y
Y,w+++_++++++++++++++++++w,Y
Y,wwwwwwwwwDwwwwwwwwwwwwww,Y
Y,,Y,,,,,,,.,,,,,0,,P,,0,,,Y
Y,0,,P,,,,,.,,P,,,,,,,,,,Y,Y
Y,,,,,,,,,,.,0,,,,P,,0,,,,,Y
Y,P,,0,,,,,.,,,,,,,,,,,,,,,Y
Y,,,,,,,,,,.,,,,,0,,,P,,,,,Y
Y,,Y,,,,,,,.,,,,,,,,,,,,Y,,Y
Y,,,,,,,,,,.,,,,,,,,,,,,,,,Y
YYYYYYYYYYY.YYYYYYYYYYYYYYYY
""", 'The ghost house: an empty mansion and its graveyard')


def slime_cave(aid, gates, waypoints, chests, props, seed, comment, stairs, extra=None,
               **kw):
    g = cave(aid, gates, waypoints, list(chests), seed, **kw)
    for (x, y) in props:
        # A decoy chest in the middle of a chamber, never in the way.
        chamber(g, x, y, 2.2, 2.2, 'c', seed + x * 7 + y)
    if extra:
        extra(g)
    safe_decorate(g, 'c', '!', seed + 11, 0.05,
                  keep=set(gates) | set(chests) | set(props) | set(extra_keep(g)))
    for (x, y), ch in stairs.items():
        g.set(x, y, ch)
    write(aid, g, comment)
    return g


def extra_keep(g):
    return []


def slime_caves():
    slime_cave(18, [(17, 18), (2, 33)],
               [(9, 12), (25, 12), (9, 24), (25, 24), (17, 8), (17, 28), (6, 5), (28, 5),
                (28, 30)],
               [(2, 2), (32, 2), (2, 18), (32, 18), (32, 33)],
               [(9, 12), (25, 12), (9, 24), (25, 24)], 1801,
               'The first slime cave: four decoy chests round the middle',
               {(17, 18): 'O', (2, 33): '>'})
    slime_cave(19, [(2, 33), (32, 2)],
               [(8, 26), (14, 16), (24, 22), (30, 10), (38, 28), (20, 6), (6, 8), (36, 16)],
               [(2, 18), (32, 18), (32, 33)], [], 1901,
               'The second slime cave', {(2, 33): '<', (32, 2): '>'})

    def props_room(g):
        g.rect(4, 4, 8, 8, 'c')
        g.rect(12, 24, 16, 28, 'c')
    slime_cave(20, [(32, 2), (35, 3)],
               [(6, 6), (14, 26), (17, 12), (28, 10), (22, 18), (34, 22), (8, 18), (24, 4),
                (40, 12)],
               [(17, 8), (28, 7), (21, 5), (13, 25), (15, 27), (13, 27), (15, 25)],
               [(5, 5), (7, 5), (5, 7), (7, 7)], 2001,
               'The third slime cave: the square of chests, the square of decoys',
               {(32, 2): '<', (35, 3): '>'}, extra=props_room)

    def cells(g):
        # The cell block where the captives are held, and two empty cells.
        g.stamp(18, 10, """
XXXXXXXXXX
X--------X
X--------X
X--------X
X--------X
X--------X
X--------X
XX[[]][[XX
""")
        g.stamp(28, 12, """
XXXXX
X---X
X---X
X---X
X[][X
""")
        g.stamp(10, 12, """
XXXXX
X---X
X---X
X---X
X[][X
""")
        for x in (22, 23, 30, 12):
            for y in range(18, 21):
                if g.ch(x, y) == 'X':
                    g.set(x, y, 'c')
        for x in (30, 12):
            g.set(x, 17, 'c')
        # The block stands in the way of the old passages: join them round it.
        block = {(x, y) for y in range(10, 18) for x in range(10, 33)}
        rng = random.Random(21)
        for a, b in [((35, 3), (5, 35)), ((2, 2), (5, 35)), ((22, 19), (5, 35)),
                     ((30, 18), (22, 19)), ((12, 18), (22, 19)), ((35, 3), (22, 19))]:
            if b not in g.reach(a):
                carve_route(g, a, b, 'c', rng, wiggle=4.0, width=0, avoid=block)
    slime_cave(21, [(35, 3), (2, 2), (5, 35)],
               [(6, 6), (22, 22), (12, 20), (30, 20), (35, 23), (20, 32), (40, 8), (14, 6),
                (30, 6)],
               [(38, 27)], [(6, 6)], 2101,
               'The slimes\' cells, with the ways down to the maze and the long tunnel',
               {(35, 3): '<', (2, 2): '>', (5, 35): 'o'}, extra=cells)


def all_areas():
    cave_shore()
    ghost_house()
    slime_caves()
    all_areas_deep()


def maze(aid, entry, exit_, seed, comment, rooms=4, braid=0.08):
    """A maze of one-tile passages on the odd lattice, with a few chambers and
    loops; entry and exit are joined to the nearest passage."""
    rng = random.Random(seed)
    g = new_grid(aid, 'X')
    cw, ch = (g.w - 1) // 2, (g.h - 1) // 2
    seen = set()
    stack = [(rng.randrange(cw), rng.randrange(ch))]
    seen.add(stack[0])
    g.set(stack[0][0] * 2 + 1, stack[0][1] * 2 + 1, 'c')
    while stack:
        cx, cy = stack[-1]
        options = [(cx + dx, cy + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                   if 0 <= cx + dx < cw and 0 <= cy + dy < ch and (cx + dx, cy + dy) not in seen]
        if not options:
            stack.pop()
            continue
        nx, ny = rng.choice(options)
        g.set(cx + nx + 1, cy + ny + 1, 'c')
        g.set(nx * 2 + 1, ny * 2 + 1, 'c')
        seen.add((nx, ny))
        stack.append((nx, ny))
    # Knock out a few walls for loops, so that the maze is not a single tree.
    for y in range(1, g.h - 1):
        for x in range(1, g.w - 1):
            if g.ch(x, y) == 'X' and (x + y) % 2 == 1 and rng.random() < braid:
                if (g.ch(x - 1, y) == 'c' and g.ch(x + 1, y) == 'c') or \
                   (g.ch(x, y - 1) == 'c' and g.ch(x, y + 1) == 'c'):
                    g.set(x, y, 'c')
    for _ in range(rooms):
        x = rng.randrange(3, g.w - 8) | 1
        y = rng.randrange(3, g.h - 8) | 1
        g.rect(x, y, x + rng.choice((2, 4)), y + rng.choice((2, 4)), 'c')
    for (x, y) in (entry, exit_):
        g.set(x, y, 'c')
        if x % 2 == 0:
            g.set(x - 1, y if y % 2 else y - 1, 'c')
            g.set(x, y if y % 2 else y - 1, 'c')
        if y % 2 == 0:
            g.set(x if x % 2 else x - 1, y - 1, 'c')
            g.set(x, y - 1, 'c')
    safe_decorate(g, 'c', '!', seed + 3, 0.5, keep={entry, exit_})
    return g


def mazes():
    for aid, seed, down in ((49, 4901, (25, 29)), (50, 5001, (2, 2)), (51, 5101, (25, 29))):
        up = (2, 2) if down == (25, 29) else (25, 29)
        g = maze(aid, (2, 2), (25, 29), seed, '')
        g.set(*down, '>')
        g.set(*up, '<')
        write(aid, g, 'Slime maze, level %d' % (aid - 48))
    room(52, """
XXXXXXX
XXcccXX
Xcc!ccX
Xc!kkcX
Xccc<cX
XXcccXX
XXXXXXX
""", 'The end of the slime maze: a cold pool and nothing else')


def tunnel():
    g = cave(53, [(123, 4)],
             [(110, 10), (96, 6), (80, 12), (64, 8), (48, 14), (30, 10), (14, 8), (8, 24),
              (20, 34), (36, 28), (52, 32), (70, 26), (88, 30), (106, 26), (118, 40), (100, 46),
              (80, 44), (60, 48), (40, 46), (18, 48), (6, 40), (60, 18)],
             [], 5301, widths=(0, 0, 1, 1, 2), rooms=(2.0, 5.0), loops=4, branches=20)
    rng = random.Random(53)
    # Underground lakes in the widest chambers.
    for (x, y) in [(36, 28), (80, 44), (60, 48)]:
        chamber(g, x, y, 2.2, 1.4, 'k', rng.randrange(1000))
    safe_decorate(g, 'c', '!', 5302, 0.06, keep={(123, 4)})
    g.set(123, 4, 'o')
    write(53, g, 'The long tunnel under the slime cave: it winds far and leads nowhere')


def all_areas_deep():
    mazes()
    tunnel()
