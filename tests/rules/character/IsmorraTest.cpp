// The magician and her assistant on a text-drawn room: their method lists, the warp healing, the
// assistant's fusion decision and the fusion itself, the chant by rank and fusion level, the great
// explosion's numbers (saturating at high levels), its hits and fires, the hits on a fused or
// weakened magician, the deaths that set either off, and their save bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "command/CommandController.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/Room.h"
#include "persist/Serializer.h"
#include "rules/action/ActionType.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/GrandExplosion.h"
#include "rules/character/Imbrel.h"
#include "rules/character/Ismorra.h"
#include "rules/character/IsmorraSkills.h"
#include "rules/character/SelfDestruct.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BattleFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;

// One room 1..13 × 1..5.
constexpr const char* kRoom =
    "%%%%%%%%%%%%%%%\n"
    "%.............%\n"
    "%.............%\n"
    "%.............%\n"
    "%.............%\n"
    "%.............%\n"
    "%%%%%%%%%%%%%%%\n";

// Attacks and actions the behaviours ask for are recorded in actions, and deaths and reactions in
// turnOrder, so a test reads what was requested and then carries it out by hand where it needs the
// effect.
class IsmorraTest : public BattleTest {
protected:
    // Friend holds a single record, while enemy and boss each hold a list, here of one entry. The
    // magician's 60 hit points are what a fusion fills her up to later.
    std::map<int, std::string> Chunks() const override {
        auto chunks = BattleTest::Chunks();
        chunks[eActorType::Ismorra] = R"(Status = {
            friend = { name = "魔女", hp = 60, atk = 10, def = 10 },
            enemy = { { name = "魔女", hp = 60, atk = 10, def = 10 } },
            boss = { { name = "魔女", hp = 60, atk = 10, def = 10 } } })";
        chunks[eActorType::Imbrel] = R"(Status = {
            friend = { name = "助手", hp = 40, atk = 5, def = 5 },
            enemy = { { name = "助手", hp = 40, atk = 5, def = 5 } },
            boss = { { name = "助手", hp = 40, atk = 5, def = 5 } } })";
        return chunks;
    }
    // The services take a pointer to the base fixture's objects, so they are made after its SetUp
    // and released before its TearDown.
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 13, 5)});
        services = std::make_unique<ScopedBehaviorServices>(BehaviorServices{objects.get(), &actions});
        SetCurrentTurnOrder(turnOrder);
    }
    void TearDown() override {
        services.reset();
        BattleTest::TearDown();
    }
    // The rank is written before the method list is built, because rates and ranges in the list
    // depend on it. The actor also goes to the end of world.actors, where tests pick up the
    // assistant that Fuse has just made.
    CActor* Put(int type, int category, TaPoint cell, int rank = eActorRank::Rank01) {
        CActor* actor = Place(type, category, cell);
        actor->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*actor)->SetupAttackMethods();
        world.actors.push_back(actor);
        return actor;
    }
    static void SetHitPoints(CActor& actor, int current, int maximum) {
        actor.GetStatus().maxHitPoints = static_cast<std::uint16_t>(maximum);
        actor.GetStatus().hitPoints = static_cast<std::uint16_t>(current);
    }
    static Ismorra& Magician(CActor& actor) { return *AsIsmorra(actor); }
    // For an actor of another type the cast gives null and the dereference is undefined, so
    // callers pass an Imbrel only.
    static Imbrel& Assistant(CActor& actor) { return *dynamic_cast<Imbrel*>(ActorImplOf(actor)); }
    static std::vector<int> Kinds(const CActor& actor) {
        std::vector<int> kinds;
        for (const auto& method : ActorImplOf(actor)->GetMethods()) {
            kinds.push_back(method->GetKind());
        }
        return kinds;
    }
    // Runs a method without a picture: no command controller is given, so its effects are there
    // when Execute returns. A refused Prepare stops it before Execute, and the target may be null
    // for methods that search for their own.
    static bool RunHidden(CAttackMethod& method, CActor& user, IGameObj* target) {
        method.shown = 0;
        method.Setup(&user, target, nullptr);
        if (!method.Prepare()) {
            return false;
        }
        method.Execute();
        return true;
    }
    // A hit-point hit of the kind on the actor, as the actor's behaviour sees it before it is applied.
    static DamageResult Hit(CActor& target, int damage, int damageKind = DamagePhysical,
                            IGameObj* attacker = nullptr) {
        // The attack id keeps its default, which the test of the pair's deaths relies on and then
        // changes by hand.
        DamageResult result;
        result.landed = 1;
        result.target = &target;
        result.attacker = attacker;
        result.hitPointsLost = damage;
        result.info.damageKind = damageKind;
        result.info.effectKind = EffectHitPoints;
        result.info.attacker = attacker;
        // The behaviour alters the result in place, and the altered result goes back to the
        // caller. The helper itself subtracts nothing from the actor, so successive hits start
        // from the same hit points.
        ActorImplOf(target)->OnAttacked(result.info, result);
        return result;
    }
    // Fuses an assistant of the magician's category into her, hidden.
    void Fuse(CActor& ismorra) {
        // The corner cell can serve one fusion after another, because a fused assistant leaves the
        // map before the next is put there.
        CActor* imbrel = Put(eActorType::Imbrel, ismorra.GetStatus().category, {13, 5});
        ASSERT_TRUE(RunHidden(*ActorImplOf(*imbrel)->GetMethods()[Imbrel::kFusionMethod], *imbrel, &ismorra));
    }

    RecordingBehaviorActions actions;
    RecordingTurnOrder turnOrder;
    std::unique_ptr<ScopedBehaviorServices> services;
};

