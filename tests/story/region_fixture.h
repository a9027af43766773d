#pragma once
// The story's regions on the test world: a world built with the story's
// maps and windows, entered area by area, and a one-line description of
// every object an area places, so that a spawn compares with a table
// written from the story's own tables. Conversations are read with the
// story windows' transcript.
//
// A description is the object's kind, its tile and what it does:
//   stand 31,25 W 362: TalkA TalkB          a standing townsperson, facing,
//   wander 59,8 S 319 57..61,8..8: ...      picture, wander rectangle when
//   spot 5,2: TalkA                         not the whole area, its action
//   gold 2,5 k0 200 / item 5,3 k2 7 / gas 38,27 k51 / battle 11,40 k33
//   linked 31,9 k15: ... / prop 9,12 / flicker 16,5[: ...] / stash 51,11 42
//   marker 44,5 226 (the tile picture) / bed 1,2 rest 1
//   sign 47,24 381: "text" (its picture) / door 48,24 key 52[ open] / chest 4,2: ...
//   machine 37,1 to 56 17,1 / sleep 46,36 / egg 3,2 own / crossing 46,36 /
//   wall 26,32 / statue 9,16 382 n0 w93 (picture, number, state word) /
//   shrine 9,11 spell 1 w102
// An action: a fixed talk's name; (a b) a sequence (a sequence of one is
// its step); rule[a | b] a switch;
// window<Class> or talk<Class> a story window; "text" a message; give n,
// skip, refill, herb<Class>, shop; nothing when there is none.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../npcs/story_window_fixture.h"
#include "npcs/conversation.h"
#include "npcs/effect_steps.h"
#include "npcs/story_selectors.h"
#include "npcs/story_talk_window.h"
#include "npcs/talk.h"
#include "npcs/treasure_actions.h"
#include "platform/game_graphics.h"
#include "story/map_markers.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "story/touch_objects.h"
#include "world/encounter.h"
#include "world/player_state.h"
#include "world/sleep.h"
#include "world/spell_shrine.h"
#include "world/sprite_table.h"
#include "world/tile_palette.h"
#include "world/world_screen.h"

