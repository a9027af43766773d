#include "game/game_play.h"

#include "battle/battle_screen.h"
#include "battle/kana_keyboard.h"
#include "battle/quiz_activities.h"
#include "game/course_builder.h"
#include "game/game_type.h"
#include "game/game_type_registry.h"
#include "game/games_list.h"
#include "game/player_files.h"
#include "learning/course_plan.h"
#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "shell/frame_driver.h"
#include "shell/help_screens.h"
#include "shell/start_up.h"
#include "shell/timed_screen.h"
#include "world/player_state.h"
#include "world/encounter.h"
#include "world/world_screen.h"

int32_t g_key_caps_ready = 0;

NoticeBox g_game_load_notice("Error: Game can not load.  Please report as bug.");
NoticeBox g_record_log_notice("Error:  Can't write the learning record.");

namespace {

// The storyless games walk the forest area without edges from its corner.
constexpr WarpRecord TRAINER_START = {ENDLESS_AREA, 0, 0};
constexpr int32_t FADE_IN_STEPS = 30;
constexpr uint32_t FADE_IN_COLOUR = 0x000000;  // opaque black

bool g_record_log_told = false;

// What has to be told before the game is seen, stacked over the top screen
// so that the first shown is the first told.
void tell_over_top(bool logs_open) {
  static NoticeBox player_files_notice(nullptr);
  if (g_player_files_notice != nullptr) {
    player_files_notice.text = g_player_files_notice;
    player_files_notice.run(g_top_screen);
    g_player_files_notice = nullptr;
  }
  if (!logs_open && !g_record_log_told) {
    g_record_log_told = true;
    g_record_log_notice.run(g_top_screen);
  }
}

// Once the game's first screens are set up: what the start has to tell,
// the world fading in from black over whatever is on top (the screens below
// keep still until it is done), the welcome pages first when given, then
// frames until the game is left.
void run_game(bool logs_open, MessageBox* welcome) {
  tell_over_top(logs_open);
  FadeIn fade(fade_in_ticks(), FADE_IN_COLOUR);
  fade.run(g_top_screen, g_world != nullptr ? g_world : g_top_screen);
  // Over the black of the fade's start.
  if (welcome != nullptr) welcome->run(&fade);
  while (g_top_screen != nullptr && g_leave_game == 0) run_frame();
  g_top_screen = nullptr;
}

// A game whose course could not be built shows nothing of itself; the
// notice stands over the title's background, and closing it ends the
// title pass like the end of any game.
void tell_not_loaded() { g_game_load_notice.run(g_root_screen); }

// Builds the world and, when the course and the battles are there, makes
// it the top screen and lets start show the game in it; then tears the
// game down in its fixed order, the world last.
template <typename Start>
void play_in_world(bool battles, bool close_logs, Start start) {
  bool built = false;
  {
    WorldScreen world;
    g_world = &world;
    // A game whose battles cannot be fought does not start either.
    built = g_course_plan != nullptr && battles;
    if (!built) {
      g_top_screen = nullptr;
    } else {
      g_top_screen = &world;
      start(world);
    }
    destroy_battle_system();
    if (close_logs) close_record_logs();
    free_course();
    close_game_archive();
  }
  g_world = nullptr;
  if (!built) tell_not_loaded();
}

}  // namespace

OpeningTalkBox::OpeningTalkBox() {
  add("So it's agreed?");
  add(nullptr);
  add("You'll go out into the world to sell the potatoes at market, and I'll take care of things here.");
  add(nullptr);
  add("Breakfast's on the fire.");
  add("Come back for meals whenever you're hungry.");
  add(nullptr);
  add("Try to get a good price.");
  add("Good luck!");
}

int32_t fade_in_ticks() { return FADE_IN_STEPS * g_ticks_per_step; }

void set_game_mode(int32_t mode) {
  g_game_mode = mode;
  // The world lies below the game types and reads the mode through its hook.
  g_encounter_hooks.game_mode = [] { return g_game_mode; };
}

void prepare_key_caps() {
  if (g_key_caps_ready != 0) return;
  g_keyboard_picture.build();
  g_keyboard_picture.draw_key_faces();
  g_key_caps_ready = 1;
}

void StoryGameType::play(const GamesListEntry& entry) {
  set_game_mode(story_mode());
  load_game_archive();
  load_game_graphics();
  const int32_t slot = entry.slot();
  ControlsHelpBox help;
  // Opening the logs creates the all-games record, which is what says that
  // the old record was taken over already.
  const bool import_legacy = legacy_record_import_due(slot);
  // A trainer takes its material's presenter at its making, so the answer
  // activities must present through them before the first course is built.
  install_activity_presenters();
  build_course(slot);
  const bool logs_open = open_record_logs(slot);
  if (import_legacy) import_legacy_record();
  const bool battles = build_story_battle_system();
  prepare_key_caps();
  load_game_state_or_reset(slot);
  bool built = false;
  {
    WorldScreen world;
    g_world = &world;
    // A game whose battles cannot be fought does not start either.
    built = g_course_plan != nullptr && battles;
    if (!built) {
      g_top_screen = nullptr;
    } else {
      g_top_screen = &world;
      OpeningTalkBox opening;
      if (g_new_game == 1) {
        opening.run(&world);
      } else {
        world.wake_at_bed();
      }
      run_game(logs_open, slot == 0 && g_new_game == 1 ? &help : nullptr);
    }
    destroy_battle_system();
    close_record_logs();
    free_course();
    close_game_archive();
  }
  g_world = nullptr;
  if (!built) tell_not_loaded();
}

namespace {

// The storyless games: with a slot their answers go to its record log; a
// game without one keeps no log at all.
void play_trainer_game(GameType& type, int32_t slot, bool with_slot) {
  set_game_mode(0);
  load_game_archive();
  load_game_graphics();
  install_activity_presenters();
  type.build_course(slot);
  const bool logs_open = with_slot ? open_record_logs(slot) : true;
  const bool battles = build_battle_system();
  prepare_key_caps();
  if (with_slot) {
    new_player_state_with_supplies();
  } else {
    new_player_state();
  }
  play_in_world(battles, with_slot, [&](WorldScreen& world) {
    world.warp(TRAINER_START);
    run_game(logs_open, nullptr);
  });
}

}  // namespace

void StorylessGameType::play(const GamesListEntry& entry) { play_trainer_game(*this, entry.slot(), true); }

void StorylessGameType::start_new() { play_trainer_game(*this, -1, false); }

bool play_saved_game(const GameTypeList& registry, const GamesListEntry& entry) {
  GameType* type = registry.find(entry.game_type_id());
  if (type == nullptr || !game_slot_valid(entry.slot())) {
    g_game_load_notice.run(g_top_screen);
    return false;
  }
  type->play(entry);
  return true;
}
