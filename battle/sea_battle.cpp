/*
 * Gives the battle scene its sea form. Enemies rise out of the water onto their anchors, dip below
 * the straight line when they jump, and flee to the left. The figure methods choose the end points
 * and start the animations, which then work out each tick's position from their counter. The grid
 * adds the water cells and two fixed pictures, and the factory at the end joins grid and cast.
 */
#include "battle/sea_battle.h"

#include <cmath>

#include "battle/battle_cast.h"
#include "battle/battle_slot_grid.h"
#include "platform/game_graphics.h"
#include "shell/screen.h"

namespace {

// bzl.wad: the sea backdrop, the water cell and the two pictures.
constexpr uint32_t SEA_BACKDROP = 1;
constexpr uint32_t WATER_CELL = 9;
constexpr uint32_t SEA_BEHIND = 206;
constexpr uint32_t SEA_IN_FRONT = 207;
constexpr int32_t CELL_KEY = 2147483646;  // behind everything but the backdrop

}  // namespace

// --- animations -------------------------------------------------------------------

int32_t SeaEntryAnimation::lowered_at(int32_t t) const {
  // The length is a divisor below, so it must be above 0. Multiplying before dividing keeps the
  // integer steps fine.
  const int32_t l = length();
  if (t < 0) t = 0;
  if (t > l) t = l;
  return DEPTH_BELOW - DEPTH_BELOW * t / l;
}

void SeaEntryAnimation::collect(DrawList& list) {
  if (owner == nullptr) return;
  // Measured from the resting point, so the rise ends exactly where the figure will stand.
  ScenePoint p = owner->rest_point();
  p.height -= lowered_at(counter);
  owner->push_figure(list, p, 0, false);
}

void SeaJumpAnimation::set_path(const ScenePoint& start_point, const ScenePoint& end_point) {
  from = start_point;
  to = end_point;
}

void SeaJumpAnimation::start() {
  const double dx = to.x - from.x;
  const double dz = to.depth - from.depth;
  const double dh = to.height - from.height;
  const double across = std::trunc(std::sqrt(dx * dx + dz * dz));
  const double d = std::trunc(std::sqrt(across * across + dh * dh));
  // Longer jumps go faster. At one tick per step, 250 units at speed 30 take 8 ticks, and 410
  // units at speed 32 take 13.
  const double speed = (d <= 250 ? 30.0 : (d - 250) / 80 + 30) / g_ticks_per_step;
  ticks_ = static_cast<int32_t>(std::trunc(d / speed + 0.5));
  TimedAnimation::start();
  // A jump of almost no distance rounds to 0 ticks and is finished at once; point_at() then gives
  // the end point without dividing by zero.
  if (ticks_ <= 0) finish();
}

ScenePoint SeaJumpAnimation::point_at(int32_t t) const {
  if (ticks_ <= 0) return to;
  if (t < 0 || t > ticks_) t = ticks_ - 1;
  const double q = static_cast<double>(t) / ticks_;
  const double rate = 10.0 / g_ticks_per_step;
  // The dip grows to the middle and shrinks back to 0, so both ends lie on the path. At one tick
  // per step a jump of 13 ticks is 60 down at ticks 6 and 7 and 50 at tick 8; longer jumps stop at
  // 64.
  double dip = rate * (t <= ticks_ / 2 ? t : ticks_ - t);
  if (dip > 64) dip = 64;
  return {from.x + static_cast<int32_t>(std::trunc((to.x - from.x) * q)),
          from.depth + static_cast<int32_t>(std::trunc((to.depth - from.depth) * q)),
          from.height + static_cast<int32_t>(std::trunc((to.height - from.height) * q)) -
              static_cast<int32_t>(std::trunc(dip + 0.5))};
}

bool SeaJumpAnimation::position(const SceneFigure& figure, ScenePoint& out) const {
  // Other figures get no point from this jump and fall back to their resting place.
  if (&figure != owner) return false;
  out = point_at(counter);
  return true;
}

void SeaJumpAnimation::collect(DrawList& list) {
  if (owner != nullptr) owner->push_figure(list, point_at(counter), 0, to.x < from.x);
}

// --- figures ----------------------------------------------------------------------

SeaEnemyFigure::SeaEnemyFigure() {
  sea_entry.owner = this;
  sea_jump.owner = this;
}

Animation& SeaEnemyFigure::place_at(StageAnchor& target) {
  take_anchor(target, true);
  return start_current(sea_entry);
}

Animation& SeaEnemyFigure::jump_to(StageAnchor& target) {
  // Read before take_anchor(), which replaces the anchor and the offsets. If a jump is still
  // running, this is its point in mid-path, so the new one continues from there.
  const ScenePoint start_point = position();
  take_anchor(target, true);
  // The path must be set before the start, which derives the number of ticks from it.
  sea_jump.set_path(start_point, rest_point());
  return start_current(sea_jump);
}

Animation& SeaEnemyFigure::run_away() {
  // Only the reservation is given up. The figure stays the occupant of its anchor until release()
  // or another take_anchor().
  if (reserved && reserved->reservation == this) reserved->reservation = nullptr;
  reserved = nullptr;
  const ScenePoint start_point = position();
  // At one tick per step these 800 units take 22 ticks, and the leftward path draws the figure
  // mirrored.
  sea_jump.set_path(start_point, {start_point.x - 800, start_point.depth, start_point.height});
  return start_current(sea_jump);
}

// --- the ground -------------------------------------------------------------------

SeaSlotGrid::SeaSlotGrid() {
  for (int32_t r = 0; r < ROWS; ++r) {
    for (int32_t c = 0; c < COLUMNS; ++c) {
      PictureSprite& cell = cells[static_cast<size_t>(r * COLUMNS + c)];
      cell.picture = &g_plain_pictures[WATER_CELL - FIRST_PLAIN_PICTURE];
      // Bottom-centred on the cell's square.
      cell.x = cell_x(r, c) + CELL / 2;
      cell.y = cell_y(r) + CELL;
      cell.key = CELL_KEY;
    }
  }
  behind.picture = &g_extra_pictures[SEA_BEHIND - FIRST_EXTRA_PICTURE];
  in_front.picture = &g_extra_pictures[SEA_IN_FRONT - FIRST_EXTRA_PICTURE];
  behind.x = in_front.x = 672;
  behind.y = in_front.y = 600;
  // Higher keys lie further back. A drawable with key 236, which a depth of 500 gives, falls
  // between the two pictures.
  behind.key = 237;
  in_front.key = 235;
  set_background(&g_enlarged_pictures[SEA_BACKDROP].x4);
}

// Each row is shifted 4 further left than the one before, wrapping at the cell width, so the water
// cells do not line up in columns.
int32_t SeaSlotGrid::cell_x(int32_t row, int32_t column) { return -((4 * row) % CELL) + CELL * column; }

void SeaSlotGrid::draw_default(DrawList& list) {
  BattleSlotGrid::draw_default(list);
  for (PictureSprite& cell : cells) list.push(cell);
  list.push(behind);
  list.push(in_front);
}

std::unique_ptr<BattlePresentation> make_sea_presentation() {
  // Each call builds a separate grid and cast, which the returned presentation owns.
  return std::make_unique<BattlePresentation>(std::make_unique<SeaSlotGrid>(),
                                              std::make_unique<FigureCast<SeaEnemyFigure, SeaMarkerFigure>>());
}
