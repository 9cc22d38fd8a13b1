/*
 * Renames an unidentified kind of item through the menu's keys and reads the name back from the
 * dungeon's identification table. The name belongs to the kind, not to the single item.
 */
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "item/model/DungeonItemManager.h"
#include "script/enums/ItemEnums.h"

namespace {

class ItemRename : public InventoryTest {
protected:
    // The kinds are forgotten before the drug is handed over, and Carry is avoided because it
    // identifies the item.
    IItemImpl& HiddenDrug() {
        Dungeon().ForgetKinds();
        IItemImpl& drug = Give(*player, eItemCategory::Drug, 3);
        EXPECT_TRUE(drug.IsUnidentified());
        return drug;
    }
    // Null means that the player has given the kind no name.
    const char* KindName(const IItemImpl& item) {
        return Dungeon().Identification().GetPlayerName(item.Category(), item.Kind());
    }
};

TEST_F(ItemRename, ButtonThirteenRenamesAnUnknownKindWithSuggestionsAndFinishingGivesTheName) {
    IItemImpl& drug = HiddenDrug();
    floor.knownNames[eItemCategory::Drug] = {"あおい", "あかい", "きいろ"};
    OpenWith(InventoryListMode::kBag);
    ASSERT_TRUE(menu->CanRenameHere());
    Press(13);
    ASSERT_EQ(menu->GetSelection(), InventoryListMode::kNameInput);
    ASSERT_EQ(menu->GetStack().back().command, InventoryCommand::kRename);
    EXPECT_EQ(screen.guideRequests.back(), CNameInput::kGuideSet);

    // The test reaches the entry through the menu's keys only: あ, then the suggestions.
    screen.Quads().clear();
    menu->Draw();
    EXPECT_FALSE(screen.Quads().empty());
    // Press would hold the button for a second frame; here each key gets a single frame, so that
    // it counts once.
    screen.device.down = {5};
    screen.keys.Update();
    menu->Update(0);  // あ is the grid's first cell
    screen.Idle();
    screen.device.down = {4};
    screen.keys.Update();
    // Two known names start with あ, and the first of them is taken.
    menu->Update(0);  // the first suggestion
    screen.Idle();
    screen.device.down = {13};
    screen.keys.Update();
    menu->Update(0);
    screen.Idle();
    EXPECT_EQ(menu->GetSelection(), InventoryListMode::kBag);
    ASSERT_NE(KindName(drug), nullptr);
    EXPECT_STREQ(KindName(drug), "あおい");

    // Renaming again starts from that name; emptying the entry clears it.
    Press(13);
    // Three deletions empty あおい; the fourth meets an empty entry and must not leave it.
    for (int i = 0; i < 4; ++i) {
        screen.device.down = {6};
        screen.keys.Update();
        menu->Update(0);
        screen.Idle();
    }
    screen.device.down = {13};
    screen.keys.Update();
    menu->Update(0);
    screen.Idle();
    EXPECT_EQ(KindName(drug), nullptr);
}

TEST_F(ItemRename, AKnownWeaponCannotBeRenamed) {
    // Carry identifies the weapon, so there is no unknown kind to name.
    Carry(eItemCategory::Weapon, 0);
    OpenWith(InventoryListMode::kBag);
    EXPECT_FALSE(menu->CanRenameHere());
    Press(13);
    EXPECT_EQ(menu->GetSelection(), InventoryListMode::kBag);
}

}  // namespace
