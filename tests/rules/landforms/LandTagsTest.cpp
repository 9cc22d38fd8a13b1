// Land tags go off when stepped on, the thunder tag gathers its neighbours, the sanctuary stands for
// its rounds, and the bait trap catches an enemy at its food.
#include <gtest/gtest.h>

#include "LandformKindsFixture.h"
#include "command/CommandController.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/GameObjManager.h"
#include "persist/Serializer.h"
#include "rules/landforms/LandTagImpls.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// Takes the calls that tags make to the game around them and only writes them down. Nobody is
// really moved, blown or hit through the overrides here, so an actor stays on its cell after a
// recorded warp and can be used for the next step.
class TagOutside : public RecordingOutside {
public:
    void PushBlowAway(IGameObj*, const std::vector<IGameObj*>& actors, TaPoint) override {
        blown.insert(blown.end(), actors.begin(), actors.end());
    }

    void PushWarpTo(IGameObj& actor, TaPoint cell) override { warpsTo.push_back({&actor, cell}); }
    void PushKnockBack(IGameObj*, IGameObj&, int direction) override { knockBacks.push_back(direction); }
    // The replace tag asks this to choose between a random cell and the other tag; tests switch it
    // through the shop field.
    bool FloorHasShop() const override { return shop; }

    void ThrownHit(CCommandController&, IItemImpl& drug, IGameObj*, IGameObj&) override {
        invoked.push_back(&drug);
    }

    std::vector<IItemImpl*> invoked;
    bool shop = false;
    std::vector<std::pair<IGameObj*, TaPoint>> warpsTo;
    std::vector<int> knockBacks;
    std::vector<IGameObj*> blown;
};

class LandTagsTest : public LandformKindsTest {
protected:
    void SetUp() override {
        LandformKindsTest::SetUp();
        // Must follow the base set-up, which installs its own recorder; the tests here read tags
        // and not outside.
        SetLandformOutside(&tags);
    }
    // Steps on the feature through its impl, with a command controller of its own, and plays the
    // commands to their end. The result tells whether the tag went off. The actor is simply handed
    // over and need not stand on the cell.
    bool Step(CLandform& feature, IGameObj* who) {
        CCommandController commands;
        const bool presented = feature.GetImpl()->OnSteppedOn(commands, who);
        commands.Arm();
        // At most 100 updates of 0.05 s, 5 s in all, so a command that never finishes cannot hang
        // the test.
        for (int i = 0; i < 100 && !commands.IsFinished(); ++i) {
            commands.Update(0.05f);
        }
        return presented;
    }
    bool Wind(TaPoint cell) { return (map->GetCell(cell.x, cell.y)->GetBorderFlags() & CellWindMark) != 0; }

    TagOutside tags;
};

TEST_F(LandTagsTest, ADefaultTagLetsItsItemActAndStaysWhenItRefuses) {
    CActor* player = Place(0, eActorCategory::Player, {3, 2});
    CLandform* tag = Feature(eLandformType::AccelarateTag, {3, 2});
    // The tag holds the item whose effect it uses; without one there would be nothing to act.
    ASSERT_NE(static_cast<CLandTagImpl*>(tag->GetImpl())->GetTagItem(), nullptr);
    EXPECT_FALSE(Step(*tag, player)) << "the player steps over a speed tag";
    EXPECT_TRUE(OnMap(tag));
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 2});
    map->RemoveObject(*player);
    // Going off uses the tag up, whereas a refusal leaves it for the next actor.
    EXPECT_TRUE(Step(*tag, enemy));
    EXPECT_FALSE(OnMap(tag));
    EXPECT_TRUE(enemy->HasCondition(eConditionType::Quick));
}

