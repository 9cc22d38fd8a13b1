/*
 * Plays burn-outs and detonations on a map of one room and checks hit points, items, log lines and
 * broken walls. Each action is pushed onto the queue and usually played to its end before the
 * results are read, because the damage mostly comes some way into the presentation. Breaking walls
 * goes through a replaceable service, which the fixture swaps for a recorder of centre and radius.
 * The recorder refers to the fixture, so the service is reset during tear-down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "rules/action/fire/BurnoutAction.h"
#include "rules/action/fire/DetonateAction.h"
#include "rules/action/fire/FireServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;
using O = eOrbType;

constexpr float kFrame = 0.01f;

class FireActions : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LayoutOneRoom();
        // The lambda captures the fixture, so it must not stay installed after the test has ended.
        GetFireServices().breakWalls = [this](CDungeonMap&, TaPoint cell, int radius) {
            brokenAround.emplace_back(cell, radius);
        };
    }
    void TearDown() override {
        // Pending actions could still call the recorder, so the queue is emptied before the
        // services are reset.
        queue.Clear();
        GetFireServices() = FireServices();
        BattleTest::TearDown();
    }
    // Sets the maximum before the current value, so that the new value fits under it whatever the
    // actor's kind started with. The actor is handed back so the call can wrap Place.
    CActor* WithHitpoints(CActor* actor, int hitPoints) {
        actor->SetBaseMaxHitpoint(hitPoints);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(hitPoints);
        return actor;
    }
    IGameObj* LyingItem(TaPoint cell) {
        IItemImpl* item = GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0);
        return map->PlaceItem(cell, item, 0);
    }
    // Looks for a fragment in the whole backlog, so the names around it and the line's position do
    // not matter.
    bool Logged(const std::string& part) {
        const std::vector<std::string> lines = BacklogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    CCell* Cell(TaPoint point) { return map->GetCell(point.x, point.y); }

    std::vector<std::pair<TaPoint, int>> brokenAround;
};

TEST_F(FireActions, ABurnOutTakesATenthOfTheHitPointsAtLeastOne) {
    Place(0, Category::Player, {1, 1});
    const struct {
        int hitPoints;
        // A tenth is rounded down and raised to at least 1: 100 loses 10, 19 loses 1, 5 would lose
        // 0 but loses 1, and 1 loses its last point.
        int lost;
    } cases[] = {{5, 1}, {100, 10}, {19, 1}, {1, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.hitPoints << " hit points");
        CActor* enemy = WithHitpoints(Place(3, Category::Enemy, {4, 2}), row.hitPoints);
        auto* burn = new CBurnoutAction(enemy);
        ASSERT_TRUE(queue.Push(burn));
        // The loss is already settled when the action is pushed, while the hit points change only
        // as it plays.
        EXPECT_EQ(burn->GetResult().hitPointsLost, row.lost);
        EXPECT_EQ(enemy->GetStatus().hitPoints, row.hitPoints) << "the fire burns 0.6 s in";
        PlayQueue(kFrame);
        EXPECT_EQ(enemy->GetStatus().hitPoints, row.hitPoints - row.lost);
        // Frees cell {4, 2} for the enemy of the next row.
        map->RemoveObject(*enemy);
    }
    // Only the row with 1 hit point reaches zero; the others end at 4, 90 and 18.
    ASSERT_EQ(turns->GetDeaths().size(), 1U) << "the last one burned out";
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 54);
}

TEST_F(FireActions, TheBurnOutBurnsTheItemUnderfootAndFrozenBelongingsThawEvenWhenProtected) {
    CActor* player = WithHitpoints(Place(0, Category::Player, {2, 2}), 50);
    // The protection keeps carried items from burning, which the missing burn line at the end
    // confirms, but it does not stop the frozen food from thawing. The item on the floor is not
    // covered and burns.
    player->EquipAmulet(&GiveAmulet(*player, {O::ItemProtection}), true);
    IItemImpl& frozen = Give(*player, eItemCategory::Food);
    frozen.SetFlags(ItemFlag::Frozen);
    LyingItem({2, 2});

    ASSERT_TRUE(queue.Push(new CBurnoutAction(player)));
    PlayQueue(kFrame);
    EXPECT_EQ(Cell({2, 2})->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_FALSE(frozen.HasFlag(ItemFlag::Frozen));
    EXPECT_TRUE(Logged(Utf8(u8"凍っているものが熱でとけた！")));
    EXPECT_FALSE(Logged(Utf8(u8"焼けてしまった")));
}

// Radius 1 around {2, 2} reaches columns and rows 1 to 3. That takes in the enemy at {3, 3} and
// the item at {1, 1}, while {4, 2} and {4, 3} lie two columns away and are spared. The actor at
// the centre is hurt as well.
TEST_F(FireActions, ABlastHitsTheSquareBurnsItsItemsAndBreaksWallsOnANormalFloor) {
    CActor* player = WithHitpoints(Place(0, Category::Player, {2, 2}), 500);
    CActor* inside = WithHitpoints(Place(3, Category::Enemy, {3, 3}), 500);
    CActor* outside = WithHitpoints(Place(3, Category::Enemy, {4, 2}), 500);
    LyingItem({1, 1});
    LyingItem({4, 3});

    ASSERT_TRUE(queue.Push(new CDetonateAction(player, Cell({2, 2}), 1, 60, nullptr, nullptr)));
    PlayQueue(kFrame);
    EXPECT_LT(player->GetStatus().hitPoints, 500);
    EXPECT_LT(inside->GetStatus().hitPoints, 500);
    EXPECT_EQ(outside->GetStatus().hitPoints, 500);
    EXPECT_EQ(Cell({1, 1})->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_NE(Cell({4, 3})->GetOccupant(eGameObjType::Item), nullptr);
    ASSERT_EQ(brokenAround.size(), 1U);
    EXPECT_EQ(brokenAround[0].first, (TaPoint{2, 2}));
    EXPECT_EQ(brokenAround[0].second, 1);

    // The first blast's record is dropped so that anything found later must come from the boss
    // floor.
    brokenAround.clear();
    map->SetFloorType(eFloorType::Boss);
    ASSERT_TRUE(queue.Push(new CDetonateAction(player, Cell({2, 2}), 1, 60, nullptr, nullptr)));
    PlayQueue(kFrame);
    EXPECT_TRUE(brokenAround.empty()) << "no wall breaks on a boss floor";
}

TEST_F(FireActions, AloneInTheBlastTheCentreActorsLineIsTheOnlyOne) {
    CActor* player = WithHitpoints(Place(0, Category::Player, {2, 2}), 500);
    ASSERT_TRUE(queue.Push(new CDetonateAction(player, Cell({2, 2}), 1, 60, nullptr, nullptr)));
    PlayQueue(kFrame);
    const std::vector<std::string> lines = BacklogLines();
    // The newest line comes first in the backlog, so front() is the last thing logged. A second,
    // general explosion line would also contain the searched character and raise the count below
    // to 2.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(Utf8(u8"は爆発した！")), std::string::npos);
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find(Utf8(u8"爆")) != std::string::npos; }),
        1);
}

TEST_F(FireActions, ABlastOnThePlayerStrikesTheCounterCurseHolderInstead) {
    CActor* player = WithHitpoints(Place(0, Category::Player, {2, 2}), 500);
    // With radius 0 around {2, 2} the blast itself cannot reach {7, 3}, so any loss here comes
    // from the curse turning the damage onto its holder.
    CActor* holder = WithHitpoints(Place(3, Category::Enemy, {7, 3}), 500);
    ASSERT_TRUE(holder->GetConditions().SetCondition(C::CounterCurse, -1));
    ASSERT_TRUE(queue.Push(new CDetonateAction(player, Cell({2, 2}), 0, 60, nullptr, nullptr)));
    PlayQueue(kFrame);
    EXPECT_EQ(player->GetStatus().hitPoints, 500);
    EXPECT_LT(holder->GetStatus().hitPoints, 500);
    EXPECT_TRUE(Logged(Utf8(u8"呪詛返しが発動した！")));
}

TEST_F(FireActions, AnUnseenBlastTakesEffectAtOnce) {
    Place(0, Category::Player, {1, 1});
    map->SetDimness(true);
    // Without rooms and with dimness on, the player at {1, 1} does not see {7, 3}. Nothing is
    // presented: Push answers false and the damage is already done, so no playback follows.
    map->ReplaceRooms({});
    CActor* enemy = WithHitpoints(Place(3, Category::Enemy, {7, 3}), 500);
    EXPECT_FALSE(queue.Push(new CDetonateAction(enemy, Cell({7, 3}), 0, 60, nullptr, nullptr)));
    EXPECT_LT(enemy->GetStatus().hitPoints, 500);
}

// Food and drugs have hit kinds of their own; a weapon gets 4, the same as a blast without an
// item.
TEST_F(FireActions, TheHitKindFollowsTheExplodingItem) {
    EXPECT_EQ(CDetonateAction::HitKindOf(nullptr), 4);
    const struct {
        int category;
        int hitKind;
    } cases[] = {{eItemCategory::Food, 6}, {eItemCategory::Drug, 7}, {eItemCategory::Weapon, 4}};
    for (const auto& row : cases) {
        IItemImpl* item = GetDungeonItemManager()->CreateItem(row.category, 0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(CDetonateAction::HitKindOf(item), row.hitKind);
        // Each item was made just for this lookup, so it is taken out of the manager again before
        // the next row.
        GetDungeonItemManager()->RemoveItem(item, false);
    }
}

}  // namespace
