/*
 * Runs the item menu from opening to closing. Open starts a list for the requested mode or resumes
 * an earlier one, Update hands each frame to one handler (name input, command list, underfoot view
 * or item list), and Close stores the position and the display toggles. The handlers share mode_,
 * list_, the cursor and the stack of pending choices, so one that switches mode_ rebuilds list_
 * and places the cursor before it returns. A commandCount_ above 0 is all that marks the command
 * list as open.
 */
#include "ui/inventory/InventoryMenu.h"

#include <algorithm>
#include <cmath>

#include "actor/Actor.h"
#include "item/carry/Inventory.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/inventory/DisplayToggle.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kMarkButton = 4;
constexpr int kFloorButton = 7;
constexpr int kTabBack = 8;
constexpr int kSelectButton = 9;
constexpr int kTabForward = 10;
constexpr int kTidyButton = 12;
constexpr int kRenameButton = 13;

// The low four bits (0x0F together), which belong to a single opening. The upper bits hold
// settings and the select button, so clearing this mask leaves them alone.
constexpr std::uint8_t kSessionFlags =
    CInventoryMenu::kFloorItem | CInventoryMenu::kMarked | CInventoryMenu::kDone | CInventoryMenu::kReopen;
constexpr DisplayFlags<std::uint8_t> kDisplayFlags{CInventoryMenu::kShowSukimaList,
                                                   CInventoryMenu::kShowOrbDesc};

}  // namespace

CInventoryMenu::CInventoryMenu(IMenuScreen& screen, IInventoryWorld& world)
    : screen_(screen), world_(world), nameInput_(screen, world) {}

void CInventoryMenu::Bind(CActor* owner) {
    // The remembered tab and the per-tab positions are not reset here, so they carry over to a
    // newly bound owner.
    flags_ &= ~kSessionFlags;
    owner_ = owner;
    mode_ = InventoryListMode::kBag;
    tab_ = 0;
    cursor_ = 0;
    top_ = 0;
    commandCursor_ = 0;
    commandCount_ = 0;
    list_.clear();
    list_.reserve(kBagLimit);
    marked_.clear();
    markNumbers_.clear();
    stack_.clear();
    tabTimer_ = 0;
    commandTimer_ = 0;
    dimTimer_ = 0;
    panels_.Clear();
    nameInput_.Forget();
}

void CInventoryMenu::Open(int argument) {
    Menu::Open(argument);
    const InventorySettings settings = world_.GetSettings();
    // The three setting bits are cleared before the fresh ones are merged in; otherwise a setting
    // switched off since the last opening would stay on.
    flags_ = static_cast<std::uint8_t>((flags_ & ~(kRemindSelect | kShowSukimaList | kShowOrbDesc)) |
                                       kDisplayFlags.From(settings));
    if (settings.remindSelect) {
        flags_ |= kRemindSelect;
    } else {
        // Without reminding, old positions are wiped, so switching it on later starts at tab 0,
        // row 0 instead of a stale place.
        rememberedTab_ = 0;
        tabCursors_.fill(0);
        tabTops_.fill(0);
    }
    marked_.clear();
    commandCount_ = 0;
    // Has to come before stack_ is tested below: records hold plain item pointers, and dropping
    // them can leave the stack empty, which selects the other branch.
    DropGoneRecords();
    if (argument == InventoryListMode::kRestore) {
        flags_ &= ~kSessionFlags;
        if (stack_.empty()) {
            BuildList();
            RestoreCursor();
        } else {
            // Only the oldest record survives, so a menu that was three choices deep returns
            // straight to the list where the first choice began.
            stack_.resize(1);
            PopSelection();
        }
    } else {
        // A mode outside the table (a map event's argument) opens the bag.
        const bool known = argument >= InventoryListMode::kBag && argument < InventoryListMode::kNameInput;
        stack_.clear();
        flags_ &= ~kSessionFlags;
        mode_ = known ? argument : InventoryListMode::kBag;
        const bool remind = mode_ == InventoryListMode::kBag && (flags_ & kRemindSelect) != 0;
        tab_ = remind ? rememberedTab_ : 0;
        BuildList();
        // Read after BuildList because the stored row can date from a list of another length;
        // RestoreCursor then works on the new rows.
        cursor_ = remind ? tabCursors_[tab_] : 0;
        top_ = remind ? tabTops_[tab_] : 0;
        RestoreCursor();
    }
    // Both branches above clear the session flags, so this bit can only be set after them.
    if (HasFloorItemUnder()) {
        flags_ |= kFloorItem;
    }
    tabTimer_ = 0;
    commandTimer_ = 0;
    dimTimer_ = 0;
    screen_.SlideGuideBarOut();
}

