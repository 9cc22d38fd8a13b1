/*
 * Keeps a cursor over the slots of one mode and turns decide, delete and rename into changes of
 * the stored presets or of the caller's rows. Select copies the slot under the cursor into
 * preview_, name_ and the paging fields, which drawing, naming and saving then read, so it has to
 * run again whenever the cursor or the slot changes. Questions span several frames: the action
 * waits in pending_ while the message window is up, UpdateTransition picks up the answer, and Run
 * carries the action out. A finished load sets loaded_, and the next Update leaves the menu.
 */
#include "ui/party/PartnerSaveMenu.h"

#include <algorithm>
#include <array>

#include "ui/draw/WindowFrame.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/library/LibraryList.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/LeadChoice.h"
#include "ui/party/PartyPresets.h"

namespace {

using Talos::Graphics::DrawColor;
namespace presets = party_presets;

constexpr int kDeleteButton = 7;
constexpr int kPreviousPreviewButton = 8;
constexpr int kNextPreviewButton = 10;
constexpr int kRenameButton = 13;
constexpr int kPortraitSlot = 9;
constexpr float kSlotTop = 160;
constexpr float kSlotStep = 45;
constexpr float kPreviewLeft = 650;
constexpr float kPreviewTop = 200;
constexpr float kPreviewStep = 100;
constexpr std::uint32_t kAll = Talos::FontLib::CBmpFont::kNoBound;
constexpr DrawColor kCursorColour{0.9451f, 0.9961f, 0.3059f, 1};

// Scales the alpha instead of replacing it, so a constant colour fades with the menu and keeps its
// own transparency.
DrawColor Faded(DrawColor colour, float alpha) {
    colour.a *= alpha;
    return colour;
}

}  // namespace

void CPartnerSaveMenu::Open(int argument) {
    Menu::Open(argument);
    naming_ = false;
    loaded_ = false;
    // An action left from an earlier opening must not be run by the first answer given in this
    // one.
    pending_ = Pending::Nothing;
    // An argument out of range lands on the nearest mode: -1 becomes 0 and 9 becomes 3.
    mode_ = std::clamp(argument, 0, 3);
    slotCount_ = presets::SlotCount(mode_);
    // A list cut short (an older save) is filled up as well as an empty one.
    presets::FillSlots(party_.GetProgress(), mode_);
    // The cursor survives between openings, but the modes differ in slot count: slot 30 of the
    // parties becomes slot 10 when a list of 11 opens.
    cursor_ = std::clamp(cursor_, 0, slotCount_ - 1);
    // Comes after the filling and the clamp because Select indexes partyPresets by the cursor
    // without a check of its own.
    Select();
    // The press that opened this menu must not also act on a slot here.
    screen_.GetKeys().IgnoreUntilReleased();
}

void CPartnerSaveMenu::Select() {
    GameData& progress = party_.GetProgress();
    preview_ = presets::SlotTypes(progress, mode_, cursor_);
    // The mode is tested first because in a placement mode the cursor counts placements and must
    // not index the party list.
    const bool hasLeader =
        !presets::IsPlacement(mode_) && progress.partyPresets[cursor_].player_type != presets::kNoLeader;
    // SlotTypes puts the leader in front, so its portrait is at index 0 of the preview; -1 matches
    // no portrait.
    leaderPosition_ = hasLeader ? 0 : -1;
    previewPage_ = 0;
    // Rounds up to whole pages of 24: 24 characters give 47 / 24 = 1 page and 25 give 48 / 24 = 2.
    // An empty slot would give 0, which max raises to 1 so that the page number stays valid.
    previewPages_ =
        std::max<int>(1, (static_cast<int>(preview_.size()) + kPreviewPerPage - 1) / kPreviewPerPage);
    name_ = presets::SlotName(progress, mode_, cursor_);
}

bool CPartnerSaveMenu::UpdateTransition(float dt) {
    DialogWindow& window = manager_.GetMessageWindow();
    // The message window belongs to the manager, so an answer is taken only while this menu is the
    // current one. A result of 0 means that nothing has been chosen yet.
    if (manager_.GetCurrentMenu() == this && window.IsShown() && window.GetResult() != 0) {
        const bool yes = window.GetResult() == 1;
        manager_.CloseMessage();
        // Any answer but yes leaves pending_ as it was, which does no harm because each message
        // shown by this menu sets it anew beforehand.
        if (yes) {
            Run(pending_);
        }
    }
    return Menu::UpdateTransition(dt);
}

