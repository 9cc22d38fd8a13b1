// The mind reader on a text-drawn room: when her recall fails, which card she recalls from what the
// holder carries, her shown recall, and her dodge of physical hits.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "command/CommandController.h"
#include "item/model/ItemImpl.h"
#include "rules/action/AttackAction.h"
#include "rules/character/Idrene.h"
#include "rules/character/MindReading.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Card = eCardType;

class IdreneTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "読心", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Idrene] = StatusOfEverySide(record);
        return chunks;
    }
    CActor* Reader(int category, TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Idrene, category, cell, rank);
    }
    // Her recall is the second method of the list; at() throws if the list is shorter, while the
    // cast itself checks nothing.
    static MindReading& Recall(const CActor& idrene) {
        return static_cast<MindReading&>(*ActorImplOf(idrene)->GetMethods().at(1));
    }
};

TEST_F(IdreneTest, ALowRankAlwaysFailsABossNeverAndAHarderCardFailsMoreOftenAboveHerRank) {
    struct Case {
        int category;
        int rank;
        int difficulty;
        std::uint32_t draw;
        bool fails;
    };
    // Ranks 0 and 1 fail even at difficulty 0 with a draw of 0, while a boss, or a rank above the
    // difficulty, succeeds even on 99. When rank and difficulty are equal, draws below 50 succeed;
    // each further step of difficulty halves that, 50 to 25 to 12, with the fraction of 12.5
    // dropped.
    const Case cases[] = {
        {Category::Enemy, 0, 0, 0, true},   {Category::Friend, 1, 0, 0, true},
        {Category::Boss, 0, 3, 99, false},  {Category::Enemy, 3, 2, 99, false},
        {Category::Enemy, 2, 2, 49, false}, {Category::Enemy, 2, 2, 50, true},
        {Category::Enemy, 2, 3, 24, false}, {Category::Enemy, 2, 3, 25, true},
        {Category::Enemy, 2, 4, 11, false}, {Category::Enemy, 2, 4, 12, true},
    };
    for (const Case& c : cases) {
        world.random.Queue({c.draw});
        const int before = world.random.draws;
        EXPECT_EQ(MindReading::Fails(c.category, c.rank, c.difficulty), c.fails)
            << "category " << c.category << ", rank " << c.rank << ", difficulty " << c.difficulty;
        // An outcome fixed by rank or category may take no draw; the unused one is thrown away
        // here, or the next case would read it.
        if (world.random.draws == before) {
            world.random.Next();
        }
    }
}

TEST_F(IdreneTest, SheRecallsWhatTheHolderCarriesOrElseACardThatNeedsNotBeCarried) {
    CActor* idrene = Reader(Category::Enemy, {2, 2}, eActorRank::Rank03);
    CActor* player = Place(kOther, Category::Player, {3, 2});
    MindReading& recall = Recall(*idrene);
    struct Case {
        std::vector<std::uint32_t> draws;
        int card;
    };
    // With an empty bag the weighted list holds DimensionConnect alone and the fallback list
    // TrapField, NoonComet, GroundRend, HarvestPorridge, FallingPillars and TorrentFall.
    const Case emptyBag[] = {
        {{4}, Card::DimensionConnect}, {{5, 1}, Card::NoonComet}, {{99, 0}, Card::TrapField}};
    // The first draw goes to the weighted list: 4 still hits DimensionConnect, 5 misses. After a
    // miss the second draw picks from the fallback list, where 0 is TrapField and 1 is NoonComet.
    for (const Case& c : emptyBag) {
        for (const std::uint32_t draw : c.draws) {
            world.random.Queue({draw});
        }
        // The same method object serves every case, so each Setup and Prepare must replace the
        // choice of the case before.
        recall.Setup(idrene, player, nullptr);
        ASSERT_TRUE(recall.Prepare());
        ASSERT_NE(recall.GetChosen(), nullptr);
        EXPECT_EQ(recall.GetChosen()->card, c.card);
        ASSERT_NE(recall.GetCard(), nullptr) << "the recalled card is made";
        EXPECT_EQ(recall.GetCard()->Kind(), c.card);
    }
    // BookOfLight is in neither list named above, so the recall can give it only because the
    // holder now carries it.
    ASSERT_NE(player->Inventory().AddNewItem(Card::BookOfLight, eItemCategory::Card), nullptr);
    world.random.Queue({3});
    recall.Setup(idrene, player, nullptr);
    ASSERT_TRUE(recall.Prepare());
    EXPECT_EQ(recall.GetChosen()->card, Card::BookOfLight);
}

