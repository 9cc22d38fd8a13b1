// The trapper on a text-drawn room: what each side may sling and at whom, the landing rolls by rank,
// a partner's toss to the player's feet and her trap sprung on a foe, the heavy item, the gap
// container, the hit, the weapon forced on the player (with a full bag), and her steps to items.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/model/ItemImpl.h"
#include "rules/action/AttackAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Mirelle.h"
#include "rules/character/SlingItem.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/trap/TrapClasses.h"
#include "rules/items/trap/TrapImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// Drives the sling on two levels. Some tests call Setup and Prepare on the method themselves and
// read its verdicts, such as whether the throw lands or the item is too heavy; others push the
// whole attack through the queue with Sling and look at the floor, the bag and the backlog. The
// item thrown is the one lying in the slinger's own cell, so tests put it there with Lying first.
// Chance is fixed by DrawAlways, which has to run before Prepare because the rolls are made there.
class MirelleTest : public CharacterTest {
protected:
    // The same record serves every side, so differences between partner and enemy in these tests
    // come from the rules and not from the figures.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "罠師", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Mirelle] = StatusOfEverySide(record);
        return chunks;
    }
    // The heavy-floor hook captures the fixture and reads the flag each time it is asked, so a
    // test can switch the state on after setup. Trap classes are registered here because the tests
    // make trap items.
    void SetUp() override {
        CharacterTest::SetUp();
        RegisterTrapClasses();
        InstallBehaviorActions(actions);
        ItemActionServices heavy;
        heavy.isHeavy = [this] { return heavyFloor; };
        InstallParallelItemActions(std::move(heavy));
    }
    // Besides standing on the map she is entered in the world's list of actors, as Actor does with
    // the targets.
    CActor* Slinger(TaPoint cell, int rank, int category = Category::Enemy) {
        CActor* mirelle = PlaceRanked(eActorType::Mirelle, category, cell, rank);
        world.actors.push_back(mirelle);
        return mirelle;
    }
    // The maximum is raised and recalculated before the current hit points are set, so the current
    // value never stands above it.
    CActor* Actor(int category, TaPoint cell, int hitPoints = 500) {
        CActor* actor = Place(3, category, cell);
        actor->SetBaseMaxHitpoint(hitPoints);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(hitPoints);
        world.actors.push_back(actor);
        return actor;
    }
    // Returns the item itself, so that a test can later compare addresses and know that this very
    // item was moved, worn or left.
    IItemImpl& Lying(int category, int kind, TaPoint cell) {
        IItemImpl& item = ItemWorld::Make(category, kind);
        map->PlaceItem(cell, &item, 0);
        return item;
    }
    // The sling is method 1; the cast does not check the type.
    static CSlingItem& SlingOf(CActor& mirelle) {
        return static_cast<CSlingItem&>(*ActorImplOf(mirelle)->GetMethods().at(1));
    }
    // Every draw of the game's generator answers the value.
    void DrawAlways(std::uint32_t value) {
        // Replaces the whole script, so values left from an earlier call are dropped. The supply
        // is 200 draws, not endless.
        world.random = ScriptedRandom(std::deque<std::uint32_t>(200, value));
    }
    // Plays the complete throw. A failed check leaves only this helper, and the calling test goes
    // on.
    void Sling(CActor& mirelle, CActor& target) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&mirelle, &target, &SlingOf(mirelle))));
        ASSERT_LT(PlayQueue(0.01f), 10000) << "the queue comes to rest";
    }
    // Tops the bag up with food and does nothing if it already holds that many. The loop ends only
    // if every AddItem makes the bag grow, so the count must not exceed what the bag can take.
    void FillBag(CActor& actor, std::size_t count) {
        while (actor.Inventory().Items().size() < count) {
            actor.Inventory().AddItem(&ItemWorld::Make(eItemCategory::Food, 0));
        }
    }
    // Whether the item lies on the floor one cell or less from the point.
    bool LiesBeside(const IItemImpl& item, TaPoint cell) {
        // Around (6, 2) this looks at columns 5 to 7 and rows 1 to 3, the middle cell included.
        // Cells off the map are skipped before ItemOn is asked about them.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (map->GetCell(cell.x + dx, cell.y + dy) != nullptr &&
                    ItemOn({cell.x + dx, cell.y + dy}) == &item) {
                    return true;
                }
            }
        }
        return false;
    }

    // Read by the hook installed in SetUp; false means that only an item's own seals make it
    // heavy.
    bool heavyFloor = false;
    QueuedActions actions{queue};
};

