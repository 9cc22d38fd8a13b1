#include "rules/action/damage/DamageBuilders.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemUpkeep.h"
#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "world/TurnOrder.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kBurstSound = 21;
constexpr int kImpactSound = 5;
constexpr int kHurtVoice = 1;
// Bit 0 of an attack's flags: the condition lasts indefinitely.
constexpr std::uint16_t kIndefiniteCondition = 0x1;

CDungeonMap* Map() {
    return GetActorWorld().GetMap();
}

}  // namespace

bool IsSeen(const IGameObj& object) {
    const CDungeonMap* map = Map();
    return map == nullptr || map->IsVisible(object, object.GetCellPosition());
}

// A new effect on the object's cell at cell × 100 + the offset; null without an object manager.
IGameObj* CreateEffectOn(const IGameObj& object, int type, float scale, float offsetX, float offsetY) {
    return CreateEffectAt(object.GetCellPosition(), type, scale, offsetX, offsetY);
}

IGameObj* CreateEffectAt(TaPoint cell, int type, float scale, float offsetX, float offsetY) {
    CDungeonMap* map = Map();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* effect = objects != nullptr ? objects->CreateEffect(type) : nullptr;
    if (effect != nullptr) {
        effect->SetScale(scale, scale);
        effect->SetDrawOffset(offsetX, offsetY);
        effect->SetPixelPosition(static_cast<float>(cell.x * 100) + offsetX,
                                 static_cast<float>(cell.y * 100) + offsetY);
    }
    return effect;
}

namespace {

int HitpointsOf(const IGameObj* object) {
    const CActor* actor = AsActor(object);
    return actor != nullptr ? actor->GetStatus().hitPoints : 0;
}

std::string DamageLine(const DamageResult& result) {
    if (result.target == nullptr) {
        return std::string();
    }
    if (result.hitPointsLost >= 1) {
        return result.attacker != nullptr
                   ? DamageDealtLine(*result.attacker, *result.target, result.hitPointsLost)
                   : DamageTakenLine(*result.target, result.hitPointsLost);
    }
    return result.hitPointsGained >= 1 ? HealedLine(*result.target, result.hitPointsGained) : std::string();
}

// The object that really took the hit: the result's target, else the one attacked.
IGameObj* TakerOf(const DamageResult& result, IGameObj* attacked) {
    return result.target != nullptr ? result.target : attacked;
}

// Once Slow holds, the actor's points of the round follow its new, slower speed.
void RefreshSlowedPoints(IGameObj* target) {
    CActor* actor = AsActor(target);
    if (actor != nullptr && actor->HasCondition(eConditionType::Slow)) {
        actor->SetActionPoints(actor->GetActionSpeed());
    }
}

bool HasSlow(const IGameObj* target) {
    const CActor* actor = AsActor(target);
    return actor != nullptr && actor->HasCondition(eConditionType::Slow);
}

void Resolve(IGameObj* target, const AttackInfo& info, DamageResult& result) {
    result.landed = 1;
    target->ResolveAttack(info, result);
}

// A fresh result of the hit, shown at the delay, resolved by the target.
DamageResult ResolveHit(IGameObj* target, const AttackInfo& info, int attackId, float delay) {
    DamageResult result;
    result.attackId = static_cast<std::int16_t>(attackId);
    result.time = delay;
    Resolve(target, info, result);
    return result;
}

void AppendApply(CCommandController& commands, IGameObj* target, const DamageResult& result, float delay) {
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, DamageResult>::Create(
                                             &CAttackMethod::ApplyResultToTarget, target, result),
                                         delay));
}

void AppendReportDeath(CCommandController& commands, IGameObj* victim, IGameObj* killer, long hitKind,
                       short attackId, float delay) {
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, IGameObj*, long, short>::Create(
                                             &ReportDeath, victim, killer, hitKind, attackId),
                                         delay));
}

void AppendLine(CCommandController& commands, const std::string& line, float delay, bool backlogOnly) {
    if (!line.empty()) {
        commands.Append(new CCmdLogMessage(line, delay, backlogOnly));
    }
}

