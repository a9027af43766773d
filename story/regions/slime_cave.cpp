// The areas of the slime cave: the ghost house, the cave and its cells.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapGhostHouse::place_objects(Spawn&) const {}
void MapSlimeCave1::place_objects(Spawn&) const {}
void MapSlimeCave2::place_objects(Spawn&) const {}
void MapSlimeCave3::place_objects(Spawn&) const {}
void MapSlimeCaveCells::place_objects(Spawn&) const {}
