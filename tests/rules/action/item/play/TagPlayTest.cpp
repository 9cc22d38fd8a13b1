// Paper tags and gap containers on dungeon 1 in the running game: a thunderbolt sheet flies to an
// enemy ahead and strikes, a thrown two-sheet burn-out tag sets a diamond of cells on fire, a used
// sanctuary tag raises its barrier, a freeze tag is stuck to the floor, and a weapon put into a
// strengthening container is strengthened when the party reaches the next floor. The pictures go to
// "item-play-pictures/" in the working folder.
#include <set>
#include <utility>

#include "ItemPlayFixture.h"
#include "item/equipment/Equipment.h"
#include "map/Room.h"
#include "rules/action/item/PutTagAction.h"
#include "rules/action/item/SukimaActions.h"
#include "rules/action/item/UseItemAction.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

class TagPlayTest : public ItemPlay {
protected:
    static CTagImpl* GiveTag(Floor& floor, int kind, int sheets) {
        auto* tag = dynamic_cast<CTagImpl*>(floor.Give(eItemCategory::Tag, kind));
        if (tag != nullptr) {
            tag->AddCharges(sheets);
        }
        return tag;
    }
    // An enemy on the n-th cell ahead of the player, who is stood in the open facing the most open
    // floor; false when the floor ahead is shorter.
    static bool EnemyAhead(Floor& floor, int n) {
        StandInTheOpen(floor);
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
            index = dungeon.GetPhase() == CDungeon::kFloorPlay ? dungeon.GetRecord().floor_index : -1;
        });
        return index;
    }
};

TEST_F(TagPlayTest, TagsAreUsedThrownAndStuckAndAContainerActsOnTheNextFloor) {
    PlayDriver driver(PlayDriver::Options{});
    ASSERT_TRUE(EnterFirstDungeon(driver));

    CTagImpl* thunder = nullptr;
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        ASSERT_TRUE(EnemyAhead(floor, 3));
        thunder = GiveTag(floor, eTagType::ThunderBoltTag, 2);
        ASSERT_NE(thunder, nullptr);
        floor.Push(new CUseItemAction(&floor.player, thunder, nullptr, nullptr));
    }));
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
        floor.ThrowAhead(burnOut);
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
        floor.Push(new CPutTagAction(&floor.player, freeze, nullptr));
        box = dynamic_cast<CSukimaImpl*>(floor.Give(eItemCategory::Sukima, eSukimaType::StrengthenSukima));
        ASSERT_NE(box, nullptr);
        box->SetCapacity(3);
        weapon = floor.Give(eItemCategory::Weapon, eWeaponType::MagicBroom);
        ASSERT_NE(weapon, nullptr);
        correction = dynamic_cast<CEquipmentImpl&>(*weapon).Correction();
        floor.Push(new CSukimaInsertAction(&floor.player, weapon, box, nullptr));
    }));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "tag-stuck-and-container-filled.png"));
    OnFloor(driver, [&](Floor& floor) {
        const TaPoint at = floor.player.GetCellPosition();
        EXPECT_NE(floor.dungeon.GetMap()->GetCell(at.x, at.y)->GetOccupant(eGameObjType::Landform), nullptr)
            << "the stuck sheet lies underfoot";
        EXPECT_EQ(box->Count(), 1) << "the weapon went into the container";
    });

    driver.OnGameThread([this](CGameManager& game) {
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextFloor);
        resting_.Hold(*game.GetVirtualKeys());
    });
    int floorIndex = -1;
    for (int chunk = 0; chunk < 60 && floorIndex != 1; ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        floorIndex = FloorIndexPlayed(driver);
    }
    ASSERT_EQ(floorIndex, 1) << "the second floor plays";
    OnFloor(driver, [&](Floor&) {
        EXPECT_EQ(dynamic_cast<CEquipmentImpl&>(*weapon).Correction(), correction + 1)
            << "the container strengthened its weapon on the way down";
    });
}

// The test ground of paper tags and gap containers (its own route, one fixed floor): the player picks
// up the tags and containers laid out in the start room, makes the east room a shop with the vendor's
// card (a fixed floor's rooms are plain), then in the hall uses a thunderbolt sheet on one of the
// White tag's enemies (the throw's sound and the thunder's), throws a two-sheet burn-out tag (the
// fire's sound) and a White tag at the Pollika (the target's smoke and sound), raises a sanctuary,
// sticks a freeze tag, fills and empties a spare container, uses a healing one and throws an
// explosion container.
class TagTestGround : public TagPlayTest {
protected:
    static constexpr int kTestGround = 3;
    static constexpr int kThrowSound = 6;
    static constexpr int kThunderSound = 35;
    static constexpr int kBurnSound = 23;
    static constexpr int kTargetSound = 21;

