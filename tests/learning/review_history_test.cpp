// The review history an item's record lines build, worked out by hand from
// the update rules: a right or wrong answer, with or without the first flag,
// at chosen times, and the introduction and test lines. Each sequence goes
// through the record manager as text, once line by line as play replays it
// and once as a record file read back at the start of a game, so a wrong
// update anywhere between the line and the counters shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_trainer.h"
#include "learning/record_manager.h"
#include "learning/record_log.h"
#include "learning_test_support.h"
#include "support/scratch_dir.h"

namespace {

constexpr uint32_t T = 1700000000u;

// Every word of a record that the lines change, in the record's order.
struct History {
  uint32_t first_answers = 0;
  uint32_t answers = 0;
  uint32_t rights = 0;
  uint32_t wrongs = 0;
  uint32_t first_rights = 0;
  uint32_t first_wrongs = 0;
  uint32_t first_right_streak = 0;
  uint32_t first_wrong_streak = 0;
  uint32_t spaced_rights = 0;
  uint32_t spaced_misses = 0;
  uint32_t spaced_right_streak = 0;
  uint32_t spaced_miss_streak = 0;
  uint32_t longest_gap = 0;
  uint32_t longest_gap_since_miss = 0;
  uint32_t first_sight_right_time = 0;
  uint32_t last_first_right_time = 0;
  uint32_t last_first_wrong_time = 0;
  uint32_t first_seen_time = 0;
  uint32_t last_answer_time = 0;
  uint32_t introduced_time = 0;
  uint32_t tests = 0;
  uint32_t first_test_time = 0;
  uint32_t last_test_time = 0;
  // The session part, which a file's replay clears when it ends.
  uint32_t session_longest_gap = 0;
  uint32_t session_longest_gap_since_miss = 0;
  uint32_t session_rights = 0;
  uint32_t session_wrongs = 0;
  uint32_t session_first_rights = 0;
  uint32_t session_first_wrongs = 0;
};

struct Word {
  const char* name;
  uint32_t History::*expected;
  uint32_t ReviewState::*actual;
  bool session;
};

#define WORD(name, session) {#name, &History::name, &ReviewState::name, session}
const Word WORDS[] = {
    WORD(first_answers, false),          WORD(answers, false),
    WORD(rights, false),                 WORD(wrongs, false),
    WORD(first_rights, false),           WORD(first_wrongs, false),
    WORD(first_right_streak, false),     WORD(first_wrong_streak, false),
    WORD(spaced_rights, false),          WORD(spaced_misses, false),
    WORD(spaced_right_streak, false),    WORD(spaced_miss_streak, false),
    WORD(longest_gap, false),            WORD(longest_gap_since_miss, false),
    WORD(first_sight_right_time, false), WORD(last_first_right_time, false),
    WORD(last_first_wrong_time, false),  WORD(first_seen_time, false),
    WORD(last_answer_time, false),       WORD(introduced_time, false),
    WORD(tests, false),                  WORD(first_test_time, false),
    WORD(last_test_time, false),         WORD(session_longest_gap, true),
    WORD(session_longest_gap_since_miss, true), WORD(session_rights, true),
    WORD(session_wrongs, true),          WORD(session_first_rights, true),
    WORD(session_first_wrongs, true),
};
#undef WORD

// A line for item0 of the fixture material, at T + offset.
std::string line(uint32_t offset, const char* mode, const char* first, const char* typed, const char* result) {
  return std::to_string(T + offset) + " fixture item0 " + mode + " " + first + " " + typed + " " + result;
}

struct HistoryCase {
  const char* what;
  std::vector<std::string> lines;
  History expected;
};

const HistoryCase CASES[] = {
    {"a first right, a second answer of the same asking, a first right a day later",
     {line(0, "int", "1", "item0", "per"), line(0, "trn", "1", "item0", "per"),
      line(30, "trn", "n", "item0", "per"), line(86430, "trn", "1", "item0", "acc")},
     // The second line sees the item for the first time and right at once;
     // the third counts only as an answer; the fourth bridges 86,400 s
     // since the answer before it: a spaced right.
     {.first_answers = 2,
      .answers = 3,
      .rights = 3,
      .first_rights = 2,
      .first_right_streak = 2,
      .spaced_rights = 1,
      .spaced_right_streak = 1,
      .longest_gap = 86400,
      .longest_gap_since_miss = 86400,
      .first_sight_right_time = T,
      .last_first_right_time = T + 86430,
      .first_seen_time = T,
      .last_answer_time = T + 86430,
      .introduced_time = T,
      .session_longest_gap = 86400,
      .session_longest_gap_since_miss = 86400,
      .session_rights = 3,
      .session_first_rights = 2}},

    {"a later wrong answer of an asking is no first answer and no spaced miss",
     {line(0, "trn", "1", "item0", "per"), line(40000, "trn", "n", "bad", "inc"),
      line(40010, "trn", "n", "item0", "per"), line(100000, "trn", "1", "bad", "wng"),
      line(100005, "trn", "1", "item0", "amb")},
     // The wrong at 40,000 s clears the right streaks and the gaps since a
     // miss but counts nothing of the first answers; the wrong at 100,000 s
     // is a first answer 59,990 s after the one before: a spaced miss. The
     // ambiguous answer changes nothing.
     {.first_answers = 2,
      .answers = 4,
      .rights = 2,
      .wrongs = 2,
      .first_rights = 1,
      .first_wrongs = 1,
      .first_wrong_streak = 1,
      .spaced_misses = 1,
      .spaced_miss_streak = 1,
      .first_sight_right_time = T,
      .last_first_right_time = T,
      .last_first_wrong_time = T + 100000,
      .first_seen_time = T,
      .last_answer_time = T + 100000,
      .session_rights = 2,
      .session_wrongs = 2,
      .session_first_rights = 1,
      .session_first_wrongs = 1}},

    {"a first wrong at first sight, then rights 21,600 s and 21,601 s apart",
     {line(0, "trn", "1", "bad", "una"), line(100, "trn", "1", "item0", "per"),
      line(21700, "trn", "1", "item0", "pfr"), line(43301, "trn", "1", "item0", "alt")},
     // No first-sight right and no gap before the first right; a gap of
     // exactly six hours is not spaced, one second more is.
     {.first_answers = 4,
      .answers = 4,
      .rights = 3,
      .wrongs = 1,
      .first_rights = 3,
      .first_wrongs = 1,
      .first_right_streak = 3,
      .spaced_rights = 1,
      .spaced_right_streak = 1,
      .longest_gap = 21601,
      .longest_gap_since_miss = 21601,
      .last_first_right_time = T + 43301,
      .last_first_wrong_time = T,
      .first_seen_time = T,
      .last_answer_time = T + 43301,
      .session_longest_gap = 21601,
      .session_longest_gap_since_miss = 21601,
      .session_rights = 3,
      .session_wrongs = 1,
      .session_first_rights = 3,
      .session_first_wrongs = 1}},

    {"wrongs without the first flag before any right",
     {line(0, "trn", "n", "bad", "inc"), line(50000, "trn", "n", "bad", "wnp"),
      line(50001, "trn", "1", "bad", "inc"), line(140000, "trn", "1", "bad", "inc")},
     // Two plain wrongs, then two first wrongs; with no first right yet
     // neither is a spaced miss however long the wait.
     {.first_answers = 2,
      .answers = 4,
      .wrongs = 4,
      .first_wrongs = 2,
      .first_wrong_streak = 2,
      .last_first_wrong_time = T + 140000,
      .first_seen_time = T,
      .last_answer_time = T + 140000,
      .session_wrongs = 4,
      .session_first_wrongs = 2}},

    {"a miss in the middle of spaced rights starts the gaps since a miss again",
     {line(0, "trn", "1", "item0", "per"), line(90000, "trn", "1", "item0", "per"),
      line(130000, "trn", "1", "bad", "inc"), line(130010, "trn", "n", "item0", "per"),
      line(140000, "trn", "1", "item0", "per"), line(200000, "trn", "1", "item0", "per")},
     // Gaps before the first answers: 90,000 (a spaced right), 40,000 (a
     // spaced miss), then 9,990 (not spaced) and 60,000 (spaced) after the
     // right of the same asking. The longest gap stays 90,000; the longest
     // since the miss is 60,000.
     {.first_answers = 5,
      .answers = 6,
      .rights = 5,
      .wrongs = 1,
      .first_rights = 4,
      .first_wrongs = 1,
      .first_right_streak = 2,
      .spaced_rights = 2,
      .spaced_misses = 1,
      .spaced_right_streak = 1,
      .longest_gap = 90000,
      .longest_gap_since_miss = 60000,
      .first_sight_right_time = T,
      .last_first_right_time = T + 200000,
      .last_first_wrong_time = T + 130000,
      .first_seen_time = T,
      .last_answer_time = T + 200000,
      .session_longest_gap = 90000,
      .session_longest_gap_since_miss = 60000,
      .session_rights = 5,
      .session_wrongs = 1,
      .session_first_rights = 4,
      .session_first_wrongs = 1}},

    {"introductions and tests are no answers; the other modes replay nothing",
     {line(0, "int", "1", "item0", "inc"), line(5, "tst", "1", "item0", "per"), line(9, "tst", "n", "bad", "inc"),
      line(12, "rvw", "1", "item0", "per"), line(13, "smp", "1", "bad", "inc"), line(14, "dmp", "1", "item0", "per"),
      line(15, "fil", "n", "bad", "una"), line(20, "int", "n", "item0", "per")},
     {.introduced_time = T + 20, .tests = 2, .first_test_time = T + 5, .last_test_time = T + 9}},

    {"an answer dated before the last one bridges no gap",
     {line(50000, "trn", "1", "item0", "per"), line(0, "trn", "1", "item0", "per"),
      line(60000, "trn", "1", "bad", "inc")},
     // The second right is 50,000 s early: its gap is 0, not 4.29e9 s. The
     // wrong after it is 60,000 s after the last answer: a spaced miss.
     {.first_answers = 3,
      .answers = 3,
      .rights = 2,
      .wrongs = 1,
      .first_rights = 2,
      .first_wrongs = 1,
      .first_wrong_streak = 1,
      .spaced_misses = 1,
      .spaced_miss_streak = 1,
      .first_sight_right_time = T + 50000,
      .last_first_right_time = T,
      .last_first_wrong_time = T + 60000,
      .first_seen_time = T + 50000,
      .last_answer_time = T + 60000,
      .session_rights = 2,
      .session_wrongs = 1,
      .session_first_rights = 2,
      .session_first_wrongs = 1}},
};

// A course of one fixture trainer whose record files are whatever the test
// put under playerdata/.
struct Course {
  FixtureTrainer trainer{2};
  RecordManager manager;
  Course() {
    manager.add(&trainer);
    manager.index_trainers();
  }
};

void expect_history(const ReviewState& r, const History& h, bool session_cleared) {
  for (const Word& w : WORDS) {
    const uint32_t expected = session_cleared && w.session ? 0 : h.*w.expected;
    EXPECT_EQ(r.*w.actual, expected) << w.name;
  }
}

}  // namespace

