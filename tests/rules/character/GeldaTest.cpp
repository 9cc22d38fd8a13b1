// The adventurer on text-drawn rooms: her methods by category and rank, the water rule, the water
// guns' lines and puddles, the arm's grab, her catches and her stealth cycle, and her saved counts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "command/CommandController.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/Effect.h"
#include "map/EffectTable.h"
#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PlayerController.h"
#include "rules/character/ArmExtenders.h"
#include "rules/character/Gelda.h"
#include "rules/character/GeldaMissile.h"
#include "rules/character/WaterGuns.h"
#include "rules/items/trap/TrapClasses.h"
#include "rules/items/trap/TrapImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// A long room, 1..14 × 1..3, with a wall at (8, 2), and a pool at 16..17 × 1..3 behind a wall.
constexpr const char* kHall =
    "%%%%%%%%%%%%%%%%%%%\n"
    "%..............%~~%\n"
    "%.......%......%~~%\n"
    "%..............%~~%\n"
    "%%%%%%%%%%%%%%%%%%%\n";

// The fixture supplies the hall, the services her behaviour reads and, on request, real effects.
// Tests either run a method to its end, stop after Prepare to inspect its plan, or watch it frame
// by frame with PlayWatching.
class GeldaTest : public CharacterTest {
protected:
    // The enemy entry is a list of five equal records, while the other categories have one each.
    // Equal numbers everywhere keep a difference between ranks down to the rules under test.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "冒険家", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Gelda] = "Status = { player = " + record + ", friend = " + record +
                                    ", enemy = { " + record + ", " + record + ", " + record + ", " + record +
                                    ", " + record + " }, boss = " + record + " }";
        return chunks;
    }
    // The base comes first because the later lines use the objects it holds. The declared room
    // ends at x 14, so the pool behind the wall lies outside it.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kHall, {MakeRoom(eRoomType::Normal, 1, 1, 14, 3)});
        behaviorServices = std::make_unique<ScopedBehaviorServices>(BehaviorServices{objects.get()});
        InstallParallelItemActions();
    }
    // The queue is emptied before the effects go, so no pending action is left to work with a
    // removed effect. The base is torn down last, as both steps still use what it holds.
    void TearDown() override {
        queue.Clear();
        DropRealEffects();
        CharacterTest::TearDown();
    }
    // She faces east unless told otherwise, so a target placed further along the same row is in
    // her line without more set-up.
    CActor* Adventurer(int category, TaPoint cell, int rank = Rank::Rank01,
                       int facing = eDirectionType::East) {
        CActor* gelda = PlaceRanked(eActorType::Gelda, category, cell, rank);
        gelda->GetStatus().facing = static_cast<std::uint8_t>(facing);
        return gelda;
    }
    // The cast is unchecked, so the actor must carry a Gelda behaviour. One placed as another
    // type, or given a replacement behaviour, must not be passed in.
    Gelda& Impl(CActor& gelda) { return static_cast<Gelda&>(*ActorImplOf(gelda)); }
    // Effects made from now on are real ones, their types kept, until the test ends.
    void UseRealEffects() {
        effectHost = std::make_unique<PlainEffectHost>(*objects);
        // This is a plain pointer to a host that the fixture owns, so it has to be cleared before
        // the host is released.
        classes.effectHost = effectHost.get();
    }
    // Does nothing if real effects were not asked for, which lets TearDown call it after every
    // test.
    void DropRealEffects() {
        if (effectHost == nullptr) {
            return;
        }
        // The host must still be alive to remove its effects, and the shared pointer is cleared
        // before the host is destroyed. In another order that pointer would dangle for a moment.
        effectHost->RemoveEffects();
        classes.effectHost = nullptr;
        effectHost.reset();
    }
    // Plays the attack in frames of 1/240 s (an eighth of the sweep's step), watching after each.
    static constexpr float kFineFrame = 1.0f / 240;
    // The watcher runs after each frame that leaves the queue unfinished; the frame that completes
    // the attack is not shown to it. The limit of 10000 frames, about 42 seconds of play, keeps an
    // attack that does not finish from hanging the test.
    void PlayWatching(CActor& user, CAttackMethod& method, const std::function<void()>& watch,
                      CActor* target = nullptr) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&user, target, &method)));
        for (int frame = 0; frame < 10000 && !queue.Update(kFineFrame); ++frame) {
            watch();
        }
    }
    // The newest effect of the type, or null.
    const CEffect* NewestEffect(int type) const {
        // Walks the whole list and keeps the last match, so "newest" rests on effects being listed
        // in the order they were made.
        const CEffect* newest = nullptr;
        for (IGameObj* object : objects->GetObjects(eGameObjType::Effect)) {
            if (const auto* effect = dynamic_cast<const CEffect*>(object);
                effect && effect->GetEffectType() == type) {
                newest = effect;
            }
        }
        return newest;
    }
    static float Distance(const std::array<float, 2>& a, const std::array<float, 2>& b) {
        return std::hypot(a[0] - b[0], a[1] - b[1]);
    }
    // Gives -1 for a cell without a landform. The cell must lie on the map, since the result of
    // GetCell is used without a check.
    int LandformAt(TaPoint cell) const {
        const IGameObj* feature = map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Landform);
        return feature != nullptr ? map->GetServices().landforms->KindOf(*feature) : -1;
    }

    // Null until UseRealEffects is called, and null again after DropRealEffects.
    std::unique_ptr<PlainEffectHost> effectHost;
};

