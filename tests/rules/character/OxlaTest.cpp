// The trident girl on a text-drawn room: the form she takes from the floor's enemy rows (never her
// own type nor the barred one), shown in picture, scale and name, and the hits that reveal her.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "rules/character/Oxla.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MediaEnums.h"
#include "support/CharacterFixtures.h"

namespace {

using Category = eActorCategory;

// Equal to the texture in the Oxla record below, so it identifies her undisguised picture.
constexpr int kOwnTexture = 40;
constexpr int kOtherTexture = 9;  // the test database's enemy of type 3

// The floor's enemy rows and the barred type.
class FloorRows final : public IConsumableWorld {
public:
    // Hands out the current rows by value, so a test changes the floor by assigning the member
    // before the next Oxla appears.
    std::vector<FloorEnemyRow> FloorEnemies() const override { return rows; }
    int BarredEnemyType() const override { return barred; }

    std::vector<FloorEnemyRow> rows;
    // -1 matches no enemy type, so nothing is barred by default.
    int barred = -1;
};

// Fixture that stands in for the floor: whatever rows hold when an Oxla appears decides the form
// she can take.
class OxlaTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Oxla] = R"(Status = {
            enemy = { { name = "三叉娘", texture = 40, scaling = 1.0, hp = 200, atk = 10, def = 10 } },
        })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        SetConsumableWorld(&rows);
    }
    void TearDown() override {
        // Withdrawn before the fixture goes, since the pointer refers to its member.
        SetConsumableWorld(nullptr);
        CharacterTest::TearDown();
    }
    // The floor's rows must be set before this call, because OnAppear is where she picks her form.
    // It is called by hand after placing her.
    CActor* Appear(TaPoint cell) {
        CActor* oxla = Place(eActorType::Oxla, Category::Enemy, cell);
        ActorImplOf(*oxla)->SetupAttackMethods();
        Behaviour(*oxla).OnAppear();
        return oxla;
    }
    // The cast is unchecked, so pass only actors placed as an Oxla.
    static Oxla& Behaviour(CActor& oxla) { return static_cast<Oxla&>(*ActorImplOf(oxla)); }

    FloorRows rows;
};

TEST_F(OxlaTest, SheTakesTheFormOfAnotherEnemyRowOfTheFloor) {
    struct Case {
        const char* floor;
        std::vector<FloorEnemyRow> rows;
        int barred;
        int texture;
    };
    // At most one row is usable in each case, as her own type and the barred type drop out, so the
    // result does not hang on a random choice. With nothing usable she keeps her own form.
    const Case cases[] = {
        {"only her own type", {{eActorType::Oxla, 0, 5, 10}}, -1, kOwnTexture},
        {"another enemy", {{eActorType::Oxla, 0, 5, 10}, {3, 0, 4, 10}}, -1, kOtherTexture},
        {"the other enemy barred", {{eActorType::Oxla, 0, 5, 10}, {3, 0, 4, 10}}, 3, kOwnTexture},
        {"no rows", {}, -1, kOwnTexture},
    };
    int column = 1;
    for (const Case& c : cases) {
        rows.rows = c.rows;
        rows.barred = c.barred;
        // Earlier Oxlas stay on the map, so each case takes the next column.
        CActor* oxla = Appear({column++, 1});
        EXPECT_EQ(oxla->GetStatus().texture, c.texture) << c.floor;
        // The expected form follows from the texture: 40 means she shows herself, 9 means she is
        // disguised.
        EXPECT_EQ(Behaviour(*oxla).ShowsOwnForm(), c.texture == kOwnTexture) << c.floor;
    }
    rows.rows = {{3, 0, 4, 10}};
    CActor* disguised = Appear({5, 2});
    std::string name;
    // Looks the name up with the values of the row itself, type 3, then 0 and 4, so the expected
    // text is not written out here.
    ActorDatabase::Instance().GetDisplayName(3, name, Category::Enemy, 0, 4);
    EXPECT_EQ(disguised->GetName(), name) << "the row's name and level";
}

TEST_F(OxlaTest, SheShowsHerselfWhenSheFallsOrADirectHitSilencesHer) {
    struct Case {
        const char* hit;
        int damageKind;
        int effectKind;
        int condition;
        int hitPointsLost;
        bool revealed;
    };
    // Silence reveals her only when it comes as a pure effect, not along with a skill. Damage
    // reveals her only when it fells her: 5 of her 200 hit points do not, all 200 do.
    const Case cases[] = {
        {"a blow", DamagePhysical, EffectHitPoints, -1, 5, false},
        {"a skill's silence", DamageSkill, EffectCondition, eConditionType::Silence, 0, false},
        {"a direct silence", DamageEffectOnly, EffectCondition, eConditionType::Silence, 0, true},
        {"a fatal blow", DamagePhysical, EffectHitPoints, -1, 200, true},
    };
    rows.rows = {{3, 0, 4, 10}};
    int column = 1;
    for (const Case& c : cases) {
        CActor* oxla = Appear({column++, 2});
        // She must be disguised to begin with, otherwise a revealed result would prove nothing.
        ASSERT_FALSE(Behaviour(*oxla).ShowsOwnForm());
        DamageResult result;
        result.landed = 1;
        result.info.damageKind = c.damageKind;
        result.info.effectKind = c.effectKind;
        result.condition = c.condition;
        result.hitPointsLost = c.hitPointsLost;
        // The result is applied directly with no attacker or attack action, so the fields filled
        // in above are all that tells the cases apart.
        oxla->ApplyResult(result);
        EXPECT_EQ(Behaviour(*oxla).ShowsOwnForm(), c.revealed) << c.hit;
    }
}

// The same trident is set up twice, before and after she is revealed, and the sound must follow
// her form each time.
TEST_F(OxlaTest, HerTridentSoundsOnlyWhileSheShowsHerself) {
    CActor* player = Place(0, Category::Player, {2, 2});
    rows.rows = {{3, 0, 4, 10}};
    CActor* oxla = Appear({3, 2});
    auto& trident = static_cast<CStrikeAttack&>(*ActorImplOf(*oxla)->GetMethods().at(0));
    trident.Setup(oxla, player, nullptr);
    EXPECT_EQ(trident.swingSound, CStrikeAttack::kSwingSound);
    Behaviour(*oxla).Reveal();
    // Setup runs again on the same object, so a sound merely kept from the first call would fail
    // the check.
    trident.Setup(oxla, player, nullptr);
    EXPECT_EQ(trident.swingSound, eSEType::SE0141);
}

}  // namespace
