/*
 * Fills the pages of a talk screen and answers the message box's questions about the current one.
 * prepare has to run first: until it binds pages, there are no lines and the screen counts as
 * being on its last page.
 */
#include "shell/talk_screen.h"

#include "shell/window_frame.h"

TalkPage::TalkPage() {
  for (int32_t r = 0; r < ROWS; ++r) {
    rows[r][0] = '\0';
    rows[r][ROW_BYTES - 1] = '\0';
    row_pointers[r] = rows[r];
  }
}

TalkScreen::TalkScreen() = default;

void TalkScreen::prepare() {
  fill_lines();
  pages = &page_one;
  page_count = pages_held();
}

TalkPage& TalkScreen::add_line(TalkPage& page, const char* text) {
  if (page.row_count >= TalkPage::ROWS) return page;
  copy_text(page.rows[page.row_count], TalkPage::ROW_BYTES, text);
  page.row_count += 1;
  return page;
}

const char* const* TalkScreen::page_lines() const {
  if (pages == nullptr) return nullptr;
  // pages only shows that prepare has run; page_record picks the page, so a subclass can add more.
  const TalkPage* record = page_record(page);
  return record != nullptr ? record->row_pointers : nullptr;
}

int32_t TalkScreen::page_line_count() const {
  if (pages == nullptr) return 0;
  const TalkPage* record = page_record(page);
  return record != nullptr ? record->row_count : 0;
}

bool TalkScreen::is_last_page() const { return pages == nullptr || page + 1 >= page_count; }
