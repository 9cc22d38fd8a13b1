#pragma once
// What the floor population asks of the dungeon run, answered by the visit: its record and route,
// the message log and the sound effects. The theft and the shop debt live here for the floor. The
// events it queues (a cell's, the stairs', an item's taking) go onto the action queue as event
// actions once the events' host is attached. The other presentations it queues (cut-ins,
// judgement, chase, the deferred change) wait for their actions' wiring: they do nothing yet, and
// the chase runs at once.
//
// Game thread only.

#include <memory>

#include "dungeon/event/EventImpl.h"
#include "dungeon/population/PopulationServices.h"

class CActionManager;
class CDungeon;
class CGameManager;
class IEventHost;

class VisitPopulationRun final : public IPopulationRun {
public:
    // The game and the visit outlive this.
    VisitPopulationRun(CGameManager& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    // A new floor: no theft, no debt.
    void ResetFloor();
    // The host the events are made with and the queue their actions go to (both outlive this;
    // null: no event is queued).
    void AttachEvents(IEventHost* events, CActionManager* actions) {
        events_ = events;
        actions_ = actions;
    }

    int DungeonIndex() const override;
    int FloorIndex() const override;
    int FirstPartnerDungeon() const override { return kFirstPartnerDungeon; }
    bool IsSoloRoute() const override;
    bool CollectsPartners() const override;
    bool IsSkinDive() const override;
    int RouteMimicRate() const override;
    int EradicatedType() const override;
    bool SharesTactics() const override;
    bool IsHeavy() const override { return false; }
    bool IsTheft() const override { return theft_; }
    void SetTheft() override { theft_ = true; }
    int ShopDebt() const override { return debt_; }
    void SetShopDebt(int debt) override { debt_ = debt; }
    void SetMonsterHouseRow(int row) override;
    void AddMoneyEarned(int) override {}
    void StartTheftMusic() override;
    void WriteLog(const std::string& text) override;
    void PlaySound(int soundEffect) override;
    void QueueCutIn(int, int) override {}
    void QueueJudgement(IGameObj&) override {}
    void QueueChase(std::function<void()> chase) override { chase(); }
    void QueueEvent(IGameObj& who, int kind, int parameter) override;
    bool QueueCellEvent(IGameObj& who, TaPoint cell) override;
    void QueueTakeItemEvent(IGameObj& item, IGameObj& actor) override;
    void ClearPlayerTurnFlag() override {}
    void QueueChangeInto(IGameObj&, int, int, int) override {}
    void ShowTargetEffect(IGameObj&) override {}

private:
    // Pushes the event's action for the actor; false without an event, host or actor.
    bool PushEvent(IGameObj& who, std::unique_ptr<IEventImpl> event);

    // Dungeon 1 is the first whose runs take partners along.
    static constexpr int kFirstPartnerDungeon = 2;
    static constexpr int kTheftMusic = 9;

    CGameManager& game_;
    CDungeon& dungeon_;
    IEventHost* events_ = nullptr;
    CActionManager* actions_ = nullptr;
    bool theft_ = false;
    int debt_ = 0;
};
