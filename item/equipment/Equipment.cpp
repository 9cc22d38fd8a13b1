/*
 * Models weapons and shields by rank, level and correction, and works out base value, seal
 * capacity, level seals, name and price from these and the catalogue. The catalogue describes each
 * kind as a row of stages, and the rank picks the stage. Merging another item in raises rank or
 * level, and each raise refreshes the derived values, with the level seals last because that step
 * also recalculates a wearer's stats. A kind or rank without a catalogue stage is tolerated
 * throughout and counts as zero. The two functions at the end turn an equipped piece into attack
 * or defense.
 */
#include "item/equipment/Equipment.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "item/model/ByteSpan.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemOwner.h"
#include "item/model/PlainItem.h"
#include "persist/GameData.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

// Four single bytes (rank, level, correction, base) and two 16-bit numbers (offset and count of
// the extra seals). The seals follow directly behind.
constexpr std::size_t kExtraHead = 8;
constexpr int kMaxExtraInnateSeals = 20;
constexpr int kTopBase = 50;
constexpr int kTopCorrection = 99;
constexpr int kTopSealCapacity = 20;

int StageCount(const WeaponDesc* desc) {
    return desc == nullptr ? 0 : static_cast<int>(desc->ranks.size());
}

}  // namespace

// Any category other than shield is looked up as a weapon. Callers have to expect null.
const WeaponDesc* CEquipmentImpl::Desc() const {
    return Category() == eItemCategory::Shield ? GetShieldDesc(Kind()) : GetWeaponDesc(Kind());
}

// The rank may come from a save and lie past the last stage. The bounds check turns that into
// null, which callers treat as a stage of zeros.
const WeaponRankDesc* CEquipmentImpl::Stage() const {
    const WeaponDesc* desc = Desc();
    return desc != nullptr && rank_ < desc->ranks.size() ? &desc->ranks[rank_] : nullptr;
}

std::uint32_t CEquipmentImpl::SealFlag() const {
    return Category() == eItemCategory::Shield ? eOrbFlags::SHIELD : eOrbFlags::WEAPON;
}

// Resets the seals and base value to the catalogue's stage. The stage's innate seals go into the
// ordinary seal list, while those earned by level are kept apart in levelSeals_. Succeeds even
// without a stage, with no seals and a base of 0.
bool CEquipmentImpl::InitFromCatalogue() {
    const WeaponRankDesc* stage = Stage();
    MutableSeals().clear();
    if (stage != nullptr) {
        MutableSeals().assign(stage->innateSeals.begin(), stage->innateSeals.end());
    }
    base_ = stage == nullptr ? 0 : stage->baseAttack;
    extraInnateSeals_.clear();
    RefreshLevelSeals();
    return true;
}

// The destination must hold 8 bytes plus 2 for each extra seal, so 14 for three seals; the size is
// not checked here. Level seals are not written, since ReadExtra derives them again from rank and
// level.
void CEquipmentImpl::WriteExtra(std::span<std::uint8_t> destination) const {
    destination[0] = rank_;
    destination[1] = level_;
    // A correction of -3 is stored as the byte 253, and the signed cast in ReadExtra makes it -3
    // again.
    destination[2] = static_cast<std::uint8_t>(correction_);
    destination[3] = base_;
    PutU16(destination, 4, extraInnateSeals_.empty() ? 0 : static_cast<std::uint16_t>(kExtraHead));
    PutU16(destination, 6, static_cast<std::uint16_t>(extraInnateSeals_.size()));
    for (std::size_t i = 0; i < extraInnateSeals_.size(); ++i) {
        PutU16(destination, kExtraHead + 2 * i, static_cast<std::uint16_t>(extraInnateSeals_[i]));
    }
}

