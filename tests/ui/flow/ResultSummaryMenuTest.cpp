// The result screen over a scripted run: its jingle and options by outcome, the reveal skipped by
// a press, ending, retrying, the ranking's viewing mode, the falling title and the partners' faces.
#include "ui/flow/ResultSummaryMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/route/ResultRecord.h"
#include "support/FakeResultRun.h"
#include "support/MenuFixtures.h"
#include "ui/inventory/InventoryLayout.h"

namespace {

constexpr int kMenuButton = 4;
constexpr int kEndButton = 7;
constexpr int kDecide = 5;
constexpr int kHideButton = 12;
constexpr float kFrame = 1.0f / 60;

// The screen in a manager whose other slots hold scripted menus, with the run it reaches.
struct ResultBench {
    ResultBench() {
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == CResultSummaryMenu::kType) {
                return std::make_unique<CResultSummaryMenu>(screen, run, manager);
            }
            return std::make_unique<ScriptedMenu>(type);
        });
    }

    CResultSummaryMenu& Screen() {
        return static_cast<CResultSummaryMenu&>(*manager.GetMenu(CResultSummaryMenu::kType));
    }
    void Open(int outcome, bool viewing = false, int route = 0) {
        record.outcome = outcome;
        record.route = static_cast<std::int16_t>(route);
        Screen().SetResult(&record, viewing);
        manager.Open(CResultSummaryMenu::kType, 0);
    }
    // A frame with these buttons down; true once the menus closed.
    bool Frame(std::set<int> down = {}) {
        screen.device.down = std::move(down);
        screen.keys.Update();
        const bool closeAll = manager.Update(kFrame);
        if (closeAll) {
            manager.CloseAll();
        }
        return closeAll;
    }
    void Tap(int button) {
        Frame({button});
        Frame();
    }
    // Frames until the reveal waits for the player.
    void UntilRevealing() {
        for (int i = 0; i < 300 && Screen().GetStep() != 1; ++i) {
            Frame();
        }
        ASSERT_EQ(Screen().GetStep(), 1);
    }

    // The quads of one drawing.
    std::vector<DrawnQuad> DrawnQuads() {
        screen.Quads().clear();
        Screen().Draw();
        return screen.Quads();
    }
    // Their textures.
    std::vector<std::string> DrawnTextures() {
        std::vector<std::string> textures;
        for (const DrawnQuad& quad : DrawnQuads()) {
            textures.push_back(quad.texture);
        }
        return textures;
    }

    FakeMenuScreen screen;
    FakeResultRun run;
    MenuManager manager{screen};
    ResultRecord record;
};

class ResultSummaryMenuTest : public ::testing::Test, public ResultBench {};

TEST_F(ResultSummaryMenuTest, EachOutcomePlaysItsJingleAndOffersARetryOnlyWhenNotClearedOrReturned) {
    struct Case {
        int outcome;
        int jingle;
        bool retry;
    };
    for (const Case c : {Case{0, 3, true}, Case{1, 4, false}, Case{2, 2, true}, Case{3, 4, false}}) {
        ResultBench fresh;
        fresh.Open(c.outcome);
        EXPECT_EQ(fresh.run.jingles, std::vector<int>{c.jingle}) << c.outcome;
        EXPECT_TRUE(fresh.run.panelHidden);
        fresh.UntilRevealing();
        fresh.Tap(kEndButton);  // the reveal ends at once
        fresh.Tap(kMenuButton);
        EXPECT_EQ(fresh.Screen().GetStep(), c.retry ? 2 : 1) << c.outcome;
    }
}

TEST_F(ResultSummaryMenuTest, TheGuideShowsTheKeyOfEachOptionOnOffer) {
    struct Case {
        int outcome;
        std::vector<float> iconSources;
    };
    for (const Case& c : {Case{0, {32, 64, 96}}, Case{1, {32, 96}}}) {
        ResultBench fresh;
        fresh.Open(c.outcome);
        fresh.UntilRevealing();
        fresh.Tap(kEndButton);
        fresh.screen.Quads().clear();
        fresh.Screen().Draw();
        std::vector<float> icons;
        for (const DrawnQuad& quad : fresh.screen.Quads()) {
            if (quad.texture == "skin" && quad.source.top == 128 && quad.destination.top > 500 &&
                quad.destination.top < 560) {
                icons.push_back(quad.source.left);
            }
        }
        EXPECT_EQ(icons, c.iconSources) << c.outcome;
    }
}

