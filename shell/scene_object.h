#pragma once
// Something standing on the battle scene that captions and answer fields
// are placed over. The scene's figures answer it; the shell only reads it.

#include <cstdint>

// A point of the scene: x across, depth into the scene (larger is nearer
// the viewer) and height above the ground. It is shown at screen
// (x, 360 + depth / 2 - height).
struct ScenePoint {
  int32_t x = 0;
  int32_t depth = 0;
  int32_t height = 0;

  bool operator==(const ScenePoint&) const = default;
};

// Screen y of a scene point; the half truncates toward zero.
inline int32_t scene_screen_y(const ScenePoint& p) { return 360 + p.depth / 2 - p.height; }
// Depth key of a scene point: larger keys lie farther back and draw first.
inline int32_t scene_depth_key(const ScenePoint& p) { return 736 - p.depth; }

class SceneObject {
 public:
  virtual ~SceneObject() = default;
  // Where the object stands now, moving with it.
  virtual ScenePoint scene_point() const = 0;
  // How tall it stands above that point, in pixels.
  virtual int32_t scene_height() const = 0;
};
