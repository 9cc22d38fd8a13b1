/*
 * Packs the run record into 64 bytes and saves them as two blobs; reading fills the same bytes
 * over a preset and unpacks them.
 */
#include "dungeon/DungeonStatistics.h"

#include "persist/PackedRecord.h"
#include "persist/Serializer.h"

namespace {

constexpr std::size_t kRecordSize = 64;
// The split falls right after `flags`; object_id_counter opens the second blob.
constexpr std::size_t kFirstBlobSize = 48;

// Packing and unpacking both walk this list, so its order is the saved layout. Swapping two fields
// of equal size passes the size check below but misreads existing saves.
constexpr auto kFields = [](auto& s, auto&& visit) {
    visit(s.dungeon_index);
    visit(s.floor_index);
    visit(s.turn_over_count);
    visit(s.eradicated_type);
    visit(s.play_time);
    visit(s.turn_count);
    visit(s.player_kill_count);
    visit(s.partner_kill_count);
    visit(s.load_count);
    visit(s.illegal_load_count);
    visit(s.shopowner_killcount);
    visit(s.robber_max_money);
    visit(s.max_floor);
    visit(s.partner_join_count);
    visit(s.flags);
    visit(s.object_id_counter);
    visit(s.run_amount);
    visit(s.floor_turns);
    visit(s.floor_flags);
    visit(s.floor_music);
    visit(s.monster_house_row);
    visit(s.dungeon_effect);
    visit(s.effect_variant);
};
static_assert(PackedSize<DungeonStatisticsFields>(kFields) == kRecordSize);

}  // namespace

void DungeonStatistics::Serialize(Serializer& out) const {
    const std::array<std::uint8_t, kRecordSize> bytes =
        PackRecord<kRecordSize>(static_cast<const DungeonStatisticsFields&>(*this), kFields);
    out.WriteBlob(bytes.data(), kFirstBlobSize);
    out.WriteBlob(bytes.data() + kFirstBlobSize, kRecordSize - kFirstBlobSize);
}

bool DungeonStatistics::Deserialize(Deserializer& in) {
    DungeonStatisticsFields preset;
    // Keeps the running counter when the second blob is too short to supply one, instead of
    // restarting ids at 0.
    preset.object_id_counter = object_id_counter;
    std::array<std::uint8_t, kRecordSize> bytes = PackRecord<kRecordSize>(preset, kFields);
    in.ReadBlob(bytes.data(), kFirstBlobSize);
    in.ReadBlob(bytes.data() + kFirstBlobSize, kRecordSize - kFirstBlobSize);
    UnpackRecord(bytes, static_cast<DungeonStatisticsFields&>(*this), kFields);
    return true;
}
