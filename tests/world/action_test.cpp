#include <gtest/gtest.h>

#include <vector>

#include "shell/screen.h"
#include "world/action.h"
#include "world/encounter.h"
#include "world/player_state.h"

namespace {

struct PlainScreen : Screen {
  void draw_body() override {}
};

// An owner that records every action that told it of its end.
struct RecordingOwner : DoneListener {
  void on_done(Action* action) override {
    told.push_back(action);
    if (restart != nullptr) {
      Action* again = restart;
      restart = nullptr;
      again->start(nullptr, this);
    }
  }
  std::vector<Action*> told;
  Action* restart = nullptr;  // started again from the first notice
};

// Shows a screen over the top and waits for it to close.
struct ShowScreen : Action {
  void execute(WorldScreen* context) override {
    (void)context;
    ++runs;
    screen.run(g_top_screen);
    screen.listener = this;
  }
  PlainScreen screen;
  int runs = 0;
};

// Ends inside its own execute, as an effect step does.
struct InstantStep : Action {
  void execute(WorldScreen* context) override {
    (void)context;
    ++runs;
    detach();
  }
  int runs = 0;
};

// Runs two children one after the other and then ends.
struct TwoSteps : Action {
  TwoSteps(Action& a, Action& b) : first(a), second(b) {}
  void execute(WorldScreen* context) override {
    context_ = context;
    index = 0;
    first.start(context, this);
  }
  void finish(const void* from) override {
    if (from == &first && index == 0) {
      index = 1;
      second.start(context_, this);
    } else {
      detach();
    }
  }
  Action& first;
  Action& second;
  WorldScreen* context_ = nullptr;
  int index = 0;
};

class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override { root.run(nullptr); }
  void TearDown() override { g_top_screen = nullptr; }
  PlainScreen root;
};

TEST_F(ActionTest, detach_tells_the_owner_once_and_forgets_it) {
  InstantStep step;
  step.detach();
  EXPECT_EQ(step.owner, nullptr) << "without an owner nothing happens";

  RecordingOwner owner;
  step.start(nullptr, &owner);
  EXPECT_EQ(step.runs, 1);
  ASSERT_EQ(owner.told.size(), 1u);
  EXPECT_EQ(owner.told[0], &step);
  EXPECT_EQ(step.owner, nullptr);
  step.detach();
  EXPECT_EQ(owner.told.size(), 1u) << "a second detach tells nobody";
}

TEST_F(ActionTest, a_screen_close_ends_the_action_that_showed_it) {
  ShowScreen show;
  RecordingOwner owner;
  show.start(nullptr, &owner);
  EXPECT_EQ(g_top_screen, &show.screen);
  EXPECT_TRUE(owner.told.empty()) << "the action waits for its screen";
  show.screen.close();
  EXPECT_EQ(g_top_screen, &root);
  ASSERT_EQ(owner.told.size(), 1u);
  EXPECT_EQ(owner.told[0], &show);
  show.screen.close();
  EXPECT_EQ(owner.told.size(), 1u) << "one close, one notice";

  // Run from a map object: no owner, nobody is told.
  show.execute(nullptr);
  show.screen.close();
  EXPECT_EQ(owner.told.size(), 1u);
  EXPECT_EQ(show.runs, 2);
}

TEST_F(ActionTest, steps_chain_through_screen_closes_and_instant_steps) {
  ShowScreen talk_a, talk_b;
  InstantStep effect;
  TwoSteps inner(effect, talk_b);
  TwoSteps scene(talk_a, inner);
  RecordingOwner owner;
  scene.start(nullptr, &owner);
  EXPECT_EQ(g_top_screen, &talk_a.screen);
  EXPECT_EQ(effect.runs, 0);

  talk_a.screen.close();
  // The effect ran and ended inside the close, and the next talk opened.
  EXPECT_EQ(effect.runs, 1);
  EXPECT_EQ(g_top_screen, &talk_b.screen);
  EXPECT_EQ(talk_b.screen.parent, &root);
  EXPECT_TRUE(owner.told.empty());

  talk_b.screen.close();
  EXPECT_EQ(g_top_screen, &root);
  ASSERT_EQ(owner.told.size(), 1u);
  EXPECT_EQ(owner.told[0], &scene);
  EXPECT_EQ(inner.owner, nullptr);
  EXPECT_EQ(scene.owner, nullptr);
}

TEST_F(ActionTest, an_owner_may_start_the_action_again_from_its_notice) {
  ShowScreen show;
  RecordingOwner owner;
  owner.restart = &show;
  show.start(nullptr, &owner);
  show.screen.close();
  // The notice started it again: it shows its screen anew and still knows
  // whom to tell.
  EXPECT_EQ(show.runs, 2);
  EXPECT_EQ(g_top_screen, &show.screen);
  EXPECT_EQ(show.owner, &owner);
  show.screen.close();
  EXPECT_EQ(owner.told.size(), 2u);
  EXPECT_EQ(show.owner, nullptr);
}

// A battle system that opens a plain screen as its battle screen.
PlainScreen g_battle_screen_stand_in;
int g_battles_started = 0;
int32_t open_battle() {
  if (g_battle_pending == 0) return 0;
  g_battle_pending = 0;
  g_battles_started += 1;
  g_battle_screen_stand_in.run(g_top_screen);
  g_last_battle_screen = &g_battle_screen_stand_in;
  return 1;
}

TEST_F(ActionTest, a_battle_step_ends_when_its_battle_screen_closes_and_tells_its_owner_once) {
  g_battles_started = 0;
  g_encounter_hooks.start_pending_battle = open_battle;
  BattleStepAction step;
  RecordingOwner owner;
  step.start(nullptr, &owner);
  EXPECT_EQ(g_battles_started, 1);
  EXPECT_EQ(g_top_screen, &g_battle_screen_stand_in);
  EXPECT_EQ(g_battle_screen_stand_in.listener, &step);
  EXPECT_TRUE(owner.told.empty());
  g_battle_screen_stand_in.close();
  ASSERT_EQ(owner.told.size(), 1u);
  EXPECT_EQ(owner.told[0], &step);
  g_battle_screen_stand_in.close();
  EXPECT_EQ(owner.told.size(), 1u);

  // No battle: nothing listens and the step stays running.
  g_encounter_hooks.start_pending_battle = nullptr;
  g_last_battle_screen = nullptr;
  g_battle_screen_stand_in.listener = nullptr;
  step.start(nullptr, &owner);
  EXPECT_EQ(g_battle_pending, 0) << "without a battle system the pending battle is dropped";
  EXPECT_EQ(g_battle_screen_stand_in.listener, nullptr);
  EXPECT_EQ(step.owner, &owner);
  EXPECT_EQ(owner.told.size(), 1u);
  g_encounter_hooks = EncounterHooks{};
}

TEST(FlagListenerTest, running_a_follow_up_marks_its_word) {
  reset_player_state();
  g_statue_crack_action.target = &g_player_state[statue_word(2)];
  g_battle_followup = &g_statue_crack_action;
  g_battle_followup->run();
  EXPECT_EQ(g_player_state[95], 1u);
  EXPECT_EQ(g_player_state[94], 0u);

  g_spell_learn_action.target = &g_player_state[spell_word(3)];
  g_spell_learn_action.run();
  EXPECT_EQ(g_player_state[104], 1u);
  EXPECT_EQ(spell_level(), 3);

  FlagListener nothing;
  nothing.run();  // no word to mark
  g_battle_followup = nullptr;
  g_statue_crack_action.target = nullptr;
  g_spell_learn_action.target = nullptr;
}

}  // namespace