bool CEquipmentImpl::ReadExtra(std::span<const std::uint8_t> source) {
    if (source.size() < kExtraHead) {
        return false;
    }
    rank_ = source[0];
    level_ = source[1];
    correction_ = static_cast<std::int8_t>(source[2]);
    base_ = source[3];
    extraInnateSeals_.clear();
    const std::size_t offset = GetU16(source, 4);
    const std::size_t count = GetU16(source, 6);
    if (offset != 0 && count != 0 && offset < source.size()) {
        // Reads no more seals than the bytes hold: with 13 bytes, offset 8 and a count of 5, (13 -
        // 8) / 2 = 2 are read and the odd last byte is ignored.
        const std::size_t fitting = (source.size() - offset) / 2;
        const std::size_t read = std::min({count, fitting, static_cast<std::size_t>(kMaxExtraInnateSeals)});
        for (std::size_t i = 0; i < read; ++i) {
            extraInnateSeals_.push_back(static_cast<std::int16_t>(GetU16(source, offset + 2 * i)));
        }
    }
    RefreshLevelSeals();
    RefreshDisplayName();
    return true;
}

bool CEquipmentImpl::Validate() {
    if (!IItemImpl::Validate() || correction_ < -99 || correction_ > 99 || Base() < -50 || Base() > 50) {
        return false;
    }
    const std::uint32_t flag = SealFlag();
    return std::all_of(extraInnateSeals_.begin(), extraInnateSeals_.end(), [flag](std::int16_t seal) {
        return seal >= 0 && seal <= 188 && HasOrbFlags(seal, flag);
    });
}

// The derived name and level seals are copied along with the values they depend on, so they need
// no refresh afterwards.
bool CEquipmentImpl::CopyFrom(const IItemImpl& other) {
    if (!IItemImpl::CopyFrom(other)) {
        return false;
    }
    const auto& equipment = static_cast<const CEquipmentImpl&>(other);
    rank_ = equipment.rank_;
    level_ = equipment.level_;
    correction_ = equipment.correction_;
    base_ = equipment.base_;
    cachedName_ = equipment.cachedName_;
    levelSeals_ = equipment.levelSeals_;
    extraInnateSeals_ = equipment.extraInnateSeals_;
    return true;
}

// Decides whether two pieces can share a warehouse entry, so +1 and +2 of the same kind stay
// apart. Level seals and the cached name are left out because they follow from the values
// compared. A new saved field belongs here, in CopyFrom and in both extra-data methods.
bool CEquipmentImpl::Equals(const IItemImpl& other) const {
    if (!IItemImpl::Equals(other)) {
        return false;
    }
    const auto& equipment = static_cast<const CEquipmentImpl&>(other);
    return rank_ == equipment.rank_ && level_ == equipment.level_ && correction_ == equipment.correction_ &&
           base_ == equipment.base_ && extraInnateSeals_ == equipment.extraInnateSeals_;
}

// The range is checked before the flag lookup, so an out-of-range number never reaches it. A full
// piece takes no more seals, whatever their kind.
bool CEquipmentImpl::CanAddSeal(int seal) const {
    return seal >= 0 && seal <= 188 && static_cast<int>(Seals().size()) < SealCapacity() &&
           HasOrbFlags(seal, SealFlag()) && !IsSealBlocked(seal);
}

bool CEquipmentImpl::CanCombine(const IItemImpl& other) const {
    if (other.HasHiddenEnemy()) {
        return false;
    }
    if (other.Category() == Category()) {
        return true;
    }
    if (other.Category() == eItemCategory::Orb) {
        return CanAddSeal(other.Kind());
    }
    // One fitting seal is enough, so a weapon can go into a shield when at least one of its seals
    // is also allowed there.
    return std::any_of(other.Seals().begin(), other.Seals().end(),
                       [this](std::int16_t seal) { return CanAddSeal(seal); });
}