AttackInfo ConditionHit(CActor* attacker, IGameObj* target, int hitKind, int condition, int parameter) {
    AttackInfo info;
    info.attacker = attacker;
    info.target = target;
    info.hitKind = hitKind;
    info.damageKind = DamageEffectOnly;
    info.effectKind = EffectCondition;
    info.condition = condition;
    info.conditionParameter = static_cast<std::int16_t>(parameter);
    return info;
}

AttackInfo HitpointHit(CActor* attacker, IGameObj* target, int hitKind, int damageKind) {
    AttackInfo info;
    info.attacker = attacker;
    info.target = target;
    info.hitKind = hitKind;
    info.damageKind = damageKind;
    info.effectKind = EffectHitPoints;
    return info;
}

// The presentation of a condition hit that was turned into hit-point damage.
void AppendConvertedHit(CCommandController& commands, CActor* attacker, IGameObj* taker,
                        const DamageResult& result, int hitKind, int attackId, float delay) {
    if (IsSeen(*taker)) {
        if (IGameObj* effect = CreateEffectOn(*taker, eEffectType::hit_strike, 1.5f, 50, 30)) {
            commands.Append(
                new CCmdPlayEffect(effect, nullptr, false, delay, CCmdPlayEffect::kUntilClipEnds));
        }
    }
    commands.Append(new CCmdDamageAnim(taker, false, delay));
    commands.Append(new CCmdSystemVoice(taker, kHurtVoice, delay, false, false));
    commands.Append(new CCmdPlaySE(kImpactSound, delay));
    if (HitpointsOf(taker) > result.hitPointsLost) {
        commands.Append(new CCmdIdleAnim(taker, delay + 0.4f, true));
    }
    if (result.hitPointsLost >= 1) {
        AppendLine(commands, DamageLine(result), delay, false);
    }
    AppendReportDeath(commands, taker, attacker, hitKind, static_cast<short>(attackId), delay);
}

}  // namespace

void PushTargetEffect(CCommandController& commands, IGameObj* object, float delay, bool forced) {
    if (object == nullptr || (!forced && !IsSeen(*object))) {
        return;
    }
    if (IGameObj* effect = CreateEffectOn(*object, eEffectType::Effect_LvUpSmoke, 2, 50, 25)) {
        effect->SetMotionSpeed(1.5f);
        commands.Append(new CCmdPlayOneShotEffect(effect, delay));
    }
    commands.Append(new CCmdPlaySE(kBurstSound, delay));
}

void ReportDeath(IGameObj* victim, IGameObj* killer, long hitKind, short attackId) {
    CActor* actor = AsActor(victim);
    if (actor == nullptr || actor->GetStatus().hitPoints > 0) {
        return;
    }
    actor->PlayHurtClip(actor->GetStatus().facing & 7);
    DeadInfo death;
    death.victim = victim;
    death.killer = killer;
    death.visible = IsSeen(*victim) ? 1 : 0;
    death.attackKind = static_cast<std::int32_t>(hitKind);
    death.attackId = attackId;
    // Marked as a kill, so that the killer's side earns the victim's experience.
    death.flags = 1;
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->AddDeadInfo(death);
    }
}

void PushDamageMessage(CCommandController& commands, const DamageResult& result, float delay,
                       bool backlogOnly) {
    AppendLine(commands, DamageLine(result), delay, backlogOnly);
}

void LogDamageMessage(const DamageResult& result, bool backlogOnly) {
    const std::string line = DamageLine(result);
    if (!line.empty()) {
        PostMessage(line, backlogOnly);
    }
}

