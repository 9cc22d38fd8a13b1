/*
 * Drives three views of one cursor into the library list: the grid, a live preview and the
 * condition text. Update hands the input to the current view, which writes the next view to
 * pendingView_; Tick makes it current, so a change shows from the next Tick on. The preview object
 * is created, stepped and released by the input handlers, and OpenPreview resets its rank and
 * action each time. Draw paints the grid with its records and puts the preview panel on top, while
 * the condition view replaces everything. A page switch is reported through Update's return value.
 */
#include "ui/config/LibraryCharacterPage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/config/ConfigLayout.h"
#include "ui/draw/UiSprite.h"
#include "ui/draw/WindowFrame.h"
#include "ui/menu/MenuButtons.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::TaRect;

constexpr int kButtonRankUp = 4;
constexpr int kButtonRankDown = 7;
// Shares its number with kButtonRankDown. The two do not clash because this one is read only in
// the grid and the other only in the preview.
constexpr int kButtonCondition = 7;
constexpr int kButtonPrevious = 8;
constexpr int kButtonToStatistics = 9;
constexpr int kButtonNext = 10;
constexpr int kButtonToChart = 11;
constexpr int kSeDecide = 0;
constexpr int kSeCancel = 1;
constexpr int kSeRefuse = 3;
constexpr int kLabelFont = 2;
constexpr int kTextFont = 1;
constexpr int kFirstRank = 1;

constexpr float kGridTop = 302;
constexpr float kCellWidth = 90;
constexpr float kCellHeight = 100;
constexpr DrawColor kGuideColour{242 / 255.0f, 221 / 255.0f, 240 / 255.0f, 1};
constexpr DrawColor kCursorColour{1, 239 / 255.0f, 85 / 255.0f, 1};
constexpr float kUnavailableGrey = 127 / 255.0f;
constexpr const char* kHiddenName = "？？？";

// The library positions whose characters show only their first rank.
constexpr std::array<int, 10> kSingleRankPositions = {1, 2, 7, 10, 18, 29, 30, 36, 44, 45};

constexpr std::array<library_portraits::GridCell, 52> MakeGridCells() {
    std::array<library_portraits::GridCell, 52> cells{};
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        cells[k] = {k % LibraryCharacterPage::kColumns, k / LibraryCharacterPage::kColumns};
    }
    return cells;
}
constexpr std::array<library_portraits::GridCell, 52> kGridCells = MakeGridCells();

DrawColor WithAlpha(DrawColor colour, float alpha) {
    colour.a *= alpha;
    return colour;
}

// Accepts a null row and answers false, so callers may pass CursorRow() directly and dereference
// it after a true result.
bool CanPreview(const LibraryRow* row) {
    return row != nullptr && (row->flags & (LibraryRow::kNotRegistered | LibraryRow::kHidden)) == 0;
}

bool CanReadCondition(const LibraryRow* row) {
    return row != nullptr && (row->flags & LibraryRow::kConditionViewable) != 0;
}

void DrawCentred(const Talos::FontLib::CBmpFont& font, const std::string& text, float x, float y,
                 const DrawColor& colour) {
    // The left edge is rounded to a whole coordinate after centring, since half of an odd width
    // would place the text between pixels.
    const float width = static_cast<float>(font.GetTextWidth(text, 0));
    font.DrawText(text, std::round(x - width / 2), y, colour, UINT32_MAX, 0, 0);
}

}  // namespace

// Rank 1 is offered to every character, ranks 2 and 3 to those outside kSingleRankPositions, and
// 0, 4 and 5 to none. StepRank depends on rank 1 being accepted to end its search.
bool LibraryCharacterPage::OffersRank(int position, int rank) {
    if (rank == kFirstRank) {
        return true;
    }
    if (rank != 2 && rank != 3) {
        return false;
    }
    return std::find(kSingleRankPositions.begin(), kSingleRankPositions.end(), position) ==
           kSingleRankPositions.end();
}

// Repeats the same step until it meets a filled cell, at most once per cell of the grid. With 45
// rows, left from row 0 wraps to cell 51, finds it empty and goes on to 44; down from row 38 skips
// cell 51 and lands on 12.
int LibraryCharacterPage::MoveCursor(int lines, int columns) const {
    const int rows = library_.GetList().GetRowCount();
    int column = cursor_ % kColumns;
    int line = cursor_ / kColumns;
    for (int step = 0; step < kColumns * kLines; ++step) {
        column += columns;
        if (column < 0) {
            column = kColumns - 1;
            --line;
        } else if (column >= kColumns) {
            column = 0;
            ++line;
        }
        // The remainder of a negative number is negative in C++, so kLines is added before the
        // second remainder: line -1 becomes 3.
        line = ((line + lines) % kLines + kLines) % kLines;
        const int row = line * kColumns + column;
        // Back at the start, so no other filled cell lies in this direction; a column with a
        // single filled cell ends here.
        if (row == cursor_) {
            break;
        }
        if (row < rows) {
            return row;
        }
    }
    return cursor_;
}

