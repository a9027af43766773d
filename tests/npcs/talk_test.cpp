// The fixed talks and their launchers: the table's rows on the screen's
// pages, paging and closing, reopening, and who hears of a close.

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

class TalkTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    make_area(TEST_AREA, {"....."});
    enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  }
  // Types the page on show out tick by tick.
  static void type_out() {
    MessageBox* box = top_box();
    for (int i = 0; i < 400 && box != nullptr && !box->all_shown(); ++i) box->update();
  }
};

TEST_F(TalkTest, every_talk_shows_the_rows_of_its_text_page_by_page) {
  for (int32_t i = 0; i < talk_count(); ++i) {
    const TalkText& text = talk_text(static_cast<TalkId>(i));
    SCOPED_TRACE(text.name);
    FixedTalk talk(static_cast<TalkId>(i));
    EXPECT_STREQ(talk.name(), text.name);
    ASSERT_EQ(talk.page_count, static_cast<uint32_t>(text.page_count));
    const TalkPage* pages[] = {&talk.page_one, &talk.page_two};
    for (int32_t p = 0; p < TALK_MAX_PAGES; ++p) {
      const int32_t rows = p < text.page_count ? text.pages[p].row_count : 0;
      ASSERT_EQ(pages[p]->row_count, rows) << "page " << p;
      for (int32_t r = 0; r < rows; ++r) EXPECT_STREQ(pages[p]->row_pointers[r], text.pages[p].rows[r]);
    }
  }
}

TEST_F(TalkTest, a_one_line_talk_closes_on_the_first_space_once_typed) {
  FixedTalkLauncher hey(TalkId::TalkHeyThatOnesMine);
  hey.execute(&world());
  EXPECT_EQ(page_rows(), std::vector<std::string>{"Hey, that one's mine!"});
  type_out();
  space();
  EXPECT_EQ(g_top_screen, &world());

  // The longest row there is, 29 bytes, is shown whole.
  FixedTalkLauncher spears(TalkId::TalkTheseSpearsDontEven);
  spears.execute(&world());
  ASSERT_FALSE(page_rows().empty());
  EXPECT_EQ(page_rows()[0], "These spears don't even annoy");
}

TEST_F(TalkTest, a_two_page_talk_shows_five_rows_then_two_and_closes_after_the_second_page) {
  FixedTalkLauncher twits(TalkId::TalkNoneOfTheseTwits);
  twits.execute(&world());
  EXPECT_EQ(page_rows(), (std::vector<std::string>{"None of these twits will go ", "near Kabu, for fear of this ",
                                                    "imaginary dragon, yet we've ", "taken in every refugee as if ",
                                                    "every arsonist, saboteur, and"}));
  space();  // shows the page whole
  space();  // turns it
  EXPECT_EQ(page_rows(), (std::vector<std::string>{"murderer was not obviously ", "among them."}));
  EXPECT_EQ(top_box(), &twits.talk);
  space();
  space();
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(TalkTest, a_talk_opened_again_starts_at_its_first_page_with_the_same_rows) {
  FixedTalkLauncher vain(TalkId::TalkIDontKnowWhatVain);
  vain.execute(&world());
  space();
  space();
  EXPECT_EQ(vain.talk.page, 1u);
  // The world is on top again before anyone can talk twice.
  vain.talk.close();
  vain.execute(&world());
  EXPECT_EQ(vain.talk.page, 0u);
  EXPECT_EQ(vain.talk.line_index, 0);
  EXPECT_EQ(page_rows().size(), 5u);
  EXPECT_EQ(vain.talk.page_one.row_count, 5) << "not filled a second time";
  EXPECT_EQ(vain.talk.page_two.row_count, 2);
}

TEST_F(TalkTest, a_launcher_ends_when_its_talk_closes_and_tells_only_an_owner_it_has) {
  // Run directly, as an actor does: the talk listens to the launcher,
  // which has nobody to tell.
  FixedTalkLauncher talk(TalkId::TalkGetOutOfMy);
  talk.execute(&world());
  EXPECT_EQ(talk.talk.listener, &talk);
  EXPECT_EQ(talk.talk.parent, &world());
  EXPECT_EQ(close_talk(), "TalkGetOutOfMy");
  EXPECT_EQ(talk.owner, nullptr);
  EXPECT_EQ(talk.talk.listener, nullptr);

  // Started by a node, its close goes on to the node's next child.
  std::vector<std::string> log;
  LoggingStep after(&log, "after");
  ScriptSequence scene;
  scene.append_child(talk);
  scene.append_child(after);
  CountingOwner owner;
  scene.start(&world(), &owner);
  EXPECT_EQ(talk.owner, &scene);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(close_talk(), "TalkGetOutOfMy");
  EXPECT_EQ(log, std::vector<std::string>{"after"});
  EXPECT_EQ(owner.told, 1);
}

TEST_F(TalkTest, the_herb_opens_its_window_only_with_room_and_is_in_the_bag_while_it_types) {
  FixedTalk found(TalkId::TalkHeyThatOnesMine);  // stands in for the herb's story window
  HerbLauncher herb(found);
  CountingOwner owner;

  // Sixteen carried items and no toolbag: no room.
  for (int32_t slot = 0; slot < 16; ++slot) g_player_state[PS_CARRIED + slot] = ITEM_HERB + 1;
  herb.start(&world(), &owner);
  EXPECT_EQ(g_top_screen, &world());
  EXPECT_EQ(count_item(ITEM_HERB), 0);
  EXPECT_EQ(owner.told, 1) << "nothing to wait for";

  g_player_state[PS_CARRIED + 15] = 0;
  herb.start(&world(), &owner);
  EXPECT_EQ(top_box(), &found);
  EXPECT_EQ(count_item(ITEM_HERB), 1);
  EXPECT_EQ(owner.told, 1);
  close_talk();
  EXPECT_EQ(owner.told, 2);
  EXPECT_EQ(count_item(ITEM_HERB), 1);
}

TEST_F(TalkTest, a_greeting_window_is_left_to_itself_and_its_launcher_ends_at_once) {
  FixedTalk greeting(TalkId::TalkHiJenk);  // stands in for a greeting window
  WindowLauncher launcher(greeting);
  CountingOwner owner;
  launcher.start(&world(), &owner);
  EXPECT_EQ(top_box(), &greeting);
  EXPECT_EQ(greeting.listener, nullptr);
  EXPECT_EQ(owner.told, 1);
  EXPECT_EQ(close_talk(), "TalkHiJenk");
  EXPECT_EQ(owner.told, 1);
}

}  // namespace
}  // namespace story_test
