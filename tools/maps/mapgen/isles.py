"""The islands of the west and the open sea: the woods isle, Ninjinia, the
statue island, the spell isles and the islets."""

import random

from .caves import cave, chamber, safe_decorate, carve_route, decorate, network, dead_ends
from .grid import Noise, DIRS
from .home import room
from .terrain import (island_mask, keep_components, fill_lakes, paint_island, range_of_hills,
                      path, scatter)
from .town import house, street, sprinkle
from .world import new_grid, write, AREAS


def make_island(aid, seed, keep, hills=(), rx=None, ry=None, level=0.56, roughness=0.45,
                land=',', woods=0.62, flowers=True, margin=1):
    a = AREAS[aid]
    g = new_grid(aid)
    mask = island_mask(a.w, a.h, seed=seed, rx=rx, ry=ry, roughness=roughness, level=level,
                       margin=margin)
    for (kx, ky) in keep:
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                if margin <= kx + dx < a.w - margin and margin <= ky + dy < a.h - margin:
                    mask[ky + dy][kx + dx] = True
    keep_components(mask, keep)
    lakes = fill_lakes(mask, lake_min=10)
    paint_island(g, mask, land=land, seed=seed, lakes=lakes)
    for i, (cx, cy, rx_, ry_) in enumerate(hills):
        range_of_hills(g, cx, cy, rx_, ry_, seed=seed + 10 + i)
    if woods:
        scatter(g, seed + 20, 't', ',', scale=4, level=woods)
        scatter(g, seed + 21, 'y', ',', scale=3, level=woods + 0.08)
    if flowers:
        scatter(g, seed + 22, '*', ',', scale=3, level=0.78)
    return g


def woods_isle():
    g = make_island(40, 4040, [(16, 17), (3, 17), (10, 12), (9, 6)], hills=[(10, 6, 3.0, 2.5)],
                    rx=9.5, ry=11.5, woods=0.45)
    # The woods close in round the two clearings' ways.
    g.stamp(14, 14, """
FFtFF
FtttF
FF,FF
""")
    g.set(16, 16, 'o')
    g.stamp(1, 14, """
FFtFF
FtttF
FF,FF
""")
    g.set(3, 16, 'o')
    path(g, (16, 17), (3, 17), '.', seed=41, keep='o')
    path(g, (10, 12), (16, 17), '.', seed=42, keep='o')
    write(40, g, 'The woods isle: two ways into the deep woods')
    room(41, """
tttt,,tttt
tty,,,,ytt
t,,*,,,,,t
t,,,HH,*,t
,*,,WW,,,,
,,,,,,,,,,
t,,,*,,,,t
tt,,,,,*yt
tty,,,,ttt
ttt,,.,ttt
""", "The cat's clearing in the woods")
    g = new_grid(42, 't')
    n = Noise(4242, scale=5.0)
    for y in range(g.h):
        for x in range(g.w):
            v = n(x, y)
            g.set(x, y, ',' if v < 0.42 else 't' if v < 0.6 else 'y' if v < 0.66 else 'F' if v < 0.74 else 'Y')
    g.ellipse(24, 9, 3.5, 2.0, 'p')
    g.ellipse(8, 6, 2.0, 1.5, 'p')
    # Open ground where the wanderers meet, and the way in from the south.
    for (x, y) in [(7, 16), (26, 21), (32, 2), (18, 12), (5, 1), (33, 20), (16, 4), (10, 22)]:
        g.ellipse(x, y, 2.5, 2.0, ',')
    for a, b in [((10, 22), (18, 12)), ((18, 12), (16, 4)), ((16, 4), (32, 2)), ((18, 12), (26, 21)),
                 ((26, 21), (33, 20)), ((18, 12), (7, 16)), ((16, 4), (5, 1))]:
        path(g, a, b, '.', seed=a[0] + b[1], keep='', prefer={'F': 6.0, 'Y': 6.0})
    scatter(g, 4243, '*', ',', scale=2, level=0.75)
    write(42, g, "The wanderers' glade deep in the woods")
    room(43, """
tt
tt
""", 'A nook of the woods without end, where the trainers play')