TEST_F(ResultSummaryMenuTest, DecideOnceEverythingShowsOpensTheRunsPartyAndTheWayBackKeepsTheScreen) {
    constexpr int kPartyMenu = 20;
    Open(0);
    UntilRevealing();
    Tap(kDecide);  // shows everything at once
    EXPECT_EQ(Screen().GetStep(), 1);
    Tap(kDecide);
    ASSERT_EQ(manager.GetCurrentMenu()->GetType(), kPartyMenu);
    manager.Open(CResultSummaryMenu::kType, 0);
    EXPECT_FLOAT_EQ(Screen().GetRevealTime(), CResultSummaryMenu::kRevealSeconds) << "not revealed again";
}

TEST_F(ResultSummaryMenuTest, APressShowsEverythingAndOnlyALaterPressEndsTheResult) {
    Open(0);
    UntilRevealing();
    EXPECT_EQ(run.uncovers, 1);
    Tap(kEndButton);
    EXPECT_FLOAT_EQ(Screen().GetRevealTime(), CResultSummaryMenu::kRevealSeconds);
    EXPECT_EQ(Screen().GetStep(), 1);
    Frame({kEndButton});
    EXPECT_EQ(run.stopped, std::vector<int>{7});
    EXPECT_EQ(Screen().GetStep(), 3);
    bool closed = false;
    for (int i = 0; i < 10 && !closed; ++i) {
        closed = Frame();
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(run.covered);
}

TEST_F(ResultSummaryMenuTest, RetryingAsksAndAYesSendsTheNextVisitBack) {
    Open(2);
    UntilRevealing();
    Tap(kEndButton);
    Tap(kMenuButton);
    Frame();  // the question opens
    EXPECT_TRUE(manager.GetMessageWindow().IsShown());
    Tap(kMenuButton);  // yes
    Frame();
    EXPECT_EQ(run.retries, 1);
    EXPECT_EQ(Screen().GetStep(), 3);
}

TEST_F(ResultSummaryMenuTest, RetryFromTheBaseEndsTheResultWithoutAsking) {
    run.canRetry = false;
    Open(0);
    UntilRevealing();
    Tap(kEndButton);
    Tap(kMenuButton);
    EXPECT_EQ(Screen().GetStep(), 3);
    EXPECT_EQ(run.retries, 0);
}

TEST_F(ResultSummaryMenuTest, TheRankingsRecordIsShownAtOnceWithoutJingleAndGoesBackToTheRanking) {
    Open(0, true);
    EXPECT_TRUE(run.jingles.empty());
    EXPECT_FLOAT_EQ(Screen().GetRevealTime(), CResultSummaryMenu::kRevealSeconds);
    UntilRevealing();
    Frame({kEndButton});
    ASSERT_NE(manager.GetCurrentMenu(), nullptr);
    EXPECT_EQ(manager.GetCurrentMenu()->GetType(), 6) << "back to the ranking";
}

TEST_F(ResultSummaryMenuTest, OnlyAClearTakesItsRoutesPictureAndAViewedRecordKeepsWhatIsHeld) {
    struct Case {
        int outcome;
        bool viewing;
        int route;
        std::vector<int> entries;
    };
    const Case cases[] = {
        {1, false, 0, {-1, 28}}, {1, false, 5, {-1, 33}}, {1, false, 40, {-1, 54}}, {1, false, -1, {-1, 27}},
        {0, false, 0, {-1}},     {2, false, 0, {-1}},     {3, false, 0, {-1}},      {1, true, 0, {}},
    };
    for (const Case& c : cases) {
        ResultBench fresh;
        fresh.Open(c.outcome, c.viewing, c.route);
        EXPECT_EQ(fresh.run.pictureEntries, c.entries) << c.outcome << " route " << c.route;
    }
}

TEST_F(ResultSummaryMenuTest, AClearShowsItsPictureAloneForTwoSecondsBeforeThePanels) {
    Open(1);
    for (int frame = 0; frame < 110; ++frame) {
        Frame();
    }
    EXPECT_EQ(Screen().GetStep(), 0) << "still showing the picture";
    const std::vector<std::string> alone = DrawnTextures();
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(alone.front(), "picture");
    const DrawnQuad& picture = screen.Quads().front();
    EXPECT_EQ(picture.source.right, 1280);
    EXPECT_EQ(picture.source.bottom, 720);
    EXPECT_EQ(picture.destination.right, 1280);
    EXPECT_EQ(picture.destination.bottom, 720);
    EXPECT_EQ(std::count(alone.begin(), alone.end(), "skin"), 0);
    UntilRevealing();
    Tap(kEndButton);
    const std::vector<std::string> revealed = DrawnTextures();
    EXPECT_EQ(revealed.front(), "picture") << "under the panels";
    EXPECT_GT(std::count(revealed.begin(), revealed.end(), "skin"), 0);
}

TEST_F(ResultSummaryMenuTest, HoldingTheHideButtonUncoversThePictureAndHidesNothingWithoutOne) {
    struct Case {
        int outcome;
        bool panelsWhileHeld;
    };
    for (const Case& c : {Case{1, false}, Case{0, true}}) {
        ResultBench fresh;
        fresh.Open(c.outcome);
        fresh.UntilRevealing();
        fresh.Tap(kEndButton);
        fresh.Frame({kHideButton});
        const std::vector<std::string> held = fresh.DrawnTextures();
        EXPECT_EQ(std::count(held.begin(), held.end(), "skin") > 0, c.panelsWhileHeld) << c.outcome;
        fresh.Frame();
        const std::vector<std::string> released = fresh.DrawnTextures();
        EXPECT_GT(std::count(released.begin(), released.end(), "skin"), 0) << c.outcome;
    }
}

TEST_F(ResultSummaryMenuTest, TheBannerShowsTheVersionOfTheProgramThatWroteTheRecord) {
    // The fixture's fonts draw each ASCII character from code 33 on, 16 cells of 20 pixels a row.
    const auto bannerText = [this] {
        std::vector<DrawnQuad> glyphs;
        for (const DrawnQuad& quad : DrawnQuads()) {
            if (quad.texture != "skin" && quad.texture != "fill" && quad.destination.top >= 90 &&
                quad.destination.top < 120) {
                glyphs.push_back(quad);
            }
        }
        std::sort(glyphs.begin(), glyphs.end(), [](const DrawnQuad& a, const DrawnQuad& b) {
            return a.destination.left < b.destination.left;
        });
        std::string text;
        for (const DrawnQuad& glyph : glyphs) {
            text += static_cast<char>(33 + static_cast<int>(glyph.source.top / 20) * 16 +
                                      static_cast<int>(glyph.source.left / 20));
        }
        return text;
    };
    for (const auto& [word, shown] : {std::pair{0x20000u, "Ver2.00"}, {0x1000Cu, "Ver1.12"}}) {
        record.constant = word;
        Open(0, true);
        const std::string text = bannerText();
        EXPECT_EQ(text.substr(text.size() - std::min<std::size_t>(text.size(), 7)), shown) << text;
        manager.CloseAll();
    }
}

TEST_F(ResultSummaryMenuTest, AWornPiecesSealsFillTwoRowsOfTenAndAnUnknownIdIsPassedOver) {
    ItemRecord& weapon = record.player.worn[0];
    weapon.flags = ItemRecord::kInUse;
    weapon.seals.fill(-1);
    weapon.seals[0] = 3;
    weapon.seals[1] = 200;  // a partner booster
    weapon.seals[2] = 282;  // past the seal kinds
    weapon.seals[10] = 5;
    Open(0, true);
    struct Cell {
        float left;
        float top;
        float source;
    };
    std::vector<Cell> cells;
    for (const DrawnQuad& quad : DrawnQuads()) {
        if (quad.texture == "skin" && quad.source.top == inventory_layout::kSealCell.top) {
            cells.push_back({quad.destination.left, quad.destination.top, quad.source.left});
        }
    }
    ASSERT_EQ(cells.size(), 3u);
    const float sealLeft = inventory_layout::kSealCell.left;
    const float boosterLeft = inventory_layout::kBoosterSealCell.left;
    const Cell expected[] = {{26, 402, sealLeft}, {68, 402, boosterLeft}, {26, 444, sealLeft}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i].left, expected[i].left) << i;
        EXPECT_EQ(cells[i].top, expected[i].top) << i;
        EXPECT_EQ(cells[i].source, expected[i].source) << i;
    }
}

