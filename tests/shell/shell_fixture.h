#pragma once
// Test harness of the screens: a scripted clock, event queue and window
// state in place of the platform, and a software canvas with fixture fonts
// and window tiles whose cells can be read back as text.
//
// Fixture pictures: the 16-pixel image of byte c is a solid colour that
// names c; window tile k a solid colour that names k; a two-byte glyph with
// every bit set (for あ) draws a white cell. cell_text() and frame_map()
// decode a region of the canvas from those colours.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/player_files.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/video.h"
#include "shell/event_handler.h"
#include "shell/frame_driver.h"
#include "shell/screen.h"
#include "shell/window_frame.h"

namespace shell_test {

// ---- Scripted platform -----------------------------------------------------------

struct FakePlatform {
  uint32_t now = 1000;
  bool active = true;
  std::deque<SDL_Event> queue;
  int presents = 0;
  std::vector<uint32_t> present_times;
  // Milliseconds the clock moves on at every wait for an event.
  uint32_t step_per_wait = 1;
  // Events that arrive once the clock reaches their time.
  std::deque<std::pair<uint32_t, SDL_Event>> timeline;
  // The top screen seen at each wait, and its class.
  std::vector<ScreenBase*> tops_seen;
  std::vector<const std::type_info*> top_classes_seen;
};

inline FakePlatform* g_fake = nullptr;

inline FramePlatform fake_frame_platform() {
  return FramePlatform{
      [] { return g_fake->now; },
      [] {
        g_fake->now += g_fake->step_per_wait;
        g_fake->tops_seen.push_back(g_top_screen);
        g_fake->top_classes_seen.push_back(g_top_screen != nullptr ? &typeid(*g_top_screen) : nullptr);
        while (!g_fake->timeline.empty() && g_fake->timeline.front().first <= g_fake->now) {
          g_fake->queue.push_back(g_fake->timeline.front().second);
          g_fake->timeline.pop_front();
        }
      },
      [](SDL_Event* e) {
        if (g_fake->queue.empty()) return 0;
        *e = g_fake->queue.front();
        g_fake->queue.pop_front();
        return 1;
      },
      [] { return g_fake->active; },
      [] {
        g_fake->presents += 1;
        g_fake->present_times.push_back(g_fake->now);
      }};
}

// Fake keyboard for the held-key tests: indexed by key symbol.
inline uint8_t g_fake_keys[SDLK_LAST] = {};
inline const uint8_t* fake_key_state(int* count) {
  if (count != nullptr) *count = SDLK_LAST;
  return g_fake_keys;
}

inline SDL_Event key_event(uint8_t type, int symbol, uint32_t modifiers = 0, uint16_t unicode = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = static_cast<SDLKey>(symbol);
  e.key.keysym.mod = static_cast<SDLMod>(modifiers);
  const bool printable = symbol >= 32 && symbol < 127 && type == SDL_KEYDOWN;
  e.key.keysym.unicode = unicode != 0 ? unicode : static_cast<uint16_t>(printable ? symbol : 0);
  return e;
}
inline SDL_Event key_down(int symbol, uint32_t modifiers = 0, uint16_t unicode = 0) {
  return key_event(SDL_KEYDOWN, symbol, modifiers, unicode);
}
inline SDL_Event key_up(int symbol, uint32_t modifiers = 0) { return key_event(SDL_KEYUP, symbol, modifiers); }

// ---- Canvas and fixture fonts ---------------------------------------------------

inline constexpr uint32_t CELL_TAG = 0x200000;   // | byte
inline constexpr uint32_t TILE_TAG = 0x400000;   // | tile index
inline constexpr uint32_t PROP_TAG = 0x600000;   // | byte
inline constexpr uint32_t COLOUR_MASK = 0xFFFFFF;
inline constexpr char FIXTURE_GLYPH[] = "\xA4\xA2";  // あ

inline std::unique_ptr<Glyph16Record> g_fixture_glyph;

inline void fill_image(Image& image, int w, int h, uint32_t colour) {
  image.allocate(w, h, false);
  SDL_FillRect(image.surface(), nullptr, colour);
}

// Installs an 800x600 software canvas, the fixture fonts and the fixture
// window tiles. The proportional image of byte c is (c % 5) + 4 pixels wide.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The boxes and menus save the settings and remove quick saves through
    // the game's player files, as in the program.
    install_player_files();
    fake_.now = 1000;
    g_fake = &fake_;
    saved_platform_ = g_frame_platform;
    g_frame_platform = fake_frame_platform();
    saved_key_source_ = g_key_state_source;
    std::fill(std::begin(g_fake_keys), std::end(g_fake_keys), 0);
    g_key_state_source = fake_key_state;

    canvas_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
    saved_canvas_ = g_canvas;
    saved_canvas_surface_ = g_canvas_surface;
    g_canvas = canvas_;
    g_canvas_surface = canvas_;
    SDL_FillRect(canvas_, nullptr, 0x123456);

    for (int c = 0; c < 128; ++c) {
      fill_image(g_font_set.ascii16[c], 16, 16, CELL_TAG | static_cast<uint32_t>(c));
      const int w = c % 5 + 4;
      g_font_set.width[c] = w;
      fill_image(g_font_set.proportional[c], w, 16, PROP_TAG | static_cast<uint32_t>(c));
    }
    g_font_set.widest = 8;
    g_font_set.narrowest = 4;
    for (int k = 0; k < 8; ++k) {
      fill_image(tiles_[k], 16, 16, TILE_TAG | static_cast<uint32_t>(k));
      tile_pointers_[k] = &tiles_[k];
    }
    saved_tiles_ = g_window_tiles;
    g_window_tiles = tile_pointers_;

