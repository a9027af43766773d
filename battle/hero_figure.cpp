/*
 * Keeps the hero's one sprite, his animations and his idle poses, and switches between them. The
 * one-shot show methods start a member animation as the current one; idle is a plain pointer to a
 * member, and null means none.
 */
#include "battle/hero_figure.h"

#include "battle/battle_slot_grid.h"

HeroFigure::HeroFigure()
    : swing(5, 1, 2), short_pose(3, 1, 1), stand(15, 1, 0, &battle_picture(179)) {
  orbit.init(*this);
  pose5.init(*this);
  pose6.init(*this);
  pose9.init(*this);
  // The animations read their owner when drawing, so it is set before any can start.
  swing.owner = short_pose.owner = stand.owner = hit.owner = this;
}

int32_t HeroFigure::width() const { return battle_picture(184).width(); }

int32_t HeroFigure::height() const { return battle_picture(184).height(); }

void HeroFigure::push_figure(DrawList& list, const ScenePoint& p, int32_t pose, bool) {
  sprite.pose = pose;
  sprite.place(p);
  list.push(sprite);
}

void HeroFigure::place_home(BattleSlotGrid& grid, int32_t outfit, int32_t weapon) {
  set_appearance(outfit, weapon);
  take_anchor(grid.home_anchor(), false);
}

void HeroFigure::set_appearance(int32_t outfit, int32_t weapon) {
  sprite.outfit = outfit;
  sprite.weapon = weapon;
}

Animation& HeroFigure::show_stand() { return start_current(stand); }

Animation& HeroFigure::show_swing() { return start_current(swing); }

Animation& HeroFigure::show_short_pose() { return start_current(short_pose); }

Animation& HeroFigure::show_hit() {
  // Both hits share one animation; this takes away the number of an earlier one.
  hit.show_number(false, 0);
  return start_current(hit);
}

Animation& HeroFigure::show_hit_number(int32_t n) {
  hit.show_number(true, n);
  return start_current(hit);
}

void HeroFigure::show_orbit(int32_t colour) {
  idle = &orbit;
  orbit.begin(colour);
}
