#include "shell/event_handler.h"

#include <SDL.h>

#include "platform/keys.h"
#include "platform/video.h"
#include "shell/frame_driver.h"
#include "shell/help_screens.h"
#include "shell/screen.h"

uint32_t g_alt_latch = 0;
uint32_t g_meta_latch = 0;

namespace {

constexpr uint32_t SHIFT_BITS = KMOD_LSHIFT | KMOD_RSHIFT;
constexpr uint32_t CTRL_BITS = KMOD_LCTRL | KMOD_RCTRL;
constexpr uint32_t ALT_BITS = KMOD_LALT | KMOD_RALT;
constexpr uint32_t META_BITS = KMOD_LMETA | KMOD_RMETA;

// A screen with children runs the handler on each child and then, unless a
// child kept the event, on itself; an answer field runs the whole handler
// on itself too. The global keys must still act once per event, so the
// first screen that reaches them serves them and records whether the press
// was a command (which no screen then receives); the screens after it in
// the same event only follow that record. A game runs its own frames inside
// the key handler that started it, so an event met inside another one's
// handling starts a pass of its own, and the outer pass goes on after it.
struct EventPass {
  const SDL_Event* event = nullptr;
  bool globals_served = false;
  bool command = false;
};
EventPass g_pass;

class PassScope {
 public:
  explicit PassScope(const SDL_Event& event) {
    if (g_pass.event == &event) return;
    outer_ = g_pass;
    starts_pass_ = true;
    g_pass = EventPass{&event, false, false};
  }
  ~PassScope() {
    if (starts_pass_) g_pass = outer_;
  }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;

 private:
  EventPass outer_;
  bool starts_pass_ = false;
};

void latch_modifier_keys() {
  g_alt_latch = 1;
  g_meta_latch = 1;
}

bool left_hand_keys_only_of(const Screen* screen) { return screen != nullptr && screen->left_hand_keys_only(); }

void quit_on_failure(int result) {
  if (result == 0) save_settings_and_quit();
}

void switch_to_size(uint32_t target) {
  if (!is_full_screen() && g_size_mode == target) return;
  quit_on_failure(set_size_mode(static_cast<int>(target)));
}

void grow_window() {
  const int fitting = size_mode_fitting_desktop();
  if (is_full_screen()) {
    quit_on_failure(set_size_mode(fitting));
    return;
  }
  if (static_cast<int>(g_size_mode) < fitting) {
    const int target = next_larger_size_mode(static_cast<int>(g_size_mode));
    if (target != static_cast<int>(g_size_mode)) quit_on_failure(set_size_mode(target));
    return;
  }
  quit_on_failure(toggle_full_screen());
}

void shrink_window() {
  if (is_full_screen()) {
    quit_on_failure(set_size_mode(size_mode_fitting_desktop()));
    return;
  }
  const int target = next_smaller_size_mode(static_cast<int>(g_size_mode));
  if (target != static_cast<int>(g_size_mode)) quit_on_failure(set_size_mode(target));
}

// Keys pressed with Ctrl, or with an unlatched Alt or Meta. Keys without a
// chord of their own are swallowed.
void run_window_chord(const ScreenBase& screen, int symbol, uint32_t modifiers) {
  if (screen.is_command_chord(modifiers)) {
    switch (symbol) {
      case SDLK_RETURN:
        quit_on_failure(toggle_full_screen());
        return;
      case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8':
        switch_to_size(static_cast<uint32_t>(symbol - '0'));
        return;
      case '0':
        switch_to_size(INITIAL_SIZE_MODE);
        return;
      case '9':
        g_scanlines = g_scanlines ? 0 : 1;
        return;
      case '=':
        grow_window();
        return;
      case '-':
        shrink_window();
        return;
      case SDLK_F4:
        save_settings_and_quit();
        return;
      default:
        break;
    }
  }
  if ((modifiers & CTRL_BITS) != 0 && symbol == 'q') save_settings_and_quit();
}

// F1, the latches, the chords and F2, served once per event. True when the
// press is a command that no screen receives.
bool serve_global_keys(const ScreenBase& screen, int symbol, uint32_t modifiers) {
  if (g_pass.globals_served) return g_pass.command;
  g_pass.globals_served = true;

  if (symbol == SDLK_F1) show_f1_help();
  if (symbol == SDLK_LALT || symbol == SDLK_RALT) g_alt_latch = 0;
  if (symbol == SDLK_LMETA || symbol == SDLK_RMETA) g_meta_latch = 0;

  if ((modifiers & CTRL_BITS) != 0 || screen.is_command_chord(modifiers)) {
    g_pass.command = true;
    run_window_chord(screen, symbol, modifiers);
  } else if (symbol == SDLK_F2) {
    g_pass.command = true;
    write_screenshot();
  }
  return g_pass.command;
}

bool is_routed_to_children(uint8_t type) {
  return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN ||
         type == SDL_MOUSEBUTTONUP;
}

}  // namespace

void install_shell_platform_hooks() {
  g_latch_modifier_keys_hook = latch_modifier_keys;
  g_left_hand_keys_only_hook = left_hand_keys_only_of;
}

bool write_screenshot() {
  if (g_canvas_surface == nullptr) return false;
  SDL_RWops* file = SDL_RWFromFile(SCREENSHOT_FILE, "wb");
  if (file == nullptr) return false;
  return SDL_SaveBMP_RW(g_canvas_surface, file, 1) == 0;
}

bool ScreenBase::is_command_chord(uint32_t modifiers) const {
  return ((modifiers & ALT_BITS) != 0 && g_alt_latch == 0) || ((modifiers & META_BITS) != 0 && g_meta_latch == 0);
}

void ScreenBase::handle_event(const SDL_Event& event) {
  PassScope pass(event);

  if (event.type == SDL_KEYDOWN) {
    g_held_key = static_cast<uint32_t>(event.key.keysym.sym);
    g_key_ticks = 0;
    g_key_repeat_tick = 0;
  } else if (event.type == SDL_KEYUP) {
    g_held_key = 0;
  }

  if (is_routed_to_children(event.type)) {
    for (int i = 0; i < child_count(); ++i) {
      ScreenBase* c = child(i);
      if (c == nullptr) continue;
      c->handle_event(event);
      if (c->captures_input()) return;
    }
  }

  switch (event.type) {
    case SDL_KEYDOWN: {
      const int symbol = event.key.keysym.sym;
      const uint32_t modifiers = event.key.keysym.mod;
      if (serve_global_keys(*this, symbol, modifiers)) return;
      on_key_down_raw(symbol, static_cast<int>(modifiers & SHIFT_BITS));
      on_key(g_key_layout.translate(event.key.keysym));
      return;
    }
    case SDL_KEYUP: {
      const uint32_t modifiers = event.key.keysym.mod;
      if ((modifiers & CTRL_BITS) != 0 || is_command_chord(modifiers)) return;
      on_key_up_raw(event.key.keysym.sym);
      on_key_release(g_key_layout.translate(event.key.keysym));
      return;
    }
    case SDL_QUIT:
      save_settings_and_quit();
      return;
    case SDL_VIDEOEXPOSE:
      // The window lost what it showed, so the next frame is handed over
      // even if nothing in it changed. While active the frame driver
      // draws and presents anyway.
      forget_shown_frame();
      if (g_frame_platform.window_active()) return;
      g_draw_clock = g_now;
      draw_screen_tree(*this);
      g_frame_platform.present();
      return;
    default:
      // Mouse input has no effect in this game; focus, timer and window
      // manager events need nothing here.
      return;
  }
}
