/*
 * Turns one use of the skill into one of two harms: a player loses fullness, and another target
 * takes a fixed attack with Debility. Execute checks both ends, turns the user, and then either
 * queues everything on a timeline through ExecuteShown or applies it at once. Both ways lead to
 * the same LowerFullness or the same attack and condition kinds, so a change to the effect has to
 * keep the two in step. The amounts come from tables read by the user's rank.
 */
#include "rules/character/ApetiteStimulation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

// The three tables share the index made by Row. Index 3 gives a use rate of 10 and takes 25
// fullness and 5 of the maximum; index 5 is zero in all three, so that rank has no use rate and
// takes nothing.
constexpr std::array<int, 6> kUseRate = {15, 15, 15, 10, 5, 0};
constexpr std::array<int, 6> kFullnessDrop = {5, 5, 10, 25, 40, 0};
constexpr std::array<int, 6> kMaximumDrop = {0, 0, 0, 5, 10, 0};
constexpr int kMaximumFullness = 200;
constexpr int kHurtVoice = 1;
constexpr float kCast = 4.0f / 15.0f;
constexpr float kSmell = 0.8666667f;
constexpr float kDone = 17.0f / 12.0f;

std::size_t Row(int rank) {
    // A rank outside the tables reads the nearest end: -1 gives index 0 and 7 gives index 5.
    return static_cast<std::size_t>(std::clamp(rank, 0, 5));
}

bool IsPlayer(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player;
}

std::string Announcement(const CActor& user) {
    return std::string(user.GetDisplayName()) + "は目の前で焼きいもをはじめた";
}

// The format must take the name as %s first and the drop as %d second; snprintf cuts a line that
// does not fit the buffer.
std::string DropLine(const char* format, const CActor& target, int drop) {
    char line[256];
    std::snprintf(line, sizeof line, format, target.GetDisplayName(), drop);
    return line;
}

}  // namespace

ApetiteStimulation::ApetiteStimulation(int rank) {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = kUseRate[Row(rank)];
}

int ApetiteStimulation::FullnessDrop(int rank) {
    return kFullnessDrop[Row(rank)];
}

int ApetiteStimulation::MaximumDrop(int rank) {
    return kMaximumDrop[Row(rank)];
}

void ApetiteStimulation::Execute() {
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
    PostMessage(Announcement(*user), false);
    FaceTarget(target, user);
    if (IsPlayer(*target)) {
        LowerFullness(target);
    } else {
        ApplyDamageAndLog(user, target, AttackFixed, kKind, eConditionType::Debility, -1, false);
    }
}

void ApetiteStimulation::ExecuteShown(CActor& user, CActor& target) {
    CCommandController& commands = *GetCommands();
    PushLogMessage(Announcement(user), false, 0);
    if (IGameObj* burst = CreateEffectOn(user, eEffectType::hatsudoY, 1, 50, 0)) {
        Append(new CCmdPlayOneShotEffect(burst, 0));
    }
    PushStopDashCall(&target, 0);
    Append(new CCmdPlayAnim(&user, kCastingClip, false, kCast));
    // The holding clip starts when the casting clip has run out, so its start follows that clip's
    // own length.
    Append(new CCmdPlayAnim(&user, kHoldingClip, false, kCast + ClipSeconds(user, kCastingClip)));
    Append(new CCmdIdleAnim(&user, kDone, true));
    PushFaceCall(&target, &user, kSmell);
    Append(new CCmdDamageAnim(&target, false, kSmell));
    Append(new CCmdSystemVoice(&target, kHurtVoice, kSmell, false, false));
    Append(new CCmdIdleAnim(&target, kDone, true));
    if (IGameObj* smell = CreateEffectOn(target, eEffectType::onpa, 1.5f, 50, 30)) {
        smell->SetTint(255, 0, 255);
        Append(new CCmdPlayOneShotEffect(smell, kSmell));
    }
    Append(new CCmdPlaySE(eSEType::SE0608, kSmell));
    if (IsPlayer(target)) {
        // Fullness falls when the smell arrives, not while the commands are being queued, so this
        // method object and the target must still exist at kSmell.
        Append(new CCmdCallFunction(RunnableMethod<ApetiteStimulation, CActor*>::Create(
                                        this, &ApetiteStimulation::LowerFullness, &target),
                                    kSmell));
    } else {
        ApplyDamageWithCommands(commands, &user, &target, AttackFixed, kKind, eConditionType::Debility, -1,
                                kSmell, false, false);
    }
}

void ApetiteStimulation::LowerFullness(CActor* target) {
    const CActor* user = GetUser();
    if (target == nullptr || user == nullptr) {
        return;
    }
    const int rank = user->GetStatus().rank;
    const ActorStatus& status = target->GetStatus();
    // Both values are copied before the setters run, because status refers to the target's live
    // record.
    const int fullness = status.fullness;
    const int maximum = status.maxFullness;
    // With rank 3, fullness 20 and a maximum of 100, the drop of 25 stops at 0 and the line
    // reports 20, the loss that really took place; the maximum goes to 95.
    const int newFullness = std::max(0, fullness - FullnessDrop(rank));
    const int newMaximum = std::clamp(maximum - MaximumDrop(rank), 0, kMaximumFullness);
    if (newFullness != fullness) {
        PostMessage(DropLine("%sは満腹度が<color = 255, 130, 140>%d</color>さがった！", *target,
                             fullness - newFullness),
                    false);
        target->SetFullness(newFullness);
    }
    if (newMaximum != maximum) {
        PostMessage(DropLine("%sは最大満腹度が<color = 255, 130, 140>%d</color>さがった！", *target,
                             maximum - newMaximum),
                    false);
        target->SetMaxFullness(newMaximum);
    }
}
