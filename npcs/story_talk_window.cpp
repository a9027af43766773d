/*
 * Composes what the story's characters, inns and tables say from the player state, and makes the
 * changes to the game that go with the words. The base's fill empties a window and calls compose
 * at every opening; compose picks a branch, adds its texts and writes the story words at once, so
 * a later opening reads the changed state. Longer speeches and the brother's stages lie in
 * constant tables. The outfit change and the knighting are passed to the running world as
 * requests.
 */
#include "npcs/story_talk_window.h"

#include <cstdio>
#include <iterator>

#include "platform/random.h"
#include "world/inventory.h"
#include "world/item_table.h"
#include "world/player_state.h"
#include "world/rest.h"
#include "world/world_screen.h"

StoryTalkKnighting g_knighting_story_window;
StoryTalkWakeAtHome g_wake_at_home_story_window;

// Call this before the world plays either scene, as these pointers are set nowhere else here. The
// windows are globals, so the pointers stay valid for the whole run.
void install_story_windows() {
  g_knighting_window = &g_knighting_story_window;
  g_home_window = &g_wake_at_home_story_window;
}

namespace {

// Returns a reference, so assigning to word(n) writes straight into the player state.
uint32_t& word(int n) { return g_player_state[n]; }
bool holds(int32_t item) { return count_item(item) != 0; }

// The world applies its events at its next update, once the window that
// raised them is gone; without a running world there is nobody to tell.
void raise_outfit_event() {
  if (g_world != nullptr) g_world->request_outfit();
}

void raise_rescue_event() {
  if (g_world != nullptr) g_world->request_knighting();
}

// ---- The brother's errands ----------------------------------------------------

struct ErrandStage {
  const char* reaction;  // what he says of the thing he was brought
  const char* dish;      // what the home table serves
  uint32_t hp_bonus;     // hit points a home meal gives above the maximum
  const char* remark;    // what he says in passing
};

// Indexed by the errand stage. A row's reaction answers the delivery that ends the stage, while
// its dish, bonus and remark hold during it: stage 0 serves roast potatoes with no bonus until the
// oil arrives, then stage 1 serves fried potatoes with 1. The last row has no reaction, so
// errand_item must want nothing at that stage.
static constexpr ErrandStage ERRAND_STAGES[] = {
    {"some oil!  Now I can fry things instead of roasting everything.", "Roast potatoes", 0,
     "Please find somewhere to sell our potatoes."},
    {"salt!  This will make life easier.  It was so much work to gather even a little on the coast.",
     "Fried potatoes", 1, "Are you ignoring your responsibilities?"},
    {"some seeds!  I can plant a garden!", "Salty potato chips", 3,
     "You're making money from somewhere, but we still need to sell these potatoes, right?"},
    {"a chicken!  I bet we'll get a lot of eggs.", "Potato-vegetable soup", 7,
     "Where are you getting the money for this stuff?"},
    {"spices!  These must have been expensive.  Could you really afford them?", "Eggs and hash browns", 10,
     "The potatoes don't seem so urgent any more."},
    {"a pig!  How long has it been since we ate real meat?", "Spicy potato hash", 15,
     "Maybe I should fight the slimes, too."},
    {"a fishing rod!  For me?  I've always wanted to try that...", "Bacon and eggs", 20,
     "You don't eat a pig like that all at once!"},
    {nullptr, "Fish", 25, "I love fishing!  I'll fish every day from now on.  It's easy to sell the fish in town, too."},
};
// Eight rows make the last stage 7, so a new row needs the constant raised with it.
static_assert(std::size(ERRAND_STAGES) == ERRAND_STAGE_LAST + 1);

static constexpr const char* MEAL_NAMES[] = {"breakfast", "lunch", "supper"};
static_assert(std::size(MEAL_NAMES) == StoryTalkMeal::MEALS_A_DAY);

static constexpr const char* STOVE_MEALS[] = {"Mmm...  Berries and cheese!", "Mmm...  Soup and bread!",
                                              "Mmm...  Vegetable stew!"};
static_assert(std::size(STOVE_MEALS) == StoryTalkMeal::MEALS_A_DAY);

// ---- Texts of many pages ------------------------------------------------------------

static constexpr const char* PIRATE_LIFE[] = {
    "Me?  I was born on me pirate ship, son of the Ol' Capn and a doxy 'e fished outa the brine.",
    "Salt water for milk and a cannonball for a rattle, that be how I was raised.",
    "By ten I could tie every knot there be, and by twelve I'd plundered me first merchantman.",
    "When the Ol' Capn went over the side in a storm, the crew made me captain, and I took 'is name.",
    "Thirty years I sailed the high seas, and no merchant slept sound while me sails were in sight!",
    "I've seen the towers of Kabukabu and the carrot fields of Ninjinia, and I robbed 'em both.",
    "But me crew grew old and fat, and one by one they jumped ship for softer lives ashore.",
    "Then the slimes came and took what was left of me treasure, every last coin of it.",
    "So I sailed 'er here alone, and tied 'er up where no landlubber'll ever find 'er.",
    "Now I only be wanting a quiet place to rest.",
};
// add_pages reads as many entries as it is told, so a count larger than its table would run past
// the end.
static_assert(std::size(PIRATE_LIFE) == StoryTalkPirateLifeStory::PAGES);

static constexpr const char* PIRATE_VOYAGE[] = {
    "Be ye wantin the Island of Slimes?",
    "It'll be no easy journey for a landlubber.  Ye'll need a good ship, like nothing the yokels'll build ye.",
    "Ye'll need the belly for it, too, and - Aye! - that be harder to come by.",
    "It be South and East of this island, three days travel in the hardest weather ye'll ever see.",
    "Travel East until this land be over the horizon, then South until yer there.",
    "Stray a little and ye'll never again see water fit for yer gullet!",
};
static_assert(std::size(PIRATE_VOYAGE) == StoryTalkPirateVoyage::PAGES);

static constexpr const char* PIRATE_BOAST[] = {
    "Arrr!",
    "So ye be wanting me ship, do ye?",
    "She be the finest ship that ever sailed, with a hull of black oak and sails as white as a gull's belly.",
    "She's outrun storms that swallowed whole fleets, and never once sprung a leak.",
    "No yokel on this island could build the like of 'er, not in a hundred years.",
    "Many a king has begged me for 'er, and every one of 'em went home with empty hands.",
    "She be all I have left of me days on the high seas.",
    "Still, me old bones be tired of the salt and the wind.",
    "And a lad with the belly for the voyage deserves a ship worthy of it.",
    "Very well, ye can have 'er, but it'll take all the gold ye can carry!",
};
static_assert(std::size(PIRATE_BOAST) == StoryTalkPirateDeal::REFUSAL_PAGES);

static constexpr const char* PIRATE_SOLD[] = {
    "I'll take that!",
    "The deal be done, lad.",
    "The ship be waiting at harbor.",
    "Now be troubling me no more.",
};

static constexpr const char* KING_ARMS[] = {
    "This...",
    "It's her ring!",
    "This ring has the power to transport her home.",
    "Please...",
    "Find her and take it to her!",
    "Let me arm you for your journey.",
};

static constexpr const char* KING_REWARD[] = {
    "Sir Jenk!",
    "Good heavens, look at you!  You're still wearing those filthy farm clothes.",
    "The First Knight of Jagaimo can't go about the castle dressed in rags.",
    "And I promised a reward to whoever brought my daughter home.  In all the feasting, I quite forgot!",
    "Take these royal pants.  They were made for the royal wardrobe, and now they are yours.",
    "Kneel, and wear them proudly.",
    "Arise Sir Jenk, First Knight of Jagaimo.",
};
static_assert(std::size(KING_REWARD) == StoryTalkKing::REWARD_PAGES);

static constexpr const char* KING_TROUBLES[] = {
    "Sir Jenk!",
    "My daughter is safe, but I fear for the rest of my kingdom.",
    "The rain has not come this year, and the potatoes in the fields are no bigger than pebbles.",
    "The wall tax has emptied every purse in the village, and still the slimes grow bolder.",
    "The traders of Ninjinia come less often, and Kabukabu sends us nothing but boasting.",
    "Travellers say that a dragon has driven the people of Kabu from their homes.",
    "I have sent my men out across the sea to find where all these troubles began.",
    "Perhaps my men will learn something that can help restore our land.",
};
static_assert(std::size(KING_TROUBLES) == StoryTalkKing::TROUBLES_PAGES);

static constexpr const char* KNIGHTING[] = {
    "Thank you for saving the princess.",
    "For your courage, I name you Sir Jenk, the First Knight of Jagaimo  Island.",
    "Never has a farmer's son risen so high, and never has one done so much for the crown.",
    "Kneel, Jenk, before your king and your princess.",
    "Arise, Sir Jenk!",
};
static_assert(std::size(KNIGHTING) == StoryTalkKnighting::PAGES);

}  // namespace

