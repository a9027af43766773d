// What the figures' animations show on their key ticks, and when they let
// the commands waiting for them go on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "battle/battle_presentation.h"
#include "battle/figure_animations.h"
#include "scene_fixture.h"

namespace {

using scene_test::CountingWaiter;
using scene_test::SceneFixture;

// Runs a whole battle presentation without a window loop: a test starts an animation inside
// tick(), moves on with run(), and reads the figures' own draw items after building a frame. The
// tick counter `now` serves as the clock of the waiters, so a test can check the exact tick on
// which a waiting command is let go.
class FigureAnimations : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    scene.reset();
    scene.begin();
  }

  // An enemy of a kind on grid place (1, 1) at (245, 322), without offsets,
  // its entry over.
  EnemyFigure& enemy(int32_t kind) {
    // The 41 ticks outlast the entry, whose counter runs from 0 to 39, so a test starts from a
    // figure at rest. Clearing the offsets makes its screen point exact: y = 360 + 322 / 2 = 521
    // and key = 736 - 322 = 414. `now` has moved on as well, so tests take their start tick after
    // this call.
    EnemyFigure& f = *scene.cast().free_enemy();
    f.init(2, 4, 2, kind);
    f.place_at(*scene.grid().anchor_sets().grid.at(1, 1));
    f.dx = f.ddepth = 0;
    run(41);
    EXPECT_FALSE(f.has_current());
    return f;
  }
  HeroFigure& hero() { return scene.cast().hero(); }

  // One logic tick as the battle runs it; `during` is what the battle's own
  // tick starts.
  template <typename During>
  void tick(During during) {
    // The animation has to start between the two halves, since the tick counts below depend on it:
    // the starting tick shows counter 0, and n further ticks bring it to counter n.
    scene.tick_early();
    during();
    scene.tick_late();
    // The count rises only after both halves, so a waiter told during a tick still reads that
    // tick's number. With t = now before a tick(), that tick is t, and a following run(24) ends
    // with tick t + 24.
    ++now;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) tick([] {});
  }
  // What one frame pushes, in drawing order.
  std::vector<const DrawItem*> frame() {
    // Building the frame is also what brings the sprites and pictures up to date, so a test must
    // call this, or a helper that does, before it reads a position or pose. Each call starts an
    // empty list and drops the one before.
    list_ = std::make_unique<DrawList>();
    return scene_test::frame_items(scene, *list_);
  }
  bool in_frame(const DrawItem& item) {
    // Items are matched by address, not by content: the frame holds pointers to the items inside
    // the figures. Each call builds a new frame, with the same effects as frame().
    for (const DrawItem* i : frame())
      if (i == &item) return true;
    return false;
  }
  size_t index_in_frame(const DrawItem& item) {
    const std::vector<const DrawItem*> items = frame();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == &item) return i;
    // An item that is not in the frame gets the item count, which is greater than the index of an
    // item that is.
    return items.size();
  }

  BattlePresentation scene;
  // Ticks since the fixture was made. Resetting the scene does not set it back, so tests compare
  // against a start tick of their own.
  int now = 0;
  std::unique_ptr<DrawList> list_;
};

TEST_F(FigureAnimations, a_six_step_hit_started_on_tick_t_ends_on_t_plus_24) {
  EnemyFigure& f = enemy(0);
  CountingWaiter w;
  w.clock = &now;
  const int t = now;
  tick([&] { f.show_hit_number(27).add_waiter(w); });
  // Six steps of four ticks take counters 0 to 23. The hit started on tick t, so this run stops on
  // t + 23, its last tick, and the waiter must still be waiting.
  run(23);
  EXPECT_EQ(w.told, 0);
  EXPECT_TRUE(f.has_current());
  run(1);
  EXPECT_EQ(w.told, 1);
  EXPECT_EQ(w.told_on, t + 24);
  EXPECT_FALSE(f.has_current()) << "cleared on the tick it ended";
  EXPECT_TRUE(f.is_settled());
  frame();
  EXPECT_EQ(f.sprite.x, 245) << "at rest again, unshaken";
}

