/*
 * Takes items, seals or whole actors out of play and turns them into money, sends them elsewhere
 * or scatters them. The traps share the helpers that list loose items, pick one and roll for
 * protection. What is lost is chosen while Fire runs, but much of the effect is queued with a
 * delay that matches the scene, or with 0 when the victim is unseen. A choice that comes up empty
 * ends in the message that nothing happened, and the trap is still queued for removal.
 */
#include "rules/items/trap/ItemLosingTraps.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/NearbyCellOrder.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/items/ItemLoss.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/trap/TrapScene.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kOpeningSound = 40;
constexpr float kRealizationDelay = 1.7f;
constexpr float kWonderDelay = 1.7667f;
// Added to the drop delay, so a container breaks or powder disappears shortly after the fall:
// 1.7667 + 0.15 = 1.9167 s when seen.
constexpr float kBreakAfterDrop = 0.15f;
constexpr int kBreakChance = 10;
constexpr int kExplodeChance = 20;

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

// Rolls 0 to 99, so comparing with "< n" succeeds n times in a hundred: kBreakChance of 10 matches
// 0 to 9.
int Percent() {
    return static_cast<int>(Random().Next() % 100);
}

void Log(CCommandController& commands, const std::string& line, float delay) {
    commands.Append(new CCmdLogMessage(line, delay, false));
}

std::string MoneyLine(const std::string& name) {
    return name + "はお金に変えられてしまった！";
}

bool IsMoney(const IItemImpl& item) {
    return item.Category() == eItemCategory::Other &&
           (item.Kind() == eOtherType::Money || item.Kind() == eOtherType::EndowedMoney);
}

int CategoryOf(const CActor& actor) {
    return actor.GetStatus().category;
}

// A gap container is worth itself and everything inside; anything else its price.
int ValueOf(const IItemImpl& item) {
    const auto* container = dynamic_cast<const CSukimaImpl*>(&item);
    return container != nullptr ? container->GetTotalBuyValue() : item.GetBuyPrice();
}

// Contents go first, then the item that holds them. The loop ends only because RemoveItem takes
// the last entry out of the list, so it relies on that call shrinking Items().
void RemoveWithContents(IItemImpl* item) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    if (manager == nullptr) {
        return;
    }
    if (ItemContents* contents = item->Contents()) {
        while (!contents->Items().empty()) {
            manager->RemoveItem(contents->Items().back(), false);
        }
    }
    manager->RemoveItem(item, false);
}

}  // namespace

std::vector<IItemImpl*> CItemLosingTrap::LooseItems(const CActor& actor, bool withoutMoney) {
    std::vector<IItemImpl*> items = LooseBagItems(actor);
    if (withoutMoney) {
        std::erase_if(items, [](const IItemImpl* item) { return IsMoney(*item); });
    }
    return items;
}

// Null for an empty list, which also avoids a modulo by zero; callers treat null as nothing to
// take.
IItemImpl* CItemLosingTrap::PickOne(const std::vector<IItemImpl*>& items) {
    return items.empty() ? nullptr : items[Random().Next() % items.size()];
}

bool CItemLosingTrap::GuardedAgainstLoss(const CActor& actor) {
    // Without a seal 0 is never above the roll; one seal gives 50 and works half the time; two
    // give 100, which beats the highest roll of 99. The random number is drawn even when there is
    // no seal.
    const int percent = 50 * actor.CountOrb(SlotAll, eOrbType::LostRes);
    return percent > Percent();
}

bool CRealizationTrap::Fire(CCommandController& commands, CActor& victim) {
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = kRealizationDelay;
        TrapScene scene(commands, victim);
        scene.Open();
        IGameObj* cash = scene.Shown("Trap_kankin_sd", 160, -170, 1, 0.2333f, kRealizationDelay);
        scene.Hold(cash, 0, 0.2333f);
        scene.Release(cash, 0.5667f);
        scene.Hold(cash, 0.5667f, 1.1f);
        scene.OneShot("coin", 160, -95, 1, 0.5333f);
        scene.Sound(eSEType::SE0127, 0.5333f);
        scene.CutInPuff(160, -170, 0);
        scene.CutInPuff(160, -170, 1.5f);
        scene.Close(kRealizationDelay);
    }
    const int category = CategoryOf(victim);
    // Players and friends lose something they carry, a boss loses nothing, and any other victim is
    // itself turned into money.
    const bool realized = category == eActorCategory::Player || category == eActorCategory::Friend
                              ? RealizeCarried(commands, victim, delay)
                              : category != eActorCategory::Boss && RealizeActor(commands, victim, delay);
    if (!realized) {
        PushNothingMessage(commands, delay);
    }
    QueueRemoval(commands);
    return true;
}

