/*
 * Handles what enters a bog: actors take a hit that binds them for strength_, and items are
 * destroyed. Natural water sunk in it raises strength_, which is the one value saved, so later
 * actors are bound longer. Items are accepted only after OnTurnPassed() has set settled_.
 */
#include "rules/landforms/BogImpl.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

using namespace LandformReactions;

namespace {

constexpr int kHitKind = 12;
constexpr int kAttackId = 337;
constexpr int kVanishChance = 1;
constexpr int kWaterStrength = 2;
// Far beyond what water thrown in can reach; keeps a damaged save's bind length sane.
constexpr int kMaxStrength = 10000;
const char* const kSankLine = "%sは沼にしずんでいった";

}  // namespace

void CBogImpl::SetupAppearance() {
    GetOwner().GroundTrack().drawWidth = 110;
    GetOwner().GroundTrack().drawHeight = 110;
    strength_ = kStartStrength;
    settled_ = false;
}

void CBogImpl::Serialize(Serializer& out) const {
    out.WriteU32(static_cast<std::uint32_t>(strength_));
}

bool CBogImpl::Deserialize(Deserializer& in) {
    if (in.Remaining() < 4) {
        return false;
    }
    // The value is read back as signed and then limited: a stored 0xFFFFFFFF becomes -1 and ends
    // as 0.
    strength_ = std::clamp(static_cast<int>(static_cast<std::int32_t>(in.ReadU32())), 0, kMaxStrength);
    return true;
}

bool CBogImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* actor = AsActor(who);
    CItem* itemObject = AsItemObject(who);
    if (actor == nullptr && itemObject == nullptr) {
        return false;
    }
    // Rolled for every actor or item object that enters, even for stairs, which are otherwise left
    // alone below.
    if (GetActorWorld().GetRandom().Next() % 100 < kVanishChance) {
        RemoveNow(GetOwner());
    }
    if (actor != nullptr) {
        if (IsSeen(*actor)) {
            ApplyDamageWithCommands(commands, nullptr, actor, kHitKind, kAttackId, eConditionType::Bind,
                                    strength_, 0, false, false);
            return true;
        }
        ApplyDamageAndLog(nullptr, actor, kHitKind, kAttackId, eConditionType::Bind, strength_, false);
        return false;
    }
    IItemImpl* item = itemObject->Content();
    if (item == nullptr || item->Category() == eItemCategory::Stair) {
        return false;
    }
    if (item->Category() == eItemCategory::Drug && item->Kind() == eDrugType::NaturalWater) {
        // From the starting 2, one water gives 4 and a second gives 6. The limit also keeps the
        // sum far from overflowing.
        strength_ = std::min(strength_ + kWaterStrength, kMaxStrength);
    }
    // The name is built before the item's destruction is queued, since the line needs the item
    // intact.
    Say(commands, true, Line(kSankLine, item->BuildDisplayName()));
    DestroyItemLater(commands, *itemObject, 0);
    return true;
}

bool CBogImpl::OnTurnPassed(CCommandController&, IGameObj*) {
    settled_ = true;
    return false;
}
