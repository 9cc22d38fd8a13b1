#pragma once
// What filling a floor, its special rooms, its shop and its party asks of the actors and of the
// dungeon run. The actor code and the run controller answer; the floor population holds no knowledge
// of their classes.

#include <functional>
#include <string>
#include <vector>

#include "talos/Primitive/Point.h"

class IGameObj;
class IGuardDuty;
class IItemImpl;

// The actors as the population sees them.
class IPopulationActors {
public:
    virtual ~IPopulationActors() = default;
    virtual int TypeOf(const IGameObj& actor) const = 0;
    // The shop-guard duty of a guard actor; null for any other actor.
    virtual IGuardDuty* GuardDutyOf(IGameObj& actor) const = 0;
    virtual int CategoryOf(const IGameObj& actor) const = 0;
    virtual int HitPoints(const IGameObj& actor) const = 0;
    // The percentage of new creatures of the type that doze off.
    virtual int DozingRate(const IGameObj& actor) const = 0;
    virtual bool HasCondition(const IGameObj& actor, int condition) const = 0;
    // Gives the condition (eConditionType) with its default parameter.
    virtual void AddCondition(IGameObj& actor, int condition) = 0;
    // Turns the actor to the direction and sets its motion to it.
    virtual void Face(IGameObj& actor, int direction) = 0;
    // Looks up the room of the actor's cell and tells its controller of leaving and entering.
    virtual void UpdateCurrentRoom(IGameObj& actor) = 0;
    // The player's controller hears that the player entered the room from the room it is in.
    virtual void NotifyEnteredRoom(IGameObj& player, int room) = 0;
    // Forgets the current room first, then updates it.
    virtual void RefreshCurrentRoom(IGameObj& actor) = 0;
    // Makes the actor of the category (eActorCategory); a new controller when it changed.
    virtual void SetCategory(IGameObj& actor, int category) = 0;
    // Level floorNumber, its experience (limited to 0..2660000 when joining) and full hit points; on a
    // base floor the controller's level 1.
    virtual void SetUpPartnerLevel(IGameObj& actor, int floorNumber, bool stronghold, bool joining) = 0;
    // The standing order byte the progress record keeps for a partner.
    virtual int Tactic(const IGameObj& actor) const = 0;
    virtual void SetTactic(IGameObj& actor, int tactic) = 0;
    // The partner's accessory kept in storage: equipped, or put back.
    virtual void GiveAccessory(IGameObj& actor) = 0;
    virtual void ReturnAccessory(IGameObj& actor) = 0;
    // The partner event (kind 20, mode 0) of a recruitable character, and its removal.
    virtual void SetPartnerEvent(IGameObj& actor) = 0;
    virtual void RemoveEvent(IGameObj& actor) = 0;
    // Rebuilds the actor as the type (behaviour object, status, clips, texture, stats, attack methods,
    // voice and motion); nothing when it already is of the type.
    virtual void RebuildAs(IGameObj& actor, int type) = 0;
    // The player on the base: conditions cleared, level 1, temporary values reset, the database
    // record applied, stats recomputed and hit points full.
    virtual void ResetOnBase(IGameObj& player) = 0;
    // The items in the bag, in bag order (at most 20).
    virtual std::vector<IItemImpl*> BagItems(const IGameObj& actor) const = 0;
    // Detaches the item from where it lies and appends it to the bag; false for a full bag.
    virtual bool AddToBag(IGameObj& actor, IItemImpl& item) = 0;
    // Whether the actor carries the orb kind as an item, a seal or inside a container.
    virtual bool CarriesOrb(const IGameObj& actor, int orb) const = 0;
    // A money pop-up with the amount over the actor.
    virtual void ShowMoneyPopup(IGameObj& actor, int amount) = 0;
    // The player controller's step-over button (virtual button 6) is held.
    virtual bool IsStepOverHeld(const IGameObj& player) const = 0;
    // The player controller asks to buy when the player moves on.
    virtual void SetBuyPrompt(IGameObj& player) = 0;
};

// The dungeon run as the population sees it: its indexes, route, run flags and counters, the
// message log and sounds, and the actions it queues.
class IPopulationRun {
public:
    virtual ~IPopulationRun() = default;
    virtual int DungeonIndex() const = 0;
    virtual int FloorIndex() const = 0;
    // The first dungeon index whose runs take partners along.
    virtual int FirstPartnerDungeon() const = 0;
    // The route record of the current dungeon.
    virtual bool IsSoloRoute() const = 0;
    virtual bool CollectsPartners() const = 0;
    virtual bool IsSkinDive() const = 0;
    virtual int RouteMimicRate() const = 0;
    // The actor type the run has eradicated; negative for none.
    virtual int EradicatedType() const = 0;
    // New partners copy the player's standing order.
    virtual bool SharesTactics() const = 0;
    // Items cannot be picked up.
    virtual bool IsHeavy() const = 0;
    virtual bool IsTheft() const = 0;
    virtual void SetTheft() = 0;
    virtual int ShopDebt() const = 0;
    virtual void SetShopDebt(int debt) = 0;
    virtual void SetMonsterHouseRow(int row) = 0;
    // The money earned total of the run's statistics (saturating).
    virtual void AddMoneyEarned(int amount) = 0;
    // The theft's music (BGM 9, kept as the current one) with the shop voices 1523 … 1536 stopped.
    virtual void StartTheftMusic() = 0;
    virtual void WriteLog(const std::string& text) = 0;
    virtual void PlaySound(int soundEffect) = 0;
    // Queued actions, built by the run's own factories.
    virtual void QueueCutIn(int cutIn, int voice) = 0;
    virtual void QueueJudgement(IGameObj& player) = 0;
    // The thief chase, run when the presentation reaches it.
    virtual void QueueChase(std::function<void()> chase) = 0;
    // The event action of an event record (kind, parameter) for the object.
    virtual void QueueEvent(IGameObj& who, int kind, int parameter) = 0;
    // The cell's own event, when its mode is OnCell; false otherwise.
    virtual bool QueueCellEvent(IGameObj& who, TaPoint cell) = 0;
    // The take-item event of a floor item object, when it has one, queued for the actor.
    virtual void QueueTakeItemEvent(IGameObj& item, IGameObj& actor) = 0;
    // The player's room-dash guide (bit 0x10 of its turn state) goes off, as at the start of its turn.
    virtual void ClearPlayerTurnFlag() = 0;
    // A deferred actor change into (rank, level, type) with the target effect on its cell.
    virtual void QueueChangeInto(IGameObj& actor, int rank, int level, int type) = 0;
    // The target effect on the object's cell.
    virtual void ShowTargetEffect(IGameObj& object) = 0;
};
