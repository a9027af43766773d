// The areas of Ninjinia: the village, the rest house and Odaicon's temple.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapNinjiniaVillage::place_objects(Spawn&) const {}
void MapNinjiniaRestHouse::place_objects(Spawn&) const {}
void MapOdaiconTemple::place_objects(Spawn&) const {}
