// Script nodes: sequences, switches and random choices over real talk
// launchers and recording steps, on the world's test world.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "npcs/map_actor.h"
#include "npcs/talk.h"
#include "platform/random.h"
#include "story/script.h"
#include "story_fixture.h"

namespace story_test {
namespace {

using world_test::TEST_AREA;

// Starts script nodes on the test world and checks which talks open, in which order steps ran and
// how often the owner heard of the end. A talk stays open until the test closes it, and that close
// carries the node on to its next child, while a logging step ends inside the call that started
// it. Nodes point at their children, so the children must live as long as the run. The top screen
// and the random seed are shared globals, so tests compare the one with the world and set the
// other before checking rolls.
class ScriptTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    make_area(TEST_AREA, {"....."});
    enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  }
  // Closes talk after talk until the world is on top again.
  std::vector<std::string> read_to_the_end() {
    std::vector<std::string> names;
    // The limit of 32 ends the loop if a scene keeps opening talks, so such a scene fails on the
    // list of names instead of hanging the test.
    for (int guard = 0; g_top_screen != &world() && guard < 32; ++guard) names.push_back(close_talk());
    return names;
  }
};

// A switch whose choice the test sets.
struct FixedSwitch : ScriptSwitch {
  int32_t select() override {
    selects += 1;
    return choice;
  }
  // Index of the child to run, from 0. A negative value, or one at or past the number of children,
  // runs none.
  int32_t choice = 0;
  int selects = 0;
};

TEST_F(ScriptTest, a_sequence_shows_its_talks_in_order_and_tells_its_owner_once_after_the_last) {
  ScriptSequence scene;
  FixedTalkLauncher a(TalkId::TalkWelcomeToJagaimoVillage), b(TalkId::TalkSilence5), c(TalkId::TalkOhHiJenkBringing);
  for (Action* child : {&a, &b, &c}) scene.append_child(*child);
  CountingOwner owner;
  scene.start(&world(), &owner);

  EXPECT_EQ(close_talk(), "TalkWelcomeToJagaimoVillage");
  // With b open the index is already 1, so it names the child that is running, not the one that
  // ended.
  EXPECT_EQ(scene.index, 1u);
  // Each talk opens over the world, not over the one that just closed.
  EXPECT_EQ(a.talk.parent, &world());
  EXPECT_EQ(top_box(), &b.talk);
  EXPECT_EQ(b.talk.parent, &world());
  EXPECT_EQ(close_talk(), "TalkSilence5");
  EXPECT_EQ(owner.told, 0);
  EXPECT_EQ(close_talk(), "TalkOhHiJenkBringing");
  EXPECT_EQ(owner.told, 1);
  EXPECT_EQ(owner.last, &scene);
  EXPECT_EQ(scene.owner, nullptr);
  EXPECT_EQ(g_top_screen, &world());
  EXPECT_EQ(c.owner, nullptr) << "each child forgets the scene once it ended";
}

TEST_F(ScriptTest, an_inner_sequence_s_end_runs_the_outer_sequence_s_next_child) {
  ScriptSequence outer, inner;
  FixedTalkLauncher a(TalkId::TalkThisIsAPeace), b(TalkId::TalkYouCantBuyWeapons), c(TalkId::TalkAreYouTryingTo),
      d(TalkId::TalkYouWantMeTo);
  inner.append_child(b);
  inner.append_child(c);
  outer.append_child(a);
  outer.append_child(inner);
  outer.append_child(d);
  CountingOwner owner;
  // outer runs a, then inner as its second child. inner goes through b and c and then tells outer,
  // its owner for that time, which moves on to d. So the test's owner hears of one end, not two.
  outer.start(&world(), &owner);
  EXPECT_EQ(read_to_the_end(), (std::vector<std::string>{"TalkThisIsAPeace", "TalkYouCantBuyWeapons",
                                                          "TalkAreYouTryingTo", "TalkYouWantMeTo"}));
  EXPECT_EQ(owner.told, 1);
  EXPECT_EQ(inner.owner, nullptr);
}

TEST_F(ScriptTest, steps_that_end_at_once_run_within_the_call_that_started_them) {
  std::vector<std::string> log;
  LoggingStep take(&log, "take"), give(&log, "give"), mark(&log, "mark");
  FixedTalkLauncher talk(TalkId::TalkGetOutOfMy);
  ScriptSequence scene;
  scene.append_child(take);
  scene.append_child(talk);
  scene.append_child(give);
  scene.append_child(mark);
  CountingOwner owner;
  scene.start(&world(), &owner);
  // Back from the call: the step has run and the talk is open.
  EXPECT_EQ(log, std::vector<std::string>{"take"});
  EXPECT_EQ(take.seen, &world()) << "children get the node's context";
  EXPECT_EQ(top_box(), &talk.talk);
  EXPECT_EQ(owner.told, 0);
  // Closing the talk runs the two last steps and ends the scene inside the close.
  EXPECT_EQ(close_talk(), "TalkGetOutOfMy");
  EXPECT_EQ(log, (std::vector<std::string>{"take", "give", "mark"}));
  EXPECT_EQ(owner.told, 1);

  // Only steps: the whole scene ends before execute returns.
  ScriptSequence quick;
  quick.append_child(take);
  quick.append_child(give);
  CountingOwner quick_owner;
  quick.start(&world(), &quick_owner);
  EXPECT_EQ(quick_owner.told, 1);
  EXPECT_EQ(g_top_screen, &world());

  // The content never builds an empty sequence; one ends at once.
  ScriptSequence empty;
  CountingOwner empty_owner;
  empty.start(&world(), &empty_owner);
  EXPECT_EQ(empty_owner.told, 1);
}