int LibraryCharacterPage::StepRegistered(int direction) const {
    const LibraryList& list = library_.GetList();
    const int rows = list.GetRowCount();
    int row = cursor_;
    // An empty list skips the loop, which also avoids a remainder by zero. The last step comes
    // round to the cursor itself, so a lone registered row is its own neighbour.
    for (int step = 0; step < rows; ++step) {
        row = ((row + direction) % rows + rows) % rows;
        if ((list.GetRow(row)->flags & LibraryRow::kNotRegistered) == 0) {
            return row;
        }
    }
    return cursor_;
}

void LibraryCharacterPage::Tick(float dt) {
    // The view changes only here, so input and drawing between two ticks see the same view, and
    // the press that opens a view is not also handled by it in the same Update.
    view_ = pendingView_;
    // Brings the cursor back into range if the list has become shorter, before anything uses it to
    // fetch a row.
    if (cursor_ >= library_.GetList().GetRowCount()) {
        cursor_ = 0;
    }
    if (preview_.Exists()) {
        preview_.Tick(dt);
    }
}

int LibraryCharacterPage::Update(float dt) {
    (void)dt;
    // Cleared on each call so that a page switch is reported once; -1 means stay on this page.
    switchTo_ = -1;
    if (view_ == kGrid) {
        UpdateGrid();
    } else if (view_ == kPreview) {
        UpdatePreview();
    } else if (screen_.GetKeys().IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(kSeCancel);
        pendingView_ = kGrid;
    }
    return switchTo_;
}

void LibraryCharacterPage::OpenPreview() {
    // Action and rank go back to their starting values for each character, because the previous
    // rank may not be offered for the new one.
    action_ = ILibraryPreview::kWalk;
    rank_ = kFirstRank;
    preview_.Create(CursorRow()->type, rank_);
}

void LibraryCharacterPage::UpdateGrid() {
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kDecide)) {
        // Checked before OpenPreview, which dereferences the cursor's row. A refused press only
        // plays the sound.
        const bool open = CanPreview(CursorRow());
        screen_.PlaySe(open ? kSeDecide : kSeRefuse);
        if (open) {
            OpenPreview();
            pendingView_ = kPreview;
        }
    } else if (keys.IsPressed(kButtonCondition)) {
        const bool open = CanReadCondition(CursorRow());
        screen_.PlaySe(open ? kSeDecide : kSeRefuse);
        if (open) {
            pendingView_ = kCondition;
        }
    } else if (keys.IsPressed(kButtonToStatistics) || keys.IsPressed(kButtonToChart)) {
        screen_.PlaySe(kSeDecide);
        // Statistics wins when both buttons are pressed together.
        switchTo_ = keys.IsPressed(kButtonToStatistics) ? GameLibraryWindow::kStatisticsPage
                                                        : GameLibraryWindow::kChartPage;
    } else {
        struct Move {
            int button, lines, columns;
        };
        constexpr Move kMoves[] = {{MenuButton::kUp, -1, 0},
                                   {MenuButton::kDown, 1, 0},
                                   {MenuButton::kLeft, 0, -1},
                                   {MenuButton::kRight, 0, 1}};
        // The first repeating direction in the table's order is taken and the loop stops, so a
        // diagonal press moves one way only. The sound plays even if the cursor had nowhere to go.
        for (const Move& move : kMoves) {
            if (keys.IsRepeated(move.button)) {
                cursor_ = MoveCursor(move.lines, move.columns);
                screen_.PlaySe(kSeDecide);
                break;
            }
        }
    }
}

void LibraryCharacterPage::StepAction(int direction) {
    // SetAction tells whether the preview took the action; one it turns down is passed over. The
    // tries are limited to one full turn, so a preview that takes none ends on the action it
    // started from.
    for (int tries = 0; tries < ILibraryPreview::kActionCount; ++tries) {
        action_ = (action_ + direction + ILibraryPreview::kActionCount) % ILibraryPreview::kActionCount;
        if (preview_.SetAction(action_)) {
            break;
        }
    }
    screen_.PlaySe(kSeDecide);
}

void LibraryCharacterPage::StepRank(int direction) {
    const int position = library_.GetLibraryPosition(CursorRow()->type);
    // Passes over ranks that are not offered, wrapping within 0 ... 5. Down from rank 1 tries 0, 5
    // and 4 and stops at 3; a single-rank character comes back to 1 on the sixth try.
    for (int tries = 0; tries < kRankCount; ++tries) {
        rank_ = (rank_ + direction + kRankCount) % kRankCount;
        if (OffersRank(position, rank_)) {
            break;
        }
    }
    screen_.PlaySe(kSeDecide);
    preview_.SetRank(rank_);
}

