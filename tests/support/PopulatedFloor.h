#pragma once
// A floor of the data set filled as a floor begin fills it: the game directory's archives, item
// catalogue and managers and dungeon 1's package; the map built from a floor of it; real floor
// items (CItem) and terrain features (CLandform) beside stand-in actors (support/PopulationWorld.h).
// With a texture maker the floor items and terrain features draw from the built catalogues. For the
// picture test and the population benchmark.

#include <array>
#include <memory>
#include <string>

#include "app/persist/GameData.h"
#include "dungeon/DungeonCamera.h"
#include "dungeon/DungeonPackage.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/FloorItem.h"
#include "landform/LandformTable.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/ScriptManager.h"
#include "support/GameObjFakes.h"
#include "support/PopulationWorld.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Graphics/TextureCache.h"
#include "talos/Random/RandomGenerator.h"

// Floor items and terrain features of the real classes; actors stay test objects.
class FloorObjectClasses : public FakeClasses {
public:
    IGameObj* Construct(const GameObjCreation& creation) override;
    void SetUp(IGameObj& object, const GameObjCreation& creation) override;
    GameObjCreation Describe(const IGameObj& object) const override;
    int LandformTextureOf(int kind) const override { return ::LandformTextureOf(kind); }
    void ReleaseContent(IGameObj& item) override;

    FloorItemPlace itemPlace;
    LandformPlace landformPlace;
};

class PopulatedFloor {
public:
    static constexpr int kDungeon = 2;  // dungeon 1's package

    // Throws std::runtime_error when the data set does not open.
    PopulatedFloor(const std::string& gameDir, Talos::Graphics::ITextureMaker* maker);
    PopulatedFloor(const PopulatedFloor&) = delete;
    PopulatedFloor& operator=(const PopulatedFloor&) = delete;
    ~PopulatedFloor();

    // A new floor of the package's floor index: objects and items of the floor before gone, the
    // floor script read and the map built. False when the floor does not build.
    bool Build(int floorIndex);
    // The floor begin's population (the floor's own create_merchandise for the shop).
    void Populate();

    ScopedBaseDirectory base;
    Talos::FileArchiver::TaArchiveManager dataArchive;
    ScriptManager dataScripts;
    ScriptManager dungeonScripts;
    Talos::Random::TaSFMTRandomGenerator random;
    GameData progress;
    PopulationWorld world;
    FloorObjectClasses classes;
    FakeTextures textures;
    CGameObjManager objects;
    CDungeonCamera camera;
    CDungeonMap map;
    DungeonPackage package;
    std::unique_ptr<CFloorPopulation> population;
    std::unique_ptr<Talos::Graphics::TextureCache> itemImages;
    std::unique_ptr<Talos::Graphics::TextureCache> landformImages;
    std::array<const Talos::Graphics::TextureCacheEntry*, kLandformTextureCount> landformEntries{};
};
