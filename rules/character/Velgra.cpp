/*
 * Burns one thing a target carries, once until the attack methods are rebuilt. CanUse and
 * CanTarget gate the attack on Velgra's used byte and on how full the bag or amulet is, Prepare
 * spends the use, and Execute either queues timed commands or acts at once. Both paths end in
 * Burn, which picks the player's or the partner's routine by category; these check protection and
 * roll against the rank's failure chance before they remove anything. The used byte lives in
 * Velgra rather than in the attack, so it is saved with her.
 */
#include "rules/character/Velgra.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "item/carry/Inventory.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "item/model/PlainItem.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kThrowRate = 20;
constexpr int kHurtVoice = 1;
// From this rank index on she reaches every foe in sight, needs one item fewer in the bag and burns
// the protecting seals first.
constexpr int kFarRank = 4;
// From this rank index on any crowded bag will do, and she also burns gap containers.
constexpr int kBoldRank = 3;
constexpr std::size_t kCrowdedBag = 20;
// Seals added to a partner's count, by her rank index.
constexpr int kSealBonus[] = {0, 0, 0, 1, 2, 2};
// The chance of failing, in percent, by her rank index.
constexpr int kFailPercent[] = {90, 90, 25, 0, 25, 0};
// One bit per category. Sukima is left out here and added in BurnPlayerItem from kBoldRank on.
constexpr unsigned kBurntCategories =
    1U << eItemCategory::Weapon | 1U << eItemCategory::Shield | 1U << eItemCategory::Amulet |
    1U << eItemCategory::Food | 1U << eItemCategory::Drug | 1U << eItemCategory::Card |
    1U << eItemCategory::Tag | 1U << eItemCategory::Orb | 1U << eItemCategory::Other;
constexpr float kThrow = 0.26666668f;
constexpr float kStruck = 0.9466666f;
constexpr float kDone = 1.5466666f;
constexpr float kEffectScale = 1.5f;

// Clamps the rank to 0 to 5, which keeps it inside the six entries of kSealBonus and kFailPercent;
// a rank of 7 reads as 5.
int RankIndex(const CActor& actor) {
    const int rank = actor.GetStatus().rank;
    return rank < 0 ? 0 : (rank > 5 ? 5 : rank);
}

// Returns null for a null actor, for another actor type, and when the actor's implementation is
// not a Velgra, so callers must test the result.
Velgra* VelgraOf(const CActor* actor) {
    if (actor == nullptr || actor->GetStatus().type != eActorType::Velgra) {
        return nullptr;
    }
    return dynamic_cast<Velgra*>(ActorImplOf(*actor));
}

bool IsCategory(const IGameObj* object, int category) {
    const CActor* actor = AsActor(object);
    return actor != nullptr && actor->GetStatus().category == category;
}

// A seal's name with the mark the line adds, unless the name ends in it already.
std::string MarkedSealName(int seal) {
    std::string name = KindName(eItemCategory::Orb, seal);
    const std::string mark = "印";
    // Sizes and comparison are in bytes. The length test comes first because name.size() -
    // mark.size() is unsigned and would wrap around for a shorter name.
    if (name.size() < mark.size() || name.compare(name.size() - mark.size(), mark.size(), mark) != 0) {
        name += mark;
    }
    return name;
}

void LogBurnt(const std::string& line, const std::string& name) {
    PostMessage(Format(line.c_str(), name.c_str()), false);
}

// The item's seals, with one ItemProtection seal less; a shop's ware is owed the value it lost.
void BurnItemProtection(IItemImpl& item) {
    // The price is read on both sides of the removal. A ware that falls from 1000 to 800 without
    // its seal charges 200; an item not for sale charges nothing.
    const int before = item.IsForSale() ? item.GetBuyPrice() : 0;
    item.RemoveSeal(eOrbType::ItemProtection);
    if (item.IsForSale()) {
        ChargeShop(before - item.GetBuyPrice());
    }
}

}  // namespace

// Ranks 0 and 1 reach 1, rank 2 reaches 2 and rank 3 reaches 3; from rank 4 on the range type is
// RangeInSight. The reach is fixed at construction, while Rank() reads the user's current rank, so
// a changed rank alters the reach only after the methods are rebuilt.
EnvyBlaze::EnvyBlaze(int rank) {
    rangeType = rank >= kFarRank ? RangeInSight : RangeSquare;
    range = rank >= kFarRank ? 1 : (rank > 1 ? rank : 1);
    useRate = 100;
}

int EnvyBlaze::Rank() const {
    return RankIndex(*GetUser());
}

bool EnvyBlaze::CanUse(CActor* user) const {
    const Velgra* velgra = VelgraOf(user);
    return velgra != nullptr && !velgra->BlazeUsed();
}

