/*
 * Each trap here plays a picture if the victim is seen, then queues one change of state and its
 * own removal. PresentIfSeen links the two halves: it runs the trap's picture lambda between a
 * common opening and closing and returns the time at which the effect should land, or 0 for an
 * unseen victim. Hunger and poison change numbers through callbacks on the victim and write their
 * own loss lines. Conditions go through HitWithCondition, which the confusion and slow traps use
 * for everyone and the hunger trap for victims who are not players.
 */
#include "rules/items/trap/StatusTraps.h"

#include <array>
#include <string>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/trap/TrapScene.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

// Used both for the subtraction and for the number in the message, so the two cannot drift apart.
constexpr int kHungerLoss = 10;
constexpr int kGroundPriority = 0;

using K = TweenKey;

// The veil over the whole screen: centred on the 1280 x 720 view at scale 5.3, fading in to 0.75
// and out again.
constexpr TweenKey kSlowVeil[] = {
    {K::X, K::Constant, 640},
    {K::Y, K::Constant, 360},
    {K::ScaleX, K::Constant, 5.3f},
    {K::ScaleY, K::Constant, 5.3f},
    {K::Rotation, K::Constant, 0},
    {K::Alpha, K::Constant, 0},
    {K::Alpha, K::Linear, 0.75f, 0, 0.0333f, 0.5333f},
    {K::Alpha, K::Linear, -0.75f, 0, 1.7333f, 2.1333f},
};

// The offsets and scale go to OneShot; the rotation is set on the sprite afterwards, since that
// call does not take one.
struct Clock {
    float dx;
    float dy;
    float scale;
    float rotation;
};
constexpr Clock kSlowClocks[] = {
    {0, -75, 8, 0},           {425, 117, 5, -0.2722f}, {-489, -162, 3, 0.4333f},
    {-504, 201, 2, -0.9444f}, {515, -378, 2, 0.5778f},
};

// A confusion star rising from 304 below the victim's point and coming down to 85 above it, on
// its side of the victim.
std::array<TweenKey, 8> StarArc(float side) {
    // Constant keys set the starting values and the later keys add to them: y starts at 304, the
    // rise of -542.2 brings it to -238.2, and the fall of 153.2 ends at -85. The side offset stays
    // fixed throughout.
    return {{{K::X, K::Constant, side},
             {K::Y, K::Constant, 304},
             {K::ScaleX, K::Constant, 2},
             {K::ScaleY, K::Constant, 2},
             {K::Rotation, K::Constant, 0},
             {K::Alpha, K::Constant, 1},
             {K::Y, K::EaseIn, -542.2f, 0, 0, 0.2333f},
             {K::Y, K::Linear, 153.2f, 0, 0.2333f, 0.3667f}}};
}

// Colours only the amount. The same wording serves fullness and power, with the caller naming what
// was lost.
std::string LossLine(const CActor& victim, const char* what, int amount) {
    return std::string(victim.GetDisplayName()) + "は" + what + "が<color = 255, 130, 140>" +
           std::to_string(amount) + "</color>さがった！";
}

// The condition hit of a status trap: no attacker, the trap's damage kind and the attack id.
void HitWithCondition(CCommandController& commands, CActor& victim, int attackId, int condition,
                      float delay) {
    constexpr int kTrapHitKind = 11;
    ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, attackId, condition, -1, delay, false,
                            false);
}

// The trap's picture between the common opening and the victim's idle pose at the length, when the
// player sees the victim; the time the trap's effect lands (at once when unseen).
template <typename Picture>
float PresentIfSeen(CCommandController& commands, CActor& victim, float length, Picture picture) {
    // The picture is not run at all for an unseen victim, so nothing that must happen in every
    // case may be put into it.
    if (!TrapScene::IsSeen(victim)) {
        return 0;
    }
    TrapScene scene(commands, victim);
    scene.Open();
    picture(scene);
    scene.Close(length);
    // The effect is timed to the same moment as the closing, so changing the length moves both.
    return length;
}

}  // namespace

// A player loses fullness; anybody else has none to lose here and is given the Debility condition
// instead.
bool CHungerTrap::Fire(CCommandController& commands, CActor& victim) {
    const float delay = PresentIfSeen(commands, victim, 2.1f, [](TrapScene& scene) {
        scene.CutInPuff(160, -170, 0);
        scene.OneShot("Trap_emptiness", 160, -170, 1, 0.2f);
        scene.Sound(20, 0.2f);
        scene.CutInPuff(160, -170, 1.5667f);
    });
    if (victim.GetStatus().category == eActorCategory::Player) {
        // Worked out when the trap fires and passed as a finished value: a fullness of 50 is set
        // to 40 when the delay has passed.
        const int left = victim.GetStatus().fullness - kHungerLoss;
        commands.Append(new CCmdCallFunction(
            RunnableMethod<CActor, int>::Create(&victim, &CActor::SetFullness, left), delay));
        // The line names the full loss even when less was left.
        commands.Append(new CCmdLogMessage(LossLine(victim, "まんぷく", kHungerLoss), delay, false));
    } else {
        HitWithCondition(commands, victim, AttackId(), eConditionType::Debility, delay);
    }
    QueueRemoval(commands);
    return true;
}

