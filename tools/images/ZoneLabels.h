#pragma once
// The names on the floor banner's zone labels: label n names the zone whose floors say `zone_id = n`
// in the data set (each of those floors' `zone_name` is the same name). Labels past the list are
// drawn without a name.

#include <string_view>

namespace images {

inline constexpr std::u8string_view kZoneNames[] = {
    u8"はじまりの迷宮",     u8"迷いの森",   u8"迷宮の最奥",
    u8"札とスキマの試験場", u8"罠の試験場", u8"ひとり旅の洞窟",
    u8"仲間の試験場", u8"仲間の試験場・氷の間", u8"仲間の試験場・陣の間",
    u8"仲間の試験場・二", u8"仲間の試験場・三", u8"仲間の試験場・四",
};

}  // namespace images
