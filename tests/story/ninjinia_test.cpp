// Ninjinia: the high priest's four answers by the sickle and the headdress,
// the hand-over and the talk after it in one visit, and the rest house's
// bed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "region_fixture.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;
using enum TalkId;

// Plays the priest's talk and the rest house bed and compares the lines heard with the state left
// behind. The priest's tests arrange items and words, enter the temple and talk; his answer
// depends first on the sickle and, once that is handed over, on the headdress. The bed test works
// by walking, since stepping onto the bed is what asks the question.
constexpr int32_t TEMPLE = 151;
constexpr int32_t REST_HOUSE = 150;

class NinjiniaTest : public RegionTest {
 protected:
  // In front of the high priest.
  Rows talk_to_the_priest() {
    // Enters the temple anew on each call. A test that wants a second talk within one visit has to
    // call talk() directly.
    enter(TEMPLE, 6, 4, DIRECTION_UP);
    return talk();
  }
};

const Rows QUEST = said({TalkItsASecretTo, TalkOnceThePeopleOf, TalkCuresAndBlessingsChanged, TalkThereIsAGreat,
                         TalkFindThisSickleAnd, TalkItIsTheWill2});
// The sickle is taken between the talk and the notice. That step shows no line, so the tests see
// it only in the item count.
const Rows HANDOVER = joined({said({TalkMayHisRootsTouch}), {notice("Got a new Key to the World!")}});
const Rows FORETOLD = said({TalkYourComingWasForetold, TalkLayWasteToThe, TalkItIsTheWill1});
const Rows BLESSING = said({TalkTheHeroReturns, TalkGoAlwaysWithMy});

// Lists the placed objects of all four areas, the first of which has none.
TEST_F(NinjiniaTest, the_village_rest_house_and_temple_place_what_the_story_lists) {
  EXPECT_EQ(spawned(79), Rows{});
  // Three villagers facing 20,13, the fourth apart.
  EXPECT_EQ(spawned(149), (Rows{"stand 20,12 S 333: TalkYouHaventBroughtGold",
                                "stand 19,13 E 333: TalkGoldAttractsTheMonsters",
                                "stand 21,13 W 333: TalkSomeFoolThrewA",
                                "stand 44,17 N 360: TalkIThrewAnOld TalkNowEveryonesHidingIn TalkWeveNeverEvenHadA"}));
  EXPECT_EQ(spawned(REST_HOUSE),
            (Rows{"flicker 3,3", "stand 4,3 W 320: TalkIDontKnowWhatVain TalkYouCanRestHere", "bed 6,3 rest 5"}));
  // The order of the four branches is quest, hand-over, foretelling and blessing, and the played
  // tests below show which state leads to each.
  EXPECT_EQ(spawned(TEMPLE),
            (Rows{"flicker 4,3", "flicker 8,3",
                  "stand 6,3 S 374: pick_by_sickle_errand[(TalkItsASecretTo TalkOnceThePeopleOf "
                  "TalkCuresAndBlessingsChanged TalkThereIsAGreat TalkFindThisSickleAnd TalkItIsTheWill2) | "
                  "(TalkMayHisRootsTouch action<TakeSickle> \"Got a new Key to the World!\") | "
                  "(TalkYourComingWasForetold TalkLayWasteToThe TalkItIsTheWill1) | "
                  "(TalkTheHeroReturns TalkGoAlwaysWithMy)]"}));
}

