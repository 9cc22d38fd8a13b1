/*
 * Decides what happens when a blast, blow or pitfall trap goes off under a victim. Each Fire first
 * tests whether the victim can be moved at all and, if not, returns through NothingHappens without
 * reaching QueueRemoval. Otherwise a visible victim gets a timed scene built from commands on the
 * controller, while an unseen one gets the result without it. The blast picks its landing cell
 * before the scene starts and hands it to LandAt, which makes the move in the middle of the
 * presentation.
 */
#include "rules/items/trap/DisplacementTraps.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/ShakeCommands.h"
#include "command/WaitCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/effects/OtherRoom.h"
#include "rules/items/trap/TrapScene.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr float kLandingTime = 2.2f;
constexpr float kLandedTime = 2.2667f;
constexpr float kPitfallDelay = 2.4333f;
constexpr int kGroundPriority = 0;

using K = TweenKey;

// The blast's wind over the victim: scale 5.3 at (0, -75), fading in and out.
constexpr TweenKey kBlastWind[] = {
    {K::X, K::Constant, 0},         {K::Y, K::Constant, -75},
    {K::ScaleX, K::Constant, 5.3f}, {K::ScaleY, K::Constant, 5.3f},
    {K::Rotation, K::Constant, 0},  {K::Alpha, K::Constant, 0},
    {K::Alpha, K::Linear, 1, 0, 0.9f, 1.0667f},
    {K::Alpha, K::Linear, -1, 0, 2.2f, 2.3f},
};

bool IsPlayer(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player;
}

// The shield's Heavy or the amulet's WeightUp keeps the victim in place.
bool IsAnchored(const CActor& victim) {
    return victim.HasOrb(SlotShield, eOrbType::Heavy) || victim.HasOrb(SlotAmulet, eOrbType::WeightUp);
}

// One wind effect as offsets from the victim, with its times in seconds. The strike at hit comes
// before the flight ends: 0.2333 against 0.3667 for facing 0.
struct WindFlight {
    float fromX, fromY, toX, toY, scaleX, rotation, end, hit;
};

// The wind of the blow trap by the victim's facing.
constexpr WindFlight kWinds[8] = {
    {0, -530, 0, 403, 1.328125f, 0.5f, 0.3667f, 0.2333f},
    {725, -530, -725, 360, -1.328125f, -0.25f, 0.6333f, 0.3667f},
    {725, -85, -852, -85, -1.328125f, 0, 0.6f, 0.3333f},
    {725, 360, -725, -530, -1.328125f, 0.25f, 0.6333f, 0.3667f},
    {0, 360, 0, -573, 1.328125f, -0.5f, 0.3667f, 0.2333f},
    {-725, 360, 725, -530, 1.328125f, -0.25f, 0.6333f, 0.3667f},
    {-725, -85, 852, -85, 1.328125f, 0, 0.6f, 0.3333f},
    {-725, -530, 725, 360, 1.328125f, 0.25f, 0.6333f, 0.3667f},
};

}  // namespace

// Returns false only when there is no map; a victim that stays put still counts as a fired trap
// and returns true.
bool CBlastTrap::Fire(CCommandController& commands, CActor& victim) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return false;
    }
    // An anchored victim and a failed search for a cell both give an empty landing, so one test
    // below handles the two.
    const std::optional<TaPoint> landing =
        IsAnchored(victim) ? std::nullopt : PickOtherRoomCell(*map, victim);
    if (!landing) {
        NothingHappens(commands, victim);
        return true;
    }
    // Only a visible player gets the spin. Other victims, and a player out of sight, are warped
    // straight away through the trap world.
    if (IsPlayer(victim) && TrapScene::IsSeen(victim)) {
        PresentSpin(commands, victim, *landing);
    } else {
        GetTrapWorld().Warp(victim, *landing);
    }
    QueueRemoval(commands);
    return true;
}

void CBlastTrap::PresentSpin(CCommandController& commands, CActor& victim, TaPoint landing) {
    TrapScene scene(commands, victim);
    scene.Open();
    scene.CutInPuff(160, -170, 0);
    scene.CutInPuff(160, -170, 1.6333f);
    IGameObj* minte = scene.Shown("Trap_Topuu_minte_170", 131, -196, 1, 0.1667f, 1.0333f);
    scene.Hold(minte, 0, 0.1667f);
    scene.Release(minte, 0.3333f);
    // The looping picture starts at 1.0 s, while the first one lasts until 1.0333 s, so the short
    // overlap leaves no gap between them.
    scene.Shown("Trap_Topuu_minte_170_loop", 131, -196, 1, 1.0f, 1.8f);
    scene.Tracked("Trap_Topuu_wind", scene.VictimPoint(), kBlastWind, kGroundPriority, 0.9f, 2.3f, 0);
    scene.Sound(51, 0.7667f);
    scene.Sound(22, 0.9333f);
    // The spin: one turn of the eight hurt poses every 8 / 30 s.
    for (int frame = 30; frame <= 67; ++frame) {
        // Frames 30 to 67 give times from 1.0 s to 2.2333 s. The first pose is 16 + 30 % 8 = 22
        // and the last is 16 + 67 % 8 = 19, which ends just before the landing pose at 2.2667 s.
        commands.Append(new CCmdPlayAnim(&victim, 16 + frame % 8, false, static_cast<float>(frame) / 30));
    }
    // The victim's cell is read now, while it still stands on the trap, so LandAt can compare the
    // old and new cells. The command calls back into this trap, which must therefore still exist
    // at 2.2 s.
    commands.Append(
        new CCmdCallFunction(RunnableMethod<CBlastTrap, CActor*, TaPoint, TaPoint>::Create(
                                 this, &CBlastTrap::LandAt, &victim, victim.GetCellPosition(), landing),
                             kLandingTime));
    commands.Append(new CCmdShakeCamera(GetTrapWorld().Camera(), 100, 0.4f, 4, kLandedTime, false));
    commands.Append(new CCmdPlayAnim(&victim, 41, false, kLandedTime));
    scene.Hold(&victim, 0.7f, kLandedTime);
    scene.Sound(12, kLandedTime);
    scene.Close(3.0667f);
}

