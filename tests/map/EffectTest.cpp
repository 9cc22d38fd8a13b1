/*
 * Checks the table of effect types and the clock that turns elapsed time into a frame of an
 * effect's sheet. The table tests look at the rows directly; the others drive a CEffect through
 * SetMotion and Update and read the result from CurrentFrame. Options such as speed, loop start
 * and reversal are set before SetMotion starts the play. A finished effect doesn't delete itself
 * but asks its host, so a recording host shows when and how often that happens. The last tests
 * cover cutting frames from the sheet and the saved record.
 */
#include "map/Effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "persist/Serializer.h"
#include "script/enums/EffectType.h"

namespace {

// Records the effects that asked to be removed; has no pictures.
class RecordingHost : public IEffectHost {
public:
    // Only the pointer is noted and nothing is deleted, so tests can keep their effects on the
    // stack and go on using them after the request.
    void RemoveEffect(IGameObj& effect) override { removed.push_back(&effect); }
    void Prepare(int) override {}
    Talos::Graphics::ITalosTexture* TryGetTexture(int) override { return nullptr; }
    std::vector<IGameObj*> removed;
};

class EffectTest : public ::testing::Test {
protected:
    // Runs the effect's clock in frames of 1/60 s for the given time.
    static void Run(CEffect& effect, float seconds) {
        // Adding 0.5 rounds to the nearest whole step, so 0.05 s gives 3 steps even if the float
        // product falls just below 3.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            effect.Update(1.0f / 60);
        }
    }
    RecordingHost host;
};

}  // namespace

TEST(EffectTable, HoldsEveryTypeWithFramesInsideTheirSheets) {
    int endless = 0;
    for (int type = 0; type < kEffectTypeCount; ++type) {
        const EffectRow* row = FindEffectRow(type);
        ASSERT_NE(row, nullptr) << type;
        endless += row->loopCount == -1 ? 1 : 0;
        ASSERT_GE(row->FrameCount(), 1) << type;
        ASSERT_LE(row->FrameCount(), 64) << type;
        // The grid may be smaller than the sheet but must not reach past it, or a frame would be
        // cut from outside the texture.
        EXPECT_LE(row->columns * row->frameWidth, row->textureWidth) << type;
        EXPECT_LE(row->rows * row->frameHeight, row->textureHeight) << type;
        // The list holds cell numbers in play order and may repeat them, so its length says
        // nothing about the highest cell; each one is checked against the grid.
        for (std::int16_t cell : row->frames) {
            EXPECT_LT(cell, row->columns * row->rows) << type;
        }
    }
    EXPECT_EQ(endless, 55);
    EXPECT_EQ(FindEffectRow(-1), nullptr);
    EXPECT_EQ(FindEffectRow(kEffectTypeCount), nullptr);
}

TEST(EffectTable, KeepsTheRowsOthersRelyOn) {
    // The rows below are filled in by position, so the order of these fields must not change
    // without them.
    struct Pinned {
        int type, loops, textureWidth, textureHeight, frameWidth, frameHeight, columns, rows, fps, frames;
    };
    const Pinned rows[] = {
        {eEffectType::arrow, -1, 128, 128, 128, 128, 1, 1, 20, 1},
        {eEffectType::aura_blue, -1, 1024, 1024, 128, 128, 8, 8, 60, 60},
        {eEffectType::bokyaku1_256x144_23, 1, 1024, 1024, 256, 144, 4, 7, 30, 23},
        {eEffectType::Effect_LvUpSmoke, 1, 1024, 512, 128, 128, 8, 4, 30, 32},
        {eEffectType::HollowCrumble, 1, 1024, 1024, 128, 128, 8, 8, 20, 8},
        {eEffectType::Trap_deisui_hoskel_170, -1, 512, 256, 170, 170, 3, 1, 30, 4},
        {eEffectType::Gelda_Speca_Circle, 1, 256, 256, 256, 256, 1, 1, 1, 1},
        // The judgement draws these two whole.
        {eEffectType::encutin_512x1024_1, 1, 512, 1024, 512, 1024, 1, 1, 20, 1},
        {eEffectType::girotin_1024x512_1, 1, 1024, 512, 1024, 512, 1, 1, 20, 1},
    };
    for (const Pinned& pinned : rows) {
        const EffectRow& row = *FindEffectRow(pinned.type);
        EXPECT_EQ(row.loopCount, pinned.loops) << pinned.type;
        EXPECT_EQ(row.textureWidth, pinned.textureWidth) << pinned.type;
        EXPECT_EQ(row.textureHeight, pinned.textureHeight) << pinned.type;
        EXPECT_EQ(row.frameWidth, pinned.frameWidth) << pinned.type;
        EXPECT_EQ(row.frameHeight, pinned.frameHeight) << pinned.type;
        EXPECT_EQ(row.columns, pinned.columns) << pinned.type;
        EXPECT_EQ(row.rows, pinned.rows) << pinned.type;
        EXPECT_EQ(row.framesPerSecond, pinned.fps) << pinned.type;
        EXPECT_EQ(row.FrameCount(), pinned.frames) << pinned.type;
    }
    // These rows go back to earlier cells: the first plays four frames from three cells, the
    // second eight frames from six.
    EXPECT_EQ(FindEffectRow(282)->frames, (std::vector<std::int16_t>{0, 1, 2, 1}));
    EXPECT_EQ(FindEffectRow(349)->frames, (std::vector<std::int16_t>{0, 1, 2, 3, 4, 5, 4, 5}));
    // The length is the frame count divided by the rate: 32 frames at 30 per second, about 1.07 s.
    EXPECT_FLOAT_EQ(CEffect::GetDuration(eEffectType::Effect_LvUpSmoke), 32.0f / 30);
    EXPECT_FLOAT_EQ(CEffect::GetDuration(eEffectType::enjou), 0.6f);
    // A strike's timeline waits for its impacts: 0.5 s normal, 0.4 s critical.
    EXPECT_FLOAT_EQ(CEffect::GetDuration(eEffectType::hit_strike), 0.5f);
    EXPECT_FLOAT_EQ(CEffect::GetDuration(eEffectType::Critical), 0.4f);
    EXPECT_EQ(CEffect::GetDuration(-1), 0.0f);
}

