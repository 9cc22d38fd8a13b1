/*
 * Moves money between the wallet and the offering box's balance, both held in the run's progress.
 * Open shows a two-way choice, UpdateChoice turns the pick into an entry step, and UpdateEntry
 * edits an amount that Commit transfers. The current step decides both the direction of the
 * transfer and what is drawn, and the refusal steps keep the direction of the entry they came
 * from. Amounts on screen are read from the progress at each draw, so a transfer shows without any
 * further call.
 */
#include "ui/flow/CashBoxMenu.h"

#include <algorithm>

#include "ui/draw/ColourMath.h"
#include "ui/draw/Digits.h"
#include "ui/draw/WindowFrame.h"
#include "ui/flow/TerminalDrawing.h"
#include "ui/menu/MenuButtons.h"

using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::kWhite;

namespace {

constexpr int kDecideSe = 0;
constexpr int kCancelSe = 1;
constexpr int kCursorSe = 2;
constexpr int kRefusedSe = 3;
constexpr int kMoneyMovedSe = 32;
constexpr int kChoiceSe = 216;

constexpr int kChoiceGuide = 10;
constexpr int kEntryGuide = 6;

// Image slots of the dungeon screen: the status texture holds the amount digits, the arrow texture
// the digit cursor's arrows.
constexpr int kStatusSlot = 3;
constexpr int kArrowSlot = 5;
constexpr int kLabelFont = 1;

constexpr float kPi = 3.14159265f;
constexpr DrawColor kFieldColour{0.945f, 0.996f, 0.306f, 1};

// Clamping before the subtraction keeps the unsigned result from wrapping: a holding of
// 1,200,000,000 leaves room 0, not a huge number. The result is at most 999,999,999 and so fits a
// signed 32-bit value.
std::int32_t Room(std::uint32_t held) {
    return static_cast<std::int32_t>(CashBoxMenu::kLimit - std::min(held, CashBoxMenu::kLimit));
}

std::int32_t Held(std::uint32_t held) {
    return static_cast<std::int32_t>(std::min(held, CashBoxMenu::kLimit));
}

}  // namespace

CashBoxMenu::CashBoxMenu(IMenuScreen& screen, ITerminalRun& run) : screen_(screen), run_(run) {
    choices_.SetFlag(ChoiceBox::kNarrow, true);
}

// Starts at the choice with deposit selected, whatever step the menu was left in. The amount is
// not cleared here because EnterAmount does that before any entry step. The status panel hidden
// here is shown again by Close, so the two calls belong together.
void CashBoxMenu::Open(int argument) {
    Menu::Open(argument);
    argument_ = argument;
    step_ = Step::kChooseAction;
    cursor_ = 0;
    choices_.Clear();
    choices_.SetImage(run_.GetWindowSkinImage());
    choices_.AddChoice("あずける");
    choices_.AddChoice("ひきだす");
    choices_.SetCursor(0);
    choices_.SetFlag(ChoiceBox::kHidden, false);
    screen_.ShowGuideSet(kChoiceGuide);
    screen_.GetKeys().IgnoreUntilReleased();
    run_.SetStatusPanelHidden(true);
}

void CashBoxMenu::Close() {
    Menu::Close();
    screen_.SlideGuideBarOut();
    run_.SetStatusPanelHidden(false);
}

// Update ignores its time step, so the choice box advances only through this call. UpdateChoice
// waits on the box's decision and therefore relies on it.
bool CashBoxMenu::UpdateTransition(float dt) {
    choices_.Tick(dt);
    return Menu::UpdateTransition(dt);
}

int CashBoxMenu::Update(float dt) {
    (void)dt;
    switch (step_) {
        case Step::kChooseAction:
            return UpdateChoice();
        case Step::kBoxFull:
            UpdateRefusal(Step::kEnterDeposit);
            return MenuResult::kStay;
        case Step::kWalletFull:
            UpdateRefusal(Step::kEnterWithdrawal);
            return MenuResult::kStay;
        default:
            return UpdateEntry();
    }
}

int CashBoxMenu::UpdateChoice() {
    auto& keys = screen_.GetKeys();
    // Once the choice is marked decided, the keys are no longer read, so cursor_ cannot change
    // between the decision and the step chosen from it.
    if ((choices_.GetFlags() & ChoiceBox::kDecided) == 0) {
        if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
            // With just two choices, Up and Down do the same thing: 1 - 0 is 1 and 1 - 1 is 0.
            cursor_ = 1 - cursor_;
            choices_.SetCursor(cursor_);
            screen_.PlaySe(kCursorSe);
        } else if (keys.IsPressed(MenuButton::kDecide)) {
            choices_.Decide();
            screen_.PlaySe(kChoiceSe);
        } else if (keys.IsPressed(MenuButton::kCancel)) {
            screen_.PlaySe(kCancelSe);
            return MenuResult::kCloseAll;
        }
        return MenuResult::kStay;
    }
    if (choices_.IsDecided()) {
        choices_.SetFlag(ChoiceBox::kHidden, true);
        EnterAmount(cursor_ == 0 ? Step::kEnterDeposit : Step::kEnterWithdrawal);
    }
    return MenuResult::kStay;
}

