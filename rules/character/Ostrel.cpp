/*
 * Gives its character a basic strike and two special attacks, and carries out what those attacks
 * do to levels and to the actor's type. Each Execute either applies the effect at once, when the
 * move is not shown or no command controller is present, or queues effects and sounds with the
 * effect as a timed call among them. Both ways end in the same function, EatHistory or
 * TransformIntoVelkhorn, so the rules do not depend on visibility. The lines about the outcome are
 * posted when that function runs, not when the move is queued.
 */
#include "rules/character/Ostrel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/ExperienceTable.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Characters.h"
#include "rules/character/SheetClips.h"
#include "rules/items/drug/LevelChange.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kFixedHit = 4;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kEatSound = 39;
constexpr std::uint16_t kPosePage = 4;
constexpr std::uint32_t kBossRace = 0x200000;
// The blow's moment in the command queue: voices, hurt animation, sound and the effect itself all
// start here. kPoseEnd lies 1.0 later and returns both actors to idle.
constexpr float kPose = 0.26666668f;
constexpr float kPoseEnd = 1.2666667f;
constexpr const char* kNothing = "しかし何もおこらなかった。";

ClipRecord PoseClip() {
    std::vector<int> frames(20);
    for (int i = 0; i < 20; ++i) {
        frames[static_cast<std::size_t>(i)] = i;
    }
    ClipRecord clip = SheetWalkClip(frames, 20);
    clip.repeat = 0;
    // Overwrites the page of each entry SheetWalkClip made, so the list keeps its length.
    clip.pages.assign(clip.pages.size(), kPosePage);
    return clip;
}

void Log(const std::string& line) {
    PostMessage(line, false);
}

std::string LevelLostLine(const CActor& target) {
    return Format("%sはレベルが<color = 255, 130, 140>１</color>さがった！", NameOf(target));
}

// Level 1 is the floor here: such a target, or one with an AntiLeveldown orb in its equipment,
// only gets the "nothing happened" line. Unlike the enemy branch, the loss is passed on as an
// experience change worked out from the current level.
void EatPlayerSideLevel(CActor& target) {
    const int level = target.GetStatus().level;
    if (level <= 1 || target.CountEquipmentOrb(eOrbType::AntiLeveldown, SlotAll) > 0) {
        Log(kNothing);
        return;
    }
    Log(LevelLostLine(target));
    PushLevelChange(target, ExperienceChangeBelow(target, level));
}

// Level 1, or level 0 at Rank01, means there is nothing lower, so the enemy is entered as dead
// with the user as killer. Otherwise it drops by one: level 5 logs the loss and passes -1, while
// level 0 at a higher rank passes -1 without a line.
void EatEnemyLevel(CActor* user, CActor& target, bool shown) {
    const ActorStatus& status = target.GetStatus();
    if (status.level == 1 || (status.level == 0 && status.rank == eActorRank::Rank01)) {
        Log(Format("%sは記憶から抹消された！", NameOf(target)));
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            DeadInfo death;
            death.victim = &target;
            death.killer = user;
            death.visible = shown ? 1 : 0;
            death.attackKind = kFixedHit;
            death.attackId = static_cast<std::int16_t>(LevelDown::kKind);
            death.flags = 1;
            turns->AddDeadInfo(death);
        }
        return;
    }
    if (status.level > 0) {
        Log(LevelLostLine(target));
    }
    PushLevelChange(target, -1);
}

// The values the transformed enemy copies from another enemy.
void CopyFightingValues(CActor& actor, const CActor& model) {
    ActorStatus& status = actor.GetStatus();
    const ActorStatus& other = model.GetStatus();
    status.baseMaxHitPoints = std::max<std::uint16_t>(other.baseMaxHitPoints, 1);
    // The copied power must fit this actor's own maximum: 12 against a maximum of 8 gives 8. The
    // inner max keeps the upper bound at 1 or more, because std::clamp needs its low bound not to
    // exceed the high one.
    status.basePower =
        static_cast<std::uint8_t>(std::clamp<int>(other.basePower, 1, std::max<int>(status.baseMaxPower, 1)));
    status.baseAttack = std::max<std::uint16_t>(other.baseAttack, 1);
    status.baseDefence = other.baseDefence;
    status.baseExtraAttack = other.baseExtraAttack;
    status.baseExtraDefence = other.baseExtraDefence;
    // Has to precede SetHitpoint, which reads maxHitPoints through the same status reference and
    // so fills up to the recalculated value.
    actor.RecalcStats();
    actor.SetHitpoint(status.maxHitPoints);
}

