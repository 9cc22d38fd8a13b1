/*
 * Carries out three skills: calling new Corlis onto nearby cells, restoring a fallen one, and
 * breaking the wall at the user's own cell. Each skill has two routes: when it is shown it queues
 * timed commands for the presentation, otherwise it acts and writes its log line directly. The
 * summon and the revival share the casting pose and the smoke, with kCast as the moment at which
 * smoke, sound and log line begin. In both, the actor's status changes at once and only its
 * appearance waits in the queue, whereas a shown wall break is itself a queued call.
 */
#include "rules/character/JiangShiSkills.h"

#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeWorld.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SummonCells.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kCastingClip = 25;
constexpr float kCast = 4.0f / 15.0f;
constexpr float kSmokeToFigure = 0.17777778f;
constexpr std::uint8_t kFreeTactics = 2;

// The idle pose must wait for the clip to finish, so it is timed from the clip's own length: a
// clip of 0.5 s starting at 0.267 s gives way to idling at 0.767 s.
void PushCastingPose(CSkillAttack& skill, CCommandController& commands, CActor& user) {
    skill.PushHitEffect(&user, &commands, eEffectType::hatsudoB, 0);
    commands.Append(new CCmdPlayAnim(&user, kCastingClip, false, kCast));
    commands.Append(new CCmdIdleAnim(&user, kCast + ClipSeconds(user, kCastingClip), true));
}

}  // namespace

void PushSmokeAppearance(CCommandController& commands, CActor& actor, float delay) {
    // The actor already stands on the map, so it is hidden right now and not by a command;
    // otherwise it would be in view before the smoke.
    actor.SetVisible(false);
    if (IGameObj* smoke = CreateEffectOn(actor, eEffectType::Effect_LvUpSmoke, 2, 50, 30)) {
        commands.Append(new CCmdPlayOneShotEffect(smoke, delay));
    }
    // Queued even when no smoke effect could be made, as the actor would stay hidden without the
    // visibility command. With a delay of kCast it reappears at 0.267 + 0.178 = 0.444 s.
    commands.Append(new CCmdPlaySE(eSEType::SE0116, delay));
    commands.Append(new CCmdSetVisibility(&actor, true, delay + kSmokeToFigure));
}

SummonJiangShi::SummonJiangShi() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = 10;
}

bool SummonJiangShi::CanUse(CActor* user) const {
    return user != nullptr && GetMap() != nullptr && HasOpenSummonCell(*user, *GetMap());
}

bool SummonJiangShi::IsShown() const {
    return GetUser() != nullptr && GetMap() != nullptr && IsSummonSeen(*GetUser(), *GetMap());
}

void SummonJiangShi::Execute() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    if (shown) {
        PushStopDashCall(GetTarget(), 0);
        PushCastingPose(*this, *GetCommands(), *user);
    }
    // Cells and number are drawn before the eradication test below, so the shared generator
    // advances even when nobody can come.
    const SummonCellList cells = ShuffledSummonCells(*user, GetActorWorld().GetRandom());
    const int wanted = GetActorWorld().GetRandom().NextInt(1, 3);
    if (GetTrapWorld().EradicatedType() == eActorType::Corlis) {
        return;
    }
    const ActorStatus& status = user->GetStatus();
    int called = 0;
    CActor* last = nullptr;
    for (const TaPoint cell : cells) {
        // Only successful creations count: with two wanted and the first cell refused, the second
        // and third cells are used and the fourth is left alone.
        if (called >= wanted) {
            break;
        }
        if (map->GetCell(cell.x, cell.y) == nullptr) {
            continue;
        }
        CActor* corlis = AsActor(
            map->CreateActor(status.rank, eActorType::Corlis, eActorCategory::Enemy, status.level, cell, 0));
        if (corlis == nullptr) {
            continue;
        }
        corlis->GetStatus().stateFlags |= ActorKeepTactics;
        corlis->GetStatus().summonerId = user->GetId();
        corlis->GetStatus().tactics = kFreeTactics;
        if (shown) {
            PushSmokeAppearance(*GetCommands(), *corlis, kCast);
        }
        last = corlis;
        ++called;
    }
    // With nobody called there is no log line, though a shown cast has already queued its pose.
    if (last == nullptr) {
        return;
    }
    const std::string line = std::string(user->GetDisplayName()) + "は" + last->GetDisplayName() + "を" +
                             std::to_string(called) + "体召喚した！";
    if (shown) {
        PushLogMessage(line, false, kCast);
    } else {
        PostMessage(line, false);
    }
}

ReviveJiangShi::ReviveJiangShi() {
    rangeType = RangeAdjacent;
    range = 1;
}

void ReviveJiangShi::Restore(CActor& corpse) const {
    corpse.SetHitpoint(corpse.GetStatus().maxHitPoints);
    corpse.GetConditions().SetCondition(eConditionType::Sleep, -1);
}

// Without commands or either actor this falls back to the hidden route, which repeats the actor
// checks and makes the corpse visible itself instead of leaving that to the smoke.
void ReviveJiangShi::ExecuteShown() {
    CActor* user = GetUser();
    CActor* corpse = AsActor(GetTarget());
    if (GetCommands() == nullptr || user == nullptr || corpse == nullptr) {
        ExecuteHidden();
        return;
    }
    PushCastingPose(*this, *GetCommands(), *user);
    Restore(*corpse);
    PushSmokeAppearance(*GetCommands(), *corpse, kCast);
    PushLogMessage(std::string(user->GetDisplayName()) + "は" + corpse->GetDisplayName() + "を復活させた！",
                   false, kCast);
}

void ReviveJiangShi::ExecuteHidden() {
    CActor* user = GetUser();
    CActor* corpse = AsActor(GetTarget());
    if (user == nullptr || corpse == nullptr) {
        return;
    }
    Restore(*corpse);
    corpse->SetVisible(true);
    PostMessage(std::string(user->GetDisplayName()) + "は" + corpse->GetDisplayName() + "を復活させた！",
                false);
}

void Caving::Execute() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const TaPoint at = user->GetCellPosition();
    if (!IsShownFlag() || GetCommands() == nullptr) {
        GetStrikeWorld().BreakWall(*map, at);
        return;
    }
    if (IGameObj* dust = CreateEffectOn(*user, eEffectType::sk_effect, 2, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(dust, 0));
    }
    Append(new CCmdPlaySE(eSEType::SE0328, 0));
    // The cell was read above, so the queued call opens the one she stood in at the cast. The plus
    // sign turns the lambda into a plain function pointer.
    Append(new CCmdCallFunction(
        RunnableFunctoin<CDungeonMap*, TaPoint>::Create(
            +[](CDungeonMap* floor, TaPoint cell) { GetStrikeWorld().BreakWall(*floor, cell); }, map, at),
        0));
}
