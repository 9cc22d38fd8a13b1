/*
 * Moves items between the bag and the warehouse, or sells them, from one list with a command list
 * over it. Open picks page and mode, Update feeds input to whichever list is active, and
 * ExecuteCommand changes the items and rebuilds the rows. Rows and marks are bare pointers to
 * items held elsewhere, so BuildList must follow a change before rows are read again, and the
 * loops over marks ask the item managers about each pointer first. Tab and cursor places outlast a
 * closing only with the remind-select setting.
 */
#include "ui/flow/StorageMenu.h"

#include <algorithm>
#include <cmath>

#include "actor/Actor.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"
#include "ui/inventory/DisplayToggle.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kMarkButton = 4;
constexpr int kPageButton = 7;
constexpr int kTabBack = 8;
constexpr int kSelectButton = 9;
constexpr int kTabForward = 10;
constexpr int kTidyButton = 12;

constexpr int kDecideSe = 0;
constexpr int kCancelSe = 1;
constexpr int kCursorSe = 2;
constexpr int kRefusedSe = 3;
constexpr int kMoneySe = 32;

constexpr int kSellFromBag = 2;
constexpr int kSellFromWarehouse = 3;

constexpr char kBagFullText[] = "所持できる限界数を超えています";
constexpr DisplayFlags<std::uint16_t> kDisplayFlags{StorageMenu::kShowSukimaList, StorageMenu::kShowOrbDesc};

// Tells whether a marked pointer still belongs to the manager. The loops over marks ask this
// before reading the item's flags or location, since an earlier step may have moved or deleted it.
bool IsLiveIn(const IItemImpl* item, const CItemManager* manager) {
    return item != nullptr && manager != nullptr && manager->Owns(*item);
}

}  // namespace

StorageMenu::StorageMenu(IMenuScreen& screen, IInventoryWorld& settings, ITerminalRun& run,
                         MenuManager& manager)
    : screen_(screen), settings_(settings), run_(run), manager_(manager) {}

// Resets the view for a new owner and drops the item pointers of the previous one. The remembered
// tabs and cursors are not touched here; Open decides whether they are kept.
void StorageMenu::Bind(CActor* owner) {
    owner_ = owner;
    flags_ &= ~kSellMode;
    page_ = kBagPage;
    tab_ = 0;
    cursor_ = 0;
    top_ = 0;
    commandCursor_ = 0;
    commandCount_ = 0;
    items_.clear();
    items_.reserve(kBagLimit);
    entries_.clear();
    marked_.clear();
    markNumbers_.clear();
    viewed_ = nullptr;
    tabTimer_ = 0;
    commandTimer_ = 0;
    dimTimer_ = 0;
    panels_.Clear();
}

void StorageMenu::Open(int argument) {
    Menu::Open(argument);
    const InventorySettings settings = settings_.GetSettings();
    // A plain assignment, so sell mode and a held select button from the last opening are dropped
    // before the new flags are added.
    flags_ = kDisplayFlags.From(settings);
    if (settings.remindSelect) {
        flags_ |= kRemindSelect;
    } else {
        rememberedTab_.fill(0);
        tabCursors_ = {};
        tabTops_ = {};
    }
    viewed_ = nullptr;
    // Argument 2 sells from the bag and 3 from the warehouse; the mode has to be set before
    // BuildList, which leaves out unsellable items when selling.
    if (argument == kSellFromBag || argument == kSellFromWarehouse) {
        flags_ |= kSellMode;
        page_ = argument == kSellFromBag ? kBagPage : kWarehousePage;
    } else {
        // An argument of neither page (a map event's) opens the bag.
        page_ = argument == kWarehousePage ? kWarehousePage : kBagPage;
    }
    // The remembered tab is stored per page, so the page must be settled first.
    tab_ = (flags_ & kRemindSelect) != 0 ? rememberedTab_[page_] : 0;
    marked_.clear();
    BuildList();
    RestoreTab();
    tabTimer_ = 0;
    commandTimer_ = 0;
    dimTimer_ = 0;
    screen_.GetKeys().IgnoreUntilReleased();
    screen_.SlideGuideBarOut();
}

