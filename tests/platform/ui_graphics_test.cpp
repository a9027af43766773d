// The interface archive: opening it, decoding its pictures, decoding them
// again after a mode change, and closing.
#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/font.h"
#include "platform/ui_graphics.h"
#include "ui_fixtures.h"

namespace {

using namespace ui_fixtures;
using font_fixtures::pixel_at;

// Every picture of entries 4..34 with its entry number.
std::vector<std::pair<uint32_t, Image*>> ui_images() {
  // These are pointers to the global images themselves, not copies, so one list serves to check
  // them before loading, after loading and after unloading. Entries 7 to 9 appear eight times
  // each, once for each tile.
  std::vector<std::pair<uint32_t, Image*>> all = {{4, &g_marker_picture}, {5, &g_title_picture}, {6, &g_swoop_picture}};
  for (uint32_t s = 0; s < 3; ++s)
    for (uint32_t i = 0; i < 8; ++i) all.push_back({7 + s, &g_frame_tiles[s][i]});
  for (uint32_t e = 10; e < 35; ++e) all.push_back({e, &ui_panel_picture(e)});
  return all;
}

// Each test gets a fresh canvas and reset settings. TearDown closes everything and then compares
// the live surface count with the one from SetUp, so a test that leaks a picture fails even if its
// own checks pass.
class UiGraphics : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    ASSERT_NE(canvas_, nullptr);
    g_canvas = g_canvas_surface = canvas_;
    surfaces_before_ = Image::live_surface_count();
  }
  void TearDown() override {
    close_ui_archive();
    g_font_set.free_images();
    // The globals are cleared before the surface is freed, so neither is left pointing at released
    // memory.
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
    EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
  }
  // A failed ASSERT here returns from this helper only; the calling test still runs on and fails
  // at its later checks.
  void open(const std::vector<std::vector<uint8_t>>& entries) {
    ASSERT_TRUE(open_ui_archive(write_archive(entries, "ui_graphics_test.wad").c_str()));
  }

  // As a member it exists before SetUp and outlasts TearDown, so the archive file is written
  // inside it and closed before it goes away.
  ScratchDir scratch_{false};
  SDL_Surface* canvas_ = nullptr;
  int surfaces_before_ = 0;
};

TEST_F(UiGraphics, opening_refuses_a_missing_or_incomplete_archive) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(open_ui_archive());  // no mvh.wad in the working directory
  const std::string missing = testing::internal::GetCapturedStderr();
  EXPECT_NE(missing.find("'mvh.wad' is missing"), std::string::npos) << missing;

  auto entries = ui_entries();
  // 34 entries remain, one short of the required 35.
  entries.pop_back();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(open_ui_archive(write_archive(entries, "ui_short.wad").c_str()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("is incomplete"), std::string::npos);
  EXPECT_EQ(g_ui_archive.count(), 0u) << "an incomplete archive is not kept";

  // Written under the default name, so the call without an argument that failed above now
  // succeeds. It also shows that the two refusals do not block a later opening.
  write_archive(ui_entries(), "mvh.wad");
  EXPECT_TRUE(open_ui_archive());
  EXPECT_EQ(g_ui_archive.count(), 35u);
}

