// A floor with the player, a partner, a neutral character and three kinds of enemy drawn through the
// engine's renderer on the offscreen canvas, from the build's actor sheets, status sheets and font,
// with pop-ups over two of them, and armed figures with their worn pieces in every facing and through
// a swing. The pictures go to "actor-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "support/CataloguePictures.h"
#include "support/GameArchives.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"

using namespace graphics_test;

namespace {

using C = eConditionType;

constexpr std::uint32_t kBackground = 0xFF464A52u;

int Red(std::uint32_t argb) {
    return static_cast<int>((argb >> 16) & 0xFF);
}
int Green(std::uint32_t argb) {
    return static_cast<int>((argb >> 8) & 0xFF);
}

class ActorPicture : public OffscreenGraphics {
protected:
    // The actors' world is a test of its own: its database, items and floor live inside this one.
    class Floor : public ActorTest {
    public:
        void TestBody() override {}
        std::map<int, std::string> Chunks() const override {
            auto chunks = ActorTest::Chunks();
            chunks[1] = R"(Status = { friend = { name = "仲間", texture = 20, hp = 60 } })";
            chunks[2] = R"(Status = { npc = { name = "住人", texture = 30, hovering = true } })";
            chunks[7] = R"(Status = { friend = { name = "裁き手", texture = 8, hp = 60 } })";
            chunks[51] = R"(Status = { friend = { name = "花の子", texture = 51, hp = 40 } })";
            return chunks;
        }
        using ActorTest::Give;
        using ActorTest::Make;
        using ActorTest::SetUp;
        using ActorTest::TearDown;
        using ActorTest::world;
    };

    void SetUp() override {
        OffscreenGraphics::SetUp();
        floor.SetUp();
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
        sink = std::make_unique<TaRendererSpriteSink>(Sprites());
        pictures = std::make_unique<CataloguePictures>(
            *maker, *sink, std::initializer_list<int>{0, 5, 8, 9, 12, 13, 20, 30, 51});
        ASSERT_TRUE(pictures->fontLoaded);
        SetActorPictures(pictures.get());
    }
    void TearDown() override {
        SetActorPictures(nullptr);
        actors.clear();
        pictures.reset();
        archives.Close();
        floor.TearDown();
        OffscreenGraphics::TearDown();
    }

    CActor& Place(int type, int category, TaPoint cell, int level = 1) {
        actors.push_back(floor.Make(type, category, level));
        CActor& actor = *actors.back();
        actor.MoveTo(cell);
        actor.SetPixelPosition(cell.x * 100 + 50.0f, cell.y * 100 + 90.0f);
        actor.SetShadowVisible(true);
        return actor;
    }

    // One frame of every placed actor as the object pass draws them: the plates under every figure,
    // the figures, then, when asked, the pop-ups over the heads.
    void DrawActors(bool withPopups) {
        const float origin[2] = {0, 0};
        BeginFrame(kBackground);
        for (const auto& actor : actors) {
            actor->DrawPlate(static_cast<TaRenderer*>(renderer_), origin);
        }
        for (const auto& actor : actors) {
            actor->Draw(static_cast<TaRenderer*>(renderer_), origin);
        }
        for (const auto& actor : actors) {
            if (withPopups) {
                actor->DrawPopups(static_cast<TaRenderer*>(renderer_), origin);
            }
        }
        EndFrame();
    }
    // Keeps the canvas as the file of the name in "actor-pictures/".
    void SavePicture(const std::string& file) {
        const std::filesystem::path folder = std::filesystem::absolute("actor-pictures");
        std::filesystem::create_directories(folder);
        SaveCanvas((folder / file).string());
    }

