/*
 * Builds a lit, walled floor of 7 x 3 cells on which the real landform code runs, while its calls
 * to outside actions go to a recorder. The recorder is registered once the base set-up has
 * succeeded and withdrawn before the base tear-down. The helpers create objects, put them on the
 * map and check whether they are still there.
 */
#include "LandformKindsFixture.h"

#include "map/Room.h"
#include "script/enums/ActorEnums.h"

void LandformKindsTest::SetUp() {
    BattleTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) {
        return;
    }
    UseRealLandforms();
    // The registered pointer leads to a member of this fixture, so it must be withdrawn before the
    // fixture is destroyed.
    SetLandformOutside(&outside);
    Layout("%%%%%%%%%\n%.......%\n%.......%\n%.......%\n%%%%%%%%%\n",
           {MakeRoom(eRoomType::Normal, 1, 1, 7, 3)});
}

void LandformKindsTest::TearDown() {
    SetLandformOutside(nullptr);
    BattleTest::TearDown();
}

std::map<int, std::string> LandformKindsTest::Chunks() const {
    std::map<int, std::string> chunks = BattleTest::Chunks();
    chunks[kFireEater] = R"(Status = {
        enemy = { { name = "火喰い", texture = 9, hp = 40, atk = 60000, def = 10 } },
    })";
    chunks[kWaterLover] = R"(Status = {
        friend = { name = "水好き", texture = 5, hp = 100, pow = 8, atk = 20, def = 4 },
    })";
    return chunks;
}

CLandform* LandformKindsTest::Feature(int kind, TaPoint cell) {
    CLandform* feature = AsLandform(objects->CreateLandform(kind));
    if (feature != nullptr) {
        map->PlaceObject(cell.x, cell.y, *feature);
    }
    return feature;
}

IGameObj* LandformKindsTest::FloorItem(int category, int kind, TaPoint cell) {
    IGameObj* item = objects->CreateItem(&ItemWorld::Make(category, kind));
    map->PlaceObject(cell.x, cell.y, *item);
    return item;
}

bool LandformKindsTest::OnMap(const IGameObj* object) const {
    const TaPoint cell = object->GetCellPosition();
    // A matching position is not enough: the cell must hold this very object in the slot of its
    // type.
    const CCell* at = map->GetCell(cell.x, cell.y);
    return at != nullptr && at->GetOccupant(static_cast<eGameObjType>(object->GetObjType())) == object;
}
