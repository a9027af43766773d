#pragma once
// The two-choice dialogs of the options: each stands for one Settings word.
// It opens on the option the word holds; Enter or Space stores 0 for the
// first (left) option and 1 for the second and closes; Esc closes without
// storing.

#include <cstdint>

#include "shell/yes_no_box.h"

class SettingChoiceBox : public YesNoBox {
 public:
  // Where the box stands and what its choice row says: the columns of the
  // marks before the two options, and any lines above the question.
  struct Layout {
    int32_t x, y, cols;
    const char* choice_row;
    int32_t first_mark, second_mark;
    const char* const* lead_lines = nullptr;
    int32_t lead_count = 0;
  };

  SettingChoiceBox(const char* question, int32_t word, const Layout& layout);

  void open(ScreenBase* parent);
  void on_yes() override;
  void on_no() override;
  void draw_body() override;

  int32_t word;
  Layout layout;
};

// The wide Yes/No form of the two training questions.
class WideSettingBox : public WideYesNoBox {
 public:
  WideSettingBox(const char* question, int32_t word);

  void open(ScreenBase* parent);
  void on_yes() override;
  void on_no() override;

  int32_t word;
};

// The layouts of the dialogs.
SettingChoiceBox::Layout layout_box_layout();
SettingChoiceBox::Layout left_keys_box_layout();
SettingChoiceBox::Layout right_keys_box_layout();
SettingChoiceBox::Layout kana_input_box_layout();
SettingChoiceBox::Layout apostrophe_box_layout();
