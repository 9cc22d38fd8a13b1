/*
 * Draws the grid, cursor mark and character name for the party menus and steps their cursor by the
 * keys. A cursor is a row index, and the same index picks the cell from a fixed table; the
 * functions keep no state, so the calling menu holds the cursor and passes it in each time.
 */
#include "ui/party/PartyGrid.h"

#include "actor/ActorDatabase.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/library/LibraryPortraits.h"
#include "ui/menu/MenuButtons.h"

namespace party_grid {
namespace {

constexpr int kFaceSlot = 8;
constexpr float kColumnWidth = 90;
constexpr float kGridLeft = 55;
constexpr float kLineHeight = 100;
constexpr float kMarkLeft = 18;
constexpr Talos::Graphics::DrawColor kCursorTint{1, 0.937255f, 0.333333f, 1};

constexpr Cells MakeCells() {
    Cells cells{};
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        cells[static_cast<std::size_t>(i)] = {i % party_rows::kColumns, i / party_rows::kColumns};
    }
    return cells;
}
// Built at compile time, so the reference from GridCells stays valid throughout the program.
constexpr Cells kCells = MakeCells();

}  // namespace

const Cells& GridCells() {
    return kCells;
}

void DrawGrid(IMenuScreen& screen, int cursor, float markRise, float alpha, bool showNumbers) {
    CharacterLibrary::GetInstance().DrawPortraitWithNumber(screen, kCells, kTop, alpha, showNumbers);
    const Talos::Graphics::TextureRef faces = screen.TryGetImage(kFaceSlot);
    // The portraits are already drawn here; a cursor outside the grid only loses its mark.
    if (faces == nullptr || cursor < 0 || cursor >= static_cast<int>(kCells.size())) {
        return;
    }
    const library_portraits::GridCell& cell = kCells[static_cast<std::size_t>(cursor)];
    const float x = static_cast<float>(cell.column) * kColumnWidth + kGridLeft + kMarkLeft;
    const float y = kTop + static_cast<float>(cell.line) * kLineHeight - markRise;
    auto& sprites = screen.GetSprites();
    sprites.SetColor({kCursorTint.r, kCursorTint.g, kCursorTint.b, alpha});
    sprites.DrawTexture(*faces, {x, y, x + 52, y + 24}, library_portraits::kGridCursor);
}

void DrawRowName(IMenuScreen& screen, const LibraryList& list, int row, float centre, float y, float alpha) {
    const LibraryRow* shown = list.GetRow(row);
    const Talos::FontLib::CBmpFont* font = screen.GetFont(0);
    if (shown == nullptr || font == nullptr) {
        return;
    }
    const bool known = party_rows::IsRegistered(*shown) && (shown->flags & LibraryRow::kHidden) == 0;
    const std::string_view name = known ? std::string_view(ActorDatabase::Instance().GetFullName(shown->type))
                                        : std::string_view("？？？");
    // Half the text's width is taken off the centre: a name 120 wide centred on 640 starts at 580.
    font->DrawText(name, centre - static_cast<float>(font->GetTextWidth(name, 0)) / 2, y, {1, 1, 1, alpha},
                   Talos::FontLib::CBmpFont::kNoBound, 0, 0);
}

int MoveCursorByKeys(IMenuScreen& screen, std::span<const LibraryRow> rows, int cursor) {
    // The order decides when several directions are held: up, right, down, left. Only one step is
    // made per call, and the sound plays whatever cell Step returns.
    for (const int direction : {MenuButton::kUp, MenuButton::kRight, MenuButton::kDown, MenuButton::kLeft}) {
        if (screen.GetKeys().IsRepeated(direction)) {
            screen.PlaySe(2);
            return party_rows::Step(rows, cursor, direction);
        }
    }
    return cursor;
}

}  // namespace party_grid