// The rank serves as index into the table: Rank01 reaches 0 cells, Rank03 reaches 10, and both
// Rank05 and Rank06 stop at 20. The use rate stays at 100 throughout, so rank limits her by
// distance, not by how often she tries.
TEST_F(MirelleTest, HerReachGrowsByRankAndEachSideSlingsOnlyWhatItMay) {
    const int reaches[] = {0, 5, 10, 15, 20, 20};
    for (int rank = Rank::Rank01; rank <= Rank::Rank06; ++rank) {
        CActor* mirelle = Slinger({1 + rank, 1}, rank);
        EXPECT_EQ(SlingOf(*mirelle).range, reaches[rank]) << "rank " << rank;
        EXPECT_EQ(SlingOf(*mirelle).rangeType, RangeDiamond);
        EXPECT_EQ(SlingOf(*mirelle).useRate, 100);
    }
    const CActor* weak = Slinger({1, 2}, Rank::Rank01);
    const CActor* strong = Slinger({2, 2}, Rank::Rank03);
    const CActor* partner = Slinger({3, 2}, Rank::Rank03, Category::Friend);
    // The player has to exist even for the item checks, because a partner's permission depends on
    // the room left in the player's bag.
    CActor* player = Actor(Category::Player, {8, 3});
    IItemImpl& food = ItemWorld::Make(eItemCategory::Food, 0);
    IItemImpl& ware = ItemWorld::Make(eItemCategory::Food, 0);
    ware.SetForSale();
    // The two Slow traps differ only in the found mark, so their opposite verdicts rest on that
    // mark alone.
    IItemImpl& hiddenTrap = ItemWorld::Make(eItemCategory::Trap, eTrapType::Slow);
    IItemImpl& foundTrap = ItemWorld::Make(eItemCategory::Trap, eTrapType::Slow);
    static_cast<CTrapImpl&>(foundTrap).SetFound(true);
    IItemImpl& warp = ItemWorld::Make(eItemCategory::Trap, eTrapType::Warp);
    IItemImpl& stair = ItemWorld::Make(eItemCategory::Stair, 0);
    struct Case {
        const char* name;
        const IItemImpl* item;
        const CActor* user;
        bool slings;
    };
    // Two reversals matter here. A ware is refused at Rank01 but allowed from Rank03, and the same
    // ware is refused again for a partner of Rank03.
    const Case cases[] = {
        {"no item", nullptr, strong, false},
        {"stairs", &stair, strong, false},
        {"a warp trap", &warp, strong, false},
        {"a hidden trap, unlit", &hiddenTrap, strong, false},
        {"a found trap from Rank03", &foundTrap, strong, true},
        {"a found trap at Rank01: not for sale", &foundTrap, weak, true},
        {"a ware at Rank01", &ware, weak, false},
        {"a ware from Rank03", &ware, strong, true},
        {"food for a partner", &food, partner, true},
        {"a ware for a partner", &ware, partner, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSlingItem::CanSling(c.item, *c.user), c.slings) << c.name;
    }
    // The same hidden trap was refused in the table above; only the floor flag has changed.
    world.floorFlags = 0x08;
    EXPECT_TRUE(CSlingItem::CanSling(&hiddenTrap, *strong)) << "a lit floor shows the trap";
    // Food for a partner was allowed a moment ago. Twenty items fill the player's bag and turn the
    // same question into a refusal.
    FillBag(*player, 20);
    EXPECT_FALSE(CSlingItem::CanSling(&food, *partner)) << "the player's bag is full";
}

