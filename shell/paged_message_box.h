#pragma once
// The message box whose text is added at run time: texts of any length are
// word-wrapped into lines of the box's width and grouped into pages; a null
// text starts a new page. Boxes that fill themselves do it in fill(), which
// runs at every opening.

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/message_box.h"

class PagedMessageBox : public MessageBox {
 public:
  static constexpr uint32_t INITIAL_CAPACITY = 16;

  PagedMessageBox();

  const char* const* page_lines() const override;
  int32_t page_line_count() const override;
  void first_page() override;  // fill, then page 0
  void next_page() override;
  bool is_last_page() const override;
  int32_t lines_per_page() const override;

  // Takes a finished line; the line array doubles when it is full.
  void append_line(std::unique_ptr<char[]> line);
  virtual void fill() {}
  // All lines on one page; the box grows with its text.
  virtual bool single_page() const { return false; }
  int32_t page_offset() const;
  // Word-wraps text into lines at most cols x 16 pixels wide.
  void add_wrapped(const char* text);
  // Pads the page with empty lines so that the next text starts a new page
  // (one empty line in a box of one page).
  void page_break();
  // A text is wrapped in; null breaks the page.
  PagedMessageBox& add(const char* text);
  // Frees every line; the array keeps its size.
  void clear();

  uint32_t line_count() const { return static_cast<uint32_t>(lines_.size()); }
  uint32_t capacity() const { return capacity_; }
  const char* line(uint32_t i) const { return i < line_count() ? line_pointers_[i] : nullptr; }

  uint32_t page = 0;

 private:
  void append_text(const char* bytes, size_t length);
  // Width and byte length of the character at p.
  int32_t char_width(const char* p, int32_t* bytes) const;

  std::vector<std::unique_ptr<char[]>> lines_;
  std::vector<const char*> line_pointers_;
  uint32_t capacity_ = INITIAL_CAPACITY;
};

// A paged box over a screen that keeps moving underneath it.
class RunningSceneMessageBox : public PagedMessageBox {
 public:
  void update() override;  // the screen below first, then the box
};

// A paged box that runs a follow-up screen over itself once its last page
// is shown, and closes itself on the first update after that screen closed.
class ChainedPagedMessageBox : public PagedMessageBox {
 public:
  void first_page() override;
  void update() override;
  virtual void follow_up_hook();

  Screen* follow_up = nullptr;  // not owned
  uint32_t started = 0;
};

// A paged box that, once Space has closed it, runs its follow-up over its
// own former parent, in its place.
class ClosingChainedPagedMessageBox : public PagedMessageBox {
 public:
  void first_page() override;
  void close() override;  // marks the box closed, even when not the top
  void on_key(int key) override;
  virtual void follow_up_hook();

  Screen* follow_up = nullptr;  // not owned
  uint32_t closed = 0;
};
