#include "support/PopulatedFloor.h"

#include <stdexcept>

#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCatalogueLoader.h"
#include "item/model/ItemManagers.h"
#include "landform/LandformObjects.h"
#include "landform/LandformTable.h"
#include "script/EnumRegistration.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ResourceArchives.h"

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

PopulatedFloor::PopulatedFloor(const std::string& gameDir, Talos::Graphics::ITextureMaker* maker)
    : base(gameDir),
      objects(classes, textures),
      map({&random, &objects, &camera, &world, &world, &world, &world}),
      package(dungeonScripts, random) {
    random.Seed(26);
    if (!Talos::FileArchiver::OpenResourceArchives() ||
        !dataArchive.Open("resource05.dat", Talos::FileArchiver::kGameArchiveKey) || !dataScripts.Open() ||
        !dungeonScripts.Open() || !dungeonScripts.OpenTableLibrary()) {
        throw std::runtime_error("the data set does not open in " + gameDir);
    }
    RegisterGameDataLuaEnums(dataScripts.GetState());
    RegisterDungeonLuaEnums(dungeonScripts.GetState());
    if (!LoadItemCatalogue(&dataArchive, dataScripts)) {
        throw std::runtime_error("the item catalogue does not load");
    }
    ItemServices services;
    services.random = &random;
    services.progress = &progress;
    CreateItemManagers(services);
    if (!package.Open(DungeonPackageCode(kDungeon)) || !package.LoadDungeonTables()) {
        throw std::runtime_error("dungeon 1's package does not read");
    }
    objects.Init(&map.GetCells());
    map.CreateGenerators(package);
    camera.SetViewSize(1280, 720);
    if (maker != nullptr) {
        itemImages = std::make_unique<Talos::Graphics::TextureCache>(
            *maker, Talos::FileArchiver::MakeMemberCode(3, "object_item.cat"), true);
        landformImages = std::make_unique<Talos::Graphics::TextureCache>(
            *maker, Talos::FileArchiver::MakeMemberCode(3, "object_landform.cat"), false);
        for (int id = 0; id < kLandformTextureCount; ++id) {
            landformEntries[static_cast<std::size_t>(id)] =
                landformImages->Acquire(static_cast<std::uint32_t>(id));
        }
    }
    classes.itemPlace = {&map, &objects, itemImages == nullptr ? nullptr : itemImages->Acquire(0), nullptr};
    classes.landformPlace.map = &map;
    classes.landformPlace.random = &random;
    classes.landformPlace.texture = [this](int id) {
        return id >= 0 && id < kLandformTextureCount ? landformEntries[static_cast<std::size_t>(id)]
                                                     : nullptr;
    };
    world.dungeonIndex = kDungeon;
    population = std::make_unique<CFloorPopulation>(
        ShopServices{&map, &package, &progress, &world, &world, GetDungeonItemManager()});
}

PopulatedFloor::~PopulatedFloor() {
    population.reset();
    objects.Clear(false);
    objects.FlushGraveyard(nullptr);
    map.SetPlayer(nullptr);
    landformImages.reset();
    itemImages.reset();
    DestroyItemManagers();
    ReleaseItemCatalogue();
    Talos::FileArchiver::CloseResourceArchives();
}

bool PopulatedFloor::Build(int floorIndex) {
    population->GetShop().Clear();
    objects.Clear(false);
    objects.FlushGraveyard(nullptr);
    map.SetPlayer(nullptr);
    map.MutableParty().clear();
    map.Clear();
    GetDungeonItemManager()->Clear();
    world = PopulationWorld{};
    world.dungeonIndex = kDungeon;
    world.floorIndex = floorIndex;
    return package.LoadFloorScript(floorIndex) && map.Build();
}

void PopulatedFloor::Populate() {
    population->PopulateNewFloor(nullptr, dungeonScripts.GetState());
}
