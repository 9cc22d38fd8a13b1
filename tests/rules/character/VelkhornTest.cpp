// The horned beast on text-drawn rooms: its methods, the head butt's flight (its ten-cell reach, a
// heavy shield, a wall behind the target, an actor in the way, a diagonal past a corner), the blow
// and the crash, and the items shaken out where the target lands: the LostRes seals, a bag smaller
// than the draw, and a detonating powder that goes off and leaves the floor with its object.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "rules/action/AttackAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/HeadButt.h"
#include "rules/character/Velkhorn.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// A room of 14 × 3 cells with a wall cell at (2, 3).
constexpr const char* kHall =
    "%%%%%%%%%%%%%%%%\n"
    "%..............%\n"
    "%..............%\n"
    "%. ............%\n"
    "%%%%%%%%%%%%%%%%\n";

// Pushes made by behaviours and by falling items go to the real queue here, so a test must call
// PlayQueue before it looks at what they did.
class VelkhornTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Velkhorn] = R"(Status = {
            friend = { name = "角獣", hp = 200, atk = 10, def = 10 },
            enemy = { { name = "角獣", hp = 200, atk = 10, def = 10 } } })";
        return chunks;
    }
    // The hall takes the place of the base fixture's room, so it is laid out before any actor is
    // placed. It is long enough that a flight along its middle row ends by its reach and not at
    // the far wall.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 14, 3)});
        InstallBehaviorActions(actions);
        drops = std::make_unique<ScopedItemActionServices>(ItemActionServices{
            [this](CAction* action) { return queue.PushParallel(action); }, nullptr, nullptr});
    }
    // The queue is emptied while the drop services are still installed, and the base fixture is
    // torn down last.
    void TearDown() override {
        queue.Clear();
        drops.reset();
        CharacterTest::TearDown();
    }
    CActor* Beast(TaPoint cell) {
        CActor* velkhorn = Place(eActorType::Velkhorn, Category::Enemy, cell);
        ActorImplOf(*velkhorn)->SetupAttackMethods();
        return velkhorn;
    }
    // Index 1 is the butt, after the strike. The first test checks the kind on which this
    // unchecked cast relies.
    HeadButt& Butt(CActor& velkhorn) {
        return static_cast<HeadButt&>(*ActorImplOf(velkhorn)->GetMethods().at(1));
    }
    // The butt set up and prepared: the flight traced, nothing resolved.
    HeadButt& Aim(CActor& velkhorn, CActor& target) {
        HeadButt& butt = Butt(velkhorn);
        butt.Setup(&velkhorn, &target, nullptr);
        butt.Prepare();
        return butt;
    }
    // The pair (-1, -1) stands for no landing cell, that is, no flight. No cell of the hall has
    // it, so the cases can compare it like any other landing.
    static TaPoint Landing(const HeadButt& butt) {
        const CCell* cell = butt.GetLandingCell();
        return cell != nullptr ? TaPoint{cell->GetX(), cell->GetY()} : TaPoint{-1, -1};
    }
    // Adds the item to the bag unequipped. A test that wants it worn must equip it afterwards, and
    // by default it can be shaken out.
    IItemImpl& Carry(CActor& owner, int category, int kind) {
        IItemImpl& item = ItemWorld::Make(category, kind);
        EXPECT_EQ(owner.Inventory().AddItem(&item), &item);
        return item;
    }
    // Draws for a landing that shakes out `count` items of a bag of `carried`: the LostRes roll,
    // shuffles that keep their orders, then the count.
    void QueueDrop(std::uint32_t roll, int carried, TaPoint landing, int count) {
        world.random.Queue({roll});
        int cells = 0;
        // Counts the cells that exist in the 7 × 7 square around the landing. On 16 × 5 cells a
        // landing at (12, 2) has x 9 to 15 and y 0 to 4, which is 35 cells.
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                cells += map->GetCell(landing.x + dx, landing.y + dy) != nullptr ? 1 : 0;
            }
        }
        // A shuffle of n things takes n - 1 draws. With two items and 35 cells that makes 1 + 34 =
        // 35 zeros; one too many or too few would shift the count queued after them.
        for (int i = 0; i < (carried - 1) + (cells - 1); ++i) {
            world.random.Queue({0});
        }
        // The count is drawn from zero, so asking for three items queues a 2.
        world.random.Queue({static_cast<std::uint32_t>(count - 1)});
    }

    std::unique_ptr<ScopedItemActionServices> drops;
    // `queue` belongs to the base class, so it exists before this member is built on it.
    QueuedActions actions{queue};
};

