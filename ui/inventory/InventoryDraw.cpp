// Drawing the inventory: the list window with its cursor bar and marks, the command list, the
// selection header, the page of the mode, the guide labels and the panels beside the list.

#include <algorithm>

#include "actor/Actor.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/Digits.h"
#include "ui/draw/ItemEntryLayout.h"
#include "ui/draw/UiSprite.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/InventoryLayout.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/inventory/ListDrawing.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

using list_drawing::EntryY;
using list_drawing::kEntryX;

// Paints one frame of the menu from the state that the list code prepares: list_, top_, cursor_,
// the mark numbers and the selection stack. Draw obtains a canvas and passes it, with a tint whose
// alpha is the opening ratio, to one method per screen area; parts drawn later cover earlier ones.
// List rows and stacked records hold plain item pointers that can outlast their items, so the
// header, the rows and the guides ask IsLiveItem before reading an item.
void Sprite(const ItemEntryCanvas& canvas, const TaRect& source, const TaRect& destination,
            const DrawColor& colour) {
    canvas.sink.SetColor(colour);
    canvas.sink.DrawTexture(canvas.texture, destination, source);
}

}  // namespace

// Without a window skin there is no texture to cut pictures from, so the frame is skipped. Name
// input takes over the whole menu and returns before a canvas is begun. The header needs a
// selection record, hence the test on stack_ before DrawHeader, which reads stack_.back()
// unchecked.
void CInventoryMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr) {
        return;
    }
    if (mode_ == InventoryListMode::kNameInput) {
        nameInput_.Draw();
        return;
    }
    std::optional<ItemEntryCanvas> canvas = list_drawing::BeginFrame(screen_, *skin, rowTexts_, openRatio_);
    if (!canvas) {
        return;
    }
    auto& sink = screen_.GetSprites();
    const DrawColor tint{1, 1, 1, openRatio_};
    DrawList(*canvas, tint);
    if (!stack_.empty()) {
        DrawHeader(*canvas, tint);
    }
    DrawPage(*canvas, tint);
    DrawGuides(*canvas, tint);
    DrawPanels(*canvas, tint);
    // The command list overlaps the seal and contents panels: it is drawn over them.
    if (CommandListOpen()) {
        DrawCommandList(*canvas, tint);
    }
    sink.ResetStates();
}

void CInventoryMenu::DrawList(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    // DrawWindowFrame takes no colour argument, so the sink's colour must be set first. While a
    // selection is pending, the list frame is darkened to 0.85 behind the header.
    canvas.sink.SetColor(stack_.empty() ? tint : ScaledRgb(tint, 0.85f));
    DrawWindowFrame(canvas.sink, canvas.texture, 20, 236, 566, 456);
    list_drawing::DrawRowBars(canvas, tint, top_, cursor_, ItemCount(), markNumbers_);
}

void CInventoryMenu::DrawCommandList(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    using namespace inventory_layout;
    // The slide-in progress is capped at 1, so the window stays put once the timer passes
    // kCommandSlideSeconds. The returned centre keeps the images aligned with the window during
    // the slide.
    const float centre = list_drawing::DrawCommandWindow(
        canvas, tint, std::min(commandTimer_ / kCommandSlideSeconds, 1.0f), commandCount_, commandCursor_);
    for (int i = 0; i < commandCount_; ++i) {
        // Rows are 36 apart and images 32 high, leaving a gap of 4: the third command (i = 2)
        // spans 326 to 358.
        const float top = 254 + 36.0f * static_cast<float>(i);
        Sprite(canvas, CommandImage(commands_[i]),
               {centre - kCommandWidth / 2, top, centre + kCommandWidth / 2, top + kCommandHeight}, tint);
    }
}

