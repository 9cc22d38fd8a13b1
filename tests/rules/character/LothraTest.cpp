// The virus carrier on a text-drawn room: her clouds' rates by rank, and what each cloud gives the
// player, a partner and a foe, shown and unseen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/character/Lothra.h"
#include "rules/character/VirusCloud.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Places in her method list, used both to read the rates and to pick the cloud to spray. They hold
// only while SetupAttackMethods keeps its order; the first test checks the kind at this one.
constexpr int kDebilitation = 1;
constexpr int kFlaccid = 2;

// Supplies one carrier at a time on {2, 2} and a way to use either cloud on a target, in view or
// out of it. The tests read the use rates straight after the methods are set up, and the target's
// conditions after a spray.
class LothraTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "菌", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Lothra] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    // The rank is written before the methods are set up, because the rates depend on it; the other
    // way round they would follow the rank she was placed with.
    CActor* Carrier(int category, int rank) {
        CActor* lothra = Place(eActorType::Lothra, category, {2, 2});
        lothra->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*lothra)->SetupAttackMethods();
        return lothra;
    }
    // A shown spray goes through the common helper. An unseen one is driven by hand, Setup and
    // then Execute, with no command controller.
    void Spray(CActor& user, std::size_t method, CActor& target, bool shown) {
        CAttackMethod& cloud = *ActorImplOf(user)->GetMethods().at(method);
        if (shown) {
            Use(user, cloud, &target);
            return;
        }
        cloud.Setup(&user, &target, nullptr);
        // Cleared after Setup, so that nothing Setup does to the flag can undo it.
        cloud.shown = 0;
        cloud.Execute();
    }
};

TEST_F(LothraTest, SheWeakensOnlyFromRank04AndSlackensLessOftenAtTheTop) {
    const struct {
        int rank;
        int debilitation;
        int flaccid;
    } cases[] = {{eActorRank::Rank01, 0, 10},
                 {eActorRank::Rank03, 0, 15},
                 {eActorRank::Rank04, 20, 10},
                 {eActorRank::Rank05, 25, 5},
                 {eActorRank::Rank06, 25, 5}};
    // The slackening rate does not move one way: it climbs from 10 to 15 at Rank03, then falls to
    // 10 and 5 as the weakening cloud comes in at 20 and 25.
    for (const auto& c : cases) {
        CActor* lothra = Carrier(Category::Enemy, c.rank);
        const auto& methods = ActorImplOf(*lothra)->GetMethods();
        // Guards the unchecked indexing below, which reaches entry 2.
        ASSERT_EQ(methods.size(), 3u);
        EXPECT_EQ(methods[kDebilitation]->GetKind(), Debilitation::kKind);
        EXPECT_EQ(methods[kDebilitation]->useRate, c.debilitation) << "rank " << c.rank;
        EXPECT_EQ(methods[kFlaccid]->useRate, c.flaccid) << "rank " << c.rank;
        map->RemoveObject(*lothra);
    }
}

TEST_F(LothraTest, TheWeakeningVirusDebilitatesThePlayerAndWeakensAndSoftensAnyoneElse) {
    struct Case {
        int userCategory;
        int targetCategory;
        std::size_t method;
        std::vector<int> gained;
        // Conditions that must stay absent, so that a cloud giving the player's effect along with
        // everyone else's would be caught.
        std::vector<int> spared;
    };
    const int debility = eConditionType::Debility;
    const int weaken = eConditionType::Weaken;
    const int soften = eConditionType::Soften;
    const int flaccid = eConditionType::Flaccid;
    // The first three rows use the same cloud; only the target's category decides between debility
    // and the pair of weaken and soften. The last row shows that the other cloud leaves all three
    // out.
    const Case cases[] = {
        {Category::Enemy, Category::Player, kDebilitation, {debility}, {weaken, soften, flaccid}},
        {Category::Enemy, Category::Friend, kDebilitation, {weaken, soften}, {debility, flaccid}},
        {Category::Friend, Category::Enemy, kDebilitation, {weaken, soften}, {debility, flaccid}},
        {Category::Enemy, Category::Player, kFlaccid, {flaccid}, {debility, weaken, soften}},
    };
    for (const Case& c : cases) {
        // Each row runs twice because the conditions must come out the same whether or not the
        // spray is shown.
        for (const bool shown : {true, false}) {
            CActor* lothra = Carrier(c.userCategory, eActorRank::Rank04);
            CActor* target =
                Place(c.targetCategory == Category::Enemy ? kOther : 0, c.targetCategory, {3, 2});
            Spray(*lothra, c.method, *target, shown);
            for (const int condition : c.gained) {
                EXPECT_TRUE(target->HasCondition(condition))
                    << "condition " << condition << " target " << c.targetCategory << " shown " << shown;
            }
            for (const int condition : c.spared) {
                EXPECT_FALSE(target->HasCondition(condition))
                    << "condition " << condition << " target " << c.targetCategory << " shown " << shown;
            }
            map->RemoveObject(*lothra);
            map->RemoveObject(*target);
        }
    }
    // Four rows, each sprayed twice, make 8 lines: 1 × 2 for the slackening cloud and 3 × 2 for
    // the weakening one. Unseen sprays are therefore logged too.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"菌は筋弛緩ウィルスをふりまいた！")), 2);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"菌は衰弱ウィルスをふりまいた！")), 6);
}

}  // namespace
