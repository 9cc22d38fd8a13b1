#pragma once
// The warehouse counter of the base (menu 29): two pages, the player's bag, whose items are
// deposited, and the warehouse, whose stacked entries are withdrawn into the bag, each in eleven
// category tabs, with marks for several items and a look into gap containers. Opened with
// argument 2 or 3 it is a buying counter instead: only sellable items are listed and the single
// command sells them, the wallet stopping at 999,999,999.

#include <array>
#include <cstdint>
#include <vector>

#include "item/carry/StorageItemManager.h"
#include "ui/draw/ItemEntry.h"
#include "ui/flow/TerminalRun.h"
#include "ui/inventory/InventoryWorld.h"
#include "ui/inventory/ItemSidePanels.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"

class CActor;
class IItemImpl;

// The storage commands, by the codes of their images among the inventory's commands.
namespace StorageCommand {
inline constexpr int kLookInside = 5;
inline constexpr int kDeposit = 14;
inline constexpr int kWithdraw = 15;
inline constexpr int kSell = 17;
}  // namespace StorageCommand

class StorageMenu final : public Menu {
public:
    static constexpr int kType = 29;
    static constexpr int kRows = 8;
    static constexpr int kTabs = 11;
    static constexpr int kBagLimit = 20;
    static constexpr std::uint32_t kWalletLimit = 999'999'999;
    static constexpr float kTabPulseSeconds = 0.8f;
    static constexpr float kCommandSlideSeconds = 0.125f;
    static constexpr float kDimSeconds = 0.02f;

    enum Page : int { kBagPage = 0, kWarehousePage = 1 };

    // Flags.
    static constexpr std::uint16_t kSellMode = 0x01;
    static constexpr std::uint16_t kRemindSelect = 0x04;
    static constexpr std::uint16_t kShowSukimaList = 0x08;
    static constexpr std::uint16_t kShowOrbDesc = 0x10;
    static constexpr std::uint16_t kSelectHeld = 0x20;

    StorageMenu(IMenuScreen& screen, IInventoryWorld& settings, ITerminalRun& run, MenuManager& manager);

    void Bind(CActor* owner) override;
    int GetType() const override { return kType; }
    int GetSelection() const override { return page_; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    // Stay, CloseAll for a command outside the four, Cancel when the player leaves.
    int Update(float dt) override;

    int GetPage() const { return page_; }
    int GetTab() const { return tab_; }
    int GetCursor() const { return cursor_; }
    int GetTop() const { return top_; }
    std::uint16_t GetFlags() const { return flags_; }
    const IItemImpl* GetViewedContainer() const { return viewed_; }
    // The rows shown: the items of the bag page or of a container view, else the warehouse's
    // entries.
    const std::vector<IItemImpl*>& GetItems() const { return items_; }
    const std::vector<const StorageDatum*>& GetEntries() const { return entries_; }
    const std::vector<IItemImpl*>& GetMarked() const { return marked_; }
    const std::vector<int>& GetMarkNumbers() const { return markNumbers_; }
    // The open command list; empty while it is closed.
    std::vector<int> GetCommands() const;
    // The item at the cursor (the cursor entry's item on the warehouse page); null for none.
    IItemImpl* GetCurrentItem() const;

    // Rebuilds the list of the page, the tab and the viewed container; the command list closes.
    void BuildList();
    // Puts the cursor on the row (wrapping), moves the window to show it and points the panels at
    // its item.
    void SetCursor(int row);
    void ToggleMark(int row);
    // Fills the command list for the item at the cursor; true when it offers a command.
    bool BuildCommandList();
    // Runs the command under the command cursor; true when the code is none of the four.
    bool ExecuteCommand();

private:
    int RowCount() const;
    bool ShowsItems() const { return viewed_ != nullptr || page_ == kBagPage; }
    bool CommandListOpen() const { return commandCount_ > 0; }
    bool IsSelling() const { return (flags_ & kSellMode) != 0; }
    bool BagIsFull() const;
    bool Sellable(const IItemImpl& item) const;
    void AppendBagTab(int category);
    void AppendWarehouseTab(int category);
    void RenumberMarks();
    void RestoreCursor();
    void ScrollPage(int step);
    void RememberTab();
    void RestoreTab();
    void ChangeTab(int step);
    void SwitchPage();
    void LeaveContainer();
    void Tidy();
    void AddCommand(int command);

    // The commands' work on one item: stored unless the warehouse is full (sound 3), one taken
    // out into the bag (whether it was), sold.
    void Deposit(IItemImpl& item);
    bool Withdraw(IItemImpl& item);
    void Sell(IItemImpl& item);
    void DepositMarked();
    void WithdrawMarked();
    void SellMarked();
    void ShowBagFull();

    int UpdateCommandList(float dt);
    int UpdateList();
    void UpdateDisplayToggle();

    void DrawRows(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawTabs(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint) const;
    void DrawCounts(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint) const;
    void DrawContainerHeader(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawCommandList(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint) const;
    void DrawGuides(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint) const;
    void DrawPanels(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint) const;

    IMenuScreen& screen_;
    IInventoryWorld& settings_;
    ITerminalRun& run_;
    MenuManager& manager_;
    CActor* owner_ = nullptr;
    int page_ = kBagPage;
    int tab_ = 0;
    int cursor_ = 0;
    int top_ = 0;
    std::array<int, 2> rememberedTab_{};
    int commandCursor_ = 0;
    int commandCount_ = 0;
    std::uint16_t flags_ = 0;
    std::vector<IItemImpl*> items_;
    std::vector<const StorageDatum*> entries_;
    std::vector<IItemImpl*> marked_;
    std::vector<int> markNumbers_;
    IItemImpl* viewed_ = nullptr;
    // Per page and tab: the cursor and the top row.
    std::array<std::array<int, kTabs>, 2> tabCursors_{};
    std::array<std::array<int, kTabs>, 2> tabTops_{};
    std::array<int, 2> commands_{};
    float tabTimer_ = 0;
    float commandTimer_ = 0;
    float dimTimer_ = 0;
    // The rows' names, read once per list so that a frame reads none.
    ItemEntryTexts rowTexts_;
    ItemSidePanels panels_;
};

// Whether an item inside a gap container may be reached: the container is neither cursed nor
// frozen and its kind lets items be taken out. An item in no container is reachable.
bool IsReachableInside(const IItemImpl& item);
