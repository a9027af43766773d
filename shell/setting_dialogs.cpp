/*
 * Ties two-choice boxes to words of g_settings by index. open reads the word and hands it to
 * run_for_setting; on_yes and on_no write 0 or 1 back and close the box. The writes change the
 * array in memory, and nothing here saves the file.
 */
#include "shell/setting_dialogs.h"

#include <cstring>

#include "platform/settings.h"
#include "shell/window_frame.h"

namespace {

constexpr const char* APOSTROPHE_LEAD[] = {"On some non-US keyboards, the apostrophe", "isn't recognized.", ""};

void store(int32_t word, uint32_t value) {
  // An index outside the table is ignored here and read as 0 by stored.
  if (word >= 0 && word < SETTINGS_WORDS) g_settings[word] = value;
}

uint32_t stored(int32_t word) { return word >= 0 && word < SETTINGS_WORDS ? g_settings[word] : 0; }

}  // namespace

// Each mark falls on the blank just before its option: Default starts at column 2 and Dvorak at
// column 12, so the marks are 1 and 11. Changing a row's text means working out its marks again.
SettingChoiceBox::Layout layout_box_layout() { return {224, 260, 20, "  Default   Dvorak  ", 1, 11}; }
SettingChoiceBox::Layout left_keys_box_layout() { return {128, 260, 32, "  WASD   ESDF  ", 1, 8}; }
SettingChoiceBox::Layout right_keys_box_layout() { return {128, 260, 32, "  IJKL   HJKL  ", 1, 8}; }
SettingChoiceBox::Layout kana_input_box_layout() { return {160, 260, 28, "  Romaji   Kana Touchtype  ", 1, 10}; }
SettingChoiceBox::Layout apostrophe_box_layout() {
  return {64, 260, 40, "  Default (ignore)   All Apostrophes  ", 1, 20, APOSTROPHE_LEAD, 3};
}

SettingChoiceBox::SettingChoiceBox(const char* text, int32_t setting_word, const Layout& box_layout)
    : YesNoBox(text), word(setting_word), layout(box_layout) {}

void SettingChoiceBox::open(ScreenBase* new_parent) { run_for_setting(new_parent, stored(word)); }

void SettingChoiceBox::on_yes() {
  store(word, 0);
  close();
}

void SettingChoiceBox::on_no() {
  store(word, 1);
  close();
}

void SettingChoiceBox::draw_body() {
  char row[64];
  copy_text(row, sizeof row, layout.choice_row);
  if (cursor_visible()) {
    const int32_t mark = choice == YES ? layout.first_mark : layout.second_mark;
    // The mark replaces a character of the local copy; a column outside the text is skipped, which
    // keeps the terminator intact.
    if (mark >= 0 && mark < static_cast<int32_t>(std::strlen(row))) row[mark] = CURSOR_CHARACTER;
  }
  const char* lines[8];
  int32_t n = 0;
  // Lead lines stop at five, because the question, the blank and the choice row need the last
  // three of the eight entries.
  for (int32_t i = 0; i < layout.lead_count && n < 5; ++i) lines[n++] = layout.lead_lines[i];
  lines[n++] = question;
  lines[n++] = "";
  lines[n++] = row;
  draw_framed_text_box(g_window_tiles, lines, n, layout.x, layout.y, layout.cols, n);
}

WideSettingBox::WideSettingBox(const char* text, int32_t setting_word) : WideYesNoBox(text), word(setting_word) {
  width = 28;
}

void WideSettingBox::open(ScreenBase* new_parent) { run_for_setting(new_parent, stored(word)); }

void WideSettingBox::on_yes() {
  store(word, 0);
  close();
}

void WideSettingBox::on_no() {
  store(word, 1);
  close();
}
