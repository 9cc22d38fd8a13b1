/*
 * Harms what the player carries or wears, and mostly the level or condition of others. As a rule
 * Fire stages a scene if the victim is seen and sets a delay to match it, then works out the harm
 * by the victim's category, and last queues the trap's removal; the rust trap can leave early when
 * the player has nothing to lose. Unseen, the delay stays 0. Some harm is done during Fire while
 * only its message waits, and some is queued as a call that runs after the delay.
 */
#include "rules/items/trap/BelongingTraps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/ExperienceTable.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/equipment/Equipment.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/trap/TrapScene.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

int CategoryOf(const CActor& actor) {
    return actor.GetStatus().category;
}

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

using K = TweenKey;

// A rusting sword beside the victim: it grows from nothing, then fades out; the struck one also
// trembles by up to 10 in x and y and rests 10 lower right afterwards.
std::vector<TweenKey> SwordTrack(float x, bool struck) {
    // Linear values are changes added to the constant ones: scale 0 plus 1 gives full size at 0.4,
    // and alpha 1 minus 1 gives 0 at 2.1333, the length of the rust scene.
    std::vector<TweenKey> keys = {
        {K::X, K::Constant, x},
        {K::Y, K::Constant, -76},
        {K::ScaleX, K::Constant, 0},
        {K::ScaleY, K::Constant, 0},
        {K::Rotation, K::Constant, 0},
        {K::Alpha, K::Constant, 1},
        {K::ScaleX, K::Linear, 1, 0, 0.2f, 0.4f},
        {K::ScaleY, K::Linear, 1, 0, 0.2f, 0.4f},
        {K::Alpha, K::Linear, -1, 0, 1.9667f, 2.1333f},
    };
    if (struck) {
        keys.push_back({K::X, K::Pulse, 10, 0.1f, 1, 1.2333f});
        keys.push_back({K::Y, K::Pulse, 10, 0.1f, 1, 1.2333f});
    }
    return keys;
}

// The two swords, the left one standing for the weapon and the right one for the shield.
void ShowSwords(TrapScene& scene, bool weaponSide, float end) {
    for (const bool left : {true, false}) {
        const bool struck = left == weaponSide;
        const std::vector<TweenKey> keys = SwordTrack(left ? -180.0f : 180.0f, struck);
        IGameObj* sword = scene.Tracked("Trap_sabi_kentate", scene.VictimPoint(), keys, 3, 0, end, 0);
        // The clip serves as a strip of still pictures: the left sword is held at 0 and the right
        // one at 0.0667. The struck sword moves on to its next still, 0.0333 or 0.1, at 0.9667,
        // the moment the burn picture and its sound start.
        scene.Hold(sword, left ? 0 : 0.0667f, 0);
        if (struck) {
            scene.Hold(sword, left ? 0.0333f : 0.1f, 0.9667f);
        }
    }
}

void Log(CCommandController& commands, const std::string& line, float delay) {
    commands.Append(new CCmdLogMessage(line, delay, false));
}

}  // namespace

bool CRottenTrap::Fire(CCommandController& commands, CActor& victim) {
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = 1.36f;
        TrapScene scene(commands, victim);
        scene.Sound(40, 0);
        commands.Append(new CCmdDamageAnim(&victim, false, 0.5f));
        // At 0.6 the spoiling jumps to its time 0.3 and runs on.
        IGameObj* spoiling = scene.Shown("Trap_Ombeline_Fuhai", 160, -170, 1, 0.2f, 1.6f);
        scene.Hold(spoiling, 0.3f, 0.6f);
        scene.Release(spoiling, 0.6f);
        scene.CutInPuff(160, -170, 0);
        scene.CutInPuff(160, -170, 1.4f);
        const auto [mistX, mistY] = scene.InCell(50, 20);
        if (IGameObj* mist = scene.OneShot("dokukiri", mistX, mistY, 2, 0.5f)) {
            mist->SetPriority(eGameObjPriority::Top);
        }
        scene.Sound(21, 0.5f);
        scene.Close(delay);
    }
    const ActorStatus& status = victim.GetStatus();
    if (CategoryOf(victim) == eActorCategory::Player) {
        SpoilFood(commands, victim, delay);
    } else if (status.level > 1 || (CategoryOf(victim) == eActorCategory::Enemy && status.rank > 0)) {
        // The loss is a call on this trap once the delay is up, so the random draw and the orb
        // test happen then and not now. A friend guarded against level loss therefore gets no
        // message from here.
        commands.Append(new CCmdCallFunction(
            RunnableMethod<CRottenTrap, CActor*>::Create(this, &CRottenTrap::LowerLevels, &victim), delay));
    } else {
        PushNothingMessage(commands, delay);
    }
    QueueRemoval(commands);
    return true;
}

