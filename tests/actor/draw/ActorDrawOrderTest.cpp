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

class PieceController : public IActorController {
public:
    void DrawBehind(IActorCanvas& canvas, float, float y, int) override {
        Note(canvas, "controller behind", y);
    }
    void DrawInFront(IActorCanvas& canvas, float, float y, int) override {
        Note(canvas, "controller in front", y);
    }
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
    partner->GetConditions().UpdateIcons(0.25f);  // a quarter into its swing, at the middle height
    partner->ReplaceController(std::make_unique<PieceController>());
    OrderCanvas canvas;
    const float origin[2] = {0, 0};
    partner->DrawTo(canvas, origin);
    ASSERT_GE(canvas.order.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(canvas.order.begin(), canvas.order.begin() + 4),
              (std::vector<std::string>{"shadow", "controller behind at 280", "figure",
                                        "controller in front at 280"}))
        << "a floating figure and its pieces are lifted 20 pixels";
    EXPECT_EQ(canvas.order[4], "gauge");
    FreeRetiredActorParts();
}

}  // namespace
