// The areas of the woods isle: the cat's house and the wanderers' glade.
// Each area's place_objects creates its objects in their fixed order.

#include <array>
#include <iterator>

#include "npcs/conversation.h"
#include "npcs/map_actor.h"
#include "story/script.h"
#include "story/story_map.h"

namespace {

// A wanderer of the glade: at every talk one of its two words, each as
// likely as the other.
class ActorMayou : public TalkSwitch<WanderingAnywhere, ScriptRandomChoice, 1, 1> {
 public:
  ActorMayou(const ActorPlacement& placement, TalkId muyou, TalkId mayou)
      : TalkSwitch(placement, {muyou}, {mayou}) {}
};

struct Wanderer {
  int32_t x;
  int32_t y;
  int32_t facing;
  TalkId muyou;
  TalkId mayou;
};

constexpr Wanderer GLADE_WANDERERS[] = {
    {7, 16, DIRECTION_RIGHT, TalkId::TalkMuyou1, TalkId::TalkMayou1},
    {26, 21, DIRECTION_UP, TalkId::TalkMuyou2, TalkId::TalkMayou2},
    {32, 2, DIRECTION_LEFT, TalkId::TalkMuyou3, TalkId::TalkMayou3},
    {18, 12, DIRECTION_DOWN, TalkId::TalkMuyou4, TalkId::TalkMayou4},
    {5, 1, DIRECTION_DOWN, TalkId::TalkMuyou5, TalkId::TalkMayou5},
    {33, 20, DIRECTION_RIGHT, TalkId::TalkMuyou6, TalkId::TalkMayou6},
    {16, 4, DIRECTION_UP, TalkId::TalkMuyou7, TalkId::TalkMayou7},
};
static_assert(std::size(GLADE_WANDERERS) == 7);

constexpr int32_t WANDERER_PICTURE = 370;

}  // namespace

void MapCatHouse::place_objects(Spawn& spawn) const {
  spawn.place<WanderingTalker>(TalkId::TalkNyan, ActorPlacement{5, 5, DIRECTION_DOWN, 314}, WANDER_ANYWHERE);
}

void MapWanderersGlade::place_objects(Spawn& spawn) const {
  for (const Wanderer& w : GLADE_WANDERERS) {
    spawn.place<ActorMayou>(ActorPlacement{w.x, w.y, w.facing, WANDERER_PICTURE}, w.muyou, w.mayou);
  }
}
