/*
 * Schedules five columns of water that fall around the user, each with a splash, under a faint
 * coloured cover. Three tables share one index: the start of a column, the start of its splash and
 * its place. The returned end, t + 1.6, is when the cover has faded out, and the base class times
 * the hits from it.
 */
#include "rules/attacks/spell/SpellAttacks.h"

#include "command/EffectCommands.h"
#include "command/TweenCommands.h"

namespace {

constexpr int kCover = 275;
constexpr int kColumn = 383;
constexpr int kSplash = 384;
constexpr int kRushSound = 197;
constexpr int kWaterSound = 181;
constexpr float kColumnFall = 0.3f;
constexpr float kColumnDrop = 600;
constexpr std::uint8_t kCoverAlpha = 20;

// The loop takes its count from this table, so the splash starts and the offsets must have at
// least as many entries.
constexpr float kColumnStarts[] = {0.0f, 0.16666667f, 0.33333334f, 0.4666667f, 0.6f};
// Each splash starts 0.2 after its column, which is 0.1 before the column reaches the ground: the
// last column runs from 0.6 to 0.9, its splash starts at 0.8.
constexpr float kSplashStarts[] = {0.20000002f, 0.36666667f, 0.53333336f, 0.6666667f, 0.8000001f};
// Where each column falls, in pixels from the user.
constexpr Point2f kOffsets[] = {{-300, -40}, {220, 60}, {-80, 120}, {360, -90}, {40, -20}};

}  // namespace

float CTorrentFallMethod::AppendScene(float t) {
    const auto [ux, uy] = UserPixel();
    AppendSound(kRushSound, t);
    AppendSound(kWaterSound, t);
    if (IGameObj* cover = NewEffect(kCover, ux, uy)) {
        cover->SetScale(25.5f, 17.5f);
        cover->SetTint(30, 157, 255);
        cover->SetAlpha(0);
        cover->SetPriority(eGameObjPriority::Screen);
        AppendEffect(cover, t, t + 1.6f);
        // The cover peaks at an alpha of 20, so it only tints the scene; it holds from about 0.133
        // to 1.033, past the last column's landing.
        Append(new CCmdSetAlpha(cover, 0, kCoverAlpha, t, t + 0.13333334f));
        Append(new CCmdSetAlpha(cover, kCoverAlpha, 0, t + 1.0333334f, t + 1.6f));
    }
    for (std::size_t i = 0; i < std::size(kColumnStarts); ++i) {
        const Point2f ground{ux + kOffsets[i][0], uy + kOffsets[i][1]};
        const Point2f top{ground[0], ground[1] - kColumnDrop};
        const float start = t + kColumnStarts[i];
        if (IGameObj* column = NewEffect(kColumn, top[0], top[1], 2.5f)) {
            AppendEffect(column, start, start + kColumnFall);
            Append(new CCmdMoveLocation(column, top, ground, start, start + kColumnFall, 2));
            // The column fades over the second half of its fall and is gone when it reaches the
            // ground, where the splash has already begun.
            Append(new CCmdSetAlpha(column, 255, 0, start + kColumnFall * 0.5f, start + kColumnFall));
        }
        AppendEffect(NewEffect(kSplash, ground[0], ground[1], 2), t + kSplashStarts[i],
                     CCmdPlayEffect::kUntilClipEnds);
    }
    return t + 1.6f;
}
