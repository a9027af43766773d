/*
 * Turns the current step of an animation into sprites and texts pushed onto a draw list. A
 * collect() call reads the position of the owner or of a reference figure, works out an offset
 * from the step or from the fraction of the run, and pushes the result. The two paired animations
 * push nothing themselves: they lock a hero and an enemy, start an animation on each and poll
 * until those are finished.
 */
#include "battle/figure_animations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "battle/enemy_figure.h"
#include "battle/hero_figure.h"
#include "platform/random.h"
#include "shell/screen.h"

namespace {

// Per-step tables.
constexpr int32_t SHAKE[6] = {5, -4, 3, -2, 1, 0};
constexpr int32_t RISE[6] = {0, 18, 30, 40, 30, 30};
constexpr int32_t HOP[9] = {0, 50, 75, 86, 100, 84, 70, 43, -10};
constexpr int32_t ARC[10] = {0, 100, 150, 175, 200, 200, 175, 150, 100, 0};

// Words and numbers over an enemy stand this far above its point.
constexpr int32_t POPUP_LIFT = 128;

int32_t at_step(const int32_t* table, int32_t size, int32_t s) { return table[std::clamp(s, 0, size - 1)]; }

int32_t trunc_to_int(double v) { return static_cast<int32_t>(std::trunc(v)); }

// Truncates an offset worked out with sines and cosines: a value that is a
// whole number but for rounding in the last bits (100 cos 120 degrees comes
// out as -49.99999999999998) counts as that whole number.
int32_t trunc_trig(double v) {
  const double whole = std::round(v);
  return std::fabs(v - whole) < 1e-9 ? static_cast<int32_t>(whole) : trunc_to_int(v);
}

ScenePoint raised(const ScenePoint& p, int32_t dx, int32_t dheight) { return {p.x + dx, p.depth, p.height + dheight}; }

// The lift is taken off the screen y only. The depth key still comes from p, so a rising text
// keeps the same key.
void push_text(DrawList& list, FloatingText& text, const char* words, const ScenePoint& p, int32_t lift) {
  text.text = words;
  text.x = p.x;
  text.y = scene_screen_y(p) - lift;
  text.key = scene_depth_key(p);
  list.push(text);
}

void push_picture(DrawList& list, PictureSprite& picture, const ScenePoint& p) {
  picture.place(p);
  list.push(picture);
}

}  // namespace

// A byte of 0x80 or more is taken with the one after it as one character. Fifteen such characters
// fill 30 bytes; a sixteenth would need 32 where 31 are allowed, so the copy ends at 30. Null text
// gives an empty buffer.
void copy_popup_text(char (&buffer)[POPUP_TEXT_SIZE], const char* text) {
  int32_t n = 0;
  for (const char* p = text ? text : ""; *p;) {
    const bool two_byte = static_cast<uint8_t>(*p) >= 0x80;
    // Taking two bytes here would copy the terminator and step past the end of the text.
    if (two_byte && p[1] == 0) break;
    const int32_t size = two_byte ? 2 : 1;
    if (n + size > POPUP_TEXT_SIZE - 1) break;
    for (int32_t i = 0; i < size; ++i) buffer[n++] = *p++;
  }
  buffer[n] = 0;
}

// ---- The hero's poses and hits ---------------------------------------------------

HeroPoseAnimation::HeroPoseAnimation(int32_t steps, int32_t early_pose, int32_t late_pose, ImageHandle* shown)
    : TimedAnimation(steps), early_pose(early_pose), late_pose(late_pose), picture(shown) {}

void HeroPoseAnimation::collect(DrawList& list) {
  const ScenePoint p = owner->position();
  const int32_t s = step_index();
  // Pushed before the hero, so that on a tie it is drawn over him.
  if (picture.picture && s >= 3) push_picture(list, picture, p);
  // The hero's swing, built with 5 steps and poses 1 and 2, shows pose 1 on steps 0 to 2 and pose
  // 2 on steps 3 and 4.
  owner->push_figure(list, p, s < 3 ? early_pose : late_pose, false);
}

void HitAnimation::show_number(bool with_number, int32_t n) {
  has_number = with_number;
  if (with_number) std::snprintf(number, sizeof number, "%d", n);
}

