#!/usr/bin/env python3
"""Lays out the world's tile grids from the area sketches of mapgen/ and writes
them to data/maps/. Run once after changing a sketch; the grid files it writes
are the source the build compiles, and may be edited by hand afterwards (a
hand-edited area should then be left out of this run).

    tools/maps/make_maps.py [region...]
"""

import sys

from mapgen import home, castle, slime, nameless, isles, kabu, machine

REGIONS = {
    'home': home.all_areas,
    'castle': castle.all_areas,
    'slime': slime.all_areas,
    'nameless': nameless.all_areas,
    'isles': isles.all_areas,
    'kabu': kabu.all_areas,
    'machine': machine.all_areas,
}


def main(args):
    names = args or list(REGIONS)
    for name in names:
        REGIONS[name]()


if __name__ == '__main__':
    main(sys.argv[1:])
