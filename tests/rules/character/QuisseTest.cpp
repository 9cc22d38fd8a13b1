// The destroyer on a text-drawn room: the cone her forbidden swing burns by facing, the wave that
// needs an item near her and turns it into junk, felling those near her, and the fire she shrugs off.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DirectionType.h"
#include "map/Room.h"
#include "rules/character/Quisse.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// One room 1..11 × 1..7.
constexpr const char* kRoom =
    "%%%%%%%%%%%%%\n"
    "%...........%\n"
    "%...........%\n"
    "%...........%\n"
    "%...........%\n"
    "%...........%\n"
    "%...........%\n"
    "%...........%\n"
    "%%%%%%%%%%%%%\n";

class QuisseTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Quisse] = R"(Status = {
            friend = { name = "破壊", hp = 30 }, enemy = { { name = "破壊", hp = 30 } },
            boss = { name = "破壊", hp = 30 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        UseRealLandforms();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 11, 7)});
    }
    CActor* QuisseAt(TaPoint cell) {
        CActor* quisse = Place(eActorType::Quisse, Category::Enemy, cell);
        ActorImplOf(*quisse)->SetupAttackMethods();
        return quisse;
    }
    // Entry 1 is the wave and entry 2 the swing. Both casts are unchecked and rely on that order.
    static DestructionWave& WaveOf(CActor& quisse) {
        return static_cast<DestructionWave&>(*ActorImplOf(quisse)->GetMethods().at(1));
    }
    static FlameBrand& BrandOf(CActor& quisse) {
        return static_cast<FlameBrand&>(*ActorImplOf(quisse)->GetMethods().at(2));
    }
    // Returns the floor item that holds the new item. The wave can change its content while the
    // floor item stays the same, so a test may keep this pointer.
    CItem* Lying(int category, int kind, TaPoint cell) {
        IItemImpl* item = GetDungeonItemManager()->CreateItem(category, kind);
        return static_cast<CItem*>(map->PlaceItem(cell, item, 0));
    }
    // Goes through the list of features rather than the cells, so two fires on one cell would
    // count as 2.
    int FiresOnMap() const {
        int fires = 0;
        for (IGameObj* feature : objects->GetObjects(eGameObjType::Landform)) {
            fires += mapLandforms.KindOf(*feature) == eLandformType::Fire ? 1 : 0;
        }
        return fires;
    }
};

TEST_F(QuisseTest, TheSwingBurnsAConeByFacingSkippingWallsTrapsAndStairsAndFeedsAFire) {
    CActor* quisse = QuisseAt({5, 4});
    FlameBrand& brand = BrandOf(*quisse);
    // Set up without a target, since ConeCells needs no more than her cell and facing.
    brand.Setup(quisse, nullptr, nullptr);
    quisse->GetStatus().facing = eDirectionType::East;
    EXPECT_EQ(brand.ConeCells(*quisse).size(), 9u) << "1, 3, 5";
    quisse->GetStatus().facing = eDirectionType::NorthEast;
    EXPECT_EQ(brand.ConeCells(*quisse).size(), 10u);
    // Two columns from the outer wall the cone no longer fits: of the 10 cells a diagonal facing
    // gives in the open, 6 are left.
    map->PlaceObject(2, 4, *quisse);
    quisse->GetStatus().facing = eDirectionType::SouthWest;
    EXPECT_EQ(brand.ConeCells(*quisse).size(), 6u) << "a wall column and one off the map";
    // Back to the middle for the swing, but still facing SouthWest. The target is to the east, so
    // the East found afterwards shows that she turns to it herself.
    map->PlaceObject(5, 4, *quisse);

    CActor* target = Place(0, Category::Player, {6, 4});
    // The maximum is raised and recalculated before the hit points are set, so that 999 lies
    // within it.
    target->SetBaseMaxHitpoint(999);
    target->RecalcMaxHitpoint();
    target->SetHitpoint(999);
    // Facing East from (5, 4) the cone takes 1 cell in column 6, 3 in column 7 and 5 in column 8.
    // The trap and the stairs are on the outer two of column 7, and the fire is in the middle of
    // column 8.
    Lying(eItemCategory::Trap, 0, {7, 3});
    Lying(eItemCategory::Stair, 0, {7, 5});
    ASSERT_NE(map->CreateLandform(eLandformType::Fire, {8, 4}, RPForce), nullptr);
    RunHidden(brand, *quisse, target);
    EXPECT_EQ(quisse->GetStatus().facing, eDirectionType::East);
    EXPECT_LT(target->GetStatus().hitPoints, 999);
    // 1 + 3 + 5 = 9 cells, less the trap and the stairs, leaves 7. The target's own cell is among
    // them, and so is the one that was already burning.
    EXPECT_EQ(FiresOnMap(), 9 - 2) << "the fed fire counts once, the trap and the stairs none";
    EXPECT_TRUE(Logged(Utf8(u8"の禁技「フレイムブランド」！！")));
}

