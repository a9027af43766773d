#pragma once
// The branch rules of the story's scenes: each reads the player state and
// the inventory and names the child of a switch to run; none changes
// anything. A rule's tests are tried in the order given and the first that
// holds decides. "Holds n" counts the carried items and, while the toolbag
// is carried, the toolbag; "no room for n" is has_room_for_item(n) failing.
//
// Each rule is a function, and the switch a scene builds is its class
// below: a ScriptSwitch whose select is the rule. Scenes that share a rule
// share its class.

#include <cstdint>

#include "story/script.h"

// 1 before the captives are rescued (word 17 = 0), else 0.
int32_t pick_before_rescue();
// 1 once they are rescued, else 0.
int32_t pick_after_rescue();
// 1 unless the hero wears farm clothes (word 43 != 0), else 0.
int32_t pick_unless_farm_clothes();
// The weapon: 0 farm hoe, 1 battle axe, 2 anything else.
int32_t pick_by_weapon();
// 1 with no room for the artifacts (10), else 0.
int32_t pick_if_no_room_for_artifacts();
// 0 while the artifacts (10), the apparatus (19) or the compass (20) is
// held, else 1.
int32_t pick_unless_artifacts_or_instruments();
// The outfit: 0 rune armor, 1 royal pants, 2 anything else.
int32_t pick_by_outfit();
// 0 once rescued; 1 while Settings word 8 is set; else 2.
int32_t pick_by_rescue_or_setting_8();
// 1 with no room for a herb (1), else 0.
int32_t pick_if_no_room_for_herb();
// 0 before the map-maker asked (word 70 = 0); 1 holding the book (53); else 2.
int32_t pick_by_book_errand();
// 1 unless the weapon is the battle axe, else 0.
int32_t pick_unless_battle_axe();
// 1 with no room for the storehouse key (52), else 0.
int32_t pick_if_no_room_for_storehouse_key();
// 0 once the ingot is given (word 60); 1 holding the ingot (51); 2 holding
// the storehouse key (52); else 3.
int32_t pick_by_ingot_errand();
// The first digging tool missing, in the order shovel (0), woodaxe (1),
// pick (2); 3 with all three.
int32_t pick_by_digging_tools();
// 1 with no room for the book (53), else 0.
int32_t pick_if_no_room_for_book();
// 1 holding the toolbag (22), else 0.
int32_t pick_if_toolbag();
// 1 without the toolbag, else 0.
int32_t pick_unless_toolbag();
// 1 with 76 gold or less (the toll is 77), else 0.
int32_t pick_if_short_of_toll();
// 1 without the shovel (23), else 0.
int32_t pick_unless_shovel();
// 1 while the errand word is set, else 0.
int32_t pick_if_word_62();
int32_t pick_if_word_63();
int32_t pick_if_word_64();
int32_t pick_if_word_65();
// The smith's status after a delivery: the first material word still clear,
// in each rule's own order, names its branch 1, 2, 3 (or 4); 0 when all
// are set.
int32_t pick_by_words_62_63_65();  // 63, 62, 65
int32_t pick_by_words_62_64_65();  // 65, 64, 62
int32_t pick_by_words_63_64_65();  // 65, 63, 64
// 1 with 62 and 63 both clear, then 62 (2), 63 (3), 64 (4); else 0.
int32_t pick_by_words_62_63_64();
// 1 without the headdress (77), else 0.
int32_t pick_unless_headdress();
// The high priest: 0 before the sickle is given (word 77 = 0) without the
// sickle (75); 1 holding it before it is given; 3 once the headdress is
// handed over (word 99) or held (77); else 2.
int32_t pick_by_sickle_errand();
// The tinker's eight branches (0..7) and the smith's three (0..2), by the
// errand words 60..67, the toolbag and the three foods (38, 46, 50).
int32_t pick_tinker_branch();
int32_t pick_smith_branch();

// A switch whose choice is one of the rules above.
template <int32_t (*Rule)()>
class RuleSwitch : public ScriptSwitch {
 public:
  int32_t select() override { return Rule(); }
};

using PickBeforeRescue = RuleSwitch<pick_before_rescue>;
using PickAfterRescue = RuleSwitch<pick_after_rescue>;
using PickUnlessFarmClothes = RuleSwitch<pick_unless_farm_clothes>;
using PickByWeapon = RuleSwitch<pick_by_weapon>;
using PickIfNoRoomForArtifacts = RuleSwitch<pick_if_no_room_for_artifacts>;
using PickUnlessArtifactsOrInstruments = RuleSwitch<pick_unless_artifacts_or_instruments>;
using PickByOutfit = RuleSwitch<pick_by_outfit>;
using PickByRescueOrSetting8 = RuleSwitch<pick_by_rescue_or_setting_8>;
using PickIfNoRoomForHerb = RuleSwitch<pick_if_no_room_for_herb>;
using PickByBookErrand = RuleSwitch<pick_by_book_errand>;
using PickUnlessBattleAxe = RuleSwitch<pick_unless_battle_axe>;
using PickIfNoRoomForStorehouseKey = RuleSwitch<pick_if_no_room_for_storehouse_key>;
using PickByIngotErrand = RuleSwitch<pick_by_ingot_errand>;
using PickByDiggingTools = RuleSwitch<pick_by_digging_tools>;
using PickIfNoRoomForBook = RuleSwitch<pick_if_no_room_for_book>;
using PickIfToolbag = RuleSwitch<pick_if_toolbag>;
using PickUnlessToolbag = RuleSwitch<pick_unless_toolbag>;
using PickIfShortOfToll = RuleSwitch<pick_if_short_of_toll>;
using PickUnlessShovel = RuleSwitch<pick_unless_shovel>;
using PickIfWord62 = RuleSwitch<pick_if_word_62>;
using PickIfWord63 = RuleSwitch<pick_if_word_63>;
using PickIfWord64 = RuleSwitch<pick_if_word_64>;
using PickIfWord65 = RuleSwitch<pick_if_word_65>;
using PickByWords626365 = RuleSwitch<pick_by_words_62_63_65>;
using PickByWords626465 = RuleSwitch<pick_by_words_62_64_65>;
using PickByWords636465 = RuleSwitch<pick_by_words_63_64_65>;
using PickByWords626364 = RuleSwitch<pick_by_words_62_63_64>;
using PickUnlessHeaddress = RuleSwitch<pick_unless_headdress>;
using PickBySickleErrand = RuleSwitch<pick_by_sickle_errand>;
using PickTinkerBranch = RuleSwitch<pick_tinker_branch>;
using PickSmithBranch = RuleSwitch<pick_smith_branch>;
