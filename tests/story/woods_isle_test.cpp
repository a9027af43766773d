// The woods isle: the glade's wanderers answer with one of their two words
// at every talk, as the shared die falls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "region_fixture.h"

namespace story_test {
namespace {

using Rows = std::vector<std::string>;

class WoodsIsleTest : public RegionTest {};

const std::string MUYOU = "\xA5\xE0\xA5\xE8\xA5\xA6!";  // ムヨウ!
const std::string MAYOU = "\xA5\xDE\xA5\xE8\xA5\xA6?";  // マヨウ?

TEST_F(WoodsIsleTest, the_cat_and_the_seven_wanderers_stand_where_the_story_lists) {
  EXPECT_EQ(spawned(40), Rows{});
  EXPECT_EQ(spawned(41), (Rows{"wander 5,5 S 314: TalkNyan"}));
  EXPECT_EQ(spawned(42), (Rows{"wander 7,16 E 370: random[TalkMuyou1 | TalkMayou1]",
                               "wander 26,21 N 370: random[TalkMuyou2 | TalkMayou2]",
                               "wander 32,2 W 370: random[TalkMuyou3 | TalkMayou3]",
                               "wander 18,12 S 370: random[TalkMuyou4 | TalkMayou4]",
                               "wander 5,1 S 370: random[TalkMuyou5 | TalkMayou5]",
                               "wander 33,20 E 370: random[TalkMuyou6 | TalkMayou6]",
                               "wander 16,4 N 370: random[TalkMuyou7 | TalkMayou7]"}));
  EXPECT_EQ(spawned(43, 0, 0), Rows{});
}

TEST_F(WoodsIsleTest, each_glade_wanderer_picks_one_of_its_two_words_by_the_shared_die) {
  enter(42, 18, 13, DIRECTION_UP);
  // From seed 1 the minimal standard generator gives 16807, 282475249,
  // 1622650073, 984943658, 1144108930, 470211272, 101027544, 1457850878,
  // 1458777923, 2007237709: an odd number rolls 2 of 2 (the second word),
  // an even one 1 (the first).
  g_random_seed = 1;
  Rows heard;
  for (int talk_number = 0; talk_number < 10; ++talk_number) {
    const Rows once = talk();
    ASSERT_EQ(once.size(), 1u) << "one word a talk";
    heard.push_back(once[0]);
  }
  EXPECT_EQ(heard, (Rows{MAYOU, MAYOU, MAYOU, MUYOU, MUYOU, MUYOU, MUYOU, MUYOU, MAYOU, MAYOU}));
  EXPECT_EQ(g_random_seed, 2007237709) << "one roll a talk, on the die everything else uses";
}

}  // namespace
}  // namespace story_test
