#pragma once
// Captions that float over the battle scene: a word balloon above an enemy,
// a picture with a vertical caption, a label that slides into place. A
// visual element knows its size and where it should stand, slides there
// along a quarter-ellipse in ten steps, and draws itself with (x, y) as its
// bottom-centre point. The answer activities derive their question elements
// from it; the caption classes below are the ones the shell draws itself.

#include <cstdint>

#include "shell/scene_object.h"
#include "shell/sized_element.h"

// A caption standing over a scene object keeps its right end at or left of
// this column.
inline constexpr int32_t CAPTION_RIGHT_LIMIT = 784;

class VisualElement : public PositionedElement {
 public:
  // The bottom-centre point: where the slide has got to, or the goal.
  int32_t x() const override;
  int32_t y() const override;
  int32_t left() const override { return x() - width() / 2; }
  int32_t top() const override { return y() - height(); }
  int32_t right() const override { return x() + width() / 2; }
  int32_t bottom() const override { return y(); }

  // Draws with (x, y) as the bottom-centre point.
  virtual void draw(int32_t x, int32_t y) = 0;
  // Follows a scene object (and stops sliding); null frees the element.
  virtual void attach(const SceneObject* object);
  // Starts a slide from where the element stands now.
  virtual void begin_slide();
  virtual int32_t default_offset_x() const { return -112; }
  virtual int32_t default_offset_y() const { return 150; }
  // Slides to stand beside another element, by the default offsets.
  virtual void slide_to_element(const VisualElement* other);
  virtual int32_t slide_offset_x() const { return default_offset_x(); }
  virtual int32_t slide_offset_y() const { return default_offset_y(); }
  // Slides to a fixed point, by the slide offsets.
  virtual void slide_to_point(int32_t px, int32_t py);
  virtual void set_offset(int32_t dx, int32_t dy);
  // Where the element is headed before the goal rules apply.
  virtual int32_t target_x() const;
  virtual int32_t target_y() const;
  // Where the slide ends: left of the anchor element, and never with the
  // top above the canvas.
  virtual int32_t goal_x() const;
  virtual int32_t goal_y() const;
  virtual int32_t slide_steps() const { return 10; }
  virtual bool sliding() const;
  virtual void draw_here() { draw(x(), y()); }
  // Lets the element lay out an answer field under itself; plain captions
  // have nothing to lay out.
  virtual void attach_below(SizedElement* field);
  // One slide step; answers whether the element was sliding.
  virtual bool advance();
  virtual void set_text(const char* new_text);

  const SceneObject* target = nullptr;   // followed while set
  const VisualElement* anchor = nullptr;  // stood beside while set
  int32_t base_x = 0;
  int32_t base_y = 0;
  int32_t offset_x = 0;
  int32_t offset_y = 0;
  int32_t start_x = 0;
  int32_t start_y = 0;
  int32_t step = 10;             // a new element stands at its goal
  const char* text = nullptr;    // EUC-JP, not owned
};

// A caption in a word balloon of 48-pixel glyphs, in one of the three
// balloon styles of the interface sprite set (1, 2 or 3).
class BalloonCaption : public VisualElement {
 public:
  explicit BalloonCaption(int32_t style) : style(style) {}

  int32_t width() const override;
  int32_t height() const override { return 96; }
  void draw(int32_t x, int32_t y) override;

  int32_t style;
};

// A framed picture with the caption written down it in 48-pixel glyphs:
// the square 96 x 96 frame or the tall 160 x 100 one.
class PictureCaption : public VisualElement {
 public:
  enum class Frame { SQUARE, TALL };
  explicit PictureCaption(Frame frame) : frame(frame) {}

  int32_t width() const override { return frame == Frame::SQUARE ? 96 : 160; }
  int32_t height() const override { return frame == Frame::SQUARE ? 96 : 100; }
  void draw(int32_t x, int32_t y) override;

  Frame frame;
};
