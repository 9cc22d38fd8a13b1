#include "FloorFixtures.h"

#include "map/Splitgrove.h"
#include "talos/Random/RandomGenerator.h"

GeneratedFloor GenerateStandardFloor(const FloorRequest& request) {
    GeneratedFloor floor;
    floor.cells.Create(request.width, request.height);
    floor.cells.SetFrame(eCellType::HardWall);
    Talos::Random::TaSFMTRandomGenerator random;
    random.Seed(request.seed);
    Splitgrove generator;
    generator.AddFlags(request.flags);
    generator.SetMonsterHouseSize({3, 3});
    generator.SetShopSize({5, 5});
    generator.SetTreasureSize({3, 3});
    generator.Run(floor.cells, random, request.desc, request.wallKind, request.waterways);
    floor.rooms = generator.GetRooms();
    floor.flags = generator.GetFlags();
    return floor;
}
