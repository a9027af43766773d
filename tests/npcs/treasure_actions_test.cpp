// What the chests, signs, doors and stashes do at SPACE: the line each
// shows and what it changes, over the edge cases of gold at the cap, a full
// bag, an empty chest and a missing key; the follow-ups of linked and egg
// chests with their battles; and the statues' cycle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/zone_rule.h"
#include "npcs/effect_steps.h"
#include "npcs/treasure_actions.h"
#include "story/fake_battle.h"
#include "story/placed_objects.h"
#include "story/script.h"
#include "story/story_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/placed_object.h"
#include "world/player_state.h"

namespace story_test {
namespace {

using world_test::TEST_AREA;

// Gold rows are written relative to the cap, such as CAP - 50, so they hold for any cap large
// enough for the amounts used.
constexpr uint32_t CAP = GOLD_CAP;
// Index into g_object_states of the one state word that nearly every chest here shares. A test
// that opens several chests has to set the word again before each one.
constexpr int32_t K = OS_WOODS1_GOLD_50;

uint32_t& word(int n) { return g_player_state[n]; }
// Returned by reference, so a test can set the state before an opening and read what the action
// wrote after it.
uint32_t& chest_word() { return g_object_states[K]; }

// A follow-up that counts its runs and ends at once.
struct CountingStep : Action {
  void execute(WorldScreen*) override {
    runs += 1;
    detach();
  }
  int runs = 0;
};

// Stops when no further potion fits. The item tests then count on the full bag refusing other
// items too.
void fill_the_bag() {
  while (has_room_for_item(ITEM_POTION)) add_item(ITEM_POTION);
}

// Puts the hero at (0, 0) facing right, towards (1, 0), where the tests build their objects. The
// base SetUp has to run before the area is made and entered.
class TreasureActionsTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    make_area(TEST_AREA, {"...", "..."});
    enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
  }

  // SPACE at the object; the notice's line ("" when none opened), closed.
  std::string open(PlacedObject& object) {
    // Calls the object directly, so it need not belong to the area or be reached by a key press.
    object.on_basic_action(world());
    const std::string text = notice_text();
    // A door that opens with its key shows no notice, so there may be nothing to close. Whatever
    // did open must be gone before returning, or the next opening would start under an old notice.
    if (!text.empty()) close_notice();
    EXPECT_EQ(g_top_screen, &world());
    return text;
  }
};

