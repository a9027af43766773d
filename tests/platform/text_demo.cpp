// text_demo RUN_DIR OUT.bmp: opens the window, loads mvh.wad from RUN_DIR,
// draws kana and kanji at 48, 24, 16 and 12 pixels, vertical strips,
// outlined text, a framed text box and balloons, shows the canvas and saves
// it as OUT.bmp. Exit status 0 when everything loaded and a few pixels of
// each kind of drawing read back as drawn.
#include <SDL.h>
#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/font.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "platform/video.h"
#include "support/canvas_probe.h"

namespace {

// The texts are written here in UTF-8 and drawn in EUC-JP, as the game
// keeps them.
std::string euc(const char* utf8) {
  iconv_t cd = iconv_open("EUC-JP", "UTF-8");
  std::string in(utf8), out(in.size() * 2 + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  out.resize(out.size() - ol);
  return out;
}

void fill(int x, int y, int w, int h, uint32_t colour) {
  SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_FillRect(g_canvas, &r, colour);
}

// A row of two-byte characters at one glyph size, advancing `step`.
void glyph_row(const std::string& text, int x, int y, int size, int step) {
  for (size_t i = 0; i + 1 < text.size(); i += 2, x += step) draw_big_glyph(g_glyph_drawer, x, y, &text[i], size, false);
}

// Window frame of W x H tiles around a box: corners, edges, black inside.
void frame(int cols, int rows, int x, int y) {
  Image* const* t = g_frame_tile_tables[0];
  const int w = cols + 2, h = rows + 2;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const bool top = j == 0, bottom = j == h - 1, left = i == 0, right = i == w - 1;
      int k = -1;
      if (top) k = left ? 0 : right ? 2 : 1;
      else if (bottom) k = left ? 5 : right ? 7 : 6;
      else if (left) k = 3;
      else if (right) k = 4;
      if (k >= 0) t[k]->draw(static_cast<int16_t>(x + 16 * i), static_cast<int16_t>(y + 16 * j));
    }
}

// One row of `cols` fixed 16-pixel cells, as menus draw them: the text,
// then blanks.
void cells(const std::string& text, int x, int y, int cols) {
  size_t i = 0;
  for (int c = 0; c < cols; ++c, x += 16) {
    if (i >= text.size()) {
      g_font_set.fixed_image(' ').draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
      continue;
    }
    if (const Glyph16Record* g = find_glyph16(&text[i])) {
      draw_small_glyph(*g, x, y);
      i += 2;
    } else {
      g_font_set.fixed_image(static_cast<uint8_t>(text[i])).draw(static_cast<int16_t>(x), static_cast<int16_t>(y));
      i += 1;
    }
  }
}

constexpr uint32_t BACKGROUND = 0x1c2838;

// What the canvas must show where each drawing went.
bool check_canvas() {
  CanvasProbe probe(g_canvas);
  // Nothing is drawn right of the glyph rows, below the box or between
  // the 48-pixel glyphs, which stand 52 pixels apart.
  probe.pixel("the background right of the glyphs", 600, 60, BACKGROUND);
  probe.pixel("the background below the box", 300, 460, BACKGROUND);
  probe.pixel("the background at the right edge", 790, 450, BACKGROUND);
  probe.pixel("the gap between two 48-pixel glyphs", 65, 60, BACKGROUND);
  // A glyph of each big row, rendered again into the drawer's picture (and
  // drawn into a scratch picture), shows at its place in the row.
  Image scratch(48, 48, true);
  struct Cell {
    const char* utf8;
    int x, y, size, pixels;
  };
  const Cell cells[] = {{"ム", 16 + 7 * 52, 40, GLYPH_SIZE_48, 48}, {"本", 16 + 1 * 52, 40, GLYPH_SIZE_48, 48},
                        {"漢", 16 + 10 * 26, 100, GLYPH_SIZE_24, 24}};
  for (const Cell& c : cells) {
    const std::string text = euc(c.utf8);
    draw_big_glyph(g_glyph_drawer, 0, 0, text.c_str(), c.size, false, &scratch);
    probe.picture(std::string("the glyph ") + c.utf8, c.x, c.y, g_glyph_drawer.image(c.size).surface(), 0, 0,
                  c.pixels, c.pixels);
  }
  // The part of the title picture, where no text lies over it.
  probe.picture("the title picture", 460, 192, g_title_picture.surface(), 644, 282, 100, 40);
  probe.picture("the title picture's lower right", 430, 270, g_title_picture.surface(), 614, 360, 146, 40);
  probe.some_pixel("the white heading", 16, 12, 700, 18, 0xFFFFFF);
  probe.some_pixel("the heading's outline", 16, 12, 700, 18, 0x000000);
  probe.some_pixel("the red hit points", 40, 250, 100, 18, 0xFF0000);
  probe.some_pixel("the yellow gold", 360, 250, 160, 18, 0xFFD600);
  // The frame of 26 x 6 tiles at (24, 330) and the cells of its last row.
  Image* const* tiles = g_frame_tile_tables[0];
  probe.picture("the frame's top left", 24, 330, tiles[0]->surface(), 0, 0, 16, 16);
  probe.picture("the frame's top right", 24 + 25 * 16, 330, tiles[2]->surface(), 0, 0, 16, 16);
  probe.picture("the frame's bottom left", 24, 330 + 5 * 16, tiles[5]->surface(), 0, 0, 16, 16);
  probe.picture("the frame's bottom right", 24 + 25 * 16, 330 + 5 * 16, tiles[7]->surface(), 0, 0, 16, 16);
  probe.picture("the cell of Y", 40 + 3 * 16, 394, g_font_set.fixed_image('Y').surface(), 0, 0, 16, 16);
  probe.picture("a blank cell", 40 + 23 * 16, 394, g_font_set.fixed_image(' ').surface(), 0, 0, 16, 16);
  return probe.report("text_demo");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: text_demo RUN_DIR OUT.bmp\n");
    return 2;
  }
  const std::string out = argv[2];
  if (chdir(argv[1]) != 0) {
    std::fprintf(stderr, "text_demo: no folder %s\n", argv[1]);
    return 1;
  }
  if (!init_platform()) return 1;
  if (!open_ui_archive()) return 1;
  load_ui_graphics();
  if (!load_fonts()) return 1;
  bool drawn = false;
  {
    UiSpriteSet sprites;
    fill(0, 0, 800, 600, BACKGROUND);

    draw_outlined_text(g_font_set, 16, 12, "Kana and kanji at 48, 24, 16 and 12 pixels", 0xFFFFFFFF);
    glyph_row(euc("日本語のスライム"), 16, 40, GLYPH_SIZE_48, 52);
    glyph_row(euc("カタカナとひらがなと漢字を学ぶ"), 16, 100, GLYPH_SIZE_24, 26);
    glyph_row(euc("十六ドットの文字：東京、大阪、京都へ行く。"), 16, 134, GLYPH_SIZE_16, 17);
    glyph_row(euc("十二ドットの小さな字：図書館で本を読みました。"), 16, 160, GLYPH_SIZE_12, 13);

    // Vertical strips: 24-pixel text with ー and 「」 turned, and a text
    // with its reading beside it.
    sprites.strips48[2].draw(640, 330, euc("「ニホンゴー」").c_str());
    sprites.reading_strips[0].draw_with_reading(730, 330, euc("漢字").c_str(), euc("かんじ").c_str());

    // Outlined text over the title picture.
    g_title_picture.draw_part(16, 190, 200, 280, 560, 120);
    draw_outlined_text(g_font_set, 208, 290, "Loading ...", 0xFFFFFFFF);
    draw_outlined_text(g_font_set, 40, 214, euc("スライムボーナス").c_str(), 0xFF8CE4FF);
    draw_outlined_text(g_font_set, 40, 250, "HP 25", 0xFFFF0000);
    draw_outlined_text(g_font_set, 360, 250, "Gold: 120", 0xFFFFD600);

    // A framed box: proportional and 16x16 text in a text block, then a
    // row of fixed cells with the cursor mark.
    frame(24, 4, 24, 330);
    const std::string welcome = euc("ようこそ、クエルモアへ！");
    const char* lines[] = {"Welcome to Quelmoor, traveller.", welcome.c_str()};
    draw_text_block(lines, 2, 40, 346, 24, 2);
    cells(euc("  `はい    いいえ"), 40, 378, 24);
    cells("   Yes     No", 40, 394, 24);

    // Balloons of the three styles.
    sprites.balloon1.draw_balloon(150, 590, euc("日本語").c_str());
    sprites.balloon2.draw_balloon(360, 590, euc("ひと").c_str());
    sprites.balloon3.draw_balloon(540, 590, euc("ー").c_str());

    present_canvas();
    SDL_Delay(200);
    if (SDL_SaveBMP(g_canvas, out.c_str()) != 0) {
      std::fprintf(stderr, "text_demo: cannot write %s\n", out.c_str());
      return 1;
    }
    drawn = check_canvas();
  }
  close_ui_archive();
  g_font_set.free_images();
  g_glyph_drawer.free_images();
  std::printf("text_demo: saved %s\n", out.c_str());
  return drawn ? 0 : 1;
}
