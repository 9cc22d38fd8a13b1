/*
 * Runs the selection list as a small state machine: Open stores the sources and builds the
 * candidates, Update waits out the transition and then hands input to choosing or confirming, and
 * Close leaves a result behind for the owner. Cursor changes go through MoveCursor, which keeps
 * the scroll position and both side panels in step with the item under the cursor. The list
 * changes no equipment itself; it reports the decision, and the candidate is still found through
 * GetCurrent.
 */
#include "ui/party/PartnerEquipList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "actor/Actor.h"
#include "item/model/ItemImpl.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/InventoryLayout.h"
#include "ui/inventory/ItemCanvas.h"
#include "ui/menu/MenuButtons.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

// Input is ignored for this long after opening or closing.
constexpr float kTransitionSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.8f;
constexpr int kSealCursorButton = 9;
constexpr int kSealToggleButton = 11;
constexpr int kTidyButton = 12;
constexpr int kStorageButton = 7;
// The frame's tint while the list shows the warehouse.
constexpr DrawColor kStorageTint{0.639216f, 0.960784f, 0.525490f, 1};
constexpr float kListX = 39, kListRight = 567, kRowTop = 253, kRowHeight = 54, kEntryX = 40, kEntryTop = 254;
constexpr float kConfirmedDim = 0.5f;

float RowY(int row) {
    return kRowTop + kRowHeight * static_cast<float>(row);
}

}  // namespace

void PartnerEquipList::Open(int mode, const partner_equip::Sources& sources, std::string partnerName,
                            bool showSeals) {
    // The storage button changes mode_ too, so a list left on the warehouse (2) and opened again
    // with 0 starts at the top. With an equal mode the old cursor survives until Rebuild clamps it
    // to the new candidates.
    if (mode != mode_) {
        cursor_ = 0;
        top_ = 0;
    }
    mode_ = mode;
    sources_ = sources;
    partnerName_ = std::move(partnerName);
    result_ = kNone;
    active_ = true;
    confirming_ = false;
    showSeals_ = showSeals;
    transition_ = 0;
    Rebuild();
}

void PartnerEquipList::Close() {
    // Only a list that was open restarts the transition, so closing twice does not start it again.
    if (active_) {
        transition_ = 0;
    }
    active_ = false;
    confirming_ = false;
}

void PartnerEquipList::Reset() {
    // The assignment resets the panels, cursor and result along with the rest, so the mode has to
    // be saved first and put back.
    const int mode = mode_;
    *this = PartnerEquipList();
    mode_ = mode;
}

IItemImpl* PartnerEquipList::GetCurrent() const {
    return cursor_ >= 0 && cursor_ < static_cast<int>(candidates_.size())
               ? candidates_[static_cast<std::size_t>(cursor_)]
               : nullptr;
}

void PartnerEquipList::Rebuild() {
    candidates_ = partner_equip::BuildCandidates(mode_, sources_);
    // The list may have shrunk: a cursor at 9 with 5 candidates left lands on 4. An empty list
    // gives max(0, -1) = 0, and GetCurrent then returns null.
    MoveCursor(std::clamp(cursor_, 0, std::max(0, static_cast<int>(candidates_.size()) - 1)));
}

// Keeps the cursor inside the eight rows shown and shows its item in the panels.
void PartnerEquipList::MoveCursor(int cursor) {
    const int count = static_cast<int>(candidates_.size());
    cursor_ = cursor;
    // Scrolls no further than needed: with 20 candidates and top row 0, moving to 8 makes the top
    // row 1, and wrapping to 19 makes it 12.
    if (cursor_ < top_) {
        top_ = cursor_;
    } else if (cursor_ >= top_ + kVisibleRows) {
        top_ = cursor_ - (kVisibleRows - 1);
    }
    // A list that fits is not scrolled, and testing this first also keeps the upper bound of clamp
    // from falling below 0. With 20 candidates the last top row is 20 - 8 = 12.
    top_ = count <= kVisibleRows ? 0 : std::clamp(top_, 0, count - kVisibleRows);
    seals_.Show(GetCurrent());
    info_.Show(GetCurrent(), nullptr);
}

