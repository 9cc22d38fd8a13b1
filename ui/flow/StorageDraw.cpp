// Drawing the storage menu: the list window with its cursor bar and marks, the rows of the page
// (the warehouse's with their counts, or prices when buying), the tab strip, the counts, the
// header of a container view, the command list, the guide labels and the panels beside the list.

#include <algorithm>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/Digits.h"
#include "ui/draw/ItemEntryLayout.h"
#include "ui/draw/UiSprite.h"
#include "ui/draw/WindowFrame.h"
#include "ui/flow/StorageMenu.h"
#include "ui/inventory/InventoryLayout.h"
#include "ui/inventory/ItemCanvas.h"

namespace {

using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr float kListX = 39;
constexpr float kListRight = 567;
constexpr float kRowTop = 253;
constexpr float kRowHeight = 54;
constexpr float kEntryX = 40;
constexpr float kEntryTop = 254;
constexpr DrawColor kMarkedBarColour{0.55f, 0.75f, 1.0f, 0.6f};

void Sprite(const ItemEntryCanvas& canvas, const TaRect& source, const TaRect& destination,
            const DrawColor& colour) {
    canvas.sink.SetColor(colour);
    canvas.sink.DrawTexture(canvas.texture, destination, source);
}

float RowY(int row) {
    return kRowTop + kRowHeight * static_cast<float>(row);
}

void Label(const ItemEntryCanvas& canvas, int font, const char* text, float x, float y,
           const DrawColor& tint) {
    canvas.fonts[font].DrawText(text, x, y, tint, CBmpFont::kNoBound, 0, 0);
}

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

void StorageMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr) {
        return;
    }
    std::optional<ItemEntryCanvas> canvas = MakeItemCanvas(screen_, *skin);
    if (!canvas) {
        return;
    }
    canvas->texts = &rowTexts_;
    auto& sink = screen_.GetSprites();
    sink.ResetStates();
    sink.FillRect({0, 0, 0, 0.5f * openRatio_}, {0, 0, 1280, 720});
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
    using namespace inventory_layout;
    canvas.sink.SetColor(tint);
    DrawWindowFrame(canvas.sink, canvas.texture, 20, 236, 566, 456);
    const int count = RowCount();
    if (count == 0) {
        return;
    }
    for (int row = 0; row < kRows && top_ + row < count; ++row) {
        const int index = top_ + row;
        if (index != cursor_ && ShowsItems() && markNumbers_[index] >= 0) {
            Sprite(canvas, kCursorBar, {kListX, RowY(row), kListRight, RowY(row) + kRowHeight},
                   WithAlpha(kMarkedBarColour, tint.a));
        }
    }
    const float cursorY = RowY(cursor_ - top_);
    Sprite(canvas, kCursorBar, {kListX, cursorY, kListRight, cursorY + kRowHeight}, tint);

    const float u = std::min(dimTimer_ / kDimSeconds, 1.0f);
    const float dimmed = 1 - 0.5f * (3 - 2 * u) * u * u;
    for (int row = 0; row < kRows && top_ + row < count; ++row) {
        const int index = top_ + row;
        const float y = kEntryTop + kRowHeight * static_cast<float>(row);
        const bool marked = ShowsItems() && markNumbers_[index] >= 0;
        const bool lit = marked_.empty() ? index == cursor_ : marked;
        const DrawColor rowTint = CommandListOpen() && !lit ? ScaledRgb(tint, dimmed) : tint;
        const IItemImpl* item = ShowsItems() ? items_[index] : entries_[index]->item;
        DrawItemEntry(item, canvas, page_ == kBagPage ? owner_ : nullptr, kEntryX, y, rowTint);
        canvas.sink.SetColor(rowTint);
        if (marked) {
            DrawDigits(markNumbers_[index] + 1, kSmallDigitRects, canvas.sink, canvas.texture, 156, y + 30,
                       12);
        }
        if (!ShowsItems()) {
            Label(canvas, 1, "×", 470, y + 16, rowTint);
            DrawDigits(entries_[index]->count, kSmallDigitRects, canvas.sink, canvas.texture, 530, y + 18,
                       12);
        }
        if (IsSelling()) {
            Label(canvas, 2, "￥", 400, y + 32, rowTint);
            DrawDigits(item->GetSellPrice(), kSmallDigitRects, canvas.sink, canvas.texture, 530, y + 34, 12);
        }
    }
    if (count > kRows) {
        const float travel = 430 - 32;
        const float y = 253 + travel * static_cast<float>(top_) / static_cast<float>(count - kRows);
        Sprite(canvas, kScrollThumb, {570, y, 578, y + 32}, tint);
    }
}

