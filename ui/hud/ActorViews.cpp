/*
 * Copies the numbers of live actors into the plain view structures that the status panel and the
 * face strip draw from. The views are snapshots, so they have to be built again to show later
 * changes.
 */
#include "ui/hud/ActorViews.h"

#include <algorithm>

#include "actor/Actor.h"
#include "item/equipment/Equipment.h"

namespace {

// The corrected value of a worn piece, as the item model computes it; 0 for an empty slot.
int WornValue(const CActor& actor, int slot) {
    // The cast yields null both for an empty slot and for an item that is not equipment, so either
    // counts as 0.
    const auto* piece = dynamic_cast<const CEquipmentImpl*>(actor.GetEquipment(slot));
    if (piece == nullptr) {
        return 0;
    }
    return static_cast<int>(slot == SlotWeapon ? CalcWeaponAttack(actor, *piece)
                                               : CalcShieldDefense(actor, *piece));
}

}  // namespace

HudPlayer HudPlayerOf(const CActor& player) {
    const ActorStatus& status = player.GetStatus();
    HudPlayer view;
    view.type = status.type;
    view.level = status.level;
    view.experience = status.experience;
    view.hitPoints = status.hitPoints;
    view.maxHitPoints = status.maxHitPoints;
    view.fullness = status.fullness;
    view.maxFullness = status.maxFullness;
    view.power = status.power;
    view.maxPower = status.maxPower;
    view.shownCondition = player.GetConditions().GetShownCondition();
    view.attack = WornValue(player, SlotWeapon);
    view.defence = WornValue(player, SlotShield);
    // The player's status keeps the chosen barrage level in its spare byte.
    view.selectedShot = std::min<int>(status.spareByte, 3);
    // The view's size sets the count, so powerCounters must hold at least as many entries as
    // shotPoints.
    for (std::size_t k = 0; k < view.shotPoints.size(); ++k) {
        view.shotPoints[k] = status.powerCounters[k];
    }
    // Larger values are capped at 3, so the view's tactic stays within a known upper limit.
    view.tactic = std::min<int>(status.tactics, 3);
    return view;
}

FaceMember FaceMemberOf(const CActor& partner, bool hasPartyEntry) {
    const ActorStatus& status = partner.GetStatus();
    // The values are given by position, so their order must match the fields of FaceMember. The
    // tactic goes in uncapped; the strip itself leaves out the icon for one it has no picture of.
    return {status.type, status.hitPoints, status.maxHitPoints, status.tactics, hasPartyEntry};
}

int CountStanding(const std::vector<CActor*>& partners) {
    return static_cast<int>(std::count_if(partners.begin(), partners.end(), [](const CActor* partner) {
        return partner->GetStatus().hitPoints > 0;
    }));
}

// Keeps the order of the partners, because the strip takes a member's index as its column and for
// its delay when pinned. The list must hold no null pointers, and hasPartyEntry must be callable
// unless the list is empty.
std::vector<FaceMember> PartyFaces(const std::vector<CActor*>& partners,
                                   const std::function<bool(int type)>& hasPartyEntry) {
    std::vector<FaceMember> faces;
    faces.reserve(partners.size());
    for (const CActor* partner : partners) {
        faces.push_back(FaceMemberOf(*partner, hasPartyEntry(partner->GetStatus().type)));
    }
    return faces;
}
