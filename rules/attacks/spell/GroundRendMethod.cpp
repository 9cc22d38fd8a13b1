/*
 * Schedules the sword's flight, the burst and the quake at the user's cell, with the log lines
 * that tell of them. The user must exist, because its name goes into the first line; ExecuteShown
 * checks this before it calls AppendScene.
 */
#include "rules/attacks/spell/SpellAttacks.h"

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/EffectCommands.h"
#include "command/TweenCommands.h"

namespace {

constexpr int kSword = 219;
constexpr int kBurst = 214;
constexpr int kTrigger = 220;
constexpr int kQuake = 45;
constexpr int kCrumble = 90;
constexpr int kThrowSound = 164;
constexpr int kQuakeSound = 165;
constexpr int kFrozenFrame = 3;
constexpr float kRise = 500;

}  // namespace

float CGroundRendMethod::AppendScene(float t) {
    const auto [x, y] = UserPixel();
    AppendLine(Format("%sは紅天の剣を天高く放った！", NameOf(*GetUser())), t);
    if (IGameObj* sword = NewEffect(kSword, x, y)) {
        AppendEffect(sword, t, t + 0.4f);
        Append(new CCmdMoveLocation(sword, {x, y}, {x, y - kRise}, t, t + 0.4f, 2));
    }
    AppendSound(kThrowSound, t);
    AppendLine("天を舞う紅天の剣が巨大化し深く大地に突き立った！", t + 0.4f);
    AppendLine("未曾有の激震が大地を襲う！", t + 0.4f);
    AppendEffect(NewEffect(kTrigger, x, y, 2), t + 0.5f, CCmdPlayEffect::kUntilClipEnds);
    AppendEffect(NewEffect(kBurst, x, y, 8), t + 0.6f, CCmdPlayEffect::kUntilClipEnds);
    AppendSound(kQuakeSound, t + 0.6f);
    if (IGameObj* quake = NewEffect(kQuake, x, y, 6)) {
        // The quake stands on one frame from t + 0.6 to t + 1.3. The crumble then starts at the
        // same place and scale, so it takes over from the still picture without a jump.
        Append(new CCmdPlayEffectPause(quake, t + 0.6f, t + 1.3f, kFrozenFrame));
    }
    AppendShake(300, 0.6f, 5, t + 0.6f);
    AppendEffect(NewEffect(kCrumble, x, y, 6), t + 1.3f, CCmdPlayEffect::kUntilClipEnds);
    return t + 1.4333334f;
}
