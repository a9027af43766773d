// The kanji detail box: moving the selection through the group, the keys
// it passes to the answer fields under it, its text, and where the strip of
// kanji and the selection frame stand.

#include "shell/detail_choice_box.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "learning/kanji_lesson_group.h"
#include "platform/font.h"
#include "shell/shell_fixture.h"

namespace {

using shell_test::SpyScreen;

// Each text list in a record is a count and an array of strings; these arrays have one entry each.
const char* const STORIES[] = {"A tree stands alone."};
const char* const NOTES[] = {"Also a plant."};
const char* const REMARKS[] = {"Count them."};

// Three kanji; the first has a story, a note and a remark, the others none.
KanjiRecord make_record(const char* kanji, const char* keyword, const char* reading, bool texts) {
  // The empty braces clear the record, so without texts its three lists stay empty.
  KanjiRecord r{};
  r.kanji = kanji;
  r.keyword = keyword;
  r.reading = reading;
  if (texts) {
    r.stories = {1, STORIES};
    r.meaning_notes = {1, NOTES};
    r.remarks = {1, REMARKS};
  }
  return r;
}

// Each kanji is a two-byte code, which the drawing test splits to find the glyph. The statics
// below build on one another from top to bottom: records, pointers, lesson, group.
const KanjiRecord RECORDS[] = {
    make_record("\xCC\xDA", "tree", "moku", true),
    make_record("\xCE\xD3", "grove", "rin", false),
    make_record("\xBF\xB9", "forest", "shin", false),
};
const KanjiRecord* const POINTERS[] = {&RECORDS[0], &RECORDS[1], &RECORDS[2]};
const KanjiLesson LESSON{3, POINTERS};
// A lesson with no kanji and no array, for the case where there is nothing to select.
const KanjiLesson NO_LESSON{0, nullptr};
const KanjiLessonGroup GROUP(&LESSON);
const KanjiLessonGroup EMPTY(&NO_LESSON);

// Refuses the grove.
class NoGrove : public ChoiceAcceptance {
 public:
  // Compares the characters, not the pointers, so a copy of the code is refused too. The argument
  // must not be null.
  bool accepts(const char* kanji) const override { return std::string(kanji) != RECORDS[1].kanji; }
};

// Puts a battle screen with two child fields under the box, so tests can see which keys, updates
// and draws reach them.
class DetailChoiceBoxTest : public shell_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    battle.run(nullptr);
    battle.children = {&field, &second};
  }
  // The index counts from 0 within the group, and the three-kanji group is used unless a test
  // passes another.
  void open(DetailChoiceBox& box, uint32_t selected, const KanjiGroup* group = &GROUP) {
    box.run_with_choices(&battle, group, selected);
  }

  // All three spies write to this one list, which makes the order between them visible. It is
  // declared first so that it outlives the spies holding its address.
  std::vector<std::string> draws;
  SpyScreen battle{&draws, "battle"};
  SpyScreen field{&draws, "field"};
  SpyScreen second{&draws, "second"};
};

TEST_F(DetailChoiceBoxTest, left_right_and_tab_move_through_the_group) {
  struct Case {
    const char* name;
    uint32_t from;
    int key;
    bool no_grove;
    uint32_t to;
  };
  // Arrows stop at the ends while Tab wraps. A refused kanji is passed over in the direction of
  // travel: Left from 2 finds 1 refused and lands on 0.
  const Case cases[] = {
      {"left on the first stays", 0, SDLK_LEFT, false, 0},
      {"right on the last stays", 2, SDLK_RIGHT, false, 2},
      {"right moves on", 0, SDLK_RIGHT, false, 1},
      {"left moves back", 2, SDLK_LEFT, false, 1},
      {"tab on the last wraps to the first", 2, 9, false, 0},
      {"right skips a kanji that may not be chosen", 0, SDLK_RIGHT, true, 2},
      {"left skips it too", 2, SDLK_LEFT, true, 0},
      {"tab skips it", 0, 9, true, 2},
  };
  const NoGrove no_grove;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null acceptance lets every kanji be chosen, the grove included.
    DetailChoiceBox box(c.no_grove ? &no_grove : nullptr);
    open(box, c.from);
    box.on_key(c.key);
    EXPECT_EQ(box.selected, c.to);
    // The head line must follow the selection: moving to index 1 gives two spaces and then "grove
    // -- rin".
    EXPECT_STREQ(box.line(0), (std::string("  ") + RECORDS[c.to].keyword + " -- " + RECORDS[c.to].reading).c_str());
    // Keys that move the selection are used up by the box, even when the selection stays where it
    // was.
    EXPECT_TRUE(field.keys.empty());
  }
}

