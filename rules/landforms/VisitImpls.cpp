/*
 * Lets the player or another actor use a feature by walking onto it, after which the feature is
 * removed by an appended command. The shrine and the resting spot answer only to the player and
 * stay in place when they have nobody to help; the flower bed goes under any actor. Only the
 * resting spot has an age, which is saved and can also end it.
 */
#include "rules/landforms/VisitImpls.h"

#include <cstdlib>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "landform/Landform.h"
#include "map/DungeonMap.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformOutside.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ActorEnums.h"
#include "talos/Random/RandomGenerator.h"

using namespace LandformReactions;

namespace {

constexpr int kRestSound = 36;
constexpr int kRestHitKind = 12;
constexpr int kRestAttackId = 348;

// Null for items and for actors other than the player, so callers need a single test.
CActor* PlayerOf(IGameObj* who) {
    CActor* actor = AsActor(who);
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player ? actor : nullptr;
}

// Empty when the feature is on no map.
std::vector<CActor*> Partners(const CLandform& feature) {
    std::vector<CActor*> partners;
    if (const CDungeonMap* map = feature.GetMap()) {
        for (IGameObj* member : map->GetParty()) {
            if (CActor* partner = AsActor(member)) {
                partners.push_back(partner);
            }
        }
    }
    return partners;
}

void SizeGround(CLandform& feature) {
    feature.GroundTrack().drawWidth = 110;
    feature.GroundTrack().drawHeight = 110;
}

}  // namespace

void CShrineImpl::SetupAppearance() {
    GetOwner().StandingTrack().drawWidth = 110;
    GetOwner().StandingTrack().drawHeight = 110;
}

bool CShrineImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* player = PlayerOf(who);
    if (player == nullptr) {
        return false;
    }
    std::vector<CActor*> fallen;
    for (CActor* partner : Partners(GetOwner())) {
        if (partner->GetStatus().hitPoints == 0) {
            fallen.push_back(partner);
        }
    }
    // The shrine is kept for later when nobody has fallen; this also keeps the remainder below
    // from dividing by zero.
    if (fallen.empty()) {
        return false;
    }
    CActor* revived = fallen[GetActorWorld().GetRandom().Next() % fallen.size()];
    GetLandformOutside().PushRevive(*revived, *player, kReviveDelay);
    if (CDungeonMap* map = GetOwner().GetMap()) {
        map->ClearTransitMarks();
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

void CRelaxationSpotImpl::SetupAppearance() {
    SizeGround(GetOwner());
    age_ = 0;
}

void CRelaxationSpotImpl::Serialize(Serializer& out) const {
    out.WriteU32(age_);
}

bool CRelaxationSpotImpl::Deserialize(Deserializer& in) {
    // The age takes four bytes here and is unsigned, so no negative value has to be caught.
    if (in.Remaining() < 4) {
        return false;
    }
    age_ = in.ReadU32();
    return true;
}

bool CRelaxationSpotImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* player = PlayerOf(who);
    if (player == nullptr) {
        return false;
    }
    const TaPoint at = player->GetCellPosition();
    bool restored = false;
    for (CActor* partner : Partners(GetOwner())) {
        const TaPoint cell = partner->GetCellPosition();
        // Diagonals count as beside: with the player at 5,5 a partner at 6,4 is restored, one at
        // 7,5 is not.
        if (std::abs(cell.x - at.x) <= 1 && std::abs(cell.y - at.y) <= 1) {
            commands.Append(new CCmdCallFunction(RunnableMethod<CRelaxationSpotImpl, CActor*>::Create(
                                                     this, &CRelaxationSpotImpl::Restore, partner),
                                                 0));
            restored = true;
        }
    }
    if (!restored) {
        return true;  // the spot waits for the party to gather
    }
    // The player is restored only together with at least one partner. These commands call back
    // into this object, so the removal is appended after them.
    commands.Append(new CCmdCallFunction(
        RunnableMethod<CRelaxationSpotImpl, CActor*>::Create(this, &CRelaxationSpotImpl::Restore, player),
        0));
    PlaySound(commands, kRestSound);
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

void CRelaxationSpotImpl::Restore(CActor* actor) {
    if (actor == nullptr) {
        return;
    }
    ActorStatus& status = actor->GetStatus();
    if (status.hitPoints < status.maxHitPoints) {
        // Heals just the missing points: 32 of 50 gives a heal of 18.
        ApplyFixedHealAndLog(actor, nullptr, kRestHitKind, kRestAttackId,
                             status.maxHitPoints - status.hitPoints);
    }
    // The test uses the current values, but the base is what gets set; RecalcPower then derives
    // the current power from it.
    if (status.power < status.maxPower) {
        actor->SetPower(status.baseMaxPower);
        actor->RecalcPower();
    }
    actor->GetConditions().CureAilments();
    if (status.category == eActorCategory::Player) {
        actor->SetFullness(status.maxFullness);
    }
}

bool CRelaxationSpotImpl::OnTurnPassed(CCommandController&, IGameObj*) {
    if (++age_ < kLifetime) {
        return false;
    }
    // At age 200 a random draw either starts another 200 rounds or removes the spot, so it may
    // last 200, 400 or more rounds.
    if (GetActorWorld().GetRandom().NextBool()) {
        age_ = 0;
    } else {
        RemoveNow(GetOwner());
    }
    return false;
}

void CFlowerBedImpl::SetupAppearance() {
    SizeGround(GetOwner());
}

bool CFlowerBedImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    // An item landing here leaves the flowers standing.
    if (AsActor(who) == nullptr) {
        return false;
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}
