#pragma once
// Moving between areas: the warp itself and its entry points (with a
// cross-fade and a quick save, deferred to the next update, waking at the
// bed, sailing on), the map edges, and the sea between the open-edge areas.
// The operations are the world screen's (world/world_screen.h); this holds
// their fixed data.

#include <cstdint>

#include "world/map.h"

// Areas whose every edge is open water the ship may sail over; every other
// area (and every id above the table) is closed.
inline constexpr int32_t OPEN_EDGE_TABLE_SIZE = 106;
bool is_open_edge_area(int32_t area);

// The ship sails this many tiles beyond an open edge before the next area
// takes it, and arrives as far outside that area on the side it comes from.
inline constexpr int32_t SEA_MARGIN = 60;

struct LandingPoint {
  int32_t x;
  int32_t y;
};
// Where the ship heads for on an open-edge area, arriving from the sea;
// {0, 0} for the closed areas, which the sea never reaches.
LandingPoint landing_point(int32_t area);
