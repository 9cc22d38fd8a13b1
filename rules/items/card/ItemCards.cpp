/*
 * Implements cards that work on one chosen item or on the whole bag. Each Declare checks the
 * choice, queues what is seen and heard, and defers the real change to a static method that runs
 * when the command list reaches it. Values needed later travel as arguments of that deferred call,
 * so the user, the item and, for EchigoShort, the card must still exist then. The two
 * strengthening cards differ only in their constructor data and share one rule.
 */
#include "rules/items/card/ItemCards.h"

#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/equipment/Equipment.h"
#include "item/equipment/OtherItems.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "rules/items/card/CardScene.h"
#include "rules/items/card/CardTexts.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kRareShortCakePercent = 10;

// Returns the name by value, so a text taken from it stays valid after the item is renamed or
// deleted.
std::string NameOf(IItemImpl& item) {
    return item.BuildDisplayName();
}

}  // namespace

void EchigoShort::Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) {
    // The card cannot turn itself into food, since TurnIntoFood handles card and chosen item as
    // two separate objects.
    if (chosen == nullptr || chosen == this) {
        AppendNothingHappened(commands, t);
        return;
    }
    // Rolled here and not in TurnIntoFood, because the line queued below already names the result.
    // The rolls 1 to 10 of 100 give the rare cake.
    const bool rare = GetActorWorld().GetRandom().NextInt(1, 100) <= kRareShortCakePercent;
    const int food = rare ? eFoodType::EchigoShort : eFoodType::BigWaffle;
    const char* format = rare ? "%sは……なんと越後ショートにかわった！" : "%sはおっきいワッフルにかわった！";
    commands.Append(new CCmdLogMessage(Format(format, NameOf(*chosen).c_str()), t, false));
    DeferCall(commands, t, &EchigoShort::TurnIntoFood, static_cast<IItemImpl*>(this), chosen, food);
    AppendReturnToIdle(commands, user, t);
}

void EchigoShort::TurnIntoFood(IItemImpl* card, IItemImpl* chosen, int foodKind) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    IItemImpl* food = manager != nullptr ? manager->CreateItem(eItemCategory::Food, foodKind) : nullptr;
    // The food is made before anything is touched, so a failure leaves both the chosen item and
    // the card in place.
    if (food == nullptr) {
        return;
    }
    // Taken off before the swap, so that an item about to be removed is no longer worn.
    chosen->Unequip();
    chosen->SwapPlaces(*food);
    // Read while the item still exists; it is charged only for shop goods with a price above zero.
    const int price = chosen->GetBuyPrice();
    const ItemServices& services = GetItemServices();
    if (chosen->IsForSale() && price > 0 && services.addShopDebt) {
        services.addShopDebt(price);
    }
    card->Detach();
    manager->RemoveItem(chosen, false);
}

void RiverPurge::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CardScene scene(commands, user);
    scene.OneShot(scene.EffectAtUser(eEffectType::oharai, 0, -163, 3), t);
    scene.Sound(169, t + 0.1f);
    scene.Sound(15, t + 0.6333f);
    // The curses are lifted when the scene ends, at the same moment the user returns to idle.
    DeferCall(commands, t + 2.0667f, &RiverPurge::LiftCurses, &user);
    AppendReturnToIdle(commands, user, t + 2.0667f);
}

// Goes through the whole inventory, worn items included, and posts one message however many curses
// were lifted.
void RiverPurge::LiftCurses(CActor* user) {
    bool lifted = false;
    for (IItemImpl* item : user->Inventory().Items()) {
        if (item != nullptr && item->HasFlag(ItemFlag::Cursed)) {
            item->ClearFlags(ItemFlag::Cursed);
            item->RefreshDisplayName();
            lifted = true;
        }
    }
    PostMessage(lifted ? "アイテムの呪いが解かれた！" : CardText::kNothingHappened, false);
}

void Seeker::Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) {
    if (chosen == nullptr) {
        AppendNothingHappened(commands, t);
        return;
    }
    DeferCall(commands, t, &Seeker::Identify, chosen);
    AppendReturnToIdle(commands, user, t);
}

void Seeker::Identify(IItemImpl* chosen) {
    // The old name is copied first, because identifying changes it and Wrap deletes the item.
    const std::string before = NameOf(*chosen);
    IItemImpl* found = chosen;
    if (chosen->HasHiddenEnemy()) {
        // Wrap deletes the disguise: only the mimic it answers may be named.
        found = MimicItem::Wrap(chosen);
    } else {
        chosen->Identify();
    }
    PostMessage(Format("%sを検索\nもしかして：%s", before.c_str(), NameOf(*found).c_str()), false);
}

