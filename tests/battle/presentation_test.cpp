// The battle scene's places, the spawning of figures on them, the hero's
// layers and the frame drawn from it all.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_presentation.h"
#include "battle/figure_sprite.h"
#include "battle/screen_anchor.h"
#include "scene_fixture.h"

namespace {

using scene_test::SceneFixture;

// The base is set up first, then reset frees the places and records, and begin puts the hero on
// his home place. Tests that change the gear or need an empty stage run reset and begin again
// themselves.
class Presentation : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    scene.reset();
    scene.begin();
  }
  BattleCast& cast() { return scene.cast(); }
  BattleSlotGrid& grid() { return scene.grid(); }

  BattlePresentation scene;
};

TEST_F(Presentation, the_grid_numbers_its_25_places) {
  struct Case {
    int32_t index, x, depth;
  };
  // Both sets step 130 in x and 135 in depth. Grid place (c, r) is x 115 + 130c, depth 187 + 135r,
  // so (1, 1) gives 245 and 322. The lattice starts from 50 and 120, so (3, 3) gives 440 and 525.
  const Case cases[] = {
      {0, 678, 500},   // home
      {1, 505, 457},   // front
      {2, 115, 187},   // grid (0, 0)
      {4, 375, 187},   // grid (2, 0)
      {6, 245, 322},   // grid (1, 1)
      {10, 375, 457},  // grid (2, 2)
      {11, 180, 120},  // lattice row 0, column 1
      {12, 310, 120},  // lattice row 0, column 2
      {13, 50, 255},   // lattice (0, 1)
      {16, 440, 255},  // lattice (3, 1)
      {17, 50, 390},   // lattice (0, 2)
      {24, 440, 525},  // lattice (3, 3)
  };
  for (const Case& c : cases) {
    const StageAnchor* a = grid().anchor(c.index);
    ASSERT_NE(a, nullptr) << c.index;
    EXPECT_EQ(a->x, c.x) << c.index;
    EXPECT_EQ(a->depth, c.depth) << c.index;
    EXPECT_EQ(a->height, 0);
  }
  EXPECT_EQ(grid().anchor(25), nullptr);
  EXPECT_EQ(grid().anchor(-1), nullptr);
  EXPECT_EQ(grid().anchor_count(), 25);
  EXPECT_EQ(grid().group_count(), 1);
  EXPECT_EQ(grid().group(0), &grid().anchor_sets());
  EXPECT_EQ(grid().group(1), nullptr);
  // The pair counts the 9 grid and 14 lattice places but not home and front, so its numbers run
  // two behind the grid's: place 20 here is index 22 there.
  EXPECT_EQ(grid().anchor_sets().count(), 23);
  EXPECT_EQ(grid().anchor_sets().anchor(23), nullptr);
  EXPECT_EQ(grid().anchor_sets().grid.anchor(9), nullptr);
  EXPECT_EQ(grid().anchor_sets().lattice.anchor(14), nullptr);
}

TEST_F(Presentation, the_lattices_first_row_holds_only_two_places) {
  // Arguments are column, then row. Row 0 has just columns 1 and 2, as anchors 0 and 1; from row 1
  // on the anchor is 2 + 4 * (row - 1) + column, so (3, 3) is 2 + 8 + 3 = 13.
  LatticeAnchors& lattice = grid().anchor_sets().lattice;
  EXPECT_EQ(lattice.at(0, 0), nullptr);
  EXPECT_EQ(lattice.at(3, 0), nullptr);
  ASSERT_NE(lattice.at(1, 0), nullptr);
  EXPECT_EQ(lattice.at(1, 0)->x, 180);
  EXPECT_EQ(lattice.at(2, 0)->x, 310);
  EXPECT_EQ(lattice.at(2, 0)->depth, 120);
  EXPECT_EQ(lattice.at(3, 3), lattice.anchor(13));
  EXPECT_EQ(lattice.at(0, 1), lattice.anchor(2));
  EXPECT_EQ(lattice.at(4, 1), nullptr);
  EXPECT_EQ(lattice.at(0, 4), nullptr);
  GridAnchors& g = grid().anchor_sets().grid;
  // The grid has no gaps, so the anchor is 3 * row + column: (2, 1) is 5. A column of 3 must give
  // null and not run on into the next row.
  EXPECT_EQ(g.at(2, 1), g.anchor(5));
  EXPECT_EQ(g.at(3, 0), nullptr);
  EXPECT_EQ(g.at(0, -1), nullptr);
}

