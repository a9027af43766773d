// The start menu and its screens on fixture games lists: which entries the
// menu offers, what each entry does or refuses, the game-type chooser and
// the label prompt, and the select, remove and recover screens, each
// checked against the list file it leaves behind. Games are not played
// here: the screens hand the chosen saved game to a recorder in place of
// play, which notes what the file held at that moment.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/game_play.h"
#include "game/game_select_screen.h"
#include "game/game_type.h"
#include "game/games_list.h"
#include "game/player_paths.h"
#include "game/saved_game_screens.h"
#include "game/title_screen.h"
#include "games_list_fixture.h"
#include "shell/notice_box.h"
#include "shell/shell_fixture.h"
#include "shell/start_up.h"
#include "support/scratch_dir.h"

namespace {

using shell_test::key_down;

// Game types are stored in a record by identifier; the quoted names are what the screens show for
// them.
constexpr const char* STANDARD = "QMR R000 Characters and Readings";  // "Standard (with kana)"
constexpr const char* KATAKANA = "Thornmere kataroma";                // "Storyless: Katakana"
constexpr const char* FOREIGN = "Another Edition's Type";              // no game type has it
// The notices are compared character for character, double spaces included.
constexpr const char* LOAD_ERROR = "Error: Game can not load.  Please report as bug.";
constexpr const char* WRITE_ERROR = "Error:  Can't write files.";

// A list file of records with these ranks, record i in slot i with the
// label "Game i", of the game type given or STANDARD.
std::string list_file(const std::vector<int>& ranks, const std::vector<const char*>& types = {}) {
  // The records are laid end to end, so record i starts at byte 128 * i.
  std::string file;
  for (size_t i = 0; i < ranks.size(); ++i) {
    char slot[8];
    std::snprintf(slot, sizeof slot, "%04d", static_cast<int>(i));
    // The type list may be shorter than the ranks or hold nulls: {nullptr, KATAKANA} over three
    // ranks makes only record 1 a KATAKANA game.
    const char* type = i < types.size() && types[i] != nullptr ? types[i] : STANDARD;
    file += games_list_record(ranks[i], type, slot, "Game " + std::to_string(i));
  }
  return file;
}

// Ranks 1..n for n games created one after another (the newest first).
std::vector<int> created_in_order(int n) {
  // Three games give 3, 2, 1: the last record is the newest and so has rank 1.
  std::vector<int> ranks;
  for (int i = 0; i < n; ++i) ranks.push_back(n - i);
  return ranks;
}

// The rank is the first byte of each 128-byte record, read as a signed number. An incomplete
// record at the end is ignored, and a missing or empty file gives no ranks if it reads as empty.
std::vector<int> ranks_in_file() {
  const std::string file = scratch::read_file(GAMES_LIST_PATH);
  std::vector<int> ranks;
  for (size_t at = 0; at + 128 <= file.size(); at += 128) ranks.push_back(static_cast<int8_t>(file[at]));
  return ranks;
}

// The list file cannot be replaced: the new copy has nowhere to go.
void break_list_saving() { std::filesystem::create_directories(std::string(GAMES_LIST_PATH) + ".tmp/x"); }

// Holds copies of the strings, so the record stays good after the list that owned the entry is
// gone. The screen pointer is only meant for comparing.
struct Played {
  int32_t slot;
  std::string type;
  std::string label;
  std::vector<int> ranks_then;  // of the file when the game started
  ScreenBase* top;
};
std::vector<Played> g_played;

// Reads the list file at the moment of the call. A screen that started the game first and wrote
// the list afterwards would leave the old ranks here.
bool record_play(const GameTypeList&, const GamesListEntry& entry) {
  g_played.push_back({entry.slot(), entry.game_type_id(), entry.name(), ranks_in_file(), g_top_screen});
  return true;
}

// Null when no screen is on top, so that a wrong answer fails the case
// instead of ending the run.
ScreenBase* parent_of_top() {
  // A dynamic_cast of null gives null, so a missing top screen and one that is not a Screen end
  // the same way.
  const auto* top = dynamic_cast<const Screen*>(g_top_screen);
  return top != nullptr ? top->parent : nullptr;
}

// An empty string when the top screen is no notice, which then fails the comparison with the
// expected text.
std::string top_notice() {
  const auto* notice = dynamic_cast<const NoticeBox*>(g_top_screen);
  return notice != nullptr ? notice->text : "";
}

// Sets up an empty directory and a root screen for each test and puts record_play where the
// screens would start a game. Tests write a list, open a title over the root, and follow
// g_top_screen as keys and entries change it.
class TitleTest : public shell_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    dir_ = std::make_unique<ScratchDir>();
    root = std::make_unique<RootScreen>();
    g_root_screen = root.get();
    g_top_screen = root.get();
    g_played.clear();
    // Kept so that TearDown can give back the real function; the hook is global and would
    // otherwise stay changed for later tests.
    saved_play_ = g_play_saved_game;
    g_play_saved_game = record_play;
  }
  void TearDown() override {
    g_play_saved_game = saved_play_;
    // The globals are cleared before the screens they point to are destroyed.
    g_top_screen = nullptr;
    g_root_screen = nullptr;
    // The title goes before the root, which is its parent.
    title.reset();
    root.reset();
    dir_.reset();
    ScreenTest::TearDown();
  }

  void write_list(const std::string& file) { scratch::write_file(GAMES_LIST_PATH, file); }
  // A fresh title pass over the root, as the main loop opens one.
  TitleScreen& open_title() {
    // Destroys the title of an earlier call, so a reference returned by that call must not be used
    // any more.
    title = std::make_unique<TitleScreen>();
    title->show(root.get());
    return *title;
  }
  // The row of the entry in the menu as laid out, or -1.
  int row_of(const std::string& entry) const {
    for (int32_t r = 0; r < title->count; ++r) {
      if (entry == title->texts[r]) return r;
    }
    return -1;
  }
  // The assertion leaves only this helper. The test goes on after a missing entry, with the
  // failure recorded and the screen unchanged.
  void activate(const std::string& entry) {
    const int row = row_of(entry);
    ASSERT_GE(row, 0) << entry << " is not on the menu";
    title->activate_item(row);
  }

  std::unique_ptr<RootScreen> root;
  std::unique_ptr<TitleScreen> title;

 private:
  std::unique_ptr<ScratchDir> dir_;
  bool (*saved_play_)(const GameTypeList&, const GamesListEntry&) = nullptr;
};

