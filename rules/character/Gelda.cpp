/*
 * Runs Gelda's own rules on top of the common actor behaviour: the attacks and poses for her
 * category and rank, the lift she gets beside water, the hiding of a hostile one and her catching
 * of thrown items. Setup fixes the order of the method list, and the catch code later reaches into
 * that list by index. A catch is decided and counted at once, while the item itself moves only
 * when a queued call runs at the given delay. One counter serves both halves of the stealth cycle,
 * and SetStealth restarts it at each switch.
 */
#include "rules/character/Gelda.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorClips.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/MapServices.h"
#include "persist/Serializer.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/attacks/spell/SpellAttacks.h"
#include "rules/character/ArmExtenders.h"
#include "rules/character/GeldaMissile.h"
#include "rules/character/SheetClips.h"
#include "rules/character/WaterGuns.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kTopRank = 4;  // Rank05: Stealth at once, the diamond missile
constexpr int kRevealedStealthSteps = 5;
constexpr float kCatchBoostPerRank = 0.25f;
constexpr int kBoostedUseRate = 50;
constexpr int kPoseRate = 20;
constexpr int kSkillPage = 1;
constexpr int kSkillPageFrames = 20;
constexpr int kPlayerWalkClips = 8;
constexpr int kFirstPlayerSkillClip = 25;
constexpr int kLastPlayerClip = 60;

// The items she never catches: category and kind.
struct ItemKindKey {
    int category;
    int kind;
};
// Category and kind must both match, so another kind of Drug, Card or Tag can still be caught.
constexpr ItemKindKey kNeverCaught[] = {
    {eItemCategory::Drug, eDrugType::NaturalWater},
    {eItemCategory::Card, eCardType::Erasure},
    {eItemCategory::Tag, eTagType::AccelerateTag},
    {eItemCategory::Tag, eTagType::ItemDropTag},
    {eItemCategory::Tag, eTagType::ReviveTag},
    {eItemCategory::Tag, eTagType::WhiteTag},
    {eItemCategory::Sukima, eSukimaType::ExplosionSukima},
    {eItemCategory::Other, eOtherType::EndowedMoney},
};

bool IsPartySide(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

// The caught item lies at her feet: the bag refused it.
void DropAtFeet(IItemImpl* item, TaPoint cell) {
    PushItemActionParallel(new CDropItemAction(cell, item, 0));
}

// Runs when the queued catch arrives. The flying object is looked up before Detach parts the item
// from its holder. An item with a hidden enemy is stored as its mimic wrapper, so from there on
// the code works with kept and no longer with item.
void PutInBag(CActor* gelda, IItemImpl* item) {
    IGameObj* flying = FloorObjectOf(*item);
    item->Detach();
    RemoveFloorObject(flying);
    IItemImpl* kept = item->HasHiddenEnemy() ? MimicItem::Wrap(item) : item;
    // A full bag is tested first, but AddItem may still refuse by returning null; both cases leave
    // the item at her cell.
    if (gelda->Inventory().IsFull() || gelda->Inventory().AddItem(kept) == nullptr) {
        DropAtFeet(kept, gelda->GetCellPosition());
    }
}

// CombineWith takes the thrown item as its source, so the item manager may drop that item only
// afterwards.
void CombineInBag(IItemImpl* kept, IItemImpl* thrown) {
    IGameObj* flying = FloorObjectOf(*thrown);
    thrown->Detach();
    RemoveFloorObject(flying);
    kept->CombineWith(*thrown);
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(thrown, false);
    }
}

// The catch (a swing facing South) and the missile's launch (her skill page).
void InstallFormClips(CActor& gelda) {
    gelda.SetClip(Gelda::kCatchClip, SouthPoseClip(kPoseRate));
    gelda.SetClip(Gelda::kMissileClip, SheetPoseClip(FrameRun(kSkillPageFrames), kPoseRate * 2, kSkillPage));
}

