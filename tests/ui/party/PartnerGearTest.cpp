// A partner's accessory and skills changed over live actors and catalogue items: what the list
// offers, the accessory put on, taken off and traded between partners, and a skill attached.
#include "ui/party/PartnerGear.h"

#include <gtest/gtest.h>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "ui/party/PartnerEquipCandidates.h"

namespace {

// Calls the candidate list and the gear changes directly on actors and items, with no menu
// between. BuildCandidates says what may be chosen, ChangeAccessory and AttachSkill carry a choice
// out, and NextSealSlot tells where the next skill would go. Items are compared by address, so the
// same object has to be found again after it moves between a bag, a slot and another partner.
constexpr int kAccessory = 38;
constexpr int kOtherAccessory = 39;
constexpr int kPlainAmulet = 0;
constexpr int kSkillOrb = 189;
constexpr int kPlainOrb = 0;

class PartnerGearTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        player = Make(0, eActorCategory::Player);
        partner = Make(0, eActorCategory::Friend);
        other = Make(3, eActorCategory::Friend);
        // The partner being changed is in the party too, so the functions have to tell it from the
        // others themselves.
        party = {partner.get(), other.get()};
    }
    // The item is handed over before it is put on, and the returned reference lets a test follow
    // that one object.
    IItemImpl& Wearing(CActor& actor, int kind) {
        IItemImpl& item = Give(actor, eItemCategory::Amulet, kind);
        actor.EquipAmulet(&item, true);
        return item;
    }
    // Filled until the bag itself says it is full, so the test does not depend on its capacity.
    void FillPlayerBag() {
        while (!player->Inventory().IsFull()) {
            Give(*player, eItemCategory::Food);
        }
    }

    std::unique_ptr<CActor> player, partner, other;
    std::vector<CActor*> party;
};

TEST_F(PartnerGearTest, TheAccessoryListOffersTheWornOneTheBagsSpecialAmuletsAndTheOtherPartnersAccessories) {
    IItemImpl& worn = Wearing(*partner, kAccessory);
    IItemImpl& carried = Give(*player, eItemCategory::Amulet, kOtherAccessory);
    Give(*player, eItemCategory::Amulet, kPlainAmulet);
    IItemImpl& cursed = Give(*player, eItemCategory::Amulet, kAccessory);
    cursed.SetFlags(ItemFlag::Cursed);
    IItemImpl& othersOwn = Wearing(*other, kAccessory);
    const partner_equip::Sources sources{player.get(), &worn, nullptr, party};
    // The order is fixed: the worn one, then the bag, then the other partners. The plain amulet
    // and the cursed one are left out, and the worn one appears once although its wearer is also
    // in the party.
    EXPECT_EQ(partner_equip::BuildCandidates(partner_equip::kAccessories, sources),
              (std::vector<IItemImpl*>{&worn, &carried, &othersOwn}));

    other->GetStatus().hitPoints = 0;
    // The same sources serve again, because hit points are read through the actor pointers at each
    // call.
    EXPECT_EQ(partner_equip::BuildCandidates(partner_equip::kAccessories, sources),
              (std::vector<IItemImpl*>{&worn, &carried}))
        << "a fallen partner's accessory is not offered";
}

TEST_F(PartnerGearTest, TheSkillListOffersOnlyTheSkillOrbsTheWornAccessoryAccepts) {
    IItemImpl& skill = Give(*player, eItemCategory::Orb, kSkillOrb);
    Give(*player, eItemCategory::Orb, kPlainOrb);
    EXPECT_TRUE(
        partner_equip::BuildCandidates(partner_equip::kSkills, {player.get(), nullptr, nullptr, party})
            .empty())
        << "nothing without an accessory";
    IItemImpl& worn = Wearing(*partner, kAccessory);
    // Checked first, because an accessory that refused this seal would leave the list empty for
    // another reason.
    ASSERT_TRUE(worn.CanAddSeal(kSkillOrb));
    EXPECT_EQ(partner_equip::BuildCandidates(partner_equip::kSkills, {player.get(), &worn, nullptr, party}),
              std::vector<IItemImpl*>{&skill});
}

