// Dungeon 1's fourth floor, which always holds a shop, a monster house and a buried treasure, played
// headless with the real population: a ware picked up through the inventory's pick-up and carried
// out of the shop's doorway by an arrow key starts the theft (music 9, cut-in 8, the floor's enemies
// become guard robots and more of them come; a thief carrying the Judgment orb is struck down
// instead); the guards keep beside the doorways, step into them while a ware is unpaid and hunt whoever
// strikes them; and money stepped onto is picked up with its line, the wallet held at its cap. The
// pictures go to "shop-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "actor/Actor.h"
#include "actor/battle/DamageRecords.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/population/FloorPopulation.h"
#include "dungeon/route/RouteRankings.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/EventRecord.h"
#include "map/GameObjManager.h"
#include "platform/Text.h"
#include "rules/character/Guard.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/Utf8.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/inventory/MerchandiseMenu.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kShopFloorIndex = 3;
constexpr int kGuardRobot = 10;
constexpr int kTheftMusic = 9;
constexpr int kTheftCutIn = 8;
constexpr std::int64_t kMoneyCap = 999999999;
constexpr int kSturdyPlayer = 5000;  // hit points

// An arrow key and the step it makes, each pressed once from its own frame on.
struct Arrow {
    int key;
    TaPoint step;
    std::uint32_t frame;
};
constexpr std::uint32_t kWalkUntil = 1300;
constexpr std::array<Arrow, 4> kArrows = {Arrow{123, {1, 0}, 1500}, Arrow{122, {-1, 0}, 1700},
                                          Arrow{120, {0, -1}, 1900}, Arrow{125, {0, 1}, 2100}};

CActor& PlayerOf(CGameManager& game) {
    return *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
}

bool IsFreeFloor(const CDungeonMap& map, TaPoint at) {
    const CCell* cell = map.GetCell(at.x, at.y);
    return cell != nullptr && cell->IsFloor() && cell->GetOccupant(eGameObjType::Actor) == nullptr &&
           cell->GetOccupant(eGameObjType::Item) == nullptr &&
           cell->GetOccupant(eGameObjType::Landform) == nullptr;
}

void RemoveRoomEvents(CDungeonMap& map, const CRoom& room) {
    for (int y = room.top; y <= room.bottom; ++y) {
        for (int x = room.left; x <= room.right; ++x) {
            if (CCell* cell = map.GetCell(x, y)) {
                cell->RemoveEvent();
            }
        }
    }
}

int ShopRoom(const CDungeonMap& map) {
    const std::vector<CRoom>& rooms = map.GetRooms();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i].kind == eRoomType::Shop) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The hostile guard robots shown on the floor, besides the shop's own guards.
int CountGuardRobots(CDungeon& dungeon) {
    const std::vector<IGameObj*>& keepers = dungeon.GetPopulation()->GetShop().GetKeepers();
    int robots = 0;
    for (IGameObj* object : dungeon.GetObjects()->GetObjects(eGameObjType::Actor)) {
        const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
        robots += status.type == kGuardRobot && status.category == eActorCategory::Enemy &&
                  object->GetCellPosition().x >= 0 && object->IsVisible() &&
                  std::find(keepers.begin(), keepers.end(), object) == keepers.end();
    }
    return robots;
}

class ShopPlayTest : public BuiltGamePlay {
protected:
    // Right and left in turn until the frame: the run reads the requests to go on once the player
    // has decided a turn. Then each arrow key once.
    static PlayDriver::Options WithArrows() {
        PlayDriver::Options options;
        // The frames are drawn by the software renderer: on a busy machine a stretch of them takes minutes.
        options.timeoutSeconds = 600;
        for (std::uint32_t frame = 100; frame < kWalkUntil; frame += 80) {
            const int key = (frame / 80) % 2 == 0 ? kArrows[0].key : kArrows[1].key;
            options.keys.push_back({frame, key, true});
            options.keys.push_back({frame + 40, key, false});
        }
        for (const Arrow& arrow : kArrows) {
            options.keys.push_back({arrow.frame, arrow.key, true});
            options.keys.push_back({arrow.frame + 8, arrow.key, false});
        }
        return options;
    }

