#pragma once
// The townsfolk's conversations: a sequence of fixed talks shown one after
// another, each with its own launcher and talk screen; the townsfolk whose
// whole action is one such conversation; and those whose action is one
// story talk window. Everything is a member of its owner, built in one
// piece with it.

#include <array>
#include <concepts>
#include <cstddef>
#include <tuple>
#include <utility>

#include "npcs/map_actor.h"
#include "npcs/talk.h"
#include "story/script.h"

template <size_t N>
class TalkSequence : public ScriptSequence {
 public:
  static_assert(N >= 1, "a conversation says something");

  template <class... Ids>
  requires(sizeof...(Ids) == N && (std::same_as<Ids, TalkId> && ...)) explicit TalkSequence(Ids... ids)
      : talks{{FixedTalkLauncher(ids)...}} {
    for (FixedTalkLauncher& talk : talks) append_child(talk);
  }
  explicit TalkSequence(const std::array<TalkId, N>& ids) : TalkSequence(ids, std::make_index_sequence<N>{}) {}

  std::array<FixedTalkLauncher, N> talks;

 private:
  template <size_t... I>
  TalkSequence(const std::array<TalkId, N>& ids, std::index_sequence<I...>) : TalkSequence(ids[I]...) {}
};

// A townsperson of any kind whose talk is one conversation of N fixed talks.
template <class Kind, size_t N>
class SequenceTalker : public Kind {
 public:
  template <class... KindArgs>
  explicit SequenceTalker(const std::array<TalkId, N>& ids, const KindArgs&... kind_args)
      : Kind(kind_args...), talks(ids) {
    this->action = &talks;
  }

  TalkSequence<N> talks;
};

template <size_t N>
using StandingSequence = SequenceTalker<StandingActor, N>;
template <size_t N>
using WanderingSequence = SequenceTalker<WanderingActor, N>;

// A townsperson whose words are a story talk window, composed anew at every
// talk; the launcher listens to the window, and through it to what the
// window leads on to.
template <class Kind, class Window>
class WindowTalker : public Kind {
 public:
  template <class... KindArgs>
  explicit WindowTalker(const KindArgs&... kind_args) : Kind(kind_args...) {
    this->action = &launcher;
  }

  Window window;
  TalkLauncher launcher{window};
};

// A wanderer who may go anywhere on his area.
class WanderingAnywhere : public WanderingActor {
 public:
  explicit WanderingAnywhere(const ActorPlacement& placement) : WanderingActor(placement, WANDER_ANYWHERE) {}
};

// A townsperson whose talk is one of several conversations, the one the
// switch's rule picks each time he is spoken to; branch i is a
// conversation of the i-th count of fixed talks.
template <class Kind, class Switch, size_t... Ns>
class TalkSwitch : public Kind {
 public:
  explicit TalkSwitch(const ActorPlacement& placement, const std::array<TalkId, Ns>&... branch_talks)
      : Kind(placement), branches(branch_talks...) {
    std::apply([this](auto&... branch) { (choice.append_child(branch), ...); }, branches);
    this->action = &choice;
  }

  std::tuple<TalkSequence<Ns>...> branches;
  Switch choice;
};
