#pragma once
// A floor for the population suites: a map over a text layout whose actors, floor items and
// terrain features are plain test objects, the built item catalogue with both item managers, a
// dungeon package made from chunk texts, and the population world (support/PopulationWorld.h).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dungeon/population/FloorAlterations.h"
#include "dungeon/population/FloorPopulation.h"
#include "dungeon/population/PopulationServices.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/ScriptManager.h"
#include "support/GameObjFakes.h"
#include "support/ItemFixtures.h"
#include "support/PopulationWorld.h"
#include "world/DungeonCamera.h"
#include "world/DungeonPackage.h"

class PopulationTest : public ItemWorld {
protected:
    PopulationTest();
    // The world, then the suite's own floor (SetUpFloor) unless the built data set is missing.
    void SetUp() override;
    void TearDown() override;
    virtual void SetUpFloor() {}

    // Packs the dungeon chunk and the floor chunks (floor i in entry i + 1), loads the tables and
    // floor 0; once per test (LoadFloor moves to another floor).
    void LoadPackage(const std::string& dungeon, const std::vector<std::string>& floors);
    void LoadFloor(int index);
    // The layout with its rooms (their entrances the Entrance cells around them).
    void Layout(std::string_view text, std::vector<CRoom> rooms);
    // A plain test actor of the category and type put on the cell.
    IGameObj* Actor(TaPoint cell, int category, int type = 10);
    // The item of the category and kind put on the cell as a floor item object.
    IGameObj* Floor(TaPoint cell, int category, int kind);
    IGameObj* PlacePlayer(TaPoint cell);
    ShopServices Services();
    std::vector<IGameObj*> ActorsOf(int category) const;
    int CountItems(int category) const;
    // The content of the floor item object on the cell; null when none.
    IItemImpl* ItemAt(TaPoint cell) const;
    IGameObj* ActorAt(TaPoint cell) const;

    PopulationWorld world;
    FakeClasses classes;
    FakeTextures textures;
    CGameObjManager objects;
    CDungeonCamera camera;
    CDungeonMap map;
    ScriptManager dungeonScripts;
    DungeonPackage package;
    std::unique_ptr<CFloorPopulation> population;
    std::unique_ptr<CFloorAlterations> alterations;

private:
    std::vector<std::uint8_t> resourceBytes_;
    Talos::FileArchiver::TaArchiveManager resource_;
};

// A floor of two rooms: room 0 at (2..4, 2..3), room 1 at (9..13, 5..8) with its one entrance on its
// left at (8, 7).
extern const char* const kTwoRoomFloor;
std::vector<CRoom> TwoRooms(eRoomType::Value first = eRoomType::Normal,
                            eRoomType::Value second = eRoomType::Normal);
// A ShopTable of one row selling green tea, picked on every floor.
std::string GreenTeaShopChunk();

// A dungeon chunk: DungeonDesc with the fields, then the tables (Lua text).
std::string DungeonChunk(const std::string& tables = "", const std::string& descFields = "");
// A floor chunk of the layout's size with the fields.
std::string FloorFields(const std::string& fields = "");
