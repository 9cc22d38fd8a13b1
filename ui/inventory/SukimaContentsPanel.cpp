/*
 * Draws the window that lists what a gap container holds, in two passes: a strip for each slot of
 * its capacity, then the items' rows on top, so free slots show as bare strips.
 */
#include "ui/inventory/SukimaContentsPanel.h"

#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/WindowFrame.h"

namespace {

using Talos::Graphics::DrawColor;

constexpr float kRowX = 812;
constexpr float kFirstRowY = 141;
constexpr float kRowAdvance = 54;
constexpr float kRowWidth = 430;
constexpr DrawColor kSlotColour{0.6f, 0.7f, 1.0f, 0.25f};

}  // namespace

void SukimaContentsPanel::Draw(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    const DrawColor shade = Multiply(colour, tint);
    canvas.sink.SetColor(shade);
    DrawWindowFrame(canvas.sink, canvas.texture, 800, 124, 455, 572);
    // Tested after the frame is drawn, so another kind of item leaves an empty window.
    if (container == nullptr || owner == nullptr || container->Category() != eItemCategory::Sukima) {
        return;
    }
    const ItemContents* contents = container->Contents();
    if (contents == nullptr) {
        return;
    }
    for (int slot = 0; slot < contents->Capacity(); ++slot) {
        const float y = kFirstRowY + kRowAdvance * static_cast<float>(slot);
        // Insetting by 2 leaves a gap of 4 between strips: slot 0 covers y 143 to 193, and slot 1
        // starts at 197.
        canvas.sink.FillRect(Multiply(kSlotColour, tint),
                             {kRowX, y + 2, kRowX + kRowWidth, y + kRowAdvance - 2});
    }
    const auto& items = contents->Items();
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        DrawItemEntry(items[slot], canvas, owner, kRowX, kFirstRowY + kRowAdvance * static_cast<float>(slot),
                      tint);
    }
}