void LibraryCharacterPage::UpdatePreview() {
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kCancel)) {
        preview_.Release();
        screen_.PlaySe(kSeCancel);
        pendingView_ = kGrid;
    } else if (keys.IsPressed(kButtonPrevious) || keys.IsPressed(kButtonNext)) {
        // The preview stays open and the grid cursor moves with it, so cancel returns to the
        // character last shown. OpenPreview must come after the move because it reads the cursor's
        // row.
        cursor_ = StepRegistered(keys.IsPressed(kButtonPrevious) ? -1 : 1);
        OpenPreview();
        screen_.PlaySe(kSeDecide);
    } else if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
        StepAction(keys.IsRepeated(MenuButton::kUp) ? -1 : 1);
    } else if (keys.IsRepeated(kButtonRankDown) || keys.IsRepeated(kButtonRankUp)) {
        StepRank(keys.IsRepeated(kButtonRankDown) ? -1 : 1);
    }
}

void LibraryCharacterPage::DrawGuide(const IDeviceTexture& skin, float alpha) const {
    struct GuideItem {
        TaRect key;
        float y;
        const char* label;
        bool available;
    };
    const GuideItem items[] = {
        {config_layout::kDecideKey, 209, "グラフィック表示", CanPreview(CursorRow())},
        {config_layout::kButton7Key, 244, "出現条件表示", CanReadCondition(CursorRow())},
    };
    auto& sprites = screen_.GetSprites();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kLabelFont);
    for (const GuideItem& item : items) {
        // The shade multiplies the key's picture, while the label switches to a plain grey, so
        // both dim when the action would be refused for this row.
        const float shade = item.available ? 1 : kUnavailableGrey;
        sprites.SetColor({shade, shade, shade, alpha});
        DrawSourceAt(sprites, skin, item.key, 1048, item.y);
        if (font != nullptr) {
            const DrawColor colour = item.available ? kGuideColour : DrawColor{shade, shade, shade, 1};
            font->DrawText(item.label, 1084, item.y + 6, WithAlpha(colour, alpha), UINT32_MAX, 0, 0);
        }
    }
    // Takes the last item's shade off again, so that later sprites are not drawn grey.
    sprites.SetColor({1, 1, 1, alpha});
}

void LibraryCharacterPage::DrawCompletion(float alpha) const {
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kLabelFont);
    if (font == nullptr) {
        return;
    }
    const LibraryList& list = library_.GetList();
    const DrawColor white = WithAlpha(Talos::Graphics::kWhite, alpha);
    font->DrawText("達成率", 900, 634, white, UINT32_MAX, 0, 0);
    // Once every row is registered, a badge takes the place of the "registered / total" figures:
    // entry 1 when the list is all complete, entry 0 otherwise. If the sheet is not available,
    // only the caption is shown.
    if (list.GetRegisteredCount() == list.GetRowCount()) {
        if (const Talos::Graphics::TextureRef sheet = screen_.TryGetImage(config_layout::kSheetSlot)) {
            auto& sprites = screen_.GetSprites();
            sprites.SetColor(white);
            DrawSourceAt(sprites, *sheet, config_layout::kCompletionBadges[list.IsAllComplete() ? 1 : 0],
                         1024, 630);
        }
        return;
    }
    font->DrawNumberRightAligned(list.GetRegisteredCount(), 1116, 634, white, 0);
    font->DrawText("/", 1130, 634, white, UINT32_MAX, 0, 0);
    font->DrawNumberRightAligned(list.GetRowCount(), 1170, 634, white, 0);
}

void LibraryCharacterPage::DrawRecordBar(const IDeviceTexture& skin, float alpha) const {
    auto& sprites = screen_.GetSprites();
    DrawWindowFrame(sprites, skin, 265, 238, 754, 52);
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kLabelFont);
    const LibraryRow* row = CursorRow();
    // The bar's frame is already drawn by now, so without a font or a row it stays empty.
    if (font == nullptr || row == nullptr) {
        return;
    }
    const DrawColor white = WithAlpha(Talos::Graphics::kWhite, alpha);
    font->DrawText("最大レベル", 549, 250, WithAlpha(kGuideColour, alpha), UINT32_MAX, 0, 0);
    font->DrawText("使用回数", 706, 250, WithAlpha(kGuideColour, alpha), UINT32_MAX, 0, 0);
    font->DrawText("撃破数", 860, 250, WithAlpha(kGuideColour, alpha), UINT32_MAX, 0, 0);
    // Only the name is masked for a row that cannot be previewed; the three figures are drawn
    // regardless.
    const bool hidden = !CanPreview(row);
    DrawCentred(*font, hidden ? kHiddenName : fullName_(row->type), 400, 250, white);
    font->DrawNumber(row->maxLevel, 660, 250, white, 0);
    font->DrawNumber(row->timesUsed, 798, 250, white, 0);
    font->DrawNumber(row->defeats, 928, 250, white, 0);
}

