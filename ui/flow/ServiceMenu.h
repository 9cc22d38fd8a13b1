#pragma once
// The equipment service counter (menu 23), opened with its service: the player picks an item, or
// marks several, in the counter's own item list, is told the fee for all that qualify in its own
// message window, and on a yes pays and has the service done on every one of them.

#include <memory>
#include <vector>

#include "ui/inventory/InventoryMenu.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class IServiceRun;

class CServiceMenu final : public Menu {
public:
    static constexpr int kType = 23;

    // The steps.
    static constexpr int kChoosing = 0;
    static constexpr int kAskingFee = 1;
    static constexpr int kNotice = 2;

    // The item list is the counter's own, never one of the manager's menus.
    CServiceMenu(IMenuScreen& screen, IServiceRun& run, std::unique_ptr<CInventoryMenu> itemList);

    void Bind(CActor* owner) override;
    int GetType() const override { return kType; }
    int GetNextArgument() const override;
    bool UpdateTransition(float dt) override;
    void Draw() override;
    // The argument is the service (EquipmentService); any other opens no list and leaves at once.
    void Open(int argument) override;
    int Update(float dt) override;

    int GetService() const { return service_; }
    int GetStep() const { return step_; }
    const std::vector<IItemImpl*>& GetChosen() const { return chosen_; }
    const DialogWindow& GetMessageWindow() const { return messageWindow_; }
    const CInventoryMenu& GetItemList() const { return *itemList_; }

private:
    bool HasService() const;
    // The qualifying items of the decision, and the fee question or the notice that none qualifies.
    void PrepareService();
    void Notify(const char* text);
    // Back to the item list at the place it had.
    void ReturnToList();
    int UpdateChoosing(float dt);
    int UpdateFeeQuestion(float dt);
    int UpdateNotice(float dt);

    IMenuScreen& screen_;
    IServiceRun& run_;
    std::unique_ptr<CInventoryMenu> itemList_;
    DialogWindow messageWindow_;
    CActor* owner_ = nullptr;
    int service_ = 0;
    int step_ = kChoosing;
    std::vector<IItemImpl*> chosen_;
};
