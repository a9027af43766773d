#pragma once
// Sprite tables: the frames of one multi-frame picture of the game archive
// (entries 308..376 hold eight frames, 377..389 two, 390..392 four), as the
// walkers and placed objects draw them. A table points at the game
// pictures themselves, so it stays valid while the pictures are loaded,
// freed and loaded again; an unloaded frame draws nothing.

#include <cstdint>

class ImageHandle;

struct SpriteTable {
  static constexpr int32_t MOST_FRAMES = 8;

  int32_t count = 0;
  ImageHandle* frames[MOST_FRAMES] = {};

  // Frame i, or null past the table: state words from a saved game pick
  // frames, and a damaged one must not read beyond the picture.
  ImageHandle* frame(int32_t i) const { return i >= 0 && i < count ? frames[i] : nullptr; }
};

// The table of a multi-frame entry, null for any other entry.
const SpriteTable* sprite_table(int32_t entry);

// The 40 x 40 picture of a tile palette position, as the map draws it (the
// markers that stand for a tile draw it too); null for a position without
// a tile.
ImageHandle* tile_picture(int32_t palette_position);

// Draws a picture with its top-left corner at canvas position (x, y);
// nothing for a null picture or one wholly off the canvas. In the endless
// woods the hero walks any distance from the objects, so their canvas
// positions pass the 16-bit range of a blit.
void draw_map_picture(ImageHandle* picture, int32_t x, int32_t y);
