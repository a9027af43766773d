#pragma once
// Reading the story's talk windows as a player does, on the world's test
// world: the pages a window shows, its text normalised for comparison, and
// transcripts of whole conversations through the choice menus.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/menu_screen.h"
#include "shell/message_box.h"
#include "shell/notice_box.h"
#include "shell/yes_no_box.h"
#include "world/player_state.h"
#include "world/world_fixture.h"

namespace npcs_test {

inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_SPACE = 32;
inline constexpr int WINDOW_COLUMNS = 29;
inline constexpr int WINDOW_ROWS = 5;

// A page's rows as one line: rows joined by one blank, runs of blanks as
// one, no blank at either end. Wrapping drops the blanks where it breaks a
// line, so this is the text the page shows whatever the line breaks.
inline std::string normalised(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

inline std::vector<std::string> rows_of_page(const MessageBox& box) {
  std::vector<std::string> rows;
  const char* const* lines = box.page_lines();
  for (int32_t i = 0; lines != nullptr && i < box.page_line_count(); ++i) rows.emplace_back(lines[i]);
  return rows;
}

inline std::string text_of_page(const MessageBox& box) {
  std::string joined;
  for (const std::string& row : rows_of_page(box)) joined += row + " ";
  return normalised(joined);
}

// Every page of an opened window, page by page through the box's own
// paging, with its layout checked: at most five rows of at most 29 bytes,
// and no page without text.
inline std::vector<std::vector<std::string>> read_pages(MessageBox& box) {
  std::vector<std::vector<std::string>> pages;
  for (int guard = 0; guard < 64; ++guard) {
    std::vector<std::string> rows = rows_of_page(box);
    EXPECT_LE(rows.size(), static_cast<size_t>(WINDOW_ROWS)) << "page " << pages.size();
    bool any_text = false;
    for (const std::string& row : rows) {
      EXPECT_LE(row.size(), static_cast<size_t>(WINDOW_COLUMNS)) << "\"" << row << "\"";
      if (row.find_first_not_of(' ') != std::string::npos) any_text = true;
    }
    EXPECT_TRUE(any_text) << "page " << pages.size() << " is empty";
    pages.push_back(std::move(rows));
    if (box.is_last_page()) break;
    box.next_page();
  }
  return pages;
}

inline std::vector<std::string> page_texts(MessageBox& box) {
  std::vector<std::string> texts;
  for (const std::vector<std::string>& rows : read_pages(box)) {
    std::string joined;
    for (const std::string& row : rows) joined += row + " ";
    texts.push_back(normalised(joined));
  }
  return texts;
}

class StoryWindowTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_world = &world();
    g_gold_lost_at_defeat = 0;
  }

  void TearDown() override {
    g_world = nullptr;
    WorldTest::TearDown();
  }

  bool world_on_top() { return g_top_screen == &world(); }

  // Plays what comes on top until the world is back, as a player does:
  // each window is read page by page (SPACE shows a page whole, SPACE again
  // turns it or closes the last), each menu is answered with the next row
  // of choices (TAB moves down a row, ENTER chooses; -1 is ESC), and each
  // question with the next choice too (0 Yes, 1 No, -1 ESC). A window's
  // entry is its pages joined by " // ", a menu's "> " and the chosen
  // option, a question's "? ", its text and the answer. A screen that ends
  // the game (the goodbye after a rest) ends the transcript with "! " and
  // its text; any other notice is its text in brackets, closed with SPACE.
  std::vector<std::string> transcript(std::vector<int> choices) {
    std::vector<std::string> seen;
    size_t next_choice = 0;
    std::vector<MessageBox*> read;
    for (int guard = 0; guard < 32 && !world_on_top() && g_top_screen != nullptr; ++guard) {
      if (auto* menu = dynamic_cast<MenuScreen*>(g_top_screen)) {
        if (next_choice >= choices.size()) {
          ADD_FAILURE() << "a menu with no choice left";
          break;
        }
        const int row = choices[next_choice++];
        if (row < 0) {
          seen.push_back("> (Esc)");
          menu->on_key(KEY_ESCAPE);
          // The next tick: the greeting below, its follow-up done, closes.
          if (!world_on_top() && g_top_screen != nullptr) g_top_screen->update();
          continue;
        }
        for (int i = 0; i < row; ++i) menu->on_key(KEY_TAB);
        seen.push_back(std::string("> ") + menu->texts[menu->cursor]);
        menu->on_key(KEY_ENTER);
        continue;
      }
      if (auto* question = dynamic_cast<YesNoBox*>(g_top_screen)) {
        if (next_choice >= choices.size()) {
          ADD_FAILURE() << "a question with no choice left";
          break;
        }
        const int answer = choices[next_choice++];
        const char* said = answer < 0 ? "(Esc)" : answer == 0 ? "Yes" : "No";
        seen.push_back(std::string("? ") + question->question + " > " + said);
        if (answer < 0) {
          question->on_key(KEY_ESCAPE);
        } else {
          if (answer == 1) question->on_key(KEY_TAB);
          question->on_key(KEY_ENTER);
        }
        continue;
      }
      if (auto* service = dynamic_cast<ServiceScreen*>(g_top_screen)) {
        seen.push_back(std::string("! ") + service->text);
        return seen;
      }
      if (auto* notice = dynamic_cast<NoticeBox*>(g_top_screen)) {
        seen.push_back(std::string("[") + notice->text + "]");
        notice->on_key(KEY_SPACE);
        continue;
      }
      auto* box = dynamic_cast<MessageBox*>(g_top_screen);
      if (box == nullptr) {
        // A fade runs its ticks and leaves what it faded to on top.
        ScreenBase* fade = g_top_screen;
        for (int tick = 0; tick < 2000 && g_top_screen == fade; ++tick) fade->update();
        continue;
      }
      if (std::find(read.begin(), read.end(), box) != read.end()) {
        // Back on top once what it opened is gone: the next tick closes it.
        box->update();
        if (g_top_screen == box) {
          ADD_FAILURE() << "a window came back and stayed";
          break;
        }
        continue;
      }
      read.push_back(box);
      std::string pages = text_of_page(*box);
      for (int turn = 0; turn < 32; ++turn) {
        box->on_key(KEY_SPACE);  // the page whole
        box->update();           // a window opens what follows once its last page shows
        if (g_top_screen != box) break;
        box->on_key(KEY_SPACE);  // the next page, or the close of the last
        if (g_top_screen != box) break;
        pages += " // " + text_of_page(*box);
      }
      seen.push_back(pages);
    }
    EXPECT_TRUE(world_on_top()) << "the conversation did not end";
    return seen;
  }
};

}  // namespace npcs_test
