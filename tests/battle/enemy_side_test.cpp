// The enemy side over whole battles: how many enemies come, when a missed
// question comes back, the sign rounds, the rule battles, and a seeded soak
// in which every battle ends without an invariant breaking.

#include <gtest/gtest.h>

#include "battle/battle_controller.h"
#include "battle/battle_fixture.h"
#include "battle/hero_figure.h"
#include "battle/rule_fixtures.h"
#include "battle/zone_rule.h"
#include "world/inventory.h"

namespace battle_test {
namespace {

// Plays whole battles tick by tick and checks the priorities, counts and totals they leave behind.
// A test fills and starts a battle, advances it with run_tick or run_until, answers through the
// interface the hero faces once a question is up, and then reads the controller. SignRounds builds
// on this but ticks only the presentation and the party, so that no further enemies arrive, while
// RuleBattles runs a RuleBattle from encounter lists. Several tests start the same battle object
// more than once, so each start has to clear what the last one left.
class EnemySide : public BattleFixture {
 protected:
  BattleController& controller() { return battle.course_controller(); }
  // Beats every other enemy that steps up, until one that `wanted` accepts
  // is asked.
  EnemyActor* asked_next(const std::function<bool(EnemyActor*)>& wanted) {
    EnemyActor* found = nullptr;
    run_until(battle, [&] {
      AnswerInterface* f = question_up(battle);
      if (f == nullptr) return false;
      EnemyActor* e = battle.hero().questioned_enemy();
      if (wanted(e)) {
        // The match is left unanswered, so the caller decides how it goes. The result stays null
        // if run_until stops before a match.
        found = e;
        return true;
      }
      f->on_right();
      return false;
    });
    return found;
  }
  QuestionSet questions;
};

TEST_F(EnemySide, five_questions_give_five_combatants_and_the_battle_ends_when_all_are_gone) {
  questions.add(5, PRESENT_NEW);
  ListDeck deck_a(40);
  fill_and_start(battle, &questions.list, &deck_a, nullptr, nullptr, 5000);
  AutoAnswerer answerer(3);
  answerer.right_percent = 100;
  std::set<const EnemyActor*> combatants;
  int most_on_field = 0;
  int ticks = 0;
  while (!battle.is_finished() && ticks < 20000) {
    run_tick(battle);
    answerer.step(battle);
    ++ticks;
    // Combatants are gathered by address, so a member that serves for several questions counts
    // once. That is why the test asks for at least one and not for five.
    for (Combatant& c : controller().main.members)
      if (c.is_active()) combatants.insert(&c);
    most_on_field = std::max(most_on_field, controller().main.count_active());
    EXPECT_LE(controller().extras.count_active(), 3 + 1);
    ASSERT_NO_FATAL_FAILURE(expect_invariants(battle, "five questions"));
  }
  ASSERT_TRUE(battle.controller().is_over()) << ticks;
  // The sequence starts at -30 and rises by one for each question handed out, so five questions
  // leave it at -25.
  EXPECT_EQ(controller().main.sequence, -25) << "exactly five questions handed out";
  EXPECT_LE(most_on_field, 5);
  EXPECT_GE(combatants.size(), 1u);
  // Five new questions at 3 gold each make 15, which leaves no room for the extras to add
  // anything.
  EXPECT_EQ(battle.controller().gold_total, 15);
  EXPECT_EQ(battle.controller().experience_total, 15);
  EXPECT_GT(deck_a.asked, 0) << "extras came from deck A while combatants were out";
}

TEST_F(EnemySide, never_more_than_nine_combatants_are_on_the_field) {
  // Forty questions are far more than the field can hold, so the list cannot be what limits the
  // count.
  questions.add(40, PRESENT_RANDOM);
  fill_and_start(battle, &questions.list);
  int most = 0;
  // Nobody answers: combatants pile up.
  for (int t = 0; t < 6000; ++t) {
    run_tick(battle);
    most = std::max(most, controller().main.count_active());
  }
  // Extras may take grid places too, so fewer may find one.
  EXPECT_LE(most, 9);
  EXPECT_GE(most, 6);
  EXPECT_FALSE(battle.controller().is_over());
}

TEST_F(EnemySide, extras_from_a_deck_that_never_runs_dry_stop_when_no_place_is_left) {
  questions.add(1, PRESENT_RANDOM);
  ListDeck deck_a(3);
  // An endless deck cannot end the loop by running out, so only the lack of a place can stop it.
  deck_a.endless = true;
  fill_and_start(battle, &questions.list, &deck_a);
  ASSERT_TRUE(run_until(battle, [&] { return controller().main.count_active() == 1; }));
  // Take every place, so every start fails to find one.
  AnchorPair& sets = battle.presentation().grid().anchor_sets();
  HeroFigure& blocker = battle.presentation().cast().hero();
  // Places already held keep their holder; the hero merely fills the free ones, so that is_free()
  // fails everywhere.
  for (int32_t i = 0; i < sets.count(); ++i)
    if (sets.anchor(i)->is_free()) sets.anchor(i)->reservation = &blocker;
  const int before = deck_a.asked;
  controller().update();
  EXPECT_LE(deck_a.asked - before, 4) << "the keep-three loop ends";
}

TEST_F(EnemySide, a_missed_combatant_comes_back_through_two_echoes_before_asking_again) {
  questions.add(1, PRESENT_NEW);
  fill_and_start(battle, &questions.list);
  Combatant* c = nullptr;
  ASSERT_TRUE(run_until(battle, [&] { return question_up(battle) != nullptr; }));
  // The cast is valid because no deck was given, so the only enemy that can ask is a main
  // combatant.
  c = static_cast<Combatant*>(battle.hero().questioned_enemy());
  battle.hero().faced_interface()->on_wrong();
  // A miss is finished in two steps, the wrong answer and then its correction; the echo is awaited
  // only after both.
  battle.hero().faced_interface()->on_corrected();
  ASSERT_TRUE(run_until(battle, [&] { return c->tally()->echoes_out == 1; }));
  EXPECT_EQ(c->tally()->exchanges, 1);
  // The offset of two thousand million pushes the waiting combatant below its echo, so choosing by
  // priority asks the echo first.
  EXPECT_EQ(c->priority(0), c->tally()->base - 2000000000) << "the combatant waits for its echo";
  EXPECT_EQ(battle.hero().hp, 50) << "a new item's miss costs nothing from the combatant";
  EchoCombatant* echo = nullptr;
  for (EchoCombatant& e : controller().echoes.members)
    if (e.is_active()) echo = &e;
  ASSERT_NE(echo, nullptr);
  EXPECT_EQ(echo->question(), c->question());
  EXPECT_EQ(echo->counter_damage(), 1) << "the echo's miss costs a hit point";
  // The echo is asked (it ranks above the waiting combatant); right.
  ASSERT_EQ(asked_next([&](EnemyActor* e) { return e == echo || e == c; }), echo);
  // The time limit grows by 240 with each echo answered right: 360 after the miss, then 600, then
  // 840.
  EXPECT_EQ(c->tally()->time_limit(), 360);
  battle.hero().faced_interface()->on_right();
  ASSERT_TRUE(run_until(battle, [&] { return !echo->is_active(); }));
  EXPECT_EQ(c->tally()->since_exchange, 1);
  EXPECT_EQ(c->tally()->time_limit(), 600);
  EXPECT_EQ(battle.controller().gold_total, 0) << "beating an echo is worth nothing";
  // A second echo, right again; then the combatant itself by the 840 limit.
  ASSERT_TRUE(run_until(battle, [&] { return c->tally()->echoes_started == 2; }));
  // The second echo may be a different member from the first, so it is recognised by its type. The
  // combatant is accepted as well, so that a wrong order shows up as a failure instead of being
  // beaten on the way.
  EnemyActor* second = asked_next([&](EnemyActor* e) { return dynamic_cast<EchoCombatant*>(e) != nullptr || e == c; });
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, c);
  battle.hero().faced_interface()->on_right();
  ASSERT_TRUE(run_until(battle, [&] { return c->tally()->since_exchange == 2 && controller().echoes.count_active() == 0; }));
  EXPECT_EQ(c->tally()->time_limit(), 840);
  // After two echoes no more are allowed, so the waiting offset is gone and the priority is the
  // plain timed score again.
  EXPECT_FALSE(c->tally()->echo_allowed());
  EXPECT_EQ(c->priority(0), c->tally()->timed_score());
  ASSERT_EQ(asked_next([&](EnemyActor* e) { return dynamic_cast<Combatant*>(e) != nullptr; }), c);
  battle.hero().faced_interface()->on_right();
  ASSERT_TRUE(run_until(battle, [&] { return !c->is_active(); }));
  // The combatant still pays the full 3 gold of a new question, despite its earlier miss and the
  // two echoes.
  EXPECT_EQ(battle.controller().gold_total, 3);
  EXPECT_EQ(c->tally()->echoes_started, 2);
}

TEST_F(EnemySide, the_worth_of_a_beaten_combatant_follows_its_question_kind) {
  struct Row {
    uint32_t mode;
    int32_t gold, experience;
  };
  const Row rows[] = {{PRESENT_NEW, 3, 3}, {PRESENT_TEST, 1, 1}, {PRESENT_RANDOM, 1, 0}, {PRESENT_OWN, 1, 1}};
  for (const Row& r : rows) {
    QuestionSet set;
    // With one question and no decks, the totals are the worth of a single combatant. They are
    // compared exactly in each row, so every start has to begin them at zero.
    set.add(1, r.mode);
    fill_and_start(battle, &set.list, nullptr, nullptr, nullptr);
    ASSERT_TRUE(run_until(battle, [&] { return question_up(battle) != nullptr; }));
    battle.hero().faced_interface()->on_right();
    ASSERT_TRUE(run_until(battle, [&] { return battle.controller().is_over(); }));
    EXPECT_EQ(battle.controller().gold_total, r.gold) << r.mode;
    EXPECT_EQ(battle.controller().experience_total, r.experience) << r.mode;
  }
}

TEST_F(EnemySide, the_wave_phase_starts_again_for_every_battle) {
  questions.add(1, PRESENT_RANDOM);
  fill_and_start(battle, &questions.list);
  // The phase is moved by hand without a tick, so the 3 comes from these calls alone and the 0
  // further down from the new start.
  controller().next_phase();
  controller().next_phase();
  controller().next_phase();
  EXPECT_EQ(controller().phase, 3);
  QuestionSet next;
  next.add(1, PRESENT_RANDOM);
  fill_and_start(battle, &next.list);
  EXPECT_EQ(controller().phase, 0);
}

TEST_F(EnemySide, ties_of_the_best_priority_are_chosen_about_equally) {
  // Two deck-A enemies on the field rank 1,000,000 each.
  ListDeck deck_a(2);
  QuestionSet none;
  fill_and_start(battle, &none.list, &deck_a);
  controller().extras.deck_a.start_one();
  controller().extras.deck_a.start_one();
  // Only the presentation ticks, which lets the two enemies move while the controller cannot add a
  // third.
  for (int t = 0; t < 60; ++t) {
    battle.presentation().tick_early();
    battle.presentation().tick_late();
  }
  std::map<const EnemyActor*, int> chosen;
  // Two equal candidates should get about 1000 of 2000 choices each. The standard deviation is the
  // root of 2000 / 4, about 22, so a margin of 120 is more than five deviations wide.
  for (int i = 0; i < 2000; ++i) chosen[controller().choose_target()]++;
  ASSERT_EQ(chosen.size(), 2u);
  for (auto& [who, n] : chosen) EXPECT_NEAR(n, 1000, 120);
}

// --- sign rounds --------------------------------------------------------------------

TEST(SignTimer, the_hand_shakes_three_times_over_280_ticks) {
  g_ticks_per_step = 4;
  struct Row {
    int32_t elapsed, phase, lift;
    bool finished;
  };
  // phase: (elapsed - 80) mod 80 folded at 40; lift 60 - phase^2 * 60 / 1600.
  const Row rows[] = {{0, 0, 60, false},  {79, 1, 60, false},  {80, 0, 60, false}, {100, 20, 45, false},
                      {120, 40, 0, false}, {160, 0, 60, false}, {279, 39, 3, false}, {280, 40, 0, true}};
  // At 100 the phase is 20 and the lift 60 - 400 * 60 / 1600 = 45. At 279 the phase is 39, and
  // 1521 * 60 / 1600 is cut to 57, which leaves 3. The hand is fully down at 120, 200 and 280,
  // which makes the three shakes.
  for (const Row& r : rows) {
    AnimationTimer t;
    t.elapsed = r.elapsed;
    EXPECT_EQ(t.phase(), r.phase) << r.elapsed;
    EXPECT_EQ(t.finished(), r.finished) << r.elapsed;
    if (r.elapsed >= 80) EXPECT_EQ(t.current_lift(), r.finished ? 0 : r.lift) << r.elapsed;
  }
  AnimationTimer early;
  EXPECT_EQ(early.current_lift(), 60);
  EXPECT_EQ(early.end_tick(), 280);
}

class SignRounds : public EnemySide {
 protected:
  // A sign enemy with the start sign on the field, stepped up: its round
  // runs. The controller does not tick, so no other enemy comes.
  SignCombatant& faced_sign(int32_t sign) {
    fill_and_start(battle, &questions.list);
    // Every call hands out the same member, so a reference kept from an earlier call sees the
    // restarted enemy.
    SignCombatant& s = controller().extras.signs.members[0];
    EXPECT_TRUE(s.start(sign));
    // The enemy has to finish stepping up before it can take its turn. These checks are EXPECT
    // because ASSERT needs a function that returns void.
    EXPECT_TRUE(run_round_until([&] { return !s.is_busy(); }));
    EXPECT_TRUE(s.take_turn());
    return s;
  }
  // Ticks as the battle screen does, without the enemies' own step.
  bool run_round_until(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) {
      battle.presentation().tick_early();
      battle.party().tick();
      battle.presentation().tick_late();
      AnswerInterface* faced = battle.hero().faced_interface();
      // The round's field is updated here by hand, and only while the hero faces an active
      // interface; for a target that is not a sign round the cast gives null and nothing is
      // updated.
      if (faced != nullptr && faced->is_active())
        if (auto* round = dynamic_cast<SignRound*>(faced->signal_target())) round->field.update();
    }
    // Asks once more, so a condition met by the very last tick still counts.
    return done();
  }
};

