/*
 * Exercises the rules kept over g_player_state, one global array of 32-bit words that holds the
 * hero's gold, gear, story marks and odds. A test usually writes words by their raw index, calls
 * one rule and reads back either its answer or the words it changed, often through a table of
 * cases. The fixture restores the start values before each of its tests, and loops reset again
 * where marks left by one case would colour the next. Tests of chance run a local copy of the seed
 * in step with the global generator, and the last one plugs a fixed course plan into a global
 * pointer.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/player_files.h"
#include "learning/course_plan.h"
#include "platform/random.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace {

// Returns a reference, so a test can both set a word and read it. The raw index ties these tests
// to the layout: moving a word in the array makes them fail even if the named constants move with
// it.
uint32_t& ps(int n) { return g_player_state[n]; }

// Every test starts from a fresh game's state.
class PlayerStateTest : public ::testing::Test {
 protected:
  // The array is global and outlives each test, so without this reset a test would start from the
  // words left by the one before.
  void SetUp() override { reset_player_state(); }
};

// Turns a UTF-8 literal of this source into EUC-JP bytes, the form in which the spell names are
// compared. Fit only for short names, since the result is limited to 63 bytes.
std::string euc_jp(const char* utf8) {
  iconv_t cd = iconv_open("EUC-JP", "UTF-8");
  // iconv_open reports failure as -1 and not as null. The text returned here matches no spell
  // name, so a missing converter shows up as a failed comparison with its reason in the message.
  if (cd == reinterpret_cast<iconv_t>(-1)) return "(no converter)";
  std::string in(utf8);
  std::vector<char> out(64, '\0');
  char* src = in.data();
  size_t src_left = in.size();
  char* dst = out.data();
  // One byte is held back from a buffer that starts zeroed, so a zero always follows the converted
  // bytes and the string built from out.data() ends there.
  size_t dst_left = out.size() - 1;
  iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  return std::string(out.data());
}

TEST_F(PlayerStateTest, reset_sets_the_start_values_and_clears_everything_else) {
  // SetUp has already reset the array, so it is filled with a non-zero pattern first; otherwise a
  // word that the reset skips would still look right.
  for (uint32_t& w : g_player_state) w = 0xdeadbeef;
  reset_player_state();
  EXPECT_EQ(ps(0), 50u);
  EXPECT_EQ(ps(1), 100u);
  EXPECT_EQ(ps(4), 99999u);
  EXPECT_EQ(ps(41), 99999u);
  EXPECT_EQ(ps(42), 200u);
  EXPECT_EQ(ps(101), 30u);
  for (int n = 0; n < PLAYER_STATE_WORDS; ++n) {
    if (n == 0 || n == 1 || n == 4 || n == 41 || n == 42 || n == 101) continue;
    // The 256 words 512 to 767 start at 1, not 0. They are the block g_object_states points at;
    // the door states follow from 768 and start at 0.
    const uint32_t expected = (n >= 512 && n <= 767) ? 1u : 0u;
    EXPECT_EQ(ps(n), expected) << "word " << n;
  }
  // Both names are pointers into the same array, so a write through them changes player-state
  // words, and resetting or loading the array covers them too.
  EXPECT_EQ(g_object_states, &g_player_state[512]);
  EXPECT_EQ(g_door_states, &g_player_state[768]);
}

TEST_F(PlayerStateTest, a_load_clears_the_unused_words_and_mends_the_odds) {
  // With 7 in every word, a cleared word (0) can be told from a kept one (7). Words 122 and 512,
  // checked below, are the neighbours on either side of the cleared range 123 to 511 and must keep
  // their 7.
  for (uint32_t& w : g_player_state) w = 7;
  ps(101) = 0;
  normalize_loaded_player_state();
  EXPECT_EQ(ps(101), 30u) << "a stored 0 reads back as 30";
  EXPECT_EQ(ps(122), 7u);
  for (int n = 123; n <= 511; ++n) EXPECT_EQ(ps(n), 0u) << "word " << n;
  EXPECT_EQ(ps(512), 7u);
}

struct Supplies {
  std::vector<uint32_t> carried;
  std::vector<uint32_t> toolbag;
};

// Slots beyond the end of the expected list must hold 0, so a short list also proves that the rest
// is empty: {54} means 54 in the first slot and fifteen empty ones, {} means sixteen empty ones.
void expect_slots(int first, int count, const std::vector<uint32_t>& expected, const char* what) {
  for (int i = 0; i < count; ++i) {
    const uint32_t want = i < static_cast<int>(expected.size()) ? expected[i] : 0;
    EXPECT_EQ(ps(first + i), want) << what << " slot " << i;
  }
}

TEST_F(PlayerStateTest, storyless_start_states) {
  for (int supplies = 0; supplies < 2; ++supplies) {
    SCOPED_TRACE(supplies ? "with supplies" : "plain");
    // The slot, the new-game flag, word 2 and word 600 are given values a new state must not keep.
    // Word 600 lies in the block that starts at 1, so it must return to 1 and not to 0.
    g_game_slot = 12;
    g_new_game = 1;
    ps(2) = 777;
    ps(600) = 0;
    if (supplies) {
      new_player_state_with_supplies();
      EXPECT_EQ(ps(0), 250u);
      // The toolbag came first, so the quit tool and the slime shaker went
      // into it and the potions fill the carried slots after the bag.
      std::vector<uint32_t> carried{22};
      // One bag and fifteen potions fill exactly the sixteen carried words 24 to 39. The next
      // word, 40, is the weapon, so one item too many would overwrite it.
      carried.insert(carried.end(), 15, 55);
      expect_slots(24, 16, carried, "carried");
      expect_slots(44, 16, {54, 5}, "toolbag");
    } else {
      new_player_state();
      EXPECT_EQ(ps(0), 50u);
      expect_slots(24, 16, {54}, "carried");
      expect_slots(44, 16, {}, "toolbag");
    }
    EXPECT_EQ(ps(23), 54u) << "the quit tool in hand";
    EXPECT_EQ(g_game_slot, -1);
    EXPECT_EQ(g_new_game, 0);
    EXPECT_EQ(ps(1), 100u);
    EXPECT_EQ(ps(2), 0u);
    EXPECT_EQ(ps(600), 1u);
    EXPECT_EQ(ps(101), 30u);
  }
}

// The cap is 99999: 99990 + 9 just reaches it, 99990 + 20 is cut back to it. In 32 bits 4294967290
// + 100 would come out as 94, so the sum must be limited before it can wrap.
TEST_F(PlayerStateTest, gold_is_added_up_to_the_cap) {
  struct Case {
    uint32_t gold, add, expected;
  } cases[] = {
      {5, 10, 15},
      {99990, 9, 99999},
      {99990, 20, 99999},
      {4294967290u, 100, 99999},  // no wrap past 2^32
  };
  for (const Case& c : cases) {
    ps(2) = c.gold;
    add_gold(c.add);
    EXPECT_EQ(ps(2), c.expected) << c.gold << " + " << c.add;
  }
}

// What is taken from word 2 goes to pool 41 first and the rest to pool 42, each limited to 99999.
// With 99990 in the first pool and 200 in the second, a loss of 25 puts 9 into the first and 16
// into the second, giving 99999 and 216. In the last case both pools end full and what fits in
// neither is gone.
TEST_F(PlayerStateTest, lost_gold_goes_into_the_pools) {
  struct Case {
    uint32_t gold;
    bool ship;
    uint32_t n, pool, overflow;
    uint32_t gold_after, pool_after, overflow_after;
  } cases[] = {
      // Exactly 10000 is safe from losses up to 9999 until the ship is owned.
      {10000, false, 500, 0, 0, 10000, 0, 0},
      {10000, true, 500, 0, 0, 9500, 500, 0},
      {10000, false, 9999, 0, 0, 10000, 0, 0},
      {10000, false, 10000, 0, 0, 0, 10000, 0},
      {10000, true, 10000, 0, 0, 0, 10000, 0},
      {10001, false, 500, 0, 0, 9501, 500, 0},
      {9999, false, 500, 0, 0, 9499, 500, 0},
      // More than the hero has takes all of it.
      {300, false, 500, 10, 0, 0, 310, 0},
      {0, false, 50, 99999, 200, 0, 99999, 200},
      // The first pool overflows into the second, which stops at 99999.
      {1000, false, 25, 99990, 200, 975, 99999, 216},
      {99999, false, 99999, 99999, 99000, 0, 99999, 99999},
  };
  for (const Case& c : cases) {
    reset_player_state();
    ps(2) = c.gold;
    // Owning the ship lifts the protection of a purse of exactly 10000: a loss of 500 then leaves
    // 9500, while without the ship it leaves 10000. One gold more or less and the loss applies
    // either way.
    ps(18) = c.ship ? 1 : 0;
    ps(41) = c.pool;
    ps(42) = c.overflow;
    lose_gold(c.n);
    const std::string where = std::to_string(c.gold) + (c.ship ? " with ship" : "") + " lose " + std::to_string(c.n);
    EXPECT_EQ(ps(2), c.gold_after) << where;
    EXPECT_EQ(ps(41), c.pool_after) << where;
    EXPECT_EQ(ps(42), c.overflow_after) << where;
  }
}

// Word 2 stands for what a new day must leave alone; a start_new_day that reset the whole state
// would clear it and fail here.
TEST_F(PlayerStateTest, a_new_day_clears_the_meals_and_the_stewpot_only) {
  ps(8) = 3;
  ps(71) = 1;
  ps(2) = 40;
  start_new_day();
  EXPECT_EQ(ps(8), 0u);
  EXPECT_EQ(ps(71), 0u);
  EXPECT_EQ(ps(2), 40u);
}

// The odds are held between 10 and 70, but a stored 0 means not set and reads as 30. So 1 clamps
// up to 10 while 0 becomes 30.
TEST_F(PlayerStateTest, suggestion_odds_clamp_and_adjust) {
  struct Clamp {
    uint32_t stored, expected;
  } clamps[] = {{0, 30}, {1, 10}, {9, 10}, {10, 10}, {45, 45}, {70, 70}, {71, 70}, {4294967295u, 70}};
  for (const Clamp& c : clamps) {
    ps(101) = c.stored;
    suggestion_odds_clamp();
    EXPECT_EQ(suggestion_odds(), c.expected) << "clamp " << c.stored;
  }
  // The sum is judged by the same rule as a stored value: 30 - 40 is below 0 and gives 10, yet 30
  // - 30 is exactly 0 and gives 30. 4294967295 + 1 would wrap to 0 in 32 bits and so read as 30;
  // it must give 70.
  struct Adjust {
    uint32_t stored;
    int32_t step;
    uint32_t expected;
  } adjusts[] = {
      {30, -40, 10},  // below 0
      {45, -40, 10},  // 5
      {68, 5, 70},
      {30, -30, 30},  // exactly 0
      {12, -5, 10},
      {50, -5, 45},
      {70, 1, 70},
      {40, 1, 41},
      {4294967295u, 1, 70},  // a damaged word does not wrap to 0
  };
  for (const Adjust& a : adjusts) {
    ps(101) = a.stored;
    suggestion_odds_adjust(a.step);
    EXPECT_EQ(suggestion_odds(), a.expected) << a.stored << " + " << a.step;
  }
  struct Named {
    void (*op)();
    uint32_t stored, expected;
  } named[] = {
      {suggestion_odds_up5, 40, 45},
      {suggestion_odds_up1, 40, 41},
      {suggestion_odds_down5, 40, 35},
      {suggestion_odds_down40, 60, 20},
  };
  // The starting values lie far enough inside 10 to 70 that no result is clamped, so a wrong step
  // size cannot hide behind a limit.
  for (const Named& n : named) {
    ps(101) = n.stored;
    n.op();
    EXPECT_EQ(suggestion_odds(), n.expected);
  }
}

TEST_F(PlayerStateTest, a_suggestion_is_offered_when_the_roll_is_within_the_odds) {
  for (uint32_t odds : {10u, 30u, 70u}) {
    ps(101) = odds;
    g_random_seed = 12345;
    // This copy starts equal to g_random_seed and is advanced by the test itself, so every
    // comparison holds only while suggestion_roll draws exactly once per call. A second draw would
    // put the two sequences out of step.
    int32_t seed = 12345;
    int offered = 0;
    for (int i = 0; i < 300; ++i) {
      // The limit is inclusive: a roll equal to the odds counts as an offer.
      const bool expected = random_range(seed, 100) <= odds;
      const bool got = suggestion_roll();
      ASSERT_EQ(got, expected) << "roll " << i << " at odds " << odds;
      offered += got ? 1 : 0;
    }
    // Guards against a roll that agrees with the prediction only because both are stuck: even at
    // odds of 10 some offers must come, and even at 70 some must fail.
    EXPECT_GT(offered, 0);
    EXPECT_LT(offered, 300);
  }
}

// The furthest mark decides, whatever else is set or absent: the weapon and word 69 give 4, not 1,
// and word 74 alone gives 5 without the earlier marks.
TEST_F(PlayerStateTest, story_stage_takes_the_latest_turn) {
  struct Case {
    const char* what;
    std::vector<int> words;
    bool headdress;
    int32_t stage;
  } cases[] = {
      {"nothing", {}, false, 0},
      {"a weapon", {40}, false, 1},
      {"the ship", {18}, false, 2},
      {"the rescue", {17}, false, 3},
      {"word 69", {69}, false, 4},
      {"word 74", {74}, false, 5},
      {"the sickle handed over", {77}, false, 6},
      {"the headdress handed over", {99}, false, 7},
      {"the headdress carried", {}, true, 7},
      {"the egg delivered", {100}, false, 8},
      {"weapon and word 69", {40, 69}, false, 4},
      {"rescue and word 74", {17, 74}, false, 5},
      {"the headdress carried and the sickle", {77, 40}, true, 7},
      {"everything but the egg", {17, 18, 40, 69, 74, 77, 99}, true, 7},
      {"everything and the egg", {17, 18, 40, 69, 74, 77, 99, 100}, true, 8},
  };
  for (const Case& c : cases) {
    reset_player_state();
    for (int w : c.words) ps(w) = 1;
    // The headdress counts already while it lies in a carried slot, before word 99 records that it
    // was handed over. Both lead to stage 7, and only word 100 goes beyond it.
    if (c.headdress) ps(24) = ITEM_HEADDRESS;
    EXPECT_EQ(story_stage(), c.stage) << c.what;
  }
}

// Spell k is word 101 + k, and gaps do not lower the level: words 102 and 104 without 103 give 3,
// and 108 alone gives 7. Words 101 and 109 border the range and must not count.
TEST_F(PlayerStateTest, spell_level_is_the_highest_spell_learned) {
  struct Case {
    std::vector<int> words;
    int32_t level;
  } cases[] = {
      {{}, 0}, {{102}, 1}, {{102, 104}, 3}, {{108}, 7}, {{102, 103, 104, 105, 106, 107, 108}, 7}, {{101, 109}, 0},
  };
  for (const Case& c : cases) {
    reset_player_state();
    // The reset leaves the suggestion odds of 30 in word 101. Clearing it makes the word non-zero
    // only in the case that sets it on purpose.
    ps(101) = 0;
    for (int w : c.words) ps(w) = 1;
    EXPECT_EQ(spell_level(), c.level);
  }
}

TEST(PlayerStateNames, spell_names_are_the_seven_euc_jp_names) {
  const char* expected[] = {"ニチ", "ゲツ", "カ", "スイ", "モク", "キん", "ド"};
  // Spells count from 1 and the list from 0, hence k - 1. Numbers outside 1 to 7, negative ones
  // included, get the text ERROR instead of a read outside the names.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(std::string(spell_name(k)), euc_jp(expected[k - 1])) << "spell " << k;
  EXPECT_STREQ(spell_name(0), "ERROR");
  EXPECT_STREQ(spell_name(8), "ERROR");
  EXPECT_STREQ(spell_name(-1), "ERROR");
}

TEST(PlayerStateNames, weapons_outfits_and_keys) {
  EXPECT_STREQ(weapon_name(0), "farm hoe");
  EXPECT_STREQ(weapon_name(3), "black mattock");
  // Weapon 4 is past the last one and falls back to the name of weapon 0. Keys have no such
  // fallback: every number but 1 tried here gets the error text.
  EXPECT_STREQ(weapon_name(4), "farm hoe");
  EXPECT_STREQ(outfit_name(2), "rune armor");
  EXPECT_STREQ(outfit_name(3), "farm clothes");
  EXPECT_STREQ(key_item_name(1), "Kami no Mushi");
  EXPECT_STREQ(key_item_name(2), "Key is Error");
  EXPECT_STREQ(key_item_name(0), "Key is Error");
}

TEST_F(PlayerStateTest, errands_follow_the_stage_and_end_after_the_seventh) {
  struct Case {
    uint32_t stage;
    int32_t item, price;
  } cases[] = {
      {0, 11, 10},    {1, 12, 50},   {2, 13, 100}, {3, 14, 500}, {4, 15, 1000},
      {5, 16, 2000},  {6, 17, 5000}, {7, 0, 0},
      {8, 0, 0},  // a damaged stage reads as the last
      {4294967295u, 0, 0},
  };
  // Stages 0 to 6 ask for items 11 to 17; from 7 on there is neither item nor price. 4294967295 is
  // -1 when read as signed, so it must be caught as too large before it serves as an index.
  for (const Case& c : cases) {
    ps(15) = c.stage;
    EXPECT_EQ(errand_item(), c.item) << "stage " << c.stage;
    EXPECT_EQ(errand_item_price(), c.price) << "stage " << c.stage;
  }
}

TEST_F(PlayerStateTest, the_chronolabe_key) {
  EXPECT_EQ(has_key(1), 0u);
  give_key(2);
  give_key(0);
  // The refused keys 2 and 0 must leave no trace in the words around key 1's, which is 77. That
  // word is also the one story_stage reads as stage 6, so giving the key moves the story on.
  for (int n = 76; n <= 92; ++n) EXPECT_EQ(ps(n), 0u) << "only key 1 exists";
  give_key(1);
  EXPECT_EQ(ps(77), 1u);
  EXPECT_EQ(has_key(1), 1u);
  // Word 78 is where key 2 would lie if the numbering went on; even when set, it must not make key
  // 2 exist.
  ps(78) = 1;
  EXPECT_EQ(has_key(2), 0u);

  struct Facing {
    int32_t key, map, facing;
  } facings[] = {{1, 0, 2}, {1, 23, 2}, {1, 54, 4}, {1, 79, 4}, {1, 78, 1}, {1, 5, 0}, {1, 80, 0}, {2, 0, 0}, {2, 54, 0}};
  for (const Facing& f : facings) EXPECT_EQ(key_facing(f.key, f.map), f.facing) << f.key << " on " << f.map;

  // Map, facing and key must all fit: key 1 on map 54 facing 4 leads to 80. On map 79 facing 4 is
  // also the key's facing, yet it leads nowhere, so key_facing alone does not tell whether there
  // is a way; -1 means none.
  struct Travel {
    int32_t key, map, facing, destination;
  } travels[] = {{1, 54, 4, 80}, {1, 54, 2, -1}, {1, 54, 0, -1}, {1, 0, 2, -1}, {1, 79, 4, -1}, {2, 54, 4, -1}};
  for (const Travel& t : travels)
    EXPECT_EQ(key_destination(t.key, t.map, t.facing), t.destination) << t.key << " on " << t.map << " facing " << t.facing;
}

TEST_F(PlayerStateTest, the_ship_is_given_off_the_home_island) {
  // The map word 19 is 0 before the ship is given, the same as map 0, so comparing maps is not
  // enough and ownership in word 18 has to be tested as well.
  EXPECT_FALSE(ship_on_map(0));
  give_ship();
  EXPECT_EQ(ps(18), 1u);
  EXPECT_EQ(ps(19), 0u);
  EXPECT_EQ(ps(20), 4u);
  EXPECT_EQ(ps(21), 5u);
  EXPECT_EQ(ps(22), 4u);
  EXPECT_TRUE(ship_on_map(0));
  EXPECT_FALSE(ship_on_map(1));
  ps(19) = 85;
  EXPECT_TRUE(ship_on_map(85));
  ps(18) = 0;
  EXPECT_FALSE(ship_on_map(85)) << "a ship not owned lies nowhere";
}

// True means the item passes, that is, it is not held back. Item 2 needs weapon 1, item 5 weapon 2
// and item 52 weapon 3, while 1, 22 and 53 pass with the starting weapon 0.
TEST_F(PlayerStateTest, items_wait_for_their_weapon) {
  struct Case {
    int32_t id;
    uint32_t weapon;
    bool passes;
  } cases[] = {
      {2, 0, false}, {2, 1, true},  {5, 1, false},  {5, 2, true},  {52, 2, false},
      {52, 3, true}, {1, 0, true},  {53, 0, true},  {22, 0, true},
  };
  for (const Case& c : cases) {
    ps(40) = c.weapon;
    EXPECT_EQ(item_gated_by_weapon(c.id), c.passes) << "item " << c.id << " weapon " << c.weapon;
  }
}

TEST(PlayerStateRules, item_ids_are_the_table_rows_after_the_empty_slot) {
  struct Case {
    int32_t id;
    bool valid;
  } cases[] = {{-1, false}, {0, false}, {1, true}, {82, true}, {83, false}, {84, false}, {1000, false}};
  for (const Case& c : cases) EXPECT_EQ(is_item_id(c.id), c.valid) << c.id;
}

// The outfit is looked at first, then the weapon. Weapon 2 gives set D under both outfit 0 and
// outfit 1, and weapon 3 has a set of its own only with outfit 2; elsewhere it looks like weapon
// 0.
TEST_F(PlayerStateTest, the_hero_sprite_set_follows_outfit_and_weapon) {
  struct Case {
    uint32_t outfit, weapon;
    HeroSpriteSet set;
  } cases[] = {
      {2, 3, HERO_SPRITES_A}, {2, 0, HERO_SPRITES_B}, {2, 1, HERO_SPRITES_B}, {2, 2, HERO_SPRITES_B},
      {1, 1, HERO_SPRITES_C}, {1, 2, HERO_SPRITES_D}, {1, 0, HERO_SPRITES_E}, {1, 3, HERO_SPRITES_E},
      {0, 1, HERO_SPRITES_F}, {0, 2, HERO_SPRITES_D}, {0, 0, HERO_SPRITES_G}, {0, 3, HERO_SPRITES_G},
      {9, 1, HERO_SPRITES_F},  // a damaged outfit word dresses the hero as at the start
  };
  for (const Case& c : cases) {
    ps(43) = c.outfit;
    ps(40) = c.weapon;
    EXPECT_EQ(hero_sprite_table(), c.set) << "outfit " << c.outfit << " weapon " << c.weapon;
  }
}

// Sign 1 beats 2, 2 beats 3 and 3 beats 1. The result names the winning side, 1 or 2, with 0 for a
// tie. Sign 0 is no throw: it loses to a real sign and ties with itself.
TEST(PlayerStateRules, rock_paper_scissors) {
  struct Case {
    int32_t a, b, winner;
  } cases[] = {
      {1, 2, 1}, {2, 1, 2}, {2, 3, 1}, {3, 2, 2}, {3, 1, 1}, {1, 3, 2},
      {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {0, 0, 0}, {0, 1, 2}, {0, 3, 2}, {2, 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(rps_winner(c.a, c.b), c.winner) << c.a << " against " << c.b;

  g_random_seed = 777;
  int32_t seed = 777;
  int seen[4] = {};
  for (int i = 0; i < 300; ++i) {
    const int32_t sign = rps_throw();
    ASSERT_EQ(sign, static_cast<int32_t>(random_range(seed, 3))) << "one roll of the shared generator";
    ++seen[sign];
  }
  EXPECT_EQ(seen[0], 0);
  // Three equally likely signs give about 100 each in 300 throws, so 60 leaves a wide margin, and
  // the fixed seed makes the counts the same on every run.
  EXPECT_GT(seen[1], 60);
  EXPECT_GT(seen[2], 60);
  EXPECT_GT(seen[3], 60);
}

// The quotient rounds down and the remainder takes the divisor's sign, unlike the C++ operators:
// -7 by 2 gives -4 and 1 where / and % give -3 and -1. So -41 by 40 gives -2 and 39, since -80 +
// 39 = -41. A divisor of 0 gives 0 for both, and INT32_MIN by -1, whose true quotient does not
// fit, keeps INT32_MIN.
TEST(PlayerStateRules, floor_division_and_modulo_follow_the_divisor) {
  struct Case {
    int32_t a, b, quotient, remainder;
  } cases[] = {
      {7, 2, 3, 1},   {-7, 2, -4, 1}, {7, -2, -4, -1}, {-7, -2, 3, -1}, {-8, 2, -4, 0},
      {0, 5, 0, 0},   {-1, 40, -1, 39}, {-40, 40, -1, 0}, {-41, 40, -2, 39}, {39, 40, 0, 39},
      {5, 0, 0, 0},   {INT32_MIN, -1, INT32_MIN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(floor_div(c.a, c.b), c.quotient) << c.a << " / " << c.b;
    EXPECT_EQ(floor_mod(c.a, c.b), c.remainder) << c.a << " % " << c.b;
  }
}

// A course plan with fixed answers, so that the level and the status lines can be traced to the
// plan behind g_course_plan and to nothing else.
class FixedPlan final : public CoursePlanBase {
 public:
  MaterialTrainer* normal_trainer() override { return nullptr; }
  RecordManager* record_manager() override { return nullptr; }
  int32_t hero_level() override { return 17; }
  // Writes the text into the caller's lines and returns how many it filled; course_status_lines
  // must hand on both.
  int32_t progress_lines(ProgressLines& lines) override {
    std::strcpy(lines[0], "Kanji: 12");
    std::strcpy(lines[1], "Readings: 3");
    return 2;
  }
};

TEST(PlayerStateCourse, the_level_and_status_lines_come_from_the_running_course) {
  char lines[COURSE_STATUS_LINES][COURSE_STATUS_LINE_SIZE] = {};
  // With no course running, the level and the line count are 0 rather than a call through a null
  // pointer.
  g_course_plan = nullptr;
  EXPECT_EQ(hero_level(), 0);
  EXPECT_EQ(course_status_lines(lines), 0);
  FixedPlan plan;
  g_course_plan = &plan;
  EXPECT_EQ(hero_level(), 17);
  EXPECT_EQ(course_status_lines(lines), 2);
  EXPECT_STREQ(lines[0], "Kanji: 12");
  EXPECT_STREQ(lines[1], "Readings: 3");
  // The plan is a local object, so the global pointer must be cleared before the test ends;
  // otherwise it would point at a destroyed plan.
  g_course_plan = nullptr;
}

}  // namespace
