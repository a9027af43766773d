#pragma once
// The story's test kit, on the world's test world: reading and closing the
// talk screens that come on top, steps that record what ran, and an owner
// that counts how often it was told.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "npcs/talk.h"
#include "shell/message_box.h"
#include "shell/notice_box.h"
#include "world/action.h"
#include "world/world_fixture.h"

namespace story_test {

inline constexpr int KEY_SPACE = ' ';

// Counts the ends it hears of.
struct CountingOwner : DoneListener {
  void on_done(Action* action) override {
    told += 1;
    last = action;
  }
  int told = 0;
  Action* last = nullptr;
};

// An effect step: notes its name and ends at once.
struct LoggingStep : Action {
  LoggingStep(std::vector<std::string>* log_, std::string name_) : log(log_), name(std::move(name_)) {}
  void execute(WorldScreen* context) override {
    seen = context;
    log->push_back(name);
    detach();
  }
  std::vector<std::string>* log;
  std::string name;
  WorldScreen* seen = nullptr;
};

class StoryTest : public world_test::WorldTest {
 protected:
  // The text box on top, null when the world (or nothing) is.
  static MessageBox* top_box() { return dynamic_cast<MessageBox*>(g_top_screen); }

  // The rows of the page on show, typed out or not.
  static std::vector<std::string> page_rows() {
    std::vector<std::string> rows;
    MessageBox* box = top_box();
    if (box == nullptr) return rows;
    const char* const* lines = box->page_lines();
    for (int32_t i = 0; lines != nullptr && i < box->page_line_count(); ++i) rows.emplace_back(lines[i]);
    return rows;
  }

  static void space() {
    ASSERT_NE(g_top_screen, nullptr);
    g_top_screen->on_key(KEY_SPACE);
  }

  // The text of the notice on top, "" when no notice is.
  static std::string notice_text() {
    const auto* notice = dynamic_cast<const NoticeBox*>(g_top_screen);
    return notice != nullptr && notice->text != nullptr ? notice->text : "";
  }

  // Closes the notice on top with SPACE, as a player does.
  static void close_notice() {
    auto* notice = dynamic_cast<NoticeBox*>(g_top_screen);
    ASSERT_NE(notice, nullptr) << "no notice on top";
    notice->on_key(KEY_SPACE);
    EXPECT_NE(g_top_screen, notice);
  }

  // The test area (a floor of 3 x 2 tiles) creating these objects, in this
  // order, each time it is entered.
  world_test::TestMap& area_with(std::initializer_list<std::function<MapObject*()>> makers) {
    world_test::TestMap& area = make_area(world_test::TEST_AREA, {"...", "..."});
    for (const auto& make : makers) area.spawners.push_back(make);
    return area;
  }
  template <class... Makers>
  world_test::TestMap& area_with(Makers... makers) {
    return area_with({std::function<MapObject*()>(makers)...});
  }

  // One step of the hero in that direction, from standing to standing.
  void walk(int direction) {
    world().hero.facing = direction;
    hold(direction);
    ticks(21);
    release();
  }

  // Reads the talk on top to its end as a player does (SPACE shows a page
  // whole, SPACE again turns it or closes the last) and gives the talk's
  // name; "" when no fixed talk was on top.
  std::string close_talk() {
    MessageBox* box = top_box();
    if (box == nullptr) return "";
    const FixedTalk* talk = dynamic_cast<const FixedTalk*>(box);
    const std::string name = talk != nullptr ? talk->name() : "";
    for (int guard = 0; g_top_screen == box && guard < 16; ++guard) space();
    EXPECT_NE(g_top_screen, box) << name << " did not close";
    return name;
  }
};

}  // namespace story_test
