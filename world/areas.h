#pragma once
// The fixed data of the world's 128 areas: ids, classes, sizes, outside
// tiles, exits, edge exits and escape-twine destinations, in the order in
// which the world builds them. The tile grids come from data/maps/, compiled
// in at build time (world/map_grids.h).

#include <cstdint>
#include <memory>

#include "world/map.h"

inline constexpr int32_t AREA_COUNT = 128;
// The world keeps its maps in an array of this many slots indexed by area
// id; ids from MAP_TOTAL up are never used.
inline constexpr int32_t MAP_SLOTS = 256;
inline constexpr int32_t MAP_TOTAL = 156;

struct AreaData {
  int32_t id;
  const char* class_name;
  int32_t width;
  int32_t height;
  int32_t outside_tile;  // palette position
  const MapExit* exits;
  int32_t exit_count;
  WarpRecord edge_exit;  // all zero where the area is never left over its edge
  WarpRecord way_out;    // escape twine destination; all zero without one
  // The twine works here, and getting away from a battle puts the hero back
  // where he entered the area; the two always go together in this world.
  int32_t way_out_enabled;
};

// In construction order.
extern const AreaData g_areas[AREA_COUNT];

// The area with this id, or null for an id without an area.
const AreaData* find_area(int32_t id);

// Builds the map object of an area. The story maps provide the per-area
// classes through g_area_map_maker; while it is null every area is a plain
// Map, whose spawn creates nothing.
using AreaMapMaker = std::unique_ptr<Map> (*)(const AreaData& area, const uint8_t* grid);
extern AreaMapMaker g_area_map_maker;

std::unique_ptr<Map> create_area_map(const AreaData& area);
