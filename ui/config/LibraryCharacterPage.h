#pragma once
// The game library's character page: the library's characters as a grid of portraits (13 columns,
// 4 lines) with the selected one's records and the library's completion. Decide opens a live
// preview of a registered character (its actions on up and down, its ranks on buttons 7 and 4,
// the other registered characters on buttons 8 and 10), button 7 its appearance condition when the
// library lets it be read; cancel goes back to the grid. Buttons 9 and 11 switch to the statistics
// and the chart. The page is modal while the preview or the condition is shown.

#include <functional>
#include <memory>
#include <string>

#include "ui/config/GameLibraryWindow.h"
#include "ui/config/LibraryPreview.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/menu/MenuScreen.h"

class LibraryCharacterPage final : public LibraryPage {
public:
    enum View { kGrid = -1, kPreview = 0, kCondition = 1 };
    static constexpr int kColumns = 13;
    static constexpr int kLines = 4;
    static constexpr int kRankCount = 6;

    // The library outlives the page; `fullName` names an actor type.
    LibraryCharacterPage(IMenuScreen& screen, const CharacterLibrary& library,
                         std::unique_ptr<ILibraryPreview> preview, std::function<std::string(int)> fullName)
        : screen_(screen),
          library_(library),
          preview_(*preview),
          ownedPreview_(std::move(preview)),
          fullName_(std::move(fullName)) {}

    void Tick(float dt) override;
    int Update(float dt) override;
    void Draw(float alpha) override;
    void Leave() override { preview_.Release(); }
    bool IsModal() const override { return view_ != kGrid; }
    bool ShowsTitle() const override { return view_ != kCondition; }

    int GetCursor() const { return cursor_; }
    int GetView() const { return view_; }
    int GetRank() const { return rank_; }
    int GetAction() const { return action_; }
    // The row the cursor lands on when it moves by lines and columns: cells wrap from the end of a
    // line to the next (and from the last to the first), lines wrap top to bottom, and empty cells
    // are passed over.
    int MoveCursor(int lines, int columns) const;
    // The next row without the not-registered flag from the cursor in the direction, wrapping.
    int StepRegistered(int direction) const;
    // Whether the preview offers the rank for the character at the library position.
    static bool OffersRank(int position, int rank);

private:
    const LibraryRow* CursorRow() const { return library_.GetList().GetRow(cursor_); }
    void UpdateGrid();
    void UpdatePreview();
    void OpenPreview();
    void StepAction(int direction);
    void StepRank(int direction);
    void DrawGuide(const Talos::Graphics::IDeviceTexture& skin, float alpha) const;
    void DrawCompletion(float alpha) const;
    void DrawRecordBar(const Talos::Graphics::IDeviceTexture& skin, float alpha) const;
    void DrawCursor(float alpha) const;
    void DrawPreviewPanel(const Talos::Graphics::IDeviceTexture& skin, float alpha) const;
    void DrawCondition(float alpha) const;

    IMenuScreen& screen_;
    const CharacterLibrary& library_;
    ILibraryPreview& preview_;
    std::unique_ptr<ILibraryPreview> ownedPreview_;
    std::function<std::string(int)> fullName_;
    int cursor_ = 0;
    int view_ = kGrid;
    int pendingView_ = kGrid;
    int rank_ = 1;
    int action_ = ILibraryPreview::kWalk;
    int switchTo_ = -1;
};
