/*
 * Starts the animation for each thing an enemy does on the scene and returns it, so the caller can
 * wait for it. The animations are members used again for each performance, so a method sets the
 * target, text or path before it starts one. Most run through start_current, while those set up
 * with the striking hero are attached instead. The anchor is where the figure stands now, and
 * reserved is the place it left and can step back to.
 */
#include "battle/enemy_figure.h"

#include "battle/battle_slot_grid.h"
#include "battle/hero_figure.h"

EnemyFigure::EnemyFigure() : attack_hop(&battle_picture(60)) {
  // Each animation member gets its owner from this list, so a new one has to be added here as
  // well.
  for (Animation* a : std::initializer_list<Animation*>{
           &entry, &hit, &popup, &hop_animation, &jump, &retreat, &attack_hop, &attack_piece1, &attack_piece2,
           &flash, &blink, &fly_in, &falling_hop, &attack_timeline, &vanish_timeline, &strike_then_react,
           &stand_with_flash})
    a->owner = this;
  attack_timeline.add(attack_hop, 0, true);
  attack_timeline.add(attack_piece1, 9, false);
  attack_timeline.add(attack_piece2, 13, false);
  vanish_timeline.add(blink, 0, true);
  vanish_timeline.add(fly_in, 15, false);
  vanish_timeline.add(entry, 15, true);
}

void EnemyFigure::push_figure(DrawList& list, const ScenePoint& p, int32_t, bool mirrored) {
  sprite.mirrored = mirrored ? 1 : 0;
  sprite.place(p);
  list.push(sprite);
}

Animation& EnemyFigure::place_at(StageAnchor& target) {
  take_anchor(target, true);
  return start_current(entry);
}

Animation& EnemyFigure::show_hit() {
  // Turns off a number left by show_hit_number, which shares this animation.
  hit.show_number(false, 0);
  return start_current(hit);
}

Animation& EnemyFigure::show_hit_number(int32_t n) {
  hit.show_number(true, n);
  return start_current(hit);
}

Animation& EnemyFigure::step_out(StageAnchor& target) {
  // A reservation is lifted only if it is still this figure's own; one held by another figure
  // stays.
  if (reserved && reserved->reservation == this) reserved->reservation = nullptr;
  // The current anchor has to be kept before jump_to replaces it.
  reserved = anchor;
  if (reserved) reserved->reservation = this;
  return jump_to(target);
}

Waitable& EnemyFigure::step_back() {
  if (!reserved) return ended_animation();
  StageAnchor& home = *reserved;
  if (home.reservation == this) home.reservation = nullptr;
  // Cleared so that a second step_back finds no kept place and returns an ended animation.
  reserved = nullptr;
  return jump_to(home);
}

Animation& EnemyFigure::run_away() {
  if (reserved && reserved->reservation == this) reserved->reservation = nullptr;
  reserved = nullptr;
  const ScenePoint from = position();
  // From x 500 the path ends at x -300, with depth and height unchanged.
  retreat.set_path(from, {from.x - 800, from.depth, from.height});
  return start_current(retreat);
}

Animation& EnemyFigure::react(SceneFigure& reference) {
  switch (kind()) {
    case 1:
    case 34: return start_falling_picture(reference);
    case 4: return start_vanish(reference);
    case 5: return start_attack(reference);
    default: return hop();
  }
}

Animation& EnemyFigure::answer(HeroFigure& striker) {
  switch (kind()) {
    case 2: return say_clang(striker);
    case 5: return stand_and_flash(striker);
    default: return say_ineffective(striker);
  }
}

Animation& EnemyFigure::jump_to(StageAnchor& target) {
  // The start is read before the anchor changes and the rest point after it, so the path leads
  // from the old place to the new one.
  const ScenePoint from = position();
  take_anchor(target, true);
  jump.set_path(from, rest_point());
  return start_current(jump);
}

Animation& EnemyFigure::hop() { return start_current(hop_animation); }

Animation& EnemyFigure::say(const char* text) {
  popup.set_text(text);
  return start_current(popup);
}

Animation& EnemyFigure::say_ineffective(HeroFigure& striker) {
  // say_clang uses the same animation, so a later bounce replaces the striker and text set here.
  strike_then_react.set(striker, *this, "ineffective");
  attach(strike_then_react);
  return strike_then_react;
}

void EnemyFigure::init(int32_t a, int32_t b, int32_t c, int32_t d) {
  sprite.mirrored = 0;
  sprite.shape = a;
  sprite.colour = b;
  sprite.facing = c;
  sprite.kind = d;
  sprite.overlay = 0;
  sprite.overlay_mirrored = 0;
}

int32_t EnemyFigure::placement_class() const {
  // A placement value other than 0 wins. Otherwise shape 4 gives class 2, and a shape outside the
  // table, such as 7, gives class 3.
  if (placement_value() != 0) return placement_value();
  constexpr int32_t BY_SHAPE[6] = {1, 2, 3, 4, 2, 4};
  return shape() >= 0 && shape() < 6 ? BY_SHAPE[shape()] : 3;
}

Animation& EnemyFigure::say_clang(HeroFigure& striker) {
  strike_then_react.set(striker, *this, "CLANG!");
  attach(strike_then_react);
  return strike_then_react;
}

Animation& EnemyFigure::start_flash() { return start_current(flash); }

Animation& EnemyFigure::start_attack(SceneFigure& reference) {
  // Both pieces keep a pointer to the reference figure, so it must be set before the timeline
  // starts and stay alive while the attack runs.
  attack_piece1.reference = &reference;
  attack_piece2.reference = &reference;
  return start_current(attack_timeline);
}

Animation& EnemyFigure::stand_and_flash(HeroFigure& striker) {
  stand_with_flash.set(striker, *this);
  attach(stand_with_flash);
  return stand_with_flash;
}

Animation& EnemyFigure::start_falling_picture(SceneFigure& reference) {
  falling_hop.reference = &reference;
  return start_current(falling_hop);
}

Animation& EnemyFigure::start_vanish(SceneFigure& reference) {
  fly_in.reference = &reference;
  return start_current(vanish_timeline);
}
