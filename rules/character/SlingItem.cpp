// The sling's choices: what may be slung and at whom, and Prepare's decisions of where the item
// ends (landed, caught, tossed to the feet, into a gap container, worn by force).

#include "rules/character/SlingItem.h"

#include <algorithm>
#include <array>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ThrownItemRules.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/character/GapPockets.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/tag/LevelTags.h"
#include "rules/items/trap/TrapImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr std::array<int, 6> kReach = {0, 5, 10, 15, 20, 20};
constexpr int kLitFloor = 0x08;
// The amulets a sling may put on the player (kinds up to this one) or on a partner (above it).
constexpr int kLastPlayerAmulet = 37;
constexpr std::size_t kFullBag = CInventory::kCapacity;

bool IsPartner(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Friend;
}

bool IsPlayer(const IGameObj& object) {
    const CActor* actor = AsActor(&object);
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player;
}

bool IsPlayerSide(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

bool FloorIsLit() {
    return (GetActorWorld().GetFloorFlags() & kLitFloor) != 0;
}

bool FromRank03(const CActor& actor) {
    return actor.GetStatus().rank >= eActorRank::Rank03;
}

bool IsMoney(const IItemImpl& item) {
    return IsItemOf(item, eItemCategory::Other, eOtherType::Money) ||
           IsItemOf(item, eItemCategory::Other, eOtherType::EndowedMoney);
}

// Gives 0 to 99, so "< n" holds n times in a hundred and "> 49" half the time. Each call advances
// the world's shared generator, so adding, dropping or reordering a draw changes the outcomes that
// follow it.
int Draw100() {
    return static_cast<int>(GetActorWorld().GetRandom().Next() % 100);
}

// -1 means the item cannot be forced on the player: either its category has no slot here, or it is
// an amulet kind of 38 or more, which is kept for partners.
int SlotOf(const IItemImpl& item) {
    switch (item.Category()) {
        case eItemCategory::Weapon:
            return SlotWeapon;
        case eItemCategory::Shield:
            return SlotShield;
        case eItemCategory::Amulet:
            return item.Kind() <= kLastPlayerAmulet ? SlotAmulet : -1;
        default:
            return -1;
    }
}

}  // namespace

CSlingItem::CSlingItem(const CActor& user) {
    hitKind = AttackThrow;
    damageKind = DamageThrown;
    useRate = 100;
    rangeType = RangeDiamond;
    range = ReachFor(user.GetStatus().rank);
    reach = range;
}

// Ranks outside the table take its nearest end: -1 gives 0 and 8 gives 20.
int CSlingItem::ReachFor(int rank) {
    return kReach[static_cast<std::size_t>(std::clamp(rank, 0, static_cast<int>(kReach.size()) - 1))];
}

IItemImpl* CSlingItem::ItemUnder(const CActor& actor) {
    const CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint at = actor.GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    const auto* floorItem =
        cell != nullptr ? dynamic_cast<CItem*>(cell->GetOccupant(eGameObjType::Item)) : nullptr;
    return floorItem != nullptr ? floorItem->Content() : nullptr;
}

// Users other than partners pass from Rank03 on without the price check, provided the trap tests
// let them through; lower ranks and partners fall to the last line, where goods for sale are
// refused. A partner's traps and power items skip the bag test, which covers just the items meant
// for the player.
bool CSlingItem::CanSling(const IItemImpl* item, const CActor& user) {
    if (item == nullptr || item->Category() == eItemCategory::Stair) {
        return false;
    }
    const bool partner = IsPartner(user);
    if (item->Category() == eItemCategory::Trap) {
        if (item->Kind() == eTrapType::Warp) {
            return false;
        }
        if (!partner) {
            // An undiscovered trap cannot be slung on a dark floor. This stands before the rank
            // test, so a high rank does not lift it.
            if (item->IsUndiscoveredTrap() && !FloorIsLit()) {
                return false;
            }
            if (FromRank03(user)) {
                return true;
            }
        }
    } else if (item->Category() == eItemCategory::Power) {
        if (!partner && FromRank03(user)) {
            return true;
        }
    } else if (partner) {
        const IGameObj* player =
            GetActorWorld().GetMap() != nullptr ? GetActorWorld().GetMap()->GetPlayer() : nullptr;
        const CActor* receiver = AsActor(player);
        if (receiver == nullptr || receiver->Inventory().IsFull()) {
            return false;
        }
    } else if (FromRank03(user)) {
        return true;
    }
    return !item->IsForSale();
}

