/*
 * Checks sprite, digit and nine-slice drawing by recording the quads that the draw calls hand to a
 * sink, with nothing rendered. Each test passes a Drawing's sink and texture to the function under
 * test and compares source and destination edges with hand-worked numbers. The quads are read by
 * index, so the order in which they are emitted is part of what is checked.
 */
#include <gtest/gtest.h>

#include "support/FakeDrawing.h"
#include "ui/draw/Digits.h"
#include "ui/draw/UiSprite.h"
#include "ui/draw/WindowFrame.h"

using Talos::Graphics::TaRect;

namespace {

// The sink keeps its quads across draw calls, so a count holds only with a new Drawing or after a
// clear.
struct Drawing {
    RecordingSpriteSink sink;
    FakeTexture texture{"atlas", 1024, 1024};
};

TEST(UiSprite, MirroringFlagsSwapTheBoxAndBothTurnItHalfway) {
    const TaRect source{0, 0, 10, 20};
    struct Case {
        std::uint32_t flags;
        TaRect expected;
    };
    // The plain box runs from (5, 6) to (5 + 10, 6 + 20). A flag swaps the two edges of its axis,
    // so left 15 with right 5 is a horizontal mirror.
    const Case cases[] = {
        {0, {5, 6, 15, 26}},
        {UiSprite::kMirrorX, {15, 6, 5, 26}},
        {UiSprite::kMirrorY, {5, 26, 15, 6}},
        {UiSprite::kMirrorX | UiSprite::kMirrorY, {15, 26, 5, 6}},
    };
    for (const Case& c : cases) {
        Drawing drawing;
        const UiSprite sprite{&source, 5, 6, 10, 20, c.flags};
        UiSprite::Draw(sprite, drawing.sink, drawing.texture);
        ASSERT_EQ(drawing.sink.quads.size(), 1u);
        const TaRect& box = drawing.sink.quads[0].destination;
        EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}),
                  (std::array{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}));
    }
}

TEST(UiSprite, ScalesAboutTheCentreAndDrawsRangesWithoutHiddenRecords) {
    const TaRect source{0, 0, 10, 10};
    Drawing drawing;
    // The unscaled box at (100, 100) has its centre at (105, 110). Doubling the half sizes 5 and
    // 10 gives 105 ± 10 and 110 ± 20.
    UiSprite::DrawScaled({&source, 0, 0, 10, 20, 0}, drawing.sink, drawing.texture, 100, 100, 2);
    const TaRect& box = drawing.sink.quads[0].destination;
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}),
              (std::array{95.0f, 90.0f, 115.0f, 130.0f}));

    const UiSprite table[] = {
        {&source, 0, 0, 1, 1, 0}, {&source, 1, 0, 1, 1, UiSprite::kHidden}, {&source, 2, 0, 1, 1, 0}};
    drawing.sink.quads.clear();
    UiSprite::DrawRange(table, 0, 2, drawing.sink, drawing.texture);
    EXPECT_EQ(drawing.sink.quads.size(), 2u);
    // The last index is inclusive, so 0 to 2 covered all three records, and a first index above
    // the last draws nothing.
    UiSprite::DrawRange(table, 2, 1, drawing.sink, drawing.texture);
    EXPECT_EQ(drawing.sink.quads.size(), 2u);
}

TEST(Digits, DrawRightToLeftFromTheLastDigit) {
    struct Case {
        std::int64_t value;
        std::vector<float> sourceLefts;  // last digit first
        std::vector<float> lefts;
    };
    // Source cells are 12 apart from 791 for the digit 0, so 5 is at 791 + 60 = 851. Zero still
    // draws one digit.
    const Case cases[] = {
        {0, {791}, {100}},
        {1205, {851, 791, 815, 803}, {100, 88, 76, 64}},
    };
    for (const Case& c : cases) {
        Drawing drawing;
        DrawDigits(c.value, kSmallDigitRects, drawing.sink, drawing.texture, 100, 50, 12);
        ASSERT_EQ(drawing.sink.quads.size(), c.sourceLefts.size());
        for (std::size_t i = 0; i < c.sourceLefts.size(); ++i) {
            EXPECT_FLOAT_EQ(drawing.sink.quads[i].source.left, c.sourceLefts[i]);
            EXPECT_FLOAT_EQ(drawing.sink.quads[i].destination.left, c.lefts[i]);
            EXPECT_FLOAT_EQ(drawing.sink.quads[i].destination.right, c.lefts[i] + 12);
        }
    }
}

TEST(Digits, AmountsAreNineDigitsWithLeadingZeros) {
    Drawing drawing;
    DrawAmountDigits(42, drawing.sink, drawing.texture);
    ASSERT_EQ(drawing.sink.quads.size(), 9u);
    // 42 is drawn as 000000042, last digit first: quad 0 is the 2, quad 1 the 4 and quad 8 a
    // leading zero.
    EXPECT_FLOAT_EQ(drawing.sink.quads[0].source.left, 802 + 15 * 2);
    EXPECT_FLOAT_EQ(drawing.sink.quads[1].source.left, 802 + 15 * 4);
    EXPECT_FLOAT_EQ(drawing.sink.quads[8].source.left, 802);
    EXPECT_FLOAT_EQ(drawing.sink.quads[0].destination.left, 702);
    EXPECT_FLOAT_EQ(drawing.sink.quads[8].destination.left, 702 - 8 * 15);
}

TEST(WindowFrame, StretchesEdgesBetweenCornersAndClampsFramesSmallerThanTwoCorners) {
    Drawing drawing;
    DrawNineSliceFrame(kWindowFrameInner, drawing.sink, drawing.texture, 10, 20, 100, 30);
    ASSERT_EQ(drawing.sink.quads.size(), 9u);
    // Quads go row by row from the top left: 1 is the top edge, 3 starts the middle row, 8 is the
    // bottom right corner.
    const auto& q = drawing.sink.quads;
    EXPECT_FLOAT_EQ(q[0].source.left, 256);
    EXPECT_FLOAT_EQ(q[0].source.top, 72);
    // The width of 100 has room for both 24-wide corners, so the edge runs from 10 + 24 to 110 -
    // 24.
    EXPECT_FLOAT_EQ(q[1].destination.left, 34);
    EXPECT_FLOAT_EQ(q[1].destination.right, 86);
    // Height 30 < two corners of 24: the corners shrink to 15 and the middle row is empty.
    EXPECT_FLOAT_EQ(q[0].destination.bottom, 35);
    EXPECT_FLOAT_EQ(q[3].destination.top, 35);
    EXPECT_FLOAT_EQ(q[3].destination.bottom, 35);
    EXPECT_FLOAT_EQ(q[8].destination.bottom, 50);
}

}  // namespace
