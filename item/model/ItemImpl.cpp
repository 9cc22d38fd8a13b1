/*
 * Holds the state and rules common to all items: kind, flags, seals, hidden enemy, price
 * adjustments and identification. SetKind is the way into use: it stores the kind, clears
 * everything else and fills the item from the catalogue. The seal methods work on one ordered list
 * that RefreshSealCapacity cuts back to the item's capacity. What is known about a kind, and the
 * name a player gave it, lies with the dungeon item manager, which may be absent, so each use
 * tests for null.
 */
#include "item/model/ItemImpl.h"

#include <algorithm>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

bool IsEquipment(int category) {
    return category == eItemCategory::Weapon || category == eItemCategory::Shield;
}

// The orb flag a seal needs to sit on the category, 0 for the categories without that rule.
std::uint32_t RequiredOrbFlag(int category) {
    switch (category) {
        case eItemCategory::Weapon:
            return eOrbFlags::WEAPON;
        case eItemCategory::Shield:
            return eOrbFlags::SHIELD;
        default:
            return 0;
    }
}

}  // namespace

IItemImpl::~IItemImpl() {
    // The derived part is already destroyed here, so a virtual call made by Reset reaches no
    // override in a derived class.
    Reset();
}

bool IItemImpl::SetKind(int kind, int category) {
    if (category >= eItemCategory::MaxItem || kind < 0 || kind >= GetItemKindCount(category)) {
        return false;
    }
    // Stored before the steps below so that they run for the new kind. If the catalogue step then
    // fails, the item keeps the new kind but is otherwise reset; the range check above leaves it
    // untouched.
    category_ = static_cast<std::int16_t>(category);
    kind_ = static_cast<std::int16_t>(kind);
    Reset();
    if (!InitFromCatalogue()) {
        return false;
    }
    RefreshSealCapacity();
    AfterCreate();
    RefreshDisplayName();
    return true;
}

// Only forgets the owner and does not call its GiveUp, so an item still lying in a holder has to
// be taken out first.
void IItemImpl::Reset() {
    flags_ = 0;
    sealCapacity_ = 0;
    location_ = ItemLocation::None;
    owner_ = nullptr;
    ResetExtra();
    seals_.clear();
    serialId_ = -1;
    displayName_.clear();
}

void IItemImpl::SetHiddenEnemy(int type, int level) {
    hiddenEnemyType_ = static_cast<std::int16_t>(type);
    hiddenEnemyLevel_ = static_cast<std::int16_t>(level);
}

void IItemImpl::ResetExtra() {
    // -1 stands for no hidden enemy.
    hiddenEnemyType_ = -1;
    hiddenEnemyLevel_ = -1;
}

void IItemImpl::SetSealCapacity(int capacity) {
    // Clamped before the cast, since a larger number would wrap in the byte. Seals beyond a
    // lowered capacity stay until RefreshSealCapacity runs.
    sealCapacity_ = static_cast<std::uint8_t>(std::clamp(capacity, 0, kMaxSealCapacity));
}

// Repairs as well as checks: flags that do not fit the category are cleared and negative seals
// removed, while a bad kind, too many seals or a seal unfit for the equipment gives false. The
// repairs made before a failure remain.
bool IItemImpl::Validate() {
    if (category_ < 0 || category_ >= eItemCategory::MaxItem || kind_ < 0 ||
        kind_ >= GetItemKindCount(category_) || sealCapacity_ > kMaxSealCapacity) {
        return false;
    }
    // Only the low eight flags survive: 0x0123 becomes 0x0023.
    flags_ &= 0x00FF;
    const std::uint16_t unknown = ItemFlag::Unidentified | ItemFlag::Unappraised;
    if (category_ == eItemCategory::Amulet) {
        flags_ &= ~unknown;
    } else if (!IsEquipment(category_)) {
        flags_ &= ~(unknown | ItemFlag::Equipped);
    }
    if (HasHiddenEnemy()) {
        flags_ &= ~ItemFlag::Equipped;
    }
    // Counted before the negative entries are removed, so they take up capacity here too.
    if (seals_.size() > sealCapacity_) {
        return false;
    }
    std::erase_if(seals_, [](std::int16_t seal) { return seal < 0; });
    const std::uint32_t needed = RequiredOrbFlag(category_);
    return needed == 0 || std::all_of(seals_.begin(), seals_.end(),
                                      [needed](std::int16_t seal) { return HasOrbFlags(seal, needed); });
}

// Place, owner, serial id and display name are left alone, so the target stays where it is and
// keeps its identity.
bool IItemImpl::CopyFrom(const IItemImpl& other) {
    if (other.category_ != category_ || other.kind_ != kind_) {
        return false;
    }
    flags_ = other.flags_;
    sealCapacity_ = other.sealCapacity_;
    hiddenEnemyType_ = other.hiddenEnemyType_;
    hiddenEnemyLevel_ = other.hiddenEnemyLevel_;
    seals_ = other.seals_;
    return true;
}

bool IItemImpl::Equals(const IItemImpl& other) const {
    // Seals are compared in order: {3, 5} and {5, 3} are not equal.
    return category_ == other.category_ && kind_ == other.kind_ && sealCapacity_ == other.sealCapacity_ &&
           seals_ == other.seals_ && flags_ == other.flags_ && hiddenEnemyType_ == other.hiddenEnemyType_ &&
           hiddenEnemyLevel_ == other.hiddenEnemyLevel_;
}

bool IItemImpl::AddSeal(int seal) {
    if (!CanAddSeal(seal)) {
        return false;
    }
    seals_.push_back(static_cast<std::int16_t>(seal));
    RefreshSealCapacity();
    return true;
}

