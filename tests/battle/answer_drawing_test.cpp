// What the answer fields, the activities and the question elements draw,
// and where: the refusal mark, the colours of typed text and suggestions,
// the field marker, the correction's guide and the answer to copy, the
// keyboard hint after a wrong key, the hint boxes, the question panel,
// the captions over the field and the question elements.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/activity.h"
#include "battle/answer_entry.h"
#include "battle/battle_test_support.h"
#include "battle/kana_keyboard.h"
#include "battle/question_element.h"
#include "learning/dictionary.h"
#include "platform/font.h"
#include "platform/settings.h"
#include "platform/ui_fixtures.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "shell/shell_fixture.h"

namespace {

using namespace battle_test;

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;

// The screen fixture, with every outlined glyph a solid 16 x 16 square, so
// that each character drawn in the outlined font shows as its colour.
class FieldDrawing : public shell_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (auto& bitmap : g_font_set.outlined) {
      std::fill(std::begin(bitmap), std::end(bitmap), 0u);
      for (int r = 8; r < 24; ++r) bitmap[r] = 0x00FFFF00;
    }
    odds() = 30;
  }
  void TearDown() override {
    for (auto& bitmap : g_font_set.outlined) std::fill(std::begin(bitmap), std::end(bitmap), 0u);
    ui_panel_picture(11).free();
    g_keyboard_picture.free();
    ScreenTest::TearDown();
  }
  void clear_canvas() { SDL_FillRect(canvas_, nullptr, 0); }
  FakeActivity owner;
};

TEST_F(FieldDrawing, a_refused_field_shows_only_a_blue_question_mark) {
  FakeEntry entry("fire");
  LetterAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "\r");
  clear_canvas();
  field.draw();
  EXPECT_EQ(pixel(664 + 8, 240 + 8), BLUE);
  EXPECT_EQ(pixel(664 - 8, 240 + 8), 0u);
  EXPECT_EQ(pixel(664 + 24, 240 + 8), 0u);
}

TEST_F(FieldDrawing, typed_text_is_white_and_a_suggestion_blue) {
  FakeEntry entry("fire");
  LetterAnswerEntryScreen letters(&owner);
  letters.reset(nullptr, &entry);
  type(letters, "ab");  // 32 wide: from 648
  clear_canvas();
  letters.draw();
  EXPECT_EQ(pixel(650, 248), WHITE);
  EXPECT_EQ(pixel(678, 248), WHITE);
  EXPECT_EQ(pixel(682, 248), 0u);

  g_random_seed = seed_for_roll(false);
  type(letters, "\t");  // "potato", 96 wide: from 616
  clear_canvas();
  letters.draw();
  EXPECT_EQ(pixel(618, 248), BLUE);

  FakeEntry kana(KA);
  RomajiAnswerEntryScreen romaji(&owner);
  romaji.reset(nullptr, &kana);
  type(romaji, "\t");
  clear_canvas();
  romaji.draw();
  EXPECT_EQ(pixel(664, 248), BLUE);
}

TEST_F(FieldDrawing, the_marker_stands_before_or_after_the_text) {
  Image& marker = ui_panel_picture(11);
  shell_test::fill_image(marker, 24, 24, 0xFF00FF00);
  FakeEntry entry(KA);
  MarkedRomajiAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "ka");
  struct Case {
    uint32_t state;
    int marker_x;  // its left edge, 4 above the text
    int text_x;
  };
  // 16 for the kana and 24 for the marker: 40 wide, from 644.
  for (const Case& c : {Case{1, 644, 668}, Case{2, 660, 644}}) {
    SCOPED_TRACE(c.state);
    field.bracket_state = c.state;
    EXPECT_EQ(field.width(), 40);
    clear_canvas();
    field.draw();
    EXPECT_EQ(pixel(c.marker_x + 1, 237), GREEN);
    EXPECT_EQ(pixel(c.marker_x + 22, 237), GREEN);
    EXPECT_EQ(pixel(c.text_x + 8, 248), WHITE);
  }
}

