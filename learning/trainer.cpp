/*
 * Sets up a trainer's lists and fixed pool of presenters, fills its item collection from a
 * provider, and hands out pool slots in order, each bound to a mode and an entry.
 */
#include "learning/trainer.h"

#include "learning/material_provider.h"

MaterialTrainer::MaterialTrainer(const PresenterClass* kind, const PresenterClass* pick_kind) {
  for (QuestionQueue& l : lists_) l.set_presenter_class(kind);
  // Must follow the loop, which has just given this list the general kind too.
  lists_[PICK_LIST].set_presenter_class(pick_kind != nullptr ? pick_kind : kind);
  for (QuestionPresenter& p : pool_) p.set_presenter_class(kind);
  MaterialTrainer::reset_questions();
}

void MaterialTrainer::add_items_of(MaterialProvider& provider) {
  const uint32_t n = provider.count();
  for (uint32_t i = 0; i < n; ++i) items_.add_item(provider.entry(i));
}

bool MaterialTrainer::owner_finished() { return owner != nullptr && owner->finished(*this); }

QuestionPresenter* MaterialTrainer::queue_question(MaterialEntry* entry, uint32_t mode) {
  if (pool_used_ > POOL_SIZE - 1) return nullptr;
  // Checked before a slot is taken, so a failed pick uses up nothing.
  if (entry == nullptr) return nullptr;
  QuestionPresenter* p = &pool_[static_cast<size_t>(pool_used_)];
  pool_used_ += 1;
  p->set_mode(mode);
  p->set_entry(entry);
  return p;
}
