#pragma once
// One area of the world: a rectangle of square tiles taken from the shared
// tile palette, an outside tile that stands for every cell beyond the
// rectangle and every empty cell, the exits that lead to other areas and the
// area's warp targets. Maps carry no run-time state; the per-area classes of
// the story maps derive from Map and add only spawn_objects.

#include <cstdint>
#include <memory>

class MapObject;

// Tile flag bits; a tile entry may carry several.
inline constexpr uint32_t TILE_BLOCKED = 1;     // nobody enters, on foot or by ship
inline constexpr uint32_t TILE_PAUSE = 2;       // the hero stands still after a step onto it
inline constexpr uint32_t TILE_WATER = 4;       // the ship may enter, nobody on foot
inline constexpr uint32_t TILE_FOREST = 8;      // woods: woodaxe and sickle work here
inline constexpr uint32_t TILE_HILL = 16;       // the shovel works when facing it
inline constexpr uint32_t TILE_MOUNTAIN = 32;   // the pick works when facing it
inline constexpr uint32_t TILE_COUNTER = 64;    // SPACE reaches across it
inline constexpr uint32_t TILE_DOORWAY = 128;   // marks entrance tiles

inline constexpr int32_t MAP_TILE_SIZE = 40;  // pixels, both ways

// The placed-object array that spawn_objects fills has this many entries.
inline constexpr int32_t MAP_OBJECT_CAPACITY = 256;

// A palette position: the tile's picture and its flags. The picture is the
// game archive entry of its 40 x 40 tile (208..307), which the graphics code
// turns into the loaded picture; 0 marks a palette position without a tile.
struct TileEntry {
  uint32_t picture;
  uint32_t flags;
};

// A grid cell holds a palette position, or this for "the outside tile".
inline constexpr uint8_t GRID_EMPTY = 0xFF;

// {area id, tile x, tile y}: where a warp leads.
struct WarpRecord {
  int32_t area;
  int32_t x;
  int32_t y;
};

// An exit: the first three words are the warp record of its target, the
// last two the tile of this map that leads out.
struct MapExit {
  int32_t target_map;
  int32_t target_x;
  int32_t target_y;
  int32_t source_x;
  int32_t source_y;

  WarpRecord target() const { return {target_map, target_x, target_y}; }
};
static_assert(sizeof(MapExit) == 5 * sizeof(int32_t));

// The three queries that anything moving over a grid of tiles needs.
class TileGrid {
 public:
  virtual int32_t tile_width() const = 0;
  virtual int32_t tile_height() const = 0;
  // 1 when the tile at (x, y) carries any bit of mask, else 0.
  virtual int32_t tile_flags(int32_t x, int32_t y, uint32_t mask) const = 0;

 protected:
  ~TileGrid() = default;
};

class Map : public TileGrid {
 public:
  // The grid is shared static data of width x height palette positions,
  // row-major; the map neither copies nor frees it. The exits are copied
  // into the map's own array.
  Map(int32_t width, int32_t height, const uint8_t* grid, int32_t outside_tile,
      const MapExit* exits, int32_t exit_count, WarpRecord edge_exit, WarpRecord way_out,
      int32_t way_out_enabled, int32_t flee_to_entry);
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;

  int32_t tile_width() const override;
  int32_t tile_height() const override;
  int32_t tile_flags(int32_t x, int32_t y, uint32_t mask) const override;
  // Deletes the exit array; the map has no exits afterwards.
  virtual void free_exits();
  // Creates the area's placed objects for the current story state: sets
  // *count to 0, then stores each new object at out[*count] and counts it.
  // The caller owns what is returned. Areas without objects keep this one.
  virtual void spawn_objects(int32_t* count, MapObject** out);
  virtual ~Map();
  // Answers 0; nothing calls it.
  virtual int32_t reserved_query() const;

  // The palette entry shown and obeyed at (x, y): the cell's entry inside
  // the rectangle, the outside tile beyond it and on an empty cell.
  const TileEntry& entry_at(int32_t x, int32_t y) const;
  // The palette position at (x, y), resolved the same way.
  int32_t palette_position_at(int32_t x, int32_t y) const;

  int32_t width;
  int32_t height;
  const uint8_t* grid;
  int32_t outside_tile;  // palette position
  int32_t exit_count;
  std::unique_ptr<MapExit[]> exits;  // null when there are none
  WarpRecord edge_exit;              // all zero where the edge is never left
  WarpRecord way_out;                // where the escape twine leads
  int32_t way_out_enabled;
  int32_t flee_to_entry;
  int32_t way_out_blocked;
};
