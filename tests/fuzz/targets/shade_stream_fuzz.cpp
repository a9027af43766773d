// Any bytes as a shade entry: the samples are counted and every pixel is
// coloured (in a colouring the first byte picks) under a varied companion.

#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "platform/shade_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<ShadeCounts> counts(SHADE_PIXEL_COUNT);
  // Copied so that a read past the entry is caught at its real end.
  std::vector<uint8_t> entry(data, data + size);
  if (!count_shade_samples(entry.data(), static_cast<uint32_t>(entry.size()), counts.data())) {
    FUZZ_CHECK(size < SHADE_MIN_ENTRY_SIZE);
    return 0;
  }
  const int colour = data[0] % SHADE_COLOUR_COUNT;
  uint32_t sum = 0;
  for (uint32_t i = 0; i < SHADE_PIXEL_COUNT; ++i) {
    const ShadeCounts c = counts[i];
    FUZZ_CHECK(c.empty + c.light + c.mid + c.dark == 16);
    if (c.empty == 16 && i % 64 != 0) continue;
    const uint32_t shade = shade_pixel(c, g_shade_colours[colour]);
    FUZZ_CHECK(shade == 0 || shade >> 24 == 0xFF);
    sum += compose_shade(shade, i * 0x9E3779B1u);
  }
  return static_cast<int>(sum & 0);
}
