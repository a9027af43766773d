/*
 * Turns archive entries and tile palette positions into picture handles, and draws such handles on
 * the canvas. The sprite tables are filled once, on the first sprite_table() call, and own
 * nothing: they point into the global picture arrays.
 */
#include "world/sprite_table.h"

#include <iterator>

#include "platform/game_graphics.h"
#include "platform/image.h"
#include "platform/video.h"
#include "world/tile_palette.h"

namespace {

constexpr int32_t FIRST = static_cast<int32_t>(FIRST_ANIMATION8);
constexpr int32_t END = static_cast<int32_t>(GAME_ARCHIVE_ENTRY_COUNT);

struct Tables {
  SpriteTable table[END - FIRST];

  Tables() {
    fill(FIRST_ANIMATION8, g_animations8);
    fill(FIRST_ANIMATION2, g_animations2);
    fill(FIRST_ANIMATION4, g_animations4);
  }

  template <typename Group>
  void fill(uint32_t first, Group& group) {
    for (uint32_t i = 0; i < std::size(group); ++i) {
      // Entry 377, the first with two frames, lands in slot 377 - 308 = 69.
      SpriteTable& t = table[first + i - FIRST];
      t.count = static_cast<int32_t>(std::size(group[i]));
      for (int32_t f = 0; f < t.count; ++f) t.frames[f] = &group[i][f];
    }
  }
};

// A group with more frames than this would make fill() write past frames[].
static_assert(std::size(g_animations4[0]) <= SpriteTable::MOST_FRAMES);
static_assert(std::size(g_animations8[0]) == SpriteTable::MOST_FRAMES);

}  // namespace

const SpriteTable* sprite_table(int32_t entry) {
  static const Tables tables;
  if (entry < FIRST || entry >= END) return nullptr;
  return &tables.table[entry - FIRST];
}

ImageHandle* tile_picture(int32_t palette_position) {
  if (!palette_position_used(palette_position)) return nullptr;
  const int32_t index = tile_picture_index(TILE_PALETTE[palette_position]);
  return index >= 0 && index < TILE_PICTURE_COUNT ? &g_tile_pictures[index] : nullptr;
}

void draw_map_picture(ImageHandle* picture, int32_t x, int32_t y) {
  if (picture == nullptr) return;
  // Must precede the casts: an x of 65546 would wrap to 10 as int16_t and show a far object on the
  // canvas.
  if (x >= CANVAS_WIDTH || y >= CANVAS_HEIGHT || x + picture->width() <= 0 || y + picture->height() <= 0) return;
  picture->draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
}
