#pragma once
// A game type's rules. A rule owns the trainers of its course: each trainer
// asks it whether it is finished and which of its items are in play. The
// rules of the game types derive from this base and add their own
// operations; the base answers as a rule without any limits.

#include <cstdint>

class MaterialTrainer;

class GameTypeRule {
 public:
  virtual ~GameTypeRule() = default;
  virtual bool finished(MaterialTrainer&) { return false; }
  virtual int32_t review_range_allowed(MaterialTrainer&) { return 0; }
  virtual int32_t new_range_allowed(MaterialTrainer&) { return 0; }
  // Starts and ends are item indexes; the trainer clamps them itself.
  virtual int32_t review_start(MaterialTrainer&) { return 0; }
  virtual int32_t review_end(MaterialTrainer&) { return 10000; }
  virtual int32_t new_start(MaterialTrainer&) { return 0; }
  virtual int32_t new_end(MaterialTrainer&) { return 10000; }
};
