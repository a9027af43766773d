// The whole game in a window under Xvfb, played with keys as a player does:
// from the title a new story game; the hero talks to his brother, walks out
// to the island, fights the slimes of its woods by typing their answers in
// romaji until he levels up, walks into Jagaimo Village, opens a chest in a
// house there, buys a whistle at the village shop and sleeps at the inn,
// which saves the game. The program is quit and started again, and the
// game continued; then a kana touch-typing trainer is made in the chooser
// and its slimes answered on the kana keys; last, the window takes each of
// its eight sizes. The game's own screenshot of every step is kept in
// build-test/tests/game/whole/ to look at.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "support/game_screenshot.h"
#include "support/xvfb_session.h"
#include "world/areas.h"
#include "world/map.h"

using namespace std::chrono_literals;

namespace {

const std::string RUN_DIR = QUELMOOR_RUN_DIR;
const std::string SHOTS = QUELMOOR_WHOLE_SHOTS;

struct State {
  std::string top;
  int page = -1, shown = 0, area = -1, x = 0, y = 0;
  std::string answer;
  unsigned gold = 0;
  int level = 0;
  unsigned hp = 0;
  int whistles = 0;
};

std::optional<State> read_state(const std::string& folder) {
  std::ifstream in(folder + "/whole_state.txt");
  State s;
  if (!(in >> s.top >> s.page >> s.shown >> s.area >> s.x >> s.y >> s.answer >> s.gold >> s.level >> s.hp >>
        s.whistles))
    return std::nullopt;
  return s;
}

std::string show(const std::optional<State>& s) {
  if (!s) return "(no state)";
  std::ostringstream out;
  out << s->top << " page " << s->page << (s->shown ? " shown" : "") << ", area " << s->area << " at " << s->x << ","
      << s->y << ", asking " << s->answer << ", gold " << s->gold << ", level " << s->level << ", hp " << s->hp;
  return out.str();
}

// The kana keys of the touch-typing layout, by the second EUC-JP byte of the
// hiragana (a katakana has the same second byte): the key of each plain
// kana, and shift for the small ones. A voiced kana is its plain kana's key
// followed by the voicing mark's key, a half-voiced one by the circle's.
struct KanaKey {
  unsigned char code;
  const char* key;
};
constexpr KanaKey KANA_KEYS[] = {
    {0xA2, "3"},          {0xA4, "e"},        {0xA6, "4"},         {0xA8, "5"},          {0xAA, "6"},
    {0xAB, "t"},          {0xAD, "g"},        {0xAF, "h"},         {0xB1, "apostrophe"}, {0xB3, "b"},
    {0xB5, "x"},          {0xB7, "d"},        {0xB9, "r"},         {0xBB, "p"},          {0xBD, "c"},
    {0xBF, "q"},          {0xC1, "a"},        {0xC4, "z"},         {0xC6, "w"},          {0xC8, "s"},
    {0xCA, "u"},          {0xCB, "i"},        {0xCC, "1"},         {0xCD, "comma"},      {0xCE, "k"},
    {0xCF, "f"},          {0xD2, "v"},        {0xD5, "2"},         {0xD8, "equal"},      {0xDB, "minus"},
    {0xDE, "j"},          {0xDF, "n"},        {0xE0, "backslash"}, {0xE1, "slash"},      {0xE2, "m"},
    {0xE4, "7"},          {0xE6, "8"},        {0xE8, "9"},         {0xE9, "o"},          {0xEA, "l"},
    {0xEB, "period"},     {0xEC, "semicolon"}, {0xEF, "0"},        {0xF2, "shift+0"},    {0xF3, "y"},
    {0xA1, "shift+3"},    {0xA3, "shift+e"},  {0xA5, "shift+4"},   {0xA7, "shift+5"},    {0xA9, "shift+6"},
    {0xC3, "shift+z"},    {0xE3, "shift+7"},  {0xE5, "shift+8"},   {0xE7, "shift+9"},
};

// The keys that type one kana; empty for one the table does not hold.
std::vector<std::string> keys_of_kana(unsigned char code) {
  std::map<unsigned char, std::vector<std::string>> keys;
  for (const KanaKey& k : KANA_KEYS) keys[k.code] = {k.key};
  // The voiced rows: ka, sa, ta (ga .. do) one code after their plain kana;
  // ha gives ba one after and pa two after.
  for (unsigned char plain : {0xAB, 0xAD, 0xAF, 0xB1, 0xB3, 0xB5, 0xB7, 0xB9, 0xBB, 0xBD, 0xBF, 0xC1, 0xC4, 0xC6,
                              0xC8})
    keys[plain + 1] = {keys[plain][0], "bracketleft"};
  for (unsigned char plain : {0xCF, 0xD2, 0xD5, 0xD8, 0xDB}) {
    keys[plain + 1] = {keys[plain][0], "bracketleft"};
    keys[plain + 2] = {keys[plain][0], "bracketright"};
  }
  const auto found = keys.find(code);
  return found != keys.end() ? found->second : std::vector<std::string>{};
}

// The keys of an answer the state file gives as "x" and its EUC-JP bytes in
// hex; empty when a character is not a kana of the table.
std::vector<std::string> keys_of_kana_answer(const std::string& hex) {
  std::vector<std::string> keys;
  if (hex.size() < 5 || hex[0] != 'x' || (hex.size() - 1) % 4 != 0) return {};
  for (size_t i = 1; i + 3 < hex.size(); i += 4) {
    const int lead = std::stoi(hex.substr(i, 2), nullptr, 16);
    const int code = std::stoi(hex.substr(i + 2, 2), nullptr, 16);
    if (lead != 0xA4 && lead != 0xA5) return {};
    const std::vector<std::string> k = keys_of_kana(static_cast<unsigned char>(code));
    if (k.empty()) return {};
    keys.insert(keys.end(), k.begin(), k.end());
  }
  return keys;
}

TEST(WholeGameKanaKeys, plain_small_and_voiced_kana_take_their_keys) {
  // あ, ぎ (き + voicing), ぱ (は + circle), っ, and the katakana カ.
  EXPECT_EQ(keys_of_kana_answer("xa4a2"), (std::vector<std::string>{"3"}));
  EXPECT_EQ(keys_of_kana_answer("xa4ae"), (std::vector<std::string>{"g", "bracketleft"}));
  EXPECT_EQ(keys_of_kana_answer("xa4d1"), (std::vector<std::string>{"f", "bracketright"}));
  EXPECT_EQ(keys_of_kana_answer("xa4c3"), (std::vector<std::string>{"shift+z"}));
  EXPECT_EQ(keys_of_kana_answer("xa5ab"), (std::vector<std::string>{"t"}));
  EXPECT_TRUE(keys_of_kana_answer("xa1bc").empty()) << "not a kana of the table";
  EXPECT_TRUE(keys_of_kana_answer("ka").empty());
}

// The last lines of a text file.
std::string tail_of(const std::string& path, size_t lines) {
  std::ifstream in(path);
  std::deque<std::string> last;
  for (std::string line; std::getline(in, line);) {
    last.push_back(line);
    if (last.size() > lines) last.pop_front();
  }
  std::string text;
  for (const std::string& line : last) text += line + "\n";
  return text;
}

// A direction's key and its step.
struct Step {
  const char* key;
  int dx, dy;
};
constexpr Step STEPS[] = {{"Left", -1, 0}, {"Down", 0, 1}, {"Up", 0, -1}, {"Right", 1, 0}};

class WholeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = make_game_folder(RUN_DIR, "quelmoor-whole");
    ASSERT_FALSE(folder_.empty()) << "the build writes mvh.wad and bzl.wad into " << RUN_DIR;
    std::filesystem::remove_all(SHOTS);
    std::filesystem::create_directories(SHOTS);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string data(const std::string& name) const { return folder_ + "/playerdata/" + name; }

