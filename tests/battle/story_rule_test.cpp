// The story rules with recording trainers: the zones' blocks, the stage
// bounds, the kinds, the encounter odds, which trainers are blocked or
// limited, which numbers each rule passes to its trainers, and the
// encounter lists it composes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/rule_fixtures.h"
#include "battle/story_rule.h"
#include "platform/random.h"
#include "world/inventory.h"
#include "world/item_table.h"

namespace {

// The loops over all rules run through this list and choose their expected values with
// is_kana_first, so an id left out of it goes unchecked by those loops.
constexpr StoryRuleId ALL_RULES[] = {
    StoryRuleId::SPECIAL_READINGS, StoryRuleId::REGULAR_READINGS, StoryRuleId::READINGS_HARD,
    StoryRuleId::READINGS,         StoryRuleId::KEYWORDS_HARD,    StoryRuleId::KEYWORDS,
    StoryRuleId::STANDARD,         StoryRuleId::KANA_FIRST,       StoryRuleId::STANDARD_KANA,
    StoryRuleId::LANGUAGE_BASICS,
};

// A rule of the row made over four recording trainers.
class TestRule final : public StoryRule {
 public:
  // Hands both arguments to StoryRule and overrides nothing, so the tests see the behaviour of
  // StoryRule itself.
  TestRule(StoryRuleId id, const StoryRuleTrainers& t) : StoryRule(id, t) {}
};

// googletest builds a new fixture for each test, so block tests, question counts and logs start
// fresh every time. The rules are given plain pointers to the trainers held here, so a rule must
// not be used after its fixture is gone; the tests keep theirs as locals.
class StoryRules : public ::testing::Test {
 protected:
  // set_story_stage also resets the player state, so a test starts with no items and no spells.
  // The fixed seed makes the encounter rolls and list sizes the same on every run.
  void SetUp() override {
    reset_settings();
    set_story_stage(0);
    g_random_seed = 4242;
    main.name = "main";
    katakana.name = "kata";
    hiragana.name = "hira";
    special.name = "special";
    // Each trainer keeps its own call list and also writes to the shared journal under its name.
    // The journal is what lets a test check the order of calls between different trainers.
    for (RecordingTrainer* t : {&main, &katakana, &hiragana, &special}) t->journal = &journal;
  }

  // Every rule gets all four trainers, even one that uses fewer. That way a test can also show
  // that the trainers a rule has no use for receive no calls.
  std::unique_ptr<TestRule> make(StoryRuleId id) {
    return std::make_unique<TestRule>(id, StoryRuleTrainers{&main, &katakana, &hiragana, &special});
  }
  // Both logs have to be cleared, because take_calls empties only one trainer's own list and
  // leaves the journal as it was. The block tests and the questions left are not touched.
  void forget_calls() {
    journal.clear();
    for (RecordingTrainer* t : {&main, &katakana, &hiragana, &special}) t->calls.clear();
  }

  RecordingTrainer main, katakana, hiragana, special;
  std::vector<std::string> journal;
};

bool is_kana_first(StoryRuleId id) { return id == StoryRuleId::KANA_FIRST || id == StoryRuleId::STANDARD_KANA; }

}  // namespace

TEST_F(StoryRules, each_zone_owns_its_run_of_blocks) {
  // Index = zone 1..33; the kana-first rules give zones 12, 19 and 20 more
  // blocks, so every later zone starts further on.
  const int32_t plain_count[] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 2, 1, 1, 1, 1, 1, 1,
                                 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // A zone starts where the one before it ends: zone 10 starts at block 10 and has 4, so zone 11
  // starts at 14, and with its 2 blocks zone 12 starts at 16. Zone 33 owns block 39, which makes
  // 40 blocks in all. A change to one count therefore shifts every later entry here.
  const int32_t plain_first[] = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 14, 16, 17, 18, 19, 20,
                                 21, 22, 23, 24, 25, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
  // Zone 12 has one block more than in the plain table, zone 19 two more and zone 20 one more.
  // These four make 44 blocks in all, the same number as the kana blocks that the kana-first rules
  // put ahead of the main trainer's.
  const int32_t kana_count[] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4, 2, 2, 1, 1, 1, 1, 1,
                                1, 3, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const int32_t kana_first[] = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  10, 14, 16, 18, 19, 20, 21,
                                22, 23, 24, 27, 29, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
  for (StoryRuleId id : ALL_RULES) {
    auto rule = make(id);
    const bool kana = is_kana_first(id);
    EXPECT_EQ(rule->kana_blocks(), kana) << rule->form().class_name;
    for (int32_t zone = 1; zone <= 33; ++zone) {
      EXPECT_EQ(rule->zone_block_count(zone), kana ? kana_count[zone] : plain_count[zone])
          << rule->form().class_name << " zone " << zone;
      EXPECT_EQ(rule->zone_first_block(zone), kana ? kana_first[zone] : plain_first[zone])
          << rule->form().class_name << " zone " << zone;
    }
    // Zone numbers below 1 have no zones before them and must give block 0 instead of reading
    // outside a table.
    EXPECT_EQ(rule->zone_first_block(0), 0);
    EXPECT_EQ(rule->zone_first_block(-3), 0);
  }
}

