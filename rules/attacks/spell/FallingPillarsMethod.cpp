/*
 * Schedules three pillars that drop around the user, with a camera shake and a red fade. At each
 * landing time the falling effect gives way to the standing pillar, the burn and the landing
 * sound. The base class times the hits from the returned end, t + 1.4.
 */
#include "rules/attacks/spell/SpellAttacks.h"

#include "command/EffectCommands.h"
#include "command/FadeCommand.h"
#include "command/TweenCommands.h"

namespace {

constexpr int kFalling = 237;
constexpr int kPillar = 238;
constexpr int kBurn = 239;
constexpr int kFallSound = 23;
constexpr int kLandSound = 18;
constexpr float kFallTime = 0.4f;
constexpr float kDrop = 700;
constexpr std::uint32_t kRed = 0xffff0000U;
constexpr int kScreenDraw = 3;

struct Pillar {
    float start;
    float dx;
    float dy;
};
// The rows are not in time order: the third starts at 0 and lands at 0.4, the first lands last, at
// about 0.667. The shake and the red fade-out at t + 0.4 match that earliest landing, so a change
// to the third row's start must move them too.
constexpr Pillar kPillars[] = {
    {0.26666668f, -27.6f, 36.9f}, {0.13333334f, 362.4f, -130.1f}, {0.0f, -463.6f, -103.1f}};

}  // namespace

float CFallingPillarsMethod::AppendScene(float t) {
    const auto [ux, uy] = UserPixel();
    AppendShake(80, 1.3f, 12, t + 0.4f);
    for (const Pillar& pillar : kPillars) {
        const float start = t + pillar.start;
        const float landing = start + kFallTime;
        const Point2f ground{ux + pillar.dx, uy + pillar.dy};
        if (IGameObj* falling = NewEffect(kFalling, ground[0], ground[1] - kDrop, 2)) {
            AppendEffect(falling, start, landing);
            Append(new CCmdMoveLocation(falling, {ground[0], ground[1] - kDrop}, ground, start, landing, 2));
        }
        AppendSound(kFallSound, start);
        AppendEffect(NewEffect(kPillar, ground[0], ground[1], 2), landing, t + 1.4f);
        AppendEffect(NewEffect(kBurn, ground[0], ground[1], 3), landing, CCmdPlayEffect::kUntilClipEnds);
        AppendSound(kLandSound, landing);
    }
    Append(new CCmdFade(t + 0.4f, 0.1f, CCmdFade::FadeOut, kScreenDraw, false, kRed));
    Append(new CCmdFade(t + 0.93333338f, 0.366f, CCmdFade::FadeIn, kScreenDraw, false, kRed));
    return t + 1.4f;
}