// The leader's walks and the leader's poses 25 … 58 as every leader has them, and her two arm poses
// after them (59 the stretch, 60 the sweep) from her skill page.
void InstallPlayerClips(CActor& gelda) {
    // The table is indexed without a check and must hold at least kPlayerClipCount records.
    const std::vector<ClipRecord>& table = PlayerClips();
    for (int clip = 0; clip < kPlayerWalkClips; ++clip) {
        gelda.SetClip(clip, table[static_cast<std::size_t>(clip)]);
    }
    // This range starts at 25 and so replaces the catch and missile poses that InstallFormClips
    // has just set; the two installers must run in that order.
    for (int clip = kFirstPlayerSkillClip; clip < kPlayerClipCount; ++clip) {
        gelda.SetClip(clip, table[static_cast<std::size_t>(clip)]);
    }
    for (int clip = kPlayerClipCount; clip <= kLastPlayerClip; ++clip) {
        gelda.SetClip(clip, SheetPoseClip(FrameRun(kSkillPageFrames), kPoseRate * 2, kSkillPage));
    }
}

// Clearing the mark after payment keeps an item from being charged again, for example a bag item
// that takes part in several merges.
void ChargeIfForSale(IItemImpl& item) {
    if (item.IsForSale()) {
        ChargeShop(item.GetBuyPrice());
        item.ClearForSale();
    }
}

}  // namespace

bool Gelda::IsHostile() const {
    const int category = owner_.GetStatus().category;
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

// Counts from 0, so 4 stands for Rank05. A rank outside 0 to 5 is pulled to the nearer end, which
// bounds the stealth waits, the catch limit and the attack growth.
int Gelda::RankIndex() const {
    return std::clamp<int>(owner_.GetStatus().rank, 0, 5);
}

void Gelda::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    // Writer and reader both ask IsHostile, so the owner's category must be the same at load as at
    // save, or the extra bytes go out of step.
    if (IsHostile()) {
        out.WriteU16(catches_);
        out.WriteU16(stealthCounter_);
    }
}

bool Gelda::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in)) {
        return false;
    }
    if (!IsHostile()) {
        return true;
    }
    // The two 16-bit counters need 4 bytes; a shorter record fails before either field is changed.
    if (in.Remaining() < 2 * sizeof(std::uint16_t)) {
        return false;
    }
    catches_ = in.ReadU16();
    stealthCounter_ = in.ReadU16();
    return true;
}

// Rebuilds the list from nothing, and its order matters: the strike is entry 0, and GrowFromCatch
// raises the rate of entry 1, which is the missile for an Enemy and the water gun for a Boss.
// Player and Boss return inside the switch; a Friend and the remaining categories leave it to
// receive one missile at the end.
void Gelda::SetupAttackMethods() {
    InstallFormClips(owner_);
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    CActor* user = &owner_;
    const int rank = RankIndex();
    switch (owner_.GetStatus().category) {
        case eActorCategory::Player:
            InstallPlayerClips(owner_);
            AddMethod(std::make_unique<WaterGun>(user));
            AddMethod(std::make_unique<SpreadWaterGun>(user));
            AddMethod(std::make_unique<ArmExtender>());
            AddMethod(std::make_unique<RollingArmExtender>());
            return;
        case eActorCategory::Friend:
            AddMethod(std::make_unique<WaterGun>(user));
            AddMethod(std::make_unique<SpreadWaterGun>(user));
            if (rank >= kTopRank) {
                AddMethod(std::make_unique<RollingArmExtender>());
            }
            break;
        case eActorCategory::Boss:
            AddMethod(std::make_unique<WaterGun>(user));
            AddMethod(std::make_unique<SpreadWaterGun>(user));
            AddMethod(std::make_unique<RollingArmExtender>());
            AddMethod(std::make_unique<GeldaMissileDiamond>());
            AddMethod(std::make_unique<CTorrentFallMethod>());
            return;
        default:
            break;
    }
    if (rank >= kTopRank) {
        AddMethod(std::make_unique<GeldaMissileDiamond>());
    } else {
        AddMethod(std::make_unique<GeldaMissile>(rank));
    }
}

