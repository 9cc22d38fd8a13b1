// The shown weapon strike: the swings, impacts, misses and lines laid on the command list at the
// times of the timeline, each result applied by a deferred call when the picture reaches it.

#include "rules/attacks/StrikeAttack.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/attacks/StrikeAttackParts.h"

using namespace strike_parts;

namespace {

// The play mode a strike gives its impact effects, and the camera's shake on a critical hit.
constexpr int kImpactMode = 2;
constexpr float kCriticalShake = 40;

}  // namespace

// Decides whether single hit lines go to the backlog only. The sum of landed hits covers one
// target struck several times within one hit.
bool CStrikeAttack::IsMulti() const {
    return targetCount_ > 1 || hits > 1 || SumHits() > 1;
}

// Only fills the command list. Hit points, the faced cell and the after-effects change later, when
// the queued calls run.
void CStrikeAttack::ExecuteShown() {
    CActor* user = GetUser();
    int clip = swingClip;
    // A thrust that reaches nobody is shown as a plain swing.
    if (IsPlayer(user) && clip == kThrustClip && GetAffected().empty()) {
        clip = kPlainPlayerClip;
    }
    // A strike at nothing still swings once and works on the faced cell, but queues no aftermath.
    if (targets_.empty()) {
        PushAttackPose(user, false, clip, swingSound, 0);
        PushFacedCellCall(kSwingLead);
        return;
    }
    PushFaceCall(user, GetTarget(), 0);
    PushFacedCellCall(kSwingLead);
    const bool multi = IsMulti();
    for (const StrikeTarget& record : targets_) {
        if (!record.results.empty()) {
            PresentTarget(record, multi, 0, true);
        }
    }
    for (const StrikeHit& hit : timeline_) {
        PushAttackPose(user, !noRush, clip, swingSound, hit.start);
    }
    // No result lies later than the end of the last hit, so the totals and the aftermath come
    // after all of them. Without hits it is 0.
    const float end = timeline_.empty() ? 0 : timeline_.back().end;
    PushTotalMessages(end);
    PushAverageMessage(end);
    PushAftermathCall(end);
}

// Lays out everything for one target, with all times shifted by delay. The record must have at
// least one result, because the missed case reads the first one.
void CStrikeAttack::PresentTarget(const StrikeTarget& record, bool multi, float delay, bool faceWhenMissed) {
    CActor* user = GetUser();
    IGameObj* target = record.target;
    CActor* actor = AsActor(target);
    if (record.landedHits > 0) {
        const float first = record.firstLanded + delay;
        PushStopDashCall(target, first);
        if (user != nullptr && IsAdjacent(target->GetCellPosition(), user->GetCellPosition())) {
            // A struck target turns only when it stands next to the user; the missed case below
            // makes no such check.
            PushFaceCall(target, user, first);
        }
        if (actor != nullptr && record.visible && record.damage > 0) {
            PushDamageAnim(first, actor);
        }
    } else {
        PushStopDashCall(target, 0);
        if (faceWhenMissed) {
            PushFaceCall(target, user, record.results.front().time + delay);
        }
    }
    for (const DamageResult& result : record.results) {
        const float at = result.time + delay;
        // An unseen target gets no impact or sound, but its results and lines are still queued, so
        // the outcome does not depend on sight.
        if (record.visible) {
            if (result.landed != 0) {
                PushImpactEffect(target, result.critical != 0, at, kImpactMode);
            } else {
                PushMissSound(at);
            }
        }
        // Landforms get no result call, as they reacted while the strike was prepared.
        if (actor != nullptr) {
            PushResultCall(target, result, at);
        }
        if (result.landed != 0) {
            PushHitMessage(user, target, result, multi, at);
        }
    }
}

void CStrikeAttack::PushResultCall(IGameObj* target, const DamageResult& result, float at) {
    Append(new CCmdCallFunction(RunnableMethod<CStrikeAttack, IGameObj*, DamageResult>::Create(
                                    this, &CStrikeAttack::ApplyHit, target, result),
                                at));
}

void CStrikeAttack::PushImpactEffect(IGameObj* target, bool critical, float at, int) {
    if (critical) {
        // Drawn from the same generator as the combat rolls, so adding or removing a draw here
        // shifts the rolls that follow, those of the aftermath included.
        const int swings = Random().NextInt(4, 5);
        Append(new CCmdShakeCamera(GetCommandServices().camera, kCriticalShake, 0.4f, swings, at, false));
    }
    const StrikeEffect& impact = critical ? criticalImpact : normalImpact;
    CGameObjManager* objects = GetMap() != nullptr ? GetMap()->GetServices().objects : nullptr;
    IGameObj* effect = objects != nullptr ? objects->CreateEffect(impact.effect) : nullptr;
    if (effect != nullptr && target != nullptr) {
        // A cell is 100 pixels wide and high: cell (3, 2) puts the effect at 300, 200 plus the
        // impact's offset.
        const TaPoint cell = target->GetCellPosition();
        effect->SetPixelPosition(static_cast<float>(cell.x * 100) + impact.offsetX,
                                 static_cast<float>(cell.y * 100) + impact.offsetY);
        effect->SetScale(impact.scale, impact.scale);
        Append(new CCmdPlayOneShotEffect(effect, at));
    }
    // Outside the check above, so the sound plays even if the effect could not be created.
    Append(new CCmdPlaySE(impact.sound, at));
}

void CStrikeAttack::PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result,
                                   bool backlogOnly, float at) {
    if (const std::string line = HitLine(user, target, result); !line.empty()) {
        PushLogMessage(line, backlogOnly, at);
    }
}

// Gives one line for each actor hit at least twice; landforms are left out. A method with one hit
// of one strike has no totals, as the hit line already tells the damage.
std::vector<std::string> CStrikeAttack::TotalLines() const {
    std::vector<std::string> lines;
    if ((hits <= 1 && strikes <= 1) || GetUser() == nullptr) {
        return lines;
    }
    for (const StrikeTarget& record : targets_) {
        if (AsActor(record.target) != nullptr && record.landedHits > 1) {
            lines.push_back(TotalDamageLine(*GetUser(), *record.target, record.damage));
        }
    }
    return lines;
}

// Two or more targets are needed, at least one of them an actor. Landforms count towards the
// number.
std::string CStrikeAttack::AverageLine() const {
    const bool anyActor = std::any_of(targets_.begin(), targets_.end(), [](const StrikeTarget& record) {
        return AsActor(record.target) != nullptr;
    });
    return targetCount_ >= 2 && anyActor ? AverageDamageLine(averageDamage_) : std::string();
}

void CStrikeAttack::PushTotalMessages(float at) {
    for (const std::string& line : TotalLines()) {
        PushLogMessage(line, false, at);
    }
}

void CStrikeAttack::PushAverageMessage(float at) {
    if (const std::string line = AverageLine(); !line.empty()) {
        PushLogMessage(line, false, at);
    }
}

// Deferred because ApplyAftermath reads hit points when it runs: at the time of queuing no result
// has been applied yet.
void CStrikeAttack::PushAftermathCall(float at) {
    Append(new CCmdCallFunction(RunnableMethod<CStrikeAttack>::Create(this, &CStrikeAttack::ApplyAftermath),
                                at));
}

// Queued at the lead time of the first swing, so a wall breaks at contact and not as the swing
// starts.
void CStrikeAttack::PushFacedCellCall(float at) {
    Append(new CCmdCallFunction(RunnableMethod<CStrikeAttack>::Create(this, &CStrikeAttack::ApplyToFacedCell),
                                at));
}
