/*
 * Shows one record of a kanji group at a time and lets the keys move between the records that may
 * be selected. The selected index is the shared state: key handling changes it, the text is built
 * from it, and the drawing places the frame by it. The box works closely with its parent, whose
 * children receive the unused keys and are drawn again over the box.
 */
#include "shell/detail_choice_box.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "shell/window_frame.h"

namespace {

constexpr int KEY_TAB = 9;
// The strip of kanji across the top, and the frame around the selected one.
constexpr int32_t STRIP_Y = 32;
constexpr int32_t STRIP_PITCH = 64;
constexpr int32_t FRAME_Y = 16;
constexpr int32_t FRAME_TILES = 5;

}  // namespace

bool DetailChoiceBox::may_select(uint32_t i) const {
  // With no group set, count() is 0, so this test also keeps the null choices from being read.
  if (i >= count() || choices->kanji(i) == nullptr) return false;
  return acceptance == nullptr || acceptance->accepts(choices->kanji(i));
}

void DetailChoiceBox::fill() {
  clear();
  if (selected >= count()) return;
  const char* keyword = choices->keyword(selected);
  const char* reading = choices->reading(selected);
  const std::string head =
      std::string("  ") + (keyword != nullptr ? keyword : "") + " -- " + (reading != nullptr ? reading : "");
  add(head.c_str());
  for (uint32_t k = 0; const char* text = choices->text(selected, k); ++k) {
    add("");
    add(text);
  }
}

// The group is kept by pointer, so it must outlive its use here. The starting record is not
// checked with may_select.
void DetailChoiceBox::run_with_choices(ScreenBase* over, const KanjiGroup* group, uint32_t selected_record) {
  choices = group;
  selected = selected_record;
  MessageBox::run(over);
}

void DetailChoiceBox::refresh() {
  first_page();
  restart_typing();
}

void DetailChoiceBox::on_key(int key) {
  const uint32_t n = count();
  if (key == SDLK_LEFT) {
    // The test comes before the decrement, so the unsigned index cannot wrap: from 2 it tries 1
    // and 0, from 0 nothing.
    for (uint32_t i = selected; i-- > 0;) {
      if (may_select(i)) {
        selected = i;
        refresh();
        return;
      }
    }
    return;
  }
  if (key == SDLK_RIGHT) {
    for (uint32_t i = selected + 1; i < n; ++i) {
      if (may_select(i)) {
        selected = i;
        refresh();
        return;
      }
    }
    return;
  }
  if (key == KEY_TAB) {
    // Forward, wrapping round; at most once round the group.
    for (uint32_t step = 1; step <= n; ++step) {
      // With 3 records and 2 selected this tries 0, 1, then 2 itself. An empty group never enters
      // the loop, so there is no division by zero.
      const uint32_t i = (selected + step) % n;
      if (may_select(i)) {
        selected = i;
        refresh();
        return;
      }
    }
    return;
  }
  if (parent == nullptr) return;
  for (int i = 0; i < parent->child_count(); ++i) {
    if (ScreenBase* c = parent->child(i)) c->on_key(key);
  }
}

void DetailChoiceBox::update() {
  if (parent != nullptr) parent->late_update();
  PagedMessageBox::update();
}

void DetailChoiceBox::draw_decoration() {
  g_marker_picture.draw(static_cast<int16_t>(x() - 34), static_cast<int16_t>(y() - 34));
}

void DetailChoiceBox::draw() {
  PagedMessageBox::draw();
  draw_decoration();
  if (parent != nullptr) {
    for (int i = 0; i < parent->child_count(); ++i) {
      if (ScreenBase* c = parent->child(i)) c->draw();
    }
  }
  for (uint32_t i = 0; i < count(); ++i) {
    const char* kanji = choices->kanji(i);
    if (kanji == nullptr) continue;
    // With x() at 64, glyphs start at 128, 192, 256; the frame starts 16 pixels further left.
    int32_t pen = x() + STRIP_PITCH + STRIP_PITCH * static_cast<int32_t>(i);
    for_each_caption_character(kanji, [&](const char* c) {
      if (c == nullptr) {
        pen += 12;
        return;
      }
      draw_big_glyph(g_glyph_drawer, pen, STRIP_Y, c, GLYPH_SIZE_48, false);
      pen += 48;
    });
  }
  if (count() > 0) {
    draw_window_frame(g_window_tiles, FRAME_TILES, FRAME_TILES,
                      x() + 48 + STRIP_PITCH * static_cast<int32_t>(selected), FRAME_Y);
  }
}
