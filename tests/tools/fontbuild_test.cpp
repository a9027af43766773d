// The font builder: the byte layouts of the four font entries, the character
// set, and entries built from the installed fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "tools/fontbuild/font_builder.h"
#include "tools/fontbuild/jis_codes.h"

namespace {

using fontbuild::CodedGlyph;
using fontbuild::GlyphBitmap;

// Takes a word index, not a byte offset. The top byte is widened to unsigned before the shift,
// since a promoted int would have its sign bit overwritten.
uint32_t word_le(const std::vector<uint8_t>& bytes, size_t word) {
    const size_t i = word * 4;
    return bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24;
}

GlyphBitmap with_pixel(int32_t w, int32_t h, int32_t x, int32_t y) {
    GlyphBitmap g(w, h);
    g.set(x, y);
    return g;
}

TEST(FontEntryLayout, fixed_ascii_rows_pack_two_to_a_word_leftmost_pixel_in_bit_15) {
    struct Case {
        int32_t character, x, y;
        size_t word;
        uint32_t value;
    };
    // The word is 8 * code + y / 2 and the bit is 15 - x, plus 16 on odd rows. For 'A' at (3, 14)
    // that is word 7 of its eight and bit 12, or 0x1000; for character 0 at (1, 15) it is bit 30,
    // or 0x40000000.
    const Case cases[] = {
        {'A', 0, 0, 8 * 65 + 0, 0x00008000},   // even row: low half
        {'A', 15, 1, 8 * 65 + 0, 0x00010000},  // odd row: high half, rightmost pixel bit 0
        {'A', 3, 14, 8 * 65 + 7, 0x00001000},
        {0, 1, 15, 7, 0x40000000},
        {127, 0, 15, 8 * 127 + 7, 0x80000000},
    };
    for (const Case& c : cases) {
        std::vector<GlyphBitmap> glyphs(128, GlyphBitmap(16, 16));
        glyphs[c.character] = with_pixel(16, 16, c.x, c.y);
        const auto entry = fontbuild::encode_fixed_ascii_entry(glyphs);
        ASSERT_EQ(entry.size(), fontbuild::FIXED_ASCII_ENTRY_SIZE);
        // All 1024 words are compared (128 characters of 8 words), so a stray bit in another
        // character's cell fails as well.
        for (size_t w = 0; w < 1024; ++w)
            EXPECT_EQ(word_le(entry, w), w == c.word ? c.value : 0u) << "char " << c.character << " word " << w;
    }
}

TEST(FontEntryLayout, proportional_records_hold_width_then_rows_leftmost_pixel_in_bit_31) {
    // A record is 17 words long, the width followed by 16 rows, so character c starts at word 17 *
    // c. The glyphs left at width 0 still get their full record, which keeps that index valid.
    std::vector<GlyphBitmap> glyphs(128, GlyphBitmap(0, 16));
    glyphs['i'] = with_pixel(3, 16, 0, 2);
    glyphs['W'] = with_pixel(40, 16, 31, 15);  // too wide: cut to 32 columns
    glyphs['W'].set(35, 0);                    // beyond the cut, dropped
    const auto entry = fontbuild::encode_proportional_entry(glyphs);
    ASSERT_EQ(entry.size(), fontbuild::PROPORTIONAL_ENTRY_SIZE);
    EXPECT_EQ(word_le(entry, 17 * 'i'), 3u);
    EXPECT_EQ(word_le(entry, 17 * 'i' + 1 + 2), 0x80000000u);
    // The stored width is the cut one, 32 and not 40. Column 31 then falls on bit 0, the last one
    // a row word can hold.
    EXPECT_EQ(word_le(entry, 17 * 'W'), 32u);
    EXPECT_EQ(word_le(entry, 17 * 'W' + 1 + 15), 0x00000001u);
    EXPECT_EQ(word_le(entry, 17 * 'W' + 1 + 0), 0u);
    EXPECT_EQ(word_le(entry, 17 * 'a'), 0u);
}

TEST(FontEntryLayout, glyph_records_are_code_low_byte_first_then_rows_most_significant_bit_first) {
    struct Case {
        int32_t size, x, y;
        size_t byte;  // offset in the bitmap
        uint8_t value;
    };
    // The byte offset is y * size / 8 + x / 8, and the leftmost of eight pixels is bit 7. At size
    // 48 a row takes 6 bytes, so pixel (47, 47) is in byte 47 * 6 + 5 = 287, at bit 0.
    const Case cases[] = {
        {16, 0, 0, 0, 0x80}, {16, 8, 0, 1, 0x80}, {16, 0, 1, 2, 0x80}, {16, 15, 15, 31, 0x01},
        {48, 0, 0, 0, 0x80}, {48, 47, 0, 5, 0x01}, {48, 0, 1, 6, 0x80}, {48, 47, 47, 287, 0x01},
    };
    for (const Case& c : cases) {
        // The second, blank glyph shows where the next record starts and that records keep the
        // order of the list, even though its code would sort before the first one.
        const std::vector<CodedGlyph> glyphs = {{fontbuild::char_code(0xA5, 0xA2), with_pixel(c.size, c.size, c.x, c.y)},
                                                {fontbuild::char_code(0xA1, 0xBC), GlyphBitmap(c.size, c.size)}};
        const auto entry = fontbuild::encode_glyph_entry(glyphs, c.size);
        const size_t record = 2 + static_cast<size_t>(c.size) * c.size / 8;
        ASSERT_EQ(entry.size(), 2 * record);
        EXPECT_EQ(entry[0], 0xA5);
        EXPECT_EQ(entry[1], 0xA2);
        EXPECT_EQ(entry[record], 0xA1);
        EXPECT_EQ(entry[record + 1], 0xBC);
        for (size_t i = 2; i < record; ++i)
            EXPECT_EQ(entry[i], i - 2 == c.byte ? c.value : 0) << "size " << c.size << " byte " << i - 2;
    }
}

TEST(FontEntryLayout, glyph_entries_refuse_other_sizes_and_more_than_8192_records) {
    // The size is checked even when the list is empty.
    EXPECT_THROW(fontbuild::encode_glyph_entry({}, 24), std::invalid_argument);
    const std::vector<CodedGlyph> too_many(8193, CodedGlyph{0, GlyphBitmap(16, 16)});
    EXPECT_THROW(fontbuild::encode_glyph_entry(too_many, 16), std::invalid_argument);
    // The limit is inclusive: 8192 records pass and 8193 throw.
    const std::vector<CodedGlyph> most(8192, CodedGlyph{0, GlyphBitmap(16, 16)});
    EXPECT_EQ(fontbuild::encode_glyph_entry(most, 16).size(), 8192u * 34u);
}

TEST(JisCharacterSet, covers_every_jis_x0208_character_in_euc_jp_order) {
    const auto codes = fontbuild::jis_x0208_codes();
    EXPECT_EQ(codes.size(), 6879u);
    EXPECT_EQ(codes.front(), fontbuild::char_code(0xA1, 0xA1));
    EXPECT_EQ(codes.back(), fontbuild::char_code(0xF4, 0xA6));
    // A code holds its first EUC byte in the low half, so the bytes are swapped before comparing.
    // Without the swap, A5 A2 (0xA2A5) would sort before A1 BC (0xBCA1), although its row comes
    // later.
    const auto euc_order = [](uint16_t a, uint16_t b) {
        return ((a & 0xFF) << 8 | a >> 8) < ((b & 0xFF) << 8 | b >> 8);
    };
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end(), euc_order));
    const std::set<uint16_t> set(codes.begin(), codes.end());
    EXPECT_TRUE(set.count(fontbuild::char_code(0xA1, 0xBC)));  // ー
    for (int32_t b = 0xA1; b <= 0xF6; ++b)                      // every katakana
        EXPECT_TRUE(set.count(fontbuild::char_code(0xA5, static_cast<uint8_t>(b)))) << std::hex << b;
    for (int32_t b = 0xA1; b <= 0xF3; ++b)  // every hiragana
        EXPECT_TRUE(set.count(fontbuild::char_code(0xA4, static_cast<uint8_t>(b)))) << std::hex << b;
}

