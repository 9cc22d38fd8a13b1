#pragma once
// Actors for the tests: a small actor database loaded into the game's instance, items and bags that
// stand in for the item model, and a floor whose terrain, flags and random draws a test sets.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorItems.h"
#include "actor/ActorWorld.h"
#include "script/enums/OrbType.h"
#include "support/GameDataScripts.h"
#include "support/GameObjFakes.h"
#include "support/ScriptedRandom.h"

class FakeItem : public IActorItem {
public:
    FakeItem(int category, std::int32_t serial) : category(category), serial(serial) {}
    int GetCategory() const override { return category; }
    int CountSeal(int orb) const override { return Count(seals, orb); }
    int CountInnateSeal(int orb) const override { return Count(innate, orb); }
    std::int32_t GetSerialId() const override { return serial; }
    int GetKind() const override { return kind; }
    bool IsCursed() const override { return cursed; }
    int GetCorrection() const override { return correction; }
    int GetBaseStrength() const override { return baseStrength; }
    int GetAmount() const override { return amount; }
    bool IsInBagOf(const CActor& actor) const override { return owner == &actor; }
    void SetEquipped(bool on) override { equipped = on; }
    int CountAttachedSeals() const override;
    void AppendSeal(int orb) override;
    void RemoveFirstSeal() override;
    void RemoveSeal(int orb) override;

    int category;
    std::int32_t serial;
    // Copies per seal id, and the order they were attached in.
    std::array<int, eOrbType::MaxOrb> seals{};
    std::array<int, eOrbType::MaxOrb> innate{};
    std::vector<int> order;
    const CActor* owner = nullptr;
    bool equipped = false;
    int kind = 0;
    bool cursed = false;
    int correction = 0;
    int baseStrength = 0;
    int amount = 0;
    // The attack or defence value the item model computes for the worn item.
    float value = 0;

private:
    static int Count(const std::array<int, eOrbType::MaxOrb>& counts, int orb) {
        return orb >= 0 && orb < eOrbType::MaxOrb ? counts[static_cast<std::size_t>(orb)] : 0;
    }
};

class FakeItemModel;

class FakeBag : public IActorBag {
public:
    FakeBag(FakeItemModel& model, CActor& owner) : model_(model), owner_(owner) {}
    int Count() const override { return static_cast<int>(items_.size()); }
    IActorItem* At(int n) const override;
    bool Add(IActorItem* item) override;
    void Clear() override { items_.clear(); }
    void Save(Serializer& out) const override;
    bool Load(Deserializer& in) override;

private:
    FakeItemModel& model_;
    CActor& owner_;
    std::vector<IActorItem*> items_;
};

// Items live in the model; a bag refers to them by serial id.
class FakeItemModel : public IActorItemModel {
public:
    std::unique_ptr<IActorBag> CreateBag(CActor& owner) override {
        return std::make_unique<FakeBag>(*this, owner);
    }
    IActorItem* FindItem(std::int32_t serial) const override;
    float CalcWeaponAttack(const CActor& actor, const IActorItem& weapon) const override;
    float CalcShieldDefense(const CActor& actor, const IActorItem& shield) const override;
    void DestroyItem(CActor& owner, IActorItem& item) override;
    std::vector<const IActorItem*> destroyed;
    // A new item of the category, put into the actor's bag.
    FakeItem& Give(CActor& actor, int category);

    std::vector<std::unique_ptr<FakeItem>> items;
};

class TestWorld : public IActorWorld {
public:
    int LandformKindAt(TaPoint cell) const override;
    bool HidesNames() const override { return hidesNames; }
    int GetFloorFlags() const override { return floorFlags; }
    bool IsBossFloor() const override { return bossFloor; }
    float GetGameSpeed() const override { return gameSpeed; }
    Talos::Random::ITalosRandomGenerator& GetRandom() override { return random; }
    CActor* ActorAt(TaPoint cell) const override;
    bool IsOnMap(TaPoint cell) const override { return cell.x >= 0 && cell.y >= 0; }
    int RoomIndexAt(TaPoint cell) const override { return corridors.count({cell.x, cell.y}) != 0 ? -1 : 0; }
    bool HasStairsAt(TaPoint cell) const override { return stairs.count({cell.x, cell.y}) != 0; }
    CActor* GetPlayer() const override { return player; }
    CDungeonMap* GetMap() const override { return map; }
    bool IsMissEnabled() const override { return missEnabled; }
    int GetMoney() const override { return money; }
    void SpendMoney(int amount) override { money -= amount; }

    std::map<std::pair<int, int>, int> landforms;
    std::set<std::pair<int, int>> corridors;
    std::set<std::pair<int, int>> stairs;
    // Actors placed on cells for the neighbour counts.
    std::vector<CActor*> actors;
    CActor* player = nullptr;
    CDungeonMap* map = nullptr;
    bool missEnabled = true;
    int money = 0;
    bool hidesNames = false;
    int floorFlags = 0;
    bool bossFloor = false;
    float gameSpeed = 1.0f;
    ScriptedRandom random;
};

// The object classes of a floor that holds only actors.
class ActorClasses : public FakeClasses {
public:
    IGameObj* Construct(const GameObjCreation& creation) override;
    void SetUp(IGameObj& object, const GameObjCreation& creation) override;
    GameObjCreation Describe(const IGameObj& object) const override;
};

// Chunk i of the test database describes actor type i; the types a chunk leaves out have only the
// fallback record. Installs the fake item model and the test world for the test's length.
class ActorTest : public GameDataScripts {
protected:
    void SetUp() override;
    void TearDown() override;
    // The chunks of the database: type 0 a player and partner, 3 an enemy, 31 the swamp enemy.
    virtual std::map<int, std::string> Chunks() const;

    // A set-up actor of the type, category and level, standing on cell (1, 1).
    std::unique_ptr<CActor> Make(int type, int category, int level = 1, int rank = 0);

    FakeItemModel items;
    TestWorld world;
};
