#pragma once
// What the partner pages draw alike (the page during a run and the read-only page of a run's
// result): their labels, the character's portrait, name and own tactic, its library abilities (lit
// once its level reaches them), its level, hit points, power and, on the result page, fullness; and
// a column of seals with their names.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "ui/draw/ItemEntry.h"
#include "ui/menu/MenuScreen.h"

namespace partner_page {

struct Label {
    const char* text;
    float x, y;
};

struct Values {
    int type = 0;
    std::string_view name;
    int tactic = -1;  // -1: no label
    int level = 0;
    int hitPoints = 0;
    int maxHitPoints = 0;
    int power = 0;
    int maxPower = 0;
    bool showsFullness = false;
    int fullness = 0;
    int maxFullness = 0;
};

// The editable pages' three windows (status, accessory, skills) and their labels.
inline constexpr std::array<Talos::Graphics::TaRect, 3> kPageWindows = {
    {{20, 64, 700, 448}, {20, 540, 700, 700}, {760, 64, 1260, 700}}};
inline constexpr std::array<Label, 10> kPageLabels = {{{"パートナーきりかえ", 317, 42},
                                                       {"けってい", 126, 456},
                                                       {"キャンセル", 338, 456},
                                                       {"ウィンドウせんたく", 550, 456},
                                                       {"キャラクター名", 476, 82},
                                                       {"個別さくせん", 482, 152},
                                                       {"固有能力", 496, 223},
                                                       {"Lv", 107, 324},
                                                       {"HP", 252, 324},
                                                       {"ちから", 96, 386}}};

// The editable pages' windows, the one holding the cursor in full colour, the others dimmed.
void DrawPageFrames(const ItemEntryCanvas& canvas, int window, float alpha);
// The accessory's entry and its attached or effective seals with the "＋" of the next slot, or
// "アクセサリーなし".
void DrawGear(const ItemEntryCanvas& canvas, const IItemImpl* accessory, bool effectiveView, int nextSlot);

void DrawStatus(IMenuScreen& screen, const ItemEntryCanvas& canvas, std::span<const Label> labels,
                const Values& values, float alpha);
// Seal rows from (787, 86), 30 pixels apart, at most 20; a "＋" marks `nextSlot` when it follows them.
void DrawSealColumn(const ItemEntryCanvas& canvas, std::span<const int> seals, int nextSlot);

}  // namespace partner_page