BuildUp::BuildUp() : CStrengtheningCard({eItemCategory::Weapon, eEffectType::OffenseUP, -72, 1.9f, 0.9f}) {}

Metalization::Metalization()
    : CStrengtheningCard({eItemCategory::Shield, eEffectType::DefenseUP, -89, 2, 1.9667f}) {}

void CStrengtheningCard::Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) {
    auto* piece = dynamic_cast<CEquipmentImpl*>(chosen);
    // A piece at its maximum is still accepted while cursed: Strengthen then skips the gain and
    // only lifts the curse. A null choice fails the cast and ends here too.
    if (piece == nullptr || piece->Category() != look_.category ||
        (piece->Correction() >= piece->GetMaxCorrection() && !piece->HasFlag(ItemFlag::Cursed))) {
        AppendNothingHappened(commands, t);
        return;
    }
    CardScene scene(commands, user);
    scene.OneShot(scene.EffectAtUser(look_.effect, 0, look_.dy, look_.scale), t);
    scene.Sound(15, t + 0.1333f);
    DeferCall(commands, t + look_.end, &CStrengtheningCard::Strengthen, chosen);
    AppendReturnToIdle(commands, user, t + look_.end);
}

void CStrengtheningCard::Strengthen(IItemImpl* chosen) {
    // The unchecked cast relies on Declare having let through nothing but equipment.
    auto& piece = static_cast<CEquipmentImpl&>(*chosen);
    if (piece.Correction() < piece.GetMaxCorrection()) {
        if (piece.SetCorrection(piece.Correction() + GetActorWorld().GetRandom().NextInt(1, 3))) {
            piece.RefreshDisplayName();
        }
        PostMessage(Format("%sに強化された！", NameOf(piece).c_str()), false);
    }
    // Separate from the gain, so a cursed piece below its maximum gets both effects and both
    // messages, the gain first.
    if (piece.HasFlag(ItemFlag::Cursed)) {
        piece.ClearFlags(ItemFlag::Cursed);
        piece.RefreshDisplayName();
        PostMessage(Format("%sの呪いが解かれた！", NameOf(piece).c_str()), false);
    }
}

// A missing choice is not refused here: the scene plays in full and Protect then reports that
// nothing happened.
void SardineHead::Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) {
    CardScene scene(commands, user);
    scene.OneShot(scene.EffectAtUser(eEffectType::yakuyoke, 0, -163, 3), t);
    scene.Sound(169, t + 0.2667f);
    scene.Sound(15, t + 0.6333f);
    DeferCall(commands, t + 2.0667f, &SardineHead::Protect, chosen);
    AppendReturnToIdle(commands, user, t + 2.0667f);
}

void SardineHead::Protect(IItemImpl* chosen) {
    if (chosen == nullptr) {
        PostMessage(CardText::kNothingHappened, false);
        return;
    }
    // The text is built before the flags change, so it shows the name the item had until now.
    PostMessage(Format("%sに加護があたえられた！", NameOf(*chosen).c_str()), false);
    chosen->ClearFlags(ItemFlag::Cursed);
    chosen->SetFlags(ItemFlag::Protected);
    chosen->RefreshDisplayName();
}

void PylorusExpander::Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) {
    // The cast gives null for no choice and for any item that is no container; a container already
    // at the maximum capacity is refused as well.
    auto* container = dynamic_cast<CSukimaImpl*>(chosen);
    if (container == nullptr || container->Capacity() >= CSukimaImpl::kMaxCapacity) {
        AppendNothingHappened(commands, t);
    } else {
        commands.Append(
            new CCmdLogMessage(Format("%sがすこし大きくなった", NameOf(*container).c_str()), t, false));
        DeferCall(commands, t, &PylorusExpander::Enlarge, chosen);
    }
    // Shared by both branches, so the user returns to idle after a refusal too.
    AppendReturnToIdle(commands, user, t);
}

void PylorusExpander::Enlarge(IItemImpl* container) {
    auto& sukima = static_cast<CSukimaImpl&>(*container);
    // When the capacity does not grow, the name is left as it is.
    if (sukima.GrowCapacity()) {
        sukima.RefreshDisplayName();
    }
}
