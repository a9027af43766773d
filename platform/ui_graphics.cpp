/*
 * Opens the interface archive and decodes its pictures into static images, with one reader shared
 * by all entries. The archive has to be open for the pictures to hold anything; load_ui_graphics
 * then decodes them, sets the loaded flag and installs the reload hook. A reload decodes from the
 * archive again, so it stays open until close_ui_archive drops pictures, reader and archive in
 * that order.
 */
#include "platform/ui_graphics.h"

#include <cstdio>

#include "platform/archive.h"
#include "platform/sprite_sheet.h"
#include "platform/video.h"

AlphaImage g_marker_picture;
OpaqueImage g_title_picture;
AlphaImage g_swoop_picture;
AlphaImage g_frame_tiles[3][8];
AlphaImage g_panel_pictures[UI_PANEL_COUNT];
uint32_t g_ui_graphics_loaded = 0;

#define QUELMOOR_FRAME_SET(s)                                                                         \
  {                                                                                                   \
    &g_frame_tiles[s][0], &g_frame_tiles[s][1], &g_frame_tiles[s][2], &g_frame_tiles[s][3],          \
        &g_frame_tiles[s][4], &g_frame_tiles[s][5], &g_frame_tiles[s][6], &g_frame_tiles[s][7]        \
  }
// Holds addresses, not pixels, so the table stays right when tiles are freed and decoded again.
Image* const g_frame_tile_tables[3][8] = {QUELMOOR_FRAME_SET(0), QUELMOOR_FRAME_SET(1), QUELMOOR_FRAME_SET(2)};
#undef QUELMOOR_FRAME_SET

namespace {

// Decodes frames 0 .. count - 1 of an entry into images. A missing or
// damaged entry (reported by the archive) leaves them empty, as does a
// sheet with too few frames (reported by the decoder).
void decode_entry(uint32_t entry, LoadableImage* const* images, uint32_t count) {
  decode_sprite_sheet(images, open_ui_entry(entry), 0, count);
}

void decode_single(uint32_t entry, LoadableImage& image) { decode_sprite_frame(&image, open_ui_entry(entry), 0); }

}  // namespace

AlphaImage& ui_panel_picture(uint32_t entry) {
  // Entries outside 10..34 have no panel picture; answer a permanently
  // empty image rather than one of another entry.
  static AlphaImage none;
  if (entry < UI_FIRST_PANEL_ENTRY || entry >= UI_ARCHIVE_ENTRY_COUNT) return none;
  return g_panel_pictures[entry - UI_FIRST_PANEL_ENTRY];
}

bool open_ui_archive(const char* path) {
  const char* file = path ? path : UI_ARCHIVE_FILE;
  const bool read = g_ui_archive.load(file);
  if (!read || g_ui_archive.count() < UI_ARCHIVE_ENTRY_COUNT) {
    // An archive that loaded but is too short is released, so its entries are not left in use
    // after the failure.
    if (read) g_ui_archive.free();
    std::fprintf(stderr,
                 "The interface archive '%s' is %s: it must hold %u entries (fonts and interface pictures).\n"
                 "Without it the game cannot draw its text; rebuild it with the game (see README.md).\n",
                 file, read ? "incomplete" : "missing", UI_ARCHIVE_ENTRY_COUNT);
    return false;
  }
  return true;
}

ArchiveEntryReader& open_ui_entry(uint32_t entry) {
  g_ui_entry_reader.open(g_ui_archive, entry);
  return g_ui_entry_reader;
}

ArchiveEntryReader& open_ascii_glyph_entry() { return open_ui_entry(0); }
ArchiveEntryReader& open_proportional_font_entry() { return open_ui_entry(1); }
ArchiveEntryReader& open_small_glyph_entry() { return open_ui_entry(2); }
ArchiveEntryReader& open_large_glyph_entry() { return open_ui_entry(3); }

void load_ui_images() {
  decode_single(4, g_marker_picture);
  decode_single(5, g_title_picture);
  decode_single(6, g_swoop_picture);
  for (uint32_t set = 0; set < 3; ++set) {
    for (uint32_t i = 0; i < 8; ++i) g_frame_pointers[i] = &g_frame_tiles[set][i];
    // The pointer table is refilled for each set and must be used up before the next pass; set 2
    // reads entry 9, and its tiles stay in the table afterwards.
    decode_entry(7 + set, g_frame_pointers, 8);
  }
  for (uint32_t entry = UI_FIRST_PANEL_ENTRY; entry < UI_ARCHIVE_ENTRY_COUNT; ++entry)
    decode_single(entry, ui_panel_picture(entry));
}

void load_ui_graphics() {
  load_ui_images();
  g_ui_graphics_loaded = 1;
  // Unloading leaves the hook installed; the flag test in reload_ui_graphics then turns a call
  // into nothing.
  g_reload_ui_graphics_hook = reload_ui_graphics;
}

void free_ui_images() {
  g_marker_picture.free();
  g_title_picture.free();
  g_swoop_picture.free();
  for (auto& set : g_frame_tiles)
    for (AlphaImage& tile : set) tile.free();
  for (AlphaImage& picture : g_panel_pictures) picture.free();
}

void unload_ui_graphics() {
  g_ui_graphics_loaded = 0;
  free_ui_images();
}

void reload_ui_graphics() {
  if (g_ui_graphics_loaded != 1) return;
  free_ui_images();
  load_ui_images();
}

void close_ui_archive() {
  unload_ui_graphics();
  // The reader is reset while the archive it was opened on still exists.
  g_ui_entry_reader.init(nullptr, 0);
  g_ui_archive.free();
}
