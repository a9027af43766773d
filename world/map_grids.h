#pragma once
// The tile grids of the areas, compiled from the text files of data/maps/ at
// build time: width x height palette positions per area, row-major, with
// GRID_EMPTY for cells that show the outside tile.

#include <cstdint>

struct MapGrid {
  int32_t id;
  int32_t width;
  int32_t height;
  int32_t outside_tile;
  const uint8_t* cells;
};

extern const MapGrid g_map_grids[];
extern const int32_t g_map_grid_count;

// The grid of the area with this id, or null.
const MapGrid* find_map_grid(int32_t id);
