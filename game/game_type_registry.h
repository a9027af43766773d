#pragma once
// The 33 game types in their fixed order, found by identifier through a
// name index of 65,536 slots. A registry belongs to a title screen and
// lives as long as it; the game types taken from it stay valid as long as
// the registry, which includes every game played from that title screen.

#include <array>
#include <cstdint>
#include <memory>

#include "game/game_type.h"
#include "learning/name_index.h"

// Finding and counting over any list of game types: the registry supplies
// the count and the i-th element, this base keeps the name index.
class GameTypeList {
 public:
  GameTypeList() = default;
  virtual ~GameTypeList() = default;
  GameTypeList(const GameTypeList&) = delete;
  GameTypeList& operator=(const GameTypeList&) = delete;

  virtual int32_t count() const = 0;
  // Null for any i outside 0..count - 1.
  virtual GameType* get(int32_t i) const = 0;

  // The game type whose identifier is exactly this text (bytes compared,
  // case and spaces included); null when none has it.
  GameType* find(const char* identifier) const;
  // Files every game type under its identifier; a type without one is
  // left out. Identifiers are not compared: a second type of the same
  // identifier takes a second slot, and find meets the first.
  void build_index();
  int32_t count_in_category(int32_t category) const;
  // The n-th (0-based, in list order) game type of the category; null
  // when there are not that many.
  GameType* get_in_category(int32_t category, int32_t n) const;

 private:
  NameIndex<GameType*> index_;
};

class GameTypeRegistry final : public GameTypeList {
 public:
  // The 33 game types in registry order, with their index built.
  GameTypeRegistry();

  int32_t count() const override { return GAME_TYPE_COUNT; }
  GameType* get(int32_t i) const override;

 private:
  std::array<std::unique_ptr<GameType>, GAME_TYPE_COUNT> types_;
};
