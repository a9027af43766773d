/*
 * Runs one rock-paper-scissors exchange between the hero and a sign enemy. The enemy takes its
 * turn by approaching, and notify_target then starts a round with both hands' clocks at zero. From
 * there BattleSubscreen::update drives the play: SignRound::tick moves the enemy's hand, picks its
 * sign and compares the signs once both hands are down, while direction keys reach the player's
 * hand through choose. The answer handlers turn the outcome into a blow by either side or a quiet
 * end, then let the battle go on. Timings scale with g_ticks_per_step, which must not be zero
 * because the shake is computed by dividing by the period.
 */
#include "battle/sign_round.h"

#include "battle/battle.h"
#include "battle/battle_hero.h"
#include "battle/draw_list.h"
#include "battle/enemy_figure.h"
#include "battle/hero_figure.h"
#include "platform/game_graphics.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "shell/screen.h"
#include "world/player_state.h"

namespace {

// bzl.wad entries of the round's pictures: the plain fist, the flashing
// pictures of signs 1..3, their final pictures, then the three choices.
constexpr uint32_t HAND_ENTRIES[7] = {193, 195, 196, 198, 200, 201, 202};
constexpr uint32_t CHOICE_ENTRIES[3] = {203, 204, 205};
static_assert(std::size(HAND_ENTRIES) == 7 && std::size(CHOICE_ENTRIES) == 3);

// The subtraction is unsigned, so an entry below FIRST_ACTOR_SPRITE would wrap to a huge index.
ImageHandle* actor_picture(uint32_t entry) { return &g_actor_sprites[entry - FIRST_ACTOR_SPRITE]; }

void draw_picture(ImageHandle* picture, int32_t x, int32_t y) {
  if (picture != nullptr) draw_bottom_centred(*picture, x, y);
}

// random_range(3): 1, 2, 3 give the signs 1, 3, 2.
int32_t random_sign() {
  switch (random_range(3)) {
    case 1: return 1;
    case 2: return 3;
    default: return 2;
  }
}

}  // namespace

ImageHandle* sign_hand_picture(int32_t index) {
  // An index outside 0..6 falls back to the plain fist rather than null, because EnemyHand::width
  // and height dereference the result unchecked.
  return index >= 0 && index < 7 ? actor_picture(HAND_ENTRIES[index]) : actor_picture(HAND_ENTRIES[0]);
}

ImageHandle* sign_choice_picture(int32_t sign) {
  return sign >= 1 && sign <= 3 ? actor_picture(CHOICE_ENTRIES[sign - 1]) : nullptr;
}

// --- AnimationTimer ---------------------------------------------------------------

int32_t AnimationTimer::start_delay() const { return g_ticks_per_step * 20; }

int32_t AnimationTimer::period() const { return g_ticks_per_step * 20; }

int32_t AnimationTimer::phase() const {
  const int32_t p = period();
  // In C++ the remainder keeps the sign of the dividend, so before the start delay has passed d is
  // negative and needs one period added.
  int32_t d = (elapsed - start_delay()) % p;
  if (d < 0) d += p;
  return d > p / 2 ? p - d : d;
}

// Ends on the bottom of the last shake, where the lift is already 0, so the hand does not jump as
// it stops. With g_ticks_per_step 1 the start is tick 20, the bottoms are ticks 30, 50 and 70, and
// the result is 20 * 3 - 10 + 20 = 70.
int32_t AnimationTimer::end_tick() const { return period() * shakes() - period() / 2 + start_delay(); }

int32_t AnimationTimer::lift() const {
  const int32_t half = period() / 2;
  const int32_t ph = phase();
  // A parabola, like a thrown ball. With a period of 20, phase 5 gives 60 - 25 * 60 / 100 = 45,
  // and phase 10 gives 0. The product comes before the division to keep integer precision.
  return height() - ph * ph * height() / (half * half);
}

int32_t AnimationTimer::current_lift() const {
  if (not_started()) return height();
  if (finished()) return 0;
  return lift();
}

