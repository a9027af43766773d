// A writer process is killed at random moments while it appends answers to
// the record files and while it repairs them; after each kill the files are
// loaded again and must hold every line that was written before the kill,
// in order, and nothing else (but the one answer that was being written,
// whole or not at all).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fixture_trainer.h"
#include "game/player_files.h"
#include "learning/record.h"
#include "learning/record_log.h"
#include "learning/record_manager.h"
#include "learning_test_support.h"
#include "support/scratch_dir.h"

namespace {

constexpr uint32_t T0 = 1500000000u;
constexpr int ITEMS = 40;
constexpr int32_t SLOT = 1;
constexpr const char* GAME_FILE = "playerdata/record0001.txt";
constexpr int32_t REPAIR_STARTS = -1;
constexpr int32_t REPAIR_ENDS = -2;
constexpr int32_t READY = -3;

// Answer i of the test, always the same.
struct Answer {
  int key;
  int32_t mode;
  bool first;
  std::string typed;
  int32_t result;
};
Answer answer_of(int32_t i) {
  return Answer{i % ITEMS, i % 5 == 0 ? MODE_INT : i % 11 == 0 ? MODE_TST : MODE_TRN, i % 3 != 0,
                i % 4 == 0 ? "wrong " + std::to_string(i) : "item" + std::to_string(i % ITEMS),
                i % 4 == 0 ? RESULT_INC : RESULT_PER};
}
std::string line_of(int32_t i, int32_t mode) {
  const Answer a = answer_of(i);
  char line[RECORD_LINE_CAPACITY];
  build_record_line(line, T0 + static_cast<uint32_t>(i), "fixture", ("item" + std::to_string(a.key)).c_str(), mode,
                    a.first, a.typed.c_str(), a.result);
  return line;
}
bool has_game_line(int32_t i) { return answer_of(i).mode != MODE_TRN; }

void send(int fd, int32_t v) {
  if (::write(fd, &v, sizeof v) != sizeof v) _exit(3);
}

// The writer: answers from `next` on until it is killed; with `repairs`,
// every 40 answers a damaged line and a reload that repairs the files.
[[noreturn]] void run_writer(int ack, int32_t next, bool repairs) {
  FixtureTrainer trainer(ITEMS);
  RecordManager manager;
  manager.add(&trainer);
  manager.game_number = SLOT;
  manager.index_trainers();
  open_record_logs(SLOT);
  send(ack, READY);
  for (int32_t i = next;; ++i) {
    const Answer a = answer_of(i);
    manager.format_record(T0 + static_cast<uint32_t>(i), trainer.entry_of_item(a.key), a.typed.c_str(), a.result,
                          a.first ? 1 : 0, a.mode);
    send(ack, i);
    if (repairs && i % 40 == 39) {
      g_record_all_log.write_line("damaged line");
      g_record_log.write_line("1 fixture item1 int 1 cut");
      close_record_logs();
      send(ack, REPAIR_STARTS);
      FixtureTrainer t2(ITEMS);
      RecordManager reload;
      reload.add(&t2);
      reload.game_number = SLOT;
      reload.index_trainers();
      send(ack, REPAIR_ENDS);
      open_record_logs(SLOT);
    }
  }
}

std::vector<std::string> lines_of(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(scratch::read_file(path));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The persistent part of every record of the trainer.
std::vector<std::vector<uint32_t>> history_of(FixtureTrainer& t) {
  std::vector<std::vector<uint32_t>> h;
  for (int k = 0; k < ITEMS; ++k) {
    const ReviewState& r = t.record_of_item(k);
    h.push_back({r.first_answers, r.answers, r.rights, r.wrongs, r.first_rights, r.first_wrongs,
                 r.first_right_streak, r.first_wrong_streak, r.spaced_rights, r.spaced_misses, r.longest_gap,
                 r.first_sight_right_time, r.last_first_right_time, r.last_first_wrong_time, r.first_seen_time,
                 r.last_answer_time, r.introduced_time, r.tests, r.first_test_time, r.last_test_time});
  }
  return h;
}

}  // namespace

TEST(RecordCrash, a_killed_writer_loses_no_line_it_wrote) {
  reset_learning_world(T0 + 100000);
  ScratchDir dir;
  // A record of some size, so that repairs take a while.
  std::vector<std::string> all, game;
  int32_t next = 0;
  {
    FixtureTrainer trainer(ITEMS);
    RecordManager manager;
    manager.add(&trainer);
    manager.game_number = SLOT;
    manager.index_trainers();
    ASSERT_TRUE(open_record_logs(SLOT));
    for (; next < 2000; ++next) {
      const Answer a = answer_of(next);
      manager.format_record(T0 + static_cast<uint32_t>(next), trainer.entry_of_item(a.key), a.typed.c_str(),
                            a.result, a.first ? 1 : 0, a.mode);
      all.push_back(line_of(next, MODE_TRN));
      if (has_game_line(next)) game.push_back(line_of(next, a.mode));
    }
    close_record_logs();
  }

  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> append_delay_us(0, 2000);
  std::uniform_int_distribution<int> repair_delay_us(0, 12000);
  int killed_in_repair = 0, killed_in_append = 0;
  FixtureTrainer replayed(ITEMS);
  RecordManager replay;
  replay.add(&replayed);
  replay.game_number = 10000;
  // Filed where no record files lie, so that it replays only the kept lines.
  ASSERT_EQ(::chdir("playerdata"), 0);
  replay.index_trainers();
  ASSERT_EQ(::chdir(".."), 0);
  size_t replayed_all = 0, replayed_game = 0;
  constexpr int TRIALS = 200;
  for (int trial = 0; trial < TRIALS; ++trial) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      run_writer(fds[1], next, trial % 2 == 1);
    }
    ::close(fds[1]);
    // The kill comes at a random moment once the writer is under way.
    int32_t v = 0;
    while (::read(fds[0], &v, sizeof v) == sizeof v && v != READY) {
    }
    ASSERT_EQ(v, READY);
    std::this_thread::sleep_for(
        std::chrono::microseconds(trial % 2 == 1 ? repair_delay_us(rng) : append_delay_us(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

    std::vector<int32_t> written;
    bool in_repair = false;
    while (::read(fds[0], &v, sizeof v) == sizeof v) {
      if (v == REPAIR_STARTS) {
        in_repair = true;
      } else if (v == REPAIR_ENDS) {
        in_repair = false;
      } else {
        written.push_back(v);
      }
    }
    ::close(fds[0]);
    (in_repair ? killed_in_repair : killed_in_append)++;
    for (int32_t i : written) {
      all.push_back(line_of(i, MODE_TRN));
      if (has_game_line(i)) game.push_back(line_of(i, answer_of(i).mode));
    }
    const int32_t in_flight = written.empty() ? next : written.back() + 1;

    // The next game loads and repairs both files.
    FixtureTrainer loaded(ITEMS);
    RecordManager manager;
    manager.add(&loaded);
    manager.game_number = SLOT;
    manager.index_trainers();

    struct File {
      const char* path;
      std::vector<std::string>* expected;
      std::string in_flight_line;
    };
    File files[] = {{RECORD_ALL_PATH, &all, line_of(in_flight, MODE_TRN)},
                    {GAME_FILE, &game, has_game_line(in_flight) ? line_of(in_flight, answer_of(in_flight).mode) : ""}};
    for (File& f : files) {
      std::vector<std::string> found = lines_of(f.path);
      // The answer being written when the writer died is there whole, or not.
      if (found.size() == f.expected->size() + 1 && !f.in_flight_line.empty() && found.back() == f.in_flight_line) {
        f.expected->push_back(f.in_flight_line);
      }
      ASSERT_EQ(found.size(), f.expected->size()) << f.path << " after trial " << trial;
      for (size_t k = 0; k < found.size(); ++k) {
        ASSERT_EQ(found[k], (*f.expected)[k]) << f.path << " line " << k << " after trial " << trial;
      }
    }
    next = in_flight + 1;

    // What was loaded is what the kept lines give. (An introduction or a
    // test touches no field an answer does, so the lines of the two files
    // may be replayed as they come.)
    for (; replayed_all < all.size(); ++replayed_all) replay.apply_line(all[replayed_all].c_str());
    for (; replayed_game < game.size(); ++replayed_game) replay.apply_line(game[replayed_game].c_str());
    ASSERT_EQ(history_of(loaded), history_of(replayed)) << "after trial " << trial;
  }
  // Both moments were hit, many times.
  EXPECT_GE(killed_in_repair, 20);
  EXPECT_GE(killed_in_append, 50);
  EXPECT_GT(all.size(), 2000u + 20u * TRIALS);
  std::printf("killed while appending: %d, while repairing: %d; lines at the end: %zu\n", killed_in_append,
              killed_in_repair, all.size());
}
