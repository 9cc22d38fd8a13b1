// The shrine maiden on a text-drawn room: her methods by category and rank, whom her double barrier
// strikes, the dragon ring's fall-off with distance, a lone target's lines, and the orbs' flight.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/character/SpiralOrbAnim.h"
#include "rules/character/Zephra.h"
#include "rules/character/ZephraSpells.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// A single room, 1..10 × 1..4, inside a border of wall. The rectangle given in SetUp has to match
// it.
constexpr const char* kRoom =
    "%%%%%%%%%%%%\n"
    "%..........%\n"
    "%..........%\n"
    "%..........%\n"
    "%..........%\n"
    "%%%%%%%%%%%%\n";

constexpr int kStrike = 0;
// Taken from the spell classes, so the expected lists below follow if a kind's number changes.
constexpr int kSeal = SpiralSealMethod::kKind;
constexpr int kWard = TwinWardMethod::kKind;
constexpr int kRing = DragonRing::kKind;

// Fixture for Zephra, with one record for every side, so that differences between categories come
// from the rules and not from her status.
class ZephraTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "巫女", hp = 200, atk = 30, def = 10 })";
        chunks[eActorType::Zephra] = StatusOfEverySide(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 10, 4)});
    }
    CActor* Maiden(int category, TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Zephra, category, cell, rank);
    }
};

// The ward comes to an enemy at rank 2 and the seal at rank 3, while a friend has both at rank 0.
// The seal goes in ahead of the ward, and the lists are compared in order.
TEST_F(ZephraTest, HerSpellsFollowHerCategoryAndRankAndOnlyABossHasTheDragonRing) {
    const struct {
        int category;
        int rank;
        std::vector<int> kinds;
        int sealRate;
    } rows[] = {
        {Category::Enemy, 1, {kStrike}, 0},
        {Category::Enemy, 2, {kStrike, kWard}, 0},
        {Category::Enemy, 3, {kStrike, kSeal, kWard}, 10},
        {Category::NonPlayer, 5, {kStrike, kSeal, kWard}, 10},
        {Category::Friend, 0, {kStrike, kSeal, kWard}, 3},
        {Category::Boss, 0, {kStrike, kSeal, kWard, kRing}, 5},
    };
    int x = 1;
    for (const auto& row : rows) {
        CActor* zephra = Maiden(row.category, {x++, 1}, row.rank);
        EXPECT_EQ(Kinds(*zephra), row.kinds) << "category " << row.category << ", rank " << row.rank;
        // A rate of 0 marks a row without the seal. Find would have nothing to return there, so
        // the rate is skipped.
        if (row.sealRate > 0) {
            EXPECT_EQ(Find<SpiralSealMethod>(*zephra)->useRate, row.sealRate) << "category " << row.category;
        }
    }
}

// The two groups stand far enough apart that neither barrier reaches the other. In the first, the
// ally at (3, 2) is listed before the player at (1, 1), although the player is the target, because
// cells are taken by direction. The enemy at (5, 2), three cells away, is left out.
TEST_F(ZephraTest, AFoesBarrierStrikesHerAlliesBesideHerAndAPartnersSparesItsOwnSide) {
    CActor* enemy = Maiden(Category::Enemy, {2, 2}, 2);
    CActor* ally = Sturdy(Category::Enemy, {3, 2});
    CActor* player = Sturdy(Category::Player, {1, 1});
    CActor* far = Sturdy(Category::Enemy, {5, 2});
    TwinWardMethod& foes = *Find<TwinWardMethod>(*enemy);
    foes.Setup(enemy, player, nullptr);
    ASSERT_TRUE(foes.Prepare());
    EXPECT_EQ(foes.GetAffected(), (std::vector<IGameObj*>{ally, player})) << "in direction order";

    CActor* partner = Maiden(Category::Friend, {8, 3}, 2);
    CActor* beside = Sturdy(Category::Player, {9, 3});
    CActor* foe = Sturdy(Category::Enemy, {8, 4});
    TwinWardMethod& partners = *Find<TwinWardMethod>(*partner);
    partners.Setup(partner, foe, nullptr);
    ASSERT_TRUE(partners.Prepare());
    EXPECT_EQ(partners.GetAffected(), (std::vector<IGameObj*>{foe}));
    // The partner's victims were checked after Prepare. The same method is now played through the
    // queue to see who really loses hit points.
    ASSERT_TRUE(queue.Push(new CAttackAction(partner, foe, &partners)));
    PlayQueue(0.01f);
    EXPECT_LT(foe->GetStatus().hitPoints, 999);
    EXPECT_EQ(beside->GetStatus().hitPoints, 999);
    EXPECT_EQ(far->GetStatus().hitPoints, 999);
    EXPECT_TRUE(Logged(Utf8(u8"巫女の護技「双重障壁」！")));
}