    static bool Plays(CGameManager& game, int dungeonIndex, int floorIndex) {
        const CDungeon& dungeon = *game.GetDungeon();
        return dungeon.GetRecord().dungeon_index == dungeonIndex &&
               dungeon.GetRecord().floor_index == floorIndex && dungeon.GetPhase() == CDungeon::kFloorPlay;
    }

    // Boots into the base, sends the run into dungeon 1 and on to its fourth floor, before the
    // first arrow key.
    static void PlayIntoShopFloor(PlayDriver& driver) {
        ASSERT_TRUE(driver.Boot());
        ASSERT_TRUE(RunUntil(
            driver, [](CGameManager& game) { return Plays(game, 0, 0); }, 600))
            << "the base";
        driver.OnGameThread([](CGameManager& game) {
            game.GetProgress().head.dungeon_index = kFirstDungeon;
            game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
        });
        ASSERT_TRUE(RunUntil(
            driver, [](CGameManager& game) { return Plays(game, kFirstDungeon, 0); }, 900))
            << "dungeon 1";
        driver.OnGameThread(
            [](CGameManager& game) { game.GetDungeon()->GetRecord().floor_index = kShopFloorIndex - 1; });
        ASSERT_TRUE(PlayDownToFloor(driver, kShopFloorIndex, 900)) << "the fourth floor";
        ASSERT_LT(driver.FramesRun(), kArrows[0].frame - 40);
        // The walk meets no trap of the floor's.
        driver.OnGameThread(ClearFloorTraps);
    }

    // Inside the shop the player picks up a ware through the inventory's pick-up: it is unpaid, and
    // one line says so. The guard robots shown then are counted.
    static void PickUpAWare(PlayDriver& driver, int& robotsBefore) {
        bool pickedUp = false;
        driver.OnGameThread([&](CGameManager& game) {
            CDungeon& dungeon = *game.GetDungeon();
            CDungeonMap& map = *dungeon.GetMap();
            const int shop = ShopRoom(map);
            if (shop < 0) {
                return;
            }
            const CRoom& room = map.GetRooms()[static_cast<std::size_t>(shop)];
            CActor& player = PlayerOf(game);
            for (IGameObj* object : dungeon.GetObjects()->GetObjects(eGameObjType::Item)) {
                const TaPoint at = object->GetCellPosition();
                const IItemImpl* content = static_cast<CItem*>(object)->Content();
                if (room.Contains(at.x, at.y, 0) && content->IsForSale() &&
                    map.GetCell(at.x, at.y)->GetOccupant(eGameObjType::Actor) == nullptr) {
                    map.PlaceObject(at.x, at.y, player);
                    break;
                }
            }
            const std::size_t carried = player.Inventory().Items().size();
            dungeon.GetMenus()->GetInventoryFloor().PickUp(player);
            pickedUp = player.Inventory().Items().size() == carried + 1 &&
                       player.Inventory().Items().back()->IsForSale();
            robotsBefore = CountGuardRobots(dungeon);
        });
        ASSERT_TRUE(pickedUp) << "the shop holds a ware the player can pick up";
        const std::vector<std::string> lines = driver.LogLines();
        const std::vector<std::string> backlog = driver.BacklogLines();
        const auto pickUpLines = [](const std::vector<std::string>& shown) {
            return std::count_if(shown.begin(), shown.end(), [](const std::string& line) {
                return line.find(Utf8(u8"ひろった")) != std::string::npos;
            });
        };
        EXPECT_EQ(pickUpLines(lines), 1) << testing::PrintToString(lines);
        EXPECT_EQ(pickUpLines(backlog), 1) << testing::PrintToString(backlog);
    }

