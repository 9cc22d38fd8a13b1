// The ended run's party summed up for its result, over real actors and catalogue items.
#include "dungeon/run/RunSummaries.h"

#include <gtest/gtest.h>

#include "item/model/ItemImpl.h"
#include "persist/GameData.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"

namespace {

// Sums up hand-made actors and run records and checks the bytes and ids that come out. The fixture
// adds nothing to ActorTest, whose helpers make the actors and their items. A player's summary
// carries its worn pieces, a partner's also takes its tactic from the progress record, and an
// amulet is looked up in a finished record by actor type.
class RunSummariesTest : public ActorTest {};

TEST_F(RunSummariesTest, ThePlayerIsSummedUpWithItsWornPieces) {
    std::unique_ptr<CActor> player = Make(0, 0, 4);
    IItemImpl& sword = Give(*player, eItemCategory::Weapon, 1);
    SetSeals(sword, {3, 7});
    SetStrength(sword, 5, 2);
    sword.SetFlags(ItemFlag::Cursed);
    player->EquipWeapon(&sword, true);
    player->GetStatus().fullness = 300;  // only the low byte is kept
    player->GetStatus().maxFullness = 300;

    const MemberSummary summary = SummarizePlayer(*player);
    EXPECT_EQ(summary.level, 4);
    EXPECT_EQ(summary.satiety, 300 & 0xFF);
    // The upper four bits hold the maximum power, so anything above 15 is recorded as 15.
    EXPECT_EQ(summary.powerByte >> 4, std::min<int>(player->GetStatus().maxPower, 15));
    const ItemRecord& weapon = summary.worn[MemberSummary::kWeapon];
    EXPECT_TRUE(weapon.InUse());
    EXPECT_EQ(weapon.category, eItemCategory::Weapon);
    EXPECT_EQ(weapon.kind, 1);
    EXPECT_EQ(weapon.flags, ItemRecord::kInUse | ItemFlag::Cursed);
    EXPECT_EQ(weapon.seals[0], 3);
    EXPECT_EQ(weapon.seals[1], 7);
    // Two seals were set, and the first slot after them reads -1, not 0.
    EXPECT_EQ(weapon.seals[2], -1);
    EXPECT_EQ(weapon.correction, 2);
    EXPECT_FALSE(summary.worn[MemberSummary::kShield].InUse());
}

TEST_F(RunSummariesTest, TheAmuletIsFoundByTypeAndTheSecondFormByTheFirst) {
    ResultRecord record;
    record.player.actorType = 40;
    record.player.worn[MemberSummary::kAmulet].kind = 5;
    MemberSummary partner;
    partner.actorType = 19;
    partner.worn[MemberSummary::kAmulet].kind = 9;
    record.partners.push_back(partner);

    ASSERT_NE(record.FindAmuletSummary(40), nullptr);
    EXPECT_EQ(record.FindAmuletSummary(40)->kind, 5);
    // No member is recorded as 11: the lookup turns 11 into 19 and so finds the partner's amulet.
    ASSERT_NE(record.FindAmuletSummary(11), nullptr);
    EXPECT_EQ(record.FindAmuletSummary(11)->kind, 9);
    EXPECT_EQ(record.FindAmuletSummary(3), nullptr);
}

TEST_F(RunSummariesTest, APartnerKeepsItsTacticAndTheSecondFormIsRecordedAsTheFirst) {
    GameData progress;
    // The tactic is stored under 19 while the actor is of type 11, so the type must be converted
    // before the entry is looked up.
    progress.GetOrAddActorEntry(19).tactic = 3;
    std::unique_ptr<CActor> partner = Make(0, 1, 2);
    partner->GetStatus().type = 11;
    const MemberSummary summary = SummarizePartner(*partner, progress);
    EXPECT_EQ(summary.actorType, 19);
    EXPECT_EQ(summary.tactic, 3);
    EXPECT_FALSE(summary.worn[MemberSummary::kWeapon].InUse());
}

}  // namespace