// The whole text as it appears in the menu, since row_of looks for an exact match.
const std::string CONTINUE = "Continue Game Last Played";
const std::string SELECT = "Select Other Saved Game";
const std::string NEW = "Start a New Game";
const std::string REMOVE = "Remove Saved Game From List";
const std::string RECOVER = "Recover Removed Save Game";
const std::string EXIT = "Exit Quelmoor";

// ---- The start menu ------------------------------------------------------------------

TEST_F(TitleTest, the_menu_offers_what_the_games_list_allows_centred_on_y_284) {
  // Continue needs one listed game, Select and Remove need two, and Recover needs a record that is
  // off the list.
  struct Case {
    const char* what;
    std::vector<int> ranks;  // none: no list file at all
    std::vector<std::string> entries;
  };
  // Ranks 1 to 16 fill the list's sixteen places, so the record with rank 17 is off the list
  // without having been removed.
  std::vector<int> sixteen_and_one_pushed_off = created_in_order(16);
  sixteen_and_one_pushed_off.push_back(17);
  const Case cases[] = {
      {"no list file", {}, {NEW, EXIT}},
      {"one game", {1}, {CONTINUE, NEW, EXIT}},
      {"one game and one removed", {0, 1}, {CONTINUE, NEW, RECOVER, EXIT}},
      {"two games", {2, 1}, {CONTINUE, SELECT, NEW, REMOVE, EXIT}},
      {"a removed game behind three", {2, 0, 1, 3}, {CONTINUE, SELECT, NEW, REMOVE, RECOVER, EXIT}},
      {"only removed games", {0, 0}, {NEW, RECOVER, EXIT}},
      // A pushed-off game comes back as soon as a place is free.
      {"a pushed-off game with room", {2, 20}, {CONTINUE, SELECT, NEW, REMOVE, EXIT}},
      {"sixteen and one pushed off", sixteen_and_one_pushed_off, {CONTINUE, SELECT, NEW, REMOVE, RECOVER, EXIT}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(GAMES_LIST_PATH);
    if (!c.ranks.empty()) write_list(list_file(c.ranks));
    TitleScreen& t = open_title();
    ASSERT_EQ(t.count, static_cast<int32_t>(c.entries.size())) << c.what;
    EXPECT_EQ(t.rows, t.count) << c.what;
    EXPECT_EQ(t.cursor, 0) << c.what;
    // A row is 16 high, so each added row moves the top up by 8 and the middle stays where it is:
    // two entries give 268, five give 244.
    EXPECT_EQ(t.y, 284 - 8 * static_cast<int32_t>(c.entries.size())) << c.what;
    t.draw();
    for (size_t r = 0; r < c.entries.size(); ++r) {
      // 27 cells hold the longest entry, "Remove Saved Game From List". Shorter entries are
      // padded, so that stray characters after them would fail the check.
      EXPECT_EQ(cell_text(192, t.y + 16 + 16 * static_cast<int>(r), 27), c.entries[r] + std::string(27 - c.entries[r].size(), ' '))
          << c.what << " row " << r;
    }
    EXPECT_EQ(g_top_screen, &t);
    EXPECT_EQ(t.parent, root.get());
  }
}

TEST_F(TitleTest, each_entry_opens_its_screen_over_the_root_or_refuses_with_a_notice) {
  struct Case {
    const char* what;
    std::string file_at_layout;
    std::string file_at_activation;  // "same": unchanged
    std::string entry;
    const char* notice;                  // the refusal over the title, or null
    const std::type_info* screen;        // else the screen shown over the root
  };
  std::vector<int> sixteen_and_one_pushed_off = created_in_order(16);
  sixteen_and_one_pushed_off.push_back(17);
  // Fifteen listed games leave one place free, so Recover is allowed here and refused with
  // sixteen.
  std::vector<int> fifteen_and_one_removed = created_in_order(15);
  fifteen_and_one_removed.push_back(0);
  const std::string same = "same";
  const Case cases[] = {
      {"new with no list", "", same, NEW, nullptr, &typeid(GameSelectScreen)},
      {"new with fifteen listed", list_file(created_in_order(15)), same, NEW, nullptr, &typeid(GameSelectScreen)},
      {"new with sixteen listed", list_file(created_in_order(16)), same, NEW, "There are no free slots.", nullptr},
      // Slots are four digits: a game in slot 9999 leaves none for a new one.
      {"new past the last slot", games_list_record(1, STANDARD, "9999", "Last"), same, NEW, "There are no free slots.",
       nullptr},
      {"select", list_file({2, 1, 3}), same, SELECT, nullptr, &typeid(SavedGameSelectScreen)},
      {"remove", list_file({2, 1, 3}), same, REMOVE, nullptr, &typeid(SavedGameRemoveScreen)},
      {"recover", list_file(fifteen_and_one_removed), same, RECOVER, nullptr, &typeid(SavedGameRecoverScreen)},
      {"recover with sixteen listed", list_file(sixteen_and_one_pushed_off), same, RECOVER, "There are no free slots.",
       nullptr},
      // The rows are the layout's; the refusals go by the file as it is now.
      {"continue, list gone since", list_file({1}), "", CONTINUE, "There are no saved games.", nullptr},
      {"select, list gone since", list_file({2, 1}), "", SELECT, "There are no saved games.", nullptr},
      {"remove, list gone since", list_file({2, 1}), "", REMOVE, "There are no saved games.", nullptr},
      {"remove, one game left since", list_file({2, 1}), list_file({0, 1}), REMOVE, "Can't remove your only save!",
       nullptr},
      {"recover, all listed since", list_file({0, 1}), list_file({2, 1}), RECOVER, "No games that need recovery!",
       nullptr},
      {"select, one game left since", list_file({2, 1}), list_file({0, 1}), SELECT, nullptr,
       &typeid(SavedGameSelectScreen)},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(GAMES_LIST_PATH);
    if (!c.file_at_layout.empty()) write_list(c.file_at_layout);
    TitleScreen& t = open_title();
    if (c.file_at_activation != same) {
      std::filesystem::remove(GAMES_LIST_PATH);
      if (!c.file_at_activation.empty()) write_list(c.file_at_activation);
    }
    // Read after the file was swapped, so that the later comparison shows only what the entry
    // itself wrote.
    const std::string before = scratch::read_file(GAMES_LIST_PATH);
    activate(c.entry);
    if (c.notice != nullptr) {
      EXPECT_EQ(top_notice(), c.notice) << c.what;
      // The parent belongs to Screen and not to ScreenBase, hence the cast.
      auto* notice = dynamic_cast<Screen*>(g_top_screen);
      ASSERT_NE(notice, nullptr) << c.what;
      EXPECT_EQ(notice->parent, &t) << c.what << ": the title comes back when it closes";
      press(27);
      EXPECT_EQ(g_top_screen, &t) << c.what;
    } else {
      ASSERT_NE(g_top_screen, nullptr) << c.what;
      // The exact type is wanted here, because a cast to a shared base would accept the wrong list
      // screen. typeid on a dereferenced null pointer throws, so the null check has to come first.
      EXPECT_EQ(typeid(*g_top_screen), *c.screen) << c.what;
      EXPECT_EQ(parent_of_top(), root.get()) << c.what << ": Esc ends the pass";
    }
    EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), before) << c.what << ": nothing written";
    EXPECT_TRUE(g_played.empty()) << c.what;
    // Takes the opened screen off the top, so that the next case starts from the root.
    g_top_screen = root.get();
  }
}