void CashBoxMenu::EnterAmount(Step step) {
    // The step must be set before MovableAmount is called, since IsDeposit reads it to tell the
    // giving side from the receiving one.
    step_ = step;
    amount_ = 0;
    screen_.ShowGuideSet(kEntryGuide);
    entry_.Reset(MovableAmount());
}

// Takes the smaller of what the giver holds and what the taker can still accept. Depositing from a
// wallet of 5,000 into a balance of 999,998,000 allows 1,999, the room left in the box.
std::int32_t CashBoxMenu::MovableAmount() const {
    const GameData::Head& head = run_.GetProgress().head;
    return IsDeposit() ? std::min(Held(head.money), Room(head.deposit))
                       : std::min(Held(head.deposit), Room(head.money));
}

int CashBoxMenu::UpdateEntry() {
    auto& keys = screen_.GetKeys();
    if (keys.IsRepeated(MenuButton::kLeft) || keys.IsRepeated(MenuButton::kRight)) {
        // Digits are numbered from the right, as DrawDigitCursor places them, so Left moves to a
        // higher digit number.
        if (entry_.MoveCursor(keys.IsRepeated(MenuButton::kLeft) ? 1 : -1)) {
            screen_.PlaySe(kCursorSe);
        }
    } else if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
        if (entry_.AddToDigit(keys.IsRepeated(MenuButton::kUp) ? 1 : -1)) {
            // amount_ follows the field only when a digit really changed; a refused change leaves
            // the last accepted amount in place.
            amount_ = entry_.GetValue();
            screen_.PlaySe(kCursorSe);
        } else {
            screen_.PlaySe(kRefusedSe);
        }
    } else if (keys.IsPressed(MenuButton::kDecide) && amount_ > 0) {
        Commit();
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(kCancelSe);
        screen_.ShowGuideSet(kChoiceGuide);
        // Cancel leaves the whole menu from here instead of going back to the choice between
        // deposit and withdrawal.
        return MenuResult::kCloseAll;
    }
    return MenuResult::kStay;
}

void CashBoxMenu::Commit() {
    GameData::Head& head = run_.GetProgress().head;
    // References into the progress let one transfer serve both directions, and the writes below
    // change the stored balances directly.
    std::uint32_t& giver = IsDeposit() ? head.money : head.deposit;
    std::uint32_t& taker = IsDeposit() ? head.deposit : head.money;
    // This test must come before the subtraction below: with the taker above the limit, kLimit -
    // taker would wrap to a large unsigned number.
    if (taker >= kLimit) {
        step_ = IsDeposit() ? Step::kBoxFull : Step::kWalletFull;
        screen_.PlaySe(kRefusedSe);
        screen_.SlideGuideBarOut();
        return;
    }
    // The amount is bounded again by the live balances, so the giver cannot drop below 0 nor the
    // taker pass the limit. Moving 1,500 from a wallet of 5,000 into a balance of 999,998,000
    // leaves 3,500 and 999,999,500.
    const std::uint32_t moved = std::min({static_cast<std::uint32_t>(amount_), giver, kLimit - taker});
    giver -= moved;
    taker += moved;
    screen_.PlaySe(kMoneyMovedSe);
    amount_ = 0;
    // Comes after the transfer because the new maximum depends on the changed balances; in that
    // example it is 499.
    entry_.Reset(MovableAmount());
}

// Goes back to the entry without resetting the field or the amount. The entry guide has to be
// shown again because Commit slid the guide bar out.
void CashBoxMenu::UpdateRefusal(Step back) {
    if (screen_.GetKeys().IsPressed(MenuButton::kDecide)) {
        step_ = back;
        screen_.PlaySe(kDecideSe);
        screen_.ShowGuideSet(kEntryGuide);
    }
}

