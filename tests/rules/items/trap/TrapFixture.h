#pragma once
// A floor for the trap tests: the battle fixture's map, queue and log, the trap classes registered,
// and a trap world that hands actions to the real queue and records what reaches the run.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "item/model/ItemFactory.h"
#include "rules/items/trap/TrapImpl.h"
#include "rules/items/trap/TrapWorld.h"
#include "support/BattleFixtures.h"

class RecordingTrapWorld : public ITrapWorld {
public:
    explicit RecordingTrapWorld(CActionManager& queue) : queue_(queue) {}
    bool IsFixedMap() const override { return fixedMap; }
    bool IsNormalFloor() const override { return normalFloor; }
    void Push(CAction* action) override { queue_.Push(action); }
    void PushParallel(CAction* action) override { queue_.PushParallel(action); }
    IGameObj* CreateEffect(std::string_view sprite, const TrapSpritePlace&) override {
        sprites.emplace_back(sprite);
        return nullptr;
    }
    void RequestNextFloor() override { ++nextFloors; }
    void RaiseLevel(CActor* actor) override { raised.push_back(actor); }
    void BlowOut(CActor& actor, int direction, int) override { blown.push_back({&actor, direction}); }
    const std::vector<EnemyRow>* FloorEnemies() const override { return &enemyRows; }
    int MaxEnemyCount() const override { return maxEnemies; }
    int EradicatedType() const override { return eradicated; }
    CActor* SpawnEnemy(int type, int, int, TaPoint cell) override {
        return spawn ? spawn(type, cell) : nullptr;
    }
    void SpawnEnemyAnywhere(int type, int level) override { descended.push_back({type, level}); }
    void AddEnemyRow(int percent, int type, int level) override {
        addedRows.push_back({percent, type, level});
    }
    void StopMusic() override { music.push_back(-1); }
    void PlayFloorMusic(int id) override { music.push_back(id); }
    void PlayPulse() override { ++pulses; }
    int FloorNumber() const override { return floorNumber; }
    bool TakeFloorStateBit(int bit) override {
        const bool clear = (stateBits & bit) == 0;
        stateBits |= bit;
        return clear;
    }
    bool CollectsPartners() const override { return collectsPartners; }
    bool HasRecordedActor(int type) const override { return type == recordedType; }
    void SpawnPartnerCandidate(int type) override { candidates.push_back(type); }
    void EarnMoney(int amount) override { earned += amount; }
    int UseTagCharges(IItemImpl& tag, int count) override {
        int& left = tagCharges[&tag];
        left = std::max(0, left - count);
        return left;
    }
    void ReleaseKeeper(CActor& actor) override { released.push_back(&actor); }

    bool fixedMap = false;
    bool normalFloor = true;
    int nextFloors = 0;
    std::vector<std::string> sprites;
    std::vector<CActor*> raised;
    std::vector<std::pair<CActor*, int>> blown;
    std::vector<EnemyRow> enemyRows;
    int maxEnemies = 20;
    int eradicated = -1;
    // Makes the enemy a summoning trap calls; none refuses every call.
    std::function<CActor*(int type, TaPoint cell)> spawn;
    std::vector<std::pair<int, int>> descended;
    std::vector<std::array<int, 3>> addedRows;
    std::vector<int> music;
    int pulses = 0;
    int floorNumber = 3;
    int stateBits = 0;
    bool collectsPartners = false;
    int recordedType = -1;
    std::vector<int> candidates;
    int earned = 0;
    std::map<IItemImpl*, int> tagCharges;
    std::vector<CActor*> released;

private:
    CActionManager& queue_;
};

// While it stands, the factory can make neither the item of the kind nor the junk that stands in for
// a kind that cannot be made; it puts both classes back at its end.
class UnmakeableItem {
public:
    UnmakeableItem(int category, int kind, ItemConstructor restore);
    ~UnmakeableItem();
    UnmakeableItem(const UnmakeableItem&) = delete;
    UnmakeableItem& operator=(const UnmakeableItem&) = delete;

private:
    int category_;
    int kind_;
    ItemConstructor restore_;
};

class TrapTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new trap of the kind lying on the cell.
    CTrapImpl& Lay(int kind, TaPoint cell);
    // The floor item that holds the trap.
    CItem& FloorItemOf(CTrapImpl& trap);
    // The actor steps on the trap; the queue plays until idle.
    void Step(CTrapImpl& trap, CActor& actor, bool forced = false);
    // The trap fires on the victim; its list plays to its end.
    void Fire(CTrapImpl& trap, CActor& victim);
    // Whether the backlog holds the line, or a line holding the part.
    bool Logged(const std::u8string& line);
    bool LoggedPart(const std::u8string& part);
    // Whether the item is still alive; only the address is compared (a removed trap is deleted).
    static bool Alive(const IItemImpl* item);

    RecordingTrapWorld trapWorld{queue};
};
