// Screens shown and closed again and again hold no more pictures than after
// their first showing: what a screen caches is made once, and nothing it
// makes outlives it.

#include <gtest/gtest.h>

#include <functional>

#include "platform/image.h"
#include "shell/help_screens.h"
#include "shell/notice_box.h"
#include "shell/options_menu.h"
#include "shell/paged_message_box.h"
#include "shell/talk_screen.h"
#include "shell/timed_screen.h"
#include "shell/yes_no_box.h"
#include "shell_fixture.h"
#include "support/scratch_dir.h"

using namespace shell_test;

namespace {

class TwoPages : public TwoPageTalkScreen {
 public:
  void fill_lines() override {
    // The inner add_line() hands back what the outer one takes as its page, so both lines land on
    // page_one in reading order.
    add_line(add_line(page_one, "The roads are safer by day."), "Sleep well.");
    add_line(page_two, "\xA4\xA2 is the first kana.");
  }
};

class ScreenPictures : public ScreenTest {
 protected:
  // Closes whatever is over the screen below, a screen at a time, as the
  // player does: Esc, or Space through the pages of a message box.
  void back_to_below() {
    // The bound of 40 rounds turns a screen that refuses both keys into a failed check below
    // instead of an endless loop.
    for (int guard = 0; g_top_screen != &below && g_top_screen != nullptr && guard < 40; ++guard) {
      ScreenBase* const top = g_top_screen;
      press(27);
      if (g_top_screen == top) press(' ');
      run_for(20);
    }
    // A failed ASSERT in a helper leaves only the helper, so the test itself would go on with its
    // next round.
    ASSERT_EQ(g_top_screen, &below);
  }
  SpyScreen below;
};

TEST_F(ScreenPictures, screens_shown_again_and_again_hold_no_more_pictures) {
  ScratchDir dir;  // the menus save the settings
  below.run(nullptr);
  // The screens are made once, outside the rounds, so every round shows the same objects again.
  // Pictures they cache at the first showing stay counted, and a rise in a later round means that
  // something was made anew and kept.
  PagedMessageBox message;
  ControlsHelpBox controls;
  TwoPages talk;
  talk.prepare();
  NoticeBox notice("A notice of a few words.");
  YesNoBox question("Really?");
  CrossFade fade(20);
  GrowingTriangles triangles(20, 40);

  struct Showing {
    const char* name;
    std::function<void()> show;
  };
  const Showing showings[] = {
      {"a message box of two pages",
       [&] {
         message.clear();
         message.add("Mind the green ones. They don't care for your spelling.").add(nullptr).add("Page two.");
         message.run(&below);
         message.reveal_all();
         run_for(100);
         press(' ');
         run_for(100);
       }},
      {"the controls help",
       [&] {
         controls.run(&below);
         run_for(50);
         controls.next_page();
         run_for(50);
       }},
      {"the options menu and every screen it opens",
       [&] {
         // back_to_below() closes the menu along with whatever the row opened, so the menu is run
         // afresh for each row before the cursor is set.
         for (int32_t row = 0; row < OptionsMenu::ENTRIES; ++row) {
           g_options_menu.run(&below);
           g_options_menu.cursor = row;
           press(13);
           run_for(50);
           back_to_below();
         }
         // Menu, tuning screen and slider are stacked three deep here, each run over the one
         // before, and are left for back_to_below() to unwind.
         g_options_menu.run(&below);
         g_options_menu.tuning_screen.run(&g_options_menu);
         g_options_menu.tuning_screen.sliders[2].run(&g_options_menu.tuning_screen);
         run_for(50);
       }},
      {"a talk screen",
       [&] {
         talk.run(&below);
         talk.reveal_all();
         run_for(100);
       }},
      {"a notice and a question",
       [&] {
         notice.run(&below);
         run_for(50);
         press(' ');
         question.run(&below);
         run_for(50);
       }},
      {"a cross fade and growing triangles",
       [&] {
         // Both effects take their picture of the screen below before they run, and do so again in
         // every round, so a picture kept from the round before would show in the count.
         fade.render_from(below);
         fade.run(&below, &message);
         run_for(400);
         triangles.render_from(below);
         triangles.run(&below);
         run_for(400);
       }},
  };
  // The count covers the live surfaces of all screens together. Each entry therefore takes its own
  // baseline after its first showing, when the caches of the entries before it are already filled;
  // rounds two to four must match it exactly.
  for (const Showing& s : showings) {
    SCOPED_TRACE(s.name);
    int after_first = 0;
    for (int round = 0; round < 4; ++round) {
      s.show();
      back_to_below();
      if (round == 0) {
        after_first = Image::live_surface_count();
      } else {
        EXPECT_EQ(Image::live_surface_count(), after_first) << "after showing " << round + 1 << " times";
      }
    }
  }
}

}  // namespace
