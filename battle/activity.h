#pragma once
// Quiz activities: the answering side of one kind of question. An activity
// owns the answer fields and the question element, knows the asking enemy's
// answer interface, and decides which field takes the keys. A right answer
// makes the hero strike; a wrong one (family A) lets the enemy strike back,
// and the player copies the right answer in the correction field before
// answering again. In family B (the fill and introduction drills) a miss
// costs only the copying, and the copied answer still strikes.
//
// Activities are static objects, one per kind of question, reused for every
// question; a material's presenter binds each question to its activity.

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/answer_entry.h"
#include "battle/kana_key_input.h"
#include "learning/kanji_lesson_group.h"
#include "shell/detail_choice_box.h"
#include "shell/paged_message_box.h"
#include "shell/visual_element.h"

class AnswerInterface;
class MaterialEntry;
class SceneObject;
struct KanaSoundRecord;
struct KanjiRecord;

// What a question shows, taken from its entry when it is bound.
struct QuestionTexts {
  const char* first = nullptr;        // the text of the question element
  const char* second = nullptr;       // its second text (a reading), or null
  const char* hints[2] = {};          // hint lines
  const char* captions[2] = {};       // captions over the answer field
  const char* reading = nullptr;      // the reading the question panel shows
  uint32_t bracket_state = 0;         // the grammar fields' marker
  const char* tip_title = nullptr;    // the pronunciation tip: the answer
  const char* tip_text = nullptr;     // and its text
  const char* info = nullptr;         // shown over the field once the answer is acceptable
  const KanaSoundRecord* sound = nullptr;
  const KanjiRecord* kanji = nullptr;
};

class Activity {
 public:
  Activity() = default;
  virtual ~Activity() = default;
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;

  // The kind of question; the hero's pose reads it while correcting.
  virtual int32_t category() const { return 4; }
  bool is_correcting() const { return correcting != 0; }
  // No suggestions and no details (rule battles).
  void lock() { locked = 1; }
  // The battle is over.
  virtual void dismiss() {}
  // A details field takes over after a right answer; false when there is
  // none (or while locked).
  virtual bool show_details() { return false; }
  // The field reports: a right answer, a wrong one, a completed correction,
  // the end of the exchange. The base passes them on to the target.
  virtual void strike();
  virtual void miss();
  virtual void correction_done();
  virtual void relay();
  // A question is bound: the target set, every state cleared.
  virtual void begin(AnswerInterface* new_target);
  virtual int32_t element_count() const { return 1; }
  virtual VisualElement* element_at(int32_t i) { (void)i; return nullptr; }
  // The field that takes the keys now, or null.
  virtual AnswerScreen* current_field() { return nullptr; }
  virtual void refresh_element();
  bool is_locked() const { return locked != 0; }
  virtual void draw_overlay() {}
  virtual void draw();
  // The question element animates; every field runs this each tick.
  void tick_elements();

  AnswerInterface* target = nullptr;
  uint32_t correcting = 0;  // the correction field is current
  uint32_t answered = 0;    // answered right: the details field, if any, is current
  uint32_t locked = 0;
};

enum class ActivityFamily : uint8_t { A, B };

// How the question is shown.
enum class ElementKind : uint8_t {
  BIG_GLYPH,     // one line of 48-pixel glyphs in a balloon
  SQUARE,        // the 96 x 96 framed picture
  TALL,          // the 160 x 100 framed picture
  TEXT_BAR,      // one text down a bar
  WORD,          // a bar, or a word and its reading side by side
  VERB_FORM,     // two bars and the arrow between them
  GRAMMAR,       // the scroll picture
};

// What the activity draws besides its element and field.
enum class OverlayKind : uint8_t {
  NONE,
  RIGHT_EDGE_HINTS,  // the hint lines in a framed box at the right edge
  KANA_WORD_HINTS,   // two hints in boxes right-aligned to column 47
  FIELD_CAPTIONS,    // the question's captions over the answer field
  TITLE,             // the activity's title right-aligned to column 47
};

// Family B: shown once an acceptable answer is typed.
enum class InfoKind : uint8_t { NONE, TIP_BOX, INFO_TEXT, KANA_PANEL };

// The shape of one activity: everything but its fields.
struct ActivityShape {
  ActivityFamily family;
  int32_t category;
  ElementKind element;
  uint8_t element_style;     // which bar of the sprite set (see question_element.h)
  OverlayKind overlay;
  InfoKind info;
  bool question_panel;       // shows the reading and hints after a right answer
  bool tip_box;              // holds a pronunciation tip
  const char* title;         // OverlayKind::TITLE
};

// The answering classes: families A and B, their question elements, the
// binding of a question and the extra drawing.
class QuizActivity : public Activity {
 public:
  explicit QuizActivity(const ActivityShape& shape);

