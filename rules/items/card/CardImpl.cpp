/*
 * Carries a card from its use to the outcome on screen. Use hands the user and the command list to
 * the kind's Declare, which can call HitTargets. There LandHits resolves the hits at once, and
 * PresentHits appends the lines, animations and deferred calls that apply each result at its time.
 * AfterHit runs last for each target and reads the hit points to choose between the basic motion
 * and a death report, so it has to come after the result is applied.
 */
#include "rules/items/card/CardImpl.h"

#include <string>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "actor/condition/ConditionTable.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemUse.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/card/CardTexts.h"
#include "script/enums/ItemEnums.h"
#include "world/TurnOrder.h"

namespace {

constexpr const char* kUnknownReading = "【？？？】";
constexpr const char* kUnknownDescription = "鑑定されていないので\nなんだかよくわからない。";
constexpr int kHurtVoice = 1;
constexpr float kAfterHitDelay = 0.3f;

bool ChangedHitpoints(const DamageResult& result) {
    return (result.flags & DamageResult::Converted) != 0;
}

bool Damaging(const DamageResult& result) {
    return ChangedHitpoints(result) && result.hitPointsLost > 0;
}

// The result's own target comes first, as it may differ from the object aimed at; the aimed one
// stands in when the result names none.
IGameObj* Taker(const DamageResult& result, IGameObj* aimedAt) {
    return result.target != nullptr ? result.target : aimedAt;
}

std::string DamageLineOf(const DamageResult& result, const CActor& user, const IGameObj& taker) {
    // The user can be the one hurt, and then the line says that damage was taken instead of dealt.
    if (&taker == &user) {
        return Format("%sは<color = 255, 130, 140>%d</color>のダメージをうけた！", NameOf(taker),
                      result.hitPointsLost);
    }
    return DamageDealtLine(user, taker, result.hitPointsLost);
}

void AppendLine(CCommandController& commands, const std::string& line, float time, bool backlogOnly) {
    // An empty line appends no command, so callers can pass a text that may be missing.
    if (!line.empty()) {
        commands.Append(new CCmdLogMessage(line, time, backlogOnly));
    }
}

void AppendHurt(CCommandController& commands, IGameObj* taker, float time) {
    commands.Append(new CCmdSystemVoice(taker, kHurtVoice, time, false, false));
    commands.Append(new CCmdDamageAnim(taker, false, time));
}

}  // namespace

bool IsCardKindHidden(const IItemImpl& card) {
    return card.HasFlag(ItemFlag::Unidentified) || card.HasFlag(ItemFlag::Unappraised) ||
           HiddenKindName(card.Category(), card.Kind()) != nullptr;
}

std::string CCardImpl::GetReading() const {
    return IsCardKindHidden(*this) ? kUnknownReading : KindReading(Category(), Kind());
}

std::string CCardImpl::GetDescription() const {
    return IsCardKindHidden(*this) ? kUnknownDescription : KindDescription(Category(), Kind());
}

int CCardImpl::RowPrice(bool buy) const {
    const ConsumableDesc* row = GetConsumableDesc(Category(), Kind());
    if (row == nullptr) {
        // -1 keeps a missing row apart from a row priced 0. Without it FlaggedPrice would still
        // add the 1000 of a protected card to an item that has no price.
        return -1;
    }
    return static_cast<int>(buy ? row->buyPrice : row->sellPrice);
}

int CCardImpl::GetBuyPrice() const {
    const int price = RowPrice(true);
    // A row price of 300 on a cursed and protected card gives 150 + 1000 = 1150.
    return price < 0 ? 0 : FlaggedPrice(price);
}

int CCardImpl::GetSellPrice() const {
    const int price = RowPrice(false);
    return price < 0 ? 0 : FlaggedPrice(price);
}

void CCardImpl::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) {
    // The cast gives null for a null owner and for an owner that is not an actor, and the card
    // then does nothing.
    CActor* declarer = dynamic_cast<CActor*>(user);
    CCommandController* presentation = commands.Presentation();
    if (declarer != nullptr && presentation != nullptr) {
        Declare(*presentation, *declarer, target, delay);
    }
}

void CCardImpl::AppendNothingHappened(CCommandController& commands, float time) {
    commands.Append(new CCmdLogMessage(CardText::kNothingHappened, time, false));
}