TEST_F(IsmorraTest, TheirMethodListsAndReachesFollowRankAndCategory) {
    // The healing range is twice the rank plus one: 3 at Rank01, 7 at Rank03, 11 at Rank05, 13 at
    // Rank06. The magic rate follows the category as well: a friend of Rank06 gets 5, while an
    // enemy of Rank05 gets 25.
    const struct {
        int category;
        int rank;
        int magicRate;
        int healRange;
    } cases[] = {
        {Category::Enemy, eActorRank::Rank01, 0, 3},
        {Category::Enemy, eActorRank::Rank05, 25, 11},
        {Category::Boss, eActorRank::Rank03, 10, 7},
        {Category::Friend, eActorRank::Rank06, 5, 13},
    };
    int x = 1;
    for (const auto& c : cases) {
        CActor* ismorra = Put(eActorType::Ismorra, c.category, {x, 1}, c.rank);
        CActor* imbrel = Put(eActorType::Imbrel, c.category, {x++, 3}, c.rank);
        // The order of the kinds matters as much as the kinds, since the method constants of both
        // classes are positions in these lists.
        EXPECT_EQ(Kinds(*ismorra), (std::vector<int>{0, 89, 90, 93, 94}));
        EXPECT_EQ(Kinds(*imbrel), (std::vector<int>{0, 181, 182}));
        EXPECT_EQ(ActorImplOf(*ismorra)->GetMethods()[Ismorra::kMagicMethod]->useRate, c.magicRate)
            << "category " << c.category << " rank " << c.rank;
        EXPECT_EQ(ActorImplOf(*imbrel)->GetMethods()[1]->range, c.healRange);
    }
}

TEST_F(IsmorraTest, TheWarpHealingPicksTheMostWoundedAllyAndLandsBesideIt) {
    CActor* imbrel = Put(eActorType::Imbrel, Category::Enemy, {1, 1}, eActorRank::Rank03);
    CActor* half = Put(eActorType::Ismorra, Category::Enemy, {8, 1});
    CActor* halfPlusOne = Put(eActorType::Imbrel, Category::Enemy, {1, 5});
    CActor* player = Put(0, Category::Player, {2, 2});
    // Rank03 gives a range of 7, just the distance from (1, 1) to (8, 1), and 30 of 60 is exactly
    // half. 21 of 40 is one over half and does not qualify, so the answer hangs on the first ally
    // alone.
    SetHitPoints(*half, 30, 60);
    SetHitPoints(*halfPlusOne, 21, 40);
    SetHitPoints(*player, 1, 100);
    auto& heal = *ActorImplOf(*imbrel)->GetMethods()[1];
    EXPECT_TRUE(heal.CanUse(imbrel)) << "an ally at exactly half, 7 cells away";
    SetHitPoints(*half, 31, 60);
    EXPECT_FALSE(heal.CanUse(imbrel)) << "half plus one is ignored, and the player is on no side of hers";

    // Two wounded allies: the lower ratio is healed, and she lands beside it.
    SetHitPoints(*half, 24, 60);
    // 24 of 60 is 40 % and 12 of 40 is 30 %. The second ally lacks fewer points, 28 against 36, so
    // picking it shows that the ratio decides and not the loss.
    SetHitPoints(*halfPlusOne, 12, 40);
    ASSERT_TRUE(RunHidden(heal, *imbrel, nullptr));
    EXPECT_EQ(heal.GetTarget(), halfPlusOne);
    const TaPoint landed = imbrel->GetCellPosition();
    EXPECT_LE(std::abs(landed.x - 1), 1);
    EXPECT_EQ(landed.y, 4) << "beside the healed one, never beside the other";
    EXPECT_GT(halfPlusOne->GetStatus().hitPoints, 12);
    EXPECT_TRUE(Logged(Utf8(u8"助手は助手の生命力を回復した")));
}

