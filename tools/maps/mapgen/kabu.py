"""Kabukabu: its overworld, Kabu City, the city gate and the farms; the Kabu
ruins with their towers, halls, cellars, the underground and the nest."""

import random

from .caves import cave, chamber, safe_decorate, carve_route, decorate, network, dead_ends, brush
from .grid import Noise, DIRS
from .home import room
from .isles import make_island
from .terrain import path, range_of_hills, scatter
from .town import house, street, sprinkle
from .world import new_grid, write, AREAS


def overworld():
    g = make_island(78, 7878, [(4, 25), (5, 20), (7, 24), (10, 21), (9, 15), (17, 19), (45, 33),
                               (46, 35), (46, 37), (24, 18), (30, 30), (36, 10)],
                    hills=[(30, 8, 4.0, 3.0), (38, 24, 3.0, 2.5), (14, 34, 3.5, 2.5)],
                    rx=25.5, ry=20.0, woods=0.6, level=0.6)
    # A stream across the south-east, crossed only at (46,36) once the way is opened.
    for x in range(39, 55):
        if g.is_(x, 36, ',ty*h:.'):
            g.set(x, 36, 'i')
    for x in range(39, 55):
        for y in (37, 38):
            if g.is_(x, y, 'ty*hF'):
                g.set(x, y, ',')
    g.opened.append((46, 36))
    g.set(46, 35, ',')
    g.set(46, 37, ',')
    g.stamp(45, 38, """
P,P
,a,
""")
    # The Kabu ruins behind their broken wall, entered at (45,34).
    g.stamp(42, 30, """
{}{{}{{
{_____{
}_{_{_}
{{_({{{
""")
    g.set(45, 33, '_')
    g.set(45, 34, '(')
    g.set(44, 34, '{')
    g.set(46, 34, '{')
    # Kabu City's walls on the west coast: the city at (3,25), the gate at (4,20).
    g.stamp(2, 17, """
PBBP
BRRB
BBGB
""")
    g.set(4, 19, 'B')
    g.set(4, 20, 'G')
    g.set(3, 20, 'B')
    g.set(5, 20, 'B')
    g.stamp(1, 22, """
PBBBP
BRRRB
BRRRB
BBGBB
""")
    g.set(3, 25, 'G')
    # The four farms, each a field and a gate in its fence.
    for (x, y) in [(6, 24), (10, 20), (9, 14), (17, 18)]:
        g.stamp(x - 1, y - 2, '''
"f"
f8f
|)|
''')
        g.set(x, y, ')')
    for a, b in [((24, 18), (4, 21)), ((4, 21), (4, 26)), ((4, 26), (6, 25)), ((4, 21), (10, 21)),
                 ((10, 21), (9, 15)), ((10, 21), (17, 19)), ((24, 18), (45, 33)), ((45, 33), (46, 35))]:
        path(g, a, b, '.', seed=a[0] * 13 + b[1], keep='G)(_{}iP', prefer={'i': None})
    write(78, g, 'Kabukabu: Kabu City on the west coast, the farms, the ruins in the south-east')


def farms():
    room(143, '\n'.join([
        ',,,,,,,,',
        ',""""""|',
        ',""""""|',
        ',ffffff|',
        ',,,,,,,|',
        ',HH,,88,',
        ',WW,,,,,',
        ',,,,,,,,',
        ',,,.,,,,']), 'A farm of Kabukabu')
    room(145, '\n'.join([
        ',,,,,,',
        ',ffff,',
        ',ffff,',
        ',"""",',
        ',,,,,,',
        ',,,,8,',
        ',,,,,,',
        ',|,,|,',
        ',|,,.,']), 'A small farm of Kabukabu')
    room(146, '\n'.join([
        ',,,,,,,,,',
        ',HHH,"""",',
        ',WWW,"""",',
        ',,,,,ffff,',
        ',8,,,ffff,',
        ',,,,,,,,,',
        ',,,,,,,,,',
        ',|||,|||,',
        ',,,,,.,,,']), 'A farm of Kabukabu with its barn')
    room(148, '\n'.join([
        ',,,,,,,,,',
        ',ffffff",',
        ',ffffff",',
        ',ffffff",',
        ',,,,,,,,,',
        ',HHH,,,8,',
        ',WWW,,,,,',
        ',,,,,,,,,',
        ',""",,,,,',
        ',""",,,,,',
        ',,,,,,,.,']), 'The hoe farm of Kabukabu')


