/*
 * Asks a question in a centred box and keeps the answer until the owner closes it. Show splits and
 * measures the text, Update stores the pressed button as the result, and Draw works the layout out
 * afresh from the measured width and line count. One table row per kind supplies both the buttons
 * drawn and the buttons read, so the two cannot drift apart. The owner must take the result before
 * Close, which resets it.
 */
#include "ui/menu/DialogWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "talos/Utility/ShiftJis.h"
#include "ui/draw/WindowFrame.h"
#include "ui/menu/MenuButtons.h"

using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::TaRect;

namespace {

struct ButtonFace {
    int icon;
    const char* label;
};

struct ButtonKind {
    int count;
    ButtonFace buttons[2];
    int yesButton;  // the virtual button that answers 1
    int noButton;   // the one that answers 2, -1 for none
};

constexpr int kMenuButton = 4;

// Indexed by the kind constants of the header, so the rows must keep their order. A second face
// without a label is never measured or drawn, because count stops the loops before it.
const ButtonKind kButtonKinds[] = {
    {2, {{0, "はい"}, {1, "いいえ"}}, MenuButton::kDecide, MenuButton::kCancel},
    {1, {{0, "はい"}, {0, nullptr}}, MenuButton::kDecide, -1},
    {2, {{3, "はい"}, {1, "いいえ"}}, kMenuButton, MenuButton::kCancel},
};

// The window skin's key icons, 32 x 32.
constexpr TaRect kKeyIcons[] = {
    {96, 128, 128, 160},
    {0, 128, 32, 160},
    {32, 128, 64, 160},
    {64, 128, 96, 160},
};

constexpr float kScreenWidth = 1280;
constexpr float kScreenHeight = 720;
constexpr float kIconSize = 32;
constexpr int kTextSpacing = 2;
constexpr std::uint32_t kWholeText = UINT32_MAX;

// Centres a span on the screen, halves rounded up.
float CentredStart(float screen, float size) {
    // A box 429 wide gives 425.5 and starts at 426, so frames land on whole pixels.
    return std::floor((screen - size) / 2 + 0.5f);
}

const ButtonKind& KindOf(int kind) {
    return kind >= 0 && kind < 3 ? kButtonKinds[kind] : kButtonKinds[0];
}

// The width a button takes in the row: icon, gap, label, gap.
float ButtonWidth(const Talos::FontLib::CBmpFont& font, const ButtonFace& face) {
    return kIconSize + 6 + static_cast<float>(font.GetTextWidth(face.label, 0)) + kIconSize;
}

}  // namespace

void DialogWindow::Show(std::string_view text, int kind, bool sound) {
    shown_ = true;
    kind_ = kind >= 0 && kind < 3 ? kind : kYesNo;
    sound_ = sound;
    result_ = 0;
    lineCount_ = 0;
    widest_ = 0;
    // The body runs at least once, so an empty text still makes one empty line, and "a\nb\n" makes
    // three. A line feed cannot be the second byte of a Shift-JIS character, so the plain byte
    // search is enough.
    while (lineCount_ < kMaxLines) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        lines_[lineCount_] =
            std::string(line.substr(0, Talos::Utility::SjisPrefixLength(line, kMaxLineBytes)));
        if (const auto* font = Screen().GetFont(0)) {
            widest_ = std::max(widest_, static_cast<int>(font->GetTextWidth(lines_[lineCount_], 0)));
        }
        ++lineCount_;
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    // No kind asks for a guide set of its own: the bar slides out while the window is open.
    replacedGuideSet_ = Screen().GetGuideSet();
    // The set has to be read before the bar is sent out, since Close asks for it again.
    Screen().SlideGuideBarOut();
}

int DialogWindow::Update(float dt) {
    (void)dt;
    // An answer is taken once; the frame that takes it still returns -1, and later frames return 0
    // until Show or Close resets the result.
    if (result_ != 0) {
        return 0;
    }
    const ButtonKind& kind = KindOf(kind_);
    auto& keys = Screen().GetKeys();
    if (keys.IsPressed(kind.yesButton)) {
        result_ = 1;
    } else if (kind.noButton >= 0 && keys.IsPressed(kind.noButton)) {
        // The sign test keeps -1 from being looked up as a button. If both buttons go down in one
        // frame, yes wins.
        result_ = 2;
    } else {
        return -1;
    }
    if (sound_) {
        Screen().PlaySe(result_ == 1 ? 0 : 1);
    }
    keys.IgnoreUntilReleased();
    return -1;
}

void DialogWindow::Close() {
    shown_ = false;
    result_ = 0;
    if (replacedGuideSet_ >= 0) {
        Screen().ShowGuideSet(replacedGuideSet_);
    }
}

DialogWindow::Layout DialogWindow::ComputeLayout(int lineHeight) const {
    const float w = static_cast<float>(widest_ + 128);
    const float h = static_cast<float>(lineHeight * lineCount_ + 136);
    return {CentredStart(kScreenWidth, w), CentredStart(kScreenHeight, h), w, h};
}

void DialogWindow::Draw() {
    const auto* font = Screen().GetFont(0);
    if (!shown_ || font == nullptr) {
        return;
    }
    const Layout box = ComputeLayout(font->GetLineHeight());
    const Talos::Graphics::TextureRef skin = Screen().TryGetWindowSkin();
    auto& sprites = Screen().GetSprites();
    sprites.ResetStates();
    // Without the skin only the frame and icons are left out; the text and labels still appear.
    if (skin != nullptr) {
        DrawWindowFrame(sprites, *skin, box.x, box.y, box.w, box.h);
    }
    DrawLines(*font, box);
    DrawButtons(*font, box, skin.get());
}

void DialogWindow::DrawLines(const Talos::FontLib::CBmpFont& font, const Layout& box) const {
    const int lineHeight = font.GetLineHeight();
    for (int i = 0; i < lineCount_; ++i) {
        const float width = static_cast<float>(font.GetTextWidth(lines_[i], 0));
        const float left = CentredStart(kScreenWidth, width) - 12;
        const float top = box.y + 32 + static_cast<float>(i * lineHeight);
        font.DrawText(lines_[i], left, top, Talos::Graphics::kWhite, kWholeText, kTextSpacing, 0);
    }
}

void DialogWindow::DrawButtons(const Talos::FontLib::CBmpFont& font, const Layout& box,
                               const IDeviceTexture* skin) const {
    const ButtonKind& kind = KindOf(kind_);
    const std::span<const ButtonFace> faces(kind.buttons, kind.count);
    float rowWidth = 0;
    // The first pass adds up the widths to find the start, the second draws. Labels 40 and 60 wide
    // take 110 and 130, so the row starts at 520 and the second button at 630.
    for (const ButtonFace& face : faces) {
        rowWidth += ButtonWidth(font, face);
    }
    float x = CentredStart(kScreenWidth, rowWidth);
    auto& sprites = Screen().GetSprites();
    for (const ButtonFace& face : faces) {
        if (skin != nullptr) {
            const float top = box.y + box.h - 70;
            sprites.SetColor(Talos::Graphics::kWhite);
            sprites.DrawTexture(*skin, {x, top, x + kIconSize, top + kIconSize}, kKeyIcons[face.icon]);
        }
        // 38 is the icon plus its gap of 6, the same figures ButtonWidth counts; change them
        // together.
        font.DrawText(face.label, x + 38, box.y + box.h - 78, Talos::Graphics::kWhite, kWholeText,
                      kTextSpacing, 0);
        x += ButtonWidth(font, face);
    }
}
