/*
 * Decodes the game archive into static image arrays and builds the tables of proxies through which
 * item icons and poses are drawn. load_game_graphics decodes the pictures, fills both tables and
 * then raises the loaded flag; unloading frees the surfaces and clears the flag. Every entry
 * passes through one shared reader, so an entry must be decoded before the next is opened. The
 * proxies live inside the static sprites, so the table pointers keep pointing at existing objects
 * even after the surfaces are freed.
 */
#include "platform/game_graphics.h"

#include <iterator>

#include "platform/archive.h"
#include "platform/shade_picture.h"
#include "platform/sprite_sheet.h"

EnlargedImage g_enlarged_pictures[9];
AlphaImage g_plain_pictures[4];
RawImage g_shade_companions[6];
MirroredImage g_sprites[118];
AlphaImage g_object_pictures[49];
MirroredImage g_actor_sprites[14];
AlphaImage g_extra_pictures[2];
OpaqueImage g_tile_pictures[100];
AlphaImage g_animations8[69][8];
AlphaImage g_animations2[13][2];
AlphaImage g_animations4[3][4];

DrawProxy* g_item_icons[ITEM_ICON_COUNT];
DrawProxy* g_pose_sprites[POSE_SPRITE_COUNT];
uint32_t g_game_graphics_loaded = 0;

namespace {

struct ItemIcon {
  uint32_t item;
  uint32_t entry;
};

// Items with an icon of their own; every other id shows the default.
constexpr ItemIcon ITEM_ICONS[] = {
    {3, 78},   {4, 121},  {5, 68},   {6, 69},   {7, 72},   {8, 84},   {9, 134},  {10, 100}, {11, 42},  {12, 98},
    {13, 115}, {14, 136}, {15, 33},  {16, 110}, {17, 94},  {18, 29},  {23, 95},  {24, 114}, {25, 111}, {26, 128},
    {27, 70},  {28, 27},  {29, 25},  {30, 49},  {31, 64},  {32, 112}, {33, 102}, {34, 63},  {35, 55},  {36, 120},
    {37, 39},  {38, 43},  {48, 132}, {49, 79},  {50, 66},  {52, 135}, {53, 34},  {54, 105}, {55, 104}, {56, 82},
    {57, 101}, {58, 85},  {59, 127}, {60, 77},  {61, 47},  {62, 80},  {63, 91},  {64, 36},  {65, 38},  {66, 28},
    {67, 108}, {68, 50},  {69, 48},  {70, 81},  {71, 118}, {72, 59},  {73, 31},  {74, 75},  {75, 87},  {76, 37},
    {77, 116}, {78, 76},  {79, 67},  {80, 129}, {81, 62},  {82, 125}, {83, 46},  {84, 131},
};
// Item ids index g_item_icons directly and so must stay below ITEM_ICON_COUNT; the largest here is
// 84. The icon entries must lie in game_sprite's range, 25..142.
static_assert(std::size(ITEM_ICONS) == 68);
// Also the icon that item 6 has as its own.
constexpr uint32_t DEFAULT_ICON_ENTRY = 69;
constexpr uint32_t FIRST_POSE_SPRITE = 137;

void decode_single(uint32_t entry, LoadableImage& image) { decode_sprite_frame(&image, open_game_entry(entry), 0); }

template <size_t N>
void decode_frames(uint32_t entry, AlphaImage (&frames)[N]) {
  // The pointer list is shared and filled anew for each sheet. Slots from N on may still point at
  // frames of an earlier, longer sheet, so N goes along to the decoder.
  for (size_t i = 0; i < N; ++i) g_frame_pointers[i] = &frames[i];
  decode_sprite_sheet(g_frame_pointers, open_game_entry(entry), 0, N);
}

// Calls f(entry, image) for every single-frame picture of the entries
// first .. first + N - 1.
template <typename Image_, size_t N, typename F>
void each(uint32_t first, Image_ (&images)[N], F f) {
  for (size_t i = 0; i < N; ++i) f(first + static_cast<uint32_t>(i), images[i]);
}

}  // namespace

MirroredImage& game_sprite(uint32_t entry) {
  static MirroredImage none;  // stays empty: its proxy draws nothing
  // Testing the lower bound first keeps the unsigned subtraction below from wrapping. Entry 137,
  // the first pose sprite, becomes g_sprites[112].
  if (entry < FIRST_SPRITE || entry >= FIRST_OBJECT_PICTURE) return none;
  return g_sprites[entry - FIRST_SPRITE];
}

