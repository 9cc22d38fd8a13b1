/*
 * Carries the target to a cell in another room and presents the flight as far as it can be seen.
 * DrinkEffect picks the cell, gathers the facts of sight in a Flight, and appends the launch, the
 * move itself and the fall in that order. Land is the only step that moves the actor on the map;
 * the rest changes its picture and the camera. Each change of the picture made for the flight is
 * undone at its end, so the two sides have to be kept in step.
 */
#include "rules/items/drug/FlightDrug.h"

#include <optional>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/effects/OtherRoom.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"
#include "world/DungeonCamera.h"

namespace {

// With a seen start and a delay of 0, the launch lasts until 0.66, Land runs then, and the fall
// ends at 1.06.
constexpr float kLaunchTime = 0.66f;
constexpr float kFallTime = 0.4f;
// This is 4π, two full turns in radians, so the spin ends at the angle it began with.
constexpr float kSpin = 12.566371f;
constexpr float kRocketRise = 200;
constexpr float kFallLift = 85;
constexpr int kLaunchSound = 136;
constexpr int kLandingSound = 21;
constexpr int kLaunchVoice = 1;
constexpr int kFallClip = 20;

// Where the presentation stands: the camera (null in a test without one) and what is seen.
struct Flight {
    // A reference, so a Flight serves only while the commands are being declared; the commands
    // themselves take the actor's address.
    CActor& target;
    TaPoint destination;
    CDungeonCamera* camera;
    bool startSeen;
    bool landingSeen;
    // True for the player, whose flight the camera accompanies.
    bool followed;
};

float ViewTop(const CDungeonCamera* camera) {
    // Without a camera the top of the view counts as 0.
    return camera != nullptr ? camera->GetViewRect().top : 0;
}

// An effect of the table's drawing layer on the cell, started at the delay.
IGameObj* StartEffect(CCommandController& commands, TaPoint cell, int type, float scale, float dx, float dy,
                      float from, float until) {
    IGameObj* effect = CreateEffectAt(cell, type, scale, dx, dy);
    if (effect != nullptr) {
        effect->SetPriority(eGameObjPriority::Top);
        commands.Append(new CCmdPlayEffect(effect, nullptr, false, from, until));
    }
    return effect;
}

// This and the next three functions wrap setters in plain functions, so that a command can call
// them at a set time. The priority travels as an int and is cast back here.
void SetPriority(CActor* actor, int priority) {
    actor->SetPriority(static_cast<eGameObjPriority>(priority));
}

void SetPivot(CActor* actor, float x, float y) {
    actor->SetAnchor(x, y);
}

void SetRotation(CActor* actor, float angle) {
    actor->SetRotation(angle);
}

void ShowShadow(CActor* actor, bool shown) {
    actor->SetShadowVisible(shown);
}

// The actor drawn on the cell it stands on, wherever the fall brought its picture.
void SnapToCell(CActor* actor) {
    // Read when the command runs, so it is the cell the actor has by then. Cell (3, 2) gives pixel
    // (300, 200) plus the draw offset.
    const TaPoint cell = actor->GetCellPosition();
    actor->SetPixelPosition(static_cast<float>(cell.x * 100) + actor->GetDrawOffset()[0],
                            static_cast<float>(cell.y * 100) + actor->GetDrawOffset()[1]);
}

// Takes the camera off the actor and puts it on the given point; FollowAgain ends this state.
void FreeCamera(CDungeonCamera* camera, float x, float y) {
    camera->SetMode(CDungeonCamera::eMode::Free);
    camera->Reset(x, y);
}

void FollowAgain(CDungeonCamera* camera) {
    camera->SetMode(CDungeonCamera::eMode::Follow);
}

// The rocket rises off the start cell with smoke and a blast while the actor is hidden; the end time.
float PresentLaunch(CCommandController& commands, const Flight& flight, float delay) {
    CActor& target = flight.target;
    const TaPoint start = target.GetCellPosition();
    const float end = delay + kLaunchTime;
    // Paired with the command that shows the actor again at the end; without that one it would
    // stay hidden.
    commands.Append(new CCmdSetVisibility(&target, false, delay));
    commands.Append(new CCmdSystemVoice(&target, kLaunchVoice, delay, false, false));
    StartEffect(commands, start, eEffectType::Attack_Kemuri, 9, 50, 35, delay,
                CCmdPlayEffect::kUntilClipEnds);
    StartEffect(commands, start, eEffectType::shokyaku, 5, 50, -85, delay, CCmdPlayEffect::kUntilClipEnds);
    if (IGameObj* rocket = StartEffect(commands, start, eEffectType::Rocket, 1, 50, 35, delay, end)) {
        const Point2f from = {rocket->GetPixelPosition()[0], rocket->GetPixelPosition()[1]};
        // The rocket climbs to 200 above the top of the view, so it leaves the picture: with the
        // top at 300 it ends at y 100.
        commands.Append(new CCmdMoveLocation(rocket, from, {from[0], ViewTop(flight.camera) - kRocketRise},
                                             delay, end, 0));
    }
    commands.Append(new CCmdSetVisibility(&target, true, end));
    return end;
}

// At the end of the fall the actor stands upright on its cell again, the camera follows it, and the
// smoke of the landing rises.
void PresentSettling(CCommandController& commands, const Flight& flight, float end) {
    CActor& target = flight.target;
    // Land may have refused the cell, and the snap then puts the picture back where the actor
    // really stands.
    commands.Append(new CCmdCallFunction(RunnableFunctoin<CActor*>::Create(&SnapToCell, &target), end));
    commands.Append(
        new CCmdCallFunction(RunnableFunctoin<CActor*, float>::Create(&SetRotation, &target, 0.0f), end));
    // Moves the pivot from the middle, where the spin needed it, back to the foot of the picture.
    commands.Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, float, float>::Create(&SetPivot, &target, 0.5f, 1.0f), end));
    commands.Append(
        new CCmdCallFunction(RunnableFunctoin<CActor*, int>::Create(
                                 &SetPriority, &target, static_cast<int>(eGameObjPriority::DepthSorted)),
                             end));
    commands.Append(
        new CCmdCallFunction(RunnableFunctoin<CActor*, bool>::Create(&ShowShadow, &target, true), end));
    commands.Append(new CCmdIdleAnim(&target, end, false));
    // The same condition under which PresentFall freed the camera, so a camera that was not freed
    // is left alone.
    if (flight.followed && flight.camera != nullptr) {
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<CDungeonCamera*>::Create(&FollowAgain, flight.camera), end));
    }
    if (IGameObj* smoke = StartEffect(commands, flight.destination, eEffectType::Effect_LvUpSmoke, 2, 50, 25,
                                      end, CCmdPlayEffect::kUntilClipEnds)) {
        smoke->SetMotionSpeed(1.5f);
    }
    commands.Append(new CCmdPlaySE(kLandingSound, end));
}