// The draws sit on both sides of each limit: at Rank02 a 9 lands and a 10 misses, at Rank03 a 74
// lands and a 75 misses. Money is tried with a draw of 0, which lands at any limit above zero, so
// a miss there must come from the kind of item.
TEST_F(MirelleTest, AHostileSlingerLandsByRankAndNeverLandsMoneyBelowRank04) {
    CActor* player = Actor(Category::Player, {6, 2});
    struct Case {
        int rank;
        int category;
        int kind;
        std::uint32_t draw;
        bool lands;
    };
    const Case cases[] = {
        {Rank::Rank02, eItemCategory::Other, eOtherType::Junk, 9, true},
        {Rank::Rank02, eItemCategory::Other, eOtherType::Junk, 10, false},
        {Rank::Rank01, eItemCategory::Other, eOtherType::Junk, 9, true},
        {Rank::Rank03, eItemCategory::Other, eOtherType::Junk, 74, true},
        {Rank::Rank03, eItemCategory::Other, eOtherType::Junk, 75, false},
        {Rank::Rank02, eItemCategory::Other, eOtherType::Money, 0, false},
        {Rank::Rank03, eItemCategory::Other, eOtherType::EndowedMoney, 0, false},
        {Rank::Rank04, eItemCategory::Other, eOtherType::Money, 0, true},
    };
    int column = 1;
    for (const Case& c : cases) {
        // The column is raised only in the next statement, so the item lies in the same cell as
        // its slinger.
        CActor* mirelle = Slinger({column, 2}, c.rank);
        Lying(c.category, c.kind, {column++, 2});
        DrawAlways(c.draw);
        CSlingItem& sling = SlingOf(*mirelle);
        sling.Setup(mirelle, player, nullptr);
        ASSERT_TRUE(sling.Prepare());
        EXPECT_EQ(sling.Landed(), c.lands) << "rank " << c.rank << ", kind " << c.kind << ", draw " << c.draw;
    }
    // The target is now a friend with a worn weapon holding two Catch seals. The slinger is of
    // Rank04 and the draw is 49, just under fifty, so the throw is caught.
    CActor* catcher = Actor(Category::Friend, {8, 1});
    IItemImpl& glove = ItemWorld::Make(eItemCategory::Weapon, 0);
    catcher->Inventory().AddItem(&glove);
    SetSeals(glove, {eOrbType::Catch, eOrbType::Catch});
    catcher->EquipWeapon(&glove, true);
    CActor* mirelle = Slinger({8, 3}, Rank::Rank04);
    Lying(eItemCategory::Other, eOtherType::Junk, {8, 3});
    DrawAlways(49);
    CSlingItem& sling = SlingOf(*mirelle);
    sling.Setup(mirelle, catcher, nullptr);
    ASSERT_TRUE(sling.Prepare());
    EXPECT_FALSE(sling.Landed()) << "two Catch seals catch half the throws";
}

// A partner uses the sling in two ways: a potion goes to the player without harm, a trap goes only
// to a foe. The second half reuses the cell (2, 2), which the first throw has emptied.
TEST_F(MirelleTest, APartnerTossesAPotionToThePlayersFeetAndSpringsATrapOnAFoe) {
    CActor* player = Actor(Category::Player, {6, 2});
    CActor* mirelle = Slinger({2, 2}, Rank::Rank03, Category::Friend);
    IItemImpl& potion = Lying(eItemCategory::Drug, 0, {2, 2});
    // Kept to show that the toss costs the player nothing.
    const int before = player->GetStatus().hitPoints;
    Sling(*mirelle, *player);
    EXPECT_TRUE(Logged(Utf8(u8"をなげた！")));
    EXPECT_TRUE(LiesBeside(potion, {6, 2})) << "tossed to the player's feet";
    EXPECT_EQ(ItemOn({2, 2}), nullptr);
    EXPECT_EQ(player->GetStatus().hitPoints, before);

    CActor* foe = Actor(Category::Enemy, {4, 1});
    IItemImpl& trap = Lying(eItemCategory::Trap, eTrapType::Slow, {2, 2});
    // Without the found mark the partner could not sling the trap at all on this unlit floor, and
    // the check on the foe would fail.
    static_cast<CTrapImpl&>(trap).SetFound(true);
    EXPECT_FALSE(SlingOf(*mirelle).CanTarget(mirelle, player)) << "a partner's trap is for the foes";
    EXPECT_TRUE(SlingOf(*mirelle).CanTarget(mirelle, foe));
    DrawAlways(0);
    Sling(*mirelle, *foe);
    EXPECT_TRUE(foe->HasCondition(eConditionType::Slow));
    EXPECT_EQ(ItemOn({2, 2}), nullptr);
}

// Weight has two separate sources, a Heavy seal on the item and a heavy state of the floor. In the
// first case the attack still plays, but it logs the refusal instead of the throw and the item
// keeps its cell.
TEST_F(MirelleTest, AHeavyItemIsNotLiftedAndStaysWhereItLies) {
    CActor* player = Actor(Category::Player, {6, 2});
    CActor* mirelle = Slinger({2, 2}, Rank::Rank04);
    IItemImpl& anvil = Lying(eItemCategory::Weapon, 0, {2, 2});
    SetSeals(anvil, {eOrbType::Heavy});
    Sling(*mirelle, *player);
    EXPECT_TRUE(Logged(Utf8(u8"は重くて持ち上がらない！")));
    EXPECT_FALSE(Logged(Utf8(u8"をなげた！")));
    EXPECT_EQ(ItemOn({2, 2}), &anvil);

    // The seal is cleared first, so only the floor can now make the item heavy. Prepare is enough
    // to see it; the throw itself is not played.
    SetSeals(anvil, {});
    heavyFloor = true;
    CSlingItem& sling = SlingOf(*mirelle);
    sling.Setup(mirelle, player, nullptr);
    ASSERT_TRUE(sling.Prepare());
    EXPECT_TRUE(sling.TooHeavy()) << "the floor's heavy state holds everything down";
}

