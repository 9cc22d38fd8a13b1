#pragma once
// The inventory menu's floor in a dungeon visit: the item on the player's cell from the map, the
// run's heavy state, the living partners of the floor's party, the item actions pushed on the
// visit's action queue, the forced trap step, the names the item-name dictionary suggests and the
// settings the menu keeps. Picking up goes to the hook of the part of the run that owns it; until
// one is given a pick-up does nothing (and still ends the turn).
//
// Game thread only.

#include <functional>

#include "ui/hud/FloorParty.h"
#include "ui/inventory/InventoryWorld.h"

class CAction;
class CActionManager;
class CDungeon;
class CItem;
class GameSetting;

// The game action that carries out the request; null for a command without one (looking inside,
// stepping on a trap and picking up are no actions) or a throw without a thrower.
CAction* MakeItemAction(const ItemActionRequest& request);

class InventoryFloor final : public IInventoryWorld {
public:
    using PickUpHook = std::function<void(CItem& item, CActor& actor)>;

    // The visit, its party and the settings outlive this floor.
    InventoryFloor(CDungeon& dungeon, const IFloorParty*& party, GameSetting& settings)
        : dungeon_(dungeon), party_(party), settings_(settings) {}

    void SetPickUpHook(PickUpHook hook) { pickUp_ = std::move(hook); }

    IItemImpl* GetFloorItem(const CActor& actor) const override;
    bool IsHeavyFloor() const override;
    std::vector<CActor*> GetLivingPartners() const override;
    bool PushItemAction(const ItemActionRequest& request) override;
    void StepOnTrap(CActor& actor) override;
    void PickUp(CActor& actor) override;
    std::vector<std::string> FindNamesByPrefix(int category, std::string_view prefix) const override;
    InventorySettings GetSettings() const override;
    void SaveDisplayToggles(bool showSukimaList, bool showOrbDesc) override;

private:
    CItem* FloorObjectUnder(const CActor& actor) const;

    CDungeon& dungeon_;
    const IFloorParty*& party_;
    GameSetting& settings_;
    PickUpHook pickUp_;
};
