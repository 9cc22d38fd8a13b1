// The effect commands on real effect objects made by the object manager, through the effects'
// command seam and the effect host.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "command/EffectCommandSeam.h"
#include "command/EffectCommands.h"
#include "map/EffectHost.h"
#include "map/GameObjManager.h"
#include "script/enums/EffectType.h"
#include "support/FakeDrawing.h"
#include "support/GameObjFakes.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/TextureCache.h"

namespace {

// Makes real effect objects over the host; every other object is a plain test object.
class EffectClasses : public FakeClasses {
public:
    // The host is dereferenced here, so it must be set before the first effect is made. SetUp does
    // this.
    IGameObj* Construct(const GameObjCreation& creation) override {
        return creation.objType == eGameObjType::Effect ? new CEffect(creation.kind, *host)
                                                        : FakeClasses::Construct(creation);
    }
    // The reverse of Construct: it reads the effect type back from a real effect, and leaves every
    // other object to the base class.
    GameObjCreation Describe(const IGameObj& object) const override {
        if (const auto* effect = dynamic_cast<const CEffect*>(&object)) {
            GameObjCreation creation;
            creation.objType = eGameObjType::Effect;
            creation.kind = effect->GetEffectType();
            return creation;
        }
        return FakeClasses::Describe(object);
    }
    // This is a pointer set later because the objects depend on each other in a circle: the host
    // needs the object manager, which needs these classes first.
    IEffectHost* host = nullptr;
};

// A floor's effects without pictures (the catalogue does not open), with the seam installed.
class EffectSeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        classes.host = &host;
        CommandServices services;
        services.effects = &seam;
        installed = std::make_unique<ScopedCommandServices>(services);
    }

    // The cast holds because EffectClasses constructs a CEffect for every creation of the effect
    // type. The object manager keeps the object, so tests only borrow the reference.
    CEffect& Make(int effectType) { return *static_cast<CEffect*>(objects.CreateEffect(effectType)); }

    // Runs the command and the floor's objects in frames of 1/60 s until the command ends; the
    // seconds it took, or the limit.
    float RunToEnd(ICommand& command, float limit) {
        // The command is updated before the objects in each frame, and the frame in which it ends
        // is not counted. Finish is not called, so a test can look at the effect between the end
        // of the command and its removal.
        float time = 0;
        while (!command.Update(1.0f / 60) && time < limit) {
            objects.Update(1.0f / 60);
            time += 1.0f / 60;
        }
        return time;
    }

    FakeTextureMaker maker;
    std::unique_ptr<Talos::Graphics::TextureCache> catalogue =
        std::make_unique<Talos::Graphics::TextureCache>(
            maker, Talos::FileArchiver::MakeMemberCode(3, "missing.cat"), false);
    // Each member from here to the seam holds on to earlier ones, so their order must be kept. The
    // installed services go first when the test ends.
    EffectClasses classes;
    FakeTextures textures;
    CGameObjManager objects{classes, textures};
    EffectHost host{objects, *catalogue};
    CEffectCommandSeam seam{host};
    std::unique_ptr<ScopedCommandServices> installed;
};

TEST_F(EffectSeamTest, AHeldEffectStaysOnTheMapAfterItsClipUntilItsCommandRemovesIt) {
    CEffect& held = Make(eEffectType::HollowCrumble);
    CEffect& once = Make(eEffectType::HollowCrumble);
    CCmdPlayEffect play(&held, nullptr, true, 0, CCmdPlayEffect::kUntilClipEnds);
    CCmdPlayOneShotEffect shot(&once, 0);
    // The one-shot command is done after this single update. From here on only the object
    // manager's updates in RunToEnd carry its effect to its end.
    EXPECT_TRUE(shot.Update(0));

    // The tolerance of 0.05 s is three frames of 1/60 s.
    EXPECT_NEAR(RunToEnd(play, 2), CEffect::GetDuration(eEffectType::HollowCrumble), 0.05f);
    EXPECT_FALSE(held.RemovesWhenFinished());
    EXPECT_TRUE(objects.GetObjects(eGameObjType::Effect).Contains(&held));
    // The held effect stays on its last picture; frames count from 0, hence the - 1.
    EXPECT_EQ(held.CurrentFrame(), FindEffectRow(eEffectType::HollowCrumble)->FrameCount() - 1);
    // The one-shot effect left by itself.
    EXPECT_TRUE(objects.GetGraveyard().Contains(&once));

    play.Finish();
    EXPECT_TRUE(objects.GetGraveyard().Contains(&held));
    EXPECT_TRUE(objects.GetObjects(eGameObjType::Effect).IsEmpty());
}

TEST_F(EffectSeamTest, FrameRangesTakeTheRateOfTheEffectsRow) {
    struct Case {
        int type, first, last;
        float fps;
    };
    // The second row is given backwards: it must start at frame 20 and last 30 frames, which at 60
    // per second is 0.5 s.
    const Case cases[] = {
        {eEffectType::HollowCrumble, 2, 6, 20},
        {eEffectType::aura_blue, 50, 20, 60},
        {eEffectType::Effect_LvUpSmoke, 0, 15, 30},
    };
    for (const Case& c : cases) {
        CEffect& effect = Make(c.type);
        EXPECT_EQ(seam.FramesPerSecond(effect), c.fps) << c.type;
        CCmdPlayEffectRange range(c.first, c.last, &effect, 0);
        // An update of no time already starts the range, because its delay is 0, and puts the
        // effect on the lower frame.
        EXPECT_FALSE(range.Update(0)) << c.type;
        EXPECT_EQ(effect.CurrentFrame(), std::min(c.first, c.last)) << c.type;
        const float length = std::abs(c.last - c.first) / c.fps;
        // The two steps add up to 1.02 of the length. Stopping just short of the end and then
        // stepping past it keeps float rounding from deciding the result.
        EXPECT_FALSE(range.Update(length * 0.98f)) << c.type;
        EXPECT_TRUE(range.Update(length * 0.04f)) << c.type;
    }
}

TEST_F(EffectSeamTest, AnEffectOutsideTheTableHasNoRateAndStillLeaves) {
    CEffect& unknown = Make(-3);
    EXPECT_EQ(seam.FramesPerSecond(unknown), 0);
    // With a rate of 0 the time of frame 10 is answered as 0, not as a division by zero.
    EXPECT_EQ(EffectFrameTime(&unknown, 10), 0);
    seam.Remove(unknown);
    EXPECT_TRUE(objects.GetGraveyard().Contains(&unknown));
}

}  // namespace