bool CSlingItem::CanUse(CActor* user) const {
    return user != nullptr && CanSling(ItemUnder(*user), *user);
}

bool CSlingItem::CanTarget(CActor* user, IGameObj* target) const {
    CActor* victim = AsActor(target);
    if (user == nullptr || victim == nullptr) {
        return false;
    }
    // StealthEx hides the victim from every user; plain Stealth hides it only on an unlit floor,
    // and not from a boss race.
    if (victim->HasCondition(eConditionType::StealthEx) ||
        (!IsBossRace(*user) && victim->HasCondition(eConditionType::Stealth) && !FloorIsLit())) {
        return false;
    }
    if (!IsPlayerSide(*user)) {
        return IsPlayerSide(*victim) || victim->HasCondition(eConditionType::Scapegoat);
    }
    // For the player's side the item underfoot picks the direction: a trap goes to actors off that
    // side, other items to the player alone. An actor without a behaviour object counts as
    // targetable.
    const IItemImpl* item = ItemUnder(*user);
    if (item != nullptr && item->Category() == eItemCategory::Trap) {
        const IActorImpl* behaviour = ActorImplOf(*victim);
        return !IsPlayerSide(*victim) && (behaviour == nullptr || !behaviour->IsUntargetable());
    }
    return IsPlayer(*victim);
}

bool CSlingItem::Prepare() {
    CActor* user = GetUser();
    // The plan starts from its defaults, so nothing of an earlier throw survives. A false result
    // leaves the item null; a true one may still mean a throw that is too heavy.
    plan_ = Plan{};
    plan_.target = GetTarget();
    plan_.item = user != nullptr ? ItemUnder(*user) : nullptr;
    if (plan_.item == nullptr || plan_.target == nullptr || !CanSling(plan_.item, *user)) {
        plan_.item = nullptr;
        return false;
    }
    plan_.tooHeavy = IsFloorHeavy() || plan_.item->IsHeavy();
    // A heavy floor or item ends the deciding here: no draw is made, and the container, the forced
    // equipment and the damage keep the plan's defaults.
    if (plan_.tooHeavy) {
        return true;
    }
    // The order matters: ResolveThrow settles Landed(), which the other two read, and the
    // container comes before the equipment because an item gone into a gap is not worn as well.
    ResolveThrow();
    ChooseGapContainer();
    ChooseForcedEquipment();
    return true;
}

void CSlingItem::ResolveThrow() {
    CActor* user = GetUser();
    IGameObj& target = *plan_.target;
    AttackInfo info;
    info.attacker = user;
    info.target = &target;
    info.hitKind = AttackThrow;
    info.damageKind = DamageThrown;
    info.effectKind = EffectHitPoints;
    DamageResult& result = plan_.result;
    result.attacker = user;
    result.target = &target;
    result.attackId = kKind;
    result.visible = IsSeen(target) ? 1 : 0;
    ThrownItemRules rules(user, target);
    ThrownHit hit;
    plan_.damaging = plan_.item->ResolveThrowHit(hit, rules);
    // A positive hit percentage counts as a landing without a roll against it; the chance of
    // falling short comes from HoldBackLanding, which must run before the target is handed the
    // result.
    result.landed = hit.hitPercent > 0 ? 1 : 0;
    info.damage = hit.damage;
    if (!plan_.damaging) {
        info.effectKind = EffectCondition;
    }
    HoldBackLanding();
    target.ResolveAttack(info, result);
}

