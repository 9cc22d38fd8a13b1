// Dungeon 1's first floor played headless with the items of the bag: the player equips a weapon,
// combines an Expand seal into it, fills a gap container and empties it, throws at open floor and
// breaks a container that scatters what it held, puts an item down, swaps it with the one
// underfoot and wears a charm. The actions go through the floor's own action queue, as the
// inventory menu hands them over. The pictures go to "item-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "action/item/EquipAction.h"
#include "action/item/ExchangeItemAction.h"
#include "action/item/PutItemAction.h"
#include "action/item/SukimaActions.h"
#include "action/item/ThrowAction.h"
#include "action/item/UseItemAction.h"
#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "item/kinds/sukima/SukimaImpl.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/FreshThreadManager.h"
#include "support/PlayDriver.h"
#include "support/Utf8.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kThrowPose = 25;

class ItemPlayTest : public FreshThreadManager {
protected:
    void SetUp() override {
        if (std::getenv("FESTA_GAME_DIR") == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
    }

    // Plays on until the dungeon's floor is played; false when it is not within 600 frames.
    static bool PlayUntilFloor(PlayDriver& driver, int dungeonIndex) {
        for (int chunk = 0; chunk < 60; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
            bool there = false;
            driver.OnGameThread([&](CGameManager& game) {
                const CDungeon* dungeon = game.GetDungeon();
                there = dungeon != nullptr && dungeon->GetRecord().dungeon_index == dungeonIndex &&
                        dungeon->GetPhase() == CDungeon::kFloorPlay;
            });
            if (there) {
                return true;
            }
        }
        return false;
    }

    // On the game thread: the player, a new item of the dungeon's, and the floor's queue.
    struct Floor {
        CDungeon& dungeon;
        CActor& player;
        IItemImpl* Make(int category, int kind) {
            return GetDungeonItemManager()->CreateItem(category, kind);
        }
        IItemImpl* Give(int category, int kind) { return player.AddItem(Make(category, kind)); }
        void Push(CAction* action) { dungeon.GetActions().Push(action); }
    };
    static void OnFloor(PlayDriver& driver, const std::function<void(Floor&)>& call) {
        driver.OnGameThread([&call](CGameManager& game) {
            CDungeon& dungeon = *game.GetDungeon();
            Floor floor{dungeon, *static_cast<CActor*>(dungeon.GetMap()->GetPlayer())};
            call(floor);
        });
    }
    // Plays until the queue is idle (at most 600 frames); false when it never was.
    static bool PlayOut(PlayDriver& driver) {
        for (int chunk = 0; chunk < 60; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
            bool idle = false;
            driver.OnGameThread(
                [&idle](CGameManager& game) { idle = !game.GetDungeon()->GetActions().HasPendingActions(); });
            if (idle) {
                return true;
            }
        }
        return false;
    }
    static bool Shown(PlayDriver& driver, std::u8string_view part) {
        const std::vector<std::string> lines = driver.LogLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(Utf8(part)) != std::string::npos;
        });
    }
    // The player faces the direction with the most open floor ahead; the number of open cells.
    static int FaceOpenFloor(Floor& floor) {
        CDungeonMap& map = *floor.dungeon.GetMap();
        int best = -1;
        int bestLength = -1;
        for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
            TaPoint at = floor.player.GetCellPosition();
            int length = 0;
            for (;; ++length) {
                at = {at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]};
                const CCell* cell = map.GetCell(at.x, at.y);
                if (cell == nullptr || !cell->IsFloor() ||
                    cell->GetOccupant(eGameObjType::Actor) != nullptr) {
                    break;
                }
            }
            if (length > bestLength) {
                best = direction;
                bestLength = length;
            }
        }
        floor.player.GetStatus().facing = static_cast<std::uint8_t>(best);
        return bestLength;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("item-play-pictures");
};