bool ApplyDamageWithCommands(CCommandController& commands, CActor* attacker, IGameObj* target, int hitKind,
                             int attackId, int condition, int conditionParameter, float delay,
                             bool indefinite, bool backlogOnly) {
    if (target == nullptr) {
        return false;
    }
    AttackInfo info = ConditionHit(attacker, target, hitKind, condition, conditionParameter);
    if (indefinite) {
        info.flags |= kIndefiniteCondition;
    }
    const DamageResult result = ResolveHit(target, info, attackId, delay);
    if (result.landed == 0) {
        return false;
    }
    IGameObj* taker = TakerOf(result, target);
    const bool hadSlow = HasSlow(taker);
    AppendApply(commands, taker, result, delay);
    if (result.condition >= 0) {
        if ((result.flags & DamageResult::CursedBack) != 0) {
            AppendLine(commands, CurseReflectedLine(), delay, backlogOnly);
        }
        commands.Append(new CCmdDamageAnim(taker, false, delay));
        commands.Append(new CCmdIdleAnim(taker, delay, true));
        if (result.condition == eConditionType::Slow && !hadSlow) {
            commands.Append(new CCmdCallFunction(
                RunnableFunctoin<IGameObj*>::Create(&RefreshSlowedPoints, taker), delay));
        }
        AppendLine(commands, ConditionAppliedLine(result.condition, *taker), delay, backlogOnly);
    }
    if ((result.flags & DamageResult::Converted) != 0) {
        AppendConvertedHit(commands, attacker, taker, result, hitKind, attackId, delay);
    }
    return true;
}

bool ApplyDamageAndLog(CActor* attacker, IGameObj* target, int hitKind, int attackId, int condition,
                       int conditionParameter, bool backlogOnly) {
    if (target == nullptr) {
        return false;
    }
    const AttackInfo info = ConditionHit(attacker, target, hitKind, condition, conditionParameter);
    const DamageResult result = ResolveHit(target, info, attackId, 0);
    if (result.landed == 0) {
        return false;
    }
    IGameObj* taker = TakerOf(result, target);
    const bool hadSlow = HasSlow(taker);
    CAttackMethod::ApplyResultToTarget(taker, result);
    if (result.condition >= 0) {
        if ((result.flags & DamageResult::CursedBack) != 0) {
            PostMessage(CurseReflectedLine(), backlogOnly);
        }
        if (result.condition == eConditionType::Slow && !hadSlow) {
            RefreshSlowedPoints(taker);
        }
        const std::string line = ConditionAppliedLine(result.condition, *taker);
        if (!line.empty()) {
            PostMessage(line, backlogOnly);
        }
    }
    if ((result.flags & DamageResult::Converted) != 0) {
        if (result.hitPointsLost >= 1) {
            LogDamageMessage(result, false);
        }
        ReportDeath(taker, attacker, hitKind, static_cast<short>(attackId));
    }
    return true;
}

namespace {

DamageResult ResolveStrikeHit(CActor* attacker, IGameObj* target, int hitKind, int attackId, int power,
                              float delay) {
    AttackInfo info = HitpointHit(attacker, target, hitKind, DamageStrike);
    DamageContext context;
    context.attacker = attacker;
    context.target = target;
    info.damage = CalcStrikeDamage(context, static_cast<float>(power));
    return ResolveHit(target, info, attackId, delay);
}

}  // namespace

bool ApplyStrikeDamageWithCommands(CCommandController& commands, CActor* attacker, IGameObj* target,
                                   int hitKind, int attackId, int power, float delay, DamageResult* outcome) {
    if (target == nullptr) {
        return false;
    }
    const DamageResult result = ResolveStrikeHit(attacker, target, hitKind, attackId, power, delay);
    if (outcome != nullptr) {
        *outcome = result;
    }
    AppendApply(commands, target, result, delay);
    if (result.landed == 0) {
        return false;
    }
    AppendLine(commands, DamageLine(result), delay, false);
    if (IsSeen(*target)) {
        commands.Append(new CCmdDamageAnim(target, false, delay));
        commands.Append(new CCmdSystemVoice(target, kHurtVoice, delay, false, false));
        commands.Append(new CCmdPlaySE(kImpactSound, delay));
        if (HitpointsOf(target) > result.hitPointsLost) {
            commands.Append(new CCmdIdleAnim(target, delay + 0.2f, true));
        }
    }
    AppendReportDeath(commands, target, attacker, hitKind, static_cast<short>(attackId), delay);
    return true;
}

