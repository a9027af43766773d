#pragma once
// The question elements of the quiz activities that the shell's caption
// classes do not cover: a text written down a framed bar, a text with a
// second text (its reading) beside it in small glyphs, the verb-form pair of
// bars with a picture between them, and the grammar picture. Each draws
// with (x, y) as its bottom-centre point, over the asking enemy.

#include <cstdint>

#include "shell/visual_element.h"

class ThreePieceStrip;
class ReadingStrip;
class PictureDrawer;
class Image;

// Which bar of the interface sprite set an element is drawn with.
enum class BarStyle : uint8_t {
  GOLD,    // 48 wide, one text
  VIOLET,  // 48 wide, one text
  SILVER,  // 48 wide, one text
  GREEN,   // 48 wide, one text
  RED,     // 48 wide, one text
};
enum class ReadingBarStyle : uint8_t { GOLD, SILVER, GREEN, NARROW };

// One text top to bottom in a framed bar, 48 wide, as tall as the text.
class TextBarElement : public VisualElement {
 public:
  explicit TextBarElement(BarStyle style) : style(style) {}

  int32_t width() const override { return 48; }
  int32_t height() const override;
  void draw(int32_t x, int32_t y) override;

  BarStyle style;

 private:
  ThreePieceStrip* strip() const;
};

// An element that shows two texts.
class PairedTextElement : public VisualElement {
 public:
  void set_texts(const char* first, const char* beside) {
    text = first;
    second = beside;
  }

  const char* second = nullptr;
};

// A text in 24-pixel glyphs with a second text beside it in 12-pixel
// glyphs: a word and its reading. Drawn only with both texts.
class TwoTextElement : public PairedTextElement {
 public:
  explicit TwoTextElement(ReadingBarStyle style) : style(style) {}

  int32_t width() const override { return 96; }
  int32_t height() const override;
  void draw(int32_t x, int32_t y) override;

  ReadingBarStyle style;

 private:
  ReadingStrip* strip() const;
};

// The verb-form question: the model verb form and the form asked of it, in
// two bars side by side with the arrow picture between them.
class VerbFormElement : public PairedTextElement {
 public:
  int32_t width() const override;
  int32_t height() const override;
  void draw(int32_t x, int32_t y) override;

 private:
  int32_t bar_length(const char* t) const;
};

// The grammar question: the scroll picture, of the picture's own size; the
// texts of the question are drawn by the activity over the answer field.
class GrammarElement : public PairedTextElement {
 public:
  int32_t width() const override;
  int32_t height() const override;
  void draw(int32_t x, int32_t y) override;
};
