#pragma once
// Sleeping is how a story game is saved and left: the hero lies down in a
// bed, an inn, a camp or under the sleeping potion; the rest is recorded
// (world/rest.h), the game is saved, and in most cases a goodbye screen
// ends the game. The rest itself is judged when the game is continued: the
// real time that passed decides how well the hero slept, what an inn
// charges for overstaying and whether slimes stole gold, told as a chain of
// notices after "Good morning!".

#include <cstdint>

#include "shell/notice_box.h"
#include "shell/paged_message_box.h"
#include "shell/timed_screen.h"
#include "shell/yes_no_box.h"
#include "world/action.h"

// The save of the running game (1 saved, 0 failed), handed over by the
// player files when the rules are installed; null saves nothing and fails.
using GameSaver = int32_t (*)();
extern GameSaver g_game_saver;

// Records the rest, saves and goes on by the rest type: the goodbye screen,
// "Game saved.  Quit?" after a camp, the forced-sleep screen after the
// sleeping potion, the closing scene after the final rest; a quick-save
// rest only records. When the save fails the player is told
// "Error:  Can't write files." and play goes on. 1 when saved (or nothing
// was to be saved), 0 when the save failed.
int32_t go_to_sleep(int32_t type);

// The rest as the game clock sees it now: whole minutes and hours since the
// check-in. A check-in after the clock's present (a clock put back, a
// damaged file) counts as no time at all.
struct RestLength {
  int64_t minutes;
  int64_t hours;
};
RestLength rest_length();

// Run before waking: an inn guest who stayed beyond 40 hours without the
// gold for 20 a day wakes outside (the village inn's guests in the village,
// the tavern's in the nameless village).
void charge_overstay();
// The outcome of the rest: hit points, a new day, the inn's charge, stolen
// gold, then "Good morning!" and its chain over the top screen. 1 when the
// notices were shown, 0 after a quick save, which wakes without a word.
int32_t wake_from_rest();

// The notices after "Good morning!": each opens the next when closed.
void wake_chain_reset();
void wake_chain_append(ChainedNoticeBox* notice);
extern ChainedNoticeBox* g_wake_chain_tail;

// Puts charge_overstay and wake_from_rest behind the world's waking hooks
// and the saver behind go_to_sleep.
void install_sleep_rules(GameSaver saver);

// A notice on a black canvas, faded in from the screens below over one
// second; Space or Esc saves the settings and leaves the game.
class FadingServiceScreen : public ServiceScreen {
 public:
  explicit FadingServiceScreen(const char* text);

  // The screens below fade to black, then the text shows.
  void run(ScreenBase* parent) override;

  CrossFade fade;
};

// "Game saved.  Quit?" after a camp, Yes chosen at first: Yes says goodbye,
// No plays on (the game stays saved at the camp).
class QuitPromptBox : public YesNoBox {
 public:
  QuitPromptBox();

  void on_yes() override;

  FadingServiceScreen goodbye;
};

extern FadingServiceScreen g_goodbye_screen;
extern FadingServiceScreen g_forced_sleep_screen;
extern QuitPromptBox g_quit_prompt_box;

// The black screen after the closing scene has faded out: Space or Esc
// saves the settings and leaves the game.
class EndOfGameScreen : public BackgroundScreen {
 public:
  void on_key(int key) override;
};

// The closing scene of the last rest: the hero on the battle scene; a key
// once it has come in fades it out to the end of the game.
ScreenBase& closing_scene_exit();
void open_closing_scene(ScreenBase* previous);

// A message box of one fixed line.
class LineMessageBox : public PagedMessageBox {
 public:
  explicit LineMessageBox(const char* text) : text_(text) {}
  void fill() override;

 private:
  const char* text_;
};

// The question of a bed or an inn. Yes lays the hero down with the box's
// rest type; an inn (REST_INN, REST_TAVERN) first takes its 20 gold, and
// with less it shows "Hey!  You haven't got enough!" over the screen below
// the question instead. The gold is given back when the save fails.
class InnYesNoBox : public YesNoBox {
 public:
  static constexpr uint32_t INN_PRICE = 20;

  InnYesNoBox(const char* question, int32_t rest_type);

  void on_yes() override;

  int32_t rest_type;
  LineMessageBox refusal;
};

// The story's last rest: the hero lies down at once (REST_ENDING).
class RestAction : public Action {
 public:
  void execute(WorldScreen* context) override;
};