void LibraryCharacterPage::DrawCursor(float alpha) const {
    const Talos::Graphics::TextureRef faces = screen_.TryGetImage(config_layout::kFaceSheetSlot);
    if (faces == nullptr) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    sprites.SetColor(WithAlpha(kCursorColour, alpha));
    const float column = static_cast<float>(cursor_ % kColumns);
    const float line = static_cast<float>(cursor_ / kColumns);
    DrawSourceAt(sprites, *faces, library_portraits::kGridCursor, column * kCellWidth + 73,
                 line * kCellHeight + 296);
    sprites.SetColor({1, 1, 1, alpha});
}

void LibraryCharacterPage::DrawPreviewPanel(const IDeviceTexture& skin, float alpha) const {
    auto& sprites = screen_.GetSprites();
    DrawWindowFrame(sprites, skin, 357, 148, 610, 523);
    DrawWindowFrame(sprites, skin, 357, 148, 610, 523);
    struct Key {
        TaRect key;
        float x, y;
    };
    constexpr Key kKeys[] = {
        {config_layout::kPreviousTabKey, 530, 168}, {config_layout::kNextTabKey, 741, 168},
        {config_layout::kStepScaleKey, 406, 614},   {config_layout::kButton7Key, 612, 576},
        {config_layout::kButton4Key, 612, 616},     {config_layout::kCancelKey, 796, 616}};
    sprites.SetColor({1, 1, 1, alpha});
    for (const Key& key : kKeys) {
        DrawSourceAt(sprites, skin, key.key, key.x, key.y);
    }
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kLabelFont);
    if (font != nullptr) {
        struct Label {
            const char* text;
            float x, y;
        };
        constexpr Label kLabels[] = {{"パートナーきりかえ", 596, 175},
                                     {"アクションきりかえ", 440, 620},
                                     {"ランクダウン", 648, 580},
                                     {"ランクアップ", 648, 620},
                                     {"キャンセル", 833, 620}};
        for (const Label& label : kLabels) {
            font->DrawText(label.text, label.x, label.y, WithAlpha(kGuideColour, alpha), UINT32_MAX, 0, 0);
        }
    }
    DrawWindowFrame(sprites, skin, 403, 520, 520, 38);
    if (const Talos::FontLib::CBmpFont* nameFont = screen_.GetFont(kTextFont)) {
        DrawCentred(*nameFont, fullName_(CursorRow()->type), 668, 526,
                    WithAlpha(Talos::Graphics::kWhite, alpha));
    }
    // The character is drawn after the panel and its labels so that it appears in front of them.
    // The reset then clears whatever sprite states are still set.
    preview_.Draw(sprites, alpha);
    sprites.ResetStates();
}

void LibraryCharacterPage::DrawCondition(float alpha) const {
    const LibraryRow* row = CursorRow();
    // Without a row there is neither a portrait nor a text to look up, so the view stays blank.
    if (row == nullptr) {
        return;
    }
    if (const Talos::Graphics::TextureRef portraits = screen_.TryGetImage(library_portraits::kPortraitSlot)) {
        library_.DrawPortrait(screen_.GetSprites(), *portraits, 595, 160, alpha, row->type, row->flags);
    }
    if (const Talos::FontLib::CBmpFont* font = screen_.GetFont(kLabelFont)) {
        DrawCentred(*font, "出現条件", 640, 234, WithAlpha(Talos::Graphics::kWhite, alpha));
    }
    const std::string& text = library_.GetConditionText(row->type);
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kTextFont);
    // The heading above remains even when the character has no condition text.
    if (font != nullptr && !text.empty()) {
        font->DrawText(text, 54, 272, WithAlpha(kGuideColour, alpha), UINT32_MAX, 2, 0);
    }
}

void LibraryCharacterPage::Draw(float alpha) {
    // Handled before the skin is fetched, because this view draws no window frame and can appear
    // without one.
    if (view_ == kCondition) {
        DrawCondition(alpha);
        return;
    }
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr) {
        return;
    }
    DrawGuide(*skin, alpha);
    DrawCompletion(alpha);
    DrawRecordBar(*skin, alpha);
    library_.DrawPortraitWithNumber(screen_, kGridCells, kGridTop, alpha, false);
    DrawCursor(alpha);
    // Drawn last to cover the grid, which stays visible around the panel.
    if (view_ == kPreview) {
        DrawPreviewPanel(*skin, alpha);
    }
}
