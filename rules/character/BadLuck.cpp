/*
 * Carries out two misfortunes that one actor brings on the actor beside it. Execute posts or
 * queues the opening line, adds the picture when shown, and hands over to Befall, which acts at
 * once or queues the outcome. The outcomes on the player are static functions that work from the
 * player and the user's rank index, and they test the amulet when they run, which can be later
 * than CanTarget looked. The rank index also decides how much correction is lost and how many
 * items are cursed.
 */
#include "rules/character/BadLuck.h"

#include <algorithm>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kBadLuckSound = 39;
constexpr int kCurseSound = 21;
constexpr int kPlainAmulet = 18;
constexpr int kAmuletChangeChance = 20;
constexpr float kConditionTime = 0.6666667f;
constexpr const char* kNothingHappened = "しかし何も起きなかった";

bool IsThePlayer(const IGameObj* object) {
    const CActor* actor = AsActor(object);
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player;
}

bool IsBlessed(const IItemImpl& item) {
    return item.HasFlag(ItemFlag::Protected);
}

CEquipmentImpl* AsEquipment(IItemImpl* item) {
    return dynamic_cast<CEquipmentImpl*>(item);
}

// False for a null item and for anything that is not equipment, because the cast then yields null,
// so an empty slot may be passed in.
bool CanBeLowered(IItemImpl* item) {
    const CEquipmentImpl* piece = AsEquipment(item);
    return piece != nullptr && piece->Correction() > piece->GetMinCorrection();
}

void Log(const std::string& line) {
    PostMessage(line, false);
}

// The piece's correction falls by the rank index, no lower than it may carry; said when it fell.
void Lower(CActor& player, IItemImpl* item, int userRank) {
    CEquipmentImpl* piece = AsEquipment(item);
    if (!CanBeLowered(item)) {
        return;
    }
    const int before = piece->Correction();
    // The rank index is itself the amount. A piece at 1 with a minimum of -1, struck at index 3,
    // stops at -1, and the line below reports the real fall of 2, not 3.
    piece->SetCorrection(std::max(before - userRank, piece->GetMinCorrection()));
    piece->RefreshDisplayName();
    player.RecalcStats();
    const char* line =
        item->Category() == eItemCategory::Weapon ? "%sは攻撃力が%dさがった！" : "%sは防御力が%dさがった！";
    Log(Format(line, item->BuildDisplayName().c_str(), before - piece->Correction()));
}

void LoseBlessing(IItemImpl& item) {
    item.ClearFlags(ItemFlag::Protected);
    Log(Format("%sは神に見はなされた！", item.BuildDisplayName().c_str()));
}

// Rank02 and Rank03: the one piece, unless it is missing or blessed.
void LowerOnePiece(CActor& player, IItemImpl* item, int userRank) {
    if (item == nullptr) {
        Log(kNothingHappened);
    } else if (IsBlessed(*item)) {
        Log(Format("しかし%sは加護により呪いを退けた！", item->BuildDisplayName().c_str()));
    } else {
        Lower(player, item, userRank);
    }
}

// Rank04: one of the pieces that can still be lowered; a blessed one only loses its blessing.
void LowerEitherPiece(CActor& player, int userRank) {
    // Pieces already at their minimum are left out before the draw, so the choice cannot fall on
    // one with nothing to lose. The weapon is tried first and so stands at the front when both
    // qualify.
    std::vector<IItemImpl*> pieces;
    for (IItemImpl* item : {player.Weapon(), player.Shield()}) {
        if (CanBeLowered(item)) {
            pieces.push_back(item);
        }
    }
    if (pieces.empty()) {
        Log(kNothingHappened);
        return;
    }
    IItemImpl* chosen = pieces.front();
    // The generator is drawn from only when there are two candidates: true keeps the weapon, false
    // takes the shield.
    if (pieces.size() == 2 && !GetActorWorld().GetRandom().NextBool()) {
        chosen = pieces.back();
    }
    if (IsBlessed(*chosen)) {
        LoseBlessing(*chosen);
    } else {
        Lower(player, chosen, userRank);
    }
}