bool ApplyStrikeDamageAndLog(CActor* attacker, IGameObj* target, int hitKind, int attackId, int power,
                             DamageResult* outcome) {
    if (target == nullptr) {
        return false;
    }
    const DamageResult result = ResolveStrikeHit(attacker, target, hitKind, attackId, power, 0);
    if (outcome != nullptr) {
        *outcome = result;
    }
    CAttackMethod::ApplyResultToTarget(target, result);
    LogDamageMessage(result, false);
    ReportDeath(target, attacker, hitKind, static_cast<short>(attackId));
    return result.landed != 0;
}

namespace {

DamageResult ResolveMethodHit(CAttackMethod& method, CActor* attacker, IGameObj* target, float delay) {
    AttackInfo info = HitpointHit(attacker, target, method.hitKind, method.damageKind);
    DamageContext context;
    context.attacker = attacker;
    context.target = target;
    context.method = &method;
    info.damage = CalcDamage(context, method.damageKind);
    const bool landed = method.damageKind == DamageStrike || CalcHitChance(context, method.hitKind);
    DamageResult result;
    result.attackId = static_cast<std::int16_t>(method.GetKind());
    result.time = delay;
    result.critical = context.critical;
    result.landed = landed ? 1 : 0;
    target->ResolveAttack(info, result);
    return result;
}

}  // namespace

int ApplyMethodDamageWithCommands(CAttackMethod& method, CCommandController& commands, CActor* attacker,
                                  IGameObj* target, float delay, bool backlogOnly) {
    if (target == nullptr) {
        return -1;
    }
    const DamageResult result = ResolveMethodHit(method, attacker, target, delay);
    AppendApply(commands, target, result, delay);
    if (result.landed == 0) {
        return -1;
    }
    AppendLine(commands, DamageLine(result), delay, backlogOnly);
    AppendReportDeath(commands, target, attacker, method.hitKind, static_cast<short>(method.GetKind()),
                      delay);
    return result.hitPointsLost;
}

int ApplyMethodDamageAndLog(CAttackMethod& method, CActor* attacker, IGameObj* target, bool backlogOnly) {
    if (target == nullptr) {
        return -1;
    }
    const DamageResult result = ResolveMethodHit(method, attacker, target, 0);
    CAttackMethod::ApplyResultToTarget(target, result);
    if (result.landed == 0) {
        return -1;
    }
    LogDamageMessage(result, backlogOnly);
    ReportDeath(target, attacker, method.hitKind, static_cast<short>(method.GetKind()));
    return result.hitPointsLost;
}

namespace {

DamageResult ResolveHeal(IGameObj* target, CActor* attacker, int hitKind, int attackId, int amount,
                         float delay) {
    AttackInfo info = HitpointHit(attacker, target, hitKind, DamageStrike);
    info.heal = amount;
    return ResolveHit(target, info, attackId, delay);
}

}  // namespace

DamageResult ResolveHealHit(IGameObj* target, CActor* attacker, int hitKind, int attackId, int amount, float delay) {
    return ResolveHeal(target, attacker, hitKind, attackId, amount, delay);
}

bool ApplyFixedHealWithCommands(IGameObj* target, CCommandController& commands, CActor* attacker, int hitKind,
                                int attackId, int amount, float delay, bool backlogOnly) {
    if (amount <= 0 || target == nullptr) {
        return true;
    }
    const DamageResult result = ResolveHeal(target, attacker, hitKind, attackId, amount, delay);
    AppendApply(commands, target, result, delay);
    if (result.hitPointsGained >= 1) {
        AppendLine(commands, HealedLine(*target, result.hitPointsGained), delay, backlogOnly);
    }
    AppendReportDeath(commands, target, attacker, hitKind, static_cast<short>(attackId), delay);
    return true;
}

