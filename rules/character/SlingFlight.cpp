// The sling's execution: the item leaves its cell at once and flies in a high arc; where it ends
// (a gap container, worn by force, a sprung trap, power for the player, a hit, or the ground at the
// target's feet) is decided by Prepare and carried out by deferred calls when the picture reaches
// the target. Unseen, the same list without its pictures is played to its end at once.

#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/Room.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/CollectPowerAction.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemGuards.h"
#include "rules/action/item/ItemLines.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/action/item/ThrownItemRules.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SlingItem.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/trap/TrapImpl.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kPoseStart = 0.26666668f;
constexpr float kPoseLength = 0.6f;
// The item leaves the hand 0.1 s into the pose and arrives at 0.3667 + 0.3 = 0.6667 s, before the
// pose ends at 0.8667 s.
constexpr float kLaunch = 0.36666668f;
constexpr float kFlightTime = 0.3f;
constexpr float kDustInterval = 0.15f;
constexpr float kHurtPose = 0.4f;
constexpr float kArcHeight = 220;
// The deflection is offered as a throw with this many cells of flight left.
constexpr int kDeflectionRange = 10;
// The dead report of a slung item's hit: a fixed hit of the sling's kind.
constexpr long kReportHitKind = 4;
// Keeps a list that never finishes from hanging the game. At a sixtieth of a second a step, the
// limit is about 1667 seconds of play.
constexpr int kHiddenRunLimit = 100000;
constexpr float kHiddenStep = 1.0f / 60.0f;

bool InShopRoom(TaPoint cell) {
    CDungeonMap* map = GetActorWorld().GetMap();
    const int room = map != nullptr ? map->GetRoomIndex(cell.x, cell.y) : -1;
    // Without a map, room stays at -1, so the map is not dereferenced here.
    const CRoom* found = room < 0 ? nullptr : map->GetRoom(room);
    return found != nullptr && found->kind == eRoomType::Shop;
}

bool PlayerInShop() {
    const CDungeonMap* map = GetActorWorld().GetMap();
    const IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    return player != nullptr && InShopRoom(player->GetCellPosition());
}

void CheckShop() {
    if (IRoomStage* rooms = GetBehaviorServices().rooms) {
        rooms->CheckShoplifting();
    }
}

// The item leaves the floor object it flew in, which leaves the map.
void TakeOutOfFlight(IItemImpl& item) {
    // Fetched before Detach, while the item is still tied to the object it flew in.
    IGameObj* flying = FloorObjectOf(item);
    item.Detach();
    RemoveFloorObject(flying);
}

// The item leaves its place (a bag, where it is worn, or the flight) before it drops.
void TakeOutOfPlace(IItemImpl& item) {
    // The slung item comes from its flight, but an item displaced by a forced equip can still lie
    // in the target's bag, so both origins are handled.
    if (item.Location() == ItemLocation::Bag && item.OwnerActor() != nullptr) {
        item.OwnerActor()->Inventory().Remove(&item);
    } else {
        TakeOutOfFlight(item);
    }
}

void WriteLine(CCommandController& list, const std::string& line, float at) {
    list.Append(new CCmdLogMessage(line, at, false));
}

}  // namespace

// Without a command controller there is nothing to play the pictures on, so the throw is settled
// at once instead.
void CSlingItem::ExecuteShown() {
    if (GetCommands() == nullptr) {
        ExecuteHidden();
        return;
    }
    Present(*GetCommands(), true);
}

// Runs the deferred calls through a local list and steps it to its end before returning, so the
// outcome is already in force when the caller goes on.
void CSlingItem::ExecuteHidden() {
    CCommandController list;
    Present(list, false);
    list.Arm();
    for (int step = 0; step < kHiddenRunLimit && !list.IsFinished(); ++step) {
        list.Update(kHiddenStep);
    }
}

