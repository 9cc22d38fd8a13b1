/*
 * Runs a terminal's dialogue as a small state machine held in question_, which Update reads to
 * hand the frame to the choice box or to the message window. A derived menu starts it through
 * OpenOn; its ActOnChoice and Answered then move it on with Ask or Notify, or end it by returning
 * a result. The status panel hidden in OpenOn comes back only in Close.
 */
#include "ui/flow/ServiceTerminalMenu.h"

#include "ui/flow/ServiceChoice.h"

namespace {

constexpr int kChoiceSe = 216;

}  // namespace

ServiceTerminalMenu::ServiceTerminalMenu(IMenuScreen& screen, ITerminalRun& run)
    : screen_(screen), run_(run), messageWindow_(screen) {
    choices_.SetFlag(ChoiceBox::kNarrow, true);
}

void ServiceTerminalMenu::OpenOn(int argument, std::initializer_list<const char*> entries) {
    Menu::Open(argument);
    screen_.GetKeys().IgnoreUntilReleased();
    choices_.Clear();
    choices_.SetImage(run_.GetWindowSkinImage());
    for (const char* entry : entries) {
        choices_.AddChoice(entry);
    }
    choices_.SetCursor(0);
    choices_.SetFlag(ChoiceBox::kHidden, false);
    messageWindow_.Close();
    question_ = Question::kChoosing;
    run_.SetStatusPanelHidden(true);
}

void ServiceTerminalMenu::Close() {
    run_.SetStatusPanelHidden(false);
    Menu::Close();
}

bool ServiceTerminalMenu::UpdateTransition(float dt) {
    messageWindow_.Tick(dt);
    choices_.Tick(dt);
    return Menu::UpdateTransition(dt);
}

int ServiceTerminalMenu::Update(float dt) {
    return question_ == Question::kChoosing ? UpdateChoice() : UpdateAnswer(dt);
}

// Until the box carries kDecided, StepServiceChoice handles the input and its true result leaves
// the menu. After that no input is read here, and the frames wait for IsDecided before the entry
// acts.
int ServiceTerminalMenu::UpdateChoice() {
    if ((choices_.GetFlags() & ChoiceBox::kDecided) == 0) {
        return StepServiceChoice(choices_, screen_, kChoiceSe) ? MenuResult::kCloseAll : MenuResult::kStay;
    }
    return choices_.IsDecided() ? ActOnChoice() : MenuResult::kStay;
}

void ServiceTerminalMenu::Ask(const char* text) {
    choices_.SetFlag(ChoiceBox::kHidden, true);
    messageWindow_.Show(text, DialogWindow::kYesNo, true);
    question_ = Question::kAsking;
}

void ServiceTerminalMenu::Notify(const char* text) {
    choices_.SetFlag(ChoiceBox::kHidden, true);
    messageWindow_.Show(text, DialogWindow::kAcknowledge, true);
    question_ = Question::kNotice;
}

int ServiceTerminalMenu::UpdateAnswer(float dt) {
    messageWindow_.Update(dt);
    const int answer = messageWindow_.GetResult();
    // Result 1 is a yes or an acknowledgement and 2 is a no; with anything else the window is
    // still waiting.
    if (answer != 1 && answer != 2) {
        return MenuResult::kStay;
    }
    // Closed before Answered runs, because Answered may call Notify, which shows its text in this
    // same window.
    messageWindow_.Close();
    if (question_ == Question::kNotice || answer == 2) {
        return MenuResult::kCloseAll;
    }
    return Answered();
}

void ServiceTerminalMenu::Draw() {
    if (const Talos::FontLib::CBmpFont* font = screen_.GetFont(0)) {
        choices_.Draw(screen_.GetSprites(), *font);
    }
    if (messageWindow_.IsShown()) {
        messageWindow_.Draw();
    }
}