// Must be called with a non-empty stack. The prompt depends on the mode first: looking into a
// container wins over the insert prompt, which also appears when the selected item is itself a
// container. If the recorded item is gone, the frame and prompt still appear but the item entry is
// left out.
void CInventoryMenu::DrawHeader(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    const SelectionRecord& record = stack_.back();
    const bool live = IsLiveItem(record.item);
    const char* text = "使用するアイテムを選択してください";
    if (mode_ == InventoryListMode::kSukima) {
        text = "このスキマをのぞいています";
    } else if (mode_ == InventoryListMode::kInsertTarget ||
               (live && record.item->Category() == eItemCategory::Sukima)) {
        text = "いれるアイテムを選択してください";
    }
    canvas.sink.SetColor(tint);
    DrawWindowFrame(canvas.sink, canvas.texture, 20, 120, 566, 110);
    canvas.fonts[0].DrawText(text, 44, 134, tint, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    if (live) {
        DrawItemEntry(record.item, canvas, owner_, kEntryX, 168, tint);
    }
}

void CInventoryMenu::DrawPage(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    using namespace inventory_layout;
    list_drawing::DrawTabs(canvas, tint, TabCount(), tab_, tabTimer_ / kTabPulseSeconds);
    if (mode_ == InventoryListMode::kFood) {
        Sprite(canvas, item_entry::kCategoryIcons[eItemCategory::Food], {44, 188, 86, 230}, tint);
    } else if (mode_ == InventoryListMode::kInsertTarget) {
        Sprite(canvas, kInsertTargetIcon, {44, 188, 86, 230}, tint);
    }

    const bool dimming = CommandListOpen();
    const float u = std::min(dimTimer_ / kDimSeconds, 1.0f);
    // Smoothstep easing from full brightness down to half: u = 0 gives 1, u = 0.5 gives 0.75 and u
    // = 1 gives 0.5. Capping u matters because the curve turns back beyond 1.
    const float dimmed = 1 - 0.5f * (3 - 2 * u) * u * u;
    for (int row = 0; row < kRows && top_ + row < ItemCount(); ++row) {
        const int index = top_ + row;
        IItemImpl* item = list_[index];
        if (!IsLiveItem(item)) {
            continue;  // used up by the action pushed as the menu closes
        }
        // Without marks the cursor row stays bright while the command list is open; with marks the
        // marked rows do instead, even if the cursor is elsewhere.
        const bool lit = marked_.empty() ? index == cursor_ : markNumbers_[index] >= 0;
        const DrawColor rowTint = dimming && !lit ? ScaledRgb(tint, dimmed) : tint;
        DrawItemEntry(item, canvas, owner_, kEntryX, EntryY(row), rowTint);
        if (markNumbers_[index] >= 0) {
            list_drawing::DrawMarkNumber(canvas, rowTint, markNumbers_[index], row);
        }
    }
    list_drawing::DrawScrollThumb(canvas, tint, top_, ItemCount());
    int count = owner_ != nullptr ? static_cast<int>(owner_->Inventory().Items().size()) : 0;
    int limit = kBagLimit;
    // The counter shows the bag against kBagLimit unless a live container with contents is being
    // looked into; then it shows that container's item count and capacity.
    if (mode_ == InventoryListMode::kSukima && !stack_.empty() && IsLiveItem(stack_.back().item)) {
        if (const ItemContents* contents = stack_.back().item->Contents()) {
            count = static_cast<int>(contents->Items().size());
            limit = contents->Capacity();
        }
    }
    list_drawing::DrawCountOverLimit(canvas, tint, count, limit);
}

void CInventoryMenu::DrawGuides(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    struct Guide {
        const char* label;
        bool available;
    };
    const bool floorPage = mode_ == InventoryListMode::kFloor;
    const bool gapPage = mode_ == InventoryListMode::kSukima;
    const bool tidy = !floorPage && !gapPage && mode_ == InventoryListMode::kBag && stack_.empty();
    const Guide guides[] = {
        {"アイテムきりかえ", TabCount() > 0},
        {"名前へんこう", CanRenameHere()},
        {"複数せんたく", CanMultiSelect()},
        {"アイテム整頓", tidy},
        {floorPage ? "もちもの表示" : "あしもと表示", floorPage || (!gapPage && CanShowFloor())},
        {"キャンセル", true},
    };
    float x = 30;
    for (const Guide& guide : guides) {
        // The tab guide is dropped entirely in modes without tabs, and x does not advance, so the
        // next label starts at 30 instead of 160. Other unavailable guides keep their place and
        // are drawn with the changed alpha. Comparing label pointers is enough here, because both
        // sides come from the same array.
        if (guide.label == guides[0].label && TabCount() == 0) {
            continue;
        }
        canvas.fonts[2].DrawText(guide.label, x, 700, guide.available ? tint : WithAlpha(tint, 0.5f),
                                 Talos::FontLib::CBmpFont::kNoBound, 0, 0);
        x += 130;
    }
    const IItemImpl* item = GetCurrentItem();
    // The liveness test has to precede DisplayToggleOf, which reads the item.
    if (item != nullptr && IsLiveItem(item) && DisplayToggleOf(*item) != DisplayToggle::None) {
        canvas.fonts[2].DrawText("表示きりかえ", 1100, 700, tint, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    }
}

// The panels describe the item under the cursor, which is null when the list is empty; the two
// flags choose the optional container list and orb description.
void CInventoryMenu::DrawPanels(const ItemEntryCanvas& canvas, const DrawColor& tint) {
    list_drawing::DrawPanels(canvas, tint, GetCurrentItem(), panels_.View(), (flags_ & kShowSukimaList) != 0,
                             (flags_ & kShowOrbDesc) != 0);
}
