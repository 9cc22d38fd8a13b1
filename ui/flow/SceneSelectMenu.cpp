/*
 * Lists the unlocked tutorials and story scenes and replays the chosen one while the menu itself
 * stays open. Open filters the fixed table into entries_, where each entry keeps its table row, so
 * the cursor counts unlocked entries and the script function is looked up through that row. Update
 * works as a chain of gates: a running scene, then a finished replay to release, then a moving
 * fade, and only after these the keys. Close takes back the flag and the hidden status panel that
 * Open set.
 */
#include "ui/flow/SceneSelectMenu.h"

#include "ui/draw/ColourMath.h"
#include "ui/draw/WindowFrame.h"
#include "ui/flow/TerminalDrawing.h"
#include "ui/menu/MenuButtons.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::kWhite;

namespace {

constexpr float kMusicFadeSeconds = 0.5f;
constexpr DrawColor kSubtitleTint{0.949f, 0.867f, 0.941f, 1};
constexpr float kFirstRowTop = 177;
constexpr float kRowAdvance = 65;
// Limits the page to seven rows: the tops run from 177 in steps of 65, so the seventh is 567 and
// an eighth would be 632. It has to change together with the first top, the advance or kPageRows.
constexpr float kLastRowTop = 631;

}  // namespace

const std::vector<RecollectionRow>& CSceneSelectMenu::Rows() {
    // Built at the first call and shared afterwards, so a row number stays valid as an index.
    // Flags may repeat: 31 unlocks all eighteen tutorials, and 26 both a story scene and the staff
    // roll.
    static const std::vector<RecollectionRow> rows = {
        {31, "操作方法について", "tutorial_00_start"},
        {31, "特殊な移動について", "tutorial_01_start"},
        {31, "クロスメニューについて", "tutorial_02_start"},
        {31, "攻撃について", "tutorial_03_start"},
        {31, "フロアの移動について", "tutorial_04_start"},
        {31, "パートナーの入手方法について", "tutorial_05_start"},
        {31, "お札について", "tutorial_06_start"},
        {31, "パートナーのステータスについて", "tutorial_07_start"},
        {31, "ミニマップの強調表示について", "tutorial_08_start"},
        {31, "弾幕について", "tutorial_09_start"},
        {31, "魔法陣の種類について", "tutorial_10_start"},
        {31, "アイテムの合成について", "tutorial_11_start"},
        {31, "パートナーの作戦について", "tutorial_12_start"},
        {31, "プレイヤーの交代について", "tutorial_13_start"},
        {31, "パートナーの出現条件について", "tutorial_14_start"},
        {31, "パートナーのアクセサリーについて", "tutorial_15_start"},
        {31, "パートナーのスキルについて", "tutorial_16_start"},
        {31, "武器・防具の強化について", "tutorial_17_start"},
        {20, "ありふれた日常", "scene00a_start"},
        {21, "騒動の始まり", "scene00b_start"},
        {22, "遠い国からの客人", "scene01_start"},
        {23, "フロリエルとオダリス", "scene02_start"},
        {24, "１２の扉", "scene03_start"},
        {25, "終わらぬ夢の少女", "scene04a_start"},
        {26, "『閉じる世界』と『開く世界』", "scene04b_start"},
        {27, "リスタート　～仮想世界へようこそ～", "scene05_start"},
        {28, "フロリエルの夢幻迷宮", "scene06_s_start"},
        {29, "オダリスの夢幻迷宮", "scene06_t_start"},
        {26, "スタッフロール", "play_ending_movie"},
        {110, "フェンブレイクレポートNo.1『仮想世界』", "scene10a_start"},
        {111, "フェンブレイクレポートNo.2『偽りの勇者』", "scene10b_start"},
        {112, "フェンブレイクレポートNo.3『未解決事件』", "scene10c_start"},
        {117, "来宅・不良お嬢様！", "scene00_experience_start"},
        {118, "ふたりは遊び人", "scene01_experience_start"},
        {113, "『王』が『王』であるために", "scene11a_start"},
        {114, "降臨せし完全者", "scene11b_start"},
    };
    return rows;
}

