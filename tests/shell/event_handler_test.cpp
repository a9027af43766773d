/*
 * Sends SDL events to the top screen and checks where they end up: at that screen, at one of its
 * children, or at a global command such as screenshot, help, quit or a window-size chord. The
 * tests run spy screens, send events by hand, then compare the recorded keys with the shell's
 * global state. Latches, settings and quit flags are globals, so tests set the ones they depend on
 * first. The second fixture opens a dummy-driver display, because its chords really switch the
 * video mode.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/player_files.h"
#include "shell/help_screens.h"
#include "shell_fixture.h"
#include "support/scratch_dir.h"

using namespace shell_test;

namespace {

constexpr uint32_t ALT = KMOD_LALT;
constexpr uint32_t CTRL = KMOD_LCTRL;
constexpr uint32_t META = KMOD_RMETA;
constexpr uint32_t SHIFT = KMOD_LSHIFT;

// An answer field: it decides per event whether it kept the key, by a flag
// its own key operation sets.
class FieldSpy : public Screen {
 public:
  // The flag is cleared before the event is passed on, so a kept key cannot make the next one look
  // kept. After 'q' and then '7', captures_input() is false again.
  void handle_event(const SDL_Event& event) override {
    captured = false;
    ScreenBase::handle_event(event);
  }
  // Keys are recorded whether kept or not, so a test can tell a key that was passed on from one
  // that did not arrive.
  void on_key(int key) override {
    keys.push_back(key);
    if (key >= 'a' && key <= 'z') captured = true;
  }
  bool captures_input() const override { return captured; }
  void draw_body() override {}

  bool captured = false;
  std::vector<int> keys;
};

class EventHandlerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    screen.run(nullptr);
  }
  SpyScreen screen;
};

// The screen gets the character SDL reports, not the key's symbol: Shift+1 arrives as '!'. The
// apostrophe setting turns '!' and ',' into an apostrophe but leaves '-', and the Dvorak setting
// maps 'w' but leaves '1'. The up arrow has no character, so its symbol arrives instead.
TEST_F(EventHandlerTest, typed_keys_reach_the_screen_translated) {
  struct Case {
    int symbol;
    uint32_t modifiers;
    uint16_t unicode;
    uint32_t all_apostrophes;
    uint32_t dvorak;
    int expected;
  };
  const Case cases[] = {
      {'a', 0, 'a', 0, 0, 'a'},
      {'1', SHIFT, '!', 0, 0, '!'},
      {'1', SHIFT, '!', 1, 0, '\''},
      {',', 0, ',', 0, 0, ','},
      {',', 0, ',', 1, 0, '\''},
      {'-', 0, '-', 1, 0, '-'},
      {'w', 0, 'w', 0, 1, '\''},
      {'1', 0, '1', 0, 1, '1'},
      {SDLK_UP, 0, 0, 0, 0, SDLK_UP},
  };
  for (const Case& c : cases) {
    g_settings[SETTING_ALL_APOSTROPHES] = c.all_apostrophes;
    g_settings[SETTING_DVORAK] = c.dvorak;
    screen.keys.clear();
    send(key_down(c.symbol, c.modifiers, c.unicode));
    ASSERT_EQ(screen.keys.size(), 1u) << c.symbol;
    EXPECT_EQ(screen.keys[0], c.expected) << c.symbol;
  }
}

// A latch lets its own modifier through as if it were not held, but does not excuse another one:
// Alt+Meta with just the Alt latch set is blocked by Meta, and Ctrl is blocked with both latches
// set. Releases follow the same rule as presses.
TEST_F(EventHandlerTest, keys_with_ctrl_or_an_unlatched_alt_or_meta_reach_no_screen) {
  struct Case {
    uint32_t modifiers;
    uint32_t alt_latch;
    uint32_t meta_latch;
    bool reaches;
  };
  const Case cases[] = {
      {CTRL, 0, 0, false},  {ALT, 0, 0, false},   {META, 0, 0, false}, {ALT, 1, 0, true},
      {META, 0, 1, true},   {ALT | META, 1, 0, false}, {CTRL, 1, 1, false}, {SHIFT, 0, 0, true},
  };
  for (const Case& c : cases) {
    g_alt_latch = c.alt_latch;
    g_meta_latch = c.meta_latch;
    screen.keys.clear();
    screen.releases.clear();
    send(key_down('x', c.modifiers));
    send(key_up('x', c.modifiers));
    EXPECT_EQ(screen.keys.size(), c.reaches ? 1u : 0u) << c.modifiers << " " << c.alt_latch;
    EXPECT_EQ(screen.releases.size(), c.reaches ? 1u : 0u) << c.modifiers << " " << c.alt_latch;
  }
}

// A new press of the modifier clears its own latch and leaves the other, which is why the Meta
// latch is still 1 after the Alt press.
TEST_F(EventHandlerTest, a_press_of_alt_or_meta_clears_its_latch) {
  g_alt_latch = g_meta_latch = 1;
  send(key_down(SDLK_RALT, ALT));
  EXPECT_EQ(g_alt_latch, 0u);
  EXPECT_EQ(g_meta_latch, 1u);
  send(key_down(SDLK_LMETA, META));
  EXPECT_EQ(g_meta_latch, 0u);
}

TEST_F(EventHandlerTest, a_capturing_child_gets_esc_and_the_screen_below_it_stays) {
  SpyScreen below;
  below.run(nullptr);
  SpyScreen field;
  screen.children = {&field};
  // Running above another screen makes a leaked Esc visible: it would close this screen and leave
  // the lower one on top.
  screen.run(&below);
  press(27);
  EXPECT_EQ(field.keys, (std::vector<int>{27}));
  EXPECT_TRUE(screen.keys.empty());
  EXPECT_EQ(g_top_screen, &screen);
}

TEST_F(EventHandlerTest, a_key_a_field_does_not_keep_goes_on_to_its_screen) {
  FieldSpy field;
  screen.children = {&field};
  press('q');
  press('7');
  EXPECT_EQ(field.keys, (std::vector<int>{'q', '7'}));
  EXPECT_EQ(screen.keys, (std::vector<int>{'7'}));
}

// The field and its screen both handle the event, and two flips would bring back the old value, so
// the comparison also catches a chord that acts twice.
TEST_F(EventHandlerTest, scanlines_flip_once_per_chord_even_through_a_field) {
  FieldSpy field;
  screen.children = {&field};
  const uint32_t before = g_scanlines;
  press('9', ALT);
  EXPECT_NE(g_scanlines, before);
  EXPECT_TRUE(field.keys.empty());
  EXPECT_TRUE(screen.keys.empty());
}

TEST_F(EventHandlerTest, the_screenshot_is_the_canvas_and_replaces_the_last_one) {
  ScratchDir dir;
  // Twelve bands of 25 rows, one every 50 rows, each in its own colour. Of the rows sampled below,
  // 0 and 310 lie in a band, 30 and 599 between or after them, so a flipped or shifted picture
  // shows.
  for (int y = 0; y < 600; y += 50) {
    SDL_Rect band{0, static_cast<Sint16>(y), 800, 25};
    SDL_FillRect(canvas_, &band, 0x00336699u + static_cast<uint32_t>(y));
  }
  press(SDLK_F2);
  SDL_Surface* shot = SDL_LoadBMP(SCREENSHOT_FILE);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 800);
  EXPECT_EQ(shot->h, 600);
  // The loaded picture is converted to 32 bits with known masks, so that its pixels can be
  // compared as whole words whatever depth the file has.
  SDL_Surface* argb = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0);
  SDL_BlitSurface(shot, nullptr, argb, nullptr);
  for (int y : {0, 30, 310, 599})
    for (int x : {0, 400, 799}) {
      const auto* row = static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch;
      EXPECT_EQ(reinterpret_cast<const uint32_t*>(row)[x] & COLOUR_MASK, pixel(x, y)) << x << "," << y;
    }
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);
  EXPECT_TRUE(screen.keys.empty()) << "F2 goes no further";

  SDL_FillRect(canvas_, nullptr, 0x00ABCDEF);
  press(SDLK_F2);
  SDL_Surface* second = SDL_LoadBMP(SCREENSHOT_FILE);
  ASSERT_NE(second, nullptr);
  // A BMP stores blue first, so the first byte is the blue part of 0x00ABCDEF. The first picture
  // began with 0x99, from 0x00336699.
  EXPECT_EQ(static_cast<const uint8_t*>(second->pixels)[0], 0xEF) << "the second picture replaced the first";
  SDL_FreeSurface(second);
}

TEST_F(EventHandlerTest, a_screenshot_that_cannot_be_written_fails_quietly) {
  ScratchDir dir;
  std::filesystem::create_directory(SCREENSHOT_FILE);  // a folder in the file's way
  // Called directly as well, because pressing the key gives no result to check.
  EXPECT_FALSE(write_screenshot());
  press(SDLK_F2);
  EXPECT_TRUE(screen.keys.empty());
}

TEST_F(EventHandlerTest, the_quit_keys_and_the_close_button_save_the_settings_and_quit) {
  struct Case {
    const char* name;
    SDL_Event event;
  };
  SDL_Event close_button{};
  close_button.type = SDL_QUIT;
  const Case cases[] = {
      {"ctrl-q", key_down('q', CTRL)},
      {"ctrl-alt-q", key_down('q', CTRL | ALT)},
      {"alt-f4", key_down(SDLK_F4, ALT)},
      {"close button", close_button},
  };
  for (const Case& c : cases) {
    // A new folder for each row, so the settings file found below was written by this row's event
    // and not by an earlier one.
    ScratchDir dir;
    g_quit = 0;
    g_leave_game = 0;
    // The previous row's quit left no top screen, so the screen has to be run again to receive the
    // event.
    screen.run(nullptr);
    send(c.event);
    EXPECT_EQ(g_quit, 1u) << c.name;
    EXPECT_EQ(g_leave_game, 1u) << c.name;
    EXPECT_EQ(g_top_screen, nullptr) << c.name;
    EXPECT_EQ(scratch::read_file(SETTINGS_FILE_PATH).size(), 4096u) << c.name;
  }
}

// Quitting has to be recognised before the field's own key handling, or a field being typed in
// could hold the key back.
TEST_F(EventHandlerTest, ctrl_q_quits_from_inside_a_field) {
  ScratchDir dir;
  FieldSpy field;
  screen.children = {&field};
  send(key_down('q', CTRL));
  EXPECT_EQ(g_quit, 1u);
  EXPECT_TRUE(field.keys.empty());
}

// A screen whose Enter plays a game inside the key handler, as the title's
// menus do: the game's own events are handled while Enter's still is.
class GameStarter : public Screen {
 public:
  void on_key(int key) override {
    if (key != 13) return;
    game.run(this);
    for (const SDL_Event& e : game_events) {
      // The top is looked up anew for each event, since an event can change it. After Ctrl+Q there
      // is none, and the remaining events are dropped.
      if (g_top_screen != nullptr) g_top_screen->handle_event(e);
    }
  }
  void draw_body() override {}

  SpyScreen game;
  std::vector<SDL_Event> game_events;
};

// Enter is still being handled when F2 and Ctrl+Q arrive, so whatever keeps a command from acting
// twice for one event must not shut out these nested ones.
TEST_F(EventHandlerTest, the_global_keys_act_in_a_game_run_inside_a_key_handler) {
  ScratchDir dir;
  GameStarter starter;
  starter.run(nullptr);
  starter.game_events = {key_down(SDLK_F2), key_down('x'), key_down('q', CTRL)};
  send(key_down(13));
  EXPECT_TRUE(scratch::path_exists("screenshot.bmp")) << "F2 in the game";
  EXPECT_EQ(starter.game.keys, (std::vector<int>{'x'})) << "the commands reach no screen";
  EXPECT_EQ(g_quit, 1u) << "ctrl-q in the game";

  // After the game the keys of the menu's own events are served again.
  std::filesystem::remove("screenshot.bmp");
  starter.run(nullptr);
  send(key_down(SDLK_F2));
  EXPECT_TRUE(scratch::path_exists("screenshot.bmp"));
}

// Unlike F2, F1 is not used up by its command: the screen below records it too. The help box
// answers true to blocks_help(), and a second F1 leaves it on top.
TEST_F(EventHandlerTest, f1_opens_the_help_over_the_top_and_still_reaches_the_screen) {
  send(key_down(SDLK_F1));
  ASSERT_NE(g_top_screen, &screen);
  ASSERT_NE(g_top_screen, nullptr);
  EXPECT_TRUE(g_top_screen->blocks_help());
  EXPECT_EQ(screen.keys, (std::vector<int>{SDLK_F1}));
  ScreenBase* help = g_top_screen;

  // F1 on the help box opens nothing more.
  help->handle_event(key_down(SDLK_F1));
  EXPECT_EQ(g_top_screen, help);

  // Esc closes it back to the screen, which is as it was.
  help->handle_event(key_down(27));
  EXPECT_EQ(g_top_screen, &screen);
  EXPECT_EQ(screen.keys.size(), 1u);

  // The box is kept and opens again on its first page.
  send(key_down(SDLK_F1));
  EXPECT_EQ(g_top_screen, help);
  EXPECT_EQ(static_cast<HelpBox*>(help)->page, 0u);
}

// An active window is redrawn by the normal frames, so an expose adds nothing. An inactive one
// gets no frames, so the event itself must draw and present once.
TEST_F(EventHandlerTest, expose_redraws_only_while_the_window_is_inactive) {
  SDL_Event expose{};
  expose.type = SDL_VIDEOEXPOSE;
  const int presents = fake_.presents;
  send(expose);
  EXPECT_EQ(fake_.presents, presents);
  fake_.active = false;
  send(expose);
  EXPECT_EQ(fake_.presents, presents + 1);
  EXPECT_EQ(screen.draws, 1);
}

// The counters start with leftovers, 40 and 35, to show that a press zeroes them and repeats are
// timed from that press. The release is of 'y' while 'x' is held, since the key released does not
// matter.
TEST_F(EventHandlerTest, a_key_press_starts_the_held_key_and_any_release_ends_it) {
  g_key_ticks = 40;
  g_key_repeat_tick = 35;
  send(key_down('x'));
  EXPECT_EQ(g_held_key, static_cast<uint32_t>('x'));
  EXPECT_EQ(g_key_ticks, 0u);
  EXPECT_EQ(g_key_repeat_tick, 0u);
  send(key_up('y'));
  EXPECT_EQ(g_held_key, 0u);
}

// ---- Window chords on a real (dummy-driver) display ---------------------------

class WindowChordTest : public EventHandlerTest {
 protected:
  // The mode globals and the desktop size are set before init_platform(), so the display starts
  // from known values. The table below takes mode 8 as the largest window fitting this 1920x1080
  // desktop.
  void SetUp() override {
    EventHandlerTest::SetUp();
    g_size_mode = INITIAL_SIZE_MODE;
    g_full_screen_option = g_full_screen_toggle = g_triple_buffer_option = g_scanlines = 0;
    g_desktop_width = 1920;
    g_desktop_height = 1080;
    install_shell_platform_hooks();
    ASSERT_EQ(init_platform(), 1);
  }
  void TearDown() override {
    shutdown_video();
    g_desktop_width = g_desktop_height = 0;
    g_size_mode = INITIAL_SIZE_MODE;
    g_full_screen_toggle = 0;
    g_latch_modifier_keys_hook = nullptr;
    g_left_hand_keys_only_hook = nullptr;
    EventHandlerTest::TearDown();
  }
  // The latch is cleared first because a successful switch sets it, and a latched Alt would turn
  // the next chord into a plain key.
  void chord(int symbol) {
    g_alt_latch = 0;
    send(key_down(symbol, ALT));
  }
};

TEST_F(WindowChordTest, size_chords_walk_the_ladder) {
  struct Case {
    uint32_t from;
    bool full_screen;
    int symbol;
    uint32_t to;
    bool full_screen_after;
    bool switched;
  };
  const Case cases[] = {
      {4, false, '4', 4, false, false},  // already there: nothing
      {4, false, '2', 2, false, true},   {2, false, '0', 4, false, true},
      {1, false, '-', 1, false, false},  // smallest: nothing
      {3, false, '-', 2, false, true},   {3, false, '=', 4, false, true},
      {8, false, '=', 8, true, true},    // at the fitting size: full screen
      {8, true, '=', 8, false, true},    // full screen: back to the fitting window
      {8, true, '-', 8, false, true},    {5, true, '4', 4, false, true},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(set_size_mode(static_cast<int>(c.from)), 1);
    // Toggled just where the state differs, since a toggle from the wanted state would leave it.
    if (c.full_screen != is_full_screen()) {
      ASSERT_EQ(toggle_full_screen(), 1);
    }
    g_alt_latch = 0;
    screen.keys.clear();
    chord(c.symbol);
    EXPECT_EQ(g_size_mode, c.to) << c.from << " " << static_cast<char>(c.symbol);
    EXPECT_EQ(is_full_screen(), c.full_screen_after) << c.from << " " << static_cast<char>(c.symbol);
    // The latch also tells whether a switch took place: 1 after a mode change, still 0 when the
    // chord had nothing to do, as with '4' in window mode 4.
    EXPECT_EQ(g_alt_latch, c.switched ? 1u : 0u) << c.from << " " << static_cast<char>(c.symbol);
    EXPECT_TRUE(screen.keys.empty());
  }
  EXPECT_EQ(g_quit, 0u);
}

TEST_F(WindowChordTest, alt_enter_toggles_full_screen) {
  chord(SDLK_RETURN);
  EXPECT_TRUE(is_full_screen());
  chord(SDLK_RETURN);
  EXPECT_FALSE(is_full_screen());
}

// The switch to mode 2 sets the latch, so Alt+1 arrives as a plain '1' and the size stays.
// Pressing Alt itself clears the latch, and the same Alt+1 then gives mode 1.
TEST_F(WindowChordTest, after_a_switch_a_still_held_alt_is_no_chord_until_pressed_again) {
  chord('2');
  ASSERT_EQ(g_size_mode, 2u);
  send(key_down('1', ALT));
  EXPECT_EQ(g_size_mode, 2u);
  EXPECT_EQ(screen.keys, (std::vector<int>{'1'}));
  send(key_down(SDLK_LALT, ALT));
  send(key_down('1', ALT));
  EXPECT_EQ(g_size_mode, 1u);
}

// The field sees the chord first; the switch must happen once, and the
// latch it sets must not turn the same press into a digit for the screen.
TEST_F(WindowChordTest, a_chord_through_a_field_switches_once_and_reaches_no_screen) {
  FieldSpy field;
  screen.children = {&field};
  chord('2');
  EXPECT_EQ(g_size_mode, 2u);
  EXPECT_TRUE(field.keys.empty());
  EXPECT_TRUE(screen.keys.empty());
  chord(SDLK_RETURN);
  EXPECT_TRUE(is_full_screen());
  EXPECT_TRUE(screen.keys.empty()) << "no plain Enter after the latch";
}

TEST_F(WindowChordTest, a_switch_that_fails_saves_the_settings_and_quits) {
  ScratchDir dir;
  // A null surface is how SDL reports that a video mode could not be set.
  g_set_video_mode_call = [](int, int, int, uint32_t) -> SDL_Surface* { return nullptr; };
  chord('6');
  // The working call is put back at once, so that later mode switches do not meet the failing one.
  g_set_video_mode_call = [](int w, int h, int bpp, uint32_t flags) { return SDL_SetVideoMode(w, h, bpp, flags); };
  EXPECT_EQ(g_quit, 1u);
  EXPECT_TRUE(scratch::path_exists(SETTINGS_FILE_PATH));
}

}  // namespace
