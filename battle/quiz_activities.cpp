/*
 * Binds the learning materials to the quiz activities that ask them. A table of shapes configures
 * the global activity objects, and small functions turn an entry of a given type into the texts
 * its question shows. When a question is loaded, its presenter checks the entry's type, calls the
 * matching text function and hands the result to the activity's set_up.
 * install_activity_presenters builds the presenters and registers them with the trainers, so it
 * has to run before a trainer can use them. Shape rows, activity objects and the final pointer
 * array share one numbering, and a change to one must be carried into the others.
 */
#include "battle/quiz_activities.h"

#include "battle/question_element.h"
#include "learning/material_entries.h"
#include "learning/material_trainers.h"
#include "learning/question_presenter.h"

namespace {

using F = ActivityFamily;
using E = ElementKind;
using O = OverlayKind;
using I = InfoKind;

// The shape table stores the style as a plain byte because its rows serve both bar enums. The
// enums number their colours differently, for example 2 is SILVER in BarStyle but GREEN in
// ReadingBarStyle, so the byte has a meaning only together with the row's element kind.
constexpr uint8_t GOLD = static_cast<uint8_t>(BarStyle::GOLD);
constexpr uint8_t VIOLET = static_cast<uint8_t>(BarStyle::VIOLET);
constexpr uint8_t SILVER = static_cast<uint8_t>(BarStyle::SILVER);
constexpr uint8_t GREEN = static_cast<uint8_t>(BarStyle::GREEN);
constexpr uint8_t RED = static_cast<uint8_t>(BarStyle::RED);
// The word activities pick their reading bar by the same number, modulo 4.
constexpr uint8_t NARROW = static_cast<uint8_t>(ReadingBarStyle::NARROW);

// {family, category, element, style, overlay, info, question panel, tip box, title}
constexpr ActivityShape SHAPES[QUIZ_ACTIVITY_COUNT] = {
    {F::A, 10, E::BIG_GLYPH, GOLD, O::NONE, I::NONE, false, false, nullptr},              // readings
    {F::A, 8, E::WORD, GOLD, O::NONE, I::NONE, true, false, nullptr},                     // nhspecrd
    {F::A, 12, E::WORD, GREEN, O::NONE, I::NONE, true, false, nullptr},                   // nhcomprd
    {F::A, 8, E::WORD, GOLD, O::RIGHT_EDGE_HINTS, I::NONE, false, false, nullptr},        // specread
    {F::A, 12, E::WORD, GREEN, O::RIGHT_EDGE_HINTS, I::NONE, false, false, nullptr},      // compread
    {F::A, 9, E::WORD, SILVER, O::NONE, I::NONE, false, false, nullptr},                  // pureread
    {F::A, 8, E::WORD, NARROW, O::NONE, I::NONE, false, false, nullptr},                  // specmean
    {F::A, 12, E::WORD, NARROW, O::NONE, I::NONE, false, false, nullptr},                 // compmean
    {F::A, 4, E::SQUARE, GOLD, O::NONE, I::NONE, false, false, nullptr},                  // kanjikey
    {F::A, 4, E::SQUARE, GOLD, O::NONE, I::NONE, false, false, nullptr},                  // kanjikey picks
    {F::A, 2, E::BIG_GLYPH, GOLD, O::NONE, I::NONE, false, false, nullptr},               // kataroma
    {F::A, 3, E::BIG_GLYPH, GOLD, O::NONE, I::NONE, false, false, nullptr},               // hiraroma
    {F::A, 2, E::BIG_GLYPH, GOLD, O::NONE, I::NONE, false, false, nullptr},               // wapuro
    {F::A, 11, E::TALL, GOLD, O::NONE, I::NONE, false, false, nullptr},                   // kanatype
    {F::B, 11, E::TEXT_BAR, GREEN, O::NONE, I::TIP_BOX, false, true, nullptr},            // textfill
    {F::B, 2, E::TEXT_BAR, VIOLET, O::NONE, I::NONE, false, true, nullptr},               // loanfill
    {F::B, 2, E::TEXT_BAR, VIOLET, O::NONE, I::INFO_TEXT, false, false, nullptr},         // katafill
    {F::B, 3, E::TEXT_BAR, RED, O::NONE, I::INFO_TEXT, false, false, nullptr},            // hirafill
    {F::B, 11, E::TEXT_BAR, GREEN, O::NONE, I::KANA_PANEL, false, false, nullptr},        // kanaintr
    {F::A, 8, E::TEXT_BAR, RED, O::KANA_WORD_HINTS, I::NONE, false, false, nullptr},      // simphira words
    {F::A, 5, E::GRAMMAR, GOLD, O::FIELD_CAPTIONS, I::NONE, false, false, nullptr},       // gramform
    {F::A, 5, E::VERB_FORM, GOLD, O::FIELD_CAPTIONS, I::NONE, false, false, nullptr},     // verbform
    {F::A, 8, E::TEXT_BAR, RED, O::NONE, I::NONE, false, false, nullptr},                 // simple hiragana
    {F::A, 6, E::TEXT_BAR, VIOLET, O::NONE, I::NONE, false, false, nullptr},              // easykata
    {F::A, 5, E::GRAMMAR, GOLD, O::FIELD_CAPTIONS, I::NONE, false, false, nullptr},       // gramprmr
    {F::A, 3, E::TEXT_BAR, SILVER, O::TITLE, I::NONE, false, false, "Keyboard/Logical Style Romaji"},
};
static_assert(std::size(SHAPES) == QUIZ_ACTIVITY_COUNT);

// The null test has to come first, since the second test reads the first character. A null pointer
// and an empty string both count as no text.
bool has_text(const char* text) { return text != nullptr && text[0] != '\0'; }

// --- what each material's question shows ------------------------------------------

QuestionTexts first_only(const char* first) {
  // The other fields keep the defaults of QuestionTexts, so a caller sets just the ones its
  // material has.
  QuestionTexts t;
  t.first = first;
  return t;
}

QuestionTexts texts_of_reading(const ReadingsEntry& e) { return first_only(e.kanji()); }

// Besides the glyph, the entry's whole record goes along, so the activity can use more of the
// kanji than its written form. Both kanjikey presenters use this function.
QuestionTexts texts_of_kanji_keyword(const KanjikeyEntry& e) {
  QuestionTexts t = first_only(e.kanji());
  t.kanji = e.record();
  return t;
}

// The hinted word readings show their English hint while the question is
// open; the unhinted ones show the meaning and the whole reading after the
// answer.
QuestionTexts texts_of_hinted_word(const WordReadingEntry& e) {
  // The reading is left at its default here, in contrast to texts_of_unhinted_word, which fills
  // the same two hint slots with the meaning and its note.
  QuestionTexts t = first_only(e.written());
  t.hints[0] = e.hint();
  t.hints[1] = e.hint_note();
  return t;
}

QuestionTexts texts_of_unhinted_word(const WordReadingEntry& e) {
  QuestionTexts t = first_only(e.written());
  t.hints[0] = e.meaning();
  t.hints[1] = e.meaning_note();
  // Set only for nhspecrd and nhcomprd, the two activities whose shape rows turn the question
  // panel on.
  t.reading = e.full_reading();
  return t;
}

QuestionTexts texts_of_pure_reading(const PurereadEntry& e) { return first_only(e.written()); }

// A word's meaning is asked with its reading beside it.
QuestionTexts texts_of_word_meaning(const WordMeaningEntry& e) {
  QuestionTexts t = first_only(e.written());
  // An empty reading is left out, so second keeps its default instead of pointing the activity at
  // an empty text.
  if (has_text(e.reading())) t.second = e.reading();
  return t;
}

// Shared by kataroma and hiraroma. Their entries have the same type, and the difference between
// the two lies in the category of their shape rows, 2 and 3.
QuestionTexts texts_of_kana(const KanaRomajiEntry& e) { return first_only(e.written()); }
QuestionTexts texts_of_wapuro(const WapuroEntry& e) { return first_only(e.kana()); }
QuestionTexts texts_of_kana_key(const KanatypeEntry& e) { return first_only(e.character()); }

// The answer becomes the title of the tip and the detail its body, to go with the tip box flag in
// shape row 14. Since the title gives the answer away, it must not be shown while the question is
// open.
QuestionTexts texts_of_pronunciation(const TextfillEntry& e) {
  QuestionTexts t = first_only(e.written());
  t.tip_title = e.answer();
  t.tip_text = e.detail();
  return t;
}

// Fills the same slots as texts_of_pronunciation. The activities differ in their shape rows: both
// have the tip box flag, but row 14 also has the info kind TIP_BOX, while row 15 has NONE.
QuestionTexts texts_of_loan_word(const LoanfillEntry& e) {
  QuestionTexts t = first_only(e.written());
  t.tip_title = e.answer();
  t.tip_text = e.detail();
  return t;
}

// The meaning goes into info, not into a hint slot, because shape row 16 asks for INFO_TEXT and
// has no overlay. The hiragana version below pairs with row 17 in the same way.
QuestionTexts texts_of_katakana_fill(const KatafillEntry& e) {
  QuestionTexts t = first_only(e.written());
  t.info = e.meaning();
  return t;
}

QuestionTexts texts_of_hiragana_fill(const HirafillEntry& e) {
  QuestionTexts t = first_only(e.written());
  t.info = e.meaning();
  return t;
}

// The question shows the wide form of the kana, and the record goes along in sound for the
// KANA_PANEL info kind of shape row 18.
QuestionTexts texts_of_kana_sound(const KanaintrEntry& e) {
  QuestionTexts t = first_only(e.wide_form());
  t.sound = e.record();
  return t;
}

// Uses the hint slots for the part of speech and the topic, where the word readings put an English
// hint or a meaning. The overlay kind KANA_WORD_HINTS in shape row 19 goes with this content, so
// the two must change together.
QuestionTexts texts_of_starter_word(const SimphiraEntry& e) {
  QuestionTexts t = first_only(e.kana());
  t.hints[0] = e.part_of_speech();
  t.hints[1] = e.topic();
  return t;
}

// Serves both the simple hiragana and the easykata activity, whose shape rows have neither an
// overlay nor an info kind and so need no text besides the word.
QuestionTexts texts_of_kana_word(const KanaMeaningEntry& e) { return first_only(e.written()); }

// The description of the form (and its style note) over the field; the
// marker stands where the word the form attaches to would go.
QuestionTexts texts_of_grammar(const GrammarEntry& e) {
  QuestionTexts t;
  // The description and the note are given twice because GrammarElement draws just its picture and
  // neither of its texts. The captions are what the FIELD_CAPTIONS overlay of rows 20 and 24 has
  // to show.
  t.first = e.description();
  t.second = e.style_note();
  t.captions[0] = e.description();
  t.captions[1] = e.style_note();
  const int32_t placement = e.placement();
  // Placements 0 to 2 pass unchanged and others become 0, so 2 gives 2 while 3 and -1 give 0. The
  // test comes before the cast, which would turn -1 into 4294967295.
  t.bracket_state = placement >= 0 && placement <= 2 ? static_cast<uint32_t>(placement) : 0;
  return t;
}

// The model pair (せよ to し) in the element, the verb to change over the
// field.
QuestionTexts texts_of_verb_form(const VerbformEntry& e) {
  QuestionTexts t;
  // VerbFormElement draws first in the left bar and second in the right one, with the arrow
  // between them, so the model form must stay first for the pair to read in the right direction.
  t.first = e.model();
  t.second = e.model_form();
  t.captions[0] = e.command_form();
  return t;
}

// Binds a material's questions to its activity: the entry's own texts.
template <typename Entry, QuestionTexts (*TextsOf)(const Entry&)>
class ActivityPresenter final : public PresenterClass {
 public:
  // The material's id is used only to fetch the pair of constants for the base class and is not
  // kept. The activity is held by pointer and not owned, so it must outlive the presenter; the
  // ones passed in this file are globals.
  ActivityPresenter(QuizActivity& activity, const char* material_id)
      : PresenterClass(presenter_constants(material_id).first, presenter_constants(material_id).second),
        activity_(&activity) {}

