#pragma once
// A software canvas and solid test pictures put straight into the game
// picture globals the battle scene draws, so that what the scene drew where
// can be read back without the game archive.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/battle_presentation.h"
#include "platform/game_graphics.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/shade_picture.h"
#include "platform/video.h"
#include "shell/screen.h"
#include "world/player_state.h"

namespace scene_test {

inline constexpr uint32_t BACKGROUND_PIXEL = 0x00123456;

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    reset_player_state();
    g_random_seed = 1;
    g_ticks_per_step = 4;
    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    ASSERT_NE(canvas_, nullptr);
    g_canvas = g_canvas_surface = canvas_;
    SDL_FillRect(canvas_, nullptr, BACKGROUND_PIXEL);
  }
  void TearDown() override {
    for (Image* image : painted_) image->free();  // a mirrored image frees its mirror too
    painted_.clear();
    g_canvas = g_canvas_surface = nullptr;
    SDL_FreeSurface(canvas_);
    reset_player_state();
  }

  // Fills an image with one opaque colour (its left column a second colour
  // when `edge` is set, so that the mirrored copy can be told apart) and
  // makes it ready to draw.
  void paint(LoadableImage& image, int w, int h, uint32_t rgb, uint32_t edge = 0) {
    ASSERT_TRUE(image.allocate(w, h, true));
    uint32_t* pixels = image.pixels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels[y * image.row_length() + x] = 0xFF000000u | (x == 0 && edge ? edge : rgb);
    image.prepare();
    painted_.push_back(&image);
  }
  void paint_shade(int set, int colour, int w, int h, uint32_t rgb, uint32_t edge = 0) {
    paint(g_shade_bank.sprites[set][colour], w, h, rgb, edge);
  }
  void paint_object(uint32_t entry, int w, int h, uint32_t rgb) {
    paint(g_object_pictures[entry - FIRST_OBJECT_PICTURE], w, h, rgb);
  }
  void paint_sprite(uint32_t entry, int w, int h, uint32_t rgb, uint32_t edge = 0) {
    MirroredImage& image = entry >= FIRST_ACTOR_SPRITE ? g_actor_sprites[entry - FIRST_ACTOR_SPRITE] : game_sprite(entry);
    paint(image, w, h, rgb, edge);
  }

  uint32_t at(int x, int y) const {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(canvas_->pixels) + y * canvas_->pitch)[x] &
           0x00FFFFFF;
  }
  void clear_canvas_to_background() { SDL_FillRect(canvas_, nullptr, BACKGROUND_PIXEL); }

  // Logic ticks of the presentation as the battle runs them.
  static void run_ticks(BattlePresentation& p, int n) {
    for (int i = 0; i < n; ++i) {
      p.tick_early();
      p.tick_late();
    }
  }

  SDL_Surface* canvas_ = nullptr;
  std::vector<Image*> painted_;
};

// The items of one frame in drawing order.
inline std::vector<const DrawItem*> frame_items(BattlePresentation& p, DrawList& list) {
  p.collect(list);
  list.sort();
  std::vector<const DrawItem*> items;
  for (const DrawItem* i = list.head(); i; i = i->next) items.push_back(i);
  return items;
}

// A waiter that counts how often it was told, and on which tick.
class CountingWaiter : public AnimationWaiter {
 public:
  void animation_ended(Waitable&) override {
    ++told;
    told_on = *clock;
  }
  int told = 0;
  int told_on = -1;
  const int* clock = &no_clock;
  static inline int no_clock = -1;
};

}  // namespace scene_test
