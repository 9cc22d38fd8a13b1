#include "rules/character/Corlis.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/character/Characters.h"
#include "rules/character/Morvanne.h"
#include "script/enums/ActorEnums.h"

void Corlis::SetupAttackMethods() {
    AddBasicStrike(*this);
}

bool Corlis::OnDying() {
    if (map_ == nullptr) {
        return true;
    }
    const TaPoint at = owner_.GetCellPosition();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const CCell* cell = map_->GetCell(at.x + dx, at.y + dy);
            const CActor* neighbour =
                cell != nullptr ? AsActor(cell->GetOccupant(eGameObjType::Actor)) : nullptr;
            auto* hermit = neighbour != nullptr && neighbour->GetStatus().type == eActorType::Morvanne
                               ? dynamic_cast<Morvanne*>(ActorImplOf(*neighbour))
                               : nullptr;
            if (hermit != nullptr && hermit->TryReviveJiangShi(owner_)) {
                return false;
            }
        }
    }
    return true;
}