    static IItemImpl* InBag(Floor& floor, int category, int kind) {
        for (IItemImpl* item : floor.player.Inventory().Items()) {
            if (item->Category() == category && item->Kind() == kind) {
                return item;
            }
        }
        return nullptr;
    }
    // The category and kind of every item lying on the floor.
    static std::set<std::pair<int, int>> KindsOnTheFloor(Floor& floor) {
        std::set<std::pair<int, int>> kinds;
        for (IGameObj* object : floor.dungeon.GetObjects()->GetObjects(eGameObjType::Item)) {
            if (const IItemImpl* content = static_cast<CItem*>(object)->Content()) {
                kinds.insert({content->Category(), content->Kind()});
            }
        }
        return kinds;
    }
    static CActor* EnemyOfType(Floor& floor, int type) {
        for (IGameObj* object : floor.dungeon.GetObjects()->GetObjects(eGameObjType::Actor)) {
            auto* actor = dynamic_cast<CActor*>(object);
            if (actor != nullptr && actor->GetStatus().type == type && actor->GetStatus().hitPoints > 0) {
                return actor;
            }
        }
        return nullptr;
    }
    // The player stands `n` cells west of the enemy of the type, facing it; false when that cell is
    // not free.
    static bool FaceEnemyFrom(Floor& floor, int type, int n) {
        CActor* enemy = EnemyOfType(floor, type);
        if (enemy == nullptr) {
            return false;
        }
        const TaPoint at = enemy->GetCellPosition();
        for (int x = at.x - n; x < at.x; ++x) {
            if (x != at.x - n && !IsFreeFloor(floor.Map(), {x, at.y})) {
                return false;
            }
        }
        if (!IsFreeFloor(floor.Map(), {at.x - n, at.y}) &&
            floor.player.GetCellPosition() != TaPoint{at.x - n, at.y}) {
            return false;
        }
        MovePlayer(floor, {at.x - n, at.y});
        floor.player.GetStatus().facing = eDirectionType::East;
        return true;
    }
    // The player put on the cell, seeing from there.
    static void MovePlayer(Floor& floor, TaPoint cell) {
        floor.Map().PlaceObject(cell.x, cell.y, floor.player);
        floor.Map().RefreshSight();
    }
    // The player stands `n` cells west of the enemy of the type, facing it, and the camera has caught
    // up (what is off screen is not seen); false when that cell is not free.
    bool StandBefore(PlayDriver& driver, int type, int n) {
        bool placed = false;
        OnFloor(driver, [&](Floor& floor) { placed = FaceEnemyFrom(floor, type, n); });
        return placed && driver.RunUntilFrame(driver.FramesRun() + kCameraFrames);
    }
    bool Heard(int sound) const { return heardEffects.count(sound) != 0; }
    static constexpr std::uint32_t kCameraFrames = 60;
};

