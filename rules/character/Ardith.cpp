/*
 * Gives one character her fire rules by overriding hooks on two sides. KickOfFire runs the
 * ordinary strike first and adds to it: Prepare appends a killing result to a strike record, OnHit
 * bakes or thaws the player's items, and the two message methods recognise the killing result by
 * its damage kind. Ardith supplies the attack list and answers dying, being hit and having an item
 * thrown at her. Silence or Mochel switches off the melting, the burning, the revival and the fire
 * healing, but is not tested in DeflectThrownItem.
 */
#include "rules/character/Ardith.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/carry/Inventory.h"
#include "item/model/ItemImpl.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/action/level/ReviveAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/CriticalStrike.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kFireSound = 23;
constexpr float kKickLift = -5.0f;
constexpr int kBurnPercentPerRank = 25;
// The critical strike's rate of a hostile Ardith by rank, Rank06 taking Rank05's.
constexpr std::array<int, 5> kHostileCriticalRates = {30, 30, 30, 30, 35};
constexpr int kEnemyRevivalPercent = 20;
// The fire she drinks: the fireworks skill and the Fire feature's burns.
constexpr std::array<int, 3> kFireAttacks = {111, 125, 339};

bool Silenced(const CActor& actor) {
    return actor.HasCondition(eConditionType::Silence) || actor.HasCondition(eConditionType::Mochel);
}

bool IsHostileCategory(int category) {
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

// The instant-death kind is the mark that MeltingBlow leaves, and the message methods rely on it
// to choose their line.
bool IsMelting(const DamageResult& result) {
    return result.info.damageKind == DamageInstantDeath;
}

// The blow that melts an ice woman: all of her hit points, resolved by her at once.
DamageResult MeltingBlow(CActor& kicker, CActor& victim, float time) {
    AttackInfo info;
    info.attacker = &kicker;
    info.target = &victim;
    info.hitKind = AttackFixed;
    info.damageKind = DamageInstantDeath;
    info.effectKind = EffectHitPoints;
    info.damage = victim.GetStatus().hitPoints;
    DamageResult result;
    result.landed = 1;
    result.time = time;
    result.attackId = 0;
    result.info = info;
    victim.ResolveAttack(info, result);
    // info is copied a second time so that the result also carries any change made to it while the
    // victim resolved the blow.
    result.info = info;
    return result;
}

std::string MeltingLine(const CActor* user, const IGameObj* target) {
    return Format("%sの炎により%sは融けた", user != nullptr ? NameOf(*user) : "", NameOf(*target));
}

void BurnUp(IItemImpl* item) {
    // The charge comes first because it still needs the item, which the next call takes out of
    // play.
    ChargeUnpaidWare(*item);
    RemoveItemFromPlay(*item);
}

}  // namespace

void KickOfFire::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    // The base Setup runs first so that the fire effect, sound and lift set below are the values
    // that stand.
    CStrikeAttack::Setup(user, target, commands);
    normalImpact.effect = eEffectType::hibashira;
    normalImpact.sound = kFireSound;
    normalImpact.offsetY = kKickLift;
}

bool KickOfFire::Prepare() {
    CStrikeAttack::Prepare();
    CActor* user = GetUser();
    // Melting needs a kicker of the Friend category who can use her fire. For anyone else the
    // strike stays as the base rolled it.
    if (user == nullptr || user->GetStatus().category != eActorCategory::Friend || Silenced(*user)) {
        return true;
    }
    for (StrikeTarget& record : MutableTargets()) {
        CActor* victim = AsActor(record.target);
        if (victim == nullptr || victim->GetStatus().type != eActorType::Vessa || record.landedHits < 1) {
            continue;
        }
        // The blow is timed with the last result of the strike, so results at 0.3 and 0.6 put the
        // melting at 0.6. With no results it falls at 0.
        const float time = record.results.empty() ? 0 : record.results.back().time;
        record.results.push_back(MeltingBlow(*user, *victim, time));
    }
    return true;
}

void KickOfFire::OnHit(IGameObj* target, const DamageResult& result) {
    CStrikeAttack::OnHit(target, result);
    CActor* player = AsActor(target);
    const CActor* user = GetUser();
    // Only the target's category counts here, not the kicker's: a hit on the player burns
    // whichever side she kicks for.
    if (user != nullptr && player != nullptr && player->GetStatus().category == eActorCategory::Player &&
        !Silenced(*user)) {
        BurnBelongings(*user, *player);
    }
}

void KickOfFire::BurnBelongings(const CActor& kicker, CActor& player) {
    const int rank = kicker.GetStatus().rank;
    // Either orb stops the burning but not the thaw further down, which also happens at rank 0.
    const bool guarded =
        player.HasOrb(SlotAll, eOrbType::ItemProtection) || player.HasOrb(SlotAll, eOrbType::TakeInFire);
    if (rank > 0 && !guarded) {
        // The bag changes as items bake: the candidates are taken first.
        const std::vector<IItemImpl*> items = player.Inventory().Items();
        for (IItemImpl* item : items) {
            // Each item gets its own roll from 0 to 99. Rank 1 burns on 0 to 24, a quarter of the
            // items on average, and from rank 4 on the bound is 100 or more, so every bakeable
            // item is tried.
            if (!item->CanBake() ||
                static_cast<int>(GetActorWorld().GetRandom().Next() % 100) >= kBurnPercentPerRank * rank) {
                continue;
            }
            // The name is taken before baking, so that the line names the item as it was.
            const std::string name = item->BuildDisplayName();
            if (player.Inventory().BakeItem(item)) {
                PostMessage(Format("%sは焼けてしまった！", name.c_str()), false);
            }
        }
    }
    if (player.Inventory().ThawAll()) {
        PostMessage("凍っているものが熱でとけた！", false);
    }
}

