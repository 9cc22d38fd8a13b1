/*
 * Lets the player choose which partners stand at the base and puts the choice into effect on
 * closing. The choice lives in the kOutOfParty flags of the shared library list; the saved
 * placement and the floor stay untouched until Close finds applyOnClose_ set. Open fills the flags
 * from the saved placement, except on return from the preset menu, when the rows are kept as they
 * are. Finishing and a confirmed cancel both leave through closeRequested_, and only finishing
 * sets applyOnClose_.
 */
#include "ui/party/PartnerPlacementMenu.h"

#include <algorithm>
#include <vector>

#include "actor/Actor.h"
#include "ui/draw/WindowFrame.h"
#include "ui/library/GameDataLibraryView.h"
#include "ui/library/LibraryList.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/LeaveQuestion.h"
#include "ui/party/PartyGrid.h"
#include "ui/party/PartyRows.h"

namespace {

constexpr int kSaveButton = 8;
constexpr int kLoadButton = 10;
constexpr int kAllButton = 12;
constexpr int kFinishButton = 13;
constexpr int kSavePlacement = 2;
constexpr int kLoadPlacement = 3;
constexpr std::uint32_t kAll = Talos::FontLib::CBmpFont::kNoBound;

// The library's order without the characters always at the base: the 42 the menu manages.
constexpr std::array<std::int16_t, 42> MakeManagedTypes() {
    // The size must equal the number of types left after filtering. One too many stops
    // compilation, as the index would leave the array during constant evaluation; one too few
    // would leave a trailing 0 that IsManaged accepts as a type.
    std::array<std::int16_t, 42> types{};
    std::size_t n = 0;
    for (const std::int16_t type : kLibraryOrder) {
        if (std::find(CPartnerPlacementMenu::kAlwaysAtBase.begin(),
                      CPartnerPlacementMenu::kAlwaysAtBase.end(),
                      type) == CPartnerPlacementMenu::kAlwaysAtBase.end()) {
            types[n++] = type;
        }
    }
    return types;
}
constexpr auto kManagedTypes = MakeManagedTypes();

bool IsManaged(int type) {
    return std::find(kManagedTypes.begin(), kManagedTypes.end(), type) != kManagedTypes.end();
}

bool Contains(std::span<const std::uint16_t> types, int type) {
    return std::find(types.begin(), types.end(), static_cast<std::uint16_t>(type)) != types.end();
}

struct Hint {
    const char* text;
    float x, y;
};
constexpr std::array<Hint, 6> kHints = {{{"配置・待機の選択", 256, 611},
                                         {"キャンセル", 256, 649},
                                         {"配置を保存する", 611, 611},
                                         {"配置を読み込む", 611, 649},
                                         {"全選択・全解除", 943, 611},
                                         {"終了", 943, 649}}};

}  // namespace

std::span<LibraryRow> CPartnerPlacementMenu::Rows() {
    // A negative row count would become a huge size in the cast, so it is raised to 0 and gives an
    // empty span.
    return {list_.EditRow(0), static_cast<std::size_t>(std::max(0, list_.GetRowCount()))};
}

void CPartnerPlacementMenu::Open(int argument) {
    Menu::Open(argument);
    applyOnClose_ = false;
    closeRequested_ = false;
    presetMode_ = 255;
    const Menu* previous = manager_.GetPreviousMenu();
    // Coming back from the preset menu, rebuilding would discard choices not yet written as well
    // as anything changed in the rows meanwhile, so both rows and cursor are kept.
    if (previous == nullptr || previous->GetType() != kPresetMenu) {
        const GameData& progress = party_.GetProgress();
        list_.Build(kManagedTypes, GameDataLibraryView(progress));
        cursor_ = std::max(0, party_rows::FirstRegistered(Rows()));
        for (LibraryRow& row : Rows()) {
            row.sequence = party_rows::kNoOrder;
            // Both flags are cleared first because the list is shared and the rows must not carry
            // marks from elsewhere. Registered characters missing from the saved placement are
            // then marked as out. Unregistered rows stay unmarked, which is why WritePlacement
            // tests registration as well as membership.
            row.flags &= static_cast<std::uint8_t>(~(LibraryRow::kOutOfParty | LibraryRow::kLeader));
            if (party_rows::IsRegistered(row) && !Contains(progress.placementTypes, row.type)) {
                row.flags |= LibraryRow::kOutOfParty;
            }
        }
    }
    placed_ = party_rows::CountMembers(Rows());
    screen_.GetKeys().IgnoreUntilReleased();
}

