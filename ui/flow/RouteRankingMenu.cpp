/*
 * Shows a dungeon's stored results a page at a time, with a cursor on one place. Open counts the
 * results and starts at the top, except on the way back from the result screen. Update turns keys
 * into cursor moves or the number of the next menu, and Draw fetches the ranking afresh. The
 * places must be filled from the front without gaps, since filled_ serves both as their count and
 * as the end of what the cursor can reach.
 */
#include "ui/flow/RouteRankingMenu.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ui/draw/WindowFrame.h"
#include "ui/flow/CrossMenu.h"
#include "ui/menu/MenuButtons.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr int kChallengeMenu = 7;
constexpr int kPortraitSlot = 9;
constexpr float kFirstRowY = 188;
constexpr float kRowPitch = 90;
constexpr DrawColor kCursorBar{241 / 255.0f, 254 / 255.0f, 78 / 255.0f, 1};

struct GuideItem {
    TaRect icon;
    const char* label;
    float x;
};
constexpr GuideItem kGuide[] = {{{160, 202, 192, 234}, "カーソル移動", 235},
                                {{128, 202, 160, 234}, "ページ切り替え", 468},
                                {{96, 128, 128, 160}, "リザルト表示", 718},
                                {{0, 128, 32, 160}, "キャンセル", 948}};
constexpr float kGuideY = 636;

// The portrait cell of a result's player: by its type, a cleared run one cell further; -1 for none.
int IconCell(const ResultSummary& result) {
    struct TypeCell {
        int type;
        int cell;
    };
    constexpr TypeCell kCells[] = {{18, 179}, {30, 188}, {40, 185}, {51, 173}, {58, 182}, {60, 176}};
    for (const TypeCell& entry : kCells) {
        if (entry.type == result.player.actorType) {
            return entry.cell + (result.outcome == 1 ? 1 : 0);
        }
    }
    return -1;
}

// Cells are 90 pixels square, nine to a row, with cell 171 at (0, 512). Cell 179 gives k = 8 and
// (720, 512); its cleared neighbour 180 gives k = 9 and wraps to (0, 602).
TaRect CellSource(int cell) {
    const int k = cell - 171;
    const float left = static_cast<float>(90 * (k % 9));
    const float top = static_cast<float>(512 + 90 * (k / 9));
    return {left, top, left + 90, top + 90};
}

// The value is widened to unsigned long long, so each format passed in must use %llu.
std::string Printed(const char* format, unsigned long long value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void RouteRankingMenu::Open(int argument) {
    Menu::Open(argument);
    const Menu* previous = manager_.GetPreviousMenu();
    // Coming back from the result screen skips this block: the dungeon, page, cursor and origin
    // stay as they were, and the argument is not used.
    if (previous == nullptr || previous->GetType() != CResultSummaryMenu::kType) {
        fromChallenge_ = previous != nullptr && previous->GetType() == kChallengeMenu;
        dungeon_ = argument;
        page_ = 0;
        cursor_ = 0;
        const RankingView view = run_.GetRanking(dungeon_);
        filled_ =
            static_cast<int>(std::count_if(view.places.begin(), view.places.end(),
                                           [](const ResultSummary* place) { return place != nullptr; }));
    }
    screen_.SlideGuideBarOut();
    screen_.GetKeys().IgnoreUntilReleased();
    panel_.SetHidden(true);
}

void RouteRankingMenu::Close() {
    Menu::Close();
    panel_.SetHidden(false);
}

void RouteRankingMenu::MoveCursor(int d) {
    // With nothing filled, no place could end the search below.
    if (filled_ == 0) {
        return;
    }
    int place = cursor_;
    for (int tries = 0; tries < 2 * RankingView::kPlaces; ++tries) {
        // The second remainder wraps a negative step, so going up from place 0 reaches the last
        // place.
        place = ((place + d) % RankingView::kPlaces + RankingView::kPlaces) % RankingView::kPlaces;
        const int page = place / kPageSize;
        if (page != page_) {
            page_ = page;
            // On entering a page that holds a filled place, the search turns upward, to stop at
            // that page's last one unless it already stands on a filled place. On pages of 5, say,
            // with 7 filled, a step of 5 from place 4 reaches 9 and goes back to 6. A page with
            // nothing filled is crossed in the old direction.
            if (filled_ > kPageSize * page) {
                d = -1;
            }
        }
        if (place < filled_) {
            break;
        }
    }
    cursor_ = place;
    page_ = cursor_ / kPageSize;
}

int RouteRankingMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    // Cancel is tested before the empty check, so a ranking with no results can still be left.
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return fromChallenge_ ? kChallengeMenu : MenuResult::kCloseAll;
    }
    if (filled_ == 0) {
        return MenuResult::kStay;
    }
    if (keys.IsPressed(MenuButton::kDecide)) {
        screen_.PlaySe(0);
        auto* result = dynamic_cast<CResultSummaryMenu*>(manager_.GetMenu(CResultSummaryMenu::kType));
        if (result == nullptr) {
            return MenuResult::kStay;
        }
        // The result menu does not own the record, so it must stay alive for as long as that menu
        // shows it.
        result->SetResult(run_.GetRanking(dungeon_).places[cursor_], true);
        return CResultSummaryMenu::kType;
    }
    constexpr int kSteps[] = {-1, kPageSize, 1, -kPageSize};  // up, right, down, left
    // The button's number indexes kSteps, so the numbers must run from 0 to 3 in that order. The
    // first pressed direction found wins.
    for (const int direction : {MenuButton::kUp, MenuButton::kRight, MenuButton::kDown, MenuButton::kLeft}) {
        if (keys.IsPressed(direction)) {
            MoveCursor(kSteps[direction]);
            screen_.PlaySe(2);
            break;
        }
    }
    return MenuResult::kStay;
}

