/*
 * Lets the player put together the party on a grid of library rows, and writes it to the game's
 * progress only when the menu closes after a confirmed finish. Until then each change lives in the
 * rows of list_, which is why visits to the preset menu and the partner page can return without
 * losing it. HandleButtons turns a press into a row change, another menu or a close request, and
 * Update answers that request on a later call. Rows() views the list's own storage, so edits
 * through it are edits of the list.
 */
#include "ui/party/PartnerOrganizationMenu.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/WindowFrame.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/library/GameDataLibraryView.h"
#include "ui/library/LibraryList.h"
#include "ui/library/LibraryPortraits.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/LeadChoice.h"
#include "ui/party/LeaveQuestion.h"
#include "ui/party/PartyGrid.h"
#include "ui/party/PartyRows.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr int kMenuButton = 4;
constexpr int kLeaderButton = 7;
constexpr int kSaveButton = 8;
constexpr int kLoadButton = 10;
constexpr int kAllButton = 12;
constexpr int kFinishButton = 13;
constexpr int kSaveMode = 0;
constexpr int kLoadMode = 1;
constexpr int kMaxLimit = 255;
constexpr int kPortraitSlot = 9;
constexpr DrawColor kLabelColour{0.9647f, 1.0f, 0.0706f, 1};
constexpr DrawColor kWarning{1, 0.3f, 0.3f, 1};

struct Hint {
    const char* text;
    float x, y;
    TaRect icon;
};
// Two hints share a column, the first above the second, so hint i takes its icon position from
// kHintIconX[i / 2]. A ninth hint would need a fifth column there.
constexpr std::array<Hint, 8> kHints = {{{"出撃・待機の選択", 104, 611, {96, 128, 128, 160}},
                                         {"キャンセル", 104, 649, {0, 128, 32, 160}},
                                         {"プレイヤーの変更", 415, 611, {32, 128, 64, 160}},
                                         {"詳細ステータス表示", 415, 649, {64, 128, 96, 160}},
                                         {"パーティーを保存する", 770, 611, {128, 128, 188, 160}},
                                         {"パーティーを読み込む", 770, 649, {188, 128, 248, 160}},
                                         {"全選択・全解除", 1100, 611, {128, 96, 188, 128}},
                                         {"終了", 1100, 649, {188, 96, 248, 128}}}};
constexpr std::array<float, 4> kHintIconX = {70, 380, 710, 1040};

// A count label ("…　　人") with the number right-aligned in its gap, before the "人".
void DrawCount(const Talos::FontLib::CBmpFont& font, std::string_view label, int value, float y,
               const DrawColor& colour) {
    constexpr float kLeft = 1062;
    constexpr std::string_view kUnit = "人";
    font.DrawText(label, kLeft, y, colour, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    // The unit ends the label, so the label's width less the unit's is where the unit begins. With
    // widths of 140 and 20 that is 1062 + 120 = 1182, and the number ends 2 before it, at 1180.
    const float unitLeft =
        kLeft + static_cast<float>(font.GetTextWidth(label, 0) - font.GetTextWidth(kUnit, 0));
    font.DrawNumberRightAligned(value, unitLeft - 2, y, colour, 0);
}

}  // namespace

std::span<LibraryRow> CPartnerOrganizationMenu::Rows() {
    // The count is kept from going below 0 because a negative one would become a huge size in the
    // cast.
    return {list_.EditRow(0), static_cast<std::size_t>(std::max(0, list_.GetRowCount()))};
}

std::span<const LibraryRow> CPartnerOrganizationMenu::Rows() const {
    return {list_.GetRow(0), static_cast<std::size_t>(std::max(0, list_.GetRowCount()))};
}

int CPartnerOrganizationMenu::GetNextArgument() const {
    // Each menu gets its own kind of argument: the preset menu learns whether to save or load, the
    // partner page which row to show.
    if (result_ == kPresetMenu) {
        return presetMode_;
    }
    return result_ == kBasePartnerMenu ? cursor_ : 0;
}

