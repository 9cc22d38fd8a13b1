/*
 * Schedules eighteen stars that strike cells around the user one after another. A running time s
 * carries the sequence: each star adds its fall and a random gap, and the end is s plus a short
 * tail. The scene's length therefore varies from use to use, and the caller must take the returned
 * time rather than assume one. The user must exist, since its cell is the centre.
 */
#include "rules/attacks/spell/SpellAttacks.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/EffectCommands.h"

namespace {

constexpr int kStarCount = 18;
constexpr int kLaser = 229;
constexpr int kLanding = 235;
constexpr int kDust = 228;
constexpr int kStarSound = 18;
constexpr float kFall = 0.022223f;
constexpr float kTail = 0.6f;

// Where the stars land around the user: x from..to, y from..to, used in turn.
struct Area {
    int x0, x1, y0, y1;
};
constexpr Area kAreas[] = {{-5, -3, -2, 0}, {3, 5, 0, 2},   {2, 4, -3, -1},
                           {-1, 1, 0, 2},   {-6, -4, 0, 2}, {-2, 0, -1, 1}};

}  // namespace

float CNoonCometMethod::AppendScene(float t) {
    Talos::Random::ITalosRandomGenerator& random = GetActorWorld().GetRandom();
    const TaPoint centre = GetUser()->GetCellPosition();
    float s = t;
    for (int i = 0; i < kStarCount; ++i) {
        // Three rounds over the six areas spread the stars evenly: star 7 uses area 1, so it lands
        // 3 to 5 cells to the right. Nothing keeps two stars off the same cell.
        const Area& area = kAreas[i % std::size(kAreas)];
        const int dx = random.NextInt(area.x0, area.x1);
        const int dy = random.NextInt(area.y0, area.y1);
        const float x = static_cast<float>((centre.x + dx) * 100);
        const float y = static_cast<float>((centre.y + dy) * 100);
        if (IGameObj* laser = NewEffect(kLaser, x + 50, y + 75)) {
            // The anchor is at the beam's foot, so the stretch by 6 goes upwards and the foot
            // stays on the cell.
            laser->SetAnchor(0.5f, 1.0f);
            laser->SetScale(1, 6);
            laser->SetDrawOffset(50, 75);
            AppendEffect(laser, s, CCmdPlayEffect::kUntilClipEnds);
        }
        s += kFall;
        if (IGameObj* landing = NewEffect(kLanding, x + 50, y + 50, 2)) {
            landing->SetAnchor(0.5f, 0.85f);
            AppendEffect(landing, s, CCmdPlayEffect::kUntilClipEnds);
        }
        AppendEffect(NewEffect(kDust, x + 50, y + 50, 4), s, CCmdPlayEffect::kUntilClipEnds);
        AppendShake(20, 0.4f, random.NextInt(4, 5), s);
        AppendSound(kStarSound, s);
        s += 0.01f * static_cast<float>(random.NextInt(2, 6));
    }
    return s + kTail;
}
