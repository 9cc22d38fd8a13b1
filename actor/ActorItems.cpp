/*
 * Supplies a stand-by item model, so that actors can ask for bags and items without a null check
 * before a real model is installed. The accessors share one pointer, which refers either to the
 * installed model or to the static empty one. Switching it affects later calls only; bags already
 * created stay as they are.
 */
#include "actor/ActorItems.h"

#include "app/persist/Serializer.h"

namespace {

// A bag that holds nothing: saves as empty and loads only an empty list.
class EmptyBag final : public IActorBag {
public:
    int Count() const override { return 0; }
    IActorItem* At(int) const override { return nullptr; }
    bool Add(IActorItem*) override { return false; }
    void Clear() override {}
    void Save(Serializer& out) const override { out.WriteU32(0); }
    // The length is checked before the read, so truncated data fails instead of being read past
    // its end.
    bool Load(Deserializer& in) override { return in.Remaining() >= 4 && in.ReadU32() == 0; }
};

class NoItems final : public IActorItemModel {
public:
    std::unique_ptr<IActorBag> CreateBag(CActor&) override { return std::make_unique<EmptyBag>(); }
    IActorItem* FindItem(std::int32_t) const override { return nullptr; }
    float CalcWeaponAttack(const CActor&, const IActorItem&) const override { return 0; }
    float CalcShieldDefense(const CActor&, const IActorItem&) const override { return 0; }
    void DestroyItem(CActor&, IActorItem&) override {}
};

NoItems noItems;
IActorItemModel* installed = &noItems;

}  // namespace

IActorItemModel& GetActorItemModel() {
    return *installed;
}

void SetActorItemModel(IActorItemModel* model) {
    installed = model != nullptr ? model : &noItems;
}
