/*
 * Gives the small item kinds their texts, prices, saved bytes and effects, with prices read from
 * the catalogue and callbacks from GetItemServices. Money keeps its amount beside a cached name,
 * so a change of amount shows only after RefreshDisplayName. A mimic does the same with its hidden
 * enemy, whose type and level set both name and price. The surprise ball only queues its work, and
 * RaiseLevel runs later from the command list.
 */
#include "item/equipment/OtherItems.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "item/equipment/Equipment.h"
#include "item/model/ByteSpan.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "item/model/PlainItem.h"
#include "script/enums/ItemEnums.h"

namespace {

Talos::Random::ITalosRandomGenerator* Random() {
    return GetItemServices().random;
}

// With no random source the low bound is returned, so new Money gets 100 and EndowedMoney 1.
int DrawAmount(int low, int high) {
    Talos::Random::ITalosRandomGenerator* random = Random();
    return random == nullptr ? low : random->NextInt(low, high);
}

// Throws when the callback is not installed, so it must be in place before a mimic with an enemy
// refreshes its name.
std::string HiddenEnemyName(int type) {
    const ItemServices& services = GetItemServices();
    if (!services.hiddenEnemyName) {
        throw std::logic_error("the items were given no enemy names (ItemServices::hiddenEnemyName)");
    }
    return services.hiddenEnemyName(type);
}

int OtherPrice(int kind, bool buy) {
    const OtherDesc* row = GetOtherDesc(kind);
    return row == nullptr ? 0 : static_cast<int>(buy ? row->buyPrice : row->sellPrice);
}

struct MimicWorth {
    int base;
    int step;
};
constexpr MimicWorth kMimicWorth[5] = {{500, 35}, {1000, 71}, {2000, 106}, {4000, 212}, {8000, 425}};

}  // namespace

// The texts and prices of the category Other are those of the kind (a Newspaper made as Junk
// keeps kind 0: Junk's).
std::string COtherImpl::GetName() const {
    return KindName(eItemCategory::Other, Kind());
}
std::string COtherImpl::GetReading() const {
    return KindReading(eItemCategory::Other, Kind());
}
std::string COtherImpl::GetDescription() const {
    return KindDescription(eItemCategory::Other, Kind());
}
int COtherImpl::GetBuyPrice() const {
    return FlaggedPrice(OtherPrice(Kind(), true));
}
int COtherImpl::GetSellPrice() const {
    return FlaggedPrice(OtherPrice(Kind(), false));
}

// Clamps in 64 bits before narrowing, so -5 becomes 0 and 2,000,000,000 becomes 999,999,999. The
// cached name is left alone; the caller refreshes it.
void Money::SetAmount(std::int64_t amount) {
    amount_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, 0, kMaxAmount));
}

void Money::WriteExtra(std::span<std::uint8_t> destination) const {
    PutU32(destination, 0, static_cast<std::uint32_t>(amount_));
}

// Fewer than four bytes fail and leave the amount as it was. The value is stored as read; the
// upper limit is checked in Validate.
bool Money::ReadExtra(std::span<const std::uint8_t> source) {
    if (source.size() < 4) {
        return false;
    }
    amount_ = static_cast<std::int32_t>(GetU32(source, 0));
    RefreshDisplayName();
    return true;
}

bool Money::Validate() {
    return IItemImpl::Validate() && amount_ <= kMaxAmount;
}

bool Money::CopyFrom(const IItemImpl& other) {
    if (!IItemImpl::CopyFrom(other)) {
        return false;
    }
    const auto& money = static_cast<const Money&>(other);
    amount_ = money.amount_;
    cachedName_ = money.cachedName_;
    return true;
}

bool Money::Equals(const IItemImpl& other) const {
    return IItemImpl::Equals(other) && static_cast<const Money&>(other).amount_ == amount_;
}

bool Money::CanCombine(const IItemImpl& other) const {
    return other.Category() == Category() && other.Kind() == Kind();
}

// Only this amount changes: other keeps its own, so the caller must dispose of it or the money
// exists twice. With 999,999,900 here and 200 there the result is 999,999,999, and the excess 101
// is lost.
bool Money::CombineWith(IItemImpl& other) {
    if (!CanCombine(other)) {
        return false;
    }
    // Capped, so that the sum stays a valid amount when it is saved and read again.
    SetAmount(std::int64_t{amount_} + static_cast<const Money&>(other).amount_);
    RefreshDisplayName();
    return true;
}

void Money::RefreshDisplayName() {
    char text[24];
    std::snprintf(text, sizeof text, "￥%d", amount_);
    cachedName_ = text;
}

bool Money::InitFromCatalogue() {
    amount_ = DrawAmount(100, 300);
    return true;
}

bool EndowedMoney::InitFromCatalogue() {
    SetAmount(DrawAmount(1, 100));
    return true;
}

