// A writer process is killed at random moments while it saves the game,
// quick-saves, writes the settings and writes the games list. After every
// kill each file must hold either what it held before the write that was
// under way or what that write was putting there, never a mix, and the game
// must load from it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/games_list.h"
#include "game/player_files.h"
#include "platform/settings.h"
#include "state_fixture.h"
#include "support/scratch_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int TRIALS = 200;
constexpr const char* SAVE = "playerdata/savestate0003.qv";
constexpr const char* QUICK = "playerdata/quicksave0003.qv";
constexpr uint32_t READY = 0xFFFFFFFFu;

void send(int fd, uint32_t v) {
  if (::write(fd, &v, sizeof v) != sizeof v) _exit(3);
}

// Forks a writer that runs write(v) for v = first, first + 1, ... and
// reports each version once it is written, and kills it after a random
// delay of up to max_delay. The versions it reported, in order.
std::vector<uint32_t> run_and_kill(uint32_t first, const std::function<void(uint32_t)>& write,
                                   std::chrono::microseconds delay) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    send(fds[1], READY);
    for (uint32_t v = first;; ++v) {
      write(v);
      send(fds[1], v);
    }
  }
  ::close(fds[1]);
  uint32_t v = 0;
  while (::read(fds[0], &v, sizeof v) == sizeof v && v != READY) {
  }
  std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
  std::vector<uint32_t> done;
  while (::read(fds[0], &v, sizeof v) == sizeof v) done.push_back(v);
  ::close(fds[0]);
  return done;
}

// The kill came in the middle of a write to the file: its temporary file
// was left behind.
bool half_written(const char* path) { return scratch::path_exists(std::string(path) + ".tmp"); }

// How long one write takes here, so that the kills spread over the writes.
std::chrono::microseconds time_of(const std::function<void(uint32_t)>& write) {
  const auto start = Clock::now();
  for (uint32_t v = 0; v < 20; ++v) write(1000000 + v);
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start) / 20;
}

// The version a state file was written with, when the file is one whole
// state of that version; nullopt for anything else (a mix, a cut file).
std::optional<uint32_t> state_version(const std::string& bytes) {
  if (bytes.size() != 4096) return std::nullopt;
  const uint32_t v = load_u32_le(reinterpret_cast<const uint8_t*>(bytes.data()) + 4 * PS_GOLD);
  const std::string expected = state_file_bytes(marked_state(v).data());
  // A quick save records its own rest over words 10..14.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i >= 4 * PS_CHECKIN_TIME && i < 4 * (PS_SLEEP_Y + 1)) continue;
    if (bytes[i] != expected[i]) return std::nullopt;
  }
  return v;
}

// Version v writes the state marked v: a save state when v is even, else a
// quick save (which a save removes).
bool is_save(uint32_t v) { return v % 2 == 0; }
void write_state(uint32_t v) {
  set_player_state(marked_state(v));
  if (is_save(v)) {
    save_game_state();
  } else {
    quick_save();
  }
}

struct SlotFiles {
  uint32_t save;
  std::optional<uint32_t> quick;
  bool operator==(const SlotFiles&) const = default;
};

void check_state_files(bool quick_saves_only) {
  ScratchDir dir;
  g_game_slot = 3;
  set_player_state(marked_state(0));
  ASSERT_EQ(save_game_state(), 1);
  SlotFiles disk{0, std::nullopt};
  const auto write = quick_saves_only ? std::function<void(uint32_t)>([](uint32_t v) {
    set_player_state(marked_state(v));
    quick_save();
  })
                                      : std::function<void(uint32_t)>(write_state);
  const auto per_write = time_of(write);
  // The timing writes leave their own files; start again from version 0.
  set_player_state(marked_state(0));
  ASSERT_EQ(save_game_state(), 1);
  std::mt19937 rng(quick_saves_only ? 77 : 78);
  std::uniform_int_distribution<int64_t> delay_us(0, 3 * per_write.count() + 300);
  uint32_t next = 2;  // even: a save comes first, a quick save second
  int in_save = 0, in_quick = 0, mid_write = 0;
  // Kill times are random and a loaded machine shifts them, so the trials go
  // on past TRIALS (up to five times as many) until every kind of kill the
  // checks below ask for has happened often enough.
  const auto covered = [&] {
    return mid_write >= TRIALS / 10 && (quick_saves_only || in_save >= TRIALS / 5) && in_quick >= TRIALS / 5;
  };
  for (int trial = 0; trial < TRIALS || (!covered() && trial < 5 * TRIALS); ++trial) {
    const std::vector<uint32_t> done = run_and_kill(next, write, std::chrono::microseconds(delay_us(rng)));
    if (half_written(SAVE) || half_written(QUICK)) ++mid_write;
    // What the reported writes left, and what the one under way may add.
    SlotFiles before = disk;
    for (uint32_t v : done) {
      if (!quick_saves_only && is_save(v)) {
        before = {v, std::nullopt};
      } else {
        before.quick = v;
      }
    }
    const uint32_t f = done.empty() ? next : done.back() + 1;
    std::vector<SlotFiles> allowed = {before};
    if (!quick_saves_only && is_save(f)) {
      ++in_save;
      allowed.push_back({f, before.quick});  // killed before the quick save went
      allowed.push_back({f, std::nullopt});
    } else {
      ++in_quick;
      allowed.push_back({before.save, f});
    }
    const std::optional<uint32_t> save = state_version(scratch::read_file(SAVE));
    ASSERT_TRUE(save.has_value()) << "the save state is damaged after trial " << trial;
    SlotFiles found{*save, std::nullopt};
    if (scratch::path_exists(QUICK)) {
      found.quick = state_version(scratch::read_file(QUICK));
      ASSERT_TRUE(found.quick.has_value()) << "the quick save is damaged after trial " << trial;
    }
    ASSERT_NE(std::find(allowed.begin(), allowed.end(), found), allowed.end())
        << "trial " << trial << ": save " << found.save << ", quick " << found.quick.value_or(0) << ", in flight "
        << f;
    // The game loads the newest whole copy, and is told of nothing.
    ASSERT_EQ(load_game_state(3), 1);
    EXPECT_EQ(g_player_state[PS_GOLD], found.quick.value_or(found.save)) << "trial " << trial;
    EXPECT_EQ(g_player_files_notice, nullptr) << "trial " << trial;
    disk = found;
    next = std::max(f, found.quick.value_or(0)) + 1;
    if (next % 2 != 0) ++next;  // each trial starts with a save
  }
  std::printf("killed while saving: %d, while quick-saving: %d, with a write half done: %d\n", in_save, in_quick,
              mid_write);
  EXPECT_GE(mid_write, TRIALS / 10);
  if (!quick_saves_only) {
    EXPECT_GE(in_save, TRIALS / 5);
  }
  EXPECT_GE(in_quick, TRIALS / 5);
  g_game_slot = -1;
}

}  // namespace

