#pragma once
// Enumerations of the floor map: cells, directions, rooms, floors, generators, layers and terrain.
// Each list below is the one declaration of its enumeration: it makes the C++ enumerators and the
// Lua table the scripts read (see script/LuaEnum.h).

#include "script/LuaEnum.h"

// clang-format off

// Kinds of map cell; stored in saves and set by scripts.
#define FESTA_CELL_TYPE_MEMBERS(X) \
    X(None, 0) \
    X(Floor, 1) \
    X(Corridor, 2) \
    X(Entrance, 3) \
    X(Wall, 4) \
    X(HardWall, 5) \
    X(Impenetrable, 6) \
    X(Water, 7) \
    X(Fire, 8) \
    X(Door, 9)
FESTA_LUA_ENUM(eCellType, Sequence, MaxCell, 10, FESTA_CELL_TYPE_MEMBERS);

// The eight directions, clockwise from North (towards smaller y).
#define FESTA_DIRECTION_TYPE_MEMBERS(X) \
    X(North, 0) \
    X(NorthEast, 1) \
    X(East, 2) \
    X(SouthEast, 3) \
    X(South, 4) \
    X(SouthWest, 5) \
    X(West, 6) \
    X(NorthWest, 7)
FESTA_LUA_ENUM(eDirectionType, Sequence, MaxDirection, 8, FESTA_DIRECTION_TYPE_MEMBERS);

// Kinds of room.
#define FESTA_ROOM_TYPE_MEMBERS(X) \
    X(Normal, 0) \
    X(MonsterHouse, 1) \
    X(Shop, 2) \
    X(BuriedTreasure, 3) \
    X(Maze, 4) \
    X(WaterMaze, 5)
FESTA_LUA_ENUM(eRoomType, Sequence, MaxRoom, 6, FESTA_ROOM_TYPE_MEMBERS);

// Kinds of floor.
#define FESTA_FLOOR_TYPE_MEMBERS(X) \
    X(Normal, 0) \
    X(Boss, 1) \
    X(Stronghold, 2)
FESTA_LUA_ENUM(eFloorType, Sequence, MaxFloor, 3, FESTA_FLOOR_TYPE_MEMBERS);

// Whether a floor is generated or a fixed map.
#define FESTA_MAP_TYPE_MEMBERS(X) \
    X(ProceduralMap, 0) \
    X(FixedMap, 1)
FESTA_LUA_ENUM(eMapType, Sequence, MaxMap, 2, FESTA_MAP_TYPE_MEMBERS);

// The map generators, by index of the map's generator table.
#define FESTA_GENERATE_TYPE_MEMBERS(X) \
    X(Standard, 0) \
    X(BigOneRoom, 1) \
    X(DualPartition, 2) \
    X(QuadPartition, 3) \
    X(TwelvePartition, 4) \
    X(NPartition, 5) \
    X(FourRooms, 6) \
    X(SpiralWay, 7) \
    X(LinkedSpiralWay, 8) \
    X(Quadrangle, 9) \
    X(Warp, 10)
FESTA_LUA_ENUM(eGenerateType, Sequence, MaxGenerate, 11, FESTA_GENERATE_TYPE_MEMBERS);

// Blend modes of a tile layer.
#define FESTA_BLEND_MODE_MEMBERS(X) \
    X(None, 0) \
    X(Alpha, 1) \
    X(Additive, 2) \
    X(Screen, 3)
FESTA_LUA_ENUM(eBlendMode, Sequence, MaxBlend, 4, FESTA_BLEND_MODE_MEMBERS);

// Placement restrictions of rooms and objects (flags).
#define FESTA_RP_FLAGS_MEMBERS(X) \
    X(WithoutShop, 1) \
    X(WithoutMH, 2) \
    X(WithoutDoor, 4) \
    X(WithoutTreasure, 8) \
    X(WithoutLandform, 0x10) \
    X(Force, 0x20)
FESTA_LUA_ENUM(eRPFlags, Flags, MaxFlags, 6, FESTA_RP_FLAGS_MEMBERS);

// Terrain features; kinds 22-46 are paper tags stuck on the floor (tag kind = landform kind - 22).
#define FESTA_LANDFORM_TYPE_MEMBERS(X) \
    X(Bog, 0) \
    X(FlowerBed, 1) \
    X(Fire, 2) \
    X(Deposit, 3) \
    X(TurbulentAir, 4) \
    X(Updraft, 5) \
    X(BambooShootChild, 6) \
    X(BambooShoot, 7) \
    X(Bamboo, 8) \
    X(Trap, 9) \
    X(FountainOfWonder, 10) \
    X(RelaxationSpot, 11) \
    X(Shrine, 12) \
    X(BoundingSukima, 13) \
    X(Blacksmith, 14) \
    X(MetalBlacksmith, 15) \
    X(ClearSkyBasket, 16) \
    X(CloudyBasket, 17) \
    X(StormBasket, 18) \
    X(RainyBasket, 19) \
    X(BrightSkyBasket, 20) \
    X(MistyRainBasket, 21) \
    X(AccelarateTag, 22) \
    X(DecelerateTag, 23) \
    X(FreezeTag, 24) \
    X(LevelUpTag, 25) \
    X(LevelDownTag, 26) \
    X(ReplaceTag, 27) \
    X(SilenceTag, 28) \
    X(BlowOutTag, 29) \
    X(MimicTag, 30) \
    X(ThunderBoldTag, 31) \
    X(MetamorphoseTag, 32) \
    X(CounterGrudgeTag, 33) \
    X(CounterCurse, 34) \
    X(UniversalRemedyTag, 35) \
    X(MagicalTag, 36) \
    X(BurnOutTag, 37) \
    X(SanctuaryTag, 38) \
    X(InvokeTag, 39) \
    X(ItemDropTag, 40) \
    X(ReviveTag, 41) \
    X(WhiteTag, 42) \
    X(Old10000, 43) \
    X(PowerlessTag, 44) \
    X(SoftenTag, 45) \
    X(DispelBreakerTag, 46) \
    X(Icicle, 47) \
    X(GreatPillar, 48) \
    X(Poisonswamp, 49) \
    X(Puddle, 50)
FESTA_LUA_ENUM(eLandformType, Sequence, MaxLandform, 51, FESTA_LANDFORM_TYPE_MEMBERS);

// clang-format on
