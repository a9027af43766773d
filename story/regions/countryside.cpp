// The countryside of the nameless island: the mining camp's hut, the old
// couple's house, and the second level and the vault of the ancient mine.
// The couple point the hero to the digging tools he still lacks; the vault
// keeps the navigation book the village's map-maker is curious about.

#include <array>
#include <cstdint>
#include <iterator>

#include "npcs/conversation.h"
#include "npcs/effect_steps.h"
#include "npcs/map_actor.h"
#include "npcs/scene_steps.h"
#include "npcs/story_selectors.h"
#include "npcs/story_talk_window.h"
#include "npcs/treasure_actions.h"
#include "story/placed_objects.h"
#include "story/story_map.h"
#include "story/touch_objects.h"
#include "world/item_table.h"
#include "world/placed_object.h"
#include "world/player_state.h"
#include "world/rest.h"

namespace {

// ---- The mining camp's hut (area 27) --------------------------------------------------------

// Every step onto the bed says what it is like before it asks.
class MouldyBed : public Bed {
 public:
  MouldyBed() : Bed(6, 4, REST_BED) {
    steps.append_child(message);
    steps.append_child(ask);
    action = &steps;
  }

  ShowMessage message{"It is mouldy and disgusting!"};
  ScriptSequence steps;
};

// ---- The old couple's house (area 28) ---------------------------------------------------------

// The husband and the wife greet the hero, then speak of the first digging
// tool he lacks: the shovel, the woodaxe in their chest of junk, the pick
// at the mining camp.
using HusbandToolHints =
    Choice<PickByDiggingTools, Say<TalkId::TalkSoWhatsHappenedOut>,
           Steps<Say<TalkId::TalkToolsForCuttingWood1>, Say<TalkId::TalkSweetheartWhereDidI>>,
           Steps<Say<TalkId::TalkMining1>, Say<TalkId::TalkSweetheartCanYouThink>>, Say<TalkId::TalkNowDontBeA>>;
using WifeToolHints =
    Choice<PickByDiggingTools, Say<TalkId::TalkWouldYouLikeSomething>,
           Steps<Say<TalkId::TalkToolsForCuttingWood2>, Say<TalkId::TalkDarlingDidntYouHave>>,
           Steps<Say<TalkId::TalkMining2>, Say<TalkId::TalkDarlingWouldYouGive>>, Say<TalkId::TalkYouCanStayAs>>;

using ActorSweetheartCanYouThink =
    WithScene<StandingActor, Steps<Say<TalkId::TalkLookSweetheartWeHave>, HusbandToolHints>>;
using ActorDarlingWouldYouGive = WithScene<StandingActor, Steps<Say<TalkId::TalkHowWonderfulDarlingWe>, WifeToolHints>>;

// The stove, with the day's meal.
using CoupleStove = WindowTalker<FlickerProp, StoryTalkMeal>;

// ---- The ancient mine (areas 31 and 32) --------------------------------------------------------

struct MineChest {
  int32_t x;
  int32_t y;
  int32_t state;
  int32_t gold;  // 0 for an item chest
  int32_t item;
};

constexpr MineChest MINE2_CHESTS[] = {
    {8, 24, OS_MINE2_GOLD_11, 11, ITEM_NONE},
    {3, 10, OS_MINE2_GOLD_121, 121, ITEM_NONE},
    {14, 2, OS_MINE2_GOLD_1331, 1331, ITEM_NONE},
    {25, 6, OS_MINE2_TREFOIL_A, 0, ITEM_TREFOIL},
    {43, 9, OS_MINE2_TREFOIL_B, 0, ITEM_TREFOIL},
    {38, 24, OS_MINE2_CINQUEFOIL, 0, ITEM_CINQUEFOIL},
    {45, 13, OS_MINE2_ODAICON_CIRCLE, 0, ITEM_ODAICON_CIRCLE},
    {46, 14, OS_MINE2_ODAICON_BLESSING, 0, ITEM_ODAICON_BLESSING},
    {14, 22, OS_MINE2_SLEEPING_BAG, 0, ITEM_SLEEPING_BAG},
};
static_assert(std::size(MINE2_CHESTS) == 9);

// The book: with room it is in the bag before its notice shows; without,
// the chest is full again and keeps it for a later look.
using NavigationBookScene =
    Choice<PickIfNoRoomForBook, Steps<Give<ITEM_BOOK>, Message<"Found navigation book!">, SkipStep>,
           Steps<Message<"Found navigation book!">, Message<"But you have no room to carry it.">, RefillCurrentObject>>;

class BookChest : public LinkedChest {
 public:
  BookChest() : LinkedChest(2, 2, OS_NAVIGATION_BOOK, &book) {}

  NavigationBookScene book;
};

}  // namespace

void MapMiningCampHut::place_objects(Spawn& spawn) const {
  spawn.place<MouldyBed>();
  // Nothing left in it: "Empty!" from the first look.
  spawn.place<GoldChest>(4, 3, OS_MINING_HUT_EMPTY, 0u);
}

void MapCoupleHouse::place_objects(Spawn& spawn) const {
  // The chest of junk by their bed.
  spawn.place<ItemChest>(3, 2, OS_COUPLE_HOUSE_WOODAXE, ITEM_WOODAXE);
  // Their own bed.
  spawn.place<SequenceTalker<SpotActor, 2>>(std::array{TalkId::TalkThatOnesOurs, TalkId::TalkYouCanSleepIn}, 4, 2);
  spawn.place<Bed>(3, 5, REST_GUEST_BED);
  spawn.place<ActorSweetheartCanYouThink>(ActorPlacement{10, 6, DIRECTION_LEFT, 350});
  spawn.place<ActorDarlingWouldYouGive>(ActorPlacement{9, 4, DIRECTION_RIGHT, 368});
  spawn.place<CoupleStove>(9, 2);
}

void MapAncientMine2::place_objects(Spawn& spawn) const {
  // Walled in where no path leads: only a hero who walks through walls
  // faces it.
  spawn.place<MessageSpot>(28, 29, CHEST_ENTRY, "Cheater!");
  for (const MineChest& c : MINE2_CHESTS) {
    if (c.item == ITEM_NONE) {
      spawn.place<GoldChest>(c.x, c.y, c.state, static_cast<uint32_t>(c.gold));
    } else {
      spawn.place<ItemChest>(c.x, c.y, c.state, c.item);
    }
  }
}

void MapAncientMineVault::place_objects(Spawn& spawn) const { spawn.place<BookChest>(); }