TEST_F(SignRounds, the_signs_decide_the_round) {
  struct Row {
    int32_t player, enemy;
    const char* result;  // "win", "loss" or "draw"
  };
  // Sign 1 beats 2, 2 beats 3 and 3 beats 1; equal signs draw, and a player who picks nothing (0)
  // loses.
  const Row rows[] = {{1, 2, "win"}, {2, 1, "loss"}, {3, 3, "draw"}, {0, 3, "loss"}, {2, 3, "win"}, {3, 1, "win"}};
  for (const Row& r : rows) {
    SignCombatant& s = faced_sign(r.enemy);
    auto& round = s.sign_interface.round();
    // choose() takes a direction, not a sign: 1 gives sign 1, 3 gives sign 2 and 4 gives sign 3.
    if (r.player != 0) round.choose(r.player == 1 ? 1 : r.player == 2 ? 3 : 4);
    ASSERT_TRUE(run_round_until([&] { return round.round_over != 0; }, 400));
    // The end of the round comes before its effects, so the result is read only when hero and
    // enemy are both idle again.
    ASSERT_TRUE(run_round_until([&] { return battle.hero().is_free() && !s.is_busy() && !battle.hero().is_busy(); }));
    // The outcome is read from its traces: the enemy is gone after a win, and the hero is below
    // the starting 50 hit points after a loss.
    const std::string result = !s.is_active() ? "win" : battle.hero().hp < 50 ? "loss" : "draw";
    EXPECT_EQ(result, r.result) << r.player << " against " << r.enemy;
    if (s.is_active()) EXPECT_EQ(battle.hero().hp, std::string(r.result) == "loss" ? 49 : 50);
    EXPECT_EQ(battle.controller().gold_total, 0) << "sign enemies are worth nothing";
  }
}

