/*
 * Three traps share one pattern: an optional scene for a seen victim, then the effect, timed to
 * the scene's end or to 0 when there is none. The effect on a player's belongings is usually
 * queued as a callback bound to the trap, so items are examined when it runs, not when the trap
 * fires. Those callbacks write their lines directly instead of queueing them. Victims who are not
 * players take damage or conditions through the shared damage builders. The curse trap differs for
 * an unseen victim: it acts immediately and removes itself without using the command queue.
 */
#include "rules/items/trap/SpoilingTraps.h"

#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/trap/TrapScene.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/TurnOrder.h"

namespace {

constexpr char kNothingLine[] = "しかし何も起きなかった";
// These delays are the lengths of the scenes below, so the effect lands when the picture is over.
// Changing a scene's timing means changing its delay too.
constexpr float kIncinerationDelay = 1.8667f;
constexpr float kCurseDelay = 1.6f;
constexpr float kForgettingDelay = 2.4f;
constexpr int kMaxBurntCharges = 5;
constexpr int kWardBreakChance = 20;
constexpr int kThinkingClip = 50;

// Applied one after another as separate hits, so each condition is resolved on its own.
constexpr int kCurseConditions[] = {eConditionType::Silence, eConditionType::Soften, eConditionType::Weaken,
                                    eConditionType::Debility, eConditionType::Slow};

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

bool IsPlayer(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Player;
}

std::string NameOf(const CActor& actor) {
    const char* name = actor.GetDisplayName();
    return name != nullptr ? name : "";
}

// Needs both items intact, so it has to be called before Replace removes the old one.
std::string ChangedLine(IItemImpl& before, IItemImpl& after) {
    const std::string old = before.BuildDisplayName();
    return old + "は" + after.BuildDisplayName() + "に変わってしまった！";
}

// The new item takes the old one's place in the bag and the old one is gone.
void Replace(IItemImpl& old, IItemImpl& replacement) {
    // Takes the old item off before its place is given away. Callers must read its name, price or
    // sale state beforehand, since it is not to be used after RemoveItem.
    old.Unequip();
    old.SwapPlaces(replacement);
    GetDungeonItemManager()->RemoveItem(&old, false);
}

}  // namespace

// A victim of the vulnerable type is handed to the turn order as dead; anybody else takes strike
// damage, and a player's bag burns as well. Unseen, the delay stays 0.
bool CIncinerationTrap::Fire(CCommandController& commands, CActor& victim) {
    const bool vulnerable = victim.GetStatus().type == kFireVulnerableType;
    const bool seen = TrapScene::IsSeen(victim);
    float delay = 0;
    if (seen) {
        delay = kIncinerationDelay;
        TrapScene scene(commands, victim);
        scene.Open();
        IGameObj* flame = scene.Shown("Trap_Shoukyaku_sd_170", 160, -170, 1, 0.2333f, 1.8333f);
        scene.Flicker(flame, 0.6667f, 0.9f, 0.0667f, 17);
        scene.OneShot("Trap_Shoukyaku_burn_128", 0, 72, 3.7f, 0.7667f);
        scene.CutInPuff(160, -170, 0);
        scene.CutInPuff(160, -170, 1.6667f);
        scene.Sound(eSEType::SE0113, 0.7667f);
        // The closing step is left out for a victim that the fire kills outright.
        if (!vulnerable) {
            scene.Close(delay);
        }
    }
    if (vulnerable) {
        // The fire kills it outright, without a hit.
        DeadInfo death;
        death.victim = &victim;
        death.visible = seen ? 1 : 0;
        death.attackKind = kTrapHitKind;
        death.attackId = static_cast<std::int16_t>(AttackId());
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            turns->AddDeadInfo(death);
        }
    } else {
        ApplyStrikeDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(),
                                      Random().NextInt(5, 10), delay);
        // BurnBag is queued with the same delay as the strike and after it, so the hit comes
        // before the losses in the bag.
        if (IsPlayer(victim)) {
            commands.Append(new CCmdCallFunction(RunnableMethod<CIncinerationTrap, CActor*>::Create(
                                                     this, &CIncinerationTrap::BurnBag, &victim),
                                                 delay));
        }
    }
    QueueRemoval(commands);
    return true;
}

// Either orb, ItemProtection or TakeInFire, prevents the burning, but neither prevents the thawing
// below.
void CIncinerationTrap::BurnBag(CActor* player) {
    if (player == nullptr) {
        return;
    }
    if (!player->HasOrb(SlotAll, eOrbType::ItemProtection) &&
        !player->HasOrb(SlotAll, eOrbType::TakeInFire)) {
        BurnItems(*player);
    }
    bool thawed = false;
    for (IItemImpl* item : player->Inventory().Items()) {
        // Thaw stands on the left so that it is called for every item; with the operands swapped,
        // the first thawed item would short-circuit the rest.
        thawed = item->Thaw() || thawed;
    }
    // One line covers the whole bag, however many items thawed.
    if (thawed) {
        WriteLine("凍っているものが熱でとけた！");
    }
}

