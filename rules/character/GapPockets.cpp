/*
 * Filters the carrier's bag down to the gap containers that can still take an item, without
 * changing the bag.
 */
#include "rules/character/GapPockets.h"

#include <algorithm>

#include "actor/Actor.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"

std::vector<CSukimaImpl*> OpenGapContainers(const CActor& carrier) {
    constexpr int kClosed[] = {eSukimaType::SpareSukima, eSukimaType::StorageSukima,
                               eSukimaType::MonsterSukima, eSukimaType::ShelterSukima};
    std::vector<CSukimaImpl*> open;
    for (IItemImpl* carried : carrier.Inventory().Items()) {
        auto* box = dynamic_cast<CSukimaImpl*>(carried);
        // Items that are not gap containers fail the cast and drop out; a box holding 5 of 5
        // counts as full.
        if (box != nullptr && box->Count() < box->Capacity() &&
            std::find(std::begin(kClosed), std::end(kClosed), box->Kind()) == std::end(kClosed)) {
            open.push_back(box);
        }
    }
    return open;
}
