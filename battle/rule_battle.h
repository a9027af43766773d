#pragma once
// Rule battles: the set pieces a game-type rule composes (zone fights,
// statues, spell trials). Nine enemies are fed from the rule's encounter
// list; their damage and vulnerability follow their kind and the hero's
// weapon, outfit and items; whenever the hero is free a random free enemy
// steps up. Beaten enemies are worth one experience each and no gold.

#include <array>
#include <cstdint>
#include <memory>

#include "battle/battle.h"
#include "battle/combatant.h"
#include "battle/enemy_group.h"
// The items the rule enemies look at (the amulet, the headdress).
#include "world/item_table.h"

class EncounterList;

class RuleEnemy : public Combatant {
 public:
  void tick() override;
  bool can_be_hurt() const override;
  void reward() override;
  int32_t priority(int32_t flag) override;
  int32_t counter_damage() const override;
  // What its attacks take from the hero.
  int32_t damage() const;
};

class RuleGroup : public EnemyGroup {
 public:
  static constexpr int32_t MEMBERS = 9;

  void reset(Battle* owner) override;
  int32_t member_count() const override { return MEMBERS; }
  EnemyActor* member_at(int32_t i) override { return i >= 0 && i < MEMBERS ? &members[i] : nullptr; }
  void update() override;
  int32_t attack_divisor();
  void spawn();
  bool source_spent() const;

  EncounterList* source = nullptr;
  std::array<RuleEnemy, MEMBERS> members;
  int32_t spawn_count = -30;
};

class RuleController : public EnemyController {
 public:
  int32_t child_count() const override { return 1; }
  EnemyPool* child_at(int32_t i) override { return i == 0 ? &group : nullptr; }
  // When the hero is free, a random free enemy takes its turn.
  void update() override;
  bool is_over() override;
  void set_source(EncounterList* list) { group.source = list; }
  EnemyActor* random_free_active();

  RuleGroup group;
};

class RuleBattle : public Battle {
 public:
  using Battle::Battle;

  EnemyController& controller() override { return controller_; }
  RuleController& rule_controller() { return controller_; }
  void fill(EncounterList* list);

  EncounterList* battle_list = nullptr;

 protected:
  void rewind_list() override;

 private:
  RuleController controller_;
};
