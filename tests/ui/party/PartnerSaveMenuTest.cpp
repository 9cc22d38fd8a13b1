// The preset slots behind the base's party organisation and placement: the slots made at the first
// opening, a party saved and loaded back in its order, the questions before overwriting and loading,
// the refusal of an empty slot, clearing and renaming a slot, and the lead handed over only where the
// leader button could.
#include "ui/party/PartnerSaveMenu.h"

#include <gtest/gtest.h>

#include "FakePartyRuns.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/library/LibraryList.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/PartnerOrganizationMenu.h"
#include "ui/party/PartnerPlacementMenu.h"
#include "ui/party/PartyPresets.h"

namespace {

// Takes presets through the save menu and the two menus that lead to it. Saving copies the rows of
// the shared library list into a slot, loading puts a slot back onto the rows, and the party or
// placement list in the progress record is written only when the organisation or placement
// finishes. The tests therefore look at slots, rows and record separately. The mode given at
// opening decides which slots are meant: 0 and 1 work on the party slots here, 3 on the placement
// slots.
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kDeleteButton = 7;
constexpr int kSaveButton = 8;
constexpr int kLoadButton = 10;
constexpr int kAllButton = 12;
// Finishes the organisation and the placement, but in the save menu the same button starts naming
// a slot and then accepts the name.
constexpr int kFinishButton = 13;

class PartnerSaveMenuTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        GameData& progress = party.GetProgress();
        progress.head.player_type = 51;
        progress.SetGlobalFlag(eGF::route_05_clear, true);
        for (const std::int16_t type : kLibraryOrder) {
            progress.GetOrAddActorEntry(type);
        }
        // The three menus get the same list object. That is how rows changed by a load are still
        // there when the organisation or placement becomes current again.
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            switch (type) {
                case CPartnerOrganizationMenu::kType:
                    return std::make_unique<CPartnerOrganizationMenu>(screen, party, manager, list);
                case CPartnerPlacementMenu::kType:
                    return std::make_unique<CPartnerPlacementMenu>(screen, party, manager, list);
                case CPartnerSaveMenu::kType:
                    return std::make_unique<CPartnerSaveMenu>(screen, party, manager, list);
                default:
                    return std::make_unique<ScriptedMenu>(type);
            }
        });
    }
    void Frame(std::set<int> down = {}) { RunFrame(screen, manager, std::move(down)); }
    void Press(int button) { TapButton(screen, manager, button); }
    // The organisation opened from the challenge screen over the party list, limit 30.
    void OpenOrganisation(std::vector<std::uint16_t> partyTypes) {
        // Set before the menu opens, since the organisation takes its rows from this list at
        // opening.
        party.GetProgress().partyTypes = std::move(partyTypes);
        // Type 7 is opened first and then switched away from, so that the organisation has a menu
        // to go back to when it finishes.
        manager.Open(7, 0);
        manager.Switch(CPartnerOrganizationMenu::kType, CPartnerOrganizationMenu::Argument(30, 0));
        Frame();
    }
    void Stand(int type) {
        standing.push_back(Make(type, eActorCategory::NonPlayer));
        party.standing.push_back(standing.back().get());
    }
    // Needs an open menu, because the current one is used without a null check.
    int Current() const { return manager.GetCurrentMenu()->GetType(); }
    // The lines are joined without a break, so a question spread over several lines compares as
    // one text. A hidden window gives an empty string even if it still holds lines.
    std::string Message() {
        DialogWindow& window = manager.GetMessageWindow();
        std::string text;
        for (int i = 0; i < window.GetLineCount(); ++i) {
            text += std::string(window.GetLine(i));
        }
        return window.IsShown() ? text : std::string();
    }
    // The types in the party in their order, the leader apart.
    std::vector<int> RowsParty() {
        std::vector<std::pair<int, int>> ordered;
        for (int i = 0; i < list.GetRowCount(); ++i) {
            const LibraryRow* row = list.GetRow(i);
            // A sequence above 0 marks a member and gives its place. The pairs sort by that place
            // first, so (1, 30), (2, 80), (3, 45) give 30, 80, 45 wherever those rows stand in the
            // library.
            if (row->sequence > 0) {
                ordered.emplace_back(row->sequence, row->type);
            }
        }
        std::sort(ordered.begin(), ordered.end());
        std::vector<int> types;
        for (const auto& [order, type] : ordered) {
            types.push_back(type);
        }
        return types;
    }
    // The leader is marked by a flag and not by a sequence; -1 means that no row carries it.
    int RowsLeader() {
        for (int i = 0; i < list.GetRowCount(); ++i) {
            if ((list.GetRow(i)->flags & LibraryRow::kLeader) != 0) {
                return list.GetRow(i)->type;
            }
        }
        return -1;
    }

    FakeMenuScreen screen;
    FakePartyWorld party;
    LibraryList list;
    MenuManager manager{screen};
    std::vector<std::unique_ptr<CActor>> standing;
};

