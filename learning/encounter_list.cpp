/*
 * Appends checked entries at count_ and hands them out in that order, as pointers into the fixed
 * array that a later refill overwrites.
 */
#include "learning/encounter_list.h"

EncounterEntry* EncounterList::next() {
  if (at_end()) return nullptr;
  return &entries_[static_cast<size_t>(cursor_++)];
}

bool EncounterList::add(QuestionPresenter* question, int32_t kind) {
  if (question == nullptr || full() || kind < RULE_KIND_FIRST || kind > RULE_KIND_LAST) return false;
  EncounterEntry& e = entries_[static_cast<size_t>(count_++)];
  e.kind_ = kind;
  e.question_ = question;
  return true;
}
