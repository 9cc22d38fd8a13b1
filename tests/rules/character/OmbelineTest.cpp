// The rotten princess on a text-drawn room: whom her rain storm strikes by side, the four of the
// 24 cells that the shuffle leaves dry, and the rain as a leader's barrage of every level.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/behavior/PlayerController.h"
#include "rules/character/Ombeline.h"
#include "rules/character/StormUnbowed.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Two areas of rain side by side, around (4, 4) and (12, 4).
constexpr const char* kRoom =
    "%%%%%%%%%%%%%%%%%%%\n"
    "%.................%\n"
    "%.................%\n"
    "%.................%\n"
    "%.................%\n"
    "%.................%\n"
    "%.................%\n"
    "%.................%\n"
    "%%%%%%%%%%%%%%%%%%%\n";
// The centres are eight columns apart because the first row's actors stay on the map while the
// second row's storm is played.
constexpr TaPoint kWest = {4, 4};
constexpr TaPoint kEast = {12, 4};
// Starting value of every bystander and victim, so any loss at all shows as less than this.
constexpr int kFull = 999;

class OmbelineTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "姫", hp = 200, atk = 30, def = 10 })";
        chunks[eActorType::Ombeline] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 17, 7)});
    }
    // The attack methods are set up again once she is placed, which puts the rain at index 1,
    // where Rain() looks for it.
    CActor* Princess(int category, TaPoint centre) {
        CActor* ombeline = Place(eActorType::Ombeline, category, centre);
        ActorImplOf(*ombeline)->SetupAttackMethods();
        return ombeline;
    }
    // A sturdy actor on the area cell of the index (in the area's own order) around the centre.
    CActor* OnAreaCell(int category, TaPoint centre, std::size_t index) {
        // The index counts in the order the storm itself lists its cells, before any shuffle, and
        // must stay below 24.
        const TaPoint offset = StormUnbowed::AreaOffsets()[index];
        CActor* actor = Place(kOther, category, {centre.x + offset.x, centre.y + offset.y});
        // The maximum is raised and recalculated first, so that 999 already fits under it when the
        // hit points are set.
        actor->SetBaseMaxHitpoint(kFull);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(kFull);
        return actor;
    }
    // Fails loudly on an unexpected method list: at() throws if there is no second method, and the
    // reference cast throws if it is not a StormUnbowed.
    static StormUnbowed& Rain(const CActor& ombeline) {
        return dynamic_cast<StormUnbowed&>(*ActorImplOf(ombeline)->GetMethods().at(1));
    }
};

TEST_F(OmbelineTest, HerRainStrikesTheOtherSideAndNonPlayersAndSparesHerOwn) {
    // Both rows hold all five categories between their spared and struck lists; only the
    // non-player is struck by either side.
    const struct {
        int user;
        TaPoint centre;
        std::vector<int> spared;
        std::vector<int> struck;
    } rows[] = {
        {Category::Friend,
         kWest,
         {Category::Player, Category::Friend},
         {Category::NonPlayer, Category::Enemy, Category::Boss}},
        {Category::Enemy,
         kEast,
         {Category::Enemy, Category::Boss},
         {Category::Player, Category::Friend, Category::NonPlayer}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.user);
        CActor* ombeline = Princess(row.user, row.centre);
        EXPECT_EQ(ActorImplOf(*ombeline)->GetMethods().size(), 2U);
        std::vector<CActor*> spared;
        std::vector<CActor*> struck;
        // Runs on across both lists, so the five actors take area cells 0, 3, 6, 9 and 12. These
        // are different cells, and all come before places 20 to 23, which stay dry when the draws
        // leave the order alone.
        std::size_t cell = 0;
        for (const int category : row.spared) {
            spared.push_back(OnAreaCell(category, row.centre, cell++ * 3));
        }
        for (const int category : row.struck) {
            struck.push_back(OnAreaCell(category, row.centre, cell++ * 3));
        }
        // The action is aimed at one struck actor, yet the checks below expect the whole area to
        // be rained on.
        ASSERT_TRUE(queue.Push(new CAttackAction(ombeline, struck.front(), &Rain(*ombeline))));
        // Hit points may be read only after the queue has been played, since the storm's effect
        // comes with the action.
        PlayQueue(0.01f);
        for (const CActor* actor : spared) {
            EXPECT_EQ(actor->GetStatus().hitPoints, kFull) << "category " << actor->GetStatus().category;
        }
        for (const CActor* actor : struck) {
            EXPECT_LT(actor->GetStatus().hitPoints, kFull) << "category " << actor->GetStatus().category;
        }
    }
    // Counted after both rows, so the figure is one announcement for each of the two storms.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"姫の雨乞「ムルちゃん嵐にも負けず」！")), 2);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"平均")), 2) << "several struck: the average";
}

TEST_F(OmbelineTest, TheFourCellsTheShuffleLeavesLastStayDryAndALoneVictimHasNoAverage) {
    CActor* ombeline = Princess(Category::Enemy, kWest);
    // The first swap sends the northmost cell to place 20 and brings place 20 to the front; every
    // later draw of 0 swaps nothing, so places 20..23 stay dry.
    CActor* north = OnAreaCell(Category::Player, kWest, 0);
    CActor* southWest = OnAreaCell(Category::Player, kWest, 20);
    // Index 23 is the last of the area and is touched by no swap, so it stands for the cells that
    // are dry without having been moved.
    CActor* south = OnAreaCell(Category::Player, kWest, 23);
    // Only the first draw is given; the shuffle takes its later ones from the source's default.
    world.random.Queue({20});
    StormUnbowed& rain = Rain(*ombeline);
    // Runs the three steps by hand instead of through the action queue, so the shuffle in between
    // meets the queued draw directly.
    rain.Setup(ombeline, north, nullptr);
    ASSERT_TRUE(rain.Prepare());
    rain.Execute();
    // Traced through the swap: index 0 goes to place 20 and is dry, index 20 comes to place 0 and
    // is wet, and 23 stays where it was, dry.
    EXPECT_EQ(north->GetStatus().hitPoints, kFull);
    EXPECT_EQ(south->GetStatus().hitPoints, kFull);
    EXPECT_LT(southWest->GetStatus().hitPoints, kFull);
    EXPECT_TRUE(Logged(Utf8(u8"姫の雨乞「ムルちゃん嵐にも負けず」！")));
    // Of the three in the area one was struck, and with a single victim there is nothing to
    // average.
    EXPECT_FALSE(Logged(Utf8(u8"平均")));
}

TEST_F(OmbelineTest, LeadingSheBringsTheRainForEveryBarrageLevelAndOnlyTheCountersFollow) {
    CActor* player = Princess(Category::Player, kWest);
    // Going through the controller is what gives her a leader's list; Princess alone sets up the
    // basic one with a single rain.
    CPlayerController(*player).OnAttackMethodsChanged();
    std::vector<int> kinds;
    for (const auto& method : ActorImplOf(*player)->GetMethods()) {
        kinds.push_back(method->GetKind());
    }
    constexpr int kRain = StormUnbowed::kKind;
    // Also guards the range below, which would run past the end of a list shorter than five.
    ASSERT_EQ(kinds.size(), 7U) << "the strike, four rains and the two counters";
    // Compares the strike and the four rains in order; the last two entries are covered by the
    // count alone.
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + 5),
              (std::vector<int>{0, kRain, kRain, kRain, kRain}));
}

}  // namespace