void CPartnerOrganizationMenu::Open(int argument) {
    Menu::Open(argument);
    const Menu* previous = manager_.GetPreviousMenu();
    const int from = previous != nullptr ? previous->GetType() : -1;
    // Coming back from the presets, the rows may have another leader, so the index is found again
    // from the flag; -1 means that no row carries it.
    if (from == kPresetMenu) {
        const std::span<const LibraryRow> rows = Rows();
        const auto leader = std::find_if(rows.begin(), rows.end(), [](const LibraryRow& row) {
            return (row.flags & LibraryRow::kLeader) != 0;
        });
        leader_ = leader == rows.end() ? -1 : static_cast<int>(leader - rows.begin());
    } else if (from == kBasePartnerMenu) {
        // The partner page hands back a row, so the cursor follows whoever was last shown there.
        cursor_ = argument;
    } else {
        // Only an entry from elsewhere rebuilds the list; doing so after the two menus above would
        // discard the unsaved choice.
        StartFresh(argument);
    }
    presetMode_ = kNoPresetMode;
    // Cleared on each opening, so that a finish from an earlier visit cannot write the party this
    // time.
    applyOnClose_ = false;
    closeRequested_ = false;
    result_ = MenuResult::kStay;
    // Renumbering precedes the count and covers all three ways in, including rows changed by
    // another menu.
    party_rows::Renumber(Rows());
    members_ = party_rows::CountMembers(Rows());
    screen_.GetKeys().IgnoreUntilReleased();
}

void CPartnerOrganizationMenu::StartFresh(int argument) {
    GameData& progress = party_.GetProgress();
    // The argument packs two values: 0x0103 means a limit of 3 in the low byte and mode 1 above
    // it.
    limit_ = std::min(argument & 0xFF, kMaxLimit);
    partnerMode_ = argument >> 8;
    list_.Build(kLibraryOrder, GameDataLibraryView(progress));
    // Mode 0 without a limit means as many as the list offers besides one row: 40 rows give 39,
    // and more than 256 are cut to 255.
    if (partnerMode_ == 0 && limit_ == 0) {
        limit_ = std::min(list_.GetRowCount() - 1, kMaxLimit);
    }
    // The row search may find nothing, and the cursor then rests on the first row.
    cursor_ = std::max(0, party_rows::FirstRegistered(Rows()));
    leader_ = party_rows::MarkParty(Rows(), progress.partyTypes, progress.head.player_type);
}

bool CPartnerOrganizationMenu::UpdateTransition(float dt) {
    // Counted again each time, so the numbers drawn follow the last toggle.
    members_ = party_rows::CountMembers(Rows());
    // A yes to the leave question only requests the close. Since cancel has cleared applyOnClose_,
    // the party is not written on this way out.
    if (leave_question::TakeYes(manager_, screen_, *this)) {
        closeRequested_ = true;
    }
    return Menu::UpdateTransition(dt);
}

int CPartnerOrganizationMenu::Update(float dt) {
    (void)dt;
    // Reset first so that a menu offered earlier does not stay as the answer.
    result_ = MenuResult::kStay;
    if (closeRequested_) {
        // The way back, not the menu just left: after the presets the challenge is still behind.
        const std::vector<Menu*>& way = manager_.GetHistory();
        const bool fromChallenge =
            !way.empty() && way.back() != nullptr && way.back()->GetType() == kChallengeMenu;
        return fromChallenge ? MenuResult::kBack : MenuResult::kCloseAll;
    }
    return HandleButtons();
}

int CPartnerOrganizationMenu::HandleButtons() {
    auto& keys = screen_.GetKeys();
    const std::span<LibraryRow> rows = Rows();
    // The leader's row cannot be toggled, and the range check covers an empty list. The chain
    // takes one action a frame, the earlier branch winning when several buttons are pressed.
    if (keys.IsPressed(MenuButton::kDecide) && cursor_ != leader_ &&
        cursor_ < static_cast<int>(rows.size())) {
        party_rows::ToggleMember(rows, cursor_);
        screen_.PlaySe(0);
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        leave_question::Ask(manager_, screen_);
        // Asking to leave withdraws any finish, so a following yes cannot save.
        applyOnClose_ = false;
    } else if (keys.IsPressed(kLeaderButton)) {
        PassTheLead();
    } else if (keys.IsPressed(kMenuButton)) {
        result_ = Offer(kBasePartnerMenu);
    } else if (keys.IsPressed(kAllButton)) {
        party_rows::ToggleAll(rows);
        screen_.PlaySe(0);
    } else if (keys.IsPressed(kFinishButton)) {
        // Reaching the limit exactly is allowed: with a limit of 3, 3 members pass and 4 are
        // turned down with the menu left open.
        if (party_rows::CountMembers(rows) > limit_) {
            screen_.PlaySe(3);
        } else {
            // Both flags are needed: one makes Close write the party, the other makes Update
            // leave.
            applyOnClose_ = true;
            closeRequested_ = true;
            screen_.PlaySe(216);
        }
    } else if (keys.IsPressed(kSaveButton) || keys.IsPressed(kLoadButton)) {
        // Set before the offer, and if both buttons are down saving wins. Should the preset menu
        // be missing, result_ stays kStay and GetNextArgument ignores this value.
        presetMode_ = keys.IsPressed(kSaveButton) ? kSaveMode : kLoadMode;
        result_ = Offer(kPresetMenu);
    } else {
        cursor_ = party_grid::MoveCursorByKeys(screen_, rows, cursor_);
    }
    return result_;
}