// Rank05: both pieces lose their blessing and are lowered.
void LowerBothPieces(CActor& player, int userRank) {
    if (player.Weapon() == nullptr && player.Shield() == nullptr) {
        Log(kNothingHappened);
        return;
    }
    for (IItemImpl* item : {player.Weapon(), player.Shield()}) {
        if (item == nullptr) {
            continue;
        }
        if (IsBlessed(*item)) {
            LoseBlessing(*item);
        }
        // A piece at its minimum can still have lost its blessing just above; Lower then leaves it
        // as it is and says nothing more.
        Lower(player, item, userRank);
    }
}

// A cursed drug takes the old one's place; unpaid goods are charged to the shop.
void SpoilDrug(IItemImpl& drug) {
    // Name, sale state and price are read before CurseItem, which hands back the item now standing
    // in for the drug. Moving these reads below that call would ask an item that has already been
    // replaced.
    const std::string before = drug.BuildDisplayName();
    const bool unpaid = drug.IsForSale();
    const int price = drug.GetBuyPrice();
    IItemImpl* replaced = CurseItem(drug);
    Log(Format("%sは%sに変わってしまった！", before.c_str(), replaced->BuildDisplayName().c_str()));
    if (unpaid && price > 0 && GetItemServices().addShopDebt) {
        GetItemServices().addShopDebt(price);
    }
}

void CurseOneItem(IItemImpl& item) {
    // Kept from before the curse, so the line names the item as the player knew it.
    const std::string before = item.BuildDisplayName();
    if (item.Category() == eItemCategory::Drug) {
        SpoilDrug(item);
        return;
    }
    const bool food = item.Category() == eItemCategory::Food;
    CurseItem(item);
    Log(Format(food ? "%sはいたんでしまった！" : "%sは呪われた！", before.c_str()));
}

}  // namespace

bool WardOffByAmulet(CActor& actor) {
    IItemImpl* amulet = actor.Amulet();
    if (amulet == nullptr || actor.CountOrb(SlotAmulet, eOrbType::Apotropaic) == 0) {
        return false;
    }
    const std::string name = amulet->BuildDisplayName();
    Log(Format("しかし%sの加護により厄を退けた！", name.c_str()));
    // The draw gives 0 to 99. Results 0 to 19 go on to change the amulet, a chance of 20 in 100,
    // and 20 to 99 leave it alone. The misfortune is turned away in both cases, as it is when no
    // plain amulet can be made.
    if (static_cast<int>(GetActorWorld().GetRandom().Next() % 100) >= kAmuletChangeChance) {
        return true;
    }
    CDungeonItemManager* manager = GetDungeonItemManager();
    IItemImpl* plain =
        manager != nullptr ? manager->CreateItem(eItemCategory::Amulet, kPlainAmulet) : nullptr;
    if (plain == nullptr) {
        return true;
    }
    // The swap needs the old amulet still in its place, so removing it comes last. The line in
    // between can still use its name because that was copied at the top.
    plain->SwapPlaces(*amulet);
    plain->Equip();
    Log(Format("%sは%sに変わってしまった！", name.c_str(), plain->BuildDisplayName().c_str()));
    manager->RemoveItem(amulet, false);
    return true;
}

BadLuckSkill::BadLuckSkill() {
    rangeType = RangeAdjacent;
    range = 1;
}

int BadLuckSkill::UserRank() const {
    return GetUser() != nullptr ? GetUser()->GetStatus().rank : 0;
}

void BadLuckSkill::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    const std::string line = Format("%sから厄があふれ出す！", NameOf(*user));
    // Without a command queue nothing can be timed, so the skill then takes the immediate path
    // even when its flag says shown.
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    if (shown) {
        PushLogMessage(line, false, 0);
        PresentOutpour(*user, *target);
    } else {
        FaceTarget(target, user);
        Log(line);
    }
    // Runs after the opening line in both paths, so that on the immediate path the outcome's lines
    // follow it in the log.
    Befall(shown);
}

