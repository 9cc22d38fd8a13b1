/*
 * Lets the player pick one route from paged rows and hands its index on through nextArgument_.
 * Open builds the pages from the entry mask, and from then on page_ and cursor_ together name the
 * current row, which EntryUnderCursor turns into an entry or null. Update ends at once when there
 * are no routes or just one, and otherwise reads page keys before row keys before decide and
 * cancel. Close saves the row under the cursor in the carry-over state, where RestoreChoice finds
 * it at the next Open.
 */
#include "ui/flow/RouteSelectMenu.h"

#include <cstdio>

#include "persist/CarryOver.h"
#include "ui/draw/WindowFrame.h"
#include "ui/flow/RouteGuide.h"
#include "ui/flow/RouteHeader.h"
#include "ui/flow/RouteSprites.h"
#include "ui/menu/MenuButtons.h"

using Talos::Graphics::TaRect;

namespace {

constexpr int kGuideSetOnePage = 10;
constexpr int kGuideSetPages = 4;
constexpr float kFirstRowY = 225;
constexpr float kRowStep = 66;
constexpr float kRowHeight = 48;

constexpr RouteGuideItem kGuide[] = {
    {"カーソル移動", 238, 203, &route_keys::kDirection, 0},
    {"ページ切り替え", 470, 435, &route_keys::kDirection, 0},
    {"ルート選択", 720, 682, &route_keys::kDecide, 0},
    {"キャンセル", 951, 914, &route_keys::kCancel, 0},
};

void DrawRowFrame(Talos::Graphics::ISpriteSink& sprites, const Talos::Graphics::IDeviceTexture& skin, float x,
                  float y, float width) {
    DrawNineSliceFrame(kWindowFrameOuter, sprites, skin, x, y, width, kRowHeight);
}

}  // namespace

void RouteSelectMenu::Open(int mask) {
    Menu::Open(mask);
    // The mask has to be in place first: the pages are built from it, and its lowest bit picks the
    // slot of the remembered route.
    mask_ = RoutePages::HoldMask(static_cast<std::uint32_t>(mask));
    cursor_ = 0;
    pages_.Build(book_, book_.GetProgress(), mask_);
    screen_.ShowGuideSet(pages_.PageCount() < 2 ? kGuideSetOnePage : kGuideSetPages);
    page_ = pages_.FirstFilledPage();
    // Runs after the page and cursor have their defaults, because it changes them only when the
    // remembered route is still listed.
    RestoreChoice();
    screen_.GetKeys().IgnoreUntilReleased();
}

// The lowest set bit of the mask names the slot, so a mask_ of 6 uses slot 1. With no bit set
// there is no slot and the defaults stay.
void RouteSelectMenu::RestoreChoice() {
    const int bit = RoutePages::LowestBit(mask_);
    if (bit < 0) {
        return;
    }
    const int last = CarryOver::Instance().lastRouteChoice[static_cast<std::size_t>(bit)];
    // The search does not stop at a match, so a route listed more than once is restored at its
    // last place.
    for (int page = 0; page < pages_.PageCount(); ++page) {
        const auto& rows = pages_.Page(page);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            if (rows[static_cast<std::size_t>(row)].route.index == last) {
                page_ = page;
                cursor_ = row;
            }
        }
    }
}

// Null stands for a page out of range, such as the initial -1, or a cursor past the rows. The
// pointer leads into the page's own list, so it must not be kept across a rebuild of the pages.
const RouteEntry* RouteSelectMenu::EntryUnderCursor() const {
    if (page_ < 0 || page_ >= pages_.PageCount()) {
        return nullptr;
    }
    const auto& rows = pages_.Page(page_);
    return cursor_ >= 0 && cursor_ < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(cursor_)]
                                                                   : nullptr;
}

void RouteSelectMenu::Close() {
    Menu::Close();
    screen_.SlideGuideBarOut();
    const int bit = RoutePages::LowestBit(mask_);
    // Runs however the menu is left, so cancelling also remembers the row under the cursor.
    if (const RouteEntry* entry = EntryUnderCursor(); entry != nullptr && bit >= 0) {
        CarryOver::Instance().lastRouteChoice[static_cast<std::size_t>(bit)] =
            static_cast<std::int16_t>(entry->route.index);
    }
}

int RouteSelectMenu::ChooseUnderCursor() {
    const RouteEntry* entry = EntryUnderCursor();
    if (entry == nullptr) {
        return MenuResult::kStay;
    }
    screen_.PlaySe(0);
    // The mask goes into the upper 16 bits and the route index into the lower: mask 2 with route 5
    // gives 131077. An index above 65535 would run into the mask bits.
    nextArgument_ = static_cast<int>(mask_ << 16) | entry->route.index;
    return kChallengeMenu;
}

void RouteSelectMenu::MoveCursor(int step) {
    const int rows = static_cast<int>(pages_.Page(page_).size());
    // The remainder of a negative number is negative in C++, hence the second step: from row 0 of
    // 4, a step of -1 gives -1, then 3. The page must hold at least one row, as the count is the
    // divisor.
    cursor_ = ((cursor_ + step) % rows + rows) % rows;
    screen_.PlaySe(2);
}

