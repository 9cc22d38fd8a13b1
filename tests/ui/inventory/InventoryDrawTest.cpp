/*
 * Drives the inventory menu over a fake screen that records every quad, and checks what one frame
 * draws and in which order. The tests put items in the bag, open the menu, clear the recorder,
 * draw once and pick out the quads by texture and source rectangle or by place. Drawing and time
 * are separate: a frame shows the state left by the last update, so a test that depends on a slide
 * has to run updates before it draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "InventoryFixture.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/inventory/InventoryLayout.h"

namespace {

using Talos::Graphics::TaRect;

// Compares exactly, without a tolerance. That works because both sides come from the same layout
// rectangles; a rectangle computed another way could miss by a rounding error.
bool Same(const TaRect& a, const TaRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class InventoryDraw : public InventoryTest {
protected:
    // The recorder is emptied first, so the result holds exactly one frame. It is returned as a
    // copy, which lets a test keep an earlier frame while it draws the next.
    std::vector<DrawnQuad> DrawFrame() {
        screen.Quads().clear();
        menu->Draw();
        return screen.Quads();
    }
    // Finds a piece of the skin by where it was cut from, not by where it landed. The matches stay
    // in drawing order.
    static std::vector<DrawnQuad> From(const std::vector<DrawnQuad>& quads, const TaRect& source) {
        std::vector<DrawnQuad> found;
        std::copy_if(quads.begin(), quads.end(), std::back_inserter(found),
                     [&](const DrawnQuad& q) { return q.texture == "skin" && Same(q.source, source); });
        return found;
    }
    // Frames of the command list's update with nothing pressed.
    void Wait(float seconds) {
        screen.Idle();
        // Waiting 0.2 seconds takes about 40 updates of 0.005 each.
        for (float t = 0; t < seconds; t += 0.005f) {
            menu->Update(0.005f);
        }
    }
};

TEST_F(InventoryDraw, TheCursorBarFollowsTheRowInsideTheWindow) {
    for (int i = 0; i < 10; ++i) {
        Carry(eItemCategory::Food, 0);
    }
    OpenWith(InventoryListMode::kBag);
    // The window scrolls to keep the cursor visible, so the bar's place depends on the cursor
    // minus the top row. With cursor 9 and top 2 the row is 7, and the bar spans 253 + 378 = 631
    // to 685.
    for (int cursor : {0, 3, 9}) {
        menu->SetCursor(cursor);
        const auto bars = From(DrawFrame(), inventory_layout::kCursorBar);
        ASSERT_EQ(bars.size(), 1u) << cursor;
        const float row = static_cast<float>(cursor - menu->GetTop());
        EXPECT_FLOAT_EQ(bars[0].destination.left, 39);
        EXPECT_FLOAT_EQ(bars[0].destination.right, 567);
        EXPECT_FLOAT_EQ(bars[0].destination.top, 253 + 54 * row) << cursor;
        EXPECT_FLOAT_EQ(bars[0].destination.bottom, 307 + 54 * row) << cursor;
    }
    // A marked row other than the cursor's gets a bar of its own.
    menu->ToggleMark(menu->GetTop());
    // The loop left the cursor on the last item, so the top row is a different one and its mark
    // adds a second bar.
    EXPECT_EQ(From(DrawFrame(), inventory_layout::kCursorBar).size(), 2u);
}

TEST_F(InventoryDraw, TheCommandWindowSlidesInAndTheOtherRowsDimToHalf) {
    Carry(eItemCategory::Food, 0);
    Carry(eItemCategory::Food, 0);
    OpenWith(InventoryListMode::kBag);
    Press(5);
    ASSERT_EQ(menu->GetCommands().size(), 3u);
    // Collecting by command code gives the images in code order, so they are sorted by height to
    // compare them with the rows on screen.
    const auto images = [&](const std::vector<DrawnQuad>& quads) {
        std::vector<DrawnQuad> found;
        for (int code = 0; code < InventoryCommand::kCount; ++code) {
            const auto some = From(quads, inventory_layout::CommandImage(code));
            found.insert(found.end(), some.begin(), some.end());
        }
        std::sort(found.begin(), found.end(), [](const DrawnQuad& a, const DrawnQuad& b) {
            return a.destination.top < b.destination.top;
        });
        return found;
    };
    // Lets the slide finish; the end positions below hold only after that.
    Wait(0.2f);
    auto quads = DrawFrame();
    auto shown = images(quads);
    ASSERT_EQ(shown.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(shown[i].destination.top, 254 + 36.0f * i);
        // Slid in fully: the window at 764, its images centred 73 pixels in.
        EXPECT_FLOAT_EQ((shown[i].destination.left + shown[i].destination.right) / 2, 764 + 73);
    }
    // The row under the cursor keeps its colour, the other is dimmed to half.
    const auto rowColours = [&](float top) {
        // Reads the frame held in quads at the time of the call. The bounds catch only pieces
        // inside the row: the cursor bar starts at 39, one pixel left of them.
        std::vector<float> reds;
        for (const DrawnQuad& q : quads) {
            if (q.texture == "skin" && q.destination.top >= top && q.destination.top < top + 54 &&
                q.destination.left >= 40 && q.destination.left < 100) {
                reds.push_back(q.color.r);
            }
        }
        return reds;
    };
    // Calling front() on an empty vector is undefined, so an empty row has to stop the test first.
    ASSERT_FALSE(rowColours(254).empty());
    EXPECT_FLOAT_EQ(rowColours(254).front(), 1.0f);
    ASSERT_FALSE(rowColours(308).empty());
    EXPECT_FLOAT_EQ(rowColours(308).front(), 0.5f);
    // The command timer restarts on a move: halfway the window stands between 642 and 764.
    screen.device.down = {2};
    // The second key update turns the held direction into its first repeat. The menu update of
    // zero seconds then handles the move without advancing the restarted timer, so the 0.0625
    // seconds below are all the time it has run.
    screen.keys.Update();
    screen.keys.Update();
    menu->Update(0);
    screen.Idle();
    menu->Update(0.0625f);
    shown = images(DrawFrame());
    const float centre = (shown[0].destination.left + shown[0].destination.right) / 2 - 73;
    // The slide is eased: three quarters of the 122 pixels are done here, which puts the window at
    // 642 + 91.5 = 733.5.
    EXPECT_FLOAT_EQ(centre, 642 + 122 * 0.5f * 1.5f);
}

TEST_F(InventoryDraw, TheSealPanelBesideTheListAndTheContentsPanelForAContainer) {
    CarrySealed({42}, {59}, 3);
    dynamic_cast<CSukimaImpl&>(Carry(eItemCategory::Sukima, eSukimaType::PreserveSukima)).SetCapacity(3);
    OpenWith(InventoryListMode::kBag);
    auto quads = DrawFrame();
    const auto seal = From(quads, inventory_layout::kSealCell);
    const auto ability = From(quads, inventory_layout::kAbilityCell);
    ASSERT_EQ(seal.size(), 1u);
    ASSERT_EQ(ability.size(), 1u);
    // The cell under the seal cursor is enlarged about its centre, so its centre is compared and
    // not its left edge.
    EXPECT_FLOAT_EQ((seal[0].destination.left + seal[0].destination.right) / 2, 825 + 16);
    EXPECT_FLOAT_EQ(ability[0].destination.left, 825);
    EXPECT_FLOAT_EQ(ability[0].destination.top, 300);
    // On the container the contents panel replaces the seal list.
    menu->SetCursor(1);
    quads = DrawFrame();
    // The amulet has one seal and room for three, so its panel draws empty cells. Finding none
    // shows that the panel is gone.
    EXPECT_TRUE(From(quads, inventory_layout::kEmptySealCell).empty());
    EXPECT_TRUE(std::any_of(quads.begin(), quads.end(), [](const DrawnQuad& q) {
        return q.texture == "fill" && q.destination.left == 812 && q.destination.top == 141 + 2;
    }));
}

// Regression: the command list was drawn before the right-hand panels, which hid it for a sealed
// weapon and for a gap container.
TEST_F(InventoryDraw, TheCommandListIsDrawnOverTheSealAndContentsPanels) {
    CarrySealed({42}, {59}, 3);
    dynamic_cast<CSukimaImpl&>(Carry(eItemCategory::Sukima, eSukimaType::PreserveSukima)).SetCapacity(3);
    OpenWith(InventoryListMode::kBag);
    // Row 0 is the sealed amulet and row 1 the container, in the order they were carried.
    for (int row : {0, 1}) {
        menu->SetCursor(row);
        Press(5);
        Wait(0.2f);
        const std::vector<int> commands = menu->GetCommands();
        const std::vector<DrawnQuad> quads = DrawFrame();
        // Signed, so that -1 can stand for "not found yet".
        std::ptrdiff_t lastPanel = -1;
        std::ptrdiff_t firstCommand = -1;
        for (std::ptrdiff_t i = 0; i < std::ssize(quads); ++i) {
            const DrawnQuad& q = quads[static_cast<std::size_t>(i)];
            const bool command =
                q.texture == "skin" && std::any_of(commands.begin(), commands.end(), [&](int code) {
                    return Same(q.source, inventory_layout::CommandImage(code));
                });
            if (command && firstCommand < 0) {
                firstCommand = i;
            }
            // Everything else drawn from 800 rightwards counts as panel, whatever its texture. The
            // command window's left edge is at 764, outside this range.
            if (q.destination.left >= 800 && !command) {
                lastPanel = i;
            }
        }
        ASSERT_GE(firstCommand, 0) << row;
        ASSERT_GE(lastPanel, 0) << row;
        // Comparing the first command image with the last panel quad covers all pairs: no panel
        // quad can then lie over a command.
        EXPECT_GT(firstCommand, lastPanel) << row;
        // Closes the command list again, so that the next row starts from the plain list.
        Press(6);
        Wait(0.2f);
    }
}

TEST_F(InventoryDraw, ARowWhoseItemWasUsedUpIsSkippedWhileTheMenuFadesOut) {
    Carry(eItemCategory::Food, 0);
    OpenWith(InventoryListMode::kBag);
    const std::size_t before = DrawFrame().size();
    menu->Close();
    player->Inventory().DeleteAt(0);
    // No transition update has run since the close, so the menu still draws, now with a row whose
    // item is gone.
    const auto after = DrawFrame();
    EXPECT_LT(after.size(), before);
    // The bar is still there, so the smaller count comes from the skipped row and not from a menu
    // that stopped drawing.
    EXPECT_EQ(From(after, inventory_layout::kCursorBar).size(), 1u);
}

// The rows keep the names they read, so that a frame reads none; a name changed while the menu was
// closed (a spent or added sheet) shows once it opens again.
TEST_F(InventoryDraw, ARowShowsTheNameTheItemHasWhenTheMenuOpens) {
    auto& tag = dynamic_cast<CTagImpl&>(Carry(eItemCategory::Tag, eTagType::AccelerateTag));
    tag.AddCharges(3);
    // Counts the glyphs of the first row's name: quads from a texture other than the skin, right
    // of 125 and between 254 and 284 in height.
    const auto nameGlyphs = [this] {
        const auto quads = DrawFrame();
        return std::count_if(quads.begin(), quads.end(), [](const DrawnQuad& q) {
            return q.texture != "skin" && q.destination.left >= 40 + 85 && q.destination.top >= 254 &&
                   q.destination.bottom <= 254 + 30;
        });
    };
    OpenWith(InventoryListMode::kBag);
    const auto before = nameGlyphs();
    menu->Close();
    tag.AddCharges(7);  // "(3)" becomes "(10)"
    OpenWith(InventoryListMode::kBag);
    EXPECT_EQ(nameGlyphs(), before + 1);
}

}  // namespace
