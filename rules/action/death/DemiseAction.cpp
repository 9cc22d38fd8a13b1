/*
 * Carries a batch of deaths from the fall to its consequences. Execute first works out whether the
 * party has fallen and the earliest death time, which the drops and the presentation depend on,
 * then queues the falls and hands out experience. While the commands play, each standard fall
 * calls back to heal the experience taker. Finish then settles every victim: counts, game over,
 * and removal or inactivation on the map.
 */
#include "rules/action/death/DemiseAction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/death/DeathRun.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

// The arguments are the killer's name, then the victim's; the healing line below takes a name and
// then the points as an int.
constexpr const char* kDefeatLine = "%sは%sをたおした";
constexpr const char* kBloodSuckerLine = "%sはＨＰが<color = 136, 254, 219>%d</color>回復した！";

// The killing hits that let the victim collapse in place rather than fade: starving, the time
// limit, and one attack of its own.
constexpr int kStarvedHit = 13;
constexpr int kTimeUpHit = 14;
constexpr int kCollapseAttack = 152;
constexpr int kDeathVoice = 4;
constexpr int kLastBreathVoice = 5;
constexpr int kFallSound = 33;
// The boss whose last words are waited for.
constexpr int kSpeakingBossType = 83;
// The progress flags of the two rare defeats at level 99.
constexpr int kRareDefeatLevel = 99;
// Each row holds an actor type and the bits its defeat sets: type 9 sets 0x10, type 10 sets 0x20.
constexpr int kRareDefeats[][2] = {{9, 0x10}, {10, 0x20}};

// Null when the victim is missing or is not a CActor; the loops over the deaths skip such entries.
CActor* ActorOf(const DeadInfo& death) {
    return dynamic_cast<CActor*>(death.victim);
}

bool IsHostileOrNeutral(const CActor& actor) {
    return !actor.IsPlayerSide();
}

}  // namespace

CDemiseAction::CDemiseAction(const std::vector<DeadInfo>& deaths, CActor* experienceTaker)
    : CPresentedAction(experienceTaker), deaths_(deaths), experienceTaker_(experienceTaker) {}

// Deaths at times 2 and 5 fall at 0 and 3 * kStagger. An unseen death, or any death when
// staggering is off, gets 0. Needs earliest_ to be final.
float CDemiseAction::FallTime(const DeadInfo& death) const {
    return staggered_ && death.visible != 0 ? (death.time - earliest_) * kStagger : 0;
}

bool CDemiseAction::Execute() {
    ClearCommands();
    const bool any = !deaths_.empty();
    SetVisible(any);
    // A fallen partner counts as a fallen party only on a route that ends with its partner; a
    // fallen player always does.
    const bool partnersEndRun = GetDeathRun().IsPartnerDeadEnd();
    partyFallen_ = false;
    earliest_ = any ? deaths_.front().time : 0;
    for (const DeadInfo& death : deaths_) {
        if (const CActor* victim = ActorOf(death)) {
            const int category = victim->GetStatus().category;
            partyFallen_ = partyFallen_ || category == eActorCategory::Player ||
                           (category == eActorCategory::Friend && partnersEndRun);
        }
        earliest_ = std::min(earliest_, death.time);
    }
    // A second loop is needed because FallTime measures from earliest_, which is known only after
    // the first loop has seen every death. Victims on the player's side keep their items.
    for (const DeadInfo& death : deaths_) {
        CActor* victim = ActorOf(death);
        if (victim != nullptr && IsHostileOrNeutral(*victim)) {
            DropInventory(*victim, FallTime(death));
        }
    }
    if (!any) {
        return false;
    }
    BuildPresentation();
    // No experience is given once the party has fallen, nor to a taker who has no hit points left.
    if (!partyFallen_ && experienceTaker_ != nullptr && experienceTaker_->GetStatus().hitPoints > 0) {
        GetActorActions().PushKillExperience(*experienceTaker_, deaths_);
    }
    return true;
}

void CDemiseAction::DropInventory(CActor& victim, float delay) {
    const TaPoint cell = victim.GetCellPosition();
    // Each item leaves the inventory before it is handed to its drop action, so it is never held
    // in both places, and the removal is also what brings the loop to its end.
    while (IItemImpl* item = victim.GetItemAt(0)) {
        victim.Inventory().Remove(item);
        PushItemActionParallel(new CDropItemAction(cell, item, delay));
    }
}

