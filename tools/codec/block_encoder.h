#pragma once
// One block of an archive entry: LZ copies found through hash chains, then a
// canonical prefix code over the 320 symbols (bytes, copy lengths, copy
// positions) built from the symbol counts.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/block_decoder.h"

using CodeLengths = std::array<uint16_t, BLOCK_SYMBOLS>;

// Lengths of an optimal prefix code for the counts, no code longer than
// `max_length` (at most 64). Absent symbols get 0; a lone symbol gets 1.
CodeLengths huffman_code_lengths(const std::array<uint32_t, BLOCK_SYMBOLS>& counts,
                                 int max_length = 32);

// Codes of a length set in the canonical order (length ascending, equal
// lengths by symbol descending); codes[s] holds the code of symbol s in its
// low lengths[s] bits. The lengths must not be over-full, nor above 64.
std::array<uint64_t, BLOCK_SYMBOLS> canonical_codes(const CodeLengths& lengths);

// The block for `bytes` (1 to 102,400 bytes).
std::vector<uint8_t> encode_block(std::span<const uint8_t> bytes);
