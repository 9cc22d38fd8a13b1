/*
 * Lets an actor find one treasure on its target, take it and warp off. Execute settles the find
 * first through FindTreasure, then either plays the search and hands the find to TakeTreasure at
 * its end, or takes it at once when nothing is shown. TakeTreasure splits into BringOrb for an orb
 * made from the floor's rows and AbsorbSeal for a seal of worn equipment, and both end in
 * WarpUser. AbsorbSeal raises the count kept in Bengrove, which CanUse checks against the rank and
 * the save carries on.
 */
#include "rules/character/Bengrove.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "persist/Serializer.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/place/WarpAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "rules/character/ThiefTargets.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/DungeonPackage.h"
#include "world/SpawnTables.h"

namespace {

constexpr int kClipRate = 15;
constexpr int kSkillVoice = 3;
constexpr int kPlayerSideUseRate = 1;
constexpr int kOtherUseRate = 10;
// Shared by the idle pose, the line for an empty search and the call that takes the treasure, so
// that the three stay in step.
constexpr float kSearchEnds = 1.3666667f;
// Room flag of PickRandomRoomPlace: no BuriedTreasure room.
constexpr int kNoTreasureRooms = 8;
// The last seal id whose orb is named "…印".
constexpr int kLastSealOrb = 188;
// The state flag of an actor whose orb a treasure hunter has drawn.
constexpr std::uint16_t kRobbedOfOrb = 0x200;
constexpr const char* kNothingLine = "近くに財宝はないようだ";

Bengrove* HunterOf(const CActor& user) {
    return dynamic_cast<Bengrove*>(ActorImplOf(user));
}

// Narrows the floor's drop rows to orbs before the weighted draw, so other categories cannot come
// up. Null without an item manager, a drop table or a drawn row.
IItemImpl* MakeFloorOrb() {
    CDungeonItemManager* items = GetDungeonItemManager();
    const ItemRowRefs* rows = GetActorWorld().GetFloorDropTable(SpawnItems);
    if (items == nullptr || rows == nullptr) {
        return nullptr;
    }
    ItemRowRefs orbs;
    for (const ItemSpawnRow* row : *rows) {
        if (row->category == eItemCategory::Orb) {
            orbs.push_back(row);
        }
    }
    const ItemSpawnRow* row = PickWeighted(orbs, GetActorWorld().GetRandom());
    return row != nullptr ? items->CreateItem(eItemCategory::Orb, row->kind) : nullptr;
}

// Every seal of the weapon, shield and amulet that can be taken, as (item, position).
std::vector<std::pair<IItemImpl*, int>> TakableSeals(const CActor& target) {
    // Positions index the piece's full seal list, not just the takable ones: seals 12, -1 and 40
    // give positions 0 and 2, the form RemoveSealAt needs later.
    std::vector<std::pair<IItemImpl*, int>> seals;
    const IItemImpl* amulet = target.GetEquipment(SlotAmulet);
    // The guard on the amulet empties the list for weapon and shield too, so the search finds
    // nothing.
    if (amulet != nullptr && amulet->HasSeal(OrbAbsorber::kGuardingSeal)) {
        return seals;
    }
    for (const int slot : {SlotWeapon, SlotShield, SlotAmulet}) {
        IItemImpl* piece = target.GetEquipment(slot);
        for (int index = 0; piece != nullptr && index < static_cast<int>(piece->Seals().size()); ++index) {
            const int seal = piece->Seals()[static_cast<std::size_t>(index)];
            if (seal >= 0 && seal != eOrbType::Expand) {
                seals.emplace_back(piece, index);
            }
        }
    }
    return seals;
}

}  // namespace

// The player's side has no limit. For others the count must be below the rank: at rank 2, counts 0
// and 1 pass and 2 is refused. AbsorbSeal raises the count; BringOrb does not.
bool OrbAbsorber::CanUse(CActor* user) const {
    const Bengrove* hunter = user != nullptr ? HunterOf(*user) : nullptr;
    if (hunter == nullptr || user->GetStatus().type != eActorType::Bengrove) {
        return false;
    }
    return user->IsPlayerSide() ||
           hunter->GetSealsTaken() < static_cast<std::uint32_t>(user->GetStatus().rank);
}

bool OrbAbsorber::CanTarget(CActor* user, IGameObj* target) const {
    return IsThiefTarget(user, target);
}

// Leaves a lasting mark on a target outside the player's side, so it must run once per use;
// Execute passes the result on rather than searching again.
OrbAbsorber::Treasure OrbAbsorber::FindTreasure(CActor& target) const {
    Treasure treasure;
    ActorStatus& status = target.GetStatus();
    if (!target.IsPlayerSide()) {
        if ((status.stateFlags & kRobbedOfOrb) == 0) {
            // Set before the orb is made, so a target whose draw yields nothing is spent as well.
            status.stateFlags |= kRobbedOfOrb;
            treasure.orb = MakeFloorOrb();
        }
        return treasure;
    }
    const auto seals = TakableSeals(target);
    if (!seals.empty()) {
        // Each seal is equally likely, so a piece with more seals is hit more often: three on the
        // weapon and one on the shield give the weapon 3 chances in 4.
        const auto [item, position] = seals[GetActorWorld().GetRandom().Next() % seals.size()];
        treasure.sealed = item;
        treasure.position = position;
    }
    return treasure;
}

