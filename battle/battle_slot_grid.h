#pragma once
// The places of the battle scene: the hero's home, the front place where an
// enemy stands to ask its question, and 23 places for the enemies in two
// staggered sets, a 3 x 3 grid and a 14-place lattice between its places;
// and the background.

#include <cstdint>

#include "battle/draw_list.h"
#include "battle/scene_figure.h"

struct StageAnchor {
  // A figure placed here stands within this many pixels of the point.
  static constexpr int32_t JITTER_X = 14;
  static constexpr int32_t JITTER_DEPTH = 14;
  static constexpr int32_t JITTER_HEIGHT = 0;

  bool is_free() const { return occupant == nullptr && reservation == nullptr; }
  void clear() { occupant = reservation = nullptr; }
  ScenePoint point() const { return {x, depth, height}; }

  SceneFigure* occupant = nullptr;
  SceneFigure* reservation = nullptr;  // keeps the place for a figure that stepped away
  int32_t x = 0;
  int32_t depth = 0;
  int32_t height = 0;
};

class AnchorSet {
 public:
  virtual ~AnchorSet() = default;
  virtual int32_t count() const = 0;
  // None outside 0..count - 1.
  virtual StageAnchor* anchor(int32_t i) = 0;
  // The place in column c, row r, or none where the set has none.
  virtual StageAnchor* at(int32_t column, int32_t row) = 0;
  void clear();
};

// x = 115 + 130c, depth = 187 + 135r for c, r = 0..2; index 3r + c.
class GridAnchors : public AnchorSet {
 public:
  GridAnchors();
  int32_t count() const override { return 9; }
  StageAnchor* anchor(int32_t i) override;
  StageAnchor* at(int32_t column, int32_t row) override;

 private:
  StageAnchor anchors_[9];
};

// x = 50 + 130c, depth = 120 + 135r: row 0 holds only columns 1 and 2, rows
// 1..3 columns 0..3.
class LatticeAnchors : public AnchorSet {
 public:
  LatticeAnchors();
  int32_t count() const override { return 14; }
  StageAnchor* anchor(int32_t i) override;
  StageAnchor* at(int32_t column, int32_t row) override;

 private:
  StageAnchor anchors_[14];
};

// The two sets as one of 23 places, the grid's first.
class AnchorPair : public AnchorSet {
 public:
  int32_t count() const override { return 23; }
  StageAnchor* anchor(int32_t i) override;
  // The grid's places, as the grid numbers them.
  StageAnchor* at(int32_t column, int32_t row) override { return grid.at(column, row); }

  GridAnchors grid;
  LatticeAnchors lattice;
};

class BattleSlotGrid : public SceneFigure {
 public:
  BattleSlotGrid();

  // The grid shows no figure of its own: at rest it pushes the background.
  void draw_default(DrawList& list) override;
  void push_figure(DrawList&, const ScenePoint&, int32_t, bool) override {}
  // Drops its own animations and clears the set places (home and front
  // keep theirs).
  void reset() override;

  StageAnchor& home_anchor() { return home_; }
  StageAnchor& front_anchor() { return front_; }
  AnchorPair& anchor_sets() { return sets_; }
  int32_t group_count() const { return 1; }
  AnchorSet* group(int32_t i) { return i == 0 ? &sets_ : nullptr; }
  int32_t anchor_count() const { return 25; }
  // 0 home, 1 front, 2..24 the set places.
  StageAnchor* anchor(int32_t i);

  void set_background(ImageHandle* picture) { background_.picture = picture; }
  PictureSprite& background() { return background_; }

 private:
  StageAnchor home_;
  StageAnchor front_;
  AnchorPair sets_;
  PictureSprite background_;
};
