#pragma once
// The statistics record of a dungeon run (64 bytes), kept by the run controller and saved as the
// first section of the suspend save: a blob of its first 48 bytes and a blob of the 16 after them.

#include <cstdint>

#include "persist/SerializeObject.h"

// The record's fields, in their saved order.
struct DungeonStatisticsFields {
    // Bits of `flags`.
    static constexpr std::uint8_t kSkinDrive = 0x1;
    static constexpr std::uint8_t kBackFloor = 0x2;
    static constexpr std::uint8_t kTransitTime = 0x4;
    static constexpr std::uint8_t kPreviousFloorRobber = 0x8;

    std::uint16_t dungeon_index = 0;
    std::uint16_t floor_index = 0;
    std::uint16_t turn_over_count = 0;
    std::int16_t eradicated_type = -1;  // the actor type a card wiped out for the run; −1 for none
    std::uint64_t play_time = 0;  // whole seconds
    std::uint32_t turn_count = 0;
    std::uint32_t player_kill_count = 0;
    std::uint32_t partner_kill_count = 0;
    std::uint32_t load_count = 0;
    std::uint32_t illegal_load_count = 0;
    std::uint32_t shopowner_killcount = 0;
    std::uint32_t robber_max_money = 0;
    std::uint16_t max_floor = 0;
    std::uint8_t partner_join_count = 0;
    std::uint8_t flags = 0;
    std::uint32_t object_id_counter = 0;  // the next game object's id
    std::uint32_t run_amount = 0;         // an amount the run adds to
    std::uint16_t floor_turns = 0;        // turns on the current floor
    std::uint16_t floor_flags = 0;
    std::uint8_t floor_music = 0xFF;        // the current floor's music, 255 none
    std::uint8_t monster_house_row = 0xFF;  // 255 none
    std::uint8_t dungeon_effect = 0;        // the dungeon effect playing + 1, 0 none
    std::uint8_t effect_variant = 0;        // its variant + 1, 0 none
};

struct DungeonStatistics : public SerializeObject, public DungeonStatisticsFields {
    // The two blobs.
    void Serialize(Serializer& out) const override;
    // Presets every field to its reset value except the object id counter, then reads the two blobs
    // over it (at most 48 and 16 bytes; bytes a short blob lacks keep their preset). Always true: a
    // cut record is the preset.
    bool Deserialize(Deserializer& in) override;
};
