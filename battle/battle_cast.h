#pragma once
// The figures of one battle scene: the hero, 50 enemy records and 20 marker
// records. A record is in use while its figure holds an anchor. Every pass
// visits the hero, then the enemies, then the markers, in record order.

#include <cstdint>

#include "battle/animation.h"
#include "battle/enemy_figure.h"
#include "battle/hero_figure.h"

class BattlePresentation;
class DrawList;
struct StageAnchor;

class BattleCast {
 public:
  BattleCast() = default;
  BattleCast(const BattleCast&) = delete;
  BattleCast& operator=(const BattleCast&) = delete;
  virtual ~BattleCast() = default;

  virtual void tick_early(BattlePresentation& presentation);
  // Each figure in use, then the animations attached to the cast itself.
  virtual void tick_late(BattlePresentation& presentation);
  void attach(Animation& animation) { animations.attach(animation); }
  virtual void collect(DrawList& list);
  int32_t child_count() { return 1 + enemy_count() + marker_count(); }
  // 0 the hero, then the enemy records, then the marker records; none past
  // the end.
  SceneFigure* child(int32_t i);
  virtual void reset();

  // None outside the records.
  virtual EnemyFigure* enemy(int32_t i) = 0;
  virtual int32_t enemy_count() const = 0;
  virtual EnemyFigure* marker(int32_t i) = 0;
  virtual int32_t marker_count() const = 0;
  EnemyFigure* free_enemy();
  EnemyFigure* free_marker();
  HeroFigure& hero() { return hero_figure; }

  // Class 1 chooses among all 23 set places, any other class among the nine
  // grid places; one roll picks among the free ones in index order. None
  // when no place of the class is free.
  StageAnchor* pick_free_anchor(int32_t placement_class);
  // The first free enemy record, set up from the four values and placed
  // on a free place of its class; none when either runs out.
  EnemyFigure* spawn_enemy(int32_t a, int32_t b, int32_t c, int32_t d);
  // The first free marker record with the picture of the number, on any
  // free place; none when either runs out.
  EnemyFigure* spawn_marker(int32_t picture_number);
  // The hero's weapon and outfit from the player state.
  void set_appearance();
  // Puts the hero on the home place in the player's weapon and outfit.
  void start();

  AnimationList animations;
  HeroFigure hero_figure;
  BattlePresentation* owner = nullptr;
};

// A cast whose records are of the given figure classes.
template <class Enemy, class Marker>
class FigureCast : public BattleCast {
 public:
  static constexpr int32_t ENEMY_RECORDS = 50;
  static constexpr int32_t MARKER_RECORDS = 20;

  EnemyFigure* enemy(int32_t i) override { return i >= 0 && i < ENEMY_RECORDS ? &enemies[i] : nullptr; }
  int32_t enemy_count() const override { return ENEMY_RECORDS; }
  EnemyFigure* marker(int32_t i) override { return i >= 0 && i < MARKER_RECORDS ? &markers[i] : nullptr; }
  int32_t marker_count() const override { return MARKER_RECORDS; }

  Enemy enemies[ENEMY_RECORDS];
  Marker markers[MARKER_RECORDS];
};

using StandardCast = FigureCast<EnemyFigure, MarkerFigure>;
