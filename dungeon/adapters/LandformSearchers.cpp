/*
 * Tells the digging code whether a searcher is the player and which worn pieces carry a given
 * seal; a searcher that is no actor gives false and an empty list.
 */
#include "dungeon/adapters/LandformSearchers.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ActorEnums.h"

bool VisitLandformSearchers::IsPlayer(const IGameObj& searcher) const {
    const CActor* actor = AsActor(&searcher);
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player;
}

std::vector<IItemImpl*> VisitLandformSearchers::EquipmentWithSeal(const IGameObj& searcher, int seal) const {
    std::vector<IItemImpl*> pieces;
    const CActor* actor = AsActor(&searcher);
    if (actor == nullptr) {
        return pieces;
    }
    for (const int slot : {SlotWeapon, SlotShield, SlotAmulet}) {
        IItemImpl* piece = actor->GetEquipment(slot);
        // Each slot adds its piece at most once, however often the seal is on it. With the seal on
        // weapon and amulet, the list holds the weapon, then the amulet.
        if (piece != nullptr &&
            std::find(piece->Seals().begin(), piece->Seals().end(), seal) != piece->Seals().end()) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}
