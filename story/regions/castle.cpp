// The areas of the castle: the castle town, the throne room, the guard room
// and the scholar's room.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapCastleTown::place_objects(Spawn&) const {}
void MapThroneRoom::place_objects(Spawn&) const {}
void MapGuardRoom::place_objects(Spawn&) const {}
void MapScholarRoom::place_objects(Spawn&) const {}
