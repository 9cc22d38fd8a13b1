// The doll of misfortune on a text-drawn room: her methods by rank, the partner's spinning arc, the
// weakening of the player's weapon and shield by rank, the curse on an enemy and on the player's
// bag, and the spin that turns a thrown item aside.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "command/CommandController.h"
#include "item/equipment/Equipment.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "rules/action/AttackAction.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/BadLuck.h"
#include "rules/character/Dorsel.h"
#include "rules/character/RotationAttack.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;

// Some tests call the misfortunes' static functions directly, without a doll, and others play a
// whole attack or throw through the queue. The direct calls isolate the effect of a rank from
// targeting and playback.
class DorselTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Dorsel] = R"(Status = {
            friend = { name = "人形", hp = 200, atk = 10, def = 10 },
            enemy = { { name = "人形", hp = 200, atk = 10, def = 10 } } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
    }
    CActor* Doll(TaPoint cell, int rank, int category = Category::Enemy) {
        return PlaceRanked(eActorType::Dorsel, category, cell, rank);
    }
    // Entry 0 is the spin, 1 the weakening and 2 the curse. The first test checks this order for
    // the six ranks, and at() throws on an entry that does not exist.
    CAttackMethod& Method(CActor& dorsel, int entry) { return *ActorImplOf(dorsel)->GetMethods().at(entry); }
    // Pushes the chosen method itself, so its use rate plays no part and a rare misfortune happens
    // for certain.
    void Use(CActor& dorsel, int entry, IGameObj& target) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&dorsel, &target, &Method(dorsel, entry))));
        PlayQueue(0.01f);
    }
    // A player wearing a weapon and a shield of correction +3 each.
    CActor* ArmedPlayer(TaPoint cell) {
        CActor* player = Place(3, Category::Player, cell);
        for (int category : {eItemCategory::Weapon, eItemCategory::Shield}) {
            IItemImpl& piece = ItemWorld::Make(category, 0);
            player->Inventory().AddItem(&piece);
            // Strength is set before the piece is put on, so the player's figures are worked out
            // from the +3 and not from the fresh item.
            SetStrength(piece, 5, 3);
            if (category == eItemCategory::Weapon) {
                player->EquipWeapon(&piece, true);
            } else {
                player->EquipShield(&piece, true);
            }
        }
        return player;
    }
    // The pointer must not be null: the piece has to be worn when this is called. A piece that is
    // not equipment makes the cast throw.
    static int Correction(IItemImpl* piece) { return dynamic_cast<CEquipmentImpl&>(*piece).Correction(); }

    QueuedActions actions{queue};
};

TEST_F(DorselTest, HerMethodsAreTheSpinAndTheTwoMisfortunesRatedByRank) {
    // Indexed by rank, with Rank01 as 0. The weakening starts at Rank02, the curse at Rank03, and
    // both fall back to 0 at Rank06.
    const int weaknessRates[] = {0, 15, 15, 15, 15, 0};  // Rank01 .. Rank06
    const int curseRates[] = {0, 0, 15, 15, 15, 0};
    for (int rank = eActorRank::Rank01; rank <= eActorRank::Rank06; ++rank) {
        CActor* dorsel = Doll({1 + rank, 1}, rank);
        const auto& methods = ActorImplOf(*dorsel)->GetMethods();
        // The list has three entries even where a rate is 0: a misfortune she does not use keeps
        // its place, so the entry numbers hold for all six ranks.
        ASSERT_EQ(methods.size(), 3u);
        EXPECT_NE(dynamic_cast<RotationAttack*>(methods[0].get()), nullptr);
        EXPECT_EQ(methods[1]->GetKind(), BadLuckWeakness::kKind);
        EXPECT_EQ(methods[1]->useRate, weaknessRates[rank]) << "rank " << rank;
        EXPECT_EQ(methods[2]->GetKind(), BadLuckCurse::kKind);
        EXPECT_EQ(methods[2]->useRate, curseRates[rank]) << "rank " << rank;
    }
    const CActor* dorsel = Doll({1, 3}, eActorRank::Rank02);
    // Clip 4 runs from cell 32 to 35 and goes on from 0 to 3, while clip 24 stays within 28 to 35;
    // both have eight cells.
    EXPECT_EQ(dorsel->GetClip(4)->cells, (std::vector<std::uint16_t>{32, 33, 34, 35, 0, 1, 2, 3}));
    EXPECT_EQ(dorsel->GetClip(24)->cells, (std::vector<std::uint16_t>{28, 29, 30, 31, 32, 33, 34, 35}));
}