void CRottenTrap::SpoilFood(CCommandController& commands, CActor& player, float delay) {
    if (player.HasOrb(SlotAll, eOrbType::ItemProtection)) {
        PushNothingMessage(commands, delay);
        return;
    }
    CInventory& bag = player.Inventory();
    bool spoiled = false;
    // Works on a copy of the list, so the loop does not depend on what RotFood does to the bag.
    const std::vector<IItemImpl*> items = bag.Items();
    for (IItemImpl* item : items) {
        if (item->Category() != eItemCategory::Food || !item->CanRot()) {
            continue;
        }
        // The line is built before the food turns, so it names the item as it was, and it is
        // logged only if RotFood reports success. The food itself rots at once; only the message
        // waits for the delay.
        const std::string line = item->BuildDisplayName() + "はいたんでしまった！";
        if (bag.RotFood(item)) {
            Log(commands, line, delay);
            spoiled = true;
        }
    }
    if (!spoiled) {
        PushNothingMessage(commands, delay);
    }
}

// PushLevelChange is given different units by category: an amount of experience for a friend, a
// number of levels for the others, and a single step for one at level 0 that has a rank.
void CRottenTrap::LowerLevels(CActor* actor) {
    if (actor == nullptr) {
        return;
    }
    ActorStatus& status = actor->GetStatus();
    switch (CategoryOf(*actor)) {
        case eActorCategory::Friend: {
            if (status.level <= 1 || actor->HasOrb(SlotShield, eOrbType::AntiLeveldown)) {
                return;
            }
            // The result is held at level 1 or above: level 3 with a draw of 5 gives -2, raised to
            // 1.
            const int target = std::max(1, status.level - Random().NextInt(1, 5));
            // Just below the experience of the level above the target.
            const auto next = static_cast<std::int64_t>(kLevelExperience[static_cast<std::size_t>(target)]);
            // The table counts from 0, so entry 5 holds what level 6 needs. If that were 500 and
            // the friend had 900, the change would be 500 - 900 - 1 = -401, leaving 499, the most
            // that still counts as level 5.
            GetTrapWorld().PushLevelChange(*actor, static_cast<int>(next - status.experience - 1));
            return;
        }
        case eActorCategory::NonPlayer:
        case eActorCategory::Enemy:
            if (status.level > 1) {
                GetTrapWorld().PushLevelChange(*actor, Random().NextInt(-1, -5));
                actor->SetActionPoints(0);
            } else if (status.level == 0 && status.rank > 0) {
                GetTrapWorld().PushLevelChange(*actor, -1);
                actor->SetActionPoints(0);
            }
            return;
        default:
            return;
    }
}

bool CSlipOnTrap::Fire(CCommandController& commands, CActor& victim) {
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = 2.2f;
        TrapScene scene(commands, victim);
        scene.Sound(40, 0);
        scene.Sound(8, 0.5333f);
        commands.Append(new CCmdDamageAnim(&victim, false, 0.5333f));
        scene.Sound(38, 0.6667f);
        IGameObj* tirs = scene.Shown("Trap_rigout_tirs", 153, -173, 1, 0.1f, 1.9333f);
        TrapScene::LoopFrom(tirs, 8);
        scene.Hold(tirs, 0, 0.1f);
        scene.Release(tirs, 0.3f);
        if (IGameObj* pettel = scene.OneShot("Trap_rigout_Pettel", 0, -85.4f, 1, 0.6667f)) {
            pettel->SetPriority(eGameObjPriority::Top);
        }
        scene.CutInPuff(153, -173, 0);
        scene.CutInPuff(153, -173, 1.6667f);
        scene.OneShot("TrapInOut", 0, -85, 1.8f, 1.6667f);
        scene.Close(delay);
    }
    switch (CategoryOf(victim)) {
        case eActorCategory::Player:
            StripPlayer(commands, victim, delay);
            break;
        case eActorCategory::Friend:
            // A partner loses its amulet unless the amulet is tied on; no line either way.
            if (IItemImpl* amulet = victim.Amulet();
                amulet != nullptr && !victim.HasOrb(SlotAmulet, eOrbType::Strings)) {
                GetTrapWorld().DropItem(victim, *amulet);
            }
            break;
        default:
            // Adding 4 and masking gives the direction behind the victim: facing 6 becomes 10,
            // then 2. The message appears only if nothing was shed.
            if (!GetTrapWorld().ShedDropItem(victim, (victim.GetStatus().facing + 4) & 7)) {
                PushNothingMessage(commands, delay);
            }
            break;
    }
    QueueRemoval(commands);
    return true;
}

