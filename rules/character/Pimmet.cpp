/*
 * Equips the actor with two clips and two attack methods, and moves her several cells in one turn
 * by pushing single-cell moves one after another, with the target cell asked for again before
 * each.
 */
#include "rules/character/Pimmet.h"

#include <memory>

#include "actor/Actor.h"
#include "map/Cell.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/Movement.h"
#include "rules/character/Increase.h"
#include "rules/character/SheetClips.h"

namespace {

constexpr int kClipRate = 15;

}  // namespace

void Pimmet::SetupAttackMethods() {
    owner_.SetClip(Increase::kCallingClip, SouthPoseClip(kClipRate));
    owner_.SetClip(Increase::kHoldingClip, SheetWalkClip({19, 18}, kClipRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<Increase>());
}

int Pimmet::StepsPerTurn() const {
    return IsImpaired() ? 1 : owner_.GetStatus().rank + 2;
}

bool Pimmet::MoveStep() {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    bool stepped = false;
    // At rank 2 this allows four moves; without an actions service the loop never starts and the
    // result is false.
    for (int step = 0; step < StepsPerTurn() && actions != nullptr; ++step) {
        CCell* next = StepToward(owner_, GetDestination());
        const TaPoint at = owner_.GetCellPosition();
        // No next cell, her own cell or a refused push ends the run, but earlier steps still count
        // as having moved.
        if (next == nullptr || (next->GetX() == at.x && next->GetY() == at.y) ||
            !actions->PushMove(owner_, *next)) {
            break;
        }
        stepped = true;
    }
    return stepped;
}
