#pragma once
// What the partner equipment list offers, cursed and frozen items left out: for the accessory the
// worn one first, the special amulets of the owner's bag, the one lying on the owner's cell and
// those the other standing partners wear; for a skill the orbs the worn accessory accepts, from the
// owner's bag, from its gap containers that let items be taken out, and lying on its cell. At the
// base the same come from the warehouse's stacks and its containers instead (the storage modes).

#include <span>
#include <vector>

class CActor;
class IItemImpl;
class StorageItemManager;

namespace partner_equip {

enum Mode : int { kAccessories = 0, kSkills = 1, kStoredAccessories = 2, kStoredSkills = 3 };

inline bool IsStorageMode(int mode) {
    return mode == kStoredAccessories || mode == kStoredSkills;
}
inline bool IsAccessoryMode(int mode) {
    return mode == kAccessories || mode == kStoredAccessories;
}

struct Sources {
    const CActor* owner = nullptr;
    IItemImpl* worn = nullptr;
    // The item on the owner's cell; null when none or when the floor's items cannot be taken.
    IItemImpl* floorItem = nullptr;
    // The floor's partners; the one whose accessory is worn is passed over.
    std::span<CActor* const> party;
    // The warehouse, where the list may switch to its storage modes; null: the bag modes alone.
    const StorageItemManager* storage = nullptr;
};

std::vector<IItemImpl*> BuildCandidates(int mode, const Sources& sources);

}  // namespace partner_equip
