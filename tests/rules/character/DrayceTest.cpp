// The reactor on text-drawn halls: blasts feed her by side, her overload by side, the dive's line, its
// landing (a warp when the end cell is taken), a wall beside her, and the capped flight.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/CoreDive.h"
#include "rules/character/CoreOverload.h"
#include "rules/character/Drayce.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Puts the reactor through blasts, her overload and her dive, and compares her status, cell and
// log lines with what stood before. The fixture registers a status script for her, lays out the
// hall and installs the queued behavior actions. The tests place actors, act through Blast or Use,
// and read the outcome after the queue has played. Map, queue and backlog are shared by the passes
// of one test, so each looping test clears its actors off the map and counts its log lines once,
// after the loop.
constexpr int kSturdy = 999;
// A hall (1, 1)–(12, 3) with a pillar at (8, 2).
constexpr const char* kHall =
    "%%%%%%%%%%%%%%\n"
    "%............%\n"
    "%.......%....%\n"
    "%............%\n"
    "%%%%%%%%%%%%%%\n";

class DrayceTest : public CharacterTest {
protected:
    // The name in the record is the one the expected backlog lines start with.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "炉", hp = 200, pow = 8, atk = 50, def = 10 })";
        chunks[eActorType::Drayce] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 12, 3)});
        InstallBehaviorActions(actions);
    }
    // The methods are set up here because the tests fetch them by index straight away, and at()
    // throws on a list that was not filled.
    CActor* Reactor(int category, TaPoint cell) {
        CActor* drayce = Place(eActorType::Drayce, category, cell);
        ActorImplOf(*drayce)->SetupAttackMethods();
        return drayce;
    }
    // The base maximum is raised and recalculated first, so that the 999 set last agrees with the
    // maximum. The dive test then reads a figure below 999 as a hit.
    CActor* Sturdy(int type, int category, TaPoint cell) {
        CActor* actor = Place(type, category, cell);
        actor->SetBaseMaxHitpoint(kSturdy);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(kSturdy);
        return actor;
    }
    // A cast to a reference throws std::bad_cast when the entry is of another type, so a reordered
    // method list stops the test here.
    CoreDive& DiveOf(CActor& drayce) {
        return dynamic_cast<CoreDive&>(*ActorImplOf(drayce)->GetMethods().at(Drayce::kDive));
    }
    // Runs a method either as a queued action or by hand through Setup, Prepare and Execute. A
    // failed ASSERT leaves only this helper, and the calling test goes on to its own expectations.
    void Use(CActor& user, CAttackMethod& method, CActor& target, bool shown) {
        if (shown) {
            ASSERT_TRUE(queue.Push(new CAttackAction(&user, &target, &method)));
        } else {
            method.Setup(&user, &target, nullptr);
            ASSERT_TRUE(method.Prepare());
            method.shown = 0;
            method.Execute();
        }
        // Both routes play the queue, so whatever Execute may have left there is done before the
        // caller reads the status.
        PlayQueue(0.02f);
    }
    // Builds the attack by hand, with no method behind it, and takes it through the two steps of a
    // hit: ResolveAttack fills the result, then ApplyResultToTarget puts it on her.
    void Blast(CActor& drayce, CActor& blaster) {
        AttackInfo info;
        info.attacker = &blaster;
        info.target = &drayce;
        info.hitKind = AttackFixed;
        info.damageKind = DamageBlast;
        info.effectKind = EffectHitPoints;
        info.damage = 50;
        DamageResult result;
        result.attacker = &blaster;
        result.target = &drayce;
        // The result enters as a hit that landed, so only her own rules can turn the 50 damage
        // into something else.
        result.landed = 1;
        drayce.ResolveAttack(info, result);
        CAttackMethod::ApplyResultToTarget(&drayce, result);
        PlayQueue(0.02f);
    }

    QueuedActions actions{queue};
};

TEST_F(DrayceTest, ABlastFeedsAnEnemyTenLevelsAndTwoMaximumPowerAndAPartnerFullPowerAndHitPoints) {
    for (const int category : {Category::Enemy, Category::Friend}) {
        CActor* drayce = Reactor(category, {2, 2});
        CActor* blaster = Sturdy(kOther, Category::Enemy, {5, 2});
        drayce->SetHitpoint(40);
        drayce->SetPower(3);
        drayce->RecalcPower();
        // A copy, not a reference: the status changes in place, and a reference would show the new
        // figures on both sides of the comparison.
        const ActorStatus before = drayce->GetStatus();
        Blast(*drayce, *blaster);
        const ActorStatus& after = drayce->GetStatus();
        if (category == Category::Enemy) {
            EXPECT_EQ(after.level, before.level + 10);
            EXPECT_EQ(after.maxPower, before.maxPower + 2);
            EXPECT_EQ(after.power, after.maxPower);
            // The blast carries 50 and she has 40, so damage taken as usual would have used up her
            // hit points.
            EXPECT_GE(after.hitPoints, 40);
        } else {
            EXPECT_EQ(after.level, before.level);
            EXPECT_EQ(after.maxPower, before.maxPower);
            EXPECT_EQ(after.power, after.maxPower);
            EXPECT_EQ(after.hitPoints, after.maxHitPoints);
        }
        // Both passes use the same two cells, which have to be free again.
        map->RemoveObject(*drayce);
        map->RemoveObject(*blaster);
    }
}