void HitAnimation::collect(DrawList& list) {
  const ScenePoint p = owner->position();
  const int32_t s = step_index();
  owner->push_figure(list, raised(p, at_step(SHAKE, 6, s), 0), 3, false);
  // The number rises from the unshaken point, so it climbs straight while the figure shakes. With
  // the hero's lift of 300 it stands 340 up at step 3.
  if (has_number) push_text(list, text, number, p, lift + at_step(RISE, 6, s));
}

void TextPopup::collect(DrawList& list) {
  const ScenePoint p = owner->position();
  owner->collect_idle(list);
  push_text(list, text, words, p, POPUP_LIFT + at_step(RISE, 6, step_index()));
}

// ---- Hops and the entry -------------------------------------------------------------

HopAnimation::HopAnimation(ImageHandle* under) : TimedAnimation(9), picture(under) {}

void HopAnimation::collect(DrawList& list) {
  const ScenePoint p = raised(owner->position(), 0, at_step(HOP, 9, step_index()));
  owner->push_figure(list, p, 0, false);
  // Pushed after the figure: drawn under it on a tie.
  if (picture.picture) push_picture(list, picture, p);
}

void EntryAnimation::collect(DrawList& list) {
  const ScenePoint p = owner->position();
  const int32_t l = length();
  // The inner max keeps the upper bound from falling below 0 when the length is 0, which
  // std::clamp does not allow.
  const int32_t c = std::clamp(counter, 0, std::max(l - 1, 0));
  // The way across goes by ticks, the height by steps. With a length of 40, tick 20 gives 250,
  // half way, and the last tick 39 gives 487, still 13 pixels short. Length 0 puts the figure at
  // its place instead of dividing by zero.
  const int32_t x = l > 0 ? c * 500 / l : 500;
  owner->push_figure(list, {p.x - 500 + x, p.depth, p.height + at_step(ARC, 10, step_index())}, 0, false);
}

// ---- The enemies' attack pictures ------------------------------------------------------

AttackPiece::AttackPiece(int32_t piece) : TimedAnimation(4), piece(piece), picture(&battle_picture(146)) {}

void AttackPiece::collect(DrawList& list) {
  if (!reference) return;
  const ScenePoint r = reference->position();
  const double f = fraction();
  // In x and height from the reference, piece 1 falls from (150, 600) to (50, 400) as the fraction
  // goes from 0 to 1. The other piece starts at that end point and falls to (150, 300).
  if (piece == 1) {
    push_picture(list, picture, {r.x + 150 - trunc_to_int(100 * f), r.depth + 200, r.height + 600 - trunc_to_int(200 * f)});
  } else {
    push_picture(list, picture, {r.x + 50 + trunc_to_int(100 * f), r.depth + 200, r.height + 400 - trunc_to_int(100 * f)});
  }
}

FlashAnimation::FlashAnimation() : TimedAnimation(15), picture(&battle_picture(60)) {}

void FlashAnimation::collect(DrawList& list) {
  // On a tie the earlier push is drawn on top, so the figure has to go in before the picture
  // behind it.
  owner->draw_default(list);
  push_picture(list, picture, owner->position());
}

void BlinkAnimation::collect(DrawList& list) {
  const int32_t s = step_index();
  if (s == 1 || s == 3 || s == 6 || s == 10) owner->draw_default(list);
}

FlyInAnimation::FlyInAnimation() : TimedAnimation(8), picture(&battle_picture(147)) {}

void FlyInAnimation::collect(DrawList& list) {
  if (!reference) return;
  // Wing up, wing down: a new picture on every frame drawn.
  picture.picture = &battle_picture(frame % 2 == 0 ? 147 : 148);
  frame = (frame + 1) % 2;
  const ScenePoint r = reference->position();
  push_picture(list, picture, {r.x - 800 + trunc_to_int(800 * fraction()), r.depth, r.height + 200});
}

FallingPictureHop::FallingPictureHop() : TimedAnimation(12), picture(&battle_picture(143)) {}

ScenePoint FallingPictureHop::picture_point(const ScenePoint& from, const ScenePoint& at) const {
  // The picture starts moving after four steps and lands 200 pixels above
  // the reference a little before the hop is over; it waits there.
  const double f = std::clamp(static_cast<double>(g_ticks_per_step) * (counter - 4 * g_ticks_per_step) / (length() - 4),
                              0.0, 1.0);
  const ScenePoint start = {from.x - 400, from.depth, from.height + 600};
  const ScenePoint end = {at.x, at.depth, at.height + 200};
  return {start.x + trunc_to_int((end.x - start.x) * f), start.depth + trunc_to_int((end.depth - start.depth) * f),
          start.height + trunc_to_int((end.height - start.height) * f)};
}