    // With a ware picked up, the player stands just inside a free doorway of the shop, and the arrow
    // key leading out through it starts the theft.
    static void CarryAWareOut(PlayDriver& driver, int& robotsBefore) {
        ASSERT_NO_FATAL_FAILURE(PickUpAWare(driver, robotsBefore));

        // A doorway of the shop and the arrow key that leads out through it; once the keys before it
        // have passed, the player stands in it, still carrying the ware (the guard that steps inside
        // it to block the way came too late).
        const Arrow* arrow = nullptr;
        TaPoint inside{-1, -1};
        driver.OnGameThread([&](CGameManager& game) {
            const CDungeonMap& map = *game.GetDungeon()->GetMap();
            const CRoom& room = map.GetRooms()[static_cast<std::size_t>(ShopRoom(map))];
            for (const Arrow& candidate : kArrows) {
                for (const TaPoint entrance : room.entrances) {
                    const TaPoint cell{entrance.x - candidate.step.x, entrance.y - candidate.step.y};
                    if (arrow == nullptr && room.Contains(cell.x, cell.y, 0) && IsFreeFloor(map, cell) &&
                        map.GetCell(entrance.x, entrance.y)->GetOccupant(eGameObjType::Actor) == nullptr) {
                        arrow = &candidate;
                        inside = cell;
                    }
                }
            }
        });
        ASSERT_NE(arrow, nullptr) << "a free doorway of the shop";
        ASSERT_TRUE(driver.RunUntilFrame(arrow->frame - 20));
        bool placed = false;
        driver.OnGameThread([&](CGameManager& game) {
            CDungeonMap& map = *game.GetDungeon()->GetMap();
            CActor& player = PlayerOf(game);
            const TaPoint doorway{inside.x + arrow->step.x, inside.y + arrow->step.y};
            placed = map.GetCell(doorway.x, doorway.y)->GetOccupant(eGameObjType::Actor) == nullptr &&
                     game.GetDungeon()->GetRecord().floor_music != kTheftMusic;
            // A ware stepped onto on the way in opened the bag at the floor view; the player closes it.
            game.GetDungeon()->GetMenus()->GetManager().CloseAll();
            map.PlaceObject(doorway.x, doorway.y, player);
            player.UpdateCurrentRoom();
        });
        ASSERT_TRUE(placed) << "no theft before the player leaves the shop";
        ASSERT_TRUE(RunUntil(
            driver,
            [](CGameManager& game) { return game.GetDungeon()->GetRecord().floor_music == kTheftMusic; },
            300))
            << "the theft's music starts once the player leaves the shop";
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("shop-play-pictures");
};

TEST_F(ShopPlayTest, AWareCarriedOutOfTheDoorwayStartsTheTheftAndCallsTheGuardRobots) {
    // Every frame, on the game thread: whether the theft's cut-in plays.
    const CGameManager* watched = nullptr;
    bool cutInSeen = false;
    PlayDriver::Options options = WithArrows();
    // Voices silenced: a death line in the chase waits while any voice plays, and voices play in
    // real time, so that on a fast machine the chase's voices held its deaths past the bound.
    options.config = "[Graphics]\nFrameSkip=0\n[Sound]\nVoiceVolume=0\n";
    options.watch = [&watched, &cutInSeen](CGameManager::FramePoint, std::uint32_t) {
        const CDungeon* dungeon = watched != nullptr ? watched->GetDungeon() : nullptr;
        cutInSeen = cutInSeen || (dungeon != nullptr && dungeon->GetPresentations() != nullptr &&
                                  dungeon->GetPresentations()->GetCutIns().GetId() == kTheftCutIn);
    };
    PlayDriver driver(std::move(options));
    ASSERT_NO_FATAL_FAILURE(PlayIntoShopFloor(driver));

    driver.OnGameThread([&watched](CGameManager& game) { watched = &game; });
    int robotsBefore = 0;
    ASSERT_NO_FATAL_FAILURE(CarryAWareOut(driver, robotsBefore));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "theft-0.2s.png"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "theft-0.8s.png"));
    EXPECT_TRUE(cutInSeen) << "the theft's cut-in plays";
    driver.OnGameThread([](CGameManager& game) {
        const CShop& shop = game.GetDungeon()->GetPopulation()->GetShop();
        EXPECT_FALSE(shop.GetKeepers().empty());
        for (IGameObj* keeper : shop.GetKeepers()) {
            EXPECT_TRUE(shop.DutyOf(*keeper)->IsPursuing());
        }
    });

    int robots = 0;
    ASSERT_TRUE(RunUntil(
        driver,
        [&](CGameManager& game) {
            CDungeon& dungeon = *game.GetDungeon();
            robots = CountGuardRobots(dungeon);
            return robots >= robotsBefore + 6 && !dungeon.GetActions().HasPendingActions() &&
                   !dungeon.GetActions().IsBatchRunning();
        },
        2400))
        << "the chase brings six to ten guard robots, besides the floor's enemies changed into them: "
        << robots << " robots, " << robotsBefore << " before";
    driver.OnGameThread([](CGameManager& game) {
        CDungeon& dungeon = *game.GetDungeon();
        for (IGameObj* object : dungeon.GetObjects()->GetObjects(eGameObjType::Actor)) {
            const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
            if (status.category == eActorCategory::Enemy && object->GetCellPosition().x >= 0) {
                EXPECT_TRUE(status.type == kGuardRobot || status.type == 48) << static_cast<int>(status.type);
            }
        }
        // Reinforcements are guard robots from now on.
        const auto& enemies = dungeon.GetResources()->GetPackage().GetFloorDesc().enemies;
        ASSERT_EQ(enemies.size(), 1u);
        EXPECT_EQ(enemies[0].type, kGuardRobot);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "theft-guard-robots.png"));
}