TEST_F(GeldaTest, HerMethodsFollowHerCategoryAndRank) {
    const struct {
        int category;
        int rank;
        std::vector<int> kinds;
    } rows[] = {
        {Category::Player, Rank::Rank01, {0, 75, 76, 77, 78}},
        {Category::Friend, Rank::Rank04, {0, 75, 76, 79}},
        {Category::Friend, Rank::Rank05, {0, 75, 76, 78, 79}},
        {Category::Enemy, Rank::Rank01, {0, 79}},
        {Category::NonPlayer, Rank::Rank05, {0, 79}},
        {Category::Boss, Rank::Rank01, {0, 75, 76, 78, 79, 271}},
    };
    // The six rows stand at x 1 to 6, which leaves x at 7 for the leader on the middle row. A
    // seventh row would push her onto the wall at (8, 2).
    int x = 1;
    for (const auto& row : rows) {
        CActor* gelda = Adventurer(row.category, {x++, 1}, row.rank);
        EXPECT_EQ(Kinds(*gelda), row.kinds) << "category " << row.category << ", rank " << row.rank;
        EXPECT_NE(gelda->GetClip(Gelda::kMissileClip), nullptr) << "every form has the missile pose";
    }
    CActor* player = Adventurer(Category::Player, {x, 2});
    // Clips are numbered from 0, so a last clip of 60 needs a count of at least 61.
    EXPECT_GE(player->GetClipCount(), 61) << "the leader's clips run to 60";
    CPlayerController(*player).OnAttackMethodsChanged();
    const std::vector<int> kinds = Kinds(*player);
    // Five methods of her own and two counters make seven. If the controller added barrages to a
    // leader who has skills for them, the count would be higher.
    ASSERT_EQ(kinds.size(), 7U) << "her four skills are the barrages, only the two counters follow";
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + 5), (std::vector<int>{0, 75, 76, 77, 78}));
}

TEST_F(GeldaTest, TheMissileIsRatedAndReachesByRank) {
    const struct {
        int rank;
        int useRate;
        int range;
    } rows[] = {{Rank::Rank01, 0, 1}, {Rank::Rank02, 50, 1}, {Rank::Rank03, 30, 2}, {Rank::Rank04, 15, 3}};
    for (const auto& row : rows) {
        // The row in the hall follows from the rank: indices 0 to 3 give y 1, 2, 3 and 1 again.
        // Each actor is removed at the end of its round, so the repeated cell is free.
        CActor* gelda = Adventurer(Category::Enemy, {1, 1 + row.rank % 3}, row.rank);
        GeldaMissile& missile = *Find<GeldaMissile>(*gelda);
        EXPECT_EQ(missile.useRate, row.useRate) << row.rank;
        EXPECT_EQ(missile.range, row.range) << row.rank;
        map->RemoveObject(*gelda);
    }
    CActor* gelda = Adventurer(Category::Enemy, {2, 2}, Rank::Rank04);
    // Three cells from her, which is exactly the range the table gives for Rank04.
    CActor* three = Sturdy(Category::Player, {5, 2});
    Use(*gelda, *Find<GeldaMissile>(*gelda), three);
    EXPECT_TRUE(Logged(Utf8(u8"のミサイル発射！")));
}

