#pragma once
// The interface pictures of mvh.wad (entries 4 to 34; 0 to 3 are the fonts,
// platform/font.h): decoded into static images at start-up, decoded again
// after every video-mode change so that they follow the canvas format, and
// freed with the archive at shutdown.

#include <cstdint>

#include "platform/image.h"

class ArchiveEntryReader;

inline constexpr uint32_t UI_ARCHIVE_ENTRY_COUNT = 35;
inline constexpr uint32_t UI_FIRST_PICTURE_ENTRY = 4;
inline constexpr uint32_t UI_FIRST_PANEL_ENTRY = 10;
inline constexpr uint32_t UI_PANEL_COUNT = UI_ARCHIVE_ENTRY_COUNT - UI_FIRST_PANEL_ENTRY;  // 25

extern AlphaImage g_marker_picture;      // entry 4: ornament of the help-style boxes
extern OpaqueImage g_title_picture;      // entry 5: the title and splash screen
extern AlphaImage g_swoop_picture;       // entry 6: swept over the screen by a transition
extern AlphaImage g_frame_tiles[3][8];   // entries 7, 8, 9: window-frame tile sets
extern AlphaImage g_panel_pictures[UI_PANEL_COUNT];  // entries 10 to 34

// The panel picture of entry 10..34.
AlphaImage& ui_panel_picture(uint32_t entry);

// The eight tiles of each frame set: top-left, top, top-right, left, right,
// bottom-left, bottom, bottom-right.
extern Image* const g_frame_tile_tables[3][8];

// 1 while the pictures are decoded.
extern uint32_t g_ui_graphics_loaded;

// Reads the interface archive (mvh.wad in the working directory unless a
// path is given). False, with a message on standard error, when the file is
// missing or holds fewer than its 35 entries: without it the game can draw
// neither text nor frames.
bool open_ui_archive(const char* path = nullptr);

// Unpacks entry i of the interface archive and answers the one reader over
// it; the bytes stay valid until the next entry is opened. A missing or
// damaged entry reads as empty.
ArchiveEntryReader& open_ui_entry(uint32_t entry);
ArchiveEntryReader& open_ascii_glyph_entry();
ArchiveEntryReader& open_proportional_font_entry();
ArchiveEntryReader& open_small_glyph_entry();
ArchiveEntryReader& open_large_glyph_entry();

// Decodes entries 4 to 34 into their images. An entry that is missing,
// damaged or has too few frames leaves its images empty.
void load_ui_images();
void load_ui_graphics();
void free_ui_images();
void unload_ui_graphics();
// After a video-mode change: decode the pictures again for the new canvas
// format, when they are loaded.
void reload_ui_graphics();
// Frees the pictures and the archive.
void close_ui_archive();
