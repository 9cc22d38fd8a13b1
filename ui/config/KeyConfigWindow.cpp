/*
 * Runs a small state machine whose page decides who handles input and what is drawn. On the
 * selection page Update moves the cursor and Decide enters a capture page or puts up a reset
 * question. Capture then takes one code at a time and Bind writes it into the settings in memory,
 * while Tick polls the question's dialog. Both routes end in ReturnToSelection, and SaveAndApply
 * runs once the bindings are complete or the reset is confirmed. The cursor is shared: it is a
 * menu row on the selection page and a position in kBindingOrder during capture.
 */
#include "ui/config/KeyConfigWindow.h"

#include <vector>

#include "text/KeyNameTable.h"
#include "ui/config/ConfigLayout.h"
#include "ui/draw/WindowFrame.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuButtons.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr int kDecideSe = 0;
constexpr int kCursorSe = 2;
constexpr int kRefusedSe = 3;
constexpr int kSelectionGuide = 2;
constexpr int kKeyboardGuide = 7;
constexpr int kPadGuide = 8;
constexpr int kRowCount = 4;
constexpr int kYes = 1;
constexpr int kNo = 2;

constexpr const char* kRows[kRowCount] = {"キーボードのボタン設定をする", "ゲームパッドのボタン設定をする",
                                          "キーボードのボタン設定をリセットする",
                                          "ゲームパッドのボタン設定をリセットする"};

struct Point {
    float x;
    float y;
};
// Indexed by screen position, not by button: position p shows button kBindingOrder[p], so position
// 1 at (36, 355) shows button 3. The order must stay in step with kBindingOrder and kValueBoxes.
constexpr Point kSlotFrames[GameSetting::kButtonCount] = {
    {36, 273},  {36, 355},   {36, 437},   {36, 519},   {142, 156},  {389, 156}, {666, 156},
    {913, 156}, {1015, 273}, {1015, 355}, {1015, 437}, {1015, 519}, {389, 597}, {666, 597}};
// Each box lies 80 right of and 12 below its slot frame, for example (36, 273) gives (116, 285).
// Moving a frame means moving its box too.
constexpr Point kValueBoxes[GameSetting::kButtonCount] = {
    {116, 285}, {116, 367},  {116, 449},  {116, 531},  {222, 168},  {469, 168}, {746, 168},
    {993, 168}, {1095, 285}, {1095, 367}, {1095, 449}, {1095, 531}, {469, 609}, {746, 609}};
constexpr float kFrameWidth = 236;
constexpr float kFrameHeight = 71;
constexpr float kValueWidth = 129;
constexpr float kValueHeight = 46;

constexpr DrawColor kFrameColour{0.1f, 0.14f, 0.3f, 0.9f};
constexpr DrawColor kValueColour{0.85f, 0.88f, 0.95f, 1.0f};
constexpr DrawColor kInk{0.08f, 0.08f, 0.12f, 1.0f};
constexpr DrawColor kGreyed{0.45f, 0.45f, 0.45f, 1.0f};

// Rows 1 and 3 need a pad; Decide refuses them and DrawSelection greys them when none was counted.
bool IsPadRow(int row) {
    return row == 1 || row == 3;
}

void DrawCentred(const Talos::FontLib::CBmpFont& font, const std::string& text, float left, float top,
                 float width, float height, const DrawColor& colour) {
    const float x = left + (width - static_cast<float>(font.GetTextWidth(text, 0))) / 2;
    const float y = top + (height - static_cast<float>(font.GetLineHeight())) / 2;
    font.DrawText(text, x, y, colour, UINT32_MAX, 0, 0);
}

}  // namespace

// The names are looked up by code - 128, so 130 gives index 2, "↓". The range test comes first and
// keeps the index within the six names.
std::string KeyConfigWindow::GetPadCodeName(int code) {
    static const char* const kNames[] = {"↑", "→", "↓", "←", "-ZAxis", "+ZAxis"};
    return code >= 128 && code <= 133 ? kNames[code - 128] : std::to_string(code);
}

// The pad count is read only here, so the pad rows keep their state until the page is opened
// again.
void KeyConfigWindow::Open() {
    cursor_ = 0;
    page_ = kSelection;
    padCount_ = services_.GetGamePadCount();
    Screen().ShowGuideSet(kSelectionGuide);
}

