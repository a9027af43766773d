/*
 * Runs a quiz question from binding to answer: its texts go to the fields and the question
 * element, the fields' reports go on to the target, and hints are drawn around them. set_up has to
 * come first, since it sets the target, clears the flags and resets the fields. The reports
 * strike, miss and correction_done then change correcting and answered, and current_field and draw
 * read those flags together with locked to pick the field that takes the keys and what is shown.
 * The kanji keyword activity adds a details box over the top screen and closes it when the
 * exchange moves on.
 */
#include "battle/activity.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/answer_interface.h"
#include "battle/question_element.h"
#include "learning/dictionary.h"
#include "learning/material.h"
#include "platform/font.h"
#include "platform/kana.h"
#include "platform/text.h"
#include "platform/ui_sprite_set.h"
#include "shell/caption_text.h"
#include "shell/visual_element.h"
#include "shell/window_frame.h"

namespace {

// Captions over a field stand this far above its top.
constexpr int32_t CAPTION_ABOVE = 28;
// Stacked caption lines are this far apart.
constexpr int32_t LINE_PITCH = 20;
// Boxes right-aligned to this text column.
constexpr int32_t RIGHT_COLUMN = 47;
// The hint box of the hinted word readings: its right end and top row.
constexpr int32_t HINT_BOX_RIGHT = 752;
constexpr int32_t HINT_BOX_Y = 80;
// The question panel of the unhinted word readings.
constexpr int32_t PANEL_TOP = 96;
// One 16-pixel cell below PANEL_TOP, which leaves room for the frame's top border.
constexpr int32_t PANEL_LINES_Y = 112;
constexpr int32_t PANEL_READING_Y = 64;
// A long reading is moved left until its run ends here.
constexpr int32_t PANEL_RIGHT_LIMIT = 784;
// The kana information panel.
constexpr int32_t BALLOON_GAP = 10;
constexpr int32_t BALLOON_LABEL_ABOVE = 128;
constexpr int32_t HIRAGANA_BALLOON_LEFT = 160;

bool has_text(const char* text) { return text != nullptr && text[0] != '\0'; }

// The width of a line in the 16-pixel cells of the text blocks: 16 for a
// two-byte character, a single byte by its proportional width.
int32_t block_line_width(const char* text) {
  // A byte from 0x80 up counts as the first of a pair, so two such pairs measure 32.
  int32_t w = 0;
  for (const char* p = text; p != nullptr && *p != '\0';) {
    const auto byte = static_cast<uint8_t>(*p);
    if (byte >= 0x80) {
      // A lead byte with nothing after it ends the count; stepping two bytes on would pass the
      // terminator.
      if (p[1] == '\0') break;
      w += 16;
      p += 2;
    } else {
      w += g_font_set.proportional_width(byte);
      ++p;
    }
  }
  return w;
}

// The non-empty texts of a pair, in order.
int32_t gather_lines(const char* const (&texts)[2], const char* (&lines)[2]) {
  // Packs the texts to the front: {null, "x"} gives a count of 1 with "x" in lines[0]. Slots past
  // the count are left as they were.
  int32_t n = 0;
  for (const char* t : texts) {
    if (has_text(t)) lines[n++] = t;
  }
  return n;
}

// With no lines the width is 0, which draw_question relies on when it places a reading without
// hints.
int32_t widest_line(const char* const* lines, int32_t n) {
  int32_t w = 0;
  for (int32_t i = 0; i < n; ++i) w = std::max(w, block_line_width(lines[i]));
  return w;
}

// A framed one-line box whose text ends at text column 47.
void draw_right_aligned_box(const char* text, int32_t y) {
  if (!has_text(text)) return;
  const int32_t cells = character_count(text);
  // Five characters start at (47 - 5) * 16 = 672 and end at 752, the same right end as
  // HINT_BOX_RIGHT. The box itself begins one cell further left and up.
  const int32_t x = (RIGHT_COLUMN - cells) * 16;
  draw_framed_text_box(g_window_tiles, &text, 1, x - 16, y - 16, cells, 1);
}

// A line of 24-pixel glyphs (24 across per character, 6 per space).
int32_t glyph24_run(const char* text) {
  // The callback gets null for a space, so two characters and a space make 54. The steps must
  // match those of draw_glyph24_line, because draw_question fits the line by this sum.
  int32_t run = 0;
  for_each_caption_character(text, [&](const char* c) { run += c != nullptr ? 24 : 6; });
  return run;
}

void draw_glyph24_line(int32_t x, int32_t y, const char* text) {
  for_each_caption_character(text, [&](const char* c) {
    if (c == nullptr) {
      x += 6;
      return;
    }
    draw_big_glyph(g_glyph_drawer, x, y, c, GLYPH_SIZE_24, false);
    x += 24;
  });
}

// The style matters to the bar kinds alone. A WORD gets its plain bar here; the QuizActivity
// constructor adds the two-text element beside it.
std::unique_ptr<VisualElement> make_element(ElementKind kind, uint8_t style) {
  switch (kind) {
    case ElementKind::BIG_GLYPH:
      return std::make_unique<BalloonCaption>(1);
    case ElementKind::SQUARE:
      return std::make_unique<PictureCaption>(PictureCaption::Frame::SQUARE);
    case ElementKind::TALL:
      return std::make_unique<PictureCaption>(PictureCaption::Frame::TALL);
    case ElementKind::TEXT_BAR:
    case ElementKind::WORD:
      return std::make_unique<TextBarElement>(static_cast<BarStyle>(style));
    case ElementKind::VERB_FORM:
      return std::make_unique<VerbFormElement>();
    case ElementKind::GRAMMAR:
      return std::make_unique<GrammarElement>();
  }
  return nullptr;
}

}  // namespace