void StorageMenu::Close() {
    Menu::Close();
    // Stores the last place while the cursor still stands for it; in a container view this does
    // nothing, and the place saved when the command list was opened remains.
    RememberTab();
    // Display switches toggled while the menu was open are written back to the settings, where the
    // next Open reads them.
    kDisplayFlags.Save(settings_, flags_);
    screen_.GetKeys().IgnoreUntilReleased();
}

bool StorageMenu::UpdateTransition(float dt) {
    const bool visible = Menu::UpdateTransition(dt);
    // The rows are kept while the closing transition is still visible, so Draw has something to
    // show, and dropped once it is over.
    if (!visible) {
        items_.clear();
        entries_.clear();
        marked_.clear();
        markNumbers_.clear();
    }
    DialogWindow& message = manager_.GetMessageWindow();
    // The bag-full notice is the manager's message window, so its acknowledgement is picked up
    // here and not in Update.
    if (message.IsShown() && message.GetResult() == 1) {
        manager_.CloseMessage();
    }
    return visible;
}

std::vector<int> StorageMenu::GetCommands() const {
    return {commands_.begin(), commands_.begin() + commandCount_};
}

// No owner counts as a full bag, so nothing is taken out for nobody.
bool StorageMenu::BagIsFull() const {
    return owner_ == nullptr || owner_->Inventory().Items().size() >= kBagLimit;
}

int StorageMenu::Update(float dt) {
    // Recorded before either list is updated, because both hold their cursor still while this
    // button is down.
    if (screen_.GetKeys().IsDown(kSelectButton)) {
        flags_ |= kSelectHeld;
    } else {
        flags_ &= ~kSelectHeld;
    }
    tabTimer_ = std::fmod(tabTimer_ + dt, kTabPulseSeconds);
    panels_.seals.Update(screen_, dt);
    const int result = CommandListOpen() ? UpdateCommandList(dt) : UpdateList();
    // The display switch is read only if the menu stays open, and after the lists, so it applies
    // to the item now under the cursor.
    if (result == MenuResult::kStay) {
        UpdateDisplayToggle();
    }
    return result;
}

int StorageMenu::UpdateCommandList(float dt) {
    auto& keys = screen_.GetKeys();
    commandTimer_ = std::min(commandTimer_ + dt, kCommandSlideSeconds);
    dimTimer_ = std::min(dimTimer_ + dt, kDimSeconds);
    const bool selecting = (flags_ & kSelectHeld) != 0;
    if (!selecting && (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown))) {
        const int step = keys.IsRepeated(MenuButton::kUp) ? -1 : 1;
        // Wraps at both ends: with two commands, up from 0 gives (0 - 1 + 2) % 2 = 1. The count is
        // never zero here, as this runs only while the list has commands.
        commandCursor_ = (commandCursor_ + step + commandCount_) % commandCount_;
        screen_.PlaySe(kCursorSe);
    } else if (keys.IsPressed(MenuButton::kDecide)) {
        screen_.PlaySe(kDecideSe);
        // True comes back only for a command the switch does not know; the handled ones leave the
        // menu open.
        if (ExecuteCommand()) {
            return MenuResult::kCloseAll;
        }
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        commandCount_ = 0;
        screen_.PlaySe(kCancelSe);
    }
    return MenuResult::kStay;
}

