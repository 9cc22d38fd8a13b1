// The thunder princess on a text-drawn room: her methods by rank, the area bolt that strikes her side
// and herself, the single-target bolt's lines, a floor without misses, a bolt that kills, and the
// parry of weapon strikes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/attacks/SlashAttack.h"
#include "rules/character/Drosa.h"
#include "rules/character/Thunderbolt.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Fires the princess's bolts at actors with plenty of hit points and judges them by hit points
// lost, conditions gained and lines written. Most tests place her at the rank under test, queue an
// attack through Fire, which plays it to the end, and then read the outcome with Lost and Count.
// Screen and backlog are counted apart because one bolt can write different numbers of lines to
// each. The parry tests turn the roles round and let her be the target, one of them with random
// draws queued beforehand.
class DrosaTest : public CharacterTest {
protected:
    // The three sides get the same figures, so a difference between them cannot come from the
    // script.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Drosa] = R"(Status = {
            friend = { name = "雷姫", hp = 200, atk = 10, def = 10 },
            enemy = { { name = "雷姫", hp = 200, atk = 10, def = 10 } },
            boss = { name = "雷姫", hp = 200, atk = 10, def = 10 } })";
        return chunks;
    }
    CActor* Princess(int category, TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Drosa, category, cell, rank);
    }
    CActor* Sturdy(int category, TaPoint cell) { return Toughen(Place(3, category, cell)); }
    // Hit points that outlast every recalculation of the status (a slowed actor's, for one).
    static CActor* Toughen(CActor* actor) {
        // The base is raised along with the current values because a recalculation starts from it.
        // Without that the maximum could drop back and Lost would report a wrong figure.
        actor->SetBaseMaxHitpoint(500);
        actor->GetStatus().hitPoints = actor->GetStatus().maxHitPoints = 500;
        return actor;
    }
    // Entry 0 is her slash, so only 1 to 3 may be passed: the static_cast does not check the type.
    Thunderbolt& Bolt(CActor& drosa, int entry) {
        return static_cast<Thunderbolt&>(*ActorImplOf(drosa)->GetMethods().at(entry));
    }
    void Fire(CActor& drosa, int entry, IGameObj& target) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&drosa, &target, &Bolt(drosa, entry))));
        PlayQueue(0.01f);
    }
    // Counts lines that contain the piece, not occurrences, so a line holding it twice still adds
    // one.
    static int Count(const std::vector<std::string>& lines, const std::string& piece) {
        int count = 0;
        for (const std::string& line : lines) {
            count += line.find(piece) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Measures against the maximum, so it is right only for an actor that started the test with
    // full hit points.
    static int Lost(const CActor& actor) {
        return actor.GetStatus().maxHitPoints - actor.GetStatus().hitPoints;
    }
};

TEST_F(DrosaTest, HerFourMethodsAreTheSlashAndThreeBoltsRatedByRank) {
    struct Case {
        int rank;
        std::vector<int> rates;  // entries 1, 2, 3
    };
    // Ranks 3, 4 and 5 each switch on one bolt, a different one each time. At ranks 1, 2 and 6 the
    // three rates are zero, though the methods are still in the list.
    const Case cases[] = {
        {eActorRank::Rank01, {0, 0, 0}},  {eActorRank::Rank02, {0, 0, 0}},  {eActorRank::Rank03, {30, 0, 0}},
        {eActorRank::Rank04, {0, 15, 0}}, {eActorRank::Rank05, {0, 0, 15}}, {eActorRank::Rank06, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The column follows the rank, which gives each princess a cell of her own without
        // removing the one before.
        CActor* drosa = Princess(Category::Enemy, {1 + c.rank, 1}, c.rank);
        const auto& methods = ActorImplOf(*drosa)->GetMethods();
        ASSERT_EQ(methods.size(), 4u);
        EXPECT_EQ(methods[0]->GetKind(), 0);
        std::vector<int> rates;
        for (int entry = 1; entry < 4; ++entry) {
            EXPECT_EQ(methods[entry]->GetKind(), Thunderbolt::kKind);
            rates.push_back(methods[entry]->useRate);
        }
        EXPECT_EQ(rates, c.rates) << "rank " << c.rank;
    }
    // The condition belongs to the entry, not to the rank: at Rank03 entries 2 and 3 still carry
    // confusion and freeze, although their rates are zero.
    CActor* drosa = Princess(Category::Friend, {1, 3}, eActorRank::Rank03);
    EXPECT_EQ(Bolt(*drosa, 1).GetCondition(), eConditionType::Slow);
    EXPECT_TRUE(Bolt(*drosa, 1).IsArea());
    EXPECT_EQ(Bolt(*drosa, 2).GetCondition(), eConditionType::Confusion);
    EXPECT_EQ(Bolt(*drosa, 3).GetCondition(), eConditionType::Freeze);
    EXPECT_FALSE(Bolt(*drosa, 3).IsArea());
    ASSERT_NE(drosa->GetClip(Thunderbolt::kPoseClip), nullptr);
    EXPECT_EQ(drosa->GetClip(Thunderbolt::kPoseClip)->frameCount, 8) << "her pose";

    auto& slash = static_cast<SlashAttack&>(*ActorImplOf(*drosa)->GetMethods().at(0));
    // The impacts are read only after Setup, which needs no target for this.
    slash.Setup(drosa, nullptr, nullptr);
    EXPECT_EQ(slash.normalImpact.effect, eEffectType::hit_rotationB);
    // Only the normal impact is her own, while a critical hit keeps the effect shared by the
    // strike attacks.
    EXPECT_EQ(slash.criticalImpact.effect, CStrikeAttack::kCriticalImpact.effect);
}

// Ally and partner stand next to her, one on each side of the conflict, and the player is three
// columns away. The bolt is aimed at the partner, yet it takes in her own side too.
TEST_F(DrosaTest, TheAreaBoltStrikesEveryoneAroundHerHerselfIncludedAndReportsTheAverage) {
    CActor* player = Sturdy(Category::Player, {7, 3});  // out of reach
    // She is toughened as well, since her own bolt strikes her.
    CActor* drosa = Toughen(Princess(Category::Enemy, {4, 2}, eActorRank::Rank03));
    CActor* ally = Sturdy(Category::Enemy, {3, 2});
    CActor* partner = Sturdy(Category::Friend, {5, 3});
    Fire(*drosa, 1, *partner);

    const Thunderbolt& bolt = Bolt(*drosa, 1);
    ASSERT_EQ(bolt.GetDamaged().size(), 3u);
    // She heads the list of those struck, ahead of the others.
    EXPECT_EQ(bolt.GetDamaged()[0].result.target, drosa);
    for (const CActor* struck : {drosa, ally, partner}) {
        EXPECT_GT(Lost(*struck), 0);
        EXPECT_TRUE(struck->HasCondition(eConditionType::Slow));
    }
    EXPECT_EQ(Lost(*player), 0);
    EXPECT_FALSE(player->HasCondition(eConditionType::Slow));
    // The total sums what the three really lost, her own share included.
    EXPECT_EQ(bolt.GetTotalDamage(), Lost(*drosa) + Lost(*ally) + Lost(*partner));

    const std::vector<std::string> screen = ScreenLines();
    EXPECT_EQ(Count(screen, Utf8(u8"雷姫はふしぎなポーズをとった！")), 1);
    EXPECT_EQ(Count(screen, Utf8(u8"のダメージをあたえた")), 1) << "only the average line on screen";
    EXPECT_EQ(Count(screen, Utf8(u8"平均")), 1);
    EXPECT_EQ(Count(screen, Utf8(u8"みんな鈍足になった！")), 1);
    // The piece begins with the particle that follows an actor's name. The group line has no such
    // particle before the condition, so it is not counted here or in the backlog.
    EXPECT_EQ(Count(screen, Utf8(u8"は鈍足になった！")), 0);
    const std::vector<std::string> backlog = BacklogLines();
    // The backlog keeps the line of each actor struck, 3 in all, and adds the average, which makes
    // 4. The screen shows the average alone.
    EXPECT_EQ(Count(backlog, Utf8(u8"のダメージをあたえた")), 4) << "three struck, one average";
    EXPECT_EQ(Count(backlog, Utf8(u8"は鈍足になった！")), 3);
}

// The player is five cells away, and she herself loses nothing, unlike with the area bolt. With
// one target there is nothing to average, so the damage and condition lines reach the screen
// themselves.
TEST_F(DrosaTest, TheConfusingBoltOnOneTargetWritesItsOwnLinesAndNoGroupLines) {
    CActor* player = Sturdy(Category::Player, {7, 2});
    CActor* drosa = Princess(Category::Enemy, {2, 2}, eActorRank::Rank04);
    Fire(*drosa, 2, *player);

    EXPECT_GT(Lost(*player), 0);
    EXPECT_TRUE(player->HasCondition(eConditionType::Confusion));
    EXPECT_EQ(Lost(*drosa), 0);
    const std::vector<std::string> screen = ScreenLines();
    EXPECT_EQ(Count(screen, Utf8(u8"のダメージをあたえた")), 1);
    EXPECT_EQ(Count(screen, Utf8(u8"は混乱した！")), 1);
    EXPECT_EQ(Count(screen, Utf8(u8"平均")), 0);
    EXPECT_EQ(Count(screen, Utf8(u8"みんな")), 0);
}

TEST_F(DrosaTest, UnseenTheAreaBoltAppliesEverythingAtOnceAndLogsTheSameLines) {
    CActor* drosa = Toughen(Princess(Category::Enemy, {4, 2}, eActorRank::Rank03));
    CActor* ally = Sturdy(Category::Enemy, {3, 2});
    Thunderbolt& bolt = Bolt(*drosa, 1);
    bolt.Setup(drosa, ally, nullptr);
    ASSERT_TRUE(bolt.Prepare());
    // The queue is not played after this call, so damage, condition and lines have to be in place
    // when Execute returns.
    bolt.Execute();
    EXPECT_GT(Lost(*drosa), 0);
    EXPECT_GT(Lost(*ally), 0);
    EXPECT_TRUE(ally->HasCondition(eConditionType::Slow));
    const std::vector<std::string> screen = ScreenLines();
    EXPECT_EQ(Count(screen, Utf8(u8"平均")), 1);
    EXPECT_EQ(Count(screen, Utf8(u8"みんな鈍足になった！")), 1);
    EXPECT_EQ(Count(screen, Utf8(u8"ふしぎなポーズ")), 0) << "the pose is the picture's";
}

TEST_F(DrosaTest, OnAFloorWithoutMissesTheBoltOnlyPoses) {
    world.missEnabled = false;
    // The player stands right beside her, so an empty list of damaged actors cannot be put down to
    // distance.
    CActor* player = Sturdy(Category::Player, {5, 2});
    CActor* drosa = Princess(Category::Enemy, {4, 2}, eActorRank::Rank03);
    Fire(*drosa, 1, *player);
    EXPECT_TRUE(Bolt(*drosa, 1).GetDamaged().empty());
    EXPECT_EQ(Lost(*player), 0);
    EXPECT_FALSE(player->HasCondition(eConditionType::Slow));
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"ふしぎなポーズをとった！")), 1);
    EXPECT_EQ(Count(BacklogLines(), Utf8(u8"のダメージ")), 0);
}

