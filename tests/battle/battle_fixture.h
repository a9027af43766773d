#pragma once
// A battle to drive tick by tick without a window: the real battle, scene
// and enemies over test entries, a deck that hands out its own questions,
// and an automatic answerer that plays the faced enemy's question (or sign
// round) right, wrong or late.

#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_test_support.h"
#include "battle/enemy_figure.h"
#include "battle/rule_battle.h"
#include "learning/encounter_list.h"
#include "battle/sign_round.h"
#include "learning/question_presenter.h"
#include "learning/trainer.h"
#include "platform/random.h"
#include "shell/screen.h"
#include "world/player_state.h"

namespace battle_test {

// A deck that gives its questions in order from a list of its own, for
// every question operation alike.
class ListDeck : public QuestionChooser {
 public:
  explicit ListDeck(int n, uint32_t mode = PRESENT_RANDOM) {
    for (int i = 0; i < n; ++i) {
      entries.push_back(std::make_unique<FakeEntry>("d" + std::to_string(i)));
      list.add(entries.back().get(), mode);
    }
  }
  QuestionPresenter* choose_next() override { return take(); }
  QuestionPresenter* ask_best_due() override { return take(); }
  double best_due_priority() override { return 0; }
  QuestionPresenter* ask_random_learned() override { return take(); }
  QuestionPresenter* choose_next_item() override { return take(); }
  void reset_questions() override {}
  QuestionPresenter* take() {
    ++asked;
    if (endless && list.at_end()) list.rewind();
    return list.next();
  }

  std::vector<std::unique_ptr<FakeEntry>> entries;
  QuestionQueue list;
  bool endless = false;
  int asked = 0;
};

// Questions of test entries in one list.
class QuestionSet {
 public:
  void add(int n, uint32_t mode) {
    for (int i = 0; i < n; ++i) {
      entries.push_back(std::make_unique<FakeEntry>("q" + std::to_string(entries.size())));
      list.add(entries.back().get(), mode);
    }
  }
  std::vector<std::unique_ptr<FakeEntry>> entries;
  QuestionQueue list;
};

// One logic tick as the battle screen runs it, with the sign round's field
// ticking as the screen's child.
inline void run_tick(Battle& battle) {
  battle.presentation().tick_early();
  battle.tick();
  battle.presentation().tick_late();
  AnswerInterface* faced = battle.hero().faced_interface();
  if (faced != nullptr && faced->is_active()) {
    if (auto* round = dynamic_cast<SignRound*>(faced->signal_target())) round->field.update();
  }
}

inline bool run_until(Battle& battle, const std::function<bool()>& done, int limit = 5000) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    run_tick(battle);
  }
  return done();
}

// The faced enemy's interface, once its question is up (its approach has
// ended), else none.
inline AnswerInterface* question_up(Battle& battle) {
  BattleHero& hero = battle.hero();
  AnswerInterface* faced = hero.faced_interface();
  if (faced == nullptr || !faced->is_active() || faced->pending != ANSWER_PENDING_NONE) return nullptr;
  EnemyActor* enemy = hero.questioned_enemy();
  if (enemy == nullptr || enemy->is_busy() || hero.is_busy()) return nullptr;
  return faced;
}

// Checks the scene and the enemies after every tick: every anchor holds at
// most one figure, every enemy on the field has a figure that stands on its
// anchor, free enemies hold none, the hero's hit points never fall below 0.
inline void expect_invariants(Battle& battle, const char* where) {
  std::set<const SceneFigure*> seen;
  AnchorPair& sets = battle.presentation().grid().anchor_sets();
  for (int32_t i = 0; i < sets.count(); ++i) {
    const StageAnchor* a = sets.anchor(i);
    if (a->occupant != nullptr) ASSERT_TRUE(seen.insert(a->occupant).second) << where << ": a figure on two places";
  }
  EnemyController& c = battle.controller();
  std::set<const EnemyFigure*> views;
  for (int32_t i = 0; i < c.member_count(); ++i) {
    EnemyActor* m = c.member_at(i);
    if (m->is_active()) {
      ASSERT_NE(m->view(), nullptr) << where << ": an enemy on the field without a figure";
      ASSERT_TRUE(m->view()->in_use()) << where;
      ASSERT_TRUE(views.insert(m->view()).second) << where << ": two enemies share a figure";
    } else {
      ASSERT_EQ(m->view(), nullptr) << where << ": a free enemy holds a figure";
    }
  }
  ASSERT_GE(battle.hero().hp, 0) << where;
}

// Answers what the hero faces: each question right or wrong by the given
// odds (percent right), sometimes after a wait, and picks a sign in sign
// rounds; the corrections after a miss are done at once.
class AutoAnswerer {
 public:
  explicit AutoAnswerer(int32_t seed) : seed_(seed) {}

  void step(Battle& battle) {
    BattleHero& hero = battle.hero();
    AnswerInterface* faced = hero.faced_interface();
    if (faced == nullptr || !faced->is_active()) {
      waiting_ = -1;
      return;
    }
    if (auto* round = dynamic_cast<SignRound*>(faced->signal_target())) {
      if (!round->field.timer.has_sign() && roll(3) == 1) round->choose(static_cast<int>(roll(4)));
      return;
    }
    if (question_up(battle) == nullptr) return;
    if (waiting_ < 0) waiting_ = roll(4) == 1 ? static_cast<int32_t>(roll(900)) : 0;  // a slow answer now and then
    if (waiting_-- > 0) return;
    waiting_ = -1;
    ++answers;
    if (static_cast<int32_t>(roll(100)) <= right_percent) {
      faced->on_right();
    } else {
      ++wrong;
      faced->on_wrong();
      // The correction is typed at once; the quiz form stops listening.
      if (faced->is_active()) faced->on_corrected();
    }
  }

  int32_t right_percent = 60;
  int answers = 0;
  int wrong = 0;

 private:
  // The answerer's own generator, so that the battle's rolls stay the
  // battle's.
  uint32_t roll(uint32_t n) { return random_range(seed_, n); }
  int32_t seed_;
  int32_t waiting_ = -1;
};

class BattleFixture : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    reset_player_state();
    g_ticks_per_step = 4;
    g_random_seed = 7;
  }
  void TearDown() override {
    reset_player_state();
    FieldTest::TearDown();
  }

  void fill_and_start(CourseBattle& b, QuestionQueue* list, QuestionChooser* a = nullptr, QuestionChooser* bb = nullptr,
                      QuestionChooser* c = nullptr, int32_t hp = 50) {
    b.fill(nullptr, list, a, bb, c);
    b.start(HeroStats{hp, 0}, nullptr);
  }

  CourseBattle battle{std::make_unique<BattlePresentation>()};
};

}  // namespace battle_test
