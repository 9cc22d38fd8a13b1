#pragma once
// A floor for the trap tests: the battle fixture's map, queue and log, the trap classes registered,
// and a trap world that hands actions to the real queue and records what reaches the run.

#include <string>
#include <vector>

#include "item/kinds/trap/TrapImpl.h"
#include "item/kinds/trap/TrapWorld.h"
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

    bool fixedMap = false;
    bool normalFloor = true;
    int nextFloors = 0;
    std::vector<std::string> sprites;
    std::vector<CActor*> raised;
    std::vector<std::pair<CActor*, int>> blown;

private:
    CActionManager& queue_;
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
    // Whether the item is still alive; only the address is compared (a removed trap is deleted).
    static bool Alive(const IItemImpl* item);

    RecordingTrapWorld trapWorld{queue};
};
