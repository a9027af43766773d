// The areas of Ninjinia: the village, the rest house and Odaicon's temple.
// Each area's place_objects creates its objects in their fixed order.

#include <array>

#include "npcs/conversation.h"
#include "npcs/effect_steps.h"
#include "npcs/map_actor.h"
#include "npcs/story_selectors.h"
#include "npcs/talk.h"
#include "npcs/treasure_actions.h"
#include "story/story_map.h"
#include "story/touch_objects.h"
#include "world/placed_object.h"
#include "world/rest.h"

namespace {

constexpr int32_t VILLAGER_PICTURE = 333;

// The sickle handed over: the priest takes it, and the hero has his key.
class SickleHandover : public ScriptSequence {
 public:
  SickleHandover() {
    append_child(thanks);
    append_child(take);
    append_child(key);
  }

  FixedTalkLauncher thanks{TalkId::TalkMayHisRootsTouch};
  TakeSickle take;
  ShowMessage key{"Got a new Key to the World!"};
};

// The high priest's four answers, chosen at every talk: the quest for the
// sickle; its hand-over; his praise while the headdress is still to come;
// his blessing once it is found.
class HighPriestScript : public PickBySickleErrand {
 public:
  HighPriestScript() {
    append_child(quest);
    append_child(handover);
    append_child(foretold);
    append_child(blessing);
  }

  TalkSequence<6> quest{TalkId::TalkItsASecretTo,     TalkId::TalkOnceThePeopleOf, TalkId::TalkCuresAndBlessingsChanged,
                        TalkId::TalkThereIsAGreat,    TalkId::TalkFindThisSickleAnd, TalkId::TalkItIsTheWill2};
  SickleHandover handover;
  TalkSequence<3> foretold{TalkId::TalkYourComingWasForetold, TalkId::TalkLayWasteToThe, TalkId::TalkItIsTheWill1};
  TalkSequence<2> blessing{TalkId::TalkTheHeroReturns, TalkId::TalkGoAlwaysWithMy};
};

class ActorGoAlwaysWithMy : public StandingActor {
 public:
  ActorGoAlwaysWithMy() : StandingActor({6, 3, DIRECTION_DOWN, 374}) { action = &script; }

  HighPriestScript script;
};

}  // namespace

void MapNinjiniaVillage::place_objects(Spawn& spawn) const {
  // Three villagers in a huddle about 20,13.
  spawn.place<StandingTalker>(TalkId::TalkYouHaventBroughtGold,
                              ActorPlacement{20, 12, DIRECTION_DOWN, VILLAGER_PICTURE});
  spawn.place<StandingTalker>(TalkId::TalkGoldAttractsTheMonsters,
                              ActorPlacement{19, 13, DIRECTION_RIGHT, VILLAGER_PICTURE});
  spawn.place<StandingTalker>(TalkId::TalkSomeFoolThrewA, ActorPlacement{21, 13, DIRECTION_LEFT, VILLAGER_PICTURE});
  // The one who threw his coin down to Odaicon, apart from them.
  spawn.place<StandingSequence<3>>(
      std::array{TalkId::TalkIThrewAnOld, TalkId::TalkNowEveryonesHidingIn, TalkId::TalkWeveNeverEvenHadA},
      ActorPlacement{44, 17, DIRECTION_UP, 360});
}

void MapNinjiniaRestHouse::place_objects(Spawn& spawn) const {
  spawn.place<FlickerProp>(3, 3);
  spawn.place<StandingSequence<2>>(std::array{TalkId::TalkIDontKnowWhatVain, TalkId::TalkYouCanRestHere},
                                   ActorPlacement{4, 3, DIRECTION_LEFT, 320});
  spawn.place<Bed>(6, 3, REST_GUEST_BED);
}

void MapOdaiconTemple::place_objects(Spawn& spawn) const {
  spawn.place<FlickerProp>(4, 3);
  spawn.place<FlickerProp>(8, 3);
  spawn.place<ActorGoAlwaysWithMy>();
}
