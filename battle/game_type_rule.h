#pragma once
// A game type's rules. A rule owns the trainers of its course: each trainer
// asks it whether it is finished and which of its items are in play. The
// rules of the game types derive from this base and add their own
// operations; the base answers as a rule without any limits.

#include <cstdint>

#include "learning/trainer_owner.h"

class MaterialTrainer;

class GameTypeRule : public TrainerOwner {
 public:
  ~GameTypeRule() override = default;
  bool finished(MaterialTrainer&) override { return false; }
  int32_t review_range_allowed(MaterialTrainer&) override { return 0; }
  int32_t new_range_allowed(MaterialTrainer&) override { return 0; }
  // Starts and ends are item indexes; the trainer clamps them itself.
  int32_t review_start(MaterialTrainer&) override { return 0; }
  int32_t review_end(MaterialTrainer&) override { return 10000; }
  int32_t new_start(MaterialTrainer&) override { return 0; }
  int32_t new_end(MaterialTrainer&) override { return 10000; }
};
