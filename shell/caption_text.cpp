#include "shell/caption_text.h"

#include "platform/font.h"
#include "platform/text.h"

int32_t caption_character_count(const char* text) {
  if (!text) return 0;
  int32_t count = 0;
  for (const auto* p = reinterpret_cast<const uint8_t*>(text); *p; ++count) {
    if (*p < 0x80) {
      ++p;
    } else if (p[1] == 0) {
      break;
    } else {
      p += 2;
    }
  }
  return count;
}

int32_t caption_text_width(const char* text) { return CAPTION_ADVANCE * caption_character_count(text); }

int32_t caption_text_left(int32_t centre_x, int32_t width, int32_t right_limit) {
  const int32_t left = centre_x - width / 2;
  return left + width > right_limit ? right_limit - width : left;
}

void draw_caption_text(int32_t centre_x, int32_t row_top, const char* text, uint32_t colour, int32_t right_limit) {
  if (!text) return;
  // The font puts a character's 32-pixel cell 8 pixels up and left of its
  // 16-pixel glyph, so the glyphs are what is centred.
  const int32_t left = caption_text_left(centre_x, caption_text_width(text), right_limit);
  draw_outlined_text(g_font_set, left, row_top + 8, text, colour);
}
