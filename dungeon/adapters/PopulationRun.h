#pragma once
// What the floor population asks of the dungeon run, answered by the visit: its record and route
// (the shop debt and the theft flag are the record's, saved with it), the player's statistics, the
// message log and the sound effects. Once the action queue is attached, what it
// queues goes onto it: the events (a cell's, the stairs', an item's taking) as event actions, the
// theft's cut-in, the judgement, and the thief chase as an action whose presentation changes the
// floor's enemies (each with the target effect on its cell) and shows the new guard robots.
//
// Game thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "actor/ActorWorld.h"
#include "dungeon/population/PopulationServices.h"
#include "rules/event/EventImpl.h"

class CActionManager;
class CCommandController;
class CDungeon;
class IEventHost;
class IGameServices;

class VisitPopulationRun final : public IPopulationRun {
public:
    // The game and the visit outlive this.
    VisitPopulationRun(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    // A new floor: no debt.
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
    bool IsHeavy() const override;
    // The theft is a flag of the floor in the run record: saved with a suspended floor, cleared
    // with the floor, and the same bit the actors read.
    bool IsTheft() const override;
    void SetTheft() override;
    int ShopDebt() const override;
    void SetShopDebt(int debt) override;
    void SetMonsterHouseRow(int row) override;
    // The current player character's money total.
    void AddMoneyEarned(int amount) override;
    void StartTheftMusic() override;
    void WriteLog(const std::string& text) override;
    void PlaySound(int soundEffect) override;
    void QueueCutIn(int cutIn, int voice) override;
    void QueueJudgement(IGameObj& player) override;
    void QueueChase(std::function<void()> chase) override;
    void QueueEvent(IGameObj& who, int kind, int parameter) override;
    bool QueueCellEvent(IGameObj& who, TaPoint cell) override;
    void QueueTakeItemEvent(IGameObj& item, IGameObj& actor) override;
    void ClearPlayerTurnFlag() override;
    // Within the chase's presentation a deferred change; otherwise at once.
    void QueueChangeInto(IGameObj& actor, int rank, int level, int type) override;
    // Only within the chase's presentation: the object shows once the presentation reaches it.
    void ShowTargetEffect(IGameObj& object) override;

    // The chase action's operation: runs the queued chase into the action's commands.
    bool PresentChase(CCommandController& commands, IGameObj* who);

private:
    // Pushes the event's action for the actor; false without an event, host or actor.
    bool PushEvent(IGameObj& who, std::unique_ptr<IEventImpl> event);

    // Dungeon 1 is the first whose runs take partners along.
    static constexpr int kFirstPartnerDungeon = 2;
    static constexpr int kTheftMusic = 9;
    static constexpr int kFirstShopVoice = 1523;
    static constexpr int kLastShopVoice = 1536;
    static constexpr std::uint16_t kTheftFloorFlag = IActorWorld::kShopTheft;

    IGameServices& game_;
    CDungeon& dungeon_;
    IEventHost* events_ = nullptr;
    CActionManager* actions_ = nullptr;
    std::function<void()> chase_;
    // The chase action's commands while its chase runs.
    CCommandController* chaseCommands_ = nullptr;
};
