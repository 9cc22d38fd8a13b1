#pragma once
// The inventory (menu 1) and the item picker of other menus: the bag in eleven category tabs, the
// item underfoot and the contents of gap containers, with a cursor, paging, marks for several
// items, the tidy command, the rename entry and, beside the list, the seal list, the item
// information or a container's contents. Deciding on an item opens its command list; a command
// pushes its action (and ends the turn) or first asks for a second item through the selection
// stack.

#include <array>
#include <cstdint>
#include <vector>

#include "ui/inventory/InventoryWorld.h"
#include "ui/inventory/ItemNameInput.h"
#include "ui/inventory/ItemSidePanels.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"

class CActor;
class IItemImpl;

// The list a mode shows, the menu's open argument.
namespace InventoryListMode {
inline constexpr int kBag = 0;
inline constexpr int kFloor = 1;
inline constexpr int kSukima = 2;
inline constexpr int kAll = 3;
inline constexpr int kWeaponShield = 4;
inline constexpr int kWeaponShieldAmulet = 5;
inline constexpr int kFood = 6;
inline constexpr int kInsertTarget = 7;
inline constexpr int kNameInput = 8;
// Not a mode: reopening at the position the menu had.
inline constexpr int kRestore = 9;
}  // namespace InventoryListMode

// A pending choice: the list to return to and the command waiting for a second item.
struct SelectionRecord {
    int mode = 0;
    int tab = 0;
    int top = 0;
    int command = 0;  // InventoryCommand, kRename for a rename
    IItemImpl* item = nullptr;
};

class CInventoryMenu final : public Menu, public IReopeningMenu {
public:
    static constexpr int kType = 1;
    static constexpr int kRows = 8;
    static constexpr int kTabs = 11;
    static constexpr int kMaxCommands = 6;
    static constexpr int kBagLimit = 20;
    static constexpr float kTabPulseSeconds = 0.8f;
    static constexpr float kCommandSlideSeconds = 0.125f;
    static constexpr float kDimSeconds = 0.02f;

    // Flags.
    static constexpr std::uint8_t kFloorItem = 0x01;
    static constexpr std::uint8_t kMarked = 0x02;
    static constexpr std::uint8_t kDone = 0x04;
    static constexpr std::uint8_t kReopen = 0x08;
    static constexpr std::uint8_t kRemindSelect = 0x10;
    static constexpr std::uint8_t kShowSukimaList = 0x20;
    static constexpr std::uint8_t kShowOrbDesc = 0x40;
    static constexpr std::uint8_t kSelectHeld = 0x80;

    CInventoryMenu(IMenuScreen& screen, IInventoryWorld& world);

