/*
 * Runs a bamboo plant from shoot to grown stalk, with the owner's kind as the stage and the
 * counters held here. Turns raise growth_ until the kind advances, cuts lower durability_, and a
 * search digs up a plant that is not yet grown. Cutting down and digging up both end in a delayed
 * removal, so durability_ reaching 0 is what marks the plant as finished in the meantime.
 */
#include "rules/landforms/BambooImpl.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "landform/Landform.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformOutside.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/Random/RandomGenerator.h"

using namespace LandformReactions;

namespace {

constexpr int kDigSound = 131;
constexpr int kPartnerChance = 25;
constexpr float kPartnerDelay = 0.2f;

void SpawnBambooPartner(TaPoint cell) {
    GetLandformOutside().SpawnPartnerNpc(CBambooImpl::kBambooPartnerType, cell);
}

}  // namespace

bool CBambooImpl::IsGrown() const {
    return GetOwner().GetKind() == eLandformType::Bamboo;
}

void CBambooImpl::SetupAppearance() {
    LandformTrack& track = GetOwner().StandingTrack();
    track.drawWidth = 110;
    track.drawHeight = IsGrown() ? 220 : 110;
    track.offsetX = 50;
    track.offsetY = IsGrown() ? -30 : 40;
    growth_ = 0;
    durability_ = IsGrown() ? 2 : 1;
}

void CBambooImpl::Serialize(Serializer& out) const {
    out.WriteU16(static_cast<std::uint16_t>(growth_));
    out.WriteU8(static_cast<std::uint8_t>(durability_));
}

bool CBambooImpl::Deserialize(Deserializer& in) {
    // The three bytes are the 16-bit growth and the 8-bit durability, in the order Serialize()
    // writes them. Checking first leaves the fields untouched when the data is too short.
    if (in.Remaining() < 3) {
        return false;
    }
    // A negative count from a damaged save counts as none.
    growth_ = std::max<std::int16_t>(0, static_cast<std::int16_t>(in.ReadU16()));
    durability_ = std::max<std::int8_t>(0, static_cast<std::int8_t>(in.ReadU8()));
    dug_ = false;
    return true;
}

bool CBambooImpl::OnTurnPassed(CCommandController&, IGameObj*) {
    if (IsGrown()) {
        return false;
    }
    if (++growth_ < kRoundsPerStage) {
        return false;
    }
    // Adding 1 relies on the kinds of the three stages being consecutive, in order of growth.
    GetOwner().ChangeKind(GetOwner().GetKind() + 1);
    // IsGrown() is asked again because the kind has just changed. A grown bamboo does not allow an
    // actor on its cell, so whoever stands there is warped away.
    if (IGameObj* standing = IsGrown() ? ActorOn(GetOwner().GetCellPosition()) : nullptr) {
        GetLandformOutside().PushWarp(*standing);
    }
    return false;
}

bool CBambooImpl::OnCut(CCommandController& commands, IGameObj*) {
    // A grown bamboo goes from 2 to 1 on the first cut and falls on the second; a shoot starts at
    // 1 and falls at once.
    if (--durability_ > 0) {
        return false;
    }
    RemoveLater(commands, GetOwner(), 0);
    const TaPoint cell = GetOwner().GetCellPosition();
    if (IsGrown() && GetLandformOutside().MayCollectPartner(kBambooPartnerType) &&
        GetActorWorld().GetRandom().Next() % 100 < kPartnerChance) {
        PushTargetEffect(commands, &GetOwner(), 0, false);
        // The delayed call carries a copy of the cell and no pointer to the bamboo, so it does not
        // depend on the plant still being there.
        commands.Append(new CCmdCallFunction(RunnableFunctoin<TaPoint>::Create(&SpawnBambooPartner, cell),
                                             kPartnerDelay));
    }
    return true;
}

bool CBambooImpl::OnSearched(CCommandController& commands, IGameObj*) {
    if (IsGrown()) {
        return false;
    }
    // AcceptsItems() answers with this flag, so it is set before the shoot is dropped on the cell.
    dug_ = true;
    const int kind = GetOwner().GetKind() == eLandformType::BambooShootChild ? eOtherType::ChildOfBambooShoot
                                                                             : eOtherType::BambooShoot;
    if (IItemImpl* shoot = NewItem(eItemCategory::Other, kind)) {
        Drop(GetOwner(), *shoot);
    }
    PlaySound(commands, kDigSound);
    RemoveLater(commands, GetOwner(), 0);
    // Ends CanBeSearched() and IsStrikeTarget() while the removal is still pending.
    durability_ = 0;
    return true;
}