TEST_F(FieldDrawing, the_correction_shows_its_guide_and_the_answer_to_copy) {
  const std::string kitte = std::string(KI) + TTE;
  FakeEntry entry(kitte);
  KanaAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  type(field, "kita");  // strict: キ typed, guide キtte, 64 wide from 632
  clear_canvas();
  field.draw();
  EXPECT_EQ(pixel(640, 248), WHITE);       // キ, typed
  EXPECT_EQ(pixel(656, 248), RED);         // t, to type
  EXPECT_EQ(pixel(688, 248), RED);         // e
  EXPECT_EQ(pixel(648, 248 - 28), WHITE);  // キッテ centred 28 higher, from 640
  EXPECT_EQ(pixel(636, 248 - 28), 0u);
}

TEST_F(FieldDrawing, a_wrong_touch_typed_key_shows_the_keyboard_with_the_key_to_press) {
  g_settings[SETTING_KANA_INPUT] = 1;
  FakeEntry entry(GA);
  KanaAnswerEntryScreen field(&owner);
  field.reset(nullptr, &entry);
  const int face_x = 75 + 51 * 4 + 18 + 40;  // the t key (カ), inside its face
  const int face_y = 321 + 51 + 40;
  clear_canvas();
  field.draw();
  EXPECT_NE(pixel(face_x, face_y), 0xF0C850u);
  touch(field, "q");
  clear_canvas();
  field.draw();
  EXPECT_EQ(pixel(face_x, face_y), 0xF0C850u);
  g_settings[SETTING_KANA_INPUT] = 0;
}

// --- the activities' own drawing ------------------------------------------------------

constexpr ActivityShape shape(ActivityFamily family, OverlayKind overlay, InfoKind info = InfoKind::NONE,
                              bool panel = false, const char* title = nullptr) {
  return ActivityShape{family, 5, ElementKind::TEXT_BAR, 0, overlay, info, panel, false, title};
}

TEST_F(FieldDrawing, hint_boxes_right_aligned_to_column_47) {
  const ActivityShape words = shape(ActivityFamily::A, OverlayKind::KANA_WORD_HINTS);
  LetterActivity activity(words);
  FakeEntry entry("fire");
  QuestionTexts texts;
  texts.hints[0] = "Simple Things";  // 13 characters: text from 544, frame from 528
  texts.hints[1] = "fairy tale";     // 10: text from 592 at y 64
  activity.set_up(nullptr, nullptr, nullptr, &entry, texts);
  clear_canvas();
  activity.draw();
  EXPECT_EQ(frame_map(528, 0, 15, 3), (std::vector<std::string>{"011111111111112", "3.............4",
                                                                 "566666666666667"}));
  EXPECT_EQ(frame_map(576, 48, 12, 3).front(), "011111111112");

  const ActivityShape titled = shape(ActivityFamily::A, OverlayKind::TITLE, InfoKind::NONE, false, "abc");
  LetterActivity with_title(titled);
  with_title.set_up(nullptr, nullptr, nullptr, &entry, QuestionTexts{});
  clear_canvas();
  with_title.draw();
  EXPECT_EQ(frame_map((47 - 3) * 16 - 16, 0, 5, 3).front(), "01112");
}

// A frame of 5 x 3 tiles round one row of text.
void expect_frame(const std::vector<std::string>& map) {
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map[0], "01112");
  EXPECT_EQ(map[1].front(), '3');
  EXPECT_EQ(map[1].back(), '4');
  EXPECT_EQ(map[2], "56667");
}

