#include "tools/contactsheet/slime_preview.h"

namespace art {

namespace {

struct ShadeColours {
  uint32_t light, mid, dark;
};

constexpr ShadeColours PALETTES[SHADE_PALETTE_COUNT] = {
    {0xF2E07E, 0xCCBB4F, 0x9E8F3D}, {0xE3BA56, 0xA77600, 0x5F4300},
    {0x8CE4FF, 0x2BB3E5, 0x4C747F}, {0xFFA393, 0xFF4300, 0xBC2803},
    {0xA0FFB6, 0x15D849, 0x539B65}, {0xAE86F9, 0x813FFF, 0x5119BA},
    {0x4141FF, 0x0000FF, 0x0000C0}, {0xFFFF00, 0xE6E600, 0xB0B000},
    {0xEA0000, 0xC00000, 0x860000}, {0xFFC891, 0xFF7F00, 0xB65B00},
    {0x59CF74, 0x0E9031, 0x325E3D}, {0xF2F2F2, 0xCCCCCC, 0x9E9E9E},
    {0xA0C0FF, 0x6988C6, 0x44577F},
};

}  // namespace

std::vector<uint32_t> colour_shade(const std::vector<uint8_t>& samples,
                                   const std::vector<uint32_t>& companion, int colour) {
  const ShadeColours& pal = PALETTES[colour];
  std::vector<uint32_t> out(128 * 128, 0);
  for (int py = 0; py < 128; ++py) {
    for (int px = 0; px < 128; ++px) {
      uint32_t n[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) ++n[samples[size_t(py * 4 + sy) * 512 + px * 4 + sx] & 3];
      const uint32_t k = companion[size_t(py) * 128 + px];
      const uint32_t a = k >> 24;
      uint32_t& dst = out[size_t(py) * 128 + px];
      if (n[1] + n[2] + n[3] == 0) {
        dst = k;
        continue;
      }
      // Empty samples join the strongest level; mid wins ties, then light.
      if (n[2] >= n[3]) {
        (n[1] > n[2] ? n[1] : n[2]) += n[0];
      } else {
        (n[1] >= n[3] ? n[1] : n[3]) += n[0];
      }
      uint32_t shade = 0xFF000000;
      for (int c = 0; c < 3; ++c) {
        const int s = 16 - 8 * c;
        const uint32_t v = (n[1] * ((pal.light >> s) & 255) + n[2] * ((pal.mid >> s) & 255) +
                            n[3] * ((pal.dark >> s) & 255)) >> 4;
        shade |= v << s;
      }
      if (a == 255) {
        dst = k;
        continue;
      }
      uint32_t mixed = 0xFF000000;
      for (int c = 0; c < 3; ++c) {
        const int s = 16 - 8 * c;
        mixed |= ((((shade >> s) & 255) * (255 - a) + ((k >> s) & 255) * a) / 255) << s;
      }
      dst = mixed;
    }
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
        for (int d = 0; d < 4; ++d) sum += (picture[size_t(2 * y + d / 2) * 128 + 2 * x + d % 2] >> s) & 255;
        word |= (sum / 4) << s;
      }
      out[size_t(y) * 64 + x] = word;
    }
  }
  return out;
}

}  // namespace art