TEST_F(IdreneTest, AShownCardLivesUntilItsPresentationHasPlayedWhateverTheNextRecallChooses) {
    CActor* idrene = Reader(Category::Enemy, {2, 2}, eActorRank::Rank03);
    CActor* player = Place(kOther, Category::Player, {3, 2});
    MindReading& recall = Recall(*idrene);
    CCommandController presentation;
    // The weighted draw misses, and the fallback draw takes TrapField.
    world.random.Queue({99, 0});
    recall.Setup(idrene, player, &presentation);
    ASSERT_TRUE(recall.Prepare());
    const IItemImpl* shownCard = recall.GetCard();
    ASSERT_NE(shownCard, nullptr);
    recall.shown = 1;
    recall.Execute();
    EXPECT_EQ(recall.GetShownCardCount(), 1U);

    world.random.Queue({4});
    recall.Setup(idrene, player, nullptr);
    ASSERT_TRUE(recall.Prepare());
    EXPECT_EQ(recall.GetChosen()->card, Card::DimensionConnect);
    // The comparison of addresses means something because the first card still lives, so the new
    // one cannot have been given its place in memory.
    EXPECT_NE(recall.GetCard(), shownCard);
    EXPECT_EQ(recall.GetShownCardCount(), 1U) << "the next recall keeps the card being shown";

    presentation.Arm();
    // At most 10000 steps of 0.05 s, or 500 s of play, so a presentation that does not end fails
    // the check below instead of hanging the run.
    for (int step = 0; step < 10000 && !presentation.IsFinished(); ++step) {
        presentation.Update(0.05f);
    }
    ASSERT_TRUE(presentation.IsFinished());
    EXPECT_EQ(recall.GetShownCardCount(), 0U) << "released once its presentation has played";
}

// No draw is scripted, since a reader this low fails on rank alone. The card is still chosen and
// named, so both lines are in the log.
TEST_F(IdreneTest, ALowRankReaderShowsHerRecallAndItsFailure) {
    CActor* idrene = Reader(Category::Enemy, {2, 2}, eActorRank::Rank01);
    CActor* player = Place(kOther, Category::Player, {3, 2});
    ASSERT_TRUE(queue.Push(new CAttackAction(idrene, player, &Recall(*idrene))));
    PlayQueue(0.01f);
    EXPECT_TRUE(Logged(Utf8(u8"を想起した"))) << "a card is chosen";
    EXPECT_TRUE(Logged(Utf8(u8"読心は想起に失敗した")));
}

TEST_F(IdreneTest, SheDodgesPhysicalHitsWithTenPercentARankUnlessSilenced) {
    struct Case {
        int rank;
        int damageKind;
        bool silenced;
        std::uint32_t draw;
        bool dodged;
    };
    // The chance is 0 at Rank01 and 50 % at Rank06, so there a draw of 49 dodges and 50 does not.
    // A draw of 0 would pass any chance above zero, so the last three cases show that a skill hit,
    // silence and the lowest rank each rule the dodge out.
    const Case cases[] = {
        {eActorRank::Rank06, DamagePhysical, false, 49, true},
        {eActorRank::Rank06, DamagePhysical, false, 50, false},
        {eActorRank::Rank06, DamageSkill, false, 0, false},
        {eActorRank::Rank06, DamagePhysical, true, 0, false},
        {eActorRank::Rank01, DamagePhysical, false, 0, false},
    };
    CActor* attacker = Place(kOther, Category::Player, {3, 2});
    for (const Case& c : cases) {
        CActor* idrene = Reader(Category::Enemy, {2, 2}, c.rank);
        if (c.silenced) {
            ASSERT_TRUE(idrene->GetConditions().SetCondition(eConditionType::Silence, -1));
        }
        world.random.Queue({c.draw});
        AttackInfo attack;
        attack.attacker = attacker;
        attack.target = idrene;
        attack.damageKind = c.damageKind;
        // Starts as a landed hit for 12; a dodge has to clear both fields of this same object,
        // which OnAttacked changes in place.
        DamageResult result;
        result.landed = 1;
        result.hitPointsLost = 12;
        ActorImplOf(*idrene)->OnAttacked(attack, result);
        EXPECT_EQ(result.landed == 0 && result.hitPointsLost == 0, c.dodged)
            << "rank " << c.rank << ", kind " << c.damageKind << ", silenced " << c.silenced;
        // Frees the cell (2, 2) for the reader of the next case.
        map->RemoveObject(*idrene);
    }
    // One line over all five cases: a hit that is not dodged must not log the dodge.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"読心はこころの目で攻撃を回避した")), 1);
}

}  // namespace