TEST_F(Presentation, spawning_runs_out_of_places_by_placement_class) {
  // Question enemies of kinds 2..4 stand only on the nine grid places; the
  // others anywhere.
  for (int i = 0; i < 9; ++i) ASSERT_NE(cast().spawn_enemy(2, 4, 2, 0), nullptr) << i;
  EXPECT_EQ(cast().spawn_enemy(2, 4, 3, 0), nullptr) << "class 3: the grid is full";
  EXPECT_EQ(cast().spawn_enemy(1, 4, 0, 0), nullptr) << "shape 1 with no placement value is class 2";
  // The nine grid places are gone, so these 14 fill the lattice and bring the total to 23.
  for (int i = 0; i < 14; ++i) ASSERT_NE(cast().spawn_enemy(2, 4, 1, 0), nullptr) << "class 1 " << i;
  EXPECT_EQ(cast().spawn_enemy(2, 4, 1, 0), nullptr) << "all 23 places taken";
  EXPECT_EQ(cast().spawn_enemy(0, 4, 0, 0), nullptr) << "shape 0 is class 1 too";
  EXPECT_EQ(cast().spawn_marker(1), nullptr);

  // The set folds equal pointers together, so a size of 23 means 23 different places.
  std::set<const StageAnchor*> places;
  for (int i = 0; i < 23; ++i) places.insert(cast().enemy(i)->anchor);
  EXPECT_EQ(places.size(), 23u) << "no place is given twice";
  EXPECT_FALSE(cast().enemy(23)->in_use()) << "failed spawns leave their record free";
  EXPECT_EQ(cast().free_enemy(), cast().enemy(23));

  // Reset without begin leaves the stage empty: records and places are free again, and the hero
  // has not been put back.
  scene.reset();
  EXPECT_EQ(cast().free_enemy(), cast().enemy(0));
  EXPECT_TRUE(grid().anchor_sets().anchor(0)->is_free());
  EXPECT_FALSE(cast().hero().in_use()) << "reset frees the hero too, until begin";
}

TEST_F(Presentation, placement_classes_come_from_the_placement_value_or_the_shape) {
  struct Case {
    int32_t shape, value, placement_class;
  };
  // A placement value other than 0 wins over the shape: shape 5 alone is class 4, but with value 1
  // it is class 1. With value 0 the shape decides, and shape 9 gets the same class 3 as shapes 2
  // and 6.
  const Case cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 2},
                        {5, 0, 4}, {6, 0, 3}, {9, 0, 3}, {0, 4, 4}, {5, 1, 1}};
  EnemyFigure& f = *cast().enemy(0);
  for (const Case& c : cases) {
    // The same record is used for all cases, so init has to replace the class left by the one
    // before.
    f.init(c.shape, 0, c.value, 0);
    EXPECT_EQ(f.placement_class(), c.placement_class) << c.shape << "/" << c.value;
  }
}

