/*
 * Plays the library's character page directly, without its window, over a fake progress record and
 * a fake preview that records what it is asked. The page moves a cursor over a grid of characters
 * and can open two modal views above it, the preview and the condition. Update's answer carries a
 * page number when another page is wanted and -1 otherwise. Tests set flags and registrations
 * first, then call Build to turn them into rows, and only then press buttons.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "script/enums/DungeonEnums.h"
#include "support/FakeLibraryProgress.h"
#include "support/MenuFixtures.h"
#include "ui/config/LibraryCharacterPage.h"

namespace {

constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kRankUp = 4;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kButton7 = 7;
constexpr int kPrevious = 8;
constexpr int kButton9 = 9;
constexpr int kNext = 10;
constexpr int kButton11 = 11;
constexpr float kFrame = 1.0f / 60;
// Sound numbers as the fake screen records them.
constexpr int kSeDecide = 0;
constexpr int kSeCancel = 1;
constexpr int kSeRefuse = 3;

using FakeProgress = FakeLibraryProgress;

// Records what the page asks of the preview; actions in `missing` have no picture.
class FakePreview : public ILibraryPreview {
public:
    // Adds an entry on each call, so the list tells both which characters were shown and how often
    // a preview was made.
    void Create(int type, int rank) override {
        created.push_back({type, rank});
        exists = true;
    }
    void Release() override { exists = false; }
    bool Exists() const override { return exists; }
    void SetRank(int rank) override { ranks.push_back(rank); }
    // Answering false is how a preview says that it has no picture for the action, and the page
    // then goes on to another one.
    bool SetAction(int action) override { return missing.count(action) == 0; }
    void Tick(float) override {}
    void Draw(Talos::Graphics::ISpriteSink&, float) override {}

    struct Made {
        int type, rank;
        bool operator==(const Made&) const = default;
    };
    std::vector<Made> created;
    std::vector<int> ranks;
    std::set<int> missing;
    bool exists = false;
};

class LibraryCharacterPageTest : public ::testing::Test {
protected:
    LibraryCharacterPageTest() {
        auto fake = std::make_unique<FakePreview>();
        // Valid while page owns the fake. A test that replaces page, as the cursor test does, must
        // not use this pointer afterwards.
        preview = fake.get();
        page = std::make_unique<LibraryCharacterPage>(screen, library, std::move(fake),
                                                      [](int type) { return "type" + std::to_string(type); });
    }
    // Every library character listed (route 5 cleared): rows are library positions.
    void ListEveryone() { progress.flags.insert(eGF::route_05_clear); }
    // Takes library positions, not character types, and translates them through kLibraryOrder. Has
    // no effect on the rows until Build runs.
    void Register(std::initializer_list<int> positions) {
        for (const int position : positions) {
            progress.entries[kLibraryOrder[position]] = {1, 0, 0};
        }
    }
    void Build() { library.GetList().Build(kLibraryOrder, progress); }
    // Held for two frames, which a pressed and a repeating button both read as one step.
    int Press(int button) {
        int answer = -1;
        for (int frame = 0; frame < 2; ++frame) {
            screen.Press(button);
            page->Tick(kFrame);
            // The answer may come in either held frame, so the larger one is kept; -1 remains if
            // neither asked for a page. The answer of the release frame is dropped.
            answer = std::max(answer, page->Update(kFrame));
        }
        screen.Idle();
        page->Tick(kFrame);
        page->Update(kFrame);
        return answer;
    }
    void PressAll(std::initializer_list<int> buttons) {
        for (const int button : buttons) {
            Press(button);
        }
    }

    FakeMenuScreen screen;
    FakeProgress progress;
    CharacterLibrary library;
    FakePreview* preview = nullptr;
    // Declared last, so the page is destroyed before the library and screen it refers to.
    std::unique_ptr<LibraryCharacterPage> page;
};

TEST_F(LibraryCharacterPageTest, TheCursorWrapsAlongLinesAndPassesOverEmptyCells) {
    struct Case {
        bool everyone;
        std::vector<int> presses;
        int cursor;
    };
    const Case cases[] = {
        {true, {kRight}, 1},
        {true, std::vector<int>(13, kRight), 13},  // the end of a line leads to the next one
        {true, {kLeft}, 45},                       // from the first row back to the last
        {true, {kLeft, kRight}, 0},                // and from the last on to the first
        {true, {kUp}, 39},                         // line 0 up to line 3
        {true, {kRight, kRight, kRight, kRight, kRight, kRight, kRight, kDown, kDown, kDown}, 7},
        {false, {kLeft}, 35},  // a new game lists 36 rows
        {false, {kLeft, kRight}, 0},
        {false,
         {kRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight, kDown, kDown, kDown},
         9},  // line 2 down into the empty line 3 goes on to line 0
    };
    for (const Case& c : cases) {
        // Without this, the route flag of an earlier case would still list all characters in the
        // new game cases.
        progress.flags.clear();
        if (c.everyone) {
            ListEveryone();
        }
        Build();
        // A new page puts the cursor back at 0 for the next case.
        page = std::make_unique<LibraryCharacterPage>(screen, library, std::make_unique<FakePreview>(),
                                                      [](int) { return std::string(); });
        for (const int button : c.presses) {
            Press(button);
        }
        EXPECT_EQ(page->GetCursor(), c.cursor) << "after " << c.presses.size() << " presses";
    }
    EXPECT_EQ(library.GetList().GetRowCount(), 36);
}

TEST_F(LibraryCharacterPageTest, OnlyARegisteredCharacterOpensThePreviewAndCancelClosesIt) {
    // Keyed by character type here, while Register works by library position.
    progress.entries[43] = {1, 0, 0};
    Build();
    ASSERT_EQ(library.GetList().GetRow(2)->type, 43) << "a new game's third row";
    screen.sounds.clear();
    Press(kDecide);
    EXPECT_EQ(page->GetView(), LibraryCharacterPage::kGrid);
    EXPECT_EQ(screen.sounds, std::vector<int>({kSeRefuse}));
    EXPECT_TRUE(preview->created.empty());

    PressAll({kRight, kRight});
    screen.sounds.clear();
    Press(kDecide);
    EXPECT_EQ(page->GetView(), LibraryCharacterPage::kPreview);
    EXPECT_TRUE(page->IsModal());
    // The preview opens at rank 1.
    EXPECT_EQ(preview->created, std::vector<FakePreview::Made>({{library.GetList().GetRow(2)->type, 1}}));
    // Looks at the first sound only, so further sounds after the opening are allowed.
    EXPECT_EQ(screen.sounds.front(), kSeDecide);

    Press(kRight);
    EXPECT_EQ(page->GetCursor(), 2) << "the grid does not move under the preview";
    screen.sounds.clear();
    Press(kCancel);
    EXPECT_EQ(page->GetView(), LibraryCharacterPage::kGrid);
    EXPECT_FALSE(page->IsModal());
    EXPECT_FALSE(preview->Exists());
    EXPECT_EQ(screen.sounds, std::vector<int>({kSeCancel}));
}

TEST_F(LibraryCharacterPageTest, ThePartnerKeysSkipUnregisteredCharactersAndWrap) {
    ListEveryone();
    Register({0, 5, 40});
    Build();
    Press(kDecide);
    Press(kNext);
    EXPECT_EQ(page->GetCursor(), 5);
    Press(kNext);
    EXPECT_EQ(page->GetCursor(), 40);
    Press(kNext);
    EXPECT_EQ(page->GetCursor(), 0);
    Press(kPrevious);
    EXPECT_EQ(page->GetCursor(), 40);
    EXPECT_EQ(preview->created.back(), (FakePreview::Made{kLibraryOrder[40], 1}));
    // One creation for opening and one for each of the four moves: positions 0, 5, 40, 0 and 40.
    EXPECT_EQ(preview->created.size(), 5u);
}

TEST_F(LibraryCharacterPageTest, RanksStepThroughWhatTheCharacterOffers) {
    ListEveryone();
    Register({1, 3});
    Build();
    PressAll({kRight, kDecide, kRankUp, kButton7});
    EXPECT_EQ(preview->ranks, std::vector<int>({1, 1})) << "position 1 shows only rank 1";
    // The preview is closed first, because the right button moves the grid cursor only there. At
    // position 3 rank up gives 2, 3 and then 1 again, and button 7 goes back from 1 to 3. The
    // opening rank comes through Create and so is not in this list.
    PressAll({kCancel, kRight, kRight, kDecide, kRankUp, kRankUp, kRankUp, kButton7});
    EXPECT_EQ(page->GetCursor(), 3);
    EXPECT_EQ(preview->ranks, std::vector<int>({1, 1, 2, 3, 1, 3}));
}

TEST_F(LibraryCharacterPageTest, ActionsWithoutAPictureArePassedOver) {
    ListEveryone();
    Register({0});
    Build();
    // Set before the preview opens. Down passes over the attack to idle, and up passes over it
    // again to walk, so skipping works in both directions.
    preview->missing = {ILibraryPreview::kAttack};
    Press(kDecide);
    Press(kDown);
    EXPECT_EQ(page->GetAction(), ILibraryPreview::kIdle);
    Press(kUp);
    EXPECT_EQ(page->GetAction(), ILibraryPreview::kWalk);
    Press(kUp);
    EXPECT_EQ(page->GetAction(), ILibraryPreview::kSleep);
}

TEST_F(LibraryCharacterPageTest, TheConditionOpensOnlyWhereTheLibraryAllowsIt) {
    Build();  // a new game: no condition may be read
    screen.sounds.clear();
    Press(kButton7);
    EXPECT_EQ(page->GetView(), LibraryCharacterPage::kGrid);
    EXPECT_EQ(screen.sounds, std::vector<int>({kSeRefuse}));

    ListEveryone();
    Build();
    // The page from the refused attempt is still in use with its cursor on row 0, so one press
    // reaches row 1 of the rebuilt list.
    PressAll({kRight, kButton7});  // row 1 is not secret
    EXPECT_EQ(page->GetView(), LibraryCharacterPage::kCondition);
    EXPECT_TRUE(page->IsModal());
    EXPECT_FALSE(page->ShowsTitle());
    EXPECT_EQ(Press(kButton9), -1) << "no page switch from the condition";
    Press(kCancel);
    EXPECT_EQ(page->GetView(), LibraryCharacterPage::kGrid);
    EXPECT_TRUE(page->ShowsTitle());
}

TEST_F(LibraryCharacterPageTest, ButtonsNineAndElevenSwitchToTheStatisticsAndTheChart) {
    Build();
    // The page only answers which page it wants and stays as it is, so the second press can be
    // tried on the same page.
    EXPECT_EQ(Press(kButton9), GameLibraryWindow::kStatisticsPage);
    EXPECT_EQ(Press(kButton11), GameLibraryWindow::kChartPage);
}

TEST_F(LibraryCharacterPageTest, TheGridDrawsEveryRowAndTheCursorOverTheSelectedCell) {
    Build();
    PressAll({kRight, kDown});
    screen.Quads().clear();
    page->Draw(1.0f);
    int portraits = 0;
    // Points into the screen's quad list, so nothing may be drawn before the checks below are
    // done. If several quads used the faces texture, the last would count.
    const DrawnQuad* cursor = nullptr;
    for (const DrawnQuad& quad : screen.Quads()) {
        portraits += quad.texture == "portraits" ? 1 : 0;
        if (quad.texture == "faces") {
            cursor = &quad;
        }
    }
    EXPECT_EQ(portraits, 36);
    ASSERT_NE(cursor, nullptr);
    EXPECT_FLOAT_EQ(cursor->destination.left, 1 * 90 + 73);
    EXPECT_FLOAT_EQ(cursor->destination.top, 100 + 296);
}

}  // namespace
