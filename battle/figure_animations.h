#pragma once
// The animations and idle behaviours that show the scene's figures: hits
// that shake the figure under a rising number, word popups, hops, the entry
// arc from the left, the pictures of the enemies' attacks, and the two
// paired animations that hold a striker and its target together. Each
// draws, on every frame, from its figure's position and its own step.

#include <cstdint>

#include "battle/animation.h"
#include "battle/draw_list.h"
#include "battle/figure_sprite.h"
#include "battle/scene_figure.h"

class EnemyFigure;
class HeroFigure;

// Texts of the popups and numbers: at most 31 bytes and the terminator.
inline constexpr int32_t POPUP_TEXT_SIZE = 32;

// Copies text into a popup buffer, cut at the last whole character that
// fits; a lead byte without its second byte ends the copy.
void copy_popup_text(char (&buffer)[POPUP_TEXT_SIZE], const char* text);

// The hero in one pose for the first three steps and another after, with a
// picture over him from step 3 on when it has one.
class HeroPoseAnimation : public TimedAnimation {
 public:
  HeroPoseAnimation(int32_t steps, int32_t early_pose, int32_t late_pose, ImageHandle* picture = nullptr);
  void collect(DrawList& list) override;

  int32_t early_pose;
  int32_t late_pose;
  PictureSprite picture;
};

// The figure shaken from side to side (the hero in pose 3), optionally
// under a rising number `lift` pixels above its point.
class HitAnimation : public TimedAnimation {
 public:
  explicit HitAnimation(int32_t lift) : TimedAnimation(6), lift(lift) {}

  void show_number(bool with_number, int32_t n);
  void collect(DrawList& list) override;

  int32_t lift;
  bool has_number = false;
  char number[POPUP_TEXT_SIZE] = {};
  FloatingText text;
};

// A word rising over the figure, which is shown as it would be without it.
class TextPopup : public TimedAnimation {
 public:
  TextPopup() : TimedAnimation(6) {}

  void set_text(const char* new_text) { copy_popup_text(words, new_text); }
  void collect(DrawList& list) override;

  char words[POPUP_TEXT_SIZE] = {};
  FloatingText text;
};

// A hop up and back down; the attack hop adds a picture under the figure.
class HopAnimation : public TimedAnimation {
 public:
  explicit HopAnimation(ImageHandle* under = nullptr);
  void collect(DrawList& list) override;

  PictureSprite picture;
};

// The figure arcs in from 500 pixels left of its place.
class EntryAnimation : public TimedAnimation {
 public:
  EntryAnimation() : TimedAnimation(10) {}
  void collect(DrawList& list) override;
};

// One of the two pieces of picture 146 that strike the reference figure.
class AttackPiece : public TimedAnimation {
 public:
  explicit AttackPiece(int32_t piece);
  void collect(DrawList& list) override;

  int32_t piece;  // 1 or 2
  SceneFigure* reference = nullptr;
  PictureSprite picture;
};

// The figure at rest over picture 60.
class FlashAnimation : public TimedAnimation {
 public:
  FlashAnimation();
  void collect(DrawList& list) override;

  PictureSprite picture;
};

// The figure at rest, shown only on steps 1, 3, 6 and 10.
class BlinkAnimation : public TimedAnimation {
 public:
  BlinkAnimation() : TimedAnimation(15) {}
  void collect(DrawList& list) override;
};

// Pictures 147 and 148, one each frame, flying in from 800 pixels left of
// the reference figure, 200 pixels up.
class FlyInAnimation : public TimedAnimation {
 public:
  FlyInAnimation();
  void collect(DrawList& list) override;

  SceneFigure* reference = nullptr;
  PictureSprite picture;
  int32_t frame = 0;
};

// A hop, then picture 143 falling from high up on the left of the figure
// onto the reference figure.
class FallingPictureHop : public TimedAnimation {
 public:
  FallingPictureHop();
  void collect(DrawList& list) override;
  // The picture's path from the figure's point to the reference's.
  ScenePoint picture_point(const ScenePoint& from, const ScenePoint& at) const;

  SceneFigure* reference = nullptr;
  PictureSprite picture;
};

// The striker swings; once the swing is over the target says a word. Both
// figures are held until the word is gone.
class StrikeThenReact : public Animation {
 public:
  void set(HeroFigure& striker_figure, EnemyFigure& target_figure, const char* word);
  void on_start() override;
  void tick() override;

  Animation* current_step = nullptr;
  HeroFigure* striker = nullptr;
  EnemyFigure* target = nullptr;
  const char* parameter = nullptr;
  int32_t phase = 0;

 protected:
  void on_detach() override;
  void on_finish() override { detach(); }
};

// The striker's stand and the target's flash together, both figures held
// until both are over.
class ParallelAnimations : public Animation {
 public:
  void set(HeroFigure& striker, EnemyFigure& target);
  void on_start() override;
  void tick() override;

  Animation* first_step = nullptr;
  Animation* second_step = nullptr;
  SceneFigure* first_figure = nullptr;
  SceneFigure* second_figure = nullptr;

 protected:
  void on_detach() override;
  void on_finish() override { detach(); }
};

// The hero standing in one pose.
class PoseIdle : public IdleBehaviour {
 public:
  explicit PoseIdle(int32_t pose) : pose(pose) {}
  void collect(DrawList& list) override;

  int32_t pose;
};

// The hero in pose 7 with three small slimes circling him, a full turn
// every 96 ticks.
class OrbitIdle : public IdleBehaviour {
 public:
  OrbitIdle();
  void collect(DrawList& list) override;
  void tick() override;
  // Frames from a colour (4, 3 and 2 for colour 0), phase 0, and each slime
  // mirrored or not at even odds.
  void begin(int32_t colour);

  FigureSprite slimes[3];
  double phase = 0;
  int32_t mirrored[3] = {};
};
