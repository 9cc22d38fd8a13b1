// The player's strike on an enemy played by the real queue and drawn through the engine's renderer
// on the offscreen canvas from the build's actor sheets, effect sheets and font, at three moments:
// the swing (the player lunging in its attack pose), the impact (the hit effect over the enemy) and
// the damage number rising over it; then a straight barrage with its bullets in flight, and a
// beaten enemy's fall under its smoke. The pictures go to "strike-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "command/EffectCommandSeam.h"
#include "map/EffectHost.h"
#include "map/Room.h"
#include "rules/action/AttackAction.h"
#include "rules/action/death/DemiseAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/attacks/barrage/BarrageAttack.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/CataloguePictures.h"
#include "support/GameArchives.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBackground = 0xFF464A52u;
constexpr float kFrame = 1.0f / 60;

class StrikePicture : public OffscreenGraphics {
protected:
    // The fight is a test of its own: its database, floor, queue and log live inside this one.
    class Fight : public BattleTest {
    public:
        void TestBody() override {}
        void Start() {
            SetUp();
            Layout(
                "%%%%%%%%%%%%%\n%...........%\n%...........%\n%...........%\n%...........%\n"
                "%...........%\n%%%%%%%%%%%%%\n",
                {MakeRoom(eRoomType::Normal, 1, 1, 11, 5)});
        }
        using BattleTest::classes;
        using BattleTest::InstallEffects;
        using BattleTest::objects;
        using BattleTest::Place;
        using BattleTest::queue;
        using BattleTest::TearDown;
    };

    void SetUp() override {
        OffscreenGraphics::SetUp();
        fight.Start();
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
        sink = std::make_unique<TaRendererSpriteSink>(Sprites());
        pictures = std::make_unique<CataloguePictures>(*maker, *sink, std::initializer_list<int>{0, 5, 9});
        ASSERT_TRUE(pictures->fontLoaded);
        SetActorPictures(pictures.get());
        effectSheets = std::make_unique<TextureCache>(
            *maker, Talos::FileArchiver::MakeMemberCode(3, "effects.cat"), false);
        host = std::make_unique<EffectHost>(*fight.objects, *effectSheets);
        fight.classes.effectHost = host.get();
        effectSeam = std::make_unique<CEffectCommandSeam>(*host);
        fight.InstallEffects(*effectSeam);
    }
    void TearDown() override {
        if (archives.IsOpen()) {
            SetActorPictures(nullptr);
            fight.TearDown();
            effectSeam.reset();
            host.reset();
            effectSheets.reset();
            pictures.reset();
            archives.Close();
        }
        OffscreenGraphics::TearDown();
    }

    // Frames of play until the presentation's clock reaches the time.
    void PlayUntil(float time) {
        while (clock < time) {
            fight.queue.Update(kFrame);
            fight.objects->Update(kFrame);
            clock += kFrame;
        }
    }

    Pixels Snapshot(const std::string& name) {
        auto* renderer = static_cast<TaRenderer*>(renderer_);
        const float origin[2] = {0, 0};
        BeginFrame(kBackground);
        for (eGameObjType type : {eGameObjType::Actor, eGameObjType::Effect}) {
            for (IGameObj* object = fight.objects->GetObjects(type).Head(); object != nullptr;
                 object = GameObjList::Next(object)) {
                object->Draw(renderer, origin);
            }
        }
        for (IGameObj* actor = fight.objects->GetObjects(eGameObjType::Actor).Head(); actor != nullptr;
             actor = GameObjList::Next(actor)) {
            static_cast<CActor*>(actor)->DrawPopups(renderer, origin);
        }
        EndFrame();
        const std::filesystem::path folder = std::filesystem::absolute("strike-pictures");
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        EXPECT_EQ(Textures().SaveTextureToFile(renderer_->GetRenderTargetTexture(), path.c_str(),
                                               TaImageFileFormat::Png),
                  kTaOk);
        return Canvas();
    }