int KeyConfigWindow::Update(float dt) {
    if (page_ == kKeyboard || page_ == kPad) {
        Capture(dt);
        return 1;
    }
    if (page_ != kSelection) {
        return 1;
    }
    auto& keys = Screen().GetKeys();
    if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
        // Up adds kRowCount - 1 instead of subtracting 1, which keeps the value from going
        // negative: from row 0 it gives 3 % 4 = 3. Up wins if both buttons repeat.
        cursor_ = (cursor_ + (keys.IsRepeated(MenuButton::kUp) ? kRowCount - 1 : 1)) % kRowCount;
        Screen().PlaySe(kCursorSe);
    } else if (keys.IsPressed(MenuButton::kDecide)) {
        Decide();
    }
    return -1;
}

void KeyConfigWindow::Decide() {
    // The refusal comes before any state changes, so the page, cursor and header stay as they are.
    if (IsPadRow(cursor_) && padCount_ == 0) {
        Screen().PlaySe(kRefusedSe);
        return;
    }
    switch (cursor_) {
        case 0:
            Enter(kKeyboard, kKeyboardGuide);
            break;
        case 1:
            Enter(kPad, kPadGuide);
            break;
        case 2:
            Ask(kAskKeyboardReset, "キーボードの設定をリセットしますか？");
            break;
        default:
            Ask(kAskPadReset, "ゲームパッドの設定をリセットしますか？");
            break;
    }
    // From here the cursor counts binding positions, so it has to start at 0 whichever row was
    // chosen. ReturnToSelection puts the row back later.
    cursor_ = 0;
    captureDelay_ = 0;
    Screen().GetKeys().IgnoreUntilReleased();
    Screen().PlaySe(kDecideSe);
    showHeader_(false);
}

void KeyConfigWindow::Enter(Page page, int guideSet) {
    page_ = page;
    Screen().ShowGuideSet(guideSet);
}

// Only puts the question up; the answer is picked up by Tick, which recognises the question by the
// page set here.
void KeyConfigWindow::Ask(Page page, const char* question) {
    page_ = page;
    manager_.ShowMessage(question, DialogWindow::kYesNo, false);
}

void KeyConfigWindow::Capture(float dt) {
    // After a capture, polling pauses for kCaptureDelay so that one held press does not fill
    // several buttons. The call that uses up the delay returns as well, and polling resumes with
    // the next one.
    if (captureDelay_ > 0) {
        captureDelay_ -= dt;
        return;
    }
    const int code = page_ == kKeyboard ? services_.FirstPressedKey() : services_.FirstPressedPadButton();
    if (code < 0) {
        return;
    }
    // Bind reads the cursor to find its button, so it must run before the increment.
    Bind(code);
    ++cursor_;
    captureDelay_ = kCaptureDelay;
    Screen().PlaySe(kDecideSe);
    if (cursor_ < GameSetting::kButtonCount) {
        return;
    }
    if (manager_.GetMessageWindow().IsShown()) {
        manager_.CloseMessage();
    }
    // The row is worked out from the capture page before ReturnToSelection overwrites it. Saving
    // waits for the last button, so the file is written once for the whole sequence.
    ReturnToSelection(page_ == kKeyboard ? 0 : 1);
    SaveAndApply();
}

void KeyConfigWindow::Bind(int code) {
    std::vector<std::int32_t>& bindings =
        page_ == kKeyboard ? services_.GetSettings().keyBindings : services_.GetSettings().padBindings;
    const int button = kBindingOrder[cursor_];
    // The old code is handed over before it is overwritten below. If button 0 has 30 and button 3
    // has 31, binding 31 to button 0 leaves button 3 with 30. Binding a button to the code it
    // already has changes nothing.
    for (std::int32_t& other : bindings) {
        if (other == code) {
            other = bindings[button];
        }
    }
    bindings[button] = code;
}

void KeyConfigWindow::ReturnToSelection(int row) {
    cursor_ = row;
    page_ = kSelection;
    Screen().ShowGuideSet(kSelectionGuide);
    showHeader_(true);
}

