#pragma once
// Kana touch-typing on the JIS kana layout: the voicing marks, the rows of
// the keyboard as the player sees them, and the on-screen keyboard that a
// correction shows with the key to press. There are no keys for voiced
// kana: ガ is typed as カ and then the key of ゛, パ as ハ and then ゜.
//
// The key-to-kana tables themselves are the platform's (kana_for_key).

#include <cstdint>

#include "platform/image.h"

inline constexpr uint32_t VOICING_MARK = 0xABA1;       // ゛ (EUC-JP A1 AB, first byte low)
inline constexpr uint32_t SEMI_VOICING_MARK = 0xACA1;  // ゜ (A1 AC)

// By the second byte of a katakana: its voiced or semi-voiced form, and
// back to the plain kana; 0 when there is none. 21 voiced kana (ウ, the k,
// s, t and h rows), 5 semi-voiced (the h row).
uint8_t voiced_form(uint8_t second);
uint8_t semi_voiced_form(uint8_t second);
uint8_t plain_of_voiced(uint8_t second);
uint8_t plain_of_semi_voiced(uint8_t second);

// The code (first byte low) of a katakana's plain form: ガ gives カ, パ
// gives ハ, anything else itself.
uint32_t plain_kana(uint32_t code);

// One key of the four typing rows: its label and the key symbol it sends.
struct KeyboardKey {
  char label;
  char symbol;
};

inline constexpr int KEYBOARD_ROWS = 4;
inline constexpr int KEYBOARD_KEYS = 47;

struct KeyboardRow {
  const KeyboardKey* keys;
  int32_t count;
  int32_t offset;  // x of the row's first key on the keyboard picture
};

extern const KeyboardRow g_keyboard_rows[KEYBOARD_ROWS];

// The kana of a key, as the platform's tables give it.
uint32_t key_plain_kana(const KeyboardKey& key);
uint32_t key_shifted_kana(const KeyboardKey& key);

// Where the keyboard is shown, and its key pitch.
inline constexpr int32_t KEYBOARD_X = 17;
inline constexpr int32_t KEYBOARD_Y = 320;
inline constexpr int32_t KEY_PITCH = 51;
inline constexpr int32_t KEYBOARD_WIDTH = 765;
inline constexpr int32_t KEYBOARD_HEIGHT = 255;

// Which key the hint shows for a kana: the row and key, and whether shift
// is held for it; row -1 when no key types the kana.
struct KeyLocation {
  int32_t row = -1;
  int32_t key = -1;
  bool shifted = false;
};
KeyLocation locate_kana_key(uint32_t code);

// The on-screen keyboard: a 765 x 255 picture of key frames, and one face
// picture for each key of the four rows (the one shown when that key is the
// one to press), one for the right half of the wide last key of row 1 and
// one for each shift key. The pictures are made on first use and the faces
// drawn once the fonts are loaded (the first game of a run), so nothing of
// it touches the video system before the program has set it up.
class KeyboardPicture {
 public:
  KeyboardPicture() = default;
  ~KeyboardPicture() { free(); }
  KeyboardPicture(const KeyboardPicture&) = delete;
  KeyboardPicture& operator=(const KeyboardPicture&) = delete;

  // Makes the frame picture; true when it exists.
  bool build();
  // Draws the key faces from the fonts; done once.
  void draw_key_faces();
  void free();

  // The keyboard with the key of `code` picked out: the frame picture at
  // (17, 320), each key of the four rows labelled or, when it types the
  // kana unshifted, shown by its face; when only a shifted key types it,
  // that key and both shift keys; then the overlay picture over the whole
  // screen. The labels are in the 16-pixel font, or (outlined) in the
  // outlined font as the kana corrections show them.
  void draw_hint(uint32_t code, bool outlined_labels);

  Image picture;
  Image key_faces[KEYBOARD_KEYS];
  Image wide_key_right_half;
  Image left_shift;
  Image right_shift;
  bool faces_drawn = false;

 private:
  Image& face(int32_t row, int32_t key);
  void draw_face(Image& face, int32_t w, const char* label, uint32_t plain, uint32_t shifted);
};

extern KeyboardPicture g_keyboard_picture;

// The interface picture drawn over the keyboard hint, transparent over the
// keyboard itself.
Image& keyboard_hint_overlay();
