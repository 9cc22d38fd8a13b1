/*
 * Answers an orb's texts and prices from its category and kind, and merges its seal into another
 * item. Use only schedules the merge; CombineOrbInto does it and reports through the log service,
 * and can also be called directly. The target decides whether it takes the seal, and its name and
 * its wearer's stats are refreshed only after it has.
 */
#include "rules/items/orb/OrbImpl.h"

#include <cstdio>

#include "item/model/ItemCatalogue.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemOwner.h"
#include "item/model/ItemUse.h"
#include "item/model/PlainItem.h"
#include "rules/items/KindTexts.h"

namespace {

// Writes a line whose arguments are item and actor names: they go in as arguments, so that a
// name holding a '%' is shown as it stands.
void LogNames(const char* format, const std::string& first, const std::string& second,
              const std::string& third = {}) {
    const ItemServices& services = GetItemServices();
    if (!services.log) {
        return;
    }
    char line[512];
    // A format with two names leaves the third argument unused, and snprintf cuts a line too long
    // for the buffer at 511 bytes.
    std::snprintf(line, sizeof line, format, first.c_str(), second.c_str(), third.c_str());
    services.log(line);
}

int OrbPrice(int seal, bool buy) {
    const OrbDesc* desc = GetOrbDesc(seal);
    if (desc == nullptr) {
        return 0;
    }
    return static_cast<int>(buy ? desc->buyPrice : desc->sellPrice);
}

}  // namespace

std::string COrbImpl::GetDisplayName() const {
    return ShownKindName(*this);
}

std::string COrbImpl::GetName() const {
    return KindName(Category(), Kind());
}

std::string COrbImpl::GetReading() const {
    return ShownReading(*this);
}

std::string COrbImpl::GetDescription() const {
    return ShownDescription(*this);
}

int COrbImpl::GetBuyPrice() const {
    return FlaggedPrice(OrbPrice(Kind(), true));
}

int COrbImpl::GetSellPrice() const {
    return FlaggedPrice(OrbPrice(Kind(), false));
}

void COrbImpl::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) {
    if (target == nullptr) {
        return;
    }
    // The call holds plain pointers, so user, orb and target must all still exist when the delay
    // is reached.
    commands.AddCall([user, this, target] { CombineOrbInto(user, *this, *target); }, delay);
}

bool CombineOrbInto(IItemOwner* user, IItemImpl& orb, IItemImpl& target) {
    const std::string userName = user == nullptr ? std::string() : user->GetDisplayName();
    LogNames("%sは%sを%sにかざした！", userName, orb.BuildDisplayName(), target.BuildDisplayName());
    // A refusal changes nothing further: no name refresh, no stats. The orb itself is not removed
    // here in either case.
    if (!target.CombineWith(orb)) {
        LogNames("%sは%sに合成できなかった", orb.BuildDisplayName(), target.BuildDisplayName());
        return false;
    }
    target.RefreshDisplayName();
    LogNames("%sは%sに合成された！", orb.BuildDisplayName(), target.BuildDisplayName());
    IItemOwner* wearer = target.OwnerActor();
    if (target.HasFlag(ItemFlag::Equipped) && wearer != nullptr) {
        wearer->RecalcStats();
    }
    return true;
}