TEST_F(SignRounds, one_pick_a_round_and_none_after_the_hands_are_down) {
  SignCombatant& s = faced_sign(1);
  auto& round = s.sign_interface.round();
  round.choose(2);  // down: ignored
  EXPECT_FALSE(round.field.timer.has_sign());
  round.choose(1);
  round.choose(4);
  EXPECT_EQ(round.field.timer.sign, 1) << "a second pick is ignored";
  // This is the same enemy as s in a restarted battle, so the last check also needs the earlier
  // pick of sign 1 to have been cleared.
  SignCombatant& again = faced_sign(1);
  auto& late = again.sign_interface.round();
  // Jumps straight to the tick at which the hands are down, so the pick comes too late.
  late.field.timer.elapsed = 280;
  late.choose(3);
  EXPECT_FALSE(late.field.timer.has_sign());
}

TEST_F(SignRounds, an_enemy_without_a_start_sign_always_has_one_when_the_hands_come_down) {
  for (int32_t seed = 1; seed <= 30; ++seed) {
    // Thirty fixed seeds vary the enemy's choice of sign while keeping any failure repeatable.
    g_random_seed = seed;
    SignCombatant& s = faced_sign(0);
    auto& round = s.sign_interface.round();
    ASSERT_TRUE(run_round_until([&] { return round.hand.timer.finished(); }, 400));
    EXPECT_TRUE(round.hand.timer.has_sign()) << seed;
  }
}

