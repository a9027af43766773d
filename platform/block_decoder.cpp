#include "platform/block_decoder.h"

#include <algorithm>
#include <cstring>

namespace {

// Codes of up to LOOKUP_BITS bits are resolved by one table look-up; longer
// codes (rare: they belong to the rarest symbols) take the canonical walk.
constexpr int LOOKUP_BITS = 11;
constexpr uint32_t LOOKUP_SIZE = 1u << LOOKUP_BITS;

// The canonical code of one block. A table entry is symbol << 4 | length for
// a code of at most LOOKUP_BITS bits; 0 means "longer code or no code".
struct PrefixCode {
  uint16_t table[LOOKUP_SIZE];
  uint16_t count[BLOCK_MAX_CODE_LENGTH + 1];
  uint16_t sorted[BLOCK_SYMBOLS];  // length ascending, then symbol descending
  int max_length;
  int symbol_count;
};

bool build_code(const uint16_t lengths[BLOCK_SYMBOLS], PrefixCode& code) {
  std::memset(code.count, 0, sizeof code.count);
  int max_length = 0;
  int total = 0;
  for (int s = 0; s < BLOCK_SYMBOLS; ++s) {
    const int len = lengths[s];
    if (len == 0) continue;
    if (len > BLOCK_MAX_CODE_LENGTH) return false;
    ++code.count[len];
    ++total;
    max_length = std::max(max_length, len);
  }
  if (total == 0) return false;

  // Reject over-full length sets. `left` counts the unused codes of the
  // current length; once it exceeds the symbol count it can never run out, so
  // it is capped to stay small even at length 319.
  int32_t left = 1;
  for (int len = 1; len <= max_length; ++len) {
    left = 2 * left - code.count[len];
    if (left < 0) return false;
    if (left > BLOCK_SYMBOLS) left = BLOCK_SYMBOLS + 1;
  }

  uint16_t next[BLOCK_MAX_CODE_LENGTH + 1];
  uint16_t offset = 0;
  for (int len = 1; len <= max_length; ++len) {
    next[len] = offset;
    offset = static_cast<uint16_t>(offset + code.count[len]);
  }
  for (int s = BLOCK_SYMBOLS - 1; s >= 0; --s) {
    if (lengths[s] != 0) code.sorted[next[lengths[s]]++] = static_cast<uint16_t>(s);
  }
  code.max_length = max_length;
  code.symbol_count = total;

  std::memset(code.table, 0, sizeof code.table);
  uint32_t value = 0;
  int previous = lengths[code.sorted[0]];
  for (int i = 0; i < total; ++i) {
    const int symbol = code.sorted[i];
    const int len = lengths[symbol];
    if (len > LOOKUP_BITS) break;
    if (i > 0) value = (value + 1) << (len - previous);
    previous = len;
    const uint32_t first = value << (LOOKUP_BITS - len);
    const uint32_t span = 1u << (LOOKUP_BITS - len);
    const uint16_t entry = static_cast<uint16_t>(symbol << 4 | len);
    std::fill(code.table + first, code.table + first + span, entry);
  }
  return true;
}

// Walks the canonical code one bit at a time from bit `pos`. `d` is the
// position of the bits read so far among the codes of the current length
// that are not yet taken by shorter symbols; the longer symbols use the first
// of those prefixes, so a `d` past the symbols still to come leads nowhere.
int walk_symbol(const PrefixCode& code, const uint8_t* bits, uint32_t bit_count, uint64_t& pos) {
  int d = 0;
  int index = 0;
  int remaining = code.symbol_count;
  for (int len = 1; len <= code.max_length; ++len) {
    if (pos >= bit_count) return -1;
    d = 2 * d + ((bits[pos >> 3] >> (7 - (pos & 7))) & 1);
    ++pos;
    const int n = code.count[len];
    if (d < n) return code.sorted[index + d];
    d -= n;
    index += n;
    remaining -= n;
    if (d >= remaining) return -1;
  }
  return -1;
}

inline uint64_t load_be64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return __builtin_bswap64(v);
}

// Most-significant-first bit buffer: `buf` holds `avail` valid bits at its
// top; past the end of the data it is fed zeros, which the bit count check
// turns into an error if a code ever uses them.
struct BitReader {
  const uint8_t* begin;
  const uint8_t* p;
  const uint8_t* end;
  uint64_t buf = 0;
  int avail = 0;

  void refill() {
    if (end - p >= 8) {
      buf |= load_be64(p) >> avail;
      p += (63 - avail) >> 3;
      avail |= 56;
    } else {
      while (avail <= 56) {
        const uint64_t byte = p < end ? *p++ : 0;
        buf |= byte << (56 - avail);
        avail += 8;
      }
    }
  }

