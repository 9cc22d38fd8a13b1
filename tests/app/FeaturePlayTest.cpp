// Terrain features met in live play on dungeon 1's first floor: a knock-back tag blows the player that
// steps on it back the way it came, a replace tag warps it onto the other one, a basket struck with
// the attack button opens and lets its item fall, a shrine stands the fallen partner up again, an
// invoke tag sets off the drug lying on it at the enemy that steps on it. The pictures go to
// "feature-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/Utf8.h"

namespace {

CDungeonMap& MapOf(CGameManager& game) {
    return *game.GetDungeon()->GetMap();
}

CActor& PlayerOf(CGameManager& game) {
    return *static_cast<CActor*>(MapOf(game).GetPlayer());
}

class FeaturePlayTest : public BuiltGamePlay {
protected:
    // The player walks right and left until frame 1800.
    static PlayDriver::Options Walking() {
        PlayDriver::Options options;
        WalkRightAndLeft(options, 1800);
        return options;
    }
    // Enters the first dungeon and clears its floor's traps, so that no trap gets in the feature's way.
    static bool EnterWithoutTraps(PlayDriver& driver) {
        if (!EnterFirstDungeon(driver)) {
            return false;
        }
        driver.OnGameThread(ClearFloorTraps);
        return true;
    }
    // The player moved to the middle of a run of seven bare floor cells of a row (it stands on the
    // fourth) and the kind laid on the cell east of it; false when the floor has no such run.
    static bool LayEastOfPlayerInAnOpenRow(PlayDriver& driver, int kind) {
        bool laid = false;
        driver.OnGameThread([kind, &laid](CGameManager& game) {
            CDungeonMap& map = MapOf(game);
            CActor& player = PlayerOf(game);
            const TaPoint from = player.GetCellPosition();
            const auto open = [&map, from](int x, int y) {
                return TaPoint{x, y} == from || IsFreeFloor(map, x, y);
            };
            for (int y = 0; y < map.GetHeight() && !laid; ++y) {
                for (int x = 3; x + 3 < map.GetWidth() && !laid; ++x) {
                    bool run = true;
                    for (int dx = -3; dx <= 3; ++dx) {
                        run = run && open(x + dx, y);
                    }
                    if (!run) {
                        continue;
                    }
                    map.PlaceObject(x, y, player);
                    player.GetStatus().facing = eDirectionType::East;
                    laid = map.CreateLandform(kind, {x + 1, y}, 0) != nullptr;
                }
            }
        });
        return laid;
    }

    // The first partner of the party, or null.
    static CActor* PartnerOf(CGameManager& game) {
        for (IGameObj* member : MapOf(game).GetParty()) {
            if (member != &PlayerOf(game)) {
                return static_cast<CActor*>(member);
            }
        }
        return nullptr;
    }

    static int FeaturesOf(CGameManager& game, int kind) {
        int count = 0;
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Landform)) {
            count += AsLandform(object)->GetKind() == kind;
        }
        return count;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("feature-play-pictures");
};

TEST_F(FeaturePlayTest, AKnockBackTagBlowsThePlayerBackTheWayItCame) {
    PlayDriver driver(Walking());
    ASSERT_TRUE(EnterWithoutTraps(driver));
    ASSERT_TRUE(LayEastOfPlayerInAnOpenRow(driver, eLandformType::BlowOutTag)) << "no open row on the floor";
    int laid = 0;
    TaPoint start{};
    driver.OnGameThread([&](CGameManager& game) {
        laid = FeaturesOf(game, eLandformType::BlowOutTag);
        start = PlayerOf(game).GetCellPosition();
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "blow-out-tags-laid.png"));

    // The tag goes once stepped on; the flight carries the player past the cell it came from.
    ASSERT_TRUE(RunUntil(
        driver, [laid](CGameManager& game) { return FeaturesOf(game, eLandformType::BlowOutTag) < laid; },
        1500));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 8));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "blow-out-flight.png"));
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return !game.GetDungeon()->GetActions().HasPendingActions(); },
        300));
    TaPoint end{};
    driver.OnGameThread([&end](CGameManager& game) { end = PlayerOf(game).GetCellPosition(); });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "blow-out-landed.png"));
    // Stepped onto the tag one cell to the side, the player lies past its start on the other side.
    EXPECT_EQ(end.y, start.y);
    EXPECT_NE(end.x, start.x) << "blown past the cell it stepped from";
}

