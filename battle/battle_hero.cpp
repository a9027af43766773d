/*
 * Keeps the hero's state in a battle and turns it into commands, poses and the hit point display.
 * Three links record whom he deals with: the questioned enemy, its answer interface and the enemy
 * of the current exchange. Facing an enemy sets the first two and engaging sets all three, while
 * tick() and update_pose() follow the interface link to process answers and pick a pose. A reset
 * must come before use, since it supplies the party through which battle and figure are reached.
 */
#include "battle/battle_hero.h"

#include <cstdio>

#include "battle/activity.h"
#include "battle/battle.h"
#include "battle/enemy_actor.h"
#include "battle/hero_figure.h"
#include "platform/font.h"
#include "platform/text.h"

namespace {

constexpr uint32_t LOW_HP_COLOUR = 0xFFFF0000;
constexpr uint32_t HP_COLOUR = 0xFFFFFFFF;

}  // namespace

EnemyActor* BattleHero::questioned_enemy() const {
  BattleActor* owner = questioned_link.list_owner();
  // Only enemies are questioned, and the link lives only in their lists.
  auto* enemy = static_cast<EnemyActor*>(owner);
  // The link can outlast the enemy's time on the field, so an inactive enemy is reported as none.
  return enemy != nullptr && enemy->is_active() ? enemy : nullptr;
}

void BattleHero::face(EnemyActor& enemy) {
  questioned_link.link_into(&enemy.links);
  AnswerInterface& i = enemy.answer_interface();
  // The hero is linked before the interface is notified and activated, so it can already find him
  // in its list.
  facing_link.link_into(&i.links);
  i.notify_target();
  i.activate();
}

void BattleHero::engage(EnemyActor& enemy) {
  exchange_link.link_into(&enemy.links);
  face(enemy);
}

HeroFigure& BattleHero::figure() const { return battle()->presentation().cast().hero(); }

bool BattleHero::can_hurt(const EnemyActor& target) const { return target.can_be_hurt(); }

void BattleHero::attack(EnemyActor& target) {
  if (can_hurt(target)) {
    strike_down(target);
  } else {
    bounce_off(target);
  }
}

void BattleHero::lose_hp(int32_t amount) {
  hp -= amount;
  // A hit of 8 on 5 hit points leaves 0, not -3.
  if (hp < 0) hp = 0;
}

void BattleHero::reset(HeroParty& owner, int32_t new_hp) {
  party = &owner;
  // The commands go first, so that no animation of the old battle can still take hit points from
  // the new total.
  for (BattleCommand* c : std::initializer_list<BattleCommand*>{&strike_command, &counter_command, &bounce_command,
                                                                &damage_command})
    c->cancel();
  // An enemy's command may still hold the hero as its target, which cancelling his own four does
  // not undo.
  forget_commands();
  clear_links();
  ticks = 0;
  hp = new_hp;
  questioned_link.unlink();
  facing_link.unlink();
  exchange_link.unlink();
}

void BattleHero::tick() {
  ticks += 1;
  AnswerInterface* faced = faced_interface();
  if (faced != nullptr && faced->is_active()) faced->process();
}

void BattleHero::update_pose() {
  HeroFigure& f = figure();
  AnswerInterface* faced = faced_interface();
  Activity* activity = faced != nullptr ? faced->signal_target() : nullptr;
  if (activity != nullptr) {
    if (activity->is_correcting()) {
      // Asking for the current pose first keeps it from being started again on every frame.
      if (!f.is_orbit()) f.show_orbit(activity->category());
    } else if (!exchange_link.is_linked()) {
      if (!f.has_no_idle()) f.clear_idle();
    } else if (!f.is_pose5()) {
      f.show_pose5();
    }
  } else if (battle()->controller().is_over()) {
    f.show_pose6();
  } else {
    f.clear_idle();
  }
  // Checked last, so that this pose wins over whatever was chosen above.
  if (is_dead()) f.show_pose9();
}

void BattleHero::draw_hp() const {
  // Drawing changes nothing: the hit points never fall below 0.
  const int32_t shown = hp < 0 ? 0 : hp;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", static_cast<int>(shown));
  // The limit itself counts as low: 25 blinks, 26 does not. The number is drawn for 30 ticks and
  // left out for the next 30.
  if (shown <= LOW_HP) {
    if (ticks % 60 < 30) draw_outlined_text(g_font_set, 722, 562, digits, LOW_HP_COLOUR);
    return;
  }
  draw_tinted_text(g_font_set, 730, 570, digits, HP_COLOUR);
}

Battle* BattleHero::battle() const { return party != nullptr ? party->battle : nullptr; }