TEST_F(SignRounds, after_a_draw_the_enemy_plays_again_and_the_hero_is_free) {
  SignCombatant& s = faced_sign(2);
  auto& round = s.sign_interface.round();
  round.choose(3);  // up: sign 2, a draw
  ASSERT_TRUE(run_round_until([&] { return round.round_over != 0; }, 400));
  ASSERT_TRUE(run_round_until([&] { return battle.hero().is_free() && !s.is_busy(); }));
  EXPECT_TRUE(s.is_active());
  EXPECT_EQ(battle.hero().hp, 50);
  // The enemy takes another turn: a new round begins with the same sign.
  ASSERT_TRUE(s.take_turn());
  // The new turn clears the result and the player's pick, but the enemy keeps its start sign, 2.
  EXPECT_EQ(round.round_over, 0u);
  EXPECT_EQ(round.hand.timer.sign, 2);
  EXPECT_FALSE(round.field.timer.has_sign());
}

// --- rule battles ---------------------------------------------------------------------

class RuleBattles : public BattleFixture {
 protected:
  RuleBattle rule{std::make_unique<BattlePresentation>()};
};

TEST_F(RuleBattles, damage_and_vulnerability_follow_the_kind_and_the_gear) {
  struct Row {
    int32_t kind;
    uint32_t weapon, outfit;
    bool headdress, amulet;
    int32_t damage;
    bool hurt;
  };
  // Kinds 2, 5 and 52 can be hurt only from weapon 1, 2 and 3 on in these rows. Outfit 2 brings
  // kind 84 down from 100 damage to 6, and the headdress from there to 1.
  const Row rows[] = {
      {1, 0, 0, false, false, 50, true},  {34, 0, 0, false, true, 6, true},  {34, 0, 0, true, false, 1, true},
      {6, 1, 0, false, false, 10, true},  {84, 1, 0, false, false, 100, true}, {84, 1, 2, false, false, 6, true},
      {84, 1, 2, true, false, 1, true},   {2, 0, 0, false, false, 6, false},  {2, 1, 0, false, false, 6, true},
      {5, 1, 0, false, false, 6, false},  {5, 2, 0, false, false, 6, true},   {52, 2, 0, false, false, 6, false},
      {52, 3, 0, false, false, 6, true},  {40, 0, 0, false, false, 6, true},
  };
  for (const Row& r : rows) {
    // Clears the items of the row before, so an amulet or headdress cannot carry over.
    reset_player_state();
    g_player_state[PS_WEAPON] = r.weapon;
    g_player_state[PS_OUTFIT] = r.outfit;
    if (r.headdress) add_item(ITEM_HEADDRESS);
    if (r.amulet) add_item(ITEM_AMULET);
    RuleEnemy e;
    e.enemy_kind = r.kind;
    EXPECT_EQ(e.damage(), r.damage) << r.kind;
    EXPECT_EQ(e.can_be_hurt(), r.hurt) << r.kind << " weapon " << r.weapon;
  }
}

