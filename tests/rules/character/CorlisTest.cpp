// The jiang shi's meal on a text-drawn room: when she may eat, the item she swallows and gives back
// when she falls, the GuardSteal orb that keeps it, the EchigoShort that kills her seen or not, and
// her stomach kept through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/character/Corlis.h"
#include "rules/character/EatAnything.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;

// The player stands at (3, 2) and the tests mostly put her at (2, 2), right beside him, so that
// her meal can reach his bag.
class CorlisTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "屍", hp = 100, atk = 10, def = 10 })";
        chunks[eActorType::Corlis] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        player = Place(0, Category::Player, {3, 2});
    }
    // The rank is written before SetupAttackMethods so that her methods are built for it. Ten hit
    // points out of the record's 100 leave her hurt, which the meal requires.
    CActor* Eater(TaPoint cell, int rank = eActorRank::Rank04, int category = Category::Enemy) {
        CActor* corlis = Place(eActorType::Corlis, category, cell);
        corlis->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*corlis)->SetupAttackMethods();
        corlis->SetHitpoint(10);
        return corlis;
    }
    // A cast to a reference throws std::bad_cast on a mismatch, so a wrong behaviour class stops
    // the test at once and does not give a bad reference.
    static Corlis& Behaviour(CActor& corlis) { return dynamic_cast<Corlis&>(*ActorImplOf(corlis)); }
    static EatAnything& Meal(CActor& corlis) {
        return dynamic_cast<EatAnything&>(*Behaviour(corlis).GetMethods().at(Corlis::kEat));
    }
    // Shown, the meal runs as an attack action through the queue. Unseen, the same steps are
    // called by hand, and the shown flag is cleared after Prepare so that Execute is certain to
    // see 0.
    void Eat(CActor& corlis, bool shown) {
        EatAnything& meal = Meal(corlis);
        if (shown) {
            ASSERT_TRUE(queue.Push(new CAttackAction(&corlis, player, &meal)));
            PlayQueue(0.01f);
            return;
        }
        meal.Setup(&corlis, player, nullptr);
        ASSERT_TRUE(meal.Prepare());
        meal.shown = 0;
        meal.Execute();
    }
    // The items get their serial numbers as a save numbers them; the item's number.
    static int NumberItems(const IItemImpl& item) {
        // The written list is thrown away; serialising is done for its side effect of numbering
        // the items.
        Serializer list;
        GetDungeonItemManager()->Serialize(list);
        return item.SerialId();
    }
    // Compares pointers, so it asks for this very item and not for one of the same kind.
    static bool Holds(const CInventory& bag, const IItemImpl* item) {
        return std::find(bag.Items().begin(), bag.Items().end(), item) != bag.Items().end();
    }

    CActor* player = nullptr;
};

TEST_F(CorlisTest, SheEatsOnlyWhenHurtAndWhileHerStomachHoldsFewerThanHerRankNumber) {
    // Food in the player's bag gives her something to take, so a refusal below comes from her own
    // state.
    Give(*player, eItemCategory::Food);
    struct Case {
        int rank;
        bool hurt;
        int swallowed;
        bool eats;
    };
    // Rank01 counts as 0 and Rank04 as 3. At Rank04 an empty stomach allows the meal (0 < 3) and
    // three items forbid it (3 < 3 fails); at Rank01 even an empty one does (0 < 0 fails).
    const Case cases[] = {{eActorRank::Rank04, true, 0, true},
                          {eActorRank::Rank04, false, 0, false},
                          {eActorRank::Rank04, true, 3, false},
                          {eActorRank::Rank01, true, 0, false}};
    for (const Case& c : cases) {
        CActor* corlis = Eater({2, 2}, c.rank);
        if (!c.hurt) {
            corlis->SetHitpoint(corlis->GetStatus().maxHitPoints);
        }
        for (int i = 0; i < c.swallowed; ++i) {
            Behaviour(*corlis).Stomach()->AddNewItem(0, eItemCategory::Food);
        }
        EXPECT_EQ(Meal(*corlis).CanUse(corlis), c.eats) << "rank " << c.rank << " swallowed " << c.swallowed;
        // Clears cell (2, 2) for the next case's Corlis.
        map->RemoveObject(*corlis);
    }
    // On the player's side she has no stomach at all, so CanUse has to answer false with a null
    // stomach and must not look into it.
    CActor* partner = Eater({4, 2}, eActorRank::Rank04, Category::Friend);
    EXPECT_EQ(Behaviour(*partner).Stomach(), nullptr);
    EXPECT_FALSE(Meal(*partner).CanUse(partner));
}