void CopyAnotherEnemy(CActor& actor) {
    std::vector<CActor*> others;
    for (CActor* other : GetActorWorld().GetActors()) {
        // The actor itself is given a null behaviour, so the one null test below drops it together
        // with actors that have none.
        const IActorImpl* behaviour = other != &actor ? ActorImplOf(*other) : nullptr;
        if (behaviour != nullptr && other->GetStatus().category == eActorCategory::Enemy &&
            other->GetStatus().hitPoints > 0 && !behaviour->IsUntargetable()) {
            others.push_back(other);
        }
    }
    // With no model the actor keeps its values and logs nothing; the modulo below also needs a
    // non-empty list.
    if (others.empty()) {
        return;
    }
    const CActor& model = *others[GetActorWorld().GetRandom().Next() % others.size()];
    CopyFightingValues(actor, model);
    const std::string name = NameOf(actor);
    Log(Format("%sは%sから記憶を写しとった！", name.c_str(), NameOf(model)));
}

}  // namespace

void Ostrel::SetupAttackMethods() {
    owner_.SetClip(kPoseClip, PoseClip());
    ClearAttackMethods();
    AddBasicStrike(*this);
    AddMethod(std::make_unique<LevelDown>());
    AddMethod(std::make_unique<Transformation>());
}

LevelDown::LevelDown() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = kUseRate;
}

void LevelDown::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    const std::string line = Format("%sの記憶喰い！！", NameOf(*user));
    // Unseen, everything happens inside this call, including the target's turn towards the user,
    // which the shown path queues at kPose instead.
    if (!IsShownFlag() || GetCommands() == nullptr) {
        FaceTarget(target, user);
        Log(line);
        EatHistory(user, target, false);
        return;
    }
    PushLogMessage(line, false, 0);
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    PushStopDashCall(target, 0);
    Append(new CCmdPlayAnim(user, Ostrel::kPoseClip, false, kPose));
    Append(new CCmdIdleAnim(user, kPoseEnd, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    PushFaceCall(target, user, kPose);
    Append(new CCmdDamageAnim(target, false, kPose));
    Append(new CCmdSystemVoice(target, kHurtVoice, kPose, false, false));
    Append(new CCmdIdleAnim(target, kPoseEnd, true));
    if (IGameObj* effect = CreateEffectOn(*target, eEffectType::Ostl_Lvdown, 1.5f, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(effect, kPose));
    }
    Append(new CCmdPlaySE(kEatSound, kPose));
    // The level goes only when the queue reaches kPose, so user and target must still exist then.
    Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, IGameObj*, bool>::Create(&LevelDown::EatHistory, user, target, true),
        kPose));
}

void LevelDown::EatHistory(CActor* user, IGameObj* target, bool shown) {
    CActor* actor = AsActor(target);
    if (actor == nullptr) {
        return;
    }
    const ActorStatus& status = actor->GetStatus();
    // Tested before the side is chosen, so a Friend whose race carries this bit is refused as
    // well. A category that matches no branch ends without a line.
    if (status.category == eActorCategory::NonPlayer || (status.race & kBossRace) != 0) {
        Log(kNothing);
    } else if (status.category == eActorCategory::Player || status.category == eActorCategory::Friend) {
        EatPlayerSideLevel(*actor);
    } else if (status.category == eActorCategory::Enemy) {
        EatEnemyLevel(user, *actor, shown);
    }
}

Transformation::Transformation() {
    rangeType = RangeInSight;
    range = 1;
    useRate = kUseRate;
}

void Transformation::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (!IsShownFlag() || GetCommands() == nullptr) {
        TransformIntoVelkhorn(user);
        return;
    }
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    PushStopDashCall(GetTarget(), 0);
    PushTargetEffect(*GetCommands(), user, kPose, true);
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    Append(new CCmdCallFunction(RunnableFunctoin<CActor*>::Create(&TransformIntoVelkhorn, user), kPose));
}

void TransformIntoVelkhorn(CActor* actor) {
    if (actor == nullptr) {
        return;
    }
    // Level and name are read before ChangeType so that the line speaks of the actor as it was.
    // Level 0 uses the wording without a number; level 3 puts the 3 behind the new name.
    const int level = actor->GetStatus().level;
    const std::string name = NameOf(*actor);
    Log(level == 0 ? Format("%sはヴェルホンにその姿を変貌させた！", name.c_str())
                   : Format("%sはヴェルホン%dにその姿を変貌させた！", name.c_str(), level));
    // The Ostrel behaviour that runs this call is retired by the change, not deleted: it lives on
    // until the action queue is idle.
    actor->ChangeType(eActorType::Velkhorn, true);
    if (actor->GetStatus().category == eActorCategory::Enemy) {
        CopyAnotherEnemy(*actor);
    }
}
