// The rocket drug on small floors drawn as text: the drinker comes down in another room once the
// picture reaches the landing, with the camera following the player through the fall; from a
// corridor the first room is never chosen; an unseen flight shows nothing; and an actor with nowhere
// to go, or whose landing cell was taken, stays where it stands.
#include <gtest/gtest.h>

#include "ConsumableFixture.h"
#include "command/CommandServices.h"
#include "rules/items/drug/FlightDrug.h"
#include "world/DungeonCamera.h"

namespace {

using D = eDrugType;

// Three rooms of 3 × 2 cells over a corridor that runs along their foot.
constexpr const char* kThreeRooms =
    "%%%%%%%%%%%%%%%%%\n"
    "%...%%...%%...%%%\n"
    "%...%%...%%...%%%\n"
    "%###############%\n"
    "%%%%%%%%%%%%%%%%%\n";

class FlightDrug : public ConsumableTest {
protected:
    void LayThreeRooms() {
        Layout(kThreeRooms, {MakeRoom(eRoomType::Normal, 1, 1, 3, 2), MakeRoom(eRoomType::Normal, 6, 1, 8, 2),
                             MakeRoom(eRoomType::Normal, 11, 1, 13, 2)});
    }
    int RoomOf(const CActor& actor) const {
        return map->GetRoomIndex(actor.GetCellPosition().x, actor.GetCellPosition().y);
    }
};

TEST_F(FlightDrug, TheDrinkerLandsInTheOtherRoomWhenThePictureGetsThereWithTheCameraFollowing) {
    CDungeonCamera camera;
    camera.SetFollowed(player);
    camera.SetMode(CDungeonCamera::eMode::Follow);
    GetCommandServices().camera = &camera;
    const std::size_t lines = BacklogLines().size();
    commands.Clear();
    ControllerItemCommands adapter(commands);
    Drug(D::WindlowRocket).Use(adapter, player, nullptr, 0);
    EXPECT_EQ(RoomOf(*player), 0) << "the actor stays on its cell until the landing";

    // 0.66 s of the launch, then 0.4 s of the fall: at 0.85 s the player falls, spinning, the camera
    // holding the landing in view.
    commands.Arm();
    for (int frame = 0; frame < 17; ++frame) {
        commands.Update(0.05f);
    }
    EXPECT_EQ(RoomOf(*player), 1);
    EXPECT_EQ(camera.GetMode(), CDungeonCamera::eMode::Free);
    EXPECT_GT(player->GetRotation(), 0);
    Play();
    const TaPoint cell = player->GetCellPosition();
    EXPECT_EQ(RoomOf(*player), 1);
    EXPECT_EQ(camera.GetMode(), CDungeonCamera::eMode::Follow);
    EXPECT_EQ(player->GetRotation(), 0);
    EXPECT_TRUE(player->IsVisible());
    EXPECT_FLOAT_EQ(player->GetPixelPosition()[0],
                    static_cast<float>(cell.x * 100) + player->GetDrawOffset()[0]);
    EXPECT_FLOAT_EQ(player->GetPixelPosition()[1],
                    static_cast<float>(cell.y * 100) + player->GetDrawOffset()[1]);
    EXPECT_EQ(BacklogLines().size(), lines) << "the flight writes no line";
}

TEST_F(FlightDrug, FromACorridorTheFirstRoomIsNeverChosen) {
    LayThreeRooms();
    map->PlaceObject(8, 3, *player);
    // Draws mod 2: 0 gives room 1, 1 room 2.
    for (const auto& [draw, room] : {std::pair{0U, 1}, std::pair{1U, 2}}) {
        map->PlaceObject(8, 3, *player);
        world.random.Queue({draw});
        UseItem(Drug(D::WindlowRocket), *player);
        EXPECT_EQ(RoomOf(*player), room) << draw;
    }
}

TEST_F(FlightDrug, AnUnseenActorHitByAHiddenThrowerIsSimplyElsewhereAfterwards) {
    LayThreeRooms();
    map->PlaceObject(15, 3, *player);
    map->SetDimness(true);
    CActor* enemy = Place(3, eActorCategory::Enemy, {2, 1});
    CActor* thrower = Place(3, eActorCategory::Enemy, {3, 2});
    const std::size_t lines = BacklogLines().size();
    world.random.Queue({0});
    Hit(Drug(D::WindlowRocket), thrower, *enemy, false);
    EXPECT_EQ(commands.GetCount(), 1U) << "the landing alone: no sound, no sprite";
    Play();
    EXPECT_EQ(RoomOf(*enemy), 1);
    EXPECT_EQ(BacklogLines().size(), lines);
}

TEST_F(FlightDrug, AnActorWithNowhereToLandStaysWhereItStands) {
    // Rooms of one cell each: the other is taken, the own cell is the drinker's.
    Layout("%%%%%\n%.%.%\n%%%%%\n",
           {MakeRoom(eRoomType::Normal, 1, 1, 1, 1), MakeRoom(eRoomType::Normal, 3, 1, 3, 1)});
    map->PlaceObject(1, 1, *player);
    Place(3, eActorCategory::Enemy, {3, 1});
    UseItem(Drug(D::WindlowRocket), *player);
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{1, 1}));

    Layout("%%%%%\n%###%\n%%%%%\n");
    map->PlaceObject(1, 1, *player);
    UseItem(Drug(D::WindlowRocket), *player);
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{1, 1})) << "a floor without rooms";
}

TEST_F(FlightDrug, TheLandingNeverPutsAnActorWhereItMayNoLongerStand) {
    Place(3, eActorCategory::Enemy, {8, 1});
    WindlowRocket::Land(player, {8, 1});
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{2, 1})) << "the cell was taken";
    WindlowRocket::Land(player, {6, 1});
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{2, 1})) << "a wall";
    WindlowRocket::Land(player, {9, 2});
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{9, 2}));
    EXPECT_EQ(RoomOf(*player), 1);
}

}  // namespace
