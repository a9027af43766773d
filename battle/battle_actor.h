#pragma once
// Everything that acts in a battle: the hero and every enemy. Actors never
// act on each other directly; each exchange is a battle command that marks
// the actors it involves as busy, plays an animation of the scene and
// applies its effect when the animation ends. An actor holds the links of
// the command it performs and of the command that targets it, and the head
// of the links that others hold on it.

#include "battle/battle_list_link.h"

class BattleCommand;

class BattleActor {
 public:
  BattleActor() : links(this) {}
  virtual ~BattleActor() = default;
  BattleActor(const BattleActor&) = delete;
  BattleActor& operator=(const BattleActor&) = delete;

  // The command that targets it, or else the one it performs, is running.
  virtual bool is_busy() const;
  BattleListLink<BattleCommand>& target_by(BattleCommand& command);
  void untarget_by(BattleCommand& command);
  virtual void tick() {}
  // Unlinks every link that others hold on this actor.
  virtual void clear_links() { links.clear(); }
  virtual void clear() { clear_links(); }
  virtual void act() {}
  // The commands it performs and is targeted by are let go.
  void forget_commands();

  BattleListHead<BattleActor> links;
  BattleListLink<BattleCommand> engaged_link;  // the command it performs
  BattleListLink<BattleCommand> target_link;   // the command that targets it
};
