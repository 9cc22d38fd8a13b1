/*
 * Collects the items that can replace a partner's accessory or be attached to it as a skill.
 * BuildCandidates picks the owner's side or the warehouse by mode, and the Add functions append to
 * one vector in display order, sharing the same small predicates. The pointers handed back are
 * borrowed from the bags, cells and stacks they were found in, so the list has to be built again
 * once those change.
 */
#include "ui/party/PartnerEquipCandidates.h"

#include "actor/Actor.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/party/PartnerGear.h"

namespace partner_equip {
namespace {

// IsAccessory holds the null check and must run first, because IsOffered is given a reference.
bool OfferedAccessory(const IItemImpl* item) {
    return partner_gear::IsAccessory(item) && partner_gear::IsOffered(*item);
}

// The orb's kind is tested against this one accessory, so the same orb can be listed for one
// partner and left out for another.
bool AcceptedSkill(const IItemImpl* item, const IItemImpl& accessory) {
    return partner_gear::IsSkillOrb(item) && partner_gear::IsOffered(*item) && !item->HasHiddenEnemy() &&
           accessory.CanAddSeal(item->Kind());
}

bool AllowsTakingOut(const IItemImpl& item) {
    return item.Category() == eItemCategory::Sukima && HasSukimaFlags(item.Kind(), eSukimaFlags::RETRIEVE) &&
           item.Contents() != nullptr;
}

bool FloorItemQualifies(const IItemImpl* item) {
    return item != nullptr && partner_gear::IsOffered(*item) && !item->HasHiddenEnemy();
}

void AddAccessories(const Sources& sources, std::vector<IItemImpl*>& out) {
    // The worn accessory leads the list; the bag and party loops below skip it by pointer so that
    // it does not appear twice.
    if (sources.worn != nullptr && partner_gear::IsOffered(*sources.worn)) {
        out.push_back(sources.worn);
    }
    for (IItemImpl* item : sources.owner->Inventory().Items()) {
        if (OfferedAccessory(item) && item != sources.worn) {
            out.push_back(item);
        }
    }
    if (FloorItemQualifies(sources.floorItem) && OfferedAccessory(sources.floorItem)) {
        out.push_back(sources.floorItem);
    }
    for (const CActor* member : sources.party) {
        IItemImpl* worn = member->GetEquipment(SlotAmulet);
        // What a partner without hit points wears is not offered.
        if (member->GetStatus().hitPoints > 0 && worn != sources.worn && OfferedAccessory(worn)) {
            out.push_back(worn);
        }
    }
}

void AddSkills(const Sources& sources, std::vector<IItemImpl*>& out) {
    if (sources.worn == nullptr) {
        return;
    }
    const IItemImpl& accessory = *sources.worn;
    for (IItemImpl* item : sources.owner->Inventory().Items()) {
        // A fitting orb is listed itself; otherwise the item may be a container, which is searched
        // one level deep only.
        if (AcceptedSkill(item, accessory)) {
            out.push_back(item);
        } else if (AllowsTakingOut(*item) && !item->HasHiddenEnemy()) {
            for (IItemImpl* inside : item->Contents()->Items()) {
                if (AcceptedSkill(inside, accessory)) {
                    out.push_back(inside);
                }
            }
        }
    }
    if (FloorItemQualifies(sources.floorItem) && AcceptedSkill(sources.floorItem, accessory)) {
        out.push_back(sources.floorItem);
    }
}

// The warehouse's stacks and what its retrieve-able containers hold that `wanted` takes.
template <typename Wanted>
void AddStored(const StorageItemManager& storage, Wanted wanted, std::vector<IItemImpl*>& out) {
    for (const StorageDatum& entry : storage.Entries()) {
        if (wanted(entry.item)) {
            out.push_back(entry.item);
        } else if (AllowsTakingOut(*entry.item) && !entry.item->HasHiddenEnemy()) {
            for (IItemImpl* inside : entry.item->Contents()->Items()) {
                if (wanted(inside)) {
                    out.push_back(inside);
                }
            }
        }
    }
}

}  // namespace

std::vector<IItemImpl*> BuildCandidates(int mode, const Sources& sources) {
    std::vector<IItemImpl*> candidates;
    if (IsStorageMode(mode)) {
        // Stored skills need a worn accessory to test the orbs against, while stored accessories
        // need only the warehouse.
        if (sources.storage == nullptr || (mode == kStoredSkills && sources.worn == nullptr)) {
            return candidates;
        }
        if (mode == kStoredAccessories) {
            AddStored(*sources.storage, OfferedAccessory, candidates);
        } else {
            const IItemImpl& accessory = *sources.worn;
            AddStored(
                *sources.storage,
                [&accessory](const IItemImpl* item) { return AcceptedSkill(item, accessory); }, candidates);
        }
        return candidates;
    }
    if (sources.owner == nullptr) {
        return candidates;
    }
    if (mode == kAccessories) {
        AddAccessories(sources, candidates);
    } else {
        // Outside the storage modes, whatever is not kAccessories is treated as a skill list.
        AddSkills(sources, candidates);
    }
    return candidates;
}

}  // namespace partner_equip
