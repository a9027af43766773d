// The game archive's pictures: decoding all 393 entries, the icon and pose
// tables, bad entries, and freeing everything between games.
#include <gtest/gtest.h>


#include "font_fixtures.h"
#include "platform/archive.h"
#include "platform/game_graphics.h"
#include "platform/shade_picture.h"
#include "support/scratch_dir.h"
#include "tools/codec/shade_encoder.h"
#include "tools/codec/sprite_sheet_encoder.h"
#include "tools/codec/wad_writer.h"

namespace {

using font_fixtures::pixel_at;

uint32_t frames_of(uint32_t entry) {
  if (entry >= FIRST_ANIMATION4) return 4;
  if (entry >= FIRST_ANIMATION2) return 2;
  if (entry >= FIRST_ANIMATION8) return 8;
  return 1;
}

// Pixel (x, y) of frame f: red = entry / 2, green = entry % 2 * 128 + f,
// blue = x + 16 y, opaque.
uint32_t game_pixel(uint32_t entry, uint32_t f, uint32_t x, uint32_t y) {
  return 0xFF000000u | (entry / 2) << 16 | (entry % 2 * 128 + f) << 8 | (x + 16 * y);
}

constexpr uint32_t COMPANION_MARK = 0xFF204060;  // opaque companion pixel at (5, 5)

std::vector<uint8_t> sheet(uint32_t entry, uint32_t frames) {
  std::vector<uint32_t> pixels;
  for (uint32_t f = 0; f < frames; ++f)
    for (uint32_t y = 0; y < 2; ++y)
      for (uint32_t x = 0; x < 3; ++x) pixels.push_back(game_pixel(entry, f, x, y));
  return encode_sprite_sheet(3, 2, frames, pixels);
}

std::vector<uint8_t> companion() {
  std::vector<uint32_t> pixels(128 * 128, 0);
  pixels[5 * 128 + 5] = COMPANION_MARK;
  return encode_sprite_sheet(128, 128, 1, pixels);
}

// Samples of index 3 (dark) over the top-left 32 x 32 samples: 8 x 8 pixels.
std::vector<uint8_t> shade() {
  std::vector<uint8_t> samples(SHADE_SAMPLE_COUNT, 0);
  for (uint32_t y = 0; y < 32; ++y)
    for (uint32_t x = 0; x < 32; ++x) samples[y * SHADE_GRID_SIZE + x] = 3;
  return encode_shade_stream(samples);
}

std::vector<std::vector<uint8_t>> game_entries() {
  std::vector<std::vector<uint8_t>> entries;
  for (uint32_t e = 0; e < GAME_ARCHIVE_ENTRY_COUNT; ++e) {
    if (e >= FIRST_SHADE_COMPANION && e < FIRST_SHADE_PICTURE)
      entries.push_back(companion());
    else if (e >= FIRST_SHADE_PICTURE && e < FIRST_SPRITE)
      entries.push_back(shade());
    else
      entries.push_back(sheet(e, frames_of(e)));
  }
  return entries;
}

// Writes the archive into the working directory (the suite's ScratchDir).
std::string write_archive(const std::vector<std::vector<uint8_t>>& entries, const char* name) {
  const std::vector<uint8_t> bytes = pack_archive(entries);
  scratch::write_file(name, std::string(bytes.begin(), bytes.end()));
  return name;
}

// Every single-frame picture and every animation frame with its entry.
std::vector<std::pair<uint32_t, Image*>> game_images() {
  std::vector<std::pair<uint32_t, Image*>> all;
  const auto group = [&](uint32_t first, auto& images) {
    for (size_t i = 0; i < std::size(images); ++i) all.push_back({first + static_cast<uint32_t>(i), &images[i]});
  };
  group(0, g_enlarged_pictures);
  group(FIRST_PLAIN_PICTURE, g_plain_pictures);
  group(FIRST_SHADE_COMPANION, g_shade_companions);
  group(FIRST_SPRITE, g_sprites);
  group(FIRST_OBJECT_PICTURE, g_object_pictures);
  group(FIRST_ACTOR_SPRITE, g_actor_sprites);
  group(FIRST_EXTRA_PICTURE, g_extra_pictures);
  group(FIRST_TILE_PICTURE, g_tile_pictures);
  for (uint32_t i = 0; i < 69; ++i)
    for (auto& frame : g_animations8[i]) all.push_back({FIRST_ANIMATION8 + i, &frame});
  for (uint32_t i = 0; i < 13; ++i)
    for (auto& frame : g_animations2[i]) all.push_back({FIRST_ANIMATION2 + i, &frame});
  for (uint32_t i = 0; i < 3; ++i)
    for (auto& frame : g_animations4[i]) all.push_back({FIRST_ANIMATION4 + i, &frame});
  return all;
}

class GameGraphics : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new ScratchDir(false);
    path_ = new std::string(write_archive(game_entries(), "bzl.wad"));
  }
  static void TearDownTestSuite() {
    delete path_;
    path_ = nullptr;
    delete scratch_;
    scratch_ = nullptr;
  }
  void SetUp() override {
    reset_settings();
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    ASSERT_NE(canvas_, nullptr);
    g_canvas = g_canvas_surface = canvas_;
    surfaces_before_ = Image::live_surface_count();
  }
  void TearDown() override {
    close_game_archive();
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
    EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
  }
  void start_game(const std::string& path) {
    ASSERT_TRUE(g_game_archive.load(path.c_str()));
    load_game_graphics();
  }

  static ScratchDir* scratch_;
  static std::string* path_;
  SDL_Surface* canvas_ = nullptr;
  int surfaces_before_ = 0;
};
ScratchDir* GameGraphics::scratch_ = nullptr;
std::string* GameGraphics::path_ = nullptr;