bool CRealizationTrap::RealizeCarried(CCommandController& commands, CActor& victim, float delay) {
    IItemImpl* item = nullptr;
    if (CategoryOf(victim) == eActorCategory::Player) {
        // For the player a GuardSteal seal blocks the loss outright, with no roll.
        if (victim.HasOrb(SlotAll, eOrbType::GuardSteal)) {
            return false;
        }
        item = PickOne(LooseItems(victim, true));
    } else {
        const IItemImpl* amulet = victim.Amulet();
        // The order of the tests matters: the amulet must exist before its seals are read, and the
        // roll is made only if there is a seal to lose. One SkillGuard on the amulet protects half
        // the time, two always.
        if (amulet == nullptr || amulet->Seals().empty() ||
            Percent() < 50 * victim.CountOrb(SlotAmulet, eOrbType::SkillGuard)) {
            return false;
        }
        item = TakeSealAsOrb(victim);
    }
    if (item == nullptr) {
        return false;
    }
    // The item is chosen now but converted after the delay. Its name is put into the message here,
    // because by then the item is being removed.
    commands.Append(new CCmdCallFunction(
        RunnableMethod<CRealizationTrap, IItemImpl*>::Create(this, &CRealizationTrap::ConvertToMoney, item),
        delay));
    Log(commands, MoneyLine(item->BuildDisplayName()), delay);
    return true;
}

// The money is created first, so if that fails the victim stays on the floor and the caller
// reports that nothing happened.
bool CRealizationTrap::RealizeActor(CCommandController& commands, CActor& victim, float delay) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    auto* money = dynamic_cast<Money*>(
        manager == nullptr ? nullptr : manager->CreateItem(eItemCategory::Other, eOtherType::Money));
    if (money == nullptr) {
        return false;
    }
    // The name is refreshed after the amount is set, since the amount was not known when the item
    // was created.
    money->SetAmount(Random().NextInt(150, 500));
    money->RefreshDisplayName();
    GetTrapWorld().Push(new CDropItemAction(victim.GetCellPosition(), money, 0));
    commands.Append(
        new CCmdCallFunction(RunnableFunctoin<IGameObj*>::Create(&CTrapImpl::TakeOffFloor, &victim), delay));
    // A std::string must not be built from a null pointer, so a missing name becomes empty text.
    const char* name = victim.GetDisplayName();
    Log(commands, MoneyLine(name != nullptr ? name : ""), delay);
    return true;
}

// The value is read before the item and its contents are removed, because a container's total
// depends on what is still inside. An unpaid item worth 300 adds 300 to the wallet and 300 to the
// shop debt; a worthless one adds no debt.
void CRealizationTrap::ConvertToMoney(IItemImpl* item) {
    if (item == nullptr) {
        return;
    }
    const int value = ValueOf(*item);
    GetTrapWorld().EarnMoney(value);
    if (item->IsForSale() && value != 0 && GetItemServices().addShopDebt) {
        GetItemServices().addShopDebt(value);
    }
    RemoveWithContents(item);
}

bool CSukimaTrap::InitFromCatalogue() {
    SetFound(true);
    return true;
}

bool CSukimaTrap::Fire(CCommandController& commands, CActor& victim) {
    // Protection is rolled for whoever steps in, before any item is looked at. When it holds, only
    // a sound and the message are queued.
    if (GuardedAgainstLoss(victim)) {
        commands.Append(new CCmdPlaySE(kOpeningSound, 0));
        PushNothingMessage(commands, 0);
    } else {
        if (TrapScene::IsSeen(victim)) {
            TrapScene scene(commands, victim);
            scene.Open();
            scene.Sound(eSEType::SE0114, 0);
            scene.Close(0.3f);
        }
        if (!SendAway(commands, victim)) {
            PushNothingMessage(commands, 0);
        }
    }
    QueueRemoval(commands);
    return true;
}