TEST_F(TreasureActionsTest, a_gold_chest_gives_what_fits_under_the_cap_and_keeps_the_rest) {
  struct Case {
    const char* name;
    uint32_t amount, gold, chest;        // before
    const char* text;                    // the line
    uint32_t gold_after, chest_after;    // after
  };
  // The state word is 0 for empty, 1 for the full amount, and n above 1 for n - 1 gold left. With
  // 500 gold and room for 99, 401 stay in and the word becomes 402; the next visit reads 402 as
  // 401 gold. Nothing taken at the cap leaves the word at 1, and 9999 is limited to the chest's
  // own 50.
  const Case cases[] = {
      {"full", 50, 10, 1, "Found 50 gold!", 60, 0},
      {"emptied", 50, 10, 0, "Empty!", 10, 0},
      {"no gold in it", 0, 10, 1, "Empty!", 10, 0},
      {"up to the cap exactly", 50, CAP - 50, 1, "Found 50 gold!", CAP, 0},
      {"over the cap: the rest stays in", 500, CAP - 99, 1, "There's 500 gold, but you only take 99.", CAP, 402},
      {"the rest, later", 500, 0, 402, "Found 401 gold!", 401, 0},
      {"the rest, still over the cap", 500, CAP - 1, 402, "There's 401 gold, but you only take 1.", CAP, 401},
      {"at the cap", 50, CAP, 1, "There's gold, but you can't carry any more.", CAP, 1},
      {"above the cap", 50, CAP + 5, 1, "There's gold, but you can't carry any more.", CAP + 5, 1},
      {"a word past the chest's own gold", 50, 0, 9999, "Found 50 gold!", 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoldChest chest(1, 0, K, c.amount);
    // Gold and state are set after the chest is built, so the row passes only if the action reads
    // both at the moment of opening.
    word(PS_GOLD) = c.gold;
    chest_word() = c.chest;
    EXPECT_EQ(open(chest), c.text);
    EXPECT_EQ(word(PS_GOLD), c.gold_after);
    EXPECT_EQ(chest_word(), c.chest_after);
  }
}

TEST_F(TreasureActionsTest, an_item_chest_gives_its_item_when_there_is_room_and_stays_full_when_not) {
  // The word is not set first, so this opening relies on the fixture leaving the chest full.
  ItemChest herb(1, 0, K, ITEM_HERB);
  EXPECT_EQ(open(herb), "Found herb!");
  EXPECT_EQ(count_item(ITEM_HERB), 1);
  EXPECT_EQ(chest_word(), 0u);
  EXPECT_EQ(open(herb), "Empty!");
  EXPECT_EQ(count_item(ITEM_HERB), 1);

  fill_the_bag();
  struct Case {
    int32_t item;
    const char* text;
  };
  // The rows also fix the article: egg and odaicon take "An", while tin and the capitalised ENTER
  // take "A".
  for (const Case& c : {Case{ITEM_EGG, "An egg, but no room left!"}, {ITEM_TIN_INGOT, "A tin ingot, but no room left!"},
                        {ITEM_ODAICON_BLESSING, "An odaicon blessing, but no room left!"},
                        {ITEM_QUIT, "A ENTER to quit, but no room left!"}}) {
    chest_word() = 1;
    ItemChest chest(1, 0, K, c.item);
    EXPECT_EQ(open(chest), c.text);
    EXPECT_EQ(chest_word(), 1u) << "the item stays in the chest";
    EXPECT_EQ(count_item(c.item), 0);
  }
}

TEST_F(TreasureActionsTest, a_gas_chest_leaves_one_hit_point_whatever_there_was_once) {
  // The trap sets hit points to 1 and does not subtract: 400 drops to 1, 1 stays, and even 0 is
  // raised to 1.
  for (uint32_t hp : {80u, 1u, 0u, 400u}) {
    SCOPED_TRACE(hp);
    chest_word() = 1;
    word(PS_HP) = hp;
    GasChest gas(1, 0, K);
    EXPECT_EQ(open(gas), "You inhale a cloud of poisonous gas!");
    EXPECT_EQ(word(PS_HP), 1u);
    EXPECT_EQ(chest_word(), 0u);
    // Moves hit points away from 1, since a second dose of gas would otherwise leave the same
    // value and go unnoticed.
    word(PS_HP) = 30;
    EXPECT_EQ(open(gas), "Empty!");
    EXPECT_EQ(word(PS_HP), 30u);
  }
}

TEST_F(TreasureActionsTest, a_missing_state_word_reads_as_an_empty_chest_in_every_action) {
  word(PS_GOLD) = 5;
  word(PS_HP) = 40;
  // The actions are built without their objects, because the state pointer is handed to them
  // directly and can be null here.
  GoldFind gold(nullptr, 100);
  ItemFind item(nullptr, ITEM_HERB);
  GasTrap gas(nullptr);
  CountingStep follow_up;
  LinkedFind linked(nullptr, &follow_up);
  StashTake stash(nullptr);
  // Every action must check the pointer before it pays, hurts or starts a follow-up. The gold, hit
  // points, herb count and run count below show that none got past that check.
  for (Action* action : std::vector<Action*>{&gold, &item, &gas, &linked, &stash}) {
    action->execute(&world());
    EXPECT_EQ(notice_text(), "Empty!");
    close_notice();
  }
  EXPECT_EQ(word(PS_GOLD), 5u);
  EXPECT_EQ(word(PS_HP), 40u);
  EXPECT_EQ(count_item(ITEM_HERB), 0);
  EXPECT_EQ(follow_up.runs, 0);
}

TEST_F(TreasureActionsTest, a_stash_pays_out_its_pool_up_to_the_cap_and_never_below_it) {
  struct Case {
    const char* name;
    uint32_t pool, gold;
    const char* text;
    uint32_t pool_after, gold_after;
  };
  // Unlike a chest's word, the pool is the plain amount, with no offset of one: 200 gold with room
  // for 50 leaves exactly 150. In the last row an unsigned CAP - gold would wrap to 4294967289 and
  // pay out the whole pool, so the room has to count as 0 and the surplus 7 gold must stay.
  const Case cases[] = {
      {"all of it", 200, 10, "Found 200 gold!", 0, 210},
      {"empty", 0, 10, "Empty!", 0, 10},
      {"up to the cap exactly", 200, CAP - 200, "Found 200 gold!", 0, CAP},
      {"part of it", 200, CAP - 50, "There's 200 gold, but you only take 50.", 150, CAP},
      {"at the cap", 200, CAP, "There's 200 gold, but you only take 0.", 200, CAP},
      {"above the cap", 200, CAP + 7, "There's 200 gold, but you only take 0.", 200, CAP + 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoldStash stash(1, 0, PS_LOST_GOLD_OVERFLOW);
    word(PS_LOST_GOLD_OVERFLOW) = c.pool;
    word(PS_GOLD) = c.gold;
    EXPECT_EQ(open(stash), c.text);
    EXPECT_EQ(word(PS_LOST_GOLD_OVERFLOW), c.pool_after);
    EXPECT_EQ(word(PS_GOLD), c.gold_after);
    // The frame follows the pool after construction: 1 once it is drained, 0 while any gold
    // remains, so a partly emptied stash still looks full.
    EXPECT_EQ(stash.frame(), c.pool_after == 0 ? 1 : 0);
  }
}

TEST_F(TreasureActionsTest, a_locked_door_opens_silently_with_its_key_and_the_key_is_used_up) {
  LockedDoor door(1, 0, ITEM_RUINS_KEY_EAST);
  // The wrong key goes in first, to show that the door asks for its own key and does not use up
  // another one.
  add_item(ITEM_RUINS_KEY_WEST);
  EXPECT_EQ(open(door), "Needs a key.") << "another door's key";
  EXPECT_EQ(word(PS_DOOR_RUINS_EAST), 0u);
  EXPECT_EQ(count_item(ITEM_RUINS_KEY_WEST), 1);

  add_item(ITEM_RUINS_KEY_EAST);
  EXPECT_EQ(open(door), "") << "no line at all";
  EXPECT_EQ(word(PS_DOOR_RUINS_EAST), 1u);
  EXPECT_EQ(count_item(ITEM_RUINS_KEY_EAST), 0);
  EXPECT_EQ(count_item(ITEM_RUINS_KEY_WEST), 1);
  EXPECT_FALSE(door.faced_at(1, 0)) << "an open door no longer takes SPACE";
  EXPECT_EQ(word(PS_DOOR_RUINS_WEST), 0u);
}

TEST_F(TreasureActionsTest, a_sign_shows_its_text_and_as_a_scene_step_lets_the_scene_go_on_when_closed) {
  MessageSpot sign(1, 0, DOOR_ENTRY, "Locked!");
  EXPECT_EQ(open(sign), "Locked!");

  std::vector<std::string> log;
  ShowMessage message("Got toolbag!");
  LoggingStep after(&log, "after");
  ScriptSequence scene;
  scene.append_child(message);
  scene.append_child(after);
  CountingOwner owner;
  // Runs the first step only. Closing the notice then runs the second step and ends the scene
  // within the same call, which is why the log and the owner's count can be checked right after
  // it.
  scene.start(&world(), &owner);
  EXPECT_EQ(notice_text(), "Got toolbag!");
  EXPECT_TRUE(log.empty()) << "the next step waits for the notice";
  close_notice();
  EXPECT_EQ(log, std::vector<std::string>{"after"});
  EXPECT_EQ(owner.told, 1);
}

TEST_F(TreasureActionsTest, the_shared_line_is_cut_to_its_buffer_between_characters) {
  // A text longer than the line, ending in two-byte characters around the cut.
  std::string text(MESSAGE_TEXT_SIZE - 2, 'a');
  // Four bytes make the text two longer than MESSAGE_TEXT_SIZE. With the terminating zero counted
  // in that size, one byte is free after the a's, which would hold only half of the first
  // character.
  text += "\xa5\xcb\xa5\xc1";
  ShowMessage message(text.c_str());
  message.execute(&world());
  EXPECT_EQ(notice_text(), std::string(MESSAGE_TEXT_SIZE - 2, 'a')) << "the cut character is left out whole";
  close_notice();
}

// ---- Follow-ups and battles ---------------------------------------------------------

TEST_F(TreasureActionsTest, a_battle_chest_is_empty_after_its_battle_whatever_the_outcome) {
  FakeBattle battle;
  for (const char* outcome : {"won", "fled", "lost"}) {
    SCOPED_TRACE(outcome);
    chest_word() = 1;
    BattleChest chest(1, 0, K);
    // open() would fail here, as it expects the world back on top while the battle screen is still
    // up.
    chest.on_basic_action(world());
    ASSERT_TRUE(battle.running());
    EXPECT_EQ(chest_word(), 0u) << "emptied as the battle starts";
    EXPECT_EQ(g_last_battle_screen->listener, &chest.battle);
    EXPECT_EQ(g_current_object_state, &chest_word());
    if (std::string(outcome) == "won") battle.won();
    if (std::string(outcome) == "fled") battle.fled();
    if (std::string(outcome) == "lost") battle.lost();
    EXPECT_EQ(g_top_screen, &world());
    EXPECT_EQ(chest_word(), 0u);
    EXPECT_EQ(chest.frame(), 1);
    EXPECT_EQ(open(chest), "Empty!") << "and no second battle";
  }
  EXPECT_EQ(battle.battles, 3);
}

TEST_F(TreasureActionsTest, a_chest_freed_while_its_battle_runs_is_no_longer_told_of_the_end) {
  // A defeat wakes the hero at home: the warp frees the chest before the
  // battle screen tells its listener.
  FakeBattle battle;
  // With OWN_STATE the word lives inside the chest, not in g_object_states, so freeing the chest
  // also takes away the memory g_current_object_state points to.
  auto chest = std::make_unique<BattleChest>(1, 0, OWN_STATE);
  chest->on_basic_action(world());
  ASSERT_TRUE(battle.running());
  EXPECT_EQ(g_current_object_state, &chest->own_state);
  // Destroying the chest has to clear both the battle screen's listener and the current state
  // pointer. Otherwise the defeat below would call a freed object and the refill would write into
  // freed memory.
  chest.reset();
  EXPECT_EQ(g_last_battle_screen->listener, nullptr);
  EXPECT_EQ(g_current_object_state, nullptr) << "the chest's own word went with it";
  battle.lost();
  RefillCurrentObject refill;
  refill.start(&world(), nullptr);  // writes nowhere
  EXPECT_EQ(g_top_screen, &world());
}

TEST_F(TreasureActionsTest, a_linked_scene_may_fill_its_chest_again_for_a_later_visit) {
  // The scene a linked chest runs when the hero has no room for its book.
  struct BookChest : LinkedChest {
    // The base is built before the scene member exists, so it gets a null follow-up and the link
    // is made in the body. The refill comes after the message and therefore waits until the notice
    // is closed.
    BookChest() : LinkedChest(1, 0, K, nullptr) {
      scene.append_child(no_room);
      scene.append_child(refill);
      find.follow_up = &scene;
    }
    ScriptSequence scene;
    ShowMessage no_room{"No room for the book."};
    RefillCurrentObject refill;
  };
  BookChest chest;
  EXPECT_EQ(open(chest), "No room for the book.");
  EXPECT_EQ(chest_word(), 1u) << "full again";
  EXPECT_EQ(chest.frame(), 0);
  EXPECT_EQ(open(chest), "No room for the book.") << "and the scene runs again";
}

class EggChestTest : public TreasureActionsTest {
 protected:
  // A rule whose egg zone has one mastery.
  class EggZoneRule final : public ZoneRuleBase {
   public:
    explicit EggZoneRule(int32_t level) : level_(level) {}
    int32_t zone_state(int32_t zone) override { return zone == EGG_NEST_ZONE ? level_ : 0; }
    EncounterList* build_encounter(int32_t) override { return &encounter_list(); }
    void prepare_encounter() override {}

   private:
    int32_t level_;
  };

  void TearDown() override {
    // The rule is held in a global and would otherwise stay in force for the tests that follow.
    g_game_rule.reset();
    TreasureActionsTest::TearDown();
  }
};

TEST_F(EggChestTest, with_an_egg_in_the_bag_an_egg_chest_is_empty_and_starts_no_battle) {
  FakeBattle battle;
  g_game_rule = std::make_unique<EggZoneRule>(3);
  add_item(ITEM_EGG);
  EggChest chest(1, 0);
  // Whether an opening finds an egg is a matter of chance, so a single try would prove little.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(open(chest), "Empty!");
  EXPECT_EQ(battle.battles, 0);
  EXPECT_EQ(count_item(ITEM_EGG), 1);
}

TEST_F(EggChestTest, an_egg_comes_only_with_a_won_battle_and_the_chest_fills_again_on_the_next_visit) {
  FakeBattle battle;
  g_game_rule = std::make_unique<EggZoneRule>(3);
  area_with([] { return new EggChest(1, 0); });
  int openings = 0;
  bool fled_with_an_egg = false;
  // The loop needs two finds, one to flee from and one to win. At one chance in three, 60
  // independent openings fall short of two only about once in a billion runs.
  while (count_item(ITEM_EGG) == 0 && openings < 60) {
    enter(TEST_AREA, 0, 0, DIRECTION_RIGHT);
    // Looked up again after each entry, because the area makes its chest through the factory given
    // above.
    auto* chest = dynamic_cast<EggChest*>(world().objects[0]);
    ASSERT_EQ(chest->frame(), 0) << "full on every visit";
    chest->on_basic_action(world());
    openings += 1;
    ASSERT_TRUE(battle.running()) << "every opening without an egg is guarded";
    EXPECT_EQ(chest->frame(), 1);
    // The find is decided at the opening and waits in g_found_item; the bag changes only when the
    // battle is won.
    if (g_found_item != ITEM_EGG) {
      battle.won();
      EXPECT_EQ(count_item(ITEM_EGG), 0) << "a won battle without the egg found gives none";
      continue;
    }
    EXPECT_STREQ(g_found_text, "Found an egg!");
    if (!fled_with_an_egg) {
      fled_with_an_egg = true;
      battle.fled();
      EXPECT_EQ(count_item(ITEM_EGG), 0) << "fled: the egg is lost with the battle";
      continue;
    }
    battle.won();
  }
  EXPECT_TRUE(fled_with_an_egg);
  EXPECT_EQ(count_item(ITEM_EGG), 1) << "one chance in three per opening";
  EXPECT_EQ(battle.battles, openings);
  // The area was not entered again, so this is the chest just opened, and the bag now holds an egg
  // as well.
  EXPECT_EQ(open(*dynamic_cast<EggChest*>(world().objects[0])), "Empty!");
}

// ---- Statues --------------------------------------------------------------------------

TEST_F(TreasureActionsTest, a_statue_cracks_only_after_its_battle_is_won_and_breaks_at_the_next_blow) {
  FakeBattle battle;
  // The word counts the damage: 0 intact, 1 cracked, 2 broken. Only a win moves it from 0 to 1,
  // and the next blow moves it to 2 without a battle.
  uint32_t& statue = word(statue_word(4));
  Statue figure(1, 0, 4);

  figure.on_basic_action(world());
  ASSERT_TRUE(battle.running());
  EXPECT_EQ(battle.rule_battle, 26);
  battle.fled();
  EXPECT_EQ(statue, 0u) << "fled: intact";

  figure.on_basic_action(world());
  battle.lost();
  EXPECT_EQ(statue, 0u) << "lost: intact";

  figure.on_basic_action(world());
  EXPECT_EQ(statue, 0u) << "the blow itself cracks nothing";
  battle.won();
  EXPECT_EQ(statue, 1u) << "won: cracked";
  EXPECT_EQ(battle.battles, 3);

  figure.on_basic_action(world());
  EXPECT_FALSE(battle.running()) << "a cracked statue breaks without a fight";
  EXPECT_EQ(statue, 2u);
  EXPECT_FALSE(figure.faced_at(1, 0));
  EXPECT_EQ(battle.battles, 3);
}

TEST_F(TreasureActionsTest, a_statue_whose_battle_does_not_start_leaves_nothing_for_a_later_battle) {
  FakeBattle battle;
  battle.starts = false;
  uint32_t& statue = word(statue_word(0));
  Statue figure(1, 0, 0);
  figure.on_basic_action(world());
  EXPECT_FALSE(battle.running());
  // The statue leaves its crack as a follow-up for the battle it asks for. If that stayed pending
  // after a battle that never started, the next win anywhere would crack this statue.
  EXPECT_EQ(g_battle_followup, nullptr);
  EXPECT_STREQ(g_battle_followup_text, "");

  // A random battle won later elsewhere cracks nothing.
  battle.starts = true;
  // Requested without any statue, so a change to the statue's word could only come from a leftover
  // follow-up.
  request_battle();
  ASSERT_TRUE(battle.running());
  battle.won();
  EXPECT_EQ(statue, 0u);
}

}  // namespace
}  // namespace story_test