// Uses the same test as Open, so the count matches the list Open would build. With only flags 26
// and 31 set it is 2 + 18 = 20.
int CSceneSelectMenu::CountUnlocked(const GameData& progress) {
    int count = 0;
    for (const RecollectionRow& row : Rows()) {
        count += progress.IsGlobalFlagSet(row.flag) ? 1 : 0;
    }
    return count;
}

namespace {

// The list padded to whole pages. A list of whole pages gets no empty page after it, which would
// keep a right move on its last entry for good.
int PaddedCount(int n) {
    constexpr int rows = CSceneSelectMenu::kPageRows;
    // Integer division rounds up to whole pages of seven: 15 entries give 21, 14 stay 14, and 0
    // stays 0.
    return (n + rows - 1) / rows * rows;
}

}  // namespace

// With 15 entries (padded to 21), cursor 3 goes to -4, wraps to 17, and as that row is missing
// ends on 14. The test of the padded count stops the loop from running forever on an empty list,
// for which the result is no usable index.
int PageLeft(int cursor, int n) {
    const int padded = PaddedCount(n);
    cursor -= CSceneSelectMenu::kPageRows;
    while (cursor < 0 && padded > 0) {
        cursor += padded;
    }
    return cursor >= n ? n - 1 : cursor;
}

// With 15 entries, cursor 8 goes to 15, which is missing, and so to 14; from 14 the move reaches
// 21 and wraps to 0.
int PageRight(int cursor, int n) {
    const int padded = PaddedCount(n);
    cursor += CSceneSelectMenu::kPageRows;
    while (cursor >= padded && padded > 0) {
        cursor -= padded;
    }
    return cursor >= n ? n - 1 : cursor;
}

void CSceneSelectMenu::Open(int argument) {
    Menu::Open(argument);
    cursor_ = 0;
    entries_.clear();
    const std::vector<RecollectionRow>& rows = Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The table row is kept beside the title because locked rows are skipped, so the position
        // in the list differs from the position in the table.
        if (run_.GetProgress().IsGlobalFlagSet(rows[row].flag)) {
            entries_.push_back({static_cast<int>(row), rows[row].title});
        }
    }
    run_.GetProgress().SetGlobalFlag(kRecollectionFlag, true);
    run_.SetStatusPanelHidden(true);
    screen_.GetKeys().IgnoreUntilReleased();
}

void CSceneSelectMenu::Close() {
    // The menu can close while a replay is still held; it is released before the recollection flag
    // is cleared.
    if (run_.HasReplay()) {
        run_.ReleaseReplay();
    }
    run_.GetProgress().SetGlobalFlag(kRecollectionFlag, false);
    run_.SetStatusPanelHidden(false);
    Menu::Close();
}

