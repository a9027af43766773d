/*
 * Finds game types by identifier, by position, or by place within a category. The registry makes
 * every type once in its constructor and keeps ownership, so the pointers handed out are borrowed
 * and end with it.
 */
#include "game/game_type_registry.h"

GameType* GameTypeList::find(const char* identifier) const { return index_.find(identifier, nullptr); }

void GameTypeList::build_index() {
  for (int32_t i = 0; i < count(); ++i) {
    GameType* t = get(i);
    if (t != nullptr) index_.file(t->identifier(), t);
  }
}

int32_t GameTypeList::count_in_category(int32_t category) const {
  int32_t n = 0;
  for (int32_t i = 0; i < count(); ++i) {
    const GameType* t = get(i);
    if (t != nullptr && t->category() == category) ++n;
  }
  return n;
}

GameType* GameTypeList::get_in_category(int32_t category, int32_t n) const {
  if (n < 0) return nullptr;
  for (int32_t i = 0; i < count(); ++i) {
    GameType* t = get(i);
    if (t == nullptr || t->category() != category) continue;
    // Only matches count down: n = 1 passes over the first match and returns the second.
    if (n-- == 0) return t;
  }
  return nullptr;
}

GameTypeRegistry::GameTypeRegistry() {
  for (int32_t i = 0; i < GAME_TYPE_COUNT; ++i) types_[static_cast<size_t>(i)] = make_game_type(i);
  // Must follow the loop, since the index is filled through get().
  build_index();
}

GameType* GameTypeRegistry::get(int32_t i) const {
  return i >= 0 && i < GAME_TYPE_COUNT ? types_[static_cast<size_t>(i)].get() : nullptr;
}
