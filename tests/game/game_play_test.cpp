// Playing a game from its start to its end on a scripted clock and event
// queue: which screens come in which order, where the hero starts, what the
// start brings in (the old learning record), and that nothing of the game
// is left once play returns.

#include <cxxabi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/kana_keyboard.h"
#include "battle/zone_rule.h"
#include "game/course_builder.h"
#include "game/game_play.h"
#include "game/game_type_registry.h"
#include "game/games_list.h"
#include "game/player_files.h"
#include "learning/course_plan.h"
#include "learning/course_plans.h"
#include "learning/question_presenter.h"
#include "learning/trainer.h"
#include "learning/record_log.h"
#include "learning/record_manager.h"
#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "shell/shell_fixture.h"
#include "support/scratch_dir.h"
#include "world/encounter.h"
#include "world/player_state.h"
#include "world/world_screen.h"

namespace {

using shell_test::key_down;
using shell_test::key_up;

std::string class_name(const std::type_info* type) {
  if (type == nullptr) return "none";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 ? name.get() : type->name();
}

// The world as the first frame of walking found it.
struct WorldSeen {
  bool seen = false;
  int32_t area = -1, x = -1, y = -1, facing = 0;
  uint32_t hp = 0;
  int32_t game_mode = -1;
  // The course and the battle system exist.
  bool game_built = false;
  // The field's trainer asks its questions through an answer activity.
  bool asks_through_activities = false;
};
WorldSeen g_world_seen;
// The texts of the notices on top, each once per stay on top.
std::vector<std::string> g_notices_seen;
void (*g_scripted_wait)() = nullptr;

void observing_wait() {
  g_scripted_wait();
  if (auto* notice = dynamic_cast<NoticeBox*>(g_top_screen)) {
    if (g_notices_seen.empty() || g_notices_seen.back() != notice->text) g_notices_seen.push_back(notice->text);
  }
  if (g_world_seen.seen || g_world == nullptr || g_top_screen != g_world) return;
  g_world_seen = {true,
                  g_world->area,
                  g_world->hero.x,
                  g_world->hero.y,
                  g_world->hero.facing,
                  g_player_state[PS_HP],
                  game_mode(),
                  g_course_plan != nullptr && g_record_manager != nullptr && g_battle_screen != nullptr};
  MaterialTrainer* field = g_course_plan != nullptr ? g_course_plan->normal_trainer() : nullptr;
  QuestionQueue* list = field != nullptr ? field->refill_question_list() : nullptr;
  const QuestionPresenter* q = list != nullptr ? list->at(0) : nullptr;
  g_world_seen.asks_through_activities = q != nullptr && q->activity() != nullptr;
}

class Play : public shell_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The game archive of the build; its pictures are drawn on the
    // fixture canvas.
    std::filesystem::create_symlink(std::string(QUELMOOR_RUN_DIR) + "/bzl.wad", "bzl.wad");
    g_world_seen = {};
    g_scripted_wait = g_frame_platform.wait_for_event;
    g_frame_platform.wait_for_event = observing_wait;
    fake_.step_per_wait = 4;
  }
  void TearDown() override {
    g_course_parts = default_course_parts();
    ScreenTest::TearDown();
  }

  GamesListEntry entry(const char* identifier, int32_t slot) {
    GamesListEntry e;
    e.set_game_type(identifier);
    e.set_slot(slot);
    e.rank() = 1;
    return e;
  }

  // As a title pass does before the game: nothing left of the last one.
  void new_pass() {
    fake_.top_classes_seen.clear();
    g_world_seen = {};
    g_notices_seen.clear();
    g_quit = 0;
    g_leave_game = 0;
  }

  // Presses key at each time (ms from now), then closes the window.
  void script(const std::vector<std::pair<uint32_t, int>>& presses, uint32_t quit_at) {
    for (const auto& [at, key] : presses) {
      fake_.timeline.push_back({fake_.now + at, key_down(key)});
      fake_.timeline.push_back({fake_.now + at + 20, key_up(key)});
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    fake_.timeline.push_back({fake_.now + quit_at, quit});
  }

  // The top screens the frames went through, each once per stay on top.
  std::vector<std::string> tops() const {
    std::vector<std::string> names;
    for (const std::type_info* t : fake_.top_classes_seen) {
      const std::string n = class_name(t);
      if (names.empty() || names.back() != n) names.push_back(n);
    }
    return names;
  }

  // Nothing of the game is left.
  static void expect_game_gone() {
    EXPECT_EQ(g_world, nullptr);
    EXPECT_EQ(g_top_screen, nullptr);
    EXPECT_EQ(g_course_plan, nullptr);
    EXPECT_EQ(g_record_manager, nullptr);
    EXPECT_EQ(g_answer_recorder, nullptr);
    EXPECT_EQ(g_game_rule, nullptr);
    for (int k = 0; k < TRAINER_KIND_COUNT; ++k) EXPECT_EQ(g_course_trainers[static_cast<TrainerKind>(k)], nullptr);
    EXPECT_FALSE(g_record_all_log.is_open());
    EXPECT_FALSE(g_record_log.is_open());
    EXPECT_EQ(g_game_graphics_loaded, 0u);
    EXPECT_EQ(g_game_archive.count(), 0u);
    EXPECT_EQ(g_battle_screen, nullptr);
    EXPECT_EQ(g_woods_battle, nullptr);
    EXPECT_EQ(g_field_battle, nullptr);
    EXPECT_EQ(g_cave_battle, nullptr);
    EXPECT_EQ(g_water_battle, nullptr);
    EXPECT_EQ(g_rule_battle, nullptr);
  }

  ScratchDir dir;
  GameTypeRegistry registry;
};