// Draws rank, level, correction, seals and flags from the other item, which is neither changed nor
// deleted here. False, with nothing changed, when CanCombine refuses.
bool CEquipmentImpl::CombineWith(IItemImpl& other) {
    if (!CanCombine(other)) {
        return false;
    }
    if (other.Category() == Category()) {
        const auto& same = static_cast<const CEquipmentImpl&>(other);
        int gain = same.level_;
        // The same kind at the same rank raises the rank, or gives 10 levels at the last rank. The
        // other's own level is added in both cases.
        if (same.Kind() == Kind() && same.rank_ == rank_) {
            if (IsAtLastRank()) {
                AddLevel(10);
            } else {
                RankUp();
            }
        } else {
            // A rank read from a save is held to the other's stages before it is raised to a power.
            const int stages = std::max(StageCount(same.Desc()), 1);
            // Another kind or rank gives its level plus a power of two: rank 3 and level 5 give 8
            // + 5 = 13. With four stages a saved rank of 200 counts as 3, and the limit of 30
            // keeps the shift within an int.
            gain += 1 << std::min<int>(same.rank_, std::min(stages - 1, 30));
        }
        if (gain > 0) {
            AddLevel(gain);
        }
        // Comes after the rank and level gains because both can raise the correction's limit; done
        // earlier, the sum could be cut to the old limit. The seals below profit in the same way
        // from the larger capacity.
        SetCorrection(correction_ + same.correction_);
        RecordInLevelTable();
    }
    if (other.Category() == eItemCategory::Orb) {
        AddSeal(other.Kind());
    } else {
        for (std::int16_t seal : other.Seals()) {
            AddSeal(seal);
        }
    }
    SetFlags(other.Flags() & (ItemFlag::Cursed | ItemFlag::Protected | ItemFlag::Frozen));
    // Protection beats the curse, whichever of the two pieces brought it.
    if (HasFlag(ItemFlag::Protected) && HasFlag(ItemFlag::Cursed)) {
        ClearFlags(ItemFlag::Cursed);
    }
    RefreshDisplayName();
    return true;
}

// Does nothing without progress data. The kind is checked against the table count of its own
// category before it is used as an index.
void CEquipmentImpl::RecordInLevelTable() const {
    GameData* progress = GetItemServices().progress;
    if (progress == nullptr || Kind() < 0) {
        return;
    }
    LevelTable* table = nullptr;
    if (Category() == eItemCategory::Shield && Kind() < GameData::kShieldKinds) {
        table = &progress->shieldTables[Kind()];
    } else if (Category() == eItemCategory::Weapon && Kind() < GameData::kWeaponKinds) {
        table = &progress->weaponTables[Kind()];
    }
    if (table != nullptr) {
        table->Grow(rank_);
        table->Raise(rank_, level_);
    }
}

void CEquipmentImpl::RefreshSealCapacity() {
    const WeaponRankDesc* stage = Stage();
    int capacity = 0;
    if (Desc() == nullptr) {
        capacity = 0;
    } else if (level_ >= kMaxLevel) {
        capacity = kTopSealCapacity;
    } else {
        // Base and level together give at most 15, then each Expand seal adds 3 up to 20. A stage
        // with 5 slots at level 37 has 5 + 3 = 8, and two Expand seals make it 14. At the top
        // level it is 20 at once.
        capacity = std::min((stage == nullptr ? 0 : stage->baseSealCapacity) + level_ / 10, 15);
        capacity = std::min(capacity + 3 * CountSeal(eOrbType::Expand), kTopSealCapacity);
    }
    SetSealCapacity(capacity);
    IItemImpl::RefreshSealCapacity();
}

// Counts only seals earned by level and extra innate ones. Those in the ordinary seal list are not
// included.
int CEquipmentImpl::CountEffectiveSeal(int seal) const {
    return static_cast<int>(std::count(levelSeals_.begin(), levelSeals_.end(), seal) +
                            std::count(extraInnateSeals_.begin(), extraInnateSeals_.end(), seal));
}

int CEquipmentImpl::GetInnateSealAt(int index) const {
    return index >= 0 && index < static_cast<int>(levelSeals_.size()) ? levelSeals_[index] : -1;
}

