// The player's strike on an enemy drawn from the build's actor and effect sheets at three moments:
// the swing (the player lunging in its attack pose), the impact (the hit effect over the enemy in its
// hurt pose) and the damage number rising over it. The pictures go to "strike-pictures/" in the
// working folder for a look.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "action/AttackAction.h"
#include "actor/battle/StrikeAttack.h"
#include "map/EffectTable.h"
#include "map/Room.h"
#include "platform/File.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "support/ActorPictureCanvas.h"
#include "support/BattleFixtures.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"

namespace {

// Time moves in fixed steps, so the pictures do not depend on the speed of the machine.
constexpr float kFrame = 1.0f / 60;
constexpr int kEffectArchive = 3;

// Digits of five rows of three pixels, for the pop-up numbers.
constexpr std::array<const char*, 10> kDigits = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};

class StrikePicture : public BattleTest {
protected:
    void SetUp() override {
        const char* gameDir = std::getenv("FESTA_GAME_DIR");
        if (gameDir == nullptr) {
            // The skip leaves SetUp before the base set-up has run and while base_ is still null.
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
        BattleTest::SetUp();
        // The base directory is set before the archives are opened, as that call is given no path.
        base_ = std::make_unique<ScopedBaseDirectory>(gameDir);
        ASSERT_TRUE(Talos::FileArchiver::OpenResourceArchives());
        Layout(
            "%%%%%%%%%%%%%\n%...........%\n%...........%\n%...........%\n%...........%\n%...........%\n"
            "%%%%%%%%%%%%%\n",
            {MakeRoom(eRoomType::Normal, 1, 1, 11, 5)});
    }
    void TearDown() override {
        // base_ doubles as the mark that set-up got past the skip. The archives are closed while
        // the base directory is still in force, then the base fixture is taken down.
        if (base_ != nullptr) {
            Talos::FileArchiver::CloseResourceArchives();
            base_.reset();
            BattleTest::TearDown();
        }
    }

    // One frame of play: the queue, the actors and the impact advance.
    void Frame(CActor& a, CActor& b) {
        // The queue runs first, so whatever it starts or changes in this frame is already advanced
        // by the actor and effect updates below.
        queue.Update(kFrame);
        a.Update(kFrame);
        b.Update(kFrame);
        for (IGameObj* effect = objects->GetObjects(eGameObjType::Effect).Head(); effect != nullptr;
             effect = GameObjList::Next(effect)) {
            effect->Update(kFrame);
        }
        clock_ += kFrame;
    }

    void DrawImpact(PictureCanvas& canvas, const IGameObj& effect) {
        // The row of hit_strike is used for whichever effect is passed in, so this suits scenes
        // where the hit is the one effect.
        const EffectRow& row = *FindEffectRow(eEffectType::hit_strike);
        if (effect.GetMotion() < 0) {
            return;  // not started yet
        }
        // The frame is the running time times the rate, cut to a whole number: 0.11 s at 30 frames
        // a second would give frame 3.
        const int frame = static_cast<int>(effect.GetMotionTime() * row.framesPerSecond);
        if (frame >= row.FrameCount()) {
            return;  // played out
        }
        const int cell = row.frames[static_cast<std::size_t>(frame)];
        // The cell number counts along the rows of the sheet: with 5 columns, cell 7 lies in
        // column 2 of row 1.
        const float left = static_cast<float>((cell % row.columns) * row.frameWidth);
        const float top = static_cast<float>((cell / row.columns) * row.frameHeight);
        const float w = row.frameWidth * effect.GetScale()[0];
        const float h = row.frameHeight * effect.GetScale()[1];
        // The picture is centred on the effect's position and lifted by 40 pixels.
        const auto& at = effect.GetPixelPosition();
        canvas.DrawCatalogueImage(kEffectArchive, "effects.cat", eEffectType::hit_strike,
                                  {left, top, left + row.frameWidth, top + row.frameHeight},
                                  {at[0] - w / 2, at[1] - h / 2 - 40, at[0] + w / 2, at[1] + h / 2 - 40},
                                  {1, 1, 1, 1});
    }

    static void DrawPopups(PictureCanvas& canvas, const CActor& actor) {
        for (const CDamagePopup& popup : actor.GetPopups()) {
            if (!popup.IsShown()) {
                continue;
            }
            // The colour is packed as 0xAARRGGBB and the casts keep the low eight bits after each
            // shift. Its top byte is ignored; the opacity comes from the popup's fade.
            const std::uint32_t argb = popup.Colour();
            const datagen::Rgba colour{static_cast<std::uint8_t>(argb >> 16),
                                       static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb),
                                       static_cast<std::uint8_t>(255 * popup.Alpha())};
            const std::string text = popup.text;
            // A character takes 16 pixels, so 8 for each one is half the text: "12" starts 16
            // pixels left of the actor.
            int x = static_cast<int>(actor.GetPixelPosition()[0]) - static_cast<int>(text.size()) * 8;
            const int y =
                static_cast<int>(actor.GetPixelPosition()[1] - CDamagePopup::kHeadHeight + 40 - popup.Rise());
            for (char digit : text) {
                // Other characters have no glyph and leave a blank of the same width.
                if (digit >= '0' && digit <= '9') {
                    const char* glyph = kDigits[static_cast<std::size_t>(digit - '0')];
                    for (int i = 0; i < 15; ++i) {
                        if (glyph[i] == '1') {
                            // Each dot is a 4 by 4 square, so a digit is 12 wide and 20 high. Dot
                            // 7, for example, is column 1 of row 2 and lands at x + 4, y + 8.
                            canvas.picture.BlendRect(x + (i % 3) * 4, y + (i / 3) * 4, 4, 4, colour);
                        }
                    }
                }
                x += 16;
            }
        }
    }

