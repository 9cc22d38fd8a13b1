/*
 * Decides whether an item kind is barred by trying three rules in order: the dungeon's own table,
 * the owner of a character card, and the kinds kept for a party. The functions keep no state, and
 * the answer depends only on the arguments, whose table is a borrowed view that must outlive the
 * call.
 */
#include "world/ItemAvailability.h"

#include <algorithm>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kFirstAccessoryAmulet = eAmuletType::Shimenawa;
constexpr int kFirstPartnerAbility = eOrbType::LifeBoosterLow;

// The player character a character card needs, or -1 for every other card.
int CardOwner(int card) {
    switch (card) {
        case eCardType::Fortune:
        case eCardType::NoonComet:
            return eActorType::Floriel;
        case eCardType::GroundRend:
            return eActorType::Odalys;
        case eCardType::HarvestPorridge:
        case eCardType::FallingPillars:
            return eActorType::Vendra;
        case eCardType::EndlessSlumber:
        case eCardType::EarthSerpent:
            return eActorType::Ombeline;
        case eCardType::TorrentFall:
            return eActorType::Gelda;
        default:
            return -1;
    }
}

// The amulet and orb tests are open-ended, so a kind added to either enum after the boundary value
// counts as party-only as well.
bool IsPartyOnly(int category, int kind) {
    switch (category) {
        case eItemCategory::Amulet:
            return kind >= kFirstAccessoryAmulet;
        case eItemCategory::Orb:
            return kind >= kFirstPartnerAbility || kind == eOrbType::WideRange;
        case eItemCategory::Card:
            return kind == eCardType::WarCryOfBoarLord;
        default:
            return false;
    }
}

}  // namespace

bool IsListedUnavailable(std::span<const UnavailableItem> table, int category, int kind) {
    return std::any_of(table.begin(), table.end(), [&](const UnavailableItem& entry) {
        return entry.category == category && (entry.kind == kind || entry.kind == -1);
    });
}

bool IsItemUnavailable(int category, int kind, const ItemAvailabilityContext& context) {
    if (IsListedUnavailable(context.unavailableItems, category, kind)) {
        return true;
    }
    if (category == eItemCategory::Card) {
        const int owner = CardOwner(kind);
        // An owned card is settled here and never reaches the solo rule: for Floriel, Fortune is
        // available and GroundRend is not, alone or in a party.
        if (owner >= 0) {
            return owner != context.player.playerActorType;
        }
    }
    return context.player.solo && IsPartyOnly(category, kind);
}
