#pragma once
// Rock-paper-scissors enemies. Such an enemy asks no question: when it
// takes its turn, its hand and the player's go up and down three times, the
// player picks a sign with the direction keys, the enemy plays its start
// sign or decides while the hands move (sometimes after a feint), and when
// both hands are down the signs decide. A player's win strikes the enemy
// down, an enemy's win costs one hit point, a draw ends the exchange.
// Signs: 1 beats 2, 2 beats 3, 3 beats 1; 0 is no sign and loses to any.

#include <cstdint>

#include "battle/activity.h"
#include "battle/answer_entry.h"
#include "battle/enemy_actor.h"
#include "shell/visual_element.h"

class ImageHandle;
class SceneFigure;
class SignCombatant;
class SignRound;

// One hand's movement: a wait, three shakes, the committed sign and its
// flash.
class AnimationTimer {
 public:
  static constexpr int32_t SHAKES = 3;
  static constexpr int32_t HEIGHT = 60;
  static constexpr int32_t CHOICE_WIDTH = 50;

  int32_t start_delay() const;
  int32_t height() const { return HEIGHT; }
  int32_t period() const;
  int32_t shakes() const { return SHAKES; }
  // Ticks from the nearest top of a shake: 0 at a top, period / 2 at a
  // bottom.
  int32_t phase() const;
  bool not_started() const { return elapsed < start_delay(); }
  int32_t end_tick() const;
  bool finished() const { return elapsed >= end_tick(); }
  bool running() const { return !not_started() && !finished(); }
  int32_t lift() const;
  int32_t current_lift() const;
  bool is_flashing() const { return flash_ticks > 0; }
  // The final picture of the sign once down, its flashing picture while it
  // flashes, else the plain fist.
  ImageHandle* picture() const;
  void flash(int32_t new_sign);
  // Takes the sign; once the hand moves it also flashes.
  void commit(int32_t new_sign);
  void commit_random();
  void flash_random();
  int32_t ticks_left() const;
  bool has_sign() const { return sign != 0; }
  // Centred on x, its bottom at y less the lift.
  void draw(int32_t x, int32_t y) const;
  void tick();
  void reset();

  int32_t elapsed = 0;
  int32_t sign = 0;
  int32_t flashed_sign = 0;
  int32_t flash_ticks = 0;
};

// The enemy's hand over its figure.
class EnemyHand : public VisualElement {
 public:
  int32_t width() const override;
  int32_t height() const override;
  void draw(int32_t x, int32_t y) override;

  const SceneFigure* anchor_figure = nullptr;
  AnimationTimer timer;
};

// The field of a sign round: it takes the direction keys and draws the
// player's hand with the sign choices over it.
class BattleSubscreen : public AnswerScreen {
 public:
  static constexpr int32_t HAND_X = 664;
  static constexpr int32_t HAND_Y = 240;

  explicit BattleSubscreen(SignRound& round);

  void on_key_down_raw(int symbol, int shift_bits) override;
  void update() override;
  void draw() override;
  void enter() override;

  SignRound& round;
  AnimationTimer timer;  // the player's hand
};

class SignRound : public Activity {
 public:
  SignRound() : field(*this) {}

  int32_t category() const override { return 4; }
  void begin(AnswerInterface* new_target) override { target = new_target; }
  int32_t element_count() const override { return 1; }
  VisualElement* element_at(int32_t) override { return &hand; }
  AnswerScreen* current_field() override { return &field; }
  void refresh_element() override;
  void begin_round(AnswerInterface* new_target, const SceneFigure* anchor, int32_t preset);
  // Both hands move on; the enemy decides; once both are down, the signs
  // decide.
  void tick();
  // The player's pick while the hand moves: left 1, up 2, right 3.
  void choose(int direction);

  EnemyHand hand;
  BattleSubscreen field;
  uint32_t round_over = 0;
  int32_t preset_sign = 0;
};

class SignAnswerInterface : public AnswerInterface {
 public:
  explicit SignAnswerInterface(SignCombatant& enemy);

  // The hero strikes at once.
  void want_strike_now();
  void on_right() override;
  void on_wrong() override;
  void on_corrected() override;
  void on_relay() override;
  Activity* signal_target() const override { return &round_; }
  void activate() override { active = 1; }
  void deactivate() override;
  void after_tick() override;
  // The hero faces the enemy: a round begins.
  void notify_target() override;
  void do_strike() override {}
  void do_end() override {}
  void do_counter() override {}
  void process() override {}
  BattleHero* hero() const override;

  SignRound& round() const { return round_; }

 private:
  SignCombatant& enemy_;
  mutable SignRound round_;
};

class SignCombatant : public EnemyActor {
 public:
  // The marker pictures by start sign.
  static constexpr int32_t MARKER_PICTURES[4] = {192, 194, 197, 199};

  SignCombatant() : sign_interface(*this) {}

  void tick() override {}
  void act() override {}
  AnswerInterface& answer_interface() override { return sign_interface; }
  AnswerTally* tally() override { return nullptr; }
  // Steps back; nothing is counted.
  void end_exchange() override;
  bool take_plain_view() override;
  bool take_turn() override;
  int32_t priority(int32_t) override { return -100; }
  bool start(int32_t sign);

  SignAnswerInterface sign_interface;
  int32_t start_sign = 0;
};

// The pictures of the round: the plain fist, the flashing and final
// picture of each sign, and the three choices.
ImageHandle* sign_hand_picture(int32_t index);
ImageHandle* sign_choice_picture(int32_t sign);
