#pragma once
// The party menus' view of the character library's grid: the 13 x 4 cells the rows stand in, the
// cursor mark over a cell, and the name of the row under the cursor.

#include <array>
#include <span>
#include <string_view>

#include "ui/library/LibraryList.h"
#include "ui/library/LibraryPortraits.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartyRows.h"

namespace party_grid {

inline constexpr float kTop = 212;
using Cells = std::array<library_portraits::GridCell, party_rows::kColumns * party_rows::kLines>;

// The cells in reading order: row i in column i % 13 of line i / 13.
const Cells& GridCells();
// The library's grid with or without the party numbers, then the cursor mark (the face sheet's
// piece) over the cursor's cell, `markRise` pixels above its top.
void DrawGrid(IMenuScreen& screen, int cursor, float markRise, float alpha, bool showNumbers);
// The row's character's name centred on x, "？？？" for a row not met or hidden; nothing without a row.
void DrawRowName(IMenuScreen& screen, const LibraryList& list, int row, float centre, float y, float alpha);

// The cursor stepped by the first direction held with key repeat, with the cursor sound; the cursor
// itself when none is.
int MoveCursorByKeys(IMenuScreen& screen, std::span<const LibraryRow> rows, int cursor);

}  // namespace party_grid