void SurpriseBall::Use(ItemCommandList& commands, IItemOwner*, IItemImpl* target, float delay) {
    if (target == nullptr ||
        (target->Category() != eItemCategory::Weapon && target->Category() != eItemCategory::Shield)) {
        commands.AddLog("しかし何も起きなかった", delay);
        return;
    }
    // The queued call holds a bare pointer, so the target must still exist when the delay is over.
    commands.AddCall([target] { RaiseLevel(*target); }, delay);
}

MimicItem::MimicItem() {
    Talos::Random::ITalosRandomGenerator* random = Random();
    if (random != nullptr) {
        const int type = static_cast<int>(random->Next() % 5);
        const int level = static_cast<int>(random->Next() % 100);
        // The qualified call skips this class's override, so construction builds no name and does
        // not need the enemy name callback.
        IItemImpl::SetHiddenEnemy(type, level);
    }
}

bool MimicItem::CopyFrom(const IItemImpl& other) {
    if (!IItemImpl::CopyFrom(other)) {
        return false;
    }
    RefreshDisplayName();
    return true;
}

void MimicItem::SetHiddenEnemy(int type, int level) {
    IItemImpl::SetHiddenEnemy(type, level);
    RefreshDisplayName();
}

// A negative type or level counts as no enemy, and the kind's own name is used. Otherwise the
// level follows the enemy's name without padding: 7 adds "7", 42 adds "42", and level 0 adds
// nothing.
void MimicItem::RefreshDisplayName() {
    if (HiddenEnemyType() < 0 || HiddenEnemyLevel() < 0) {
        cachedName_ = GetName();
        return;
    }
    cachedName_ = HiddenEnemyName(HiddenEnemyType());
    const int level = HiddenEnemyLevel();
    if (level > 0) {
        if (level > 9) {
            cachedName_ += static_cast<char>('0' + (level / 10) % 10);
        }
        cachedName_ += static_cast<char>('0' + level % 10);
    }
}

int MimicItem::Worth(bool buy) const {
    if (HiddenEnemyType() < 0 || HiddenEnemyLevel() < 0) {
        return OtherPrice(Kind(), buy);
    }
    // Types above 4 use the last row. Type 2 at level 10 costs 2000 + 10 * 106 = 3060 to buy and
    // 1530 to sell.
    const MimicWorth& worth = kMimicWorth[std::min(HiddenEnemyType(), 4)];
    const int price = worth.base + HiddenEnemyLevel() * worth.step;
    return buy ? price : price / 2;
}

int MimicItem::GetBuyPrice() const {
    return FlaggedPrice(Worth(true));
}
int MimicItem::GetSellPrice() const {
    return FlaggedPrice(Worth(false));
}

IItemImpl* MimicItem::Wrap(IItemImpl* item) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    if (item == nullptr || IsItemOf(*item, eItemCategory::Other, eOtherType::Mimic) ||
        !item->HasHiddenEnemy() || manager == nullptr) {
        return item;
    }
    IItemImpl* mimic = manager->CreateItem(eItemCategory::Other, eOtherType::Mimic);
    if (mimic == nullptr) {
        return item;
    }
    // The enemy is copied and the places swapped while both items exist; only then is the old one
    // removed. Callers must go on with the returned pointer, because the one they passed in has
    // been handed to RemoveItem.
    mimic->SetHiddenEnemy(item->HiddenEnemyType(), item->HiddenEnemyLevel());
    mimic->SwapPlaces(*item);
    manager->RemoveItem(item, false);
    return mimic;
}

namespace {

void Log(const char* format, const std::string& name) {
    const ItemServices& services = GetItemServices();
    if (!services.log) {
        return;
    }
    // The display name is an argument of the format, never the format itself.
    const int length = std::snprintf(nullptr, 0, format, name.c_str());
    // A negative length, snprintf's error value, becomes an empty line. The second call may write
    // size() + 1 bytes because the string keeps room for its terminator.
    std::string line(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(line.data(), line.size() + 1, format, name.c_str());
    services.log(line);
}

}  // namespace

void SurpriseBall::RaiseLevel(IItemImpl& target) {
    auto* equipment = dynamic_cast<CEquipmentImpl*>(&target);
    if (equipment == nullptr) {
        return;
    }
    if (equipment->Level() >= CEquipmentImpl::kMaxLevel) {
        Log("%sのリビジョンは最大だ！", target.BuildDisplayName());
        return;
    }
    equipment->AddLevel(1);
    equipment->RecordInLevelTable();
    // The price is read after the level has gone up and before the for-sale mark is cleared. An
    // item already at the maximum returned earlier, so it is not charged and stays for sale.
    if (target.IsForSale()) {
        const ItemServices& services = GetItemServices();
        const int price = target.GetBuyPrice();
        if (services.addShopDebt && price != 0) {
            services.addShopDebt(price);
        }
        target.ClearForSale();
    }
    Log("とてもふしぎなちからで%sはリビジョンがあがった！", target.BuildDisplayName());
}
