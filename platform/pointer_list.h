#pragma once
// A growable array of pointers that it does not own. Lists are built once,
// when a course or a material is set up, and freed with their owner, so there
// is no removal and the array never shrinks.

#include <algorithm>
#include <cstdint>
#include <memory>

template <typename T>
class PointerList {
 public:
  static constexpr uint32_t DEFAULT_CAPACITY = 16;

  // A start of 0 would never grow by doubling, so it is taken as 1.
  explicit PointerList(uint32_t capacity = DEFAULT_CAPACITY)
      : capacity_(std::max<uint32_t>(capacity, 1)), items_(new T*[capacity_]()) {}

  // Appending to a full array doubles it and moves the pointers over in order.
  void append(T* p) {
    if (count_ == capacity_) {
      const uint32_t grown = capacity_ * 2;
      std::unique_ptr<T*[]> bigger(new T*[grown]());
      std::copy(items_.get(), items_.get() + count_, bigger.get());
      items_ = std::move(bigger);
      capacity_ = grown;
    }
    items_[count_++] = p;
  }

  uint32_t count() const { return count_; }
  uint32_t capacity() const { return capacity_; }
  bool empty() const { return count_ == 0; }
  // Slots at or past count() read as null.
  T* at(uint32_t i) const { return i < count_ ? items_[i] : nullptr; }
  T* operator[](uint32_t i) const { return at(i); }

  T* const* begin() const { return items_.get(); }
  T* const* end() const { return items_.get() + count_; }

 private:
  uint32_t capacity_;
  uint32_t count_ = 0;
  std::unique_ptr<T*[]> items_;
};