  pid_t start(XvfbSession& x) {
    std::filesystem::remove(folder_ + "/whole_state.txt");
    const pid_t program = x.start({QUELMOOR_WHOLE_GAME}, folder_);
    EXPECT_NE(program, -1);
    EXPECT_FALSE(focused_window(x, 20s).empty());
    return program;
  }

  // The first state that passes the test; none at the time limit.
  template <typename Test>
  std::optional<State> wait_for(Test test, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      const std::optional<State> s = read_state(folder_);
      if (s && test(*s)) return s;
      std::this_thread::sleep_for(5ms);
    }
    return std::nullopt;
  }
  std::optional<State> wait_for_top(const std::string& top, std::chrono::milliseconds limit = 20s) {
    return wait_for([&](const State& s) { return s.top == top; }, limit);
  }

  Picture shoot(XvfbSession& x, const std::string& name) {
    Picture shot;
    EXPECT_TRUE(take_screenshot(x, folder_, shot)) << name;
    std::filesystem::copy_file(folder_ + "/screenshot.bmp", SHOTS + "/" + name + ".bmp",
                               std::filesystem::copy_options::overwrite_existing);
    return shot;
  }

  // Turns the pages of the box on top, each once it is typed out, until
  // another screen is on top.
  ::testing::AssertionResult read_through(XvfbSession& x, const std::string& box) {
    for (int page = 0; page < 12; ++page) {
      const auto typed = wait_for([&](const State& s) { return s.top != box || (s.page == page && s.shown); });
      if (!typed) return ::testing::AssertionFailure() << box << " page " << page << ": " << show(read_state(folder_));
      if (typed->top != box) return ::testing::AssertionSuccess();
      x.keys({"space"});
      wait_for([&](const State& s) { return s.top != box || s.page != page; }, 3s);
    }
    return ::testing::AssertionFailure() << box << " never ends: " << show(read_state(folder_));
  }

  // Closes every box over the world (notices, talks, the battle's result
  // lines) with Space, until the world is on top, or a battle (which is
  // not to be answered with Space).
  ::testing::AssertionResult back_to_the_world(XvfbSession& x, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    auto last = std::chrono::steady_clock::now() - 1s;
    while (std::chrono::steady_clock::now() < end) {
      const auto s = read_state(folder_);
      if (s && (s->top == "WorldScreen" || s->top == "BattleScreen")) return ::testing::AssertionSuccess();
      if (std::chrono::steady_clock::now() - last > 400ms) {
        x.keys({"space"});
        last = std::chrono::steady_clock::now();
      }
      std::this_thread::sleep_for(20ms);
    }
    return ::testing::AssertionFailure() << "the world never came back: " << show(read_state(folder_));
  }

  // Answers every question of the battle on top as it is shown, in romaji
  // or on the kana keys, and turns the result lines after it, until the
  // world is back on top. The first question's screen is kept.
  ::testing::AssertionResult fight(XvfbSession& x, const std::string& shot, bool kana_keys, int* answered) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    const auto before = read_state(folder_);
    const unsigned hp_before = before ? before->hp : 0;
    std::string last_answer;
    auto last_time = std::chrono::steady_clock::now();
    bool shot_taken = false;
    int asked = 0;
    std::string seen;
    while (std::chrono::steady_clock::now() < end) {
      const auto s = read_state(folder_);
      const auto now = std::chrono::steady_clock::now();
      if (!s) {
        std::this_thread::sleep_for(10ms);
        continue;
      }
      const std::string here = s->top + " " + s->answer + " hp " + std::to_string(s->hp);
      if (seen.size() < here.size() || seen.compare(seen.size() - here.size(), here.size(), here) != 0)
        seen += "\n  " + here;
      if (s->top == "WorldScreen" && asked > 0) return ::testing::AssertionSuccess();
      if (s->top == "WorldScreen" && s->hp < hp_before) {
        return ::testing::AssertionFailure() << "the hero fell:" << seen;
      }
      if (s->top == "BattleScreen" && s->answer != "-") {
        if (!shot_taken) {
          shoot(x, shot);
          shot_taken = true;
        }
        if (s->answer != last_answer || now - last_time > 3s) {
          bool typed = false;
          if (kana_keys) {
            const std::vector<std::string> keys = keys_of_kana_answer(s->answer);
            if (keys.empty()) return ::testing::AssertionFailure() << "no kana keys for " << s->answer;
            typed = x.keys(keys);
          } else {
            std::string text = s->answer;
            for (char& c : text) {
              if (c == '_') c = ' ';
            }
            typed = x.xdotool({"type", "--delay", "30", text});
          }
          if (!typed || !x.keys({"Return"})) return ::testing::AssertionFailure() << "typing " << s->answer;
          last_answer = s->answer;
          last_time = now;
          ++asked;
          ++*answered;
        }
      } else if (s->top != "BattleScreen" && s->top != "WorldScreen") {
        // The result lines; a key in a transition does nothing.
        if (now - last_time > 400ms) {
          x.keys({"space"});
          last_time = now;
        }
      }
      std::this_thread::sleep_for(20ms);
    }
    shoot(x, shot + "_unended");
    return ::testing::AssertionFailure() << "the battle never ended: " << show(read_state(folder_)) << seen;
  }

  // Walks the hero over the area's free tiles to (tx, ty), a tap a step,
  // going round whatever stands in the way. Battles met on the way are
  // fought in romaji, and the boxes that open are closed.
  ::testing::AssertionResult walk_to(XvfbSession& x, int area, int tx, int ty, int* battles = nullptr) {
    const AreaData* data = find_area(area);
    if (data == nullptr) return ::testing::AssertionFailure() << "no area " << area;
    const std::unique_ptr<Map> map = create_area_map(*data);
    std::set<std::pair<int, int>> stood_in_the_way;
    auto free = [&](int px, int py) {
      if (px < 0 || py < 0 || px >= map->width || py >= map->height) return false;
      if (stood_in_the_way.count({px, py}) != 0) return false;
      return map->tile_flags(px, py, TILE_BLOCKED | TILE_WATER | TILE_MOUNTAIN | TILE_COUNTER) == 0;
    };
    int tries_here = 0;
    std::pair<int, int> last_place{-1, -1};
    for (int moves = 0; moves < 400; ++moves) {
      const auto s = read_state(folder_);
      if (!s) return ::testing::AssertionFailure() << "no state";
      if (s->top == "BattleScreen") {
        int answered = 0;
        const ::testing::AssertionResult fought = fight(x, "battle_on_the_way_" + std::to_string(area), false, &answered);
        if (!fought) return fought;
        if (battles != nullptr) ++*battles;
        continue;
      }
      if (s->top != "WorldScreen") {
        if (!back_to_the_world(x)) return ::testing::AssertionFailure() << "stuck: " << show(s);
        continue;
      }
      if (s->area != area) return ::testing::AssertionFailure() << "left area " << area << ": " << show(s);
      if (s->x == tx && s->y == ty) return ::testing::AssertionSuccess();
      if (std::make_pair(s->x, s->y) != last_place) {
        last_place = {s->x, s->y};
        tries_here = 0;
      }
      // The first step of a shortest way over the free tiles.
      std::map<std::pair<int, int>, int> first;
      std::deque<std::pair<int, int>> queue;
      for (int d = 0; d < 4; ++d) {
        const std::pair<int, int> next{s->x + STEPS[d].dx, s->y + STEPS[d].dy};
        if ((free(next.first, next.second) || next == std::make_pair(tx, ty)) && first.count(next) == 0) {
          first[next] = d;
          queue.push_back(next);
        }
      }
      while (!queue.empty() && first.count({tx, ty}) == 0) {
        const auto here = queue.front();
        queue.pop_front();
        for (const Step& step : STEPS) {
          const std::pair<int, int> next{here.first + step.dx, here.second + step.dy};
          if (first.count(next) == 0 && free(next.first, next.second)) {
            first[next] = first[here];
            queue.push_back(next);
          }
        }
      }
      if (first.count({tx, ty}) == 0) {
        // Walled in by townsfolk: wait for them to wander on.
        stood_in_the_way.clear();
        std::this_thread::sleep_for(300ms);
        continue;
      }
      const Step& step = STEPS[first[{tx, ty}]];
      x.keys({step.key});
      wait_for([&](const State& now) { return now.x != s->x || now.y != s->y || now.top != "WorldScreen"; }, 700ms);
      // The first tap may only turn him; a second that does not move him
      // means someone stands there.
      if (++tries_here >= 3) stood_in_the_way.insert({s->x + step.dx, s->y + step.dy});
    }
    return ::testing::AssertionFailure() << "never reached " << tx << "," << ty << ": " << show(read_state(folder_));
  }

  // A tap towards a direction that ends in another area, waited for.
  ::testing::AssertionResult step_into(XvfbSession& x, const char* key, int area) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      x.keys({key});
      const auto s = wait_for([&](const State& now) { return now.area == area && now.top == "WorldScreen"; }, 3s);
      if (s && s->area == area && s->top == "WorldScreen") return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "never came into area " << area << ": " << show(read_state(folder_));
  }

  // Faces a direction (a tap towards someone or something standing there
  // turns the hero without moving him), then presses Space.
  void face_and_use(XvfbSession& x, const char* key) {
    x.keys({key});
    std::this_thread::sleep_for(150ms);
    x.keys({"space"});
  }

  std::string folder_;
};

