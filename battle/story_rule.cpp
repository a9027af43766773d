/*
 * Maps the course's learning material onto the story's zones, spells and stages, and fills
 * encounters with questions from it. A rule's form decides which trainers take part; zones own
 * consecutive blocks counted from 0, and a block leads either to a kana trainer or to the main
 * one. Mastery of those blocks opens zones and shapes the encounters, while the story stage and
 * two settings decide which trainers are held back and which range they review. The builders clear
 * and refill the list returned by encounter_list, so a new build replaces the previous contents.
 */
#include "battle/story_rule.h"

#include <array>

#include "learning/course_plans.h"
#include "learning/material_trainers.h"
#include "platform/settings.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

using K = TrainerKind;

// Looked up by the numeric value of StoryRuleId, so the rows must stay in the order of that enum.
constexpr std::array<StoryRuleForm, STORY_RULE_COUNT> FORMS = {{
    {"RuleSpecialReadings", K::NHSPECRD, 40, false, false},
    {"RuleRegularReadings", K::NHCOMPRD, 40, false, false},
    {"RuleReadingsHard", K::READINGS, 40, false, false},
    {"RuleReadings", K::READINGS, 80, false, false},
    {"RuleKeywordsHard", K::KANJIKEY, 40, false, false},
    {"RuleKeywords", K::KANJIKEY, 80, false, false},
    {"RuleStandard", K::KANJIKEY, 80, false, true},
    {"RuleKanaFirst", K::KANJIKEY, 80, true, false},
    {"RuleStandardKana", K::KANJIKEY, 80, true, true},
    {"RuleLanguageBasics", K::SIMPHIRA, 40, false, false},
}};

// Blocks each zone owns, without and with the kana blocks; index = zone.
struct ZoneBlocks {
  int32_t plain;
  int32_t with_kana;
};
constexpr std::array<ZoneBlocks, ZONE_COUNT + 1> ZONE_BLOCKS = {{
    {1, 1},                                                          // (no zone)
    {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},  // 1..8
    {2, 2}, {4, 4}, {2, 2}, {1, 2},                                  // 9..12
    {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},                  // 13..18
    {1, 3}, {1, 2}, {3, 3},                                          // 19..21
    {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},                  // 22..27
    {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},                  // 28..33
}};
// std::array silently zero-fills rows that are not given. If ZONE_COUNT grew, the new zones would
// own no blocks, and this check stops the build instead.
static_assert(ZONE_BLOCKS.size() == 34);

// Enemy kinds by zone; zones above 33 take kind 6.
constexpr std::array<int32_t, ZONE_COUNT + 1> ZONE_KINDS = {
    1,                           // (no zone)
    1,  1,  2,  2,  4,  4,  4,  4,  // 1..8
    5,  5,  6,  7,                  // 9..12
    41, 43, 40, 44, 46, 45, 39,     // 13..19
    8,  3,                          // 20, 21
    77, 74, 75, 76, 73, 72,         // 22..27
    78, 78, 79, 79, 80, 80,         // 28..33
};
static_assert(ZONE_KINDS.size() == 34);
constexpr int32_t KIND_PAST_LAST_ZONE = 6;

// Spell trial kinds by spell 1..7 (index 0 for 1 or less, 6 for 7 on).
constexpr std::array<int32_t, 7> SPELL_KINDS = {23, 24, 27, 28, 29, 25, 26};
static_assert(SPELL_KINDS.size() == 7);

// The first and the last zone of story stages 0..7; stage 8 has the whole
// course in play.
constexpr std::array<int32_t, 8> STAGE_FIRST_ZONE = {1, 3, 5, 9, 12, 21, 22, 28};
constexpr std::array<int32_t, 8> STAGE_LAST_ZONE = {2, 4, 8, 11, 20, 21, 27, 33};
static_assert(STAGE_FIRST_ZONE.size() == 8 && STAGE_LAST_ZONE.size() == 8);
constexpr int32_t STAGE_ALL = 8;
constexpr int32_t STAGE_ALL_FIRST_BLOCK = 1;
constexpr int32_t STAGE_ALL_LAST_BLOCK = 40;

// The bounds a rule without spell sections gives the spell ranges: nothing
// below level 1, everything from it on.
constexpr int32_t NO_SPELL_BOUNDARY = 10000;

// The kana parts of blocks 0..3.
struct KanaBlock {
  bool hiragana;
  KanaPart part;
};
// With kana blocks on, zones 1..4 own one block each, so these four rows are exactly the blocks of
// zones 1 to 4.
constexpr std::array<KanaBlock, 4> KANA_BLOCKS = {{
    {false, KanaPart::BASIC},
    {false, KanaPart::VOICED},
    {true, KanaPart::BASIC},
    {true, KanaPart::VOICED},
}};

