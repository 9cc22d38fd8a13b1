#pragma once
// The party carried across floors that do not share their actors: leaving the base, each member's
// values and belongings are kept in a snapshot and given to the actors made on the dungeon's first
// floor; leaving a dungeon, the player's belongings go home alone. Nothing here is saved (a suspend
// save holds the actors themselves).
//
// Game thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "item/model/ItemHolder.h"

class IItemImpl;

enum class eCarriedSlot { Weapon = 0, Shield = 1, Amulet = 2 };

// The values of an actor that travel with it.
struct MemberValues {
    std::uint8_t category = 0;  // 0 player, 1 partner
    std::uint8_t level = 0;
    std::uint8_t power = 0;
    std::uint8_t maxPower = 0;  // the base maximum power
    std::uint16_t maxHitPoints = 0;
    std::uint16_t maxSatiety = 0;
    std::uint32_t experience = 0;
    std::uint16_t attack = 0;
    std::uint16_t defense = 0;
    std::array<std::uint16_t, 2> further{};  // the status block's two base values after defense
};

// The limits of the actor's clamped setters.
struct MemberLimits {
    static constexpr int kMaxLevel = 99;
    static constexpr int kMaxBasePower = 15;
    static constexpr int kMaxSatiety = 200;
    static constexpr std::uint32_t kMaxExperience = 2660000;
    static constexpr int kMaxValue = 65535;

    static int BaseMaxHitPoints(long long n);
    static int MaxSatiety(long long n);
    // Power is at least 1 and at most the base maximum power.
    static int Power(long long n, int baseMaxPower);
    static int BasePower(long long n);
    static int Attack(long long n);
    static std::uint32_t Experience(long long n);
};

// The values a snapshot gives an actor whose base maximum power is now `currentMaxPower`.
MemberValues RestoredValues(const MemberValues& snapshot, int currentMaxPower);

// What the carry-over reads and writes of an actor; the actor implements it.
class ICarriedMember {
public:
    virtual ~ICarriedMember() = default;
    virtual MemberValues GetValues() const = 0;
    // Writes the values and recomputes the derived stats.
    virtual void SetValues(const MemberValues& values) = 0;
    virtual IItemImpl* GetEquipped(eCarriedSlot slot) const = 0;
    // Empties the bag: each item unequipped and marked as held by the carry-over.
    virtual std::vector<IItemImpl*> TakeBag() = 0;
    // Into the bag, the actor its owner.
    virtual void PutInBag(IItemImpl& item) = 0;
    virtual bool BagHolds(const IItemImpl& item) const = 0;
    // Equips an item of the bag; the weapon recomputes the stats only when asked.
    virtual void Equip(eCarriedSlot slot, IItemImpl& item, bool recompute) = 0;
    virtual void Unequip(eCarriedSlot slot) = 0;
    virtual void RecomputeStats() = 0;
};

struct MemberSnapshot {
    static constexpr std::uint8_t kBelongingsOnly = 255;  // the category of a player's belongings

    MemberValues values;
    std::array<IItemImpl*, 3> equipped{};
    std::vector<IItemImpl*> items;
};

// The items of the snapshots are held by the carry-over itself (their actors' bags go away with the
// floor), which gives none up by itself.
class PartyCarry final : public PassiveItemHolder {
public:
    // Gives back an item no snapshot holds any more (the dungeon item manager deletes it).
    using ReleaseItem = std::function<void(IItemImpl&)>;

    explicit PartyCarry(ReleaseItem release) : release_(std::move(release)) {}

    // Leaving a floor: on the base, snapshots of the player and each partner in party order;
    // elsewhere none (the floors of a dungeon share their actors).
    void SnapshotParty(bool onBase, ICarriedMember& player, const std::vector<ICarriedMember*>& partners);
    // On a new dungeon's first floor: snapshot 0 onto the player, the next onto the partners in
    // order; the belongings of members who did not come are released.
    void RestoreParty(ICarriedMember& player, const std::vector<ICarriedMember*>& partners);
    // Leaving a dungeon: the player's belongings alone.
    void SnapshotPlayerItems(ICarriedMember& player);
    // On the base's new floor: the belongings back into the bag and on the player.
    void RestorePlayerItems(ICarriedMember& player);
    // Every item still held released; no snapshot left.
    void ClearSnapshots();

    const std::vector<MemberSnapshot>& GetSnapshots() const { return snapshots_; }

private:
    static MemberSnapshot Take(ICarriedMember& member);
    static void GiveBelongings(ICarriedMember& member, MemberSnapshot& snapshot);
    void Restore(ICarriedMember& member, MemberSnapshot& snapshot);

    ReleaseItem release_;
    std::vector<MemberSnapshot> snapshots_;
};

// The game's one carried party, whose released items the dungeon item manager deletes.
PartyCarry& GetPartyCarry();
