#pragma once
// Hand-built blocks and entries for the archive tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/block_decoder.h"

// A block from explicit code lengths and a string of '0'/'1' code bits.
struct BlockFixture {
  uint16_t lengths[BLOCK_SYMBOLS] = {};
  std::string bits;
  uint32_t bit_count_override = 0;  // when non-zero, written as N instead
  bool override_bit_count = false;

  BlockFixture& length(int symbol, uint16_t len) {
    lengths[symbol] = len;
    return *this;
  }
  BlockFixture& with_bits(std::string b) {
    bits = std::move(b);
    return *this;
  }

  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> out(BLOCK_HEADER_SIZE, 0);
    for (int g = 0; g < BLOCK_LENGTH_GROUPS; ++g) {
      for (int i = 0; i < 8; ++i) {
        const uint16_t len = lengths[8 * g + i];
        out[9 * g] = static_cast<uint8_t>(out[9 * g] | ((len >> 8) & 1) << (7 - i));
        out[9 * g + 1 + i] = static_cast<uint8_t>(len & 0xFF);
      }
    }
    const uint32_t n = override_bit_count ? bit_count_override : static_cast<uint32_t>(bits.size());
    for (int k = 0; k < 4; ++k) out[360 + k] = static_cast<uint8_t>(n >> (8 * k));
    for (size_t b = 0; b < bits.size(); b += 8) {
      uint8_t byte = 0;
      for (size_t k = 0; k < 8; ++k) {
        byte = static_cast<uint8_t>(byte << 1 | (b + k < bits.size() && bits[b + k] == '1'));
      }
      out.push_back(byte);
    }
    return out;
  }
};

inline void append_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// An entry: header (packed length, size field, block count) and the blocks.
inline std::vector<uint8_t> entry_of(uint32_t size_field, const std::vector<std::vector<uint8_t>>& blocks) {
  std::vector<uint8_t> packed;
  for (const auto& b : blocks) packed.insert(packed.end(), b.begin(), b.end());
  std::vector<uint8_t> out;
  append_u32(out, static_cast<uint32_t>(packed.size()));
  append_u32(out, size_field);
  append_u32(out, static_cast<uint32_t>(blocks.size()));
  out.insert(out.end(), packed.begin(), packed.end());
  return out;
}

inline std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The minimal block: "a" and "b" of length 1, bits 1001.
inline BlockFixture abba_block() {
  BlockFixture f;
  f.length('a', 1).length('b', 1).with_bits("1001");
  return f;
}

// "b" 00, "a" 01, 1 10, 256 110, 0 111: a, b, copy 4 from position 0.
inline BlockFixture ababab_block() {
  BlockFixture f;
  f.length('a', 2).length('b', 2).length(1, 2).length(256, 3).length(0, 3);
  f.with_bits("0100110111111");
  return f;
}

inline std::vector<uint8_t> text_bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}
