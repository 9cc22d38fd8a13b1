#pragma once
// A floor of the data set filled as a floor begin fills it: the game directory's archives, item
// catalogue, managers and actor database and dungeon 1's package (or another); the map built from a
// floor of it; the visit's object classes (real actors, floor items and terrain features) and the
// actors' answers to the map and the population, beside a stand-in run (support/PopulationWorld.h).
// With a texture maker the objects draw from the built catalogues. For the picture tests and the
// population benchmark.

#include <memory>
#include <string>

#include "dungeon/adapters/ActorPictures.h"
#include "dungeon/adapters/EffectHost.h"
#include "dungeon/adapters/MapActors.h"
#include "dungeon/adapters/ObjectClasses.h"
#include "dungeon/adapters/ObjectTextures.h"
#include "dungeon/adapters/PopulationActors.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemMapServices.h"
#include "landform/LandformObjects.h"
#include "landform/LandformTable.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "persist/GameData.h"
#include "script/ScriptManager.h"
#include "support/GameObjFakes.h"
#include "support/PopulationWorld.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Random/RandomGenerator.h"
#include "world/DungeonCamera.h"
#include "world/DungeonPackage.h"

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

    // Throws std::runtime_error when the data set does not open. The actor pictures are installed
    // for the floor's life. The floors come from the package of the member code (DungeonPackage::Open),
    // dungeon 1's by default.
    PopulatedFloor(const std::string& gameDir, Talos::Graphics::ITextureMaker* maker,
                   const std::string& packageCode = DungeonPackageCode(kDungeon));
    PopulatedFloor(const PopulatedFloor&) = delete;
    PopulatedFloor& operator=(const PopulatedFloor&) = delete;
    ~PopulatedFloor();

    // A new floor of the package's floor index: objects and items of the floor before gone, the
    // floor script read and the map built. False when the floor does not build.
    bool Build(int floorIndex);
    // The floor begin's population (the floor's own create_merchandise for the shop).
    void Populate();

    // The game directory's resource archives, open for the floor's life (the texture catalogues
    // read from them as they are made).
    struct OpenArchives {
        // Throws std::runtime_error when they do not open.
        OpenArchives();
        ~OpenArchives();
    };

    ScopedBaseDirectory base;
    OpenArchives archives;
    Talos::FileArchiver::TaArchiveManager dataArchive;
    ScriptManager dataScripts;
    ScriptManager dungeonScripts;
    Talos::Random::TaSFMTRandomGenerator random;
    GameData progress;
    // The run as the map and the population see it.
    PopulationWorld world;
    ActorMapServices mapActors;
    ItemMapServices mapItems;
    LandformMapServices mapLandforms;
    ActorPopulationServices actors;
    VisitObjectTextures textures;
    VisitEffectHost effects{textures};
    VisitObjectClasses classes{progress, effects};
    VisitActorPictures pictures{textures};
    CGameObjManager objects;
    CDungeonCamera camera;
    CDungeonMap map;
    DungeonPackage package;
    std::unique_ptr<CFloorPopulation> population;
};
