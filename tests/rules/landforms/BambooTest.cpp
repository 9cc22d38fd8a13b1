// Bamboo grows in three stages, shoots are dug up, a grown bamboo falls after two cuts.
#include <gtest/gtest.h>

#include "LandformKindsFixture.h"
#include "command/CommandController.h"
#include "persist/Serializer.h"
#include "rules/landforms/BambooImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

class BambooTest : public LandformKindsTest {
protected:
    // The cast is unchecked, so it may only be given a landform of one of the three bamboo kinds;
    // they share this class, and growing changes the kind.
    CBambooImpl& Bamboo(CLandform& feature) { return static_cast<CBambooImpl&>(*feature.GetImpl()); }
    void Rounds(CLandform& feature, int n) {
        for (int i = 0; i < n; ++i) {
            EndRound(feature);
        }
    }
};

TEST_F(BambooTest, EachStageTakes250RoundsAndTheGrownBambooSendsItsStanderAway) {
    CLandform* plant = Feature(eLandformType::BambooShootChild, {3, 2});
    EXPECT_TRUE(plant->GetImpl()->AllowsActor());
    // One round short of a stage, to pin the exact round of the change. Growth then starts again
    // from 0.
    Rounds(*plant, CBambooImpl::kRoundsPerStage - 1);
    EXPECT_EQ(plant->GetKind(), eLandformType::BambooShootChild);
    EndRound(*plant);
    EXPECT_EQ(plant->GetKind(), eLandformType::BambooShoot);
    EXPECT_EQ(Bamboo(*plant).GetGrowth(), 0);
    EXPECT_TRUE(outside.warps.empty());

    // Shoots can be walked on but grown bamboo cannot, so an actor on the cell has to be warped
    // off as the last stage begins.
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    Rounds(*plant, CBambooImpl::kRoundsPerStage);
    EXPECT_EQ(plant->GetKind(), eLandformType::Bamboo);
    EXPECT_EQ(outside.warps, std::vector<IGameObj*>{enemy});
    EXPECT_FALSE(plant->GetImpl()->AllowsActor());
    EXPECT_EQ(plant->StandingTrack().drawHeight, 220);
    EXPECT_FLOAT_EQ(plant->StandingTrack().length, 32 / 20.0f) << "the new kind's animation";
    // More than a full stage later nothing changes: the grown bamboo is the last stage.
    Rounds(*plant, CBambooImpl::kRoundsPerStage + 1);
    EXPECT_EQ(plant->GetKind(), eLandformType::Bamboo);
}

TEST_F(BambooTest, AGrownBambooNeedsTwoCutsAndMayLetThePartnerOut) {
    outside.collectsPartner = true;
    CLandform* bamboo = Feature(eLandformType::Bamboo, {3, 2});
    bamboo->OnCut(nullptr);
    Settle();
    EXPECT_TRUE(OnMap(bamboo));
    // Draws below 25 succeed, so 24 is the highest that still lets the partner out. It is queued
    // after the first cut, which leaves the bamboo standing.
    world.random.Queue({24});  // within the 25 % chance
    bamboo->OnCut(nullptr);
    Settle();
    EXPECT_FALSE(OnMap(bamboo));
    EXPECT_EQ(outside.spawned, std::vector<int>{CBambooImpl::kBambooPartnerType});
    // The partner comes instead of an item, not along with one.
    EXPECT_TRUE(outside.drops.empty());
}

TEST_F(BambooTest, AShootIsDugUpForItsItem) {
    const struct {
        int kind;
        int item;
    } cases[] = {{eLandformType::BambooShootChild, eOtherType::ChildOfBambooShoot},
                 {eLandformType::BambooShoot, eOtherType::BambooShoot}};
    for (const auto& c : cases) {
        // The recorder keeps its entries between cases, and each case expects exactly one drop.
        outside.drops.clear();
        CLandform* shoot = Feature(c.kind, {3, 2});
        ASSERT_TRUE(shoot->GetImpl()->CanBeSearched());
        CCommandController commands;
        EXPECT_TRUE(shoot->GetImpl()->OnSearched(commands, nullptr));
        ASSERT_EQ(outside.drops.size(), 1U);
        EXPECT_EQ(outside.drops[0].item->Kind(), c.item);
        EXPECT_EQ(outside.drops[0].cell, (TaPoint{3, 2}));
        // A dug shoot cannot be searched twice, and its cell takes items again, which its own drop
        // needs.
        EXPECT_FALSE(shoot->GetImpl()->CanBeSearched());
        EXPECT_TRUE(shoot->GetImpl()->AcceptsItems());
        // Clears the cell for the next case.
        map->RemoveObject(*shoot);
    }
    CLandform* grown = Feature(eLandformType::Bamboo, {5, 2});
    CCommandController commands;
    EXPECT_FALSE(grown->GetImpl()->CanBeSearched());
    EXPECT_FALSE(grown->GetImpl()->OnSearched(commands, nullptr));
}

TEST_F(BambooTest, SavedRecordKeepsGrowthAndDurability) {
    CLandform* plant = Feature(eLandformType::BambooShoot, {3, 2});
    Rounds(*plant, 7);
    Serializer out;
    plant->Serialize(out);
    // The copy starts with no rounds behind it, so a growth of 7 can only come from the record.
    // Nothing was cut, so the durability is still 1.
    CLandform* copy = Feature(eLandformType::BambooShoot, {5, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(copy->Deserialize(in));
    EXPECT_EQ(Bamboo(*copy).GetGrowth(), 7);
    EXPECT_EQ(Bamboo(*copy).GetDurability(), 1);
}

}  // namespace
