#include "shell/visual_element.h"

#include <cmath>
#include <numbers>

#include "platform/text.h"
#include "platform/ui_sprite_set.h"

// ---- VisualElement ----------------------------------------------------------

namespace {

// 360 - 232: an attached element stands on screen y 232 + depth / 2 -
// elevation.
constexpr int32_t ATTACHED_LIFT = 128;

}  // namespace

int32_t VisualElement::x() const {
  if (!sliding()) return goal_x();
  const double s = static_cast<double>(step) / slide_steps() * (std::numbers::pi / 2);
  // Slow in x at first and quick at the end: with y the path is a quarter
  // ellipse.
  return goal_x() - static_cast<int32_t>((goal_x() - start_x) * std::cos(s));
}

int32_t VisualElement::y() const {
  if (!sliding()) return goal_y();
  const double s = static_cast<double>(step) / slide_steps() * (std::numbers::pi / 2);
  return start_y + static_cast<int32_t>((goal_y() - start_y) * std::sin(s));
}

void VisualElement::attach(const SceneObject* object) {
  target = object;
  anchor = nullptr;
}

void VisualElement::begin_slide() {
  start_x = x();
  start_y = y();
  step = 1;
  target = nullptr;
}

void VisualElement::slide_to_element(const VisualElement* other) {
  begin_slide();
  anchor = other;
  offset_x = default_offset_x();
  offset_y = default_offset_y();
}

void VisualElement::slide_to_point(int32_t px, int32_t py) {
  begin_slide();
  anchor = nullptr;
  base_x = px;
  base_y = py;
  offset_x = slide_offset_x();
  offset_y = slide_offset_y();
}

void VisualElement::set_offset(int32_t dx, int32_t dy) {
  offset_x = dx;
  offset_y = dy;
}

int32_t VisualElement::target_x() const {
  if (target) {
    // Centred over the object, kept left of the caption limit.
    const int32_t centre = target->scene_point().x;
    return centre + width() / 2 > CAPTION_RIGHT_LIMIT ? CAPTION_RIGHT_LIMIT - width() / 2 : centre;
  }
  return (anchor ? anchor->x() : base_x) + offset_x - width() / 2;
}

int32_t VisualElement::target_y() const {
  // Over the object: on the line 128 pixels above its ground point, the top
  // of a figure of the scene.
  if (target) return scene_screen_y(target->scene_point()) - ATTACHED_LIFT;
  return (anchor ? anchor->y() : base_y) + offset_y;
}

int32_t VisualElement::goal_x() const {
  const int32_t tx = target_x();
  if (anchor && tx + width() / 2 > anchor->left()) return anchor->left() - width();
  return tx;
}

int32_t VisualElement::goal_y() const {
  // A goal that would put the top above the canvas is held with the top on
  // the canvas's first row.
  const int32_t ty = target_y();
  return ty < height() ? height() : ty;
}

bool VisualElement::sliding() const { return target == nullptr && step < slide_steps(); }

void VisualElement::attach_below(SizedElement*) {}

bool VisualElement::advance() {
  if (!sliding()) return false;
  ++step;
  return true;
}

void VisualElement::set_text(const char* new_text) { text = new_text; }

// ---- BalloonCaption ---------------------------------------------------------

int32_t BalloonCaption::width() const { return caption_length(text) + 48; }

void BalloonCaption::draw(int32_t x, int32_t y) {
  if (!text || !g_ui_sprite_set) return;
  HorizontalThreePiece* balloons[3] = {&g_ui_sprite_set->balloon1, &g_ui_sprite_set->balloon2,
                                       &g_ui_sprite_set->balloon3};
  if (style < 1 || style > 3) return;
  balloons[style - 1]->draw_balloon(x, y, text);
}

// ---- PictureCaption ---------------------------------------------------------

void PictureCaption::draw(int32_t x, int32_t y) {
  if (!text || !g_ui_sprite_set) return;
  const bool square = frame == Frame::SQUARE;
  (square ? g_ui_sprite_set->square_picture : g_ui_sprite_set->tall_picture).draw(x, y);
  int32_t pen = y - (square ? 72 : 84);
  for_each_caption_character(text, [&](const char* c) {
    if (!c) {
      pen += 12;
      return;
    }
    draw_big_glyph(g_glyph_drawer, x - 24, pen, c, GLYPH_SIZE_48, true);
    pen += 48;
  });
}