// The actor falls spinning onto the destination, the camera with it when it follows the actor.
void PresentFall(CCommandController& commands, const Flight& flight, float delay) {
    CActor& target = flight.target;
    const float end = delay + kFallTime;
    const float x = static_cast<float>(flight.destination.x * 100) + target.GetDrawOffset()[0];
    const float y = static_cast<float>(flight.destination.y * 100) + target.GetDrawOffset()[1];
    const float viewTop = ViewTop(flight.camera);
    // Starts as far above the landing point as the actor now is below the top of the view, with
    // the lift on top. For y 1000, an actor at 700 and a top of 300 this is 915 − 400 = 515. The
    // position is read before Land runs, so it is still that of the start.
    float height = (y - kFallLift) - (target.GetPixelPosition()[1] - viewTop);
    // Here the camera stays put, so the fall must begin above the view. Smaller y is higher: with
    // the top at 300, the 515 from before is cut to 215.
    if (!flight.followed && flight.landingSeen && height > viewTop - kFallLift) {
        height = viewTop - kFallLift;
    }
    commands.Append(new CCmdPlayAnim(&target, kFallClip, false, delay));
    commands.Append(new CCmdCallFunction(RunnableFunctoin<CActor*, int>::Create(
                                             &SetPriority, &target, static_cast<int>(eGameObjPriority::Top)),
                                         delay));
    commands.Append(
        new CCmdCallFunction(RunnableFunctoin<CActor*, bool>::Create(&ShowShadow, &target, false), delay));
    // The actor spins around its middle; PresentSettling sets the pivot back.
    commands.Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, float, float>::Create(&SetPivot, &target, 0.5f, 0.5f), delay));
    // Ends 85 above the cell's position; SnapToCell, due at the same time, takes up the
    // difference.
    commands.Append(new CCmdMoveLocation(&target, {x, height}, {x, y - kFallLift}, delay, end, 0));
    commands.Append(new CCmdRotation(&target, 0, kSpin, delay, end, 0));
    const bool camera = flight.followed && flight.camera != nullptr;
    if (camera) {
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<CDungeonCamera*, float, float>::Create(&FreeCamera, flight.camera, x, y),
            delay));
    }
    PresentSettling(commands, flight, end);
}

}  // namespace

