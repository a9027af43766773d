#pragma once
// Choosing the game type of a new game: a menu of four category tabs;
// a tab opens the list of its game types with the description of the one
// under the cursor beside it; a type asks for the new saved game's label,
// and Enter creates the game in the games list and plays it. Esc on the
// type list goes back to the tabs; Esc on the tabs or on the label prompt
// leaves to the root screen, and so to a fresh title.

#include <cstdint>

#include "game/games_list.h"
#include "shell/blink_screen.h"
#include "shell/menu_screen.h"
#include "shell/tuning_screen.h"

class GameType;
class GameTypeList;

// A description beside the type list: proportional text 20 columns wide at
// (448, 32), all of it at once in one page that grows with the text, its
// pages split by one empty line.
class GameDescriptionWindow final : public TuningHelpWindow {
 public:
  int32_t x() const override { return 448; }
  int32_t y() const override { return 32; }
};

// The label of the new saved game, typed over the root screen.
class GameLabelPrompt final : public BlinkScreen {
 public:
  static constexpr int32_t TEXT_BYTES = 80;
  static constexpr int32_t MAX_LABEL = 30;

  // Remembers the game type, clears the label and becomes the top.
  void open(ScreenBase* parent, GameType* type, const GameTypeList* types);
  // Letters, digits, space and _ , - ' . ! are typed (up to 30), Backspace
  // and Delete take the last one back, Enter creates and plays the game,
  // Esc closes; every other key is ignored.
  void on_key(int key) override;
  // "Give the new saved game a label:" and the label with its caret, in a
  // frame from (128, 268) to (656, 316).
  void draw_body() override;

  char text[TEXT_BYTES] = {};
  GameType* game_type = nullptr;
  const GameTypeList* registry = nullptr;
  GamesList list;

 private:
  // Adds the game to the list file and plays it; a game the list cannot
  // take is told of instead.
  void create_and_play();
};

class GameSelectScreen;

// The game types of one category, in registry order, proportional type.
class GameTypeListPanel final : public MenuScreen {
 public:
  static constexpr int32_t MAX_ROWS = 40;

  explicit GameTypeListPanel(int32_t category);

  bool uses_proportional_font() const override { return true; }
  // Becomes the top over the tab menu with one row per game type.
  void fill_rows(GameSelectScreen* owner, const GameTypeList* types);
  // The list, then the description of the type under the cursor.
  void draw_body() override;
  // Fills the description windows, once for the life of the panel.
  void layout_descriptions();
  // The panel and the tab menu close, and the label prompt opens over the
  // root screen for the type of the row.
  void choose(int32_t row);
  void select(int32_t row) override { choose(row); }

  const int32_t category;
  const GameTypeList* registry = nullptr;
  GameSelectScreen* owner = nullptr;
  GameDescriptionWindow descriptions[MAX_ROWS];
  bool descriptions_ready = false;
  GameLabelPrompt prompt;

 private:
  const char* names_[MAX_ROWS] = {};
};

// The four tabs: "Standard Game", "Supplementary Training", "Hard Mode" and
// "Miscellaneous". The types of category 2 are on no tab: they are played
// only through the saved games that name them.
class GameSelectScreen final : public MenuScreen {
 public:
  static constexpr int32_t TABS = 4;

  GameSelectScreen();

  // Becomes the top over parent with the cursor on the first tab.
  void open(ScreenBase* parent, const GameTypeList* types);
  void select(int32_t tab) override { switch_tab(tab); }
  // Shows the type list of tab k (0..3); nothing for any other k.
  void switch_tab(int32_t k);

  GameTypeListPanel panels[TABS];
  const GameTypeList* registry = nullptr;
};
