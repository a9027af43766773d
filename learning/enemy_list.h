#pragma once
// The enemies of one rule battle as a game-type rule composes them: at most
// 100 entries, each an enemy kind 1..84 and the entry that enemy asks, read
// back in order.

#include <array>
#include <cstddef>
#include <cstdint>

class MaterialEntry;

class EnemyEntry {
 public:
  MaterialEntry* entry() const { return entry_; }
  int32_t kind() const { return kind_; }

 private:
  friend class EnemyList;
  int32_t kind_ = 0;
  MaterialEntry* entry_ = nullptr;
};

class EnemyList {
 public:
  static constexpr int32_t CAPACITY = 100;
  static constexpr int32_t FIRST_KIND = 1;
  static constexpr int32_t LAST_KIND = 84;

  virtual ~EnemyList() = default;

  // The entry at the read position (which then advances), or null at the end.
  virtual const EnemyEntry* next();
  virtual bool at_end() const { return read_position_ >= enemy_count_; }
  virtual void rewind() { read_position_ = 0; }
  virtual void clear();
  // Ignored for a null entry, a kind outside 1..84 or a full list.
  virtual void add(MaterialEntry* entry, int32_t kind);

  int32_t enemy_count() const { return enemy_count_; }
  int32_t read_position() const { return read_position_; }

 private:
  std::array<EnemyEntry, CAPACITY> enemies_{};
  int32_t read_position_ = 0;
  int32_t enemy_count_ = 0;
};