TEST_F(FigureAnimations, hits_shake_the_figure_under_a_rising_number) {
  EnemyFigure& f = enemy(0);  // screen point (245, 521), key 414
  tick([&] { f.show_hit_number(27); });
  struct Case {
    int32_t counter, x, number_y;
  };
  // shake {5, -4, 3, -2, 1, 0} and rise {0, 18, 30, 40, 30, 30} by step;
  // the number 128 pixels above the enemy's point.
  const Case cases[] = {{0, 250, 393}, {4, 241, 375}, {12, 243, 353}, {20, 245, 363}, {23, 245, 363}};
  // The step is the counter divided by 4, so the counters 0, 4, 12, 20 and 23 fall in steps 0, 1,
  // 3, 5 and 5. For counter 12 the shake is -2, giving x = 245 - 2 = 243, and the rise is 40,
  // giving y = 521 - 128 - 40 = 353.
  for (const Case& c : cases) {
    while (f.hit.counter < c.counter) run(1);
    SCOPED_TRACE(c.counter);
    ASSERT_TRUE(in_frame(f.hit.text));
    EXPECT_EQ(f.sprite.x, c.x);
    EXPECT_EQ(f.sprite.y, 521);
    EXPECT_EQ(f.hit.text.x, 245);
    EXPECT_EQ(f.hit.text.y, c.number_y);
    EXPECT_EQ(f.hit.text.key, 414);
    EXPECT_STREQ(f.hit.text.text, "27");
    EXPECT_LT(index_in_frame(f.hit.text), index_in_frame(f.sprite)) << "the number is drawn before its figure";
  }

  // Without a number only the figure shakes; the hero shakes in pose 3
  // with his number 300 pixels up.
  tick([&] { f.show_hit(); });
  EXPECT_FALSE(in_frame(f.hit.text));
  tick([&] { hero().show_hit_number(3); });
  frame();
  EXPECT_EQ(hero().sprite.pose, 3);
  // The hero stands at (678, 500, 0), so his screen y is 360 + 500 / 2 = 610. The first shake puts
  // him at 678 + 5 = 683, his number stands at 610 - 300 = 310, and its key is 736 - 500 = 236.
  EXPECT_EQ(hero().sprite.x, 683);
  EXPECT_EQ(hero().hit.text.y, 310);
  EXPECT_EQ(hero().hit.text.key, 236);
}

TEST_F(FigureAnimations, the_entry_arcs_in_from_500_pixels_to_the_left) {
  EnemyFigure& f = *scene.cast().free_enemy();
  f.init(2, 4, 2, 0);
  // enemy() would wait the entry out, so the figure is placed by hand, and inside a tick so that
  // counter 0 is the first one seen. Its offsets stay as they are, which is why the expected
  // values come from rest_point().
  tick([&] { f.place_at(*scene.grid().anchor_sets().grid.at(0, 0)); });
  const int32_t x = f.rest_point().x;
  const int32_t y = scene_screen_y(f.rest_point());
  frame();
  EXPECT_EQ(f.sprite.x, x - 500) << "first tick";
  EXPECT_EQ(f.sprite.y, y);
  run(20);  // counter 20, step 5: x - 500 + 250, arc 200
  frame();
  EXPECT_EQ(f.sprite.x, x - 250);
  EXPECT_EQ(f.sprite.y, y - 200);
  run(19);  // counter 39: the last tick
  frame();
  // The figure covers 500 pixels in 40 ticks, 12.5 a tick. At counter 39 that makes 487.5, cut to
  // 487, which leaves it 13 pixels short.
  EXPECT_EQ(f.sprite.x, x - 13);
  EXPECT_EQ(f.sprite.y, y);
  EXPECT_TRUE(f.has_current());
  run(1);
  EXPECT_FALSE(f.has_current());
}

