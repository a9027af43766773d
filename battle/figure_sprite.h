#pragma once
// The drawables of the scene's figures: the hero in layers, and the
// pictures of enemies, markers and the small slimes that circle the hero.

#include <cstdint>

#include "battle/draw_list.h"
#include "platform/image.h"

// bzl.wad entry 25..205 as the scene draws it: the pictures with a mirrored
// form through their proxy. Any other entry answers a picture that draws
// nothing.
ImageHandle& battle_picture(uint32_t entry);

// The hero's layers for a pose, weapon and outfit, in drawing order: the
// body, weapon and second outfit layer of the pose's stance, then the
// pose's own pieces. Answers how many were written (at most 5).
inline constexpr int32_t HERO_LAYER_MAX = 5;
int32_t hero_layers(int32_t pose, int32_t weapon, int32_t outfit, uint32_t out[HERO_LAYER_MAX]);

// The hero's drawable: 256 wide and 400 tall for placement, every layer
// with its top-left corner at (x - 272, y - 400).
class HeroSprite : public DrawItem {
 public:
  void draw() override;

  int32_t pose = 0;    // 0..9
  int32_t weapon = 0;  // 0..3
  int32_t outfit = 0;  // 0..2
};

// The picture of an enemy figure by its four spawn values. A look the
// pictures do not have (a shade set or colour out of range, an icon number
// past the table) shows the plain slime, set 2 in colour 4.
DrawProxy& enemy_picture(int32_t shape, int32_t colour, int32_t facing, int32_t kind);
// Markers 1..3 show entries 194, 197 and 199, any other number entry 192.
DrawProxy& marker_picture(int32_t picture_number);
// The half-size slime of a colour 0..12 (colour 4 for any other).
DrawProxy& small_slime_picture(int32_t colour);

// A figure's picture drawn bottom-centred, plain or mirrored, with the
// overlay of its shade set over it when asked.
class FigureSprite : public DrawItem {
 public:
  enum class Look { ENEMY, MARKER, SMALL_SLIME };

  DrawProxy& picture() const;
  void draw() override;

  Look look = Look::ENEMY;
  int32_t mirrored = 0;
  int32_t shape = 0;   // a
  int32_t colour = 0;  // b
  int32_t facing = 0;  // c
  int32_t kind = 0;    // d
  int32_t overlay_mirrored = 0;
  int32_t overlay = 0;
  int32_t picture_number = 0;  // markers
};
