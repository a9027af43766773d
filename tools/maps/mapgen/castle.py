"""The castle of the home island: the castle town, the throne room, the guard
room in the north-east tower, the scholar's room in the south-west tower and
the cellar under the south-east tower."""

from .home import room
from .town import house, sprinkle
from .world import new_grid, write


def castle_town():
    g = new_grid(14, ';')
    # The curtain wall; the gate at (18,37) opens on the road home.
    g.frame(0, 0, 35, 37, 'B')
    g.set(18, 37, 'G')
    for (x, y) in [(0, 0), (35, 0), (0, 37), (35, 37), (0, 18), (35, 18), (17, 0), (18, 0)]:
        g.set(x, y, 'P')
    # Grass and gardens between the buildings.
    g.rect(1, 1, 34, 7, ',')
    g.rect(1, 30, 16, 36, ',')
    g.rect(20, 30, 34, 36, ',')
    # The road from the gate to the square, and the square itself.
    g.rect(17, 24, 19, 36, ';')
    g.rect(6, 16, 30, 23, ';')
    g.rect(16, 19, 20, 21, 'J', only=';')
    g.rect(17, 20, 19, 20, 'g')
    g.set(18, 19, ';')
    g.set(18, 21, ';')
    # The keep: the throne room behind the door at (22,14).
    g.stamp(19, 10, """
PBBBBBP
BRRRRRB
BRRRRRB
BRRRRRB
PBBGBBP
""")
    # The treasury with its two rows of chests and the aisle between them.
    g.stamp(13, 8, """
BB-B
B---B
B---B
B---B
B---B
BBBBB
""")
    # The north-east tower, the guard room's door at (28,8).
    g.stamp(26, 4, """
PBBBP
BRRRB
BRRRB
BRRRB
PBGBP
""")
    # The south-west tower (the scholar's room up its stairs at (8,28)) and
    # the south-east tower with the cellar stairs at (28,28), whose yard has
    # one way in, where the tower guard stands at (27,25).
    g.stamp(5, 28, """
PBBGP
BRRRB
BRRRB
BRRRB
PBBBP
""")
    g.stamp(24, 25, """
BBB;BBBB
B;;;;;;B
B;;;;;;B
BBPBGBPB
 BRRRRRB
 BRRRRRB
 BRRRRRB
 PBBBBBP
""")
    # Market stalls west of the road.
    g.rect(9, 25, 14, 29, ';')
    # The lower town: houses on both sides of the road.
    house(g, 2, 31, 5, 2, None, roof='R')
    house(g, 10, 31, 6, 2, None, roof='H')
    house(g, 2, 34, 6, 1, None, roof='H')
    house(g, 9, 34, 7, 1, None, roof='R')
    house(g, 21, 33, 6, 2, None, roof='R')
    house(g, 28, 33, 6, 2, None, roof='H')
    # Gardens and trees in the north and at the edges of the square.
    g.rect(2, 2, 11, 6, '*', only=',')
    g.rect(3, 3, 10, 5, 'J', only='*')
    g.rect(4, 4, 9, 4, ',')
    sprinkle(g, 14, 'Y', ',', 0.12, (1, 1, 34, 7))
    sprinkle(g, 15, 'Y', ',', 0.10, (1, 30, 34, 36))
    for (x, y) in [(25, 4), (16, 26), (20, 26), (15, 29), (21, 29), (17, 8), (21, 9), (26, 10),
                   (10, 10), (8, 13), (21, 15), (15, 14), (10, 15), (28, 9), (8, 27), (28, 27),
                   (9, 8), (10, 9), (11, 10), (9, 10)]:
        g.set(x, y, ';')
    g.rect(1, 8, 12, 15, ';')
    g.rect(8, 8, 12, 8, ';')
    # The barracks in the west, the stables in the east, flower beds round the
    # square and trees along the road.
    house(g, 2, 9, 5, 3, None, roof='R')
    house(g, 29, 11, 6, 2, None, roof='H')
    g.rect(32, 15, 34, 15, '|')
    for (x0, y0, x1, y1) in [(1, 17, 4, 22), (31, 17, 34, 22)]:
        g.rect(x0, y0, x1, y1, 'J')
        g.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, '*')
    for y in range(30, 36, 2):
        g.set(16, y, 'Y')
        g.set(20, y, 'Y')
    for (x, y) in [(7, 16), (29, 16), (7, 23), (29, 23)]:
        g.set(x, y, 'g')
    write(14, g, 'The castle town: the keep, the treasury, the three towers, the market')


def castle_rooms():
    room(15, """
#########
#P-rrr-P#
#--rrr--#
#--rrr--#
#-rrrrr-#
#-rrrrr-#
#P-rrr-P#
#--rrr--#
#--rrr--#
#P-rrr-P#
#--rrr--#
#--rrr--#
#-P-r-P-#
#####G###
""", "The throne room: the king's carpet and his guards")
    room(16, """
############
#U-z-z-z-U-G
#----------#
#-N----N---#
#-N----N---#
#----------#
#U--Q--U---#
#------z-z-#
#-z--------#
#--U----Q-U#
""", 'The guard room in the north-east tower')
    room(22, """
wwwwwwwwwwwwwwww
wQQQQ+QQQQ+QQQQw
w++++++++++++++w
wQ++++++++++++Qw
wQ++uuuuuuuu++Qw
wN+++++++++++NQw
wQ++++++++++++Qw
wQ++NN++++NN++Qw
w++++++++++++++w
w++++++>+++++++w
wQQ++++++++++Q+w
wwwwwwwwwwwwwwww
""", "The scholar's room at the top of the south-west tower")
    room(155, """
##############
#U--UU------U#
#--------U---#
#-U--#####---#
#----#---#---#
#-U--#-------#
#----#---#-U-#
#U---#####---#
#UU--------<-#
##############
``````````````
""", 'The cellar under the south-east tower, where the forbidden book lies')


def all_areas():
    castle_town()
    castle_rooms()
