// The run's party from the result screen: the grid's rows find their characters by type, the page
// shows the final figures held to sensible values and walks the worn pieces' records, and the way
// back keeps the cursor.
#include "ui/party/ResultPartnerMenus.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FakePartyRuns.h"
#include "support/MenuFixtures.h"
#include "ui/library/LibraryList.h"
#include "ui/menu/MenuManager.h"

namespace {

constexpr int kDown = 2;
constexpr int kDecide = 5;
constexpr int kCancel = 6;

// Answers as a screen with no fade under way: not covered and at rest. The one call that leaves a
// trace is SetStatusPanelHidden, which the tests read back through panelHidden.
class FakeResultScreenRun : public IResultRun {
public:
    bool IsFadeCovered() const override { return false; }
    bool IsFadeAtRest() const override { return true; }
    void UncoverScreen(float) override {}
    void CoverScreen(float) override {}
    int PlayJingle(int) override { return 0; }
    void StopJingle(int) override {}
    bool CanRetry() const override { return false; }
    void RetryDungeon() override {}
    void SetStatusPanelHidden(bool hidden) override { panelHidden = hidden; }
    const char* GetActorName(int) const override { return "name"; }
    void SetResultPicture(int) override {}
    Talos::Graphics::TextureRef TryGetResultPicture() const override { return nullptr; }
    bool panelHidden = false;
};

MemberSummary Member(int type, int hitPoints, int maxHitPoints) {
    MemberSummary member;
    member.actorType = static_cast<std::int16_t>(type);
    member.hitPoints = static_cast<std::uint16_t>(hitPoints);
    member.maxHitPoints = static_cast<std::uint16_t>(maxHitPoints);
    // The page shows the two halves of this byte as its last two figures, low half first: 0x85
    // gives 5, then 8.
    member.powerByte = 0x85;
    return member;
}

class ResultPartnerMenusTest : public ::testing::Test {
protected:
    // The result holds three members, counted with the player first: 40 is member 0, 45 is member
    // 1 and 30 is member 2. The last has 3 hit points of a maximum of 0, to try the limits on the
    // shown figures.
    ResultPartnerMenusTest() {
        record.player = Member(40, 20, 30);
        record.partners = {Member(45, 5, 10), Member(30, 3, 0)};  // 45 is kept secret by the library
        // The in-use flag makes a worn piece count as present. The player has a shield and an
        // amulet but no weapon, and the partners have nothing.
        record.player.worn[MemberSummary::kShield].flags = ItemRecord::kInUse;
        record.player.worn[MemberSummary::kAmulet].flags = ItemRecord::kInUse;
        // All three types get an entry, 45 too, so its missing row comes from the library's
        // secrecy and not from a character never met.
        for (const int type : {40, 45, 30}) {
            party.GetProgress().GetOrAddActorEntry(static_cast<std::int16_t>(type));
        }
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            switch (type) {
                case CResultSummaryMenu::kType: {
                    auto summary = std::make_unique<CResultSummaryMenu>(screen, run, manager);
                    // The summary is the one menu handed the record, and by pointer, so the record
                    // must outlive it. The selection and the page get the manager instead, and
                    // share one list.
                    summary->SetResult(&record, true);
                    return summary;
                }
                case CResultPartnerSelectMenu::kType:
                    return std::make_unique<CResultPartnerSelectMenu>(screen, run, party, manager, list);
                case CResultPartnerMenu::kType:
                    return std::make_unique<CResultPartnerMenu>(screen, run, party, manager, list);
                default:
                    return nullptr;
            }
        });
    }
    void Frame(std::set<int> down) { RunFrame(screen, manager, std::move(down)); }
    void Press(int button) { TapButton(screen, manager, button); }
    int CurrentType() const {
        return manager.GetCurrentMenu() != nullptr ? manager.GetCurrentMenu()->GetType() : -1;
    }
    const CResultPartnerSelectMenu& Selection() {
        return static_cast<const CResultPartnerSelectMenu&>(
            *manager.GetMenu(CResultPartnerSelectMenu::kType));
    }
    const CResultPartnerMenu& Page() {
        return static_cast<const CResultPartnerMenu&>(*manager.GetMenu(CResultPartnerMenu::kType));
    }

    // Declared ahead of the manager, so it is destroyed after the menus that point to it.
    ResultSummary record;
    FakeMenuScreen screen;
    FakeResultScreenRun run;
    FakePartyWorld party;
    LibraryList list;
    MenuManager manager{screen};
};