    Fight fight;
    GameArchives archives;
    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TaRendererSpriteSink> sink;
    std::unique_ptr<CataloguePictures> pictures;
    std::unique_ptr<TextureCache> effectSheets;
    std::unique_ptr<EffectHost> host;
    std::unique_ptr<CEffectCommandSeam> effectSeam;
    float clock = 0;
};

TEST_F(StrikePicture, TheSwingTheImpactAndTheDamageNumber) {
    CActor* player = fight.Place(0, eActorCategory::Player, {5, 3});
    CActor* enemy = fight.Place(3, eActorCategory::Enemy, {6, 3});
    player->SetShadowVisible(true);
    enemy->SetShadowVisible(true);
    player->GetStatus().facing = eDirectionType::East;
    enemy->GetStatus().facing = eDirectionType::West;
    player->ChangeMotion(eDirectionType::East);
    enemy->ChangeMotion(eDirectionType::West);
    const float restX = player->GetPixelPosition()[0];
    CStrikeAttack strike;
    ASSERT_TRUE(fight.queue.Push(new CAttackAction(player, enemy, &strike)));
    ASSERT_GT(strike.GetTotalDamage(), 0);

    PlayUntil(0.2f);
    const Pixels swing = Snapshot("1-swing");
    EXPECT_GT(player->GetPixelPosition()[0], restX);  // lunging toward the enemy
    EXPECT_EQ(fight.objects->GetObjects(eGameObjType::Effect).Count(), 1);
    EXPECT_LT(fight.objects->GetObjects(eGameObjType::Effect).Head()->GetMotion(), 0);  // not started yet

    PlayUntil(0.4f);
    const Pixels impact = Snapshot("2-impact");
    ASSERT_EQ(fight.objects->GetObjects(eGameObjType::Effect).Count(), 1);
    EXPECT_GE(fight.objects->GetObjects(eGameObjType::Effect).Head()->GetMotion(), 0);
    // The impact's disc covers the enemy's upper body, where the swing showed the figure's own colour.
    EXPECT_NE(impact.At(650, 300), swing.At(650, 300));

    PlayUntil(0.7f);
    Snapshot("3-damage-number");
    ASSERT_FALSE(enemy->GetPopups().empty());
    EXPECT_EQ(std::string(enemy->GetPopups().front().text), std::to_string(strike.GetTotalDamage()));
}

TEST_F(StrikePicture, ABarragesBulletsInFlight) {
    CActor* player = fight.Place(0, eActorCategory::Player, {3, 3});
    CActor* enemy = fight.Place(3, eActorCategory::Enemy, {8, 3});
    player->GetStatus().facing = eDirectionType::East;
    player->ChangeMotion(eDirectionType::East);
    CBarrageAttack barrage(player);
    ASSERT_TRUE(fight.queue.Push(new CAttackAction(player, nullptr, &barrage)));
    ASSERT_EQ(barrage.GetResults().size(), 1U);
    EXPECT_EQ(barrage.GetResults()[0].target, enemy);
    const Pixels before = Snapshot("4-barrage-fired");
    PlayUntil(0.45f);
    const Pixels flying = Snapshot("5-barrage-bullets");
    // The bullets cross the row between the two actors.
    int changed = 0;
    for (int x = 450; x < 780; ++x) {
        changed += flying.At(x, 300) != before.At(x, 300) ? 1 : 0;
    }
    EXPECT_GT(changed, 20);
}

TEST_F(StrikePicture, ABeatenEnemyFallsUnderItsSmoke) {
    CActor* player = fight.Place(0, eActorCategory::Player, {5, 3});
    CActor* enemy = fight.Place(3, eActorCategory::Enemy, {6, 3});
    enemy->SetHitpoint(0);
    DeadInfo death;
    death.victim = enemy;
    death.killer = player;
    death.visible = 1;
    death.flags = 1;
    ASSERT_TRUE(fight.queue.Push(new CDemiseAction({death}, player)));
    PlayUntil(0.25f);
    Snapshot("6-fall");
    EXPECT_LT(enemy->GetAlpha(), 255);
    EXPECT_GT(enemy->GetAlpha(), 0);
}

}  // namespace
