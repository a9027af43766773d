/*
 * Resolves tile coordinates to palette entries and flags. entry_at and tile_flags both go through
 * palette_position_at, so they also accept coordinates outside the rectangle. The constructor
 * copies the exits but keeps only a pointer to the grid, which must outlive the map.
 */
#include "world/map.h"

#include <algorithm>

#include "world/tile_palette.h"

Map::Map(int32_t width_, int32_t height_, const uint8_t* grid_, int32_t outside_tile_,
         const MapExit* exits_, int32_t exit_count_, WarpRecord edge_exit_, WarpRecord way_out_,
         int32_t way_out_enabled_, int32_t flee_to_entry_)
    : width(width_),
      height(height_),
      grid(grid_),
      outside_tile(outside_tile_),
      exit_count(exits_ ? exit_count_ : 0),
      edge_exit(edge_exit_),
      way_out(way_out_),
      way_out_enabled(way_out_enabled_),
      flee_to_entry(flee_to_entry_),
      way_out_blocked(0) {
  if (exit_count > 0) {
    exits = std::make_unique<MapExit[]>(exit_count);
    std::copy(exits_, exits_ + exit_count, exits.get());
  } else {
    // A negative count ends here too, so exit_count never promises entries while exits is null.
    exit_count = 0;
  }
}

Map::~Map() = default;

int32_t Map::tile_width() const { return MAP_TILE_SIZE; }

int32_t Map::tile_height() const { return MAP_TILE_SIZE; }

int32_t Map::palette_position_at(int32_t x, int32_t y) const {
  if (grid && x >= 0 && x < width && y >= 0 && y < height) {
    // Row-major: in a map 10 wide, cell (3, 2) is grid[2 * 10 + 3], the 23rd counted from 0.
    const uint8_t cell = grid[y * width + x];
    if (cell != GRID_EMPTY) return cell;
  }
  return outside_tile;
}

const TileEntry& Map::entry_at(int32_t x, int32_t y) const {
  return TILE_PALETTE[palette_position_at(x, y)];
}

int32_t Map::tile_flags(int32_t x, int32_t y, uint32_t mask) const {
  return (entry_at(x, y).flags & mask) != 0 ? 1 : 0;
}

void Map::free_exits() {
  exits.reset();
  exit_count = 0;
}

void Map::spawn_objects(int32_t* count, MapObject** /*out*/) { *count = 0; }

int32_t Map::reserved_query() const { return 0; }
