/*
 * Builds the earth serpent's presentation as timed commands and answers when it ends; the hits are
 * not handled here. The base class calls AppendScene for a shown spell and times the hits from the
 * returned value. Each time is an offset from t, so the scene can start anywhere in a command
 * list. The serpent rises and grows until t + 3.1, the slashes begin just after, and the dark
 * cover lies under both until the end.
 */
#include "rules/attacks/spell/SpellAttacks.h"

#include "actor/ActorWorld.h"
#include "command/EffectCommands.h"
#include "command/TweenCommands.h"

namespace {

constexpr int kCover = 275;
constexpr int kBackdrop = 311;
constexpr int kSerpent = 312;
constexpr int kSmoke = 313;
constexpr int kEye = 314;
constexpr int kSlash = 232;
constexpr int kHissSound = 204;
constexpr int kSlashSound = 205;
constexpr float kSlashSoundTimes[] = {3.2000003f, 3.3666668f, 3.6333334f, 3.8333335f};
constexpr float kHalfWidth = 640;
constexpr float kHalfHeight = 360;

}  // namespace

float CEarthSerpentMethod::AppendScene(float t) {
    Talos::Random::ITalosRandomGenerator& random = GetActorWorld().GetRandom();
    const auto [ux, uy] = UserPixel();
    AppendSound(kHissSound, t + 0.033333335f);
    IGameObj* cover = NewEffect(kCover, ux, uy);
    if (cover != nullptr) {
        // NewEffect gives both axes one scale, so this uneven stretch has to come after it.
        cover->SetScale(25.5f, 17.5f);
        cover->SetTint(0, 0, 0);
        cover->SetAlpha(0);
        cover->SetPriority(eGameObjPriority::Screen);
        AppendEffect(cover, t + 0.53f, t + 4.666667f);
        Append(new CCmdSetAlpha(cover, 0, 160, t + 0.53f, t + 0.9f));
        Append(new CCmdSetAlpha(cover, 160, 0, t + 4.166667f, t + 4.666667f));
    }
    if (IGameObj* backdrop = NewEffect(kBackdrop, ux, uy, 10)) {
        backdrop->SetPriority(eGameObjPriority::Screen);
        AppendEffect(backdrop, t + 0.53f, t + 3.1f);
        Append(new CCmdSetAlpha(backdrop, 0, 255, t + 0.53f, t + 1.0f));
    }
    if (IGameObj* serpent = NewEffect(kSerpent, ux, uy + 300, 0.5f)) {
        serpent->SetPriority(eGameObjPriority::Screen);
        AppendEffect(serpent, t + 0.8f, t + 3.1f);
        // Larger y is lower on the map, so the serpent climbs 300 pixels and reaches the user at t
        // + 2.0, when the growth and the turn begin.
        Append(new CCmdMoveLocation(serpent, {ux, uy + 300}, {ux, uy}, t + 0.8f, t + 2.0f, 3));
        Append(new CCmdScaling(serpent, {0.5f, 0.5f}, {20, 20}, t + 2.0f, t + 3.1f, 2));
        Append(new CCmdRotation(serpent, 0, 1.5f, t + 2.0f, t + 3.1f, 2));
    }
    if (IGameObj* smoke = NewEffect(kSmoke, ux, uy, 4)) {
        smoke->SetPriority(eGameObjPriority::Screen);
        AppendEffect(smoke, t + 1.2f, t + 3.1f);
        Append(new CCmdSetAlpha(smoke, 255, 0, t + 2.4f, t + 3.1f));
    }
    if (IGameObj* eye = NewEffect(kEye, ux, uy - 80, 3)) {
        eye->SetPriority(eGameObjPriority::Screen);
        AppendEffect(eye, t + 2.0f, t + 3.1f);
    }
    const int slashes = random.NextInt(15, 25);
    for (int i = 0; i < slashes; ++i) {
        // Slashes stay 35 pixels inside a 1280 by 720 area around the user: x from ux - 605 to ux
        // + 605, y from uy - 325 to uy + 325. The attack decisions draw from the same generator,
        // so one draw more or less here shifts their later rolls.
        const float x = ux - kHalfWidth + static_cast<float>(random.NextInt(35, 1245));
        const float y = uy - kHalfHeight + static_cast<float>(random.NextInt(35, 685));
        const float angle = random.NextFloat(0, 6.108652f);
        const float scale = random.NextFloat(5, 5.5f);
        const float start = random.NextFloat(t + 3.1333334f, t + 3.8666668f);
        if (IGameObj* slash = NewEffect(kSlash, x, y, scale)) {
            slash->SetRotation(angle);
            slash->SetPriority(eGameObjPriority::Screen);
            Append(new CCmdPlayOneShotEffect(slash, start));
        }
    }
    for (float at : kSlashSoundTimes) {
        AppendSound(kSlashSound, t + at);
    }
    return t + 4.666667f;
}