def ninjinia():
    g = make_island(79, 7979, [(8, 36), (10, 21), (5, 3), (8, 45), (7, 12), (7, 28)],
                    hills=[(7, 11, 2.5, 3.0), (6, 41, 2.0, 2.0)], rx=5.6, ry=22.5, woods=0.6,
                    margin=1)
    g.stamp(4, 0, """
FFtFF
FFtFF
Ft,tF
""")
    g.set(5, 2, 'o')
    g.set(4, 2, 'F')
    g.set(6, 2, 't')
    g.stamp(6, 32, """
$$$$$
$$a$$
$$'$$
""")
    g.set(8, 34, '$')
    g.set(8, 35, "'")
    g.set(7, 35, '$')
    g.set(9, 35, '$')
    g.stamp(9, 18, """
HHH
W,W
""")
    g.set(10, 20, 'A')
    g.set(9, 20, 'W')
    g.set(11, 20, 'W')
    g.set(10, 19, 'H')
    for a, b in [((8, 45), (8, 36)), ((8, 36), (10, 21)), ((10, 21), (5, 3))]:
        path(g, a, b, '.', seed=a[1] * 7 + b[0], keep="'Ao")
    write(79, g, 'Ninjinia: the temple, the village in the hills, the wilds in the north')
    g = new_grid(149, ',')
    rng = random.Random(149)
    n = Noise(1491, scale=5.0)
    for y in range(g.h):
        for x in range(g.w):
            if n(x, y) > 0.63:
                g.set(x, y, 'h')
    g.frame(0, 0, 48, 24, 'h')
    # Carrot fields all over the village: they grow carrots here.
    for (x0, y0, x1, y1) in [(3, 3, 12, 7), (26, 3, 36, 6), (3, 16, 10, 21), (40, 3, 46, 9),
                             (13, 18, 22, 22)]:
        g.rect(x0, y0, x1, y1, '"')
        g.rect(x0, y1 + 1, x1, y1 + 1, '|')
    house(g, 14, 4, 6, 2, None, roof='H')
    house(g, 24, 9, 6, 2, None, roof='H')
    house(g, 7, 10, 5, 2, None, roof='H')
    house(g, 28, 15, 5, 2, None, roof='H')
    house(g, 36, 15, 6, 3, 39, roof='H', door='I')
    house(g, 42, 20, 5, 2, None, roof='H')
    # The well that someone threw his gold down.
    g.rect(17, 10, 23, 16, ';')
    g.set(20, 13, 'g')
    street(g, [(30, 24), (30, 19), (39, 19)], '.')
    street(g, [(30, 19), (30, 14), (23, 14)], '.')
    street(g, [(39, 19), (44, 19), (44, 17)], '.')
    street(g, [(17, 13), (6, 13), (6, 9)], '.')
    sprinkle(g, 1492, 'Y', ',', 0.05)
    sprinkle(g, 1493, '*', ',', 0.06)
    for (x, y) in [(20, 12), (19, 13), (21, 13), (44, 17), (30, 24), (39, 19)]:
        if g.is_(x, y, 'Yyh"|'):
            g.set(x, y, ',')
    write(149, g, 'Ninjinia Village in the hills, among its carrot fields')
    room(150, """
wwwwwwww
wQ+U+Q+w
wz+++++w
wU++++zw
w++u+++w
wwwwwDww
""", 'The rest house of Ninjinia Village')
    room(151, """
$$$$$$$$$$
$P--aaa-P$
$---rrr--$
$---rrr--$
$P--rrr-P$
$---rrr--$
$P--rrr-P$
$$$$$$'$$$
""", 'The temple of Odaicon, where the high priest waits')
    g = cave(152, [(16, 33)],
             [(22, 28), (12, 24), (6, 28), (4, 10), (12, 6), (24, 12), (34, 6), (40, 14), (36, 24),
              (28, 20), (18, 16)],
             [(22, 31), (40, 3), (3, 4), (4, 31), (10, 31)], 15201, floor='t', wall='F',
             widths=(0, 1, 1, 2), rooms=(2.0, 4.0), loops=3)
    decorate(g, 'F', 'Y', 15202, 0.3, near='t')
    decorate(g, 't', 'y', 15203, 0.1)
    safe_decorate(g, 't', '0', 15204, 0.03, keep={(16, 33)})
    g.set(16, 33, '.')
    write(152, g, 'The wilds of Ninjinia: thick woods where the sickle was lost')


