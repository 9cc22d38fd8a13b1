/*
 * Strikes the victim's body with damage, a condition or a move to another room. For a seen victim
 * a scene is queued first, and conditions get a delay that lets the picture lead; unseen, that
 * delay is 0, and the sleep trap bypasses the command list altogether. Fire returns false only on
 * paths that leave the command list untouched. The traps remove themselves once the harm is dealt
 * with, except the warp trap, which stays in place.
 */
#include "rules/items/trap/BodyTraps.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CommandController.h"
#include "command/TweenCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/effects/OtherRoom.h"
#include "rules/items/trap/TrapScene.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"
#include "world/DungeonCamera.h"

namespace {

constexpr int kOpeningSound = 40;
constexpr int kBindTurns = 10;

// A splash of drink, mirrored and tilted, pinned near its top left corner.
void Splash(TrapScene& scene, float dx, float dy, float rotation) {
    if (IGameObj* splash = scene.OneShot("Trap_deisui_osake_128", dx, dy, 1, 0.4667f)) {
        splash->SetScale(-1, 1);
        splash->SetRotation(rotation);
        splash->SetAnchor(0.4046875f, 0.03125f);
    }
}

// The visitor falls from the top edge of the screen onto the victim's cell within 0.2 s.
void DropVisitor(CCommandController& commands, TrapScene& scene, const CActor& victim) {
    const CDungeonCamera* camera = GetTrapWorld().Camera();
    // Without a camera the fall starts at map height 0.
    const float top = camera != nullptr ? camera->GetViewRect().top : 0;
    const TaPoint cell = victim.GetCellPosition();
    // The landing point lies 130 above the cell's top edge: cell (3, 4) gives (350, 270).
    const std::array<float, 2> landing{cell.x * 100.0f + 50, cell.y * 100.0f - 130};
    const auto& at = victim.GetPixelPosition();
    // Shown takes offsets from the victim, so the victim's pixel position is subtracted here,
    // while the move below works in map positions. The picture stays until 0.4, so it rests for
    // 0.2 s after landing.
    IGameObj* visitor = scene.Shown("Trap_turubeotoshi_sd_170", landing[0] - at[0], top - at[1], 1, 0, 0.4f);
    if (visitor != nullptr) {
        commands.Append(new CCmdMoveLocation(visitor, {landing[0], top}, landing, 0, 0.2f, 0));
    }
}

}  // namespace

bool CFallingTrap::Fire(CCommandController& commands, CActor& victim) {
    if (TrapScene::IsSeen(victim)) {
        TrapScene scene(commands, victim);
        scene.Sound(kOpeningSound, 0);
        DropVisitor(commands, scene, victim);
        scene.Sound(eSEType::SE0124, 0);
        const auto [hitX, hitY] = scene.InCell(50, -50);
        scene.Shown("Trap_turubeotoshi_hit_256x128", hitX, hitY, 1, 0.2f, 0.4667f);
        const auto [strikeX, strikeY] = scene.InCell(50, 30);
        scene.OneShot("hit_strike", strikeX, strikeY, 1.5f, 0);
    }
    // The draw and the strike stand outside the sight test, so an unseen victim is struck just the
    // same.
    const int power = GetActorWorld().GetRandom().NextInt(5, 10);
    ApplyStrikeDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), power, 0);
    QueueRemoval(commands);
    return true;
}