void CEquipmentImpl::RefreshDisplayName() {
    cachedName_ = GetName();
    // The correction stays hidden while the piece is unknown, so flag changes have to refresh the
    // name just as changes of correction do. A correction of -2 prints as "-" and the absolute
    // value 2.
    if (correction_ != 0 && !HasFlag(ItemFlag::Unidentified | ItemFlag::Unappraised)) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, correction_ > 0 ? "+%d" : "-%d", std::abs(correction_));
        cachedName_ += suffix;
    }
}

std::string CEquipmentImpl::GetName() const {
    return KindName(Category(), Kind(), rank_);
}
std::string CEquipmentImpl::GetReading() const {
    return KindReading(Category(), Kind(), rank_);
}
std::string CEquipmentImpl::GetDescription() const {
    return KindDescription(Category(), Kind(), rank_);
}

int CEquipmentImpl::Price(bool buy) const {
    const WeaponDesc* desc = Desc();
    const WeaponRankDesc* stage = Stage();
    if (desc == nullptr) {
        return 0;
    }
    const std::int64_t correction = std::int64_t{desc->pricePerCorrection} * correction_;
    const std::int64_t level = std::int64_t{desc->pricePerLevel} * level_;
    // Selling counts half the correction's value and a quarter of the level's. At 100 per point
    // and 40 per level, +3 and level 10 add 300 + 400 = 700 when buying but 150 + 100 = 250 when
    // selling.
    std::int64_t price = buy ? correction + level : correction / 2 + level / 4;
    if (stage != nullptr) {
        price += buy ? stage->buyPrice : stage->sellPrice;
    }
    for (std::int16_t seal : Seals()) {
        if (const OrbDesc* orb = GetOrbDesc(seal)) {
            price += buy ? orb->buyPrice : orb->sellPrice;
        }
    }
    if (HasFlag(ItemFlag::Protected)) {
        price += 1000;
    }
    // Halving comes last, so a curse also halves the seals' share. A negative correction can push
    // the sum below zero; the 64-bit total is brought into range only at the end.
    if (HasFlag(ItemFlag::Cursed)) {
        price /= 2;
    }
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, 0x7FFFFFFF));
}

int CEquipmentImpl::GetBuyPrice() const {
    return Price(true);
}
int CEquipmentImpl::GetSellPrice() const {
    return Price(false);
}

// A piece that is being worn is never marked, here or in MarkUnappraised.
void CEquipmentImpl::MarkUnidentified() {
    if (!HasFlag(ItemFlag::Equipped)) {
        SetFlags(ItemFlag::Unidentified);
        RefreshDisplayName();
    }
}

void CEquipmentImpl::MarkUnappraised() {
    if (!HasFlag(ItemFlag::Equipped)) {
        SetFlags(ItemFlag::Unappraised);
        RefreshDisplayName();
    }
}

void CEquipmentImpl::ClearUnappraised() {
    ClearFlags(ItemFlag::Unappraised);
    RefreshDisplayName();
}

void CEquipmentImpl::RankUp() {
    if (IsAtLastRank()) {
        return;
    }
    const bool equipped = HasFlag(ItemFlag::Equipped);
    // A worn piece comes off while its rank changes and goes back on with all values renewed. The
    // rank is raised first because every refresh below looks up the stage by it.
    if (equipped) {
        Unequip();
    }
    ++rank_;
    RefreshBase();
    RefreshSealCapacity();
    RefreshLevelSeals();
    RefreshDisplayName();
    if (equipped) {
        Equip();
    }
}

void CEquipmentImpl::AddLevel(int levels) {
    // The level stays between 0 and kMaxLevel, and a negative argument lowers it. The name is not
    // refreshed, since it does not depend on the level.
    level_ = static_cast<std::uint8_t>(std::clamp(level_ + levels, 0, kMaxLevel));
    RefreshBase();
    RefreshSealCapacity();
    RefreshLevelSeals();
}

bool CEquipmentImpl::IsAtLastRank() const {
    const WeaponDesc* desc = Desc();
    // With five stages rank 4 is the last. A rank past the end or an unknown kind also counts as
    // last, so RankUp leaves it alone.
    return desc == nullptr || rank_ + 1 >= static_cast<int>(desc->ranks.size());
}

