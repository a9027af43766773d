// The areas of the home island: the hero's home, Jagaimo Village and its
// houses, the woods.
// Each area's place_objects creates its objects in their fixed order; an
// area whose objects are not written yet places none.

#include "story/story_map.h"

void MapJagaimoVillage::place_objects(Spawn&) const {}
void MapJagaimoAmuletHouse::place_objects(Spawn&) const {}
void MapJagaimoFamilyHouse::place_objects(Spawn&) const {}
void MapJagaimoGrumpyHouse::place_objects(Spawn&) const {}
void MapJagaimoInn::place_objects(Spawn&) const {}
void MapJagaimoBusyHouse::place_objects(Spawn&) const {}
void MapJagaimoShop::place_objects(Spawn&) const {}
void MapHeroHome::place_objects(Spawn&) const {}
void MapWoods1::place_objects(Spawn&) const {}
void MapWoods2::place_objects(Spawn&) const {}
void MapWoods3::place_objects(Spawn&) const {}
void MapWoods4::place_objects(Spawn&) const {}
