/*
 * Settles a finished battle: it writes the result into the player state, shows the matching screen
 * and leads back to the world or out of the game. The three entry points for death, escape and
 * victory update hit points and gold first and then run their screen, whose keys step through its
 * lines. The last key calls back into the outcome, which clears the pending find and follow-up,
 * starts the way back and tells the battle screen's listener once. note_level() has to run before
 * the experience is added, because the victory screen shows the levels gained since.
 */
#include "battle/battle_outcome.h"

#include <cstdio>

#include "battle/battle_screen.h"
#include "game/player_files.h"
#include "platform/random.h"
#include "platform/video.h"
#include "shell/global_screens.h"
#include "world/action.h"
#include "world/inventory.h"
#include "world/map.h"
#include "world/player_state.h"
#include "world/world_screen.h"

const char* const DEATH_QUIPS[DEATH_QUIP_COUNT] = {
    "Please hum some sad music for mood.",
    "But what will happen to the potatoes?",
    "Every time a hero dies, a slime grows eyes.",
    "...and the slimes feast.",
    "Don't give up!  You're getting much better!",
    "Protip: talk to everyone.",
    "Your head a splode!",
    "Maybe you should have just sold the potatoes.",
    "You must defeat Sheng Long to stand a chance!",
    "The slime victory dance is surprisingly cute.",
};
static_assert(std::size(DEATH_QUIPS) == DEATH_QUIP_COUNT);

namespace {


const char* const DIED = "You died.";
const char* const WON = "You won!";
const char* const LEVEL_UP = "Level up!";
const char* const NO_ROOM = "But you have no room to carry it.";
const char* const GOT_AWAY = "Got away!";

bool has_text(const char* text) { return text != nullptr && text[0] != '\0'; }

// Hit points as the player state keeps them: never below 0.
uint32_t stored_hp(int32_t hp) { return hp < 0 ? 0u : static_cast<uint32_t>(hp); }

}  // namespace

// --- result screens ---------------------------------------------------------------

void BattleResultScreen::run(ScreenBase* new_parent) {
  Screen::run(new_parent);
  enter();
}

void DeathScreen::on_key(int) {
  // This compares pointers, not letters, and works because on_player_died() sets this very
  // constant. The first key swaps in a quip, and the next one finds a different pointer and ends
  // the screen.
  if (text == DIED) {
    // The draw starts at 1, so subtracting 1 gives the indexes from 0 to the last quip.
    text = DEATH_QUIPS[random_range(DEATH_QUIP_COUNT) - 1];
  } else {
    done = 1;
  }
}

void DeathScreen::update() {
  if (done != 0) {
    // Cleared before leaving, so the next update does not leave a second time. The base update is
    // skipped because after_death() has already moved on.
    done = 0;
    owner.after_death();
    return;
  }
  Screen::update();
}

void DeathScreen::draw() {
  SDL_FillRect(g_canvas, nullptr, 0);
  draw_body();
}

void VictoryScreen::run_with(ScreenBase* new_parent, int32_t new_gold, int32_t new_levels) {
  gold = new_gold;
  levels = new_levels;
  line = Line::WON;
  text = WON;
  item_given = 0;
  std::snprintf(gold_line, sizeof gold_line, "You gained %d gold!", static_cast<int>(gold));
  run(new_parent);
}

