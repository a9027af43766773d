/*
 * Runs the learning record end to end: answers go through the manager into the shared all-games
 * file and the file of one game slot, and lines loaded from those files rebuild the review state
 * in memory. Both directions meet in the same records of a small fixture trainer, so the tests
 * compare the file text with the counters. The rest covers what happens when files are missing,
 * damaged, cut short, unwritable or replaced while a log is open, and how the loaded times may
 * move the game clock.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_trainer.h"
#include "game/player_files.h"
#include "learning/record.h"
#include "learning/record_file.h"
#include "learning/record_log.h"
#include "learning/record_manager.h"
#include "learning_test_support.h"
#include "platform/clock.h"
#include "support/scratch_dir.h"

namespace {

// The clock starts from a fixed time, so expected lines can be spelled out in full, such as
// 1000000005 for an answer at NOW + 5.
constexpr uint32_t NOW = 1000000000u;
constexpr const char* GAME_FILE = "playerdata/record0003.txt";

// A last line counts with or without its newline, so tests that care about line ends compare the
// whole file text instead.
std::vector<std::string> lines_of(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(scratch::read_file(path));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// A course of one fixture trainer of ten items, for slot 3, with its logs
// open.
class Record : public ::testing::Test {
 protected:
  // The slot number and the trainer must be in place before index_trainers, because that call also
  // loads the records of the slot. The logs stay closed here: a test that expects lines in the
  // files opens them itself, and one relies on their being closed.
  void SetUp() override {
    reset_learning_world(NOW);
    trainer = std::make_unique<FixtureTrainer>(10);
    manager = std::make_unique<RecordManager>();
    manager->game_number = 3;
    manager->add(trainer.get());
    manager->index_trainers();
    manager->make_current();
  }
  // The logs are global and outlive the fixture. They are closed here, before the members are
  // destroyed, so that no log stays open on a file of this test's directory when the next test
  // starts.
  void TearDown() override { close_record_logs(); }

  MaterialEntry* item(int k) { return trainer->entry_of_item(k); }
  ReviewState& record(int k) { return trainer->record_of_item(k); }

  // Members are destroyed in reverse order: the manager goes before the trainer it was given a
  // pointer to, and the directory goes last.
  ScratchDir dir;
  std::unique_ptr<FixtureTrainer> trainer;
  std::unique_ptr<RecordManager> manager;
};

}  // namespace

TEST_F(Record, an_introduction_goes_to_both_files_and_replays_twice) {
  ASSERT_TRUE(open_record_logs(3));
  record(4).start_asking(0);  // not learned: an introduction
  // With -1 as first flag, the asking under way decides: the first answer is marked 1 and the next
  // n. It also turns the given MODE_TRN into int for the game file, while the all-games file keeps
  // trn.
  manager->format_record(NOW, item(4), "wrong", RESULT_INC, -1, MODE_TRN);
  manager->format_record(NOW + 5, item(4), "item4", RESULT_PER, -1, MODE_TRN);
  EXPECT_EQ(lines_of(GAME_FILE), (std::vector<std::string>{"1000000000 fixture item4 int 1 wrong inc",
                                                             "1000000005 fixture item4 int n item4 per"}));
  EXPECT_EQ(lines_of(RECORD_ALL_PATH), (std::vector<std::string>{"1000000000 fixture item4 trn 1 wrong inc",
                                                                   "1000000005 fixture item4 trn n item4 per"}));
  // The introduction time is that of the second int line. The counters show one wrong and one
  // right answer, so an answer written to two files is still counted once, and the right one is
  // not a first answer.
  EXPECT_EQ(record(4).introduced_time, NOW + 5);
  EXPECT_EQ(record(4).first_wrongs, 1u);
  EXPECT_EQ(record(4).rights, 1u);
  EXPECT_EQ(record(4).first_rights, 0u);
  EXPECT_TRUE(record(4).is_learned());

  // A test pick logs "tst"; the answers of an item asked as learned, "trn".
  record(4).stop_asking();
  // The item is learned by now, so asking with 7 makes a test pick out of it, while asking with 0
  // further down is plain training.
  record(4).start_asking(7);
  manager->format_record(NOW + 9, item(4), "item4", RESULT_PER, -1, MODE_TRN);
  EXPECT_EQ(lines_of(GAME_FILE).back(), "1000000009 fixture item4 tst 1 item4 per");
  EXPECT_EQ(record(4).tests, 1u);
  record(4).stop_asking();
  record(4).start_asking(0);
  manager->format_record(NOW + 10, item(4), "", RESULT_UNA, -1, MODE_TRN);
  EXPECT_EQ(lines_of(RECORD_ALL_PATH).back(), "1000000010 fixture item4 trn 1 - una");
  // Two int lines and one tst line: the trn answer went to the all-games file alone.
  EXPECT_EQ(lines_of(GAME_FILE).size(), 3u);
}

TEST_F(Record, an_answer_outside_an_asking_is_logged_as_training) {
  ASSERT_TRUE(open_record_logs(3));
  // Never asked, or asked and then reset: the given mode, and a first flag.
  manager->format_record(NOW, item(2), "item2", RESULT_PER, -1, MODE_TRN);
  record(3).start_asking(0);
  record(3).stop_asking();
  manager->format_record(NOW, item(3), "x", RESULT_WNG, -1, MODE_TRN);
  EXPECT_EQ(lines_of(RECORD_ALL_PATH), (std::vector<std::string>{"1000000000 fixture item2 trn 1 item2 per",
                                                                   "1000000000 fixture item3 trn 1 x wng"}));
  // Opening the logs may or may not create the game file, so both a missing and an empty one pass.
  EXPECT_FALSE(scratch::path_exists(GAME_FILE) && !lines_of(GAME_FILE).empty());
  // Explicit flags are written as given.
  manager->format_record(NOW, item(2), "item2", RESULT_PER, 0, MODE_TRN);
  EXPECT_EQ(lines_of(RECORD_ALL_PATH).back(), "1000000000 fixture item2 trn n item2 per");
}

TEST_F(Record, record_answer_judges_and_introduces_a_first_answer) {
  ASSERT_TRUE(open_record_logs(3));
  // The last argument is the verdict: 1 is logged as per and 0 as inc. The first answer to an
  // unseen entry counts as its introduction, so it alone reaches the game file; the next one is
  // training with the flag n.
  manager->record_answer(NOW, item(1), "item1", 1);
  manager->record_answer(NOW + 1, item(1), "nope", 0);
  EXPECT_EQ(lines_of(GAME_FILE), (std::vector<std::string>{"1000000000 fixture item1 int 1 item1 per"}));
  EXPECT_EQ(lines_of(RECORD_ALL_PATH), (std::vector<std::string>{"1000000000 fixture item1 trn 1 item1 per",
                                                                   "1000000001 fixture item1 trn n nope inc"}));
  EXPECT_TRUE(record(1).is_learned());
  // An entry the course does not hold changes nothing.
  TextEntry stranger("stranger");
  manager->record_answer(NOW, &stranger, "x", 1);
  EXPECT_EQ(lines_of(RECORD_ALL_PATH).size(), 2u);
}

TEST_F(Record, what_no_line_can_carry_is_neither_written_nor_kept) {
  ASSERT_TRUE(open_record_logs(3));
  FixtureTrainer odd(std::vector<std::string>{"two words"});
  testing::internal::CaptureStderr();
  // One value in each call has no place in a line: an error result, the mode unk, and a key with a
  // space in it.
  manager->format_record(NOW, item(0), nullptr, RESULT_ERR, -1, MODE_TRN);
  manager->format_record(NOW, item(0), "item0", RESULT_PER, 0, MODE_UNK);
  manager->format_record(NOW, odd.entry_of_item(0), "a", RESULT_PER, 1, MODE_TRN);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("Answer not recorded"), std::string::npos);
  EXPECT_TRUE(lines_of(RECORD_ALL_PATH).empty());
  // Memory must stay as it was too, or the state would hold an answer that the next load can't
  // rebuild.
  EXPECT_FALSE(record(0).seen());
}

TEST_F(Record, answers_replay_in_memory_without_open_logs) {
  // The logs are still closed, so the answer changes the review state but leaves no file behind.
  record(5).start_asking(0);
  manager->format_record(NOW, item(5), "item5", RESULT_PER, -1, MODE_TRN);
  EXPECT_TRUE(record(5).is_learned());
  EXPECT_FALSE(scratch::path_exists(RECORD_ALL_PATH));
}

TEST_F(Record, loading_replays_the_game_file_then_the_all_games_file) {
  // Item 1 has an int line here and its answers in the all-games file; item 2 has only the int
  // line. The counters below come from the trn lines alone: one wrong and one right first answer
  // for item 1.
  scratch::write_file(GAME_FILE, "999999000 fixture item1 int 1 - inc\n999999000 fixture item2 int 1 - inc\n");
  scratch::write_file(RECORD_ALL_PATH,
                      "999999000 fixture item1 trn 1 - inc\n999999100 fixture item1 trn 1 item1 per\n"
                      "999999100 other item1 trn 1 x per\n999999200 fixture nosuch trn 1 x per\n");
  record(1).session_rights = 4;
  manager->load_records(3);
  EXPECT_TRUE(record(1).is_learned());
  EXPECT_EQ(record(1).first_rights, 1u);
  EXPECT_EQ(record(1).first_wrongs, 1u);
  EXPECT_EQ(record(1).session_rights, 0u);  // a new session
  // Introduced in this game, never answered in any: not learned.
  EXPECT_EQ(record(2).introduced_time, 999999000u);
  EXPECT_FALSE(record(2).is_learned());
  // Unknown materials and keys stay in the file.
  EXPECT_EQ(lines_of(RECORD_ALL_PATH).size(), 4u);
  // A line is judged by its form and not by whether the course knows its id and key, so the lines
  // for other and nosuch don't set off a repair that would remove them.
  EXPECT_FALSE(manager->last_load().repaired);

  // Another slot's introductions, or none for a slot past 9999.
  FixtureTrainer fresh(10);
  RecordManager other;
  other.add(&fresh);
  // No game file path exists for slot 10000, so the introduction time stays 0, while the two trn
  // answers still come in from the file all games share.
  other.game_number = 10000;
  other.index_trainers();
  EXPECT_EQ(fresh.record_of_item(1).introduced_time, 0u);
  EXPECT_EQ(fresh.record_of_item(1).answers, 2u);
  char path[RECORD_LOG_PATH_CAPACITY] = "unchanged";
  EXPECT_FALSE(record_log_path(path, 10000));
  EXPECT_FALSE(record_log_path(path, -1));
  EXPECT_STREQ(path, "unchanged");
  EXPECT_TRUE(record_log_path(path, 42));
  EXPECT_STREQ(path, "playerdata/record0042.txt");
}

TEST_F(Record, a_missing_file_replays_nothing_and_starts_no_session) {
  // The count must survive the call: only a file that was really read may start a new session and
  // reset it.
  record(1).session_rights = 4;
  manager->load_record_file("playerdata/none.txt", true);
  EXPECT_EQ(record(1).session_rights, 4u);
  EXPECT_FALSE(scratch::path_exists("playerdata/none.txttemp"));
}

TEST_F(Record, bad_lines_are_moved_to_the_side_file) {
  const std::string junk_long(3000, 'x');
  // The line itself has 35 bytes and is padded with spaces to 2046, the longest that is accepted.
  // Spaces at the end do no harm to the fields, so the one extra space in padded_bad makes it fail
  // for its length alone.
  const std::string padded_good = "999999001 fixture item2 trn 1 a per" + std::string(2046 - 35, ' ');
  const std::string padded_bad = padded_good + " ";
  ASSERT_EQ(padded_good.size(), 2046u);
  scratch::write_file(RECORD_ALL_PATH, "999999000 fixture item1 trn 1 a per\r\n"
                                       "\n"
                                       "999999000 fixture item1 trn 1 a\n" +
                                           junk_long + "\n" + padded_good + "\n" + padded_bad + "\n" +
                                           "999999002 fixture item3 unk 1 a per\n"
                                           "999999003 fixture item3 trn 1 a per");
  manager->load_record_file(RECORD_ALL_PATH, false);
  // Of eight lines the first, the padded one and the last are good. The five bad ones are the
  // empty line, the one with six fields, the 3000 letters, the line of 2047 bytes and the one with
  // mode unk.
  EXPECT_EQ(manager->last_load().good_lines, 3u);
  EXPECT_EQ(manager->last_load().bad_lines, 5u);
  EXPECT_TRUE(manager->last_load().repaired);
  // The kept lines are written anew: the carriage return of the first is gone and the last one has
  // gained its newline.
  EXPECT_EQ(scratch::read_file(RECORD_ALL_PATH), "999999000 fixture item1 trn 1 a per\n" + padded_good +
                                                     "\n999999003 fixture item3 trn 1 a per\n");
  EXPECT_EQ(scratch::read_file(std::string(RECORD_ALL_PATH) + "temp"), "");
  // Dropped lines keep their order and full length, even the empty one, which is the newline at
  // the start.
  EXPECT_EQ(scratch::read_file(std::string(RECORD_ALL_PATH) + ".bad"),
            "\n999999000 fixture item1 trn 1 a\n" + junk_long + "\n" + padded_bad + "\n" +
                "999999002 fixture item3 unk 1 a per\n");
  EXPECT_EQ(record(3).answers, 1u);
  EXPECT_EQ(record(2).answers, 1u);

  // A second repair adds to the side file; a clean file is left alone.
  scratch::write_file(GAME_FILE, "junk\n");
  manager->load_record_file(GAME_FILE, false);
  // A file of nothing but bad lines ends up empty, and its side file takes its name from the file
  // that was loaded.
  EXPECT_EQ(scratch::read_file(GAME_FILE), "");
  EXPECT_EQ(scratch::read_file(std::string(GAME_FILE) + ".bad"), "junk\n");
  manager->load_record_file(RECORD_ALL_PATH, false);
  EXPECT_FALSE(manager->last_load().repaired);
}

TEST_F(Record, a_repair_that_cannot_keep_the_dropped_lines_changes_nothing) {
  const std::string content = "999999000 fixture item1 trn 1 a per\nbad line\n";
  scratch::write_file(RECORD_ALL_PATH, content);
  // A directory in the place of the side file keeps it from being opened for writing.
  ASSERT_EQ(::mkdir((std::string(RECORD_ALL_PATH) + ".bad").c_str(), 0755), 0);
  testing::internal::CaptureStderr();
  manager->load_record_file(RECORD_ALL_PATH, false);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Can't repair"), std::string::npos);
  // The dropped lines have to be stored before the file may be replaced. As that fails, the
  // content stays byte for byte and no temporary file is left, yet the good line is still
  // replayed.
  EXPECT_FALSE(manager->last_load().repaired);
  EXPECT_EQ(scratch::read_file(RECORD_ALL_PATH), content);
  EXPECT_FALSE(scratch::path_exists(std::string(RECORD_ALL_PATH) + "temp"));
  EXPECT_EQ(record(1).answers, 1u);
}

TEST_F(Record, a_last_line_without_its_newline_is_not_joined_by_the_next) {
  scratch::write_file(RECORD_ALL_PATH, "999999000 fixture item1 trn 1 a per");
  manager->load_record_file(RECORD_ALL_PATH, false);
  EXPECT_EQ(record(1).answers, 1u);
  ASSERT_TRUE(open_record_logs(3));
  // Simply appended, the new line would run on from the old one as per999999001, and the reader
  // would refuse the joined line, losing both answers.
  manager->format_record(999999001, item(2), "b", RESULT_PER, 1, MODE_TRN);
  EXPECT_EQ(scratch::read_file(RECORD_ALL_PATH),
            "999999000 fixture item1 trn 1 a per\n999999001 fixture item2 trn 1 b per\n");
  close_record_logs();
  // The same after a line cut short by a crash: it alone is lost.
  scratch::write_file(RECORD_ALL_PATH, "999999000 fixture item1 trn 1 a per\n999999001 fixture it");
  // The cut line has to be ended before the next answer is added, so that it is one bad line of
  // its own. The reload then finds two good lines and moves the fragment out.
  ASSERT_TRUE(open_record_logs(3));
  manager->format_record(999999002, item(2), "b", RESULT_PER, 1, MODE_TRN);
  close_record_logs();
  FixtureTrainer fresh(10);
  RecordManager reload;
  reload.add(&fresh);
  reload.index_trainers();
  EXPECT_EQ(reload.last_load().bad_lines, 1u);
  EXPECT_EQ(fresh.record_of_item(2).answers, 1u);
  EXPECT_EQ(lines_of(RECORD_ALL_PATH).size(), 2u);
}

TEST_F(Record, a_log_that_cannot_be_opened_or_written_is_told) {
  testing::internal::CaptureStderr();
  ::rmdir("playerdata");
  EXPECT_FALSE(open_record_logs(3));
  EXPECT_FALSE(g_record_all_log.is_open());
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("Can't open the learning record playerdata/record_all.txt"), std::string::npos);

  RecordLog full;
  // On Linux this device opens like a file but fails writes as if the disk were full, so the error
  // comes from writing and not from opening.
  ASSERT_TRUE(full.open("/dev/full"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(full.write_line("1 a b trn 1 c per"));
  EXPECT_FALSE(full.write_line("2 a b trn 1 c per"));
  told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(full.lost_lines(), 2u);
  // Told once for a run of failures.
  EXPECT_EQ(told.find("Can't write the learning record /dev/full"), told.rfind("Can't write"));
  EXPECT_NE(told.find("Can't write"), std::string::npos);
}

TEST_F(Record, a_log_open_on_a_repaired_file_follows_the_new_file) {
  scratch::write_file(RECORD_ALL_PATH, "bad\n");
  // The log is opened before the load on purpose. The repair puts a new file under the same path,
  // and a log still tied to the old one would send the next answer into a file that no path leads
  // to.
  ASSERT_TRUE(open_record_logs(3));
  manager->load_record_file(RECORD_ALL_PATH, false);
  manager->format_record(NOW, item(1), "a", RESULT_PER, 1, MODE_TRN);
  EXPECT_EQ(scratch::read_file(RECORD_ALL_PATH), "1000000000 fixture item1 trn 1 a per\n");
}

TEST_F(Record, the_clock_follows_the_latest_time_that_can_be_the_game_clocks) {
  constexpr uint32_t DAY = 86400;
  struct Case {
    const char* name;
    std::vector<uint32_t> times;
    uint32_t clock;  // the game clock after the load
  };
  // The latest believable time counts, wherever it stands in the file. If it is 10 days back, the
  // clock stays; if it is 100 days back or lies ahead, the clock goes to one day after it:
  // 991360000 gives 991446400. Times such as 5, 86400 or 4000000000 are passed over.
  const Case cases[] = {
      {"near", {NOW - 50 * DAY, NOW - 10 * DAY}, NOW},
      {"long ago", {NOW - 200 * DAY, NOW - 100 * DAY}, NOW - 99 * DAY},
      {"a later line out of order", {NOW - 10 * DAY, NOW - 100 * DAY}, NOW},
      {"ahead", {NOW + 2 * DAY}, NOW + 3 * DAY},
      {"a damaged last line", {NOW - 10 * DAY, 86400}, NOW},
      {"only damaged times", {5, 1000}, NOW},
      {"far in the future", {NOW - 10 * DAY, 4000000000u}, NOW},
  };
  for (const Case& c : cases) {
    // A case may move the clock, so it is set back for each one; otherwise the next would be
    // measured from the wrong time.
    set_game_time(NOW);
    std::string text;
    for (uint32_t t : c.times) text += std::to_string(t) + " fixture item1 trn 1 a per\n";
    scratch::write_file(RECORD_ALL_PATH, text);
    manager->load_record_file(RECORD_ALL_PATH, true);
    EXPECT_EQ(game_time_now(), c.clock) << c.name;
  }
  // The per-game file never moves it.
  set_game_time(NOW);
  ::unlink(RECORD_ALL_PATH);
  // With the all-games file gone, this line of 200 days ago is the only time loaded. In the other
  // file it would have pulled the clock back.
  scratch::write_file(GAME_FILE, std::to_string(NOW - 200 * DAY) + " fixture item1 int 1 a per\n");
  manager->load_records(3);
  EXPECT_EQ(game_time_now(), NOW);
}

TEST_F(Record, a_large_file_is_read_across_its_blocks_line_for_line) {
  // Lines of differing lengths so that block ends fall inside lines.
  std::string text;
  uint32_t lines = 0;
  // Lines are 36 to 85 bytes long, as the typed answer grows from 1 to 50 letters and starts over,
  // so block ends fall at changing places within them. The odd 17 bytes keep the size off a round
  // number.
  for (uint32_t i = 0; text.size() < 3 * 1024 * 1024 + 17; ++i, ++lines) {
    text += std::to_string(999000000 + i) + " fixture item" + std::to_string(i % 10) + " trn 1 " +
            std::string(1 + i % 50, 'a') + " per\n";
  }
  // The last line has no newline, so the reader must also take what is left over at the end of the
  // file; it is the one added to the count below.
  text += "999999999 fixture item9 trn 1 last per";
  scratch::write_file(RECORD_ALL_PATH, text);
  manager->load_record_file(RECORD_ALL_PATH, false);
  EXPECT_EQ(manager->last_load().good_lines, lines + 1);
  EXPECT_EQ(manager->last_load().bad_lines, 0u);
  uint32_t answers = 0;
  for (int k = 0; k < 10; ++k) answers += record(k).answers;
  // The sum over the ten records catches what the line count can't: a line counted as good but
  // replayed twice or not at all.
  EXPECT_EQ(answers, lines + 1);
  // Later than the other times in the file, this one proves that the unfinished last line was
  // replayed and not just counted.
  EXPECT_EQ(record(9).last_answer_time, 999999999u);
}
