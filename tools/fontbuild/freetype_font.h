#pragma once
// A font file read through FreeType (outline or bitmap), rendered one glyph
// at a time, one bit per pixel.
#include <cstdint>
#include <memory>
#include <string>

#include "tools/fontbuild/glyph_bitmap.h"

namespace fontbuild {

struct RenderedGlyph {
    bool found = false;      // the font has a glyph for the code
    GlyphBitmap bitmap;      // the inked box only
    int32_t left = 0;        // pen position to the box's left edge
    int32_t top = 0;         // baseline to the box's top edge (up is positive)
    int32_t advance = 0;     // horizontal advance in whole pixels (rounded)
};

class FreeTypeFont {
public:
    // Throws std::runtime_error when the file is missing or not a font.
    // Codes are Unicode when the font has a Unicode character map, else the
    // font's own encoding (a JIS X 0208 bitmap font is keyed by the JIS
    // code, row << 8 | cell, each plus 0x20).
    explicit FreeTypeFont(const std::string& path);
    ~FreeTypeFont();
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    bool unicode() const;
    void set_pixel_size(int32_t pixels);
    // Thickens every outline stroke by this many 64ths of a pixel (shared
    // between both sides); bitmap glyphs are left as they are.
    void set_embolden(int32_t sixty_fourths);
    // Ascender and descender at the current size, in pixels (descender
    // negative).
    int32_t ascender() const;
    int32_t descender() const;
    RenderedGlyph render(uint32_t code) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fontbuild
