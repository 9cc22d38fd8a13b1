/*
 * Fires the traps that act on the victim's body or move it by warp. Each Fire first asks TrapScene
 * whether the victim's cell is seen and queues the presentation only then, while the damage,
 * condition or warp happens either way. Where a delay is used, it moves the effect to the matching
 * moment of the presentation. The warp trap alone is not removed after firing.
 */
#include "item/kinds/trap/BodyTraps.h"

#include "action/damage/DamageBuilders.h"
#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CommandController.h"
#include "item/kinds/effects/OtherRoom.h"
#include "item/kinds/trap/TrapScene.h"
#include "item/kinds/trap/TrapWorld.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kOpeningSound = 40;
constexpr int kBindTurns = 10;

}  // namespace

bool CFallingTrap::Fire(CCommandController& commands, CActor& victim) {
    // The scene skips Open and plays only its sound, so no damage pose is queued at 0 s. The
    // sprite falls from 720 to 130 pixels above the victim in 0.4 s, and the hit sprite appears at
    // 0.2 s, while it is still falling.
    if (TrapScene::IsSeen(victim)) {
        TrapScene scene(commands, victim);
        scene.Sound(kOpeningSound, 0);
        scene.Flown("Trap_turubeotoshi_sd_170", {0, -720}, {0, -130}, {}, 0, 0.4f);
        scene.Shown("Trap_turubeotoshi_hit_256x128", 0, -50, 1, 0.2f, 0.4667f);
        scene.OneShot("hit_strike", 0, 30, 1.5f, 0);
    }
    // The power is drawn outside the seen branch, so an unseen firing uses the random generator
    // just as a seen one does.
    const int power = GetActorWorld().GetRandom().NextInt(5, 10);
    ApplyStrikeDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), power, 0);
    QueueRemoval(commands);
    return true;
}

bool CDrunkenTrap::Fire(CCommandController& commands, CActor& victim) {
    // Stays 0 for an unseen victim, so the condition does not wait for a presentation that never
    // plays. When seen, it becomes 1.9333 s, the time of the second TrapInOut puff.
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = 1.9333f;
        TrapScene scene(commands, victim);
        scene.Open();
        scene.Sound(eSEType::SE0123, 0.0333f);
        scene.Sound(eSEType::SE0123, 1.9667f);
        scene.Shown("Trap_deisui_hoskel_170", 99, -220, 1, 0.2333f, 2.0667f);
        scene.OneShot("Trap_deisui_osake_128", 64.4f, -184.7f, 1, 0.4667f);
        scene.OneShot("Trap_deisui_osake_128", 88.4f, -186.7f, 1, 0.4667f);
        scene.OneShot("TrapInOut", 99, -220, 1.8f, 0.0333f);
        scene.OneShot("TrapInOut", 99, -220, 1.8f, delay);
    }
    // The −1 stands where CLegHoldTrap passes its kBindTurns of 10, so no turn count is chosen
    // here.
    ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), eConditionType::Drunk, -1,
                            delay, false, false);
    QueueRemoval(commands);
    return true;
}

bool CLegHoldTrap::Fire(CCommandController& commands, CActor& victim) {
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = 1.8667f;
        TrapScene scene(commands, victim);
        scene.Open();
        scene.Shown("Trap_torabasami_avenil_170", 177, -196, 1, 0.2333f, delay);
        scene.Shown("Trap_torabasami_blade_128", 0, -65, 1.2f, 1.0f, 2.0f);
        scene.OneShot("TrapInOut", 177, -196, 1.8f, 0);
        scene.OneShot("TrapInOut", 177, -196, 1.8f, 1.6667f);
        scene.Sound(eSEType::SE0123, 0);
        scene.Sound(eSEType::SE0142, 1.0f);
        scene.Sound(eSEType::SE0610, 1.0333f);
        scene.Sound(eSEType::SE0123, 1.6667f);
        // The idle pose and the Bind condition share this delay; the blade sprite stays until 2.0
        // s, slightly longer than both.
        scene.Close(delay);
    }
    ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), eConditionType::Bind,
                            kBindTurns, delay, false, false);
    QueueRemoval(commands);
    return true;
}

bool CSleepTrap::Fire(CCommandController& commands, CActor& victim) {
    // This branch leaves the command queue untouched: the condition is applied directly, the trap
    // is removed at once and the result is false. The seen path queues both and returns true.
    if (!TrapScene::IsSeen(victim)) {
        // Unseen, everything happens at once and nothing is presented.
        ApplyDamageAndLog(nullptr, &victim, kTrapHitKind, AttackId(), eConditionType::Sleep, -1, false);
        RemoveNow();
        return false;
    }
    constexpr float kDelay = 1.85f;
    TrapScene scene(commands, victim);
    scene.Open();
    scene.Shown("Trap_AmselWhite", 160, -170, 1, 0.3f, 1.4f);
    scene.OneShot("TrapInOut", 160, -170, 1.8f, 0);
    scene.OneShot("TrapInOut", 160, -170, 1.8f, 1.2f);
    scene.Sound(eSEType::SE0123, 0);
    scene.Sound(eSEType::SE0123, 1.2f);
    scene.OneShot("baksui", 0, -85, 8.0f, 0.5f);
    scene.Sound(eSEType::SE0608, 0.5f);
    scene.Close(kDelay);
    ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), eConditionType::Sleep, -1,
                            kDelay, false, false);
    QueueRemoval(commands);
    return true;
}

// A warp trap starts out found, before anything has stepped on it.
bool CWarpTrap::InitFromCatalogue() {
    SetFound(true);
    return true;
}

bool CWarpTrap::Fire(CCommandController& commands, CActor& victim) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return false;
    }
    // The landing cell is chosen before the scene is built, so no wind plays when there is nowhere
    // to go; the victim then gets only the nothing message.
    const std::optional<TaPoint> landing = PickOtherRoomCell(*map, victim);
    if (!landing) {
        PushNothingMessage(commands, 0);
        return true;
    }
    if (TrapScene::IsSeen(victim)) {
        TrapScene scene(commands, victim);
        scene.Open();
        scene.Shown("allwind", 0, -45, 5.0f, 0, 0.5333f);
        scene.Shown("Blackwind", 0, -50, 2.0f, 0, 0.5333f);
        scene.Close(0.5333f);
    }
    GetTrapWorld().Warp(victim, *landing);
    // The warp trap stays where it is and fires at every step.
    return true;
}
