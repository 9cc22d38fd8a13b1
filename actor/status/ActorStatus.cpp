/*
 * Fills an actor's status from its database record, strips that contribution again, and carries
 * the status to and from a save. ApplyRecord grows the numbers to the current level and then
 * shares ApplyLooks with ChangeType, which leaves the numbers alone. A record supplies base values
 * only; the derived ones wait for the actor's recalculation. The saved bytes carry no field tags,
 * so Serialize and Deserialize have to list the same fields in the same order and widths.
 */
#include "actor/status/ActorStatus.h"

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "map/RecordIo.h"
#include "persist/Serializer.h"

namespace {

// The key is type, category and rank, so these must be set before a record is applied; the level
// only enters the growth formulas.
const ActorRecord& RecordOf(const ActorStatus& status) {
    return ActorDatabase::Instance().GetRecord(status.type, status.category, status.rank);
}

// Keeps the low 16 bits of the grown value: 65536 would become 0.
std::uint16_t Grown(int level, const GrowthSpec& growth) {
    return static_cast<std::uint16_t>(ActorDatabase::GrowthValue(level, growth));
}

}  // namespace

void ActorStatus::ApplyLooks(CActor& actor) {
    const ActorRecord& record = RecordOf(*this);
    texture = record.texture;
    stable = record.stable;
    race = record.race;
    actor.SetScale(record.scaling, record.scaling);
    // Marking each condition permanent is what lets RemovePermanentConditions find it again when
    // the type changes or the status is reset.
    for (std::uint8_t condition : record.conditions) {
        actor.GetConditions().SetCondition(condition, -1);
        actor.GetConditions().SetPermanent(condition, true);
    }
    // The mask drops the old hovering bit, so it is set only if the new record hovers. Flags
    // 0x0418 become 0x0018: shadow and no-gauge stay, hovering goes.
    stateFlags &= kKeptStateFlags;
    if ((record.hovering & 1) != 0) {
        stateFlags |= ActorHovering;
    }
}

void ActorStatus::ApplyRecord(CActor& actor) {
    const ActorRecord& record = RecordOf(*this);
    // Below category 3 the experience already held is kept.
    if (category >= 3) {
        experience = static_cast<std::uint32_t>(ActorDatabase::GrowthValue(level, record.exp));
    }
    // Only the base maximum is set; the current hit points stay as they are.
    baseMaxHitPoints = Grown(level, record.hp);
    basePower = baseMaxPower = static_cast<std::uint8_t>(Grown(level, record.pow));
    baseAttack = Grown(level, record.atk);
    baseDefence = Grown(level, record.def);
    baseExtraAttack = Grown(level, record.addAtk);
    baseExtraDefence = Grown(level, record.addDef);
    baseSpeed = record.speed;
    ApplyLooks(actor);
    UpdateName();
}

void ActorStatus::RemovePermanentConditions(CActor& actor) {
    ConditionController& conditions = actor.GetConditions();
    for (int type = 0; type < eConditionType::MaxCondition; ++type) {
        if (conditions.IsPermanent(type)) {
            conditions.SetPermanent(type, false);
            conditions.RemoveCondition(type);
        }
    }
}

// Type, level, experience, current hit points, texture and name survive; the numbers are zeroed
// except power, which falls back to 8.
void ActorStatus::ResetTemporary(CActor& actor) {
    stable = 0;
    maxHitPoints = baseMaxHitPoints = 0;
    attack = defence = baseAttack = baseDefence = 0;
    extraAttack = extraDefence = baseExtraAttack = baseExtraDefence = 0;
    speedType = baseSpeed = 0;
    race = 0;
    power = maxPower = basePower = baseMaxPower = 8;
    dozingRate = 20;
    stateFlags &= kKeptStateFlags;
    RemovePermanentConditions(actor);
}

void ActorStatus::ChangeType(CActor& actor, int newType) {
    // Has to come before ApplyLooks, or the conditions of the new type would be removed as well.
    RemovePermanentConditions(actor);
    type = static_cast<std::uint8_t>(newType);
    ApplyLooks(actor);
    UpdateName();
}

void ActorStatus::UpdateName() {
    ActorDatabase::Instance().GetDisplayName(type, displayName, category, rank, level);
}

// The widths add up to kRecordSize: 16 bytes up to the experience, 31 up to the facing, then 4 + 2
// + 2, together 55. A new field changes that constant and Deserialize too.
void ActorStatus::Serialize(Serializer& out) const {
    for (std::uint8_t byte : {type, category, rank, level}) {
        out.WriteU8(byte);
    }
    out.WriteU16(texture);
    out.WriteU16(stable);
    out.WriteU32(race);
    out.WriteU32(experience);
    for (std::uint16_t word : {hitPoints, baseMaxHitPoints, fullness, maxFullness}) {
        out.WriteU16(word);
    }
    for (std::uint8_t byte : {basePower, baseMaxPower, tactics, spareByte}) {
        out.WriteU8(byte);
    }
    for (std::uint16_t counter : powerCounters) {
        out.WriteU16(counter);
    }
    for (std::uint16_t word : {baseAttack, baseDefence, baseExtraAttack, baseExtraDefence}) {
        out.WriteU16(word);
    }
    for (std::uint8_t byte : {baseSpeed, dozingRate, facing}) {
        out.WriteU8(byte);
    }
    out.WriteU32(static_cast<std::uint32_t>(summonerId));
    WriteI16(out, room);
    out.WriteU16(stateFlags);
}

bool ActorStatus::Deserialize(Deserializer& in) {
    // One length check up front covers all the reads below.
    if (in.Remaining() < kRecordSize) {
        return false;
    }
    // Reading into a temporary keeps this status untouched when the range check fails, though the
    // record has then been consumed from the input.
    ActorStatus read;
    read.type = in.ReadU8();
    read.category = in.ReadU8();
    read.rank = in.ReadU8();
    read.level = in.ReadU8();
    read.texture = in.ReadU16();
    read.stable = in.ReadU16();
    read.race = in.ReadU32();
    read.experience = in.ReadU32();
    for (std::uint16_t* word : {&read.hitPoints, &read.baseMaxHitPoints, &read.fullness, &read.maxFullness}) {
        *word = in.ReadU16();
    }
    for (std::uint8_t* byte : {&read.basePower, &read.baseMaxPower, &read.tactics, &read.spareByte}) {
        *byte = in.ReadU8();
    }
    for (std::uint16_t& counter : read.powerCounters) {
        counter = in.ReadU16();
    }
    for (std::uint16_t* word :
         {&read.baseAttack, &read.baseDefence, &read.baseExtraAttack, &read.baseExtraDefence}) {
        *word = in.ReadU16();
    }
    for (std::uint8_t* byte : {&read.baseSpeed, &read.dozingRate, &read.facing}) {
        *byte = in.ReadU8();
    }
    read.summonerId = static_cast<std::int32_t>(in.ReadU32());
    read.room = ReadI16(in);
    read.stateFlags = in.ReadU16();
    if (read.type >= ActorDatabase::kTypeCount || read.category >= ActorDatabase::kCategoryCount ||
        read.facing > 7 || read.texture >= kTextureCount) {
        return false;
    }
    // The derived values are recalculated by the actor after loading.
    read.maxHitPoints = read.attack = read.defence = 0;
    *this = std::move(read);
    // The name is not saved, so it is rebuilt from the loaded type, category, rank and level.
    UpdateName();
    return true;
}