TEST_F(FigureAnimations, a_hop_rises_by_its_table) {
  EnemyFigure& f = enemy(0);
  tick([&] { f.hop(); });
  struct Case {
    int32_t counter, lift;
  };
  // One lift for each step of four ticks. The ninth is negative, so on counters 32 to 35 the
  // figure dips 10 pixels below its resting point, to y = 531, before the hop ends.
  const Case cases[] = {{0, 0},   {4, 50},  {8, 75},  {12, 86},  {16, 100},
                        {20, 84}, {24, 70}, {28, 43}, {32, -10}, {35, -10}};
  for (const Case& c : cases) {
    while (f.hop_animation.counter < c.counter) run(1);
    frame();
    EXPECT_EQ(f.sprite.y, 521 - c.lift) << c.counter;
  }
}

TEST_F(FigureAnimations, stepping_out_keeps_the_place_and_stepping_back_returns_to_it) {
  EnemyFigure& f = enemy(0);
  StageAnchor& home = *f.anchor;
  StageAnchor& front = scene.grid().front_anchor();
  CountingWaiter out, back, none;
  Animation* jump = nullptr;
  tick([&] { jump = &f.step_out(front); });
  jump->add_waiter(out);
  // The figure now occupies the front anchor while its old place holds only a reservation for it.
  // The two sides must agree: home.reservation points to the figure and f.reserved points back to
  // the place.
  EXPECT_EQ(f.anchor, &front);
  EXPECT_EQ(front.occupant, &f);
  EXPECT_EQ(home.occupant, nullptr);
  EXPECT_EQ(home.reservation, &f) << "no one else is placed there meanwhile";
  EXPECT_FALSE(home.is_free());
  EXPECT_EQ(f.reserved, &home);
  // (245, 322) to (505, 457) give or take the new offsets: d from 274 to
  // 311, at ((d - 250) / 20 + 60) / 4 a tick: 18 to 20 ticks.
  const int32_t length = f.jump.length();
  // Without offsets the jump goes 260 across and 135 in depth, so d is about 293. The speed is
  // then (43 / 20 + 60) / 4 = 15.5 pixels a tick, which makes about 19 ticks; the offsets move
  // that by one either way.
  EXPECT_GE(length, 18);
  EXPECT_LE(length, 20);
  frame();
  EXPECT_EQ(f.sprite.mirrored, 0) << "moving right";
  run(length);
  EXPECT_EQ(out.told, 1);
  EXPECT_FALSE(f.has_current());
  EXPECT_EQ(f.position(), f.rest_point());

  Waitable* step = nullptr;
  // With a kept place the result stands for the jump home. With none, as at the end of this test,
  // a waiter added to it is told at once, so a command that waits on it cannot hang.
  tick([&] { step = &f.step_back(); });
  step->add_waiter(back);
  EXPECT_EQ(f.anchor, &home);
  EXPECT_EQ(home.occupant, &f);
  EXPECT_EQ(home.reservation, nullptr);
  EXPECT_EQ(f.reserved, nullptr);
  EXPECT_EQ(front.occupant, nullptr);
  frame();
  EXPECT_EQ(f.sprite.mirrored, 1) << "a jump to the left shows the mirrored picture";
  // Both directions use the same jump, so its length has to be read again after step_back(); the
  // value taken on the way out belongs to other end points.
  run(f.jump.length());
  EXPECT_EQ(back.told, 1);

  // Nothing kept: nothing to step back to, and the waiter goes on at once.
  f.step_back().add_waiter(none);
  EXPECT_EQ(none.told, 1);
  EXPECT_FALSE(f.has_current());
}