bool EnvyBlaze::Prepare() {
    Velgra* velgra = VelgraOf(GetUser());
    if (velgra == nullptr) {
        return false;
    }
    // Spent before any roll is made, so a blaze that fails to burn anything still uses up the
    // turn's only chance until SetupAttackMethods clears the byte.
    velgra->MarkBlazeUsed();
    return true;
}

bool EnvyBlaze::CanTarget(CActor* user, IGameObj* target) const {
    CActor* victim = AsActor(target);
    if (user == nullptr || victim == nullptr) {
        return false;
    }
    // Taken from the user passed in, not from Rank(), which dereferences GetUser() without a null
    // test.
    const int rank = RankIndex(*user);
    if (victim->GetStatus().category == eActorCategory::Player) {
        // The bag must hold 20 items, or 19 from rank 4 on.
        const std::size_t crowded = rank >= kFarRank ? kCrowdedBag - 1 : kCrowdedBag;
        if (victim->Inventory().Items().size() < crowded) {
            return false;
        }
        std::vector<IItemImpl*> loose;
        // Below kBoldRank the bag must also hold something other than Sukima items, since those
        // are not burnt at such ranks. The collected list itself is not used, only whether
        // anything was found.
        return rank >= kBoldRank || victim->CollectInventoryByCategory(loose, ~(1U << eItemCategory::Sukima));
    }
    if (victim->GetStatus().category == eActorCategory::Friend) {
        const IItemImpl* amulet = victim->GetEquipment(SlotAmulet);
        // With a capacity of 6, rank 2 needs six seals, rank 3 five and rank 4 four. The bonus can
        // let an amulet without seals through when its capacity is small, which is why
        // BurnPartnerSeal tests for that again.
        return amulet != nullptr &&
               static_cast<int>(amulet->Seals().size()) + kSealBonus[rank] >= amulet->SealCapacity();
    }
    return false;
}

void EnvyBlaze::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*target);
    } else {
        ExecuteHidden(*target);
    }
}

// Only queues the scene; the item or seal is not touched until the call at kStruck. That call
// holds this attack and the target by pointer, so both must still exist when it runs.
void EnvyBlaze::ExecuteShown(CActor& target) {
    CActor* user = GetUser();
    CCommandController& commands = *GetCommands();
    PushCameraFollow(user, 0);
    PushLogMessage(Format("%sの羨望「エンヴィーブレイズ」！\n%sはアイテムを持ちすぎているようだ！",
                          NameOf(*user), NameOf(target)),
                   false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoY, 0);
    PushStopDashCall(&target, 0);
    Append(new CCmdPlayAnim(user, kThrowClip, false, kThrow));
    if (IGameObj* blaze = CreateEffectOn(*user, eEffectType::EnvyBlazeEffect, kEffectScale, 50, 0)) {
        Append(new CCmdPlayOneShotEffect(blaze, kThrow));
    }
    Append(new CCmdPlaySE(eSEType::SE0318, kThrow));
    Append(new CCmdIdleAnim(user, kDone, true));
    PushCameraFollow(GetActorWorld().GetPlayer(), kStruck);
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target.GetCellPosition();
    // The target turns to her only when it is at most one cell away, diagonals included; the
    // hidden path keeps the same rule.
    if (std::abs(from.x - to.x) <= 1 && std::abs(from.y - to.y) <= 1) {
        PushFaceCall(&target, user, kStruck);
    }
    Append(new CCmdDamageAnim(&target, false, kStruck));
    Append(new CCmdSystemVoice(&target, kHurtVoice, kStruck, false, false));
    Append(new CCmdIdleAnim(&target, kDone, true));
    if (IGameObj* curse = CreateEffectOn(target, eEffectType::Curse, kEffectScale, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(curse, kStruck));
    }
    Append(new CCmdPlaySE(eSEType::SE0116, kStruck));
    Append(new CCmdCallFunction(RunnableMethod<EnvyBlaze, CActor*>::Create(this, &EnvyBlaze::Burn, &target),
                                kStruck));
}

// The same result without commands: the message is posted first and Burn follows at once, so its
// own lines come after the announcement.
void EnvyBlaze::ExecuteHidden(CActor& target) {
    CActor* user = GetUser();
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target.GetCellPosition();
    if (std::abs(from.x - to.x) <= 1 && std::abs(from.y - to.y) <= 1) {
        FaceTarget(&target, user);
        target.ChangeMotion(target.GetStatus().facing);
    }
    PostMessage(Format("%sの羨望「エンヴィーブレイズ」！\n%sはアイテムを持ちすぎているようだ！",
                       NameOf(*user), NameOf(target)),
                false);
    Burn(&target);
}

void EnvyBlaze::Burn(CActor* target) {
    if (IsCategory(target, eActorCategory::Player)) {
        BurnPlayerItem(target);
    } else if (IsCategory(target, eActorCategory::Friend)) {
        BurnPartnerSeal(target);
    }
}

void EnvyBlaze::LogFailure() const {
    PostMessage(Format("しかし%sは嫉妬の炎を燃やし切れなかった", NameOf(*GetUser())), false);
}

