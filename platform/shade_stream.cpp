/*
 * Decodes a run-length shade entry into sample counts per pixel, then turns counts into colours.
 * count_shade_samples must fill the counts first; shade_pixel blends them into one colour, and
 * compose_shade lays the companion over that. A pixel's four counts add up to 16 throughout, which
 * the blend relies on.
 */
#include "platform/shade_stream.h"

#include <algorithm>

const uint32_t g_shade_colours[SHADE_COLOUR_COUNT][3] = {
    {0xFFF2E07E, 0xFFCCBB4F, 0xFF9E8F3D}, {0xFFE3BA56, 0xFFA77600, 0xFF5F4300},
    {0xFF8CE4FF, 0xFF2BB3E5, 0xFF4C747F}, {0xFFFFA393, 0xFFFF4300, 0xFFBC2803},
    {0xFFA0FFB6, 0xFF15D849, 0xFF539B65}, {0xFFAE86F9, 0xFF813FFF, 0xFF5119BA},
    {0xFF4141FF, 0xFF0000FF, 0xFF0000C0}, {0xFFFFFF00, 0xFFE6E600, 0xFFB0B000},
    {0xFFEA0000, 0xFFC00000, 0xFF860000}, {0xFFFFC891, 0xFFFF7F00, 0xFFB65B00},
    {0xFF59CF74, 0xFF0E9031, 0xFF325E3D}, {0xFFF2F2F2, 0xFFCCCCCC, 0xFF9E9E9E},
    {0xFFA0C0FF, 0xFF6988C6, 0xFF44577F},
};

bool count_shade_samples(const uint8_t* data, uint32_t size, ShadeCounts counts[SHADE_PIXEL_COUNT]) {
  if (data == nullptr || size < SHADE_MIN_ENTRY_SIZE) return false;
  std::fill(counts, counts + SHADE_PIXEL_COUNT, ShadeCounts{});
  // The little-endian leading count is the start position; at 262144 or more the loop is skipped
  // and every pixel stays empty.
  uint64_t t = static_cast<uint64_t>(data[0]) | static_cast<uint64_t>(data[1]) << 8 |
               static_cast<uint64_t>(data[2]) << 16 | static_cast<uint64_t>(data[3]) << 24;
  const uint32_t pairs = (size - SHADE_MIN_ENTRY_SIZE) / 2;
  for (uint32_t k = 0; k < pairs && t < SHADE_SAMPLE_COUNT; ++k) {
    const uint8_t b0 = data[4 + 2 * k];
    const uint8_t b1 = data[5 + 2 * k];
    // Bytes 0x01, 0x06 give run 64 + 1 = 65 and index 2.
    uint64_t run = static_cast<uint64_t>(b0) << 6 | b1 >> 2;
    const int index = b1 & 3;
    if (index == 0) {
      // Samples start out counted as empty, so an empty run only moves the position.
      t += run;
      continue;
    }
    run = std::min<uint64_t>(run, SHADE_SAMPLE_COUNT - t);
    // Walk the run in pieces that stay inside one pixel's four columns.
    while (run > 0) {
      const uint32_t row = static_cast<uint32_t>(t / SHADE_GRID_SIZE);
      const uint32_t column = static_cast<uint32_t>(t % SHADE_GRID_SIZE);
      // From t = 6 a run of 10 splits into pieces of 2, 4 and 4. Rows are 512 long, so no piece
      // crosses a row end.
      const uint32_t piece = std::min<uint32_t>(static_cast<uint32_t>(run), 4 - column % 4);
      ShadeCounts& c = counts[(row / 4) * SHADE_PICTURE_SIZE + column / 4];
      c.empty = static_cast<uint8_t>(c.empty - piece);
      uint8_t& slot = index == 1 ? c.light : index == 2 ? c.mid : c.dark;
      slot = static_cast<uint8_t>(slot + piece);
      t += piece;
      run -= piece;
    }
  }
  return true;
}

uint32_t shade_pixel(ShadeCounts counts, const uint32_t colours[3]) {
  uint32_t l = counts.light;
  uint32_t m = counts.mid;
  uint32_t d = counts.dark;
  if (l + m + d == 0) return 0;
  const uint32_t z = counts.empty;
  // Counts of 3 light, 3 mid and 10 empty become 3 and 13, as the tie goes to mid.
  if (m >= d) {
    (l > m ? l : m) += z;
  } else {
    (l >= d ? l : d) += z;
  }
  uint32_t pixel = 0xFF000000;
  for (int shift = 0; shift <= 16; shift += 8) {
    // The weights now total 16, so the shift by 4 is their average and a channel cannot exceed
    // 255.
    const uint32_t channel = (l * ((colours[0] >> shift) & 0xFF) + m * ((colours[1] >> shift) & 0xFF) +
                              d * ((colours[2] >> shift) & 0xFF)) >> 4;
    pixel |= channel << shift;
  }
  return pixel;
}

uint32_t compose_shade(uint32_t shade, uint32_t companion) {
  const uint32_t a = companion >> 24;
  // Shades are opaque, so 0 can only mean none; the companion then keeps its own alpha.
  if (shade == 0 || a == 255) return companion;
  uint32_t pixel = 0xFF000000;
  // Shade 200 under companion 100 with alpha 51 gives (40800 + 5100) / 255 = 180.
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t s = (shade >> shift) & 0xFF;
    const uint32_t c = (companion >> shift) & 0xFF;
    // One division of the whole sum: two rounded-down terms could fall one short.
    pixel |= ((s * (255 - a) + c * a) / 255) << shift;
  }
  return pixel;
}
