#pragma once
// The sea battle's scene: an ordinary battle whose ground is a field of
// water cells, whose enemies rise out of the water and jump lower and
// slower, dipping under their straight path, and always hop to attack and
// answer a strike with "ineffective".

#include <array>
#include <cstdint>
#include <memory>

#include "battle/battle_presentation.h"
#include "battle/enemy_figure.h"

// Rising 70 pixels out of the water to the figure's place in 7 steps.
class SeaEntryAnimation : public TimedAnimation {
 public:
  static constexpr int32_t DEPTH_BELOW = 70;
  SeaEntryAnimation() : TimedAnimation(7) {}
  void collect(DrawList& list) override;
  // How far below its place the figure shows at tick t.
  int32_t lowered_at(int32_t t) const;
};

// A straight jump that dips below its path, never more than 64 pixels.
class SeaJumpAnimation : public TimedAnimation {
 public:
  SeaJumpAnimation() : TimedAnimation(0) {}
  void set_path(const ScenePoint& start_point, const ScenePoint& end_point);
  void start() override;
  void collect(DrawList& list) override;
  bool position(const SceneFigure& figure, ScenePoint& out) const override;
  int32_t length() const override { return ticks_; }
  ScenePoint point_at(int32_t t) const;

  ScenePoint from;
  ScenePoint to;

 private:
  int32_t ticks_ = 0;
};

class SeaEnemyFigure : public EnemyFigure {
 public:
  SeaEnemyFigure();
  Animation& place_at(StageAnchor& target) override;
  Animation& jump_to(StageAnchor& target) override;
  Animation& run_away() override;
  Animation& react(SceneFigure&) override { return hop(); }
  Animation& answer(HeroFigure& striker) override { return say_ineffective(striker); }

  SeaEntryAnimation sea_entry;
  SeaJumpAnimation sea_jump;
};

class SeaMarkerFigure : public SeaEnemyFigure {
 public:
  SeaMarkerFigure() { sprite.look = FigureSprite::Look::MARKER; }
};

// The sea ground: the backdrop, 18 rows of 26 water cells, each row 4
// pixels further left, and two pictures at the lower right.
class SeaSlotGrid : public BattleSlotGrid {
 public:
  static constexpr int32_t ROWS = 18;
  static constexpr int32_t COLUMNS = 26;
  static constexpr int32_t CELL = 32;

  SeaSlotGrid();
  void draw_default(DrawList& list) override;
  // The top-left corner of cell (row, column).
  static int32_t cell_x(int32_t row, int32_t column);
  static int32_t cell_y(int32_t row) { return 75 + 30 * row; }

  std::array<PictureSprite, ROWS * COLUMNS> cells;
  PictureSprite behind;    // key 237, behind the hero
  PictureSprite in_front;  // key 235, in front of him
};

std::unique_ptr<BattlePresentation> make_sea_presentation();
