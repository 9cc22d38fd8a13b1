#pragma once
// The rename entry of the inventory: the name input for the kind of one item, with the item's list
// entry above it and the known names of its category that begin with the typed text as
// suggestions. Finishing gives the kind the typed name; an emptied entry clears it.

#include "ui/draw/ItemEntry.h"
#include "ui/inventory/InventoryWorld.h"
#include "ui/nameinput/NameInput.h"

class CActor;
class IItemImpl;

class CItemNameInput final : public CNameInput {
public:
    CItemNameInput(IMenuScreen& screen, const IInventoryWorld& world) : CNameInput(screen), world_(world) {}

    // Starts the entry for the item, prefilled with the kind's player-given name, or the item's own
    // one while its name may be shown.
    void StartFor(IItemImpl& item, const CActor* owner);
    IItemImpl* GetItem() const { return item_; }
    // Forgets the item (it left the game).
    void Forget() { item_ = nullptr; }

    void OnTextChanged() override;
    void OnFinish() override;
    void DrawWindow(const Talos::Graphics::IDeviceTexture& skin,
                    const Talos::Graphics::DrawColor& colour) override;

private:
    const IInventoryWorld& world_;
    IItemImpl* item_ = nullptr;
    const CActor* owner_ = nullptr;
};
