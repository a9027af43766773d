/*
 * Copies a talk's rows from the talk table onto its pages, and opens screens over g_top_screen for
 * the launchers. A launcher that waits makes itself the screen's listener after run; one with
 * nothing to wait for calls detach at once.
 */
#include "npcs/talk.h"

#include "world/inventory.h"
#include "world/item_table.h"

// id_ is set before prepare(), because fill_lines and pages_held look the text up by it.
FixedTalk::FixedTalk(TalkId id) : id_(id) { prepare(); }

void FixedTalk::fill_lines() {
  const TalkText& text = talk_text(id_);
  TalkPage* const pages_of_text[] = {&page_one, &page_two};
  for (int32_t p = 0; p < text.page_count && p < TALK_MAX_PAGES; ++p) {
    const TalkPageText& page = text.pages[p];
    for (int32_t r = 0; r < page.row_count; ++r) add_line(*pages_of_text[p], page.rows[r]);
  }
}

void TalkLauncher::execute(WorldScreen* context) {
  (void)context;
  screen_->run(g_top_screen);
  // run forgets any listener; this store comes after it.
  screen_->listener = this;
}

void WindowLauncher::execute(WorldScreen* context) {
  (void)context;
  window_->run(g_top_screen);
  detach();
}

void HerbLauncher::execute(WorldScreen* context) {
  (void)context;
  if (!has_room_for_item(ITEM_HERB)) {
    detach();
    return;
  }
  window_->run(g_top_screen);
  window_->listener = this;
  // In the bag while the window types.
  add_item(ITEM_HERB);
}