// A stored 3 stays 3 and a stored 12 reads as 7, which keeps the result a valid index into
// ERRAND_STAGES.
uint32_t errand_stage() {
  const uint32_t stage = word(PS_ERRAND_STAGE);
  return stage < ERRAND_STAGE_LAST ? stage : ERRAND_STAGE_LAST;
}

// ---- The woods ---------------------------------------------------------------------

void StoryTalkHerbFound::compose() {
  add("Fortune smiles upon thee and laughs at something that's not really funny.").add("Thou hast found the herb!");
}

// ---- The old man ----------------------------------------------------------------------

void StoryTalkOldManGreeting::compose() { add("Hello, Jenk!").add("What can I do for you?"); }

void StoryTalkOldManGift::compose() {
  if (holds(ITEM_AMULET)) {
    // A null text starts a new page, as in add_pages, so these three sentences stand on separate
    // pages.
    add("What?!").add(nullptr).add("It's not just a bundle of twigs and mud on a string!");
    add(nullptr).add("This will ward off slime magic!");
    return;
  }
  add("So, Jenk, you've decided to make your fortune in the world?");
  add(nullptr).add("I knew your father, and there was more to him than the townsfolk say.");
  add(nullptr).add("You're following in his footsteps, and I have something for you that I think you'll need");
  add(nullptr).add("Look in the chest.");
}

