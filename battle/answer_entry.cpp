/*
 * Runs the text fields where the player answers a question or copies a correction: keys become
 * text, the text is checked against the material entry, and the owner hears of a miss, a strike or
 * a finished correction. The base fields place, draw and edit the text and hold the suggestion
 * rule; derived fields override steps such as add_char() and put_suggestion(). Kana fields keep
 * the answer twice, as romaji in text and as kana in kana_display, and kana_touch_typing() decides
 * which one the other is derived from. reset() has to supply an entry before anything can be
 * judged.
 */
#include "battle/answer_entry.h"

#include <algorithm>
#include <cstring>

#include "battle/activity.h"
#include "shell/scene_object.h"
#include "battle/kana_keyboard.h"
#include "learning/material.h"
#include "platform/font.h"
#include "platform/kana.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "shell/window_frame.h"
#include "world/player_state.h"

namespace {

// The interface picture of the grammar fields' marker.
constexpr uint32_t FIELD_MARKER_ENTRY = 11;
// The answer fields stand this far below the scene's reference line.
constexpr int32_t FIELD_REFERENCE_Y = 440;
// The answer a correction copies is shown this far above the field.
constexpr int32_t ANSWER_ABOVE = 28;
// Letters pending in a correction before only the exact next one counts.
constexpr int32_t MAX_PENDING = 5;
// The second text of a practice field stands this far above the field.
constexpr int32_t SECOND_TEXT_ABOVE = 20;

char lower(int key) { return static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key); }

// Copies text into out (capacity bytes), never splitting a two-byte
// character; true when it all fit.
bool bounded_copy(char* out, size_t capacity, const char* text) {
  copy_text(out, capacity, text);
  // A copy shorter than its source was cut. A null text counts as fitting.
  return text == nullptr || std::strlen(out) == std::strlen(text);
}

// Appends text to out, cut to what fits, never inside a two-byte character.
void bounded_append(char* out, size_t capacity, const char* text) {
  const size_t used = std::strlen(out);
  // With one byte left there is room for the terminator alone, so nothing is appended.
  if (used + 1 >= capacity) return;
  copy_text(out + used, capacity - used, text);
}

// Where a field stands: the scene object's point, or the field's home.
struct FieldPlace {
  int32_t x;
  int32_t baseline;
};

// Depth moves the field down by half its value, while the object's height and the scene height
// move it up. With depth 40, height 10 and scene height 100 the baseline is 440 + 20 - 100 - 10 =
// 350.
FieldPlace place_of(const AnswerScreen& field) {
  if (field.context == nullptr) return FieldPlace{field.home_x(), field.home_y()};
  const int32_t h = field.context->scene_height();
  const ScenePoint p = field.context->scene_point();
  return FieldPlace{p.x, FIELD_REFERENCE_Y + p.depth / 2 - h - p.height};
}

int32_t text_cells(const char* text) { return static_cast<int32_t>(euc_char_count(text)); }

}  // namespace

// The setting is read on each call, so code that asks twice can get a new answer once the setting
// changes.
bool kana_touch_typing() { return setting_kana_input() != 0; }

// --- FieldBracket -----------------------------------------------------------------

void FieldBracket::draw_left(int32_t x, int32_t y) const {
  // The marker stands on one side of the field: here when marker_before_ is set, otherwise in
  // draw_right().
  if (marker_before_) ui_panel_picture(FIELD_MARKER_ENTRY).draw(static_cast<int16_t>(x), static_cast<int16_t>(y - 4));
}

void FieldBracket::draw_right(int32_t x, int32_t y) const {
  if (!marker_before_) ui_panel_picture(FIELD_MARKER_ENTRY).draw(static_cast<int16_t>(x), static_cast<int16_t>(y - 4));
}

// --- AnswerScreen -------------------------------------------------------------------

void AnswerScreen::handle_event(const SDL_Event& event) {
  // Cleared before the event is dispatched, so that a mark left by an earlier event is not taken
  // for this one's.
  captured = 0;
  ScreenBase::handle_event(event);
}

void AnswerScreen::update() {
  if (owner != nullptr) owner->tick_elements();
}

// The point is the field's middle. A field that would cross the right edge is moved left until it
// ends there: with a width of 100 the centre is at most FIELD_RIGHT_EDGE - 50. The left side is
// not held.
int32_t AnswerScreen::centre_x() const {
  const int32_t x = place_of(*this).x;
  const int32_t half = width() / 2;
  return x + half > FIELD_RIGHT_EDGE ? FIELD_RIGHT_EDGE - half : x;
}