bool ApplyFixedHealAndLog(IGameObj* target, CActor* attacker, int hitKind, int attackId, int amount) {
    if (amount <= 0 || target == nullptr) {
        return true;
    }
    const DamageResult result = ResolveHeal(target, attacker, hitKind, attackId, amount, 0);
    CAttackMethod::ApplyResultToTarget(target, result);
    if (result.hitPointsGained >= 1) {
        PostMessage(HealedLine(*target, result.hitPointsGained), false);
    }
    ReportDeath(target, attacker, hitKind, static_cast<short>(attackId));
    return true;
}

namespace {

struct ItemHitKind {
    int category;
    int hitKind;
    int idBase;
};

constexpr ItemHitKind kItemHitKinds[] = {
    {eItemCategory::Food, 6, 183}, {eItemCategory::Drug, 7, 209},    {eItemCategory::Card, 8, 233},
    {eItemCategory::Tag, 9, 272},  {eItemCategory::Sukima, 10, 297}, {eItemCategory::Trap, 11, 312},
};

}  // namespace

void ApplyItemHit(CActor* attacker, IGameObj* target, AttackInfo& info, DamageResult& result,
                  const IItemImpl& item) {
    info.attacker = attacker;
    info.target = target;
    info.hitKind = 255;
    info.damageKind = DamageEffectOnly;
    info.effectKind = EffectCondition;
    result.attackId = -1;
    for (const ItemHitKind& row : kItemHitKinds) {
        if (row.category == item.Category()) {
            info.hitKind = row.hitKind;
            result.attackId = static_cast<std::int16_t>(row.idBase + item.Kind());
        }
    }
    if (target == nullptr) {
        return;
    }
    Resolve(target, info, result);
    if ((result.flags & DamageResult::CursedBack) != 0 && result.target != nullptr) {
        info.condition = result.condition;
        info.flags = static_cast<std::uint16_t>(result.info.flags & ~AttackInfo::Reflected);
        info.target = result.target;
        result.target->ResolveAttack(info, result);
        result.flags |= DamageResult::CursedBack;
    }
}

namespace {

// The kinds a curse turns foods and drugs into.
constexpr int kSpoiledFood = 5;
constexpr int kSpoiledSpoiledFood = 6;
constexpr int kCursedDrug = 24;

// The kind the item turns into when cursed; −1 when it keeps its kind.
int CursedKindOf(const IItemImpl& item) {
    if (item.Category() == eItemCategory::Food && item.CanRot()) {
        return item.Kind() == kSpoiledFood ? kSpoiledSpoiledFood : kSpoiledFood;
    }
    return item.Category() == eItemCategory::Drug ? kCursedDrug : -1;
}

}  // namespace

IItemImpl* CurseItem(IItemImpl& item) {
    if (!item.CanBeCursed() || item.HasFlag(ItemFlag::Protected)) {
        return &item;
    }
    const int kind = CursedKindOf(item);
    if (kind < 0) {
        item.SetFlags(ItemFlag::Cursed);
        return &item;
    }
    CDungeonItemManager* manager = GetDungeonItemManager();
    IItemImpl* replacement = manager != nullptr ? manager->CreateItem(item.Category(), kind) : nullptr;
    if (replacement == nullptr) {
        return &item;
    }
    if (replacement->Category() != item.Category() || replacement->Kind() != kind) {
        manager->RemoveItem(replacement, false);  // only the fallback could be made
        return &item;
    }
    replacement->SwapPlaces(item);
    manager->RemoveItem(&item, false);
    return replacement;
}

