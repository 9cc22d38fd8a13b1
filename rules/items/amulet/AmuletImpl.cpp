/*
 * Builds an amulet's behaviour from its catalogue row and its own list of seals. The row gives the
 * starting seals, the capacity, the innate abilities and the base price; the list grows when items
 * are combined. CanAddSeal holds the rule for a single seal, CanCombine applies it to a whole
 * item, and CombineWith asks CanCombine before it changes anything.
 */
#include "rules/items/amulet/AmuletImpl.h"

#include <algorithm>

#include "item/model/ItemCatalogue.h"
#include "item/model/PlainItem.h"
#include "rules/items/KindTexts.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr std::uint16_t kPassingFlags = ItemFlag::Cursed | ItemFlag::Protected | ItemFlag::Frozen;

bool IsAmulet(const IItemImpl& item) {
    return item.Category() == eItemCategory::Amulet;
}

// The same test as IsCharm, for an item known only as IItemImpl. It means something for amulets
// alone, so CanCombine checks the category first.
bool IsCharmKind(int kind) {
    return kind < CAmuletImpl::kFirstAccessoryKind;
}

}  // namespace

// Null for a kind without a row; the callers then answer with no seals, 0 or -1.
const AmuletDesc* CAmuletImpl::Desc() const {
    return GetAmuletDesc(Kind());
}

bool CAmuletImpl::InitFromCatalogue() {
    // Cleared first, so that a kind without a row ends with no seals. The row's seals go in
    // directly, without asking CanAddSeal.
    MutableSeals().clear();
    if (const AmuletDesc* desc = Desc()) {
        MutableSeals().assign(desc->initialSeals.begin(), desc->initialSeals.end());
    }
    return true;
}

void CAmuletImpl::RefreshSealCapacity() {
    const AmuletDesc* desc = Desc();
    SetSealCapacity(desc == nullptr ? 0 : desc->sealCapacity);
    IItemImpl::RefreshSealCapacity();
}

// Counts the row's abilities, not the seals added later: abilities 190, 190 and 200 give 2 for
// seal 190.
int CAmuletImpl::CountEffectiveSeal(int seal) const {
    const AmuletDesc* desc = Desc();
    return desc == nullptr
               ? 0
               : static_cast<int>(std::count(desc->abilities.begin(), desc->abilities.end(), seal));
}

int CAmuletImpl::GetInnateSealCount() const {
    const AmuletDesc* desc = Desc();
    return desc == nullptr ? 0 : static_cast<int>(desc->abilities.size());
}

int CAmuletImpl::GetInnateSealAt(int index) const {
    const AmuletDesc* desc = Desc();
    if (desc == nullptr || index < 0 || index >= static_cast<int>(desc->abilities.size())) {
        return -1;
    }
    return desc->abilities[index];
}

bool CAmuletImpl::CanAddSeal(int seal) const {
    if (seal < 0) {
        return false;
    }
    // Charm kind 37 can take seal 188 if it has the AMULET flag, but not 189; accessory kind 38
    // can take 189, but not 188.
    const bool fitsGroup =
        IsCharm() ? seal < kFirstAbility && HasOrbFlags(seal, eOrbFlags::AMULET) : seal >= kFirstAbility;
    return fitsGroup && static_cast<int>(Seals().size()) < SealCapacity() && !IsSealBlocked(seal);
}

bool CAmuletImpl::CanCombine(const IItemImpl& other) const {
    if (other.Category() == eItemCategory::Orb) {
        return CanAddSeal(other.Kind());
    }
    if (IsAmulet(other) && IsCharmKind(other.Kind()) != IsCharm()) {
        return false;
    }
    // One fitting seal is enough, and each is tested against the present state: with one free
    // slot, two fitting seals both pass.
    if (std::any_of(other.Seals().begin(), other.Seals().end(),
                    [this](std::int16_t seal) { return CanAddSeal(seal); })) {
        return true;
    }
    // An amulet whose seals do not fit may still pass its state over.
    return IsAmulet(other) && other.HasFlag(kPassingFlags);
}

bool CAmuletImpl::CombineWith(IItemImpl& other) {
    // A hidden enemy is refused here and not in CanCombine, so CanCombine may say yes to an item
    // that this call turns down.
    if (other.HasHiddenEnemy() || !CanCombine(other)) {
        return false;
    }
    if (other.Category() == eItemCategory::Orb) {
        AddSeal(other.Kind());
    } else {
        for (const std::int16_t seal : other.Seals()) {
            AddSeal(seal);
        }
    }
    // Cursed passes over as it stands, without asking CanBeCursed.
    SetFlags(other.Flags() & kPassingFlags);
    return true;
}

bool CAmuletImpl::CopyFrom(const IItemImpl& other) {
    return IsAmulet(other) && IItemImpl::CopyFrom(other);
}

std::string CAmuletImpl::GetDisplayName() const {
    return ShownKindName(*this);
}

std::string CAmuletImpl::GetName() const {
    return KindName(Category(), Kind());
}

std::string CAmuletImpl::GetReading() const {
    return ShownReading(*this);
}

std::string CAmuletImpl::GetDescription() const {
    return ShownDescription(*this);
}

int CAmuletImpl::Price(bool buy) const {
    const AmuletDesc* desc = Desc();
    if (desc == nullptr) {
        return 0;
    }
    auto price = static_cast<int>(buy ? desc->buyPrice : desc->sellPrice);
    for (const std::int16_t seal : Seals()) {
        if (const OrbDesc* orb = GetOrbDesc(seal)) {
            price += static_cast<int>(buy ? orb->buyPrice : orb->sellPrice);
        }
    }
    // The flags act once on the sum of the row and its seals: 1000 with orbs of 200 and 300 goes
    // in as 1500.
    return FlaggedPrice(price);
}

int CAmuletImpl::GetBuyPrice() const {
    return Price(true);
}

int CAmuletImpl::GetSellPrice() const {
    return Price(false);
}