TEST(ReviewHistory, lines_replayed_in_play_build_the_history_worked_out_by_hand) {
  for (const HistoryCase& c : CASES) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    reset_learning_world(T + 300000);
    Course course;
    for (const std::string& l : c.lines) EXPECT_TRUE(course.manager.apply_line(l.c_str())) << l;
    expect_history(course.trainer.record_of_item(0), c.expected, false);
    // The other item of the material is never touched.
    expect_history(course.trainer.record_of_item(1), History{}, false);
  }
}

TEST(ReviewHistory, a_record_file_read_back_builds_the_same_history_without_the_session) {
  for (const HistoryCase& c : CASES) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    reset_learning_world(T + 300000);
    std::string file;
    for (const std::string& l : c.lines) file += l + "\n";
    scratch::write_file(RECORD_ALL_PATH, file);
    Course course;
    EXPECT_EQ(course.manager.last_load().good_lines, c.lines.size());
    EXPECT_EQ(course.manager.last_load().bad_lines, 0u);
    expect_history(course.trainer.record_of_item(0), c.expected, true);
  }
}

TEST(ReviewHistory, lines_the_course_cannot_place_change_no_record) {
  ScratchDir dir;
  reset_learning_world(T + 300000);
  Course course;
  const std::string ignored[] = {
      std::to_string(T) + " fixture item7 trn 1 item7 per",  // no such item
      std::to_string(T) + " kanjikey item0 trn 1 item0 per",  // no such trainer
  };
  for (const std::string& l : ignored) EXPECT_TRUE(course.manager.apply_line(l.c_str())) << l;
  const std::string bad[] = {
      std::to_string(T) + " fixture item0 trn 1 item0 err",  // "err" is never a result in a file
      std::to_string(T) + " fixture item0 unk 1 item0 per",  // nor "unk" a mode
      std::to_string(T) + " fixture item0 trn 1 item0",      // six fields
  };
  for (const std::string& l : bad) EXPECT_FALSE(course.manager.apply_line(l.c_str())) << l;
  expect_history(course.trainer.record_of_item(0), History{}, false);
  expect_history(course.trainer.record_of_item(1), History{}, false);
}
