/*
 * Runs a fight as a screen and builds the objects the fights need. open() clears the flags, starts
 * the given battle with the player's hp and gold and plays the transition; from then on update()
 * moves scene and battle tick by tick until the hero is beaten, the enemies are done or an escape
 * succeeds. The flag over joins these ends: it is set before the outcome is called, so one battle
 * reports one result. An escape travels from the menu through escape_requested to a count-down and
 * then to try_escape().
 */
#include "battle/battle_screen.h"

#include <cstdio>
#include <cstring>

#include "battle/activity.h"
#include "battle/answer_interface.h"
#include "battle/hero_figure.h"
#include "battle/quiz_activities.h"
#include "battle/rule_battle.h"
#include "battle/sea_battle.h"
#include "game/player_files.h"
#include "platform/font.h"
#include "platform/game_graphics.h"
#include "platform/random.h"
#include "platform/text.h"
#include "shell/options_menu.h"
#include "world/player_state.h"

std::unique_ptr<BattleScreen> g_battle_screen;
std::unique_ptr<CourseBattle> g_woods_battle;
std::unique_ptr<CourseBattle> g_field_battle;
std::unique_ptr<CourseBattle> g_cave_battle;
std::unique_ptr<CourseBattle> g_water_battle;
std::unique_ptr<RuleBattle> g_rule_battle;

namespace {

constexpr int KEY_ESCAPE = 27;

// The background entries of the land battles.
constexpr uint32_t WOODS_BACKGROUND = 2;
constexpr uint32_t FIELD_BACKGROUND = 3;
constexpr uint32_t CAVE_BACKGROUND = 0;
constexpr uint32_t RULE_BACKGROUND = 0;

// The grid stores only the picture's address, so the entry in g_enlarged_pictures must stay in
// place as long as the presentation lives.
std::unique_ptr<BattlePresentation> land_presentation(uint32_t background) {
  auto p = std::make_unique<BattlePresentation>();
  p->grid().set_background(&g_enlarged_pictures[background].x4);
  return p;
}

bool build_system(std::unique_ptr<BattleOutcome> outcome) {
  destroy_battle_system();
  // The answer activities present the trainers' questions; they must be
  // installed before the course's trainers are built.
  install_activity_presenters();
  g_battle_screen = std::make_unique<BattleScreen>(std::move(outcome));
  g_woods_battle = std::make_unique<CourseBattle>(land_presentation(WOODS_BACKGROUND));
  g_field_battle = std::make_unique<CourseBattle>(land_presentation(FIELD_BACKGROUND));
  g_cave_battle = std::make_unique<CourseBattle>(land_presentation(CAVE_BACKGROUND));
  g_rule_battle = std::make_unique<RuleBattle>(land_presentation(RULE_BACKGROUND));
  g_water_battle = std::make_unique<CourseBattle>(make_sea_presentation());
  const bool complete = g_battle_screen && g_woods_battle && g_field_battle && g_cave_battle && g_rule_battle &&
                        g_water_battle;
  if (!complete) destroy_battle_system();
  return complete;
}

}  // namespace

bool build_battle_system() { return build_system(std::make_unique<StorylessBattleOutcome>()); }

bool build_story_battle_system() { return build_system(std::make_unique<StoryBattleOutcome>()); }

// The screen holds a plain pointer to the battle being fought, so it goes before the battles it
// may point to. Resetting an empty pointer does nothing, so a second call changes nothing.
void destroy_battle_system() {
  g_battle_screen.reset();
  g_woods_battle.reset();
  g_field_battle.reset();
  g_cave_battle.reset();
  g_rule_battle.reset();
  g_water_battle.reset();
}

// --- the menu ---------------------------------------------------------------------

BattleMenu::BattleMenu() : entries_{"Run", "Cast", "System", "Cancel"} {
  count = 4;
  rows = 4;
  // This points into the object itself, so a copied menu would still read the first one's entries.
  // Their order must match the cases in select().
  texts = entries_;
  x = 640;
  y = 32;
  width = 6;
}

// select() writes through this address later, so the target must outlive the open menu. With null,
// choosing Run just closes the menu.
void BattleMenu::run_with_request(ScreenBase* new_parent, uint32_t* new_request) {
  request = new_request;
  run(new_parent);
  enter();
}

void BattleMenu::select(int32_t row) {
  switch (row) {
    case 0:
      if (request != nullptr) *request = 1;
      close();
      return;
    case 1:
      // Closing first gives the box whatever is on top afterwards as its parent; the options menu
      // below opens over this menu instead.
      close();
      spell_box.run(g_top_screen);
      spell_box.enter();
      return;
    case 2:
      g_options_menu.run(this);
      g_options_menu.enter();
      return;
    default:
      close();
      return;
  }
}

// --- the screen -------------------------------------------------------------------

BattleScreen::BattleScreen(std::unique_ptr<BattleOutcome> outcome_kind) : outcome_(std::move(outcome_kind)) {}

void BattleScreen::on_key(int key) {
  if (key != KEY_ESCAPE) return;
  if (countdown_running != 0) {
    countdown_running = 0;
    return;
  }
  menu.run_with_request(this, &escape_requested);
}

