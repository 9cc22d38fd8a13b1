#include "rules/behavior/RoomAnnouncements.h"

#include <gtest/gtest.h>

#include <string>

#include "BehaviorFloor.h"
#include "rules/behavior/PlayerController.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"

namespace {

// Records what the rooms set off: 'M' the monster house announced, 'v<n>' a voice, 'm<n>' music,
// 'f' the floor's music back.
class FakeStage : public IRoomStage {
public:
    bool AnnouncesRooms() const override { return announces; }
    void AnnounceMonsterHouse() override { calls += "M "; }
    bool WasThief() const override { return thief; }
    void PlayShopVoice(int voice) override { calls += "v" + std::to_string(voice) + " "; }
    void PlayMusic(int id) override { calls += "m" + std::to_string(id) + " "; }
    void RestoreFloorMusic() override { calls += "f "; }
    bool CheckShoplifting() override { return stealing; }

    std::string calls;
    bool announces = true;
    bool thief = false;
    bool stealing = false;
};

// Room 0 a shop, room 1 a monster house, room 2 a plain room.
constexpr const char* kFloor =
    "%%%%%%%%%%%%%\n"
    "%...%...%...%\n"
    "%...%...%...%\n"
    "%%%%%%%%%%%%%\n";

class RoomAnnouncementsTest : public BehaviorFloor {
protected:
    enum : int { Shop = 0, MonsterHouse = 1, Plain = 2 };

    void SetUp() override {
        BehaviorFloor::SetUp();
        Layout(kFloor, {MakeRoom(eRoomType::Shop, 1, 1, 3, 2), MakeRoom(eRoomType::MonsterHouse, 5, 1, 7, 2),
                        MakeRoom(eRoomType::Normal, 9, 1, 11, 2)});
        services.reset();
        BehaviorServices installed;
        installed.objects = objects.get();
        installed.actions = &actions;
        installed.rooms = &stage;
        services = std::make_unique<ScopedBehaviorServices>(installed);
        player = Place({2, 1}, eActorCategory::Player);
        partner = Place({6, 1}, eActorCategory::Friend);
    }

    FakeStage stage;
    CActor* player = nullptr;
    CActor* partner = nullptr;
};

TEST_F(RoomAnnouncementsTest, TheShopkeeperGreetsThePlayerWithTheShopsMusicAndSeesItOff) {
    struct Case {
        bool thief;
        bool stealing;
        const char* calls;
    };
    const Case cases[] = {
        {false, false, "v1528 m8 f v1531 "},
        {true, false, "v1525 m8 f v1526 "},
        {false, true, "v1528 m8 "},  // a thief leaving keeps the theft's music and hears nothing
    };
    for (const Case& c : cases) {
        stage.calls.clear();
        stage.thief = c.thief;
        stage.stealing = c.stealing;
        player->GetController()->OnEnterRoom(Shop);
        player->GetController()->OnLeaveRoom(Shop);
        EXPECT_EQ(stage.calls, c.calls) << c.thief << c.stealing;
    }
}

// Whoever of the party comes in first announces the monster house (the stage keeps it to once a
// floor); plain rooms and a floor that does not announce (a theft, a special floor) stay quiet.
TEST_F(RoomAnnouncementsTest, AMonsterHouseAnnouncesItselfToThePlayerOrAPartner) {
    partner->GetController()->OnEnterRoom(MonsterHouse);
    player->GetController()->OnEnterRoom(MonsterHouse);
    player->GetController()->OnEnterRoom(Plain);
    partner->GetController()->OnEnterRoom(Shop);  // the shopkeeper greets the player only
    EXPECT_EQ(stage.calls, "M M ");
    stage.announces = false;
    player->GetController()->OnEnterRoom(MonsterHouse);
    player->GetController()->OnEnterRoom(Shop);
    player->GetController()->OnEnterRoom(7);  // no such room
    EXPECT_EQ(stage.calls, "M M ");
}

}  // namespace