int32_t AnswerScreen::baseline_y() const { return place_of(*this).baseline; }

void AnswerScreen::reset(const SceneObject* new_context, MaterialEntry* new_entry) {
  context = new_context;
  entry = new_entry;
  changed = 1;
}

// --- AnswerEntryScreen ------------------------------------------------------------

void AnswerEntryScreen::on_key(int key) {
  if (!type_key(key)) erase_key(key);
}

// A held key repeats as an erase key but not as a letter.
void AnswerEntryScreen::on_key_repeat(int key) { erase_key(key); }

void AnswerEntryScreen::clear() {
  text[0] = '\0';
  length = 0;
}

int32_t AnswerEntryScreen::width() const {
  int32_t w = text_width();
  if (const FieldBracket* b = brackets()) w += b->left_width() + b->right_width();
  return w;
}

// Unlike reset(), this keeps the entry, the lock and the suggestion count.
void AnswerEntryScreen::set_context(const SceneObject* new_context) {
  length = 0;
  context = new_context;
  text[0] = '\0';
}

void AnswerEntryScreen::reset(const SceneObject* new_context, MaterialEntry* new_entry) {
  AnswerScreen::reset(new_context, new_entry);
  // The kana fields override clear(), so this call empties their display along with the text.
  clear();
  locked = 0;
  refused = 0;
  suggestion_shown = 0;
  right_suggested = 0;
  suggestion_count = 0;
}

void AnswerEntryScreen::set_text(const char* new_text) {
  copy_text(text, TEXT_SIZE, new_text);
  // Measured on the copy, not on new_text, because the copy may have been cut to the buffer.
  length = static_cast<int32_t>(std::strlen(text));
}

void AnswerEntryScreen::add_char(char c) {
  // A letter beyond MAX_TYPED is dropped without a sign; type_key() still reports the key as
  // taken.
  if (length > MAX_TYPED - 1) return;
  text[length++] = c;
  text[length] = '\0';
}

void AnswerEntryScreen::delete_char() {
  if (length > 0) {
    text[--length] = '\0';
  } else {
    text[0] = '\0';
  }
}

bool AnswerEntryScreen::accepts_key(int key) const {
  return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == '-' ||
         key == ',' || key == '\'' || key == '_' || key == '.';
}

// True means that the key belongs to the field, not that a letter was added: the add_char() of a
// derived field may turn it down, as the copying fields do with a wrong letter. Letters arrive
// there in lower case.
bool AnswerEntryScreen::type_key(int key) {
  if (!accepts_key(key)) return false;
  add_char(lower(key));
  mark_changed();
  mark_captured();
  return true;
}

bool AnswerEntryScreen::erase_key(int key) {
  if (key != KEY_BACKSPACE && key != KEY_DELETE) return false;
  delete_char();
  mark_changed();
  mark_captured();
  return true;
}

// Each character takes a cell of 16 pixels, whether it is one byte or two; the centring of the
// field relies on this.
int32_t AnswerEntryScreen::text_width() const { return 16 * text_cells(shown_text()); }

void AnswerEntryScreen::draw_text(int32_t x, int32_t y, uint32_t colour) const {
  draw_outlined_text(g_font_set, x, y, shown_text(), colour);
}

void AnswerEntryScreen::draw_at(int32_t x, int32_t y) const { draw_text(x, y, FIELD_TEXT_COLOUR); }

void AnswerEntryScreen::draw() {
  const int32_t cx = centre_x();
  const int32_t y = baseline_y();
  // A refusal hides the text and the brackets behind the "?", which starts at the centre point.
  if (refused != 0) {
    draw_outlined_text(g_font_set, cx, y, "?", FIELD_SUGGESTION_COLOUR);
    return;
  }
  const int32_t left = cx - width() / 2;
  int32_t text_x = left;
  if (const FieldBracket* b = brackets()) {
    b->draw_left(left, y);
    b->draw_right(left + width() + b->left_width() - b->right_width(), y);
    text_x += b->left_width();
  }
  draw_at(text_x, y);
}