// Neighbours beyond the map's edge are skipped, so a border cell is judged by the cells it has.
// Without a landform service only Water cells count, not puddles.
bool Gelda::IsWaterCell(const CDungeonMap* map, TaPoint cell) {
    if (map == nullptr || map->GetCell(cell.x, cell.y) == nullptr) {
        return false;
    }
    const IMapLandforms* landforms = map->GetServices().landforms;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const CCell* near = map->GetCell(cell.x + dx, cell.y + dy);
            if (near == nullptr) {
                continue;
            }
            if (near->GetKind() == eCellType::Water) {
                return true;
            }
            const IGameObj* feature = near->GetOccupant(eGameObjType::Landform);
            if (feature != nullptr && landforms != nullptr &&
                landforms->KindOf(*feature) == eLandformType::Puddle) {
                return true;
            }
        }
    }
    return false;
}

// Called on appearing, at round start and after a move, so that the conditions follow both her own
// steps and water that comes or goes around her. A missing map counts as being away from water.
void Gelda::UpdateWaterBuffs(IActorImpl& impl) {
    CActor& actor = impl.GetOwner();
    ConditionController& conditions = actor.GetConditions();
    const bool atWater = IsWaterCell(impl.GetMap(), actor.GetCellPosition());
    for (int condition : {eConditionType::Good, eConditionType::Strong}) {
        if (atWater) {
            if (!conditions.IsActive(condition)) {
                conditions.SetCondition(condition, -1);
            }
            // A Good or Strong that was already running is made permanent too, and therefore ends
            // when she leaves the water.
            conditions.SetPermanent(condition, true);
        } else if (conditions.IsActive(condition)) {
            // Away from water an active Good or Strong is removed whatever gave it. The permanent
            // mark is lifted before the removal.
            conditions.SetPermanent(condition, false);
            conditions.RemoveCondition(condition);
        }
    }
}

void Gelda::OnAppear() {
    if (IsHostile()) {
        SetStealth(true);
    }
    UpdateWaterBuffs(*this);
}

void Gelda::OnRoundStart() {
    UpdateWaterBuffs(*this);
}

void Gelda::AfterMove() {
    UpdateWaterBuffs(*this);
}

void Gelda::SetStealth(bool on) {
    // Both halves of the cycle count from the last switch, so the counter restarts whether Stealth
    // is set or lifted.
    stealthCounter_ = 0;
    if (on) {
        owner_.GetConditions().SetCondition(eConditionType::Stealth, -1);
    } else {
        owner_.GetConditions().RemoveCondition(eConditionType::Stealth);
    }
}

void Gelda::OnUpkeep() {
    // While she is impaired the counter stands still and lost Stealth is not renewed.
    if (!IsHostile() || IsImpaired()) {
        return;
    }
    // Rank indexes 4 and 5 do not use the counter: Stealth lost since the last upkeep simply
    // returns at this one.
    if (RankIndex() >= kTopRank) {
        if (!owner_.HasCondition(eConditionType::Stealth)) {
            SetStealth(true);
        }
        return;
    }
    CountStealth();
}

