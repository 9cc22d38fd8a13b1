/*
 * Passes each stage of the action on to the event it owns: Execute to the event's Begin, Begin to
 * Start, Update to IsFinished and Finish to End. An action without an event answers false from
 * Execute and is deleted by the queue, so the later stages use the event unchecked.
 */
#include "rules/action/EventAction.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "map/DirectionType.h"

namespace {

// Turns the actor toward the point with its standing clip.
void FaceToward(CActor& actor, TaPoint point) {
    const TaPoint at = actor.GetCellPosition();
    actor.GetStatus().facing = static_cast<std::uint8_t>(
        VectorToDirection(static_cast<float>(point.x - at.x), static_cast<float>(point.y - at.y)));
    actor.ChangeMotion(actor.GetStatus().facing);
}

}  // namespace

CEventAction::CEventAction(CActor* actor, std::unique_ptr<IEventImpl> event, IGameObj* partner)
    : CAction(actor), actor_(actor), event_(std::move(event)), partner_(partner) {}

bool CEventAction::Execute() {
    return event_ != nullptr && event_->Begin();
}

void CEventAction::Begin() {
    CAction::Begin();
    auto* partner = AsActor(partner_);
    // A partner that is no actor, or is the actor itself, leaves both facings as they are.
    if (actor_ != nullptr && partner != nullptr && partner != actor_) {
        FaceToward(*actor_, partner->GetCellPosition());
        FaceToward(*partner, actor_->GetCellPosition());
    }
    event_->Start();
}

bool CEventAction::Update(float dt) {
    return event_->IsFinished(dt);
}

void CEventAction::Finish() {
    CAction::Finish();
    event_->End();
}
