#pragma once
// A trainer view for the rule tests that writes down every call it gets and
// answers from a small model: each block and each kana part has a number of
// tests that all its items have passed, and picks hand out questions while
// any are left. The player state and the two trainer options are set per
// test.

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "battle/rule_trainer.h"
#include "learning/fixture_trainer.h"
#include "learning/question_presenter.h"
#include "platform/settings.h"
#include "world/player_state.h"

class RecordingTrainer : public RuleTrainer {
 public:
  static constexpr int BLOCKS = 100;

  RecordingTrainer() : identity_(1) { block_tests.fill(0); }

  const MaterialTrainer* trainer() const override { return &identity_; }
  // The trainer itself, as the owner questions name it.
  MaterialTrainer& self() { return identity_; }

  void reset_round() override { note("reset_round"); }
  int32_t block_boundary(int32_t block, int32_t blocks) override {
    note("block_boundary(" + args({block, blocks}) + ")");
    return boundary_step * block;
  }
  bool block_mastery(int32_t first, int32_t blocks, int32_t count, int32_t level) override {
    note("block_mastery(" + args({first, blocks, count, level}) + ")");
    for (int32_t b = first; b < first + count; ++b) {
      if (b < 0 || b >= BLOCKS || block_tests[static_cast<size_t>(b)] <= level) return false;
    }
    return true;
  }
  QuestionPresenter* pick_in_blocks(int32_t first, int32_t blocks, int32_t count, bool untested_only) override {
    note("pick_in_blocks(" + args({first, blocks, count, untested_only ? 1 : 0}) + ")");
    if (untested_only && !untested_left) return nullptr;
    return question();
  }
  bool part_mastery(KanaPart part, int32_t level) override {
    note("part_mastery(" + part_name(part) + "," + std::to_string(level) + ")");
    return part_tests[static_cast<size_t>(part)] > level;
  }
  QuestionPresenter* pick_in_part(KanaPart part, bool untested_only) override {
    note("pick_in_part(" + part_name(part) + "," + std::to_string(untested_only ? 1 : 0) + ")");
    return question();
  }
  int32_t spell_boundary(int32_t level) override {
    note("spell_boundary(" + std::to_string(level) + ")");
    return 100 * level + 7;
  }
  QuestionPresenter* spell_question(int32_t spell) override {
    note("spell_question(" + std::to_string(spell) + ")");
    return question();
  }

  // Every block from first on has passed `tests` tests.
  void set_tests(int32_t first, int32_t count, int tests) {
    for (int32_t b = first; b < first + count; ++b) block_tests[static_cast<size_t>(b)] = tests;
  }
  // The calls since the last look, and forgets them.
  std::vector<std::string> take_calls() { return std::exchange(calls, {}); }
  // The picks among the calls since the last look.
  std::vector<std::string> take_picks() {
    std::vector<std::string> picks;
    for (const std::string& c : take_calls()) {
      if (c.rfind("pick", 0) == 0 || c.rfind("spell_question", 0) == 0) picks.push_back(c);
    }
    return picks;
  }

  std::array<int, BLOCKS> block_tests{};
  std::array<int, 3> part_tests{};
  int32_t boundary_step = 25;
  // Questions the picks still give; below 0 without end.
  int questions_left = -1;
  // Whether a pick of untested items only finds one.
  bool untested_left = true;
  std::vector<std::string> calls;
  // A log shared by several trainers, each call under the trainer's name.
  std::string name;
  std::vector<std::string>* journal = nullptr;
  std::deque<QuestionPresenter> handed_out;

 private:
  QuestionPresenter* question() {
    if (questions_left == 0) return nullptr;
    if (questions_left > 0) --questions_left;
    handed_out.emplace_back();
    return &handed_out.back();
  }
  void note(std::string call) {
    if (journal != nullptr) journal->push_back(name + ":" + call);
    calls.push_back(std::move(call));
  }
  static std::string args(std::initializer_list<int32_t> values) {
    std::string s;
    for (int32_t v : values) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
  }
  static std::string part_name(KanaPart p) {
    return p == KanaPart::BASIC ? "basic" : p == KanaPart::VOICED ? "voiced" : "all";
  }

  FixtureTrainer identity_;
};

// The story stage 0..8 from the words that reach it, nothing else set.
inline void set_story_stage(int32_t stage) {
  reset_player_state();
  constexpr int words[] = {-1,           PS_WEAPON,        PS_SHIP_OWNED,      PS_DARK_CAVES,   PS_BOOK_READ,
                           PS_STAGE5_FLAG, PS_SICKLE_GIVEN, PS_HEADDRESS_GIVEN, PS_EGG_DELIVERED};
  if (stage > 0) g_player_state[words[stage]] = 1;
}

// Both trainer options at their default (0: on).
inline void set_trainer_options(uint32_t block_tested_kana, uint32_t focus_next_cave) {
  g_settings[SETTING_BLOCK_TESTED_KANA] = block_tested_kana;
  g_settings[SETTING_FOCUS_NEXT_CAVE] = focus_next_cave;
}
