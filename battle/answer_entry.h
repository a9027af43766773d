#pragma once
// The answer fields of a battle. Every attack is an answer typed into a
// field: a small screen that the battle screen holds as its child (never on
// the screen stack by itself), owned by the quiz activity of the question.
// A field keeps the typed text, shows it over the hero, offers suggestions
// (TAB or '+'), submits (ENTER or SPACE) to the question's entry, which
// judges and logs the answer, and tells its activity the outcome.
//
// The judged fields: letters (English keywords, romaji readings) and romaji
// shown as kana while it is typed, or kana touch-typed on the JIS layout
// (Settings word 19). After a miss the activity switches to a correction
// field in which the player copies the right answer; after a right answer
// some activities show the answer in a reveal field.
//
// What is shown is what is judged: a touch-typed kana goes to the entry as
// it stands, even when it has no romaji form.

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "shell/screen.h"
#include "shell/sized_element.h"

class Activity;
class SceneObject;
class MaterialEntry;

// Translated key codes the fields react to.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_SPACE = 32;
inline constexpr int KEY_DELETE = 127;
inline constexpr int KEY_KEYPAD_ENTER = 271;

inline constexpr uint32_t FIELD_TEXT_COLOUR = 0xFFFFFFFF;        // typed text
inline constexpr uint32_t FIELD_SUGGESTION_COLOUR = 0xFF0000FF;  // a suggestion, and the "?" of a refusal
inline constexpr uint32_t FIELD_GUIDE_COLOUR = 0xFFFF0000;       // what is still to be copied

// Where a field without a scene object stands.
inline constexpr int32_t FIELD_HOME_X = 664;
inline constexpr int32_t FIELD_HOME_Y = 240;
// No field passes this x.
inline constexpr int32_t FIELD_RIGHT_EDGE = 784;

// The words of a fixed suggestion when the material has no other entry.
inline constexpr const char* FIXED_ROMAJI_SUGGESTION = "jagaimo";
inline constexpr const char* FIXED_LETTER_SUGGESTION = "potato";

// Whether kana are touch-typed (Settings word 19), read on every key and
// every draw.
bool kana_touch_typing();

// A marker drawn beside the text of the grammar fields: left width, right
// width, and the two parts. A bracket with the marker as its right part
// stands after the text, one with it as its left part before the text.
class FieldBracket {
 public:
  constexpr explicit FieldBracket(bool marker_before) : marker_before_(marker_before) {}
  int32_t left_width() const { return marker_before_ ? MARKER_WIDTH : 0; }
  int32_t right_width() const { return marker_before_ ? 0 : MARKER_WIDTH; }
  void draw_left(int32_t x, int32_t y) const;
  void draw_right(int32_t x, int32_t y) const;

  static constexpr int32_t MARKER_WIDTH = 24;

 private:
  bool marker_before_;
};

// What every field and the kana touch-typing field share: the owner, the
// scene object, the question's entry, and the per-event captured flag that
// tells the battle screen whether the field took the key.
class AnswerScreen : public ScreenBase, public SizedElement {
 public:
  explicit AnswerScreen(Activity* owner) : owner(owner) {}

  // Clears the captured flag, then runs the shell's handler on the field.
  void handle_event(const SDL_Event& event) override;
  bool captures_input() const override { return captured != 0; }
  // The question element animates while the field is current.
  void update() override;
  void draw() override {}

  void mark_changed() { changed = 1; }
  void mark_captured() { captured = 1; }
  virtual void clear() {}
  virtual bool test_text() { return false; }
  virtual int32_t home_x() const { return FIELD_HOME_X; }
  virtual int32_t home_y() const { return FIELD_HOME_Y; }
  // The centre of the text (kept left of the right edge) and its baseline.
  virtual int32_t centre_x() const;
  virtual int32_t baseline_y() const;
  int32_t width() const override { return 0; }
  int32_t height() const override { return 0; }
  virtual void set_context(const SceneObject* new_context) { context = new_context; }
  // Binds a question: everything cleared, the context and entry set.
  virtual void reset(const SceneObject* new_context, MaterialEntry* new_entry);

  Activity* const owner;
  const SceneObject* context = nullptr;
  MaterialEntry* entry = nullptr;
  uint32_t changed = 0;   // asks for a redraw
  uint32_t captured = 0;  // the field took the current event
};

