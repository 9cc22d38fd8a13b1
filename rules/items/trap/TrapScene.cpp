/*
 * Builds a trap's presentation as timed commands on one controller. The sprite helpers first have
 * Make() create the effect through GetTrapWorld(), at the victim's pixel position of that moment
 * plus an offset, and then append the commands that show or move it. When no effect comes back
 * they append nothing, and those that return the sprite return null, which Hold(), Release(),
 * Flicker() and LoopFrom() accept. The scene keeps references to the controller and the victim, so
 * both must outlive it.
 */
#include "rules/items/trap/TrapScene.h"

#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Effect.h"
#include "map/GameObj.h"
#include "rules/items/trap/TrapWorld.h"
#include "talos/System/Delegator.h"
#include "world/DungeonCamera.h"

namespace {

constexpr int kOpeningSound = 40;
constexpr int kPuffSound = 28;
constexpr float kPuffScale = 1.8f;

}  // namespace

bool TrapScene::IsSeen(const IGameObj& victim) {
    return GetActorWorld().IsInSight(victim.GetCellPosition());
}

void TrapScene::Open() {
    Sound(kOpeningSound, 0);
    commands_.Append(new CCmdDamageAnim(&victim_, false, 0));
}

void TrapScene::Close(float time) {
    commands_.Append(new CCmdIdleAnim(&victim_, time, true));
}

void TrapScene::CutInPuff(float dx, float dy, float time) {
    OneShot("TrapInOut", dx, dy, kPuffScale, time);
    Sound(kPuffSound, time);
}

IGameObj* TrapScene::OneShot(std::string_view sprite, float dx, float dy, float scale, float time) {
    IGameObj* effect = Make(sprite, dx, dy, scale);
    if (effect != nullptr) {
        commands_.Append(new CCmdPlayOneShotEffect(effect, time));
    }
    return effect;
}

IGameObj* TrapScene::Shown(std::string_view sprite, float dx, float dy, float scale, float start, float end) {
    IGameObj* effect = Make(sprite, dx, dy, scale);
    if (effect != nullptr) {
        commands_.Append(new CCmdPlayEffect(effect, nullptr, false, start, end));
    }
    return effect;
}

void TrapScene::Still(std::string_view sprite, float dx, float dy, int frame, float start, float end) {
    if (IGameObj* effect = Make(sprite, dx, dy, 1)) {
        commands_.Append(new CCmdPlayEffectPause(effect, start, end, frame));
    }
}

// The pause is a deferred call on the raw sprite pointer, so the sprite must still exist when the
// command runs. Null is accepted, so a result of Shown() or Tracked() can be passed on unchecked.
void TrapScene::Hold(IGameObj* sprite, float at, float time) {
    if (sprite != nullptr) {
        commands_.Append(new CCmdCallFunction(
            RunnableMethod<IGameObj, float>::Create(sprite, &IGameObj::PauseMotionAt, at), time));
    }
}

void TrapScene::Release(IGameObj* sprite, float time) {
    if (sprite != nullptr) {
        commands_.Append(
            new CCmdCallFunction(RunnableMethod<IGameObj>::Create(sprite, &IGameObj::ResumeMotion), time));
    }
}

// Each round holds the sprite for the first half of its step and lets it run for the second. With
// start 1.0, step 0.2 and count 2 it is held at 1.0 and 1.2 and released at 1.1 and 1.3. A count
// of 0 or less adds nothing.
void TrapScene::Flicker(IGameObj* sprite, float at, float start, float step, int count) {
    for (int i = 0; i < count; ++i) {
        const float time = start + step * static_cast<float>(i);
        Hold(sprite, at, time);
        Release(sprite, time + step / 2);
    }
}

void TrapScene::LoopFrom(IGameObj* sprite, int frame) {
    if (auto* effect = dynamic_cast<CEffect*>(sprite)) {
        effect->SetLoopStartFrame(frame);
    }
}

// The track command receives the address of the anchor, so pass an array that lives on, such as
// the one behind VictimPoint() or ScreenOrigin(), and not the temporary that InCell() or
// OnScreen() returns.
IGameObj* TrapScene::Tracked(std::string_view sprite, const std::array<float, 2>& anchor,
                             std::span<const TweenKey> keys, int priority, float start, float end,
                             float trackStart) {
    IGameObj* effect = Make(sprite, 0, 0, 1, priority);
    if (effect != nullptr) {
        // Placed at once, so that nothing shows at the victim before the track's first update.
        effect->SetPixelPosition(anchor[0], anchor[1]);
        commands_.Append(new CCmdPlayEffect(effect, nullptr, false, start, end));
        commands_.Append(new CCmdAnim(effect, trackStart, &anchor, keys));
    }
    return effect;
}

// Cells are 100 pixels wide and high. For a victim in cell (3, 2) at pixel (350, 250), the point
// (50, 50) gives 300 + 50 - 350 = 0 and 200 + 50 - 250 = 0, so no offset.
std::array<float, 2> TrapScene::InCell(float x, float y) const {
    const TaPoint cell = victim_.GetCellPosition();
    const auto& at = victim_.GetPixelPosition();
    return {static_cast<float>(cell.x * 100) + x - at[0], static_cast<float>(cell.y * 100) + y - at[1]};
}

std::array<float, 2> TrapScene::OnScreen(float x, float y) const {
    const auto& origin = ScreenOrigin();
    const auto& at = victim_.GetPixelPosition();
    return {origin[0] + x - at[0], origin[1] + y - at[1]};
}

const std::array<float, 2>& TrapScene::VictimPoint() const {
    return victim_.GetPixelPosition();
}

const std::array<float, 2>& TrapScene::ScreenOrigin() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::array<float, 2> kMapOrigin{0, 0};
    const CDungeonCamera* camera = GetTrapWorld().Camera();
    return camera != nullptr ? camera->GetOrigin() : kMapOrigin;
}

void TrapScene::Flown(std::string_view sprite, std::array<float, 2> from, std::array<float, 2> to, Look look,
                      float start, float end) {
    IGameObj* effect = Make(sprite, from[0], from[1], 1);
    if (effect == nullptr) {
        return;
    }
    // Replaces the uniform scale of 1 given to Make(), since the look may stretch the two axes
    // differently.
    effect->SetScale(look.scaleX, look.scaleY);
    effect->SetRotation(look.rotation);
    const auto& at = victim_.GetPixelPosition();
    commands_.Append(new CCmdPlayEffect(effect, nullptr, false, start, end));
    // The move command takes map pixels, so the victim's position is added to both offsets. The
    // sums are computed now, and a victim that moves later does not bend the path.
    commands_.Append(new CCmdMoveLocation(effect, {at[0] + from[0], at[1] + from[1]},
                                          {at[0] + to[0], at[1] + to[1]}, start, end, 0));
}

void TrapScene::Sound(int id, float time) {
    commands_.Append(new CCmdPlaySE(id, time));
}

IGameObj* TrapScene::Make(std::string_view sprite, float dx, float dy, float scale, int priority) const {
    const auto& at = victim_.GetPixelPosition();
    return GetTrapWorld().CreateEffect(sprite, {at[0] + dx, at[1] + dy, scale, priority});
}