TEST_F(DorselTest, APartnersSpinSweepsAnArcOfEnemiesThatWidensWithItsRank) {
    const TaPoint centre{4, 2};
    std::vector<CActor*> ring;
    // Fills the eight cells around (4, 2) in direction order, so ring[0] is the one to the north
    // and ring[2] the one to the east.
    for (int direction = 0; direction < 8; ++direction) {
        const TaPoint cell{centre.x + kDirectionDx[direction], centre.y + kDirectionDy[direction]};
        // A partner stands east of her: never struck.
        ring.push_back(Place(3, direction == 2 ? Category::Friend : Category::Enemy, cell));
    }
    // The arc is centred on the target to the north. At Rank04 it covers west, north-west, north,
    // north-east and east: five cells less the partner gives 4. At Rank06 it is 8 cells less the
    // partner, which gives 7.
    const struct {
        int rank;
        int category;
        int struck;
    } cases[] = {
        {eActorRank::Rank02, Category::Friend, 1},  // the north one
        {eActorRank::Rank03, Category::Friend, 3},  // north-west, north, north-east
        {eActorRank::Rank04, Category::Friend, 4},  // five cells, the east partner spared
        {eActorRank::Rank06, Category::Friend, 7},  // every enemy around her, each once
        {eActorRank::Rank06, Category::Enemy, 1},   // an enemy strikes as the basic attack does
    };
    for (const auto& c : cases) {
        CActor* dorsel = Doll(centre, c.rank, c.category);
        auto& spin = static_cast<RotationAttack&>(Method(*dorsel, 0));
        spin.Setup(dorsel, ring[0], nullptr);
        // Only collects the targets and strikes no one, so the same ring serves all the cases. A
        // new doll per case starts with a spin that has collected nothing.
        EXPECT_EQ(spin.CollectTargets(dorsel, ring[0]), c.struck) << "rank " << c.rank;
        map->RemoveObject(*dorsel);
    }
}

TEST_F(DorselTest, TheWeakeningLowersThePlayersEquipmentByHerRank) {
    // Both pieces start at +3. Rank02 takes 1 from the weapon (3 − 1 = 2), Rank03 takes 2 from the
    // shield (3 − 2 = 1), and Rank05 takes 4 from both (3 − 4 = −1).
    const struct {
        int rank;
        bool blessedWeapon;
        int weapon;
        int shield;
        const char8_t* line;
    } cases[] = {
        {eActorRank::Rank02, false, 2, 3, u8"攻撃力が1さがった！"},
        {eActorRank::Rank02, true, 3, 3, u8"加護により呪いを退けた！"},
        {eActorRank::Rank03, false, 3, 1, u8"防御力が2さがった！"},
        {eActorRank::Rank05, true, -1, -1, u8"神に見はなされた！"},
        {eActorRank::Rank01, false, 3, 3, nullptr},
    };
    for (const auto& c : cases) {
        CActor* player = ArmedPlayer({2, 2});
        if (c.blessedWeapon) {
            player->Weapon()->SetFlags(ItemFlag::Protected);
        }
        BadLuckWeakness::Apply(player, c.rank);
        EXPECT_EQ(Correction(player->Weapon()), c.weapon) << "rank " << c.rank;
        EXPECT_EQ(Correction(player->Shield()), c.shield) << "rank " << c.rank;
        if (c.line != nullptr) {
            // Asks for at least one such line, not an exact number, because the backlog keeps what
            // earlier cases wrote.
            EXPECT_GT(CountBacklogLines(Utf8(c.line)), 0) << "rank " << c.rank;
        }
        map->RemoveObject(*player);
        map->PlaceObject(8, 3, *player);  // off every straight walk from her
    }
    CActor* guarded = ArmedPlayer({2, 2});
    // The seal is set on a weapon already worn, so the stats are recalculated for it to take
    // effect.
    SetSeals(*guarded->Weapon(), {eOrbType::AntiDeterioration});
    guarded->RecalcStats();
    CActor* dorsel = Doll({3, 2}, eActorRank::Rank04);
    // The guard works at two points: she does not choose such a player as a target, and when the
    // weakening is applied to him anyway, the weapon keeps its +3.
    EXPECT_FALSE(Method(*dorsel, 1).CanTarget(dorsel, guarded)) << "a Rank04 spares a guarded player";
    BadLuckWeakness::Apply(guarded, eActorRank::Rank04);
    EXPECT_EQ(Correction(guarded->Weapon()), 3);
    EXPECT_TRUE(Logged(Utf8(u8"しかし何も起きなかった")));
}

