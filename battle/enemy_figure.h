#pragma once
// An enemy on the battle scene, and the marker that stands for a
// sign-round enemy. Each operation starts what shows it and answers the
// animation to wait for.

#include <cstdint>

#include "battle/animation.h"
#include "battle/figure_animations.h"
#include "battle/figure_sprite.h"
#include "battle/scene_figure.h"

class HeroFigure;
struct StageAnchor;

class EnemyFigure : public SceneFigure {
 public:
  EnemyFigure();

  void push_figure(DrawList& list, const ScenePoint& p, int32_t pose, bool mirrored) override;

  // Stands on the anchor with fresh offsets and arcs in from the left.
  virtual Animation& place_at(StageAnchor& target);

  Animation& show_hit();
  Animation& show_hit_number(int32_t n);
  // Keeps its place (no one else is placed there) and jumps to the anchor.
  virtual Animation& step_out(StageAnchor& target);
  // Jumps back to the place it kept; with none it does nothing and answers
  // an animation that has already ended.
  virtual Waitable& step_back();
  // Gives up the place it kept and jumps 800 pixels to the left; it still
  // holds its anchor.
  virtual Animation& run_away();
  // Its attack on the reference figure, by its kind: the falling picture
  // (1, 34), the vanish (4), the attack pictures (5), else a hop.
  virtual Animation& react(SceneFigure& reference);
  // How a strike bounces off it, by its kind: "CLANG!" (2), the hero's
  // stand with its flash (5), else "ineffective".
  virtual Animation& answer(HeroFigure& striker);
  virtual Animation& jump_to(StageAnchor& target);
  Animation& hop();
  Animation& say(const char* text);
  Animation& say_ineffective(HeroFigure& striker);

  // The record: its four spawn values and what they make of it.
  void init(int32_t a, int32_t b, int32_t c, int32_t d);
  int32_t placement_value() const { return sprite.facing; }
  int32_t shape() const { return sprite.shape; }
  int32_t colour() const { return sprite.colour; }
  int32_t kind() const { return sprite.kind; }
  // 1 lets it stand on any of the 23 places, any other class only on the
  // nine grid places.
  int32_t placement_class() const;
  Animation& say_clang(HeroFigure& striker);
  Animation& start_flash();
  Animation& start_attack(SceneFigure& reference);
  Animation& stand_and_flash(HeroFigure& striker);
  Animation& start_falling_picture(SceneFigure& reference);
  Animation& start_vanish(SceneFigure& reference);

  FigureSprite sprite;
  EntryAnimation entry;
  HitAnimation hit{128};
  TextPopup popup;
  HopAnimation hop_animation;
  JumpAnimation jump;
  JumpAnimation retreat;
  HopAnimation attack_hop;
  AttackPiece attack_piece1{1};
  AttackPiece attack_piece2{2};
  FlashAnimation flash;
  BlinkAnimation blink;
  FlyInAnimation fly_in;
  FallingPictureHop falling_hop;
  AnimationTimeline attack_timeline;
  AnimationTimeline vanish_timeline;
  StrikeThenReact strike_then_react;
  ParallelAnimations stand_with_flash;
};

// A sign-round enemy's figure: the marker picture of its start sign, a hop
// for its attack and "ineffective" for a bounced strike, whatever its kind.
class MarkerFigure : public EnemyFigure {
 public:
  MarkerFigure() { sprite.look = FigureSprite::Look::MARKER; }

  Animation& react(SceneFigure&) override { return hop(); }
  Animation& answer(HeroFigure& striker) override { return say_ineffective(striker); }
};