// Runs as a delayed command, so it fetches the map again and gives up if the map or the victim is
// null.
void CBlastTrap::LandAt(CActor* victim, TaPoint start, TaPoint landing) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (victim == nullptr || map == nullptr) {
        return;
    }
    map->PlaceObject(landing.x, landing.y, *victim);
    // Landing on the starting cell changes neither room nor view, so the facing and the updates
    // below are skipped.
    if (landing.x == start.x && landing.y == start.y) {
        return;
    }
    constexpr int kFacingDown = 4;
    victim->GetStatus().facing = kFacingDown;
    victim->ChangeMotion(kFacingDown);
    // The room is updated after the move and before RefreshSight, so sight is renewed with the
    // victim's new position and room in place.
    victim->UpdateCurrentRoom();
    if (IsPlayer(*victim)) {
        map->RefreshSight();
    }
    if (victim->IsPlayerSide()) {
        map->MarkSeen(landing, start);
    }
}

bool CBlowTrap::Fire(CCommandController& commands, CActor& victim) {
    if (IsAnchored(victim)) {
        NothingHappens(commands, victim);
        return true;
    }
    // The mask keeps the facing within 0 to 7, the valid indexes of kWinds.
    const int facing = victim.GetStatus().facing & 7;
    if (TrapScene::IsSeen(victim)) {
        // The table is indexed by facing, but the wind flies the way the victim is pushed. For
        // facing 6 it runs from x -725 to 852, and the push below goes in direction (6 + 4) & 7 =
        // 2.
        const WindFlight& wind = kWinds[facing];
        TrapScene scene(commands, victim);
        scene.Sound(40, 0);
        scene.Flown("Trap_Fukitobashi", {wind.fromX, wind.fromY}, {wind.toX, wind.toY},
                    {wind.scaleX, 1.328125f, wind.rotation}, 0, wind.end);
        scene.OneShot("hit_strike", 0, -85, 1.5f, wind.hit);
        scene.Sound(5, wind.hit);
    }
    // Straight backward, away from the way the victim faces.
    GetTrapWorld().BlowOut(victim, (facing + 4) & 7, AttackId());
    QueueRemoval(commands);
    return true;
}

// The outcome depends on who falls: a player asks for the next floor, an enemy is taken off this
// one, and anybody else stays and takes damage. The floor test applies to the player alone.
bool CPitfallTrap::Fire(CCommandController& commands, CActor& victim) {
    const bool player = IsPlayer(victim);
    if (player && !GetTrapWorld().IsNormalFloor()) {
        NothingHappens(commands, victim);
        return true;
    }
    // Stays 0 for an unseen victim, so the removal or damage below does not wait for a scene that
    // is not played.
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        TrapScene scene(commands, victim);
        scene.Sound(40, 0);
        scene.Sound(21, 0);
        scene.Sound(27, 0.1667f);
        scene.Sound(28, 0.6667f);
        scene.Sound(28, 1.8667f);
        if (IGameObj* floorItem = dynamic_cast<IGameObj*>(Owner()); floorItem != nullptr) {
            commands.Append(new CCmdSetVisibility(floorItem, false, 0.1f));
        }
        if (IGameObj* crumble = scene.OneShot("kabekuzure", 0, -55, 5, 0)) {
            crumble->SetPriority(eGameObjPriority::Top);
        }
        commands.Append(new CCmdSetVisibility(&victim, false, 0.1f));
        // For the player the hole is given no end time, because the floor is about to change; for
        // others it closes at 2.4333 s, when the outcome takes effect.
        IGameObj* hole = player ? scene.OneShot("Holl", 0, -45, 1, 0) : scene.Shown("Holl", 0, -45, 1, 0, kPitfallDelay);
        if (hole != nullptr) {
            hole->SetPriority(eGameObjPriority::DepthSorted);
        }
        scene.Shown("Trap_Hobbe_170", 228, -176.4f, 1, 0.8333f, 1.9667f);
        scene.OneShot("TrapInOut", 228, -176.4f, 1.8f, 0.6667f);
        scene.OneShot("TrapInOut", 228, -176.4f, 1.8f, 1.9f);
        delay = kPitfallDelay;
        // The victim was hidden at 0.1 s. One that is neither player nor enemy remains on this
        // floor, so it has to be made visible again.
        if (!player && victim.GetStatus().category != eActorCategory::Enemy) {
            commands.Append(new CCmdSetVisibility(&victim, true, delay));
        }
    }
    const int category = victim.GetStatus().category;
    if (player) {
        commands.Append(new CCmdCallFunction(
            RunnableMethod<ITrapWorld>::Create(&GetTrapWorld(), &ITrapWorld::RequestNextFloor), 0));
    } else if (category == eActorCategory::Enemy) {
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<IGameObj*>::Create(&CTrapImpl::TakeOffFloor, &victim), delay));
    } else {
        // Three quarters of maximum hit points, in whole numbers. Multiplying first keeps the
        // precision: 50 gives 3750 / 100 = 37, whereas 75 / 100 on its own would be 0.
        const int power = victim.GetStatus().maxHitPoints * 75 / 100;
        ApplyStrikeDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), power, delay);
    }
    QueueRemoval(commands);
    return true;
}