TEST_F(Presentation, a_spawn_rolls_the_place_then_the_three_offsets) {
  // Three spawns on a fresh scene, rolled by hand from the generator: place
  // r of the free ones, then x and depth offsets of -14..14 and a height
  // roll that is always 0.
  g_random_seed = 20240601;
  struct Case {
    int32_t place;  // in the pair's numbering
    int32_t dx, ddepth;
  };
  // Place 20 is lattice (1, 3) at 180, 525, so offsets of -8 and -8 put the first figure at 172,
  // 517. Each roll moves the generator on, so a roll added, dropped or moved in the spawn changes
  // all the numbers after it.
  const Case cases[] = {{20, -8, -8}, {3, 13, -12}, {9, 0, 13}};
  for (int i = 0; i < 3; ++i) {
    EnemyFigure* f = cast().spawn_enemy(2, 4, 1, 0);
    ASSERT_EQ(f, cast().enemy(i));
    EXPECT_EQ(f->anchor, grid().anchor_sets().anchor(cases[i].place)) << i;
    // The link runs both ways: the figure knows its place and the place its figure, which is how a
    // later spawn can tell that it is taken.
    EXPECT_EQ(f->anchor->occupant, f);
    EXPECT_EQ(f->dx, cases[i].dx) << i;
    EXPECT_EQ(f->ddepth, cases[i].ddepth) << i;
    EXPECT_EQ(f->dheight, 0);
    EXPECT_EQ(f->current, &f->entry) << "every spawn arcs in";
  }

  // Over many spawns the offsets stay within the jitter.
  int32_t lowest = 0, highest = 0;
  for (int round = 0; round < 40; ++round) {
    // A round fills all 23 places, so the next can spawn nothing until they are freed.
    scene.reset();
    for (int i = 0; i < 23; ++i) {
      EnemyFigure* f = cast().spawn_enemy(2, 4, 1, 0);
      ASSERT_NE(f, nullptr);
      // 40 rounds of 23 spawns with two offsets each give 1840 values over the 29 possible ones,
      // enough for both ends to appear. That is why the bounds are compared for equality.
      for (int32_t d : {f->dx, f->ddepth}) {
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
      }
      ASSERT_EQ(f->dheight, 0);
    }
  }
  EXPECT_EQ(lowest, -14);
  EXPECT_EQ(highest, 14);
}

TEST_F(Presentation, markers_take_any_place_and_show_their_sign) {
  EnemyFigure* m = cast().spawn_marker(3);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m, cast().marker(0));
  EXPECT_EQ(m->sprite.picture_number, 3);
  EXPECT_EQ(&m->sprite.picture(), &marker_picture(3));
  // Record 0 is already in use, so 19 more fill the pool. 20 markers leave three of the 23 places
  // free, so the next spawn fails for want of a record and not of a place.
  for (int i = 1; i < 20; ++i) ASSERT_NE(cast().spawn_marker(1), nullptr);
  EXPECT_EQ(cast().spawn_marker(1), nullptr) << "20 marker records";
  EXPECT_EQ(cast().free_marker(), nullptr);
  // Enemies have records of their own, which a full set of markers does not use up.
  EXPECT_NE(cast().free_enemy(), nullptr);
}

TEST_F(Presentation, the_cast_visits_hero_enemies_then_markers) {
  // One hero, 50 enemies and 20 markers: the enemies are children 1..50 and the markers 51..70.
  // Records count as children whether in use or not.
  EXPECT_EQ(cast().child_count(), 71);
  EXPECT_EQ(cast().child(0), &cast().hero());
  EXPECT_EQ(cast().child(1), cast().enemy(0));
  EXPECT_EQ(cast().child(50), cast().enemy(49));
  EXPECT_EQ(cast().child(51), cast().marker(0));
  EXPECT_EQ(cast().child(70), cast().marker(19));
  EXPECT_EQ(cast().child(71), nullptr);
  EXPECT_EQ(cast().enemy(50), nullptr);
  EXPECT_EQ(cast().marker(-1), nullptr);
}

TEST_F(Presentation, the_hero_starts_on_his_home_place_in_the_players_gear) {
  g_player_state[PS_WEAPON] = 2;
  g_player_state[PS_OUTFIT] = 1;
  HeroFigure& hero = cast().hero();
  // SetUp began the scene before the gear words were written, so it has to begin again for the
  // hero to wear them.
  scene.reset();
  scene.begin();
  EXPECT_EQ(hero.anchor, &grid().home_anchor());
  EXPECT_EQ(grid().home_anchor().occupant, &hero);
  EXPECT_EQ(hero.position(), (ScenePoint{678, 500, 0})) << "no jitter";
  EXPECT_EQ(hero.current, nullptr) << "no entry";
  EXPECT_EQ(hero.sprite.weapon, 2);
  EXPECT_EQ(hero.sprite.outfit, 1);

  struct Case {
    uint32_t weapon_word, outfit_word;
    int32_t weapon, outfit;
  };
  // Weapon 3 and outfit 2 are the highest words accepted. Anything past them, from 4 and 3 on,
  // falls back to 0 and so never reaches the picture tables as an index.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{4, 3, 0, 0}, Case{3, 2, 3, 2}, Case{99, 7, 0, 0}}) {
    g_player_state[PS_WEAPON] = c.weapon_word;
    g_player_state[PS_OUTFIT] = c.outfit_word;
    // Puts on the new gear in the middle of a scene, without another reset and begin.
    cast().set_appearance();
    EXPECT_EQ(hero.sprite.weapon, c.weapon) << c.weapon_word;
    EXPECT_EQ(hero.sprite.outfit, c.outfit) << c.outfit_word;
  }

  // At the end of a battle the hero gives up his place.
  hero.release();
  EXPECT_FALSE(hero.in_use());
  EXPECT_TRUE(grid().home_anchor().is_free());
}

