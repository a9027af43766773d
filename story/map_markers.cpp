/*
 * Builds map markers; a tile marker looks its picture up once, when built, and draws it wherever
 * its tile is on screen.
 */
#include "story/map_markers.h"

#include "world/sprite_table.h"
#include "world/world_screen.h"

WallMarker::WallMarker(int32_t x, int32_t y) { set_position(x, y); }

TileMarker::TileMarker(int32_t x, int32_t y, int32_t palette_position) : picture(tile_picture(palette_position)) {
  set_position(x, y);
}

void TileMarker::draw(WorldScreen& world) {
  draw_map_picture(picture, world.tile_to_screen_x(x, 0), world.tile_to_screen_y(y, 0));
}