def city():
    g = new_grid(144, ';')
    g.frame(0, 0, 35, 37, 'B')
    g.set(18, 37, 'G')
    for (x, y) in [(0, 0), (35, 0), (0, 37), (35, 37), (17, 37), (19, 37)]:
        g.set(x, y, 'P')
    # The palace of the new queen at the head of the avenue.
    g.stamp(11, 3, """
BBBBBBBBBBBBBB
B-P--rrrr--P-B
B----rrrr----B
B-P--rrrr--P-B
B------------B
B-P--------P-B
B------------B
B-P--------P-B
B------------B
B-P--------P-B
BBBB------BBBB
""")
    g.set(16, 4, 'a')
    g.set(17, 4, 'a')
    g.set(18, 4, 'a')
    g.set(19, 4, 'a')
    # Terraces either side of the palace.
    g.rect(1, 1, 10, 8, ',')
    g.rect(25, 1, 34, 8, ',')
    g.rect(2, 2, 9, 7, 'J', only=',')
    g.rect(3, 3, 8, 6, '*')
    g.rect(26, 2, 33, 7, 'J', only=',')
    g.rect(27, 3, 32, 6, '*')
    # The square where the crowd hails Kabu, and the avenue from the gate.
    g.rect(17, 25, 19, 36, ';')
    # Houses and tents of the refugees along the lanes.
    for (x, y, w, r) in [(1, 29, 5, 'R'), (8, 30, 6, 'H'), (22, 30, 6, 'R'), (30, 29, 5, 'H'),
                         (1, 33, 7, 'H'), (10, 33, 5, 'R'), (22, 33, 5, 'H'), (29, 33, 6, 'R'),
                         (2, 17, 5, 'R'), (29, 17, 5, 'H'), (2, 22, 4, 'H'), (30, 22, 4, 'R')]:
        house(g, x, y, w, 2, None, roof=r)
    g.rect(1, 10, 6, 14, ',')
    g.rect(29, 10, 34, 14, ',')
    sprinkle(g, 1441, 'Y', ',', 0.2, (1, 9, 34, 15))
    g.set(8, 20, 'g')
    g.set(28, 20, 'g')
    for (x, y) in [(15, 29), (21, 29), (7, 27), (29, 27), (10, 15), (26, 15), (15, 14), (21, 14),
                   (10, 10), (8, 13), (18, 13), (15, 25), (14, 12), (22, 12), (16, 7), (15, 10),
                   (21, 10), (16, 9), (20, 9), (17, 12), (19, 12), (19, 10)]:
        if not g.is_(x, y, '-r'):
            g.set(x, y, ';')
    write(144, g, "Kabu City: the new queen's palace and the square where the crowd hails Kabu")


def gate():
    g = new_grid(147, ',')
    rng = random.Random(147)
    # The city wall along row 30 with the gate at (64..65,30) and, far to the
    # east, a gap that the refugees know.
    g.rect(0, 30, 127, 30, 'B')
    g.set(64, 30, '-')
    g.set(65, 30, '-')
    g.set(63, 30, 'P')
    g.set(66, 30, 'P')
    g.set(121, 30, '{')
    g.set(122, 30, '_')
    g.set(122, 31, 'y')
    g.set(123, 31, 'y')
    g.rect(0, 31, 127, 31, ',', only='B')
    sprinkle(g, 1471, 'J', ',', 0.15, (0, 31, 127, 31))
    for x in (63, 64, 65, 66, 67, 122):
        g.set(x, 31, ',')
    g.rect(0, 0, 127, 0, 'B')
    g.rect(0, 0, 0, 30, 'B')
    g.rect(127, 0, 127, 30, 'B')
    # Inside: the streets of the gate quarter, crowded with refugees' tents.
    g.rect(1, 1, 126, 29, ';', only=',')
    for y in range(3, 27, 6):
        for x in range(3, 124, 9):
            if abs(x + 2 - 64) < 6 and y > 20:
                continue
            if rng.random() < 0.75:
                house(g, x, y, rng.choice((4, 5, 6)), rng.choice((1, 2)), None,
                      roof=rng.choice(('R', 'H', 'H')))
    g.rect(60, 21, 70, 29, ';')
    g.set(64, 25, 'g')
    for y in range(1, 30):
        for x in range(1, 127):
            if g.is_(x, y, ';') and rng.random() < 0.02:
                g.set(x, y, 'U')
    for (x, y) in [(64, 30), (65, 30), (65, 25), (61, 28), (67, 27), (72, 28), (57, 29), (69, 29),
                   (57, 28), (110, 17), (122, 29)]:
        if not g.is_(x, y, '-'):
            g.set(x, y, ';')
    write(147, g, 'The gate quarter of Kabu City, full of refugees; the gate is guarded')




TOWER_DOOR_BELOW = """
{{{{{
{}{}{
{{}{{
{}{}{
{{({{
"""
TOWER_DOOR_ABOVE = """
{{({{
{}{}{
{{}{{
{}{}{
{{{{{
"""


