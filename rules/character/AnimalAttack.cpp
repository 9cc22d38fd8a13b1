/*
 * Resolves a whole nine-animal attack in one go and either applies it at once or spreads it over a
 * timeline. Execute announces the attack, queues the pictures if it is shown, lets the animals
 * strike, draws the conditions and concludes with the total. Every hit and condition passes
 * through Resolve, which asks the target for the outcome, and then Deliver, which applies it now
 * or by a timed command. The slot number ties an animal to its hit time, its damage rule, its log
 * line and its conditions.
 */
#include "rules/character/AnimalAttack.h"

#include <algorithm>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kDog = 0;
constexpr int kMonkey = 1;
constexpr int kSnake = 2;
constexpr int kTiger = 3;
constexpr int kBird = 4;
constexpr int kHogura = 5;
constexpr int kThunderBeast = 6;
constexpr int kDragonChild = 7;
constexpr int kTidecrawler = 8;
constexpr int kTidecrawlerWeight = 50;

// The index is the slot number. The last line has no place for the damage, so the amount passed
// with it does not show.
constexpr const char* kAnimalLines[AnimalAttack::kAnimals] = {
    "%sは犬にかみつかれて<color = 255, 130, 140>%d</color>のダメージをうけた",
    "%sは猿にひっかかれて<color = 255, 130, 140>%d</color>のダメージをうけた",
    "%sは白蛇にかみつかれて<color = 255, 130, 140>%d</color>のダメージをうけた",
    "%sは虎に体当たりをされて<color = 255, 130, 140>%d</color>のダメージをうけた",
    "%sはソリューにつつかれて<color = 255, 130, 140>%d</color>のダメージをうけた",
    "%sはホグラの猛突撃で<color = 255, 130, 140>%d</color>のダメージをうけた",
    "%sは雷獣でしびれて<color = 255, 130, 140>%d</color>のダメージをうけた",
    "%sは龍の子にひっかかれて<color = 255, 130, 140>%d</color>のダメージをうけた",
    "%sはウミウシモドキたんに押しつぶされた",
};

// The volley's candidates in their order of the draw.
constexpr AnimalAttack::Condition kConditions[] = {
    {eConditionType::Berserk, 3, kDog, 15},
    {eConditionType::Debility, 30, kMonkey, 10},
    {eConditionType::Slow, 6, kSnake, 20},
    {eConditionType::Strong, 5, kTiger, 10},
    {eConditionType::Blind, 1, kBird, 15},
    {eConditionType::Freeze, 30, kThunderBeast, 15},
    {eConditionType::Melancholic, 5, kThunderBeast, 20},
    {eConditionType::Silence, -1, kDragonChild, 5},
    {eConditionType::Mochel, 3, kTidecrawler, 5},
};

// A fraction of a physical blow, truncated toward zero.
struct PhysicalShare {
    float low;
    float high;
};

// A free function, so that Poison can call it directly or through a timed command. The power is
// set first because the recalculation follows from it.
void LosePower(CActor* actor, int power) {
    actor->SetPower(power);
    actor->RecalcPower();
}

// The knock-back is an action of its own in the behavior queue, not a command of this attack. It
// carries the same hit kind and attack id, so it still counts as part of the summons.
void QueueKnockBack(CActor* user, CActor* target, int direction) {
    auto* blow = new CBlowOutAction(user, target, direction, false);
    blow->hitKind = AttackFixed;
    blow->attackId = AnimalAttack::kKind;
    QueueBehaviorAction(blow);
}

}  // namespace

AnimalAttack::AnimalAttack(int category) {
    hitKind = AttackFixed;
    rangeType = RangeInSight;
    range = 1;
    reach = 1;
    useRate = category == eActorCategory::Player || category == eActorCategory::Friend ? 1 : 10;
}

std::vector<AnimalAttack::Condition> AnimalAttack::PickConditions(
    Talos::Random::ITalosRandomGenerator& random) {
    const std::uint32_t n = random.Next() % 100;
    // A roll of 63 gives 2 draws, 64 gives 3, 94 gives 5 and 99 gives 9.
    const int draws = n < 64 ? 2 : n < 94 ? 3 : n < 99 ? 5 : 9;
    std::vector<Condition> table(std::begin(kConditions), std::end(kConditions));
    std::vector<Condition> picked;
    int total = kDrawTotal;
    for (int draw = 0; draw < draws; ++draw) {
        // The weights add up to 115 and the total starts at 125. Taking an entry lowers both
        // alike, so the 10 empty places remain: after Berserk (15) a draw runs over 110 with 100
        // of weight left. The total therefore never falls below 10 and the remainder is always
        // defined.
        int g = static_cast<int>(random.Next() % static_cast<std::uint32_t>(total));
        for (Condition& entry : table) {
            // A first draw of 20 passes Berserk (20 − 15 = 5) and stops at Debility, since 5 < 10.
            // An entry already picked has weight 0, which no g can fall below, so it cannot come
            // twice. A g beyond the remaining weights leaves the loop without a pick.
            if (g < entry.weight) {
                picked.push_back(entry);
                total -= entry.weight;
                entry.weight = 0;
                break;
            }
            g -= entry.weight;
        }
    }
    return picked;
}