// --- Activity -----------------------------------------------------------------------

void Activity::strike() {
  // The target is null until begin has run, so a report before the first question goes nowhere.
  if (target != nullptr) target->on_right();
}

void Activity::miss() {
  if (target != nullptr) target->on_wrong();
}

void Activity::correction_done() {
  if (target != nullptr) target->on_corrected();
}

void Activity::relay() {
  if (target != nullptr) target->on_relay();
}

// Clears the lock as well, so lock() has to be called after the question is bound, not before.
void Activity::begin(AnswerInterface* new_target) {
  target = new_target;
  correcting = 0;
  answered = 0;
  locked = 0;
}

void Activity::refresh_element() {
  if (VisualElement* e = element_at(0)) e->draw_here();
}

void Activity::draw() {
  refresh_element();
  draw_overlay();
}

void Activity::tick_elements() {
  for (int32_t i = 0; i < element_count(); ++i) {
    // An index below element_count() may still give null, as the base class does for its one
    // element.
    if (VisualElement* e = element_at(i)) e->advance();
  }
}

// --- QuizActivity --------------------------------------------------------------------

QuizActivity::QuizActivity(const ActivityShape& shape)
    : shape_(shape), one_text_(make_element(shape.element, shape.element_style)) {
  // The shape is held by reference and read for as long as the activity lives, so it must outlive
  // it.
  if (shape.element == ElementKind::WORD) {
    // The plain bar takes the full style and the two-text element the style modulo 4: style 6
    // means bar 6 there and reading bar 2 here.
    two_text_ = std::make_unique<TwoTextElement>(static_cast<ReadingBarStyle>(shape.element_style % 4));
  }
  shown_ = one_text_.get();
}

// Setting answered is what makes current_field hand the keys to the details field. When the answer
// is false no state has changed.
bool QuizActivity::show_details() {
  if (locked != 0) return false;
  AnswerScreen* details = details_field();
  if (details == nullptr) return false;
  details->clear();
  answered = 1;
  return true;
}

void QuizActivity::strike() {
  Activity::strike();
  // Without a details field, or while locked, this leaves current_field null, so no field takes
  // keys until the flag is cleared.
  answered = 1;
}

void QuizActivity::clear_field(AnswerScreen* field) {
  if (field != nullptr) field->clear();
}

void QuizActivity::miss() {
  // Family A lays out the correction field and tells the target about the miss. Family B skips
  // both, so there the target hears nothing until the copied answer strikes.
  if (shape_.family == ActivityFamily::A) {
    attach_correction();
    Activity::miss();
  }
  // Both families go on to the correction field, emptied so that the answer has to be typed in
  // full.
  correcting = 1;
  clear_field(correction_field());
}

void QuizActivity::correction_done() {
  // In family B the copied answer counts as a right one: the target gets on_right instead of
  // on_corrected, and answered stays set.
  if (shape_.family == ActivityFamily::B) {
    strike();
    correcting = 0;
    return;
  }
  Activity::correction_done();
  correcting = 0;
  // Family A returns to the same question: with both flags down the main field is current again,
  // and it starts empty.
  answered = 0;
  clear_field(main_field());
}

AnswerScreen* QuizActivity::current_field() {
  // Correcting comes before answered. While locked, neither the correction field nor the details
  // field is offered; the main field still is, as long as answered is 0.
  if (correcting != 0) return locked != 0 ? nullptr : correction_field();
  if (answered == 0) return main_field();
  AnswerScreen* details = details_field();
  return details != nullptr && locked == 0 ? details : nullptr;
}

