#pragma once
// The course plans of the program: a simple plan for the one-material game
// types and ten course plans, static objects that each game's course
// builder fills with the trainers it made. Each course is described by its
// recipe: which trainers go into which encounter set, which decks are made
// anew before every battle (some depend on whether all the katakana or
// hiragana are learned), how the hero's level is counted and which status
// lines it writes.

#include <array>
#include <cstdint>

#include "learning/course_plan.h"
#include "learning/material_trainers.h"

// The trainers of the running course, by class. The course builder puts
// each trainer it makes here; freeing the course clears them.
class CourseTrainers {
 public:
  template <typename T>
  void put(T* trainer) {
    by_kind_[static_cast<size_t>(T::KIND)] = trainer;
  }
  void set(TrainerKind kind, MaterialTrainer* trainer) { by_kind_[static_cast<size_t>(kind)] = trainer; }
  template <typename T>
  T* get() const {
    return static_cast<T*>(by_kind_[static_cast<size_t>(T::KIND)]);
  }
  MaterialTrainer* operator[](TrainerKind kind) const { return by_kind_[static_cast<size_t>(kind)]; }
  void clear() { by_kind_.fill(nullptr); }

 private:
  std::array<MaterialTrainer*, TRAINER_KIND_COUNT> by_kind_{};
};

extern CourseTrainers g_course_trainers;

// When a deck source joins its deck ("kata done": every katakana learned).
enum class DeckCondition : uint8_t { ALWAYS, KATA_DONE, HIRA_DONE, KATA_NOT_DONE, HIRA_NOT_DONE, NEITHER_DONE };

struct DeckSource {
  TrainerKind kind;
  DeckCondition when;
};

// A deck made anew before every battle (emptied, then the sources whose
// condition holds appended in order), or one left as it is.
struct DeckRecipe {
  bool rebuilt;
  uint8_t count;
  std::array<DeckSource, 4> sources;
};

struct SetRecipe {
  uint8_t count;
  std::array<TrainerKind, 3> trainers;
};

enum class LevelForm : uint8_t { KANJI, KANA_THEN_KANJI, KANA_THEN_KANJI_AND_READINGS, LATE_KANJI_AND_READINGS };

enum class LineKind : uint8_t { COUNT, KATAKANA, HIRAGANA };

struct LineRecipe {
  LineKind kind;
  const char* format;  // for a count: the format of the trainer's learned count
  TrainerKind trainer;
};

struct CourseRecipe {
  const char* class_name;
  // The trainer lists of the normal, sea, cave and book sets.
  std::array<SetRecipe, CoursePlan::PLACES> sets;
  // The third decks, then the second decks, of the normal, sea, cave and
  // book sets.
  std::array<DeckRecipe, 2 * CoursePlan::PLACES> decks;
  LevelForm level;
  TrainerKind level_trainer;  // for the kanji form
  uint8_t line_count;
  std::array<LineRecipe, 6> lines;
  bool kana_lines_with_blank;
};

class Course final : public CoursePlan {
 public:
  explicit Course(const CourseRecipe& recipe) : recipe_(recipe) {}

  // The builder's part: the sets emptied, then each trainer of the recipe
  // (that the course has) added to its set and first deck.
  void fill_sets(const CourseTrainers& trainers = g_course_trainers);
  // Every asking ended, then the recipe's decks made anew.
  void prepare_battle() override;
  int32_t hero_level() override;
  int32_t progress_lines(ProgressLines& lines) override;

  const CourseRecipe& recipe() const { return recipe_; }

 private:
  bool holds(DeckCondition when) const;

  const CourseRecipe& recipe_;
};

// The plan of the one-material game types whose third deck is the kana
// drill of the input style: kana touch-typing when it is chosen, else the
// romaji-to-kana entry. No game type makes it current.
class KanaInputCoursePlan final : public SimpleCoursePlan {
 public:
  QuestionChooser* normal_third_deck() override;
};

// The static plans, in the order they are built.
extern SimpleCoursePlan g_storyless_course;
extern KanaInputCoursePlan g_kana_input_course;
extern CoursePlan g_plain_course;
extern Course g_course_easy_no_kana;
extern Course g_course_easy_kanji_first;
extern Course g_course_easy_kana_first;
extern Course g_course_normal_no_kana;
extern Course g_course_normal_kanji_first;
extern Course g_course_standard_with_kana;
extern Course g_course_standard_no_kana;
extern Course g_course_normal_kana_first;
extern Course g_course_language_basics;
extern Course g_course_best_guess_readings;

inline constexpr int COURSE_COUNT = 10;
// The ten courses in the order above.
const std::array<Course*, COURSE_COUNT>& courses();
