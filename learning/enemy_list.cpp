/*
 * Fills a fixed array in call order and reads it back through a separate position; clear resets
 * both numbers and leaves old entries beyond next's reach.
 */
#include "learning/enemy_list.h"

const EnemyEntry* EnemyList::next() {
  if (read_position_ >= enemy_count_) return nullptr;
  return &enemies_[static_cast<size_t>(read_position_++)];
}

void EnemyList::clear() {
  enemy_count_ = 0;
  read_position_ = 0;
}

void EnemyList::add(MaterialEntry* entry, int32_t kind) {
  if (entry == nullptr || enemy_count_ >= CAPACITY || kind < FIRST_KIND || kind > LAST_KIND) return;
  EnemyEntry& e = enemies_[static_cast<size_t>(enemy_count_++)];
  e.kind_ = kind;
  e.entry_ = entry;
}