// Surfaces of one loaded game: 3 per enlarged picture, 2 per mirrored one,
// 1 per other picture or frame, and the shade bank's 78 sprites and 13
// half-size sprites with their mirrored forms.
constexpr int GAME_SURFACES = 9 * 3 + 4 + 6 + 118 * 2 + 49 + 14 * 2 + 2 + 100 + 69 * 8 + 13 * 2 + 3 * 4 + (78 + 13) * 2;

TEST_F(GameGraphics, load_close_and_load_again_leave_only_the_second_games_surfaces) {
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(testing::Message() << "game " << game + 1);
    start_game(*path_);
    EXPECT_EQ(g_game_graphics_loaded, 1u);
    EXPECT_EQ(Image::live_surface_count() - surfaces_before_, GAME_SURFACES);
    for (auto [entry, image] : game_images()) ASSERT_FALSE(image->empty()) << "entry " << entry;
    for (const EnlargedImage& e : g_enlarged_pictures) {
      EXPECT_EQ(e.x2.width(), 6);
      EXPECT_EQ(e.x4.height(), 8);
    }
    for (int pose = 0; pose < 6; ++pose)
      for (int colour = 0; colour < 13; ++colour) ASSERT_FALSE(g_shade_bank.sprites[pose][colour].empty());
    close_game_archive();
    EXPECT_EQ(g_game_graphics_loaded, 0u);
    EXPECT_EQ(g_game_archive.count(), 0u);
    EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
    for (auto [entry, image] : game_images()) ASSERT_TRUE(image->empty()) << "entry " << entry;
  }
}

TEST_F(GameGraphics, pictures_hold_their_own_entry_and_frames_in_order) {
  start_game(*path_);
  EXPECT_EQ(pixel_at(g_tile_pictures[0].surface(), 2, 1) & 0xFFFFFF, game_pixel(208, 0, 2, 1) & 0xFFFFFF);
  EXPECT_EQ(pixel_at(g_object_pictures[48].surface(), 0, 0), game_pixel(191, 0, 0, 0));
  EXPECT_EQ(pixel_at(g_animations8[68][7].surface(), 1, 1), game_pixel(376, 7, 1, 1));
  EXPECT_EQ(pixel_at(g_animations2[12][1].surface(), 0, 0), game_pixel(389, 1, 0, 0));
  EXPECT_EQ(pixel_at(g_animations4[2][3].surface(), 2, 0), game_pixel(392, 3, 2, 0));
  // Each shade pose lies under its own companion, decoded before it: the
  // companion's opaque pixel shows through the shade, the dark shade
  // elsewhere in its square, and the companion's transparency outside.
  for (int pose = 0; pose < 6; ++pose) {
    SDL_Surface* s = g_shade_bank.sprites[pose][8].surface();
    EXPECT_EQ(pixel_at(s, 5, 5), COMPANION_MARK) << pose;
    EXPECT_EQ(pixel_at(s, 1, 1), 0xFF860000u) << pose;
    EXPECT_EQ(pixel_at(s, 20, 20) >> 24, 0u) << pose;
  }
}

TEST_F(GameGraphics, icons_and_poses_are_proxies_of_their_sprites) {
  start_game(*path_);
  EXPECT_EQ(g_item_icons[0], &g_sprites[69 - FIRST_SPRITE].proxy) << "no icon of its own: item 6's";
  EXPECT_EQ(g_item_icons[6], g_item_icons[0]);
  EXPECT_EQ(g_item_icons[51], g_item_icons[0]);
  EXPECT_EQ(g_item_icons[3], &g_sprites[78 - FIRST_SPRITE].proxy);
  EXPECT_EQ(g_item_icons[84], &g_sprites[131 - FIRST_SPRITE].proxy);
  int defaults = 0;
  for (DrawProxy* icon : g_item_icons) defaults += icon == g_item_icons[0];
  EXPECT_EQ(defaults, 85 - 68 + 1);
  for (uint32_t pose = 0; pose < 6; ++pose) EXPECT_EQ(g_pose_sprites[pose], &g_sprites[137 + pose - FIRST_SPRITE].proxy);
  // Through the proxy a caller draws the pose as decoded, through other()
  // mirrored.
  g_pose_sprites[2]->draw(0, 0);
  g_pose_sprites[2]->other()->draw(0, 10);
  EXPECT_EQ(pixel_at(canvas_, 0, 0) & 0xFFFFFF, game_pixel(139, 0, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(pixel_at(canvas_, 0, 10) & 0xFFFFFF, game_pixel(139, 0, 2, 0) & 0xFFFFFF);
}

TEST_F(GameGraphics, a_bad_entry_stays_empty_and_loading_goes_on) {
  auto entries = game_entries();
  entries[320] = sheet(320, 7);            // an eight-frame animation one frame short
  entries[100] = {3, 0, 0, 0, 2};          // a sheet cut off in its header
  entries[FIRST_SHADE_PICTURE + 1] = {0, 0, 0};  // a shade picture shorter than 6 bytes
  entries.resize(390);                     // the four-frame animations are missing
  testing::internal::CaptureStderr();
  start_game(write_archive(entries, "game_graphics_bad.wad"));
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("Not enough frames.  first:0 requested count:8 actual count:7"), std::string::npos);
  for (auto [entry, image] : game_images()) {
    const bool bad = entry == 320 || entry == 100 || entry >= FIRST_ANIMATION4;
    ASSERT_EQ(image->empty(), bad) << "entry " << entry;
  }
  for (int colour = 0; colour < 13; ++colour) {
    EXPECT_TRUE(g_shade_bank.sprites[1][colour].empty());
    EXPECT_FALSE(g_shade_bank.sprites[2][colour].empty());
  }
}

}  // namespace