ArchiveEntryReader& open_game_entry(uint32_t entry) {
  // Opening an entry replaces the one before it, also for callers that still hold the returned
  // reference.
  g_game_entry_reader.open(g_game_archive, entry);
  return g_game_entry_reader;
}

void load_game_images() {
  const auto single = [](uint32_t entry, LoadableImage& image) { decode_single(entry, image); };
  // The companions come first: each shade pose is composed over its own.
  each(0, g_enlarged_pictures, single);
  each(FIRST_PLAIN_PICTURE, g_plain_pictures, single);
  each(FIRST_SHADE_COMPANION, g_shade_companions, single);
  // Pose p pairs entry 19 + p with companion 13 + p, so both groups must keep the same order.
  for (uint32_t pose = 0; pose < 6; ++pose)
    decode_shade_pictures(g_shade_bank, static_cast<int>(pose), open_game_entry(FIRST_SHADE_PICTURE + pose),
                          g_shade_companions[pose]);
  each(FIRST_SPRITE, g_sprites, single);
  each(FIRST_OBJECT_PICTURE, g_object_pictures, single);
  each(FIRST_ACTOR_SPRITE, g_actor_sprites, single);
  each(FIRST_EXTRA_PICTURE, g_extra_pictures, single);
  each(FIRST_TILE_PICTURE, g_tile_pictures, single);
  // The animation groups adjoin: 308 + 69 = 377, 377 + 13 = 390, and 390 + 3 = 393 is the end of
  // the archive.
  for (uint32_t i = 0; i < 69; ++i) decode_frames(FIRST_ANIMATION8 + i, g_animations8[i]);
  for (uint32_t i = 0; i < 13; ++i) decode_frames(FIRST_ANIMATION2 + i, g_animations2[i]);
  for (uint32_t i = 0; i < 3; ++i) decode_frames(FIRST_ANIMATION4 + i, g_animations4[i]);
}

void load_game_graphics() {
  load_game_images();
  // Every slot gets the default first and the table then overrides some, so ids 0-2, 19-22, 39-47
  // and 51 keep it and no slot stays null.
  for (DrawProxy*& icon : g_item_icons) icon = &game_sprite(DEFAULT_ICON_ENTRY).proxy;
  for (const ItemIcon& icon : ITEM_ICONS) g_item_icons[icon.item] = &game_sprite(icon.entry).proxy;
  for (uint32_t pose = 0; pose < POSE_SPRITE_COUNT; ++pose)
    g_pose_sprites[pose] = &game_sprite(FIRST_POSE_SPRITE + pose).proxy;
  // Raised last, when the pictures and both tables are ready.
  g_game_graphics_loaded = 1;
}

void free_game_images() {
  // Image::free of an enlarged or mirrored picture frees all its surfaces.
  const auto release = [](uint32_t, Image& image) { image.free(); };
  each(0, g_enlarged_pictures, release);
  each(FIRST_PLAIN_PICTURE, g_plain_pictures, release);
  each(FIRST_SHADE_COMPANION, g_shade_companions, release);
  g_shade_bank.free_all();
  each(FIRST_SPRITE, g_sprites, release);
  each(FIRST_OBJECT_PICTURE, g_object_pictures, release);
  each(FIRST_ACTOR_SPRITE, g_actor_sprites, release);
  each(FIRST_EXTRA_PICTURE, g_extra_pictures, release);
  each(FIRST_TILE_PICTURE, g_tile_pictures, release);
  // The release function ignores the entry number, so 0 serves for every set of frames.
  for (auto& frames : g_animations8) each(0, frames, release);
  for (auto& frames : g_animations2) each(0, frames, release);
  for (auto& frames : g_animations4) each(0, frames, release);
}

void unload_game_graphics() {
  free_game_images();
  // The icon and pose tables are not cleared: their proxies now lead to empty images, which draw
  // nothing.
  g_game_graphics_loaded = 0;
}

void close_game_archive() {
  unload_game_graphics();
  // The reader is reset before the archive is freed, so that it is not left open on an entry of
  // it.
  g_game_entry_reader.init(nullptr, 0);
  g_game_archive.free();
}