void QuizActivity::attach_correction() {
  if (VisualElement* e = element()) e->attach_below(correction_field());
}

bool QuizActivity::current_text_ok() {
  AnswerScreen* field = current_field();
  return field != nullptr && field->test_text();
}

void QuizActivity::draw() {
  refresh_element();
  // The question panel replaces the overlay only where a details field exists and may be used.
  // Other activities keep their overlay after the answer.
  if (answered != 0 && details_field() != nullptr && locked == 0) {
    draw_question();
  } else {
    draw_overlay();
  }
}

PagedMessageBox& QuizActivity::tip_box() {
  // Built once and then kept; set_up empties it for each question instead of making a new one.
  if (!tip_box_) tip_box_.emplace();
  return *tip_box_;
}

void QuizActivity::set_up(AnswerInterface* new_target, const SceneObject* context, const SceneObject* extra,
                          MaterialEntry* new_entry, const QuestionTexts& question) {
  begin(new_target);
  entry_ = new_entry;
  // Copies the pointers, not the characters, so the texts must stay alive while the question is
  // bound.
  question_ = question;
  // Goes to the derived class, which owns the fields; they are bound to the entry before the
  // element gets its texts.
  reset_fields(context, new_entry);

  // The word activities show a word with its reading in the two-text
  // element, a word without one in the plain bar.
  shown_ = one_text_.get();
  if (two_text_ != nullptr && has_text(question.second)) shown_ = two_text_.get();
  // A paired element receives both texts, and the second may be null; other elements take just the
  // first.
  if (auto* paired = dynamic_cast<PairedTextElement*>(shown_)) {
    paired->set_texts(question.first, question.second);
  } else if (shown_ != nullptr) {
    shown_->set_text(question.first);
  }
  if (shown_ != nullptr) shown_->attach(extra);

  if (shape_.tip_box) {
    PagedMessageBox& box = tip_box();
    // The box still holds the previous question's tip at this point.
    box.clear();
    char title[128];
    // A null title becomes an empty string, as %s needs a real one. A title too long for the
    // buffer is cut, still terminated.
    std::snprintf(title, sizeof title, "Pronunciation Tip - %s -", question.tip_title != nullptr ? question.tip_title : "");
    box.add(title);
    if (has_text(question.tip_text)) box.add(question.tip_text);
  }
}

void QuizActivity::draw_overlay() {
  // Family B ignores the overlay kind. Its info appears only while the typed text would be
  // accepted and goes away when the text stops matching.
  if (shape_.family == ActivityFamily::B) {
    if (current_text_ok()) draw_info();
    return;
  }
  switch (shape_.overlay) {
    case OverlayKind::NONE:
      return;
    case OverlayKind::RIGHT_EDGE_HINTS: {
      const char* lines[2] = {};
      const int32_t n = gather_lines(question_.hints, lines);
      if (n == 0) return;
      // Rounds up to whole cells: a widest line of 100 pixels takes 7 cells, so the text starts at
      // 752 - 112 = 640 and the frame, one cell larger on each side, at 624.
      const int32_t cells = (widest_line(lines, n) + 15) / 16;
      const int32_t x = HINT_BOX_RIGHT - 16 * cells;
      draw_window_frame(g_window_tiles, cells + 2, n + 2, x - 16, HINT_BOX_Y - 16);
      draw_text_block(lines, n, x, HINT_BOX_Y, cells, n);
      return;
    }
    case OverlayKind::KANA_WORD_HINTS:
      // Each hint is skipped on its own when empty; the second keeps its row even if the first is
      // missing.
      draw_right_aligned_box(question_.hints[0], 16);
      draw_right_aligned_box(question_.hints[1], 64);
      return;
    case OverlayKind::FIELD_CAPTIONS:
      draw_captions();
      return;
    case OverlayKind::TITLE:
      draw_right_aligned_box(shape_.title, 16);
      return;
  }
}

// The captions centred over the current field: the first, and the second on
// the row below it, right above the field.
void QuizActivity::draw_captions() {
  AnswerScreen* field = current_field();
  // With no field taking keys, as after an answer without details, the captions stay over the main
  // field.
  if (field == nullptr) field = main_field();
  if (field == nullptr) return;
  const int32_t centre = field->centre_x();
  // With a baseline of 400 and a height of 40 the row is 332. Two captions put the second at 332
  // and the first at 312; a lone first caption takes 332 itself.
  int32_t row = field->baseline_y() - field->height() - CAPTION_ABOVE;
  const bool two = has_text(question_.captions[1]);
  if (two) {
    draw_caption_text(centre, row, question_.captions[1], CAPTION_WHITE);
    row -= LINE_PITCH;
  }
  if (has_text(question_.captions[0])) draw_caption_text(centre, row, question_.captions[0], CAPTION_WHITE);
}

