// Drawing the merchant counter: the list window with its bars, the tabs, the rows with their marks
// and (on the belongings page) their sell prices, the deal's label while an item is selected, the
// count, the guide labels and the panels beside the list.

#include <algorithm>

#include "actor/Actor.h"
#include "item/carry/Inventory.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/Digits.h"
#include "ui/draw/UiSprite.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/inventory/ItemCanvas.h"
#include "ui/inventory/ListDrawing.h"
#include "ui/inventory/MerchandiseMenu.h"
#include "ui/inventory/MerchandiseSprites.h"

namespace {

using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;

// The sell price sits where a ware's row shows its buy price.
constexpr float kYenX = list_drawing::kEntryX + 410;
constexpr float kPriceRight = list_drawing::kEntryX + 508;

}  // namespace

// Nothing is drawn when the window skin or the item canvas cannot be had. The rest paints back to
// front: the veil, the frame, the bars and tabs, the rows, then the counts, guides and side
// panels. A step moved earlier can be covered by what follows it.
void CMerchandiseMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr) {
        return;
    }
    std::optional<ItemEntryCanvas> canvas = MakeItemCanvas(screen_, *skin);
    if (!canvas) {
        return;
    }
    // The canvas borrows the menu's cache of row names, so it is set before DrawRows draws an
    // entry through the canvas.
    canvas->texts = &rowTexts_;
    auto& sink = screen_.GetSprites();
    sink.ResetStates();
    // The veil over the 1280 x 720 screen follows the opening: at openRatio_ 0.5 its alpha is
    // 0.25, fully open it is 0.5.
    sink.FillRect({0, 0, 0, 0.5f * openRatio_}, {0, 0, 1280, 720});
    const DrawColor tint{1, 1, 1, openRatio_};
    sink.SetColor(tint);
    DrawWindowFrame(sink, canvas->texture, 20, 236, 566, 456);
    list_drawing::DrawRowBars(*canvas, tint, top_, cursor_, ItemCount(), markNumbers_);
    list_drawing::DrawTabs(*canvas, tint, kTabs, tab_, tabTimer_ / kTabPulseSeconds);
    DrawRows(*canvas, tint);
    list_drawing::DrawScrollThumb(*canvas, tint, top_, ItemCount());
    DrawCount(*canvas, tint);
    DrawGuides(*canvas, tint);
    DrawPanels(*canvas, tint);
    sink.ResetStates();
}

void CMerchandiseMenu::DrawRows(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    const bool selected = IsSelected();
    if (selected) {
        // The deal about to be made, over the list's top edge.
        const float e = std::min(selectTimer_ / kSelectSeconds, 1.0f);
        // The label fades in over kSelectSeconds: 0.0625 s after the choice e is 0.5, so it has
        // half the menu's alpha. The min above keeps e from passing 1.
        canvas.sink.SetColor(WithAlpha(tint, tint.a * e));
        const Talos::Graphics::TaRect& picture = page_ == MerchandisePage::kWares
                                                     ? merchandise_sprites::kBuyImage
                                                     : merchandise_sprites::kSellImage;
        DrawSourceAt(canvas.sink, canvas.texture, picture, 420, 140);
    }
    const float u = std::min(dimTimer_ / kDimSeconds, 1.0f);
    // A smoothstep from full brightness to half: u = 0 gives 1, u = 0.5 gives 0.75 and u = 1 gives
    // 0.5.
    const float dimmed = 1 - 0.5f * (3 - 2 * u) * u * u;
    // Stops at the eighth row or at the end of the list, whichever comes first: with top_ 5 and 10
    // items, rows 0 to 4 are drawn.
    for (int row = 0; row < kRows && top_ + row < ItemCount(); ++row) {
        const int index = top_ + row;
        IItemImpl* item = list_[index];
        if (!IsLiveItem(item)) {
            continue;  // sold or bought as the list is rebuilt
        }
        // With marks, the marked rows stay bright and even the cursor's row dims if it has none;
        // without marks the cursor's row is the deal. markNumbers_ is indexed unchecked, so it
        // must hold one entry per list row.
        const bool lit = marked_.empty() ? index == cursor_ : markNumbers_[index] >= 0;
        const DrawColor rowTint = selected && !lit ? ScaledRgb(tint, dimmed) : tint;
        const float y = list_drawing::EntryY(row);
        DrawItemEntry(item, canvas, owner_, list_drawing::kEntryX, y, rowTint);
        if (markNumbers_[index] >= 0) {
            list_drawing::DrawMarkNumber(canvas, rowTint, markNumbers_[index], row);
        }
        if (page_ == MerchandisePage::kBelongings) {
            canvas.fonts[2].DrawText("￥", kYenX, y + 32, rowTint, CBmpFont::kNoBound, 0, 0);
            // DrawText is handed its colour but DrawDigits is not, so the sink's colour is set
            // right before the digits.
            canvas.sink.SetColor(rowTint);
            DrawDigits(item->GetSellPrice(), kSmallDigitRects, canvas.sink, canvas.texture, kPriceRight,
                       y + 32, 12);
        }
    }
}

void CMerchandiseMenu::DrawCount(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    if (page_ == MerchandisePage::kWares) {
        canvas.sink.SetColor(tint);
        DrawDigits(ItemCount(), kSmallDigitRects, canvas.sink, canvas.texture, 744, 667, 12);
        return;
    }
    // This page counts the whole bag, not the open tab's rows, because the limit of 20 is the
    // bag's. Without an owner it shows 0.
    const int carried = owner_ != nullptr ? static_cast<int>(owner_->Inventory().Items().size()) : 0;
    list_drawing::DrawCountOverLimit(canvas, tint, carried, kBagLimit);
}

void CMerchandiseMenu::DrawGuides(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    struct Guide {
        const char* label;
        bool available;
    };
    const bool selected = IsSelected();
    // The greying follows the input code: UpdateSelected does not read the mark, tidy or page
    // button, and Tidy does nothing on the wares page. The fourth label names the page the button
    // leads to, not the one on screen.
    const Guide guides[] = {
        {"アイテムきりかえ", true},
        {"複数せんたく", !selected},
        {"アイテム整頓", page_ == MerchandisePage::kBelongings && !selected},
        {page_ == MerchandisePage::kWares ? "もちもの表示" : "商品表示", !selected},
        {"キャンセル", true},
    };
    float x = 30;
    for (const Guide& guide : guides) {
        canvas.fonts[2].DrawText(guide.label, x, 700, guide.available ? tint : WithAlpha(tint, 0.5f),
                                 CBmpFont::kNoBound, 0, 0);
        // Fixed steps put the labels at x 30, 160, 290, 420 and 550, whatever their lengths.
        x += 130;
    }
    const IItemImpl* item = GetCurrentItem();
    // The current item can be absent or already gone, so both tests come before DisplayToggleOf
    // reads it.
    if (item != nullptr && IsLiveItem(item) && DisplayToggleOf(*item) != DisplayToggle::None) {
        canvas.fonts[2].DrawText("表示きりかえ", 1100, 700, tint, CBmpFont::kNoBound, 0, 0);
    }
}

void CMerchandiseMenu::DrawPanels(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    list_drawing::DrawPanels(canvas, tint, GetCurrentItem(), {sealPanel_, infoPanel_, contentsPanel_},
                             (flags_ & kShowSukimaList) != 0, (flags_ & kShowOrbDesc) != 0);
}
