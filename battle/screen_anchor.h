#pragma once
// A point of the battle scene turned into a screen line and a depth key,
// for drawables that hang on a scene position without being figures. The
// tagged form also keeps a number its user gives it.

#include <cstdint>

#include "shell/scene_object.h"

class ScreenAnchor {
 public:
  virtual ~ScreenAnchor() = default;

  // Shown at screen y 360 + depth / 2 - elevation (the half truncated
  // toward zero), depth key 736 - depth; no longer hidden.
  virtual void place(const SceneObject* owner, int32_t depth, int32_t elevation);
  // As place; only the tagged form keeps the tag.
  virtual void place_tagged(int32_t tag, const SceneObject* owner, int32_t depth, int32_t elevation);
  virtual int32_t tag() const { return 0; }
  virtual void set_tag(int32_t) {}

  int32_t hidden = 0;
  const SceneObject* owner = nullptr;
  int32_t y = 0;
  int32_t key = 0;
};

class TaggedScreenAnchor : public ScreenAnchor {
 public:
  void place_tagged(int32_t tag, const SceneObject* owner, int32_t depth, int32_t elevation) override;
  int32_t tag() const override { return tag_; }
  void set_tag(int32_t tag) override { tag_ = tag; }

 private:
  int32_t tag_ = 0;
};