void CInventoryMenu::Close() {
    Menu::Close();
    RememberTab();
    // Open reloads the toggles from the settings, so a change made while the menu was up would be
    // lost without this save.
    kDisplayFlags.Save(world_, flags_);
    screen_.GetKeys().IgnoreUntilReleased();
}

bool CInventoryMenu::UpdateTransition(float dt) {
    const bool visible = Menu::UpdateTransition(dt);
    // The rows stay while the closing transition is still visible and go once it has ended, which
    // also drops the item pointers.
    if (!visible) {
        list_.clear();
        marked_.clear();
        markNumbers_.clear();
    }
    return visible;
}

std::vector<int> CInventoryMenu::GetCommands() const {
    // commands_ has a fixed size and may hold entries of an earlier item past commandCount_, so
    // only the valid front is copied.
    return {commands_.begin(), commands_.begin() + commandCount_};
}

int CInventoryMenu::CancelOrPop() {
    screen_.PlaySe(1);
    if (stack_.empty()) {
        return MenuResult::kCancel;
    }
    PopSelection();
    return MenuResult::kStay;
}

int CInventoryMenu::Update(float dt) {
    auto& keys = screen_.GetKeys();
    // Name input takes the whole frame: no list key is read and no timer advances until it reports
    // its end, when the list before it returns.
    if (mode_ == InventoryListMode::kNameInput) {
        if (!nameInput_.Update()) {
            PopSelection();
        }
        return MenuResult::kStay;
    }
    if (keys.IsDown(kSelectButton)) {
        flags_ |= kSelectHeld;
    } else {
        flags_ &= ~kSelectHeld;
    }
    // Wraps the pulse and keeps the remainder: 0.75 + 0.1 gives 0.05, not 0.
    tabTimer_ = std::fmod(tabTimer_ + dt, kTabPulseSeconds);
    panels_.seals.Update(screen_, dt);
    int result = MenuResult::kStay;
    if (CommandListOpen()) {
        result = UpdateCommandList(dt);
    } else if (mode_ == InventoryListMode::kFloor) {
        result = UpdateFloorView();
    } else {
        result = UpdateList();
    }
    if (result == MenuResult::kStay) {
        UpdateDisplayToggle();
    }
    return result;
}

int CInventoryMenu::UpdateCommandList(float dt) {
    auto& keys = screen_.GetKeys();
    commandTimer_ = std::min(commandTimer_ + dt, kCommandSlideSeconds);
    dimTimer_ = std::min(dimTimer_ + dt, kDimSeconds);
    if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
        const int step = keys.IsRepeated(MenuButton::kUp) ? -1 : 1;
        // Adding the count keeps the left side of % from going negative. With 3 commands, up from
        // 0 gives (0 - 1 + 3) % 3 = 2. The count is not 0 here, since Update comes this way only
        // for an open command list.
        commandCursor_ = (commandCursor_ + step + commandCount_) % commandCount_;
        commandTimer_ = 0;
        screen_.PlaySe(2);
    } else if (keys.IsPressed(MenuButton::kDecide)) {
        screen_.PlaySe(0);
        const bool done = ExecuteCommand();
        // The done flag closes the menus even when the command itself returned false.
        if (done || IsDone()) {
            return MenuResult::kCloseAll;
        }
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        commandCount_ = 0;
        screen_.PlaySe(1);
    }
    return MenuResult::kStay;
}

