// The grinning head on a text-drawn room: her beguilement's rate by rank, and the Mochel head it
// makes of the actor beside her, shown and unseen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/character/Pollard.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

class PollardTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "百面相", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Pollard] = StatusOfEverySide(record);
        return chunks;
    }
    CActor* Head(TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Pollard, Category::Enemy, cell, rank);
    }
    // Entry 1 is the Beguilement, which the first test confirms by its kind, and at() throws if it
    // is not there.
    static CAttackMethod& Beguile(CActor& pollard) { return *ActorImplOf(pollard)->GetMethods().at(1); }
};

TEST_F(PollardTest, SheBeguilesOnlyFromRank03) {
    // Rank02 and Rank03 are the two sides of the limit. A rate of 0 does not take the method away:
    // she has two methods at all the ranks listed.
    const std::pair<int, int> rates[] = {
        {Rank::Rank01, 0}, {Rank::Rank02, 0}, {Rank::Rank03, 15}, {Rank::Rank05, 15}, {Rank::Rank06, 15}};
    // One column for each head, as the earlier ones stay in the room.
    int column = 1;
    for (const auto& [rank, rate] : rates) {
        CActor* pollard = Head({column++, 1}, rank);
        ASSERT_EQ(ActorImplOf(*pollard)->GetMethods().size(), 2u);
        EXPECT_EQ(Beguile(*pollard).GetKind(), Beguilement::kKind);
        EXPECT_EQ(Beguile(*pollard).useRate, rate) << "rank " << rank;
    }
}

TEST_F(PollardTest, TheActorBesideHerBecomesAMochelHeadShownOrUnseen) {
    CActor* player = Place(0, Category::Player, {2, 2});
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "unseen");
        // Without this the second pass would find the condition left by the first and prove
        // nothing. On the first pass there is none to remove.
        player->GetConditions().RemoveCondition(eConditionType::Mochel);
        // The first head stays where it is, so the second stands on the player's other side:
        // column 3, then column 1, both next to (2, 2).
        CActor* pollard = Head({shown ? 3 : 1, 2}, Rank::Rank03);
        if (shown) {
            ASSERT_TRUE(queue.Push(new CAttackAction(pollard, player, &Beguile(*pollard))));
            PlayQueue(0.01f);
        } else {
            // The unseen pass drives the method by hand in the order Setup, Prepare, Execute.
            // shown is cleared after Prepare, right before the effect runs.
            CAttackMethod& beguile = Beguile(*pollard);
            beguile.Setup(pollard, player, nullptr);
            ASSERT_TRUE(beguile.Prepare());
            beguile.shown = 0;
            beguile.Execute();
        }
        EXPECT_TRUE(player->HasCondition(eConditionType::Mochel));
        // The count runs over both passes: 1 after the shown one and 2 after the unseen one, so
        // the line is written even when nothing is displayed.
        EXPECT_EQ(CountBacklogLines(Utf8(u8"百面相のポラード化弾幕百面相！")), shown ? 1 : 2);
    }
}

}  // namespace
