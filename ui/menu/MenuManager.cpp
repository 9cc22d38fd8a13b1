/*
 * Keeps one current menu and the trail of menus that led to it, and passes input to either the
 * message window or that menu. A menu's result goes through Switch, which closes the old menu,
 * updates the trail and opens the next; closing menus stay in the array and fade out on their own.
 * Update only reports that all has ended: leaving menu mode takes a call to CloseAll.
 */
#include "ui/menu/MenuManager.h"

#include <algorithm>

namespace {

bool IsMenuNumber(int menu) {
    return menu >= 0 && menu < kMenuTypeCount;
}

constexpr int kNoMenu = -1;

constexpr int kInventoryReturnArgument = 9;

}  // namespace

MenuManager::MenuManager(IMenuScreen& screen) : screen_(screen), messageWindow_(screen) {}

MenuManager::~MenuManager() = default;

void MenuManager::CreateMenus(const MenuFactory& factory) {
    for (int type = 0; type < kMenuTypeCount; ++type) {
        menus_[type] = factory ? factory(type) : nullptr;
    }
}

void MenuManager::Bind(CActor* player) {
    for (const auto& menu : menus_) {
        if (menu != nullptr) {
            menu->Bind(player);
        }
    }
}

// Numbers outside the array are not empty slots, so results such as 31 to 33 pass this test and
// reach Switch's closing branch.
bool MenuManager::IsEmptySlot(int menu) const {
    return IsMenuNumber(menu) && menus_[menu] == nullptr;
}

void MenuManager::Open(int menu, int argument) {
    if (IsEmptySlot(menu) || (menu != kNoMenu && !IsMenuNumber(menu))) {
        return;
    }
    if (screen_.IsMinimapShown()) {
        flags_ |= kMinimapWasShown;
    } else {
        flags_ &= ~kMinimapWasShown;
    }
    screen_.SetMinimapShown(false);
    Switch(menu, argument);
    flags_ |= kMenuOpen;
}

void MenuManager::Switch(int menu, int argument) {
    if (IsEmptySlot(menu)) {
        return;
    }
    if (current_ != nullptr) {
        current_->Close();
    }
    // Opening 0, then 1, then 2 leaves the trail {null, 0, 1}; going back picks 1 and leaves
    // {null, 0}. With no target, 33 falls into the other branch and closes everything.
    if (menu == MenuResult::kBack && backTarget_ != nullptr) {
        menu = backTarget_->GetType();
        GoBack();
    } else {
        if (current_ != nullptr) {
            CutHistoryAt(*current_);
        }
        history_.push_back(current_);
        backTarget_ = current_;
    }
    previous_ = current_;
    if (IsMenuNumber(menu)) {
        current_ = menus_[menu].get();
        current_->Open(argument);
    } else {
        current_ = nullptr;
        backTarget_ = nullptr;
        history_.clear();
    }
}

// Needs a trail that is not empty; Switch ensures it, since backTarget_ is either null or the last
// entry.
void MenuManager::GoBack() {
    history_.pop_back();
    backTarget_ = history_.empty() ? nullptr : history_.back();
}

// A menu met again along the way cuts the way back to its first visit.
void MenuManager::CutHistoryAt(const Menu& menu) {
    const auto found = std::find_if(history_.begin(), history_.end(), [&](const Menu* entry) {
        return entry != nullptr && entry->GetType() == menu.GetType();
    });
    history_.erase(found, history_.end());
}

bool MenuManager::ReopenInventory() {
    // The cast gives null both for an empty slot and for a menu that lacks the interface.
    const auto* inventory = dynamic_cast<const IReopeningMenu*>(GetMenu(kInventoryMenu));
    if (inventory == nullptr || !inventory->HasReopenRequest()) {
        return false;
    }
    Open(kInventoryMenu, kInventoryReturnArgument);
    return true;
}

void MenuManager::CloseAll() {
    screen_.SetMinimapShown((flags_ & kMinimapWasShown) != 0);
    flags_ &= ~kMenuOpen;
    if (screen_.IsFloorChangeRequested()) {
        return;
    }
    const Menu* tactics = GetMenu(kTacticsMenu);
    screen_.ShowGuideSet(tactics != nullptr && tactics->IsActive() ? kGuideSetTactics : kGuideSetPlay);
}

bool MenuManager::Update(float dt) {
    if (messageWindow_.IsShown()) {
        messageWindow_.Tick(dt);
        messageWindow_.Update(dt);
    } else if (current_ != nullptr) {
        const int result = current_->Update(dt);
        if (result != MenuResult::kStay) {
            Switch(result, current_->GetNextArgument());
        }
    }
    int visible = 0;
    // Transitions advance after the switch, also under a message, so a menu opened in this frame
    // already gets its first step.
    for (const auto& menu : menus_) {
        if (menu != nullptr && menu->IsActive() && menu->UpdateTransition(dt)) {
            ++visible;
        }
    }
    return current_ == nullptr && visible == 0 && !messageWindow_.IsShown();
}

void MenuManager::Draw() {
    for (const auto& menu : menus_) {
        if (menu != nullptr && menu->IsActive()) {
            menu->Draw();
        }
    }
    if (messageWindow_.IsShown()) {
        messageWindow_.Draw();
    }
}

void MenuManager::ClearDoneFlags() {
    for (const auto& menu : menus_) {
        if (menu != nullptr) {
            menu->ClearDone();
        }
    }
}

bool MenuManager::AnyMenuDone() const {
    return std::any_of(menus_.begin(), menus_.end(),
                       [](const auto& menu) { return menu != nullptr && menu->IsDone(); });
}

void MenuManager::ShowMessage(std::string_view text, int kind, bool sound) {
    messageWindow_.Show(text, kind, sound);
    if (!IsMenuOpen()) {
        Open(kNoMenu, 0);
    }
}

void MenuManager::CloseMessage() {
    // The window restores its guide set first; CloseAll may then ask for another, and that later
    // request has to be the last.
    messageWindow_.Close();
    if (current_ == nullptr) {
        CloseAll();
    }
}

Menu* MenuManager::GetMenu(int type) const {
    return IsMenuNumber(type) ? menus_[type].get() : nullptr;
}
