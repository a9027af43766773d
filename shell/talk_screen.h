#pragma once
// The base of the townsfolk's talk screens: one or two pages of at most
// five rows of 29 bytes, held inside the object and filled once by the
// screen's own fill_lines, so that a talk screen needs no allocation.

#include <cstdint>

#include "shell/message_box.h"

struct TalkPage {
  static constexpr int32_t ROWS = 5;
  static constexpr int32_t ROW_BYTES = 30;  // 29 bytes of text and the end

  TalkPage();
  TalkPage(const TalkPage&) = delete;  // the row pointers point into the page
  TalkPage& operator=(const TalkPage&) = delete;

  char rows[ROWS][ROW_BYTES];
  const char* row_pointers[ROWS];
  int32_t row_count = 0;
};

class TalkScreen : public MessageBox {
 public:
  TalkScreen();

  bool uses_proportional_font() const override { return false; }
  bool hides_marker_on_last_page() const override { return hide_last_marker != 0; }
  const char* const* page_lines() const override;
  int32_t page_line_count() const override;
  void first_page() override { page = 0; }
  void next_page() override { page += 1; }
  // A talk screen that was never prepared has one empty page.
  bool is_last_page() const override;

  // Fills the lines and binds the pages; the builder calls it once.
  void prepare();
  virtual void fill_lines() = 0;
  // Copies text into the page's next row (at most 29 bytes, never half a
  // character); a sixth line is dropped.
  static TalkPage& add_line(TalkPage& page, const char* text);

  TalkPage* pages = nullptr;
  uint32_t page_count = 0;
  uint32_t page = 0;
  uint32_t hide_last_marker = 1;
  TalkPage page_one;

 protected:
  virtual uint32_t pages_held() const { return 1; }
  virtual const TalkPage* page_record(uint32_t i) const { return i == 0 ? &page_one : nullptr; }
};

class TwoPageTalkScreen : public TalkScreen {
 public:
  TalkPage page_two;

 protected:
  uint32_t pages_held() const override { return 2; }
  const TalkPage* page_record(uint32_t i) const override {
    return i == 0 ? &page_one : i == 1 ? &page_two : nullptr;
  }
};
