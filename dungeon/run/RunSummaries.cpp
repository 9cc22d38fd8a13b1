/*
 * Turns the live actors and items at the end of a run into plain values that can outlast them.
 * SummarizeParty drives the rest: it builds the player's and partners' summaries, which share
 * SummarizeMember and store worn pieces through SummarizeItem, and collects the bag's prices and
 * party counts for the score. It reads the map and progress without changing them, so it has to
 * run while the actors still wear and carry their things.
 */
#include "dungeon/run/RunSummaries.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "persist/GameData.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr std::uint16_t kCopiedItemFlags = 0x0006;
constexpr int kSecondForm = 11;
constexpr int kFirstForm = 19;

// Packs two values into one byte, the maximum in the high four bits and the current power in the
// low four. Power 12 of 15 gives 0xFC; the cap of 15 keeps either from spilling out of its half.
std::uint8_t PowerByte(const ActorStatus& status) {
    const int power = std::min<int>(status.power, 15);
    const int maxPower = std::min<int>(status.maxPower, 15);
    return static_cast<std::uint8_t>(maxPower << 4 | power);
}

MemberSummary SummarizeMember(const CActor& actor) {
    const ActorStatus& status = actor.GetStatus();
    MemberSummary summary;
    summary.actorType = status.type;
    summary.level = status.level;
    summary.powerByte = PowerByte(status);
    summary.hitPoints = status.hitPoints;
    summary.maxHitPoints = status.maxHitPoints;
    summary.experience = status.experience;
    return summary;
}

CarriedItemValue ValueOf(const IItemImpl& item) {
    CarriedItemValue value;
    value.buyPrice = item.GetBuyPrice();
    value.container = item.Category() == eItemCategory::Sukima;
    // The contents are priced one by one beside the container's own price. For other categories
    // the list stays empty even if the item has contents.
    if (const ItemContents* contents = item.Contents(); value.container && contents != nullptr) {
        for (const IItemImpl* inside : contents->Items()) {
            value.contents.push_back(inside->GetBuyPrice());
        }
    }
    return value;
}

}  // namespace

ItemRecord SummarizeItem(const IItemImpl* item) {
    ItemRecord record;
    if (item == nullptr) {
        return record;
    }
    record.category = static_cast<std::int16_t>(item->Category());
    record.kind = static_cast<std::int16_t>(item->Kind());
    // Of the item's own flags only bits 0x2 and 0x4 are copied; the in-use mark is added to tell
    // the record from an empty one.
    record.flags = static_cast<std::uint16_t>(ItemRecord::kInUse | (item->Flags() & kCopiedItemFlags));
    // Filled before the copy, so the places past the item's last seal keep -1. Seals beyond the
    // record's room are dropped.
    record.seals.fill(-1);
    const std::vector<std::int16_t>& seals = item->Seals();
    std::copy_n(seals.begin(), std::min<std::size_t>(seals.size(), ItemRecord::kSealRoom), record.seals.begin());
    record.sealSlots = static_cast<std::uint8_t>(std::clamp(item->SealCapacity(), 0, 255));
    // Items that are not equipment keep the record's default stage, level and correction.
    if (const auto* piece = dynamic_cast<const CEquipmentImpl*>(item)) {
        record.stage = static_cast<std::uint8_t>(piece->Rank());
        record.level = static_cast<std::uint8_t>(piece->Level());
        record.correction = static_cast<std::int8_t>(piece->Correction());
    }
    return record;
}

MemberSummary SummarizePlayer(const CActor& player) {
    MemberSummary summary = SummarizeMember(player);
    // One byte is kept of each number, enough for the satiety limit of 200 that the carried values
    // obey.
    summary.satiety = static_cast<std::uint8_t>(player.GetStatus().fullness & 0xFF);
    summary.maxSatiety = static_cast<std::uint8_t>(player.GetStatus().maxFullness & 0xFF);
    for (int slot = 0; slot < 3; ++slot) {
        summary.worn[static_cast<std::size_t>(slot)] = SummarizeItem(player.GetEquipment(slot));
    }
    return summary;
}

MemberSummary SummarizePartner(const CActor& partner, const GameData& progress) {
    MemberSummary summary = SummarizeMember(partner);
    // The second form is recorded as the first. The change has to precede the lookup below, so
    // that the tactic comes from the entry of type 19 and not 11.
    if (summary.actorType == kSecondForm) {
        summary.actorType = kFirstForm;
    }
    if (const ActorEntry* entry = progress.FindActorEntry(summary.actorType)) {
        summary.tactic = entry->tactic;
    }
    summary.worn[MemberSummary::kAmulet] = SummarizeItem(partner.GetEquipment(SlotAmulet));
    return summary;
}

void SummarizeParty(const CDungeonMap& map, const GameData& progress, RunEnd& run) {
    if (const CActor* player = AsActor(map.GetPlayer())) {
        run.player = SummarizePlayer(*player);
        for (const IItemImpl* item : player->Inventory().Items()) {
            // Values and counts are added to what the run already holds, so the caller passes a
            // fresh RunEnd.
            run.score.items.push_back(ValueOf(*item));
        }
    }
    for (const IGameObj* member : map.GetParty()) {
        if (const CActor* partner = AsActor(member)) {
            run.partners.push_back(SummarizePartner(*partner, progress));
            ++run.score.partners;
            // A fallen partner still counts as a partner. Two partners with 30 and 0 hit points
            // add 2 to the first count and 1 to this one.
            run.score.partnersAlive += partner->GetStatus().hitPoints > 0 ? 1 : 0;
        }
    }
}