TEST_F(PartnerGearTest, AnAccessoryIsPutOnTakenOffIntoThePlayersBagAndTradedWithAnotherPartner) {
    IItemImpl& carried = Give(*player, eItemCategory::Amulet, kAccessory);
    EXPECT_EQ(partner_gear::ChangeAccessory(*player, *partner, carried, party),
              partner_gear::Change::Equipped);
    EXPECT_EQ(partner->GetEquipment(SlotAmulet), &carried);
    EXPECT_EQ(carried.OwnerActor(), partner.get());

    IItemImpl& othersOwn = Wearing(*other, kOtherAccessory);
    // Before this call the partner wears the first amulet and the other partner the second.
    // Choosing the second exchanges them in one step, and neither passes to the player.
    EXPECT_EQ(partner_gear::ChangeAccessory(*player, *partner, othersOwn, party),
              partner_gear::Change::Equipped);
    EXPECT_EQ(partner->GetEquipment(SlotAmulet), &othersOwn);
    EXPECT_EQ(other->GetEquipment(SlotAmulet), &carried) << "the two partners trade accessories";
    EXPECT_EQ(carried.OwnerActor(), other.get());

    // Choosing the accessory already worn means taking it off. It goes to the player, so the
    // player's bag needs room, not the partner's.
    EXPECT_EQ(partner_gear::ChangeAccessory(*player, *partner, othersOwn, party),
              partner_gear::Change::TakenOff);
    EXPECT_EQ(partner->GetEquipment(SlotAmulet), nullptr);
    EXPECT_EQ(othersOwn.OwnerActor(), player.get());
}

TEST_F(PartnerGearTest, TakingOffIntoAFullBagChangesNothingAndOtherItemsAreRefused) {
    IItemImpl& worn = Wearing(*partner, kAccessory);
    FillPlayerBag();
    EXPECT_EQ(partner_gear::ChangeAccessory(*player, *partner, worn, party),
              partner_gear::Change::PlayerBagFull);
    EXPECT_EQ(partner->GetEquipment(SlotAmulet), &worn);
    IItemImpl& plain = Give(*partner, eItemCategory::Amulet, kPlainAmulet);
    // The player's bag is still full here, yet the answer is Refused and not PlayerBagFull: the
    // plain amulet is turned down for what it is.
    EXPECT_EQ(partner_gear::ChangeAccessory(*player, *partner, plain, party), partner_gear::Change::Refused);
}

TEST_F(PartnerGearTest, ASkillIsAttachedAsASealAndTheNextSlotFollowsTheSealsUntilTheAccessoryIsFull) {
    IItemImpl& worn = Wearing(*partner, kAccessory);
    ASSERT_GT(worn.SealCapacity(), 0);
    const int before = static_cast<int>(worn.Seals().size());
    // Slots count from 0, so the number of seals is also the index of the next free one: with two
    // seals in slots 0 and 1 the next is 2.
    EXPECT_EQ(partner_gear::NextSealSlot(&worn, false), before);
    EXPECT_EQ(partner_gear::NextSealSlot(&worn, true), partner_gear::kNoSealSlot)
        << "none in the effective view";
    IItemImpl& skill = Give(*player, eItemCategory::Orb, kSkillOrb);
    ASSERT_TRUE(partner_gear::AttachSkill(*partner, skill));
    EXPECT_TRUE(worn.HasSeal(kSkillOrb));
    // Zero can be expected because the orb was the only thing the player was given; the accessory
    // went to the partner.
    EXPECT_EQ(player->Inventory().Items().size(), 0u) << "the orb is used up";
    // The same kind is appended again and again, so repeated seals have to be accepted. The loop
    // ends only because each call adds one.
    while (static_cast<int>(worn.Seals().size()) < worn.SealCapacity()) {
        worn.AppendSeal(kSkillOrb);
    }
    EXPECT_EQ(partner_gear::NextSealSlot(&worn, false), partner_gear::kNoSealSlot);
    IItemImpl& plainOrb = Give(*player, eItemCategory::Orb, kPlainOrb);
    EXPECT_FALSE(partner_gear::AttachSkill(*partner, plainOrb));
}

}  // namespace