// The tests form a priority chain, so one frame carries out one action at most. Cursor movement
// comes first, and the tab, tidy and page buttons work only outside a container view.
int StorageMenu::UpdateList() {
    auto& keys = screen_.GetKeys();
    const bool selecting = (flags_ & kSelectHeld) != 0;
    const bool rows = RowCount() > 0;
    if (rows && !selecting && (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown))) {
        SetCursor(cursor_ + (keys.IsRepeated(MenuButton::kUp) ? -1 : 1));
        // Moving with the mark button held toggles the row just reached, so a run of rows can be
        // marked in one sweep. The tab buttons are ignored while it is held.
        if (keys.IsDown(kMarkButton)) {
            ToggleMark(cursor_);
        }
        screen_.PlaySe(kCursorSe);
    } else if (rows && !selecting &&
               (keys.IsRepeated(MenuButton::kLeft) || keys.IsRepeated(MenuButton::kRight))) {
        ScrollPage(keys.IsRepeated(MenuButton::kLeft) ? -kRows : kRows);
        screen_.PlaySe(kCursorSe);
    } else if (viewed_ == nullptr && !keys.IsDown(kMarkButton) &&
               (keys.IsRepeated(kTabBack) || keys.IsRepeated(kTabForward))) {
        ChangeTab(keys.IsRepeated(kTabBack) ? -1 : 1);
    } else if (keys.IsPressed(MenuButton::kDecide)) {
        // Saved before a command can run: looking inside sets the cursor to 0, and LeaveContainer
        // brings back the place stored here when remind-select is on.
        RememberTab();
        if (BuildCommandList()) {
            dimTimer_ = 0;
            screen_.PlaySe(kDecideSe);
        } else {
            screen_.PlaySe(kRefusedSe);
        }
    } else if (keys.IsPressed(kMarkButton)) {
        ToggleMark(cursor_);
    } else if (viewed_ == nullptr && keys.IsPressed(kTidyButton)) {
        Tidy();
    } else if (viewed_ == nullptr && keys.IsPressed(kPageButton)) {
        SwitchPage();
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(kCancelSe);
        if (viewed_ == nullptr) {
            return MenuResult::kCancel;
        }
        LeaveContainer();
    }
    return MenuResult::kStay;
}

void StorageMenu::UpdateDisplayToggle() {
    kDisplayFlags.ToggleOnButton(screen_, GetCurrentItem(), flags_);
}

void StorageMenu::AddCommand(int command) {
    commands_[commandCount_++] = command;
}

bool StorageMenu::BuildCommandList() {
    commandCount_ = 0;
    commandCursor_ = 0;
    commandTimer_ = 0;
    IItemImpl* item = GetCurrentItem();
    // Reachability is checked here only for a single item. With marks set, the loops test each
    // marked item when the command runs.
    if (item == nullptr || (marked_.empty() && !IsReachableInside(*item))) {
        return false;
    }
    if (!IsSelling()) {
        // An equipped item gets no sell command on its own. Marked items are let through, and
        // SellMarked skips the equipped ones.
        AddCommand(page_ == kBagPage ? StorageCommand::kDeposit : StorageCommand::kWithdraw);
    } else if (!marked_.empty() || !item->HasFlag(ItemFlag::Equipped)) {
        AddCommand(StorageCommand::kSell);
    }
    // Looking inside is offered only without marks, for a container whose kind has INSERT, and
    // only while commands_ has room for another entry.
    if (marked_.empty() && item->Category() == eItemCategory::Sukima &&
        HasSukimaFlags(item->Kind(), eSukimaFlags::INSERT) &&
        commandCount_ < static_cast<int>(commands_.size())) {
        AddCommand(StorageCommand::kLookInside);
    }
    return CommandListOpen();
}

bool StorageMenu::ExecuteCommand() {
    const int command = commands_[commandCursor_];
    IItemImpl* item = GetCurrentItem();
    if (item == nullptr) {
        commandCount_ = 0;
        return false;
    }
    switch (command) {
        case StorageCommand::kLookInside:
            // Only the view changes here; the BuildList below then fills the rows from this
            // container.
            viewed_ = item;
            cursor_ = 0;
            top_ = 0;
            break;
        case StorageCommand::kDeposit:
            if (marked_.empty()) {
                Deposit(*item);
            } else {
                DepositMarked();
            }
            break;
        case StorageCommand::kWithdraw:
            if (!marked_.empty()) {
                WithdrawMarked();
            } else if (BagIsFull()) {
                ShowBagFull();
            } else {
                Withdraw(*item);
            }
            break;
        case StorageCommand::kSell:
            if (marked_.empty()) {
                Sell(*item);
                screen_.PlaySe(kMoneySe);
            } else {
                SellMarked();
            }
            break;
        default:
            return true;
    }
    // Runs after each handled command, even one that was refused. The marks may point to items
    // that have been moved or deleted, and the rebuild also closes the command list.
    marked_.clear();
    BuildList();
    RestoreCursor();
    return false;
}

