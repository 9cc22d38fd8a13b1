/*
 * Turns each question or order of the population into calls on the CActor behind the object, its
 * status, conditions, inventory or controller. It holds no state of its own, so changes are seen
 * by the next question. An actor may have no controller, and the calls that need one then skip
 * that step.
 */
#include "dungeon/adapters/PopulationActors.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "actor/DamagePopup.h"
#include "actor/ExperienceTable.h"
#include "item/carry/Inventory.h"
#include "map/EventRecord.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PlayerController.h"
#include "rules/character/Guard.h"
#include "script/enums/DungeonEnums.h"
#include "talos/InputSystem/VirtualKey.h"

namespace {

constexpr std::uint32_t kMaxJoiningExperience = 2660000;
constexpr int kStepOverButton = 6;

// The cast is unchecked: callers must pass only objects that are CActor, as any other type would
// be undefined behaviour.
CActor& AsActor(IGameObj& actor) {
    return static_cast<CActor&>(actor);
}
const CActor& AsActor(const IGameObj& actor) {
    return static_cast<const CActor&>(actor);
}

}  // namespace

int ActorPopulationServices::TypeOf(const IGameObj& actor) const {
    return AsActor(actor).GetStatus().type;
}

IGuardDuty* ActorPopulationServices::GuardDutyOf(IGameObj& actor) const {
    // Null for an actor whose implementation is not a Guard, so callers can use the result as a
    // test.
    return dynamic_cast<Guard*>(ActorImplOf(AsActor(actor)));
}

int ActorPopulationServices::CategoryOf(const IGameObj& actor) const {
    return AsActor(actor).GetStatus().category;
}

int ActorPopulationServices::HitPoints(const IGameObj& actor) const {
    return AsActor(actor).GetStatus().hitPoints;
}

int ActorPopulationServices::DozingRate(const IGameObj& actor) const {
    return AsActor(actor).GetStatus().dozingRate;
}

bool ActorPopulationServices::HasCondition(const IGameObj& actor, int condition) const {
    return AsActor(actor).HasCondition(condition);
}

void ActorPopulationServices::AddCondition(IGameObj& actor, int condition) {
    AsActor(actor).GetConditions().SetCondition(condition, -1);
}

void ActorPopulationServices::Face(IGameObj& actor, int direction) {
    // The mask wraps the direction into 0 to 7: 9 becomes 1 and -1 becomes 7. The same masked
    // value goes to the motion, which keeps it in step with the facing.
    AsActor(actor).GetStatus().facing = static_cast<std::uint8_t>(direction & 7);
    AsActor(actor).SetMotion(direction & 7);
}

void ActorPopulationServices::UpdateCurrentRoom(IGameObj& actor) {
    AsActor(actor).UpdateCurrentRoom();
}

void ActorPopulationServices::NotifyEnteredRoom(IGameObj& player, int room) {
    if (IActorController* controller = AsActor(player).GetController()) {
        controller->OnEnterRoom(room);
    }
}

void ActorPopulationServices::RefreshCurrentRoom(IGameObj& actor) {
    // Overwriting the recorded room first is the one difference from UpdateCurrentRoom, which
    // leaves the old value in place for the actor to work from.
    AsActor(actor).GetStatus().room = -1;
    AsActor(actor).UpdateCurrentRoom();
}

void ActorPopulationServices::SetCategory(IGameObj& actor, int category) {
    AsActor(actor).SetCategory(category);
}

// A stronghold gives level 1 whatever the floor; elsewhere the level is the floor number, at least
// 1, so floor 0 gives 1 and floor 12 gives 12. Without a controller the level stays, and the
// experience is taken from the level the actor already has.
void ActorPopulationServices::SetUpPartnerLevel(IGameObj& object, int floorNumber, bool stronghold,
                                                bool joining) {
    CActor& actor = AsActor(object);
    IActorController* controller = actor.GetController();
    if (stronghold) {
        if (controller != nullptr) {
            controller->SetLevel(1);
        }
    } else if (controller != nullptr) {
        controller->SetLevel(std::max(floorNumber, 1));
    }
    // The experience follows the level set, so that the first experience gained counts up from it.
    ActorStatus& status = actor.GetStatus();
    status.experience = ExperienceOfLevel(status.level);
    if (joining) {
        // Only the experience is capped; the level set above is not lowered with it.
        status.experience = std::min(status.experience, kMaxJoiningExperience);
    }
    // The stats must be recalculated before the hit points are filled, since the new maximum is
    // read from the status.
    actor.RecalcStats();
    actor.SetHitpoint(actor.GetStatus().maxHitPoints);
}

int ActorPopulationServices::Tactic(const IGameObj& actor) const {
    return AsActor(actor).GetStatus().tactics;
}

void ActorPopulationServices::SetTactic(IGameObj& actor, int tactic) {
    // The status holds one byte, so a tactic must lie in 0 to 255.
    AsActor(actor).GetStatus().tactics = static_cast<std::uint8_t>(tactic);
}

void ActorPopulationServices::SetPartnerEvent(IGameObj& actor) {
    auto event = std::make_unique<EventRecord>();
    event->type = eEventType::Partner;
    event->mode = 0;
    actor.SetEvent(0, std::move(event));
}

void ActorPopulationServices::RemoveEvent(IGameObj& actor) {
    // Index 0 is the one SetPartnerEvent writes to, so this also clears the partner event.
    actor.SetEvent(0, nullptr);
}

void ActorPopulationServices::RebuildAs(IGameObj& actor, int type) {
    AsActor(actor).ChangeType(type, false);
}

void ActorPopulationServices::ResetOnBase(IGameObj& object) {
    CActor& player = AsActor(object);
    // Conditions and controller status are reset before RecalcStats, and the hit points are filled
    // last from the resulting maximum.
    player.GetConditions().ClearAll();
    if (IActorController* controller = player.GetController()) {
        controller->ResetStatus(1);
    }
    player.RecalcStats();
    player.SetHitpoint(player.GetStatus().maxHitPoints);
}

std::vector<IItemImpl*> ActorPopulationServices::BagItems(const IGameObj& actor) const {
    return AsActor(actor).Inventory().Items();
}

bool ActorPopulationServices::AddToBag(IGameObj& actor, IItemImpl& item) {
    CInventory& bag = AsActor(actor).Inventory();
    // A full bag is refused before AddItem is tried. False means that the item was not added, so
    // the caller still has to deal with it.
    return !bag.IsFull() && bag.AddItem(&item) != nullptr;
}

bool ActorPopulationServices::CarriesOrb(const IGameObj& actor, int orb) const {
    return AsActor(actor).Inventory().CarriesOrb(orb);
}

void ActorPopulationServices::ShowMoneyPopup(IGameObj& actor, int amount) {
    AsActor(actor).AddPopup(PopupMoney, amount, 0);
}

bool ActorPopulationServices::IsStepOverHeld(const IGameObj&) const {
    // The actor is ignored, as the button belongs to the installed keys; without keys the answer
    // is false.
    Talos::InputSystem::TaVirtualKey* keys = GetBehaviorServices().keys;
    return keys != nullptr && keys->IsDown(kStepOverButton);
}

void ActorPopulationServices::SetBuyPrompt(IGameObj& player) {
    // The cast gives null for a missing controller as well as for one of another kind, and both
    // are passed over.
    if (auto* controller = dynamic_cast<CPlayerController*>(AsActor(player).GetController())) {
        controller->SetShopWarePending();
    }
}
