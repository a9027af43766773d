/*
 * Chooses the pictures of the battle figures from their plain numbers and blits them. Entry
 * numbers pass through range checks that lead to a picture table; shapes, colours and kinds lead
 * to such an entry, a shade sprite or an item icon. Values outside the tables end in a fallback:
 * an empty picture, the plain slime or pose 0. The two draw() methods work out their pictures
 * again on every call, from the fields as they are then.
 */
#include "battle/figure_sprite.h"

#include "platform/game_graphics.h"
#include "platform/pose.h"
#include "platform/shade_picture.h"

namespace {

ImageHandle g_no_picture;
// Known by its address: battle_picture() compares with it to tell that no range matched.
MirrorProxy g_no_proxy;

// ---- The hero's layers ----------------------------------------------------------

// A stance's three layers: the body by outfit 1 / 2 / other, the weapon by
// weapon 1 / 2 / 3 / other, the second outfit layer by outfit 2 / other.
struct Stance {
  uint32_t body[3];
  uint32_t weapon[4];
  uint32_t second[2];
};

constexpr Stance STANCE_F = {{166, 159, 163}, {161, 164, 167, 165}, {160, 162}};
constexpr Stance STANCE_S = {{187, 180, 184}, {182, 185, 188, 186}, {181, 183}};
constexpr Stance STANCE_T = {{177, 170, 174}, {172, 175, 178, 176}, {171, 173}};

struct PoseLayers {
  const Stance* stance;
  bool front_piece;  // before the pose's piece
  uint32_t piece;
  bool back_piece;   // after the pose's piece
};

// Poses 0..9; 4 shows as 0, and so does any other pose.
constexpr PoseLayers POSES[] = {
    {&STANCE_S, false, 191, false}, {&STANCE_F, true, 156, false},  {&STANCE_T, false, 190, false},
    {&STANCE_F, true, 169, false},  {&STANCE_S, false, 191, false}, {&STANCE_S, false, 189, false},
    {&STANCE_F, false, 150, true},  {&STANCE_S, false, 153, false}, {&STANCE_S, false, 168, false},
    {&STANCE_S, false, 154, false},
};
// Ties the table to the bound of 10 in hero_layers().
static_assert(sizeof(POSES) / sizeof(POSES[0]) == 10);

constexpr uint32_t FRONT_PIECES[3] = {158, 155, 157};  // outfit 1 / 2 / other
constexpr uint32_t BACK_PIECES[3] = {152, 149, 151};

int32_t outfit_column(int32_t outfit) { return outfit == 1 ? 0 : outfit == 2 ? 1 : 2; }

// ---- Enemy pictures -------------------------------------------------------------

constexpr uint32_t COSTUMES_19[4] = {51, 26, 88, 103};                       // kinds 19..22
constexpr uint32_t COSTUMES_39[9] = {40, 83, 130, 113, 35, 106, 90, 52, 92};  // kinds 39..47

constexpr int32_t PLAIN_SET = 2;
constexpr int32_t PLAIN_COLOUR = 4;

DrawProxy& plain_slime() { return g_shade_bank.sprites[PLAIN_SET][PLAIN_COLOUR].proxy; }

DrawProxy& sprite_proxy(uint32_t entry) {
  if (entry >= FIRST_SPRITE && entry < FIRST_OBJECT_PICTURE) return game_sprite(entry).proxy;
  if (entry >= FIRST_ACTOR_SPRITE && entry < FIRST_EXTRA_PICTURE) return g_actor_sprites[entry - FIRST_ACTOR_SPRITE].proxy;
  return g_no_proxy;
}

bool fits_blit(int32_t v) { return v >= -32768 && v <= 32767; }

}  // namespace

ImageHandle& battle_picture(uint32_t entry) {
  if (entry >= FIRST_OBJECT_PICTURE && entry < FIRST_ACTOR_SPRITE) return g_object_pictures[entry - FIRST_OBJECT_PICTURE];
  DrawProxy& proxy = sprite_proxy(entry);
  if (&proxy != &g_no_proxy) return proxy;
  return g_no_picture;
}