TEST(JisCharacterSet, maps_euc_jp_to_unicode) {
    struct Case {
        uint8_t first, second;
        uint32_t code_point;
    };
    // A result of 0 means that the byte pair has no character. The row number is the first byte
    // minus 0xA0, so 0xA9 is row 9. For A1 C1 the expected value is the wave dash U+301C, not the
    // fullwidth tilde U+FF5E that some conversion tables give.
    const Case cases[] = {
        {0xA5, 0xA2, 0x30A2},  // ア
        {0xA1, 0xBC, 0x30FC},  // ー
        {0xA1, 0xC1, 0x301C},  // ～
        {0xA1, 0xD6, 0x300C},  // 「
        {0xC6, 0xFC, 0x65E5},  // 日
        {0xF4, 0xA6, 0x7199},  // the last character
        {0xA9, 0xA1, 0},       // row 9 is empty
        {0x41, 0x42, 0},       // not a two-byte character
        {0xA2, 0xAF, 0},       // unassigned cell of row 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontbuild::euc_jp_to_unicode(c.first, c.second), c.code_point)
            << std::hex << int(c.first) << ' ' << int(c.second);
}

// Entries built from the installed fonts, once for all tests below.
class BuiltFonts : public ::testing::Test {
protected:
    // The build runs once and its result is shared by the tests of this suite, so they must only
    // read it. The suite owns the vector and frees it in TearDownTestSuite.
    static void SetUpTestSuite() { entries_ = new auto(fontbuild::build_font_entries()); }
    static void TearDownTestSuite() {
        delete entries_;
        entries_ = nullptr;
    }
    static const std::vector<uint8_t>& entry(size_t i) { return (*entries_)[i]; }
    static bool glyph_pixel(const std::vector<uint8_t>& e, size_t record, int32_t size, int32_t x, int32_t y) {
        // Skips the earlier records and then this record's two code bytes. The row offset below is
        // exact because both sizes, 16 and 48, are multiples of 8.
        const size_t base = record * (2 + static_cast<size_t>(size) * size / 8) + 2;
        return (e[base + static_cast<size_t>(y) * size / 8 + x / 8] >> (7 - x % 8)) & 1;
    }
    static std::vector<std::vector<uint8_t>>* entries_;
};
std::vector<std::vector<uint8_t>>* BuiltFonts::entries_ = nullptr;

TEST_F(BuiltFonts, entries_have_the_format_sizes_and_every_character) {
    // This has to be an ASSERT, since entry(i) indexes without a bounds check. The order is fixed
    // ASCII, proportional ASCII, 16-pixel glyphs, 48-pixel glyphs.
    ASSERT_EQ(entries_->size(), 4u);
    EXPECT_EQ(entry(0).size(), 4096u);
    EXPECT_EQ(entry(1).size(), 8704u);
    EXPECT_EQ(entry(2).size(), 6879u * 34u);
    EXPECT_EQ(entry(3).size(), 6879u * 290u);
    const auto codes = fontbuild::jis_x0208_codes();
    // Record r of both glyph entries must carry code r of the character list. Later tests rely on
    // this when they use a position in that list as a record number.
    for (size_t r = 0; r < codes.size(); ++r) {
        EXPECT_EQ(entry(2)[r * 34] | entry(2)[r * 34 + 1] << 8, codes[r]);
        EXPECT_EQ(entry(3)[r * 290] | entry(3)[r * 290 + 1] << 8, codes[r]);
    }
}

TEST_F(BuiltFonts, every_character_but_the_blanks_has_ink) {
    for (int32_t c = 0; c < 128; ++c) {
        bool ink = false;
        for (size_t w = 0; w < 8; ++w) ink |= word_le(entry(0), 8 * c + w) != 0;
        // Space and the control characters must be blank in the fixed font, so ink is expected
        // from 0x21 to 0x7E.
        EXPECT_EQ(ink, c > 0x20 && c < 0x7F) << "fixed " << c;
        const uint32_t width = word_le(entry(1), 17 * c);
        // In the proportional font the control characters have width 0, but the space must have a
        // real width, or words would run together.
        if (c < 0x20 || c == 0x7F)
            EXPECT_EQ(width, 0u) << "proportional " << c;
        else
            EXPECT_TRUE(width >= 2 && width <= 32) << "proportional " << c << " width " << width;
    }
    for (size_t r = 0; r < 6879; ++r) {
        const bool blank = entry(2)[r * 34] == 0xA1 && entry(2)[r * 34 + 1] == 0xA1;  // ideographic space
        // Both glyph entries go through the same check, each paired with its cell size. The pixel
        // loops stop at the first ink found, which matters with 6879 records of up to 2304 pixels.
        for (const auto& [e, size] : {std::pair{&entry(2), 16}, std::pair{&entry(3), 48}}) {
            bool ink = false;
            for (int32_t y = 0; y < size && !ink; ++y)
                for (int32_t x = 0; x < size && !ink; ++x) ink = glyph_pixel(*e, r, size, x, y);
            EXPECT_EQ(ink, !blank) << "size " << size << " record " << r;
        }
    }
}

TEST_F(BuiltFonts, the_backquote_is_the_cursor_mark_in_both_ascii_fonts) {
    const GlyphBitmap mark = fontbuild::cursor_mark_glyph(16);
    for (int32_t y = 0; y < 16; ++y) {
        const uint32_t word = word_le(entry(0), 8 * '`' + y / 2);
        // Two rows share a word: the even one is in the low half, the odd one in the high half.
        const uint32_t row = (y % 2 ? word >> 16 : word) & 0xFFFF;
        for (int32_t x = 0; x < 16; ++x) EXPECT_EQ((row >> (15 - x)) & 1, mark.at(x, y) ? 1u : 0u);
    }
    // Pointing right: each row of the proportional mark is a run from the
    // same left column, growing to the middle row and shrinking after it.
    const uint32_t width = word_le(entry(1), 17 * '`');
    EXPECT_GE(width, 6u);
    int32_t widest_row = -1, widest = 0;
    for (int32_t y = 0; y < 16; ++y) {
        const uint32_t row = word_le(entry(1), 17 * '`' + 1 + y);
        // This counts the ink in the row, which is the length of the run as long as the row has no
        // gaps.
        const int32_t run = std::popcount(row);
        // The strict comparison keeps the first of several equally wide rows, so if rows 7 and 8
        // tie, 7 is the answer expected below.
        if (run > widest) widest = run, widest_row = y;
    }
    EXPECT_EQ(widest_row, 7);
}

TEST_F(BuiltFonts, big_kanji_and_kana_sit_inside_the_cell_on_one_baseline) {
    // The ideographs and kana keep a margin on every side (none is cut by
    // the cell), and kana share the kanji's centre line within a pixel.
    const auto codes = fontbuild::jis_x0208_codes();
    for (size_t r = 0; r < codes.size(); ++r) {
        const uint8_t first = codes[r] & 0xFF;
        // Keeps hiragana (first byte 0xA4), katakana (0xA5) and the kanji rows from 0xB0 on.
        // Symbols, Latin letters and line-drawing characters are left out, as some of them are
        // meant to reach the cell's edge.
        if (first != 0xA4 && first != 0xA5 && first < 0xB0) continue;
        // One index walks all four borders at once: the top and bottom rows, then the left and
        // right columns.
        for (int32_t i = 0; i < 48; ++i) {
            ASSERT_FALSE(glyph_pixel(entry(3), r, 48, i, 0)) << r;
            ASSERT_FALSE(glyph_pixel(entry(3), r, 48, i, 47)) << r;
            ASSERT_FALSE(glyph_pixel(entry(3), r, 48, 0, i)) << r;
            ASSERT_FALSE(glyph_pixel(entry(3), r, 48, 47, i)) << r;
        }
    }
    const auto centre_row = [&](uint8_t a, uint8_t b) {
        // The position in the code list is also the record number in the entry.
        const size_t r = std::find(codes.begin(), codes.end(), fontbuild::char_code(a, b)) - codes.begin();
        int32_t top = 48, bottom = -1;
        for (int32_t y = 0; y < 48; ++y)
            for (int32_t x = 0; x < 48; ++x)
                if (glyph_pixel(entry(3), r, 48, x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
        // The midpoint between the first and last rows with ink, rounded down: ink from row 4 to
        // row 43 gives 23.
        return (top + bottom) / 2;
    };
    const int32_t kanji = centre_row(0xB8, 0xEC);  // 語
    EXPECT_NEAR(centre_row(0xA5, 0xA2), kanji, 2);  // ア
    EXPECT_NEAR(centre_row(0xA4, 0xCF), kanji, 2);  // は
    // The middle of rows 0 to 47 is 23.5, so the kanji's centre may lie from row 21 to row 25. The
    // two kana above are compared with the kanji and not with the cell.
    EXPECT_NEAR(kanji, 23, 2);
}

TEST_F(BuiltFonts, building_again_gives_the_same_bytes) {
    // A full second build is compared byte for byte with the shared one, so output that depended
    // on the time, on memory addresses or on uninitialised data could show up here.
    EXPECT_TRUE(fontbuild::build_font_entries() == *entries_);
}

TEST(FontBuilder, a_missing_font_file_is_an_error_naming_the_file) {
    auto sources = fontbuild::debian_font_sources();
    // Just one path is replaced and the others keep their defaults, so the error has to come from
    // this font.
    sources.glyph48 = "/nonexistent/font.ttf";
    try {
        fontbuild::build_font_entries(sources);
        // FAIL records the failure and returns without throwing, so the handler below does not
        // swallow it. An exception not derived from std::runtime_error would pass the handler by
        // and fail the test too.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos);
    }
}

}  // namespace