TEST_F(DorselTest, AnApotropaicAmuletTurnsTheMisfortuneAway) {
    CActor* player = ArmedPlayer({2, 2});
    // The amulet is tried against Rank05, the rank that lowers even a blessed weapon, and it still
    // keeps both pieces at +3.
    player->EquipAmulet(&GiveAmulet(*player, {eOrbType::Apotropaic}), true);
    world.random.Queue({20});  // the amulet keeps its kind
    BadLuckWeakness::Apply(player, eActorRank::Rank05);
    EXPECT_EQ(Correction(player->Weapon()), 3);
    EXPECT_EQ(Correction(player->Shield()), 3);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"の加護により厄を退けた！")), 1);
}

TEST_F(DorselTest, TheCurseOnAnEnemySilencesAndWeakensIt) {
    CActor* dorsel = Doll({2, 2}, eActorRank::Rank04);
    CActor* enemy = Place(3, Category::Enemy, {3, 2});
    Use(*dorsel, 2, *enemy);
    // A single use lays all five conditions on the enemy. The player's case in the next test is
    // different: there the curse falls on the bag.
    for (int condition : {C::Silence, C::Soften, C::Weaken, C::Debility, C::Slow}) {
        EXPECT_TRUE(enemy->HasCondition(condition)) << condition;
    }
    EXPECT_GT(CountBacklogLines(Utf8(u8"から厄があふれ出す！")), 0);
    EXPECT_GT(CountBacklogLines(Utf8(u8"を呪った")), 0);
}

TEST_F(DorselTest, TheCurseOnThePlayerCursesItsBagByRank) {
    CActor* player = Place(3, Category::Player, {3, 2});
    IItemImpl& weapon = ItemWorld::Make(eItemCategory::Weapon, 0);
    IItemImpl& shield = ItemWorld::Make(eItemCategory::Shield, 0);
    IItemImpl& drug = ItemWorld::Make(eItemCategory::Drug, 0);
    IItemImpl& blessed = ItemWorld::Make(eItemCategory::Weapon, 0);
    blessed.SetFlags(ItemFlag::Protected);
    // The order of adding matters: the curse takes weapon, shield and drug in this order, and the
    // drug is looked up below as slot 2.
    for (IItemImpl* item : {&weapon, &shield, &drug, &blessed}) {
        player->Inventory().AddItem(item);
    }
    EXPECT_EQ(BadLuckCurse::CursableItems(*player).size(), 3u) << "a blessed item is out of reach";
    // Rank05 curses rank index − 1 = 3 items; draws of 0 keep the bag's order.
    BadLuckCurse::CurseItems(player, eActorRank::Rank05);
    EXPECT_TRUE(weapon.HasFlag(ItemFlag::Cursed));
    EXPECT_TRUE(shield.HasFlag(ItemFlag::Cursed));
    EXPECT_FALSE(blessed.HasFlag(ItemFlag::Cursed));
    // The drug is checked through its slot and not through the old reference, because the curse
    // may put another item in its place. The count of 4 shows that nothing was lost or added.
    const std::vector<IItemImpl*>& bag = player->Inventory().Items();
    ASSERT_EQ(bag.size(), 4u);
    EXPECT_EQ(bag[2]->Category(), eItemCategory::Drug);
    EXPECT_EQ(bag[2]->Kind(), 24) << "the drug turned dangerous";

    // Three items are touched: two pieces of equipment are cursed, and the drug changes its kind,
    // which has a line of its own.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は呪われた！")), 2);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"に変わってしまった！")), 1);
    // Nothing is left for a second curse: weapon and shield are cursed already, the drug has
    // turned and the blessed weapon cannot be reached.
    BadLuckCurse::CurseItems(player, eActorRank::Rank05);
    EXPECT_TRUE(Logged(Utf8(u8"しかし何も起きなかった")));
}

