/*
 * Maps SDL key symbols to directions 1..4, tests which direction keys are held, and translates
 * typed keys. A key set lists its keys in direction order, so index plus one gives the direction
 * and direction minus one finds the key again. The letter sets are picked from the settings on
 * each call, so a changed option applies at the next lookup. Held-key tests end in key_is_held,
 * which reads through g_key_state_source. KeyLayout fills its tables once; translate consults the
 * settings each time.
 */
#include "platform/keys.h"

#include <cstring>
#include <initializer_list>

#include "platform/settings.h"

uint32_t g_direction_pressed[5] = {};
bool (*g_left_hand_keys_only_hook)(const Screen*) = nullptr;
const uint8_t* (*g_key_state_source)(int*) = [](int* count) -> const uint8_t* { return SDL_GetKeyState(count); };

KeyLayout g_key_layout;

namespace {

// Indexed by d - 1. Repeated left turns from 1 go 2, 4, 3 and back to 1; TURN_RIGHT runs the same
// cycle backwards.
constexpr int OPPOSITE[4] = {4, 3, 2, 1};
constexpr int TURN_LEFT[4] = {2, 4, 1, 3};
constexpr int TURN_RIGHT[4] = {3, 1, 4, 2};

bool is_direction(int d) { return d >= 1 && d <= 4; }

int from_table(const int (&table)[4], int d) { return is_direction(d) ? table[d - 1] : 0; }

// A set's keys for left, down, up, right.
struct KeySet {
  int keys[4];
};

constexpr KeySet WASD{{'a', 's', 'w', 'd'}};
constexpr KeySet ESDF{{'s', 'd', 'e', 'f'}};
constexpr KeySet IJKL{{'j', 'k', 'i', 'l'}};
constexpr KeySet HJKL{{'h', 'j', 'k', 'l'}};
constexpr KeySet ARROWS{{SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT}};
static_assert(SDLK_LEFT == 276 && SDLK_DOWN == 274 && SDLK_UP == 273 && SDLK_RIGHT == 275);

const KeySet& left_hand_set() { return setting_left_keys() != 0 ? ESDF : WASD; }
const KeySet& right_hand_set() { return setting_right_keys() != 0 ? HJKL : IJKL; }

// The same key can mean different directions: 's' is 2 (down) in WASD but 1 (left) in ESDF.
int direction_in(const KeySet& set, int key) {
  for (int i = 0; i < 4; ++i) {
    if (set.keys[i] == key) return i + 1;
  }
  return 0;
}

bool held_in(const KeySet& set, int d) { return is_direction(d) && key_is_held(set.keys[d - 1]); }

// Paired by position, so both strings must keep equal length and order: 'r' becomes 'p', and 'e'
// becomes '.', which punctuation_map then folds.
constexpr char DVORAK_KEYS[] = "qwertyuiop[]\\asdfghjkl;'zxcvbnm,./";
constexpr char DVORAK_CHARACTERS[] = "',.pyfgcrl/=\\aoeuidhtns-;qjkxbmwvz";
// Hyphen and underscore are not listed, so they stay themselves.
constexpr char APOSTROPHE_CHARACTERS[] = "`~!@#$%^&*()=+[{]}\\|;:\",<.>/?";
static_assert(sizeof DVORAK_KEYS - 1 == 34 && sizeof DVORAK_CHARACTERS - 1 == 34);
static_assert(sizeof APOSTROPHE_CHARACTERS - 1 == 29);

// Leaves out space (32) and delete (127), and keeps indexes inside the 128-entry tables.
bool printable(int c) { return c >= 33 && c <= 126; }

}  // namespace

int opposite_direction(int d) { return from_table(OPPOSITE, d); }
int turn_left(int d) { return from_table(TURN_LEFT, d); }
int turn_right(int d) { return from_table(TURN_RIGHT, d); }
bool is_horizontal(int d) { return d == DIRECTION_LEFT || d == DIRECTION_RIGHT; }
bool is_vertical(int d) { return d == DIRECTION_DOWN || d == DIRECTION_UP; }

int direction_dx(int d, int step) {
  if (d == DIRECTION_LEFT) return -step;
  if (d == DIRECTION_RIGHT) return step;
  return 0;
}

int direction_dy(int d, int step) {
  if (d == DIRECTION_DOWN) return step;
  if (d == DIRECTION_UP) return -step;
  return 0;
}

int left_hand_direction(int key) { return direction_in(left_hand_set(), key); }
int right_hand_direction(int key) { return direction_in(right_hand_set(), key); }
int arrow_direction(int key) { return direction_in(ARROWS, key); }

// The two letter sets in use share no key under any settings, so the order of the tests does not
// affect the result.
int key_to_direction(int key) {
  if (int d = left_hand_direction(key)) return d;
  if (int d = right_hand_direction(key)) return d;
  return arrow_direction(key);
}

// The source's count bounds the index; a null state or a symbol outside the array reads as not
// held.
bool key_is_held(int key) {
  int count = 0;
  const uint8_t* state = g_key_state_source(&count);
  return state != nullptr && key >= 0 && key < count && state[key] != 0;
}

bool arrow_held(int d) { return held_in(ARROWS, d); }
bool left_hand_key_held(int d) { return held_in(left_hand_set(), d); }
bool right_hand_key_held(int d) { return held_in(right_hand_set(), d); }
bool direction_held_left_hand(int d) { return arrow_held(d) || left_hand_key_held(d); }
bool direction_held_any(int d) { return direction_held_left_hand(d) || right_hand_key_held(d); }

// The pressed flags let a key tapped between two ticks still count; they are read here, not
// cleared. With left and up both held the answer is left.
int read_held_direction(const Screen* screen) {
  const bool left_hand_only = g_left_hand_keys_only_hook != nullptr && g_left_hand_keys_only_hook(screen);
  for (int d : {DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTION_DOWN, DIRECTION_UP}) {
    if (g_direction_pressed[d] != 0 || direction_held_any(d) || (left_hand_only && direction_held_left_hand(d))) {
      return d;
    }
  }
  return DIRECTION_NONE;
}

KeyLayout::KeyLayout() {
  std::memset(dvorak_map, 0, sizeof dvorak_map);
  for (int i = 0; DVORAK_KEYS[i] != '\0'; ++i) {
    dvorak_map[static_cast<uint8_t>(DVORAK_KEYS[i])] = static_cast<uint8_t>(DVORAK_CHARACTERS[i]);
  }
  // Identity comes first; filling it after the apostrophes would undo the folding.
  for (int c = 0; c < 128; ++c) punctuation_map[c] = static_cast<uint8_t>(c);
  for (const char* p = APOSTROPHE_CHARACTERS; *p != '\0'; ++p) punctuation_map[static_cast<uint8_t>(*p)] = '\'';
}

int KeyLayout::translate(const SDL_keysym& key) const {
  const int symbol = key.sym;
  // This branch ignores the event's Unicode value, so Shift does not change the character.
  if (setting_dvorak() != 0) {
    if (symbol >= 0 && symbol < 128 && dvorak_map[symbol] != 0) return punctuation_map[dvorak_map[symbol]];
    return symbol;
  }
  const int unicode = key.unicode;
  if (printable(unicode)) return setting_all_apostrophes() != 0 ? punctuation_map[unicode] : unicode;
  // Reached when Unicode is 0, for instance; ';' then folds to an apostrophe even with the setting
  // off.
  if (printable(symbol)) return punctuation_map[symbol];
  return symbol;
}