// A thief who carries the Judgment orb, here inside a gap container, is judged instead of chased:
// after the theft's cut-in the blade and the figure are drawn over the floor and the player falls,
// which ends the run; no guard robot comes.
TEST_F(ShopPlayTest, TheGuardsKeepBesideTheDoorwaysBlockThemWhileAWareIsUnpaidAndHuntWhoStrikesThem) {
    PlayDriver driver(WithArrows());
    ASSERT_NO_FATAL_FAILURE(PlayIntoShopFloor(driver));
    const auto guards = [](CGameManager& game) {
        std::vector<Guard*> found;
        for (IGameObj* keeper : game.GetDungeon()->GetPopulation()->GetShop().GetKeepers()) {
            found.push_back(dynamic_cast<Guard*>(ActorImplOf(static_cast<CActor&>(*keeper))));
        }
        return found;
    };
    driver.OnGameThread([&](CGameManager& game) {
        ASSERT_FALSE(guards(game).empty());
        for (Guard* guard : guards(game)) {
            ASSERT_NE(guard, nullptr);
            EXPECT_TRUE(guard->HasPost());
            EXPECT_EQ(guard->GetOwner().GetStatus().category, eActorCategory::NonPlayer);
            EXPECT_EQ(guard->GetCurrentPost(), guard->GetPosts().main) << "beside its doorway";
        }
    });
    int robotsBefore = 0;
    ASSERT_NO_FATAL_FAILURE(PickUpAWare(driver, robotsBefore));
    // Turns pass while the player walks about the shop: every guard steps into its doorway.
    ASSERT_TRUE(RunUntil(
        driver,
        [&](CGameManager& game) {
            const std::vector<Guard*> all = guards(game);
            return std::all_of(all.begin(), all.end(), [](Guard* guard) {
                return guard->GetCurrentPost() == guard->GetPosts().first &&
                       guard->GetOwner().GetCellPosition() == guard->GetPosts().first;
            });
        },
        1200))
        << "the guards block the doorways while the ware is unpaid";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "guards-block-the-doorways.png"));

    driver.OnGameThread([&](CGameManager& game) {
        CActor& player = PlayerOf(game);
        Guard& guard = *guards(game).front();
        AttackInfo blow;
        blow.attacker = &player;
        blow.target = &guard.GetOwner();
        DamageResult result;
        result.info = blow;
        guard.OnAttacked(blow, result);
        EXPECT_EQ(guard.GetOwner().GetStatus().category, eActorCategory::Enemy);
        EXPECT_EQ(guard.GetPursuedTarget(), &player) << "the struck guard hunts the player";
    });
}