TEST_F(RuleBattles, an_empty_list_is_over_at_once_and_nine_on_the_field_spawn_no_more) {
  EncounterList empty;
  rule.fill(&empty);
  rule.start(HeroStats{50, 0}, nullptr);
  EXPECT_TRUE(rule.is_finished());
  EXPECT_EQ(rule.controller().gold_total, 0);
  EXPECT_EQ(rule.controller().experience_total, 0);

  QuestionSet set;
  set.add(20, PRESENT_TEST);
  EncounterList list;
  for (int i = 0; i < 20; ++i) list.add(set.list.at(i), 3);
  rule.fill(&list);
  rule.start(HeroStats{50, 0}, nullptr);
  // Spawning directly, without ticks, fills the field to nine before any enemy can act or be
  // beaten.
  for (int i = 0; i < 9; ++i) rule.rule_controller().group.spawn();
  ASSERT_EQ(rule.rule_controller().group.count_active(), 9);
  // If the refused tenth spawn moved the cursor, that entry would be skipped and its question
  // never asked.
  const int32_t cursor = list.cursor();
  rule.rule_controller().group.spawn();
  EXPECT_EQ(list.cursor(), cursor) << "no entry is used up without a free enemy";
}

TEST_F(RuleBattles, the_hoe_bounces_off_a_kind_two_enemy_and_the_exchange_ends) {
  QuestionSet set;
  set.add(1, PRESENT_TEST);
  EncounterList list;
  list.add(set.list.at(0), 2);
  g_player_state[PS_WEAPON] = WEAPON_FARM_HOE;
  rule.fill(&list);
  rule.start(HeroStats{50, 0}, nullptr);
  ASSERT_TRUE(run_until(rule, [&] { return question_up(rule) != nullptr; }));
  EnemyActor* e = rule.hero().questioned_enemy();
  // Even a right answer starts the bounce here and does not beat the enemy. The exchange must
  // still be counted, while the enemy stays active and pays no experience.
  rule.hero().faced_interface()->on_right();
  EXPECT_TRUE(rule.hero().bounce_command.is_running());
  ASSERT_TRUE(run_until(rule, [&] { return e->tally()->exchanges == 1; }));
  EXPECT_TRUE(e->is_active());
  EXPECT_EQ(rule.controller().experience_total, 0);
}

