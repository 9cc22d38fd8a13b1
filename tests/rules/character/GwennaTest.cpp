// The winter character on a text-drawn room: her two methods, whom her cold wave reaches, the slow
// and freeze it deals by side and rank with its lines, its unseen form, and the fires and puddles it
// chills.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/character/ColdSpell.h"
#include "rules/character/Gwenna.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Gives the winter character the same record on every side, so that differences between cases come
// from category and rank. Tests either cast the wave through Use, or call Setup and then a single
// stage of the spell to look at its victims, its hidden form or its effect on terrain.
class GwennaTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "雪娘", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Gwenna] = StatusOfEverySide(record);
        return chunks;
    }
    CActor* Winter(int category, TaPoint cell, int rank = eActorRank::Rank01) {
        return PlaceRanked(eActorType::Gwenna, category, cell, rank);
    }
    // Relies on the wave being her second method. The cast is unchecked; the first test confirms
    // the kind found at this position.
    ColdSpell& Wave(CActor& gwenna) {
        return static_cast<ColdSpell&>(*ActorImplOf(gwenna)->GetMethods().at(1));
    }
    void Cast(CActor& gwenna, IGameObj& target) { Use(gwenna, Wave(gwenna), &target); }
    // An absent condition reads as 0 turns without touching its slot, so a case can expect "not
    // frozen" and "frozen for n turns" through the same comparison.
    static int Turns(const CActor& actor, int condition) {
        return actor.HasCondition(condition) ? actor.GetConditions().GetSlot(condition).duration : 0;
    }
    // Counts the lines that contain the piece, not its occurrences, so a line holding it twice
    // still adds one.
    static int Count(const std::vector<std::string>& lines, const std::string& piece) {
        int count = 0;
        for (const std::string& line : lines) {
            count += line.find(piece) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GwennaTest, SheStrikesWithSnowAndCastsTheWaveMoreOftenAsAFoe) {
    const std::pair<int, int> rates[] = {{Category::Player, 5},
                                         {Category::Friend, 5},
                                         {Category::NonPlayer, 10},
                                         {Category::Enemy, 10},
                                         {Category::Boss, 10}};
    for (const auto& [category, rate] : rates) {
        // The category shifts the column, because the earlier characters stay on the map and each
        // needs a cell of its own.
        CActor* gwenna = Winter(category, {1 + category, 1});
        const auto& methods = ActorImplOf(*gwenna)->GetMethods();
        // An ASSERT, since the lines below index both methods and would read past the end of a
        // shorter list.
        ASSERT_EQ(methods.size(), 2u);
        EXPECT_EQ(methods[0]->GetKind(), 0);
        EXPECT_EQ(methods[1]->GetKind(), ColdSpell::kKind);
        EXPECT_EQ(methods[1]->useRate, rate) << "category " << category;
        EXPECT_EQ(methods[1]->rangeType, RangeInSight);
    }
    CActor* gwenna = Winter(Category::Enemy, {1, 3});
    ASSERT_NE(gwenna->GetClip(ColdSpell::kCastingClip), nullptr);
    auto& snow = static_cast<SnowAttack&>(*ActorImplOf(*gwenna)->GetMethods().at(0));
    // The impacts are settled in Setup, which needs no target here. Only the normal impact is her
    // own; the critical one keeps the effect of the common strike.
    snow.Setup(gwenna, nullptr, nullptr);
    EXPECT_EQ(snow.normalImpact.effect, eEffectType::hit_yuki);
    EXPECT_EQ(snow.criticalImpact.effect, CStrikeAttack::kCriticalImpact.effect);
}

TEST_F(GwennaTest, TheWaveSparesVessaAndOtherGwennasAndKeepsToTheUsersFoes) {
    struct Case {
        int user;
        int type;
        int category;
        bool affected;
    };
    // The sides are not symmetrical: an Enemy user reaches other enemies as well as the player,
    // while a Boss user spares an Enemy. The last three rows are decided by type. An ordinary
    // enemy is affected by an Enemy user, yet a Vessa or another Gwenna of that same category is
    // not.
    const Case cases[] = {
        {Category::Friend, kOther, Category::Enemy, true},
        {Category::Friend, kOther, Category::Boss, true},
        {Category::Friend, kOther, Category::Friend, false},
        {Category::Friend, kOther, Category::NonPlayer, false},
        {Category::Boss, kOther, Category::Player, true},
        {Category::Boss, kOther, Category::Enemy, false},
        {Category::Enemy, kOther, Category::Enemy, true},
        {Category::Enemy, kOther, Category::Player, true},
        {Category::NonPlayer, kOther, Category::Friend, true},
        {Category::Enemy, eActorType::Vessa, Category::Enemy, false},
        {Category::Enemy, eActorType::BossVessa, Category::Boss, false},
        {Category::Enemy, eActorType::Gwenna, Category::Enemy, false},
    };
    // One user serves every row. Only the category in the status is overwritten, so the type stays
    // Gwenna throughout.
    CActor* user = Winter(Category::Enemy, {1, 1});
    for (const Case& c : cases) {
        user->GetStatus().category = static_cast<std::uint8_t>(c.user);
        CActor* actor = Place(c.type, c.category, {5, 2});
        EXPECT_EQ(ColdSpell::IsAffected(*user, *actor), c.affected)
            << "user " << c.user << ", type " << c.type << ", category " << c.category;
        map->RemoveObject(*actor);
    }
    // The last row left the user an Enemy, and a living actor of this type and category would be
    // affected. The zero hit points are therefore the sole reason for the refusal.
    CActor* fallen = Place(kOther, Category::Enemy, {5, 2});
    fallen->GetStatus().hitPoints = 0;
    EXPECT_FALSE(ColdSpell::IsAffected(*user, *fallen));
}

TEST_F(GwennaTest, APartnersWaveSlowsEveryFoeInSightForFourTurnsAndFromRank04FreezesThemForTwo) {
    // The two ranks on either side of the threshold: Rank03 only slows, Rank04 also freezes.
    const std::pair<int, bool> ranks[] = {{eActorRank::Rank03, false}, {eActorRank::Rank04, true}};
    // Screen lines pile up over the rounds, so each message is expected as often as the wave has
    // been cast so far: once, then twice.
    int casts = 0;
    for (const auto& [rank, freezes] : ranks) {
        ++casts;
        CActor* player = Place(kOther, Category::Player, {1, 1});
        CActor* gwenna = Winter(Category::Friend, {2, 1}, rank);
        CActor* first = Place(kOther, Category::Enemy, {6, 2});
        CActor* second = Place(kOther, Category::Enemy, {8, 3});
        CActor* vessa = Place(eActorType::Vessa, Category::Enemy, {4, 3});
        // The wave is aimed at the first foe alone; the second must be slowed too, because the
        // spell gathers its victims by sight and not by target.
        Cast(*gwenna, *first);

        for (const CActor* foe : {first, second}) {
            EXPECT_EQ(Turns(*foe, eConditionType::Slow), ColdSpell::kPartySlowParameter) << "rank " << rank;
            // Turns gives 0 for a missing condition, so the Rank03 round also proves that no
            // freeze was dealt.
            EXPECT_EQ(Turns(*foe, eConditionType::Freeze), freezes ? ColdSpell::kFreezeParameter : 0)
                << "rank " << rank;
        }
        // Vessa stands in the room as an Enemy and would count as a foe by side, so she shows the
        // exemption by type in a real cast.
        for (const CActor* spared : {player, gwenna, vessa}) {
            EXPECT_FALSE(spared->HasCondition(eConditionType::Slow));
        }
        const std::vector<std::string> screen = ScreenLines();
        EXPECT_EQ(Count(screen, Utf8(u8"雪娘は寒波を呼びよせた！")), casts);
        // One room line for each cast, not one for each victim. It appears here with two victims
        // and stays away in the next test, where there is only one.
        EXPECT_EQ(Count(screen, Utf8(u8"部屋全体の有相無相が鈍足になった")), casts);
        for (CActor* actor : {player, gwenna, first, second, vessa}) {
            map->RemoveObject(*actor);
        }
    }
}

TEST_F(GwennaTest, AFoesWaveSlowsItsOwnSideForTheDefaultTurnsSeenOrNotAndOneVictimGetsNoRoomLine) {
    int casts = 0;
    for (const bool shown : {true, false}) {
        ++casts;
        CActor* gwenna = Winter(Category::Enemy, {2, 2});
        CActor* ally = Place(kOther, Category::Enemy, {7, 2});
        // A second Gwenna on the same side is spared, which is why the wave gathers exactly one
        // victim although two other actors stand in the room.
        CActor* other = Winter(Category::Enemy, {4, 2});
        Wave(*gwenna).Setup(gwenna, ally, nullptr);
        ASSERT_TRUE(Wave(*gwenna).Prepare());
        ASSERT_EQ(Wave(*gwenna).GetAffected().size(), 1u);
        if (shown) {
            // The shown round goes through the whole cast. The hidden one executes the wave
            // prepared above, with shown cleared just before.
            Cast(*gwenna, *ally);
        } else {
            Wave(*gwenna).shown = 0;
            Wave(*gwenna).Execute();
        }
        // Placed after the wave so that it is not hit itself. It receives Slow with -1, and
        // comparing turns and flags against it checks for the default without writing the number
        // here.
        CActor* reference = Place(kOther, Category::Enemy, {1, 3});
        ASSERT_TRUE(reference->GetConditions().SetCondition(eConditionType::Slow, -1));
        EXPECT_TRUE(ally->HasCondition(eConditionType::Slow)) << "shown " << shown;
        EXPECT_EQ(Turns(*ally, eConditionType::Slow), Turns(*reference, eConditionType::Slow))
            << "the default";
        EXPECT_EQ(ally->GetConditions().GetSlot(eConditionType::Slow).flags,
                  reference->GetConditions().GetSlot(eConditionType::Slow).flags);
        EXPECT_FALSE(ally->HasCondition(eConditionType::Freeze));
        EXPECT_FALSE(other->HasCondition(eConditionType::Slow));
        const std::vector<std::string> backlog = BacklogLines();
        // The backlog gains the casting line in the hidden round as well, so the count reaches 2.
        EXPECT_EQ(Count(backlog, Utf8(u8"雪娘は寒波を呼びよせた！")), casts) << "shown " << shown;
        EXPECT_EQ(Count(backlog, Utf8(u8"部屋全体の有相無相が鈍足になった")), 0);
        for (CActor* actor : {gwenna, ally, other, reference}) {
            map->RemoveObject(*actor);
        }
    }
}

TEST_F(GwennaTest, TheWaveTurnsFreePuddlesToIciclesAndOnlyThePartysPutsOutFire) {
    UseRealLandforms();
    for (const int category : {Category::Friend, Category::Enemy}) {
        // A fire, a free puddle and a puddle that someone will stand in: one cell for each outcome
        // the wave can have on terrain here.
        ASSERT_NE(map->CreateLandform(eLandformType::Fire, {4, 1}, RPForce), nullptr);
        ASSERT_NE(map->CreateLandform(eLandformType::Puddle, {5, 3}, RPForce), nullptr);
        ASSERT_NE(map->CreateLandform(eLandformType::Puddle, {7, 3}, RPForce), nullptr);
        CActor* gwenna = Winter(category, {1, 2});
        CActor* wader = Place(kOther, Category::NonPlayer, {7, 3});
        Wave(*gwenna).Setup(gwenna, wader, nullptr);
        // Called straight after Setup, without Prepare or Execute, so only the chilling of the
        // terrain takes place.
        Wave(*gwenna).ChillTerrain();

        // Returns -1 for a cell without a landform, which lets a fire that was put out be compared
        // like any other kind.
        const auto kindAt = [&](TaPoint cell) {
            const IGameObj* feature = map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Landform);
            return feature != nullptr ? map->GetServices().landforms->KindOf(*feature) : -1;
        };
        EXPECT_EQ(kindAt({4, 1}), category == Category::Friend ? -1 : eLandformType::Fire) << category;
        EXPECT_EQ(kindAt({5, 3}), eLandformType::Icicle) << category;
        EXPECT_EQ(kindAt({7, 3}), eLandformType::Puddle) << "someone stands in it";
        // Whatever is left has to go, because the second round creates its landforms in the same
        // three cells. The check for null covers the fire that the party's wave has already
        // removed.
        for (const TaPoint cell : {TaPoint{4, 1}, TaPoint{5, 3}, TaPoint{7, 3}}) {
            if (IGameObj* feature = map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Landform)) {
                map->DestroyLandformObject(*feature);
            }
        }
        map->RemoveObject(*gwenna);
        map->RemoveObject(*wader);
    }
}

}  // namespace