def statue_island():
    g = make_island(80, 8080, [(17, 24), (7, 24), (17, 22), (12, 12), (22, 14)],
                    hills=[(10, 10, 3.0, 3.0), (23, 28, 2.5, 2.0)], rx=13.5, ry=16.0, woods=0.6)
    # The statue hall: a pile of old stones with its door at (17,23).
    g.stamp(14, 19, """
{PPPPP{
P{{{{{P
P{{{{{P
{{{({{{
""")
    g.set(17, 23, '(')
    g.set(17, 22, '{')
    g.stamp(6, 21, """
FtF
F.F
""")
    g.set(7, 23, 'o')
    path(g, (17, 24), (7, 24), '.', seed=80, keep='(o')
    path(g, (17, 24), (17, 30), '.', seed=81, keep='(o')
    write(80, g, 'The statue island: the old hall of the statues and a hidden stair')
    room(82, """
tttt
t,,t
t,>t
,,,,
t,,t
tt,t
""", 'A hidden stair in the woods of the statue island')
    g = new_grid(83, 'Z')
    rng = random.Random(83)
    y = 3
    for x in range(2, 57):
        if rng.random() < 0.2:
            y = max(1, min(5, y + rng.choice((-1, 1))))
        g.set(x, y, 'c')
        g.set(x, max(1, min(5, y + rng.choice((-1, 0, 1)))), 'c')
    g.route((2, 3), (56, 1), lambda x, y: None if not (0 < y < 6 and 0 < x < 57) else (0.5 if g.is_(x, y, 'c') else 2.0))
    for (x, yy) in g.route((2, 3), (56, 1), lambda x, y: None if not (0 < y < 6 and 0 < x < 57) else (0.5 if g.is_(x, y, 'c') else 2.0)):
        g.set(x, yy, 'c')
    g.set(2, 3, '<')
    g.set(56, 1, '>')
    safe_decorate(g, 'c', '!', 831, 0.3, keep={(2, 3), (56, 1)})
    write(83, g, 'The tunnel under the statue island')
    room(153, """
##########################
#P###P###P###P###P###P###P
#------------------------#
#-P--------------------P-#
#------------------------#
#------------------------#
#-P------rrrrrrr-------P-#
#--------r-----r---------#
#--------r-----r---------#
#-P------r-aaa-r-------P-#
#-->P----r-----r----P----(
#-P------r-----r-------P-#
#--------r-----r---------#
#--------r-----r---------#
#-P------rrrrrrr-------P-#
#------------------------#
#------------------------#
#-P--------------------P-#
#------------------------#
#P###P###P##-----P###P###P
#########-P---r---P-######
#########-----r-----######
#########-P---r---P-######
#########-----r-----######
#########-P---r---P-######
#########-----r-----######
#########-P---r---P-######
#########-----r-----######
#########-P---(---P-######
##########################
""", 'The hall of the six statues')
    room(154, """
#####################
#P-----------------P#
#-------------------#
#--P-----------P----#
#-------rrrrr-------#
#-------r---r-------#
#--P----r---r--P----#
#-------r-a-r-------#
#-------r---r-------#
#-------rr-rr-------(
#--P-----------P----#
#-------------------#
#P-----------------P#
#####################
""", 'The vault of the headdress')




SHRINE = """
P-P
---
P-P
"""


