/*
 * Gathers the item actions open to an actor as closures, draws one and builds only that action.
 * Scanning the bag creates no action and draws no random number; both wait until a closure has
 * been chosen. The closures refer to the actor and its items without owning them, so they are run
 * at once and not kept. The separate blow turns the actor at random and queues an attack with its
 * front method.
 */
#include "rules/character/MadActions.h"

#include <functional>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/item/EquipAction.h"
#include "rules/action/item/SukimaActions.h"
#include "rules/action/item/UseItemAction.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kFirstUnchosenAmulet = 38;
constexpr int kChosenOtherKind = 5;

using MadChoice = std::function<CAction*()>;

// Every call advances the world's shared generator, so adding, dropping or reordering draws
// changes the random results that follow.
std::uint32_t Draw() {
    return GetActorWorld().GetRandom().Next();
}

// Null for an empty list, in which case no number is drawn.
template <typename T>
T* PickFrom(const std::vector<T*>& list) {
    return list.empty() ? nullptr : list[Draw() % list.size()];
}

bool IsUsableAtOnce(const IItemImpl& item, bool silenced) {
    switch (item.Category()) {
        case eItemCategory::Drug:
        case eItemCategory::Card:
            // Silence bars drugs and cards before the fallthrough; whatever gets past still needs
            // the DIRECT flag for its kind and category.
            if (silenced) {
                return false;
            }
            [[fallthrough]];
        case eItemCategory::Food:
        case eItemCategory::Tag:
            return HasItemUseFlags(item.Kind(), eItemUseFlags::DIRECT, item.Category());
        case eItemCategory::Other:
            return item.Kind() == kChosenOtherKind &&
                   HasItemUseFlags(item.Kind(), eItemUseFlags::DIRECT, item.Category());
        default:
            return false;
    }
}

bool IsEquipment(const IItemImpl& item) {
    const int category = item.Category();
    return category == eItemCategory::Weapon || category == eItemCategory::Shield ||
           (category == eItemCategory::Amulet && item.Kind() < kFirstUnchosenAmulet);
}

// The bag's items that could go into the container: neither worn nor the container itself.
std::vector<IItemImpl*> InsertableInto(const CActor& actor, const IItemImpl& container) {
    std::vector<IItemImpl*> items;
    for (IItemImpl* item : actor.Inventory().Items()) {
        if (item != &container && !item->HasFlag(ItemFlag::Equipped)) {
            items.push_back(item);
        }
    }
    return items;
}

// The container's forms: one choice for inserting or retrieving (a coin flip where both are open),
// one for using it.
void AddContainerChoices(CActor& actor, IItemImpl& container, std::vector<MadChoice>& choices) {
    const int kind = container.Kind();
    const std::vector<IItemImpl*> insertable = HasSukimaFlags(kind, eSukimaFlags::INSERT)
                                                   ? InsertableInto(actor, container)
                                                   : std::vector<IItemImpl*>{};
    const ItemContents* contents = container.Contents();
    const bool canRetrieve =
        HasSukimaFlags(kind, eSukimaFlags::RETRIEVE) && contents != nullptr && !contents->Items().empty();
    if (!insertable.empty() || canRetrieve) {
        choices.push_back([&actor, &container, insertable, canRetrieve]() -> CAction* {
            // The coin is flipped only when both ways are open, because the short circuit skips
            // Draw otherwise. The outer check ensures that the list picked from is not empty: with
            // nothing insertable, canRetrieve must be true.
            const bool insert = !insertable.empty() && (!canRetrieve || (Draw() & 1) == 0);
            if (insert) {
                return new CSukimaInsertAction(&actor, PickFrom(insertable), &container, nullptr);
            }
            return new CSukimaRetrieveAction(&actor, PickFrom(container.Contents()->Items()), &container);
        });
    }
    if (HasSukimaFlags(kind, eSukimaFlags::USE)) {
        choices.push_back(
            [&actor, &container] { return new CUseItemAction(&actor, &container, nullptr, nullptr); });
    }
}

// A usable item or piece of equipment adds one entry, a container up to two. With one food and a
// container open to inserting, retrieving and using there are three entries: the food and the use
// get a third each, inserting and retrieving a sixth each.
std::vector<MadChoice> MadChoices(CActor& actor) {
    const bool silenced = actor.HasCondition(eConditionType::Silence);
    std::vector<MadChoice> choices;
    for (IItemImpl* item : actor.Inventory().Items()) {
        if (IsUsableAtOnce(*item, silenced)) {
            choices.push_back([&actor, item] { return new CUseItemAction(&actor, item, nullptr, nullptr); });
        } else if (IsEquipment(*item)) {
            choices.push_back([&actor, item] { return new CEquipAction(&actor, item); });
        } else if (item->Category() == eItemCategory::Sukima) {
            AddContainerChoices(actor, *item, choices);
        }
    }
    return choices;
}

}  // namespace

// The action is allocated with new and handed to the caller as a raw pointer.
CAction* PickMadItemAction(CActor& actor) {
    const std::vector<MadChoice> choices = MadChoices(actor);
    return choices.empty() ? nullptr : choices[Draw() % choices.size()]();
}

void PushMadBlow(CActor& actor, IBehaviorActions& actions) {
    const auto facing = static_cast<eDirectionType::Value>(Draw() & 7);
    actor.GetStatus().facing = facing;
    actor.ChangeMotion(facing);
    IActorImpl* impl = ActorImplOf(actor);
    // The turn has already happened here, so an actor without methods still changes its facing but
    // queues no attack.
    if (impl == nullptr || impl->GetMethods().empty()) {
        return;
    }
    const CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint at = actor.GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    const CCell* faced = cell != nullptr ? cell->GetNeighbour(facing) : nullptr;
    // A missing map, cell or neighbour, or an unoccupied cell, leaves the victim null; the attack
    // is queued all the same.
    CActor* victim = faced != nullptr ? AsActor(faced->GetOccupant(eGameObjType::Actor)) : nullptr;
    actions.PushAttack(actor, victim, *impl->GetMethods().front());
}
