/*
 * Looks up an amulet record by actor type, the player before the partners; the pointer returned
 * points into the summary itself.
 */
#include "ui/flow/ResultSummary.h"

const ItemRecord* ResultSummary::FindAmuletSummary(int actorType) const {
    const int type = actorType == 11 ? 19 : actorType;
    if (player.actorType == actorType || player.actorType == type) {
        return &player.worn[MemberSummary::kAmulet];
    }
    for (const MemberSummary& partner : partners) {
        if (partner.actorType == type) {
            return &partner.worn[MemberSummary::kAmulet];
        }
    }
    return nullptr;
}