void PartnerEquipList::Update(IMenuScreen& screen, float dt) {
    // The frame that completes the transition returns as well, so buttons are first read in the
    // following Update.
    if (transition_ < kTransitionSeconds) {
        transition_ = std::min(transition_ + dt, kTransitionSeconds);
        return;
    }
    auto& keys = screen.GetKeys();
    // Kept in a member because Draw needs it too, to pass the selected seal to the info panel.
    sealCursorHeld_ = keys.IsDown(kSealCursorButton);
    const IItemImpl* current = GetCurrent();
    if (keys.IsPressed(kSealToggleButton) && current != nullptr && !current->Seals().empty()) {
        showSeals_ = !showSeals_;
        screen.PlaySe(0);
    }
    blink_ = std::fmod(blink_ + dt, kBlinkSeconds);
    seals_.Update(screen, dt);
    // A pending question comes before the seal cursor, so it can be answered even while the seal
    // button is held; choosing stops for that time.
    if (confirming_) {
        UpdateConfirming(screen);
    } else if (!sealCursorHeld_) {
        UpdateChoosing(screen);
    }
}

void PartnerEquipList::UpdateConfirming(IMenuScreen& screen) {
    auto& keys = screen.GetKeys();
    if (keys.IsPressed(MenuButton::kDecide)) {
        screen.PlaySe(0);
        // Close does not touch result_, so the owner can read the answer after IsActive has turned
        // false.
        result_ = takeOff_ ? kTakeOff : kEquip;
        Close();
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        screen.PlaySe(1);
        // Cancelling only withdraws the question: the list stays open on the same item.
        confirming_ = false;
    }
}

void PartnerEquipList::UpdateChoosing(IMenuScreen& screen) {
    auto& keys = screen.GetKeys();
    const int count = static_cast<int>(candidates_.size());
    const int last = std::max(0, count - 1);
    // Up and down wrap while left and right stop at the ends. With 20 candidates, down from 19
    // goes to 0, but right from 15 goes to 19.
    const std::array<std::pair<int, int>, 4> moves = {
        {{MenuButton::kUp, cursor_ > 0 ? cursor_ - 1 : last},
         {MenuButton::kDown, cursor_ < last ? cursor_ + 1 : 0},
         {MenuButton::kLeft, std::max(0, cursor_ - kVisibleRows)},
         {MenuButton::kRight, std::min(last, cursor_ + kVisibleRows)}}};
    for (const auto& [button, target] : moves) {
        if (count > 0 && keys.IsRepeated(button)) {
            MoveCursor(target);
            screen.PlaySe(2);
            // One move ends the frame's input, so a decision pressed together with a direction is
            // not taken for the row just reached.
            return;
        }
    }
    if (keys.IsPressed(MenuButton::kDecide) && count > 0) {
        IItemImpl* item = GetCurrent();
        // An item for sale stays visible in the list but cannot be chosen.
        if (item == nullptr || item->IsForSale()) {
            screen.PlaySe(3);
            return;
        }
        // Fixed when the question is asked, so the answer only has to pick between kTakeOff and
        // kEquip. In the skill modes the worn accessory is what receives the orb, never something
        // to take off.
        takeOff_ = item == sources_.worn && partner_equip::IsAccessoryMode(mode_);
        confirming_ = true;
        screen.PlaySe(0);
    } else if (keys.IsPressed(kStorageButton) && sources_.storage != nullptr) {
        // 0 and 2 (accessories), 1 and 3 (skills) are the bag's and the warehouse's views.
        mode_ ^= partner_equip::kStoredAccessories;
        // The other view holds different items, so the old position means nothing there.
        cursor_ = 0;
        top_ = 0;
        Rebuild();
        screen.PlaySe(0);
    } else if (keys.IsPressed(kTidyButton) && partner_equip::IsStorageMode(mode_)) {
        screen.PlaySe(3);
    } else if (keys.IsPressed(kTidyButton)) {
        // The sources hold the owner as const because building candidates only reads it; sorting
        // is the one place where the list changes the bag.
        if (CActor* owner = const_cast<CActor*>(sources_.owner)) {
            owner->Inventory().SortByName();
        }
        // Sorting reorders the bag, so the candidates are collected again. The cursor keeps its
        // row, not its item.
        Rebuild();
        screen.PlaySe(0);
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        screen.PlaySe(1);
        result_ = kCancelled;
        Close();
    }
}