TEST_F(DorselTest, HerSpinTurnsAThrownItemTowardTheNearestActorAQuarterOfTheTimeARank) {
    CActor* dorsel = Doll({4, 2}, eActorRank::Rank04);
    Place(3, Category::Enemy, {7, 2});  // three steps east
    Place(3, Category::Enemy, {4, 1});  // one step north: the nearest
    Place(3, Category::Player, {1, 2});
    auto& doll = static_cast<Dorsel&>(*ActorImplOf(*dorsel));
    // The enemy to the north is one step away, the other enemy and the player three steps each, so
    // nearness decides and not the side.
    EXPECT_EQ(doll.ChooseDeflection(), eDirectionType::North);
    IItemImpl& item = ItemWorld::Make(eItemCategory::Drug, 0);
    CCommandController commands;
    // Rank04 counts as 3, so the chance is 3 × 25 = 75 %. Draws below 75 turn the item aside: 74
    // does, 75 does not.
    world.random.Queue({75});
    EXPECT_FALSE(doll.DeflectThrownItem(commands, item, 5, 0)) << "a draw of 75 misses the 100 − 25 %";
    world.random.Queue({74});
    EXPECT_TRUE(doll.DeflectThrownItem(commands, item, 5, 0));
    CActor* still = Doll({6, 3}, eActorRank::Rank01);
    // Rank01 counts as 0, so the chance is 0 % and even the lowest draw fails.
    world.random.Queue({0});
    EXPECT_FALSE(static_cast<Dorsel&>(*ActorImplOf(*still)).DeflectThrownItem(commands, item, 5, 0));
}

TEST_F(DorselTest, AnItemSheTurnsAsideFliesOnAndStrikesTheNearestActor) {
    CActor* player = Place(3, Category::Player, {1, 2});
    CActor* dorsel = Doll({4, 2}, eActorRank::Rank04);
    CActor* north = Place(3, Category::Enemy, {4, 1});
    IItemImpl& weapon = ItemWorld::Make(eItemCategory::Weapon, 0);
    player->Inventory().AddItem(&weapon);
    world.random.Queue({0});  // she turns it aside
    // Thrown east from (1, 2), the weapon meets her at (4, 2) on the same row. The enemy at (4, 1)
    // is off that path and can be hit only after the turn.
    ASSERT_TRUE(queue.Push(new CThrowAction(player, &weapon, eDirectionType::East, -1, nullptr)));
    PlayQueue(0.01f);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"あらぬ方向に飛んでいってしまった")), 1);
    // Turning the item aside costs her nothing: it does not strike her before it flies on.
    EXPECT_EQ(dorsel->GetStatus().hitPoints, dorsel->GetStatus().maxHitPoints);
    EXPECT_LT(north->GetStatus().hitPoints, north->GetStatus().maxHitPoints) << "the nearest, one step north";
}

TEST_F(DorselTest, AnItemTurnedAsideWithNoActorInReachFliesInARandomDirectionAndLands) {
    Place(3, Category::Player, {8, 3});  // off every straight walk from her
    Doll({4, 2}, eActorRank::Rank04);
    IItemImpl& sword = ItemWorld::Make(eItemCategory::Weapon, 0);
    // Thrown by no one: turned aside, then direction 4 (south) carries it to the wall, and it lands
    // on the floor before it.
    world.random.Queue({0, 4});
    // With no thrower to take the position from, this form is given the starting cell (1, 2)
    // itself.
    ASSERT_TRUE(queue.Push(new CThrowAction(nullptr, &sword, TaPoint{1, 2}, eDirectionType::East, 10)));
    PlayQueue(0.01f);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"あらぬ方向に飛んでいってしまった")), 1);
    // Cell (4, 3) lies one step south of her. The item there has to hold the very sword that was
    // thrown, not a new one of its kind.
    auto* lying = dynamic_cast<CItem*>(map->GetCell(4, 3)->GetOccupant(eGameObjType::Item));
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(lying->Content(), &sword);
}

}  // namespace