int CSceneSelectMenu::Update(float) {
    // While the scene plays, the menu reads no keys, so presses meant for the scene do not move
    // the cursor.
    if (run_.IsSceneRunning()) {
        return MenuResult::kStay;
    }
    // A replay still held once its scene has stopped is finished. The floor music was faded out
    // when it started, so it is restarted here.
    if (run_.HasReplay()) {
        run_.ReleaseReplay();
        run_.RestartFloorMusic();
    }
    if (run_.IsFadeMoving()) {
        return MenuResult::kStay;
    }
    auto& keys = screen_.GetKeys();
    // The test for an empty list protects the lookup below, since cursor_ is 0 even when nothing
    // is unlocked.
    if (keys.IsRepeated(MenuButton::kDecide) && !entries_.empty()) {
        screen_.PlaySe(0);
        run_.FadeOutMusic(kMusicFadeSeconds);
        // Goes from cursor to entry to table row. If flag 31 is clear and flag 20 set, cursor 0
        // leads to table row 18, scene00a_start.
        run_.StartReplay(
            Rows()[static_cast<std::size_t>(entries_[static_cast<std::size_t>(cursor_)].row)].function);
        return MenuResult::kStay;
    }
    if (keys.IsRepeated(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return MenuResult::kBack;
    }
    MoveCursor();
    return MenuResult::kStay;
}

void CSceneSelectMenu::MoveCursor() {
    const int n = static_cast<int>(entries_.size());
    if (n == 0) {
        return;
    }
    auto& keys = screen_.GetKeys();
    // One direction counts per frame, in the order up, down, left, right. Up and down wrap around
    // the whole list, not around the page.
    if (keys.IsRepeated(MenuButton::kUp)) {
        cursor_ = cursor_ > 0 ? cursor_ - 1 : n - 1;
    } else if (keys.IsRepeated(MenuButton::kDown)) {
        cursor_ = cursor_ + 1 < n ? cursor_ + 1 : 0;
    } else if (keys.IsRepeated(MenuButton::kLeft)) {
        cursor_ = PageLeft(cursor_, n);
    } else if (keys.IsRepeated(MenuButton::kRight)) {
        cursor_ = PageRight(cursor_, n);
    } else {
        // Without a direction key the method leaves before the sound. A key does sound even if a
        // list of one entry keeps the cursor in place.
        return;
    }
    screen_.PlaySe(2);
}

void CSceneSelectMenu::DrawTitleWindow(Talos::Graphics::ISpriteSink& sink,
                                       const Talos::Graphics::IDeviceTexture& skin,
                                       const Talos::FontLib::CBmpFont& font, float alpha) {
    sink.SetColor(WithAlpha(kWhite, alpha));
    DrawWindowFrame(sink, skin, 228, 12, 830, 124);
    font.DrawText("シーン回想", 572, 34, WithAlpha(kWhite, alpha), Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    font.DrawText("★回想したいシーンを選択してください★", 445, 84, WithAlpha(kSubtitleTint, alpha),
                  Talos::FontLib::CBmpFont::kNoBound, 0, 0);
}

void CSceneSelectMenu::DrawListWindow(Talos::Graphics::ISpriteSink& sink,
                                      const Talos::Graphics::IDeviceTexture& skin,
                                      const Talos::FontLib::CBmpFont& font, float alpha) {
    const DrawColor white = WithAlpha(kWhite, alpha);
    sink.SetColor(white);
    DrawWindowFrame(sink, skin, 228, 147, 830, 526);
    // Integer division finds the first entry of the cursor's page: cursor 9 gives 9 / 7 * 7 = 7.
    const std::size_t first = static_cast<std::size_t>(cursor_ / kPageRows * kPageRows);
    float top = kFirstRowTop;
    for (std::size_t i = first; i < entries_.size() && top <= kLastRowTop; ++i, top += kRowAdvance) {
        sink.SetColor(white);
        DrawNineSliceFrame(kWindowFrameInner, sink, skin, 263, top, 760, 45);
        // Comes between frame and title, so the highlight covers the frame but not the text.
        if (static_cast<int>(i) == cursor_) {
            DrawTerminalHighlight(sink, {262, top - 1, 1024, top + 46}, alpha);
        }
        DrawCentredText(font, entries_[i].title.c_str(), 263, 1023, top + 10, white);
    }
    DrawTerminalKey(sink, skin, TerminalKey::kDecide, 392, 627, alpha);
    DrawTerminalKey(sink, skin, TerminalKey::kCancel, 582, 627, alpha);
    DrawTerminalKey(sink, skin, TerminalKey::kDirections, 762, 627, alpha);
    font.DrawText("回想開始", 426, 634, white, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    font.DrawText("キャンセル", 620, 634, white, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    font.DrawText("ページ切り替え", 796, 634, white, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
}

void CSceneSelectMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(0);
    if (skin == nullptr || font == nullptr) {
        return;
    }
    auto& sink = screen_.GetSprites();
    // The sprite states are reset before and after drawing, so the menu neither inherits earlier
    // settings nor leaves its own behind.
    sink.ResetStates();
    DrawTitleWindow(sink, *skin, *font, openRatio_);
    DrawListWindow(sink, *skin, *font, openRatio_);
    sink.ResetStates();
}