TEST_F(UiGraphics, loading_decodes_every_picture_and_the_fonts_read_through_the_entry_reader) {
  open(ui_entries());
  load_ui_graphics();
  EXPECT_EQ(g_ui_graphics_loaded, 1u);
  ASSERT_TRUE(load_fonts());
  EXPECT_NE(g_glyph16[font_fixtures::KATA_A], nullptr);
  EXPECT_EQ(g_font_set.width['A'], 5);

  for (auto [entry, image] : ui_images()) {
    SCOPED_TRACE(testing::Message() << "entry " << entry);
    const PictureSize size = ui_picture_size(entry);
    ASSERT_FALSE(image->empty());
    EXPECT_EQ(image->width(), static_cast<int>(size.w));
    EXPECT_EQ(image->height(), static_cast<int>(size.h));
    // The title picture is opaque; every other one keeps its alpha.
    EXPECT_EQ(image->surface()->format->Amask != 0, entry != 5);
  }
  // Frame i of a tile set is the entry's frame i.
  for (uint32_t s = 0; s < 3; ++s)
    for (uint32_t i = 0; i < 8; ++i) {
      EXPECT_EQ(g_frame_tile_tables[s][i], &g_frame_tiles[s][i]);
      // For s = 1 and i = 2 this expects entry 8, frame 2: alpha 0x80 + 5, red 8 + 80 = 88, green
      // 2, blue 3, which is 0x85580203. A tile taken from the wrong frame would differ in red by a
      // multiple of 40.
      EXPECT_EQ(pixel_at(g_frame_tiles[s][i].surface(), 3, 2), ui_pixel(7 + s, i, 3, 2));
    }
  // The last pixel of the 160x100 sheet: alpha is 0x80 + 258 % 128 = 0x82, so the value is
  // 0x820E639F. A wrong width or row length would show here.
  EXPECT_EQ(pixel_at(ui_panel_picture(14).surface(), 159, 99), ui_pixel(14, 0, 159, 99));
}

TEST_F(UiGraphics, mode_changes_decode_again_leaving_exactly_one_surface_per_picture) {
  open(ui_entries());
  reload_ui_graphics();  // before loading: nothing happens
  for (auto [entry, image] : ui_images()) EXPECT_TRUE(image->empty()) << entry;
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_);

  load_ui_graphics();
  const int loaded = Image::live_surface_count();
  // Three single pictures, three sets of eight tiles, and entries 10 to 34 make 52 surfaces.
  EXPECT_EQ(loaded - surfaces_before_, 3 + 24 + 25);
  for (int i = 0; i < 10; ++i) {
    // A mode change reaches the pictures through the video layer's hook.
    ASSERT_NE(g_reload_ui_graphics_hook, nullptr);
    g_reload_ui_graphics_hook();
    // The count must stay level after each reload: a higher one means old surfaces were not freed,
    // a lower one that a picture was lost.
    ASSERT_EQ(Image::live_surface_count(), loaded) << "after reload " << i + 1;
  }
  for (auto [entry, image] : ui_images()) EXPECT_FALSE(image->empty()) << entry;

  unload_ui_graphics();
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
  reload_ui_graphics();
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_) << "unloaded pictures stay unloaded";
}

TEST_F(UiGraphics, a_bad_entry_stays_empty_and_loading_goes_on) {
  auto entries = ui_entries();
  // Frames 0 to 6 are whole, yet the check below expects all eight tiles of the set to be empty: a
  // set loads completely or not at all.
  entries[8] = ui_sheet(8, 7);               // a tile set one frame short
  entries[12] = {1, 0, 0, 0, 1, 0, 0, 0};    // a sheet cut off inside its header
  entries[20].clear();                       // an empty entry
  open(entries);
  testing::internal::CaptureStderr();
  load_ui_graphics();
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("Not enough frames.  first:0 requested count:8 actual count:7"), std::string::npos);
  for (auto [entry, image] : ui_images()) {
    const bool bad = entry == 8 || entry == 12 || entry == 20;
    EXPECT_EQ(image->empty(), bad) << "entry " << entry;
  }
}

TEST_F(UiGraphics, closing_frees_the_pictures_and_the_archive) {
  open(ui_entries());
  load_ui_graphics();
  // There is no unload call first, so closing has to release the pictures as well as the archive.
  close_ui_archive();
  EXPECT_EQ(g_ui_graphics_loaded, 0u);
  EXPECT_EQ(g_ui_archive.count(), 0u);
  EXPECT_EQ(Image::live_surface_count(), surfaces_before_);
  EXPECT_EQ(open_ui_entry(0).size(), 0u) << "a closed archive has no entries";
}

}  // namespace
