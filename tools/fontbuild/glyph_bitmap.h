#pragma once
// One-bit glyph pictures and the byte layouts of the four font entries of
// the interface archive.
#include <cstdint>
#include <vector>

namespace fontbuild {

// A one-bit picture, rows top to bottom; a set pixel is ink.
class GlyphBitmap {
public:
    GlyphBitmap() = default;
    GlyphBitmap(int32_t width, int32_t height);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // Reads outside the picture answer false, writes outside it are dropped,
    // so renderers may place a glyph partly off the cell.
    bool at(int32_t x, int32_t y) const;
    void set(int32_t x, int32_t y, bool ink = true);
    bool empty() const;
    int32_t ink_count() const;
    bool operator==(const GlyphBitmap&) const = default;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> pixels_;
};

// A glyph of a two-byte font: the character's EUC-JP bytes read as a
// little-endian number (first byte low) and its bitmap.
struct CodedGlyph {
    uint16_t code = 0;
    GlyphBitmap bitmap;
};

inline uint16_t char_code(uint8_t first, uint8_t second) {
    return static_cast<uint16_t>(first | (second << 8));
}

constexpr uint32_t FIXED_ASCII_ENTRY_SIZE = 1024 * 4;
constexpr uint32_t PROPORTIONAL_ENTRY_SIZE = 128 * 17 * 4;
constexpr uint32_t GLYPH16_RECORD_SIZE = 2 + 32;
constexpr uint32_t GLYPH48_RECORD_SIZE = 2 + 288;
constexpr uint32_t MAX_GLYPH_RECORDS = 8192;
constexpr int32_t MAX_PROPORTIONAL_WIDTH = 32;

// Entry 0: 128 glyphs of 16x16 -> 1,024 little-endian words; row r of
// character c in word 8c + r/2 (even rows low half, odd rows high half),
// bit 15 the leftmost pixel. Missing or smaller glyphs leave blank rows.
std::vector<uint8_t> encode_fixed_ascii_entry(const std::vector<GlyphBitmap>& glyphs);

// Entry 1: 128 records of 17 little-endian words: the width (clamped to
// 0..32), then 16 rows with bit 31 the leftmost pixel. A glyph's width is
// its bitmap's width.
std::vector<uint8_t> encode_proportional_entry(const std::vector<GlyphBitmap>& glyphs);

// Entries 2 and 3: records of {little-endian code, size x size bits as one
// most-significant-first stream of big-endian words}; size is 16 or 48.
// At most 8,192 records are written; throws std::invalid_argument for
// another size or more glyphs.
std::vector<uint8_t> encode_glyph_entry(const std::vector<CodedGlyph>& glyphs, int32_t size);

}  // namespace fontbuild