TEST_F(EffectTest, IsIdleUntilItsMotionIsSet) {
    CEffect effect(eEffectType::aura_blue, host);
    // Time that passes before SetMotion must not count, or the play would start half a second in
    // and not at frame 0.
    effect.Update(0.5f);
    EXPECT_EQ(effect.CurrentFrame(), -1);
    effect.SetMotion(0);
    EXPECT_EQ(effect.CurrentFrame(), 0);
}

TEST_F(EffectTest, AOncePlayRemovesItselfOrHoldsItsLastFrame) {
    // 16 frames at 20 per second: 0.8 s, or 0.533 s at motion speed 1.5.
    CEffect removed(eEffectType::abunai_kusuri, host);
    removed.SetMotionSpeed(1.5f);
    removed.SetMotion(0);
    // At speed 1.5 the clock reaches 0.75 s after 0.5 s, just short of the 0.8 s length. Three
    // more steps bring it to 0.825 s and past the end.
    Run(removed, 0.5f);
    EXPECT_TRUE(host.removed.empty());
    Run(removed, 0.05f);
    ASSERT_EQ(host.removed.size(), 1U);
    EXPECT_FALSE(removed.IsPlaying());
    // A finished effect may still be updated before its host removes it, and it must not ask a
    // second time.
    removed.Update(1.0f);
    EXPECT_EQ(host.removed.size(), 1U);

    CEffect held(eEffectType::abunai_kusuri, host);
    held.SetRemoveWhenFinished(false);
    held.SetMotion(0);
    Run(held, 2.0f);
    // Both effects share the host, so the count of 1 is still the first effect's request and the
    // held one has added none.
    EXPECT_EQ(host.removed.size(), 1U);
    EXPECT_TRUE(held.IsMotionFinished());
    EXPECT_EQ(held.CurrentFrame(), 15);
}

TEST_F(EffectTest, AnEndlessPlayWrapsFromItsLoopStartFrame) {
    // 60 frames at 60 per second.
    CEffect effect(eEffectType::aura_blue, host);
    effect.SetLoopStartFrame(8);
    effect.SetMotion(0);
    // The clock stands at 60.5 frames; taking off one loop of 60 - 8 = 52 gives 8.5, so frame 8.
    // The half frame keeps the result clear of a frame boundary, where float rounding could tip it
    // either way.
    effect.Update(1.0f + 0.5f / 60);
    EXPECT_EQ(effect.CurrentFrame(), 8);
    // A step of many plays wraps as often as needed in one update: the loop is 52 frames long.
    effect.Update(10 * 52.0f / 60 + 3.0f / 60);
    // From 8.5 the step adds 523 frames, making 531.5; ten loops of 52 come off and leave 11.5.
    EXPECT_EQ(effect.CurrentFrame(), 11);
    EXPECT_FALSE(effect.IsMotionFinished());
    EXPECT_TRUE(host.removed.empty());
}