TEST_F(PartnerSaveMenuTest, TheFirstOpeningMakesEverySlotWithItsDefaultNameAndFillsAShortList) {
    struct Case {
        int mode;
        std::size_t count;
        const char* last;
    };
    // Default names count from 1 while slots count from 0, so the last of 44 slots has index 43
    // and the number 44.
    for (const Case& c : {Case{0, 44, "パーティー44"}, Case{3, 11, "配置11"}}) {
        GameData& progress = party.GetProgress();
        progress.partyPresets.clear();
        progress.formationPresets.clear();
        // One named slot is there beforehand, so the opening has to add the missing ones behind
        // it: 43 for the party and 10 for the placement.
        progress.AddPartyPreset().name = "kept";
        progress.AddFormationPreset().name = "kept";
        manager.Open(CPartnerSaveMenu::kType, c.mode);
        Frame();
        const bool placement = party_presets::IsPlacement(c.mode);
        EXPECT_EQ(placement ? progress.formationPresets.size() : progress.partyPresets.size(), c.count);
        EXPECT_EQ(party_presets::SlotName(progress, c.mode, 0), "kept");
        EXPECT_EQ(party_presets::SlotName(progress, c.mode, static_cast<int>(c.count) - 1), c.last);
        if (!placement) {
            EXPECT_EQ(progress.partyPresets.back().player_type, -1) << "a new slot has no leader";
        }
        manager.Switch(MenuResult::kCloseAll, 0);
        manager.CloseAll();
    }
}

TEST_F(PartnerSaveMenuTest, ASavedPartyLoadsBackInItsOrderAndIsWrittenOnlyWhenTheOrganisationFinishes) {
    OpenOrganisation({30, 80, 45});
    Press(kSaveButton);
    ASSERT_EQ(Current(), CPartnerSaveMenu::kType);
    Press(kDecide);  // an empty slot is written at once
    EXPECT_EQ(Message(), "");
    // Taken only now, because the opening of the save menu makes the slots; a reference to slot 0
    // could not have been had earlier.
    const PartyPreset& saved = party.GetProgress().partyPresets[0];
    // The members keep the party's order. In row order 45 would come first, as it heads the
    // library.
    EXPECT_EQ(saved.members, (std::vector<std::uint16_t>{30, 80, 45}));
    EXPECT_EQ(saved.player_type, 51);
    EXPECT_EQ(saved.name, "パーティー01");
    Press(kCancel);
    ASSERT_EQ(Current(), CPartnerOrganizationMenu::kType);

    // Emptied on purpose, so that the rows found after loading can only have come from the slot.
    Press(kAllButton);  // everyone leaves
    ASSERT_TRUE(RowsParty().empty());
    Press(kLoadButton);
    Press(kDecide);
    EXPECT_EQ(Message(), "このパーティ編成を読み込みますか？");
    Press(kDecide);
    Frame();
    ASSERT_EQ(Current(), CPartnerOrganizationMenu::kType);
    EXPECT_EQ(RowsParty(), (std::vector<int>{30, 80, 45}));
    EXPECT_TRUE(party.GetProgress().partyTypes.size() == 3) << "the list itself is untouched";

    Press(kFinishButton);
    Frame();
    EXPECT_EQ(party.GetProgress().partyTypes, (std::vector<std::uint16_t>{30, 80, 45}));
    EXPECT_EQ(Current(), 7) << "finishing goes back to the challenge the organisation came from";
}