// Three throws from the same cell at the same player, each with a different end. They run in order
// because each one needs the cell emptied by the one before.
TEST_F(MirelleTest, ALandedItemHitsFallsIntoAGapContainerOrIsWornByForce) {
    CActor* player = Actor(Category::Player, {6, 2});
    CActor* mirelle = Slinger({2, 2}, Rank::Rank04);
    DrawAlways(0);

    IItemImpl& junk = Lying(eItemCategory::Other, eOtherType::Junk, {2, 2});
    const int before = player->GetStatus().hitPoints;
    Sling(*mirelle, *player);
    EXPECT_LT(player->GetStatus().hitPoints, before) << "junk does damage";
    EXPECT_TRUE(Logged(Utf8(u8"のダメージをあたえた")));
    EXPECT_EQ(ItemOn({2, 2}), nullptr);
    // Junk that hits is used up: it lies neither where it was thrown from nor near the target.
    EXPECT_FALSE(LiesBeside(junk, {6, 2}));

    auto& box =
        static_cast<CSukimaImpl&>(ItemWorld::Make(eItemCategory::Sukima, eSukimaType::PreserveSukima));
    // The capacity is set before the throw so that there is room; the food then takes the first
    // place, index 0.
    box.SetCapacity(3);
    player->Inventory().AddItem(&box);
    IItemImpl& food = Lying(eItemCategory::Food, 0, {2, 2});
    Sling(*mirelle, *player);
    EXPECT_EQ(box.IndexOf(&food), 0);
    EXPECT_TRUE(Logged(Utf8(u8"に入ってしまった！")));
    // With the container out of the bag again, the sword has no gap to fall into and ends up worn.
    player->Inventory().Remove(&box);

    IItemImpl& sword = Lying(eItemCategory::Weapon, 0, {2, 2});
    Sling(*mirelle, *player);
    EXPECT_EQ(player->GetEquipment(SlotWeapon), &sword);
    EXPECT_TRUE(Logged(Utf8(u8"を装備してしまった！")));
}

// With shown at 0 a landing throw has its full effect inside Execute, so damage, log and the
// emptied cell are checked before any queue is played.
TEST_F(MirelleTest, UnseenTheSameThrowIsDoneAtOnce) {
    CActor* player = Actor(Category::Player, {6, 2});
    CActor* mirelle = Slinger({2, 2}, Rank::Rank04);
    DrawAlways(0);
    Lying(eItemCategory::Other, eOtherType::Junk, {2, 2});
    CSlingItem& sling = SlingOf(*mirelle);
    sling.shown = 0;
    sling.Setup(mirelle, player, nullptr);
    ASSERT_TRUE(sling.Prepare());
    sling.Execute();
    EXPECT_LT(player->GetStatus().hitPoints, 500);
    EXPECT_TRUE(Logged(Utf8(u8"をなげた！")));
    EXPECT_TRUE(Logged(Utf8(u8"のダメージをあたえた")));
    EXPECT_EQ(ItemOn({2, 2}), nullptr);

    IItemImpl& potion = Lying(eItemCategory::Drug, 0, {2, 2});
    DrawAlways(10);
    // Landing follows the rank in the status at the time of Prepare, so lowering it is enough; the
    // methods are not rebuilt. At Rank02 a draw of 10 is the first that misses.
    mirelle->GetStatus().rank = Rank::Rank02;
    sling.Setup(mirelle, player, nullptr);
    ASSERT_TRUE(sling.Prepare());
    ASSERT_FALSE(sling.Landed());
    sling.Execute();
    // A miss is played out through the queue before the floor is checked, unlike the hit above.
    PlayQueue(0.01f);
    EXPECT_TRUE(LiesBeside(potion, {6, 2})) << "a miss drops at the target's feet";
}