void KeyConfigWindow::SaveAndApply() {
    services_.GetSettings().Save();
    services_.ApplySettings(IConfigServices::kApplyKeyBindings);
}

void KeyConfigWindow::Tick(float dt) {
    (void)dt;
    if (page_ != kAskKeyboardReset && page_ != kAskPadReset) {
        return;
    }
    const int answer = manager_.GetMessageWindow().GetResult();
    // Any other result means the question is still unanswered, so the page keeps waiting.
    if (answer != kYes && answer != kNo) {
        return;
    }
    // Remembered now because ReturnToSelection needs the row, 2 or 3, after the dialog is closed.
    // Answering no takes the same way back without touching the settings.
    const bool keyboard = page_ == kAskKeyboardReset;
    if (answer == kYes) {
        if (keyboard) {
            services_.GetSettings().ResetKeyBindings();
        } else {
            services_.GetSettings().ResetPadBindings();
        }
        SaveAndApply();
    }
    manager_.CloseMessage();
    ReturnToSelection(keyboard ? 2 : 3);
}

void KeyConfigWindow::Draw() {
    Screen().GetSprites().ResetStates();
    if (page_ == kSelection) {
        DrawSelection();
    } else {
        // The reset questions are drawn over the bindings they are about, not over the selection
        // rows.
        DrawBindings();
    }
    Screen().GetSprites().ResetStates();
}

void KeyConfigWindow::DrawSelection() const {
    auto& sprites = Screen().GetSprites();
    if (const Talos::Graphics::TextureRef skin = Screen().TryGetWindowSkin()) {
        DrawWindowFrame(sprites, *skin, 228, 148, 829, 301);
    }
    const Talos::FontLib::CBmpFont* font = Screen().GetFont(0);
    for (int row = 0; row < kRowCount; ++row) {
        const float top = 177 + 66 * static_cast<float>(row);
        DrawColor frame = row == cursor_ ? config_layout::kSelectionTint : kFrameColour;
        frame.a = row == cursor_ ? 0.45f : frame.a;
        sprites.FillRect(frame, {263, top, 1014, top + 46});
        if (font != nullptr) {
            const bool greyed = IsPadRow(row) && padCount_ == 0;
            DrawCentred(*font, kRows[row], 240, top, 803, 46, greyed ? kGreyed : Talos::Graphics::kWhite);
        }
    }
}

void KeyConfigWindow::DrawBindings() const {
    auto& sprites = Screen().GetSprites();
    if (const Talos::Graphics::TextureRef sheet = Screen().TryGetImage(config_layout::kSheetSlot)) {
        sprites.SetColor(Talos::Graphics::kWhite);
        sprites.DrawTexture(*sheet, {269, 225, 1021, 597}, config_layout::kControllerPicture);
    }
    const Talos::FontLib::CBmpFont* font = Screen().GetFont(0);
    const GameSetting& settings = services_.GetSettings();
    const bool pad = page_ == kPad || page_ == kAskPadReset;
    for (int position = 0; position < GameSetting::kButtonCount; ++position) {
        const Point frame = kSlotFrames[position];
        const Point value = kValueBoxes[position];
        sprites.FillRect(kFrameColour, {frame.x, frame.y, frame.x + kFrameWidth, frame.y + kFrameHeight});
        // The cursor is 0 during a reset question too, so the page is tested to keep the first box
        // from being highlighted there.
        const bool capturing = position == cursor_ && (page_ == kKeyboard || page_ == kPad);
        sprites.FillRect(capturing ? config_layout::kSelectionTint : kValueColour,
                         {value.x, value.y, value.x + kValueWidth, value.y + kValueHeight});
        if (font == nullptr) {
            continue;
        }
        const int button = kBindingOrder[position];
        const int code = pad ? settings.padBindings[button] : settings.keyBindings[button];
        DrawCentred(*font, std::to_string(position + 1), frame.x + 44, value.y, 32, kValueHeight,
                    Talos::Graphics::kWhite);
        DrawCentred(*font, pad ? GetPadCodeName(code) : GetKeyName(code), value.x, value.y, kValueWidth,
                    kValueHeight, kInk);
    }
}