bool CPartnerPlacementMenu::UpdateTransition(float dt) {
    // Draw shows placed_, which is refreshed here and in Open; HandleButtons makes its own count
    // for the limit checks.
    placed_ = party_rows::CountMembers(Rows());
    if (leave_question::TakeYes(manager_, screen_, *this)) {
        // The answer only requests the close, which the next Update carries out. The cancel branch
        // has left applyOnClose_ false, so leaving this way writes nothing.
        closeRequested_ = true;
    }
    return Menu::UpdateTransition(dt);
}

int CPartnerPlacementMenu::Update(float dt) {
    (void)dt;
    if (closeRequested_) {
        return MenuResult::kCloseAll;
    }
    return HandleButtons();
}

int CPartnerPlacementMenu::HandleButtons() {
    auto& keys = screen_.GetKeys();
    const std::span<LibraryRow> rows = Rows();
    // At most one branch below acts per frame, so this count is still current when finishing or
    // saving checks it.
    const int placed = party_rows::CountMembers(rows);
    // The bounds check keeps decide from touching a row when the list is empty.
    if (keys.IsPressed(MenuButton::kDecide) && cursor_ < static_cast<int>(rows.size())) {
        LibraryRow& row = rows[static_cast<std::size_t>(cursor_)];
        // The current player's row is refused; WritePlacement would leave that character out in
        // any case.
        if (row.type == party_.GetProgress().head.player_type) {
            screen_.PlaySe(3);
        } else {
            // The flip works in both directions and checks no limit, so more than kLimit may be
            // chosen for a while; finishing and saving are what refuse it.
            row.flags ^= LibraryRow::kOutOfParty;
            screen_.PlaySe(0);
        }
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        leave_question::Ask(manager_, screen_);
        applyOnClose_ = false;
    } else if (keys.IsPressed(kAllButton)) {
        party_rows::ToggleAll(rows);
        screen_.PlaySe(0);
    } else if (keys.IsPressed(kFinishButton)) {
        // Exactly kLimit placed characters are accepted. The branch only sets flags: Update
        // returns kCloseAll on its next call, and Close does the writing.
        if (placed <= kLimit) {
            applyOnClose_ = true;
            closeRequested_ = true;
            screen_.PlaySe(216);
        } else {
            screen_.PlaySe(3);
        }
    } else if (keys.IsPressed(kSaveButton) || keys.IsPressed(kLoadButton)) {
        const bool saving = keys.IsPressed(kSaveButton);
        // Presets open only where the game has their menu; a placement over the limit is not saved.
        if (manager_.GetMenu(kPresetMenu) == nullptr || (saving && placed > kLimit)) {
            screen_.PlaySe(3);
            return MenuResult::kStay;
        }
        screen_.PlaySe(0);
        // The mode is stored before the return value names the preset menu as the next one; Open
        // sets it back to 255. Loading is allowed even over the limit, since it does not save the
        // current choice.
        presetMode_ = saving ? kSavePlacement : kLoadPlacement;
        return kPresetMenu;
    } else {
        cursor_ = party_grid::MoveCursorByKeys(screen_, rows, cursor_);
    }
    return MenuResult::kStay;
}

