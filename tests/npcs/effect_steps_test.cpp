// The scenes' effect steps: what each changes in the player state (and
// nothing else), that each tells its owner once at once, and the two that
// do not end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "npcs/effect_steps.h"
#include "story/story_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace story_test {
namespace {

using world_test::TEST_AREA;

// Words that hold item ids in the carried slots or the toolbag. The word comparison leaves them
// out, because which slot an item lands in is not the point; items are checked by count instead.
bool is_slot_word(int n) {
  return (n >= PS_CARRIED && n < PS_CARRIED + CARRIED_SLOTS) || (n >= PS_TOOLBAG && n < PS_TOOLBAG + TOOLBAG_SLOTS);
}

class EffectStepsTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    make_area(TEST_AREA, {"..."});
    enter(TEST_AREA, 0, 0);
  }
};

TEST_F(EffectStepsTest, each_step_changes_its_words_and_items_and_tells_its_owner_at_once) {
  struct Case {
    const char* name;
    // A factory and not a step, so that each case starts a fresh one after the player state has
    // been set up.
    std::function<std::unique_ptr<Action>()> make;
    std::vector<int32_t> items;                        // carried before
    uint32_t gold;                                     // before
    std::vector<std::pair<int, uint32_t>> words;       // every word that changes (slots aside), with its value
    std::vector<std::pair<int32_t, int32_t>> counts;   // count_item after
  };
  // Some rows show more than a plain effect. The mine finds go one of each kind, so the second
  // salty rock stays, and missing kinds are no obstacle. The toll turns 100 gold into 23, so it
  // costs 77. The headdress step sets word 99 even when the hero does not hold the headdress.
  const Case cases[] = {
      {"give the artifacts", [] { return std::make_unique<GiveItemStep>(ITEM_ARTIFACTS); }, {}, 0, {},
       {{ITEM_ARTIFACTS, 1}}},
      {"give the toolbag", [] { return std::make_unique<GiveItemStep>(ITEM_TOOLBAG); }, {ITEM_SHOVEL}, 0, {},
       {{ITEM_TOOLBAG, 1}, {ITEM_SHOVEL, 1}}},
      {"skip", [] { return std::make_unique<SkipStep>(); }, {ITEM_HERB}, 30, {}, {{ITEM_HERB, 1}}},
      {"word 70", [] { return std::make_unique<SetWord70>(); }, {}, 0, {{70, 1}}, {}},
      {"word 62", [] { return std::make_unique<SetWord62>(); }, {}, 0, {{62, 1}}, {}},
      {"word 63", [] { return std::make_unique<SetWord63>(); }, {}, 0, {{63, 1}}, {}},
      {"word 64", [] { return std::make_unique<SetWord64>(); }, {}, 0, {{64, 1}}, {}},
      {"word 65", [] { return std::make_unique<SetWord65>(); }, {}, 0, {{65, 1}}, {}},
      {"word 66", [] { return std::make_unique<SetWord66>(); }, {}, 0, {{66, 1}}, {}},
      {"the mine finds, one of each",
       [] { return std::make_unique<TakeMineFinds>(); },
       {ITEM_LUMPY_STONE, ITEM_SALTY_ROCK, ITEM_SALTY_ROCK, ITEM_ROCKFISH, ITEM_HERB}, 0, {},
       {{ITEM_LUMPY_STONE, 0}, {ITEM_SALTY_ROCK, 1}, {ITEM_ROCKFISH, 0}, {ITEM_HERB, 1}}},
      {"the mine finds, as many as there are", [] { return std::make_unique<TakeMineFinds>(); }, {ITEM_ROCKFISH}, 0,
       {}, {{ITEM_ROCKFISH, 0}}},
      {"the glaive", [] { return std::make_unique<GiveGlaive>(); }, {}, 0, {{40, 2}, {67, 1}}, {}},
      {"the tin ingot", [] { return std::make_unique<TakeTinIngot>(); }, {ITEM_TIN_INGOT}, 0, {{60, 1}},
       {{ITEM_TIN_INGOT, 0}}},
      {"the toll", [] { return std::make_unique<TakeToll>(); }, {}, 100, {{2, 23}, {61, 1}}, {}},
      {"the headdress", [] { return std::make_unique<TakeHeaddress>(); }, {ITEM_HEADDRESS}, 0, {{99, 1}},
       {{ITEM_HEADDRESS, 0}}},
      {"the headdress, not held", [] { return std::make_unique<TakeHeaddress>(); }, {ITEM_HERB}, 0, {{99, 1}},
       {{ITEM_HERB, 1}}},
      {"the sickle", [] { return std::make_unique<TakeSickle>(); }, {ITEM_SICKLE}, 0, {{77, 1}}, {{ITEM_SICKLE, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_player_state();
    for (int32_t id : c.items) add_item(id);
    g_player_state[PS_GOLD] = c.gold;
    PlayerState before;
    // The copy is taken after the items and gold are in place, so that the set-up itself does not
    // count as a change.
    std::copy(std::begin(g_player_state), std::end(g_player_state), std::begin(before));

    std::unique_ptr<Action> step = c.make();
    CountingOwner owner;
    step->start(&world(), &owner);
    // No update has run since start, so the owner must have been told from within that call.
    EXPECT_EQ(owner.told, 1);
    EXPECT_EQ(owner.last, step.get());
    // The step lets go of its owner when it ends, so it cannot tell it a second time.
    EXPECT_EQ(step->owner, nullptr);
    EXPECT_EQ(g_top_screen, &world()) << "no screen";

    std::vector<std::pair<int, uint32_t>> changed;
    // The words are visited in rising order, so a case with several words must list them that way,
    // as the glaive does with 40 before 67. A word written with the value it already had does not
    // show up.
    for (int n = 0; n < PLAYER_STATE_WORDS; ++n) {
      if (!is_slot_word(n) && g_player_state[n] != before[n]) changed.emplace_back(n, g_player_state[n]);
    }
    EXPECT_EQ(changed, c.words);
    for (const auto& [id, count] : c.counts) EXPECT_EQ(count_item(id), count) << "item " << id;
  }
}

TEST_F(EffectStepsTest, giving_an_item_to_a_full_bag_adds_nothing_and_still_ends) {
  while (has_room_for_item(ITEM_POTION)) add_item(ITEM_POTION);
  // The bag was filled by asking for room before each potion, so there is no slot left for the
  // book. The step must end all the same, or a scene would wait on it for good.
  GiveItemStep give(ITEM_BOOK);
  CountingOwner owner;
  give.start(&world(), &owner);
  EXPECT_EQ(count_item(ITEM_BOOK), 0);
  EXPECT_EQ(owner.told, 1);
}

TEST_F(EffectStepsTest, refilling_fills_the_chest_whose_follow_up_runs_and_nothing_without_one) {
  uint32_t chest = 0;
  g_current_object_state = &chest;
  RefillCurrentObject refill;
  CountingOwner owner;
  refill.start(&world(), &owner);
  EXPECT_EQ(chest, 1u);
  // With no current object the step must skip the write. Clearing the pointer also keeps it from
  // outliving the local chest.
  g_current_object_state = nullptr;
  refill.start(&world(), &owner);
  // The same step was started twice, and the count covers both runs.
  EXPECT_EQ(owner.told, 2);
}

TEST_F(EffectStepsTest, the_warp_step_and_the_egg_note_do_not_end) {
  CountingOwner owner;
  WarpByMachine machine(56, 17, 1);
  machine.start(&world(), &owner);
  EXPECT_EQ(owner.told, 0);
  // The step leaves a request and does not move the hero itself. No update runs in this test, so
  // area 56 need not exist.
  EXPECT_EQ(world().warp_requested, 1);
  EXPECT_EQ(world().requested_warp.area, 56);
  EXPECT_EQ(world().requested_warp.x, 17);
  EXPECT_EQ(world().requested_warp.y, 1);
  EXPECT_EQ(world().requested_warp.facing, 0) << "the hero keeps his facing";
  EXPECT_EQ(world().area, TEST_AREA) << "not before the next update";

  NoteEggFound note;
  note.start(&world(), &owner);
  EXPECT_EQ(owner.told, 0);
  EXPECT_EQ(g_found_item, ITEM_EGG);
  EXPECT_STREQ(g_found_text, "Found an egg!");
  // The found item and its text are globals, so they are emptied here for the tests that follow.
  g_found_item = 0;
  g_found_text[0] = '\0';
}

}  // namespace
}  // namespace story_test