TEST_F(ItemPlayTest, ThePlayerEquipsCombinesFillsThrowsPutsDownAndSwaps) {
    PlayDriver driver({});
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(PlayUntilFloor(driver, 0));
    driver.OnGameThread([](CGameManager& game) {
        game.GetProgress().head.dungeon_index = kFirstDungeon;
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
    });
    ASSERT_TRUE(PlayUntilFloor(driver, kFirstDungeon));
    ASSERT_TRUE(PlayOut(driver));

    // A weapon put on, then an Expand seal combined into it.
    IItemImpl* weapon = nullptr;
    int capacity = 0;
    OnFloor(driver, [&](Floor& floor) {
        weapon = floor.Give(eItemCategory::Weapon, eWeaponType::MagicBroom);
        floor.Push(new CEquipAction(&floor.player, weapon));
    });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"を装備した"));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(floor.player.Weapon(), weapon);
        capacity = weapon->SealCapacity();
        floor.Push(new CUseItemAction(&floor.player, floor.Give(eItemCategory::Orb, eOrbType::Expand), weapon,
                                      nullptr));
    });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"合成された"));
    OnFloor(driver, [&](Floor&) { EXPECT_EQ(weapon->SealCapacity(), capacity + 3); });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "equipped-and-combined.png"));

    // Two drugs into a spare container of capacity 5 and out again: it keeps 3 places.
    CSukimaImpl* box = nullptr;
    std::vector<IItemImpl*> drugs;
    OnFloor(driver, [&](Floor& floor) {
        box = static_cast<CSukimaImpl*>(floor.Give(eItemCategory::Sukima, eSukimaType::SpareSukima));
        box->SetCapacity(5);
        drugs = {floor.Give(eItemCategory::Drug, 0), floor.Give(eItemCategory::Drug, 1)};
        floor.Push(new CSukimaInsertAction(&floor.player, drugs, box, nullptr));
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(box->Count(), 2);
        floor.Push(new CSukimaRetrieveAction(&floor.player, drugs, box));
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor&) {
        EXPECT_EQ(box->Count(), 0);
        EXPECT_EQ(box->Capacity(), 3);
    });
    EXPECT_TRUE(Shown(driver, u8"個のアイテムを取りだした"));

    // A drug thrown over the open floor: a picture while it flies.
    int open = 0;
    OnFloor(driver, [&](Floor& floor) {
        open = FaceOpenFloor(floor);
        floor.Push(
            new CThrowAction(&floor.player, drugs[0], floor.player.GetStatus().facing, kThrowPose, nullptr));
    });
    ASSERT_GT(open, 2);
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 24));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "throw-in-flight.png"));
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"をなげた！"));
    EXPECT_TRUE(Shown(driver, u8"地面に落ちた") || Shown(driver, u8"ダメージ"));

    // A cursed container of three weapons thrown the same way breaks and scatters them.
    OnFloor(driver, [&](Floor& floor) {
        auto* full = static_cast<CSukimaImpl*>(floor.Give(eItemCategory::Sukima, eSukimaType::SpareSukima));
        full->SetCapacity(5);
        for (int i = 0; i < 3; ++i) {
            full->TryInsert(floor.Make(eItemCategory::Weapon, eWeaponType::MagicBroom));
        }
        full->SetFlags(ItemFlag::Cursed);
        FaceOpenFloor(floor);
        floor.Push(
            new CThrowAction(&floor.player, full, floor.player.GetStatus().facing, kThrowPose, nullptr));
    });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "container-scattered.png"));
    EXPECT_TRUE(Shown(driver, u8"3個のアイテムが地面に落ちた"));

    // One drug put down, then swapped for the other; then a charm put on.
    OnFloor(driver, [&](Floor& floor) { floor.Push(new CPutItemAction(&floor.player, drugs[1], nullptr)); });
    ASSERT_TRUE(PlayOut(driver));
    EXPECT_TRUE(Shown(driver, u8"をおいた"));
    OnFloor(driver, [&](Floor& floor) {
        if (drugs[1]->Location() == ItemLocation::Floor) {
            floor.Push(new CExchangeItemAction(&floor.player, floor.Give(eItemCategory::Drug, 2), drugs[1],
                                               nullptr));
        }
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        floor.Push(
            new CEquipAction(&floor.player, floor.Give(eItemCategory::Amulet, eAmuletType::CalmingTalisman)));
    });
    ASSERT_TRUE(PlayOut(driver));
    OnFloor(driver, [&](Floor& floor) {
        ASSERT_NE(floor.player.Amulet(), nullptr);
        EXPECT_EQ(floor.player.Amulet()->Kind(), eAmuletType::CalmingTalisman);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "charm-worn.png"));
}

}  // namespace
