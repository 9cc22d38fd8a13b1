/*
 * Asks whether to suspend the run or give it up and raises the matching request on a yes. The
 * question_ state links two methods: UpdateTransition polls the message window for the answer, and
 * Update acts on keys only while no question is pending, then closes everything once the state is
 * kDecided.
 */
#include "ui/flow/SuspendMenu.h"

#include "script/enums/DungeonEnums.h"
#include "ui/flow/FlowWindow.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kMenuButton = 4;
constexpr int kGuideSet = 14;

constexpr FlowKey kKeys[] = {{366, "ちゅうだん", 0}, {569, "あきらめる", 2}, {782, "キャンセル", 1}};

}  // namespace

void SuspendMenu::Open(int argument) {
    Menu::Open(argument);
    screen_.ShowGuideSet(kGuideSet);
}

void SuspendMenu::Close() {
    Menu::Close();
    screen_.GetKeys().IgnoreUntilReleased();
}

void SuspendMenu::Ask(const char* question, Question state) {
    manager_.ShowMessage(question, DialogWindow::kYesNo, true);
    question_ = state;
    screen_.PlaySe(0);
}

int SuspendMenu::Update(float dt) {
    (void)dt;
    // The request was already raised in UpdateTransition. Setting done_ only here lets IsDone tell
    // a confirmed choice from a cancel, which closes the menus as well.
    if (question_ == kDecided) {
        done_ = true;
        question_ = kNoQuestion;
        return MenuResult::kCloseAll;
    }
    if (question_ != kNoQuestion) {
        return MenuResult::kStay;
    }
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return MenuResult::kCloseAll;
    }
    if (keys.IsPressed(MenuButton::kDecide)) {
        Ask("ちゅうだんします。よろしいですか？", kSuspending);
    } else if (keys.IsPressed(kMenuButton)) {
        Ask("あきらめます。よろしいですか？", kGivingUp);
    }
    return MenuResult::kStay;
}

bool SuspendMenu::UpdateTransition(float dt) {
    if (question_ == kSuspending || question_ == kGivingUp) {
        const int answer = manager_.GetMessageWindow().GetResult();
        if (answer == 1) {
            manager_.CloseMessage();
            // Must run before question_ becomes kDecided, since question_ still tells which of the
            // two requests was confirmed.
            run_.RequestFlags(question_ == kSuspending ? eGameFlags::Suspend : eGameFlags::GiveUp);
            question_ = kDecided;
        } else if (answer == 2) {
            manager_.CloseMessage();
            // A no returns to the key list, so either question can be asked again.
            question_ = kNoQuestion;
        }
    }
    return Menu::UpdateTransition(dt);
}

void SuspendMenu::Draw() {
    if (question_ == kNoQuestion) {
        DrawFlowWindow(screen_, "ゲームを終了します", kKeys);
    }
}
