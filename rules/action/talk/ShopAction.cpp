/*
 * Runs the counter dialogue as a small state machine driven by the two totals that Execute reads.
 * A total above zero means that its question is still to be settled, and Update sets it to zero
 * once answered, the sale coming before the payment. Ask both opens the question and polls for the
 * answer, so each frame makes the same call until a yes or no arrives. The goods and money
 * themselves are handled by the counter interface.
 */
#include "rules/action/talk/ShopAction.h"

#include <algorithm>
#include <cstdio>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "rules/event/EventHost.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuManager.h"

namespace {

constexpr const char* kSaleQuestion = "その商品の買いとり価格は%d円になります。\nよろしいですか？";
constexpr const char* kPriceQuestion = "その商品のお代は%d円になります。\nよろしいですか？";
// The keeper's counter pose: its facing plus this clip.
constexpr int kCounterClip = 33;
// These are the window's results; Update takes any other value as not answered yet.
constexpr int kYes = 1;
constexpr int kNo = 2;

}  // namespace

CShopAction::CShopAction(CActor* player, CActor* keeper, IShopCounter& counter, IEventHost& host)
    : CAction(player), player_(player), keeper_(keeper), counter_(counter), host_(host) {}

bool CShopAction::Execute() {
    const int facing = (player_->GetStatus().facing + 4) & 7;
    keeper_->GetStatus().facing = static_cast<std::uint8_t>(facing);
    keeper_->SetMotion(facing + kCounterClip);
    sellTotal_ = counter_.GetFloorSellTotal();
    unpaidTotal_ = counter_.GetUnpaidTotal();
    if (sellTotal_ == 0 && unpaidTotal_ == 0) {
        GetActorWorld().PlayVoice(NothingVoice);
        // Talking for nothing still costs the keeper 100 points, held at 0: 60 points left become
        // 0.
        keeper_->SetActionPoints(std::max(0, keeper_->GetActionPoints() - 100));
        return false;
    }
    return true;
}

int CShopAction::Ask(const char* format, int amount) {
    MenuManager& menus = host_.GetMenus();
    DialogWindow& window = menus.GetMessageWindow();
    // The shown state of the window tells the first call from later ones. A previous question must
    // be closed before the next Ask, or its old result would be read as the new answer.
    if (!window.IsShown()) {
        char text[256];
        std::snprintf(text, sizeof text, format, amount);
        window.Show(text, DialogWindow::kYesNo, true);
        if (!menus.IsMenuOpen()) {
            menus.Open(-1, 0);
        }
        GetActorWorld().PlayVoice(SaleVoice);
        // Keys still held from before must not answer the question the moment it opens.
        host_.IgnoreKeysUntilReleased();
        return 0;
    }
    return window.GetResult();
}

void CShopAction::CloseDialog(bool messageOnly) {
    MenuManager& menus = host_.GetMenus();
    if (messageOnly) {
        menus.CloseMessage();
        return;
    }
    menus.GetMessageWindow().Close();
    // The menus are shut only when none is current, so a menu already in use stays open.
    if (menus.GetCurrentMenu() == nullptr) {
        menus.CloseAll();
    }
}

bool CShopAction::Update(float) {
    if (sellTotal_ > 0) {
        const int answer = Ask(kSaleQuestion, sellTotal_);
        if (answer != kYes && answer != kNo) {
            return false;
        }
        if (answer == kYes) {
            counter_.SellItemsOnFloor();
        }
        CloseDialog(false);
        sellTotal_ = 0;
        // With goods still unpaid, the sale ends without a closing voice and the price question
        // follows on the next frame.
        if (unpaidTotal_ > 0) {
            return false;
        }
        const int thanks = counter_.CarriesOnlyWares() ? OnlyWaresVoice : ThanksVoice;
        GetActorWorld().PlayVoice(answer == kYes ? thanks : RefusedVoice);
        return true;
    }
    if (unpaidTotal_ > 0) {
        const int answer = Ask(kPriceQuestion, unpaidTotal_);
        if (answer != kYes && answer != kNo) {
            return false;
        }
        int voice = RefusedVoice;
        if (answer == kYes) {
            // Payment is tried only after a yes. If the money falls short the action still ends,
            // with a different voice.
            voice = counter_.Pay() ? ThanksVoice : ShortVoice;
        }
        GetActorWorld().PlayVoice(voice);
        CloseDialog(true);
        unpaidTotal_ = 0;
        return true;
    }
    return false;
}
