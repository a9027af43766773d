// The tally's table, the list links, and the choreography of one exchange
// on the real scene: a command applies its effect only when its animation
// ends, and a request waits until both actors are free.

#include <gtest/gtest.h>

#include "battle/answer_tally.h"
#include "battle/battle_fixture.h"
#include "battle/battle_list_link.h"
#include "battle/combatant.h"
#include "battle/hero_figure.h"

namespace battle_test {
namespace {

// --- the tally --------------------------------------------------------------------

enum class Event { TURN, EXCHANGE, REMOVED, ECHO, ECHO_BACK };

struct TallyCase {
  const char* name;
  std::vector<Event> events;
  // Added after the events, so the time runs against the limit that the last event left.
  int32_t ticks;
  // An exchange sets 3 tries and a limit of 360 ticks. Each removal after it takes one try and
  // adds 240 ticks, giving 2 and 600, then 1 and 840; another exchange starts over at 3 and 360.
  int32_t tries_left, time_limit;
  // An echo that is out bars a further echo and also weighs on the retry: with 3 tries left a
  // retry is still possible, with 2 it is not. When the echo is back, both are allowed again.
  bool can_retry, echo_allowed;
  // A fresh tally ranks at its base. Once asked, it drops by 2000000000 until two removals bring
  // the timed score, which takes 1000 for each whole second left.
  int32_t ranking;
};

TEST(BattleTally, values_follow_the_events) {
  // Set here so that the tick numbers in the table do not depend on what an earlier test left
  // behind.
  g_ticks_per_step = 4;
  using E = Event;
  // base 5 throughout; worked by hand from the rules.
  const TallyCase cases[] = {
      {"fresh", {}, 0, 1, 360, false, false, 5},
      {"asked once", {E::TURN}, 0, 1, 360, false, false, 5 - 2000000000},
      {"after an exchange", {E::TURN, E::EXCHANGE}, 0, 3, 360, true, true, 5 - 2000000000},
      {"one removal since", {E::TURN, E::EXCHANGE, E::REMOVED}, 0, 2, 600, true, true, 5 - 2000000000},
      // 2 removals: the timed score, 840 - 300 = 540 ticks left, 4 whole seconds.
      {"two removals since", {E::TURN, E::EXCHANGE, E::REMOVED, E::REMOVED}, 300, 1, 840, false, false, 5 - 4000},
      {"echo out", {E::TURN, E::EXCHANGE, E::ECHO}, 0, 3, 360, true, false, 5 - 2000000000},
      {"echo out, one removal", {E::TURN, E::EXCHANGE, E::REMOVED, E::ECHO}, 0, 2, 600, false, false, 5 - 2000000000},
      {"echo back", {E::TURN, E::EXCHANGE, E::ECHO, E::ECHO_BACK}, 0, 3, 360, true, true, 5 - 2000000000},
      {"exchange starts again", {E::TURN, E::EXCHANGE, E::REMOVED, E::REMOVED, E::EXCHANGE}, 0, 3, 360, true, true,
       5 - 2000000000},
  };
  for (const TallyCase& c : cases) {
    AnswerTally t;
    t.reset(5);
    for (Event e : c.events) {
      switch (e) {
        case E::TURN: t.add_turn(); break;
        case E::EXCHANGE: t.add_exchange(); break;
        case E::REMOVED: t.add_removed(); break;
        case E::ECHO: t.echo_started(); break;
        case E::ECHO_BACK: t.echo_ended(); break;
      }
    }
    for (int32_t i = 0; i < c.ticks; ++i) t.add_tick();
    EXPECT_EQ(t.tries_left(), c.tries_left) << c.name;
    EXPECT_EQ(t.time_limit(), c.time_limit) << c.name;
    EXPECT_EQ(t.can_retry(), c.can_retry) << c.name;
    EXPECT_EQ(t.echo_allowed(), c.echo_allowed) << c.name;
    EXPECT_EQ(t.ranking(), c.ranking) << c.name;
  }
}

TEST(BattleTally, scores_count_whole_seconds_left_and_turn_positive_past_the_limit) {
  g_ticks_per_step = 4;
  struct Row {
    // The first score is -1000 for each whole second of 120 ticks left, and the second is the same
    // less 98.
    int32_t ticks, seconds_score, score_98;
  };
  // 360-tick limit: 0 ticks -> 3 whole seconds; 241 -> 119 left, 0 s;
  // 480 -> -120 left, -1 s.
  const Row rows[] = {{0, -3000, -3098}, {120, -2000, -2098}, {241, 0, -98}, {479, 0, -98}, {480, 1000, 902}};
  // The division rounds toward zero, so 119 ticks left and 119 ticks over both count as 0 seconds.
  // The sign therefore changes at 480 ticks, a full second past the limit, and not at 360.
  for (const Row& r : rows) {
    AnswerTally t;
    t.reset(0);
    t.add_turn();
    for (int32_t i = 0; i < r.ticks; ++i) t.add_tick();
    EXPECT_EQ(t.seconds_left_score(), r.seconds_score) << r.ticks;
    EXPECT_EQ(t.score_98(), r.score_98) << r.ticks;
    EXPECT_EQ(t.score_99(), r.score_98 - 1) << r.ticks;
  }
  AnswerTally unasked;
  unasked.reset(-3);
  // Without a turn there is no time part, so 98 is all that is taken off. The base of -3 does not
  // enter here; it appears in the fresh score, 1000000 - 3.
  EXPECT_EQ(unasked.score_98(), -98);
  EXPECT_EQ(unasked.fresh_score(), 999997);
  unasked.add_idle_tick();
  unasked.reset(1);
  EXPECT_EQ(unasked.idle_ticks, 1) << "a reset keeps the idle ticks";
}

// --- links --------------------------------------------------------------------------

struct Holder {
  // The head is given its holder's address, which is what list_owner() hands back for a link in
  // the list.
  Holder() : links(this) {}
  BattleListHead<Holder> links;
};

TEST(BattleListLinks, link_move_unlink_and_owner) {
  Holder a, b;
  // Declared after the holders, so the links are destroyed before the heads they may be in.
  BattleListLink<Holder> l1, l2, l3;
  l1.link_into(&a.links);
  l2.link_into(&a.links);
  l3.link_into(&a.links);
  EXPECT_EQ(a.links.first(), &l3) << "the newest at the front";
  EXPECT_EQ(l2.list_owner(), &a);
  // Moving into the list it is in puts it at the front.
  EXPECT_EQ(l1.move_to_list(&a.links), &l1);
  // The order is now l1, l3, l2. Moving a link within its own list must not count it twice, hence
  // the size of 3.
  EXPECT_EQ(a.links.first(), &l1);
  EXPECT_EQ(a.links.size(), 3);
  // Out of the middle, then the head, into another list.
  l3.unlink();
  EXPECT_EQ(l1.next(), &l2);
  EXPECT_EQ(l2.prev(), &l1);
  // Linking into b takes l1 out of a first, without a call to unlink(). A link is in one list at a
  // time.
  l1.link_into(&b.links);
  EXPECT_EQ(a.links.first(), &l2);
  EXPECT_EQ(l1.list_owner(), &b);
  EXPECT_EQ(l3.list_owner(), nullptr);
  // A head that goes away lets its links go.
  {
    Holder c;
    // l3 comes here unlinked and l2 straight from a, which is left empty. When c ends, its head
    // must release both, or they would point into a destroyed object.
    l3.link_into(&c.links);
    l2.link_into(&c.links);
    EXPECT_EQ(a.links.size(), 0);
  }
  EXPECT_FALSE(l3.is_linked());
  EXPECT_FALSE(l2.is_linked());
  // clear() releases the links as the destructor does, but the head stays usable.
  b.links.clear();
  EXPECT_FALSE(l1.is_linked());
  EXPECT_TRUE(b.links.empty());
}

// --- choreography ---------------------------------------------------------------------

class Choreography : public BattleFixture {
 protected:
  // One question of the mode; its combatant on the field, stepped up and
  // faced.
  Combatant& faced_combatant(uint32_t mode) {
    questions.add(1, mode);
    fill_and_start(battle, &questions.list);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(run_until(battle, [&] { return question_up(battle) != nullptr; }));
    return static_cast<Combatant&>(*battle.hero().questioned_enemy());
  }

