#pragma once
// Course plans tell the battle which questions a course asks where. For
// each of four encounter sets (the normal one, the sea, the book in hand and
// the dark caves) a plan names a trainer and three decks: the battle gives
// the trainer's battle list to its first enemy group and the decks to the
// others. A plan also answers the hero's level and the course's lines of
// the status window.
//
// A question source is a deck or a trainer (its first six operations).

#include <array>
#include <cstddef>
#include <cstdint>

#include "learning/deck_list.h"

class MaterialTrainer;
class RecordManager;

inline constexpr int PROGRESS_LINES = 8;
inline constexpr int PROGRESS_LINE_SIZE = 64;
using ProgressLines = char[PROGRESS_LINES][PROGRESS_LINE_SIZE];

class CoursePlanBase {
 public:
  virtual ~CoursePlanBase() = default;

  virtual MaterialTrainer* normal_trainer() = 0;
  virtual QuestionChooser* normal_first_deck() { return nullptr; }
  virtual QuestionChooser* normal_second_deck() { return nullptr; }
  virtual QuestionChooser* normal_third_deck() { return nullptr; }
  virtual MaterialTrainer* sea_trainer() { return nullptr; }
  virtual QuestionChooser* sea_first_deck() { return nullptr; }
  virtual QuestionChooser* sea_second_deck() { return nullptr; }
  virtual QuestionChooser* sea_third_deck() { return nullptr; }
  virtual MaterialTrainer* book_trainer() { return nullptr; }
  virtual QuestionChooser* book_first_deck() { return nullptr; }
  virtual QuestionChooser* book_second_deck() { return nullptr; }
  virtual QuestionChooser* book_third_deck() { return nullptr; }
  virtual MaterialTrainer* cave_trainer() { return normal_trainer(); }
  virtual QuestionChooser* cave_first_deck() { return normal_first_deck(); }
  virtual QuestionChooser* cave_second_deck() { return normal_second_deck(); }
  virtual QuestionChooser* cave_third_deck() { return normal_third_deck(); }
  virtual RecordManager* record_manager() = 0;
  // Ends every asking of the course before a battle.
  virtual void prepare_battle();
  virtual int32_t hero_level() { return 1; }
  // Writes the course's status lines into the first buffers; the count.
  virtual int32_t progress_lines(ProgressLines&) { return 0; }
};

// The plan of the one-material game types: one trainer, which is also its
// own first deck, and a side trainer as the third deck.
class SimpleCoursePlan : public CoursePlanBase {
 public:
  MaterialTrainer* normal_trainer() override { return main_trainer; }
  QuestionChooser* normal_first_deck() override;
  QuestionChooser* normal_second_deck() override { return nullptr; }
  QuestionChooser* normal_third_deck() override;
  RecordManager* record_manager() override;

  MaterialTrainer* main_trainer = nullptr;
  MaterialTrainer* side_trainer = nullptr;
};

// The plan of a course: per set a list of trainers and three decks. The
// lists and decks hold trainers of the running course, which owns them.
class CoursePlan : public CoursePlanBase {
 public:
  CoursePlan() = default;
  CoursePlan(const CoursePlan&) = delete;
  CoursePlan& operator=(const CoursePlan&) = delete;

  // The first trainer neither all learned nor finished; else, from the
  // last, the first not finished; else the last. Null for an empty list.
  MaterialTrainer* normal_trainer() override;
  QuestionChooser* normal_first_deck() override { return &first_deck(Place::NORMAL); }
  QuestionChooser* normal_second_deck() override { return &second_deck(Place::NORMAL); }
  QuestionChooser* normal_third_deck() override { return &third_deck(Place::NORMAL); }
  // The first trainer not all learned, else the last; null when empty.
  MaterialTrainer* sea_trainer() override;
  QuestionChooser* sea_first_deck() override { return &first_deck(Place::SEA); }
  QuestionChooser* sea_second_deck() override { return &second_deck(Place::SEA); }
  QuestionChooser* sea_third_deck() override { return &third_deck(Place::SEA); }
  // As the sea's; an empty book or cave list gives the normal set.
  MaterialTrainer* book_trainer() override;
  QuestionChooser* book_first_deck() override;
  QuestionChooser* book_second_deck() override;
  QuestionChooser* book_third_deck() override;
  MaterialTrainer* cave_trainer() override;
  QuestionChooser* cave_first_deck() override;
  QuestionChooser* cave_second_deck() override;
  QuestionChooser* cave_third_deck() override;
  RecordManager* record_manager() override;

