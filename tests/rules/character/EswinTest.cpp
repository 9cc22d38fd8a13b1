// The equipment stripper on a text-drawn room: the worn piece her rank reaches and the seals that
// ward her off, a monster's item made out of the rows her rank reaches and only once, and the piece
// leaving its owner before it flies off or, heavy, drops at the owner's feet.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Eswin.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// A monster whose own drops are a waffle (common) and a rainbow waffle (rarity 2).
constexpr int kHoarder = 66;

// Tests the stripping skill at two depths. Two tests call ChooseItem on a skill that was only set
// up, with the random draws fixed and counted, so that rank, seals and drop rows can be checked
// without any action running. The other two queue a whole attack and then look at the equipment
// slot, the bag, the floor and the log. The second pair depends on the item actions installed in
// SetUp, because the knocked-off piece has to travel as part of the played queue.
class EswinTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "剥ぎ取り", hp = 200, atk = 10, def = 10 })";
        std::string ranks = record;
        // The list starts with one record and the loop adds five, which makes the six that ranks 1
        // to 6 need.
        for (int rank = 1; rank < 6; ++rank) {
            ranks += ", " + record;
        }
        chunks[eActorType::Eswin] = "Status = { friend = " + record + ", enemy = { " + ranks + " } }";
        chunks[kHoarder] = R"(Status = { enemy = { { name = "溜め込み", hp = 30, unique_drop_rate = 100,
            ItemDropTable = { { eItemCategory.Food, eFoodType.Waffle, 1 },
                              { eItemCategory.Food, eFoodType.RainbowWaffle, 1, nil, nil, rarity = 2 } } } } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(
            "%%%%%%%%%%%%%%\n"
            "%............%\n"
            "%............%\n"
            "%............%\n"
            "%%%%%%%%%%%%%%\n",
            {MakeRoom(eRoomType::Normal, 1, 1, 12, 3)});
        InstallBehaviorActions(actions);
        InstallParallelItemActions();
    }
    CActor* Stripper(int rank, TaPoint cell, int category = Category::Enemy) {
        return PlaceRanked(eActorType::Eswin, category, cell, rank);
    }
    // Entry 1 is the skill. The cast is unchecked, so the actor passed in has to be an Eswin.
    static StripWeapon& Strip(CActor& eswin) {
        return static_cast<StripWeapon&>(*ActorImplOf(eswin)->GetMethods().at(1));
    }
    // The skill of a stripper of the rank beside the target, set up against it with nothing shown.
    StripWeapon& StripAt(int rank, TaPoint cell, CActor& target) {
        CActor* eswin = Stripper(rank, cell);
        StripWeapon& strip = Strip(*eswin);
        strip.Setup(eswin, &target, nullptr);
        return strip;
    }
    // Plain pointers to the three pieces, handed back so that a test can still identify a piece
    // after it has left the slot and the bag.
    struct Worn {
        IItemImpl* weapon;
        IItemImpl* shield;
        IItemImpl* amulet;
    };
    // Hands over three items and puts them on, so a dressed actor has a bag of three, and of two
    // once a piece is knocked off. The seals go on before the pieces are worn.
    Worn Dress(CActor& actor, std::vector<int> weaponSeals = {}, std::vector<int> amuletSeals = {}) {
        IItemImpl& weapon = Give(actor, eItemCategory::Weapon);
        for (const int seal : weaponSeals) {
            weapon.AppendSeal(seal);
        }
        IItemImpl& shield = Give(actor, eItemCategory::Shield);
        IItemImpl& amulet = GiveAmulet(actor, std::move(amuletSeals));
        actor.EquipWeapon(&weapon, true);
        actor.EquipShield(&shield, true);
        actor.EquipAmulet(&amulet, true);
        return {&weapon, &shield, &amulet};
    }
    // The floor item holding the item, or null when it lies on no cell.
    CItem* LyingItem(const IItemImpl& item) {
        for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
            // Compares the item's address, not its kind, so an equal item dropped in an earlier
            // pass is not mistaken for this one.
            auto* lying = dynamic_cast<CItem*>(object);
            if (lying != nullptr && lying->Content() == &item) {
                return lying;
            }
        }
        return nullptr;
    }

    QueuedActions actions{queue};
};