TEST_F(IsmorraTest, ARank01AssistantHealsAnIsmorraOfSixtyBySix) {
    CActor* imbrel = Put(eActorType::Imbrel, Category::Friend, {3, 3});
    CActor* ismorra = Put(eActorType::Ismorra, Category::Friend, {4, 3});
    CActor* other = Put(eActorType::Imbrel, Category::Friend, {6, 3});
    SetHitPoints(*ismorra, 20, 60);
    SetHitPoints(*other, 20, 60);
    // Both targets have a maximum of 60 and both lack 40 points, so the doubled amount comes from
    // the target being an Ismorra.
    EXPECT_EQ(WarpHealing::HealAmount(*imbrel, *ismorra), 6);
    EXPECT_EQ(WarpHealing::HealAmount(*imbrel, *other), 3);
    // Both are at a third of their hit points, and the magician is the one healed: 20 + 6 = 26.
    ASSERT_TRUE(RunHidden(*ActorImplOf(*imbrel)->GetMethods()[1], *imbrel, nullptr));
    EXPECT_EQ(ismorra->GetStatus().hitPoints, 26);
    EXPECT_EQ(imbrel->GetCellPosition().x, 3) << "already beside her: no warp";
}

TEST_F(IsmorraTest, AHealthyAssistantFusesOnlyOnAFivePercentRollAWeakOneAtOnce) {
    CActor* imbrel = Put(eActorType::Imbrel, Category::Enemy, {3, 3});
    CActor* ismorra = Put(eActorType::Ismorra, Category::Enemy, {4, 3});
    Put(0, Category::Player, {8, 3});
    // At full health a draw below 5 decides for the fusion, so 4 does and 5 does not. At 10 of 40,
    // a quarter, even a draw of 99 lets her fuse, while 11 of 40 still depends on the roll.
    const struct {
        int hitPoints;
        std::uint32_t draw;
        int decision;
    } cases[] = {{40, 5, -1}, {40, 4, 1}, {11, 99, -1}, {10, 99, 1}};
    for (const auto& c : cases) {
        SetHitPoints(*imbrel, c.hitPoints, 40);
        // Clears the decision of the case before; the fresh random source likewise drops any draw
        // that case left over.
        Assistant(*imbrel).ResetDecision();
        world.random = ScriptedRandom({c.draw});
        EXPECT_EQ(Assistant(*imbrel).DecideAttack(), c.decision)
            << c.hitPoints << " hit points, draw " << c.draw;
    }
    // The decision queues the fusion on her, and no second one while it is under way.
    ASSERT_TRUE(Assistant(*imbrel).AttackStep());
    ASSERT_EQ(actions.attacks.size(), 1u);
    EXPECT_EQ(actions.attacks[0].target, ismorra);
    EXPECT_EQ(actions.attacks[0].method->GetKind(), Fusion::kKind);
    // She is still at 10 of 40, so the refusal comes from the queued fusion alone.
    EXPECT_EQ(Assistant(*imbrel).DecideAttack(), -1);
}