TEST_F(VelkhornTest, ItsMethodsAreTheStrikeAndACertainCriticalHeadButt) {
    CActor* velkhorn = Beast({1, 1});
    const auto& methods = ActorImplOf(*velkhorn)->GetMethods();
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->GetKind(), 0);
    EXPECT_EQ(methods[1]->GetKind(), HeadButt::kKind);
    EXPECT_EQ(methods[1]->useRate, 20);
    EXPECT_EQ(methods[1]->criticalPercent, 100);
}

TEST_F(VelkhornTest, TheFlightRunsTenCellsAtMostAndStopsAtWallsActorsAndCorners) {
    // Ten cells from (2, 2) end at (12, 2), two short of the hall's last column, so reach alone
    // stops the flight. With an actor at (6, 2) it stops one cell before, at (5, 2). From (2, 2)
    // the diagonal would pass the wall at (2, 3) and never starts; from (4, 2) it gets one step to
    // (5, 3) before the outer wall.
    const struct {
        const char* name;
        TaPoint user;
        TaPoint target;
        TaPoint other;  // a bystander; (0, 0) for none
        bool heavy;
        TaPoint landing;
        bool struck;
    } cases[] = {
        {"ten cells east at most", {1, 2}, {2, 2}, {0, 0}, false, {12, 2}, false},
        {"a heavy shield keeps it", {1, 2}, {2, 2}, {0, 0}, true, {-1, -1}, false},
        {"a wall behind: its own cell", {2, 2}, {1, 2}, {0, 0}, false, {1, 2}, false},
        {"an actor in the way", {1, 2}, {2, 2}, {6, 2}, false, {5, 2}, true},
        {"a diagonal past a wall corner", {1, 1}, {2, 2}, {0, 0}, false, {2, 2}, false},
        {"a diagonal in the open", {3, 1}, {4, 2}, {0, 0}, false, {5, 3}, false},
    };
    for (const auto& c : cases) {
        CActor* velkhorn = Beast(c.user);
        CActor* target = Place(3, Category::Player, c.target);
        // Column 0 is outer wall, so x 0 can safely mean that there is no bystander.
        CActor* other = c.other.x != 0 ? Place(3, Category::Enemy, c.other) : nullptr;
        if (c.heavy) {
            IItemImpl& shield = Carry(*target, eItemCategory::Shield, 0);
            // The seal is put on before the shield is worn and before the flight is traced.
            SetSeals(shield, {eOrbType::Heavy});
            target->EquipShield(&shield, true);
        }
        // The butt belongs to the beast, so its results are read before the actors are taken off
        // the map below.
        const HeadButt& butt = Aim(*velkhorn, *target);
        EXPECT_EQ(Landing(butt).x, c.landing.x) << c.name;
        EXPECT_EQ(Landing(butt).y, c.landing.y) << c.name;
        EXPECT_EQ(butt.GetStruckActor() != nullptr, c.struck) << c.name;
        // Empties the hall for the next case, whose flight would otherwise stop at these actors.
        for (CActor* actor : {velkhorn, target, other}) {
            if (actor != nullptr) {
                map->RemoveObject(*actor);
            }
        }
    }
}

TEST_F(VelkhornTest, TheButtSendsItsTargetFlyingIntoAnActorThatTakesTheCrash) {
    CActor* velkhorn = Beast({1, 2});
    CActor* target = Place(3, Category::Enemy, {2, 2});
    CActor* bystander = Place(3, Category::Enemy, {6, 2});
    // The whole attack is played here, unlike in the traced cases, so the blow, the flight and the
    // crash are all resolved.
    ASSERT_TRUE(queue.Push(new CAttackAction(velkhorn, target, &Butt(*velkhorn))));
    PlayQueue(0.01f);
    EXPECT_GT(CountBacklogLines(Utf8(u8"の頭突き攻撃！")), 0);
    // The bystander at (6, 2) stops the flight one cell short.
    EXPECT_EQ(target->GetCellPosition().x, 5);
    EXPECT_EQ(target->GetCellPosition().y, 2);
    // The target has lost hit points by the end of the butt, and the bystander, which the beast
    // never aimed at, can only have lost its own to the crash.
    EXPECT_LT(target->GetStatus().hitPoints, target->GetStatus().maxHitPoints);
    EXPECT_LT(bystander->GetStatus().hitPoints, bystander->GetStatus().maxHitPoints);
}