void KickOfFire::LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly) {
    if (IsMelting(result)) {
        PostMessage(MeltingLine(user, target), backlogOnly);
        return;
    }
    CStrikeAttack::LogHitMessage(user, target, result, backlogOnly);
}

void KickOfFire::PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly,
                                float at) {
    if (IsMelting(result)) {
        PushLogMessage(MeltingLine(user, target), backlogOnly, at);
        return;
    }
    CStrikeAttack::PushHitMessage(user, target, result, backlogOnly, at);
}

void Ardith::SetupAttackMethods() {
    const ActorStatus& status = owner_.GetStatus();
    const int rank = std::clamp<int>(status.rank, eActorRank::Rank01, eActorRank::Rank06);
    // Outside the hostile categories the rate grows with the rank, from 5 at rank 0 to 25 at rank
    // 2 and 55 at rank 5.
    const int rate =
        IsHostileCategory(status.category)
            ? kHostileCriticalRates[std::min<std::size_t>(rank, kHostileCriticalRates.size() - 1)]
            : 10 * rank + 5;
    // The list is emptied first, so that running the setup again does not leave the methods in it
    // twice.
    ClearAttackMethods();
    AddMethod(std::make_unique<KickOfFire>());
    AddMethod(std::make_unique<CriticalStrike>(rate));
}

bool Ardith::IsSilenced() const {
    return Silenced(owner_);
}

int Ardith::RevivalChance() const {
    const ActorStatus& status = owner_.GetStatus();
    // On the other sides a higher rank lowers the chance: 100 at rank 0, 75 at rank 1, and 0 from
    // rank 4 on, where max keeps it from going negative.
    return IsHostileCategory(status.category) ? kEnemyRevivalPercent : std::max(0, 100 - 25 * status.rank);
}

// Returns false only when a revival has been queued; being silenced or failing the roll returns
// true.
bool Ardith::OnDying(const DeadInfo& /*death*/) {
    if (IsSilenced()) {
        return true;
    }
    // Unhinged is tested first, so no random number is drawn when the revival is certain.
    if (!owner_.HasCondition(eConditionType::Unhinged) &&
        static_cast<int>(GetActorWorld().GetRandom().Next() % 100) >= RevivalChance()) {
        return true;
    }
    QueueBehaviorAction(new CReviveAction(&owner_, nullptr, false, false));
    ActorStatus& status = owner_.GetStatus();
    // She comes back with her power no higher than its maximum: 12 with a maximum of 8 becomes 8.
    // A maximum of 0 gives 1. RecalcPower has to follow, as it works from the changed status.
    status.basePower = status.maxPower == 0 ? 1 : std::min(status.maxPower, status.basePower);
    owner_.RecalcPower();
    return false;
}

bool Ardith::IsFire(const AttackInfo& attack, const DamageResult& result) const {
    const CActor* attacker = AsActor(attack.attacker);
    // Attack id 0 alone does not mean fire. It counts only when the attacker is an Ardith, while
    // the other two tests ignore who attacked.
    const bool ownKick =
        attacker != nullptr && attacker->GetStatus().type == eActorType::Ardith && result.attackId == 0;
    return ownKick || attack.damageKind == DamageBlast ||
           std::find(kFireAttacks.begin(), kFireAttacks.end(), result.attackId) != kFireAttacks.end();
}

void Ardith::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    if (!owner_.IsPlayerSide() || IsSilenced() || result.landed == 0 || !IsFire(attack, result)) {
        return;
    }
    // The loss is cancelled even at full hit points, where no gain is written. Otherwise she gains
    // a tenth of the maximum, rounded down but at least 1: 85 gives 8 and 7 gives 1.
    result.hitPointsLost = 0;
    const ActorStatus& status = owner_.GetStatus();
    if (status.hitPoints < status.maxHitPoints) {
        result.hitPointsGained = std::max(status.maxHitPoints / 10, 1);
    }
}

bool Ardith::DeflectThrownItem(CCommandController& commands, IItemImpl& item, int, float delay) {
    if (item.Category() == eItemCategory::Tag && item.Kind() == eTagType::WhiteTag) {
        return false;
    }
    // The line is built now, while the item still exists; by the time it is shown BurnUp has taken
    // the item out of play.
    const std::string line = Format("%sはアーディスの炎で焼きつくされた", item.BuildDisplayName().c_str());
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IItemImpl*>::Create(&BurnUp, &item), delay));
    // The pillar and its sound are for a visible owner, but the burning and the log line are
    // queued either way.
    if (IsSeen(owner_)) {
        if (IGameObj* pillar = CreateEffectOn(owner_, eEffectType::hibashira, 1.5f, 50, -5)) {
            pillar->SetMotionSpeed(1.5f);
            commands.Append(new CCmdPlayOneShotEffect(pillar, delay));
        }
        commands.Append(new CCmdPlaySE(kFireSound, delay));
    }
    commands.Append(new CCmdLogMessage(line, delay, false));
    return true;
}