// Settles who owns goods still for sale. With the player outside the shop, the sale mark is
// cleared and resell remembers it, so that DropAtTarget can restore it if the item comes down in a
// shop. With the player inside, a landed item is charged at its buy price, unless it goes into a
// container or is worn by force; those keep their mark.
void CSlingItem::SettleShopGoods() {
    IItemImpl& item = *plan_.item;
    if (item.IsForSale()) {
        if (!PlayerInShop()) {
            if (Landed() && item.Category() == eItemCategory::Sukima) {
                static_cast<CSukimaImpl&>(item).DisposeContents();
            }
            item.ClearForSale();
            plan_.resell = true;
        } else if (Landed() && plan_.container == nullptr && !plan_.forceEquip) {
            ChargeShop(item.GetBuyPrice());
            item.ClearForSale();
        }
    }
    if (auto* trap = dynamic_cast<CTrapImpl*>(&item)) {
        trap->SetFound(true);
    }
}

// Builds the whole throw as one timed list, used by both the shown and the hidden run. Game
// effects are added in either case; pictures and voices depend on shown, and the user's pose also
// on the user being seen.
void CSlingItem::Present(CCommandController& list, bool shown) {
    CActor* user = GetUser();
    IGameObj* target = plan_.target;
    FaceTarget(user, target);
    float launch = 0;
    if (shown) {
        list.Append(new CCmdSystemVoice(user, kSkillVoice, 0, false, false));
        if (IsSeen(*user)) {
            PushHitEffect(user, &list, eEffectType::hatsudoY, 0);
            list.Append(new CCmdPlayAnim(user, kThrowClip, false, kPoseStart));
            list.Append(new CCmdIdleAnim(user, kPoseStart + kPoseLength, true));
            // Three puffs follow the pose, at about 0.27, 0.42 and 0.57 s.
            for (int puff = 0; puff < 3; ++puff) {
                if (IGameObj* dust = CreateEffectOn(*user, eEffectType::Houkisouji, 1, 65, 35)) {
                    list.Append(new CCmdPlayOneShotEffect(dust, kPoseStart + kDustInterval * puff));
                }
            }
            launch = kLaunch;
        }
    }
    IItemImpl& item = *plan_.item;
    // The user has already struck the pose by now, but the item stays where it is and no shop rule
    // is applied.
    if (plan_.tooHeavy) {
        WriteLine(list, FormatItemLine("%sは重くて持ち上がらない！", item), 0);
        return;
    }
    // Must come before PresentLanding, which copies the plan, because resell is set here.
    SettleShopGoods();
    if (shown) {
        PushStopDashCall(target, 0);
    }
    WriteLine(list, FormatItemLine("%sは%sをなげた！", user->GetDisplayName(), item.BuildDisplayName()), 0);
    IGameObj* flying = FloorObjectOf(item);
    if (flying == nullptr) {
        return;
    }
    // A seen user's throw arrives at 0.6667 s. An unseen user has no pose to wait for, so launch
    // is 0 and the item arrives at 0.3 s. In the hidden run it arrives at 0.
    const float arrival = shown ? launch + kFlightTime : 0;
    if (shown) {
        PresentFlight(list, *flying, launch, arrival);
    }
    // Done now rather than by a call in the list, and after PresentFlight has read the starting
    // position. The object itself lasts until a call at the landing deals with it.
    GetMap()->InactivateObject(*flying);
    flying->SetPriority(eGameObjPriority::Top);
    flying->SetFlags(kItemInFlight);
    PresentLanding(list, *flying, shown, arrival);
}

void CSlingItem::PresentFlight(CCommandController& list, IGameObj& flying, float from, float to) {
    const Point2f start = flying.GetPixelPosition();
    // The end point is fixed from the target's cell when the list is built, so the arc does not
    // follow a target that moves later.
    const Point2f end = CellPixel(plan_.target->GetCellPosition(), flying);
    IGameObj* object = &flying;
    ControllerItemCommands(list).AddCall([object] { object->SetVisible(true); }, from);
    list.Append(new CCmdPlaySE(eSEType::SE0319, from));
    list.Append(new CCmdParabolicMove(&flying, start, end, kArcHeight, from, to));
}