// The options "Block review of tested kana?" and "Focus training on next
// cave?" are on while their word is 0.
bool blocks_tested_kana() { return g_settings[SETTING_BLOCK_TESTED_KANA] == 0; }
bool focuses_next_cave() { return g_settings[SETTING_FOCUS_NEXT_CAVE] == 0; }

}  // namespace

const StoryRuleForm& story_rule_form(StoryRuleId id) { return FORMS[static_cast<size_t>(id)]; }

StoryRule::StoryRule(StoryRuleId id, const CourseTrainers& course) : form_(story_rule_form(id)) {
  owned_[0] = rule_trainer_of(course, form_.main);
  if (form_.kana_blocks) {
    owned_[1] = rule_trainer_of(course, K::KATAROMA);
    owned_[2] = rule_trainer_of(course, K::HIRAROMA);
  }
  if (form_.spell_trials) owned_[3] = rule_trainer_of(course, K::NHSPECRD);
  // The braces fill the struct in its field order, so the slots of owned_ must follow that order.
  // Slots the form does not use stay null, and the other methods test for that.
  trainers_ = {owned_[0].get(), owned_[1].get(), owned_[2].get(), owned_[3].get()};
}

// Nothing is put into owned_ here: the caller keeps the trainers and must keep them alive as long
// as the rule uses them.
StoryRule::StoryRule(StoryRuleId id, const StoryRuleTrainers& trainers) : form_(story_rule_form(id)) {
  trainers_ = trainers;
  // Trainers the form does not use are dropped even when supplied, because has_spell_trials and
  // the spell methods go by the pointer and not by the form.
  if (!form_.kana_blocks) trainers_.katakana = trainers_.hiragana = nullptr;
  if (!form_.spell_trials) trainers_.special_words = nullptr;
}

// --- the owned trainers -------------------------------------------------------------

bool StoryRule::is_blocked(MaterialTrainer& trainer) {
  if (!form_.kana_blocks) return false;
  const int32_t stage = story_stage();
  if (is_trainer(trainers_.katakana, trainer)) return stage >= 2 && blocks_tested_kana();
  if (is_trainer(trainers_.hiragana, trainer)) {
    return (stage == 0 && focuses_next_cave()) || (stage >= 2 && blocks_tested_kana());
  }
  if (is_trainer(trainers_.main, trainer)) return stage <= 1 && focuses_next_cave();
  return false;
}

// Kana trainers are never limited, and with the focus option off no trainer is. With it on, the
// special words are limited at every stage, the others only up to stage 7.
bool StoryRule::limits_new(MaterialTrainer& trainer) {
  if (is_trainer(trainers_.katakana, trainer) || is_trainer(trainers_.hiragana, trainer)) return false;
  if (!focuses_next_cave()) return false;
  if (uses_spell_ranges(trainer)) return true;
  return story_stage() <= 7;
}

int32_t StoryRule::review_start(MaterialTrainer& trainer) {
  return uses_spell_ranges(trainer) ? spell_boundary(spell_level()) : block_boundary(stage_first_block());
}

// Asks for the boundary of the block after the last one. Without kana blocks, stage 3 ends at
// block 15, so review_start uses boundary 8 and this uses 16.
int32_t StoryRule::review_end(MaterialTrainer& trainer) {
  return uses_spell_ranges(trainer) ? spell_boundary(spell_level() + 1) : block_boundary(stage_last_block() + 1);
}

// --- the trainers' answers ------------------------------------------------------------

QuestionPresenter* StoryRule::pick_item(int32_t first_block, int32_t block_count, bool untested_only) {
  // The first block alone selects the kana part, and block_count plays no role in this branch.
  // block_mastered branches the same way, so the two must be changed together.
  if (form_.kana_blocks && first_block >= 0 && first_block < 4) {
    const KanaBlock& k = KANA_BLOCKS[static_cast<size_t>(first_block)];
    RuleTrainer* kana = k.hiragana ? trainers_.hiragana : trainers_.katakana;
    return kana != nullptr ? kana->pick_in_part(k.part, untested_only) : nullptr;
  }
  if (trainers_.main == nullptr) return nullptr;
  return trainers_.main->pick_in_blocks(main_block(first_block), form_.blocks, block_count, untested_only);
}

bool StoryRule::block_mastered(int32_t first_block, int32_t block_count, int32_t level) {
  if (form_.kana_blocks && first_block >= 0 && first_block < 4) {
    const KanaBlock& k = KANA_BLOCKS[static_cast<size_t>(first_block)];
    RuleTrainer* kana = k.hiragana ? trainers_.hiragana : trainers_.katakana;
    return kana != nullptr && kana->part_mastery(k.part, level);
  }
  return trainers_.main != nullptr &&
         trainers_.main->block_mastery(main_block(first_block), form_.blocks, block_count, level);
}

