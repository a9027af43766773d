#pragma once
// What the townsfolk say: the fixed talk screens, filled from the talk
// table, and the launchers that open a screen when an actor or a scene
// runs them and end when the screen closes.
//
// A talk screen fills its rows once, when it is built with its owner, and
// keeps them between openings; every opening starts at its first page. A
// launcher opens its screen over the top screen and listens to it: the
// screen's close ends the launcher, which tells its owner (a scene node
// that goes on with its next step), or nobody when an actor ran it
// directly.

#include <cstdint>

#include "shell/message_box.h"
#include "shell/talk_screen.h"
#include "story/talk_table.h"
#include "world/action.h"

// One fixed text of the talk table on a talk screen of one or two pages.
class FixedTalk : public TwoPageTalkScreen {
 public:
  explicit FixedTalk(TalkId id);

  // The table's rows of this talk, page by page.
  void fill_lines() override;

  TalkId id() const { return id_; }
  const char* name() const { return talk_text(id_).name; }

 protected:
  uint32_t pages_held() const override { return static_cast<uint32_t>(talk_text(id_).page_count); }

 private:
  TalkId id_;
};

// Opens a screen over the top screen and ends when it closes.
class TalkLauncher : public Action {
 public:
  explicit TalkLauncher(MessageBox& screen) : screen_(&screen) {}

  void execute(WorldScreen* context) override;

  MessageBox& screen() const { return *screen_; }

 private:
  MessageBox* screen_;
};

// A launcher with its own fixed talk: the pair an actor or a scene holds
// for each thing it says.
class FixedTalkLauncher : public TalkLauncher {
 public:
  explicit FixedTalkLauncher(TalkId id) : TalkLauncher(talk), talk(id) {}

  FixedTalk talk;
};

// Opens a story talk window and leaves it to itself: nobody hears of its
// close, so the launcher ends at once (the old man's, the pirate captain's
// and the captives' greetings, whose windows lead on to menus of their
// own).
class WindowLauncher : public Action {
 public:
  explicit WindowLauncher(MessageBox& window) : window_(&window) {}

  void execute(WorldScreen* context) override;

  MessageBox& window() const { return *window_; }

 private:
  MessageBox* window_;
};

// A herb of the woods: with room for a herb the hero gets one and its
// window tells him so, and the launcher ends when the window closes;
// without room nothing opens, nothing is added, and the launcher ends at
// once.
class HerbLauncher : public Action {
 public:
  explicit HerbLauncher(MessageBox& window) : window_(&window) {}

  void execute(WorldScreen* context) override;

  MessageBox& window() const { return *window_; }

 private:
  MessageBox* window_;
};
