// The areas of the treasure maps: the machine island, the Kabu ruins, the
// statue island, the spell isles and the treasure rooms of the other regions.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapMiningCampShed::place_objects(Spawn&) const {}
void MapMiningCampStore::place_objects(Spawn&) const {}
void MapAncientMine1::place_objects(Spawn&) const {}
void MapStorehouse::place_objects(Spawn&) const {}
void MapMachineIsland::place_objects(Spawn&) const {}
void MapMachineHall::place_objects(Spawn&) const {}
void MapMachineGallery::place_objects(Spawn&) const {}
void MapMachineShaftA::place_objects(Spawn&) const {}
void MapMachineCourtA::place_objects(Spawn&) const {}
void MapMachineRoom63::place_objects(Spawn&) const {}
void MapMachineRoom64::place_objects(Spawn&) const {}
void MapMachineRoom65::place_objects(Spawn&) const {}
void MapMachineRoom67::place_objects(Spawn&) const {}
void MapMachineRoom68::place_objects(Spawn&) const {}
void MapMachineRoom70::place_objects(Spawn&) const {}
void MapMachineRoom71::place_objects(Spawn&) const {}
void MapMachineRoom72::place_objects(Spawn&) const {}
void MapMachineCourtB::place_objects(Spawn&) const {}
void MapMachineHallB::place_objects(Spawn&) const {}
void MapMachineLedge::place_objects(Spawn&) const {}
void MapSpellIsle2::place_objects(Spawn&) const {}
void MapSpellIsle3::place_objects(Spawn&) const {}
void MapSpellIsle4::place_objects(Spawn&) const {}
void MapSpellIsle5::place_objects(Spawn&) const {}
void MapSpellIsle6::place_objects(Spawn&) const {}
void MapSpellIsle7::place_objects(Spawn&) const {}
void MapSpellIsle1::place_objects(Spawn&) const {}
void MapKabuRuins::place_objects(Spawn&) const {}
void MapKabuRuinsVault::place_objects(Spawn&) const {}
void MapKabuNestRoom1::place_objects(Spawn&) const {}
void MapKabuNestRoom2::place_objects(Spawn&) const {}
void MapKabuNestRoom3::place_objects(Spawn&) const {}
void MapKabuNestRoom4::place_objects(Spawn&) const {}
void MapKabuRuinsCellar::place_objects(Spawn&) const {}
void MapKabuUnderground::place_objects(Spawn&) const {}
void MapKabuTowerTop1::place_objects(Spawn&) const {}
void MapKabuTowerTop2::place_objects(Spawn&) const {}
void MapNinjiniaWilds::place_objects(Spawn&) const {}
void MapStatueHall::place_objects(Spawn&) const {}
void MapStatueVault::place_objects(Spawn&) const {}
void MapCastleCellar::place_objects(Spawn&) const {}
