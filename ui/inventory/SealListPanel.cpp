/*
 * Shows an item's seals and innate abilities as two grids and lets a cursor walk over them, next
 * to small helpers that other item menus share. Show stores the item and lets Step settle the
 * cursor; Update turns held buttons into further steps, and Draw reads the resulting cursor and
 * timer. One index space covers both grids: 0 to 19 are the seals, and 20 to 39 are the abilities
 * with 20 added. The panel keeps a bare pointer to the item, so the item must outlive its showing
 * or be replaced through Show.
 */
#include "ui/inventory/SealListPanel.h"

#include <algorithm>

#include "item/model/ItemImpl.h"
#include "item/model/ItemTextTable.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/UiSprite.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/InventoryLayout.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr int kSealKinds = 282;
constexpr int kFirstBoosterSeal = 189;
constexpr int kFirstSkillAmulet = 38;
constexpr int kCellsPerRow = 10;
constexpr float kCellSize = 32;
constexpr float kColumnAdvance = 42;
constexpr float kRowAdvance = 38;
constexpr float kSealGridX = 825;
constexpr float kSealGridY = 170;
constexpr float kAbilityGridY = 300;
constexpr int kSelectButton = 9;
constexpr DrawColor kGlyphColour{0.949f, 0.867f, 0.941f, 1};

bool IsSeal(int id) {
    return id >= 0 && id < kSealKinds;
}

// Any index outside the item's seals gives -1, the value Step takes for an empty cell.
int SealAt(const IItemImpl& item, int index) {
    const auto& seals = item.Seals();
    return index >= 0 && index < static_cast<int>(seals.size()) ? seals[index] : -1;
}

bool IsSkillAmulet(const IItemImpl& item) {
    return item.Category() == eItemCategory::Amulet && item.Kind() >= kFirstSkillAmulet;
}

struct Grid {
    float left;
    float top;
};

// Fills left to right, ten to a row. Index 13 of the seal grid is column 3, row 1: left 825 + 126
// = 951, top 170 + 38 = 208.
TaRect CellRect(const Grid& grid, int index) {
    const float left = grid.left + kColumnAdvance * static_cast<float>(index % kCellsPerRow);
    const float top = grid.top + kRowAdvance * static_cast<float>(index / kCellsPerRow);
    return {left, top, left + kCellSize, top + kCellSize};
}

// One occupied cell: its frame (scaled about its centre while it is the cursor cell) and its glyph.
void DrawCell(const ItemEntryCanvas& canvas, const TaRect& cell, const TaRect& frame, int seal, float scale,
              const DrawColor& tint) {
    canvas.sink.SetColor(tint);
    DrawRectScaled(cell, canvas.sink, canvas.texture, frame, scale);
    const std::string_view glyph = SealGlyph(seal);
    if (!glyph.empty() && !canvas.fonts.empty()) {
        // The scale doubles as the cursor test, and the glyph shifts up and left to suit the
        // enlarged frame. While the highlight is still at scale 1, the cursor cell uses the
        // ordinary offsets.
        const bool cursor = scale != 1;
        canvas.fonts[0].DrawText(glyph, cell.left + (cursor ? 7 : 9), cell.top + (cursor ? 1 : 6),
                                 Multiply(kGlyphColour, tint), 2, 0, 0);
    }
}

}  // namespace

bool IsItemKnown(const IItemImpl& item) {
    return !item.IsUnidentified();
}

int AbilityCount(const IItemImpl& item) {
    return item.GetInnateSealCount();
}

DisplayToggle DisplayToggleOf(const IItemImpl& item) {
    // The container test comes first, so an unidentified container still offers its contents.
    // Other items need to be known and to have a seal or an ability; empty seal room alone gives
    // None.
    if (item.Category() == eItemCategory::Sukima) {
        return DisplayToggle::ContainerContents;
    }
    const bool hasSeals = !item.Seals().empty() || AbilityCount(item) > 0;
    return IsItemKnown(item) && hasSeals ? DisplayToggle::SealDescription : DisplayToggle::None;
}

int AbilityAt(const IItemImpl& item, int index) {
    return index >= 0 && index < item.GetInnateSealCount() ? item.GetInnateSealAt(index) : -1;
}

void DrawSealIcon(const ItemEntryCanvas& canvas, int seal, float left, float top, const DrawColor& tint) {
    // An id out of range stops here, before the frame, so no empty cell is left on screen.
    if (!IsSeal(seal)) {
        return;
    }
    DrawCell(canvas, {left, top, left + kCellSize, top + kCellSize},
             seal >= kFirstBoosterSeal ? inventory_layout::kBoosterSealCell : inventory_layout::kSealCell,
             seal, 1, tint);
}

std::string_view SealGlyph(int seal) {
    const char* glyph = IsSeal(seal) ? GetSealGlyph(seal) : nullptr;
    // A null glyph becomes an empty view, since building a string_view from a null pointer is
    // undefined.
    return glyph != nullptr ? std::string_view(glyph) : std::string_view();
}

void SealListPanel::Show(const IItemImpl* shown) {
    item = shown;
    cursor = 0;
    // Comes last, because Step reads the item and starts from the cursor. If cell 0 is empty it
    // walks on to the first occupied one.
    Step(0);
}

