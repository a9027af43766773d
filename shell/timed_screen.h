#pragma once
// Screens that end by themselves after a number of logic ticks: the
// transitions. Before a change of scene the old scene is drawn into picture
// A and the new one into picture B; the timed screen then blends, wipes or
// animates from A to B for its duration and hands the top back to the
// screen below. Every frame is computed in software over the whole
// 800x600 picture.

#include <cstdint>

#include "platform/image.h"
#include "shell/screen.h"

// A (the old scene), B (the new scene) and the picture blends are built in.
extern CanvasImage g_snapshot_from;
extern CanvasImage g_snapshot_to;
extern CanvasImage g_snapshot_work;
// Makes the three snapshots' surfaces where they are missing: the start-up
// does it, and a transition run by a program that skipped it does it first.
bool create_snapshots();

// Draws a screen (its stack and its children) into a picture instead of
// the canvas. Nothing is presented.
void render_into_snapshot(ScreenBase& screen, Image& picture);

// The black scene a fade to black goes to.
class BackgroundScreen : public ScreenBase {
 public:
  BackgroundScreen();
  void draw() override;
};

class TimedScreen : public ScreenBase {
 public:
  TimedScreen() { reset_screen_state(); }

  // B is the target drawn, or else the parent; with neither, no picture is
  // touched. The timed screen becomes the top without entering and with no
  // listener; A is whatever was drawn into it before.
  virtual void run(ScreenBase* parent, ScreenBase* target = nullptr);
  // Draws `from` (when given) into A, then runs over parent towards `to`.
  void start_cross_fade(ScreenBase* from, ScreenBase* parent, ScreenBase* to);
  void render_from(ScreenBase& screen);
  // The parent becomes the top again; nobody is told.
  virtual void finish();
  virtual int32_t duration() const = 0;
  virtual void step() {}

  // One more tick; on the duration's tick the screen hands over.
  void update() override;

  ScreenBase* parent = nullptr;
  int32_t counter = 0;
  ScreenBase* from_screen = nullptr;
};

// Blend weight of the second picture, 0..256, for t of d: 256 t / d
// truncated, clamped to both ends.
int32_t blend_weight(int32_t t, int32_t d);

// A blends into B.
class CrossFade : public TimedScreen {
 public:
  explicit CrossFade(int32_t ticks = 0) : ticks(ticks) {}
  int32_t duration() const override { return ticks; }
  void draw() override;
  int32_t ticks;
};

// A fades to a colour over the first half, the colour to B over the second.
class ColourFade : public TimedScreen {
 public:
  ColourFade(int32_t half = 0, uint32_t colour = 0) : half(half), colour(colour) {}
  int32_t duration() const override { return 2 * half; }
  void draw() override;
  int32_t half;
  uint32_t colour;  // 0x00RRGGBB
};

// B comes up out of a colour.
class FadeIn : public TimedScreen {
 public:
  FadeIn(int32_t ticks = 0, uint32_t colour = 0) : ticks(ticks), colour(colour) {}
  int32_t duration() const override { return ticks; }
  void draw() override;
  int32_t ticks;
  uint32_t colour;  // 0x00RRGGBB
};

// B rises from the bottom over A.
class BottomUpWipe : public TimedScreen {
 public:
  explicit BottomUpWipe(int32_t ticks = 0) : ticks(ticks) {}
  int32_t duration() const override { return ticks; }
  void draw() override;
  int32_t ticks;
};

// The opening of a battle: the swoop picture sweeps down over A for 40
// ticks, then B is uncovered from the bottom behind it for 50.
class Swoop : public TimedScreen {
 public:
  static constexpr int32_t FIRST_PHASE = 40;
  static constexpr int32_t SECOND_PHASE = 50;
  int32_t duration() const override { return FIRST_PHASE + SECOND_PHASE; }
  void draw() override;

  // Where the swoop picture stands at tick t, and the row from which B
  // shows (600: A whole; 0: B whole).
  struct Frame {
    int32_t x, y, boundary;
  };
  static Frame frame_at(int32_t t);
};

// Triangles with their apex up grow in the cells of a staggered grid until
// B covers A.
class GrowingTriangles : public TimedScreen {
 public:
  // Cells narrower than 2 pixels make no grid; they are taken as 2.
  GrowingTriangles(int32_t ticks = 0, int32_t cell = 40) : ticks(ticks), cell(cell) {}
  int32_t duration() const override { return ticks; }
  void draw() override;
  // Whether pixel (x, y) shows B at tick t of d with cells of size s.
  static bool shows_second(int32_t x, int32_t y, int32_t t, int32_t d, int32_t s);
  int32_t ticks;
  int32_t cell;
};

// Rows 0..boundary - 1 of A and the rest of B into the work picture, then
// onto the canvas.
void draw_split(int32_t boundary);
// draw_split at (n - k) x 600 / n.
void draw_wipe(int32_t k, int32_t n);
