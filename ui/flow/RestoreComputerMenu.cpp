/*
 * Offers shop, recovery and return, and puts a question before the last two. ActOnChoice asks, and
 * Answered reads the same cursor again to learn which question was agreed to. The fee is fixed in
 * Open, so the sum asked for is the sum taken.
 */
#include "ui/flow/RestoreComputerMenu.h"

#include <cstdio>

namespace {

constexpr std::uint32_t kBaseFee = 1000;
constexpr std::uint32_t kLivingPartnerFee = 100;
constexpr std::uint32_t kFallenPartnerFee = 500;

}  // namespace

CRestoreComputerMenu::CRestoreComputerMenu(IMenuScreen& screen, ITerminalRun& run, IRestoreRun& restore)
    : ServiceTerminalMenu(screen, run), restore_(restore) {}

void CRestoreComputerMenu::Open(int argument) {
    OpenOn(argument, {"ショップ", "回復", "帰還"});
    // Counted in 32 bits: a party of any size cannot wrap it.
    fee_ = kBaseFee + kLivingPartnerFee * static_cast<std::uint32_t>(restore_.CountLivingPartners()) +
           kFallenPartnerFee * static_cast<std::uint32_t>(restore_.CountFallenPartners());
}

int CRestoreComputerMenu::ActOnChoice() {
    switch (choices_.GetCursor()) {
        case kShop:
            // Choosable again should the floor have no shop menu to switch to.
            choices_.SetFlag(ChoiceBox::kDecided, false);
            return kShopMenu;
        case kRecover: {
            char text[128];
            std::snprintf(text, sizeof text, "回復の費用として、\n%u円になります。\nよろしいですか？",
                          static_cast<unsigned>(fee_));
            Ask(text);
            break;
        }
        default:
            Ask("帰還します。よろしいですか？");
            break;
    }
    return MenuResult::kStay;
}

int CRestoreComputerMenu::Answered() {
    if (choices_.GetCursor() == kReturn) {
        restore_.RequestReturn();
        return MenuResult::kCloseAll;
    }
    // A wallet holding exactly the fee is enough; a smaller one leaves the menu open and the party
    // as it was.
    if (run_.GetProgress().head.money < fee_) {
        Notify("お金が足りません。");
        return MenuResult::kStay;
    }
    restore_.PushRecovery(fee_);
    return MenuResult::kCloseAll;
}
