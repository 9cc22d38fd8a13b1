// Bogs bind and swallow, puddles spoil food and dry up, poison swamps weaken and change attacks.
#include <gtest/gtest.h>

#include "LandformKindsFixture.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemFactory.h"
#include "item/model/ItemImpl.h"
#include "item/model/PlainItem.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/BogImpl.h"
#include "rules/landforms/PuddleImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/Utf8.h"

namespace {

using C = eConditionType;

// Shared base for the water and swamp tests, with a way to script the rolls so that a feature does
// not disappear by chance in the middle of a check.
class WetFeaturesTest : public LandformKindsTest {
protected:
    // Rolls above every vanishing and drying chance.
    void NoVanishing() { world.random = ScriptedRandom{99, 99, 99, 99}; }
};

// A food of the family still to come that can rot.
class RottingFood : public CPlainItemImpl {
public:
    // Plain items are the base; this answer is what lets the puddle spoil them.
    bool CanRot() const override { return true; }
};

// Swaps the class built for food kinds 0 to MaxFood - 1 for the length of a test, so that floor
// food made by the helpers can rot.
class PuddleFoodTest : public WetFeaturesTest {
protected:
    void SetUp() override {
        WetFeaturesTest::SetUp();
        RegisterItemClass(eItemCategory::Food, 0, eFoodType::MaxFood - 1, &ConstructItem<RottingFood>);
    }
    void TearDown() override {
        // The registration lasts beyond the fixture object, so the plain class must be put back or
        // later tests would get rotting food.
        RegisterItemClass(eItemCategory::Food, 0, eFoodType::MaxFood - 1, &ConstructItem<CPlainItemImpl>);
        WetFeaturesTest::TearDown();
    }
};

TEST_F(WetFeaturesTest, ABogBindsForItsStrengthAndWaterMakesItStronger) {
    CLandform* bog = Feature(eLandformType::Bog, {3, 2});
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    NoVanishing();
    bog->OnSteppedOn(enemy);
    Settle();
    ASSERT_TRUE(enemy->HasCondition(C::Bind));
    // A new bog binds for 2 rounds. The length follows the bog's strength, so after the water has
    // raised that to 4 the next actor is bound for 4.
    EXPECT_EQ(enemy->GetConditions().GetSlot(C::Bind).duration, 2);

    EXPECT_FALSE(bog->GetImpl()->AcceptsItems()) << "not settled in the round it appeared";
    // The bog takes items from the round after its appearance, so a round has to pass before the
    // water can sink.
    EndRound(*bog);
    EXPECT_TRUE(bog->GetImpl()->AcceptsItems());
    IGameObj* water = FloorItem(eItemCategory::Drug, eDrugType::NaturalWater, {3, 2});
    NoVanishing();
    // Items reach the feature through their own entry point, separate from the one for actors used
    // above.
    bog->OnSteppedOnBy(water);
    Settle();
    EXPECT_FALSE(OnMap(water));
    EXPECT_EQ(static_cast<CBogImpl&>(*bog->GetImpl()).GetStrength(), 4);
    EXPECT_NE(ScreenLines().front().find(Utf8(u8"沼にしずんでいった")), std::string::npos);

    // The 1 % roll takes the bog away, the reaction still completes.
    CActor* other = Place(3, eActorCategory::Enemy, {3, 2});
    world.random = ScriptedRandom{100};
    bog->OnSteppedOn(other);
    Settle();
    // The bog is already off the map when the bind is checked, and its strength of 4 must still
    // have been used.
    EXPECT_FALSE(OnMap(bog));
    ASSERT_TRUE(other->HasCondition(C::Bind));
    EXPECT_EQ(other->GetConditions().GetSlot(C::Bind).duration, 4);
}

TEST_F(PuddleFoodTest, APuddleSpoilsTheFoodItAppearsUnder) {
    const struct {
        // The pairs give the kind before and after: kind 0 becomes MockWaffle, and a MockWaffle
        // becomes JunkWaffle, so spoiled food can spoil again.
        int food;
        int spoiled;
    } cases[] = {{eFoodType::MockWaffle, eFoodType::JunkWaffle}, {0, eFoodType::MockWaffle}};
    for (const auto& c : cases) {
        // The food has to lie on the cell before Populate runs, because that call makes the puddle
        // act on what it appears under.
        auto* item = static_cast<CItem*>(FloorItem(eItemCategory::Food, c.food, {3, 2}));
        CLandform* puddle = Feature(eLandformType::Puddle, {3, 2});
        puddle->GetImpl()->Populate();
        Settle();
        // The floor object stays the same while its content changes kind, so the content is asked
        // for after the queue has been played.
        EXPECT_EQ(item->Content()->Kind(), c.spoiled) << c.food;
        EXPECT_FALSE(puddle->GetImpl()->AcceptsItems());
        // Both objects are removed so that the second case starts with an empty cell.
        map->RemoveObject(*puddle);
        map->RemoveObject(*item);
    }
}

TEST_F(WetFeaturesTest, APuddleDriesUpAfterTenRoundsOrUnderTheFireEater) {
    // The friend at x = 4 stands next to the puddle at x = 3 and must be there before Populate,
    // which reports the appearance to neighbours.
    CActor* lover = Place(kWaterLover, eActorCategory::Friend, {4, 2});
    CLandform* puddle = Feature(eLandformType::Puddle, {3, 2});
    puddle->GetImpl()->Populate();
    ASSERT_EQ(outside.puddleCalls.size(), 1U);
    EXPECT_EQ(outside.puddleCalls[0].second, PuddleMoment::AppearedNextTo);
    // Nine rounds of the ten are played here; the tenth, after the check, dries the puddle up.
    for (int round = 1; round < CPuddleImpl::kLifetime; ++round) {
        EndRound(*puddle);
    }
    EXPECT_TRUE(OnMap(puddle));
    EndRound(*puddle);
    EXPECT_FALSE(OnMap(puddle));
    // Two calls in total mean that the rounds in between reported nothing: one call at the
    // appearance, one at the drying.
    ASSERT_EQ(outside.puddleCalls.size(), 2U);
    EXPECT_EQ(outside.puddleCalls[1], std::make_pair(lover, PuddleMoment::DriedUp));

    CActor* eater = Place(kFireEater, eActorCategory::Enemy, {5, 2});
    CLandform* second = Feature(eLandformType::Puddle, {5, 2});
    // The fire eater is already on the cell, so the new puddle goes at once, without a round
    // having ended.
    second->GetImpl()->Populate();
    Settle();
    EXPECT_FALSE(OnMap(second));
    EXPECT_NE(eater, nullptr);
}

TEST_F(WetFeaturesTest, APoisonSwampWeakensThePartyButSparesTheFloatingAndTheStrong) {
    CActor* player = Place(0, eActorCategory::Player, {1, 1});
    CLandform* swamp = Feature(eLandformType::Poisonswamp, {3, 2});
    CActor* partner = Place(0, eActorCategory::Friend, {3, 2});
    // The power is read before the step, so the check does not depend on the value in the actor's
    // script.
    const int power = partner->GetStatus().basePower;
    NoVanishing();
    swamp->OnSteppedOn(partner);
    Settle();
    EXPECT_EQ(partner->GetStatus().basePower, power - 1);
    EndRound(*swamp);  // the stepper of the round is not hit again
    EXPECT_EQ(partner->GetStatus().basePower, power - 1);

    partner->SetPower(1);
    NoVanishing();
    // The step was in an earlier round, so this round end does reach the partner, and only the
    // lower limit of 1 keeps the power from falling to 0.
    EndRound(*swamp);
    EXPECT_EQ(partner->GetStatus().basePower, 1) << "power 1 loses nothing";

    ASSERT_TRUE(ApplyDamageAndLog(nullptr, partner, 12, 0, C::Float, -1, false));
    // The power is raised from 1 to 5 so that a loss would show; at 1 the limit would hide it.
    partner->SetPower(5);
    EndRound(*swamp);
    EXPECT_EQ(partner->GetStatus().basePower, 5) << "floating over the swamp";
    EXPECT_NE(player, nullptr);
}

TEST_F(WetFeaturesTest, SwampMembersOfTheStrongTypesAreStrengthened) {
    CLandform* swamp = Feature(eLandformType::Poisonswamp, {3, 2});
    // A member of type 31 gains the Strong condition from the same step that costs the partner in
    // the test above a point of power.
    CActor* member = Place(31, eActorCategory::Friend, {3, 2});
    NoVanishing();
    swamp->OnSteppedOn(member);
    Settle();
    EXPECT_TRUE(member->HasCondition(C::Strong));
}

TEST_F(WetFeaturesTest, SavedRecordsOfBogAndPuddle) {
    CLandform* bog = Feature(eLandformType::Bog, {2, 2});
    CLandform* puddle = Feature(eLandformType::Puddle, {4, 2});
    // Two rounds give the puddle an age of 2, so a copy that ignored the record would write
    // different bytes.
    EndRound(*puddle);
    EndRound(*puddle);
    for (CLandform* feature : {bog, puddle}) {
        Serializer out;
        feature->Serialize(out);
        CLandform* copy = Feature(feature->GetKind(), {6, 2});
        Deserializer in(out.Data());
        ASSERT_TRUE(copy->Deserialize(in));
        Serializer again;
        copy->Serialize(again);
        // Comparing the complete records also covers saved values that have no getter.
        EXPECT_EQ(again.Data(), out.Data()) << feature->GetKind();
        // The copies of both features use the same cell, so the first must go before the second is
        // placed.
        map->RemoveObject(*copy);
    }
    EXPECT_EQ(static_cast<CPuddleImpl&>(*puddle->GetImpl()).GetAge(), 2);
}

}  // namespace