TEST_F(PartnerSaveMenuTest, OverwritingAsksAndNoKeepsTheSlot) {
    GameData& progress = party.GetProgress();
    party_presets::FillSlots(progress, 0);
    // A slot with members counts as filled, which is what brings up the question on saving.
    progress.partyPresets[0].members = {3};
    OpenOrganisation({30});
    Press(kSaveButton);
    Press(kDecide);
    EXPECT_EQ(Message(), "上書きしますがよろしいですか？");
    // Cancelling answers no and closes only the question. The save menu stays open on the same
    // slot, so the next kDecide asks again and the one after it says yes.
    Press(kCancel);
    EXPECT_EQ(progress.partyPresets[0].members, std::vector<std::uint16_t>{3});
    Press(kDecide);
    Press(kDecide);
    EXPECT_EQ(progress.partyPresets[0].members, std::vector<std::uint16_t>{30});
}

TEST_F(PartnerSaveMenuTest, AnEmptySlotIsRefusedOnLoadingAndNothingChanges) {
    OpenOrganisation({30});
    Press(kLoadButton);
    Press(kDecide);
    EXPECT_EQ(Message(), "このパーティ編成は読み込めません。");
    EXPECT_EQ(screen.sounds.back(), 3);
    // Only puts the notice away. The save menu stays current, so another slot could be chosen.
    Press(kDecide);
    Frame();
    EXPECT_EQ(Current(), CPartnerSaveMenu::kType);
    Press(kCancel);
    EXPECT_EQ(RowsParty(), std::vector<int>{30});
}

TEST_F(PartnerSaveMenuTest, DeletingTheSeventhSlotGivesItsDefaultNameBack) {
    GameData& progress = party.GetProgress();
    party_presets::FillSlots(progress, 0);
    progress.partyPresets[6] = PartyPreset{"mine", 60, {30, 3}};
    manager.Open(CPartnerSaveMenu::kType, 1);
    Frame();
    // Six steps down from slot 0 reach index 6, the seventh slot, whose default name carries the
    // number 07.
    for (int i = 0; i < 6; ++i) {
        Frame({MenuButton::kDown});
        Frame({MenuButton::kDown});  // a step on the second frame of the hold
        Frame();
    }
    Press(kDeleteButton);
    EXPECT_EQ(Message(), "削除しますか？");
    Press(kDecide);
    EXPECT_EQ(progress.partyPresets[6].name, "パーティー07");
    // Deleting resets the slot in place and does not take it out of the list, so the slots behind
    // it keep their numbers.
    EXPECT_TRUE(progress.partyPresets[6].members.empty());
    EXPECT_EQ(progress.partyPresets[6].player_type, -1);
}