TEST_F(LandTagsTest, TheThunderTagCountsItsNeighboursButNotTheDispelBreaker) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    // Enough hit points to outlast the strike, so the enemy is still there to be checked.
    enemy->GetStatus().hitPoints = enemy->GetStatus().maxHitPoints = 500;
    CLandform* thunder = Feature(eLandformType::ThunderBoldTag, {3, 2});
    // The sheets that count are the tag itself, the silence tag and the second thunder tag, three
    // in all. The neighbours are used up with it, except the dispel breaker; the bog beside them
    // is a landform but no tag.
    CLandform* left = Feature(eLandformType::SilenceTag, {2, 2});
    CLandform* other = Feature(eLandformType::ThunderBoldTag, {4, 1});
    CLandform* breaker = Feature(eLandformType::DispelBreakerTag, {4, 3});
    Feature(eLandformType::Bog, {2, 1});
    EXPECT_TRUE(Step(*thunder, enemy));
    EXPECT_LT(enemy->GetStatus().hitPoints, 500) << "struck with the strength of three sheets";
    EXPECT_FALSE(OnMap(left));
    EXPECT_FALSE(OnMap(other));
    EXPECT_TRUE(OnMap(breaker));
    EXPECT_FALSE(OnMap(thunder));
}

TEST_F(LandTagsTest, ASanctuaryBarsItsRingWhileRaisedAndEndsAfterItsRounds) {
    CActor* player = Place(0, eActorCategory::Player, {3, 2});
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 2});
    // Has to be set before the feature is made, since the tag draws its rounds then: 6 + 2 = 8.
    world.random = ScriptedRandom{2};  // NextInt(6, 10): 8 rounds
    CLandform* feature = Feature(eLandformType::SanctuaryTag, {3, 2});
    auto& sanctuary = static_cast<CSanctuaryTagImpl&>(*feature->GetImpl());
    const int rounds = sanctuary.GetTurns();
    ASSERT_GE(rounds, 6);
    ASSERT_LE(rounds, 10);
    sanctuary.SetActive(player, true);
    EXPECT_TRUE(sanctuary.AllowsActor());
    EXPECT_FALSE(sanctuary.LetsProjectilesPass());
    EXPECT_EQ(feature->GroundTrack().drawWidth, 330);
    EXPECT_TRUE(Wind({2, 1}));
    // The mark lies on the ring around the tag and not on the tag's own cell, where the player
    // stands.
    EXPECT_FALSE(Wind({3, 2}));
    // The enemy at (4, 2) was inside the ring as it was raised and is blown out; the player in the
    // centre is not.
    EXPECT_EQ(tags.blown, std::vector<IGameObj*>{enemy});

    // Saved before any round has passed, so the copy must come back raised and with all its
    // rounds, whatever number it drew for itself.
    Serializer out;
    feature->Serialize(out);
    // Runs one round fewer than the tag has, seven of eight, so that the next one is the round
    // that ends it and clears the ring.
    for (int round = 1; round < rounds; ++round) {
        EndRound(*feature);
    }
    EXPECT_TRUE(OnMap(feature));
    EndRound(*feature);
    EXPECT_FALSE(OnMap(feature));
    EXPECT_FALSE(Wind({2, 1}));
    EXPECT_EQ(sanctuary.GetTurns(), 0);

    CLandform* copy = Feature(eLandformType::SanctuaryTag, {6, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(copy->Deserialize(in));
    EXPECT_TRUE(static_cast<CSanctuaryTagImpl*>(copy->GetImpl())->IsActive());
    EXPECT_EQ(static_cast<CSanctuaryTagImpl*>(copy->GetImpl())->GetTurns(), rounds);
}

TEST_F(LandTagsTest, TheBaitTrapCatchesOnlyAnEnemyAtPaidFood) {
    CActor* player = Place(0, eActorCategory::Player, {1, 1});
    CActor* partner = Place(0, eActorCategory::Friend, {3, 2});
    CLandform* trap = Feature(eLandformType::Trap, {3, 2});
    EXPECT_FALSE(Step(*trap, partner)) << "no food yet";
    IGameObj* food = FloorItem(eItemCategory::Food, 0, {3, 2});
    // Unpaid shop goods are no bait: while the flag is set, even the enemy gets away.
    static_cast<CItem*>(food)->Content()->SetFlags(ItemFlag::ForSale);
    CActor* boss = Place(66, eActorCategory::Boss, {5, 2});
    CActor* enemy = Place(3, eActorCategory::Enemy, {6, 2});
    for (IGameObj* who : std::initializer_list<IGameObj*>{player, partner, boss, enemy}) {
        EXPECT_FALSE(Step(*trap, who));
    }
    static_cast<CItem*>(food)->Content()->ClearFlags(ItemFlag::ForSale);
    EXPECT_TRUE(Step(*trap, enemy));
    // The catch is recorded as a death with the trap's own attack id, and both the food and the
    // trap are used up.
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].victim, enemy);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, CLandTrapImpl::kAttackId);
    EXPECT_FALSE(OnMap(food));
    EXPECT_FALSE(OnMap(trap));
}