def ruins():
    g = new_grid(106, '_')
    rng = random.Random(106)
    g.frame(0, 0, 35, 37, '{')
    for x in range(1, 35, 3):
        if rng.random() < 0.5:
            g.set(x, 0, '}')
    g.set(18, 37, '(')
    g.set(17, 37, 'P')
    g.set(19, 37, 'P')
    g.stamp(6, 4, TOWER_DOOR_BELOW)
    g.stamp(26, 4, TOWER_DOOR_BELOW)
    g.stamp(6, 28, TOWER_DOOR_ABOVE)
    g.stamp(26, 28, TOWER_DOOR_ABOVE)
    # The tower yards of the south, each behind a locked door.
    for p in [(6, 26), (7, 26), (8, 26), (9, 26), (9, 27), (30, 26), (29, 26), (28, 26), (27, 26),
              (27, 27)]:
        g.set(*p, '{')
    # The sanctum over the nest, reached by a walled passage from the east.
    g.frame(10, 10, 18, 18, '{')
    g.rect(11, 11, 17, 17, '-')
    g.set(14, 14, '>')
    for (x, y) in [(12, 12), (16, 12), (12, 16), (16, 16)]:
        g.set(x, y, 'P')
    g.rect(19, 14, 26, 14, '{')
    g.rect(19, 16, 26, 16, '{')
    g.rect(18, 15, 26, 15, '-')
    # A paved court in the north where the old key lies, and ruined columns.
    g.rect(13, 3, 22, 8, '-')
    for (x, y) in [(13, 3), (22, 3), (13, 8), (22, 8)]:
        g.set(x, y, 'P')
    for x in range(3, 33, 4):
        for y in (21, 33):
            if g.is_(x, y, '_'):
                g.set(x, y, 'P' if rng.random() < 0.6 else '}')
    # Fallen stones everywhere, never in the way.
    safe_decorate(g, '_', '}', 1061, 0.08,
                  keep={(16, 7), (18, 36), (6, 27), (30, 27), (27, 15), (8, 9), (28, 9)})
    safe_decorate(g, '_', '{', 1062, 0.04,
                  keep={(16, 7), (18, 36), (6, 27), (30, 27), (27, 15), (8, 9), (28, 9)})
    write(106, g, 'The Kabu ruins: four towers, the sanctum over the nest, three locked doors')


def tower_stairs(aid, rows, comment):
    room(aid, rows, comment)


def ruin_rooms():
    # 136: up at (6,3) to 137, down at (3,6) back to the ruins.
    room(136, """
{{{{{{{{{
{{-----{{
{------{{
{-----<-{
{--}----{
{-------{
{-->----{
{{-----{{
{{{{{{{{{
""", 'The south-west tower, first flight of stairs')
    room(137, """
{{{{{{{{{
{{-----{{
{-}----{{
{----->-{
{-------{
{-----}-{
{--<----{
{{-----{{
{{{{{{{{{
""", 'The south-west tower, second flight of stairs')
    room(139, """
{{{{{{{{{
{{-----{{
{-------{
{--<----{
{----}--{
{-------{
{----->-{
{{-----{{
{{{{{{{{{
""", 'The south-east tower, first flight of stairs')
    room(140, """
{{{{{{{{{
{{-----{{
{-------{
{-->----{
{--}----{
{-------{
{-----<-{
{{-----{{
{{{{{{{{{
""", 'The south-east tower, second flight of stairs')


def tower_top(aid, down, chest, seed, comment, extra_stairs=()):
    """A broken roof high over the ruins: parapets, fallen masonry, open sky."""
    g = new_grid(aid, '_')
    rng = random.Random(seed)
    n = Noise(seed, scale=4.0)
    for y in range(g.h):
        for x in range(g.w):
            v = n(x, y)
            if v > 0.66:
                g.set(x, y, '{')
            elif v > 0.6:
                g.set(x, y, '}')
            elif v < 0.25:
                g.set(x, y, '-')
    # Parapets round the edge, broken in places (a step over the edge leads
    # back down the stairs).
    g.frame(0, 0, g.w - 1, g.h - 1, '{')
    for i in range(0, g.w, 5):
        g.set(i, 0, '}')
    keep = [down] + ([chest] if chest else []) + list(extra_stairs)
    network(g, keep + [(18, 18), (8, 8), (28, 28), (28, 8), (8, 28)], '_', seed + 1, wiggle=3.0,
            width=[0, 1], loops=2)
    for p in keep:
        brush(g, p[0], p[1], 1, '_')
    g.set(*down, '>')
    for p in extra_stairs:
        g.set(*p, '<')
    return g


