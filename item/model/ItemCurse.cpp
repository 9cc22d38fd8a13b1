// The curse roll of an item made for a floor.

#include "item/equipment/Equipment.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"

void IItemImpl::RollCurse() {
    const ItemServices& services = GetItemServices();
    if (!CanBeCursed() || category_ == eItemCategory::Food || category_ == eItemCategory::Drug ||
        services.random == nullptr || !services.curseRate) {
        return;
    }
    const int rate = services.curseRate();
    if (rate <= 0) {
        return;
    }
    Talos::Random::ITalosRandomGenerator& random = *services.random;
    if (static_cast<int>(random.Next() % 100) >= rate) {
        return;
    }
    flags_ |= ItemFlag::Cursed;
    if (auto* piece = dynamic_cast<CEquipmentImpl*>(this)) {
        // A correction c is drawn again between c / 2 and −c.
        const int correction = piece->Correction();
        piece->SetCorrection(random.NextInt(correction / 2, -correction));
    }
}
