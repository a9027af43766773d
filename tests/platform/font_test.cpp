// Loading the font entries into the glyph tables and the font set.
#include <gtest/gtest.h>

#include "font_fixtures.h"
#include "platform/font.h"

namespace {

using namespace font_fixtures;

// Bitmap row r of an outlined glyph as a string of '#' and '.' for columns
// x0 .. x0 + n - 1.
std::string bitmap_row(const uint32_t (&bitmap)[32], int r, int x0, int n) {
  // Bit 31 is column 0, so x must stay within 0 to 31. A set bit at column 8, for example, is read
  // by shifting right by 23.
  std::string s;
  for (int x = x0; x < x0 + n; ++x) s += (bitmap[r] >> (31 - x)) & 1 ? '#' : '.';
  return s;
}

// Counts every set bit of the 32 rows. Used beside bitmap_row, it shows that nothing is lit
// outside the strip that was compared.
int set_bits(const uint32_t (&bitmap)[32]) {
  int n = 0;
  for (uint32_t row : bitmap) n += std::popcount(row);
  return n;
}

class FontLoading : public TextCanvasTest {};

TEST_F(FontLoading, glyph_tables_point_at_whole_records_with_the_last_of_a_code_winning) {
  // These are assertions rather than expectations because the lines below dereference the
  // pointers; a null entry has to end the test here.
  ASSERT_NE(g_glyph16[LONG_VOWEL], nullptr);
  ASSERT_NE(g_glyph16[KATA_A], nullptr);
  ASSERT_NE(g_glyph16[SUN], nullptr);
  EXPECT_EQ(g_glyph16[KATA_A]->code, KATA_A);
  EXPECT_EQ(g_glyph16[MOON], nullptr);
  EXPECT_EQ(g_glyph16[0xA4A5], nullptr) << "the cut-off last record is not a glyph";
  EXPECT_TRUE(glyph16_pixel(*g_glyph16[KATA_A], 0, 0));
  EXPECT_TRUE(glyph16_pixel(*g_glyph16[KATA_A], 15, 15));
  EXPECT_FALSE(glyph16_pixel(*g_glyph16[KATA_A], 1, 0));
  EXPECT_TRUE(glyph16_pixel(*g_glyph16[SUN], 1, 2));
  EXPECT_FALSE(glyph16_pixel(*g_glyph16[SUN], 9, 9)) << "the earlier record of the same code lost";

  // The two sizes fill separate tables: MOON exists only at 48x48 and KATA_A only at 16x16, so a
  // code found in one table says nothing about the other.
  ASSERT_NE(g_glyph48[MOON], nullptr);
  EXPECT_EQ(g_glyph48[KATA_A], nullptr);
  EXPECT_TRUE(glyph48_pixel(*g_glyph48[LONG_VOWEL], 4, 23));
  EXPECT_TRUE(glyph48_pixel(*g_glyph48[LONG_VOWEL], 43, 24));
  EXPECT_FALSE(glyph48_pixel(*g_glyph48[LONG_VOWEL], 44, 24));

  EXPECT_EQ(find_glyph16("\xa5\xa2"), g_glyph16[KATA_A]);
  EXPECT_EQ(find_glyph16("\xa5"), nullptr) << "a lead byte at the end of the text";
  EXPECT_EQ(find_glyph16("Ab"), nullptr);
}

TEST_F(FontLoading, at_most_8192_records_are_read) {
  auto entries = font_entries();
  std::vector<uint8_t> many;
  // The lead byte wraps past 0xFF from i = 7520 on, but 88 lead values times 94 second bytes still
  // give each record its own code. No later record can therefore replace an earlier one and blur
  // where reading stopped.
  for (int i = 0; i < 8200; ++i)
    put_glyph_record(many, static_cast<uint8_t>(0xB0 + i / 94), static_cast<uint8_t>(0xA1 + i % 94), 16, {});
  entries[2] = many;
  ASSERT_TRUE(load_entries(entries));
  // Must repeat the arithmetic of the loop above, or the checks would look up codes that were
  // never written.
  const auto code = [](int i) { return glyph_code(static_cast<uint8_t>(0xB0 + i / 94), static_cast<uint8_t>(0xA1 + i % 94)); };
  // Index 8191 is the 8192nd record and the last one read; index 8192 is the first one ignored.
  // The surplus does not make loading fail.
  EXPECT_NE(g_glyph16[code(8191)], nullptr);
  EXPECT_EQ(g_glyph16[code(8192)], nullptr);
}

TEST_F(FontLoading, outlined_bitmaps_centre_the_16x16_glyphs_in_32x32) {
  FontSet& f = g_font_set;
  // Centring adds (32 - 16) / 2 = 8 to both coordinates. The top row of 'A' has pixels in columns
  // 0, 1, 2 and 5, which land in row 8 at columns 8, 9, 10 and 13.
  EXPECT_EQ(bitmap_row(f.outlined['A'], 8, 6, 12), "..###..#....");
  EXPECT_EQ(set_bits(f.outlined['A']), 4);
  // ー from the 16x16 font, katakana by second byte; a katakana the 16x16
  // font lacks stays empty.
  EXPECT_EQ(bitmap_row(f.outlined[OUTLINED_LONG_VOWEL], 16, 8, 16), "..############..");
  EXPECT_EQ(set_bits(f.outlined[OUTLINED_LONG_VOWEL]), 12);
  // The katakana's only pixels are the corners (0, 0) and (15, 15), which move to (8, 8) and (23,
  // 23). Together they pin the offset at both ends of the glyph.
  EXPECT_EQ(bitmap_row(f.outlined[0xA2], 8, 8, 1), "#");
  EXPECT_EQ(bitmap_row(f.outlined[0xA2], 23, 23, 1), "#");
  EXPECT_EQ(set_bits(f.outlined[0xA2]), 2);
  EXPECT_EQ(set_bits(f.outlined[0xF3]), 0);
}

TEST_F(FontLoading, the_outline_is_the_four_neighbour_dilation) {
  // 'B' is one pixel at (7, 9): row 17, column 15 of its bitmap.
  const uint32_t(&ring)[32] = g_font_set.outline['B'];
  EXPECT_EQ(bitmap_row(ring, 16, 13, 5), "..#..");
  EXPECT_EQ(bitmap_row(ring, 17, 13, 5), ".###.");
  EXPECT_EQ(bitmap_row(ring, 18, 13, 5), "..#..");
  // Five bits are the pixel itself and its four direct neighbours. A dilation that included
  // diagonals would give nine.
  EXPECT_EQ(set_bits(ring), 5);
  EXPECT_EQ(set_bits(g_font_set.outline[' ']), 0);
}

TEST_F(FontLoading, ascii_images_are_white_on_black_and_half_width_pairs_give_greys) {
  Image& a16 = g_font_set.ascii16['A'];
  Image& a8 = g_font_set.ascii8['A'];
  ASSERT_EQ(a16.width(), 16);
  ASSERT_EQ(a8.width(), 8);
  ASSERT_EQ(a8.height(), 16);
  a16.draw(0, 0);
  // Drawn at x = 20, clear of the 16 columns the wide picture covers. Each narrow pixel is the
  // mean of two wide ones, so one white and one black give 255 / 2 = 127, or 0x7F.
  a8.draw(20, 0);
  EXPECT_EQ(picture(0, 0, 8, 2), (std::vector<std::string>{"###..#..", "........"}));
  // Columns (0, 1) both set, (2, 3) and (4, 5) one each, (6, 7) none.
  EXPECT_EQ(at(20, 0), 0xFFFFFFu);
  EXPECT_EQ(at(21, 0), 0x7F7F7Fu);
  EXPECT_EQ(at(22, 0), 0x7F7F7Fu);
  EXPECT_EQ(at(23, 0), 0u);
  EXPECT_EQ(at(20, 1), 0u);
}

TEST_F(FontLoading, proportional_widths_are_clamped_and_set_the_extremes) {
  FontSet& f = g_font_set;
  EXPECT_EQ(f.width[' '], 4);
  EXPECT_EQ(f.width['A'], 5);
  EXPECT_EQ(f.width['i'], 0);
  EXPECT_EQ(f.width['W'], 32) << "a width over 32 is cut to the 32-bit row";
  EXPECT_EQ(f.width[7], 0);
  EXPECT_EQ(f.widest, 32);
  // The zero width of 'i' does not count, otherwise the narrowest would be 0 rather than the 4 of
  // the space.
  EXPECT_EQ(f.narrowest, 4);
  EXPECT_EQ(f.proportional['A'].width(), 5);
  EXPECT_EQ(f.proportional['A'].height(), 16);
  EXPECT_TRUE(f.proportional['i'].empty());
  f.proportional['W'].draw(0, 0);
  EXPECT_EQ(at(31, 0), 0xFFFFFFu);
  EXPECT_EQ(at(30, 0), 0u);
}

TEST_F(FontLoading, bytes_without_an_ascii_glyph_answer_the_space) {
  FontSet& f = g_font_set;
  for (int byte : {0x80, 0xA4, 0xFF}) {
    // Addresses are compared, not pixels: the fallback hands out the space's own image and makes
    // no copy.
    EXPECT_EQ(&f.fixed_image(static_cast<uint8_t>(byte)), &f.ascii16[' ']);
    EXPECT_EQ(&f.half_width_image(static_cast<uint8_t>(byte)), &f.ascii8[' ']);
    EXPECT_EQ(&f.proportional_image(static_cast<uint8_t>(byte)), &f.proportional[' ']);
    EXPECT_EQ(f.proportional_width(static_cast<uint8_t>(byte)), 4);
  }
  EXPECT_EQ(&f.fixed_image('A'), &f.ascii16['A']);
}

TEST_F(FontLoading, reloading_keeps_one_surface_per_image) {
  // Taken while a font set is already loaded, so an equal count afterwards means each reload
  // released the surfaces it replaced.
  const int before = Image::live_surface_count();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(load_entries(font_entries()));
  EXPECT_EQ(Image::live_surface_count(), before);
}

TEST_F(FontLoading, a_missing_or_short_entry_fails_with_a_message) {
  struct Case {
    const char* name;
    size_t entry;
    size_t keep_bytes;
    const char* message;
  };
  const Case cases[] = {
      {"no 48x48 glyphs", 3, 0, "font entry 3"},
      {"48x48 shorter than a record", 3, 289, "font entry 3"},
      {"no 16x16 glyphs", 2, 0, "font entry 2"},
      {"short fixed font", 0, 4095, "font entry 0"},
      {"short proportional font", 1, 8703, "font entry 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto entries = font_entries();
    // Only one entry is cut in each case and the others stay as the fixture built them, so the
    // failure and its message can only come from that entry.
    entries[c.entry].resize(c.keep_bytes);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_entries(entries));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.message), std::string::npos);
  }
}

}  // namespace