TEST_F(StoryRules, the_story_stage_sets_the_zones_and_blocks_in_play) {
  struct Case {
    int32_t stage, first_zone, last_zone, plain_first, plain_last, kana_first, kana_last;
  };
  // The last block is the first block of the last zone plus its count less one: at stage 4 the
  // kana-first zone 20 starts at 27 with 2 blocks, which gives 28. Stage 8 does not follow from
  // its zone, since zone 1 owns just block 0; it spans blocks 1 to 40 under both kinds of rule.
  const Case cases[] = {
      {0, 1, 2, 0, 1, 0, 1},       {1, 3, 4, 2, 3, 2, 3},       {2, 5, 8, 4, 7, 4, 7},
      {3, 9, 11, 8, 15, 8, 15},    {4, 12, 20, 16, 24, 16, 28}, {5, 21, 21, 25, 27, 29, 31},
      {6, 22, 27, 28, 33, 32, 37}, {7, 28, 33, 34, 39, 38, 43}, {8, 1, 1, 1, 40, 1, 40},
  };
  auto plain = make(StoryRuleId::KEYWORDS);
  auto kana = make(StoryRuleId::KANA_FIRST);
  for (const Case& c : cases) {
    // The same two rule objects serve all the stages, so the bounds must come from the player
    // state at each call and cannot be stored when a rule is made.
    set_story_stage(c.stage);
    ASSERT_EQ(story_stage(), c.stage);
    EXPECT_EQ(plain->stage_first_zone(), c.first_zone) << "stage " << c.stage;
    EXPECT_EQ(plain->stage_last_zone(), c.last_zone) << "stage " << c.stage;
    EXPECT_EQ(plain->stage_first_block(), c.plain_first) << "stage " << c.stage;
    EXPECT_EQ(plain->stage_last_block(), c.plain_last) << "stage " << c.stage;
    EXPECT_EQ(kana->stage_first_block(), c.kana_first) << "stage " << c.stage;
    EXPECT_EQ(kana->stage_last_block(), c.kana_last) << "stage " << c.stage;
  }
}

TEST_F(StoryRules, an_owned_trainer_reviews_and_meets_the_items_of_the_stage) {
  // The recording trainer's block b begins at item 25 * b. The kana-first
  // rules count their four kana blocks before the keyword trainer's.
  struct Case {
    StoryRuleId id;
    int32_t stage;
    std::vector<std::string> calls;
    int32_t start, end;
  };
  // The end is the boundary of the block after the stage's last one. KANA_FIRST at stage 4 has
  // blocks 16 to 28, so it asks for 16 - 4 = 12 and 29 - 4 = 25, and the recorder answers 25 * 12
  // = 300 and 25 * 25 = 625. At stage 0 the same shift goes below zero, and the rule passes the
  // negative numbers on without clamping them.
  const Case cases[] = {
      {StoryRuleId::KEYWORDS, 0, {"block_boundary(0,80)", "block_boundary(2,80)"}, 0, 50},
      {StoryRuleId::KEYWORDS, 3, {"block_boundary(8,80)", "block_boundary(16,80)"}, 200, 400},
      {StoryRuleId::KEYWORDS_HARD, 3, {"block_boundary(8,40)", "block_boundary(16,40)"}, 200, 400},
      {StoryRuleId::KEYWORDS, 7, {"block_boundary(34,80)", "block_boundary(40,80)"}, 850, 1000},
      {StoryRuleId::KANA_FIRST, 4, {"block_boundary(12,80)", "block_boundary(25,80)"}, 300, 625},
      {StoryRuleId::KANA_FIRST, 0, {"block_boundary(-4,80)", "block_boundary(-2,80)"}, -100, -50},
      // Stage 8 has every block, though the trainer is no longer held to them.
      {StoryRuleId::READINGS, 8, {"block_boundary(1,80)", "block_boundary(41,80)"}, 25, 1025},
  };
  for (const Case& c : cases) {
    auto rule = make(c.id);
    set_story_stage(c.stage);
    forget_calls();
    MaterialTrainer& owned = main.self();
    EXPECT_EQ(rule->review_start(owned), c.start) << rule->form().class_name << " stage " << c.stage;
    EXPECT_EQ(rule->review_end(owned), c.end) << rule->form().class_name << " stage " << c.stage;
    // The calls are compared before new_start and new_end run, so the list holds just the two
    // boundary questions of the review range. New items share the review's end but start at 0
    // whatever the stage.
    EXPECT_EQ(main.take_calls(), c.calls) << rule->form().class_name << " stage " << c.stage;
    EXPECT_EQ(rule->new_start(owned), 0);
    EXPECT_EQ(rule->new_end(owned), c.end);
  }
}

