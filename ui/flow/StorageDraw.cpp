// Drawing the storage menu: the list window with its cursor bar and marks, the rows of the page
// (the warehouse's with their counts, or prices when buying), the tab strip, the counts, the
// header of a container view, the command list, the guide labels and the panels beside the list.

#include <algorithm>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/Digits.h"
#include "ui/draw/WindowFrame.h"
#include "ui/flow/StorageMenu.h"
#include "ui/inventory/ListDrawing.h"

namespace {

using list_drawing::EntryY;
using list_drawing::kEntryX;
using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;

void Label(const ItemEntryCanvas& canvas, int font, const char* text, float x, float y,
           const DrawColor& tint) {
    canvas.fonts[font].DrawText(text, x, y, tint, CBmpFont::kNoBound, 0, 0);
}

// The default stands for kSell, the one command BuildCommandList adds that has no case of its own.
const char* CommandLabel(int command) {
    switch (command) {
        case StorageCommand::kLookInside:
            return "のぞく";
        case StorageCommand::kDeposit:
            return "あずける";
        case StorageCommand::kWithdraw:
            return "ひきだす";
        default:
            return "うる";
    }
}

}  // namespace

// Draws nothing without a window skin or a canvas. The command list is drawn last so that it lies
// over the rows and panels, and the sink's states are reset at the end so that they do not carry
// over into later drawing.
void StorageMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr) {
        return;
    }
    std::optional<ItemEntryCanvas> canvas = list_drawing::BeginFrame(screen_, *skin, rowTexts_, openRatio_);
    if (!canvas) {
        return;
    }
    auto& sink = screen_.GetSprites();
    const DrawColor tint{1, 1, 1, openRatio_};
    if (viewed_ != nullptr) {
        DrawContainerHeader(*canvas, tint);
    }
    DrawRows(*canvas, tint);
    DrawTabs(*canvas, tint);
    DrawCounts(*canvas, tint);
    DrawGuides(*canvas, tint);
    DrawPanels(*canvas, tint);
    if (CommandListOpen()) {
        DrawCommandList(*canvas, tint);
    }
    sink.ResetStates();
}

void StorageMenu::DrawRows(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    canvas.sink.SetColor(tint);
    DrawWindowFrame(canvas.sink, canvas.texture, 20, 236, 566, 456);
    const int count = RowCount();
    list_drawing::DrawRowBars(canvas, tint, top_, cursor_, count, markNumbers_);
    // u goes from 0 to 1 over kDimSeconds, and the smooth curve takes the brightness from 1 down
    // to 0.5. Halfway, at u = 0.5, it is 1 - 0.5 * 2 * 0.25 = 0.75.
    const float u = std::min(dimTimer_ / kDimSeconds, 1.0f);
    const float dimmed = 1 - 0.5f * (3 - 2 * u) * u * u;
    for (int row = 0; row < kRows && top_ + row < count; ++row) {
        const int index = top_ + row;
        const float y = EntryY(row);
        // ShowsItems has to be tested first: on warehouse rows markNumbers_ is empty and must not
        // be indexed.
        const bool marked = ShowsItems() && markNumbers_[index] >= 0;
        // While the command list is open, the rows it will act on stay bright: the marked ones, or
        // the cursor's row when nothing is marked. With marks set, an unmarked cursor row dims
        // like the others.
        const bool lit = marked_.empty() ? index == cursor_ : marked;
        const DrawColor rowTint = CommandListOpen() && !lit ? ScaledRgb(tint, dimmed) : tint;
        const IItemImpl* item = ShowsItems() ? items_[index] : entries_[index]->item;
        DrawItemEntry(item, canvas, page_ == kBagPage ? owner_ : nullptr, kEntryX, y, rowTint);
        // DrawDigits takes no tint, so the row's colour must be on the sink before the count and
        // the price are drawn.
        canvas.sink.SetColor(rowTint);
        if (marked) {
            list_drawing::DrawMarkNumber(canvas, rowTint, markNumbers_[index], row);
        }
        if (!ShowsItems()) {
            Label(canvas, 1, "×", 470, y + 16, rowTint);
            DrawDigits(entries_[index]->count, kSmallDigitRects, canvas.sink, canvas.texture, 530, y + 18,
                       12);
        }
        // The price is for a single item even when the row's count is higher, and it sits 16 below
        // the count so both fit on a warehouse row.
        if (IsSelling()) {
            Label(canvas, 2, "￥", 400, y + 32, rowTint);
            DrawDigits(item->GetSellPrice(), kSmallDigitRects, canvas.sink, canvas.texture, 530, y + 34, 12);
        }
    }
    list_drawing::DrawScrollThumb(canvas, tint, top_, count);
}

