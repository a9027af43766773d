#pragma once
// The story's talk windows: what the king, the old man, the pirate captain,
// the captives, the innkeepers, the hero's brother and the tables where the
// hero eats say, composed from the player state each time a window opens.
// Composing may change the game (take an item, set a story word, hand over
// a ship, heal the hero, raise a world event), and does so at the opening,
// before the player has read a word.
//
// A window is a member of the actor or scene that opens it; the knighting
// and the waking-at-home windows are global, run by the world's scenes.

#include <cstdint>

#include "shell/paged_message_box.h"
#include "shell/screen.h"
#include "world/sleep.h"

// One story window on one of the two chained boxes. Each opening empties
// the window and composes it anew.
template <class Chained>
class StoryTalkWindow : public Chained {
 public:
  void fill() final {
    this->clear();
    compose();
  }
  virtual void compose() = 0;

 protected:
  // Each text on its own page.
  void add_pages(const char* const* texts, int32_t count) {
    for (int32_t i = 0; i < count; ++i) this->add(nullptr).add(texts[i]);
  }
};

// Opens its follow-up over itself once its last page is typed out, and
// closes itself when it is the top again; without a follow-up, SPACE on the
// last page closes it.
using StoryTalkWindowOver = StoryTalkWindow<ChainedPagedMessageBox>;
// SPACE on the last page closes it; its follow-up, if any, then opens over
// the screen it was opened over.
using StoryTalkWindowInPlace = StoryTalkWindow<ClosingChainedPagedMessageBox>;

// The brother's errand stage as the home windows read it: a stage beyond
// the last, as only a damaged save could hold, reads as the last.
uint32_t errand_stage();

// ---- The woods --------------------------------------------------------------------

class StoryTalkHerbFound : public StoryTalkWindowOver {
 public:
  void compose() override;
};

// ---- The old man of the village --------------------------------------------------

// Leads into the old man's choice menu, its follow-up.
class StoryTalkOldManGreeting : public StoryTalkWindowOver {
 public:
  void compose() override;
};

// "amulet": what the amulet does once the hero has it, else where it is.
class StoryTalkOldManGift : public StoryTalkWindowInPlace {
 public:
  void compose() override;
};

// "princess": before and after the rescue.
class StoryTalkOldManRumour : public StoryTalkWindowInPlace {
 public:
  void compose() override;
};

class StoryTalkOldManFarewell : public StoryTalkWindowInPlace {
 public:
  void compose() override;
};

// ---- The pirate captain -----------------------------------------------------------

// Leads into the pirate's choice menu, its follow-up.
class StoryTalkPirateGreeting : public StoryTalkWindowOver {
 public:
  void compose() override;
};

class StoryTalkPirateLifeStory : public StoryTalkWindowInPlace {
 public:
  static constexpr int32_t PAGES = 10;
  void compose() override;
};

class StoryTalkPirateVoyage : public StoryTalkWindowInPlace {
 public:
  static constexpr int32_t PAGES = 6;
  void compose() override;
};

// The ship: with 99999 gold or more it is sold for all of it and waits at
// the harbour of the home island.
class StoryTalkPirateDeal : public StoryTalkWindowInPlace {
 public:
  static constexpr uint32_t PRICE = 99999;
  static constexpr int32_t REFUSAL_PAGES = 10;
  void compose() override;
};

class StoryTalkPirateBother : public StoryTalkWindowInPlace {
 public:
  void compose() override;
};

// ---- The castle and the slime cave --------------------------------------------------

// The king, by the story so far: he arms the hero who brings the ring,
// dresses the knight still in farm clothes, replaces a lost ship and
// points the way on.
class StoryTalkKing : public StoryTalkWindowOver {
 public:
  static constexpr int32_t REWARD_PAGES = 7;
  static constexpr int32_t TROUBLES_PAGES = 8;
  void compose() override;
};

// The princess in her cell: the rescue happens as she speaks, ring or no
// ring, and the world then takes everyone to the throne room.
class StoryTalkCaptives : public StoryTalkWindowInPlace {
 public:
  void compose() override;
};

// The throne room after the rescue; the royal pants follow.
class StoryTalkKnighting : public StoryTalkWindowInPlace {
 public:
  static constexpr int32_t PAGES = 5;
  void compose() override;
};

// Waking at home after a defeat: the gold is gone, the hit points are 1
// and the maximum 100 again, the day's meals are forgotten and an owned
// ship is back at the harbour.
class StoryTalkWakeAtHome : public StoryTalkWindowInPlace {
 public:
  void compose() override;
};

// ---- Inns ---------------------------------------------------------------------------

// The keeper of the village inn offers a night for 20 gold, unless the hero
// comes in with a full purse and no ship to have earned it with.
class StoryTalkVillageInn : public StoryTalkWindowOver {
 public:
  StoryTalkVillageInn();
  void compose() override;

  InnYesNoBox rest_prompt;
};

// The tavern keeper of the nameless village always offers a night.
class StoryTalkWelcomeTraveller : public StoryTalkWindowOver {
 public:
  StoryTalkWelcomeTraveller();
  void compose() override;

  InnYesNoBox rest_prompt;
};

// ---- Tables -----------------------------------------------------------------------

// The couple's stove: three meals a day, each one point of maximum hit
// points up to 125, and a full heal.
class StoryTalkMeal : public StoryTalkWindowOver {
 public:
  static constexpr uint32_t MEALS_A_DAY = 3;
  static constexpr uint32_t MAX_HP_FROM_MEALS = 125;
  void compose() override;
};

// The table at home: what the brother cooks grows with what he was
// brought, and so do the hit points it gives, even above the maximum.
class StoryTalkHomeMeal : public StoryTalkWindowOver {
 public:
  void compose() override;
};

// The brother: takes the thing he asked for, else says something.
class StoryTalkBrotherRequest : public StoryTalkWindowOver {
 public:
  void compose() override;
};

// ---- The world's two scenes -----------------------------------------------------------

extern StoryTalkKnighting g_knighting_story_window;
extern StoryTalkWakeAtHome g_wake_at_home_story_window;
// Gives the world's knighting and going-home scenes their windows.
void install_story_windows();
