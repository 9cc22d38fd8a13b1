/*
 * Picks music, announcements and cautions from where the player stands and what the floor's record
 * already holds. The monster house checks share HouseOfPlayer, so the opening music and the
 * announcement agree on when the player is in one. The record carries the state between calls: the
 * music chosen for the floor, the announced flag and the turns played.
 */
#include "dungeon/run/FloorPresentation.h"

#include "dungeon/DungeonStatistics.h"
#include "dungeon/route/RouteDesc.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "rules/behavior/RoomAnnouncements.h"
#include "script/enums/MapEnums.h"
#include "text/LogWindow.h"
#include "world/DelayedMessageQueue.h"
#include "world/DungeonPackage.h"

namespace {

constexpr std::uint8_t kNoRow = 0xFF;
constexpr int kNoMusic = 0xFF;

// The kind of the room the player stands in; −1 in a corridor or without a player.
int PlayerRoomKind(const CDungeonMap& map) {
    const IGameObj* player = map.GetPlayer();
    if (player == nullptr) {
        return -1;
    }
    const TaPoint cell = player->GetCellPosition();
    const int index = map.GetRoomIndex(cell.x, cell.y);
    // A cell that belongs to no room, or an index past the list, counts as no room instead of
    // reading outside the vector.
    if (index < 0 || index >= static_cast<int>(map.GetRooms().size())) {
        return -1;
    }
    return map.GetRooms()[static_cast<std::size_t>(index)].kind;
}

// The monster house row of the floor when the player stands in a monster house; null otherwise.
const MonsterHouseDesc* HouseOfPlayer(const CDungeonMap& map, const DungeonPackage& package,
                                      const DungeonStatistics& record) {
    // Both are needed: a recorded row, and the player standing in a room of that kind. A house
    // elsewhere on the floor gives null.
    if (record.monster_house_row == kNoRow || PlayerRoomKind(map) != eRoomType::MonsterHouse) {
        return nullptr;
    }
    return package.GetMonsterHouseDesc(record.monster_house_row);
}

// Folds every id outside 0 to 254 into 255, so −1 and 300 both mean no music.
int AsMusic(int id) {
    return id >= 0 && id < kNoMusic ? id : kNoMusic;
}

}  // namespace

int ChooseFloorMusic(const CDungeonMap& map, const DungeonPackage& package, const DungeonStatistics& record) {
    if (const MonsterHouseDesc* house = HouseOfPlayer(map, package, record)) {
        return AsMusic(house->bgm);
    }
    return AsMusic(package.GetFloorDesc().bgm);
}

int RoomMusic(const CDungeonMap& map, const DungeonStatistics& record) {
    // Only the shop is looked up by room here. A monster house is not tested again, so walking
    // into one later leaves the recorded floor music playing.
    if (map.GetFloorType() == eFloorType::Normal && PlayerRoomKind(map) == eRoomType::Shop) {
        return kShopMusic;
    }
    return record.floor_music;
}

bool AnnounceMonsterHouse(const CDungeonMap& map, const DungeonPackage& package, DungeonStatistics& record,
                          LogWindow& log) {
    // The flag is raised only after the message is logged, so calls made outside the house do not
    // use up the announcement.
    if ((record.floor_flags & kMonsterHouseAnnounced) != 0) {
        return false;
    }
    const MonsterHouseDesc* house = HouseOfPlayer(map, package, record);
    if (house == nullptr) {
        return false;
    }
    log.AddMessage(house->enterMessage);
    record.floor_flags |= kMonsterHouseAnnounced;
    return true;
}

void PostCautions(const CDungeonMap& map, const RouteDesc* route, const DungeonStatistics& record,
                  DelayedMessageQueue& messages) {
    const IGameObj* player = map.GetPlayer();
    if (route == nullptr || player == nullptr || map.GetFloorType() != eFloorType::Normal) {
        return;
    }
    for (int level = 0; level < 2; ++level) {
        const int dueTurn = route->cautionTurnCounts[static_cast<std::size_t>(level)];
        // Strictly later than now: a caution due at turn 500 is posted at turn 499 but not at 500.
        // Cautions already passed are therefore not repeated when this runs late in a floor.
        if (dueTurn > record.floor_turns) {
            messages.Post(player->GetId(), -1, MessageCaution, dueTurn, level);
        }
    }
}
