#pragma once
// What a trainer asks of the rule that owns it: whether it is finished, and
// which of its items are in play. The game types' rules answer these; the
// trainers know them only through this interface.

#include <cstdint>

class MaterialTrainer;

class TrainerOwner {
 public:
  virtual ~TrainerOwner() = default;
  virtual bool finished(MaterialTrainer& trainer) = 0;
  // Non-zero when the owner sets the range; else the whole material.
  virtual int32_t review_range_allowed(MaterialTrainer& trainer) = 0;
  virtual int32_t new_range_allowed(MaterialTrainer& trainer) = 0;
  // Starts and ends are item indexes; the trainer clamps them itself.
  virtual int32_t review_start(MaterialTrainer& trainer) = 0;
  virtual int32_t review_end(MaterialTrainer& trainer) = 0;
  virtual int32_t new_start(MaterialTrainer& trainer) = 0;
  virtual int32_t new_end(MaterialTrainer& trainer) = 0;
};
