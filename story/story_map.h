#pragma once
// The story maps: one class per area of the world, derived from Map, whose
// spawn creates the area's placed objects and townsfolk afresh each time
// the hero enters it, choosing them by the story state of that moment.
//
// The spawn contract, the same for every area: the count starts at 0; the
// objects are created one by one in the area's fixed order, each built
// whole (its screens filled, its scenes assembled, its action set last)
// before it is stored and counted. That order is behaviour: it is the
// order of the objects' ticks, of their drawing within a pass, of the
// basic actions on a shared tile and of touch triggers on one tile.
// Conditions read PlayerState, the inventory or the story stage when the
// object's turn comes; a spawn never writes the state, and a change shows
// only when the area is entered again.

#include <cstdint>
#include <memory>
#include <utility>

#include "world/areas.h"
#include "world/map.h"

class MapObject;

// Where an area's spawn puts its objects: the world's object list.
class Spawn {
 public:
  Spawn(int32_t area, int32_t* count, MapObject** out);

  // Creates an object and stores it after the others. The list holds
  // MAP_OBJECT_CAPACITY objects; one more is not created, and null comes
  // back (no area comes near the limit).
  template <class T, class... Args>
  T* place(Args&&... args) {
    if (!has_room()) return nullptr;
    T* object = new T(std::forward<Args>(args)...);
    store(object);
    return object;
  }

  int32_t area() const { return area_; }
  int32_t count() const { return *count_; }

 private:
  // Says so once when the list is full.
  bool has_room();
  void store(MapObject* object);

  int32_t area_;
  int32_t* count_;
  MapObject** out_;
  bool overflow_told_ = false;
};

class StoryMap : public Map {
 public:
  StoryMap(const AreaData& area, const uint8_t* grid);

  // The spawn contract around place_objects. Running out of memory while
  // an area is built ends the program with a message naming the area: the
  // world cannot go on with half an area.
  void spawn_objects(int32_t* count, MapObject** out) final;
  // The area's objects in their order; the areas without any keep this.
  virtual void place_objects(Spawn& spawn) const;
  virtual const char* class_name() const = 0;

  int32_t area_id;
};

// X(area id, class) for each area whose spawn places objects, by region;
// each region's source file in story/regions/ defines their place_objects.
#define STORY_AREAS_WITH_OBJECTS(X) \
  /* home island */ \
  X(2, MapJagaimoVillage) \
  X(3, MapJagaimoAmuletHouse) \
  X(4, MapJagaimoFamilyHouse) \
  X(5, MapJagaimoGrumpyHouse) \
  X(6, MapJagaimoInn) \
  X(7, MapJagaimoBusyHouse) \
  X(8, MapJagaimoShop) \
  X(9, MapHeroHome) \
  X(10, MapWoods1) \
  X(11, MapWoods2) \
  X(12, MapWoods3) \
  X(13, MapWoods4) \
  /* castle */ \
  X(14, MapCastleTown) \
  X(15, MapThroneRoom) \
  X(16, MapGuardRoom) \
  X(22, MapScholarRoom) \
  /* slime cave */ \
  X(17, MapGhostHouse) \
  X(18, MapSlimeCave1) \
  X(19, MapSlimeCave2) \
  X(20, MapSlimeCave3) \
  X(21, MapSlimeCaveCells) \
  /* nameless island */ \
  X(33, MapNamelessVillage) \
  X(34, MapMayorHall) \
  X(35, MapTownStore) \
  X(38, MapTavern) \
  /* countryside of the nameless island */ \
  X(27, MapMiningCampHut) \
  X(28, MapCoupleHouse) \
  X(31, MapAncientMine2) \
  X(32, MapAncientMineVault) \
  /* smith and tinker */ \
  X(36, MapTinkerHouse) \
  /* Kabukabu and Kabu City */ \
  X(78, MapKabukabu) \
  X(143, MapKabukabuFarm1) \
  X(144, MapKabuCity) \
  X(145, MapKabukabuFarm2) \
  X(146, MapKabukabuFarm3) \
  X(147, MapKabuCityGate) \
  X(148, MapKabukabuFarm4) \
  /* Ninjinia */ \
  X(149, MapNinjiniaVillage) \
  X(150, MapNinjiniaRestHouse) \
  X(151, MapOdaiconTemple) \
  /* woods isle */ \
  X(41, MapCatHouse) \
  X(42, MapWanderersGlade) \
  /* treasure maps */ \
  X(25, MapMiningCampShed) \
  X(26, MapMiningCampStore) \
  X(30, MapAncientMine1) \
  X(37, MapStorehouse) \
  X(54, MapMachineIsland) \
  X(55, MapMachineHall) \
  X(56, MapMachineGallery) \
  X(57, MapMachineShaftA) \
  X(59, MapMachineCourtA) \
  X(63, MapMachineRoom63) \
  X(64, MapMachineRoom64) \
  X(65, MapMachineRoom65) \
  X(67, MapMachineRoom67) \
  X(68, MapMachineRoom68) \
  X(70, MapMachineRoom70) \
  X(71, MapMachineRoom71) \
  X(72, MapMachineRoom72) \
  X(74, MapMachineCourtB) \
  X(76, MapMachineHallB) \
  X(77, MapMachineLedge) \
  X(85, MapSpellIsle2) \
  X(87, MapSpellIsle3) \
  X(89, MapSpellIsle4) \
  X(91, MapSpellIsle5) \
  X(93, MapSpellIsle6) \
  X(95, MapSpellIsle7) \
  X(97, MapSpellIsle1) \
  X(106, MapKabuRuins) \
  X(108, MapKabuRuinsVault) \
  X(110, MapKabuNestRoom1) \
  X(111, MapKabuNestRoom2) \
  X(112, MapKabuNestRoom3) \
  X(113, MapKabuNestRoom4) \
  X(134, MapKabuRuinsCellar) \
  X(135, MapKabuUnderground) \
  X(138, MapKabuTowerTop1) \
  X(142, MapKabuTowerTop2) \
  X(152, MapNinjiniaWilds) \
  X(153, MapStatueHall) \
  X(154, MapStatueVault) \
  X(155, MapCastleCellar)

