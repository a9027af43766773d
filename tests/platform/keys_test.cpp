/*
 * Checks how key codes become directions and typed characters, and how held keys are read back as
 * one direction. Directions are 1 left, 2 down, 3 up and 4 right, with 0 for none. The fixture
 * puts a fake key array behind g_key_state_source, so a test holds keys by writing flags, picks
 * key sets through g_settings and then calls the function under test. All this state is global, so
 * SetUp brings it to a known form before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "platform/keys.h"
#include "platform/settings.h"

namespace {

// A fake keyboard: key_is_held reads these flags.
uint8_t g_fake_keys[SDLK_LAST];

// Has the shape of SDL_GetKeyState: count may be null and otherwise gets the array length, and the
// caller must not free the array.
const uint8_t* fake_key_state(int* count) {
  if (count) *count = SDLK_LAST;
  return g_fake_keys;
}

class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    std::memset(g_fake_keys, 0, sizeof g_fake_keys);
    std::memset(g_direction_pressed, 0, sizeof g_direction_pressed);
    saved_source_ = g_key_state_source;
    g_key_state_source = fake_key_state;
  }
  void TearDown() override {
    g_key_state_source = saved_source_;
    // One test installs this hook; clearing it here also covers a test that stops early at a
    // failed assertion.
    g_left_hand_keys_only_hook = nullptr;
    std::memset(g_direction_pressed, 0, sizeof g_direction_pressed);
    reset_settings();
  }
  void hold(std::initializer_list<int> keys) {
    for (int k : keys) g_fake_keys[k] = 1;
  }

  const uint8_t* (*saved_source_)(int*) = nullptr;
};

TEST_F(KeysTest, direction_tables) {
  struct Case {
    int d, opposite, left, right, dx, dy;
    bool horizontal, vertical;
  };
  // Opposites add up to 5, and turning left runs 1, 2, 4, 3 and back to 1, which is anticlockwise
  // on screen; turning right runs the other way. Positive dy points down, so direction 2 with a
  // step of 5 gives (0, 5). The values 0, 5 and -1 are not directions and must give 0 or false.
  const Case cases[] = {
      {1, 4, 2, 3, -5, 0, true, false}, {2, 3, 4, 1, 0, 5, false, true},  {3, 2, 1, 4, 0, -5, false, true},
      {4, 1, 3, 2, 5, 0, true, false},  {0, 0, 0, 0, 0, 0, false, false}, {5, 0, 0, 0, 0, 0, false, false},
      {-1, 0, 0, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(opposite_direction(c.d), c.opposite);
    EXPECT_EQ(turn_left(c.d), c.left);
    EXPECT_EQ(turn_right(c.d), c.right);
    EXPECT_EQ(direction_dx(c.d, 5), c.dx);
    EXPECT_EQ(direction_dy(c.d, 5), c.dy);
    EXPECT_EQ(is_horizontal(c.d), c.horizontal);
    EXPECT_EQ(is_vertical(c.d), c.vertical);
  }
}

TEST_F(KeysTest, key_sets_follow_the_settings) {
  struct Case {
    uint32_t left_keys, right_keys;
    int key, left_hand, right_hand, arrow, direction;
  };
  const Case cases[] = {
      // WASD and IJKL: "s" and "k" are both down, with the arrows beside them.
      {0, 0, 's', 2, 0, 0, 2},
      {0, 0, 'k', 0, 2, 0, 2},
      {0, 0, 'a', 1, 0, 0, 1},
      {0, 0, 'w', 3, 0, 0, 3},
      {0, 0, 'd', 4, 0, 0, 4},
      {0, 0, 'j', 0, 1, 0, 1},
      {0, 0, 'i', 0, 3, 0, 3},
      {0, 0, 'l', 0, 4, 0, 4},
      {0, 0, 'h', 0, 0, 0, 0},
      {0, 0, SDLK_LEFT, 0, 0, 1, 1},
      {0, 0, SDLK_DOWN, 0, 0, 2, 2},
      {0, 0, SDLK_UP, 0, 0, 3, 3},
      {0, 0, SDLK_RIGHT, 0, 0, 4, 4},
      // ESDF and HJKL: "d" is down, "h" left, "w" and "i" nothing.
      {1, 1, 'd', 2, 0, 0, 2},
      {1, 1, 'h', 0, 1, 0, 1},
      {1, 1, 'w', 0, 0, 0, 0},
      {1, 1, 'i', 0, 0, 0, 0},
      {1, 1, 's', 1, 0, 0, 1},
      {1, 1, 'e', 3, 0, 0, 3},
      {1, 1, 'f', 4, 0, 0, 4},
      {1, 1, 'j', 0, 2, 0, 2},
      {1, 1, 'k', 0, 3, 0, 3},
      {1, 1, SDLK_UP, 0, 0, 3, 3},
      // The left-hand set wins over the right-hand set: ESDF with IJKL.
      {1, 0, 'j', 0, 1, 0, 1},
      {0, 1, 'k', 0, 3, 0, 3},
      {0, 0, 'x', 0, 0, 0, 0},
      {0, 0, SDLK_RETURN, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sets " << c.left_keys << "/" << c.right_keys << " key " << c.key);
    // The settings change between lookups, so a key set cannot be worked out once and kept: 'd' is
    // right (4) with left-hand set 0 and down (2) with set 1. The two settings are independent, as
    // the mixed 1/0 and 0/1 cases show.
    g_settings[SETTING_LEFT_KEYS] = c.left_keys;
    g_settings[SETTING_RIGHT_KEYS] = c.right_keys;
    EXPECT_EQ(left_hand_direction(c.key), c.left_hand);
    EXPECT_EQ(right_hand_direction(c.key), c.right_hand);
    EXPECT_EQ(arrow_direction(c.key), c.arrow);
    EXPECT_EQ(key_to_direction(c.key), c.direction);
  }
}

TEST_F(KeysTest, held_keys_by_set) {
  g_settings[SETTING_LEFT_KEYS] = 1;   // ESDF
  g_settings[SETTING_RIGHT_KEYS] = 0;  // IJKL
  hold({'f', 'j', SDLK_DOWN});
  EXPECT_TRUE(left_hand_key_held(4));
  EXPECT_FALSE(left_hand_key_held(1));
  EXPECT_TRUE(right_hand_key_held(1));
  EXPECT_TRUE(arrow_held(2));
  EXPECT_FALSE(arrow_held(4));
  EXPECT_TRUE(direction_held_left_hand(4));
  EXPECT_FALSE(direction_held_left_hand(1)) << "j is a right-hand key";
  EXPECT_TRUE(direction_held_any(1));
  for (int d : {0, 5, -1}) {
    EXPECT_FALSE(arrow_held(d));
    EXPECT_FALSE(direction_held_any(d));
  }
  // These two indexes fall just outside the key array and must read as not held.
  EXPECT_FALSE(key_is_held(-1));
  EXPECT_FALSE(key_is_held(SDLK_LAST));
}

TEST_F(KeysTest, read_held_direction_tests_left_right_down_up_in_order) {
  struct Case {
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    int expected;
  };
  const Case cases[] = {
      {{}, {}, 0},
      {{SDLK_LEFT, SDLK_RIGHT}, {}, 1},
      {{SDLK_DOWN, SDLK_UP}, {}, 2},
      {{'d', 's'}, {}, 4},           // right (d) before down (s)
      {{'k', 'w'}, {}, 2},           // down (k, right-hand set) before up
      {{SDLK_UP}, {4}, 4},           // a press since the last tick counts
      {{}, {3, 2}, 2},
      {{'x', SDLK_RETURN}, {}, 0},
  };
  for (const Case& c : cases) {
    // Clear both inputs, because a key or press left from the case before could win in the fixed
    // order: a stale left would hide any other direction.
    std::memset(g_fake_keys, 0, sizeof g_fake_keys);
    std::memset(g_direction_pressed, 0, sizeof g_direction_pressed);
    hold(c.held);
    for (int d : c.pressed) g_direction_pressed[d] = 1;
    EXPECT_EQ(read_held_direction(nullptr), c.expected);
  }
  // A screen steered by its left-hand keys still counts them (and the
  // arrows); the right-hand keys count for every screen.
  std::memset(g_fake_keys, 0, sizeof g_fake_keys);
  // The last case above recorded no presses, so clearing the held keys was enough, and only 'a'
  // can produce the 1 expected below.
  g_left_hand_keys_only_hook = [](const Screen*) { return true; };
  hold({'a'});
  EXPECT_EQ(read_held_direction(nullptr), 1);
}

TEST_F(KeysTest, layout_tables_hold_34_dvorak_pairs_and_29_apostrophes) {
  int mapped = 0, folded = 0;
  for (int c = 0; c < 128; ++c) {
    // A zero in dvorak_map means the key has no mapping, while punctuation_map gives either the
    // code itself or an apostrophe. The 32 ASCII punctuation marks less the three kept ones, '-',
    // '_' and the apostrophe, make 29.
    if (g_key_layout.dvorak_map[c] != 0) ++mapped;
    if (g_key_layout.punctuation_map[c] == '\'' && c != '\'') ++folded;
    if (g_key_layout.punctuation_map[c] != '\'') {
      EXPECT_EQ(g_key_layout.punctuation_map[c], c);
    }
  }
  EXPECT_EQ(mapped, 34);
  EXPECT_EQ(folded, 29);
  EXPECT_EQ(g_key_layout.dvorak_map['q'], '\'');
  EXPECT_EQ(g_key_layout.dvorak_map['/'], 'z');
  EXPECT_EQ(g_key_layout.dvorak_map['['], '/');
  EXPECT_EQ(g_key_layout.dvorak_map['\''], '-');
  for (char kept : {'-', '_', '\'', ' ', 'a', '0'}) EXPECT_EQ(g_key_layout.punctuation_map[int(kept)], kept);
}

TEST_F(KeysTest, translate_for_dvorak_and_apostrophes) {
  struct Case {
    uint32_t dvorak, apostrophes;
    int symbol, unicode, expected;
  };
  // Without Dvorak, a nonzero Unicode value is the character and is folded only when the setting
  // asks; if it is zero, the symbol is used and always folded. With Dvorak the symbol goes through
  // dvorak_map and then punctuation_map: 'z' becomes ';' and then an apostrophe, while the
  // apostrophe key becomes '-', which is kept. Arrow and function keys have codes above 127, past
  // both tables, and come back unchanged.
  const Case cases[] = {
      {0, 0, ',', ',', ','},    // a typed comma stays
      {0, 1, ',', ',', '\''},   // folded on request
      {0, 0, '-', '-', '-'},    // "-" is never folded
      {0, 1, '-', '-', '-'},
      {0, 0, '1', '!', '!'},    // shifted characters come from the Unicode value
      {0, 1, '1', '!', '\''},
      {0, 0, 'a', 'A', 'A'},
      {0, 0, ',', 0, '\''},     // no Unicode (a key release): the symbol, always folded
      {0, 0, 'a', 0, 'a'},
      {0, 0, SDLK_RETURN, 13, 13},
      {0, 0, SDLK_F1, 0, SDLK_F1},
      {0, 0, ' ', ' ', ' '},
      {1, 0, 'w', 'w', '\''},   // "," on Dvorak, folded whatever the setting
      {1, 0, 'q', 'q', '\''},
      {1, 0, '1', '1', '1'},    // no mapping: the symbol
      {1, 0, 's', 's', 'o'},
      {1, 0, 'p', 'p', 'l'},
      {1, 0, '\'', '\'', '-'},
      {1, 0, 'z', 'z', '\''},   // ";" folded
      {1, 1, 'h', 'H', 'd'},    // Dvorak reads the symbol, not the Unicode value
      {1, 0, SDLK_UP, 0, SDLK_UP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dvorak " << c.dvorak << " apostrophes " << c.apostrophes << " symbol "
                                      << c.symbol << " unicode " << c.unicode);
    g_settings[SETTING_DVORAK] = c.dvorak;
    g_settings[SETTING_ALL_APOSTROPHES] = c.apostrophes;
    SDL_keysym key{};
    key.sym = static_cast<SDLKey>(c.symbol);
    key.unicode = static_cast<Uint16>(c.unicode);
    EXPECT_EQ(g_key_layout.translate(key), c.expected);
  }
}

}  // namespace
