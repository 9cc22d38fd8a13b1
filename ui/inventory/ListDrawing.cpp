/*
 * Draws the common parts of the item menus at fixed positions on a 1280 x 720 screen. BeginFrame
 * comes first in a frame: it resets the sink, dims the screen and returns the canvas that the
 * other functions draw on. These keep no state and take the list's top, cursor, count and marks as
 * arguments, with rows counted from the window's top. The panels choose between a container's
 * contents and the seal list with the item's information.
 */
#include "ui/inventory/ListDrawing.h"

#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/Digits.h"
#include "ui/draw/ItemEntryLayout.h"
#include "ui/draw/UiSprite.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/InventoryLayout.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/inventory/ItemCanvas.h"

namespace list_drawing {

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr float kListX = 39;
constexpr float kListRight = 567;
constexpr float kRowTop = 253;
constexpr int kRows = 8;
constexpr DrawColor kMarkedBarColour{0.55f, 0.75f, 1.0f, 0.6f};

void Sprite(const ItemEntryCanvas& canvas, const TaRect& source, const TaRect& destination,
            const DrawColor& colour) {
    canvas.sink.SetColor(colour);
    canvas.sink.DrawTexture(canvas.texture, destination, source);
}

float RowY(int row) {
    return kRowTop + kRowHeight * static_cast<float>(row);
}

}  // namespace

std::optional<ItemEntryCanvas> BeginFrame(IMenuScreen& screen, const Talos::Graphics::IDeviceTexture& skin,
                                          ItemEntryTexts& texts, float openRatio) {
    std::optional<ItemEntryCanvas> canvas = MakeItemCanvas(screen, skin);
    if (!canvas) {
        return std::nullopt;
    }
    // The canvas keeps only a pointer, so the texts must outlive it.
    canvas->texts = &texts;
    auto& sink = screen.GetSprites();
    sink.ResetStates();
    // Drawn before the menu's own sprites, or it would darken them too. The black reaches half
    // strength when fully open; a ratio of 0.4 gives alpha 0.2.
    sink.FillRect({0, 0, 0, 0.5f * openRatio}, {0, 0, 1280, 720});
    return canvas;
}

void DrawRowBars(const ItemEntryCanvas& canvas, const DrawColor& tint, int top, int cursor, int count,
                 const std::vector<int>& markNumbers) {
    using inventory_layout::kCursorBar;
    if (count == 0) {
        return;
    }
    for (int row = 0; row < kRows && top + row < count; ++row) {
        const auto index = static_cast<std::size_t>(top + row);
        // The count and the mark numbers arrive separately, so a row beyond the end of the numbers
        // is treated as unmarked instead of being read.
        if (top + row == cursor || index >= markNumbers.size() || markNumbers[index] < 0) {
            continue;
        }
        // Only the tint's alpha is passed on, so marked bars fade with the menu but do not take
        // its red, green and blue.
        Sprite(canvas, kCursorBar, {kListX, RowY(row), kListRight, RowY(row) + kRowHeight},
               WithAlpha(kMarkedBarColour, tint.a));
    }
    // Relies on the cursor lying within the eight rows from `top`; nothing here clips the bar.
    const float cursorY = RowY(cursor - top);
    Sprite(canvas, kCursorBar, {kListX, cursorY, kListRight, cursorY + kRowHeight}, tint);
}

void DrawTabs(const ItemEntryCanvas& canvas, const DrawColor& tint, int tabs, int tab, float pulse) {
    using namespace inventory_layout;
    for (int t = 0; t < tabs; ++t) {
        const TaRect& icon = t == 0 ? kAllTabIcon : item_entry::kCategoryIcons[t - 1];
        const float x = 44 + 48.0f * static_cast<float>(t);
        float scale = 1;
        if (t == tab) {
            // The pulse is a fraction from 0 to 1, not seconds. The scale is 1.28 at both ends and
            // 1 in the middle; at 0.25 it is 1.28 - 0.28 x 0.5625, about 1.12.
            scale = 1.28f - 0.28f * 16 * pulse * pulse * (1 - pulse) * (1 - pulse);
        }
        canvas.sink.SetColor(t == tab ? tint : ScaledRgb(tint, 0.6f));
        DrawRectScaled({x, 188, x + 42, 230}, canvas.sink, canvas.texture, icon, scale);
    }
}

void DrawScrollThumb(const ItemEntryCanvas& canvas, const DrawColor& tint, int top, int count) {
    // A list that fits needs no thumb, and a count of exactly eight would make the divisor below
    // 0.
    if (count <= kRows) {
        return;
    }
    const float travel = 430 - 32;
    // Top 0 puts the thumb at 253 and the last top at 651, where its lower edge meets the track's
    // end at 683.
    const float y = 253 + travel * static_cast<float>(top) / static_cast<float>(count - kRows);
    Sprite(canvas, inventory_layout::kScrollThumb, {570, y, 578, y + 32}, tint);
}

float DrawCommandWindow(const ItemEntryCanvas& canvas, const DrawColor& tint, float slide, int count,
                        int cursor) {
    // The slide starts fast and slows down: 0 gives 642, 0.5 gives 733.5 and 1 gives 764.
    const float left = 642 + 122 * slide * (2 - slide);
    canvas.sink.SetColor(tint);
    // Each command takes 36 pixels and the border 28 in all, so four commands make a window 172
    // high.
    DrawWindowFrame(canvas.sink, canvas.texture, left, 240, 146, 36.0f * static_cast<float>(count) + 28);
    const float centre = left + 73;
    // Despite its name this is the vertical middle of the cursor sprite, which reaches 18 to
    // either side: cursor 2 gives 343, drawn from 325 to 361.
    const float cursorTop = 271 + 36.0f * static_cast<float>(cursor);
    Sprite(canvas, inventory_layout::kCommandCursor,
           {centre - 65, cursorTop - 18, centre + 65, cursorTop + 18}, tint);
    return centre;
}

void DrawMarkNumber(const ItemEntryCanvas& canvas, const DrawColor& tint, int number, int row) {
    canvas.sink.SetColor(tint);
    // Meant for marked rows only: the -1 of an unmarked row would be passed on as 0.
    DrawDigits(number + 1, kSmallDigitRects, canvas.sink, canvas.texture, 156, EntryY(row) + 30, 12);
}

void DrawCountOverLimit(const ItemEntryCanvas& canvas, const DrawColor& tint, int count, int limit) {
    canvas.sink.SetColor(tint);
    DrawDigits(count, kSmallDigitRects, canvas.sink, canvas.texture, 711, 665, 12);
    canvas.fonts[1].DrawText("/", 723, 662, tint, 1, 0, 0);
    DrawDigits(limit, kSmallDigitRects, canvas.sink, canvas.texture, 744, 667, 12);
}

void DrawPanels(const ItemEntryCanvas& canvas, const DrawColor& tint, const IItemImpl* item,
                const ItemPanels& panels, bool showContents, bool showSealDescription) {
    // An item gone from the game must not be read, so this precedes the category test. Null is
    // allowed and leads to the seal and information panels.
    if (item != nullptr && !IsLiveItem(item)) {
        return;
    }
    if (showContents && item != nullptr && item->Category() == eItemCategory::Sukima) {
        panels.contents.Draw(canvas, tint);
        return;
    }
    panels.seals.Draw(canvas, tint);
    // -1 asks for the item view; otherwise the description of the seal selected in the seal list
    // replaces it.
    panels.info.Draw(canvas, tint, showSealDescription ? panels.seals.selected : -1);
}

}  // namespace list_drawing