int CPartnerSaveMenu::Update(float dt) {
    (void)dt;
    // The load ran in UpdateTransition, which has no menu result to return, so going back is left
    // to the next Update.
    if (loaded_) {
        return MenuResult::kBack;
    }
    if (naming_) {
        // The name entry returns false once it has finished; only then is the text read and
        // stored. name_ is updated along with the slot because SaveSlot writes name_ back.
        if (!nameInput_.Update()) {
            name_ = nameInput_.GetText(true);
            presets::Rename(party_.GetProgress(), mode_, cursor_, name_);
            naming_ = false;
        }
        // Stays for the frame in which the name is finished too, so the key that ended it is not
        // also taken as a slot command.
        return MenuResult::kStay;
    }
    return HandleButtons();
}

// Handles one command a frame, in the order of the tests; the cursor and the preview pages move
// only when no command button was pressed.
int CPartnerSaveMenu::HandleButtons() {
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kDecide)) {
        Decide();
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return MenuResult::kBack;
    } else if (keys.IsPressed(kDeleteButton)) {
        // Asked on an empty slot as well, where clearing still puts the default name back.
        pending_ = Pending::Delete;
        manager_.ShowMessage("削除しますか？", DialogWindow::kYesNo, false);
        screen_.PlaySe(0);
    } else if (keys.IsPressed(kRenameButton)) {
        naming_ = true;
        nameInput_.StartFor(name_);
        screen_.PlaySe(0);
    } else {
        MoveCursor();
        PagePreview();
    }
    return MenuResult::kStay;
}

// Emptiness has opposite effects in the two directions: an empty slot is saved to without a
// question but cannot be loaded, while a filled one asks first either way.
void CPartnerSaveMenu::Decide() {
    GameData& progress = party_.GetProgress();
    const bool empty = presets::IsEmpty(progress, mode_, cursor_);
    if (presets::IsSaving(mode_)) {
        screen_.PlaySe(0);
        if (empty) {
            Run(Pending::Save);
        } else {
            pending_ = Pending::Save;
            manager_.ShowMessage("上書きしますがよろしいですか？", DialogWindow::kYesNo, false);
        }
        return;
    }
    if (empty) {
        // The acknowledgement comes back through UpdateTransition like any other answer; with
        // Nothing pending, Run ignores it.
        pending_ = Pending::Nothing;
        manager_.ShowMessage(presets::IsPlacement(mode_) ? "このパートナー配置は読み込めません。"
                                                         : "このパーティ編成は読み込めません。",
                             DialogWindow::kAcknowledge, false);
        screen_.PlaySe(3);
        return;
    }
    pending_ = Pending::Load;
    if (presets::IsPlacement(mode_)) {
        manager_.ShowMessage("このパートナー配置を読み込みますか？", DialogWindow::kYesNo, false);
    } else {
        AskToLoadParty();
    }
    screen_.PlaySe(0);
}

void CPartnerSaveMenu::AskToLoadParty() {
    // Compares with the leader that loading would really give, not with the one stored in the
    // slot, so the question speaks of a swap only when LoadSlot would make one.
    const bool swaps = LeaderToLoad() != PresentLeader();
    manager_.ShowMessage(swaps
                             ? "このパーティ編成を読み込むと、\nプレイヤーの交換も行いますがよろしいですか？"
                             : "このパーティ編成を読み込みますか？",
                         DialogWindow::kYesNo, false);
}

// Reads the lead from the rows' flags, so a change made in the calling menu but not yet finished
// there already counts. Without a flagged row the answer is kNoLeader.
int CPartnerSaveMenu::PresentLeader() const {
    for (int i = 0; i < list_.GetRowCount(); ++i) {
        const LibraryRow* row = list_.GetRow(i);
        if ((row->flags & LibraryRow::kLeader) != 0) {
            return row->type;
        }
    }
    return presets::kNoLeader;
}

// Loading hands the lead over only where the leader button could: between leading characters, to
// one met and standing on the floor; otherwise the present leader stays.
int CPartnerSaveMenu::LeaderToLoad() const {
    const PartyPreset* preset = party_.GetProgress().GetPartyPreset(static_cast<std::size_t>(cursor_));
    const int present = PresentLeader();
    // A slot without a leader, or with the one who leads already, needs no hand-over test.
    if (preset == nullptr || preset->player_type == presets::kNoLeader || preset->player_type == present) {
        return present;
    }
    // Views all rows as one contiguous block starting at row 0; a negative count is treated as
    // none, since the cast would make it huge.
    const std::span<LibraryRow> rows{list_.EditRow(0),
                                     static_cast<std::size_t>(std::max(0, list_.GetRowCount()))};
    return lead_choice::CanHandOver(rows, party_, present, preset->player_type) ? preset->player_type
                                                                                : present;
}