// The suggestion rule of the judged fields (TAB or '+'): at most three
// suggestions a question, of which at most one is the right answer; the
// fourth request empties the field.
void AnswerEntryScreen::suggest() {
  // Marked before the checks, so the key counts as taken even when the field is locked and nothing
  // is suggested.
  mark_captured();
  if (owner->is_locked() || locked != 0 || entry == nullptr) return;
  mark_changed();
  // Asking again rejects the suggestion on show. This has to come before the text is replaced,
  // since its rightness is worked out from the text.
  if (suggestion_shown != 0) reject_suggestion();
  // The count is not raised here, so each further request for the same question empties the field
  // again.
  if (suggestion_count >= 3) {
    empty_for_refused_suggestion();
    suggestion_shown = 0;
    return;
  }
  // Rolled on each request that gets this far, even when the right answer has been suggested
  // already; right_suggested then sends the choice to a sibling.
  const bool roll = suggestion_roll();
  const char* answer = nullptr;
  MaterialEntry* chosen = nullptr;
  if (roll && right_suggested == 0) {
    chosen = entry;
    right_suggested = 1;
  } else {
    chosen = entry->random_sibling();
  }
  if (chosen != nullptr) answer = chosen->answer();
  if (answer == nullptr) {
    answer = fixed_suggestion();
    // Without an entry, put_suggestion() takes the answer as fixed text and looks for no canonical
    // or kana form of it.
    chosen = nullptr;
  }
  put_suggestion(answer, chosen);
  suggestion_count += 1;
  suggestion_shown = 1;
  // The suggestion is shown, never hidden behind the "?" of a refusal.
  refused = 0;
}

// Rejecting a right suggestion and rejecting a wrong one move the odds in opposite ways; a
// rightness of -1 leaves them alone.
void AnswerEntryScreen::reject_suggestion() {
  const int32_t right = suggestion_rightness();
  if (right > 0) {
    suggestion_odds_down5();
  } else if (right == 0) {
    suggestion_odds_up1();
  }
}

void AnswerEntryScreen::reject_suggestion_and_empty() {
  if (suggestion_shown == 0) return;
  // The rejection reads the text, so it has to precede clear(). Clearing suggestion_shown keeps
  // one suggestion from being counted twice.
  reject_suggestion();
  suggestion_shown = 0;
  clear();
}

// Gives 1 for right, 0 for wrong and -1 when it cannot be told. It asks classify(), not the
// judge_and_log() that a submitted answer goes through.
int32_t AnswerEntryScreen::suggestion_rightness() const {
  if (entry == nullptr) return -1;
  return result_is_right(entry->classify(text)) ? 1 : 0;
}

void AnswerEntryScreen::put_suggestion(const char* answer, MaterialEntry* chosen) {
  set_text(answer);
  if (chosen != nullptr) {
    // The entry is asked about the text as stored in the field, so a suggestion appears in the
    // form the entry prefers, if it names one.
    if (const char* corrected = chosen->canonical_text(text)) set_text(corrected);
  }
}

void AnswerEntryScreen::empty_for_refused_suggestion() { clear(); }

void AnswerEntryScreen::report_judged(int key, int32_t result) {
  // The odds move only when suggestions were asked for this question.
  if (suggestion_count > 0) {
    if (result_is_right(result)) {
      suggestion_odds_up5();
    } else {
      suggestion_odds_down40();
    }
  }
  if (!result_is_right(result)) {
    // The field is left unlocked with its text, so a later submit is judged afresh.
    owner->miss();
    return;
  }
  // ENTER on a right answer may show the details first; SPACE strikes.
  if (key != KEY_SPACE && owner->show_details()) {
    locked = 1;
    return;
  }
  owner->strike();
}

// --- LetterAnswerEntryScreen -----------------------------------------------------

void LetterAnswerEntryScreen::on_key(int key) {
  // Submit keys are handled ahead of the lock, because on a locked field they deliver the strike.
  // They also leave refused alone, which lets submit() recognise a second ENTER on an empty field.
  if (is_submit_key(key)) {
    mark_captured();
    submit(key);
    return;
  }
  if (locked != 0) return;
  refused = 0;
  if (is_suggestion_key(key)) {
    suggest();
    return;
  }
  // The first edit after a suggestion throws the whole suggestion away: a typed letter starts a
  // new text, and an erase key finds the field already empty.
  if (accepts_key(key) || key == KEY_BACKSPACE || key == KEY_DELETE) reject_suggestion_and_empty();
  if (!type_key(key)) erase_key(key);
}

void LetterAnswerEntryScreen::on_key_repeat(int key) {
  if (locked == 0) erase_key(key);
}

bool LetterAnswerEntryScreen::test_text() { return entry != nullptr && entry->is_right(text); }

