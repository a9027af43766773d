/*
 * Checks how a DeckList picks among its trainers by priority, insertion order and random shuffle,
 * and how a RecordManager finds trainers and publishes itself through global pointers. Each
 * scripted trainer hands out the address of its own presenter, so the pointer a deck returns tells
 * which trainer answered. The deck and the manager are given raw pointers, while the tests own the
 * trainers and keep them alive. Each test begins with reset_learning_world, because the random
 * seed and the current-manager pointers are globals that outlast a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixture_trainer.h"
#include "learning/deck_list.h"
#include "learning/record_manager.h"
#include "learning_test_support.h"

namespace {

// A trainer whose priority and finished verdict a test sets, and whose
// question operations hand out a presenter that names the trainer and the
// operation.
class ScriptedTrainer : public FixtureTrainer {
 public:
  explicit ScriptedTrainer(std::string name, double priority = 0.0, bool done = false)
      : FixtureTrainer(1), name(std::move(name)), priority(priority), done(done) {}

  QuestionPresenter* choose_next() override { return hand_out("next"); }
  QuestionPresenter* ask_best_due() override { return hand_out("due"); }
  double best_due_priority() override { return priority; }
  QuestionPresenter* ask_random_learned() override {
    // The request is recorded before dry is looked at, so a dry trainer still shows up in asked
    // and in log.
    QuestionPresenter* p = hand_out("random");
    return dry ? nullptr : p;
  }
  QuestionPresenter* choose_next_item() override { return hand_out("item"); }
  void reset_questions() override { ++resets; }
  bool finished() override { return done; }

  // Question operations pass through here and leave a trace; best_due_priority does not, so a deck
  // may compare priorities without marking a trainer as asked.
  QuestionPresenter* hand_out(const char* what) {
    asked.push_back(what);
    if (log != nullptr) log->push_back(name);
    return &presenter;
  }

  std::string name;
  double priority;
  bool done;
  // Affects ask_random_learned alone; the other operations still return the presenter.
  bool dry = false;
  int resets = 0;
  std::vector<std::string> asked;
  std::vector<std::string>* log = nullptr;  // the names of the trainers asked, in order
  QuestionPresenter presenter;
};

// Compares addresses, not contents. A null or foreign pointer gives "none", which is static
// because the result is a reference.
const std::string& who(const std::vector<std::unique_ptr<ScriptedTrainer>>& ts, const QuestionPresenter* p) {
  static const std::string none = "none";
  for (const auto& t : ts) {
    if (&t->presenter == p) return t->name;
  }
  return none;
}

}  // namespace

TEST(DeckList, ranks_its_trainers_and_passes_finished_ones_by) {
  reset_learning_world();
  std::vector<std::unique_ptr<ScriptedTrainer>> ts;
  // The finished trainer has the highest priority, so it would win below if its verdict were not
  // respected.
  ts.push_back(std::make_unique<ScriptedTrainer>("done", 9.0, true));
  ts.push_back(std::make_unique<ScriptedTrainer>("a", 0.5));
  ts.push_back(std::make_unique<ScriptedTrainer>("b", 0.5));
  ts.push_back(std::make_unique<ScriptedTrainer>("c", 0.25));
  DeckList deck;
  for (const auto& t : ts) deck.add(t.get());
  deck.add(nullptr);

  EXPECT_EQ(who(ts, deck.next_question()), "a");
  EXPECT_DOUBLE_EQ(deck.best_due_priority(), 0.5);
  EXPECT_EQ(who(ts, deck.ask_best_due()), "a");  // ties to the earlier trainer
  // With a at 0.0, the 0.5 of b beats the 0.25 of c.
  ts[1]->priority = 0.0;
  EXPECT_EQ(who(ts, deck.ask_best_due()), "b");
  EXPECT_TRUE(ts[0]->asked.empty());

  // Nothing above 0: no question, and a priority of 0.
  for (const auto& t : ts) t->priority = t->done ? 5.0 : -3.0;
  EXPECT_EQ(deck.ask_best_due(), nullptr);
  EXPECT_DOUBLE_EQ(deck.best_due_priority(), 0.0);

  // The finished trainer is asked only for a next item.
  ts[1]->dry = ts[2]->dry = ts[3]->dry = true;
  EXPECT_EQ(deck.shuffled_ask_random_learned(), nullptr);
  bool finished_asked = false;
  // If each of the four trainers is equally likely to come first, 40 calls miss the finished one
  // with a chance of 0.75^40, about 1 in 100000.
  for (int n = 0; n < 40; ++n) finished_asked |= who(ts, deck.shuffled_choose_next_item()) == "done";
  EXPECT_TRUE(finished_asked);
  EXPECT_TRUE(std::find(ts[0]->asked.begin(), ts[0]->asked.end(), "random") == ts[0]->asked.end());

  deck.reset_questions();
  for (const auto& t : ts) EXPECT_EQ(t->resets, 1);
  deck.clear();
  EXPECT_EQ(deck.count(), 0u);
  EXPECT_EQ(deck.next_question(), nullptr);
}

TEST(DeckList, shuffles_into_every_order_alike) {
  reset_learning_world(1000000000u, 777);
  std::vector<std::unique_ptr<ScriptedTrainer>> ts;
  for (const char* n : {"a", "b", "c"}) ts.push_back(std::make_unique<ScriptedTrainer>(n));
  DeckList deck;
  for (const auto& t : ts) deck.add(t.get());
  // With every trainer dry, each call tries all three in a fresh order.
  std::vector<std::string> log;
  std::map<std::string, int> orders;
  for (const auto& t : ts) {
    t->dry = true;
    t->log = &log;
  }
  for (int n = 0; n < 600; ++n) {
    log.clear();
    EXPECT_EQ(deck.shuffled_ask_random_learned(), nullptr);
    ASSERT_EQ(log.size(), 3u);
    orders[log[0] + log[1] + log[2]]++;
  }
  // Three trainers have 3! = 6 orders, so 600 rounds give about 100 each; the floor of 60 leaves
  // room for chance.
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& [order, seen] : orders) EXPECT_GT(seen, 60) << order;
  // Detached so that the 900 calls below don't add to log.
  for (const auto& t : ts) t->log = nullptr;

  std::map<std::string, int> firsts;
  for (const auto& t : ts) t->dry = false;
  // No trainer is dry now, so the first one tried answers. An even shuffle gives each about 300 of
  // 900, well above the floor of 240.
  for (int n = 0; n < 900; ++n) firsts[who(ts, deck.shuffled_ask_random_learned())]++;
  for (const char* n : {"a", "b", "c"}) EXPECT_GT(firsts[n], 240) << n;

  // One trainer draws nothing; an empty deck yields nothing.
  DeckList one;
  one.add(ts[0].get());
  // An unchanged seed proves that a deck of one consumes no random number.
  const int32_t seed = g_random_seed;
  EXPECT_EQ(who(ts, one.shuffled_ask_random_learned()), "a");
  EXPECT_EQ(g_random_seed, seed);
  DeckList empty;
  EXPECT_EQ(empty.shuffled_ask_random_learned(), nullptr);
  EXPECT_EQ(empty.shuffled_choose_next_item(), nullptr);
  EXPECT_EQ(empty.ask_best_due(), nullptr);
}

TEST(DeckList, doubles_when_full) {
  reset_learning_world();
  FixtureTrainer t(1);
  DeckList deck;
  // The same pointer is added again and again; the deck keeps duplicates, so the count reaches 17.
  for (int i = 0; i < 16; ++i) deck.add(&t);
  EXPECT_EQ(deck.capacity(), 16u);
  deck.add(&t);
  EXPECT_EQ(deck.capacity(), 32u);
  EXPECT_EQ(deck.count(), 17u);
  EXPECT_EQ(deck.at(16), &t);
  // Index 17 is within the capacity of 32 but past the count, and must still give null.
  EXPECT_EQ(deck.at(17), nullptr);
}

TEST(RecordManager, files_trainers_by_material_id_and_finds_the_first) {
  reset_learning_world();
  // Both trainers answer to the material id "fixture", so the lookup must settle on the one added
  // first.
  FixtureTrainer first(2), second(2);
  RecordManager manager;
  manager.add(&first);
  manager.add(&second);
  manager.add(nullptr);
  manager.game_number = 10000;
  manager.index_trainers();
  EXPECT_EQ(manager.find_trainer("fixture"), &first);
  EXPECT_EQ(manager.find_trainer("other"), nullptr);
  EXPECT_EQ(manager.find_trainer(nullptr), nullptr);

  manager.make_current();
  EXPECT_EQ(g_record_manager, &manager);
  EXPECT_EQ(g_answer_recorder, &manager);
  {
    RecordManager gone;
    // The inner manager takes over the globals and clears them when it is destroyed at the closing
    // brace; the outer manager is not put back.
    gone.make_current();
  }
  EXPECT_EQ(g_record_manager, nullptr);
  EXPECT_EQ(g_answer_recorder, nullptr);
  EXPECT_EQ(g_trainer_lookup, nullptr);
}
