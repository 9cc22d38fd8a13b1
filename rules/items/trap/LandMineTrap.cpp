/*
 * Turns one triggered mine into a timed command sequence plus immediate attack calculations.
 * Explode sets the timeline: if the victim is seen, Present queues the pictures and returns a
 * later end time, otherwise end equals start. The victim and then the occupants of the eight
 * surrounding cells go through BlastActor, which resolves the hit at once but queues its
 * application. BlastCell runs later from a callback, so items and walls are looked up only when
 * that command executes. The bag is burnt only for a player who takes the blast and survives it.
 */
#include "rules/items/trap/LandMineTrap.h"

#include <array>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageFormulas.h"
#include "actor/condition/CounterHolders.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/trap/TrapScene.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

// Mine i launches 0.1 * i after the start and bursts 0.2333 later. The last one, i = 7, leaves at
// 0.7 and bursts at 0.9333, before the blaze at 1.1333.
constexpr float kSwarmStep = 0.1f;
constexpr float kFlight = 0.2333f;
constexpr float kBlazeTime = 1.1333f;
constexpr float kAfterBlaze = 0.6f;

// Both ends are pixel offsets from the victim's position, with negative y above it; Present adds
// the position itself.
struct Flight {
    float fromX, fromY, toX, toY;
};

// The eight mines of the swarm, from around the screen to the victim.
constexpr std::array<Flight, 8> kSwarm = {{
    {0, -530, 0, -111},
    {725, -530, 43.2f, -111.1f},
    {725, -85, 43.2f, -85},
    {725, 360, 43.2f, -58.9f},
    {0, 360, 0, -58.9f},
    {-725, 360, -43.2f, -58.9f},
    {-725, -85, -43.2f, -85},
    {-725, -530, -43.2f, -111.1f},
}};

// Entry i is where the burst of mine i appears. Present indexes this table and kSwarm with the
// same i, so both must keep the same length and order.
constexpr std::array<std::array<float, 2>, 8> kBlasts = {{
    {0, -111.1f},
    {43.2f, -111.1f},
    {43.2f, -85},
    {43.2f, -58.9f},
    {0, -58.9f},
    {-43.2f, -58.9f},
    {-43.2f, -85},
    {-43.2f, -111.1f},
}};

void SoundAndShake(CCommandController& commands, int sound, float amplitude, float duration, int steps,
                   float time) {
    commands.Append(new CCmdPlaySE(sound, time));
    commands.Append(new CCmdShakeCamera(GetTrapWorld().Camera(), amplitude, duration, steps, time, false));
}

// The result can be null, so callers test it before queueing commands for the sprite.
IGameObj* MakeSprite(const char* sprite, const CActor& victim, float dx, float dy, float scale) {
    const auto& at = victim.GetPixelPosition();
    return GetTrapWorld().CreateEffect(sprite, {at[0] + dx, at[1] + dy, scale, 3});
}

}  // namespace

// The removal is queued after the blast because Explode binds callbacks to this trap, which has to
// exist until they have run.
bool CLandMineTrap::Fire(CCommandController& commands, CActor& victim) {
    Explode(commands, victim, 0);
    QueueRemoval(commands);
    return true;
}

// Messages, bag damage and cell destruction use the end time; the hit itself, its animation and
// voice use the start time.
void CLandMineTrap::Explode(CCommandController& commands, CActor& victim, float start) {
    const float end = TrapScene::IsSeen(victim) ? Present(commands, victim, start) : start;
    commands.Append(new CCmdLogMessage(std::string(victim.GetDisplayName()) + "は爆発した！", end, false));
    BlastActor(commands, victim, start, end);
    CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint centre = victim.GetCellPosition();
    // The cast relies on the direction values 0 to 7 being the eight neighbours. The victim's own
    // cell is not among them, so no BlastCell is queued for it.
    for (int direction = 0; direction < 8; ++direction) {
        const auto facing = static_cast<eDirectionType::Value>(direction);
        const TaPoint cell{centre.x + DirectionDx(facing), centre.y + DirectionDy(facing)};
        // Without a map, or beyond its edge, there is no cell and the direction is skipped.
        const CCell* place = map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
        if (place == nullptr) {
            continue;
        }
        if (IGameObj* neighbour = place->GetOccupant(eGameObjType::Actor)) {
            BlastActor(commands, static_cast<CActor&>(*neighbour), start, end);
        }
        // The cell is handed over as a point, not as a cell pointer, and BlastCell looks it up
        // again when it runs.
        commands.Append(new CCmdCallFunction(
            RunnableMethod<CLandMineTrap, TaPoint>::Create(this, &CLandMineTrap::BlastCell, cell), end));
    }
}

