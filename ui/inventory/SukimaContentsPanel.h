#pragma once
// The contents of a gap container beside an item list: a row frame per slot of its capacity and
// the row of each item inside.

#include "talos/Graphics/SpriteSink.h"
#include "ui/draw/ItemEntry.h"

class IItemImpl;
class IItemOwner;

struct SukimaContentsPanel {
    const IItemImpl* container = nullptr;  // only a gap container is drawn
    const IItemOwner* owner = nullptr;
    Talos::Graphics::DrawColor colour = Talos::Graphics::kWhite;

    // The frame; the slots and rows only for a gap container with an owner.
    void Draw(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint) const;
};