TEST_F(DrosaTest, ABoltThatTakesTheLastHitPointsFilesTheDeathOfItsVictim) {
    Sturdy(Category::Player, {7, 3});
    CActor* drosa = Princess(Category::Enemy, {2, 2}, eActorRank::Rank05);
    CActor* partner = Sturdy(Category::Friend, {6, 2});
    // The maximum stays at 500 and only the current figure drops to 1, so the smallest damage is
    // enough to kill.
    partner->SetHitpoint(1);
    // Created before the bolt is fired, so that it is there when the death is filed while the
    // queue plays.
    RecordingTurnOrder recorder;
    Fire(*drosa, 3, *partner);
    ASSERT_EQ(recorder.deaths.size(), 1u);
    EXPECT_EQ(recorder.deaths[0].victim, partner);
    EXPECT_EQ(recorder.deaths[0].killer, drosa);
    // The death names the method by its kind, not by its entry in her list.
    EXPECT_EQ(recorder.deaths[0].attackId, Thunderbolt::kKind);
}

TEST_F(DrosaTest, SheParriesWeaponStrikesByRankUnlessTheAttackerWearsAntiParry) {
    struct Case {
        int rank;
        int damageKind;
        std::uint32_t draw;
        bool antiParry;
        bool parried;
    };
    // Rank04 parries a physical strike without a draw. Rank03 needs one, and 10 parries while 9
    // does not. Skill and strike damage get through even at Rank04, and so does a physical hit
    // from a wearer of the AntiParry amulet.
    const Case cases[] = {
        {eActorRank::Rank04, DamagePhysical, 0, false, true},
        {eActorRank::Rank04, DamagePhysical, 0, true, false},
        {eActorRank::Rank04, DamageSkill, 0, false, false},
        {eActorRank::Rank04, DamageStrike, 0, false, false},
        {eActorRank::Rank03, DamagePhysical, 10, false, true},
        {eActorRank::Rank03, DamagePhysical, 9, false, false},
    };
    CActor* attacker = Sturdy(Category::Player, {3, 2});
    CActor* drosa = Princess(Category::Enemy, {2, 2}, eActorRank::Rank04);
    IItemImpl& amulet = GiveAmulet(*attacker, {eOrbType::AntiParry});
    int row = 0;
    for (const Case& c : cases) {
        // The rank is written straight into the status, so one princess serves all rows. That
        // works because the parry goes by the rank she has at the moment of the hit.
        drosa->GetStatus().rank = static_cast<std::uint8_t>(c.rank);
        // Passing null takes the amulet off again, so a row does not inherit it from the one
        // before.
        attacker->EquipAmulet(c.antiParry ? &amulet : nullptr, true);
        // A draw is queued only for a rank that uses one. Left over from a Rank04 row, it would be
        // taken by a later row in place of its own.
        if (c.rank < eActorRank::Rank04) {
            world.random.Queue({c.draw});
        }
        AttackInfo attack;
        attack.attacker = attacker;
        attack.target = drosa;
        attack.hitKind = AttackMelee;
        attack.damageKind = c.damageKind;
        attack.effectKind = EffectHitPoints;
        attack.damage = 12;
        DamageResult result;
        // The strike enters as landed, and a parry shows by setting this back to zero.
        result.landed = 1;
        drosa->ResolveAttack(attack, result);
        EXPECT_EQ(result.landed == 0, c.parried) << "row " << row;
        EXPECT_EQ(result.hitPointsLost, c.parried ? 0 : 12) << "row " << row;
        ++row;
    }
    // Two rows expect a parry, the first Rank04 row and the Rank03 row with draw 10, and each logs
    // one line.
    EXPECT_EQ(Count(BacklogLines(), Utf8(u8"の攻撃はうけながされた！")), 2);
}

TEST_F(DrosaTest, AParriedStrikeDealsNothingAndTheParryIsLoggedFirst) {
    CActor* player = Sturdy(Category::Player, {3, 2});
    CActor* drosa = Princess(Category::Enemy, {2, 2}, eActorRank::Rank04);
    // She stands on the cell to the west, so the player is turned towards her before striking.
    player->GetStatus().facing = eDirectionType::West;
    CAttackMethod& strike = *ActorImplOf(*player)->GetMethods().at(0);
    ASSERT_TRUE(queue.Push(new CAttackAction(player, drosa, &strike)));
    PlayQueue(0.01f);
    EXPECT_EQ(Lost(*drosa), 0);
    const std::vector<std::string> backlog = BacklogLines();  // newest first
    ASSERT_FALSE(backlog.empty());
    // With the newest line in front, back() is the oldest one, so nothing was logged before the
    // parry.
    EXPECT_NE(backlog.back().find(Utf8(u8"の攻撃はうけながされた！")), std::string::npos);
    EXPECT_EQ(Count(backlog, Utf8(u8"のダメージをあたえた")), 0);
}

}  // namespace