void CPartnerSaveMenu::MoveCursor() {
    auto& keys = screen_.GetKeys();
    int step = 0;
    // Up and down repeat while held; left and right jump a whole page once per press.
    if (keys.IsRepeated(MenuButton::kUp)) {
        step = -1;
    } else if (keys.IsRepeated(MenuButton::kDown)) {
        step = 1;
    } else if (keys.IsPressed(MenuButton::kLeft)) {
        step = -kSlotsPerPage;
    } else if (keys.IsPressed(MenuButton::kRight)) {
        step = kSlotsPerPage;
    }
    if (step == 0) {
        return;
    }
    // The remainder of a negative number is negative in C++, hence the second step: from slot 3 of
    // 44, a page back gives -8, then 36. With 11 slots a page jump ends on the same slot.
    cursor_ = ((cursor_ + step) % slotCount_ + slotCount_) % slotCount_;
    screen_.PlaySe(2);
    Select();
}

void CPartnerSaveMenu::PagePreview() {
    auto& keys = screen_.GetKeys();
    const int step = keys.IsPressed(kPreviousPreviewButton) ? -1 : keys.IsPressed(kNextPreviewButton) ? 1 : 0;
    if (step == 0 || previewPages_ < 2) {
        return;
    }
    // Adding the page count once is enough as the step is at most one: page 0 of 2 stepped back
    // gives (0 - 1 + 2) % 2 = 1.
    previewPage_ = (previewPage_ + step + previewPages_) % previewPages_;
    screen_.PlaySe(2);
}

// Carries out a confirmed action, or a save into an empty slot directly, always on the slot under
// the cursor.
void CPartnerSaveMenu::Run(Pending action) {
    switch (action) {
        case Pending::Save:
            SaveSlot();
            break;
        case Pending::Load:
            LoadSlot();
            break;
        case Pending::Delete:
            presets::Clear(party_.GetProgress(), mode_, cursor_);
            break;
        case Pending::Nothing:
            return;
    }
    pending_ = Pending::Nothing;
    // The slot's content may have changed, so the preview and the name are read again; after a
    // delete this brings in the default name.
    Select();
}

void CPartnerSaveMenu::SaveSlot() {
    const std::span<const LibraryRow> rows{list_.GetRow(0),
                                           static_cast<std::size_t>(std::max(0, list_.GetRowCount()))};
    // Passing the slot's present name keeps it when the contents are overwritten.
    presets::Save(party_.GetProgress(), mode_, cursor_, rows, name_);
}

void CPartnerSaveMenu::LoadSlot() {
    GameData& progress = party_.GetProgress();
    const std::span<LibraryRow> rows{list_.EditRow(0),
                                     static_cast<std::size_t>(std::max(0, list_.GetRowCount()))};
    if (presets::IsPlacement(mode_)) {
        if (const FormationPreset* preset = progress.GetFormationPreset(static_cast<std::size_t>(cursor_))) {
            presets::LoadPlacement(*preset, rows);
        }
    } else if (const PartyPreset* preset = progress.GetPartyPreset(static_cast<std::size_t>(cursor_))) {
        // The leader is worked out before LoadParty starts to mark the rows, since LeaderToLoad
        // reads the present leader from those same rows.
        presets::LoadParty(*preset, rows, LeaderToLoad());
    }
    loaded_ = true;
}

void CPartnerSaveMenu::Draw() {
    if (naming_) {
        nameInput_.Draw();
        // The name entry takes the place of the whole menu, so nothing else is drawn behind it.
        return;
    }
    auto& sprites = screen_.GetSprites();
    const float alpha = openRatio_;
    sprites.FillRect({0, 0, 0, 0.5f * alpha}, {0, 0, 1280, 720});
    if (const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin()) {
        sprites.SetColor({1, 1, 1, alpha});
        DrawNineSliceFrame(kWindowFrameInner, sprites, *skin, 380, 24, 520, 110);
        DrawNineSliceFrame(kWindowFrameInner, sprites, *skin, 20, 140, 590, 520);
        DrawNineSliceFrame(kWindowFrameInner, sprites, *skin, 630, 140, 630, 440);
    }
    DrawSlots(alpha);
    DrawPreview(alpha);
    DrawHints(alpha);
    sprites.ResetStates();
}