  void seek(uint64_t bit) {
    p = begin + (bit >> 3);
    buf = 0;
    avail = 0;
    refill();
    const int skip = static_cast<int>(bit & 7);
    buf <<= skip;
    avail -= skip;
  }
};

}  // namespace

void expand_code_lengths(const uint8_t* groups, uint16_t lengths[BLOCK_SYMBOLS]) {
  for (int g = 0; g < BLOCK_LENGTH_GROUPS; ++g) {
    const uint8_t* group = groups + 9 * g;
    for (int i = 0; i < 8; ++i) {
      const int high = (group[0] >> (7 - i)) & 1;
      lengths[8 * g + i] = static_cast<uint16_t>(high << 8 | group[1 + i]);
    }
  }
}

int32_t decode_block(const uint16_t lengths[BLOCK_SYMBOLS], const uint8_t* bits,
                     uint32_t bit_count, uint8_t* out, uint32_t capacity) {
  PrefixCode code;
  if (!build_code(lengths, code)) return -1;
  const uint32_t limit = std::min(capacity, BLOCK_MAX_OUTPUT);

  BitReader reader{bits, bits, bits + (static_cast<uint64_t>(bit_count) + 7) / 8};
  uint64_t consumed = 0;

  // One decoded symbol, or -1. A code that ends past bit_count is an error.
  auto next_symbol = [&]() -> int {
    const uint16_t entry = code.table[reader.buf >> (64 - LOOKUP_BITS)];
    int symbol;
    if (entry != 0) {
      const int len = entry & 15;
      reader.buf <<= len;
      reader.avail -= len;
      consumed += len;
      symbol = entry >> 4;
    } else {
      symbol = walk_symbol(code, bits, bit_count, consumed);
      if (symbol < 0) return -1;
      reader.seek(consumed);
    }
    return consumed <= bit_count ? symbol : -1;
  };

  // Every symbol yields at least one output byte (a copy's three symbols
  // yield four or more), so the output limit also bounds the symbol count.
  uint32_t n = 0;
  while (consumed < bit_count) {
    reader.refill();  // room for three look-ups of LOOKUP_BITS each
    const int symbol = next_symbol();
    if (symbol < 0) return -1;
    if (symbol < BLOCK_FIRST_COPY_SYMBOL) {
      if (n >= limit) return -1;
      out[n++] = static_cast<uint8_t>(symbol);
      continue;
    }
    if (consumed >= bit_count) return -1;
    const int hi = next_symbol();
    if (hi < 0 || consumed >= bit_count) return -1;
    const int lo = next_symbol();
    if (lo < 0) return -1;

    const uint32_t length = static_cast<uint32_t>(symbol - BLOCK_COPY_LENGTH_BIAS);
    const uint32_t source = static_cast<uint32_t>(hi) * BLOCK_SYMBOLS + static_cast<uint32_t>(lo);
    if (source >= n || length > limit - n) return -1;
    const uint32_t distance = n - source;
    uint8_t* dst = out + n;
    const uint8_t* src = out + source;
    if (distance >= 16 && capacity - n >= BLOCK_MAX_COPY + 16) {
      // Whole 16-byte chunks: each chunk reads bytes written at least 16
      // bytes earlier, and the few bytes written past the copy lie inside
      // the buffer and are overwritten by later output.
      for (uint32_t i = 0; i < length; i += 16) std::memcpy(dst + i, src + i, 16);
    } else if (distance == 1) {
      std::memset(dst, *src, length);
    } else {
      // Overlapping copies repeat the bytes they are producing.
      for (uint32_t i = 0; i < length; ++i) dst[i] = src[i];
    }
    n += length;
  }
  return static_cast<int32_t>(n);
}

bool unpack_blocks(uint32_t block_count, const uint8_t* packed, uint32_t packed_size,
                   uint8_t* out, uint32_t capacity, uint32_t& produced) {
  produced = 0;
  uint64_t pos = 0;
  uint16_t lengths[BLOCK_SYMBOLS];
  for (uint32_t b = 0; b < block_count; ++b) {
    if (packed_size - pos < BLOCK_HEADER_SIZE) return false;
    const uint8_t* block = packed + pos;
    expand_code_lengths(block, lengths);
    const uint32_t bit_count = static_cast<uint32_t>(block[360]) | static_cast<uint32_t>(block[361]) << 8 |
                               static_cast<uint32_t>(block[362]) << 16 |
                               static_cast<uint32_t>(block[363]) << 24;
    const uint64_t code_bytes = (static_cast<uint64_t>(bit_count) + 7) / 8;
    if (code_bytes > packed_size - pos - BLOCK_HEADER_SIZE) return false;
    const int32_t n = decode_block(lengths, block + BLOCK_HEADER_SIZE, bit_count, out + produced,
                                   capacity - produced);
    if (n < 0) return false;
    produced += static_cast<uint32_t>(n);
    pos += BLOCK_HEADER_SIZE + code_bytes;
  }
  return true;
}
