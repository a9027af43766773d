/*
 * Builds katakana battles: the zone number picks an enemy kind and a part of the table, the
 * trainer supplies the questions, and the base class's list collects them. Without a trainer view
 * the list stays empty.
 */
#include "battle/zone_rule.h"

#include "learning/material_trainers.h"
#include "platform/random.h"

std::unique_ptr<ZoneRuleBase> g_game_rule;

int32_t rule_roll(int32_t n) { return static_cast<int32_t>(random_range(static_cast<uint32_t>(n))); }

bool ZoneRuleBase::zone_encounter_roll(int32_t) { return rule_roll(4) == 1; }

KatakanaRule::KatakanaRule(const CourseTrainers& course)
    : owned_(rule_trainer_of(course, TrainerKind::KATAROMA)), katakana_(owned_.get()) {}

void KatakanaRule::prepare_encounter() {
  if (katakana_ != nullptr) katakana_->reset_round();
}

bool KatakanaRule::add_enemy(int32_t zone) {
  if (katakana_ == nullptr) return false;
  int32_t kind = 6;
  KanaPart part = KanaPart::ALL;
  if (zone == 0) {
    kind = 1;
    part = KanaPart::BASIC;
  } else if (zone == 1) {
    kind = 2;
    part = KanaPart::VOICED;
  }
  return encounter_list().add(katakana_->pick_in_part(part, false), kind);
}

EncounterList* KatakanaRule::build_encounter(int32_t zone) {
  EncounterList& list = encounter_list();
  list.clear();
  // Rolls of 1..4 give 5..8 enemies; the first failed add ends the loop, so a pick without a
  // question leaves a shorter list.
  const int32_t n = rule_roll(4) + 4;
  while (list.count() < n && add_enemy(zone)) {
  }
  return &list;
}
