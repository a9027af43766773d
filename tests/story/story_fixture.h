#pragma once
// The story's test kit, on the world's test world: reading and closing the
// talk screens that come on top, steps that record what ran, and an owner
// that counts how often it was told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "npcs/talk.h"
#include "shell/message_box.h"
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
