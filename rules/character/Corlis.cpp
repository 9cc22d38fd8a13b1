/*
 * Sets up a plain strike and an eating attack for the character and, for an enemy, keeps a second
 * inventory, the stomach, beside the actor's own bag. SetupAttackMethods creates or drops that
 * stomach by the owner's category, the save pair writes and reads it, and OnDying empties it
 * through ReleaseStomach once no neighbour revives her.
 */
#include "rules/character/Corlis.h"

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/EatAnything.h"
#include "rules/character/Morvanne.h"
#include "rules/character/WalkClips.h"
#include "script/enums/ActorEnums.h"

namespace {

bool IsEnemy(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Enemy;
}

}  // namespace

Corlis::~Corlis() = default;

void Corlis::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    if (!IsEnemy(owner_)) {
        return;
    }
    if (stomach_ != nullptr) {
        stomach_->Save(out);
    } else {
        // An enemy without a stomach writes an empty one, because Deserialize reads an inventory
        // for every enemy; leaving it out would shift whatever is read after her.
        CInventory(owner_).Save(out);
    }
}

bool Corlis::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in)) {
        return false;
    }
    if (!IsEnemy(owner_)) {
        return true;
    }
    stomach_ = std::make_unique<CInventory>(owner_);
    return stomach_->Load(in);
}

void Corlis::SetupAttackMethods() {
    SetWalkClipRate(owner_, kWalkRate);
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<EatAnything>(*this));
    if (!IsEnemy(owner_)) {
        stomach_.reset();
    } else if (stomach_ == nullptr) {
        // An existing stomach is kept, so running the set-up again does not lose what she
        // swallowed.
        stomach_ = std::make_unique<CInventory>(owner_);
    }
}

bool Corlis::OnDying(const DeadInfo&) {
    if (map_ != nullptr) {
        const TaPoint at = owner_.GetCellPosition();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const CCell* cell = map_->GetCell(at.x + dx, at.y + dy);
                const CActor* neighbour =
                    cell != nullptr ? AsActor(cell->GetOccupant(eGameObjType::Actor)) : nullptr;
                auto* hermit = neighbour != nullptr && neighbour->GetStatus().type == eActorType::Morvanne
                                   ? dynamic_cast<Morvanne*>(ActorImplOf(*neighbour))
                                   : nullptr;
                // The first Morvanne to accept ends the search, and the stomach stays as it is
                // because ReleaseStomach is not reached.
                if (hermit != nullptr && hermit->TryReviveJiangShi(owner_)) {
                    return false;
                }
            }
        }
    }
    ReleaseStomach();
    return true;
}

void Corlis::ReleaseStomach() {
    if (stomach_ == nullptr) {
        return;
    }
    // A reversed copy is walked because Remove changes the list the iterators come from.
    std::vector<IItemImpl*> swallowed(stomach_->Items().rbegin(), stomach_->Items().rend());
    for (IItemImpl* item : swallowed) {
        stomach_->Remove(item);
        if (owner_.Inventory().IsFull() || owner_.Inventory().AddItem(item) == nullptr) {
            GetActorWorld().DropItem(*item, owner_.GetCellPosition());
        }
    }
    stomach_.reset();
}