// The quads of a texture drawn at a moment of the reveal.
std::vector<DrawnQuad> QuadsAt(ResultBench& bench, float seconds, const std::string& texture) {
    while (bench.Screen().GetRevealTime() < seconds - kFrame / 2) {
        bench.Frame();
    }
    std::vector<DrawnQuad> quads;
    for (const DrawnQuad& quad : bench.DrawnQuads()) {
        if (quad.texture == texture) {
            quads.push_back(quad);
        }
    }
    return quads;
}

TEST_F(ResultSummaryMenuTest, EachTitlePartFallsFromFarAboveAtTwiceItsSizeAndComesToRestInPlace) {
    Open(0);
    UntilRevealing();
    // The first part's own place on the screen: (127, 40), 121 x 154, scaled by 0.9 from (330, -30).
    const float left = 330 + 0.9f * 127;
    const float top = -30 + 0.9f * 40;
    std::vector<DrawnQuad> title = QuadsAt(*this, 0.82f, "results");
    ASSERT_EQ(title.size(), 1u) << "only the first part has begun";
    EXPECT_NEAR(title[0].destination.right - title[0].destination.left, 0.9f * 121 * 2, 6);
    EXPECT_NEAR(title[0].destination.top, top - 0.9f * (173.5f + 154 / 2.0f), 8)
        << "the curve's first offset";

    title = QuadsAt(*this, 0.8f + 0.633f + 0.05f, "results");
    ASSERT_GE(title.size(), 1u);
    EXPECT_FLOAT_EQ(title[0].destination.left, left);
    EXPECT_FLOAT_EQ(title[0].destination.top, top) << "at rest: the curve's last offset is 0";
    EXPECT_FLOAT_EQ(title[0].destination.bottom, top + 0.9f * 154);
}