void CDemiseAction::BuildPresentation() {
    // Stays 0 without staggering, so that all falls start together.
    float time = 0;
    for (const DeadInfo& death : deaths_) {
        CActor* victim = ActorOf(death);
        if (victim == nullptr) {
            continue;
        }
        const CActor* killer = dynamic_cast<const CActor*>(death.killer);
        // A victim that killed itself, or died without an actor as killer, gets no defeat line but
        // can still be shown falling.
        if (killer != nullptr && killer != victim) {
            const std::string killerName = killer->GetDisplayName();
            char line[512];
            std::snprintf(line, sizeof line, kDefeatLine, killerName.c_str(), victim->GetDisplayName());
            Append(new CCmdLogMessage(line, time, false));
        }
        // Once the party has fallen, unseen victims are presented as well.
        if (partyFallen_ || death.visible != 0) {
            if (staggered_) {
                time = (death.time - earliest_) * kStagger;
            }
            PresentFall(death, *victim, time);
        }
    }
}

void CDemiseAction::PresentFall(const DeadInfo& death, CActor& victim, float time) {
    const ActorStatus& status = victim.GetStatus();
    // The order of the tests matters: the hit kind is looked at before the attack id, and a
    // time-up hit on anyone but the player moves on to the later tests.
    if (death.attackKind == kStarvedHit) {
        AppendDeathVoice(victim, kLastBreathVoice, time);
        AppendDownAnimation(victim, time);
    } else if (death.attackKind == kTimeUpHit && status.category == eActorCategory::Player) {
        // A player out of time with fullness 0 uses the voice of starving, 5; with any fullness
        // left it is 4.
        AppendDeathVoice(victim, status.fullness > 0 ? kDeathVoice : kLastBreathVoice, time);
        AppendDownAnimation(victim, time);
    } else if (death.attackId == kCollapseAttack) {
        AppendDeathVoice(victim, kDeathVoice, time);
        AppendDownAnimation(victim, time);
    } else {
        AppendStandardFall(victim, time);
        AppendDeathVoice(victim, kDeathVoice, time);
    }
}

void CDemiseAction::AppendDeathVoice(CActor& victim, int situation, float time) {
    const ActorStatus& status = victim.GetStatus();
    // The voice is waited for in three cases: the player, a partner whose fall ends the run, and
    // the one boss type that speaks.
    const bool waits = status.category == eActorCategory::Player ||
                       (status.category == eActorCategory::Friend && GetDeathRun().IsPartnerDeadEnd()) ||
                       (status.category == eActorCategory::Boss && status.type == kSpeakingBossType);
    Append(new CCmdSystemVoice(&victim, situation, time, waits, false));
}

void CDemiseAction::AppendDownAnimation(CActor& victim, float time) {
    Append(new CCmdPlayAnim(&victim, kDownClip, false, time));
    // The clip's length is asked for only if the actor has that many clips; otherwise the length
    // is 0 and the wait ends at the fall's own time.
    const float length = victim.GetClipCount() > kDownClip ? victim.GetMotionDuration(kDownClip) : 0;
    // The wait runs from the start of the presentation: it covers the clip played from `time`.
    Append(new CCmdWait(false, time + length));
}

void CDemiseAction::AppendStandardFall(CActor& victim, float time) {
    // The effect may be null; sound, fade and healing are queued regardless.
    if (IGameObj* effect = CreateEffectOn(victim, eEffectType::Effect_Demise, 2, 50, 25)) {
        Append(new CCmdPlayEffect(effect, nullptr, false, time, time + kFallLength));
    }
    Append(new CCmdPlaySE(kFallSound, time));
    Append(new CCmdSetAlpha(&victim, 255, 0, time, time + kFallLength));
    // Queued once per standard fall, so three such falls heal three times, while victims that
    // collapse in place give no healing. The call is bound to this action, which must therefore
    // still exist when the command runs.
    Append(new CCmdCallFunction(RunnableMethod<CDemiseAction>::Create(this, &CDemiseAction::HealKiller),
                                time + kFallLength));
}

