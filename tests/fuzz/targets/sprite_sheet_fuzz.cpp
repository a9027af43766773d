// Byte 0: first frame (low 2 bits) and extra row stride (high 4 bits);
// byte 1: frame count (low 3 bits); the rest is a sprite sheet. The wanted
// frames are decoded into buffers of exactly their size.

#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "platform/sprite_sheet_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint32_t first = data[0] & 3;
  const uint32_t pad = data[0] >> 4;
  const uint32_t count = data[1] & 7;
  const uint8_t* sheet = data + 2;
  const uint32_t sheet_size = static_cast<uint32_t>(size - 2);

  SheetHeader h;
  const SheetResult checked = check_sheet_request(sheet, sheet_size, first, count, h);
  if (checked != SheetResult::ok || count == 0) {
    FUZZ_CHECK(decode_sheet_frames(sheet, sheet_size, first, count, nullptr) == checked);
    return 0;
  }
  const uint64_t stride = static_cast<uint64_t>(h.width) + pad;
  if (stride * h.height * count > (1u << 22)) return 0;  // keep each run fast

  std::vector<std::unique_ptr<uint32_t[]>> buffers;
  std::vector<FramePixels> frames;
  for (uint32_t k = 0; k < count; ++k) {
    // The last row ends at the frame's width: a write past it is a finding.
    const size_t words = static_cast<size_t>(stride) * (h.height - 1) + h.width;
    buffers.emplace_back(new uint32_t[words]);
    frames.push_back({buffers.back().get(), static_cast<uint32_t>(stride)});
  }
  const SheetResult result = decode_sheet_frames(sheet, sheet_size, first, count, frames.data());
  FUZZ_CHECK(result == SheetResult::ok || result == SheetResult::malformed);
  return 0;
}