ImageHandle* AnimationTimer::picture() const {
  // A committed sign takes precedence over a feint. Between the end of its flash and the landing
  // the hand is a plain fist again, so the choice shows for good only once the hand is down.
  if (sign >= 1 && sign <= 3) {
    if (finished()) return sign_hand_picture(3 + sign);
    if (is_flashing()) return sign_hand_picture(sign);
  }
  if (is_flashing() && flashed_sign >= 1 && flashed_sign <= 3) return sign_hand_picture(flashed_sign);
  return sign_hand_picture(0);
}

void AnimationTimer::flash(int32_t new_sign) {
  flashed_sign = new_sign;
  flash_ticks = g_ticks_per_step * 6;
}

void AnimationTimer::commit(int32_t new_sign) {
  sign = new_sign;
  if (!not_started()) flash(new_sign);
}

void AnimationTimer::commit_random() { commit(random_sign()); }

void AnimationTimer::flash_random() { flash(random_sign()); }

int32_t AnimationTimer::ticks_left() const {
  const int32_t left = end_tick() - elapsed;
  return left < 0 ? 0 : left;
}

void AnimationTimer::draw(int32_t x, int32_t y) const { draw_picture(picture(), x, y - current_lift()); }

void AnimationTimer::tick() {
  elapsed += 1;
  if (flash_ticks > 0) flash_ticks -= 1;
}

void AnimationTimer::reset() {
  elapsed = 0;
  flash_ticks = 0;
  sign = 0;
  flashed_sign = 0;
}

// --- the hands ---------------------------------------------------------------------

int32_t EnemyHand::width() const { return timer.picture()->width(); }

int32_t EnemyHand::height() const { return timer.picture()->height(); }

void EnemyHand::draw(int32_t x, int32_t y) { timer.draw(x, y); }

BattleSubscreen::BattleSubscreen(SignRound& round) : AnswerScreen(&round), round(round) {}

// Every direction key counts as captured, even one that choose then ignores, such as down or a
// second pick.
void BattleSubscreen::on_key_down_raw(int symbol, int) {
  const int direction = key_direction(symbol);
  if (direction == 0) return;
  mark_captured();
  round.choose(direction);
}

void BattleSubscreen::update() {
  // The round ticks before the player's clock, so it sees that clock one tick behind the enemy's.
  // The signs are therefore compared on the update after the player's hand lands.
  round.tick();
  timer.tick();
}

void BattleSubscreen::draw() {
  timer.draw(HAND_X, HAND_Y);
  if (timer.finished()) return;
  // The choices over the hand: all three until one is picked.
  const int32_t y = HAND_Y - timer.height();
  for (int32_t s = 1; s <= 3; ++s) {
    if (timer.has_sign() && timer.sign != s) continue;
    // The open choices stand at x 614, 664 and 714; a picked one moves to the middle, over the
    // hand.
    const int32_t x = timer.has_sign() ? HAND_X : HAND_X + (s - 2) * AnimationTimer::CHOICE_WIDTH;
    draw_picture(sign_choice_picture(s), x, y);
  }
}

void BattleSubscreen::enter() {
  reset_screen_state();
  timer.reset();
  mark_changed();
}

// --- SignRound --------------------------------------------------------------------

void SignRound::refresh_element() {
  if (hand.anchor_figure == nullptr) return;
  const ScenePoint p = hand.anchor_figure->scene_point();
  // Over the figure's head, where the scene shows its top.
  hand.draw(p.x, 360 + p.depth / 2 - p.height - hand.anchor_figure->scene_height());
}

// The anchor is kept as a bare pointer and read at each refresh_element, so the figure must
// outlive its use here.
void SignRound::begin_round(AnswerInterface* new_target, const SceneFigure* anchor, int32_t preset) {
  target = new_target;
  hand.timer.reset();
  field.enter();
  hand.anchor_figure = anchor;
  preset_sign = preset;
  // Set after the reset, which clears the sign, and without commit, so a preset sign never
  // flashes. With 0 the enemy decides during the round.
  hand.timer.sign = preset;
  round_over = 0;
}