TEST_F(FigureAnimations, running_away_jumps_800_pixels_left_in_37_ticks) {
  EnemyFigure& f = enemy(0);
  StageAnchor& home = *f.anchor;
  // Stepping out first gives the figure a kept place, so that there is a reservation for
  // run_away() to give up.
  tick([&] { f.step_out(scene.grid().front_anchor()); });
  run(f.jump.length());
  const ScenePoint from = f.position();
  CountingWaiter w;
  w.clock = &now;
  const int t = now;
  tick([&] { f.run_away().add_waiter(w); });
  EXPECT_EQ(home.reservation, nullptr) << "the kept place is given up";
  EXPECT_EQ(f.reserved, nullptr);
  EXPECT_EQ(f.anchor, &scene.grid().front_anchor()) << "the figure keeps its anchor";
  // The jump speed rule agrees with this: (550 / 20 + 60) / 4 is about 21.8 pixels a tick, and 800
  // pixels at that speed take just under 37 ticks.
  EXPECT_EQ(f.retreat.length(), 37);
  EXPECT_EQ(f.retreat.to, (ScenePoint{from.x - 800, from.depth, from.height}));
  run(36);
  EXPECT_EQ(w.told, 0);
  EXPECT_EQ(f.position().x, from.x - 778) << "trunc(-800 * 36 / 37)";
  // The full distance belongs to counter 37, the tick on which the retreat ends and tells its
  // waiter, so the end point is asked of the animation and not read from the running figure.
  EXPECT_EQ(f.retreat.point_at(37).x, from.x - 800);
  run(1);
  EXPECT_EQ(w.told_on, t + 37);
}

TEST_F(FigureAnimations, the_vanish_shows_the_figure_only_on_steps_1_3_6_and_10_then_brings_it_back) {
  EnemyFigure& f = enemy(4);
  tick([&] { f.react(hero()); });
  ASSERT_EQ(f.current, &f.vanish_timeline);
  std::string seen;
  // One character for each tick, four to a step, so the 60 characters below are steps 0 to 14. The
  // counter is checked before each look, which ties a character's place in the string to its
  // counter.
  for (int counter = 0; counter < 60; ++counter) {
    ASSERT_EQ(f.vanish_timeline.counter, counter);
    seen += in_frame(f.sprite) ? '#' : '.';
    run(1);
  }
  EXPECT_EQ(seen, "....####....####........####............####................");
  // Counter 60: the fly-in and the entry have started.
  ASSERT_TRUE(in_frame(f.sprite));
  EXPECT_EQ(f.sprite.x, 245 - 500);
  ASSERT_TRUE(in_frame(f.fly_in.picture));
  EXPECT_EQ(f.fly_in.picture.x, 678 - 800) << "from 800 pixels left of the hero";
  EXPECT_EQ(f.fly_in.picture.y, 410);
  // No other frame may be built between here and the next frame(), because each build changes the
  // picture. The handles are compared by address.
  const ImageHandle* first = f.fly_in.picture.picture;
  frame();
  EXPECT_NE(f.fly_in.picture.picture, first) << "a new wing picture every frame";
  EXPECT_TRUE(first == &battle_picture(147) || first == &battle_picture(148));
}

TEST_F(FigureAnimations, clang_appears_only_after_the_heros_swing) {
  struct Case {
    int32_t kind;
    const char* word;
  };
  for (const Case& c : {Case{2, "CLANG!"}, Case{7, "ineffective"}, Case{0, "ineffective"}}) {
    SCOPED_TRACE(c.word);
    // Each case needs a scene without the figures and locks of the one before. `now` runs on, so t
    // is taken anew once enemy() has used up its ticks.
    scene.reset();
    scene.begin();
    EnemyFigure& f = enemy(c.kind);
    CountingWaiter w;
    w.clock = &now;
    const int t = now;
    tick([&] { f.answer(hero()).add_waiter(w); });
    EXPECT_EQ(hero().current, &hero().swing);
    EXPECT_FALSE(hero().is_free_of_lock());
    EXPECT_FALSE(f.is_free_of_lock());
    // The enemy plays nothing yet, but the lock it shares with the hero already keeps it from
    // being settled.
    EXPECT_FALSE(f.is_settled()) << "held while the hero swings";
    run(19);
    EXPECT_FALSE(f.has_current()) << "no word during the five steps of the swing";
    frame();
    EXPECT_EQ(hero().sprite.pose, 2) << "the swing's last steps";
    run(1);  // tick t + 20: the swing is over
    EXPECT_FALSE(hero().has_current());
    ASSERT_EQ(f.current, &f.popup);
    EXPECT_STREQ(f.popup.words, c.word);
    ASSERT_TRUE(in_frame(f.popup.text));
    EXPECT_EQ(f.popup.text.y, 521 - 128) << "128 pixels over the enemy's point";
    // The hero's own animation is over, yet he stays locked until the word has gone too. The swing
    // fills ticks t to t + 19 and the word t + 20 to t + 44, so both figures and the waiter are
    // released on t + 45.
    EXPECT_EQ(hero().lock, &f.strike_then_react);
    run(25);
    EXPECT_EQ(w.told, 1);
    EXPECT_EQ(w.told_on, t + 45);
    EXPECT_TRUE(hero().is_free_of_lock());
    EXPECT_TRUE(f.is_settled());
    EXPECT_FALSE(f.strike_then_react.is_attached());
  }
}