TEST_F(TagTestGround, ItsTagsAndContainersArePickedUpUsedThrownStuckAndFilled) {
    PlayDriver driver(Listening());
    ASSERT_TRUE(EnterDungeon(driver, kTestGround));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(floor.player.GetCellPosition(), (TaPoint{4, 3}));
        for (int type : {eActorType::Drosa, eActorType::Brastel, eActorType::Pollika}) {
            EXPECT_NE(EnemyOfType(floor, type), nullptr) << "enemy type " << type;
        }
        const std::set<std::pair<int, int>> laid = KindsOnTheFloor(floor);
        for (int kind = 0; kind < eTagType::MaxTag; ++kind) {
            EXPECT_TRUE(laid.count({eItemCategory::Tag, kind})) << "tag kind " << kind;
        }
        for (int kind = 0; kind < eSukimaType::MaxSukima; ++kind) {
            EXPECT_TRUE(laid.count({eItemCategory::Sukima, kind})) << "container kind " << kind;
        }
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "test-ground.png"));

    // Up, then east along the row of tags; down and west along the row of containers.
    int step = 0;
    for (int facing : {0, 2, 2, 2, 2, 2, 4, 4, 4, 6, 6, 6, 6}) {
        ASSERT_TRUE(Walk(driver, facing)) << "step " << step++;
    }
    EXPECT_EQ(Count(driver, u8"をひろった"), 9);

    // A fixed floor's rooms are plain: the vendor's card declared in the east room makes it the shop,
    // with the wares of the test ground's shop row.
    OnFloor(driver, [&](Floor& floor) { MovePlayer(floor, {20, 3}); });
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + kCameraFrames));
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        floor.Push(new CUseItemAction(
            &floor.player, floor.Give(eItemCategory::Card, eCardType::PedrinTheVendor), nullptr, nullptr));
    }));
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        const std::vector<CRoom>& rooms = floor.Map().GetRooms();
        EXPECT_TRUE(std::any_of(rooms.begin(), rooms.end(),
                                [](const CRoom& room) { return room.kind == eRoomType::Shop; }));
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "test-ground-shop.png"));

    heardEffects.clear();
    ASSERT_TRUE(StandBefore(driver, eActorType::Drosa, 3));
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        floor.Push(new CUseItemAction(
            &floor.player, InBag(floor, eItemCategory::Tag, eTagType::ThunderBoltTag), nullptr, nullptr));
    }));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 18));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "test-ground-sheet-in-flight.png"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 12));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "test-ground-lightning.png"));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"を投げつけた！"));
    EXPECT_TRUE(Heard(kThrowSound));
    EXPECT_TRUE(Heard(kThunderSound));

    heardEffects.clear();
    ASSERT_TRUE(StandBefore(driver, eActorType::Brastel, 4)) << "the diamond's fire stays off the player";
    // The throw's hit roll comes from a known state of the generator, whatever the turns before drew.
    driver.OnGameThread([](CGameManager& game) { game.GetRandom().Seed(1); });
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        floor.ThrowAhead(InBag(floor, eItemCategory::Tag, eTagType::BurnOutTag));
    }));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "test-ground-burn-out-diamond.png"));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Heard(kBurnSound));

    heardEffects.clear();
    ASSERT_TRUE(StandBefore(driver, eActorType::Pollika, 2));
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        floor.ThrowAhead(InBag(floor, eItemCategory::Tag, eTagType::WhiteTag));
    }));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Heard(kTargetSound)) << "the White tag's smoke over the Pollika";

    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        floor.Push(new CUseItemAction(&floor.player, InBag(floor, eItemCategory::Tag, eTagType::SanctuaryTag),
                                      nullptr, nullptr));
    }));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "test-ground-sanctuary-raised.png"));

    CSukimaImpl* spare = nullptr;
    std::vector<IItemImpl*> tags;
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        spare = dynamic_cast<CSukimaImpl*>(InBag(floor, eItemCategory::Sukima, eSukimaType::SpareSukima));
        ASSERT_NE(spare, nullptr);
        floor.Push(
            new CPutTagAction(&floor.player, InBag(floor, eItemCategory::Tag, eTagType::FreezeTag), nullptr));
        tags = {InBag(floor, eItemCategory::Tag, eTagType::ThunderBoltTag),
                InBag(floor, eItemCategory::Tag, eTagType::SanctuaryTag)};
        tags.erase(std::remove(tags.begin(), tags.end(), nullptr), tags.end());
        floor.Push(new CSukimaInsertAction(&floor.player, tags, spare, nullptr));
    }));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"を地面に貼りつけた"));
    OnFloor(driver, [&](Floor&) { EXPECT_EQ(spare->Count(), static_cast<int>(tags.size())); });
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        floor.Push(new CSukimaRetrieveAction(&floor.player, tags, spare));
        floor.Push(new CUseItemAction(&floor.player,
                                      InBag(floor, eItemCategory::Sukima, eSukimaType::HealingSukima),
                                      nullptr, nullptr));
    }));
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor&) {
        EXPECT_EQ(spare->Count(), 0);
        EXPECT_EQ(spare->Capacity(), 5 - static_cast<int>(tags.size()));
    });
    EXPECT_TRUE(Shown(driver, u8"を使った"));

    heardEffects.clear();
    ASSERT_TRUE(PlayAsTurn(driver, [&](Floor& floor) {
        FaceOpenFloor(floor);
        floor.ThrowAhead(InBag(floor, eItemCategory::Sukima, eSukimaType::ExplosionSukima));
    }));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"をなげた！"));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "test-ground-container-thrown.png"));
}

}  // namespace