TEST_F(TitleTest, continue_plays_the_game_played_last_and_writes_nothing) {
  // Record 1 has rank 1, so Continue must go by rank and not take the first record of the file.
  write_list(list_file({2, 1, 0}, {nullptr, KATAKANA}));
  TitleScreen& t = open_title();
  activate(CONTINUE);
  ASSERT_EQ(g_played.size(), 1u);
  EXPECT_EQ(g_played[0].slot, 1);
  EXPECT_EQ(g_played[0].type, KATAKANA);
  EXPECT_EQ(g_played[0].top, &t) << "played from the menu itself";
  EXPECT_EQ(ranks_in_file(), (std::vector<int>{2, 1, 0}));
}

TEST_F(TitleTest, a_game_that_cannot_load_is_told_and_never_played) {
  struct Case {
    const char* what;
    std::string file;
  };
  // A sound game of rank 2 follows in both files: Continue must report the first game and not move
  // on to the next.
  const Case cases[] = {
      {"unknown game type", games_list_record(1, FOREIGN, "0000", "Old") + games_list_record(2, STANDARD, "0001", "B")},
      {"slot not four digits", games_list_record(1, STANDARD, "00x1", "Bad") + games_list_record(2, STANDARD, "0001", "B")},
  };
  for (const Case& c : cases) {
    write_list(c.file);
    TitleScreen& t = open_title();
    activate(CONTINUE);
    EXPECT_EQ(top_notice(), LOAD_ERROR) << c.what;
    press(' ');
    EXPECT_EQ(g_top_screen, &t) << c.what;
    EXPECT_TRUE(g_played.empty()) << c.what;
    EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), c.file) << c.what;
  }
}

TEST_F(TitleTest, exit_ends_the_program_and_esc_only_the_pass) {
  TitleScreen& t = open_title();
  // Esc only uncovers the root, from which the main loop can open another title; leaving the
  // program is a separate entry.
  press(27);
  EXPECT_EQ(g_top_screen, root.get());
  EXPECT_EQ(g_quit, 0u);

  open_title();
  activate(EXIT);
  EXPECT_EQ(g_quit, 1u);
  // With no screen on top there is nothing left to run.
  EXPECT_EQ(g_top_screen, nullptr);
  (void)t;
}

TEST_F(TitleTest, the_menu_acts_only_while_it_is_the_top_screen) {
  write_list(list_file({1}));
  TitleScreen& t = open_title();
  NoticeBox over("Something else");
  over.run(&t);
  // Called directly and not through a key, which would go to the notice on top. The title itself
  // has to check that it is the top screen.
  t.activate_item(row_of(CONTINUE));
  EXPECT_EQ(g_top_screen, &over);
  EXPECT_TRUE(g_played.empty());
}