TEST_F(FigureAnimations, a_kind_5_enemy_answers_with_the_stand_and_its_flash) {
  paint_object(179, 4, 4, 0x00FFFF);
  EnemyFigure& f = enemy(5);
  CountingWaiter w;
  w.clock = &now;
  const int t = now;
  tick([&] { f.answer(hero()).add_waiter(w); });
  EXPECT_EQ(hero().current, &hero().stand);
  EXPECT_EQ(f.current, &f.flash);
  // One combined animation holds both figures, so neither becomes free before the longer part has
  // ended.
  EXPECT_EQ(hero().lock, &f.stand_with_flash);
  EXPECT_EQ(f.lock, &f.stand_with_flash);
  EXPECT_TRUE(in_frame(f.flash.picture));
  EXPECT_LT(index_in_frame(f.flash.picture), index_in_frame(f.sprite)) << "picture 60 under the figure";
  EXPECT_FALSE(in_frame(hero().stand.picture)) << "picture 179 from step 3 on";
  // Counter 12 is the first tick of step 3, the step from which picture 179 shows.
  run(12);
  frame();
  EXPECT_EQ(hero().sprite.pose, 0);
  EXPECT_GT(index_in_frame(hero().stand.picture), index_in_frame(hero().sprite)) << "picture 179 over the hero";
  EXPECT_EQ(hero().stand.picture.y, 610);
  // The starting tick, the 12 above and these 47 make 60 ticks, the last of them t + 59; the
  // waiter is told on the next one.
  run(47);
  EXPECT_EQ(w.told, 0);
  run(1);
  EXPECT_EQ(w.told_on, t + 60);
  EXPECT_TRUE(hero().is_settled());
  EXPECT_TRUE(f.is_settled());
}

TEST_F(FigureAnimations, a_kind_5_attack_hops_then_throws_two_pieces_at_the_hero) {
  EnemyFigure& f = enemy(5);
  tick([&] { f.react(hero()); });
  ASSERT_EQ(f.current, &f.attack_timeline);
  EXPECT_TRUE(in_frame(f.attack_hop.picture));
  EXPECT_LT(index_in_frame(f.attack_hop.picture), index_in_frame(f.sprite)) << "picture 60 under the hopping figure";
  run(36);  // counter 36: the hop is over and piece 1 starts
  EXPECT_TRUE(f.attack_hop.is_finished());
  ASSERT_TRUE(in_frame(f.attack_piece1.picture));
  EXPECT_TRUE(in_frame(f.sprite)) << "with no entry drawing it, the figure stands at rest";
  // From the hero at (678, 500, 0): x 678 + 150, depth 700, height 600.
  EXPECT_EQ(f.attack_piece1.picture.x, 828);
  // Depth and height give the screen point: y = 360 + 700 / 2 - 600 = 110, and key = 736 - 700 =
  // 36.
  EXPECT_EQ(f.attack_piece1.picture.y, 110);
  EXPECT_EQ(f.attack_piece1.picture.key, 36);
  run(8);  // piece 1's counter 7 of 16: f = 7/16
  frame();
  // This fits a flight of 100 pixels left and 200 down, to the point where piece 2 starts: 100 * 7
  // / 16 = 43.75 and 200 * 7 / 16 = 87.5, both cut to whole pixels.
  EXPECT_EQ(f.attack_piece1.picture.x, 828 - 43);
  EXPECT_EQ(f.attack_piece1.picture.y, 110 + 87);
  run(8);  // counter 52: piece 2 starts at (678 + 50, 700, 400) on piece 1's last tick
  ASSERT_TRUE(in_frame(f.attack_piece2.picture));
  EXPECT_TRUE(in_frame(f.attack_piece1.picture));
  EXPECT_EQ(f.attack_piece2.picture.x, 728);
  EXPECT_EQ(f.attack_piece2.picture.y, 310);
  run(1);
  EXPECT_FALSE(in_frame(f.attack_piece1.picture));
  // A piece takes 17 ticks, its starting tick included. Piece 2 started on counter 52, so counter
  // 68 is its last tick and the timeline finishes on 69.
  run(15);
  EXPECT_FALSE(f.attack_timeline.is_finished());
  run(1);
  EXPECT_TRUE(f.attack_timeline.is_finished());
}