// The menu with the decide sound; a buzz and no change while the game has no such menu.
int CPartnerOrganizationMenu::Offer(int menu) {
    if (manager_.GetMenu(menu) == nullptr) {
        screen_.PlaySe(3);
        return MenuResult::kStay;
    }
    screen_.PlaySe(0);
    return menu;
}

// Hands the lead to the next type in kLeaders that has a usable row, going round the end of the
// table. Nothing changes, and no sound plays, when the present leader is not in that table or no
// other type qualifies.
void CPartnerOrganizationMenu::PassTheLead() {
    const std::span<LibraryRow> rows = Rows();
    if (leader_ < 0 || leader_ >= static_cast<int>(rows.size())) {
        return;
    }
    const auto current =
        std::find(kLeaders.begin(), kLeaders.end(), rows[static_cast<std::size_t>(leader_)].type);
    if (current == kLeaders.end()) {
        return;
    }
    // Starting at 1 and stopping before the table's size visits each other leader once and never
    // the present one. In a table of 4, a leader at index 3 tries 0, 1 and 2.
    for (std::size_t step = 1; step < kLeaders.size(); ++step) {
        const int type =
            kLeaders[(static_cast<std::size_t>(current - kLeaders.begin()) + step) % kLeaders.size()];
        LibraryRow* row = lead_choice::FindLeadRow(rows, party_, type);
        if (row == nullptr) {
            continue;
        }
        // Only the leader bit is cleared; the old leader's other flags stay as they were.
        rows[static_cast<std::size_t>(leader_)].flags &= static_cast<std::uint8_t>(~LibraryRow::kLeader);
        // The new leader leaves the ranks of the members: without an order number WriteParty does
        // not list it among the partners.
        row->flags |= LibraryRow::kOutOfParty | LibraryRow::kLeader;
        row->sequence = party_rows::kNoOrder;
        // FindLeadRow returns a pointer into these same rows, so the difference is its index.
        leader_ = static_cast<int>(row - rows.data());
        // Runs after the new leader has lost its number, so that the remaining order is worked out
        // without it.
        party_rows::Renumber(rows);
        screen_.PlaySe(0);
        return;
    }
}

void CPartnerOrganizationMenu::Close() {
    // The party is written before the base class closes the menu, and only after an accepted
    // finish.
    if (applyOnClose_) {
        WriteParty();
    }
    Menu::Close();
}

void CPartnerOrganizationMenu::WriteParty() {
    GameData& progress = party_.GetProgress();
    // Pointers are enough here because the list is not rebuilt before they are used.
    std::vector<const LibraryRow*> ordered;
    for (const LibraryRow& row : Rows()) {
        if (row.sequence != party_rows::kNoOrder) {
            ordered.push_back(&row);
        }
    }
    // Partners are stored in the order they were chosen, not in grid order: rows numbered 2, 0, 1
    // are written as second row, third row, first row.
    std::sort(ordered.begin(), ordered.end(),
              [](const LibraryRow* a, const LibraryRow* b) { return a->sequence < b->sequence; });
    progress.partyTypes.clear();
    for (const LibraryRow* row : ordered) {
        progress.AddActorType(row->type);
    }
    // Without a leader row (the player's type is not listed) the player stays.
    const LibraryRow* leader = list_.GetRow(leader_);
    if (leader == nullptr) {
        return;
    }
    // The player changes only if an actor of the leader's type is standing; otherwise the present
    // one stays, though the partners are already stored.
    if (CActor* actor = party_.FindStandingActor(leader->type)) {
        party_.MakePlayer(*actor);
    }
}