// The bag holds the worn weapon and 19 pieces of food, 20 in all. A forced weapon needs a place,
// so one item, picked by a draw during Prepare, has to leave first.
TEST_F(MirelleTest, AWeaponForcedIntoAFullBagPushesOneItemOutOrFallsItself) {
    CActor* player = Actor(Category::Player, {6, 2});
    IItemImpl& worn = ItemWorld::Make(eItemCategory::Weapon, 0);
    player->Inventory().AddItem(&worn);
    player->EquipWeapon(&worn, true);
    FillBag(*player, 20);
    CActor* mirelle = Slinger({2, 2}, Rank::Rank04);
    DrawAlways(0);
    IItemImpl& sword = Lying(eItemCategory::Weapon, 0, {2, 2});
    CSlingItem& sling = SlingOf(*mirelle);
    sling.Setup(mirelle, player, nullptr);
    ASSERT_TRUE(sling.Prepare());
    ASSERT_TRUE(sling.ForcesEquip());
    // The worn weapon was added first, so it is at index 0. Prepare only names it; the bag changes
    // when the throw is played below.
    EXPECT_EQ(sling.DisplacedItem(), &worn) << "draw 0 picks the worn weapon";
    Sling(*mirelle, *player);
    EXPECT_EQ(player->GetEquipment(SlotWeapon), &sword);
    // One item out and one in leaves 20. The displaced weapon must also lose its Equipped mark,
    // since it now lies on the floor.
    EXPECT_EQ(player->Inventory().Items().size(), 20u);
    EXPECT_TRUE(LiesBeside(worn, {6, 2}));
    EXPECT_FALSE(worn.HasFlag(ItemFlag::Equipped));

    // An empty slot drawn from a full bag makes no room: the weapon lies at the player's feet.
    player->Inventory().Remove(&sword);
    // Taking the sword out left 19 items and an empty weapon slot; one more piece of food fills
    // the bag again.
    FillBag(*player, 20);
    IItemImpl& second = Lying(eItemCategory::Weapon, 0, {2, 2});
    Sling(*mirelle, *player);
    EXPECT_EQ(player->GetEquipment(SlotWeapon), nullptr);
    EXPECT_TRUE(LiesBeside(second, {6, 2}));
    EXPECT_EQ(player->Inventory().Items().size(), 20u);
}

// Follows her turn step by step: no item underfoot means no attack (-1), an item nearby becomes
// her destination, and once she stands on it she chooses method 1, the sling.
TEST_F(MirelleTest, SheWalksToAnItemNearHerAndSlingsItAtTheNearestOrAtAScapegoat) {
    CActor* far = Actor(Category::Player, {8, 3});
    CActor* near = Actor(Category::Friend, {5, 2});
    CActor* mirelle = Slinger({2, 2}, Rank::Rank04);
    IActorImpl& impl = *ActorImplOf(*mirelle);
    DrawAlways(0);
    EXPECT_EQ(impl.DecideAttack(), -1) << "nothing underfoot";
    Lying(eItemCategory::Other, eOtherType::Junk, {4, 3});
    ASSERT_EQ(impl.GetDestination(), (std::optional<TaPoint>{TaPoint{4, 3}}));
    // Moves her onto the item by hand, as GetDestination only names the cell.
    map->PlaceObject(4, 3, *mirelle);
    EXPECT_EQ(impl.DecideAttack(), 1);
    ASSERT_TRUE(impl.AttackStep());
    PlayQueue(0.01f);
    // From (4, 3) the friend at (5, 2) is one step away and the player at (8, 3) four, so only the
    // friend is hit.
    EXPECT_LT(near->GetStatus().hitPoints, 500) << "the nearest target";
    EXPECT_EQ(far->GetStatus().hitPoints, 500);
    EXPECT_EQ(ItemOn({4, 3}), nullptr);

    CActor* scapegoat = Actor(Category::Enemy, {8, 1});
    // The Scapegoat is on her own side and farther off than the friend, yet it draws the throw, so
    // the condition outweighs both side and distance.
    scapegoat->GetConditions().SetCondition(eConditionType::Scapegoat, -1);
    // The first junk was used up by its hit, so a new one has to lie under her.
    Lying(eItemCategory::Other, eOtherType::Junk, {4, 3});
    ASSERT_TRUE(impl.AttackStep());
    PlayQueue(0.01f);
    EXPECT_LT(scapegoat->GetStatus().hitPoints, 500) << "a Scapegoat in her room draws the sling";

    // A reach of 0 cells fails the range check for the friend, whatever item she might hold.
    CActor* weak = Slinger({1, 1}, Rank::Rank01);
    EXPECT_FALSE(SlingOf(*weak).IsInRange(near, weak)) << "Rank01 reaches no one";
}

}  // namespace
