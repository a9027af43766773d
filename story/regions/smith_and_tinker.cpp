// The areas of the tinker's house, where the tinker and later the smith work.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapTinkerHouse::place_objects(Spawn&) const {}
