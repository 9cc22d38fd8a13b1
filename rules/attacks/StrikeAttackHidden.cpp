// The hidden weapon strike: outside the player's sight every result is applied at once and its
// lines posted, then the aftermath runs.

#include "rules/attacks/StrikeAttack.h"

#include "actor/Actor.h"
#include "map/DirectionType.h"
#include "rules/attacks/StrikeAttackParts.h"

using namespace strike_parts;

// The user must face the target first, because ApplyToFacedCell finds its cell from the user's
// facing. The results come from Prepare, which must have run before.
void CStrikeAttack::ExecuteHidden() {
    FaceTarget(GetUser(), GetTarget());
    ApplyToFacedCell();
    ApplyAllAtOnce();
}

// Works through one target completely before the next, instead of following the times of the
// timeline.
void CStrikeAttack::ApplyAllAtOnce() {
    CActor* user = GetUser();
    const bool multi = IsMulti();
    for (const StrikeTarget& record : targets_) {
        if (record.results.empty()) {
            continue;
        }
        IGameObj* target = record.target;
        StopPlayerDash(target);
        if (user != nullptr && IsAdjacent(target->GetCellPosition(), user->GetCellPosition())) {
            FaceTarget(target, user);
        }
        for (const DamageResult& result : record.results) {
            // Asked for every result. Landforms drop out here, as their reaction already took
            // place while Prepare rolled on them.
            CActor* actor = AsActor(target);
            if (actor == nullptr) {
                break;
            }
            // Before ApplyResult, so the healing still sees the hit points from before the blow.
            if (result.landed != 0) {
                OnHit(target, result);
            }
            actor->ApplyResult(result);
            if (result.landed != 0) {
                LogHitMessage(user, target, result, multi);
            }
        }
    }
    LogTotalMessages();
    LogAverageMessage();
    // Last, because it judges deaths by the hit points the loop above has left.
    ApplyAftermath();
}

void CStrikeAttack::LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result,
                                  bool backlogOnly) {
    if (const std::string line = HitLine(user, target, result); !line.empty()) {
        PostMessage(line, backlogOnly);
    }
}

void CStrikeAttack::LogTotalMessages() {
    for (const std::string& line : TotalLines()) {
        PostMessage(line, false);
    }
}

void CStrikeAttack::LogAverageMessage() {
    if (const std::string line = AverageLine(); !line.empty()) {
        PostMessage(line, false);
    }
}