TEST_F(GeldaTest, WaterCountsWithinOneCell) {
    // The puddle has to be a real landform, as both the water rule and the map's landform lookup
    // read it. The switch is therefore made before it is created.
    UseRealLandforms();
    ASSERT_NE(map->CreateLandform(eLandformType::Puddle, {3, 3}, RPForce), nullptr);
    // Water counts on the cell itself and on its eight neighbours. The puddle at (3, 3) reaches
    // (4, 2) diagonally but not (5, 1), which is two columns away; the pool starts at x 16, so x
    // 14 is too far. A cell off the map gives false.
    const struct {
        TaPoint cell;
        bool water;
    } rows[] = {
        {{14, 2}, false},  // beside the wall between her and the pool: the pool is two cells away
        {{13, 2}, false}, {{4, 2}, true},  // beside the puddle
        {{3, 3}, true},                    // on it
        {{5, 1}, false},  {{-1, 0}, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Gelda::IsWaterCell(map.get(), row.cell), row.water) << row.cell.x << "," << row.cell.y;
    }
    // The pool itself, through the wall cell beside it.
    EXPECT_TRUE(Gelda::IsWaterCell(map.get(), {15, 2}));

    // She stands diagonally beside the puddle, one of the cells the table above found to be water,
    // so the start of the round gives her both conditions.
    CActor* gelda = Adventurer(Category::Friend, {4, 2});
    Impl(*gelda).OnRoundStart();
    EXPECT_TRUE(gelda->HasCondition(eConditionType::Good));
    EXPECT_TRUE(gelda->HasCondition(eConditionType::Strong));
    EXPECT_TRUE(gelda->GetConditions().IsPermanent(eConditionType::Good)) << "they do not run out";
    // Placing her directly is not a step of her own, so the hook that follows a move is called by
    // hand.
    map->PlaceObject(10, 2, *gelda);
    Impl(*gelda).AfterMove();
    EXPECT_FALSE(gelda->HasCondition(eConditionType::Good)) << "leaving water lifts them";
    EXPECT_FALSE(gelda->HasCondition(eConditionType::Strong));
    // Away from water the rule lifts them whatever gave them, a drug's as much as the water's.
    ASSERT_TRUE(gelda->GetConditions().SetCondition(eConditionType::Strong, 10));
    Impl(*gelda).OnRoundStart();
    EXPECT_FALSE(gelda->HasCondition(eConditionType::Strong)) << "of any origin";
}

TEST_F(GeldaTest, TheWaterGunStopsAtTheWallLeavingPuddlesAndTheSealsLengthenIt) {
    UseRealLandforms();
    CActor* gelda = Adventurer(Category::Player, {2, 2});
    // Ten cells from her, the gun's full range, so the distance alone would let the water reach
    // this foe. Its untouched 999 hit points are thus the wall's doing.
    CActor* behindTheWall = Sturdy(Category::Enemy, {12, 2});
    WaterGun& gun = *Find<WaterGun>(*gelda);
    Use(*gelda, gun);
    EXPECT_EQ(gun.range, 10);
    EXPECT_EQ(behindTheWall->GetStatus().hitPoints, 999) << "the wall at (8, 2) stops the water";
    // The puddles fill every cell between her and the wall, x 3 to 7, though the range would go
    // further.
    for (int x = 3; x <= 7; ++x) {
        EXPECT_EQ(LandformAt({x, 2}), eLandformType::Puddle) << x;
    }
    EXPECT_EQ(LandformAt({8, 2}), -1) << "no puddle on the wall";
    EXPECT_TRUE(Logged(Utf8(u8"は弾幕をはなった")));

    // Two equal orbs make n 2, so the gun's range becomes 11 + 2 = 13 and the spread's 3 + 2 = 5.
    // Without them the gun has 10, not 11, so the formula holds just for an amulet that carries
    // the orb.
    gelda->EquipAmulet(&GiveAmulet(*gelda, {eOrbType::CannonShot, eOrbType::CannonShot}), true);
    // The method is used again before its range is read, so the value checked is the one in force
    // for a shot with the amulet on.
    Use(*gelda, gun);
    EXPECT_EQ(gun.range, 13) << "11 + n";
    EXPECT_TRUE(gun.PassesWalls());
    EXPECT_LT(behindTheWall->GetStatus().hitPoints, 999);

    SpreadWaterGun& spread = *Find<SpreadWaterGun>(*gelda);
    Use(*gelda, spread);
    EXPECT_EQ(spread.range, 5) << "3 + n";
    EXPECT_EQ(spread.GetLines().size(), 8U);
}