void StoryTalkOldManRumour::compose() {
  if (word(PS_RESCUE_DONE) == 0) {
    add("There's something strange about the whole affair.").add(nullptr).add("Why would slimes kidnap a princess?");
    return;
  }
  add("We haven't heard the last of this, that's for sure.");
}

void StoryTalkOldManFarewell::compose() {
  add("Kind of you to visit, my boy.").add(nullptr).add("Come back any time.");
}

// ---- The pirate captain --------------------------------------------------------------

void StoryTalkPirateGreeting::compose() {
  add("Yarrr!").add("I be Silvebeard II, scourge of the high seas!").add("What do ye want?");
}

void StoryTalkPirateLifeStory::compose() { add_pages(PIRATE_LIFE, PAGES); }

void StoryTalkPirateVoyage::compose() { add_pages(PIRATE_VOYAGE, PAGES); }

void StoryTalkPirateDeal::compose() {
  // Ownership is tested before the purse, so a hero who already has a ship is not charged for
  // another.
  if (word(PS_SHIP_OWNED) != 0) {
    add("The ship be waiting at harbor.");
    return;
  }
  // The price is the number itself: a hero who could carry more still
  // pays all he has once he has this much.
  if (word(PS_GOLD) < PRICE) {
    add_pages(PIRATE_BOAST, REFUSAL_PAGES);
    return;
  }
  word(PS_GOLD) = 0;
  add("Well, shiver me timbers!").add("Ye brought it all!");
  add_pages(PIRATE_SOLD, static_cast<int32_t>(std::size(PIRATE_SOLD)));
  // Payment and ship change hands within the same compose, so leaving the talk early cannot
  // separate them.
  give_ship();
}

void StoryTalkPirateBother::compose() {
  add("Arrrr!").add(nullptr).add("Don't bother me if ye don't want to talk!");
}

// ---- The castle and the cave -----------------------------------------------------------