TEST_F(Presentation, the_heros_layers_follow_pose_weapon_and_outfit) {
  struct Case {
    int32_t pose, weapon, outfit;
    std::vector<uint32_t> layers;
  };
  // Layers are listed in drawing order, so a later one covers an earlier one. Most poses give
  // four; poses 1, 3 and 6 give five. An outfit past the table falls back to 0 just as a weapon
  // does.
  const Case cases[] = {
      {0, 0, 0, {184, 186, 183, 191}},        // standing, farm hoe, farm clothes
      {1, 1, 1, {166, 161, 162, 158, 156}},   // forward stance, front piece
      {2, 3, 0, {174, 178, 173, 190}},        // follow-through
      {3, 4, 2, {159, 165, 160, 155, 169}},   // hit: a weapon word of 4 shows the hoe
      {4, 2, 1, {187, 185, 183, 191}},        // pose 4 looks like pose 0
      {5, 1, 2, {180, 182, 181, 189}},
      {6, 2, 2, {159, 164, 160, 150, 149}},   // back piece last
      {6, 0, 0, {163, 165, 162, 150, 151}},
      {7, 3, 1, {187, 188, 183, 153}},
      {8, 0, 2, {180, 186, 181, 168}},
      {9, 1, 0, {184, 182, 183, 154}},
      {42, 1, 5, {184, 182, 183, 191}},       // any other pose, outfit past the table
  };
  for (const Case& c : cases) {
    uint32_t out[HERO_LAYER_MAX];
    // The count tells how many slots were filled. The rest of the array is not initialised, so
    // only that many are compared.
    const int32_t n = hero_layers(c.pose, c.weapon, c.outfit, out);
    EXPECT_EQ(std::vector<uint32_t>(out, out + n), c.layers) << "pose " << c.pose;
  }
}

TEST_F(Presentation, the_hero_at_home_draws_his_layers_from_406_210) {
  // Each layer is smaller than the one it covers or equal to it, so some part of the body, the hoe
  // and the last piece stays visible and shows the order in which they were painted.
  paint_object(184, 400, 400, 0x00AA00);
  paint_object(186, 30, 30, 0x0000BB);  // the hoe, over the body
  paint_object(183, 1, 1, 0x111111);
  paint_object(191, 1, 1, 0x222222);
  g_player_state[PS_WEAPON] = 0;
  g_player_state[PS_OUTFIT] = 0;
  scene.begin();
  DrawList list;
  const std::vector<const DrawItem*> items = scene_test::frame_items(scene, list);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], &grid().background()) << "the background comes first";
  EXPECT_EQ(items[0]->key, BACKGROUND_KEY);
  const DrawItem* hero = items[1];
  EXPECT_EQ(hero, &cast().hero().sprite);
  // The line is 360 plus half the depth, 360 + 250 = 610, and the key is 736 minus the depth, 736
  // - 500 = 236. The top at 210 is this line less the body's height of 400.
  EXPECT_EQ(hero->y, 610);
  EXPECT_EQ(hero->key, 236);
  EXPECT_EQ(cast().hero().width(), 400);
  EXPECT_EQ(cast().hero().height(), 400);

  list.draw_all();
  EXPECT_EQ(at(406, 210), 0x222222u) << "the pose piece, drawn last";
  // One pixel in from the corner the 1 by 1 pieces end and the hoe shows. The hoe covers 406..435
  // by 210..239, so (436, 240) is the body again.
  EXPECT_EQ(at(407, 211), 0x0000BBu);
  EXPECT_EQ(at(436, 240), 0x00AA00u);
  EXPECT_EQ(at(405, 300), scene_test::BACKGROUND_PIXEL);
  // The body reaches to 805 and 609, so the canvas corner still shows it while the rest is cut
  // off.
  EXPECT_EQ(at(799, 599), 0x00AA00u);
}