void CashBoxMenu::Draw() {
    const CBmpFont* font = screen_.GetFont(0);
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    // Font and skin are required for every step, so nothing is drawn without both. A missing
    // status texture merely leaves out the digits.
    if (font == nullptr || skin == nullptr) {
        return;
    }
    ISpriteSink& sink = screen_.GetSprites();
    sink.ResetStates();
    const DrawColor white = WithAlpha(kWhite, openRatio_);
    sink.SetColor(white);
    DrawNineSliceFrame(kWindowFrameInner, sink, *skin, 1060, 30, 184, 44);
    const Talos::Graphics::TextureRef status = screen_.TryGetImage(kStatusSlot);
    if (status != nullptr) {
        sink.SetColor(white);
        DrawDigits(run_.GetProgress().head.money, kAmountDigitRects, sink, *status, 1220, 41, 14);
    }
    switch (step_) {
        case Step::kChooseAction:
            choices_.Draw(sink, *font);
            break;
        case Step::kBoxFull:
        case Step::kWalletFull:
            DrawRefusal(sink, *skin, *font);
            break;
        default:
            DrawEntry(sink, *skin, *font);
            break;
    }
    sink.ResetStates();
}

void CashBoxMenu::DrawPanel(ISpriteSink& sink, const IDeviceTexture& skin, const CBmpFont& font) const {
    const DrawColor white = WithAlpha(kWhite, openRatio_);
    sink.SetColor(white);
    DrawWindowFrame(sink, skin, 270, 100, 740, 390);
    DrawNineSliceFrame(kWindowFrameInner, sink, skin, 270, 230, 740, 210);
    // IsDeposit also holds for the box-full step, so the title stays the same when a refusal
    // replaces the entry.
    const char* title = IsDeposit() ? "あずける(お賽銭)" : "ひきだす(お賽銭)";
    font.DrawText(title, 520, 120, white, CBmpFont::kNoBound, 0, 0);
}

void CashBoxMenu::DrawEntry(ISpriteSink& sink, const IDeviceTexture& skin, const CBmpFont& font) const {
    DrawPanel(sink, skin, font);
    const DrawColor white = WithAlpha(kWhite, openRatio_);
    const bool deposit = IsDeposit();
    font.DrawText("現在", 517, 250, white, CBmpFont::kNoBound, 0, 0);
    font.DrawText("円", 763, 250, white, CBmpFont::kNoBound, 0, 0);
    font.DrawText(deposit ? "いくらあずけますか？" : "いくらひきだしますか？", 492, 298, white,
                  CBmpFont::kNoBound, 0, 0);
    // The field is filled before the amount digits so that they lie on top of it.
    sink.FillRect(WithAlpha(kFieldColour, openRatio_), {568, 361, 728, 406});
    if (const Talos::Graphics::TextureRef status = screen_.TryGetImage(kStatusSlot)) {
        sink.SetColor(white);
        DrawDigits(run_.GetProgress().head.deposit, kAmountDigitRects, sink, *status, 742, 260, 14);
        DrawAmountDigits(amount_, sink, *status);
    }
    DrawDigitCursor(sink);
    if (const CBmpFont* labels = screen_.GetFont(kLabelFont)) {
        DrawKeyCaption(sink, skin, *labels, TerminalKey::kDecide, deposit ? "あずける" : "ひきだす", 534, 443,
                       openRatio_);
        DrawKeyCaption(sink, skin, *labels, TerminalKey::kCancel, "キャンセル", 722, 443, openRatio_);
    }
}

void CashBoxMenu::DrawDigitCursor(ISpriteSink& sink) const {
    const Talos::Graphics::TextureRef arrows = screen_.TryGetImage(kArrowSlot);
    if (arrows == nullptr) {
        return;
    }
    // Digits are 15 pixels apart counted from the right: digit 0 puts the cursor at 702 and digit
    // 8 at 582, inside the field from 568 to 728.
    const float x = 702 - 15 * static_cast<float>(entry_.GetSelected());
    sink.SetColor(WithAlpha(kWhite, openRatio_));
    // Both arrows use the same picture, turned by angles half a turn apart so that they point
    // opposite ways, one at the field's upper edge and one just below it.
    sink.DrawTextureRotated(*arrows, {x - 0.5f, 347, x + 15.5f, 363}, {0, 0, 32, 32}, 3 * kPi / 2);
    sink.DrawTextureRotated(*arrows, {x - 0.5f, 407, x + 15.5f, 423}, {0, 0, 32, 32}, kPi / 2);
}

void CashBoxMenu::DrawRefusal(ISpriteSink& sink, const IDeviceTexture& skin, const CBmpFont& font) const {
    DrawPanel(sink, skin, font);
    const DrawColor white = WithAlpha(kWhite, openRatio_);
    if (IsDeposit()) {
        font.DrawText("これ以上はあずけることができません", 375, 340, white, CBmpFont::kNoBound, 0, 0);
    } else {
        font.DrawText("所持でいる限界数を超えています", 440, 340, white, CBmpFont::kNoBound, 0, 0);
    }
    if (const CBmpFont* labels = screen_.GetFont(kLabelFont)) {
        DrawKeyCaption(sink, skin, *labels, TerminalKey::kDecide, "けってい", 920, 443, openRatio_);
    }
}
