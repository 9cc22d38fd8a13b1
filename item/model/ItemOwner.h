#pragma once
// What the items need of the actor that carries them: its equipment slots, its status refresh,
// its barrage stocks and its type. The actor class implements it; the item tests use a double.

class CInventory;
class IItemImpl;

class IItemOwner {
public:
    virtual ~IItemOwner() = default;
    virtual CInventory& Inventory() = 0;
    // The actor type (eActorType) whose set-aside accessory the actor receives.
    virtual int ActorType() const = 0;
    // The name the message log shows for the actor.
    virtual const char* GetDisplayName() const { return ""; }

    // Put the item in the slot (unequipping the previous piece) and recompute the status; the actor
    // calls IItemImpl::Equip again for the item, which then does nothing.
    virtual void EquipWeapon(IItemImpl& weapon) = 0;
    virtual void EquipShield(IItemImpl& shield) = 0;
    virtual void EquipAmulet(IItemImpl& amulet) = 0;
    // Empty the slot and recompute the status.
    virtual void UnequipWeapon() = 0;
    virtual void UnequipShield() = 0;
    // Empties the amulet slot without recomputing; null when it was empty.
    virtual IItemImpl* TakeAmulet() = 0;
    virtual IItemImpl* Weapon() const = 0;
    virtual IItemImpl* Shield() const = 0;
    virtual IItemImpl* Amulet() const = 0;
    // Recomputes the status; answers the speed type it ends with.
    virtual int RecalcStats() = 0;

    // While the condition Mochel is active no equipment seal counts.
    virtual bool SealsSuppressed() const = 0;
    // The seal's count in the seal lists of the three equipment slots; 0 while
    // suppressed.
    virtual int CountEquipmentOrb(int seal) const = 0;

    // The four barrage-power stocks, levels 0..3.
    virtual int BarrageStock(int level) const = 0;
    virtual void SetBarrageStock(int level, int value) = 0;
};