TEST_F(IsmorraTest, AFusionStartsTheChantAndASecondStrengthensIt) {
    CActor* enemy = Put(eActorType::Ismorra, Category::Enemy, {4, 3}, eActorRank::Rank04);
    // Starting low makes the refill visible: the fusion brings her from 10 to the full 60.
    SetHitPoints(*enemy, 10, 60);
    Fuse(*enemy);
    EXPECT_EQ(Magician(*enemy).GetFusionLevel(), 1);
    EXPECT_EQ(enemy->GetStatus().hitPoints, 60);
    EXPECT_EQ(std::string(enemy->GetName()), std::string("大魔法使い魔女"));
    EXPECT_TRUE(Logged(Utf8(u8"魔女は助手と融合し大魔法使い魔女になった！")));
    EXPECT_TRUE(Logged(Utf8(u8"大魔法使い魔女はなにやら壮大な魔法と思われる詠唱を始めた")));
    // She already bears the long name, so this fusion logs another line. It raises the level to 2,
    // and at this rank she then has the guard.
    Fuse(*enemy);
    EXPECT_EQ(Magician(*enemy).GetFusionLevel(), 2);
    EXPECT_TRUE(enemy->HasCondition(eConditionType::MightyGuard));
    EXPECT_TRUE(Logged(Utf8(u8"助手は大魔法使い魔女と融合した！")));
    EXPECT_EQ(objects->FindObject(world.actors.back()->GetId()), nullptr) << "an enemy's assistant is gone";

    CActor* partner = Put(eActorType::Ismorra, Category::Friend, {6, 3});
    Fuse(*partner);
    CActor* kept = world.actors.back();
    EXPECT_EQ(kept->GetCellPosition().x, -1) << "a partner's assistant waits off the map";
    EXPECT_GT(kept->GetStatus().hitPoints, 0);
    EXPECT_EQ(Magician(*partner).GetPartnerId(), kept->GetId());
    ActorImplOf(*partner)->SetupAttackMethods();
    EXPECT_EQ(Magician(*partner).GetFusionLevel(), 1) << "rebuilding her list adds no fusion level";
}

TEST_F(IsmorraTest, HerMagicFliesAlongHerLineToTheFirstActorAndItsTagOutlivesThePicture) {
    // The same draw of 7 gives an enemy magic 0 at Rank01 but 2 at Rank04, and a friend 0 at
    // Rank01 but 1 at Rank03, so the rank enters into the choice. For the bosses a draw of 2 gives
    // magic 2 at Rank05, and 9 gives 3 at Rank06.
    const struct {
        int category;
        int rank;
        std::uint32_t draw;
        int magic;
    } choices[] = {
        {Category::Enemy, eActorRank::Rank01, 7, 0},  {Category::Enemy, eActorRank::Rank04, 7, 2},
        {Category::Friend, eActorRank::Rank03, 7, 1}, {Category::Friend, eActorRank::Rank01, 7, 0},
        {Category::Boss, eActorRank::Rank05, 2, 2},   {Category::Boss, eActorRank::Rank06, 9, 3},
    };
    for (const auto& c : choices) {
        CActor* caster = Put(eActorType::Ismorra, c.category, {13, 1}, c.rank);
        world.random = ScriptedRandom({c.draw});
        EXPECT_EQ(IsmorraMagic::ChooseMagic(*caster), c.magic) << c.category << " rank " << c.rank;
        map->RemoveObject(*caster);
    }

    // A Rank01 enemy swaps places with the first actor on her line, not the one behind it.
    CActor* ismorra = Put(eActorType::Ismorra, Category::Enemy, {1, 3});
    CActor* player = Put(0, Category::Player, {5, 3});
    CActor* behind = Put(3, Category::Enemy, {8, 3});
    auto& magic = *ActorImplOf(*ismorra)->GetMethods()[Ismorra::kMagicMethod];
    ASSERT_TRUE(RunHidden(magic, *ismorra, player));
    EXPECT_TRUE(Logged(Utf8(u8"魔女は場所替えの魔法をはなった")));
    EXPECT_EQ(ismorra->GetCellPosition().x, 5);
    EXPECT_EQ(player->GetCellPosition().x, 1);
    EXPECT_EQ(behind->GetCellPosition().x, 8);

    // The seven colours shown, drawing the tag's blast, which holds the tag: its outcome plays from the
    // picture after the cast returned.
    CActor* great = Put(eActorType::Ismorra, Category::Boss, {1, 1}, eActorRank::Rank06);
    great->GetStatus().facing = 4;
    CCommandController commands;
    auto& colours = *ActorImplOf(*great)->GetMethods()[Ismorra::kMagicMethod];
    colours.shown = 1;
    colours.Setup(great, player, &commands);
    ASSERT_TRUE(colours.Prepare());
    // Set after Prepare, so Execute is the one to take these draws: 9 selects magic 3, as the
    // table above has it for a boss of Rank06.
    world.random = ScriptedRandom({9, 90});
    colours.Execute();
    commands.Arm();
    // The cap of 2000 frames at 60 a second is about 33 s; a presentation that outlasts it fails
    // the check instead of looping forever.
    for (int frame = 0; frame < 2000 && !commands.IsFinished(); ++frame) {
        commands.Update(1.0f / 60);
    }
    EXPECT_TRUE(commands.IsFinished());
    EXPECT_TRUE(Logged(Utf8(u8"魔女は七色の魔法をはなった")));
}

