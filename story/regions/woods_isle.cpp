// The areas of the woods isle: the cat's house and the wanderers' glade.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapCatHouse::place_objects(Spawn&) const {}
void MapWanderersGlade::place_objects(Spawn&) const {}
