/*
 * Builds the item catalogue and the item managers before a test and takes them down afterwards,
 * and carries out the equipment changes of the actor double. The managers' services call back into
 * the fixture, so its fields both steer and record what the items do. Set-up loads the catalogue
 * before it creates the managers, and tear-down goes in reverse.
 */
#include "support/ItemFixtures.h"

#include <gtest/gtest.h>

#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCatalogueLoader.h"
#include "item/model/ItemManagers.h"
#include "rules/items/ItemFamilies.h"

void ItemWorld::SetUp() {
    BuiltGameData::SetUp();
    // GoogleTest still runs TearDown after a skip, so the destroy and release calls there can come
    // with nothing created here.
    if (IsSkipped()) {
        return;
    }
    ASSERT_TRUE(LoadItemCatalogue(archive.get(), scripts));
    RegisterItemFamilies();
    ItemServices services;
    services.random = &random;
    services.progress = &progress;
    services.log = [this](const std::string& line) { log.push_back(line); };
    services.addShopDebt = [this](int amount) { shopDebts.push_back(amount); };
    // Read at each call, so a test may change the rate after set-up.
    services.curseRate = [this] { return curseRate; };
    services.hiddenEnemyName = [this](int type) { return enemyNames(type); };
    CreateItemManagers(services);
}

void ItemWorld::TearDown() {
    DestroyItemManagers();
    ReleaseItemCatalogue();
}

CDungeonItemManager& ItemWorld::Dungeon() {
    return *GetDungeonItemManager();
}
StorageItemManager& ItemWorld::Storage() {
    return *GetStorageItemManager();
}

IItemImpl& ItemWorld::Make(int category, int kind) {
    IItemImpl* item = Dungeon().CreateItem(category, kind);
    EXPECT_NE(item, nullptr);
    return *item;
}

void ItemWorld::ReadDesc(int category, const std::string& source) {
    ASSERT_TRUE(scripts.RunChunk(source)) << source;
    ASSERT_TRUE(ReadItemDescTable(category, scripts.GetState()));
}

// Empties the slot without calling Unequip or counting a refresh.
IItemImpl* FakeOwner::TakeAmulet() {
    IItemImpl* worn = amulet_;
    amulet_ = nullptr;
    return worn;
}

int FakeOwner::CountEquipmentOrb(int seal) const {
    int count = 0;
    for (const IItemImpl* slot : {weapon_, shield_, amulet_}) {
        count += slot == nullptr ? 0 : slot->CountSeal(seal);
    }
    // Seals of 1, 0 and 2 on the three slots give 3, or 0 while mochel is set.
    return mochel ? 0 : count;
}

void FakeOwner::Wear(IItemImpl*& slot, IItemImpl& item) {
    // Putting on the item already worn skips Unequip, but still equips it and counts a refresh.
    if (slot != nullptr && slot != &item) {
        slot->Unequip();
    }
    slot = &item;
    item.Equip();
    ++recalcs;
}

void FakeOwner::Drop(IItemImpl*& slot) {
    slot = nullptr;
    ++recalcs;
}

void RecordingCommands::RunCalls() {
    // The calls run in the order added, whatever their times, and stay listed, so a second request
    // repeats them.
    for (auto& call : calls) {
        call.first();
    }
}
