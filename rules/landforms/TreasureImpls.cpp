/*
 * Keeps one item inside a basket or a deposit and gives it up when the feature is opened. Populate
 * picks the item from the rows for the feature's kind; OnAttacked or OnSearched releases and drops
 * it, then appends the feature's removal. Before the drop a flag is set that makes AcceptsItems
 * true, so the cell can take the item while the feature is still there.
 */
#include "rules/landforms/TreasureImpls.h"

#include <algorithm>

#include "actor/ActorWorld.h"
#include "command/CommandController.h"
#include "command/WaitCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "landform/Landform.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformOutside.h"
#include "rules/landforms/LandformReactions.h"
#include "world/DungeonPackage.h"

using namespace LandformReactions;

namespace {

constexpr int kDigSound = 131;

// A weighted pick of the feature's rows for the floor, made for play; null without rows.
IItemImpl* PickItemFor(int landformKind) {
    ItemRowRefs rows;
    GetLandformOutside().CollectItemRows(landformKind, rows);
    const ItemSpawnRow* row = rows.empty() ? nullptr : PickWeighted(rows, GetActorWorld().GetRandom());
    CDungeonItemManager* items = GetDungeonItemManager();
    return row == nullptr || items == nullptr ? nullptr : items->CreateItemFromRecord(*row);
}

void SizeTrack(LandformTrack& track) {
    track.drawWidth = 110;
    track.drawHeight = 110;
}

}  // namespace

void CBasketImpl::SetupAppearance() {
    SizeTrack(GetOwner().StandingTrack());
}

void CBasketImpl::Populate() {
    // An item already held, such as one read by Deserialize, is kept and not picked anew.
    if (held_.Get() == nullptr) {
        held_.Hold(PickItemFor(GetOwner().GetKind()));
    }
}

bool CBasketImpl::OnAttacked(CCommandController& commands, IGameObj*) {
    opened_ = true;
    // Only the picture depends on being seen; the drop and the removal happen either way.
    if (IsSeen(GetOwner())) {
        commands.Append(new CCmdSetVisibility(&GetOwner(), false, 0));
        PushTargetEffect(commands, &GetOwner(), 0, true);
    }
    if (IItemImpl* item = held_.Release()) {
        Drop(GetOwner(), *item);
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}

void CDepositImpl::SetupAppearance() {
    SizeTrack(GetOwner().GroundTrack());
    age_ = 0;
}

void CDepositImpl::Populate() {
    if (held_.Get() == nullptr) {
        held_.Hold(PickItemFor(GetOwner().GetKind()));
    }
}

void CDepositImpl::Serialize(Serializer& out) const {
    // Age first, then the item; Deserialize reads them in the same order.
    out.WriteU16(static_cast<std::uint16_t>(age_));
    held_.Serialize(out);
}

bool CDepositImpl::Deserialize(Deserializer& in) {
    if (in.Remaining() < 2) {
        return false;
    }
    // A negative age from a damaged save counts as 0.
    age_ = std::max<std::int16_t>(0, static_cast<std::int16_t>(in.ReadU16()));
    return held_.Deserialize(in);
}

bool CDepositImpl::OnTurnPassed(CCommandController&, IGameObj*) {
    // The 200th round removes the deposit at once. The item is not released, so nothing is
    // dropped.
    if (++age_ >= kLifetime) {
        dug_ = true;
        RemoveNow(GetOwner());
    }
    return false;
}

bool CDepositImpl::OnSearched(CCommandController& commands, IGameObj*) {
    // Also turns CanBeSearched false, so the deposit does not offer itself again while its removal
    // waits.
    dug_ = true;
    PlaySound(commands, kDigSound);
    if (IItemImpl* item = held_.Release()) {
        Drop(GetOwner(), *item);
    }
    RemoveLater(commands, GetOwner(), 0);
    return true;
}