    void Bind(CActor* owner) override;
    int GetType() const override { return kType; }
    int GetSelection() const override { return mode_; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;
    void ClearDone() override { flags_ &= ~kDone; }
    bool IsDone() const override { return (flags_ & kDone) != 0; }
    bool HasReopenRequest() const override { return (flags_ & kReopen) != 0; }

    // The item at the cursor; null for an empty list.
    IItemImpl* GetCurrentItem() const;
    const std::vector<IItemImpl*>& GetList() const { return list_; }
    const std::vector<IItemImpl*>& GetMarked() const { return marked_; }
    // Per list row: the row's position among the marked items, -1 when not marked.
    const std::vector<int>& GetMarkNumbers() const { return markNumbers_; }
    const std::vector<SelectionRecord>& GetStack() const { return stack_; }
    int GetTab() const { return tab_; }
    int GetCursor() const { return cursor_; }
    int GetTop() const { return top_; }
    std::uint8_t GetFlags() const { return flags_; }
    int GetCommandCursor() const { return commandCursor_; }
    // The open command list; empty while it is closed.
    std::vector<int> GetCommands() const;

    // Rebuilds the list of the mode and tab, and the mark numbers.
    void BuildList();
    // Puts the cursor on the row (a negative row on the last, one past the end on the first),
    // moves the window to show it and points the panels at its item.
    void SetCursor(int row);
    // Moves the window and the cursor by a page (step +8 or -8).
    void ScrollPage(int step);
    bool CanMultiSelect() const;
    // Marks or unmarks the item of the row.
    void ToggleMark(int row);
    // Records the list and the item at the cursor with the command, and switches to the mode.
    void PushSelection(int command, int mode);
    // Returns to the list of the top record, the cursor on its item.
    void PopSelection();
    // Whether the underfoot view may be shown now.
    bool CanShowFloor() const;
    bool CanRenameHere() const;

    // Fills the command list for the item at the cursor; true when it offers a command.
    bool BuildCommandList();
    // Runs the command under the command cursor; true when the menu is done (an action was pushed
    // or the item was handled), false when a choice was started or nothing happened.
    bool ExecuteCommand();
    // Completes the pending choice with the item at the cursor; true when the update is to answer
    // CloseAll.
    bool ExecuteWithTarget();

private:
    int ItemCount() const { return static_cast<int>(list_.size()); }
    bool CommandListOpen() const { return commandCount_ > 0; }
    bool HasFloorItemUnder() const;
    IItemImpl* FloorItem() const;
    // The item of the first record with the command.
    IItemImpl* SourceOfCommand(int command) const;
    // The first record whose command is not LookInside; null when none.
    const SelectionRecord* PendingRecord() const;
    // The spare container (kind 0) of the first record considered, or null.
    IItemImpl* SpareContainer(bool skipExchange) const;
    bool AcceptsSource(const IItemImpl& item, const IItemImpl* source) const;
    void AppendContainerItems(const IItemImpl& container, int category, const IItemImpl* source);
    void AppendCarried(int categoryMask);
    void BuildTabList(const IItemImpl* source);
    void BuildSukimaList(const IItemImpl* source);
    void RenumberMarks();
    void RestoreCursor();
    void RememberTab();
    void ChangeTab(int step);
    int TabCount() const;
    void StartRename();
    // Drops the records whose item left the game; stale rows are skipped where they are drawn.
    void DropGoneRecords();

    bool ContainerCanTake(const IItemImpl* floor) const;
    void AddCommand(int command);
    void AddCategoryCommands(const IItemImpl& item);
    bool AddPendingCommands(const SelectionRecord& record, const IItemImpl& item, const IItemImpl* spare);
    bool Push(ItemActionRequest request);
    bool ExecuteUse(IItemImpl& item, int command);
    bool ExecuteInsert(IItemImpl& item);
    bool ExecuteTakeOut(IItemImpl& item);
    bool ExecuteExchange(IItemImpl& item);
    bool CompleteInsert(const SelectionRecord& record, IItemImpl& item);

    int UpdateCommandList(float dt);
    // Decide, rename and mark on the item at the cursor (the lists and the underfoot view share
    // them); false when none of their buttons was pressed. `result` becomes CloseAll when the
    // decision completed a choice.
    bool HandleItemButtons(int& result);
    int UpdateFloorView();
    int UpdateList();
    int CancelOrPop();
    void UpdateDisplayToggle();

    void DrawList(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawCommandList(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawHeader(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawPanels(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawPage(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawGuides(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);

    IMenuScreen& screen_;
    IInventoryWorld& world_;
    CActor* owner_ = nullptr;
    int mode_ = InventoryListMode::kBag;
    int tab_ = 0;
    int cursor_ = 0;
    int top_ = 0;
    int rememberedTab_ = 0;
    int commandCursor_ = 0;
    int commandCount_ = 0;
    std::uint8_t flags_ = 0;
    std::vector<IItemImpl*> list_;
    std::vector<IItemImpl*> marked_;
    std::vector<int> markNumbers_;
    std::vector<SelectionRecord> stack_;
    std::array<int, kTabs> tabCursors_{};
    std::array<int, kTabs> tabTops_{};
    std::array<int, kMaxCommands> commands_{};
    float tabTimer_ = 0;
    float commandTimer_ = 0;
    float dimTimer_ = 0;
    // The rows' names, read once per list so that a frame reads none.
    ItemEntryTexts rowTexts_;
    ItemSidePanels panels_;
    CItemNameInput nameInput_;
};

// Whether the item is still one of the game's items (an action may have used it up).
bool IsLiveItem(const IItemImpl* item);