    g_fixture_glyph = std::make_unique<Glyph16Record>();
    g_fixture_glyph->code = glyph_code(0xA4, 0xA2);
    for (uint32_t& w : g_fixture_glyph->bits) w = 0xFFFFFFFF;
    g_glyph16[g_fixture_glyph->code] = g_fixture_glyph.get();

    reset_settings();
    g_top_screen = nullptr;
    g_last_drawn_screen = nullptr;
    g_quit = 0;
    g_leave_game = 0;
    g_alt_latch = 0;
    g_meta_latch = 0;
    g_held_key = 0;
    g_direction_repeat = 0;
    for (uint32_t& f : g_direction_pressed) f = 0;
    reset_clock();
  }

  void TearDown() override {
    g_top_screen = nullptr;
    g_last_drawn_screen = nullptr;
    g_glyph16[g_fixture_glyph->code] = nullptr;
    g_fixture_glyph.reset();
    g_font_set.free_images();
    for (Image& t : tiles_) t.free();
    g_window_tiles = saved_tiles_;
    g_canvas = saved_canvas_;
    g_canvas_surface = saved_canvas_surface_;
    SDL_FreeSurface(canvas_);
    g_key_state_source = saved_key_source_;
    g_frame_platform = saved_platform_;
    g_fake = nullptr;
  }

  uint32_t pixel(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(canvas_->pixels) + y * canvas_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & COLOUR_MASK;
  }

  // The cells of one row read back: fixed-font bytes, '#' for a white
  // two-byte glyph cell, '?' for anything else.
  std::string cell_text(int x, int y, int cols) const {
    std::string out;
    for (int c = 0; c < cols; ++c) {
      const uint32_t p = pixel(x + 16 * c + 8, y + 8);
      if ((p & 0xFFFF00) == CELL_TAG) {
        out += static_cast<char>(p & 0xFF);
      } else if (p == 0xFFFFFF) {
        out += '#';
      } else {
        out += '?';
      }
    }
    return out;
  }

  // The tiles of a w x h region of 16-pixel cells: '0'..'7' for a frame
  // tile, '.' for a text cell, ' ' for anything else.
  std::vector<std::string> frame_map(int x, int y, int w, int h) const {
    std::vector<std::string> rows;
    for (int j = 0; j < h; ++j) {
      std::string row;
      for (int i = 0; i < w; ++i) {
        const uint32_t p = pixel(x + 16 * i + 8, y + 16 * j + 8);
        if ((p & 0xFFFF00) == TILE_TAG) {
          row += static_cast<char>('0' + (p & 0xFF));
        } else if ((p & 0xFFFF00) == CELL_TAG || p == 0xFFFFFF) {
          row += '.';
        } else {
          row += ' ';
        }
      }
      rows.push_back(row);
    }
    return rows;
  }

  // Runs frames until the scripted clock has moved on by ms.
  void run_for(uint32_t ms) {
    const uint32_t end = fake_.now + ms;
    while (fake_.now < end && g_top_screen != nullptr) run_frame();
  }

  void send(const SDL_Event& e) {
    ASSERT_NE(g_top_screen, nullptr);
    g_top_screen->handle_event(e);
  }
  // Down and up; the release goes to whatever is on top then, if anything.
  void press(int symbol, uint32_t modifiers = 0) {
    send(key_down(symbol, modifiers));
    if (g_top_screen != nullptr) g_top_screen->handle_event(key_up(symbol, modifiers));
  }

  FakePlatform fake_;
  SDL_Surface* canvas_ = nullptr;

 private:
  FramePlatform saved_platform_{};
  const uint8_t* (*saved_key_source_)(int*) = nullptr;
  SDL_Surface* saved_canvas_ = nullptr;
  SDL_Surface* saved_canvas_surface_ = nullptr;
  Image tiles_[8];
  Image* tile_pointers_[8] = {};
  WindowTiles saved_tiles_ = nullptr;
};

// A plain screen that records what reaches it.
class SpyScreen : public Screen {
 public:
  explicit SpyScreen(std::vector<std::string>* log = nullptr, std::string name = "spy")
      : log_(log), name_(std::move(name)) {}

  void on_key(int key) override {
    keys.push_back(key);
    Screen::on_key(key);
  }
  void on_key_repeat(int key) override { repeats.push_back(key); }
  void on_key_release(int key) override { releases.push_back(key); }
  void on_direction(int d) override { directions.push_back({updates, d}); }
  void update() override {
    ++updates;
    Screen::update();
  }
  void draw_body() override {
    if (log_ != nullptr) log_->push_back(name_);
    ++draws;
  }
  bool captures_input() const override { return captures; }
  int child_count() const override { return static_cast<int>(children.size()); }
  ScreenBase* child(int i) const override { return children[static_cast<size_t>(i)]; }

  std::vector<int> keys, repeats, releases;
  std::vector<std::pair<int, int>> directions;  // (update count, direction)
  int updates = 0;
  int draws = 0;
  bool captures = true;
  std::vector<ScreenBase*> children;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

}  // namespace shell_test