    Floor floor;
    GameArchives archives;
    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TaRendererSpriteSink> sink;
    std::unique_ptr<CataloguePictures> pictures;
    std::vector<std::unique_ptr<CActor>> actors;
};

TEST_F(ActorPicture, AFloorOfActorsShowsFiguresShadowsGaugesTagsAndPopups) {
    CActor& player = Place(0, eActorCategory::Player, {2, 3});
    player.AddPopup(PopupHeal, 25, 0);
    CActor& partner = Place(1, eActorCategory::Friend, {3, 4});
    partner.SetHitpoint(15);
    CActor& neutral = Place(2, eActorCategory::NonPlayer, {6, 2});
    neutral.SetTalkMarker(true);
    neutral.Update(0.5f);
    CActor& enemy = Place(3, eActorCategory::Enemy, {8, 3}, 5);
    enemy.GetStatus().facing = 6;
    enemy.ChangeMotion(6);
    enemy.GetConditions().SetCondition(C::Confusion, -1);
    enemy.AddPopup(PopupDamage, 128, 0);
    enemy.AddPopup(PopupMiss, 0, 0.2f);
    enemy.Update(0.25f);
    Place(31, eActorCategory::Enemy, {9, 5}, 12);
    CActor& sleeper = Place(66, eActorCategory::Enemy, {10, 2}, 3);
    sleeper.GetConditions().SetCondition(C::Sleep, -1);
    sleeper.ChangeMotion(4);
    // An enemy disguised as the player character, and one sheltered in the floor items' picture.
    floor.world.disguiseImage = 5;
    Place(3, eActorCategory::Enemy, {4, 6}, 2).GetStatus().stateFlags |= ActorDisguised;
    CActor& sheltered = Place(3, eActorCategory::Enemy, {6, 6}, 2);
    sheltered.GetStatus().stateFlags |= ActorSheltered;
    sheltered.SetAnchor(0.5f, 1.0f);  // as the object manager anchors every actor

    DrawActors(true);
    SavePicture("actors.png");

    // The player's body shows its own colour, not the floor's; the partner's gauge warns of its low
    // hit points; the enemies carry their level tags; the neutral character floats above its cell;
    // the pop-ups stand over the heads.
    const Pixels canvas = Canvas();
    EXPECT_FALSE(Near(canvas.At(250, 390 - 58), kBackground, 8));
    EXPECT_GT(Red(canvas.At(350 - 38, 490 - 168)), 180) << "the warning strip";
    const std::uint32_t tag = canvas.At(850 + 30, 390 - 12);
    EXPECT_GT(Red(tag), 200) << "the tag tinted red";
    EXPECT_LT(Green(tag), 160);
    EXPECT_GT(neutral.GetLift(), 5.0f);
    EXPECT_EQ(player.GetLift(), 0.0f);
    bool textShown = false;
    for (int y = 390 - 200; y < 390 - 160 && !textShown; ++y) {
        for (int x = 850 - 40; x < 850; ++x) {
            textShown = textShown || Near(canvas.At(x, y), 0xFFFFFFFFu, 40);
        }
    }
    EXPECT_TRUE(textShown) << "the enemy's damage number in white over its head";
    EXPECT_FALSE(Near(canvas.At(450, 690 - 58), kBackground, 8)) << "the disguised enemy shows a figure";
    int cutPixels = 0;
    for (int y = 690 - 100; y < 690; y += 4) {
        for (int x = 650 - 50; x < 650 + 50; x += 4) {
            cutPixels += Near(canvas.At(x, y), kBackground, 8) ? 0 : 1;
        }
    }
    EXPECT_GT(cutPixels, 50) << "the sheltered enemy shows the cut of the items' picture above its cell";
}

TEST_F(ActorPicture, WornPiecesShowInEveryFacingAndThroughASwing) {
    // Top row: the armed player standing in the eight facings; below, a swing facing south at its
    // first, middle and last frames, one facing east, and the partner Floriel's own rod mid-swing.
    std::vector<CActor*> armed;
    for (int i = 0; i < 12; ++i) {
        CActor& actor = Place(0, eActorCategory::Player, {1, 1});
        actor.SetPixelPosition(i < 8 ? 100.0f + 150 * i : 150.0f + 200 * (i - 8), i < 8 ? 290.0f : 590.0f);
        actor.EquipWeapon(&floor.Give(actor, eItemCategory::Weapon, eWeaponType::SwordOfPatroller), true);
        actor.EquipShield(&floor.Give(actor, eItemCategory::Shield, eShieldType::MewlaShield), true);
        const int facing = i < 8 ? i : (i == 11 ? 2 : 4);
        actor.GetStatus().facing = static_cast<std::uint8_t>(facing);
        actor.ChangeMotion(facing);
        armed.push_back(&actor);
    }
    const float swingTimes[] = {0, 0.2f, 0.35f, 0.2f};
    for (int swing = 0; swing < 4; ++swing) {
        CActor& actor = *armed[8 + static_cast<std::size_t>(swing)];
        actor.SetMotion(8 + actor.GetStatus().facing);
        actor.Update(swingTimes[swing]);
    }
    CActor& floriel = Place(eActorType::Floriel, eActorCategory::Friend, {9, 5});
    floriel.SetPixelPosition(1000, 590);
    floriel.GetStatus().facing = 6;
    floriel.SetMotion(14);
    floriel.Update(0.2f);

    DrawActors(false);
    SavePicture("worn.png");

    // Facing south the sword stands in front of the figure on the viewer's left and the shield on
    // its right; facing north both are hidden behind it.
    const Pixels canvas = Canvas();
    const std::uint32_t body = canvas.At(700 + 20, 290 - 45);
    EXPECT_FALSE(Near(canvas.At(700 - 36, 290 - 54), body, 30)) << "the sword over the body";
    EXPECT_FALSE(Near(canvas.At(700 + 50, 290 - 54), kBackground, 8)) << "the shield beside the body";
    EXPECT_TRUE(Near(canvas.At(100 - 20, 290 - 45), canvas.At(100 + 20, 290 - 45), 8))
        << "facing away the body is crossed by neither piece";
    EXPECT_FALSE(Near(canvas.At(1000, 590 - 58), kBackground, 8)) << "Floriel's figure";
}

TEST_F(ActorPicture, AClipIsDrawableOnlyOnPagesItsImageHas) {
    CActor& player = Place(0, eActorCategory::Player, {2, 3});
    EXPECT_TRUE(player.IsClipDrawable(0));
    EXPECT_FALSE(player.IsClipDrawable(-1));
    EXPECT_FALSE(player.IsClipDrawable(player.GetClipCount()));
    ClipRecord second =
        player.GetCurrentClipRecord() != nullptr ? *player.GetCurrentClipRecord() : ClipRecord{};
    std::fill(second.pages.begin(), second.pages.end(), std::uint16_t{1});
    player.SetClip(60, second);
    EXPECT_FALSE(player.IsClipDrawable(60)) << "the sheet has one page";
    player.SetClip(61, ClipRecord{});
    EXPECT_TRUE(player.IsClipDrawable(61)) << "a clip without frames";
}

TEST_F(ActorPicture, ASkillClipDrawsFromALaterPageOfItsFigure) {
    CActor& judge = Place(7, eActorCategory::Friend, {2, 3});
    ClipRecord skill = *judge.GetCurrentClipRecord();
    std::iota(skill.cells.begin(), skill.cells.end(), std::uint16_t{0});  // the skill pose's frames
    std::fill(skill.pages.begin(), skill.pages.end(), std::uint16_t{4});
    judge.SetClip(25, skill);
    std::fill(skill.pages.begin(), skill.pages.end(), std::uint16_t{5});
    judge.SetClip(26, skill);
    EXPECT_TRUE(judge.IsClipDrawable(25));
    EXPECT_FALSE(judge.IsClipDrawable(26)) << "the figure has five pages";

    judge.SetMotion(25);
    const float origin[2] = {0, 0};
    BeginFrame(kBackground);
    judge.Draw(static_cast<TaRenderer*>(renderer_), origin);
    EndFrame();
    SavePicture("skill-page.png");
    EXPECT_FALSE(Near(Canvas().At(250, 390 - 60), kBackground, 8)) << "the skill page's figure";
}

}  // namespace
