#pragma once
// What the inventory menu reaches of the running floor: the item underfoot, the heavy floor, the
// party whose bags a partner booster reaches, the item actions it pushes, the trap and pick-up of
// the underfoot view, the known names a rename suggests and the menu's settings. The dungeon's
// menus implement it over the map and the action queue; tests use a recording double.

#include <string>
#include <string_view>
#include <vector>

class CActor;
class IItemImpl;

// The commands of the item command list, in the order of their images in the menu texture.
namespace InventoryCommand {
inline constexpr int kEquip = 0;
inline constexpr int kRemove = 1;
inline constexpr int kEat = 2;
inline constexpr int kDrink = 3;
inline constexpr int kUse = 4;
inline constexpr int kLookInside = 5;
inline constexpr int kInsert = 6;
inline constexpr int kTakeOut = 7;
inline constexpr int kStick = 8;
inline constexpr int kThrow = 9;
inline constexpr int kStepOn = 10;
inline constexpr int kPickUp = 11;
inline constexpr int kPut = 12;
inline constexpr int kExchange = 13;
inline constexpr int kCount = 14;
// The code of a selection record that stands for a rename.
inline constexpr int kRename = 255;
}  // namespace InventoryCommand

// One item action the menu asks for; which fields count depends on the command:
// kEquip / kRemove (item), kEat / kDrink / kUse (item used, target or null), kInsert (items into
// target), kTakeOut (items out of their containers), kStick / kThrow / kPut (item), kExchange
// (item carried, target the floor item). Every action gets the spare container (or null).
struct ItemActionRequest {
    int command = -1;
    CActor* owner = nullptr;
    std::vector<IItemImpl*> items;
    IItemImpl* target = nullptr;
    IItemImpl* spare = nullptr;
};

// The settings the menu reads when it opens.
struct InventorySettings {
    bool remindSelect = true;
    bool showSukimaList = true;
    bool showOrbDesc = false;
};

class IInventoryWorld {
public:
    virtual ~IInventoryWorld() = default;

    // The item lying on the actor's cell (the content of its floor object); null when none.
    virtual IItemImpl* GetFloorItem(const CActor& actor) const = 0;
    // Whether items cannot be picked up on this floor (the run's heavy state).
    virtual bool IsHeavyFloor() const = 0;
    // The party members besides the owner whose hit points are above 0.
    virtual std::vector<CActor*> GetLivingPartners() const = 0;
    // Pushes the request's action on the action queue; false when nothing was pushed.
    virtual bool PushItemAction(const ItemActionRequest& request) = 0;
    // The trap lying under the actor goes off on it (forced).
    virtual void StepOnTrap(CActor& actor) = 0;
    // The actor picks up the item lying on its cell.
    virtual void PickUp(CActor& actor) = 0;
    // The known names of the category that begin with the prefix.
    virtual std::vector<std::string> FindNamesByPrefix(int category, std::string_view prefix) const = 0;
    virtual InventorySettings GetSettings() const = 0;
    // Keeps the display toggles in the settings and writes them to the settings file.
    virtual void SaveDisplayToggles(bool showSukimaList, bool showOrbDesc) = 0;
};