void LetterAnswerEntryScreen::draw_at(int32_t x, int32_t y) const {
  draw_text(x, y, suggestion_shown != 0 ? FIELD_SUGGESTION_COLOUR : FIELD_TEXT_COLOUR);
}

void LetterAnswerEntryScreen::submit(int key) {
  mark_changed();
  if (locked != 0) {
    owner->strike();
    return;
  }
  // The first submit of an empty field just shows "?"; a second one, with refused still set, has
  // the empty text judged.
  if (length == 0 && refused == 0) {
    refused = 1;
    return;
  }
  if (entry == nullptr) return;
  const int32_t result = entry->judge_and_log(text);
  // An answer accepted in another form is shown in the form it stands for;
  // a wrong answer is a miss even when the entry names what it resembles.
  if (result_is_right(result)) {
    if (const char* corrected = entry->canonical_text(text)) {
      set_text(corrected);
      // The corrected form stays on show and the strike waits for the next submit, which finds the
      // field locked. The answer of show_details() does not matter here, as the field is locked
      // either way.
      locked = 1;
      if (key != KEY_SPACE) owner->show_details();
      return;
    }
  }
  report_judged(key, result);
}

// --- LetterPracticeEntryScreen ---------------------------------------------------

const char* LetterPracticeEntryScreen::expected() const {
  const char* typed = entry != nullptr ? entry->typed_answer() : nullptr;
  return typed != nullptr ? typed : "";
}

void LetterPracticeEntryScreen::on_key(int key) {
  if (is_submit_key(key)) {
    mark_captured();
    mark_changed();
    // Anything but an exact copy leaves the text as it is, with no miss reported.
    if (entry != nullptr && entry->is_exact(text)) owner->correction_done();
    return;
  }
  if (!type_key(key)) erase_key(key);
}

void LetterPracticeEntryScreen::on_key_repeat(int key) {
  if (locked == 0) erase_key(key);
}

bool LetterPracticeEntryScreen::test_text() { return entry != nullptr && entry->is_right(text); }

// Only the next letter of the answer is taken. The field takes as many as
// the answer has (up to its buffer), so that every answer can be copied.
void LetterPracticeEntryScreen::add_char(char c) {
  const char* want = expected();
  if (length >= static_cast<int32_t>(TEXT_SIZE) - 1 || length >= static_cast<int32_t>(std::strlen(want))) return;
  // With "cat" to copy and "ca" typed, only 't' is taken. The text is therefore a start of the
  // answer at each step.
  if (c != want[length]) return;
  text[length++] = c;
  text[length] = '\0';
}

// Measured on the whole answer, not on the typed part, so the field does not shift while the
// letters come in.
int32_t LetterPracticeEntryScreen::width() const {
  const int32_t typed = 16 * text_cells(expected());
  const char* second = entry != nullptr ? entry->display_answer() : nullptr;
  return std::max(typed, second != nullptr ? 16 * text_cells(second) : 0);
}

void LetterPracticeEntryScreen::draw_at(int32_t x, int32_t y) const {
  // The guide is drawn first at the same place, so the typed letters cover it one by one.
  draw_outlined_text(g_font_set, x, y, expected(), FIELD_GUIDE_COLOUR);
  draw_text(x, y, FIELD_TEXT_COLOUR);
  if (const char* second = entry != nullptr ? entry->display_answer() : nullptr) {
    draw_outlined_text(g_font_set, x, y - SECOND_TEXT_ABOVE, second, FIELD_SUGGESTION_COLOUR);
  }
}

// --- KanaEntryScreen ----------------------------------------------------------------

void KanaEntryScreen::reset(const SceneObject* new_context, MaterialEntry* new_entry) {
  AnswerEntryScreen::reset(new_context, new_entry);
  clear_display();
}

void KanaEntryScreen::clear() {
  AnswerEntryScreen::clear();
  clear_display();
}

// In romaji mode the display is rebuilt from the text: the kana formed so far, then the letters
// that form none yet. "kak" shows the kana for "ka" followed by a "k". In touch typing the display
// is the source and must not be overwritten from the text.
void KanaEntryScreen::compose_display() {
  if (kana_touch_typing()) return;
  const char* rest = text;
  romaji_to_kana(text, kana_display, DISPLAY_SIZE, &rest);
  bounded_append(kana_display, DISPLAY_SIZE, rest);
}

bool KanaEntryScreen::test_text() { return entry != nullptr && entry->is_right(kana_display); }