void StoryTalkKing::compose() {
  // Before the rescue the weapon word and the ring decide the speech. After it the tests run from
  // the clothes to the lost ship to the carried items, and the first that holds ends the talk, so
  // one visit gives one speech.
  if (word(PS_RESCUE_DONE) == 0) {
    // The weapon is tested ahead of the ring because the king arms the hero without taking the
    // ring; otherwise a second visit would arm him again. The ring is removed later, in the
    // captives' talk.
    if (word(PS_WEAPON) != 0) {
      add("You are my only hope!").add(nullptr).add("Please find my daughter!");
    } else if (holds(ITEM_PRINCESS_RING)) {
      add_pages(KING_ARMS, static_cast<int32_t>(std::size(KING_ARMS)));
      word(PS_WEAPON) = WEAPON_BATTLE_AXE;
    } else {
      add("The princess was abducted by slimes in the dead of night.");
      add(nullptr).add("Whoever you are, please find her.");
      add(nullptr).add("I'd give anything to have my daughter safely back.");
    }
    return;
  }
  if (word(PS_OUTFIT) == OUTFIT_FARM_CLOTHES) {
    add_pages(KING_REWARD, REWARD_PAGES);
    // The outfit word itself is not written here. As long as it still reads farm clothes, opening
    // the talk again repeats this speech.
    raise_outfit_event();
    return;
  }
  if (word(PS_SHIP_MAP) != 0) {
    add("Oh, you lost your ship, didn't you?");
    add(nullptr).add("A new one should be waiting for you by the village harbor.");
    add(nullptr).add("It's only a small fishing boat, but I hope it will suffice.");
    give_ship();
    return;
  }
  const bool artifacts = holds(ITEM_ARTIFACTS);
  const bool instruments = holds(ITEM_APPARATUS) || holds(ITEM_COMPASS);
  // Getting past the first two tests means that the apparatus or the compass is held, with or
  // without the artifacts. The king therefore speaks of the book only to a hero who has an
  // instrument; one carrying the book alone is sent to the Ninjinian.
  if (!artifacts && !instruments) {
    add("Sir Jenk!").add(nullptr).add("It is good to see you again!");
    add(nullptr).add("You know, the abducted Ninjinian has spoken of nothing but you since the rescue.");
    add(nullptr).add("You should talk to her.");
  } else if (artifacts && !instruments) {
    add("Hmm... that is a strange little collection of artifacts.");
    add(nullptr).add("Perhaps you should take it to the sage in his tower.");
  } else if (holds(ITEM_BOOK)) {
    add("So, you have discovered a strange book in your travels.");
    add(nullptr).add("I have no interest in such things, but our sage seems to consider them terribly important.");
    add(nullptr).add("Perhaps he can make use of it.");
  } else {
    add_pages(KING_TROUBLES, TROUBLES_PAGES);
  }
}

void StoryTalkCaptives::compose() {
  add("Help!  Please you've got to get us out of here!").add(nullptr).add(". . .");
  add(nullptr).add("My ring?").add("Please give it to me!");
  add(nullptr).add("Everyone gather close!");
  // The rescue does not wait for the ring: the princess is freed either way.
  if (holds(ITEM_PRINCESS_RING)) remove_item(ITEM_PRINCESS_RING);
  // The word is set before the world is asked for the knighting, so the state already shows the
  // rescue when that request is applied.
  word(PS_RESCUE_DONE) = 1;
  raise_rescue_event();
}

void StoryTalkKnighting::compose() {
  add_pages(KNIGHTING, PAGES);
  raise_outfit_event();
}

void StoryTalkWakeAtHome::compose() {
  // The purse is read first, because both the robbed test and the amount given to lose_gold need
  // it as it was on waking.
  const uint32_t gold = word(PS_GOLD);
  // The defeat may have taken the purse already; it is gone all the same.
  const bool robbed = gold != 0 || g_gold_lost_at_defeat != 0;
  // Cleared once used, so this loss is not counted again at a later waking.
  g_gold_lost_at_defeat = 0;
  lose_gold(gold);
  word(PS_HP) = 1;
  word(PS_MEALS_TODAY) = 0;
  word(PS_STEWPOT_USED) = 0;
  if (word(PS_SHIP_OWNED) != 0) give_ship();
  add("What a strange dream!");
  if (robbed) {
    add(nullptr).add("No, wait...");
    add(nullptr).add("My gold is gone.");
    add(nullptr).add("Why would those monsters spare me?");
    add(nullptr).add("...and how did I get home?");
  }
  // Points gained at the stove are lost here: a maximum of 125 drops back to START_MAX_HP.
  word(PS_MAX_HP) = START_MAX_HP;
  add(nullptr).add("Ugh!").add("I feel terrible!");
}

// ---- Inns ------------------------------------------------------------------------------

namespace {
// Both inns show this text. The price in it is only wording, so it has to be kept in step with
// what the rest really charges.
constexpr char INN_QUESTION[] = "   Rest?  (20 GP)";
}  // namespace

StoryTalkVillageInn::StoryTalkVillageInn() : rest_prompt(INN_QUESTION, REST_INN) {}

void StoryTalkVillageInn::compose() {
  if (word(PS_GOLD) == word(PS_GOLD_CAP) && word(PS_SHIP_OWNED) == 0) {
    // The window is used again on each visit, so a prompt chained earlier has to be taken off
    // here, or it would still follow this remark.
    follow_up = nullptr;
    add("Wow!  That's a lot of money!  Where are you taking it all?");
    return;
  }
  follow_up = &rest_prompt;
  add("Welcome to Jagaimo Village Inn!");
}