TEST_F(ScriptTest, a_switch_runs_only_the_chosen_child_and_ends_with_it_or_at_once) {
  struct Case {
    int32_t choice;
    const char* shown;  // the talk that opens, "" for none
  };
  // Three children make 0 to 2 the valid choices: 3 is the first value past the end, and -1 the
  // first below the start.
  const Case cases[] = {{2, "TalkStayOffOfMy"}, {0, "TalkHeyThatOnesMine"}, {-1, ""}, {3, ""}, {1000, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    FixedSwitch pick;
    FixedTalkLauncher a(TalkId::TalkHeyThatOnesMine), b(TalkId::TalkGetOutOfMy), d(TalkId::TalkStayOffOfMy);
    pick.append_child(a);
    pick.append_child(b);
    pick.append_child(d);
    pick.choice = c.choice;
    CountingOwner owner;
    pick.start(&world(), &owner);
    // With no child to report back, the switch must tell its owner itself, or a sequence around it
    // would wait forever.
    if (*c.shown == '\0') {
      EXPECT_EQ(g_top_screen, &world());
      EXPECT_EQ(owner.told, 1) << "told inside the start";
      continue;
    }
    EXPECT_EQ(owner.told, 0);
    EXPECT_EQ(read_to_the_end(), std::vector<std::string>{c.shown});
    EXPECT_EQ(owner.told, 1);
  }
}

TEST_F(ScriptTest, a_random_choice_rolls_the_shared_die_once_per_run) {
  std::vector<std::string> log;
  LoggingStep first(&log, "0"), second(&log, "1");
  ScriptRandomChoice choice;
  choice.append_child(first);
  choice.append_child(second);
  CountingOwner owner;
  // Park-Miller from seed 1 gives 16807, 282475249, 1622650073, 984943658,
  // 1144108930, 470211272, 101027544, 1457850878, 1458777923, 2007237709;
  // the child is the word mod 2.
  g_random_seed = 1;
  // Each run moves the seed one step: run 1 leaves 16807, odd, so child 1; run 4 leaves 984943658,
  // even, so child 0. Ten runs must therefore end on the tenth word.
  for (int i = 0; i < 10; ++i) choice.start(&world(), &owner);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "1", "1", "0", "0", "0", "0", "0", "1", "1"}));
  EXPECT_EQ(g_random_seed, 2007237709);
  EXPECT_EQ(owner.told, 10);

  log.clear();
  g_random_seed = 20240601;
  for (int i = 0; i < 2000; ++i) choice.start(&world(), &owner);
  const auto zeros = std::count(log.begin(), log.end(), "0");
  // An even split gives 1000, and the bounds allow 100 either way. The seed is fixed, so the count
  // is the same on every run.
  EXPECT_GT(zeros, 900);
  EXPECT_LT(zeros, 1100);

  // Without children it ends at once, and the die does not move.
  ScriptRandomChoice none;
  CountingOwner none_owner;
  const int32_t seed = g_random_seed;
  none.start(&world(), &none_owner);
  EXPECT_EQ(none_owner.told, 1);
  EXPECT_EQ(g_random_seed, seed);
}

TEST_F(ScriptTest, the_child_array_doubles_when_full_and_keeps_the_order) {
  std::vector<std::string> log;
  std::vector<std::unique_ptr<LoggingStep>> steps;
  ScriptSequence scene;
  EXPECT_EQ(scene.capacity(), 16u);
  for (int i = 0; i < 33; ++i) {
    steps.push_back(std::make_unique<LoggingStep>(&log, std::to_string(i)));
    scene.append_child(*steps.back());
    // i starts at 0: the 16th child (i = 15) still fits in 16, the 17th makes it 32 and the 33rd
    // makes it 64.
    const uint32_t expected = i < 16 ? 16u : i < 32 ? 32u : 64u;
    EXPECT_EQ(scene.capacity(), expected) << "after child " << i + 1;
  }
  ASSERT_EQ(scene.child_count(), 33u);
  std::vector<std::string> expected;
  for (int i = 0; i < 33; ++i) {
    EXPECT_EQ(scene.child(static_cast<uint32_t>(i)), steps[static_cast<size_t>(i)].get());
    expected.push_back(std::to_string(i));
  }
  scene.execute(&world());
  EXPECT_EQ(log, expected);
}

// A standing townsperson with a two-talk scene.
struct TwoTalkActor : StandingActor {
  // action points at a member of the same object, so the actor must stay at the address where it
  // was built.
  TwoTalkActor()
      : StandingActor({1, 0, DIRECTION_DOWN, 325}),
        first(TalkId::TalkThankOdaicon),
        second(TalkId::TalkWeveAlreadyPaidThis) {
    scene.append_child(first);
    scene.append_child(second);
    action = &scene;
  }
  ScriptSequence scene;
  FixedTalkLauncher first, second;
};

TEST_F(ScriptTest, talking_to_an_actor_again_runs_its_scene_from_the_start) {
  auto* actor = new TwoTalkActor;
  world().objects[world().object_total++] = actor;
  for (int talk = 0; talk < 2; ++talk) {
    SCOPED_TRACE(talk);
    // The hero stands at 0,0 facing right, so the key speaks to the actor at 1,0. The second round
    // fails if the sequence does not go back to its first child, because the first round ran it to
    // the end.
    world().on_key(KEY_SPACE);
    ticks(1);
    EXPECT_EQ(actor->scene.owner, nullptr) << "an actor's scene has no owner";
    EXPECT_EQ(read_to_the_end(), (std::vector<std::string>{"TalkThankOdaicon", "TalkWeveAlreadyPaidThis"}));
    ticks(1);
  }
}

}  // namespace
}  // namespace story_test