TEST_F(CorlisTest, SheSwallowsAnItemWholeHealsAndGivesItBackWhenSheFalls) {
    for (const bool shown : {true, false}) {
        IItemImpl& food = Give(*player, eItemCategory::Food);
        CActor* corlis = Eater({2, 2});
        Eat(*corlis, shown);
        EXPECT_FALSE(Holds(player->Inventory(), &food)) << "shown " << shown;
        EXPECT_TRUE(Holds(*Behaviour(*corlis).Stomach(), &food));
        // Eater left her at 10 hit points, so equality with the maximum shows that the meal healed
        // her fully.
        EXPECT_EQ(corlis->GetStatus().hitPoints, corlis->GetStatus().maxHitPoints);
        // OnDying is called directly, without a killing blow. It moves the swallowed item into her
        // ordinary inventory and leaves the stomach null, so Stomach() must not be dereferenced
        // afterwards.
        EXPECT_TRUE(Behaviour(*corlis).OnDying(DeadInfo{}));
        EXPECT_EQ(Behaviour(*corlis).Stomach(), nullptr);
        EXPECT_TRUE(Holds(corlis->Inventory(), &food));
        map->RemoveObject(*corlis);
    }
    // One line for each pass: the unseen meal is logged just like the shown one.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"を丸のみしてしまった！")), 2);
}

TEST_F(CorlisTest, AnEchigoShortKillsHerSeenOrNotAndAGuardStealOrbKeepsThePlayersThings) {
    for (const bool shown : {true, false}) {
        IItemImpl& poison = Give(*player, eItemCategory::Food, eFoodType::EchigoShort);
        // The serial is taken while the item still exists. After the meal the reference may no
        // longer be used, so the lookup goes by number.
        const int serial = NumberItems(poison);
        CActor* eater = Eater({2, 2});
        Eat(*eater, shown);
        // The item is in neither bag: it left the player but did not stay in her stomach, unlike
        // ordinary food.
        EXPECT_TRUE(player->Inventory().Items().empty()) << "shown " << shown;
        EXPECT_TRUE(Behaviour(*eater).Stomach()->Items().empty());
        EXPECT_EQ(GetDungeonItemManager()->FindBySerial(serial), nullptr) << "the EchigoShort is gone";
        const auto& deaths = turns->GetDeaths();
        // The list is searched for this victim, as the second pass may still find the first one's
        // death in it. The attack id names the meal itself as the cause of death.
        EXPECT_TRUE(std::any_of(deaths.begin(), deaths.end(),
                                [eater](const DeadInfo& death) {
                                    return death.victim == eater && death.attackId == EatAnything::kKind;
                                }))
            << "shown " << shown;
        map->RemoveObject(*eater);
    }

    IItemImpl& kept = Give(*player, eItemCategory::Food);
    // The amulet must be worn and not merely carried for its orb to count. The food stays with him
    // although she is hurt, beside him and has room.
    IItemImpl& guard = GiveAmulet(*player, {eOrbType::GuardSteal});
    player->EquipAmulet(&guard, true);
    CActor* corlis = Eater({2, 2});
    Eat(*corlis, true);
    EXPECT_TRUE(Holds(player->Inventory(), &kept));
    EXPECT_TRUE(Logged(Utf8(u8"屍は勇者からアイテムを奪い取ることができなかった")));
}

TEST_F(CorlisTest, AnEnemysStomachIsKeptThroughASaveAndADamagedOneIsRefused) {
    IItemImpl& food = Give(*player, eItemCategory::Food);
    CActor* corlis = Eater({2, 2});
    Eat(*corlis, false);
    ASSERT_TRUE(Holds(*Behaviour(*corlis).Stomach(), &food));
    // The items are numbered before her record is written, since the loaded stomach has to find
    // the same item again.
    NumberItems(food);
    Serializer out;
    Behaviour(*corlis).Serialize(out);
    const std::vector<std::uint8_t> record = out.Data();
    // The record is longer than the common actor part because the stomach's contents follow it.
    ASSERT_GT(record.size(), static_cast<std::size_t>(IActorImpl::kRecordSize));
    // Takes the food out of the first stomach, so that after loading it is not held by two bags at
    // once.
    Behaviour(*corlis).Stomach()->Remove(&food);

    CActor* loaded = Eater({5, 2});
    Deserializer in;
    in.Assign(record);
    ASSERT_TRUE(Behaviour(*loaded).Deserialize(in));
    // The pointer is the same as before, so loading links the stomach to the existing item and
    // does not make a copy.
    EXPECT_TRUE(Holds(*Behaviour(*loaded).Stomach(), &food));
    Deserializer shortRecord;
    // One byte short is enough for a refusal: Deserialize returns false on a record cut off at the
    // end.
    shortRecord.Assign(std::vector<std::uint8_t>(record.begin(), record.end() - 1));
    EXPECT_FALSE(Behaviour(*loaded).Deserialize(shortRecord));
}

}  // namespace
