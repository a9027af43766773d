// The game archive the build wrote into the run folder, read through the
// game's own loaders: every picture decodes, with nothing to complain of.
#include <gtest/gtest.h>

#ifdef QUELMOOR_HAVE_ARCHIVES

#include <string>

#include "font_fixtures.h"
#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "platform/shade_picture.h"

namespace {

TEST(BuiltGameArchive, every_picture_and_the_shade_bank_decode_without_a_complaint) {
  // Settings such as the one that turns alpha off change how pictures are prepared, so values left
  // by an earlier test must not reach the loaders.
  reset_settings();
  const int before = Image::live_surface_count();
  ASSERT_TRUE(g_game_archive.load((std::string(QUELMOOR_RUN_DIR) + "/bzl.wad").c_str()));
  EXPECT_EQ(g_game_archive.count(), GAME_ARCHIVE_ENTRY_COUNT);
  // Loading carries on past a bad entry and reports it on stderr, so the captured text is checked
  // as well as the pictures. Capturing starts after the archive is opened and covers the decoding
  // alone.
  testing::internal::CaptureStderr();
  load_game_graphics();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // x4 is enlarged from x2, which is enlarged from the picture, so a filled x4 vouches for all
  // three.
  for (const EnlargedImage& e : g_enlarged_pictures) EXPECT_FALSE(e.x4.empty());
  for (const MirroredImage& s : g_sprites) EXPECT_FALSE(s.mirrored.empty());
  for (const MirroredImage& s : g_actor_sprites) EXPECT_FALSE(s.mirrored.empty());
  for (const OpaqueImage& t : g_tile_pictures) {
    EXPECT_EQ(t.width(), 40);
    EXPECT_EQ(t.height(), 40);
  }
  for (auto& frames : g_animations8)
    for (const AlphaImage& f : frames) EXPECT_FALSE(f.empty());
  for (auto& frames : g_animations2)
    for (const AlphaImage& f : frames) EXPECT_FALSE(f.empty());
  for (auto& frames : g_animations4)
    for (const AlphaImage& f : frames) EXPECT_FALSE(f.empty());
  for (auto& pose : g_shade_bank.sprites)
    for (const ShadedSprite& s : pose) EXPECT_FALSE(s.empty());
  for (const HalfSizeSprite& s : g_shade_bank.small) EXPECT_FALSE(s.b.empty());
  close_game_archive();
  // Closing the archive must also free the decoded pictures, which brings the count back to its
  // value before loading.
  EXPECT_EQ(Image::live_surface_count(), before);
}

}  // namespace

#endif
