#pragma once
// The rules that tie a course to the world's encounter zones. The world is
// cut into 33 zones; a rule says how likely a random encounter is in each,
// how well a zone's items are mastered, and composes the encounter list of
// a rule battle: up to 100 enemies, each of a kind and with a question of
// the zone's items. The course builder makes the rule of its game type and
// keeps it in g_game_rule while the game runs.

#include <cstdint>
#include <memory>

#include "battle/game_type_rule.h"
#include "battle/rule_trainer.h"
#include "learning/encounter_list.h"

class CourseTrainers;

inline constexpr int32_t ZONE_COUNT = 33;

class ZoneRuleBase : public GameTypeRule {
 public:
  // The zone's state for the world: 0 while the zone is closed, else its
  // mastery 0..3.
  virtual int32_t zone_state(int32_t zone) = 0;
  // The list of a rule battle in the zone; the list is this rule's and is
  // rebuilt by every call.
  virtual EncounterList* build_encounter(int32_t zone) = 0;
  virtual bool has_spell_trials() { return false; }
  virtual EncounterList* build_spell_trial(int32_t) { return nullptr; }
  // A statue's battle (zone 22 + the statue's number).
  virtual EncounterList* build_fixed_encounter(int32_t zone) { return build_encounter(zone); }
  // Called before every rule battle: the trainers start a fresh round.
  virtual void prepare_encounter() = 0;
  // Whether a random encounter happens on this step of the zone.
  virtual bool zone_encounter_roll(int32_t zone);
  // Whether the zone's battles are the rule's own.
  virtual bool zone_has_battle(int32_t) { return true; }

  EncounterList& encounter_list() { return encounters_; }

 private:
  EncounterList encounters_;
};

// "Storyless: Katakana": zone 0 asks the basic katakana, zone 1 the voiced
// ones, any other zone the whole table. It owns no trainer; it only reads
// the katakana trainer.
class KatakanaRule final : public ZoneRuleBase {
 public:
  // The katakana trainer of the course.
  explicit KatakanaRule(const CourseTrainers& course);
  // A trainer view that the caller keeps alive.
  explicit KatakanaRule(RuleTrainer* katakana) : katakana_(katakana) {}

  int32_t zone_state(int32_t) override { return 1; }
  EncounterList* build_encounter(int32_t zone) override;
  void prepare_encounter() override;
  // One enemy of the zone; false when the pick gave no question or the
  // list is full.
  bool add_enemy(int32_t zone);

 private:
  std::unique_ptr<RuleTrainer> owned_;
  RuleTrainer* katakana_ = nullptr;
};

// The running game's rule, made by the course builder and freed with the
// course; empty for the game types without one.
extern std::unique_ptr<ZoneRuleBase> g_game_rule;

// A whole number 1..n from the shared generator, for the rules' rolls.
int32_t rule_roll(int32_t n);