int32_t StoryRule::block_boundary(int32_t block) {
  return trainers_.main != nullptr ? trainers_.main->block_boundary(main_block(block), form_.blocks) : 0;
}

int32_t StoryRule::spell_boundary(int32_t level) {
  if (trainers_.special_words != nullptr) return trainers_.special_words->spell_boundary(level);
  // Without special words there is one step only: level 0 gives 0, while level 1 and level 7 both
  // give 10000.
  return level < 1 ? 0 : NO_SPELL_BOUNDARY;
}

QuestionPresenter* StoryRule::spell_question(int32_t spell) {
  return trainers_.special_words != nullptr ? trainers_.special_words->spell_question(spell) : nullptr;
}

bool StoryRule::uses_spell_ranges(const MaterialTrainer& trainer) const {
  return is_trainer(trainers_.special_words, trainer);
}

bool StoryRule::spell_open(int32_t spell, int32_t level) {
  // The first spell is open from the start. Spell 4 asks for three blocks from block 1 on, at the
  // given mastery level.
  return spell < 2 || block_mastered(1, spell - 1, level);
}

bool StoryRule::has_spell_trials() { return trainers_.special_words != nullptr; }

void StoryRule::prepare_encounter() {
  for (RuleTrainer* t : {trainers_.katakana, trainers_.hiragana, trainers_.main, trainers_.special_words}) {
    if (t != nullptr) t->reset_round();
  }
}

// --- zones and blocks -----------------------------------------------------------------

int32_t StoryRule::zone_block_count(int32_t zone) const {
  if (zone < 1 || zone > ZONE_COUNT) return 1;
  const ZoneBlocks& b = ZONE_BLOCKS[static_cast<size_t>(zone)];
  return form_.kana_blocks ? b.with_kana : b.plain;
}

// Sums the blocks of all lower zones, so changing one row of ZONE_BLOCKS moves every later zone.
// Zone 13 starts at block 17 without kana and at 18 with them, since zone 12 then owns two blocks.
int32_t StoryRule::zone_first_block(int32_t zone) const {
  int32_t first = 0;
  for (int32_t z = 1; z < zone; ++z) first += zone_block_count(z);
  return first;
}

int32_t StoryRule::zone_enemy_kind(int32_t zone) {
  if (zone <= 0) return ZONE_KINDS[1];
  if (zone > ZONE_COUNT) return KIND_PAST_LAST_ZONE;
  return ZONE_KINDS[static_cast<size_t>(zone)];
}

int32_t StoryRule::spell_enemy_kind(int32_t spell) {
  // Spells outside 1..7 are clamped to the nearest end: spell 0 gives kind 23 and spell 9 gives
  // kind 26.
  const int32_t i = spell < 1 ? 0 : spell > 7 ? 6 : spell - 1;
  return SPELL_KINDS[static_cast<size_t>(i)];
}

// Tries the strictest level first and returns one more than the level reached, leaving 0 for
// material that fails even level 0.
int32_t StoryRule::mastery(int32_t first_block, int32_t block_count) {
  if (block_mastered(first_block, block_count, 2)) return 3;
  if (block_mastered(first_block, block_count, 1)) return 2;
  if (block_mastered(first_block, block_count, 0)) return 1;
  return 0;
}

int32_t StoryRule::zone_open(int32_t zone) {
  if (zone < 2) return 3;
  // The result is a grade from 0 to 3, where 0 means closed. Zone 11 without kana starts at block
  // 14, so it asks for 13 blocks from block 1 on.
  return mastery(1, zone_first_block(zone) - 1);
}

int32_t StoryRule::zone_mastery(int32_t zone) { return mastery(zone_first_block(zone), zone_block_count(zone)); }

int32_t StoryRule::zone_state(int32_t zone) { return zone_open(zone) != 0 ? zone_mastery(zone) : 0; }

int32_t StoryRule::stage_first_zone() const {
  const int32_t s = story_stage();
  // From stage 8 on this gives zone 1, but stage_first_block and stage_last_block handle those
  // stages before they ask for a zone.
  return s >= 0 && s < STAGE_ALL ? STAGE_FIRST_ZONE[static_cast<size_t>(s)] : 1;
}

int32_t StoryRule::stage_last_zone() const {
  const int32_t s = story_stage();
  return s >= 0 && s < STAGE_ALL ? STAGE_LAST_ZONE[static_cast<size_t>(s)] : 1;
}

int32_t StoryRule::stage_first_block() const {
  if (story_stage() >= STAGE_ALL) return STAGE_ALL_FIRST_BLOCK;
  return zone_first_block(stage_first_zone());
}

int32_t StoryRule::stage_last_block() const {
  if (story_stage() >= STAGE_ALL) return STAGE_ALL_LAST_BLOCK;
  const int32_t z = stage_last_zone();
  // Blocks count from 0, hence the - 1. For stage 3 without kana the last zone is 11, giving 2 +
  // 14 - 1 = 15.
  return zone_block_count(z) + zone_first_block(z) - 1;
}

