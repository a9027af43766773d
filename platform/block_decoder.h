#pragma once
// The packed blocks of archive entries: 320-symbol canonical prefix codes
// whose symbols are literal bytes, copy lengths and copy positions.
//
// Block layout: 360 bytes of 9-bit code lengths (40 groups of 9 bytes: a byte
// of high bits, most significant bit for the group's first symbol, then the
// eight low bytes), a 32-bit little-endian bit count N, then (N + 7) / 8 bytes
// of code bits, read most significant bit first.

#include <cstdint>

inline constexpr int BLOCK_SYMBOLS = 320;
inline constexpr int BLOCK_LENGTH_GROUPS = 40;
inline constexpr uint32_t BLOCK_LENGTHS_SIZE = 360;
inline constexpr uint32_t BLOCK_HEADER_SIZE = 364;  // lengths + bit count
inline constexpr int BLOCK_MAX_CODE_LENGTH = 319;
// A copy position is hi * 320 + lo with hi, lo < 320, so a block can address
// exactly this many bytes of its own output.
inline constexpr uint32_t BLOCK_MAX_OUTPUT = 102400;
inline constexpr int BLOCK_FIRST_COPY_SYMBOL = 256;
inline constexpr int BLOCK_COPY_LENGTH_BIAS = 252;  // copy length = symbol - 252
inline constexpr int BLOCK_MIN_COPY = 4;
inline constexpr int BLOCK_MAX_COPY = 67;

// Expands the 40 length groups at `groups` into 320 lengths (0..511).
void expand_code_lengths(const uint8_t* groups, uint16_t lengths[BLOCK_SYMBOLS]);

// Decodes one block: `bits` holds (bit_count + 7) / 8 bytes. The output goes
// to out[0..capacity); copies read only this block's own output. Returns the
// number of bytes produced, or -1 when the block is invalid (a length above
// 319, no symbol at all, an over-full code, bits that lead to no symbol or run
// past bit_count, a copy without both position symbols, a copy source outside
// the output so far, more than 102,400 bytes or more than `capacity`).
int32_t decode_block(const uint16_t lengths[BLOCK_SYMBOLS], const uint8_t* bits,
                     uint32_t bit_count, uint8_t* out, uint32_t capacity);

// Decodes `block_count` consecutive blocks from packed[0..packed_size),
// appending each block's output to out[0..capacity). Returns false when a
// block does not fit in the packed bytes or is invalid. `produced` receives
// the bytes written.
bool unpack_blocks(uint32_t block_count, const uint8_t* packed, uint32_t packed_size,
                   uint8_t* out, uint32_t capacity, uint32_t& produced);
