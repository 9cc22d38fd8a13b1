// Paper tags and gap containers on dungeon 1 in the running game: a thunderbolt sheet flies to an
// enemy ahead and strikes, a thrown two-sheet burn-out tag sets a diamond of cells on fire, a used
// sanctuary tag raises its barrier, a freeze tag is stuck to the floor, and a weapon put into a
// strengthening container is strengthened when the party reaches the next floor. The pictures go to
// "item-play-pictures/" in the working folder.
#include "ItemPlayFixture.h"
#include "action/item/PutTagAction.h"
#include "action/item/SukimaActions.h"
#include "action/item/ThrowAction.h"
#include "action/item/UseItemAction.h"
#include "item/equipment/Equipment.h"
#include "item/kinds/sukima/SukimaImpl.h"
#include "item/kinds/tag/TagImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

// Adds to the item play fixture what the tag steps need: a tag with a given number of sheets, an
// enemy at a set distance, and the index of the floor in play.
class TagPlayTest : public ItemPlay {
protected:
    // Null when the created item is not a tag. The sheets are added to the charges the new tag
    // already has; the thunderbolt step, which gives 2 and expects 1 after a single use, relies on
    // a new tag starting with none.
    static CTagImpl* GiveTag(Floor& floor, int kind, int sheets) {
        auto* tag = dynamic_cast<CTagImpl*>(floor.Give(eItemCategory::Tag, kind));
        if (tag != nullptr) {
            tag->AddCharges(sheets);
        }
        return tag;
    }
    // An enemy on the n-th cell ahead of the player, who faces the most open floor; false when the
    // floor ahead is shorter.
    static bool EnemyAhead(Floor& floor, int n) {
        // This also turns the player, so the facing read below is the one just chosen. With n = 3
        // and two open cells ahead, nothing is created.
        if (FaceOpenFloor(floor) < n) {
            return false;
        }
        const TaPoint cell = Ahead(floor.player, floor.player.GetStatus().facing, n);
        return floor.Map().CreateActor(1, eActorType::Moonhop1, eActorCategory::Enemy, 1, cell, 0) != nullptr;
    }
    static int FloorIndexPlayed(PlayDriver& driver) {
        int index = -1;
        driver.OnGameThread([&index](CGameManager& game) {
            const CDungeon& dungeon = *game.GetDungeon();
            // Any phase other than play gives -1, so a floor that is still being prepared does not
            // count as reached, even if its record already carries the new index.
            index = dungeon.GetPhase() == CDungeon::kFloorPlay ? dungeon.GetRecord().floor_index : -1;
        });
        return index;
    }
};

// All steps share one running game, so their order matters: each starts from the bag and floor
// that the previous one left, and each is played out before the next turn begins. A failed ASSERT
// inside a lambda leaves only that lambda, not the test.
TEST_F(TagPlayTest, TagsAreUsedThrownAndStuckAndAContainerActsOnTheNextFloor) {
    PlayDriver driver(PlayDriver::Options{});
    ASSERT_TRUE(EnterFirstDungeon(driver));

    CTagImpl* thunder = nullptr;
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        ASSERT_TRUE(EnemyAhead(floor, 3));
        // Two sheets, so that after one has flown there is still one to count.
        thunder = GiveTag(floor, eTagType::ThunderBoltTag, 2);
        ASSERT_NE(thunder, nullptr);
        floor.Push(new CUseItemAction(&floor.player, thunder, nullptr, nullptr));
    }));
    // The pictures catch the action midway, 18 and then 30 frames after the turn began, so they
    // must come before PlayOut, which runs it to the end. A change in the animation's timing
    // shifts what they show.
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 18));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tag-sheet-in-flight.png"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 12));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tag-lightning.png"));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"を投げつけた！"));
    OnFloor(driver, [&](Floor&) { EXPECT_EQ(thunder->Charges(), 1) << "one sheet flew"; });

    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        ASSERT_TRUE(EnemyAhead(floor, 4)) << "the diamond's fire stays off the player";
        CTagImpl* burnOut = GiveTag(floor, eTagType::BurnOutTag, 2);
        ASSERT_NE(burnOut, nullptr);
        floor.Push(
            new CThrowAction(&floor.player, burnOut, floor.player.GetStatus().facing, kThrowPose, nullptr));
    }));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tag-burn-out-diamond.png"));
    ASSERT_TRUE(PlayOut(driver));

    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        CTagImpl* sanctuary = GiveTag(floor, eTagType::SanctuaryTag, 1);
        ASSERT_NE(sanctuary, nullptr);
        floor.Push(new CUseItemAction(&floor.player, sanctuary, nullptr, nullptr));
    }));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tag-sanctuary-raised.png"));

    IItemImpl* weapon = nullptr;
    CSukimaImpl* box = nullptr;
    int correction = 0;
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        CTagImpl* freeze = GiveTag(floor, eTagType::FreezeTag, 1);
        ASSERT_NE(freeze, nullptr);
        // Two actions are queued in this turn, the tag's and then the container's. The single
        // PlayOut below covers both, and the checks after it look at the result of each.
        floor.Push(new CPutTagAction(&floor.player, freeze, nullptr));
        box = dynamic_cast<CSukimaImpl*>(floor.Give(eItemCategory::Sukima, eSukimaType::StrengthenSukima));
        ASSERT_NE(box, nullptr);
        box->SetCapacity(3);
        weapon = floor.Give(eItemCategory::Weapon, eWeaponType::MagicBroom);
        ASSERT_NE(weapon, nullptr);
        // Taken before the weapon goes in, as the baseline for the last check: a weapon that
        // starts at 2 must read 3 on the next floor. Casting to a reference throws if the weapon
        // is not equipment, where the pointer casts above give null.
        correction = dynamic_cast<CEquipmentImpl&>(*weapon).Correction();
        floor.Push(new CSukimaInsertAction(&floor.player, weapon, box, nullptr));
    }));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tag-stuck-and-container-filled.png"));
    OnFloor(driver, [&](Floor& floor) {
        // The sheet is looked for in the player's own cell, so the player must not have moved
        // since sticking it there.
        const TaPoint at = floor.player.GetCellPosition();
        EXPECT_NE(floor.dungeon.GetMap()->GetCell(at.x, at.y)->GetOccupant(eGameObjType::Landform), nullptr)
            << "the stuck sheet lies underfoot";
        EXPECT_EQ(box->Count(), 1) << "the weapon went into the container";
    });

    driver.OnGameThread([this](CGameManager& game) {
        // This only requests the change of floor, which takes place while later frames run; the
        // loop below therefore polls for it.
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextFloor);
        resting_.Hold(*game.GetVirtualKeys());
    });
    int floorIndex = -1;
    // Gives the change up to 60 rounds of 10 frames, 600 in all, and stops early once the floor is
    // in play. Floors count from 0, so index 1 is the second.
    for (int chunk = 0; chunk < 60 && floorIndex != 1; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        floorIndex = FloorIndexPlayed(driver);
    }
    ASSERT_EQ(floorIndex, 1) << "the second floor plays";
    OnFloor(driver, [&](Floor&) {
        // The weapon is read through the pointer obtained on the first floor, so it must come
        // through the change of floor as the same object.
        EXPECT_EQ(dynamic_cast<CEquipmentImpl&>(*weapon).Correction(), correction + 1)
            << "the container strengthened its weapon on the way down";
    });
}

}  // namespace