TEST_F(FieldDrawing, hints_at_the_right_edge_and_the_question_panel_after_the_answer) {
  // "one thing" is 48 pixels wide in the fixture's proportional font:
  // 5 4 5 6 5 8 4 4 7.
  QuestionTexts texts;
  texts.hints[0] = "one thing";
  texts.hints[1] = "";
  FakeEntry entry(KA);

  const ActivityShape hinted = shape(ActivityFamily::A, OverlayKind::RIGHT_EDGE_HINTS);
  RomajiActivity open_question(hinted, false, false);
  open_question.set_up(nullptr, nullptr, nullptr, &entry, texts);
  clear_canvas();
  open_question.draw();
  expect_frame(frame_map(688, 64, 5, 3));

  const ActivityShape unhinted = shape(ActivityFamily::A, OverlayKind::NONE, InfoKind::NONE, true);
  RomajiActivity answered(unhinted, false, true);
  answered.set_up(nullptr, nullptr, nullptr, &entry, texts);
  clear_canvas();
  answered.draw();
  EXPECT_EQ(frame_map(704, 96, 5, 3), (std::vector<std::string>{"     ", "     ", "     "}));
  type(answered.answer, "ka\r");  // the reveal is current: the panel shows
  clear_canvas();
  answered.draw();
  expect_frame(frame_map(704, 96, 5, 3));
}

TEST_F(FieldDrawing, captions_over_the_field_and_information_once_the_answer_is_acceptable) {
  FakeEntry entry(KA);
  QuestionTexts texts;
  texts.captions[0] = "ab";  // the first caption above the second
  texts.captions[1] = "cd";
  texts.info = "ef";
  // The field at (664, 240), 16 high: the last row's cells start at 196.
  const ActivityShape grammar = shape(ActivityFamily::A, OverlayKind::FIELD_CAPTIONS);
  RomajiActivity captioned(grammar, true, false);
  captioned.set_up(nullptr, nullptr, nullptr, &entry, texts);
  clear_canvas();
  captioned.draw();
  EXPECT_EQ(pixel(650, 212), WHITE);
  EXPECT_EQ(pixel(650, 192), WHITE);

  const ActivityShape fill = shape(ActivityFamily::B, OverlayKind::NONE, InfoKind::INFO_TEXT);
  RomajiActivity informed(fill, false, false);
  informed.set_up(nullptr, nullptr, nullptr, &entry, texts);
  clear_canvas();
  informed.draw();
  EXPECT_EQ(pixel(650, 212), 0u);
  type(informed.answer, "ka");
  clear_canvas();
  informed.draw();
  EXPECT_EQ(pixel(650, 212), WHITE);
}

TEST_F(FieldDrawing, the_kana_panel_stacks_its_lines_above_the_field) {
  KanaSoundRecord sound{};
  sound.note = "";
  sound.vowel_hint = "v";
  sound.consonant_hint = "c";
  sound.typing = "ka";
  FakeEntry entry("ka");
  QuestionTexts texts;
  texts.sound = &sound;
  const ActivityShape intro = shape(ActivityFamily::B, OverlayKind::NONE, InfoKind::KANA_PANEL);
  LetterActivity activity(intro);
  activity.set_up(nullptr, nullptr, nullptr, &entry, texts);
  type(activity.answer, "ka");
  clear_canvas();
  activity.draw();
  // The field's top is 224; an empty note takes no line.
  EXPECT_EQ(pixel(664, 212), WHITE);       // the vowel hint, row 204
  EXPECT_EQ(pixel(664, 192), WHITE);       // the consonant hint, row 184
  EXPECT_EQ(pixel(664 - 72, 172), WHITE);  // "romaji: ka", row 164, from 584
  EXPECT_EQ(pixel(664, 230), 0u);        // nothing between the lines and the field
}

// --- the question elements, with the fixture interface pictures ---------------------

class ElementDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    g_settings[SETTING_NO_ALPHA] = 1;  // opaque pieces show exactly which pixel went where
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    ASSERT_NE(canvas_, nullptr);
    g_canvas = g_canvas_surface = canvas_;
    SDL_FillRect(canvas_, nullptr, 0);
    ASSERT_TRUE(
        open_ui_archive(ui_fixtures::write_archive(ui_fixtures::ui_entries(), "element_test.wad").c_str()));
    load_ui_graphics();
    sprites_ = std::make_unique<UiSpriteSet>();
  }
  void TearDown() override {
    sprites_.reset();
    close_ui_archive();
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
    reset_settings();
  }
  bool shows(int x, int y, uint32_t entry, int sx, int sy) const {
    const auto* row = static_cast<const uint8_t*>(canvas_->pixels) + y * canvas_->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    return p == (ui_fixtures::ui_pixel(entry, 0, sx, sy) & 0xFFFFFF);
  }

  ScratchDir scratch_{false};
  SDL_Surface* canvas_ = nullptr;
  std::unique_ptr<UiSpriteSet> sprites_;
};

const char* const TWO_KANA = "\xA4\xBB\xA4\xE8";  // せよ
const char* const ONE_KANA = "\xA4\xB7";          // し

TEST_F(ElementDrawing, sizes_of_the_elements) {
  TextBarElement bar(BarStyle::GOLD);
  EXPECT_EQ(bar.height(), 0 + 48);
  bar.set_text(TWO_KANA);
  EXPECT_EQ(bar.width(), 48);
  EXPECT_EQ(bar.height(), 48 + 48);

  TwoTextElement word(ReadingBarStyle::GOLD);
  word.set_texts(TWO_KANA, ONE_KANA);
  EXPECT_EQ(word.width(), 96);
  EXPECT_EQ(word.height(), 48 + 72);
  TwoTextElement narrow(ReadingBarStyle::NARROW);
  narrow.set_texts("\xA4\xBB \xA4\xE8", ONE_KANA);  // a space counts 6
  EXPECT_EQ(narrow.width(), 96);
  EXPECT_EQ(narrow.height(), 54 + 74);

  VerbFormElement verb;  // the arrow picture is 20 x 10
  verb.set_texts(TWO_KANA, ONE_KANA);
  EXPECT_EQ(verb.width(), 20 + 96);
  EXPECT_EQ(verb.height(), 96);

  GrammarElement grammar;  // the scroll picture is 20 x 10
  EXPECT_EQ(grammar.width(), 20);
  EXPECT_EQ(grammar.height(), 10);
}

TEST_F(ElementDrawing, the_verb_form_bars_stand_each_side_of_the_arrow) {
  VerbFormElement verb;
  verb.set_texts(TWO_KANA, ONE_KANA);
  verb.draw(400, 500);
  // The taller bar stands on y 500 at 400 - 34, the shorter one 12 higher at
  // 400 + 34; each bar's bottom piece is the last 24 rows of entry 26.
  EXPECT_TRUE(shows(366 - 24, 500 - 24, 26, 0, 48));
  EXPECT_TRUE(shows(434 - 24, 488 - 24, 26, 0, 48));
  EXPECT_TRUE(shows(434 - 24 + 47, 488 - 1, 26, 47, 71));
  // The arrow's top-left at (400 - 10, 500 - (10 + 96) / 2).
  EXPECT_TRUE(shows(390, 447, 29, 0, 0));
  EXPECT_TRUE(shows(409, 456, 29, 19, 9));
}

TEST_F(ElementDrawing, the_word_element_draws_only_with_both_texts_and_the_grammar_its_picture) {
  TwoTextElement word(ReadingBarStyle::GOLD);
  word.set_texts(TWO_KANA, nullptr);
  word.draw(400, 500);
  const auto* row = static_cast<const uint8_t*>(canvas_->pixels) + 470 * canvas_->pitch;
  EXPECT_EQ(reinterpret_cast<const uint32_t*>(row)[360] & 0xFFFFFF, 0u);
  word.set_texts(TWO_KANA, ONE_KANA);
  word.draw(400, 500);
  EXPECT_TRUE(shows(400 - 48, 500 - 36, 19, 0, 60));  // the bottom piece of entry 19

  GrammarElement grammar;
  grammar.draw(400, 500);
  EXPECT_TRUE(shows(390, 490, 18, 0, 0));
  EXPECT_TRUE(shows(409, 499, 18, 19, 9));
}

}  // namespace
