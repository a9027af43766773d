#pragma once
// The enemies of a battle form a composite: a group holds a fixed array of
// members, a group set holds groups (or further sets). Members are built
// with the battle and never reallocated; a member is free or on the field.

#include <cstdint>

class Battle;
class EnemyActor;

class EnemyPool {
 public:
  EnemyPool() = default;
  virtual ~EnemyPool() = default;
  EnemyPool(const EnemyPool&) = delete;
  EnemyPool& operator=(const EnemyPool&) = delete;

  virtual void reset(Battle* owner) = 0;
  // The members' ticks, then the pool's own update.
  virtual void tick() = 0;
  // The members' ticks without the update.
  virtual void tick_quiet() = 0;
  virtual void act() = 0;
  virtual int32_t member_count() const = 0;
  virtual EnemyActor* member_at(int32_t i) = 0;
  // The pool's own step of each tick.
  virtual void update() {}

  int32_t count_active();
  // The k-th (from 0) member on the field, or none.
  EnemyActor* active_at(int32_t k);
  EnemyActor* random_active();
  int32_t count_inactive();
  EnemyActor* inactive_at(int32_t k);
  EnemyActor* random_inactive();
  // A new member is due at once with none on the field, else with a chance
  // of 1 in 10 for each member on the field.
  bool spawn_due();

  Battle* battle = nullptr;
};

class EnemyGroup : public EnemyPool {
 public:
  // The owner, and every member attached to this group.
  void reset(Battle* owner) override;
  void tick() override;
  void tick_quiet() override { tick_members(); }
  void act() override;
  // Each member on the field ticks (in index order) and its interface
  // carries out what it still holds.
  void tick_members();
};

class EnemyGroupSet : public EnemyPool {
 public:
  void reset(Battle* owner) override;
  void tick() override;
  void tick_quiet() override { tick_children_quiet(); }
  void act() override;
  // Members of all children, in child order.
  int32_t member_count() const override;
  EnemyActor* member_at(int32_t i) override;

  virtual int32_t child_count() const = 0;
  virtual EnemyPool* child_at(int32_t i) = 0;
  const EnemyPool* child_at(int32_t i) const { return const_cast<EnemyGroupSet*>(this)->child_at(i); }
  void tick_children();
  void tick_children_quiet();
};

// What a battle asks of its enemy side: the worth of the beaten enemies and
// whether the enemies are all gone.
class EnemyController : public EnemyGroupSet {
 public:
  void reset(Battle* owner) override;
  virtual bool is_over() = 0;

  int32_t gold_total = 0;
  int32_t experience_total = 0;
};
