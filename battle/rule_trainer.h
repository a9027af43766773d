#pragma once
// What a game-type rule asks of the trainers it paces. A rule cuts its main
// trainer's items into blocks and asks, block range by block range, where a
// block begins, how well its items are mastered and for test questions; the
// kana trainers are asked part by part and the special-word trainer spell
// by spell. The views below put a course's trainers behind this one
// interface, so that the rules depend on no trainer class.

#include <cstdint>
#include <memory>

class CourseTrainers;
class MaterialTrainer;
class QuestionPresenter;
enum class TrainerKind : uint8_t;

// The parts of a kana trainer: the basic kana, the voiced kana, or both.
enum class KanaPart : uint8_t { BASIC, VOICED, ALL };

class RuleTrainer {
 public:
  virtual ~RuleTrainer() = default;

  // The trainer as it names itself when it asks its owner rule.
  virtual const MaterialTrainer* trainer() const = 0;
  // A fresh round of questions: every asking ended, every list emptied.
  virtual void reset_round() = 0;
  // The first item index of `block` when the items are cut into `blocks`.
  virtual int32_t block_boundary(int32_t block, int32_t blocks) = 0;
  // Every item of the `count` blocks from `first` on has more than `level`
  // tests.
  virtual bool block_mastery(int32_t first, int32_t blocks, int32_t count, int32_t level) = 0;
  // A test question from those blocks (an untested item of an earlier
  // block first); with `untested_only` only items never tested. Null when
  // none is free.
  virtual QuestionPresenter* pick_in_blocks(int32_t first, int32_t blocks, int32_t count, bool untested_only) = 0;
  // The same per kana part; a trainer without parts has none.
  virtual bool part_mastery(KanaPart part, int32_t level) = 0;
  virtual QuestionPresenter* pick_in_part(KanaPart part, bool untested_only) = 0;
  // Where the words of spell level `level` begin, and a test question from
  // the words of `spell`.
  virtual int32_t spell_boundary(int32_t level) = 0;
  virtual QuestionPresenter* spell_question(int32_t spell) = 0;
};

// The view of the course's trainer of that kind: the kana trainers by part,
// the starter vocabulary by lesson (a block is a lesson there), any other
// trainer by stage. Null when the course has no such trainer.
std::unique_ptr<RuleTrainer> rule_trainer_of(const CourseTrainers& course, TrainerKind kind);
