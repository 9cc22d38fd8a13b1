#pragma once
// The configuration menu (menu 2), opened from the cross menu: four tabs over a dimmed screen, the
// message backlog, the settings, the key configuration and the game library, paged with buttons 8
// and 10. Cancel leaves the menus.

#include <array>
#include <memory>

#include "ui/config/ConfigServices.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuWindow.h"

class ConfigurationMenu final : public Menu {
public:
    static constexpr int kType = 2;
    static constexpr int kTabCount = 4;
    enum Tab { kBacklog = 0, kSettings = 1, kKeys = 2, kLibrary = 3 };

    // `library` is the fourth tab's window.
    ConfigurationMenu(IMenuScreen& screen, IConfigServices& services, MenuManager& manager,
                      std::unique_ptr<MenuWindow> library);

    int GetType() const override { return kType; }
    int GetNextArgument() const override { return rememberedTab_; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    // With RemindSelect off the argument picks the tab (a negative one the backlog); with it on the
    // last tab stays.
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    // The tab, wrapping below 0 to the library and past it to the backlog.
    void SelectTab(int tab);
    int GetTab() const { return tab_; }
    bool IsTabHeaderHidden() const { return headerHidden_; }
    MenuWindow& GetWindow(int tab) { return *windows_[tab]; }

private:
    void DrawTabHeader();

    IMenuScreen& screen_;
    IConfigServices& services_;
    std::array<std::unique_ptr<MenuWindow>, kTabCount> windows_;
    MenuWindow* current_ = nullptr;
    int tab_ = 0;
    int rememberedTab_ = 0;
    float markerTimer_ = 0;
    bool headerHidden_ = false;
};
