#pragma once
// The interface sprite set: balloons, label strips and panels cut once, at
// start-up, from the interface pictures into pieces of their own, and the
// drawers that assemble them around 48- and 24-pixel text at draw time.

#include <cstdint>

#include "platform/image.h"

// Walks a caption: step(character) for each two-byte character and
// step(nullptr) for each space, in order; other bytes are skipped and a lead
// byte without its second byte ends the walk.
template <typename Step>
void for_each_caption_character(const char* text, Step step) {
  if (!text) return;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p;) {
    if (*p >= 0x80) {
      if (p[1] == 0) return;
      step(reinterpret_cast<const char*>(p));
      p += 2;
    } else {
      if (*p == ' ') step(nullptr);
      ++p;
    }
  }
}

// Caption text lengths: a two-byte character counts 48 pixels across (24
// down, in vertical text), a space 12 (6); other bytes count nothing, and a
// lead byte without its second byte ends the text.
int32_t caption_length(const char* text);
int32_t vertical_caption_length(const char* text);

// A balloon of a 96x96 picture: a left and a right half and a 24-pixel
// middle piece (columns 36 to 59) repeated between them.
class HorizontalThreePiece {
 public:
  explicit HorizontalThreePiece(Image* source);

  // 48 per two-byte character, 12 per space, plus 48.
  int32_t text_width(const char* text) const;
  int32_t height() const { return 96; }
  // The balloon with (x, y) as its bottom-centre point and the text in
  // 48-pixel glyphs, white on black, on its middle band.
  void draw_balloon(int32_t x, int32_t y, const char* text);

  Image* source;  // not owned
  Image left;     // (0, 0, 48 x 96)
  Image right;    // (48, 0, 48 x 96)
  Image middle;   // (36, 0, 24 x 96)
};

// A vertical strip of a w x H picture: a top piece of t rows, a bottom piece
// of b rows and a middle piece of m rows (from row t) repeated between them.
// f1 and f2 say that the top or the bottom piece holds one 24-pixel cell of
// the text itself.
class ThreePieceStrip {
 public:
  ThreePieceStrip(Image* source, int32_t w, int32_t total_height, int32_t t, int32_t b, int32_t m, int32_t f1,
                  int32_t f2);
  virtual ~ThreePieceStrip() = default;
  ThreePieceStrip(const ThreePieceStrip&) = delete;
  ThreePieceStrip& operator=(const ThreePieceStrip&) = delete;

  // The strip with its bottom edge at y, centred on x, as tall as the text.
  virtual void draw_backdrop(int32_t x, int32_t y, const char* text);
  // The text top to bottom in 24-pixel glyphs, 「」ー～ turned.
  virtual void draw_vertical_text(int32_t x, int32_t y, const char* text);
  virtual void draw(int32_t x, int32_t y, const char* text);
  virtual int32_t column_width() const { return 48; }
  virtual int32_t backdrop_height(const char* text) const;

  Image* source;  // not owned
  Image top;      // (0, 0, w x t)
  Image bottom;   // (0, H - b, w x b)
  Image middle;   // (0, t, w x m)
  int32_t w, total_height, t, b, m;
  int32_t f1, f2;
};

// A strip wide enough for a text and its reading side by side: the text in
// 24-pixel glyphs left of the centre line, the reading in 12-pixel glyphs
// right of it.
class ReadingStrip : public ThreePieceStrip {
 public:
  using ThreePieceStrip::ThreePieceStrip;

  void draw_vertical_text(int32_t x, int32_t y, const char* text) override;
  int32_t column_width() const override { return 96; }
  void draw_vertical_text_with_reading(int32_t x, int32_t y, const char* text, const char* reading);
  void draw_with_reading(int32_t x, int32_t y, const char* text, const char* reading);
};

// A picture drawn whole by its users, of a fixed size, or (own_size) of the
// picture's own size.
class PictureDrawer {
 public:
  PictureDrawer(Image* source, int32_t width, int32_t height) : source(source), width_(width), height_(height) {}
  explicit PictureDrawer(Image* source) : source(source), own_size_(true) {}

  int32_t width() const { return own_size_ ? source->width() : width_; }
  int32_t height() const { return own_size_ ? source->height() : height_; }
  // The picture with (x, y) as its bottom-centre point.
  void draw(int32_t x, int32_t y);

  Image* source;  // not owned

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool own_size_ = false;
};

// Member 20: four pictures its users pick from.
struct PictureSet {
  Image* pictures[4];
};

// The 22 members, in construction order; destroyed in reverse, each freeing
// only its own pieces.
class UiSpriteSet {
 public:
  // Cuts the pieces from the interface pictures (load them first) and
  // publishes the set as g_ui_sprite_set until it is destroyed.
  UiSpriteSet();
  ~UiSpriteSet();
  UiSpriteSet(const UiSpriteSet&) = delete;
  UiSpriteSet& operator=(const UiSpriteSet&) = delete;

  HorizontalThreePiece balloon1;        // 1: entry 12
  HorizontalThreePiece balloon2;        // 2: entry 31
  HorizontalThreePiece balloon3;        // 3: entry 10
  ThreePieceStrip strips64[3];          // 4-6: entries 27, 34, 33
  ThreePieceStrip strips48[5];          // 7-11: entries 25, 26, 13, 20, 23
  PictureDrawer square_picture;         // 12: entry 17, 96 x 96
  PictureDrawer small_picture;          // 13: entry 30, 80 x 80
  ReadingStrip reading_strips[3];       // 14-16: entries 19, 24, 21
  ReadingStrip wide_reading_strip;      // 17: entry 28
  ThreePieceStrip bottom_cell_strip;    // 18: entry 22
  ThreePieceStrip top_cell_strip;       // 19: entry 32
  PictureSet pictures;                  // 20: entries 29, 11, 16, 15
  PictureDrawer tall_picture;           // 21: entry 14, 160 x 100
  PictureDrawer sized_picture;          // 22: entry 18, its own size
};

// Valid from the set's construction to its destruction.
extern UiSpriteSet* g_ui_sprite_set;
