/*
 * Moves members' values and items from the actors of one floor to those of another through a list
 * of snapshots, the player's first and the partners' after it. Take empties an actor into a
 * snapshot, and GiveBelongings and Restore put it onto a new actor. While a snapshot lists an
 * item, the carry-over has to hand it on or release it, so both restores end by clearing whatever
 * is left.
 */
#include "dungeon/run/PartyCarry.h"

#include <algorithm>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"

int MemberLimits::BaseMaxHitPoints(long long n) {
    return static_cast<int>(std::clamp<long long>(n, 1, kMaxValue));
}

int MemberLimits::MaxSatiety(long long n) {
    return static_cast<int>(std::clamp<long long>(n, 0, kMaxSatiety));
}

// A base maximum of 0 is raised to 1 first, because clamp needs its upper bound no lower than its
// lower one.
int MemberLimits::Power(long long n, int baseMaxPower) {
    return static_cast<int>(std::clamp<long long>(n, 1, std::max(baseMaxPower, 1)));
}

int MemberLimits::BasePower(long long n) {
    return static_cast<int>(std::clamp<long long>(n, 1, kMaxBasePower));
}

int MemberLimits::Attack(long long n) {
    return static_cast<int>(std::clamp<long long>(n, 1, kMaxValue));
}

std::uint32_t MemberLimits::Experience(long long n) {
    return static_cast<std::uint32_t>(std::clamp<long long>(n, 0, kMaxExperience));
}

// Starts from a copy, so category, defense and the two further values pass through unclamped.
MemberValues RestoredValues(const MemberValues& snapshot, int currentMaxPower) {
    MemberValues values = snapshot;
    values.level = static_cast<std::uint8_t>(std::min<int>(snapshot.level, MemberLimits::kMaxLevel));
    const int power = MemberLimits::Power(snapshot.power, currentMaxPower);
    values.maxPower = static_cast<std::uint8_t>(MemberLimits::BasePower(snapshot.maxPower));
    // Power obeys both maxima: a saved power of 12 with a saved maximum of 10 becomes 8 on an
    // actor whose current maximum is 8, and 10 on one whose maximum is 15.
    values.power = static_cast<std::uint8_t>(std::min<int>(power, values.maxPower));
    values.maxHitPoints = static_cast<std::uint16_t>(MemberLimits::BaseMaxHitPoints(snapshot.maxHitPoints));
    values.maxSatiety = static_cast<std::uint16_t>(MemberLimits::MaxSatiety(snapshot.maxSatiety));
    values.experience = MemberLimits::Experience(snapshot.experience);
    values.attack = static_cast<std::uint16_t>(MemberLimits::Attack(snapshot.attack));
    return values;
}

MemberSnapshot PartyCarry::Take(ICarriedMember& member) {
    MemberSnapshot snapshot;
    snapshot.values = member.GetValues();
    // The worn pieces are read before TakeBag, which unequips them. These pointers only remember
    // what was worn; the items themselves are held through the bag list.
    for (int slot = 0; slot < 3; ++slot) {
        snapshot.equipped[slot] = member.GetEquipped(static_cast<eCarriedSlot>(slot));
    }
    snapshot.items = member.TakeBag();
    return snapshot;
}

void PartyCarry::SnapshotParty(bool onBase, ICarriedMember& player,
                               const std::vector<ICarriedMember*>& partners) {
    // Leftovers of an earlier trip are released even when the party is not on the base and no new
    // snapshot follows.
    ClearSnapshots();
    if (!onBase) {
        return;
    }
    snapshots_.push_back(Take(player));
    for (ICarriedMember* partner : partners) {
        snapshots_.push_back(Take(*partner));
    }
}

void PartyCarry::GiveBelongings(ICarriedMember& member, MemberSnapshot& snapshot) {
    for (IItemImpl* item : snapshot.items) {
        member.PutInBag(*item);
    }
    // The bag holds the items now. Left in the list, they would be released by the next
    // ClearSnapshots while the actor still carries them.
    snapshot.items.clear();
    if (IItemImpl* weapon = snapshot.equipped[0]) {
        member.Equip(eCarriedSlot::Weapon, *weapon, false);
    }
    // A shield or amulet is put on only from this actor's bag and only when it is one.
    constexpr struct {
        eCarriedSlot slot;
        int category;
    } kWorn[] = {{eCarriedSlot::Shield, eItemCategory::Shield},
                 {eCarriedSlot::Amulet, eItemCategory::Amulet}};
    for (const auto& worn : kWorn) {
        IItemImpl* kept = snapshot.equipped[static_cast<int>(worn.slot)];
        // Also true when both are null, so an empty slot that should stay empty is left alone.
        if (kept == member.GetEquipped(worn.slot)) {
            continue;
        }
        // The slot is emptied first, so a kept piece that fails the checks below leaves it bare
        // instead of leaving the actor's own piece on.
        member.Unequip(worn.slot);
        if (kept != nullptr && member.BagHolds(*kept) && kept->Category() == worn.category) {
            member.Equip(worn.slot, *kept, false);
        }
    }
}

void PartyCarry::Restore(ICarriedMember& member, MemberSnapshot& snapshot) {
    GiveBelongings(member, snapshot);
    const MemberValues current = member.GetValues();
    // Values go only to an actor of the same category. A belongings-only snapshot has category
    // 255, which matches neither a player nor a partner, so such an actor keeps its own values.
    if (current.category == snapshot.values.category) {
        MemberValues restored = RestoredValues(snapshot.values, current.maxPower);
        member.SetValues(restored);
    }
    member.RecomputeStats();
}

void PartyCarry::RestoreParty(ICarriedMember& player, const std::vector<ICarriedMember*>& partners) {
    if (snapshots_.empty()) {
        return;
    }
    Restore(player, snapshots_[0]);
    // Partners are matched by position. With snapshots of a player and two partners but one
    // partner present, count is min(1, 2) = 1, and the second partner's items are released by the
    // final clear. Partners beyond the snapshots keep what they have.
    const std::size_t count = std::min(partners.size(), snapshots_.size() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        Restore(*partners[i], snapshots_[i + 1]);
    }
    ClearSnapshots();
}

void PartyCarry::SnapshotPlayerItems(ICarriedMember& player) {
    ClearSnapshots();
    MemberSnapshot snapshot = Take(player);
    snapshot.values = MemberValues{};
    snapshot.values.category = MemberSnapshot::kBelongingsOnly;
    snapshots_.push_back(std::move(snapshot));
}

void PartyCarry::RestorePlayerItems(ICarriedMember& player) {
    if (snapshots_.empty()) {
        return;
    }
    GiveBelongings(player, snapshots_[0]);
    player.RecomputeStats();
    ClearSnapshots();
}

void PartyCarry::ClearSnapshots() {
    for (MemberSnapshot& snapshot : snapshots_) {
        // Restored snapshots have an empty item list by now, so this reaches just the items nobody
        // received.
        for (IItemImpl* item : snapshot.items) {
            release_(*item);
        }
    }
    snapshots_.clear();
}

PartyCarry& GetPartyCarry() {
    // Runs on the first call only. The callback looks the item manager up at each release instead
    // of keeping a pointer, and does nothing while there is none.
    static PartyCarry carry([](IItemImpl& item) {
        if (CDungeonItemManager* items = GetDungeonItemManager()) {
            items->RemoveItem(&item, false);
        }
    });
    return carry;
}
