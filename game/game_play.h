#pragma once
// Playing a game: a game type's play runs one whole game inside the call.
// It loads the game pictures, builds the course for the saved game's slot,
// opens the learning-record logs, prepares the player state and the world,
// shows the opening screens and runs frames until the game is left; then
// everything of the game is torn down again before it returns, and the
// title comes back.

#include <cstdint>

#include "shell/notice_box.h"
#include "shell/paged_message_box.h"

class GameTypeList;
class GamesListEntry;

// The farm's goodbye on the morning a new story game starts.
class OpeningTalkBox final : public PagedMessageBox {
 public:
  OpeningTalkBox();
};

// 0 until the key faces of the on-screen kana keyboard are drawn, which the
// first game of a run does; 1 from then on.
extern int32_t g_key_caps_ready;
void prepare_key_caps();

// The world fades in from black over this many ticks (30 steps).
int32_t fade_in_ticks();
// g_game_mode, which the world reads through its game-mode hook.
void set_game_mode(int32_t mode);

// "Error: Game can not load.  Please report as bug.": a saved game whose
// game type or slot cannot be played, or a game whose course could not be
// built.
extern NoticeBox g_game_load_notice;
// Told once a run, when a game cannot open its learning-record logs: its
// answers are then not kept.
extern NoticeBox g_record_log_notice;

// Plays a saved game of the list with its game type from the registry.
// A game whose identifier names no game type, or whose slot is not four
// digits, is not played: the load notice goes over the top screen and the
// answer is false.
bool play_saved_game(const GameTypeList& registry, const GamesListEntry& entry);
