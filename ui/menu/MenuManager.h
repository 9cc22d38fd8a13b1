#pragma once
// The menus of a dungeon visit: one instance of each of the thirty menus by its number (eMenuType),
// the current one, the way back through the menus it was entered from, and the one message window
// of the dungeon screen. Menu mode hides the minimap and owns the player's input until the last
// menu has faded out.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/menu/DialogWindow.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

// A menu that can ask to be opened again once the action it pushed has finished (the inventory).
class IReopeningMenu {
public:
    virtual ~IReopeningMenu() = default;
    virtual bool HasReopenRequest() const = 0;
};

class MenuManager {
public:
    // Makes the menu of a number; null leaves its slot empty (opening it changes nothing).
    using MenuFactory = std::function<std::unique_ptr<Menu>(int type)>;

    // Guide-bar sets asked for when menu mode ends.
    static constexpr int kGuideSetPlay = 12;
    static constexpr int kGuideSetTactics = 15;
    static constexpr int kTacticsMenu = 16;
    static constexpr int kInventoryMenu = 1;

    explicit MenuManager(IMenuScreen& screen);
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;
    ~MenuManager();

    // Once per visit: the thirty menus in number order, each from the factory.
    void CreateMenus(const MenuFactory& factory);
    // Every menu is given the floor's player actor.
    void Bind(CActor* player);
    // Enters menu mode: the minimap hidden (its state remembered), the menu opened with the
    // argument; menu -1 enters it with no menu, for the message window alone. A number without a
    // menu (an empty slot, or outside -1..29) changes nothing.
    void Open(int menu, int argument);
    // The menu change: the current menu closes; 0..29 opens that menu, 33 goes back, anything
    // else leaves no menu current and forgets the way back. An empty slot changes nothing.
    void Switch(int menu, int argument);
    // When the inventory asked to come back: opens it at its remembered place; else false.
    bool ReopenInventory();
    // Leaves menu mode: the minimap as it was, the flag cleared, the play guide asked for unless
    // the floor is about to change.
    void CloseAll();
    // The frame's step; true once nothing is current, visible or asking.
    bool Update(float dt);
    // The menus not closed in number order, then the message window when shown.
    void Draw();
    void ClearDoneFlags();
    // Shows a message in the embedded window, entering menu mode for it when needed.
    void ShowMessage(std::string_view text, int kind, bool sound);
    // Closes the message window, and menu mode when no menu is current.
    void CloseMessage();

    Menu* GetMenu(int type) const;
    Menu* GetCurrentMenu() const { return current_; }
    Menu* GetPreviousMenu() const { return previous_; }
    bool IsMenuOpen() const { return (flags_ & kMenuOpen) != 0; }
    // Whether some menu's IsDone reports a turn-ending action.
    bool AnyMenuDone() const;
    DialogWindow& GetMessageWindow() { return messageWindow_; }
    // The way back, oldest first (may hold a null entry for an opening without a menu).
    const std::vector<Menu*>& GetHistory() const { return history_; }

private:
    static constexpr std::uint32_t kMenuOpen = 0x1;
    static constexpr std::uint32_t kMinimapWasShown = 0x2;

    // A menu number whose menu was not made.
    bool IsEmptySlot(int menu) const;
    void GoBack();
    void CutHistoryAt(const Menu& menu);

    IMenuScreen& screen_;
    std::uint32_t flags_ = 0;
    std::array<std::unique_ptr<Menu>, kMenuTypeCount> menus_;
    Menu* current_ = nullptr;
    Menu* previous_ = nullptr;
    Menu* backTarget_ = nullptr;
    std::vector<Menu*> history_;
    DialogWindow messageWindow_;
};
