#pragma once
// The inventory menu's floor in a dungeon visit: the item on the player's cell from the map, the
// run's heavy state, the living partners of the floor's party, the item actions pushed on the
// visit's action queue, the forced trap step, and the settings the menu keeps. Picking up and the
// name suggestions go to the hooks of the parts of the run that own them; until one is given a
// pick-up does nothing and no name is suggested.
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

// The game action that carries out the request; null for a command whose action is not built.
CAction* MakeItemAction(const ItemActionRequest& request);

class InventoryFloor final : public IInventoryWorld {
public:
    using PickUpHook = std::function<void(CItem& item, CActor& actor)>;
    using NameSearch = std::function<std::vector<std::string>(int category, std::string_view prefix)>;

    // The visit, its party and the settings outlive this floor.
    InventoryFloor(CDungeon& dungeon, const IFloorParty*& party, GameSetting& settings)
        : dungeon_(dungeon), party_(party), settings_(settings) {}

    void SetPickUpHook(PickUpHook hook) { pickUp_ = std::move(hook); }
    void SetNameSearch(NameSearch search) { names_ = std::move(search); }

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
    NameSearch names_;
};
