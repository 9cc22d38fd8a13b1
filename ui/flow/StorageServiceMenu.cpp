#include "ui/flow/StorageServiceMenu.h"

#include "actor/Actor.h"
#include "item/carry/Inventory.h"
#include "ui/flow/ServiceChoice.h"
#include "ui/flow/StorageMenu.h"

namespace {

constexpr int kDecideSe = 0;

constexpr int kDepositChoice = 0;
constexpr int kWithdrawChoice = 1;

}  // namespace

CStorageServiceMenu::CStorageServiceMenu(IMenuScreen& screen, ITerminalRun& run)
    : screen_(screen), run_(run), messageWindow_(screen) {
    choices_.SetFlag(ChoiceBox::kNarrow, true);
}

void CStorageServiceMenu::Open(int argument) {
    Menu::Open(argument);
    choices_.Clear();
    choices_.SetImage(run_.GetWindowSkinImage());
    choices_.AddChoice("あずける");
    choices_.AddChoice("ひきだす");
    choices_.AddChoice("全部あずける");
    choices_.SetCursor(0);
    choices_.SetFlag(ChoiceBox::kHidden, false);
    messageWindow_.Close();
    step_ = Step::kChoosing;
    screen_.GetKeys().IgnoreUntilReleased();
}

bool CStorageServiceMenu::UpdateTransition(float dt) {
    messageWindow_.Tick(dt);
    choices_.Tick(dt);
    return Menu::UpdateTransition(dt);
}

int CStorageServiceMenu::Update(float dt) {
    return step_ == Step::kChoosing ? UpdateChoice() : UpdateQuestion(dt);
}

int CStorageServiceMenu::UpdateChoice() {
    if ((choices_.GetFlags() & ChoiceBox::kDecided) == 0) {
        return StepServiceChoice(choices_, screen_, kDecideSe) ? MenuResult::kCloseAll : MenuResult::kStay;
    }
    if (!choices_.IsDecided()) {
        return MenuResult::kStay;
    }
    const int choice = choices_.GetCursor();
    if (choice == kDepositChoice || choice == kWithdrawChoice) {
        nextArgument_ = choice == kDepositChoice ? StorageMenu::kBagPage : StorageMenu::kWarehousePage;
        return StorageMenu::kType;
    }
    choices_.SetFlag(ChoiceBox::kHidden, true);
    messageWindow_.Show("もちものを全てあずけますか？", DialogWindow::kYesNo, true);
    step_ = Step::kAskDepositAll;
    return MenuResult::kStay;
}

int CStorageServiceMenu::UpdateQuestion(float dt) {
    messageWindow_.Update(dt);
    const int answer = messageWindow_.GetResult();
    if (answer != 1 && answer != 2) {
        return MenuResult::kStay;
    }
    messageWindow_.Close();
    if (step_ == Step::kDepositedAll || answer == 2) {
        return MenuResult::kCloseAll;
    }
    if (owner_ != nullptr) {
        owner_->Inventory().StoreAllThatFit();
    }
    messageWindow_.Show("もちものを全てあずけました", DialogWindow::kAcknowledge, true);
    step_ = Step::kDepositedAll;
    return MenuResult::kStay;
}

void CStorageServiceMenu::Draw() {
    if (messageWindow_.IsShown()) {
        messageWindow_.Draw();
        return;
    }
    if (const Talos::FontLib::CBmpFont* font = screen_.GetFont(0)) {
        choices_.Draw(screen_.GetSprites(), *font);
    }
}
