#pragma once
// The information beside an item list: a weapon's or shield's values with an arrow comparing it to
// what the owner has equipped, an amulet's seal count, the item's reading and description, or the
// description of one seal instead.

#include <string>

#include "talos/Graphics/SpriteSink.h"
#include "ui/draw/ItemEntry.h"

class IItemImpl;
class IItemOwner;

struct ItemInfoPanel {
    // The shown base value of a weapon or shield is at most this.
    static constexpr int kShownBaseLimit = 50;

    const IItemImpl* item = nullptr;
    const IItemOwner* owner = nullptr;  // whose equipment the values are compared with; may be null
    Talos::Graphics::DrawColor colour = Talos::Graphics::kWhite;
    // The item's reading and description, read when it is shown so that a frame reads no texts.
    std::string reading;
    std::string description;

    // Shows the item (null for none) compared with the owner's equipment.
    void Show(const IItemImpl* shown, const IItemOwner* comparedWith);

    // The panel; `seal` -1 for the item view, or a seal id whose description replaces it for a
    // known item.
    void Draw(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int seal) const;
};

// Which arrow a weapon or shield shows against the owner's equipped piece of its category.
enum class Comparison { Better, Worse, Equal };
// 2 x the shown base + the correction against the same of the equipped piece (an empty slot 0);
// Equal without an owner or while the owner's seals are suppressed.
Comparison CompareWithEquipped(const IItemImpl& item, const IItemOwner* owner);
// A weapon's or shield's base value as shown: at most kShownBaseLimit; 0 for other items.
int ShownBaseValue(const IItemImpl& item);
// The description of a seal: its applicability icons or booster sprites, its stack limit, its
// reading and description; nothing for an id outside the seal kinds.
void DrawSealDescription(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint, int seal);
