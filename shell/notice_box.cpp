/*
 * Shows one-line notices and decides what their closing leads to: back to the parent, on to a
 * follow-up screen, or out of the game.
 */
#include "shell/notice_box.h"

#include "platform/video.h"
#include "shell/window_frame.h"

namespace {

constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;

}  // namespace

NoticeBox::NoticeBox(const char* notice_text) : text(notice_text) {}

void NoticeBox::on_key(int key) {
  if (key == KEY_SPACE || key == KEY_ESCAPE) close();
}

void NoticeBox::draw_body() {
  const int32_t n = character_count(text);
  const char* lines[1] = {text != nullptr ? text : ""};
  // 13 characters give x 280 and a frame of 15 tiles, which ends at 520 of 800.
  draw_framed_text_box(g_window_tiles, lines, 1, (48 - n) * 8, 276, n, 1);
}

void ChainedNoticeBox::close() {
  if (follow_up == nullptr) {
    NoticeBox::close();
    return;
  }
  if (g_top_screen != this) return;
  follow_up->run(parent);
}

void ServiceScreen::draw() {
  clear_canvas();
  draw_body();
}

void ServiceScreen::close() { save_settings_and_leave_game(); }