// Chooses one ending; the first case that applies wins, so the order of the tests is a rule. A
// trap slung at a target with a container to take it, for example, goes into the container and
// does not spring.
void CSlingItem::PresentLanding(CCommandController& list, IGameObj& flying, bool shown, float at) {
    ControllerItemCommands calls(list);
    // The calls run later, so each holds its own copy of the plan instead of reading the member.
    const Plan plan = plan_;
    if (!Landed()) {
        // A throw that did not land still applies its result, and the item then drops at the
        // target's cell.
        calls.AddCall([plan] { ApplyResultToTarget(plan.target, plan.result); }, at);
        calls.AddCall([plan] { DropAtTarget(plan.item, plan.target, plan.resell); }, at);
        return;
    }
    CActor* victim = AsActor(plan.target);
    if (plan.container != nullptr) {
        calls.AddCall([plan] { InsertIntoContainer(plan); }, at);
        // Called while the list is being built, so the item is not yet inside the container at
        // this point.
        plan.container->OnItemInserted(calls, victim, *plan.item, at);
        WriteLine(list,
                  FormatItemLine("%sは%sに入ってしまった！", plan.item->BuildDisplayName(),
                                 plan.container->BuildDisplayName()),
                  at);
        calls.AddCall(CheckShop, at);
        return;
    }
    if (plan.forceEquip) {
        // Added ahead of the equip call, because EquipOnTarget gives up when the inventory is
        // full. The displaced item leaves its place as soon as the call runs, even though its drop
        // is a separate action.
        if (IItemImpl* displaced = plan.displaced) {
            calls.AddCall([displaced, plan] { DropAtTarget(displaced, plan.target, false); }, at);
        }
        calls.AddCall([plan] { EquipOnTarget(plan); }, at);
        if (plan.item->HasFlag(ItemFlag::Cursed)) {
            list.Append(new CCmdPlayJingle(kCurseJingle, at));
        }
        return;
    }
    // Asked after the container and the forced equip, so neither of those can be deflected. Once
    // deflected, the item gets no further ending here.
    if (DeflectsThrownItem(list, *plan.target, *plan.item, kDeflectionRange, at)) {
        return;
    }
    if (auto* trap = dynamic_cast<CTrapImpl*>(plan.item)) {
        calls.AddCall([plan] { LayTrap(plan); }, at);
        // The trigger goes through the behaviour queue as an action of its own, while laying the
        // trap is a call in this list.
        QueueBehaviorAction(new CCmdAction<CTrapImpl>(plan.target, *trap, &CTrapImpl::Trigger));
        return;
    }
    if (plan.item->Category() == eItemCategory::Power) {
        calls.AddCall([plan] { DeliverPower(plan); }, at);
        return;
    }
    PresentHit(list, flying, shown, at);
}

// Either deals the planned damage or lets the item act through OnThrownHit. The item is then used
// up, except for a damaging Sukima, whose flying object is handed to the spill and which gets no
// removal call here.
void CSlingItem::PresentHit(CCommandController& list, IGameObj& flying, bool shown, float at) {
    ControllerItemCommands calls(list);
    const Plan plan = plan_;
    if (plan.damaging) {
        PresentDamage(list, shown, at);
        if (plan.item->Category() == eItemCategory::Sukima) {
            SpillSukimaContents(list, &flying, plan.target->GetCellPosition(), at);
            return;
        }
    } else {
        plan.item->OnThrownHit(calls, GetUser(), plan.target, at);
    }
    IItemImpl* item = plan.item;
    calls.AddCall([item] { RemoveSlungItem(item); }, at);
}

void CSlingItem::PresentDamage(CCommandController& list, bool shown, float at) {
    ControllerItemCommands calls(list);
    const Plan plan = plan_;
    IGameObj* target = plan.target;
    // Stands outside the test for visibility, so an unseen target takes the loss as well.
    calls.AddCall([plan] { ApplyResultToTarget(plan.target, plan.result); }, at);
    const int damage = plan.result.hitPointsLost;
    const CActor* victim = AsActor(target);
    if (shown && IsSeen(*target)) {
        if (IGameObj* effect = CreateEffectOn(*target, eEffectType::hit_strike, 1.5f, 50, 30)) {
            list.Append(new CCmdPlayOneShotEffect(effect, at));
        }
        list.Append(new CCmdDamageAnim(target, false, at));
        list.Append(new CCmdSystemVoice(target, kHurtVoice, at, false, false));
        list.Append(new CCmdPlaySE(eSEType::SE0100, at));
        // Hit points are read before the loss is applied. A target with 12 left that takes 12 gets
        // no return to idle, while one with 13 goes back to it 0.4 s later.
        if (victim == nullptr || victim->GetStatus().hitPoints > damage) {
            list.Append(new CCmdIdleAnim(target, at + kHurtPose, true));
        }
    }
    // A hit that costs nothing writes no line and reports no death.
    if (damage > 0) {
        WriteLine(list,
                  FormatLine("%sは%sで\n%sに<color = 255, 130, 140>%d</color>のダメージをあたえた",
                             GetUser()->GetDisplayName(), plan.item->BuildDisplayName().c_str(),
                             target->GetDisplayName(), damage),
                  at);
        CActor* user = GetUser();
        // Added behind the call that applies the result, since the report belongs to the state
        // after the loss.
        calls.AddCall([target, user] { ReportDeath(target, user, kReportHitKind, kKind); }, at);
    }
}