TEST_F(LandTagsTest, TheBlankTagOnlyVanishesAndTheReviveTagWaits) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    CLandform* blank = Feature(eLandformType::WhiteTag, {3, 2});
    CLandform* revive = Feature(eLandformType::ReviveTag, {5, 2});
    EXPECT_FALSE(Step(*revive, enemy));
    EXPECT_TRUE(OnMap(revive));
    // True although the enemy suffers nothing: vanishing alone counts as going off. The revive tag
    // returns false and stays.
    EXPECT_TRUE(Step(*blank, enemy));
    EXPECT_FALSE(OnMap(blank));
}

TEST_F(LandTagsTest, AReplaceTagSwapsTheStepperOntoAnotherOneOrStaysAlone) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {2, 2});
    CLandform* first = Feature(eLandformType::ReplaceTag, {2, 2});
    EXPECT_FALSE(Step(*first, enemy)) << "no other replace tag";
    EXPECT_TRUE(OnMap(first));

    CLandform* second = Feature(eLandformType::ReplaceTag, {6, 3});
    tags.shop = true;
    EXPECT_TRUE(Step(*first, enemy));
    // In a shop the stepper goes to a random cell, so the second tag has no part in it and stays
    // on the map.
    EXPECT_EQ(tags.warps, std::vector<IGameObj*>{enemy}) << "a floor with a shop: a random cell";
    EXPECT_FALSE(OnMap(first));
    EXPECT_TRUE(OnMap(second));

    // The warp was only recorded, so the enemy is still free to step on a third tag. Without a
    // shop it is sent to the cell of the second, (6, 3), and both tags of the pair are used up.
    CLandform* third = Feature(eLandformType::ReplaceTag, {2, 1});
    tags.shop = false;
    EXPECT_TRUE(Step(*third, enemy));
    ASSERT_EQ(tags.warpsTo.size(), 1U);
    EXPECT_EQ(tags.warpsTo[0].second, (TaPoint{6, 3}));
    EXPECT_FALSE(OnMap(third));
    EXPECT_FALSE(OnMap(second));
}

TEST_F(LandTagsTest, ABlowOutTagBlowsTheStepperBackTheWayItFaced) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    enemy->GetStatus().facing = eDirectionType::East;
    CLandform* tag = Feature(eLandformType::BlowOutTag, {3, 2});
    EXPECT_TRUE(Step(*tag, enemy));
    // The direction is the reverse of the facing: an enemy looking east is pushed west.
    EXPECT_EQ(tags.knockBacks, std::vector<int>{eDirectionType::West});
    EXPECT_FALSE(OnMap(tag));
}

TEST_F(LandTagsTest, ABurnOutTagBurnsItsPointsInsideTheMapAndSparesTheParty) {
    const auto fires = [this] {
        int count = 0;
        for (IGameObj* object : objects->GetObjects(eGameObjType::Landform)) {
            // A landform can still be listed among the objects after it has left the map, so only
            // those on the map count.
            count += AsLandform(object)->GetKind() == eLandformType::Fire && OnMap(object) ? 1 : 0;
        }
        return count;
    };
    CActor* partner = Place(0, eActorCategory::Friend, {3, 2});
    CLandform* tag = Feature(eLandformType::BurnOutTag, {3, 2});
    // A partner does not set the tag off, so no fire may appear at all.
    EXPECT_FALSE(Step(*tag, partner));
    EXPECT_EQ(fires(), 0);
    CActor* enemy = Place(3, eActorCategory::Enemy, {1, 1});
    CLandform* corner = Feature(eLandformType::BurnOutTag, {1, 1});
    EXPECT_TRUE(Step(*corner, enemy));
    Settle();
    // The 14 points around (1, 1) (its own cell twice) hold six floor cells of the room; the others
    // are wall or outside the map. The enemy's own cell burns once the tag under it is gone.
    EXPECT_FALSE(OnMap(corner));
    EXPECT_EQ(fires(), 6);
}

