/*
 * Checks the head-up display from two sides. The first tests scan a small map around the player
 * and read back the danger bits, one per direction. The others draw a prepared view with fake
 * textures and fonts, then search the recorded quads by texture name, source corner and
 * destination to check counts, colours and layout. The two sides meet in the flags: the scan sets
 * them and the drawing colours its arrows by them, though the arrow test sets them by hand.
 */
#include "ui/hud/HeadupDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "persist/GameSetting.h"
#include "script/enums/ActorEnums.h"
#include "support/FontFixtures.h"
#include "support/MapFakes.h"
#include "support/MenuFixtures.h"
#include "ui/draw/Digits.h"
#include "ui/hud/HudLayout.h"

namespace {

// Room A (1..5, 1..3) with an entrance on the right to a corridor on row 2.
constexpr const char* kFloor =
    "%%%%%%%%%%%%\n"
    "%.....     %\n"
    "%.....+####%\n"
    "%.....     %\n"
    "%%%%%%%%%%%%\n";

// Places the player at the left edge of the room's middle row, so that a line to the right crosses
// the whole room. The entrance is at column 6 and the corridor runs from column 7 to 10.
class DangerScan : public MapFixture {
protected:
    DangerScan() {
        Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 5, 3)});
        player = Actor({1, 2}, eActorCategory::Player);
    }
    // Each scan gets a display of its own, so no bit is left over from an earlier call in the same
    // test. The show flag must be set even if no danger is found. It lies within the low seven
    // bits, which the mask strips, so a scan without danger yields exactly 0.
    std::uint32_t Scan(bool revealStealth = false) {
        HeadupDisplay hud;
        hud.ScanSurroundings(map, *player, revealStealth);
        EXPECT_NE(hud.GetFlags() & HeadupDisplay::kShowDanger, 0u);
        return hud.GetFlags() & ~0x7Fu;
    }
    TestObj* player = nullptr;
};

TEST_F(DangerScan, InARoomAnEnemyInLineCountsAsFarAsTheRoomReaches) {
    // From (1, 2) to (5, 2) is a step of 4 across and 0 down, which sets bit 2, the direction to
    // the right.
    Actor({5, 2}, eActorCategory::Enemy);   // four cells to the right, same room
    Actor({1, 1}, eActorCategory::Friend);  // a partner above: no danger
    EXPECT_EQ(Scan(), HeadupDisplay::DangerBit(2));
    // The offset is 2 across and 1 down, neither straight nor diagonal, so the expected bits stay
    // as they were.
    Actor({3, 3}, eActorCategory::Boss);  // not on a line through the player
    EXPECT_EQ(Scan(), HeadupDisplay::DangerBit(2));
}

TEST_F(DangerScan, InACorridorOnlyNeighboursCountAndTheRoomsRingEndsTheLine) {
    // The player now stands in the corridor, where the reach shrinks to one cell: the enemy at
    // column 10 is two away and does not count, the one at column 9 does.
    map.PutObject(*player, 8, 2);
    Actor({10, 2}, eActorCategory::Enemy);  // two cells away in the corridor
    EXPECT_EQ(Scan(), 0u);
    Actor({9, 2}, eActorCategory::Enemy);
    EXPECT_EQ(Scan(), HeadupDisplay::DangerBit(2));
}

TEST_F(DangerScan, StealthBlindnessAndFriendsHideTheDanger) {
    // The enemy stands right beside the player, so distance cannot be the cause of any of the
    // zeros below.
    TestObj* enemy = Actor({2, 2}, eActorCategory::Enemy);
    world.conditions.insert({enemy->GetId(), eConditionType::Stealth});
    EXPECT_EQ(Scan(), 0u);
    // Revealing lifts plain stealth, but not the extended kind added next.
    EXPECT_EQ(Scan(true), HeadupDisplay::DangerBit(2));
    world.conditions.insert({enemy->GetId(), eConditionType::StealthEx});
    EXPECT_EQ(Scan(true), 0u);
    // The extended stealth has to go before blindness is tried. What remains is plain stealth,
    // which the scan reveals, so the last zero can come from the blindness alone.
    world.conditions.erase({enemy->GetId(), eConditionType::StealthEx});
    world.conditions.insert({player->GetId(), eConditionType::Blind});
    EXPECT_EQ(Scan(true), 0u);
}