TEST_F(DetailChoiceBoxTest, a_group_with_nothing_to_choose_changes_nothing) {
  class NoneAccepted : public ChoiceAcceptance {
   public:
    // With everything refused, the search on Tab must still come to an end and leave the selection
    // at 1, where the box was opened.
    bool accepts(const char*) const override { return false; }
  } none;
  DetailChoiceBox box(&none);
  open(box, 1);
  box.on_key(9);
  EXPECT_EQ(box.selected, 1u);
  DetailChoiceBox empty;
  open(empty, 0, &EMPTY);
  for (int key : {9, static_cast<int>(SDLK_LEFT), static_cast<int>(SDLK_RIGHT)}) empty.on_key(key);
  EXPECT_EQ(empty.selected, 0u);
  // An empty group gives no head line either, and the movement keys must cope with having no
  // record to go to.
  EXPECT_EQ(empty.line_count(), 0u);
}

TEST_F(DetailChoiceBoxTest, every_other_key_goes_to_the_fields_under_the_box) {
  DetailChoiceBox box;
  open(box, 0);
  // Up and Down are passed on although Left and Right are not, and so are Enter, Space and Esc.
  for (int key : std::vector<int>{'a', 27, ' ', '\r', SDLK_UP, SDLK_DOWN}) box.on_key(key);
  // To every child, in order, even when the first takes the key.
  EXPECT_EQ(field.keys, (std::vector<int>{'a', 27, ' ', '\r', SDLK_UP, SDLK_DOWN}));
  EXPECT_EQ(second.keys, field.keys);
  EXPECT_EQ(g_top_screen, &box);  // Esc does not close the box
}

TEST_F(DetailChoiceBoxTest, the_text_is_the_head_line_then_each_text_after_an_empty_line) {
  DetailChoiceBox box;
  open(box, 0);
  std::vector<std::string> lines;
  for (uint32_t i = 0; i < box.line_count(); ++i) lines.emplace_back(box.line(i));
  // One head line and three pairs of an empty line and a text make seven lines. A record without
  // texts keeps the head line alone, with no empty line after it.
  EXPECT_EQ(lines, (std::vector<std::string>{"  tree -- moku", "", STORIES[0], "", NOTES[0], "", REMARKS[0]}));
  DetailChoiceBox plain;
  open(plain, 1);
  EXPECT_EQ(plain.line_count(), 1u);
}

TEST_F(DetailChoiceBoxTest, the_screen_below_keeps_moving) {
  DetailChoiceBox box;
  open(box, 0);
  // Taken after opening, so the difference counts the update call alone.
  const int before = battle.updates;
  box.update();
  EXPECT_EQ(battle.updates, before + 1);
}

TEST_F(DetailChoiceBoxTest, drawn_over_the_battle_with_the_fields_the_strip_and_the_frame) {
  std::vector<std::unique_ptr<Glyph48Record>> glyphs;
  for (const KanjiRecord& r : RECORDS) {
    auto g = std::make_unique<Glyph48Record>();
    // The casts matter because char may be signed, which would turn bytes such as 0xCC negative.
    g->code = glyph_code(static_cast<uint8_t>(r.kanji[0]), static_cast<uint8_t>(r.kanji[1]));
    // With all bits set, any point sampled inside a glyph is white.
    for (uint32_t& w : g->bits) w = 0xFFFFFFFF;
    // The global table holds a plain pointer while the vector owns the record; moving the
    // unique_ptr leaves the record at the same address.
    g_glyph48[g->code] = g.get();
    glyphs.push_back(std::move(g));
  }
  DetailChoiceBox box;
  open(box, 1);
  // Drops whatever was recorded during opening, so the list shows this one draw: the battle, then
  // its children in order.
  draws.clear();
  box.draw();
  EXPECT_EQ(draws, (std::vector<std::string>{"battle", "field", "second"}));
  // The kanji at x = 64 + 64 + 64 i, y = 32, 48 pixels each.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pixel(128 + 64 * i + 24, 32 + 24), 0xFFFFFFu) << i;
  // The 5 x 5 frame round the selected one, from (112 + 64, 16).
  const std::vector<std::string> frame = frame_map(112 + 64, 16, 5, 5);
  // The frame covers x 176 to 256 and y 16 to 96, one 16-pixel cell outside the selected kanji at
  // 192 to 240 and 32 to 80. In the map 0 to 2 are the top edge, 3 and 4 the sides, 5 to 7 the
  // bottom.
  EXPECT_EQ(frame.front(), "01112");
  EXPECT_EQ(frame.back(), "56667");
  EXPECT_EQ(frame[2].front(), '3');
  EXPECT_EQ(frame[2].back(), '4');
  // The records die with this test but the table does not, so its entries are cleared before they
  // would dangle.
  for (const auto& g : glyphs) g_glyph48[g->code] = nullptr;
}

}  // namespace