namespace {

constexpr int kBreakSound = 50;
constexpr float kSpillHop = 0.15f;
constexpr float kSpillHeight = 40;
// The object flag of an item still flying to its cell.
constexpr std::uint32_t kFlyingItem = 0x02;

// The cells a spill tries, from the container's cell outward, each ring clockwise from the north.
constexpr TaPoint kSpillCells[] = {{0, 0},  {0, -1},  {1, -1},  {1, 0},  {1, 1},  {0, 1},  {-1, 1},
                                   {-1, 0}, {-1, -1}, {0, -2},  {1, -2}, {2, -2}, {2, -1}, {2, 0},
                                   {2, 1},  {2, 2},   {1, 2},   {0, 2},  {-1, 2}, {-2, 2}, {-2, 1},
                                   {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2}};

// The next cell of the order from `next` on that takes the item; the order's end when none does.
std::size_t FindSpillCell(const CDungeonMap& map, const IItemImpl& item, TaPoint centre, std::size_t next) {
    for (; next < std::size(kSpillCells); ++next) {
        const TaPoint cell{centre.x + kSpillCells[next].x, centre.y + kSpillCells[next].y};
        if (CCell::AcceptsItem(&item, map.GetCell(cell.x, cell.y), map)) {
            return next;
        }
    }
    return next;
}

void AppendObjectCall(CCommandController& commands, Delegator* call, float at) {
    commands.Append(new CCmdCallFunction(call, at));
}

// Shows an item object at the delay and hops it from the start to its place; the time its line comes.
float AppendFall(CCommandController& commands, IGameObj& object, std::array<float, 2> from,
                 std::array<float, 2> to, bool seen, float delay) {
    AppendObjectCall(commands, RunnableMethod<IGameObj, bool>::Create(&object, &IGameObj::SetVisible, true),
                     delay);
    if (!seen) {
        return delay;
    }
    commands.Append(new CCmdParabolicMove(&object, from, to, kSpillHeight, delay, delay + kSpillHop));
    return delay + kSpillHop;
}

}  // namespace

void SpillSukimaContents(CCommandController& commands, IGameObj* container, TaPoint cell, float delay) {
    CDungeonMap* map = Map();
    const IMapItems* items = map != nullptr ? map->GetServices().items : nullptr;
    IItemImpl* box = items != nullptr && container != nullptr
                         ? const_cast<IItemImpl*>(items->ContentOf(*container))
                         : nullptr;
    ItemContents* contents = box != nullptr ? box->Contents() : nullptr;
    if (contents == nullptr) {
        return;
    }
    CGameObjManager& objects = *map->GetServices().objects;
    const std::array<float, 2> start = CellPixel(cell, *container);
    const bool containerSeen = map->IsVisible(*container, cell);
    if (containerSeen) {
        commands.Append(new CCmdPlaySE(kBreakSound, delay));
        if (IGameObj* effect = CreateEffectOn(*container, eEffectType::HollowCrumble, 1, 50, -45)) {
            commands.Append(
                new CCmdPlayEffect(effect, nullptr, false, delay, CCmdPlayEffect::kUntilClipEnds));
        }
        delay += 0.12f;
    }
    map->InactivateObject(*container);
    const bool backlogOnly = contents->Items().size() > 1;
    const bool cursed = box->HasFlag(ItemFlag::Cursed);
    std::size_t next = 0;
    int fallen = 0;
    while (IItemImpl* taken = contents->TakeAt(0)) {
        IItemImpl* item = cursed ? CurseItem(*taken) : taken;
        next = FindSpillCell(*map, *item, cell, next);
        if (next < std::size(kSpillCells)) {
            const TaPoint place{cell.x + kSpillCells[next].x, cell.y + kSpillCells[next].y};
            ++next;
            IGameObj* object = map->PlaceItem(place, item, RPForce);
            if (object == nullptr) {
                continue;
            }
            object->SetVisible(false);
            object->SetFlags(kFlyingItem);
            const bool seen = containerSeen || map->IsVisible(*object, place);
            const float line = AppendFall(commands, *object, start, CellPixel(place, *object), seen, delay);
            AppendLine(commands, ItemFellLine(item->GetDisplayName()), line, backlogOnly);
            AppendObjectCall(
                commands,
                RunnableMethod<IGameObj, std::uint32_t>::Create(object, &IGameObj::ClearFlags, kFlyingItem),
                line);
            AppendObjectCall(commands,
                             RunnableMethod<IGameObj, eGameObjPriority>::Create(
                                 object, &IGameObj::SetPriority, eGameObjPriority::DepthSorted),
                             line);
            LetFeatureReact(*map, place, *object);
            ++fallen;
            ChargeWareOutsideShop(*map, *item, place);
            continue;
        }
        ChargeUnpaidWare(*item);
        IGameObj* object = objects.CreateItem(item);
        if (object == nullptr) {
            continue;
        }
        object->SetVisible(false);
        const float line = AppendFall(commands, *object, start, start, containerSeen, delay);
        AppendLine(commands, ItemLostLine(item->GetDisplayName()), line, backlogOnly);
        // The object's end hands its item to the dungeon item manager, which deletes it.
        AppendObjectCall(commands,
                         RunnableMethod<CGameObjManager, IGameObj*>::Create(
                             &objects, &CGameObjManager::RemoveObject, object),
                         line);
    }
    if (fallen >= 1) {
        AppendLine(commands, ItemsFellLine(fallen), delay + kSpillHop, false);
    }
    ChargeUnpaidWare(*box);
    AppendObjectCall(commands,
                     RunnableMethod<CGameObjManager, IGameObj*>::Create(
                         &objects, &CGameObjManager::RemoveObject, container),
                     delay);
}