struct Panel {
    FakeMenuScreen screen;
    FakeTexture skin{"skin", 1024, 512};
    FakeTexture status{"status", 1024, 512};
    FakeTexture arrows{"arrows", 64, 32};
    HeadupDisplay hud;

    // Fonts that also hold the boxes' labels.
    Panel() {
        for (int i = 0; i < 3; ++i) {
            screen.fonts.Load(i, UniformFont(20, 20, AsciiChars() + u"所持金フロアなかま個別さくせん", 20));
        }
    }

    // Empties the record before drawing, so the result holds one frame. The reference is to the
    // screen's own list: the next call replaces what an earlier result shows and invalidates
    // iterators into it.
    std::vector<DrawnQuad>& Draw(const HudView& view) {
        screen.Quads().clear();
        hud.Draw(screen.GetSprites(), {&skin, &status, &arrows, screen.fonts.fonts}, view);
        return screen.Quads();
    }
    static HudView View() {
        HudView view;
        // The values go in by position, so reordering the player's fields would shift them. The
        // inner four are the points that the charge pip test divides by the shot costs.
        view.player = {18, 5, 60, 20, 20, 100, 100, 8, 8, -1, 12, 4, 0, {12, 12, 60, 0}, 0};
        return view;
    }
    // The quads of the source rectangle in the status images.
    static int CountOf(const std::vector<DrawnQuad>& quads, const Talos::Graphics::TaRect& source) {
        // An image is recognised by the left and top of its source rectangle alone; a quad cut
        // short on the right or at the bottom still counts.
        return static_cast<int>(std::count_if(quads.begin(), quads.end(), [&](const DrawnQuad& q) {
            return q.texture == "status" && q.source.left == source.left && q.source.top == source.top;
        }));
    }
};

TEST(HeadupDisplay, ChargePipsCountWholeShotsUpToFive) {
    Panel panel;
    const auto& quads = panel.Draw(Panel::View());
    // 12 points at cost 1 → 5, 12 at cost 3 → 4, 60 at cost 5 → 5, 0 → 0.
    EXPECT_EQ(Panel::CountOf(quads, hud::kChargePip), 5 + 4 + 5 + 0);
}

TEST(HeadupDisplay, TheHitPointGaugeTurnsRedAtThirtyPercent) {
    struct Case {
        int hitPoints;
        float red;
    };
    // With a maximum of 20 the limit lies at 6 points. 7 of 20 is 35 percent and keeps the normal
    // colour, while 6 of 20 is exactly 30 percent and must already be red, so the limit itself
    // belongs to the red range.
    for (const Case& c : {Case{7, 47 / 255.0f}, Case{6, 1.0f}}) {
        Panel panel;
        HudView view = Panel::View();
        view.player.hitPoints = c.hitPoints;
        const auto& quads = panel.Draw(view);
        const auto gauge = std::find_if(quads.begin(), quads.end(), [](const DrawnQuad& q) {
            return q.source.top == hud::kHitPointGauge.top && q.source.left == hud::kHitPointGauge.left;
        });
        ASSERT_NE(gauge, quads.end());
        EXPECT_FLOAT_EQ(gauge->color.r, c.red) << c.hitPoints;
        // The full gauge is 210 wide, so 7 points give 73.5 and 6 points give 63.
        EXPECT_FLOAT_EQ(gauge->destination.right - gauge->destination.left, 210.0f * c.hitPoints / 20);
    }
}

