/*
 * Turns the warehouse's first question into either a move to the storage menu or a bulk deposit.
 * For the first two choices ActOnChoice returns the storage menu's number and leaves the page in
 * nextArgument_; the third asks first, and Answered then does the storing.
 */
#include "ui/flow/StorageServiceMenu.h"

#include "actor/Actor.h"
#include "item/carry/Inventory.h"
#include "ui/flow/StorageMenu.h"

namespace {

constexpr int kDecideSe = 0;

constexpr int kDepositChoice = 0;
constexpr int kWithdrawChoice = 1;

}  // namespace

CStorageServiceMenu::CStorageServiceMenu(IMenuScreen& screen, ITerminalRun& run)
    : ServiceTerminalMenu(screen, run, {kDecideSe, false}) {}

void CStorageServiceMenu::Open(int argument) {
    OpenOn(argument, {"あずける", "ひきだす", "全部あずける"});
}

int CStorageServiceMenu::ActOnChoice() {
    const int choice = choices_.GetCursor();
    if (choice == kDepositChoice || choice == kWithdrawChoice) {
        // Set before the return, because GetNextArgument hands this page to the menu that the
        // returned number opens.
        nextArgument_ = choice == kDepositChoice ? StorageMenu::kBagPage : StorageMenu::kWarehousePage;
        return StorageMenu::kType;
    }
    Ask("もちものを全てあずけますか？");
    return MenuResult::kStay;
}

int CStorageServiceMenu::Answered() {
    if (owner_ != nullptr) {
        owner_->Inventory().StoreAllThatFit();
    }
    Notify("もちものを全てあずけました");
    return MenuResult::kStay;
}
