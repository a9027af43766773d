/*
 * Edits a number from 1 to 10 held in a caller's word. run turns the word into a zero-based
 * position and on_key moves it; the word itself changes only on Enter or Space.
 */
#include "shell/scale_box.h"

#include <cstring>

#include "platform/keys.h"
#include "shell/window_frame.h"

namespace {

constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;

constexpr char SCALE[] = "    1  2  3  4  5  6  7  8  9  10";

}  // namespace

ScaleBox::ScaleBox(const char* box_title, uint32_t* word) : title(box_title), setting(word) {}

void ScaleBox::run(ScreenBase* new_parent) {
  BlinkScreen::run(new_parent);
  // Without a word the box still works: it opens on 1 and stores nothing.
  const uint32_t value = setting != nullptr ? *setting : 1;
  if (value < 1) {
    position = 0;
  } else if (value > static_cast<uint32_t>(POSITIONS)) {
    position = POSITIONS - 1;
  } else {
    position = static_cast<int32_t>(value) - 1;
  }
}

void ScaleBox::on_key(int key) {
  if (key == KEY_TAB) {
    position = (position + 1) % POSITIONS;
    return;
  }
  if (key == KEY_ENTER || key == KEY_SPACE) {
    if (setting != nullptr) *setting = static_cast<uint32_t>(position + 1);
    close();
    return;
  }
  if (key == KEY_ESCAPE) {
    close();
    return;
  }
  const int d = key_to_direction(key);
  if ((d == DIRECTION_LEFT || d == DIRECTION_DOWN) && position > 0) position -= 1;
  if ((d == DIRECTION_UP || d == DIRECTION_RIGHT) && position < POSITIONS - 1) position += 1;
}

void ScaleBox::draw_body() {
  static_assert(sizeof SCALE <= sizeof scale_line);
  // Copied afresh for each draw, since the cursor mark overwrites a column and would otherwise
  // stay behind at old positions.
  std::memcpy(scale_line, SCALE, sizeof SCALE);
  // The numbers start three columns apart from column 4: position 9 marks column 30, just before
  // the 10 at column 31.
  if (cursor_visible()) scale_line[3 * position + 3] = CURSOR_CHARACTER;
  const char* lines[3] = {title != nullptr ? title : "", "", scale_line};
  draw_framed_text_box(g_window_tiles, lines, 3, 112, 480, 38, 3);
}