// Tags lose charges and share a single line at the end, while each baked item gets its own line at
// once.
void CIncinerationTrap::BurnItems(CActor& player) {
    CInventory& bag = player.Inventory();
    bool tagsBurnt = false;
    std::vector<IItemImpl*> emptied;
    // Iterates over a copy because baking changes the bag during the loop.
    const std::vector<IItemImpl*> items = bag.Items();
    for (IItemImpl* item : items) {
        if (item->Category() == eItemCategory::Tag) {
            // A tag that keeps no charges (none before the tags are built) does not burn.
            const int left = item->HasFlag(ItemFlag::Protected)
                                 ? -1
                                 : GetTrapWorld().UseTagCharges(*item, Random().NextInt(0, kMaxBurntCharges));
            // A result of 0 or more means the tag burnt, and -1 means it was spared. For example,
            // results of -1, 3 and 0 give one spared tag, one that keeps 3 charges and one that
            // goes into emptied.
            tagsBurnt = tagsBurnt || left >= 0;
            if (left == 0) {
                emptied.push_back(item);
            }
        } else if (item->CanBake()) {
            // The line is built first, while the item still has its unbaked name, and is written
            // only if the baking succeeds.
            const std::string line = item->BuildDisplayName() + "は焼けてしまった！";
            if (bag.BakeItem(item)) {
                WriteLine(line);
            }
        }
    }
    if (!tagsBurnt) {
        return;
    }
    WriteLine("お札が燃えてしまった！");
    // Empty tags are removed only now, so no item is deleted during the loop above and the message
    // comes before they vanish.
    for (IItemImpl* tag : emptied) {
        GetDungeonItemManager()->RemoveItem(tag, false);
    }
}

// Returns true when the effects are queued and false when CurseUnseen has already done everything.
bool CCurseTrap::Fire(CCommandController& commands, CActor& victim) {
    if (!TrapScene::IsSeen(victim)) {
        return CurseUnseen(victim);
    }
    TrapScene scene(commands, victim);
    scene.Open();
    scene.Shown("Trap_fuhai_sd_170", 160, -170, 1, 0.2f, kCurseDelay);
    scene.CutInPuff(160, -170, 0);
    scene.CutInPuff(160, -170, 1.4f);
    scene.OneShot("yaku", 160, -170, 2, 0.4f);
    scene.Sound(eSEType::SE0134, 0.4f);
    scene.Close(kCurseDelay);
    if (IsPlayer(victim)) {
        // The item to curse is chosen when this callback runs, from what the player carries at
        // that time.
        commands.Append(new CCmdCallFunction(
            RunnableMethod<CCurseTrap, CActor*>::Create(this, &CCurseTrap::CurseBelongings, &victim),
            kCurseDelay));
    } else {
        commands.Append(new CCmdLogMessage(NameOf(victim) + "は呪われた！", 0, false));
        for (const int condition : kCurseConditions) {
            ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), condition, -1,
                                    kCurseDelay, false, true);
        }
    }
    QueueRemoval(commands);
    return true;
}

// The immediate counterpart of Fire: the same effects through direct calls, with no delay, ending
// in the trap's instant removal.
bool CCurseTrap::CurseUnseen(CActor& victim) {
    if (IsPlayer(victim)) {
        CurseBelongings(&victim);
    } else {
        WriteLine(NameOf(victim) + "は呪われた！");
        for (const int condition : kCurseConditions) {
            ApplyDamageAndLog(nullptr, &victim, kTrapHitKind, AttackId(), condition, -1, true);
        }
    }
    RemoveNow();
    return false;
}

// Checks in order: a warding amulet ends it, then the candidates are gathered, then one of them is
// drawn at random.
void CCurseTrap::CurseBelongings(CActor* player) {
    if (player == nullptr) {
        return;
    }
    // The Apotropaic orb is looked for in the amulet slot only; on other equipment it does not
    // ward.
    if (IItemImpl* amulet = player->Amulet();
        amulet != nullptr && player->HasOrb(SlotAmulet, eOrbType::Apotropaic)) {
        WardOff(*amulet);
        return;
    }
    const bool shielded = player->HasOrb(SlotAll, eOrbType::ItemProtection);
    std::vector<IItemImpl*> candidates;
    for (IItemImpl* item : player->Inventory().Items()) {
        // Food has a stricter test: it must be able to rot, and ItemProtection shields it. That
        // orb does not shield other kinds. Items flagged Protected stay in the draw and are dealt
        // with in CurseItem.
        const bool food = item->Category() == eItemCategory::Food;
        if (!item->HasFlag(ItemFlag::Cursed) && item->CanBeCursed() &&
            (!food || (item->CanRot() && !shielded))) {
            candidates.push_back(item);
        }
    }
    // This return also keeps the modulo below from dividing by zero.
    if (candidates.empty()) {
        WriteLine(kNothingLine);
        return;
    }
    CurseItem(*candidates[Random().Next() % candidates.size()], *player);
}

