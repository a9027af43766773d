/*
 * Puts each spot on its tile and points its action at a member of the same object, so the action
 * lives as long as the spot. SleepSpot alone sets a condition before TalkSpot's touch handling.
 */
#include "story/touch_objects.h"

#include "world/inventory.h"
#include "world/item_table.h"

namespace {

constexpr const char* REST_QUESTION = "    Rest now?";

void place_spot(TalkSpot& spot, int32_t x, int32_t y, Action& action) {
  spot.x = x;
  spot.y = y;
  spot.action = &action;
}

}  // namespace

Bed::Bed(int32_t x, int32_t y, int32_t rest_type) : question(REST_QUESTION, rest_type), ask(question) {
  place_spot(*this, x, y, ask);
}

WarpMachine::WarpMachine(int32_t x, int32_t y, int32_t area, int32_t to_x, int32_t to_y) : warp(area, to_x, to_y) {
  place_spot(*this, x, y, warp);
}

SleepSpot::SleepSpot(int32_t x, int32_t y) { place_spot(*this, x, y, rest); }

void SleepSpot::on_touch(WorldScreen& world) {
  if (count_item(ITEM_EGG) != 0) TalkSpot::on_touch(world);
}
