/*
 * Gives the actor a strike and a rank-dependent skill that puts the Mochel condition on its
 * target. The skill has two paths with the same outcome: one applies it at once and logs it, the
 * other queues animation, sound and damage commands on a shared timeline when the action is shown.
 */
#include "rules/character/Pollard.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/LungeCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeAttack.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"

namespace {

// The beguilement's rate by rank, Rank06 taking Rank05's.
constexpr std::array<int, 5> kRates = {0, 0, 15, 15, 15};
constexpr int kHurtVoice = 1;
constexpr int kAttackClips = 8;
constexpr int kCurseJingle = 6;
constexpr float kRush = 0.26666668f;
constexpr float kContact = 0.46666667f;
constexpr float kDone = 0.6666667f;

}  // namespace

Beguilement::Beguilement(int rate) {
    useRate = rate;
}

void Beguilement::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    const std::string line = Format("%sのポラード化弾幕百面相！", NameOf(*user));
    // With nothing to animate, both actors are turned directly and the condition is applied within
    // this call.
    if (!IsShownFlag() || GetCommands() == nullptr) {
        if (CActor* actor = AsActor(target)) {
            FaceTarget(actor, user);
            // FaceTarget has just changed the facing, so the motion is set from it to match.
            actor->ChangeMotion(actor->GetStatus().facing);
        }
        PostMessage(line, false);
        ApplyDamageAndLog(user, target, AttackFixed, kKind, eConditionType::Mochel, -1, false);
        return;
    }
    CCommandController& commands = *GetCommands();
    PushLogMessage(line, false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoY, 0);
    // The user rushes at 0.27 and returns to idle at 0.67; everything that happens to the target
    // is timed to the contact at 0.47, so the condition does not land before the blow is seen.
    Append(new CCmdRushMove(user, kRush));
    Append(new CCmdAttackAnim(user, false, kRush, kAttackClips));
    Append(new CCmdIdleAnim(user, kDone, true));
    PushFaceCall(target, user, kContact);
    Append(new CCmdDamageAnim(target, false, kContact));
    Append(new CCmdSystemVoice(target, kHurtVoice, kContact, false, false));
    Append(new CCmdIdleAnim(target, kDone, true));
    Append(new CCmdPlayJingle(kCurseJingle, kContact));
    PushTargetEffect(commands, target, kContact, false);
    ApplyDamageWithCommands(commands, user, target, AttackFixed, kKind, eConditionType::Mochel, -1, kContact,
                            false, false);
}

void Pollard::SetupAttackMethods() {
    // The clamp keeps the index inside the table: rank 2 reads 15, while rank 5 is cut to 4 and
    // also reads 15.
    const std::size_t rank = std::min<std::size_t>(owner_.GetStatus().rank, kRates.size() - 1);
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<Beguilement>(kRates[rank]));
}