TEST_F(TitleTest, an_old_single_save_is_taken_over_before_the_menu_is_laid_out) {
  // The list file does not exist yet. Opening the title must make a first record from this save,
  // or only New and Exit would be on the menu.
  scratch::write_file(LEGACY_SAVE_PATH, std::string(4096, '\0'));
  TitleScreen& t = open_title();
  EXPECT_EQ(t.count, 3) << "Continue, New, Exit";
  activate(CONTINUE);
  ASSERT_EQ(g_played.size(), 1u);
  EXPECT_EQ(g_played[0].label, "First Game");
  EXPECT_EQ(g_played[0].slot, 0);
}

// ---- The saved-game screens ----------------------------------------------------------

TEST(SavedGameLines, a_game_is_shown_as_slot_and_label_over_its_type) {
  GameTypeRegistry registry;
  struct Case {
    const char* what;
    std::string record;
    std::string first, second;
  };
  // A line holds 63 bytes: four slot digits, two spaces, and so at most 57 bytes of the label.
  const std::string long_label(63, 'x');
  // A label of the file may run to byte 127 and hold two-byte characters;
  // the line keeps 63 bytes and never half a character.
  const std::string kana = "\xA4\xA2\xA4\xA2\xA4\xA2";
  // 55 letters and one two-byte character make exactly 57 label bytes, so that character stays and
  // the next is dropped.
  const std::string fits = std::string(55, 'a') + kana;   // its first character ends on byte 63
  // After 56 letters only one byte is left, which is half a character. It is left out, and the
  // line ends at 62 bytes.
  const std::string split = std::string(56, 'a') + kana;  // it would end on byte 64
  // "-123" fills the four slot characters and would read as a number, but it is not four digits,
  // so the line shows question marks.
  const Case cases[] = {
      {"plain", games_list_record(1, STANDARD, "0007", "Hero"), "0007  Hero", "   Standard (with kana)"},
      {"unknown type", games_list_record(1, FOREIGN, "0012", "Old"), "0012  Old", "   (unknown game type)"},
      {"damaged slot", games_list_record(1, KATAKANA, "-123", "Odd"), "????  Odd", "   Storyless: Katakana"},
      {"long label", games_list_record(1, STANDARD, "0001", long_label), "0001  " + long_label.substr(0, 57),
       "   Standard (with kana)"},
      {"a two-byte character that fits", games_list_record(1, STANDARD, "0001", fits),
       "0001  " + fits.substr(0, 57), "   Standard (with kana)"},
      {"a two-byte character cut whole", games_list_record(1, STANDARD, "0001", split),
       "0001  " + split.substr(0, 56), "   Standard (with kana)"},
  };
  for (const Case& c : cases) {
    GamesList list;
    list.read(reinterpret_cast<const uint8_t*>(c.record.data()), c.record.size());
    char first[SAVED_GAME_LINE_BYTES], second[SAVED_GAME_LINE_BYTES];
    saved_game_lines(registry, *list.entry(0), first, second);
    EXPECT_EQ(std::string(first), c.first) << c.what;
    EXPECT_EQ(std::string(second), c.second) << c.what;
  }
}

TEST_F(TitleTest, select_and_remove_list_the_games_in_rank_order_and_recover_every_record_in_file_order) {
  // Ranked, the records run 2, 0, 3, with the removed record 1 left out. Recover goes by the file
  // instead, and shows the listed games as well as the removed one.
  write_list(list_file({2, 0, 1, 3}));
  struct Case {
    std::string entry;
    std::vector<std::string> first_lines;
  };
  const Case cases[] = {
      {SELECT, {"0002  Game 2", "0000  Game 0", "0003  Game 3"}},
      {REMOVE, {"0002  Game 2", "0000  Game 0", "0003  Game 3"}},
      {RECOVER, {"0000  Game 0", "0001  Game 1", "0002  Game 2", "0003  Game 3"}},
  };
  for (const Case& c : cases) {
    open_title();
    activate(c.entry);
    auto* list = dynamic_cast<MenuScreen*>(g_top_screen);
    ASSERT_NE(list, nullptr) << c.entry;
    const int n = static_cast<int>(c.first_lines.size());
    EXPECT_EQ(list->count, n) << c.entry;
    list->draw();
    // A frame as tall as two rows a game, at (16, 16).
    const auto frame = frame_map(16, 16, 43, 2 * n + 3);
    // In the map of a frame, 0, 1 and 2 are the top edge and 5, 6 and 7 the bottom edge.
    EXPECT_EQ(frame[0], "0" + std::string(41, '1') + "2") << c.entry;
    // Two text rows a game lie between the edges, so three games put the bottom edge in row 7 and
    // four in row 9.
    EXPECT_EQ(frame[2 * n + 1], "5" + std::string(41, '6') + "7") << c.entry;
    for (int i = 0; i < n; ++i) {
      const std::string& line = c.first_lines[static_cast<size_t>(i)];
      // A game takes two lines of 16, so the first lines are 32 apart; the type line in between is
      // covered by the SavedGameLines test.
      EXPECT_EQ(cell_text(48, 32 + 32 * i, 40), line + std::string(40 - line.size(), ' ')) << c.entry << " " << i;
    }
    EXPECT_EQ(cell_text(32, 32, 1), "`") << "the cursor on the first game";
    g_top_screen = root.get();
  }
}

