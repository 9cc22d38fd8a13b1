// Run scores, the result message and the route rankings.
#include <gtest/gtest.h>

#include <string>

#include "dungeon/route/ResultRecord.h"
#include "dungeon/route/RouteRankings.h"
#include "dungeon/route/RunScore.h"
#include "support/ItemFixtures.h"

namespace {

// A result kind of 1 marks a cleared run, while the defeat cases below set 0. Kills, items and
// partners keep their defaults and have to be set on the returned value.
RunScoreInput Clear(int floors, std::uint64_t seconds, std::uint32_t turns, std::uint32_t money = 0) {
    RunScoreInput run;
    run.resultKind = 1;
    run.floors = floors;
    run.playSeconds = seconds;
    run.turns = turns;
    run.money = money;
    return run;
}

struct ScoreCase {
    const char* what;
    RunScoreInput run;
    std::int32_t score;
};

// The floor term is 5000 for each floor after the first: 3 floors give 10000, 4 give 15000 and 10
// give 45000, while a single floor gives nothing. The last row has 2 floors, so its 5000 is the
// floor term alone and the money of 5000 adds nothing to it.
TEST(RunScore, WorkedExamples) {
    RunScoreInput defeat;
    defeat.resultKind = 0;
    defeat.floors = 1;
    RunScoreInput kills = defeat;
    kills.floors = 3;
    kills.playerKills = 4;
    kills.partnerKills = 2;
    RunScoreInput carried = Clear(1, 1000, 1000);
    // The first item counts at its full value of 300. The second is a container, so its own 999 is
    // ignored and its contents give 100 / 4 = 25 and 7 / 4 = 1, with the fraction dropped.
    carried.items = {{300, false, {}}, {999, true, {100, 7}}};
    RunScoreInput party = Clear(4, 10000, 10000);
    party.partners = 2;
    party.partnersAlive = 1;
    party.partnersJoined = 1;
    const ScoreCase cases[] = {
        {"a defeat on the first floor with no kills", defeat, 0},
        {"floors and kills", kills, 10000 + 200 + 200},
        // F = 10: 300 s and 1000 turns are both a quarter of the par.
        {"a fast clear", Clear(10, 300, 1000), 45000 + 2000000 + 1000000},
        {"a time ratio of exactly 1", Clear(1, 120, 1000), 50000 + 0 + 1000000},
        {"money 100,000", Clear(1, 1000, 1000, 100000), 1110000},
        {"money 1,000,000", Clear(1, 1000, 1000, 1000000), 1200100},
        // A container adds a quarter of what it holds, itself nothing.
        {"carried items", carried, 1000000 + 300 + 25 + 1},
        // w = 10 + 25 = 35, f = 1.15² × 1 × 4 / 66 = 0.08015…: 2.8 truncated.
        {"the party", party, 15000 + 1000000 + 2},
        {"turns of 0 earn no clear bonus", Clear(2, 10, 0, 5000), 5000},
    };
    for (const ScoreCase& c : cases) {
        EXPECT_EQ(ComputeRunScore(c.run), c.score) << c.what;
    }
}

// A regression guard: the sum passed 32 bits and wrapped into a small or negative score.
TEST(RunScore, AHugeSumSaturates) {
    // Each of the two items is worth more than a signed 32-bit score can hold, so the sum has to
    // be formed in a wider type and held to 2147483647 before it is narrowed.
    RunScoreInput run = Clear(30000, 1, 1, 999999999);
    run.items = {{4000000000LL, false, {}}, {4000000000LL, false, {}}};
    run.playerKills = 999999999;
    EXPECT_EQ(ComputeRunScore(run), 2147483647);
}

ResultRecord Scored(int route, std::uint32_t score) {
    ResultRecord record;
    record.route = static_cast<std::int16_t>(route);
    record.score = score;
    return record;
}

TEST(RouteRankings, TheListGrowsAndANewRecordRanksAboveAnEqualOne) {
    RouteRankings rankings;
    rankings.Insert(Scored(1, 0), 3);
    ASSERT_EQ(rankings.Count(), 3);
    const RouteRankings::Ranking& route = *rankings.Find(1);
    // A score of 0 still takes first place ahead of the empty records.
    EXPECT_EQ(route[0].route, 1);
    EXPECT_EQ(route[9].route, -1);  // the last empty record dropped out, the others stay empty

    rankings.Insert(Scored(1, 500), 3);
    // After this insert the order is 500 with loads 7, the older 500, then the 0; loads is what
    // tells the two equal records apart.
    ResultRecord tie = Scored(1, 500);
    tie.loads = 7;
    rankings.Insert(tie, 3);
    EXPECT_EQ(route[0].loads, 7u);
    EXPECT_EQ(route[1].score, 500u);
    EXPECT_EQ(route[2].score, 0u);
    EXPECT_EQ(rankings.Find(0)->at(0).route, -1);
}

TEST(RouteRankings, TenBetterScoresKeepANewRecordOut) {
    RouteRankings rankings;
    // The scores rise from 100 to 109, so each record goes in at the top and the ten places end up
    // full, with 100 in the last one. The 99 then finds no place.
    for (int i = 0; i < 10; ++i) {
        rankings.Insert(Scored(0, 100 + i), 1);
    }
    rankings.Insert(Scored(0, 99), 1);
    EXPECT_EQ(rankings.Find(0)->at(0).score, 109u);
    EXPECT_EQ(rankings.Find(0)->at(9).score, 100u);
}

TEST(RouteRankings, TheBaseAndRoutesOutsideTheListAreNeverRanked) {
    RouteRankings rankings;
    rankings.Insert(Scored(-1, 1000), 2);
    // With a route count of 2 the valid routes are 0 and 1, so 2 is the first index past the end.
    rankings.Insert(Scored(2, 1000), 2);
    EXPECT_EQ(rankings.Find(0)->at(0).route, -1);
    EXPECT_EQ(rankings.Find(1)->at(0).route, -1);
    EXPECT_EQ(rankings.Find(2), nullptr);
}

// Orb names come from the built item catalogue.
class ResultMessageTest : public ItemWorld {
protected:
    RunEnd Ended(int kind, int index, const char* killer = "", const char* attack = "") {
        RunEnd run;
        run.routeName = "R";
        run.floorPrefix = "B";
        run.score.floors = 3;
        run.cause = {kind, index, killer, attack};
        return run;
    }
};

TEST_F(ResultMessageTest, EachOutcomeAndCauseHasItsFormat) {
    struct Case {
        int outcome;
        RunEnd run;
        const char* text;
    };
    RunEnd cleared = Ended(0, 0);
    cleared.clearMessage = "clear";
    // Outcomes 1, 2 and 3 decide the text by themselves, while 0 and -1 go on to the cause. Some
    // kinds also depend on the index or the attack name: kind 7 with index 12 names the attack A,
    // gives the general text when the attack is empty, and with index 387 gives an empty message.
    const Case cases[] = {
        {1, cleared, "clear"},
        {2, Ended(0, 0), "RのB3階にて\n先に進むことをあきらめた"},
        {3, Ended(0, 0), "RのB3階にて\nアッシュクーム神社に引き返した"},
        {0, Ended(2, 0, "K"), "RのB3階にて\nKの攻撃でたおれた"},
        {0, Ended(4, 9, "K", "A"), "RのB3階にて\nKのAで、たおれた"},
        {0, Ended(5, 9, "", "A"), "RのB3階にて\nAの効果でたおれた"},
        {0, Ended(4, 0, "K"), "RのB3階にて\nKの攻撃でたおれた"},
        {-1, Ended(7, 12, "", "A"), "RのB3階にて\nAの効果でたおれた"},
        {0, Ended(7, 12), "RのB3階にて\nやむを得ない事情によりたおれた"},
        {0, Ended(7, 387, "", "A"), ""},
        {0, Ended(13, 0), "RのB3階にて、\nハラペコでたおれた"},
        {0, Ended(14, 0), "RのB3階にて\n衰弱しきってたおれた"},
        {0, Ended(15, 1), "RのB3階にて\n時間切れでたおれた。"},
        {0, Ended(15, 0), "RのB3階にて\nやむを得ない事情によりたおれた"},
        {0, Ended(99, 0), "RのB3階にて\nやむを得ない事情によりたおれた"},
        // An orb kind outside the catalogue names no orb.
        {0, Ended(16, 282), "RのB3階にて\nやむを得ない事情によりたおれた"},
        {0, Ended(16, -1), "RのB3階にて\nやむを得ない事情によりたおれた"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildResultMessage(c.outcome, c.run), c.text)
            << c.run.cause.kind << " " << c.run.cause.index;
    }
    // The orb's name comes from the catalogue, so just the fixed end of the sentence is compared.
    const std::string orb = BuildResultMessage(0, Ended(16, 0));
    EXPECT_NE(orb.find("の効果でたおれた"), std::string::npos) << orb;
}

TEST_F(ResultMessageTest, ALongMessageIsCutOnAWholeCharacter) {
    RunEnd run = Ended(2, 0);
    run.routeName = std::string(250, 'a');  // the two-byte の then ends at bytes 251..252
    run.floorPrefix = "\x82\xa0\x82\xa0";   // あ あ: the second would end at byte 256
    // In Shift_JIS bytes, 250 letters, two for の and two for the first あ make 254. The second あ
    // would fill bytes 255 and 256, and it is dropped whole instead of leaving half a character.
    const std::string message = BuildResultMessage(2, run);
    EXPECT_EQ(message.size(), 254u);
    EXPECT_EQ(message.substr(250), "\x82\xcc\x82\xa0");
}

// A run of 41 turns is recorded as 42, and 40 partners are cut to 32. partnersJoined is held to
// the partner count: 5 stays 5 beside 32 partners but becomes 2 once the list has 2.
TEST(ResultRecord, BuildKeepsTheRunsCountsWithinTheirFields) {
    RunEnd run;
    run.routeIndex = 0;
    run.score.floors = 2;
    run.score.turns = 41;
    run.score.partnersJoined = 5;
    run.partners.resize(40);
    run.skinDive = true;
    ResultRecord record;
    record.Build(2, run);
    EXPECT_EQ(record.turns, 42u);
    EXPECT_EQ(record.partners.size(), 32u);
    EXPECT_EQ(record.partnersJoined, 5);
    EXPECT_EQ(record.solo, 1);
    EXPECT_EQ(record.constant, 0x20000u);
    EXPECT_EQ(record.score, 5000u);
    run.partners.resize(2);
    record.Build(2, run);
    EXPECT_EQ(record.partnersJoined, 2);
}

}  // namespace