TEST_F(StoryRules, enemy_kinds_follow_the_zone_and_the_spell) {
  const int32_t zone_kind[] = {1,  1,  1,  2,  2,  4,  4,  4,  4,  5,  5,  6,  7,  41, 43, 40, 44, 46,
                               45, 39, 8,  3,  77, 74, 75, 76, 73, 72, 78, 78, 79, 79, 80, 80, 6,  6};
  // The loop runs past both ends of the zones on purpose: 0 and negative zones take the kind of
  // zone 1, while 34 and 35 fall back to kind 6.
  for (int32_t zone = 0; zone <= 35; ++zone) {
    EXPECT_EQ(StoryRule::zone_enemy_kind(zone), zone_kind[zone]) << "zone " << zone;
  }
  EXPECT_EQ(StoryRule::zone_enemy_kind(-2), 1);
  const int32_t spell_kind[] = {23, 23, 23, 24, 27, 28, 29, 25, 26, 26};  // spells -1..8
  // Spells start at -1, hence the index of spell + 1. Spells -1, 0 and 1 share kind 23, and 7 and
  // 8 share kind 26.
  for (int32_t spell = -1; spell <= 8; ++spell) {
    EXPECT_EQ(StoryRule::spell_enemy_kind(spell), spell_kind[spell + 1]) << "spell " << spell;
  }
}

TEST_F(StoryRules, zones_open_when_the_blocks_before_them_are_mastered) {
  auto rule = make(StoryRuleId::KEYWORDS);
  // Zone 1 is always open, whatever its mastery; zone 2 has no earlier
  // block from block 1 on.
  EXPECT_EQ(rule->zone_open(1), 3);
  // The blocks before zone 2 would run from 1 to 0, an empty run, which counts as mastered at the
  // highest level. Zone 3 needs block 1, which has no tests yet.
  EXPECT_EQ(rule->zone_open(2), 3);
  EXPECT_EQ(rule->zone_open(3), 0);
  EXPECT_EQ(rule->zone_state(3), 0);

  // Zone 10 (blocks 10..13) opens with blocks 1..9; block 0 never counts.
  main.set_tests(1, 9, 3);
  EXPECT_EQ(rule->zone_open(10), 3);
  // The weakest block decides. The recorder grants a level when a block has more tests than that
  // level, so one test passes level 0 and fails level 1, and the whole run from 1 to 9 drops from
  // 3 to 1.
  main.block_tests[5] = 1;
  EXPECT_EQ(rule->zone_open(10), 1);
  main.block_tests[5] = 3;
  EXPECT_EQ(rule->zone_mastery(10), 0);
  EXPECT_EQ(rule->zone_state(10), 0);
  main.set_tests(10, 4, 2);
  EXPECT_EQ(rule->zone_mastery(10), 2);
  EXPECT_EQ(rule->zone_state(10), 2);
  main.block_tests[13] = 0;
  EXPECT_EQ(rule->zone_state(10), 0);

  // A closed zone's state is 0 even when its own blocks are mastered.
  main.set_tests(10, 4, 3);
  EXPECT_EQ(rule->zone_state(10), 3);
  // An untested block 9 closes zone 10 again. zone_mastery looks at the zone's own blocks alone
  // and stays at 3, so code that needs to know whether the zone is open must ask zone_state or
  // zone_open.
  main.block_tests[9] = 0;
  EXPECT_EQ(rule->zone_open(10), 0);
  EXPECT_EQ(rule->zone_mastery(10), 3);
  EXPECT_EQ(rule->zone_state(10), 0);
}

TEST_F(StoryRules, the_encounter_roll_is_one_in_n_by_the_zone_state) {
  struct Case {
    const char* what;
    int32_t zone;
    int earlier_tests;  // blocks 1 .. first - 1
    int own_tests;      // the zone's blocks
    uint32_t n;
  };
  // A closed zone and an open one of mastery 0 both have state 0, yet they roll one in 4 and one
  // in 8, so the roll has to tell them apart by zone_open. One test in each earlier block is
  // enough for the full range of odds up to one in 32.
  const Case cases[] = {
      {"closed", 6, 0, 3, 4},          {"open, mastery 0", 6, 1, 0, 8},  {"open, mastery 1", 6, 1, 1, 16},
      {"open, mastery 2", 6, 1, 2, 16}, {"open, mastery 3", 6, 1, 3, 32}, {"zone 1, mastery 0", 1, 0, 0, 8},
  };
  for (const Case& c : cases) {
    auto rule = make(StoryRuleId::KEYWORDS);
    main.block_tests.fill(0);
    // For zone 1 the count comes out as 0 - 1 = -1; the loop in set_tests then runs no step and
    // leaves all blocks alone.
    main.set_tests(1, rule->zone_first_block(c.zone) - 1, c.earlier_tests);
    main.set_tests(rule->zone_first_block(c.zone), rule->zone_block_count(c.zone), c.own_tests);
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
      // The expected result is drawn from a copy of the seed. Equal seeds afterwards show that the
      // rule drew exactly once and with nothing left over, so an extra draw inside the roll would
      // fail here even if the answer happened to match.
      int32_t seed = g_random_seed;
      const bool expected = random_range(seed, c.n) == 1;
      EXPECT_EQ(rule->zone_encounter_roll(c.zone), expected) << c.what;
      EXPECT_EQ(g_random_seed, seed) << c.what << ": one roll a step";
      hits += expected ? 1 : 0;
    }
    // Without at least one hit, a roll that always said no could agree with the expected value on
    // every step.
    EXPECT_GT(hits, 0) << c.what;
  }
}