// Returns true for a pressed button even if it had no effect, so the caller tests no further keys
// in that frame.
bool CInventoryMenu::HandleItemButtons(int& result) {
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kDecide)) {
        if (!list_.empty()) {
            RememberTab();
            // The command list is tried first. Only an item that offers no command is taken as the
            // answer to a pending choice.
            if (BuildCommandList()) {
                dimTimer_ = 0;
                screen_.PlaySe(0);
            } else if (ExecuteWithTarget()) {
                screen_.PlaySe(0);
                result = MenuResult::kCloseAll;
            }
        }
    } else if (keys.IsPressed(kRenameButton)) {
        if (CanRenameHere()) {
            StartRename();
        }
    } else if (keys.IsPressed(kMarkButton)) {
        if (CanMultiSelect()) {
            ToggleMark(cursor_);
        }
    } else {
        return false;
    }
    return true;
}

int CInventoryMenu::UpdateFloorView() {
    auto& keys = screen_.GetKeys();
    int result = MenuResult::kStay;
    if (HandleItemButtons(result)) {
        return result;
    }
    if (keys.IsPressed(kFloorButton)) {
        // tab_ is left as it was, so the bag reopens on the tab shown before the underfoot view.
        mode_ = InventoryListMode::kBag;
        BuildList();
        RestoreCursor();
        screen_.PlaySe(0);
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        return CancelOrPop();
    }
    return MenuResult::kStay;
}

int CInventoryMenu::UpdateList() {
    auto& keys = screen_.GetKeys();
    const bool selecting = keys.IsDown(kSelectButton);
    if (!selecting && (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown))) {
        if (!list_.empty()) {
            // The row may leave the list on purpose, as SetCursor wraps it: up from row 0 passes
            // -1 and lands on the last row.
            SetCursor(cursor_ + (keys.IsRepeated(MenuButton::kUp) ? -1 : 1));
            if (keys.IsDown(kMarkButton) && CanMultiSelect()) {
                // cursor_ has already moved, so holding the mark button while moving toggles each
                // row arrived at.
                ToggleMark(cursor_);
            }
            screen_.PlaySe(2);
        }
    } else if (!selecting && (keys.IsRepeated(MenuButton::kLeft) || keys.IsRepeated(MenuButton::kRight))) {
        if (!list_.empty()) {
            ScrollPage(keys.IsRepeated(MenuButton::kLeft) ? -kRows : kRows);
            screen_.PlaySe(2);
        }
    } else if (!keys.IsDown(kMarkButton) && (keys.IsRepeated(kTabBack) || keys.IsRepeated(kTabForward))) {
        ChangeTab(keys.IsRepeated(kTabBack) ? -1 : 1);
    } else if (int result = MenuResult::kStay; HandleItemButtons(result)) {
        return result;
    } else if (keys.IsPressed(kTidyButton)) {
        // Tidying is refused while a choice is pending or another list is shown.
        if (mode_ == InventoryListMode::kBag && stack_.empty() && owner_ != nullptr && !list_.empty()) {
            // This reorders the inventory itself; list_ still has the old order until BuildList
            // runs.
            owner_->Inventory().SortByName();
            BuildList();
            RestoreCursor();
            screen_.PlaySe(0);
        }
    } else if (keys.IsPressed(kFloorButton)) {
        if (CanShowFloor()) {
            mode_ = InventoryListMode::kFloor;
            BuildList();
            SetCursor(0);
            screen_.PlaySe(0);
        }
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        return CancelOrPop();
    }
    return MenuResult::kStay;
}

void CInventoryMenu::UpdateDisplayToggle() {
    kDisplayFlags.ToggleOnButton(screen_, GetCurrentItem(), flags_);
}
