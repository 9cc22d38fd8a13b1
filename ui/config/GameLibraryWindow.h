#pragma once
// The configuration menu's fourth tab: the game library, a window that hosts pages and switches
// among them as they ask (0 the character library, 1 the record chart, 2 the play statistics). It
// opens on the statistics page the first time and on the page last shown after that, and rebuilds
// the library's list at every opening.

#include <array>
#include <functional>
#include <memory>

#include "ui/menu/MenuWindow.h"

class LibraryList;

class LibraryPage {
public:
    virtual ~LibraryPage() = default;
    virtual void Tick(float dt) { (void)dt; }
    // The page to switch to, or -1.
    virtual int Update(float dt) {
        (void)dt;
        return -1;
    }
    virtual void Draw(float alpha) { (void)alpha; }
    virtual void Enter() {}
    virtual void Leave() {}
    // A modal page keeps the configuration menu's own buttons from it.
    virtual bool IsModal() const { return false; }
    virtual bool ShowsTitle() const { return true; }
};

class GameLibraryWindow final : public MenuWindow {
public:
    static constexpr int kCharacterPage = 0;
    static constexpr int kChartPage = 1;
    static constexpr int kStatisticsPage = 2;
    using Pages = std::array<std::unique_ptr<LibraryPage>, 3>;

    // A page slot left empty cannot be switched to. `rebuildList` rebuilds the library's list.
    GameLibraryWindow(IMenuScreen& screen, Pages pages, std::function<void()> rebuildList)
        : MenuWindow(screen), pages_(std::move(pages)), rebuildList_(std::move(rebuildList)) {}

    void Tick(float dt) override;
    void Open() override;
    // 0 while the page is modal, else -1.
    int Update(float dt) override;
    void Draw() override;

    int GetPage() const { return page_; }
    // The page shown, null before the first opening.
    const LibraryPage* GetCurrentPage() const { return page_ >= 0 ? pages_[page_].get() : nullptr; }

private:
    Pages pages_;
    std::function<void()> rebuildList_;
    int page_ = -1;
};