void CPartnerSaveMenu::DrawSlots(float alpha) const {
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(0);
    if (font == nullptr) {
        return;
    }
    const DrawColor white{1, 1, 1, alpha};
    const bool placement = presets::IsPlacement(mode_);
    const bool saving = presets::IsSaving(mode_);
    const char* heading = placement ? (saving ? "配置を保存する" : "配置を読み込む")
                                    : (saving ? "パーティを保存する" : "パーティを読み込む");
    font->DrawText(heading, placement ? 528 : 478, 43, white, kAll, 0, 0);
    if (saving) {
        font->DrawText("★保存する場所を選んでください★", 473, 92, white, kAll, 0, 0);
    }
    GameData& progress = party_.GetProgress();
    // Integer division finds the first slot of the cursor's page: cursor 25 gives 25 / 11 * 11 =
    // 22, so slots 22 to 32 are listed.
    const int first = cursor_ / kSlotsPerPage * kSlotsPerPage;
    for (int row = 0; row < kSlotsPerPage && first + row < slotCount_; ++row) {
        const float y = kSlotTop + kSlotStep * static_cast<float>(row);
        const bool here = first + row == cursor_;
        if (here) {
            font->DrawText("→", 40, y + 4, Faded(kCursorColour, alpha), kAll, 0, 0);
        }
        font->DrawText(presets::SlotName(progress, mode_, first + row), 88, y,
                       here ? Faded(kCursorColour, alpha) : white, kAll, 0, 0);
    }
}

void CPartnerSaveMenu::DrawPreview(float alpha) const {
    const Talos::Graphics::TextureRef portraits = screen_.TryGetImage(kPortraitSlot);
    if (portraits == nullptr) {
        return;
    }
    const int first = previewPage_ * kPreviewPerPage;
    // The last page may be partly filled: with 30 characters, page 1 shows 30 - 24 = 6. An empty
    // preview shows none.
    const int shown = std::min<int>(kPreviewPerPage, static_cast<int>(preview_.size()) - first);
    for (int i = 0; i < shown; ++i) {
        const float x = kPreviewLeft + kPreviewStep * static_cast<float>(i % kPreviewColumns);
        const float y = kPreviewTop + kPreviewStep * static_cast<float>(i / kPreviewColumns);
        // Compares the index in the whole preview, so the mark appears only on the first page.
        const bool leads = first + i == leaderPosition_;
        CharacterLibrary::GetInstance().DrawPortrait(screen_.GetSprites(), *portraits, x, y, alpha,
                                                     preview_[static_cast<std::size_t>(first + i)],
                                                     leads ? LibraryRow::kLeader : 0);
        if (leads) {
            if (const Talos::FontLib::CBmpFont* small = screen_.GetFont(2)) {
                small->DrawText("プレイヤー", x + 4, y - 22, Faded(kCursorColour, alpha), kAll, 0, 0);
            }
        }
    }
    // The page counter is left out for a single page; pages count from 0 inside and from 1 on
    // screen.
    if (const Talos::FontLib::CBmpFont* small = screen_.GetFont(2); small != nullptr && previewPages_ > 1) {
        small->DrawNumberRightAligned(previewPage_ + 1, 1180, 156, {1, 1, 1, alpha}, 0);
        small->DrawText("／", 1184, 156, {1, 1, 1, alpha}, kAll, 0, 0);
        small->DrawNumberRightAligned(previewPages_, 1240, 156, {1, 1, 1, alpha}, 0);
    }
}

void CPartnerSaveMenu::DrawHints(float alpha) const {
    const Talos::FontLib::CBmpFont* small = screen_.GetFont(2);
    if (small == nullptr) {
        return;
    }
    const DrawColor white{1, 1, 1, alpha};
    small->DrawText(presets::IsSaving(mode_) ? "保存" : "読み込む", 727, 606, white, kAll, 0, 0);
    small->DrawText("キャンセル", 862, 606, white, kAll, 0, 0);
    small->DrawText("削除", 1012, 606, white, kAll, 0, 0);
    small->DrawText("名前変更", 1140, 606, white, kAll, 0, 0);
}