// The reverse of compose_display(): the text becomes the converter's own romaji for the kana,
// which may be spelt differently from what was typed.
void KanaEntryScreen::text_from_display() {
  kana_to_romaji(kana_display, text, TEXT_SIZE);
  length = static_cast<int32_t>(std::strlen(text));
}

void KanaEntryScreen::delete_char() {
  if (kana_touch_typing()) {
    // The typed kana are what is shown: the last one goes.
    const size_t bytes = std::strlen(kana_display);
    // A kana is two bytes, so both go together.
    if (bytes >= 2) kana_display[bytes - 2] = '\0';
    text_from_display();
    return;
  }
  char converted[DISPLAY_SIZE];
  const char* rest = text;
  romaji_to_kana(text, converted, sizeof converted, &rest);
  const size_t pending = std::strlen(rest);
  const size_t bytes = std::strlen(converted);
  // With no letters pending a whole kana goes: "kaki" becomes "ka". One pending letter is dropped
  // by going back to the converted kana: "kak" becomes "ka". With more pending just the last
  // letter goes: "kaky" becomes "kak".
  if (pending == 0 && bytes >= 2) {
    converted[bytes - 2] = '\0';
    bounded_copy(kana_display, DISPLAY_SIZE, converted);
    text_from_display();
  } else if (pending == 1) {
    bounded_copy(kana_display, DISPLAY_SIZE, converted);
    text_from_display();
  } else {
    AnswerEntryScreen::delete_char();
  }
  compose_display();
}

void KanaEntryScreen::append_kana(uint32_t code) {
  const size_t bytes = std::strlen(kana_display);
  // Past the limit the kana is dropped; the caller is not told.
  if (bytes > MAX_TOUCH_BYTES - 1) return;
  euc_put(kana_display + bytes, static_cast<uint16_t>(code));
  text_from_display();
}

bool KanaEntryScreen::touch_kana(int symbol, int shift_bits) {
  // The range is checked before the cast, which would turn a negative symbol into a huge index.
  if (symbol < 0 || symbol >= 128) return false;
  const uint32_t code = kana_for_key(static_cast<uint32_t>(symbol), shift_bits != 0);
  if (code == 0) return false;
  if (code == VOICING_MARK || code == SEMI_VOICING_MARK) {
    const size_t bytes = std::strlen(kana_display);
    // A mark adds no character but changes the second byte of the last katakana, as when "ka"
    // becomes "ga". With no kana before it, or one without such a form, the display stays as it is
    // and the key still counts as taken.
    if (bytes >= 2 && static_cast<uint8_t>(kana_display[bytes - 2]) == EUC_KATAKANA_LEAD) {
      const uint8_t second = static_cast<uint8_t>(kana_display[bytes - 1]);
      const uint8_t changed_to = code == VOICING_MARK ? voiced_form(second) : semi_voiced_form(second);
      if (changed_to != 0) kana_display[bytes - 1] = static_cast<char>(changed_to);
    }
    text_from_display();
    return true;
  }
  append_kana(code);
  return true;
}

// False when the answer is not wholly kana or did not fit. In romaji mode the kana are converted
// afresh from the text by a different converter than the display's, so the display must not be
// judged in their place.
bool KanaEntryScreen::answer_kana(char* out, size_t capacity) const {
  if (kana_touch_typing()) return bounded_copy(out, capacity, kana_display);
  const char* rest = text;
  romaji_to_kana_final_n(text, out, capacity, &rest);
  return *rest == '\0';
}

// --- RomajiAnswerEntryScreen ------------------------------------------------------

void RomajiAnswerEntryScreen::add_char(char c) {
  AnswerEntryScreen::add_char(c);
  compose_display();
}

void RomajiAnswerEntryScreen::on_key(int key) {
  if (is_submit_key(key)) {
    mark_captured();
    submit(key);
    return;
  }
  if (is_suggestion_key(key)) {
    suggest();
    return;
  }
  if (locked != 0) return;
  if (key == KEY_BACKSPACE || key == KEY_DELETE) {
    reject_suggestion_and_empty();
    erase_key(key);
    return;
  }
  // In touch typing the kana come in through on_key_down_raw(); taking the letter here too would
  // enter the key twice.
  if (kana_touch_typing() || !accepts_key(key)) return;
  reject_suggestion_and_empty();
  type_key(key);
  refused = 0;
}

void RomajiAnswerEntryScreen::on_key_down_raw(int symbol, int shift_bits) { touch_key(symbol, shift_bits); }

void RomajiAnswerEntryScreen::on_key_repeat(int key) {
  if (locked == 0) erase_key(key);
}

