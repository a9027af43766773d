/*
 * Draws the keyboard picture that shows which key types a kana, and holds the tables between plain
 * and voiced katakana. The picture, its key faces and the shift keys are painted into images on
 * the first draw_hint() and then reused until free(). A hint looks the kana up in the key rows,
 * then lays the keyboard, the labels, the found key's face and an overlay on the screen in that
 * order. Rows, frames and fixed positions describe the same layout and have to change together.
 */
#include "battle/kana_keyboard.h"

#include <SDL.h>

#include <array>

#include "platform/font.h"
#include "platform/kana.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"

KeyboardPicture g_keyboard_picture;

namespace {

// --- voicing ------------------------------------------------------------------

struct VoicedPair {
  uint8_t plain;
  uint8_t voiced;
};

// Second bytes of the katakana (lead byte 0xA5).
constexpr VoicedPair VOICED[] = {
    {0xA6, 0xF4},                                                                  // ウ ヴ
    {0xAB, 0xAC}, {0xAD, 0xAE}, {0xAF, 0xB0}, {0xB1, 0xB2}, {0xB3, 0xB4},          // カ キ ク ケ コ
    {0xB5, 0xB6}, {0xB7, 0xB8}, {0xB9, 0xBA}, {0xBB, 0xBC}, {0xBD, 0xBE},          // サ シ ス セ ソ
    {0xBF, 0xC0}, {0xC1, 0xC2}, {0xC4, 0xC5}, {0xC6, 0xC7}, {0xC8, 0xC9},          // タ チ ツ テ ト
    {0xCF, 0xD0}, {0xD2, 0xD3}, {0xD5, 0xD6}, {0xD8, 0xD9}, {0xDB, 0xDC},          // ハ ヒ フ ヘ ホ
};
static_assert(std::size(VOICED) == 21);

constexpr VoicedPair SEMI_VOICED[] = {
    {0xCF, 0xD1}, {0xD2, 0xD4}, {0xD5, 0xD7}, {0xD8, 0xDA}, {0xDB, 0xDD},  // パ ピ プ ペ ポ
};
static_assert(std::size(SEMI_VOICED) == 5);

using ByteTable = std::array<uint8_t, 256>;

template <size_t N>
constexpr ByteTable forward_table(const VoicedPair (&pairs)[N]) {
  // Bytes without a partner stay 0, which plain_kana() reads as no such form. From VOICED, 0xAB
  // gives 0xAC here and the reverse table gives 0xAB for 0xAC.
  ByteTable t{};
  for (const VoicedPair& p : pairs) t[p.plain] = p.voiced;
  return t;
}

template <size_t N>
constexpr ByteTable reverse_table(const VoicedPair (&pairs)[N]) {
  ByteTable t{};
  for (const VoicedPair& p : pairs) t[p.voiced] = p.plain;
  return t;
}

constexpr ByteTable VOICED_FORM = forward_table(VOICED);
// Kept apart from the voiced table because five kana have both forms: 0xCF leads to 0xD0 there and
// to 0xD1 here.
constexpr ByteTable SEMI_VOICED_FORM = forward_table(SEMI_VOICED);
constexpr ByteTable PLAIN_OF_VOICED = reverse_table(VOICED);
constexpr ByteTable PLAIN_OF_SEMI_VOICED = reverse_table(SEMI_VOICED);

// --- rows -----------------------------------------------------------------------

constexpr KeyboardKey ROW0[] = {{'`', '`'}, {'1', '1'}, {'2', '2'}, {'3', '3'}, {'4', '4'}, {'5', '5'}, {'6', '6'},
                                {'7', '7'}, {'8', '8'}, {'9', '9'}, {'0', '0'}, {'-', '-'}, {'=', '='}};
constexpr KeyboardKey ROW1[] = {{'Q', 'q'}, {'W', 'w'}, {'E', 'e'}, {'R', 'r'}, {'T', 't'}, {'Y', 'y'},  {'U', 'u'},
                                {'I', 'i'}, {'O', 'o'}, {'P', 'p'}, {'[', '['}, {']', ']'}, {'\\', '\\'}};
constexpr KeyboardKey ROW2[] = {{'A', 'a'}, {'S', 's'}, {'D', 'd'}, {'F', 'f'}, {'G', 'g'}, {'H', 'h'},
                                {'J', 'j'}, {'K', 'k'}, {'L', 'l'}, {';', ';'}, {'\'', '\''}};
constexpr KeyboardKey ROW3[] = {{'Z', 'z'}, {'X', 'x'}, {'C', 'c'}, {'V', 'v'}, {'B', 'b'},
                                {'N', 'n'}, {'M', 'm'}, {',', ','}, {'.', '.'}, {'/', '/'}};
static_assert(std::size(ROW0) == 13 && std::size(ROW1) == 13 && std::size(ROW2) == 11 && std::size(ROW3) == 10);
// The 13 + 13 + 11 + 10 = 47 keys give face() the flat indexes 0 to 46.
static_assert(std::size(ROW0) + std::size(ROW1) + std::size(ROW2) + std::size(ROW3) == KEYBOARD_KEYS);

// The wide last key of row 1 (\) has a face and a right half.
constexpr int32_t WIDE_KEY_ROW = 1;
constexpr int32_t WIDE_KEY = 12;
// The wide key's frame is 75 across but a face only 48. Its face lies at x 75 + 51 * 12 + 18 = 705
// and the half at 730, so together they cover 705 to 777.
constexpr int32_t WIDE_KEY_HALF_X = 730;
constexpr int32_t WIDE_KEY_HALF_Y = 372;
// The shift faces lie 18 to the right of where their frames start in the picture, at 0 and 620,
// and are 2 narrower than those frames.
constexpr int32_t LEFT_SHIFT_X = 18;
constexpr int32_t RIGHT_SHIFT_X = 638;
constexpr int32_t SHIFT_Y = 474;

// Every key frame of the picture: x, width, by row (row 4 holds the
// space bar and the keys around it).
struct FrameSpan {
  int32_t row;
  int32_t x;
  int32_t width;
  int32_t repeat;  // keys of this width every 51 pixels from x
};
// Keys of 50 at a pitch of 51 leave one pixel between them: in row 1 the last of the twelve starts
// at 75 + 51 * 11 = 636 and ends at 685, and the wide key begins at 687.
constexpr FrameSpan FRAMES[] = {
    {0, 0, 50, 1},   {0, 50, 50, 12},  {0, 662, 100, 1},                                     //
    {1, 0, 75, 1},   {1, 75, 50, 12},  {1, 687, 75, 1},                                      //
    {2, 0, 85, 1},   {2, 85, 50, 11},  {2, 646, 116, 1},                                     //
    {3, 0, 110, 1},  {3, 110, 50, 10}, {3, 620, 142, 1},                                     //
    {4, 0, 75, 1},   {4, 127, 75, 1},  {4, 203, 358, 1}, {4, 562, 75, 1}, {4, 689, 75, 1},  //
};
constexpr int32_t KEY_HEIGHT = 50;
constexpr uint32_t FRAME_COLOUR = 0xFFFFFFFF;

// Key faces: a gold keycap with a darker rim.
constexpr uint32_t FACE_RIM = 0xFFB07820;
constexpr uint32_t FACE_FILL = 0xFFF0C850;
constexpr int32_t FACE_SIZE = 48;
constexpr int32_t LEFT_SHIFT_WIDTH = 108;
constexpr int32_t RIGHT_SHIFT_WIDTH = 140;

void fill(Image& image, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  if (image.empty()) return;
  SDL_Rect r{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
  SDL_FillRect(image.surface(), &r, colour);
}

// The far edges lie at x + w - 1 and y + h - 1, inside the given size, so a frame never spills
// into its neighbour's gap.
void frame(Image& image, int32_t x, int32_t y, int32_t w, int32_t h) {
  fill(image, x, y, w, 1, FRAME_COLOUR);
  fill(image, x, y + h - 1, w, 1, FRAME_COLOUR);
  fill(image, x, y, 1, h, FRAME_COLOUR);
  fill(image, x + w - 1, y, 1, h, FRAME_COLOUR);
}

void keycap(Image& image, int32_t w) {
  // Allocates on the first call only. If that fails nothing is painted, and draw_face() tests for
  // an empty image before writing on it.
  if (image.empty() && !image.allocate(w, FACE_SIZE, true)) return;
  fill(image, 0, 0, w, FACE_SIZE, FACE_RIM);
  fill(image, 2, 2, w - 4, FACE_SIZE - 4, FACE_FILL);
}

// Draws ASCII text in the fixed 16-pixel font onto an image.
void label_onto(Image& image, int32_t x, int32_t y, const char* text) {
  for (int32_t i = 0; text[i] != '\0'; ++i) {
    // A character without a glyph still takes its 16 pixels.
    Image& glyph = g_font_set.fixed_image(static_cast<uint8_t>(text[i]));
    if (!glyph.empty()) glyph.draw_onto(image, static_cast<int16_t>(x + 16 * i), static_cast<int16_t>(y));
  }
}

void kana_onto(Image& image, int32_t x, int32_t y, uint32_t code, int32_t size) {
  char text[3];
  euc_put(text, static_cast<uint16_t>(code));
  draw_big_glyph(g_glyph_drawer, x, y, text, size, false, &image);
}

void draw_label(int32_t x, int32_t y, char label, bool outlined) {
  const char text[2] = {label, '\0'};
  if (outlined) {
    draw_outlined_text(g_font_set, x, y, text, FRAME_COLOUR);
    return;
  }
  Image& glyph = g_font_set.fixed_image(static_cast<uint8_t>(label));
  if (!glyph.empty()) glyph.draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

}  // namespace

uint8_t voiced_form(uint8_t second) { return VOICED_FORM[second]; }
uint8_t semi_voiced_form(uint8_t second) { return SEMI_VOICED_FORM[second]; }
uint8_t plain_of_voiced(uint8_t second) { return PLAIN_OF_VOICED[second]; }
uint8_t plain_of_semi_voiced(uint8_t second) { return PLAIN_OF_SEMI_VOICED[second]; }

uint32_t plain_kana(uint32_t code) {
  // The lead byte is the low one. For 0xD1A5 the second byte 0xD1 is not in the voiced table, the
  // semi-voiced one gives 0xCF, and the answer is 0xCFA5. Codes with no plain form to go back to
  // are returned as they were.
  if ((code & 0xFF) != EUC_KATAKANA_LEAD) return code;
  const uint8_t second = static_cast<uint8_t>(code >> 8);
  if (const uint8_t p = plain_of_voiced(second)) return katakana_code(p);
  if (const uint8_t p = plain_of_semi_voiced(second)) return katakana_code(p);
  return code;
}

// The last number is the x of the row's first key, the same as the start of the repeated 50-pixel
// frames in rows 1 to 3.
const KeyboardRow g_keyboard_rows[KEYBOARD_ROWS] = {
    {ROW0, static_cast<int32_t>(std::size(ROW0)), 0},
    {ROW1, static_cast<int32_t>(std::size(ROW1)), 75},
    {ROW2, static_cast<int32_t>(std::size(ROW2)), 85},
    {ROW3, static_cast<int32_t>(std::size(ROW3)), 110},
};

uint32_t key_plain_kana(const KeyboardKey& key) { return kana_for_key(static_cast<uint8_t>(key.symbol), false); }
uint32_t key_shifted_kana(const KeyboardKey& key) { return kana_for_key(static_cast<uint8_t>(key.symbol), true); }

KeyLocation locate_kana_key(uint32_t code) {
  // The whole keyboard is searched without shift first, so a kana found both ways is shown as the
  // simpler press.
  for (bool shifted : {false, true}) {
    for (int32_t r = 0; r < KEYBOARD_ROWS; ++r) {
      const KeyboardRow& row = g_keyboard_rows[r];
      for (int32_t k = 0; k < row.count; ++k) {
        const uint32_t kana = shifted ? key_shifted_kana(row.keys[k]) : key_plain_kana(row.keys[k]);
        // Keys without a kana also give 0, so code 0 must not match them.
        if (code != 0 && kana == code) return KeyLocation{r, k, shifted};
      }
    }
  }
  return KeyLocation{};
}

Image& keyboard_hint_overlay() { return ui_panel_picture(16); }

bool KeyboardPicture::build() {
  if (!picture.empty()) return true;
  if (!picture.allocate(KEYBOARD_WIDTH, KEYBOARD_HEIGHT, true)) return false;
  for (const FrameSpan& span : FRAMES) {
    for (int32_t i = 0; i < span.repeat; ++i) {
      frame(picture, span.x + KEY_PITCH * i, KEY_PITCH * span.row, span.width, KEY_HEIGHT);
    }
  }
  return true;
}

Image& KeyboardPicture::face(int32_t row, int32_t key) {
  int32_t index = key;
  // Row 2, key 3 is 13 + 13 + 3 = 29.
  for (int32_t r = 0; r < row; ++r) index += g_keyboard_rows[r].count;
  return key_faces[index];
}

void KeyboardPicture::draw_face(Image& image, int32_t w, const char* label, uint32_t plain, uint32_t shifted) {
  keycap(image, w);
  if (image.empty()) return;
  label_onto(image, 4, 4, label);
  if (plain != 0) kana_onto(image, w - 28, 20, plain, GLYPH_SIZE_24);
  // The shifted kana is smaller and sits higher; one equal to the plain kana would only repeat it.
  // On a 48-pixel face the two start at x 28 and 20.
  if (shifted != 0 && shifted != plain) kana_onto(image, w - 20, 4, shifted, GLYPH_SIZE_16);
}

void KeyboardPicture::draw_key_faces() {
  if (faces_drawn) return;
  for (int32_t r = 0; r < KEYBOARD_ROWS; ++r) {
    const KeyboardRow& row = g_keyboard_rows[r];
    for (int32_t k = 0; k < row.count; ++k) {
      const char label[2] = {row.keys[k].label, '\0'};
      draw_face(face(r, k), FACE_SIZE, label, key_plain_kana(row.keys[k]), key_shifted_kana(row.keys[k]));
    }
  }
  // A bare keycap, as it only widens the face of the wide key.
  keycap(wide_key_right_half, FACE_SIZE);
  draw_face(left_shift, LEFT_SHIFT_WIDTH, "Shift", 0, 0);
  draw_face(right_shift, RIGHT_SHIFT_WIDTH, "Shift", 0, 0);
  faces_drawn = true;
}

void KeyboardPicture::free() {
  picture.free();
  for (Image& f : key_faces) f.free();
  wide_key_right_half.free();
  left_shift.free();
  right_shift.free();
  // Without this the next draw would use the freed, empty faces.
  faces_drawn = false;
}

void KeyboardPicture::draw_hint(uint32_t code, bool outlined_labels) {
  build();
  draw_key_faces();
  picture.draw(KEYBOARD_X, KEYBOARD_Y);

  const KeyLocation found = locate_kana_key(code);
  for (int32_t r = 0; r < KEYBOARD_ROWS; ++r) {
    const KeyboardRow& row = g_keyboard_rows[r];
    const int32_t y = KEYBOARD_Y + 1 + KEY_PITCH * r;
    for (int32_t k = 0; k < row.count; ++k) {
      const int32_t x = row.offset + KEY_PITCH * k;
      const bool picked = found.row == r && found.key == k;
      if (picked && !found.shifted) continue;  // its face, below
      draw_label(x + 22, y + 4, row.keys[k].label, outlined_labels);
    }
  }
  // For a kana on no key nothing is picked, and only the keyboard with its labels shows under the
  // overlay.
  if (found.row >= 0) {
    const int32_t x = g_keyboard_rows[found.row].offset + KEY_PITCH * found.key;
    const int32_t y = KEYBOARD_Y + 1 + KEY_PITCH * found.row;
    face(found.row, found.key).draw(static_cast<int16_t>(x + 18), static_cast<int16_t>(y));
    if (found.row == WIDE_KEY_ROW && found.key == WIDE_KEY) wide_key_right_half.draw(WIDE_KEY_HALF_X, WIDE_KEY_HALF_Y);
    if (found.shifted) {
      // Both shift keys are shown, since the kana lookup knows only shift or no shift.
      left_shift.draw(LEFT_SHIFT_X, SHIFT_Y);
      right_shift.draw(RIGHT_SHIFT_X, SHIFT_Y);
    }
  }
  keyboard_hint_overlay().draw(0, 0);
}