void CDemiseAction::HealKiller() {
    CActor* taker = experienceTaker_;
    // The taker's hit points are checked when the command runs, since they may have changed after
    // Execute.
    if (taker == nullptr || taker->GetStatus().hitPoints <= 0) {
        return;
    }
    const int seals = taker->CountOrb(SlotAmulet, eOrbType::BloodSucker);
    if (seals <= 0) {
        return;
    }
    // One orb gives 10 percent of the maximum, two 15, three 20; VitalityUp raises that by a
    // third. With 90 maximum hit points, two orbs and VitalityUp the gain is 90 * 0.2 = 18.
    double ratio = 0.1 + 0.05 * (seals - 1);
    if (taker->HasOrb(SlotAmulet, eOrbType::VitalityUp)) {
        ratio = ratio * 4 / 3;
    }
    // The healing is built as a hit result with the taker as both attacker and target, so that it
    // goes through ApplyResult.
    DamageResult result;
    result.attacker = taker;
    result.target = taker;
    result.landed = 1;
    result.visible = IsSeen(*taker) ? 1 : 0;
    result.info.effectKind = EffectHitPoints;
    result.hitPointsGained = static_cast<std::int32_t>(std::lround(taker->GetStatus().maxHitPoints * ratio));
    taker->ApplyResult(result);
    char line[512];
    std::snprintf(line, sizeof line, kBloodSuckerLine, taker->GetDisplayName(), result.hitPointsGained);
    PostMessage(line, true);
}

void CDemiseAction::Finish() {
    // The outcomes are settled before the base class finishes the action.
    ResolveDeaths();
    CPresentedAction::Finish();
}

void CDemiseAction::ResolveDeaths() {
    for (const DeadInfo& death : deaths_) {
        CActor* victim = ActorOf(death);
        if (victim == nullptr) {
            continue;
        }
        // Everyone who is neither player nor partner goes through ResolveBeaten, bosses included.
        switch (victim->GetStatus().category) {
            case eActorCategory::Player:
                GetDeathRun().CountPlayerDefeat();
                RequestGameOver(death);
                break;
            case eActorCategory::Friend:
                ResolveFallenPartner(*victim, death);
                break;
            default:
                ResolveBeaten(*victim);
                break;
        }
    }
}

void CDemiseAction::RequestGameOver(const DeadInfo& death) const {
    std::string killer;
    // The name comes from the experience taker, not from the death's own killer entry, and stays
    // empty without a taker; hit kind and attack id come from the death.
    if (const CActor* taker = experienceTaker_) {
        const ActorStatus& status = taker->GetStatus();
        ActorDatabase::Instance().GetDisplayName(status.type, killer, status.category, status.rank,
                                                 status.level);
    }
    GetDeathRun().RequestGameOver(death.attackKind, death.attackId, killer);
}

void CDemiseAction::ResolveFallenPartner(CActor& victim, const DeadInfo& death) {
    CDungeonMap* map = GetActorWorld().GetMap();
    // A partner with this flag is removed from the map altogether, and the early return also skips
    // the game-over request.
    if ((victim.GetStatus().stateFlags & ActorKeepTactics) != 0) {
        if (map != nullptr) {
            map->RemoveObject(victim);
        }
        return;
    }
    // Other partners are only inactivated, so the actor can still be used for the calls that
    // follow.
    if (map != nullptr) {
        map->InactivateObject(victim);
    }
    victim.SetControlled(false);
    victim.GetConditions().ClearAll();
    if (GetDeathRun().IsPartnerDeadEnd()) {
        RequestGameOver(death);
    }
}

void CDemiseAction::ResolveBeaten(CActor& victim) {
    IDeathRun& run = GetDeathRun();
    // Kills are credited by the taker's category; without a taker no kill is counted, but guard
    // and rare defeats below still are.
    if (const CActor* taker = experienceTaker_) {
        if (taker->GetStatus().category == eActorCategory::Player) {
            run.CountPlayerKill();
        } else if (taker->GetStatus().category == eActorCategory::Friend) {
            run.CountPartnerKill(taker->GetStatus().type);
        }
    }
    if (const IActorImpl* impl = ActorImplOf(victim); impl != nullptr && impl->IsGuard()) {
        run.CountGuardDefeat();
    }
    // Both conditions must hold: type 9 at level 99 sets 0x10, while at level 98 it sets nothing.
    if (victim.GetStatus().level >= kRareDefeatLevel) {
        for (const auto& [type, bits] : kRareDefeats) {
            if (victim.GetStatus().type == type) {
                run.MarkRareDefeat(bits);
            }
        }
    }
    CDungeonMap* map = GetActorWorld().GetMap();
    // A boss stays as an inactive actor, without control or conditions, while others are removed.
    // This comes last because the checks above still read the victim.
    if (victim.GetStatus().category == eActorCategory::Boss) {
        if (map != nullptr) {
            map->InactivateObject(victim);
        }
        victim.SetControlled(false);
        victim.GetConditions().ClearAll();
    } else if (map != nullptr) {
        map->RemoveObject(victim);
    }
}
