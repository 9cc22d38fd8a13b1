/*
 * Decides whom a consumable's effect reaches and whether its result waits for the picture. The
 * seal tests read the actor's suppression state first, and the reach functions gather partners
 * either from the neighbouring cells or from the map's party list. The remaining functions append
 * to the caller's command list at a given delay; for what is not seen they skip the sprite, run
 * the change or write the line at once. A caller that passes the same delay to several of them
 * keeps sprite, change and text together.
 */
#include "rules/items/effects/ConsumableEffects.h"

#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

bool SealsCount(const CActor& actor) {
    return !actor.SealsSuppressed() && HasItemDescTable(eItemCategory::Orb);
}

bool IsPartner(const CActor* actor) {
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Friend;
}

}  // namespace

bool CarriesSeal(const CActor& actor, int seal) {
    return SealsCount(actor) && actor.HasOrb(SlotAll, seal);
}

bool AmuletCarriesSeal(const CActor& actor, int seal) {
    const IItemImpl* amulet = actor.Amulet();
    // Suppression is tested before the amulet's seals, and an empty amulet slot simply counts as
    // no seal.
    return SealsCount(actor) && amulet != nullptr &&
           (amulet->HasSeal(seal) || amulet->HasEffectiveSeal(seal));
}

int CountCarriedSeal(const CActor& actor, int seal) {
    return actor.SealsSuppressed() ? 0 : actor.CountOrb(SlotAll, seal);
}

std::vector<CActor*> PartnersAround(const CActor& actor) {
    std::vector<CActor*> partners;
    const CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint at = actor.GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    // A floor without a map and a position without a cell both end here with an empty list.
    if (cell == nullptr) {
        return partners;
    }
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        const CCell* next = cell->GetNeighbour(static_cast<eDirectionType::Value>(d));
        // The lookup yields null for a missing neighbour, and IsPartner turns null away, so map
        // edges and empty cells need no branch of their own.
        CActor* occupant = next != nullptr ? AsActor(next->GetOccupant(eGameObjType::Actor)) : nullptr;
        if (IsPartner(occupant)) {
            partners.push_back(occupant);
        }
    }
    return partners;
}

std::vector<CActor*> PartyNear(const CActor& actor) {
    std::vector<CActor*> members;
    const CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return members;
    }
    for (IGameObj* member : map->GetParty()) {
        CActor* partner = AsActor(member);
        // The actor can be in the party list itself and must not receive its own share. Unlike
        // PartnersAround, nothing here asks for the Friend category.
        if (partner != nullptr && partner != &actor &&
            map->IsNear(actor.GetCellPosition(), partner->GetCellPosition(), 1)) {
            members.push_back(partner);
        }
    }
    return members;
}

std::vector<CActor*> WideRangeReach(const CActor& actor, int seals) {
    if (seals < 1) {
        return {};
    }
    // Seals beyond the second widen nothing: 2 and 5 give the same reach.
    return seals == 1 ? PartnersAround(actor) : PartyNear(actor);
}

void PushEffectOn(CCommandController& commands, const IGameObj& object, int type, float dy, float delay) {
    if (!IsSeen(object)) {
        return;
    }
    if (IGameObj* effect = CreateEffectOn(object, type, 2, 50, dy)) {
        commands.Append(new CCmdPlayOneShotEffect(effect, delay));
    }
}

void ApplyWhenShown(CCommandController& commands, bool shown, Delegator* call, float delay) {
    if (shown) {
        commands.Append(new CCmdCallFunction(call, delay));
        return;
    }
    // On this path no command takes over the call, so it is owned here and deleted once it has
    // run.
    std::unique_ptr<Delegator> now(call);
    now->Run();
}

void ReportWhenShown(CCommandController& commands, bool shown, const std::string& line, float delay) {
    if (shown) {
        commands.Append(new CCmdLogMessage(line, delay, false));
    } else {
        PostMessage(line, false);
    }
}
