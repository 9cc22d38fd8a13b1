#pragma once
// The centred message box: up to four lines of text over a row of one or two answer buttons
// (yes / no, or an acknowledgement). The menu manager embeds one for the dungeon screen; menus may
// own more for questions of their own. Callers show it, let it be updated, poll the result until
// it is 1 or 2, act, and close it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/menu/MenuWindow.h"

class DialogWindow : public MenuWindow {
public:
    // Button kinds.
    static constexpr int kYesNo = 0;            // "はい" on decide, "いいえ" on cancel
    static constexpr int kAcknowledge = 1;      // "はい" on decide only
    static constexpr int kYesOnMenuButton = 2;  // "はい" on the menu button, "いいえ" on cancel
    static constexpr int kMaxLines = 4;
    static constexpr std::size_t kMaxLineBytes = 127;

    using MenuWindow::MenuWindow;

    // Shows the text (split at line feeds; lines after the fourth dropped, a line cut at 127
    // bytes on a whole character) with the buttons of `kind` (an unknown kind shows kind 0);
    // `sound` makes the answer play its sound effect. The guide bar slides out meanwhile.
    void Show(std::string_view text, int kind, bool sound);
    // Reads the answer of the buttons of its kind; 0 once answered, -1 before.
    int Update(float dt) override;
    void Draw() override;
    // Hides the window, forgets the answer and asks the guide bar for the set it replaced.
    void Close() override;

    bool IsShown() const { return shown_; }
    // 0 unanswered, 1 the first button (yes / decide), 2 the second (no / cancel).
    int GetResult() const { return result_; }
    int GetLineCount() const { return lineCount_; }
    std::string_view GetLine(int i) const { return lines_[i]; }
    // The pixel width of the widest line shown.
    int GetWidestLine() const { return widest_; }

private:
    struct Layout {
        float x, y, w, h;
    };
    Layout ComputeLayout(int lineHeight) const;
    void DrawLines(const Talos::FontLib::CBmpFont& font, const Layout& box) const;
    void DrawButtons(const Talos::FontLib::CBmpFont& font, const Layout& box,
                     const Talos::Graphics::IDeviceTexture* skin) const;

    bool shown_ = false;
    bool sound_ = false;
    int kind_ = kYesNo;
    int result_ = 0;
    std::array<std::string, kMaxLines> lines_;
    int lineCount_ = 0;
    int widest_ = 0;
    int replacedGuideSet_ = -1;
};
