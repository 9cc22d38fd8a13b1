/*
 * Keeps the floor's current track in the visit's record and plays it from there, so a room can
 * play another track for a while and RestoreFloorMusic brings the recorded one back. The monster
 * house announcement also writes its track to that record before playing it. Without an attached
 * shop the shoplifting check answers no, and without audio the shopkeeper stays silent.
 */
#include "dungeon/adapters/RoomStage.h"

#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/adapters/PopulationRun.h"
#include "dungeon/population/Shop.h"
#include "dungeon/run/FloorPresentation.h"
#include "dungeon/run/Music.h"
#include "map/DungeonMap.h"
#include "media/AudioSystem.h"
#include "script/enums/DungeonEnums.h"

namespace {

constexpr std::uint8_t kNoRow = 0xFF;

}  // namespace

bool VisitRoomStage::AnnouncesRooms() const {
    const CDungeonMap* map = dungeon_.GetMap();
    return map != nullptr && map->GetFloorType() == eFloorType::Normal && !population_.IsTheft();
}

void VisitRoomStage::AnnounceMonsterHouse() {
    DungeonStatistics& record = dungeon_.GetRecord();
    // The flag makes a repeated call do nothing. It is set further down, after the row has been
    // found, so a failed lookup does not use up the announcement.
    if ((record.floor_flags & kMonsterHouseAnnounced) != 0 || record.monster_house_row == kNoRow ||
        dungeon_.GetResources() == nullptr) {
        return;
    }
    const MonsterHouseDesc* row =
        dungeon_.GetResources()->GetPackage().GetMonsterHouseDesc(record.monster_house_row);
    if (row == nullptr) {
        return;
    }
    record.floor_flags = static_cast<std::uint16_t>(record.floor_flags | kMonsterHouseAnnounced);
    record.floor_music = static_cast<std::uint8_t>(row->bgm);
    RestoreFloorMusic();
    if (!row->enterMessage.empty()) {
        game_.GetMessageLog().AddMessage(row->enterMessage);
    }
    dungeon_.GetPresentations()->GetAlarm().Play(CPandaemonium::kMonsterHouse);
}

bool VisitRoomStage::WasThief() const {
    return (dungeon_.GetRecord().flags & DungeonStatistics::kPreviousFloorRobber) != 0;
}

void VisitRoomStage::PlayShopVoice(int voice) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlayVoice(voice);
    }
}

void VisitRoomStage::PlayMusic(int id) {
    ::PlayMusic(game_, id);
}

void VisitRoomStage::RestoreFloorMusic() {
    ::PlayMusic(game_, dungeon_.GetRecord().floor_music);
}

int VisitRoomStage::GetFloorMusic() const {
    return dungeon_.GetRecord().floor_music;
}

void VisitRoomStage::ChangeFloorMusic(int id) {
    // Recorded before playing, because RestoreFloorMusic reads the record. The field keeps eight
    // bits, so ids have to lie within 0 to 255.
    dungeon_.GetRecord().floor_music = static_cast<std::uint8_t>(id);
    RestoreFloorMusic();
}

bool VisitRoomStage::CheckShoplifting() {
    return shop_ != nullptr && shop_->CheckShoplifting();
}
