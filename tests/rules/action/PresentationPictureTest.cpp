// One action presented on a small floor through the engine's renderer on the offscreen canvas: a
// stand-in actor slides along a corridor into a room, an effect bursts over it, the camera shakes
// and a line enters the message log. The frames are written to "presentation-pictures/" in the
// working folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "command/ClipCommands.h"
#include "command/DimnessCommand.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/ShakeCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "persist/GameSetting.h"
#include "rules/action/Action.h"
#include "rules/action/ActionManager.h"
#include "script/enums/ActorEnums.h"
#include "support/CommandFakes.h"
#include "support/GameArchives.h"
#include "support/MapFakes.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "text/GameFonts.h"
#include "text/LogDisplay.h"
#include "text/LogWindow.h"

using namespace graphics_test;

namespace {

// A room (1..4, 1..4) with a corridor leaving it east along row 3 to a dead end.
constexpr const char* kFloor =
    "%%%%%%%%%%%%%\n"
    "%....       %\n"
    "%....       %\n"
    "%....+#####.%\n"
    "%....       %\n"
    "%%%%%%%%%%%%%\n";

constexpr std::uint32_t kBackground = 0xFF000000u;
constexpr float kWall[4] = {0.16f, 0.14f, 0.19f, 1};
constexpr float kGround[4] = {0.42f, 0.45f, 0.48f, 1};
constexpr float kActor[4] = {0.25f, 0.63f, 1, 1};
constexpr std::uint32_t kActorArgb = 0xFF40A0FFu;
constexpr float kBurst[3] = {1, 0.75f, 0.25f};
constexpr float kFrame = 1.0f / 60;
constexpr float kStep = 0.25f;  // seconds per cell of the slide

// The burst effect: hidden until its clip starts, then a growing square that fades over half a
// second, when its clip ends.
class BurstEffect : public StageObj {
public:
    static constexpr float kLength = 0.5f;
    BurstEffect() : StageObj(eGameObjType::Effect) { SetVisible(false); }
    bool IsMotionFinished() const override { return GetMotion() >= 0 && GetMotionTime() >= kLength; }
    void SetMotion(int id) override {
        StageObj::SetMotion(id);
        SetVisible(true);
    }
};

// Hides effects when the presentation takes them off the map.
class HidingEffects : public FakeEffects {
public:
    void Remove(IGameObj& effect) override {
        FakeEffects::Remove(effect);
        effect.SetVisible(false);
    }
};

// Walks the actor along the path one cell per step, then bursts the effect over it, shakes the camera
// and logs the line.
class SlideAndBurstAction : public CPresentedAction {
public:
    SlideAndBurstAction(IGameObj* actor, std::vector<TaPoint> path, IGameObj* effect, CDungeonCamera* camera)
        : CPresentedAction(actor), path_(std::move(path)), effect_(effect), camera_(camera) {}

    bool Execute() override {
        ClearCommands();
        for (std::size_t i = 0; i + 1 < path_.size(); ++i) {
            const float start = kStep * static_cast<float>(i);
            Append(new CCmdMoveLocation(GetActor(), PixelOf(path_[i]), PixelOf(path_[i + 1]), start,
                                        start + kStep, 0));
            Append(new CCmdDimnessUpdate(GetActor(), path_[i], path_[i + 1], start, start + kStep));
        }
        Append(new CCmdWait(true, 0));
        Append(new CCmdPlayEffect(effect_, GetActor(), false, 0, CCmdPlayEffect::kUntilClipEnds));
        Append(new CCmdShakeCamera(camera_, 40, 0.4f, 4, 0, false));
        Append(new CCmdLogMessage("スライムは合計<color = 255, 130, 140>12</color>のダメージを受けた", 0.1f,
                                  false));
        return true;
    }
    bool CanRunWithNext() const override { return false; }

