#pragma once
// The item tests' world: the built data's item catalogue, both item managers with a seeded random
// generator, a progress record and a captured message log; and an actor double that carries a bag.

#include <functional>
#include <string>
#include <vector>

#include "actor/ActorDatabase.h"
#include "item/carry/Inventory.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemOwner.h"
#include "item/model/ItemUse.h"
#include "persist/GameData.h"
#include "support/GameDataScripts.h"
#include "support/ScriptedRandom.h"

class CDungeonItemManager;
class StorageItemManager;

class ItemWorld : public BuiltGameData {
protected:
    void SetUp() override;
    void TearDown() override;

    CDungeonItemManager& Dungeon();
    StorageItemManager& Storage();
    // A new item for play; the test fails when none is made.
    IItemImpl& Make(int category, int kind);
    // Replaces the category's catalogue table by the "Desc" the Lua source defines.
    void ReadDesc(int category, const std::string& source);

    CountingRandom random{7};
    GameData progress;
    std::vector<std::string> log;
    std::vector<int> shopDebts;
    // The route's curse percentage.
    int curseRate = 0;
    // The enemy names a mimic shows: the game's actor database unless a test gives its own.
    std::function<std::string(int type)> enemyNames = HiddenEnemyFullName;
};

// The item world inside another test (a picture test), which sets it up and tears it down.
class EmbeddedItemWorld : public ItemWorld {
public:
    void TestBody() override {}
    using ItemWorld::Make;
    using ItemWorld::SetUp;
    using ItemWorld::TearDown;
};

// An actor as the items see it: equipment slots, a bag, barrage stocks and a status-refresh count.
class FakeOwner : public IItemOwner {
public:
    explicit FakeOwner(int actorType = 0) : actorType_(actorType) {}
    CInventory& Inventory() override { return bag; }
    int ActorType() const override { return actorType_; }
    void EquipWeapon(IItemImpl& weapon) override { Wear(weapon_, weapon); }
    void EquipShield(IItemImpl& shield) override { Wear(shield_, shield); }
    void EquipAmulet(IItemImpl& amulet) override { Wear(amulet_, amulet); }
    void UnequipWeapon() override { Drop(weapon_); }
    void UnequipShield() override { Drop(shield_); }
    IItemImpl* TakeAmulet() override;
    IItemImpl* Weapon() const override { return weapon_; }
    IItemImpl* Shield() const override { return shield_; }
    IItemImpl* Amulet() const override { return amulet_; }
    int RecalcStats() override {
        ++recalcs;
        return 0;
    }
    bool SealsSuppressed() const override { return mochel; }
    int CountEquipmentOrb(int seal) const override;
    int BarrageStock(int level) const override { return stocks[level]; }
    void SetBarrageStock(int level, int value) override { stocks[level] = value; }

    CInventory bag{*this};
    int recalcs = 0;
    bool mochel = false;
    int stocks[4] = {0, 0, 0, 0};

private:
    void Wear(IItemImpl*& slot, IItemImpl& item);
    void Drop(IItemImpl*& slot);

    int actorType_;
    IItemImpl* weapon_ = nullptr;
    IItemImpl* shield_ = nullptr;
    IItemImpl* amulet_ = nullptr;
};

// A command list that keeps what an effect appended and runs its calls on request.
class RecordingCommands : public ItemCommandList {
public:
    void AddLog(const std::string& text, float time) override { lines.push_back({text, time}); }
    void AddCall(std::function<void()> call, float time) override {
        calls.push_back({std::move(call), time});
    }
    void RunCalls();

    std::vector<std::pair<std::string, float>> lines;
    std::vector<std::pair<std::function<void()>, float>> calls;
};