// The targets lie in three of the eight directions, one of them two cells off and two adjacent, so
// a missing line or a swapped direction shows up as an unhurt foe or a missing condition.
TEST_F(GeldaTest, TheSpreadFiresEightLinesAndSilencesTheSilencedOne) {
    UseRealLandforms();
    CActor* gelda = Adventurer(Category::Player, {5, 2});
    CActor* east = Sturdy(Category::Enemy, {7, 2});
    CActor* northWest = Sturdy(Category::Enemy, {4, 1});
    // This actor is checked for the condition rather than for damage, as her type is what the
    // silencing depends on here.
    CActor* ismorra = Place(eActorType::Ismorra, Category::Enemy, {5, 3});
    SpreadWaterGun& spread = *Find<SpreadWaterGun>(*gelda);
    Use(*gelda, spread);
    EXPECT_LT(east->GetStatus().hitPoints, 999);
    EXPECT_LT(northWest->GetStatus().hitPoints, 999);
    EXPECT_TRUE(ismorra->HasCondition(eConditionType::Silence));
    EXPECT_EQ(LandformAt({6, 2}), eLandformType::Puddle) << "the cell before the east target";
    EXPECT_TRUE(Logged(Utf8(u8"は飛沫弾幕をはなった！")));
    EXPECT_TRUE(Logged(Utf8(u8"平均")));
}

// The first half plays the whole attack and looks at where the foe ends up. The second stops after
// Prepare, where the arm has already chosen what it grabs and where that will land.
TEST_F(GeldaTest, TheArmPullsAFoeBackToHerAndLeavesAHeavyItemWhereItLies) {
    CActor* gelda = Adventurer(Category::Player, {2, 1});
    CActor* foe = Sturdy(Category::Enemy, {6, 1});
    ArmExtender& arm = *Find<ArmExtender>(*gelda);
    Use(*gelda, arm);
    EXPECT_EQ(foe->GetCellPosition().x, 3) << "pulled to the cell beside her";
    EXPECT_LT(foe->GetStatus().hitPoints, 999);
    EXPECT_TRUE(Logged(Utf8(u8"はびよーんアームをはなった！")));

    IItemImpl& heavy = GiveAmulet(*gelda, {eOrbType::Heavy});
    // The amulet was handed to her bag, so it is taken out before it is placed on the floor;
    // otherwise it would be in two places at once.
    gelda->Inventory().Remove(&heavy);
    ASSERT_NE(map->PlaceItem({5, 3}, &heavy, 0), nullptr);
    gelda->GetStatus().facing = eDirectionType::SouthEast;
    // From (3, 1) a line to the south-east runs through (4, 2) to the item at (5, 3). The foe is
    // moved out to x 10 so that it plays no part.
    map->PlaceObject(3, 1, *gelda);
    map->PlaceObject(10, 1, *foe);
    arm.Setup(gelda, nullptr, nullptr);
    arm.Prepare();
    EXPECT_EQ(arm.GetGrabbed(), map->GetCell(5, 3)->GetOccupant(eGameObjType::Item));
    ASSERT_TRUE(arm.GetLandingCell().has_value());
    // A landing cell equal to the item's own cell is how the plan says that nothing is moved.
    EXPECT_EQ(arm.GetLandingCell()->x, 5) << "a heavy item does not move";
}

TEST_F(GeldaTest, TheArmsSegmentStretchesFromHerToTheHandOutAndBack) {
    UseRealEffects();
    CActor* gelda = Adventurer(Category::Player, {2, 1});
    Sturdy(Category::Enemy, {6, 1});
    // The width of the unstretched picture. Multiplied by the segment's horizontal scale it gives
    // the drawn length, which is compared with the distance from the segment's position to the
    // hand.
    const float segmentLength = FindEffectRow(eEffectType::Geldahand_stretch)->frameWidth;
    float farthest = 0;
    float lastReach = -1;
    // Starts at a value the check would refuse, so the final 0 proves that the watcher saw both
    // effects at least once.
    float angle = -1;
    PlayWatching(*gelda, *Find<ArmExtender>(*gelda), [&] {
        const CEffect* hand = NewestEffect(eEffectType::Geldahand);
        const CEffect* segment = NewestEffect(eEffectType::Geldahand_stretch);
        if (hand == nullptr || segment == nullptr) {
            return;  // not yet out
        }
        const float reach = Distance(hand->GetPixelPosition(), segment->GetPixelPosition());
        // A failed assertion here leaves the watcher for this frame, and the attack plays on.
        ASSERT_NEAR(segment->GetScale()[0] * segmentLength, reach, 1.0f) << "the segment ends at the hand";
        farthest = std::max(farthest, reach);
        lastReach = reach;
        angle = segment->GetRotation();
    });
    // Four cells of 100 pixels make 400. The slack of 8 covers the distance the hand moves between
    // two watched frames.
    EXPECT_NEAR(farthest, 400, 8) << "out to the foe four cells east";
    EXPECT_FLOAT_EQ(angle, 0) << "turned east";
    EXPECT_NEAR(lastReach, 0, 8) << "drawn back in";
}

