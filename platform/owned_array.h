#pragma once
// Fixed arrays of slots that own what they point to: the name-hash tables of
// the learning materials hold copied key texts with a value each. An empty
// slot holds null. All slots go with the array.

#include <cstdint>
#include <cstring>
#include <memory>

template <typename Owned = char[]>
class OwnedArray {
 public:
  struct Slot {
    std::unique_ptr<Owned> owned;
    uint32_t value = 0;
    bool empty() const { return owned == nullptr; }
  };

  explicit OwnedArray(uint32_t count) : count_(count), slots_(new Slot[count]) {}
  // Array elements are destroyed from the last to the first, so the slots
  // free what they hold in that order, then the array goes.
  ~OwnedArray() = default;
  OwnedArray(const OwnedArray&) = delete;
  OwnedArray& operator=(const OwnedArray&) = delete;

  uint32_t count() const { return count_; }
  Slot& operator[](uint32_t i) { return slots_[i]; }
  const Slot& operator[](uint32_t i) const { return slots_[i]; }

 private:
  uint32_t count_;
  std::unique_ptr<Slot[]> slots_;
};

// A copy of a zero-terminated text, owned by the caller (a key of a slot).
inline std::unique_ptr<char[]> copy_text(const char* text) {
  const size_t n = std::strlen(text) + 1;
  std::unique_ptr<char[]> copy(new char[n]);
  std::memcpy(copy.get(), text, n);
  return copy;
}

// One owned byte array, possibly none.
using OwnedBuffer = std::unique_ptr<uint8_t[]>;
