/*
 * Works on whatever enters the swamp's cell and, at the end of a round, on an actor still standing
 * there. Actors that step in go through Affect, which splits party members from the rest; items go
 * to SwallowItem. For a seen actor the lines, effects and recomputing are appended as commands and
 * so follow one another, while for an unseen one the values are recomputed at once. stepper_ keeps
 * an actor from being affected twice in the round it arrived, and settled_ keeps items from
 * sinking until a first round has passed.
 */
#include "rules/landforms/PoisonswampImpl.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformOutside.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/Random/RandomGenerator.h"

using namespace LandformReactions;

namespace {

constexpr int kHitKind = 12;
constexpr int kStrengthenAttack = 386;
constexpr int kDryUpChance = 10;
constexpr int kPoisonSound = 21;
// The number is the points lost, not the power left.
const char* const kPowerLostLine = "%sはちからが<color = 255, 130, 140>%d</color>さがった！";
const char* const kAttackUpLine = "%sは攻撃力があがった！";
const char* const kAttackDownLine = "%sは攻撃力がさがった！";
// Takes two names: the item that fell in, then what it became.
const char* const kTurnedLine = "%sは%sになってしまった！";
const char* const kSankLine = "%sは毒沼にしずんでいった";

bool IsStrengthenedType(int type) {
    return type == 31 || type == 66;
}

// Immunity spares a party member entirely; an actor outside the party with this type still gets
// the attack-up line in ChangeAttack.
bool IsImmune(const CActor& actor) {
    return actor.GetStatus().type == CPoisonswampImpl::kImmuneType;
}

bool IsOriented(const CActor& actor) {
    return actor.CountEquipmentOrb(eOrbType::Orientation, SlotAll) > 0;
}

// Defer takes a plain function with one pointer, so this and the next three functions wrap the
// member calls that have to wait for their turn among the commands.
void RecalcAttackOf(CActor* actor) {
    actor->RecalcAttack();
}

void RecalcPowerOf(CActor* actor) {
    actor->RecalcPower();
}

void DryUp(CPoisonswampImpl* swamp) {
    swamp->MaybeDryUp();
}

void RemoveSwamp(CPoisonswampImpl* swamp) {
    swamp->Remove();
}

void DropOn(TaPoint cell, IItemImpl* item) {
    GetLandformOutside().PushDrop(cell, *item);
}

// Appends the call behind the commands already there. The argument is kept as a pointer until
// then, so the object must still exist when the command runs.
template <typename Arg>
void Defer(CCommandController& commands, void (*call)(Arg*), Arg* argument) {
    commands.Append(new CCmdCallFunction(RunnableFunctoin<Arg*>::Create(call, argument), 0));
}

// Strong, then Strengthening; with the picture or at once.
void Strengthen(CCommandController& commands, CActor& actor, bool seen) {
    for (int condition : {eConditionType::Strong, eConditionType::Strengthening}) {
        if (seen) {
            ApplyDamageWithCommands(commands, nullptr, &actor, kHitKind, kStrengthenAttack, condition, -1, 0,
                                    false, false);
        } else {
            ApplyDamageAndLog(nullptr, &actor, kHitKind, kStrengthenAttack, condition, -1, false);
        }
    }
}

}  // namespace

void CPoisonswampImpl::SetupAppearance() {
    GetOwner().GroundTrack().drawWidth = 110;
    GetOwner().GroundTrack().drawHeight = 110;
    stepper_ = nullptr;
    settled_ = false;
}

void CPoisonswampImpl::Remove() {
    // The cell is read before the swamp leaves the map, and the actor recomputes only afterwards,
    // so that its attack no longer counts the swamp under it.
    const TaPoint cell = GetOwner().GetCellPosition();
    if (CDungeonMap* map = GetOwner().GetMap()) {
        map->RemoveObject(GetOwner());
    }
    CActor* standing = ActorOn(cell);
    if (standing != nullptr && !IsPartyMember(*standing)) {
        standing->RecalcAttack();
    }
}

void CPoisonswampImpl::MaybeDryUp() {
    // A remainder of 9 removes the swamp, 10 leaves it.
    if (GetActorWorld().GetRandom().Next() % 100 < kDryUpChance) {
        Remove();
    }
}

void CPoisonswampImpl::PushPoisonEffect(CCommandController& commands, const CActor& actor) {
    PlayEffectOver(commands, actor, eEffectType::Curse, 1.8f, 65, 1);
    PlaySound(commands, kPoisonSound);
}

void CPoisonswampImpl::WeakenPartyMember(CActor& actor, CCommandController& commands) {
    if (!IsPartyMember(actor) || IsImmune(actor)) {
        return;
    }
    const bool isPlayer = actor.GetStatus().category == eActorCategory::Player;
    // The protecting orb differs: Antibody for the player, Healthy for a partner. The Mochel
    // condition cancels either protection.
    const int guard = isPlayer ? eOrbType::Antibody : eOrbType::Healthy;
    if (!actor.HasCondition(eConditionType::Mochel) && actor.HasOrb(SlotAmulet, guard)) {
        return;
    }
    const int power = actor.GetStatus().basePower;
    // Takes one point, or more when power stands above its base maximum: 8 of 8 becomes 7, but 10
    // of 8 becomes 8. Power of 1 or less gives 1, which the next test turns into no change and no
    // line.
    const int weakened = power <= 1 ? 1 : std::min<int>(actor.GetStatus().baseMaxPower, power - 1);
    if (weakened >= power) {
        return;
    }
    // The base value changes now in both cases; for a seen actor only the recomputing waits until
    // the line and the effect have been appended.
    actor.SetPower(weakened);
    const std::string line = Line(kPowerLostLine, actor.GetDisplayName(), power - weakened);
    if (!IsSeen(actor)) {
        Log(line);
        actor.RecalcPower();
        return;
    }
    Say(commands, true, line);
    PushPoisonEffect(commands, actor);
    Defer(commands, &RecalcPowerOf, &actor);
}

