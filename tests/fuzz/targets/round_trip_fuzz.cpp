// Any bytes packed as an entry, and as the pixels of a sprite sheet, must
// decode to themselves.

#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "platform/archive.h"
#include "platform/sprite_sheet_decoder.h"
#include "tools/codec/sprite_sheet_encoder.h"
#include "tools/codec/wad_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  WadArchive archive;
  archive.load_bytes(pack_archive({bytes, {}}), "round-trip.wad");
  FUZZ_CHECK(archive.count() == 2);
  const uint8_t* out = archive.unpack_entry(0);
  FUZZ_CHECK(out != nullptr && archive.current_size() == size);
  FUZZ_CHECK(size == 0 || std::memcmp(out, data, size) == 0);

  // The same bytes as 32-bit pixels of one frame per row of 4 pixels; the
  // first byte picks how many distinct values there are, so that both the
  // palette and the raw form are reached.
  const size_t n = size / 4;
  if (n == 0) return 0;
  std::vector<uint32_t> pixels(n);
  std::memcpy(pixels.data(), data, n * 4);
  const uint32_t keep = data[0] & 1 ? 0xFFFFFFFFu : 0x0303030Fu;
  for (auto& p : pixels) p &= keep;
  const std::vector<uint8_t> sheet = encode_sprite_sheet(1, 1, static_cast<uint32_t>(n), pixels);
  std::vector<uint32_t> decoded(n);
  std::vector<FramePixels> frames(n);
  for (size_t k = 0; k < n; ++k) frames[k] = {&decoded[k], 1};
  FUZZ_CHECK(decode_sheet_frames(sheet.data(), static_cast<uint32_t>(sheet.size()), 0, static_cast<uint32_t>(n),
                                 frames.data()) == SheetResult::ok);
  FUZZ_CHECK(decoded == pixels);
  return 0;
}