void FallingPictureHop::collect(DrawList& list) {
  const ScenePoint p = owner->position();
  const int32_t s = step_index();
  // The hop table has 9 entries and the animation 12 steps: for the last three the figure is back
  // at rest.
  if (s < 9) {
    owner->push_figure(list, raised(p, 0, at_step(HOP, 9, s)), 0, false);
  } else {
    owner->draw_default(list);
  }
  if (reference && counter > 3 * g_ticks_per_step) push_picture(list, picture, picture_point(p, reference->position()));
}

// ---- Paired animations ---------------------------------------------------------------

void StrikeThenReact::set(HeroFigure& striker_figure, EnemyFigure& target_figure, const char* word) {
  striker = &striker_figure;
  target = &target_figure;
  // Only the pointer is kept, and it is used when the swing ends, so the text must live until
  // then.
  parameter = word;
}

void StrikeThenReact::on_start() {
  striker->lock = this;
  target->lock = this;
  current_step = &striker->show_swing();
  phase = 0;
}

void StrikeThenReact::tick() {
  if (!current_step->is_finished()) return;
  if (phase == 0) {
    current_step = &target->say(parameter);
    phase = 1;
    // A word that is over at once ends the pair on this same tick.
    if (!current_step->is_finished()) return;
  }
  finish();
}

void StrikeThenReact::on_detach() {
  // Only a lock still held by this pair is cleared; one that another animation has taken since
  // stays.
  if (striker && striker->lock == this) striker->lock = nullptr;
  if (target && target->lock == this) target->lock = nullptr;
}

void ParallelAnimations::set(HeroFigure& striker, EnemyFigure& target) {
  first_figure = &striker;
  second_figure = &target;
}

void ParallelAnimations::on_start() {
  // The casts are unchecked and rely on set() putting the hero first and the enemy second.
  auto& striker = static_cast<HeroFigure&>(*first_figure);
  auto& target = static_cast<EnemyFigure&>(*second_figure);
  striker.lock = this;
  target.lock = this;
  first_step = &striker.show_stand();
  second_step = &target.start_flash();
}

void ParallelAnimations::tick() {
  if (first_step->is_finished() && second_step->is_finished()) finish();
}

void ParallelAnimations::on_detach() {
  for (SceneFigure* f : {first_figure, second_figure})
    if (f && f->lock == this) f->lock = nullptr;
}

// ---- Idle behaviours -------------------------------------------------------------------

void PoseIdle::collect(DrawList& list) { owner->push_figure(list, owner->position(), pose, false); }

OrbitIdle::OrbitIdle() {
  for (FigureSprite& slime : slimes) slime.look = FigureSprite::Look::SMALL_SLIME;
}

void OrbitIdle::begin(int32_t colour) {
  constexpr int32_t MIXED[3] = {4, 3, 2};
  for (int32_t k = 0; k < 3; ++k) {
    slimes[k].colour = colour == 0 ? MIXED[k] : colour;
    mirrored[k] = random_range(2) == 1 ? 1 : 0;
  }
  phase = 0;
}

void OrbitIdle::collect(DrawList& list) {
  const ScenePoint p = owner->position();
  owner->push_figure(list, p, 7, false);
  const ScenePoint centre = {p.x + 15, p.depth, p.height + 250};
  for (int32_t k = 0; k < 3; ++k) {
    // The slimes are 120 degrees apart. At phase 0 they stand at (0, 100), (86, -50) and (-86,
    // -50) in x and depth from the centre; their height does not change.
    const double theta = phase + k * 2 * std::numbers::pi / 3;
    slimes[k].mirrored = mirrored[k];
    slimes[k].place({centre.x + trunc_trig(100 * std::sin(theta)), centre.depth + trunc_trig(100 * std::cos(theta)),
                     centre.height});
    list.push(slimes[k]);
  }
}

// Adds 15 degrees over one step's ticks, so a turn takes 24 steps. The phase need not be wrapped,
// as sine and cosine repeat.
void OrbitIdle::tick() { phase += (std::numbers::pi / 12) / g_ticks_per_step; }
