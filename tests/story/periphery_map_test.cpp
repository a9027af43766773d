// Kabukabu, Ninjinia, the woods isle and the treasure maps on the world's
// grids: in every story state that changes them, their objects stand where
// the map list has them, and the map checks hold on what they place (the
// crossing on its river, the doors across their passages, the machines and
// shrines stepped on, the chests faced).

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "map_list_check.h"
#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"

namespace story_test {
namespace {

const int32_t PERIPHERY_AREAS[] = {
    // treasure rooms of the nameless island, Ninjinia and the castle
    25, 26, 30, 37, 152, 155,
    // the woods isle
    41, 42,
    // the machine island
    54, 55, 56, 57, 59, 63, 64, 65, 67, 68, 70, 71, 72, 74, 76, 77,
    // the spell isles
    85, 87, 89, 91, 93, 95, 97,
    // the Kabu ruins
    106, 108, 110, 111, 112, 113, 134, 135, 138, 142,
    // the statue island
    153, 154,
    // Kabukabu and Ninjinia
    78, 143, 144, 145, 146, 147, 148, 149, 150, 151};

class PeripheryMapTest : public RegionTest {};

TEST_F(PeripheryMapTest, objects_stand_where_the_map_list_has_them_and_the_map_checks_hold) {
  MapListCheck check(std::set<int32_t>(std::begin(PERIPHERY_AREAS), std::end(PERIPHERY_AREAS)));
  // The egg carried or delivered (the ruins, the overworld's spot), the
  // headdress carried (Kabu City), the complication (the ledge).
  for (int egg = 0; egg < 2; ++egg)
    for (int delivered = 0; delivered < 2; ++delivered)
      for (int headdress = 0; headdress < 2; ++headdress)
        for (int complication = 0; complication < 2; ++complication) {
          SCOPED_TRACE("egg " + std::to_string(egg) + ", delivered " + std::to_string(delivered) + ", headdress " +
                       std::to_string(headdress) + ", complication " + std::to_string(complication));
          reset_player_state();
          if (egg) add_item(ITEM_EGG);
          g_player_state[PS_EGG_DELIVERED] = static_cast<uint32_t>(delivered);
          if (headdress) add_item(ITEM_HEADDRESS);
          if (complication) add_item(ITEM_COMPLICATION);
          check.visit(*this);
        }
  check.check_maps();
}

}  // namespace
}  // namespace story_test