// The steps can clear the landing but not restore it, so their chances multiply: an ordinary
// unpriced item from a Rank03 foe, against a catch chance of 20, lands 0.75 x 0.8, or 60 percent
// of the time. The target must be an actor, as its side is read here.
void CSlingItem::HoldBackLanding() {
    const CActor& user = *GetUser();
    const IItemImpl& item = *plan_.item;
    std::uint8_t& landed = plan_.result.landed;
    if (IsItemOf(item, eItemCategory::Tag, eTagType::DispelBreaker)) {
        landed = 0;
    }
    const bool toOwnSide = IsPartner(user) && IsPlayerSide(*AsActor(plan_.target));
    if (toOwnSide) {
        // Tossed to the target's feet.
        landed = 0;
    } else {
        // Up to Rank02 one throw in ten keeps its landing and at Rank03 three in four; higher
        // ranks make no draw.
        const int rank = user.GetStatus().rank;
        if (rank <= eActorRank::Rank02) {
            landed = Draw100() < 10 ? landed : 0;
        } else if (rank == eActorRank::Rank03) {
            landed = Draw100() < 75 ? landed : 0;
        }
        if (rank <= eActorRank::Rank03 && IsMoney(item)) {
            landed = 0;
        }
    }
    if (!item.IsForSale() && Draw100() < CatchChance(*plan_.target)) {
        landed = 0;
    }
    const CActor* victim = AsActor(plan_.target);
    if (item.Category() == eItemCategory::Trap && IsPartner(*victim) &&
        victim->HasOrb(SlotAll, eOrbType::Premonition) && Draw100() < 75) {
        landed = 0;
    }
}

// The draw stands last in the test, so it is spent just on a landed, ordinary item aimed at the
// player; 0 to 49 goes on. With no open container the plan keeps null, and the item can still be
// worn by force.
void CSlingItem::ChooseGapContainer() {
    const IItemImpl& item = *plan_.item;
    const int category = item.Category();
    if (!Landed() || category == eItemCategory::Sukima || category == eItemCategory::Trap ||
        category == eItemCategory::Power || !IsPlayer(*plan_.target) || Draw100() > 49) {
        return;
    }
    const std::vector<CSukimaImpl*> open = OpenGapContainers(*AsActor(plan_.target));
    if (!open.empty()) {
        plan_.container = open[GetActorWorld().GetRandom().Next() % open.size()];
    }
}

void CSlingItem::ChooseForcedEquipment() {
    const IItemImpl& item = *plan_.item;
    const int category = item.Category();
    if (!Landed() || plan_.container != nullptr || category == eItemCategory::Sukima ||
        category == eItemCategory::Trap || category == eItemCategory::Power) {
        return;
    }
    CActor& victim = *AsActor(plan_.target);
    if (IsPlayer(victim)) {
        ChooseEquipmentForPlayer(victim);
        return;
    }
    const bool partnerAmulet = category == eItemCategory::Amulet && item.Kind() > kLastPlayerAmulet &&
                               !item.HasFlag(ItemFlag::Frozen | ItemFlag::Cursed);
    if (IsPartner(victim) && partnerAmulet && !victim.HasOrb(SlotAll, eOrbType::Strings) && Draw100() < 50) {
        // A partner's bag is not looked at: the amulet worn now, if there is one, is noted as
        // displaced whatever room there is.
        plan_.forceEquip = true;
        plan_.displaced = victim.GetEquipment(SlotAmulet);
    }
}

void CSlingItem::ChooseEquipmentForPlayer(CActor& player) {
    const IItemImpl& item = *plan_.item;
    // One StrippingRes orb makes 50, two make 100, which no draw reaches. Together with the second
    // draw's half, the chance is 50 percent without an orb, 25 with one and 0 with two.
    const int resistance = 50 * player.CountOrb(SlotAll, eOrbType::StrippingRes);
    if (item.HasFlag(ItemFlag::Frozen) || Draw100() < resistance || Draw100() > 49) {
        return;
    }
    const int slot = SlotOf(item);
    const IItemImpl* worn = slot >= 0 ? player.GetEquipment(slot) : nullptr;
    const std::vector<IItemImpl*>& bag = player.Inventory().Items();
    if (slot < 0 || (worn != nullptr && worn->HasFlag(ItemFlag::Cursed)) || bag.size() > kFullBag) {
        return;
    }
    plan_.forceEquip = true;
    if (bag.size() < kFullBag) {
        return;
    }
    // A full bag: the worn piece (or the empty slot, which displaces nothing) or an unworn item
    // makes room.
    std::vector<IItemImpl*> candidates{player.GetEquipment(slot)};
    // Pieces worn in other slots are skipped, and this slot's own piece is already the first
    // candidate. With 17 unworn items there are 18 candidates, about equally likely.
    for (IItemImpl* carried : bag) {
        if (!carried->HasFlag(ItemFlag::Equipped)) {
            candidates.push_back(carried);
        }
    }
    plan_.displaced = candidates[GetActorWorld().GetRandom().Next() % candidates.size()];
}