bool CDrunkenTrap::Fire(CCommandController& commands, CActor& victim) {
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = 1.9333f;
        TrapScene scene(commands, victim);
        scene.Open();
        scene.Sound(eSEType::SE0123, 0.0333f);
        scene.Sound(eSEType::SE0126, 0.4667f);
        scene.Sound(eSEType::SE0123, 1.9667f);
        scene.Shown("Trap_deisui_hoskel_170", 99, -220, 1, 0.2333f, 2.0667f);
        Splash(scene, 64.4f, -184.7f, 0.8325f);
        Splash(scene, 88.4f, -186.7f, 0.5690f);
        scene.OneShot("TrapInOut", 99, -220, 1.8f, 0.0333f);
        scene.OneShot("TrapInOut", 99, -220, 1.8f, delay);
    }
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
        IGameObj* avenil = scene.Shown("Trap_torabasami_avenil_170", 177, -196, 1, 0.2333f, delay);
        scene.Hold(avenil, 0, 0.2333f);
        scene.Release(avenil, 0.5333f);
        scene.Hold(avenil, 0.55f, 1.1f);
        // The blade appears at 1.0, freezes at its own time 0.1 from 1.1 on, and is let go at
        // 1.8667, the same moment the bind condition is due.
        IGameObj* blade = scene.Shown("Trap_torabasami_blade_128", 0, -65, 1.2f, 1.0f, 2.0f);
        scene.Hold(blade, 0.1f, 1.1f);
        scene.Release(blade, delay);
        scene.OneShot("TrapInOut", 177, -196, 1.8f, 0);
        scene.OneShot("TrapInOut", 177, -196, 1.8f, 1.6667f);
        scene.Sound(eSEType::SE0123, 0);
        scene.Sound(eSEType::SE0142, 1.0f);
        scene.Sound(eSEType::SE0610, 1.0333f);
        scene.Sound(eSEType::SE0123, 1.6667f);
        scene.Close(delay);
    }
    // Unlike Sleep and Drunk, which pass -1 here, Bind passes its own length of ten turns.
    ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), eConditionType::Bind,
                            kBindTurns, delay, false, false);
    QueueRemoval(commands);
    return true;
}

bool CSleepTrap::Fire(CCommandController& commands, CActor& victim) {
    if (!TrapScene::IsSeen(victim)) {
        // Unseen, everything happens at once and nothing is presented.
        ApplyDamageAndLog(nullptr, &victim, kTrapHitKind, AttackId(), eConditionType::Sleep, -1, false);
        // The trap goes at once, and false is returned with no command left waiting to remove it
        // later.
        RemoveNow();
        return false;
    }
    constexpr float kDelay = 1.85f;
    TrapScene scene(commands, victim);
    scene.Open();
    IGameObj* amsel = scene.Shown("Trap_AmselWhite", 160, -170, 1, 0.3f, 1.4f);
    scene.Flicker(amsel, 0.2f, 0.5f, 0.05f, 18);
    scene.OneShot("TrapInOut", 160, -170, 1.8f, 0);
    scene.OneShot("TrapInOut", 160, -170, 1.8f, 1.2f);
    scene.Sound(eSEType::SE0123, 0);
    scene.Sound(eSEType::SE0123, 1.2f);
    // Turns the screen point (640, 360) into the offset that OneShot expects, so the picture sits
    // there wherever the victim stands.
    const auto [centreX, centreY] = scene.OnScreen(640, 360);
    scene.OneShot("baksui", centreX, centreY, 8.0f, 0.5f);
    scene.Sound(eSEType::SE0608, 0.5f);
    scene.Close(kDelay);
    ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), eConditionType::Sleep, -1,
                            kDelay, false, false);
    QueueRemoval(commands);
    return true;
}

bool CWarpTrap::InitFromCatalogue() {
    // Marked as found as soon as it is set up, with no need for a first victim.
    SetFound(true);
    return true;
}

bool CWarpTrap::Fire(CCommandController& commands, CActor& victim) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return false;
    }
    // The landing is chosen before anything is shown, so a floor with no cell to offer gives only
    // the message and no scene.
    const std::optional<TaPoint> landing = PickOtherRoomCell(*map, victim);
    if (!landing) {
        PushNothingMessage(commands, 0);
        return true;
    }
    if (TrapScene::IsSeen(victim)) {
        TrapScene scene(commands, victim);
        scene.Open();
        const auto [windX, windY] = scene.InCell(50, 5);
        scene.Shown("allwind", windX, windY, 5.0f, 0, 0.5333f);
        const auto [darkX, darkY] = scene.InCell(50, 0);
        scene.Shown("Blackwind", darkX, darkY, 2.0f, 0, 0.5333f);
        scene.Sound(eSEType::SE0117, 0);
        scene.Close(0.5333f);
    }
    // The sight test and the scene both read the victim, so they have to run before it is moved.
    GetTrapWorld().Warp(victim, *landing);
    // The warp trap stays where it is and fires at every step.
    return true;
}
