// Asking the hero for one of his items: the list of his carried items over
// the world, the choice handed to the reaction, Esc, and when the action's
// owner hears that it ended (only once the reaction has played out).

#include "npcs/item_choice_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "npcs/talk.h"
#include "story/script.h"
#include "story/story_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace story_test {
namespace {

using world_test::TEST_AREA;

constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;

// Reacts with one talk, or with a step that ends at once, and takes the
// item when asked to; notes what it was given and what the owner had heard
// by then.
class RecordingChoice : public ItemChoiceAction {
 public:
  RecordingChoice() : ItemChoiceAction("What will you give?") {}

  void react(int32_t item) override {
    reacted.push_back(item);
    start_reaction(ends_at_once ? static_cast<Action&>(quick) : static_cast<Action&>(talk));
    if (take) remove_item(item);
  }

  FixedTalkLauncher talk{TalkId::TalkIHaveNoInterest};
  LoggingStep quick{&steps, "quick"};
  std::vector<std::string> steps;
  std::vector<int32_t> reacted;
  bool ends_at_once = false;
  bool take = false;
};

// Notes, when told of the end, how many of an item the hero still had.
struct ItemCountingOwner : CountingOwner {
  void on_done(Action* action) override {
    CountingOwner::on_done(action);
    held_when_told = count_item(item);
  }
  int32_t item = ITEM_NONE;
  int32_t held_when_told = -1;
};

class ItemChoiceActionTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    make_area(TEST_AREA, {"..."});
    enter(TEST_AREA, 0, 0);
  }
  MenuScreen* list_on_top() { return dynamic_cast<MenuScreen*>(g_top_screen); }

  RecordingChoice choice;
  ItemCountingOwner owner;
};

TEST_F(ItemChoiceActionTest, list_shows_the_carried_items_compacted_from_the_first_row) {
  add_item(ITEM_HERB);
  add_item(ITEM_GREEN_STICK);
  add_item(ITEM_GREY_STONE);
  // A gap where the stick was: the list closes it.
  g_player_state[PS_CARRIED + 1] = ITEM_NONE;
  choice.start(&world(), &owner);
  MenuScreen* list = list_on_top();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->parent, &world());
  EXPECT_EQ(list->count, CARRIED_SLOTS);
  EXPECT_EQ(list->cursor, 0);
  EXPECT_STREQ(list->texts[0], "herb");
  EXPECT_STREQ(list->texts[1], "grey stone");
  EXPECT_STREQ(list->texts[2], "");
  EXPECT_EQ(g_player_state[PS_CARRIED + 1], static_cast<uint32_t>(ITEM_GREY_STONE));
  // Opened again after the cursor moved, it starts on the first row.
  list->on_key(KEY_TAB);
  list->on_key(KEY_ESCAPE);
  choice.start(&world(), &owner);
  EXPECT_EQ(list_on_top()->cursor, 0);
}

TEST_F(ItemChoiceActionTest, owner_hears_of_the_end_only_after_the_reaction_and_the_item_taken) {
  add_item(ITEM_HERB);
  add_item(ITEM_GREY_STONE);
  owner.item = ITEM_GREY_STONE;
  choice.take = true;
  choice.start(&world(), &owner);
  list_on_top()->on_key(KEY_TAB);
  list_on_top()->on_key(KEY_ENTER);
  EXPECT_EQ(choice.reacted, (std::vector<int32_t>{ITEM_GREY_STONE}));
  EXPECT_EQ(list_on_top(), nullptr) << "the list is closed";
  EXPECT_EQ(close_talk(), "TalkIHaveNoInterest");
  EXPECT_EQ(owner.told, 1);
  EXPECT_EQ(owner.last, &choice);
  EXPECT_EQ(owner.held_when_told, 0);
  EXPECT_EQ(g_top_screen, &world());

  // A reaction that ends inside react: still told once, after the taking.
  add_item(ITEM_GREY_STONE);
  choice.ends_at_once = true;
  owner.told = 0;
  choice.start(&world(), &owner);
  list_on_top()->on_key(KEY_TAB);
  list_on_top()->on_key(KEY_ENTER);
  EXPECT_EQ(choice.steps, (std::vector<std::string>{"quick"}));
  EXPECT_EQ(owner.told, 1);
  EXPECT_EQ(owner.held_when_told, 0);
}

TEST_F(ItemChoiceActionTest, empty_row_gives_item_0) {
  add_item(ITEM_HERB);
  choice.start(&world(), &owner);
  list_on_top()->on_key(KEY_TAB);
  list_on_top()->on_key(KEY_ENTER);
  EXPECT_EQ(choice.reacted, (std::vector<int32_t>{ITEM_NONE}));
  close_talk();
  EXPECT_EQ(count_item(ITEM_HERB), 1);
}

TEST_F(ItemChoiceActionTest, escape_ends_the_action_at_once_without_a_reaction) {
  add_item(ITEM_HERB);
  choice.take = true;
  choice.start(&world(), &owner);
  list_on_top()->on_key(KEY_ESCAPE);
  EXPECT_TRUE(choice.reacted.empty());
  EXPECT_EQ(owner.told, 1);
  EXPECT_EQ(g_top_screen, &world());
  EXPECT_EQ(count_item(ITEM_HERB), 1);
}

TEST_F(ItemChoiceActionTest, a_scene_goes_on_only_once_the_reaction_has_played) {
  std::vector<std::string> log;
  LoggingStep after(&log, "after");
  ScriptSequence scene;
  scene.append_child(choice);
  scene.append_child(after);
  add_item(ITEM_HERB);
  scene.start(&world(), &owner);
  list_on_top()->on_key(KEY_ENTER);
  EXPECT_TRUE(log.empty()) << "the next step waits while the reaction speaks";
  EXPECT_EQ(owner.told, 0);
  close_talk();
  EXPECT_EQ(log, (std::vector<std::string>{"after"}));
  EXPECT_EQ(owner.told, 1);
  EXPECT_EQ(owner.last, &scene);
}

}  // namespace
}  // namespace story_test
