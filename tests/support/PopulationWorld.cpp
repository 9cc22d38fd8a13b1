/*
 * Answers what the map and the population ask about actors, items and terrain, with test objects
 * in place of real actors. Actor answers come from tables keyed by object id, or from the test
 * object's creation record; the setters write to the same places, so later answers follow. Items
 * and terrain may be real or test objects, and terrain rules are left to landforms_.
 */
#include "support/PopulationWorld.h"

#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "support/GameObjFakes.h"

namespace {

// An unchecked cast: the object must be a TestObj. Where a real item or feature may come in, the
// caller rules it out first.
const TestObj& AsTest(const IGameObj& object) {
    return static_cast<const TestObj&>(object);
}

}  // namespace

int PopulationWorld::CategoryOf(const IGameObj& actor) const {
    const auto changed = categories.find(actor.GetId());
    // A category given by SetCategory wins over the one the actor was created with.
    return changed != categories.end() ? changed->second : AsTest(actor).creation_.category;
}

const IItemImpl* PopulationWorld::ContentOf(const IGameObj& item) const {
    if (item.GetObjType() != static_cast<int>(eGameObjType::Item)) {
        return nullptr;
    }
    if (const auto* real = dynamic_cast<const CItem*>(&item)) {
        return real->Content();
    }
    return AsTest(item).creation_.content;
}
int PopulationWorld::CategoryOf(const IItemImpl& content) const {
    return content.Category();
}
int PopulationWorld::KindOf(const IItemImpl& content) const {
    return content.Kind();
}
bool PopulationWorld::IsForSale(const IItemImpl& content) const {
    return content.IsForSale();
}
int PopulationWorld::BuyPrice(const IItemImpl& content) const {
    return content.GetBuyPrice();
}
int PopulationWorld::KindOf(const IGameObj& feature) const {
    return AsLandform(&feature) != nullptr ? landforms_.KindOf(feature) : AsTest(feature).creation_.kind;
}
// This and the other terrain rules go straight to landforms_, without the fallback to test objects
// that KindOf has.
bool PopulationWorld::AllowsActor(const IGameObj& feature) const {
    return landforms_.AllowsActor(feature);
}
bool PopulationWorld::AcceptsItems(const IGameObj& feature) const {
    return landforms_.AcceptsItems(feature);
}
bool PopulationWorld::LetsItemsPass(const IGameObj& feature) const {
    return landforms_.LetsItemsPass(feature);
}
bool PopulationWorld::LetsLinesPass(const IGameObj& feature) const {
    return landforms_.LetsLinesPass(feature);
}
void PopulationWorld::Populate(IGameObj& feature) {
    landforms_.Populate(feature);
}
int PopulationWorld::TypeOf(const IGameObj& actor) const {
    return AsTest(actor).creation_.kind;
}
// Follows the current type, so RebuildAs(actor, 48) gives an actor a duty it did not have. The
// entry is made on the first question and kept by id, while `owes` is refreshed each time.
IGuardDuty* PopulationWorld::GuardDutyOf(IGameObj& actor) const {
    const int type = TypeOf(actor);
    if (type != 10 && type != 48) {
        return nullptr;
    }
    FakeGuardDuty& duty = duties[actor.GetId()];
    duty.owes = owes;
    return &duty;
}
int PopulationWorld::HitPoints(const IGameObj& actor) const {
    const auto found = hitPoints.find(actor.GetId());
    // An actor without an entry has 10 hit points; asking adds none.
    return found == hitPoints.end() ? 10 : found->second;
}
void PopulationWorld::RebuildAs(IGameObj& actor, int type) {
    // A test actor's type is its creation kind.
    static_cast<TestObj&>(actor).creation_.kind = type;
}
void PopulationWorld::SetCategory(IGameObj& actor, int category) {
    categories[actor.GetId()] = category;
}
// Returns a copy, so changing it leaves the bag as it is.
std::vector<IItemImpl*> PopulationWorld::BagItems(const IGameObj& actor) const {
    const auto found = bags.find(actor.GetId());
    return found == bags.end() ? std::vector<IItemImpl*>{} : found->second;
}
bool PopulationWorld::AddToBag(IGameObj& actor, IItemImpl& item) {
    std::vector<IItemImpl*>& bag = bags[actor.GetId()];
    // A bag holds 20: with 19 inside the item goes in, with 20 it is refused and its place stays
    // unchanged. Accepted items share one holder, whoever's bag it is.
    if (bag.size() >= 20) {
        return false;
    }
    bag.push_back(&item);
    item.SetPlace(ItemLocation::Bag, &bagHolder_);
    return true;
}
