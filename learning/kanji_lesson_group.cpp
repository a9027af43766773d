/*
 * Reads a lesson's records by index without copying them; the accessors go through one
 * bounds-checked lookup, so a missing lesson or an index past the end gives null.
 */
#include "learning/kanji_lesson_group.h"

uint32_t KanjiLessonGroup::count() const {
  return lesson_ != nullptr && lesson_->first != nullptr ? lesson_->count : 0;
}

const KanjiRecord* KanjiLessonGroup::record(uint32_t i) const { return i < count() ? lesson_->first[i] : nullptr; }

const char* KanjiLessonGroup::kanji(uint32_t i) const {
  const KanjiRecord* r = record(i);
  return r != nullptr ? r->kanji : nullptr;
}

const char* KanjiLessonGroup::keyword(uint32_t i) const {
  const KanjiRecord* r = record(i);
  return r != nullptr ? r->keyword : nullptr;
}

const char* KanjiLessonGroup::reading(uint32_t i) const {
  const KanjiRecord* r = record(i);
  return r != nullptr ? r->reading : nullptr;
}

// k runs across the three lists as one sequence, and null texts use up no number: with two stories
// and one meaning note, k = 2 gives the note.
const char* KanjiLessonGroup::text(uint32_t i, uint32_t k) const {
  const KanjiRecord* r = record(i);
  if (r == nullptr) return nullptr;
  for (const TextList* list : {&r->stories, &r->meaning_notes, &r->remarks}) {
    if (list->items == nullptr) continue;
    for (uint32_t j = 0; j < list->count; ++j) {
      if (list->items[j] != nullptr && k-- == 0) return list->items[j];
    }
  }
  return nullptr;
}
