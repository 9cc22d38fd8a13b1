#pragma once
// The floor traps' common base: hidden until found, set off by the player's step (or forced on any
// actor by a skill or the item menu) with the kind's chance, then kept or removed by the kind's
// removal rate. A firing writes the caught line, then the kind's Fire adds its effect and
// presentation; a firing always plays as an action of the trap on the action queue.

#include <cstdint>
#include <string>

#include "item/model/ItemImpl.h"

class CActor;
class CCommandController;
class IGameObj;

class CTrapImpl : public IItemImpl {
public:
    // The chances, in percent, that a kind fires when found (or under clear sight) and when hidden,
    // and that it vanishes after firing.
    static int TriggerRate(int kind, bool foundOrClearSight);
    static int RemovalRate(int kind);

    void WriteExtra(std::span<std::uint8_t> destination) const override;
    bool ReadExtra(std::span<const std::uint8_t> source) override;
    std::size_t GetExtraSize() const override { return kExtraSize; }
    bool CopyFrom(const IItemImpl& other) override;
    bool Equals(const IItemImpl&) const override { return false; }
    std::string GetName() const override;
    std::string GetReading() const override;
    std::string GetDescription() const override;
    bool IsUndiscoveredTrap() const override { return !found_; }

    // The firing on the victim: the caught line, then the kind's effect; true when there is something
    // to present. Nothing for a victim that is not an actor.
    bool Trigger(CCommandController& commands, IGameObj* victim);
    // The trap was stepped on but did not fire: the caught line and the nothing line.
    bool TriggerNothing(CCommandController& commands, IGameObj* victim);

    // Whether a trap the actor stepped on fires.
    bool RollTrigger(const CActor& actor) const;
    // The player's step (or a forced firing on any actor): the trap is found and its firing, or the
    // non-firing, is queued. Other objects and actors that are not the player set nothing off
    // unless the firing is forced.
    void OnStepped(IGameObj& who, bool forced) override;
    void OnStruck(IGameObj& floorItem) override { RevealByStrike(floorItem); }
    // A strike at the trap's cell finds it, with its smoke when the player sees the cell.
    void RevealByStrike(IGameObj& floorItem);
    bool PlayReveal(CCommandController& commands, IGameObj* floorItem);

    bool IsFound() const { return found_; }
    void SetFound(bool found) { found_ = found; }
    bool IsForced() const { return forced_; }

protected:
    // The kind's effect on the caught actor, after the caught line; true when there is something to
    // present.
    virtual bool Fire(CCommandController& commands, CActor& victim) = 0;
    // The kind does everything at once when the player does not see the victim: the caught line then
    // goes into the log at once instead of the list.
    virtual bool ActsAtOnceUnseen() const { return false; }

    // The damage kind of every trap hit, and the attack id of the first kind (each kind adds its own).
    static constexpr int kTrapHitKind = 11;
    static constexpr int kFirstTrapAttackId = 312;

    // The victim as an actor; null for another object.
    static CActor* VictimActor(IGameObj* object);
    // The actor leaves the floor without dying (to the graveyard) and stops keeping the shop.
    static void TakeOffFloor(IGameObj* actor);
    int AttackId() const { return kFirstTrapAttackId + Kind(); }

    // The caught line "<victim> caught in <trap>", as a command at 0 s or into the log at once.
    void PushCaughtMessage(const IGameObj& victim, CCommandController& commands);
    void LogCaughtMessage(const IGameObj& victim);
    // The removal roll after a firing: a deferred removal at the end of the list, or at once.
    void QueueRemoval(CCommandController& commands);
    void RemoveNow();
    // Nothing happens: sound 40 when the victim is seen, the nothing line at 0 s, the removal roll.
    void NothingHappens(CCommandController& commands, const IGameObj& victim);
    // Writes the line into the message log at once (an unseen firing or a deferred effect).
    static void WriteLine(const std::string& line);
    // The line "nothing happened" at the delay.
    static void PushNothingMessage(CCommandController& commands, float delay);
    std::string CaughtLine(const IGameObj& victim);

private:
    static constexpr std::size_t kExtraSize = 4;

    // Whether the removal roll removes the trap (never a Warp trap; always after a forced firing).
    bool RollRemoval() const;
    void RemoveFromFloor();
    void MarkFound() { found_ = true; }

    bool found_ = false;
    bool forced_ = false;
};
