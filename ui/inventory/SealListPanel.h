#pragma once
// The seal list beside an item list: a 10 x 2 grid of the item's own seals and a 10 x 2 grid of
// its innate abilities, with a cursor over the 40 cells that the direction buttons move while
// button 9 is held. The menu that shows it fills it, updates and draws it each frame.

#include "talos/Graphics/SpriteSink.h"
#include "ui/draw/ItemEntry.h"
#include "ui/menu/MenuScreen.h"

class IItemImpl;

struct SealListPanel {
    static constexpr int kCells = 40;
    static constexpr int kAbilityFirstCell = 20;
    static constexpr float kHighlightSeconds = 0.06f;

    const IItemImpl* item = nullptr;
    int cursor = 0;     // 0..19 the own seals, 20..39 the abilities
    int selected = -1;  // the seal id under the cursor, -1 for an empty cell
    float timer = kHighlightSeconds;
    Talos::Graphics::DrawColor colour = Talos::Graphics::kWhite;

    // Shows the item with the cursor settled on its first occupied cell.
    void Show(const IItemImpl* shown);
    // Moves the cursor by `step` cells (0 settles it), passing over empty cells in the step's
    // direction and wrapping at 40; with no seals and no abilities the cursor stays and nothing is
    // selected.
    void Step(int step);
    // One frame: with button 9 held, a direction steps the cursor (sound 2 when it moved); the
    // highlight grows.
    void Update(IMenuScreen& screen, float dt);
    // Both grids; nothing for an item that is not known or has no seal room.
    void Draw(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint) const;
};

// Whether the item's own name and seals may be shown: no unidentified or unappraised mark and the
// kind's name not hidden.
bool IsItemKnown(const IItemImpl& item);
// The item's innate abilities, as the seal list shows them.
int AbilityCount(const IItemImpl& item);
int AbilityAt(const IItemImpl& item, int index);

// What the item menus' display button switches for the item beside the list: a gap container's
// contents, a known item's seal description, or nothing.
enum class DisplayToggle { None, ContainerContents, SealDescription };
DisplayToggle DisplayToggleOf(const IItemImpl& item);
// The seal's one-character glyph (two Shift-JIS bytes); "" for an id outside the seal kinds.
std::string_view SealGlyph(int seal);
// The seal's 32 x 32 cell with its frame (a partner booster's own) and glyph, its top left at the
// point; nothing for an id outside the seal kinds.
void DrawSealIcon(const ItemEntryCanvas& canvas, int seal, float left, float top,
                  const Talos::Graphics::DrawColor& tint);