int CEquipmentImpl::GetMaxCorrection() const {
    if (Desc() == nullptr) {
        return 0;
    }
    if (level_ >= kMaxLevel) {
        return kTopCorrection;
    }
    const WeaponRankDesc* stage = Stage();
    // A stage limit of 20 at level 45 gives 20 + 270 / 10 = 47, and never more than 75 below the
    // top level. The division drops fractions, so level 1 adds nothing.
    return std::min((stage == nullptr ? 0 : stage->baseCorrectionLimit) + (6 * level_) / 10, 75);
}

bool CEquipmentImpl::SetCorrection(int value) {
    const int limit = GetMaxCorrection();
    // The limit holds in both directions: with a limit of 47, 60 becomes 47 and -60 becomes -47.
    // False means that the value did not change, which is also the case for a raise at the limit.
    const int clamped = std::clamp(value, -limit, limit);
    if (clamped == correction_) {
        return false;
    }
    correction_ = static_cast<std::int8_t>(clamped);
    RefreshDisplayName();
    return true;
}

void CEquipmentImpl::RefreshBase() {
    const WeaponRankDesc* stage = Stage();
    if (stage == nullptr) {
        base_ = 0;
    } else if (level_ >= kMaxLevel) {
        base_ = kTopBase;
    } else {
        // A stage attack of 12 at level 45 gives 12 + 135 / 10 = 25. Growth stops at 30, and
        // reaching the top level then jumps to 50.
        base_ = static_cast<std::uint8_t>(std::min(stage->baseAttack + (3 * level_) / 10, 30));
    }
}

// Builds the list anew each time, so a lowered level also loses its seals. A seal counts from
// exactly its own level on.
void CEquipmentImpl::RefreshLevelSeals() {
    levelSeals_.clear();
    if (const WeaponRankDesc* stage = Stage()) {
        for (const LevelSeal& seal : stage->levelSeals) {
            if (seal.level <= level_) {
                levelSeals_.push_back(static_cast<std::int16_t>(seal.seal));
            }
        }
    }
    if (HasFlag(ItemFlag::Equipped)) {
        if (IItemOwner* actor = OwnerActor()) {
            actor->RecalcStats();
        }
    }
}

namespace {

// The piece's base value, the three boosters over the actor's equipment and half the correction.
float EquippedValue(const IItemOwner& actor, const CEquipmentImpl& piece, int booster, int mid, int high) {
    // Suppressed seals take away the whole value, including base and correction, and not just the
    // boosters.
    if (actor.SealsSuppressed()) {
        return 0.0f;
    }
    const auto count = [&actor](int seal) {
        int total = actor.CountEquipmentOrb(seal);
        // Boosters count from all three slots, so one on the amulet or shield also strengthens the
        // weapon. An empty slot adds nothing.
        for (const IItemImpl* slot : {actor.Weapon(), actor.Shield(), actor.Amulet()}) {
            if (slot != nullptr) {
                total += slot->CountEffectiveSeal(seal);
            }
        }
        return total;
    };
    // A base of 20 with two plain boosters and one middle one gives 20 + 2 + 5 = 27, and a
    // correction of +5 makes it 29.5. The half point is why the result is a float.
    const int sum = piece.Base() + count(booster) + 5 * count(mid) + 10 * count(high);
    return static_cast<float>(sum) + 0.5f * static_cast<float>(piece.Correction());
}

}  // namespace

float CalcWeaponAttack(const IItemOwner& actor, const CEquipmentImpl& weapon) {
    return EquippedValue(actor, weapon, eOrbType::AttackBooster, eOrbType::AttackBoosterMid,
                         eOrbType::AttackBoosterHigh);
}

float CalcShieldDefense(const IItemOwner& actor, const CEquipmentImpl& shield) {
    return EquippedValue(actor, shield, eOrbType::DefenseBooster, eOrbType::DefenseBoosterMid,
                         eOrbType::DefenseBoosterHigh);
}
