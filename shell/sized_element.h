#pragma once
// Size and edge queries shared by everything that is laid out on the
// canvas: answer fields, captions floating over the battle scene, battle
// sub-screens. SizedElement knows its size and maps a point to its edges;
// PositionedElement adds where it stands. By default (x, y) is the top-left
// corner; floating captions override the edges so that (x, y) is their
// bottom-centre point.

#include <cstdint>

class SizedElement {
 public:
  virtual ~SizedElement() = default;

  virtual int32_t width() const = 0;
  virtual int32_t height() const = 0;
  virtual int32_t left_of(int32_t x) const { return x; }
  virtual int32_t top_of(int32_t y) const { return y; }
  virtual int32_t right_of(int32_t x) const { return width() + x; }
  virtual int32_t bottom_of(int32_t y) const { return height() + y; }
};

class PositionedElement : public SizedElement {
 public:
  virtual int32_t x() const = 0;
  virtual int32_t y() const = 0;
  virtual int32_t left() const { return x(); }
  virtual int32_t top() const { return y(); }
  virtual int32_t right() const { return x() + width(); }
  virtual int32_t bottom() const { return y() + height(); }
};
