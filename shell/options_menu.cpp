/*
 * Lists the settings and help entries of the running game and opens the dialog that belongs to the
 * chosen one. The constructor binds the setting dialogs to their settings; select then runs the
 * chosen dialog with this menu as its parent. The settings file is written when the menu closes
 * and before the quit question.
 */
#include "shell/options_menu.h"

#include "platform/settings.h"

OptionsMenu g_options_menu;

OptionsMenu::OptionsMenu()
    : typing_rate_box(" Slower<- Type ->Faster", &g_settings[SETTING_TYPING_RATE]),
      block_kana_box("Block review of tested kana?", SETTING_BLOCK_TESTED_KANA),
      focus_cave_box("Focus training on next cave?", SETTING_FOCUS_NEXT_CAVE),
      layout_box("Use which layout?", SETTING_DVORAK, layout_box_layout()),
      left_keys_box("Which left-hand direction keys?", SETTING_LEFT_KEYS, left_keys_box_layout()),
      right_keys_box("Which right-hand direction keys?", SETTING_RIGHT_KEYS, right_keys_box_layout()),
      kana_input_box("Use which kana input method?", SETTING_KANA_INPUT, kana_input_box_layout()),
      apostrophe_box("Treat other punctuation as apostrophes?", SETTING_ALL_APOSTROPHES, apostrophe_box_layout()),
      entries_{"Quit Game",
               "Kana Training",
               "Training Focus",
               "Trainer Tuning",
               "Battle Typing Rate",
               "General Help",
               "Battle Help",
               "Romaji/Kanatype Switch",
               "WASD/ESDF Switch",
               "IJKL/HJKL Switch",
               "Qwerty/Dvorak Switch",
               "Apostrophe Switch"} {
  // texts points into this object's own entries_, so a copied menu would go on reading the array
  // of the menu it was copied from.
  texts = entries_;
  count = ENTRIES;
  rows = ENTRIES;
  x = 320;
  y = 32;
  width = 24;
  cursor = 1;
}

// The case numbers are positions in entries_; moving an entry means moving its case too.
void OptionsMenu::select(int32_t row) {
  switch (row) {
    case 0:
      // Saved here because the quit question opens without this menu's close() having run.
      save_settings_file();
      quit_box.run_with_choice(this, YesNoBox::YES);
      return;
    case 1:
      block_kana_box.open(this);
      return;
    case 2:
      focus_cave_box.open(this);
      return;
    case 3:
      tuning_screen.run(this);
      return;
    case 4:
      typing_rate_box.run(this);
      return;
    case 5:
      general_help.run(this);
      return;
    case 6:
      battle_help.run(this);
      return;
    case 7:
      kana_input_box.open(this);
      return;
    case 8:
      left_keys_box.open(this);
      return;
    case 9:
      right_keys_box.open(this);
      return;
    case 10:
      layout_box.open(this);
      return;
    case 11:
      apostrophe_box.open(this);
      return;
    // Not reached while count is ENTRIES, as rows 0 to 11 each have a case.
    default:
      close();
      return;
  }
}

void OptionsMenu::close() {
  save_settings_file();
  MenuScreen::close();
}