TEST_F(EswinTest, HerRankDecidesTheWornPieceAndSealsWardHerOff) {
    // The order matters: the values index the array of pieces below, with None pointing at its
    // null entry.
    enum Piece { None, Weapon, Shield, Amulet };
    struct Case {
        const char* name;
        int category;
        int rank;
        std::vector<int> weaponSeals;
        std::vector<int> amuletSeals;
        std::vector<std::uint32_t> draws;
        Piece knocked;
    };
    const std::vector<int> twoSeals = {eOrbType::StrippingRes, eOrbType::StrippingRes};
    // Against the player the first draw decides whether the seals resist and the second picks the
    // piece. One seal resists up to 49 and gives way on 50, while two still hold on 99. The pick
    // counts amulet, shield, weapon, starting at the first piece the rank reaches, so draw 0 means
    // the amulet at Rank04 and the shield at Rank03. A partner has no resisting draw, and Strings
    // on the amulet stops the choice before any draw. A rank that reaches nothing still spends the
    // first one.
    const Case cases[] = {
        {"Rank01 reaches nothing", Category::Player, Rank::Rank01, {}, {}, {50}, None},
        {"Rank06 reaches nothing", Category::Player, Rank::Rank06, {}, {}, {50}, None},
        {"Rank02 the weapon", Category::Player, Rank::Rank02, {}, {}, {0, 0}, Weapon},
        {"Rank03 the shield or the weapon", Category::Player, Rank::Rank03, {}, {}, {0, 0}, Shield},
        {"Rank04 the amulet first", Category::Player, Rank::Rank04, {}, {}, {0, 0}, Amulet},
        {"Rank05 the weapon last", Category::Player, Rank::Rank05, {}, {}, {0, 2}, Weapon},
        {"one seal resists on 49", Category::Player, Rank::Rank02, {eOrbType::StrippingRes}, {}, {49}, None},
        {"one seal gives way on 50",
         Category::Player,
         Rank::Rank02,
         {eOrbType::StrippingRes},
         {},
         {50, 0},
         Weapon},
        {"two seals resist on 99", Category::Player, Rank::Rank02, twoSeals, {}, {99}, None},
        {"a partner's Strings", Category::Friend, Rank::Rank04, {}, {eOrbType::Strings}, {}, None},
        {"a partner without", Category::Friend, Rank::Rank04, {}, {}, {2}, Weapon},
    };
    // The eleven rows take columns 1 to 11, and the room has twelve.
    int column = 1;
    for (const Case& c : cases) {
        CActor* target = Place(0, c.category, {column, 1});
        const Worn worn = Dress(*target, c.weaponSeals, c.amuletSeals);
        StripWeapon& strip = StripAt(c.rank, {column, 2}, *target);
        // Queued only after both actors are placed and dressed, so that nothing done on the way
        // can use up a draw meant for the choice.
        for (const std::uint32_t draw : c.draws) {
            world.random.Queue({draw});
        }
        const int drawsBefore = world.random.draws;
        IItemImpl* chosen = strip.ChooseItem(*target);
        IItemImpl* const pieces[] = {nullptr, worn.weapon, worn.shield, worn.amulet};
        EXPECT_EQ(chosen, pieces[c.knocked]) << c.name;
        // The number of draws is checked as well as the piece. A draw too many or too few would
        // shift the queue for the next row.
        EXPECT_EQ(world.random.draws - drawsBefore, static_cast<int>(c.draws.size())) << c.name;
        ++column;
    }
}

TEST_F(EswinTest, AMonsterLosesAnItemOfTheRowsHerRankReachesOnlyOnce) {
    // The last field of a row is its rarity, which the rank is measured against: 0 for the waffle,
    // 1 for the big one, 2 for the rainbow one.
    world.dropTables[SpawnItems] = {
        {1, eItemCategory::Food, eFoodType::Waffle, 0, 0, 0, 0, 0},
        {1, eItemCategory::Food, eFoodType::BigWaffle, 0, 0, 0, 0, 1},
        {1, eItemCategory::Food, eFoodType::RainbowWaffle, 0, 0, 0, 0, 2},
    };
    struct Case {
        const char* name;
        int type;
        int rank;
        std::vector<std::uint32_t> draws;
        int kind;
    };
    // Draw 10 passes over the own drops, 9 turns to them; the next draw picks among the rows the
    // rank reaches (none is drawn for a lone row).
    const Case cases[] = {
        {"Rank01 the common rows", 3, Rank::Rank01, {10}, eFoodType::Waffle},
        {"Rank03 rarity 1", 3, Rank::Rank03, {10, 1}, eFoodType::BigWaffle},
        {"Rank04 rarity 2", 3, Rank::Rank04, {10, 2}, eFoodType::RainbowWaffle},
        {"Rank01 its own common drop", kHoarder, Rank::Rank01, {9, 0}, eFoodType::Waffle},
        {"Rank04 its own rare drop", kHoarder, Rank::Rank04, {9, 1}, eFoodType::RainbowWaffle},
    };
    int column = 1;
    for (const Case& c : cases) {
        CActor* monster = Place(c.type, Category::Enemy, {column, 1});
        StripWeapon& strip = StripAt(c.rank, {column, 2}, *monster);
        for (const std::uint32_t draw : c.draws) {
            world.random.Queue({draw});
        }
        // Has to be asked before ChooseItem, because a successful choice changes the answer.
        ASSERT_TRUE(strip.CanTarget(strip.GetUser(), monster)) << c.name;
        const int drawsBefore = world.random.draws;
        IItemImpl* item = strip.ChooseItem(*monster);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->Kind(), c.kind) << c.name;
        // Rank01 spends one draw on the spawn table but two on the hoarder's own drops, where the
        // row is drawn even though only the common one is expected.
        EXPECT_EQ(world.random.draws - drawsBefore, static_cast<int>(c.draws.size())) << c.name;
        // ChooseItem is not a mere query: once it has made an item, the same monster is no longer
        // a target and a second call gives null.
        EXPECT_FALSE(strip.CanTarget(strip.GetUser(), monster)) << c.name << ": once only";
        EXPECT_EQ(strip.ChooseItem(*monster), nullptr) << c.name << ": once only";
        ++column;
    }

    // The table now holds a single row of rarity 2, beyond Rank02. The choice comes back null, and
    // a null choice does not use the monster up.
    world.dropTables[SpawnItems] = {{1, eItemCategory::Food, eFoodType::RainbowWaffle, 0, 0, 0, 0, 2}};
    CActor* monster = Place(3, Category::Enemy, {8, 1});
    StripWeapon& strip = StripAt(Rank::Rank02, {8, 2}, *monster);
    EXPECT_EQ(strip.ChooseItem(*monster), nullptr) << "no row within her reach";
    EXPECT_TRUE(strip.CanTarget(strip.GetUser(), monster)) << "nothing lost, still a target";
    CActor* player = Place(0, Category::Player, {7, 3});
    // The flag is set by hand on the player and the skill may still target them, so having been
    // stripped rules out monsters only.
    player->GetStatus().stateFlags |= ActorStripped;
    EXPECT_TRUE(strip.CanTarget(strip.GetUser(), player)) << "the party is always a target";
}