TEST_F(ShopPlayTest, AThiefCarryingTheJudgmentOrbIsStruckDownByTheJudgement) {
    PlayDriver driver(WithArrows());
    ASSERT_NO_FATAL_FAILURE(PlayIntoShopFloor(driver));
    bool carried = false;
    driver.OnGameThread([&carried](CGameManager& game) {
        CDungeonItemManager& items = *GetDungeonItemManager();
        auto* container =
            static_cast<CSukimaImpl*>(items.CreateItem(eItemCategory::Sukima, eSukimaType::SpareSukima));
        IItemImpl* orb = items.CreateItem(eItemCategory::Orb, eOrbType::Judgment);
        container->SetCapacity(2);
        carried = orb != nullptr && container->Contents()->Insert(*orb) &&
                  PlayerOf(game).Inventory().AddItem(container) != nullptr;
    });
    ASSERT_TRUE(carried) << "the player carries a container holding the orb";
    int robotsBefore = 0;
    ASSERT_NO_FATAL_FAILURE(CarryAWareOut(driver, robotsBefore));

    // A picture every ten frames until the run has ended in a ranked defeat.
    std::string message;
    for (int chunk = 0; chunk < 80 && message.empty(); ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / ("judgement-" + std::to_string(chunk) + ".png")));
        driver.OnGameThread([&](CGameManager& game) {
            if (CDungeon* dungeon = game.GetDungeon(); dungeon != nullptr && dungeon->GetMap() != nullptr) {
                EXPECT_EQ(CountGuardRobots(*dungeon), robotsBefore) << "the thief is not chased";
            }
            const RouteRankings::Ranking* ranking = game.GetRouteRankings().Find(0);
            if (ranking != nullptr && (*ranking)[0].outcome == 0) {
                message = platform::SjisToUtf8((*ranking)[0].message);
            }
        });
    }
    EXPECT_NE(message.find(Utf8(u8"審判の印の効果でたおれた")), std::string::npos)
        << "the judgement strikes the player down and the run ends: " << message;
}

// Money stepped onto: its line, and a wallet that would pass the cap holds exactly the cap.
TEST_F(ShopPlayTest, MoneySteppedOntoIsPickedUpWithItsLineAndTheWalletStopsAtItsCap) {
    PlayDriver driver(WithArrows());
    ASSERT_NO_FATAL_FAILURE(PlayIntoShopFloor(driver));
    ASSERT_TRUE(driver.RunUntilFrame(kArrows[0].frame - 20));

    TaPoint moneyCell{-1, -1};
    driver.OnGameThread([&moneyCell](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        CActor& player = PlayerOf(game);
        for (int y = 1; y < map.GetHeight() && moneyCell.x < 0; ++y) {
            for (int x = 1; x + 1 < map.GetWidth() && moneyCell.x < 0; ++x) {
                if (map.GetRoomIndex(x, y) >= 0 && map.GetRoomIndex(x + 1, y) == map.GetRoomIndex(x, y) &&
                    map.GetRooms()[static_cast<std::size_t>(map.GetRoomIndex(x, y))].kind ==
                        eRoomType::Normal &&
                    IsFreeFloor(map, {x, y}) && IsFreeFloor(map, {x + 1, y})) {
                    map.PlaceObject(x, y, player);
                    player.UpdateCurrentRoom();
                    player.GetStatus().facing = 2;
                    moneyCell = {x + 1, y};
                }
            }
        }
        auto* money = static_cast<Money*>(GetDungeonItemManager()->CreateItem(eItemCategory::Other, 1));
        money->SetAmount(500);
        money->RefreshDisplayName();
        if (moneyCell.x < 0 || map.PlaceItem(moneyCell, money, 0) == nullptr) {
            moneyCell = {-1, -1};
        }
        game.GetProgress().head.money = static_cast<std::uint32_t>(kMoneyCap - 100);
    });
    ASSERT_GE(moneyCell.x, 0) << "two free cells side by side in a plain room";

    ASSERT_TRUE(RunUntil(
        driver, [&moneyCell](CGameManager& game) { return PlayerOf(game).GetCellPosition() == moneyCell; },
        200));
    const std::string pickedUp = Utf8(u8"ひろった");
    std::vector<std::string> lines;
    for (int chunk = 0; chunk < 20; ++chunk) {
        lines = driver.LogLines();
        if (std::any_of(lines.begin(), lines.end(),
                        [&](const std::string& line) { return line.find(pickedUp) != std::string::npos; })) {
            break;
        }
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
    }
    const std::vector<std::string> backlog = driver.BacklogLines();
    EXPECT_EQ(std::count_if(backlog.begin(), backlog.end(),
                            [&](const std::string& line) {
                                return line.find(pickedUp) != std::string::npos &&
                                       line.find("500") != std::string::npos;
                            }),
              1)
        << testing::PrintToString(backlog);
    driver.OnGameThread([&moneyCell](CGameManager& game) {
        EXPECT_EQ(game.GetProgress().head.money, static_cast<std::uint32_t>(kMoneyCap));
        EXPECT_EQ(
            game.GetDungeon()->GetMap()->GetCell(moneyCell.x, moneyCell.y)->GetOccupant(eGameObjType::Item),
            nullptr);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "money-picked-up.png"));
}

