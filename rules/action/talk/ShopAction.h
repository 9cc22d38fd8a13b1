#pragma once
// The shopkeeper's counter (type 4): talked to, the keeper first offers to buy what the player laid
// down in the shop, then asks for the price of the unpaid goods carried, each a yes-or-no question
// of the message window, one frame after the other.

#include "rules/action/Action.h"

class CActor;
class IEventHost;

// What the counter asks of the floor's shop.
class IShopCounter {
public:
    virtual ~IShopCounter() = default;
    // What the player laid down in the shop to sell, and what it owes.
    virtual int GetFloorSellTotal() const = 0;
    virtual int GetUnpaidTotal() const = 0;
    virtual void SellItemsOnFloor() = 0;
    // False when the money does not reach.
    virtual bool Pay() = 0;
    // Whether everything the player carries is unpaid shop ware (or it carries nothing).
    virtual bool CarriesOnlyWares() const = 0;
};

class CShopAction final : public CAction {
public:
    // The keeper's voices: nothing to trade, the sale question, thanks for the wares, thanks,
    // short of money, and a refusal.
    enum eVoice : int {
        NothingVoice = 1527,
        SaleVoice = 1529,
        OnlyWaresVoice = 1523,
        ThanksVoice = 1530,
        ShortVoice = 1532,
        RefusedVoice = 1533,
    };

    // The counter and the host (the menus and keys) outlive the action.
    CShopAction(CActor* player, CActor* keeper, IShopCounter& counter, IEventHost& host);

    int GetType() const override { return ActionShop; }
    // The keeper turns to the player; nothing to trade: its voice and false.
    bool Execute() override;
    void Begin() override { CAction::Begin(); }
    // One step of the dialogue a frame.
    bool Update(float dt) override;
    bool CanRunWithNext() const override { return false; }

private:
    // Asks the question once; the answer: 0 none yet, 1 yes, 2 no.
    int Ask(const char* format, int amount);
    void CloseDialog(bool messageOnly);

    CActor* player_;
    CActor* keeper_;
    IShopCounter& counter_;
    IEventHost& host_;
    int sellTotal_ = 0;
    int unpaidTotal_ = 0;
};
