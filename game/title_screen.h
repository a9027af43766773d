#pragma once
// The start menu over the title picture, shown each time the main loop is
// between games. It owns everything the menu needs: the game-type registry,
// a games list, the game-type chooser, the saved-game screens and the
// notices it gives. A fresh one is built for every pass of the main loop,
// so each menu is laid out from the games list as it is then; a game played
// from it runs inside its key handling, and the pass ends when the game
// returns.

#include <cstdint>
#include <memory>

#include "game/game_select_screen.h"
#include "game/game_type_registry.h"
#include "game/games_list.h"
#include "game/saved_game_screens.h"
#include "shell/menu_screen.h"
#include "shell/notice_box.h"

class TitleScreen : public MenuScreen {
 public:
  static constexpr int32_t MAX_ENTRIES = 6;

  TitleScreen();

  // Opened as a menu over parent, then an old single save is taken over
  // and the menu laid out.
  void show(ScreenBase* parent);
  // Reads the games list and lays the menu out from it, centred on y 284:
  // "Continue Game Last Played" with a game listed, "Select Other Saved
  // Game" and "Remove Saved Game From List" with two, "Start a New Game",
  // "Recover Removed Save Game" while some record is off the list, and
  // "Exit Quelmoor".
  void build_start_menu();
  void select(int32_t row) override { activate_item(row); }
  // Acts on the menu row as the menu was laid out, the notices going by the
  // list file as it is now. Only while the title is the top screen.
  void activate_item(int32_t row);

  GameTypeRegistry registry;
  GamesList list;
  GameSelectScreen game_select;
  SavedGameSelectScreen select_screen;
  SavedGameRemoveScreen remove_screen;
  RemoveGameConfirm remove_confirm;
  SavedGameRecoverScreen recover_screen;
  NoticeBox no_saved_games{"There are no saved games."};
  NoticeBox no_free_slots{"There are no free slots."};
  NoticeBox only_save{"Can't remove your only save!"};
  NoticeBox nothing_to_recover{"No games that need recovery!"};

  bool has_continue = false;
  bool has_select = false;
  bool has_remove = false;
  bool has_recover = false;

 private:
  enum class Entry : uint8_t { CONTINUE, SELECT, NEW, REMOVE, RECOVER, EXIT };
  Entry entry_of_row(int32_t row) const;

  const char* entries_[MAX_ENTRIES] = {};
};

// The main loop's opener: a new title screen shown over the root.
std::unique_ptr<ScreenBase> open_title_screen(ScreenBase* root);