void PartnerEquipList::Draw(IMenuScreen& screen, ItemEntryTexts& texts) const {
    const Talos::Graphics::TextureRef skin = screen.TryGetWindowSkin();
    std::optional<ItemEntryCanvas> made = skin != nullptr ? MakeItemCanvas(screen, *skin) : std::nullopt;
    if (!active_ || !made) {
        return;
    }
    ItemEntryCanvas& canvas = *made;
    canvas.texts = &texts;
    const float t = transition_ / kTransitionSeconds;
    // Eases out: halfway through the transition t is 0.5 and the alpha is already 0.5 * 1.5 =
    // 0.75.
    const DrawColor tint{1, 1, 1, t * (2 - t)};
    const DrawColor frameTint = partner_equip::IsStorageMode(mode_) ? WithAlpha(kStorageTint, tint.a) : tint;
    canvas.sink.SetColor(frameTint);
    DrawWindowFrame(canvas.sink, canvas.texture, 20, 120, 566, 110);
    const char* heading =
        partner_equip::IsAccessoryMode(mode_) ? "アクセサリーをへんこうします" : "スキルをへんこうします";
    canvas.fonts[0].DrawText(heading, 44, 134, tint, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    if (sources_.worn != nullptr) {
        DrawEquipSlotEntry(sources_.worn, canvas, kEntryX, 168, tint, true, partnerName_.c_str());
    } else {
        canvas.fonts[1].DrawText(partnerName_, kEntryX + 60, 180, tint, Talos::FontLib::CBmpFont::kNoBound, 0,
                                 0);
    }
    canvas.sink.SetColor(frameTint);
    DrawWindowFrame(canvas.sink, canvas.texture, 20, 236, 566, 456);
    DrawRows(canvas);
    if (sources_.storage != nullptr) {
        canvas.fonts[2].DrawText(partner_equip::IsStorageMode(mode_) ? "もちもの表示" : "そうこ表示", 470,
                                 196, tint, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    }
    if (showSeals_) {
        seals_.Draw(canvas, tint);
    }
    info_.Draw(canvas, tint, sealCursorHeld_ ? seals_.selected : -1);
    canvas.sink.ResetStates();
}

void PartnerEquipList::DrawRows(const ItemEntryCanvas& canvas) const {
    const int count = static_cast<int>(candidates_.size());
    if (count == 0) {
        return;
    }
    const float cursorY = RowY(cursor_ - top_);
    // Swings between 1 at the start of the blink and 0.5 at its middle (0.4 s). While confirming,
    // the bar stays at full strength instead.
    const float pulse = 0.75f + 0.25f * std::cos(blink_ / kBlinkSeconds * 6.2831853f);
    canvas.sink.SetColor({1, 1, 1, confirming_ ? 1 : pulse});
    canvas.sink.DrawTexture(canvas.texture, {kListX, cursorY, kListRight, cursorY + kRowHeight},
                            inventory_layout::kCursorBar);
    for (int row = 0; row < kVisibleRows && top_ + row < count; ++row) {
        const int index = top_ + row;
        // During the question the other rows are dimmed so that the chosen one stands out.
        const DrawColor rowTint =
            confirming_ && index != cursor_ ? ScaledRgb({1, 1, 1, 1}, kConfirmedDim) : DrawColor{1, 1, 1, 1};
        DrawItemEntry(candidates_[static_cast<std::size_t>(index)], canvas, nullptr, kEntryX,
                      kEntryTop + kRowHeight * static_cast<float>(row), rowTint);
    }
    if (count > kVisibleRows) {
        // The 32 high thumb moves inside a 430 high track. With 20 candidates the top row runs
        // from 0 to 12, so 6 puts the thumb at 253 + 398 * 6 / 12 = 452. This division needs count
        // above kVisibleRows, which the condition ensures.
        const float travel = 430 - 32;
        const float y = 253 + travel * static_cast<float>(top_) / static_cast<float>(count - kVisibleRows);
        canvas.sink.SetColor({1, 1, 1, 1});
        canvas.sink.DrawTexture(canvas.texture, {570, y, 578, y + 32}, inventory_layout::kScrollThumb);
    }
}
