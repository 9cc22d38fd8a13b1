/*
 * Draws what surrounds an item list (bars, tabs, thumb, counts, side panels) as rectangles of the
 * canvas's texture at fixed screen positions. No state is kept here: the window, the mark numbers,
 * the timer and the tint come from the caller on each call. The sink keeps the colour last set, so
 * a colour is set ahead of the sprites and digits it is meant for. Rows are placed relative to the
 * window's top, so the window must already hold the cursor when the bars are drawn.
 */
#include "ui/inventory/ItemListDrawing.h"

#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/Digits.h"
#include "ui/draw/ItemEntryLayout.h"
#include "ui/draw/UiSprite.h"
#include "ui/inventory/InventoryLayout.h"
#include "ui/inventory/InventoryMenu.h"

namespace item_list {

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr float kListX = 39;
constexpr float kListRight = 567;
constexpr float kRowTop = 253;
constexpr float kTabPulseSeconds = 0.8f;
constexpr DrawColor kMarkedBarColour{0.55f, 0.75f, 1.0f, 0.6f};

void Sprite(const ItemEntryCanvas& canvas, const TaRect& source, const TaRect& destination,
            const DrawColor& colour) {
    canvas.sink.SetColor(colour);
    canvas.sink.DrawTexture(canvas.texture, destination, source);
}

// Takes the row within the window, not within the list: row 0 starts at 253 and row 7 at 253 + 54
// x 7 = 631. A bar thus begins one pixel above the entry that EntryY places.
float RowY(int row) {
    return kRowTop + kRowHeight * static_cast<float>(row);
}

}  // namespace

void DrawBars(const ItemEntryCanvas& canvas, const DrawColor& tint, const std::vector<int>& markNumbers,
              ItemListWindow window) {
    using inventory_layout::kCursorBar;
    const int count = static_cast<int>(markNumbers.size());
    if (count == 0) {
        return;
    }
    // The second condition ends the loop at the last item of a short list, which also keeps the
    // index inside markNumbers.
    for (int row = 0; row < ItemListWindow::kRows && window.top + row < count; ++row) {
        const int index = window.top + row;
        if (index == window.cursor || markNumbers[index] < 0) {
            continue;
        }
        Sprite(canvas, kCursorBar, {kListX, RowY(row), kListRight, RowY(row) + kRowHeight},
               WithAlpha(kMarkedBarColour, tint.a));
    }
    // No check against the window here: cursor 9 with top 2 gives row 7, while a cursor outside
    // the window would put the bar outside the list.
    const float cursorY = RowY(window.cursor - window.top);
    Sprite(canvas, kCursorBar, {kListX, cursorY, kListRight, cursorY + kRowHeight}, tint);
}

void DrawTabs(const ItemEntryCanvas& canvas, const DrawColor& tint, int tabs, int tab, float timer) {
    for (int t = 0; t < tabs; ++t) {
        // Tab 0 has its own icon, so category icons start at tab 1, and `tabs` may exceed their
        // number by one at most.
        const TaRect& icon = t == 0 ? inventory_layout::kAllTabIcon : item_entry::kCategoryIcons[t - 1];
        const float x = 44 + 48.0f * static_cast<float>(t);
        const TaRect box{x, 188, x + 42, 230};
        float scale = 1;
        if (t == tab) {
            const float f = timer / kTabPulseSeconds;
            // 16 f²(1-f)² is 0 at both ends and 1 at f = 0.5, so the icon shrinks from 1.28 to 1
            // at 0.4 s and grows back by 0.8 s, joining the next period without a jump. The timer
            // has to stay within 0 to 0.8.
            scale = 1.28f - 0.28f * 16 * f * f * (1 - f) * (1 - f);
        }
        canvas.sink.SetColor(t == tab ? tint : ScaledRgb(tint, 0.6f));
        DrawRectScaled(box, canvas.sink, canvas.texture, icon, scale);
    }
}

void DrawMarkNumber(const ItemEntryCanvas& canvas, const DrawColor& tint, int number, int row) {
    canvas.sink.SetColor(tint);
    DrawDigits(number + 1, kSmallDigitRects, canvas.sink, canvas.texture, 156, EntryY(row) + 30, 12);
}

void DrawScrollThumb(const ItemEntryCanvas& canvas, const DrawColor& tint, ItemListWindow window, int count) {
    // Besides hiding a useless thumb, this keeps the divisor below from being 0.
    if (count <= ItemListWindow::kRows) {
        return;
    }
    const float travel = 430 - 32;
    // The 32 high thumb travels 398 of the 430 high track: 20 items with top 6 give 253 + 398 x 6
    // / 12 = 452.
    const float y =
        253 + travel * static_cast<float>(window.top) / static_cast<float>(count - ItemListWindow::kRows);
    Sprite(canvas, inventory_layout::kScrollThumb, {570, y, 578, y + 32}, tint);
}

void DrawCountOfLimit(const ItemEntryCanvas& canvas, const DrawColor& tint, int count, int limit) {
    canvas.sink.SetColor(tint);
    DrawDigits(count, kSmallDigitRects, canvas.sink, canvas.texture, 711, 665, 12);
    canvas.fonts[1].DrawText("/", 723, 662, tint, 1, 0, 0);
    DrawDigits(limit, kSmallDigitRects, canvas.sink, canvas.texture, 744, 667, 12);
}

void DrawPanels(const ItemEntryCanvas& canvas, const DrawColor& tint, const IItemImpl* item,
                const ItemPanels& panels, bool showContents, bool showSealDescription) {
    // Asked before the category is read, since the pointer may outlive its item. A null item
    // passes and still has its seal and information panels drawn.
    if (item != nullptr && !IsLiveItem(item)) {
        return;
    }
    if (showContents && item != nullptr && item->Category() == eItemCategory::Sukima) {
        panels.contents.Draw(canvas, tint);
        return;
    }
    panels.seals.Draw(canvas, tint);
    panels.info.Draw(canvas, tint, showSealDescription ? panels.seals.selected : -1);
}

}  // namespace item_list