    static Point2f PixelOf(TaPoint cell) { return {cell.x * 100.0f + 50, cell.y * 100.0f + 95}; }

private:
    std::vector<TaPoint> path_;
    IGameObj* effect_;
    CDungeonCamera* camera_;
};

class PresentationPictureTest : public OffscreenGraphics, public MapParts {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        pictures = std::filesystem::absolute("presentation-pictures");
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
        sink = std::make_unique<TaRendererSpriteSink>(Sprites());
        ASSERT_TRUE(fonts.Load(1, maker.get(), sink.get()));
        ASSERT_TRUE(log.Init(fonts.Get(), settings));
        log.SetDrawContext(sink.get(), nullptr);
        display = std::make_unique<LogDisplay>(log.GetOnScreen(), settings);
        log.AttachDisplay(display.get());

        Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 4, 4)});
        camera.SetViewSize(1280, 720);
        camera.Reset(650, 300);
        actors.Of(actor).player = true;
        const Point2f start = SlideAndBurstAction::PixelOf({9, 3});
        actor.SetPixelPosition(start[0], start[1]);
        actor.SetCellPosition(9, 3);
        actor.SetAnchor(0.5f, 1);  // the effect follows its feet
        services.actors = &actors;
        services.effects = &effects;
        services.camera = &camera;
        services.log = &log;
        services.map = &map;
        installed = std::make_unique<ScopedCommandServices>(services);
    }

    void TearDown() override {
        installed.reset();
        display.reset();
        log.GetOnScreen().Release();
        log.GetBacklog().Release();
        fonts.Release();
        archives.Close();
        OffscreenGraphics::TearDown();
    }

    // One frame of the floor: the queue, the effect, the camera and the log advance, then the floor,
    // the actor, the effect and the log are drawn. True when the queue has nothing left to present.
    bool Frame() {
        const bool idle = queue.Update(kFrame);
        effect.Update(kFrame);
        camera.Update(kFrame);
        display->Update(kFrame);
        Draw();
        return idle;
    }

    void Draw() {
        const LayerView view = camera.GetLayerView();
        BeginFrame(kBackground);
        for (int y = 0; y < map.GetHeight(); ++y) {
            for (int x = 0; x < map.GetWidth(); ++x) {
                const TaRect cell{x * 100 - view.scrollX, y * 100 - view.scrollY,
                                  (x + 1) * 100 - view.scrollX, (y + 1) * 100 - view.scrollY};
                Sprites().FillRect(map.GetCell(x, y)->IsFloor() ? kGround : kWall, &cell);
            }
        }
        const auto& at = actor.GetPixelPosition();
        const TaRect body{at[0] - 30 - view.scrollX, at[1] - 80 - view.scrollY, at[0] + 30 - view.scrollX,
                          at[1] - view.scrollY};
        Sprites().FillRect(kActor, &body);
        if (effect.IsVisible()) {
            const float t = std::min(effect.GetMotionTime() / BurstEffect::kLength, 1.0f);
            const float half = 30 + 70 * t;
            const auto& centre = effect.GetPixelPosition();
            const float colour[4] = {kBurst[0], kBurst[1], kBurst[2], 0.85f * (1 - t)};
            const TaRect burst{centre[0] - half - view.scrollX, centre[1] - 40 - half - view.scrollY,
                               centre[0] + half - view.scrollX, centre[1] - 40 + half - view.scrollY};
            Sprites().FillRect(colour, &burst);
        }
        display->Draw();
        EndFrame();
    }

    Pixels Save(const std::string& name) {
        std::filesystem::create_directories(pictures);
        const std::string path = (pictures / (name + ".png")).string();
        EXPECT_EQ(Textures().SaveTextureToFile(renderer_->GetRenderTargetTexture(), path.c_str(),
                                               TaImageFileFormat::Png),
                  kTaOk);
        return Canvas();
    }

    // The screen point of a map point under the camera as drawn now.
    std::pair<int, int> OnScreen(float x, float y) {
        const LayerView view = camera.GetLayerView();
        return {static_cast<int>(x - view.scrollX), static_cast<int>(y - view.scrollY)};
    }

    std::filesystem::path pictures;
    GameArchives archives;
    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TaRendererSpriteSink> sink;
    GameFonts fonts;
    GameSetting settings;
    LogWindow log;
    std::unique_ptr<LogDisplay> display;

    FakeActors actors;
    HidingEffects effects;
    StageObj actor;
    BurstEffect effect;
    CommandServices services;
    std::unique_ptr<ScopedCommandServices> installed;
    CActionManager queue;
};

TEST_F(PresentationPictureTest, AnActorSlidesIntoTheRoomUnderABurstWhileTheCameraShakes) {
    const std::vector<TaPoint> path{{9, 3}, {8, 3}, {7, 3}, {6, 3}, {5, 3}, {4, 3}};
    ASSERT_TRUE(queue.Push(new SlideAndBurstAction(&actor, path, &effect, &camera)));

    // Halfway along the corridor: 0.6 s into the slide, between cells 7 and 6.
    for (int frame = 0; frame < 36; ++frame) {
        Frame();
    }
    Pixels sliding = Save("1-sliding");
    EXPECT_EQ(actor.GetCellPosition(), (TaPoint{7, 3}));  // the cell changes when the step completes
    const auto [slideX, slideY] = OnScreen(actor.GetPixelPosition()[0], actor.GetPixelPosition()[1] - 40);
    EXPECT_TRUE(Near(sliding.At(slideX, slideY), kActorArgb, 8));
    EXPECT_FALSE(effect.IsVisible());

    // The slide ends at 1.25 s; a little later the burst grows and the camera swings.
    for (int frame = 0; frame < 46; ++frame) {
        Frame();
    }
    EXPECT_TRUE(effect.IsVisible());
    EXPECT_TRUE(camera.IsShaking());
    EXPECT_NE(camera.GetShakeOffset(), (std::array<float, 2>{0, 0}));
    Pixels bursting = Save("2-burst-and-shake");
    const auto [burstX, burstY] =
        OnScreen(effect.GetPixelPosition()[0] + 45, effect.GetPixelPosition()[1] - 40);
    const std::uint32_t burst = bursting.At(burstX, burstY);
    EXPECT_GT((burst >> 16) & 0xFF, 0x90u) << std::hex << burst;  // orange over the ground
    EXPECT_EQ(actor.GetCellPosition(), (TaPoint{4, 3}));

    int frames = 0;
    while (!Frame()) {
        ASSERT_LT(++frames, 300);
    }
    for (int frame = 0; frame < 30; ++frame) {
        Frame();  // the log line scrolls in and the camera comes to rest
    }
    Pixels after = Save("3-logged");
    EXPECT_EQ(effects.removed, std::vector<IGameObj*>{&effect});
    EXPECT_EQ(camera.GetShakeOffset(), (std::array<float, 2>{0, 0}));
    EXPECT_EQ(log.GetOnScreen().GetCount(), 1);
    int ink = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 640; ++x) {
            ink += Near(after.At(x, y), 0xFFFF828Cu, 12) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 10);  // the red damage number of the line
}

}  // namespace
