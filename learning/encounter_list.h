#pragma once
// The enemies of one rule battle: up to 100 {enemy kind, question} entries
// in fighting order, with a cursor that the battle moves as it spawns them.
// A game-type rule composes the list; the rule battle takes it in order.

#include <array>
#include <cstddef>
#include <cstdint>

class QuestionPresenter;

// Enemy kinds of rule battles; kind 0 is the ordinary enemy and never
// appears in a list.
inline constexpr int32_t RULE_KIND_FIRST = 1;
inline constexpr int32_t RULE_KIND_LAST = 84;

class EncounterEntry {
 public:
  QuestionPresenter* question() const { return question_; }
  int32_t kind() const { return kind_; }

 private:
  friend class EncounterList;
  int32_t kind_ = 0;
  QuestionPresenter* question_ = nullptr;
};

class EncounterList {
 public:
  static constexpr int32_t CAPACITY = 100;

  // The entry at the cursor, which then moves on; null at the end.
  EncounterEntry* next();
  bool at_end() const { return cursor_ >= count_; }
  void rewind() { cursor_ = 0; }
  void clear() { count_ = cursor_ = 0; }
  // Refuses an empty question, a full list and a kind outside 1..84;
  // true when the entry was added.
  bool add(QuestionPresenter* question, int32_t kind);

  int32_t count() const { return count_; }
  int32_t cursor() const { return cursor_; }
  bool full() const { return count_ >= CAPACITY; }
  // The i-th entry in fighting order, or null.
  const EncounterEntry* at(int32_t i) const { return i >= 0 && i < count_ ? &entries_[static_cast<size_t>(i)] : nullptr; }

 private:
  std::array<EncounterEntry, CAPACITY> entries_{};
  int32_t cursor_ = 0;
  int32_t count_ = 0;
};