TEST_F(RuleBattles, a_rule_battle_filled_from_a_built_list_runs_to_its_end) {
  RecordingTrainer katakana;
  KatakanaRule rule_of_game(&katakana);
  for (int32_t zone : {0, 1, 5}) {
    EncounterList* list = rule_of_game.build_encounter(zone);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    // An enemy that the weapon cannot hurt survives right answers, and a battle holding one could
    // not finish; the experience check below relies on every entry being struck down.
    g_player_state[PS_WEAPON] = WEAPON_BLACK_MATTOCK;
    rule.fill(list);
    // The large stock of hit points keeps wrong answers from ending the battle before the list is
    // used up.
    rule.start(HeroStats{5000, 0}, nullptr);
    AutoAnswerer answerer(zone + 11);
    int ticks = 0;
    while (!rule.is_finished() && ticks < 100000) {
      run_tick(rule);
      answerer.step(rule);
      ++ticks;
      ASSERT_NO_FATAL_FAILURE(expect_invariants(rule, "rule battle"));
    }
    EXPECT_TRUE(rule.controller().is_over()) << zone;
    EXPECT_EQ(rule.controller().experience_total, list->count()) << "one experience per enemy struck down";
    EXPECT_EQ(rule.controller().gold_total, 0);
  }
}

// --- the soak ------------------------------------------------------------------------

// Many seeded battles with an answerer that is right, wrong and slow: every
// battle ends, no figure stands on two places, no enemy is on the field
// without a figure, and every question of the list is handed out.
TEST_F(EnemySide, seeded_battles_all_end_with_every_question_asked) {
  constexpr int SEEDS = 40;
  constexpr int TICK_LIMIT = 60000;
  long total_ticks = 0;
  for (int32_t seed = 1; seed <= SEEDS; ++seed) {
    // Fixing the seed for each battle lets a failing one be repeated from the number in its
    // message.
    g_random_seed = seed;
    QuestionSet set;
    // The list has 5 to 8 questions: seed 3 gives 5 + 3 = 8 new ones, seed 4 gives 5 random ones.
    // Every fifth seed also goes without deck A.
    set.add(5 + seed % 4, seed % 3 == 0 ? PRESENT_NEW : PRESENT_RANDOM);
    ListDeck deck_a(6), deck_b(4), deck_c(4);
    fill_and_start(battle, &set.list, seed % 5 == 0 ? nullptr : &deck_a, &deck_b, &deck_c, 100000);
    AutoAnswerer answerer(seed * 31);
    // Over seeds 1 to 40 this runs from 41 to 80 percent, so each battle can have both misses and
    // right answers.
    answerer.right_percent = 40 + seed % 50;
    int ticks = 0;
    while (!battle.is_finished() && ticks < TICK_LIMIT) {
      run_tick(battle);
      answerer.step(battle);
      ++ticks;
      ASSERT_NO_FATAL_FAILURE(expect_invariants(battle, "soak"));
    }
    total_ticks += ticks;
    // Stops the soak at the first battle that reaches the tick limit, since the checks after it
    // assume a finished one.
    ASSERT_TRUE(battle.controller().is_over()) << "seed " << seed << " after " << ticks << " ticks";
    EXPECT_TRUE(set.list.at_end()) << seed;
    EXPECT_EQ(controller().main.sequence, -30 + set.list.order_count()) << "every question reached a combatant";
  }
  std::printf("soak: %d battles, %ld ticks\n", SEEDS, total_ticks);
}

}  // namespace
}  // namespace battle_test