TEST_F(IsmorraTest, TheChantRunsByRankAndLevelWithItsTwoLines) {
    // A second fusion halves the chant, 20 turns to 10. In a chant of 20 the lines fall at half
    // and at three quarters, turns 10 and 15; a chant of 10 has just the one at turn 5.
    const struct {
        int rank;
        int level;
        int length;
        std::vector<int> lineTurns;
    } cases[] = {
        {eActorRank::Rank04, 1, 20, {10, 15}},
        {eActorRank::Rank04, 2, 10, {5}},
        {eActorRank::Rank01, 1, 10, {5}},
    };
    int x = 1;
    for (const auto& c : cases) {
        CActor* ismorra = Put(eActorType::Ismorra, Category::Enemy, {x++, 1}, c.rank);
        for (int i = 0; i < c.level; ++i) {
            Fuse(*ismorra);
        }
        EXPECT_EQ(Magician(*ismorra).ChantLength(), c.length);
        std::vector<int> lineTurns;
        // Each case counts its own attacks, so the explosion of the case before must not remain in
        // the record.
        actions.attacks.clear();
        for (int turn = 1; turn <= c.length; ++turn) {
            // Counted afresh each turn, because the fusion's own line also contains the searched
            // word and is already in the log.
            const int before = CountBacklogLines(Utf8(u8"詠唱"));
            ASSERT_EQ(Magician(*ismorra).DecideAttack(), 1);
            ASSERT_TRUE(Magician(*ismorra).AttackStep());
            if (CountBacklogLines(Utf8(u8"詠唱")) > before) {
                lineTurns.push_back(turn);
            }
            // The chant asks for no attack until its last turn, which requests the explosion
            // exactly once.
            EXPECT_EQ(actions.attacks.size(), turn == c.length ? 1u : 0u) << "turn " << turn;
        }
        EXPECT_EQ(lineTurns, c.lineTurns) << "rank " << c.rank << " level " << c.level;
        EXPECT_EQ(actions.attacks.back().method->GetKind(), GrandExplosion::kKind);
    }
}

TEST_F(IsmorraTest, TheExplosionsNumbersGrowWithTheLevelAndSaturate) {
    // The last row takes the level to 65535, where the percentage stands at 60, the range at 127
    // and both fire values at the 64-bit maximum. The addend has no such stop: at Rank06 it is 100
    // plus 15 a level, so 145 at level 3.
    const struct {
        int rank;
        int level;
        int percent;
        int addend;
        int range;
        std::int64_t fireChance;
        std::int64_t fireDuration;
    } cases[] = {
        {eActorRank::Rank04, 1, 30, 75, 7, 10, 30},
        {eActorRank::Rank06, 3, 55, 145, 16, 60, 112},
        {eActorRank::Rank01, 2, 20, 55, 7, 10, 15},
        {eActorRank::Rank06, 65535, 60, 100 + 15 * 65535, 127, INT64_MAX, INT64_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GrandExplosion::DamagePercent(c.rank, c.level), c.percent) << c.level;
        EXPECT_EQ(GrandExplosion::DamageAddend(c.rank, c.level), c.addend) << c.level;
        EXPECT_EQ(GrandExplosion::Range(c.rank, c.level), c.range) << c.level;
        EXPECT_EQ(GrandExplosion::FireChance(c.rank, c.level), c.fireChance) << c.level;
        EXPECT_EQ(GrandExplosion::FireDuration(c.rank, c.level), c.fireDuration) << c.level;
    }
    CActor* ismorra = Put(eActorType::Ismorra, Category::Boss, {1, 1}, eActorRank::Rank04);
    // Thirty-two fusions give 31 halvings after the first level. That is also the largest shift a
    // 32-bit int allows, so the length must still be a defined value, and it comes out as 0.
    for (int level = 0; level < 32; ++level) {
        Fuse(*ismorra);
    }
    EXPECT_EQ(Magician(*ismorra).ChantLength(), 0) << "a shift of 31 gives 0";
}

