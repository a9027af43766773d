#pragma once
// Script nodes: the trees of the townsfolk's longer scenes. A node is an
// action whose children are actions (talk launchers, story windows, effect
// steps, menus, battles, further nodes); it runs them one at a time and
// hears that one has ended through the child's owner link, then runs the
// next one or ends itself, telling its own owner. Everything happens in
// plain calls: a child that shows a screen returns at once and ends inside
// the screen's close; a child that ends inside its own execute starts the
// next child inside that call.
//
// A tree is built by its actor's constructor with every node and child as
// a member of the same actor; a node owns its child array, never the
// children.

#include <cstdint>
#include <memory>

#include "world/action.h"

class ScriptNode : public Action {
 public:
  static constexpr uint32_t FIRST_CAPACITY = 16;

  ScriptNode();

  // Keeps the context for the children, then begins.
  void execute(WorldScreen* context) override;
  // Adds a child after the others; the child array doubles when full.
  void append_child(Action& child);
  virtual void begin() = 0;
  // Starts child i with this node's context, this node as its owner.
  void run_child(uint32_t index);
  // A child has ended; the default ends the node with it.
  virtual void on_child_done(Action* child);
  void on_done(Action* child) override { on_child_done(child); }

  uint32_t child_count() const { return count_; }
  uint32_t capacity() const { return capacity_; }
  Action* child(uint32_t index) const { return index < count_ ? children_[index] : nullptr; }
  WorldScreen* argument() const { return argument_; }

 private:
  std::unique_ptr<Action*[]> children_;
  uint32_t capacity_ = FIRST_CAPACITY;
  uint32_t count_ = 0;
  WorldScreen* argument_ = nullptr;
};

// Runs its children one after another and ends after the last one.
class ScriptSequence : public ScriptNode {
 public:
  // From the first child; a sequence without children ends at once.
  void begin() override;
  void on_child_done(Action* child) override;
  void restart() { begin(); }
  void end() { detach(); }

  // The child running now.
  uint32_t index = 0;
};

// Runs the one child that select names and ends when it ends; a choice
// outside the children ends the switch at once.
class ScriptSwitch : public ScriptNode {
 public:
  void begin() override;
  virtual int32_t select() = 0;
};

// A switch that rolls the shared die: each child has the same chance.
class ScriptRandomChoice : public ScriptSwitch {
 public:
  int32_t select() override;
};