// The times are counted on one timeline, not added up. The user's effect starts at 0; at kPoseTime
// the user poses while the target turns, flinches and gets the curse effect; at kLandTime both go
// back to idle, which is also when an outcome queued for the player runs. An effect that could not
// be created is left out and the rest still plays.
void BadLuckSkill::PresentOutpour(CActor& user, CActor& target) {
    PushHitEffect(&user, GetCommands(), eEffectType::hatsudoY, 0);
    PushStopDashCall(&target, 0);
    Append(new CCmdPlayAnim(&user, kPoseClip, false, kPoseTime));
    Append(new CCmdSystemVoice(&user, kSkillVoice, kPoseTime, false, false));
    Append(new CCmdIdleAnim(&user, kLandTime, true));
    PushFaceCall(&target, &user, kPoseTime);
    PushDamageAnim(kPoseTime, &target);
    Append(new CCmdIdleAnim(&target, kLandTime, true));
    if (IGameObj* badLuck = CreateEffectOn(user, eEffectType::yaku, 1.8f, 50, -10)) {
        Append(new CCmdPlayOneShotEffect(badLuck, 0));
    }
    Append(new CCmdPlaySE(kBadLuckSound, 0));
    if (IGameObj* curse = CreateEffectOn(target, eEffectType::Curse, 1.8f, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(curse, kPoseTime));
    }
    Append(new CCmdPlaySE(kCurseSound, kPoseTime));
}

// Refuses players on whom the outcome would plainly come to nothing, with tests that depend on the
// rank. At Rank02 neither the weapon nor the seal is looked at, so the skill can be used and end
// in a line saying that it failed. From Rank04 on at least one piece must still have room to fall.
bool BadLuckWeakness::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* player = AsActor(target);
    if (user == nullptr || !IsThePlayer(player)) {
        return false;
    }
    const int rank = user->GetStatus().rank;
    if (rank == eActorRank::Rank03 && player->Shield() != nullptr && IsBlessed(*player->Shield())) {
        return false;
    }
    if (rank >= eActorRank::Rank03 && player->HasOrb(SlotAll, eOrbType::AntiDeterioration)) {
        return false;
    }
    return rank < eActorRank::Rank04 || CanBeLowered(player->Weapon()) || CanBeLowered(player->Shield());
}

void BadLuckWeakness::Befall(bool shown) {
    CActor* target = AsActor(GetTarget());
    if (shown) {
        // Target and rank are fixed when the command is built, and Apply is static, so the queued
        // call carries no pointer to this skill.
        Append(new CCmdCallFunction(
            RunnableFunctoin<CActor*, int>::Create(&BadLuckWeakness::Apply, target, UserRank()), kLandTime));
    } else {
        Apply(target, UserRank());
    }
}

void BadLuckWeakness::Apply(CActor* player, int userRank) {
    if (player == nullptr) {
        return;
    }
    // Asked before the amulet, so a player with this seal does not run the risk of the amulet
    // changing.
    if (player->HasOrb(SlotAll, eOrbType::AntiDeterioration)) {
        Log(kNothingHappened);
        return;
    }
    if (WardOffByAmulet(*player)) {
        return;
    }
    // The index passed on is also the loss per piece: 1 at Rank02, 2 at Rank03, 3 at Rank04 and 4
    // at Rank05.
    switch (userRank) {
        case eActorRank::Rank02:
            LowerOnePiece(*player, player->Weapon(), userRank);
            break;
        case eActorRank::Rank03:
            LowerOnePiece(*player, player->Shield(), userRank);
            break;
        case eActorRank::Rank04:
            LowerEitherPiece(*player, userRank);
            break;
        case eActorRank::Rank05:
            LowerBothPieces(*player, userRank);
            break;
        default:
            break;
    }
}