void SealListPanel::Step(int step) {
    // Cleared first, so the early returns below leave nothing selected.
    selected = -1;
    if (item == nullptr) {
        return;
    }
    const int seals = static_cast<int>(item->Seals().size());
    const int abilities = AbilityCount(*item);
    if (seals == 0 && abilities == 0) {
        return;
    }
    int position = cursor;
    // At most one lap: every cell is looked at once. A step of 0 that meets an empty cell (also an
    // ability cell) goes on forwards, so it always ends.
    for (int walked = 0; walked < kCells && selected == -1; ++walked) {
        // C++ remainders keep the sign, hence the second one: from cell 0 a step of -10 gives -10,
        // then 30. Forty equal steps lead back to the start, so a search that finds nothing leaves
        // the cursor in place.
        position = ((position + step) % kCells + kCells) % kCells;
        if (position >= kAbilityFirstCell) {
            if (position - kAbilityFirstCell < abilities) {
                selected = AbilityAt(*item, position - kAbilityFirstCell);
            }
        } else if (position < seals) {
            // A vertical step stays in its column: with 3 seals, 1 ability and the cursor on 2, a
            // step of 10 tries 12, 22 and 32, then comes back to 2.
            selected = SealAt(*item, position);
        }
        if (selected == -1 && step == 0) {
            // For an item with abilities but no seals, a step of 0 finds cell 0 empty and walks on
            // one by one to cell 20.
            step = 1;
        }
    }
    // The highlight restarts only when the cursor really moved; a walk that ends where it began
    // leaves it full.
    if (position != cursor) {
        cursor = position;
        timer = 0;
    }
}

void SealListPanel::Update(IMenuScreen& screen, float dt) {
    auto& keys = screen.GetKeys();
    if (item != nullptr && IsItemKnown(*item) && keys.IsDown(kSelectButton)) {
        struct Move {
            int button;
            int step;
        };
        constexpr Move kMoves[] = {{3, -1}, {1, 1}, {0, -kCellsPerRow}, {2, kCellsPerRow}};
        // The first repeating button in table order wins, and the break allows one step per frame.
        for (const Move& move : kMoves) {
            if (keys.IsRepeated(move.button)) {
                const int before = cursor;
                Step(move.step);
                // Step may come back to the same cell, and then no sound plays.
                if (cursor != before) {
                    screen.PlaySe(2);
                }
                break;
            }
        }
    }
    timer = std::min(timer + dt, kHighlightSeconds);
}

void SealListPanel::Draw(const ItemEntryCanvas& canvas, const DrawColor& tint) const {
    if (item == nullptr || item->Kind() < 0 || item->SealCapacity() == 0 || !IsItemKnown(*item)) {
        return;
    }
    using namespace inventory_layout;
    const DrawColor shade = Multiply(colour, tint);
    canvas.sink.SetColor(shade);
    DrawWindowFrame(canvas.sink, canvas.texture, 805, 124, 450, 290);

    const float e = timer / kHighlightSeconds;
    // Grows quickly, then eases out: e = 0.5 gives 1.225 and e = 1 gives 1.3, which makes a
    // 32-pixel cell 41.6 wide.
    const float cursorScale = 1 + 0.3f * e * (2 - e);
    const int seals = static_cast<int>(item->Seals().size());
    const Grid sealGrid{kSealGridX, kSealGridY};
    // Runs over the seal room, not the seals: with room for 6 and 4 seals, cells 4 and 5 are drawn
    // empty.
    for (int i = 0; i < item->SealCapacity() && i < kAbilityFirstCell; ++i) {
        const TaRect cell = CellRect(sealGrid, i);
        if (i >= seals) {
            canvas.sink.SetColor(shade);
            canvas.sink.DrawTexture(canvas.texture, cell, kEmptySealCell);
            continue;
        }
        const int seal = SealAt(*item, i);
        DrawCell(canvas, cell, seal >= kFirstBoosterSeal ? kBoosterSealCell : kSealCell, seal,
                 i == cursor ? cursorScale : 1, shade);
    }

    // Capped at the grid's 20 cells. Unlike the seals, missing abilities get no empty cells.
    const int abilities = std::min(AbilityCount(*item), kAbilityFirstCell);
    const Grid abilityGrid{kSealGridX, kAbilityGridY};
    const TaRect& abilityFrame = IsSkillAmulet(*item) ? kSkillCell : kAbilityCell;
    for (int n = 0; n < abilities; ++n) {
        DrawCell(canvas, CellRect(abilityGrid, n), abilityFrame, AbilityAt(*item, n),
                 n + kAbilityFirstCell == cursor ? cursorScale : 1, shade);
    }
    // The labels use the third font, so with fewer fonts the grids are shown without them.
    if (canvas.fonts.size() < 3) {
        return;
    }
    const auto& label = canvas.fonts[2];
    if (abilities > 0) {
        label.DrawText("能力", 1010, 266, shade, 4, 0, 0);
    }
    if (IsSkillAmulet(*item)) {
        label.DrawText("スキル", 1000, 138, shade, 6, 0, 0);
    } else {
        label.DrawText("印", 1020, 138, shade, 2, 0, 0);
    }
    label.DrawText("印･能力せんたく", 1030, 386, shade, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
}
