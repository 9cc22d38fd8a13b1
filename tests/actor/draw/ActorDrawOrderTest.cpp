// The order in which an actor's pieces reach the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/draw/ActorCanvas.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"

namespace {

// Names each piece drawn.
class OrderCanvas : public IActorCanvas {
public:
    // Image 0 is taken for the shadow and any other number for the figure, which is enough to tell
    // the two apart in the recorded order.
    void DrawActorImage(int image, int, const ObjRect&, const ObjRect&, ActorTint) override {
        order.push_back(image == 0 ? "shadow" : "figure");
    }
    void DrawWornPiece(eWornPicture, int, const ObjRect&, const PiecePlacement&, ActorTint) override {
        order.push_back("worn");
    }
    void DrawItemImage(const ObjRect&, const ObjRect&, ActorTint) override { order.push_back("shelter"); }
    void DrawStatusImage(int, const ObjRect&, const ObjRect&, ActorTint) override {
        order.push_back("gauge");
    }
    void DrawText(std::string_view, float, float, std::uint32_t) override { order.push_back("text"); }
    std::vector<std::string> order;
};

// Keeps where each status picture is drawn.
class PlateCanvas : public OrderCanvas {
public:
    // Takes the place of the recording "gauge" entry, so status pictures land only in places,
    // while other pieces still go to order.
    void DrawStatusImage(int, const ObjRect&, const ObjRect& at, ActorTint) override { places.push_back(at); }
    std::vector<ObjRect> places;
};

class PieceController : public IActorController {
public:
    void DrawBehind(IActorCanvas& canvas, float, float y, int) override {
        Note(canvas, "controller behind", y);
    }
    void DrawInFront(IActorCanvas& canvas, float, float y, int) override {
        Note(canvas, "controller in front", y);
    }
    // The cast is unchecked, so a PieceController may only draw to an OrderCanvas or a class
    // derived from it. The height is cut to a whole number to give a stable text.
    static void Note(IActorCanvas& canvas, const char* what, float y) {
        static_cast<OrderCanvas&>(canvas).order.push_back(what + std::string(" at ") +
                                                          std::to_string(int(y)));
    }
};

using ActorDrawOrder = ActorTest;

TEST_F(ActorDrawOrder, TheControllersPiecesFrameTheFigureAtItsLift) {
    auto partner = Make(0, eActorCategory::Friend);
    partner->SetPixelPosition(200, 300);
    partner->SetShadowVisible(true);
    partner->GetConditions().SetCondition(eConditionType::Float, -1);
    // Without this step the lift would be 9, its value when Float begins. At 20 the pieces appear
    // at 300 - 20 = 280.
    partner->GetConditions().UpdateIcons(0.25f);  // a quarter into its swing, at the middle height
    partner->ReplaceController(std::make_unique<PieceController>());
    OrderCanvas canvas;
    const float origin[2] = {0, 0};
    partner->DrawTo(canvas, origin);
    EXPECT_EQ(canvas.order, (std::vector<std::string>{"shadow", "controller behind at 280", "figure",
                                                      "controller in front at 280"}))
        << "a floating figure and its pieces are lifted 20 pixels; its plate is drawn apart";
    // DrawTo and DrawPlateTo fill the same list, so it is emptied to make the first entry the
    // plate's own.
    canvas.order.clear();
    partner->DrawPlateTo(canvas, origin);
    ASSERT_FALSE(canvas.order.empty());
    EXPECT_EQ(canvas.order.front(), "gauge");
    FreeRetiredActorParts();
}

// The partner's plate holds its strip and all its numbers inside its frame.
TEST_F(ActorDrawOrder, APartnersPlateHoldsItsNumbersInsideItsFrame) {
    auto partner = Make(0, eActorCategory::Friend);
    partner->SetPixelPosition(200, 300);
    // Three different digits give the plate at least five pictures: the frame, the strip and one
    // for each digit.
    partner->SetHitpoint(123);
    PlateCanvas canvas;
    const float origin[2] = {0, 0};
    partner->DrawPlateTo(canvas, origin);
    ASSERT_GE(canvas.places.size(), 5u) << "the frame, the strip and the digits";
    // The frame is drawn first, beneath the rest, so it serves as the bounds and the loop starts
    // at 1. A piece may touch the frame's edge but not cross it.
    const ObjRect frame = canvas.places.front();
    for (std::size_t n = 1; n < canvas.places.size(); ++n) {
        const ObjRect& at = canvas.places[n];
        EXPECT_TRUE(at.left >= frame.left && at.right <= frame.right && at.top >= frame.top &&
                    at.bottom <= frame.bottom)
            << "piece " << n << " at " << at.left << "," << at.top;
    }
    FreeRetiredActorParts();
}

}  // namespace
