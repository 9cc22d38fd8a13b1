/*
 * Saves, compares and applies the amount a power item carries, and looks up the texts of power
 * items and stairs by category and kind. Use does not touch the stocks itself: it queues ApplyTo,
 * which does the work when the command list reaches it.
 */
#include "item/equipment/PowerAndStair.h"

#include <algorithm>

#include "item/model/ByteSpan.h"
#include "item/model/ItemOwner.h"
#include "item/model/ItemUse.h"
#include "item/model/PlainItem.h"

namespace {

constexpr int kStockLimits[4] = {5, 15, 25, 50};

}  // namespace

void CPowerImpl::WriteExtra(std::span<std::uint8_t> destination) const {
    PutU32(destination, 0, static_cast<std::uint32_t>(amount_));
}

bool CPowerImpl::ReadExtra(std::span<const std::uint8_t> source) {
    if (source.size() < 4) {
        return false;
    }
    amount_ = static_cast<std::int32_t>(GetU32(source, 0));
    return true;
}

bool CPowerImpl::CopyFrom(const IItemImpl& other) {
    if (!IItemImpl::CopyFrom(other)) {
        return false;
    }
    amount_ = static_cast<const CPowerImpl&>(other).amount_;
    return true;
}

bool CPowerImpl::Equals(const IItemImpl& other) const {
    return IItemImpl::Equals(other) && static_cast<const CPowerImpl&>(other).amount_ == amount_;
}

std::string CPowerImpl::GetName() const {
    return KindName(Category(), Kind());
}
std::string CPowerImpl::GetReading() const {
    return KindReading(Category(), Kind());
}
std::string CPowerImpl::GetDescription() const {
    return KindDescription(Category(), Kind());
}

void CPowerImpl::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float delay) {
    if (user != nullptr) {
        // The call captures this and the user as bare pointers, so both must outlive the delay.
        // The amount is read when the call runs, not when it is queued.
        commands.AddCall([this, user] { ApplyTo(*user); }, delay);
    }
}

void CPowerImpl::ApplyTo(IItemOwner& actor) const {
    for (int level = 0; level < 4; ++level) {
        // Each stock gets the full amount, not a share of it. With an amount of 5, a stock of 12
        // at level 1 sums to 17 and is held at 15; a negative amount stops at 0.
        const std::int64_t stock = std::int64_t{actor.BarrageStock(level)} + amount_;
        actor.SetBarrageStock(level,
                              static_cast<int>(std::clamp<std::int64_t>(stock, 0, kStockLimits[level])));
    }
}

std::string CStairImpl::GetName() const {
    return KindName(Category(), Kind());
}
std::string CStairImpl::GetReading() const {
    return KindReading(Category(), Kind());
}
std::string CStairImpl::GetDescription() const {
    return KindDescription(Category(), Kind());
}