std::vector<IItemImpl*> BadLuckCurse::CursableItems(const CActor& player) {
    const bool foodGuarded = player.HasOrb(SlotAll, eOrbType::ItemProtection);
    std::vector<IItemImpl*> found;
    for (IItemImpl* item : player.Inventory().Items()) {
        // Blessed items are dropped here, which is why CurseOneItem has no branch for a blessing.
        if (item->HasFlag(ItemFlag::Cursed) || !item->CanBeCursed() || IsBlessed(*item)) {
            continue;
        }
        // The ItemProtection seal covers food alone; other categories stay within reach while it
        // is worn.
        if (item->Category() == eItemCategory::Food && (foodGuarded || !item->CanRot())) {
            continue;
        }
        found.push_back(item);
    }
    return found;
}

bool BadLuckCurse::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* actor = AsActor(target);
    if (user == nullptr || actor == nullptr) {
        return false;
    }
    // Other actors take conditions instead of losing items, so their bags do not matter. The
    // player must hold at least one item the curse can reach.
    return !IsThePlayer(actor) || !CursableItems(*actor).empty();
}

void BadLuckCurse::Befall(bool shown) {
    CActor* target = AsActor(GetTarget());
    if (!IsThePlayer(target)) {
        CurseActor(shown);
    } else if (shown) {
        Append(new CCmdCallFunction(
            RunnableFunctoin<CActor*, int>::Create(&BadLuckCurse::CurseItems, target, UserRank()),
            kLandTime));
    } else {
        CurseItems(target, UserRank());
    }
}

// Relies on Execute having checked user and target, and on shown being true only when there is a
// command queue; none of them is tested again here.
void BadLuckCurse::CurseActor(bool shown) {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    const std::string userName = NameOf(*user);
    const std::string targetName = NameOf(*target);
    const std::string cursing = Format("%sは%sを呪った", userName.c_str(), targetName.c_str());
    const std::string cursed = Format("%sは呪われた！", targetName.c_str());
    // Four of the conditions take the table value plus one: 4 at indexes 0 to 2, 6 at index 3 and
    // 11 at index 4. Silence gets -1 instead. The clamp keeps the index within the six entries.
    const int strength = kStrengths[std::clamp(UserRank(), 0, 5)] + 1;
    struct Hit {
        int condition;
        int parameter;
    };
    const Hit hits[] = {{eConditionType::Silence, -1},
                        {eConditionType::Soften, strength},
                        {eConditionType::Weaken, strength},
                        {eConditionType::Debility, strength},
                        {eConditionType::Slow, strength}};
    if (shown) {
        PushLogMessage(cursing, false, kConditionTime);
        PushLogMessage(cursed, false, kConditionTime);
    } else {
        Log(cursing);
        Log(cursed);
    }
    for (const Hit& hit : hits) {
        if (shown) {
            ApplyDamageWithCommands(*GetCommands(), user, target, hitKind, kKind, hit.condition,
                                    hit.parameter, kConditionTime, false, true);
        } else {
            ApplyDamageAndLog(user, target, hitKind, kKind, hit.condition, hit.parameter, true);
        }
    }
}

void BadLuckCurse::CurseItems(CActor* player, int userRank) {
    if (player == nullptr || WardOffByAmulet(*player)) {
        return;
    }
    // Collected again at this moment, because a shown curse runs later than CanTarget and the bag
    // may differ by then.
    std::vector<IItemImpl*> items = CursableItems(*player);
    if (items.empty()) {
        Log(kNothingHappened);
        return;
    }
    ShuffleForward(std::span<IItemImpl*>(items), GetActorWorld().GetRandom());
    // Shuffling first and cutting afterwards picks different items at random. One is wanted up to
    // Rank02, then the index less one: 1 at Rank03, 2 at Rank04, 3 at Rank05. Taking the smaller
    // size below matters, since growing the vector would fill it with null pointers.
    const int wanted = userRank <= eActorRank::Rank02 ? 1 : userRank - 1;
    items.resize(std::min<std::size_t>(items.size(), static_cast<std::size_t>(wanted)));
    for (IItemImpl* item : items) {
        CurseOneItem(*item);
    }
}