// Rank shortens the wait while revealed and lengthens the time Stealth surely holds. At rank index
// 1 she hides again after 5 * (4 - 1) = 15 counts and can be revealed from count 5 on; at index 3
// the figures are 5 and 15. At index 0 a neighbour can reveal her at the first count.
void Gelda::CountStealth() {
    const int rank = RankIndex();
    ++stealthCounter_;
    if (!owner_.HasCondition(eConditionType::Stealth)) {
        if (stealthCounter_ >= kRevealedStealthSteps * (kTopRank - rank)) {
            SetStealth(true);
        }
        return;
    }
    // Only an Enemy is revealed by a neighbour; a Boss stays hidden here. The counter keeps rising
    // past the limit until someone stands beside her.
    if (stealthCounter_ < kRevealedStealthSteps * rank ||
        owner_.GetStatus().category != eActorCategory::Enemy || map_ == nullptr) {
        return;
    }
    const TaPoint at = owner_.GetCellPosition();
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const CCell* near = map_->GetCell(at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]);
        const CActor* actor = near != nullptr ? AsActor(near->GetOccupant(eGameObjType::Actor)) : nullptr;
        if (actor != nullptr && IsPartySide(*actor)) {
            SetStealth(false);
            return;
        }
    }
}

// The limit is the rank index but at least 2: indexes 0 to 2 allow two catches, index 4 allows
// four. The count is not lowered in this class, so it holds for her whole life, saves included.
bool Gelda::MayCatch(const IItemImpl& item) const {
    if (!IsHostile() || catches_ >= std::max(RankIndex(), 2)) {
        return false;
    }
    return std::none_of(std::begin(kNeverCaught), std::end(kNeverCaught), [&item](const ItemKindKey& key) {
        return item.Category() == key.category && item.Kind() == key.kind;
    });
}

bool Gelda::DeflectThrownItem(CCommandController& commands, IItemImpl& item, int /*rangeLeft*/, float delay) {
    if (!MayCatch(item)) {
        return false;
    }
    // The text is built now because the queued merge may use up the item before the line is shown.
    const std::string line =
        Format("%sは%sをキャッチした！", NameOf(owner_), item.BuildDisplayName().c_str());
    // Must come before GrowFromCatch: ReceiveCatch reads the count of earlier catches, and a count
    // already raised would let the first catch merge with something she carried from the start.
    ReceiveCatch(commands, item, delay);
    GrowFromCatch();
    commands.Append(new CCmdPlayAnim(&owner_, kCatchClip, false, delay));
    commands.Append(new CCmdIdleAnim(&owner_, delay + ClipSeconds(owner_, kCatchClip), true));
    commands.Append(new CCmdLogMessage(line, delay, false));
    return true;
}

void Gelda::ReceiveCatch(CCommandController& commands, IItemImpl& item, float delay) {
    const std::vector<IItemImpl*>& bag = owner_.Inventory().Items();
    IItemImpl* last = bag.empty() ? nullptr : bag.back();
    // Merge or store is chosen from the bag as it stands now, not at the delay. From the second
    // catch on, the last bag item takes in the new one if the two can combine. Both are paid for
    // first, since a merged item can no longer be returned to the shop separately.
    if (catches_ > 0 && last != nullptr && last->CanCombine(item)) {
        ChargeIfForSale(*last);
        ChargeIfForSale(item);
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<IItemImpl*, IItemImpl*>::Create(&CombineInBag, last, &item), delay));
        return;
    }
    commands.Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, IItemImpl*>::Create(&PutInBag, &owner_, &item), delay));
}

// Each catch multiplies the already grown attack. At rank index 2 the factor is 1.5, so a base of
// 10 becomes 15 and then 22.5, rounded to 23. Index 0 has factor 1 and gains nothing but the
// count.
void Gelda::GrowFromCatch() {
    ++catches_;
    ActorStatus& status = owner_.GetStatus();
    const double grown = std::round(status.baseAttack * (1.0 + kCatchBoostPerRank * RankIndex()));
    // The clamp comes before the cast, so a large value stops at 65535 instead of wrapping in the
    // 16-bit field.
    status.baseAttack = static_cast<std::uint16_t>(std::clamp(grown, 1.0, 65535.0));
    owner_.RecalcAttack();
    // Relies on the order made in SetupAttackMethods; for an Enemy this lifts the diamond missile
    // from rate 5 to 50.
    if (RankIndex() >= kTopRank && methods_.size() > 1) {
        methods_[1]->useRate = kBoostedUseRate;
    }
}