TEST_F(StoryRules, no_encounter_in_a_special_zone_while_the_egg_is_carried) {
  auto rule = make(StoryRuleId::KEYWORDS);
  add_item(ITEM_EGG);
  ASSERT_EQ(count_item(ITEM_EGG), 1);
  const int32_t seed = g_random_seed;
  for (int32_t zone = 1; zone <= 33; ++zone) {
    for (int tests = 0; tests <= 3; ++tests) {
      // With 0 tests the zones from 3 on are closed, and with 1 to 3 they are open at rising
      // mastery, so the egg is checked against each of the odds.
      main.block_tests.fill(tests);
      for (int i = 0; i < 50; ++i) EXPECT_FALSE(rule->zone_encounter_roll(zone)) << "zone " << zone;
    }
  }
  // The egg must be looked at before the dice: a refused encounter takes no number from the random
  // sequence.
  EXPECT_EQ(g_random_seed, seed);
}

TEST_F(StoryRules, the_kana_first_rules_block_trainers_by_stage_and_options) {
  // One character per story stage 0..8: 1 blocked.
  struct Case {
    const char* role;
    uint32_t block_tested_kana, focus_next_cave;
    const char* stages;
  };
  // At stage 0 the blocks in play are the two katakana ones, at stage 1 the two hiragana ones, and
  // the main trainer's start at stage 2. Option value 0 means on. With focus_next_cave on,
  // hiragana waits for stage 1 and main for stage 2; with block_tested_kana on, both kana trainers
  // are blocked from stage 2. Katakana stays free at stage 1 under all options.
  const Case cases[] = {
      {"kata", 0, 0, "001111111"}, {"kata", 0, 1, "001111111"}, {"kata", 1, 0, "000000000"},
      {"kata", 1, 1, "000000000"}, {"hira", 0, 0, "101111111"}, {"hira", 0, 1, "001111111"},
      {"hira", 1, 0, "100000000"}, {"hira", 1, 1, "000000000"}, {"main", 0, 0, "110000000"},
      {"main", 1, 0, "110000000"}, {"main", 0, 1, "000000000"}, {"main", 1, 1, "000000000"},
      {"other", 0, 0, "000000000"}, {"other", 1, 1, "000000000"},
  };
  FixtureTrainer other(3);
  // The recording trainers all build their identity with the same argument, so a rule can tell
  // them apart only by which object it is handed. The fourth role belongs to none of the rule's
  // trainers and must not be blocked.
  std::map<std::string, MaterialTrainer*> roles = {
      {"kata", &katakana.self()}, {"hira", &hiragana.self()}, {"main", &main.self()}, {"other", &other}};
  for (StoryRuleId id : ALL_RULES) {
    auto rule = make(id);
    for (const Case& c : cases) {
      set_trainer_options(c.block_tested_kana, c.focus_next_cave);
      for (int32_t stage = 0; stage <= 8; ++stage) {
        set_story_stage(stage);
        const bool expected = is_kana_first(id) && c.stages[stage] == '1';
        EXPECT_EQ(rule->finished(*roles[c.role]), expected)
            << rule->form().class_name << " " << c.role << " stage " << stage << " options " << c.block_tested_kana
            << c.focus_next_cave;
      }
    }
  }
}

TEST_F(StoryRules, limits_hold_a_trainer_to_the_stage_or_spells_until_the_last_stage) {
  struct Case {
    StoryRuleId id;
    const char* role;
    const char* focused;    // option word 26 = 0, stages 0..8
    const char* unfocused;  // option word 26 = 1
  };
  // Trainers held to the stage's blocks are let go at stage 8, the last character. The
  // special-word trainer of the standard rules is held to the spells instead, so its limit stays
  // on at stage 8 too. The kana trainers of a kana-first rule have no limit at any stage.
  const Case cases[] = {
      {StoryRuleId::STANDARD_KANA, "kata", "000000000", "000000000"},
      {StoryRuleId::STANDARD_KANA, "hira", "000000000", "000000000"},
      {StoryRuleId::STANDARD_KANA, "main", "111111110", "000000000"},
      {StoryRuleId::STANDARD_KANA, "special", "111111111", "000000000"},
      {StoryRuleId::STANDARD_KANA, "other", "111111110", "000000000"},
      {StoryRuleId::STANDARD, "special", "111111111", "000000000"},
      // Without kana blocks the kana trainers are trainers like any other;
      // without spell trials so is the special-word trainer.
      {StoryRuleId::KEYWORDS, "kata", "111111110", "000000000"},
      {StoryRuleId::KEYWORDS, "special", "111111110", "000000000"},
      {StoryRuleId::SPECIAL_READINGS, "main", "111111110", "000000000"},
      {StoryRuleId::LANGUAGE_BASICS, "main", "111111110", "000000000"},
  };
  FixtureTrainer other(3);
  std::map<std::string, MaterialTrainer*> roles = {{"kata", &katakana.self()},
                                                   {"hira", &hiragana.self()},
                                                   {"main", &main.self()},
                                                   {"special", &special.self()},
                                                   {"other", &other}};
  for (const Case& c : cases) {
    auto rule = make(c.id);
    for (uint32_t focus : {0u, 1u}) {
      set_trainer_options(0, focus);
      for (int32_t stage = 0; stage <= 8; ++stage) {
        set_story_stage(stage);
        // The option counts the other way round: 0 turns the focus on and 1 lifts all the limits.
        // New items and reviews are expected to follow the same table.
        const bool expected = (focus == 0 ? c.focused : c.unfocused)[stage] == '1';
        MaterialTrainer& t = *roles[c.role];
        EXPECT_EQ(rule->new_range_allowed(t), expected ? 1 : 0)
            << rule->form().class_name << " " << c.role << " stage " << stage << " option " << focus;
        EXPECT_EQ(rule->review_range_allowed(t), expected ? 1 : 0)
            << rule->form().class_name << " " << c.role << " stage " << stage << " option " << focus;
      }
    }
  }
}

