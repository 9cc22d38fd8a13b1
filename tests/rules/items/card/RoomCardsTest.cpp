/*
 * Plays the cards that change a room or slow the whole floor, with RoomWorld answering what the
 * floor allows and recording what the cards ask for. In a room the change comes when the
 * presentation ends. From a corridor the card first asks for a warp, and an action left in the
 * queue makes the change later, in the room the user then stands in. Tests therefore play the card
 * first and run the queue as a separate step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "CardFixture.h"
#include "item/model/DungeonItemManager.h"
#include "map/Room.h"
#include "rules/action/Action.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

using K = eCardType;

// The room cards' side of the run: which rooms may change, the changes made and the warps asked.
class RoomWorld : public RecordingCardWorld {
public:
    explicit RoomWorld(CActionManager& queue) : RecordingCardWorld(queue) {}
    bool CanMakeMonsterHouse() const override { return monsterHouses; }
    int MonsterHouseMarker() const override { return marker; }
    void MakeMonsterHouse(int room) override { houses.push_back(room); }
    bool HasShop() const override { return shop; }
    // True for one room only, so −1 in shopRoom refuses every room.
    bool CanMakeShop(int room) const override { return room == shopRoom; }
    void MakeShopRoom(int room) override { shops.push_back(room); }
    // Records the cell asked for, or (−1, −1) when none is given, and then moves the actor to
    // warpTo, whatever cell was asked. With warpTo empty the actor stays put, which lets a test
    // play a warp that leads nowhere.
    void PushWarp(CActor& actor, const TaPoint* cell) override {
        warps.push_back(cell != nullptr ? *cell : TaPoint{-1, -1});
        if (warpTo) {
            map->PutObject(actor, warpTo->x, warpTo->y);
        }
    }

    bool monsterHouses = true;
    // −1 means that no monster house has been made yet; 0 is enough to make the card refuse.
    int marker = -1;
    bool shop = false;
    int shopRoom = 1;
    std::vector<int> houses;
    std::vector<int> shops;
    std::vector<TaPoint> warps;
    std::optional<TaPoint> warpTo;
    // Borrowed from the fixture, and must be set before a warp with warpTo filled in.
    CDungeonMap* map = nullptr;
};

class RoomCards : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        rooms.map = map.get();
        // Comes after the base SetUp, so that the cards ask this world and not the one the base
        // fixture uses.
        SetCardWorld(&rooms);
    }
    // Can take queue because base class members are built before this one.
    RoomWorld rooms{queue};
};

TEST_F(RoomCards, InANormalRoomTheRoomChangesWhenThePresentationEnds) {
    for (const auto& [kind, at] : {std::pair{K::DwellingDread, 1.6f}, std::pair{K::PedrinTheVendor, 2.1f}}) {
        // DwellingDread is played in room 0 and PedrinTheVendor in room 1, the one room where
        // shopRoom allows a shop by default.
        map->PutObject(*player, kind == K::DwellingDread ? 2 : 10, 2);
        const std::size_t before = rooms.houses.size() + rooms.shops.size();
        Declare(Card(kind), *player);
        // Stopping 0.05 before and after the due time pins the change to that moment; the idle
        // must fall on it too.
        PlayTo(at - 0.05f);
        EXPECT_EQ(rooms.houses.size() + rooms.shops.size(), before) << kind;
        PlayTo(at + 0.05f);
        EXPECT_EQ(rooms.houses.size() + rooms.shops.size(), before + 1) << kind;
        PlayAll();
        EXPECT_NEAR(IdleTime(*player), at, 0.02f) << kind;
    }
    EXPECT_EQ(rooms.houses, std::vector<int>{0});
    EXPECT_EQ(rooms.shops, std::vector<int>{1});
}

// One reason to refuse. The set-up is handed the world and the map because a lambda outside the
// fixture cannot reach its protected members.
struct Refusal {
    const char* name;
    int kind;
    std::function<void(RoomCards&, RoomWorld&, CDungeonMap&)> setUp;
};

TEST_F(RoomCards, ACardWithNoRoomToChangeSaysNothingHappenedAndIdles) {
    const std::vector<Refusal> cases = {
        {"no monster-house rows", K::DwellingDread,
         [](RoomCards&, RoomWorld& w, CDungeonMap&) { w.monsterHouses = false; }},
        {"a monster house made already", K::DwellingDread,
         [](RoomCards&, RoomWorld& w, CDungeonMap&) { w.marker = 0; }},
        {"a boss floor", K::DwellingDread,
         [](RoomCards&, RoomWorld&, CDungeonMap& m) { m.SetFloorType(eFloorType::Boss); }},
        {"inside a shop", K::DwellingDread,
         [](RoomCards&, RoomWorld&, CDungeonMap& m) {
             // Edits a copy of the room list and puts it back whole, turning the player's own room
             // 0 into a shop.
             std::vector<CRoom> changed = m.GetRooms();
             changed[0].kind = eRoomType::Shop;
             m.ReplaceRooms(changed);
         }},
        {"a floor with a shop", K::PedrinTheVendor,
         [](RoomCards&, RoomWorld& w, CDungeonMap&) { w.shop = true; }},
        {"a room too small", K::PedrinTheVendor,
         [](RoomCards&, RoomWorld& w, CDungeonMap&) { w.shopRoom = -1; }},
    };
    // Kept so that the row that makes a shop can be undone before the next one.
    const std::vector<CRoom> original = map->GetRooms();
    for (const Refusal& refusal : cases) {
        rooms.monsterHouses = true;
        rooms.marker = -1;
        rooms.shop = false;
        // The player stands in room 0, so a shop is allowed there and a refusal can only come from
        // what the row itself sets.
        rooms.shopRoom = 0;
        map->SetFloorType(eFloorType::Normal);
        map->ReplaceRooms(original);
        refusal.setUp(*this, rooms, *map);
        ClearLog();
        idleActors.idles.clear();
        DeclareAndPlay(Card(refusal.kind), *player);
        EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1) << refusal.name;
        EXPECT_NEAR(IdleTime(*player), 0, 0.02f) << refusal.name;
        // The lists are not cleared between rows, so a change made by any earlier row would show
        // here as well.
        EXPECT_TRUE(rooms.houses.empty() && rooms.shops.empty()) << refusal.name;
    }
}

// From the corridor the user is warped first; the change acts on the room the warp reached, after
// the card itself is gone.
TEST_F(RoomCards, FromACorridorTheWarpComesFirstAndTheChangeFollowsWhereverItLeads) {
    map->PutObject(*player, 7, 2);
    rooms.warpTo = TaPoint{11, 2};
    IItemImpl* card = &Card(K::DwellingDread);
    DeclareAndPlay(*card, *player);
    // The card is destroyed before the queue runs, so the waiting action must not depend on it.
    Dungeon().RemoveItem(card, false);
    EXPECT_EQ(rooms.warps.size(), 1u);
    EXPECT_TRUE(rooms.houses.empty()) << "not before the queued action runs";
    PlayQueue(1.0f / 60);
    // Room 1 is where the warp ended, not a room chosen when the card was declared.
    EXPECT_EQ(rooms.houses, std::vector<int>{1});

    map->PutObject(*player, 7, 2);
    // The warp is still asked for and recorded, but the user remains in the corridor.
    rooms.warpTo = std::nullopt;
    DeclareAndPlay(Card(K::PedrinTheVendor), *player);
    PlayQueue(1.0f / 60);
    ASSERT_EQ(rooms.warps.size(), 2u);
    EXPECT_EQ(map->GetRoomIndex(rooms.warps[1].x, rooms.warps[1].y), 1) << "a cell of the chosen room";
    EXPECT_TRUE(rooms.shops.empty()) << "a user left in the corridor changes no room";
}

// The fortune's bad draw 1 runs the room card it carries: from a corridor the warp comes first, and
// the change follows once the fortune card, with the room card inside it, is gone.
TEST_F(RoomCards, TheFortunesBadDrawFromACorridorChangesTheRoomAfterTheCardIsGone) {
    // The fortune card does nothing for other character types.
    player->GetStatus().type = eActorType::Floriel;
    map->PutObject(*player, 7, 2);
    rooms.warpTo = TaPoint{11, 2};
    IItemImpl* fortune = &Card(K::Fortune);
    world.random.Queue({0, 1});  // the bad rank, its outcome 1
    DeclareAndPlay(*fortune, *player);
    Dungeon().RemoveItem(fortune, false);
    EXPECT_EQ(rooms.warps.size(), 1u);
    EXPECT_TRUE(rooms.houses.empty()) << "not before the queued action runs";
    PlayQueue(1.0f / 60);
    // The same result as DwellingDread played by itself from this corridor: the warp leads to (11,
    // 2), so room 1 changes.
    EXPECT_EQ(rooms.houses, std::vector<int>{1});
}

TEST_F(RoomCards, PlanetJeqSlowsEveryoneAndMakesTheFloorHeavy) {
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 1});
    Declare(Card(K::PlanetJeq), *player);
    // Shortly before the card's call, neither the slowness nor the floor flag may be there.
    PlayTo(2.75f);
    EXPECT_FALSE(enemy->HasCondition(eConditionType::Slow));
    EXPECT_EQ(world.floorFlags & 0x20, 0);
    PlayAll();
    EXPECT_TRUE(enemy->HasCondition(eConditionType::Slow));
    EXPECT_TRUE(player->HasCondition(eConditionType::Slow)) << "the user too";
    EXPECT_NE(world.floorFlags & 0x20, 0);
    EXPECT_EQ(ScreenCount(u8"みんな鈍足になった！"), 1);
    EXPECT_LT(IdleTime(*player), 0);

    // The second play meets a floor type the card refuses, and only the log tells, since everyone
    // is slow already.
    map->SetFloorType(eFloorType::Stronghold);
    ClearLog();
    DeclareAndPlay(Card(K::PlanetJeq), *player);
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
}

}  // namespace
