#pragma once
// The start menu's screens over the saved games: "Select Other Saved Game"
// plays a listed game, "Remove Saved Game From List" takes one off the list
// after a Yes/No question, and "Recover Removed Save Game" plays any game of
// the file, listed or not, putting it back on top. Each reloads the games
// list from the file when it is shown, so it always shows the file as it
// is, and is shown over the root screen: Esc leaves to a fresh title.
//
// A game is played only when its record can be: a game type the registry
// knows and a slot of four digits. For any other record the load notice is
// shown and the file is left as it was.

#include <cstdint>
#include <vector>

#include "game/games_list.h"
#include "shell/menu_screen.h"
#include "shell/yes_no_box.h"

class GameTypeList;

// How the title's screens start a chosen game: play_saved_game, which
// plays the game inside the call. Tests put a recorder in its place.
extern bool (*g_play_saved_game)(const GameTypeList& registry, const GamesListEntry& entry);

// The record names a game type the registry knows and a slot 0..9999.
bool saved_game_playable(const GameTypeList& registry, const GamesListEntry& entry);
// Shown over the root screen when the games list could not be written: the
// change the player asked for is not on the disk, so nothing goes on.
void tell_list_not_saved();

// The two lines a saved game takes in the lists, each at most
// SAVED_GAME_LINE_BYTES - 1 bytes: "%04d  %s" of the slot and the label
// ("????" for a slot that is not four digits), and "   %s" of the game
// type's name ("(unknown game type)" when the registry has none).
inline constexpr int32_t SAVED_GAME_LINE_BYTES = 64;
void saved_game_lines(const GameTypeList& registry, const GamesListEntry& entry, char* first, char* second);

// The select and remove screens: the listed games in rank order, the game
// played last first, two lines each.
class SavedGameListScreen : public MenuScreen {
 public:
  static constexpr int32_t ROWS = GAMES_LISTED;

  // At (16, 16), 40 columns, 16 games shown.
  void layout();
  // Lays out, reloads the list from the file, becomes the top over parent
  // with the cursor on the first game, and fills the rows.
  void fill_rows(ScreenBase* parent, const GameTypeList* registry);
  // Two lines a game in a frame as tall as the games shown.
  void draw_body() override;

  GamesList list;
  const GameTypeList* registry = nullptr;

 private:
  char lines_[2 * ROWS][SAVED_GAME_LINE_BYTES] = {};
  const char* line_pointers_[2 * ROWS] = {};
};

class SavedGameSelectScreen final : public SavedGameListScreen {
 public:
  void select(int32_t row) override;
  // The game of the row becomes the game played last, the list is saved and
  // the game is played. A game that cannot be played gets the load notice
  // over this screen, the list untouched; a list that cannot be saved, the
  // write notice, and nothing is played.
  void load_selected(int32_t row);
};

// "Really delete saved game?", opened on No, in a box as wide as the question.
class RemoveGameConfirm final : public WideYesNoBox {
 public:
  RemoveGameConfirm();

  void open(ScreenBase* parent, GamesList* games, int32_t listed_row);
  // The game of the row leaves the list and the list is saved.
  void on_yes() override;

  GamesList* list = nullptr;
  int32_t row = -1;
};

class SavedGameRemoveScreen final : public SavedGameListScreen {
 public:
  // Gives its place to the question, over the root screen.
  void select(int32_t row) override;

  RemoveGameConfirm* confirm = nullptr;  // the title's, not owned
};

// Every record of the file in file order, listed, removed and pushed off
// alike, 16 to a page; left and right turn the page.
class SavedGameRecoverScreen final : public PageWiseMenuScreen {
 public:
  static constexpr int32_t ROWS = 16;

  // At (16, 16), 40 columns, 16 games a page.
  void layout();
  void free_rows();
  // Lays out, reloads the list, becomes the top over parent and fills one
  // row pair per record.
  void fill(ScreenBase* parent, const GameTypeList* registry);
  void select(int32_t index) override;
  // The game becomes the game played last, the list is saved and the game
  // is played when it can be; else the load notice is shown.
  void recover_selected(int32_t index);
  // The page that holds the cursor.
  void draw_body() override;

  GamesList list;
  const GameTypeList* registry = nullptr;

 private:
  std::vector<char> lines_;                 // 2 lines of SAVED_GAME_LINE_BYTES a record
  std::vector<const char*> line_pointers_;  // into lines_
};