// --- encounters ---------------------------------------------------------------------

bool StoryRule::add_enemy(int32_t kind, int32_t first_block, int32_t block_count, bool untested_only) {
  return encounter_list().add(pick_item(first_block, block_count, untested_only), kind);
}

bool StoryRule::add_zone_enemy(int32_t zone, bool untested_only) {
  return add_enemy(zone_enemy_kind(zone), zone_first_block(zone), zone_block_count(zone), untested_only);
}

bool StoryRule::add_earlier_zone_enemy(int32_t zone, bool untested_only) {
  const int32_t first = zone_first_block(zone);
  // Zone 1 starts at block 0 and zone 2 at block 1, which would leave a range of no blocks below.
  if (first < 2) return false;
  // The figure is rolled from zones 1 up to this one, separately from the question, so an enemy's
  // look need not match the zone its item comes from.
  const int32_t kind = zone_enemy_kind(rule_roll(zone));
  return add_enemy(kind, 1, first - 1, untested_only);
}

bool StoryRule::add_any_zone_enemy(int32_t zone, bool untested_only) {
  const int32_t kind = zone_enemy_kind(rule_roll(zone));
  // The range runs from block 1 to the zone's own last block: for zone 11 without kana, 14 + 2 - 1
  // = 15 blocks.
  return add_enemy(kind, 1, zone_first_block(zone) + zone_block_count(zone) - 1, untested_only);
}

bool StoryRule::add_spell_enemy(int32_t spell) {
  return encounter_list().add(spell_question(spell), spell_enemy_kind(spell));
}

bool StoryRule::zone_encounter_roll(int32_t zone) {
  // While the hero carries the egg, no slime of a special zone comes near.
  if (count_item(ITEM_EGG) > 0) return false;
  int32_t n = 4;
  if (zone_open(zone) != 0) {
    const int32_t m = zone_mastery(zone);
    // A larger n makes a meeting rarer: 1 in 4 for a closed zone, 1 in 8 for an open one without
    // mastery, 1 in 16 for grades 1 and 2, and 1 in 32 at full mastery.
    n = m == 0 ? 8 : m == 3 ? 32 : 16;
  }
  return rule_roll(n) == 1;
}

EncounterList* StoryRule::build_encounter(int32_t zone) {
  EncounterList& list = encounter_list();
  list.clear();
  const int32_t m = zone_mastery(zone);
  // The rolls are made one after another, in the order written.
  int32_t n = 0;
  if (m > 0) {
    n = rule_roll(3);
    // Usually one to three enemies, but one time in three a second roll allows up to nine.
    if (rule_roll(3) == 1) n = rule_roll(9);
  } else {
    n = rule_roll(4);
    // A separate statement because C++ does not fix which operand of a + is called first, and
    // swapped calls would give other results from the same random sequence. The sum is 2 to 9.
    n += rule_roll(5);
  }
  if (zone_open(zone) < 1) {
    // The earlier zones come first while they are not mastered.
    n = rule_roll(3);
    // Replaces the count rolled above with 5 to 9, so a closed zone meets larger groups.
    n += rule_roll(3);
    n += 3;
    // Stops at the first refusal, for instance when no untested item is left; the loop below then
    // fills the remaining places from the zone's own material.
    while (list.count() < n && add_earlier_zone_enemy(zone, true)) {
    }
  }
  while (list.count() < n) {
    bool added = false;
    switch (m) {
      case 1:
        added = add_zone_enemy(zone, false);
        break;
      case 2:
        added = rule_roll(3) == 1 ? add_any_zone_enemy(zone, false) : add_zone_enemy(zone, false);
        break;
      case 3:
        added = add_any_zone_enemy(zone, false);
        break;
      default:
        // Mostly items never tested, while there are any.
        added = (rule_roll(4) <= 3 && add_zone_enemy(zone, true)) || add_zone_enemy(zone, false);
        break;
    }
    // A failed add ends the filling, so the list can hold fewer than n enemies, or none.
    if (!added) break;
  }
  return &list;
}

EncounterList* StoryRule::build_fixed_encounter(int32_t zone) {
  EncounterList& list = encounter_list();
  list.clear();
  // No count is set: the loop runs until an add is refused, so its end depends on the list or the
  // trainer eventually turning one down. build_spell_trial relies on the same.
  while (add_zone_enemy(zone, false)) {
  }
  return &list;
}

EncounterList* StoryRule::build_spell_trial(int32_t spell) {
  EncounterList& list = encounter_list();
  list.clear();
  // Each pass asks for a question of the same spell, and all of these enemies share that spell's
  // kind.
  while (add_spell_enemy(spell)) {
  }
  return &list;
}
