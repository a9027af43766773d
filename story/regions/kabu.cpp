// The areas of Kabukabu: the crossing, Kabu City, its gate and the farms.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapKabukabu::place_objects(Spawn&) const {}
void MapKabukabuFarm1::place_objects(Spawn&) const {}
void MapKabuCity::place_objects(Spawn&) const {}
void MapKabukabuFarm2::place_objects(Spawn&) const {}
void MapKabukabuFarm3::place_objects(Spawn&) const {}
void MapKabuCityGate::place_objects(Spawn&) const {}
void MapKabukabuFarm4::place_objects(Spawn&) const {}
