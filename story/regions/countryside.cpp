// The areas of the countryside of the nameless island: the mining camp's hut,
// the old couple's house and the ancient mine.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapMiningCampHut::place_objects(Spawn&) const {}
void MapCoupleHouse::place_objects(Spawn&) const {}
void MapAncientMine2::place_objects(Spawn&) const {}
void MapAncientMineVault::place_objects(Spawn&) const {}
