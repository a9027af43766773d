/*
 * Carries a rest from lying down to waking, with the player state linking the two halves.
 * go_to_sleep() records the rest, has g_game_saver save it and opens the screen that fits the rest
 * type. Later charge_overstay() runs first, as it may move the sleeping place; wake_from_rest()
 * then settles hit points and gold, and links its notices behind g_wake_chain_tail before it opens
 * the first of them.
 */
#include "world/sleep.h"

#include <algorithm>
#include <cstdio>

#include "battle/scene_screen.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "shell/global_screens.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/world_screen.h"

GameSaver g_game_saver = nullptr;

namespace {

constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;

// The service screens fade for 30 steps, one second.
constexpr int32_t SERVICE_FADE_STEPS = 30;

// A guest stays 40 hours before the inn counts the days, at most ten of
// them; a day costs 1 gold then, and the inn throws out a guest who has not
// 20 gold for each day.
constexpr int64_t OVERSTAY_HOURS = 40;
constexpr int64_t OVERSTAY_MAX_DAYS = 10;
constexpr int64_t KICK_OUT_GOLD_PER_DAY = 20;
// Beds need more than 4 hours, inns more than 20 minutes; a new day begins
// after more than 3 hours.
constexpr int64_t BED_HOURS = 4;
// Compared with whole minutes, so the 21st full minute is the first that counts as a rest.
constexpr int64_t INN_MINUTES = 20;
constexpr int64_t NEW_DAY_HOURS = 3;
constexpr uint32_t BED_HP = 70;
constexpr uint32_t GUEST_BED_HP = 100;
constexpr uint32_t STOLEN_GOLD_MOST = 50;

constexpr WarpRecord INN_KICKED_OUT = {2, 23, 22};
constexpr WarpRecord TAVERN_KICKED_OUT = {33, 36, 41};

NoticeBox g_cant_write_notice("Error:  Can't write files.");

ChainedNoticeBox g_slept_well_notice("You slept very well.");
ChainedNoticeBox g_somewhat_rested_notice("You feel somewhat rested.");
ChainedNoticeBox g_still_sore_notice("You still feel sore.");
ChainedNoticeBox g_couldnt_rest_notice("You couldn't rest in these conditions.");
ChainedNoticeBox g_slimes_stole_notice("Slimes stole some gold!");
ChainedNoticeBox g_kicked_out_notice("Not enough... got kicked out!");
char g_overstay_text[64] = {};
ChainedNoticeBox g_overstay_notice(g_overstay_text);

// The words are unsigned: compare before subtracting, or a shortfall wraps to a huge value.
uint32_t& word(int i) { return g_player_state[i]; }

void set_sleeping_place(const WarpRecord& place) {
  word(PS_SLEEP_MAP) = static_cast<uint32_t>(place.area);
  word(PS_SLEEP_X) = static_cast<uint32_t>(place.x);
  word(PS_SLEEP_Y) = static_cast<uint32_t>(place.y);
}

void sore_when_hurt() {
  if (word(PS_HP) < word(PS_MAX_HP)) wake_chain_append(&g_still_sore_notice);
}

// The camp and the rough rest: only a sleeping bag or a blanket makes it a
// rest at all.
void wake_in_camp(const RestLength& rest) {
  // Either item is enough. With neither, hit points stay as they are however long the rest was.
  if (count_item(ITEM_SLEEPING_BAG) == 0 && count_item(ITEM_BLANKET) == 0) {
    wake_chain_append(&g_couldnt_rest_notice);
    // Hours are whole, so 4 hours 59 minutes still counts as 4 and heals nothing; healing starts
    // at 300 minutes.
    sore_when_hurt();
  } else if (rest.hours <= BED_HOURS) {
    sore_when_hurt();
  } else {
    word(PS_HP) = word(PS_MAX_HP);
    wake_chain_append(&g_somewhat_rested_notice);
  }
}

void wake_in_bed(int32_t type, const RestLength& rest) {
  word(PS_ENTRY_X) = word(PS_SLEEP_X);
  word(PS_ENTRY_Y) = word(PS_SLEEP_Y);
  if (rest.hours <= BED_HOURS) {
    sore_when_hurt();
  } else {
    // Fixed values, whatever the maximum.
    word(PS_HP) = type == REST_BED ? BED_HP : GUEST_BED_HP;
    wake_chain_append(&g_somewhat_rested_notice);
  }
  // The theft does not depend on the length of the rest. A hero without gold gets neither the loss
  // nor the notice.
  if (type == REST_BED && word(PS_GOLD) > 0) {
    lose_gold(random_range(STOLEN_GOLD_MOST));
    wake_chain_append(&g_slimes_stole_notice);
  }
}

// The charge is settled first, because being thrown out decides how far the hero heals; the
// notices about it are appended last, after the one on how he slept.
void wake_at_inn(const RestLength& rest) {
  int64_t days = 0;
  bool thrown = false;
  if (rest.hours > OVERSTAY_HOURS) {
    // 50 hours give 50 / 24 = 2 days; 300 hours give 12, cut to 10.
    days = std::min(rest.hours / 24, OVERSTAY_MAX_DAYS);
    // With 2 days due and 1 gold left, the gold is set to 0 instead of wrapping below it.
    if (days > word(PS_GOLD)) {
      word(PS_GOLD) = 0;
      thrown = true;
    } else {
      word(PS_GOLD) -= static_cast<uint32_t>(days);
    }
  }
  if (rest.minutes <= INN_MINUTES) {
    sore_when_hurt();
  } else if (thrown) {
    word(PS_HP) = BED_HP;
    wake_chain_append(&g_somewhat_rested_notice);
  } else {
    word(PS_HP) = word(PS_MAX_HP);
    wake_chain_append(&g_slept_well_notice);
  }
  if (rest.hours > OVERSTAY_HOURS) {
    std::snprintf(g_overstay_text, sizeof g_overstay_text, "You were charged %ld for overstaying.",
                  static_cast<long>(days));
    wake_chain_append(&g_overstay_notice);
    if (thrown) wake_chain_append(&g_kicked_out_notice);
  }
}

// The scene screen whose fade-out ends on the end of the game.
class ClosingScene : public SceneScreen {
 public:
  // Keys do nothing until is_done(). The end-of-game screen is assigned after leave() returns, so
  // it is what the fade's parent holds from then on.
  void on_key(int) override {
    if (!is_done()) return;
    leave();
    fade_out.parent = &closing_scene_exit();
  }
};

// The goodbye follows a rest on the world screen; without one, on the top.
ScreenBase* world_or_top() { return g_world != nullptr ? static_cast<ScreenBase*>(g_world) : g_top_screen; }

}  // namespace

