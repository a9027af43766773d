/*
 * Counts, picks and ticks enemies across a tree of groups; member_count and member_at hide whether
 * a pool is one group or several children. Resets and ticks run down from the set to the members,
 * and a pool's own update follows the ticks below it. A random pick counts first and then walks to
 * the drawn index, so no member may change state in between.
 */
#include "battle/enemy_group.h"

#include "battle/enemy_actor.h"
#include "platform/random.h"

int32_t EnemyPool::count_active() {
  int32_t n = 0;
  for (int32_t i = 0; i < member_count(); ++i) n += member_at(i)->is_active() ? 1 : 0;
  return n;
}

EnemyActor* EnemyPool::active_at(int32_t k) {
  for (int32_t i = 0; i < member_count(); ++i) {
    EnemyActor* m = member_at(i);
    // The test stops at an inactive member, so k counts down only on active ones.
    if (m->is_active() && k-- == 0) return m;
  }
  return nullptr;
}

EnemyActor* EnemyPool::random_active() {
  const int32_t n = count_active();
  if (n == 0) return nullptr;
  // The draw starts at 1, so one is taken off to get an index from 0.
  return active_at(static_cast<int32_t>(random_range(static_cast<uint32_t>(n))) - 1);
}

int32_t EnemyPool::count_inactive() { return member_count() - count_active(); }

EnemyActor* EnemyPool::inactive_at(int32_t k) {
  for (int32_t i = 0; i < member_count(); ++i) {
    EnemyActor* m = member_at(i);
    if (!m->is_active() && k-- == 0) return m;
  }
  return nullptr;
}

EnemyActor* EnemyPool::random_inactive() {
  const int32_t n = count_inactive();
  if (n == 0) return nullptr;
  return inactive_at(static_cast<int32_t>(random_range(static_cast<uint32_t>(n))) - 1);
}

bool EnemyPool::spawn_due() {
  const int32_t active = count_active();
  // With none active the draw is skipped, which also avoids a range of 0. With three active the
  // chance is 1 in 30.
  return active == 0 || random_range(static_cast<uint32_t>(10 * active)) == 1;
}

void EnemyGroup::reset(Battle* owner) {
  battle = owner;
  for (int32_t i = 0; i < member_count(); ++i) member_at(i)->attach(*this);
}

void EnemyGroup::tick() {
  tick_members();
  update();
}

void EnemyGroup::act() {
  for (int32_t i = 0; i < member_count(); ++i) {
    if (EnemyActor* m = member_at(i); m->is_active()) m->act();
  }
}

void EnemyGroup::tick_members() {
  for (int32_t i = 0; i < member_count(); ++i) {
    EnemyActor* m = member_at(i);
    if (!m->is_active()) continue;
    m->tick();
    // The tick may have taken the member off the field, so its state is read again.
    if (m->is_active()) m->process_requests();
  }
}

void EnemyGroupSet::reset(Battle* owner) {
  battle = owner;
  // The children need the battle too, because an enemy finds it through its own group.
  for (int32_t i = 0; i < child_count(); ++i) child_at(i)->reset(owner);
}

void EnemyGroupSet::tick() {
  tick_children();
  update();
}

void EnemyGroupSet::act() {
  for (int32_t i = 0; i < child_count(); ++i) child_at(i)->act();
}

int32_t EnemyGroupSet::member_count() const {
  int32_t n = 0;
  for (int32_t i = 0; i < child_count(); ++i) n += child_at(i)->member_count();
  return n;
}

EnemyActor* EnemyGroupSet::member_at(int32_t i) {
  if (i < 0) return nullptr;
  for (int32_t c = 0; c < child_count(); ++c) {
    EnemyPool* child = child_at(c);
    if (i < child->member_count()) return child->member_at(i);
    // With children of 3 and 5 members, index 4 becomes 1 here and picks the second child's member
    // 1.
    i -= child->member_count();
  }
  return nullptr;
}

void EnemyGroupSet::tick_children() {
  for (int32_t i = 0; i < child_count(); ++i) child_at(i)->tick();
}

void EnemyGroupSet::tick_children_quiet() {
  for (int32_t i = 0; i < child_count(); ++i) child_at(i)->tick_quiet();
}

void EnemyController::reset(Battle* owner) {
  gold_total = 0;
  experience_total = 0;
  EnemyGroupSet::reset(owner);
}
