// The seals that act when an actor's action ends.

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/ActorWorld.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemImpl.h"
#include "script/enums/OrbType.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kWearPercent = 10;
constexpr int kBurnOutPercent = 20;
// The cause fields of a death by the Danger seal.
constexpr int kDangerCause = 16;

// A worn weapon or shield that wear may dull: equipped and not protected.
CEquipmentImpl* Wearable(IItemImpl* piece) {
    if (piece == nullptr || piece->HasFlag(ItemFlag::Protected)) {
        return nullptr;
    }
    // The result is also null when the piece is not a CEquipmentImpl, so callers need a single
    // null test.
    return dynamic_cast<CEquipmentImpl*>(piece);
}

int Percent(IActorWorld& world) {
    // The result runs from 0 to 99, so comparing it with < 10 succeeds for ten of the hundred
    // values.
    return static_cast<int>(world.GetRandom().Next() % 100);
}

}  // namespace

// The seals act in a fixed order: wear, Danger, Burnout, then the level seals. An actor already at
// 0 hit points, or on a stronghold floor, skips them all.
void CActor::ApplyTurnEndSeals() {
    IActorWorld& world = GetActorWorld();
    if (status_.hitPoints == 0 || world.IsStrongholdFloor()) {
        return;
    }
    // The roll stands last in the condition, so no random number is drawn unless the wear seal is
    // active.
    if (!HasOrb(SlotAll, eOrbType::AntiDeterioration) && HasOrb(SlotAll, eOrbType::Weakening) &&
        Percent(world) < kWearPercent) {
        CEquipmentImpl* weapon = Wearable(equipment_[SlotWeapon]);
        CEquipmentImpl* shield = Wearable(equipment_[SlotShield]);
        CEquipmentImpl* worn = weapon != nullptr ? weapon : shield;
        // A second draw is made only when both pieces can wear, and an odd result picks the
        // shield. With one candidate that piece is taken, and with none worn stays null.
        if (weapon != nullptr && shield != nullptr && world.GetRandom().Next() % 2 != 0) {
            worn = shield;
        }
        // The correction stops at its lowest value rather than wrapping round.
        if (worn != nullptr && worn->SetCorrection(worn->Correction() - 1)) {
            RecalcStats();
        }
    }
    if (HasOrb(SlotAll, eOrbType::Danger)) {
        // The loss can kill: from 1 hit point the actor reaches 0, and the death is queued if a
        // turn order exists.
        SetHitpoint(status_.hitPoints - 1);
        if (status_.hitPoints == 0) {
            ChangeMotion(status_.facing);
            if (ITurnOrder* turns = CurrentTurnOrder()) {
                DeadInfo death;
                death.victim = this;
                death.visible = world.IsInSight(GetCellPosition()) ? 1 : 0;
                death.attackKind = kDangerCause;
                death.attackId = eOrbType::Danger;
                turns->AddDeadInfo(death);
            }
            // Leaving here keeps a dead actor from pushing a burn-out or a level change.
            return;
        }
    }
    if (HasOrb(SlotAll, eOrbType::Burnout) && Percent(world) < kBurnOutPercent) {
        GetActorActions().PushBurnOut(*this);
        // With fewer than two hit points left, the level seals below are skipped for this turn.
        if (status_.hitPoints < 2) {
            return;
        }
    }
    const bool happy = HasOrb(SlotAll, eOrbType::Happiness);
    const bool miserable = HasOrb(SlotAll, eOrbType::Misery);
    // Holding both seals cancels out, as does holding neither; otherwise the level moves by one.
    if (happy != miserable) {
        GetActorActions().PushLevelChange(*this, happy ? 1 : -1);
    }
}
