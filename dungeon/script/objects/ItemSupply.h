#pragma once
// Items that floor scripts hand to actors: a new item of a kind in the actor's bag, its strength,
// charges or capacity, a curse and random seal orbs, as the extra numbers of the call ask.

#include <array>

class CActor;
class IItemImpl;
namespace Talos::Random {
class ITalosRandomGenerator;
}

// Charges of a paper tag, which the tag family sets; until one is installed a tag keeps its own.
class ITagCharges {
public:
    virtual ~ITagCharges() = default;
    virtual void SetCharges(IItemImpl& tag, int charges) = 0;
};
// The tag family's setter (null: none).
void InstallTagCharges(ITagCharges* charges);
ITagCharges* GetTagCharges();

struct SupplyRequest {
    int category = 0;
    int kind = 0;
    // The number of arguments the script passed (the id, the category and the kind count).
    int argumentCount = 3;
    // The arguments after the kind, in order; only those the count covers are read.
    std::array<int, 4> extras{};
    // Random seal orbs on weapons, shields and amulets.
    bool withOrbs = false;
};

// A new item of the request in the actor's bag, dressed as it asks. A partner takes only an
// amulet, and only while it wears none (and puts it on at once); a full bag takes nothing.
// Answers the item, or null when none was made.
IItemImpl* SupplyItem(CActor& actor, const SupplyRequest& request,
                      Talos::Random::ITalosRandomGenerator& random);

// The item becomes cursed with the percentage (0 never, 100 or more always).
void RollScriptCurse(IItemImpl& item, int percent, Talos::Random::ITalosRandomGenerator& random);
// Between none and every free seal place of the item gets a random orb it accepts (never the
// Restoration orb); nothing when no place is free.
void AddRandomOrbs(IItemImpl& item, Talos::Random::ITalosRandomGenerator& random);
