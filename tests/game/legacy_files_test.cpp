/*
 * Checks how the files of the older single-game layout are taken over: the one save becomes slot 0
 * with a one-entry games list, and the old answer record is replayed into the record logs. The
 * save tests need just a scratch folder and compare whole files before and after. The record tests
 * run on a fixture that sets up the global course, since the import looks up each key among the
 * course's trainers and writes to logs that must already be open. In both halves the old file
 * stays as it was, and new files that already exist keep the work from being done twice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/games_list.h"
#include "game/player_files.h"
#include "learning/course_plans.h"
#include "learning/dictionary.h"
#include "learning/material_trainers.h"
#include "learning/record.h"
#include "learning/record_log.h"
#include "learning/record_manager.h"
#include "state_fixture.h"
#include "support/scratch_dir.h"

namespace {

constexpr const char* SAVE0 = "playerdata/savestate0000.qv";

// The list expected after a migration, laid out by hand. The lengths 32, 4 and 10 match their
// texts exactly; any other count would make replace change the size of the 128-byte record.
std::string legacy_list() {
  std::string r(128, '\0');
  r[0] = 1;
  r.replace(1, 32, "QMR R000 Katakana Hiragana Kanji");
  r.replace(60, 4, "0000");
  r.replace(64, 10, "First Game");
  return r;
}

std::vector<std::string> lines_of(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(scratch::read_file(path));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

}  // namespace

TEST(LegacySave, the_old_single_save_becomes_slot_0_with_a_one_game_list) {
  ScratchDir dir;
  // Any bytes are copied as they are, even those no state file has.
  const std::string old = state_file_bytes(marked_state(6).data()) + "tail";
  scratch::write_file(LEGACY_SAVE_PATH, old);
  EXPECT_EQ(migrate_legacy_save(), 1);
  EXPECT_EQ(scratch::read_file(SAVE0), old);
  EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), legacy_list());
  // The old save is copied and not moved, so it must still be there unchanged.
  EXPECT_EQ(scratch::read_file(LEGACY_SAVE_PATH), old);

  // From then on the list exists and nothing is done again.
  scratch::write_file(SAVE0, "played since");
  EXPECT_EQ(migrate_legacy_save(), 0);
  EXPECT_EQ(scratch::read_file(SAVE0), "played since");
  EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), legacy_list());
}

TEST(LegacySave, nothing_is_migrated_over_what_exists) {
  struct Case {
    const char* what;
    bool legacy;
    const char* list;  // null: none
    const char* save0;
    int32_t migrated;
    std::string list_after;  // empty: none
  };
  const std::string list = legacy_list();
  // What decides the last two cases is whether slot 0 equals the old save. Different bytes are a
  // game of their own and are left alone; equal bytes mean an earlier run stopped between its two
  // steps, so the list is still written.
  const Case cases[] = {
      {"a list exists", true, "some list", nullptr, 0, "some list"},
      {"no old save", false, nullptr, nullptr, 0, ""},
      {"slot 0 has a live save whose list was lost", true, nullptr, "live game", 0, ""},
      {"the copy was made but the list not written", true, nullptr, "OLD", 1, list},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    if (c.legacy) scratch::write_file(LEGACY_SAVE_PATH, "OLD");
    if (c.list != nullptr) scratch::write_file(GAMES_LIST_PATH, c.list);
    if (c.save0 != nullptr) scratch::write_file(SAVE0, c.save0);
    EXPECT_EQ(migrate_legacy_save(), c.migrated) << c.what;
    if (c.save0 != nullptr) {
      EXPECT_EQ(scratch::read_file(SAVE0), c.save0) << c.what;
    } else if (!c.legacy || c.list != nullptr) {
      EXPECT_FALSE(scratch::path_exists(SAVE0)) << c.what;
    }
    if (!c.list_after.empty()) {
      EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), c.list_after) << c.what;
    } else {
      EXPECT_FALSE(scratch::path_exists(GAMES_LIST_PATH)) << c.what;
    }
  }
}

namespace {

// A course with the three materials the old record knew, filed as the
// running course, with its logs open for slot 0.
class LegacyRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = std::make_unique<RecordManager>();
    hira = std::make_unique<HiraromaTrainer>();
    kata = std::make_unique<KataromaTrainer>();
    kanji = std::make_unique<KanjikeyTrainer>();
    // The manager and the course are handed raw pointers; the fixture keeps ownership.
    manager->add(hira.get());
    manager->add(kata.get());
    manager->add(kanji.get());
    manager->game_number = 0;
    manager->index_trainers();
    manager->make_current();
    g_course_trainers.clear();
    g_course_trainers.put(hira.get());
    g_course_trainers.put(kata.get());
    g_course_trainers.put(kanji.get());
  }
  // The course outlives the fixture, so it is emptied before the trainers are destroyed. Tests
  // that have already closed the logs close them a second time here.
  void TearDown() override {
    close_record_logs();
    g_course_trainers.clear();
  }

  // Members are destroyed in reverse order: the manager goes before the trainers it points to, and
  // the scratch folder goes last.
  ScratchDir dir;
  std::unique_ptr<HiraromaTrainer> hira;
  std::unique_ptr<KataromaTrainer> kata;
  std::unique_ptr<KanjikeyTrainer> kanji;
  std::unique_ptr<RecordManager> manager;
};

}  // namespace

TEST_F(LegacyRecordTest, good_lines_become_answers_and_bad_ones_are_skipped) {
  const std::string a = "\xa4\xa2";  // hiragana a
  const std::string ka = "\xa5\xab";  // katakana ka
  const std::string kanji_key = g_kanji_table.records[0].kanji;
  const std::string keyword = g_kanji_table.records[0].keyword;
  struct Line {
    std::string text;
    uint32_t time;
    const char* material;
    std::string key;
    std::string typed;
    int32_t first;
  };
  // The key picks the material, not the two letters: hK comes with a katakana and hk with a
  // hiragana. Of the codes here, eK alone marks a first answer. A missing time becomes 0, a
  // missing answer becomes an empty text, words after the answer are dropped, and so is a carriage
  // return at the end. 4294967295 is the largest time that 32 bits hold.
  const std::vector<Line> taken = {
      {"1500000000 eK " + a + " a", 1500000000, "hiraroma", a, "a", 1},
      {"1500000100 hK " + ka + " ka", 1500000100, "kataroma", ka, "ka", 0},
      {" iK " + kanji_key + " " + keyword, 0, "kanjikey", kanji_key, keyword, 0},
      {"1500000200   CM   " + a + "   wrong   more", 1500000200, "hiraroma", a, "wrong", 0},
      {"1500000300 CR " + ka + " ko\r", 1500000300, "kataroma", ka, "ko", 0},
      {"1500000400 ek " + a + " a", 1500000400, "hiraroma", a, "a", 0},
      {"1500000500 hk " + a, 1500000500, "hiraroma", a, "", 0},
      {"4294967295 eK " + a + " a", 4294967295u, "hiraroma", a, "a", 1},
      {"1500001000 eK " + a + " last", 1500001000, "hiraroma", a, "last", 1},
  };
  // Each line breaks one rule and must be dropped without disturbing its neighbours. The last
  // would be a good answer "a" but for its length, and its tail must not be read as a line of its
  // own.
  const std::vector<std::string> skipped = {
      "1500000600 XX " + a + " a",
      "1500000600 eKK " + a + " a",
      "abc eK " + a + " a",
      "15000x eK " + a + " a",
      "",
      "1500000700 eK",
      "1500000700 eK \xa4\xff a",                       // no such hiragana
      "1500000700 eK zzz a",                            // no such kanji
      "99999999999 eK " + a + " a",                     // eleven digits
      "4294967296 eK " + a + " a",                      // past the 32-bit clock
      "1500000800 eK " + a + " " + std::string(64, 'x'),  // an answer too long for a record
      "1500000900 eK " + a + " a" + std::string(1100, ' ') + "x",  // an over-long line goes whole
  };
  // Each good line after a bad one; the last good line has no line feed.
  std::string file;
  // There are 12 bad lines and 9 good ones. Eight good lines go in between, the last four bad ones
  // mostly run together, and the ninth good line follows the over-long one, which shows that
  // reading picks up again at the next line.
  for (size_t i = 0; i < skipped.size(); ++i) {
    file += skipped[i] + "\n";
    if (i + 1 < taken.size()) file += taken[i].text + "\n";
  }
  file += taken.back().text;
  scratch::write_file(LEGACY_RECORD_PATH, file);

  // Asked before the logs are opened, in the order a start would need.
  ASSERT_TRUE(legacy_record_import_due(0));
  ASSERT_TRUE(open_record_logs(0));
  EXPECT_EQ(import_legacy_record(), 9);
  // Closed before the files are read back, so that nothing is still waiting in a buffer.
  close_record_logs();
  EXPECT_EQ(scratch::read_file(LEGACY_RECORD_PATH), file);

  const std::vector<std::string> written = lines_of(RECORD_ALL_PATH);
  ASSERT_EQ(written.size(), taken.size());
  for (size_t i = 0; i < taken.size(); ++i) {
    // Read back through the log's own parser, so the fields are compared and not the spacing of
    // the text.
    RecordLine r;
    ASSERT_TRUE(parse_record_line(written[i].c_str(), &r)) << written[i];
    EXPECT_EQ(r.time, taken[i].time) << written[i];
    EXPECT_STREQ(r.material_id, taken[i].material) << written[i];
    EXPECT_EQ(r.key, taken[i].key) << written[i];
    EXPECT_EQ(r.typed, taken[i].typed) << written[i];
    EXPECT_EQ(r.first, taken[i].first) << written[i];
  }
  // An answer to an item without a first answer yet is an introduction,
  // kept in the slot's log too: the first hiragana a, the katakana ka twice
  // (its first answer was not a first one) and the kanji.
  EXPECT_EQ(lines_of("playerdata/record0000.txt").size(), 4u);

  // The next start finds the all-games record and imports nothing.
  EXPECT_FALSE(legacy_record_import_due(0));
  // The all-games record is shared by the slots, so another slot must not import the old answers
  // again.
  EXPECT_FALSE(legacy_record_import_due(1));
}

TEST_F(LegacyRecordTest, lines_of_a_material_the_course_lacks_are_skipped) {
  // The manager still holds all three trainers; the course alone is cut down to hiragana. Of the
  // three lines below, the second is therefore the one imported.
  g_course_trainers.clear();
  g_course_trainers.put(hira.get());
  scratch::write_file(LEGACY_RECORD_PATH, "1 eK \xa5\xab ka\n2 eK \xa4\xa2 a\n3 eK " +
                                              std::string(g_kanji_table.records[0].kanji) + " x\n");
  ASSERT_TRUE(open_record_logs(0));
  EXPECT_EQ(import_legacy_record(), 1);
  close_record_logs();
  EXPECT_EQ(lines_of(RECORD_ALL_PATH).size(), 1u);
}

TEST_F(LegacyRecordTest, no_old_record_or_no_course_imports_nothing) {
  ASSERT_TRUE(open_record_logs(0));
  EXPECT_EQ(import_legacy_record(), 0);
  scratch::write_file(LEGACY_RECORD_PATH, "1 eK \xa4\xa2 a\n");
  // The pointer is kept and put back before the fixture is torn down. The line written above is a
  // good one, so the missing manager is what makes the import return 0.
  RecordManager* running = g_record_manager;
  g_record_manager = nullptr;
  EXPECT_EQ(import_legacy_record(), 0);
  g_record_manager = running;
  close_record_logs();
  // Neither attempt may leave an answer in the all-games record.
  EXPECT_TRUE(lines_of(RECORD_ALL_PATH).empty());
}
