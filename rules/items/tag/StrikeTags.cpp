/*
 * Carries out four tags that act on a single target: a lightning strike, a push, a swap of places
 * and a random outcome per sheet. TagEffect is the common entry and returns true throughout; when
 * a target resists or the tag has nothing to do, a plain target effect usually stands in. Damage,
 * the swap and the loss of an item are queued for the delay and touch the actors later, whereas
 * pushes, warps and explosions are handed to the consumable world at once. Guard duty, boss race
 * and certain seals decide who is spared.
 */
#include "rules/items/tag/StrikeTags.h"

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemLines.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "rules/items/tag/LevelTags.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;

constexpr int kGuardVoice = 1524;
constexpr int kThunderSound = 35;
constexpr int kHurtVoice = 1;
constexpr float kLightningSeconds = 1.125f;
constexpr float kThunderApplyDelay = 0.4f;
// The categories whose items the water outcome may take.
constexpr std::uint32_t kWaterableCategories =
    (1u << eItemCategory::Weapon) | (1u << eItemCategory::Shield) | (1u << eItemCategory::Amulet) |
    (1u << eItemCategory::Food) | (1u << eItemCategory::Drug) | (1u << eItemCategory::Card) |
    (1u << eItemCategory::Tag) | (1u << eItemCategory::Orb) | (1u << eItemCategory::Other);

int CategoryOf(const CActor& actor) {
    return actor.GetStatus().category;
}

// Heavy on the shield or WeightUp on the amulet, attached or built in; nothing under Mochel.
bool ResistsBlowing(const CActor& actor) {
    // Mochel is tested first because it cancels the protection of both pieces of equipment.
    if (actor.HasCondition(C::Mochel)) {
        return false;
    }
    const IItemImpl* shield = actor.Shield();
    const IItemImpl* amulet = actor.Amulet();
    return (shield != nullptr &&
            (shield->HasSeal(eOrbType::Heavy) || shield->HasEffectiveSeal(eOrbType::Heavy))) ||
           (amulet != nullptr &&
            (amulet->HasSeal(eOrbType::WeightUp) || amulet->HasEffectiveSeal(eOrbType::WeightUp)));
}

// Bagua on the user's amulet, attached or built in, unless the user is under Mochel.
bool DoublesThunder(const CActor* user) {
    if (user == nullptr || user->HasCondition(C::Mochel) || user->Amulet() == nullptr) {
        return false;
    }
    const IItemImpl& amulet = *user->Amulet();
    // Attached and built-in seals are added up, but the answer is yes or no, so two Bagua seals
    // double the power once, not twice.
    return amulet.CountSeal(eOrbType::Bagua) + amulet.CountEffectiveSeal(eOrbType::Bagua) > 0;
}

// Whether the actor still stands on its cell of the map (not removed since the swap was declared).
bool StandsOnMap(const CDungeonMap& map, const CActor& actor) {
    const TaPoint at = actor.GetCellPosition();
    const CCell* cell = map.GetCell(at.x, at.y);
    return cell != nullptr && cell->GetOccupant(eGameObjType::Actor) == &actor;
}

}  // namespace

// Computes the whole strike now and applies it later. ResolveAttack works on the result while hit
// points are still untouched, so the animations, the message and the death record can be queued
// from it before ApplyResultToTarget runs.
bool CThunderBoltTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                                float delay) {
    const bool visible = IsSeen(target);
    // Two sheets draw from the range 40 to 60; a Bagua user then doubles the drawn value, so a 50
    // becomes 100 before CalcStrikeDamage turns it into damage.
    int power = GetActorWorld().GetRandom().NextInt(20 * count, 30 * count);
    if (DoublesThunder(user)) {
        power *= 2;
    }
    DamageContext context;
    context.attacker = user;
    context.target = &target;
    context.item = this;
    AttackInfo info;
    info.attacker = user;
    info.target = &target;
    info.hitKind = kHitKind;
    info.damageKind = DamageStrike;
    info.effectKind = EffectHitPoints;
    info.damage = CalcStrikeDamage(context, static_cast<float>(power));
    DamageResult result;
    result.attackId = static_cast<std::int16_t>(AttackId());
    result.visible = visible ? 1 : 0;
    result.time = delay;
    result.landed = 1;
    target.ResolveAttack(info, result);
    // The loss has not been applied yet, so it is subtracted here to learn whether the target will
    // survive.
    const int remaining = target.GetStatus().hitPoints - result.hitPointsLost;
    // For a seen target the message and the death wait until the lightning ends: with a delay of
    // 1.0 the damage lands at 1.4 and the line appears at 2.125. Unseen, there is no lightning to
    // wait for and they stay at the delay.
    float shown = delay;
    if (visible) {
        shown = delay + kLightningSeconds;
        commands.Append(new CCmdDamageAnim(&target, false, delay));
        if (IGameObj* bolt = CreateEffectOn(target, eEffectType::Lightning, 2, 50, -10)) {
            commands.Append(new CCmdPlayEffect(bolt, nullptr, false, delay, shown));
        }
        commands.Append(new CCmdSystemVoice(&target, kHurtVoice, delay, false, false));
        // A target that will die is not sent back to its idle pose.
        if (remaining > 0) {
            commands.Append(new CCmdIdleAnim(&target, shown, true));
        }
    }
    // The result is captured by value, as this local is gone when the queued call runs.
    IGameObj* struck = &target;
    AppendLater(
        commands, [struck, result] { CAttackMethod::ApplyResultToTarget(struck, result); },
        delay + kThunderApplyDelay);
    commands.Append(new CCmdPlaySE(kThunderSound, delay));
    // A strike may come without a user. The name is kept in a string of its own so that the
    // pointer passed to FormatLine stays valid during the call.
    const std::string userName = user != nullptr ? NameOf(*user) : "";
    commands.Append(new CCmdLogMessage(
        FormatLine("%sは招雷の札で%sに<color = 255, 130, 140>%d</color>のダメージをあたえた",
                   userName.c_str(), NameOf(target), result.hitPointsLost),
        shown, false));
    if (remaining < 1) {
        RecordDeath(commands, target, user, shown, visible);
    }
    return true;
}

