/*
 * Plays CCautionAction in its two forms, Warning and TimeUp, for a player alone in a three-cell
 * room. A fake run counts the throws to the next floor, and Carry fills the inventory so that
 * losses can be counted by kind. The loss happens while the action is pushed, so the tests compare
 * the inventory around Push and then play the queue to its end.
 */
#include "rules/action/CautionAction.h"

#include <gtest/gtest.h>

#include "item/model/ItemImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

// Answers fixed values and counts ThrowToNextFloor, so a test can tell that the party was thrown
// on without a real floor change.
class CountingRun : public IPlayerRun {
public:
    int GetTimeLimitMinutes() const override { return 0; }
    std::uint64_t GetPlayTimeSeconds() const override { return 0; }
    float GetHealingRatio() const override { return 0; }
    void ThrowToNextFloor() override { ++thrown; }
    bool IsOnLastFloor() const override { return false; }

    int thrown = 0;
};

class CautionActionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(
            "%%%%%\n"
            "%...%\n"
            "%%%%%\n");
        player = Place(0, eActorCategory::Player, {2, 1});
        // Facing away from South makes the turn that the warning causes visible.
        player->GetStatus().facing = eDirectionType::North;
        run = std::make_unique<ScopedBehaviorServices>(
            BehaviorServices{objects.get(), nullptr, nullptr, false, nullptr, &counting});
    }
    void TearDown() override {
        // The services hold a pointer to the fixture's objects, so they are taken down before the
        // base class takes those down.
        run.reset();
        BattleTest::TearDown();
    }
    // Gives the player unequipped items, a worn weapon and unpaid wares.
    void Carry(int unequipped, int wares) {
        for (int i = 0; i < unequipped; ++i) {
            Give(*player, eItemCategory::Food);
        }
        for (int i = 0; i < wares; ++i) {
            // Wares are ordinary food marked for sale, so only the mark tells them from the other
            // items.
            Give(*player, eItemCategory::Food).SetForSale();
        }
        IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
        player->EquipWeapon(&weapon, true);
        worn = &weapon;
    }
    int CountWares() const {
        int count = 0;
        for (const IItemImpl* item : player->Inventory().Items()) {
            count += item->IsForSale() ? 1 : 0;
        }
        return count;
    }

    CActor* player = nullptr;
    IItemImpl* worn = nullptr;
    CountingRun counting;
    std::unique_ptr<ScopedBehaviorServices> run;
};

TEST_F(CautionActionTest, TheWarningChangesNothingButTheLineTheVoiceAndTheFacing) {
    Carry(3, 1);
    ASSERT_TRUE(queue.Push(new CCautionAction(player, CCautionAction::Warning)));
    PlayQueue(1.0f / 60);
    // 3 unequipped items, 1 ware and the weapon make 5: nothing was lost.
    EXPECT_EQ(player->Inventory().Items().size(), 5u);
    EXPECT_EQ(counting.thrown, 0);
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::South);
    const std::vector<std::string> lines = BacklogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(Utf8(u8"そろそろ先に進みましょう")), std::string::npos);
}

TEST_F(CautionActionTest, ATimeUpThrowsThePartyOnAndLosesWaresAndFiveToTenOtherItemsButNothingWorn) {
    struct Case {
        int unequipped;
        int lowest;
        int highest;
    };
    // Three items are fewer than the least loss of five, so all three go. With 18 the loss is
    // between 5 and 10.
    for (const Case& c : {Case{3, 3, 3}, Case{18, 5, 10}}) {
        SCOPED_TRACE(c.unequipped);
        Carry(c.unequipped, 1);
        const int before = static_cast<int>(player->Inventory().Items().size());
        ASSERT_TRUE(queue.Push(new CCautionAction(player, CCautionAction::TimeUp)));
        const int lost = before - static_cast<int>(player->Inventory().Items().size());
        // The 1 added is the ware, which is lost on top of the others: with 3 items, 5 carried
        // become 1, the worn weapon, so 4 are lost.
        EXPECT_GE(lost, c.lowest + 1);
        EXPECT_LE(lost, c.highest + 1);
        EXPECT_EQ(CountWares(), 0);
        EXPECT_EQ(worn->HasFlag(ItemFlag::Equipped), true);
        EXPECT_EQ(player->GetEquipment(SlotWeapon), worn);
        PlayQueue(1.0f / 60);
        // The weapon is taken off before the inventory is cleared, so no slot points at a removed
        // item and the next case starts empty.
        player->UnequipWeapon(true);
        player->Inventory().Clear();
    }
    // One throw for each of the two cases.
    EXPECT_EQ(counting.thrown, 2);
}

}  // namespace
