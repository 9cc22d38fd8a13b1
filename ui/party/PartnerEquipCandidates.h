#pragma once
// What the partner equipment list offers, cursed and frozen items left out: for the accessory the
// worn one first, the special amulets of the owner's bag, the one lying on the owner's cell and
// those the other standing partners wear; for a skill the orbs the worn accessory accepts, from the
// owner's bag, from its gap containers that let items be taken out, and lying on its cell.

#include <span>
#include <vector>

class CActor;
class IItemImpl;

namespace partner_equip {

enum Mode : int { kAccessories = 0, kSkills = 1 };

struct Sources {
    const CActor* owner = nullptr;
    IItemImpl* worn = nullptr;
    // The item on the owner's cell; null when none or when the floor's items cannot be taken.
    IItemImpl* floorItem = nullptr;
    // The floor's partners; the one whose accessory is worn is passed over.
    std::span<CActor* const> party;
};

std::vector<IItemImpl*> BuildCandidates(int mode, const Sources& sources);

}  // namespace partner_equip