// Times are relative to start. With start 0 the swarm bursts from 0.2333 to 0.9333, the blaze
// begins at 1.1333 and the returned time is 1.7333.
float CLandMineTrap::Present(CCommandController& commands, CActor& victim, float start) {
    const auto& at = victim.GetPixelPosition();
    commands.Append(new CCmdPlaySE(40, start));
    for (std::size_t i = 0; i < kSwarm.size(); ++i) {
        const float launch = start + kSwarmStep * static_cast<float>(i);
        const Flight& flight = kSwarm[i];
        if (IGameObj* mine = MakeSprite("Trap_mine", victim, flight.fromX, flight.fromY, 1.328125f)) {
            commands.Append(new CCmdPlayEffect(mine, nullptr, false, launch, launch + kFlight));
            commands.Append(new CCmdMoveLocation(mine, {at[0] + flight.fromX, at[1] + flight.fromY},
                                                 {at[0] + flight.toX, at[1] + flight.toY}, launch,
                                                 launch + kFlight, 0));
        }
        const float blast = launch + kFlight;
        if (IGameObj* bang = MakeSprite("bakudan", victim, kBlasts[i][0], kBlasts[i][1], 2.5f)) {
            commands.Append(new CCmdPlayOneShotEffect(bang, blast));
        }
        SoundAndShake(commands, 12, 50, 0.4f, 4, blast);
    }
    // The big mine drops from 695 to 170 above the victim between 0.7667 and 1.1, overlapping the
    // last bursts and ending just before the blaze.
    if (IGameObj* big = MakeSprite("Trap_mine", victim, 30.6f, -695, 3.0f)) {
        commands.Append(new CCmdPlayEffect(big, nullptr, false, start + 0.7667f, start + 1.1f));
        commands.Append(new CCmdMoveLocation(big, {at[0] + 30.6f, at[1] - 695}, {at[0] + 30.6f, at[1] - 170},
                                             start + 0.7667f, start + 1.1f, 0));
    }
    commands.Append(new CCmdPlaySE(29, start + 0.7667f));
    if (IGameObj* blaze = MakeSprite("enjou", victim, 0, -85, 5.0f)) {
        commands.Append(new CCmdPlayOneShotEffect(blaze, start + kBlazeTime));
    }
    SoundAndShake(commands, 18, 200, 0.5f, 4, start + kBlazeTime);
    return start + kBlazeTime + kAfterBlaze;
}

// Resolves one hit now and queues its consequences. Survival is decided from the hit points at
// this moment, before the queued ApplyResult has changed them.
void CLandMineTrap::BlastActor(CCommandController& commands, CActor& actor, float start, float end) {
    CActor* target = &actor;
    // If somebody holds a counter curse, a hit on a player goes to the holder instead. Everything
    // below uses target, so the player then loses neither hit points nor items through this call.
    if (actor.GetStatus().category == eActorCategory::Player) {
        if (CActor* holder = GetCounterCurseHolder()) {
            commands.Append(new CCmdLogMessage("呪詛返しが発動した！", end, false));
            target = holder;
        }
    }
    AttackInfo attack;
    attack.target = target;
    attack.hitKind = kTrapHitKind;
    attack.damageKind = DamageBlast;
    attack.effectKind = EffectHitPoints;
    attack.finalStrike = 1;
    attack.flags = 0;
    DamageContext context;
    context.target = target;
    attack.damage = CalcBlastDamage(context);
    DamageResult result;
    // landed starts as 1 and is read again after ResolveAttack, which receives the result and can
    // clear it; a hit that did not land leaves nothing queued.
    result.attackId = AttackId();
    result.time = start;
    result.landed = 1;
    target->ResolveAttack(attack, result);
    if (result.landed == 0) {
        return;
    }
    const int hitPoints = target->GetStatus().hitPoints;
    // A kept share above the hit points never heals: the loss is at least 0.
    result.hitPointsLost = std::clamp(result.hitPointsLost, 0, hitPoints);
    // The clamp keeps this from going below 0: with 30 hit points, a loss of 45 is cut to 30 and 0
    // remain, which counts as death.
    const int remaining = hitPoints - result.hitPointsLost;
    const bool seen = TrapScene::IsSeen(*target);
    if (seen) {
        commands.Append(new CCmdDamageAnim(target, false, start));
        commands.Append(new CCmdSystemVoice(target, 1, start, false, false));
        if (remaining > 0) {
            commands.Append(new CCmdIdleAnim(target, end, true));
        }
    }
    commands.Append(new CCmdCallFunction(
        RunnableMethod<CActor, const DamageResult&>::Create(target, &CActor::ApplyResult, result), start));
    // A dead target is reported and the method ends here, so the bag of a player who dies is not
    // burnt.
    if (remaining <= 0) {
        ReportDeath(target, nullptr, kTrapHitKind, AttackId());
        return;
    }
    if (target->GetStatus().category == eActorCategory::Player) {
        BurnBag(commands, *target, end);
    }
}

// The items change right away, while the messages wait for the end time.
void CLandMineTrap::BurnBag(CCommandController& commands, CActor& player, float end) {
    CInventory& bag = player.Inventory();
    if (!player.HasOrb(SlotAll, eOrbType::ItemProtection)) {
        // Works on a copy of the list, because BakeItem acts on the bag while the loop is running.
        const std::vector<IItemImpl*> items = bag.Items();
        for (IItemImpl* item : items) {
            if (!item->CanBake()) {
                continue;
            }
            // The name is taken before baking so that the message shows what the item was.
            const std::string name = item->BuildDisplayName();
            if (bag.BakeItem(item)) {
                commands.Append(new CCmdLogMessage(name + "は焼けてしまった！", end, false));
            }
        }
    }
    // Outside the protection test: an orb that saves items from burning does not keep frozen ones
    // from thawing.
    if (bag.ThawAll()) {
        commands.Append(new CCmdLogMessage("凍っているものが熱でとけた！", end, false));
    }
}

// Runs as a queued callback, so it fetches the map anew and gives up if there is none.
void CLandMineTrap::BlastCell(TaPoint cell) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return;
    }
    if (CCell* place = map->GetCell(cell.x, cell.y)) {
        if (IGameObj* item = place->GetOccupant(eGameObjType::Item)) {
            map->DestroyItemObject(*item);
        }
    }
    // Walls are opened only on normal floors; the item above is destroyed on any floor.
    if (GetTrapWorld().IsNormalFloor()) {
        GetTrapWorld().BreakWall(cell);
    }
}
