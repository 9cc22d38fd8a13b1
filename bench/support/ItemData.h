/*
 * Opens the sample archive and the scripts, loads the item catalogue through both, then creates
 * the item managers on a random generator and progress that the same object owns.
 */
#pragma once
// The game directory's item catalogue and both item managers, made once for the life of a benchmark
// program (Data()).

#include <stdexcept>

#include "actor/ActorDatabase.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCatalogueLoader.h"
#include "item/model/ItemManagers.h"
#include "persist/GameData.h"
#include "rules/items/ItemFamilies.h"
#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Random/RandomGenerator.h"

struct ItemData {
    ItemData() {
        // The fixed seed makes the generator's sequence the same in every run.
        random.Seed(5);
        if (!archive.Open(FESTA_BENCH_GAME_DIR "/resource05.dat", Talos::FileArchiver::kGameArchiveKey) ||
            !scripts.Open()) {
            throw std::runtime_error("the sample data set does not open");
        }
        RegisterGameDataLuaEnums(scripts.GetState());
        if (!LoadItemCatalogue(&archive, scripts)) {
            throw std::runtime_error("the item catalogue does not load");
        }
        RegisterItemFamilies();
        ItemServices services;
        services.random = &random;
        services.progress = &progress;
        services.hiddenEnemyName = HiddenEnemyFullName;
        CreateItemManagers(services);
    }
    // Members are destroyed only after this body, so random and progress outlive the managers
    // given their addresses.
    ~ItemData() {
        DestroyItemManagers();
        ReleaseItemCatalogue();
    }
    // A copy's destructor would destroy the shared managers and catalogue a second time.
    ItemData(const ItemData&) = delete;
    ItemData& operator=(const ItemData&) = delete;

    // The program's one instance.
    static ItemData& Data() {
        // Built on the first call; if the constructor throws, the next call tries again.
        static ItemData data;
        return data;
    }

    Talos::FileArchiver::TaArchiveManager archive;
    ScriptManager scripts;
    Talos::Random::TaSFMTRandomGenerator random;
    GameData progress;
};
