#pragma once
// The depth-sorted drawing of the battle scene. Every drawable is a member
// of a figure or an animation and is threaded onto the frame's list through
// its own `next` link, so drawing allocates nothing. The list is sorted back
// to front (larger depth key first, then higher on the screen, then further
// left) by a stable merge sort and drawn from the head.

#include <cstdint>

#include "platform/image.h"
#include "shell/scene_object.h"

// The background's key: it always comes first.
inline constexpr int32_t BACKGROUND_KEY = 2147483647;

class DrawItem {
 public:
  virtual ~DrawItem() = default;

  // Puts the item at the screen point and depth key of a scene point.
  virtual void place(const ScenePoint& p);
  virtual void draw() = 0;

  DrawItem* next = nullptr;
  int32_t x = 0;    // screen x
  int32_t y = 0;    // screen y of the item's bottom line
  int32_t key = 0;  // depth key

 private:
  friend class DrawList;
  uint64_t pushed_in_ = 0;  // the list this item was last pushed onto
};

// Whether a is drawn before b: the larger key, then the smaller y, then the
// smaller or equal x.
bool draws_before(const DrawItem& a, const DrawItem& b);

// Sorts a list linked through `next` and returns its new head. Items equal
// in key, y and x keep their order.
DrawItem* sort_draw_list(DrawItem* list);

// One frame's list. Items are pushed at the head; an item can stand in a
// list only once, so a second push is refused and the links can never form
// a cycle.
class DrawList {
 public:
  DrawList();
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  bool push(DrawItem& item);
  void sort() { head_ = sort_draw_list(head_); }
  void draw_all();
  DrawItem* head() const { return head_; }

 private:
  DrawItem* head_ = nullptr;
  uint64_t serial_;
};

// Draws a picture with its bottom centre at (x, y). Nothing is drawn when
// the corner lies beyond the blitter's 16-bit coordinates.
void draw_bottom_centred(ImageHandle& picture, int32_t x, int32_t y);

// A fixed picture drawn bottom-centred.
class PictureSprite : public DrawItem {
 public:
  PictureSprite() = default;
  explicit PictureSprite(ImageHandle* picture) : picture(picture) {}
  void draw() override;

  ImageHandle* picture = nullptr;
};

// A line of text in the outlined font, centred on x with its cells' top 24
// pixels above y. The text is not owned.
class FloatingText : public DrawItem {
 public:
  void draw() override;

  const char* text = nullptr;
  uint32_t colour = 0xFFFFFFFF;
};
