// The areas of the nameless island: its village, the mayor's hall, the town
// store and the tavern.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapNamelessVillage::place_objects(Spawn&) const {}
void MapMayorHall::place_objects(Spawn&) const {}
void MapTownStore::place_objects(Spawn&) const {}
void MapTavern::place_objects(Spawn&) const {}