TEST_F(TitleTest, a_selected_game_becomes_the_game_played_last_and_is_played) {
  write_list(list_file({1, 2, 3}));
  open_title();
  activate(SELECT);
  press(SDLK_DOWN);
  press(SDLK_DOWN);
  press(13);
  ASSERT_EQ(g_played.size(), 1u);
  EXPECT_EQ(g_played[0].slot, 2);
  // The third game goes from rank 3 to 1 and the two that were ahead of it each move back by one.
  EXPECT_EQ(g_played[0].ranks_then, (std::vector<int>{2, 3, 1})) << "the file is written before the game starts";
  EXPECT_EQ(g_played[0].top, root.get()) << "the list closed first";
}

TEST_F(TitleTest, a_selected_game_that_cannot_load_is_told_and_keeps_its_place) {
  const std::string file = list_file({1, 2, 3}, {nullptr, FOREIGN});
  write_list(file);
  open_title();
  activate(SELECT);
  // Kept only for comparing: closing the notice must uncover this same list, not a new one.
  auto* screen = g_top_screen;
  press(SDLK_DOWN);
  press(13);
  EXPECT_EQ(top_notice(), LOAD_ERROR);
  press(' ');
  EXPECT_EQ(g_top_screen, screen) << "back to the list to choose another";
  EXPECT_TRUE(g_played.empty());
  // The refusal comes before the ranks are changed, so a game that cannot be loaded does not
  // become the one Continue tries.
  EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), file);
}

TEST_F(TitleTest, the_remove_question_starts_on_no_and_only_yes_removes) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::vector<int> ranks_after;
    int continued_slot;  // the game Continue plays afterwards
  };
  // Removing the game of rank 1 sets it to 0 and moves the others up, so {1, 2, 3} becomes {0, 1,
  // 2} and Continue goes to slot 1. Left and Tab each reach Yes from No, while Up followed by Down
  // ends on No again.
  const Case cases[] = {
      {"enter at once", {13}, {1, 2, 3}, 0},
      {"esc", {27}, {1, 2, 3}, 0},
      {"left, then enter", {SDLK_LEFT, 13}, {0, 1, 2}, 1},
      {"tab, then space", {9, ' '}, {0, 1, 2}, 1},
      {"up, down, then enter", {SDLK_UP, SDLK_DOWN, 13}, {1, 2, 3}, 0},
  };
  for (const Case& c : cases) {
    g_played.clear();
    write_list(list_file({1, 2, 3}));
    open_title();
    activate(REMOVE);
    press(13);  // the game played last
    auto* confirm = dynamic_cast<RemoveGameConfirm*>(g_top_screen);
    ASSERT_NE(confirm, nullptr) << c.what;
    EXPECT_EQ(confirm->choice, YesNoBox::NO) << c.what;
    // The list has closed by the time the question is asked, so either answer ends at the root.
    EXPECT_EQ(confirm->parent, root.get()) << c.what;
    for (int k : c.keys) press(k);
    EXPECT_EQ(g_top_screen, root.get()) << c.what;
    EXPECT_EQ(ranks_in_file(), c.ranks_after) << c.what;
    // A fresh title; after a removal the former second game is the one
    // Continue plays.
    open_title();
    activate(CONTINUE);
    ASSERT_EQ(g_played.size(), 1u) << c.what;
    EXPECT_EQ(g_played[0].slot, c.continued_slot) << c.what;
  }
}

TEST_F(TitleTest, a_recovered_game_comes_back_first_and_is_played) {
  struct Case {
    const char* what;
    std::vector<int> ranks;
    int index;
    std::vector<int> ranks_after;
  };
  std::vector<int> fifteen_and_one_removed = created_in_order(15);
  fifteen_and_one_removed.push_back(0);
  // Ranks 15 to 1 each go up by one to 16 to 2, which frees rank 1 for the recovered game and
  // fills the list exactly.
  std::vector<int> sixteen_after = created_in_order(15);
  for (int& r : sixteen_after) r += 1;
  sixteen_after.push_back(1);
  // A game coming from outside the list pushes all listed games back: {1, 0, 2} becomes {2, 1, 3}.
  // One already listed at rank 3 moves only the games ahead of it, and the removed record keeps
  // its 0.
  const Case cases[] = {
      {"a removed game when fifteen are listed", fifteen_and_one_removed, 15, sixteen_after},
      {"a removed game ages the others", {1, 0, 2}, 1, {2, 1, 3}},
      {"a listed game only moves to the front", {1, 2, 0, 3}, 3, {2, 3, 0, 1}},
  };
  for (const Case& c : cases) {
    g_played.clear();
    write_list(list_file(c.ranks));
    open_title();
    activate(RECOVER);
    // The rows are in file order and list_file puts record i in slot i, so this many steps down
    // reach the wanted record.
    for (int i = 0; i < c.index; ++i) press(SDLK_DOWN);
    press(13);
    ASSERT_EQ(g_played.size(), 1u) << c.what;
    EXPECT_EQ(g_played[0].slot, c.index) << c.what;
    EXPECT_EQ(g_played[0].ranks_then, c.ranks_after) << c.what;
    EXPECT_EQ(g_played[0].top, root.get()) << c.what;
  }
}

TEST_F(TitleTest, a_recovered_game_that_cannot_load_is_back_on_the_list_and_told) {
  write_list(list_file({1, 0}, {nullptr, FOREIGN}));
  open_title();
  activate(RECOVER);
  press(SDLK_DOWN);
  press(13);
  EXPECT_EQ(top_notice(), LOAD_ERROR);
  EXPECT_EQ(parent_of_top(), root.get());
  EXPECT_TRUE(g_played.empty());
  // Unlike Select, Recover writes the new ranks before it finds that the game cannot load, so the
  // game stays recovered at rank 1.
  EXPECT_EQ(ranks_in_file(), (std::vector<int>{2, 1}));
}

