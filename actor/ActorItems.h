#pragma once
// What an actor needs of the items it carries and wears, and of the item model that keeps them.
// The item model's items and bags answer these; until an item model is installed every actor
// carries an empty bag and wears nothing.

#include <cstdint>
#include <memory>

class CActor;
class Serializer;
class Deserializer;

// An item as the actor reads it.
class IActorItem {
public:
    virtual ~IActorItem() = default;
    // eItemCategory: Weapon 0, Shield 1, Amulet 2 …
    virtual int GetCategory() const = 0;
    // The copies of the seal attached to the item.
    virtual int CountSeal(int orb) const = 0;
    // The copies of the seal the item's kind grants by itself.
    virtual int CountInnateSeal(int orb) const = 0;
    virtual std::int32_t GetSerialId() const = 0;
    // The kind index within the category.
    virtual int GetKind() const = 0;
    virtual bool IsCursed() const = 0;
    // The correction (+N) and the base attack or defence of a weapon or shield (signed bytes).
    virtual int GetCorrection() const = 0;
    virtual int GetBaseStrength() const = 0;
    // The amount of a money item.
    virtual int GetAmount() const = 0;
    // Whether the item lies in the bag of this actor.
    virtual bool IsInBagOf(const CActor& actor) const = 0;
    // Marks the item worn by the actor, or no longer worn.
    virtual void SetEquipped(bool equipped) = 0;
    // The attached seals: how many, appending one at the end, removing the first, and removing the
    // first copy of one seal.
    virtual int CountAttachedSeals() const = 0;
    virtual void AppendSeal(int orb) = 0;
    virtual void RemoveFirstSeal() = 0;
    virtual void RemoveSeal(int orb) = 0;
};

// An actor's bag: at most kCapacity items.
class IActorBag {
public:
    static constexpr int kCapacity = 20;

    virtual ~IActorBag() = default;
    virtual int Count() const = 0;
    // Item n, or null outside the bag.
    virtual IActorItem* At(int n) const = 0;
    // Appends the item; false when the bag is full.
    virtual bool Add(IActorItem* item) = 0;
    // Deletes every item.
    virtual void Clear() = 0;
    // The count and the items' serial ids.
    virtual void Save(Serializer& out) const = 0;
    // Reads what Save wrote. False (the bag left empty) for more than kCapacity ids, an id given
    // twice or one the item model does not know.
    virtual bool Load(Deserializer& in) = 0;
};

// The item model's services for actors.
class IActorItemModel {
public:
    virtual ~IActorItemModel() = default;
    // A new empty bag owned by the actor.
    virtual std::unique_ptr<IActorBag> CreateBag(CActor& owner) = 0;
    // The live item with the serial id, or null.
    virtual IActorItem* FindItem(std::int32_t serialId) const = 0;
    // The attack value of a weapon the actor wears and the defence value of a shield; 0 while the
    // actor has Mochel.
    virtual float CalcWeaponAttack(const CActor& actor, const IActorItem& weapon) const = 0;
    virtual float CalcShieldDefense(const CActor& actor, const IActorItem& shield) const = 0;
    // Takes the item out of the actor's bag and deletes it.
    virtual void DestroyItem(CActor& owner, IActorItem& item) = 0;
};

// The installed item model; a model of empty bags and no items before one is installed (null
// restores it). The model outlives the actors it serves.
IActorItemModel& GetActorItemModel();
void SetActorItemModel(IActorItemModel* model);