// A loop start frame past the row's end used to keep the clock above the length for ever.
TEST_F(EffectTest, ALoopStartFramePastTheRowWrapsToTheFirstFrame) {
    CEffect effect(eEffectType::aura_blue, host);
    // The row has frames 0 to 59, so starting at 60 would leave a loop of no length. The whole row
    // is used instead: 62.5 - 60 = 2.5, which is frame 2.
    effect.SetLoopStartFrame(60);
    effect.SetMotion(0);
    effect.Update(1.0f + 2.5f / 60);
    EXPECT_EQ(effect.CurrentFrame(), 2);
}

TEST_F(EffectTest, AReversedPlayShowsTheLastFrameFirst) {
    CEffect effect(eEffectType::Trap_AmselWhite, host);
    effect.SetReversed(true);
    effect.SetMotion(0);
    EXPECT_EQ(effect.CurrentFrame(), 7);
    // One and a half frames at 20 per second put the clock in frame 1, which is shown mirrored as
    // 7 - 1 = 6.
    effect.Update(1.5f / 20);
    EXPECT_EQ(effect.CurrentFrame(), 6);
}

// A type without a row has no length: its play ends at once instead of dividing by nothing.
TEST_F(EffectTest, ATypeWithoutARowEndsAtOnce) {
    CEffect effect(-3, host);
    effect.SetMotion(0);
    effect.Update(0.01f);
    EXPECT_EQ(host.removed.size(), 1U);
    EXPECT_EQ(effect.CurrentFrame(), -1);
}

TEST_F(EffectTest, FramesAreCutFromTheGridOfTheRow) {
    CEffect effect(eEffectType::bokyaku1_256x144_23, host);
    // With four columns, frame 5 is column 1 of row 1, so it starts at 256, 144. Right and bottom
    // stop half a pixel short of the next cell: 256 + 256 - 0.5 = 511.5.
    const EffectSource source = effect.SourceOf(5);
    EXPECT_EQ(source.left, 256);
    EXPECT_EQ(source.top, 144);
    EXPECT_EQ(source.right, 511.5f);
    EXPECT_EQ(source.bottom, 287.5f);

    effect.SetAnchor(0.5f, 0.5f);
    const float position[2] = {1000, 500};
    const ObjRect bounds = effect.GetBounds(position);
    // The centred anchor takes half the 256 by 144 frame off each side of the position: 1000 - 128
    // = 872 and 500 - 72 = 428.
    EXPECT_EQ(bounds.left, 872);
    EXPECT_EQ(bounds.top, 428);
    EXPECT_EQ(bounds.right, 1128);
    EXPECT_EQ(bounds.bottom, 572);
}

TEST_F(EffectTest, TheRecordRoundTripsAndAForeignTypeIsCorrupt) {
    CEffect effect(eEffectType::HollowCrumble, host);
    effect.SetRemoveWhenFinished(false);
    effect.SetBlendMode(3);
    effect.SetReversed(true);
    effect.SetPixelPosition(250, 350);
    Serializer out;
    effect.Serialize(out);
    ASSERT_EQ(out.Data().size(), static_cast<std::size_t>(IGameObj::kRecordSize + CEffect::kOwnRecordSize));

    CEffect restored(eEffectType::HollowCrumble, host);
    Deserializer in(out.Data());
    ASSERT_TRUE(restored.Deserialize(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_FALSE(restored.RemovesWhenFinished());
    EXPECT_EQ(restored.GetBlendMode(), 3);
    EXPECT_EQ(restored.GetPixelPosition()[0], 250);
    restored.SetMotion(0);
    // Eight frames played in reverse would begin at 7, so 0 shows that the record doesn't carry
    // the flag and whoever restores the effect has to set it again.
    EXPECT_EQ(restored.CurrentFrame(), 0);  // the reversal is not kept

    // These are the nearest values on either side of the valid range, 0 to kEffectTypeCount - 1.
    for (std::int32_t type : {-1, kEffectTypeCount}) {
        std::vector<std::uint8_t> bytes = out.Data();
        // The effect's own part follows the base object's record and begins with the type, so this
        // overwrites the type alone.
        std::memcpy(&bytes[IGameObj::kRecordSize], &type, 4);
        Deserializer corrupt(bytes);
        CEffect target(eEffectType::HollowCrumble, host);
        EXPECT_FALSE(target.Deserialize(corrupt)) << type;
        // The base record has been read by the time the type is refused, so position 0 means the
        // whole read was rolled back and not just the effect's part.
        EXPECT_EQ(corrupt.Position(), 0U);
    }
    std::vector<std::uint8_t> cut(out.Data().begin(), out.Data().end() - 1);
    Deserializer shortRecord(cut);
    EXPECT_FALSE(restored.Deserialize(shortRecord));
}
