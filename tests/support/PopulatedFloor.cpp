/*
 * Sets up a dungeon floor without the whole game. PopulatedFloor's constructor opens the data,
 * loads the item catalogue and actor database into process-wide stores and ties map, objects and
 * population together by pointers; Build then lays out a floor and Populate fills it. Build can be
 * repeated, as it first empties what the last floor left. The destructor clears the process-wide
 * stores, so two of these floors cannot live side by side. FloorObjectClasses is separate: it adds
 * real items and terrain to the fake object classes.
 */
#include "support/PopulatedFloor.h"

#include <stdexcept>

#include "actor/ActorDatabase.h"
#include "actor/ActorParts.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCatalogueLoader.h"
#include "item/model/ItemManagers.h"
#include "landform/LandformObjects.h"
#include "landform/LandformTable.h"
#include "rules/items/ItemFamilies.h"
#include "script/EnumRegistration.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ResourceArchives.h"

// Only makes the object; an item gets its content later, in SetUp. Types other than items and
// terrain stay fakes.
IGameObj* FloorObjectClasses::Construct(const GameObjCreation& creation) {
    switch (creation.objType) {
        case eGameObjType::Item:
            return new CItem(itemPlace);
        case eGameObjType::Landform:
            return ConstructLandform(landformPlace, creation);
        default:
            return FakeClasses::Construct(creation);
    }
}

// Goes by the object's real class, not by the creation's type. The content is attached before the
// item's own SetUp runs.
void FloorObjectClasses::SetUp(IGameObj& object, const GameObjCreation& creation) {
    if (auto* item = dynamic_cast<CItem*>(&object)) {
        item->AttachImpl(creation.content);
        item->SetUp();
    } else if (CLandform* landform = AsLandform(&object)) {
        SetUpLandform(*landform);
    } else {
        FakeClasses::SetUp(object, creation);
    }
}

// For an item only type and content are filled in; the other fields keep their defaults.
GameObjCreation FloorObjectClasses::Describe(const IGameObj& object) const {
    if (const auto* item = dynamic_cast<const CItem*>(&object)) {
        GameObjCreation creation;
        creation.objType = eGameObjType::Item;
        creation.content = item->Content();
        return creation;
    }
    if (const CLandform* landform = AsLandform(&object)) {
        return DescribeLandform(*landform);
    }
    return FakeClasses::Describe(object);
}

void FloorObjectClasses::ReleaseContent(IGameObj& item) {
    // A floor item hands its content back to the item manager itself.
    if (dynamic_cast<CItem*>(&item) == nullptr) {
        FakeClasses::ReleaseContent(item);
    }
}

PopulatedFloor::OpenArchives::OpenArchives() {
    if (!Talos::FileArchiver::OpenResourceArchives()) {
        throw std::runtime_error("the resource archives do not open");
    }
}

PopulatedFloor::OpenArchives::~OpenArchives() {
    Talos::FileArchiver::CloseResourceArchives();
}

// Members are made in the order of their declaration: the base directory and the archives come
// before the textures, whose catalogues read from them.
PopulatedFloor::PopulatedFloor(const std::string& gameDir, Talos::Graphics::ITextureMaker* maker,
                               const std::string& packageCode)
    : base(gameDir),
      textures(maker, 0),
      objects(classes, textures),
      map({&random, &objects, &camera, &mapActors, &mapItems, &mapLandforms, &world}),
      package(dungeonScripts, random) {
    // The fixed seed makes the same calls give the same floors. Build does not seed again, so a
    // floor also depends on those built before it.
    random.Seed(26);
    if (!dataArchive.Open("resource05.dat", Talos::FileArchiver::kGameArchiveKey) || !dataScripts.Open() ||
        !dungeonScripts.Open() || !dungeonScripts.OpenTableLibrary()) {
        throw std::runtime_error("the data set does not open in " + gameDir);
    }
    // The enums go into both script states before the catalogue, the actor database and the
    // dungeon tables are read through them.
    RegisterGameDataLuaEnums(dataScripts.GetState());
    RegisterDungeonLuaEnums(dungeonScripts.GetState());
    if (!LoadItemCatalogue(&dataArchive, dataScripts)) {
        throw std::runtime_error("the item catalogue does not load");
    }
    RegisterItemFamilies();
    ItemServices services;
    services.random = &random;
    services.progress = &progress;
    services.hiddenEnemyName = HiddenEnemyFullName;
    CreateItemManagers(services);
    if (!ActorDatabase::Instance().Load(&dataArchive, dataScripts)) {
        throw std::runtime_error("the actor database does not load");
    }
    if (!package.Open(packageCode) || !package.LoadDungeonTables()) {
        throw std::runtime_error("the dungeon package does not read");
    }
    // Map and object manager need each other: the map got the manager's address when it was made,
    // and the manager, made earlier, gets the map's cells here.
    objects.Init(&map.GetCells());
    map.CreateGenerators(package);
    camera.SetViewSize(1280, 720);
    effects.AttachMap(&map);
    classes.ItemPlace() = {&map, &objects, textures.ItemImages(), nullptr};
    LandformPlace& landforms = classes.FeaturePlace();
    landforms.map = &map;
    landforms.random = &random;
    landforms.texture = [this](int id) { return textures.Find(eObjCatalogue::Landform, id); };
    SetActorPictures(&pictures);
    // Set to kDungeon even when another package code was given; Build does the same.
    world.dungeonIndex = kDungeon;
    // Made last, because it takes the dungeon item manager, which CreateItemManagers has to make
    // first.
    population = std::make_unique<CFloorPopulation>(
        ShopServices{&map, &package, &progress, &actors, &world, GetDungeonItemManager()});
}

// The population goes first, as it points to the map and the item manager. The objects follow
// while the managers still exist, because floor items hand their content back to them; the
// catalogue goes last.
PopulatedFloor::~PopulatedFloor() {
    population.reset();
    objects.Clear(false);
    objects.FlushGraveyard(nullptr);
    map.SetPlayer(nullptr);
    SetActorPictures(nullptr);
    FreeRetiredActorParts();
    ActorDatabase::Instance().Clear();
    DestroyItemManagers();
    ReleaseItemCatalogue();
}

bool PopulatedFloor::Build(int floorIndex) {
    population->GetShop().Clear();
    objects.Clear(false);
    objects.FlushGraveyard(nullptr);
    map.SetPlayer(nullptr);
    map.MutableParty().clear();
    map.Clear();
    GetDungeonItemManager()->Clear();
    // Assigned in place, so the pointers that the map and the population hold stay valid. This
    // drops the changed categories, hit points and bags of the floor before, and the indices must
    // be set again.
    world = PopulationWorld{};
    world.dungeonIndex = kDungeon;
    world.floorIndex = floorIndex;
    // The old floor is already gone when this gives false.
    return package.LoadFloorScript(floorIndex) && map.Build();
}

// Call after a Build that returned true. The script state is that of the manager the package reads
// its scripts through.
void PopulatedFloor::Populate() {
    population->PopulateNewFloor(nullptr, dungeonScripts.GetState());
}
