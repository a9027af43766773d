#pragma once
// The small menus that follow a greeting window: the old man's and the
// pirate captain's. Choosing a row closes the menu and the greeting below
// it, then opens the window of that row over the screen the greeting was
// opened over; Esc closes the menu, and the greeting then closes itself.

#include <cstdint>

#include "npcs/story_talk_window.h"
#include "shell/menu_screen.h"
#include "shell/message_box.h"

class StoryChoiceMenu : public MenuScreen {
 public:
  // A row past the last option picks the last one.
  void select(int32_t row) override;

 protected:
  // Rows at (64, 64), eight characters wide, all shown.
  StoryChoiceMenu(const char* const* options, int32_t option_count, MessageBox* const* windows);

 private:
  MessageBox* const* windows_;
};

class OldManChoiceMenu : public StoryChoiceMenu {
 public:
  static constexpr int32_t OPTIONS = 3;
  // "amulet", "princess", "nothing".
  OldManChoiceMenu(MessageBox& gift, MessageBox& rumour, MessageBox& farewell);

  MessageBox* windows[OPTIONS];
};

class PirateChoiceMenu : public StoryChoiceMenu {
 public:
  static constexpr int32_t OPTIONS = 4;
  // "story", "sea", "ship", "nothing".
  PirateChoiceMenu(MessageBox& life_story, MessageBox& voyage, MessageBox& deal, MessageBox& bother);

  MessageBox* windows[OPTIONS];
};

// The old man's talk as his actor holds it: the greeting leads into the
// menu, the menu into the three answers.
struct OldManTalk {
  OldManTalk();

  StoryTalkOldManGreeting greeting;
  StoryTalkOldManGift gift;
  StoryTalkOldManRumour rumour;
  StoryTalkOldManFarewell farewell;
  OldManChoiceMenu menu;
};

// The pirate captain's talk, likewise.
struct PirateTalk {
  PirateTalk();

  StoryTalkPirateGreeting greeting;
  StoryTalkPirateLifeStory life_story;
  StoryTalkPirateVoyage voyage;
  StoryTalkPirateDeal deal;
  StoryTalkPirateBother bother;
  PirateChoiceMenu menu;
};