TEST_F(GeldaTest, TheRollingArmSweepsTheHandRoundHerInStepsOfAThirtiethOfASecond) {
    UseRealEffects();
    CActor* gelda = Adventurer(Category::Player, {5, 2});
    Sturdy(Category::Enemy, {6, 2});
    // The middle of column 5 is 5 × 100 + 50 = 550 pixels; the hand's circle is measured from this
    // point.
    const std::array<float, 2> root{550, 210};
    const float reach = 2.6f * FindEffectRow(eEffectType::Geldahand_stretch)->frameWidth;
    std::vector<std::array<float, 2>> tips;
    std::vector<int> framesHeld;
    PlayWatching(*gelda, *Find<RollingArmExtender>(*gelda), [&] {
        const CEffect* hand = NewestEffect(eEffectType::Geldahand);
        // Frames with the hand off the full circle are skipped, which drops the stretching out
        // before the sweep and the drawing in after it.
        if (hand == nullptr || std::abs(Distance(hand->GetPixelPosition(), root) - reach) > 0.5f) {
            return;
        }
        // The hand rests on the same pixel position during a step, so exact comparison is enough
        // to tell a new step from a held one. The position is compared with the last tip alone,
        // which lets the closing position be added although it equals the first.
        if (tips.empty() || hand->GetPixelPosition() != tips.back()) {
            tips.push_back(hand->GetPixelPosition());
            framesHeld.push_back(0);
        }
        ++framesHeld.back();
    });
    ASSERT_EQ(tips.size(), 19U) << "eighteen steps round and back where it began";
    EXPECT_NEAR(tips.front()[0], root[0] + reach, 0.5f) << "the sweep starts toward her facing, east";
    EXPECT_NEAR(Distance(tips.front(), tips.back()), 0, 0.5f);
    // Eighteen steps share the circle at 20 degrees each. The straight distance between
    // neighbouring tips is twice the radius times the sine of half that angle, and 10 degrees is
    // pi / 18.
    const float stepChord = 2 * reach * std::sin(3.14159265f / 18);
    for (std::size_t step = 1; step < tips.size(); ++step) {
        EXPECT_NEAR(Distance(tips[step - 1], tips[step]), stepChord, 0.5f) << step;
        // At 1/240 s a frame, 1/30 s is 8 frames. The first and last tips are left out, because
        // the hand also passes them while it stretches out and draws in.
        if (step + 1 < tips.size()) {
            EXPECT_NEAR(framesHeld[step], 8, 1) << "each step held 1/30 s: " << step;
        }
    }
}

TEST_F(GeldaTest, HerWornPiecesHideWhileSheShootsOrStretchesAndShowAfter) {
    UseRealLandforms();
    CActor* gelda = Adventurer(Category::Player, {2, 2});
    Sturdy(Category::Enemy, {6, 2});
    CAttackMethod* skills[] = {Find<WaterGun>(*gelda), Find<ArmExtender>(*gelda)};
    for (CAttackMethod* skill : skills) {
        bool hidden = false;
        // The flag latches, so a single frame without the overlay is enough; the check after the
        // loop then asks that the overlay has come back.
        PlayWatching(*gelda, *skill, [&] { hidden = hidden || !gelda->IsEquipmentOverlayShown(); });
        EXPECT_TRUE(hidden) << skill->GetKind();
        EXPECT_TRUE(gelda->IsEquipmentOverlayShown()) << skill->GetKind();
    }
}

