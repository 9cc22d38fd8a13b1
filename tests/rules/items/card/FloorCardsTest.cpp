/*
 * Plays the cards that act on the whole floor and checks seen cells, conditions, floor items and
 * log lines afterwards. A test queues the random draws first and then plays the card, so the
 * outcome is fixed in advance. Map, floor items and log carry over from one card to the next
 * within a test, so loops clear what the next round counts. DeclareAndPlay runs a card's own
 * timeline, while the last test sends the card through the use action and steps the action queue
 * frame by frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CardFixture.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "map/Cell.h"
#include "rules/action/item/UseItemAction.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;
using K = eCardType;

class FloorCards : public CardTest {
protected:
    // Equal to CellCount() when the whole floor is known, so the tests compare the two instead of
    // looking at single cells.
    int SeenCells() const {
        int seen = 0;
        for (const CCell& cell : map->GetCells().Cells()) {
            seen += cell.IsSeen() ? 1 : 0;
        }
        return seen;
    }
    void ClearFloorItems() {
        const GameObjList& items = objects->GetObjects(eGameObjType::Item);
        // The walk goes over a copy, so a removal that changes the live object list cannot disturb
        // the loop.
        for (IGameObj* object : std::vector<IGameObj*>(items.begin(), items.end())) {
            map->RemoveObject(*object);
        }
    }
    int CellCount() const { return map->GetWidth() * map->GetHeight(); }
    // The floor items whose content is of the category, with their cells.
    std::vector<std::pair<const IItemImpl*, TaPoint>> ItemsOf(int category) const {
        std::vector<std::pair<const IItemImpl*, TaPoint>> found;
        // An object without content and an object that is not visible are both left out, so a
        // hidden trap would not count here.
        for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
            const IItemImpl* content = mapItems.ContentOf(*object);
            if (content != nullptr && content->Category() == category && object->IsVisible()) {
                found.emplace_back(content, object->GetCellPosition());
            }
        }
        return found;
    }
};

// One row for ExpectTimeline: the card, the line it logs, the time that line is due and the time
// the player returns to idle.
struct Timeline {
    int kind;
    const char8_t* line;
    float call;
    float idle;
};

// The world is unchanged until the card's deferred call: its line appears only then.
TEST_F(FloorCards, EachCardChangesTheFloorAtItsCallAndIdlesAtItsEnd) {
    // WallOfGlass logs at 0 and idles at 2.3, and BookOfLight also has two different times; in the
    // other two rows the line and the idle fall together.
    const std::vector<Timeline> cards = {
        {K::WallOfGlass, u8"フロア全部の壁がこわれた！", 0, 2.3f},
        {K::MemoryFlash, u8"マップを忘れてしまった！", 3.0f, 3.0f},
        {K::TrapField, u8"罠がふえてしまった！", 1.4333f, 1.4333f},
        {K::BookOfLight, u8"フロア全部を見わたせるようになった！", 1.3333f, 1.8667f},
    };
    // The rows share one floor, so their order matters: MemoryFlash has to come before
    // BookOfLight, because after the book the flash logs that the map was not forgotten.
    for (const Timeline& card : cards) {
        ExpectTimeline(Card(card.kind), *player, nullptr, card.line, card.call, card.idle);
    }
}

TEST_F(FloorCards, TheBookOfLightRevealsTheFloorAndLiftsAmnesia) {
    map->SetDimness(true);
    player->GetConditions().SetCondition(C::Amnesia, -1);
    // Guards the later EXPECT_FALSE, which would pass for no reason if the condition had not taken
    // hold here.
    ASSERT_TRUE(player->HasCondition(C::Amnesia));
    DeclareAndPlay(Card(K::BookOfLight), *player);
    EXPECT_EQ(SeenCells(), CellCount());
    EXPECT_FALSE(map->IsDim());
    EXPECT_FALSE(player->HasCondition(C::Amnesia));
    EXPECT_NE(world.floorFlags & 0x10, 0);

    ClearLog();
    // Played on the floor the book has just revealed, the flash must take nothing away: it logs
    // the negated line and the seen count stays at the full cell count.
    DeclareAndPlay(Card(K::MemoryFlash), *player);
    EXPECT_EQ(Lines(u8"はマップを忘れなかった！"), 1);
    EXPECT_EQ(SeenCells(), CellCount());
}

TEST_F(FloorCards, MemoryFlashForgetsThePlayersMapButNotForAPartnerOrARecordingShield) {
    CActor* partner = Put(0, eActorCategory::Friend, {3, 2});
    // With every cell seen beforehand, a single forgotten cell would make the count fall short of
    // CellCount().
    map->SetAllSeen(true);
    // The partner's play logs the forgetting line with the partner as subject, yet the seen cells,
    // which are the player's knowledge, stay complete.
    DeclareAndPlay(Card(K::MemoryFlash), *partner);
    EXPECT_EQ(Lines(u8"はマップを忘れてしまった！"), 1);
    EXPECT_EQ(SeenCells(), CellCount());

    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    SetSeals(shield, {eOrbType::Recording});
    player->EquipShield(&shield, true);
    ClearLog();
    DeclareAndPlay(Card(K::MemoryFlash), *player);
    EXPECT_EQ(Lines(u8"はマップを忘れなかった！"), 1);
    EXPECT_EQ(SeenCells(), CellCount());

    // Only the shield comes off between the two plays, so the different result is due to its
    // Recording seal.
    player->UnequipShield(true);
    ClearLog();
    DeclareAndPlay(Card(K::MemoryFlash), *player);
    EXPECT_EQ(Lines(u8"はマップを忘れてしまった！"), 1);
    EXPECT_TRUE(map->GetCell(1, 1)->IsSeen()) << "the player's own room stays known";
    EXPECT_FALSE(map->GetCell(10, 2)->IsSeen());
}

TEST_F(FloorCards, TheWallOfGlassRefusesOffOrdinaryFloors) {
    // The merge count runs on through both rounds, so zero after the second shows that neither
    // floor type let the walls go.
    for (int floor : {eFloorType::Boss, eFloorType::Stronghold}) {
        map->SetFloorType(floor);
        ClearLog();
        DeclareAndPlay(Card(K::WallOfGlass), *player);
        EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1) << floor;
        EXPECT_EQ(cardWorld.merges, 0);
        EXPECT_LT(IdleTime(*player), 0) << "no return to idle after the refusal";
    }
}

// One circle and the fake share the old circle's cell and the fake's cell, in the shuffle's order.
TEST_F(FloorCards, TheWallOfGlassMakesOneRoomAndShufflesTheCirclesWithAFake) {
    CActor* stranded = Put(3, eActorCategory::Enemy, {4, 1});
    // Starts attribute 1 at zero, so that a value above zero at the end must come from the card.
    stranded->SetAttributeWord(1, 0);
    for (const auto& [draw, realStays] : {std::pair{0u, true}, std::pair{1u, false}}) {
        // Removes the circles of the previous round; otherwise the second round would find more
        // than two.
        ClearFloorItems();
        ASSERT_NE(
            map->PlaceItem({12, 2}, Dungeon().CreateItem(eItemCategory::Stair, eStairType::MagicSquare), 0),
            nullptr);
        // Draw 0 leaves the real circle on its old cell (12, 2), draw 1 puts the fake there and
        // the real one on the other cell.
        world.random.Queue({draw});
        DeclareAndPlay(Card(K::WallOfGlass), *player);

        const auto circles = ItemsOf(eItemCategory::Stair);
        ASSERT_EQ(circles.size(), 2u);
        // Both arms name elements of circles, so real refers to the element itself and the next
        // line can tell the two apart by address. The order in which the circles are listed does
        // not matter.
        const auto& real = circles[0].first->Kind() == eStairType::MagicSquare ? circles[0] : circles[1];
        const auto& fake = &real == &circles[0] ? circles[1] : circles[0];
        EXPECT_EQ(fake.first->Kind(), eStairType::Fake);
        EXPECT_NE(real.second, fake.second);
        EXPECT_EQ(real.second == (TaPoint{12, 2}), realStays) << draw;
        EXPECT_EQ(fake.second == (TaPoint{12, 2}), !realStays) << draw;
    }
    // One merge for each of the two rounds.
    EXPECT_EQ(cardWorld.merges, 2);
    EXPECT_EQ(SeenCells(), CellCount());
    EXPECT_TRUE(stranded->HasCondition(C::Silence));
    EXPECT_GT(stranded->GetAttribute(1), 0);
    EXPECT_FALSE(player->HasCondition(C::Silence));
}

TEST_F(FloorCards, TheTrapFieldScattersEightToFifteenTrapsFromTheFloorsList) {
    // Draw, traps the floor's list can still give, traps expected. The number is 8 plus the draw,
    // so 0 gives 8 and 7 gives 15; a list of 3 cuts that 15 down to 3, and −1 sets no limit.
    const std::vector<std::tuple<std::uint32_t, int, std::size_t>> cases = {
        {0, -1, 8}, {7, -1, 15}, {7, 3, 3}, {7, 0, 0}};
    for (const auto& [draw, listed, placed] : cases) {
        ClearFloorItems();
        cardWorld.trapsLeft = listed;
        const std::size_t before = ItemsOf(eItemCategory::Trap).size();
        world.random.Queue({draw});
        ClearLog();
        DeclareAndPlay(Card(K::TrapField), *player);
        EXPECT_EQ(ItemsOf(eItemCategory::Trap).size() - before, placed) << draw << " " << listed;
        // The line is logged in every row, including the one where the list is empty and no trap
        // is placed.
        EXPECT_EQ(Lines(u8"罠がふえてしまった！"), 1);
    }
}

}  // namespace

namespace {

// Declared through the use action: the card counts from the group after the reading clip, and the
// world is unchanged until its call.
TEST_F(FloorCards, DeclaredThroughTheUseActionTheBookRevealsTheFloorAndIsUsedUp) {
    IItemImpl& card = Give(*player, eItemCategory::Card, K::BookOfLight);
    queue.Push(new CUseItemAction(player, &card, nullptr, nullptr));
    EXPECT_LT(SeenCells(), CellCount()) << "nothing changes at the declaration";
    // The reading clip blocks until the player's motion has played it: the player moves on.
    for (int frame = 0; frame < 1000 && !queue.Update(1.0f / 60); ++frame) {
        player->Update(1.0f / 60);
    }
    EXPECT_EQ(SeenCells(), CellCount());
    EXPECT_EQ(Lines(u8"を宣言した"), 1);
    EXPECT_EQ(Lines(u8"フロア全部を見わたせるようになった！"), 1);
    const auto& bag = player->Inventory().Items();
    // The card's address is only compared, not read through, so the check holds even if the used
    // card no longer exists.
    EXPECT_TRUE(std::find(bag.begin(), bag.end(), &card) == bag.end());
}

}  // namespace