// The reading (in hiragana) and the hint lines, at the right, once the
// question is answered.
void QuizActivity::draw_question() {
  if (!shape_.question_panel) return;
  const char* lines[2] = {};
  const int32_t n = gather_lines(question_.hints, lines);
  const int32_t w = widest_line(lines, n);
  if (n > 0) {
    const int32_t cells = (w + 15) / 16;
    // Placed by the exact pixel width, not by cells: 100 pixels put the frame at 652 and the text
    // at 668, so the widest line ends at 768.
    draw_window_frame(g_window_tiles, cells + 2, n + 2, HINT_BOX_RIGHT - w, PANEL_TOP);
    draw_text_block(lines, n, HINT_BOX_RIGHT + 16 - w, PANEL_LINES_Y, cells, n);
  }
  if (has_text(question_.reading)) {
    char hiragana[128];
    // The conversion works in place and the question's text is read-only, hence the local copy.
    copy_text(hiragana, sizeof hiragana, question_.reading);
    katakana_to_hiragana(hiragana);
    int32_t x = HINT_BOX_RIGHT + 16 - w;
    const int32_t run = glyph24_run(hiragana);
    // The reading starts level with the hint lines if it fits. From 668, four characters (96) end
    // at 764 and stay; ten (240) would end at 908, so x becomes 544. Without hints x begins at
    // 768, and even one character is moved to 760.
    if (x + run > PANEL_RIGHT_LIMIT) x = PANEL_RIGHT_LIMIT - run;
    draw_glyph24_line(x, PANEL_READING_Y, hiragana);
  }
}

void QuizActivity::draw_info() {
  switch (shape_.info) {
    case InfoKind::NONE:
      return;
    case InfoKind::TIP_BOX: {
      PagedMessageBox& box = tip_box();
      // Rewound and fully revealed on each draw, so what shows is the complete first page.
      box.first_page();
      box.reveal_all();
      box.draw();
      return;
    }
    case InfoKind::INFO_TEXT:
      draw_info_text();
      return;
    case InfoKind::KANA_PANEL:
      draw_kana_panel();
      return;
  }
}

void QuizActivity::draw_info_text() {
  AnswerScreen* field = current_field();
  // The text stands where draw_captions puts its lower caption.
  if (field == nullptr || !has_text(question_.info)) return;
  draw_caption_text(field->centre_x(), field->baseline_y() - field->height() - CAPTION_ABOVE, question_.info,
                    CAPTION_WHITE);
}

// Lines stacked upwards from the field's top: the note, the vowel and the
// consonant hints and the romaji to type; above them the kana in balloons,
// katakana over the field and hiragana to its left.
void QuizActivity::draw_kana_panel() {
  AnswerScreen* field = current_field();
  const KanaSoundRecord* sound = question_.sound;
  if (field == nullptr || sound == nullptr) return;
  const int32_t centre = field->centre_x();
  int32_t row = field->baseline_y() - field->height();
  // Starts empty, so without a typing text the loop below passes over this line.
  char romaji[64] = "";
  if (has_text(sound->typing)) std::snprintf(romaji, sizeof romaji, "romaji: %s", sound->typing);
  // The first entry lands nearest the field and the romaji on top. Missing lines take no row: from
  // a field top of 360, a note and the romaji stand at 340 and 320. The cast gives the list one
  // element type.
  for (const char* line : {sound->note, sound->vowel_hint, sound->consonant_hint, static_cast<const char*>(romaji)}) {
    if (!has_text(line)) continue;
    row -= LINE_PITCH;
    draw_caption_text(centre, row, line, CAPTION_WHITE, KANA_PANEL_RIGHT_LIMIT);
  }
  // Measured from the topmost line drawn, so the balloons rise with the number of lines: a last
  // row of 320 gives 310.
  const int32_t base = row - BALLOON_GAP;
  // Without the sprite set the text lines above are still drawn, but neither balloons nor their
  // labels.
  if (g_ui_sprite_set == nullptr) return;
  if (has_text(sound->katakana)) {
    g_ui_sprite_set->balloon1.draw_balloon(centre, base, sound->katakana);
    draw_caption_text(centre, base - BALLOON_LABEL_ABOVE, "Katakana", CAPTION_WHITE, KANA_PANEL_RIGHT_LIMIT);
  }
  if (has_text(sound->hiragana)) {
    g_ui_sprite_set->balloon1.draw_balloon(centre - HIRAGANA_BALLOON_LEFT, base, sound->hiragana);
    draw_caption_text(centre - HIRAGANA_BALLOON_LEFT, base - BALLOON_LABEL_ABOVE, "Hiragana", CAPTION_WHITE,
                      KANA_PANEL_RIGHT_LIMIT);
  }
}

