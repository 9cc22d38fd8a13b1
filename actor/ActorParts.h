#pragma once
// The two replaceable parts of an actor: its controller (player input, partner, enemy or neutral
// decisions) and its behaviour object (the character's skills and overrides). The classes of each
// character and controller derive from these; the factories below make do-nothing parts until they
// exist. A replaced part is retired rather than deleted, because an action still in the queue may
// hold it; the action queue frees the retired parts once it is idle.

#include <cstdint>
#include <memory>

#include "actor/ActorBehavior.h"

class CActor;
class CAttackMethod;
class IActorCanvas;
class Serializer;
class Deserializer;
struct DelayedMessage;

class IActorController {
public:
    virtual ~IActorController() = default;
    // The behaviour object rebuilt its attack methods.
    virtual void OnAttackMethodsChanged() {}
    // Every frame, from the actor's update: the player's controller keeps the light of a dim floor
    // on its figure.
    virtual void UpdateSightFocus(float) {}
    // A delayed message addressed to the actor; true when handled.
    virtual bool HandleMessage(DelayedMessage&) { return true; }

    // The turns' questions. The player's controller runs each frame of its phase until it has
    // pushed an action (true); the others are asked whether they attack (1 now, in the extra
    // phase as well), move or act, each answering whether it pushed something.
    virtual bool DecidePlayerAction(float) { return true; }
    virtual int ThinkAttack() { return 0; }
    virtual bool ThinkMove() { return false; }
    virtual bool ChooseAction() { return false; }
    // The actor's turn begins.
    virtual void OnTurnStart() {}
    // Whether the actor is dashing (the player's controller): its moves then show only their last step.
    virtual bool IsDashing() const { return false; }
    // The end of the actor's action or move.
    virtual void OnTurnEnd() {}
    // The actor entered or left a room (its index).
    virtual void OnEnterRoom(int) {}
    virtual void OnLeaveRoom(int) {}
    // The party moved on to another floor.
    virtual void OnFloorChange() {}
    // The end-of-round upkeep: hunger and regeneration.
    virtual void TurnUpkeep() {}
    // Adds experience (clamped to its range); the level it reaches, the level itself unchanged.
    virtual int AddExperience(int) { return 0; }
    virtual void SetLevel(int) {}
    // Back to level 0 of the rank with everything the record gives.
    virtual void ResetStatus(int) {}
    // Raises or lowers the owner's level (its rank for an actor without levels) by the steps and logs
    // the change; bosses and a change of 0 stay as they are.
    void ChangeLevel(CActor& owner, int steps);
    // Whether a step onto an item picks it up.
    virtual bool PicksUpOnStep() const { return false; }
    // The player talks to the other actor; true when that pushed an action.
    virtual bool TalkToActor(CActor&) { return false; }
    // What the controller draws behind the figure and in front of it (the worn pieces), at the
    // actor's screen position with the clip's frame index.
    virtual void DrawBehind(IActorCanvas&, float, float, int) {}
    virtual void DrawInFront(IActorCanvas&, float, float, int) {}

    // The player's hunger counter and hunger-warning level (0 above 20 fullness, 1 at 20 or less,
    // 2 at 10 or less, 3 at 0), saved with the player.
    std::uint8_t hungerCounter = 0;
    std::uint8_t hungerWarning = 0;
};

// The controller of the actor's category; a do-nothing controller for every category until the
// controllers exist.
std::unique_ptr<IActorController> CreateActorController(CActor& actor);
// The behaviour object of the actor's type: the character's class (rules/behavior/CharacterFactory.cpp).
std::unique_ptr<IActorBehavior> CreateActorBehavior(CActor& actor);

// Keeps a replaced part alive until FreeRetiredActorParts.
void RetireActorPart(std::unique_ptr<IActorController> controller);
void RetireActorPart(std::unique_ptr<IActorBehavior> behavior);
// An attack method a behaviour object let go of: a queued attack may still use it.
void RetireActorPart(std::unique_ptr<CAttackMethod> method);
// Frees every retired part; the action queue calls it when it has no action left.
void FreeRetiredActorParts();
// The number of parts waiting to be freed.
int CountRetiredActorParts();
