#include "rules/behavior/RoomAnnouncements.h"

#include "actor/Actor.h"
#include "map/DungeonMap.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/DungeonEnums.h"

namespace {

// The shopkeeper's voices: greeting and seeing off, each for a customer and for a known thief.
constexpr int kGreetThief = 1525;
constexpr int kSeeOffThief = 1526;
constexpr int kGreet = 1528;
constexpr int kSeeOff = 1531;

// The kind of the actor's floor's room of the index; −1 for none.
int RoomKind(const CActor& actor, int room) {
    const IActorImpl* impl = ActorImplOf(actor);
    const CDungeonMap* map = impl != nullptr ? impl->GetMap() : nullptr;
    if (map == nullptr || room < 0 || room >= static_cast<int>(map->GetRooms().size())) {
        return -1;
    }
    return map->GetRooms()[static_cast<std::size_t>(room)].kind;
}

// The stage, when it lets the floor's special rooms announce themselves.
IRoomStage* AnnouncingStage() {
    IRoomStage* stage = GetBehaviorServices().rooms;
    return stage != nullptr && stage->AnnouncesRooms() ? stage : nullptr;
}

}  // namespace

void AnnounceMonsterHouse(const CActor& member, int room) {
    if (RoomKind(member, room) != eRoomType::MonsterHouse) {
        return;
    }
    if (IRoomStage* stage = AnnouncingStage()) {
        stage->AnnounceMonsterHouse();
    }
}

void AnnounceRoomToPlayer(const CActor& player, int room) {
    AnnounceMonsterHouse(player, room);
    if (RoomKind(player, room) != eRoomType::Shop) {
        return;
    }
    if (IRoomStage* stage = AnnouncingStage()) {
        stage->PlayShopVoice(stage->WasThief() ? kGreetThief : kGreet);
        stage->PlayMusic(kShopMusic);
    }
}

void SeePlayerOffFromRoom(const CActor& player, int room) {
    IRoomStage* stage = GetBehaviorServices().rooms;
    if (stage == nullptr || RoomKind(player, room) != eRoomType::Shop || stage->CheckShoplifting()) {
        return;
    }
    stage->RestoreFloorMusic();
    stage->PlayShopVoice(stage->WasThief() ? kSeeOffThief : kSeeOff);
}
