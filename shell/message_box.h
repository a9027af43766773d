#pragma once
// The typewriter text box at the bottom of the screen. The current page is
// typed out one character a logic tick; Space shows the rest of the page at
// once, the next Space turns the page, and Space on the fully shown last
// page closes the box. A blinking "^" says that more pages follow.
// Subclasses supply the pages; this class reveals, handles the keys, lays
// out and draws.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/blink_screen.h"

class MessageBox : public BlinkScreen {
 public:
  // Opens on the first page, typing from its start.
  void run(ScreenBase* parent) override;
  // One more character, then the blinking cursor's update.
  void update() override;
  // Only Space does anything.
  void on_key(int key) override;
  void draw_body() override;  // the text, then the frame

  virtual bool uses_proportional_font() const { return false; }
  virtual bool hides_marker_on_last_page() const { return true; }

  virtual const char* const* page_lines() const = 0;
  virtual int32_t page_line_count() const = 0;
  virtual void first_page() = 0;
  virtual void next_page() = 0;
  virtual bool is_last_page() const = 0;

  void restart_typing();
  bool all_shown() const;
  // Shows one more character of the line being typed; each line takes its
  // character count + 1 ticks, the last one a pause at its end.
  void reveal_char();
  void reveal_all();

  // Layout: rows of the box, lines a page, text rows (the page and the
  // marker row), columns, and the box's top-left corner.
  virtual int32_t rows() const { return 6; }
  virtual int32_t lines_per_page() const;
  virtual int32_t text_rows() const;
  virtual int32_t box_rows() const { return text_rows(); }
  virtual int32_t cols() const { return 29; }
  virtual int32_t line_bytes() const { return cols() * 2; }
  virtual int32_t x() const;
  virtual int32_t y() const;
  virtual bool frameless() const { return false; }
  virtual bool shows_all_at_once() const { return frameless(); }

  virtual void draw_text();
  virtual void draw_frame();

  int32_t line_index = 0;  // lines of the page shown whole
  int32_t char_index = 0;  // characters of the next line shown so far

 private:
  // Scratch of draw_text, kept so that drawing allocates only when a box
  // grows.
  std::vector<std::string> shown_;
  std::vector<const char*> shown_rows_;
};