TEST_F(Presentation, enemies_show_the_picture_of_their_kind) {
  struct Case {
    int32_t shape, colour, facing, kind;
    DrawProxy* picture;
  };
  // For shape 2 the set is the facing less one: facing 3 gives set 2. Shapes 4 and 5 share sets 4
  // and 5, facing 2 using the first and facing 3 the second. For kinds 1 and 2 the colour chooses
  // among item sprites. Whatever has no picture of its own gets set 2, colour 4, so a figure is
  // never left without one.
  const Case cases[] = {
      {2, 7, 1, 0, &g_shade_bank.sprites[0][7].proxy},    // shape 2 faces by set 0..3
      {2, 7, 3, 0, &g_shade_bank.sprites[2][7].proxy},
      {5, 3, 2, 0, &g_shade_bank.sprites[4][3].proxy},    // the two-way shapes
      {4, 3, 3, 0, &g_shade_bank.sprites[5][3].proxy},
      {1, 0, 0, 0, &g_shade_bank.sprites[1][0].proxy},    // no facing: the shape is the set
      {6, 5, 0, 0, &g_shade_bank.sprites[2][4].proxy},    // no set 6: the plain slime
      {2, 13, 1, 0, &g_shade_bank.sprites[2][4].proxy},   // no colour 13
      {2, -1, 1, 0, &g_shade_bank.sprites[2][4].proxy},
      {0, 2, 1, 1, &game_sprite(124).proxy},
      {0, 5, 1, 1, &game_sprite(123).proxy},
      {0, 3, 1, 2, &game_sprite(61).proxy},
      {0, 0, 1, 2, &game_sprite(109).proxy},
      {0, 0, 1, 19, &game_sprite(51).proxy},
      {0, 0, 1, 22, &game_sprite(103).proxy},
      {0, 0, 1, 39, &game_sprite(40).proxy},
      {0, 0, 1, 47, &game_sprite(92).proxy},
      {0, 9, 1, 51, &g_shade_bank.sprites[2][4].proxy},   // whatever the colour
      {0, 0, 1, 85, &g_shade_bank.sprites[2][4].proxy},   // past the icon table
      {0, 0, 1, -3, &g_shade_bank.sprites[2][4].proxy},
  };
  // The addresses are compared, so the test needs no painted pictures and tells apart two that
  // look alike.
  for (const Case& c : cases)
    EXPECT_EQ(&enemy_picture(c.shape, c.colour, c.facing, c.kind), c.picture)
        << c.shape << "/" << c.colour << "/" << c.facing << "/" << c.kind;

  // Other kinds show the item icon of their number.
  DrawProxy* saved = g_item_icons[30];
  // The icon table is global, so the entry is put back at the end. The checks in between do not
  // leave the test on failure, so the restoring line is reached.
  g_item_icons[30] = &game_sprite(70).proxy;
  EXPECT_EQ(&enemy_picture(0, 0, 1, 30), &game_sprite(70).proxy);
  g_item_icons[30] = nullptr;
  EXPECT_EQ(&enemy_picture(0, 0, 1, 30), &g_shade_bank.sprites[2][4].proxy) << "icons not loaded";
  g_item_icons[30] = saved;

  // The actor table begins with picture 192, so picture 194 is entry 2. Signs outside 1..3 get
  // entry 0.
  EXPECT_EQ(&marker_picture(1), &g_actor_sprites[194 - 192].proxy);
  EXPECT_EQ(&marker_picture(2), &g_actor_sprites[197 - 192].proxy);
  EXPECT_EQ(&marker_picture(3), &g_actor_sprites[199 - 192].proxy);
  EXPECT_EQ(&marker_picture(0), &g_actor_sprites[0].proxy);
  EXPECT_EQ(&marker_picture(4), &g_actor_sprites[0].proxy);
  EXPECT_EQ(&small_slime_picture(12), g_shade_bank.small_sprite(12));
  // Colour 13 is past the last one and falls back to colour 4, as for the large slimes.
  EXPECT_EQ(&small_slime_picture(13), g_shade_bank.small_sprite(4));
}