void CCurseTrap::WardOff(IItemImpl& amulet) {
    WriteLine("しかし" + amulet.BuildDisplayName() + "の加護により厄を退けた！");
    // The remainder runs from 0 to 99, so 0 to 19 go on to the change and 20 to 99 leave the
    // amulet as it is: a 20 percent chance.
    if (static_cast<int>(Random().Next() % 100) >= kWardBreakChance) {
        return;
    }
    IItemImpl* dangerous =
        GetDungeonItemManager()->CreateItem(eItemCategory::Amulet, eAmuletType::DangerousTalisman);
    // If no replacement can be created, the amulet simply stays, as the ward has already worked.
    if (dangerous == nullptr) {
        return;
    }
    dangerous->SetFlags(ItemFlag::Cursed);
    // Built before Replace, because the line names the old amulet, which is removed there.
    const std::string line = ChangedLine(amulet, *dangerous);
    Replace(amulet, *dangerous);
    WriteLine(line);
}

// What the curse does depends on the category: food rots, a drug is exchanged for a dangerous one,
// and anything else receives the cursed flag.
void CCurseTrap::CurseItem(IItemImpl& item, CActor& player) {
    // A protected item uses up the curse: no other candidate is drawn in its place.
    if (item.HasFlag(ItemFlag::Protected)) {
        WriteLine("しかし" + item.BuildDisplayName() + "は加護により呪いを退けた！");
        return;
    }
    switch (item.Category()) {
        case eItemCategory::Food: {
            // Taken before RotFood so that the line names the food as it was.
            const std::string line = item.BuildDisplayName() + "はいたんでしまった！";
            if (player.Inventory().RotFood(&item)) {
                WriteLine(line);
            }
            return;
        }
        case eItemCategory::Drug: {
            IItemImpl* dangerous =
                GetDungeonItemManager()->CreateItem(eItemCategory::Drug, eDrugType::DangerousDrug);
            if (dangerous == nullptr) {
                WriteLine(kNothingLine);
                return;
            }
            WriteLine(ChangedLine(item, *dangerous));
            // An unpaid shop drug is charged to the player because the swap destroys it. This has
            // to come before Replace, while the sale state and price can still be read.
            if (item.IsForSale() && GetItemServices().addShopDebt) {
                GetItemServices().addShopDebt(item.GetBuyPrice());
            }
            Replace(item, *dangerous);
            return;
        }
        default:
            WriteLine(item.BuildDisplayName() + "は呪われた！");
            item.SetFlags(ItemFlag::Cursed);
            return;
    }
}

// A player forgets item names unless a Recording orb is worn; others go berserk. The delay is 0
// when the victim is not seen, and otherwise equals the scene length.
bool CForgettingTrap::Fire(CCommandController& commands, CActor& victim) {
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = kForgettingDelay;
        Present(commands, victim);
    }
    if (!IsPlayer(victim)) {
        ApplyDamageWithCommands(commands, nullptr, &victim, kTrapHitKind, AttackId(), eConditionType::Berserk,
                                -1, delay, false, false);
    } else if (victim.CountOrb(SlotAll, eOrbType::Recording) < 1) {
        // Forgetting and its message are queued for the same moment, so names do not change while
        // the scene is still playing.
        commands.Append(new CCmdCallFunction(
            RunnableMethod<CForgettingTrap>::Create(this, &CForgettingTrap::ForgetNames), delay));
        commands.Append(new CCmdLogMessage("識別されたアイテム名を忘れてしまった！", delay, false));
    } else {
        commands.Append(new CCmdLogMessage("識別された アイテム名を忘れなかった", delay, false));
    }
    QueueRemoval(commands);
    return true;
}

// Only the picture; Fire queues the effect itself. The two meet at kForgettingDelay, where the
// scene closes.
void CForgettingTrap::Present(CCommandController& commands, CActor& victim) {
    TrapScene scene(commands, victim);
    scene.Close(0);
    // A player is shown in a thinking clip, anybody else in the damage animation, both starting at
    // 0.8 together with the comment bubble.
    if (IsPlayer(victim)) {
        commands.Append(new CCmdPlayAnim(&victim, kThinkingClip, false, 0.8f));
    } else {
        commands.Append(new CCmdDamageAnim(&victim, false, 0.8f));
    }
    scene.Sound(40, 0);
    scene.Shown("Trap_Ostl_Bokyaku", 190, -190, 1, 0.2f, 0.8f);
    scene.Still("Trap_Ostl_Bokyaku", 190, -190, 15, 0.8f, 2.2f);
    scene.Sound(eSEType::SE0188, 0.55f);
    scene.Shown("Trap_vessa_comment", 68, -143, 1, 0.8f, kForgettingDelay);
    scene.Sound(eSEType::SE0314, 0.8f);
    scene.CutInPuff(190, -190, 0);
    scene.CutInPuff(190, -190, 2.0f);
    scene.Close(kForgettingDelay);
}

// Acts on the item manager as a whole, not on the bag, so names are forgotten for items that are
// not carried too.
void CForgettingTrap::ForgetNames() {
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->ForgetAllItems();
    }
}
