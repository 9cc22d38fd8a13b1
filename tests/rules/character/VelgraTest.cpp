// The jealous witch on a text-drawn room: whom her envy blaze may target by her rank, what it burns
// out of the player's bag or a partner's amulet, the seals that ward it off, and her once-only use
// kept across a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "persist/Serializer.h"
#include "rules/character/Velgra.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// An amulet of four seal slots holding the seals given.
class FourSlotAmulet final : public SealedAmulet {
public:
    // The seals go in through the base class, then the capacity is fixed at four.
    explicit FourSlotAmulet(std::vector<int> seals) : SealedAmulet(std::move(seals), {}) {
        SetSealCapacity(4);
    }
    // Answers a refresh with four again, so the cases that count three seals of four do not depend
    // on how the base class works out its capacity.
    void RefreshSealCapacity() override { SetSealCapacity(4); }
};

// Most tests call the parts of the blaze directly, without playing an action, so the draws they
// use can be queued and counted exactly.
class VelgraTest : public CharacterTest {
protected:
    // The four enemy records are alike, so cases at different ranks do not differ by their
    // records.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "魔女", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Velgra] = "Status = { friend = " + record + ", enemy = { " + record + ", " +
                                     record + ", " + record + ", " + record + " }, boss = " + record + " }";
        return chunks;
    }
    CActor* Witch(int rank, TaPoint cell) {
        return PlaceRanked(eActorType::Velgra, Category::Enemy, cell, rank);
    }
    // The blaze is expected at index 1 of her methods and the cast is unchecked, so a change of
    // the method order must be followed here. Rebuilding the methods makes a reference from here
    // stale.
    static EnvyBlaze& Blaze(CActor& velgra) {
        return static_cast<EnvyBlaze&>(*ActorImplOf(velgra)->GetMethods().at(1));
    }
    // Her own class is needed for saving and loading, which go through it and not through the
    // method.
    static Velgra& Behaviour(CActor& velgra) { return static_cast<Velgra&>(*ActorImplOf(velgra)); }
    // The player's bag filled with foods up to the count.
    void FillBag(CActor& player, std::size_t count) {
        while (player.Inventory().Items().size() < count) {
            Give(player, eItemCategory::Food);
        }
    }
    // The fixture's list owns the amulet, while the partner only gets a pointer to it. The seals
    // are given before it is equipped. The helper returns a reference, so it can use EXPECT but
    // not ASSERT.
    IItemImpl& EquipFourSlotAmulet(CActor& partner, std::vector<int> seals) {
        amulets.push_back(std::make_unique<FourSlotAmulet>(std::move(seals)));
        EXPECT_EQ(partner.Inventory().AddItem(amulets.back().get()), amulets.back().get());
        partner.EquipAmulet(amulets.back().get(), true);
        return *amulets.back();
    }
    // The blaze of a witch of the rank, set up against the target with nothing shown.
    EnvyBlaze& BlazeAt(int rank, TaPoint cell, CActor& target) {
        CActor* velgra = Witch(rank, cell);
        EnvyBlaze& blaze = Blaze(*velgra);
        blaze.Setup(velgra, &target, nullptr);
        return blaze;
    }
};

TEST_F(VelgraTest, SheTargetsACrowdedBagOrANearlyFullAmuletByHerRank) {
    CActor* player = Place(0, Category::Player, {1, 1});
    // One short of the 20 that make a full bag.
    FillBag(*player, 19);
    CActor* partner = Place(0, Category::Friend, {1, 3});
    EquipFourSlotAmulet(*partner, {eOrbType::SkillGuard, eOrbType::VitalityUp, eOrbType::Premonition});
    // A target on her own side, tried at Rank06 so that too low a rank cannot be the reason for
    // the refusal.
    CActor* foe = Place(3, Category::Enemy, {2, 3});
    struct Case {
        const char* name;
        CActor* target;
        int rank;
        bool targeted;
    };
    // Each kind of target is tried on both sides of its limit: 19 items are refused at Rank04 and
    // taken at Rank05, three seals of four are refused at Rank03 and taken at Rank04.
    const Case cases[] = {
        {"19 items, Rank04", player, Rank::Rank04, false},
        {"19 items, Rank05", player, Rank::Rank05, true},
        {"three seals of four, Rank03", partner, Rank::Rank03, false},
        {"three seals of four, Rank04", partner, Rank::Rank04, true},
        {"an enemy", foe, Rank::Rank06, false},
    };
    // The witches stay on the map, so each gets her own cell, from (3, 2) to (7, 2). Some that
    // must accept stand several cells from their target, so CanTarget does not ask for adjacency.
    int column = 3;
    for (const Case& c : cases) {
        CActor* velgra = Witch(c.rank, {column++, 2});
        EXPECT_EQ(Blaze(*velgra).CanTarget(velgra, c.target), c.targeted) << c.name;
    }
    // A full bag of gap containers alone tempts only the bolder ranks.
    CActor* hoarder = Place(0, Category::Player, {1, 2});
    // FillBag gives food, so the containers are added here by hand until the bag holds 20.
    while (hoarder->Inventory().Items().size() < 20) {
        Give(*hoarder, eItemCategory::Sukima);
    }
    CActor* timid = Witch(Rank::Rank03, {3, 3});
    CActor* bold = Witch(Rank::Rank04, {4, 3});
    EXPECT_FALSE(Blaze(*timid).CanTarget(timid, hoarder));
    EXPECT_TRUE(Blaze(*bold).CanTarget(bold, hoarder));
}