TEST_F(ResultPartnerMenusTest, TheRowsFindTheirCharactersByTypePastTheSecretOnes) {
    // The fixture never fills the list. Opening the selection does, so row counts mean something
    // only after this call.
    manager.Open(CResultPartnerSelectMenu::kType, 0);
    EXPECT_TRUE(run.panelHidden);
    ASSERT_EQ(list.GetRowCount(), 2) << "the secret type is left out";
    // Rows and members part ways once a secret type is left out: row 0 is member 0, but row 1 is
    // member 2. Taking the row number as the member would show 45 instead of 30.
    EXPECT_EQ(Selection().GetMembers(), (std::vector<int>{0, 2})) << "row 1 is the second partner";
}

TEST_F(ResultPartnerMenusTest, ThePageHoldsTheFiguresAndWalksThePresentRecordsAndTheWayBackKeepsTheCursor) {
    manager.Open(CResultPartnerSelectMenu::kType, 0);
    Frame({});
    Press(kDecide);
    ASSERT_EQ(CurrentType(), CResultPartnerMenu::kType);
    EXPECT_EQ(Page().GetRecordCursor(), MemberSummary::kShield) << "the first present record";
    // The walk goes from shield to amulet, then over the empty weapon slot and round to the shield
    // again.
    Press(kDown);
    EXPECT_EQ(Page().GetRecordCursor(), MemberSummary::kAmulet);
    Press(kDown);
    EXPECT_EQ(Page().GetRecordCursor(), MemberSummary::kShield) << "past the absent weapon";
    // Hit points, maximum hit points, then the low and high halves of the power byte.
    EXPECT_EQ(Page().GetShownFigures(), (std::array<int, 4>{20, 30, 5, 8}));

    Frame({10});  // the next row (a repeating button): the partner whose maximum hit points were 0
    Press(10);
    // The held frame and the tap after it move the page by one row in all, from 0 to 1.
    EXPECT_EQ(Page().GetRow(), 1);
    // The maximum of 0 is raised to 1, and the 3 hit points are then held to that maximum, so 3 of
    // 0 reads as 1 of 1.
    EXPECT_EQ(Page().GetShownFigures(), (std::array<int, 4>{1, 1, 5, 8}));
    // This partner wears nothing, so the record cursor must not stay on the shield it had for the
    // player.
    EXPECT_EQ(Page().GetRecordCursor(), CResultPartnerMenu::kNoRecord);
    Press(kCancel);
    EXPECT_EQ(CurrentType(), CResultPartnerSelectMenu::kType);
    // The page was opened from row 0 and turned to row 1. The selection takes over the row last
    // shown.
    EXPECT_EQ(Selection().GetCursor(), 1);
    Press(kCancel);
    // Cancel leads to the summary even though this test opened the selection directly.
    EXPECT_EQ(CurrentType(), CResultSummaryMenu::kType);
}

}  // namespace

// The selection's key guide stands down the right-hand side: choose, show the page, cancel.
TEST_F(ResultPartnerMenusTest, TheSelectionsKeyGuideStandsDownTheRight) {
    manager.Open(CResultPartnerSelectMenu::kType, 0);
    Frame({});
    // Forget the quads of the frames before, so that the search below sees only what this one Draw
    // call puts out.
    screen.Quads().clear();
    manager.Draw();
    const struct {
        float top;
        Talos::Graphics::TaRect icon;
    } kKeys[] = {{136, {64, 96, 96, 128}}, {176, {96, 128, 128, 160}}, {215, {0, 128, 32, 160}}};
    for (const auto& key : kKeys) {
        const auto drawn =
            std::find_if(screen.Quads().begin(), screen.Quads().end(), [&key](const DrawnQuad& quad) {
                // Only the left and top edges are compared, for the place on the screen and for
                // the icon's cell in the texture. A change of size alone would pass.
                return quad.destination.left == 1048 && quad.destination.top == key.top &&
                       quad.source.left == key.icon.left && quad.source.top == key.icon.top;
            });
        EXPECT_NE(drawn, screen.Quads().end()) << "the key at y " << key.top;
    }
}