TEST_F(QuisseTest, TheWaveNeedsAnItemNearAndTurnsItIntoJunkFellingThoseNearHer) {
    // Made before anyone can fall, so it is there to take down both deaths.
    RecordingTurnOrder recorder;
    CActor* quisse = QuisseAt({5, 4});
    // One actor of her own side and one of the other, both with a single hit point, so losing 1 is
    // enough to fell them.
    CActor* first = Place(0, Category::Enemy, {3, 4});
    CActor* second = Place(0, Category::Player, {7, 4});
    first->SetHitpoint(1);
    second->SetHitpoint(1);
    DestructionWave& wave = WaveOf(*quisse);
    // CanUse is asked three times as the room fills: actors do not count, junk does not, and the
    // food makes it true.
    EXPECT_FALSE(wave.CanUse(quisse)) << "actors alone";
    Lying(eItemCategory::Other, eOtherType::Junk, {2, 2});
    EXPECT_FALSE(wave.CanUse(quisse)) << "junk stays junk";
    CItem* food = Lying(eItemCategory::Food, 0, {9, 6});
    EXPECT_TRUE(wave.CanUse(quisse));

    RunHidden(wave, *quisse, nullptr);
    // The same floor item as before, now with other content. It is checked for null before it is
    // read.
    ASSERT_NE(food->Content(), nullptr);
    EXPECT_EQ(food->Content()->Category(), eItemCategory::Other);
    EXPECT_EQ(food->Content()->Kind(), eOtherType::Junk);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"はガラクタになってしまった！")), 1) << "not the junk";
    // Both fall, so the wave does not spare her own side. Each death must name her as the killer
    // and the wave as its cause.
    ASSERT_EQ(recorder.deaths.size(), 2u);
    for (const DeadInfo& death : recorder.deaths) {
        EXPECT_EQ(death.attackId, DestructionWave::kKind);
        EXPECT_EQ(death.killer, quisse);
    }
    EXPECT_TRUE(Logged(Utf8(u8"平均")));
}

TEST_F(QuisseTest, FireDoesHerNoHarmUnlessSheIsSilenced) {
    CActor* quisse = QuisseAt({5, 4});
    // The unsilenced pass has to come first, because the Silence set in the second is not taken
    // off again.
    for (const bool silenced : {false, true}) {
        if (silenced) {
            quisse->GetConditions().SetCondition(eConditionType::Silence, -1);
        }
        AttackInfo fire;
        fire.target = quisse;
        fire.hitKind = AttackFixed;
        fire.damageKind = DamageStrike;
        fire.effectKind = EffectHitPoints;
        fire.damage = 5;
        DamageResult result;
        // Starts as a hit, so a 0 afterwards must have been written by ResolveAttack. Unsilenced,
        // the blow is turned into a miss that costs 0. Silenced, it stays a hit and costs the full
        // 5.
        result.landed = 1;
        result.attackId = 339;
        quisse->ResolveAttack(fire, result);
        EXPECT_EQ(result.landed != 0, silenced);
        EXPECT_EQ(result.hitPointsLost, silenced ? 5 : 0);
    }
}

}  // namespace
