// Writes that fail part way (no folder, no temporary file, a disk that
// fills up) must report failure and leave every old file byte for byte as
// it was.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "game/games_list.h"
#include "game/player_files.h"
#include "platform/settings.h"
#include "state_fixture.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Every regular file under the folder, by path, with its bytes.
std::map<std::string, std::string> files_under(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files[e.path().lexically_relative(folder)] = scratch::read_file(e.path());
  }
  return files;
}

std::string list_of(int games) {
  GamesList list;
  for (int i = 0; i < games; ++i) {
    GamesListEntry e;
    e.rank() = static_cast<int8_t>(i < 16 ? i + 1 : 0);
    e.set_game_type("QMR R000 Easy no kana");
    e.set_slot(i);
    e.set_name(("old game " + std::to_string(i)).c_str());
    list.append(e);
  }
  std::string bytes;
  for (int i = 0; i < games; ++i) bytes.append(reinterpret_cast<const char*>(list.entry(i)->bytes), 128);
  return bytes;
}

// Slot 3 has a save state (marked 1) and a newer quick save (marked 2);
// the game has gone on to the state marked 3.
void slot_3_saved_and_quick_saved() {
  scratch::write_file("playerdata/savestate0003.qv", state_file_bytes(marked_state(1).data()));
  scratch::write_file("playerdata/quicksave0003.qv", state_file_bytes(marked_state(2).data()));
  set_player_state(marked_state(3));
  g_game_slot = 3;
}

// The files each writer finds, and what it is asked to write.
struct Writer {
  const char* what;
  const char* temporary;  // the temporary file it writes first
  void (*prepare)();
  bool (*write)();  // true when the writer reported success
};

const Writer WRITERS[] = {
    {"save state", "savestate0003.qv.tmp",
     slot_3_saved_and_quick_saved,
     [] { return save_game_state() != 0; }},
    {"quick save", "quicksave0003.qv.tmp",
     slot_3_saved_and_quick_saved,
     [] { return quick_save() != 0; }},
    {"settings", "settings.qvs.tmp",
     [] {
       scratch::write_file(SETTINGS_FILE_PATH, std::string(4096, '\x01'));
       reset_settings();
     },
     [] { return save_settings() != 0; }},
    {"games list", "games.list.tmp", [] { scratch::write_file(GAMES_LIST_PATH, list_of(40)); },
     [] {
       GamesList list;
       list.load();
       const bool saved = list.save() != 0;
       const int32_t added = list.add("QMR R000 Normal no kana", "new");
       EXPECT_EQ(added < 0, !saved);
       return saved || added >= 0;
     }},
    {"legacy migration", "savestate0000.qv.tmp",
     [] { scratch::write_file(LEGACY_SAVE_PATH, state_file_bytes(marked_state(4).data())); },
     [] { return migrate_legacy_save() != 0; }},
};

// Runs the writer with the file size limited to `bytes`, as on a disk that
// fills up after that many bytes of the file.
bool write_with_size_limit(const Writer& w, rlim_t bytes) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool ok = w.write();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  return ok;
}

}  // namespace

TEST(PlayerFilesFailure, a_write_that_fails_leaves_every_old_file_as_it_was) {
  struct Breakage {
    const char* what;
    rlim_t size_limit;  // 0: no limit, the folder is broken instead
    bool folder_moved;
    bool temporary_blocked;
  };
  const Breakage breakages[] = {
      {"no playerdata folder", 0, true, false},
      {"the temporary file cannot be made", 0, false, true},
      {"the disk is full", 1, false, false},
      {"the disk fills up part way", 1000, false, false},
      {"the disk fills up at the last byte", 4095, false, false},
  };
  for (const Writer& w : WRITERS) {
    for (const Breakage& b : breakages) {
      ScratchDir dir;
      w.prepare();
      if (b.temporary_blocked) fs::create_directories("playerdata/" + std::string(w.temporary) + "/x");
      if (b.folder_moved) fs::rename("playerdata", "elsewhere");
      const std::string folder = b.folder_moved ? "elsewhere" : "playerdata";
      const auto before = files_under(folder);
      const bool ok = b.size_limit > 0 ? write_with_size_limit(w, b.size_limit) : w.write();
      EXPECT_FALSE(ok) << w.what << ", " << b.what;
      EXPECT_EQ(files_under(folder), before) << w.what << ", " << b.what;
      g_game_slot = -1;
    }
  }
}

TEST(PlayerFilesFailure, a_save_that_fails_keeps_the_quick_save_the_next_load_takes) {
  ScratchDir dir;
  slot_3_saved_and_quick_saved();
  EXPECT_FALSE(write_with_size_limit(WRITERS[0], 2000));
  ASSERT_EQ(load_game_state(3), 1);
  EXPECT_TRUE(player_state_is(marked_state(2)));
  // Once the disk has room again the save goes through and the quick save goes.
  set_player_state(marked_state(3));
  EXPECT_EQ(save_game_state(), 1);
  EXPECT_FALSE(quick_save_exists());
  ASSERT_EQ(load_game_state(3), 1);
  EXPECT_TRUE(player_state_is(marked_state(3)));
  g_game_slot = -1;
}
