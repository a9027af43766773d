#pragma once
// Directions, the direction keys (arrows, a left-hand and a right-hand set
// chosen in the settings), the held-key tests, and the translation of typed
// keys for a Dvorak layout and for folding punctuation into apostrophes.

#include <SDL.h>

#include <cstdint>

// Directions; facings use the same numbers.
inline constexpr int DIRECTION_NONE = 0;
inline constexpr int DIRECTION_LEFT = 1;   // west
inline constexpr int DIRECTION_DOWN = 2;   // south
inline constexpr int DIRECTION_UP = 3;     // north
inline constexpr int DIRECTION_RIGHT = 4;  // east

// A direction outside 1..4 gives 0.
int opposite_direction(int d);
int turn_left(int d);   // counter-clockwise on screen
int turn_right(int d);  // clockwise on screen
bool is_horizontal(int d);
bool is_vertical(int d);
// Screen y grows downwards.
int direction_dx(int d, int step);
int direction_dy(int d, int step);

// Direction of an SDL key symbol in one set, 0 for any other key. The
// left-hand set is WASD or ESDF (SETTING_LEFT_KEYS), the right-hand set
// IJKL or HJKL (SETTING_RIGHT_KEYS).
int left_hand_direction(int key);
int right_hand_direction(int key);
int arrow_direction(int key);
// The left-hand set first, then the right-hand set, then the arrows.
int key_to_direction(int key);

// Whether a key symbol is held now.
bool key_is_held(int key);
// Whether the key of direction d in that set is held; false for d outside 1..4.
bool arrow_held(int d);
bool left_hand_key_held(int d);
bool right_hand_key_held(int d);
bool direction_held_left_hand(int d);  // arrow or left-hand key
bool direction_held_any(int d);        // arrow, left-hand or right-hand key

// Where key_is_held reads the keyboard (SDL's key state, count = number of
// entries); tests put a fake keyboard here.
extern const uint8_t* (*g_key_state_source)(int* count);

class Screen;
// Set on key-down of a direction since the last logic tick, by the screens;
// index 0 stands for no direction.
extern uint32_t g_direction_pressed[5];
// Asks a screen whether only its left-hand keys and the arrows steer it;
// filled in by the screen layer. Without it every screen answers no.
extern bool (*g_left_hand_keys_only_hook)(const Screen* screen);

// The direction the player holds now, testing left, right, down, up in that
// order: its pressed flag or any of its keys held. 0 when none.
int read_held_direction(const Screen* screen);

// Translation of typed keys into the characters the screens receive.
class KeyLayout {
 public:
  KeyLayout();
  virtual ~KeyLayout() = default;

  // With SETTING_DVORAK: the key symbol's Dvorak character folded through
  // punctuation_map, or the key symbol when it has none. Without: the
  // event's printable Unicode character (folded when
  // SETTING_ALL_APOSTROPHES is set), else a printable key symbol folded,
  // else the key symbol.
  virtual int translate(const SDL_keysym& key) const;

  uint8_t dvorak_map[128];       // key symbol -> character, 0 = no change
  uint8_t punctuation_map[128];  // character -> itself or an apostrophe
};

extern KeyLayout g_key_layout;
