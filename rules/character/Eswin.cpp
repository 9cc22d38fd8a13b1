/*
 * Knocks one item loose from an adjacent target and sends it flying or drops it at the target's
 * feet. Execute chooses the item first, then either queues the blow with KnockOff at the moment of
 * contact or calls KnockOff at once when unseen. The party loses a worn piece, picked by the
 * user's rank. A monster instead has a new item made for it and is marked with ActorStripped,
 * which both CanTarget and ChooseItem read to keep it from yielding a second one.
 */
#include "rules/character/Eswin.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/status/ActorStatus.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/LungeCommands.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/DungeonPackage.h"

namespace {

constexpr int kPartyRate = 1;
constexpr int kHostileRate = 15;
constexpr int kAttackClips = 8;
// Percent of resisting per StrippingRes seal the player wears.
constexpr int kResistPerSeal = 50;
// Percent of a monster's item coming out of its own drops rather than the floor's.
constexpr int kOwnDropPercent = 10;
// From this rank index on, she knocks the item off in any direction.
constexpr int kWildRank = 4;
// Seconds from the start of the blow. The target recovers at kContact + kHurt, about 0.77, shortly
// after the user is back to idle at 0.67.
constexpr float kRush = 0.26666668f;
constexpr float kContact = 0.46666668f;
constexpr float kDone = 0.6666667f;
constexpr float kHurt = 0.3f;

bool IsPartySide(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

bool Stripped(const CActor& actor) {
    return (actor.GetStatus().stateFlags & ActorStripped) != 0;
}

// The rarest rows a user of the rank index reaches: 0 below 2, 1 at 2, 2 from 3 on.
std::uint8_t HighestRarity(int rankIndex) {
    // Rank index 0 would give -1, which the clamp raises to 0; index 5 would give 4 and is held at
    // 2.
    return static_cast<std::uint8_t>(std::clamp(rankIndex - 1, 0, 2));
}

// The pieces worn in the slots that a user of the rank index may knock off.
std::vector<int> CandidateSlots(int rankIndex) {
    // A rank index without a case here, such as 0, gives no slots, so a party target then loses
    // nothing.
    switch (rankIndex) {
        case 1:
            return {SlotWeapon};
        case 2:
            return {SlotShield, SlotWeapon};
        case 3:
        case 4:
            return {SlotAmulet, SlotShield, SlotWeapon};
        default:
            return {};
    }
}

// Returns null when the floor has no item table. The filtered list holds pointers to the table's
// rows, not copies, so the chosen row does not depend on the local list.
const ItemSpawnRow* PickFloorRow(std::uint8_t highestRarity) {
    const ItemRowRefs* rows = GetActorWorld().GetFloorDropTable(SpawnItems);
    if (rows == nullptr) {
        return nullptr;
    }
    ItemRowRefs reachable;
    std::copy_if(rows->begin(), rows->end(), std::back_inserter(reachable),
                 [&](const ItemSpawnRow* row) { return row->rarity <= highestRarity; });
    return PickWeighted(reachable, Random());
}

// Queues the item's flight or fall; an item no queue takes lies at the cell instead.
void LetGo(CAction* action, IItemImpl& item, TaPoint cell) {
    if (!PushItemActionParallel(action)) {
        GetActorWorld().DropItem(item, cell);
    }
}

}  // namespace

StripWeapon::StripWeapon(int category) {
    hitKind = AttackFixed;
    rangeType = RangeAdjacent;
    // The rate follows the side of the user, not that of the target.
    useRate = IsPartySide(category) ? kPartyRate : kHostileRate;
}

// Without a user the index is 0, the weakest case in the rank rules here.
int StripWeapon::RankIndex() const {
    return GetUser() != nullptr ? GetUser()->GetStatus().rank : 0;
}

bool StripWeapon::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* actor = AsActor(target);
    if (user == nullptr || actor == nullptr) {
        return false;
    }
    // The ActorStripped mark is ignored for the party, whose members can be struck again as long
    // as they wear something.
    return IsPartySide(actor->GetStatus().category) || !Stripped(*actor);
}

// Returns null when the target resists or has nothing to lose. For a monster this is more than a
// query: it can create an item and mark the target, so call it once for each blow.
IItemImpl* StripWeapon::ChooseItem(CActor& target) {
    const int category = target.GetStatus().category;
    if (category == eActorCategory::Player) {
        // The roll runs from 0 to 99: one seal resists on 0 to 49, half the time, and two seals
        // reach 100, so that every roll resists. Without seals the chance is 0 and no roll
        // resists.
        const int chance = kResistPerSeal * target.CountEquipmentOrb(eOrbType::StrippingRes, SlotAll);
        return static_cast<int>(Random().Next() % 100) < chance ? nullptr : ChooseWornPiece(target);
    }
    if (category == eActorCategory::Friend) {
        // A partner has no percentage: Strings attached in the amulet slot always protects it, and
        // otherwise a piece is always sought.
        return target.HasAttachedOrb(eOrbType::Strings, SlotAmulet) ? nullptr : ChooseWornPiece(target);
    }
    return Stripped(target) ? nullptr : MakeMonsterItem(target);
}