TEST_F(TitleTest, the_recover_screen_shows_sixteen_records_a_page) {
  // Twenty records make one full page of sixteen and a second of four.
  write_list(list_file(std::vector<int>(20, 0)));
  open_title();
  activate(RECOVER);
  auto* recover = dynamic_cast<SavedGameRecoverScreen*>(g_top_screen);
  ASSERT_NE(recover, nullptr);
  EXPECT_EQ(recover->count, 20);
  struct Page {
    int first, shown;
  };
  auto expect_page = [&](Page p, const char* what) {
    // Painted over first, so that rows left from a longer page cannot pass for part of this one.
    SDL_FillRect(canvas_, nullptr, 0x123456);
    recover->draw();
    for (int i = 0; i < p.shown; ++i) {
      char line[16];
      std::snprintf(line, sizeof line, "%04d  Game %d", p.first + i, p.first + i);
      EXPECT_EQ(cell_text(48, 32 + 32 * i, static_cast<int>(std::strlen(line))), line) << what << " row " << i;
    }
    // The bottom edge comes right after the rows of the page: row 33 for sixteen games, row 9 for
    // four.
    EXPECT_EQ(frame_map(16, 16, 1, 2 * p.shown + 3)[2 * p.shown + 1], "5") << what << ": the frame ends after the page";
  };
  expect_page({0, 16}, "first page");
  // Right moves the cursor by a whole page, from 0 to 16, and the page shown follows the cursor.
  press(SDLK_RIGHT);
  EXPECT_EQ(recover->cursor, 16);
  expect_page({16, 4}, "second page");
  EXPECT_EQ(cell_text(32, 32, 1), "`");
  press(SDLK_DOWN);
  press(SDLK_DOWN);
  press(SDLK_DOWN);
  SDL_FillRect(canvas_, nullptr, 0x123456);
  recover->draw();
  // Three steps down from 16 reach record 19, which is row 3 of the second page.
  EXPECT_EQ(cell_text(32, 32 + 32 * 3, 1), "`") << "the cursor on its row of the page";
  press(SDLK_LEFT);
  // Left goes back sixteen and keeps the row: 19 becomes 3.
  EXPECT_EQ(recover->cursor, 3);
  expect_page({0, 16}, "back to the first page");
}

TEST_F(TitleTest, a_list_that_cannot_be_saved_is_told_and_nothing_is_played) {
  struct Case {
    const char* what;
    std::string entry;
    std::vector<int> keys;
  };
  // With ranks {1, 0, 2}, one step down is slot 2 in Select but the removed record 1 in Recover.
  // Remove takes the first game and then needs Left to reach Yes.
  const Case cases[] = {
      {"select", SELECT, {SDLK_DOWN, 13}},
      {"remove, yes", REMOVE, {13, SDLK_LEFT, 13}},
      {"recover", RECOVER, {SDLK_DOWN, 13}},
  };
  for (const Case& c : cases) {
    write_list(list_file({1, 0, 2}));
    const std::string file = scratch::read_file(GAMES_LIST_PATH);
    open_title();
    // Blocked only after the title is open, so the first save to meet the obstacle is the one made
    // by the chosen screen.
    break_list_saving();
    activate(c.entry);
    for (int k : c.keys) press(k);
    EXPECT_EQ(top_notice(), WRITE_ERROR) << c.what;
    EXPECT_EQ(parent_of_top(), root.get()) << c.what;
    EXPECT_TRUE(g_played.empty()) << c.what;
    EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), file) << c.what;
    // Clears the obstacle, so that the next case can set up its title with saving possible.
    std::filesystem::remove_all(std::string(GAMES_LIST_PATH) + ".tmp");
  }
}

// ---- The game-type chooser -----------------------------------------------------------

TEST_F(TitleTest, each_tab_lists_the_game_types_of_its_category_in_registry_order) {
  struct Case {
    const char* tab;
    int count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"Standard Game", 2, "Standard (with kana)", "Standard (no kana)"},
      {"Supplementary Training", 7, "Storyless: Katakana", "Storyless: Text Entry Grammar"},
      {"Hard Mode", 4, "Hard Mode - Kanji Recognition", "Hard Mode - Regular Reading Words"},
      {"Miscellaneous", 13, "Storyless: Kanji Recognition", "Original Easy Mode"},
  };
  open_title();
  activate(NEW);
  auto* tabs = dynamic_cast<GameSelectScreen*>(g_top_screen);
  ASSERT_NE(tabs, nullptr);
  for (int k = 0; k < 4; ++k) {
    const Case& c = cases[k];
    EXPECT_STREQ(tabs->texts[k], c.tab);
    // The cursor is on the first tab at the start of each round, so k steps down reach tab k.
    for (int down = 0; down < k; ++down) press(SDLK_DOWN);
    press(13);
    auto* panel = dynamic_cast<GameTypeListPanel*>(g_top_screen);
    ASSERT_NE(panel, nullptr) << c.tab;
    EXPECT_EQ(panel->parent, tabs) << c.tab;
    ASSERT_EQ(panel->count, c.count) << c.tab;
    EXPECT_EQ(panel->rows, c.count) << c.tab;
    EXPECT_STREQ(panel->texts[0], c.first) << c.tab;
    EXPECT_STREQ(panel->texts[c.count - 1], c.last) << c.tab;
    // Esc goes back to the tabs with their cursor where it was.
    press(27);
    EXPECT_EQ(g_top_screen, tabs) << c.tab;
    EXPECT_EQ(tabs->cursor, k) << c.tab;
    // Back to the first tab, or the steps down in the next round would start from the wrong place.
    for (int up = 0; up < k; ++up) press(SDLK_UP);
  }
  press(27);
  EXPECT_EQ(g_top_screen, root.get()) << "Esc on the tabs ends the pass";
}

