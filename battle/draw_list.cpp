/*
 * Gathers one frame's drawables into a list threaded through the items themselves, sorts it and
 * draws it. Items must be placed before the sort, which reads their key and screen position. The
 * list does not own its items, so they have to stay alive until draw_all is done.
 */
#include "battle/draw_list.h"

#include <limits>

#include "shell/caption_text.h"

namespace {

uint64_t g_last_draw_list_serial = 0;

bool fits_blit(int32_t v) {
  return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

}  // namespace

void DrawItem::place(const ScenePoint& p) {
  x = p.x;
  y = scene_screen_y(p);
  key = scene_depth_key(p);
}

bool draws_before(const DrawItem& a, const DrawItem& b) {
  if (a.key != b.key) return a.key > b.key;
  if (a.y != b.y) return a.y < b.y;
  return a.x <= b.x;
}

DrawItem* sort_draw_list(DrawItem* list) {
  if (!list || !list->next) return list;
  // The first half gets ceil(n / 2) items.
  DrawItem* slow = list;
  // With three items slow stops on the second, so the halves are two and one.
  for (DrawItem* fast = list->next; fast && fast->next; fast = fast->next->next) slow = slow->next;
  DrawItem* second = slow->next;
  slow->next = nullptr;
  DrawItem* first = sort_draw_list(list);
  second = sort_draw_list(second);

  // On a full tie the first half's item goes first, which keeps the sort
  // stable.
  DrawItem* head = nullptr;
  DrawItem** tail = &head;
  while (first && second) {
    // This refers to the pointer itself, so advancing taken moves whichever half gave the item.
    // The tail takes the address of the item's link before that advance.
    DrawItem*& taken = draws_before(*first, *second) ? first : second;
    *tail = taken;
    tail = &taken->next;
    taken = taken->next;
  }
  *tail = first ? first : second;
  return head;
}

// Serials start at 1, so a fresh item, whose mark is 0, is never refused.
DrawList::DrawList() : serial_(++g_last_draw_list_serial) {}

bool DrawList::push(DrawItem& item) {
  if (item.pushed_in_ == serial_) return false;
  item.pushed_in_ = serial_;
  item.next = head_;
  head_ = &item;
  return true;
}

void DrawList::draw_all() {
  for (DrawItem* item = head_; item; item = item->next) item->draw();
}

void draw_bottom_centred(ImageHandle& picture, int32_t x, int32_t y) {
  const int32_t left = x - picture.width() / 2;
  const int32_t top = y - picture.height();
  if (!fits_blit(left) || !fits_blit(top)) return;
  picture.draw(static_cast<int16_t>(left), static_cast<int16_t>(top));
}

void PictureSprite::draw() {
  if (picture) draw_bottom_centred(*picture, x, y);
}

void FloatingText::draw() { draw_caption_text(x, y - 24, text, colour); }
