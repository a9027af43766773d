#pragma once
// Text drawing: one two-byte glyph at 48, 24, 16 or 12 pixels with turned
// forms for vertical writing, outlined text in any colour, and blocks of
// 16-pixel text rows. All text is EUC-JP; a byte of 0x80 or more starts a
// two-byte character.

#include <cstdint>

#include "platform/font.h"
#include "platform/image.h"

// The glyph images one character is drawn through: 48x48, 24x24, 16x16 and
// 12x12, then turned copies of the same sizes. Each is rewritten for every
// character it draws, so they stay plain 32-bit surfaces, never converted.
class GlyphDrawer {
 public:
  static constexpr int32_t SIZES[4] = {48, 24, 16, 12};
  // Opaque greys for the number of set bits of a 2x2 and a 4x4 block.
  static constexpr uint32_t PALETTE5[5] = {0xFF000000, 0xFF666666, 0xFFB2B2B2, 0xFFE5E5E5, 0xFFFFFFFF};
  static constexpr uint32_t PALETTE17[17] = {
      0xFF000000, 0xFF191919, 0xFF333333, 0xFF4C4C4C, 0xFF666666, 0xFF797979, 0xFF8C8C8C, 0xFF9F9F9F, 0xFFB2B2B2,
      0xFFBFBFBF, 0xFFCBCBCB, 0xFFD8D8D8, 0xFFE5E5E5, 0xFFEBEBEB, 0xFFF2F2F2, 0xFFF8F8F8, 0xFFFFFFFF};

  GlyphDrawer() = default;
  GlyphDrawer(const GlyphDrawer&) = delete;
  GlyphDrawer& operator=(const GlyphDrawer&) = delete;

  // Image k (0..3 by size, 4..7 turned), created on first use.
  Image& image(int32_t k);
  void free_images();

 private:
  Image images_[8];
};

extern GlyphDrawer g_glyph_drawer;

// Glyph sizes of draw_big_glyph.
inline constexpr int32_t GLYPH_SIZE_48 = 0;
inline constexpr int32_t GLYPH_SIZE_24 = 1;
inline constexpr int32_t GLYPH_SIZE_16 = 2;
inline constexpr int32_t GLYPH_SIZE_12 = 3;

// Into the drawer's 48-pixel image: set bits white, others opaque black.
void render_glyph48(GlyphDrawer& drawer, const Glyph48Record& glyph);
// Into the 24- and 12-pixel images: the set bits of each 2x2 (4x4) block of
// the 48x48 glyph counted and mapped to PALETTE5 (PALETTE17).
void downsample_glyph_24(GlyphDrawer& drawer, const Glyph48Record& glyph);
void downsample_glyph_12(GlyphDrawer& drawer, const Glyph48Record& glyph);
// Into the 16-pixel image, white on opaque black.
void render_glyph16(GlyphDrawer& drawer, const Glyph16Record& glyph);

// True for 「 」 ー ～, the characters drawn turned in vertical text.
bool turns_in_vertical_text(uint16_t code);

// Draws the two-byte character at text with its top-left at (x, y), on the
// canvas or onto target: size 0, 1 or 3 from the 48x48 glyph at 48, 24 or
// 12 pixels, size 2 the 16x16 glyph. With vertical set, 「 」 ー ～ are
// drawn turned 90 degrees clockwise. A character the font lacks draws
// nothing.
void draw_big_glyph(GlyphDrawer& drawer, int32_t x, int32_t y, const char* text, int32_t size, bool vertical,
                    Image* target = nullptr);

// The 16x16 glyph white on black with its top-left at (x, y) on the canvas.
void draw_small_glyph(const Glyph16Record& glyph, int32_t x, int32_t y);

// Draws text with the outlined font: character n's 32x32 cell at
// (x - 8 + 16n, y - 8), so that its 16x16 glyph lands at (x + 16n, y); the
// glyph in colour, its outline opaque black, the rest transparent. 0xA1 and
// any second byte draw ー, 0xA5 draws the katakana of its second byte, any
// other byte is one character of its own bitmap; a two-byte character
// without its second byte ends the text. Returns the characters drawn.
int32_t draw_outlined_text(FontSet& fonts, int32_t x, int32_t y, const char* text, uint32_t colour);

// Draws text in the 16-pixel fonts in one colour on a transparent ground:
// character n at (x + 16n, y), single bytes from the fixed ASCII font, two-
// byte characters from the 16x16 glyph table (a character the table lacks
// leaves its cell empty); a two-byte character without its second byte ends
// the text. Returns the characters drawn.
int32_t draw_tinted_text(FontSet& fonts, int32_t x, int32_t y, const char* text, uint32_t colour);

// Clears rows x cols cells of 16x16 from (x, y) with the fixed font's space,
// then draws line i at (x, y + 16i): characters of the 16x16 font white on
// black, advancing 16; other bytes in the proportional font, advancing by
// their width (a byte of 0x80 or more without a glyph leaves a space).
void draw_text_block(const char* const* lines, int32_t line_count, int32_t x, int32_t y, int32_t cols,
                     int32_t rows);