TEST_F(FigureAnimations, the_falling_picture_drops_onto_the_hero_after_three_steps) {
  EnemyFigure& f = enemy(1);
  tick([&] { f.react(hero()); });
  ASSERT_EQ(f.current, &f.falling_hop);
  run(12);  // counter 12
  EXPECT_FALSE(in_frame(f.falling_hop.picture));
  run(1);  // counter 13: shown, still at its start
  ASSERT_TRUE(in_frame(f.falling_hop.picture));
  // 400 left of and 600 above the enemy at (245, 322, 0).
  EXPECT_EQ(f.falling_hop.picture.x, -155);
  EXPECT_EQ(f.falling_hop.picture.y, 360 + 161 - 600);
  run(14);  // counter 27: landed 200 above the hero, and stays
  frame();
  // The hero's screen point is (678, 610), and 200 above it is y = 410. The fall takes the 14
  // ticks from counter 13 to 27.
  EXPECT_EQ(f.falling_hop.picture.x, 678);
  EXPECT_EQ(f.falling_hop.picture.y, 410);
  run(10);  // counter 37, step 9: the figure is at rest
  frame();
  EXPECT_EQ(f.falling_hop.picture.x, 678);
  EXPECT_EQ(f.sprite.y, 521);
  // The kind alone chooses the reaction: 34 gets the falling picture as 1 does, while 9 hops
  // without one.
  EnemyFigure& other = enemy(34);
  tick([&] { other.react(hero()); });
  EXPECT_EQ(other.current, &other.falling_hop);
  EnemyFigure& plain = enemy(9);
  tick([&] { plain.react(hero()); });
  EXPECT_EQ(plain.current, &plain.hop_animation);
}

TEST_F(FigureAnimations, the_heros_swing_and_poses) {
  tick([&] { hero().show_swing(); });
  frame();
  EXPECT_EQ(hero().sprite.pose, 1);
  // Counter 12 opens step 3, where the pose changes from 1 to 2. Eight more ticks complete the
  // five steps, 20 ticks in all.
  run(12);  // step 3
  frame();
  EXPECT_EQ(hero().sprite.pose, 2);
  run(8);
  EXPECT_FALSE(hero().has_current());
  frame();
  EXPECT_EQ(hero().sprite.pose, 0) << "resting";

  tick([&] { hero().show_short_pose(); });
  frame();
  EXPECT_EQ(hero().sprite.pose, 1);
  run(12);
  EXPECT_FALSE(hero().has_current());

  // Idle poses take effect at once, without a tick, and each replaces the one before. They have no
  // end of their own and last until another is set or clear_idle() is called.
  hero().show_pose5();
  EXPECT_TRUE(hero().is_pose5());
  frame();
  EXPECT_EQ(hero().sprite.pose, 5);
  hero().show_pose6();
  EXPECT_TRUE(hero().is_pose6());
  EXPECT_FALSE(hero().is_pose5());
  hero().show_pose9();
  frame();
  EXPECT_EQ(hero().sprite.pose, 9);
  tick([&] { hero().show_hit(); });
  frame();
  EXPECT_EQ(hero().sprite.pose, 3) << "a one-shot animation shows over the idle pose";
  hero().clear_idle();
  EXPECT_TRUE(hero().has_no_idle());
}