TEST_F(StoryRules, each_rule_passes_its_cut_and_block_numbers_to_its_trainer) {
  struct Case {
    StoryRuleId id;
    int32_t blocks;
    int32_t offset;  // the kana blocks before the main trainer's
  };
  const Case cases[] = {
      {StoryRuleId::SPECIAL_READINGS, 40, 0}, {StoryRuleId::REGULAR_READINGS, 40, 0},
      {StoryRuleId::READINGS_HARD, 40, 0},    {StoryRuleId::READINGS, 80, 0},
      {StoryRuleId::KEYWORDS_HARD, 40, 0},    {StoryRuleId::KEYWORDS, 80, 0},
      {StoryRuleId::STANDARD, 80, 0},         {StoryRuleId::KANA_FIRST, 80, 4},
      {StoryRuleId::STANDARD_KANA, 80, 4},    {StoryRuleId::LANGUAGE_BASICS, 40, 0},
  };
  for (const Case& c : cases) {
    auto rule = make(c.id);
    forget_calls();
    // With an offset of 4, block 6 becomes the main trainer's block 2, so the first pick is logged
    // as pick_in_blocks(2,80,2,1). The item count and the level pass through unchanged. Block 6
    // lies past the four kana blocks, so the other three trainers must stay silent.
    const std::string b = std::to_string(6 - c.offset) + "," + std::to_string(c.blocks);
    EXPECT_NE(rule->pick_item(6, 2, true), nullptr);
    rule->block_mastered(6, 3, 1);
    rule->block_boundary(6);
    rule->pick_item(9, 1, false);
    const std::vector<std::string> expected = {
        "pick_in_blocks(" + b + ",2,1)", "block_mastery(" + b + ",3,1)", "block_boundary(" + b + ")",
        "pick_in_blocks(" + std::to_string(9 - c.offset) + "," + std::to_string(c.blocks) + ",1,0)"};
    EXPECT_EQ(main.take_calls(), expected) << rule->form().class_name;
    EXPECT_TRUE(katakana.take_calls().empty()) << rule->form().class_name;
    EXPECT_TRUE(hiragana.take_calls().empty()) << rule->form().class_name;
    EXPECT_TRUE(special.take_calls().empty()) << rule->form().class_name;
  }
}

TEST_F(StoryRules, the_first_four_blocks_of_the_kana_first_rules_are_the_kana_parts) {
  for (StoryRuleId id : {StoryRuleId::KANA_FIRST, StoryRuleId::STANDARD_KANA}) {
    auto rule = make(id);
    forget_calls();
    // Blocks 0 and 1 are basic and voiced katakana, 2 and 3 the same for hiragana. Block 3 thus
    // gives pick_in_part(voiced,0) and part_mastery(voiced,3) on the hiragana trainer. The block
    // counts 5 and 7 leave no trace, because a kana part is asked as a whole.
    for (int32_t b = 0; b < 4; ++b) {
      rule->pick_item(b, 5, b % 2 == 0);
      rule->block_mastered(b, 7, b);
    }
    // Below block 0 the keyword trainer is asked as for any other block.
    rule->pick_item(-1, 1, false);
    // Boundaries have no kana case: even block 2, a hiragana block, goes to the main trainer as 2
    // - 4 = -2.
    rule->block_boundary(2);
    const std::vector<std::string> expected = {
        "kata:pick_in_part(basic,1)",  "kata:part_mastery(basic,0)", "kata:pick_in_part(voiced,0)",
        "kata:part_mastery(voiced,1)", "hira:pick_in_part(basic,1)", "hira:part_mastery(basic,2)",
        "hira:pick_in_part(voiced,0)", "hira:part_mastery(voiced,3)", "main:pick_in_blocks(-5,80,1,0)",
        "main:block_boundary(-2,80)",
    };
    EXPECT_EQ(journal, expected) << rule->form().class_name;
  }
}