TEST_F(IsmorraTest, APartnersGreatExplosionStrikesEnemiesSetsFiresAndEndsTheFusion) {
    UseRealLandforms();
    CActor* ismorra = Put(eActorType::Ismorra, Category::Friend, {7, 3}, eActorRank::Rank03);
    CActor* player = Put(0, Category::Player, {6, 3});
    // In diamond steps from (7, 3) the three enemies are 2, 5 and 8 away, so a range of 5 takes
    // the second at its very edge and leaves out the third.
    CActor* near = Put(3, Category::Enemy, {7, 5});
    CActor* far = Put(3, Category::Enemy, {12, 3});
    CActor* beyond = Put(3, Category::Enemy, {13, 5});
    for (CActor* enemy : {near, far, beyond}) {
        SetHitPoints(*enemy, 500, 500);
    }
    // The player stands right next to her, inside the range, and must lose nothing.
    const int playerHitPoints = player->GetStatus().hitPoints;
    Fuse(*ismorra);
    CActor* kept = world.actors.back();
    auto& explosion = *ActorImplOf(*ismorra)->GetMethods()[Ismorra::kExplosionMethod];
    ASSERT_TRUE(RunHidden(explosion, *ismorra, nullptr));
    // Range 5, 20 % of 500 + 50 = 150 strike power on each enemy within it.
    EXPECT_EQ(explosion.GetAffected(), (std::vector<IGameObj*>{near, far}));
    EXPECT_LT(near->GetStatus().hitPoints, 500);
    EXPECT_EQ(beyond->GetStatus().hitPoints, 500);
    EXPECT_EQ(player->GetStatus().hitPoints, playerHitPoints);
    EXPECT_TRUE(Logged(Utf8(u8"平均")));
    EXPECT_EQ(Magician(*ismorra).GetFusionLevel(), 0);
    EXPECT_TRUE(kept->IsAsleep()) << "the assistant is put to sleep to come back beside her";
    EXPECT_NE(std::find(actions.actionTypes.begin(), actions.actionTypes.end(), ActionObjectPresentation),
              actions.actionTypes.end());
    // Every draw is 0, below the 10 % chance: each open cell of the diamond but her own burns.
    int fires = 0;
    // Columns 2 to 12 are five to each side of her. The diamond of radius 5, cut to the room's
    // five rows, has 10 + 2 × 9 + 2 × 7 = 42 cells besides her own, and these include the cells
    // other actors stand on.
    for (int y = 1; y <= 5; ++y) {
        for (int x = 2; x <= 12; ++x) {
            const CCell* cell = map->GetCell(x, y);
            const CLandform* feature = AsLandform(cell->GetOccupant(eGameObjType::Landform));
            const bool inside = std::abs(x - 7) + std::abs(y - 3) <= 5 && !(x == 7 && y == 3);
            fires += feature != nullptr && feature->GetKind() == eLandformType::Fire ? 1 : 0;
            // Checked both ways: no feature may be missing inside the diamond, and none may lie
            // outside it.
            EXPECT_EQ(feature != nullptr, inside) << x << ", " << y;
        }
    }
    EXPECT_GT(fires, 30);
}

TEST_F(IsmorraTest, AFusedMagicianSoftensHitsAndABreakingConditionEndsTheFusion) {
    CActor* ismorra = Put(eActorType::Ismorra, Category::Boss, {4, 3}, eActorRank::Rank04);
    Fuse(*ismorra);
    // A blast is cancelled whole, while a physical hit is halved and rounded down, 41 to 20.
    DamageResult blast = Hit(*ismorra, 40, DamageBlast);
    EXPECT_EQ(blast.landed, 0);
    EXPECT_EQ(blast.hitPointsLost, 0);
    EXPECT_EQ(Hit(*ismorra, 41).hitPointsLost, 20);
    // Halving 1 would leave nothing, so a hit of 1 takes a draw and comes out as 1 or 2 instead.
    world.random.Queue({7, 8});
    EXPECT_EQ(Hit(*ismorra, 1).hitPointsLost, 1);
    EXPECT_EQ(Hit(*ismorra, 1).hitPointsLost, 2);
    EXPECT_EQ(Magician(*ismorra).GetFusionLevel(), 1);
    DamageResult sleep;
    // Only a condition is filled in, no damage, and that condition is enough to end the fusion and
    // give her back the short name.
    sleep.landed = 1;
    sleep.condition = eConditionType::Sleep;
    ActorImplOf(*ismorra)->OnAttacked(sleep.info, sleep);
    EXPECT_EQ(Magician(*ismorra).GetFusionLevel(), 0);
    EXPECT_EQ(std::string(ismorra->GetName()), std::string("魔女"));
}