void WindlowRocket::DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) {
    PushFullnessGain(commands, target, delay);
    CDungeonMap* map = GetActorWorld().GetMap();
    const std::optional<TaPoint> destination =
        map != nullptr ? PickOtherRoomCell(*map, target) : std::nullopt;
    // Without a map or a cell to fly to, the fullness gain is all that happens.
    if (!destination) {
        return;
    }
    CDungeonCamera* camera = GetCommandServices().camera;
    // Sight is judged now, with the actor still on its old cell, and these answers hold for the
    // whole flight.
    const Flight flight{target,
                        *destination,
                        camera,
                        IsSeen(target),
                        map->IsVisible(target, *destination),
                        target.GetStatus().category == eActorCategory::Player};
    const bool throwerSeen = source != nullptr && IsSeen(*source);
    // One launch sound is enough for any of the four reasons, including a seen thrower whose
    // target is out of sight.
    if (flight.startSeen || flight.landingSeen || flight.followed || throwerSeen) {
        commands.Append(new CCmdPlaySE(kLaunchSound, delay));
    }
    if (flight.startSeen) {
        // An unseen start takes no time: the delay stays as it is, and Land and the fall follow at
        // once.
        delay = PresentLaunch(commands, flight, delay);
    }
    // Appended whatever can be seen, because the move must happen even when nothing is presented.
    commands.Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, TaPoint>::Create(&WindlowRocket::Land, &target, *destination), delay));
    if (flight.followed || flight.landingSeen) {
        PresentFall(commands, flight, delay);
    }
}

void WindlowRocket::Land(CActor* actor, TaPoint cell) {
    CDungeonMap* map = GetActorWorld().GetMap();
    // The cell was chosen when the drug took effect and may have been taken since, so it is tested
    // again; if it cannot be entered, the actor stays where it was.
    if (actor == nullptr || map == nullptr ||
        !CCell::CanEnter(map->GetCell(cell.x, cell.y), *actor, *map, false)) {
        return;
    }
    map->PlaceObject(cell.x, cell.y, *actor);
    // The room and the sight depend on the position, so both are renewed after the actor has been
    // placed.
    actor->UpdateCurrentRoom();
    if (actor->GetStatus().category == eActorCategory::Player) {
        map->RefreshSight();
    }
    // Wider than the test above: it covers whoever counts as the player's side, while the sight is
    // refreshed for the player alone.
    if (actor->IsPlayerSide()) {
        map->MarkSeen(cell, std::nullopt);
    }
}
