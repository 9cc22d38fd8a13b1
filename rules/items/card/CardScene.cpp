/*
 * Makes effect sprites for a card and appends the commands that show and play them. The sprites
 * are created and placed while the timeline is built, and OneShot or ShowAndPlay then sets when
 * they play. A sprite that could not be made is null, which both of these accept.
 */
#include "rules/items/card/CardScene.h"

#include <cmath>

#include "actor/ActorWorld.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "world/DungeonCamera.h"

namespace {

// Half the reference screen, less one pixel: the screen's point (0, 0) lies this far up and left
// of the user.
constexpr float kHalfScreenX = 641;
constexpr float kHalfScreenY = 361;

float CameraLift() {
    const CDungeonCamera* camera = GetCommandServices().camera;
    return camera != nullptr ? camera->GetLift() : 0;
}

}  // namespace

IGameObj* NewCardEffect(int type) {
    CDungeonMap* map = GetActorWorld().GetMap();
    // Each step may be missing, and a null anywhere makes the whole result null.
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* effect = objects != nullptr ? objects->CreateEffect(type) : nullptr;
    if (effect != nullptr) {
        effect->SetPriority(eGameObjPriority::Screen);
    }
    return effect;
}

IGameObj* CardScene::MakeAt(int type, std::array<float, 2> pixel, float scale, bool hidden) const {
    IGameObj* effect = NewCardEffect(type);
    if (effect != nullptr) {
        effect->SetPixelPosition(pixel[0], pixel[1]);
        effect->SetScale(scale, scale);
        effect->SetVisible(!hidden);
    }
    return effect;
}

IGameObj* CardScene::EffectAtUser(int type, float dx, float dy, float scale, bool hidden) const {
    // The position is read now, so a user who moves later does not take the effect along.
    const std::array<float, 2>& at = user_.GetPixelPosition();
    return MakeAt(type, {at[0] + dx, at[1] + dy}, scale, hidden);
}

IGameObj* CardScene::EffectOnScreen(int type, float px, float py, float scale, bool hidden,
                                    bool wholeCorner) const {
    const std::array<float, 2>& at = user_.GetPixelPosition();
    // With the user at (1000, 800) and no lift the corner is (359, 439), and the point (640, 360)
    // lands at (999, 799).
    float left = at[0] - kHalfScreenX;
    float top = at[1] - kHalfScreenY - CameraLift();
    if (wholeCorner) {
        left = std::trunc(left);
        top = std::trunc(top);
    }
    return MakeAt(type, {left + px, top + py}, scale, hidden);
}

void CardScene::OneShot(IGameObj* effect, float time) {
    if (effect != nullptr) {
        commands_.Append(new CCmdPlayOneShotEffect(effect, time));
    }
}

void CardScene::ShowAndPlay(IGameObj* effect, float time) {
    if (effect != nullptr) {
        // Visibility comes first at the same time, or an effect made hidden would play unseen.
        commands_.Append(new CCmdSetVisibility(effect, true, time));
        commands_.Append(new CCmdPlayOneShotEffect(effect, time));
    }
}

void CardScene::Sound(int id, float time) {
    commands_.Append(new CCmdPlaySE(id, time));
}
