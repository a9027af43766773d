#pragma once
// Actions: the interaction steps that things on a map run (a talk screen, a
// chest's notice, a battle, a question, a whole script of such steps).
// Completion travels by owner links and never by polling: a screen tells
// its listener when it closes, an action tells its owner when it ends.
//
// An action that shows a screen pushes it over the top screen, makes itself
// the screen's listener and returns at once; the screen's close calls
// finish, whose default ends the action (detach), which tells the owner,
// which may go on to its next step, all inside the closing call.

#include <cstdint>

#include "shell/screen.h"

class Action;
class WorldScreen;

// What an action's owner link points at: told once each time an action it
// started has ended.
class DoneListener {
 public:
  virtual void on_done(Action* action) = 0;

 protected:
  ~DoneListener() = default;
};

class Action : public DoneListener, public Listener {
 public:
  Action() = default;
  // Actions live inside map objects, which a warp frees while a battle
  // may still be about to tell its listener: the latest battle screen
  // forgets an action that goes.
  ~Action() override;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // Told that what the action waited for has ended (a screen that closed, a
  // child action that ended); from is that thing, for actions that wait on
  // more than one. The base ends the action.
  virtual void finish(const void* from);
  // Does the work. context is the world screen when a map object runs the
  // action, the script's own context when a script runs it.
  virtual void execute(WorldScreen* context) = 0;
  // Runs the action for an owner, who hears of its end.
  virtual void start(WorldScreen* context, DoneListener* new_owner);
  // Ends the action: the owner, when there is one, is forgotten and then
  // told. Forgetting first lets the owner start this action again from its
  // notice without the new owner being lost.
  virtual void detach();

  // A child action that this one started has ended.
  void on_done(Action* child) override { finish(child); }
  // A screen this action listens to has closed.
  void on_screen_closed(Screen* screen) override { finish(screen); }

  DoneListener* owner = nullptr;
};

// A step that fights a battle: the battle starts at once, and the step
// listens to its battle screen, ending when it hears the battle is over.
// When no battle starts it listens to nothing and stays running.
class BattleStepAction : public Action {
 public:
  void execute(WorldScreen* context) override;
  // Starts the battle and listens to its screen; true when one started.
  bool start_battle();
};

// A battle follow-up that marks a state word: when run, the target word
// becomes 1. The statue and spell events keep one instance each, point it
// at the word of their statue or spell and hand it to the next won battle.
class FlagListener {
 public:
  void run() {
    if (target != nullptr) *target = 1;
  }

  uint32_t* target = nullptr;
};

// The statue event: the statue's word becomes 1 (cracked) after the won battle.
extern FlagListener g_statue_crack_action;
// The spell event: the spell's word becomes 1 (learned) after the won trial.
extern FlagListener g_spell_learn_action;