TEST_F(LandTagsTest, AnInvokeTagSetsOffOnlyADrugOrACardLyingOnIt) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {3, 2});
    CLandform* tag = Feature(eLandformType::InvokeTag, {3, 2});
    EXPECT_FALSE(Step(*tag, enemy)) << "nothing lies on it";
    IGameObj* weapon = FloorItem(eItemCategory::Weapon, 0, {3, 2});
    EXPECT_FALSE(Step(*tag, enemy));
    EXPECT_TRUE(OnMap(tag));
    // Frees the cell, so that the drug is the one item lying there in the next step.
    map->RemoveObject(*weapon);
    IGameObj* drug = FloorItem(eItemCategory::Drug, 0, {3, 2});
    EXPECT_TRUE(Step(*tag, enemy));
    // The drug's effect runs through the recorded hit, after which both the drug and the tag are
    // gone.
    EXPECT_EQ(tags.invoked.size(), 1U);
    EXPECT_FALSE(OnMap(drug));
    EXPECT_FALSE(OnMap(tag));
}

TEST_F(LandTagsTest, AnItemDropTagScattersThePlayersBagOverTheRoomsButSparesPartners) {
    CActor* player = Place(0, eActorCategory::Player, {3, 2});
    CActor* partner = Place(0, eActorCategory::Friend, {5, 2});
    IItemImpl& first = Give(*player, eItemCategory::Drug, 0);
    Give(*player, eItemCategory::Food, 0);
    CLandform* spared = Feature(eLandformType::ItemDropTag, {5, 2});
    // Stepped on before the player's tag exists, so the drops counted below can only come from the
    // player.
    EXPECT_FALSE(Step(*spared, partner));
    CLandform* tag = Feature(eLandformType::ItemDropTag, {3, 2});
    EXPECT_TRUE(Step(*tag, player));
    ASSERT_EQ(tags.drops.size(), 2U);
    // The bag is emptied in its own order: the first item given is the first dropped, and its slot
    // is left empty.
    EXPECT_EQ(tags.drops[0].item, &first);
    EXPECT_EQ(player->GetItemAt(0), nullptr);
    // The cells are random, so only the bounds are checked: columns 1 to 7 and rows 1 to 3, the
    // floor of the room.
    for (const auto& drop : tags.drops) {
        EXPECT_TRUE(drop.cell.x >= 1 && drop.cell.x <= 7 && drop.cell.y >= 1 && drop.cell.y <= 3);
    }
    EXPECT_FALSE(OnMap(tag));
}

TEST_F(LandTagsTest, AnItemDropTagOnAFloorWithoutRoomsKeepsTheBag) {
    // The floor cells are there but no room is declared. With no room to scatter into, the items
    // must stay in the bag and not get lost on the way.
    Layout("%%%%%%%%%\n%.......%\n%.......%\n%.......%\n%%%%%%%%%\n");
    CActor* player = Place(0, eActorCategory::Player, {3, 2});
    IItemImpl& kept = Give(*player, eItemCategory::Drug, 0);
    CLandform* tag = Feature(eLandformType::ItemDropTag, {3, 2});
    Step(*tag, player);
    EXPECT_TRUE(tags.drops.empty());
    EXPECT_EQ(player->GetItemAt(0), &kept);
}

TEST_F(LandTagsTest, ADispelBreakerTagMakesAPartnerThatStepsOnItVanish) {
    Place(0, eActorCategory::Player, {1, 1});
    CActor* partner = Place(0, eActorCategory::Friend, {4, 2});
    CLandform* tag = Feature(eLandformType::DispelBreakerTag, {4, 2});
    EXPECT_TRUE(Step(*tag, partner));
    // Step plays only its own commands; this lets whatever was put in the fixture's queue finish
    // before the map is checked.
    Settle();
    EXPECT_FALSE(OnMap(partner));
    // The partner has to leave the party list as well as the cell, or the party would still count
    // an actor that is no longer on the map.
    EXPECT_TRUE(map->GetParty().empty());
    EXPECT_FALSE(OnMap(tag));
}

}  // namespace
