/*
 * Draws EUC-JP text by painting glyph bitmaps into a few reusable images and blitting those. Big
 * glyphs and the two-byte characters of a text block pass through a GlyphDrawer, while the
 * outlined and tinted drawers compose each character in the font set's scratch cell. Such an image
 * holds just the latest character, so it has to be blitted before the next one is painted.
 */
#include "platform/text.h"

#include <limits>

GlyphDrawer g_glyph_drawer;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t BLACK = 0xFF000000u;

// Blit coordinates are 16-bit; anything beyond that is far off the canvas.
bool drawable_at(int32_t x, int32_t y) {
  constexpr int32_t lo = std::numeric_limits<int16_t>::min();
  constexpr int32_t hi = std::numeric_limits<int16_t>::max();
  return x >= lo && x <= hi && y >= lo && y <= hi;
}

void draw_image(Image& image, int32_t x, int32_t y, Image* target) {
  // Without this test the casts would wrap: x = 65546 would come out as 10, back on the canvas.
  if (!drawable_at(x, y)) return;
  if (target)
    image.draw_onto(*target, static_cast<int16_t>(x), static_cast<int16_t>(y));
  else
    image.draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// Writes size x size pixels given by pixel_of into the drawer's image k.
template <typename PixelOf>
void fill(GlyphDrawer& drawer, int32_t k, PixelOf pixel_of) {
  Image& image = drawer.image(k);
  uint32_t* pixels = image.pixels();
  if (!pixels) return;
  const int32_t size = GlyphDrawer::SIZES[k];
  const int32_t stride = image.row_length();
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x) pixels[y * stride + x] = pixel_of(x, y);
}

// Counts the set bits in a square of side x side pixels; the sum serves as a palette index, so
// each pixel has to add 0 or 1.
int32_t count_block(const Glyph48Record& glyph, int32_t x0, int32_t y0, int32_t side) {
  int32_t n = 0;
  for (int32_t y = y0; y < y0 + side; ++y)
    for (int32_t x = x0; x < x0 + side; ++x) n += glyph48_pixel(glyph, x, y);
  return n;
}

// The 32x32 scratch cell the text drawers compose each character in.
uint32_t* work_cell(FontSet& fonts) {
  if (fonts.work.empty()) fonts.work.allocate(32, 32, true);
  return fonts.work.pixels();
}

}  // namespace

Image& GlyphDrawer::image(int32_t k) {
  Image& image = images_[k];
  if (image.empty()) image.allocate(SIZES[k % 4], SIZES[k % 4], true);
  return image;
}

void GlyphDrawer::free_images() {
  for (Image& image : images_) image.free();
}

void render_glyph48(GlyphDrawer& drawer, const Glyph48Record& glyph) {
  fill(drawer, GLYPH_SIZE_48, [&](int32_t x, int32_t y) { return glyph48_pixel(glyph, x, y) ? WHITE : BLACK; });
}

void downsample_glyph_24(GlyphDrawer& drawer, const Glyph48Record& glyph) {
  // Pixel (3, 5) covers columns 6 and 7 of rows 10 and 11; three set bits there give PALETTE5[3],
  // 0xFFE5E5E5.
  fill(drawer, GLYPH_SIZE_24,
       [&](int32_t x, int32_t y) { return GlyphDrawer::PALETTE5[count_block(glyph, 2 * x, 2 * y, 2)]; });
}

void downsample_glyph_12(GlyphDrawer& drawer, const Glyph48Record& glyph) {
  fill(drawer, GLYPH_SIZE_12,
       [&](int32_t x, int32_t y) { return GlyphDrawer::PALETTE17[count_block(glyph, 4 * x, 4 * y, 4)]; });
}

void render_glyph16(GlyphDrawer& drawer, const Glyph16Record& glyph) {
  fill(drawer, GLYPH_SIZE_16, [&](int32_t x, int32_t y) { return glyph16_pixel(glyph, x, y) ? WHITE : BLACK; });
}

bool turns_in_vertical_text(uint16_t code) {
  return code == glyph_code(0xA1, 0xD6) || code == glyph_code(0xA1, 0xD7) || code == glyph_code(0xA1, 0xBC) ||
         code == glyph_code(0xA1, 0xC1);
}

void draw_big_glyph(GlyphDrawer& drawer, int32_t x, int32_t y, const char* text, int32_t size, bool vertical,
                    Image* target) {
  if (!text) return;
  if (size == GLYPH_SIZE_16) {
    const Glyph16Record* glyph = find_glyph16(text);
    if (!glyph) return;
    render_glyph16(drawer, *glyph);
  } else if (size == GLYPH_SIZE_48 || size == GLYPH_SIZE_24 || size == GLYPH_SIZE_12) {
    const Glyph48Record* glyph = find_glyph48(text);
    if (!glyph) return;
    if (size == GLYPH_SIZE_48) render_glyph48(drawer, *glyph);
    if (size == GLYPH_SIZE_24) downsample_glyph_24(drawer, *glyph);
    if (size == GLYPH_SIZE_12) downsample_glyph_12(drawer, *glyph);
  } else {
    return;
  }
  Image* image = &drawer.image(size);
  const uint16_t code = glyph_code(static_cast<uint8_t>(text[0]), static_cast<uint8_t>(text[1]));
  if (vertical && turns_in_vertical_text(code)) {
    Image& turned = drawer.image(size + 4);
    // If turning fails, image still points at the upright glyph and that is drawn.
    if (turned.copy_turned(*image)) image = &turned;
  }
  draw_image(*image, x, y, target);
}