void CPartnerOrganizationMenu::Draw() {
    auto& sprites = screen_.GetSprites();
    const float alpha = openRatio_;
    sprites.FillRect({0, 0, 0, 0.5f * alpha}, {0, 0, 1280, 720});
    party_grid::DrawGrid(screen_, cursor_, 6, alpha, true);
    if (const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin()) {
        sprites.SetColor({1, 1, 1, alpha});
        DrawWindowFrame(sprites, *skin, 92, 98, 106, 106);
    }
    if (const LibraryRow* leader = list_.GetRow(leader_)) {
        if (const Talos::Graphics::TextureRef portraits = screen_.TryGetImage(kPortraitSlot)) {
            CharacterLibrary::GetInstance().DrawPortrait(sprites, *portraits, 100, 106, alpha, leader->type,
                                                         0);
        }
    }
    DrawTexts(alpha);
    DrawHints(alpha);
    // The second dimming comes after the page's texts and hints, so it covers them too while a
    // message is shown.
    if (manager_.GetMessageWindow().IsShown()) {
        sprites.FillRect({0, 0, 0, 0.5f * alpha}, {0, 0, 1280, 720});
    }
    sprites.ResetStates();
}

void CPartnerOrganizationMenu::DrawTexts(float alpha) const {
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(0);
    const Talos::FontLib::CBmpFont* small = screen_.GetFont(2);
    // Both fonts are required, so a missing one leaves out all the texts, while DrawHints checks
    // its own font separately.
    if (font == nullptr || small == nullptr) {
        return;
    }
    const DrawColor white{1, 1, 1, alpha};
    constexpr std::uint32_t kAll = Talos::FontLib::CBmpFont::kNoBound;
    small->DrawText("プレイヤー", 104, 83, WithAlpha(kLabelColour, alpha), kAll, 0, 0);
    font->DrawText("★一緒に連れて行くパートナーを選択してください★", 395, 108, white, kAll, 0, 0);
    // Goes below 0 when too many are chosen: a limit of 3 with 5 members shows -2 in the warning
    // colour, the state in which finishing is turned down.
    const int left = limit_ - members_;
    DrawCount(*small, "げんざい　　人", members_, 138, white);
    DrawCount(*small, "のこり　　　人", left, 158, left < 0 ? WithAlpha(kWarning, alpha) : white);
    party_grid::DrawRowName(screen_, list_, cursor_, 400, 157, alpha);
    const LibraryRow* row = list_.GetRow(cursor_);
    // The figures below belong to the row under the cursor, so an empty list ends with the counts.
    if (row == nullptr) {
        return;
    }
    small->DrawText("最大レベル", 549, 157, white, kAll, 0, 0);
    small->DrawText("使用回数", 706, 157, white, kAll, 0, 0);
    small->DrawText("撃破数", 860, 157, white, kAll, 0, 0);
    small->DrawNumberRightAligned(row->maxLevel, 660, 157, white, 0);
    small->DrawNumberRightAligned(row->timesUsed, 798, 157, white, 0);
    small->DrawNumberRightAligned(row->defeats, 928, 157, white, 0);
}

void CPartnerOrganizationMenu::DrawHints(float alpha) const {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* small = screen_.GetFont(2);
    auto& sprites = screen_.GetSprites();
    for (std::size_t i = 0; i < kHints.size(); ++i) {
        const Hint& hint = kHints[i];
        const float iconX = kHintIconX[i / 2];
        // Icons sit slightly above their text, and those of the last column 2 higher than the
        // rest.
        const float iconY = hint.y - (i / 2 == 3 ? 6 : 4);
        // Icon and text are checked apart, so either is still drawn when the other's resource is
        // missing.
        if (skin != nullptr) {
            sprites.SetColor({1, 1, 1, alpha});
            sprites.DrawTexture(*skin, {iconX, iconY, iconX + 32, iconY + 32}, hint.icon);
        }
        if (small != nullptr) {
            small->DrawText(hint.text, hint.x, hint.y, {1, 1, 1, alpha}, Talos::FontLib::CBmpFont::kNoBound,
                            0, 0);
        }
    }
}
