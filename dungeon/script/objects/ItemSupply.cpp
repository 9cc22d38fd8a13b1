/*
 * Builds an item in an actor's bag for a script call and then dresses it by category. SupplyItem
 * turns away calls that cannot be met, adds the item and hands it to Dress, which picks the
 * routine for equipment, amulets, counted items or plain ones. Those routines read the extra
 * numbers by position, so one position can mean rank-ups for a sword and a curse percentage for a
 * potion. RollScriptCurse and AddRandomOrbs do the random parts for them and can be called from
 * elsewhere too. Random draws come from the generator passed in, so a changed order of steps
 * changes the results that follow from a given seed.
 */
#include "dungeon/script/objects/ItemSupply.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "actor/Actor.h"
#include "item/equipment/Equipment.h"
#include "map/Shuffle.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/Random/RandomGenerator.h"

namespace {

// Held but not owned: nothing here deletes it, so whoever installed a setter has to install null
// before destroying it.
ITagCharges* gTagCharges = nullptr;

using Random = Talos::Random::ITalosRandomGenerator;

// Whether the script passed the extra argument at position `position` (0 the first after the kind).
bool Passed(const SupplyRequest& request, int position) {
    // The id, category and kind make three arguments, so position 0 needs a count of 4 and
    // position 3 a count of 7.
    return request.argumentCount >= 4 + position;
}

// Meant for weapons and shields alone, since any category other than Weapon is looked up among the
// shields. A kind without a description, or with an empty rank list, gives false and so gets no
// levels.
bool HasRankRecords(const IItemImpl& piece) {
    const WeaponDesc* desc =
        piece.Category() == eItemCategory::Weapon ? GetWeaponDesc(piece.Kind()) : GetShieldDesc(piece.Kind());
    return desc != nullptr && !desc->ranks.empty();
}

// Rank-ups (stopping at the last stage), levels, correction and curse, then the orbs.
void DressEquipment(CEquipmentImpl& piece, const SupplyRequest& request, Random& random) {
    if (Passed(request, 0)) {
        // A request for 3 rank-ups on a piece one stage below its last does one and stops; zero or
        // a negative number does none.
        for (int i = 0; i < request.extras[0] && !piece.IsAtLastRank(); ++i) {
            piece.RankUp();
        }
    }
    if (Passed(request, 1) && request.extras[1] > 0 && HasRankRecords(piece)) {
        piece.AddLevel(request.extras[1]);
    }
    if (Passed(request, 2)) {
        // The limit is asked for after the rank-ups and levels, so it is that of the finished
        // piece. It must not be negative, as std::clamp needs its lower bound no higher than its
        // upper. With a limit of 5, a request of 9 becomes 5 and one of -9 becomes -5.
        const int limit = piece.GetMaxCorrection();
        if (piece.SetCorrection(std::clamp(request.extras[2], -limit, limit))) {
            piece.RefreshDisplayName();
        }
    }
    if (Passed(request, 3)) {
        RollScriptCurse(piece, request.extras[3], random);
    }
    if (request.withOrbs) {
        AddRandomOrbs(piece, random);
    }
}

void DressAmulet(CActor& actor, IItemImpl& amulet, const SupplyRequest& request, Random& random) {
    if (request.withOrbs) {
        AddRandomOrbs(amulet, random);
    }
    // SupplyItem has already refused a partner that wears an amulet, so the slot is free here. The
    // orbs are set before the amulet is put on.
    if (actor.GetStatus().category == eActorCategory::Friend) {
        actor.EquipAmulet(&amulet, true);
    }
    if (request.argumentCount == 5) {
        RollScriptCurse(amulet, request.extras[0], random);
    }
}

// Tags and gap containers: a count (charges, capacity), then a curse.
void DressCounted(IItemImpl& item, const SupplyRequest& request, Random& random) {
    if (Passed(request, 1)) {
        // The container is told by its class and asked first; the category is looked at just for
        // what is left.
        if (auto* container = dynamic_cast<CSukimaImpl*>(&item)) {
            container->SetCapacity(request.extras[0]);
        } else if (item.Category() == eItemCategory::Tag && gTagCharges != nullptr) {
            gTagCharges->SetCharges(item, request.extras[0]);
        }
    }
    if (Passed(request, 2)) {
        RollScriptCurse(item, request.extras[1], random);
    }
}

void Dress(CActor& actor, IItemImpl& item, const SupplyRequest& request, Random& random) {
    switch (item.Category()) {
        case eItemCategory::Weapon:
        case eItemCategory::Shield:
            if (auto* piece = dynamic_cast<CEquipmentImpl*>(&item)) {
                DressEquipment(*piece, request, random);
            }
            return;
        case eItemCategory::Amulet:
            DressAmulet(actor, item, request, random);
            return;
        case eItemCategory::Tag:
        case eItemCategory::Sukima:
            DressCounted(item, request, random);
            return;
        case eItemCategory::Food:
        case eItemCategory::Drug:
        case eItemCategory::Card:
        case eItemCategory::Orb:
        case eItemCategory::Other:
            if (request.argumentCount == 5) {
                RollScriptCurse(item, request.extras[0], random);
            }
            return;
        // Categories not named above, traps among them, stay as AddNewItem made them.
        default:
            return;
    }
}

}  // namespace

void InstallTagCharges(ITagCharges* charges) {
    gTagCharges = charges;
}

ITagCharges* GetTagCharges() {
    return gTagCharges;
}

IItemImpl* SupplyItem(CActor& actor, const SupplyRequest& request, Random& random) {
    if (actor.GetStatus().category == eActorCategory::Friend &&
        (request.category != eItemCategory::Amulet || actor.Amulet() != nullptr)) {
        return nullptr;
    }
    // Checked before anything is made, so a refusal leaves the bag as it was and draws no random
    // number.
    if (actor.Inventory().IsFull()) {
        return nullptr;
    }
    IItemImpl* item = actor.Inventory().AddNewItem(request.kind, request.category);
    if (item != nullptr) {
        Dress(actor, *item, request, random);
    }
    return item;
}

void RollScriptCurse(IItemImpl& item, int percent, Random& random) {
    // A percentage of 30 curses on rolls 1 to 30. The roll is drawn even for 0, so the generator
    // moves on by the same step whatever the percentage.
    if (percent >= random.NextInt(1, 100)) {
        item.SetFlags(ItemFlag::Cursed);
    }
}

void AddRandomOrbs(IItemImpl& item, Random& random) {
    const int free = item.SealCapacity() - static_cast<int>(item.Seals().size());
    if (free <= 0) {
        return;
    }
    // With 4 places and 1 seal set, free is 3 and between 0 and 3 orbs are wanted.
    const int wanted = random.NextInt(0, free);
    std::vector<std::int16_t> candidates;
    for (int orb = 0; orb < eOrbType::MaxOrb; ++orb) {
        if (orb != eOrbType::Restoration && item.CanAddSeal(orb)) {
            candidates.push_back(static_cast<std::int16_t>(orb));
        }
    }
    ShuffleForward(std::span<std::int16_t>(candidates), random);
    int added = 0;
    for (std::size_t i = 0; i < candidates.size() && added < wanted; ++i) {
        // An orb that was acceptable when listed may be refused once others are set, so refusals
        // are not counted and the next candidate is tried. The item can end with fewer orbs than
        // wanted if the candidates run out.
        if (item.AddSeal(candidates[i])) {
            ++added;
        }
    }
}