TEST_F(Presentation, three_slimes_after_40_ticks_are_drawn_back_to_front) {
  // The hero at key 236 stands in front of slimes farther back and behind
  // one nearer the viewer.
  const uint32_t colours[3] = {0xCC0000, 0x00CC00, 0x0000CC};
  for (int c = 0; c < 3; ++c) paint_shade(0, c, 20, 20, colours[c]);
  paint_object(184, 2, 2, 0xEEEEEE);
  // Seeded before begin, while the other test seeds after it. The places agree only as long as
  // begin takes no roll from the generator.
  g_random_seed = 20240601;  // places as in a_spawn_rolls_the_place_then_the_three_offsets
  scene.begin();
  for (int c = 0; c < 3; ++c) ASSERT_NE(cast().spawn_enemy(2, c, 1, 0), nullptr);
  // Stops on the last tick of the entry, while the slimes are still off their places.
  run_ticks(scene, 40);

  DrawList list;
  const std::vector<const DrawItem*> items = scene_test::frame_items(scene, list);
  struct Expected {
    const DrawItem* item;
    int32_t x, y, key;
  };
  // Each slime on the last tick of its entry, 13 pixels left of its place:
  // slime 2 at (180, 133), slime 1 at (128, 310), slime 0 at (172, 517).
  const Expected expected[] = {
      {&grid().background(), 400, 600, BACKGROUND_KEY},
      {&cast().enemy(2)->sprite, 167, 426, 603},
      {&cast().enemy(1)->sprite, 115, 515, 426},
      {&cast().hero().sprite, 678, 610, 236},
      {&cast().enemy(0)->sprite, 159, 618, 219},
  };
  ASSERT_EQ(items.size(), 5u);
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i], expected[i].item);
    EXPECT_EQ(items[i]->x, expected[i].x);
    EXPECT_EQ(items[i]->y, expected[i].y);
    EXPECT_EQ(items[i]->key, expected[i].key);
  }

  list.draw_all();
  // The nearest slime stands with its bottom below the canvas, at 618.
  EXPECT_EQ(at(159, 599), colours[0]) << "bottom-centred on its point";
  EXPECT_EQ(at(149, 598), colours[0]);
  EXPECT_EQ(at(168, 598), colours[0]);
  EXPECT_EQ(at(148, 598), scene_test::BACKGROUND_PIXEL);
  EXPECT_EQ(at(159, 597), scene_test::BACKGROUND_PIXEL);
  EXPECT_EQ(at(115, 514), colours[1]);
  EXPECT_EQ(at(167, 425), colours[2]);

  // One tick more and the entries are over: the slimes stand on their places.
  run_ticks(scene, 1);
  // The finished entry is let go, not just held at its end, and x goes back to the place plus its
  // offset: 180 - 8 = 172.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(cast().enemy(i)->has_current()) << i;
  DrawList next;
  scene_test::frame_items(scene, next);
  EXPECT_EQ(cast().enemy(0)->sprite.x, 172);
}

TEST_F(Presentation, a_screen_anchor_turns_depth_and_elevation_into_a_line_and_a_key) {
  ScreenAnchor plain;
  TaggedScreenAnchor tagged;
  // Set first to show that placing an anchor makes it visible again.
  plain.hidden = 1;
  plain.place(&cast().hero(), 301, 10);
  EXPECT_EQ(plain.hidden, 0);
  EXPECT_EQ(plain.owner, &cast().hero());
  EXPECT_EQ(plain.y, 500);  // 360 + 150 - 10
  EXPECT_EQ(plain.key, 435);
  plain.place(nullptr, -3, 0);
  // -3 / 2 is -1 in C++, which gives 359. A right shift would round down to -2 and give 358.
  EXPECT_EQ(plain.y, 359) << "the half truncates toward zero";
  // The key has no lower bound on depth: 736 + 3 = 739.
  EXPECT_EQ(plain.key, 739);
  tagged.place_tagged(7, nullptr, 100, 0);
  EXPECT_EQ(tagged.tag(), 7);
  EXPECT_EQ(tagged.y, 410);
  plain.place_tagged(7, nullptr, 100, 0);
  EXPECT_EQ(plain.tag(), 0) << "only the tagged form keeps a tag";
}

}  // namespace