// The merchant's counter on the fourth floor, opened by a talk-mode event of the kind the restore
// computer's shop entry opens: it lists the floor script's wares, two are marked with the menu button,
// and after the price question they are bought in one deal and paid from the wallet; on the
// belongings page the first of the bag is sold for its sell price.
TEST_F(ShopPlayTest, TheCounterSellsTwoMarkedWaresInOneDealAndBuysFromTheBag) {
    constexpr int kMenuKey = 30;
    constexpr int kPageKey = 44;
    constexpr int kDownKey = 125;
    constexpr int kCancelKey = 29;
    constexpr std::uint32_t kTalk = 1500;
    PlayDriver::Options options = WithArrows();
    std::erase_if(options.keys, [](const platform::RecordedKey& key) { return key.frame >= kTalk - 100; });
    HoldKey(options, kAttackKey, kTalk, 2);     // talks to the counter
    HoldKey(options, kMenuKey, kTalk + 30, 2);  // marks the first ware
    HoldKey(options, kDownKey, kTalk + 40, 2);
    HoldKey(options, kMenuKey, kTalk + 50, 2);     // marks the second
    HoldKey(options, kAttackKey, kTalk + 80, 2);   // chooses them
    HoldKey(options, kAttackKey, kTalk + 100, 2);  // asks the price
    HoldKey(options, kAttackKey, kTalk + 130, 2);  // yes
    HoldKey(options, kPageKey, kTalk + 160, 2);    // the belongings
    HoldKey(options, kAttackKey, kTalk + 200, 2);  // chooses the first
    HoldKey(options, kAttackKey, kTalk + 220, 2);  // asks the price
    HoldKey(options, kAttackKey, kTalk + 250, 2);  // yes
    HoldKey(options, kCancelKey, kTalk + 280, 2);  // leaves
    PlayDriver driver(std::move(options));
    ASSERT_NO_FATAL_FAILURE(PlayIntoShopFloor(driver));
    ASSERT_TRUE(driver.RunUntilFrame(kWalkUntil + 60));  // the walk that moved the run on is over
    std::vector<IItemImpl*> stock;
    std::uint32_t price = 0;
    driver.OnGameThread([&](CGameManager& game) {
        stock = game.GetDungeon()->GetPopulation()->GetShop().GetStock();
        const TaPoint counter = FaceFreeCellsEast(game);
        CCell* cell = game.GetDungeon()->GetMap()->GetCell(counter.x, counter.y);
        ASSERT_NE(cell, nullptr);
        auto event = std::make_unique<EventRecord>(eEventType::OpenMenu, eEventMode::Talk);
        event->menuType = CMerchandiseMenu::kType;
        event->menuArgument = MerchandisePage::kWares;
        cell->SetEvent(std::move(event));
        game.GetProgress().head.money = 100000;
    });
    ASSERT_EQ(stock.size(), 4u) << "the floor script's create_merchandise";
    price = static_cast<std::uint32_t>(stock[0]->GetBuyPrice() + stock[1]->GetBuyPrice());
    const auto counterOf = [](CGameManager& game) {
        return static_cast<const CMerchandiseMenu*>(
            game.GetDungeon()->GetMenus()->GetManager().GetMenu(CMerchandiseMenu::kType));
    };
    ASSERT_TRUE(driver.RunUntilFrame(kTalk + 70));
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(CurrentMenuType(game), CMerchandiseMenu::kType);
        EXPECT_EQ(counterOf(game)->GetList(), stock);
        EXPECT_EQ(counterOf(game)->GetMarked(), (std::vector<IItemImpl*>{stock[0], stock[1]}));
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "counter-marked-wares.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kTalk + 120));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "counter-price.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kTalk + 150));
    driver.OnGameThread([&](CGameManager& game) {
        const auto& bag = PlayerOf(game).Inventory().Items();
        EXPECT_NE(std::find(bag.begin(), bag.end(), stock[0]), bag.end());
        EXPECT_NE(std::find(bag.begin(), bag.end(), stock[1]), bag.end());
        EXPECT_FALSE(stock[0]->IsForSale());
        EXPECT_EQ(game.GetProgress().head.money, 100000u - price);
        EXPECT_EQ(game.GetDungeon()->GetPopulation()->GetShop().GetStock(),
                  (std::vector<IItemImpl*>{stock[2], stock[3]}));
    });
    ASSERT_TRUE(driver.RunUntilFrame(kTalk + 190));
    const IItemImpl* sold = nullptr;
    std::uint32_t walletBeforeSale = 0;
    int sellPrice = 0;
    driver.OnGameThread([&](CGameManager& game) {
        const CMerchandiseMenu& counter = *counterOf(game);
        ASSERT_EQ(counter.GetPage(), MerchandisePage::kBelongings);
        ASSERT_FALSE(counter.GetList().empty());
        sold = counter.GetList().front();
        sellPrice = sold->GetSellPrice();
        walletBeforeSale = game.GetProgress().head.money;
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "counter-belongings.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kTalk + 310));
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_FALSE(game.GetDungeon()->GetMenus()->IsOpen()) << "cancel leaves";
        EXPECT_FALSE(IsLiveItem(sold));
        EXPECT_EQ(game.GetProgress().head.money, walletBeforeSale + static_cast<std::uint32_t>(sellPrice));
    });
}

}  // namespace

