#pragma once
// The traps that take items away: the realization trap turns a carried item, a partner's seal or a
// whole enemy into money, the gap trap (seen from the start) sends an item to a far cell, and the
// wonder trap makes the player drop three to six items around itself and anybody else lash out.

#include <optional>
#include <vector>

#include "rules/items/trap/TrapImpl.h"
#include "talos/Primitive/Point.h"

class CDungeonMap;

// What the item-losing traps share: the candidates of the bag and the protecting seals.
class CItemLosingTrap : public CTrapImpl {
protected:
    // The bag items the trap may take: not worn (and no money when asked).
    static std::vector<IItemImpl*> LooseItems(const CActor& actor, bool withoutMoney);
    // Half a chance per carried LostRes seal that the trap does nothing.
    static bool GuardedAgainstLoss(const CActor& actor);
    static IItemImpl* PickOne(const std::vector<IItemImpl*>& items);
};

class CRealizationTrap final : public CItemLosingTrap {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    // The item is worth its price (a gap container with everything inside) in the wallet, on the
    // shop's bill when unpaid, and is gone with its contents.
    void ConvertToMoney(IItemImpl* item);

private:
    bool RealizeCarried(CCommandController& commands, CActor& victim, float delay);
    bool RealizeActor(CCommandController& commands, CActor& victim, float delay);
};

class CSukimaTrap final : public CItemLosingTrap {
public:
    bool InitFromCatalogue() override;
    bool Fire(CCommandController& commands, CActor& victim) override;
    // A cell of a random room where an item can land; none when that room has none.
    static std::optional<TaPoint> PickLandingCell(CDungeonMap& map);
    // The item leaves wherever it is and falls onto the cell.
    static void SendItem(IItemImpl* item, TaPoint cell);

private:
    bool SendAway(CCommandController& commands, CActor& victim);
};

class CWonderTrap final : public CItemLosingTrap {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;

private:
    static void LashOut(CActor& victim);
    // The items fall around the player; the ones that landed.
    static std::vector<IItemImpl*> DropAround(CActor& player, const std::vector<IItemImpl*>& items,
                                              float delay);
    // A fallen gap container may break and a fallen explosive may go off.
    static void BreakOrExplode(CCommandController& commands, CActor& player,
                               const std::vector<IItemImpl*>& dropped, float time);
};