// Empty slots are left out before the draw, so the blow is not wasted on them. With a shield and a
// weapon worn, each has an even chance; with only a weapon, it is certain.
IItemImpl* StripWeapon::ChooseWornPiece(CActor& target) {
    std::vector<IItemImpl*> worn;
    for (const int slot : CandidateSlots(RankIndex())) {
        if (IItemImpl* piece = target.GetEquipment(slot)) {
            worn.push_back(piece);
        }
    }
    return worn.empty() ? nullptr : worn[Random().Next() % worn.size()];
}

// Tries the monster's own drops on a roll of 0 to 9, then falls back to the floor's table. Both
// sources are limited to the rarity that the rank index allows.
IItemImpl* StripWeapon::MakeMonsterItem(CActor& target) {
    CDungeonItemManager* items = GetDungeonItemManager();
    if (items == nullptr) {
        return nullptr;
    }
    const std::uint8_t highest = HighestRarity(RankIndex());
    std::optional<ItemSpawnRow> row;
    if (static_cast<int>(Random().Next() % 100) < kOwnDropPercent) {
        DropContext context = GetActorWorld().GetDropContext();
        context.highestRarity = highest;
        const ActorStatus& status = target.GetStatus();
        if (const std::optional<ActorDropRow> own =
                ActorDatabase::Instance().PickDrop(status.type, status.category, status.rank, context)) {
            row = SpawnRowOf(*own);
        }
    }
    // Also reached when the roll chose the monster's own drops but these gave no row, so a failed
    // pick still has the floor's table to draw on.
    if (!row) {
        if (const ItemSpawnRow* floor = PickFloorRow(highest)) {
            row = *floor;
        }
    }
    IItemImpl* item = row ? items->CreateItemFromRecord(*row) : nullptr;
    if (item != nullptr) {
        item->RollCurse();
        // Set only once an item exists. If no row was found or creation failed, the monster stays
        // unmarked and can be tried again.
        target.GetStatus().stateFlags |= ActorStripped;
    }
    return item;
}

void StripWeapon::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    // Chosen before the branch, so that both forms share the same rules. In the shown form a
    // monster's item already exists and its mark is set before the animation starts.
    IItemImpl* item = ChooseItem(*target);
    const std::string line = Format("%sは%sに装備弾きをした！", NameOf(*user), NameOf(*target));
    if (IsShownFlag() && GetCommands() != nullptr) {
        PushStopDashCall(target, 0);
        PushLogMessage(line, false, 0);
        ExecuteShown(*target, item);
    } else {
        StopPlayerDash(target);
        PostMessage(line, false);
        KnockOff(item);
    }
}

// The item may be null: the rush and the hit play just the same, and KnockOff then reports that
// nothing was lost.
void StripWeapon::ExecuteShown(CActor& target, IItemImpl* item) {
    CActor* user = GetUser();
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    Append(new CCmdRushMove(user, kRush));
    Append(new CCmdAttackAnim(user, false, kRush, kAttackClips));
    Append(new CCmdIdleAnim(user, kDone, true));
    Append(new CCmdDamageAnim(&target, false, kContact));
    Append(new CCmdIdleAnim(&target, kContact + kHurt, true));
    if (IGameObj* strike = CreateEffectOn(target, eEffectType::hit_strike, 1.5f, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(strike, kContact));
    }
    Append(new CCmdPlaySE(eSEType::SE0100, kContact));
    // Timed with the hit sound and the target's flinch. Until this call runs, a worn piece is
    // still in its slot.
    Append(new CCmdCallFunction(
        RunnableMethod<StripWeapon, IItemImpl*>::Create(this, &StripWeapon::KnockOff, item), kContact));
}

// Takes null as a regular outcome: a seal that resisted, no piece in the slots of this rank, or no
// item made for a monster.
void StripWeapon::KnockOff(IItemImpl* item) {
    CActor* target = AsActor(GetTarget());
    if (item == nullptr || target == nullptr) {
        PostMessage("しかしアイテムは無事だった", false);
        return;
    }
    // A worn piece leaves its slot and the bag before it goes, so that it is never in two places.
    target->Inventory().Remove(item);
    const TaPoint cell = target->GetCellPosition();
    // Weight only counts while the target's seals are in force; with them suppressed, a heavy item
    // flies off like any other.
    const bool heavy = item->IsHeavy() && !target->SealsSuppressed();
    if (heavy) {
        PostMessage(Format("%sは%sを弾き飛ばされなかったが\n足元に落としてしまった！", NameOf(*target),
                           item->GetDisplayName().c_str()),
                    false);
        LetGo(new CDropItemAction(cell, item, 0), *item, cell);
        return;
    }
    PostMessage(Format("%sは%sを弾き飛ばされた！", NameOf(*target), item->GetDisplayName().c_str()), false);
    // The flight starts at the target's cell with the user as thrower and a range of kThrowRange.
    LetGo(new CThrowAction(GetUser(), item, cell, ThrowDirection(), kThrowRange), *item, cell);
}

int StripWeapon::ThrowDirection() const {
    if (RankIndex() >= kWildRank) {
        // Masking with 7 keeps the low three bits, giving one of eight directions from 0 to 7; a
        // draw of 13 gives 5.
        return static_cast<int>(Random().Next() & 7U);
    }
    // Execute has turned her towards the target, so the item flies on away from her. This line
    // needs a user, which Execute checks before it starts.
    return GetUser()->GetStatus().facing;
}

void Eswin::SetupAttackMethods() {
    // The list is emptied first, so that setting up again does not add the same methods twice.
    // StripWeapon fixes its use rate from the category at this moment.
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<StripWeapon>(owner_.GetStatus().category));
}