TEST_F(FeaturePlayTest, AReplaceTagWarpsThePlayerOntoTheOtherOne) {
    PlayDriver driver(Walking());
    ASSERT_TRUE(EnterWithoutTraps(driver));
    ASSERT_TRUE(LayEastOfPlayerInAnOpenRow(driver, eLandformType::ReplaceTag)) << "no open row on the floor";
    // The other tag on the bare cell of the floor farthest from the player.
    TaPoint other{-1, -1};
    bool shop = false;
    driver.OnGameThread([&other, &shop](CGameManager& game) {
        CDungeonMap& map = MapOf(game);
        const TaPoint at = PlayerOf(game).GetCellPosition();
        int farthest = 0;
        for (int y = 0; y < map.GetHeight(); ++y) {
            for (int x = 0; x < map.GetWidth(); ++x) {
                const int distance = std::abs(x - at.x) + std::abs(y - at.y);
                if (distance > farthest && IsFreeFloor(map, x, y)) {
                    farthest = distance;
                    other = {x, y};
                }
            }
        }
        other = map.CreateLandform(eLandformType::ReplaceTag, other, RPForce) != nullptr ? other
                                                                                         : TaPoint{-1, -1};
        for (const CRoom& room : map.GetRooms()) {
            shop = shop || room.kind == eRoomType::Shop;
        }
    });
    ASSERT_NE(other.x, -1);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "replace-tags-laid.png"));

    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return FeaturesOf(game, eLandformType::ReplaceTag) == 0; }, 1500));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 20));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "replace-tag-warp.png"));
    TaPoint end{};
    driver.OnGameThread([&end](CGameManager& game) { end = PlayerOf(game).GetCellPosition(); });
    if (!shop) {
        // Without a shop on the floor the warp goes onto the other tag's cell; the walk may have taken
        // a step on since.
        EXPECT_LE(std::abs(end.x - other.x) + std::abs(end.y - other.y), 2);
    }
}

TEST_F(FeaturePlayTest, ABasketStruckWithTheAttackButtonOpensAndDropsItsItem) {
    constexpr std::uint32_t kStrikesFrom = 900;
    PlayDriver::Options options;
    WalkRightAndLeft(options, kStrikesFrom - 200);
    for (std::uint32_t frame = kStrikesFrom; frame < kStrikesFrom + 900; frame += 30) {
        HoldKey(options, kAttackKey, frame, 3);
    }
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(EnterWithoutTraps(driver));
    ASSERT_TRUE(driver.RunUntilFrame(std::max<std::uint32_t>(driver.FramesRun(), kStrikesFrom - 60)));
    ASSERT_TRUE(LayEastOfPlayerInAnOpenRow(driver, eLandformType::ClearSkyBasket))
        << "no open row on the floor";
    int items = 0;
    driver.OnGameThread([&items](CGameManager& game) {
        items = game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Item).Count();
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "basket-laid.png"));
    int baskets = 0;
    driver.OnGameThread(
        [&baskets](CGameManager& game) { baskets = FeaturesOf(game, eLandformType::ClearSkyBasket); });

    ASSERT_TRUE(RunUntil(
        driver,
        [baskets](CGameManager& game) { return FeaturesOf(game, eLandformType::ClearSkyBasket) < baskets; },
        1500));
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return !game.GetDungeon()->GetActions().HasPendingActions(); },
        300));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "basket-opened.png"));
    int itemsAfter = 0;
    driver.OnGameThread([&itemsAfter](CGameManager& game) {
        itemsAfter = game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Item).Count();
    });
    EXPECT_EQ(itemsAfter, items + 1) << "the basket's item lies on the floor";
}

