/*
 * Turns character codes into one-bit glyph pictures with FreeType. The constructor opens the
 * library and the face and settles which character map codes are looked up in; a pixel size must
 * then be set before metrics are read or outlines rendered. Each render goes through the face's
 * one glyph slot and copies the pixels out, so earlier results stay valid. The embolden setting
 * affects later renders only.
 */
#include "tools/fontbuild/freetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace fontbuild {

struct FreeTypeFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool unicode = false;
    FT_Pos embolden = 0;  // 26.6 pixels
};

FreeTypeFont::FreeTypeFont(const std::string& path) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0) {
        // The destructor does not run when a constructor throws, so the library has to be released
        // here.
        FT_Done_FreeType(impl_->library);
        throw std::runtime_error("cannot open the font " + path);
    }
    FT_Face face = impl_->face;
    impl_->unicode = FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
    // Without a Unicode map, lookups use the font's first map, and callers must pass codes in that
    // encoding.
    if (!impl_->unicode && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
}

FreeTypeFont::~FreeTypeFont() {
    FT_Done_Face(impl_->face);
    FT_Done_FreeType(impl_->library);
}

bool FreeTypeFont::unicode() const { return impl_->unicode; }

void FreeTypeFont::set_pixel_size(int32_t pixels) {
    if (FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(pixels)) != 0)
        throw std::runtime_error("the font has no " + std::to_string(pixels) + "-pixel size");
}

void FreeTypeFont::set_embolden(int32_t sixty_fourths) { impl_->embolden = sixty_fourths; }

int32_t FreeTypeFont::ascender() const {
    // Metrics are in 64ths of a pixel, and the shift rounds down: 150 gives 2, while a descender
    // of -150 gives -3.
    return static_cast<int32_t>(impl_->face->size->metrics.ascender >> 6);
}

int32_t FreeTypeFont::descender() const {
    return static_cast<int32_t>(impl_->face->size->metrics.descender >> 6);
}

// Every early return hands back a result with found still false, so a missing glyph and a failed
// render look the same to the caller.
RenderedGlyph FreeTypeFont::render(uint32_t code) const {
    RenderedGlyph result;
    FT_Face face = impl_->face;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0) return result;
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return result;
    // Must happen between loading and rendering, while the glyph is still an outline. The advance
    // is not widened by it.
    if (impl_->embolden != 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&face->glyph->outline, impl_->embolden);
    if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
        return result;
    const FT_Bitmap& bm = face->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO && bm.pixel_mode != FT_PIXEL_MODE_GRAY) return result;
    result.found = true;
    result.left = face->glyph->bitmap_left;
    result.top = face->glyph->bitmap_top;
    // Adding 32 rounds to the nearest pixel: 600 gives 9 and 620 gives 10.
    result.advance = static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
    result.bitmap = GlyphBitmap(static_cast<int32_t>(bm.width), static_cast<int32_t>(bm.rows));
    for (unsigned y = 0; y < bm.rows; ++y) {
        // The pitch is the distance between rows in bytes and can exceed the bytes the pixels
        // need.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (unsigned x = 0; x < bm.width; ++x) {
            // One-bit rows hold the leftmost pixel in the top bit: x = 10 is mask 0x20 of byte 1.
            // Grey rows hold a byte per pixel and are cut at half intensity.
            const bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] & (0x80 >> (x & 7))) != 0
                                                                 : row[x] >= 128;
            if (ink) result.bitmap.set(static_cast<int32_t>(x), static_cast<int32_t>(y));
        }
    }
    return result;
}

}  // namespace fontbuild
