/*
 * Runs the name entry for one item: StartFor picks the item and the prefilled text, OnTextChanged
 * refreshes the suggestions while typing, and OnFinish writes the result to the item. The item is
 * only borrowed and Forget may clear it in between, so the later steps test it for null.
 */
#include "ui/inventory/ItemNameInput.h"

#include "actor/Actor.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/ItemCanvas.h"

namespace {

// A name the player gave the kind comes first, even for an unidentified item. Without one, a
// marked item or a hidden kind yields null, so that the entry does not give the name away. Without
// a manager the item's flags alone decide.
const char* PrefillOf(const IItemImpl& item) {
    const CDungeonItemManager* manager = GetDungeonItemManager();
    if (manager != nullptr) {
        if (const char* kindName = manager->Identification().GetPlayerName(item.Category(), item.Kind())) {
            return kindName;
        }
    }
    const bool marked = item.HasFlag(ItemFlag::Unidentified | ItemFlag::Unappraised);
    const bool hidden =
        manager != nullptr && manager->Identification().IsNameHidden(item.Category(), item.Kind());
    if (marked || hidden) {
        return nullptr;
    }
    return item.GetPlayerName();
}

}  // namespace

void CItemNameInput::StartFor(IItemImpl& item, const CActor* owner) {
    item_ = &item;
    owner_ = owner;
    SetMaxLength(kMaxCells);
    // Suggestions and saved text of the previous item's entry must not carry over.
    SetSuggestions({});
    ClearSavedText();
    const char* prefill = PrefillOf(item);
    Start(prefill != nullptr ? prefill : "", 1.0f);
}

void CItemNameInput::OnTextChanged() {
    // The text read with true serves the empty test and the search; the one saved here and in
    // OnFinish is read with false.
    const std::string prefix = GetText(true);
    if (prefix.empty() || item_ == nullptr) {
        ClearSavedText();
        SetSuggestions({});
        return;
    }
    SetSavedText(GetText(false));
    SetSuggestions(world_.FindNamesByPrefix(item_->Category(), prefix));
}

void CItemNameInput::OnFinish() {
    // The guide bar leaves even when the item was forgotten; only the renaming is skipped then.
    Screen().SlideGuideBarOut();
    if (item_ != nullptr) {
        // An emptied entry gives the empty name, which the identification table keeps as none.
        item_->SetPlayerName(GetText(false).c_str());
    }
}

void CItemNameInput::DrawWindow(const Talos::Graphics::IDeviceTexture& skin,
                                const Talos::Graphics::DrawColor& colour) {
    auto& sink = Screen().GetSprites();
    sink.SetColor(colour);
    DrawWindowFrame(sink, skin, 213, 40, 854, 130);
    const std::optional<ItemEntryCanvas> canvas = MakeItemCanvas(Screen(), skin);
    // The frame is drawn by now, so without a canvas the window appears empty.
    if (!canvas) {
        return;
    }
    canvas->fonts[0].DrawText("このアイテムの名前をへんこうします", 243, 60, colour,
                              Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    if (item_ != nullptr) {
        DrawItemEntry(item_, *canvas, owner_, 243, 100, colour);
    }
}
