#pragma once
// What the partner pages draw alike (the page during a run and the read-only page of a run's
// result): their labels, the character's portrait, name and own tactic, its library abilities (lit
// once its level reaches them), its level, hit points, power and, on the result page, fullness; and
// a column of seals with their names.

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

void DrawStatus(IMenuScreen& screen, const ItemEntryCanvas& canvas, std::span<const Label> labels,
                const Values& values, float alpha);
// Seal rows from (787, 86), 30 pixels apart, at most 20; a "＋" marks `nextSlot` when it follows them.
void DrawSealColumn(const ItemEntryCanvas& canvas, std::span<const int> seals, int nextSlot);

}  // namespace partner_page
