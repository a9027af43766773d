#pragma once
// The hero on the battle scene: standing large on his home place, striking,
// being hit, and in the idle poses the battle hero chooses for him.

#include <cstdint>

#include "battle/figure_animations.h"
#include "battle/figure_sprite.h"
#include "battle/scene_figure.h"

class BattleSlotGrid;

class HeroFigure : public SceneFigure {
 public:
  HeroFigure();

  // As tall and wide as the standing body layer (bzl.wad entry 184).
  int32_t width() const override;
  int32_t depth_size() const override { return width(); }
  int32_t height() const override;
  void push_figure(DrawList& list, const ScenePoint& p, int32_t pose, bool mirrored) override;

  // Onto the grid's home place, without jitter and without an entry.
  void place_home(BattleSlotGrid& grid, int32_t outfit, int32_t weapon);
  void set_appearance(int32_t outfit, int32_t weapon);

  // One-shot animations, each started afresh as the current one; the
  // answer is the animation to wait for.
  Animation& show_stand();
  Animation& show_swing();
  Animation& show_short_pose();
  Animation& show_hit();
  Animation& show_hit_number(int32_t n);

  // Idle behaviours.
  void show_orbit(int32_t colour);
  bool is_orbit() const { return idle == &orbit; }
  void clear_idle() { idle = nullptr; }
  bool has_no_idle() const { return idle == nullptr; }
  void show_pose5() { idle = &pose5; }
  bool is_pose5() const { return idle == &pose5; }
  void show_pose6() { idle = &pose6; }
  bool is_pose6() const { return idle == &pose6; }
  void show_pose9() { idle = &pose9; }

  HeroSprite sprite;
  OrbitIdle orbit;
  PoseIdle pose5{5};
  PoseIdle pose6{6};
  PoseIdle pose9{9};
  HeroPoseAnimation swing;
  HeroPoseAnimation short_pose;
  HeroPoseAnimation stand;
  HitAnimation hit{300};
};
