/*
 * Queues lightning for two attacks: a basic strike whose impact is drawn as a bolt, and a thunder
 * that spreads three bolts over the opponents in range. ThunderAttack picks its bolts once per
 * execution as pairs of actor and time, then either applies the damage at once or queues each bolt
 * as a timed group of commands. Both attacks draw through PushThunderBolt, so a change to the
 * effect or its sound shows in both.
 */
#include "rules/character/BresselStrikes.h"

#include <span>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/EffectType.h"
#include "talos/Graphics/SpriteDraw.h"

namespace {

constexpr int kThunderSound = 154;
constexpr int kShakeSwings = 4;
constexpr int kCastClip = 8;
constexpr std::size_t kMostBolts = 3;
constexpr float kBoltGap = 0.2f;

}  // namespace

void PushThunderBolt(CAttackMethod& method, IGameObj& struck, float at) {
    CCommandController* commands = method.GetCommands();
    if (commands == nullptr) {
        return;
    }
    if (IGameObj* bolt = CreateEffectOn(struck, eEffectType::BossBressel_AttackThunder, 1, 50, 80)) {
        bolt->SetAnchor(0.5f, 0.80859375f);
        bolt->SetScale(2, 3.5f);
        if (auto* effect = dynamic_cast<CEffect*>(bolt)) {
            effect->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
        }
        commands->Append(new CCmdPlayOneShotEffect(bolt, at));
    }
    // Queued outside the effect's branch, so the thunder is heard even when no effect could be
    // made.
    commands->Append(new CCmdPlaySE(kThunderSound, at));
}

void BresselAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    // Set after the base setup, so nothing done there can override it.
    noRush = true;
}

void BresselAttack::PushImpactEffect(IGameObj* target, bool critical, float at, int) {
    if (critical) {
        Append(new CCmdShakeCamera(GetCommandServices().camera, 80, 0.36f, kShakeSwings, at, false));
    }
    if (target != nullptr) {
        PushThunderBolt(*this, *target, at);
    }
}

ThunderAttack::ThunderAttack() {
    rangeType = RangeDiamond;
    range = 3;
    useRate = 15;
}

// Gives either no bolts or exactly three. It may draw from the world's random source, so a second
// call can choose differently and the result must be kept for the whole execution.
std::vector<ThunderAttack::Bolt> ThunderAttack::ChooseBolts() {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    std::vector<CActor*> candidates;
    if (user == nullptr || map == nullptr || map->GetServices().objects == nullptr) {
        return {};
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && actor != user && actor->GetStatus().hitPoints > 0 &&
            !user->IsSameSide(*actor) && IsInRange(actor, user)) {
            candidates.push_back(actor);
        }
    }
    auto& random = GetActorWorld().GetRandom();
    switch (candidates.size()) {
        case 0:
            return {};
        case 1:
            // A lone opponent takes all three bolts, at 0, 0.2 and 0.4 seconds.
            return {{candidates[0], 0}, {candidates[0], kBoltGap}, {candidates[0], 2 * kBoltGap}};
        case 2:
            // Both are struck at 0, and the lowest bit of one random draw picks who takes the
            // third bolt at 0.2.
            return {{candidates[0], 0}, {candidates[1], 0}, {candidates[random.Next() & 1U], kBoltGap}};
        default:
            // With exactly three candidates the order does not matter, so no random number is
            // used. With five, say, the shuffle decides which three are struck.
            if (candidates.size() > kMostBolts) {
                ShuffleForward(std::span<CActor*>(candidates), random);
            }
            return {{candidates[0], 0}, {candidates[1], 0}, {candidates[2], 0}};
    }
}

void ThunderAttack::Execute() {
    CActor* user = GetUser();
    // The chosen target only sets the facing here; the bolts go to whomever ChooseBolts finds,
    // which need not include it.
    FaceTarget(user, GetTarget());
    const std::vector<Bolt> bolts = ChooseBolts();
    // Without a display or a command queue the damage is applied now, in bolt order, and the times
    // in the pairs are ignored.
    if (!IsShownFlag() || GetCommands() == nullptr) {
        for (const Bolt& bolt : bolts) {
            ApplyMethodDamageAndLog(*this, user, bolt.first, false);
        }
        return;
    }
    Append(new CCmdPlayAnim(user, kCastClip, false, 0));
    // At 0.4 seconds, the time of the latest possible bolt.
    Append(new CCmdIdleAnim(user, 2 * kBoltGap, true));
    Append(new CCmdSystemVoice(user, 0, 0, false, false));
    for (const Bolt& bolt : bolts) {
        PushBolt(bolt);
    }
}

void ThunderAttack::PushBolt(const Bolt& bolt) {
    const auto& [struck, at] = bolt;
    PushStopDashCall(struck, 0);
    ApplyMethodDamageWithCommands(*this, *GetCommands(), GetUser(), struck, at, false);
    Append(new CCmdDamageAnim(struck, false, at));
    Append(new CCmdSystemVoice(struck, 1, at, false, false));
    // The pose ends one bolt gap after the hit, which is just when a lone opponent's next bolt
    // lands and starts the damage pose again.
    Append(new CCmdIdleAnim(struck, at + kBoltGap, true));
    PushThunderBolt(*this, *struck, at);
    Append(new CCmdShakeCamera(GetCommandServices().camera, 40, 0.4f, kShakeSwings, at + 0.1f, false));
}
