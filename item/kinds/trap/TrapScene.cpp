/*
 * Turns the steps of a trap's presentation into timed commands appended to the caller's command
 * controller. Sprite offsets are added to the victim's pixel position when the method is called,
 * not when the command plays, so a scene belongs before the victim is moved. The sprite methods go
 * through Make and skip their commands when it returns null.
 */
#include "item/kinds/trap/TrapScene.h"

#include "actor/ActorWorld.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/kinds/trap/TrapWorld.h"
#include "map/GameObj.h"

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

// The sound does not depend on the sprite: it is queued even when the effect could not be made.
void TrapScene::CutInPuff(float dx, float dy, float time) {
    OneShot("TrapInOut", dx, dy, kPuffScale, time);
    Sound(kPuffSound, time);
}

void TrapScene::OneShot(std::string_view sprite, float dx, float dy, float scale, float time) {
    if (IGameObj* effect = Make(sprite, dx, dy, scale)) {
        commands_.Append(new CCmdPlayOneShotEffect(effect, time));
    }
}

void TrapScene::Shown(std::string_view sprite, float dx, float dy, float scale, float start, float end) {
    if (IGameObj* effect = Make(sprite, dx, dy, scale)) {
        commands_.Append(new CCmdPlayEffect(effect, nullptr, false, start, end));
    }
}

void TrapScene::Flown(std::string_view sprite, std::array<float, 2> from, std::array<float, 2> to, Look look,
                      float start, float end) {
    IGameObj* effect = Make(sprite, from[0], from[1], 1);
    if (effect == nullptr) {
        return;
    }
    // Replaces the uniform scale of 1 given to Make, since a Look can stretch the two axes
    // differently.
    effect->SetScale(look.scaleX, look.scaleY);
    effect->SetRotation(look.rotation);
    const auto& at = victim_.GetPixelPosition();
    commands_.Append(new CCmdPlayEffect(effect, nullptr, false, start, end));
    // Shares the effect and the time span with the command above, so the sprite moves for as long
    // as it is shown. With the victim at y 500, offsets −720 and −130 give a path from −220 to
    // 370.
    commands_.Append(new CCmdMoveLocation(effect, {at[0] + from[0], at[1] + from[1]},
                                          {at[0] + to[0], at[1] + to[1]}, start, end, 0));
}

void TrapScene::Sound(int id, float time) {
    commands_.Append(new CCmdPlaySE(id, time));
}

IGameObj* TrapScene::Make(std::string_view sprite, float dx, float dy, float scale) const {
    const auto& at = victim_.GetPixelPosition();
    return GetTrapWorld().CreateEffect(sprite, {at[0] + dx, at[1] + dy, scale, 3});
}
