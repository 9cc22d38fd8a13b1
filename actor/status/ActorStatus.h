#pragma once
// The status block every actor embeds: type, category, rank, level, hit points, fullness, power,
// attack, defence, speed, facing, state flags and display name. The base values come from the
// actor database; the derived ones (maximum hit points, power, attack, defence, speed type) are
// computed by the actor's RecalcStats and are not saved.

#include <array>
#include <cstdint>
#include <string>

class CActor;
class Serializer;
class Deserializer;

// Bits of the state flags.
enum eActorStateFlags : std::uint16_t {
    ActorMochelForm = 0x01,
    ActorDisguised = 0x02,
    ActorSheltered = 0x04,
    ActorShadow = 0x08,
    ActorNoGauge = 0x10,
    ActorKeepTactics = 0x20,
    // A surprise has already shaken the actor's item drop out of it.
    ActorStartledDrop = 0x80,
    ActorHovering = 0x400,
    ActorNoLift = 0x800,
    // The actor's item drop has been shaken out of it by a tag.
    ActorDropTaken = 0x1000,
    // An equipment stripper has knocked an item out of the actor.
    ActorStripped = 0x2000,
};

struct ActorStatus {
    // The state flags a reset keeps.
    static constexpr std::uint16_t kKeptStateFlags = 0xf858;
    // The bytes Serialize writes.
    static constexpr std::size_t kRecordSize = 55;
    // Image numbers of the actor catalogue.
    static constexpr int kTextureCount = 232;

    std::uint8_t type = 0;
    std::uint8_t category = 0;
    std::uint8_t rank = 0;
    std::uint8_t level = 0;
    std::uint16_t texture = 1;
    std::uint16_t stable = 0;
    std::uint32_t race = 0;
    std::uint32_t experience = 0;
    std::uint16_t hitPoints = 15;
    std::uint16_t maxHitPoints = 15;
    std::uint16_t baseMaxHitPoints = 15;
    std::uint16_t fullness = 100;
    std::uint16_t maxFullness = 100;
    std::uint8_t power = 8;
    std::uint8_t maxPower = 8;
    std::uint8_t basePower = 8;
    std::uint8_t baseMaxPower = 8;
    std::uint8_t tactics = 1;
    std::uint8_t spareByte = 0;
    std::array<std::uint16_t, 4> powerCounters{1, 1, 1, 1};
    std::uint16_t attack = 1;
    std::uint16_t defence = 0;
    std::uint16_t baseAttack = 1;
    std::uint16_t baseDefence = 0;
    std::uint16_t extraAttack = 0;
    std::uint16_t extraDefence = 0;
    std::uint16_t baseExtraAttack = 0;
    std::uint16_t baseExtraDefence = 0;
    std::uint8_t speedType = 0;
    std::uint8_t baseSpeed = 0;
    // How likely a dozing enemy wakes at a round end (tenths of a percent).
    std::uint8_t dozingRate = 20;
    std::uint8_t facing = 4;
    // The object id of the actor that summoned this one; −1 for none.
    std::int32_t summonerId = -1;
    std::int16_t room = -1;
    std::uint16_t stateFlags = 0;
    std::string displayName;

    bool HasRace(int race) const { return (this->race >> race & 1U) != 0; }
    bool HasStable(int bit) const { return (stable >> bit & 1U) != 0; }

    // Sets the record's texture, stable and race bits, the numbers at the status level, the base
    // speed, the record's conditions (permanent) and the hovering flag, and rebuilds the name.
    void ApplyRecord(CActor& actor);
    // Clears the record's contributions and removes the permanent conditions.
    void ResetTemporary(CActor& actor);
    // The new type's texture, bits, conditions and hovering flag; the numbers are kept.
    void ChangeType(CActor& actor, int newType);
    void UpdateName();

    void Serialize(Serializer& out) const;
    // False (nothing changed) for a short record or a type, category, facing or texture out of
    // range.
    bool Deserialize(Deserializer& in);

private:
    void ApplyLooks(CActor& actor);
    void RemovePermanentConditions(CActor& actor);
};
