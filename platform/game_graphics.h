#pragma once
// The game pictures of bzl.wad (393 entries): static images decoded when a
// game starts and freed when it ends, and the tables of item icons and pose
// sprites that point into them.

#include <cstdint>

#include "platform/image.h"

class ArchiveEntryReader;

inline constexpr uint32_t GAME_ARCHIVE_ENTRY_COUNT = 393;
inline constexpr uint32_t ITEM_ICON_COUNT = 85;
inline constexpr uint32_t POSE_SPRITE_COUNT = 6;

// The groups of entries, in entry order.
inline constexpr uint32_t FIRST_PLAIN_PICTURE = 9;
inline constexpr uint32_t FIRST_SHADE_COMPANION = 13;
inline constexpr uint32_t FIRST_SHADE_PICTURE = 19;
inline constexpr uint32_t FIRST_SPRITE = 25;
inline constexpr uint32_t FIRST_OBJECT_PICTURE = 143;
inline constexpr uint32_t FIRST_ACTOR_SPRITE = 192;
inline constexpr uint32_t FIRST_EXTRA_PICTURE = 206;
inline constexpr uint32_t FIRST_TILE_PICTURE = 208;
inline constexpr uint32_t FIRST_ANIMATION8 = 308;
inline constexpr uint32_t FIRST_ANIMATION2 = 377;
inline constexpr uint32_t FIRST_ANIMATION4 = 390;

extern EnlargedImage g_enlarged_pictures[9];   // 0-8: also drawn at 2x and 4x
extern AlphaImage g_plain_pictures[4];         // 9-12
extern RawImage g_shade_companions[6];         // 13-18: overlays of the shade poses, never drawn
// 19-24: the shade pictures, decoded into g_shade_bank (platform/shade_picture.h)
extern MirroredImage g_sprites[118];           // 25-142: item icons, battle sprites, pose sprites
extern AlphaImage g_object_pictures[49];       // 143-191
extern MirroredImage g_actor_sprites[14];      // 192-205
extern AlphaImage g_extra_pictures[2];         // 206-207
extern OpaqueImage g_tile_pictures[100];       // 208-307: map tiles
extern AlphaImage g_animations8[69][8];        // 308-376
extern AlphaImage g_animations2[13][2];        // 377-389
extern AlphaImage g_animations4[3][4];         // 390-392

// The sprite of entry 25..142 (its proxy draws it and, through other(), its
// mirrored form).
MirroredImage& game_sprite(uint32_t entry);

// Item id 0..84 -> the proxy of its icon among g_sprites; ids without an
// icon of their own show entry 69's. Filled by load_game_graphics.
extern DrawProxy* g_item_icons[ITEM_ICON_COUNT];
// Pose 0..5 -> the proxy of entry 137 + pose.
extern DrawProxy* g_pose_sprites[POSE_SPRITE_COUNT];

// 1 between load_game_graphics and unload_game_graphics.
extern uint32_t g_game_graphics_loaded;

// Unpacks entry i of the game archive into its one reader.
ArchiveEntryReader& open_game_entry(uint32_t entry);

// Decodes all 393 entries strictly in entry order. An entry that is
// missing, damaged or has too few frames leaves its images empty; loading
// goes on with the next.
void load_game_images();
void load_game_graphics();
// Frees every surface of every game picture and of the shade bank.
void free_game_images();
void unload_game_graphics();
// Frees the pictures and the game archive.
void close_game_archive();
