// The shell's screens with the real fonts and pictures, in a real window.
//
//   screen_gallery RUN_DIR OUT_DIR   draws a message box, help pages, the
//                                    options menu, the tuning screen, the
//                                    dialogs and two transition frames, each
//                                    saved as OUT_DIR/<name>.bmp to look at,
//                                    and checks a few pixels of them; it
//                                    shows them all twice, and the second
//                                    showing must hold no more pictures than
//                                    the first;
//   screen_gallery RUN_DIR --options runs the program with the options menu
//                                    open over the splash until it closes,
//                                    then prints what the layout dialog and
//                                    the settings hold.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game/player_files.h"
#include "game/title_screen.h"
#include "platform/font.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/ui_graphics.h"
#include "platform/ui_sprite_set.h"
#include "platform/video.h"
#include "shell/event_handler.h"
#include "shell/frame_driver.h"
#include "shell/global_screens.h"
#include "shell/help_screens.h"
#include "shell/options_menu.h"
#include "shell/start_up.h"
#include "shell/talk_screen.h"
#include "shell/timed_screen.h"
#include "shell/window_frame.h"
#include "support/canvas_probe.h"

namespace {

class InnkeeperTalk : public TwoPageTalkScreen {
 public:
  void fill_lines() override {
    add_line(add_line(page_one, "Welcome to the Slime's Rest!"), "A bed for the night is");
    add_line(add_line(page_one, "ten gold, breakfast too."), "");
    add_line(page_one, "Sleep well, traveller.");
    add_line(page_two, "The roads are safer by day.");
  }
};

bool save(const std::string& folder, const char* name, ScreenBase& top) {
  draw_screen_tree(top);
  present_canvas();
  const std::string path = folder + "/" + name + ".bmp";
  if (SDL_SaveBMP(g_canvas_surface, path.c_str()) != 0) {
    std::fprintf(stderr, "screen_gallery: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// The frame tiles at the four corners of a w x h frame at (x, y).
void expect_frame(CanvasProbe& probe, const std::string& what, int x, int y, int w, int h) {
  const int right = x + 16 * (w - 1), bottom = y + 16 * (h - 1);
  probe.picture(what + ", top left", x, y, g_window_tiles[0]->surface(), 0, 0, 16, 16);
  probe.picture(what + ", top right", right, y, g_window_tiles[2]->surface(), 0, 0, 16, 16);
  probe.picture(what + ", bottom left", x, bottom, g_window_tiles[5]->surface(), 0, 0, 16, 16);
  probe.picture(what + ", bottom right", right, bottom, g_window_tiles[7]->surface(), 0, 0, 16, 16);
}

void expect_cell(CanvasProbe& probe, const std::string& what, int x, int y, char c) {
  probe.picture(what, x, y, g_font_set.fixed_image(static_cast<uint8_t>(c)).surface(), 0, 0, 16, 16);
}

// Halfway through a cross fade to black every pixel is half the old scene's.
void expect_half_faded(CanvasProbe& probe) {
  const int points[][2] = {{0, 0}, {400, 300}, {123, 456}, {799, 599}, {650, 40}};
  for (const auto& p : points) {
    const uint32_t from = surface_pixel(g_snapshot_from.surface(), p[0], p[1]);
    probe.pixel("the cross fade", p[0], p[1], (from >> 1) & 0x7F7F7F);
  }
}

bool gallery(const std::string& out, CanvasProbe& probe) {
  bool ok = true;
  RootScreen root;
  root.loading = 0;
  g_root_screen = &root;
  TitleScreen title;
  title.run(&root);
  title.build_start_menu();

  PagedMessageBox message;
  message.add("The old woman squints at you. \"Another one come to fight the slimes? They came up out of the "
              "caves when the ships stopped coming.\"");
  message.add(nullptr);
  message.add("\"Mind the green ones. They don't care for your spelling.\"");
  message.run(&title);
  message.reveal_all();
  ok &= save(out, "message_box", message);

  ControlsHelpBox controls;
  controls.run(&title);
  controls.next_page();
  controls.reveal_all();
  ok &= save(out, "help_controls_page2", controls);

  BattleHelpBox battle;
  battle.run(&title);
  for (int i = 0; i < 2; ++i) battle.next_page();
  battle.reveal_all();
  ok &= save(out, "help_battle_page3", battle);

  g_options_menu.run(&title);
  g_options_menu.cursor = 3;
  ok &= save(out, "options_menu", g_options_menu);
  // 12 rows of 24 characters: a frame of 27 x 14 tiles at (320, 32), the
  // cursor column at x 336 and the texts from x 352.
  expect_frame(probe, "the options menu", 320, 32, 27, 14);
  expect_cell(probe, "the Q of Quit Game", 352, 48, 'Q');
  expect_cell(probe, "no cursor before Quit Game", 336, 48, ' ');
  expect_cell(probe, "the cursor before Trainer Tuning", 336, 48 + 3 * 16, CURSOR_CHARACTER);

  g_options_menu.tuning_screen.run(&g_options_menu);
  g_options_menu.tuning_screen.cursor = 2;
  ok &= save(out, "tuning_screen", g_options_menu.tuning_screen);
  g_options_menu.tuning_screen.sliders[2].run(&g_options_menu.tuning_screen);
  ok &= save(out, "tuning_slider", g_options_menu.tuning_screen.sliders[2]);

  g_options_menu.run(&title);
  g_options_menu.apostrophe_box.open(&g_options_menu);
  ok &= save(out, "apostrophe_dialog", g_options_menu.apostrophe_box);
  g_options_menu.kana_input_box.open(&g_options_menu);
  ok &= save(out, "kana_input_dialog", g_options_menu.kana_input_box);
  g_options_menu.block_kana_box.open(&g_options_menu);
  ok &= save(out, "block_kana_dialog", g_options_menu.block_kana_box);
  g_options_menu.quit_box.run(&g_options_menu);
  ok &= save(out, "quit_box", g_options_menu.quit_box);
  expect_frame(probe, "the quit box", 224, 260, 22, 5);
  expect_cell(probe, "the Q of the question", 240, 276, 'Q');

  InnkeeperTalk talk;
  talk.prepare();
  talk.run(&title);
  talk.reveal_all();
  ok &= save(out, "talk_screen", talk);

  CrossFade fade(32);
  fade.render_from(title);
  fade.run(&title, &g_background_screen);
  fade.counter = 16;
  ok &= save(out, "cross_fade_half", fade);
  expect_half_faded(probe);

  GrowingTriangles triangles(60, 40);
  render_into_snapshot(message, g_snapshot_to);
  triangles.render_from(title);
  triangles.parent = &title;
  triangles.counter = 30;
  ok &= save(out, "triangles_half", triangles);

  g_top_screen = nullptr;
  g_last_drawn_screen = nullptr;
  g_root_screen = nullptr;
  return ok;
}

void options_loop() {
  g_root_screen->update();
  g_options_menu.run(g_root_screen);
  while (g_top_screen != nullptr && g_top_screen != g_root_screen && g_quit == 0) run_frame();
  std::printf("layout_choice=%u dvorak=%u\n", g_options_menu.layout_box.choice, g_settings[SETTING_DVORAK]);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: screen_gallery RUN_DIR (OUT_DIR | --options)\n");
    return 2;
  }
  if (std::strcmp(argv[2], "--options") == 0) {
    install_player_files();  // as the game does: the menu saves the settings file
    return start_up(options_loop) ? 0 : 1;
  }

  install_shell_platform_hooks();
  if (!init_platform()) return 1;
  if (!open_ui_archive()) return 1;
  load_ui_graphics();
  if (!load_fonts()) return 1;
  g_window_tiles = g_frame_tile_tables[0];
  bool ok = false;
  {
    UiSpriteSet sprites;
    CanvasProbe probe(g_canvas_surface);
    ok = gallery(argv[2], probe);
    const int after_first = Image::live_surface_count();
    ok &= gallery(argv[2], probe);
    if (Image::live_surface_count() != after_first) {
      probe.problem("the second showing holds " + std::to_string(Image::live_surface_count() - after_first) +
                    " more pictures than the first");
    }
    ok &= probe.report("screen_gallery");
  }
  close_ui_archive();
  g_font_set.free_images();
  g_glyph_drawer.free_images();
  shutdown_video();
  return ok ? 0 : 1;
}