// Each press moves to the next line that applies: level up, gold, find, no room, follow-up, then
// out. With 12 gold, no level, no find and no follow-up, the first press shows the gold and the
// second closes the screen.
void VictoryScreen::on_key(int key) {
  if (key != KEY_SPACE) return;
  // True on the opening and level lines, the two from which the gold line may still follow.
  const bool early = line == Line::WON || line == Line::LEVEL_UP;
  if (line == Line::WON && levels > 0) {
    line = Line::LEVEL_UP;
    text = LEVEL_UP;
    return;
  }
  if (gold >= 1 && early) {
    line = Line::GOLD;
    text = gold_line;
    return;
  }
  if ((early || line == Line::GOLD) && g_found_item != 0) {
    line = Line::FOUND;
    // The item is handed over when its line appears, not when the screen closes. If there was no
    // room, the flag stays 0 and the next press says so.
    item_given = has_room_for_item(g_found_item) ? 1 : 0;
    if (item_given != 0) add_item(g_found_item);
    // A found item without a line of its own still shows what it was.
    text = has_text(g_found_text) ? g_found_text : "Found something!";
    return;
  }
  if (line == Line::FOUND && item_given == 0) {
    line = Line::NO_ROOM;
    text = NO_ROOM;
    return;
  }
  if (g_battle_followup != nullptr && line != Line::FOLLOW_UP) {
    FlagListener* follow_up = g_battle_followup;
    // Set before the follow-up runs, so that a further key press cannot run it again.
    line = Line::FOLLOW_UP;
    follow_up->run();
    // A follow-up without its line runs and shows nothing.
    if (has_text(g_battle_followup_text)) {
      text = g_battle_followup_text;
      return;
    }
  }
  // Also reached in the same key press when a follow-up ran without a text.
  close();
  owner.return_to_world();
}

void VictoryScreen::update() {
  // The battle screen underneath keeps being updated while this screen is on top.
  if (g_top_screen == this && owner.screen != nullptr) owner.screen->update();
  Screen::update();
}

void EscapeScreen::on_key(int key) {
  if (key != KEY_SPACE) return;
  // The loss line comes up at most once, and only if gold was taken; otherwise the first press
  // already leaves.
  if (!showing_loss && gold_lost >= 1) {
    showing_loss = true;
    text = loss_line;
    return;
  }
  owner.leave_after_escape();
}

// --- the outcome ------------------------------------------------------------------

BattleOutcome::BattleOutcome() = default;

void BattleOutcome::return_to_world() {
  clear_pending();
  ScreenBase* from = g_top_screen;
  // The screen being left is rendered before the transition starts, since the transition begins
  // from that picture.
  if (from != nullptr) world_transition.render_from(*from);
  world_transition.from_screen = from;
  world_transition.run(g_world, g_world);
  tell_listener(screen != nullptr ? screen->result : BattleResult::NONE);
}

// The texts that go with the two can stay, because the victory screen reads them only when the
// item or the follow-up is set.
void BattleOutcome::clear_pending() {
  g_found_item = 0;
  g_battle_followup = nullptr;
}

void BattleOutcome::on_player_died(BattleScreen* battle_screen) {
  // The player state goes on with 1 hit point, not with the 0 he died at.
  g_player_state[PS_HP] = 1;
  screen = battle_screen;
  if (screen != nullptr) screen->result = BattleResult::DIED;
  // Noted before the next line takes the gold, or the amount lost would read as 0.
  g_gold_lost_at_defeat = g_player_state[PS_GOLD];
  lose_gold(g_player_state[PS_GOLD]);
  if (count_item(ITEM_EGG) > 0) remove_item(ITEM_EGG);
  g_player_state[PS_MEALS_TODAY] = 0;
  g_player_state[PS_STEWPOT_USED] = 0;
  death_screen.text = DIED;
  death_screen.done = 0;
  death_screen.run(battle_screen);
  death_screen.death_fade.from_screen = battle_screen;
  if (battle_screen != nullptr) death_screen.death_fade.render_from(*battle_screen);
  death_screen.death_fade.run(&death_screen, &g_background_screen);
}