bool CBlowOutTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                            float delay) {
    // The mask keeps the facing within 0 to 7. The push follows the user's facing, or the target's
    // own when there is no user.
    const int direction = user != nullptr ? user->GetStatus().facing & 7 : target.GetStatus().facing & 7;
    Blow(commands, user, target, direction, count, delay);
    return true;
}

void CBlowOutTag::OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) {
    CActor* target = AsActor(hit);
    CCommandController* presentation = commands.Presentation();
    // The cast gives null for a thrower that is not an actor; the push then follows the target's
    // facing.
    CActor* user = dynamic_cast<CActor*>(thrower);
    if (target == nullptr || presentation == nullptr) {
        return;
    }
    // The sheet flies on in the throw's direction: the thrower's facing as it let go.
    const int direction = user != nullptr ? user->GetStatus().facing & 7 : target->GetStatus().facing & 7;
    // A thrown tag spends its strength by Charges(), where TagEffect uses the count it was given.
    Blow(*presentation, user, *target, direction, Charges(), delay);
}

void CBlowOutTag::Blow(CCommandController& commands, CActor* user, CActor& target, int direction, int count,
                       float delay) {
    // A resisting target shows the effect and is not moved, so the guard voice below is not
    // reached either.
    if (ResistsBlowing(target)) {
        PushTargetEffect(commands, &target, delay, false);
        return;
    }
    // Both amounts grow with the count: 3 sheets pass 30 and 30. The push is handed over at once;
    // the delay serves just the effect shown on a resisting target.
    GetConsumableWorld().BlowOut(user, target, direction, 10 * count, 10 * count);
    if (GetConsumableWorld().IsOnGuardDuty(target)) {
        GetActorWorld().PlayVoice(kGuardVoice);
    }
}

bool CReplaceTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int, float delay) {
    // A swap needs two different actors. Using the tag on oneself, or without a user, shows the
    // effect and nothing more.
    if (user == nullptr || user == &target) {
        PushTargetEffect(commands, &target, delay, false);
        return true;
    }
    CActor* mover = user;
    CActor* other = &target;
    AppendLater(
        commands, [mover, other] { SwapPlaces(mover, other); }, delay);
    PushTargetEffect(commands, user, delay, true);
    PushTargetEffect(commands, &target, delay, true);
    return true;
}

// Runs from the queue, so it checks again that both actors stand on their cells before it touches
// the map. SwapObjects comes last in the condition: it is the step that changes something, and if
// it fails the method leaves the rest alone.
void CReplaceTag::SwapPlaces(CActor* user, CActor* target) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr || !StandsOnMap(*map, *user) || !StandsOnMap(*map, *target) ||
        !map->SwapObjects(*user, *target)) {
        return;
    }
    for (CActor* actor : {user, target}) {
        const TaPoint cell = actor->GetCellPosition();
        // The drawn position does not come from the map swap and is set here at 100 pixels per
        // cell: cell (3, 5) becomes (300, 500).
        actor->SetPixelPosition(static_cast<float>(cell.x * 100), static_cast<float>(cell.y * 100));
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            // Both actors are queued as having stepped, the target included, although neither
            // walked.
            turns->QueueSteppedActor(*actor);
        }
    }
    if (GetConsumableWorld().IsOnGuardDuty(*target)) {
        GetActorWorld().PlayVoice(kGuardVoice);
    }
}

bool CMagicalTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                            float delay) {
    // Sheets are rolled one after another on the same target. A false result stops the loop, so 5
    // sheets may end after the second if that one warps the target away.
    for (int sheet = 0; sheet < count; ++sheet) {
        if (!RollEffect(target, commands, user, delay)) {
            break;
        }
    }
    return true;
}