// Pixels that are not black in the rectangle.
int lit(const Picture& p, int x0, int y0, int x1, int y1) {
  return (x1 - x0) * (y1 - y0) - count_colour(p, x0, y0, x1, y1, 0x000000);
}

TEST_F(WholeGameTest, a_story_game_is_played_saved_and_continued_then_a_trainer_and_every_window_size) {
  XvfbSession x(1400, 1050);
  ASSERT_TRUE(x.ok()) << x.error();

  // ---- A new story game from the title.
  pid_t program = start(x);
  ASSERT_TRUE(wait_for_top("TitleScreen")) << show(read_state(folder_));
  const Picture title = shoot(x, "01_title");
  EXPECT_GT(lit(title, 0, 0, 800, 600), 100000) << "the title picture";
  // "Start a New Game", the first tab "Standard Game", its first type
  // "Standard (with kana)", and a label.
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_for_top("GameSelectScreen")) << show(read_state(folder_));
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_for_top("GameTypeListPanel")) << show(read_state(folder_));
  shoot(x, "02_standard_game_types");
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_for_top("GameLabelPrompt")) << show(read_state(folder_));
  ASSERT_TRUE(x.keys({"shift+j", "e", "n", "k"}));
  std::this_thread::sleep_for(200ms);
  shoot(x, "03_label");
  ASSERT_TRUE(x.keys({"Return"}));

  // The welcome pages over black, then the farewell over the world.
  ASSERT_TRUE(wait_for([](const State& s) { return s.top == "ControlsHelpBox" && s.shown; }, 60s))
      << show(read_state(folder_));
  shoot(x, "04_welcome");
  ASSERT_TRUE(read_through(x, "ControlsHelpBox"));
  ASSERT_TRUE(wait_for([](const State& s) { return s.top == "OpeningTalkBox" && s.shown; })) << show(read_state(folder_));
  shoot(x, "05_farewell");
  ASSERT_TRUE(read_through(x, "OpeningTalkBox"));
  auto home = wait_for_top("WorldScreen");
  ASSERT_TRUE(home && home->top == "WorldScreen") << show(home);
  EXPECT_EQ(home->area, 9) << "the hero's home";
  EXPECT_EQ(home->x, 4);
  EXPECT_EQ(home->y, 3);
  EXPECT_EQ(home->gold, 0u);
  const int first_level = home->level;
  shoot(x, "06_home");

  // ---- His brother stands east of him: the talk opens over the world.
  face_and_use(x, "Right");
  const auto talk = wait_for([](const State& s) { return s.top != "WorldScreen"; }, 5s);
  ASSERT_TRUE(talk && talk->top != "WorldScreen") << "no talk: " << show(talk);
  std::this_thread::sleep_for(800ms);
  const Picture brother = shoot(x, "07_brother_talks");
  EXPECT_GT(count_colour(brother, 160, 470, 640, 580, 0x000000), 20000) << "the talk box over the world";
  ASSERT_TRUE(back_to_the_world(x));

  // ---- Out of the door onto the island. The slimes of its woods teach
  // (those of the woods beyond only test what is known): battles answered
  // in romaji until the hero levels up.
  int battles = 0;
  ASSERT_TRUE(walk_to(x, 9, 3, 5));
  ASSERT_TRUE(step_into(x, "Down", 0));
  shoot(x, "08_island");
  ASSERT_TRUE(walk_to(x, 0, 16, 7, &battles));
  int answered = 0;
  int level = read_state(folder_)->level;
  for (int fought = 0; fought < 12 && level <= first_level; ++fought) {
    // To and fro between two tiles of the woods, until a battle.
    bool met = false;
    for (int step = 0; step < 200 && !met; ++step) {
      const auto s = read_state(folder_);
      if (s->top != "WorldScreen") {
        met = true;
        break;
      }
      x.keys({s->x <= 16 ? "Right" : "Left"});
      wait_for([&](const State& now) { return now.x != s->x || now.top != "WorldScreen"; }, 1s);
    }
    ASSERT_TRUE(met) << "no battle: " << show(read_state(folder_));
    ASSERT_TRUE(fight(x, "09_island_battle_" + std::to_string(fought + 1), false, &answered));
    ++battles;
    level = read_state(folder_)->level;
    ASSERT_EQ(read_state(folder_)->area, 0) << "the hero fell";
  }
  EXPECT_GT(level, first_level) << "no level after " << battles << " battles; the record:\n"
                                << tail_of(data("record0000.txt"), 20);
  shoot(x, "10_after_the_battles");
  EXPECT_GT(std::filesystem::file_size(data("record0000.txt")), 0u) << "the answers are in the record";

  // ---- Through the gate into the village, and the chest of 200 gold in
  // the house west of the square, opened from the tile south of it.
  ASSERT_TRUE(walk_to(x, 0, 8, 7, &battles));
  ASSERT_TRUE(step_into(x, "Up", 2));
  shoot(x, "11_village");
  ASSERT_TRUE(walk_to(x, 2, 17, 9));
  ASSERT_TRUE(step_into(x, "Up", 5));
  ASSERT_TRUE(walk_to(x, 5, 2, 6));
  const unsigned gold_before_chest = read_state(folder_)->gold;
  face_and_use(x, "Up");
  const auto found = wait_for([](const State& s) { return s.top != "WorldScreen"; }, 5s);
  ASSERT_TRUE(found) << show(read_state(folder_));
  std::this_thread::sleep_for(500ms);
  shoot(x, "12_chest_opened");
  ASSERT_TRUE(back_to_the_world(x));
  EXPECT_EQ(read_state(folder_)->gold, gold_before_chest + 200) << "the chest held 200 gold";
  ASSERT_TRUE(walk_to(x, 5, 6, 7));
  ASSERT_TRUE(step_into(x, "Down", 2));

  // ---- The village shop: a whistle for 20 gold.
  ASSERT_TRUE(walk_to(x, 2, 33, 22));
  ASSERT_TRUE(step_into(x, "Up", 8));
  ASSERT_TRUE(walk_to(x, 8, 3, 3));
  const unsigned gold_before_shop = read_state(folder_)->gold;
  face_and_use(x, "Up");
  ASSERT_TRUE(wait_for_top("JagaimoShopMenu", 5s)) << show(read_state(folder_));
  std::this_thread::sleep_for(300ms);
  const Picture shop = shoot(x, "13_shop");
  EXPECT_GT(count_colour(shop, 40, 100, 440, 200, 0x000000), 400 * 100 / 2) << "the wares' list";
  ASSERT_TRUE(x.keys({"Return"}));
  const auto bought = wait_for([](const State& s) { return s.whistles == 1; }, 5s);
  ASSERT_TRUE(bought && bought->whistles == 1) << show(bought);
  EXPECT_EQ(bought->gold, gold_before_shop - 20);
  shoot(x, "14_whistle_bought");
  ASSERT_TRUE(x.keys({"Escape"}));
  ASSERT_TRUE(back_to_the_world(x));
  ASSERT_TRUE(walk_to(x, 8, 3, 5));
  ASSERT_TRUE(step_into(x, "Down", 2));

  // ---- The inn: a night for 20 gold saves the game, and the goodbye
  // brings the title back.
  ASSERT_TRUE(walk_to(x, 2, 24, 22));
  ASSERT_TRUE(step_into(x, "Up", 6));
  const unsigned gold_before_inn = read_state(folder_)->gold;
  // Battles on the way here may have raised the level again: the save
  // keeps the level he goes to bed with.
  level = read_state(folder_)->level;
  // The keeper's welcome, then the question. He walks to and fro behind
  // the counter; Space across it reaches him only from his column.
  bool welcomed = false;
  for (const int column : {14, 13, 15, 12, 16, 11, 10, 9}) {
    ASSERT_TRUE(walk_to(x, 6, column, 3));
    face_and_use(x, "Up");
    if (wait_for([](const State& s) { return s.top != "WorldScreen"; }, 1500ms)) {
      welcomed = true;
      break;
    }
  }
  ASSERT_TRUE(welcomed) << "the innkeeper was nowhere: " << show(read_state(folder_));
  // Space reveals the welcome, then closes it.
  for (int press = 0; press < 4 && !wait_for_top("InnYesNoBox", 800ms); ++press) x.keys({"space"});
  ASSERT_TRUE(wait_for_top("InnYesNoBox", 3s)) << show(read_state(folder_));
  std::this_thread::sleep_for(300ms);
  shoot(x, "15_rest_at_the_inn");
  ASSERT_TRUE(x.keys({"Return"}));
  const auto paid = wait_for([&](const State& s) { return s.gold == gold_before_inn - 20; }, 10s);
  ASSERT_TRUE(paid && paid->gold == gold_before_inn - 20) << show(paid);
  EXPECT_TRUE(std::filesystem::exists(data("savestate0000.qv"))) << "the night saved the game";
  std::this_thread::sleep_for(1500ms);
  const Picture goodbye = shoot(x, "16_goodbye");
  EXPECT_LT(lit(goodbye, 0, 0, 800, 260), 100) << "the world has faded to black";
  EXPECT_GT(lit(goodbye, 100, 276, 700, 320), 500) << "the goodbye's line";
  // A key once the goodbye has faded in ends the game.
  for (int press = 0; press < 20 && !wait_for_top("TitleScreen", 500ms); ++press) x.keys({"space"});
  ASSERT_TRUE(wait_for_top("TitleScreen", 1s)) << show(read_state(folder_));
  ASSERT_TRUE(x.keys({"ctrl+q"}));
  ASSERT_EQ(x.wait_exit(program, 30s), 0);

  // ---- Started again: the game is continued where the hero slept.
  program = start(x);
  ASSERT_TRUE(wait_for_top("TitleScreen")) << show(read_state(folder_));
  shoot(x, "17_title_with_the_game");
  ASSERT_TRUE(x.keys({"Return"}));  // "Continue Game Last Played"
  ASSERT_TRUE(wait_for([](const State& s) { return s.area == 6; }, 60s)) << show(read_state(folder_));
  ASSERT_TRUE(back_to_the_world(x));
  const auto morning = read_state(folder_);
  EXPECT_EQ(morning->area, 6) << "in the inn";
  EXPECT_EQ(morning->gold, gold_before_inn - 20);
  EXPECT_EQ(morning->whistles, 1);
  EXPECT_EQ(morning->level, level) << "the record gives back what was learned";
  shoot(x, "18_continued_at_the_inn");
  ASSERT_TRUE(x.keys({"ctrl+q"}));
  ASSERT_EQ(x.wait_exit(program, 30s), 0);

  // ---- A storyless trainer from the chooser: "Storyless: Kana
  // Touchtyping", the sixth type of "Supplementary Training", its slimes
  // answered on the kana keys.
  program = start(x);
  ASSERT_TRUE(wait_for_top("TitleScreen")) << show(read_state(folder_));
  ASSERT_TRUE(x.keys({"Down", "Return"}));  // "Start a New Game"
  ASSERT_TRUE(wait_for_top("GameSelectScreen")) << show(read_state(folder_));
  ASSERT_TRUE(x.keys({"Down", "Return"}));
  ASSERT_TRUE(wait_for_top("GameTypeListPanel")) << show(read_state(folder_));
  ASSERT_TRUE(x.keys({"Down", "Down", "Down", "Down", "Down"}));
  std::this_thread::sleep_for(300ms);
  shoot(x, "19_supplementary_training");
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(wait_for_top("GameLabelPrompt")) << show(read_state(folder_));
  ASSERT_TRUE(x.keys({"Return"}));
  const auto forest = wait_for_top("WorldScreen", 60s);
  ASSERT_TRUE(forest && forest->top == "WorldScreen") << show(forest);
  shoot(x, "20_trainer_forest");
  int typed = 0;
  for (int battle = 1; battle <= 2; ++battle) {
    ASSERT_TRUE(x.xdotool({"keydown", "Left"}));
    const auto met = wait_for([](const State& s) { return s.top != "WorldScreen"; }, 60s);
    x.xdotool({"keyup", "Left"});
    ASSERT_TRUE(met && met->top != "WorldScreen") << show(met);
    ASSERT_TRUE(fight(x, "21_kana_battle_" + std::to_string(battle), true, &typed));
  }
  EXPECT_GT(std::filesystem::file_size(data("record0001.txt")), 0u) << "the trainer's own record";

  // ---- Every window size, ALT with 1 to 8; the game's screenshot stays the
  // 800x600 canvas.
  const int sizes[8][2] = {{400, 300}, {533, 400},  {600, 450},  {800, 600},
                           {960, 720}, {1000, 750}, {1200, 900}, {1333, 1000}};
  for (int mode = 1; mode <= 8; ++mode) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(x.keys({"alt+" + std::to_string(mode)}));
    std::optional<XvfbSession::Geometry> g;
    for (int attempt = 0; attempt < 50; ++attempt) {
      g = x.window_geometry(x.wait_for_window("Project TORV: Quelmoor", 2s));
      if (g && g->width == sizes[mode - 1][0] && g->height == sizes[mode - 1][1]) break;
      std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width, sizes[mode - 1][0]);
    EXPECT_EQ(g->height, sizes[mode - 1][1]);
    ASSERT_FALSE(focused_window(x, 10s).empty());
    const Picture shot = shoot(x, "22_size_" + std::to_string(mode));
    EXPECT_EQ(shot.width, 800);
    EXPECT_EQ(shot.height, 600);
    EXPECT_GT(lit(shot, 0, 0, 800, 400), 50000) << "the forest is drawn";
  }
  ASSERT_TRUE(x.keys({"ctrl+q"}));
  EXPECT_EQ(x.wait_exit(program, 30s), 0);
}

}  // namespace