// Two game types of the miscellaneous category: one with pages, one
// without.
class PagedType final : public GameType {
 public:
  const char* identifier() const override { return "Paged"; }
  const char* display_name() const override { return "Paged Type"; }
  int32_t description_page_count() const override { return 2; }
  // The two pages have different texts, so a page shown twice or in the wrong order would be
  // noticed.
  const char* description_page(int32_t i) const override { return i == 0 ? "First page." : "Second page."; }
};

class TwoTypes final : public GameTypeList {
 public:
  // Called in the constructor's body, when both members exist and the virtual count and get
  // already resolve to this class.
  TwoTypes() { build_index(); }
  int32_t count() const override { return 2; }
  GameType* get(int32_t i) const override {
    // An index outside the list gives null.
    return i == 0 ? static_cast<GameType*>(&paged_) : i == 1 ? &bare_ : nullptr;
  }

 private:
  // get is const but hands out pointers that are not, so the members it returns have to be
  // mutable.
  mutable PagedType paged_;
  mutable GameType bare_;
};

TEST_F(TitleTest, a_description_shows_all_its_pages_one_empty_line_apart_beside_the_list) {
  // Declared before the tabs, which are given its address, so it is destroyed after them.
  TwoTypes types;
  GameSelectScreen tabs;
  tabs.open(root.get(), &types);
  tabs.switch_tab(3);
  auto* panel = dynamic_cast<GameTypeListPanel*>(g_top_screen);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->count, 2);
  EXPECT_EQ(panel->descriptions[0].line_count(), 0u) << "filled on the first draw";
  panel->draw();
  // Two pages of one line each and the empty line between them make three.
  ASSERT_EQ(panel->descriptions[0].line_count(), 3u);
  EXPECT_STREQ(panel->descriptions[0].line(0), "First page.");
  EXPECT_STREQ(panel->descriptions[0].line(1), "");
  EXPECT_STREQ(panel->descriptions[0].line(2), "Second page.");
  // bare_ supplies no pages of its own, and the panel then shows one fixed line.
  ASSERT_EQ(panel->descriptions[1].line_count(), 1u);
  EXPECT_STREQ(panel->descriptions[1].line(0), "No description.");
  // The window of the row under the cursor, three lines high, at (448, 32).
  const auto frame = frame_map(448, 32, 22, 5);
  // Three lines and two edges make five rows, so the bottom edge is row 4; for the one-line window
  // below it is row 2.
  EXPECT_EQ(frame[0], "0" + std::string(20, '1') + "2");
  EXPECT_EQ(frame[4], "5" + std::string(20, '6') + "7");
  // Filled once for the life of the panel.
  press(SDLK_DOWN);
  panel->draw();
  // Still three after a second draw: the pages must not be added again each time the panel is
  // drawn.
  EXPECT_EQ(panel->descriptions[0].line_count(), 3u);
  EXPECT_EQ(frame_map(448, 32, 22, 3)[2], "5" + std::string(20, '6') + "7") << "the one-line window";
}

TEST_F(TitleTest, a_chosen_type_asks_for_the_label_over_the_root) {
  open_title();
  activate(NEW);
  press(SDLK_DOWN);  // "Supplementary Training"
  press(13);
  press(SDLK_DOWN);  // "Storyless: Katakana Word Primer"
  press(13);
  auto* prompt = dynamic_cast<GameLabelPrompt*>(g_top_screen);
  ASSERT_NE(prompt, nullptr);
  // The prompt hangs from the root and not from the type list, so Esc closes the whole chooser.
  EXPECT_EQ(prompt->parent, root.get());
  ASSERT_NE(prompt->game_type, nullptr);
  EXPECT_STREQ(prompt->game_type->identifier(), "Thornmere kataprmr");
  EXPECT_STREQ(prompt->text, "");
  press(27);
  EXPECT_EQ(g_top_screen, root.get()) << "Esc leaves to a fresh title, not the list";
  EXPECT_FALSE(scratch::path_exists(GAMES_LIST_PATH)) << "nothing written";
}

// ---- The label prompt ----------------------------------------------------------------

class LabelTest : public TitleTest {
 protected:
  // The same prompt object is opened again for each case, so open has to clear the label typed
  // before.
  GameLabelPrompt& open_prompt(const char* identifier = KATAKANA) {
    prompt.open(root.get(), registry.find(identifier), &registry);
    return prompt;
  }
  void type(const std::vector<int>& keys) {
    // Keys from 128 up are sent with character 0, as they have no ASCII character; the rest, Enter
    // and Backspace included, carry their own code.
    for (int k : keys) send(key_down(k, 0, static_cast<uint16_t>(k < 128 ? k : 0)));
  }

  // The prompt is given the address of the registry, so the registry is declared first and
  // destroyed last.
  GameTypeRegistry registry;
  GameLabelPrompt prompt;
};