void SignRound::choose(int direction) {
  AnimationTimer& player = field.timer;
  // The first pick stands. It may come before the hand starts to move, in which case commit stores
  // it without a flash.
  if (player.finished() || player.has_sign()) return;
  int32_t sign = 0;
  switch (direction) {
    case DIRECTION_LEFT: sign = 1; break;
    case DIRECTION_UP: sign = 2; break;
    case DIRECTION_RIGHT: sign = 3; break;
    default: return;
  }
  player.commit(sign);
}

void SignRound::tick() {
  AnimationTimer& enemy = hand.timer;
  enemy.tick();
  if (round_over != 0) return;
  if (!enemy.has_sign() && enemy.running()) {
    const int32_t left = enemy.ticks_left();
    // The last nine ticks force a decision, even during a feint, so the enemy does not land
    // without a sign.
    if (left <= 9) {
      enemy.commit_random();
    } else if (!enemy.is_flashing()) {
      // Here t works out as elapsed + 1, so a decision grows likelier as the hand moves. With
      // g_ticks_per_step 1, d is 60: at tick 20 the roll is 21 against 480, at tick 60 it is 61
      // against 480. A feint gets its own roll, against a range four times as wide, only when the
      // first one fails.
      const int32_t d = enemy.end_tick() - 10 - (enemy.not_started() ? 1 : 0);
      const int32_t t = d - left + 11;
      if (t >= static_cast<int32_t>(random_range(static_cast<uint32_t>(8 * d)))) {
        enemy.commit_random();
      } else if (t >= static_cast<int32_t>(random_range(static_cast<uint32_t>(32 * d)))) {
        enemy.flash_random();
      }
    }
  }
  if (!enemy.finished() || !field.timer.finished()) return;
  // Set before the outcome is dispatched, so later ticks cannot decide the same round twice.
  round_over = 1;
  switch (rps_winner(field.timer.sign, enemy.sign)) {
    case 1: strike(); break;
    case 2: miss(); break;
    default: relay(); break;
  }
}

// --- SignAnswerInterface ----------------------------------------------------------

SignAnswerInterface::SignAnswerInterface(SignCombatant& enemy) : enemy_(enemy) { owner = &enemy; }

void SignAnswerInterface::want_strike_now() {
  if (BattleHero* h = hero()) h->attack(enemy_);
}

void SignAnswerInterface::on_right() {
  want_strike_now();
  after_tick();
}

void SignAnswerInterface::on_wrong() {
  enemy_.attack_and_retreat(1);
  after_tick();
}

void SignAnswerInterface::on_corrected() { after_tick(); }

void SignAnswerInterface::on_relay() {
  enemy_.end_and_settle();
  after_tick();
}

void SignAnswerInterface::deactivate() {
  // Every exchange ends with the hero facing no one, so that he is free for
  // the next turn.
  active = 0;
  links.clear();
}

void SignAnswerInterface::after_tick() {
  if (Battle* b = enemy_.battle()) b->after_tick();
}

void SignAnswerInterface::notify_target() { round_.begin_round(this, enemy_.view(), enemy_.start_sign); }

BattleHero* SignAnswerInterface::hero() const { return enemy_.hero(); }

// --- SignCombatant ----------------------------------------------------------------

void SignCombatant::end_exchange() {
  retreat_command.set(*this);
  if (BattleHero* h = hero()) h->disengage();
}

bool SignCombatant::take_plain_view() {
  if (group != nullptr) attach(*group);
  return false;
}

bool SignCombatant::take_turn() {
  BattleHero* h = hero();
  // The turn is refused, with nothing changed, while this enemy is busy or the hero is missing or
  // engaged. That is why end_exchange has to disengage him.
  if (h == nullptr || is_busy() || !h->is_free()) return false;
  approach_command.set(*this);
  return true;
}

bool SignCombatant::start(int32_t sign) {
  start_sign = sign;
  Battle* b = battle();
  // The range check only protects the table lookup; start_sign keeps the value given and later
  // becomes the round's preset.
  const int32_t picture = MARKER_PICTURES[sign >= 0 && sign <= 3 ? sign : 0];
  view_ = b != nullptr ? b->presentation().cast().spawn_marker(picture) : nullptr;
  active = view_ != nullptr ? 1 : 0;
  return view_ != nullptr;
}
