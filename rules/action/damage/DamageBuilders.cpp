// What every damage builder shares: whether an object is seen, the effects on its cell, the target
// burst, the report of a death and the damage lines. The hits themselves are in ConditionDamage.cpp,
// HitPointDamage.cpp and ItemDamage.cpp.

#include "rules/action/damage/DamageBuilders.h"

#include <string>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilderParts.h"
#include "script/enums/EffectType.h"
#include "world/TurnOrder.h"

using namespace damage_parts;

namespace {

constexpr int kBurstSound = 21;

}  // namespace

bool IsSeen(const IGameObj& object) {
    const CDungeonMap* map = Map();
    return map == nullptr || map->IsVisible(object, object.GetCellPosition());
}

// A new effect on the object's cell at cell × 100 + the offset; null without an object manager.
IGameObj* CreateEffectOn(const IGameObj& object, int type, float scale, float offsetX, float offsetY) {
    return CreateEffectAt(object.GetCellPosition(), type, scale, offsetX, offsetY);
}

IGameObj* CreateEffectAt(TaPoint cell, int type, float scale, float offsetX, float offsetY) {
    CDungeonMap* map = Map();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* effect = objects != nullptr ? objects->CreateEffect(type) : nullptr;
    if (effect != nullptr) {
        effect->SetScale(scale, scale);
        effect->SetDrawOffset(offsetX, offsetY);
        effect->SetPixelPosition(static_cast<float>(cell.x * 100) + offsetX,
                                 static_cast<float>(cell.y * 100) + offsetY);
    }
    return effect;
}

void PushActorHitEffect(CCommandController& commands, IGameObj* actor, int effect, float delay) {
    constexpr int kStruckSound = 13;
    if (actor == nullptr) {
        return;
    }
    commands.Append(new CCmdPlaySE(kStruckSound, delay));
    if (IGameObj* shown = CreateEffectOn(*actor, effect, 1, 50, 0)) {
        commands.Append(new CCmdPlayOneShotEffect(shown, delay));
    }
}

void PushTargetEffect(CCommandController& commands, IGameObj* object, float delay, bool forced) {
    if (object == nullptr || (!forced && !IsSeen(*object))) {
        return;
    }
    if (IGameObj* effect = CreateEffectOn(*object, eEffectType::Effect_LvUpSmoke, 2, 50, 25)) {
        effect->SetMotionSpeed(1.5f);
        commands.Append(new CCmdPlayOneShotEffect(effect, delay));
    }
    commands.Append(new CCmdPlaySE(kBurstSound, delay));
}

void ReportDeath(IGameObj* victim, IGameObj* killer, long hitKind, short attackId) {
    CActor* actor = AsActor(victim);
    if (actor == nullptr || actor->GetStatus().hitPoints > 0) {
        return;
    }
    actor->PlayHurtClip(actor->GetStatus().facing & 7);
    DeadInfo death;
    death.victim = victim;
    death.killer = killer;
    death.visible = IsSeen(*victim) ? 1 : 0;
    death.attackKind = static_cast<std::int32_t>(hitKind);
    death.attackId = attackId;
    // Marked as a kill, so that the killer's side earns the victim's experience.
    death.flags = 1;
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->AddDeadInfo(death);
    }
}

void PushDamageMessage(CCommandController& commands, const DamageResult& result, float delay,
                       bool backlogOnly) {
    AppendLine(commands, DamageLine(result), delay, backlogOnly);
}

void LogDamageMessage(const DamageResult& result, bool backlogOnly) {
    const std::string line = DamageLine(result);
    if (!line.empty()) {
        PostMessage(line, backlogOnly);
    }
}