// Runs through the combinations of sickle and headdress, each from a clean state, and checks the
// words spoken along with what was taken.
TEST_F(NinjiniaTest, the_high_priest_answers_by_the_sickle_and_then_by_the_headdress) {
  // set_up runs after the reset and holds all that differs from an empty start. The two
  // after-values are totals, not changes.
  struct Case {
    const char* name;
    std::function<void()> set_up;
    Rows said;
    uint32_t word_77_after;
    int sickles_after;
  };
  // The headdress counts whether carried or handed over, but only once the sickle's word is 1.
  // Carrying both at the start thus gives the hand-over and not the blessing.
  const Case cases[] = {
      {"nothing yet", [] {}, QUEST, 0, 0},
      // Before the hand-over the headdress does not count.
      {"the headdress, no sickle", [] { add_item(ITEM_HEADDRESS); }, QUEST, 0, 0},
      {"the headdress handed over, no sickle", [] { g_player_state[PS_HEADDRESS_GIVEN] = 1; }, QUEST, 0, 0},
      {"the sickle", [] { add_item(ITEM_SICKLE); }, HANDOVER, 1, 0},
      {"the sickle and the headdress",
       [] {
         add_item(ITEM_SICKLE);
         add_item(ITEM_HEADDRESS);
       },
       HANDOVER, 1, 0},
      {"handed over", [] { g_player_state[PS_SICKLE_GIVEN] = 1; }, FORETOLD, 1, 0},
      // A second sickle is neither asked for nor taken.
      {"handed over, a sickle again",
       [] {
         g_player_state[PS_SICKLE_GIVEN] = 1;
         add_item(ITEM_SICKLE);
       },
       FORETOLD, 1, 1},
      {"handed over, the headdress carried",
       [] {
         g_player_state[PS_SICKLE_GIVEN] = 1;
         add_item(ITEM_HEADDRESS);
       },
       BLESSING, 1, 0},
      {"handed over, the headdress handed over",
       [] {
         g_player_state[PS_SICKLE_GIVEN] = 1;
         g_player_state[PS_HEADDRESS_GIVEN] = 1;
       },
       BLESSING, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_player_state();
    c.set_up();
    // Counted after set_up, so a case that adds the headdress expects 1 again after the talk and
    // the others expect 0.
    const int headdresses = count_item(ITEM_HEADDRESS);
    EXPECT_EQ(talk_to_the_priest(), c.said);
    EXPECT_EQ(g_player_state[PS_SICKLE_GIVEN], c.word_77_after);
    EXPECT_EQ(count_item(ITEM_SICKLE), c.sickles_after);
    EXPECT_EQ(count_item(ITEM_HEADDRESS), headdresses) << "the priest never takes the headdress";
  }
}

// Stays in the temple between talks, so a branch fixed on entering would fail here: the priest
// must look at words and items anew at each talk.
TEST_F(NinjiniaTest, after_the_hand_over_the_next_talk_of_the_same_visit_is_the_foretelling) {
  add_item(ITEM_SICKLE);
  EXPECT_EQ(talk_to_the_priest(), HANDOVER);
  // The hand-over must already count for the story stage before the hero leaves the temple.
  EXPECT_EQ(story_stage(), 6);
  EXPECT_EQ(talk(), FORETOLD);
  add_item(ITEM_HEADDRESS);
  // Adding the headdress during the visit is enough to move him from the foretelling to the
  // blessing.
  EXPECT_EQ(talk(), BLESSING);
}

// Declines once and accepts once, so that the effects of the night can be told apart from those of
// merely stepping onto the bed.
TEST_F(NinjiniaTest, the_rest_house_bed_lays_the_hero_down_only_when_asked_to) {
  SaveCounter counter;
  enter(REST_HOUSE, 6, 4, DIRECTION_UP);
  walk(DIRECTION_UP, 6, 3);
  // The 1 picks the second choice, No. The question is the only row, and neither a save nor a rest
  // type may follow from it.
  EXPECT_EQ(transcript({1}), (Rows{"?     Rest now? > No"}));
  EXPECT_EQ(counter.saves(), 0);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_NONE));

  // The hero is still on the bed after saying No. He has to step off and on again, because the
  // question comes with the step.
  walk(DIRECTION_DOWN, 6, 4);
  walk(DIRECTION_UP, 6, 3);
  const Rows slept = transcript({0});
  ASSERT_EQ(slept.size(), 2u);
  EXPECT_EQ(slept[0], "?     Rest now? > Yes");
  EXPECT_EQ(slept[1], "! Thanks for playing.  Come back soon!");
  // The count runs over both visits to the bed, so 1 means that the accepted night saved once and
  // the declined one not at all.
  EXPECT_EQ(counter.saves(), 1);
  EXPECT_EQ(g_player_state[PS_REST_TYPE], static_cast<uint32_t>(REST_GUEST_BED));
  // The place stored for sleeping is the bed's own tile, 6,3 in this same area, unlike the tavern,
  // which sends the hero to another room.
  EXPECT_EQ(g_player_state[PS_SLEEP_MAP], static_cast<uint32_t>(REST_HOUSE));
  EXPECT_EQ(g_player_state[PS_SLEEP_X], 6u);
  EXPECT_EQ(g_player_state[PS_SLEEP_Y], 3u);
}

}  // namespace
}  // namespace story_test