class AnswerEntryScreen : public AnswerScreen {
 public:
  static constexpr size_t TEXT_SIZE = 128;
  static constexpr int32_t MAX_TYPED = 32;

  using AnswerScreen::AnswerScreen;

  void on_key(int key) override;         // type_key, else erase_key
  void on_key_repeat(int key) override;  // only deleting repeats
  void draw() override;

  void clear() override;
  int32_t width() const override;
  int32_t height() const override { return 16; }
  void set_context(const SceneObject* new_context) override;
  void reset(const SceneObject* new_context, MaterialEntry* new_entry) override;

  // The text as it is shown.
  virtual const char* shown_text() const { return text; }
  virtual void add_char(char c);
  virtual void delete_char();
  virtual bool accepts_key(int key) const;
  virtual bool type_key(int key);
  virtual bool erase_key(int key);
  // The marker beside the text, or null.
  virtual const FieldBracket* brackets() const { return nullptr; }
  virtual int32_t text_width() const;
  virtual void draw_text(int32_t x, int32_t y, uint32_t colour) const;
  virtual void draw_at(int32_t x, int32_t y) const;
  int32_t left_x() const { return centre_x(); }
  int32_t right_x() const { return centre_x() + width(); }

  // Sets the text (cut to the buffer, never inside a two-byte character).
  void set_text(const char* new_text);

  char text[TEXT_SIZE] = {};
  int32_t length = 0;
  uint32_t locked = 0;            // the answer stands; the next ENTER or SPACE strikes
  uint32_t refused = 0;           // the last submit was refused: "?" is shown
  uint32_t suggestion_shown = 0;  // the text is a suggestion
  uint32_t right_suggested = 0;   // the right answer was offered for this question
  uint32_t suggestion_count = 0;  // suggestions asked for this question, at most 3

 protected:
  bool is_submit_key(int key) const { return key == KEY_ENTER || key == KEY_SPACE || key == KEY_KEYPAD_ENTER; }
  bool is_suggestion_key(int key) const { return key == KEY_TAB || key == '+'; }

  // The suggestion rule of the two judged fields.
  void suggest();
  // A shown suggestion is rejected: the odds step by whether it was right.
  void reject_suggestion();
  // After a rejection by typing the field starts empty.
  void reject_suggestion_and_empty();
  // Whether the shown suggestion is right; -1 when that cannot be told.
  virtual int32_t suggestion_rightness() const;
  virtual const char* fixed_suggestion() const { return FIXED_LETTER_SUGGESTION; }
  // Puts the chosen answer in the field; `chosen` is null for the fixed word.
  virtual void put_suggestion(const char* answer, MaterialEntry* chosen);
  virtual void empty_for_refused_suggestion();
  // A judged submit: the odds step (only after a suggestion), then a miss,
  // the details, or the strike.
  void report_judged(int key, int32_t result);
};

// Letters, digits and a few marks: English keywords and romaji readings.
class LetterAnswerEntryScreen : public AnswerEntryScreen {
 public:
  using AnswerEntryScreen::AnswerEntryScreen;

  void on_key(int key) override;
  void on_key_repeat(int key) override;
  bool test_text() override;
  void draw_at(int32_t x, int32_t y) const override;

 private:
  void submit(int key);
};

// The correction of the letter activities: only the next letter of the
// answer is taken.
class LetterPracticeEntryScreen : public AnswerEntryScreen {
 public:
  using AnswerEntryScreen::AnswerEntryScreen;

  void on_key(int key) override;
  void on_key_repeat(int key) override;
  bool test_text() override;
  void add_char(char c) override;
  int32_t width() const override;
  void draw_at(int32_t x, int32_t y) const override;

 private:
  // The answer to copy; empty without an entry.
  const char* expected() const;
};

// The fields that show kana: typed romaji turned into kana, or kana
// touch-typed directly.
class KanaEntryScreen : public AnswerEntryScreen {
 public:
  static constexpr size_t DISPLAY_SIZE = 80;
  static constexpr size_t MAX_TOUCH_BYTES = 32;  // 16 kana

  using AnswerEntryScreen::AnswerEntryScreen;

  const char* shown_text() const override { return kana_display; }
  void clear() override;  // the display goes with the text
  bool test_text() override;
  void delete_char() override;
  void reset(const SceneObject* new_context, MaterialEntry* new_entry) override;