void CPartnerPlacementMenu::Close() {
    // After a cancel or on the way to the preset menu the flag is false, so closing then leaves
    // the placement as it was.
    if (applyOnClose_) {
        WritePlacement();
    }
    Menu::Close();
}

// The list written without the player characters; the base's managed characters that are not placed
// leave it (never a player character or the base's service characters) and the newly placed ones
// stand on it.
void CPartnerPlacementMenu::WritePlacement() {
    GameData& progress = party_.GetProgress();
    // Counts both the current player and every type in the player records, so a character used as
    // player in any record is kept off the list.
    const auto isRouteCharacter = [&progress](int type) {
        return type == progress.head.player_type ||
               std::any_of(progress.playerRecords.begin(), progress.playerRecords.end(),
                           [type](const PlayerRecord& record) { return record.player_type == type; });
    };
    // A player character is never listed: it would stand at the base beside itself.
    progress.placementTypes.clear();
    for (const LibraryRow& row : Rows()) {
        if (party_rows::IsRegistered(row) && party_rows::IsMember(row) && !isRouteCharacter(row.type)) {
            progress.placementTypes.push_back(static_cast<std::uint16_t>(row.type));
        }
    }
    // The floor is matched to the finished list in two passes. With A and B standing and B and C
    // listed, the first pass removes A and notes B, and the second adds only C. Characters outside
    // the managed types and route characters are noted too, and never removed here.
    std::vector<int> standing;
    for (CActor* actor : party_.GetNonPlayers()) {
        const int type = actor->GetStatus().type;
        if (IsManaged(type) && !isRouteCharacter(type) && !Contains(progress.placementTypes, type)) {
            party_.RemoveFromFloor(*actor);
        } else {
            standing.push_back(type);
        }
    }
    for (const std::uint16_t type : progress.placementTypes) {
        // Checking who already stands keeps a character that was placed before from being stood on
        // the floor a second time.
        if (std::find(standing.begin(), standing.end(), type) == standing.end()) {
            party_.StandOnFloor(type);
        }
    }
}

void CPartnerPlacementMenu::Draw() {
    auto& sprites = screen_.GetSprites();
    const float alpha = openRatio_;
    sprites.FillRect({0, 0, 0, 0.5f * alpha}, {0, 0, 1280, 720});
    if (const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin()) {
        sprites.SetColor({1, 1, 1, alpha});
        DrawNineSliceFrame(kWindowFrameInner, sprites, *skin, 40, 90, 1200, 100);
        DrawNineSliceFrame(kWindowFrameInner, sprites, *skin, 40, 596, 1200, 96);
    }
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(0);
    const Talos::FontLib::CBmpFont* small = screen_.GetFont(2);
    // The texts need both fonts, so if either is absent they are all left out, while the row name
    // and grid calls below still run.
    if (font != nullptr && small != nullptr) {
        const Talos::Graphics::DrawColor white{1, 1, 1, alpha};
        for (const Hint& hint : kHints) {
            small->DrawText(hint.text, hint.x, hint.y, white, kAll, 0, 0);
        }
        font->DrawText("★拠点に配置するパートナーを選択してください★", 408, 108, white, kAll, 0, 0);
        // The wide gap in this text leaves room for the number, which is drawn separately and ends
        // at x = 1130.
        small->DrawText("のこり　　人", 1062, 158, white, kAll, 0, 0);
        small->DrawNumberRightAligned(kLimit - placed_, 1130, 158, white, 0);
    }
    party_grid::DrawRowName(screen_, list_, cursor_, 640, 157, alpha);
    party_grid::DrawGrid(screen_, cursor_, 8, alpha, false);
    // A second dark layer goes over the finished page while a message, such as the question before
    // leaving, is shown.
    if (manager_.GetMessageWindow().IsShown()) {
        sprites.FillRect({0, 0, 0, 0.5f * alpha}, {0, 0, 1280, 720});
    }
    sprites.ResetStates();
}
