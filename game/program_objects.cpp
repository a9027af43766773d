#include "game/program_objects.h"

#include "battle/kana_keyboard.h"
#include "battle/quiz_activities.h"
#include "battle/scene_screen.h"
#include "learning/record.h"
#include "npcs/story_talk_window.h"

// Rows with no build are objects complete as the program is loaded: plain
// tables and screens whose constructors fill in their texts and touch
// nothing of SDL. Rows with no release hold nothing to let go.
extern const GlobalObject PROGRAM_OBJECTS[] = {
    // The platform's.
    {"g_last_game_time", build_game_clock_reading, nullptr},
    {"key layout", nullptr, nullptr},
    {"g_ticks_per_step", build_ticks_per_step, nullptr},
    {"g_background_screen", nullptr, nullptr},
    {"g_ui_archive", nullptr, release_ui_archive},
    {"g_ui_entry_reader", nullptr, nullptr},
    {"ui pictures", nullptr, release_ui_pictures},
    {"g_snapshot_from, g_snapshot_to, g_snapshot_work", build_snapshots, release_snapshots},
    {"g_glyph_drawer", build_glyph_drawer, release_glyph_drawer},
    {"g_font_set", nullptr, release_font_set},
    {"g_door_states", nullptr, nullptr},
    // The shell's, the game archive's and the record's.
    {"g_good_morning_notice", nullptr, nullptr},
    {"g_game_archive", nullptr, release_game_archive},
    {"game pictures", nullptr, release_game_pictures},
    {"g_result_code_index, g_mode_code_index", build_record_code_indexes, release_record_code_indexes},
    {"g_keyboard_picture", [] { g_keyboard_picture.build(); }, [] { g_keyboard_picture.free(); }},
    {"g_options_menu", nullptr, nullptr},
    {"g_tool_menu", nullptr, nullptr},
    {"g_game_menu", nullptr, nullptr},
    {"g_no_room_notice, g_no_money_notice, g_not_your_money_notice", nullptr, nullptr},
    {"g_knighting_talk, g_wake_at_home_talk", install_story_windows, nullptr},
    {"g_keys_list", nullptr, nullptr},
    // The trainers of every game present their questions through the
    // answer activities.
    {"answer activities", install_activity_presenters, nullptr},
    {"course plans", nullptr, nullptr},
    {"battle scene", [] { scene_screen(); }, nullptr},
};
extern const int32_t PROGRAM_OBJECT_COUNT = 25;
static_assert(sizeof PROGRAM_OBJECTS / sizeof PROGRAM_OBJECTS[0] == 25);

void install_program_objects() { install_global_objects(PROGRAM_OBJECTS, PROGRAM_OBJECT_COUNT); }