namespace {

// The actor that carries a hidden enemy until it takes that enemy's form.
constexpr int kDisguisedEnemyType = 41;
constexpr float kRevealDelay = 0.3f;

// Whether a revealed enemy may come out on the cell: floor of a room, corridor, entrance or door,
// nobody standing there, and a terrain feature on it that lets actors in.
bool TakesRevealedEnemy(const CDungeonMap& map, const CCell* cell) {
    if (cell == nullptr || !cell->IsFloor() || cell->GetOccupant(eGameObjType::Actor) != nullptr) {
        return false;
    }
    const IGameObj* feature = cell->GetOccupant(eGameObjType::Landform);
    const IMapLandforms* landforms = map.GetServices().landforms;
    return feature == nullptr || landforms == nullptr || landforms->AllowsActor(*feature);
}

// The free cells of the ring at the distance around the centre.
std::vector<TaPoint> FreeRing(const CDungeonMap& map, TaPoint centre, int distance) {
    std::vector<TaPoint> cells;
    for (int dy = -distance; dy <= distance; ++dy) {
        for (int dx = -distance; dx <= distance; ++dx) {
            const TaPoint cell{centre.x + dx, centre.y + dy};
            if (std::max(std::abs(dx), std::abs(dy)) == distance &&
                TakesRevealedEnemy(map, map.GetCell(cell.x, cell.y))) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

CActor* LetOutHiddenEnemy(CDungeonMap& map, const IItemImpl& item, TaPoint cell) {
    std::vector<TaPoint> cells = FreeRing(map, cell, 1);
    if (cells.empty()) {
        cells = FreeRing(map, cell, 2);
    }
    if (cells.empty()) {
        return nullptr;
    }
    const TaPoint place = cells[GetActorWorld().GetRandom().Next() % cells.size()];
    CActor* enemy = AsActor(
        map.CreateActor(0, kDisguisedEnemyType, eActorCategory::Enemy, item.HiddenEnemyLevel(), place, 0));
    if (enemy == nullptr) {
        return nullptr;
    }
    enemy->SetActionPoints(enemy->GetActionPoints() + enemy->GetActionSpeed());
    enemy->Metamorphose(0, item.HiddenEnemyLevel(), item.HiddenEnemyType());
    return enemy;
}

}  // namespace

void RevealHiddenEnemy(CCommandController& commands, const IItemImpl& item, TaPoint cell, float delay) {
    CDungeonMap* map = Map();
    CActor* enemy = item.HasHiddenEnemy() && map != nullptr ? LetOutHiddenEnemy(*map, item, cell) : nullptr;
    if (enemy == nullptr) {
        AppendLine(commands, ItemVanishedLine(item.GetDisplayName()), delay, false);
        return;
    }
    if (IsSeen(*enemy)) {
        enemy->SetVisible(false);
        PushTargetEffect(commands, enemy, delay, true);
        commands.Append(new CCmdSetVisibility(enemy, true, delay + kRevealDelay));
    }
    AppendLine(commands, HiddenEnemyLine(item.GetDisplayName(), *enemy), delay, false);
}
