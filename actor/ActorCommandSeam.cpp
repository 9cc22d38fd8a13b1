/*
 * Answers the presentation commands from the actors' own state, by casting each object to CActor
 * and forwarding to it. The cast is unchecked, so an object of another type must not be passed in.
 */
#include "actor/ActorCommandSeam.h"

#include "actor/Actor.h"
#include "script/enums/ActorEnums.h"

namespace {

const CActor& As(const IGameObj& actor) {
    return static_cast<const CActor&>(actor);
}
CActor& As(IGameObj& actor) {
    return static_cast<CActor&>(actor);
}

// The voice's own chance of the situation.
constexpr int kDefaultChance = -1;

}  // namespace

int CActorCommandSeam::GetFacing(const IGameObj& actor) const {
    return As(actor).GetStatus().facing;
}

void CActorCommandSeam::SetFacing(IGameObj& actor, int facing) {
    // The mask keeps the facing in 0 .. 7: 8 becomes 0 and -1 becomes 7.
    As(actor).GetStatus().facing = static_cast<std::uint8_t>(facing & 7);
}

bool CActorCommandSeam::IsPlayer(const IGameObj& actor) const {
    return As(actor).GetStatus().category == eActorCategory::Player;
}

int CActorCommandSeam::GetHitpoint(const IGameObj& actor) const {
    return As(actor).GetStatus().hitPoints;
}

bool CActorCommandSeam::IsAsleep(const IGameObj& actor) const {
    return As(actor).IsAsleep();
}

float CActorCommandSeam::GetFloatHeight(const IGameObj& actor) const {
    return As(actor).HasCondition(eConditionType::Float) ? As(actor).GetLift() : 0;
}

void CActorCommandSeam::ChangeToStandingMotion(IGameObj& actor) {
    // The standing loops are clips 0 .. 7, one per facing, so the facing serves as the clip
    // number.
    As(actor).ChangeMotion(As(actor).GetStatus().facing);
}

void CActorCommandSeam::PlaySystemVoice(IGameObj& actor, int situation) {
    As(actor).GetVoice().Play(kDefaultChance, situation);
}
