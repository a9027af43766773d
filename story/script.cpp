/*
 * Runs a node's children one at a time: execute keeps the context and calls begin, run_child
 * starts a child with the node as its owner, and the child's end comes back through on_child_done,
 * which starts the next child or detaches the node. The array holds bare pointers, so the children
 * must outlive their use here.
 */
#include "story/script.h"

#include <algorithm>
#include <type_traits>

#include "platform/random.h"

// Nodes are members of their actors, but an owner may still delete one
// through a base pointer; that must run the whole destructor.
static_assert(std::has_virtual_destructor_v<ScriptNode>);

ScriptNode::ScriptNode() : children_(new Action*[FIRST_CAPACITY]) {}

void ScriptNode::execute(WorldScreen* context) {
  argument_ = context;
  begin();
}

void ScriptNode::append_child(Action& child) {
  if (count_ == capacity_) {
    const uint32_t grown = capacity_ * 2;
    std::unique_ptr<Action*[]> larger(new Action*[grown]);
    std::copy(children_.get(), children_.get() + count_, larger.get());
    children_ = std::move(larger);
    capacity_ = grown;
  }
  children_[count_] = &child;
  count_ += 1;
}

void ScriptNode::run_child(uint32_t index) {
  if (index < count_) children_[index]->start(argument_, this);
}

void ScriptNode::on_child_done(Action* child) {
  (void)child;
  detach();
}

void ScriptSequence::begin() {
  index = 0;
  if (child_count() == 0) {
    end();
    return;
  }
  run_child(0);
}

void ScriptSequence::on_child_done(Action* child) {
  (void)child;
  // Counted up before run_child, because a child that ends inside its own start comes back here
  // before run_child returns.
  index += 1;
  if (index < child_count()) {
    run_child(index);
  } else {
    end();
  }
}

void ScriptSwitch::begin() {
  const int32_t choice = select();
  if (choice >= 0 && static_cast<uint32_t>(choice) < child_count()) {
    run_child(static_cast<uint32_t>(choice));
  } else {
    detach();
  }
}

// A roll of 1 gives child 0 and a roll of 3 gives child 2.
int32_t ScriptRandomChoice::select() { return static_cast<int32_t>(random_range(child_count())) - 1; }