// The near player is a diagonal neighbour, one cell away, and the far one is 5 − 2 = 3 cells away.
// They are otherwise made alike, so distance alone separates the two values.
TEST_F(ZephraTest, TheDragonRingDealsAQuarterAtThreeCellsOfWhatItDealsBesideHer) {
    CActor* boss = Maiden(Category::Boss, {2, 2}, 0);
    CActor* near = Sturdy(Category::Player, {3, 3});
    CActor* far = Sturdy(Category::Player, {5, 2});
    DragonRing& ring = *Find<DragonRing>(*boss);
    ring.Setup(boss, near, nullptr);
    ASSERT_TRUE(ring.Prepare());
    EXPECT_EQ(ring.GetAffected().size(), 2U);
    const int full = ring.DamageValue(*near);
    EXPECT_GE(full, DragonRing::kBaseDamage);
    // The quarter is a whole-number division, so any remainder is dropped: 103 would give 25.
    EXPECT_EQ(ring.DamageValue(*far), full / 4);
}

TEST_F(ZephraTest, ASealingOfOneTargetShowsItsHitOnScreenAndNoAverage) {
    CActor* zephra = Maiden(Category::Enemy, {2, 2}, 3);
    CActor* player = Sturdy(Category::Player, {6, 3});
    SpiralSealMethod& seal = *Find<SpiralSealMethod>(*zephra);
    ASSERT_TRUE(queue.Push(new CAttackAction(zephra, player, &seal)));
    PlayQueue(0.01f);
    EXPECT_LT(player->GetStatus().hitPoints, 999);
    const std::vector<std::string> screen = ScreenLines();
    // Searches for a piece of a line, because names and numbers stand around the fixed text. It
    // reads the copy of the screen taken after the attack has finished.
    const auto shows = [&screen](const std::string& piece) {
        return std::any_of(screen.begin(), screen.end(), [&piece](const std::string& line) {
            return line.find(piece) != std::string::npos;
        });
    };
    EXPECT_TRUE(shows(Utf8(u8"巫女の神技「螺旋封印」！")));
    EXPECT_TRUE(shows(Utf8(u8"のダメージをあたえた")));
    EXPECT_FALSE(shows(Utf8(u8"平均")));
}

// The radius isn't monotonic: the orbs swing out to 200, draw in to 30 and then fly off to 720.
// The end is sampled just before 1, hence the wider tolerance of 0.5.
TEST_F(ZephraTest, TheOrbsStand200OutAtThirtyPercent30AtSixtyAnd720AtTheEnd) {
    EXPECT_NEAR(CSpiralOrbAnim::RadiusAt(0.3f), 200, 0.01);
    EXPECT_NEAR(CSpiralOrbAnim::RadiusAt(0.6f), 30, 0.01);
    EXPECT_NEAR(CSpiralOrbAnim::RadiusAt(0.9999f), 720, 0.5);
    EXPECT_NEAR(CSpiralOrbAnim::RadiusAt(0), 0, 0.01);

    CActor* orb = Sturdy(Category::Enemy, {1, 1});
    // The numbers fit a flight from second 1 to second 2 around (500, 300). After 0.9 s it hasn't
    // begun; after 0.9 + 0.4 = 1.3 s it is 30% through, where the radius is 200.
    CSpiralOrbAnim flight(orb, {500, 300}, 0.5f, 1, 2);
    EXPECT_FALSE(flight.Update(0.9f)) << "not started";
    EXPECT_FALSE(flight.Update(0.4f));
    const std::array<float, 2> at = orb->GetPixelPosition();
    EXPECT_NEAR(std::hypot(at[0] - 500, at[1] - 300), 200, 0.1);
    // The orb set out at an angle of 0.5 and by now has turned a further quarter circle, π / 2.
    EXPECT_NEAR(std::atan2(at[1] - 300, at[0] - 500), 1.5707964f + 0.5f, 0.001);
    EXPECT_TRUE(flight.Update(0.7f)) << "past the end";
}

}  // namespace
