/*
 * Keeps glyph pictures as one byte per pixel and packs lists of them into the binary font entries.
 * The encoders read pixels through at(), so a glyph smaller than its cell is padded with blank and
 * a larger one is cut off. In the two ASCII layouts a glyph's place in the list is its character
 * code, while the coded layout stores the code in each record.
 */
#include "tools/fontbuild/glyph_bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace fontbuild {

// Negative sizes count as 0. The buffer is sized from the clamped members, which relies on them
// being declared before pixels_.
GlyphBitmap::GlyphBitmap(int32_t width, int32_t height)
    : width_(std::max<int32_t>(width, 0)), height_(std::max<int32_t>(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

bool GlyphBitmap::at(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return pixels_[static_cast<size_t>(y) * width_ + x] != 0;
}

void GlyphBitmap::set(int32_t x, int32_t y, bool ink) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = ink ? 1 : 0;
}

bool GlyphBitmap::empty() const {
    return std::none_of(pixels_.begin(), pixels_.end(), [](uint8_t p) { return p != 0; });
}

int32_t GlyphBitmap::ink_count() const {
    // Counts bytes equal to 1, so set() must go on storing exactly 0 or 1.
    return static_cast<int32_t>(std::count(pixels_.begin(), pixels_.end(), uint8_t{1}));
}

namespace {

void put_u32_le(std::vector<uint8_t>& out, uint32_t w) {
    out.push_back(static_cast<uint8_t>(w));
    out.push_back(static_cast<uint8_t>(w >> 8));
    out.push_back(static_cast<uint8_t>(w >> 16));
    out.push_back(static_cast<uint8_t>(w >> 24));
}

}  // namespace

std::vector<uint8_t> encode_fixed_ascii_entry(const std::vector<GlyphBitmap>& glyphs) {
    std::vector<uint8_t> out;
    out.reserve(FIXED_ASCII_ENTRY_SIZE);
    for (int32_t c = 0; c < 128; ++c) {
        // A list shorter than 128 still yields a full entry, since the absent glyphs are written
        // as blank records.
        const GlyphBitmap* g = c < static_cast<int32_t>(glyphs.size()) ? &glyphs[c] : nullptr;
        for (int32_t pair = 0; pair < 8; ++pair) {
            uint32_t word = 0;
            for (int32_t half = 0; half < 2; ++half) {
                const int32_t row = pair * 2 + half;
                uint32_t bits = 0;
                for (int32_t x = 0; x < 16; ++x)
                    if (g && g->at(x, row)) bits |= 0x8000u >> x;
                // The even row goes in the low half and the odd row in the high half. A pixel at x
                // = 3 in row 5 is 0x1000 in its row, and so 0x10000000 in the word for pair 2.
                word |= bits << (16 * half);
            }
            put_u32_le(out, word);
        }
    }
    return out;
}

std::vector<uint8_t> encode_proportional_entry(const std::vector<GlyphBitmap>& glyphs) {
    std::vector<uint8_t> out;
    out.reserve(PROPORTIONAL_ENTRY_SIZE);
    for (int32_t c = 0; c < 128; ++c) {
        const GlyphBitmap* g = c < static_cast<int32_t>(glyphs.size()) ? &glyphs[c] : nullptr;
        // A glyph 40 wide is stored as 32 and loses its right-hand columns. An absent glyph gets
        // width 0, which also keeps the pixel loop below from touching the null pointer.
        const int32_t width = g ? std::clamp(g->width(), 0, MAX_PROPORTIONAL_WIDTH) : 0;
        put_u32_le(out, static_cast<uint32_t>(width));
        for (int32_t row = 0; row < 16; ++row) {
            uint32_t bits = 0;
            for (int32_t x = 0; x < width; ++x)
                if (g->at(x, row)) bits |= 0x80000000u >> x;
            put_u32_le(out, bits);
        }
    }
    return out;
}

std::vector<uint8_t> encode_glyph_entry(const std::vector<CodedGlyph>& glyphs, int32_t size) {
    if (size != 16 && size != 48) throw std::invalid_argument("glyph entries are 16 or 48 pixels");
    if (glyphs.size() > MAX_GLYPH_RECORDS) throw std::invalid_argument("more than 8192 glyph records");
    // 32 bytes at size 16 and 288 at size 48, matching the record sizes in the header without
    // their two code bytes.
    const size_t bitmap_bytes = static_cast<size_t>(size) * size / 8;
    std::vector<uint8_t> out;
    out.reserve(glyphs.size() * (2 + bitmap_bytes));
    for (const CodedGlyph& glyph : glyphs) {
        out.push_back(static_cast<uint8_t>(glyph.code));
        out.push_back(static_cast<uint8_t>(glyph.code >> 8));
        // Rows are whole bytes at both sizes, so the bit stream is simply the
        // rows one after another, leftmost pixel in the top bit.
        for (int32_t y = 0; y < size; ++y) {
            for (int32_t xb = 0; xb < size; xb += 8) {
                uint8_t byte = 0;
                for (int32_t i = 0; i < 8; ++i)
                    if (glyph.bitmap.at(xb + i, y)) byte |= static_cast<uint8_t>(0x80 >> i);
                out.push_back(byte);
            }
        }
    }
    return out;
}

}  // namespace fontbuild
