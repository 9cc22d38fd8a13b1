// The partner cross menu held with the menu button: its directions while a partner stands, the
// closing when the button is let go, and the chosen icon's pop.
#include "ui/party/PartnerCrossMenu.h"

#include <gtest/gtest.h>

#include "FakePartyRuns.h"
#include "support/MenuFixtures.h"
#include "ui/menu/MenuManager.h"

namespace {

// Plays the cross menu frame by frame with the menu button held, and reads the result from the
// manager's current menu and the cross menu's own choice. The button has to be in the set of every
// frame that should keep the menu open, since a frame without it counts as letting go. Other menu
// types are scripted ones that record what they were opened with.
constexpr int kRight = 1;
constexpr int kLeft = 3;
constexpr int kMenuButton = 4;
constexpr float kFrame = 1.0f / 60;

class PartnerCrossMenuTest : public ::testing::Test {
protected:
    PartnerCrossMenuTest() {
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == CPartnerCrossMenu::kType) {
                return std::make_unique<CPartnerCrossMenu>(screen, run);
            }
            return std::make_unique<ScriptedMenu>(type);
        });
    }
    void Frame(std::set<int> down) { RunFrame(screen, manager, std::move(down)); }
    // The keys are updated with the button down before Open, so the menu's first frame already
    // finds it held.
    void OpenHeld() {
        screen.device.down = {kMenuButton};
        screen.keys.Update();
        manager.Open(CPartnerCrossMenu::kType, 0);
        Frame({kMenuButton});
    }
    int CurrentType() const {
        return manager.GetCurrentMenu() != nullptr ? manager.GetCurrentMenu()->GetType() : -1;
    }
    // Still usable after the menu has closed, when GetCurrentMenu gives null; the tests read the
    // choice and the fade that way.
    CPartnerCrossMenu& Cross() {
        return static_cast<CPartnerCrossMenu&>(*manager.GetMenu(CPartnerCrossMenu::kType));
    }

    FakeMenuScreen screen;
    FakePartyRun run;
    MenuManager manager{screen};
};

TEST_F(PartnerCrossMenuTest, RightOpensThePartnerSelectionOnTheFirstStandingPartnerAndLeftClosesAll) {
    OpenHeld();
    EXPECT_EQ(screen.sounds, std::vector<int>{235});
    Frame({kMenuButton, kRight});
    EXPECT_EQ(CurrentType(), CPartnerCrossMenu::kPartnerSelect);
    auto& select = static_cast<ScriptedMenu&>(*manager.GetMenu(CPartnerCrossMenu::kPartnerSelect));
    EXPECT_EQ(select.openedWith, std::vector<int>{-1});
    EXPECT_EQ(Cross().GetChoice(), CPartnerCrossMenu::kPartners);

    manager.CloseAll();
    Frame({});  // every button let go: the keys heed input again
    OpenHeld();
    Frame({kMenuButton, kLeft});
    EXPECT_EQ(CurrentType(), -1);
    EXPECT_EQ(Cross().GetChoice(), CPartnerCrossMenu::kBack);
}

TEST_F(PartnerCrossMenuTest, WithoutAStandingPartnerTheDirectionsDoNothingAndLettingGoCloses) {
    run.standing = false;
    OpenHeld();
    EXPECT_FALSE(Cross().IsPartyAble());
    Frame({kMenuButton, kRight});
    Frame({kMenuButton, kLeft});
    EXPECT_EQ(CurrentType(), CPartnerCrossMenu::kType);
    Frame({});
    EXPECT_EQ(screen.sounds.back(), 1);
    EXPECT_EQ(CurrentType(), -1);
    int frames = 0;
    while (Cross().IsActive() && frames < 10) {
        Frame({});
        ++frames;
    }
    // The menu stops being current at once but stays active while it fades. At 60 frames a second
    // 0.05 s is 3 frames, and the limit leaves one to spare.
    EXPECT_LE(frames, 4) << "faded out within 0.05 s";
}

TEST_F(PartnerCrossMenuTest, TheChosenIconPopsForAFifthOfASecond) {
    OpenHeld();
    // Eight frames pass with nothing chosen, so that the count below measures the pop and not the
    // opening.
    for (int i = 0; i < 8; ++i) {
        Frame({kMenuButton});
    }
    Frame({kMenuButton, kRight});
    int frames = 0;
    while (Cross().IsActive() && frames < 30) {
        Frame({kMenuButton});
        ++frames;
    }
    // A fifth of a second is 12 frames at 60 a second, with one frame allowed either way.
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 13);
}

}  // namespace
