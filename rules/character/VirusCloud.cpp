/*
 * Sprays a cloud that puts one or more conditions on a single target. The base class holds the
 * whole course of the attack, and the two derived classes supply the effect, the conditions and a
 * use rate looked up by rank. Execute queues a timed scene when the attack is shown and there are
 * commands, and otherwise turns the target, posts the line and applies the conditions at once.
 */
#include "rules/character/VirusCloud.h"

#include <algorithm>
#include <array>

#include "actor/Actor.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

// Rank01 … Rank05; a Rank06 Lothra takes the Rank05 rates.
constexpr std::array<int, 5> kDebilitationRate = {0, 0, 0, 20, 25};
// The index is the rank, so the rate peaks at 15 for rank 2 and falls to 5 at rank 4.
constexpr std::array<int, 5> kFlaccidRate = {10, 10, 15, 10, 5};
constexpr int kAttackClip = 8;
constexpr int kHurtVoice = 1;
// Times are written as frames at 60 a second: the cloud starts at frame 16, the target is struck
// at 28 and the conditions land at 40.
constexpr float kRush = 16.0f / 60.0f;
constexpr float kStruck = 28.0f / 60.0f;
constexpr float kDone = 40.0f / 60.0f;

// Clamps the rank to the table, so -1 reads the first entry and 5 the last.
int RateOfRank(const std::array<int, 5>& table, int rank) {
    return table[static_cast<std::size_t>(std::clamp(rank, 0, static_cast<int>(table.size()) - 1))];
}

}  // namespace

void VirusCloud::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user, *target);
        return;
    }
    FaceTarget(target, user);
    target->ChangeMotion(target->GetStatus().facing);
    PostMessage(std::string(user->GetDisplayName()) + Spray(), false);
    // Each condition is a separate application with its own log, so a target given two conditions
    // goes through this twice.
    for (const int condition : ConditionsFor(*target)) {
        ApplyDamageAndLog(user, target, AttackFixed, GetKind(), condition, -1, false);
    }
}

void VirusCloud::ExecuteShown(CActor& user, CActor& target) {
    CCommandController& commands = *GetCommands();
    PushLogMessage(std::string(user.GetDisplayName()) + Spray(), false, 0);
    PushActorHitEffect(commands, &user, eEffectType::hatsudoY, 0);
    PushStopDashCall(&target, 0);
    PushAttackPose(&user, true, kAttackClip, -1, kRush);
    if (IGameObj* cloud = CreateEffectOn(target, CloudEffect(), 2, 50, -30)) {
        Append(new CCmdPlayOneShotEffect(cloud, kRush));
    }
    Append(new CCmdPlaySE(eSEType::SE0134, kRush));
    PushFaceCall(&target, &user, kStruck);
    Append(new CCmdDamageAnim(&target, false, kStruck));
    Append(new CCmdSystemVoice(&target, kHurtVoice, kStruck, false, false));
    Append(new CCmdIdleAnim(&target, kDone, true));
    // Applied at kDone, when the target goes back to its idle pose, so the results follow the hurt
    // animation.
    for (const int condition : ConditionsFor(target)) {
        ApplyDamageWithCommands(commands, &user, &target, AttackFixed, GetKind(), condition, -1, kDone, false,
                                false);
    }
}

Debilitation::Debilitation(int rank) {
    // Ranks 0 to 2 get a rate of 0; rank 3 gets 20.
    useRate = RateOfRank(kDebilitationRate, rank);
}

int Debilitation::CloudEffect() const {
    return eEffectType::yaku;
}

// The player takes a single condition, Debility, while any other target takes Weaken and Soften
// together.
std::vector<int> Debilitation::ConditionsFor(const CActor& target) const {
    if (target.GetStatus().category == eActorCategory::Player) {
        return {eConditionType::Debility};
    }
    return {eConditionType::Weaken, eConditionType::Soften};
}

MuscleFlaccid::MuscleFlaccid(int rank) {
    useRate = RateOfRank(kFlaccidRate, rank);
}

int MuscleFlaccid::CloudEffect() const {
    return eEffectType::Dokuyaku;
}

// The target does not matter here: player and others get the same condition.
std::vector<int> MuscleFlaccid::ConditionsFor(const CActor&) const {
    return {eConditionType::Flaccid};
}
