// Dungeon 1's first floor played headless with drugs and foods: the player drinks a green tea hurt
// and at full health, eats a waffle when hungry, throws a sleeping drug at an enemy, eats beside a
// partner who nibbles, and drinks the rocket, which flies it into another room. The actions go
// through the floor's own action queue, as the inventory menu hands them over.
#include "ItemPlayFixture.h"
#include "item/model/ItemImpl.h"
#include "rules/action/item/UseItemAction.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "world/DungeonCamera.h"

namespace {

using ConsumablePlayTest = ItemPlay;

// The rocket's launch of 0.66 s and its fall of 0.4 s in frames.
constexpr std::uint32_t kLaunchFrames = 40;
constexpr std::uint32_t kFallFrames = 24;

int RoomOf(const CDungeonMap& map, const CActor& actor) {
    return map.GetRoomIndex(actor.GetCellPosition().x, actor.GetCellPosition().y);
}

TEST_F(ConsumablePlayTest, ThePlayerDrinksEatsThrowsAndFliesByRocket) {
    PlayDriver driver(Watched());
    ASSERT_TRUE(EnterFirstDungeon(driver));

    // A green tea drunk at 1 hit point heals by its 20 (to the maximum), drunk at full it raises the
    // maximum by 1.
    int maximum = 0;
    for (int hitPoints : {1, -1}) {
        OnFloor(driver, [&](Floor& floor) {
            maximum = floor.player.GetStatus().maxHitPoints;
            floor.player.SetHitpoint(hitPoints > 0 ? hitPoints : maximum);
            floor.Push(new CUseItemAction(&floor.player, floor.Give(eItemCategory::Drug, eDrugType::GreenTea),
                                          nullptr, nullptr));
        });
        ASSERT_TRUE(PlayOut(driver));
    }
    EXPECT_TRUE(Shown(driver, u8"ＨＰが20回復した！"));
    EXPECT_TRUE(Shown(driver, u8"ＨＰの最大値が1あがった！"));
    OnFloor(driver, [&](Floor& floor) { EXPECT_EQ(floor.player.GetStatus().maxHitPoints, maximum + 1); });

    // A waffle at 20 of 100 fills the stomach by 50, short of full.
    OnFloor(driver, [&](Floor& floor) {
        floor.player.GetStatus().maxFullness = 100;
        floor.player.SetFullness(20);
        floor.Push(new CUseItemAction(&floor.player, floor.Give(eItemCategory::Food, eFoodType::Waffle),
                                      nullptr, nullptr));
    });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"まんぷくが50回復した！"));
    EXPECT_TRUE(Shown(driver, u8"すこしものたりなかった……"));
    OnFloor(driver, [&](Floor& floor) { EXPECT_EQ(floor.player.GetStatus().fullness, 70); });

    // A sleeping drug thrown at an enemy three cells ahead, until one lands.
    CActor* enemy = EnemyThreeCellsAhead(driver);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NO_FATAL_FAILURE(ThrowAheadUntil(
        driver, eItemCategory::Drug, eDrugType::SleepingDrink,
        [&driver] { return Shown(driver, u8"は寝てしまった！"); }, 30,
        pictures_ / "sleeping-drug-splash.png"));
    EXPECT_TRUE(Shown(driver, u8"は寝てしまった！"));
    OnFloor(driver, [&](Floor&) { EXPECT_TRUE(enemy->HasCondition(eConditionType::Sleep)); });

    // The partner joined the party wearing the dungeon's corsage, whose CherryPicking seal nibbles at
    // the waffle the player eats beside her.
    bool partnered = false;
    OnFloor(driver, [&](Floor& floor) {
        auto* partner =
            floor.Map().GetParty().empty() ? nullptr : dynamic_cast<CActor*>(floor.Map().GetParty()[0]);
        for (int direction = 0; direction < eDirectionType::MaxDirection && partner != nullptr && !partnered;
             ++direction) {
            const TaPoint beside = Ahead(floor.player, direction, 1);
            if (partner->GetCellPosition() == beside || IsFreeFloor(floor.Map(), beside)) {
                floor.Map().PlaceObject(beside.x, beside.y, *partner);
                partnered = true;
            }
        }
        if (!partnered) {
            return;
        }
        ASSERT_NE(partner->Amulet(), nullptr);
        EXPECT_EQ(partner->Amulet()->Kind(), eAmuletType::Corsage);
        floor.Push(new CUseItemAction(&floor.player, floor.Give(eItemCategory::Food, eFoodType::Waffle),
                                      nullptr, nullptr));
    });
    ASSERT_TRUE(partnered) << "the first floor's partner stands beside the player";
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"につまみ食いされた！"));

    // The rocket: the player shoots up out of its room and falls spinning into another one.
    int roomBefore = -1;
    OnFloor(driver, [&](Floor& floor) {
        roomBefore = RoomOf(floor.Map(), floor.player);
        floor.Push(new CUseItemAction(
            &floor.player, floor.Give(eItemCategory::Drug, eDrugType::WindlowRocket), nullptr, nullptr));
    });
    ASSERT_GE(roomBefore, 0) << "the player starts in a room";
    // The launch hides the player; the fall sets the camera free over the landing.
    const auto until = [&](const std::function<bool(Floor&)>& check) {
        bool held = false;
        for (int chunk = 0; chunk < 90 && !held; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 2)) {
                return false;
            }
            OnFloor(driver, [&](Floor& floor) { held = check(floor); });
        }
        return held;
    };
    ASSERT_TRUE(until([](Floor& floor) { return !floor.player.IsVisible(); }));
    const int linesBefore = static_cast<int>(driver.BacklogLines().size());
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + kLaunchFrames / 2));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "rocket-launch.png"));
    ASSERT_TRUE(until(
        [](Floor& floor) { return floor.dungeon.GetCamera().GetMode() == CDungeonCamera::eMode::Free; }));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + kFallFrames / 2));
    OnFloor(driver, [](Floor& floor) { EXPECT_GT(floor.player.GetRotation(), 0) << "spinning as it falls"; });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "rocket-fall.png"));
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_NE(RoomOf(floor.Map(), floor.player), roomBefore);
        EXPECT_GE(RoomOf(floor.Map(), floor.player), 0);
    });
    EXPECT_EQ(static_cast<int>(driver.BacklogLines().size()), linesBefore) << "the flight writes no line";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "rocket-landed.png"));
}

}  // namespace