void RomajiAnswerEntryScreen::touch_key(int symbol, int shift_bits) {
  if (!kana_touch_typing() || locked != 0) return;
  // Keys without a kana leave before the suggestion is rejected, so pressing one does not empty
  // the field.
  if (symbol < 0 || symbol >= 128 || kana_for_key(static_cast<uint32_t>(symbol), shift_bits != 0) == 0) return;
  mark_captured();
  refused = 0;
  reject_suggestion_and_empty();
  mark_changed();
  touch_kana(symbol, shift_bits);
}

void RomajiAnswerEntryScreen::draw_at(int32_t x, int32_t y) const {
  draw_text(x, y, suggestion_shown != 0 ? FIELD_SUGGESTION_COLOUR : FIELD_TEXT_COLOUR);
}

int32_t RomajiAnswerEntryScreen::suggestion_rightness() const {
  if (entry == nullptr) return -1;
  char kana[DISPLAY_SIZE];
  // Letters that form no kana leave the rightness open, so rejecting such a text does not move the
  // odds.
  if (!answer_kana(kana, sizeof kana)) return -1;
  return result_is_right(entry->classify(kana)) ? 1 : 0;
}

void RomajiAnswerEntryScreen::put_suggestion(const char* answer, MaterialEntry* chosen) {
  // The fixed suggestion is put in as typed text, while an entry's answer is kana and has to be
  // turned into romaji first. The display is filled here in both cases because compose_display()
  // does nothing in touch typing.
  if (chosen == nullptr) {
    set_text(answer);
    romaji_to_kana(text, kana_display, DISPLAY_SIZE);
  } else {
    kana_to_romaji(answer, text, TEXT_SIZE);
    length = static_cast<int32_t>(std::strlen(text));
    if (kana_touch_typing()) {
      bounded_copy(kana_display, DISPLAY_SIZE, answer);
    } else {
      romaji_to_kana(text, kana_display, DISPLAY_SIZE);
    }
  }
  compose_display();
}

void RomajiAnswerEntryScreen::empty_for_refused_suggestion() {
  clear();
  // Setting refused shows the "?" and also lets the next submit judge the empty answer at once.
  refused = 1;
}

void RomajiAnswerEntryScreen::submit(int key) {
  mark_changed();
  if (locked != 0) {
    owner->strike();
    return;
  }
  if (entry == nullptr) return;
  // Nothing that forms a kana: the field shows "?" and empties; a second
  // ENTER then submits the empty answer.
  char kana[DISPLAY_SIZE];
  const bool whole = answer_kana(kana, sizeof kana);
  // The display holds the kana of the converted start of the text: none
  // means nothing formed a kana.
  const bool nothing = kana_touch_typing() ? kana_display[0] == '\0' : !is_euc_lead(static_cast<uint8_t>(kana_display[0]));
  if (nothing && refused == 0) {
    refused = 1;
    clear();
    return;
  }
  if (!whole) return;  // letters are left that form no kana: the text stays for editing
  const int32_t result = entry->judge_and_log(kana);
  report_judged(key, result);
}

// --- KanaAnswerEntryScreen ---------------------------------------------------------

void KanaAnswerEntryScreen::reset(const SceneObject* new_context, MaterialEntry* new_entry) {
  KanaEntryScreen::reset(new_context, new_entry);
  strict_display[0] = '\0';
  // Each question starts in the free mode, with no key hint left over from the last one.
  wrong_key = 0;
  strict = 0;
}

const char* KanaAnswerEntryScreen::answer_text() const {
  const char* a = entry != nullptr ? entry->answer() : nullptr;
  return a != nullptr ? a : "";
}

void KanaAnswerEntryScreen::answer_romaji(char* out, size_t capacity) const {
  kana_to_romaji(answer_text(), out, capacity);
}

void KanaAnswerEntryScreen::on_key(int key) {
  if (is_submit_key(key)) {
    mark_captured();
    mark_changed();
    char kana[DISPLAY_SIZE];
    // The copy has to convert wholly and match exactly; otherwise the text stays and the player
    // goes on.
    if (entry != nullptr && answer_kana(kana, sizeof kana) && entry->is_exact(kana)) owner->correction_done();
    return;
  }
  // Erasing comes before the touch typing check because it works the same way in both modes.
  if (erase_key(key)) return;
  if (kana_touch_typing()) return;
  type_key(key);
}

void KanaAnswerEntryScreen::on_key_down_raw(int symbol, int shift_bits) { touch_key(symbol, shift_bits); }

