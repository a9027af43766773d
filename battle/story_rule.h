#pragma once
// The rules of the story game types. Each zone owns a run of blocks of the
// course's main trainer (the kana-first rules put four kana blocks first:
// the basic and the voiced katakana, then the same of hiragana). The story
// stage decides which zones, and so which items, the trainers introduce
// and review now; a zone opens once the blocks of the zones before it are
// mastered, and its enemies ask its blocks' items. The rules with spell
// trials hold the special-word trainer to the hero's spells instead.
//
// The ten rules differ only in the row of the table they are made from:
// the main trainer, how its items are cut into blocks, whether the kana
// blocks come first and whether there are spell trials.

#include <array>
#include <cstdint>
#include <memory>

#include "battle/zone_rule.h"

enum class StoryRuleId : uint8_t {
  SPECIAL_READINGS,
  REGULAR_READINGS,
  READINGS_HARD,
  READINGS,
  KEYWORDS_HARD,
  KEYWORDS,
  STANDARD,
  KANA_FIRST,
  STANDARD_KANA,
  LANGUAGE_BASICS,
};
inline constexpr int STORY_RULE_COUNT = 10;

struct StoryRuleForm {
  const char* class_name;
  TrainerKind main;
  // The main trainer's items cut into 40 equal shares, or 80 for blocks of
  // 25 kanji (the keyword trainer's own cut).
  int32_t blocks;
  // Blocks 0..3 are the kana parts and the main trainer's blocks follow.
  bool kana_blocks;
  // The special-word trainer follows the hero's spells and its sections are
  // the spell shrines' trials.
  bool spell_trials;
};

const StoryRuleForm& story_rule_form(StoryRuleId id);

// The trainers a story rule asks, as views.
struct StoryRuleTrainers {
  RuleTrainer* main = nullptr;
  RuleTrainer* katakana = nullptr;
  RuleTrainer* hiragana = nullptr;
  RuleTrainer* special_words = nullptr;
};

class StoryRule : public ZoneRuleBase {
 public:
  // The seven questions of the trainers the rule owns. Blocked trainers
  // count as finished; a limited trainer keeps its ranges to the bounds.
  bool finished(MaterialTrainer& trainer) override { return is_blocked(trainer); }
  int32_t review_range_allowed(MaterialTrainer& trainer) override { return limits_review(trainer) ? 1 : 0; }
  int32_t new_range_allowed(MaterialTrainer& trainer) override { return limits_new(trainer) ? 1 : 0; }
  int32_t review_start(MaterialTrainer& trainer) override;
  int32_t review_end(MaterialTrainer& trainer) override;
  int32_t new_start(MaterialTrainer&) override { return 0; }
  int32_t new_end(MaterialTrainer& trainer) override { return review_end(trainer); }

  bool is_blocked(MaterialTrainer& trainer);
  bool limits_review(MaterialTrainer& trainer) { return limits_new(trainer); }
  bool limits_new(MaterialTrainer& trainer);

  int32_t zone_state(int32_t zone) override;
  EncounterList* build_encounter(int32_t zone) override;
  bool has_spell_trials() override;
  EncounterList* build_spell_trial(int32_t spell) override;
  EncounterList* build_fixed_encounter(int32_t zone) override;
  void prepare_encounter() override;
  bool zone_encounter_roll(int32_t zone) override;

  // The trainers' answers, per block range of the rule.
  QuestionPresenter* pick_item(int32_t first_block, int32_t block_count, bool untested_only);
  bool block_mastered(int32_t first_block, int32_t block_count, int32_t level);
  int32_t block_boundary(int32_t block);
  int32_t spell_boundary(int32_t level);
  QuestionPresenter* spell_question(int32_t spell);
  bool uses_spell_ranges(const MaterialTrainer& trainer) const;
  bool spell_open(int32_t spell, int32_t level);
  bool kana_blocks() const { return form_.kana_blocks; }

  // The zones and their blocks.
  int32_t zone_block_count(int32_t zone) const;
  int32_t zone_first_block(int32_t zone) const;
  static int32_t zone_enemy_kind(int32_t zone);
  static int32_t spell_enemy_kind(int32_t spell);

  // Adding enemies to the encounter list; each is true when one was added.
  bool add_enemy(int32_t kind, int32_t first_block, int32_t block_count, bool untested_only);
  bool add_zone_enemy(int32_t zone, bool untested_only);
  // Of the kind of a random zone 1..zone, with an item of the blocks from 1
  // up to the zone's first (without it), or up to its last.
  bool add_earlier_zone_enemy(int32_t zone, bool untested_only);
  bool add_any_zone_enemy(int32_t zone, bool untested_only);
  bool add_spell_enemy(int32_t spell);

  // 0..3: how many tests every item of the blocks has passed (3: more than
  // two).
  int32_t mastery(int32_t first_block, int32_t block_count);
  // The mastery of the blocks before the zone's from block 1 on; zone 1 is
  // always open.
  int32_t zone_open(int32_t zone);
  int32_t zone_mastery(int32_t zone);

  // The zones and blocks of the current story stage.
  int32_t stage_first_zone() const;
  int32_t stage_last_zone() const;
  int32_t stage_first_block() const;
  int32_t stage_last_block() const;

  const StoryRuleForm& form() const { return form_; }

 protected:
  // The trainers of the running course.
  StoryRule(StoryRuleId id, const CourseTrainers& course);
  // Views that the caller keeps alive.
  StoryRule(StoryRuleId id, const StoryRuleTrainers& trainers);

 private:
  bool is_trainer(const RuleTrainer* view, const MaterialTrainer& trainer) const {
    return view != nullptr && view->trainer() == &trainer;
  }
  // The rule's block b on the main trainer: past the kana blocks.
  int32_t main_block(int32_t b) const { return form_.kana_blocks ? b - 4 : b; }

  const StoryRuleForm& form_;
  std::array<std::unique_ptr<RuleTrainer>, 4> owned_;
  StoryRuleTrainers trainers_;
};

template <StoryRuleId Id>
class StoryRuleOf final : public StoryRule {
 public:
  explicit StoryRuleOf(const CourseTrainers& course) : StoryRule(Id, course) {}
  explicit StoryRuleOf(const StoryRuleTrainers& trainers) : StoryRule(Id, trainers) {}
};

using RuleSpecialReadings = StoryRuleOf<StoryRuleId::SPECIAL_READINGS>;
using RuleRegularReadings = StoryRuleOf<StoryRuleId::REGULAR_READINGS>;
using RuleReadingsHard = StoryRuleOf<StoryRuleId::READINGS_HARD>;
using RuleReadings = StoryRuleOf<StoryRuleId::READINGS>;
using RuleKeywordsHard = StoryRuleOf<StoryRuleId::KEYWORDS_HARD>;
// The kanji-keyword rule of four story courses (and the storyless one that
// shares a builder with them).
using RuleKeywords = StoryRuleOf<StoryRuleId::KEYWORDS>;
using RuleStandard = StoryRuleOf<StoryRuleId::STANDARD>;
using RuleKanaFirst = StoryRuleOf<StoryRuleId::KANA_FIRST>;
using RuleStandardKana = StoryRuleOf<StoryRuleId::STANDARD_KANA>;
using RuleLanguageBasics = StoryRuleOf<StoryRuleId::LANGUAGE_BASICS>;