bool CMagicalTag::RollEffect(CActor& target, CCommandController& commands, CActor* user, float delay) {
    // Condition outcomes return true whether or not the condition takes hold, so the remaining
    // sheets are still rolled.
    const auto condition = [&](int type, int duration) {
        HitWithCondition(commands, user, target, type, duration, false, delay);
        return true;
    };
    // The limits below are cumulative: Slow 20 percent, warp 20, Sleep, Confusion and Drunk 15
    // each, explosion 10, and water the last 5 (rolls 95 to 99). Changing one limit also changes
    // the share of the next outcome.
    const unsigned roll = GetActorWorld().GetRandom().Next() % 100;
    if (roll < 20) {
        return condition(C::Slow, -1);
    }
    if (roll < 40) {
        // A target of the boss race stays where it is, so the series goes on instead of ending as
        // it does after a warp.
        if (IsBossRace(target)) {
            PushTargetEffect(commands, &target, delay, false);
            return true;
        }
        GetConsumableWorld().Warp(target);
        commands.Append(
            new CCmdLogMessage(Format("%sはどこかへ行ってしまった", NameOf(target)), delay, false));
        return false;
    }
    if (roll < 55) {
        return condition(C::Sleep, -1);
    }
    if (roll < 70) {
        return condition(C::Confusion, 10);
    }
    if (roll < 85) {
        return condition(C::Drunk, 10);
    }
    if (roll < 95) {
        GetConsumableWorld().Detonate(user, target.GetCellPosition(), 1, AttackId(), *this);
        return false;
    }
    return Water(target, commands, delay);
}

// Splits by target: a player loses an item, an ordinary enemy becomes water itself, and the rest,
// such as bosses and enemies on guard duty, get a line saying the effect was cancelled. Just the
// enemy case returns false, since that target is finished and no further sheet should hit it.
bool CMagicalTag::Water(CActor& target, CCommandController& commands, float delay) {
    PushTargetEffect(commands, &target, delay, false);
    if (CategoryOf(target) == eActorCategory::Player) {
        CActor* player = &target;
        AppendLater(
            commands, [player] { WaterItem(*player); }, delay);
        return true;
    }
    if (CategoryOf(target) == eActorCategory::Enemy && !GetConsumableWorld().IsOnGuardDuty(target) &&
        !IsBossRace(target)) {
        const bool visible = IsSeen(target);
        if (visible) {
            commands.Append(new CCmdDamageAnim(&target, false, delay));
        }
        CActor* victim = &target;
        AppendLater(
            commands, [victim] { victim->SetHitpoint(0); }, delay);
        // No killer is passed, unlike the lightning tag, which names its user.
        RecordDeath(commands, target, nullptr, delay, visible);
        // The water is created and handed over now, while the hit points drop to 0 later from the
        // queue. Without a manager or an item the enemy still dies, leaving no water.
        if (CDungeonItemManager* items = GetDungeonItemManager()) {
            if (IItemImpl* water = items->CreateItem(eItemCategory::Drug, eDrugType::NaturalWater)) {
                // A full bag lays the water at the target's cell instead.
                target.AddItem(water);
            }
        }
        commands.Append(new CCmdLogMessage(Format("%sはみずになった", NameOf(target)), delay, false));
        return false;
    }
    commands.Append(new CCmdLogMessage(
        FormatLine("%sの効果はふしぎなちからでかき消された", GetDisplayName().c_str()), delay, false));
    return true;
}

void CMagicalTag::WaterItem(CActor& player) {
    std::vector<IItemImpl*> items;
    player.CollectInventoryByCategory(items, kWaterableCategories);
    // Equipped pieces are taken out before the draw, so worn gear is not lost.
    std::erase_if(items, [](const IItemImpl* item) { return item->HasFlag(ItemFlag::Equipped); });
    CDungeonItemManager* manager = GetDungeonItemManager();
    // An empty list must return here, because the draw below takes the random number modulo its
    // size.
    if (items.empty() || manager == nullptr) {
        return;
    }
    IItemImpl* picked = items[GetActorWorld().GetRandom().Next() % items.size()];
    IItemImpl* water = manager->CreateItem(eItemCategory::Drug, eDrugType::NaturalWater);
    // Leaves before anything has changed, so the player keeps the picked item if no water could be
    // made.
    if (water == nullptr) {
        return;
    }
    WriteLogLine(FormatLine("%sはみずになった", picked->GetDisplayName().c_str()));
    // The water takes over the picked item's place, which leaves the picked item ready for
    // removal.
    water->SwapPlaces(*picked);
    // An unpaid shop item is charged at its buy price. Name, sale state and price are read before
    // RemoveItem, after which the picked item must not be used.
    if (picked->IsForSale()) {
        ChargeShop(picked->GetBuyPrice());
    }
    manager->RemoveItem(picked, false);
}