void StorageMenu::DrawTabs(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    using namespace inventory_layout;
    for (int t = 0; t < kTabs; ++t) {
        const TaRect& icon = t == 0 ? kAllTabIcon : item_entry::kCategoryIcons[t - 1];
        const float x = 44 + 48.0f * static_cast<float>(t);
        float scale = 1;
        if (t == tab_) {
            const float f = tabTimer_ / kTabPulseSeconds;
            scale = 1.28f - 0.28f * 16 * f * f * (1 - f) * (1 - f);
        }
        const DrawColor colour = viewed_ != nullptr ? ScaledRgb(tint, 0.5f) : tint;
        canvas.sink.SetColor(t == tab_ ? colour : ScaledRgb(colour, 0.6f));
        DrawRectScaled({x, 188, x + 42, 230}, canvas.sink, canvas.texture, icon, scale);
    }
}

void StorageMenu::DrawCounts(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    canvas.sink.SetColor(tint);
    if (page_ == kWarehousePage && viewed_ == nullptr) {
        DrawDigits(RowCount(), kSmallDigitRects, canvas.sink, canvas.texture, 744, 667, 12);
        return;
    }
    const int carried = owner_ != nullptr ? static_cast<int>(owner_->Inventory().Items().size()) : 0;
    DrawDigits(carried, kSmallDigitRects, canvas.sink, canvas.texture, 711, 665, 12);
    Label(canvas, 1, "/", 723, 662, tint);
    DrawDigits(kBagLimit, kSmallDigitRects, canvas.sink, canvas.texture, 744, 667, 12);
}

void StorageMenu::DrawContainerHeader(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    canvas.sink.SetColor(tint);
    DrawWindowFrame(canvas.sink, canvas.texture, 20, 120, 566, 110);
    Label(canvas, 0, "このスキマをのぞいています", 44, 134, tint);
    DrawItemEntry(viewed_, canvas, owner_, kEntryX, 168, tint);
}

void StorageMenu::DrawCommandList(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    using namespace inventory_layout;
    const float e = std::min(commandTimer_ / kCommandSlideSeconds, 1.0f);
    const float left = 642 + 122 * e * (2 - e);
    canvas.sink.SetColor(tint);
    DrawWindowFrame(canvas.sink, canvas.texture, left, 240, 146,
                    36.0f * static_cast<float>(commandCount_) + 28);
    const float centre = left + 73;
    const float cursorTop = 271 + 36.0f * static_cast<float>(commandCursor_);
    Sprite(canvas, kCommandCursor, {centre - 65, cursorTop - 18, centre + 65, cursorTop + 18}, tint);
    for (int i = 0; i < commandCount_; ++i) {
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
    if (item != nullptr && (item->Category() == eItemCategory::Sukima ||
                            (IsItemKnown(*item) && (!item->Seals().empty() || AbilityCount(*item) > 0)))) {
        Label(canvas, 2, "表示きりかえ", 1100, 700, tint);
    }
}

void StorageMenu::DrawPanels(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    const IItemImpl* item = GetCurrentItem();
    if ((flags_ & kShowSukimaList) != 0 && item != nullptr && item->Category() == eItemCategory::Sukima) {
        contentsPanel_.Draw(canvas, tint);
        return;
    }
    sealPanel_.Draw(canvas, tint);
    infoPanel_.Draw(canvas, tint, (flags_ & kShowOrbDesc) != 0 ? sealPanel_.selected : -1);
}