TEST_F(IsmorraTest, AWeakenedEnemyCallsForHelpThenSelfDestructsWithId91) {
    CActor* ismorra = Put(eActorType::Ismorra, Category::Enemy, {4, 3}, eActorRank::Rank03);
    // 36 of 60 is 60 %. The hits are not subtracted, so both start from there: 36 - 12 = 24 is 40
    // % and brings the call for help, 36 - 24 = 12 is 20 % and brings the self-destruction.
    SetHitPoints(*ismorra, 36, 60);
    Hit(*ismorra, 12);
    ASSERT_EQ(actions.attacks.size(), 1u) << "60 % hit down to 40 %";
    EXPECT_EQ(actions.attacks[0].method->GetKind(), SummonImbrel::kKind);
    EXPECT_TRUE(turnOrder.reactions.empty());

    Hit(*ismorra, 24);
    ASSERT_EQ(turnOrder.reactions.size(), 1u) << "60 % hit down to 20 %";
    EXPECT_EQ(turnOrder.reactions[0].kind, 4);
    // The self-destruction is played step by step: the hit leaves a reaction, OnCounter turns it
    // into a reported death, and OnDying for that death asks for the detonation.
    EXPECT_TRUE(ActorImplOf(*ismorra)->OnCounter(turnOrder.reactions[0]));
    ASSERT_EQ(turnOrder.deaths.size(), 1u);
    // A copy, since a reference into the vector might not survive a death added later.
    const DeadInfo death = turnOrder.deaths[0];
    EXPECT_EQ(death.victim, ismorra);
    EXPECT_EQ(death.attackKind, kSelfDestructDeathKind);
    EXPECT_TRUE(ActorImplOf(*ismorra)->OnDying(death));
    EXPECT_EQ(actions.actionTypes, (std::vector<int>{ActionDetonate}));
    EXPECT_EQ(SelfExplosionId(death), 91);

    // The summon calls one or two assistants beside her: seven shuffle draws, then the count's bit.
    world.random.Queue({0, 0, 0, 0, 0, 0, 0, 1});
    auto& summon = *ActorImplOf(*ismorra)->GetMethods()[Ismorra::kSummonMethod];
    ASSERT_TRUE(RunHidden(summon, *ismorra, nullptr));
    // The draw of 1 makes two assistants, and each is announced with its own line.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"魔女は助手を呼びだした")), 2);
}

TEST_F(IsmorraTest, TheDeathsThatSetThePairOff) {
    CActor* enemyImbrel = Put(eActorType::Imbrel, Category::Enemy, {2, 2});
    CActor* partnerImbrel = Put(eActorType::Imbrel, Category::Friend, {4, 2});
    CActor* partnerIsmorra = Put(eActorType::Ismorra, Category::Friend, {6, 2});
    CActor* enemyIsmorra = Put(eActorType::Ismorra, Category::Enemy, {8, 2});
    CActor* drayce = Put(eActorType::Drayce, Category::Player, {2, 4});

    Hit(*enemyImbrel, 1, DamageBlast);
    Hit(*partnerImbrel, 1, DamageBlast);
    EXPECT_EQ(turnOrder.reactions.size(), 1u) << "only the enemy reacts to a blast";
    DamageResult bare = Hit(*enemyImbrel, 1, DamagePhysical, drayce);
    EXPECT_EQ(turnOrder.reactions.size(), 1u) << "a Drayce's hit with attack id -1 is no bare strike";
    // With the id at 0 the same hit counts as a bare strike, and now the Drayce sets her off.
    bare.attackId = 0;
    ActorImplOf(*enemyImbrel)->OnAttacked(bare.info, bare);
    EXPECT_EQ(turnOrder.reactions.size(), 2u);

    const struct {
        CActor* victim;
        int kind;
        int attackId;
        bool explodes;
    } cases[] = {
        {enemyImbrel, 11, 312, true},    // a land mine
        {enemyImbrel, 0, 0, false},      // a plain strike
        {partnerImbrel, 15, -1, false},  // a partner never explodes
        {partnerIsmorra, 0, 0, true},    // a partner magician always does
        {enemyIsmorra, 9, 286, true},    // the magical tag
        {enemyIsmorra, 0, 0, false},
    };
    for (const auto& c : cases) {
        // The record is shared by all cases, so what an earlier one detonated has to go first.
        actions.actionTypes.clear();
        DeadInfo death;
        death.victim = c.victim;
        death.attackKind = c.kind;
        death.attackId = static_cast<std::int16_t>(c.attackId);
        // OnDying returns true whether or not an explosion follows; only the requested action
        // tells the two apart.
        EXPECT_TRUE(ActorImplOf(*c.victim)->OnDying(death));
        EXPECT_EQ(actions.actionTypes.size(), c.explodes ? 1u : 0u)
            << c.victim->GetStatus().type << " " << c.kind;
        if (c.explodes) {
            // The exploding deaths in this table get 92, while the self-destruction in the test
            // above gets 91.
            EXPECT_EQ(SelfExplosionId(death), 92);
        }
    }
}