  // This method and load_activity are const, yet the activity changes: only the pointer is const
  // inside them, not the object it points to. That is why the presenters can be static const
  // objects.
  Activity* activity() const override { return activity_; }
  void load_activity(const QuestionPresenter& question, AnswerInterface* target, const SceneObject* context,
                     const SceneObject* extra) const override {
    MaterialEntry* entry = question.entry();
    // The pointer form of dynamic_cast gives null both for a null entry and for an entry of
    // another type, without throwing. This matters where one material id is bound with two entry
    // types, as MATERIAL_SIMPHIRA is.
    const auto* typed = dynamic_cast<const Entry*>(entry);
    // set_up is called even when the type does not match. The activity then gets empty texts
    // instead of keeping those of the question before, and still receives the entry pointer as it
    // came.
    activity_->set_up(target, context, extra, entry, typed != nullptr ? TextsOf(*typed) : QuestionTexts{});
  }

 private:
  QuizActivity* activity_;
};

}  // namespace

// The index into SHAPES is written by hand and must equal the activity's place in
// g_quiz_activities, so a row put in the middle shifts all the numbers after it. SHAPES is
// constexpr and therefore ready before these constructors run. Of the two flags, the first is true
// just for the two grammar activities, and the second just for nhspecrd and nhcomprd.
RomajiActivity g_readings_activity(SHAPES[0], false, false);
RomajiActivity g_nhspecrd_activity(SHAPES[1], false, true);
RomajiActivity g_nhcomprd_activity(SHAPES[2], false, true);
RomajiActivity g_specread_activity(SHAPES[3], false, false);
RomajiActivity g_compread_activity(SHAPES[4], false, false);
RomajiActivity g_pureread_activity(SHAPES[5], false, false);
LetterActivity g_specmean_activity(SHAPES[6]);
LetterActivity g_compmean_activity(SHAPES[7]);
KanjiKeywordActivity g_kanjikey_activity(SHAPES[8]);
// Has the same shape values as g_kanjikey_activity, but is an object of its own, so setting up one
// does not overwrite the question held by the other.
KanjiKeywordActivity g_kanjikey_pick_activity(SHAPES[9]);
LetterActivity g_kataroma_activity(SHAPES[10]);
LetterActivity g_hiraroma_activity(SHAPES[11]);
LetterActivity g_wapuro_activity(SHAPES[12]);
KanaTypingActivity g_kanatype_activity(SHAPES[13]);
LetterActivity g_textfill_activity(SHAPES[14]);
LetterActivity g_loanfill_activity(SHAPES[15]);
RomajiActivity g_katafill_activity(SHAPES[16], false, false);
RomajiActivity g_hirafill_activity(SHAPES[17], false, false);
LetterActivity g_kanaintr_activity(SHAPES[18]);
LetterActivity g_kana_word_activity(SHAPES[19]);
RomajiActivity g_gramform_activity(SHAPES[20], true, false);
RomajiActivity g_verbform_activity(SHAPES[21], false, false);
LetterActivity g_simple_hiragana_activity(SHAPES[22]);
LetterActivity g_easykata_activity(SHAPES[23]);
RomajiActivity g_gramprmr_activity(SHAPES[24], true, false);
LetterActivity g_logical_romaji_activity(SHAPES[25]);

