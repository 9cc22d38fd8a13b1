#pragma once
// The configuration menu's third tab: binds the fourteen virtual buttons to keyboard keys or to
// pad buttons, one press per button in a fixed order (a code another button had passes that
// button the old code), or resets either set to the defaults after a question. The bindings are
// written to the settings file and put into effect after each change.

#include <functional>
#include <string>

#include "ui/config/ConfigServices.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuWindow.h"

class KeyConfigWindow final : public MenuWindow {
public:
    enum Page { kSelection = 0, kKeyboard = 1, kPad = 2, kAskKeyboardReset = 3, kAskPadReset = 4 };
    static constexpr int kBindingOrder[GameSetting::kButtonCount] = {0,  3, 2, 1, 8, 9,  10,
                                                                     11, 4, 5, 6, 7, 12, 13};
    static constexpr float kCaptureDelay = 0.2f;

    // `showHeader` shows (true) or hides the configuration menu's tab header.
    KeyConfigWindow(IMenuScreen& screen, IConfigServices& services, MenuManager& manager,
                    std::function<void(bool)> showHeader)
        : MenuWindow(screen), services_(services), manager_(manager), showHeader_(std::move(showHeader)) {}

    // Watches the reset question's answer.
    void Tick(float dt) override;
    void Open() override;
    // -1 on the selection page; 1 on the others, which take every input.
    int Update(float dt) override;
    void Draw() override;

    Page GetPage() const { return page_; }
    int GetCursor() const { return cursor_; }

    // "↑", "→", "↓", "←", "-ZAxis", "+ZAxis" for codes 128 ... 133, any other code its number.
    static std::string GetPadCodeName(int code);

private:
    void Decide();
    void Enter(Page page, int guideSet);
    void Ask(Page page, const char* question);
    void Capture(float dt);
    // Binds the cursor's button to the code, swapping with the button that had it.
    void Bind(int code);
    void ReturnToSelection(int row);
    void SaveAndApply();
    void DrawSelection() const;
    void DrawBindings() const;

    IConfigServices& services_;
    MenuManager& manager_;
    std::function<void(bool)> showHeader_;
    int cursor_ = 0;
    Page page_ = kSelection;
    int padCount_ = 0;
    float captureDelay_ = 0;
};