  // In the romaji style: the kana of the converted start of the text, then
  // the letters still pending, as typed. In the touch-typing style the
  // typed kana themselves are the display.
  virtual void compose_display();
  void clear_display() { kana_display[0] = '\0'; }
  // Appends one touch-typed kana (two bytes, first byte low in code), at
  // most 16 in all.
  virtual void append_kana(uint32_t code);
  // A touch-typed key: a kana is appended, a voicing mark changes the last
  // kana. False when the key types nothing.
  bool touch_kana(int symbol, int shift_bits);
  // What the entry judges: the kana of the text (romaji style, the whole
  // text converted with a lone final n) or the typed kana (touch-typing
  // style). False when letters are left that form no kana.
  bool answer_kana(char* out, size_t capacity) const;
  // The text becomes the romaji of the display (as far as it has romaji).
  void text_from_display();

  char kana_display[DISPLAY_SIZE] = {};
};

// The main field of the kana answers.
class RomajiAnswerEntryScreen : public KanaEntryScreen {
 public:
  using KanaEntryScreen::KanaEntryScreen;

  void on_key(int key) override;
  void on_key_down_raw(int symbol, int shift_bits) override;
  void on_key_repeat(int key) override;
  void draw_at(int32_t x, int32_t y) const override;
  void add_char(char c) override;

  // The touch-typing key slot.
  void touch_key(int symbol, int shift_bits);

 protected:
  int32_t suggestion_rightness() const override;
  const char* fixed_suggestion() const override { return FIXED_ROMAJI_SUGGESTION; }
  void put_suggestion(const char* answer, MaterialEntry* chosen) override;
  void empty_for_refused_suggestion() override;

 private:
  void submit(int key);
};

// The correction of the kana answers: the player copies the answer, which
// the field checks as it goes. After the first wrong kana only the exact
// next letter of the answer's romaji is taken.
class KanaAnswerEntryScreen : public KanaEntryScreen {
 public:
  using KanaEntryScreen::KanaEntryScreen;

  void on_key(int key) override;
  void on_key_down_raw(int symbol, int shift_bits) override;
  void on_key_repeat(int key) override;
  void draw() override;
  void draw_at(int32_t x, int32_t y) const override;
  void add_char(char c) override;
  void delete_char() override;
  void reset(const SceneObject* new_context, MaterialEntry* new_entry) override;
  int32_t width() const override;
  int32_t height() const override;

  // The kana of the text, then the romaji of the rest of the answer.
  void compose_strict_display();
  // The code of the next key to touch-type, 0 when the answer is complete.
  uint32_t next_expected_kana() const;
  void touch_key(int symbol, int shift_bits);

  char strict_display[DISPLAY_SIZE] = {};
  uint32_t wrong_key = 0;  // the last touch-typed key was not the expected one
  uint32_t strict = 0;     // a wrong kana was typed: only the next letter is taken

 private:
  const char* answer_text() const;
  void enter_strict(size_t right_bytes);
  // The converter's romaji of the answer.
  void answer_romaji(char* out, size_t capacity) const;
};

// Shows the right answer after a right answer; ENTER or SPACE goes on.
class AnswerRevealScreen : public KanaEntryScreen {
 public:
  using KanaEntryScreen::KanaEntryScreen;

  void on_key(int key) override;
  void on_key_repeat(int) override {}
  const char* shown_text() const override;
  int32_t width() const override;
};

// The fields of the grammar activities, with the field marker before or
// after the text as the entry's placement says (bracket state 1: before,
// 2: after, 0: none).
template <typename Field>
class MarkedField : public Field {
 public:
  using Field::Field;

  const FieldBracket* brackets() const override {
    if (bracket_state == 1) return &MARKER_BEFORE;
    if (bracket_state == 2) return &MARKER_AFTER;
    return nullptr;
  }

  uint32_t bracket_state = 0;

 private:
  static constexpr FieldBracket MARKER_AFTER{false};
  static constexpr FieldBracket MARKER_BEFORE{true};
};

using MarkedRomajiAnswerEntryScreen = MarkedField<RomajiAnswerEntryScreen>;
using MarkedKanaAnswerEntryScreen = MarkedField<KanaAnswerEntryScreen>;
