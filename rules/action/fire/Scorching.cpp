/*
 * Applies fire to the items an actor carries, in a mild form by chance and a harsh form without.
 * BurnBelongings rolls for each tag and bakeable item, while ScorchBelongings bakes whatever can
 * bake and gives tags no charge loss. Both skip this for a fire-proof actor, and both end by
 * thawing, which the protection doesn't prevent.
 */
#include "rules/action/fire/Scorching.h"

#include <cstdio>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleRolls.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "rules/action/fire/FireServices.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr const char* kBakedLine = "%sは焼けてしまった！";
constexpr const char* kTagsBurnedLine = "お札が燃えてしまった！";
constexpr const char* kThawedLine = "凍っているものが熱でとけた！";
constexpr int kTagBurnChance = 10;
constexpr int kBakeChance = 5;
constexpr int kMostChargesBurned = 5;

void Bake(CActor& actor, IItemImpl& item) {
    // Copied before baking, so that the message names the item as it was.
    const std::string name = item.GetDisplayName();
    if (actor.Inventory().BakeItem(&item)) {
        char line[512];
        std::snprintf(line, sizeof line, kBakedLine, name.c_str());
        PostMessage(line, false);
    }
}

// The tag loses charges; a spent one is gone. Whether it was hit.
bool BurnTag(CActor& actor, IItemImpl& tag) {
    const FireServices& services = GetFireServices();
    if (tag.HasFlag(ItemFlag::Protected) || !battle::RollPercent(kTagBurnChance)) {
        return false;
    }
    // The roll can be 0, and the tag still counts as hit. A tag with 3 charges that loses 5 is
    // spent and removed, first from the inventory, then from the item manager. Without the service
    // no charge is lost and the tag stays.
    const int burned = battle::Random().NextInt(0, kMostChargesBurned);
    if (services.useTagCharges && services.useTagCharges(tag, burned) <= 0) {
        actor.Inventory().Remove(&tag);
        if (CDungeonItemManager* items = GetDungeonItemManager()) {
            items->RemoveItem(&tag, false);
        }
    }
    return true;
}

void ThawBelongings(CActor& actor) {
    if (actor.Inventory().ThawAll()) {
        PostMessage(kThawedLine, false);
    }
}

}  // namespace

bool IsFireProof(const CActor& actor) {
    return actor.HasOrb(SlotAll, eOrbType::ItemProtection) || actor.HasOrb(SlotAll, eOrbType::TakeInFire);
}

void BurnBelongings(CActor& actor) {
    if (!IsFireProof(actor)) {
        bool tagsHit = false;
        // A copy of the list, because a spent tag leaves the inventory during the loop.
        const std::vector<IItemImpl*> carried = actor.Inventory().Items();
        for (IItemImpl* item : carried) {
            if (item->Category() == eItemCategory::Tag) {
                // BurnTag stands first so that it runs for each tag; the other way round, the
                // first hit would spare the remaining tags their roll.
                tagsHit = BurnTag(actor, *item) || tagsHit;
            } else if (item->CanBake() && battle::RollPercent(kBakeChance)) {
                Bake(actor, *item);
            }
        }
        if (tagsHit) {
            PostMessage(kTagsBurnedLine, false);
        }
    }
    ThawBelongings(actor);
}

void ScorchBelongings(CActor& actor) {
    if (!IsFireProof(actor)) {
        const std::vector<IItemImpl*> carried = actor.Inventory().Items();
        for (IItemImpl* item : carried) {
            if (item->CanBake()) {
                Bake(actor, *item);
            }
        }
    }
    ThawBelongings(actor);
}