ChainedNoticeBox* g_wake_chain_tail = &g_good_morning_notice;

FadingServiceScreen g_goodbye_screen("Thanks for playing.  Come back soon!");
FadingServiceScreen g_forced_sleep_screen("Can't... stay... awake...");
QuitPromptBox g_quit_prompt_box;

// ---- Going to sleep ----------------------------------------------------------------

int32_t go_to_sleep(int32_t type) {
  record_rest(type);
  if (type == REST_QUICK_SAVE) return 1;
  if (g_game_saver == nullptr || g_game_saver() == 0) {
    g_cant_write_notice.run(g_top_screen);
    return 0;
  }
  switch (type) {
    case REST_CAMP:
      g_quit_prompt_box.run(g_top_screen);
      break;
    case REST_FORCED:
      g_forced_sleep_screen.run(g_top_screen);
      break;
    case REST_ENDING:
      open_closing_scene(world_or_top());
      break;
    default:
      g_goodbye_screen.run(world_or_top());
      break;
  }
  return 1;
}

FadingServiceScreen::FadingServiceScreen(const char* notice_text)
    : ServiceScreen(notice_text), fade(SERVICE_FADE_STEPS * g_ticks_per_step) {}

void FadingServiceScreen::run(ScreenBase* new_parent) {
  Screen::run(new_parent);
  // The length is worked out again on each run: the global screens are constructed at program
  // start, and g_ticks_per_step may have changed since.
  fade.ticks = SERVICE_FADE_STEPS * g_ticks_per_step;
  fade.start_cross_fade(new_parent, this, &g_background_screen);
}

QuitPromptBox::QuitPromptBox() : YesNoBox("Game saved.  Quit?"), goodbye("Thanks for playing.  Come back soon!") {}

// Opens over the screen below the prompt, not over the prompt itself.
void QuitPromptBox::on_yes() { goodbye.run(parent); }

void EndOfGameScreen::on_key(int key) {
  if (key == KEY_SPACE || key == KEY_ESCAPE) save_settings_and_leave_game();
}

ScreenBase& closing_scene_exit() {
  static EndOfGameScreen screen;
  return screen;
}

void open_closing_scene(ScreenBase* previous) {
  // Built on first use, once the game's pictures can exist.
  static ClosingScene scene;
  scene.open(previous);
}

// ---- Waking up ---------------------------------------------------------------------

RestLength rest_length() {
  // Both times are widened to signed 64 bits before subtracting, so a check-in later than now
  // gives a negative number, which the next line raises to 0. 7500 seconds become 125 minutes and
  // 2 hours.
  const int64_t elapsed = static_cast<int64_t>(game_time_now()) - static_cast<int64_t>(word(PS_CHECKIN_TIME));
  const int64_t minutes = std::max<int64_t>(elapsed, 0) / 60;
  return {minutes, minutes / 60};
}

