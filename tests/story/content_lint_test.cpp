// The lint of the whole story content: every one of the 128 areas is entered
// in every story state its objects depend on, and over all those entries
//   - each area has as many object sites as its row below (a site placed in
//     several states counts once; versions of one object count apart),
//   - no entry places more than 71 objects, and every object stands inside
//     its map, on a tile its kind allows and reached from where the hero
//     walks (the world's map checks, on what the spawns placed),
//   - each object-state word 0..135 belongs to exactly one chest, and the
//     door, statue, spell and other player-state words to the objects
//     listed below,
//   - every object is of a kind the test kit can tell (none described "?").
// The whole run goes under the sanitizers with the rest of the tests, so a
// fault in any area's building shows here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "map_list_check.h"
#include "region_fixture.h"
#include "story/talk_table.h"
#include "world/areas.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace story_test {
namespace {

// What an area's objects are chosen by.
enum Depends : unsigned {
  NONE = 0,
  RESCUE = 1u << 0,        // word 17
  SHIP = 1u << 1,          // word 18
  OUTFIT = 1u << 2,        // word 43
  MODE = 1u << 3,          // the game mode
  CHRONOLABE = 1u << 4,    // item 21 carried
  WEAPON = 1u << 5,        // word 40
  TINKER = 1u << 6,        // words 60, 61, 66
  COMPLICATION = 1u << 7,  // item 61 carried
  EGG = 1u << 8,           // item 81 carried
  DELIVERED = 1u << 9,     // word 100
  STAGE = 1u << 10,        // the story stage
};

struct AreaRow {
  int32_t id;
  const char* class_name;
  int32_t sites;
  unsigned depends;
};

// Every area with its number of object sites and what chooses among them.
constexpr AreaRow AREAS[] = {
    {0, "MapHomeIsland", 0, NONE},
    {1, "MapCaveShore", 0, NONE},
    {2, "MapJagaimoVillage", 49, RESCUE | SHIP},
    {3, "MapJagaimoAmuletHouse", 3, NONE},
    {4, "MapJagaimoFamilyHouse", 3, NONE},
    {5, "MapJagaimoGrumpyHouse", 4, NONE},
    {6, "MapJagaimoInn", 5, RESCUE},
    {7, "MapJagaimoBusyHouse", 2, NONE},
    {8, "MapJagaimoShop", 3, NONE},
    {9, "MapHeroHome", 4, NONE},
    {10, "MapWoods1", 5, NONE},
    {11, "MapWoods2", 5, NONE},
    {12, "MapWoods3", 14, NONE},
    {13, "MapWoods4", 3, NONE},
    {14, "MapCastleTown", 49, RESCUE | OUTFIT | MODE},
    {15, "MapThroneRoom", 11, RESCUE | SHIP | CHRONOLABE},
    {16, "MapGuardRoom", 6, NONE},
    {17, "MapGhostHouse", 1, NONE},
    {18, "MapSlimeCave1", 9, NONE},
    {19, "MapSlimeCave2", 3, NONE},
    {20, "MapSlimeCave3", 11, NONE},
    {21, "MapSlimeCaveCells", 5, RESCUE},
    // Three lamps and the scholar's spot: one fewer than the count the
    // area list was first drawn up with.
    {22, "MapScholarRoom", 4, NONE},
    {23, "MapNamelessIsland", 0, NONE},
    {24, "MapMiningCamp", 0, NONE},
    {25, "MapMiningCampShed", 3, NONE},
    {26, "MapMiningCampStore", 3, NONE},
    {27, "MapMiningCampHut", 2, NONE},
    {28, "MapCoupleHouse", 6, NONE},
    {29, "MapInland", 0, NONE},
    {30, "MapAncientMine1", 6, NONE},
    {31, "MapAncientMine2", 10, NONE},
    {32, "MapAncientMineVault", 1, NONE},
    {33, "MapNamelessVillage", 17, WEAPON},
    {34, "MapMayorHall", 5, WEAPON},
    {35, "MapTownStore", 3, NONE},
    {36, "MapTinkerHouse", 7, TINKER},
    {37, "MapStorehouse", 21, NONE},
    {38, "MapTavern", 6, NONE},
    {39, "MapTavernBackRoom", 0, NONE},
    {40, "MapWoodsIsle", 0, NONE},
    {41, "MapCatHouse", 1, NONE},
    {42, "MapWanderersGlade", 7, NONE},
    {43, "MapWoodsNook", 0, NONE},
    {44, "MapCrossroads", 0, NONE},
    {45, "MapCrossroadsWestRoad", 0, NONE},
    {46, "MapCrossroadsNorthRoad", 0, NONE},
    {47, "MapCrossroadsEastRoad", 0, NONE},
    {48, "MapCrossroadsSouthRoad", 0, NONE},
    {49, "MapSlimeMaze1", 0, NONE},
    {50, "MapSlimeMaze2", 0, NONE},
    {51, "MapSlimeMaze3", 0, NONE},
    {52, "MapSlimeMazeEnd", 0, NONE},
    {53, "MapSlimeTunnel", 0, NONE},
    {54, "MapMachineIsland", 7, NONE},
    {55, "MapMachineHall", 1, NONE},
    {56, "MapMachineGallery", 1, NONE},
    {57, "MapMachineShaftA", 1, NONE},
    {58, "MapMachineShaftB", 0, NONE},
    {59, "MapMachineCourtA", 1, NONE},
    {60, "MapMachineStripA", 0, NONE},
    {61, "MapMachineShaftC", 0, NONE},
    {62, "MapMachineRoom62", 0, NONE},
    {63, "MapMachineRoom63", 2, NONE},
    {64, "MapMachineRoom64", 8, NONE},
    {65, "MapMachineRoom65", 11, NONE},
    {66, "MapMachineRoom66", 0, NONE},
    {67, "MapMachineRoom67", 1, NONE},
    {68, "MapMachineRoom68", 3, NONE},
    {69, "MapMachineRoom69", 0, NONE},
    {70, "MapMachineRoom70", 1, NONE},
    {71, "MapMachineRoom71", 3, NONE},
    {72, "MapMachineRoom72", 1, NONE},
    {73, "MapMachineStripB", 0, NONE},
    {74, "MapMachineCourtB", 1, NONE},
    {75, "MapMachineShaftD", 0, NONE},
    {76, "MapMachineHallB", 1, NONE},
    {77, "MapMachineLedge", 2, COMPLICATION},
    {78, "MapKabukabu", 2, EGG},
    {79, "MapNinjinia", 0, NONE},
    {80, "MapStatueIsland", 0, NONE},
    {82, "MapStatueStairs", 0, NONE},
    {83, "MapStatueTunnel", 0, NONE},
    {84, "MapSeaIsland84", 0, NONE},
    {85, "MapSpellIsle2", 1, NONE},
    {87, "MapSpellIsle3", 1, NONE},
    {89, "MapSpellIsle4", 1, NONE},
    {91, "MapSpellIsle5", 1, NONE},
    {93, "MapSpellIsle6", 1, NONE},
    {95, "MapSpellIsle7", 1, NONE},
    {97, "MapSpellIsle1", 1, NONE},
    {99, "MapIslet99", 0, NONE},
    {100, "MapIslet100", 0, NONE},
    {101, "MapIslet101", 0, NONE},
    {102, "MapIslet102", 0, NONE},
    {103, "MapIslet103", 0, NONE},
    {104, "MapIslet104", 0, NONE},
    {105, "MapIslet105", 0, NONE},
    {106, "MapKabuRuins", 8, DELIVERED | EGG},
    {107, "MapKabuRuinsHall", 0, NONE},
    {108, "MapKabuRuinsVault", 4, NONE},
    {109, "MapKabuNest", 0, NONE},
    {110, "MapKabuNestRoom1", 2, NONE},
    {111, "MapKabuNestRoom2", 9, NONE},
    {112, "MapKabuNestRoom3", 4, NONE},
    {113, "MapKabuNestRoom4", 7, NONE},
    {134, "MapKabuRuinsCellar", 4, NONE},
    {135, "MapKabuUnderground", 2, NONE},
    {136, "MapKabuTowerStairs1", 0, NONE},
    {137, "MapKabuTowerStairs2", 0, NONE},
    {138, "MapKabuTowerTop1", 1, NONE},
    {139, "MapKabuTowerStairs3", 0, NONE},
    {140, "MapKabuTowerStairs4", 0, NONE},
    {141, "MapKabuTowerFloor", 0, NONE},
    {142, "MapKabuTowerTop2", 1, NONE},
    {143, "MapKabukabuFarm1", 1, NONE},
    {144, "MapKabuCity", 71, STAGE},
    {145, "MapKabukabuFarm2", 1, NONE},
    {146, "MapKabukabuFarm3", 1, NONE},
    {147, "MapKabuCityGate", 10, NONE},
    {148, "MapKabukabuFarm4", 2, NONE},
    {149, "MapNinjiniaVillage", 4, NONE},
    {150, "MapNinjiniaRestHouse", 3, NONE},
    {151, "MapOdaiconTemple", 3, NONE},
    {152, "MapNinjiniaWilds", 5, NONE},
    {153, "MapStatueHall", 6, NONE},
    {154, "MapStatueVault", 1, NONE},
    {155, "MapCastleCellar", 1, NONE},
};
static_assert(std::size(AREAS) == AREA_COUNT);

// The areas whose region is still being filled in: their sites are not
// counted against the table yet, and their chests' words may be missing.
// Each region's content takes its areas off this list when it lands; once
// it is empty the lint holds for the whole world.
const std::set<int32_t> AREAS_STILL_TO_COME = {};

constexpr int32_t MOST_OBJECTS = 71;
constexpr int32_t LAST_OBJECT_STATE_WORD = 135;

// One way the story may stand: a name and the change from a new game.
struct StoryState {
  std::string name;
  std::function<void()> set_up;
};

// The values of one thing that chooses objects.
std::vector<StoryState> values_of(Depends d) {
  auto word = [](int index, uint32_t value) { return [index, value] { g_player_state[index] = value; }; };
  auto carried = [](int32_t item) { return [item] { add_item(item); }; };
  switch (d) {
    case RESCUE: return {{"not rescued", [] {}}, {"rescued", word(PS_RESCUE_DONE, 1)}};
    case SHIP: return {{"no ship", [] {}}, {"ship", word(PS_SHIP_OWNED, 1)}};
    case OUTFIT:
      return {{"farm clothes", [] {}},
              {"royal pants", word(PS_OUTFIT, OUTFIT_ROYAL_PANTS)},
              {"rune armor", word(PS_OUTFIT, OUTFIT_RUNE_ARMOR)}};
    case MODE:
      return {{"story game", [] { RegionTest::set_mode(GAME_MODE_STORY); }},
              {"trainer", [] { RegionTest::set_mode(0); }},
              {"hard mode", [] { RegionTest::set_mode(2); }}};
    case CHRONOLABE: return {{"no chronolabe", [] {}}, {"chronolabe", carried(ITEM_CHRONOLABE)}};
    case WEAPON:
      return {{"farm hoe", [] {}},
              {"battle axe", word(PS_WEAPON, 1)},
              {"glaive", word(PS_WEAPON, 2)},
              {"mattock", word(PS_WEAPON, 3)}};
    case TINKER: {
      std::vector<StoryState> states;
      for (uint32_t ingot : {0u, 1u})
        for (uint32_t toll : {0u, 1u})
          for (uint32_t forging : {0u, 1u})
            states.push_back({"tinker " + std::to_string(ingot) + std::to_string(toll) + std::to_string(forging),
                              [=] {
                                g_player_state[PS_TINKER_INGOT_GIVEN] = ingot;
                                g_player_state[PS_TINKER_TOLL_PAID] = toll;
                                g_player_state[PS_SMITH_FORGING] = forging;
                              }});
      return states;
    }
    case COMPLICATION: return {{"no complication", [] {}}, {"complication", carried(ITEM_COMPLICATION)}};
    case EGG: return {{"no egg", [] {}}, {"egg", carried(ITEM_EGG)}};
    case DELIVERED: return {{"egg not delivered", [] {}}, {"egg delivered", word(PS_EGG_DELIVERED, 1)}};
    case STAGE:
      // Each way to each stage: the words that raise it one after another,
      // and the headdress carried.
      return {{"stage 0", [] {}},
              {"stage 1", word(PS_WEAPON, 1)},
              {"stage 2", word(PS_SHIP_OWNED, 1)},
              {"stage 3", word(PS_RESCUE_DONE, 1)},
              {"stage 4", word(PS_BOOK_READ, 1)},
              {"stage 5", word(PS_STAGE5_FLAG, 1)},
              {"stage 6", word(PS_SICKLE_GIVEN, 1)},
              {"stage 7, the headdress carried", carried(ITEM_HEADDRESS)},
              {"stage 7, the headdress handed over", word(PS_HEADDRESS_GIVEN, 1)},
              {"stage 8", word(PS_EGG_DELIVERED, 1)}};
    default: return {{"", [] {}}};
  }
}

// Every combination of the values of what an area depends on.
std::vector<StoryState> states_of(unsigned depends) {
  std::vector<StoryState> states = {{"a new game", [] {}}};
  for (unsigned bit = 1; bit <= STAGE; bit <<= 1) {
    if ((depends & bit) == 0) continue;
    std::vector<StoryState> next;
    for (const StoryState& s : states) {
      for (const StoryState& v : values_of(static_cast<Depends>(bit))) {
        next.push_back({s.name + ", " + v.name, [a = s.set_up, b = v.set_up] {
                          a();
                          b();
                        }});
      }
    }
    states = std::move(next);
  }
  return states;
}

class ContentLintTest : public RegionTest {};

TEST_F(ContentLintTest, every_area_in_every_story_state_places_what_the_world_lists) {
  std::set<int32_t> all_areas;
  for (const AreaRow& row : AREAS) all_areas.insert(row.id);
  MapListCheck map_check(all_areas);

  // Per area, each object's description with the most copies one entry
  // placed: the area's object sites.
  std::map<int32_t, std::map<std::string, int32_t>> sites;
  // The objects that keep each object-state word, and each other word of
  // the player state ("area:description").
  std::map<int32_t, std::set<std::string>> object_words;
  std::map<int32_t, std::set<std::string>> player_words;
  int32_t entries = 0;
  int32_t most_placed = 0;

  for (const AreaRow& row : AREAS) {
    SCOPED_TRACE(row.class_name);
    ASSERT_NE(find_area(row.id), nullptr);
    ASSERT_STREQ(find_area(row.id)->class_name, row.class_name);
    for (const StoryState& state : states_of(row.depends)) {
      SCOPED_TRACE(state.name);
      reset_player_state();
      set_mode(GAME_MODE_STORY);
      state.set_up();
      const WorldScreen& world = map_check.visit_area(*this, row.id,
                                                      g_player_state[PS_RESCUE_DONE] == 0 ? "before_rescue"
                                                                                          : "after_rescue");
      ++entries;
      most_placed = std::max(most_placed, world.object_total);
      EXPECT_LE(world.object_total, MOST_OBJECTS);
      std::map<std::string, int32_t> here;
      for (int32_t i = 0; i < world.object_total; ++i) {
        const MapObject* object = world.objects[i];
        const std::string what = describe(object);
        EXPECT_NE(what.rfind("? ", 0), 0u) << "object " << i << " is of a kind the lint cannot tell: " << what;
        here[what] += 1;
        auto* placed = dynamic_cast<const PlacedObject*>(object);
        if (placed == nullptr || placed->state == nullptr) continue;
        const std::string owner = std::to_string(row.id) + ":" + what;
        const std::ptrdiff_t k = placed->state - g_object_states;
        if (k >= 0 && k < OBJECT_STATE_COUNT) {
          object_words[static_cast<int32_t>(k)].insert(owner);
        } else if (player_word_of(placed->state) >= 0) {
          player_words[player_word_of(placed->state)].insert(owner);
        }
      }
      for (const auto& [what, n] : here) sites[row.id][what] = std::max(sites[row.id][what], n);
    }
  }
  map_check.check_maps();

  int32_t areas_counted = 0;
  int32_t total_sites = 0;
  for (const AreaRow& row : AREAS) {
    int32_t n = 0;
    for (const auto& [what, copies] : sites[row.id]) n += copies;
    if (AREAS_STILL_TO_COME.count(row.id) != 0) continue;
    ++areas_counted;
    total_sites += n;
    EXPECT_EQ(n, row.sites) << row.class_name << " (area " << row.id << ")";
  }

  // Each object-state word 0..135 kept by one chest; none above.
  for (int32_t k = 0; k <= LAST_OBJECT_STATE_WORD; ++k) {
    const auto it = object_words.find(k);
    if (it == object_words.end()) {
      if (AREAS_STILL_TO_COME.empty()) ADD_FAILURE() << "object-state word " << k << " is kept by nothing";
      continue;
    }
    EXPECT_EQ(it->second.size(), 1u) << "object-state word " << k << " is shared: " << *it->second.begin() << " and "
                                     << *it->second.rbegin();
  }
  for (const auto& [k, who] : object_words) {
    EXPECT_LE(k, LAST_OBJECT_STATE_WORD) << "object-state word " << k << " kept by " << *who.begin();
  }

  // The doors by their keys 52, 60, 78, 79 and 80, the six statues, the
  // seven shrines.
  const std::map<int32_t, int32_t> player_word_areas = {
      {door_word(0), 33},   {door_word(1), 57},   {door_word(2), 106}, {door_word(3), 106}, {door_word(4), 106},
      {93, 153},            {94, 153},            {95, 153},           {96, 153},           {97, 153},
      {98, 153},            {102, 97},            {103, 85},           {104, 87},           {105, 89},
      {106, 91},            {107, 93},            {108, 95},
  };
  std::map<int32_t, int32_t> found;
  for (const auto& [word, who] : player_words) {
    EXPECT_EQ(who.size(), 1u) << "word " << word << " is kept by " << who.size() << " objects, " << *who.begin()
                              << " first";
    found[word] = std::stoi(*who.begin());
  }
  EXPECT_EQ(found, player_word_areas);

  const int32_t talks = talk_count();
  int32_t lines = 0;
  for (int32_t i = 0; i < talks; ++i) {
    const TalkText& t = talk_text(static_cast<TalkId>(i));
    for (int32_t p = 0; p < t.page_count; ++p) lines += t.pages[p].row_count;
  }
  std::printf("content lint: %d areas (%d entered %d times), %d object sites, at most %d placed at once; %d talks, "
              "%d lines\n",
              areas_counted, AREA_COUNT, entries, total_sites, most_placed, talks, lines);
  EXPECT_EQ(areas_counted + static_cast<int32_t>(AREAS_STILL_TO_COME.size()), AREA_COUNT);
}

}  // namespace
}  // namespace story_test