// Shared edges count as inside, so a piece may lie flush with its box.
bool Inside(const Talos::Graphics::TaRect& inner, const Talos::Graphics::TaRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// The comparisons are strict: rectangles that merely touch along an edge do not overlap.
bool Overlap(const Talos::Graphics::TaRect& a, const Talos::Graphics::TaRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Glyphs are recognised by exclusion, as each font brings its own texture. Another image texture
// added to the display would be taken for text unless it is named here.
bool IsText(const DrawnQuad& q) {
    return q.texture != "skin" && q.texture != "status" && q.texture != "arrows";
}

TEST(HeadupDisplay, EachBoxBesideTheShotPanelHoldsItsOwnLabelAndNumberAlone) {
    Panel panel;
    HudView view = Panel::View();
    view.money = 4321;
    view.floorNumber = 3;
    view.partySize = 2;
    view.partyStanding = 1;
    const auto& quads = panel.Draw(view);
    struct Box {
        Talos::Graphics::TaRect rect;
        int statusQuads;  // digits, and the party's separator
    };
    // The counts follow from the view above: 4321 has four digits, floor 3 has one, the party
    // shows 1, a separator and 2, and the tactics box holds text without numbers.
    const Box boxes[] = {
        {hud::kMoneyBox, 4}, {hud::kFloorBox, 1}, {hud::kPartyBox, 3}, {hud::kTacticsBox, 0}};
    for (const Box& box : boxes) {
        EXPECT_FALSE(Overlap(box.rect, hud::kShotPanelAt)) << box.rect.left << "," << box.rect.top;
        for (const Box& other : boxes) {
            // A box is compared with itself too, and the address check lets that pair pass.
            EXPECT_TRUE(&box == &other || !Overlap(box.rect, other.rect))
                << box.rect.left << "," << box.rect.top;
        }
        // Counts either the glyphs or the status images lying wholly within the box. The skin is
        // left out because the box frames are drawn from it.
        const auto inside = [&](bool text) {
            return std::count_if(quads.begin(), quads.end(), [&](const DrawnQuad& q) {
                return IsText(q) == text && q.texture != "skin" && Inside(q.destination, box.rect);
            });
        };
        // A digit crossing the box's edge is not inside, so it shows up here as a missing one, and
        // a stray digit from a neighbour as one too many.
        EXPECT_EQ(inside(false), box.statusQuads) << box.rect.left << "," << box.rect.top;
        EXPECT_GT(inside(true), 0) << "no label in the box at " << box.rect.left << "," << box.rect.top;
    }
    // Every frame piece of the skin belongs to one of the boxes.
    for (const DrawnQuad& q : quads) {
        if (q.texture == "skin" && q.destination.left >= 850) {
            EXPECT_TRUE(std::any_of(std::begin(boxes), std::end(boxes),
                                    [&](const Box& box) { return Inside(q.destination, box.rect); }));
        }
    }
}

TEST(HeadupDisplay, ThePlatesValuesStandApartFromTheirMaximumsAndLabels) {
    Panel panel;
    HudView view = Panel::View();
    view.player.level = 12;
    view.player.power = 15;
    view.player.maxPower = 15;
    const auto& quads = panel.Draw(view);
    // Hit points, fullness and power each show a separator before their maximum.
    EXPECT_EQ(Panel::CountOf(quads, hud::kSeparator), 3);
    // Hit point and status digits are recognised by the top of their row, whatever their column;
    // small and amount digits must match a listed rectangle's corner.
    const auto isDigit = [](const DrawnQuad& q) {
        const auto inRow = [&](const DigitRects& row) {
            return std::any_of(row.begin(), row.end(), [&](const Talos::Graphics::TaRect& r) {
                return q.source.left == r.left && q.source.top == r.top;
            });
        };
        return q.texture == "status" &&
               (q.source.top == hud::HitPointDigit(0).top || q.source.top == hud::StatusDigit(0).top ||
                inRow(kSmallDigitRects) || inRow(kAmountDigitRects));
    };
    // The separators, the level's printed label and the drawn labels each stand clear of every number.
    std::vector<Talos::Graphics::TaRect> marks{hud::kLevelLabelAt};
    std::vector<Talos::Graphics::TaRect> numbers;
    for (const DrawnQuad& q : quads) {
        if (!Inside(q.destination, hud::kPlateAt)) {
            continue;
        }
        // Tested before the digits, so that a separator is a mark even if its source lies on a
        // digit row.
        const bool separator = q.texture == "status" && q.source.left == hud::kSeparator.left &&
                               q.source.top == hud::kSeparator.top;
        if (separator || IsText(q)) {
            marks.push_back(q.destination);
        } else if (isDigit(q)) {
            numbers.push_back(q.destination);
        }
    }
    // Without this the loops below would pass with nothing to compare if no digit were recognised.
    ASSERT_GE(numbers.size(), 12u);
    for (const auto& mark : marks) {
        for (const auto& number : numbers) {
            EXPECT_FALSE(Overlap(mark, number)) << mark.left << "," << mark.top << " covers the digit at "
                                                << number.left << "," << number.top;
        }
    }
    // The hit points' label keeps off the level's label.
    for (const DrawnQuad& q : quads) {
        if (IsText(q)) {
            EXPECT_FALSE(Overlap(q.destination, hud::kLevelLabelAt)) << q.destination.left;
        }
    }
}

// The message log's rows (the topmost steady one lies a row below its origin) begin below the power
// pips, which stand below the plate's power row.
TEST(HeadupDisplay, ThePowerPipsStandClearOfTheMessageLogsRows) {
    // The log's position comes from the default settings, so changing either default moves the
    // limit checked here.
    const GameSetting settings;
    const float topRow = static_cast<float>(settings.logOriginY + settings.logLineHeight);
    EXPECT_LE(hud::kPowerPipTop + 12, topRow);
    EXPECT_GE(hud::kPowerPipTop, hud::kPowerSeparatorAt.bottom) << "the power row ends above the pips";
}

TEST(HeadupDisplay, ArrowsTurnRedTowardsDangerAndNothingDrawsWhileHidden) {
    Panel panel;
    panel.hud.SetFlags(HeadupDisplay::kShowDanger | HeadupDisplay::DangerBit(4));
    const auto& quads = panel.Draw(Panel::View());
    std::vector<DrawnQuad> arrows;
    // The quads are copied, so they stay usable after the second drawing below. The arrows come in
    // order of direction, which lets the index stand for the direction.
    std::copy_if(quads.begin(), quads.end(), std::back_inserter(arrows),
                 [](const DrawnQuad& q) { return q.texture == "arrows"; });
    ASSERT_EQ(arrows.size(), 8u);
    EXPECT_FLOAT_EQ(arrows[4].color.g, 0);  // down is red
    EXPECT_FLOAT_EQ(arrows[4].destination.top, 444);
    EXPECT_FLOAT_EQ(arrows[0].color.g, 1);
    panel.hud.SetHidden(true);
    EXPECT_TRUE(panel.Draw(Panel::View()).empty());
}

TEST(HeadupDisplay, TheTimeLeftBlinksRedUnderThreeMinutesAndANegativeAttackShowsItsColour) {
    Panel panel;
    HudView view = Panel::View();
    view.timeLimitMinutes = 10;
    // 421 seconds have passed of 600, which leaves 179, one second under the three minutes.
    view.elapsedSeconds = 10 * 60 - 179;
    view.player.attack = -3;
    panel.hud.Tick(16 / 60.0f);  // into the blink phase
    EXPECT_TRUE(panel.hud.InBlinkPhase());
    const auto& quads = panel.Draw(view);
    const auto red = std::count_if(quads.begin(), quads.end(), [](const DrawnQuad& q) {
        return q.color.r == 1 && q.color.g < 0.3f && q.destination.top >= 130 && q.destination.left >= 1090;
    });
    EXPECT_GT(red, 0);
    const auto attack = std::find_if(quads.begin(), quads.end(), [](const DrawnQuad& q) {
        return q.destination.left == 210 && q.destination.top == 130;
    });
    ASSERT_NE(attack, quads.end());
    // The source is the plain digit 3, although the attack is -3: at this place the sign is told
    // by the colour, checked next.
    EXPECT_FLOAT_EQ(attack->source.left, kAmountDigitRects[3].left);
    EXPECT_FLOAT_EQ(attack->color.g, 0.50980395f);

    // A limit of 0 means no time limit, so nothing may be drawn at the clock's place. Drawing
    // again refills the list behind the earlier reference, so the iterator found above must not be
    // used from here on.
    view.timeLimitMinutes = 0;
    const auto& untimed = panel.Draw(view);
    EXPECT_TRUE(std::none_of(untimed.begin(), untimed.end(), [](const DrawnQuad& q) {
        return q.destination.left >= 1090 && q.destination.top == 130;
    }));
}

}  // namespace