constexpr int SPACE = ' ';
// Far enough apart that every page is typed out before its key comes.
constexpr uint32_t PAGE = 2500;

std::vector<std::pair<uint32_t, int>> spaces(uint32_t from, int count) {
  std::vector<std::pair<uint32_t, int>> keys;
  for (int i = 0; i < count; ++i) keys.push_back({from + PAGE * static_cast<uint32_t>(i), SPACE});
  return keys;
}

std::vector<std::pair<uint32_t, int>> joined(std::vector<std::pair<uint32_t, int>> a,
                                             const std::vector<std::pair<uint32_t, int>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(Play, a_new_story_game_in_slot_0_shows_the_welcome_pages_over_black_then_the_fade_the_farewell_and_the_world) {
  // Four welcome pages, the one-second fade, the four pages of the
  // farewell at the farm.
  script(joined(spaces(PAGE, 4), spaces(6 * PAGE, 4)), 11 * PAGE);
  GamesListEntry e = entry("QMR R000 Katakana Hiragana Kanji", 0);
  registry.find(e.game_type_id())->play(e);

  EXPECT_EQ(tops(), (std::vector<std::string>{"ControlsHelpBox", "FadeIn", "OpeningTalkBox", "WorldScreen"}));
  ASSERT_TRUE(g_world_seen.seen);
  EXPECT_EQ(g_world_seen.game_mode, 1);
  EXPECT_TRUE(g_world_seen.game_built);
  EXPECT_TRUE(g_world_seen.asks_through_activities);
  // Where the world's construction puts a new hero.
  EXPECT_EQ(g_world_seen.area, START_WARP.area);
  EXPECT_EQ(g_world_seen.x, START_WARP.x);
  EXPECT_EQ(g_world_seen.y, START_WARP.y);
  EXPECT_EQ(g_new_game, 1);
  EXPECT_EQ(g_game_slot, 0);
  // Closing the window ends the game, then the program.
  EXPECT_EQ(g_quit, 1u);
  expect_game_gone();
  EXPECT_TRUE(scratch::path_exists("playerdata/record0000.txt"));
  EXPECT_TRUE(scratch::path_exists(RECORD_ALL_PATH));
}

TEST_F(Play, a_new_story_game_in_a_later_slot_skips_the_welcome_and_a_resumed_one_wakes_at_the_bed) {
  new_pass();
  script(spaces(3 * PAGE, 4), 8 * PAGE);
  GamesListEntry later = entry("QMR R000 Easy kana first", 1);
  registry.find(later.game_type_id())->play(later);
  EXPECT_EQ(tops(), (std::vector<std::string>{"FadeIn", "OpeningTalkBox", "WorldScreen"}));
  expect_game_gone();

  // Slot 2 was saved asleep at the tavern's bed.
  reset_player_state();
  g_game_slot = 2;
  g_player_state[PS_SLEEP_MAP] = 39;
  g_player_state[PS_SLEEP_X] = 4;
  g_player_state[PS_SLEEP_Y] = 5;
  ASSERT_EQ(save_game_state(), 1);
  g_game_slot = -1;
  new_pass();
  script({}, 2 * PAGE);
  GamesListEntry resumed = entry("QMR R000 Hard Kanji Readings", 2);
  registry.find(resumed.game_type_id())->play(resumed);
  EXPECT_EQ(tops(), (std::vector<std::string>{"FadeIn", "WorldScreen"}));
  ASSERT_TRUE(g_world_seen.seen);
  EXPECT_EQ(g_world_seen.game_mode, 3);
  EXPECT_EQ(g_new_game, 0);
  EXPECT_EQ(g_world_seen.area, 39);
  EXPECT_EQ(g_world_seen.x, 4);
  EXPECT_EQ(g_world_seen.y, 5);
  EXPECT_EQ(g_world_seen.facing, DIRECTION_DOWN);
  expect_game_gone();
}

TEST_F(Play, a_storyless_game_starts_supplied_in_the_endless_forest_whatever_its_slot) {
  for (int32_t slot : {0, 5}) {
    SCOPED_TRACE(slot);
    new_pass();
    script({}, 2 * PAGE);
    GamesListEntry e = entry("Thornmere hiraroma", slot);
    registry.find(e.game_type_id())->play(e);
    EXPECT_EQ(tops(), (std::vector<std::string>{"FadeIn", "WorldScreen"}));
    ASSERT_TRUE(g_world_seen.seen);
    EXPECT_EQ(g_world_seen.game_mode, 0);
    EXPECT_EQ(g_world_seen.area, ENDLESS_AREA);
    EXPECT_EQ(g_world_seen.x, 0);
    EXPECT_EQ(g_world_seen.y, 0);
    EXPECT_EQ(g_world_seen.hp, 250u);
    EXPECT_TRUE(g_world_seen.game_built);
    EXPECT_TRUE(g_world_seen.asks_through_activities);
    expect_game_gone();
  }
  // Its learning record goes to the slot's log all the same.
  EXPECT_TRUE(scratch::path_exists("playerdata/record0005.txt"));
  EXPECT_FALSE(scratch::path_exists("playerdata/savestate0005.qv"));
}

TEST_F(Play, a_trainer_game_without_a_slot_starts_with_the_quit_tool_alone_and_keeps_no_log) {
  new_pass();
  script({}, 2 * PAGE);
  registry.find("Thornmere kataroma")->start_new();
  EXPECT_EQ(tops(), (std::vector<std::string>{"FadeIn", "WorldScreen"}));
  ASSERT_TRUE(g_world_seen.seen);
  EXPECT_EQ(g_world_seen.area, ENDLESS_AREA);
  EXPECT_EQ(g_world_seen.hp, 50u);
  EXPECT_TRUE(g_world_seen.game_built);
  EXPECT_FALSE(scratch::path_exists(RECORD_ALL_PATH));
  expect_game_gone();
}

TEST_F(Play, slot_0_takes_over_the_old_learning_record_only_before_any_game_wrote_the_new_one) {
  // あ answered right, in the old record's format.
  scratch::write_file(LEGACY_RECORD_PATH, "1700000000 eK \xa4\xa2 a\n");
  script({}, PAGE);
  GamesListEntry e = entry("QMR R000 Katakana Hiragana Kanji", 0);
  registry.find(e.game_type_id())->play(e);
  const std::string all = scratch::read_file(RECORD_ALL_PATH);
  EXPECT_NE(all.find("hiraroma"), std::string::npos) << all;

  // The all-games record exists now: the second start takes nothing over.
  new_pass();
  scratch::write_file(LEGACY_RECORD_PATH, "1700000100 eK \xa4\xa4 i\n");
  script({}, PAGE);
  registry.find(e.game_type_id())->play(e);
  EXPECT_EQ(scratch::read_file(RECORD_ALL_PATH), all);
}

namespace {

MaterialTrainer* no_trainer(TrainerKind, PartFilter*) { return nullptr; }

}  // namespace

TEST_F(Play, a_course_that_cannot_be_built_shows_the_load_notice_instead_of_the_game) {
  g_course_parts.trainer = no_trainer;
  for (const char* id : {"QMR R000 Characters and Readings", "Thornmere kanatype"}) {
    SCOPED_TRACE(id);
    GamesListEntry e = entry(id, 3);
    registry.find(e.game_type_id())->play(e);
    // No frame of the game ran; the notice is on top, over the title's
    // background (none here).
    EXPECT_TRUE(fake_.top_classes_seen.empty());
    EXPECT_EQ(g_top_screen, &g_game_load_notice);
    EXPECT_STREQ(g_game_load_notice.text, "Error: Game can not load.  Please report as bug.");
    g_top_screen = nullptr;
    expect_game_gone();
  }
}

TEST_F(Play, a_saved_game_of_an_unknown_type_or_a_damaged_slot_is_refused_with_the_load_notice) {
  GamesListEntry unknown = entry("QMR R000 Katakana Hiragana Kanji ", 1);
  GamesListEntry damaged = entry("Thornmere hiraroma", 1);
  std::memcpy(damaged.bytes + GamesListEntry::SLOT_FIRST, "00a1", 4);
  for (GamesListEntry* e : {&unknown, &damaged}) {
    NoticeBox title("title");
    title.run(nullptr);
    EXPECT_FALSE(play_saved_game(registry, *e));
    // Nothing of a game was started.
    EXPECT_EQ(g_top_screen, &g_game_load_notice);
    EXPECT_EQ(g_game_load_notice.parent, &title);
    EXPECT_EQ(g_game_archive.count(), 0u);
    EXPECT_FALSE(scratch::path_exists(RECORD_ALL_PATH));
    g_top_screen = nullptr;
  }
}

TEST_F(Play, what_the_start_could_not_do_is_told_over_the_game_and_a_missing_log_only_once) {
  // The all-games record cannot be opened: a folder stands in its place.
  std::filesystem::create_directory(RECORD_ALL_PATH);
  // Slot 2's quick save is cut short; its save state is whole.
  reset_player_state();
  g_game_slot = 2;
  ASSERT_EQ(save_game_state(), 1);
  scratch::write_file("playerdata/quicksave0002.qv", "short");
  g_game_slot = -1;

  testing::internal::CaptureStderr();
  new_pass();
  script(spaces(2 * PAGE, 2), 5 * PAGE);
  GamesListEntry resumed = entry("QMR R000 Normal no kana", 2);
  registry.find(resumed.game_type_id())->play(resumed);
  EXPECT_EQ(tops(), (std::vector<std::string>{"FadeIn", "NoticeBox", "WorldScreen"}));
  EXPECT_EQ(g_notices_seen,
            (std::vector<std::string>{"Error:  Can't write the learning record.", NOTICE_QUICK_SAVE_DAMAGED}));

  // The next game says nothing more of the log.
  new_pass();
  script({}, 2 * PAGE);
  GamesListEntry trainer = entry("Thornmere hiraroma", 3);
  registry.find(trainer.game_type_id())->play(trainer);
  EXPECT_EQ(tops(), (std::vector<std::string>{"FadeIn", "WorldScreen"}));
  EXPECT_TRUE(g_notices_seen.empty());
  testing::internal::GetCapturedStderr();
}

TEST_F(Play, the_key_faces_are_drawn_by_the_first_game_of_a_run_whichever_kind) {
  g_keyboard_picture.free();
  g_key_caps_ready = 0;
  new_pass();
  script({}, PAGE);
  GamesListEntry trainer = entry("Thornmere kanatype", 4);
  registry.find(trainer.game_type_id())->play(trainer);
  EXPECT_EQ(g_key_caps_ready, 1);
  EXPECT_TRUE(g_keyboard_picture.faces_drawn);
  EXPECT_FALSE(g_keyboard_picture.picture.empty());

  // A later game of the run leaves them as they are.
  g_keyboard_picture.faces_drawn = false;
  new_pass();
  script(spaces(3 * PAGE, 4), 8 * PAGE);
  GamesListEntry story = entry("QMR R000 Easy no kana", 4);
  registry.find(story.game_type_id())->play(story);
  EXPECT_FALSE(g_keyboard_picture.faces_drawn);
  g_keyboard_picture.draw_key_faces();
}