TEST_F(LabelTest, the_label_takes_thirty_plain_characters) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string label;
  };
  std::vector<int> thirty_one(31, 'a');
  // The last key is a different letter, so that a label which dropped an old character to make
  // room would not match.
  thirty_one[30] = 'z';
  // A refused key leaves the label as it is. In the last case 8 and 127 each take one character
  // off the end: "abc" becomes "a" and then "ad".
  const Case cases[] = {
      {"letters, digits and the six marks", {'H', 'i', ' ', '0', '9', '_', ',', '-', '\'', '.', '!'}, "Hi 09_,-'.!"},
      {"thirty-one letters", thirty_one, std::string(30, 'a')},
      {"other marks", {'@', '/', ':', '"', '?', '#', '~', '+'}, ""},
      {"keys beyond ASCII", {'a', 200, 255, SDLK_UP, SDLK_F3, 'b'}, "ab"},
      {"backspace on an empty label", {8, 'x'}, "x"},
      {"backspace and delete", {'a', 'b', 'c', 8, 127, 'd'}, "ad"},
  };
  for (const Case& c : cases) {
    open_prompt();
    type(c.keys);
    EXPECT_EQ(std::string(prompt.text), c.label) << c.what;
    // None of these keys may close the prompt; only Enter and Esc do that.
    EXPECT_EQ(g_top_screen, &prompt) << c.what;
  }
}

TEST_F(LabelTest, enter_adds_the_game_to_the_list_and_plays_it) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string label;
  };
  const Case cases[] = {
      {"a label", {'H', 'e', 'r', 'o'}, "Hero"},
      {"an empty label", {}, ""},
  };
  for (const Case& c : cases) {
    g_played.clear();
    // Five records, two of them removed: the new game takes slot 5.
    write_list(list_file({1, 0, 2, 0, 3}));
    open_prompt();
    type(c.keys);
    type({13});
    EXPECT_EQ(g_top_screen, root.get()) << c.what;
    ASSERT_EQ(g_played.size(), 1u) << c.what;
    // Slots of removed games are not reused, since their saves can still be recovered: after slots
    // 0 to 4 comes 5.
    EXPECT_EQ(g_played[0].slot, 5) << c.what;
    EXPECT_EQ(g_played[0].type, KATAKANA) << c.what;
    EXPECT_EQ(g_played[0].label, c.label) << c.what;
    // The listed games go from 1, 2, 3 to 2, 3, 4, the removed ones stay at 0, and the new record
    // at the end gets rank 1. The ranks are those in the file when play began, so the game was on
    // the list before it started.
    EXPECT_EQ(g_played[0].ranks_then, (std::vector<int>{2, 0, 3, 0, 4, 1})) << c.what;
    const std::string file = scratch::read_file(GAMES_LIST_PATH);
    ASSERT_EQ(file.size(), 6u * 128) << c.what;
    // Compared byte for byte, so the slot must be written as four digits and the rest of the
    // record must match the fixture's.
    EXPECT_EQ(file.substr(5 * 128), games_list_record(1, KATAKANA, "0005", c.label)) << c.what;
  }
}

TEST_F(LabelTest, a_game_the_list_cannot_take_is_told_and_not_played) {
  struct Case {
    const char* what;
    std::string file;
    bool break_saving;
    const char* notice;
  };
  // Slot numbers go up from the highest in use, so a record in slot 9999 leaves none, although the
  // list itself has only one game.
  const Case cases[] = {
      {"no slot left", games_list_record(1, STANDARD, "9999", "Last"), false, "There are no free slots."},
      {"the list cannot be written", list_file({1, 2}), true, WRITE_ERROR},
  };
  for (const Case& c : cases) {
    write_list(c.file);
    if (c.break_saving) break_list_saving();
    open_prompt();
    type({'N', 'e', 'w', 13});
    EXPECT_EQ(top_notice(), c.notice) << c.what;
    // The prompt has closed before the notice appears, so closing the notice leads to the root and
    // not back to the label.
    EXPECT_EQ(parent_of_top(), root.get()) << c.what;
    EXPECT_TRUE(g_played.empty()) << c.what;
    EXPECT_EQ(scratch::read_file(GAMES_LIST_PATH), c.file) << c.what;
    std::filesystem::remove_all(std::string(GAMES_LIST_PATH) + ".tmp");
  }
}

TEST_F(LabelTest, the_prompt_shows_the_label_with_a_blinking_caret) {
  open_prompt();
  type({'H', 'e', 'r', 'o'});
  prompt.draw();
  EXPECT_EQ(frame_map(128, 268, 34, 4)[0], "0" + std::string(32, '1') + "2");
  EXPECT_EQ(frame_map(128, 268, 34, 4)[3], "5" + std::string(32, '6') + "7");
  EXPECT_EQ(cell_text(144, 284, 32), "Give the new saved game a label:");
  // The caret is an underscore right after the last character, and the rest of the 32 cells must
  // be blank.
  EXPECT_EQ(cell_text(144, 300, 32), "Hero_" + std::string(27, ' '));
  // Set by hand, so the test does not depend on the timing of the blink.
  prompt.cursor_shown = 0;
  prompt.draw();
  // Drawing must also wipe the underscore of the previous draw, so that cell is expected to be a
  // space.
  EXPECT_EQ(cell_text(144, 300, 32), "Hero" + std::string(28, ' ')) << "the blink's hidden phase";
  NoticeBox over("Above");
  over.run(&prompt);
  prompt.draw();
  // cursor_shown is still 0 here; a prompt that is not on top draws its caret regardless of the
  // blink.
  EXPECT_EQ(cell_text(144, 300, 32), "Hero_" + std::string(27, ' ')) << "shown while another screen is on top";
}

}  // namespace
