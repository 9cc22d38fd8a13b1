#pragma once
// Who acts when on a floor. A round hands every active actor action points by its speed (100 a
// point-hundred), lets the player act, gives fast actors an extra attack, lets the others move and
// then act, and ends with per-actor upkeep, the terrain features' turns, the delayed messages, the
// removal of the dead and the floor's own upkeep. After each batch of actions it works through the
// consequences: deaths, terrain features stepped on and off, the player's step onto an item and a
// cell event, reactions, moved and acted actors. The dungeon run calls Step once per frame while a
// floor is played.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "rules/action/TurnQueue.h"
#include "world/TurnOrder.h"

class CActor;
class CGameObjManager;
class CLandform;
class DelayedMessageQueue;
class ITurnFloor;

// The floor's turn order: the current one (CurrentTurnOrder) from its making until it ends or another
// manager is made.
class TurnManager : public ITurnOrder {
public:
    enum ePhase : int { RoundStart = 0, PlayerPhase, ExtraActionPhase, MovePhase, ActionPhase, RoundEnd };
    // Handler answers besides the next phase.
    static constexpr int kWait = -1;
    static constexpr int kAgain = 6;
    static constexpr int kDone = 7;
    static constexpr int kFloorEnd = 8;  // + the bit number of a game flag

    // The objects, the queue and the messages outlive the manager; the game flags (eGameFlags)
    // are read from `gameFlags`, which may be null.
    TurnManager(CGameObjManager& objects, ITurnQueue& queue, DelayedMessageQueue* messages,
                const std::uint32_t* gameFlags);
    ~TurnManager() override;
    TurnManager(const TurnManager&) = delete;
    TurnManager& operator=(const TurnManager&) = delete;

    // The floor's terrain features, items and cell events (null: none); it outlives the manager.
    void SetFloor(ITurnFloor* floor) { floor_ = floor; }
    // Per floor: a fresh floor starts in the round start with turn 0, a resumed one in the player's
    // phase with the saved turn count.
    void Init(bool resumed, int savedTurns);
    // One frame: −1 while the floor goes on, 0..7 the bit of the game flag that ends it.
    int Step(float dt);

    // The next active actor after `after` (from the head for null) with more than n actions.
    CActor* NextActor(const CActor* after, int n) const;
    // Puts the actor among those that moved this phase; an actor that does not float and stands on
    // a trap also waits for the trap, else one a terrain feature under it reacts to waits for the
    // feature. True when it waits for either.
    bool QueueSteppedActor(CActor& actor) override;
    // The terrain feature on the actor's cell that reacts to it: not to a floating actor unless the
    // feature catches floaters, nor (unless in Mochel form) to a player whose amulet ignores the
    // ground by chance or to a partner whose amulet keeps its bearings; null for none.
    CLandform* GetTriggeredLandform(CActor& actor) const;
    void AddDeadInfo(const DeadInfo& death) override;
    void QueueReaction(const TurnReaction& reaction) override;
    void ClearSpeedPoints() override;
    // Needs the floor's delayed-message queue; false without one.
    bool PostCallLater(std::int32_t target, int turns, std::unique_ptr<Delegator> call) override;

    int GetTurnCount() const override { return turnCount_; }
    int GetPhase() const { return phase_; }
    const std::vector<DeadInfo>& GetDeaths() const { return deaths_; }

private:
    // The consequences of a batch, worked through sub-phase by sub-phase: −1 wait, 1 again, 2 done.
    enum class Resolution { AfterMove, AfterAction };

    int RunPhase(float dt);
    int DoRoundStart(float dt);
    int DoPlayerPhase(float dt);
    int DoExtraActionPhase(float dt);
    int DoMovePhase(float dt);
    int DoActionPhase(float dt);
    int DoRoundEnd(float dt);

    // Waits for the queue's presentation: true once nothing is left (the queue cleared).
    bool Presented(float dt);
    // Runs the resolution until it finishes: kWait, kDone or a floor-ending code.
    int Resolve(Resolution kind, float dt);
    int ResolveDeaths(float dt);
    // Every actor's behaviour object forgets a target among the dead; a character may take a death
    // off the list (a body carried away).
    void ForgetTargets(std::vector<DeadInfo>& deaths);
    int ResolveReactions(float dt);
    // Takes the actors off the queue one by one, those still controlled acting (`act` answers
    // whether they did), each act's presentation waited for and its deaths settled.
    int WorkThrough(std::deque<CActor*>& actors, const std::function<bool(CActor&)>& act, float dt);
    // Each actor waiting on a trap sets it off; a trap that sends the party away ends the floor.
    int ResolveTraps(float dt);
    int ResolveActors(std::deque<CActor*>& actors, bool moved, float dt);
    // The terrain features under the actors that stepped onto them react.
    int ResolveLandforms(float dt);
    // The player's step, once it moved: onto the item of its cell, or (cellEvent) onto its event.
    int ResolvePlayerStep(bool cellEvent, float dt);
    // The terrain feature of the cell the actor left reacts to its going.
    void StepOffLandform(CActor& actor);
    void TellLandformsOfDeaths(const std::vector<DeadInfo>& deaths);
    // Every terrain feature's per-turn reaction is queued.
    void PassLandformTurns();
    // After an entry of a sub-phase acted: waits for its presentation, then settles the deaths it
    // caused.
    int SettleEntry(float dt);
    void ResetResolution();
    // The resolution's queues emptied and its counters reset.
    void EndResolution();
    // The first floor-ending game flag among the mask as a handler answer, or 0.
    int FloorEnding(std::uint32_t mask) const;
    CActor* Player() const;
    bool IsActive(const CActor* actor) const;
    // Spends one action and starts the actor's turn.
    void StartTurn(CActor& actor);
    // The next actor with more than n actions after the current one (through the remembered next
    // actor when the current one left the turns); refreshes the remembered one.
    void Advance(int n);
    // The current actor while it can act again, else the next one.
    void StayOrAdvance();
    bool IsStepped(const CActor* actor) const;

    CGameObjManager& objects_;
    ITurnQueue& queue_;
    DelayedMessageQueue* messages_;
    const std::uint32_t* gameFlags_;
    ITurnFloor* floor_ = nullptr;
    CActor* current_ = nullptr;
    CActor* next_ = nullptr;
    int turnCount_ = 0;
    int phase_ = RoundStart;
    int previousPhase_ = -1;
    int step_ = 0;
    bool noWait_ = true;
    bool playerMoved_ = false;
    bool waiting_ = false;

    int subPhase_ = 0;
    int subStep_ = 0;
    int deathStep_ = 0;
    std::deque<CActor*> acted_;
    std::deque<CActor*> stepped_;
    std::deque<CActor*> onLandform_;
    std::deque<CActor*> onTrap_;
    std::deque<TurnReaction> reactions_;
    std::vector<DeadInfo> deaths_;
};