// X(area id, class) for each area that never places an object.
#define STORY_AREAS_WITHOUT_OBJECTS(X) \
  X(0, MapHomeIsland) \
  X(1, MapCaveShore) \
  X(23, MapNamelessIsland) \
  X(24, MapMiningCamp) \
  X(29, MapInland) \
  X(39, MapTavernBackRoom) \
  X(40, MapWoodsIsle) \
  X(43, MapWoodsNook) \
  X(44, MapCrossroads) \
  X(45, MapCrossroadsWestRoad) \
  X(46, MapCrossroadsNorthRoad) \
  X(47, MapCrossroadsEastRoad) \
  X(48, MapCrossroadsSouthRoad) \
  X(49, MapSlimeMaze1) \
  X(50, MapSlimeMaze2) \
  X(51, MapSlimeMaze3) \
  X(52, MapSlimeMazeEnd) \
  X(53, MapSlimeTunnel) \
  X(58, MapMachineShaftB) \
  X(60, MapMachineStripA) \
  X(61, MapMachineShaftC) \
  X(62, MapMachineRoom62) \
  X(66, MapMachineRoom66) \
  X(69, MapMachineRoom69) \
  X(73, MapMachineStripB) \
  X(75, MapMachineShaftD) \
  X(79, MapNinjinia) \
  X(80, MapStatueIsland) \
  X(82, MapStatueStairs) \
  X(83, MapStatueTunnel) \
  X(84, MapSeaIsland84) \
  X(99, MapIslet99) \
  X(100, MapIslet100) \
  X(101, MapIslet101) \
  X(102, MapIslet102) \
  X(103, MapIslet103) \
  X(104, MapIslet104) \
  X(105, MapIslet105) \
  X(107, MapKabuRuinsHall) \
  X(109, MapKabuNest) \
  X(136, MapKabuTowerStairs1) \
  X(137, MapKabuTowerStairs2) \
  X(139, MapKabuTowerStairs3) \
  X(140, MapKabuTowerStairs4) \
  X(141, MapKabuTowerFloor)

#define STORY_MAP_WITH_OBJECTS(id, Name)                                 \
  class Name final : public StoryMap {                                   \
   public:                                                               \
    using StoryMap::StoryMap;                                            \
    void place_objects(Spawn& spawn) const override;                     \
    const char* class_name() const override { return #Name; }            \
  };
#define STORY_MAP_WITHOUT_OBJECTS(id, Name)                              \
  class Name final : public StoryMap {                                   \
   public:                                                               \
    using StoryMap::StoryMap;                                            \
    const char* class_name() const override { return #Name; }            \
  };
STORY_AREAS_WITH_OBJECTS(STORY_MAP_WITH_OBJECTS)
STORY_AREAS_WITHOUT_OBJECTS(STORY_MAP_WITHOUT_OBJECTS)
#undef STORY_MAP_WITH_OBJECTS
#undef STORY_MAP_WITHOUT_OBJECTS

// The story map of an area: the class of its id, on the area's data and
// grid. An id without a class gets a plain Map.
std::unique_ptr<Map> make_story_map(const AreaData& area, const uint8_t* grid);
// The world builds the story maps from now on.
void install_story_maps();
