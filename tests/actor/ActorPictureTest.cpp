// A floor with the player, a partner, a neutral character and three kinds of enemy drawn from the
// build's actor sheets, written to "actor-pictures/" in the working folder for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "actor/ActorCanvas.h"
#include "platform/File.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "tools/datagen/Image.h"

namespace {

using C = eConditionType;

// Draws the actor images decoded from actor_dds.cat into a picture, nearest pixel, blended.
class PictureCanvas : public IActorCanvas {
public:
    PictureCanvas(int width, int height) : picture(width, height, {70, 74, 82, 255}) {
        for (int y = 0; y < height; y += 100) {
            picture.Fill(0, y, width, 2, {56, 60, 66, 255});
        }
        for (int x = 0; x < width; x += 100) {
            picture.Fill(x, 0, 2, height, {56, 60, 66, 255});
        }
    }
    void DrawActorImage(int image, const ObjRect& source, const ObjRect& destination,
                        ActorTint tint) override {
        Blit(Sheet(0, "actor_dds.cat", image), source, destination, tint);
    }
    void DrawStatusImage(int image, const ObjRect& source, const ObjRect& destination,
                         ActorTint tint) override {
        Blit(Sheet(3, "status_effects.cat", image), source, destination, tint);
    }

    datagen::RgbaImage picture;

private:
    void Blit(const datagen::RgbaImage* sheet, const ObjRect& source, const ObjRect& destination,
              ActorTint tint) {
        if (sheet == nullptr || destination.right <= destination.left ||
            destination.bottom <= destination.top) {
            return;
        }
        const float sx = (source.right - source.left) / (destination.right - destination.left);
        const float sy = (source.bottom - source.top) / (destination.bottom - destination.top);
        for (int y = static_cast<int>(destination.top); y < static_cast<int>(destination.bottom); ++y) {
            for (int x = static_cast<int>(destination.left); x < static_cast<int>(destination.right); ++x) {
                datagen::Rgba colour = sheet->At(static_cast<int>(source.left + (x - destination.left) * sx),
                                                 static_cast<int>(source.top + (y - destination.top) * sy));
                colour.r = static_cast<std::uint8_t>(colour.r * tint.r);
                colour.g = static_cast<std::uint8_t>(colour.g * tint.g);
                colour.b = static_cast<std::uint8_t>(colour.b * tint.b);
                colour.a = static_cast<std::uint8_t>(colour.a * tint.a);
                picture.Blend(x, y, colour);
            }
        }
    }
    // Image `image` of a catalogue of a resource archive, decoded once.
    const datagen::RgbaImage* Sheet(int archive, const char* catalogueName, int image) {
        const auto key = std::pair{std::string(catalogueName), image};
        auto found = sheets_.find(key);
        if (found == sheets_.end()) {
            found = sheets_.emplace(key, LoadImage(archive, catalogueName, image)).first;
        }
        return found->second ? &*found->second : nullptr;
    }
    static std::optional<datagen::RgbaImage> LoadImage(int archive, const char* catalogueName, int image) {
        Talos::FileArchiver::TaArchiveManager catalogue;
        if (!catalogue.OpenNested(Talos::FileArchiver::GetResourceArchive(archive), catalogueName,
                                  Talos::FileArchiver::kGameArchiveKey)) {
            return std::nullopt;
        }
        std::uint32_t size = 0;
        const std::unique_ptr<std::uint8_t[]> bytes =
            catalogue.ReadEntry(static_cast<std::uint32_t>(image), size);
        return bytes != nullptr ? datagen::DecodePng(bytes.get(), size) : std::nullopt;
    }

    std::map<std::pair<std::string, int>, std::optional<datagen::RgbaImage>> sheets_;
};

class ActorPicture : public ActorTest {
protected:
    void SetUp() override {
        const char* gameDir = std::getenv("FESTA_GAME_DIR");
        if (gameDir == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
        ActorTest::SetUp();
        base_ = std::make_unique<ScopedBaseDirectory>(gameDir);
        ASSERT_TRUE(Talos::FileArchiver::OpenResourceArchives());
    }
    void TearDown() override {
        Talos::FileArchiver::CloseResourceArchives();
        ActorTest::TearDown();
    }
    std::map<int, std::string> Chunks() const override {
        auto chunks = ActorTest::Chunks();
        chunks[1] = R"(Status = { friend = { name = "仲間", texture = 20, hp = 60 } })";
        chunks[2] = R"(Status = { npc = { name = "住人", texture = 30, hovering = true } })";
        return chunks;
    }
    CActor& Place(int type, int category, TaPoint cell, int level = 1) {
        actors_.push_back(Make(type, category, level));
        CActor& actor = *actors_.back();
        actor.MoveTo(cell);
        actor.SetPixelPosition(cell.x * 100 + 50.0f, cell.y * 100 + 90.0f);
        actor.SetShadowVisible(true);
        return actor;
    }

    std::unique_ptr<ScopedBaseDirectory> base_;
    std::vector<std::unique_ptr<CActor>> actors_;
};

TEST_F(ActorPicture, AFloorOfActorsShowsFiguresShadowsGaugesAndTags) {
    CActor& player = Place(0, eActorCategory::Player, {2, 3});
    CActor& partner = Place(1, eActorCategory::Friend, {3, 4});
    partner.SetHitpoint(15);
    CActor& neutral = Place(2, eActorCategory::NonPlayer, {6, 2});
    neutral.SetTalkMarker(true);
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
    EXPECT_GT(canvas.picture.At(350 - 38, 490 - 168).r, 180) << "the warning strip";
    const datagen::Rgba tag = canvas.picture.At(850 + 30, 390 - 12);
    EXPECT_GT(tag.r, 200) << "the tag tinted red";
    EXPECT_LT(tag.g, 160);
    EXPECT_GT(neutral.GetLift(), 5.0f);
    EXPECT_EQ(player.GetLift(), 0.0f);
}

}  // namespace