namespace story_test {

// A class's own name, without namespaces.
inline std::string class_name_of(const std::type_info& type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = raw != nullptr ? raw : type.name();
  std::free(raw);
  const size_t template_start = name.find('<');
  const size_t last_scope = name.rfind("::", template_start);
  return last_scope == std::string::npos ? name : name.substr(last_scope + 2);
}

inline const char* facing_letter(int32_t facing) {
  switch (facing) {
    case DIRECTION_LEFT:
      return "W";
    case DIRECTION_DOWN:
      return "S";
    case DIRECTION_UP:
      return "N";
    case DIRECTION_RIGHT:
      return "E";
    default:
      return "?";
  }
}

// The archive entry whose frames a table holds, 0 for none.
inline int32_t sprite_table_entry(const SpriteTable* table) {
  for (int32_t entry = 308; entry <= 392 && table != nullptr; ++entry) {
    if (sprite_table(entry) == table) return entry;
  }
  return 0;
}

inline std::string tile(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

// The rule of a story switch, by the switches the regions use.
inline std::string rule_of(const Action& node) {
  struct Rule {
    const char* name;
    bool (*is)(const Action&);
  };
  static const Rule RULES[] = {
      {"pick_after_rescue", [](const Action& a) { return dynamic_cast<const PickAfterRescue*>(&a) != nullptr; }},
      {"pick_before_rescue", [](const Action& a) { return dynamic_cast<const PickBeforeRescue*>(&a) != nullptr; }},
      {"pick_unless_farm_clothes",
       [](const Action& a) { return dynamic_cast<const PickUnlessFarmClothes*>(&a) != nullptr; }},
      {"pick_by_weapon", [](const Action& a) { return dynamic_cast<const PickByWeapon*>(&a) != nullptr; }},
      {"pick_by_outfit", [](const Action& a) { return dynamic_cast<const PickByOutfit*>(&a) != nullptr; }},
      {"pick_by_rescue_or_setting_8",
       [](const Action& a) { return dynamic_cast<const PickByRescueOrSetting8*>(&a) != nullptr; }},
      {"pick_if_no_room_for_herb",
       [](const Action& a) { return dynamic_cast<const PickIfNoRoomForHerb*>(&a) != nullptr; }},
      {"pick_if_no_room_for_artifacts",
       [](const Action& a) { return dynamic_cast<const PickIfNoRoomForArtifacts*>(&a) != nullptr; }},
      {"pick_unless_artifacts_or_instruments",
       [](const Action& a) { return dynamic_cast<const PickUnlessArtifactsOrInstruments*>(&a) != nullptr; }},
      {"pick_by_book_errand", [](const Action& a) { return dynamic_cast<const PickByBookErrand*>(&a) != nullptr; }},
      {"pick_unless_battle_axe", [](const Action& a) { return dynamic_cast<const PickUnlessBattleAxe*>(&a) != nullptr; }},
      {"pick_if_no_room_for_storehouse_key", [](const Action& a) { return dynamic_cast<const PickIfNoRoomForStorehouseKey*>(&a) != nullptr; }},
      {"pick_by_ingot_errand", [](const Action& a) { return dynamic_cast<const PickByIngotErrand*>(&a) != nullptr; }},
      {"pick_by_digging_tools", [](const Action& a) { return dynamic_cast<const PickByDiggingTools*>(&a) != nullptr; }},
      {"pick_if_no_room_for_book", [](const Action& a) { return dynamic_cast<const PickIfNoRoomForBook*>(&a) != nullptr; }},
      {"pick_if_toolbag", [](const Action& a) { return dynamic_cast<const PickIfToolbag*>(&a) != nullptr; }},
      {"pick_unless_toolbag", [](const Action& a) { return dynamic_cast<const PickUnlessToolbag*>(&a) != nullptr; }},
      {"pick_if_short_of_toll", [](const Action& a) { return dynamic_cast<const PickIfShortOfToll*>(&a) != nullptr; }},
      {"pick_unless_shovel", [](const Action& a) { return dynamic_cast<const PickUnlessShovel*>(&a) != nullptr; }},
      {"pick_if_word_62", [](const Action& a) { return dynamic_cast<const PickIfWord62*>(&a) != nullptr; }},
      {"pick_if_word_63", [](const Action& a) { return dynamic_cast<const PickIfWord63*>(&a) != nullptr; }},
      {"pick_if_word_64", [](const Action& a) { return dynamic_cast<const PickIfWord64*>(&a) != nullptr; }},
      {"pick_if_word_65", [](const Action& a) { return dynamic_cast<const PickIfWord65*>(&a) != nullptr; }},
      {"pick_by_words_62_63_65", [](const Action& a) { return dynamic_cast<const PickByWords626365*>(&a) != nullptr; }},
      {"pick_by_words_62_64_65", [](const Action& a) { return dynamic_cast<const PickByWords626465*>(&a) != nullptr; }},
      {"pick_by_words_63_64_65", [](const Action& a) { return dynamic_cast<const PickByWords636465*>(&a) != nullptr; }},
      {"pick_by_words_62_63_64", [](const Action& a) { return dynamic_cast<const PickByWords626364*>(&a) != nullptr; }},
      {"pick_tinker_branch", [](const Action& a) { return dynamic_cast<const PickTinkerBranch*>(&a) != nullptr; }},
      {"pick_smith_branch", [](const Action& a) { return dynamic_cast<const PickSmithBranch*>(&a) != nullptr; }},
      {"pick_unless_headdress", [](const Action& a) { return dynamic_cast<const PickUnlessHeaddress*>(&a) != nullptr; }},
      {"pick_by_sickle_errand", [](const Action& a) { return dynamic_cast<const PickBySickleErrand*>(&a) != nullptr; }},
      {"random", [](const Action& a) { return dynamic_cast<const ScriptRandomChoice*>(&a) != nullptr; }},
  };
  for (const Rule& r : RULES) {
    if (r.is(node)) return r.name;
  }
  return "switch<" + class_name_of(typeid(node)) + ">";
}

inline std::string describe_action(const Action* action, bool top = true) {
  if (action == nullptr) return "";
  if (auto* talk = dynamic_cast<const FixedTalkLauncher*>(action)) return talk->talk.name();
  if (auto* launcher = dynamic_cast<const TalkLauncher*>(action))
    return "talk<" + class_name_of(typeid(launcher->screen())) + ">";
  if (auto* launcher = dynamic_cast<const WindowLauncher*>(action))
    return "window<" + class_name_of(typeid(launcher->window())) + ">";
  if (auto* launcher = dynamic_cast<const HerbLauncher*>(action))
    return "herb<" + class_name_of(typeid(launcher->window())) + ">";
  if (auto* message = dynamic_cast<const ShowMessage*>(action)) return std::string("\"") + message->text + "\"";
  if (auto* give = dynamic_cast<const GiveItemStep*>(action)) return "give " + std::to_string(give->item);
  if (dynamic_cast<const SkipStep*>(action) != nullptr) return "skip";
  if (dynamic_cast<const RefillCurrentObject*>(action) != nullptr) return "refill";
  if (auto* node = dynamic_cast<const ScriptNode*>(action)) {
    const bool is_switch = dynamic_cast<const ScriptSwitch*>(action) != nullptr;
    std::string children;
    for (uint32_t i = 0; i < node->child_count(); ++i) {
      if (i > 0) children += is_switch ? " | " : " ";
      children += describe_action(node->child(i), false);
    }
    if (is_switch) return rule_of(*action) + "[" + children + "]";
    return top || node->child_count() == 1 ? children : "(" + children + ")";
  }
  const std::string name = class_name_of(typeid(*action));
  if (name.rfind("ShopMenuAction", 0) == 0) return "shop";
  return "action<" + name + ">";
}

// What a fixed talk shows in a transcript: its pages, each as one line,
// joined by " // ".
inline std::string said(TalkId id) {
  const TalkText& text = talk_text(id);
  std::string pages;
  for (int32_t p = 0; p < text.page_count; ++p) {
    std::string page;
    for (int32_t r = 0; r < text.pages[p].row_count; ++r) page += std::string(text.pages[p].rows[r]) + " ";
    if (p > 0) pages += " // ";
    pages += npcs_test::normalised(page);
  }
  return pages;
}

inline std::vector<std::string> said(std::initializer_list<TalkId> ids) {
  std::vector<std::string> rows;
  for (TalkId id : ids) rows.push_back(said(id));
  return rows;
}

// Rows of a transcript, one part after another.
inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A notice in a transcript.
inline std::string notice(const char* text) { return std::string("[") + text + "]"; }

inline std::string with_action(std::string head, const Action* action) {
  const std::string said = describe_action(action);
  return said.empty() ? head : head + ": " + said;
}

inline std::string state_index(const uint32_t* state) {
  if (state == nullptr) return "k-";
  const std::ptrdiff_t k = state - g_object_states;
  if (k < 0 || k >= OBJECT_STATE_COUNT) return "own";
  return "k" + std::to_string(k);
}

// The player-state word a pointer names, -1 for none.
inline int32_t player_word_of(const uint32_t* word) {
  if (word == nullptr || word < g_player_state || word >= g_player_state + PLAYER_STATE_WORDS) return -1;
  return static_cast<int32_t>(word - g_player_state);
}

inline std::string describe(const MapObject* object) {
  if (auto* actor = dynamic_cast<const StandingMover*>(object)) {
    std::string head = dynamic_cast<const WanderingMover*>(object) != nullptr ? "wander " : "stand ";
    head += tile(actor->x, actor->y) + " " + facing_letter(actor->facing) + " " +
            std::to_string(sprite_table_entry(actor->sprites));
    if (auto* w = dynamic_cast<const WanderingMover*>(object)) {
      const bool anywhere = w->left == 0 && w->top == 0 && w->right == 1000 && w->bottom == 1000;
      if (!anywhere) {
        head += " " + std::to_string(w->left) + ".." + std::to_string(w->right) + "," + std::to_string(w->top) + ".." +
                std::to_string(w->bottom);
      }
    }
    return with_action(head, actor->action);
  }
  if (auto* bed = dynamic_cast<const Bed*>(object))
    return "bed " + tile(bed->x, bed->y) + " rest " + std::to_string(bed->question.rest_type);
  if (auto* m = dynamic_cast<const WarpMachine*>(object))
    return "machine " + tile(m->x, m->y) + " to " + std::to_string(m->warp.area) + " " + tile(m->warp.x, m->warp.y);
  if (auto* s = dynamic_cast<const SleepSpot*>(object)) return "sleep " + tile(s->x, s->y);
  if (auto* spot = dynamic_cast<const TalkSpot*>(object))
    return with_action("spot " + tile(spot->x, spot->y), spot->action);
  if (auto* c = dynamic_cast<const GoldChest*>(object))
    return "gold " + tile(c->x, c->y) + " " + state_index(c->state) + " " + std::to_string(c->find.amount);
  if (auto* c = dynamic_cast<const ItemChest*>(object))
    return "item " + tile(c->x, c->y) + " " + state_index(c->state) + " " + std::to_string(c->find.item);
  if (auto* c = dynamic_cast<const GasChest*>(object)) return "gas " + tile(c->x, c->y) + " " + state_index(c->state);
  if (auto* c = dynamic_cast<const BattleChest*>(object))
    return "battle " + tile(c->x, c->y) + " " + state_index(c->state);
  if (auto* c = dynamic_cast<const LinkedChest*>(object))
    return with_action("linked " + tile(c->x, c->y) + " " + state_index(c->state), c->find.follow_up);
  if (auto* s = dynamic_cast<const GoldStash*>(object))
    return "stash " + tile(s->x, s->y) + " " + std::to_string(s->pool_index);
  if (auto* m = dynamic_cast<const TileMarker*>(object)) {
    // The archive entry of the tile picture it shows.
    const std::ptrdiff_t index = static_cast<const OpaqueImage*>(m->picture) - g_tile_pictures;
    return "marker " + tile(m->x, m->y) + " " + std::to_string(index + TILE_PICTURE_FIRST_ENTRY);
  }
  if (auto* m = dynamic_cast<const MessageSpot*>(object))
    return "sign " + tile(m->x, m->y) + " " + std::to_string(sprite_table_entry(m->sprites)) + ": \"" + m->message.text +
           "\"";
  if (auto* d = dynamic_cast<const LockedDoor*>(object))
    return "door " + tile(d->x, d->y) + " key " + std::to_string(d->key_door.key) + (d->frame() == 1 ? " open" : "");
  if (auto* c = dynamic_cast<const SceneChest*>(object)) return with_action("chest " + tile(c->x, c->y), c->action);
  if (auto* f = dynamic_cast<const FlickerProp*>(object)) return with_action("flicker " + tile(f->x, f->y), f->action);
  if (auto* p = dynamic_cast<const PlainProp*>(object)) return "prop " + tile(p->x, p->y);
  if (auto* e = dynamic_cast<const EggChest*>(object)) return "egg " + tile(e->x, e->y) + " " + state_index(e->state);
  if (auto* s = dynamic_cast<const Statue*>(object))
    return "statue " + tile(s->x, s->y) + " " + std::to_string(sprite_table_entry(s->sprites)) + " n" +
           std::to_string(s->battle_number) + " w" + std::to_string(player_word_of(s->state));
  if (auto* s = dynamic_cast<const SpellShrine*>(object))
    return "shrine " + tile(s->x, s->y) + " spell " + std::to_string(s->spell) + " w" +
           std::to_string(player_word_of(s->state));
  if (auto* c = dynamic_cast<const StoryCrossing*>(object)) return "crossing " + tile(c->x, c->y);
  if (auto* w = dynamic_cast<const WallMarker*>(object)) return "wall " + tile(w->x, w->y);
  return "? " + class_name_of(typeid(*object));
}

// Counts the game's saves while it lives, each one answered as done, so
// that a test sees whether a rest saved.
class SaveCounter {
 public:
  SaveCounter() {
    saves_ = 0;
    g_game_saver = [] {
      saves_ += 1;
      return 1;
    };
  }
  ~SaveCounter() { g_game_saver = nullptr; }
  SaveCounter(const SaveCounter&) = delete;
  SaveCounter& operator=(const SaveCounter&) = delete;

  int saves() const { return saves_; }

 private:
  static inline int saves_ = 0;
};

class RegionTest : public npcs_test::StoryWindowTest {
 protected:
  void SetUp() override {
    StoryWindowTest::SetUp();
    saved_maker_ = g_area_map_maker;
    install_story_maps();
    install_story_windows();
    world_ = std::make_unique<WorldScreen>();
    world_->run(nullptr);
    g_world = world_.get();
    g_encounter_hooks.game_mode = [] { return mode; };
    mode = GAME_MODE_STORY;
  }
  void TearDown() override {
    g_world = nullptr;
    world_.reset();
    g_area_map_maker = saved_maker_;
    g_knighting_window = nullptr;
    g_home_window = nullptr;
    StoryWindowTest::TearDown();
  }

  // The objects of the area, described, in their order.
  std::vector<std::string> spawned(int32_t area, int32_t x = 1, int32_t y = 1) {
    enter(area, x, y);
    std::vector<std::string> rows;
    for (int32_t i = 0; i < world().object_total; ++i) rows.push_back(describe(world().objects[i]));
    return rows;
  }

  // Presses SPACE on the world, as the hero does facing something, and
  // gives the world the update that handles it.
  void press_space() {
    world().on_key(npcs_test::KEY_SPACE);
    world().update();
  }

  // Holds a direction until the hero stands on (x, y), at most a few
  // hundred updates.
  void walk(int direction, int32_t x, int32_t y) {
    hold(direction);
    for (int i = 0; i < 400 && !(world().hero_x() == x && world().hero_y() == y && !world().hero.moving); ++i) {
      world().update();
      // The step onto the tile is under way: no step after it.
      if (world().hero.next_x() == x && world().hero.next_y() == y) release();
    }
    release();
    ASSERT_EQ(world().hero_x(), x);
    ASSERT_EQ(world().hero_y(), y);
  }

  // The hero talks to what he faces and the conversation is played out.
  std::vector<std::string> talk(std::vector<int> choices = {}) {
    press_space();
    if (world_on_top()) return {};
    return transcript(std::move(choices));
  }

  // One step of the hero, held until it ends on the next tile or something
  // comes over the world (the world is not updated under a screen).
  void step(int direction) {
    hold(direction);
    const int32_t x = world().hero_x(), y = world().hero_y();
    for (int i = 0; i < 100 && world_on_top(); ++i) {
      world().update();
      if (world().hero.next_x() != x || world().hero.next_y() != y) release();
      if (!world().hero.moving && (world().hero_x() != x || world().hero_y() != y)) break;
    }
    release();
  }

  // The game mode the world reads.
  static inline int32_t mode = GAME_MODE_STORY;

 public:
  // The game mode the world reads from now on.
  static void set_mode(int32_t game_mode) { mode = game_mode; }

  // The world as the hero enters the area (at tile 1,1).
  const WorldScreen& entered(int32_t area) {
    enter(area, 1, 1);
    return world();
  }

 private:
  AreaMapMaker saved_maker_ = nullptr;
};

}  // namespace story_test
