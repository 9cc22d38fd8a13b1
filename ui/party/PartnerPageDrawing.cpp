/*
 * Draws the partner page in pieces that its callers combine: window frames, the status block, the
 * accessory line and the seal column. Nothing is kept between calls, so the values, the canvas and
 * the window holding the cursor come in as arguments each time. DrawGear collects the seals of one
 * accessory and hands them to DrawSealColumn, which also takes a plain list of seals. Positions
 * are fixed screen coordinates that have to agree with kPageWindows and kPageLabels.
 */
#include "ui/party/PartnerPageDrawing.h"

#include <algorithm>

#include "item/model/ItemImpl.h"
#include "item/model/ItemTextTable.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/library/CharacterLibrary.h"
#include "ui/party/TacticsOrders.h"

namespace partner_page {
namespace {

using Talos::Graphics::DrawColor;

constexpr int kPortraitSlot = 9;
constexpr int kMaxShownLevel = 99;
constexpr int kMaxShownNumber = 999;
constexpr int kAbilityRows = 6;
constexpr int kSealRows = 20;
constexpr std::uint32_t kAll = Talos::FontLib::CBmpFont::kNoBound;
constexpr DrawColor kLabelColour{0.9647f, 1.0f, 0.0706f, 1};
constexpr DrawColor kGrey{0.5f, 0.5f, 0.5f, 1};

// The measured width is halved to find the left edge: a text 100 pixels wide centred on 528 starts
// at 478.
void DrawCentred(const Talos::FontLib::CBmpFont& font, std::string_view text, float centre, float y) {
    font.DrawText(text, centre - static_cast<float>(font.GetTextWidth(text, 0)) / 2, y,
                  Talos::Graphics::kWhite, kAll, 0, 0);
}

// "value/maximum" with the value ending at `slash` and the maximum after it, each at most 999.
void DrawFraction(const Talos::FontLib::CBmpFont& font, int value, int maximum, float slash, float y) {
    // The slash stays put while the numbers grow away from it: with the slash at 260 the value
    // ends at 256 and the maximum starts at 274. The cap works upwards only, so 1200 is drawn as
    // 999 while a negative value goes through unchanged.
    font.DrawNumberRightAligned(std::min(value, kMaxShownNumber), slash - 4, y, Talos::Graphics::kWhite, 0);
    font.DrawText("/", slash, y, Talos::Graphics::kWhite, kAll, 0, 0);
    font.DrawNumber(std::min(maximum, kMaxShownNumber), slash + 14, y, Talos::Graphics::kWhite, 0);
}

}  // namespace

void DrawStatus(IMenuScreen& screen, const ItemEntryCanvas& canvas, std::span<const Label> labels,
                const Values& values, float alpha) {
    const Talos::FontLib::CBmpFont& text = canvas.fonts[0];
    const Talos::FontLib::CBmpFont& small = canvas.fonts[2];
    for (const Label& label : labels) {
        small.DrawText(label.text, label.x, label.y, kLabelColour, kAll, 0, 0);
    }
    const CharacterLibrary& library = CharacterLibrary::GetInstance();
    // Without the portrait image only the portrait is left out; the texts and numbers are still
    // drawn.
    if (const Talos::Graphics::TextureRef portraits = screen.TryGetImage(kPortraitSlot)) {
        library.DrawPortrait(canvas.sink, *portraits, 150, 200, alpha, values.type, 0);
    }
    DrawCentred(text, values.name, 528, 112);
    DrawCentred(text, tactics::Label(values.tactic), 528, 182);
    const std::vector<LibraryAbilityEntry>& abilities = library.GetAbilities(values.type);
    // The first six abilities are shown, 34 pixels apart, so the last row lies at 250 + 5 * 34 =
    // 420. A shorter list ends the loop early.
    for (int i = 0; i < kAbilityRows && i < static_cast<int>(abilities.size()); ++i) {
        const LibraryAbilityEntry& ability = abilities[static_cast<std::size_t>(i)];
        // The raw level is compared here, not the clamped one below: at level 5 an ability with
        // number 5 is white and one with number 6 is grey.
        small.DrawText(ability.text, 364, 250 + 34.0f * static_cast<float>(i),
                       values.level >= ability.number ? Talos::Graphics::kWhite : kGrey, kAll, 0, 0);
    }
    const int level = std::clamp(values.level, 0, kMaxShownLevel);
    text.DrawNumberRightAligned(level, level >= 10 ? 132 : 124, 350, Talos::Graphics::kWhite, 0);
    DrawFraction(text, values.hitPoints, values.maxHitPoints, 260, 350);
    DrawFraction(text, values.power, values.maxPower, 114, 412);
    if (values.showsFullness) {
        DrawFraction(text, values.fullness, values.maxFullness, 270, 412);
    }
}

void DrawPageFrames(const ItemEntryCanvas& canvas, int window, float alpha) {
    // `window` is an index into kPageWindows, whose order must match PartnerPageMenu::Window. An
    // index outside the array simply dims all three frames.
    for (std::size_t i = 0; i < kPageWindows.size(); ++i) {
        const Talos::Graphics::TaRect& box = kPageWindows[i];
        canvas.sink.SetColor(static_cast<int>(i) == window ? DrawColor{1, 1, 1, alpha}
                                                           : DrawColor{0.6f, 0.6f, 0.6f, alpha});
        // The boxes hold edges while the frame takes a size, so the accessory box from (20, 540)
        // to (700, 700) is drawn 680 wide and 160 high.
        DrawWindowFrame(canvas.sink, canvas.texture, box.left, box.top, box.right - box.left,
                        box.bottom - box.top);
    }
}

void DrawGear(const ItemEntryCanvas& canvas, const IItemImpl* accessory, bool effectiveView, int nextSlot) {
    // Returning here also skips the seal column, so no "＋" appears without an accessory, whatever
    // nextSlot holds.
    if (accessory == nullptr) {
        canvas.fonts[1].DrawText("アクセサリーなし", 240, 590, kGrey, kAll, 0, 0);
        return;
    }
    DrawEquipSlotEntry(accessory, canvas, 240, 578, Talos::Graphics::kWhite, true, nullptr);
    std::vector<int> seals;
    // The count and the elements must come from the same source, because the effective seals need
    // not be as many as the attached ones.
    const int count = effectiveView ? AbilityCount(*accessory) : static_cast<int>(accessory->Seals().size());
    for (int i = 0; i < count; ++i) {
        seals.push_back(effectiveView ? AbilityAt(*accessory, i)
                                      : accessory->Seals()[static_cast<std::size_t>(i)]);
    }
    DrawSealColumn(canvas, seals, nextSlot);
}

void DrawSealColumn(const ItemEntryCanvas& canvas, std::span<const int> seals, int nextSlot) {
    const int count = std::min(static_cast<int>(seals.size()), kSealRows);
    for (int row = 0; row < count; ++row) {
        const float y = 86 + 30.0f * static_cast<float>(row);
        const int seal = seals[static_cast<std::size_t>(row)];
        DrawSealIcon(canvas, seal, 787, y - 4, Talos::Graphics::kWhite);
        // A seal without a text entry keeps its icon and its row, so the rows below do not move
        // up.
        if (const ItemText* named = GetItemText(eItemCategory::Orb, seal, 0);
            named != nullptr && named->name != nullptr) {
            canvas.fonts[1].DrawText(named->name, 826, y + 4, Talos::Graphics::kWhite, kAll, 0, 0);
        }
    }
    // With 3 seals and nextSlot 3 the sign is drawn at y = 86 + 90 + 4 = 180. A slot number that
    // differs from the count, such as 255, draws nothing, and neither does a column already filled
    // with 20 rows.
    if (nextSlot == count && count < kSealRows) {
        canvas.fonts[1].DrawText("＋", 790, 86 + 30.0f * static_cast<float>(count) + 4, kLabelColour, kAll, 0,
                                 0);
    }
}

}  // namespace partner_page
