#pragma once
// The help screens: the short list of controls that F1 opens over any
// screen, the general help (a welcome page and the controls) and the battle
// help. Each is a paged text box of 8 rows and 40 columns with the marker
// picture on its top-left corner; Esc closes it at once.

#include "shell/paged_message_box.h"

class HelpBox : public PagedMessageBox {
 public:
  int32_t rows() const override { return 8; }
  int32_t cols() const override { return 40; }
  void on_key(int key) override;  // Esc closes; Space as in every message box
  void draw() override;           // the screens below, the box, the marker

 protected:
  // Adds each text in turn; a null entry starts a new page.
  void add_all(const char* const* texts, int count);
};

// A help-style panel at y 48 that always shows its first page complete.
class TextPanelBox : public HelpBox {
 public:
  int32_t y() const override { return 48; }
  void draw() override;
};

class F1HelpBox : public HelpBox {
 public:
  F1HelpBox();
  bool blocks_help() const override { return true; }
};

class ControlsHelpBox : public HelpBox {
 public:
  ControlsHelpBox();
  bool blocks_help() const override { return true; }
};

class BattleHelpBox : public HelpBox {
 public:
  BattleHelpBox();
  bool blocks_help() const override { return true; }
};

// Opens the F1 help over the top screen unless that screen is a help box.
// The box is built on the first call and kept until the program ends.
void show_f1_help();