void RouteRankingMenu::Draw() {
    const float alpha = QuantisedAlpha(openRatio_);
    if (alpha <= 0) {
        return;
    }
    const RankingView view = run_.GetRanking(dungeon_);
    auto& sprites = screen_.GetSprites();
    sprites.ResetStates();
    DrawRouteHeader(screen_, view.header, alpha);
    DrawRouteHeaderLabels(screen_, alpha);
    DrawRouteLabel(screen_, "ランキング", 228, 158, alpha);
    DrawRouteLabel(screen_, "タイム", 604, 158, alpha);
    DrawRouteLabel(screen_, "スコア", 1004, 158, alpha);
    for (int row = 0; row < kPageSize; ++row) {
        const int place = kPageSize * page_ + row;
        if (view.places[place] != nullptr) {
            DrawPlace(place, kFirstRowY + kRowPitch * static_cast<float>(row), alpha);
        }
    }
    DrawGuideAndPages(alpha);
    sprites.ResetStates();
}

void RouteRankingMenu::DrawPlace(int place, float y, float alpha) const {
    const ResultSummary& result = *run_.GetRanking(dungeon_).places[place];
    auto& sprites = screen_.GetSprites();
    if (place == cursor_) {
        // The bar is drawn before the frames, so they lie over it, and it reaches one pixel past
        // them on each side.
        DrawColor bar = kCursorBar;
        bar.a = alpha;
        sprites.FillRect(bar, {124, y - 1, 1219, y + 53});
    }
    const int cell = IconCell(result);
    if (const Talos::Graphics::TextureRef portraits = screen_.TryGetImage(kPortraitSlot);
        portraits && cell >= 0) {
        sprites.SetColor({1, 1, 1, alpha});
        // The portrait's 90 pixels equal the row pitch, so portraits of neighbouring rows meet
        // without overlapping.
        sprites.DrawTexture(*portraits, {39, y - 20, 129, y + 70}, CellSource(cell));
    }
    if (const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin()) {
        DrawWindowFrame(sprites, *skin, 125, y, 318, 52);
        DrawWindowFrame(sprites, *skin, 444, y, 391, 52);
        DrawWindowFrame(sprites, *skin, 836, y, 382, 52);
    }
    DrawCentredText(screen_, Printed("%llu位", static_cast<unsigned long long>(place + 1)), 125, 443, y + 12,
                    alpha);
    DrawCentredText(screen_, FormatPlayTime(result.playTime), 444, 835, y + 12, alpha);
    DrawCentredText(screen_, Printed("%llu点", result.score), 836, 1218, y + 12, alpha);
}

void RouteRankingMenu::DrawGuideAndPages(float alpha) const {
    auto& sprites = screen_.GetSprites();
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    for (const GuideItem& item : kGuide) {
        if (skin != nullptr) {
            sprites.SetColor({1, 1, 1, alpha});
            sprites.DrawTexture(*skin, {item.x - 36, kGuideY - 5, item.x - 4, kGuideY + 27}, item.icon);
        }
        DrawRouteLabel(screen_, item.label, item.x, kGuideY, alpha);
    }
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(1);
    if (font == nullptr) {
        return;
    }
    const DrawColor white{1, 1, 1, alpha};
    // Rounds up: on pages of 5, say, 7 filled places make (7 + 4) / 5 = 2 pages.
    const int pages = (filled_ + kPageSize - 1) / kPageSize;
    font->DrawNumberRightAligned(page_ + 1, 1204, 654, white, 0);
    font->DrawText("/", 1204, 660, white, UINT32_MAX, 0, 0);
    font->DrawNumber(pages, 1216, 660, white, 0);
}