// The player's flight carries the sight along with it; either side's target is registered on its
// landing only, and another actor may step onto the cell it left.
TEST_F(VelkhornTest, TheFlownTargetLeavesItsOldCellFreeAndOccupiesOnlyItsLanding) {
    for (const int category : {Category::Player, Category::Enemy}) {
        CActor* velkhorn = Beast({1, 2});
        CActor* target = Place(3, category, {2, 2});
        ASSERT_TRUE(queue.Push(new CAttackAction(velkhorn, target, &Butt(*velkhorn))));
        PlayQueue(0.01f);
        const CCell* left = map->GetCell(2, 2);
        // With nobody in the way the flight covers its full ten cells, 2 + 10 = 12.
        const CCell* landing = map->GetCell(12, 2);
        EXPECT_EQ(left->GetOccupant(eGameObjType::Actor), nullptr) << category;
        EXPECT_EQ(landing->GetOccupant(eGameObjType::Actor), target) << category;
        // The beast itself is used to ask, which shows that the old cell is free for movement and
        // not merely without a registered occupant.
        EXPECT_TRUE(CCell::CanEnter(left, *velkhorn, *map, false)) << category;
        map->RemoveObject(*velkhorn);
        map->RemoveObject(*target);
    }
}

TEST_F(VelkhornTest, TheLandingShakesItemsOutUnlessLostResSealsGuardThem) {
    // Each LostRes seal guards against 50 of the 100 rolls: one holds at 49 and fails at 50, two
    // hold even at 99. The draw asks for three items, so a failed guard empties the bag of its two
    // and stops there.
    const struct {
        int seals;
        std::uint32_t roll;
        std::size_t left;  // of the two carried, the draw asking for three
    } cases[] = {{0, 0, 0}, {2, 99, 2}, {1, 49, 2}, {1, 50, 0}};
    for (const auto& c : cases) {
        CActor* velkhorn = Beast({1, 2});
        CActor* target = Place(3, Category::Player, {2, 2});
        IItemImpl& weapon = Carry(*target, eItemCategory::Weapon, 0);
        // A count of 0 makes an empty list, so the first case has a weapon without seals.
        SetSeals(weapon, std::vector<int>(static_cast<std::size_t>(c.seals), eOrbType::LostRes));
        target->EquipWeapon(&weapon, true);
        Carry(*target, eItemCategory::Drug, 0);
        Carry(*target, eItemCategory::Drug, 1);
        HeadButt& butt = Aim(*velkhorn, *target);
        // A guarded landing draws only the roll. Queuing the shuffles as well would leave draws
        // behind for the next case.
        if (c.left == 0) {
            QueueDrop(c.roll, 2, Landing(butt), 3);
        } else {
            world.random.Queue({c.roll});
        }
        // Land is called right after the trace, so no blow is struck and only the shaking out uses
        // the queued draws.
        butt.Land(target);
        PlayQueue(0.01f);
        // The worn weapon is the 1: one item is left when the guard fails, three when it holds.
        EXPECT_EQ(target->Inventory().Items().size(), 1 + c.left) << c.seals << " seals, roll " << c.roll;
        EXPECT_TRUE(weapon.HasFlag(ItemFlag::Equipped)) << "a worn piece stays on";
        map->RemoveObject(*velkhorn);
        map->RemoveObject(*target);
    }
}

TEST_F(VelkhornTest, AShakenOutPowderThatBurstsLeavesTheFloorWithItsObject) {
    CActor* velkhorn = Beast({1, 2});
    CActor* target = Place(3, Category::Player, {2, 2});
    IItemImpl& powder = Carry(*target, eItemCategory::Drug, eDrugType::DetonatingPowder);
    HeadButt& butt = Aim(*velkhorn, *target);
    // With a single item its shuffle needs no draw, so only the cells add zeros. The draw for the
    // burst comes after all of these and must be queued last.
    QueueDrop(0, 1, Landing(butt), 1);
    world.random.Queue({19});  // below 20: it bursts
    butt.Land(target);
    PlayQueue(0.01f);
    EXPECT_FALSE(Dungeon().Owns(powder));
    // Looks at every cell, walls included, since the powder may have been thrown to any cell
    // around the landing and an object left behind would still be registered there.
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(map->GetCell(x, y)->GetOccupant(eGameObjType::Item), nullptr) << x << "," << y;
        }
    }
}

}  // namespace
