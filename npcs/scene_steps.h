#pragma once
// Scenes written as their trees: every step is a type, built as a member of
// the node above it, and the node appends its steps in the order written.
// A whole scene is one type, and so one member of the actor or object that
// runs it, built with it by the area's spawn:
//
//   using FirewoodScene = Steps<Say<TalkId::TalkFirewood>, Message<"He tossed it in the fire!">>;
//   using WoodScene = Choice<PickIfWord64, FirstWood, FirewoodScene>;
//
//   Say<id>          a fixed talk and its launcher
//   Message<"text">  a notice with a fixed text; the scene goes on when it closes
//   Give<item>       one more of the item (nothing without room)
//   Steps<...>       the steps one after another
//   Choice<Rule,...> one branch, the one the rule picks when the choice runs
//                    (a rule switch of npcs/story_selectors.h, or
//                    ScriptRandomChoice for an even roll)

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "npcs/effect_steps.h"
#include "npcs/talk.h"
#include "npcs/treasure_actions.h"
#include "story/script.h"
#include "story/talk_table.h"

template <TalkId Id>
class Say : public FixedTalkLauncher {
 public:
  Say() : FixedTalkLauncher(Id) {}
};

// A text given as a template argument, kept for the program's lifetime.
template <size_t N>
struct FixedText {
  // The notices show one line of the shared message buffer.
  static_assert(N <= static_cast<size_t>(MESSAGE_TEXT_SIZE), "a message fits the message buffer");

  constexpr FixedText(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: implicit by design

  char text[N] = {};
};

template <FixedText Text>
class Message : public ShowMessage {
 public:
  Message() : ShowMessage(Text.text) {}
};

template <int32_t Item>
class Give : public GiveItemStep {
 public:
  Give() : GiveItemStep(Item) {}
};

template <class... Step>
class Steps : public ScriptSequence {
 public:
  static_assert(sizeof...(Step) >= 2, "a scene of one step is that step");

  Steps() {
    std::apply([this](auto&... step) { (append_child(step), ...); }, steps);
  }

  std::tuple<Step...> steps;
};

template <class Rule, class... Branch>
class Choice : public Rule {
 public:
  static_assert(std::is_base_of_v<ScriptSwitch, Rule>, "a choice is made by a switch's rule");

  Choice() {
    std::apply([this](auto&... branch) { (this->append_child(branch), ...); }, branches);
  }

  std::tuple<Branch...> branches;
};

// An object whose action is one scene: a townsperson of any kind, a talk
// spot, a chest with a script. The kind is built from the arguments, the
// scene with it, and the action set last.
template <class Kind, class Scene>
class WithScene : public Kind {
 public:
  template <class... KindArgs>
  explicit WithScene(const KindArgs&... kind_args) : Kind(kind_args...) {
    this->action = &scene;
  }

  Scene scene;
};
