/*
 * Runs one equipment service at a counter in steps: items are chosen in the inventory list, the
 * fee is confirmed, and a notice explains a refusal. service_ picks the texts and rules, step_
 * decides which window is updated and drawn, and chosen_ carries the qualifying items from
 * PrepareService to payment. The list is closed before a dialog opens, and ReturnToList opens it
 * again in restore mode.
 */
#include "ui/flow/ServiceMenu.h"

#include <cstdio>

#include "ui/flow/EquipmentService.h"
#include "ui/flow/SealStorage.h"
#include "ui/flow/ServiceRun.h"

namespace {

constexpr int kYes = 1;
constexpr int kNo = 2;

struct ServiceTexts {
    int listMode;
    const char* nothing;
    const char* question;
};

// Indexed by the service number, so the rows must keep the order of those numbers. Each question
// must hold exactly one %u, which receives the fee.
constexpr ServiceTexts kServices[EquipmentService::kCount] = {
    {InventoryListMode::kWeaponShieldAmulet, "印・スキルを外すアイテムがありません。",
     "印・スキルを外す費用として、\n%u円になります。\nよろしいですか？"},
    {InventoryListMode::kWeaponShield, "強化するアイテムがありません。",
     "装備強化の費用として、\n%u円になります。\nよろしいですか？"},
    {InventoryListMode::kAll, "加護するアイテムがありません。",
     "加護の費用として、\n%u円になります。\nよろしいですか？"},
};

constexpr const char* kShortWallet = "お金が足りません。";
// The items with their seals would not all fit into the warehouse.
constexpr const char* kStorageFull = "倉庫がいっぱいです。";

}  // namespace

CServiceMenu::CServiceMenu(IMenuScreen& screen, IServiceRun& run, std::unique_ptr<CInventoryMenu> itemList)
    : screen_(screen), run_(run), itemList_(std::move(itemList)), messageWindow_(screen) {}

bool CServiceMenu::HasService() const {
    return service_ >= 0 && service_ < EquipmentService::kCount;
}

void CServiceMenu::Bind(CActor* owner) {
    owner_ = owner;
    itemList_->Bind(owner);
    // These are plain pointers to items picked under the previous owner, so they are dropped when
    // the owner changes.
    chosen_.clear();
}

int CServiceMenu::GetNextArgument() const {
    return service_ < EquipmentService::kCount ? 1 : 0;
}

void CServiceMenu::Open(int argument) {
    Menu::Open(argument);
    service_ = argument;
    step_ = kChoosing;
    chosen_.clear();
    // An unknown service opens no list; Update then answers kBack before the table is indexed.
    if (HasService()) {
        itemList_->Open(kServices[service_].listMode);
    }
    // The talk that opened the counter is not taken as the choice of an item.
    screen_.GetKeys().IgnoreUntilReleased();
}

bool CServiceMenu::UpdateTransition(float dt) {
    itemList_->UpdateTransition(dt);
    messageWindow_.Tick(dt);
    return Menu::UpdateTransition(dt);
}

void CServiceMenu::Draw() {
    if (step_ == kChoosing) {
        itemList_->Draw();
    } else if (messageWindow_.IsShown()) {
        messageWindow_.Draw();
    }
}

int CServiceMenu::Update(float dt) {
    if (!HasService()) {
        return MenuResult::kBack;
    }
    switch (step_) {
        case kChoosing:
            return UpdateChoosing(dt);
        case kAskingFee:
            return UpdateFeeQuestion(dt);
        default:
            return UpdateNotice(dt);
    }
}

int CServiceMenu::UpdateChoosing(float dt) {
    const int result = itemList_->Update(dt);
    // From the list, kCloseAll means that the choice is made; it starts the service and does not
    // close this menu.
    if (result == MenuResult::kCloseAll) {
        PrepareService();
    } else if (result == MenuResult::kCancel) {
        itemList_->Close();
        return MenuResult::kBack;
    }
    return MenuResult::kStay;
}

void CServiceMenu::PrepareService() {
    // Marked items take precedence, and the item under the cursor counts only when none is marked.
    // Both are read before the list is closed.
    std::vector<IItemImpl*> candidates = itemList_->GetMarked();
    if (candidates.empty() && itemList_->GetCurrentItem() != nullptr) {
        candidates.push_back(itemList_->GetCurrentItem());
    }
    itemList_->Close();
    chosen_ = QualifyingItems(service_, candidates);
    const ServiceTexts& texts = kServices[service_];
    if (chosen_.empty()) {
        Notify(texts.nothing);
        return;
    }
    // The warehouse takes the items themselves before any of their orbs: refused before anything
    // is paid or made.
    if (service_ == EquipmentService::kRemoveSeals && !StorageHasRoomFor(run_.GetStorage(), chosen_.size())) {
        Notify(kStorageFull);
        return;
    }
    char text[256];
    std::snprintf(text, sizeof text, texts.question, static_cast<unsigned>(ServiceFee(service_, chosen_)));
    messageWindow_.Show(text, DialogWindow::kYesNo, true);
    step_ = kAskingFee;
}

void CServiceMenu::Notify(const char* text) {
    messageWindow_.Show(text, DialogWindow::kAcknowledge, true);
    step_ = kNotice;
}

void CServiceMenu::ReturnToList() {
    messageWindow_.Close();
    step_ = kChoosing;
    itemList_->Open(InventoryListMode::kRestore);
}

int CServiceMenu::UpdateFeeQuestion(float dt) {
    messageWindow_.Update(dt);
    // Any answer other than yes or no leaves the question open for the next frame.
    const int answer = messageWindow_.GetResult();
    if (answer == kNo) {
        ReturnToList();
    } else if (answer == kYes) {
        messageWindow_.Close();
        // Payment comes before the service, so a refused payment leaves the items unchanged. The
        // fee is worked out again from the same chosen_ that the question used.
        if (!PayServiceFee(service_, ServiceFee(service_, chosen_), run_)) {
            Notify(kShortWallet);
            return MenuResult::kStay;
        }
        ApplyService(service_, chosen_, run_);
        return MenuResult::kCloseAll;
    }
    return MenuResult::kStay;
}

int CServiceMenu::UpdateNotice(float dt) {
    // A notice that is no longer shown could never be acknowledged, so the menu goes back.
    if (!messageWindow_.IsShown()) {
        return MenuResult::kBack;
    }
    messageWindow_.Update(dt);
    // The acknowledge dialog reports its answer with the same value as yes, and the player returns
    // to the list to choose again.
    if (messageWindow_.GetResult() == kYes) {
        ReturnToList();
    }
    return MenuResult::kStay;
}