void draw_small_glyph(const Glyph16Record& glyph, int32_t x, int32_t y) {
  render_glyph16(g_glyph_drawer, glyph);
  draw_image(g_glyph_drawer.image(GLYPH_SIZE_16), x, y, nullptr);
}

int32_t draw_outlined_text(FontSet& fonts, int32_t x, int32_t y, const char* text, uint32_t colour) {
  if (!text) return 0;
  uint32_t* pixels = work_cell(fonts);
  if (!pixels) return 0;
  const int32_t stride = fonts.work.row_length();
  int32_t drawn = 0;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p;) {
    int32_t index = *p;
    if (*p == 0xA1 || *p == 0xA5) {
      // A lead byte at the very end must stop the loop here, because stepping by 2 would jump over
      // the terminator.
      if (p[1] == 0) break;
      index = *p == 0xA1 ? OUTLINED_LONG_VOWEL : p[1];
      p += 2;
    } else {
      ++p;
    }
    const uint32_t* glyph = fonts.outlined[index];
    const uint32_t* ring = fonts.outline[index];
    for (int32_t r = 0; r < 32; ++r)
      for (int32_t c = 0; c < 32; ++c) {
        // The leftmost pixel is the top bit. Colour wins over outline where both are set, and
        // writing all 32x32 pixels leaves nothing of the character before.
        const uint32_t bit = 0x80000000u >> c;
        pixels[r * stride + c] = (glyph[r] & bit) ? colour : (ring[r] & bit) ? BLACK : 0u;
      }
    // For x = 100 the third character has drawn = 2: its cell starts at 124 and its glyph at 132.
    draw_image(fonts.work, x - 8 + 16 * drawn, y - 8, nullptr);
    ++drawn;
  }
  return drawn;
}

int32_t draw_tinted_text(FontSet& fonts, int32_t x, int32_t y, const char* text, uint32_t colour) {
  if (!text) return 0;
  uint32_t* pixels = work_cell(fonts);
  if (!pixels) return 0;
  const int32_t stride = fonts.work.row_length();
  int32_t drawn = 0;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p; ++drawn) {
    const Glyph16Record* glyph = nullptr;
    const uint32_t* fixed = nullptr;
    if (*p >= 0x80) {
      if (p[1] == 0) break;
      glyph = find_glyph16(reinterpret_cast<const char*>(p));
      p += 2;
    } else {
      fixed = fonts.outlined[*p];
      ++p;
    }
    // The loop still counts a missing glyph, so the characters after it keep their places.
    if (!glyph && !fixed) continue;
    for (int32_t r = 0; r < 16; ++r)
      for (int32_t c = 0; c < 16; ++c) {
        // The outlined font's cell keeps its glyph in the middle, so rows 8 to 23 and bits 23 down
        // to 8 are read: c = 0 tests bit 23, c = 15 bit 8.
        const bool set = glyph ? glyph16_pixel(*glyph, c, r) : ((fixed[r + 8] >> (23 - c)) & 1) != 0;
        pixels[r * stride + c] = set ? colour : 0u;
      }
    const int32_t px = x + 16 * drawn;
    // Only the top-left 16x16 is blitted; the rest of the shared cell may still hold outlined
    // text.
    if (drawable_at(px, y)) fonts.work.draw_part(static_cast<int16_t>(px), static_cast<int16_t>(y), 0, 0, 16, 16);
  }
  return drawn;
}

void draw_text_block(const char* const* lines, int32_t line_count, int32_t x, int32_t y, int32_t cols,
                     int32_t rows) {
  FontSet& fonts = g_font_set;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < cols; ++c) draw_image(fonts.fixed_image(' '), x + 16 * c, y + 16 * r, nullptr);
  if (!lines) return;
  for (int32_t line = 0; line < line_count; ++line) {
    int32_t pen = x;
    const int32_t top = y + 16 * line;
    for (const char* p = lines[line]; p && *p;) {
      // The glyph table is tried before the single-byte path, so a byte of 0x80 or more gets there
      // only when the pair it starts has no glyph.
      if (const Glyph16Record* glyph = find_glyph16(p)) {
        draw_small_glyph(*glyph, pen, top);
        pen += 16;
        p += 2;
        continue;
      }
      const auto byte = static_cast<uint8_t>(*p++);
      if (fonts.proportional_width(byte) > 0 && byte < 0x80) draw_image(fonts.proportional[byte], pen, top, nullptr);
      pen += fonts.proportional_width(byte);
    }
  }
}