void CSlipOnTrap::StripPlayer(CCommandController& commands, CActor& player, float delay) {
    const int resistance = player.CountOrb(SlotAll, eOrbType::StrippingRes);
    // A count of one gives a 50 percent chance to resist; two give 100, above the highest roll of
    // 99, so nothing comes off. The roll is drawn even at 0 percent, so this step takes a number
    // from the world's generator either way.
    const int percent = resistance > 0 ? 50 * resistance : 0;
    if (static_cast<int>(Random().Next() % 100) < percent) {
        PushNothingMessage(commands, delay);
        return;
    }
    using Unequip = void (CActor::*)(bool);
    struct Slot {
        IItemImpl* worn;
        Unequip take;
    };
    const Slot slots[] = {{player.Weapon(), static_cast<Unequip>(&CActor::UnequipWeapon)},
                          {player.Shield(), static_cast<Unequip>(&CActor::UnequipShield)},
                          {player.Amulet(), static_cast<Unequip>(&CActor::UnequipAmulet)}};
    bool stripped = false;
    for (const Slot& slot : slots) {
        if (slot.worn != nullptr) {
            commands.Append(
                new CCmdCallFunction(RunnableMethod<CActor, bool>::Create(&player, slot.take, false), delay));
            stripped = true;
        }
    }
    if (!stripped) {
        PushNothingMessage(commands, delay);
        return;
    }
    // Queued behind the removals with the same delay, because the stats have to be worked out from
    // what is still worn.
    commands.Append(
        new CCmdCallFunction(RunnableMethod<CActor>::Create(&player, &CActor::RecalcStats), delay));
    Log(commands, "全ての装備がはずれてしまった！", delay);
}

bool CRustTrap::Fire(CCommandController& commands, CActor& victim) {
    const bool player = CategoryOf(victim) == eActorCategory::Player;
    bool weaponSide = false;
    if (player) {
        IItemImpl* weapon = victim.Weapon();
        IItemImpl* shield = victim.Shield();
        // With nothing to rust, or with a protecting orb, the player's case ends here before the
        // side is drawn or the rust scene is staged.
        if ((weapon == nullptr && shield == nullptr) ||
            victim.HasOrb(SlotAll, eOrbType::AntiDeterioration)) {
            NothingHappens(commands, victim);
            return true;
        }
        // The generator is asked only when both pieces are worn; a lone weapon gives true and a
        // lone shield false.
        weaponSide = weapon != nullptr && (shield == nullptr || Random().NextBool());
    } else {
        weaponSide = Random().NextBool();
    }
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = 2.1333f;
        TrapScene scene(commands, victim);
        scene.Open();
        scene.CutInPuff(30.7f, -170.2f, 0);
        scene.CutInPuff(30.7f, -170.2f, 1.7667f);
        IGameObj* oskara = scene.OneShot("Trap_sabi_oskara", 30.7f, -170.2f, 1, 0.1667f);
        scene.Hold(oskara, 0, 0.1667f);
        scene.Release(oskara, 0.7667f);
        scene.Hold(oskara, 1.9f, 1.9f);
        scene.Release(oskara, 1.9667f);
        ShowSwords(scene, weaponSide, delay);
        scene.OneShot("Trap_sabi_burn", weaponSide ? -180.0f : 180.0f, -76, 3, 0.9667f);
        scene.Sound(7, 0.9667f);
        scene.Close(delay);
    }
    if (!player) {
        ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(),
                                weaponSide ? eConditionType::Weaken : eConditionType::Soften, -1, delay,
                                false, false);
    } else {
        auto* piece = dynamic_cast<CEquipmentImpl*>(weaponSide ? victim.Weapon() : victim.Shield());
        // A protected piece, or one already at its lowest correction, still gets the full scene if
        // seen and then only the message that nothing happened.
        if (piece == nullptr || piece->HasFlag(ItemFlag::Protected) ||
            piece->Correction() <= piece->GetMinCorrection()) {
            PushNothingMessage(commands, delay);
        } else {
            // The new value is worked out now, not when the call runs: a correction of 3 queues a
            // plain set to 2, and a change made in between would be overwritten.
            commands.Append(
                new CCmdCallFunction(RunnableMethod<CEquipmentImpl, int>::Create(
                                         piece, &CEquipmentImpl::SetCorrection, piece->Correction() - 1),
                                     delay));
            Log(commands,
                piece->BuildDisplayName() +
                    (weaponSide ? "は攻撃力が１さがった！" : "は防御力が１さがった！"),
                delay);
        }
    }
    QueueRemoval(commands);
    return true;
}