int RouteSelectMenu::Update(float dt) {
    (void)dt;
    if (pages_.RouteCount() == 0) {
        return MenuResult::kCloseAll;
    }
    // With a single route there is nothing to choose, so the challenge screen follows without a
    // key or a sound.
    if (pages_.RouteCount() == 1) {
        nextArgument_ = EntryUnderCursor() != nullptr ? EntryUnderCursor()->route.index : 0;
        return kChallengeMenu;
    }
    auto& keys = screen_.GetKeys();
    const int before = page_;
    // Pages turn once per press, while the row keys below also repeat when held.
    if (keys.IsPressed(MenuButton::kLeft)) {
        page_ = pages_.StepPage(page_, -1);
    } else if (keys.IsPressed(MenuButton::kRight)) {
        page_ = pages_.StepPage(page_, +1);
    }
    // The new page may have fewer rows, so the cursor goes back to the top. If the step led to the
    // same page, there is no sound and the row keys are still read.
    if (page_ != before) {
        cursor_ = 0;
        screen_.PlaySe(2);
        return MenuResult::kStay;
    }
    if (keys.IsRepeated(MenuButton::kUp)) {
        MoveCursor(-1);
        return MenuResult::kStay;
    }
    if (keys.IsRepeated(MenuButton::kDown)) {
        MoveCursor(+1);
        return MenuResult::kStay;
    }
    if (keys.IsPressed(MenuButton::kDecide)) {
        return ChooseUnderCursor();
    }
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return MenuResult::kCloseAll;
    }
    return MenuResult::kStay;
}

void RouteSelectMenu::DrawRow(const RouteEntry& entry, int row, float alpha) {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    auto& sprites = screen_.GetSprites();
    const float y = kFirstRowY + kRowStep * static_cast<float>(row);
    if (row == cursor_) {
        // Drawn before the frames so that it lies under them, reaching one unit beyond the row on
        // every side.
        sprites.FillRect({241.0f / 255, 254.0f / 255, 78.0f / 255, alpha}, {56, y - 1, 1225, y + 49});
    }
    sprites.SetColor({1, 1, 1, alpha});
    // The four frames meet edge to edge: 57 + 660 = 717, 717 + 230 = 947, 947 + 130 = 1077.
    // Changing one width means moving the frames and texts to its right.
    DrawRowFrame(sprites, *skin, 57, y, 660);
    DrawRowFrame(sprites, *skin, 717, y, 230);
    DrawRowFrame(sprites, *skin, 947, y, 130);
    DrawRowFrame(sprites, *skin, 1077, y, 147);
    screen_.GetFont(0)->DrawText(entry.route.name, 120, y, {1, 1, 1, alpha}, UINT32_MAX, 1, 0);
    DrawDifficultyStars(sprites, *skin, 720, y + 4, entry.route.difficulty, alpha);
    DrawFloorCount(screen_, entry.route.floorCount, entry.route.floorCountSecret, 947, 1077, y + 9, alpha);
    // A cleared route shows its second set of party limits, an uncleared one the first.
    const int kind = entry.cleared ? 1 : 0;
    const std::string rule = FormatPartyLimit(
        entry.route.maximumPartners[kind], entry.route.partnerModes[kind], entry.route.minimumPartners[kind]);
    DrawCentredText(screen_, rule, 1077, 1224, y + 9, alpha);
    if (entry.cleared) {
        const TaRect& stamp = route_sprites::kClearedStamp;
        sprites.SetColor({1, 1, 1, alpha});
        sprites.DrawTexture(
            *skin, {64, y + 4, 64 + (stamp.right - stamp.left), y + 4 + (stamp.bottom - stamp.top)}, stamp);
    }
}

void RouteSelectMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    // Checked once here for the whole frame; DrawRow uses the skin and font 0 without testing them
    // again.
    if (skin == nullptr || screen_.GetFont(0) == nullptr || screen_.GetFont(1) == nullptr ||
        screen_.GetFont(2) == nullptr) {
        return;
    }
    const float alpha = QuantisedAlpha(openRatio_);
    auto& sprites = screen_.GetSprites();
    sprites.SetColor({1, 1, 1, alpha});
    screen_.GetFont(0)->DrawText("ルートせんたく", 525, 68, {1, 1, 1, alpha}, UINT32_MAX, 6, 0);
    DrawWindowFrame(sprites, *skin, 27, 157, 1226, 537);
    DrawRouteLabel(screen_, "難易度", 802, 187, alpha);
    DrawRouteLabel(screen_, "フロア数", 971, 187, alpha);
    DrawRouteLabel(screen_, "パートナー数", 1089, 187, alpha);
    if (pages_.PageCount() > 1) {
        char pageText[24];
        std::snprintf(pageText, sizeof pageText, "%d/%d", page_ + 1, pages_.PageCount());
        screen_.GetFont(0)->DrawText(pageText, 820, 68, {1, 1, 1, alpha}, UINT32_MAX, 5, 0);
    }
    if (page_ >= 0 && page_ < pages_.PageCount()) {
        const auto& rows = pages_.Page(page_);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            DrawRow(rows[static_cast<std::size_t>(row)], row, alpha);
        }
    }
    DrawRouteGuide(screen_, kGuide, 0, alpha);
    // Puts the shared sprite colour back to opaque white, so this menu's fade does not tint what
    // is drawn next.
    sprites.SetColor({1, 1, 1, 1});
}
