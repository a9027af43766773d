#pragma once
// Markers: objects that only take up a tile. A wall marker is invisible
// and closes a tile the map leaves open; a tile marker shows a map tile's
// picture over the map there. Neither is faced or answers SPACE.
//
//   spawn.place<WallMarker>(x, y);
//   spawn.place<TileMarker>(x, y, palette_position);

#include <cstdint>

#include "world/map_object.h"

class ImageHandle;

class WallMarker : public PositionedObject {
 public:
  WallMarker(int32_t x, int32_t y);
};

class TileMarker : public PositionedObject {
 public:
  // The picture of the tile palette position (world/tile_palette.h).
  TileMarker(int32_t x, int32_t y, int32_t palette_position);

  void draw(WorldScreen& world) override;

  ImageHandle* picture;
};