// Three outcomes, tested in this order: certain monsters gain a level, some victims are
// unaffected, and the rest lose one point of power.
bool CPoisonTrap::Fire(CCommandController& commands, CActor& victim) {
    const float delay = PresentIfSeen(commands, victim, 1.9333f, [](TrapScene& scene) {
        scene.CutInPuff(160, -170, 0);
        IGameObj* bottle = scene.Shown("Trap_doku_sd_170", 160, -170, 1, 0.2f, 1.5667f);
        scene.Hold(bottle, 0, 0.2f);
        scene.Release(bottle, 0.4f);
        scene.Hold(bottle, 0.5333f, 0.9f);
        scene.OneShot("Trap_doku_128", 173, -149, 1.2f, 0.7333f);
        scene.OneShot("Curse", 0, -65, 1.8f, 0.8f);
        scene.Sound(21, 0.8f);
        scene.CutInPuff(160, -170, 1.4f);
    });
    const ActorStatus& status = victim.GetStatus();
    // Only these two types thrive on poison, and not as a boss or while silenced; in those cases
    // they are treated like any other victim.
    const bool thrives = (status.type == eActorType::Pollika || status.type == eActorType::Lothra) &&
                         status.category != eActorCategory::Boss &&
                         !victim.HasCondition(eConditionType::Silence);
    if (thrives) {
        commands.Append(new CCmdCallFunction(
            RunnableMethod<ITrapWorld, CActor*>::Create(&GetTrapWorld(), &ITrapWorld::RaiseLevel, &victim),
            delay));
    } else if (status.power <= 1 || victim.HasOrb(SlotAll, eOrbType::Antibody) ||
               victim.HasOrb(SlotAll, eOrbType::Healthy)) {
        // Reached with power 1 or less, or with either protective orb. The trap therefore never
        // lowers power below 1: 2 becomes 1, and 1 stays.
        PushNothingMessage(commands, delay);
    } else {
        // The reduced value is computed now and passed as an argument, so the callback does not
        // depend on the status reference.
        commands.Append(new CCmdCallFunction(
            RunnableMethod<CActor, int>::Create(&victim, &CActor::SetPower, status.power - 1), delay));
        // Queued after SetPower at the same time, because the recalculation has to start from the
        // new value.
        commands.Append(
            new CCmdCallFunction(RunnableMethod<CActor>::Create(&victim, &CActor::RecalcPower), delay));
        commands.Append(new CCmdLogMessage(LossLine(victim, "ちから", 1), delay, false));
    }
    QueueRemoval(commands);
    return true;
}

// The same trap gives different conditions: Trip to a player, Confusion to anybody else.
bool CConfusionTrap::Fire(CCommandController& commands, CActor& victim) {
    const float delay = PresentIfSeen(commands, victim, 2.2f, [](TrapScene& scene) {
        scene.CutInPuff(0, -85, 0);
        IGameObj* calva = scene.Shown("Trap_genkaku_calva", 0, -85, 1, 0.2f, 1.8333f);
        scene.Hold(calva, 0, 0.2f);
        scene.Release(calva, 0.4f);
        scene.Hold(calva, 0.9667f, 1.3667f);
        // One star on each side, mirrored at 300 from the victim. The burst uses the same side and
        // height -85, where the arc ends, so it appears in the star's place.
        for (const float side : {-300.0f, 300.0f}) {
            scene.Tracked("Trap_genkaku_Staroll", scene.VictimPoint(), StarArc(side), 3, 0.5333f, 0.9333f,
                          0.5333f);
            scene.OneShot("Trap_genkaku_StarBurst", side, -85, 4, 0.9333f);
        }
        scene.Sound(173, 0.8667f);
        scene.CutInPuff(0, -85, 1.6667f);
    });
    const bool player = victim.GetStatus().category == eActorCategory::Player;
    HitWithCondition(commands, victim, AttackId(), player ? eConditionType::Trip : eConditionType::Confusion,
                     delay);
    QueueRemoval(commands);
    return true;
}

// Has no special case for players: every victim is hit with Slow, and only the picture depends on
// being seen.
bool CSlowTrap::Fire(CCommandController& commands, CActor& victim) {
    const float delay = PresentIfSeen(commands, victim, 2.5333f, [](TrapScene& scene) {
        scene.CutInPuff(160, -170, 0);
        scene.Sound(166, 0.0333f);
        // Placed from the screen origin, not from the victim, because the veil's keys hold
        // absolute screen coordinates.
        scene.Tracked("Trap_Slow_all", TrapScene::ScreenOrigin(), kSlowVeil, kGroundPriority, 0.0333f,
                      2.1333f, 0.0333f);
        for (const Clock& clock : kSlowClocks) {
            // A sprite may not be created, so the rotation is set only on one that exists.
            if (IGameObj* sprite =
                    scene.OneShot("Trap_Slow_Time_128", clock.dx, clock.dy, clock.scale, 0.0333f)) {
                sprite->SetRotation(clock.rotation);
            }
        }
        IGameObj* dorveth = scene.Shown("Trap_Slow_Dorveth_170", 169, -184, 1, 0.2f, 2.1f);
        scene.Hold(dorveth, 0, 0.2f);
        scene.Release(dorveth, 0.5333f);
        scene.Hold(dorveth, 1.2f, 1.7333f);
        scene.CutInPuff(160, -170, 2.0f);
    });
    // Comes after the picture because it needs the returned delay: 2.5333 when seen, 0 when not.
    HitWithCondition(commands, victim, AttackId(), eConditionType::Slow, delay);
    QueueRemoval(commands);
    return true;
}
