#pragma once
// The screen family and the screen stack. Everything the player sees and
// that takes keys is a screen. Screens stack through their parent links;
// g_top_screen is the top, gets every event, logic tick and draw, and draws
// the stack below it first. A screen is pushed by running it over a parent
// and popped by closing it; its listener, if any, is told after the parent
// became the top again.
//
// ScreenBase holds the operations every screen has and the defaults of the
// screens without a parent (the splash, the black background, transitions).
// Screen adds the parent and listener, Esc to close, the direction keys and
// their auto-repeat, and drawing the parent before the body; every ordinary
// screen of the game derives from it.

#include <SDL.h>

#include <cstdint>

class Screen;

// Told once, when a screen it listens to closes.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void on_screen_closed(Screen* screen) = 0;
};

class ScreenBase {
 public:
  ScreenBase() = default;
  virtual ~ScreenBase() = default;
  ScreenBase(const ScreenBase&) = delete;
  ScreenBase& operator=(const ScreenBase&) = delete;

  // The help boxes answer true, so that F1 over them opens nothing.
  virtual bool blocks_help() const { return false; }

  // Translated keys (characters or key symbols, see KeyLayout::translate).
  virtual void on_key(int key) { (void)key; }
  virtual void on_key_repeat(int key) { (void)key; }
  virtual void on_key_release(int key) { (void)key; }
  // Raw key symbols; shift_bits holds the two shift bits of the modifiers.
  virtual void on_key_down_raw(int symbol, int shift_bits) { (void)symbol, (void)shift_bits; }
  virtual void on_key_up_raw(int symbol) { (void)symbol; }

  // Once per logic tick while this screen is the top.
  virtual void update() {}
  // The update a screen runs for the screen below it when it wants that
  // one to keep moving underneath (boxes over a running scene).
  virtual void late_update() { update(); }
  // Paints the whole canvas for this screen (and, for stacked screens, the
  // screens below it). Drawing never changes the stack.
  virtual void draw() = 0;

  // Whether this screen, as a child, keeps an event from the screens after
  // it. Answer fields decide per event.
  virtual bool captures_input() const { return true; }
  virtual int child_count() const { return 0; }
  virtual ScreenBase* child(int i) const { (void)i; return nullptr; }

  // An Alt bit while the Alt latch is clear, or a Meta bit while the Meta
  // latch is clear.
  virtual bool is_command_chord(uint32_t modifiers) const;
  // The one event handler of the program (shell/event_handler.cpp).
  virtual void handle_event(const SDL_Event& event);

  // Run when the screen becomes the top: the clocks restart, the held key
  // is forgotten and a draw is made due.
  virtual void enter();
  void update_tree();
  void late_update_tree();

  // Every screen of the game steers with all direction keys.
  virtual bool left_hand_keys_only() const { return false; }
  virtual int key_direction(int symbol) const;
  // A held direction's auto-repeat.
  virtual void on_direction(int direction) { (void)direction; }
};

class Screen : public ScreenBase {
 public:
  // Restarts the shared clocks and clears the held key and the direction
  // flags, with a draw due at once.
  Screen();

  void on_key(int key) override;  // Esc closes
  void on_key_down_raw(int symbol, int shift_bits) override;
  void on_key_up_raw(int symbol) override;
  void update() override;  // direction auto-repeat
  void draw() override;    // the parent, then the body
  void enter() override;

  // Makes this screen the top over parent, with no listener. Callers that
  // want to hear of the close set the listener after this returns.
  virtual void run(ScreenBase* parent);
  // Only the top screen closes: the parent becomes the top, then the
  // listener is told and forgotten. The parent is not entered again.
  virtual void close();
  virtual void draw_body() = 0;

  ScreenBase* parent = nullptr;
  Listener* listener = nullptr;
};

// The screen that gets events, ticks and draws; may be null.
extern ScreenBase* g_top_screen;
// The top screen at the last draw.
extern ScreenBase* g_last_drawn_screen;
// Ticks the held direction has been held, for the auto-repeat.
extern uint32_t g_direction_repeat;
// Logic ticks per animation step (4 at 120 ticks a second); blink and
// animation periods are multiples of it.
extern int32_t g_ticks_per_step;

// The program must end.
extern uint32_t g_quit;
// The running game must end and the title return.
extern uint32_t g_leave_game;

// Saves the settings file, then no screen is on top and g_leave_game is set:
// the running game's frame loop ends and the title returns. The result of
// the save.
int32_t save_settings_and_leave_game();
// save_settings_and_leave_game, then g_quit is set: the program ends.
int32_t save_settings_and_quit();

// What building a screen does to the shared state: the clocks restart, the
// held key and the direction flags are cleared, and a draw falls due.
void reset_screen_state();
// Clears the five g_direction_pressed flags.
void clear_direction_flags();
// The direction held now by the key state, testing left, right, down, up;
// 0 when none.
int held_direction_by_keys();
// The direction auto-repeat shared by the plain and the blinking screens:
// counts the ticks a direction is held and calls on_direction on the 31st
// tick of holding and every 16 ticks after.
void repeat_held_direction(ScreenBase& screen);