  QuestionSet questions;
};

TEST_F(Choreography, a_right_answer_strikes_and_the_beaten_enemy_frees_its_place_and_figure) {
  Combatant& c = faced_combatant(PRESENT_NEW);
  // The figure and its place are noted before the strike, since view() is null once the enemy has
  // fallen and they could not be reached through it.
  EnemyFigure* figure = c.view();
  StageAnchor* home = figure->reserved;
  ASSERT_NE(home, nullptr);
  battle.hero().faced_interface()->on_right();
  EXPECT_TRUE(battle.hero().strike_command.is_running()) << "the swing starts at once";
  EXPECT_TRUE(c.is_active()) << "the enemy falls only when the swing has ended";
  ASSERT_TRUE(run_until(battle, [&] { return !c.is_active(); }));
  EXPECT_EQ(battle.controller().gold_total, 3);
  EXPECT_EQ(battle.controller().experience_total, 3);
  EXPECT_EQ(c.view(), nullptr);
  EXPECT_FALSE(figure->in_use());
  EXPECT_TRUE(home->is_free());
  // What matters is that this figure has left the front place; the check allows for another figure
  // standing there.
  EXPECT_TRUE(battle.presentation().grid().front_anchor().occupant != figure);
  // The extras that came meanwhile leave once no combatant is left.
  EXPECT_TRUE(run_until(battle, [&] { return battle.controller().is_over(); }));
}

TEST_F(Choreography, a_wrong_answer_costs_a_hit_point_only_after_the_hurt_animation) {
  Combatant& c = faced_combatant(PRESENT_RANDOM);
  BattleHero& hero = battle.hero();
  // For this mode a wrong answer runs the counter first, then the hurt animation, and takes the
  // hit point when that ends: 50 becomes 49.
  hero.faced_interface()->on_wrong();
  EXPECT_TRUE(hero.counter_command.is_running());
  ASSERT_TRUE(run_until(battle, [&] { return hero.damage_command.is_running(); }));
  EXPECT_EQ(hero.hp, 50) << "the hurt animation runs first";
  EXPECT_TRUE(hero.is_busy());
  ASSERT_TRUE(run_until(battle, [&] { return !hero.damage_command.is_running(); }));
  EXPECT_EQ(hero.hp, 49);
  EXPECT_EQ(c.tally()->exchanges, 1);
  EXPECT_TRUE(c.is_active()) << "a miss leaves the enemy on the field";
}

TEST_F(Choreography, a_wrong_answer_to_a_new_item_ends_the_exchange_without_damage) {
  Combatant& c = faced_combatant(PRESENT_NEW);
  BattleHero& hero = battle.hero();
  hero.faced_interface()->on_wrong();
  // For a new item the exchange goes on to a correction, so it takes this second report to bring
  // it to an end.
  hero.faced_interface()->on_corrected();
  ASSERT_TRUE(run_until(battle, [&] { return c.tally()->exchanges == 1 && !c.is_busy(); }));
  EXPECT_FALSE(hero.damage_command.is_running());
  EXPECT_EQ(hero.hp, 50);
  EXPECT_TRUE(c.is_active());
}

TEST_F(Choreography, a_right_answer_while_the_hero_is_hit_waits_for_the_hurt_animation) {
  Combatant& c = faced_combatant(PRESENT_RANDOM);
  BattleHero& hero = battle.hero();
  // Hits the hero outside of any answer, so that the right answer arrives while he is busy. The 2
  // is the damage: 50 becomes 48.
  c.attack(2);
  ASSERT_TRUE(hero.is_busy());
  hero.faced_interface()->on_right();
  // The strike is kept as a pending request and not dropped.
  EXPECT_EQ(hero.faced_interface()->pending, ANSWER_PENDING_STRIKE);
  EXPECT_FALSE(hero.strike_command.is_running());
  int strike_tick = -1, hurt_end_tick = -1;
  for (int t = 0; t < 400 && strike_tick < 0; ++t) {
    // Read before the tick, so that the end of the animation shows as a change from running to not
    // running within that tick.
    const bool hurting = hero.damage_command.is_running();
    run_tick(battle);
    if (hurting && !hero.damage_command.is_running()) hurt_end_tick = t;
    if (hero.strike_command.is_running() && strike_tick < 0) strike_tick = t;
  }
  EXPECT_EQ(hero.hp, 48);
  // If the end was not seen, the value would still be -1 and the comparison below would hold for
  // any strike. Equal ticks are accepted there, since the strike may start in the very tick that
  // frees the hero.
  ASSERT_GE(hurt_end_tick, 0);
  EXPECT_GE(strike_tick, hurt_end_tick) << "the strike waits until both actors are free";
}

TEST_F(Choreography, a_command_waiting_on_an_ended_animation_finishes_at_once) {
  Combatant& c = faced_combatant(PRESENT_RANDOM);
  // The enemy has no place kept behind it once it is back; stepping back
  // again answers an animation that has already ended.
  c.view()->reserved = nullptr;
  c.retreat_command.set(c);
  // No tick is run between the command and these checks, so it must have finished, and released
  // the engaged link, within the call itself.
  EXPECT_FALSE(c.retreat_command.is_running());
  EXPECT_FALSE(c.engaged_link.is_linked());
}

// A presenter class whose activity is a recording fake.
class FakePresenterClass : public PresenterClass {
 public:
  Activity* activity() const override { return &activity_; }
  void load_activity(const QuestionPresenter&, AnswerInterface* target, const SceneObject*,
                     const SceneObject*) const override {
    // Passes on the answer interface but neither of the scene objects, as the fake draws nothing
    // that would need a place.
    activity_.begin(target);
  }
  // Mutable because the presenter's methods are const, while beginning an activity changes it. It
  // is public so that the test can look at its lock.
  mutable FakeActivity activity_;
};

TEST_F(Choreography, the_rule_form_locks_its_activity_and_stops_listening_after_the_counter) {
  FakePresenterClass kind;
  QuestionQueue list(&kind);
  FakeEntry entry("x");
  EncounterList encounters;
  encounters.add(list.add(&entry, PRESENT_TEST), 6);
  RuleBattle rule{std::make_unique<BattlePresentation>()};
  rule.fill(&encounters);
  rule.start(HeroStats{50, 0}, nullptr);
  ASSERT_TRUE(run_until(rule, [&] { return question_up(rule) != nullptr; }));
  AnswerInterface* faced = rule.hero().faced_interface();
  // In this form of battle the hero listens through the enemy's rule_interface, so the answer
  // below is sent there.
  EXPECT_EQ(faced, &rule.hero().questioned_enemy()->rule_interface);
  EXPECT_TRUE(kind.activity_.is_locked());
  faced->on_wrong();
  ASSERT_TRUE(run_until(rule, [&] { return !rule.hero().counter_command.is_running(); }));
  EXPECT_FALSE(faced->is_active()) << "the counter ends the listening";
}

}  // namespace
}  // namespace battle_test