  // Empties the trainer lists, the first decks and the third decks; the
  // second decks keep what they hold.
  void clear_sets();
  // A trainer joins the set's list and its first deck.
  void add_normal_trainer(MaterialTrainer* t) { add_trainer(Place::NORMAL, t); }
  void add_normal_first(MaterialTrainer* s) { first_deck(Place::NORMAL).add(s); }
  void clear_normal_first() { first_deck(Place::NORMAL).clear(); }
  void add_normal_second(MaterialTrainer* s) { second_deck(Place::NORMAL).add(s); }
  void clear_normal_second() { second_deck(Place::NORMAL).clear(); }
  void add_normal_third(MaterialTrainer* s) { third_deck(Place::NORMAL).add(s); }
  void clear_normal_third() { third_deck(Place::NORMAL).clear(); }
  void add_sea_trainer(MaterialTrainer* t) { add_trainer(Place::SEA, t); }
  void add_sea_first(MaterialTrainer* s) { first_deck(Place::SEA).add(s); }
  void clear_sea_first() { first_deck(Place::SEA).clear(); }
  void add_sea_second(MaterialTrainer* s) { second_deck(Place::SEA).add(s); }
  void clear_sea_second() { second_deck(Place::SEA).clear(); }
  void add_sea_third(MaterialTrainer* s) { third_deck(Place::SEA).add(s); }
  void clear_sea_third() { third_deck(Place::SEA).clear(); }
  void add_cave_trainer(MaterialTrainer* t) { add_trainer(Place::CAVE, t); }
  void add_cave_first(MaterialTrainer* s) { first_deck(Place::CAVE).add(s); }
  void clear_cave_first() { first_deck(Place::CAVE).clear(); }
  void add_cave_second(MaterialTrainer* s) { second_deck(Place::CAVE).add(s); }
  void clear_cave_second() { second_deck(Place::CAVE).clear(); }
  void add_cave_third(MaterialTrainer* s) { third_deck(Place::CAVE).add(s); }
  void clear_cave_third() { third_deck(Place::CAVE).clear(); }
  void add_book_trainer(MaterialTrainer* t) { add_trainer(Place::BOOK, t); }
  void add_book_first(MaterialTrainer* s) { first_deck(Place::BOOK).add(s); }
  void clear_book_first() { first_deck(Place::BOOK).clear(); }
  void add_book_second(MaterialTrainer* s) { second_deck(Place::BOOK).add(s); }
  void clear_book_second() { second_deck(Place::BOOK).clear(); }
  void add_book_third(MaterialTrainer* s) { third_deck(Place::BOOK).add(s); }
  void clear_book_third() { third_deck(Place::BOOK).clear(); }

  // The sets, in the order of the editing operations.
  enum class Place : uint8_t { NORMAL, SEA, CAVE, BOOK };
  static constexpr int PLACES = 4;
  const DeckList& trainers(Place p) const { return trainer_lists_[index(p)]; }
  DeckList& first_deck(Place p) { return first_decks_[index(p)]; }
  DeckList& second_deck(Place p) { return second_decks_[index(p)]; }
  DeckList& third_deck(Place p) { return third_decks_[index(p)]; }

 private:
  static size_t index(Place p) { return static_cast<size_t>(p); }
  void add_trainer(Place p, MaterialTrainer* t);
  // The first trainer not all learned, else the last, else null.
  static MaterialTrainer* first_not_all_learned(const DeckList& list);

  // The trainer lists, then the first, second and third decks, each by
  // place; the decks go first when a plan is destroyed.
  std::array<DeckList, PLACES> trainer_lists_;
  std::array<DeckList, PLACES> first_decks_;
  std::array<DeckList, PLACES> second_decks_;
  std::array<DeckList, PLACES> third_decks_;
};

// The plan of the running game; null while none runs.
extern CoursePlanBase* g_course_plan;