void KanaAnswerEntryScreen::on_key_repeat(int key) { erase_key(key); }

// Copying the answer: while the typed kana agree with it the player may
// type any romaji; at the first wrong kana (or when five letters are
// pending) the display is cut back to the right part and from then on only
// the converter's own romaji of the answer, letter by letter, is taken.
void KanaAnswerEntryScreen::add_char(char c) {
  if (strict != 0) {
    char r[TEXT_SIZE];
    answer_romaji(r, sizeof r);
    // A letter other than the next one of the converter's romaji is dropped, so in strict mode the
    // text remains a start of that romaji.
    if (length <= MAX_TYPED - 1 && length < static_cast<int32_t>(std::strlen(r)) && c == r[length]) {
      text[length++] = c;
      text[length] = '\0';
      compose_display();
      compose_strict_display();
    }
    return;
  }
  if (length < MAX_TYPED) {
    text[length++] = c;
    text[length] = '\0';
  }
  const char* a = answer_text();
  char converted[DISPLAY_SIZE];
  const char* rest = text;
  romaji_to_kana(text, converted, sizeof converted, &rest);
  const size_t n = std::strlen(converted);
  // The comparison ends at the answer's terminator as well, since a converted byte before n is not
  // zero. With the kana of "kaki" to copy and "kaku" typed, the second kana differ in their second
  // byte: three bytes agree.
  size_t agree = 0;
  while (agree < n && converted[agree] == a[agree]) ++agree;
  // Three agreeing bytes become two, the one kana that is right; half a kana would not be a usable
  // cut.
  agree &= ~static_cast<size_t>(1);  // whole kana only
  if (agree == n && std::strlen(rest) < static_cast<size_t>(MAX_PENDING)) {
    compose_display();
    return;
  }
  enter_strict(agree);
}

// The text becomes the longest start of the answer's romaji that converts
// wholly into kana the player got right, so that typing the rest of that
// romaji, letter by letter, always completes the answer (a cut inside a
// syllable such as キャ goes back to the syllable's start).
void KanaAnswerEntryScreen::enter_strict(size_t right_bytes) {
  strict = 1;
  char r[TEXT_SIZE];
  answer_romaji(r, sizeof r);
  const char* a = answer_text();
  // Tries ever shorter starts. For "kaki" with two right bytes, "kaki" gives four bytes, "kak"
  // leaves a letter over, and "ka" fits and becomes the text.
  size_t keep = std::min(std::strlen(r), static_cast<size_t>(MAX_TYPED));
  for (;; --keep) {
    char start[TEXT_SIZE];
    std::memcpy(start, r, keep);
    start[keep] = '\0';
    char kana[DISPLAY_SIZE];
    const char* rest = start;
    romaji_to_kana(start, kana, sizeof kana, &rest);
    const size_t bytes = std::strlen(kana);
    // The empty start is accepted without a test, which ends the loop before the unsigned keep
    // could pass below zero.
    if (keep == 0 || (*rest == '\0' && bytes <= right_bytes && std::strncmp(kana, a, bytes) == 0)) {
      set_text(start);
      break;
    }
  }
  compose_display();
  compose_strict_display();
}

void KanaAnswerEntryScreen::delete_char() {
  if (strict == 0 || kana_touch_typing()) {
    KanaEntryScreen::delete_char();
    return;
  }
  // The text stays a start of the answer's romaji.
  AnswerEntryScreen::delete_char();
  compose_display();
  compose_strict_display();
}

void KanaAnswerEntryScreen::compose_strict_display() {
  char r[TEXT_SIZE];
  answer_romaji(r, sizeof r);
  char kana[DISPLAY_SIZE];
  const char* rest = text;
  romaji_to_kana(text, kana, sizeof kana, &rest);
  // Under the pending letters the guide goes on with the romaji from where
  // the kana end, so that what is typed lies over what is to be typed.
  const size_t converted = static_cast<size_t>(rest - text);
  bounded_copy(strict_display, DISPLAY_SIZE, kana);
  if (converted < std::strlen(r)) bounded_append(strict_display, DISPLAY_SIZE, r + converted);
}

// Touch typing reserves the whole answer and strict mode the whole guide, so the typed part starts
// where the guide does. In the free mode the field grows with the typed text.
int32_t KanaAnswerEntryScreen::width() const {
  int32_t w;
  if (kana_touch_typing()) {
    w = 16 * text_cells(answer_text());
  } else if (strict != 0) {
    w = 16 * text_cells(strict_display);
  } else {
    w = text_width();
  }
  if (const FieldBracket* b = brackets()) w += b->left_width() + b->right_width();
  return w;
}

