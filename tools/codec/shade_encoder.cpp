#include "tools/codec/shade_encoder.h"

namespace {

constexpr uint32_t MAX_RUN = 16383;  // 14 bits of run length in a pair

}  // namespace

std::vector<uint8_t> encode_shade_stream(std::span<const uint8_t> samples) {
  if (samples.size() != SHADE_SAMPLE_COUNT) return {};
  for (uint8_t s : samples) {
    if (s > 3) return {};
  }
  size_t t = 0;
  while (t < samples.size() && samples[t] == 0) ++t;
  // Trailing empty samples need no pairs: samples past the runs are empty.
  size_t end = samples.size();
  while (end > t && samples[end - 1] == 0) --end;

  std::vector<uint8_t> out;
  const uint32_t leading = static_cast<uint32_t>(t);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(leading >> (8 * k)));
  while (t < end) {
    const uint8_t index = samples[t];
    size_t run = 1;
    while (t + run < end && samples[t + run] == index && run < MAX_RUN) ++run;
    const uint32_t word = static_cast<uint32_t>(run) << 2 | index;
    out.push_back(static_cast<uint8_t>(word >> 8));
    out.push_back(static_cast<uint8_t>(word & 0xFF));
    t += run;
  }
  // Two bytes that end every shade entry and are never read.
  out.push_back(0);
  out.push_back(0);
  return out;
}
