/*
 * Shows the result of a run, fresh or picked from the ranking, and leads on to a retry, the party
 * grid or the way out. SetResult must come before Open, which reads the record and the viewing
 * flag to choose the jingle, the options and where the reveal starts. Update then runs one step at
 * a time, with counter_ as the stage inside the step, and each step method returns the next step
 * or -1 to stay. Leaving goes through pending_ for another menu or done_ for closing all. Draw
 * changes none of this: it paints the record from reveal_, the one clock that all panels share.
 */
#include "ui/flow/ResultSummaryMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "text/ProductTitle.h"
#include "ui/draw/ItemEntry.h"
#include "ui/draw/UiSprite.h"
#include "ui/flow/ResultSummary.h"
#include "ui/flow/ResultSummaryLayout.h"
#include "ui/hud/FacecutStrip.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/menu/MenuButtons.h"

using Talos::Graphics::DrawColor;

namespace {

constexpr int kEndButton = 7;
constexpr int kRetryButton = 4;
constexpr int kHideButton = 12;
constexpr int kRankingMenu = 6;
constexpr int kPartnersMenu = 20;
constexpr float kFadeSeconds = 0.5f;
constexpr float kClearedPictureSeconds = 2.0f;
// 99 hours, 59 minutes and 59 seconds; a longer play time is shown as this.
constexpr std::uint64_t kMaxShownSeconds = 359999;

// The jingle of each outcome: defeated, cleared, gave up, returned.
constexpr int kJingles[] = {3, 4, 2, 4};

// When an element of the screen fades in, in seconds of the reveal.
struct RevealWindow {
    // Shown divides by end - start, so the end must lie after the start.
    float start;
    float end;
};
constexpr RevealWindow kVeil{0, 0.8f};
constexpr RevealWindow kPlayerPanel{2.133f, 2.8f};
constexpr RevealWindow kTotalsPanel{2.3f, 2.967f};
constexpr RevealWindow kWornPanels[] = {{2.467f, 3.133f}, {2.633f, 3.3f}, {2.8f, 3.467f}};
constexpr RevealWindow kPartnerPanel{2.967f, 3.633f};
constexpr RevealWindow kGuide{3.133f, 3.8f};
constexpr RevealWindow kTitlePlate{1.667f, 2.367f};
// The latest end of all windows: reveal_ stops at kRevealSeconds, so an element whose window ended
// after that would stay half transparent.
constexpr RevealWindow kFacesRow{3.467f, 4.8f};
// Each title part drops in, and shrinks from twice its size, from its own start.
constexpr float kTitlePartStarts[] = {0.8f, 0.967f, 1.133f, 1.3f};
constexpr float kTitleDropSeconds = 0.633f;
// Shorter than the drop, so a part has its final size about halfway down and settles without
// scaling.
constexpr float kTitleShrinkSeconds = 0.333f;
// How far a title part stands off its place along its drop: far above, past it, back to rest.
constexpr float kDropCurve[] = {-173.5f, -117.4619f, -59.3271f, -29.154f, -11.4861f, 1.686f, 9.986f,
                                15.55f,  13.9f,      10.0f,     5.5f,     1.8f,      -0.9f,  -1.9f,
                                -1.7f,   -1.0f,      -0.4f,     -0.1f,    0.0f};
// Taken from the table's size, so entries can be added without touching DropOffset; the last one
// must stay 0 for the parts to rest on their places.
constexpr int kDropSteps = static_cast<int>(std::size(kDropCurve));

// The partners' faces: their heads, in a row over the panels, each with its tactic's badge below.
constexpr int kFaceSlot = 8;
// Limits the faces drawn, not the figures on the partner panel, which count the whole party.
constexpr int kMostFaces = 32;
constexpr float kFacesLeft = 10;
constexpr float kFaceAdvance = 42;
constexpr float kHeadHeight = 64;
constexpr float kBadgeTop = 571;
constexpr float kBadgeWidth = 40;
constexpr float kBadgeHeight = 18;
constexpr DrawColor kFallenColour{0.55f, 0.55f, 0.6f, 1};
// A worn piece's seals in two rows of ten under its name, from this offset in its panel.
constexpr float kSealsX = 20;
constexpr float kSealsY = 56;
constexpr float kSealAdvance = 42;
constexpr int kSealsPerRow = 10;

// The guide's items on its strip: the key's picture (a piece of the window skin), the label 36
// pixels right of it and 4 lower.
struct GuideItem {
    std::uint32_t option;
    // A row of result_layout::kPieces, used for its source rectangle alone; the place on the
    // screen comes from x and kGuideKeyTop.
    int key;
    float x;
    const char* label;
};
constexpr GuideItem kGuideItems[] = {
    {CResultSummaryMenu::kEndOption, result_layout::kEndKey, 560, "リザルト終了"},           // button 7
    {CResultSummaryMenu::kRetryOption, result_layout::kRetryKey, 784, "再挑戦する"},         // the menu key
    {CResultSummaryMenu::kDetailOption, result_layout::kDetailKey, 1008, "詳細データ表示"},  // decide
};
constexpr float kGuideKeyTop = 514;
constexpr float kGuideLabelOffset = 36;

// The captions of the player panel's figures, each just above its figure.
struct Caption {
    const char* text;
    float x;
    float y;
};
// Each caption lies 20 pixels above the figure that DrawPlayer places by its own numbers, such as
// 166 over 186, so the two must be moved together.
constexpr Caption kPlayerCaptions[] = {
    {"レベル", 170, 166}, {"ちから", 318, 166}, {"HP", 170, 230}, {"満腹度", 318, 230}, {"ロード", 360, 278}};

// 0 before the window, rising to 1 at its end.
float Shown(const RevealWindow& window, float time) {
    return std::clamp((time - window.start) / (window.end - window.start), 0.0f, 1.0f);
}

// How far below its place an element is drawn while it fades in.
float Rise(float shown) {
    // Equals 100 * (1 - shown)², which is fast at first and slow at the end: 100 pixels at 0, 25
    // at 0.5 and 0 at 1.
    return 100 * (1 - shown * (2 - shown));
}

DrawColor White(float alpha) {
    return {1, 1, 1, alpha};
}

float DropOffset(float shown) {
    // With 19 entries, half of the drop gives 9.5 - 0.5 = 9, an offset of 10 pixels below the
    // place. The clamp holds the index at 0 for the first moments and at 18 for the end.
    return kDropCurve[std::clamp(static_cast<int>(shown * kDropSteps - 0.5f), 0, kDropSteps - 1)];
}

// A piece of the layout at its place moved by (dx, dy).
void DrawPiece(Talos::Graphics::ISpriteSink& sprites, const Talos::Graphics::IDeviceTexture& texture,
               const result_layout::Piece& piece, float dx, float dy) {
    DrawSourceAt(sprites, texture, piece.source, piece.x + dx, piece.y + dy);
}

// A rectangle of the title's plane on the screen.
Talos::Graphics::TaRect TitleToScreen(float left, float top, float width, float height) {
    using namespace result_layout;
    // The first title part, at 127, 40 in its plane, lands at 330 + 114.3 = 444.3 and -30 + 36 =
    // 6.
    return {kTitleOriginX + kTitleScale * left, kTitleOriginY + kTitleScale * top,
            kTitleOriginX + kTitleScale * (left + width), kTitleOriginY + kTitleScale * (top + height)};
}

// Every conversion in the format must be a long long one, as all four values are passed as such;
// those the format does not use are ignored. Text beyond 63 bytes is cut.
std::string Format(const char* format, long long a, long long b = 0, long long c = 0, long long d = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

std::string FormatElapsed(std::uint64_t seconds) {
    const std::uint64_t shown = std::min(seconds, kMaxShownSeconds);
    // 3725 seconds become 1 hour, 2 minutes and 5 seconds, padded with blanks so that the columns
    // keep their places.
    return Format("%3lld時間%2lld分%2lld秒", static_cast<long long>(shown / 3600),
                  static_cast<long long>(shown % 3600 / 60), static_cast<long long>(shown % 60));
}

void DrawCentred(const Talos::FontLib::CBmpFont& font, const std::string& text, float left, float width,
                 float y, const DrawColor& colour) {
    // A text wider than the space sticks out equally on both sides.
    const float x = left + (width - static_cast<float>(font.GetTextWidth(text, 2))) / 2;
    font.DrawText(text, x, y, colour, UINT32_MAX, 2, 0);
}

}  // namespace

// Keeps the pointer and copies nothing, so the record must outlive its showing. Null is allowed:
// Open then treats the outcome as -1 and Draw paints nothing.
void CResultSummaryMenu::SetResult(const ResultSummary* record, bool viewing) {
    record_ = record;
    viewing_ = viewing;
    jingle_ = -1;
    // Looking at an old result leaves the run's picture alone, as it belongs to a run that has
    // just ended.
    if (viewing) {
        return;
    }
    // Cleared first, so that a run without a clear does not keep the picture of an earlier one.
    run_.SetResultPicture(-1);
    if (record != nullptr && record->outcome == 1) {
        // Routes beyond the last slot share the last slot's picture.
        run_.SetResultPicture(kFirstRoutePicture + std::min<int>(record->route, kLastRouteSlot));
    }
}

void CResultSummaryMenu::Open(int argument) {
    Menu::Open(argument);
    pending_ = MenuResult::kStay;
    done_ = false;
    // The steps start over at every opening, even on the way back from the party grid, where
    // reveal_ and options_ are kept.
    step_ = kFadeIn;
    counter_ = 0;
    const Menu* previous = manager_.GetPreviousMenu();
    // A first opening, or one from the ranking, starts the show afresh. Coming back from the party
    // grid skips this, so the panels stay revealed and the jingle is not played twice.
    if (previous == nullptr || previous->GetType() == kRankingMenu) {
        reveal_ = 0;
        blink_ = 0;
        const int outcome = record_ != nullptr ? record_->outcome : -1;
        if (viewing_) {
            // An old result stands complete at once and plays no jingle.
            reveal_ = kRevealSeconds;
        } else if (outcome >= 0 && outcome <= 3) {
            jingle_ = run_.PlayJingle(kJingles[outcome]);
        }
        // Assigned rather than added, which drops the retry and detail options of the result shown
        // before.
        options_ = kEndOption;
        // A retry is offered after a defeat, a give-up or an unknown outcome, but not after a
        // clear or a return.
        if (!viewing_ && outcome != 1 && outcome != 3) {
            options_ |= kRetryOption;
        }
    }
    // Set at every opening, also back from the party grid, while a menu shows the party.
    if (!viewing_ && manager_.GetMenu(kPartnersMenu) != nullptr) {
        options_ |= kDetailOption;
    }
    run_.SetStatusPanelHidden(true);
}

void CResultSummaryMenu::Close() {
    Menu::Close();
    // Undoes the hiding done in Open, so the two calls must stay paired.
    run_.SetStatusPanelHidden(false);
}

int CResultSummaryMenu::Update(float dt) {
    int next = -1;
    switch (step_) {
        case kFadeIn:
            // Counted before the call; FadeIn sets it back to 0 in its first stage, so the wait
            // runs from the uncovering.
            waited_ += dt;
            next = FadeIn();
            break;
        case kReveal:
            next = Reveal(dt);
            break;
        case kRetryQuestion:
            next = AskRetry();
            break;
        case kFadeOut:
            next = FadeOut();
            break;
    }
    if (next >= 0) {
        // Each step relies on finding counter_ at 0 when it begins, so both are changed together.
        // Step numbers must not be negative, as -1 means staying.
        step_ = next;
        counter_ = 0;
    }
    // Wraps to keep a phase from 0 up to, but not including, 1 second.
    blink_ = std::fmod(blink_ + dt, 1.0f);
    // Another menu takes precedence over closing; the value is returned at each update until Open
    // resets it.
    if (pending_ != MenuResult::kStay) {
        return pending_;
    }
    return done_ ? MenuResult::kCloseAll : MenuResult::kStay;
}

int CResultSummaryMenu::FadeIn() {
    if (counter_ == 0) {
        // A run that ended without covering the screen has nothing to uncover.
        if (run_.IsFadeCovered()) {
            run_.UncoverScreen(kFadeSeconds);
        }
        waited_ = 0;
        counter_ = 1;
    } else if (counter_ == 1) {
        // After a fresh clear the picture stands alone for two seconds: reveal_ is still 0 then,
        // so neither veil nor panels are drawn over it.
        const bool cleared = record_ != nullptr && record_->outcome == 1 && !viewing_;
        if (!cleared || waited_ >= kClearedPictureSeconds) {
            counter_ = 2;
        }
    } else if (run_.IsFadeAtRest()) {
        return kReveal;
    }
    return -1;
}

int CResultSummaryMenu::Reveal(float dt) {
    auto& keys = screen_.GetKeys();
    if (reveal_ < kRevealSeconds) {
        reveal_ = std::min(reveal_ + dt, kRevealSeconds);
        // A press during the reveal only completes it. Returning here keeps the same press from
        // also ending the screen or opening the party grid.
        if (keys.IsPressed(MenuButton::kDecide) || keys.IsPressed(MenuButton::kCancel) ||
            keys.IsPressed(kRetryButton) || keys.IsPressed(kEndButton)) {
            reveal_ = kRevealSeconds;
        }
        return -1;
    }
    // Holding the key hides the panels and also blocks the others, so nothing can be chosen while
    // its guide is out of sight.
    hidden_ = keys.IsDown(kHideButton);
    if (hidden_) {
        return -1;
    }
    if (keys.IsPressed(kEndButton) && (options_ & kEndOption) != 0) {
        screen_.PlaySe(1);
        StopJingle();
        if (viewing_) {
            // An old result goes straight back to the ranking, with no fade and no closing of the
            // other menus.
            pending_ = kRankingMenu;
            return -1;
        }
        return kFadeOut;
    }
    if (keys.IsPressed(MenuButton::kDecide) && (options_ & kDetailOption) != 0) {
        screen_.PlaySe(0);
        // The jingle is left playing, and jingle_ keeps its handle, so it can still be stopped
        // after the return from the grid.
        pending_ = kPartnersMenu;
        return -1;
    }
    if (keys.IsPressed(kRetryButton) && (options_ & kRetryOption) != 0) {
        // When the run cannot be retried, the screen fades out without a question and RetryDungeon
        // is not called.
        if (!run_.CanRetry()) {
            StopJingle();
            return kFadeOut;
        }
        screen_.PlaySe(2);
        return kRetryQuestion;
    }
    return -1;
}

// Stage 0 shows the question, stage 1 waits, and UpdateTransition moves it on to 2 for yes or
// kRetryDeclined for no. A refusal returns to the reveal, which is already complete, so the keys
// work again at once.
int CResultSummaryMenu::AskRetry() {
    if (counter_ == 0) {
        manager_.ShowMessage("今のダンジョンに再挑戦しますか？", DialogWindow::kYesOnMenuButton, true);
        counter_ = 1;
    } else if (counter_ == 2) {
        StopJingle();
        return kFadeOut;
    } else if (counter_ == kRetryDeclined) {
        return kReveal;
    }
    return -1;
}

bool CResultSummaryMenu::UpdateTransition(float dt) {
    // Read in stage 1 alone, so one answer is acted on once; a result other than 1 or 2 leaves the
    // question open.
    if (step_ == kRetryQuestion && counter_ == 1) {
        const int answer = manager_.GetMessageWindow().GetResult();
        if (answer == 1) {
            manager_.CloseMessage();
            // The retry is requested before the screen is covered; AskRetry then sees stage 2 and
            // starts the fade.
            run_.RetryDungeon();
            counter_ = 2;
        } else if (answer == 2) {
            manager_.CloseMessage();
            counter_ = kRetryDeclined;
        }
    }
    return Menu::UpdateTransition(dt);
}

// Covers the screen, waits until it is fully dark and then sets done_, on which Update closes all
// menus. It has no next step and idles at stage 2.
int CResultSummaryMenu::FadeOut() {
    if (counter_ == 0) {
        run_.CoverScreen(kFadeSeconds);
        counter_ = 1;
    } else if (counter_ == 1 && run_.IsFadeCovered()) {
        counter_ = 2;
        done_ = true;
    }
    return -1;
}

void CResultSummaryMenu::StopJingle() {
    // The handle is forgotten after stopping, so calling this again, or with no jingle started,
    // does nothing.
    if (jingle_ >= 0) {
        run_.StopJingle(jingle_);
        jingle_ = -1;
    }
}

void CResultSummaryMenu::Draw() {
    if (record_ == nullptr) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    sprites.ResetStates();
    if (!viewing_) {
        DrawBackground();
    }
    // Holding the hide button uncovers the picture; without one there is nothing to uncover.
    if (hidden_ && !viewing_ && run_.TryGetResultPicture() != nullptr) {
        sprites.ResetStates();
        return;
    }
    // Reaches 0.8 at most, so the picture stays faintly visible; the open ratio fades it along
    // with the menu.
    const float veil = 0.8f * Shown(kVeil, reveal_) * GetOpenRatio();
    // The same veil lies under the panels normally, but over them during the retry question, so
    // that the whole result is dimmed behind it.
    const bool asking = step_ == kRetryQuestion;
    if (!asking) {
        sprites.FillRect({0, 0, 0, veil}, {0, 0, 1280, 720});
    }
    DrawTitle(reveal_);
    DrawPlayer(reveal_);
    DrawTotals(reveal_);
    DrawWorn(reveal_);
    DrawPartners(reveal_);
    DrawGuide(reveal_);
    DrawFaces(reveal_);
    if (asking) {
        sprites.FillRect({0, 0, 0, veil}, {0, 0, 1280, 720});
    }
    sprites.ResetStates();
}

void CResultSummaryMenu::DrawBackground() const {
    const Talos::Graphics::TextureRef picture = run_.TryGetResultPicture();
    if (picture == nullptr) {
        return;
    }
    constexpr Talos::Graphics::TaRect kScreen{0, 0, 1280, 720};
    screen_.GetSprites().SetColor(White(1));
    // Source and target are the same rectangle, so the picture is expected at 1280 x 720 and is
    // drawn unscaled.
    screen_.GetSprites().DrawTexture(*picture, kScreen, kScreen);
}

void CResultSummaryMenu::DrawPlayer(float time) const {
    const float shown = Shown(kPlayerPanel, time);
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(1);
    // Without the skin or the font the whole panel is left out; a missing result sheet costs only
    // the plates.
    if (shown <= 0 || skin == nullptr || font == nullptr) {
        return;
    }
    const float y = Rise(shown);
    const MemberSummary& player = record_->player;
    const DrawColor colour = White(shown);
    screen_.GetSprites().SetColor(colour);
    if (const Talos::Graphics::TextureRef sheet = screen_.TryGetImage(result_layout::kSheetSlot)) {
        DrawPiece(screen_.GetSprites(), *sheet, result_layout::kPieces[result_layout::kPlayerPlate], 0, y);
        DrawPiece(screen_.GetSprites(), *sheet, result_layout::kPieces[result_layout::kRunCounterPlate], 0,
                  y);
    }
    const result_layout::Piece& plate = result_layout::kPieces[result_layout::kPlayerPlate];
    DrawCentred(*font, run_.GetActorName(player.actorType), plate.x, plate.Right() - plate.x, 126 + y,
                colour);
    DrawPlayerPicture(player.actorType, y);
    font->DrawText(Format("%lld", player.level), 170, 186 + y, colour, UINT32_MAX, 2, 0);
    // The byte 0x85 is shown as 5/8: power in the low four bits, maximum in the high four.
    font->DrawText(Format("%lld/%lld", player.powerByte & 0x0F, player.powerByte >> 4), 318, 186 + y, colour,
                   UINT32_MAX, 2, 0);
    font->DrawText(Format("%lld/%lld", player.hitPoints, player.maxHitPoints), 170, 250 + y, colour,
                   UINT32_MAX, 2, 0);
    font->DrawText(Format("%lld/%lld", player.satiety, player.maxSatiety), 318, 250 + y, colour, UINT32_MAX,
                   2, 0);
    DrawCentred(*font, Format("%lld", record_->loads), 360, 87, 298 + y, colour);
    if (const Talos::FontLib::CBmpFont* small = screen_.GetFont(2)) {
        for (const Caption& caption : kPlayerCaptions) {
            small->DrawText(caption.text, caption.x, caption.y + y, colour, UINT32_MAX, 2, 0);
        }
    }
}

void CResultSummaryMenu::DrawTotals(float time) const {
    const float shown = Shown(kTotalsPanel, time);
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(1);
    const Talos::FontLib::CBmpFont* text = screen_.GetFont(0);
    if (shown <= 0 || skin == nullptr || font == nullptr || text == nullptr) {
        return;
    }
    const float y = Rise(shown);
    const DrawColor colour = White(shown);
    screen_.GetSprites().SetColor(colour);
    if (const Talos::Graphics::TextureRef sheet = screen_.TryGetImage(result_layout::kSheetSlot)) {
        DrawPiece(screen_.GetSprites(), *sheet, result_layout::kPieces[result_layout::kTotalsPlate], 0, y);
    }
    // A line break anywhere counts as two lines, and further breaks are not counted.
    const float lines = record_->message.find('\n') != std::string::npos ? 2.0f : 1.0f;
    const float lineHeight = 30;
    text->DrawText(record_->message, 510, 155 + y + (94 - lines * lineHeight) / 2, colour, UINT32_MAX, 2, 0);
    font->DrawText(FormatElapsed(record_->playTime), 636, 264 + y, colour, UINT32_MAX, 2, 0);
    font->DrawText(Format("%9lld ターン", record_->turns), 636, 294 + y, colour, UINT32_MAX, 2, 0);
    font->DrawText(Format("%9lld点", record_->score), 1033, 264 + y, colour, UINT32_MAX, 2, 0);
    font->DrawText(Format("%9lld円", record_->money), 1033, 294 + y, colour, UINT32_MAX, 2, 0);
    // The version of the program that wrote the record: major in the high half of its word.
    const std::string version = std::string(kProductTitle) + " " +
                                Format("Ver%lld.%02lld", record_->constant >> 16, record_->constant & 0xFFFF);
    // Aligned to the right edge at 1248 by its own width, and 30 pixels above the line of the
    // panel's heading.
    font->DrawText(version, 1248 - static_cast<float>(font->GetTextWidth(version, 2)), 126 + y - 30, colour,
                   UINT32_MAX, 2, 0);
}

void CResultSummaryMenu::DrawWorn(float time) const {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(2);
    if (skin == nullptr || font == nullptr) {
        return;
    }
    for (int slot = 0; slot < 3; ++slot) {
        const float shown = Shown(kWornPanels[slot], time);
        if (shown <= 0) {
            continue;
        }
        // The slot number picks the window, the plate row, the icon row and the worn piece, so all
        // four must keep the order weapon, shield, amulet.
        const result_layout::Piece& panel = result_layout::kPieces[result_layout::kWornPlates + slot];
        const result_layout::Piece& icon = result_layout::kPieces[result_layout::kWornIcons + slot];
        const float rise = Rise(shown);
        const float x = panel.x;
        const float y = panel.y + rise;
        const DrawColor colour = White(shown);
        screen_.GetSprites().SetColor(colour);
        if (const Talos::Graphics::TextureRef sheet = screen_.TryGetImage(result_layout::kSheetSlot)) {
            DrawPiece(screen_.GetSprites(), *sheet, panel, 0, rise);
        }
        const ItemRecord& item = record_->player.worn[static_cast<std::size_t>(slot)];
        // An empty slot still shows its plate, with no icon, name or seals.
        if (item.InUse()) {
            // The icon's picture lies 25 pixels into its box.
            DrawItemRecordIcon(item, screen_.GetSprites(), *skin, icon.x - 25, icon.y + rise, colour);
            DrawItemRecordName(item, *font, x + 85, y + 20, colour, 2);
            DrawSeals(item, *skin, x, y, colour);
        }
    }
}

void CResultSummaryMenu::DrawSeals(const ItemRecord& item, const Talos::Graphics::IDeviceTexture& skin,
                                   float x, float y, const DrawColor& colour) const {
    const Talos::FontLib::CBmpFont* glyphs = screen_.GetFont(0);
    if (glyphs == nullptr) {
        return;
    }
    const ItemEntryCanvas canvas{screen_.GetSprites(), skin, {glyphs, 1}};
    for (int i = 0; i < ItemRecord::kSealRoom; ++i) {
        // Seal 12 falls in column 2 of row 1, so it is drawn at x + 20 + 84 and y + 56 + 42.
        DrawSealIcon(canvas, item.seals[static_cast<std::size_t>(i)],
                     x + kSealsX + kSealAdvance * (i % kSealsPerRow),
                     y + kSealsY + kSealAdvance * static_cast<float>(i / kSealsPerRow), colour);
    }
}

void CResultSummaryMenu::DrawPartners(float time) const {
    const float shown = Shown(kPartnerPanel, time);
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(1);
    if (shown <= 0 || font == nullptr) {
        return;
    }
    const int partners = static_cast<int>(record_->partners.size());
    const int standing =
        static_cast<int>(std::count_if(record_->partners.begin(), record_->partners.end(),
                                       [](const MemberSummary& p) { return p.hitPoints > 0; }));
    const int joined = record_->partnersJoined;
    const result_layout::Piece& plate = result_layout::kPieces[result_layout::kPartnerPlate];
    const float y = Rise(shown);
    screen_.GetSprites().SetColor(White(shown));
    if (const Talos::Graphics::TextureRef sheet = screen_.TryGetImage(result_layout::kSheetSlot)) {
        DrawPiece(screen_.GetSprites(), *sheet, plate, 0, y);
    }
    const float top = plate.y + (plate.Bottom() - plate.y - static_cast<float>(font->GetLineHeight())) / 2;
    // Standing and total, then in brackets those from the start and those who joined on the way:
    // five partners, four standing and two joined, read 4/5 (3/2).
    DrawCentred(*font, Format("%lld/%lld (%lld/%lld)", standing, partners, partners - joined, joined),
                plate.x, plate.Right() - plate.x, top + y, White(shown));
}

void CResultSummaryMenu::DrawGuide(float time) const {
    const float shown = Shown(kGuide, time);
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(1);
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (shown <= 0 || font == nullptr) {
        return;
    }
    const float y = Rise(shown);
    screen_.GetSprites().SetColor(White(shown));
    if (const Talos::Graphics::TextureRef sheet = screen_.TryGetImage(result_layout::kSheetSlot)) {
        DrawPiece(screen_.GetSprites(), *sheet, result_layout::kPieces[result_layout::kGuideStrip], 0, y);
    }
    for (const GuideItem& item : kGuideItems) {
        if ((options_ & item.option) == 0) {
            continue;
        }
        const float top = kGuideKeyTop + y;
        // Without the skin the labels are still drawn, only without their key pictures.
        if (skin != nullptr) {
            screen_.GetSprites().SetColor(White(shown));
            screen_.GetSprites().DrawTexture(*skin, {item.x, top, item.x + 32, top + 32},
                                             result_layout::kPieces[item.key].source);
        }
        font->DrawText(item.label, item.x + kGuideLabelOffset, top + 4, White(shown), UINT32_MAX, 2, 0);
    }
}

void CResultSummaryMenu::DrawTitle(float time) const {
    using namespace result_layout;
    const Talos::Graphics::TextureRef sheet = screen_.TryGetImage(kSheetSlot);
    if (sheet == nullptr) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    for (int part = 0; part < 4; ++part) {
        const float start = kTitlePartStarts[part];
        // The drop's progress also serves as the part's opacity, so a part becomes solid as it
        // lands.
        const float dropped = Shown({start, start + kTitleDropSeconds}, time);
        if (dropped <= 0) {
            continue;
        }
        // Runs from 2 down to 1; a part 121 wide is drawn 181.5 wide halfway through the
        // shrinking.
        const float scale = 2 - Shown({start, start + kTitleShrinkSeconds}, time);
        const Piece& piece = kPieces[kTitleParts + part];
        const float width = (piece.Right() - piece.x) * scale;
        const float height = (piece.Bottom() - piece.y) * scale;
        // Size and offset are applied around the centre, so the part shrinks in place instead of
        // drifting towards its left top corner.
        const float centreX = (piece.x + piece.Right()) / 2;
        const float centreY = (piece.y + piece.Bottom()) / 2 + DropOffset(dropped);
        sprites.SetColor(White(dropped));
        sprites.DrawTexture(*sheet, TitleToScreen(centreX - width / 2, centreY - height / 2, width, height),
                            piece.source);
    }
    const float plate = Shown(kTitlePlate, time);
    if (plate <= 0) {
        return;
    }
    sprites.SetColor(White(plate));
    for (const int row : {kTitleLeftPlate, kTitleRightPlate}) {
        const Piece& piece = kPieces[row];
        sprites.DrawTexture(
            *sheet,
            TitleToScreen(piece.x, piece.y + Rise(plate), piece.Right() - piece.x, piece.Bottom() - piece.y),
            piece.source);
    }
}

void CResultSummaryMenu::DrawFaces(float time) const {
    const float shown = Shown(kFacesRow, time);
    const Talos::Graphics::TextureRef faces = screen_.TryGetImage(kFaceSlot);
    if (shown <= 0 || faces == nullptr) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    const float rise = Rise(shown);
    const int count = std::min<int>(static_cast<int>(record_->partners.size()), kMostFaces);
    for (int i = 0; i < count; ++i) {
        const MemberSummary& partner = record_->partners[static_cast<std::size_t>(i)];
        const std::optional<Talos::Graphics::TaRect> cell = FacecutStrip::FaceRectOfType(partner.actorType);
        if (!cell) {
            // A type without a face leaves a gap, since the place comes from the index and the
            // others do not move up.
            continue;
        }
        const bool fallen = partner.hitPoints == 0;
        // A fallen partner's face is cut from further right on the sheet and is also tinted.
        const float shift = fallen ? FacecutStrip::kHurtOffset : 0;
        const float x = kFacesLeft + kFaceAdvance * static_cast<float>(i);
        DrawColor colour = fallen ? kFallenColour : White(1);
        // Set after the choice, because both colours come with an opacity of 1 and would otherwise
        // ignore the fade.
        colour.a = shown;
        sprites.SetColor(colour);
        // Only the top 64 pixels of the cell are taken, which leaves the head, with its lower edge
        // on the badge.
        sprites.DrawTexture(*faces, {x, kBadgeTop - kHeadHeight + rise, x + kFaceAdvance, kBadgeTop + rise},
                            {cell->left + shift, cell->top, cell->right + shift, cell->top + kHeadHeight});
        if (const std::optional<Talos::Graphics::TaRect> badge =
                FacecutStrip::TacticIconRect(partner.tactic)) {
            // Back to white, so that the badge of a fallen partner is not tinted.
            sprites.SetColor(White(shown));
            sprites.DrawTexture(
                *faces, {x + 1, kBadgeTop + rise, x + 1 + kBadgeWidth, kBadgeTop + kBadgeHeight + rise},
                *badge);
        }
    }
}

void CResultSummaryMenu::DrawPlayerPicture(int actorType, float rise) const {
    using namespace result_layout;
    const auto* picture = std::find_if(std::begin(kPlayerPictures), std::end(kPlayerPictures),
                                       [actorType](const PlayerPicture& p) { return p.type == actorType; });
    // A character without an entry in the table gets no picture, and the rest of the panel is
    // drawn as usual.
    if (picture == std::end(kPlayerPictures)) {
        return;
    }
    const Talos::Graphics::TextureRef image = screen_.TryGetImage(picture->slot);
    if (image == nullptr) {
        return;
    }
    // Only the place of this row is used; the cut comes from the table entry.
    const Piece& place = kPieces[kPlayerPicture];
    DrawSourceAt(
        screen_.GetSprites(), *image,
        {picture->left, picture->top, picture->left + kPlayerPictureSide, picture->top + kPlayerPictureSide},
        place.x, place.y + rise);
}
