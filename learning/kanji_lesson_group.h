#pragma once
// A lesson of look-alike kanji as the group a kanji detail box shows: each
// record's kanji, keyword and reading, and its story, meaning notes and
// remarks in that order.

#include <cstdint>

#include "learning/dictionary.h"
#include "shell/detail_choice_box.h"

class KanjiLessonGroup : public KanjiGroup {
 public:
  // The lesson is not copied; null is an empty group.
  explicit KanjiLessonGroup(const KanjiLesson* lesson) : lesson_(lesson) {}

  uint32_t count() const override;
  const char* kanji(uint32_t i) const override;
  const char* keyword(uint32_t i) const override;
  const char* reading(uint32_t i) const override;
  const char* text(uint32_t i, uint32_t k) const override;

 private:
  const KanjiRecord* record(uint32_t i) const;

  const KanjiLesson* lesson_;
};