  int32_t category() const override { return shape_.category; }
  bool show_details() override;
  void strike() override;
  void miss() override;
  void correction_done() override;
  VisualElement* element_at(int32_t i) override { return i == 0 ? element() : nullptr; }
  AnswerScreen* current_field() override;
  void draw_overlay() override;
  void draw() override;

  virtual AnswerScreen* correction_field() = 0;
  virtual AnswerScreen* main_field() = 0;
  virtual AnswerScreen* details_field() { return nullptr; }
  // The question element lays out the correction field under itself.
  virtual void attach_correction();
  // After a right answer: the reading and the hints.
  virtual void draw_question();
  // The element the bound question uses.
  virtual VisualElement* element() { return shown_; }
  // Family B: the current field's text would be accepted.
  bool current_text_ok();
  virtual void draw_info();

  // Binds a question: the target, the fields (over context), the element
  // (over extra) and the texts.
  virtual void set_up(AnswerInterface* new_target, const SceneObject* context, const SceneObject* extra,
                      MaterialEntry* new_entry, const QuestionTexts& question);

  const ActivityShape& shape() const { return shape_; }
  const QuestionTexts& question() const { return question_; }
  MaterialEntry* entry() const { return entry_; }
  // The pronunciation tip box (built on first use).
  PagedMessageBox& tip_box();

 protected:
  // Every field of the class, for the binding.
  virtual void reset_fields(const SceneObject* context, MaterialEntry* new_entry) = 0;
  void clear_field(AnswerScreen* field);

 private:
  void draw_captions();
  void draw_kana_panel();
  void draw_info_text();

  const ActivityShape& shape_;
  std::unique_ptr<VisualElement> one_text_;
  std::unique_ptr<VisualElement> two_text_;  // the word activities only
  VisualElement* shown_ = nullptr;
  QuestionTexts question_;
  MaterialEntry* entry_ = nullptr;
  std::optional<PagedMessageBox> tip_box_;
};

// Letters: the letter field and its practice twin.
class LetterActivity : public QuizActivity {
 public:
  explicit LetterActivity(const ActivityShape& shape) : QuizActivity(shape) {}

  AnswerScreen* correction_field() override { return &practice; }
  AnswerScreen* main_field() override { return &answer; }

  LetterAnswerEntryScreen answer{this};
  LetterPracticeEntryScreen practice{this};

 protected:
  void reset_fields(const SceneObject* context, MaterialEntry* new_entry) override;
};

// The kanji keyword activities: after a right answer (ENTER) and after a
// miss they show the kanji's look-alike group with its details.
class KanjiKeywordActivity : public LetterActivity {
 public:
  using LetterActivity::LetterActivity;

  void dismiss() override { close_details(); }
  bool show_details() override;
  void strike() override;
  void miss() override;
  void correction_done() override;
  void relay() override;

  // Opens the group box over the top screen; nothing for a kanji in no group.
  void open_details();
  void close_details();
  DetailChoiceBox& details_box();

 private:
  std::optional<DetailChoiceBox> box_;
  KanjiLessonGroup group_{nullptr};  // what the box shows
};

// Kana answers typed in romaji (or touch-typed): the romaji field, the kana
// correction and, for some, the answer reveal. Field marks: the grammar
// activities show the field marker beside the text.
class RomajiActivity : public QuizActivity {
 public:
  RomajiActivity(const ActivityShape& shape, bool marked, bool with_reveal);

  AnswerScreen* correction_field() override { return &correction; }
  AnswerScreen* main_field() override { return &answer; }
  AnswerScreen* details_field() override { return with_reveal_ ? &reveal : nullptr; }
  void set_up(AnswerInterface* new_target, const SceneObject* context, const SceneObject* extra,
              MaterialEntry* new_entry, const QuestionTexts& question) override;

  MarkedRomajiAnswerEntryScreen answer{this};
  MarkedKanaAnswerEntryScreen correction{this};
  AnswerRevealScreen reveal{this};

 protected:
  void reset_fields(const SceneObject* context, MaterialEntry* new_entry) override;

 private:
  bool marked_;
  bool with_reveal_;
};

// The kana touch-typing drill: one key, one kana, judged at once.
class KanaTypingActivity : public QuizActivity {
 public:
  explicit KanaTypingActivity(const ActivityShape& shape) : QuizActivity(shape) {}

  AnswerScreen* correction_field() override { return &practice; }
  AnswerScreen* main_field() override { return &answer; }

  KanaKeyAnswerInput answer{this};
  KanaKeyPracticeInput practice{this};

 protected:
  void reset_fields(const SceneObject* context, MaterialEntry* new_entry) override;
};

// The look-alike group that holds a kanji record, and the record's place in
// it; null when no group holds it.
const KanjiLesson* find_kanji_group(const KanjiRecord* kanji, uint32_t* index);