TEST(PlayerFilesCrash, a_killed_save_or_quick_save_leaves_a_whole_game) { check_state_files(false); }

TEST(PlayerFilesCrash, a_killed_quick_save_leaves_the_old_or_the_new_one) { check_state_files(true); }

namespace {

// Kills a writer of one file TRIALS times. After each kill `loaded_version`
// loads the file the way the game does, checks that it is whole and of one
// version, and gives that version, which must be the one before the write
// under way or the one it was writing.
void check_one_file(const char* path, const std::function<void(uint32_t)>& write,
                    const std::function<uint32_t(int trial)>& loaded_version, unsigned seed) {
  const auto per_write = time_of(write);
  write(0);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int64_t> delay_us(0, 3 * per_write.count() + 300);
  uint32_t on_disk = 0, next = 1;
  int mid_write = 0;
  // As above: go on past TRIALS until enough kills came mid-write.
  int trial = 0;
  for (; trial < TRIALS || (mid_write < TRIALS / 10 && trial < 5 * TRIALS); ++trial) {
    const std::vector<uint32_t> done = run_and_kill(next, write, std::chrono::microseconds(delay_us(rng)));
    if (half_written(path)) ++mid_write;
    const uint32_t old = done.empty() ? on_disk : done.back();
    const uint32_t f = done.empty() ? next : done.back() + 1;
    const uint32_t v = loaded_version(trial);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(v == old || v == f) << "trial " << trial << ": " << v << ", old " << old << ", new " << f;
    on_disk = v;
    next = f + 1;
  }
  std::printf("%s: %d of %d kills came with a write half done\n", path, mid_write, trial);
  EXPECT_GE(mid_write, TRIALS / 10);
}

}  // namespace

TEST(PlayerFilesCrash, a_killed_settings_write_leaves_the_old_or_the_new_file) {
  ScratchDir dir;
  const auto write = [](uint32_t v) {
    for (int i = 0; i < SETTINGS_WORDS; ++i) g_settings[i] = v + static_cast<uint32_t>(i);
    save_settings();
  };
  const auto loaded_version = [](int trial) -> uint32_t {
    const std::string bytes = scratch::read_file(SETTINGS_FILE_PATH);
    EXPECT_EQ(bytes.size(), 4096u) << "trial " << trial;
    if (bytes.size() != 4096u) return UINT32_MAX;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint32_t v = load_u32_le(p);
    for (int i = 0; i < SETTINGS_WORDS; ++i) {
      EXPECT_EQ(load_u32_le(p + 4 * i), v + static_cast<uint32_t>(i)) << "a mixed file after trial " << trial;
    }
    EXPECT_EQ(load_settings(), 1);
    return v;
  };
  check_one_file(SETTINGS_FILE_PATH, write, loaded_version, 79);
}

TEST(PlayerFilesCrash, a_killed_games_list_write_leaves_the_old_or_the_new_list) {
  ScratchDir dir;
  constexpr int GAMES = 40;
  const auto label = [](uint32_t v, int i) { return "v" + std::to_string(v) + " game " + std::to_string(i); };
  const auto write = [&](uint32_t v) {
    GamesList list;
    for (int i = 0; i < GAMES; ++i) {
      GamesListEntry e;
      e.rank() = static_cast<int8_t>(i < GAMES_LISTED ? i + 1 : 0);
      e.set_game_type("QMR R000 Easy no kana");
      e.set_slot(i);
      e.set_name(label(v, i).c_str());
      list.append(e);
    }
    list.save();
  };
  const auto loaded_version = [&](int trial) -> uint32_t {
    EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH).size(), static_cast<size_t>(GAMES) * 128) << "trial " << trial;
    GamesList list;
    EXPECT_EQ(list.load(), 1);
    if (list.count() != GAMES) {
      ADD_FAILURE() << "trial " << trial << ": " << list.count() << " games";
      return UINT32_MAX;
    }
    const uint32_t v = static_cast<uint32_t>(std::stoul(std::string(list.entry(0)->name()).substr(1)));
    for (int i = 0; i < GAMES; ++i) {
      EXPECT_EQ(list.entry(i)->name(), label(v, i)) << "a mixed list after trial " << trial;
      EXPECT_EQ(list.entry(i)->slot(), i);
    }
    EXPECT_EQ(list.count_listed(), GAMES_LISTED);
    return v;
  };
  check_one_file(GAMES_LIST_PATH, write, loaded_version, 80);
}