TEST_F(IsmorraTest, AFusedMagiciansDeathTakesHerAssistantAndNoExplosion) {
    CActor* ismorra = Put(eActorType::Ismorra, Category::Boss, {4, 3});
    Fuse(*ismorra);
    CActor* kept = world.actors.back();
    DeadInfo death;
    death.victim = ismorra;
    // This kind detonates an unfused enemy in an earlier test. While she is fused it must not; the
    // death of her kept assistant is reported instead.
    death.attackKind = kSelfDestructDeathKind;
    EXPECT_TRUE(ActorImplOf(*ismorra)->OnDying(death));
    ASSERT_EQ(turnOrder.deaths.size(), 1u);
    EXPECT_EQ(turnOrder.deaths[0].victim, kept);
    EXPECT_TRUE(actions.actionTypes.empty());
    EXPECT_EQ(Magician(*ismorra).GetFusionLevel(), 0);
}

TEST_F(IsmorraTest, TheirOwnStateSurvivesASave) {
    CActor* ismorra = Put(eActorType::Ismorra, Category::Boss, {4, 3}, eActorRank::Rank04);
    Fuse(*ismorra);
    Fuse(*ismorra);
    // Two steps of the chant, so that the saved counter is 2 and cannot be mistaken for a fresh
    // one.
    Magician(*ismorra).AttackStep();
    Magician(*ismorra).AttackStep();
    CActor* imbrel = Put(eActorType::Imbrel, Category::Boss, {2, 3});
    // Gives the assistant a magician to fuse with; the draw of 0 falls under the 5 %, so the
    // decision and the queued fusion both leave their flags.
    Put(eActorType::Ismorra, Category::Boss, {3, 3});
    Put(0, Category::Player, {2, 4});
    world.random.Queue({0});
    ASSERT_EQ(Assistant(*imbrel).DecideAttack(), 1);
    Assistant(*imbrel).AttackStep();

    // Both records go into one stream and must be read in the order written. Reaching the end
    // exactly shows that the two readers together take as many bytes as the writers gave.
    Serializer out;
    ActorImplOf(*ismorra)->Serialize(out);
    ActorImplOf(*imbrel)->Serialize(out);
    CActor* ismorraCopy = Put(eActorType::Ismorra, Category::Boss, {6, 3}, eActorRank::Rank04);
    CActor* imbrelCopy = Put(eActorType::Imbrel, Category::Boss, {8, 3});
    Deserializer in(out.Data());
    ASSERT_TRUE(ActorImplOf(*ismorraCopy)->Deserialize(in));
    ASSERT_TRUE(ActorImplOf(*imbrelCopy)->Deserialize(in));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(Magician(*ismorraCopy).GetFusionLevel(), 2);
    EXPECT_EQ(Magician(*ismorraCopy).GetChantCounter(), 2);
    EXPECT_EQ(Magician(*ismorraCopy).GetPartnerId(), Magician(*ismorra).GetPartnerId());
    EXPECT_EQ(std::string(ismorraCopy->GetName()), std::string("大魔法使い魔女"));
    EXPECT_EQ(Assistant(*imbrelCopy).GetFusionFlags(), Imbrel::kFusionQueued | Imbrel::kFuseThisTurn);

    // Her record is first in the stream, so keeping only 25 bytes cuts into it.
    Deserializer shortRecord(std::vector<std::uint8_t>(out.Data().begin(), out.Data().begin() + 25));
    EXPECT_FALSE(ActorImplOf(*ismorraCopy)->Deserialize(shortRecord)) << "a record cut short is refused";
}

}  // namespace