void BattleScreen::update() {
  if (battle == nullptr) return;
  if (countdown_running != 0) {
    // A battle that is over has its outcome: no escape follows it.
    if (over != 0) {
      countdown_running = 0;
    } else if (countdown_ticks-- <= 0) {
      // The test reads the value before the decrement: from 360 the check passes 360 times and the
      // escape is tried on the 361st. That update ends here, with no tick for scene or battle.
      try_escape();
      return;
    }
  }
  if (escape_requested != 0) {
    // Cleared even when the battle is over, so a late request is dropped instead of waiting for
    // the next check.
    escape_requested = 0;
    if (over == 0) {
      countdown_running = 1;
      countdown_ticks = COUNTDOWN_TICKS;
    }
  }
  presentation().tick_early();
  battle->tick();
  presentation().tick_late();
  // Scene and battle keep ticking after the end, but the outcome is not called again.
  if (over != 0) return;
  // Defeat is tested before victory: if the last enemy goes while the hero is still falling, he
  // dies all the same.
  if (battle->party().is_defeated()) {
    // A beaten hero dies once he has fallen; nothing else ends the battle.
    if (!battle->hero().figure().is_settled()) return;
    over = 1;
    countdown_running = 0;
    outcome_->on_player_died(this);
  } else if (battle->controller().is_over()) {
    over = 1;
    countdown_running = 0;
    outcome_->on_won(this, battle->hero().hp, battle->controller().gold_total, battle->controller().experience_total);
  }
  if (over != 0) flush_record_logs();
}

// The count-down and a waiting escape request stand still here as well.
void BattleScreen::late_update() {
  if (battle == nullptr) return;
  presentation().tick_early();
  battle->late_tick();
  presentation().tick_late();
}

void BattleScreen::draw() {
  if (battle == nullptr) return;
  battle->party().update_pose();
  presentation().draw_sorted();
  if (Activity* a = active_activity()) a->draw();
  battle->party().draw_hp();
  if (countdown_running != 0) {
    char text[16];
    countdown_text(countdown_ticks, text);
    const int32_t n = static_cast<int32_t>(std::strlen(text));
    // Right-aligned at x = 628 with 8 pixels per character: the 7 characters of "  . . 2" start at
    // 628 - 56 = 572.
    draw_tinted_text(g_font_set, 628 - 8 * n, 180, text, 0xFFFFFFFF);
  }
}

void BattleScreen::countdown_text(int32_t ticks, char (&out)[16]) {
  static constexpr const char* FORMS[4] = {"      %d", "    . %d", "  . . %d", ". . . %d"};
  // Rounds up to the second under way, with one dot for each further quarter: 200 ticks give 200 /
  // 120 + 1 = 2 and a remainder of 80, so quarter 2 and "  . . 2".
  const int32_t seconds = ticks / 120 + 1;
  int32_t quarter = (ticks % 120) / 30;
  if (quarter < 0) quarter = 0;
  std::snprintf(out, sizeof out, FORMS[quarter], static_cast<int>(seconds));
}

// While the count-down runs the answer field is not offered as a child, although draw() still
// shows the activity. The same condition stands in child(), and the two must agree.
int BattleScreen::child_count() const {
  if (countdown_running != 0) return 0;
  Activity* a = active_activity();
  return a != nullptr && a->current_field() != nullptr ? 1 : 0;
}

ScreenBase* BattleScreen::child(int i) const {
  if (i != 0 || countdown_running != 0) return nullptr;
  Activity* a = active_activity();
  return a != nullptr ? a->current_field() : nullptr;
}

void BattleScreen::enter() {
  over = 0;
  Screen::enter();
}

// Not a pure query: once the battle is finished it dismisses the activity it finds. draw(),
// child_count() and child() all come through here, so any of them can trigger that.
Activity* BattleScreen::active_activity() const {
  if (battle == nullptr) return nullptr;
  AnswerInterface* faced = battle->hero().faced_interface();
  if (faced == nullptr || !faced->is_active()) return nullptr;
  Activity* a = faced->signal_target();
  if (a == nullptr) return nullptr;
  if (battle->is_finished()) {
    a->dismiss();
    return nullptr;
  }
  return a;
}

void BattleScreen::open(ScreenBase* new_parent, Battle* new_battle) {
  // Taken before Screen::run(), which may change what is on top; the transition needs the old
  // screen.
  ScreenBase* previous = g_top_screen;
  over = 0;
  escape_requested = 0;
  countdown_running = 0;
  result = BattleResult::NONE;
  Screen::run(new_parent);
  enter();
  outcome_->note_level();
  battle = new_battle;
  battle->start(HeroStats{static_cast<int32_t>(g_player_state[PS_HP]), static_cast<int32_t>(g_player_state[PS_GOLD])},
                outcome_.get());
  if (previous != nullptr) open_transition.render_from(*previous);
  open_transition.from_screen = previous;
  open_transition.run(this, this);
}

void BattleScreen::try_escape() {
  countdown_running = 0;
  // One battle, one outcome: no escape once it is over, and none for a
  // beaten hero.
  if (battle == nullptr || over != 0 || battle->has_ended() || battle->party().is_defeated()) return;
  // The range grows with the escape count while the values up to 12 stay the winning ones, so each
  // rise makes escaping harder. A failure leaves over at 0, and the fight goes on.
  const uint32_t r = random_range(static_cast<uint32_t>(g_escape_count + 16));
  if (r > 12) {
    escape_failed_box.run(this);
    escape_failed_box.enter();
    return;
  }
  over = 1;
  battle->end();
  outcome_->on_got_away(this, battle->hero().hp, 1);
}
