// Any bytes as an archive file: every entry is unpacked and read through
// the entry reader.

#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "platform/archive.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  silence_entry_reports();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WadArchive archive;
  archive.load_bytes(std::vector<uint8_t>(data, data + size), "fuzz.wad");
  ArchiveEntryReader reader;
  uint32_t sum = 0;
  for (uint32_t i = 0; i < archive.count() && i < 64; ++i) {
    if (!reader.open(archive, i)) {
      FUZZ_CHECK(reader.size() == 0);
      continue;
    }
    // Touch every byte the reader offers, and one past it.
    while (!reader.at_end()) sum += reader.read_byte();
    FUZZ_CHECK(reader.read_byte() == 0 && reader.overrun());
  }
  archive.unpack_entry(archive.count());  // one past the last entry
  return static_cast<int>(sum & 0);
}