// Update wraps tabTimer_ at kTabPulseSeconds, so the pulse phase passed on stays below 1.
void StorageMenu::DrawTabs(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    // In a container view the tabs do not change.
    list_drawing::DrawTabs(canvas, viewed_ != nullptr ? ScaledRgb(tint, 0.5f) : tint, kTabs, tab_,
                           tabTimer_ / kTabPulseSeconds);
}

// The warehouse page shows how many rows the current tab lists. The bag page and a container view
// on either page show the whole bag's item count over kBagLimit, whatever the tab.
void StorageMenu::DrawCounts(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    canvas.sink.SetColor(tint);
    if (page_ == kWarehousePage && viewed_ == nullptr) {
        DrawDigits(RowCount(), kSmallDigitRects, canvas.sink, canvas.texture, 744, 667, 12);
        return;
    }
    const int carried = owner_ != nullptr ? static_cast<int>(owner_->Inventory().Items().size()) : 0;
    list_drawing::DrawCountOverLimit(canvas, tint, carried, kBagLimit);
}

void StorageMenu::DrawContainerHeader(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    canvas.sink.SetColor(tint);
    // The header ends at 120 + 110 = 230, just above the list window's top at 236.
    DrawWindowFrame(canvas.sink, canvas.texture, 20, 120, 566, 110);
    Label(canvas, 0, "このスキマをのぞいています", 44, 134, tint);
    DrawItemEntry(viewed_, canvas, owner_, kEntryX, 168, tint);
}

void StorageMenu::DrawCommandList(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    const float centre = list_drawing::DrawCommandWindow(
        canvas, tint, std::min(commandTimer_ / kCommandSlideSeconds, 1.0f), commandCount_, commandCursor_);
    for (int i = 0; i < commandCount_; ++i) {
        // Labels are 36 apart, so the first command is at 257 and the second at 293.
        Label(canvas, 0, CommandLabel(commands_[i]), centre - 48, 257 + 36.0f * static_cast<float>(i), tint);
    }
}

void StorageMenu::DrawGuides(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    const bool inside = viewed_ != nullptr;
    const DrawColor half = WithAlpha(tint, 0.5f);
    const char* pageLabel = page_ == kBagPage ? "そうこ表示" : "もちもの表示";
    struct Guide {
        const char* label;
        bool available;
    };
    // Unavailable actions are drawn at half alpha instead of being left out, so the labels keep
    // their places at 30, 160, 290, 420 and 550. The conditions follow UpdateList, which ignores
    // the tab, tidy and page buttons inside a container; marking needs item rows.
    const Guide guides[] = {
        {"アイテムきりかえ", !inside}, {"複数せんたく", ShowsItems()}, {"アイテム整頓", !inside},
        {pageLabel, !inside},          {"キャンセル", true},
    };
    float x = 30;
    for (const Guide& guide : guides) {
        Label(canvas, 2, guide.label, x, 700, guide.available ? tint : half);
        x += 130;
    }
    const IItemImpl* item = GetCurrentItem();
    if (item != nullptr && DisplayToggleOf(*item) != DisplayToggle::None) {
        Label(canvas, 2, "表示きりかえ", 1100, 700, tint);
    }
}

void StorageMenu::DrawPanels(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    const IItemImpl* item = GetCurrentItem();
    // For a Sukima item with its list switched on, the contents panel takes the place of both the
    // seal and the info panel.
    if ((flags_ & kShowSukimaList) != 0 && item != nullptr && item->Category() == eItemCategory::Sukima) {
        panels_.contents.Draw(canvas, tint);
        return;
    }
    panels_.seals.Draw(canvas, tint);
    // The selected seal is passed only while orb descriptions are switched on; -1 stands for none.
    panels_.info.Draw(canvas, tint, (flags_ & kShowOrbDesc) != 0 ? panels_.seals.selected : -1);
}