TEST_F(ResultSummaryMenuTest, TheFacesRowGreysAFallenPartnerAndPassesOverOneWithoutAFace) {
    MemberSummary standing;
    standing.actorType = 19;  // the first face of the sheet
    standing.hitPoints = 5;
    standing.tactic = 1;
    MemberSummary fallen = standing;
    fallen.hitPoints = 0;
    fallen.tactic = 3;  // staying: no badge
    MemberSummary faceless = standing;
    faceless.actorType = 93;
    record.partners = {standing, faceless, fallen};
    Open(0);
    UntilRevealing();
    Tap(kEndButton);
    std::vector<DrawnQuad> faces = QuadsAt(*this, CResultSummaryMenu::kRevealSeconds, "faces");
    ASSERT_EQ(faces.size(), 3u) << "two faces and one badge";
    EXPECT_FLOAT_EQ(faces[0].destination.left, 10);
    EXPECT_FLOAT_EQ(faces[0].source.left, 0);
    EXPECT_FLOAT_EQ(faces[1].source.top, 128) << "the badge of tactic 1";
    EXPECT_FLOAT_EQ(faces[1].destination.top, 571);
    EXPECT_FLOAT_EQ(faces[2].destination.left, 10 + 2 * 42) << "the faceless partner keeps its place";
    EXPECT_FLOAT_EQ(faces[2].source.left, 512) << "a fallen face is cut from the hurt faces";
    EXPECT_LT(faces[2].color.r, 1.0f);
}

TEST_F(ResultSummaryMenuTest, APlayableCharacterShowsItsPictureFromTheStatusImagesOrTheSkin) {
    struct Case {
        int type;
        std::string texture;  // "" for no picture
        float left, top;
    };
    for (const Case& c : {Case{40, "status", 260, 0}, Case{18, "status", 4, 0}, Case{60, "skin", 632, 140},
                          Case{19, "", 0, 0}}) {
        ResultBench fresh;
        fresh.screen.status = std::make_shared<FakeTexture>("status", 1024, 512);
        fresh.record.player.actorType = static_cast<std::int16_t>(c.type);
        fresh.Open(0);
        fresh.UntilRevealing();
        fresh.Tap(kEndButton);
        std::vector<DrawnQuad> pictures;
        for (const DrawnQuad& quad : fresh.DrawnQuads()) {
            if (quad.destination.left == 35 && quad.destination.top == 161) {
                pictures.push_back(quad);
            }
        }
        if (c.texture.empty()) {
            EXPECT_TRUE(pictures.empty()) << c.type;
            continue;
        }
        ASSERT_EQ(pictures.size(), 1u) << c.type;
        EXPECT_EQ(pictures[0].texture, c.texture) << c.type;
        EXPECT_FLOAT_EQ(pictures[0].source.left, c.left) << c.type;
        EXPECT_FLOAT_EQ(pictures[0].source.top, c.top) << c.type;
        EXPECT_FLOAT_EQ(pictures[0].source.right, c.left + 120) << c.type;
    }
}

}  // namespace