StoryTalkWelcomeTraveller::StoryTalkWelcomeTraveller() : rest_prompt(INN_QUESTION, REST_TAVERN) {}

void StoryTalkWelcomeTraveller::compose() {
  follow_up = &rest_prompt;
  add("Welcome, traveller!");
}

// ---- Tables -----------------------------------------------------------------------------

void StoryTalkMeal::compose() {
  const uint32_t meals = word(PS_MEALS_TODAY);
  // The count is shared with the table at home, so meals at both add up to the three. The test
  // also keeps meals within 0 to 2, the valid indexes of STOVE_MEALS.
  if (meals >= MEALS_A_DAY) {
    add("Laundry!");
    return;
  }
  // This comes before the count is raised, so a hero turned away has not used up a meal. A home
  // meal may have left him above the maximum.
  if (word(PS_HP) >= word(PS_MAX_HP)) {
    add("Smells great, but you're not hungry yet.");
    return;
  }
  word(PS_MEALS_TODAY) = meals + 1;
  add(STOVE_MEALS[meals]);
  // The maximum rises before the heal so that the heal reaches the new value: a hero with a
  // maximum of 124 leaves with 125 of 125. At 125 or more the maximum stays as it is.
  if (word(PS_MAX_HP) < MAX_HP_FROM_MEALS) word(PS_MAX_HP) += 1;
  word(PS_HP) = word(PS_MAX_HP);
}

void StoryTalkHomeMeal::compose() {
  const ErrandStage& stage = ERRAND_STAGES[errand_stage()];
  const uint32_t meals = word(PS_MEALS_TODAY);
  if (meals >= StoryTalkMeal::MEALS_A_DAY) {
    add("You've already had three meals today!  What more do you want?");
    return;
  }
  // The bonus lifts the current hit points and leaves the maximum alone. At stage 3 with a maximum
  // of 100, fed is 107, so a hero at 100 may still eat and one at 107 is turned away.
  const uint32_t fed = word(PS_MAX_HP) + stage.hp_bonus;
  if (word(PS_HP) >= fed) {
    add("There's something cooking, but you're not hungry yet.");
    return;
  }
  word(PS_MEALS_TODAY) = meals + 1;
  char text[256];
  std::snprintf(text, sizeof text, "%s for %s again?", stage.dish, MEAL_NAMES[meals]);
  add(text);
  word(PS_HP) = fed;
}

void StoryTalkBrotherRequest::compose() {
  const uint32_t s = errand_stage();
  const ErrandStage& stage = ERRAND_STAGES[s];
  const int32_t wanted = errand_item();
  // A delivery goes ahead of all other talk, and each opening takes one thing at most.
  if (wanted != ITEM_NONE && holds(wanted)) {
    remove_item(wanted);
    char text[512];
    // The reaction finishes the sentence begun here, as in "Oh, you brought salt!", so the rows
    // start in lower case.
    std::snprintf(text, sizeof text, "Oh, you brought %s", stage.reaction);
    add(text);
    // The new stage counts on from the capped one: the fishing rod, wanted at 6, leads to 7, the
    // last.
    word(PS_ERRAND_STAGE) = s + 1;
    return;
  }
  // While this word is set, the chance remarks below are not reached.
  if (word(PS_BOOK_READ) != 0) {
    add("Reading?").add(nullptr).add("What is it for?").add(nullptr).add("I don't get it.");
    return;
  }
  // Values 1 to 4 pick a fixed line and any other falls to the stage's own remark, so something is
  // said whatever number is drawn.
  switch (random_range(6)) {
    case 1:
      add("Despite our ample supply of potatoes and comfy piles of filthy straw, you may find the inn in town more "
          "restful.");
      break;
    case 2:
      if (word(PS_GOLD) != 0) {
        add("You shouldn't rest here.  The slimes will attack and steal that gold.");
      } else {
        add("We could live in town if not for the wall tax.").add(nullptr).add(". . .");
        add(nullptr).add("Don't worry, the slimes just want money!");
        add(nullptr).add("Our abject poverty protects us better than stone walls.");
      }
      break;
    case 3:
      add("Don't mind me, I'm just your poor half-starved brother who tends the fields while you're off doing "
          "whatever it is you do instead of actually selling potatoes.");
      break;
    case 4:
      add("Fish is my favorite food!");
      break;
    default:
      add(stage.remark);
      break;
  }
}