bool CPoisonswampImpl::ChangeAttack(CCommandController& commands, CActor& actor) {
    if (IsPartyMember(actor)) {
        return false;
    }
    const int type = actor.GetStatus().type;
    // Chooses only the wording. The attack itself changes in RecalcAttack, at once or deferred.
    const bool raised = type == kImmuneType || IsStrengthenedType(type);
    const std::string line = Line(raised ? kAttackUpLine : kAttackDownLine, actor.GetDisplayName());
    if (!IsSeen(actor)) {
        Log(line);
        actor.RecalcAttack();
        return true;
    }
    Say(commands, true, line);
    PushPoisonEffect(commands, actor);
    Defer(commands, &RecalcAttackOf, &actor);
    return true;
}

bool CPoisonswampImpl::Affect(CCommandController& commands, CActor& actor, bool seen) {
    if (IsPartyMember(actor)) {
        // Returning here also skips the chance to dry up, so a protected party member never wears
        // the swamp out by stepping in.
        if (IsOriented(actor) || IsImmune(actor)) {
            return false;
        }
        if (IsStrengthenedType(actor.GetStatus().type)) {
            Strengthen(commands, actor, seen);
        } else {
            WeakenPartyMember(actor, commands);
        }
    } else if (!ChangeAttack(commands, actor)) {
        return false;
    }
    // An unseen actor has nothing to wait for, so the roll is made directly; for a seen one it is
    // deferred, or the swamp could vanish before its effect was shown.
    if (!seen) {
        MaybeDryUp();
        return false;
    }
    PushPoisonEffect(commands, actor);
    Defer(commands, &DryUp, this);
    return true;
}

bool CPoisonswampImpl::SwallowItem(CCommandController& commands, IGameObj& itemObject) {
    // The object must be a floor item, which OnSteppedOn has checked.
    IItemImpl* item = AsItemObject(&itemObject)->Content();
    if (!settled_ || item == nullptr || item->Category() == eItemCategory::Stair) {
        return false;
    }
    IItemImpl* poison = nullptr;
    // The random generator is asked only for drugs; other items sink without using up a draw.
    if (item->Category() == eItemCategory::Drug && GetActorWorld().GetRandom().NextBool()) {
        poison = NewItem(eItemCategory::Drug, eDrugType::PoisonDrink);
    }
    // The display names are put into the line before the old item's destruction is appended.
    Say(commands, true,
        poison != nullptr ? Line(kTurnedLine, item->BuildDisplayName(), poison->BuildDisplayName())
                          : Line(kSankLine, item->BuildDisplayName()));
    DestroyItemLater(commands, itemObject, 0);
    if (poison != nullptr) {
        // The swamp goes before the poison is dropped, so the new item does not land in it and
        // sink in turn. This path removes the swamp for certain, where a sunken item only gives it
        // a chance to dry up.
        Defer(commands, &RemoveSwamp, this);
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<TaPoint, IItemImpl*>::Create(&DropOn, GetOwner().GetCellPosition(), poison), 0));
    } else {
        Defer(commands, &DryUp, this);
    }
    return true;
}

bool CPoisonswampImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    if (AsItemObject(who) != nullptr) {
        return SwallowItem(commands, *who);
    }
    CActor* actor = AsActor(who);
    if (actor == nullptr) {
        return false;
    }
    // Remembered even when the actor turns out to be immune, so OnTurnPassed leaves it alone this
    // round.
    stepper_ = actor;
    return Affect(commands, *actor, IsSeen(*actor));
}

bool CPoisonswampImpl::OnSteppedOff(CCommandController&, IGameObj* who) {
    CActor* actor = AsActor(who);
    if (actor != nullptr && !IsPartyMember(*actor)) {
        actor->RecalcAttack();
    }
    return false;
}

bool CPoisonswampImpl::OnTurnPassed(CCommandController& commands, IGameObj*) {
    CActor* standing = ActorOn(GetOwner().GetCellPosition());
    bool presented = false;
    // Passes over an actor that arrived this round, one that floats, and a party member with the
    // Orientation orb. An actor entering in round 1 is affected by the step, then again at the end
    // of round 2 if it stays.
    if (standing != nullptr && standing != stepper_ && !standing->HasCondition(eConditionType::Float) &&
        !(IsPartyMember(*standing) && IsOriented(*standing))) {
        const bool seen = IsSeen(*standing);
        if (!IsPartyMember(*standing)) {
            // Its attack follows the swamp under it: recomputed, without a line.
            if (seen && !IsImmune(*standing)) {
                PushPoisonEffect(commands, *standing);
                Defer(commands, &RecalcAttackOf, standing);
                Defer(commands, &DryUp, this);
                presented = true;
            } else if (!seen) {
                standing->RecalcAttack();
                MaybeDryUp();
            }
        } else if (!IsImmune(*standing)) {
            if (IsStrengthenedType(standing->GetStatus().type)) {
                Strengthen(commands, *standing, seen);
            } else {
                WeakenPartyMember(*standing, commands);
            }
            if (seen) {
                PushPoisonEffect(commands, *standing);
                Defer(commands, &DryUp, this);
                presented = true;
            } else {
                MaybeDryUp();
            }
        }
    }
    // Forgotten each round, so an actor that stays is affected from the next round on; from here
    // on the swamp also takes items.
    stepper_ = nullptr;
    settled_ = true;
    return presented;
}
