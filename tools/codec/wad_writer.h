#pragma once
// Packing entries into the archive file format that WadArchive reads: each
// entry is a 12-byte header (packed length, unpacked size, block count)
// followed by its blocks; an archive is its entries one after another.

#include <cstdint>
#include <span>
#include <vector>

// One entry: header and blocks. The bytes are cut into blocks of at most
// 102,400 bytes; an empty entry is a header of zeros and no block.
std::vector<uint8_t> pack_entry(std::span<const uint8_t> bytes);

// The whole file image of an archive holding `entries` as entries 0, 1, ...
std::vector<uint8_t> pack_archive(const std::vector<std::vector<uint8_t>>& entries);
