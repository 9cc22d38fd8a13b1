// Dungeon 1's first floor played headless with worn pieces: the player puts on a knife and a
// shield, which then show over its figure; the attack button thrusts the knife with its swing
// effect; a throw hides both for its pose; taking the knife off lets its picture go.
#include "ItemPlayFixture.h"
#include "actor/draw/ActorPictures.h"
#include "rules/action/item/EquipAction.h"
#include "script/enums/EffectType.h"
#include "script/enums/EquipmentTexType.h"
#include "script/enums/ItemEnums.h"

namespace {

using WornPiecesPlay = ItemPlay;

constexpr int kKnifeSprite = eWeaponTexType::SilverKnife_1;
constexpr int kShieldSprite = eShieldTexType::MewlaShield_1;

bool Loaded(eWornPicture picture, int id) {
    return GetActorPictures().WornImage(picture, id) != nullptr;
}

TEST_F(WornPiecesPlay, TheWornKnifeAndShieldShowThrustAndHideForAThrow) {
    PlayDriver driver(Watched());
    ASSERT_TRUE(EnterFirstDungeon(driver));

    IItemImpl* knife = nullptr;
    OnFloor(driver, [&](Floor& floor) {
        knife = floor.Give(eItemCategory::Weapon, eWeaponType::SilverKnife);
        floor.Push(new CEquipAction(&floor.player, knife));
        floor.Push(
            new CEquipAction(&floor.player, floor.Give(eItemCategory::Shield, eShieldType::MewlaShield)));
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(floor.player.Weapon(), knife);
        EXPECT_TRUE(Loaded(eWornPicture::Weapon, kKnifeSprite));
        EXPECT_TRUE(Loaded(eWornPicture::Shield, kShieldSprite));
        EXPECT_TRUE(Loaded(eWornPicture::SwingEffect, eEffectType::hit_nail));
        floor.player.GetStatus().facing = 4;
        floor.player.ChangeMotion(4);
    });
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 2));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "worn-standing.png"));

    // The attack button: a thrusting weapon swings in the action pose (8..15), with its effect.
    int clip = -1;
    OnFloor(driver, [&](Floor&) { resting_.Press(CPlayerController::Attack); });
    for (int frame = 0; frame < 120 && !(clip >= 8 && clip < 16); ++frame) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 1));
        OnFloor(driver, [&](Floor& floor) { clip = floor.player.GetCurrentClip(); });
    }
    ASSERT_TRUE(clip >= 8 && clip < 16) << "the player's clip " << clip;
    OnFloor(driver, [&](Floor&) { resting_.Release(); });
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 4));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "worn-swing.png"));
    ASSERT_TRUE(PlayOut(driver));

    // A thrown drug: the pieces are hidden through the pose and back once it has played.
    bool hiddenInPose = false;
    OnFloor(driver, [&](Floor& floor) {
        FaceOpenFloor(floor);
        floor.ThrowAhead(floor.Give(eItemCategory::Drug, 0));
    });
    for (int frame = 0; frame < 20 && !hiddenInPose; ++frame) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 1));
        OnFloor(driver, [&](Floor& floor) { hiddenInPose = !floor.player.IsEquipmentOverlayShown(); });
    }
    EXPECT_TRUE(hiddenInPose);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "worn-hidden-for-a-throw.png"));
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_TRUE(floor.player.IsEquipmentOverlayShown());
        floor.player.UnequipWeapon(true);
        EXPECT_FALSE(Loaded(eWornPicture::Weapon, kKnifeSprite)) << "no one holds the knife's picture";
        EXPECT_TRUE(Loaded(eWornPicture::Shield, kShieldSprite));
    });
}

}  // namespace
