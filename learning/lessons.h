#pragma once
// Lessons: the kanji, kanji keyword and kana trainers introduce their new
// items a lesson at a time, a lesson being a small group of look-alike
// characters. When no review is due, a battle list takes the whole first
// lesson that still has a new member. Members are found by their written
// form (the kanji or the kana), and through the entry's key by their record.

#include <cstdint>

#include "learning/dictionary.h"
#include "learning/question_presenter.h"
#include "learning/review_state.h"

class MaterialEntry;

class LessonIntroduction {
 public:
  virtual ~LessonIntroduction() = default;

  // Not introduced and not out as a question (and, where the trainer holds
  // new items to a range, within it). A form the material lacks is not new.
  bool form_is_new(const char* form);
  // Starts asking the form's item; null when the form is unknown or its
  // item is out as a question already.
  MaterialEntry* ask_form(const char* form);
  bool lesson_has_new(int32_t g);
  // Every new member of lesson g joins the list as a new item.
  QuestionQueue* add_lesson_new_items(int32_t g, QuestionQueue* list);
  // The first lesson with a new member, added; null when there is none.
  QuestionQueue* add_first_new_lesson(QuestionQueue* list);

 protected:
  // The record of the form and its item index, or null.
  virtual ReviewState* lesson_record(const char* form, int32_t* item) = 0;
  virtual bool new_range_holds(int32_t item) = 0;
  virtual int32_t lesson_total() const = 0;
  virtual int32_t lesson_size(int32_t g) const = 0;
  virtual const char* lesson_member(int32_t g, int32_t k) const = 0;
};

// The lessons of the kanji trainers and of the kana trainers, as lists of
// written forms.
class KanjiLessons {
 public:
  explicit KanjiLessons(const Table<KanjiLesson>& lessons = g_kanji_lesson_list) : lessons_(lessons) {}
  int32_t count() const { return lessons_.records != nullptr ? static_cast<int32_t>(lessons_.count) : 0; }
  int32_t size(int32_t g) const { return g >= 0 && g < count() ? static_cast<int32_t>(lessons_.records[g].count) : 0; }
  const char* member(int32_t g, int32_t k) const {
    return k >= 0 && k < size(g) ? lessons_.records[g].first[k]->kanji : nullptr;
  }

 private:
  Table<KanjiLesson> lessons_;
};

// The starter vocabulary's lessons: consecutive runs of items.
class StarterLessons {
 public:
  explicit StarterLessons(const Table<StarterLesson>& lessons = g_starter_vocabulary_lesson_list)
      : lessons_(lessons) {}
  int32_t count() const { return lessons_.records != nullptr ? static_cast<int32_t>(lessons_.count) : 0; }
  const StarterLesson& at(int32_t g) const { return lessons_.records[g]; }

 private:
  Table<StarterLesson> lessons_;
};