void CSlingItem::InsertIntoContainer(Plan plan) {
    // Looked up before the insertion changes where the item is kept. It is removed only on
    // success, because a refused item still needs it when DropAtTarget takes it out of flight.
    IGameObj* flying = FloorObjectOf(*plan.item);
    if (plan.container->InsertItem(plan.item) == nullptr) {
        // A container that filled up meanwhile refuses it: it lies at the target's feet instead.
        DropAtTarget(plan.item, plan.target, false);
        return;
    }
    RemoveFloorObject(flying);
}

void CSlingItem::EquipOnTarget(Plan plan) {
    CActor* victim = AsActor(plan.target);
    IItemImpl& item = *plan.item;
    if (victim == nullptr || victim->Inventory().IsFull()) {
        // No room was made: nothing is worn, and the item lies at the target's feet.
        DropAtTarget(&item, plan.target, false);
        return;
    }
    // The item leaves its flight before it enters the inventory, so it is not held in two places.
    TakeOutOfFlight(item);
    victim->Inventory().AddItem(&item);
    item.Equip();
    // Identified before the name is built, so the log line already uses the name the item has once
    // identified.
    if (item.Category() == eItemCategory::Weapon || item.Category() == eItemCategory::Shield) {
        item.Identify();
    }
    const std::string name = item.BuildDisplayName();
    WriteLogLine(item.HasFlag(ItemFlag::Cursed)
                     ? FormatLine("%sは%sを装備してしまった！\nなんと%sは呪われていた！",
                                  victim->GetDisplayName(), name.c_str(), name.c_str())
                     : FormatLine("%sは%sを装備してしまった！", victim->GetDisplayName(), name.c_str()));
    CheckShop();
}

// Serves both the slung item and a displaced one. The sale mark returns only if resell was set and
// the target's cell lies in a shop room; thrown out of the shop, the item stays unmarked.
void CSlingItem::DropAtTarget(IItemImpl* item, IGameObj* target, bool resell) {
    TakeOutOfPlace(*item);
    const TaPoint cell = target->GetCellPosition();
    if (resell && InShopRoom(cell)) {
        item->SetForSale();
    }
    PushItemActionParallel(new CDropItemAction(cell, item, 0));
}

void CSlingItem::DeliverPower(Plan plan) {
    auto* player = AsActor(plan.target);
    if (player == nullptr || player->GetStatus().category != eActorCategory::Player) {
        // Power the player does not collect is spent where it lands.
        RemoveSlungItem(plan.item);
        return;
    }
    // Taken out of flight first, so the collecting action receives a free item and no flying
    // object remains on the floor.
    TakeOutOfFlight(*plan.item);
    PushItemActionParallel(new CCollectPowerAction(player->GetCellPosition(), player, plan.item));
}

void CSlingItem::LayTrap(Plan plan) {
    // Ends the flight before the trap is placed, so that the flying object does not stay behind
    // beside the laid trap.
    TakeOutOfFlight(*plan.item);
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map != nullptr) {
        map->PlaceItem(plan.target->GetCellPosition(), plan.item, 0);
    }
}

// Reached by items used up in a hit and by power that lands on anyone but the player.
void CSlingItem::RemoveSlungItem(IItemImpl* item) {
    RemoveItemFromPlay(*item);
}
