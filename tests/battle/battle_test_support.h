#pragma once
// Test doubles of the answer typing: an entry whose answers and judgements
// the test sets, an activity that records what its fields tell it, an
// answer interface that records the requests, and helpers to type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/activity.h"
#include "battle/answer_entry.h"
#include "battle/answer_interface.h"
#include "learning/material.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "shell/scene_object.h"
#include "world/player_state.h"

namespace battle_test {

inline constexpr const char* KA = "\xA5\xAB";   // カ
inline constexpr const char* GA = "\xA5\xAC";   // ガ
inline constexpr const char* A_ = "\xA5\xA2";   // ア
inline constexpr const char* PA = "\xA5\xD1";   // パ
inline constexpr const char* HA = "\xA5\xCF";   // ハ
inline constexpr const char* KI = "\xA5\xAD";   // キ
inline constexpr const char* TTE = "\xA5\xC3\xA5\xC6";  // ッテ
inline constexpr const char* HO = "\xA5\xDB";   // ホ
inline constexpr const char* N_ = "\xA5\xF3";   // ン
inline constexpr const char* WO = "\xA5\xF2";   // ヲ
inline constexpr const char* KAGI = "\xA1\xD6";  // 「

// An entry with the answers the test gives it. Its judging is the base
// class's (exact, accepted, alternative); judge_and_log records the text.
class FakeEntry : public MaterialEntry {
 public:
  explicit FakeEntry(std::string answer_text = "") : answer_text(std::move(answer_text)) {}

  const char* answer() const override { return answer_text.c_str(); }
  const char* typed_answer() const override { return typed.empty() ? answer() : typed.c_str(); }
  const char* display_answer() const override { return display.empty() ? nullptr : display.c_str(); }
  int32_t accepted_count() const override { return static_cast<int32_t>(accepted.size()); }
  const char* accepted_at(int32_t i) const override { return accepted[static_cast<size_t>(i)].c_str(); }
  int32_t alternative_count() const override { return static_cast<int32_t>(alternatives.size()); }
  const char* alternative_at(int32_t i) const override { return alternatives[static_cast<size_t>(i)].c_str(); }
  MaterialEntry* random_sibling() const override { return sibling; }
  int32_t judge_and_log(const char* typed_text) override {
    logged.emplace_back(typed_text != nullptr ? typed_text : "(null)");
    return classify(typed_text);
  }
  const char* key() const override { return answer(); }
  const char* material_id() const override { return "fake"; }

  std::string answer_text;
  std::string typed;    // the form to type, when it differs from the answer
  std::string display;  // the second form shown by the practice field
  std::vector<std::string> accepted;
  std::vector<std::string> alternatives;
  MaterialEntry* sibling = nullptr;
  std::vector<std::string> logged;
};

// An activity that records what its field reports.
class FakeActivity : public Activity {
 public:
  bool show_details() override {
    log.push_back("details");
    return details;
  }
  void strike() override { log.push_back("strike"); }
  void miss() override { log.push_back("miss"); }
  void correction_done() override { log.push_back("corrected"); }

  bool details = false;
  std::vector<std::string> log;
};

// An enemy's answer interface that records its requests as they are made
// and carried out at once.
class FakeTarget : public AnswerInterface {
 public:
  void after_tick() override { log.push_back("tick"); }
  void deactivate() override {
    active = 0;
    log.push_back("deactivate");
  }
  void notify_target() override {}
  void do_strike() override {}
  void do_end() override {}
  void do_counter() override {}
  void process() override {
    log.push_back("pending " + std::to_string(pending));
    pending = ANSWER_PENDING_NONE;
  }
  BattleHero* hero() const override { return nullptr; }

  std::vector<std::string> log;
};

// A scene object standing where the test puts it.
class FakeSceneObject : public SceneObject {
 public:
  FakeSceneObject(ScenePoint point, int32_t height) : point(point), height(height) {}
  ScenePoint scene_point() const override { return point; }
  int32_t scene_height() const override { return height; }

  ScenePoint point;
  int32_t height;
};

// Types a text through the translated key slot, one key each.
inline void type(ScreenBase& field, const std::string& keys) {
  for (char c : keys) field.on_key(static_cast<unsigned char>(c));
}

// Touch-types keys through the raw key slot; '^' before a key holds shift.
inline void touch(ScreenBase& field, const std::string& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    const bool shift = keys[i] == '^';
    if (shift) ++i;
    field.on_key_down_raw(static_cast<unsigned char>(keys[i]), shift ? 1 : 0);
  }
}

// A seed after which the shared generator's next 1..100 roll is at most
// (small) or above (large) 70: the roll is the new seed mod 100 plus 1, the
// new seed the old one times 16807 mod 2^31 - 1.
inline int32_t seed_for_roll(bool small) {
  for (int64_t s = 1;; ++s) {
    const int64_t next = s * 16807 % 2147483647;
    const int64_t roll = next % 100 + 1;
    if (small ? roll <= 10 : roll > 70) return static_cast<int32_t>(s);
  }
}

inline uint32_t& odds() { return g_player_state[PS_SUGGESTION_ODDS]; }

// Every test starts in the romaji style with the odds at 30.
class FieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    odds() = 30;
  }
  void TearDown() override { reset_settings(); }
  void touch_typing() { g_settings[SETTING_KANA_INPUT] = 1; }
};

}  // namespace battle_test