TEST_F(StoryRules, a_kana_block_is_mastered_by_its_kana_part) {
  auto rule = make(StoryRuleId::KANA_FIRST);
  // A part with 3 tests passes levels 0, 1 and 2 and so has mastery 3. The third entry stays at 0
  // to show that the part for all kana has no say in these zones.
  katakana.part_tests = {3, 2, 0};  // basic, voiced, all
  hiragana.part_tests = {3, 1, 0};
  EXPECT_EQ(rule->zone_mastery(1), 3);  // block 0: basic katakana
  EXPECT_EQ(rule->zone_mastery(2), 2);  // block 1: voiced katakana
  EXPECT_EQ(rule->zone_mastery(3), 3);  // block 2: basic hiragana
  EXPECT_EQ(rule->zone_mastery(4), 1);  // block 3: voiced hiragana
  EXPECT_EQ(rule->zone_mastery(5), 0);  // block 4: the keyword trainer's block 0
  // Zone 5 owns block 4, which is block 0 for the main trainer once the four kana blocks are taken
  // off.
  main.block_tests[0] = 2;
  EXPECT_EQ(rule->zone_mastery(5), 2);
}

TEST_F(StoryRules, before_a_rule_battle_every_trainer_of_the_rule_starts_a_fresh_round) {
  struct Case {
    StoryRuleId id;
    std::vector<std::string> resets;
  };
  // The journal must match exactly, so this fixes the order, kana trainers first and special words
  // last, and also that a trainer the rule does not use keeps its round although the rule was
  // given a pointer to it.
  const Case cases[] = {
      {StoryRuleId::KEYWORDS, {"main:reset_round"}},
      {StoryRuleId::SPECIAL_READINGS, {"main:reset_round"}},
      {StoryRuleId::LANGUAGE_BASICS, {"main:reset_round"}},
      {StoryRuleId::STANDARD, {"main:reset_round", "special:reset_round"}},
      {StoryRuleId::KANA_FIRST, {"kata:reset_round", "hira:reset_round", "main:reset_round"}},
      {StoryRuleId::STANDARD_KANA,
       {"kata:reset_round", "hira:reset_round", "main:reset_round", "special:reset_round"}},
  };
  for (const Case& c : cases) {
    auto rule = make(c.id);
    forget_calls();
    rule->prepare_encounter();
    EXPECT_EQ(journal, c.resets) << rule->form().class_name;
  }
  // A standard course without the special-word trainer resets the others.
  TestRule without(StoryRuleId::STANDARD, StoryRuleTrainers{&main, nullptr, nullptr, nullptr});
  forget_calls();
  without.prepare_encounter();
  EXPECT_EQ(journal, std::vector<std::string>{"main:reset_round"});
}

TEST_F(StoryRules, the_special_word_trainer_follows_the_spells_in_the_standard_rules) {
  for (StoryRuleId id : ALL_RULES) {
    auto rule = make(id);
    const bool spells = id == StoryRuleId::STANDARD || id == StoryRuleId::STANDARD_KANA;
    EXPECT_EQ(rule->has_spell_trials(), spells) << rule->form().class_name;
    EXPECT_EQ(rule->uses_spell_ranges(special.self()), spells) << rule->form().class_name;
    EXPECT_FALSE(rule->uses_spell_ranges(main.self())) << rule->form().class_name;
    g_player_state[spell_word(2)] = 1;
    ASSERT_EQ(spell_level(), 2);
    forget_calls();
    if (spells) {
      // At spell level 2 the range runs from the boundary of level 2 to that of level 3, which the
      // recorder gives as 100 * 2 + 7 = 207 and 100 * 3 + 7 = 307.
      EXPECT_EQ(rule->review_start(special.self()), 207) << rule->form().class_name;
      EXPECT_EQ(rule->review_end(special.self()), 307) << rule->form().class_name;
      EXPECT_EQ(special.take_calls(), (std::vector<std::string>{"spell_boundary(2)", "spell_boundary(3)"}));
      EXPECT_NE(rule->spell_question(4), nullptr);
      EXPECT_EQ(special.take_calls(), std::vector<std::string>{"spell_question(4)"});
    } else {
      // Without spell sections everything from level 1 on is in play.
      EXPECT_EQ(rule->spell_boundary(0), 0);
      EXPECT_EQ(rule->spell_boundary(1), 10000);
      EXPECT_EQ(rule->spell_boundary(7), 10000);
      EXPECT_EQ(rule->spell_question(4), nullptr);
      EXPECT_TRUE(special.take_calls().empty()) << rule->form().class_name;
    }
    // The spell is taken back so that the next rule's first checks, and the ones after the loop,
    // run without a spell.
    g_player_state[spell_word(2)] = 0;
  }
  TestRule without(StoryRuleId::STANDARD, StoryRuleTrainers{&main, nullptr, nullptr, nullptr});
  EXPECT_FALSE(without.has_spell_trials());
  EXPECT_EQ(without.spell_question(1), nullptr);
  // The call must return an empty list and not null, as the result is used at once.
  EXPECT_EQ(without.build_spell_trial(1)->count(), 0);
}