TEST_F(GeldaTest, TheRisingMissileIsDrawnBehindHerUntilItClearsHerHead) {
    UseRealEffects();
    CActor* gelda = Adventurer(Category::Friend, {2, 2}, Rank::Rank04);
    CActor* foe = Sturdy(Category::Enemy, {4, 2});
    // The height in pixels from which the rise is measured: row 2 begins at 200, and the missile
    // starts 20 above that.
    const float launchedAt = 2 * 100 - 20;
    int behind = 0;
    int over = 0;
    PlayWatching(
        *gelda, *Find<GeldaMissile>(*gelda),
        [&] {
            const CEffect* rising = nullptr;
            for (IGameObj* object : objects->GetObjects(eGameObjType::Effect)) {
                if (const auto* effect = dynamic_cast<const CEffect*>(object);
                    effect && effect->GetEffectType() == eEffectType::Gelda_NewMissile &&
                    effect->IsPlaying()) {
                    rising = effect;
                    break;
                }
            }
            // Rotation 0 marks the missile on its way up; in any other rotation it is not judged.
            if (rising == nullptr || rising->GetRotation() != 0) {
                return;
            }
            // Pixel heights grow downward, so the rise is the launch height minus the present one.
            // At a height of 60, for instance, it has risen 180 - 60 = 120.
            const float risen = launchedAt - rising->GetPixelPosition()[1];
            if (risen < 120) {
                // A wrong priority costs 1000 and a right one earns 1, so one wrong frame
                // outweighs up to 999 right ones and pulls the sum below zero. Rises from 120 to
                // 136 are left unjudged, as the change of layer falls there.
                behind += rising->GetPriority() == eGameObjPriority::Ground ? 1 : -1000;
            } else if (risen > 136) {
                over += rising->GetPriority() == eGameObjPriority::Top ? 1 : -1000;
            }
        },
        foe);
    // Each sum must be positive, which also fails the test if the missile was not seen in that
    // stretch at all.
    EXPECT_GT(behind, 0);
    EXPECT_GT(over, 0);
}

TEST_F(GeldaTest, TheArmGrabsNothingFromAnUntargetableActor) {
    CActor* gelda = Adventurer(Category::Player, {2, 2});
    CActor* guard = Place(eActorType::Gelda, Category::NonPlayer, {5, 2});
    // A behaviour that changes one answer and inherits the rest, so the arm's refusal can be
    // traced to that answer.
    struct Untargetable final : IActorImpl {
        using IActorImpl::IActorImpl;
        bool IsUntargetable() const override { return true; }
    };
    guard->ReplaceBehavior(std::make_unique<Untargetable>(*guard));
    ArmExtender& arm = *Find<ArmExtender>(*gelda);
    arm.Setup(gelda, nullptr, nullptr);
    arm.Prepare();
    // The arm still stops at the guard's cell, so an actor that cannot be targeted blocks the line
    // without being grabbed.
    EXPECT_EQ(arm.GetGrabbed(), nullptr);
    ASSERT_TRUE(arm.GetReachedCell().has_value());
    EXPECT_EQ(arm.GetReachedCell()->x, 5) << "the arm stops at the guard";
}