void IItemImpl::RefreshSealCapacity() {
    if (seals_.size() > sealCapacity_) {
        // Cuts from the end, so the seals added first are the ones kept.
        seals_.resize(sealCapacity_);
    }
}

int IItemImpl::CountSeal(int seal) const {
    return static_cast<int>(std::count(seals_.begin(), seals_.end(), seal));
}

bool IItemImpl::IsHeavy() const {
    return HasSeal(eOrbType::Heavy) || HasEffectiveSeal(eOrbType::Heavy) || HasSeal(eOrbType::WeightUp) ||
           HasEffectiveSeal(eOrbType::WeightUp);
}

void IItemImpl::RemoveSealAt(int position) {
    if (position < 0 || position >= static_cast<int>(seals_.size())) {
        return;
    }
    seals_.erase(seals_.begin() + position);
    RefreshSealCapacity();
}

void IItemImpl::RemoveSeal(int seal) {
    const auto found = std::find(seals_.begin(), seals_.end(), seal);
    if (found != seals_.end()) {
        // Removes the first match only: taking 4 from {4, 7, 4} leaves {7, 4}.
        seals_.erase(found);
    }
    RefreshSealCapacity();
}

// Skips CanAddSeal and the item's own capacity and stops only at the general maximum. Seals above
// the item's capacity are lost at the next RefreshSealCapacity, for instance when another seal is
// removed.
void IItemImpl::AppendSeal(int seal) {
    if (seals_.size() < static_cast<std::size_t>(kMaxSealCapacity)) {
        seals_.push_back(static_cast<std::int16_t>(seal));
    }
}

bool IItemImpl::IsSealBlocked(int seal) const {
    const OrbDesc* row = GetOrbDesc(seal);
    if (row == nullptr) {
        return true;
    }
    // Exclusion is read from the row of the new seal alone; the rows of the seals already present
    // are not consulted.
    const auto excluded = [row](int other) {
        return std::find(row->excludedSeals.begin(), row->excludedSeals.end(), other) !=
               row->excludedSeals.end();
    };
    if (std::any_of(seals_.begin(), seals_.end(), excluded)) {
        return true;
    }
    // With a limit of 2, a third copy is blocked. Innate seals do not count towards the limit,
    // though they do take part in the exclusion below.
    if (row->stackLimit > 0 && CountSeal(seal) >= row->stackLimit) {
        return true;
    }
    for (int i = 0; i < GetInnateSealCount(); ++i) {
        if (excluded(GetInnateSealAt(i))) {
            return true;
        }
    }
    return false;
}

bool IItemImpl::CanSell() const {
    if (IsForSale() || category_ == eItemCategory::Trap || category_ == eItemCategory::Power ||
        category_ == eItemCategory::Newspaper || category_ == eItemCategory::Stair) {
        return false;
    }
    return GetSellPrice() > 0;
}

// The halving comes first, so the surcharge is never halved: 501 on an item both cursed and
// protected gives 250, then 1250.
int IItemImpl::FlaggedPrice(int price) const {
    if (HasFlag(ItemFlag::Cursed)) {
        price /= 2;
    }
    if (HasFlag(ItemFlag::Protected)) {
        price += 1000;
    }
    return price;
}

bool IItemImpl::ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const {
    hit.hitPercent = formulas.HitChance(*this);
    // Tested before the category, so a cursed drug or tag also hits, for 1 damage. When the result
    // is false, only the hit chance has been set.
    if (HasFlag(ItemFlag::Cursed)) {
        hit.damage = 1;
        return true;
    }
    if (category_ == eItemCategory::Drug || category_ == eItemCategory::Tag) {
        return false;
    }
    hit.damage = formulas.Damage(*this);
    return true;
}

bool IItemImpl::IsUnidentified() const {
    if (HasFlag(ItemFlag::Unidentified | ItemFlag::Unappraised)) {
        return true;
    }
    const CDungeonItemManager* manager = GetDungeonItemManager();
    // An item whose own flags are clear still counts as unidentified while the name of its kind is
    // hidden.
    return manager != nullptr && manager->Identification().IsNameHidden(category_, kind_);
}

void IItemImpl::Identify() {
    flags_ &= ~(ItemFlag::Unidentified | ItemFlag::Unappraised);
    CDungeonItemManager* manager = GetDungeonItemManager();
    // An item in storage loses its own flags, but its kind is not made known to the dungeon's
    // manager.
    if (manager != nullptr && location_ != ItemLocation::Storage &&
        location_ != ItemLocation::StoredContainer) {
        manager->IdentifyKind(category_, kind_);
    }
    RefreshDisplayName();
}

bool IItemImpl::CanRename() const {
    switch (category_) {
        case eItemCategory::Sukima:
            return true;
        case eItemCategory::Amulet:
        case eItemCategory::Drug:
        case eItemCategory::Card:
        case eItemCategory::Tag:
        case eItemCategory::Orb:
            return IsUnidentified();
        default:
            return false;
    }
}

void IItemImpl::SetPlayerName(const char* text) {
    if (text == nullptr || !CanRename()) {
        return;
    }
    CDungeonItemManager* manager = GetDungeonItemManager();
    if (manager != nullptr) {
        // The name is stored for the category and kind, not for this one object.
        manager->SetKindName(text, category_, kind_);
    }
    RefreshDisplayName();
}

const char* IItemImpl::GetPlayerName() const {
    return nullptr;
}

bool IItemImpl::Thaw() {
    bool thawed = HasFlag(ItemFlag::Frozen);
    flags_ &= ~ItemFlag::Frozen;
    if (const ItemContents* contents = Contents()) {
        for (IItemImpl* inside : contents->Items()) {
            // The call stands left of the || so that every item inside is thawed, even after one
            // has already reported true. Nested containers are reached through the same call.
            thawed = inside->Thaw() || thawed;
        }
    }
    return thawed;
}