TEST_F(DrayceTest, HerOverloadMakesAPartnerStrongAndGivesAnEnemyPowerAndAttack) {
    for (const int category : {Category::Friend, Category::Enemy}) {
        CActor* drayce = Reactor(category, {2, 2});
        auto& overload = *ActorImplOf(*drayce)->GetMethods().at(Drayce::kOverload);
        EXPECT_EQ(overload.GetKind(), CoreOverload::kKind);
        // CanUse refuses her even though the overload works when it is run directly, as it is just
        // below.
        EXPECT_FALSE(overload.CanUse(drayce));
        const ActorStatus before = drayce->GetStatus();
        // The partner's pass takes the direct route and the enemy's the queued one.
        Use(*drayce, overload, *drayce, category == Category::Enemy);
        const ActorStatus& after = drayce->GetStatus();
        const bool partner = category == Category::Friend;
        EXPECT_EQ(drayce->HasCondition(eConditionType::Strong), partner);
        EXPECT_EQ(after.maxPower, before.maxPower + (partner ? 0 : 1));
        // Integer division drops the remainder: a base attack of 50 gains 10, and so would one of
        // 54.
        EXPECT_EQ(after.baseAttack, before.baseAttack + (partner ? 0 : before.baseAttack / 5));
        map->RemoveObject(*drayce);
    }
    EXPECT_EQ(CountBacklogLines(Utf8(u8"炉の周囲の放射線量が増大した！")), 2);
}

// She starts at (1, 2) and aims at the actor on (3, 2), but the dive runs on along the row to (7,
// 2), the last cell before the pillar. The one at (5, 2) is therefore struck although it stands
// behind the target.
TEST_F(DrayceTest, HerDiveHitsEveryActorOnTheLineAndLandsAtItsEndOrWarpsBesideATakenEnd) {
    struct Case {
        bool shown;
        bool endTaken;
    };
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        CActor* drayce = Reactor(Category::Enemy, {1, 2});
        CActor* near = Sturdy(0, Category::Player, {3, 2});
        CActor* far = Sturdy(0, Category::Friend, {5, 2});
        // An actor of her own side takes the end cell. In the other passes this stays null, which
        // the clean-up loop has to allow for.
        CActor* last = c.endTaken ? Sturdy(kOther, Category::Enemy, {7, 2}) : nullptr;
        CoreDive& dive = DiveOf(*drayce);
        Use(*drayce, dive, *near, c.shown);
        EXPECT_LT(near->GetStatus().hitPoints, kSturdy) << "shown " << c.shown;
        EXPECT_LT(far->GetStatus().hitPoints, kSturdy) << "shown " << c.shown;
        const TaPoint landed = drayce->GetCellPosition();
        if (c.endTaken) {
            EXPECT_EQ(dive.GetLanding().substitute.has_value(), true);
            EXPECT_NE(landed, (TaPoint{7, 2}));
            // The larger of the two offsets is at most 1, and the end cell itself is ruled out
            // above, so she stands on one of its eight neighbours.
            EXPECT_LE(std::max(std::abs(landed.x - 7), std::abs(landed.y - 2)), 1);
        } else {
            EXPECT_EQ(landed, (TaPoint{7, 2})) << "the pillar at (8, 2) ends the line";
        }
        // Her own position and the map's record of occupants must agree: the new cell holds her
        // and the starting cell is empty.
        EXPECT_EQ(map->GetCell(landed.x, landed.y)->GetOccupant(eGameObjType::Actor), drayce);
        EXPECT_EQ(map->GetCell(1, 2)->GetOccupant(eGameObjType::Actor), nullptr);
        for (CActor* actor : {drayce, near, far, last}) {
            if (actor != nullptr) {
                map->RemoveObject(*actor);
            }
        }
    }
    EXPECT_EQ(CountBacklogLines(Utf8(u8"炉の熱核「炉心暴走ダイブ」！")), 3);
}

TEST_F(DrayceTest, ADiveIntoTheWallBesideHerFailsAndALongFlightIsCappedAtSevenTenths) {
    CActor* drayce = Reactor(Category::Enemy, {7, 2});
    CActor* beyond = Sturdy(0, Category::Player, {10, 2});
    CoreDive& dive = DiveOf(*drayce);
    dive.Setup(drayce, beyond, nullptr);
    // She stands at (7, 2) with the pillar on the next cell, so the line towards (10, 2) has no
    // cell to land on and Prepare refuses.
    EXPECT_FALSE(dive.Prepare());
    EXPECT_FLOAT_EQ(CoreDive::FlightRate(600), 1.0f / 3000);
    // At 1/3000 a distance of 600 takes 0.2, but 6000 would take 2, so the rate is lowered until
    // the product equals the longest flight.
    EXPECT_FLOAT_EQ(CoreDive::FlightRate(6000) * 6000, CoreDive::kLongestFlight);
}

}  // namespace
