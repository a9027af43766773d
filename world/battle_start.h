#pragma once
// Starting the battles fought on the world: a course battle from the
// current course plan's encounter set for the hero's place, a battle the
// game type's rule composes (its zones, the statues, the spell trials), and
// the pending battle the world starts at its next chance. The decision
// whether slimes attack is world/encounter_rule.h's.

#include <cstdint>

class CoursePlanBase;
class ZoneRuleBase;

// A battle of the course: by the hero's tile the woods, the water or the
// field battle, asking the questions of the plan's set for the place (the
// sea's on a sea map, the dark caves', the book's while it is in hand, else
// the field's); opened over the top screen. True when one started: never
// without the battle system, a plan or a trainer for the set, and never on
// water but at sea.
bool start_battle(CoursePlanBase* plan);
// A battle whose enemies the rule composes for encounter n: the statues'
// fixed lists when `fixed`, else the zone's. True when one started.
bool start_rule_battle(ZoneRuleBase* rule, int32_t n, bool fixed);
// The trial of spell k: won, it sets the spell's flag. True when it started.
bool learn_spell(int32_t k, uint32_t* flag_word);

// Puts the encounter rule behind the world's encounter calls and the nests'
// battle start.
void install_encounter_rule();