TEST_F(StoryRules, a_spell_opens_with_the_blocks_before_it) {
  auto rule = make(StoryRuleId::STANDARD);
  EXPECT_TRUE(rule->spell_open(0, 2));
  EXPECT_TRUE(rule->spell_open(1, 2));
  EXPECT_FALSE(rule->spell_open(3, 0));
  main.set_tests(1, 2, 1);  // blocks 1 and 2
  // One test is more than level 0 but not more than level 1, so spell 3 opens at level 0 alone.
  // Block 0 is still untested and does not matter. Spell 4 also needs block 3, which has no tests.
  EXPECT_TRUE(rule->spell_open(3, 0));
  EXPECT_FALSE(rule->spell_open(3, 1));
  EXPECT_FALSE(rule->spell_open(4, 0));
}

// --- encounter lists -----------------------------------------------------------------

namespace {

// The start values lie outside any size a list can have here, so the first size noted replaces
// both.
struct Sizes {
  int32_t low = 1000, high = -1;
  void note(int32_t n) {
    low = std::min(low, n);
    high = std::max(high, n);
  }
};

}  // namespace

TEST_F(StoryRules, encounter_sizes_stay_within_their_bounds_by_mastery) {
  struct Case {
    const char* what;
    int earlier_tests, own_tests;
    int32_t low, high;
  };
  // Both ends are compared for equality, so the 1500 lists of each seed must reach the smallest
  // and the largest size as well as stay between them. For the closed zone the two own tests make
  // no difference: its lists still have at least 5 enemies.
  const Case cases[] = {
      {"mastery 0", 1, 0, 2, 9}, {"mastery 1", 1, 1, 1, 9}, {"mastery 2", 1, 2, 1, 9},
      {"mastery 3", 1, 3, 1, 9}, {"closed", 0, 2, 5, 9},
  };
  constexpr int32_t zone = 10;
  for (const Case& c : cases) {
    for (int32_t seed : {1, 977, 65537, 2000000011}) {
      auto rule = make(StoryRuleId::KEYWORDS);
      main.block_tests.fill(0);
      main.set_tests(1, rule->zone_first_block(zone) - 1, c.earlier_tests);
      main.set_tests(rule->zone_first_block(zone), rule->zone_block_count(zone), c.own_tests);
      g_random_seed = seed;
      Sizes sizes;
      for (int i = 0; i < 1500; ++i) {
        sizes.note(rule->build_encounter(zone)->count());
        forget_calls();
        // Frees the questions of this round, which would otherwise pile up over all the rounds.
        // Pointers to them are dead from here on, so the list's size is read first.
        main.handed_out.clear();
      }
      EXPECT_EQ(sizes.low, c.low) << c.what << " seed " << seed;
      EXPECT_EQ(sizes.high, c.high) << c.what << " seed " << seed;
    }
  }
}

TEST_F(StoryRules, a_closed_zone_meets_enemies_of_the_earlier_zones_first) {
  auto rule = make(StoryRuleId::KEYWORDS);
  main.set_tests(4, 1, 1);  // zone 5's block; blocks 1..3 never tested
  constexpr int32_t zone = 5;
  for (int i = 0; i < 200; ++i) {
    forget_calls();
    EncounterList* list = rule->build_encounter(zone);
    ASSERT_GE(list->count(), 5);
    ASSERT_LE(list->count(), 9);
    // Zone 5 owns block 4, so the earlier blocks are 1 to 3: first block 1, count 3, untested
    // items only. While such items last, the zone's own block is not asked.
    for (const std::string& pick : main.take_picks()) EXPECT_EQ(pick, "pick_in_blocks(1,80,3,1)");
    for (int32_t e = 0; e < list->count(); ++e) {
      const int32_t kind = list->at(e)->kind();
      EXPECT_TRUE(kind == 1 || kind == 2 || kind == 4) << kind;  // zones 1..5
    }
  }
  // Zone 2 has no earlier block from block 1 on.
  forget_calls();
  // With an empty run of earlier blocks the rule returns false by itself, without asking the
  // trainer for a pick.
  EXPECT_FALSE(rule->add_earlier_zone_enemy(2, true));
  EXPECT_TRUE(main.take_picks().empty());

  // With no untested earlier item left, the zone's own enemies fill the list.
  main.untested_left = false;
  for (int i = 0; i < 50; ++i) {
    forget_calls();
    EncounterList* list = rule->build_encounter(zone);
    ASSERT_GE(list->count(), 5);
    std::vector<std::string> picks = main.take_picks();
    ASSERT_FALSE(picks.empty());
    // The first pick tries the earlier blocks and gets nothing. From then on the rule stays with
    // the zone's own block 4 and takes any item, without trying the earlier ones again.
    EXPECT_EQ(picks.front(), "pick_in_blocks(1,80,3,1)");
    for (size_t p = 1; p < picks.size(); ++p) EXPECT_EQ(picks[p], "pick_in_blocks(4,80,1,0)");
    for (int32_t e = 0; e < list->count(); ++e) EXPECT_EQ(list->at(e)->kind(), 4);
  }
}

