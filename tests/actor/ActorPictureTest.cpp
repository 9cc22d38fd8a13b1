// A floor with the player, a partner, a neutral character and three kinds of enemy drawn from the
// build's actor sheets, written to "actor-pictures/" in the working folder for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/File.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
#include "support/ActorPictureCanvas.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "tools/datagen/Image.h"

namespace {

using C = eConditionType;

// Needs the game directory, because the sheets come from the resource archives; without it the
// test is skipped rather than failed.
class ActorPicture : public ActorTest {
protected:
    // The skip returns before the base set-up and before any archive is opened. GoogleTest still
    // calls TearDown after a skip, so the calls made there have to cope with a set-up that did not
    // take place.
    void SetUp() override {
        const char* gameDir = std::getenv("FESTA_GAME_DIR");
        if (gameDir == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
        ActorTest::SetUp();
        // The base directory is set before the archives are opened. As a member it stays in force
        // through TearDown, which closes them, and ends with the fixture.
        base_ = std::make_unique<ScopedBaseDirectory>(gameDir);
        ASSERT_TRUE(Talos::FileArchiver::OpenResourceArchives());
    }
    void TearDown() override {
        Talos::FileArchiver::CloseResourceArchives();
        ActorTest::TearDown();
    }
    // The keys are the type numbers handed to Place: 1 is the partner and 2 the neutral character,
    // while the other types keep the base fixture's records.
    std::map<int, std::string> Chunks() const override {
        auto chunks = ActorTest::Chunks();
        chunks[1] = R"(Status = { friend = { name = "仲間", texture = 20, hp = 60 } })";
        chunks[2] = R"(Status = { npc = { name = "住人", texture = 30, hovering = true } })";
        return chunks;
    }
    // Cells are 100 pixels wide and high, and an actor's position is the middle of its cell, 90
    // pixels down: cell (2, 3) gives (250, 390). The reference stays good while actors_ grows,
    // since only the owning pointers move.
    CActor& Place(int type, int category, TaPoint cell, int level = 1) {
        actors_.push_back(Make(type, category, level));
        CActor& actor = *actors_.back();
        actor.MoveTo(cell);
        actor.SetPixelPosition(cell.x * 100 + 50.0f, cell.y * 100 + 90.0f);
        actor.SetShadowVisible(true);
        return actor;
    }

    std::unique_ptr<ScopedBaseDirectory> base_;
    // Declared after base_, so the actors are destroyed first.
    std::vector<std::unique_ptr<CActor>> actors_;
};

TEST_F(ActorPicture, AFloorOfActorsShowsFiguresShadowsGaugesAndTags) {
    CActor& player = Place(0, eActorCategory::Player, {2, 3});
    CActor& partner = Place(1, eActorCategory::Friend, {3, 4});
    // A quarter of the 60 hit points in the partner's record, low enough for the gauge to warn.
    partner.SetHitpoint(15);
    CActor& neutral = Place(2, eActorCategory::NonPlayer, {6, 2});
    neutral.SetTalkMarker(true);
    // Half a second of hovering gives the lift checked at the end; the player is not updated and
    // stays at 0.
    neutral.Update(0.5f);
    CActor& enemy = Place(3, eActorCategory::Enemy, {8, 3}, 5);
    enemy.GetStatus().facing = 6;
    enemy.ChangeMotion(6);
    enemy.GetConditions().SetCondition(C::Confusion, -1);
    Place(31, eActorCategory::Enemy, {9, 5}, 12);
    CActor& sleeper = Place(66, eActorCategory::Enemy, {10, 2}, 3);
    sleeper.GetConditions().SetCondition(C::Sleep, -1);
    sleeper.ChangeMotion(4);

    PictureCanvas canvas(1280, 720);
    // With a zero origin, canvas pixels equal the actors' pixel positions, which the samples below
    // rely on.
    const float origin[2] = {0, 0};
    for (const auto& actor : actors_) {
        actor->DrawTo(canvas, origin);
    }
    std::filesystem::create_directories("actor-pictures");
    const std::vector<std::uint8_t> png = datagen::EncodePng(canvas.picture);
    EXPECT_TRUE(platform::WriteFileAtomically("actor-pictures/actors.png", png.data(), png.size()));

    // The player's body shows its own colour, not the floor's; the partner's gauge warns of its low
    // hit points; the enemies carry their level tags; the neutral character floats above its cell.
    const datagen::Rgba body = canvas.picture.At(250, 390 - 58);
    EXPECT_NE(body, (datagen::Rgba{70, 74, 82, 255}));
    // The partner in cell (3, 4) stands at (350, 490); the sample lies 38 pixels to the left and
    // 168 above.
    EXPECT_GT(canvas.picture.At(350 - 38, 490 - 168).r, 180) << "the warning strip";
    // The confused enemy in cell (8, 3) stands at (850, 390), and its tag is sampled to the right
    // of that.
    const datagen::Rgba tag = canvas.picture.At(850 + 30, 390 - 12);
    EXPECT_GT(tag.r, 200) << "the tag tinted red";
    EXPECT_LT(tag.g, 160);
    EXPECT_GT(neutral.GetLift(), 5.0f);
    EXPECT_EQ(player.GetLift(), 0.0f);
}

}  // namespace