void BattleOutcome::on_got_away(BattleScreen* battle_screen, int32_t hp, int32_t fee) {
  screen = battle_screen;
  if (screen != nullptr) screen->result = BattleResult::GOT_AWAY;
  g_player_state[PS_HP] = stored_hp(hp);
  lose_gold(static_cast<uint32_t>(fee < 0 ? 0 : fee));
  escape_screen.text = GOT_AWAY;
  escape_screen.showing_loss = false;
  g_escape_count += 1;
  escape_screen.gold_lost = 0;
  // Read after the fee is paid, so the fee neither raises the loss bracket nor appears in the loss
  // line.
  const uint32_t g = g_player_state[PS_GOLD];
  uint32_t loss = 0;
  if (g > 1000) {
    // The loss is drawn by how much is left: above 1000 it is 1 to 100, from 101 to 1000 it is 1
    // to 50, from 11 to 100 it is 1 to 10, and from 1 to 10 it is exactly 1.
    loss = random_range(100);
  } else if (g > 100) {
    loss = random_range(50);
  } else if (g > 10) {
    loss = random_range(10);
  } else if (g >= 1) {
    loss = 1;
  }
  lose_gold(loss);
  const uint32_t taken = g - g_player_state[PS_GOLD];
  // Only what was really taken counts: nothing taken, no loss line.
  escape_screen.gold_lost = static_cast<int32_t>(taken);
  std::snprintf(escape_screen.loss_line, sizeof escape_screen.loss_line, "You lost %d gold!", static_cast<int>(taken));
  escape_screen.run(battle_screen);
}

void BattleOutcome::on_won(BattleScreen* battle_screen, int32_t hp, int32_t gold, int32_t experience) {
  screen = battle_screen;
  if (screen != nullptr) screen->result = BattleResult::WON;
  g_player_state[PS_HP] = stored_hp(hp);
  const uint32_t added = g_player_state[PS_GOLD] + static_cast<uint32_t>(gold < 0 ? 0 : gold);
  // The purse stops at its cap: 990 and 50 more with a cap of 1000 gives 1000. A negative reward
  // counts as 0.
  g_player_state[PS_GOLD] = added > g_player_state[PS_GOLD_CAP] ? g_player_state[PS_GOLD_CAP] : added;
  g_player_state[PS_EXPERIENCE] += static_cast<uint32_t>(experience < 0 ? 0 : experience);
  // Each win works off one earlier escape, and the unsigned-style floor of 0 is kept by the test.
  if (g_escape_count > 0) g_escape_count -= 1;
  // The experience is already added here, so the difference is the number of levels this battle
  // brought.
  victory_screen.run_with(battle_screen, gold, hero_level() - level_before);
}

void BattleOutcome::note_level() { level_before = hero_level(); }

void BattleOutcome::leave_after_escape() {
  const Map* area = g_world != nullptr ? &g_world->map() : nullptr;
  // The escape screen goes first, so that only one transition runs.
  escape_screen.close();
  // On such a map the hero is put straight back at the stored entry position, without the usual
  // transition. The world is made the top screen before it runs.
  if (area != nullptr && area->flee_to_entry != 0) {
    clear_pending();
    g_top_screen = g_world;
    g_world->run(WarpRecord{g_world->area, static_cast<int32_t>(g_player_state[PS_ENTRY_X]),
                            static_cast<int32_t>(g_player_state[PS_ENTRY_Y])});
    tell_listener(BattleResult::GOT_AWAY);
    return;
  }
  return_to_world();
}

void BattleOutcome::fade_in_world() {
  // The background is captured first, as the fade starts from it and not from the death screen.
  render_into_snapshot(g_background_screen, g_snapshot_from);
  return_transition.from_screen = &g_background_screen;
  ScreenBase* world = g_world != nullptr ? static_cast<ScreenBase*>(g_world) : g_top_screen;
  // Whatever the way home put on top (its message) comes back after the
  // fade; the death screen itself never does.
  ScreenBase* back_to = g_top_screen == &death_screen ? world : g_top_screen;
  return_transition.run(back_to, world);
}

void BattleOutcome::tell_listener(BattleResult result) {
  if (screen == nullptr || screen->listener == nullptr) return;
  Listener* l = screen->listener;
  // Detached before the call, so the listener hears of the end only once, even if the call leads
  // back here.
  screen->listener = nullptr;
  screen->result = result;
  l->on_screen_closed(screen);
}

void StoryBattleOutcome::after_death() {
  // Going home comes before the fade, which looks at the top screen to decide what to return to.
  // The listener is told last, when the way back is set up.
  if (g_world != nullptr) g_world->go_home_scene();
  clear_pending();
  fade_in_world();
  tell_listener(BattleResult::DIED);
}

void StorylessBattleOutcome::after_death() { save_settings_and_leave_game(); }
