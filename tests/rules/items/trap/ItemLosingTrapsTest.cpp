/*
 * Fires traps that cost an actor its items, its seals or its place on the map, and checks what is
 * lost, what is earned and what a guard prevents. A test gives out items, queues the random
 * numbers the trap will draw, then lays and fires it, so the queue has to follow the order of the
 * draws. Results are read from item locations and lifetimes, the map, the log and the records of
 * trapWorld. Effects that play over time need PlayQueue before they are checked.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "TrapFixture.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "platform/Text.h"
#include "rules/items/orb/OrbImpl.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/trap/ItemLosingTraps.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/Utf8.h"

namespace {

using T = eTrapType;

// A room on the left, a corridor running right from it.
constexpr const char* kRoomAndCorridor =
    "%%%%%%%%%%%\n"
    "%...%%%%%%%\n"
    "%..........\n"
    "%...%%%%%%%\n"
    "%%%%%%%%%%%\n";

class ItemLosingTraps : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it is tested here before
        // anything is built on a fixture that is not set up.
        if (IsSkipped()) {
            return;
        }
        Layout(kRoomAndCorridor, {MakeRoom(eRoomType::Normal, 1, 1, 3, 3)});
        player = Place(0, eActorCategory::Player, {2, 2});
    }
    CActor* player = nullptr;
};

TEST_F(ItemLosingTraps, RealizationTurnsOneLooseItemIntoItsPriceUnlessGuarded) {
    IItemImpl& worn = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&worn, true);
    Give(*player, eItemCategory::Other, eOtherType::Money);
    // Worn equipment and money are not eligible, so no item is picked and one number is enough,
    // where the cases with a loose item queue two.
    world.random.Queue({99});
    Fire(Lay(T::Realization, {2, 2}), *player);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));
    EXPECT_EQ(trapWorld.earned, 0);

    IItemImpl& loose = Give(*player, eItemCategory::Shield);
    // The price is read now because the last firing destroys the item.
    const int price = loose.GetBuyPrice();
    SetSeals(worn, {eOrbType::GuardSteal});
    // The same numbers are queued again below without the seal, so GuardSteal on the worn weapon
    // is the one thing that saves the shield here.
    world.random.Queue({0, 99});
    Fire(Lay(T::Realization, {2, 2}), *player);
    EXPECT_TRUE(Alive(&loose));

    SetSeals(worn, {});
    world.random.Queue({0, 99});
    Fire(Lay(T::Realization, {2, 2}), *player);
    EXPECT_FALSE(Alive(&loose));
    EXPECT_EQ(trapWorld.earned, price);
    EXPECT_TRUE(LoggedPart(u8"はお金に変えられてしまった！"));
}

TEST_F(ItemLosingTraps, AGapContainerIsRealizedWithEverythingInside) {
    auto& container = dynamic_cast<CSukimaImpl&>(Give(*player, eItemCategory::Sukima));
    container.SetCapacity(3);
    IItemImpl* inside = container.AddNewItem(eItemCategory::Weapon, 0);
    ASSERT_NE(inside, nullptr);
    // The total is taken while the container still exists. It must equal the sum earned, so the
    // weapon inside is paid for as well as destroyed.
    const int value = container.GetTotalBuyValue();
    world.random.Queue({0, 99});
    Fire(Lay(T::Realization, {2, 2}), *player);
    EXPECT_FALSE(Alive(&container));
    EXPECT_FALSE(Alive(inside));
    EXPECT_EQ(trapWorld.earned, value);
}

TEST_F(ItemLosingTraps, AnEnemyBecomesMoneyOnItsCellAndABossDoesNot) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {1, 1});
    world.random.Queue({0, 99});
    Fire(Lay(T::Realization, {1, 1}), *enemy);
    PlayQueue(0.05f);
    EXPECT_EQ(map->GetCell(1, 1)->GetOccupant(eGameObjType::Actor), nullptr);
    EXPECT_EQ(trapWorld.released, std::vector<CActor*>{enemy});
    // No other money is made in this test, so a Money item found here comes from the enemy. If
    // there is none, the 0 fails the lower bound of 150.
    int money = 0;
    for (const auto& item : GetDungeonItemManager()->Items()) {
        if (const auto* coins = dynamic_cast<const Money*>(item.get())) {
            money = coins->Amount();
        }
    }
    EXPECT_GE(money, 150);
    EXPECT_LE(money, 500);

    // The boss has the same type, 3, as the enemy above, so its category alone decides that it
    // stays.
    CActor* boss = Place(3, eActorCategory::Boss, {3, 3});
    world.random.Queue({99});
    Fire(Lay(T::Realization, {3, 3}), *boss);
    EXPECT_EQ(map->GetCell(3, 3)->GetOccupant(eGameObjType::Actor), boss);
}

TEST_F(ItemLosingTraps, APartnersSkillGuardSealsHoldItsSealsAgainstRealization) {
    CActor* partner = Place(0, eActorCategory::Friend, {1, 1});
    IItemImpl& amulet = Give(*partner, eItemCategory::Amulet);
    partner->EquipAmulet(&amulet, true);
    struct Case {
        std::vector<int> seals;
        std::uint32_t draw;
        std::size_t left;
    };
    const int guard = eOrbType::SkillGuard;
    // One SkillGuard seal holds for draws below 50: at 49 both seals stay, at 50 one is lost. Two
    // of them hold even at 99, the highest number queued here, which fits 2 × 50 = 100.
    for (const Case& c : {Case{{guard, 3}, 49, 2}, Case{{guard, 3}, 50, 1}, Case{{guard, guard}, 99, 2}}) {
        // The amulet is shared by the cases and may have lost a seal, so it is emptied before the
        // next set goes on.
        while (!amulet.Seals().empty()) {
            amulet.RemoveSealAt(0);
        }
        for (const int seal : c.seals) {
            amulet.AppendSeal(seal);
        }
        world.random.Queue({c.draw, 0, 99});
        Fire(Lay(T::Realization, {1, 1}), *partner);
        EXPECT_EQ(amulet.Seals().size(), c.left) << c.draw;
    }
}

TEST_F(ItemLosingTraps, TheGapTrapSendsAnItemAwayAndAnEnemysDropToItsFeetOnce) {
    IItemImpl& loose = Give(*player, eItemCategory::Shield);
    CTrapImpl& trap = Lay(T::Sukima, {2, 2});
    EXPECT_TRUE(trap.IsFound());
    // The nine cells of the room count from 0 to 8, which makes 4 the middle one.
    world.random.Queue({99, 0, 4, 0, 99});  // no guard; room 0, its cell (2, 2) … the item
    Fire(trap, *player);
    PlayQueue(0.05f);
    EXPECT_EQ(loose.Location(), ItemLocation::Floor);

    CActor* enemy = Place(3, eActorCategory::Enemy, {1, 1});
    enemy->GetStatus().stateFlags |= ActorDropTaken;  // its drop is already taken
    world.random.Queue({99, 99});
    Fire(Lay(T::Sukima, {1, 1}), *enemy);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));

    // Two LostRes seals always keep the item.
    IItemImpl& worn = Give(*player, eItemCategory::Weapon);
    player->EquipWeapon(&worn, true);
    SetSeals(worn, {eOrbType::LostRes, eOrbType::LostRes});
    IItemImpl& kept = Give(*player, eItemCategory::Shield);
    // The first number is again 99, which let the item go in the first firing, but two seals hold
    // against it. That first shield already lies on the floor, so this one is the item at stake.
    world.random.Queue({99, 0, 0, 0, 99});
    Fire(Lay(T::Sukima, {2, 2}), *player);
    EXPECT_EQ(kept.Location(), ItemLocation::Bag);
}

TEST_F(ItemLosingTraps, WonderDropsWhatTheCellsAroundCanHold) {
    // In the room: both loose items fall although four or more are asked for.
    IItemImpl& first = Give(*player, eItemCategory::Shield);
    IItemImpl& second = Give(*player, eItemCategory::Weapon);
    world.random.Queue({99, 0, 3, 99});  // no guard, the shuffle, NextInt(3, 6) → 6
    Fire(Lay(T::Wonder, {2, 2}), *player);
    EXPECT_EQ(first.Location(), ItemLocation::Floor);
    EXPECT_EQ(second.Location(), ItemLocation::Floor);

    // Deep in the corridor only four cells within two steps can hold an item: (6, 2), (7, 2),
    // (9, 2) and (10, 2); the trap's own cell holds the trap.
    PlayQueue(0.05f);
    map->PlaceObject(8, 2, *player);
    // The two earlier items lie on the floor, so these six shields are the loose items to draw
    // from.
    std::vector<IItemImpl*> items;
    for (int i = 0; i < 6; ++i) {
        items.push_back(&Give(*player, eItemCategory::Shield));
    }
    // Shuffling six items takes five draws, where two items took one. The 3 again asks for 3 + 3 =
    // 6 items, but the cells hold four, so two shields stay in the bag.
    world.random.Queue({99, 0, 0, 0, 0, 0, 3, 99});
    Fire(Lay(T::Wonder, {8, 2}), *player);
    const auto onFloor = std::count_if(
        items.begin(), items.end(), [](IItemImpl* item) { return item->Location() == ItemLocation::Floor; });
    EXPECT_EQ(onFloor, 4);
}

// Without the new item (the partner's orb, the enemy's money) nothing changes and nothing happens
// is said.
TEST_F(ItemLosingTraps, WithoutTheOrbOrTheMoneyToMakeNothingChanges) {
    CActor* partner = Place(0, eActorCategory::Friend, {1, 1});
    IItemImpl& amulet = Give(*partner, eItemCategory::Amulet);
    partner->EquipAmulet(&amulet, true);
    amulet.AppendSeal(3);
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 3});
    {
        // The inner block limits noOrb to the partner's half, so each half of the test lacks just
        // the one item it is about.
        const UnmakeableItem noOrb(eItemCategory::Orb, 3, &ConstructItem<COrbImpl>);
        world.random.Queue({99, 0, 99});
        Fire(Lay(T::Realization, {1, 1}), *partner);
        EXPECT_EQ(amulet.Seals().size(), 1U) << "the seal stays without its orb";
        EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));
    }
    const UnmakeableItem noMoney(eItemCategory::Other, eOtherType::Money, &ConstructItem<Money>);
    world.random.Queue({0, 99});
    Fire(Lay(T::Realization, {3, 3}), *enemy);
    PlayQueue(0.05f);
    EXPECT_EQ(map->GetCell(3, 3)->GetOccupant(eGameObjType::Actor), enemy);
    // The enemy must not be released until its money has been made; otherwise it would vanish and
    // leave nothing behind.
    EXPECT_TRUE(trapWorld.released.empty());
}

// The gap trap on a floor without rooms has nowhere to send an item.
TEST_F(ItemLosingTraps, TheGapTrapOnAFloorWithoutRoomsKeepsTheBag) {
    // The floor is laid out again without its room, so the test places its own walker and leaves
    // the player from SetUp alone.
    Layout(kRoomAndCorridor, {});
    CActor* walker = Place(0, eActorCategory::Player, {2, 2});
    IItemImpl& loose = Give(*walker, eItemCategory::Shield);
    // Two numbers fewer than on the floor with a room, since there is no room and no cell to draw.
    world.random.Queue({99, 0, 99});
    Fire(Lay(T::Sukima, {2, 2}), *walker);
    EXPECT_EQ(loose.Location(), ItemLocation::Bag);
    EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));
}

// A name the player gave enters the line as text, held to the name's bound on a whole character:
// the 17 bytes of its mark-up, shown as written, and 119 of its 150 two-byte characters.
TEST_F(ItemLosingTraps, APlayersLongMarkedUpNameReachesTheLineBoundedAndAsText) {
    IItemImpl& container = Give(*player, eItemCategory::Sukima);
    const std::string tag = Utf8(u8"<color = 1, 2, 3>");
    const auto repeated = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += Utf8(u8"あ");
        }
        return text;
    };
    // In Shift-JIS each of the 150 characters takes two bytes, so the name offered is 17 + 300 =
    // 317 bytes long. The search below works on UTF-8 text, where the same character takes three.
    container.SetPlayerName(platform::Utf8ToSjis(tag + repeated(150)).c_str());
    world.random.Queue({0, 99});
    Fire(Lay(T::Realization, {2, 2}), *player);
    const std::vector<std::string> lines = BacklogLines();
    // Joins the backlog from its last entry to its first, so a message broken over several entries
    // can be found as one text.
    const std::string all = std::accumulate(lines.rbegin(), lines.rend(), std::string());
    EXPECT_NE(all.find(tag + repeated(119) + Utf8(u8"(0)はお金に変えられてしまった！")), std::string::npos) << all;
    // The sum is 255, and a 120th character would make it 257. If the bound changes, this fails at
    // compile time and the count in the search above has to change with it.
    static_assert(17 + 119 * 2 == CSukimaImpl::kMaxNameBytes);
}

}  // namespace