bool EnvyBlaze::RollBurn() const {
    const int fail = kFailPercent[Rank()];
    // The draw runs from 0 to 99, so a chance of 25 fails on 0 to 24. A chance of 0 fails nothing
    // and takes no number from the shared random generator.
    if (fail > 0 && static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < fail) {
        LogFailure();
        return false;
    }
    return true;
}

void EnvyBlaze::BurnPlayerItem(CActor* player) {
    if (player == nullptr || GetUser() == nullptr) {
        return;
    }
    const bool protectedBag = player->HasOrb(SlotAll, eOrbType::ItemProtection);
    // Below kFarRank protection ends the attempt before the roll, with the same failure line.
    if (protectedBag && Rank() < kFarRank) {
        LogFailure();
        return;
    }
    // The roll comes first, so a failed attempt spares the protecting seal too. A burnt seal takes
    // the place of an item; if no worn piece has that seal, the code goes on to burn an item.
    if (!RollBurn() || (protectedBag && BurnProtectingSeal(*player))) {
        return;
    }
    const unsigned categories = kBurntCategories | (Rank() >= kBoldRank ? 1U << eItemCategory::Sukima : 0U);
    std::vector<IItemImpl*> items;
    // A false result leaves here, which keeps the modulo below from dividing by an empty list's
    // size.
    if (!player->CollectInventoryByCategory(items, categories)) {
        LogFailure();
        return;
    }
    IItemImpl* item = items[GetActorWorld().GetRandom().Next() % items.size()];
    if (item->IsForSale()) {
        // Price and name are read before the item leaves the bag and the manager, and the pointer
        // is not used after RemoveItem.
        ChargeShop(item->GetBuyPrice());
    }
    LogBurnt("%sは羨望の炎に包まれた！", item->BuildDisplayName());
    player->Inventory().Remove(item);
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(item, false);
    }
}

// Gathers the worn weapon, shield and amulet that have the seal and burns it on one of them at
// random. Returns false, changing nothing, when none has it.
bool EnvyBlaze::BurnProtectingSeal(CActor& player) {
    std::vector<IItemImpl*> sealed;
    for (const int slot : {SlotWeapon, SlotShield, SlotAmulet}) {
        IItemImpl* worn = player.GetEquipment(slot);
        if (worn != nullptr && worn->HasSeal(eOrbType::ItemProtection)) {
            sealed.push_back(worn);
        }
    }
    if (sealed.empty()) {
        return false;
    }
    BurnItemProtection(*sealed[GetActorWorld().GetRandom().Next() % sealed.size()]);
    player.RecalcStats();
    LogBurnt("<icon = 8>%sは羨望の炎に包まれた！", MarkedSealName(eOrbType::ItemProtection));
    return true;
}

void EnvyBlaze::BurnPartnerSeal(CActor* partner) {
    if (partner == nullptr || GetUser() == nullptr) {
        return;
    }
    IItemImpl* amulet = partner->GetEquipment(SlotAmulet);
    const bool guarded = partner->HasOrb(SlotAll, eOrbType::SkillGuard);
    // An amulet that is missing or without seals fails here, so the random choice below has at
    // least one seal to pick from. SkillGuard stops ranks below kFarRank.
    if (amulet == nullptr || amulet->Seals().empty() || (guarded && Rank() < kFarRank)) {
        LogFailure();
        return;
    }
    if (!RollBurn()) {
        return;
    }
    const std::string icon = "<icon = 12>%sは羨望の炎に包まれた！";
    // From kFarRank on the guarding seal itself goes first. If the guard does not come from the
    // amulet, a random seal of the amulet burns instead.
    if (guarded && amulet->HasSeal(eOrbType::SkillGuard)) {
        LogBurnt(icon, KindName(eItemCategory::Orb, eOrbType::SkillGuard));
        amulet->RemoveSeal(eOrbType::SkillGuard);
    } else {
        const int position = static_cast<int>(GetActorWorld().GetRandom().Next() % amulet->Seals().size());
        // The name is read before the removal, while the position still points at the chosen seal.
        LogBurnt(icon, KindName(eItemCategory::Orb, amulet->Seals()[static_cast<std::size_t>(position)]));
        amulet->RemoveSealAt(position);
    }
    partner->RecalcStats();
}

void Velgra::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU8(used_);
}

bool Velgra::Deserialize(Deserializer& in) {
    // One byte must remain after the base record, otherwise loading fails and used_ keeps its
    // value.
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::uint8_t)) {
        return false;
    }
    // Any nonzero byte is stored as 1.
    used_ = in.ReadU8() != 0 ? 1 : 0;
    return true;
}

void Velgra::SetupAttackMethods() {
    owner_.SetClip(EnvyBlaze::kThrowClip, SouthPoseClip(kThrowRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<EnvyBlaze>(RankIndex(owner_)));
    used_ = 0;
}