// The order is that of the SHAPES rows: g_kanatype_activity is built from SHAPES[13] and stands at
// index 13 here. A new activity needs its row and its pointer at the same index.
QuizActivity* const g_quiz_activities[QUIZ_ACTIVITY_COUNT] = {
    &g_readings_activity,   &g_nhspecrd_activity,       &g_nhcomprd_activity, &g_specread_activity,
    &g_compread_activity,   &g_pureread_activity,       &g_specmean_activity, &g_compmean_activity,
    &g_kanjikey_activity,   &g_kanjikey_pick_activity,  &g_kataroma_activity, &g_hiraroma_activity,
    &g_wapuro_activity,     &g_kanatype_activity,       &g_textfill_activity, &g_loanfill_activity,
    &g_katafill_activity,   &g_hirafill_activity,       &g_kanaintr_activity, &g_kana_word_activity,
    &g_gramform_activity,   &g_verbform_activity,       &g_simple_hiragana_activity, &g_easykata_activity,
    &g_gramprmr_activity,   &g_logical_romaji_activity,
};

// Builds all the presenters first and then registers their addresses. A second call would build
// nothing new and register the same addresses again. In each declaration the entry type must be
// the one the text function takes, or it does not compile; whether it also fits the material's
// entries shows only at run time, in the cast of load_activity.
void install_activity_presenters() {
  // Built on the first call and kept for the run: the trainers hold
  // pointers to them.
  static const ActivityPresenter<ReadingsEntry, texts_of_reading> readings(g_readings_activity, MATERIAL_READINGS);
  static const ActivityPresenter<WordReadingEntry, texts_of_unhinted_word> nhspecrd(g_nhspecrd_activity,
                                                                                    MATERIAL_NHSPECRD);
  static const ActivityPresenter<WordReadingEntry, texts_of_unhinted_word> nhcomprd(g_nhcomprd_activity,
                                                                                    MATERIAL_NHCOMPRD);
  static const ActivityPresenter<WordReadingEntry, texts_of_hinted_word> specread(g_specread_activity,
                                                                                  MATERIAL_SPECREAD);
  static const ActivityPresenter<WordReadingEntry, texts_of_hinted_word> compread(g_compread_activity,
                                                                                  MATERIAL_COMPREAD);
  static const ActivityPresenter<PurereadEntry, texts_of_pure_reading> pureread(g_pureread_activity,
                                                                                MATERIAL_PUREREAD);
  static const ActivityPresenter<WordMeaningEntry, texts_of_word_meaning> specmean(g_specmean_activity,
                                                                                   MATERIAL_SPECMEAN);
  static const ActivityPresenter<WordMeaningEntry, texts_of_word_meaning> compmean(g_compmean_activity,
                                                                                   MATERIAL_COMPMEAN);
  static const ActivityPresenter<KanjikeyEntry, texts_of_kanji_keyword> kanjikey(g_kanjikey_activity,
                                                                                 MATERIAL_KANJIKEY);
  // Takes the same material, entry type and texts as the presenter before it; only the activity
  // differs.
  static const ActivityPresenter<KanjikeyEntry, texts_of_kanji_keyword> kanjikey_picks(g_kanjikey_pick_activity,
                                                                                       MATERIAL_KANJIKEY);
  static const ActivityPresenter<KanaRomajiEntry, texts_of_kana> kataroma(g_kataroma_activity, MATERIAL_KATAROMA);
  static const ActivityPresenter<KanaRomajiEntry, texts_of_kana> hiraroma(g_hiraroma_activity, MATERIAL_HIRAROMA);
  static const ActivityPresenter<WapuroEntry, texts_of_wapuro> wapuro(g_wapuro_activity, MATERIAL_WAPURO);
  static const ActivityPresenter<KanatypeEntry, texts_of_kana_key> kanatype(g_kanatype_activity, MATERIAL_KANATYPE);
  static const ActivityPresenter<TextfillEntry, texts_of_pronunciation> textfill(g_textfill_activity,
                                                                                 MATERIAL_TEXTFILL);
  static const ActivityPresenter<LoanfillEntry, texts_of_loan_word> loanfill(g_loanfill_activity, MATERIAL_LOANFILL);
  static const ActivityPresenter<KatafillEntry, texts_of_katakana_fill> katafill(g_katafill_activity,
                                                                                 MATERIAL_KATAFILL);
  static const ActivityPresenter<HirafillEntry, texts_of_hiragana_fill> hirafill(g_hirafill_activity,
                                                                                 MATERIAL_HIRAFILL);
  static const ActivityPresenter<KanaintrEntry, texts_of_kana_sound> kanaintr(g_kanaintr_activity,
                                                                              MATERIAL_KANAINTR);
  // The simphira material is bound twice, here with SimphiraEntry and below with KanaMeaningEntry.
  // The trainer kind an entry comes from must match the type, or the question opens without texts.
  static const ActivityPresenter<SimphiraEntry, texts_of_starter_word> starter(g_kana_word_activity,
                                                                               MATERIAL_SIMPHIRA);
  static const ActivityPresenter<GrammarEntry, texts_of_grammar> gramform(g_gramform_activity, MATERIAL_GRAMFORM);
  static const ActivityPresenter<VerbformEntry, texts_of_verb_form> verbform(g_verbform_activity, MATERIAL_VERBFORM);
  static const ActivityPresenter<KanaMeaningEntry, texts_of_kana_word> simple(g_simple_hiragana_activity,
                                                                              MATERIAL_SIMPHIRA);
  static const ActivityPresenter<KanaMeaningEntry, texts_of_kana_word> easykata(g_easykata_activity,
                                                                                MATERIAL_EASYKATA);
  static const ActivityPresenter<GrammarEntry, texts_of_grammar> gramprmr(g_gramprmr_activity, MATERIAL_GRAMPRMR);

  install_trainer_presenter_class(TrainerKind::READINGS, &readings);
  install_trainer_presenter_class(TrainerKind::NHSPECRD, &nhspecrd);
  install_trainer_presenter_class(TrainerKind::NHCOMPRD, &nhcomprd);
  install_trainer_presenter_class(TrainerKind::SPECREAD, &specread);
  install_trainer_presenter_class(TrainerKind::COMPREAD, &compread);
  install_trainer_presenter_class(TrainerKind::PUREREAD, &pureread);
  install_trainer_presenter_class(TrainerKind::SPECMEAN, &specmean);
  install_trainer_presenter_class(TrainerKind::COMPMEAN, &compmean);
  // The one trainer here with two presenters: the keyword question and, as the last argument, the
  // picks, each with its own activity.
  install_trainer_presenter_class(TrainerKind::KANJIKEY, &kanjikey, &kanjikey_picks);
  install_trainer_presenter_class(TrainerKind::KATAROMA, &kataroma);
  install_trainer_presenter_class(TrainerKind::HIRAROMA, &hiraroma);
  install_trainer_presenter_class(TrainerKind::WAPURO, &wapuro);
  install_trainer_presenter_class(TrainerKind::KANATYPE, &kanatype);
  install_trainer_presenter_class(TrainerKind::TEXTFILL, &textfill);
  install_trainer_presenter_class(TrainerKind::LOANFILL, &loanfill);
  install_trainer_presenter_class(TrainerKind::KATAFILL, &katafill);
  install_trainer_presenter_class(TrainerKind::HIRAFILL, &hirafill);
  install_trainer_presenter_class(TrainerKind::KANAINTR, &kanaintr);
  // SIMPHIRA and SIMPHIRA_WORD are separate trainer kinds over one material. Swapping their
  // presenters would still compile, since both are passed by their common base, but the casts to
  // the entry type would then fail.
  install_trainer_presenter_class(TrainerKind::SIMPHIRA, &starter);
  install_trainer_presenter_class(TrainerKind::GRAMFORM, &gramform);
  install_trainer_presenter_class(TrainerKind::VERBFORM, &verbform);
  install_trainer_presenter_class(TrainerKind::SIMPHIRA_WORD, &simple);
  install_trainer_presenter_class(TrainerKind::EASYKATA, &easykata);
  install_trainer_presenter_class(TrainerKind::GRAMPRMR, &gramprmr);
}
