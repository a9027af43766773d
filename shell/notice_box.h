#pragma once
// One-line notices over whatever is on screen, closed by Space or Esc; a
// notice that hands over to a follow-up screen when it closes; and the
// service notice that ends the running game.

#include "shell/screen.h"

class NoticeBox : public Screen {
 public:
  // The text is not copied; its owner keeps it and may replace it before
  // each run.
  explicit NoticeBox(const char* text);

  void on_key(int key) override;  // Space or Esc closes
  // A frame of (n + 2) x 3 tiles centred across the canvas at y 276.
  void draw_body() override;

  const char* text;
};

class ChainedNoticeBox : public NoticeBox {
 public:
  using NoticeBox::NoticeBox;

  // With a follow-up, that screen runs over this box's parent in its place,
  // and this box's listener is neither told nor forgotten.
  void close() override;

  Screen* follow_up = nullptr;  // not owned
};

// A notice on a black canvas whose close saves the settings and leaves the
// running game.
class ServiceScreen : public NoticeBox {
 public:
  using NoticeBox::NoticeBox;

  void draw() override;
  void close() override;
};