def ruin_tops():
    g = tower_top(138, (8, 28), (11, 11), 1381, '')
    write(138, g, 'The top of the south-west tower: the second key waits on the roof')
    g = tower_top(141, (28, 28), None, 1411, '', extra_stairs=[(28, 8)])
    write(141, g, 'The south-east tower: a broken floor high over the ruins')
    g = tower_top(142, (28, 8), (27, 9), 1421, '')
    write(142, g, 'The top of the south-east tower: the third key')


def all_areas():
    overworld()
    farms()
    city()
    gate()
    ruins()
    ruin_rooms()
    ruin_tops()
    ruin_halls()
    underground()
    nest()


def ruin_halls():
    room(107, """
#################
#{{{{{{{{{{{{{{{#
#{----P---P---{{#
#{-<-----------{#
#{--P---P---P--{#
#{-------------{#
#{P---rrrrr---P{#
#{----r---r----{#
#{--P-r-a-r-P--{#
#{----r---r----{#
#{P---rrrrr---P{#
#{-------------{#
#{--P---P---P--{#
#{-------------{#
#{{---P---P-----#
#{{{{{{{{{{{{{{>#
#################
""", 'The great hall under the north-east tower')
    room(108, """
##################
#{{{{{{{{{{{{{{{{#
#{---------------#
#{-<-P----P----P-#
#{---------------#
#{{{{{{-{{{{{{{--#
#{---------------#
#{U---P----P-----#
#{---------------#
#{{{{{{{-{{{{{{--#
#{---------------#
#{U---P----P-----#
#{---------------#
#{{{{{{-{{{{{{{--#
#{---------------#
#{->--P----P-----#
##################
""", 'The vault under the great hall')
    room(134, """
#################
#{{{{{{{{{{{{{{-<
#{--------------#
#{-U--------U--{#
#{-------------{#
#{{{{{{--{{{{{{{#
#{U-----------U{#
#{-------------{#
#{-------------{#
#{{{{{{--{{{{{{{#
#{-------------{#
#{--U------U---{#
#{-------------{#
#{{{{{{--{{{{{{{#
#{-------------{#
#{-------------{#
#--------------{#
#{{{{-------U--{#
#{{{{{>{{{{{{{{{#
#{{{{{{{{{{{{{{{#
#################
""", 'The cellar under the north-west tower')


def underground():
    g = cave(135, [(57, 48), (1, 1)],
             [(8, 8), (20, 6), (34, 10), (48, 8), (54, 20), (44, 28), (30, 24), (14, 22), (8, 36),
              (20, 44), (34, 40), (48, 38), (54, 56), (40, 60), (24, 62), (10, 56), (28, 52),
              (46, 48)],
             [(5, 2), (5, 1)], 13501, floor='c', wall='Z', widths=(0, 0, 1, 1), rooms=(2.0, 4.5),
             loops=4, branches=16)
    rng = random.Random(135)
    for (x, y) in [(30, 24), (24, 62), (48, 38)]:
        chamber(g, x, y, 2.0, 1.3, 'k', rng.randrange(1000))
    g.rect(4, 1, 6, 3, 'c')
    safe_decorate(g, 'c', '!', 13502, 0.05, keep={(57, 48), (1, 1), (5, 2), (5, 1)})
    g.set(57, 48, '<')
    g.set(1, 1, '<')
    write(135, g, 'The underground of the Kabu ruins, between the vault and the cellar')


def nest():
    room(109, """
XXXXXXXXXXXXXXXX
XXXccXXXXXXXXXXX
XXccccXXXXXccXXX
XXc<cccXXXcc!cXX
XXcccccccccc>XXX
XXXcc!cccccccXXX
XXXXccccc!ccXXXX
XXXcccccccccXXXX
XXcccXXXccccXXXX
XXc!cXXXXcccccXX
XXcccXXXXXccccXX
XXXX>XXXXXcc!cXX
XXXcccXXXXccc>XX
XXcccccccccccXXX
X>ccXXcc!ccXXXXX
XXcXXXXXXXXXXXXX
XXXXXXXXXXXXXXXX
""", 'The nest under the ruins, with its four egg rooms')
    room(110, """
XXXXXX
XXccXX
XccccX
XXcccX
XX<XXX
""", 'An egg room of the nest')
    room(111, """
XXXXXXXXX
XXcccccXX
Xc<ccccXX
XcccccccX
XcccccccX
XcccccccX
XcccccccX
XcccccccX
XXXXXXXXX
""", 'The great egg room of the nest')
    room(112, """
XXXXXXX
XXcccXX
XcccccX
Xccc!cX
XcccccX
XcccccX
XX<XXXX
""", 'An egg room of the nest')
    room(113, """
XXXXXXXX
XXccccXX
XccccccX
XccccccX
XccccccX
Xcccccc<
XXXXXXXX
""", 'An egg room of the nest')
