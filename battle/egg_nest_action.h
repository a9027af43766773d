#pragma once
// The nests of the zone-33 areas. Searched while the hero carries no egg, a
// nest may hold one (the better zone 33 is mastered, the likelier), and a
// slime always guards it: the egg is handed out only when the battle at the
// nest is won. With an egg in hand the nest shows its own message instead.

#include "world/action.h"

class Screen;

// Starts a random battle where the hero stands; the battle screen that
// opened, or null when no battle started. The encounter rule installs it;
// while it is empty no battle starts.
using NestBattleStart = Screen* (*)();
extern NestBattleStart g_nest_battle_start;

inline constexpr int32_t EGG_NEST_ZONE = 33;
inline constexpr const char* EGG_FOUND_TEXT = "Found an egg!";

// The egg for the next won battle: the found item 81, "Found an egg!".
void note_egg_found();

class EggNestAction final : public Action {
 public:
  // message: the nest's own box, shown while the hero carries an egg.
  explicit EggNestAction(Screen* message) : message_(message) {}

  // Ends when the box or the battle screen closes, or at once when neither
  // opened.
  void execute(WorldScreen* context) override;

 private:
  Screen* message_;
};