// Chooses an item and a cell together and queues the transfer only if both exist. Otherwise it
// returns false and Fire shows the message.
bool CSukimaTrap::SendAway(CCommandController& commands, CActor& victim) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return false;
    }
    IItemImpl* item = nullptr;
    std::optional<TaPoint> landing;
    const int category = CategoryOf(victim);
    if (category == eActorCategory::Player || category == eActorCategory::Friend) {
        // The cell is found before the item is taken. TakeSealAsOrb removes a friend's seal, so
        // calling it first could cost the seal with nowhere to send it.
        landing = PickLandingCell(*map);
        if (landing) {
            item = category == eActorCategory::Player ? PickOne(LooseItems(victim, false))
                                                      : TakeSealAsOrb(victim);
        }
    } else if ((victim.GetStatus().stateFlags & ActorDropTaken) == 0) {
        // Rolls the drop early for a victim that has not yet given one up. The flag is set only
        // when an item comes out, so an empty roll leaves a later drop possible.
        item = victim.RollDrop();
        if (item != nullptr) {
            // An enemy's item falls at its feet.
            victim.GetStatus().stateFlags |= ActorDropTaken;
            landing = victim.GetCellPosition();
        }
    }
    if (item == nullptr || !landing) {
        return false;
    }
    commands.Append(new CCmdCallFunction(
        RunnableFunctoin<IItemImpl*, TaPoint>::Create(&CSukimaTrap::SendItem, item, *landing), 0));
    return true;
}

std::optional<TaPoint> CSukimaTrap::PickLandingCell(CDungeonMap& map) {
    const std::vector<CRoom>& rooms = map.GetRooms();
    if (rooms.empty()) {
        return std::nullopt;
    }
    // The room is drawn first, then a cell within it, so a small room is as likely as a large one.
    // If the chosen room has no suitable cell, no other room is tried.
    const CRoom& room = rooms[Random().Next() % rooms.size()];
    const MapServices& services = map.GetServices();
    std::vector<TaPoint> cells;
    // The room's bottom and right edges are part of it, hence the inclusive bounds.
    for (int y = room.top; y <= room.bottom; ++y) {
        for (int x = room.left; x <= room.right; ++x) {
            const CCell* cell = map.GetCell(x, y);
            if (cell == nullptr || !cell->IsFloor()) {
                continue;
            }
            const IGameObj* feature = cell->GetOccupant(eGameObjType::Landform);
            // A floor cell qualifies if it has no landform or the landform accepts items. Without
            // a landform service the question cannot be asked, and the cell is accepted.
            if (feature == nullptr || services.landforms == nullptr ||
                services.landforms->AcceptsItems(*feature)) {
                cells.push_back({x, y});
            }
        }
    }
    if (cells.empty()) {
        return std::nullopt;
    }
    return cells[Random().Next() % cells.size()];
}

void CSukimaTrap::SendItem(IItemImpl* item, TaPoint cell) {
    if (item == nullptr) {
        return;
    }
    // The item has to leave its present holder before the drop action puts it on the new cell.
    item->Detach();
    GetTrapWorld().Push(new CDropItemAction(cell, item, 0));
}

bool CWonderTrap::Fire(CCommandController& commands, CActor& victim) {
    float delay = 0;
    if (TrapScene::IsSeen(victim)) {
        delay = kWonderDelay;
        TrapScene scene(commands, victim);
        scene.Open();
        IGameObj* tuvelle = scene.Shown("Trap_tuvelle_170", 144, -179, 1, 0.2f, kWonderDelay);
        scene.Hold(tuvelle, 0, 0.2f);
        scene.Release(tuvelle, 0.6f);
        scene.Flicker(tuvelle, 0.3333f, 0.9667f, 0.0667f, 12);
        scene.Sound(eSEType::SE0147, 0.9333f);
        scene.CutInPuff(144, -179, 0);
        scene.CutInPuff(144, -179, 1.6667f);
        scene.Sound(eSEType::SE0146, 0.8f);
        scene.Close(kWonderDelay);
    }
    // Protection and dropping concern the player alone; any other victim goes straight to LashOut,
    // without a roll against loss.
    if (CategoryOf(victim) != eActorCategory::Player) {
        LashOut(victim);
    } else if (GuardedAgainstLoss(victim)) {
        PushNothingMessage(commands, delay);
    } else if (std::vector<IItemImpl*> items = LooseItems(victim, false); items.empty()) {
        PushNothingMessage(commands, delay);
    } else {
        // Shuffling and then cutting the list gives a random selection without repeats. A roll of
        // 6 with four loose items drops all four.
        ShuffleForward(std::span<IItemImpl*>(items), Random());
        items.resize(std::min<std::size_t>(static_cast<std::size_t>(Random().NextInt(3, 6)), items.size()));
        // DropAround runs first, as an argument, and its result limits BreakOrExplode to items
        // that were given a cell.
        BreakOrExplode(commands, victim, DropAround(victim, items, delay), delay + kBreakAfterDrop);
    }
    QueueRemoval(commands);
    return true;
}

