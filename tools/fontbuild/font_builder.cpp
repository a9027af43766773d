#include "tools/fontbuild/font_builder.h"

#include <algorithm>
#include <stdexcept>

#include "tools/fontbuild/freetype_font.h"
#include "tools/fontbuild/jis_codes.h"

namespace fontbuild {

namespace {

constexpr int32_t FIXED_SIZE = 16;
constexpr int32_t PROPORTIONAL_PIXELS = 13;
constexpr int32_t PROPORTIONAL_BASELINE = 12;
constexpr int32_t SMALL_SIZE = 16;
constexpr int32_t BIG_SIZE = 48;
// Rendered a little under the cell so that no stroke (the handakuten of ぱ,
// the foot of プ) touches its edge and neighbours never join.
constexpr int32_t BIG_PIXELS = 45;
// One pixel thicker than drawn: the strokes then stay solid when the game
// reduces the glyphs by 2x2 and 4x4 coverage to 24 and 12 pixels.
constexpr int32_t BIG_EMBOLDEN = 64;

// Copies a rendered glyph into a cell with its pen at (pen_x, baseline).
void place(GlyphBitmap& cell, const RenderedGlyph& glyph, int32_t pen_x, int32_t baseline) {
    const int32_t x0 = pen_x + glyph.left;
    const int32_t y0 = baseline - glyph.top;
    for (int32_t y = 0; y < glyph.bitmap.height(); ++y)
        for (int32_t x = 0; x < glyph.bitmap.width(); ++x)
            if (glyph.bitmap.at(x, y)) cell.set(x0 + x, y0 + y);
}

}  // namespace

FontSources debian_font_sources() {
    FontSources s;
    s.fixed_ascii = QUELMOOR_FONT_FIXED;
    s.proportional = QUELMOOR_FONT_PROPORTIONAL;
    s.glyph16 = QUELMOOR_FONT_GLYPH16;
    s.glyph48 = QUELMOOR_FONT_GLYPH48;
    return s;
}

std::vector<std::string> source_files(const FontSources& s) {
    return {s.fixed_ascii, s.proportional, s.glyph16, s.glyph48};
}

GlyphBitmap cursor_mark_glyph(int32_t width) {
    // A solid triangle 11 rows high and 6 wide, its point on row 7, which is
    // the middle of the letters' x-height band.
    GlyphBitmap mark(width, 16);
    const int32_t x0 = (width - 6) / 2;
    for (int32_t k = 0; k < 11; ++k) {
        const int32_t span = std::min(k, 10 - k) + 1;
        for (int32_t i = 0; i < span; ++i) mark.set(x0 + i, 2 + k);
    }
    return mark;
}

std::vector<GlyphBitmap> fixed_ascii_glyphs(const FontSources& sources) {
    FreeTypeFont font(sources.fixed_ascii);
    font.set_pixel_size(FIXED_SIZE);
    const int32_t baseline = font.ascender();
    std::vector<GlyphBitmap> glyphs(128, GlyphBitmap(FIXED_SIZE, FIXED_SIZE));
    for (int32_t c = 0x21; c < 0x7F; ++c) {
        if (c == '`') {
            glyphs[c] = cursor_mark_glyph(FIXED_SIZE);
            continue;
        }
        // The full-width forms fill the square cell the way the two-byte
        // glyphs do; the plain letter, centred, serves if a form is missing.
        RenderedGlyph g = font.render(0xFF01 + static_cast<uint32_t>(c - 0x21));
        if (!g.found) g = font.render(static_cast<uint32_t>(c));
        if (!g.found) continue;
        place(glyphs[c], g, (FIXED_SIZE - g.advance) / 2, baseline);
    }
    return glyphs;
}

std::vector<GlyphBitmap> proportional_glyphs(const FontSources& sources) {
    FreeTypeFont font(sources.proportional);
    font.set_pixel_size(PROPORTIONAL_PIXELS);
    // Control characters keep width 0: they draw nothing and do not advance.
    std::vector<GlyphBitmap> glyphs(128, GlyphBitmap(0, 16));
    for (int32_t c = 0x20; c < 0x7F; ++c) {
        if (c == '`') {
            glyphs[c] = cursor_mark_glyph(8);
            continue;
        }
        const RenderedGlyph g = font.render(static_cast<uint32_t>(c));
        if (!g.found) continue;
        const int32_t width = std::clamp(g.advance, 1, MAX_PROPORTIONAL_WIDTH);
        glyphs[c] = GlyphBitmap(width, 16);
        // A glyph that hangs left of its pen (j, some italics) is moved in
        // rather than cut.
        place(glyphs[c], g, std::max(0, -g.left), PROPORTIONAL_BASELINE);
    }
    return glyphs;
}

std::vector<CodedGlyph> glyphs16(const FontSources& sources) {
    FreeTypeFont font(sources.glyph16);
    font.set_pixel_size(SMALL_SIZE);
    const int32_t baseline = font.ascender();
    std::vector<CodedGlyph> glyphs;
    for (const uint16_t code : jis_x0208_codes()) {
        const auto first = static_cast<uint8_t>(code);
        const auto second = static_cast<uint8_t>(code >> 8);
        const uint32_t key = font.unicode() ? euc_jp_to_unicode(first, second)
                                            : static_cast<uint32_t>((first & 0x7F) << 8 | (second & 0x7F));
        const RenderedGlyph g = font.render(key);
        if (!g.found) continue;
        CodedGlyph glyph{code, GlyphBitmap(SMALL_SIZE, SMALL_SIZE)};
        place(glyph.bitmap, g, (SMALL_SIZE - g.advance) / 2, baseline);
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

std::vector<CodedGlyph> glyphs48(const FontSources& sources) {
    FreeTypeFont font(sources.glyph48);
    font.set_pixel_size(BIG_PIXELS);
    font.set_embolden(BIG_EMBOLDEN);
    // One baseline for every character: the face's em box, ascender over
    // descender, centred on the 48 rows.
    const int32_t ascender = font.ascender();
    const int32_t descender = font.descender();
    const int32_t em = ascender - descender;
    const int32_t baseline = (BIG_SIZE - em) / 2 + ascender;
    std::vector<CodedGlyph> glyphs;
    for (const uint16_t code : jis_x0208_codes()) {
        const uint32_t cp = euc_jp_to_unicode(static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8));
        const RenderedGlyph g = font.render(cp);
        if (!g.found) continue;
        CodedGlyph glyph{code, GlyphBitmap(BIG_SIZE, BIG_SIZE)};
        place(glyph.bitmap, g, (BIG_SIZE - g.advance) / 2, baseline);
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

std::vector<std::vector<uint8_t>> build_font_entries(const FontSources& sources) {
    std::vector<std::vector<uint8_t>> entries;
    entries.push_back(encode_fixed_ascii_entry(fixed_ascii_glyphs(sources)));
    entries.push_back(encode_proportional_entry(proportional_glyphs(sources)));
    entries.push_back(encode_glyph_entry(glyphs16(sources), 16));
    entries.push_back(encode_glyph_entry(glyphs48(sources), 48));
    return entries;
}

}  // namespace fontbuild