TEST_F(FigureAnimations, three_small_slimes_circle_the_hero_while_he_copies_a_correction) {
  g_random_seed = 777;
  int32_t expect_mirrored[3];
  {
    // The expected rolls come from a copy of the seed, so g_random_seed is still at 777 when the
    // orbit makes its own.
    int32_t seed = 777;
    for (int32_t& m : expect_mirrored) m = random_range(seed, 2) == 1 ? 1 : 0;
  }
  hero().show_orbit(0);
  EXPECT_TRUE(hero().is_orbit());
  frame();
  EXPECT_EQ(hero().sprite.pose, 7);
  const OrbitIdle& orbit = hero().orbit;
  // Centre (693, 500, 250); at phase 0 the slimes stand at angles 0, 120
  // and 240 degrees: 100 sin and 100 cos of each, truncated.
  struct Case {
    int32_t colour, x, depth;
  };
  const Case cases[] = {{4, 693, 600}, {3, 779, 450}, {2, 607, 450}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(orbit.slimes[k].colour, cases[k].colour);
    // The offset is cut toward zero before it is added to the centre: at 240 degrees 100 sin is
    // -86.6, cut to -86, so x is 693 - 86 = 607 and not 606.
    EXPECT_EQ(orbit.slimes[k].x, cases[k].x);
    EXPECT_EQ(orbit.slimes[k].y, 360 + cases[k].depth / 2 - 250);
    EXPECT_EQ(orbit.slimes[k].key, 736 - cases[k].depth);
    EXPECT_EQ(orbit.slimes[k].mirrored, expect_mirrored[k]);
  }
  EXPECT_EQ(g_random_seed, [] {
    int32_t s = 777;
    for (int i = 0; i < 3; ++i) random_range(s, 2);
    return s;
  }()) << "three rolls, one per slime";

  run(24);
  // A tick turns the slimes by pi / 48, so a full circle takes 96 ticks. The phase is compared
  // with a tolerance because rounding may creep in.
  EXPECT_NEAR(hero().orbit.phase, std::numbers::pi / 2, 1e-9) << "a quarter turn in 24 ticks";
  // Colour 0 gave the three slimes different colours; another value paints them alike. Starting
  // again also sets the phase back to exactly 0.
  hero().show_orbit(6);
  for (const FigureSprite& s : hero().orbit.slimes) EXPECT_EQ(s.colour, 6);
  EXPECT_EQ(hero().orbit.phase, 0.0);

}

TEST(PopupText, popups_are_cut_on_character_boundaries) {
  char buffer[POPUP_TEXT_SIZE];
  struct Case {
    std::string text;
    size_t kept;
  };
  // Lead and trail bytes look the same here, so a copy can find the character boundaries only by
  // counting from the start of the text.
  const std::string kana(32, '\xa5');  // 16 two-byte characters of 0xA5 0xA5
  const Case cases[] = {
      {"CLANG!", 6},
      {std::string(40, 'x'), 31},
      {kana, 30},                       // the sixteenth would end on byte 32
      {"x" + kana.substr(0, 30), 31},  // fifteen after one byte end on 31 exactly
      {"ab\xa5", 2},                    // a lead byte before the terminator
  };
  for (const Case& c : cases) {
    // The filler makes sure that the terminator found below was written by the copy and was not
    // left in the buffer.
    std::memset(buffer, 'z', sizeof buffer);
    copy_popup_text(buffer, c.text.c_str());
    EXPECT_EQ(std::strlen(buffer), c.kept) << c.text;
    EXPECT_EQ(std::string(buffer), c.text.substr(0, c.kept));
  }
  // A null text counts as an empty one, and the text of the last case must not remain.
  copy_popup_text(buffer, nullptr);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