TEST_F(StoryRules, an_open_zone_asks_its_own_blocks_or_all_blocks_up_to_it_by_mastery) {
  constexpr int32_t zone = 10;  // blocks 10..13, kind 5
  auto rule = make(StoryRuleId::KEYWORDS);
  main.set_tests(1, 9, 1);
  const std::string own0 = "pick_in_blocks(10,80,4,0)";
  const std::string own1 = "pick_in_blocks(10,80,4,1)";
  // From block 1 to the zone's last block 13 there are 13 blocks; block 0 is left out here too.
  const std::string any0 = "pick_in_blocks(1,80,13,0)";
  struct Case {
    int own_tests;
    std::vector<std::string> allowed;
    bool zone_kind_only;
  };
  // Mastery 0 mixes untested and any items of the zone itself, 1 takes any item of the zone, 2
  // mixes the zone with all blocks up to it, and 3 draws from all of those blocks. Enemies take
  // their kinds from zones 1 to 10 in the last two cases, hence 1, 2, 4 or 5.
  const Case cases[] = {
      {1, {own0}, true},
      {2, {own0, any0}, false},
      {3, {any0}, false},
      {0, {own0, own1}, true},
  };
  for (const Case& c : cases) {
    main.set_tests(10, 4, c.own_tests);
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) {
      forget_calls();
      EncounterList* list = rule->build_encounter(zone);
      for (const std::string& pick : main.take_picks()) ++seen[pick];
      for (int32_t e = 0; e < list->count(); ++e) {
        const int32_t kind = list->at(e)->kind();
        if (c.zone_kind_only) {
          EXPECT_EQ(kind, 5) << "mastery " << c.own_tests;
        } else {
          EXPECT_TRUE(kind == 1 || kind == 2 || kind == 4 || kind == 5) << kind;
        }
      }
    }
    for (const auto& [pick, n] : seen) {
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), pick), c.allowed.end())
          << "mastery " << c.own_tests << ": " << pick;
    }
    // The check above rejects picks that are not allowed; this one makes sure that each allowed
    // pick really came up in the 300 lists.
    for (const std::string& pick : c.allowed) EXPECT_GT(seen[pick], 0) << "mastery " << c.own_tests << ": " << pick;
  }
}

TEST_F(StoryRules, with_mastery_zero_an_untested_pick_that_fails_falls_back_to_any_item) {
  constexpr int32_t zone = 3;
  auto rule = make(StoryRuleId::KEYWORDS);
  main.set_tests(1, 1, 1);
  main.untested_left = false;
  for (int i = 0; i < 100; ++i) {
    forget_calls();
    EncounterList* list = rule->build_encounter(zone);
    EXPECT_GE(list->count(), 2);
    int plain = 0;
    for (const std::string& pick : main.take_picks()) {
      // A failed untested pick adds no enemy but is followed by a plain one, so the plain picks
      // alone must equal the size of the list.
      if (pick == "pick_in_blocks(2,80,1,0)") ++plain;
    }
    EXPECT_EQ(plain, list->count());
  }
}

TEST_F(StoryRules, filling_ends_at_the_first_pick_without_a_question) {
  auto rule = make(StoryRuleId::KEYWORDS);
  main.set_tests(1, 20, 1);
  for (int left : {0, 1, 2}) {
    for (int i = 0; i < 50; ++i) {
      // The count has to be set again before each build, because the list before it has used the
      // questions up.
      main.questions_left = left;
      // An ordinary encounter may aim for fewer enemies than there are questions, so only an upper
      // bound holds. A fixed encounter aims for 100 and so uses up exactly what is left.
      EXPECT_LE(rule->build_encounter(6)->count(), left);
      main.questions_left = left;
      EXPECT_EQ(rule->build_fixed_encounter(23)->count(), left);
    }
  }
  auto standard = make(StoryRuleId::STANDARD);
  special.questions_left = 3;
  EncounterList* trial = standard->build_spell_trial(5);
  EXPECT_EQ(trial->count(), 3);
  for (int32_t e = 0; e < 3; ++e) EXPECT_EQ(trial->at(e)->kind(), 29);
  special.questions_left = 0;
  EXPECT_EQ(standard->build_spell_trial(5)->count(), 0);
}

TEST_F(StoryRules, fixed_encounters_and_spell_trials_fill_the_list_to_one_hundred) {
  auto rule = make(StoryRuleId::STANDARD);
  forget_calls();
  EncounterList* statue = rule->build_fixed_encounter(24);
  ASSERT_EQ(statue->count(), 100);
  for (int32_t e = 0; e < 100; ++e) EXPECT_EQ(statue->at(e)->kind(), 75);
  // Zone 24 owns block 30 alone. Each of the hundred picks takes any item of it, tested or not.
  for (const std::string& pick : main.take_picks()) EXPECT_EQ(pick, "pick_in_blocks(30,80,1,0)");

  EncounterList* trial = rule->build_spell_trial(2);
  // Both builders return the same list object, so the second call overwrites the first encounter.
  // The statue's entries have to be read before this point.
  ASSERT_EQ(trial, statue);  // one list, built anew
  ASSERT_EQ(trial->count(), 100);
  for (int32_t e = 0; e < 100; ++e) EXPECT_EQ(trial->at(e)->kind(), 24);
  EXPECT_EQ(trial->cursor(), 0);
}