TEST_F(VelgraTest, TheBurnFailsByRankAndItemProtectionIsBurntOnlyFromRank05) {
    // `draws` is both what is queued and how many draws the burn must use. `itemBurnt` is about
    // the food, `sealBurnt` about the ItemProtection seal on the shield.
    struct Case {
        const char* name;
        int rank;
        bool shieldProtected;
        std::vector<std::uint32_t> draws;
        bool itemBurnt;
        bool sealBurnt;
    };
    // At Rank01 a draw below 90 fails, so 89 burns nothing, while 90 goes on to a second draw that
    // picks the item. At Rank04 that pick is the only draw. Protection stops Rank04 before it
    // draws at all; at Rank06 one draw is used and the seal burns in place of the food.
    const Case cases[] = {
        {"Rank01 draws 89", Rank::Rank01, false, {89}, false, false},
        {"Rank01 draws 90", Rank::Rank01, false, {90, 0}, true, false},
        {"Rank04 never fails by chance", Rank::Rank04, false, {0}, true, false},
        {"Rank04 against item protection", Rank::Rank04, true, {}, false, false},
        {"Rank06 against item protection", Rank::Rank06, true, {0}, false, true},
    };
    int column = 1;
    for (const Case& c : cases) {
        CActor* player = Place(0, Category::Player, {column, 1});
        IItemImpl& food = Give(*player, eItemCategory::Food);
        IItemImpl& shield = Give(*player, eItemCategory::Shield);
        if (c.shieldProtected) {
            shield.AppendSeal(eOrbType::ItemProtection);
        }
        // The shield is worn in every case, which leaves the food as the only item that can burn.
        // The check below that the shield is still there relies on this.
        player->EquipShield(&shield, true);
        for (const std::uint32_t draw : c.draws) {
            world.random.Queue({draw});
        }
        // The count is compared as a difference, because the generator keeps counting across the
        // cases. It would show an extra or a skipped draw even when the outcome happened to be
        // right.
        const int drawsBefore = world.random.draws;
        BlazeAt(c.rank, {column, 2}, *player).BurnPlayerItem(player);
        const auto& items = player->Inventory().Items();
        EXPECT_EQ(std::count(items.begin(), items.end(), &food) == 0, c.itemBurnt) << c.name;
        // The first half keeps this false for the unprotected cases, where a missing seal means
        // nothing.
        EXPECT_EQ(c.shieldProtected && !shield.HasSeal(eOrbType::ItemProtection), c.sealBurnt) << c.name;
        EXPECT_EQ(std::count(items.begin(), items.end(), &shield), 1) << c.name;
        EXPECT_EQ(world.random.draws - drawsBefore, static_cast<int>(c.draws.size())) << c.name;
        ++column;
    }
    // The two failures are the draw of 89 and Rank04 against protection. The other three cases,
    // the burnt seal among them, give the line counted next.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は嫉妬の炎を燃やし切れなかった")), 2);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は羨望の炎に包まれた！")), 3);
}

