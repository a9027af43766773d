/*
 * Types a page of text out step by step and draws it. line_index and char_index hold the progress:
 * update advances them through reveal_char, Space runs them to the end of the page, and draw_text
 * turns them into whole, partial and empty rows. Both must go back to 0 whenever the page changes,
 * which run and on_key do through restart_typing.
 */
#include "shell/message_box.h"

#include "platform/font.h"
#include "platform/text.h"
#include "shell/window_frame.h"

namespace {

constexpr int KEY_SPACE = 32;

// The first n characters of line, two-byte characters taken whole where the
// glyph table has them, as the drawing shows them.
void copy_prefix(std::string& out, const char* line, int32_t n) {
  out.clear();
  const char* p = line;
  for (int32_t c = 0; c < n && *p != '\0'; ++c) {
    // n counts characters, so a two-byte one must advance by 2 or the prefix could end in its
    // middle.
    const int step = find_glyph16(p) != nullptr ? 2 : 1;
    out.append(p, static_cast<size_t>(step));
    p += step;
  }
}

}  // namespace

void MessageBox::run(ScreenBase* new_parent) {
  first_page();
  restart_typing();
  BlinkScreen::run(new_parent);
}

void MessageBox::update() {
  reveal_char();
  BlinkScreen::update();
}

void MessageBox::on_key(int key) {
  if (key != KEY_SPACE) return;
  if (!all_shown()) {
    reveal_all();
  } else if (is_last_page()) {
    close();
  } else {
    restart_typing();
    next_page();
  }
}

void MessageBox::restart_typing() {
  line_index = 0;
  char_index = 0;
}

// A page without lines counts as shown at once.
bool MessageBox::all_shown() const { return line_index >= page_line_count(); }

void MessageBox::reveal_char() {
  if (all_shown()) return;
  char_index += 1;
  const char* const* lines = page_lines();
  const char* line = lines != nullptr ? lines[line_index] : nullptr;
  if (char_index > character_count(line)) {
    line_index += 1;
    char_index = 0;
  }
}

void MessageBox::reveal_all() {
  while (!all_shown()) reveal_char();
}

// The last row is kept for the marker: 6 rows give 5 lines a page.
int32_t MessageBox::lines_per_page() const { return shows_all_at_once() ? rows() : rows() - 1; }

int32_t MessageBox::text_rows() const { return shows_all_at_once() ? lines_per_page() : lines_per_page() + 1; }

// Centres the framed box on 800 pixels: 29 columns give x 152, and the 31 tiles of 16 pixels end
// at 648.
int32_t MessageBox::x() const { return (48 - cols()) * 8; }

// 6 text rows give y 456; with its frame the box ends at 584.
int32_t MessageBox::y() const { return 600 - 16 * (box_rows() + 3); }

void MessageBox::draw_body() {
  draw_text();
  draw_frame();
}

void MessageBox::draw_text() {
  if (shows_all_at_once()) line_index = page_line_count();
  const int32_t per_page = lines_per_page();
  const int32_t count = page_line_count();
  const char* const* lines = page_lines();
  const int32_t total_rows = text_rows();
  const int32_t columns = cols();

  // Sized before any c_str() is taken below, since growing the vector could move the strings and
  // leave shown_rows_ with dead pointers.
  if (static_cast<int32_t>(shown_.size()) < total_rows) shown_.resize(static_cast<size_t>(total_rows));
  shown_rows_.assign(static_cast<size_t>(total_rows), "");
  for (int32_t i = 0; i < per_page && i < total_rows; ++i) {
    const char* line = (lines != nullptr && i < count) ? lines[i] : nullptr;
    if (line == nullptr) continue;
    if (i < line_index) {
      shown_rows_[i] = line;
    } else if (i == line_index) {
      copy_prefix(shown_[i], line, char_index);
      shown_rows_[i] = shown_[i].c_str();
    }
  }
  if (!shows_all_at_once() && per_page < total_rows) {
    std::string& marker = shown_[per_page];
    marker.assign(static_cast<size_t>(columns > 0 ? columns : 0), ' ');
    const bool more = !(is_last_page() && hides_marker_on_last_page());
    // The marker waits until the page is fully typed; 29 columns put it at index 14.
    if (all_shown() && more && cursor_visible() && columns > 0) marker[columns / 2] = '^';
    shown_rows_[per_page] = marker.c_str();
  }

  const int32_t inset = frameless() ? 0 : 16;
  const int32_t left = x() + inset;
  const int32_t top = y() + inset;
  if (uses_proportional_font()) {
    draw_text_block(shown_rows_.data(), total_rows, left, top, columns, total_rows);
    return;
  }
  for (int32_t r = 0; r < total_rows; ++r) draw_text_cells(shown_rows_[r], left, top + 16 * r, columns);
}

void MessageBox::draw_frame() {
  if (frameless()) return;
  draw_window_frame(g_window_tiles, cols() + 2, box_rows() + 2, x(), y());
}
