/*
 * Turns shade streams into 128 x 128 pictures and shrinks such pictures to 64 x 64. Both shade
 * functions count the samples of each pixel, then pick its colour from the counts. When counting
 * fails, colour_shade returns an empty vector, grey_shade a full-size picture of zeros.
 */
#include "tools/contactsheet/slime_preview.h"

#include "platform/shade_stream.h"

namespace art {

std::vector<uint32_t> colour_shade(const std::vector<uint8_t>& stream,
                                   const std::vector<uint32_t>& companion, int colour) {
  // The game's own shade functions, so the sheet shows the bank exactly as
  // the game builds it.
  std::vector<ShadeCounts> counts(SHADE_PIXEL_COUNT);
  std::vector<uint32_t> out(SHADE_PIXEL_COUNT, 0);
  // Checked up front, since the loop reads a companion word for each pixel.
  if (companion.size() < SHADE_PIXEL_COUNT ||
      !count_shade_samples(stream.data(), uint32_t(stream.size()), counts.data())) {
    return {};
  }
  for (uint32_t i = 0; i < SHADE_PIXEL_COUNT; ++i) {
    out[i] = compose_shade(shade_pixel(counts[i], g_shade_colours[colour]), companion[i]);
  }
  return out;
}

std::vector<uint32_t> grey_shade(const std::vector<uint8_t>& stream) {
  std::vector<ShadeCounts> counts(SHADE_PIXEL_COUNT);
  std::vector<uint32_t> out(SHADE_PIXEL_COUNT, 0);
  if (!count_shade_samples(stream.data(), uint32_t(stream.size()), counts.data())) return out;
  for (uint32_t i = 0; i < SHADE_PIXEL_COUNT; ++i) {
    const ShadeCounts& c = counts[i];
    // Ties go to empty, then to the lighter grey: light 2, mid 2, dark 1, empty 1 gives
    // 0xFFD0D0D0.
    if (c.empty >= c.light && c.empty >= c.mid && c.empty >= c.dark) continue;
    out[i] = c.light >= c.mid && c.light >= c.dark ? 0xFFD0D0D0u : c.mid >= c.dark ? 0xFF909090u : 0xFF505050u;
  }
  return out;
}

std::vector<uint32_t> half_size(const std::vector<uint32_t>& picture) {
  std::vector<uint32_t> out(64 * 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint32_t word = 0;
      for (int s = 0; s < 32; s += 8) {
        uint32_t sum = 0;
        // Bit 1 of d picks the row, bit 0 the column; 255, 255, 255, 0 average to 191, rounded
        // down.
        for (int d = 0; d < 4; ++d) sum += (picture[size_t(2 * y + d / 2) * 128 + 2 * x + d % 2] >> s) & 255;
        word |= (sum / 4) << s;
      }
      out[size_t(y) * 64 + x] = word;
    }
  }
  return out;
}

}  // namespace art
