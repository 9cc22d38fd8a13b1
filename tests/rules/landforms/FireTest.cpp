// Fires burn who enters and who stays, swallow items and grow, warm their neighbours and go out.
#include <gtest/gtest.h>

#include "LandformKindsFixture.h"
#include "item/model/FloorItem.h"
#include "map/Cell.h"
#include "persist/Serializer.h"
#include "rules/landforms/FireImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

class FireTest : public LandformKindsTest {
protected:
    CFireImpl& Fire(CLandform& feature) { return static_cast<CFireImpl&>(*feature.GetImpl()); }
    // The warmth is a flag on the cell and not on the fire, so it has to be taken back when a fire
    // goes out.
    bool Warm(TaPoint cell) { return (map->GetCell(cell.x, cell.y)->GetBorderFlags() & CellNextToFire) != 0; }
};

TEST_F(FireTest, GrowsWithEveryVictimUpToTheSizeCap) {
    CLandform* fire = Feature(eLandformType::Fire, {3, 2});
    EXPECT_EQ(fire->StandingTrack().drawWidth, 200);
    EXPECT_EQ(fire->StandingTrack().offsetY, 20);
    // A new fire has strength 25 and each item adds 20: 25 + 20 + 20 = 65. The drawn size goes
    // from 200 to its cap of 250, which a strength of 45 already reaches.
    for (int i = 0; i < 2; ++i) {
        fire->OnSteppedOnBy(FloorItem(eItemCategory::Weapon, 0, {3, 2}));
        Settle();
    }
    EXPECT_EQ(Fire(*fire).GetStrength(), 65);
    EXPECT_EQ(fire->StandingTrack().drawWidth, 250);
    EXPECT_EQ(fire->StandingTrack().drawHeight, 250);
}

TEST_F(FireTest, AnActorThatStaysIsBurnedOnEntryThenAtTheNextRoundsEnd) {
    CLandform* fire = Feature(eLandformType::Fire, {3, 2});
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    const int full = enemy->GetStatus().hitPoints;
    fire->OnSteppedOn(enemy);
    Settle();
    const int afterEntry = enemy->GetStatus().hitPoints;
    ASSERT_LT(afterEntry, full);
    // The burn on entry counts for this round, so the first round's end passes the enemy by and
    // the second burns it again.
    EndRound(*fire);
    EXPECT_EQ(enemy->GetStatus().hitPoints, afterEntry) << "not burned twice in the round it stepped in";
    EndRound(*fire);
    EXPECT_LT(enemy->GetStatus().hitPoints, afterEntry);
}

// Seen, the burn is shown: the victim takes its hurt pose as the reaction's commands play. Out of the
// player's sight (a dim floor with the player nowhere near) it is done and logged at once, unshown.
TEST_F(FireTest, ABurnIsShownOnlyWhileItIsSeen) {
    for (const bool seen : {true, false}) {
        SCOPED_TRACE(seen ? "seen" : "unseen");
        map->SetDimness(!seen);
        // Each pass has its own cell, so the fire and enemy of the seen pass do not mix with the
        // unseen one.
        const TaPoint cell{seen ? 2 : 5, 2};
        CLandform* fire = Feature(eLandformType::Fire, cell);
        CActor* enemy = Place(3, eActorCategory::Enemy, cell);
        const int full = enemy->GetStatus().hitPoints;
        const int pose = enemy->GetCurrentClip();
        const std::size_t lines = BacklogLines().size();
        fire->OnSteppedOn(enemy);
        // A tiny step starts the reaction without finishing it, so the hurt pose is still on;
        // settling first could miss it.
        queue.Update(0.001f);
        EXPECT_LT(enemy->GetStatus().hitPoints, full);
        EXPECT_GT(BacklogLines().size(), lines) << "its damage line";
        // Compares two truths: the clip must have changed when seen and must not have changed when
        // unseen.
        EXPECT_EQ(enemy->GetCurrentClip() != pose, seen) << "the hurt pose only when seen";
        Settle();
    }
}

TEST_F(FireTest, WaterPutsItOutAndStairsAreIgnored) {
    CLandform* fire = Feature(eLandformType::Fire, {3, 2});
    IGameObj* stairs = FloorItem(eItemCategory::Stair, 0, {3, 2});
    fire->OnSteppedOnBy(stairs);
    Settle();
    EXPECT_TRUE(OnMap(stairs));
    EXPECT_FALSE(Fire(*fire).IsOut());

    // The stairs were neither burned nor moved, so the test has to free the cell before the water
    // is put there.
    map->RemoveObject(*stairs);
    IGameObj* water = FloorItem(eItemCategory::Drug, eDrugType::NaturalWater, {3, 2});
    fire->OnSteppedOnBy(water);
    Settle();
    EXPECT_TRUE(Fire(*fire).IsOut());
    EXPECT_FALSE(OnMap(fire));
    EXPECT_FALSE(OnMap(water));
}