    datagen::RgbaImage Snapshot(const std::string& name, const CActor& player, const CActor& enemy) {
        PictureCanvas canvas(1300, 700);
        const float origin[2] = {0, 0};
        // Later drawings cover earlier ones, so the order is actors, effect, then numbers on top.
        player.DrawTo(canvas, origin);
        enemy.DrawTo(canvas, origin);
        for (IGameObj* effect = objects->GetObjects(eGameObjType::Effect).Head(); effect != nullptr;
             effect = GameObjList::Next(effect)) {
            DrawImpact(canvas, *effect);
        }
        DrawPopups(canvas, enemy);
        // The folder must exist before the file is written; if it is already there, this call does
        // nothing.
        std::filesystem::create_directories("strike-pictures");
        const std::vector<std::uint8_t> png = datagen::EncodePng(canvas.picture);
        EXPECT_TRUE(
            platform::WriteFileAtomically("strike-pictures/" + name + ".png", png.data(), png.size()));
        return canvas.picture;
    }

    std::unique_ptr<ScopedBaseDirectory> base_;
    float clock_ = 0;
};

TEST_F(StrikePicture, TheSwingTheImpactAndTheDamageNumber) {
    // The two stand on neighbouring cells and are turned to face each other.
    CActor* player = Place(0, eActorCategory::Player, {5, 3});
    CActor* enemy = Place(3, eActorCategory::Enemy, {6, 3});
    player->SetShadowVisible(true);
    enemy->SetShadowVisible(true);
    player->GetStatus().facing = eDirectionType::East;
    enemy->GetStatus().facing = eDirectionType::West;
    player->ChangeMotion(eDirectionType::East);
    enemy->ChangeMotion(eDirectionType::West);
    // The resting position is read before the strike is queued, as the lunge moves the player away
    // from it.
    const float restX = player->GetPixelPosition()[0];
    // The action is given a pointer to this local, which therefore has to live until the last
    // frame has run.
    CStrikeAttack strike;
    ASSERT_TRUE(queue.Push(new CAttackAction(player, enemy, &strike)));
    // The damage is already settled when Push returns, before any frame has run. The frames that
    // follow show it.
    ASSERT_GT(strike.GetTotalDamage(), 0);

    // The clock runs on through all three loops, so their limits are times since the strike began:
    // about 12 frames here and 5 or 6 more up to the impact.
    while (clock_ < 0.2f) {
        Frame(*player, *enemy);
    }
    Snapshot("1-swing", *player, *enemy);
    EXPECT_GT(player->GetPixelPosition()[0], restX);  // lunging toward the enemy
    // Poses come in blocks of eight, one motion per direction, so the remainder is the direction
    // faced.
    EXPECT_EQ(player->GetMotion() % 8, eDirectionType::East);

    while (clock_ < 0.29f) {
        Frame(*player, *enemy);
    }
    Snapshot("2-impact", *player, *enemy);
    // The hurt pose is the block that starts at 16, with the direction added.
    EXPECT_EQ(enemy->GetMotion(), 16 + eDirectionType::West);  // the hurt pose

    while (clock_ < 0.7f) {
        Frame(*player, *enemy);
    }
    Snapshot("3-damage-number", *player, *enemy);
    ASSERT_FALSE(enemy->GetPopups().empty());
    // The text shown must be the total that was settled at the start.
    EXPECT_EQ(std::string(enemy->GetPopups().front().text), std::to_string(strike.GetTotalDamage()));
}

}  // namespace
