// The interface archive the build wrote into the run folder, read through
// the game's own loaders: all 35 entries, every font table full, every
// picture and sprite-set piece present.
#include <gtest/gtest.h>

#ifdef QUELMOOR_HAVE_ARCHIVES

#include <string>

#include "font_fixtures.h"
#include "learning/item_key.h"
#include "platform/archive.h"
#include "platform/font.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "tools/fontbuild/jis_codes.h"

namespace {

class BuiltUiArchive : public font_fixtures::TextCanvasTest {
 protected:
  void SetUp() override {
    TextCanvasTest::SetUp();
    testing::internal::CaptureStderr();
    opened_ = open_ui_archive((std::string(QUELMOOR_RUN_DIR) + "/mvh.wad").c_str());
    if (opened_) {
      load_ui_graphics();
      fonts_ = load_fonts();
    }
    messages_ = testing::internal::GetCapturedStderr();
  }
  void TearDown() override {
    close_ui_archive();
    TextCanvasTest::TearDown();
  }
  bool opened_ = false, fonts_ = false;
  std::string messages_;
};

// Written forms tell kanji from kana by the loaded 16-dot font: 一 (B0 EC)
// has a glyph, and つ (A4 C4) is kana, not a kanji.
TEST_F(BuiltUiArchive, the_loaded_font_tells_the_kanji_of_a_written_form) {
  ASSERT_TRUE(fonts_) << messages_;
  const char one_thing[] = "\xb0\xec\xa4\xc4";
  char buffer[3];
  EXPECT_EQ(count_kanji(one_thing, g_glyph16_test), 1);
  EXPECT_STREQ(kanji_at(one_thing, 0, buffer, g_glyph16_test), "\xb0\xec");
  EXPECT_EQ(count_kana(one_thing, g_glyph16_test), 1);
}

TEST_F(BuiltUiArchive, holds_35_entries_that_load_without_a_complaint) {
  ASSERT_TRUE(opened_) << messages_;
  EXPECT_EQ(g_ui_archive.count(), UI_ARCHIVE_ENTRY_COUNT);
  EXPECT_TRUE(fonts_);
  EXPECT_EQ(messages_, "");
  EXPECT_FALSE(g_marker_picture.empty());
  EXPECT_EQ(g_title_picture.width(), 800);
  EXPECT_EQ(g_title_picture.height(), 600);
  for (auto& set : g_frame_tiles)
    for (AlphaImage& tile : set) {
      EXPECT_EQ(tile.width(), 16);
      EXPECT_EQ(tile.height(), 16);
    }
  for (uint32_t e = UI_FIRST_PANEL_ENTRY; e < UI_ARCHIVE_ENTRY_COUNT; ++e)
    EXPECT_FALSE(ui_panel_picture(e).empty()) << "entry " << e;
  UiSpriteSet set;
  for (Image* piece : {&set.balloon1.middle, &set.strips64[2].bottom, &set.strips48[4].top,
                       &set.reading_strips[1].middle, &set.wide_reading_strip.bottom,
                       &set.bottom_cell_strip.bottom, &set.top_cell_strip.top})
    EXPECT_FALSE(piece->empty());
}

TEST_F(BuiltUiArchive, every_jis_character_has_both_glyphs_and_ascii_is_complete) {
  ASSERT_TRUE(fonts_) << messages_;
  for (const uint16_t code : fontbuild::jis_x0208_codes()) {
    EXPECT_NE(g_glyph16[code], nullptr) << std::hex << code;
    EXPECT_NE(g_glyph48[code], nullptr) << std::hex << code;
  }
  for (int c = 0x21; c < 0x7F; ++c) {
    EXPECT_GT(g_font_set.width[c], 0) << c;
    EXPECT_FALSE(g_font_set.ascii16[c].empty()) << c;
  }
  // The outlined font has every katakana and the long vowel mark.
  for (int second = 0xA1; second <= 0xF6; ++second) {
    int bits = 0;
    for (uint32_t row : g_font_set.outlined[second]) bits += std::popcount(row);
    EXPECT_GT(bits, 0) << std::hex << second;
  }
}

}  // namespace

#endif