void CCardImpl::AppendReturnToIdle(CCommandController& commands, CActor& user, float time) {
    // The hit points are read when the command is appended, not when the pose is due.
    if (user.GetStatus().hitPoints != 0) {
        commands.Append(new CCmdIdleAnim(&user, time, true));
    }
}

void CCardImpl::HitTargets(CCommandController& commands, CActor& user, const std::vector<IGameObj*>& targets,
                           int condition, float time) {
    const LandedHits landed = LandHits(user, targets, condition);
    if (landed.empty()) {
        AppendNothingHappened(commands, time);
        return;
    }
    PresentHits(commands, user, landed, condition, time);
}

CCardImpl::LandedHits CCardImpl::LandHits(CActor& user, const std::vector<IGameObj*>& targets,
                                          int condition) {
    LandedHits landed;
    for (IGameObj* target : targets) {
        // The type check comes before the hit, so null entries and objects such as items can stay
        // in the target list.
        if (target == nullptr || target->GetObjType() != static_cast<int>(eGameObjType::Actor)) {
            continue;
        }
        // A fresh info and result for each target, so nothing carries over from the hit before.
        AttackInfo info;
        info.condition = condition;
        DamageResult result;
        ApplyItemHit(&user, target, info, result, *this);
        if (result.landed != 0) {
            landed.emplace_back(result, target);
        }
    }
    return landed;
}

void CCardImpl::PresentHits(CCommandController& commands, CActor& user, const LandedHits& landed,
                            int condition, float time) {
    int damaging = 0;
    int damageSum = 0;
    for (const auto& [result, target] : landed) {
        if (Damaging(result)) {
            ++damaging;
            damageSum += result.hitPointsLost;
        }
    }
    // Every landed hit without a loss of hit points counts here, whether or not it brought the
    // condition.
    const int others = static_cast<int>(landed.size()) - damaging;
    const bool damageGrouped = damaging > 1;
    const bool conditionGrouped = others > 1;
    if (damageGrouped) {
        // Whole-number average: losses of 10 and 15 show 12. A third hit that only brought the
        // condition leaves others at 1, so its line is shown in full.
        AppendLine(commands, AverageDamageLine(damageSum / damaging), time, false);
    }
    if (conditionGrouped) {
        const char* group = GetConditionGroupMessage(condition);
        AppendLine(commands, group != nullptr ? group : "", time, false);
    }
    for (const auto& [result, target] : landed) {
        IGameObj* taker = Taker(result, target);
        // The call gets the DamageResult itself and not a reference, because the list of landed
        // hits is gone when the timeline runs.
        commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, DamageResult>::Create(
                                                 &CAttackMethod::ApplyResultToTarget, taker, result),
                                             time));
        // A result that changed hit points shows its damage line only; the condition line is for
        // those that did not.
        if (ChangedHitpoints(result)) {
            AppendLine(commands, DamageLineOf(result, user, *taker), time, damageGrouped);
            AppendHurt(commands, taker, time);
        } else if (result.condition == condition) {
            if ((result.flags & DamageResult::CursedBack) != 0) {
                AppendLine(commands, CurseReflectedLine(), time, conditionGrouped);
            }
            AppendLine(commands, ConditionAppliedLine(condition, *taker), time, conditionGrouped);
            AppendHurt(commands, taker, time);
        }
        // The step is both scheduled at and told the later time: a hit at 1.0 is followed up at
        // 1.3.
        commands.Append(new CCmdCallFunction(RunnableFunctoin<DamageResult, float>::Create(
                                                 &CCardImpl::AfterHit, result, time + kAfterHitDelay),
                                             time + kAfterHitDelay));
    }
}

void CCardImpl::AfterHit(DamageResult result, float time) {
    CActor* target = AsActor(result.target);
    if (target == nullptr) {
        return;
    }
    if (target->GetStatus().hitPoints > 0) {
        // The mask keeps the facing within 0..7.
        target->ChangeMotion(target->GetStatus().facing & 7);
        return;
    }
    ITurnOrder* turns = CurrentTurnOrder();
    if (turns == nullptr) {
        return;
    }
    DeadInfo death;
    death.victim = result.target;
    death.killer = result.attacker;
    // With a step at 1.3 and a result time of 0.2 the death is due at 1.5.
    death.time = result.time + time;
    death.visible = result.visible;
    death.attackKind = result.info.hitKind;
    death.attackId = result.attackId;
    death.flags = 1;
    turns->AddDeadInfo(death);
}