int32_t KanaAnswerEntryScreen::height() const { return kana_touch_typing() ? 16 : 36; }

// Gives the kana or mark that touch_key() will accept next, or 0 when nothing is left to type. It
// relies on the display being a start of the answer, except that the last kana may still lack its
// voicing mark.
uint32_t KanaAnswerEntryScreen::next_expected_kana() const {
  const char* a = answer_text();
  const size_t answer_bytes = std::strlen(a);
  const size_t d = std::strlen(kana_display);
  if (d > answer_bytes) return 0;
  if (d > 1) {
    const uint8_t lead = static_cast<uint8_t>(a[d - 2]);
    const uint8_t second = static_cast<uint8_t>(a[d - 1]);
    const uint8_t typed = static_cast<uint8_t>(kana_display[d - 1]);
    if (lead == EUC_KATAKANA_LEAD && static_cast<uint8_t>(kana_display[d - 2]) == EUC_KATAKANA_LEAD) {
      // For an answer of "ga" the plain "ka" is asked for first. Once it is typed, the plain form
      // of the answer's kana equals the typed one, so the mark is due before the next kana.
      if (plain_of_voiced(second) != 0 && plain_of_voiced(second) == typed) return VOICING_MARK;
      if (plain_of_semi_voiced(second) != 0 && plain_of_semi_voiced(second) == typed) return SEMI_VOICING_MARK;
    }
  }
  if (d >= answer_bytes) return 0;
  // A one-byte character, or a lead byte with nothing after it, is returned as the single byte;
  // pairing it would read past the terminator.
  if (!is_euc_lead(static_cast<uint8_t>(a[d])) || a[d + 1] == '\0') return static_cast<uint8_t>(a[d]);
  return plain_kana(euc_code(a + d));
}

void KanaAnswerEntryScreen::touch_key(int symbol, int shift_bits) {
  if (!kana_touch_typing()) return;
  if (symbol < 0 || symbol >= 128) return;
  const uint32_t code = kana_for_key(static_cast<uint32_t>(symbol), shift_bits != 0);
  if (code == 0) return;
  mark_captured();
  mark_changed();
  // A wrong key is not entered; it turns on the hint that draw() shows until the expected key is
  // pressed. When the answer is complete each kana key lands here, but draw() then has nothing to
  // hint at.
  if (code != next_expected_kana()) {
    wrong_key = 1;
    return;
  }
  wrong_key = 0;
  touch_kana(symbol, shift_bits);
}

void KanaAnswerEntryScreen::draw() {
  AnswerEntryScreen::draw();
  if (!kana_touch_typing() || wrong_key == 0) return;
  if (const uint32_t code = next_expected_kana()) g_keyboard_picture.draw_hint(code, true);
}

void KanaAnswerEntryScreen::draw_at(int32_t x, int32_t y) const {
  const char* a = answer_text();
  if (kana_touch_typing()) {
    draw_outlined_text(g_font_set, x, y, a, FIELD_GUIDE_COLOUR);
    draw_text(x, y, FIELD_TEXT_COLOUR);
    return;
  }
  if (strict != 0) {
    char guide[DISPLAY_SIZE];
    copy_text(guide, sizeof guide, strict_display);
    draw_tinted_text(g_font_set, x, y, guide, FIELD_GUIDE_COLOUR);
  }
  draw_text(x, y, FIELD_TEXT_COLOUR);
  const int32_t cells = text_cells(a);
  // Centres the answer over the field, 8 being half a cell. With a width of 64 and two characters
  // it starts at x + 32 - 16 = x + 16.
  draw_outlined_text(g_font_set, x + width() / 2 - 8 * cells, y - ANSWER_ABOVE, a, FIELD_TEXT_COLOUR);
}

// --- AnswerRevealScreen -----------------------------------------------------------

void AnswerRevealScreen::on_key(int key) {
  // There is nothing to type in this field; it shows the answer until a submit key passes the
  // strike on.
  if (!is_submit_key(key)) return;
  mark_captured();
  mark_changed();
  owner->strike();
}

const char* AnswerRevealScreen::shown_text() const {
  const char* a = entry != nullptr ? entry->answer() : nullptr;
  return a != nullptr ? a : "";
}

int32_t AnswerRevealScreen::width() const { return 16 * text_cells(shown_text()); }