// Forces an attack only from an actor that has more than its first method. If the choice still
// falls on that first method, nothing is done.
void CWonderTrap::LashOut(CActor& victim) {
    IActorImpl* impl = ActorImplOf(victim);
    if (impl == nullptr || impl->GetMethods().size() <= 1) {
        return;
    }
    impl->ChooseAttack(true);
    const CAttackMethod* chosen = impl->GetChosenMethod();
    if (chosen != nullptr && chosen != impl->GetMethods().front().get()) {
        impl->AttackStep();
    }
}

std::vector<IItemImpl*> CWonderTrap::DropAround(CActor& player, const std::vector<IItemImpl*>& items,
                                                float delay) {
    CDungeonMap* map = GetActorWorld().GetMap();
    std::vector<IItemImpl*> dropped;
    if (map == nullptr) {
        return dropped;
    }
    const TaPoint origin = player.GetCellPosition();
    std::size_t next = 0;
    for (const TaPoint& offset : kNearbyCellOrder) {
        if (next == items.size()) {
            break;
        }
        const TaPoint cell{origin.x + offset.x, origin.y + offset.y};
        // A refused cell is skipped but the item is kept for the next one: with the first cell
        // blocked, three items go to the second, third and fourth. Items left when the offsets run
        // out are neither dropped nor returned.
        if (!CCell::AcceptsItem(items[next], map->GetCell(cell.x, cell.y), *map)) {
            continue;
        }
        GetTrapWorld().PushParallel(new CDropItemAction(cell, items[next], delay, &origin));
        dropped.push_back(items[next]);
        ++next;
    }
    return dropped;
}

void CWonderTrap::BreakOrExplode(CCommandController& commands, CActor& player,
                                 const std::vector<IItemImpl*>& dropped, float time) {
    CDungeonMap* map = GetActorWorld().GetMap();
    for (IItemImpl* item : dropped) {
        auto* floorItem = dynamic_cast<IGameObj*>(item->Owner());
        // Handles only items that already lie on the floor with a floor object. The drops pushed
        // by DropAround must have taken effect by now, or the item is passed over.
        if (item->Location() != ItemLocation::Floor || floorItem == nullptr || map == nullptr) {
            continue;
        }
        const TaPoint cell = floorItem->GetCellPosition();
        const CCell* record = map->GetCell(cell.x, cell.y);
        // An item on a cell with a landform is left alone, so it neither breaks nor explodes
        // there.
        if (record == nullptr || record->GetOccupant(eGameObjType::Landform) != nullptr) {
            continue;
        }
        // A protected container fails this test and falls through to the powder branch, which its
        // category does not match, so it stays whole.
        if (auto* container = dynamic_cast<CSukimaImpl*>(item);
            container != nullptr && !item->HasFlag(ItemFlag::Protected)) {
            if (Percent() < kBreakChance) {
                // An ExchangeSukima skips its OnBreak effect but still spills its contents below.
                if (item->Kind() != eSukimaType::ExchangeSukima) {
                    ControllerItemCommands list(commands);
                    container->OnBreak(list, &player, cell, time);
                }
                // OnBreak may have moved or removed the item, so the owner is read again; contents
                // are spilled only if the same floor object still holds it.
                if (dynamic_cast<IGameObj*>(item->Owner()) == floorItem) {
                    SpillSukimaContents(commands, floorItem, cell, time);
                }
            }
        } else if (item->Category() == eItemCategory::Drug && item->Kind() == eDrugType::DetonatingPowder &&
                   Percent() < kExplodeChance && GetTrapWorld().Detonate(player, cell, *item)) {
            // Reached only when the 20 percent roll succeeds and Detonate reports success, so
            // powder that did not go off stays on the floor. Removal waits until the given time,
            // after the fall has been shown.
            commands.Append(new CCmdCallFunction(
                RunnableMethod<CDungeonItemManager, IItemImpl*, bool>::Create(
                    GetDungeonItemManager(), &CDungeonItemManager::RemoveItem, item, true),
                time));
        }
    }
}