// --- the field sets --------------------------------------------------------------------

void LetterActivity::reset_fields(const SceneObject* context, MaterialEntry* new_entry) {
  // set_up reaches the fields through this method alone, so a field added to the class must be
  // reset here or it keeps the previous question's entry.
  answer.reset(context, new_entry);
  practice.reset(context, new_entry);
}

// marked lets a question's bracket state through to the fields in set_up. with_reveal decides
// whether details_field gives a field, and with it whether show_details can succeed.
RomajiActivity::RomajiActivity(const ActivityShape& shape, bool marked, bool with_reveal)
    : QuizActivity(shape), marked_(marked), with_reveal_(with_reveal) {}

void RomajiActivity::reset_fields(const SceneObject* context, MaterialEntry* new_entry) {
  answer.reset(context, new_entry);
  correction.reset(context, new_entry);
  reveal.reset(context, new_entry);
}

void RomajiActivity::set_up(AnswerInterface* new_target, const SceneObject* context, const SceneObject* extra,
                            MaterialEntry* new_entry, const QuestionTexts& question) {
  QuizActivity::set_up(new_target, context, extra, new_entry, question);
  // An unmarked activity forces 0 even if the question carries a state. Both fields are written
  // for every question, so no marker is left from the one before.
  const uint32_t state = marked_ ? question.bracket_state : 0;
  answer.bracket_state = state;
  correction.bracket_state = state;
}

void KanaTypingActivity::reset_fields(const SceneObject* context, MaterialEntry* new_entry) {
  answer.reset(context, new_entry);
  practice.reset(context, new_entry);
}

// --- KanjiKeywordActivity ------------------------------------------------------------

const KanjiLesson* find_kanji_group(const KanjiRecord* kanji, uint32_t* index) {
  // Records are compared by address, so a copy of a record is not found. The first group holding
  // it wins; index may be null and is written only on a match.
  if (kanji == nullptr || g_kanji_lesson_list.records == nullptr) return nullptr;
  for (uint32_t g = 0; g < g_kanji_lesson_list.count; ++g) {
    const KanjiLesson& group = g_kanji_lesson_list.records[g];
    if (group.first == nullptr) continue;
    for (uint32_t i = 0; i < group.count; ++i) {
      if (group.first[i] != kanji) continue;
      if (index != nullptr) *index = i;
      return &group;
    }
  }
  return nullptr;
}

DetailChoiceBox& KanjiKeywordActivity::details_box() {
  if (!box_) box_.emplace();
  return *box_;
}

void KanjiKeywordActivity::open_details() {
  uint32_t index = 0;
  const KanjiLesson* group = find_kanji_group(question().kanji, &index);
  if (group == nullptr) return;
  // Kept in a member because the box is handed its address. The index makes the box open on the
  // kanji asked about.
  group_ = KanjiLessonGroup(group);
  details_box().run_with_choices(g_top_screen, &group_, index);
}

void KanjiKeywordActivity::close_details() {
  // Closes the box only when it is the top screen, so calling this with no box open, or with
  // another screen above it, does nothing.
  if (box_ && g_top_screen == &*box_) box_->close();
}

// The details lock the answer field (the next ENTER or SPACE strikes)
// without setting `answered`, so the locked field stays current.
bool KanjiKeywordActivity::show_details() {
  if (locked != 0) return false;
  open_details();
  // True even when the kanji is in no group and nothing has opened.
  return true;
}

void KanjiKeywordActivity::strike() {
  // The box goes before the target hears of the answer; correction_done and relay keep the same
  // order.
  close_details();
  QuizActivity::strike();
}

// A rule battle gives no details, after a miss neither.
void KanjiKeywordActivity::miss() {
  // By the time the box opens, the miss has been passed on and the correction field is set up.
  QuizActivity::miss();
  if (locked == 0) open_details();
}

void KanjiKeywordActivity::correction_done() {
  close_details();
  QuizActivity::correction_done();
}

void KanjiKeywordActivity::relay() {
  close_details();
  QuizActivity::relay();
}