TEST_F(FeaturePlayTest, AShrineStandsTheFallenPartnerUpBesideThePlayer) {
    PlayDriver driver(Walking());
    ASSERT_TRUE(EnterWithoutTraps(driver));
    // The partner falls as a fatal blow leaves it: no hit points, off the map, out of control.
    bool fell = false;
    driver.OnGameThread([&fell](CGameManager& game) {
        if (CActor* partner = PartnerOf(game)) {
            partner->SetHitpoint(0);
            MapOf(game).InactivateObject(*partner);
            partner->SetControlled(false);
            fell = true;
        }
    });
    ASSERT_TRUE(fell) << "the partner joined on the first floor";
    ASSERT_TRUE(LayEastOfPlayerInAnOpenRow(driver, eLandformType::Shrine)) << "no open row on the floor";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "shrine-laid.png"));

    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return FeaturesOf(game, eLandformType::Shrine) == 0; }, 1500));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "shrine-revival.png"));
    ASSERT_TRUE(RunUntil(
        driver,
        [](CGameManager& game) {
            const CActor* partner = PartnerOf(game);
            return partner != nullptr && partner->GetStatus().hitPoints > 0 &&
                   (partner->GetFlags() & GameObjInactive) == 0;
        },
        600));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "shrine-revived.png"));
    int hitPoints = 0;
    int maxHitPoints = -1;
    int distance = 99;
    driver.OnGameThread([&](CGameManager& game) {
        const CActor& partner = *PartnerOf(game);
        hitPoints = partner.GetStatus().hitPoints;
        maxHitPoints = partner.GetStatus().maxHitPoints;
        const TaPoint a = partner.GetCellPosition();
        const TaPoint b = PlayerOf(game).GetCellPosition();
        distance = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    });
    EXPECT_EQ(hitPoints, maxHitPoints);
    EXPECT_LE(distance, 2) << "it stood up beside the player, who may have walked a step on";
}

// The enemy is put onto the tag and the step's reaction raised as the turn raises it after a move, so
// that no walk of the enemy's own is waited for.
TEST_F(FeaturePlayTest, AnInvokeTagSetsOffTheDrugOnItAtTheEnemyThatStepsOnIt) {
    PlayDriver driver(Walking());
    ASSERT_TRUE(EnterWithoutTraps(driver));
    ASSERT_TRUE(LayEastOfPlayerInAnOpenRow(driver, eLandformType::InvokeTag)) << "no open row on the floor";
    bool laid = false;
    driver.OnGameThread([&laid](CGameManager& game) {
        CDungeonMap& map = MapOf(game);
        const TaPoint at = PlayerOf(game).GetCellPosition();
        IItemImpl* tea = GetDungeonItemManager()->CreateItem(eItemCategory::Drug, eDrugType::GreenTea);
        laid = tea != nullptr && map.PlaceItem({at.x + 1, at.y}, tea, 0) != nullptr;
    });
    ASSERT_TRUE(laid);
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 2));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "invoke-tag-laid.png"));

    // A weakened enemy steps onto the tag.
    bool stepped = false;
    driver.OnGameThread([&stepped](CGameManager& game) {
        CDungeonMap& map = MapOf(game);
        const TaPoint at = PlayerOf(game).GetCellPosition();
        const TaPoint tag{at.x + 1, at.y};
        CLandform* feature = AsLandform(map.GetCell(tag.x, tag.y)->GetOccupant(eGameObjType::Landform));
        auto* enemy =
            static_cast<CActor*>(map.CreateActor(0, eActorType::Moonhop1, eActorCategory::Enemy, 1, tag, 0));
        if (feature != nullptr && enemy != nullptr) {
            enemy->SetHitpoint(1);
            feature->OnSteppedOn(enemy);
            stepped = true;
        }
    });
    ASSERT_TRUE(stepped);
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return FeaturesOf(game, eLandformType::InvokeTag) == 0; }, 900))
        << "the tag went off";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "invoke-tag-set-off.png"));
    int enemyHitPoints = 0;
    driver.OnGameThread([&enemyHitPoints](CGameManager&) {
        for (CActor* actor : GetActorWorld().GetActors()) {
            if (actor->GetStatus().category == eActorCategory::Enemy && actor->GetStatus().level == 1) {
                enemyHitPoints = std::max<int>(enemyHitPoints, actor->GetStatus().hitPoints);
            }
        }
    });
    EXPECT_GT(enemyHitPoints, 1) << "the tea healed the enemy";
    const std::vector<std::string> lines = driver.BacklogLines();
    // The item's coloured name is the line's argument: its colour shows, never its mark-up as text.
    const auto invoked = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(Utf8(u8"は起動した")) != std::string::npos;
    });
    ASSERT_NE(invoked, lines.end());
    EXPECT_EQ(invoked->find("color"), std::string::npos) << *invoked;
}

}  // namespace