int AnimalAttack::PhysicalDamage() {
    DamageContext context;
    context.attacker = GetUser();
    context.target = GetTarget();
    context.method = this;
    return CalcDamage(context, DamagePhysical);
}

int AnimalAttack::AnimalAmount(int slot) {
    Talos::Random::ITalosRandomGenerator& random = GetActorWorld().GetRandom();
    // The blow is calculated anew for each share and the product truncated: a blow of 40 gives the
    // tiger between 6 and 12. A small blow can come out as 0, which DealAnimalHit raises to 1.
    const auto share = [&](PhysicalShare range) {
        return static_cast<int>(static_cast<float>(PhysicalDamage()) *
                                random.NextFloat(range.low, range.high));
    };
    switch (slot) {
        case kDog:
            return random.NextInt(1, 5);
        case kMonkey:
            return share({0.05f, 0.1f});
        case kSnake:
            return random.NextInt(5, 10);
        case kTiger:
            return share({0.15f, 0.3f});
        case kBird:
            return random.NextInt(15, 30);
        case kHogura:
            return share({0.3f, 0.6f});
        case kThunderBeast:
            return random.NextInt(30, 60);
        // The dragon child lands here. The Tidecrawler does not, because StrikeWithAnimals deals
        // its damage separately.
        default:
            return share({0.5f, 1.0f});
    }
}

DamageResult AnimalAttack::Resolve(AttackInfo info, float delay) {
    info.attacker = GetUser();
    info.target = GetTarget();
    info.hitKind = AttackFixed;
    DamageResult result;
    // The hit counts as landed beforehand, and the target may clear this while resolving it, which
    // InflictCondition checks.
    result.landed = 1;
    result.attackId = kKind;
    result.time = delay;
    GetTarget()->ResolveAttack(info, result);
    return result;
}

void AnimalAttack::Deliver(const DamageResult& result, float delay, bool shown) {
    IGameObj* target = GetTarget();
    if (shown) {
        Append(new CCmdCallFunction(
            RunnableMethod<IGameObj, DamageResult>::Create(target, &IGameObj::ApplyResult, result), delay));
    } else {
        target->ApplyResult(result);
    }
}

void AnimalAttack::PushBacklogLine(const std::string& line, float delay, bool shown) {
    if (shown) {
        PushLogMessage(line, true, delay);
    } else {
        PostMessage(line, true);
    }
}

// The loss returned comes from the resolved result, so the caller can add up the total before a
// shown hit has been delivered.
int AnimalAttack::DealAnimalHit(int amount, int damageKind, float delay, bool shown) {
    AttackInfo info;
    info.damageKind = damageKind;
    info.effectKind = EffectHitPoints;
    info.damage = std::max(amount, 1);
    const DamageResult result = Resolve(info, delay);
    Deliver(result, delay, shown);
    return result.hitPointsLost;
}

bool AnimalAttack::InflictCondition(int type, int parameter, float delay, bool shown) {
    AttackInfo info;
    info.damageKind = DamageEffectOnly;
    info.effectKind = EffectCondition;
    info.condition = type;
    info.conditionParameter = static_cast<std::int16_t>(parameter);
    const DamageResult result = Resolve(info, delay);
    // A refused condition is neither delivered nor mentioned in the log.
    if (result.landed == 0) {
        return false;
    }
    Deliver(result, delay, shown);
    if (result.condition >= 0) {
        PushBacklogLine(ConditionAppliedLine(result.condition, *GetTarget()), delay, shown);
    }
    // A converted condition turns into damage and gets a line of its own, apart from the line for
    // an applied condition.
    if ((result.flags & DamageResult::Converted) != 0) {
        const std::string userName = NameOf(*GetUser());
        PushBacklogLine(Format("%sは%sに\n<color = 255, 130, 140>%d</color>のダメージをあたえた",
                               userName.c_str(), NameOf(*GetTarget()), result.hitPointsLost),
                        delay, shown);
    }
    return true;
}