// Takes no gold; it only moves the sleeping place. After 50 hours, 2 days, a guest with 40 gold
// keeps his place and one with 39 is moved. Rest types other than the inn and the tavern keep
// theirs.
void charge_overstay() {
  const int64_t hours = rest_length().hours;
  if (hours <= OVERSTAY_HOURS || KICK_OUT_GOLD_PER_DAY * (hours / 24) <= word(PS_GOLD)) return;
  const uint32_t type = word(PS_REST_TYPE);
  if (type == static_cast<uint32_t>(REST_INN)) {
    set_sleeping_place(INN_KICKED_OUT);
  } else if (type == static_cast<uint32_t>(REST_TAVERN)) {
    set_sleeping_place(TAVERN_KICKED_OUT);
  }
}

void wake_chain_reset() {
  g_wake_chain_tail = &g_good_morning_notice;
  g_good_morning_notice.follow_up = nullptr;
}

// The notices are shared globals, so the last step clears a link left from an earlier waking.
// Append a notice once per chain: adding one that already stands before others would cut those
// others off.
void wake_chain_append(ChainedNoticeBox* notice) {
  g_wake_chain_tail->follow_up = notice;
  g_wake_chain_tail = notice;
  notice->follow_up = nullptr;
}

int32_t wake_from_rest() {
  const uint32_t type = word(PS_REST_TYPE);
  if (type == static_cast<uint32_t>(REST_QUICK_SAVE)) return 0;
  // Must come before any append, or notices of an earlier waking would still hang on the chain.
  wake_chain_reset();
  restore_book();
  // Measured once, so that the new day and the outcome are judged by the same length.
  const RestLength rest = rest_length();
  if (rest.hours > NEW_DAY_HOURS) start_new_day();
  // Hit points above the maximum are cut before the rest is judged; the cases below may then set
  // their own value.
  if (word(PS_HP) > word(PS_MAX_HP)) word(PS_HP) = word(PS_MAX_HP);
  switch (type) {
    case REST_BED:
    case REST_GUEST_BED:
      wake_in_bed(static_cast<int32_t>(type), rest);
      break;
    case REST_INN:
    case REST_TAVERN:
      wake_at_inn(rest);
      break;
    case REST_ROUGH:
      // The blanket is added before wake_in_camp() looks for bedding, so it already counts for
      // this same rest. Without room for it, and without a sleeping bag, the hero cannot rest.
      if (has_room_for_item(ITEM_BLANKET) && count_item(ITEM_BLANKET) == 0) add_item(ITEM_BLANKET);
      wake_in_camp(rest);
      break;
    case REST_CAMP:
      wake_in_camp(rest);
      break;
    // The length of the rest plays no part here: no healing, and both notices even at full health.
    case REST_FORCED:
      wake_chain_append(&g_couldnt_rest_notice);
      wake_chain_append(&g_still_sore_notice);
      break;
    case REST_ENDING:
      word(PS_HP) = word(PS_MAX_HP);
      break;
    default:
      break;
  }
  // Comes after all outcomes, when the chain is complete. An unknown rest type shows this notice
  // alone.
  g_good_morning_notice.run(g_top_screen);
  return 1;
}

void install_sleep_rules(GameSaver saver) {
  g_game_saver = saver;
  g_rest_hooks.overstay_charge = charge_overstay;
  g_rest_hooks.wake_up = wake_from_rest;
}

// ---- Beds, inns and the last rest ---------------------------------------------------

void LineMessageBox::fill() {
  // Cleared first, so that filling again does not repeat the line.
  clear();
  add(text_);
}

InnYesNoBox::InnYesNoBox(const char* question, int32_t type)
    : YesNoBox(question), rest_type(type), refusal("Hey!  You haven't got enough!") {}

void InnYesNoBox::on_yes() {
  const bool inn = rest_type == REST_INN || rest_type == REST_TAVERN;
  if (!inn) {
    go_to_sleep(rest_type);
    return;
  }
  // Exactly 20 gold is enough; 19 is refused and nothing is recorded or saved.
  if (word(PS_GOLD) < INN_PRICE) {
    refusal.run(parent);
    return;
  }
  // Paid before go_to_sleep(), so that the saved game holds the reduced gold. Taking it afterwards
  // would leave the price unpaid in the save.
  word(PS_GOLD) -= INN_PRICE;
  if (go_to_sleep(rest_type) == 0) add_gold(INN_PRICE);
}

void RestAction::execute(WorldScreen*) {
  // The world passed in is not needed: go_to_sleep() picks the screen for the closing scene
  // through world_or_top().
  go_to_sleep(REST_ENDING);
  detach();
}
