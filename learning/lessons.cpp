/*
 * Finds the first lesson that still has a new member and queues its new members. A form leads
 * through the trainer's lesson_record to a review record, whose state decides whether it is new
 * and which is then set to being asked.
 */
#include "learning/lessons.h"

bool LessonIntroduction::form_is_new(const char* form) {
  int32_t item = -1;
  const ReviewState* r = lesson_record(form, &item);
  if (r == nullptr || !new_range_holds(item)) return false;
  return r->being_asked == 0 && !r->is_learned();
}

// Does not test the range or whether the item is learned; add_lesson_new_items checks form_is_new
// first.
MaterialEntry* LessonIntroduction::ask_form(const char* form) {
  int32_t item = -1;
  ReviewState* r = lesson_record(form, &item);
  if (r == nullptr || r->being_asked != 0) return nullptr;
  r->start_asking(0);
  return r->entry;
}

bool LessonIntroduction::lesson_has_new(int32_t g) {
  const int32_t n = lesson_size(g);
  for (int32_t k = 0; k < n; ++k) {
    if (form_is_new(lesson_member(g, k))) return true;
  }
  return false;
}

QuestionQueue* LessonIntroduction::add_lesson_new_items(int32_t g, QuestionQueue* list) {
  const int32_t n = lesson_size(g);
  for (int32_t k = 0; k < n; ++k) {
    const char* form = lesson_member(g, k);
    if (!form_is_new(form)) continue;
    if (MaterialEntry* e = ask_form(form)) list->add(e, PRESENT_NEW);
  }
  return list;
}

// When no lesson qualifies, the list is left untouched.
QuestionQueue* LessonIntroduction::add_first_new_lesson(QuestionQueue* list) {
  const int32_t lessons = lesson_total();
  for (int32_t g = 0; g < lessons; ++g) {
    if (lesson_has_new(g)) return add_lesson_new_items(g, list);
  }
  return nullptr;
}
