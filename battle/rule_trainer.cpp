/*
 * Puts a course's trainers behind the one interface that rules use. The factory at the end chooses
 * a view by trainer kind, and each view forwards its calls to the trainer. The staged view answers
 * for blocks and spells; the kana view replaces its part methods and the lesson view its block
 * methods. Views hold references only, so the course's trainers must outlive them, and a reset
 * through a view changes the trainer itself.
 */
#include "battle/rule_trainer.h"

#include "learning/course_plans.h"
#include "learning/material_trainers.h"

namespace {

// Any trainer: a block is a stage of its items, a spell a section.
class StagedTrainer : public RuleTrainer {
 public:
  explicit StagedTrainer(MaterialTrainer& trainer) : trainer_(trainer) {}

  const MaterialTrainer* trainer() const override { return &trainer_; }
  void reset_round() override { trainer_.reset_questions(); }
  int32_t block_boundary(int32_t block, int32_t blocks) override { return trainer_.stage_boundary(block, blocks); }
  bool block_mastery(int32_t first, int32_t blocks, int32_t count, int32_t level) override {
    return trainer_.stages_tested_over(first, blocks, count, level);
  }
  QuestionPresenter* pick_in_blocks(int32_t first, int32_t blocks, int32_t count, bool untested_only) override {
    return trainer_.pick_stage_test(first, blocks, count, untested_only);
  }
  // A trainer without parts reports them as not mastered, so a rule cannot pass a part that does
  // not exist.
  bool part_mastery(KanaPart, int32_t) override { return false; }
  QuestionPresenter* pick_in_part(KanaPart, bool) override { return nullptr; }
  // Section k holds the items from the end of section k - 1 to its own end,
  // so the words of spell level L begin where section L ends.
  int32_t spell_boundary(int32_t level) override { return trainer_.section_end(level); }
  // The spell number is the section number: spell 4 asks from section 4, which begins at
  // spell_boundary(3).
  QuestionPresenter* spell_question(int32_t spell) override { return trainer_.pick_section_test(spell); }

 private:
  MaterialTrainer& trainer_;
};

// A template, because the part methods are called on the concrete trainer. Any type used here
// needs the same six basic, voiced and whole-kana methods.
template <typename Kana>
class KanaPartTrainer final : public StagedTrainer {
 public:
  // The same object is bound twice, as a MaterialTrainer for the base and by its own type here.
  explicit KanaPartTrainer(Kana& kana) : StagedTrainer(kana), kana_(kana) {}

  bool part_mastery(KanaPart part, int32_t level) override {
    switch (part) {
      case KanaPart::BASIC:
        return kana_.basic_tested_over(level);
      case KanaPart::VOICED:
        return kana_.voiced_tested_over(level);
      // ALL leaves the switch for the return below, which also answers any value outside the
      // enumerators.
      case KanaPart::ALL:
        break;
    }
    return kana_.kana_tested_over(level);
  }
  QuestionPresenter* pick_in_part(KanaPart part, bool untested_only) override {
    switch (part) {
      case KanaPart::BASIC:
        return kana_.pick_basic_test(untested_only);
      case KanaPart::VOICED:
        return kana_.pick_voiced_test(untested_only);
      case KanaPart::ALL:
        break;
    }
    return kana_.pick_kana_test(untested_only);
  }

 private:
  Kana& kana_;
};

// The starter vocabulary is taught a lesson at a time, so its blocks are
// lessons whatever cut the rule names.
class LessonTrainer final : public StagedTrainer {
 public:
  explicit LessonTrainer(SimphiraTrainer& words) : StagedTrainer(words), words_(words) {}

  // The unnamed argument is the number of blocks. It is dropped, so first 2 with count 3 means the
  // same lessons whatever the cut.
  bool block_mastery(int32_t first, int32_t, int32_t count, int32_t level) override {
    return words_.lessons_tested_over(first, count, level);
  }
  QuestionPresenter* pick_in_blocks(int32_t first, int32_t, int32_t count, bool untested_only) override {
    return words_.pick_lesson_test(first, count, untested_only);
  }

 private:
  SimphiraTrainer& words_;
};

}  // namespace

std::unique_ptr<RuleTrainer> rule_trainer_of(const CourseTrainers& course, TrainerKind kind) {
  switch (kind) {
    case TrainerKind::KATAROMA:
      if (auto* t = course.get<KataromaTrainer>()) return std::make_unique<KanaPartTrainer<KataromaTrainer>>(*t);
      // A missing trainer ends the search here; there is no fallback to the plain staged view.
      return nullptr;
    case TrainerKind::HIRAROMA:
      if (auto* t = course.get<HiraromaTrainer>()) return std::make_unique<KanaPartTrainer<HiraromaTrainer>>(*t);
      return nullptr;
    case TrainerKind::SIMPHIRA:
      if (auto* t = course.get<SimphiraTrainer>()) return std::make_unique<LessonTrainer>(*t);
      return nullptr;
    default:
      break;
  }
  // Every other kind needs no method beyond the MaterialTrainer interface, so the lookup by kind
  // is enough.
  if (MaterialTrainer* t = course[kind]) return std::make_unique<StagedTrainer>(*t);
  return nullptr;
}
