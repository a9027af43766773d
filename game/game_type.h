#pragma once
// The game types: what the player chooses when starting a new game. A game
// type fixes the course a game teaches, whether the story is played or a
// storyless trainer runs, and how the chooser shows it (name, category tab,
// description pages). Saved games name their game type by its identifier,
// so identifiers are stored data and never change.
//
// Game types hold no data: an object is only its class. The 33 concrete
// classes are made from the rows of one table (game/game_type.cpp).

#include <cstdint>
#include <memory>

class GamesListEntry;

// The chooser's categories (GameType::category).
inline constexpr int32_t CATEGORY_STANDARD = 0;
inline constexpr int32_t CATEGORY_HARD_MODE = 1;
// Played only through saved games made by earlier versions: no tab lists it.
inline constexpr int32_t CATEGORY_SAVED_ONLY = 2;
inline constexpr int32_t CATEGORY_SUPPLEMENTARY = 4;
inline constexpr int32_t CATEGORY_MISCELLANEOUS = 5;

inline constexpr int32_t GAME_TYPE_COUNT = 33;
// Registry position of "Normal (kana before kanji)", the game type of a
// saved game migrated from the single save file of older versions.
inline constexpr int32_t DEFAULT_GAME_TYPE = 10;

class GameType {
 public:
  GameType() = default;
  virtual ~GameType() = default;
  GameType(const GameType&) = delete;
  GameType& operator=(const GameType&) = delete;

  // The identifier stored in the games list; null for a type without one.
  virtual const char* identifier() const { return nullptr; }
  virtual bool has_identifier() const { return identifier() != nullptr; }
  virtual const char* display_name() const { return "Unnamed Game Type"; }
  virtual int32_t description_page_count() const { return 0; }
  // Page i, 0-based; "" for any i out of range.
  virtual const char* description_page(int32_t i) const;
  // A game with no saved slot at all; nothing for a type that has none.
  virtual void start_new() {}
  // Plays the saved game of the entry from start to end (game/game_play.cpp).
  virtual void play(const GamesListEntry& entry);
  virtual int32_t category() const { return CATEGORY_MISCELLANEOUS; }
  // Builds this type's course for a saved-game slot 0..9999, or for none
  // (-1): 1 when built, 0 when a part of it could not be made. A type
  // without a course builds nothing.
  virtual int32_t build_course(int32_t slot);
};

// The story game types: play runs the story.
class StoryGameType : public GameType {
 public:
  // The story: the saved state of the entry's slot, or a new game.
  void play(const GamesListEntry& entry) override;
  int32_t build_course(int32_t slot) override = 0;
  // What story play stores in g_game_mode.
  virtual int32_t story_mode() const { return 1; }
};

class HardModeGameType : public StoryGameType {
 public:
  int32_t category() const override { return CATEGORY_HARD_MODE; }
  int32_t story_mode() const override { return 2; }
};

// The storyless trainers: the hero walks an endless forest and fights.
class StorylessGameType : public GameType {
 public:
  // Two general pages; every concrete trainer has pages of its own.
  int32_t description_page_count() const override { return 2; }
  const char* description_page(int32_t i) const override;
  // A trainer game keeping no learning-record log; nothing offers it.
  void start_new() override;
  // A trainer game whose answers go to the entry's slot's record log,
  // always from the same supplied start.
  void play(const GamesListEntry& entry) override;
  int32_t category() const override { return CATEGORY_SUPPLEMENTARY; }
  int32_t build_course(int32_t slot) override = 0;
};

// The game type of registry position i (0..32) as a new object; null for
// any other i.
std::unique_ptr<GameType> make_game_type(int32_t i);

// What g_game_mode holds while a game runs: 0 a storyless trainer, 1 a
// story game, 2..5 the four Hard Mode types.
extern int32_t g_game_mode;
