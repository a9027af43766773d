/*
 * Looks up the bar, strip or picture each element needs in the interface sprite set, then measures
 * or draws with it. Height and draw go through the same lookup, so the measured bar is the drawn
 * one. Nothing is cached: g_ui_sprite_set is read on every call, and while it is null the heights
 * are 0 and the draw methods do nothing.
 */
#include "battle/question_element.h"

#include <algorithm>

#include "platform/ui_sprite_set.h"

namespace {

// Member 20's first picture: the arrow between the verb-form bars.
constexpr int VERB_ARROW_PICTURE = 0;

// The style's number is the array index, so BarStyle and strips48 must keep the same order: GREEN
// is 3 and takes strips48[3].
ThreePieceStrip* one_text_strip(BarStyle style) {
  if (g_ui_sprite_set == nullptr) return nullptr;
  // strips48 holds the gold, violet, silver, green and red bars in order.
  return &g_ui_sprite_set->strips48[static_cast<int>(style)];
}

Image* verb_arrow() {
  if (g_ui_sprite_set == nullptr) return nullptr;
  return g_ui_sprite_set->pictures.pictures[VERB_ARROW_PICTURE];
}

}  // namespace

// --- TextBarElement -------------------------------------------------------------

ThreePieceStrip* TextBarElement::strip() const { return one_text_strip(style); }

int32_t TextBarElement::height() const {
  const ThreePieceStrip* s = strip();
  return s != nullptr ? s->backdrop_height(text) : 0;
}

void TextBarElement::draw(int32_t x, int32_t y) {
  ThreePieceStrip* s = strip();
  if (text == nullptr || s == nullptr) return;
  s->draw(x, y, text);
}

// --- TwoTextElement ----------------------------------------------------------------

ReadingStrip* TwoTextElement::strip() const {
  if (g_ui_sprite_set == nullptr) return nullptr;
  // The enum and the array are ordered differently, so the style cannot serve as the index: SILVER
  // is 1, but its strip is reading_strips[2]. NARROW leaves the switch for the separate strip
  // below.
  switch (style) {
    case ReadingBarStyle::GOLD:
      return &g_ui_sprite_set->reading_strips[0];
    case ReadingBarStyle::GREEN:
      return &g_ui_sprite_set->reading_strips[1];
    case ReadingBarStyle::SILVER:
      return &g_ui_sprite_set->reading_strips[2];
    case ReadingBarStyle::NARROW:
      break;
  }
  return &g_ui_sprite_set->wide_reading_strip;
}

int32_t TwoTextElement::height() const {
  const ReadingStrip* s = strip();
  return s != nullptr ? s->backdrop_height(text) : 0;
}

void TwoTextElement::draw(int32_t x, int32_t y) {
  ReadingStrip* s = strip();
  if (text == nullptr || second == nullptr || s == nullptr) return;
  s->draw_with_reading(x, y, text, second);
}

// --- VerbFormElement ---------------------------------------------------------------

int32_t VerbFormElement::bar_length(const char* t) const {
  const ThreePieceStrip* s = one_text_strip(BarStyle::VIOLET);
  return s != nullptr ? s->backdrop_height(t) : 0;
}

int32_t VerbFormElement::width() const {
  const Image* arrow = verb_arrow();
  // 96 is the two bars of 48 on either side of the arrow.
  return (arrow != nullptr ? arrow->width() : 0) + 96;
}

int32_t VerbFormElement::height() const { return std::max(bar_length(text), bar_length(second)); }

void VerbFormElement::draw(int32_t x, int32_t y) {
  ThreePieceStrip* s = one_text_strip(BarStyle::VIOLET);
  Image* arrow = verb_arrow();
  if (s == nullptr || arrow == nullptr) return;
  const int32_t pw = arrow->width();
  const int32_t h = height();
  // A shorter bar stands higher, centred on the taller one.
  const auto bar = [&](int32_t bx, const char* t) {
    if (t == nullptr) return;
    // With bars of 200 and 120, h is 200 and the shorter bar's bottom rises by 40, leaving 40 free
    // above and below it.
    s->draw(bx, y - (h - bar_length(t)) / 2, t);
  };
  // An arrow 32 wide puts the bar centres at x - 40 and x + 40, so their inner edges just meet the
  // arrow's sides.
  bar(x - (pw + 48) / 2, text);
  bar(x + (pw + 48) / 2, second);
  // Unlike the bars, the arrow is placed by its top-left corner; this centres it at half the
  // height of the taller bar.
  arrow->draw(static_cast<int16_t>(x - pw / 2), static_cast<int16_t>(y - (arrow->height() + h) / 2));
}

// --- GrammarElement ------------------------------------------------------------------

int32_t GrammarElement::width() const { return g_ui_sprite_set != nullptr ? g_ui_sprite_set->sized_picture.width() : 0; }

int32_t GrammarElement::height() const {
  return g_ui_sprite_set != nullptr ? g_ui_sprite_set->sized_picture.height() : 0;
}

void GrammarElement::draw(int32_t x, int32_t y) {
  if (g_ui_sprite_set != nullptr) g_ui_sprite_set->sized_picture.draw(x, y);
}
