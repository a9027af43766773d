/*
 * Builds the option menus that follow the old man's and the pirate's greetings, links each
 * greeting to its menu through follow_up, and opens the answer window whose place in the menu's
 * array matches the chosen row.
 */
#include "npcs/story_choice_menu.h"

#include <iterator>

namespace {

constexpr int32_t MENU_X = 64;
constexpr int32_t MENU_Y = 64;
constexpr int32_t MENU_WIDTH = 8;

static constexpr const char* OLD_MAN_OPTIONS[] = {"amulet", "princess", "nothing"};
static_assert(std::size(OLD_MAN_OPTIONS) == OldManChoiceMenu::OPTIONS);

static constexpr const char* PIRATE_OPTIONS[] = {"story", "sea", "ship", "nothing"};
static_assert(std::size(PIRATE_OPTIONS) == PirateChoiceMenu::OPTIONS);

}  // namespace

StoryChoiceMenu::StoryChoiceMenu(const char* const* options, int32_t option_count, MessageBox* const* windows)
    : windows_(windows) {
  count = option_count;
  rows = option_count;
  texts = options;
  x = MENU_X;
  y = MENU_Y;
  width = MENU_WIDTH;
}

void StoryChoiceMenu::select(int32_t row) {
  ScreenBase* greeting = parent;
  close();
  // The greeting is the top again, its follow-up done: its update closes it.
  if (greeting != nullptr && g_top_screen == greeting) greeting->update();
  const int32_t last = count - 1;
  // With three options last is 2: row 1 gives 1, while 2, 7 and -1 give 2, so the index stays
  // inside windows_.
  const int32_t chosen = row >= 0 && row < last ? row : last;
  windows_[chosen]->run(g_top_screen);
}

// The base receives the address of windows before the array is filled; that holds because it only
// stores the pointer, and select reads through it later.
OldManChoiceMenu::OldManChoiceMenu(MessageBox& gift, MessageBox& rumour, MessageBox& farewell)
    : StoryChoiceMenu(OLD_MAN_OPTIONS, OPTIONS, windows), windows{&gift, &rumour, &farewell} {}

PirateChoiceMenu::PirateChoiceMenu(MessageBox& life_story, MessageBox& voyage, MessageBox& deal, MessageBox& bother)
    : StoryChoiceMenu(PIRATE_OPTIONS, OPTIONS, windows), windows{&life_story, &voyage, &deal, &bother} {}

OldManTalk::OldManTalk() : menu(gift, rumour, farewell) { greeting.follow_up = &menu; }

PirateTalk::PirateTalk() : menu(life_story, voyage, deal, bother) { greeting.follow_up = &menu; }