def spell_isle(aid, shrine, seed, comment, hills=(), woods=0.6, lakes=(), level=0.58,
               rx=None, ry=None, cut=None, land=','):
    a = AREAS[aid]
    keep = [p for p in (shrine, (shrine[0], shrine[1] + 2), (shrine[0], shrine[1] - 2),
                        (shrine[0] - 2, shrine[1]))
            if 1 <= p[0] < a.w - 1 and 1 <= p[1] < a.h - 1]
    g = make_island(aid, seed, keep, hills=hills, woods=woods, level=level, rx=rx, ry=ry,
                    land=land)
    if cut:
        cut(g)
    for (x, y, rx_, ry_) in lakes:
        g.ellipse(x, y, rx_, ry_, 'p', only=',ty*:')
    g.stamp(shrine[0] - 1, shrine[1] - 1, SHRINE)
    # A path from the shrine down to the nearest beach.
    beach = [(x, y) for y in range(g.h) for x in range(g.w) if g.is_(x, y, ':')]
    reach = g.reach(shrine)
    beach = [b for b in beach if b in reach]
    if beach:
        b = min(beach, key=lambda p: abs(p[0] - shrine[0]) + abs(p[1] - shrine[1]) + 0.01 * p[0])
        path(g, (shrine[0], shrine[1] + 1 if shrine[1] + 1 < g.h else shrine[1]), b, '.',
             seed=seed + 5, keep='P-:')
    write(aid, g, comment)
    return g


def islet(aid, rows, comment):
    room(aid, rows, comment)


def sea():
    def crescent(g):
        # The moon's isle: a bay bites the island into a crescent.
        g.ellipse(7, 7, 6.5, 6.0, '~')
        g.ellipse(7, 7, 7.5, 7.0, 's', only=',:ty*h^')
    spell_isle(97, (9, 11), 9701, 'The first spell isle: the shrine of the sun', rx=11, ry=9.5,
               woods=0.55)
    spell_isle(85, (18, 19), 8501, 'The second spell isle: the shrine of the moon', rx=8.5,
               ry=9.0, cut=crescent, level=0.62, woods=0.7)
    spell_isle(87, (18, 19), 8701, 'The third spell isle: the shrine of fire among the peaks',
               hills=[(10, 10, 4.0, 3.5), (24, 9, 3.5, 3.0), (10, 21, 3.0, 2.0)], woods=0.7,
               rx=15, ry=12)
    spell_isle(89, (18, 23), 8901, 'The fourth spell isle: the shrine of water among the ponds',
               lakes=[(8, 8, 2.5, 2.0), (14, 14, 3.0, 2.0), (7, 22, 2.0, 2.5), (17, 6, 2.0, 1.5)],
               rx=10, ry=14.5, woods=0.7)
    spell_isle(91, (11, 11), 9101, 'The fifth spell isle: the shrine of the trees',
               woods=0.38, rx=12, ry=8.5)
    spell_isle(93, (22, 15), 9301, 'The sixth spell isle: the shrine of metal in the rocks',
               hills=[(10, 12, 5.0, 4.0), (36, 10, 5.0, 3.5), (30, 20, 3.0, 2.0)],
               woods=0.66, rx=22, ry=11.5)
    spell_isle(95, (11, 10), 9501, 'The seventh spell isle: the shrine of the earth',
               hills=[(20, 12, 4.0, 5.0), (8, 17, 3.0, 2.0)], woods=0.7, rx=13, ry=10.5)
    g = make_island(84, 8484, [(22, 11), (12, 20), (26, 22)], hills=[(9, 10, 3.5, 3.0)],
                    rx=16, ry=13, woods=0.55)
    g.ellipse(24, 16, 4.0, 3.0, 'p', only=',ty*:')
    write(84, g, 'An island in the open sea, with a lake and wooded hills')
    islets = [
        ("~ss~\ns::s\nsT:s\ns::s\n~ss~", 'An islet with a single palm'),
        ("sss~\ns:0s\ns::s\ns:*s\nsss~", 'An islet with a rock and a flower'),
        ("~sss\ns::s\ns:Ts\nsT:s\nssss", 'An islet of two palms'),
        ("~ss~\ns::s\ns::s\ns0:s\n~ss~", 'A sandbank with a boulder'),
        ("ssss\ns:,s\ns,Ts\ns::s\nssss", 'A green islet'),
        ("~ss~\nsK:s\ns::s\ns::s\n~ss~", 'An islet with a sea cliff'),
        ("ssss\nsy:s\ns::s\ns:ys\nssss", 'An islet of bushes'),
    ]
    for aid, (rows, comment) in zip(range(99, 106), islets):
        islet(aid, rows.replace('\\n', '\n'), comment)


def all_areas():
    woods_isle()
    ninjinia()
    statue_island()
    sea()