TEST_F(FireTest, RoundsShrinkItAndWarmTheCellsAroundUntilItGoesOut) {
    CLandform* left = Feature(eLandformType::Fire, {2, 2});
    CLandform* right = Feature(eLandformType::Fire, {4, 2});
    // Makes the right fire strong enough to outlast the left one, which the shared cell depends on
    // below.
    Fire(*right).RaiseStrength(100);
    for (int round = 0; round < 4; ++round) {
        EndRound(*left);
        EndRound(*right);
    }
    // Each round takes 5: 25 - 4 * 5 = 5, and the fifth round brings it to 0 and puts it out.
    EXPECT_EQ(Fire(*left).GetStrength(), 5);
    EXPECT_TRUE(Warm({1, 1}));
    EXPECT_TRUE(Warm({3, 2}));
    EndRound(*left);  // a fire of 25 burns for five rounds
    EXPECT_TRUE(Fire(*left).IsOut());
    EXPECT_FALSE(OnMap(left));
    // (1, 1) touched only the left fire and cools down. (3, 2) and (3, 3) also touch the right one
    // at (4, 2), so going out must not simply clear the flag on every neighbour.
    EXPECT_FALSE(Warm({1, 1}));
    EXPECT_TRUE(Warm({3, 2})) << "the cell between them stays warm beside the other fire";
    EXPECT_TRUE(Warm({3, 3}));
}

TEST_F(FireTest, TheFireEaterAbsorbsItAndItsAttackSaturates) {
    CLandform* fire = Feature(eLandformType::Fire, {3, 2});
    CActor* eater = Place(kFireEater, eActorCategory::Enemy, {3, 2});
    // Lowered so that the full heal shows.
    eater->GetStatus().hitPoints = 10;
    fire->OnSteppedOn(eater);
    Settle();
    EXPECT_TRUE(Fire(*fire).IsOut());
    EXPECT_EQ(eater->GetStatus().hitPoints, eater->GetStatus().maxHitPoints);
    // 65535 is the largest unsigned 16-bit value: the raised attack stops there instead of
    // wrapping round to a small one.
    EXPECT_EQ(eater->GetStatus().baseAttack, 65535);
    EXPECT_TRUE(eater->HasCondition(eConditionType::Unhinged));
}

TEST_F(FireTest, SavedRecordKeepsStrengthAndCasterAndClampsADamagedStrength) {
    CLandform* fire = Feature(eLandformType::Fire, {3, 2});
    CActor* caster = Place(3, eActorCategory::Enemy, {1, 1});
    // Raises the strength to 45 and does not add to it: from 25 an addition would give 70.
    Fire(*fire).RaiseStrength(45);
    Fire(*fire).SetCaster(caster);
    Serializer out;
    fire->Serialize(out);

    CLandform* copy = Feature(eLandformType::Fire, {5, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(copy->Deserialize(in));
    EXPECT_EQ(Fire(*copy).GetStrength(), 45);
    EXPECT_EQ(Fire(*copy).GetCaster(), caster);
    EXPECT_EQ(copy->StandingTrack().drawWidth, 250);

    // A strength near the 32-bit limit and a caster id that names no actor.
    std::vector<std::uint8_t> damaged = out.Data();
    // The record ends with the strength and then the caster's id, four bytes each with the lowest
    // byte first. ff ff ff 7f is 2147483647, the largest signed 32-bit value, and the id becomes
    // 0x55555555. A field saved after these two would shift the offset.
    const std::size_t strengthAt = damaged.size() - 8;
    for (std::size_t i = 0; i < 8; ++i) {
        damaged[strengthAt + i] = i < 3 ? 0xff : (i == 3 ? 0x7f : 0x55);
    }
    Deserializer bad(damaged);
    // The record is still accepted: the strength must not turn negative, the drawn size keeps its
    // cap, and the unknown id leaves no caster.
    ASSERT_TRUE(copy->Deserialize(bad));
    EXPECT_GT(Fire(*copy).GetStrength(), 0);
    EXPECT_EQ(Fire(*copy).GetCaster(), nullptr);
    EXPECT_EQ(copy->StandingTrack().drawWidth, 250);
}

}  // namespace