// The player who walks into the floor's monster house sounds the alarm: its line, the alarm's
// animation over the screen and then its red edge pulsing until the floor ends.
TEST_F(ShopPlayTest, TheMonsterHouseSoundsTheAlarmWhosePulseStaysUntilTheFloorEnds) {
    PlayDriver driver(WithArrows());
    ASSERT_NO_FATAL_FAILURE(PlayIntoShopFloor(driver));
    const auto alarmOf = [](CGameManager& game) -> CPandaemonium& {
        return game.GetDungeon()->GetPresentations()->GetAlarm();
    };
    bool entered = false;
    driver.OnGameThread([&](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        EXPECT_FALSE(alarmOf(game).IsShowing()) << "no alarm before the house is entered";
        for (const CRoom& room : map.GetRooms()) {
            for (int y = room.top; y <= room.bottom && !entered && room.kind == eRoomType::MonsterHouse;
                 ++y) {
                for (int x = room.left; x <= room.right && !entered; ++x) {
                    if (IsFreeFloor(map, {x, y})) {
                        // The driver's arrows must not walk the player onto the restore computer,
                        // which may stand in the house.
                        RemoveRoomEvents(map, room);
                        CActor& player = PlayerOf(game);
                        // Sturdy enough to outlast the house's creatures until the floor ends.
                        player.SetBaseMaxHitpoint(kSturdyPlayer);
                        player.RecalcMaxHitpoint();
                        player.SetHitpoint(kSturdyPlayer);
                        map.PlaceObject(x, y, player);
                        player.UpdateCurrentRoom();
                        entered = true;
                    }
                }
            }
        }
        EXPECT_EQ(alarmOf(game).GetEffect(), CPandaemonium::kMonsterHouse);
        EXPECT_TRUE(alarmOf(game).IsPulsing());
    });
    ASSERT_TRUE(entered) << "the floor has a monster house with a free cell";
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 48));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "alarm-0.8s.png"));
    ASSERT_TRUE(RunUntil(
        driver, [&](CGameManager& game) { return alarmOf(game).GetEffect() == CPandaemonium::kNone; }, 400))
        << "the alarm's animation ends";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "alarm-pulse.png"));
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_TRUE(alarmOf(game).IsPulsing()) << "the pulse outlasts the animation";
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextFloor);
    });
    bool stoppedAtTheEnd = false;
    ASSERT_TRUE(RunUntil(
        driver,
        [&](CGameManager& game) {
            stoppedAtTheEnd = !alarmOf(game).IsShowing();
            return game.GetDungeon()->GetPhase() == CDungeon::kFloorBegin;
        },
        300))
        << "the floor ends";
    EXPECT_TRUE(stoppedAtTheEnd) << "the floor's end stops the pulse";
}

