/*
 * Manages the figure records of a scene and the places they stand on. Ticking and drawing walk the
 * records through child() and skip those not in use, while reset() visits them all. Spawning takes
 * the first free record, sets it up and then looks for a free place. The owner must be set before
 * a place is picked or the hero is started, because the grid is reached through it.
 */
#include "battle/battle_cast.h"

#include "battle/battle_presentation.h"
#include "platform/random.h"
#include "world/player_state.h"

void BattleCast::tick_early(BattlePresentation& presentation) {
  for (int32_t i = 0; i < child_count(); ++i)
    if (SceneFigure* f = child(i); f->in_use()) f->tick_early(presentation);
}

void BattleCast::tick_late(BattlePresentation& presentation) {
  for (int32_t i = 0; i < child_count(); ++i)
    if (SceneFigure* f = child(i); f->in_use()) f->tick_late(presentation);
  animations.tick_all();
}

void BattleCast::collect(DrawList& list) {
  for (int32_t i = 0; i < child_count(); ++i)
    if (SceneFigure* f = child(i); f->in_use()) f->collect(list);
}

SceneFigure* BattleCast::child(int32_t i) {
  if (i == 0) return &hero_figure;
  if (i >= 1 && i <= enemy_count()) return enemy(i - 1);
  // With 50 enemy records, index 51 becomes marker 0 and index 70 marker 19.
  return marker(i - 1 - enemy_count());
}

void BattleCast::reset() {
  for (int32_t i = 0; i < child_count(); ++i) child(i)->reset();
}

EnemyFigure* BattleCast::free_enemy() {
  for (int32_t i = 0; i < enemy_count(); ++i)
    if (!enemy(i)->in_use()) return enemy(i);
  return nullptr;
}

EnemyFigure* BattleCast::free_marker() {
  for (int32_t i = 0; i < marker_count(); ++i)
    if (!marker(i)->in_use()) return marker(i);
  return nullptr;
}

StageAnchor* BattleCast::pick_free_anchor(int32_t placement_class) {
  AnchorPair& sets = owner->grid().anchor_sets();
  AnchorSet& choice = placement_class == 1 ? static_cast<AnchorSet&>(sets) : sets.grid;
  int32_t free = 0;
  for (int32_t i = 0; i < choice.count(); ++i) free += choice.anchor(i)->is_free() ? 1 : 0;
  // Leaves before the roll, so no random number is asked for over an empty range.
  if (free == 0) return nullptr;
  int32_t r = static_cast<int32_t>(random_range(static_cast<uint32_t>(free)));
  for (int32_t i = 0; i < choice.count(); ++i)
    if (choice.anchor(i)->is_free() && --r == 0) return choice.anchor(i);
  return nullptr;
}

EnemyFigure* BattleCast::spawn_enemy(int32_t a, int32_t b, int32_t c, int32_t d) {
  EnemyFigure* figure = free_enemy();
  if (!figure) return nullptr;
  // Set up first, because the placement class is asked of the figure afterwards. If no place is
  // free, the record holds no anchor and stays available to a later spawn.
  figure->init(a, b, c, d);
  StageAnchor* place = pick_free_anchor(figure->placement_class());
  if (!place) return nullptr;
  figure->place_at(*place);
  return figure;
}

EnemyFigure* BattleCast::spawn_marker(int32_t picture_number) {
  EnemyFigure* figure = free_marker();
  if (!figure) return nullptr;
  // Records are reused, so mirroring is cleared explicitly.
  figure->sprite.mirrored = 0;
  figure->sprite.picture_number = picture_number;
  StageAnchor* place = pick_free_anchor(1);
  if (!place) return nullptr;
  figure->place_at(*place);
  return figure;
}

void BattleCast::set_appearance() {
  const uint32_t weapon = g_player_state[PS_WEAPON];
  const uint32_t outfit = g_player_state[PS_OUTFIT];
  // Numbers outside the known outfits (1 to 2) and weapons (1 to 3) fall back to 0.
  hero_figure.set_appearance(outfit == 1 || outfit == 2 ? static_cast<int32_t>(outfit) : 0,
                             weapon >= 1 && weapon <= 3 ? static_cast<int32_t>(weapon) : 0);
}

void BattleCast::start() {
  hero_figure.place_home(owner->grid(), 1, 1);
  set_appearance();
}