void OrbAbsorber::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    const Treasure treasure = FindTreasure(*target);
    FaceTarget(user, target);
    const std::string line = Format("%sは毘沙門天の力を開放した！！", NameOf(*user));
    if (IsShownFlag() && GetCommands() != nullptr) {
        PushLogMessage(line, false, 0);
        PresentSearch(*user, *target, treasure);
        return;
    }
    PostMessage(line, false);
    if (treasure.orb == nullptr && treasure.sealed == nullptr) {
        FaceTarget(target, user);
        target->ChangeMotion(target->GetStatus().facing);
        PostMessage(kNothingLine, false);
        return;
    }
    TakeTreasure(treasure);
}

void OrbAbsorber::PresentSearch(CActor& user, CActor& target, const Treasure& treasure) {
    PushHitEffect(&user, GetCommands(), eEffectType::hatsudoY, 0);
    PushStopDashCall(&target, 0);
    Append(new CCmdSystemVoice(&user, kSkillVoice, 0, false, false));
    Append(new CCmdPlayAnim(&user, kCastingClip, false, 0));
    Append(new CCmdIdleAnim(&user, kSearchEnds, true));
    if (treasure.orb == nullptr && treasure.sealed == nullptr) {
        PushLogMessage(kNothingLine, false, kSearchEnds);
        return;
    }
    // The find travels with the call, since the search has already marked the target. TakeTreasure
    // fetches user and target again and gives up when either is null by then.
    Append(new CCmdCallFunction(
        RunnableMethod<OrbAbsorber, Treasure>::Create(this, &OrbAbsorber::TakeTreasure, treasure),
        kSearchEnds));
}

void OrbAbsorber::TakeTreasure(Treasure treasure) {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(target, user);
    target->ChangeMotion(target->GetStatus().facing);
    if (treasure.orb != nullptr) {
        BringOrb(treasure.orb, 0);
    } else {
        AbsorbSeal(treasure.sealed, treasure.position);
    }
}

void OrbAbsorber::AbsorbSeal(IItemImpl* item, int position) {
    CActor* user = GetUser();
    if (user == nullptr || item == nullptr || position < 0 ||
        position >= static_cast<int>(item->Seals().size())) {
        return;
    }
    if (Bengrove* hunter = HunterOf(*user)) {
        // Counted before the orb is added, so a seal lost to a full bag still uses up one of her
        // takes.
        hunter->CountSeal();
    }
    // Read before RemoveSealAt, after which the position no longer stands for this seal. The
    // seal's id doubles as the orb's kind.
    const int seal = item->Seals()[static_cast<std::size_t>(position)];
    IItemImpl* orb = user->Inventory().AddNewItem(seal, eItemCategory::Orb);
    item->RemoveSealAt(position);
    item->RefreshSealCapacity();
    if (CActor* wearer = AsActor(GetTarget())) {
        // Runs after the removal, so the stats are worked out without the seal.
        wearer->RecalcStats();
    }
    if (orb != nullptr) {
        LogOrb(*orb);
        // The orb leaves the shop's ware: the wearer owes its price.
        const auto& addShopDebt = GetItemServices().addShopDebt;
        if (item->IsForSale() && addShopDebt) {
            addShopDebt(orb->GetBuyPrice());
        }
    }
    WarpUser(*user, nullptr);
}

void OrbAbsorber::BringOrb(IItemImpl* orb, float delay) {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || orb == nullptr) {
        return;
    }
    LogOrb(*orb);
    TaPoint landing = user->GetCellPosition();
    const bool found = map != nullptr && map->PickRandomRoomPlace(landing, user, kNoTreasureRooms);
    WarpUser(*user, found ? &landing : nullptr);
    PushItemActionParallel(new CDropItemAction(landing, orb, delay));
}

void OrbAbsorber::LogOrb(IItemImpl& orb) const {
    // A seal orb's line names the seal and adds the mark itself.
    constexpr std::string_view kMark = "印";
    std::string name = orb.GetName();
    const bool seal = orb.Kind() <= kLastSealOrb;
    // The size test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the mark. A name ending in the mark loses it here, or the line would show it
    // twice.
    if (seal && name.size() >= kMark.size() &&
        name.compare(name.size() - kMark.size(), kMark.size(), kMark) == 0) {
        name.resize(name.size() - kMark.size());
    }
    PostMessage(
        Format(seal ? "<icon = 8>%s印が集まってきた！！" : "<icon = 12>%sが集まってきた！！", name.c_str()),
        false);
}

void OrbAbsorber::WarpUser(CActor& user, const TaPoint* cell) const {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (actions != nullptr) {
        actions->PushAction(cell != nullptr ? new CWarpAction(&user, *cell) : new CWarpAction(&user));
    }
    PostMessage(Format("%sは次の宝を探しにワープした", NameOf(user)), false);
}

void Bengrove::SetupAttackMethods() {
    owner_.SetClip(OrbAbsorber::kCastingClip, SouthPoseClip(kClipRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    auto absorber = std::make_unique<OrbAbsorber>();
    absorber->useRate = owner_.IsPlayerSide() ? kPlayerSideUseRate : kOtherUseRate;
    AddMethod(std::move(absorber));
}

void Bengrove::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU32(sealsTaken_);
}

bool Bengrove::Deserialize(Deserializer& in) {
    // Mirrors Serialize: base data first, then four bytes for the count. Data too short for them
    // is refused and the count stays as it was.
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::uint32_t)) {
        return false;
    }
    sealsTaken_ = in.ReadU32();
    return true;
}
