/*
 * Converts a scene depth and elevation into the line and key a drawable needs.
 */
#include "battle/screen_anchor.h"

void ScreenAnchor::place(const SceneObject* new_owner, int32_t depth, int32_t elevation) {
  const ScenePoint p{0, depth, elevation};
  hidden = 0;
  owner = new_owner;
  y = scene_screen_y(p);
  key = scene_depth_key(p);
}

void ScreenAnchor::place_tagged(int32_t, const SceneObject* new_owner, int32_t depth, int32_t elevation) {
  place(new_owner, depth, elevation);
}

void TaggedScreenAnchor::place_tagged(int32_t tag, const SceneObject* new_owner, int32_t depth, int32_t elevation) {
  // A later plain place() moves the anchor but leaves the tag as it was.
  place(new_owner, depth, elevation);
  tag_ = tag;
}
