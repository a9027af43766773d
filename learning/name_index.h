#pragma once
// Open-addressing index of text keys: djb2 over the key's bytes taken as
// signed chars, linear probing with wrap-around. Filing never checks for an
// equal key, so a key filed twice takes two slots and a lookup finds the
// first one on its probe path.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/owned_array.h"

inline constexpr uint32_t NAME_INDEX_SLOTS = 65536;

// h = h * 33 + byte from 5381, with bytes 0x80..0xFF counting as -128..-1
// and the arithmetic wrapping at 32 bits.
uint32_t name_hash(const char* key);

template <typename Value>
class NameIndex {
 public:
  explicit NameIndex(uint32_t size = NAME_INDEX_SLOTS)
      : slots_(size == 0 ? 1 : size), tags_(slots_.size(), 0), memo_(MEMO_SIZE, 0) {}

  NameIndex(const NameIndex&) = delete;
  NameIndex& operator=(const NameIndex&) = delete;

  uint32_t size() const { return static_cast<uint32_t>(slots_.size()); }
  void clear() {
    for (Slot& s : slots_) s = Slot{};
    std::fill(tags_.begin(), tags_.end(), 0);
    std::fill(memo_.begin(), memo_.end(), 0);
    filed_ = 0;
  }
  uint32_t filed() const { return filed_; }

  // Files a copy of the key in the first empty slot of its probe path.
  // False, and nothing filed, for a null key or when every slot is taken.
  bool file(const char* key, Value value) {
    if (key == nullptr) return false;
    const uint32_t n = size();
    const uint32_t hash = name_hash(key);
    uint32_t slot = hash % n;
    for (uint32_t probe = 0; probe < n; ++probe) {
      Slot& s = slots_[slot];
      if (!s.key) {
        s.key = copy_text(key);
        s.value = value;
        tags_[slot] = tag_of(hash);
        ++filed_;
        return true;
      }
      slot = slot + 1 == n ? 0 : slot + 1;
    }
    return false;
  }

  // The slot holding the key, first on its probe path, or -1. An empty slot
  // ends the search, and so does a full circle of probes.
  int32_t slot_of(const char* key) const {
    if (key == nullptr) return -1;
    const uint32_t n = size();
    const uint32_t hash = name_hash(key);
    const uint32_t tag = tag_of(hash);
    // A key found before is found again at once: the first slot holding a
    // key stays the first, as slots are only ever filled after it.
    uint32_t& memo = memo_[(hash * 2654435761u) >> (32 - MEMO_BITS)];
    if (memo != 0 && tags_[memo - 1] == tag && std::strcmp(slots_[memo - 1].key.get(), key) == 0) {
      return static_cast<int32_t>(memo - 1);
    }
    uint32_t slot = hash % n;
    for (uint32_t probe = 0; probe < n; ++probe) {
      // Short keys (a kanji is two bytes) hash into long runs of filled
      // slots; the slots' hashes, kept apart, settle most probes without
      // touching the texts.
      const uint32_t t = tags_[slot];
      if (t == 0) return -1;
      if (t == tag && std::strcmp(slots_[slot].key.get(), key) == 0) {
        memo = slot + 1;
        return static_cast<int32_t>(slot);
      }
      slot = slot + 1 == n ? 0 : slot + 1;
    }
    return -1;
  }

  // The value filed under the key, or `missing`.
  Value find(const char* key, Value missing = Value{}) const {
    const int32_t slot = slot_of(key);
    return slot < 0 ? missing : slots_[static_cast<uint32_t>(slot)].value;
  }

 private:
  struct Slot {
    std::unique_ptr<char[]> key;
    Value value{};
  };
  // A filled slot's tag is its key's hash with the low bit set, never 0; an
  // empty slot's is 0. Equal tags still need equal texts.
  static uint32_t tag_of(uint32_t hash) { return hash | 1u; }

  static constexpr uint32_t MEMO_BITS = 13;
  static constexpr size_t MEMO_SIZE = size_t{1} << MEMO_BITS;

  std::vector<Slot> slots_;
  std::vector<uint32_t> tags_;
  // Slot + 1 of keys found lately, by their hash; 0 for none.
  mutable std::vector<uint32_t> memo_;
  uint32_t filed_ = 0;
};