TEST_F(GeldaTest, TheArmPassesAHiddenTrapUnlessTheFloorIsLitBreaksAFoundOneAndPullsAnItemToHerFeet) {
    // The trap classes are registered before the traps are made, because the cast below relies on
    // the item being a CTrapImpl.
    RegisterTrapClasses();
    CActor* gelda = Adventurer(Category::Player, {2, 1});
    IItemImpl& hidden = ItemWorld::Make(eItemCategory::Trap, eTrapType::Slow);
    IItemImpl& found = ItemWorld::Make(eItemCategory::Trap, eTrapType::Slow);
    static_cast<CTrapImpl&>(found).SetFound(true);
    IItemImpl& food = ItemWorld::Make(eItemCategory::Food, 0);
    ASSERT_NE(map->PlaceItem({4, 1}, &hidden, 0), nullptr);
    ASSERT_NE(map->PlaceItem({6, 1}, &food, 0), nullptr);
    ArmExtender& arm = *Find<ArmExtender>(*gelda);
    arm.Setup(gelda, nullptr, nullptr);
    // Guards the premise: if the trap counted as found, the arm would have reason to stop at it
    // and the next check would prove nothing.
    ASSERT_TRUE(hidden.IsUndiscoveredTrap());
    arm.Prepare();
    EXPECT_EQ(arm.GetGrabbed(), map->GetCell(6, 1)->GetOccupant(eGameObjType::Item))
        << "past the hidden trap";
    ASSERT_TRUE(arm.GetLandingCell().has_value());
    EXPECT_EQ(arm.GetLandingCell()->x, 2) << "the first cell from her own where it may lie";
    world.floorFlags = 0x08;
    // A second Prepare works out the grab afresh from the changed floor, without another Setup and
    // without moving anything.
    arm.Prepare();
    EXPECT_EQ(arm.GetGrabbed(), map->GetCell(4, 1)->GetOccupant(eGameObjType::Item))
        << "a lit floor shows it";
    // The flag is cleared again so that the attack played next passes the hidden trap and takes
    // the food.
    world.floorFlags = 0;

    // The floor object is looked up while it still lies at x 6, because the watcher follows this
    // same object along the way.
    IGameObj* travelling = map->GetCell(6, 1)->GetOccupant(eGameObjType::Item);
    int framesOnTheWay = 0;
    int framesLifted = 0;
    PlayWatching(*gelda, arm, [&] {
        const float x = travelling->GetPixelPosition()[0];
        // The bounds are exclusive, so an item resting at exactly 600, where column 6 begins, or
        // at 200, where column 2 begins, is not counted as travelling.
        if (x > 200 && x < 600) {
            ++framesOnTheWay;
            framesLifted += travelling->GetPriority() == eGameObjPriority::Top ? 1 : 0;
        }
    });
    EXPECT_GT(framesOnTheWay, 0);
    EXPECT_EQ(framesLifted, framesOnTheWay) << "drawn over the actors all its way";
    const auto* pulled = dynamic_cast<CItem*>(map->GetCell(2, 1)->GetOccupant(eGameObjType::Item));
    ASSERT_NE(pulled, nullptr);
    EXPECT_EQ(pulled->Content(), &food);
    EXPECT_EQ(pulled->GetPriority(), eGameObjPriority::DepthSorted) << "set down among them";
    EXPECT_EQ(map->GetCell(6, 1)->GetOccupant(eGameObjType::Item), nullptr) << "in one place only";

    // The found trap is put down only now, after the pull along the same row, where it would have
    // stood in the arm's way. From (4, 2) a turn to the north-east makes (5, 1) the first cell
    // ahead.
    ASSERT_NE(map->PlaceItem({5, 1}, &found, 0), nullptr);
    map->PlaceObject(4, 2, *gelda);
    gelda->GetStatus().facing = eDirectionType::NorthEast;
    Use(*gelda, arm);
    EXPECT_EQ(map->GetCell(5, 1)->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_TRUE(Logged(Utf8(u8"はアームにより破壊された")));
}

TEST_F(GeldaTest, ARank04EnemyCatchesThreeThrownItemsAndRefusesTheFourth) {
    CActor* player = Place(3, Category::Player, {1, 2});
    CActor* gelda = Adventurer(Category::Enemy, {5, 2}, Rank::Rank04);
    // Read before the first throw, since the catches raise the base attack itself.
    const int attack = gelda->GetStatus().baseAttack;
    for (int n = 0; n < 4; ++n) {
        IItemImpl& sword = ItemWorld::Make(eItemCategory::Weapon, 0);
        player->Inventory().AddItem(&sword);
        ASSERT_TRUE(queue.Push(new CThrowAction(player, &sword, eDirectionType::East, -1, nullptr)));
        // Each throw is played to its end before the next is pushed, so the catch count is up to
        // date when the following sword arrives.
        PlayQueue(0.01f);
    }
    EXPECT_EQ(CountBacklogLines(Utf8(u8"をキャッチした！")), 3) << "max(3, 2) catches";
    EXPECT_EQ(Impl(*gelda).GetCatchCount(), 3);
    // The fourth sword has left the thrower's bag as well; being refused does not send it back.
    EXPECT_EQ(player->Inventory().Items().size(), 0U);
    EXPECT_GT(gelda->GetStatus().baseAttack, attack) << "each catch grows her attack by 1 + 0.25 × 3";

    CCommandController commands;
    IItemImpl& water = ItemWorld::Make(eItemCategory::Drug, eDrugType::NaturalWater);
    // A new foe with all her catches left, so a refusal here comes from the item and not from a
    // used-up count.
    CActor* fresh = Adventurer(Category::Enemy, {8, 3}, Rank::Rank04);
    EXPECT_FALSE(Impl(*fresh).DeflectThrownItem(commands, water, 5, 0)) << "natural water is never caught";
    CActor* partner = Adventurer(Category::Friend, {8, 1}, Rank::Rank04);
    EXPECT_FALSE(Impl(*partner).DeflectThrownItem(commands, water, 5, 0));
}

TEST_F(GeldaTest, ACatchIntoAFullBagLiesAtHerCell) {
    CActor* player = Place(3, Category::Player, {1, 2});
    CActor* gelda = Adventurer(Category::Enemy, {5, 2}, Rank::Rank04);
    // Filling the bag until it reports itself full keeps the test independent of its capacity.
    while (!gelda->Inventory().IsFull()) {
        gelda->Inventory().AddItem(&ItemWorld::Make(eItemCategory::Food, 0));
    }
    IItemImpl& sword = ItemWorld::Make(eItemCategory::Weapon, 0);
    player->Inventory().AddItem(&sword);
    ASSERT_TRUE(queue.Push(new CThrowAction(player, &sword, eDirectionType::East, -1, nullptr)));
    PlayQueue(0.01f);
    // The catch is announced even though the bag has no room; what changes is where the sword ends
    // up.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"をキャッチした！")), 1);
    const auto* lying = dynamic_cast<CItem*>(map->GetCell(5, 2)->GetOccupant(eGameObjType::Item));
    ASSERT_NE(lying, nullptr) << "refused by the bag, it lies at her cell";
    EXPECT_EQ(lying->Content(), &sword);
    EXPECT_EQ(sword.Location(), ItemLocation::Floor);
}

TEST_F(GeldaTest, TheStealthCycleHidesHerAndTheNearPlayerRevealsAnEnemy) {
    CActor* gelda = Adventurer(Category::Enemy, {5, 2}, Rank::Rank02);
    Impl(*gelda).OnAppear();
    EXPECT_TRUE(gelda->HasCondition(eConditionType::Stealth));
    // The player is put on the cell next to her after she has hidden, so the first upkeep already
    // finds him near.
    Place(3, Category::Player, {6, 2});
    // Rank02 has index 1, so she stays hidden for 5 × 1 = 5 upkeeps: four leave the condition in
    // place and the fifth lifts it.
    for (int round = 0; round < 4; ++round) {
        Impl(*gelda).OnUpkeep();
    }
    EXPECT_TRUE(gelda->HasCondition(eConditionType::Stealth)) << "5 × rank index upkeeps first";
    Impl(*gelda).OnUpkeep();
    EXPECT_FALSE(gelda->HasCondition(eConditionType::Stealth));
    // The visible part lasts 5 × (4 − 1) = 15 upkeeps, so fourteen pass without a change and the
    // next one hides her again.
    for (int round = 0; round < 14; ++round) {
        Impl(*gelda).OnUpkeep();
    }
    EXPECT_FALSE(gelda->HasCondition(eConditionType::Stealth));
    Impl(*gelda).OnUpkeep();
    EXPECT_TRUE(gelda->HasCondition(eConditionType::Stealth)) << "hidden again after 5 × (4 − rank index)";

    CActor* boss = Adventurer(Category::Boss, {2, 2}, Rank::Rank02);
    Impl(*boss).OnAppear();
    Place(3, Category::Friend, {2, 1});
    // Twenty upkeeps are as long as the enemy's whole cycle of 5 hidden and 15 visible, with a
    // player-side actor beside the boss throughout.
    for (int round = 0; round < 20; ++round) {
        Impl(*boss).OnUpkeep();
    }
    EXPECT_TRUE(boss->HasCondition(eConditionType::Stealth)) << "a boss is not revealed";
}

TEST_F(GeldaTest, AHostileGeldaSavesHerCountsAndALeaderNothingMore) {
    CActor* player = Place(3, Category::Player, {1, 2});
    CActor* gelda = Adventurer(Category::Enemy, {5, 2}, Rank::Rank04);
    IItemImpl& sword = ItemWorld::Make(eItemCategory::Weapon, 0);
    player->Inventory().AddItem(&sword);
    ASSERT_TRUE(queue.Push(new CThrowAction(player, &sword, eDirectionType::East, -1, nullptr)));
    PlayQueue(0.01f);
    // One catch and one upkeep give the saved record something to carry, so the copy can be told
    // from a newly placed foe.
    Impl(*gelda).OnUpkeep();
    Serializer out;
    Impl(*gelda).Serialize(out);
    // A hostile form writes 4 bytes after the common record, for the catch count and the stealth
    // counter.
    EXPECT_EQ(out.Data().size(), IActorImpl::kRecordSize + 4U);

    CActor* copy = Adventurer(Category::Enemy, {8, 2}, Rank::Rank04);
    Deserializer in(out.Data());
    ASSERT_TRUE(Impl(*copy).Deserialize(in));
    EXPECT_EQ(Impl(*copy).GetCatchCount(), 1);
    EXPECT_EQ(Impl(*copy).GetStealthCounter(), Impl(*gelda).GetStealthCounter());

    // Dropping a single byte cuts into her own counts while the common record stays whole, so it
    // is her part of the reading that has to notice the end.
    std::vector<std::uint8_t> shortRecord(out.Data().begin(), out.Data().end() - 1);
    Deserializer cut(shortRecord);
    EXPECT_FALSE(Impl(*copy).Deserialize(cut)) << "a short record is refused";

    CActor* leader = Adventurer(Category::Player, {10, 2});
    Serializer plain;
    Impl(*leader).Serialize(plain);
    // The player's form writes the common record alone, so the reader must know the category to
    // tell whether the counts follow.
    EXPECT_EQ(plain.Data().size(), static_cast<std::size_t>(IActorImpl::kRecordSize));
}

}  // namespace