TEST_F(PartnerSaveMenuTest, RenamingTakesAtMostSevenCharactersAndKeepsTheSlotsParty) {
    GameData& progress = party.GetProgress();
    party_presets::FillSlots(progress, 0);
    progress.partyPresets[0].members = {30};
    manager.Open(CPartnerSaveMenu::kType, 0);
    Frame();
    Press(kFinishButton);
    auto& menu = static_cast<CPartnerSaveMenu&>(*manager.GetMenu(CPartnerSaveMenu::kType));
    ASSERT_TRUE(menu.IsNaming());
    // The default name has seven characters, so the last five presses meet an empty entry. They
    // must not end the naming, or the characters below would not be typed.
    for (int i = 0; i < 12; ++i) {
        Press(kCancel);  // empties the entry
    }
    // Nine characters are entered and the last two are dropped, which leaves seven.
    for (int i = 0; i < 9; ++i) {
        Press(kDecide);  // the grid's first character
    }
    Press(kFinishButton);
    EXPECT_FALSE(menu.IsNaming());
    EXPECT_EQ(progress.partyPresets[0].name, "あああああああ");
    EXPECT_EQ(progress.partyPresets[0].members, std::vector<std::uint16_t>{30});
}

TEST_F(PartnerSaveMenuTest, ALoadedLeaderTakesOverOnlyWhereTheLeaderButtonCouldChooseIt) {
    struct Case {
        int presetLeader;
        bool stands;
        const char* question;
        int leader;
    };
    // The lead changes only if the preset's leader is one of the leading characters and stands on
    // the floor. When either is lacking, the plain question is asked, 51 keeps the lead and the
    // members still load.
    const Case cases[] = {
        {60, true, "このパーティ編成を読み込むと、プレイヤーの交換も行いますがよろしいですか？", 60},
        {60, false, "このパーティ編成を読み込みますか？", 51},  // not on the floor
        {45, true, "このパーティ編成を読み込みますか？", 51},   // not a leading character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presetLeader);
        // Both lists are emptied together, since party.standing points at the actors that standing
        // owns.
        standing.clear();
        party.standing.clear();
        if (c.stands) {
            Stand(c.presetLeader);
        }
        GameData& progress = party.GetProgress();
        progress.partyPresets.clear();
        party_presets::FillSlots(progress, 0);
        progress.partyPresets[0] = PartyPreset{"p", c.presetLeader, {30}};
        // Opened with an empty party, so the 30 found below has to come from the preset.
        OpenOrganisation({});
        Press(kLoadButton);
        Press(kDecide);
        EXPECT_EQ(Message(), c.question);
        Press(kDecide);
        Frame();
        EXPECT_EQ(RowsLeader(), c.leader);
        EXPECT_EQ(RowsParty(), std::vector<int>{30});
        // Leaves without finishing, so a loaded leader is not made the player and the next case
        // starts from 51 again.
        manager.Switch(MenuResult::kCloseAll, 0);
        manager.CloseAll();
    }
}

TEST_F(PartnerSaveMenuTest, APlacementSavedAndLoadedChangesThePlacementRowsUntilFinished) {
    party.GetProgress().placementTypes = {3, 30};
    manager.Open(CPartnerPlacementMenu::kType, 0);
    Frame();
    Press(kSaveButton);
    ASSERT_EQ(Current(), CPartnerSaveMenu::kType);
    Press(kDecide);
    // Unlike a party, a placement has no order of its own: 3, 30 goes in and the slot gets 30, 3,
    // as the rows stand.
    EXPECT_EQ(party.GetProgress().formationPresets[0].partners, (std::vector<std::uint16_t>{30, 3}))
        << "in row order";
    Press(kCancel);
    Press(kAllButton);  // unplaces everyone
    Press(kLoadButton);
    Press(kDecide);
    EXPECT_EQ(Message(), "このパートナー配置を読み込みますか？");
    Press(kDecide);
    Frame();
    ASSERT_EQ(Current(), CPartnerPlacementMenu::kType);
    EXPECT_EQ(static_cast<CPartnerPlacementMenu&>(*manager.GetCurrentMenu()).GetPlacedCount(), 2);
    // The order tells the two apart: the slot holds 30, 3, so finding 3, 30 here shows that
    // loading did not write the list.
    EXPECT_EQ(party.GetProgress().placementTypes, (std::vector<std::uint16_t>{3, 30})) << "until finished";
}

}  // namespace