int AnimalAttack::StrikeWithAnimals(bool shown) {
    int total = 0;
    for (int slot = 0; slot < kAnimals; ++slot) {
        const float at = kHitTimes[static_cast<std::size_t>(slot)];
        int taken = 0;
        // Two hits share one moment and one line: a fixed 50 and half a physical blow, so a blow
        // of 31 asks for 50 + 15.
        if (slot == kTidecrawler) {
            taken = DealAnimalHit(kTidecrawlerWeight, DamageStrike, at, shown);
            taken += DealAnimalHit(PhysicalDamage() / 2, DamagePhysical, at, shown);
        } else {
            // Even slots draw plain numbers and odd slots take a share of the physical blow. This
            // must stay in step with the cases of AnimalAmount if the slots are ever reordered.
            const bool fixed = slot % 2 == 0;
            taken = DealAnimalHit(AnimalAmount(slot), fixed ? DamageStrike : DamagePhysical, at, shown);
        }
        total += taken;
        PushBacklogLine(Format(kAnimalLines[slot], NameOf(*GetTarget()), taken), at, shown);
        // The side effects come after the hit and its line, so they are also appended behind them
        // at the same hit time.
        if (slot == kSnake) {
            Poison(shown);
        } else if (slot == kTiger) {
            KnockBack(shown);
        }
    }
    return total;
}

void AnimalAttack::Poison(bool shown) {
    CActor* target = AsActor(GetTarget());
    if (target == nullptr || target->HasOrb(SlotAll, eOrbType::Antibody) ||
        target->HasOrb(SlotAll, eOrbType::Healthy)) {
        return;
    }
    // The lowered value is worked out now. The timed command sets exactly this value and does not
    // subtract again.
    const int power = target->GetStatus().power - 1;
    if (shown) {
        Append(new CCmdCallFunction(RunnableFunctoin<CActor*, int>::Create(&LosePower, target, power),
                                    kHitTimes[kSnake]));
    } else {
        LosePower(target, power);
    }
}

void AnimalAttack::KnockBack(bool shown) {
    CActor* target = AsActor(GetTarget());
    CActor* user = GetUser();
    if (target == nullptr) {
        return;
    }
    // Execute has already turned the user toward the target, so the facing points away from her
    // and the target is pushed along it.
    const int direction = user->GetStatus().facing;
    if (shown) {
        Append(new CCmdCallFunction(
            RunnableFunctoin<CActor*, CActor*, int>::Create(&QueueKnockBack, user, target, direction),
            kHitTimes[kTiger]));
    } else {
        QueueKnockBack(user, target, direction);
    }
}

void AnimalAttack::Conclude(int total, bool shown) {
    IGameObj* target = GetTarget();
    const CActor* victim = AsActor(target);
    const std::string name = NameOf(*target);
    // A target with the Convert orb gets the total alone, without the sentence about conditions.
    const std::string summary =
        victim != nullptr && victim->HasOrb(SlotAll, eOrbType::Convert)
            ? Format("%sは合計<color = 255, 130, 140>%d</color>のダメージをうけた", name.c_str(), total)
            : Format(
                  "%sは合計<color = 255, 130, 140>%d</color>のダメージを受けた\n%sは様々な状態異常を受けた",
                  name.c_str(), total, name.c_str());
    if (!shown) {
        ReportDeath(target, GetUser(), AttackFixed, kKind);
        PostMessage(summary, false);
        return;
    }
    PushLogMessage(summary, false, kSummaryTime);
    Append(new CCmdIdleAnim(GetUser(), kSummaryTime, true));
    Append(new CCmdIdleAnim(target, kSummaryTime, true));
    // The death is reported at 4.5 seconds, after the last hit at 3.9, so a target beaten early is
    // still there for the remaining animals.
    Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, IGameObj*, long, short>::Create(
                                    &ReportDeath, target, GetUser(), static_cast<long>(AttackFixed), kKind),
                                kSummaryTime));
    // The view goes back to the player, whoever used the attack.
    PushCameraFollow(GetActorWorld().GetPlayer(), kSummaryTime);
}

void AnimalAttack::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    const std::string announcement = Format("%sの動物使役攻撃！", NameOf(*user));
    // Without a command controller the attack runs unshown even if the flag is set, because
    // PushParade dereferences the controller.
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    if (shown) {
        PushLogMessage(announcement, false, 0);
        PushParade();
    } else {
        PostMessage(announcement, false);
    }
    const int total = StrikeWithAnimals(shown);
    // The conditions are resolved after all nine hits, but when shown they land at the time of
    // their own animal. Freeze and Melancholic share the thunder beast's slot and so its moment.
    for (const Condition& condition : PickConditions(GetActorWorld().GetRandom())) {
        InflictCondition(condition.type, condition.parameter,
                         kHitTimes[static_cast<std::size_t>(condition.slot)], shown);
    }
    Conclude(total, shown);
}
