// The scene factory and the game's scenes over the whole game started on the test's thread.
#include <gtest/gtest.h>

#include "app/scenes/DungeonScene.h"
#include "app/scenes/MovieTestScene.h"
#include "app/scenes/ResultScene.h"
#include "app/scenes/SceneFactory.h"
#include "app/scenes/TitleScene.h"
#include "dungeon/Dungeon.h"
#include "persist/CarryOver.h"
#include "script/enums/DungeonEnums.h"
#include "support/GameFolder.h"
#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Worker/WorkerThreadPool.h"

namespace {

using Talos::SceneController::TaSceneBase;

TEST(SceneFactoryTest, MakesTheTitleDungeonResultAndMovieTestScenesAndNothingElse) {
    ManualClock clock(1);
    CGameManager game(clock);
    CSceneFactory factory(game);
    EXPECT_NE(dynamic_cast<CTitleScene*>(factory.Create(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<CDungeonScene*>(factory.Create(2).get()), nullptr);
    EXPECT_NE(dynamic_cast<CResultScene*>(factory.Create(4).get()), nullptr);
    EXPECT_NE(dynamic_cast<CMovieTestScene*>(factory.Create(5).get()), nullptr);
    for (const int id : {-1, 0, 3, 6}) {
        EXPECT_EQ(factory.Create(id), nullptr) << id;
    }
    // A request for a scene that cannot be made stops the frame loop.
    Talos::SceneController::TaSceneController controller;
    controller.SetFactory(std::make_shared<CSceneFactory>(game));
    controller.ChangeScene(3);
    EXPECT_FALSE(controller.Update(0));
}

class ScenesTest : public RealGameTest {
protected:
    // A progress save holding the money and the global flag (none for -1).
    void WriteSave(std::uint32_t money, int flag = -1) {
        GameData& progress = game.GetProgress();
        progress.head.money = money;
        if (flag >= 0) {
            progress.globalFlags[flag >> 3] |= static_cast<std::uint8_t>(1 << (flag & 7));
        }
        SaveContext context = game.GetSaveContext();
        ASSERT_TRUE(WriteProgressSave(context, nullptr));
        progress.Reset();
    }

    CDungeon* Dungeon() const { return game.GetDungeon(); }
};

TEST_F(ScenesTest, TheFirstDungeonSceneReadsTheSavesAndALaterOneDoesNot) {
    WriteSave(1234);
    ASSERT_TRUE(RunFrames(1));
    EXPECT_EQ(game.GetTopSceneId(), CSceneFactory::kDungeonScene);
    EXPECT_EQ(game.GetProgress().head.money, 1234u);
    EXPECT_FALSE(CarryOver::Instance().IsSet(CarryOver::kLoadSavesOnStart));
    ASSERT_NE(Dungeon(), nullptr);

    game.GetProgress().head.money = 5;
    game.GetSceneController()->ChangeScene(CSceneFactory::kDungeonScene);
    ASSERT_TRUE(RunFrames(1));
    EXPECT_EQ(game.GetTopSceneId(), CSceneFactory::kDungeonScene);
    EXPECT_EQ(game.GetProgress().head.money, 5u);
    EXPECT_NE(Dungeon(), nullptr);
}

TEST_F(ScenesTest, WithoutSavesTheGameStartsAtTheBase) {
    game.GetProgress().head.dungeon_index = 3;
    ASSERT_TRUE(RunFrames(1));
    EXPECT_EQ(game.GetProgress().head.dungeon_index, 0);
    ASSERT_NE(Dungeon(), nullptr);
    EXPECT_EQ(Dungeon()->GetRecord().dungeon_index, 0);
}

TEST_F(ScenesTest, ADungeonWithoutAPackageFailsTheSceneAndEndsTheLoop) {
    CarryOver::Instance().Clear(CarryOver::kLoadSavesOnStart);
    game.GetProgress().head.dungeon_index = 99;
    EXPECT_FALSE(RunFrames(1));
    EXPECT_EQ(Dungeon(), nullptr);
}

// The title scene on its own, its buttons pressed by hand.
class TitleSceneTest : public ScenesTest {
protected:
    void StartTitle() {
        CarryOver::Instance().Clear(CarryOver::kLoadSavesOnStart);
        game.GetSceneController()->ChangeScene(CSceneFactory::kTitleScene);
        ASSERT_TRUE(RunFrames(1));
        title = dynamic_cast<CTitleScene*>(game.GetSceneController()->GetTopScene()->scene.get());
        ASSERT_NE(title, nullptr);
    }
    // One frame of the title with the button pressed in it (none for -1).
    void Frame(int button = -1) {
        Talos::InputSystem::TaVirtualKey& keys = *game.GetVirtualKeys();
        keys.Update();
        if (button >= 0) {
            keys.SetDown(button, true);
            keys.SetHeldFrames(button, 0);
        }
        game.GetFade().Update(1 / 60.0f);
        title->Update(1 / 60.0f);
    }
    // Frames until the fade comes to rest.
    void Settle(int frames = 60) {
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
        }
    }
    // Skips the opening and the title movie with the confirm button, on to the menu.
    void SkipMovies() {
        Settle();
        Frame(5);
        Frame();
        Frame(5);
        Frame();
    }

    CTitleScene* title = nullptr;
};

TEST_F(TitleSceneTest, BeforeTheTutorialIsClearedTheTitleGoesOnToTheTutorial) {
    StartTitle();
    EXPECT_EQ(game.GetProgress().head.dungeon_index, 1);
    EXPECT_EQ(game.GetSceneController()->GetPendingRequest(), Talos::SceneController::SceneRequest::Change);
    EXPECT_EQ(game.GetSceneController()->GetRequestedSceneId(), CSceneFactory::kDungeonScene);
    EXPECT_FALSE(CarryOver::Instance().IsSet(CarryOver::kLoadSavesOnStart));
}

// The title destroys the process's worker pool when it ends; the animation images, made at the
// game's start, load on the pool of the moment all the same.
TEST_F(TitleSceneTest, AnimationImagesStillLoadOnceTheTitleHasGivenWayToTheDungeon) {
    StartTitle();
    game.GetProgress().head.dungeon_index = 0;  // the base in place of the tutorial, which the data set lacks
    ASSERT_TRUE(RunFrames(1));
    ASSERT_EQ(game.GetTopSceneId(), CSceneFactory::kDungeonScene);
    Talos::Graphics::ImageResourceManager* images = Talos::Graphics::ImageResourceManager::GetCurrent();
    ASSERT_NE(images, nullptr);
    Talos::Graphics::ImageResource* effect = images->Request(0);  // the first picture of the effects
    ASSERT_NE(effect, nullptr);
    Talos::Worker::WorkerThreadPool::GetInstance().WaitUntilIdle();
    EXPECT_EQ(effect->GetCount(), 1u);
}

TEST_F(TitleSceneTest, TheMenuWrapsAndStartingTheGameReadsTheSavesInTheDungeonScene) {
    WriteSave(1234, eGF::tutorial_clear);
    StartTitle();
    // The record is reset for a new game, and the title stays.
    EXPECT_EQ(game.GetProgress().head.money, 0u);
    EXPECT_EQ(game.GetSceneController()->GetPendingRequest(), Talos::SceneController::SceneRequest::None);
    SkipMovies();
    EXPECT_EQ(title->GetSubStep(), 4);
    EXPECT_FLOAT_EQ(title->LayerOpacity(0), 1.0f);
    EXPECT_EQ(title->GetShownGroups(), 0b0001u);   // the menu with "start" lit
    EXPECT_TRUE(title->GetMovie(2)->IsPlaying());  // the title's loop
    // Up from the first entry wraps to the last: the menu with "quit" lit and its cursor.
    Frame(0);
    EXPECT_EQ(title->GetSelection(), CTitleScene::kQuit);
    EXPECT_EQ(title->GetShownGroups(), 0b0110u);
    Frame();
    Frame(0);
    EXPECT_EQ(title->GetSelection(), CTitleScene::kStartGame);
    EXPECT_EQ(title->GetShownGroups(), 0b1001u);
    Frame();
    Frame(5);
    EXPECT_EQ(game.GetFade().state, ScreenFade::kFadingOut);
    Settle();
    EXPECT_TRUE(CarryOver::Instance().IsSet(CarryOver::kLoadSavesOnStart));
    EXPECT_EQ(game.GetSceneController()->GetRequestedSceneId(), CSceneFactory::kDungeonScene);
}

TEST_F(TitleSceneTest, QuittingFromTheMenuClosesTheProgram) {
    WriteSave(0, eGF::tutorial_clear);
    StartTitle();
    SkipMovies();
    Frame(2);
    EXPECT_EQ(title->GetSelection(), CTitleScene::kQuit);
    Frame();
    Frame(5);
    Settle();
    EXPECT_EQ(host.closeRequests, 1);
    EXPECT_FALSE(CarryOver::Instance().IsSet(CarryOver::kLoadSavesOnStart));
}

// The opening plays until it is skipped; the menu's first group appears 3.2 s into the title
// movie, while it still plays.
TEST_F(TitleSceneTest, TheMenuAppearsOverTheTitleMovieAfterItsDelay) {
    WriteSave(0, eGF::tutorial_clear);
    StartTitle();
    Settle();
    EXPECT_EQ(title->GetSubStep(), 1);  // the opening plays
    EXPECT_TRUE(title->GetMovie(0)->IsPlaying());
    Frame(13);
    EXPECT_EQ(title->GetSubStep(), 3);
    EXPECT_TRUE(title->GetMovie(1)->IsPlaying());
    Settle(180);  // 3 s of frames, run faster than the movie's own clock
    EXPECT_EQ(title->GetShownGroups(), 0u);
    Settle(15);
    EXPECT_EQ(title->GetShownGroups(), 0b0001u);
    EXPECT_EQ(title->GetSubStep(), 3);
}

}  // namespace