TEST_F(EswinTest, AKnockedOffPieceLeavesItsOwnerThenFliesOrDropsAtTheFeetWhenHeavy) {
    struct Case {
        const char* name;
        std::vector<int> seals;
        const char8_t* line;
        bool flies;
    };
    const Case cases[] = {
        {"a light weapon flies", {}, u8"を弾き飛ばされた！", true},
        {"a WeightUp weapon drops", {eOrbType::WeightUp}, u8"足元に落としてしまった！", false},
    };
    int row = 1;
    for (const Case& c : cases) {
        // The stripper stands to the west of the player, so the piece is knocked towards the east.
        CActor* player = Place(0, Category::Player, {2, row});
        const Worn worn = Dress(*player, c.seals);
        CActor* eswin = Stripper(Rank::Rank02, {1, row});
        // The first 0 is the resisting draw, which no StrippingRes seal answers, and the second
        // picks the weapon, the one piece Rank02 reaches.
        world.random.Queue({0, 0});
        ASSERT_TRUE(queue.Push(new CAttackAction(eswin, player, &Strip(*eswin))));
        PlayQueue(0.01f);
        EXPECT_TRUE(Logged(Utf8(u8"剥ぎ取りは勇者に装備弾きをした！"))) << c.name;
        EXPECT_TRUE(Logged(Utf8(c.line))) << c.name;
        EXPECT_EQ(player->GetEquipment(SlotWeapon), nullptr) << c.name;
        // Emptying the slot is not enough: the weapon must be gone from the bag too, or it would
        // be there and on the floor at once.
        EXPECT_EQ(player->Inventory().Items().size(), 2u) << c.name << ": out of the bag";
        const CItem* lying = LyingItem(*worn.weapon);
        ASSERT_NE(lying, nullptr) << c.name;
        // The owner stands at column 2, so a piece dropped at the feet stays at 3 or below. Ten
        // cells of flight end at 12 at the furthest, the last floor column.
        EXPECT_EQ(lying->GetCellPosition().x > 3, c.flies) << c.name << ": flies east, 10 cells at most";
        // The second pass moves to row 3, since the actors of the first are still standing in row
        // 1.
        row += 2;
    }
}

TEST_F(EswinTest, NothingKnockedOffLeavesTheItemsSafe) {
    CActor* player = Place(0, Category::Player, {3, 2});
    Dress(*player);
    // Rank01 reaches no worn piece, so the outcome does not hang on chance and no draws are
    // queued.
    CActor* eswin = Stripper(Rank::Rank01, {2, 2});
    ASSERT_TRUE(queue.Push(new CAttackAction(eswin, player, &Strip(*eswin))));
    PlayQueue(0.01f);
    EXPECT_TRUE(Logged(Utf8(u8"しかしアイテムは無事だった")));
    EXPECT_NE(player->GetEquipment(SlotWeapon), nullptr);
    // All three pieces are still in the bag, as Dress left them.
    EXPECT_EQ(player->Inventory().Items().size(), 3u);
}

}  // namespace