// The restore computer stands on a room cell of the floor: stepped onto, it opens; it heals the
// wounded player for its fee, and a second visit ends the floor to send the run home.
TEST_F(ShopPlayTest, TheRestoreComputerHealsThePartyForItsFeeAndSendsTheRunHome) {
    constexpr int kDownKey = 125;
    constexpr int kRestoreComputer = 24;
    PlayDriver::Options options = WithArrows();
    // The menu opens with the left arrow; the up and down arrows after it move its cursor there and
    // back. Then the recovery, and later the return.
    HoldKey(options, kDownKey, 2300, 2);
    HoldKey(options, kAttackKey, 2320, 2);
    HoldKey(options, kAttackKey, 2420, 2);
    for (std::uint32_t n = 0; n < 2; ++n) {
        HoldKey(options, kDownKey, 2700 + 10 * n, 2);
    }
    HoldKey(options, kAttackKey, 2730, 2);
    HoldKey(options, kAttackKey, 2830, 2);
    PlayDriver driver(std::move(options));
    ASSERT_NO_FATAL_FAILURE(PlayIntoShopFloor(driver));
    ASSERT_TRUE(driver.RunUntilFrame(kArrows[1].frame - 50));
    bool placed = false;
    std::uint32_t fee = 1000;
    int level = 0;
    driver.OnGameThread([&](CGameManager& game) {
        level = PlayerOf(game).GetStatus().level;
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        for (int y = 0; y < map.GetHeight() && !placed; ++y) {
            for (int x = 0; x < map.GetWidth() && !placed; ++x) {
                const EventRecord* event = map.GetCell(x, y)->GetEvent();
                if (event != nullptr && event->type == eEventType::OpenMenu &&
                    event->menuType == kRestoreComputer && IsFreeFloor(map, {x + 1, y})) {
                    CActor& player = PlayerOf(game);
                    map.PlaceObject(x + 1, y, player);
                    player.GetStatus().hitPoints = 1;
                    placed = true;
                }
            }
        }
        for (IGameObj* member : map.GetParty()) {
            fee += static_cast<const CActor*>(member)->GetStatus().hitPoints > 0 ? 100 : 500;
        }
        game.GetProgress().head.money = 5000;
    });
    ASSERT_TRUE(placed) << "the computer's cell has a free cell east of it";
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return CurrentMenuType(game) == kRestoreComputer; }, 200))
        << "stepping onto the computer opens it";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "restore-computer.png"));
    ASSERT_TRUE(driver.RunUntilFrame(2650));
    driver.OnGameThread([&](CGameManager& game) {
        const CActor& player = PlayerOf(game);
        EXPECT_EQ(player.GetStatus().hitPoints, player.GetStatus().maxHitPoints);
        EXPECT_EQ(game.GetProgress().head.money, 5000 - fee);
        game.GetDungeon()->GetMenus()->GetManager().Open(kRestoreComputer, 0);
    });
    bool returning = false;
    ASSERT_TRUE(RunUntil(
        driver,
        [&returning](CGameManager& game) {
            returning = returning || (game.GetDungeon()->GetGameFlags() & eGameFlags::Return) != 0;
            return game.GetDungeon()->GetPhase() != CDungeon::kFloorPlay;
        },
        400))
        << "the return ends the floor";
    EXPECT_TRUE(returning) << "the run goes home";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "restore-computer-return.png"));
    ASSERT_TRUE(RunUntil(
        driver, [](CGameManager& game) { return game.GetProgress().warp.IsSet(); }, 400))
        << "the return records the floor for the base's warp service";
    driver.OnGameThread([&](CGameManager& game) {
        const WarpRecord& warp = game.GetProgress().warp;
        EXPECT_EQ(warp.floor, kShopFloorIndex + 1);
        EXPECT_EQ(warp.dungeon, kFirstDungeon);
        EXPECT_EQ(warp.level, level);
    });
}
