#pragma once
// The system menu of a running game: quitting without saving, the trainer
// options, the typing rate, the two help screens and the input switches.
// Each entry opens its dialog over the menu, so that closing the dialog
// comes back to it; closing the menu writes the settings file.

#include "shell/help_screens.h"
#include "shell/menu_screen.h"
#include "shell/scale_box.h"
#include "shell/setting_dialogs.h"
#include "shell/tuning_screen.h"
#include "shell/yes_no_box.h"

class OptionsMenu : public MenuScreen {
 public:
  static constexpr int32_t ENTRIES = 12;

  OptionsMenu();

  void select(int32_t row) override;
  void close() override;  // saves the settings first

  QuitBox quit_box;
  ScaleBox typing_rate_box;
  WideSettingBox block_kana_box;
  WideSettingBox focus_cave_box;
  TuningScreen tuning_screen;
  SettingChoiceBox layout_box;
  SettingChoiceBox left_keys_box;
  SettingChoiceBox right_keys_box;
  SettingChoiceBox kana_input_box;
  SettingChoiceBox apostrophe_box;
  ControlsHelpBox general_help;
  BattleHelpBox battle_help;

 private:
  const char* entries_[ENTRIES];
};

extern OptionsMenu g_options_menu;
