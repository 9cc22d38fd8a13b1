/*
 * Collects the takers of an experience or level change, works out what each gains, and applies it
 * through one routine, ApplyTaker. The constructors fill takers_, which stays empty for a null
 * actor; Execute then computes the changes, and until it has run the takers do not hold their
 * final figures. A single seen taker sends the whole list through the presentation, where
 * ApplyTaker runs as a queued command; with none seen it is called directly.
 */
#include "rules/action/level/LevelUpAction.h"

#include <cstdio>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "media/AudioSystem.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr const char* kExperienceLine = "%sの経験値を手にいれた";

// The jingles of a level change: the player's rise, a partner's rise or an enemy's fall, and every
// other change.
constexpr int kPlayerRiseJingle = 0;
constexpr int kLevelDownJingle = 1;
constexpr int kPartnerRiseJingle = 5;

bool InParty(const CActor& actor) {
    return actor.IsPlayerSide();
}

// The player's jingle wins whichever order the takers come in: it stops a partner jingle already
// sounding, and a partner jingle is not started while it plays. An enemy with change +1 ends in
// the last branch, so it sounds the same as a player's or partner's loss.
void PlayLevelJingle(const CActor& actor, int change) {
    AudioSystem* audio = GetCommandServices().audio;
    if (audio == nullptr) {
        return;
    }
    const int category = actor.GetStatus().category;
    if (category == eActorCategory::Player && change > 0) {
        audio->StopSound(AudioSystem::kJingles, kPartnerRiseJingle);
        audio->PlayJingle(kPlayerRiseJingle);
    } else if ((category == eActorCategory::Friend && change > 0) ||
               (category == eActorCategory::Enemy && change < 0)) {
        if (!audio->IsJingle0Playing()) {
            audio->PlayJingle(kPartnerRiseJingle);
        }
    } else {
        audio->PlayJingle(kLevelDownJingle);
    }
}

void LogExperience(CActor& actor, int experience) {
    const std::string number = actor.FormatColoredNumber(experience);
    char line[256];
    std::snprintf(line, sizeof line, kExperienceLine, number.c_str());
    PostMessage(line, actor.GetStatus().category == eActorCategory::Friend);
}

}  // namespace

CLevelUpAction::CLevelUpAction(CActor* actor, int amount) : CPresentedAction(actor) {
    if (actor != nullptr) {
        AddTakers(*actor, amount, 0);
    }
}

CLevelUpAction::CLevelUpAction(CActor* killer, const std::vector<DeadInfo>& deaths)
    : CPresentedAction(killer) {
    if (killer == nullptr) {
        return;
    }
    // The count comes back from SumVictimExperience; zero means no victim counted and leaves
    // takers_ empty, so Execute returns false.
    int count = 0;
    const int experience = SumVictimExperience(deaths, *killer, count);
    if (count > 0) {
        AddTakers(*killer, experience, count);
    }
}

void CLevelUpAction::AddTakers(CActor& actor, int value, int count) {
    takers_ = MakeExpTakers(actor, value, count);
}

void CLevelUpAction::ComputeChanges() {
    // Fills in experience and change in place, so it has to precede the events, which carry both
    // figures.
    ComputeExpChanges(takers_);
    for (const ExpTakerInfo& taker : takers_) {
        GetActorActions().PushTakeExpEvent(*taker.taker, taker.experience, taker.change);
    }
}

bool CLevelUpAction::Execute() {
    ClearCommands();
    ComputeChanges();
    bool seen = false;
    for (const ExpTakerInfo& taker : takers_) {
        seen = seen || IsSeen(*taker.taker);
    }
    SetVisible(seen);
    for (const ExpTakerInfo& taker : takers_) {
        if (seen) {
            PresentTaker(taker, 0);
        } else {
            ApplyTaker(taker);
        }
    }
    return seen;
}

void CLevelUpAction::PresentTaker(const ExpTakerInfo& taker, float time) {
    CActor& actor = *taker.taker;
    float applyTime = time;
    if (actor.GetStatus().category == eActorCategory::Enemy && taker.change != 0) {
        if (IGameObj* smoke = CreateEffectOn(actor, eEffectType::Effect_LvUpSmoke, 2, 50, 25)) {
            Append(new CCmdPlayEffect(smoke, nullptr, false, time, time + kSmokeLength));
        }
        // The delay holds even when no smoke could be created, so the enemy's level still changes
        // 0.33 s after the given time.
        applyTime = time + kEnemyChangeTime;
    } else if (!InParty(actor)) {
        return;
    }
    Append(new CCmdCallFunction(RunnableFunctoin<ExpTakerInfo>::Create(&CLevelUpAction::ApplyTaker, taker),
                                applyTime));
}

void CLevelUpAction::ApplyTaker(ExpTakerInfo taker) {
    // Zero experience ends the work even when change is set. A party member with experience 30 and
    // change 0 gets the points, and the line if announce is set, then returns before the jingle.
    if (taker.experience == 0 || taker.taker == nullptr) {
        return;
    }
    CActor& actor = *taker.taker;
    IActorController* controller = actor.GetController();
    if (InParty(actor)) {
        if (taker.announce) {
            LogExperience(actor, taker.experience);
        }
        if (controller != nullptr) {
            controller->AddExperience(taker.experience);
        }
    }
    if (taker.change == 0) {
        return;
    }
    PlayLevelJingle(actor, taker.change);
    if (controller != nullptr) {
        controller->ChangeLevel(actor, taker.change);
    }
}