TEST_F(VelgraTest, AShopsBurntWareIsOwedItsPriceAndABurntSealThePriceItTookOff) {
    CActor* player = Place(0, Category::Player, {1, 1});
    IItemImpl& food = Give(*player, eItemCategory::Food);
    food.SetForSale();
    // Read before the burn, since afterwards the food is gone and can no longer be asked.
    const int foodPrice = food.GetBuyPrice();
    world.random.Queue({0});
    BlazeAt(Rank::Rank04, {1, 2}, *player).BurnPlayerItem(player);
    // Compared as a whole list, so a debt charged twice would fail too.
    ASSERT_EQ(shopDebts, std::vector<int>{foodPrice});

    // Leaves only the debt of the second burn to be compared.
    shopDebts.clear();
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    shield.AppendSeal(eOrbType::ItemProtection);
    shield.SetForSale();
    player->EquipShield(&shield, true);
    // Taken with the seal still on. The debt is this price minus the price after the burn, since
    // the shield itself is not lost.
    const int sealedPrice = shield.GetBuyPrice();
    world.random.Queue({0});
    BlazeAt(Rank::Rank06, {2, 2}, *player).BurnPlayerItem(player);
    ASSERT_FALSE(shield.HasSeal(eOrbType::ItemProtection));
    // Makes sure the difference is above zero; otherwise the last comparison could pass with a
    // debt of nothing.
    EXPECT_GT(sealedPrice, shield.GetBuyPrice()) << "the seal is part of the price";
    EXPECT_EQ(shopDebts, std::vector<int>{sealedPrice - shield.GetBuyPrice()});
}

TEST_F(VelgraTest, APartnersSkillGuardWardsOffALowRankAndIsBurntFirstByAHighOne) {
    // `left` is the whole seal list after the burn in its order, so a wrong seal removed shows as
    // well as a wrong number.
    struct Case {
        const char* name;
        int rank;
        std::vector<int> seals;
        std::vector<std::uint32_t> draws;
        std::vector<std::int16_t> left;
    };
    // The skill guard is second, so its burning first cannot be put down to its place in the list.
    const std::vector<int> guarded = {eOrbType::VitalityUp, eOrbType::SkillGuard};
    // No draw is queued where the skill guard decides: it stops Rank04 and is itself burnt at
    // Rank06. Without one, the draw is an index into the seals, so 1 burns Premonition. An empty
    // amulet stays empty and needs no draw.
    const Case cases[] = {
        {"Rank04 against a skill guard",
         Rank::Rank04,
         guarded,
         {},
         {eOrbType::VitalityUp, eOrbType::SkillGuard}},
        {"Rank06 burns the skill guard", Rank::Rank06, guarded, {}, {eOrbType::VitalityUp}},
        {"Rank04 burns the seal drawn",
         Rank::Rank04,
         {eOrbType::VitalityUp, eOrbType::Premonition},
         {1},
         {eOrbType::VitalityUp}},
        {"no seals", Rank::Rank06, {}, {}, {}},
    };
    // Partner and witch of each case share a column of their own, as neither is removed
    // afterwards.
    int column = 1;
    for (const Case& c : cases) {
        CActor* partner = Place(0, Category::Friend, {column, 1});
        IItemImpl& amulet = EquipFourSlotAmulet(*partner, c.seals);
        for (const std::uint32_t draw : c.draws) {
            world.random.Queue({draw});
        }
        BlazeAt(c.rank, {column, 2}, *partner).BurnPartnerSeal(partner);
        EXPECT_EQ(amulet.Seals(), c.left) << c.name;
        ++column;
    }
}

TEST_F(VelgraTest, SheBlazesOnceUntilHerMethodsAreRebuiltAndTheSaveKeepsTheUse) {
    CActor* velgra = Witch(Rank::Rank01, {2, 2});
    ASSERT_TRUE(Blaze(*velgra).CanUse(velgra));
    // There is no target, yet Prepare must succeed. It is Prepare that spends the use, since the
    // refusal below comes without Execute.
    Blaze(*velgra).Setup(velgra, nullptr, nullptr);
    ASSERT_TRUE(Blaze(*velgra).Prepare());
    EXPECT_FALSE(Blaze(*velgra).CanUse(velgra));

    Serializer out;
    Behaviour(*velgra).Serialize(out);
    // A fresh witch, who could still blaze. The refusal after loading can therefore come only from
    // the record.
    CActor* copy = Witch(Rank::Rank01, {3, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(Behaviour(*copy).Deserialize(in));
    EXPECT_FALSE(Blaze(*copy).CanUse(copy));
    // One byte short of a full record: loading must report failure instead of accepting what is
    // there.
    std::vector<std::uint8_t> shortRecord(out.Data().begin(), out.Data().end() - 1);
    Deserializer cut(shortRecord);
    EXPECT_FALSE(Behaviour(*copy).Deserialize(cut));

    // The use is kept by the method, so building new methods renews it. Code that rebuilds them
    // after a load would give her a second blaze.
    ActorImplOf(*velgra)->SetupAttackMethods();
    EXPECT_TRUE(Blaze(*velgra).CanUse(velgra));
    CActor* other = Place(3, Category::Enemy, {4, 2});
    // Asked right after the use was renewed, so the refusal is about the user being another actor
    // and not about a spent blaze.
    EXPECT_FALSE(Blaze(*velgra).CanUse(other));
}

}  // namespace
