#include "ui/flow/RestoreComputerMenu.h"

#include <cstdio>

#include "ui/flow/ServiceChoice.h"

namespace {

constexpr int kChoiceSe = 216;

constexpr std::uint32_t kBaseFee = 1000;
constexpr std::uint32_t kLivingPartnerFee = 100;
constexpr std::uint32_t kFallenPartnerFee = 500;

}  // namespace

CRestoreComputerMenu::CRestoreComputerMenu(IMenuScreen& screen, ITerminalRun& run, IRestoreRun& restore)
    : screen_(screen), run_(run), restore_(restore), messageWindow_(screen) {
    choices_.SetFlag(ChoiceBox::kNarrow, true);
}

void CRestoreComputerMenu::Open(int argument) {
    Menu::Open(argument);
    screen_.GetKeys().IgnoreUntilReleased();
    choices_.Clear();
    choices_.SetImage(run_.GetWindowSkinImage());
    choices_.AddChoice("ショップ");
    choices_.AddChoice("回復");
    choices_.AddChoice("帰還");
    choices_.SetCursor(0);
    choices_.SetFlag(ChoiceBox::kHidden, false);
    messageWindow_.Close();
    // Counted in 32 bits: a party of any size cannot wrap it.
    fee_ = kBaseFee + kLivingPartnerFee * static_cast<std::uint32_t>(restore_.CountLivingPartners()) +
           kFallenPartnerFee * static_cast<std::uint32_t>(restore_.CountFallenPartners());
    question_ = Question::kChoosing;
    run_.SetStatusPanelHidden(true);
}

void CRestoreComputerMenu::Close() {
    run_.SetStatusPanelHidden(false);
    Menu::Close();
}

bool CRestoreComputerMenu::UpdateTransition(float dt) {
    messageWindow_.Tick(dt);
    choices_.Tick(dt);
    return Menu::UpdateTransition(dt);
}

int CRestoreComputerMenu::Update(float dt) {
    return question_ == Question::kChoosing ? UpdateChoice() : UpdateAnswer(dt);
}

int CRestoreComputerMenu::UpdateChoice() {
    if ((choices_.GetFlags() & ChoiceBox::kDecided) == 0) {
        return StepServiceChoice(choices_, screen_, kChoiceSe) ? MenuResult::kCloseAll : MenuResult::kStay;
    }
    return choices_.IsDecided() ? ActOnChoice() : MenuResult::kStay;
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

void CRestoreComputerMenu::Ask(const char* text) {
    choices_.SetFlag(ChoiceBox::kHidden, true);
    messageWindow_.Show(text, DialogWindow::kYesNo, true);
    question_ = Question::kAsking;
}

void CRestoreComputerMenu::Notify(const char* text) {
    messageWindow_.Show(text, DialogWindow::kAcknowledge, true);
    question_ = Question::kNotice;
}

int CRestoreComputerMenu::UpdateAnswer(float dt) {
    messageWindow_.Update(dt);
    const int answer = messageWindow_.GetResult();
    if (answer != 1 && answer != 2) {
        return MenuResult::kStay;
    }
    messageWindow_.Close();
    if (question_ == Question::kNotice || answer == 2) {
        return MenuResult::kCloseAll;
    }
    return Answered();
}

int CRestoreComputerMenu::Answered() {
    if (choices_.GetCursor() == kReturn) {
        restore_.RequestReturn();
        return MenuResult::kCloseAll;
    }
    if (run_.GetProgress().head.money < fee_) {
        Notify("お金が足りません。");
        return MenuResult::kStay;
    }
    restore_.PushRecovery(fee_);
    return MenuResult::kCloseAll;
}

void CRestoreComputerMenu::Draw() {
    if (const Talos::FontLib::CBmpFont* font = screen_.GetFont(0)) {
        choices_.Draw(screen_.GetSprites(), *font);
    }
    if (messageWindow_.IsShown()) {
        messageWindow_.Draw();
    }
}