void StorageMenu::Deposit(IItemImpl& item) {
    StorageItemManager* storage = GetStorageItemManager();
    // A full warehouse would delete what it is given: the item stays in the bag.
    if (storage == nullptr || !storage->CanStore(item)) {
        screen_.PlaySe(kRefusedSe);
        return;
    }
    storage->AddItem(&item);
}

void StorageMenu::DepositMarked() {
    StorageItemManager* storage = GetStorageItemManager();
    const std::vector<IItemImpl*> marked = marked_;
    bool stored = false;
    for (IItemImpl* item : marked) {
        // A container stored earlier in the loop took its marked contents with it.
        if (!IsLiveIn(item, GetDungeonItemManager()) || !IsReachableInside(*item) || storage == nullptr ||
            !storage->CanStore(*item)) {
            continue;
        }
        storage->AddItem(item);
        stored = true;
    }
    if (!stored) {
        screen_.PlaySe(kRefusedSe);
    }
}

// Does not check the bag's room, so callers test BagIsFull first. The bag receives the pointer
// TakeOut returns, not the one passed in, and null there means nothing was taken.
bool StorageMenu::Withdraw(IItemImpl& item) {
    StorageItemManager* storage = GetStorageItemManager();
    if (storage == nullptr || owner_ == nullptr) {
        return false;
    }
    IItemImpl* taken = storage->TakeOut(&item);
    if (taken == nullptr) {
        return false;
    }
    owner_->AddItem(taken);
    return true;
}

// Warehouse rows cannot be marked, so this serves the view inside a stored container.
void StorageMenu::WithdrawMarked() {
    const std::vector<IItemImpl*> marked = marked_;
    bool taken = false;
    for (IItemImpl* item : marked) {
        // Tested before each item: with room for two, the first two that qualify are taken and the
        // rest stay where they are, without a notice.
        if (BagIsFull()) {
            break;
        }
        if (IsLiveIn(item, GetStorageItemManager()) && IsReachableInside(*item)) {
            // Withdraw stands on the left of the || so that it still runs once taken is true; the
            // other way round, the loop would stop after one item.
            taken = Withdraw(*item) || taken;
        }
    }
    if (taken) {
        return;
    }
    if (BagIsFull()) {
        ShowBagFull();
    } else {
        screen_.PlaySe(kRefusedSe);
    }
}

void StorageMenu::ShowBagFull() {
    manager_.ShowMessage(kBagFullText, DialogWindow::kAcknowledge, true);
}

void StorageMenu::Sell(IItemImpl& item) {
    std::uint32_t& wallet = run_.GetProgress().head.money;
    // Added in 64 bits so the sum cannot wrap before it is capped at kWalletLimit. A wallet 100
    // short of the limit gains 100 from a price of 300, and a negative price adds nothing. The
    // price is read before the item is removed.
    const std::uint64_t sum =
        std::uint64_t{wallet} + static_cast<std::uint64_t>(std::max(item.GetSellPrice(), 0));
    wallet = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, kWalletLimit));
    StorageItemManager* storage = GetStorageItemManager();
    // The owning manager must do the removal: the warehouse if it holds the item, otherwise the
    // dungeon's item manager.
    if (IsLiveIn(&item, storage)) {
        storage->RemoveItem(&item);
    } else if (CDungeonItemManager* dungeon = GetDungeonItemManager()) {
        dungeon->RemoveItem(&item, false);
    }
}

void StorageMenu::SellMarked() {
    const std::vector<IItemImpl*> marked = marked_;
    bool sold = false;
    for (IItemImpl* item : marked) {
        // A container sold earlier in the loop took its marked contents with it.
        const bool live = IsLiveIn(item, GetDungeonItemManager()) || IsLiveIn(item, GetStorageItemManager());
        if (live && !item->HasFlag(ItemFlag::Equipped) && IsReachableInside(*item)) {
            Sell(*item);
            sold = true;
        }
    }
    // One sound for the whole batch, and the refusal only if not a single item was sold.
    screen_.PlaySe(sold ? kMoneySe : kRefusedSe);
}
