#pragma once
// Actors for the tests: a small actor database loaded into the game's instance, the built item
// catalogue with both item managers, and a floor whose terrain, flags and random draws a test sets.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "item/model/PlainItem.h"
#include "script/enums/OrbType.h"
#include "support/GameDataScripts.h"
#include "support/GameObjFakes.h"
#include "support/ItemFixtures.h"
#include "support/ScriptedRandom.h"

// An amulet double for the rules that count seals: it keeps any seals it is given (capacity 20, no
// stack limits or groups, unlike the catalogue's amulets) and grants innate seals of its own, as
// the accessories' abilities do.
class SealedAmulet : public CPlainItemImpl {
public:
    SealedAmulet(std::vector<int> attached, std::vector<int> innate, int kind = 0);
    void RefreshSealCapacity() override;
    int CountEffectiveSeal(int seal) const override;
    bool HasEffectiveSeal(int seal) const override { return CountEffectiveSeal(seal) > 0; }

private:
    std::vector<int> innate_;
};

// Gives a weapon or shield exactly these attached and innate seals, as its saved record does; its
// place, flags and serial number stay, its capacity is that of its stage and level.
void SetSeals(IItemImpl& piece, const std::vector<int>& attached, const std::vector<int>& innate = {});
// Gives a weapon or shield this base attack or defence and this correction, as its saved record does.
void SetStrength(IItemImpl& piece, int base, int correction);

class TestWorld : public IActorWorld {
public:
    int LandformKindAt(TaPoint cell) const override;
    bool HidesNames() const override { return hidesNames; }
    std::string GetDisguiseName() const override { return disguiseName; }
    int GetDisguiseImage() const override { return disguiseImage; }
    int GetFloorFlags() const override { return floorFlags; }
    void RaiseFloorFlags(int bits) override { floorFlags |= bits; }
    bool IsBossFloor() const override { return bossFloor; }
    bool IsStrongholdFloor() const override { return strongholdFloor; }
    std::vector<CActor*> GetActors() const override { return actors; }
    float GetGameSpeed() const override { return gameSpeed; }
    Talos::Random::ITalosRandomGenerator& GetRandom() override { return random; }
    CActor* ActorAt(TaPoint cell) const override;
    bool IsOnMap(TaPoint cell) const override { return cell.x >= 0 && cell.y >= 0; }
    int RoomIndexAt(TaPoint cell) const override { return corridors.count({cell.x, cell.y}) != 0 ? -1 : 0; }
    bool HasStairsAt(TaPoint cell) const override { return stairs.count({cell.x, cell.y}) != 0; }
    CActor* GetPlayer() const override { return player; }
    CDungeonMap* GetMap() const override { return map; }
    bool IsInSight(TaPoint cell) const override { return unseen.count({cell.x, cell.y}) == 0; }
    bool IsMissEnabled() const override { return missEnabled; }
    int GetMoney() const override { return money; }
    void SpendMoney(int amount) override { money -= amount; }
    bool AllowsItemDrops() const override { return itemDrops; }
    const ItemRowRefs* GetFloorDropTable(int group) const override;
    void DropItem(IItemImpl& item, TaPoint) override { dropped.push_back(&item); }
    bool FindFreeLandform(int kind, TaPoint& cell) const override;
    void RemoveLandformAt(TaPoint cell) override { landforms.erase({cell.x, cell.y}); }
    int GetUnpaidTotal() const override { return unpaid; }
    int PlayVoice(int id) override {
        voices.push_back(id);
        return -1;
    }
    void ReleaseGuard(CActor& guard) override { releasedGuards.push_back(&guard); }

    std::map<std::pair<int, int>, int> landforms;
    std::set<std::pair<int, int>> corridors;
    std::set<std::pair<int, int>> stairs;
    // Cells the player does not see.
    std::set<std::pair<int, int>> unseen;
    // Actors placed on cells for the neighbour counts.
    std::vector<CActor*> actors;
    CActor* player = nullptr;
    CDungeonMap* map = nullptr;
    bool missEnabled = true;
    int money = 0;
    bool hidesNames = false;
    int floorFlags = 0;
    bool bossFloor = false;
    bool strongholdFloor = false;
    float gameSpeed = 1.0f;
    ScriptedRandom random;
    // The floor's drop tables by group (eSpawnGroup).
    std::map<int, ItemRows> dropTables;
    bool itemDrops = true;
    std::string disguiseName;
    int disguiseImage = 0;
    std::vector<IItemImpl*> dropped;
    int unpaid = 0;
    std::vector<int> voices;
    std::vector<CActor*> releasedGuards;

private:
    mutable std::map<int, ItemRowRefs> refs_;
};

// The object classes of a floor that holds only actors.
class ActorClasses : public FakeClasses {
public:
    IGameObj* Construct(const GameObjCreation& creation) override;
    void SetUp(IGameObj& object, const GameObjCreation& creation) override;
    GameObjCreation Describe(const IGameObj& object) const override;
};

// Chunk i of the test database describes actor type i; the types a chunk leaves out have only the
// fallback record. Items come from the built catalogue (the test is skipped without the build's game
// directory); the test world is installed for the test's length.
class ActorTest : public ItemWorld {
protected:
    void SetUp() override;
    void TearDown() override;
    // The chunks of the database: type 0 a player and partner, 3 an enemy, 31 the swamp enemy.
    virtual std::map<int, std::string> Chunks() const;

    // A set-up actor of the type, category and level, standing on cell (1, 1).
    std::unique_ptr<CActor> Make(int type, int category, int level = 1, int rank = 0);
    // A new catalogue item of the kind in the actor's bag.
    IItemImpl& Give(CActor& actor, int category, int kind = 0);
    // A new amulet with the seals in the actor's bag; the test owns it.
    IItemImpl& GiveAmulet(CActor& actor, std::vector<int> attached, std::vector<int> innate = {});

    TestWorld world;
    std::vector<std::unique_ptr<SealedAmulet>> amulets;
};