// Pose 1 with weapon 1 and outfit 2 gives 159, 161, 160, 155 and 156. That is the limit of five:
// no pose has both a front and a back piece, which would write a sixth.
int32_t hero_layers(int32_t pose, int32_t weapon, int32_t outfit, uint32_t out[HERO_LAYER_MAX]) {
  const PoseLayers& p = POSES[pose >= 0 && pose < 10 ? pose : 0];
  const int32_t o = outfit_column(outfit);
  int32_t n = 0;
  out[n++] = p.stance->body[o];
  out[n++] = p.stance->weapon[weapon >= 1 && weapon <= 3 ? weapon - 1 : 3];
  out[n++] = p.stance->second[outfit == 2 ? 0 : 1];
  if (p.front_piece) out[n++] = FRONT_PIECES[o];
  out[n++] = p.piece;
  if (p.back_piece) out[n++] = BACK_PIECES[o];
  return n;
}

void HeroSprite::draw() {
  const int32_t left = x - 128 - 144;
  const int32_t top = y - 400;
  // The blit takes 16-bit positions; a value outside them would wrap and land elsewhere, so the
  // hero is left out whole.
  if (!fits_blit(left) || !fits_blit(top)) return;
  uint32_t layers[HERO_LAYER_MAX];
  const int32_t n = hero_layers(pose, weapon, outfit, layers);
  // Each layer covers a small part of its 400 x 400 picture; only that part
  // is blitted.
  for (int32_t i = 0; i < n; ++i)
    g_object_pictures[layers[i] - FIRST_OBJECT_PICTURE].draw_drawn_part(static_cast<int16_t>(left),
                                                                       static_cast<int16_t>(top));
}

// The kind picks the table. Only kind 0 uses shape and facing; kinds 1 and 2 look at the colour,
// 19 to 22 and 39 to 47 have their own entries (21 gives 88), 51 is the plain slime, and the rest
// are icon numbers.
DrawProxy& enemy_picture(int32_t shape, int32_t colour, int32_t facing, int32_t kind) {
  if (kind == 0) {
    const int32_t set = pose_for_facing(shape, facing);
    if (set < 0 || set >= SHADE_POSE_COUNT || colour < 0 || colour >= SHADE_COLOUR_COUNT) return plain_slime();
    return g_shade_bank.sprites[set][colour].proxy;
  }
  if (kind == 1) return sprite_proxy(colour == 2 ? 124 : 123);
  if (kind == 2) return sprite_proxy(colour == 3 ? 61 : 109);
  if (kind >= 19 && kind <= 22) return sprite_proxy(COSTUMES_19[kind - 19]);
  if (kind >= 39 && kind <= 47) return sprite_proxy(COSTUMES_39[kind - 39]);
  if (kind == 51) return plain_slime();
  // Empty slots of the icon table are caught here too, before the pointer is followed.
  if (kind < 0 || kind >= static_cast<int32_t>(ITEM_ICON_COUNT) || !g_item_icons[kind]) return plain_slime();
  return *g_item_icons[kind];
}

DrawProxy& marker_picture(int32_t picture_number) {
  constexpr uint32_t MARKERS[4] = {192, 194, 197, 199};
  return sprite_proxy(MARKERS[picture_number >= 1 && picture_number <= 3 ? picture_number : 0]);
}

DrawProxy& small_slime_picture(int32_t colour) {
  return *g_shade_bank.small_sprite(colour >= 0 && colour < SHADE_COLOUR_COUNT ? colour : PLAIN_COLOUR);
}

DrawProxy& FigureSprite::picture() const {
  switch (look) {
    case Look::MARKER: return marker_picture(picture_number);
    case Look::SMALL_SLIME: return small_slime_picture(colour);
    // Breaks out to the return below, which also serves a look outside the enum.
    case Look::ENEMY: break;
  }
  return enemy_picture(shape, colour, facing, kind);
}

void FigureSprite::draw() {
  DrawProxy& proxy = picture();
  draw_bottom_centred(mirrored ? *proxy.other() : *proxy.target(), x, y);
  if (!overlay || look != Look::ENEMY) return;
  // The overlay follows shape and facing even when the kind chose another picture, and it has its
  // own mirror flag. A set without a cover leaves the figure drawn alone.
  const int32_t set = pose_for_facing(shape, facing);
  if (set < 0 || set >= static_cast<int32_t>(POSE_SPRITE_COUNT) || !g_pose_sprites[set]) return;
  DrawProxy& cover = *g_pose_sprites[set];
  draw_bottom_centred(overlay_mirrored ? *cover.other() : *cover.target(), x, y);
}
